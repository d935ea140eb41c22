/*
 * Checks the font viewer widget against small fixture fonts. A typical test builds a widget, calls
 * init() once with a file, fetches the form's child widgets by object name through form(), and
 * compares what they show with QFontDatabase or with a separate FontInspectorEngine. Several tests
 * also read or set the widget's own members, such as appFontId, faceIndex, engine and dpr, to
 * reach states that the controls alone don't show. Application fonts are shared by the whole
 * process, so a widget that removes its registration when destroyed keeps one test from affecting
 * the next.
 */
#include "view/fontwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRawFont>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace {

QString fixture(const char* name)
{
    // GLYPHARY_FIXTURE_DIR has to be defined as a quoted string, because it is joined to the next
    // literal at compile time.
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/") + QLatin1String(name);
}

// Keeps the order of the list, so comparing the result checks the order of the items as well as
// their texts.
QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QString crafted(const char* name)
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/") + QLatin1String(name);
}

using AxisMap = QHash<QString, float>;

// The variable axes a font carries, by tag text.
AxisMap axesOf(const QFont& font)
{
    AxisMap axes;
    // These are the axes set on this QFont, not the axes the font file defines. A variable font on
    // which nothing was set therefore gives an empty map.
    const QList<QFont::Tag> tags = font.variableAxisTags();
    for (const QFont::Tag& tag : tags)
        axes.insert(QString::fromLatin1(tag.toString()), font.variableAxisValue(tag));
    return axes;
}

// Joins label and value into one text per record, so that two faces can be compared with a plain
// list comparison that shows the differing entry on failure.
QStringList recordTexts(const QList<FontNameRecord>& records)
{
    QStringList texts;
    for (const FontNameRecord& r : records)
        texts << r.label + QLatin1Char('=') + r.value;
    return texts;
}

} // namespace

class TestFontWidget : public QObject
{
    Q_OBJECT

private:
    // The form's widgets, found by their object names.
    struct Form
    {
        // The pointers belong to the widget tree and are valid only as long as the FontWidget they
        // came from.
        QGridLayout* gridLayout;
        QWidget* widget_top;
        QHBoxLayout* horizontalLayout_2;
        QWidget* widget_top_left;
        QLabel* label_family;
        QComboBox* comboBox_family;
        QLabel* label_style;
        QComboBox* comboBox_style;
        QLabel* label_size;
        QComboBox* comboBox_sz;
        QLabel* label_info;
        QTabWidget* tabWidget;
        // Lets a caller write form(w)->comboBox_sz on the temporary that form() returns. The
        // temporary is gone at the end of the expression, but the widget pointer taken from it
        // stays usable.
        const Form* operator->() const { return this; }
    };
    static Form form(FontWidget& w)
    {
        Form f{};
        // The grid is taken as the widget's own layout and not by name, so formBeforeInit() checks
        // its name separately. A child that isn't found, or has another type, leaves a null
        // pointer here.
        f.gridLayout = qobject_cast<QGridLayout*>(w.layout());
        f.widget_top = w.findChild<QWidget*>(QStringLiteral("widget_top"));
        f.horizontalLayout_2 = w.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
        f.widget_top_left = w.findChild<QWidget*>(QStringLiteral("widget_top_left"));
        f.label_family = w.findChild<QLabel*>(QStringLiteral("label_family"));
        f.comboBox_family = w.findChild<QComboBox*>(QStringLiteral("comboBox_family"));
        f.label_style = w.findChild<QLabel*>(QStringLiteral("label_style"));
        f.comboBox_style = w.findChild<QComboBox*>(QStringLiteral("comboBox_style"));
        f.label_size = w.findChild<QLabel*>(QStringLiteral("label_size"));
        f.comboBox_sz = w.findChild<QComboBox*>(QStringLiteral("comboBox_sz"));
        f.label_info = w.findChild<QLabel*>(QStringLiteral("label_info"));
        f.tabWidget = w.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        return f;
    }
    // Takes the role as an int because the data tables and loops below carry roles as ints; the
    // cast back to the enum is made only here.
    static QFont previewFont(const FontWidget& w, int size, int role)
    {
        return w.buildPreviewFont(size, static_cast<FontWidget::PreviewFontRole>(role));
    }

private slots:
    void formBeforeInit();
    void initFillsHeader_data();
    void initFillsHeader();
    void nonFontFileFailsSafely();
    void setCurrentFontSize_data();
    void setCurrentFontSize();
    void smoothSizesBoldOnlyAfterInsert();
    void faceFollowsStyleInCollection();
    void startsOnTheFileStyle_data();
    void startsOnTheFileStyle();
    void clearViewerFocusOnlyInsideView();
    void previewFontPerRole_data();
    void previewFontPerRole();
    void previewFontCarriesRowAxesOnly_data();
    void previewFontCarriesRowAxesOnly();
    void applicationFontRemovedOnDestruction();
    void secondInitRefused();
    void familyWithCommaRendersThatFamily();
    void childSignalsDuringTeardownStayOutside();
    void debugLinesOnConstructionAndDestruction();
    void updateDprStoresClampedRatio_data();
    void updateDprStoresClampedRatio();
    void loadAndTabChangeClearViewerFocus();
};

