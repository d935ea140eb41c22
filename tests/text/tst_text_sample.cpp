/*
 * Checks SamplePreviewTab from the outside: each test feeds it a family, a font and a face sample,
 * then reads the result back through child object names, signals and the export calls.
 * initTestCase must run first, because it loads the fixture fonts and stores the family names that
 * the other tests share. The helpers turn the widget tree into plain caption and sample pairs, so
 * a whole page can be compared at once. Later tests cover which changes keep the row widgets,
 * zooming by wheel, and exporting the page as pixmap or painter.
 */
#include "tabs/text/samplepreviewtab.h"

#include "texttest.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

struct Row
{
    QString caption;
    QString sample;
    bool operator==(const Row& other) const { return caption == other.caption && sample == other.sample; }
};

// QCOMPARE finds this overload through the argument's type and prints both texts on a mismatch.
// QTest::toString allocates the returned buffer, and the test framework frees it.
char* toString(const Row& row)
{
    return QTest::toString(row.caption + QStringLiteral(" / ") + row.sample);
}

// The rows as shown: each row widget holds its caption and then its sample.
QList<Row> rowsOf(const SamplePreviewTab& tab)
{
    QList<Row> rows;
    // The lookups here are dereferenced unchecked, so the helper needs a tab whose host has a
    // layout and whose row layouts start with two labels.
    auto* host = tab.findChild<QWidget*>(QStringLiteral("sample_specimen_host"));
    for (int i = 0; i < host->layout()->count(); ++i) {
        QWidget* widget = host->layout()->itemAt(i)->widget();
        // The null test comes first, since a layout item that holds no widget returns null here.
        if (!widget || !widget->layout()) {
            continue; // a divider
        }
        auto* caption = qobject_cast<QLabel*>(widget->layout()->itemAt(0)->widget());
        auto* sample = qobject_cast<QLabel*>(widget->layout()->itemAt(1)->widget());
        rows.append({caption->text(), sample->text()});
    }
    return rows;
}

QString summaryOf(const SamplePreviewTab& tab)
{
    return tab.findChild<QLabel*>(QStringLiteral("sample_summary_label"))->text();
}

// Expected text comes from Qt itself, so the tests don't depend on the wording of its samples.
// Trimming matches the tab, which has to show samples without outer whitespace.
QString sampleOf(QFontDatabase::WritingSystem system)
{
    return QFontDatabase::writingSystemSample(system).trimmed();
}

} // namespace

class TestTextSample : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowPerCoveredWritingSystem();
    void oneMappedCharacterIsEnough();
    void defaultRow_data();
    void defaultRow();
    void symbolFamilyTakesFaceSample_data();
    void symbolFamilyTakesFaceSample();
    void sizeChangeKeepsRows();
    void otherFontChangesRebuild_data();
    void otherFontChangesRebuild();
    void ctrlWheelZooms();
    void exportOfThePage();
    void exportPaintAfterTabIsGone();

private:
    // Family names of the loaded fixtures, set once in initTestCase and only read afterwards.
    QString boxes;
    QString scripts;
    QString single;
    QString privateUse;
};

void TestTextSample::initTestCase()
{
    boxes = texttest::addFixtureFont("text_boxes.ttf");
    scripts = texttest::addFixtureFont("text_scripts.ttf");
    single = texttest::addFixtureFont("text_single.ttf");
    privateUse = texttest::addFixtureFont("text_private.ttf");
    // A failure in initTestCase makes Qt Test skip the remaining test functions, so they can rely
    // on all four names being set.
    QVERIFY(!boxes.isEmpty() && !scripts.isEmpty() && !single.isEmpty() && !privateUse.isEmpty());
    QApplication::setFont(texttest::fixtureFont(boxes, 9));
    // Later tests depend on exactly these three systems in this order: the expected rows, the
    // label suffixes and the row count of 3 all follow from it.
    QCOMPARE(QFontDatabase::writingSystems(scripts),
             (QList<QFontDatabase::WritingSystem>{QFontDatabase::Latin, QFontDatabase::Greek,
                                                  QFontDatabase::Cyrillic}));
}

