/*
 * Drives a TextPreviewTab through setters, clicks, key strokes, slider drags and resizes, then
 * compares its getters, signals and inner widgets with expected values. Every test builds a fresh
 * tab, so the state shared between tests is the fixture font, the application font and the
 * temporary directory, all prepared by initTestCase before any test runs. Static accessors hand
 * out the tab's private widgets, and the free helpers read what those widgets hold. Preset tests
 * write an INI file into the directory, load it into a tab and inspect the combo box. The undo
 * tests replay lists of short action strings and check text and line height after each one.
 */
#include "tabs/text/textpreviewtab.h"

#include "tabs/text/fontpreviewedit.h"
#include "tabs/text/opentypefeaturesbar.h"
#include "tabs/text/textpreviewtab_p.h"
#include "texttest.h"
#include "widgetkit/compactactionbutton.h"
#include "widgetkit/valuebadge.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The text a new tab shows before anything is set. Tests also build on it: typing one "!" at its
// end must give exactly this string plus "!".
const QString kPangram = QStringLiteral("The quick brown fox jumps over the lazy dog.");

// Builds one feature entry from its tag, leaving the second field empty. defaultOn decides what
// counts as an override later: switching "smcp" (default off) on is one, and so is switching
// "liga" (passed with true) off.
FontFeatureInfo feature(const char* tag, bool defaultOn = false)
{
    return FontFeatureInfo{QByteArray(tag), QString(), defaultOn};
}

// Lists every entry in index order, including a separator, which takes up an index of its own.
// With the three built-in texts and a separator, the first preset from a file is therefore at
// index 4.
QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
    }
    return texts;
}

// Reads the kind stored with each entry. The tests expect 0 for a built-in text, 1 for "Last
// used", 2 for a preset from a file and 3 for the separator. An entry with no stored kind also
// reads as 0, because toInt() on an empty QVariant gives 0.
QList<int> itemKinds(const QComboBox* combo)
{
    QList<int> kinds;
    for (int i = 0; i < combo->count(); ++i) {
        kinds << combo->itemData(i, kPresetKindRole).toInt();
    }
    return kinds;
}

// The centre of a horizontal slider's handle, in the slider's coordinates: the style moves a
// handle of its slider length along the slider's width.
QPoint handleCentre(const QSlider* slider)
{
    // The handle's left edge can travel the slider's width less the handle's length. For a range
    // of 10 to 25 at 14, with a width of 165 and a handle of 15, the travel is 150, the left edge
    // is 150 * 4 / 15 = 40 and the centre is 40 + 7 = 47.
    const int length = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
    // sliderPosition() is where the handle stands, even while it is held down, so the result can
    // be compared with the mouse in the middle of a drag.
    const int left = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(),
                                                     slider->sliderPosition(), slider->width() - length);
    return QPoint(left + length / 2, slider->height() / 2);
}

} // namespace

class TestTextPreviewTab : public QObject
{
    Q_OBJECT

private:
    // The tab's private parts, reached as the class's friend.
    static PresetComboBox* combo(TextPreviewTab& t) { return t.presetCombo; }
    // Friendship reaches members of this class and no free function. Helpers outside it, such as
    // handleCentre, therefore take a widget that one of these accessors has already fetched.
    static FontPreviewEdit* editor(TextPreviewTab& t) { return t.editor; }
    static QSlider* heightSlider(TextPreviewTab& t) { return t.lineHeightSlider; }
    static QSlider* spacingSlider(TextPreviewTab& t) { return t.letterSpacingSlider; }
    static fontui::ValueBadge* heightBadge(TextPreviewTab& t) { return t.lineHeightBadge; }
    static fontui::ValueBadge* spacingBadge(TextPreviewTab& t) { return t.letterSpacingBadge; }
    static QPushButton* resetButton(TextPreviewTab& t) { return t.resetButton; }
    static QPushButton* featuresButton(TextPreviewTab& t) { return t.featuresButton; }
    static QPushButton* aaButton(TextPreviewTab& t) { return t.aaButton; }
    static QPushButton* invertButton(TextPreviewTab& t) { return t.invertButton; }
    static TextToolbar* toolbar(TextPreviewTab& t) { return t.toolbar; }
    static QWidget* aaPanel(TextPreviewTab& t) { return t.aaPanel; }
    // This row moves between two parents: the toolbar when everything fits in one row, and the
    // panel when the toolbar is compact. Its parentWidget() is how the tests tell where it
    // currently lives.
    static QWidget* lineHeightRow(TextPreviewTab& t) { return t.lineHeightRow; }

    static void loadPresetFile(TextPreviewTab& tab, const QString& path)
    {
        // The settings are handed over with no group open, so loadPresets has to find "Presets"
        // itself. The object is destroyed on return, which writes out whatever loadPresets stored,
        // and defaultPresetsWritten then reads the same path through an object of its own.
        QSettings settings(path, QSettings::IniFormat);
        tab.loadPresets(settings);
    }

    // An INI file of the given name whose group "Presets" holds the given keys and values.
    QString presetFile(const QString& name, const QList<std::pair<QString, QVariant>>& presets)
    {
        // Spaces become underscores, so the row name "escaped crlf" gives "escaped_crlf.ini". The
        // directory is shared by all tests, and a name used twice would reopen the first file and
        // add to its keys, so names must stay distinct.
        const QString path = dir.filePath(QString(name).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                          QStringLiteral(".ini"));
        // Destroyed when the function returns, which saves the keys before the caller opens the
        // file for loading.
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Presets"));
        for (const auto& [key, value] : presets) {
            settings.setValue(key, value);
        }
        return path;
    }

    // What addFixtureFont returned for the test font, used to ask fixtureFont for that font in a
    // given size. It is empty until initTestCase has run.
    QString boxes;
    // Holds the INI files of the preset tests. The directory and its contents are deleted together
    // with the test object.
    QTemporaryDir dir;

private slots:
    // Qt Test calls this slot before the others and runs no test if it fails. A slot whose name
    // ends in _data is not a test: it fills a table, and the slot with the same name without the
    // suffix runs once for each row.
    void initTestCase();

    void startsOnPangram();
    void lineHeightSetter_data();
    void lineHeightSetter();
    void letterSpacingSetter_data();
    void letterSpacingSetter();
    void invertEmitsOnChange();
    void resetFollowsCustomState_data();
    void resetFollowsCustomState();
    void resetRestoresDefaults();
    void newFaceHidesResetWithItsOverrides();
    void lastUsedItem();
    void historyAcrossPasses_data();
    void historyAcrossPasses();
    void emptyCurrentTextIgnored();
    void defaultPresetsWritten();
    void presetValues_data();
    void presetValues();
    void presetNames_data();
    void presetNames();
    void presetsReplacedOnReload();
    void blankPresetGroupWritesNothing();
    void presetMenu();
    void featuresDrawer();
    void wheelOverControlsChangesNothing();
    void copyImageOfDocument();
    void copyRefusesHugeImage();
    void svgPaintAfterTabIsGone();
    void toolbarModes();
    void leavingCompactClosesPanel();
    void sliderDragKeepsToolbarMode();
    void aaPanelStaysInside();
};

void TestTextPreviewTab::initTestCase()
{
    boxes = texttest::addFixtureFont("text_boxes.ttf");
    QVERIFY(!boxes.isEmpty());
    // Toolbar widths, row heights and document sizes follow from the font, so every widget made
    // after this takes its metrics from the fixture font and not from whatever the machine has
    // installed. historyAcrossPasses also starts from this font when it applies letter spacing.
    QApplication::setFont(texttest::fixtureFont(boxes, 9));
    QVERIFY(dir.isValid());
}

