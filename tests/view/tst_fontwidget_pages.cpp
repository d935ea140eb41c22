/*
 * Drives a FontWidget with small test fonts and checks which of its five tabs takes a change at
 * once and which one waits until it is shown. Two kinds of evidence are set side by side: the
 * widget's stale flags and the font that a page really displays, read back from its child widgets.
 * Most tests follow one path: open a font, select a character on the grid, bring a page to the
 * front, make a change, then compare the visible and hidden pages. The selection comes early
 * because the grid's font and the inspector's measurements are read through it. The rest cover
 * text, selection and scroll requests passing between the tabs, and a font engine that holds no
 * face.
 */
#include "view/fontwidget.h"

#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/glyph/glyphinspectorwidget.h"
#include "tabs/text/fontpreviewedit.h"
#include "tabs/text/samplepreviewtab.h"
#include "tabs/text/textpreviewtab.h"
#include "tabs/text/waterfalltab.h"
#include "tabs/text/waterfallwidget.h"
#include "view/variableaxesbar.h"
#include "viewtest.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextCursor>

using viewtest::fixture;
using viewtest::isCurrentPage;
using viewtest::pageName;
using viewtest::showPage;
using viewtest::tabs;
using namespace viewtest::pages;

namespace {

// The four pages that keep the font they were given until they are refreshed.
const QList<int> kFontPages{TextPage, SamplePage, CharactersPage, GlyphPage};

// Gives -1 when the font carries no weight axis setting, so an unset axis cannot pass for a real
// weight such as 400.
float weightOf(const QFont& font)
{
    const QFont::Tag tag("wght");
    return font.isVariableAxisSet(tag) ? font.variableAxisValue(tag) : -1.0f;
}

} // namespace

// The static helpers turn what a page displays into values that can be compared. QVERIFY and
// QCOMPARE return from the function they stand in when they fail, so the helpers that use them
// must return void, and a failure there ends the helper and not the calling test.
class TestFontWidgetPages : public QObject
{
    Q_OBJECT

private:
    // The result for the glyph page is the scroll area that holds the inspector, not the inspector
    // itself, because the scroll area is what the tab widget knows. A page number without a case
    // of its own also ends there.
    static QWidget* pageWidget(FontWidget& w, int page)
    {
        switch (page) {
        case TextPage:
            return w.textTab;
        case WaterfallPage:
            return w.waterfallTab;
        case SamplePage:
            return w.sampleTab;
        case CharactersPage:
            return w.charactersPage;
        default:
            return w.glyphPage;
        }
    }
    // There is no case for the waterfall: WaterfallPage would fall through to the glyph page's
    // flag. Callers therefore pass only pages from kFontPages.
    static bool isStale(const FontWidget& w, int page)
    {
        switch (page) {
        case TextPage:
            return w.textStale;
        case SamplePage:
            return w.sampleStale;
        case CharactersPage:
            return w.charactersStale;
        default:
            return w.glyphStale;
        }
    }

    static QString family(FontWidget& w) { return viewtest::combo(w, "comboBox_family")->currentText(); }
    // Read from the editor widget itself, so it shows the weight, spacing and features that have
    // reached the page, not those that FontWidget has merely noted.
    static QFont textFont(FontWidget& w) { return w.textTab->findChild<FontPreviewEdit*>()->font(); }
    // The fonts of the sample page's specimen rows (the captions keep the interface font).
    static QList<QFont> sampleFonts(FontWidget& w)
    {
        QList<QFont> fonts;
        const auto labels = w.sampleTab->findChildren<QLabel*>();
        for (QLabel* label : labels) {
            // Compares the whole family list with the family chosen in the combo box. A label
            // whose font names a second family is left out as well, and an empty result means that
            // no row uses the chosen font.
            if (label->font().families() == QStringList{family(w)})
                fonts << label->font();
        }
        return fonts;
    }
    // The font comes with the selected character's data, so the tests select a character before
    // they call this.
    static QFont gridFont(FontWidget& w) { return w.characterWidget->selectedCharInfo().font; }
    // The inspector's bounding box line, measured in the font it was given.
    static QString glyphBoxText(FontWidget& w)
    {
        // Matches four numbers in parentheses and nothing around them. Only the first two may be
        // negative: "(10, -5.5, 600, 700)" matches, "(10, 5, -3, 7)" does not.
        static const QRegularExpression box(QStringLiteral("^\\(-?[0-9.]+, -?[0-9.]+, [0-9.]+, [0-9.]+\\)$"));
        const auto labels = w.glyphInspector->findChildren<QLabel*>();
        for (QLabel* label : labels) {
            if (box.match(label->text()).hasMatch())
                return label->text();
        }
        return QString();
    }
    // What a page shows of its font, for the weight axis.
    static QString pageFontState(FontWidget& w, int page)
    {
        // Every page answers with a string, so that one map can hold the states of all of them.
        // The glyph page has no weight to read; its bounding box stands in, which changes when the
        // outline does.
        switch (page) {
        case TextPage:
            return QString::number(weightOf(textFont(w)));
        case SamplePage: {
            QStringList weights;
            for (const QFont& f : sampleFonts(w))
                weights << QString::number(weightOf(f));
            // Rows that agree shrink to one entry, so a page wholly at 400 gives "400". If one row
            // lagged behind, the result would be "400,900" and a comparison with a single weight
            // would fail.
            weights.removeDuplicates();
            return weights.join(QLatin1Char(','));
        }
        case CharactersPage:
            return QString::number(weightOf(gridFont(w)));
        default:
            return glyphBoxText(w);
        }
    }

