/*
 * Exercises the header of FontWidget and what is wired to it: information and summary labels,
 * folding, zoom, shortcut actions, tooltips, icons and wheel handling. Each test builds its own
 * view from a font fixture, drives it through setters, actions, signals, clicks or key and wheel
 * events, then compares widget state and signal counts with expected values. Tests about focus,
 * visibility or real key presses first place the view in a shown, active window, because Qt gives
 * no focus or visible state without one. Data functions feed rows to the test of the same name,
 * where a zero or an empty value can mean that a step is skipped. The application palette, the
 * clipboard and the settings file counter outlive a single test.
 */
#include "view/fontwidget.h"

#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/glyph/glyphinspectorwidget.h"
#include "tabs/text/samplepreviewtab.h"
#include "tabs/text/textpreviewtab.h"
#include "tabs/text/waterfalltab.h"
#include "viewtest.h"
#include "widgetkit/fontui.h"

#include <QAction>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using viewtest::combo;
using viewtest::fixture;
using viewtest::tabs;

namespace {

using ShortcutEntries = QList<std::pair<QString, QString>>;

// Reads the text shown in the size box rather than a number held by the view, so callers compare
// it with strings such as "18".
QString sizeText(QWidget& w)
{
    return combo(w, "comboBox_sz")->currentText();
}

// The colour of the icon's most opaque pixel: the stroke.
QColor strokeColour(const QIcon& icon, int side)
{
    // The ratio of 1.0 keeps the image at one pixel per logical unit, whatever screen the test
    // runs on.
    const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
    // Starts fully transparent, and the strict comparison below keeps the first of several equally
    // opaque pixels. A blank or null image therefore yields alpha 0, which the caller rejects with
    // its own alpha check. Taking the most opaque pixel avoids the blended edges of an antialiased
    // stroke.
    QColor best(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best.alpha())
                best = c;
        }
    }
    return best;
}

// Allows a difference of 8 in each channel and ignores alpha. An ink of 20 accepts 12 to 28, far
// from the light ink of 235, so rounding in the rendering passes while an icon left in the colour
// of the other palette fails.
bool nearColour(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

// Sets the same colours in all three groups, so the expected ink doesn't depend on whether a
// widget is active, inactive or disabled when its icon is drawn.
QPalette paletteOf(const QColor& window, const QColor& text)
{
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Base, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    return palette;
}

} // namespace

// Looks into the view's widgets and fields directly, such as dpr and gridWheelNotches, so renaming
// one of those breaks this test at compile time.
class TestFontWidgetHeader : public QObject
{
    Q_OBJECT

private:
    // The view inside a window with a line edit of its own, so focus clearing can be seen.
    struct Window
    {
        // Held by value, and the parent of the view, which in turn is the parent of the line edit.
        // Destroying the struct deletes both through Qt's parent ownership, so the two raw
        // pointers must not be used after it or deleted by hand.
        QWidget window;
        FontWidget* view = nullptr;
        QLineEdit* inside = nullptr;
    };
    // Returns null when the font can't be loaded or the window doesn't become active in time, so
    // callers check the result before they use it.
    static std::unique_ptr<Window> openWindow(const char* file)
    {
        auto w = std::make_unique<Window>();
        auto* layout = new QVBoxLayout(&w->window);
        w->view = new FontWidget(&w->window);
        layout->addWidget(w->view);
        // A child of the view but in no layout: it exists to hold the keyboard focus inside the
        // view, where an action or a wheel zoom can be seen to take it away.
        w->inside = new QLineEdit(w->view);
        if (!w->view->init(fixture(file)))
            return nullptr;
        w->window.resize(900, 700);
        w->window.show();
        w->window.activateWindow();
        // Both setFocus() and shortcuts with window context depend on an active window, so waiting
        // here keeps later focus and key checks from failing by timing.
        if (!QTest::qWaitForWindowActive(&w->window))
            return nullptr;
        return w;
    }
    static QAction* action(FontWidget& w, FontShortcutAction a) { return w.shortcutAction(a); }
    // Finds the button by its visible text, so a changed label makes this return something other
    // than the wanted button and the tooltip checks fail.
    static QPushButton* invertButton(FontWidget& w)
    {
        return viewtest::findButton(w.textTab,
                                    [](const QPushButton* b) { return b->text() == QLatin1String("Invert"); });
    }
    static QPushButton* outlinePill(FontWidget& w)
    {
        return w.glyphInspector->findChild<QPushButton*>(QStringLiteral("guide_pill_outline"));
    }
    // Writes the entries below the Shortcuts group and hands the same settings object to the view.
    // Actions not named in the entries have no key in the file, which is how a test sees them at
    // their defaults.
    static void loadShortcuts(FontWidget& w, const QTemporaryDir& dir, const ShortcutEntries& entries)
    {
        // A file of its own each time, so no cached settings object serves an older one.
        static int serial = 0;
        // The counter is raised before use and shared by all tests in the run: the first call
        // writes glyphary-1.ini, the next glyphary-2.ini, even when the directory differs.
        QSettings settings(dir.filePath(QStringLiteral("glyphary-%1.ini").arg(++serial)), QSettings::IniFormat);
        for (const auto& [key, value] : entries)
            settings.setValue(QStringLiteral("Shortcuts/") + key, value);
        settings.sync();
        w.loadShortcuts(settings);
    }

private slots:
    // Qt Test runs the private slots in the order of declaration and pairs a slot with the one
    // named after it plus "_data", which supplies its rows. A data function whose name doesn't
    // match its test leaves that test without rows.
    void informationLine_data();
    void informationLine();
    void collapsedSummary_data();
    void collapsedSummary();
    void summaryIsPlainText();
    void setCollapsedFoldsTheHeader();
    void zoomStepsThroughSizeList_data();
    void zoomStepsThroughSizeList();
    void zoomOnCharactersStepsCellSize();
    void thirteenActions();
    void actionHandlers();
    void actionsClearFocusAsListed_data();
    void actionsClearFocusAsListed();
    void resetFeaturesEnabledRule();
    void sharedShortcutGoesToFirstAction();
    void noneLeavesBareTooltip();
    void loadingShortcutsTwiceKeepsTheActions();
    void ratioMetrics_data();
    void ratioMetrics();
    void paletteSwitchRecoloursIcons_data();
    void paletteSwitchRecoloursIcons();
    void collapseSwapsChevronAndTooltip();
    void wheelNeverChangesHeaderCombos_data();
    void wheelNeverChangesHeaderCombos();
    void ctrlWheelOverGridStepsCellSize_data();
    void ctrlWheelOverGridStepsCellSize();
};