void TestTextPreviewTab::startsOnPangram()
{
    TextPreviewTab tab;
    QCOMPARE(tab.currentText(), kPangram);
    QCOMPARE(itemTexts(combo(tab)), (QStringList{"Pangram", "Paragraph", "Digits & Symbols"}));
    const QString paragraph = combo(tab)->itemData(1, Qt::UserRole).toString();
    // The paragraph's first line is 79 characters long, so the line feed is at index 79 and 187 -
    // 80 = 107 characters follow it.
    QCOMPARE(paragraph.size(), 187);
    QCOMPARE(paragraph.indexOf(QLatin1Char('\n')), 79);
    // The tab is never shown here, so isVisible() would be false for every widget and prove
    // nothing. isHidden() and isVisibleTo() report whether the widget itself was hidden, which is
    // already settled before the window appears.
    QVERIFY(resetButton(tab)->isHidden());
    QVERIFY(featuresButton(tab)->isHidden());
    QVERIFY(!tab.featuresBar()->isVisibleTo(&tab));
    QCOMPARE(heightBadge(tab)->text(), QStringLiteral("1.4"));
    QCOMPARE(spacingBadge(tab)->text(), QStringLiteral("0.0"));
}

void TestTextPreviewTab::lineHeightSetter_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<bool>("reset");
    // A value that is not finite falls back to the default 1.4 instead of being clamped, which is
    // why infinity gives 1.4 and not the upper limit 2.5. Finite values are clamped to 1.0 to 2.5,
    // and Reset appears as soon as the result differs from 1.4.
    QTest::newRow("nan") << std::nan("") << 1.4 << 14 << "1.4" << false;
    QTest::newRow("below") << 0.2 << 1.0 << 10 << "1.0" << true;
    QTest::newRow("above") << 9.0 << 2.5 << 25 << "2.5" << true;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.4 << 14 << "1.4" << false;
    // The slider counts in tenths, so 1.72 puts it at 17 and the badge shows 1.7, but the tab must
    // keep 1.72. If moving the slider wrote its own value back, the stored height would become 1.7
    // and this row would fail.
    QTest::newRow("between steps") << 1.72 << 1.72 << 17 << "1.7" << true;
}

void TestTextPreviewTab::lineHeightSetter()
{
    QFETCH(double, given);
    QFETCH(double, stored);
    QFETCH(int, slider);
    QFETCH(QString, badge);
    QFETCH(bool, reset);

    TextPreviewTab tab;
    // Setting the height from code is not an interaction and does not change the text, so neither
    // of these two signals may be sent, not even when the value is clamped.
    QSignalSpy focus(&tab, &TextPreviewTab::sigInteractionClearFocus);
    QSignalSpy edits(&tab, &TextPreviewTab::sigPreviewTextChanged);
    tab.setLineHeight(given);
    QCOMPARE(tab.lineHeight(), stored);
    QCOMPARE(heightSlider(tab)->value(), slider);
    QCOMPARE(heightBadge(tab)->text(), badge);
    QCOMPARE(editor(tab)->lineHeightFactor(), stored);
    QCOMPARE(!resetButton(tab)->isHidden(), reset);
    QCOMPARE(focus.count(), 0);
    QCOMPARE(edits.count(), 0);
}

void TestTextPreviewTab::letterSpacingSetter_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("badge");
    // The slider counts in halves: -5.0 is position -10, 2.5 is 5 and 20.0 is 40. Finite values
    // are clamped to -5 to 20, while infinity and NaN become 0, so negative infinity does not end
    // up at -5.
    QTest::newRow("below") << -7.0 << -5.0 << -10 << "-5.0";
    QTest::newRow("above") << 31.0 << 20.0 << 40 << "20.0";
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << 0.0 << 0 << "0.0";
    QTest::newRow("nan") << std::nan("") << 0.0 << 0 << "0.0";
    QTest::newRow("inside") << 2.5 << 2.5 << 5 << "2.5";
}

void TestTextPreviewTab::letterSpacingSetter()
{
    QFETCH(double, given);
    QFETCH(double, stored);
    QFETCH(int, slider);
    QFETCH(QString, badge);

    TextPreviewTab tab;
    tab.setOpenTypeFeatures({feature("liga", true)});
    QSignalSpy spacing(&tab, &TextPreviewTab::sigLetterSpacingChanged);
    tab.setLetterSpacing(given);
    // The second call changes nothing and still has to send the signal, unlike setInvertPreview,
    // which stays silent when the state is unchanged. The signal carries the stored value: for a
    // given 31.0 it reports 20.0.
    tab.setLetterSpacing(given);
    QCOMPARE(tab.letterSpacing(), stored);
    QCOMPARE(spacingSlider(tab)->value(), slider);
    QCOMPARE(spacingBadge(tab)->text(), badge);
    QCOMPARE(spacing.count(), 2);
    QCOMPARE(spacing.at(1).at(0).toDouble(), stored);
    // Ligature switches follow the spacing.
    QCOMPARE(tab.featurePillButtons().first()->isEnabled(), qFuzzyIsNull(stored));
}

void TestTextPreviewTab::invertEmitsOnChange()
{
    TextPreviewTab tab;
    QSignalSpy inverted(&tab, &TextPreviewTab::sigInvertPreviewChanged);
    tab.setInvertPreview(true);
    tab.setInvertPreview(true);
    QCOMPARE(inverted.count(), 1);
    QVERIFY(tab.isInvertPreview());
    QVERIFY(invertButton(tab)->isChecked());
    // The editor gets the tab's Text colour as its Base and the tab's Base colour as its Text. The
    // tab's own palette must stay as it was, because it is the source of both colours and of the
    // way back.
    QCOMPARE(editor(tab)->palette().color(QPalette::Base), tab.palette().color(QPalette::Active, QPalette::Text));
    QCOMPARE(editor(tab)->palette().color(QPalette::Text), tab.palette().color(QPalette::Active, QPalette::Base));

    // The button works the same way.
    invertButton(tab)->click();
    QCOMPARE(inverted.count(), 2);
    QVERIFY(!tab.isInvertPreview());
    QCOMPARE(editor(tab)->palette().color(QPalette::Base), tab.palette().color(QPalette::Base));
}

void TestTextPreviewTab::resetFollowsCustomState_data()
{
    // The number picks the same case in both switches of the test: the first moves one setting
    // away from its default and the second puts that setting back.
    QTest::addColumn<int>("which");
    QTest::newRow("line height") << 0;
    QTest::newRow("letter spacing") << 1;
    QTest::newRow("invert") << 2;
    QTest::newRow("feature override") << 3;
}

void TestTextPreviewTab::resetFollowsCustomState()
{
    QFETCH(int, which);
    TextPreviewTab tab;
    tab.setOpenTypeFeatures({feature("smcp"), feature("liga", true)});

    // Neither a text nor a preset is custom state.
    tab.setCurrentText(QStringLiteral("typed"));
    // setCurrentText has put "Last used" at index 0, so index 2 is now the paragraph and not the
    // digits.
    combo(tab)->setCurrentIndex(2);
    QVERIFY(resetButton(tab)->isHidden());

    switch (which) {
    case 0: tab.setLineHeight(1.5); break;
    case 1: tab.setLetterSpacing(-0.5); break;
    case 2: tab.setInvertPreview(true); break;
    case 3: tab.setFeatureEnabled("smcp", true); break;
    }
    QVERIFY(!resetButton(tab)->isHidden());

    // The setting is put back through its own setter and not through the Reset button. Reset's
    // visibility therefore has to follow the current values; remembering that something was once
    // changed would leave the button showing.
    switch (which) {
    case 0: tab.setLineHeight(1.4); break;
    case 1: tab.setLetterSpacing(0); break;
    case 2: tab.setInvertPreview(false); break;
    case 3: tab.resetOpenTypeFeatures(); break;
    }
    QVERIFY(resetButton(tab)->isHidden());
}