    // A click on the character's cell, on the Characters page.
    static void clickCharacter(FontWidget& w, uint codePoint)
    {
        // Leaves the Characters page in front, so a test that needs another page calls showPage()
        // after this, not before.
        showPage(w, CharactersPage);
        // Lets pending layout work run before the cell's position is read for the click.
        QApplication::processEvents();
        // The position in the face's code point list serves as the cell index, which relies on the
        // grid showing the characters in that same order. A character the face lacks gives -1 and
        // stops here.
        const int index = int(w.engine.faceCodePoints(w.faceIndex).indexOf(codePoint));
        QVERIFY(index >= 0);
        const QRect cell = w.characterWidget->cellRectForIndex(index);
        QVERIFY(!cell.isEmpty());
        QTest::mouseClick(w.characterWidget, Qt::LeftButton, Qt::NoModifier, cell.center());
        // Confirms that the click landed on the intended cell; a shifted grid would otherwise
        // select a neighbour and mislead the test.
        QCOMPARE(w.characterWidget->selectedCodePoint(), codePoint);
    }
    static void moveWeightSlider(FontWidget& w, bool toMaximum)
    {
        QSlider* slider = w.axesBar->findChild<QSlider*>();
        QVERIFY(slider);
        // The spy has to exist before the slider moves. wait() counts only signals that arrive
        // after it starts, so the bar must report the change later from the event loop, not from
        // within setValue(). Setting the value the slider already has emits nothing, and the wait
        // would run out after two seconds.
        QSignalSpy changed(w.axesBar, &VariableAxesBar::sigAxesChanged);
        slider->setValue(toMaximum ? slider->maximum() : slider->minimum());
        QVERIFY(changed.wait(2000));
    }

private slots:
    // Qt Test runs the private slots as tests and pairs a slot ending in _data with the test of
    // the same name, so both names have to change together.
    void tabOrderAndTitles();
    void axisMoveRefreshesCurrentPageOnly_data();
    void axisMoveRefreshesCurrentPageOnly();
    void letterSpacingReachesGridOnlyWhenShown_data();
    void letterSpacingReachesGridOnlyWhenShown();
    void featureSwitchRefreshesOnlyTheTextFont_data();
    void featureSwitchRefreshesOnlyTheTextFont();
    void ligatureSwitchUnderLetterSpacing_data();
    void ligatureSwitchUnderLetterSpacing();
    void gridGetsFontOnLoad();
    void gridGetsFontWhenShownNotWhileHidden_data();
    void gridGetsFontWhenShownNotWhileHidden();
    void textTabReachesHiddenWaterfall();
    void aaPanelClosesAwayFromText_data();
    void aaPanelClosesAwayFromText();
    void setWaterfallEnabled_data();
    void setWaterfallEnabled();
    void selectionFollowsIntoInspectorTitle();
    void faceChangeResetsInspector_data();
    void faceChangeResetsInspector();
    void inspectRequestSwitchesAndScrolls_data();
    void inspectRequestSwitchesAndScrolls();
    void sendToTextAppendsAndShowsText_data();
    void sendToTextAppendsAndShowsText();
    void typographyGroupVisibility_data();
    void typographyGroupVisibility();
    void engineWithoutFacesGivesPagesEmptyData();
};