void TestFontWidgetHeader::informationLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    // Box fixtures: six mapped characters of one advance each; without coverage bits Qt files them
    // under Symbol.
    QTest::newRow("static") << QStringLiteral("fx_view_static.ttf")
                            << QStringLiteral("6 Characters\nWeight: 700\nFixed Pitch\n"
                                              "Scalable, Smoothly Scalable\nSymbol");
    QTest::newRow("variable") << QStringLiteral("fx_view_wght.ttf")
                              << QStringLiteral("6 Characters\nWeight: 400\nFixed Pitch\n"
                                                "Scalable, Smoothly Scalable\nSymbol");
    QTest::newRow("eight characters") << QStringLiteral("fx_viewpages_features.ttf")
                                      << QStringLiteral("8 Characters\nWeight: 400\nFixed Pitch\n"
                                                        "Scalable, Smoothly Scalable\nSymbol");
}

// Compares the whole label text, so the order of the lines and the breaks between them count too.
void TestFontWidgetHeader::informationLine()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    FontWidget w;
    QVERIFY(w.init(fixture(qPrintable(file))));
    const QString shown = viewtest::infoLabel(w)->text();
    QCOMPARE(shown, text);
    QVERIFY(!shown.endsWith(QLatin1Char('\n')));
    QVERIFY(!shown.endsWith(QLatin1Char(',')));
    // Checks the inner lines as well, which the two checks above can't see: a list of flags ending
    // as "Scalable," in the middle of the text would fail here, even if a row expected it.
    for (const QString& line : shown.split(QLatin1Char('\n')))
        QVERIFY2(!line.trimmed().endsWith(QLatin1Char(',')), qPrintable(line));
}

// A size of 0, an empty style and an empty axis tag each mean that the test leaves that setting as
// the font opened with it.
void TestFontWidgetHeader::collapsedSummary_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QByteArray>("axis");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("summary");

    QTest::newRow("static") << QStringLiteral("fx_view_static.ttf") << 0 << QString() << QByteArray() << 0.0f
                            << QStringLiteral("Glyphary Fx View Static \u00b7 Bold Italic (700) \u00b7 16 pt");
    QTest::newRow("static at 24 pt") << QStringLiteral("fx_view_static.ttf") << 24 << QString() << QByteArray()
                                     << 0.0f
                                     << QStringLiteral("Glyphary Fx View Static \u00b7 Bold Italic (700) \u00b7 24 pt");
    QTest::newRow("weight axis default") << QStringLiteral("fx_view_wght.ttf") << 0 << QString() << QByteArray()
                                         << 0.0f
                                         << QStringLiteral("Glyphary Fx View Weight \u00b7 Regular (400) \u00b7 16 pt");
    // This row and the next pin rounding to the nearest whole weight: 650.4 shows as 650 and 650.6
    // as 651. Cutting off the fraction would give 650 for both.
    QTest::newRow("weight axis at 650.4")
        << QStringLiteral("fx_view_wght.ttf") << 0 << QString() << QByteArray("wght") << 650.4f
        << QStringLiteral("Glyphary Fx View Weight \u00b7 Regular (650) \u00b7 16 pt");
    QTest::newRow("weight axis at 650.6")
        << QStringLiteral("fx_view_wght.ttf") << 0 << QString() << QByteArray("wght") << 650.6f
        << QStringLiteral("Glyphary Fx View Weight \u00b7 Regular (651) \u00b7 16 pt");
    // Picking a named style moves the weight with it: the number goes from the default 400 to 700
    // without the axis being set by hand.
    QTest::newRow("bold instance") << QStringLiteral("fx_view_wght.ttf") << 0 << QStringLiteral("Bold")
                                   << QByteArray() << 0.0f
                                   << QStringLiteral("Glyphary Fx View Weight \u00b7 Bold (700) \u00b7 16 pt");
    // No weight axis: the database weight, whatever the width axis does.
    QTest::newRow("width axis") << QStringLiteral("fx_view_wdth.ttf") << 0 << QString() << QByteArray("wdth")
                                << 80.0f
                                << QStringLiteral("Glyphary Fx View Width \u00b7 Regular (400) \u00b7 16 pt");
}