void TestFontWidget::formBeforeInit()
{
    // init() is not called in this test, so everything checked here is what the constructor alone
    // sets up.
    FontWidget named;
    QCOMPARE(named.objectName(), QStringLiteral("FontWidget"));

    const Form ui = form(named);
    // These checks come first because the pointers are dereferenced from here on.
    QVERIFY(ui.gridLayout && ui.widget_top && ui.horizontalLayout_2 && ui.widget_top_left && ui.label_info);
    QVERIFY(ui.comboBox_family && ui.comboBox_style && ui.comboBox_sz && ui.tabWidget);
    QCOMPARE(ui.gridLayout->objectName(), QStringLiteral("gridLayout"));
    QCOMPARE(ui.tabWidget->count(), 0);
    QVERIFY(ui.label_info->text().isEmpty());
    QCOMPARE(ui.comboBox_family->count(), 0);
    QCOMPARE(ui.comboBox_style->count(), 0);
    QCOMPARE(ui.comboBox_sz->count(), 0);
    QCOMPARE(ui.label_family->text(), QStringLiteral("Font family"));
    QCOMPARE(ui.label_style->text(), QStringLiteral("Style"));
    QCOMPARE(ui.label_size->text(), QStringLiteral("Point size"));
    QCOMPARE(named.windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(named.size(), QSize(384, 335));
    // Two rows, with the tab widget in row 1. init() later moves it to row 2, which
    // initFillsHeader() checks.
    QCOMPARE(ui.gridLayout->rowCount(), 2);
    int row = -1, col = -1, rs = 0, cs = 0;
    ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.widget_top), &row, &col, &rs, &cs);
    QCOMPARE(QList<int>({row, col, rs, cs}), QList<int>({0, 0, 1, 1}));
    ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.tabWidget), &row, &col, &rs, &cs);
    QCOMPARE(QList<int>({row, col, rs, cs}), QList<int>({1, 0, 1, 1}));
    QCOMPARE(ui.horizontalLayout_2->count(), 3);
    QCOMPARE(ui.horizontalLayout_2->itemAt(0)->widget(), ui.widget_top_left);
    QSpacerItem* spacer = ui.horizontalLayout_2->itemAt(1)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(490, 20));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(ui.horizontalLayout_2->itemAt(2)->widget(), ui.label_info);
    // The three selector rows: label, then combo box.
    auto* rows = qobject_cast<QVBoxLayout*>(ui.widget_top_left->layout());
    QVERIFY(rows);
    QCOMPARE(rows->count(), 3);
    // The pairs stand in the order of the rows from top to bottom, since the loop matches them by
    // index.
    const QList<std::pair<QLabel*, QComboBox*>> pairs{{ui.label_family, ui.comboBox_family},
                                                      {ui.label_style, ui.comboBox_style},
                                                      {ui.label_size, ui.comboBox_sz}};
    for (int i = 0; i < 3; ++i) {
        QLayout* line = rows->itemAt(i)->layout();
        QVERIFY(qobject_cast<QHBoxLayout*>(line));
        QCOMPARE(line->count(), 2);
        QCOMPARE(line->itemAt(0)->widget(), pairs[i].first);
        QCOMPARE(line->itemAt(1)->widget(), pairs[i].second);
    }
}

void TestFontWidget::initFillsHeader_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<bool>("familyEnabled");

    QTest::newRow("static") << fixture("fx_view_static.ttf") << QStringList{"Glyphary Fx View Static"}
                            << false;
    // Two faces of one family: the duplicate family goes.
    QTest::newRow("duo") << fixture("fx_view_duo.ttc") << QStringList{"Glyphary Fx View Duo"} << false;
    // Faces One, Two, One: first occurrences in their order.
    QTest::newRow("trio") << fixture("fx_view_trio.ttc")
                          << QStringList{"Glyphary Fx View Trio One", "Glyphary Fx View Trio Two"} << true;
}

