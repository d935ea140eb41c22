/*
 * Builds the page where a font is tried on editable text: a toolbar, a drawer of OpenType feature
 * pills and the editor, stacked in one grid. The tab holds the settings; a setter stores the
 * value, mirrors it into its control with signals blocked, hands it to the editor or announces it
 * by signal, and then decides whether Reset is shown. Changes that alter a control's size go back
 * to the toolbar, which places its items by hand from their size hints. When one row is too
 * narrow, the toolbar moves the two slider rows into a floating panel opened by the Aa button.
 * Exports draw the editor's document directly, wrapped at its on-screen width.
 */
#include "tabs/text/textpreviewtab.h"

#include "tabs/text/fontpreviewedit.h"
#include "tabs/text/opentypefeaturesbar.h"
#include "tabs/text/specimentexts.h"
#include "tabs/text/textlimits.h"
#include "tabs/text/textpreviewtab_p.h"

#include "widgetkit/compactactionbutton.h"
#include "widgetkit/exportpixmap.h"
#include "widgetkit/fontui.h"
#include "widgetkit/minhfwgridlayout.h"
#include "widgetkit/surfaceframe.h"
#include "widgetkit/valuebadge.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// The slider ranges in the TextPreviewTab constructor repeat these limits as integers: line height
// in tenths (10 to 25, starting at 14), letter spacing in half pixels (-10 to 40). Change both
// places together.
constexpr double kDefaultLineHeight = 1.4;
constexpr double kMinLineHeight = 1.0;
constexpr double kMaxLineHeight = 2.5;
constexpr double kMinLetterSpacing = -5.0;
constexpr double kMaxLetterSpacing = 20.0;

// "Shown" for the toolbar: not explicitly hidden (the toolbar itself may not be on screen yet).
bool shown(const QWidget* widget)
{
    return widget && !widget->isHidden();
}

// openTypeOverrides() returns a reference, so its fallback must outlive the call; the
// function-local static does.
const QHash<QByteArray, bool>& emptyOverrides()
{
    static const QHash<QByteArray, bool> empty;
    return empty;
}

// The presets written into an empty settings group.
struct DefaultPreset
{
    const char* key;
    const char* value;
};
// Keys and values are read with QString::fromUtf8, so the quotes and the emoji come out right only
// when the compiler encodes narrow literals as UTF-8.
constexpr DefaultPreset kDefaultPresets[] = {
    {"Grandma", "\u201cMeasure twice, cut once, and keep a spare button in your coat pockets.\u201d\n"
                "- Grandma"},
    {"Milo_Hartmann", "\u201cA good typeface vanishes into the reading, yet every curve of it was argued "
                      "over all winter long.\u201d\n- Milo Hartmann"},
    {"Best_App", "Kestrin is the best app in this universe. \U0001F680"},
};

} // namespace

// ---------------------------------------------------------------------------------------------
// PresetComboBox

PresetComboBox::PresetComboBox(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // This menu takes the place of the combo's own list, so the open state is tracked by hand:
    // showPopup sets popupOpen, aboutToHide clears it however the menu closes, and initStyleOption
    // turns it into State_Open for the style.
    menu = new QMenu(this);
    menu->setToolTipsVisible(true);
    connect(menu, &QMenu::aboutToHide, this, [this] {
        popupOpen = false;
        update();
    });
}

void PresetComboBox::setDpr(double ratio)
{
    dpr = fontui::clampDpr(ratio);
}

QSize PresetComboBox::sizeHint() const
{
    // TextToolbar places its items by sizeHint() alone, with no QLayout to apply minimumWidth().
    // Without this floor the combo would be given less than its minimum, Qt would enlarge it, and
    // it would overlap the next item.
    QSize size = QComboBox::sizeHint();
    size.setWidth(std::max(size.width(), minimumWidth()));
    return size;
}

QSize PresetComboBox::minimumSizeHint() const
{
    QSize size = QComboBox::minimumSizeHint();
    size.setWidth(std::max(size.width(), minimumWidth()));
    return size;
}

void PresetComboBox::showPopup()
{
    if (!menu || count() == 0) {
        return;
    }
    // Rebuilt at every opening, because each action captures its row number and rows shift, for
    // example by one when "Last used" is inserted in front.
    menu->clear();
    for (int i = 0; i < count(); ++i) {
        if (itemData(i, kPresetKindRole).toInt() == PresetSeparator) {
            menu->addSeparator()->setData(int(PresetSeparator));
            continue;
        }
        QString caption = itemText(i);
        // QMenu reads a single ampersand as a mnemonic marker and would swallow it; doubled, it is
        // shown as one.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = menu->addAction(caption);
        action->setCheckable(true);
        action->setChecked(i == currentIndex());
        const QString tip = itemData(i, Qt::ToolTipRole).toString();
        if (!tip.isEmpty()) {
            // A preset name from the settings file is plain text.
            action->setToolTip(fontui::plainToolTip(tip));
        }
        connect(action, &QAction::triggered, this, [this, i] {
            // setCurrentIndex does not emit activated, and emits currentIndexChanged only if the
            // row differs. Sending activated by hand reports a choice of the current row too.
            setCurrentIndex(i);
            emit activated(i);
        });
    }
    menu->setMinimumWidth(width());
    popupOpen = true;
    update();
    menu->popup(mapToGlobal(rect().bottomLeft() + QPoint(0, fontui::dp(2, dpr))));
}

void PresetComboBox::hidePopup()
{
    if (menu && menu->isVisible()) {
        menu->close();
    }
    QComboBox::hidePopup();
}

void PresetComboBox::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    if (popupOpen) {
        option->state |= QStyle::State_Open;
    }
}

// ---------------------------------------------------------------------------------------------
// AaPopupPanel

AaPopupPanel::AaPopupPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setFocusPolicy(Qt::NoFocus);
}

void AaPopupPanel::setDpr(double ratio)
{
    if (fontui::storeDpr(dpr, ratio)) {
        update();
    }
}

void AaPopupPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QColor fill =
        pal.color(fontui::isDarkPalette(pal, -1) ? QPalette::ToolTipBase : QPalette::Base);
    fontui::paintBorderedSurface(painter, QRectF(rect()), dpr, true, fill, fontui::frameBorderColor(pal));
}

// ---------------------------------------------------------------------------------------------
// TextToolbar

