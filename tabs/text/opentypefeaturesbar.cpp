/*
 * Builds a wrapping, scrollable row of toggle pills from a font's feature list and keeps the
 * user's deviations from the font's defaults. rebuild() creates the pills; a click or
 * setFeatureEnabled() then goes through applyToggleWithMutex(), which switches off excluded
 * partners, updates the override map, refreshes pill, note and button state, and emits
 * sigFeaturesChanged last. The map holds a tag only while its state differs from the default, so
 * an empty map means nothing is overridden. Height depends on width through wrapping, so margins
 * and spacings must be set before updateScrollAreaHeight() runs, and it runs again on resize, show
 * and metric changes.
 */
#include "tabs/text/opentypefeaturesbar.h"

#include "tabs/text/opentypefeaturesbar_p.h"

#include "engine/fontinspectorengine.h"
#include "widgetkit/compactactionbutton.h"
#include "widgetkit/flowlayout.h"
#include "widgetkit/flowseparator.h"
#include "widgetkit/fontui.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Features of one row exclude each other: turning one on turns the others off.
constexpr const char* kExclusiveFeatureGroups[][3] = {
    {"lnum", "onum", nullptr},
    {"pnum", "tnum", nullptr},
    {"frac", "afrc", nullptr},
    {"sups", "subs", "sinf"},
};

// The other tags of the first row that holds tag; empty when no row does.
QList<QByteArray> exclusivePartners(const QByteArray& tag)
{
    // Two-tag rows end in nullptr, so each slot is checked before it is compared or copied. "lnum"
    // gives {"onum"}, "sups" gives {"subs", "sinf"}, and "kern", which is in no row, gives an
    // empty list.
    for (const auto& row : kExclusiveFeatureGroups) {
        const bool holds = std::any_of(std::begin(row), std::end(row),
                                       [&](const char* t) { return t && tag == t; });
        if (!holds) {
            continue;
        }
        QList<QByteArray> partners;
        for (const char* t : row) {
            if (t && tag != t) {
                partners << QByteArray(t);
            }
        }
        return partners;
    }
    return {};
}

// One checkable feature pill, painted by hand; its size never depends on the checked state.
class FeaturePillButton : public QPushButton
{
public:
    // The default state is set before rebuild() connects to toggled, so creating a pill never
    // counts as a user toggle.
    FeaturePillButton(const FontFeatureInfo& feature, double ratio, QWidget* parent)
        : QPushButton(parent), feature(feature), dpr(fontui::clampDpr(ratio))
    {
        setCheckable(true);
        setChecked(feature.defaultOn);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setShortcut(QKeySequence());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        refresh();
    }

    void setDpr(double ratio)
    {
        if (fontui::storeDpr(dpr, ratio)) {
            refresh();
        }
    }

    // Sets the font first, because captionText() measures its elision with the current font
    // metrics; the size hint then follows from the new text.
    void refresh()
    {
        // setFont() sends a font change event at once, which can lead back here through
        // changeEvent(); the flag stops that recursion.
        if (updatingFont) {
            return;
        }
        const QFont wanted = fontui::scaledCaptionFont(this, dpr, -1.0, 8.0, 0.88);
        if (wanted != font()) {
            const QScopedValueRollback<bool> guard(updatingFont, true);
            setFont(wanted);
        }
        fontui::setPlainButtonText(this, captionText());
        updateGeometry();
        update();
    }

