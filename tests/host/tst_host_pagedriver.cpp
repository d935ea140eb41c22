#include "host/pagedriver.h"
#include "plugin/viewerbase.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// A viewer whose only content is a tab widget of the given number of pages.
class PagesViewer : public ViewerBase
{
public:
    // The page count decides which pages exist: a viewer of 3 has the indexes 0 to 2, so a page
    // kept at a higher index is missing from it.
    explicit PagesViewer(int pages) : ViewerBase(nullptr)
    {
        tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("tabWidget"));
        for (int i = 0; i < pages; ++i)
            tabs->addTab(new QWidget, QString::number(i));
    }
    QString name() override { return QStringLiteral("pages"); }
    QSize getContentSize() override { return {}; }
    QTabWidget* tabs = nullptr;

protected:
    void loadImpl(QBoxLayout*, QHBoxLayout*) override {}
};

// A viewer with the characters page's search field, selection chip and empty-state overlay. Return
// answers as the page does, after DELAY ms: a listed character is named by the chip (its text elided
// as a narrow chip does, its tooltip whole); anything else shows the overlay at once.
class SearchViewer : public ViewerBase
{
public:
    SearchViewer(QList<uint> listed, int delayMs) : ViewerBase(nullptr), listed(std::move(listed))
    {
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("chars_filter_edit"));
        chip = new QPushButton(this);
        chip->setObjectName(QStringLiteral("chars_meta_code_btn"));
        overlay = new QWidget(this);
        overlay->setObjectName(QStringLiteral("chars_empty_overlay"));
        overlay->hide();
        // The edit is also the context object, so the connection ends with it. The delay is
        // captured by value because the constructor's parameter is gone when Return is pressed.
        QObject::connect(edit, &QLineEdit::returnPressed, edit, [this, delayMs] {
            const QString text = edit->text();
            // Skips the two characters of the prefix: "U+000D" leaves "000D", which reads as 0xD.
            // Text that is not hex, or is empty, gives 0.
            const uint cp = text.mid(2).toUInt(nullptr, 16);
            // Written as this->listed because the plain name is the constructor's parameter, which
            // has been moved from. The viewer is never shown in these tests, so this changes the
            // overlay's own hidden flag while isVisible() stays false.
            overlay->setVisible(!text.isEmpty() && !this->listed.contains(cp));
            if (text.isEmpty() || !this->listed.contains(cp))
                return;
            // With the chip as context, a pending answer is dropped when the viewer is destroyed.
            // The test with a delay of a minute relies on this when it ends after a fraction of a
            // second.
            QTimer::singleShot(delayMs, chip, [this, text] {
                // U+0041 becomes "U+00…" here, which would fit many characters; the whole code is
                // in the tooltip alone.
                chip->setText(text.left(4) + QChar(0x2026));
                chip->setToolTip(QStringLiteral("\"%1\" — click to copy").arg(text));
            });
        });
    }
    QString name() override { return QStringLiteral("search"); }
    QSize getContentSize() override { return {}; }
    QList<uint> listed;
    QLineEdit* edit = nullptr;
    QPushButton* chip = nullptr;
    QWidget* overlay = nullptr;

protected:
    void loadImpl(QBoxLayout*, QHBoxLayout*) override {}
};

class TestHostPageDriver : public QObject
{
    Q_OBJECT

private slots:
    void parseCodePoint_data();
    void parseCodePoint();
    void showPage();
    void selectWithoutCharactersPage();
    void waitUntil();
    void waitForPainted();
    void selectionShows_data();
    void selectionShows();
    void selectWaitsForTheSelection();
    void selectUnlistedCharacter();
    void selectTimesOut();
    void inspectWithoutSelection();
};