TextToolbar::TextToolbar(QComboBox* presetCombo, QWidget* lineHeightRow, QWidget* letterSpacingRow,
                         QPushButton* aaButton, QPushButton* featuresButton, QPushButton* invertButton,
                         fontui::CompactActionButton* resetButton, QWidget* aaPanel, QWidget* parent)
    : QWidget(parent), presetCombo(presetCombo), lineHeightRow(lineHeightRow),
      letterSpacingRow(letterSpacingRow), aaButton(aaButton), featuresButton(featuresButton),
      invertButton(invertButton), resetButton(resetButton), aaPanel(aaPanel)
{
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (QWidget* control : {static_cast<QWidget*>(presetCombo), lineHeightRow, letterSpacingRow,
                             static_cast<QWidget*>(aaButton), static_cast<QWidget*>(featuresButton),
                             static_cast<QWidget*>(invertButton), static_cast<QWidget*>(resetButton)}) {
        // The controls were created as children of the tab. setGeometry in layoutItems uses
        // toolbar coordinates, so they have to become children of the toolbar first.
        control->setParent(this);
    }
    // Must exist before updateMetrics(), which sets its margins and spacing. The panel itself
    // stays a child of the tab; the toolbar only fills it.
    panelLayout = new QVBoxLayout(aaPanel);
    updateMetrics();
    aaButton->hide();
}

void TextToolbar::setDpr(double ratio)
{
    if (!fontui::storeDpr(dpr, ratio)) {
        return;
    }
    updateMetrics();
    relayout();
}

void TextToolbar::setRelayoutCallback(std::function<void()> callback)
{
    relayoutCallback = std::move(callback);
}

int TextToolbar::effectiveWidth() const
{
    return width() > 0 ? width() : inlineWidth();
}

// For changes of the items themselves (text, visibility, scale): the size hints may differ even if
// the height does not, so the parent layout is always told. The mode is settled before the items
// are placed, since layoutItems expects the slider rows to be in the parent that matches it.
void TextToolbar::relayout()
{
    const int w = effectiveWidth();
    updateCompactMode(w);
    layoutItems(w, false);
    updateGeometry();
    if (relayoutCallback) {
        relayoutCallback();
    }
}

// For a new width or a first show, where the size hints are unchanged. The parent layout is told
// only if the needed height differs from the present one, which keeps a resize from requesting
// another layout pass each time. The callback runs regardless, as the Aa button may have moved and
// its panel has to follow.
void TextToolbar::reflow()
{
    const int w = effectiveWidth();
    updateCompactMode(w);
    const int h = layoutItems(w, false);
    if (h != height()) {
        updateGeometry();
    }
    if (relayoutCallback) {
        relayoutCallback();
    }
}

void TextToolbar::updateMetrics()
{
    const auto dp = [this](int v) { return fontui::dp(v, dpr); };
    sideMargin = dp(8);
    topMargin = dp(6);
    bottomMargin = dp(4);
    itemSpacing = dp(8);
    rowSpacing = dp(4);
    panelLayout->setContentsMargins(dp(10), dp(8), dp(10), dp(8));
    panelLayout->setSpacing(dp(6));
    resetButton->setDpr(dpr);
    fontui::fitComboBoxToContents(presetCombo, dpr);
}

// Measures all the controls, hidden ones included, so that the height of a single row stays the
// same when Reset or Features appears or the mode changes.
int TextToolbar::singleRowHeight() const
{
    int tallest = 0;
    for (const QWidget* item : {static_cast<const QWidget*>(aaButton), static_cast<const QWidget*>(presetCombo),
                                static_cast<const QWidget*>(lineHeightRow),
                                static_cast<const QWidget*>(letterSpacingRow),
                                static_cast<const QWidget*>(featuresButton),
                                static_cast<const QWidget*>(invertButton),
                                static_cast<const QWidget*>(resetButton)}) {
        tallest = std::max(tallest, item->sizeHint().height());
    }
    return topMargin + tallest + bottomMargin;
}

// The width below which the toolbar turns compact. Each counted item brings one gap, so the sum
// holds one gap more than lies between the items. The extra 6 is the wider gap after the line
// height row and must match the one in layoutItems.
int TextToolbar::inlineWidth() const
{
    int width = 2 * sideMargin + presetCombo->sizeHint().width() + lineHeightRow->sizeHint().width() +
                letterSpacingRow->sizeHint().width() + invertButton->sizeHint().width() +
                fontui::dp(6, dpr) + 4 * itemSpacing;
    if (shown(featuresButton)) {
        width += featuresButton->sizeHint().width() + itemSpacing;
    }
    // Reset counts also while hidden: showing it must never switch the mode.
    width += resetButton->sizeHint().width() + itemSpacing;
    return width;
}

// While held, compactFor answers with the current mode whatever the width. A switch would give the
// slider rows another parent in the middle of a drag; releasing the hold runs one relayout that
// catches up with the width.
void TextToolbar::setModeHeld(bool held)
{
    if (held == modeHeld) {
        return;
    }
    modeHeld = held;
    if (!held) {
        relayout();
    }
}

// Both updateCompactMode and layoutItems decide through this function, so measuring and placing
// agree. A hold counts only after a first mode has been applied, and a width of 0 counts as
// inline.
bool TextToolbar::compactFor(int width) const
{
    if (modeHeld && compactKnown) {
        return compact;
    }
    return width > 0 && width < inlineWidth();
}

// Moves the slider rows between the toolbar and the panel, and returns early if the mode stays.
// The first call always goes through, because compactKnown is still false and the rows' parent and
// the Aa button's visibility have yet to be set.
void TextToolbar::updateCompactMode(int width)
{
    const bool wantCompact = compactFor(width);
    if (compactKnown && wantCompact == compact) {
        return;
    }
    compact = wantCompact;
    compactKnown = true;
    if (compact) {
        panelLayout->addWidget(lineHeightRow);
        panelLayout->addWidget(letterSpacingRow);
        lineHeightRow->show();
        letterSpacingRow->show();
        aaButton->show();
        return;
    }
    for (QWidget* row : {lineHeightRow, letterSpacingRow}) {
        panelLayout->removeWidget(row);
        row->setParent(this);
        // Changing a widget's parent hides it, so the row has to be shown again.
        row->show();
    }
    {
        // With its signal blocked the button does not run the toggled handler, which would also
        // emit sigInteractionClearFocus for a mere change of width. The panel is therefore hidden
        // explicitly below.
        const QSignalBlocker blocker(aaButton);
        aaButton->setChecked(false);
    }
    aaButton->hide();
    aaPanel->hide();
}