    // Room for the check mark and its gap is counted even while the pill is unchecked, so toggling
    // does not rewrap the row. The width is the text, 10 of padding on each side, the mark, a gap
    // of 4 and the border, with the fixed parts scaled by the ratio.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics = fontMetrics();
        const int side = indicatorSide(metrics);
        const int width = metrics.horizontalAdvance(text()) + 2 * dp(10) + side + dp(4) +
                          qCeil(fontui::dpf(1, dpr));
        return QSize(width, metrics.height() + 2 * dp(3));
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // An unchecked pill centres its text over the whole width, which spreads the room kept for the
    // mark over both sides. A checked pill draws the mark at the left padding and starts the text
    // right after it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (!isEnabled()) {
            painter.setOpacity(0.45);
        }

        const QPalette& pal = palette();
        const bool dark = fontui::isDarkPalette(pal, -1);
        const bool hovered = isEnabled() && underMouse();
        const bool checked = isChecked();
        const QColor accent = fontui::accentColor(pal);
        const QColor ink = pal.color(QPalette::WindowText);
        const auto withAlpha = [](QColor color, int alpha) {
            color.setAlpha(alpha);
            return color;
        };

        QColor fill;
        QColor border;
        if (checked) {
            fill = withAlpha(accent, hovered ? (dark ? 68 : 44) : (dark ? 48 : 28));
            border = hovered ? accent : withAlpha(accent, dark ? 220 : 200);
        } else {
            fill = withAlpha(ink, hovered ? (dark ? 30 : 20) : (dark ? 15 : 10));
            border = withAlpha(ink, hovered ? (dark ? 96 : 82) : (dark ? 44 : 36));
        }

        const double pen = fontui::dpf(1, dpr);
        // The outline is stroked centred on its path, so the rectangle is inset by half the pen
        // width to keep the border from being clipped at the widget's edge.
        const QRectF pill = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        const double radius = pill.height() / 2.0;
        painter.setPen(QPen(border, pen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(fill);
        painter.drawRoundedRect(pill, radius, radius);

        painter.setFont(font());
        painter.setBrush(Qt::NoBrush);
        if (!checked) {
            painter.setPen(withAlpha(ink, hovered ? 255 : 215));
            painter.drawText(pill, Qt::AlignCenter, text());
            return;
        }

        const int side = indicatorSide(fontMetrics());
        const QRectF square(pill.left() + dp(10), pill.center().y() - side / 2.0, side, side);
        QPainterPath mark;
        // The three points are fractions of the square's side, so the mark scales with the font.
        // With a side of 10 they lie at (1.4, 5.4), (4, 7.8) and (8.8, 2.4).
        mark.moveTo(square.topLeft() + QPointF(0.14 * side, 0.54 * side));
        mark.lineTo(square.topLeft() + QPointF(0.40 * side, 0.78 * side));
        mark.lineTo(square.topLeft() + QPointF(0.88 * side, 0.24 * side));
        painter.setPen(QPen(accent, fontui::dpf(1.6, dpr), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(mark);

        const double textLeft = square.right() + fontui::dpf(4, dpr);
        // Clamped at zero for a pill laid out narrower than its padding and mark, where the
        // difference would be negative.
        const double textWidth = std::max(0.0, pill.right() - dp(10) - textLeft);
        painter.setPen(ink);
        painter.drawText(QRectF(textLeft, pill.top(), textWidth, pill.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }

    void changeEvent(QEvent* event) override
    {
        QPushButton::changeEvent(event);
        if (fontui::kitChangeOf(event) == fontui::KitChange::Metrics && !updatingFont) {
            refresh();
        }
    }

private:
    int dp(int value) const { return fontui::dp(value, dpr); }

    // 65% of the line height, but at least the scaled 10. A line height of 20 gives 13; a height
    // of 14 gives 9, which is raised to 10 when the scaled minimum is 10.
    int indicatorSide(const QFontMetrics& metrics) const
    {
        return std::max(dp(10), qRound(0.65 * metrics.height()));
    }

    // The tag, and the font's own name for the feature elided at 120 device-independent pixels.
    QString captionText() const
    {
        const QString tagText = QString::fromLatin1(feature.tag);
        // A label that is missing or just repeats the tag adds nothing, so the tag stands alone.
        if (feature.label.isEmpty() || feature.label == tagText) {
            return tagText;
        }
        const QString label =
            fontMetrics().elidedText(fontui::displayName(feature.label), Qt::ElideRight, dp(120));
        return QStringLiteral("%1 \u00b7 %2").arg(tagText, label);
    }

    FontFeatureInfo feature;
    double dpr = 1.0;
    bool updatingFont = false;
};

} // namespace

FeaturePillsContainer::FeaturePillsContainer(QWidget* parent) : QWidget(parent) {}

// The height follows from the width, so before the first layout, when there is no width, 400
// stands in for it.
QSize FeaturePillsContainer::sizeHint() const
{
    const int w = width() > 0 ? width() : 400;
    return QSize(w, heightForWidth(w));
}

// A minimum width of 0 lets the container shrink to any width and wrap; only the height needed at
// the present width is demanded.
QSize FeaturePillsContainer::minimumSizeHint() const
{
    return QSize(0, heightForWidth(width() > 0 ? width() : 200));
}

int FeaturePillsContainer::heightForWidth(int width) const
{
    QLayout* flow = layout();
    if (!flow || flow->count() == 0) {
        return 0;
    }
    return flow->heightForWidth(std::max(1, width));
}

bool FeaturePillsContainer::hasHeightForWidth() const
{
    return layout() && layout()->hasHeightForWidth();
}

// A new width can change the number of rows, so the cached size hints of the container and its
// parent are both out of date after a resize.
void FeaturePillsContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateGeometry();
    if (parentWidget()) {
        parentWidget()->updateGeometry();
    }
}

// The children are created first, because applyPalette() and updateLayoutMetrics() at the end work
// on them. The bar starts hidden and rebuild() does not show it, so showing it is left to the
// owner.
OpenTypeFeaturesBar::OpenTypeFeaturesBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);

    rootLayout = new QVBoxLayout(this);
    noteLabel = new QLabel(this);
    noteLabel->setObjectName(QStringLiteral("opentype_note"));
    noteLabel->setFocusPolicy(Qt::NoFocus);
    noteLabel->setWordWrap(true);
    noteLabel->setTextFormat(Qt::PlainText);
    noteLabel->hide();
    rootLayout->addWidget(noteLabel);

    rowLayout = new QHBoxLayout();
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->addLayout(rowLayout);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("opentype_features_scroll"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->viewport()->setAutoFillBackground(false);
    for (QScrollBar* bar : {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()}) {
        bar->setProperty("is_readonly", true);
        bar->setFocusPolicy(Qt::NoFocus);
    }

    // Created without a parent: setWidget() below hands it to the scroll area, which then owns it.
    pillsContainer = new FeaturePillsContainer();
    pillsContainer->setFocusPolicy(Qt::NoFocus);
    pillsContainer->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    pillsContainer->setSizePolicy(policy);
    // No pointer is kept. The layout belongs to the container and is reached later through
    // pillsContainer->layout(), which updateLayoutMetrics() casts back to FlowLayout, so the
    // container must keep this layout type.
    new fontui::FlowLayout(pillsContainer, fontui::dp(5, dpr), fontui::dp(4, dpr));
    scrollArea->setWidget(pillsContainer);
    rowLayout->addWidget(scrollArea, 1);

    clearButton = new fontui::CompactActionButton(tr("Clear"), dpr, this, true);
    clearButton->setShortcut(QKeySequence());
    clearButton->setObjectName(QStringLiteral("opentype_reset_btn"));
    clearButton->setToolTip(tr("Clear OpenType features"));
    clearButton->hide();
    rowLayout->addWidget(clearButton, 0, Qt::AlignRight | Qt::AlignTop);
    // The focus signal goes out even when there was nothing to reset; sigFeaturesChanged comes
    // from resetOverrides() and only if an override existed.
    connect(clearButton, &QPushButton::clicked, this, [this] {
        resetOverrides();
        emit sigInteractionClearFocus();
    });

    applyPalette();
    updateLayoutMetrics();
    hide();
}

// These are the pills that updatePillsState() disables while letter spacing is active.
bool OpenTypeFeaturesBar::isLigatureFeatureTag(const QByteArray& tag)
{
    return tag == "liga" || tag == "clig" || tag == "dlig" || tag == "hlig";
}

void OpenTypeFeaturesBar::setDpr(double ratio)
{
    if (!fontui::storeDpr(dpr, ratio)) {
        return;
    }
    updateLayoutMetrics();
    updateScrollAreaHeight();
}

// Replaces all pills and drops every override without emitting sigFeaturesChanged, so a caller
// that mirrors the overrides must read them again afterwards.
void OpenTypeFeaturesBar::rebuild(const QList<FontFeatureInfo>& features)
{
    if (!pillsContainer) {
        return;
    }
    overrideMap.clear();

    // Deletion is deferred, which keeps a button alive if the rebuild was started from its own
    // signal. Hiding it first keeps it from showing until the event loop deletes it.
    for (const FeaturePillControl& pill : std::as_const(pills)) {
        if (pill.button) {
            pill.button->hide();
            pill.button->deleteLater();
        }
    }
    for (fontui::FlowSeparator* separator : std::as_const(separators)) {
        separator->hide();
        separator->deleteLater();
    }
    pills.clear();
    separators.clear();
    QLayout* flow = pillsContainer->layout();
    // takeAt() passes ownership of the layout item to the caller. Deleting the item does not
    // delete the widget it wraps; that is done by deleteLater() above.
    while (QLayoutItem* item = flow->takeAt(0)) {
        delete item;
    }

    if (features.isEmpty()) {
        updatePillsState();
        updateScrollAreaHeight();
        return;
    }

    int previousGroup = 0;
    for (qsizetype i = 0; i < features.size(); ++i) {
        const FontFeatureInfo& feature = features.at(i);
        const int group = FontInspectorEngine::featureGroupIndex(feature.tag);
        // A separator goes wherever the group differs from that of the preceding feature, never
        // before the first pill. Features of one group must therefore be adjacent: groups 0, 0, 2,
        // 0 give two separators, not one.
        if (i > 0 && group != previousGroup) {
            auto* separator = new fontui::FlowSeparator(dpr, pillsContainer);
            flow->addWidget(separator);
            separators << separator;
        }
        previousGroup = group;

        auto* button = new FeaturePillButton(feature, dpr, pillsContainer);
        FeaturePillControl pill;
        pill.tag = feature.tag;
        pill.defaultOn = feature.defaultOn;
        pill.isLigature = isLigatureFeatureTag(feature.tag);
        pill.label = fontui::displayName(feature.label);
        // basePillTooltip() reads the tag, label and default, so those fields must be filled
        // before this call.
        pill.baseTooltip = basePillTooltip(pill);
        pill.button = button;
        button->setToolTip(fontui::plainToolTip(pill.baseTooltip));
        // The handler outlives the caller's feature list, so it captures a copy of the tag and not
        // a reference into the list.
        const QByteArray tag = feature.tag;
        // The button has already flipped when this runs. Code in this class that sets the checked
        // state later does so under a QSignalBlocker, so this handler does not answer those
        // changes.
        connect(button, &QPushButton::toggled, this, [this, tag](bool checked) {
            applyToggleWithMutex(tag, checked);
            emit sigInteractionClearFocus();
        });
        flow->addWidget(button);
        pills << pill;
    }

    updatePillsState();
    pillsContainer->updateGeometry();
    updateScrollAreaHeight();
    scrollArea->verticalScrollBar()->setValue(0);
    updateGeometry();
}

// Only the ligature buttons and the note change. Ligature overrides stay in the map, and no
// sigFeaturesChanged is emitted.
void OpenTypeFeaturesBar::setLetterSpacingActive(bool active)
{
    letterSpacingActive = active;
    updatePillsState();
}

// Takes the same path as a click, partners included, but without sigInteractionClearFocus. It also
// works on a ligature pill whose button is disabled.
void OpenTypeFeaturesBar::setFeatureEnabled(const QByteArray& tag, bool on)
{
    applyToggleWithMutex(tag, on);
}

// An override wins over the font's default. A tag without a pill counts as off, and a ligature
// disabled by letter spacing still reports its stored state.
bool OpenTypeFeaturesBar::isFeatureEnabled(const QByteArray& tag) const
{
    for (const FeaturePillControl& pill : pills) {
        if (pill.tag == tag) {
            return overrideMap.value(tag, pill.defaultOn);
        }
    }
    return false;
}

void OpenTypeFeaturesBar::resetOverrides()
{
    if (overrideMap.isEmpty()) {
        return;
    }
    overrideMap.clear();
    for (const FeaturePillControl& pill : std::as_const(pills)) {
        if (pill.button) {
            // Without the blocker each setChecked() would run the toggle handler, which would
            // apply exclusions and emit in the middle of the reset. This way listeners get one
            // signal, after all pills are back.
            const QSignalBlocker blocker(pill.button);
            pill.button->setChecked(pill.defaultOn);
        }
    }
    updatePillsState();
    emit sigFeaturesChanged();
}

// Pills take their colours from the palette while painting, so a repaint is enough for them; the
// note needs a palette of its own to hold the muted colour.
void OpenTypeFeaturesBar::applyPalette()
{
    if (noteLabel) {
        QPalette muted = palette();
        muted.setColor(QPalette::WindowText, fontui::mutedTextColor(palette()));
        noteLabel->setPalette(muted);
    }
    if (clearButton) {
        clearButton->update();
    }
    for (const FeaturePillControl& pill : std::as_const(pills)) {
        if (pill.button) {
            pill.button->update();
        }
    }
    for (fontui::FlowSeparator* separator : std::as_const(separators)) {
        separator->update();
    }
}

void OpenTypeFeaturesBar::setResetShortcutHint(const QString& hint)
{
    resetShortcutHint = hint;
    if (!clearButton) {
        return;
    }
    const QString text = tr("Clear OpenType features");
    clearButton->setToolTip(hint.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, hint));
}