void TestFontWidget::initFillsHeader()
{
    QFETCH(QString, file);
    QFETCH(QStringList, families);
    QFETCH(bool, familyEnabled);

    FontWidget w;
    // The spy is connected before init(), so a signal sent while the size list is being filled
    // would be counted. Loading a file must not look like a change of size to listeners.
    QSignalSpy sizeSpy(&w, &FontWidget::sigFontSizeChanged);
    QVERIFY(w.init(file));
    QCOMPARE(sizeSpy.count(), 0);
    const Form ui = form(w);

    QCOMPARE(itemTexts(ui.comboBox_family), families);
    // The family box is enabled only in the row with two families; with a single one there is
    // nothing to choose.
    QCOMPARE(ui.comboBox_family->isEnabled(), familyEnabled);
    QCOMPARE(ui.comboBox_family->sizeAdjustPolicy(), QComboBox::AdjustToContents);

    // The database can only be asked after init(), which registers the font. The first family is
    // used because it is the one the header starts on.
    const QStringList styles = QFontDatabase::styles(families.first());
    QCOMPARE(itemTexts(ui.comboBox_style), styles);
    QCOMPARE(ui.comboBox_style->isEnabled(), styles.size() > 1);

    QStringList sizes;
    for (int s : QFontDatabase::standardSizes())
        sizes << QString::number(s);
    QCOMPARE(itemTexts(ui.comboBox_sz), sizes);
    QCOMPARE(ui.comboBox_sz->currentText(), QStringLiteral("16"));
    QCOMPARE(w.getCurrentFontSize(), 16);
    // No size item carries user data, so the text is the only source of its value.
    // setCurrentFontSize() below checks the same for sizes inserted later.
    for (int i = 0; i < ui.comboBox_sz->count(); ++i)
        QVERIFY(!ui.comboBox_sz->itemData(i, Qt::UserRole).isValid());

    // The chrome keeps the keyboard focus away from itself.
    for (QComboBox* combo : {ui.comboBox_family, ui.comboBox_style, ui.comboBox_sz})
        QCOMPARE(combo->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui.tabWidget->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui.tabWidget->tabBar()->focusPolicy(), Qt::NoFocus);
    // findChildren() searches all levels, so helper widgets inside the tab bar, such as its scroll
    // buttons, are covered too.
    const auto belowBar = ui.tabWidget->tabBar()->findChildren<QWidget*>();
    for (QWidget* child : belowBar)
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);

    // Header in row 0, the tab widget moved to row 2, which takes the stretch.
    int row = -1, col = -1, rs = 0, cs = 0;
    ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.widget_top), &row, &col, &rs, &cs);
    QCOMPARE(row, 0);
    ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.tabWidget), &row, &col, &rs, &cs);
    QCOMPARE(row, 2);
    QCOMPARE(col, 0);
    QCOMPARE(ui.gridLayout->rowStretch(2), 1);
    QCOMPARE(ui.horizontalLayout_2->contentsMargins(), QMargins());
    QCOMPARE(ui.label_info->alignment(), Qt::AlignCenter);
    // The information line shows what the font says, never markup.
    QCOMPARE(ui.label_info->textFormat(), Qt::PlainText);

    // The spacer pushes the information line to the right edge; the selectors keep their size.
    ui.label_info->setText(QStringLiteral("<b>245 Characters</b>"));
    // The window is made much wider than the selectors need, so there is spare room for the spacer
    // to take. The geometry below can only be relied on once the window is shown and laid out.
    w.resize(900, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // QRect::right() is left + width - 1 on both sides of this comparison, so the two edges can be
    // compared directly.
    QCOMPARE(ui.label_info->geometry().right(), ui.widget_top->contentsRect().right());
    QCOMPARE(ui.widget_top_left->width(), ui.widget_top_left->sizeHint().width());
    QCOMPARE(ui.widget_top_left->x(), ui.widget_top->contentsRect().left());
}

void TestFontWidget::nonFontFileFailsSafely()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("not-a-font.ttf"));
    {
        // The inner block closes the file, which writes out the text before init() opens the same
        // path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("This is plain text, not a font.\n");
    }

    FontWidget w;
    // Has to come before init(): it announces the message, and the test fails if the message never
    // arrives.
    QTest::ignoreMessage(QtDebugMsg, "[Glyphary] addApplicationFont err");
    QVERIFY(!w.init(path));
    // -1 means that no font is registered.
    QCOMPARE(w.appFontId, -1);
    QVERIFY(!w.engine.isValid());
    QCOMPARE(form(w)->comboBox_family->count(), 0);
    QCOMPARE(form(w)->tabWidget->count(), 0);

    // Every public operation stays safe on the empty view.
    QVERIFY(w.readNameRecords().isEmpty());
    w.updateDPR(2.0);
    QCOMPARE(w.dpr, 2.0);
    w.updateDPR(0.0);
    QCOMPARE(w.dpr, 1.0);
    w.updateTheme(1);
    w.copy();
    w.saveAsSvg();
    QString error;
    QVERIFY(!w.saveAsSvgTo(dir.filePath(QStringLiteral("out.svg")), &error));
    // The error pointer is optional, so the failing path has to work without one. The next check
    // makes sure that neither attempt leaves a file behind.
    QVERIFY(!w.saveAsSvgTo(dir.filePath(QStringLiteral("out.svg")), nullptr));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.svg"))));
    w.setCollapsed(true);
    QVERIFY(w.isCollapsed());
    w.setCollapsed(false);
    QSettings settings(dir.filePath(QStringLiteral("glyphary.ini")), QSettings::IniFormat);
    w.loadShortcuts(settings);
    w.loadPresets(settings);
    // Plain numbers, -1 among them, are cast to the enum, so both lookups have to cope with a
    // value that names no action. Only the missing action is checked; the sequence call merely has
    // to return.
    for (int a = -1; a <= 13; ++a) {
        QVERIFY(!w.shortcutAction(static_cast<FontShortcutAction>(a)));
        w.shortcutSequence(static_cast<FontShortcutAction>(a));
    }
    w.setCurrentText(QStringLiteral("Hamburg"));
    QVERIFY(w.getCurrentText().isEmpty());
    QVERIFY(w.getLastEditedText().isEmpty());
    w.clearPreviewUndoHistory();
    // From here on, setters are called without a loaded font to hold their values. Each getter
    // must go on giving its default, such as 1.4 for the line height, 0.0 for the spacing and 44
    // for the cell size, and not the value just passed in.
    w.setLineHeight(2.0);
    QCOMPARE(w.getLineHeight(), 1.4);
    w.setLetterSpacing(3.0);
    QCOMPARE(w.getLetterSpacing(), 0.0);
    w.setInvertPreview(true);
    QVERIFY(!w.isInvertPreview());
    w.setFeatureEnabled("liga", false);
    QVERIFY(!w.isFeatureEnabled("liga"));
    QVERIFY(w.featurePillButtons().isEmpty());
    QVERIFY(w.featureOverrides().isEmpty());
    w.setWaterfallEnabled(true);
    QVERIFY(!w.isWaterfallEnabled());
    w.setShowOutlinePoints(true);
    QVERIFY(!w.isShowOutlinePoints());
    w.setCharCellSizeDp(60);
    QCOMPARE(w.charCellSizeDp(), 44);
    w.setHiddenGuideIds({QStringLiteral("baseline")});
    QVERIFY(w.hiddenGuideIds().isEmpty());
    w.setVariableAxisValue("wght", 700.0f);
    QVERIFY(w.variableAxisValues().isEmpty());
    // An empty size list counts as size 0. The size box is part of the form and exists without a
    // font, so setting 20 does take effect here, unlike the settings above.
    QCOMPARE(w.getCurrentFontSize(), 0);
    w.setCurrentFontSize(20);
    QCOMPARE(w.getCurrentFontSize(), 20);
    const QFont f = previewFont(w, 12, FontWidget::TextTabRole);
    QCOMPARE(f.pointSize(), 12);
    QVERIFY(f.variableAxisTags().isEmpty());
}

