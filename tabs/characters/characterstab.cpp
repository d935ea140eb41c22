/*
 * Shows a font's characters in a filterable grid, with a strip below that describes the selected
 * one and offers copy, send and inspect. Code points go into the model, which applies block filter
 * and search; applyFilteredToGrid hands the result to the grid and brings selection, strip and
 * empty overlay into line. Mouse and keyboard selection both end in selectedCp, where 0 means
 * none, and updateSelectionStrip shows it. Glyph names come from a provider asked once, when the
 * tab is shown, searched or has a selection. setCodePoints drops that provider, so a new one must
 * be set afterwards.
 */
#include "tabs/characters/characterstab.h"

#include "engine/unicodeblocks.h"
#include "tabs/characters/characterstoolbar.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/characters/metacopychip.h"
#include "widgetkit/compactactionbutton.h"
#include "widgetkit/fontui.h"
#include "widgetkit/minhfwgridlayout.h"
#include "widgetkit/surfaceframe.h"
#include "widgetkit/valuebadge.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedLayout>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The limits and the default are repeated as plain numbers where plugin/glyphary.cpp reads the
// stored size (44, 28, 80). Change both places together, or a size accepted in one is refused or
// clamped in the other.
constexpr int kMinCellDp = 28;
constexpr int kMaxCellDp = 80;
constexpr int kDefaultCellDp = 44;
constexpr int kFilterDebounceMs = 80;
// Width handed on before the strip has been laid out: no limit.
constexpr int kUnlimited = 100000;

QLabel* makeSeparator(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("\u00B7"), parent);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    // Fixed keeps a separator at its size hint, which updateSelectedSelectionStrip measures on
    // decSeparator and takes as the width of the others too.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

QFont withTabularFigures(QFont font)
{
    // tnum is the OpenType feature for digits of equal width; a font without it is drawn as usual.
    font.setFeature(QFont::Tag("tnum"), 1);
    return font;
}

void setPaletteWithWindowText(QWidget* widget, const QPalette& base, const QColor& windowText)
{
    if (!widget) {
        return;
    }
    // Starts from the given base and not from the widget's own palette, so no colour of an earlier
    // theme lingers and only WindowText differs from the base.
    QPalette palette = base;
    palette.setColor(QPalette::WindowText, windowText);
    widget->setPalette(palette);
    widget->update();
}

void repaintWidget(QWidget* widget)
{
    if (widget) {
        widget->update();
    }
}

} // namespace