void TestTextPreviewTab::resetRestoresDefaults()
{
    TextPreviewTab tab;
    tab.setOpenTypeFeatures({feature("smcp")});
    tab.setCurrentText(QStringLiteral("keep me"));
    tab.setLineHeight(2.0);
    tab.setLetterSpacing(3.0);
    tab.setInvertPreview(true);
    tab.setFeatureEnabled("smcp", true);

    // The spies are created after the setup, so the counts below belong to the click alone: one
    // signal for each group of settings that was reset and one request to clear the focus.
    QSignalSpy spacing(&tab, &TextPreviewTab::sigLetterSpacingChanged);
    QSignalSpy inverted(&tab, &TextPreviewTab::sigInvertPreviewChanged);
    QSignalSpy features(&tab, &TextPreviewTab::sigFeaturesChanged);
    QSignalSpy focus(&tab, &TextPreviewTab::sigInteractionClearFocus);
    resetButton(tab)->click();

    QCOMPARE(tab.lineHeight(), 1.4);
    QCOMPARE(tab.letterSpacing(), 0.0);
    QVERIFY(!tab.isInvertPreview());
    QVERIFY(!tab.hasOpenTypeOverrides());
    // The text is not a setting to reset, so it survives.
    QCOMPARE(tab.currentText(), QStringLiteral("keep me"));
    QVERIFY(resetButton(tab)->isHidden());
    QCOMPARE(spacing.count(), 1);
    QCOMPARE(inverted.count(), 1);
    QCOMPARE(features.count(), 1);
    QCOMPARE(focus.count(), 1);
}

void TestTextPreviewTab::newFaceHidesResetWithItsOverrides()
{
    TextPreviewTab tab;
    tab.setOpenTypeFeatures({feature("smcp"), feature("onum")});
    tab.setFeatureEnabled("onum", true);
    QVERIFY(!resetButton(tab)->isHidden());

    // The next face drops every override; nothing is left to reset.
    tab.setOpenTypeFeatures({feature("smcp")});
    QVERIFY(!tab.hasOpenTypeOverrides());
    QVERIFY(tab.openTypeOverrides().isEmpty());
    QVERIFY(resetButton(tab)->isHidden());
    // With no override left the label has no count. Two overrides would give a middle dot and a 2
    // after the word, as featuresDrawer checks.
    QCOMPARE(featuresButton(tab)->text(), QStringLiteral("Features"));
}

void TestTextPreviewTab::lastUsedItem()
{
    TextPreviewTab tab;
    tab.resize(900, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QSignalSpy texts(&tab, &TextPreviewTab::sigPreviewTextChanged);

    // The first edit puts "Last used" at the top and selects it without applying any text.
    QTextCursor cursor = editor(tab)->textCursor();
    // The caret is moved to the end first, so that the typed character lands after the full stop
    // and the result is the pangram plus "!".
    cursor.movePosition(QTextCursor::End);
    editor(tab)->setTextCursor(cursor);
    QTest::keyClick(editor(tab), Qt::Key_Exclam);
    const QString edited = kPangram + QLatin1Char('!');
    QCOMPARE(tab.currentText(), edited);
    QCOMPARE(tab.lastEditedText(), edited);
    QCOMPARE(itemTexts(combo(tab)), (QStringList{"Last used", "Pangram", "Paragraph", "Digits & Symbols"}));
    QCOMPARE(itemKinds(combo(tab)), (QList<int>{1, 0, 0, 0}));
    QCOMPARE(combo(tab)->currentIndex(), 0);
    // Inserting "Last used" and selecting it both change the combo box. If either were taken for
    // the choice of a preset, the text would be applied again and a second signal would be
    // counted.
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.at(0).at(0).toString(), edited);
    // The undo step of the typed character has survived, which shows that the document was not
    // filled anew: replacing the text empties the history, as the preset further down does.
    QVERIFY(editor(tab)->document()->isUndoAvailable());

    // A preset replaces the text and its history, and leaves the edited text for "Last used".
    QSignalSpy focus(&tab, &TextPreviewTab::sigInteractionClearFocus);
    // Index 3 is "Digits & Symbols" now, because "Last used" has moved each built-in text down by
    // one.
    combo(tab)->setCurrentIndex(3);
    QCOMPARE(tab.currentText(), QStringLiteral("0123456789 1/2 3/4 fi fl -> != ==="));
    QVERIFY(!editor(tab)->document()->isUndoAvailable());
    QCOMPARE(tab.lastEditedText(), edited);
    QCOMPARE(focus.count(), 1);
    combo(tab)->setCurrentIndex(0);
    QCOMPARE(tab.currentText(), edited);
    // One signal for the typed character, one for the preset and one for the return to "Last
    // used".
    QCOMPARE(texts.count(), 3);

    // setCurrentText selects "Last used" without inserting it twice.
    combo(tab)->setCurrentIndex(1);
    // The tab is on a preset at this point, so the call has to change the selection back to index
    // 0 as well as the text. The signal carries the new text, and nothing of the old history can
    // be undone into it.
    tab.setCurrentText(QStringLiteral("restored"));
    QCOMPARE(combo(tab)->count(), 4);
    QCOMPARE(combo(tab)->currentIndex(), 0);
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("restored"));
    QVERIFY(!editor(tab)->document()->isUndoAvailable());
}