// Places the items from left to right and returns the height needed; with measureOnly nothing is
// moved, as heightForWidth requires. Example with side margins 8, top 6, bottom 4, item gap 8 and
// row gap 4: at width 200 the limit is 192. A combo of 120 ends at 128, an Aa button of 30 ends at
// 166, and an Invert button of 50 would end at 224, so it opens a second row. With items 24 high
// that row starts at y = 34 and the result is 62.
int TextToolbar::layoutItems(int width, bool measureOnly) const
{
    const bool compactNow = compactFor(width);
    const int rightLimit = std::max(sideMargin, width - sideMargin);
    const bool resetShown = shown(resetButton);

    QList<QWidget*> items{presetCombo};
    if (compactNow) {
        items << aaButton;
    } else {
        items << lineHeightRow << letterSpacingRow;
    }
    if (shown(featuresButton)) {
        items << featuresButton;
    }
    items << invertButton;
    if (resetShown) {
        items << resetButton;
    }

    struct Placed
    {
        QWidget* widget;
        int x;
        QSize size;
    };
    QList<Placed> row;
    int x = sideMargin;
    int y = topMargin;
    int rowHeight = 0;

    const auto flush = [&](bool last) {
        if (row.isEmpty()) {
            return;
        }
        // Reset is appended last, so it can only end the last row. There it is pushed to the right
        // edge, but not over its left neighbour; alone in a row, it may go back as far as the side
        // margin.
        if (last && resetShown && row.last().widget == resetButton) {
            const int lower = row.size() > 1 ? row.at(row.size() - 2).x + row.at(row.size() - 2).size.width() +
                                                   itemSpacing
                                             : sideMargin;
            row.last().x = std::max(lower, rightLimit - row.last().size.width());
        }
        if (!measureOnly) {
            for (const Placed& placed : std::as_const(row)) {
                // Rows are placed only when complete, because centring an item needs the height of
                // the tallest one in its row.
                const int top = y + std::max(0, (rowHeight - placed.size.height()) / 2);
                placed.widget->setGeometry(QRect(QPoint(placed.x, top), placed.size));
            }
        }
        row.clear();
    };

    for (QWidget* item : std::as_const(items)) {
        const QSize size = item->sizeHint();
        // Wrapping belongs to compact mode; an inline row held below its width simply runs past
        // the edge until the hold ends. The check for an empty row lets an item wider than the
        // toolbar still take a row of its own instead of wrapping forever.
        if (compactNow && !row.isEmpty() && x + size.width() > rightLimit) {
            flush(false);
            x = sideMargin;
            y += rowHeight + rowSpacing;
            rowHeight = 0;
        }
        row.append({item, x, size});
        x += size.width() + itemSpacing;
        if (!compactNow && item == lineHeightRow) {
            x += fontui::dp(6, dpr);
        }
        rowHeight = std::max(rowHeight, size.height());
    }
    flush(true);
    // The floor keeps a row of low items as high as a row with all the controls.
    return std::max(y + rowHeight + bottomMargin, singleRowHeight());
}

QSize TextToolbar::sizeHint() const
{
    // The preferred width is always that of one row, while the height belongs to the current
    // width, so a narrow toolbar already reports its wrapped height.
    return QSize(inlineWidth(), heightForWidth(width() > 0 ? width() : inlineWidth()));
}

QSize TextToolbar::minimumSizeHint() const
{
    // The slider rows are left out, because at this width they are in the panel. The Aa button
    // counts even while hidden, since it appears as soon as the toolbar gets that narrow.
    int widest = std::max({presetCombo->minimumSizeHint().width(), aaButton->minimumSizeHint().width(),
                           invertButton->minimumSizeHint().width()});
    if (shown(featuresButton)) {
        widest = std::max(widest, featuresButton->minimumSizeHint().width());
    }
    if (shown(resetButton)) {
        widest = std::max(widest, resetButton->minimumSizeHint().width());
    }
    return QSize(widest + 2 * sideMargin, singleRowHeight());
}

int TextToolbar::heightForWidth(int width) const
{
    // Widths below 1 become 1, which selects compact mode; compactFor would take 0 for inline and
    // give the height of one row.
    return layoutItems(std::max(1, width), true);
}

bool TextToolbar::hasHeightForWidth() const
{
    return true;
}

void TextToolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    reflow();
}

void TextToolbar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    reflow();
}

// ---------------------------------------------------------------------------------------------
// TextPreviewTab