QList<QPushButton*> OpenTypeFeaturesBar::pillButtons() const
{
    QList<QPushButton*> buttons;
    buttons.reserve(pills.size());
    for (const FeaturePillControl& pill : pills) {
        buttons << pill.button;
    }
    return buttons;
}

bool OpenTypeFeaturesBar::hasFeatures() const
{
    return !pills.isEmpty();
}

bool OpenTypeFeaturesBar::hasOverrides() const
{
    return !overrideMap.isEmpty();
}

int OpenTypeFeaturesBar::overrideCount() const
{
    return int(overrideMap.size());
}

// Lists deviations only: a tag that is absent is at the font's default, not necessarily off. The
// reference follows later toggles, resets and rebuilds.
const QHash<QByteArray, bool>& OpenTypeFeaturesBar::overrides() const
{
    return overrideMap;
}

void OpenTypeFeaturesBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateScrollAreaHeight();
}

// While the parent was hidden, the height was worked out from the bar's own width, so it is
// computed again from the parent's. activate() applies both layouts at once instead of waiting for
// a posted layout request.
void OpenTypeFeaturesBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateScrollAreaHeight();
    rowLayout->invalidate();
    rootLayout->invalidate();
    rootLayout->activate();
    updateGeometry();
    if (QWidget* parent = parentWidget(); parent && parent->layout()) {
        parent->layout()->invalidate();
        parent->layout()->activate();
    }
}

void OpenTypeFeaturesBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (fontui::kitChangeOf(event)) {
    case fontui::KitChange::Metrics:
        updateLayoutMetrics();
        updateScrollAreaHeight();
        applyPalette();
        break;
    case fontui::KitChange::Palette:
        applyPalette();
        break;
    case fontui::KitChange::None:
        break;
    }
}

// Sets one feature and turns off the partners it excludes; turning a feature off leaves its
// partners alone. With "lnum" on by default and "onum" off, enabling "onum" stores onum=true and
// lnum=false. Enabling "lnum" again removes both entries, and the map is empty.
void OpenTypeFeaturesBar::applyToggleWithMutex(const QByteArray& tag, bool on)
{
    const auto found = std::find_if(pills.cbegin(), pills.cend(),
                                    [&](const FeaturePillControl& pill) { return pill.tag == tag; });
    if (found == pills.cend()) {
        return;
    }
    const FeaturePillControl& pill = *found;

    bool visibleChange = false;
    // After a click the button already shows the new state; only a call from code has to move it,
    // with signals blocked so that the handler does not run a second time.
    if (pill.button && pill.button->isChecked() != on) {
        const QSignalBlocker blocker(pill.button);
        pill.button->setChecked(on);
        visibleChange = true;
    }
    const bool previous = overrideMap.value(tag, pill.defaultOn);

    // These pointers refer into pills, so the list must not be changed until the loop that uses
    // them is done.
    QList<const FeaturePillControl*> partnersOn;
    if (on) {
        const QList<QByteArray> partners = exclusivePartners(tag);
        for (const FeaturePillControl& other : std::as_const(pills)) {
            if (!partners.contains(other.tag)) {
                continue;
            }
            const bool effective = overrideMap.value(other.tag, other.defaultOn);
            // A partner counts as on if either the stored state or its button says so, so the two
            // agree again after the loop below.
            if (effective || (other.button && other.button->isChecked())) {
                partnersOn << &other;
            }
        }
    }

    // Setting a state that already holds, with no partner to switch off, ends here and emits
    // nothing.
    if (previous == on && !visibleChange && partnersOn.isEmpty()) {
        return;
    }

    // A return to the default erases the entry instead of storing it, which is what lets
    // hasOverrides() and the clear button rely on an empty map.
    if (on == pill.defaultOn) {
        overrideMap.remove(tag);
    } else {
        overrideMap.insert(tag, on);
    }
    for (const FeaturePillControl* other : std::as_const(partnersOn)) {
        if (other->button) {
            const QSignalBlocker blocker(other->button);
            other->button->setChecked(false);
        }
        // A partner that is on by default needs an explicit false, as without an entry it would
        // fall back to on. One that is off by default just loses its entry.
        if (other->defaultOn) {
            overrideMap.insert(other->tag, false);
        } else {
            overrideMap.remove(other->tag);
        }
    }

    // Signals come last, so a listener that reads the overrides or pills sees the whole change,
    // partners included.
    updatePillsState();
    emit sigFeaturesChanged();
}