void TestTextPreviewTab::historyAcrossPasses_data()
{
    // Each step: an action, then the text and the line height it leaves. The text starts as
    // "base" at 1.4. Typing goes to the end of the text; a preset replaces the text and its history.
    // A height change is an edit of its own; one drag of the slider (press to release) is one.
    QTest::addColumn<QStringList>("actions");
    // The three lists run in parallel, one entry per action. Heights in actions are slider
    // positions, so "height:20" means 2.0, while "restore:" takes the factor itself.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("heights");

    // The typed " ab" is one step and the height another, so the first undo gives 1.4 and the
    // second removes the text. The third undo and the third redo find nothing left and must change
    // neither value.
    QTest::newRow("type, height, undo, redo")
        << QStringList{"type: ab", "height:20", "undo", "undo", "undo", "redo", "redo", "redo"}
        << QStringList{"base ab", "base ab", "base ab", "base", "base", "base ab", "base ab", "base ab"}
        << QList<double>{1.4, 2.0, 1.4, 1.4, 1.4, 1.4, 2.0, 2.0};
    // After the undo, height 1.8 begins a new branch, so the redo that follows cannot bring " ab"
    // back and the text stays "base" to the end. The undos from 1.2 pass through 1.8 to 1.4, and
    // the last one finds nothing.
    QTest::newRow("a height change drops the redo steps")
        << QStringList{"type: ab", "undo", "height:18", "redo", "undo", "redoY", "height:12", "undo", "undo",
                       "undo"}
        << QStringList{"base ab", "base", "base", "base", "base", "base", "base", "base", "base", "base"}
        << QList<double>{1.4, 1.4, 1.8, 1.8, 1.4, 1.8, 1.2, 1.8, 1.4, 1.4};
    // Enter, typed after the height was undone, drops the step to 2.0, so the height stays 1.4
    // from then on. The letter and the line break are separate steps: two undos go from "basea"
    // with its break to "basea" and then to "base".
    QTest::newRow("typing drops a height's redo")
        << QStringList{"type:a", "height:20", "undo", "enter", "redo", "undo", "undo", "redo", "redo"}
        << QStringList{"basea", "basea", "basea", "basea\n", "basea\n", "basea", "base", "basea", "basea\n"}
        << QList<double>{1.4, 2.0, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4};
    // Typing, deleting and typing again make three steps even though they touch the same
    // character. Three undos lead back to "base", and the fourth does nothing.
    QTest::newRow("one undo, one edit")
        << QStringList{"type: a", "backspace", "type:z", "undo", "undo", "undo", "undo", "redo", "redo", "redo",
                       "redo"}
        << QStringList{"base a", "base ", "base z", "base ", "base a", "base", "base", "base a", "base ", "base z",
                       "base z"}
        << QList<double>{1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4};
    // Typing over the last character with the same one changes no text, but is an edit of its own.
    QTest::newRow("an edit that keeps the text")
        << QStringList{"type: a", "retype", "undo", "undo", "redo", "redo"}
        << QStringList{"base a", "base a", "base a", "base", "base a", "base a"}
        << QList<double>{1.4, 1.4, 1.4, 1.4, 1.4, 1.4};
    // The second paragraph is made while the height is 2.2. Undoing and redoing across the height
    // change removes and recreates that paragraph, and each time it must return with the height
    // valid at that point of the history. The steps end up as x, height 2.2, line break, y, height
    // 1.6, and the last eight actions walk down them to "base" and part of the way up again.
    QTest::newRow("paragraphs come back at their height")
        << QStringList{"type:x", "enter", "type:y", "undo", "undo", "height:22", "redo", "enter", "type:y",
                       "undo", "undo", "undo", "redo", "redo", "redo", "height:16", "undo", "undo", "undo", "undo",
                       "undo", "redo", "redo", "redo"}
        << QStringList{"basex", "basex\n", "basex\ny", "basex\n", "basex", "basex", "basex", "basex\n",
                       "basex\ny", "basex\n", "basex", "basex", "basex", "basex\n", "basex\ny", "basex\ny",
                       "basex\ny", "basex\n", "basex", "basex", "base", "basex", "basex", "basex\n"}
        << QList<double>{1.4, 1.4, 1.4, 1.4, 1.4, 2.2, 2.2, 2.2, 2.2, 2.2, 2.2, 1.4,
                         2.2, 2.2, 2.2, 1.6, 2.2, 2.2, 2.2, 1.4, 1.4, 1.4, 2.2, 2.2};
    // Two backspaces in a row undo together: "ba" goes straight back to "base" without stopping at
    // "bas".
    QTest::newRow("backspace run is one step")
        << QStringList{"backspace", "backspace", "height:25", "undo", "undo", "redo", "redo", "undo"}
        << QStringList{"bas", "ba", "ba", "ba", "base", "ba", "ba", "ba"}
        << QList<double>{1.4, 1.4, 2.5, 1.4, 1.4, 1.4, 2.5, 1.4};
    // A paste of two paragraphs is undone in one step. Pasting "R" after the height was undone
    // drops the step to 1.1, so the redo that follows does nothing and the height remains 1.4.
    QTest::newRow("paste, height, undo, redo")
        << QStringList{"paste:P\nQ", "height:11", "undo", "undo", "redo", "redo", "undo", "paste:R", "redo",
                       "undo", "undo"}
        << QStringList{"baseP\nQ", "baseP\nQ", "baseP\nQ", "base", "baseP\nQ", "baseP\nQ", "baseP\nQ",
                       "baseP\nQR", "baseP\nQR", "baseP\nQ", "base"}
        << QList<double>{1.4, 1.1, 1.4, 1.4, 1.4, 1.1, 1.4, 1.4, 1.4, 1.4, 1.4};
    // Spacing, inversion and pixel ratio change how the text is drawn and are not edits. Applying
    // them between an undo and a redo must neither add a step nor drop the waiting ones, so the
    // line break still comes back after all three.
    QTest::newRow("spacing, invert and ratio keep redo")
        << QStringList{"type: a", "type:\n", "undo", "spacing:8", "invert", "dpr:2", "redo", "undo", "undo",
                       "invert", "spacing:0", "redo", "redo"}
        << QStringList{"base a", "base a\n", "base a", "base a", "base a", "base a", "base a\n", "base a",
                       "base", "base", "base", "base a", "base a\n"}
        << QList<double>{1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4, 1.4};
    // The same rule with a height as the waiting step: both redo shortcuts must still bring back
    // 2.0 after the display settings have changed.
    QTest::newRow("spacing, invert and ratio keep a height's redo")
        << QStringList{"height:20", "undo", "spacing:8", "invert", "dpr:2", "redo", "undo", "invert", "redoY"}
        << QStringList{"base", "base", "base", "base", "base", "base", "base", "base", "base"}
        << QList<double>{2.0, 1.4, 1.4, 1.4, 1.4, 2.0, 1.4, 1.4, 2.0};
    // The handle passes 1.5 and 1.8 on its way to 2.1. Undo returns directly to 1.4, the height at
    // the press, and redo goes directly to 2.1.
    QTest::newRow("one drag is one step")
        << QStringList{"type: a", "drag:15,18,21", "undo", "redo", "undo", "undo", "redo", "redo"}
        << QStringList{"base a", "base a", "base a", "base a", "base a", "base", "base a", "base a"}
        << QList<double>{1.4, 2.1, 1.4, 2.1, 1.4, 1.4, 1.4, 2.1};
    // The release closes the step, so the second drag does not merge with the first: undo goes
    // from 2.4 to 1.8 and then to 1.4.
    QTest::newRow("two drags are two steps")
        << QStringList{"drag:16,18", "drag:22,24", "undo", "undo", "undo", "redo", "redo", "redo"}
        << QStringList{"base", "base", "base", "base", "base", "base", "base", "base"}
        << QList<double>{1.8, 2.4, 1.8, 1.4, 1.4, 1.8, 2.4, 2.4};
    // The drag visits 1.7 and 2.0 but is released at 1.4, where it began. The next undo must
    // therefore remove the typed " a" at once and not spend itself on a height that did not
    // change.
    QTest::newRow("a drag back to its start leaves no step")
        << QStringList{"type: a", "drag:17,20,14", "undo", "redo", "redo"}
        << QStringList{"base a", "base a", "base", "base a", "base a"} << QList<double>{1.4, 1.4, 1.4, 1.4, 1.4};
    // The drag ends at 1.1, so the undone 2.0 is lost: the redo after the drag leaves 1.1, and the
    // last redo returns to 1.1 as well.
    QTest::newRow("a drag after an undo drops the redo steps")
        << QStringList{"height:20", "undo", "drag:12,11", "redo", "undo", "undo", "redo"}
        << QStringList{"base", "base", "base", "base", "base", "base", "base"}
        << QList<double>{2.0, 1.4, 1.1, 1.1, 1.4, 1.4, 1.1};
    // The Reset button changes the height from 2.0 to 1.4 as an ordinary edit, so one undo gives
    // 2.0 back and the next gives the 1.4 from before the height was set.
    QTest::newRow("reset's height is a step")
        << QStringList{"type:!", "height:20", "reset", "undo", "undo", "undo", "redo", "redo", "redo"}
        << QStringList{"base!", "base!", "base!", "base!", "base!", "base", "base!", "base!", "base!"}
        << QList<double>{1.4, 2.0, 1.4, 2.0, 1.4, 1.4, 1.4, 2.0, 1.4};
    // As the viewer restores its settings: the height set, then the history cleared.
    QTest::newRow("a restored height is no step")
        << QStringList{"type:!", "restore:2.3", "undo", "type:?", "undo", "undo"}
        << QStringList{"base!", "base!", "base!", "base!?", "base!", "base!"}
        << QList<double>{1.4, 2.3, 2.3, 2.3, 2.3, 2.3};
    // The preset replaces the text but keeps the height 1.5. Since the history goes with the old
    // text, undo can bring back neither "base!" nor 1.4, and the "?" typed afterwards is the one
    // step there is.
    QTest::newRow("preset, undo, undo, redo, redo")
        << QStringList{"type:!", "height:15", "preset:Digits & Symbols", "undo", "undo", "redo", "redo",
                       "type:?", "undo", "redo"}
        << QStringList{"base!", "base!", "0123456789 1/2 3/4 fi fl -> != ===", "0123456789 1/2 3/4 fi fl -> != ===",
                       "0123456789 1/2 3/4 fi fl -> != ===", "0123456789 1/2 3/4 fi fl -> != ===",
                       "0123456789 1/2 3/4 fi fl -> != ===", "0123456789 1/2 3/4 fi fl -> != ===?",
                       "0123456789 1/2 3/4 fi fl -> != ===", "0123456789 1/2 3/4 fi fl -> != ===?"}
        << QList<double>{1.4, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
}

void TestTextPreviewTab::historyAcrossPasses()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, heights);
    // The loop indexes all three lists with the same i, so a row with a missing entry has to stop
    // here before it reads past the end of the shorter list.
    QCOMPARE(texts.size(), actions.size());
    QCOMPARE(heights.size(), actions.size());

    TextPreviewTab tab;
    tab.resize(800, 400);
    // As the main view does: the spacing reaches the editor through the preview font.
    connect(&tab, &TextPreviewTab::sigLetterSpacingChanged, &tab, [&tab](double spacing) {
        QFont font = QApplication::font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        tab.applyFont(font);
    });
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // Replaces the pangram and empties the history, which makes "base" the point no undo can go
    // below.
    tab.setCurrentText(QStringLiteral("base"));
    FontPreviewEdit* edit = editor(tab);
    edit->setFocus();
    // Undo, redo and presets can leave the caret anywhere, so the actions that type, delete or
    // paste move it to the end first. This movement must not count as an edit or break a run: two
    // "backspace" actions still form one step.
    const auto toEnd = [edit] {
        QTextCursor cursor = edit->textCursor();
        cursor.movePosition(QTextCursor::End);
        edit->setTextCursor(cursor);
    };
    toEnd();

    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QString action = actions.at(i);
        // Takes everything after the first colon, so "type: ab" gives " ab" with its space. An
        // action without a colon, such as "undo", gives an empty string.
        const QString arg = action.section(QLatin1Char(':'), 1);
        if (action.startsWith(QLatin1String("type:"))) {
            toEnd();
            for (const QChar c : arg) {
                // A line feed is sent as the Return key, so "type:" followed by a line feed makes
                // a new paragraph just as "enter" does.
                if (c == QLatin1Char('\n')) {
                    QTest::keyClick(edit, Qt::Key_Return);
                } else {
                    QTest::keyClicks(edit, QString(c));
                }
            }
        } else if (action == QLatin1String("retype")) {
            toEnd();
            // Selects the last character and then types that same character over it: the text ends
            // up equal, but the editor has received a real replacement.
            QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClicks(edit, edit->textCursor().selectedText());
        } else if (action == QLatin1String("enter")) {
            toEnd();
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (action == QLatin1String("backspace")) {
            toEnd();
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (action.startsWith(QLatin1String("paste:"))) {
            toEnd();
            QGuiApplication::clipboard()->setText(arg);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (action.startsWith(QLatin1String("height:"))) {
            // The position is set without a press, so this stands for a single change and is
            // complete at once, unlike the "drag:" action below.
            heightSlider(tab)->setValue(arg.toInt());
        } else if (action.startsWith(QLatin1String("drag:"))) {
            // As QSlider takes a drag of its handle: press, moves, release.
            QSlider* slider = heightSlider(tab);
            // The press and the release mark the limits of the history step. Between them the
            // position is set several times, and each value takes effect without becoming a step
            // of its own.
            slider->setSliderDown(true);
            for (const QString& value : arg.split(QLatin1Char(','))) {
                slider->setSliderPosition(value.toInt());
            }
            slider->setSliderDown(false);
        } else if (action == QLatin1String("reset")) {
            resetButton(tab)->click();
        } else if (action.startsWith(QLatin1String("restore:"))) {
            // The order matters: setting the height adds to the history, so the clearing has to
            // come second to leave nothing to undo.
            tab.setLineHeight(arg.toDouble());
            tab.clearUndoHistory();
        } else if (action.startsWith(QLatin1String("spacing:"))) {
            spacingSlider(tab)->setValue(arg.toInt());
        } else if (action == QLatin1String("invert")) {
            invertButton(tab)->click();
        } else if (action.startsWith(QLatin1String("dpr:"))) {
            tab.setDpr(arg.toDouble());
        } else if (action.startsWith(QLatin1String("preset:"))) {
            // The entry is looked up by its text, because "Last used" has moved the built-in
            // entries away from their original positions.
            combo(tab)->setCurrentIndex(combo(tab)->findText(arg));
        } else if (action == QLatin1String("undo")) {
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        } else if (action == QLatin1String("redo")) {
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (action == QLatin1String("redoY")) {
            QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        }

        // Names the step in failure messages by its index and action, for example "1 height:20",
        // since one row can hold more than twenty actions.
        const QByteArray where = QByteArray::number(i) + " " + action.toUtf8();
        QVERIFY2(edit->toPlainText() == texts.at(i),
                 where + ": " + edit->toPlainText().toUtf8() + " != " + texts.at(i).toUtf8());
        QVERIFY2(qFuzzyCompare(tab.lineHeight(), heights.at(i)), where);
        // The stored height, slider, badge and editor have to agree after every action, undo and
        // redo included. For 2.3 the slider is at 23; qRound is needed because 2.3 * 10 need not
        // be exactly 23 in floating point.
        QCOMPARE(heightSlider(tab)->value(), qRound(heights.at(i) * 10));
        QCOMPARE(heightBadge(tab)->text(), QString::number(heights.at(i), 'f', 1));
        QCOMPARE(edit->lineHeightFactor(), tab.lineHeight());
        // The height is stored in the format of each paragraph as a percentage, 180 for 1.8.
        // Checking every block finds a paragraph that undo or redo brought back with an older
        // height, which the tab's own value would not show.
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            QVERIFY2(block.blockFormat().lineHeightType() == QTextBlockFormat::ProportionalHeight &&
                         qFuzzyCompare(block.blockFormat().lineHeight(), heights.at(i) * 100.0),
                     where + " block " + QByteArray::number(block.blockNumber()));
        }
    }
}

void TestTextPreviewTab::emptyCurrentTextIgnored()
{
    TextPreviewTab tab;
    QSignalSpy texts(&tab, &TextPreviewTab::sigPreviewTextChanged);
    // An empty text is ignored entirely: no "Last used" entry is added, no signal is sent and the
    // pangram stays.
    tab.setCurrentText(QString());
    QCOMPARE(combo(tab)->count(), 3);
    QCOMPARE(texts.count(), 0);
    QCOMPARE(tab.currentText(), kPangram);
    QVERIFY(tab.lastEditedText().isEmpty());
}

void TestTextPreviewTab::defaultPresetsWritten()
{
    const QString path = dir.filePath(QStringLiteral("defaults.ini"));
    TextPreviewTab tab;
    // The file does not exist yet, so there is no preset to load. loadPresets then writes its own
    // three into the file and also lists them in the combo box.
    loadPresetFile(tab, path);

    QSettings written(path, QSettings::IniFormat);
    written.beginGroup(QStringLiteral("Presets"));
    const QStringList keys = written.childKeys();
    QCOMPARE(keys.size(), 3);
    QVERIFY(keys.contains(QStringLiteral("Best_App")));
    QCOMPARE(written.value(QStringLiteral("Best_App")).toString(),
             QString::fromUtf8("Kestrin is the best app in this universe. \xF0\x9F\x9A\x80"));
    for (const QString& key : keys) {
        const QString value = written.value(key).toString();
        if (key == QLatin1String("Best_App")) {
            continue;
        }
        // A quotation, a real line feed, then "- " and the speaker named as in the key.
        const QStringList lines = value.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(QChar(0x201C)) && lines[0].endsWith(QChar(0x201D)));
        // The speaker's line is derived from the key by turning underscores into spaces, the way
        // "Best_App" would read "Best App".
        QCOMPARE(lines[1], QStringLiteral("- ") + QString(key).replace(QLatin1Char('_'), QLatin1Char(' ')));
    }
    // The two quotations, marks included, are 72 and 99 characters long.
    QList<qsizetype> lengths;
    for (const QString& key : keys) {
        // Takes the first line of each value. The third preset has no line feed, so its whole text
        // counts, at 44 units, and cannot pass for either of the two quotations.
        lengths << written.value(key).toString().section(QLatin1Char('\n'), 0, 0).size();
    }
    QVERIFY(lengths.contains(72));
    QVERIFY(lengths.contains(99));

    QCOMPARE(itemKinds(combo(tab)), (QList<int>{0, 0, 0, 3, 2, 2, 2}));
    // The entries after the separator are labelled with the keys as they stand, underscores
    // included, and in the order childKeys() gives them.
    QCOMPARE(itemTexts(combo(tab)).mid(4), keys);
}