void TestFontWidgetPages::tabOrderAndTitles()
{
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_static.ttf")));
    QCOMPARE(viewtest::tabTitles(w),
             QStringList({"Text", "Waterfall", "Sample", "Characters", "Glyph Inspector"}));
    QTabWidget* tabWidget = tabs(w);
    // The page constants are used as tab indices throughout, so each one must match the position
    // of its own widget. Checking titles alone would miss two pages swapped beneath them.
    for (int page = TextPage; page <= GlyphPage; ++page)
        QCOMPARE(tabWidget->indexOf(pageWidget(w, page)), page);
    QCOMPARE(tabWidget->currentIndex(), 0);
    // The inspector sits in a scroll area of its own.
    auto* scroll = qobject_cast<QScrollArea*>(w.glyphPage);
    QVERIFY(scroll);
    QCOMPARE(scroll->widget(), w.glyphInspector);
}

void TestFontWidgetPages::axisMoveRefreshesCurrentPageOnly_data()
{
    QTest::addColumn<int>("current");
    // The waterfall is included although it is not in kFontPages: with it in front, all four of
    // those pages have to wait.
    for (int page : {TextPage, WaterfallPage, SamplePage, CharactersPage, GlyphPage})
        QTest::newRow(pageName(page)) << page;
}

// Moving an axis refreshes the page in view at once; every other page keeps its font until it is
// shown, and then gets the new one.
void TestFontWidgetPages::axisMoveRefreshesCurrentPageOnly()
{
    QFETCH(int, current);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_view_wght.ttf"));
    // Without a selection the grid has no font to report here and the inspector no bounding box.
    // The click comes before showPage() because it switches to the Characters page.
    clickCharacter(w, 'A');
    showPage(w, current);

    QMap<int, QString> before;
    for (int page : kFontPages) {
        before[page] = pageFontState(w, page);
        // An empty state would mean that nothing was measured, and the later comparisons would
        // prove nothing.
        QVERIFY2(!before[page].isEmpty(), pageName(page));
    }
    // The starting weight is pinned for the pages that report one; the glyph page is left out
    // because its state is a bounding box.
    for (int page : {TextPage, SamplePage, CharactersPage})
        QCOMPARE(pageFontState(w, page), QStringLiteral("400"));

    moveWeightSlider(w, true);
    for (int page : kFontPages) {
        if (page == current) {
            QVERIFY2(pageFontState(w, page) != before[page], pageName(page));
            QVERIFY2(!isStale(w, page), pageName(page));
        } else {
            QCOMPARE(pageFontState(w, page), before[page]);
            QVERIFY2(isStale(w, page), pageName(page));
        }
    }

    // Each page left behind gets the new font when shown, and only that page does.
    QList<int> waiting;
    for (int page : kFontPages) {
        if (page != current)
            waiting << page;
    }
    // takeFirst() removes the page before it is shown, so the inner loop covers just those still
    // waiting. With Sample in front the list is Text, Characters, Glyph: once Text is shown,
    // Characters and Glyph must still hold their old state and their stale flags.
    while (!waiting.isEmpty()) {
        const int page = waiting.takeFirst();
        showPage(w, page);
        QVERIFY2(pageFontState(w, page) != before[page], pageName(page));
        if (page != GlyphPage)
            QCOMPARE(pageFontState(w, page), QStringLiteral("900"));
        QVERIFY2(!isStale(w, page), pageName(page));
        for (int other : waiting) {
            QCOMPARE(pageFontState(w, other), before[other]);
            QVERIFY2(isStale(w, other), pageName(other));
        }
    }
    // The loop above does not show the waterfall, so unless it was the starting page it must have
    // received the new weight while hidden.
    const QFont::Tag wght("wght");
    QCOMPARE(w.waterfallTab->waterfallWidget()->rowFont(16).variableAxisValue(wght), 900.0f);
}

void TestFontWidgetPages::letterSpacingReachesGridOnlyWhenShown_data()
{
    QTest::addColumn<int>("current");
    QTest::newRow("text") << int(TextPage);
    QTest::newRow("characters") << int(CharactersPage);
    QTest::newRow("glyph") << int(GlyphPage);
}

void TestFontWidgetPages::letterSpacingReachesGridOnlyWhenShown()
{
    QFETCH(int, current);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_view_static.ttf"));
    showPage(w, current);
    // Loading has already brought the grid up to date. A flag set at this point would make the
    // check after the spacing change meaningless.
    QVERIFY(!w.charactersStale);

    w.setLetterSpacing(2.0);
    // The text tab gets its spacing at once, also while hidden.
    const QFont text = textFont(w);
    // AbsoluteSpacing makes 2.0 a distance added between letters, where the percentage type would
    // scale their width.
    QCOMPARE(text.letterSpacingType(), QFont::AbsoluteSpacing);
    QCOMPARE(text.letterSpacing(), 2.0);
    // The flag is raised unless the Characters page is in front, since a visible grid is refreshed
    // at once.
    QCOMPARE(w.charactersStale, current != CharactersPage);
    showPage(w, CharactersPage);
    QVERIFY(!w.charactersStale);
}