void TestFontWidget::setCurrentFontSize_data()
{
    // The columns are the sizes passed in turn, the text shown at the end, the number of items
    // added to the list, and the sizes signalled.
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<QList<int>>("emitted");

    // A size outside the accepted range is replaced by 16. The widget already stands at 16 after
    // init(), so nothing changes and no signal is sent.
    QTest::newRow("0 is 16") << QList<int>{0} << "16" << 0 << QList<int>{};
    QTest::newRow("-5 is 16") << QList<int>{-5} << "16" << 0 << QList<int>{};
    QTest::newRow("1000 is 16") << QList<int>{1000} << "16" << 0 << QList<int>{};
    // 999 is still accepted while 1000 in the row above is not, which fixes the upper limit.
    QTest::newRow("999 appended") << QList<int>{999} << "999" << 1 << QList<int>{999};
    QTest::newRow("13 inserted") << QList<int>{13} << "13" << 1 << QList<int>{13};
    // The second call finds 13 already listed and current, so it adds no second item and sends no
    // second signal.
    QTest::newRow("13 inserted once") << QList<int>{13, 13} << "13" << 1 << QList<int>{13};
    QTest::newRow("listed size") << QList<int>{24} << "24" << 0 << QList<int>{24};
    // The same fallback to 16 does send a signal here, because it moves the size away from 24.
    QTest::newRow("away and back") << QList<int>{24, 0} << "16" << 0 << QList<int>{24, 16};
}

void TestFontWidget::setCurrentFontSize()
{
    QFETCH(QList<int>, calls);
    QFETCH(QString, current);
    QFETCH(int, inserted);
    QFETCH(QList<int>, emitted);

    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    QComboBox* sizes = form(w)->comboBox_sz;
    const int before = sizes->count();
    // Connected after init(), so only the calls below are recorded.
    QSignalSpy spy(&w, &FontWidget::sigFontSizeChanged);
    for (int pt : calls)
        w.setCurrentFontSize(pt);

    QCOMPARE(sizes->currentText(), current);
    QCOMPARE(w.getCurrentFontSize(), current.toInt());
    QCOMPARE(sizes->count(), before + inserted);
    QList<int> got;
    for (const auto& args : spy)
        got << args.at(0).toInt();
    QCOMPARE(got, emitted);

    // The list stays in ascending order, inserted sizes included.
    int last = 0;
    for (int i = 0; i < sizes->count(); ++i) {
        const int value = sizes->itemText(i).toInt();
        // The comparison is strict, so a size listed twice fails here just as a wrong order does.
        QVERIFY2(value > last, qPrintable(itemTexts(sizes).join(',')));
        last = value;
    }
    if (inserted) {
        const int index = sizes->findText(current);
        QVERIFY(!sizes->itemData(index, Qt::UserRole).isValid());
        // 999 is larger than the standard sizes and must come last; the other inserted size, 13,
        // must come directly after 12.
        if (current == QLatin1String("999"))
            QCOMPARE(index, sizes->count() - 1);
        else
            QCOMPARE(sizes->itemText(index - 1), QStringLiteral("12"));
    }
}