void TestHostPageDriver::parseCodePoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("cp");
    QTest::newRow("U+") << "U+0041" << 0x41u;
    QTest::newRow("lower u+") << "u+1f600" << 0x1F600u;
    QTest::newRow("0x") << "0X41" << 0x41u;
    // A code without a prefix is refused with 0, although e9 is valid hex, so a plain word cannot
    // be mistaken for a code point.
    QTest::newRow("bare hex") << "e9" << 0u;
    QTest::newRow("last") << "U+10FFFF" << 0x10FFFFu;
    QTest::newRow("beyond") << "U+110000" << 0u;
    // Seven digits are refused even though their value, 0x41, is in range: the length counts as
    // well as the number.
    QTest::newRow("too long") << "U+0000041" << 0u;
    QTest::newRow("character") << "A" << 0u;
    // 0 is also the answer for a failed parse, so U+0000 cannot be told from an error.
    QTest::newRow("zero") << "U+0000" << 0u;
    QTest::newRow("not hex") << "U+G1" << 0u;
    QTest::newRow("empty") << "U+" << 0u;
    QTest::newRow("spaces") << "  U+0041 " << 0x41u;
}

void TestHostPageDriver::parseCodePoint()
{
    QFETCH(QString, text);
    QFETCH(uint, cp);
    QCOMPARE(pagedriver::parseCodePoint(text), cp);
}

void TestHostPageDriver::showPage()
{
    PagesViewer viewer(5);
    QString error;
    QVERIFY(pagedriver::showPage(&viewer, QStringLiteral("sample"), &error));
    QCOMPARE(viewer.tabs->currentIndex(), 2);
    QVERIFY(pagedriver::showPage(&viewer, QStringLiteral("glyph"), &error));
    QCOMPARE(viewer.tabs->currentIndex(), 4);
    // Page names are case-sensitive, and a refused name must leave the current page where it was:
    // index 4 from the call before.
    QVERIFY(!pagedriver::showPage(&viewer, QStringLiteral("Glyph"), &error));
    QVERIFY(error.contains(QLatin1String("unknown page")));
    QCOMPARE(viewer.tabs->currentIndex(), 4);

    PagesViewer fewer(3);
    QVERIFY(!pagedriver::showPage(&fewer, QStringLiteral("characters"), &error));
    QCOMPARE(error, QStringLiteral("the viewer has no characters page"));
    // Both the viewer and the error pointer may be null; the call then just returns false.
    QVERIFY(!pagedriver::showPage(nullptr, QStringLiteral("text"), nullptr));
}

void TestHostPageDriver::selectWithoutCharactersPage()
{
    PagesViewer viewer(3);
    QString error;
    QVERIFY(!pagedriver::selectCodePoint(&viewer, 0x41, &error));
    QCOMPARE(error, QStringLiteral("the viewer has no characters page"));
}

void TestHostPageDriver::waitUntil()
{
    int tests = 0;
    // A limit of 0 still has to test the condition once, and a condition that holds at once must
    // not be tested again.
    QVERIFY(pagedriver::waitUntil([&] { return ++tests > 0; }, 0));
    QCOMPARE(tests, 1);

    bool fired = false;
    // The flag is set from a timer, so this passes only if the wait lets events through. The limit
    // of 10 s is a ceiling; the wait should end soon after 30 ms.
    QTimer::singleShot(30, [&] { fired = true; });
    QVERIFY(pagedriver::waitUntil([&] { return fired; }, 10000));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!pagedriver::waitUntil([] { return false; }, 100));
    QVERIFY(clock.elapsed() >= 100);
}