void TestFontWidgetPages::featureSwitchRefreshesOnlyTheTextFont_data()
{
    QTest::addColumn<int>("current");
    QTest::newRow("text") << int(TextPage);
    QTest::newRow("sample") << int(SamplePage);
    QTest::newRow("characters") << int(CharactersPage);
}

// A feature switch concerns the text font alone: on the Text page it applies at once, elsewhere
// when the Text page is next shown; no other page is touched.
void TestFontWidgetPages::featureSwitchRefreshesOnlyTheTextFont()
{
    QFETCH(int, current);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    // Needed for gridFont() below, which reads the font through the selection.
    clickCharacter(w, 'a');
    showPage(w, current);

    const QList<FontFeatureInfo>& features = w.engine.inspectFace(w.faceIndex).features;
    // The place of "smcp" in the face's feature list is also the index of its button. The size
    // comparison below backs this up: one button per feature, with none skipped.
    qsizetype smcp = -1;
    for (qsizetype i = 0; i < features.size(); ++i) {
        if (features.at(i).tag == "smcp")
            smcp = i;
    }
    QVERIFY(smcp >= 0);
    const QList<QPushButton*> pills = w.featurePillButtons();
    QCOMPARE(pills.size(), features.size());

    const QFont::Tag tag("smcp");
    // The feature must be off at the start, or finding it in the font later would not show that
    // the click did it.
    QVERIFY(!textFont(w).isFeatureSet(tag));
    const QList<QFont> samples = sampleFonts(w);
    const QFont grid = gridFont(w);
    QVERIFY(!samples.isEmpty());
    // The flags are recorded rather than assumed to be false, so the test asks only that the
    // switch leaves them as they were.
    QList<bool> staleBefore;
    for (int page : {SamplePage, CharactersPage, GlyphPage})
        staleBefore << isStale(w, page);

    pills.at(smcp)->click();
    // The switch itself is on at once from any page; what waits is its way into the text font.
    QVERIFY(w.isFeatureEnabled("smcp"));
    QCOMPARE(textFont(w).isFeatureSet(tag), current == TextPage);
    QCOMPARE(w.textStale, current != TextPage);
    QList<bool> staleAfter;
    for (int page : {SamplePage, CharactersPage, GlyphPage})
        staleAfter << isStale(w, page);
    QCOMPARE(staleAfter, staleBefore);
    QCOMPARE(sampleFonts(w), samples);
    QCOMPARE(gridFont(w), grid);

    // Showing the page makes up for the change that was held back. In the row that starts on Text
    // the font already has the feature and must simply keep it.
    showPage(w, TextPage);
    QVERIFY(textFont(w).isFeatureSet(tag));
    QCOMPARE(textFont(w).featureValue(tag), 1u);
    QVERIFY(!w.textStale);
    for (const QFont& f : sampleFonts(w))
        QVERIFY(!f.isFeatureSet(tag));
}

void TestFontWidgetPages::ligatureSwitchUnderLetterSpacing_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<bool>("ligaSet");
    // Qt drops ligatures itself under letter spacing; the switch stays out of the font.
    QTest::newRow("spaced") << 2.0 << false;
    QTest::newRow("unspaced") << 0.0 << true;
}

void TestFontWidgetPages::ligatureSwitchUnderLetterSpacing()
{
    QFETCH(double, spacing);
    QFETCH(bool, ligaSet);
    FontWidget w;
    QVERIFY(w.init(fixture("fx_viewpages_features.ttf")));
    // Spacing is set before the switches, so the text font is built with both in play.
    w.setLetterSpacing(spacing);
    w.setFeatureEnabled("liga", false);
    // Acts as a control: a feature that spacing does not concern must still reach the font, so a
    // missing "liga" cannot come from all features being dropped.
    w.setFeatureEnabled("smcp", true);
    const QFont font = textFont(w);
    const QFont::Tag liga("liga");
    QCOMPARE(font.isFeatureSet(liga), ligaSet);
    // Off has to be written as an explicit 0. Fonts apply standard ligatures by default, so
    // leaving the tag out would keep them on.
    if (ligaSet)
        QCOMPARE(font.featureValue(liga), 0u);
    QCOMPARE(font.featureValue(QFont::Tag("smcp")), 1u);
    // The resolve mask tells whether spacing was set on the font at all. A spacing of 0.0 must
    // leave it unset, not set it to zero.
    QCOMPARE(bool(font.resolveMask() & QFont::LetterSpacingResolved), spacing != 0.0);
    if (spacing != 0.0) {
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(font.letterSpacing(), spacing);
    }
}

