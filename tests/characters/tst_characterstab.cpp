#include "engine/fontinspectorengine.h"
#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/characters/metacopychip.h"
#include "tests/characters/charactertest.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"
#include "widgetkit/valuebadge.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

// Only the name: the font itself is registered in initTestCase, once the application object
// exists.
const QString kFamily = charactertest::family();

// The crafted font that maps every code point but the surrogates; U+10FFFD has a glyph of its own.
const QString kAllUnicodePath = QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/fx_crafted_cmap.ttf");
const QString kAllUnicodeFamily = QStringLiteral("Glyphary Fx Crafted Cmap");
constexpr int kAllUnicodeCount = 0xD800 - 1 + (0x110000 - 0xE000);

// The fixture font's characters: printable ASCII, four more and one beyond the BMP.
QList<uint> fixtureCodePoints()
{
    QList<uint> cps;
    // 95 characters, 0x20 to 0x7E, so an ASCII character's index in the unfiltered grid is its
    // code minus 0x20; the tests click by that formula.
    for (uint cp = 0x20; cp < 0x7F; ++cp) {
        cps.append(cp);
    }
    // These bring the total to 100. U+2FE0 belongs to no Unicode block and so fills the
    // "Unassigned / Other" entry.
    cps << 0xE9 << 0x410 << 0x2FE0 << 0x4E00 << 0x1F600;
    return cps;
}

// Ids are positions counted from 1, because 0 stands for "no glyph id". For the fixture set, A is
// at index 33 and gets id 34.
QList<uint> idsOf(const QList<uint>& cps)
{
    QList<uint> ids;
    for (qsizetype i = 0; i < cps.size(); ++i) {
        ids.append(uint(i + 1));
    }
    return ids;
}

// Three names test the display: one with an ampersand, which a button could take for a shortcut,
// one that looks like HTML, and one too long for a narrow strip. The others are "u" and at least
// four upper-case hex digits, such as u00E9 or u1F600.
QString nameOf(uint cp)
{
    switch (cp) {
    case '&':
        return QStringLiteral("R&D");
    case '<':
        return QStringLiteral("<b>bold</b>");
    case 'M':
        return QStringLiteral("averyveryverylongglyphnameforM");
    default:
        return QLatin1Char('u') + QStringLiteral("%1").arg(cp, 4, 16, QLatin1Char('0')).toUpper();
    }
}

QList<QString> namesOf(const QList<uint>& cps)
{
    QList<QString> names;
    for (const uint cp : cps) {
        names.append(nameOf(cp));
    }
    return names;
}

// Consecutive code points from U+4E00, so that an index in the grid is the code point minus
// 0x4E00.
QList<uint> firstLetters(int count)
{
    QList<uint> cps;
    for (int i = 0; i < count; ++i) {
        cps.append(uint(0x4E00 + i));
    }
    return cps;
}

// Tests whether the widget itself was hidden, not whether it is on the screen, so it also works
// before the window is shown. A null pointer counts as not shown.
bool shown(const QWidget* widget)
{
    return widget && !widget->isHidden();
}

struct Harness
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    CharactersTab* tab = nullptr;
    // Counts the calls of the name provider set in feed(). That provider captures this, so a
    // Harness must stay where it was built while its tab can still ask for names.
    int providerCalls = 0;

    // Without a layout the tab can be made narrower than its content's minimum, as a host may.
    bool managed = true;

    // Pass false for show to test what the tab does while hidden, and false for inLayout to size
    // it freely. The font is set before the window is shown; the characters come later through
    // feed().
    explicit Harness(QSize size = QSize(820, 600), bool show = true, bool inLayout = true) : managed(inLayout)
    {
        window->resize(size);
        tab = new CharactersTab(window.get());
        if (managed) {
            auto* layout = new QVBoxLayout(window.get());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(tab);
        } else {
            tab->setGeometry(QRect(QPoint(0, 0), size));
        }
        // Children without a font of their own inherit this one. With a fixed pixel size in the
        // fixture font, text widths do not depend on the system's default font.
        QFont font(QStringList{kFamily});
        font.setPixelSize(13);
        window->setFont(font);
        QFont preview(QStringList{kFamily});
        preview.setPointSize(16);
        tab->updateFont(preview);
        if (show) {
            showAndActivate();
        }
    }

    void showAndActivate()
    {
        window->show();
        window->activateWindow();
        // Focus and key events need an active window. A failure here is recorded but returns only
        // from this function, so the calling test still goes on.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Passes the names through a provider and not with the characters, so that tests can see when
    // the tab asks for them. Feeding again acts like switching to another face.
    void feed(const QList<uint>& cps, bool withNames = true)
    {
        tab->setCodePoints(cps, idsOf(cps), {});
        if (withNames) {
            // The list is captured by value because the provider may be called long after the
            // caller's list is gone.
            tab->setGlyphNameProvider([this, cps] {
                ++providerCalls;
                return namesOf(cps);
            });
        }
    }

    // Looks up a child by type and object name; the result is null when either does not match. The
    // names are thus part of what the tests rely on: renaming a widget in the tab breaks them
    // here.
    template <typename T>
    T* find(const char* name) const
    {
        return tab->findChild<T*>(QLatin1StringView(name));
    }

    CharacterWidget* grid() const { return tab->characterWidget(); }
    QLineEdit* edit() const { return find<QLineEdit>("chars_filter_edit"); }
    QComboBox* combo() const { return find<QComboBox>("chars_block_combo"); }
    // The chip and the badge have no meta-object of their own: found as their Qt base class.
    MetaCopyChip* chip(const char* name) const { return static_cast<MetaCopyChip*>(find<QPushButton>(name)); }
    // The cast is unchecked, so the name must belong to a widget that really has this type.
    fontui::ValueBadge* badge() const { return static_cast<fontui::ValueBadge*>(find<QLabel>("chars_cell_badge")); }
    QLabel* blockLabel() const { return find<QLabel>("chars_sel_meta"); }
    QWidget* overlay() const { return find<QWidget>("chars_empty_overlay"); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    // The timer is recognised by being single-shot with an interval of 80 ms. If the tab's delay
    // changes, change it here as well, or this returns null and the tests that use the result
    // crash. The waits of 120 ms are also chosen to outlast it.
    QTimer* debounce() const
    {
        for (QTimer* timer : tab->findChildren<QTimer*>()) {
            if (timer->isSingleShot() && timer->interval() == 80) {
                return timer;
            }
        }
        return nullptr;
    }

    // Clicks the cell, scrolled into view first: the click is delivered where the pointer is.
    void clickIndex(int index) const
    {
        grid()->ensureIndexVisible(index, 0);
        QApplication::processEvents();
        QTest::mouseClick(grid(), Qt::LeftButton, {}, grid()->cellRectForIndex(index).center());
    }

    // The cell lies wholly inside the part of the grid that shows cells.
    bool cellVisible(int index) const
    {
        return grid()->viewportRect().contains(grid()->cellRectForIndex(index));
    }

    // Types into the search field and applies it at once, as Return does.
    void search(const QString& text) const
    {
        // Setting the text starts the delay, and Return applies the search without waiting for it.
        // Return also selects the first character listed if the selection is not among the
        // results.
        edit()->setFocus();
        edit()->setText(text);
        QTest::keyClick(edit(), Qt::Key_Return);
    }

    // In a layout the window is resized and the tab follows, though not below its minimum width;
    // without one the tab is resized directly. Handling events afterwards lets the strip arrange
    // itself before it is examined.
    void resizeTo(int width) const
    {
        if (managed) {
            window->resize(width, window->height());
        } else {
            tab->resize(width, tab->height());
        }
        QApplication::processEvents();
    }
};

} // namespace

class TestCharactersTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellSize();
    void cellSizeControls();
    void wheelChangesNothing();
    void newCharacterSet();
    void emptyFace();
    void blockFilter();
    void debounceFiltersOnce();
    void namesLoadedOnlyWhenNeeded();
    void selectionSurvivesOrIsDropped();
    void searchFieldKeys();
    void escapeWhileComposing();
    void emptyStateAndClearFilter();
    void stripContent();
    void stripDropsChipsAsItNarrows();
    void clearingTheSelectionEmptiesTheStrip();
    void copySendInspect();
    void actionsWithoutSelection();
    void actionsMenuPlacement();
    void destroyedWhileActionsMenuIsOpen();
    void navigationAtTheEdges();
    void navigationPages();
    void scrollPositionAfterSelection();
    void wheelScrollsTheRows();
    void allUnicodeEveryRowReachable_data();
    void allUnicodeEveryRowReachable();
    void minimumWidthCountsVisibleControlsOnly_data();
    void minimumWidthCountsVisibleControlsOnly();
    void navigationWithoutSelectionOrCharacters();
    void returnInspects();
    void navigationKeysYieldToInputs();
    void destroyedWhileSearchFieldHasFocus();
    void glyphNamesStayPlainText();
};

// Runs before the other tests, and if it fails Qt Test skips them, since widths and glyphs would
// then come from some other font.
void TestCharactersTab::initTestCase()
{
    QVERIFY(charactertest::setUp());
}

// The second argument of setCellSizeDp decides whether a change is announced. The slider, the
// badge and the grid have to follow in both cases.
void TestCharactersTab::cellSize()
{
    Harness h;
    QSignalSpy changed(h.tab, &CharactersTab::sigCharCellSizeChanged);
    auto* slider = h.find<QSlider>("chars_cell_slider");
    fontui::ValueBadge* badge = h.badge();
    QCOMPARE(h.tab->cellSizeDp(), 44);

    h.tab->setCellSizeDp(100, true);
    // 100 is limited to the maximum of 80, and the signal carries the limited value, not the one
    // asked for.
    QCOMPARE(h.tab->cellSizeDp(), 80);
    QCOMPARE(h.grid()->cellSizeDp(), 80);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 80);
    QCOMPARE(slider->value(), 80);
    QCOMPARE(badge->text(), QStringLiteral("80"));
    h.tab->setCellSizeDp(80, true);
    // The size was 80 already, so there is nothing to announce.
    QCOMPARE(changed.size(), 1);

    // At the top the step stays; at 0 nothing happens.
    h.tab->stepCellSize(4);
    h.tab->stepCellSize(0);
    QCOMPARE(changed.size(), 1);
    h.tab->stepCellSize(-4);
    QCOMPARE(changed.size(), 2);
    // One step is one unit, here 80 - 4 = 76, and only this real change adds a signal.
    QCOMPARE(changed.at(1).at(0).toInt(), 76);

    // Restoring a setting says nothing.
    h.tab->setCellSizeDp(44, false);
    QCOMPARE(h.tab->cellSizeDp(), 44);
    QCOMPARE(slider->value(), 44);
    QCOMPARE(badge->text(), QStringLiteral("44"));
    QCOMPARE(changed.size(), 2);
}