void TestFontWidget::smoothSizesBoldOnlyAfterInsert()
{
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_duo.ttc")));
    const Form ui = form(w);
    QComboBox* sizes = ui.comboBox_sz;
    auto boldAt = [sizes](int i) {
        return sizes->itemData(i, Qt::FontRole).value<QFont>().bold();
    };

    for (int i = 0; i < sizes->count(); ++i) {
        // Checked before boldAt() is used, since a missing value would turn into a default QFont
        // and read as "not bold" without ever having been set.
        QVERIFY(sizes->itemData(i, Qt::FontRole).canConvert<QFont>());
        QVERIFY2(!boldAt(i), qPrintable(sizes->itemText(i)));
    }

    w.setCurrentFontSize(13);
    QCOMPARE(ui.comboBox_style->count(), 2);
    // With exactly two styles, 1 - index always picks the other one, so the style really changes
    // whichever one init() started on.
    ui.comboBox_style->setCurrentIndex(1 - ui.comboBox_style->currentIndex());

    const QList<int> standard = QFontDatabase::standardSizes();
    for (int i = 0; i < sizes->count(); ++i) {
        const int value = sizes->itemText(i).toInt();
        // The change of style recomputes the marks: standard sizes such as 12 and 14 become bold,
        // while the inserted 13 stays plain. Before that change, no size was bold.
        QCOMPARE(boldAt(i), standard.contains(value));
    }
    QVERIFY(!boldAt(sizes->findText(QStringLiteral("13"))));
}

void TestFontWidget::faceFollowsStyleInCollection()
{
    // A second engine, independent of the widget, supplies the expected records for each face.
    FontInspectorEngine reference;
    QVERIFY(reference.openFile(fixture("fx_view_duo.ttc")));
    QCOMPARE(reference.faceCount(), 2);
    const QStringList face0 = recordTexts(reference.inspectFace(0).nameRecords);
    const QStringList face1 = recordTexts(reference.inspectFace(1).nameRecords);
    QVERIFY(!face0.isEmpty());
    // If both faces had the same records, the comparisons below could not tell which face was
    // read.
    QVERIFY(face0 != face1);

    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_duo.ttc")));
    QComboBox* style = form(w)->comboBox_style;
    // Going Bold, Regular, Bold makes sure of a real switch in both directions, whichever style is
    // selected at first.
    const QList<std::pair<QString, QStringList>> cases{
        {QStringLiteral("Bold"), face1}, {QStringLiteral("Regular"), face0}, {QStringLiteral("Bold"), face1}};
    for (const auto& [name, records] : cases) {
        const int index = style->findText(name);
        QVERIFY2(index >= 0, qPrintable(name));
        style->setCurrentIndex(index);
        QCOMPARE(recordTexts(w.readNameRecords()), records);
    }

    // Loading and a family change start on the style of the family's first face in the file,
    // whatever order Qt lists the styles in. Faces: 0 One Regular, 1 Two Regular, 2 One Bold.
    FontWidget trio;
    QVERIFY(trio.init(fixture("fx_view_trio.ttc")));
    const Form t = form(trio);
    const QString firstStyle = QStringLiteral("Regular");
    const int firstFace = 0;
    QCOMPARE(t.comboBox_style->currentText(), firstStyle);
    QCOMPARE(trio.faceIndex, firstFace);
    // On a combo box that can't be edited, setCurrentText() selects the item with this text and
    // does nothing if there is none. The checks on faceIndex would then show that the switch
    // didn't happen.
    t.comboBox_family->setCurrentText(QStringLiteral("Glyphary Fx View Trio Two"));
    QCOMPARE(trio.faceIndex, 1);
    t.comboBox_family->setCurrentText(QStringLiteral("Glyphary Fx View Trio One"));
    QCOMPARE(t.comboBox_style->currentText(), firstStyle);
    QCOMPARE(trio.faceIndex, firstFace);
    // The two styles of this family are faces 0 and 2, with another family's face between them.
    // The position in the style list therefore can't stand in for the face index.
    const QList<std::pair<QString, int>> trioCases{
        {QStringLiteral("Bold"), 2}, {QStringLiteral("Regular"), 0}, {QStringLiteral("Bold"), 2}};
    for (const auto& [name, face] : trioCases) {
        t.comboBox_style->setCurrentText(name);
        QCOMPARE(t.comboBox_style->currentText(), name);
        QCOMPARE(trio.faceIndex, face);
    }

    // An index beyond the faces answers for the last face.
    w.faceIndex = 9;
    QCOMPARE(recordTexts(w.readNameRecords()), face1);
    // Records come back after the engine was closed.
    w.faceIndex = 0;
    // Reading the records has to open the file again by itself, and with faceIndex 0 it must
    // return the first face.
    w.engine.close();
    QCOMPARE(recordTexts(w.readNameRecords()), face0);
}

void TestFontWidget::clearViewerFocusOnlyInsideView()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The stack window owns the view and both line edits and deletes them with itself, so none of
    // them is deleted by hand.
    auto* view = new FontWidget(&window);
    auto* outside = new QLineEdit(&window);
    auto* inside = new QLineEdit(view);
    layout->addWidget(view);
    layout->addWidget(outside);
    QVERIFY(view->init(fixture("fx_view_static.ttf")));
    window.show();
    window.activateWindow();
    // Without an active window, QApplication::focusWidget() would not report the widget given the
    // focus, and the checks below would fail for that reason alone.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    inside->setFocus();
    QCOMPARE(QApplication::focusWidget(), inside);
    view->clearViewerFocus();
    QVERIFY(!inside->hasFocus());
    QVERIFY(QApplication::focusWidget() != inside);

    outside->setFocus();
    QCOMPARE(QApplication::focusWidget(), outside);
    view->clearViewerFocus();
    // Clearing only concerns focus held inside the view; a field elsewhere in the window keeps it.
    QCOMPARE(QApplication::focusWidget(), outside);

    // A combo choice clears it as well.
    inside->setFocus();
    QCOMPARE(QApplication::focusWidget(), inside);
    // activated() stands for a choice made by the user. It is emitted directly because setting the
    // index from code does not send it.
    emit form(*view)->comboBox_sz->activated(0);
    QVERIFY(!inside->hasFocus());
}