// The grid gets its font while loading, although its page is not the one in view.
void TestFontWidgetPages::gridGetsFontOnLoad()
{
    FontWidget w;
    QVERIFY(w.init(fixture("fx_view_wght.ttf")));
    QVERIFY(isCurrentPage(w, TextPage));
    QVERIFY(!w.charactersStale);
    // Selected through the API instead of a click, because the window has not been shown and the
    // Characters page is not in front.
    w.characterWidget->setSelectedCodePoint('A');
    const QFont font = gridFont(w);
    QCOMPARE(font.families(), QStringList{QStringLiteral("Glyphary Fx View Weight")});
    QCOMPARE(weightOf(font), 400.0f);
    QCOMPARE(w.characterWidget->getCharCount(), 6);
}

void TestFontWidgetPages::gridGetsFontWhenShownNotWhileHidden_data()
{
    // A size of 0 or an empty style means that the test leaves that setting alone. The last row
    // makes two changes while the grid is hidden, and showing it once must bring in both.
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("style");
    QTest::addColumn<float>("weight");
    QTest::newRow("size") << 24 << QString() << 400.0f;
    // Both styles are instances of the one variable face: the grid keeps its selection.
    QTest::newRow("style") << 0 << QStringLiteral("Bold") << 700.0f;
    QTest::newRow("size and style") << 36 << QStringLiteral("Bold") << 700.0f;
}

void TestFontWidgetPages::gridGetsFontWhenShownNotWhileHidden()
{
    QFETCH(int, size);
    QFETCH(QString, style);
    QFETCH(float, weight);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_view_wght.ttf"));
    // Selects 'A' while the grid still has weight 400, the value it must keep while hidden.
    clickCharacter(w, 'A');
    showPage(w, TextPage);

    if (size)
        w.setCurrentFontSize(size);
    if (!style.isEmpty())
        viewtest::combo(w, "comboBox_style")->setCurrentText(style);
    // In the size row the weight is 400 before and after, so there the flag alone tells that the
    // grid is waiting.
    QVERIFY(w.charactersStale);
    QCOMPARE(weightOf(gridFont(w)), 400.0f);
    // The pages that take every change at once have it already.
    QCOMPARE(weightOf(textFont(w)), weight);
    // The sample page is hidden here and yet up to date. Size and style changes reach it at once,
    // whereas an axis move leaves it waiting.
    QCOMPARE(pageFontState(w, SamplePage), QString::number(weight));
    if (size) {
        QCOMPARE(textFont(w).pointSize(), size);
        QCOMPARE(w.waterfallTab->waterfallWidget()->highlightedSize(), size);
    }

    showPage(w, CharactersPage);
    QVERIFY(!w.charactersStale);
    QCOMPARE(weightOf(gridFont(w)), weight);
    QCOMPARE(w.characterWidget->selectedCodePoint(), uint('A'));
}

// Typing, the viewer's texts, the characters tab's additions and the invert switch all reach the
// waterfall while it is hidden.
void TestFontWidgetPages::textTabReachesHiddenWaterfall()
{
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_view_static.ttf"));
    WaterfallWidget* waterfall = w.waterfallTab->waterfallWidget();
    w.setCurrentText(QStringLiteral("Hamburg\nsecond line"));
    // The waterfall previews the first line alone, which is why the text has two.
    QCOMPARE(waterfall->previewText(), QStringLiteral("Hamburg"));

    auto* editor = w.textTab->findChild<FontPreviewEdit*>();
    QVERIFY(editor);
    QTextCursor cursor = editor->textCursor();
    // Position 7 is the end of "Hamburg", so the typed letters extend the first line and must show
    // in the waterfall. textCursor() returns a copy, so the moved cursor has to be set back on the
    // editor.
    cursor.setPosition(7);
    editor->setTextCursor(cursor);
    QTest::keyClicks(editor, QStringLiteral("efonts"));
    QCOMPARE(w.getCurrentText(), QStringLiteral("Hamburgefonts\nsecond line"));
    QVERIFY(isCurrentPage(w, TextPage));
    QCOMPARE(waterfall->previewText(), QStringLiteral("Hamburgefonts"));

    // Sent from the Characters page, the waterfall still follows.
    showPage(w, CharactersPage);
    // The addition goes to the end of the whole text, here the second line, so "second line"
    // becomes "second linen" and the waterfall's first line stays as it was.
    emit w.charactersTab->sigInsertTextRequested(QStringLiteral("n"));
    QCOMPARE(w.getCurrentText(), QStringLiteral("Hamburgefonts\nsecond linen"));
    QCOMPARE(waterfall->previewText(), QStringLiteral("Hamburgefonts"));
    w.setCurrentText(QStringLiteral("Ohne"));
    QCOMPARE(waterfall->previewText(), QStringLiteral("Ohne"));

    // The text tab's own Invert switch.
    showPage(w, TextPage);
    // The colour is kept so that the second click can be checked to restore exactly this one, not
    // just some other colour.
    const QColor plain = waterfall->baseColor();
    QPushButton* invert =
        viewtest::findButton(w.textTab, [](const QPushButton* b) { return b->text() == QLatin1String("Invert"); });
    QVERIFY(invert);
    invert->click();
    QVERIFY(w.isInvertPreview());
    QVERIFY(waterfall->baseColor() != plain);
    invert->click();
    QCOMPARE(waterfall->baseColor(), plain);
}