void TestCharactersTab::cellSizeControls()
{
    Harness h;
    QSignalSpy changed(h.tab, &CharactersTab::sigCharCellSizeChanged);
    QSignalSpy focus(h.tab, &CharactersTab::sigInteractionClearFocus);
    auto* slider = h.find<QSlider>("chars_cell_slider");
    fontui::ValueBadge* badge = h.badge();

    // Moving the slider acts like the user doing so: one size change and one request to clear the
    // focus.
    slider->setValue(60);
    QCOMPARE(h.tab->cellSizeDp(), 60);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(focus.size(), 1);

    // A double-click on the slider or the badge resets to 44.
    QTest::mouseDClick(badge, Qt::LeftButton);
    QCOMPARE(h.tab->cellSizeDp(), 44);
    QCOMPARE(changed.last().at(0).toInt(), 44);
    // Moves away from 44 without a signal, so that the next double-click has something to reset.
    h.tab->setCellSizeDp(72, false);
    // The click lands near the left end and not on the handle, which at 72 is close to the
    // maximum. Whatever the press itself does to the slider, the value has to end at 44.
    QTest::mouseDClick(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
    QCOMPARE(h.tab->cellSizeDp(), 44);
    QCOMPARE(slider->value(), 44);
}

void TestCharactersTab::wheelChangesNothing()
{
    Harness h;
    h.feed(fixtureCodePoints());
    auto* slider = h.find<QSlider>("chars_cell_slider");
    // An angle of 120 is one notch of an ordinary wheel. The event is sent to the widget directly,
    // so its own handling is what gets tested.
    QWheelEvent up(QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &up);
    QApplication::sendEvent(h.combo(), &up);
    QCOMPARE(slider->value(), 44);
    QCOMPARE(h.tab->cellSizeDp(), 44);
    QCOMPARE(h.combo()->currentIndex(), 0);
}

// Entries of the block list read "name (count)". Entry 0 is the whole set, the blocks follow, and
// the characters in no block come last.
void TestCharactersTab::newCharacterSet()
{
    Harness h;
    h.feed(fixtureCodePoints());
    QCOMPARE(h.grid()->getCharCount(), 100);
    QCOMPARE(h.combo()->itemText(0), QStringLiteral("All Characters (100)"));
    QCOMPARE(h.combo()->itemText(1), QStringLiteral("Basic Latin (95)"));
    QCOMPARE(h.combo()->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Basic Latin (95)"));
    QCOMPARE(h.combo()->itemText(h.combo()->count() - 1), QStringLiteral("Unassigned / Other (1)"));
    QCOMPARE(h.combo()->toolTip(), QStringLiteral("All Characters (100)"));

    // Builds up the state that must go: a selected character, a chosen block and a search text
    // that is still waiting for its delay.
    h.clickIndex(1);
    h.combo()->setCurrentIndex(1);
    h.edit()->setText(QStringLiteral("zz"));

    // A new face clears the search, the block and the selection without a word.
    QSignalSpy selection(h.tab, &CharactersTab::selectionChangedCodePoint);
    h.feed(fixtureCodePoints());
    // The selection is gone, but no signal says so; a host that needs to know has to take it from
    // having set new characters itself.
    QVERIFY(selection.isEmpty());
    QCOMPARE(h.edit()->text(), QString());
    QCOMPARE(h.combo()->currentIndex(), 0);
    QCOMPARE(h.grid()->selectedCodePoint(), 0u);
    QCOMPARE(h.grid()->getCharCount(), 100);
    // The delay started by "zz" must be stopped too. Otherwise it would fire after the new set has
    // arrived; the wait makes sure that it does not change the list.
    QVERIFY(!h.debounce()->isActive());
    QTest::qWait(120);
    QCOMPARE(h.grid()->getCharCount(), 100);
}

// With no characters the block list shrinks to its first entry, and the overlay explains the empty
// grid.
void TestCharactersTab::emptyFace()
{
    Harness h;
    h.feed({});
    QCOMPARE(h.combo()->count(), 1);
    QCOMPARE(h.combo()->itemText(0), QStringLiteral("All Characters (0)"));
    QVERIFY(shown(h.overlay()));
    const QList<QLabel*> labels = h.overlay()->findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* label : labels) {
        // The overlay also holds a hint about clearing the filter, which is hidden here and must
        // not be counted.
        if (shown(label)) {
            texts << label->text();
        }
    }
    QCOMPARE(texts, QStringList{QStringLiteral("No characters in font")});
    // There is no filter whose removal would bring characters back.
    QVERIFY(!shown(h.button("chars_clear_filter_btn")));
}

void TestCharactersTab::blockFilter()
{
    Harness h;
    h.feed(fixtureCodePoints());
    const int cyrillic = h.combo()->findText(QStringLiteral("Cyrillic (1)"));
    // findText returns -1 when the entry is missing, and 0 would be the entry for all characters.
    QVERIFY(cyrillic > 0);
    h.combo()->setCurrentIndex(cyrillic);
    QCOMPARE(h.grid()->getCharCount(), 1);
    QCOMPARE(h.combo()->toolTip(), QStringLiteral("Cyrillic (1)"));
    // Block and search together.
    h.search(QStringLiteral("A"));
    // The face has an A, but not in the Cyrillic block: both conditions must hold.
    QCOMPARE(h.grid()->getCharCount(), 0);
    h.search(QStringLiteral("410"));
    // Read as hex, 410 is U+0410, the one Cyrillic character of the fixture.
    QCOMPARE(h.grid()->getCharCount(), 1);
    h.combo()->setCurrentIndex(h.combo()->count() - 1);
    // Changing the block keeps the search: 410 does not match U+2FE0, the only character in no
    // block, which appears once the search is emptied.
    QCOMPARE(h.grid()->getCharCount(), 0);
    h.search(QString());
    QCOMPARE(h.grid()->getCharCount(), 1);
}

// Each key restarts the delay, so three keys typed quickly lead to a single filtering.
void TestCharactersTab::debounceFiltersOnce()
{
    Harness h;
    h.feed(fixtureCodePoints());
    QSignalSpy fired(h.debounce(), &QTimer::timeout);
    h.edit()->setFocus();
    QTest::keyClicks(h.edit(), QStringLiteral("lat"));
    // Not yet: "l" alone would have listed two characters.
    QCOMPARE(h.grid()->getCharCount(), 100);
    // "lat" is found in block names: 95 characters of Basic Latin and é from Latin-1 Supplement
    // make 96.
    QTRY_COMPARE(h.grid()->getCharCount(), 96);
    QTest::qWait(120);
    // Counted after a further wait, so that a second, late timeout would be seen as well.
    QCOMPARE(fired.size(), 1);
}

// Fetching glyph names is put off until something needs them: the tab being shown or a search that
// is not blank. The provider is then asked once for each character set.
void TestCharactersTab::namesLoadedOnlyWhenNeeded()
{
    // Built hidden, because showing the tab would already fetch the names. The texts are set
    // directly and left to the delay, as a hidden window cannot take the keyboard focus.
    Harness h(QSize(820, 600), false);
    h.feed(fixtureCodePoints());
    // Hidden: nothing asks for the names, not even a blank search.
    h.edit()->setText(QStringLiteral("   "));
    QTest::qWait(120);
    QCOMPARE(h.providerCalls, 0);
    QCOMPARE(h.grid()->getCharCount(), 100);

    // A search by glyph name fetches them once.
    h.edit()->setText(QStringLiteral("u00E9"));
    QTRY_COMPARE(h.grid()->getCharCount(), 1);
    QCOMPARE(h.providerCalls, 1);
    h.edit()->setText(QStringLiteral("u0041"));
    QTRY_COMPARE(h.grid()->getCharCount(), 1);
    // Showing the tab is also a reason to load names, but they are there already, so the count
    // stays at 1.
    h.showAndActivate();
    QCOMPARE(h.providerCalls, 1);

    // A provider that has nothing is used up as well.
    Harness empty(QSize(820, 600), false);
    empty.tab->setCodePoints(fixtureCodePoints(), {}, {});
    int calls = 0;
    // Returns an empty list, which must not be taken for "not asked yet"; otherwise each search
    // would call the provider again.
    empty.tab->setGlyphNameProvider([&calls] {
        ++calls;
        return QList<QString>();
    });
    empty.showAndActivate();
    QCOMPARE(calls, 1);
    empty.search(QStringLiteral("u0041"));
    QCOMPARE(calls, 1);
    // Without names, u0041 has nothing to match: the u rules out reading it as a code.
    QCOMPARE(empty.grid()->getCharCount(), 0);

    // Shown at once: the first face shown loads its names for the strip.
    Harness visible;
    visible.feed(fixtureCodePoints());
    QCOMPARE(visible.providerCalls, 1);
}

// A filter keeps the selected character as long as it is still listed, and reports 0 when it is
// not.
void TestCharactersTab::selectionSurvivesOrIsDropped()
{
    Harness h;
    h.feed(fixtureCodePoints());
    h.clickIndex(0x41 - 0x20);
    QCOMPARE(h.grid()->selectedCodePoint(), 0x41u);
    // Created after the click, so that only the effects of the searches are counted.
    QSignalSpy selection(h.tab, &CharactersTab::selectionChangedCodePoint);

    h.search(QStringLiteral("41-5A"));
    QCOMPARE(h.grid()->getCharCount(), 26);
    // A lies within 41-5A, so the selection stays and nothing is reported.
    QVERIFY(selection.isEmpty());
    QCOMPARE(h.grid()->selectedCodePoint(), 0x41u);
    QCOMPARE(h.chip("chars_meta_code_btn")->fullText(), QStringLiteral("U+0041"));

    // Dropped by the filter, then Return selects the first character listed.
    h.search(QStringLiteral("é"));
    // Two signals in a fixed order: 0 when the filter removes A, then U+00E9 when Return selects
    // the first result. A host following along sees the selection end before the new one begins.
    QCOMPARE(selection.size(), 2);
    QCOMPARE(selection.at(0).at(0).toUInt(), 0u);
    QCOMPARE(selection.at(1).at(0).toUInt(), 0xE9u);
    QCOMPARE(h.grid()->selectedCodePoint(), 0xE9u);
}

// Goes through the keys that the search field treats specially, and the modified ones that it must
// leave to the line edit.
void TestCharactersTab::searchFieldKeys()
{
    Harness h;
    h.feed(fixtureCodePoints());
    QSignalSpy selection(h.tab, &CharactersTab::selectionChangedCodePoint);
    QSignalSpy focus(h.tab, &CharactersTab::sigInteractionClearFocus);
    QLineEdit* edit = h.edit();

    // Escape with text: emptied, re-filtered at once, and the field is left on the next turn.
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("qq"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(h.grid()->getCharCount(), 100);
    // Still focused here: the field gives up the focus only when events are handled again, so the
    // check after it has to wait.
    QVERIFY(edit->hasFocus());
    QTRY_VERIFY(!edit->hasFocus());
    QVERIFY(!focus.isEmpty());
    // Outlasts the delay started by typing "qq", which must not filter the list again.
    QTest::qWait(120);
    QCOMPARE(h.grid()->getCharCount(), 100);

    // Escape in an empty field only leaves it.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(!edit->hasFocus());

    // Ctrl+Escape is the field's own.
    edit->setFocus();
    edit->setText(QStringLiteral("abc"));
    // With a modifier Escape is an ordinary key for the field, so text and focus both stay.
    QTest::keyClick(edit, Qt::Key_Escape, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QVERIFY(edit->hasFocus());

    // Down applies at once and hands the keyboard to the grid with the first character selected.
    edit->setText(QStringLiteral("a"));
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(h.grid()->getCharCount(), 2);
    // One signal, not two: nothing was selected before, so there is no 0 ahead of the new
    // selection. The two results are A and a, and A comes first.
    QCOMPARE(selection.size(), 1);
    QCOMPARE(selection.at(0).at(0).toUInt(), 0x41u);
    QVERIFY(!edit->hasFocus());

    // A selection still listed stays.
    h.clickIndex(1);
    // Index 1 in the filtered list of two is the small a.
    QCOMPARE(h.grid()->selectedCodePoint(), 0x61u);
    selection.clear();
    edit->setFocus();
    // A finds the same two letters as a did, so the selected one is still listed and Enter must
    // not jump to the first.
    edit->setText(QStringLiteral("A"));
    QTest::keyClick(edit, Qt::Key_Enter);
    QVERIFY(selection.isEmpty());
    QCOMPARE(h.grid()->selectedCodePoint(), 0x61u);

    // Shift+Down belongs to the field: nothing is applied at once.
    edit->setFocus();
    edit->setText(QStringLiteral("é"));
    QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(edit->hasFocus());
    // The old list of two is still there right after the key; the search for é takes effect only
    // through the delay.
    QCOMPARE(h.grid()->getCharCount(), 2);
    QTRY_COMPARE(h.grid()->getCharCount(), 1);
}

// While an input method is composing, Escape belongs to it and must not empty the field.
void TestCharactersTab::escapeWhileComposing()
{
    Harness h;
    h.feed(fixtureCodePoints());
    QLineEdit* edit = h.edit();
    edit->setFocus();
    edit->setText(QStringLiteral("abc"));
    // A preedit text without a commit puts the line edit into the composing state.
    QInputMethodEvent composing(QStringLiteral("k"), {});
    QApplication::sendEvent(edit, &composing);
    QTest::keyClick(edit, Qt::Key_Escape);
    // Only the beginning is checked, so that it does not matter what becomes of the text being
    // composed.
    QVERIFY(edit->text().startsWith(QStringLiteral("abc")));
    QVERIFY(edit->hasFocus());

    // The composition ends: the rules apply again.
    QInputMethodEvent commit;
    // An event with neither preedit nor commit text ends the composition and adds nothing.
    commit.setCommitString(QString());
    QApplication::sendEvent(edit, &commit);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(edit->text(), QString());
}

// Unlike a face without characters, a filter without results offers a way back: a second line of
// text and a button that resets search and block together.
void TestCharactersTab::emptyStateAndClearFilter()
{
    Harness h;
    h.feed(fixtureCodePoints());
    // Both filters are set, so that the button can be shown to clear both.
    h.combo()->setCurrentIndex(1);
    h.search(QStringLiteral("qqzz"));
    QVERIFY(shown(h.overlay()));
    QPushButton* clear = h.button("chars_clear_filter_btn");
    QVERIFY(shown(clear));
    QStringList texts;
    for (const QLabel* label : h.overlay()->findChildren<QLabel*>()) {
        texts << label->text();
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("No matching characters"),
                                 QStringLiteral("Clear the filter or switch Unicode block")}));

    // The overlay lies over the grid: the button is what the pointer meets.
    const QPoint centre = clear->mapTo(h.window.get(), clear->rect().center());
    // childAt returns the topmost child at that point. If the grid covered the overlay, the button
    // would be visible in code but out of the pointer's reach.
    QCOMPARE(h.window->childAt(centre), clear);
    QSignalSpy focus(h.tab, &CharactersTab::sigInteractionClearFocus);
    QTest::mouseClick(h.window->childAt(centre), Qt::LeftButton);
    QCOMPARE(h.edit()->text(), QString());
    QCOMPARE(h.combo()->currentIndex(), 0);
    QCOMPARE(h.combo()->toolTip(), QStringLiteral("All Characters (100)"));
    QCOMPARE(h.grid()->getCharCount(), 100);
    QVERIFY(!shown(h.overlay()));
    QVERIFY(!focus.isEmpty());
    // With the overlay gone the grid takes the clicks again.
    const QPoint cell = h.grid()->mapTo(h.window.get(), h.grid()->cellRectForIndex(0).center());
    QCOMPARE(h.window->childAt(cell), h.grid());
}

// Checks the text of each part of the strip for a selected character, in a window wide enough to
// show them all.
void TestCharactersTab::stripContent()
{
    Harness h(QSize(1000, 600));
    const QList<uint> cps = fixtureCodePoints();
    QList<uint> ids = idsOf(cps);
    // Id 0 means that the character B has no glyph id.
    ids[cps.indexOf(0x42)] = 0;
    h.tab->setCodePoints(cps, ids, {});
    // feed() is not used because it would pass its own ids for every character.
    h.tab->setGlyphNameProvider([cps] { return namesOf(cps); });

    h.clickIndex(0x41 - 0x20);
    const QString id = QString::number(cps.indexOf(0x41) + 1);
    QCOMPARE(h.chip("chars_meta_code_btn")->fullText(), QStringLiteral("U+0041"));
    QCOMPARE(h.chip("chars_meta_dec_btn")->fullText(), QStringLiteral("Dec 65"));
    QCOMPARE(h.chip("chars_meta_gid_btn")->fullText(), QStringLiteral("#") + id);
    QCOMPARE(h.chip("chars_meta_name_btn")->fullText(), QStringLiteral("u0041"));
    QCOMPARE(h.blockLabel()->text(), QStringLiteral("Basic Latin"));
    for (const char* name : {"chars_meta_code_btn", "chars_meta_dec_btn", "chars_meta_gid_btn", "chars_meta_name_btn"}) {
        QVERIFY2(shown(h.chip(name)), name);
    }
    QVERIFY(shown(h.button("chars_copy_text_btn")));
    // The menu button replaces the three separate buttons only when the strip is narrow.
    QVERIFY(!shown(h.button("chars_actions_menu_btn")));
    // Everything fits: no tooltip on the block name; the glyph carries the whole line.
    QCOMPARE(h.blockLabel()->toolTip(), QString());
    const QString meta = QStringLiteral("U+0041 · Dec 65 · #%1 · u0041 · Basic Latin").arg(id);
    QLabel* glyph = nullptr;
    // The glyph label is found by what it shows, so A must be selected at this point. The same
    // label is used below after the selection has moved on.
    for (QLabel* label : h.find<QWidget>("chars_selection_bar")->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("A")) {
            glyph = label;
        }
    }
    QVERIFY(glyph);
    QCOMPARE(glyph->toolTip(), meta);

    // Without a glyph id: no chip and no part of the line for it.
    h.clickIndex(0x42 - 0x20);
    QCOMPARE(h.chip("chars_meta_gid_btn")->fullText(), QString());
    QVERIFY(!shown(h.chip("chars_meta_gid_btn")));
    QCOMPARE(glyph->toolTip(), QStringLiteral("U+0042 · Dec 66 · u0042 · Basic Latin"));

    // A character in no block.
    h.clickIndex(cps.indexOf(0x2FE0));
    QCOMPARE(h.blockLabel()->text(), QStringLiteral("Unassigned / Other"));
}

