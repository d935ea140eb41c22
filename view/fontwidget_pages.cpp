// The five pages of the main view and the Typography group: creating and wiring them, and which
// change hands which page a new font at once and which page it leaves stale until it is shown.

#include "view/fontwidget.h"

#include "engine/unicodeblocks.h"
#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/glyph/glyphinspectorwidget.h"
#include "tabs/text/samplepreviewtab.h"
#include "tabs/text/textpreviewtab.h"
#include "tabs/text/waterfalltab.h"
#include "ui_fontwidget.h"
#include "view/variableaxesbar.h"
#include "widgetkit/fontui.h"

#include <QGroupBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Text page.

void FontWidget::initTextTab()
{
    // Runs before initWaterfallTab(), which takes its first text from this page and places itself
    // behind it.
    if (!ui)
        return;
    textTab = new TextPreviewTab(this);
    ui->tabWidget->addTab(textTab, tr("Text"));

    connect(textTab, &TextPreviewTab::sigToast, this, &FontWidget::sigToast);
    connect(textTab, &TextPreviewTab::sigPreviewTextChanged, this, [this](const QString& text) {
        // Tested at each signal rather than once at connection time, because the waterfall is
        // created after this page and may be absent.
        if (waterfallTab)
            waterfallTab->setPreviewText(text);
    });
    connect(textTab, &TextPreviewTab::sigZoomRequested, this, &FontWidget::zoomSize);
    // The spacing value itself is not used here; the signal only causes the page fonts to be built
    // again.
    connect(textTab, &TextPreviewTab::sigLetterSpacingChanged, this, [this](double) { updateTabTextPreview(); });
    connect(textTab, &TextPreviewTab::sigFeaturesChanged, this, [this] {
        // Features can change while another page is current. The reset action is updated in either
        // case, while the text page may only be marked stale.
        updateResetFeatureActionState();
        refreshActiveTabFromFeatures();
    });
    connect(textTab, &TextPreviewTab::sigInteractionClearFocus, this, &FontWidget::clearViewerFocus);
    connect(textTab, &TextPreviewTab::sigInvertPreviewChanged, this, [this](bool on) {
        if (waterfallTab)
            waterfallTab->setInverted(on);
    });
}

// Hands out fonts after a change that concerns several pages. The text page, the inspector and the
// sample get theirs at once, even while hidden. The grid gets its font only when it is current;
// otherwise it is marked stale and applyPageRules() catches up when it is shown.
void FontWidget::updateTabTextPreview()
{
    // The waterfall takes only the size, as it fetches its fonts through the provider set in
    // initWaterfallTab(). This comes before the text page test, so it also happens without a text
    // page.
    if (waterfallTab)
        waterfallTab->setCurrentSize(getCurrentFontSize());
    if (!textTab)
        return;
    const int size = getCurrentFontSize();
    const QFont textFont = buildPreviewFont(size, TextTabRole);
    const QFont sampleFont = buildPreviewFont(size, SampleRole);
    const QFont glyphFont = buildPreviewFont(size, GlyphRole);

    textTab->applyFont(textFont);
    textStale = false;

    if (isCurrentPage(charactersPage)) {
        if (charactersTab)
            charactersTab->updateFont(glyphFont);
        charactersStale = false;
    } else {
        // Set even if the grid was up to date, because the fonts built above may differ from the
        // one it holds.
        charactersStale = true;
    }
    if (glyphInspector) {
        updateGlyphInspectorFont(glyphFont);
        glyphStale = false;
    }
    if (sampleTab) {
        sampleTab->setSampleFont(sampleFont);
        sampleStale = false;
    }
}

void FontWidget::refreshTextWidgetsFromFont()
{
    // Leaves textStale alone; the callers clear it after this returns.
    if (textTab)
        textTab->applyFont(buildPreviewFont(getCurrentFontSize(), TextTabRole));
}

// Waterfall and sample pages.