void TestFontWidget::previewFontPerRole_data()
{
    // databaseWeight and databaseItalic say whether the preview font must have its weight or
    // italic set from QFontDatabase. They are false where an axis of the font controls that
    // property, and engineClosed closes the engine after loading.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("role");
    QTest::addColumn<AxisMap>("axes");
    QTest::addColumn<bool>("databaseWeight");
    QTest::addColumn<bool>("databaseItalic");
    QTest::addColumn<bool>("engineClosed");

    const QList<std::pair<const char*, int>> roles{{"text", FontWidget::TextTabRole},
                                                   {"waterfall", FontWidget::WaterfallRole},
                                                   {"sample", FontWidget::SampleRole},
                                                   {"glyph", FontWidget::GlyphRole}};
    for (const auto& [role, value] : roles) {
        QTest::addRow("static %s", role)
            << fixture("fx_view_static.ttf") << value << AxisMap{} << true << true << false;
        // Every axis is set, at its default without a bar; wght and slnt replace weight and italic.
        QTest::addRow("wght+slnt %s", role)
            << fixture("fx_view_wght_slnt.ttf") << value << AxisMap{{"wght", 400.0f}, {"slnt", 0.0f}} << false
            << false << false;
        QTest::addRow("wdth %s", role)
            << fixture("fx_view_wdth.ttf") << value << AxisMap{{"wdth", 100.0f}} << true << true << false;
        // Each axis replaces only its own database value.
        QTest::addRow("wght %s", role)
            << fixture("fx_view_wght.ttf") << value << AxisMap{{"wght", 400.0f}} << false << true << false;
        QTest::addRow("ital %s", role)
            << fixture("fx_view_ital.ttf") << value << AxisMap{{"ital", 0.0f}} << true << false << false;
        // An engine without faces reports no axes: the static path, although Qt knows the axes.
        QTest::addRow("wght+slnt no engine %s", role)
            << fixture("fx_view_wght_slnt.ttf") << value << AxisMap{} << true << true << true;
    }
}

void TestFontWidget::previewFontPerRole()
{
    QFETCH(QString, file);
    QFETCH(int, role);
    QFETCH(AxisMap, axes);
    QFETCH(bool, databaseWeight);
    QFETCH(bool, databaseItalic);
    QFETCH(bool, engineClosed);

    FontWidget w;
    QVERIFY(w.init(file));
    // The font stays registered with Qt and only the engine loses its faces, so the family and
    // style boxes still hold their values.
    if (engineClosed)
        w.engine.close();
    const QString family = form(w)->comboBox_family->currentText();
    const QString style = form(w)->comboBox_style->currentText();

    const QFont f = previewFont(w, 24, role);
    QCOMPARE(f.families(), QStringList{family});
    QCOMPARE(f.pointSize(), 24);
    // A size of 0 is raised to 1, because QFont does not accept point sizes of zero or less.
    QCOMPARE(previewFont(w, 0, role).pointSize(), 1);

    QCOMPARE(axesOf(f), axes);

    const int dbWeight = QFontDatabase::weight(family, style);
    // -1 is the database's answer for an unknown family or style; without this check a wrong
    // lookup could go on as a weight.
    QVERIFY(dbWeight != -1);
    // The resolve mask tells a weight that was set from one that is merely the default. A font
    // left alone also reports weight 400, so comparing values would not show the difference.
    QCOMPARE(bool(f.resolveMask() & QFont::WeightResolved), databaseWeight);
    if (databaseWeight)
        QCOMPARE(f.weight(), QFont::Weight(dbWeight));
    QCOMPARE(bool(f.resolveMask() & QFont::StyleResolved), databaseItalic);
    if (databaseItalic)
        QCOMPARE(f.italic(), QFontDatabase::italic(family, style));

    // Without the text page there are no overrides and no spacing, for any role.
    QVERIFY(f.featureTags().isEmpty());
    QVERIFY(!(f.resolveMask() & QFont::LetterSpacingResolved));
    QVERIFY(!(f.resolveMask() & QFont::KerningResolved));
}

void TestFontWidget::previewFontCarriesRowAxesOnly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<AxisMap>("axes");
    QTest::addColumn<QString>("noRowTag");

    // 16,382 axes: more than the bar shows, so Qt's fonts get none (each set of values would cost Qt a
    // face of its own) and stay at the font's default, whatever the rows say.
    QTest::newRow("many axes") << crafted("fx_crafted_axes_many.ttf") << AxisMap{} << QStringLiteral("XABB");
    // wght, wdth, a second wght, opsz, a second wdth: one value per tag, the first axis's default.
    QTest::newRow("repeated tags") << crafted("fx_crafted_axes_dup.ttf")
                                   << AxisMap{{"wght", 400.0f}, {"wdth", 100.0f}, {"opsz", 12.0f}} << QString();
}