// The line height and letter spacing panel never stays open over another page or a folded header.
void TestFontWidgetPages::aaPanelClosesAwayFromText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("collapse");
    for (int page : {WaterfallPage, SamplePage, CharactersPage, GlyphPage})
        QTest::addRow("%s", pageName(page)) << page << false;
    // This row stays on the Text page, so folding the header is the only thing that can close the
    // panel.
    QTest::newRow("collapse") << int(TextPage) << true;
}

void TestFontWidgetPages::aaPanelClosesAwayFromText()
{
    QFETCH(int, page);
    QFETCH(bool, collapse);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_view_static.ttf"));
    // Found by its tooltip, so a change to that text has to be made here too. The button's checked
    // state stands for the open panel.
    QPushButton* aa = viewtest::findButton(w.textTab, [](const QPushButton* b) {
        return b->toolTip() == QLatin1String("Line height and letter spacing");
    });
    QVERIFY(aa && aa->isCheckable());
    aa->setChecked(true);
    if (collapse)
        w.setCollapsed(true);
    else
        showPage(w, page);
    QVERIFY(!aa->isChecked());
}

void TestFontWidgetPages::setWaterfallEnabled_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("expected");
    // Switching off leads to the Text page from every start, even from Sample or Characters, where
    // the waterfall was not in front to begin with.
    for (int page : {TextPage, WaterfallPage, SamplePage, CharactersPage, GlyphPage}) {
        QTest::addRow("on from %s", pageName(page)) << page << true << int(WaterfallPage);
        QTest::addRow("off from %s", pageName(page)) << page << false << int(TextPage);
    }
}

void TestFontWidgetPages::setWaterfallEnabled()
{
    QFETCH(int, from);
    QFETCH(bool, on);
    QFETCH(int, expected);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_view_static.ttf"));
    showPage(w, from);
    // Enabled means no more than that the waterfall is the current page; both checks of
    // isWaterfallEnabled() depend on that.
    QCOMPARE(w.isWaterfallEnabled(), from == WaterfallPage);
    w.setWaterfallEnabled(on);
    QVERIFY(isCurrentPage(w, expected));
    QCOMPARE(w.isWaterfallEnabled(), on);
}

// The inspector follows the grid's selection while it is hidden, and its tab says which
// character it shows.
void TestFontWidgetPages::selectionFollowsIntoInspectorTitle()
{
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_view_duo.ttc"));
    clickCharacter(w, 'A');
    QVERIFY(isCurrentPage(w, CharactersPage));
    QVERIFY(w.glyphInspector->hasSelection());
    QCOMPARE(w.glyphInspector->currentCodePoint(), uint('A'));
    // The code point is written in hexadecimal with at least four digits: 'A' is 0x41 and becomes
    // U+0041.
    QCOMPARE(viewtest::tabTitles(w).at(GlyphPage), QStringLiteral("Glyph Inspector - U+0041"));
    QVERIFY(!w.glyphStale);

    // A click beside the cells selects nothing.
    const QRect last = w.characterWidget->cellRectForIndex(w.characterWidget->getCharCount() - 1);
    // The last row needs a free cell's width to its right. With a right edge at 99 and a width of
    // 50, the click below goes to x = 99 + 25 + 1 = 125, past the last cell but still inside the
    // widget as long as that is wider than 149.
    QVERIFY(last.right() + last.width() < w.characterWidget->width());
    QTest::mouseClick(w.characterWidget, Qt::LeftButton, Qt::NoModifier,
                      QPoint(last.right() + last.width() / 2 + 1, last.center().y()));
    // Code point 0 stands for no selection.
    QCOMPARE(w.characterWidget->selectedCodePoint(), 0u);
    QVERIFY(!w.glyphInspector->hasSelection());
    QCOMPARE(viewtest::tabTitles(w).at(GlyphPage), QStringLiteral("Glyph Inspector"));

    clickCharacter(w, 'o');
    QCOMPARE(viewtest::tabTitles(w).at(GlyphPage), QStringLiteral("Glyph Inspector - U+006F"));
    // The title was already right while the page was hidden; showing the page must not alter it.
    showPage(w, GlyphPage);
    QCOMPARE(viewtest::currentTitle(w), QStringLiteral("Glyph Inspector - U+006F"));
}