void TestTextSample::rowPerCoveredWritingSystem()
{
    SamplePreviewTab tab;
    // With covered writing systems present, the face sample must not show up anywhere; "ignored"
    // would appear in the row comparison if it did.
    tab.updateSample(scripts, texttest::fixtureFont(scripts, 20), QStringLiteral("ignored"));
    QCOMPARE(rowsOf(tab), (QList<Row>{{QStringLiteral("Latin"), sampleOf(QFontDatabase::Latin)},
                                      {QStringLiteral("Greek"), sampleOf(QFontDatabase::Greek)},
                                      {QStringLiteral("Cyrillic"), sampleOf(QFontDatabase::Cyrillic)}}));
    QCOMPARE(summaryOf(tab), QStringLiteral("3 Writing Systems"));

    // Named in order, dividers only between rows.
    QVERIFY(tab.findChild<QLabel*>(QStringLiteral("label_sample")));
    QVERIFY(tab.findChild<QLabel*>(QStringLiteral("label_sample_1")));
    QVERIFY(tab.findChild<QLabel*>(QStringLiteral("label_sample_2")));
    QVERIFY(!tab.findChild<QLabel*>(QStringLiteral("label_sample_3")));
    auto* host = tab.findChild<QWidget*>(QStringLiteral("sample_specimen_host"));
    // Three rows and two dividers make five items, with rows at even positions and dividers at odd
    // ones.
    QCOMPARE(host->layout()->count(), 5);
    for (int i : {0, 2, 4}) {
        QVERIFY(host->layout()->itemAt(i)->widget()->layout()); // a row
    }
    for (int i : {1, 3}) {
        QVERIFY(!host->layout()->itemAt(i)->widget()->layout()); // a divider
        QCOMPARE(host->layout()->itemAt(i)->widget()->maximumHeight(), 1);
    }
    QCOMPARE(tab.findChild<QLabel*>(QStringLiteral("label_sample_1"))->font().family(), scripts);
    QCOMPARE(tab.findChild<QLabel*>(QStringLiteral("label_sample"))->textFormat(), Qt::PlainText);
}

void TestTextSample::oneMappedCharacterIsEnough()
{
    // The face maps only the capital gamma of the Greek sample.
    SamplePreviewTab tab;
    // The family argument supplies the candidate systems, while the font decides which are
    // covered. Family and font differ here on purpose: three systems are listed, but only Greek
    // has a character in the face, so one row remains.
    tab.updateSample(scripts, texttest::fixtureFont(single, 20), QString());
    QCOMPARE(rowsOf(tab), (QList<Row>{{QStringLiteral("Greek"), sampleOf(QFontDatabase::Greek)}}));
    QCOMPARE(summaryOf(tab), QStringLiteral("1 Writing System"));
}

void TestTextSample::defaultRow_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("faceSample");
    QTest::addColumn<QString>("shown");
    // "scripts" is a token that defaultRow replaces with the loaded family name. The samples also
    // pin the trimming: "  Face text " loses its outer spaces, while three spaces trim to nothing
    // and so give way to the built-in text.
    QTest::newRow("uncovered scripts") << QStringLiteral("scripts") << QStringLiteral("  Face text ")
                                       << QStringLiteral("Face text");
    QTest::newRow("blank face sample") << QStringLiteral("scripts") << QStringLiteral("   ")
                                       << QStringLiteral("Hamburgefonstiv");
    QTest::newRow("unknown family") << QStringLiteral("Glyphary Text Nowhere") << QStringLiteral("Own")
                                    << QStringLiteral("Own");
}

void TestTextSample::defaultRow()
{
    QFETCH(QString, family);
    QFETCH(QString, faceSample);
    QFETCH(QString, shown);
    if (family == QLatin1String("scripts")) {
        family = scripts;
    }
    SamplePreviewTab tab;
    // The private use face covers none of the samples listed for the family, and an unknown family
    // lists no systems at all. Both paths must end in a single "Default" row, which still counts
    // as one writing system.
    tab.updateSample(family, texttest::fixtureFont(privateUse, 20), faceSample);
    QCOMPARE(rowsOf(tab), (QList<Row>{{QStringLiteral("Default"), shown}}));
    QCOMPARE(summaryOf(tab), QStringLiteral("1 Writing System"));
}