// Applies the row's changes with the header open and compares the label both before and after
// folding. A summary refreshed only at the moment of folding would fail the first comparison.
void TestFontWidgetHeader::collapsedSummary()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(QString, style);
    QFETCH(QByteArray, axis);
    QFETCH(float, value);
    QFETCH(QString, summary);
    FontWidget w;
    QVERIFY(w.init(fixture(qPrintable(file))));
    if (size)
        w.setCurrentFontSize(size);
    if (!style.isEmpty())
        combo(w, "comboBox_style")->setCurrentText(style);
    // The summary follows while the header is expanded, and stays when it folds.
    if (!axis.isEmpty())
        w.setVariableAxisValue(axis, value);
    QVERIFY(!w.isCollapsed());
    QCOMPARE(w.collapsedLabel->text(), summary);
    w.setCollapsed(true);
    QCOMPARE(w.collapsedLabel->text(), summary);
    QVERIFY(w.collapsedLabel->font().bold());
}

// Uses a family name with quotes, an ampersand and a tag in it. QLabel guesses the format by
// default and could render the tag as italics, so both labels must be set to plain text for the
// name to appear as it is written.
void TestFontWidgetHeader::summaryIsPlainText()
{
    FontWidget w;
    QVERIFY(w.init(fixture("fx_viewpages_markup.ttf")));
    const QString family = QStringLiteral("Probe \"Q\" & <i>x</i> Sans");
    QCOMPARE(combo(w, "comboBox_family")->currentText(), family);
    QCOMPARE(w.collapsedLabel->textFormat(), Qt::PlainText);
    QCOMPARE(w.collapsedLabel->text(), family + QStringLiteral(" \u00b7 Regular (400) \u00b7 16 pt"));
    QCOMPARE(viewtest::infoLabel(w)->textFormat(), Qt::PlainText);
}

// Needs a shown window, since isVisible() is false for any widget whose ancestors are hidden.
// Folding hides the selectors, the information label and the typography group and shows the
// summary in their place; unfolding reverses all of it.
void TestFontWidgetHeader::setCollapsedFoldsTheHeader()
{
    auto win = openWindow("fx_view_wght.ttf");
    QVERIFY(win);
    FontWidget& w = *win->view;
    QWidget* selectors = w.findChild<QWidget*>(QStringLiteral("widget_top_left"));
    QLabel* info = viewtest::infoLabel(w);
    QVERIFY(selectors && info);
    QVERIFY(selectors->isVisible() && info->isVisible() && w.typographyGroup->isVisible());
    QVERIFY(!w.collapsedLabel->isVisible());

    QSignalSpy spy(&w, &FontWidget::sigCollapsedChanged);
    w.setCollapsed(true);
    QVERIFY(w.isCollapsed());
    QVERIFY(!selectors->isVisible());
    QVERIFY(!info->isVisible());
    QVERIFY(!w.typographyGroup->isVisible());
    QVERIFY(w.collapsedLabel->isVisible());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    // Setting the state it already has must not emit again, so the count stays at 1. A listener
    // that sets the state back in answer to the signal therefore causes no loop.
    w.setCollapsed(true);
    QCOMPARE(spy.count(), 1);

    w.setCollapsed(false);
    QVERIFY(selectors->isVisible() && info->isVisible() && w.typographyGroup->isVisible());
    QVERIFY(!w.collapsedLabel->isVisible());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

// Each row gives the starting size, where the zoom comes from, how many entries to move, the size
// then shown and whether a change is signalled. Steps count entries of the list, not points: three
// steps from 16 pass 18 and 20 and end at 22.
void TestFontWidgetHeader::zoomStepsThroughSizeList_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("signalled");

    QTest::newRow("action in") << 16 << "action" << 1 << "18" << true;
    QTest::newRow("action out") << 16 << "action" << -1 << "14" << true;
    QTest::newRow("text three") << 16 << "text" << 3 << "22" << true;
    // A request far past the end stops at the first entry, 6, and still counts as a change because
    // the size moved.
    QTest::newRow("waterfall -100") << 16 << "waterfall" << -100 << "6" << true;
    QTest::newRow("sample two") << 16 << "sample" << 2 << "20" << true;
    QTest::newRow("last entry") << 72 << "action" << 1 << "72" << false;
    QTest::newRow("first entry") << 6 << "action" << -1 << "6" << false;
    QTest::newRow("zero steps") << 16 << "text" << 0 << "16" << false;
    // An inserted size is an entry of the list like the others.
    QTest::newRow("from inserted 13 in") << 13 << "action" << 1 << "14" << true;
    QTest::newRow("from inserted 13 out") << 13 << "action" << -1 << "12" << true;
    // 100 is inserted behind 72 and so becomes the last entry, which leaves nothing to step to.
    // The size must not fall back to 72.
    QTest::newRow("beyond 72 stays") << 100 << "text" << 5 << "100" << false;
}