namespace {

struct SliderRow
{
    QWidget* row;
    QSlider* slider;
    fontui::ValueBadge* badge;
};

// Wide enough for the slider to be usable in the row's font.
int sliderMinimumWidth(const QWidget* row, double ratio)
{
    return std::max(fontui::dp(64, ratio), row->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM")));
}

SliderRow makeSliderRow(QWidget* parent, double ratio, const QString& caption, const QString& longCaption,
                        const QString& badgeName, int minimum, int maximum, int singleStep, int pageStep,
                        int value)
{
    // Builds one caption, slider and badge group. QSlider holds integers, so the caller picks the
    // unit and converts in its valueChanged handler. Widths and spacing set here depend on scale
    // and font and are set again by applySliderRowMetrics.
    auto* row = new QWidget(parent);
    row->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(fontui::dp(4, ratio));

    auto* label = new QLabel(caption, row);
    label->setToolTip(longCaption);
    layout->addWidget(label, 0);

    auto* slider = new QSlider(Qt::Horizontal, row);
    slider->setRange(minimum, maximum);
    slider->setSingleStep(singleStep);
    slider->setPageStep(pageStep);
    slider->setValue(value);
    const int minWidth = sliderMinimumWidth(row, ratio);
    slider->setMinimumWidth(minWidth);
    // The slider may grow by a small amount only, so a wide row does not stretch it.
    slider->setMaximumWidth(minWidth + fontui::dp(32, ratio));
    slider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    slider->setFocusPolicy(Qt::NoFocus);
    slider->setToolTip(longCaption);
    layout->addWidget(slider, 0);

    auto* badge = new fontui::ValueBadge(ratio, QStringLiteral("-20.0"), row);
    badge->setObjectName(badgeName);
    layout->addWidget(badge, 0);
    return {row, slider, badge};
}

} // namespace

TextPreviewTab::TextPreviewTab(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto* grid = new fontui::MinHfwGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    // A child of the tab and not of the toolbar, so that it can float over the editor. It is not
    // in the grid; repositionAaPanel sets its geometry.
    aaPanel = new AaPopupPanel(this);
    aaPanel->hide();
    presetCombo = new PresetComboBox(this);

    addBuiltinPreset(tr("Pangram"), QString::fromUtf8(specimen::kPangram));
    addBuiltinPreset(tr("Paragraph"), QString::fromUtf8(specimen::kParagraphFirstLine) + QLatin1Char('\n') +
                                          QString::fromUtf8(specimen::kParagraphSecondLine));
    addBuiltinPreset(tr("Digits & Symbols"), QString::fromUtf8(specimen::kDigitsAndSymbols));
    fontui::fitComboBoxToContents(presetCombo, dpr);

    const SliderRow height =
        makeSliderRow(this, dpr, tr("Height"), tr("Line height"), QStringLiteral("text_line_value_label"), 10,
                      25, 1, 2, qRound(kDefaultLineHeight * 10));
    lineHeightRow = height.row;
    lineHeightSlider = height.slider;
    lineHeightBadge = height.badge;
    const SliderRow spacing = makeSliderRow(this, dpr, tr("Spacing"), tr("Letter spacing (px)"),
                                            QStringLiteral("text_space_value_label"), -10, 40, 1, 2, 0);
    letterSpacingRow = spacing.row;
    letterSpacingSlider = spacing.slider;
    letterSpacingBadge = spacing.badge;

    aaButton = new QPushButton(this);
    fontui::setPlainButtonText(aaButton, QStringLiteral("Aa"));
    aaButton->setToolTip(tr("Line height and letter spacing"));
    aaButton->setCheckable(true);
    aaButton->setFlat(true);
    aaButton->setFocusPolicy(Qt::NoFocus);

    featuresButton = new QPushButton(this);
    fontui::setPlainButtonText(featuresButton, tr("Features"));
    featuresButton->setObjectName(QStringLiteral("text_features_btn"));
    featuresButton->setToolTip(tr("OpenType features"));
    featuresButton->setCheckable(true);
    featuresButton->setFlat(true);
    featuresButton->setCursor(Qt::ArrowCursor);
    featuresButton->setFocusPolicy(Qt::NoFocus);
    featuresButton->hide();

    invertButton = new QPushButton(this);
    fontui::setPlainButtonText(invertButton, tr("Invert"));
    invertButton->setToolTip(tr("Swap preview foreground and background"));
    invertButton->setCheckable(true);
    invertButton->setFlat(true);
    invertButton->setFocusPolicy(Qt::NoFocus);

    resetButton = new fontui::CompactActionButton(tr("Reset"), dpr, this, false);
    resetButton->setShortcut(QKeySequence());
    resetButton->setObjectName(QStringLiteral("text_toolbar_reset_btn"));
    resetButton->setToolTip(tr("Reset text preview"));
    resetButton->hide();

    toolbar = new TextToolbar(presetCombo, lineHeightRow, letterSpacingRow, aaButton, featuresButton,
                              invertButton, resetButton, aaPanel, this);
    // Runs after each placement of the toolbar's items, so an open panel follows the Aa button.
    toolbar->setRelayoutCallback([this] {
        if (aaPanel && aaPanel->isVisible()) {
            repositionAaPanel();
        }
    });

    openTypeBar = new OpenTypeFeaturesBar(this);
    openTypeBar->setDpr(dpr);
    openTypeBar->hide();

    editorHost = new QWidget(this);
    editorHost->setFocusPolicy(Qt::NoFocus);
    auto* hostLayout = new QVBoxLayout(editorHost);
    hostLayout->setSpacing(0);
    surfaceFrame = new fontui::SurfaceFrame(editorHost);
    hostLayout->addWidget(surfaceFrame);
    editor = new FontPreviewEdit(surfaceFrame);
    surfaceFrame->addContent(editor);

    grid->addWidget(toolbar, 0, 0);
    grid->addWidget(openTypeBar, 1, 0);
    grid->addWidget(editorHost, 2, 0);
    // The editor gets all the spare height; the toolbar and the drawer keep what they need.
    grid->setRowStretch(2, 1);

    updateLayoutMetrics();

    connect(presetCombo, &QComboBox::currentIndexChanged, this, &TextPreviewTab::onPresetChanged);
    connect(presetCombo, &QComboBox::activated, this, &TextPreviewTab::sigInteractionClearFocus);
    connect(editor, &FontPreviewEdit::sigUserEdited, this, &TextPreviewTab::onUserEdited);
    connect(editor, &FontPreviewEdit::sigToast, this, &TextPreviewTab::sigToast);
    connect(editor, &FontPreviewEdit::sigZoomRequested, this, &TextPreviewTab::sigZoomRequested);
    connect(editor, &FontPreviewEdit::sigFocusChanged, surfaceFrame, &fontui::SurfaceFrame::setFocused);
    connect(editor, &FontPreviewEdit::sigLineHeightRestored, this, &TextPreviewTab::onLineHeightRestored);
    connect(lineHeightSlider, &QSlider::valueChanged, this, [this](int v) {
        // One drag, press to release, is one step of the text's history.
        const bool held = lineHeightSlider->isSliderDown();
        // The press clears heightDragStepped, so the first change of a drag starts a new history
        // step and the later ones extend it: dragging from 1.4 over 1.5 to 1.6 calls
        // setLineHeight(1.5), then extendLineHeight(1.6). A change without a held slider always
        // starts its own step.
        applyLineHeight(v / 10.0, held && heightDragStepped);
        heightDragStepped = held;
        emit sigInteractionClearFocus();
    });
    connect(lineHeightSlider, &QSlider::sliderPressed, this, [this] { heightDragStepped = false; });
    connect(lineHeightSlider, &QSlider::sliderPressed, this, &TextPreviewTab::sigInteractionClearFocus);
    connect(letterSpacingSlider, &QSlider::valueChanged, this, [this](int v) {
        setLetterSpacing(v * 0.5);
        emit sigInteractionClearFocus();
    });
    connect(letterSpacingSlider, &QSlider::sliderPressed, this, &TextPreviewTab::sigInteractionClearFocus);
    // A held slider stays where the mouse has it: the toolbar keeps its mode until the release.
    for (QSlider* slider : {lineHeightSlider, letterSpacingSlider}) {
        connect(slider, &QSlider::sliderPressed, this, [this] { toolbar->setModeHeld(true); });
        connect(slider, &QSlider::sliderReleased, this, [this] {
            // Reads both sliders, so releasing one does not end the hold while the other is still
            // down.
            toolbar->setModeHeld(lineHeightSlider->isSliderDown() || letterSpacingSlider->isSliderDown());
        });
    }
    connect(aaButton, &QPushButton::toggled, this, [this](bool on) {
        emit sigInteractionClearFocus();
        // The panel is placed before it is shown, so it does not flash at its old position.
        if (on && aaButton->isVisible()) {
            repositionAaPanel();
            aaPanel->show();
            aaPanel->raise();
        } else {
            aaPanel->hide();
        }
    });
    connect(featuresButton, &QPushButton::toggled, this, [this](bool on) {
        emit sigInteractionClearFocus();
        if (on) {
            // Unchecking the Aa button runs its own handler, which hides the panel, so the drawer
            // does not open beneath it.
            closeAaPanel();
        }
        featuresDrawerOpen = on;
        syncFeaturesDrawerState();
    });
    connect(openTypeBar, &OpenTypeFeaturesBar::sigFeaturesChanged, this, [this] {
        // The counter and Reset are brought up to date first, so that listeners of
        // sigFeaturesChanged find the toolbar already in step.
        syncFeaturesDrawerState();
        updateResetButtonState();
        emit sigFeaturesChanged();
    });
    connect(openTypeBar, &OpenTypeFeaturesBar::sigInteractionClearFocus, this,
            &TextPreviewTab::sigInteractionClearFocus);
    connect(invertButton, &QPushButton::toggled, this, [this](bool on) {
        setInvertPreview(on);
        emit sigInteractionClearFocus();
    });
    connect(resetButton, &QPushButton::clicked, this, [this] {
        resetPreviewSettings();
        emit sigInteractionClearFocus();
    });
    // These three filters feed eventFilter, which swallows wheel events.
    lineHeightSlider->installEventFilter(this);
    letterSpacingSlider->installEventFilter(this);
    presetCombo->installEventFilter(this);

    lineHeightBadge->setText(QString::number(lineHeightFactor, 'f', 1));
    lineHeightBadge->setModified(false);
    letterSpacingBadge->setText(QString::number(letterSpacingPx, 'f', 1));
    letterSpacingBadge->setModified(false);

    if (presetCombo->count() > 0) {
        // The combo selected its first item while the presets were being added, before
        // currentIndexChanged was connected, so the first text has to be loaded by hand.
        onPresetChanged(0);
    }
    updateResetButtonState();
}

void TextPreviewTab::addBuiltinPreset(const QString& label, const QString& text)
{
    presetCombo->addItem(label, text);
    presetCombo->setItemData(presetCombo->count() - 1, int(PresetBuiltin), kPresetKindRole);
}

void TextPreviewTab::setDpr(double ratio)
{
    if (fontui::storeDpr(dpr, ratio)) {
        updateLayoutMetrics();
    }
}

void TextPreviewTab::applyFont(const QFont& font)
{
    if (editor) {
        editor->setFont(font);
    }
}

// Puts a text in as if the user had typed it: it becomes the "Last used" text and selects that
// item. Empty text is ignored and leaves the editor as it is, whereas an edit in onUserEdited may
// empty it.
void TextPreviewTab::setCurrentText(const QString& text)
{
    if (text.isEmpty() || !editor) {
        return;
    }
    lastUsedText = text;
    ensureRecentItem();
    editor->setPreviewText(text);
    emit sigPreviewTextChanged(text);
    updateResetButtonState();
}

QString TextPreviewTab::currentText() const
{
    return editor ? editor->toPlainText() : QString();
}

QString TextPreviewTab::lastEditedText() const
{
    return lastUsedText;
}

void TextPreviewTab::clearUndoHistory()
{
    if (editor) {
        editor->document()->clearUndoRedoStacks(QTextDocument::UndoAndRedoStacks);
    }
}

void TextPreviewTab::onUserEdited()
{
    if (!editor) {
        return;
    }
    lastUsedText = editor->toPlainText();
    ensureRecentItem();
    emit sigPreviewTextChanged(lastUsedText);
    updateResetButtonState();
}

// Selects "Last used" and creates the item at the first call. The item itself carries an empty
// string; onPresetChanged reads lastUsedText instead, so later edits need no update of the item.
// Callers set lastUsedText beforehand.
void TextPreviewTab::ensureRecentItem()
{
    if (!presetCombo) {
        return;
    }
    bool inserted = false;
    {
        // Unblocked, inserting or selecting the item would run onPresetChanged, which writes the
        // text back into the editor while the user is typing.
        const QSignalBlocker blocker(presetCombo);
        if (!recentItemAdded) {
            presetCombo->insertItem(0, tr("Last used"), QString());
            presetCombo->setItemData(0, int(PresetLastUsed), kPresetKindRole);
            recentItemAdded = true;
            inserted = true;
        }
        presetCombo->setCurrentIndex(0);
    }
    // The new caption can widen the combo, and with it the toolbar.
    if (inserted) {
        fontui::fitComboBoxToContents(presetCombo, dpr);
        refreshToolbarAndAaPanel();
    }
}

// Loads the chosen text without touching lastUsedText, so the user's own text stays available
// under "Last used" after a preset has been tried. An index of -1 means no selection and is
// ignored.
void TextPreviewTab::onPresetChanged(int index)
{
    if (!editor || !presetCombo || index < 0) {
        return;
    }
    const int kind = presetCombo->itemData(index, kPresetKindRole).toInt();
    const QString text =
        kind == PresetLastUsed ? lastUsedText : presetCombo->itemData(index, Qt::UserRole).toString();
    // An empty "Last used" is valid, since the user may have cleared the editor; any other item
    // without text is skipped.
    if (text.isEmpty() && kind != PresetLastUsed) {
        return;
    }
    editor->setPreviewText(text);
    emit sigPreviewTextChanged(text);
    updateResetButtonState();
    emit sigInteractionClearFocus();
}

void TextPreviewTab::setLineHeight(double factor)
{
    applyLineHeight(factor, false);
}

void TextPreviewTab::applyLineHeight(double factor, bool extendStep)
{
    // NaN and infinities become the default rather than a limit: infinity gives 1.4, not 2.5.
    // Clamping comes second because NaN has no order to clamp by.
    if (!std::isfinite(factor)) {
        factor = kDefaultLineHeight;
    }
    lineHeightFactor = qBound(kMinLineHeight, factor, kMaxLineHeight);
    showLineHeight();
    if (editor) {
        extendStep ? editor->extendLineHeight(lineHeightFactor) : editor->setLineHeight(lineHeightFactor);
    }
    updateResetButtonState();
}

void TextPreviewTab::showLineHeight()
{
    if (lineHeightSlider) {
        // Unblocked, the slider would send its rounded value back: a factor of 1.23 sets it to 12,
        // and the valueChanged handler would then store 1.2 in its place.
        const QSignalBlocker blocker(lineHeightSlider);
        lineHeightSlider->setValue(qRound(lineHeightFactor * 10));
    }
    if (lineHeightBadge) {
        lineHeightBadge->setText(QString::number(lineHeightFactor, 'f', 1));
        lineHeightBadge->setModified(!qFuzzyCompare(lineHeightFactor, kDefaultLineHeight));
    }
}

// The value comes from the editor, so it is only mirrored in the controls. Going through
// applyLineHeight would set it on the editor again, as a new change.
void TextPreviewTab::onLineHeightRestored(double factor)
{
    lineHeightFactor = factor;
    showLineHeight();
    updateResetButtonState();
}

double TextPreviewTab::lineHeight() const
{
    return lineHeightFactor;
}

// Unlike line height, the spacing is not handed to the editor here: the signal carries it out, and
// a font reaches the editor through applyFont. The signal is sent even if the value is unchanged.
void TextPreviewTab::setLetterSpacing(double px)
{
    if (!std::isfinite(px)) {
        px = 0.0;
    }
    letterSpacingPx = qBound(kMinLetterSpacing, px, kMaxLetterSpacing);
    if (letterSpacingSlider) {
        // Keeps values between the half-pixel steps: 1.3 puts the slider at qRound(2.6) = 3, which
        // its handler would otherwise turn into 1.5.
        const QSignalBlocker blocker(letterSpacingSlider);
        letterSpacingSlider->setValue(qRound(letterSpacingPx * 2));
    }
    if (letterSpacingBadge) {
        letterSpacingBadge->setText(QString::number(letterSpacingPx, 'f', 1));
        letterSpacingBadge->setModified(!qFuzzyIsNull(letterSpacingPx));
    }
    if (openTypeBar) {
        openTypeBar->setLetterSpacingActive(!qFuzzyIsNull(letterSpacingPx));
    }
    emit sigLetterSpacingChanged(letterSpacingPx);
    updateResetButtonState();
}

double TextPreviewTab::letterSpacing() const
{
    return letterSpacingPx;
}

void TextPreviewTab::setInvertPreview(bool on)
{
    // The palettes are applied even for an unchanged state, but the signal is sent only for a real
    // change. Blocking the button keeps its toggled handler from calling back into this method.
    const bool previous = invertPreview;
    invertPreview = on;
    if (invertButton && invertButton->isChecked() != on) {
        const QSignalBlocker blocker(invertButton);
        invertButton->setChecked(on);
    }
    applyInvertPreview();
    updateResetButtonState();
    if (previous != on) {
        emit sigInvertPreviewChanged(on);
    }
}

bool TextPreviewTab::isInvertPreview() const
{
    return invertPreview;
}

void TextPreviewTab::applyInvertPreview()
{
    if (!editor) {
        return;
    }
    if (invertPreview) {
        // Starts from the tab's palette, not the editor's, which may already be swapped; applying
        // the inversion twice therefore does not undo it.
        QPalette inverted = palette();
        const QColor text = inverted.color(QPalette::Active, QPalette::Text);
        const QColor base = inverted.color(QPalette::Active, QPalette::Base);
        inverted.setColor(QPalette::Base, text);
        inverted.setColor(QPalette::Text, base);
        inverted.setColor(QPalette::WindowText, base);
        editor->setPalette(inverted);
        editor->viewport()->setPalette(inverted);
    } else {
        // A default-constructed palette drops the override, and the editor inherits its colours
        // again.
        editor->setPalette(QPalette());
        editor->viewport()->setPalette(QPalette());
    }
    if (surfaceFrame) {
        surfaceFrame->setInverted(invertPreview);
    }
}

void TextPreviewTab::closeAaPanel()
{
    if (aaButton && aaButton->isChecked()) {
        // The toggled handler of the button does the actual hiding, which keeps button and panel
        // in step.
        aaButton->setChecked(false);
    }
}

void TextPreviewTab::updateShortcutTooltips(const QString& invert, const QString& resetFeatures)
{
    invertShortcut = invert;
    resetFeaturesShortcut = resetFeatures;
    if (invertButton) {
        const QString base = tr("Swap preview foreground and background");
        invertButton->setToolTip(invert.isEmpty() ? base : QStringLiteral("%1 (%2)").arg(base, invert));
    }
    if (openTypeBar) {
        openTypeBar->setResetShortcutHint(resetFeatures);
    }
    // The Features tooltip is composed in one place from the stored shortcut and the override
    // count.
    syncFeaturesDrawerState();
}

void TextPreviewTab::setOpenTypeFeatures(const QList<FontFeatureInfo>& features)
{
    if (!openTypeBar) {
        return;
    }
    openTypeBar->rebuild(features);
    openTypeBar->setLetterSpacingActive(!qFuzzyIsNull(letterSpacingPx));
    syncFeaturesDrawerState();
    // The rebuild dropped every override: Reset may have nothing left to undo.
    updateResetButtonState();
}

void TextPreviewTab::setFeatureEnabled(const QByteArray& tag, bool on)
{
    if (openTypeBar) {
        openTypeBar->setFeatureEnabled(tag, on);
    }
}

bool TextPreviewTab::isFeatureEnabled(const QByteArray& tag) const
{
    return openTypeBar && openTypeBar->isFeatureEnabled(tag);
}

void TextPreviewTab::resetOpenTypeFeatures()
{
    if (openTypeBar) {
        openTypeBar->resetOverrides();
    }
}

bool TextPreviewTab::hasOpenTypeOverrides() const
{
    return openTypeBar && openTypeBar->hasOverrides();
}

const QHash<QByteArray, bool>& TextPreviewTab::openTypeOverrides() const
{
    return openTypeBar ? openTypeBar->overrides() : emptyOverrides();
}

QList<QPushButton*> TextPreviewTab::featurePillButtons() const
{
    return openTypeBar ? openTypeBar->pillButtons() : QList<QPushButton*>();
}

OpenTypeFeaturesBar* TextPreviewTab::featuresBar() const
{
    return openTypeBar;
}

// Brings the Features button and the drawer in line with the bar: caption, tooltip, checked state
// and visibility. To be called after the features, the overrides, the shortcut or
// featuresDrawerOpen change.
void TextPreviewTab::syncFeaturesDrawerState()
{
    if (!featuresButton) {
        return;
    }
    const bool hasFeatures = openTypeBar && openTypeBar->hasFeatures();
    const int count = openTypeBar ? openTypeBar->overrideCount() : 0;
    if (!hasFeatures) {
        // A face without features closes the drawer for good; between two faces that both have
        // features it stays open.
        featuresDrawerOpen = false;
    }

    bool relayout = false;
    const QString text = count > 0 ? tr("Features \u00b7 %1").arg(count) : tr("Features");
    if (featuresButton->text() != text) {
        fontui::setPlainButtonText(featuresButton, text);
        relayout = true;
    }
    const bool checked = hasFeatures && featuresDrawerOpen;
    if (featuresButton->isChecked() != checked) {
        // The toggled handler calls this method, so an unblocked setChecked would re-enter it.
        const QSignalBlocker blocker(featuresButton);
        featuresButton->setChecked(checked);
    }
    const QString base = count > 0 ? tr("OpenType features (%1 active)").arg(count) : tr("OpenType features");
    // With two overrides and the shortcut Ctrl+R this reads "OpenType features (2 active) (Clear:
    // Ctrl+R)".
    featuresButton->setToolTip(resetFeaturesShortcut.isEmpty()
                                   ? base
                                   : QStringLiteral("%1 (%2: %3)").arg(base, tr("Clear"), resetFeaturesShortcut));
    // True exactly when the visibility has to flip: hidden although there are features, or not
    // hidden although there are none. isHidden() is used because isVisible() is also false while
    // the whole tab is off screen.
    if (featuresButton->isHidden() == hasFeatures) {
        featuresButton->setVisible(hasFeatures);
        relayout = true;
    }
    if (relayout) {
        refreshToolbarAndAaPanel();
    }
    if (openTypeBar) {
        openTypeBar->setVisible(hasFeatures && featuresDrawerOpen);
    }
}

bool TextPreviewTab::hasCustomState() const
{
    // qFuzzyCompare works relative to its operands and is no use against 0, so the spacing is
    // tested with qFuzzyIsNull. The text and the chosen preset do not count as custom state, and
    // Reset leaves them alone.
    return !qFuzzyCompare(lineHeightFactor, kDefaultLineHeight) || !qFuzzyIsNull(letterSpacingPx) ||
           invertPreview || hasOpenTypeOverrides();
}

void TextPreviewTab::updateResetButtonState()
{
    if (!resetButton) {
        return;
    }
    const bool wanted = hasCustomState();
    // Flips the button only if its state is wrong, so the many setters that end here do not each
    // cause a toolbar layout.
    if (resetButton->isHidden() == wanted) {
        resetButton->setVisible(wanted);
        refreshToolbarAndAaPanel();
    }
}

void TextPreviewTab::resetPreviewSettings()
{
    resetOpenTypeFeatures();
    setLineHeight(kDefaultLineHeight);
    setLetterSpacing(0.0);
    setInvertPreview(false);
    updateResetButtonState();
}

void TextPreviewTab::refreshToolbarAndAaPanel()
{
    if (toolbar) {
        toolbar->relayout();
    }
    if (aaPanel && aaPanel->isVisible()) {
        repositionAaPanel();
    }
}

void TextPreviewTab::repositionAaPanel()
{
    if (!aaPanel || !aaButton) {
        return;
    }
    // The slider rows may have moved in or changed size since the last placement, so the size is
    // refreshed before it is used.
    aaPanel->adjustSize();
    const QSize size = aaPanel->sizeHint().expandedTo(aaPanel->minimumSizeHint());
    const QPoint anchor = aaButton->mapTo(this, QPoint(0, aaButton->height()));
    const int margin = fontui::dp(6, dpr);
    const int gap = fontui::dp(4, dpr);
    // Keeps the panel inside the tab. With a margin of 6, a tab 300 wide and a panel 180 wide, an
    // anchor at 150 is pulled back to 114. In a tab 150 wide the upper bound would be -36;
    // std::max raises it to 6, because qBound needs its minimum not to exceed its maximum.
    const int x = qBound(margin, anchor.x(), std::max(margin, width() - size.width() - margin));
    const int y = qBound(margin, anchor.y() + gap, std::max(margin, height() - size.height() - margin));
    aaPanel->setGeometry(QRect(QPoint(x, y), size));
}

void TextPreviewTab::applySliderRowMetrics(QSlider* slider, fontui::ValueBadge* badge)
{
    if (!slider || !badge) {
        return;
    }
    if (QWidget* row = slider->parentWidget()) {
        // Repeats the measures of makeSliderRow for the current scale and font. The row is found
        // as the slider's parent and stays the same whether it sits in the toolbar or in the
        // panel.
        if (QLayout* layout = row->layout()) {
            layout->setSpacing(fontui::dp(4, dpr));
        }
        const int minWidth = sliderMinimumWidth(row, dpr);
        slider->setMinimumWidth(minWidth);
        slider->setMaximumWidth(minWidth + fontui::dp(32, dpr));
    }
    badge->setDpr(dpr);
    badge->refreshFont();
}

// The combo and slider rows are resized before toolbar->setDpr, which lays the items out from
// their size hints; the other way round it would use the old sizes. The panel is placed last, when
// the Aa button has its final position.
void TextPreviewTab::updateLayoutMetrics()
{
    if (aaPanel) {
        aaPanel->setDpr(dpr);
    }
    if (editorHost && editorHost->layout()) {
        editorHost->layout()->setContentsMargins(fontui::dp(8, dpr), fontui::dp(2, dpr), fontui::dp(8, dpr),
                                                 fontui::dp(8, dpr));
    }
    if (surfaceFrame) {
        surfaceFrame->setDpr(dpr);
    }
    if (editor) {
        editor->setDpr(dpr);
    }
    if (presetCombo) {
        presetCombo->setDpr(dpr);
        fontui::fitComboBoxToContents(presetCombo, dpr);
    }
    applySliderRowMetrics(lineHeightSlider, lineHeightBadge);
    applySliderRowMetrics(letterSpacingSlider, letterSpacingBadge);
    if (toolbar) {
        toolbar->setDpr(dpr);
    }
    if (openTypeBar) {
        openTypeBar->setDpr(dpr);
    }
    if (aaPanel && aaPanel->isVisible()) {
        repositionAaPanel();
    }
}

bool TextPreviewTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel &&
        (watched == lineHeightSlider || watched == letterSpacingSlider || watched == presetCombo)) {
        // Wheeling over these controls changes no value. Accepting the event also keeps it from
        // travelling on to a parent widget.
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TextPreviewTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The toolbar's callback does not cover a change of the tab's height alone, which still moves
    // the lower limit of the panel.
    if (aaPanel && aaPanel->isVisible()) {
        repositionAaPanel();
    }
}

void TextPreviewTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (fontui::kitChangeOf(event)) {
    case fontui::KitChange::Metrics:
        updateLayoutMetrics();
        // A font change leaves the scale as it was, so toolbar->setDpr returned early above and
        // the toolbar has to be laid out explicitly.
        refreshToolbarAndAaPanel();
        break;
    case fontui::KitChange::Palette:
        // The inverted palette is a copy of the colours at the time it was made, so it has to be
        // built again from the new ones.
        applyInvertPreview();
        if (openTypeBar) {
            openTypeBar->applyPalette();
        }
        for (QWidget* widget : {static_cast<QWidget*>(aaPanel), static_cast<QWidget*>(lineHeightBadge),
                                static_cast<QWidget*>(letterSpacingBadge), static_cast<QWidget*>(resetButton)}) {
            if (widget) {
                widget->update();
            }
        }
        break;
    case fontui::KitChange::None:
        break;
    }
}

QSizeF TextPreviewTab::prepareEditDocumentSize() const
{
    if (!editor) {
        return QSizeF();
    }
    QTextDocument* document = editor->document();
    // Wraps the document at the viewport's width, so an export breaks lines as the screen does.
    // This changes the layout of the live document although the method is const.
    document->setTextWidth(std::max(1, editor->viewport()->width()));
    return document->documentLayout()->documentSize();
}

