#include "widgetkit/valuebadge.h"

#include "widgetkit/fontui.h"

#include <QEvent>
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
    const double r = clampDpr(ratio);
    if (qFuzzyCompare(r, m_dpr)) {
        return;
    }
    m_dpr = r;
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
    QFont wanted = scaledCaptionFont(this, m_dpr, -1.0, 8.0, 0.88);
    if (const auto tnum = QFont::Tag::fromString("tnum")) {
        wanted.setFeature(*tnum, 1);
    }
    wanted.setWeight(QFont::Weight(m_modified ? kMeasureWeight : 400));
    if (wanted != font()) {
        m_syncingFont = true;
        setFont(wanted);
        m_syncingFont = false;
    }
}

void ValueBadge::updateMetrics()
{
    setFixedSize(sizeHint());
}

void ValueBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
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

    const double penWidth = dpf(1, m_dpr);
    const double half = penWidth / 2.0;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setPen(QPen(border, penWidth));
    painter.setBrush(fill);
    const double radius = surfaceRadius(m_dpr, false);
    if (radius > 0) {
        painter.drawRoundedRect(box, radius, radius, Qt::AbsoluteSize);
    } else {
        painter.drawRect(box);
    }

    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(box, Qt::AlignCenter, text());
}

void ValueBadge::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
        if (!m_syncingFont) {
            syncFont();
        }
        updateMetrics();
        updateGeometry();
        update();
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        update();
        break;
    default:
        break;
    }
}

} // namespace fontui