// Narrows the tab step by step and checks at each width rules of the form "if this is shown, so is
// that". No exact widths are written down, so the test does not depend on where a part disappears.
void TestCharactersTab::stripDropsChipsAsItNarrows()
{
    // Placed without a layout, which would stop the tab at its minimum width before it reaches 100
    // pixels.
    Harness h(QSize(1000, 600), true, false);
    h.feed(fixtureCodePoints());
    // M has the long glyph name, which has to be shortened before it is dropped.
    h.clickIndex(0x4D - 0x20);
    MetaCopyChip* code = h.chip("chars_meta_code_btn");
    MetaCopyChip* dec = h.chip("chars_meta_dec_btn");
    MetaCopyChip* gid = h.chip("chars_meta_gid_btn");
    MetaCopyChip* name = h.chip("chars_meta_name_btn");
    QLabel* block = h.blockLabel();
    QPushButton* copy = h.button("chars_copy_text_btn");
    QPushButton* actions = h.button("chars_actions_menu_btn");
    const QString meta = QStringLiteral("U+004D · Dec 77 · #%1 · averyveryverylongglyphnameforM · Basic Latin")
                             .arg(0x4D - 0x20 + 1);

    QVERIFY(shown(dec) && shown(name) && shown(block));
    QCOMPARE(name->text(), name->fullText());

    bool sawNameShortened = false;
    bool sawCompact = false;
    for (int width = 1000; width >= 100; width -= 5) {
        h.resizeTo(width);
        const QString at = QStringLiteral("width %1").arg(width);
        // A chip keeps its whole text in fullText(), so a difference from text() means that it is
        // shown shortened.
        const bool nameShort = shown(name) && name->text() != name->fullText();
        const bool codeShort = shown(code) && code->text() != code->fullText();
        sawNameShortened |= nameShort;
        sawCompact |= shown(actions);
        // The three buttons or the one menu button, never both.
        QVERIFY2(shown(copy) != shown(actions), qPrintable(at));
        // Admitted in the order code point, glyph id, glyph name, decimal value, block name.
        if (shown(dec)) {
            // The decimal value comes after the name, so it may appear only once the name is shown
            // in full.
            QVERIFY2(shown(gid) && shown(name) && !nameShort, qPrintable(at));
        }
        if (nameShort) {
            // A name that had to be shortened has used up the room, so nothing that ranks after it
            // can be there.
            QVERIFY2(!shown(dec) && !shown(block), qPrintable(at));
        }
        if (!shown(name)) {
            QVERIFY2(!shown(dec), qPrintable(at));
        }
        if (!shown(gid)) {
            QVERIFY2(!shown(name), qPrintable(at));
        }
        if (codeShort || !shown(code)) {
            // The code point is the last to give way: while it is shortened or hidden, the chips
            // after it must be gone.
            QVERIFY2(!shown(gid) && !shown(name), qPrintable(at));
        }
        // Whatever is hidden or shortened is in the block name's tooltip.
        if (shown(block) && (!shown(dec) || nameShort)) {
            QCOMPARE(block->toolTip(), meta);
        }
        if (!shown(block)) {
            // The tooltip is kept up to date while the label is hidden, so it is right as soon as
            // the label returns.
            QCOMPARE(block->toolTip(), meta);
        }
    }
    // The rules in the loop would also hold if these states never occurred. The two flags prove
    // that the widths really passed through them.
    QVERIFY(sawNameShortened);
    QVERIFY(sawCompact);
    // At 100 pixels: only the glyph, the code point (shortened or hidden) and the menu button remain.
    QCOMPARE(h.tab->width(), 100);
    QVERIFY(!shown(gid) && !shown(name) && !shown(dec) && !shown(block));
    QVERIFY(shown(actions));

    // Widening again brings everything back.
    h.resizeTo(1000);
    QVERIFY(shown(dec) && shown(gid) && shown(name) && shown(block) && shown(copy));
    QCOMPARE(name->text(), name->fullText());
    QCOMPARE(code->text(), QStringLiteral("U+004D"));
}

