#include "widgetkit/compactactionbutton.h"

#include "widgetkit/fontui.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace fontui {

CompactActionButton::CompactActionButton(const QString& text, double ratio, QWidget* parent,
                                         bool retainSizeWhenHidden)
    : QPushButton(text, parent), m_dpr(clampDpr(ratio))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(retainSizeWhenHidden);
    setSizePolicy(policy);
}

void CompactActionButton::setDpr(double ratio)
{
    const double r = clampDpr(ratio);
    if (qFuzzyCompare(r, m_dpr)) {
        return;
    }
    m_dpr = r;
    updateGeometry();
    update();
}

QSize CompactActionButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(text()) + dp(12, m_dpr), metrics.height() + dp(4, m_dpr));
}

QSize CompactActionButton::minimumSizeHint() const
{
    return sizeHint();
}

void CompactActionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool hovered = isEnabled() && underMouse();
    const bool pressed = isEnabled() && isDown();
    const bool dark = isDarkPalette(palette(), -1);

    if (hovered || pressed) {
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlpha(pressed ? (dark ? 42 : 28) : (dark ? 26 : 16));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        const double radius = surfaceRadius(m_dpr, false);
        if (radius > 0) {
            painter.drawRoundedRect(QRectF(rect()), radius, radius, Qt::AbsoluteSize);
        } else {
            painter.drawRect(QRectF(rect()));
        }
    }

    QColor textColor = accentColor(palette());
    if (!isEnabled()) {
        textColor.setAlpha(110);
    } else if (!hovered && !pressed) {
        textColor.setAlpha(220);
    }
    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void CompactActionButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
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