void TestFontWidgetPages::faceChangeResetsInspector_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("kept");
    // Regular and Bold are two faces of the collection.
    QTest::newRow("other face") << QStringLiteral("fx_view_duo.ttc") << QStringLiteral("Bold") << false;
    // Regular and Bold are named instances of the one variable face.
    QTest::newRow("same face") << QStringLiteral("fx_view_wght.ttf") << QStringLiteral("Bold") << true;
}

void TestFontWidgetPages::faceChangeResetsInspector()
{
    QFETCH(QString, file);
    QFETCH(QString, style);
    QFETCH(bool, kept);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, qPrintable(file)));
    clickCharacter(w, 'H');
    // Taken before the style changes, to tell a move to another face from a move within the same
    // one.
    const int face = w.faceIndex;
    viewtest::combo(w, "comboBox_style")->setCurrentText(style);
    // A combo box that cannot be edited ignores a text it does not list, so this confirms that the
    // style exists and was really chosen.
    QCOMPARE(viewtest::combo(w, "comboBox_style")->currentText(), style);
    QCOMPARE(w.faceIndex != face, !kept);
    QCOMPARE(w.glyphInspector->hasSelection(), kept);
    QCOMPARE(viewtest::tabTitles(w).at(GlyphPage),
             kept ? QStringLiteral("Glyph Inspector - U+0048") : QStringLiteral("Glyph Inspector"));
    // Grid and inspector must agree: both keep 'H' within one face, and both drop it when the face
    // changes.
    QCOMPARE(w.characterWidget->selectedCodePoint(), kept ? uint('H') : 0u);
}

void TestFontWidgetPages::inspectRequestSwitchesAndScrolls_data()
{
    QTest::addColumn<bool>("toPreview");
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("inspect: top") << false << true;
    QTest::newRow("double-click: bottom") << true << true;
    // The page's first layout happens after the request.
    QTest::newRow("first show, top") << false << false;
    QTest::newRow("first show, bottom") << true << false;
}

void TestFontWidgetPages::inspectRequestSwitchesAndScrolls()
{
    QFETCH(bool, toPreview);
    QFETCH(bool, shownBefore);
    FontWidget w;
    // Short enough that the inspector scrolls.
    QVERIFY(viewtest::openShown(w, "fx_view_static.ttf", QSize(900, 420)));
    clickCharacter(w, 'A');
    auto* scroll = qobject_cast<QScrollArea*>(w.glyphPage);
    QVERIFY(scroll);
    QScrollBar* bar = scroll->verticalScrollBar();
    // Showing the page once gives it a layout and a real scroll range. The rows that skip this
    // make the request meet a page without either.
    if (shownBefore) {
        showPage(w, GlyphPage);
        // The range appears only after the layout has run, so the check is repeated until it does.
        QTRY_VERIFY(bar->maximum() > 0);
        // Start from the other end.
        bar->setValue(toPreview ? 0 : bar->maximum());
        showPage(w, CharactersPage);
    }

    // Asks for 'H' while 'A' is selected, so the inspector can only show it if the request itself
    // carried the character.
    emit w.charactersTab->inspectRequested('H', toPreview);
    QVERIFY(isCurrentPage(w, GlyphPage));
    QCOMPARE(w.glyphInspector->currentCodePoint(), uint('H'));
    QCOMPARE(viewtest::currentTitle(w), QStringLiteral("Glyph Inspector - U+0048"));
    // Once the page has settled, nothing moves the bar any more.
    QTest::qWait(100);
    // With no scroll range, top and bottom would both be 0 and the next check would pass in every
    // row.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), toPreview ? bar->maximum() : 0);
}