// Builds the controls, connects them, then runs the metric, strip, palette and shortcut updates
// once. Start values such as the slider's are set before the connections exist, so they are not
// reported as changes by the user.
CharactersTab::CharactersTab(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new fontui::MinHfwGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    blockCombo = new QComboBox(this);
    blockCombo->setObjectName(QStringLiteral("chars_block_combo"));
    blockCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    blockCombo->setMinimumContentsLength(8);
    fontui::configureComboBox(blockCombo);
    blockCombo->installEventFilter(this);
    // The popup list is a widget apart from the combo box: the filter on the box catches wheel
    // turns, the one on the list catches its show and hide.
    blockCombo->view()->installEventFilter(this);

    filterEdit = new QLineEdit(this);
    filterEdit->setObjectName(QStringLiteral("chars_filter_edit"));
    filterEdit->setFocusPolicy(Qt::ClickFocus);
    filterEdit->setClearButtonEnabled(true);
    filterEdit->setPlaceholderText(tr("Filter glyph, U+code, or name"));
    filterEdit->installEventFilter(this);

    filterTimer = new QTimer(this);
    filterTimer->setSingleShot(true);
    filterTimer->setInterval(kFilterDebounceMs);

    auto* cellRow = new QWidget(this);
    auto* cellLayout = new QHBoxLayout(cellRow);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    cellLayout->setSpacing(fontui::dp(4, dpr));
    auto* cellLabel = new QLabel(tr("Cell"), cellRow);
    cellLabel->setToolTip(tr("Cell size (dp) — Scroll with Ctrl+Wheel on the grid"));
    cellSlider = new QSlider(Qt::Horizontal, cellRow);
    cellSlider->setObjectName(QStringLiteral("chars_cell_slider"));
    cellSlider->setFocusPolicy(Qt::NoFocus);
    cellSlider->setRange(kMinCellDp, kMaxCellDp);
    cellSlider->setSingleStep(4);
    cellSlider->setPageStep(8);
    cellSlider->setValue(kDefaultCellDp);
    cellSlider->setToolTip(tr("Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset"));
    cellSlider->installEventFilter(this);
    cellBadge = new fontui::ValueBadge(dpr, QStringLiteral("80"), cellRow);
    cellBadge->setObjectName(QStringLiteral("chars_cell_badge"));
    cellBadge->setText(QString::number(kDefaultCellDp));
    cellBadge->setToolTip(tr("Double-click to reset cell size to %1 dp").arg(kDefaultCellDp));
    cellBadge->installEventFilter(this);
    cellLayout->addWidget(cellLabel);
    cellLayout->addWidget(cellSlider);
    cellLayout->addWidget(cellBadge);

    toolbar = new CharactersToolbar(blockCombo, filterEdit, cellRow, this);

    gridHost = new QWidget(this);
    auto* hostLayout = new QVBoxLayout(gridHost);
    hostLayout->setSpacing(0);
    surfaceFrame = new fontui::SurfaceFrame(gridHost);
    hostLayout->addWidget(surfaceFrame, 0);

    auto* stack = new QWidget(surfaceFrame);
    auto* stackLayout = new QStackedLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    stackLayout->setSpacing(0);
    // StackAll lets both pages be visible at once, so the overlay can lie over the grid;
    // updateEmptyState then decides whether it is shown.
    stackLayout->setStackingMode(QStackedLayout::StackAll);

    scrollArea = new QScrollArea(stack);
    scrollArea->setObjectName(QStringLiteral("chars_scroll_area"));
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid is as tall as the view and scrolls its rows with a bar of its own: a widget as tall
    // as all rows stops growing at QWIDGETSIZE_MAX. The area only frames it.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->viewport()->setAutoFillBackground(false);
    for (QScrollBar* bar : {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setProperty("is_readonly", true);
    }
    grid = new CharacterWidget(scrollArea);
    scrollArea->setWidget(grid);

    emptyOverlay = new QWidget(stack);
    emptyOverlay->setObjectName(QStringLiteral("chars_empty_overlay"));
    emptyOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // A stacked layout counts hidden widgets in its minimum: the overlay takes the width the grid
    // has, and its texts wrap in it, so that it never widens the page, hidden or shown.
    emptyOverlay->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    emptyOverlay->hide();
    auto* overlayLayout = new QVBoxLayout(emptyOverlay);
    overlayLayout->addStretch(1);
    emptyTitle = new QLabel(tr("No matching characters"), emptyOverlay);
    emptyTitle->setTextFormat(Qt::PlainText);
    emptyTitle->setAlignment(Qt::AlignCenter);
    emptyTitle->setWordWrap(true);
    overlayLayout->addWidget(emptyTitle);
    emptyHint = new QLabel(tr("Clear the filter or switch Unicode block"), emptyOverlay);
    emptyHint->setTextFormat(Qt::PlainText);
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyHint->setWordWrap(true);
    overlayLayout->addWidget(emptyHint);
    clearFilterButton = new fontui::CompactActionButton(tr("Clear Filter"), dpr, emptyOverlay, false);
    clearFilterButton->setObjectName(QStringLiteral("chars_clear_filter_btn"));
    overlayLayout->addWidget(clearFilterButton, 0, Qt::AlignCenter);
    overlayLayout->addStretch(1);

    stackLayout->addWidget(scrollArea);
    stackLayout->addWidget(emptyOverlay);
    surfaceFrame->addContent(stack);

    selectionBar = new QWidget(this);
    selectionBar->setObjectName(QStringLiteral("chars_selection_bar"));
    // Ignored, because updateSelectionMetaElide fits the content to whatever width the strip gets.
    // With a preferred width, a long glyph name could push the page wider.
    selectionBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    selectionBar->installEventFilter(this);
    auto* barLayout = new QHBoxLayout(selectionBar);
    barLayout->setSizeConstraint(QLayout::SetNoConstraint);

    selectionGlyph = new QLabel(selectionBar);
    selectionGlyph->setTextFormat(Qt::PlainText);
    selectionGlyph->setAlignment(Qt::AlignCenter);
    selectionGlyph->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const auto makeChip = [this](const char* name) {
        auto* chip = new MetaCopyChip(dpr, selectionBar);
        chip->setObjectName(QLatin1StringView(name));
        // Copies the full text, not the visible one, so a chip shortened for lack of room still
        // yields the whole value.
        connect(chip, &QPushButton::clicked, this, [this, chip] { copyMetaValue(chip->fullText()); });
        return chip;
    };
    codeChip = makeChip("chars_meta_code_btn");
    decSeparator = makeSeparator(selectionBar);
    decChip = makeChip("chars_meta_dec_btn");
    gidSeparator = makeSeparator(selectionBar);
    gidChip = makeChip("chars_meta_gid_btn");
    nameSeparator = makeSeparator(selectionBar);
    nameChip = makeChip("chars_meta_name_btn");
    blockSeparator = makeSeparator(selectionBar);
    blockLabel = new QLabel(selectionBar);
    blockLabel->setObjectName(QStringLiteral("chars_sel_meta"));
    blockLabel->setTextFormat(Qt::PlainText);
    blockLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    blockLabel->setFont(withTabularFigures(blockLabel->font()));
    // The bar's layout owns the spacer once it is added; the pointer is kept so that
    // updateLayoutMetrics can resize it.
    actionsSpacer = new QSpacerItem(fontui::dp(4, dpr), 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    const auto makeButton = [this](const QString& text, const char* name) {
        auto* button = new fontui::CompactActionButton(text, dpr, selectionBar, false);
        button->setObjectName(QLatin1StringView(name));
        return button;
    };
    copyButton = makeButton(tr("Copy Char"), "chars_copy_text_btn");
    sendButton = makeButton(tr("Send to Text →"), "chars_insert_text_btn");
    inspectButton = makeButton(tr("Inspect →"), "chars_inspect_btn");
    actionsButton = makeButton(tr("Actions ▾"), "chars_actions_menu_btn");

    for (QWidget* widget : std::initializer_list<QWidget*>{selectionGlyph, codeChip, decSeparator, decChip,
                                                           gidSeparator, gidChip, nameSeparator, nameChip,
                                                           blockSeparator}) {
        barLayout->addWidget(widget);
    }
    barLayout->addWidget(blockLabel, 1);
    barLayout->addSpacerItem(actionsSpacer);
    for (QWidget* widget : {copyButton, sendButton, inspectButton, actionsButton}) {
        barLayout->addWidget(widget);
    }

    actionsMenu = new QMenu(this);
    actionsMenu->setObjectName(QStringLiteral("chars_actions_menu"));
    actionsMenu->setToolTipsVisible(true);
    actionsMenu->installEventFilter(this);
    connect(actionsMenu->addAction(tr("Copy Char")), &QAction::triggered, this, [this] { copySelectedChar(); });
    connect(actionsMenu->addAction(tr("Send to Text →")), &QAction::triggered, this,
            [this] { sendSelectedCharToText(); });
    connect(actionsMenu->addAction(tr("Inspect →")), &QAction::triggered, this, [this] { inspectSelectedChar(); });

    layout->addWidget(toolbar, 0, 0);
    layout->addWidget(gridHost, 1, 0);
    layout->addWidget(selectionBar, 2, 0);
    layout->setRowStretch(1, 1);

    // Fires for index changes made in code as well, so the methods that fill or reset the combo
    // block its signals and bring the model up to date themselves. The activated signal below
    // comes from user choices only.
    connect(blockCombo, &QComboBox::currentIndexChanged, this, [this](int index) { onBlockChosen(index); });
    connect(blockCombo, &QComboBox::activated, this, [this](int) { emit sigInteractionClearFocus(); });
    // Each keystroke restarts the 80 ms timer, so three letters typed 50 ms apart cause one
    // search, 80 ms after the last.
    connect(filterEdit, &QLineEdit::textChanged, filterTimer, [this] { filterTimer->start(); });
    connect(filterTimer, &QTimer::timeout, this, [this] { applySearchFilterText(); });
    connect(filterEdit, &QLineEdit::returnPressed, this, [this] { applySearchAndSelectFirst(); });
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // A focus move anywhere in the application can decide whether the arrow keys belong to the
        // grid, hence the application's own signal.
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) { updateNavShortcutState(); });
    }
    connect(clearFilterButton, &QPushButton::clicked, this, [this] { clearAllFilters(); });
    // Reacts to moves by the user; setCellSizeDp moves the slider under a signal blocker, so the
    // two do not call each other in a circle.
    connect(cellSlider, &QSlider::valueChanged, this, [this](int value) {
        setCellSizeDp(value, true);
        emit sigInteractionClearFocus();
    });
    connect(cellSlider, &QSlider::sliderPressed, this, &CharactersTab::sigInteractionClearFocus);
    connect(grid, &CharacterWidget::selectionChangedCodePoint, this, [this](uint cp) { onGridSelection(cp); });
    connect(grid, &CharacterWidget::characterDoubleClickedCodePoint, this, [this](uint cp) {
        emit characterDoubleClickedCodePoint(cp);
        // The flag is true here and for Shift+Enter, and false for plain Enter, the Inspect button
        // and the menu entry.
        emit inspectRequested(cp, true);
    });
    connect(grid, &CharacterWidget::interactionClearFocus, this, &CharactersTab::sigInteractionClearFocus);
    connect(copyButton, &QPushButton::clicked, this, [this] { copySelectedChar(); });
    connect(sendButton, &QPushButton::clicked, this, [this] { sendSelectedCharToText(); });
    connect(inspectButton, &QPushButton::clicked, this, [this] { inspectSelectedChar(); });
    connect(actionsButton, &QPushButton::clicked, this, [this] { openActionsMenu(); });

    // The shortcuts must exist before updateNavShortcutState below, which walks their list. The
    // metrics come before the strip, because fitting the strip uses the margins, spacing and chip
    // sizes set there.
    initNavigationShortcuts();
    updateLayoutMetrics();
    updateSelectionStrip();
    refreshThemeVisuals();
    updateNavShortcutState();
}