void TestTextSample::symbolFamilyTakesFaceSample_data()
{
    QTest::addColumn<QString>("faceSample");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("face sample") << QStringLiteral("\uE001\uE002") << QStringLiteral("Symbol")
                                 << QStringLiteral("\uE001\uE002");
    // Without a face sample there is nothing to show under "Symbol", so both caption and text fall
    // back to the default row.
    QTest::newRow("no face sample") << QString() << QStringLiteral("Default") << QStringLiteral("Hamburgefonstiv");
}

void TestTextSample::symbolFamilyTakesFaceSample()
{
    QFETCH(QString, faceSample);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    // Qt lists a family without any language as Symbol; its sample is not in the face.
    QCOMPARE(QFontDatabase::writingSystems(privateUse), QList<QFontDatabase::WritingSystem>{QFontDatabase::Symbol});
    SamplePreviewTab tab;
    tab.updateSample(privateUse, texttest::fixtureFont(privateUse, 20), faceSample);
    QCOMPARE(rowsOf(tab), (QList<Row>{{caption, shown}}));
}

void TestTextSample::sizeChangeKeepsRows()
{
    SamplePreviewTab tab;
    tab.updateSample(scripts, texttest::fixtureFont(scripts, 20), QString());
    // A QPointer turns null when its label is destroyed, so pointers that survive the second
    // update prove that the row widgets were reused and not rebuilt.
    QPointer<QLabel> first = tab.findChild<QLabel*>(QStringLiteral("label_sample"));
    QPointer<QLabel> last = tab.findChild<QLabel*>(QStringLiteral("label_sample_2"));
    tab.updateSample(scripts, texttest::fixtureFont(scripts, 36), QString());
    QVERIFY(first && last);
    QCOMPARE(first->font().pointSizeF(), 36.0);
    QCOMPARE(last->font().pointSizeF(), 36.0);
    tab.setSampleFont(texttest::fixtureFont(scripts, 11));
    QCOMPARE(last->font().pointSizeF(), 11.0);
    QCOMPARE(rowsOf(tab).size(), 3);
}

void TestTextSample::otherFontChangesRebuild_data()
{
    QTest::addColumn<int>("change");
    // The numbers select the case in the switch of otherFontChangesRebuild.
    QTest::newRow("weight") << 0;
    QTest::newRow("italic") << 1;
    QTest::newRow("style name") << 2;
    QTest::newRow("axis value") << 3;
    QTest::newRow("face sample") << 4;
}

void TestTextSample::otherFontChangesRebuild()
{
    QFETCH(int, change);
    SamplePreviewTab tab;
    QFont font = texttest::fixtureFont(scripts, 20);
    // The axis is set before the first update, so the "axis value" case changes only its value,
    // from 100 to 75, and not the set of axes.
    font.setVariableAxis(QFont::Tag("wdth"), 100.0f);
    tab.updateSample(scripts, font, QString());
    QPointer<QLabel> before = tab.findChild<QLabel*>(QStringLiteral("label_sample"));
    QString faceSample;
    switch (change) {
    case 0: font.setWeight(QFont::Bold); break;
    case 1: font.setItalic(true); break;
    case 2: font.setStyleName(QStringLiteral("Condensed")); break;
    case 3: font.setVariableAxis(QFont::Tag("wdth"), 75.0f); break;
    case 4: faceSample = QStringLiteral("new"); break;
    }
    tab.updateSample(scripts, font, faceSample);
    // No event loop runs between the update and this check, so the old label must be destroyed by
    // the time updateSample returns; a deferred deletion would fail here.
    QVERIFY(!before);
    // Three rows remain even for the changed face sample, since the scripts are still covered.
    QCOMPARE(rowsOf(tab).size(), 3);
}