void TestTextPreviewTab::presetValues_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    const QString pair = QString::fromUcs4(U"\U0001F680");
    // QSettings reads an INI value with unquoted commas as a list, so a sentence such as "a, b"
    // can arrive in pieces. Joining them with a comma and a space restores the sentence.
    QTest::newRow("list") << QVariant(QStringList{"a", "b"}) << QStringLiteral("a, b");
    // The stored string holds a backslash and the letter n, two characters, which QSettings keeps
    // as they are. Turning them into a line feed is left to loadPresets, and the next row expects
    // the escaped carriage return to disappear.
    QTest::newRow("escaped line feed") << QVariant(QStringLiteral("one\\ntwo")) << QStringLiteral("one\ntwo");
    QTest::newRow("escaped crlf") << QVariant(QStringLiteral("one\\r\\ntwo")) << QStringLiteral("one\ntwo");
    QTest::newRow("real line feed") << QVariant(QStringLiteral("one\ntwo")) << QStringLiteral("one\ntwo");
    QTest::newRow("not trimmed") << QVariant(QStringLiteral("  spaced ")) << QStringLiteral("  spaced ");
    // Texts are limited to 10000 UTF-16 units, so one unit is cut off here.
    QTest::newRow("10001 units") << QVariant(QString(10001, QLatin1Char('x'))) << QString(10000, QLatin1Char('x'));
    // The text has 9999 + 2 = 10001 units, and the limit of 10000 falls between the two halves of
    // the last character. Keeping one half would leave an invalid string, so the whole character
    // goes and 9999 units remain.
    QTest::newRow("pair at the limit") << QVariant(QString(9999, QLatin1Char('x')) + pair)
                                       << QString(9999, QLatin1Char('x'));
}