CharactersTab::~CharactersTab()
{
    // The children die after this body; the search field losing the focus on its way out must not
    // reach this half-destroyed tab through the application's focus signal or the timer.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // Cuts only the connections that lead from the application to this tab; other listeners of
        // the application are untouched.
        disconnect(app, nullptr, this, nullptr);
    }
    if (filterTimer) {
        filterTimer->stop();
    }
    // The menu may be running its own event loop: it must outlive this tab and close by itself.
    if (actionsMenu && actionsMenu->isVisible()) {
        // The event filter goes first, so the Hide event caused by close() does not reach a tab in
        // destruction. Without a parent the menu is not deleted along with the children, and
        // deleteLater keeps it alive while exec may still be on the stack. The guard in
        // openActionsMenu is the other half of this.
        actionsMenu->removeEventFilter(this);
        actionsMenu->setParent(nullptr);
        actionsMenu->close();
        actionsMenu->deleteLater();
        actionsMenu = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Public operations

void CharactersTab::updateFont(const QFont& font)
{
    // The font under preview is used for the grid's characters and the glyph in the strip; labels
    // and chips stay with the interface font.
    previewFont = font;
    if (grid) {
        grid->updateFont(font);
    }
    updateSelectionStrip();
}

void CharactersTab::setCellSizeDp(int size, bool emitChange)
{
    const int value = qBound(kMinCellDp, size, kMaxCellDp);
    // Compared before the grid is updated, because cellSizeDp reads the size back from the grid:
    // afterwards both would be equal and the change would go unreported. A request for 100 is
    // clamped to 80 first.
    const bool changed = cellSizeDp() != value;
    if (grid) {
        grid->setCellSizeDp(value);
    }
    if (cellSlider && cellSlider->value() != value) {
        // Without the blocker the slider's valueChanged would call this method again with
        // emitChange true, and a silent change would be announced after all.
        const QSignalBlocker blocker(cellSlider);
        cellSlider->setValue(value);
    }
    if (cellBadge) {
        cellBadge->setText(QString::number(value));
        cellBadge->setModified(value != kDefaultCellDp);
    }
    if (changed && emitChange) {
        emit sigCharCellSizeChanged(value);
    }
}

int CharactersTab::cellSizeDp() const
{
    // The grid holds the one true cell size; slider and badge only mirror it.
    return grid ? grid->cellSizeDp() : kDefaultCellDp;
}

void CharactersTab::stepCellSize(int deltaDp)
{
    if (deltaDp == 0) {
        return;
    }
    // A step beyond a limit ends on it: from 80 a step of 4 asks for 84, is clamped back to 80 and
    // sends no signal.
    setCellSizeDp(cellSizeDp() + deltaDp, true);
}

void CharactersTab::setDpr(double ratio)
{
    // The full metric pass runs only when storeDpr returns true.
    if (fontui::storeDpr(dpr, ratio)) {
        updateLayoutMetrics();
    }
}

// ---------------------------------------------------------------------------------------------
// Events

bool CharactersTab::eventFilter(QObject* obj, QEvent* event)
{
    const QEvent::Type type = event->type();
    const QObject* popupView = blockCombo ? blockCombo->view() : nullptr;
    // Opening or closing a popup changes who owns the arrow keys, so the shortcuts are worked out
    // again. The event itself still goes on to its widget.
    if (obj && (obj == popupView || obj == actionsMenu) && (type == QEvent::Show || type == QEvent::Hide)) {
        updateNavShortcutState();
        return QWidget::eventFilter(obj, event);
    }
    if (obj && obj == selectionBar && type == QEvent::Resize) {
        updateSelectionMetaElide();
        return QWidget::eventFilter(obj, event);
    }
    // Returning true keeps the double-click from the slider, which would otherwise treat it as
    // another press and could move its handle off the default again.
    if (type == QEvent::MouseButtonDblClick && obj && (obj == cellSlider || obj == cellBadge) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        resetCellSize();
        event->accept();
        return true;
    }
    if (type == QEvent::Wheel && obj && (obj == blockCombo || obj == cellSlider)) {
        // A wheel turn never changes these, and scrolls nothing else either.
        event->accept();
        return true;
    }
    if (obj && obj == filterEdit && handleFilterEditEvent(event)) {
        return true;
    }
    return QWidget::eventFilter(obj, event);
}

void CharactersTab::keyPressEvent(QKeyEvent* event)
{
    // A second way in beside the shortcuts, for keys that child widgets pass up. What navigation
    // does not use goes to the base class, so a parent can still act on it.
    if (handleNavigationKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CharactersTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The strip's usable width is capped by the tab's width, so a resize of the tab calls for a
    // new fit as well.
    updateSelectionMetaElide();
}

void CharactersTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Reading the names is put off until they are needed; becoming visible is one such moment, a
    // search or a selection are the others.
    if (ensureGlyphNamesLoaded()) {
        refreshAfterNames();
    }
    updateNavShortcutState();
}

void CharactersTab::hideEvent(QHideEvent* event)
{
    // The menu is a window of its own and would stay on screen after the tab is gone.
    if (actionsMenu && actionsMenu->isVisible()) {
        actionsMenu->close();
    }
    QWidget::hideEvent(event);
    updateNavShortcutState();
}

void CharactersTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (fontui::kitChangeOf(event)) {
    case fontui::KitChange::Metrics:
        updateLayoutMetrics();
        break;
    case fontui::KitChange::Palette:
        refreshThemeVisuals();
        break;
    case fontui::KitChange::None:
        // Window-wide shortcuts do not depend on the focus, so they have to be switched off and on
        // together with the tab.
        if (event->type() == QEvent::EnabledChange) {
            updateNavShortcutState();
        }
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Copy, send, inspect, cell size, metrics and palette

void CharactersTab::copySelectedChar()
{
    // 0 means no selection throughout the tab. The focus signal below is sent either way, so a
    // press of the button ends alike with and without a selection.
    if (selectedCp != 0) {
        const QString text = unicode_blocks::codePointText(selectedCp);
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        emit sigCopyToastRequested(tr("Copied '%1' (%2)").arg(text, unicode_blocks::formatCodePoint(selectedCp)));
    }
    emit sigInteractionClearFocus();
}

void CharactersTab::copyMetaValue(const QString& text)
{
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        emit sigCopyToastRequested(tr("Copied '%1'").arg(text));
    }
    emit sigInteractionClearFocus();
}

void CharactersTab::sendSelectedCharToText()
{
    if (selectedCp != 0) {
        emit sigInsertTextRequested(unicode_blocks::codePointText(selectedCp));
    }
    emit sigInteractionClearFocus();
}

void CharactersTab::inspectSelectedChar()
{
    if (selectedCp != 0) {
        emit inspectRequested(selectedCp, false);
    }
    emit sigInteractionClearFocus();
}

void CharactersTab::openActionsMenu()
{
    if (!actionsMenu || !actionsButton || selectedCp == 0) {
        return;
    }
    const QSize size = actionsMenu->sizeHint();
    const QPoint topLeft = actionsButton->mapToGlobal(QPoint(0, 0));
    const QPoint bottomRight = actionsButton->mapToGlobal(QPoint(actionsButton->width(), actionsButton->height()));
    // The menu opens above the button with the right edges aligned. If it would stick out over the
    // top of the screen, it goes below: a button at 100 and a menu 120 high give -20, so y becomes
    // the button's lower edge.
    int x = bottomRight.x() - size.width();
    int y = topLeft.y() - size.height();
    QScreen* screen = QGuiApplication::screenAt(bottomRight);
    if (!screen) {
        screen = actionsButton->screen();
    }
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (y < area.top()) {
            y = bottomRight.y();
        }
        // QRect::right() is the last pixel inside the area, hence the + 1. The inner max keeps the
        // upper bound from falling below the lower one when the menu is larger than the screen;
        // qBound needs them in order.
        x = qBound(area.left(), x, std::max(area.left(), area.right() - size.width() + 1));
        y = qBound(area.top(), y, std::max(area.top(), area.bottom() - size.height() + 1));
    }
    // exec runs its own event loop, in which the host may delete this tab. The guard turns null
    // then, and no member is touched afterwards.
    const QPointer<CharactersTab> guard(this);
    actionsMenu->exec(QPoint(x, y));
    if (guard) {
        emit sigInteractionClearFocus();
    }
}

void CharactersTab::resetCellSize()
{
    setCellSizeDp(kDefaultCellDp, true);
    emit sigInteractionClearFocus();
}