void FontWidget::initWaterfallTab()
{
    if (!ui)
        return;
    waterfallTab = new WaterfallTab(this);
    // Built on demand: the face, style and axis values current when the waterfall asks.
    waterfallTab->setFontProvider([this](int size) { return buildPreviewFont(size, WaterfallRole); });
    waterfallTab->setDpr(dpr);
    waterfallTab->setCurrentSize(getCurrentFontSize());
    // If there is no text page yet, the waterfall starts empty and is filled by the next
    // sigPreviewTextChanged.
    waterfallTab->setPreviewText(textTab ? textTab->currentText() : QString());
    // Inserted rather than appended, so it sits right behind the text page whatever was added
    // before. This shifts later pages, which is why pages are looked up by widget and not by a
    // stored index.
    ui->tabWidget->insertTab(1, waterfallTab, tr("Waterfall"));

    // A click on a size in the waterfall makes it the size of the whole view.
    connect(waterfallTab, &WaterfallTab::sigSizeClicked, this, &FontWidget::setCurrentFontSize);
    connect(waterfallTab, &WaterfallTab::sigZoomRequested, this, &FontWidget::zoomSize);
    connect(waterfallTab, &WaterfallTab::sigInteractionClearFocus, this, &FontWidget::clearViewerFocus);
}

void FontWidget::initSampleTab()
{
    if (!ui)
        return;
    sampleTab = new SamplePreviewTab(this);
    sampleTab->setDpr(dpr);
    ui->tabWidget->addTab(sampleTab, tr("Sample"));
    connect(sampleTab, &SamplePreviewTab::sigZoomRequested, this, &FontWidget::zoomSize);
    connect(sampleTab, &SamplePreviewTab::sigInteractionClearFocus, this, &FontWidget::clearViewerFocus);
}

// The waterfall has no stale flag: it is refreshed each time it is shown, so a change made while
// it was hidden needs no record.
void FontWidget::refreshWaterfallTab()
{
    if (!waterfallTab)
        return;
    waterfallTab->refreshFont();
    waterfallTab->setCurrentSize(getCurrentFontSize());
}

// The full update: it hands over the family name and the engine's sample probe along with the
// font. After a mere change of axes, setSampleFont() with a new font is enough.
void FontWidget::updateSamplePreview()
{
    if (!sampleTab || !ui)
        return;
    sampleTab->updateSample(ui->comboBox_family->currentText(),
                            buildPreviewFont(getCurrentFontSize(), SampleRole),
                            engine.probeSampleForFace(faceIndex));
    sampleStale = false;
}

// Characters and glyph inspector pages.

void FontWidget::initCharTab()
{
    // Must run before initGlyphTab(), which connects to the tab created here.
    if (!ui)
        return;
    charactersTab = new CharactersTab(this);
    charactersTab->setDpr(dpr);
    characterWidget = charactersTab->characterWidget();
    ui->tabWidget->addTab(charactersTab, tr("Characters"));
    // Here the page and the tab are one object. The glyph page differs: its page is the scroll
    // area around the inspector.
    charactersPage = charactersTab;
    if (characterWidget)
        characterWidget->installEventFilter(this);

    connect(charactersTab, &CharactersTab::sigCopyToastRequested, this, &FontWidget::sigToast);
    connect(charactersTab, &CharactersTab::sigCharCellSizeChanged, this, &FontWidget::sigCharCellSizeChanged);
    connect(charactersTab, &CharactersTab::sigInteractionClearFocus, this, &FontWidget::clearViewerFocus);
    connect(charactersTab, &CharactersTab::sigInsertTextRequested, this, &FontWidget::onInsertTextRequested);
}