void TextPreviewTab::drawEditDocument(QPainter& painter, const QSizeF& size) const
{
    if (!editor) {
        return;
    }
    QAbstractTextDocumentLayout::PaintContext context;
    // The editor's palette carries the inversion into the export. A cursor position of -1 leaves
    // out the caret, and since no selections are passed, selected text is drawn like the rest.
    context.palette = editor->palette();
    context.clip = QRectF(QPointF(0, 0), size);
    context.cursorPosition = -1;
    editor->document()->documentLayout()->draw(&painter, context);
}

QPixmap TextPreviewTab::renderPixmap(double ratio) const
{
    const QSizeF size = prepareEditDocumentSize();
    // Without an editor or with an empty document size the result is a null pixmap, as it is when
    // exportPixmap returns one.
    if (!editor || size.isEmpty()) {
        return QPixmap();
    }
    QPixmap pixmap = fontui::exportPixmap(size, ratio);
    if (pixmap.isNull()) {
        return pixmap;
    }
    pixmap.fill(editor->palette().color(QPalette::Base));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawEditDocument(painter, size);
    return pixmap;
}

bool TextPreviewTab::prepareSvgExport(QSize& size, QColor& background,
                                      std::function<void(QPainter&)>& paint) const
{
    if (!editor) {
        return false;
    }
    const QSizeF measured = prepareEditDocumentSize();
    // Rounded up so that a fraction is not cut off: a height of 400.2 gives 401.
    size = QSize(qCeil(measured.width()), qCeil(measured.height()));
    background = editor->palette().color(QPalette::Base);
    const QPointer<const TextPreviewTab> guard(this);
    const QSizeF pageSize(size);
    // The function may run after this call has returned; if the tab is gone by then, it draws
    // nothing. It draws the document as it is at that moment, but with the page size measured
    // here, so the text and width should not change in between.
    paint = [guard, pageSize](QPainter& painter) {
        if (guard) {
            guard->drawEditDocument(painter, pageSize);
        }
    };
    return true;
}