void TestTextPreviewTab::presetValues()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    const QString path = presetFile(QString::fromLatin1(QTest::currentDataTag()), {{QStringLiteral("Mine"), stored}});
    TextPreviewTab tab;
    loadPresetFile(tab, path);
    // Three built-in texts, the separator and the one preset, which puts "Mine" at index 4.
    QCOMPARE(combo(tab)->count(), 5);
    QCOMPARE(combo(tab)->itemText(4), QStringLiteral("Mine"));
    QCOMPARE(combo(tab)->itemData(4, Qt::UserRole).toString(), shown);
    QSignalSpy texts(&tab, &TextPreviewTab::sigPreviewTextChanged);
    combo(tab)->setCurrentIndex(4);
    QCOMPARE(tab.currentText(), shown);
    QCOMPARE(texts.count(), 1);
}

void TestTextPreviewTab::presetNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const QString ellipsis(QChar(0x2026));
    // A label has at most 20 units, the ellipsis included: a name of 21 keeps its first 19 and
    // gets the ellipsis, while the name of exactly 20 in the next row stays whole.
    QTest::newRow("21 units") << QStringLiteral("abcdefghijklmnopqrstu") << QStringLiteral("abcdefghijklmnopqrs") + ellipsis;
    QTest::newRow("20 units") << QStringLiteral("abcdefghijklmnopqrst") << QStringLiteral("abcdefghijklmnopqrst");
    // The emoji takes up units 18 and 19, so a cut after 19 units would split it. The cut moves
    // back to 18, and the label is 19 units long with its ellipsis.
    QTest::newRow("pair at 18") << QString(18, QLatin1Char('n')) + pair + QStringLiteral("tail")
                                << QString(18, QLatin1Char('n')) + ellipsis;
    // The name looks like the start of rich text. Label and tooltip must both show the tag as
    // characters and not turn the rest italic.
    QTest::newRow("markup") << QStringLiteral("<i>Grandma") << QStringLiteral("<i>Grandma");
}

void TestTextPreviewTab::presetNames()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    // The prefix keeps these files apart from those of presetValues, which are named after their
    // row tags alone.
    const QString path = presetFile(QStringLiteral("names-") + QLatin1String(QTest::currentDataTag()),
                                    {{name, QStringLiteral("text")}});
    TextPreviewTab tab;
    loadPresetFile(tab, path);
    QCOMPARE(combo(tab)->itemText(4), label);
    QCOMPARE(combo(tab)->itemData(4, Qt::ToolTipRole).toString(), name);

    // The menu shows the whole name as the tooltip, as plain text.
    combo(tab)->showPopup();
    QMenu* menu = combo(tab)->popupMenu();
    const QList<QAction*> actions = menu->actions();
    // The separator is an action too, so the indexes in the menu match those in the combo box.
    QCOMPARE(actions.size(), 5);
    QCOMPARE(texttest::shownToolTip(actions[4]->toolTip()), name);
    combo(tab)->hidePopup();
}

void TestTextPreviewTab::presetsReplacedOnReload()
{
    const QString path = presetFile(QStringLiteral("twice"), {{QStringLiteral("First"), QStringLiteral("1")},
                                                              {QStringLiteral("Second"), QStringLiteral("2")}});
    TextPreviewTab tab;
    tab.setCurrentText(QStringLiteral("mine"));
    loadPresetFile(tab, path);
    loadPresetFile(tab, path);
    // A second load removes the file entries and the separator of the first before adding its own.
    // Otherwise there would be two separators and four file presets. "Last used" at index 0 does
    // not come from the file and stays.
    QCOMPARE(itemKinds(combo(tab)), (QList<int>{1, 0, 0, 0, 3, 2, 2}));
    QCOMPARE(itemTexts(combo(tab)).mid(5), (QStringList{"First", "Second"}));
    // Loading applies no text.
    QCOMPARE(tab.currentText(), QStringLiteral("mine"));
}

void TestTextPreviewTab::blankPresetGroupWritesNothing()
{
    const QString path = presetFile(QStringLiteral("blank"), {{QStringLiteral("Empty"), QStringLiteral("  \n ")}});
    TextPreviewTab tab;
    loadPresetFile(tab, path);
    // A preset of nothing but white space is not listed, and with no other preset in the file the
    // separator is left out as well.
    QCOMPARE(combo(tab)->count(), 3);
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Presets"));
    // The defaults are for a file without presets. This group has a key, although a blank one, so
    // it must be left exactly as it was found.
    QCOMPARE(settings.childKeys(), QStringList{"Empty"});
}