// Preview fonts carry the axes with a row in the bar, and nothing else: every other axis keeps the
// font's default, and a repeated tag is set once, with the first axis's value.
void TestFontWidget::previewFontCarriesRowAxesOnly()
{
    QFETCH(QString, file);
    QFETCH(AxisMap, axes);
    QFETCH(QString, noRowTag);

    FontWidget w;
    QVERIFY(w.init(file));
    // Runs the same comparison for all four roles. A failure leaves only the lambda: it is
    // recorded, but the rest of the test still runs.
    const auto check = [&](const AxisMap& expected) {
        for (int role : {FontWidget::TextTabRole, FontWidget::WaterfallRole, FontWidget::SampleRole,
                         FontWidget::GlyphRole}) {
            QCOMPARE(axesOf(previewFont(w, 24, role)), expected);
        }
    };
    check(axes);

    // Read before axes is changed below, because the map itself decides whether Qt's fonts are to
    // get any axes at all.
    const bool qtGetsAxes = !axes.isEmpty();
    w.setVariableAxisValue("wght", 900.0f);
    // The widget keeps the new value even for the font with too many axes; only the preview fonts
    // go without it.
    QCOMPARE(w.variableAxisValues().value("wght"), 900.0f);
    if (qtGetsAxes)
        axes.insert(QStringLiteral("wght"), 900.0f);
    check(axes);
    if (!noRowTag.isEmpty()) {
        // XABB is an axis of the font without a row in the bar, so setting it must be ignored: it
        // appears neither in the widget's values nor in the preview fonts.
        w.setVariableAxisValue(noRowTag.toLatin1(), 50.0f);
        QVERIFY(!w.variableAxisValues().contains(noRowTag.toLatin1()));
        check(axes);
    }
}

void TestFontWidget::applicationFontRemovedOnDestruction()
{
    // Held by pointer so that the widget can be destroyed in the middle of the test. The id is
    // copied first, as it can't be read from the widget afterwards.
    auto w = std::make_unique<FontWidget>();
    QVERIFY(w->init(fixture("fx_view_static.ttf")));
    const int id = w->appFontId;
    QVERIFY(id != -1);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"Glyphary Fx View Static"});
    w.reset();
    // The database gives an empty list for an id that is no longer registered.
    QVERIFY(QFontDatabase::applicationFontFamilies(id).isEmpty());
}

void TestFontWidget::secondInitRefused()
{
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    const int id = w.appFontId;
    const int items = form(w)->comboBox_sz->count();

    // The refusal is logged with the path that was turned away, and the message must be announced
    // before the call.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^\\[Glyphary\\] init: .*fx_view_duo")));
    QVERIFY(!w.init(fixture("fx_view_duo.ttc")));
    // The refused call must leave everything as it was: the registration, the contents of the
    // boxes, the path and the engine's single face. The size list is counted because filling it a
    // second time would double it.
    QCOMPARE(w.appFontId, id);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"Glyphary Fx View Static"});
    QCOMPARE(itemTexts(form(w)->comboBox_family), QStringList{"Glyphary Fx View Static"});
    QCOMPARE(form(w)->comboBox_sz->count(), items);
    QCOMPARE(w.filePath, fixture("fx_view_static.ttf"));
    QCOMPARE(w.engine.faceCount(), 1);
}

void TestFontWidget::familyWithCommaRendersThatFamily()
{
    const QString family = QStringLiteral("Glyphary Fx View, Comma");
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_comma.ttf")));
    QCOMPARE(form(w)->comboBox_family->currentText(), family);

    // Splitting at the comma would ask for two families that do not exist.
    QCOMPARE(QFont(family).families().size(), 2);
    // Counts through the roles, which relies on TextTabRole being the first and GlyphRole the last
    // of consecutive values.
    for (int role = FontWidget::TextTabRole; role <= FontWidget::GlyphRole; ++role) {
        const QFont f = previewFont(w, 20, role);
        // Three stages are checked: the family asked for, the family Qt matched to it, and the
        // family named by the font data actually loaded. A silent fallback to another font would
        // pass the first one only.
        QCOMPARE(f.families(), QStringList{family});
        QCOMPARE(QFontInfo(f).family(), family);
        QCOMPARE(QRawFont::fromFont(f).familyName(), family);
    }
}

