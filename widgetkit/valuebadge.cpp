/*
 * Paints a short label in a bordered box whose size comes from a sizing text given at
 * construction, not from the text shown. syncFont derives the font from the parent's, and
 * updateMetrics then fixes the size from it, so the two must run in that order when the font or
 * ratio changes. Setting the font raises a change event that returns through changeEvent, and a
 * flag keeps that from calling syncFont again.
 */
#include "widgetkit/valuebadge.h"

#include "widgetkit/fontui.h"

#include <QFontMetrics>
#include <QPainter>

namespace fontui {

namespace {

// The badge is always measured at this weight, so turning modified never changes its size.
constexpr int kMeasureWeight = 500;

} // namespace

ValueBadge::ValueBadge(double ratio, const QString& sizingText, QWidget* parent)
    : QLabel(parent), m_dpr(clampDpr(ratio)), m_sizingText(sizingText)
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    syncFont();
    updateMetrics();
}

void ValueBadge::setDpr(double ratio)
{
    if (!storeDpr(m_dpr, ratio)) {
        return;
    }
    syncFont();
    updateMetrics();
    updateGeometry();
    update();
}

void ValueBadge::refreshFont()
{
    syncFont();
    updateMetrics();
    updateGeometry();
    update();
}

void ValueBadge::setModified(bool modified)
{
    if (modified == m_modified) {
        return;
    }
    m_modified = modified;
    syncFont();
    updateGeometry();
    update();
}

QSize ValueBadge::sizeHint() const
{
    QFont measureFont = font();
    // Only the weight is replaced; family and size are those syncFont last applied.
    measureFont.setWeight(QFont::Weight(kMeasureWeight));
    const QFontMetrics metrics(measureFont);
    return QSize(metrics.horizontalAdvance(m_sizingText) + dp(10, m_dpr), metrics.height() + dp(4, m_dpr));
}

QSize ValueBadge::minimumSizeHint() const
{
    return sizeHint();
}

void ValueBadge::syncFont()
{
    if (m_syncingFont) {
        return;
    }
    // A 9 point parent at ratio 1 gives 8 points, which is also the minimum. A parent sized in
    // pixels gives 88 percent of its size.
    QFont wanted = scaledCaptionFont(this, m_dpr, -1.0, 8.0, 0.88);
    if (const auto tnum = QFont::Tag::fromString("tnum")) {
        // Tabular figures share one width, so the number does not shift as its digits change.
        wanted.setFeature(*tnum, 1);
    }
    wanted.setWeight(QFont::Weight(m_modified ? kMeasureWeight : 400));
    // Setting an equal font again would only cause needless change events.
    if (wanted != font()) {
        m_syncingFont = true;
        setFont(wanted);
        m_syncingFont = false;
    }
}

void ValueBadge::updateMetrics()
{
    // This pins both minimum and maximum size, so a new hint has no effect until this runs again.
    setFixedSize(sizeHint());
}

void ValueBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        // Applies to everything painted afterwards, so fill, border and text fade together.
        painter.setOpacity(0.45);
    }

    const QPalette& pal = palette();
    const bool dark = isDarkPalette(pal, -1);
    QColor fill;
    QColor border;
    QColor textColor;
    if (m_modified) {
        fill = accentColor(pal);
        fill.setAlpha(dark ? 44 : 26);
        border = accentColor(pal);
        border.setAlpha(dark ? 175 : 155);
        textColor = pal.color(QPalette::WindowText);
    } else {
        fill = pal.color(QPalette::WindowText);
        fill.setAlpha(dark ? 16 : 10);
        border = frameBorderColor(pal);
        textColor = mutedTextColor(pal);
    }

    const QRectF box = paintBorderedSurface(painter, QRectF(rect()), m_dpr, false, fill, border);

    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(box, Qt::AlignCenter, text());
}

void ValueBadge::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    switch (kitChangeOf(event)) {
    case KitChange::Metrics:
        // During syncFont's own setFont call only the font step is skipped; the size is still
        // recomputed with the new font.
        if (!m_syncingFont) {
            syncFont();
        }
        updateMetrics();
        updateGeometry();
        update();
        break;
    case KitChange::Palette:
        update();
        break;
    case KitChange::None:
        break;
    }
}

} // namespace fontui