void TestTextSample::ctrlWheelZooms()
{
    SamplePreviewTab tab;
    tab.updateSample(scripts, texttest::fixtureFont(scripts, 20), QString());
    tab.resize(500, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto* sample = tab.findChild<QLabel*>(QStringLiteral("label_sample_1"));
    auto* viewport = tab.findChild<QScrollArea*>(QStringLiteral("scrollArea_sample"))->viewport();
    QSignalSpy zoom(&tab, &SamplePreviewTab::sigZoomRequested);
    QSignalSpy focus(&tab, &SamplePreviewTab::sigInteractionClearFocus);

    // Zooming has to work both over a sample label and over the scroll area's viewport.
    QVERIFY(texttest::sendWheel(sample, 120, Qt::ControlModifier));
    QVERIFY(texttest::sendWheel(viewport, -120, Qt::ControlModifier));
    // A touchpad's small deltas make one step per notch; a purely horizontal turn none.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(texttest::sendWheel(sample, 30, Qt::ControlModifier));
    }
    QVERIFY(texttest::sendWheel(sample, 0, Qt::ControlModifier, 120));
    QList<int> steps;
    for (const QList<QVariant>& call : std::as_const(zoom)) {
        steps << call.at(0).toInt();
    }
    // The turns of 120 and -120 give 1 and -1, four turns of 30 add up to 120 and give one more 1,
    // and the horizontal turn adds nothing. Focus is cleared once per step, so 3 times and not
    // once per wheel event.
    QCOMPARE(steps, (QList<int>{1, -1, 1}));
    QCOMPARE(focus.count(), 3);

    // Ctrl with another modifier is no zoom: the page scrolls as usual.
    texttest::sendWheel(sample, 120, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(zoom.count(), 3);
}

void TestTextSample::exportOfThePage()
{
    SamplePreviewTab tab;
    tab.updateSample(scripts, texttest::fixtureFont(scripts, 20), QString());
    tab.resize(500, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto* host = tab.findChild<QWidget*>(QStringLiteral("sample_specimen_host"));
    // The export covers the whole host widget, so its size is the reference, not the 500 by 400 of
    // the tab.
    const QSize page = host->size();
    QVERIFY(!page.isEmpty());

    const QPixmap pixmap = tab.renderPixmap(1.5);
    // Fractional sizes round up: a page 333 wide at 1.5 gives 499.5 and so 500 pixels.
    QCOMPARE(pixmap.size(), QSize(int(std::ceil(page.width() * 1.5)), int(std::ceil(page.height() * 1.5))));
    QCOMPARE(pixmap.toImage().pixelColor(1, 1), host->palette().color(host->backgroundRole()));
    // This scale brings the height to at least 32768 pixels, where a null pixmap is expected. For
    // a height of 400, 81.92 rounds up to 82 and gives 32800.
    QVERIFY(tab.renderPixmap(std::ceil(32768.0 / page.height())).isNull());

    QSize size;
    QColor background;
    std::function<void(QPainter&)> paint;
    QVERIFY(tab.prepareSvgExport(size, background, paint));
    QCOMPARE(size, page);
    QCOMPARE(background, host->palette().color(host->backgroundRole()));

    // Nothing to export from a page without size.
    host->resize(0, 0);
    QVERIFY(tab.renderPixmap(1.0).isNull());
    // Magenta is a marker: a refused export must return false and leave the background and the
    // paint function as they were passed in.
    QColor untouched(Qt::magenta);
    std::function<void(QPainter&)> none;
    QVERIFY(!tab.prepareSvgExport(size, untouched, none));
    QCOMPARE(untouched, QColor(Qt::magenta));
    QVERIFY(!none);
}

void TestTextSample::exportPaintAfterTabIsGone()
{
    auto tab = std::make_unique<SamplePreviewTab>();
    tab->updateSample(scripts, texttest::fixtureFont(scripts, 20), QString());
    tab->resize(300, 300);
    tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
    // Ownership of the tab moves into the helper, which can therefore end the tab's life itself;
    // the local pointer is null afterwards and must not be used.
    QVERIFY(texttest::exportPainterFollowsPage(std::move(tab)));
}

// The test class has Q_OBJECT but is defined in a source file, so the generated moc code has to be
// included below it.
QTEST_MAIN(TestTextSample)
#include "tst_text_sample.moc"