void TestFontWidgetPages::sendToTextAppendsAndShowsText_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::newRow("one character") << QStringLiteral("\u00e9") << QStringLiteral("Hamburg\u00e9") << int(TextPage);
    // This character takes two UTF-16 code units, and both must arrive together and in order.
    QTest::newRow("beyond the basic plane") << QStringLiteral("\U0001F600") << QStringLiteral("Hamburg\U0001F600")
                                            << int(TextPage);
    // Nothing to send adds nothing and also leaves the user on the Characters page.
    QTest::newRow("empty") << QString() << QStringLiteral("Hamburg") << int(CharactersPage);
}

void TestFontWidgetPages::sendToTextAppendsAndShowsText()
{
    QFETCH(QString, sent);
    QFETCH(QString, text);
    QFETCH(int, page);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    w.setCurrentText(QStringLiteral("Hamburg"));
    showPage(w, CharactersPage);
    emit w.charactersTab->sigInsertTextRequested(sent);
    QCOMPARE(w.getCurrentText(), text);
    QVERIFY(isCurrentPage(w, page));
    // The text is a single line, so the waterfall's preview equals all of it.
    QCOMPARE(w.waterfallTab->waterfallWidget()->previewText(), text);
}

void TestFontWidgetPages::typographyGroupVisibility_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shown");
    QTest::newRow("static") << QStringLiteral("fx_view_static.ttf") << false;
    QTest::newRow("variable") << QStringLiteral("fx_view_wght.ttf") << true;
    // What counts is that the font has an axis at all, not that it has a weight axis.
    QTest::newRow("variable without weight axis") << QStringLiteral("fx_view_wdth.ttf") << true;
}

void TestFontWidgetPages::typographyGroupVisibility()
{
    QFETCH(QString, file);
    QFETCH(bool, shown);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, qPrintable(file)));
    QGroupBox* group = w.typographyGroup;
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Typography"));
    // isVisible() is true only when the parents are visible too, so the window has to be shown for
    // this test.
    QCOMPARE(group->isVisible(), shown);
    w.setCollapsed(true);
    QVERIFY(!group->isVisible());
    w.setCollapsed(false);
    // Unfolding restores the earlier state and does not simply show the group: for the static font
    // it stays hidden.
    QCOMPARE(group->isVisible(), shown);
    if (shown) {
        // Between the header and the pages.
        QVERIFY(group->geometry().bottom() < tabs(w)->geometry().top());
        // The label's position is mapped to the window because a widget's own coordinates start at
        // its parent, and the two could not be compared otherwise.
        QVERIFY(group->geometry().top() > viewtest::infoLabel(w)->mapTo(&w, QPoint(0, 0)).y());
    }
}

// A file the engine cannot open still previews through Qt; the pages get empty inspection data.
void TestFontWidgetPages::engineWithoutFacesGivesPagesEmptyData()
{
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    // Counts above zero and a selection are set up first, so that the empty results below are a
    // real change.
    QCOMPARE(w.characterWidget->getCharCount(), 8);
    QCOMPARE(w.featurePillButtons().size(), 2);
    clickCharacter(w, 'A');

    // What loading does for such a file: the family's refresh with an engine that holds no face.
    w.engine.close();
    // Has to follow close(), so that the refresh asks an engine that no longer holds a face.
    w.onNameChanged();
    QCOMPARE(w.characterWidget->getCharCount(), 0);
    QVERIFY(w.featurePillButtons().isEmpty());
    QVERIFY(!w.glyphInspector->hasSelection());
    QCOMPARE(viewtest::tabTitles(w).at(GlyphPage), QStringLiteral("Glyph Inspector"));
    QVERIFY(viewtest::infoLabel(w)->text().startsWith(QStringLiteral("0 Characters\n")));
    QVERIFY(!w.typographyGroup->isVisible());

    // A direct request for a glyph must also get an answer without a face: an invalid outline, no
    // name and 0 units per em.
    const FontWidget::GlyphInspectData data = w.inspectGlyphData('A');
    QVERIFY(!data.outline.valid);
    QVERIFY(data.glyphName.isEmpty());
    QCOMPARE(data.metrics.unitsPerEm, 0);

    // The pages still render the family through Qt.
    QCOMPARE(textFont(w).families(), QStringList{QStringLiteral("Glyphary Fx View Pages")});
    showPage(w, SamplePage);
    QVERIFY(!sampleFonts(w).isEmpty());
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFontWidgetPages)
#include "tst_fontwidget_pages.moc"