void TestTextPreviewTab::presetMenu()
{
    const QString path = presetFile(QStringLiteral("menu"), {{QStringLiteral("R&D"), QStringLiteral("lab")}});
    TextPreviewTab tab;
    loadPresetFile(tab, path);
    PresetComboBox* presets = combo(tab);
    presets->showPopup();
    const QList<QAction*> actions = presets->popupMenu()->actions();
    QCOMPARE(actions.size(), 5);
    // In a menu text a single "&" marks the next letter as a mnemonic and is not shown. Each one
    // is doubled to appear as a plain character, and the combo box's own label keeps one.
    QCOMPARE(actions[2]->text(), QStringLiteral("Digits && Symbols"));
    QVERIFY(actions[3]->isSeparator());
    QCOMPARE(actions[4]->text(), QStringLiteral("R&&D"));
    QVERIFY(actions[0]->isChecked());
    QVERIFY(!actions[4]->isChecked());

    QSignalSpy changed(presets, &QComboBox::currentIndexChanged);
    QSignalSpy activated(presets, &QComboBox::activated);
    // Choosing the entry that is already current sends activated but not currentIndexChanged, as a
    // plain QComboBox does. Choosing another entry sends both, which brings the counts to 1 and 2.
    actions[0]->trigger();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(activated.count(), 1);
    actions[4]->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(activated.count(), 2);
    QCOMPARE(tab.currentText(), QStringLiteral("lab"));
    presets->hidePopup();
}

void TestTextPreviewTab::featuresDrawer()
{
    TextPreviewTab tab;
    tab.resize(900, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.setOpenTypeFeatures({feature("smcp"), feature("onum"), feature("liga", true)});
    QPushButton* features = featuresButton(tab);
    QVERIFY(!features->isHidden());
    QVERIFY(!features->isChecked());
    QVERIFY(!tab.featuresBar()->isVisible());

    features->click();
    QVERIFY(tab.featuresBar()->isVisible());
    // "smcp" is off by default and "liga" is on, so both calls move away from the default and the
    // label counts 2. The count is of overrides, not of features that are switched on.
    tab.setFeatureEnabled("smcp", true);
    tab.setFeatureEnabled("liga", false);
    QCOMPARE(features->text(), QStringLiteral("Features \u00b7 2"));
    QCOMPARE(features->toolTip(), QStringLiteral("OpenType features (2 active)"));
    // The second shortcut appears in the features tooltip beside the count, the first in the
    // tooltip of the invert button. Changing the shortcuts must rebuild the tooltip without losing
    // the count.
    tab.updateShortcutTooltips(QStringLiteral("Ctrl+I"), QStringLiteral("Ctrl+Shift+R"));
    QCOMPARE(features->toolTip(), QStringLiteral("OpenType features (2 active) (Clear: Ctrl+Shift+R)"));
    QCOMPARE(invertButton(tab)->toolTip(), QStringLiteral("Swap preview foreground and background (Ctrl+I)"));
    // The fallback is true, so the comparison fails if no override is stored for "liga".
    QCOMPARE(tab.openTypeOverrides().value("liga", true), false);

    // A face without features closes the drawer for good.
    tab.setOpenTypeFeatures({});
    QVERIFY(features->isHidden());
    QVERIFY(tab.featuresBar()->isHidden());
    // The drawer was open before the features went away. Having features again brings back the
    // button, but it is unchecked, the drawer stays closed and the old overrides are not counted.
    tab.setOpenTypeFeatures({feature("smcp")});
    QVERIFY(!features->isHidden());
    QVERIFY(!features->isChecked());
    QVERIFY(tab.featuresBar()->isHidden());
    QCOMPARE(features->text(), QStringLiteral("Features"));
}

void TestTextPreviewTab::wheelOverControlsChangesNothing()
{
    TextPreviewTab tab;
    tab.resize(900, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // The casts give the three pointers one type, which the braced list needs. A plain slider or
    // combo box would step on these wheel events, so each control is tried in both directions,
    // once with Ctrl held.
    for (QWidget* control : {static_cast<QWidget*>(heightSlider(tab)), static_cast<QWidget*>(spacingSlider(tab)),
                             static_cast<QWidget*>(combo(tab))}) {
        QVERIFY(texttest::sendWheel(control, -120, Qt::NoModifier));
        QVERIFY(texttest::sendWheel(control, 120, Qt::ControlModifier));
    }
    QCOMPARE(tab.lineHeight(), 1.4);
    QCOMPARE(tab.letterSpacing(), 0.0);
    QCOMPARE(combo(tab)->currentIndex(), 0);
}

void TestTextPreviewTab::copyImageOfDocument()
{
    TextPreviewTab tab;
    tab.resize(600, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.applyFont(texttest::fixtureFont(boxes, 20));
    tab.setCurrentText(QStringLiteral("AB\nCD"));
    tab.setInvertPreview(true);

    const QSizeF size = editor(tab)->document()->documentLayout()->documentSize();
    const QPixmap pixmap = tab.renderPixmap(2.0);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    // The image covers the whole document, not the visible part, and rounds up so that no partial
    // pixel is lost: a width of 100.3 at ratio 2 is 200.6 and gives 201.
    QCOMPARE(pixmap.size(), QSize(int(std::ceil(size.width() * 2)), int(std::ceil(size.height() * 2))));
    // Inverted: filled with the text colour.
    QCOMPARE(pixmap.toImage().pixelColor(1, 1), tab.palette().color(QPalette::Text));

    QSize svgSize;
    QColor background;
    std::function<void(QPainter&)> paint;
    QVERIFY(tab.prepareSvgExport(svgSize, background, paint));
    // The SVG page is measured in document units without a pixel ratio, also rounded up, so a
    // width of 100.3 gives 101. The background is returned separately from the paint function.
    QCOMPARE(svgSize, QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))));
    QCOMPARE(background, tab.palette().color(QPalette::Text));
    QVERIFY(paint);
}

void TestTextPreviewTab::copyRefusesHugeImage()
{
    TextPreviewTab tab;
    tab.resize(900, 600);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.applyFont(texttest::fixtureFont(boxes, 999));
    combo(tab)->setCurrentIndex(1); // the 187-character paragraph

    const QSizeF size = editor(tab)->document()->documentLayout()->documentSize();
    // Confirms that the setup does what the test depends on: at ratio 2 the image would be more
    // than 32767 pixels high. With a shorter document the null pixmap expected next would prove
    // nothing.
    QVERIFY2(size.height() * 2 > 32767, qPrintable(QString::number(size.height())));
    QVERIFY(tab.renderPixmap(2.0).isNull());
    // The SVG page is a description, not pixels: it is still offered.
    QSize svgSize;
    QColor background;
    std::function<void(QPainter&)> paint;
    QVERIFY(tab.prepareSvgExport(svgSize, background, paint));
    QCOMPARE(svgSize.height(), int(std::ceil(size.height())));
}

void TestTextPreviewTab::svgPaintAfterTabIsGone()
{
    auto tab = std::make_unique<TextPreviewTab>();
    tab->resize(400, 300);
    // The tab is on the heap so that its ownership can pass to the helper. The local pointer is
    // empty after the move and must not be used again.
    QVERIFY(texttest::exportPainterFollowsPage(std::move(tab)));
}