void CharactersTab::onGridSelection(uint cp)
{
    // The grid already shows this selection, so only the strip and outside listeners have to
    // follow. Keyboard moves go through selectGridIndex, which has to tell the grid too.
    selectedCp = cp;
    updateSelectionStrip();
    emit selectionChangedCodePoint(cp);
}

// Sets the sizes that depend on the pixel ratio or the interface font; runs at construction, on a
// new ratio and on a metrics change event. The order counts: children get the new ratio before
// their size hints are read for the strip's height, and the strip is fitted last, when margins and
// chip widths are settled.
void CharactersTab::updateLayoutMetrics()
{
    if (cellSlider && cellSlider->parentWidget()) {
        QWidget* row = cellSlider->parentWidget();
        if (row->layout()) {
            row->layout()->setSpacing(fontui::dp(4, dpr));
        }
        // Six wide letters let the slider grow with a large interface font, while the 58 dp keep
        // it usable with a small one. It may stretch by 24 dp beyond that.
        const int w = std::max(fontui::dp(58, dpr), row->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")));
        cellSlider->setMinimumWidth(w);
        cellSlider->setMaximumWidth(w + fontui::dp(24, dpr));
    }
    if (cellBadge) {
        cellBadge->setDpr(dpr);
        cellBadge->refreshFont();
    }
    // A popup menu is a window, and Qt does not pass a parent's font down to windows, so it is set
    // by hand. The comparison spares needless font change events.
    if (actionsMenu && actionsMenu->font() != font()) {
        actionsMenu->setFont(font());
    }
    if (blockCombo && blockCombo->view()) {
        blockCombo->view()->setMinimumWidth(fontui::dp(240, dpr));
    }
    if (gridHost && gridHost->layout()) {
        gridHost->layout()->setContentsMargins(fontui::dp(8, dpr), fontui::dp(2, dpr), fontui::dp(8, dpr),
                                               fontui::dp(4, dpr));
    }
    if (surfaceFrame) {
        surfaceFrame->setDpr(dpr);
    }
    if (clearFilterButton) {
        clearFilterButton->setDpr(dpr);
    }
    if (selectionBar && selectionBar->layout()) {
        selectionBar->layout()->setContentsMargins(fontui::dp(10, dpr), fontui::dp(4, dpr), fontui::dp(10, dpr),
                                                   fontui::dp(8, dpr));
        selectionBar->layout()->setSpacing(fontui::dp(2, dpr));
    }
    if (actionsSpacer) {
        actionsSpacer->changeSize(fontui::dp(4, dpr), 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    }
    if (blockLabel) {
        const QFont wanted = withTabularFigures(font());
        if (blockLabel->font() != wanted) {
            blockLabel->setFont(wanted);
        }
    }
    if (selectionGlyph) {
        selectionGlyph->setFixedSize(fontui::dp(24, dpr), fontui::dp(24, dpr));
        if (selectedCp != 0) {
            QFont glyphFont = previewFont;
            // The glyph does not drop below 12 pixels however small the ratio is.
            // updateSelectionStrip applies the same formula when the selection changes.
            glyphFont.setPixelSize(std::max(12, fontui::dp(16, dpr)));
            selectionGlyph->setFont(glyphFont);
        }
    }
    for (MetaCopyChip* chip : {codeChip, decChip, gidChip, nameChip}) {
        if (chip) {
            chip->setDpr(dpr);
            chip->syncFontFromParent();
        }
    }
    for (fontui::CompactActionButton* button : {copyButton, sendButton, inspectButton, actionsButton}) {
        if (button) {
            button->setDpr(dpr);
        }
    }
    if (selectionBar) {
        int tallest = 0;
        if (copyButton) {
            tallest = std::max(tallest, copyButton->sizeHint().height());
        }
        if (codeChip) {
            tallest = std::max(tallest, codeChip->sizeHint().height());
        }
        if (selectionGlyph) {
            tallest = std::max(tallest, selectionGlyph->minimumHeight());
        }
        // The 12 dp are the 4 above and 8 below given to the layout's margins, so change them
        // together. A fixed height keeps the grid from jumping when chips and buttons are hidden
        // or shown with the selection.
        selectionBar->setFixedHeight(fontui::dp(12, dpr) + tallest);
    }
    if (grid) {
        grid->setDpr(dpr);
    }
    // The combo's texts were cut to a width in the former font and ratio, so they are cut anew
    // from the full texts.
    reElideBlockComboItems();
    if (toolbar) {
        toolbar->setDpr(dpr);
    }
    updateSelectionMetaElide();
}

void CharactersTab::refreshThemeVisuals()
{
    const QPalette& pal = palette();
    // Runs after every selection change: with the palette unchanged there is nothing to redo.
    if (themeApplied && pal == themedPalette) {
        return;
    }
    // The flag covers the first call, when themedPalette has not been applied to anything yet and
    // might still equal the current palette.
    themeApplied = true;
    themedPalette = pal;

    const QColor muted = fontui::mutedTextColor(pal);
    for (QWidget* widget : std::initializer_list<QWidget*>{blockLabel, decSeparator, gidSeparator, nameSeparator,
                                                           blockSeparator, emptyHint}) {
        setPaletteWithWindowText(widget, pal, muted);
    }
    const QColor windowText = pal.color(QPalette::WindowText);
    setPaletteWithWindowText(emptyTitle, pal, windowText);
    setPaletteWithWindowText(selectionGlyph, pal, windowText);
    if (actionsMenu) {
        // Like the font, the palette does not reach a popup window through its parent.
        actionsMenu->setPalette(pal);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{
             surfaceFrame, grid, filterEdit, blockCombo, cellSlider, cellBadge, codeChip, decChip, gidChip, nameChip,
             copyButton, sendButton, inspectButton, actionsButton, clearFilterButton}) {
        repaintWidget(widget);
    }
}

void CharactersTab::clearFilterFocus()
{
    if (filterEdit && filterEdit->hasFocus()) {
        filterEdit->clearFocus();
    }
    // Sent even when the field had no focus, so callers can rely on the signal as the end of a
    // filter action.
    emit sigInteractionClearFocus();
    updateNavShortcutState();
}

// ---------------------------------------------------------------------------------------------
// Character set, block filter, search and empty state

void CharactersTab::setCodePoints(const QList<uint>& codePoints, const QList<uint>& glyphIds,
                                  const QList<QString>& glyphNames)
{
    // The old provider belongs to the old character set; its names would be matched to the wrong
    // code points. A caller therefore sets the new provider after this call.
    glyphNameProvider = nullptr;
    if (filterTimer) {
        filterTimer->stop();
    }
    if (actionsMenu && actionsMenu->isVisible()) {
        actionsMenu->close();
    }
    if (filterEdit) {
        // Clearing the field would restart the timer stopped above and run a pointless search, so
        // the signal is blocked and the model's query is reset directly.
        const QSignalBlocker blocker(filterEdit);
        filterEdit->clear();
    }
    model.setSearchQuery(QString());
    model.setAllCodePoints(codePoints, glyphIds, glyphNames);
    rebuildBlockCombo();
    // Cleared before applyFilteredToGrid, which then finds no selection to drop and sends no
    // selectionChangedCodePoint. A caller that follows the selection has to treat a new character
    // set as a reset.
    selectedCp = 0;
    if (grid) {
        grid->setSelectedCodePoint(0);
    }
    applyFilteredToGrid();
}

void CharactersTab::setGlyphNameProvider(std::function<QList<QString>()> provider)
{
    glyphNameProvider = std::move(provider);
    // A visible tab gets no further show event for this provider, so the names are fetched at
    // once. A hidden one waits until it is shown or a search or selection asks for them.
    if (glyphNameProvider && isVisible() && ensureGlyphNamesLoaded()) {
        refreshAfterNames();
    }
}

void CharactersTab::refreshAfterNames()
{
    // Names change only what a search finds and what the strip shows.
    if (model.searchQuery().isEmpty()) {
        updateSelectionStrip();
    } else {
        applyFilteredToGrid();
    }
}

bool CharactersTab::ensureGlyphNamesLoaded()
{
    if (!glyphNameProvider) {
        return false;
    }
    // Used up before the call: a provider that fails is never asked again for this character set.
    const std::function<QList<QString>()> provider = std::move(glyphNameProvider);
    // A moved-from std::function may still hold something, hence the explicit reset. It also means
    // that a provider which calls back into the tab does not start itself a second time.
    glyphNameProvider = nullptr;
    const QList<QString> names = provider();
    // An empty answer leaves the model's names as they were and reports that there is nothing to
    // refresh.
    if (names.isEmpty()) {
        return false;
    }
    model.setGlyphNames(names);
    return true;
}

void CharactersTab::rebuildBlockCombo()
{
    if (!blockCombo) {
        return;
    }
    {
        // Clearing, filling and selecting would each run onBlockChosen with a passing index and
        // change the model's filter midway. The tooltip is refreshed after the block, since its
        // usual trigger is silenced.
        const QSignalBlocker blocker(blockCombo);
        blockCombo->clear();
        const QFontMetrics metrics = blockCombo->fontMetrics();
        const int w = fontui::dp(190, dpr);
        for (const CharacterGridModel::BlockBucket& bucket : model.blockBuckets()) {
            const QString full = QStringLiteral("%1 (%2)").arg(bucket.name, QString::number(bucket.count));
            blockCombo->addItem(metrics.elidedText(full, Qt::ElideRight, w), bucket.id);
            // The item shows a shortened text, while the tooltip role keeps the full one.
            // reElideBlockComboItems cuts from it again, so repeated changes of font or ratio do
            // not shorten a text that is already short.
            blockCombo->setItemData(blockCombo->count() - 1, full, Qt::ToolTipRole);
        }
        // Row 0 has to be the bucket for all characters, because the model has just returned to
        // that filter. clearAllFilters relies on the same pairing of row 0 and id -2.
        blockCombo->setCurrentIndex(0);
    }
    updateBlockComboToolTip();
    if (blockCombo->view()) {
        blockCombo->view()->setMinimumWidth(fontui::dp(240, dpr));
    }
    if (toolbar) {
        toolbar->refreshLayout();
    }
}

void CharactersTab::reElideBlockComboItems()
{
    if (!blockCombo || blockCombo->count() == 0) {
        return;
    }
    {
        const QSignalBlocker blocker(blockCombo);
        const QFontMetrics metrics = blockCombo->fontMetrics();
        const int w = fontui::dp(190, dpr);
        for (int i = 0; i < blockCombo->count(); ++i) {
            const QString full = blockCombo->itemData(i, Qt::ToolTipRole).toString();
            if (!full.isEmpty()) {
                blockCombo->setItemText(i, metrics.elidedText(full, Qt::ElideRight, w));
            }
        }
    }
    updateBlockComboToolTip();
}

void CharactersTab::updateBlockComboToolTip()
{
    if (!blockCombo) {
        return;
    }
    const int index = blockCombo->currentIndex();
    QString tip = index >= 0 ? blockCombo->itemData(index, Qt::ToolTipRole).toString() : QString();
    // Without a current row, or with a row that has no full text, the visible text serves as the
    // tooltip.
    if (tip.isEmpty()) {
        tip = blockCombo->currentText();
    }
    blockCombo->setToolTip(tip);
}

void CharactersTab::onBlockChosen(int index)
{
    updateBlockComboToolTip();
    // The bucket id travels as the item's user data, so the order of the rows does not matter
    // here. An index of -1, as for an empty combo, falls back to -2, all characters.
    const int id = (index >= 0 && blockCombo) ? blockCombo->itemData(index, Qt::UserRole).toInt() : -2;
    // An unchanged filter returns false, and the grid keeps its scroll position;
    // applyFilteredToGrid would jump to the top.
    if (model.setBlockFilter(id)) {
        applyFilteredToGrid();
    }
}

void CharactersTab::applySearchFilterText()
{
    const QString text = filterEdit ? filterEdit->text() : QString();
    bool namesArrived = false;
    if (!text.trimmed().isEmpty()) {
        // Fetched before the query is set, so the first search by name already finds its matches.
        // Blank input does not cause the load.
        namesArrived = ensureGlyphNamesLoaded();
    }
    const bool changed = model.setSearchQuery(text);
    // Names that arrive now may change what the unchanged query finds.
    if (changed || (namesArrived && !model.searchQuery().isEmpty())) {
        applyFilteredToGrid();
    }
}

void CharactersTab::applySearchAndSelectFirst()
{
    if (filterTimer) {
        // Enter must not act on results up to 80 ms old: the pending search is dropped and done
        // now.
        filterTimer->stop();
    }
    applySearchFilterText();
    // Focus leaves the field before the selection is made, so that the arrow keys can move through
    // the grid from the chosen character on.
    clearFilterFocus();
    // A selection that is still among the results stays; only a missing or filtered-out one is
    // replaced by the first match.
    if (model.filteredCount() > 0 && (selectedCp == 0 || !model.containsCodePoint(selectedCp))) {
        selectGridIndex(0);
    }
}

void CharactersTab::clearAllFilters()
{
    if (filterTimer) {
        filterTimer->stop();
    }
    if (filterEdit) {
        const QSignalBlocker blocker(filterEdit);
        filterEdit->clear();
    }
    if (blockCombo) {
        {
            const QSignalBlocker blocker(blockCombo);
            blockCombo->setCurrentIndex(0);
        }
        updateBlockComboToolTip();
    }
    // Kept as two separate calls: joined directly with ||, a changed block filter would skip the
    // reset of the query. The grid is then filled once for both.
    const bool blockChanged = model.setBlockFilter(-2);
    const bool queryChanged = model.setSearchQuery(QString());
    if (blockChanged || queryChanged) {
        applyFilteredToGrid();
    }
    clearFilterFocus();
}

bool CharactersTab::handleFilterEditEvent(QEvent* event)
{
    // Returns true only for events the field must not see. Ordinary typing yields false and
    // reaches the line edit.
    switch (event->type()) {
    case QEvent::InputMethod:
        // A non-empty preedit text means that an input method is still composing. While that
        // lasts, Escape, Enter and Down belong to it and not to the tab.
        imeComposing = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
        return false;
    case QEvent::FocusOut:
        // Composition ends with the focus; a flag left true would keep Escape and Enter from
        // working at the next visit.
        imeComposing = false;
        return false;
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The field gets Escape as a key press instead of any shortcut.
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (imeComposing) {
                return false;
            }
            if (!filterEdit->text().isEmpty()) {
                // The pending search is stopped and the field cleared silently, so the reset takes
                // effect at once and not after another timer run.
                filterTimer->stop();
                {
                    const QSignalBlocker blocker(filterEdit);
                    filterEdit->clear();
                }
                if (model.setSearchQuery(QString())) {
                    applyFilteredToGrid();
                }
            }
            event->accept();
            // Queued, so the focus moves only after this key event has been fully delivered to the
            // field that still holds it.
            QMetaObject::invokeMethod(this, [this] { clearFilterFocus(); }, Qt::QueuedConnection);
            return true;
        }
        if (imeComposing) {
            return false;
        }
        const bool down = key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier;
        // Return and Enter are taken with any modifiers, Down only without one. All three apply
        // the search now and go on into the grid.
        if (down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            applySearchAndSelectFirst();
            event->accept();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void CharactersTab::applyFilteredToGrid()
{
    if (!grid) {
        return;
    }
    grid->setCodePoints(model.filteredCodePoints());
    // The grid has its new list by now. A selection the filter no longer contains is dropped and
    // announced as 0, and an open menu is closed because its entries would have nothing to act on.
    if (selectedCp != 0 && !model.containsCodePoint(selectedCp)) {
        selectedCp = 0;
        if (actionsMenu && actionsMenu->isVisible()) {
            actionsMenu->close();
        }
        grid->setSelectedCodePoint(0);
        emit selectionChangedCodePoint(0);
    }
    updateSelectionStrip();
    updateEmptyState();
    // Comes last, so a new result starts at its first row whatever the former scroll position was.
    grid->scrollToTop();
}

void CharactersTab::updateEmptyState()
{
    if (!emptyOverlay) {
        return;
    }
    const int total = model.totalCount();
    const int shown = model.filteredCount();
    const bool empty = shown <= 0;
    emptyOverlay->setVisible(empty);
    if (!empty) {
        return;
    }
    // The stack lowers the overlay under the grid when it is added; it must lie on top to be seen
    // and clicked.
    emptyOverlay->raise();
    // An empty font and an empty result look different: only the second offers the hint and the
    // button, since clearing a filter cannot help a font without characters.
    if (total <= 0) {
        emptyTitle->setText(tr("No characters in font"));
        emptyHint->clear();
        emptyHint->hide();
        clearFilterButton->hide();
    } else {
        emptyTitle->setText(tr("No matching characters"));
        emptyHint->setText(tr("Clear the filter or switch Unicode block"));
        emptyHint->show();
        clearFilterButton->show();
    }
}

// ---------------------------------------------------------------------------------------------
// Selection strip

void CharactersTab::updateSelectionStrip()
{
    if (selectionGlyph) {
        if (selectedCp != 0) {
            QFont glyphFont = previewFont;
            glyphFont.setPixelSize(std::max(12, fontui::dp(16, dpr)));
            selectionGlyph->setFont(glyphFont);
            selectionGlyph->setText(unicode_blocks::codePointText(selectedCp));
            selectionGlyph->show();
        } else {
            selectionGlyph->clear();
            selectionGlyph->hide();
        }
    }

    if (selectedCp != 0) {
        // Comes before the name is read from the model. This is the path for a character selected
        // before the tab's names were loaded.
        ensureGlyphNamesLoaded();
        const QString codeText = unicode_blocks::formatCodePoint(selectedCp);
        const QString decText = QStringLiteral("Dec %1").arg(selectedCp);
        const uint gid = model.glyphIdForCodePoint(selectedCp);
        // Glyph id 0 is the missing-glyph slot of a font and is treated as unknown: the text stays
        // empty and the chip is left out. Glyph 36 gives #36.
        const QString gidText = gid != 0 ? QStringLiteral("#%1").arg(gid) : QString();
        const QString nameText = model.glyphNameForCodePoint(selectedCp);
        if (codeChip) {
            codeChip->setFullText(codeText);
        }
        if (decChip) {
            decChip->setFullText(decText);
        }
        if (gidChip) {
            gidChip->setFullText(gidText);
        }
        if (nameChip) {
            nameChip->setFullText(nameText);
        }
        selectionBlockName = unicode_blocks::blockName(selectedCp);
        QStringList parts{codeText, decText};
        // Missing parts are skipped, so no doubled dots appear. Code point 65 with glyph 36 and no
        // name gives its code text, Dec 65, #36 and the block name, joined by middle dots.
        for (const QString* part : std::initializer_list<const QString*>{&gidText, &nameText, &selectionBlockName}) {
            if (!part->isEmpty()) {
                parts.append(*part);
            }
        }
        selectionMetaText = fontui::displayName(parts.join(QStringLiteral(" \u00B7 ")));
    } else {
        selectionBlockName.clear();
        for (MetaCopyChip* chip : {codeChip, decChip, gidChip, nameChip}) {
            if (chip) {
                chip->setFullText(QString());
            }
        }
        // Without a selection the same member holds the hint, which resetEmptySelectionStrip
        // shortens to fit.
        selectionMetaText = tr("Click or use arrow keys to select · Enter or double-click to inspect");
    }
    updateSelectionMetaElide();
    refreshThemeVisuals();
}

void CharactersTab::updateSelectionMetaElide()
{
    if (!blockLabel) {
        return;
    }
    // The narrower of bar and tab counts. A result of 0 means that nothing has been laid out yet,
    // and the methods below then show everything without a limit.
    int w = selectionBar ? selectionBar->width() : 0;
    if (width() > 0) {
        w = w <= 0 ? width() : std::min(w, width());
    }
    int available = 0;
    int spacing = fontui::dp(2, dpr);
    if (w > 0 && selectionBar && selectionBar->layout()) {
        const QLayout* barLayout = selectionBar->layout();
        spacing = barLayout->spacing();
        const QMargins margins = barLayout->contentsMargins();
        // With a strip 600 wide and margins of 10 on each side, 580 remain. Margins wider than the
        // strip give 0 and not a negative room.
        available = std::max(0, w - margins.left() - margins.right());
    }
    if (selectedCp != 0) {
        updateSelectedSelectionStrip(w, available, spacing);
    } else {
        resetEmptySelectionStrip(w, available);
    }
}

void CharactersTab::setSelectionStripWidgetVisible(QWidget* widget, bool visible)
{
    // Only real changes: a resize that changes nothing must not request a relayout.
    if (widget && widget->isHidden() == visible) {
        widget->setVisible(visible);
    }
}

void CharactersTab::resetEmptySelectionStrip(int w, int available)
{
    // The glyph, chips, separators and buttons give up their place, and blockLabel alone carries
    // the hint over the whole width.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             selectionGlyph, codeChip, decChip, gidChip, nameChip, decSeparator, gidSeparator, nameSeparator,
             blockSeparator, copyButton, sendButton, inspectButton, actionsButton}) {
        setSelectionStripWidgetVisible(widget, false);
    }
    setSelectionStripWidgetVisible(blockLabel, true);

    const QString& hint = selectionMetaText;
    if (hint.isEmpty()) {
        blockLabel->clear();
        blockLabel->setToolTip(QString());
    } else if (w > 0 && available <= 0) {
        // No room for even one letter: the hint is still reachable as a tooltip.
        blockLabel->clear();
        blockLabel->setToolTip(fontui::plainToolTip(hint));
    } else if (w <= 0) {
        blockLabel->setText(hint);
        blockLabel->setToolTip(QString());
    } else {
        const QString elided = blockLabel->fontMetrics().elidedText(hint, Qt::ElideRight, available);
        blockLabel->setText(elided);
        // The tooltip appears only when the visible hint was cut, as it would otherwise repeat
        // what can be read.
        blockLabel->setToolTip(elided != hint ? fontui::plainToolTip(hint) : QString());
    }
}

void CharactersTab::updateSelectedSelectionStrip(int w, int available, int spacing)
{
    // An empty full text marks a value the character does not have, so a chip needs both the
    // widget and a text to count.
    const bool hasDec = decChip && !decChip->fullText().isEmpty();
    const bool hasGid = gidChip && !gidChip->fullText().isEmpty();
    const bool hasName = nameChip && !nameChip->fullText().isEmpty();
    const bool hasBlock = !selectionBlockName.isEmpty();

    const int glyphWidth = selectionGlyph ? fontui::dp(24, dpr) : 0;
    const int gap = fontui::dp(4, dpr);
    const int separatorWidth = decSeparator ? decSeparator->sizeHint().width() : 0;

    int buttonsWidth = 0;
    int buttonCount = 0;
    for (const QWidget* button : std::initializer_list<const QWidget*>{copyButton, sendButton, inspectButton}) {
        if (button) {
            buttonsWidth += button->sizeHint().width();
            ++buttonCount;
        }
    }
    // Gaps lie between buttons only: three buttons have two of them.
    if (buttonCount >= 2) {
        buttonsWidth += spacing * (buttonCount - 1);
    }
    const int actionsWidth = actionsButton ? actionsButton->sizeHint().width() : 0;

    const int codeWidth = codeChip ? codeChip->fullContentWidth() : 0;
    const int gidWidth = hasGid ? gidChip->fullContentWidth() : 0;
    const int nameWidth = hasName ? nameChip->fullContentWidth() : 0;
    const int gidCost = hasGid ? separatorWidth + 2 * spacing + gidWidth : 0;
    // A long name is counted with 76 dp at most, so it does not push the buttons into the menu by
    // itself; updateLeftSelectionChips can shorten it.
    const int nameCost = hasName ? separatorWidth + 2 * spacing + std::min(nameWidth, fontui::dp(76, dpr)) : 0;
    // Least room for the left side. With spacing 2, separator 4, glyph 24, code 50, id 30 and name
    // 120 this is 2 + 24 + 50 + 38 + 84 + 48 = 246. Buttons 200 wide and a gap of 4 then need 200
    // + 4 + 4 + 246 = 454; from 453 down the single menu button takes their place.
    const int leftMinimum = spacing + glyphWidth + codeWidth + gidCost + nameCost + fontui::dp(48, dpr);
    // The decimal chip and the block name give way first; they do not decide the button form.
    const bool compact = w > 0 && available < buttonsWidth + 2 * spacing + gap + leftMinimum;

    for (QWidget* button : std::initializer_list<QWidget*>{copyButton, sendButton, inspectButton}) {
        setSelectionStripWidgetVisible(button, !compact);
    }
    setSelectionStripWidgetVisible(actionsButton, compact);
    // The menu hangs on the Actions button, which has just been hidden, so it closes with it.
    if (!compact && actionsMenu && actionsMenu->isVisible()) {
        actionsMenu->close();
    }

    const int rightWidth = compact ? actionsWidth : buttonsWidth;
    // The 3 spacings and the gap match those in the compact test, where one spacing sits inside
    // leftMinimum. With 454 available, buttons of 200 and a glyph of 24, the chips get 454 - 200 -
    // 10 - 24 = 220.
    const int leftAvailable =
        w > 0 ? std::max(0, available - rightWidth - (3 * spacing + gap) - glyphWidth) : kUnlimited;

    setSelectionStripWidgetVisible(selectionGlyph, true);
    if (selectionGlyph) {
        selectionGlyph->setToolTip(fontui::plainToolTip(selectionMetaText));
    }
    updateLeftSelectionChips(w, leftAvailable, spacing, separatorWidth, hasDec, hasGid, hasName, hasBlock);
}

void CharactersTab::updateLeftSelectionChips(int w, int available, int spacing, int separatorWidth, bool hasDec,
                                             bool hasGid, bool hasName, bool hasBlock)
{
    // Price of one more chip: its separator, a spacing on either side of that, and the chip. With
    // separator 4 and spacing 2, a chip of 30 costs 38.
    const auto cost = [&](int chipWidth) { return separatorWidth + 2 * spacing + chipWidth; };
    const int codeWidth = codeChip ? codeChip->fullContentWidth() : 0;
    const int decWidth = hasDec ? decChip->fullContentWidth() : 0;
    const int gidWidth = hasGid ? gidChip->fullContentWidth() : 0;
    const int nameWidth = hasName ? nameChip->fullContentWidth() : 0;

    // Admitted in this order: code point, glyph id, glyph name (possibly shortened), decimal, block.
    const bool showCode = w <= 0 || available > 0;
    if (codeChip) {
        // The code point is the last to go: if it is wider than the whole room it is cut and not
        // dropped. Passing -1 lifts a limit left from a narrower strip.
        codeChip->setMaxWidth((w > 0 && showCode && codeWidth > available) ? available : -1);
    }
    setSelectionStripWidgetVisible(codeChip, showCode);
    // Read after the limit is set, so that a shortened chip is counted with its reduced width.
    int used = (codeChip && showCode) ? codeChip->sizeHint().width() : 0;

    // An id that does not fit is left out without ending the search for room; the name is still
    // tried against what remains.
    const bool showGid = hasGid && (w <= 0 || used + cost(gidWidth) <= available);
    if (showGid) {
        used += cost(gidWidth);
    }

    bool showName = false;
    int nameLimit = -1;
    if (hasName) {
        const int rest = available - used;
        if (w <= 0 || rest >= cost(nameWidth)) {
            showName = true;
            used += cost(nameWidth);
        } else if (rest >= cost(fontui::dp(52, dpr))) {
            showName = true;
            // With 200 available, 88 used and a name 120 wide, 112 remain: too little for its full
            // cost of 128, enough for the 60 that a name cut to 52 costs. The limit becomes 112 -
            // 8 = 104 and used rises to 200, which leaves nothing for decimal and block.
            nameLimit = rest - (separatorWidth + 2 * spacing);
            used += cost(nameLimit);
        }
    }
    if (nameChip) {
        nameChip->setMaxWidth(nameLimit);
    }

    const int blockReserve = hasBlock ? separatorWidth + 2 * spacing + fontui::dp(42, dpr) : 0;
    // The decimal value shows only if the block name keeps 42 dp beside it. With 88 used, a
    // decimal chip of 45 and a reserve of 50, 88 + 53 + 50 = 191 fits into 200.
    const bool showDec = hasDec && (w <= 0 || used + cost(decWidth) + blockReserve <= available);
    if (showDec) {
        used += cost(decWidth);
    }

    setSelectionStripWidgetVisible(decSeparator, showDec);
    setSelectionStripWidgetVisible(decChip, showDec);
    setSelectionStripWidgetVisible(gidSeparator, showGid);
    setSelectionStripWidgetVisible(gidChip, showGid);
    setSelectionStripWidgetVisible(nameSeparator, showName);
    setSelectionStripWidgetVisible(nameChip, showName);

    const int blockAvailable = w > 0 ? std::max(0, available - used - (separatorWidth + 2 * spacing)) : kUnlimited;
    // An absent id or name counts as complete, because nothing was dropped for lack of room.
    const bool gidComplete = showGid || !gidChip || gidChip->fullText().isEmpty();
    const bool nameComplete = showName || !nameChip || nameChip->fullText().isEmpty();
    // Whenever a value was left out or the name was cut, the block label has to carry the full
    // description as its tooltip, even if its own text fits.
    const bool forceToolTip = !(showDec && gidComplete && nameComplete && nameLimit < 0);
    updateSelectionBlockLabel(w, blockAvailable, hasBlock, forceToolTip);
}

void CharactersTab::updateSelectionBlockLabel(int w, int available, bool hasBlock, bool forceToolTip)
{
    // Under 24 dp a cut name would be little more than an ellipsis, so the label and its separator
    // go away together.
    const bool show = hasBlock && (w <= 0 || available >= fontui::dp(24, dpr));
    setSelectionStripWidgetVisible(blockSeparator, show);
    setSelectionStripWidgetVisible(blockLabel, show);
    if (!blockLabel) {
        return;
    }
    if (show) {
        const QString text = w <= 0 ? selectionBlockName
                                    : blockLabel->fontMetrics().elidedText(selectionBlockName, Qt::ElideRight,
                                                                           available);
        blockLabel->setText(text);
        blockLabel->setToolTip((forceToolTip || text != selectionBlockName) ? fontui::plainToolTip(selectionMetaText)
                                                                           : QString());
    } else {
        blockLabel->clear();
        blockLabel->setToolTip(fontui::plainToolTip(selectionMetaText));
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard navigation

void CharactersTab::initNavigationShortcuts()
{
    struct NavigationKey
    {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const NavigationKey keys[] = {
        {Qt::Key_Left, Qt::NoModifier},     {Qt::Key_Right, Qt::NoModifier},  {Qt::Key_Up, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Home, Qt::NoModifier},   {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier},   {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::NoModifier},    {Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Enter, Qt::ShiftModifier},
    };
    for (const NavigationKey& entry : keys) {
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(entry.modifiers, Qt::Key(entry.key))), this);
        // WindowShortcut, because the tab takes no focus itself: the keys must work while the
        // focus is elsewhere in the window. updateNavShortcutState keeps them from typing fields
        // and popups.
        shortcut->setContext(Qt::WindowShortcut);
        // Copied out of the entry, since the table is local to this method and is gone by the time
        // a shortcut fires.
        const int key = entry.key;
        const Qt::KeyboardModifiers modifiers = entry.modifiers;
        connect(shortcut, &QShortcut::activated, this, [this, key, modifiers] { handleNavigationKey(key, modifiers); });
        navShortcuts.append(shortcut);
    }
}

void CharactersTab::updateNavShortcutState()
{
    // An enabled shortcut takes its key before the focused widget sees it. Left on, these would
    // steal arrows, Home and Enter from a text field, so this runs on changes of focus, popup,
    // visibility and enabled state.
    const bool enabled = isVisible() && isEnabled() && !isInputOrPopupFocused();
    for (QShortcut* shortcut : std::as_const(navShortcuts)) {
        shortcut->setEnabled(enabled);
    }
}

bool CharactersTab::isInputOrPopupFocused() const
{
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
        return true;
    }
    if (actionsMenu && actionsMenu->isVisible()) {
        return true;
    }
    if (blockCombo && blockCombo->view() && blockCombo->view()->isVisible()) {
        return true;
    }
    // A closed popup list keeps Qt's focus widget; hidden, it holds no keyboard.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && !focus->isVisible()) {
        return false;
    }
    // Walks up from the focus widget, because the focus may sit on a child inside one of these
    // controls. Buttons, sliders and tab bars count too, as they use arrows or Enter themselves.
    // Without a focus widget the loop does not run and the grid gets the keys.
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
            qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w)) {
            return true;
        }
    }
    return false;
}