QString OpenTypeFeaturesBar::basePillTooltip(const FeaturePillControl& pill) const
{
    const QString tagText = QString::fromLatin1(pill.tag);
    return QStringLiteral("%1 \u2014 %2 (%3)")
        .arg(tagText, pill.label.isEmpty() ? tagText : pill.label,
             pill.defaultOn ? tr("default on") : tr("default off"));
}

void OpenTypeFeaturesBar::updatePillsState()
{
    bool anyLigature = false;
    for (const FeaturePillControl& pill : std::as_const(pills)) {
        if (!pill.button) {
            continue;
        }
        const bool disabled = letterSpacingActive && pill.isLigature;
        pill.button->setEnabled(!disabled);
        // Only ligature pills are ever disabled here, so only their tooltips switch between the
        // base text and the one with the reason.
        if (pill.isLigature) {
            anyLigature = true;
            const QString tip =
                disabled ? pill.baseTooltip + QLatin1Char('\n') +
                               tr("Disabled by Qt while letter spacing is non-zero")
                         : pill.baseTooltip;
            pill.button->setToolTip(fontui::plainToolTip(tip));
        }
    }

    if (noteLabel) {
        const bool showNote = letterSpacingActive && anyLigature;
        noteLabel->setText(showNote ? tr("Ligatures disabled while letter spacing \u2260 0") : QString());
        // isHidden() reflects the note's own hidden flag, while isVisible() would also be false
        // whenever the bar is hidden. Equality means the flag and the wanted state disagree, so
        // the layout is disturbed only on a real change.
        if (noteLabel->isHidden() == showNote) {
            noteLabel->setVisible(showNote);
            updateGeometry();
        }
    }
    if (clearButton) {
        clearButton->setVisible(!overrideMap.isEmpty());
    }
}