// Sends the same kind of request by four routes, the zoom actions and the signals of three tabs,
// and expects one shared result in the size box, the signal and the summary.
void TestFontWidgetHeader::zoomStepsThroughSizeList()
{
    QFETCH(int, start);
    QFETCH(QString, source);
    QFETCH(int, steps);
    QFETCH(QString, expected);
    QFETCH(bool, signalled);
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    // The expected sizes in the rows rest on this list, so a Qt with other standard sizes fails
    // here, with a clear cause, instead of in the comparisons below.
    QCOMPARE(QFontDatabase::standardSizes(),
             QList<int>({6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}));
    w.setCurrentFontSize(start);
    // Created after the starting size is set, so that change isn't counted.
    QSignalSpy spy(&w, &FontWidget::sigFontSizeChanged);

    // The actions carry no step count, so this branch uses the sign alone and triggers once. Rows
    // with "action" as source must therefore stay at 1 or -1.
    if (source == QLatin1String("action"))
        action(w, steps > 0 ? FontShortcutAction::ZoomIn : FontShortcutAction::ZoomOut)->trigger();
    else if (source == QLatin1String("text"))
        emit w.textTab->sigZoomRequested(steps);
    else if (source == QLatin1String("waterfall"))
        emit w.waterfallTab->sigZoomRequested(steps);
    else
        emit w.sampleTab->sigZoomRequested(steps);

    QCOMPARE(sizeText(w), expected);
    // A zoom over several entries reports once, with the final size: from 16 by three steps there
    // is one signal carrying 22, none for 18 or 20.
    QCOMPARE(spy.count(), signalled ? 1 : 0);
    if (signalled)
        QCOMPARE(spy.at(0).at(0).toInt(), expected.toInt());
    QVERIFY(w.collapsedLabel->text().endsWith(expected + QStringLiteral(" pt")));
}

// On the Characters page the same two actions change the grid's cell size and leave the font size
// alone. The cell goes 44, 48, 44, 40, which makes three cell signals and no font size signal.
void TestFontWidgetHeader::zoomOnCharactersStepsCellSize()
{
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    viewtest::showPage(w, viewtest::pages::CharactersPage);
    QSignalSpy sizes(&w, &FontWidget::sigFontSizeChanged);
    QSignalSpy cells(&w, &FontWidget::sigCharCellSizeChanged);
    QCOMPARE(w.charCellSizeDp(), 44);

    action(w, FontShortcutAction::ZoomIn)->trigger();
    QCOMPARE(w.charCellSizeDp(), 48);
    action(w, FontShortcutAction::ZoomOut)->trigger();
    action(w, FontShortcutAction::ZoomOut)->trigger();
    QCOMPARE(w.charCellSizeDp(), 40);
    QCOMPARE(cells.count(), 3);
    QCOMPARE(cells.last().at(0).toInt(), 40);
    QCOMPARE(sizeText(w), QStringLiteral("16"));
    QCOMPARE(sizes.count(), 0);

    // At the largest cell a zoom in changes nothing and says nothing.
    w.setCharCellSizeDp(80);
    // Setting the cell size from code emits nothing, so the count still stands at 3 from the three
    // triggers above.
    QCOMPARE(cells.count(), 3);
    action(w, FontShortcutAction::ZoomIn)->trigger();
    QCOMPARE(w.charCellSizeDp(), 80);
    QCOMPARE(cells.count(), 3);
}

// The action list must follow the order of the enum, because other tests turn an index into an id
// with a cast. Each action is also checked for its parent, which ties its lifetime to the view.
void TestFontWidgetHeader::thirteenActions()
{
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    QCOMPARE(static_cast<QWidget&>(w).actions().size(), FontShortcutMap::ActionCount);
    for (int i = 0; i < FontShortcutMap::ActionCount; ++i) {
        const auto id = static_cast<FontShortcutAction>(i);
        QAction* a = w.shortcutAction(id);
        QVERIFY(a);
        QCOMPARE(static_cast<QWidget&>(w).actions().at(i), a);
        QCOMPARE(a->text(), FontShortcutMap::title(id));
        QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
        QCOMPARE(a->shortcut(), FontShortcutMap::defaultSequence(id));
        QCOMPARE(a->parent(), &w);
    }
    // Valid ids run from 0 to 12, so 13 is the first one past the end. Both it and a negative id
    // must give null instead of reading outside the table.
    QVERIFY(!w.shortcutAction(static_cast<FontShortcutAction>(13)));
    QVERIFY(!w.shortcutAction(static_cast<FontShortcutAction>(-1)));
}