// A click on empty space in the grid drops the selection, and the strip then shows a hint in the
// block label in place of chips and buttons.
void TestCharactersTab::clearingTheSelectionEmptiesTheStrip()
{
    Harness h;
    h.feed(fixtureCodePoints());
    h.clickIndex(0x41 - 0x20);
    QSignalSpy selection(h.tab, &CharactersTab::selectionChangedCodePoint);
    // A click below the last row.
    QTest::mouseClick(h.grid(), Qt::LeftButton, {}, QPoint(10, h.grid()->height() - 2));
    QCOMPARE(selection.size(), 1);
    // Code point 0 stands for "nothing selected".
    QCOMPARE(selection.at(0).at(0).toUInt(), 0u);
    for (const char* name : {"chars_meta_code_btn", "chars_meta_dec_btn", "chars_meta_gid_btn", "chars_meta_name_btn"}) {
        QVERIFY2(h.chip(name)->fullText().isEmpty(), name);
        QVERIFY2(!shown(h.chip(name)), name);
    }
    for (const char* name : {"chars_copy_text_btn", "chars_insert_text_btn", "chars_inspect_btn",
                             "chars_actions_menu_btn"}) {
        QVERIFY2(!shown(h.button(name)), name);
    }
    QCOMPARE(h.blockLabel()->text(), QStringLiteral("Click or use arrow keys to select · Enter or double-click to inspect"));
    QCOMPARE(h.blockLabel()->toolTip(), QString());

    // Narrow: the hint is elided and the whole of it is the tooltip.
    h.resizeTo(200);
    // While the hint fits, it has no tooltip; the tooltip appears only when part of the text is
    // cut off.
    QVERIFY(h.blockLabel()->text() != h.blockLabel()->toolTip());
    QCOMPARE(h.blockLabel()->toolTip(),
             QStringLiteral("Click or use arrow keys to select · Enter or double-click to inspect"));
}

// Follows each action from the click to the clipboard or signal. takeFirst removes the signal it
// checks, so the next check sees only what the next action sent.
void TestCharactersTab::copySendInspect()
{
    Harness h(QSize(1000, 600));
    h.feed(fixtureCodePoints());
    QSignalSpy toasts(h.tab, &CharactersTab::sigCopyToastRequested);
    QSignalSpy sends(h.tab, &CharactersTab::sigInsertTextRequested);
    QSignalSpy inspects(h.tab, &CharactersTab::inspectRequested);
    QSignalSpy doubles(h.tab, &CharactersTab::characterDoubleClickedCodePoint);
    QSignalSpy focus(h.tab, &CharactersTab::sigInteractionClearFocus);

    const int emoji = int(fixtureCodePoints().indexOf(0x1F600));
    h.clickIndex(emoji);
    QTest::mouseClick(h.button("chars_copy_text_btn"), Qt::LeftButton);
    // The emoji is two UTF-16 units, and both have to reach the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\U0001F600"));
    QCOMPARE(toasts.takeFirst().at(0).toString(), QStringLiteral("Copied '\U0001F600' (U+1F600)"));
    QTest::mouseClick(h.button("chars_insert_text_btn"), Qt::LeftButton);
    QCOMPARE(sends.takeFirst().at(0).toString(), QStringLiteral("\U0001F600"));
    QTest::mouseClick(h.button("chars_inspect_btn"), Qt::LeftButton);
    // The second value is false for a plain inspect request and true when the bottom of the
    // inspector's page is wanted.
    QCOMPARE(inspects.takeFirst(), (QVariantList{0x1F600u, false}));

    // A chip copies its whole text, even when it shows less.
    h.clickIndex(0x4D - 0x20);
    MetaCopyChip* name = h.chip("chars_meta_name_btn");
    // Half its full width forces the chip to shorten what it shows.
    name->setMaxWidth(name->fullContentWidth() / 2);
    QTest::mouseClick(name, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("averyveryverylongglyphnameforM"));
    QCOMPARE(toasts.takeFirst().at(0).toString(), QStringLiteral("Copied 'averyveryverylongglyphnameforM'"));
    QTest::mouseClick(h.chip("chars_meta_dec_btn"), Qt::LeftButton);
    // The label is copied along with the number, exactly as the chip reads.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Dec 77"));

    // A double-click asks the inspector to show the bottom of its page.
    QTest::mouseDClick(h.grid(), Qt::LeftButton, {}, h.grid()->cellRectForIndex(0x41 - 0x20).center());
    QCOMPARE(doubles.size(), 1);
    QCOMPARE(inspects.takeFirst(), (QVariantList{0x41u, true}));
    // Three buttons and two chips were clicked, which makes at least five; the double-click may
    // add more.
    QVERIFY(focus.size() >= 5);
}