bool CharactersTab::handleNavigationKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Checked again although the shortcuts are switched off in these states: keyPressEvent comes
    // here without them.
    if (!isVisible() || !isEnabled() || isInputOrPopupFocused()) {
        return false;
    }
    const int columns = grid ? std::max(1, grid->columnCount()) : 1;
    int delta = 0;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter counts as handled even without a selection, so it does not go on to a parent; only
        // the inspect request is left out.
        if (selectedCp != 0) {
            emit inspectRequested(selectedCp, modifiers.testFlag(Qt::ShiftModifier));
        }
        emit sigInteractionClearFocus();
        return true;
    case Qt::Key_Home:
        navigateByDelta(0, true, 0);
        return true;
    case Qt::Key_End:
        navigateByDelta(0, true, -1);
        return true;
    case Qt::Key_Left:
        delta = -1;
        break;
    case Qt::Key_Right:
        delta = 1;
        break;
    case Qt::Key_Up:
        delta = -columns;
        break;
    case Qt::Key_Down:
        delta = columns;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int viewportHeight = grid ? grid->viewportRect().height() : 240;
        const int cellPx = grid ? std::max(1, grid->cellSizePx()) : 44;
        // Counts whole rows only, at least one. A view 300 high with cells of 44 gives 6 rows, so
        // with 10 columns a page is 60 characters. As a multiple of the columns, the step stays in
        // its column.
        const int rows = std::max(1, viewportHeight / cellPx);
        delta = (key == Qt::Key_PageUp ? -rows : rows) * columns;
        break;
    }
    default:
        return false;
    }
    navigateByDelta(delta, false, 0);
    return true;
}