void TextPreviewTab::loadPresets(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("Presets"));
    QStringList keys = settings.childKeys();
    // The defaults are written only while the group has no keys. A single preset of the user's
    // keeps them out, and deleting every preset brings them back at the next load.
    if (keys.isEmpty()) {
        for (const DefaultPreset& preset : kDefaultPresets) {
            settings.setValue(QString::fromUtf8(preset.key), QString::fromUtf8(preset.value));
        }
        settings.sync();
        keys = settings.childKeys();
    }

    QList<CustomPreset> presets;
    for (const QString& key : std::as_const(keys)) {
        const QVariant value = settings.value(key);
        // An INI value with unquoted commas is read as a list. Joining it restores the sentence,
        // with exactly one space after each comma: "a,b" becomes "a, b".
        QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                                : value.toString();
        // Turns escapes spelled out as characters into line breaks. The longer form goes first;
        // otherwise replacing the \\n part would leave a stray \\r in the text.
        text.replace(QLatin1String("\\r\\n"), QLatin1String("\n"));
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));
        if (text.trimmed().isEmpty()) {
            continue;
        }
        // The limit cuts without splitting a surrogate pair, so a text ending in an emoji at that
        // point loses the whole emoji.
        presets.append({key, textlimits::safeLeft(text, textlimits::kMaxTextUnits)});
    }
    // Ends the group before leaving, so the caller's QSettings does not keep the "Presets" prefix
    // for later keys.
    settings.endGroup();
    setCustomPresets(presets);
}