void OpenTypeFeaturesBar::updateLayoutMetrics()
{
    const auto dp = [this](int v) { return fontui::dp(v, dpr); };
    rootLayout->setContentsMargins(dp(8), dp(2), dp(8), dp(4));
    rootLayout->setSpacing(dp(4));
    rowLayout->setSpacing(dp(8));
    if (clearButton) {
        clearButton->setDpr(dpr);
    }
    for (fontui::FlowSeparator* separator : std::as_const(separators)) {
        separator->setDpr(dpr);
    }
    if (auto* flow = pillsContainer ? static_cast<fontui::FlowLayout*>(pillsContainer->layout()) : nullptr) {
        flow->setSpacingPair(dp(5), dp(4));
    }
    for (const FeaturePillControl& pill : std::as_const(pills)) {
        // The cast relies on rebuild() creating every pill button as a FeaturePillButton.
        if (auto* button = static_cast<FeaturePillButton*>(pill.button)) {
            button->setDpr(dpr);
            // setDpr() refreshes only when the ratio changes; this call also covers font or style
            // changes at the same ratio.
            button->refresh();
        }
    }
    if (pillsContainer) {
        pillsContainer->updateGeometry();
    }
    rowLayout->invalidate();
    rootLayout->invalidate();
    updateGeometry();
}