void TestTextPreviewTab::toolbarModes()
{
    TextPreviewTab tab;
    tab.resize(1200, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.setLineHeight(1.5); // shows Reset
    TextToolbar* bar = toolbar(tab);
    // The smallest width at which the toolbar still fits in one row. The test resizes the bar
    // directly, without the tab, to stand exactly on this limit and then one pixel below it.
    const int inline_ = bar->inlineWidth();
    const int single = bar->singleRowHeight();

    bar->resize(inline_, bar->heightForWidth(inline_));
    QVERIFY(!bar->isCompact());
    QVERIFY(aaButton(tab)->isHidden());
    QCOMPARE(lineHeightRow(tab)->parentWidget(), bar);
    QCOMPARE(bar->heightForWidth(inline_), single);
    // Reset sits a side margin from the right edge.
    QCOMPARE(resetButton(tab)->geometry().right() + 1, inline_ - 8);

    bar->resize(inline_ - 1, bar->height());
    QVERIFY(bar->isCompact());
    QVERIFY(!aaButton(tab)->isHidden());
    // Below the limit the line height row is handed to the panel, and the button that opens the
    // panel takes its place in the bar.
    QCOMPARE(lineHeightRow(tab)->parentWidget(), aaPanel(tab));

    // Very narrow: every item on a row of its own, never below one row's height.
    QVERIFY(bar->heightForWidth(inline_ - 1) >= single);
    bar->resize(10, bar->heightForWidth(10));
    // Listed in the order the bar stacks them from top to bottom. In a bar 10 pixels wide no two
    // fit side by side, so each has to start below the one before it, at the left margin.
    const QList<QWidget*> items{combo(tab), aaButton(tab), invertButton(tab), resetButton(tab)};
    for (qsizetype i = 1; i < items.size(); ++i) {
        QVERIFY(items[i]->y() >= items[i - 1]->geometry().bottom());
        QCOMPARE(items[i]->x(), 8);
    }

    // A width of 0 (not laid out yet) counts as one row.
    QCOMPARE(bar->layoutItems(0, true), bar->layoutItems(inline_, true));
}

void TestTextPreviewTab::leavingCompactClosesPanel()
{
    TextPreviewTab tab;
    tab.resize(300, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QVERIFY(toolbar(tab)->isCompact());
    aaButton(tab)->click();
    QVERIFY(aaPanel(tab)->isVisible());

    QSignalSpy focus(&tab, &TextPreviewTab::sigInteractionClearFocus);
    tab.resize(1400, 400);
    // The panel must close by itself once its contents return to the toolbar. The closing comes
    // from a resize and not from the user, so the signal that clears the focus must not be sent.
    QTRY_VERIFY(!toolbar(tab)->isCompact());
    QVERIFY(!aaPanel(tab)->isVisible());
    QVERIFY(!aaButton(tab)->isChecked());
    QVERIFY(aaButton(tab)->isHidden());
    QCOMPARE(focus.count(), 0);
    QCOMPARE(lineHeightRow(tab)->parentWidget(), toolbar(tab));
    // Qt hides a widget when it is given a new parent, so the row has to be shown again after the
    // move. The check of the parent alone would not notice if that were left out.
    QVERIFY(lineHeightRow(tab)->isVisible());
}

void TestTextPreviewTab::sliderDragKeepsToolbarMode()
{
    TextPreviewTab probe;
    probe.resize(1400, 400);
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    // Exactly the one-row width in the default state, Reset hidden.
    QVERIFY(resetButton(probe)->isHidden());
    // Measured on a separate tab, so that the tab under test can be created at exactly this width
    // and has no earlier resize or setting behind it.
    const int threshold = toolbar(probe)->inlineWidth();
    probe.hide();

    TextPreviewTab tab;
    tab.resize(threshold, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    TextToolbar* bar = toolbar(tab);
    QCOMPARE(bar->width(), threshold);
    QVERIFY(!bar->isCompact());

    QSlider* slider = heightSlider(tab);
    // The slider's top left corner in tab coordinates. It must not move while the button is held,
    // even when Reset appears, or the handle would slip away from under the mouse.
    const QPoint place = slider->mapTo(&tab, QPoint());
    const QPoint start = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    QVERIFY(slider->isSliderDown());
    for (int dx : {4, 10, 20, 40, 80}) {
        QTest::mouseMove(slider, start + QPoint(dx, 0));
        QVERIFY2(slider->value() > 14, QByteArray::number(dx));
        // Reset has appeared; the row, the slider and its handle stay under the mouse.
        QVERIFY(!resetButton(tab)->isHidden());
        QVERIFY(!bar->isCompact());
        QVERIFY(slider->isVisible());
        QCOMPARE(slider->mapTo(&tab, QPoint()), place);
        if (slider->value() < slider->maximum()) {
            // Within one step of the mouse (the handle moves in whole steps).
            const int step = slider->width() / (slider->maximum() - slider->minimum()) + 2;
            QVERIFY2(qAbs(handleCentre(slider).x() - (start.x() + dx)) <= step, QByteArray::number(dx));
        }
    }

    // Held across the threshold the other way: still one row until the release.
    tab.resize(threshold - 40, 400);
    // The bar is already narrower than one row needs, but a switch now would move the held slider
    // into the panel. The mode therefore stays as it is until the release, which must switch it at
    // once.
    QCOMPARE(bar->width(), threshold - 40);
    QVERIFY(!bar->isCompact());
    QCOMPARE(slider->mapTo(&tab, QPoint()), place);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(80, 0));
    QVERIFY(bar->isCompact());

    // The whole drag is one step of the text's history.
    QTest::keyClick(editor(tab), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tab.lineHeight(), 1.4);
    QCOMPARE(slider->value(), 14);
    QVERIFY(resetButton(tab)->isHidden());

    // Showing or hiding Reset never switches the mode, at the threshold or one pixel below it.
    for (int width : {threshold, threshold - 1}) {
        tab.resize(width, 400);
        const bool compact = bar->isCompact();
        QCOMPARE(compact, width < threshold);
        for (double height : {1.4, 1.8, 1.4}) {
            tab.setLineHeight(height);
            QCOMPARE(resetButton(tab)->isHidden(), height == 1.4);
            QCOMPARE(bar->isCompact(), compact);
        }
    }
}

void TestTextPreviewTab::aaPanelStaysInside()
{
    // A child tab can be sized below its layout's minimum.
    QWidget window;
    // Owned by the window, which lives on the stack and deletes the tab at the end of the test. As
    // a child outside any layout it takes exactly the size it is given.
    auto* tab = new TextPreviewTab(&window);
    window.resize(600, 500);
    tab->resize(300, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(toolbar(*tab)->isCompact());
    aaButton(*tab)->click();
    QWidget* panel = aaPanel(*tab);
    QVERIFY(panel->isVisible());
    const QPoint anchor = aaButton(*tab)->mapTo(tab, QPoint(0, aaButton(*tab)->height()));
    // Under the button, pushed in from the right edge.
    QVERIFY(anchor.x() + panel->width() + 6 > tab->width());
    QCOMPARE(panel->geometry().right() + 1, tab->width() - 6);
    QCOMPARE(panel->y(), anchor.y() + 4);

    // Narrower and lower than the panel with its margins: pinned at the top-left margin.
    tab->resize(panel->width() + 4, panel->height() + 4);
    QCOMPARE(panel->pos(), QPoint(6, 6));

    // Closing the panel from code must also release the button, or the next click would uncheck it
    // instead of opening the panel.
    tab->closeAaPanel();
    QVERIFY(!panel->isVisible());
    QVERIFY(!aaButton(*tab)->isChecked());
}

// Provides main() with a QApplication, which widgets need, and runs the slots of the class. Since
// the Q_OBJECT class is defined in a .cpp file, the generated moc code has to be included after
// it.
QTEST_MAIN(TestTextPreviewTab)
#include "tst_text_previewtab.moc"