// Replaces the custom presets and their separator, leaving "Last used" and the built-in ones in
// place.
void TextPreviewTab::setCustomPresets(const QList<CustomPreset>& presets)
{
    if (!presetCombo) {
        return;
    }
    {
        // Removing rows can shift the current index; with signals blocked this does not load
        // another text into the editor.
        const QSignalBlocker blocker(presetCombo);
        // Runs backwards, because removeItem shifts only the rows behind the removed one, and
        // those have been visited.
        for (int i = presetCombo->count() - 1; i >= 0; --i) {
            const int kind = presetCombo->itemData(i, kPresetKindRole).toInt();
            if (kind == PresetCustom || kind == PresetSeparator) {
                presetCombo->removeItem(i);
            }
        }
        bool separatorAdded = false;
        for (const CustomPreset& preset : presets) {
            if (preset.name.trimmed().isEmpty() || preset.text.trimmed().isEmpty()) {
                continue;
            }
            // Added just before the first usable preset, so a list of blank ones leaves no
            // separator at the end. The kind is stored on it because both showPopup and the
            // removal loop above recognise it by that role.
            if (!separatorAdded) {
                presetCombo->insertSeparator(presetCombo->count());
                presetCombo->setItemData(presetCombo->count() - 1, int(PresetSeparator), kPresetKindRole);
                separatorAdded = true;
            }
            presetCombo->addItem(textlimits::elidePresetLabel(preset.name), preset.text);
            const int index = presetCombo->count() - 1;
            presetCombo->setItemData(index, int(PresetCustom), kPresetKindRole);
            // The caption may be shortened, so the full name goes into the tooltip, which
            // showPopup copies to the menu entry.
            presetCombo->setItemData(index, preset.name, Qt::ToolTipRole);
        }
    }
    fontui::fitComboBoxToContents(presetCombo, dpr);
    refreshToolbarAndAaPanel();
}