void TestFontWidget::childSignalsDuringTeardownStayOutside()
{
    // Qt deletes the children after the view's own destructor has run; whatever they emit then
    // must not reach the half-destroyed view.
    auto* w = new FontWidget;
    QVERIFY(w->init(fixture("fx_view_static.ttf")));
    auto* page = new QWidget;
    // The tab widget takes ownership of the page, so deleting the view also deletes the page and
    // the object below it.
    form(*w)->tabWidget->addTab(page, QStringLiteral("page"));
    auto* grandchild = new QObject(page);
    static int reached = 0;
    reached = 0;
    // Both connections use the view as their context. QObject cuts them only in its own
    // destructor, which runs after QWidget has deleted the children, so a count of 0 requires the
    // view to have shut off these signals earlier.
    connect(grandchild, &QObject::destroyed, w, [] { ++reached; });
    connect(page, &QObject::destroyed, w, [] { ++reached; });
    QPointer<QWidget> guard(page);
    delete w;
    // Proves that the page really was deleted; otherwise a count of 0 could just mean that nothing
    // was emitted.
    QVERIFY(guard.isNull());
    QCOMPARE(reached, 0);
}

void TestFontWidget::startsOnTheFileStyle_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("style");
    QTest::newRow("bold file") << QStringLiteral("fx_view_twin_bold.ttf")
                               << QStringLiteral("fx_view_twin_regular.ttf") << QStringLiteral("Bold");
    QTest::newRow("regular file") << QStringLiteral("fx_view_twin_regular.ttf")
                                  << QStringLiteral("fx_view_twin_bold.ttf") << QStringLiteral("Regular");
}

// The family's other style comes from another file the font database knows; the header must
// start on the opened file's own style, whatever order Qt lists them in.
void TestFontWidget::startsOnTheFileStyle()
{
    QFETCH(QString, file);
    QFETCH(QString, other);
    QFETCH(QString, style);
    // Registered first, the other file's style leads Qt's list of the family's styles.
    const int otherId = QFontDatabase::addApplicationFont(fixture(qPrintable(other)));
    QVERIFY(otherId >= 0);
    {
        // The inner block destroys the widget before the other font is removed, so both files are
        // registered for as long as the widget lives.
        FontWidget w;
        QVERIFY(w.init(fixture(qPrintable(file))));
        // Two styles from two single-style files show that Qt has merged them into one family,
        // which is the case this test needs.
        QCOMPARE(form(w)->comboBox_style->count(), 2);
        QCOMPARE(form(w)->comboBox_style->currentText(), style);
        // The opened file has just one face, so the index stays 0 however many styles the family
        // lists.
        QCOMPARE(w.faceIndex, 0);
    }
    QFontDatabase::removeApplicationFont(otherId);
}

void TestFontWidget::debugLinesOnConstructionAndDestruction()
{
    const QString widget = QStringLiteral("FontWidget\\(0x[0-9a-f]+, name=\"FontWidget\"\\)");
    // The pattern is anchored at both ends and expects the object name, so the constructor must
    // set the name before it logs.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[Glyphary\\] ") + widget + '$'));
    auto* w = new FontWidget;
    // The class name in the line is looked up at run time. It still reads FontWidget only while
    // the widget's own destructor runs; in a base destructor it would be QWidget.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[Glyphary\\] ~ ") + widget + '$'));
    delete w;
}

void TestFontWidget::updateDprStoresClampedRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("stored");
    QTest::newRow("1.5") << 1.5 << 1.5;
    QTest::newRow("3") << 3.0 << 3.0;
    QTest::newRow("0") << 0.0 << 1.0;
    QTest::newRow("-2") << -2.0 << 1.0;
    // NaN compares false with everything, so a plain test for "zero or less" would let it through.
    // It needs handling of its own, as does positive infinity, which is greater than zero.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 1.0;
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 1.0;
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 1.0;
}

void TestFontWidget::updateDprStoresClampedRatio()
{
    QFETCH(double, ratio);
    QFETCH(double, stored);
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    // Set to 2 beforehand so that the last check can tell a theme that was kept from one that was
    // reset along with the ratio.
    w.updateTheme(2);
    w.updateDPR(ratio);
    QCOMPARE(w.dpr, stored);
    // The stored theme is applied again, not replaced.
    QCOMPARE(w.theme, 2);
}

void TestFontWidget::loadAndTabChangeClearViewerFocus()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new FontWidget(&window);
    auto* inside = new QLineEdit(view);
    auto* outside = new QLineEdit(&window);
    layout->addWidget(view);
    layout->addWidget(outside);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    inside->setFocus();
    QCOMPARE(QApplication::focusWidget(), inside);
    // The field has the focus before the file is loaded, so losing it here is the work of init()
    // alone.
    QVERIFY(view->init(fixture("fx_view_static.ttf")));
    QVERIFY(!inside->hasFocus());

    QTabWidget* tabs = form(*view)->tabWidget;
    // The first page added becomes the current one, so choosing index 1 below is a real change.
    // The focus is set only after both pages are in, since adding the first page changes the
    // current tab as well.
    tabs->addTab(new QWidget, QStringLiteral("one"));
    tabs->addTab(new QWidget, QStringLiteral("two"));
    inside->setFocus();
    QCOMPARE(QApplication::focusWidget(), inside);
    tabs->setCurrentIndex(1);
    QVERIFY(!inside->hasFocus());

    // Focus outside the view survives a tab change.
    outside->setFocus();
    // Goes back from 1 to 0, so the tab change really happens while the outer field holds the
    // focus.
    tabs->setCurrentIndex(0);
    QCOMPARE(QApplication::focusWidget(), outside);
}

QTEST_MAIN(TestFontWidget)
#include "tst_fontwidget.moc"