void CharactersTab::navigateByDelta(int delta, bool absolute, int absoluteIndex)
{
    const QList<uint>& list = model.filteredCodePoints();
    const int n = int(list.size());
    if (n == 0) {
        return;
    }
    int target = 0;
    if (absolute) {
        // A negative index means the last character, which is how the End key calls it.
        target = absoluteIndex < 0 ? n - 1 : qBound(0, absoluteIndex, n - 1);
    } else {
        int current = -1;
        if (selectedCp != 0) {
            // The binary search needs the filtered list in ascending order, which the model has to
            // keep up.
            const auto it = std::lower_bound(list.cbegin(), list.cend(), selectedCp);
            if (it != list.cend() && *it == selectedCp) {
                current = int(it - list.cbegin());
            }
        }
        if (current < 0) {
            // Without a selection in the list, a backward key starts at the last character and a
            // forward key at the first.
            target = delta < 0 ? n - 1 : 0;
        } else {
            // Added in 64 bits, so a large step cannot overflow before the range checks.
            const qint64 next = qint64(current) + delta;
            const int columns = grid ? std::max(1, grid->columnCount()) : 1;
            if (next >= 0 && next < n) {
                target = int(next);
            } else if (next >= n) {
                const bool lastRow = current / columns == (n - 1) / columns;
                // With 25 characters in 10 columns, Down from 17 would reach 27. Row 1 is not the
                // last, so it lands on 24, the end of the short row; Down from 22, already in the
                // last row, stays there.
                target = (delta == columns && lastRow) ? current : n - 1;
            } else if (delta == -columns) {
                // Up in the first row stays where it is and does not jump to the start.
                target = current;
            } else if (delta < -columns) {
                // Page Up past the top keeps the column: from 13 with 10 columns it lands on 3.
                target = qBound(0, current % columns, n - 1);
            } else {
                target = 0;
            }
        }
    }
    selectGridIndex(target);
}