void FontWidget::initGlyphTab()
{
    if (!ui)
        return;
    auto* scrollArea = new QScrollArea(this);
    glyphInspector = new GlyphInspectorWidget(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    // The scroll area takes over ownership of the inspector, which was created as a child of this
    // view.
    scrollArea->setWidget(glyphInspector);
    ui->tabWidget->addTab(scrollArea, tr("Glyph Inspector"));
    // isCurrentPage() compares with the widgets held by the tab widget, so the scroll area has to
    // be stored. The inspector itself would not match.
    glyphPage = scrollArea;

    // If the characters tab does not exist by now, these connections are not made later either,
    // and the inspector would not follow the grid.
    if (charactersTab) {
        connect(charactersTab, &CharactersTab::selectionChangedCodePoint, this,
                &FontWidget::onCharacterSelectionChanged);
        connect(charactersTab, &CharactersTab::inspectRequested, this, &FontWidget::onInspectRequested);
    }
}

void FontWidget::syncCharacterCodePoints()
{
    // Gives the grid the code points and glyph ids of the current face, or empty lists when the
    // engine has none. It then drops the inspector's selection, which belonged to the former
    // content.
    if (!charactersTab)
        return;
    if (engine.faceCount() > 0) {
        charactersTab->setCodePoints(engine.faceCodePoints(faceIndex), engine.faceCodePointGlyphIds(faceIndex), {});
        // Glyph names are read from the font only when the tab first needs them.
        const QPointer<FontWidget> guard(this);
        // The face is copied, so names asked for later belong to the face whose code points were
        // just set, even if faceIndex has moved on. The guarded pointer covers a call that comes
        // after the view is gone.
        const int face = faceIndex;
        charactersTab->setGlyphNameProvider([guard, face]() -> QList<QString> {
            if (!guard || guard->engine.faceCount() == 0)
                return {};
            return guard->engine.faceGlyphNames(face);
        });
    } else {
        charactersTab->setCodePoints({}, {}, {});
    }
    if (glyphInspector && glyphInspector->hasSelection()) {
        glyphInspector->clearSelection();
        // The tab title names the selected code point, so it has to be reset together with the
        // selection.
        setGlyphPageTitle(0);
    }
}

// Code point 0 means no selection: the metrics are filled in all the same, while outline and name
// stay empty.
FontWidget::GlyphInspectData FontWidget::inspectGlyphData(uint codePoint)
{
    GlyphInspectData data;
    // One set of axis values serves both metrics and outline, so the guide lines fit the shape
    // drawn with them.
    const QHash<QByteArray, float> values = variableAxisValues();
    data.metrics = engine.decorationMetrics(faceIndex, values);
    if (codePoint != 0) {
        data.outline = engine.glyphOutline(faceIndex, codePoint, values);
        data.glyphName = engine.glyphIdentity(faceIndex, codePoint).glyphName;
    }
    return data;
}

// Changes the font but keeps the selection. It is also used with nothing selected, when the
// inspector still gets the metrics of the face.
void FontWidget::updateGlyphInspectorFont(const QFont& font)
{
    if (!glyphInspector)
        return;
    const uint cp = glyphInspector->hasSelection() ? glyphInspector->currentCodePoint() : 0;
    const GlyphInspectData data = inspectGlyphData(cp);
    glyphInspector->updateFont(font, data.metrics, data.outline, data.glyphName);
}

void FontWidget::refreshGlyphInspectorFromFont()
{
    if (glyphInspector)
        updateGlyphInspectorFont(buildPreviewFont(getCurrentFontSize(), GlyphRole));
}

// A code point of 0 brings back the plain title. The index is looked up each time because
// inserting another page can move this one.
void FontWidget::setGlyphPageTitle(uint codePoint)
{
    if (!ui || !glyphPage)
        return;
    const int index = ui->tabWidget->indexOf(glyphPage);
    if (index < 0)
        return;
    ui->tabWidget->setTabText(index, codePoint != 0
                                         ? tr("Glyph Inspector - %1").arg(unicode_blocks::formatCodePoint(codePoint))
                                         : tr("Glyph Inspector"));
}

// Runs at once, also while the inspector is hidden: it always shows the grid's selection.
void FontWidget::onCharacterSelectionChanged(uint codePoint)
{
    if (!glyphInspector)
        return;
    const GlyphInspectData data = inspectGlyphData(codePoint);
    glyphInspector->updateGlyph(codePoint, buildPreviewFont(getCurrentFontSize(), GlyphRole), filePath,
                                data.metrics, data.outline, data.glyphName);
    // The inspector has just received current font, metrics and outline, so showing its page needs
    // no further refresh.
    glyphStale = false;
    setGlyphPageTitle(codePoint);
}

void FontWidget::onInspectRequested(uint codePoint, bool scrollToPreview)
{
    // Emits the tab's own signal for it, so the inspector is filled through the same path as a
    // selection in the grid. The slot runs directly, before the page changes below. If the
    // inspector already holds the code point, nothing is sent.
    if (codePoint != 0 && glyphInspector && glyphInspector->currentCodePoint() != codePoint && charactersTab)
        emit charactersTab->selectionChangedCodePoint(codePoint);
    if (!ui || !glyphPage || ui->tabWidget->indexOf(glyphPage) < 0)
        return;
    ui->tabWidget->setCurrentIndex(ui->tabWidget->indexOf(glyphPage));
    auto* scrollArea = qobject_cast<QScrollArea*>(glyphPage);
    if (!scrollArea)
        return;
    // After the new page's layout, which is queued before this.
    const QPointer<QScrollArea> guard(scrollArea);
    QTimer::singleShot(0, scrollArea, [guard, scrollToPreview] {
        if (!guard)
            return;
        // The maximum is read here and not when the timer was set, because the range is right only
        // after the layout. Without scrollToPreview the page goes to its top.
        if (QScrollBar* bar = guard->verticalScrollBar())
            bar->setValue(scrollToPreview ? bar->maximum() : 0);
    });
}

// Appends to the end of the text, not at a cursor position, and then shows the text page. Empty
// text changes neither text nor page and only clears the focus.
void FontWidget::onInsertTextRequested(const QString& text)
{
    if (textTab && !text.isEmpty() && ui) {
        textTab->setCurrentText(textTab->currentText() + text);
        ui->tabWidget->setCurrentWidget(textTab);
    }
    clearViewerFocus();
}

// Typography group, axes and features.

void FontWidget::initAxesBar()
{
    // Without a group the bar becomes a child of the view itself.
    axesBar = new VariableAxesBar(typographyGroup ? static_cast<QWidget*>(typographyGroup) : this);
    axesBar->setDpr(dpr);
    connect(axesBar, &VariableAxesBar::sigAxesChanged, this, &FontWidget::refreshActiveTabFromAxes);
    connect(axesBar, &VariableAxesBar::sigInteractionClearFocus, this, &FontWidget::clearViewerFocus);
}

void FontWidget::initTypographyGroup()
{
    typographyGroup = new QGroupBox(tr("Typography"), this);
    typographyGroup->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(typographyGroup);
    layout->setContentsMargins(fontui::dp(10, dpr), fontui::dp(8, dpr), fontui::dp(10, dpr), fontui::dp(8, dpr));
    layout->setSpacing(fontui::dp(6, dpr));
    // The group must exist at this point, since initAxesBar() takes it as the parent of the bar.
    initAxesBar();
    layout->addWidget(axesBar);
    // Stays hidden until syncTypographyGroupVisibility() finds an axes bar to show.
    typographyGroup->hide();
}

void FontWidget::syncTypographyGroupVisibility()
{
    // Asks whether the bar itself was hidden. isVisible() would also be false while the group is
    // hidden, and the group could then not come back.
    if (typographyGroup)
        typographyGroup->setVisible(!collapsed && axesBar && !axesBar->isHidden());
}

// Marks four pages stale, then refreshes the current one and clears its flag. After an axis moves
// on the glyph page, glyphStale is false and the other three stay true until applyPageRules()
// shows their pages.
void FontWidget::refreshActiveTabFromAxes()
{
    textStale = sampleStale = charactersStale = glyphStale = true;
    if (isCurrentPage(textTab)) {
        refreshTextWidgetsFromFont();
        textStale = false;
    } else if (isCurrentPage(charactersPage)) {
        if (charactersTab)
            charactersTab->updateFont(buildPreviewFont(getCurrentFontSize(), GlyphRole));
        charactersStale = false;
    } else if (isCurrentPage(glyphPage)) {
        refreshGlyphInspectorFromFont();
        glyphStale = false;
    } else if (isCurrentPage(waterfallTab)) {
        refreshWaterfallTab();
    } else if (isCurrentPage(sampleTab)) {
        if (sampleTab)
            sampleTab->setSampleFont(buildPreviewFont(getCurrentFontSize(), SampleRole));
        sampleStale = false;
    }
    // The summary shows the value of the weight axis, so it is rewritten whichever page is
    // current.
    updateCollapsedLabel();
}

void FontWidget::syncOpenTypeFeatures()
{
    if (!textTab)
        return;
    // Without a face the page gets an empty list, so no features of a former face remain on offer.
    textTab->setOpenTypeFeatures(engine.faceCount() > 0 ? engine.inspectFace(faceIndex).features
                                                         : QList<FontFeatureInfo>());
    updateResetFeatureActionState();
}

// A feature change concerns the text page alone; the flags of the other pages are left as they
// are.
void FontWidget::refreshActiveTabFromFeatures()
{
    textStale = true;
    if (isCurrentPage(textTab)) {
        refreshTextWidgetsFromFont();
        textStale = false;
    }
}

// The page rules of a tab change, after the focus went.
void FontWidget::applyPageRules()
{
    if (!ui)
        return;
    if (textTab && !isCurrentPage(textTab))
        textTab->closeAaPanel();

    if (isCurrentPage(textTab)) {
        // A stale text page needs only its own font. Otherwise updateTabTextPreview() runs in
        // full: it also serves sample and inspector and marks the grid stale, so the grid takes a
        // new font the next time it is shown.
        if (textStale) {
            refreshTextWidgetsFromFont();
            textStale = false;
        } else {
            updateTabTextPreview();
        }
    } else if (isCurrentPage(waterfallTab)) {
        refreshWaterfallTab();
    } else if (isCurrentPage(sampleTab)) {
        // The stale flag stands for a changed font with the same sample, so the font alone is
        // replaced. With the flag clear, the sample is probed and set afresh.
        if (sampleStale && sampleTab) {
            sampleTab->setSampleFont(buildPreviewFont(getCurrentFontSize(), SampleRole));
            sampleStale = false;
        } else {
            updateSamplePreview();
        }
    } else if (isCurrentPage(charactersPage)) {
        // Unlike the text and sample pages, the grid and the inspector do nothing when they are
        // not stale.
        if (charactersStale) {
            if (charactersTab)
                charactersTab->updateFont(buildPreviewFont(getCurrentFontSize(), GlyphRole));
            charactersStale = false;
        }
    } else if (isCurrentPage(glyphPage)) {
        if (glyphStale) {
            refreshGlyphInspectorFromFont();
            glyphStale = false;
        }
    }
}

// The characters grid missed the first refresh while the text page was current.
void FontWidget::applyCharactersLoadRule()
{
    // Does not ask which page is current, so the grid has its font before it is first shown. With
    // the flag already clear, nothing is done twice.
    if (charactersTab && charactersStale) {
        charactersTab->updateFont(buildPreviewFont(getCurrentFontSize(), GlyphRole));
        charactersStale = false;
    }
}

// False for a null page. Without that test, a page that was not built would count as current
// whenever the tab widget has no pages.
bool FontWidget::isCurrentPage(const QWidget* page) const
{
    return page && ui && ui->tabWidget->currentWidget() == page;
}