void TestHostPageDriver::waitForPainted()
{
    QWidget shown;
    // Created before show(), so it is shown together with its parent. A child added to a visible
    // window would stay hidden and never be painted.
    auto* child = new QWidget(&shown);
    shown.resize(50, 50);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QString error;
    QVERIFY2(pagedriver::waitForPainted(&shown, QStringLiteral("the page"), &error), qPrintable(error));
    QVERIFY2(pagedriver::waitForPainted(child, QStringLiteral("the child"), &error), qPrintable(error));

    // Never shown, so no paint event comes and the wait runs to its limit: 100 ms, reported as 0.1
    // s.
    QWidget hidden;
    QVERIFY(!pagedriver::waitForPainted(&hidden, QStringLiteral("the hidden page"), &error, 100));
    QCOMPARE(error, QStringLiteral("timed out after 0.1 s waiting for the hidden page to be painted"));
    QVERIFY(!pagedriver::waitForPainted(nullptr, QStringLiteral("nothing"), &error, 100));
}

void TestHostPageDriver::selectionShows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<uint>("cp");
    QTest::addColumn<bool>("shows");
    QTest::newRow("whole") << "U+0041" << "Click to copy \"U+0041\"" << 0x41u << true;
    QTest::newRow("elided") << "U+0…" << "\"U+000D\" — click to copy" << 0xDu << true;
    QTest::newRow("other") << "U+0042" << "Click to copy \"U+0042\"" << 0x41u << false;
    // The chip's text begins with U+0041 but names another code, so comparing prefixes would
    // wrongly accept it.
    QTest::newRow("longer code") << "U+00410" << "Click to copy \"U+00410\"" << 0x41u << false;
    QTest::newRow("nothing selected") << "" << "" << 0x41u << false;
    QTest::newRow("supplementary") << "U+1F600" << "" << 0x1F600u << true;
}

void TestHostPageDriver::selectionShows()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(uint, cp);
    QFETCH(bool, shows);
    SearchViewer viewer({}, 0);
    viewer.chip->setText(text);
    viewer.chip->setToolTip(tip);
    QCOMPARE(pagedriver::selectionShows(&viewer, cp), shows);
    QVERIFY(!pagedriver::selectionShows(nullptr, cp));
}

void TestHostPageDriver::selectWaitsForTheSelection()
{
    // The selection arrives long after any fixed wait the driver could have used.
    SearchViewer viewer({0x41, 0xD, 0x10FFFD}, 400);
    QString error;
    // The order matters: from the second round on, the chip still shows the previous character for
    // 400 ms, so a wait that accepted any selection would return too early.
    for (uint cp : {0xDu, 0x41u, 0x10FFFDu}) {
        QVERIFY2(pagedriver::selectCodePoint(&viewer, cp, &error), qPrintable(error));
        QVERIFY(pagedriver::selectionShows(&viewer, cp));
        QVERIFY(viewer.edit->text().isEmpty());
    }
}

void TestHostPageDriver::selectUnlistedCharacter()
{
    SearchViewer viewer({0x41}, 0);
    QString error;
    // The limit is far longer than needed. The error must be about the missing character and not a
    // timeout, which shows that the overlay ended the wait.
    QVERIFY(!pagedriver::selectCodePoint(&viewer, 0x42, &error, 10000));
    QCOMPARE(error, QStringLiteral("U+0042 is not a character of this face"));
    QVERIFY(viewer.edit->text().isEmpty());
}

void TestHostPageDriver::selectTimesOut()
{
    SearchViewer viewer({0x41}, 60000);
    QString error;
    QVERIFY(!pagedriver::selectCodePoint(&viewer, 0x41, &error, 200));
    QCOMPARE(error, QStringLiteral("U+0041: timed out after 0.2 s waiting for the selection"));
}

void TestHostPageDriver::inspectWithoutSelection()
{
    // Five pages are enough for the glyph page to exist, so the error is about the inspector and
    // not about a missing page.
    PagesViewer pages(5);
    QString error;
    QVERIFY(!pagedriver::inspectSelection(&pages, &error, 100));
    QCOMPARE(error, QStringLiteral("the viewer has no glyph inspector"));
    QVERIFY(!pagedriver::inspectSelection(nullptr, &error, 100));
}

QTEST_MAIN(TestHostPageDriver)
#include "tst_host_pagedriver.moc"