// Fixes the scroll area's height to what the wrapped pills need, up to a scaled 156, beyond which
// it scrolls. With no pills it collapses to zero.
void OpenTypeFeaturesBar::updateScrollAreaHeight()
{
    // Resizing and activating layouts below can come back here through resizeEvent(); the flag
    // turns such nested calls into no-ops.
    if (inHeightUpdate || !scrollArea || !pillsContainer) {
        return;
    }
    const QScopedValueRollback<bool> guard(inHeightUpdate, true);

    if (pills.isEmpty()) {
        if (scrollArea->minimumHeight() != 0 || scrollArea->maximumHeight() != 0) {
            scrollArea->setFixedHeight(0);
        }
        return;
    }

    // The inner width of a visible parent is preferred, since the bar's own width may still be
    // from before the layout ran.
    int available = width();
    if (QWidget* parent = parentWidget(); parent && parent->isVisible() && parent->width() > 0) {
        if (QLayout* layout = parent->layout()) {
            const QMargins margins = layout->contentsMargins();
            available = std::max(1, parent->width() - margins.left() - margins.right());
        } else {
            available = parent->width();
        }
    }

    int pillWidth = 0;
    if (available > 0) {
        const QMargins margins = rootLayout->contentsMargins();
        // The clear button's width is taken off even while it is hidden, so its appearance does
        // not alter the computed height. With 600 available, side margins of 8, a button of 60 and
        // spacing of 8, 516 remain for the pills.
        pillWidth = std::max(1, available - margins.left() - margins.right() -
                                    clearButton->sizeHint().width() - rowLayout->spacing());
    }
    if (pillWidth <= 0) {
        pillWidth = scrollArea->width() > 0 ? scrollArea->width() : 400;
    }

    const int contentHeight = pillsContainer->heightForWidth(pillWidth);
    const int cap = fontui::dp(156, dpr);
    const int fixedHeight = std::min(contentHeight, cap);
    const bool capped = contentHeight > cap;
    const bool heightChanged =
        scrollArea->minimumHeight() != fixedHeight || scrollArea->maximumHeight() != fixedHeight;
    if (heightChanged) {
        scrollArea->setFixedHeight(fixedHeight);
    }

    // Past the cap the vertical scroll bar takes part of the width. The narrower container may
    // wrap into more rows, so its height is measured again at that width and kept at least as tall
    // as the scroll area.
    const int containerWidth =
        capped ? std::max(1, pillWidth - scrollArea->verticalScrollBar()->sizeHint().width()) : pillWidth;
    const QSize containerSize(containerWidth,
                              std::max(fixedHeight, pillsContainer->heightForWidth(containerWidth)));
    if (pillsContainer->size() != containerSize) {
        pillsContainer->resize(containerSize);
    }
    pillsContainer->updateGeometry();
    scrollArea->updateGeometry();

    // Layouts are redone only when the height really changed. A hidden bar is not activated here;
    // showEvent() does that once it appears.
    if (heightChanged) {
        rowLayout->invalidate();
        rootLayout->invalidate();
        if (isVisible()) {
            rootLayout->activate();
        }
        updateGeometry();
    }
}