// Without a selection the buttons are hidden, but click() triggers them all the same, so this
// checks the handlers and not the hiding.
void TestCharactersTab::actionsWithoutSelection()
{
    Harness h;
    h.feed(fixtureCodePoints());
    QSignalSpy toasts(h.tab, &CharactersTab::sigCopyToastRequested);
    QSignalSpy sends(h.tab, &CharactersTab::sigInsertTextRequested);
    QSignalSpy inspects(h.tab, &CharactersTab::inspectRequested);
    QSignalSpy focus(h.tab, &CharactersTab::sigInteractionClearFocus);
    // A known text in the clipboard makes an unwanted copy visible.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    h.button("chars_copy_text_btn")->click();
    h.button("chars_insert_text_btn")->click();
    h.button("chars_inspect_btn")->click();
    // Each button still gives the focus back, even though it has nothing to act on.
    QCOMPARE(focus.size(), 3);
    QVERIFY(toasts.isEmpty() && sends.isEmpty() && inspects.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // The menu button does nothing at all; an empty chip copies nothing.
    h.button("chars_actions_menu_btn")->click();
    h.chip("chars_meta_name_btn")->click();
    // Only one more than before: it comes from the chip, as the menu button sends nothing.
    QCOMPARE(focus.size(), 4);
    QVERIFY(toasts.isEmpty());
    QVERIFY(!h.find<QMenu>("chars_actions_menu")->isVisible());
}

// The menu opens above its button with the right edges aligned, goes below when there is no room
// above, and has to stay on the screen.
void TestCharactersTab::actionsMenuPlacement()
{
    // Narrow enough for the strip to use the menu button.
    Harness h(QSize(300, 200));
    h.feed(fixtureCodePoints());
    h.clickIndex(0x41 - 0x20);
    QPushButton* button = h.button("chars_actions_menu_btn");
    QVERIFY(shown(button));
    auto* menu = h.find<QMenu>("chars_actions_menu");

    int above = 0;
    int below = 0;
    // Room above; the screen's top edge just above the button; the screen's right edge.
    for (const QPoint& topLeft : {QPoint(40, 200), QPoint(40, -120), QPoint(700, 200)}) {
        h.window->move(topLeft);
        QApplication::processEvents();
        const QRect buttonBox(button->mapToGlobal(QPoint(0, 0)), button->size());
        QRect menuBox;
        // The click below does not return until the menu has closed, so the timer measures and
        // closes it from within. Without the timer the test would hang there.
        QTimer::singleShot(50, menu, [menu, &menuBox] {
            menuBox = menu->geometry();
            menu->close();
        });
        QSignalSpy focus(h.tab, &CharactersTab::sigInteractionClearFocus);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(focus.size(), 1);
        QVERIFY(!menuBox.isEmpty());
        const QRect screen = button->screen()->availableGeometry();
        QVERIFY(screen.contains(menuBox));
        if (buttonBox.top() - menuBox.height() >= screen.top()) {
            ++above;
            // QRect::bottom() is the last row inside the rectangle, hence the + 1: a menu with
            // bottom 279 touches a button with top 280.
            QCOMPARE(menuBox.bottom() + 1, buttonBox.top());
        } else {
            ++below;
            QCOMPARE(menuBox.top(), buttonBox.bottom() + 1);
        }
        // Right edges aligned unless the screen ends first.
        QCOMPARE(menuBox.right(), std::min(buttonBox.right(), screen.right()));
    }
    // Makes sure that the three positions really led to both placements, so neither branch was
    // left untested.
    QCOMPARE(above, 2);
    QCOMPARE(below, 1);

    // The menu's entries act on the selection.
    QSignalSpy inspects(h.tab, &CharactersTab::inspectRequested);
    // Entry 2 is the inspect action; changing the order of the menu means changing this index.
    menu->actions().at(2)->trigger();
    QCOMPARE(inspects.takeFirst(), (QVariantList{0x41u, false}));
}

// The host may delete the tab while its menu is open, that is, while the click handler is still
// running. Returning from the menu must then touch nothing of the tab.
void TestCharactersTab::destroyedWhileActionsMenuIsOpen()
{
    // On the heap, so that it can be destroyed from inside the menu's event loop.
    auto h = std::make_unique<Harness>(QSize(300, 420));
    h->feed(fixtureCodePoints());
    h->clickIndex(0x41 - 0x20);
    QPointer<CharactersTab> tab = h->tab;
    QPointer<QMenu> menu = h->find<QMenu>("chars_actions_menu");
    // Used only to look up the button, which happens before the click starts and so before the
    // timer resets h.
    Harness* raw = h.get();
    QTimer::singleShot(50, [&h] { h.reset(); });
    QTest::mouseClick(raw->button("chars_actions_menu_btn"), Qt::LeftButton);
    QVERIFY(!tab);
    // The menu may be deleted a little later than the tab, so this check waits.
    QTRY_VERIFY(!menu);
}

// 25 characters in ten columns give rows 0 to 9, 10 to 19 and a short last row of 20 to 24. That
// covers the first row, the short row and both ends of the list.
void TestCharactersTab::navigationAtTheEdges()
{
    Harness h;
    h.feed(firstLetters(25));
    // Ten columns of 44 pixels.
    int width = 300;
    // Steps of 4 pixels are far smaller than a cell, so the loop cannot jump over ten columns. The
    // limit of 900 ends it if that count is not reached, and the check after it then fails.
    while (h.grid()->columnCount() != 10 && width < 900) {
        h.resizeTo(width += 4);
    }
    QCOMPARE(h.grid()->columnCount(), 10);
    const auto selected = [&] { return int(h.grid()->selectedCodePoint()) - 0x4E00; };
    // The click sets the starting point. The key goes to the window and not to the grid, since the
    // tab has to react without the grid holding the focus.
    const auto from = [&](int index, Qt::Key key) {
        h.clickIndex(index);
        QTest::keyClick(h.window.get(), key);
        return selected();
    };

    QCOMPARE(from(14, Qt::Key_Down), 24);
    // 17 + 10 = 27 does not exist, but there is a row below, so the last character is taken. From
    // 22, already in the last row, Down stays put.
    QCOMPARE(from(17, Qt::Key_Down), 24);
    QCOMPARE(from(22, Qt::Key_Down), 22);
    QCOMPARE(from(3, Qt::Key_Up), 3);
    QCOMPARE(from(13, Qt::Key_Up), 3);
    QCOMPARE(from(0, Qt::Key_Left), 0);
    QCOMPARE(from(5, Qt::Key_Left), 4);
    QCOMPARE(from(24, Qt::Key_Right), 24);
    // Right runs on from the end of a row to the start of the next.
    QCOMPARE(from(9, Qt::Key_Right), 10);
    QCOMPARE(from(12, Qt::Key_End), 24);
    QCOMPARE(from(12, Qt::Key_Home), 0);

    // Keys select and report; the same character again is not reported but is scrolled to.
    QSignalSpy selection(h.tab, &CharactersTab::selectionChangedCodePoint);
    // The last case above ended at index 0, so this moves to 1.
    QTest::keyClick(h.window.get(), Qt::Key_Right);
    QCOMPARE(selection.size(), 1);
    QCOMPARE(h.chip("chars_meta_code_btn")->fullText(), QStringLiteral("U+4E01"));
    QTest::keyClick(h.window.get(), Qt::Key_Home);
    QTest::keyClick(h.window.get(), Qt::Key_Home);
    // Right and the first Home make two; the second Home changes nothing and is not reported.
    QCOMPARE(selection.size(), 2);
}

void TestCharactersTab::navigationPages()
{
    Harness h(QSize(500, 400));
    h.feed(firstLetters(300));
    const int columns = h.grid()->columnCount();
    QScrollBar* bar = h.grid()->verticalScrollBar();
    QVERIFY(bar->isVisible());
    const int rows = h.grid()->viewportRect().height() / h.grid()->cellSizePx();
    QVERIFY2(rows >= 2 && columns >= 3, qPrintable(QStringLiteral("%1 x %2").arg(columns).arg(rows)));
    const auto selected = [&] { return int(h.grid()->selectedCodePoint()) - 0x4E00; };

    h.clickIndex(2);
    QTest::keyClick(h.window.get(), Qt::Key_PageDown);
    QCOMPARE(selected(), 2 + rows * columns);
    // The new row is scrolled into view.
    QVERIFY(bar->value() > 0);
    QVERIFY(h.cellVisible(selected()));

    // Page Up past the start keeps the column, in the first row.
    h.clickIndex(columns + 2);
    QTest::keyClick(h.window.get(), Qt::Key_PageUp);
    QCOMPARE(selected(), 2);
    QTest::keyClick(h.window.get(), Qt::Key_PageUp);
    QCOMPARE(selected(), 2);
    // Page Down past the end lands on the last character.
    QTest::keyClick(h.window.get(), Qt::Key_End);
    QTest::keyClick(h.window.get(), Qt::Key_Left);
    QTest::keyClick(h.window.get(), Qt::Key_PageDown);
    QCOMPARE(selected(), 299);
    QCOMPARE(bar->value(), bar->maximum());

    // Home scrolls back to the top even though nothing else changes.
    QTest::keyClick(h.window.get(), Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    bar->setValue(bar->maximum());
    QSignalSpy selection(h.tab, &CharactersTab::selectionChangedCodePoint);
    QTest::keyClick(h.window.get(), Qt::Key_Home);
    QVERIFY(selection.isEmpty());
    QCOMPARE(bar->value(), 0);
}

// The selected cell comes into view with half a cell and 6 dp around its centre, scrolling as
// little as possible; a cell already in view with that margin scrolls nothing.
void TestCharactersTab::scrollPositionAfterSelection()
{
    Harness h(QSize(500, 400));
    h.feed(firstLetters(300));
    CharacterWidget* grid = h.grid();
    const int margin = grid->cellSizePx() / 2 + 6;
    const int viewHeight = grid->viewportRect().height();
    const int columns = grid->columnCount();
    const auto index = [&] { return int(grid->selectedCodePoint()) - 0x4E00; };
    // The centre row of a cell, as QRect::center gives it for a cell in view.
    const auto centreOf = [&](int i) {
        const QRect cell = grid->cellRectForIndex(i);
        return cell.top() + (cell.height() - 1) / 2;
    };
    QTest::keyClick(h.window.get(), Qt::Key_Home);
    QCOMPARE(grid->scrollOffset(), 0);

    int scrolls = 0;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        for (int step = 0; step < 10; ++step) {
            const int target = index() + (key == Qt::Key_Down ? columns : -columns);
            const int centre = centreOf(target);
            const qint64 before = grid->scrollOffset();
            QTest::keyClick(h.window.get(), key);
            QCOMPARE(index(), target);
            if (centre - margin >= 0 && centre + margin <= viewHeight) {
                QCOMPARE(grid->scrollOffset(), before);
            } else {
                ++scrolls;
                const int now = centreOf(target);
                if (key == Qt::Key_Down) {
                    QCOMPARE(now + margin, viewHeight);
                } else if (grid->scrollOffset() > 0) {
                    QCOMPARE(now - margin, 0);
                } else {
                    // The first row: the top of the rows is as far as it goes.
                    QCOMPARE(now, centre + int(before));
                }
            }
            QVERIFY(h.cellVisible(target));
        }
    }
    // Both directions scrolled at least once.
    QVERIFY(scrolls >= 2);
}

// A wheel notch scrolls three lines of 20 pixels, as a scroll area does; at the top it is passed on.
void TestCharactersTab::wheelScrollsTheRows()
{
    Harness h(QSize(500, 400));
    h.feed(firstLetters(300));
    CharacterWidget* grid = h.grid();
    const auto turn = [&](int delta) {
        const QPointF pos = grid->viewportRect().center();
        QWheelEvent event(pos, grid->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &event);
        return event.isAccepted();
    };
    QVERIFY(!turn(120));
    QCOMPARE(grid->scrollOffset(), 0);
    QVERIFY(turn(-120));
    QCOMPARE(grid->scrollOffset(), qint64(QApplication::wheelScrollLines()) * 20);
    QCOMPARE(grid->verticalScrollBar()->value(), QApplication::wheelScrollLines() * 20);
    QVERIFY(turn(120));
    QCOMPARE(grid->scrollOffset(), 0);
}

void TestCharactersTab::allUnicodeEveryRowReachable_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("cellDp");
    QTest::addColumn<bool>("pastWidgetHeight");

    // All rows stacked: about 2.6 M pixels; two columns of 44: 24 M; ratio 2 with the largest
    // cell: 44 M, both past the tallest widget.
    QTest::newRow("default cell") << 820 << 1.0 << 44 << false;
    QTest::newRow("two columns") << 160 << 1.0 << 44 << true;
    QTest::newRow("ratio 2, largest cell") << 820 << 2.0 << 80 << true;
}