void CharactersTab::selectGridIndex(int index)
{
    const QList<uint>& list = model.filteredCodePoints();
    if (index < 0 || index >= list.size()) {
        return;
    }
    const uint cp = list.at(index);
    if (cp != selectedCp) {
        selectedCp = cp;
        if (grid) {
            grid->setSelectedCodePoint(cp);
        }
        // The grid is told before the strip and the listeners, so a listener that asks the grid
        // meets the new selection.
        updateSelectionStrip();
        emit selectionChangedCodePoint(cp);
    } else if (grid && grid->selectedCodePoint() != cp) {
        // The tab already has this character but the grid does not; only the grid is corrected,
        // and no change is announced.
        grid->setSelectedCodePoint(cp);
    }
    // Runs for an unchanged selection too, so pressing a key brings a selected character back into
    // view after scrolling away.
    ensureIndexVisible(index);
}

void CharactersTab::ensureIndexVisible(int index)
{
    if (!grid) {
        return;
    }
    const QRect rect = grid->cellRectForIndex(index);
    if (!rect.isValid()) {
        return;
    }
    // The margin of half a cell plus 6 dp leaves part of the neighbouring row visible, a sign that
    // the list goes on. A cell 44 high gives 22 + 6 = 28 at ratio 1.
    grid->ensureIndexVisible(index, rect.height() / 2 + fontui::dp(6, dpr));
}