// Triggers each toggle twice to see it return to its first state, then checks the page actions, a
// few real key presses and the clipboard.
void TestFontWidgetHeader::actionHandlers()
{
    auto win = openWindow("fx_view_static.ttf");
    QVERIFY(win);
    FontWidget& w = *win->view;
    QTabWidget* tabWidget = tabs(w);

    action(w, FontShortcutAction::ToggleCollapse)->trigger();
    QVERIFY(w.isCollapsed());
    action(w, FontShortcutAction::ToggleCollapse)->trigger();
    QVERIFY(!w.isCollapsed());

    action(w, FontShortcutAction::ToggleInvert)->trigger();
    QVERIFY(w.isInvertPreview());
    action(w, FontShortcutAction::ToggleInvert)->trigger();
    QVERIFY(!w.isInvertPreview());

    action(w, FontShortcutAction::ToggleOutlinePoints)->trigger();
    QVERIFY(w.isShowOutlinePoints());
    action(w, FontShortcutAction::ToggleOutlinePoints)->trigger();
    QVERIFY(!w.isShowOutlinePoints());

    // The Text page comes last, after the glyph page, so its trigger has a different page to leave
    // and can't pass by doing nothing.
    const QList<std::pair<FontShortcutAction, QWidget*>> pages{
        {FontShortcutAction::TabSample, w.sampleTab},
        {FontShortcutAction::TabCharacters, w.charactersPage},
        {FontShortcutAction::TabGlyphInspector, w.glyphPage},
        {FontShortcutAction::TabText, w.textTab}};
    for (const auto& [id, page] : pages) {
        action(w, id)->trigger();
        QCOMPARE(tabWidget->currentWidget(), page);
    }

    // The waterfall toggle: from the Sample page to the waterfall, and from there to the Text page.
    tabWidget->setCurrentWidget(w.sampleTab);
    action(w, FontShortcutAction::ToggleWaterfall)->trigger();
    QCOMPARE(tabWidget->currentWidget(), w.waterfallTab);
    // The Sample page was in view before the waterfall, so landing on Text shows that the way back
    // is fixed and doesn't return to the page left.
    action(w, FontShortcutAction::ToggleWaterfall)->trigger();
    QCOMPARE(tabWidget->currentWidget(), w.textTab);

    // The keys reach the actions while the window is active.
    QTest::keyClick(&win->window, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(tabWidget->currentWidget(), w.sampleTab);
    QTest::keyClick(&win->window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabWidget->currentWidget(), w.waterfallTab);
    QTest::keyClick(&win->window, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(w.isCollapsed());

    // Copy on the Text page puts the preview on the clipboard.
    QGuiApplication::clipboard()->clear();
    // The clipboard was emptied first, so an image left there by something else can't satisfy the
    // check below.
    tabWidget->setCurrentWidget(w.textTab);
    action(w, FontShortcutAction::CopyImage)->trigger();
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
}

// Pairs an action with whether triggering it takes the focus from a field inside the view. Zoom
// keeps the focus, so a user can go on typing after changing the size.
void TestFontWidgetHeader::actionsClearFocusAsListed_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("clears");
    const QList<std::pair<FontShortcutAction, bool>> rows{
        {FontShortcutAction::ToggleCollapse, true},     {FontShortcutAction::CopyImage, true},
        {FontShortcutAction::ToggleInvert, true},       {FontShortcutAction::ToggleWaterfall, true},
        {FontShortcutAction::ToggleOutlinePoints, true}, {FontShortcutAction::ResetOpenType, true},
        {FontShortcutAction::ZoomIn, false},            {FontShortcutAction::ZoomOut, false},
        // The page in view already: no page change, so nothing clears the focus.
        {FontShortcutAction::TabText, false},
        // A page change clears it.
        {FontShortcutAction::TabSample, true},
    };
    // The id travels as an int because the column was declared as one, and the action's title
    // names the row in the test output.
    for (const auto& [id, clears] : rows)
        QTest::newRow(qPrintable(FontShortcutMap::title(id))) << int(id) << clears;
}

// Opens a fresh window for each row, so a page change or a fold made by one action can't affect
// the focus result of the next.
void TestFontWidgetHeader::actionsClearFocusAsListed()
{
    QFETCH(int, id);
    QFETCH(bool, clears);
    auto win = openWindow("fx_view_static.ttf");
    QVERIFY(win);
    FontWidget& w = *win->view;
    win->inside->setFocus();
    // Confirms that the field really has the focus beforehand. Otherwise the rows that expect it
    // to be cleared would pass without the action doing anything.
    QCOMPARE(QApplication::focusWidget(), win->inside);
    QAction* a = action(w, static_cast<FontShortcutAction>(id));
    // A disabled action would not run at all.
    a->setEnabled(true);
    a->trigger();
    QCOMPARE(win->inside->hasFocus(), !clears);
}

// Reset is enabled exactly while an override exists in the states tried here: not for a font
// without changes, yes after a pill is clicked or a feature is set from code, and no again once
// the reset has run.
void TestFontWidgetHeader::resetFeaturesEnabledRule()
{
    {
        FontWidget plain;
        QVERIFY(plain.init(fixture("fx_view_static.ttf")));
        QVERIFY(!action(plain, FontShortcutAction::ResetOpenType)->isEnabled());
    }
    FontWidget w;
    QVERIFY(w.init(fixture("fx_viewpages_features.ttf")));
    QAction* reset = action(w, FontShortcutAction::ResetOpenType);
    QVERIFY(!reset->isEnabled());

    // A switch turned by the user.
    const QList<QPushButton*> pills = w.featurePillButtons();
    QCOMPARE(pills.size(), 2);
    // Clicks the button instead of calling a setter, so the path from the pill to the overrides
    // and on to the action's enabled state is covered.
    pills.first()->click();
    QVERIFY(!w.featureOverrides().isEmpty());
    QVERIFY(reset->isEnabled());
    reset->trigger();
    QVERIFY(w.featureOverrides().isEmpty());
    QVERIFY(!reset->isEnabled());

    // A switch set by the viewer.
    w.setFeatureEnabled("liga", false);
    // The fallback is true, so a missing override fails this check too. With false as the
    // fallback, an absent entry would look the same as a feature switched off.
    QCOMPARE(w.featureOverrides().value("liga", true), false);
    QVERIFY(reset->isEnabled());
    reset->trigger();
    QVERIFY(!reset->isEnabled());
    // Removing the override brings back the font's default for this feature, which is on.
    QVERIFY(w.isFeatureEnabled("liga"));
}

// Qt fires neither of two actions that share a sequence: the first action in the table keeps it,
// and every tooltip shows what its action really carries.
void TestFontWidgetHeader::sharedShortcutGoesToFirstAction()
{
    // Gives two actions a sequence that an earlier action already holds by default: invert asks
    // for Ctrl+B, which collapse has, and outline points asks for Ctrl+Shift+C, which copy has.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto win = openWindow("fx_view_static.ttf");
    QVERIFY(win);
    FontWidget& w = *win->view;
    loadShortcuts(w, dir,
                  {{QStringLiteral("toggle_invert"), QStringLiteral("Ctrl+B")},
                   {QStringLiteral("toggle_outline_points"), QStringLiteral("Ctrl+Shift+C")}});
    // The configured sequence is still reported as Ctrl+B even though the action ends up without
    // it. shortcutSequence() tells what was asked for, while the action's shortcut() tells what
    // works.
    QCOMPARE(w.shortcutSequence(FontShortcutAction::ToggleInvert), QKeySequence(QStringLiteral("Ctrl+B")));

    QCOMPARE(action(w, FontShortcutAction::ToggleCollapse)->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    QVERIFY(action(w, FontShortcutAction::ToggleInvert)->shortcut().isEmpty());
    QCOMPARE(action(w, FontShortcutAction::CopyImage)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QVERIFY(action(w, FontShortcutAction::ToggleOutlinePoints)->shortcut().isEmpty());

    QCOMPARE(w.collapseButton->toolTip(), QStringLiteral("Collapse (Ctrl+B)"));
    QCOMPARE(w.copyButton->toolTip(), QStringLiteral("Copy as Image (Ctrl+Shift+C)"));
    // Save isn't named in the settings, so it keeps its default and its tooltip still shows the
    // key.
    QCOMPARE(w.saveButton->toolTip(), QStringLiteral("Save as SVG (Ctrl+S)"));
    QPushButton* invert = invertButton(w);
    QVERIFY(invert);
    // An action that lost its sequence must not advertise it, so the tooltip carries no part in
    // brackets.
    QCOMPARE(invert->toolTip(), QStringLiteral("Swap preview foreground and background"));
    QPushButton* outline = outlinePill(w);
    QVERIFY(outline);
    QCOMPARE(outline->toolTip(),
             QStringLiteral("Outline Control Points \u2014 On-curve nodes, Bezier handles, and tangents"));

    // The key works: it reaches the first action alone.
    QTest::keyClick(&win->window, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(w.isCollapsed());
    // Both flags are read because one key press must fold the header without also inverting the
    // preview.
    QVERIFY(!w.isInvertPreview());
    QCOMPARE(w.collapseButton->toolTip(), QStringLiteral("Expand (Ctrl+B)"));
}

// The word "none" in the settings removes a default shortcut, unlike a missing key, which keeps
// it. The tooltip then drops the brackets along with the sequence instead of showing an empty
// pair.
void TestFontWidgetHeader::noneLeavesBareTooltip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    loadShortcuts(w, dir,
                  {{QStringLiteral("toggle_collapse"), QStringLiteral("none")},
                   {QStringLiteral("copy_image"), QStringLiteral("none")},
                   {QStringLiteral("save_svg"), QStringLiteral("none")},
                   {QStringLiteral("toggle_invert"), QStringLiteral("none")},
                   {QStringLiteral("toggle_outline_points"), QStringLiteral("none")}});
    for (FontShortcutAction id : {FontShortcutAction::ToggleCollapse, FontShortcutAction::CopyImage,
                                  FontShortcutAction::SaveSvg, FontShortcutAction::ToggleInvert,
                                  FontShortcutAction::ToggleOutlinePoints})
        QVERIFY2(action(w, id)->shortcut().isEmpty(), qPrintable(FontShortcutMap::title(id)));
    QCOMPARE(w.collapseButton->toolTip(), QStringLiteral("Collapse"));
    QCOMPARE(w.copyButton->toolTip(), QStringLiteral("Copy as Image"));
    QCOMPARE(w.saveButton->toolTip(), QStringLiteral("Save as SVG"));
    QCOMPARE(invertButton(w)->toolTip(), QStringLiteral("Swap preview foreground and background"));
    // Folding builds the tooltip anew from the other word, so the case without a shortcut has to
    // hold for "Expand" as well.
    w.setCollapsed(true);
    QCOMPARE(w.collapseButton->toolTip(), QStringLiteral("Expand"));
}

// Loading again must reuse the existing actions and work out the shortcuts afresh, since pointers
// to the actions may be held elsewhere.
void TestFontWidgetHeader::loadingShortcutsTwiceKeepsTheActions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    const QList<QAction*> before = static_cast<QWidget&>(w).actions();
    QCOMPARE(before.size(), 13);

    loadShortcuts(w, dir, {{QStringLiteral("copy_image"), QStringLiteral("Ctrl+B")}});
    // Taken by the collapse action, which comes first.
    QVERIFY(action(w, FontShortcutAction::CopyImage)->shortcut().isEmpty());
    // Moving collapse to Ctrl+K frees Ctrl+B, so copy now gets the sequence it was denied in the
    // first load. If the earlier loss were kept, its shortcut would stay empty.
    loadShortcuts(w, dir, {{QStringLiteral("toggle_collapse"), QStringLiteral("Ctrl+K")},
                           {QStringLiteral("copy_image"), QStringLiteral("Ctrl+B")}});
    // Compares pointers in order, so actions replaced by equal new ones would fail too.
    QCOMPARE(static_cast<QWidget&>(w).actions(), before);
    // Counts the view's direct children that bear an action title. This also finds duplicates that
    // were created but not added to the widget, which the list compared above would miss: a second
    // set would bring the count to 26.
    int titled = 0;
    const auto owned = w.findChildren<QAction*>(Qt::FindDirectChildrenOnly);
    for (QAction* a : owned) {
        for (int i = 0; i < FontShortcutMap::ActionCount; ++i)
            titled += a->text() == FontShortcutMap::title(static_cast<FontShortcutAction>(i)) ? 1 : 0;
    }
    QCOMPARE(titled, 13);
    QCOMPARE(static_cast<QWidget&>(w).actions().size(), 13);
    QCOMPARE(action(w, FontShortcutAction::ToggleCollapse)->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    QCOMPARE(action(w, FontShortcutAction::CopyImage)->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    QCOMPARE(w.copyButton->toolTip(), QStringLiteral("Copy as Image (Ctrl+B)"));
    QCOMPARE(w.collapseButton->toolTip(), QStringLiteral("Collapse (Ctrl+K)"));
}

// The sizes at ratio 1 are 22, 14, 8 and 6, and the others are multiples of them: at 1.5 they
// become 33, 21, 12 and 9. A ratio of zero or less is stored as 1.0 and gives the base sizes.
void TestFontWidgetHeader::ratioMetrics_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("spacing");
    QTest::newRow("1") << 1.0 << 1.0 << 22 << 14 << 8 << 6;
    QTest::newRow("2") << 2.0 << 2.0 << 44 << 28 << 16 << 12;
    QTest::newRow("1.5") << 1.5 << 1.5 << 33 << 21 << 12 << 9;
    QTest::newRow("0") << 0.0 << 1.0 << 22 << 14 << 8 << 6;
    QTest::newRow("-1") << -1.0 << 1.0 << 22 << 14 << 8 << 6;
}

void TestFontWidgetHeader::ratioMetrics()
{
    QFETCH(double, ratio);
    QFETCH(double, stored);
    QFETCH(int, button);
    QFETCH(int, icon);
    QFETCH(int, margin);
    QFETCH(int, spacing);
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    // Moves away from the default first. Without this the rows for 1, 0 and -1 would pass even if
    // the second call did nothing, and an invalid ratio must return to 1.0, not keep the 3.0 set
    // before it.
    w.updateDPR(3.0);
    w.updateDPR(ratio);
    QCOMPARE(w.dpr, stored);
    for (QPushButton* b : {w.copyButton, w.saveButton, w.collapseButton}) {
        // Equal minimum and maximum sizes fix the button, so the layout can neither stretch nor
        // shrink it.
        QCOMPARE(b->minimumSize(), QSize(button, button));
        QCOMPARE(b->maximumSize(), QSize(button, button));
        QCOMPARE(b->iconSize(), QSize(icon, icon));
    }
    auto* grid = qobject_cast<QGridLayout*>(w.layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins(margin, margin, margin, margin));
    QCOMPARE(grid->spacing(), spacing);
}

// The two rows change the colours by different routes: through the application, as when the system
// theme switches, and on the view alone.
void TestFontWidgetHeader::paletteSwitchRecoloursIcons_data()
{
    QTest::addColumn<bool>("application");
    QTest::newRow("application palette") << true;
    QTest::newRow("view palette") << false;
}

void TestFontWidgetHeader::paletteSwitchRecoloursIcons()
{
    QFETCH(bool, application);
    // Kept for the end of the test, because the application palette is shared by the whole
    // process.
    const QPalette original = QApplication::palette();
    const QPalette light = paletteOf(QColor(250, 250, 250), QColor(20, 20, 20));
    const QPalette dark = paletteOf(QColor(30, 30, 30), QColor(235, 235, 235));
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    const auto apply = [&](const QPalette& p) {
        if (application)
            QApplication::setPalette(p);
        else
            w.setPalette(p);
        // The application's change reaches the widgets through the event loop.
        QCoreApplication::processEvents();
    };
    // Going light, dark and light again covers a switch in both directions, so an icon coloured
    // once and then left alone fails on the second pass.
    for (const QPalette& palette : {light, dark, light}) {
        apply(palette);
        const QColor ink = palette.color(QPalette::WindowText);
        for (QPushButton* b : {w.copyButton, w.saveButton, w.collapseButton}) {
            const QColor stroke = strokeColour(b->icon(), b->iconSize().width());
            // Rejects an empty or nearly transparent icon before its colour is judged, since the
            // colour of such a pixel says nothing about the stroke.
            QVERIFY2(stroke.alpha() > 200, qPrintable(b->objectName()));
            QVERIFY2(nearColour(stroke, ink), qPrintable(b->objectName() + QLatin1Char(' ') + stroke.name()));
        }
    }
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
}

// Compares the button's icon pixel by pixel with reference icons drawn from the two chevrons in
// the view's own ink. The up chevron goes with "Collapse" and the down chevron with "Expand".
void TestFontWidgetHeader::collapseSwapsChevronAndTooltip()
{
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    const QColor ink = w.palette().color(QPalette::WindowText);
    const auto image = [](const QIcon& icon) { return icon.pixmap(QSize(14, 14), 1.0).toImage(); };
    const QImage up = image(fontui::svgIcon(fontui::kChevronUpIconSvg, ink, 14, 1.0));
    const QImage down = image(fontui::svgIcon(fontui::kChevronDownIconSvg, ink, 14, 1.0));
    // If both chevrons rendered alike, for instance both blank, the comparisons below could not
    // tell the two states apart.
    QVERIFY(up != down);

    QCOMPARE(image(w.collapseButton->icon()), up);
    QCOMPARE(w.collapseButton->toolTip(), QStringLiteral("Collapse (Ctrl+B)"));
    w.setCollapsed(true);
    QCOMPARE(image(w.collapseButton->icon()), down);
    QCOMPARE(w.collapseButton->toolTip(), QStringLiteral("Expand (Ctrl+B)"));
    // Uses the button itself for the way back, which also shows that a click toggles the state.
    w.collapseButton->click();
    QVERIFY(!w.isCollapsed());
    QCOMPARE(image(w.collapseButton->icon()), up);
    QCOMPARE(w.collapseButton->toolTip(), QStringLiteral("Collapse (Ctrl+B)"));
}

// Three boxes, each with and without Ctrl, make six rows. The modifiers are stored as int and
// turned back into Qt flags by the test.
void TestFontWidgetHeader::wheelNeverChangesHeaderCombos_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("modifiers");
    for (const char* name : {"comboBox_family", "comboBox_style", "comboBox_sz"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << int(Qt::NoModifier);
        QTest::addRow("%s ctrl", name) << QString::fromLatin1(name) << int(Qt::ControlModifier);
    }
}

void TestFontWidgetHeader::wheelNeverChangesHeaderCombos()
{
    QFETCH(QString, name);
    QFETCH(int, modifiers);
    FontWidget w;
    // Two families, two styles of the first.
    QVERIFY(w.init(fixture("fx_view_trio.ttc")));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QComboBox* box = combo(w, qPrintable(name));
    // A disabled box, or one with a single entry, could not change under the wheel anyway, and the
    // test would then prove nothing.
    QVERIFY(box && box->isEnabled() && box->count() > 1);
    const int index = box->currentIndex();
    const QString family = combo(w, "comboBox_family")->currentText();
    QSignalSpy sizes(&w, &FontWidget::sigFontSizeChanged);
    // The uneven number of notches leaves a net step down. A box at index 0 that followed the
    // wheel would go 1, 0, 1 and be caught, while one notch each way could cancel out.
    for (int dy : {-120, 120, -120})
        viewtest::sendWheel(box, QPoint(0, dy), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(combo(w, "comboBox_family")->currentText(), family);
    // Also catches a size that changed and then came back, which the index comparison can't see.
    QCOMPARE(sizes.count(), 0);
}

// The cells column holds the size expected after each event, starting from 44 with 4 per notch,
// and filtered tells whether the view consumes the event. Qt reports one wheel notch as 120.
void TestFontWidgetHeader::ctrlWheelOverGridStepsCellSize_data()
{
    QTest::addColumn<QList<QPoint>>("deltas");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<bool>("filtered");

    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("notch up") << QList<QPoint>{{0, 120}} << ctrl << QList<int>{48} << true;
    QTest::newRow("notch down") << QList<QPoint>{{0, -120}} << ctrl << QList<int>{40} << true;
    // A high-resolution wheel: three events of a third of a notch make one step.
    QTest::newRow("three thirds") << QList<QPoint>{{0, 40}, {0, 40}, {0, 40}} << ctrl << QList<int>{44, 44, 48}
                                  << true;
    // Both notches of a single event count: 240 makes two steps, 44 to 52.
    QTest::newRow("two notches at once") << QList<QPoint>{{0, 240}} << ctrl << QList<int>{52} << true;
    // Sideways movement with Ctrl is consumed but changes nothing, so it neither zooms nor scrolls
    // the grid.
    QTest::newRow("horizontal only") << QList<QPoint>{{120, 0}} << ctrl << QList<int>{44} << true;
    // Ctrl must be the sole modifier. With Shift added, the event is left to the grid.
    QTest::newRow("ctrl+shift") << QList<QPoint>{{0, 120}} << int(Qt::ControlModifier | Qt::ShiftModifier)
                                << QList<int>{44} << false;
    QTest::newRow("no modifier") << QList<QPoint>{{0, 120}} << int(Qt::NoModifier) << QList<int>{44} << false;
}

// Checks the rows twice: first by calling the event filter directly, which exposes its return
// value, then by ordinary delivery.
void TestFontWidgetHeader::ctrlWheelOverGridStepsCellSize()
{
    QFETCH(QList<QPoint>, deltas);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, cells);
    QFETCH(bool, filtered);
    auto win = openWindow("fx_view_static.ttf");
    QVERIFY(win);
    FontWidget& w = *win->view;
    viewtest::showPage(w, viewtest::pages::CharactersPage);
    CharacterWidget* grid = w.characterWidget;
    QVERIFY(grid);

    for (qsizetype i = 0; i < deltas.size(); ++i) {
        // Set again before each event, because the previous one may have cleared the focus.
        win->inside->setFocus();
        const QPointF pos(grid->width() / 2.0, grid->height() / 2.0);
        // The pixel delta is left empty, so the angle delta alone drives the zoom.
        QWheelEvent event(pos, grid->mapToGlobal(pos), QPoint(), deltas.at(i), Qt::NoButton,
                          Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        QCOMPARE(w.eventFilter(grid, &event), filtered);
        // With three events of 40 the running sum is 40, 80 and 120, so the size stays at 44 twice
        // and becomes 48 on the third. The focus goes on the first of them, before any step is
        // made.
        QCOMPARE(w.charCellSizeDp(), cells.at(i));
        // A zoom over the grid takes the focus away from wherever it was in the view.
        QCOMPARE(win->inside->hasFocus(), !(filtered && deltas.at(i).y() != 0));
    }

    // Delivered the ordinary way, from the start again: the same steps, none twice.
    w.setCharCellSizeDp(44);
    // Clears the part of a notch collected so far, so the second pass starts from the same state
    // as the first.
    w.gridWheelNotches.reset();
    for (const QPoint& delta : std::as_const(deltas))
        viewtest::sendWheel(grid, delta, Qt::KeyboardModifiers(modifiers));
    // A wheel event handled in two places would step twice, taking one notch up to 52 instead of
    // 48.
    QCOMPARE(w.charCellSizeDp(), cells.last());
}

// Supplies main() with an application object and runs the test slots. The moc output has to be
// included below, because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestFontWidgetHeader)
#include "tst_fontwidget_header.moc"