// Every code point but the surrogates: the last row is reached by End, by the scroll bar and by a
// search, selected and shown.
void TestCharactersTab::allUnicodeEveryRowReachable()
{
    QFETCH(int, width);
    QFETCH(double, ratio);
    QFETCH(int, cellDp);
    QFETCH(bool, pastWidgetHeight);

    FontInspectorEngine engine;
    QVERIFY(engine.openFile(kAllUnicodePath));
    const QList<uint> cps = engine.faceCodePoints(0);
    QCOMPARE(int(cps.size()), kAllUnicodeCount);
    QCOMPARE(cps.last(), 0x10FFFFu);
    const int last = kAllUnicodeCount - 1;

    Harness h(QSize(width, 800));
    h.tab->setDpr(ratio);
    h.tab->setCellSizeDp(cellDp, false);
    QFont font(QStringList{kAllUnicodeFamily});
    font.setPointSize(16);
    h.tab->updateFont(font);
    h.tab->setCodePoints(cps, engine.faceCodePointGlyphIds(0), {});
    QApplication::processEvents();
    CharacterWidget* grid = h.grid();
    const qint64 allRows = (qint64(kAllUnicodeCount) + grid->columnCount() - 1) / grid->columnCount();
    QCOMPARE(allRows * grid->cellSizePx() > QWIDGETSIZE_MAX, pastWidgetHeight);
    QVERIFY(h.cellVisible(0));

    // End: the last character, selected and in view, drawn in the selection's colours.
    QTest::keyClick(h.window.get(), Qt::Key_End);
    QCOMPARE(grid->selectedCodePoint(), 0x10FFFFu);
    QVERIFY(h.cellVisible(last));
    QVERIFY(!h.cellVisible(0));
    const QImage image = grid->grab(grid->cellRectForIndex(last)).toImage();
    QVERIFY(kittest::near(image.pixelColor(image.width() / 2, image.height() / 2),
                          grid->palette().color(QPalette::HighlightedText), 24));
    QTest::keyClick(h.window.get(), Qt::Key_Home);
    QCOMPARE(grid->scrollOffset(), 0);

    // The scroll bar at its maximum shows the last row; a click there selects.
    QScrollBar* bar = grid->verticalScrollBar();
    QVERIFY(bar->isVisible());
    bar->setValue(bar->maximum());
    QVERIFY(h.cellVisible(last));
    QVERIFY(!h.cellVisible(0));
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRectForIndex(last - 1).center());
    QCOMPARE(grid->selectedCodePoint(), 0x10FFFEu);
    // Halfway down the bar is halfway down the rows.
    const qint64 end = grid->scrollOffset();
    bar->setValue(bar->maximum() / 2);
    QVERIFY2(std::abs(2 * grid->scrollOffset() - end) <= grid->cellSizePx(),
             qPrintable(QStringLiteral("%1 of %2").arg(grid->scrollOffset()).arg(end)));

    // A search for U+10FFFD: the one character, selected by Return and shown.
    h.search(QStringLiteral("U+10FFFD"));
    QCOMPARE(grid->getCharCount(), 1);
    QCOMPARE(grid->selectedCodePoint(), 0x10FFFDu);
    QVERIFY(h.cellVisible(0));
    // Cleared again: all characters from the top, the selection kept; a key goes on from it.
    QTest::keyClick(h.edit(), Qt::Key_Escape);
    QApplication::processEvents();
    QCOMPARE(grid->getCharCount(), kAllUnicodeCount);
    QCOMPARE(grid->scrollOffset(), 0);
    QCOMPARE(grid->selectedCodePoint(), 0x10FFFDu);
    QTest::keyClick(h.window.get(), Qt::Key_Right);
    QCOMPARE(grid->selectedCodePoint(), 0x10FFFEu);
    QVERIFY(h.cellVisible(last - 1));

    // The last block, and End in it.
    const int lastBlock =
        h.combo()->findData(QStringLiteral("Supplementary Private Use Area-B (65536)"), Qt::ToolTipRole);
    QVERIFY(lastBlock > 0);
    h.combo()->setCurrentIndex(lastBlock);
    QCOMPARE(grid->getCharCount(), 0x10000);
    QCOMPARE(grid->scrollOffset(), 0);
    QTest::keyClick(h.window.get(), Qt::Key_End);
    QCOMPARE(grid->selectedCodePoint(), 0x10FFFFu);
    QVERIFY(h.cellVisible(0xFFFF));
}

void TestCharactersTab::minimumWidthCountsVisibleControlsOnly_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// The page asks for what its visible rows need: the toolbar's minimum and the grid's; the empty
// state's texts, hidden or shown, wrap in the width the grid has.
void TestCharactersTab::minimumWidthCountsVisibleControlsOnly()
{
    QFETCH(double, ratio);
    Harness h;
    h.tab->setDpr(ratio);
    h.feed(fixtureCodePoints());
    QApplication::processEvents();
    QVERIFY(!shown(h.overlay()));
    QLabel* hint = nullptr;
    for (QLabel* label : h.overlay()->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Clear the filter or switch Unicode block")) {
            hint = label;
        }
    }
    QVERIFY(hint);
    // Measured afresh: a hidden widget's change does not reach its parents' layouts by itself.
    const auto minimum = [&] {
        for (QWidget* widget : h.tab->findChildren<QWidget*>()) {
            widget->updateGeometry();
            if (widget->layout()) {
                widget->layout()->invalidate();
            }
        }
        h.tab->layout()->invalidate();
        return h.tab->minimumSizeHint().width();
    };
    auto* toolbar = h.edit()->parentWidget();
    auto* gridHost = h.find<QWidget>("chars_scroll_area")->parentWidget()->parentWidget()->parentWidget();
    QVERIFY(gridHost && gridHost->parentWidget() == h.tab);
    const int expected = std::max(toolbar->minimumSizeHint().width(), gridHost->minimumSizeHint().width());
    QCOMPARE(toolbar->minimumSizeHint().width(), fontui::dp(140, ratio));
    QCOMPARE(minimum(), expected);
    QVERIFY2(minimum() < hint->fontMetrics().horizontalAdvance(hint->text()),
             qPrintable(QString::number(minimum())));
    // However wide the hidden overlay's content, as a translation without spaces can make it.
    hint->setText(QString(80, QLatin1Char('W')));
    QCOMPARE(minimum(), expected);

    // Nothing matches: the overlay shows, the minimum stays, the hint wraps to the width.
    h.search(QStringLiteral("qqzz"));
    QVERIFY(shown(h.overlay()));
    QCOMPARE(minimum(), expected);
    // A face without characters hides the hint again.
    h.feed({});
    QVERIFY(!shown(hint));
    QCOMPARE(minimum(), expected);
}

// With nothing selected, the first key picks an end of the list: Right the first character, Up the
// last. Feeding the same set again clears the selection between the two.
void TestCharactersTab::navigationWithoutSelectionOrCharacters()
{
    Harness h;
    h.feed(firstLetters(25));
    QTest::keyClick(h.window.get(), Qt::Key_Right);
    QCOMPARE(h.grid()->selectedCodePoint(), 0x4E00u);

    h.feed(firstLetters(25));
    QTest::keyClick(h.window.get(), Qt::Key_Up);
    QCOMPARE(h.grid()->selectedCodePoint(), 0x4E00u + 24);

    h.feed({});
    QSignalSpy selection(h.tab, &CharactersTab::selectionChangedCodePoint);
    QSignalSpy focus(h.tab, &CharactersTab::sigInteractionClearFocus);
    QSignalSpy inspects(h.tab, &CharactersTab::inspectRequested);
    // An empty grid must ignore each of these without computing an index from a count of 0.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown}) {
        QTest::keyClick(h.window.get(), key);
    }
    QVERIFY(selection.isEmpty());
    QTest::keyClick(h.window.get(), Qt::Key_Return);
    // The one signal comes from Return, so the four keys before it sent none. Return gives the
    // focus back although there is nothing to inspect.
    QCOMPARE(focus.size(), 1);
    QVERIFY(inspects.isEmpty());
}

// Return and the keypad's Enter do the same; Shift adds the request for the bottom of the page,
// the value a double-click sends.
void TestCharactersTab::returnInspects()
{
    Harness h;
    h.feed(firstLetters(25));
    h.clickIndex(4);
    QSignalSpy inspects(h.tab, &CharactersTab::inspectRequested);
    QSignalSpy focus(h.tab, &CharactersTab::sigInteractionClearFocus);
    QTest::keyClick(h.window.get(), Qt::Key_Return);
    QTest::keyClick(h.window.get(), Qt::Key_Enter);
    QTest::keyClick(h.window.get(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(h.window.get(), Qt::Key_Enter, Qt::ShiftModifier);
    QCOMPARE(inspects.size(), 4);
    QCOMPARE(inspects.at(0), (QVariantList{0x4E04u, false}));
    QCOMPARE(inspects.at(1), (QVariantList{0x4E04u, false}));
    QCOMPARE(inspects.at(2), (QVariantList{0x4E04u, true}));
    QCOMPARE(inspects.at(3), (QVariantList{0x4E04u, true}));
    QCOMPARE(focus.size(), 4);
}

// The tab takes navigation keys from the whole window, so it has to hold back while another
// control needs them or while it is hidden itself.
void TestCharactersTab::navigationKeysYieldToInputs()
{
    Harness h;
    h.feed(firstLetters(25));
    h.clickIndex(4);

    // The search field keeps its keys.
    h.edit()->setFocus();
    // No character matches "ab", so applying it would drop the selection. Escape clears the text
    // before the delay gets that far.
    h.edit()->setText(QStringLiteral("ab"));
    QTest::keyClick(h.edit(), Qt::Key_Left);
    QCOMPARE(h.grid()->selectedCodePoint(), 0x4E04u);
    // setText leaves the cursor at the end, position 2, and Left moved it to 1: the key reached
    // the field and not the grid.
    QCOMPARE(h.edit()->cursorPosition(), 1);
    QTest::keyClick(h.edit(), Qt::Key_Escape);
    // Leaving the field is put off to a later event, and until then it would still take the arrow
    // key.
    QTRY_VERIFY(!h.edit()->hasFocus());
    QTest::keyClick(h.window.get(), Qt::Key_Right);
    QCOMPARE(h.grid()->selectedCodePoint(), 0x4E05u);

    // So does the block list while it is open.
    h.combo()->showPopup();
    // The popup needs events to open, so its visibility is waited for before a key is sent.
    QTRY_VERIFY(h.combo()->view()->isVisible());
    QTest::keyClick(h.window.get(), Qt::Key_Right);
    QCOMPARE(h.grid()->selectedCodePoint(), 0x4E05u);
    h.combo()->hidePopup();
    QTRY_VERIFY(!h.combo()->view()->isVisible());
    // The closed list keeps Qt's focus; hidden, it holds no keyboard.
    QVERIFY(!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible());
    QTest::keyClick(h.window.get(), Qt::Key_Right);
    QCOMPARE(h.grid()->selectedCodePoint(), 0x4E06u);

    // Hidden, the tab leaves the keys alone.
    h.tab->hide();
    QTest::keyClick(h.window.get(), Qt::Key_Right);
    QCOMPARE(h.grid()->selectedCodePoint(), 0x4E06u);
}

// Typing leaves a running delay and a focused field behind. Destroying the tab in that state must
// not lead to calls into it.
void TestCharactersTab::destroyedWhileSearchFieldHasFocus()
{
    auto h = std::make_unique<Harness>();
    h->feed(fixtureCodePoints());
    h->edit()->setFocus();
    QTest::keyClicks(h->edit(), QStringLiteral("ab"));
    QVERIFY(h->edit()->hasFocus());
    // The host closes the preview while the user types.
    delete h->tab;
    h.reset();
    // Long enough for the delay of 80 ms to have fired, had it outlived the tab.
    QTest::qWait(120);
}

// Glyph names come from the font and can hold any text, so neither button shortcuts nor rich text
// may be made of them.
void TestCharactersTab::glyphNamesStayPlainText()
{
    Harness h;
    h.feed(fixtureCodePoints());
    QSignalSpy toasts(h.tab, &CharactersTab::sigCopyToastRequested);
    h.clickIndex('&' - 0x20);
    MetaCopyChip* name = h.chip("chars_meta_name_btn");
    QCOMPARE(name->text(), QStringLiteral("R&D"));
    // A push button turns an ampersand into a shortcut for the next letter, here Alt+D. Without
    // protection the key below would press the chip and copy the name.
    QVERIFY(name->shortcut().isEmpty());
    QTest::keyClick(h.window.get(), Qt::Key_D, Qt::AltModifier);
    QVERIFY(toasts.isEmpty());

    h.clickIndex('<' - 0x20);
    // Qt shows a tooltip as rich text when it looks like markup, so the name has to be escaped
    // there; the chip's own text needs no such escape.
    QVERIFY(!name->toolTip().contains(QStringLiteral("<b>")));
    QVERIFY(name->toolTip().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
    QCOMPARE(h.blockLabel()->textFormat(), Qt::PlainText);
    // Narrow enough that the line goes into the tooltips: still text, not markup.
    h.resizeTo(260);
    // Goes over every label in the strip, including the large glyph, whose tooltip also carries
    // the name.
    for (QLabel* label : h.find<QWidget>("chars_selection_bar")->findChildren<QLabel*>()) {
        QVERIFY(!label->toolTip().contains(QStringLiteral("<b>")));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QVERIFY(h.blockLabel()->toolTip().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
}

// Starts a full application with widgets, which the window, the clipboard and the fonts need. The
// include after it brings in the generated meta-object code for the class declared in this source.
QTEST_MAIN(TestCharactersTab)
#include "tst_characterstab.moc"
