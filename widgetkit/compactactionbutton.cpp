/*
 * Paints a push button by hand: a translucent fill while the pointer is over it or it is held
 * down, and a caption in the accent colour. The stored ratio feeds both the size hint and the
 * corner radius, so setDpr asks for a new layout and a repaint when it changes. Style and font
 * changes lead to the same two steps through changeEvent, palette changes to the repaint alone.
 */
#include "widgetkit/compactactionbutton.h"

#include "widgetkit/fontui.h"

#include <QFontMetrics>
#include <QPainter>

namespace fontui {

CompactActionButton::CompactActionButton(const QString& text, double ratio, QWidget* parent,
                                         bool retainSizeWhenHidden)
    : QPushButton(text, parent), m_dpr(clampDpr(ratio))
{
    setFocusPolicy(Qt::NoFocus);
    // Has Qt repaint the button when the pointer enters or leaves, which paintEvent needs because
    // it reads underMouse().
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(retainSizeWhenHidden);
    setSizePolicy(policy);
}

void CompactActionButton::setDpr(double ratio)
{
    if (!storeDpr(m_dpr, ratio)) {
        return;
    }
    updateGeometry();
    update();
}

QSize CompactActionButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Only the padding follows the ratio: at 1.5 it adds 18 pixels across and 6 down to what the
    // font measures.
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
        // A press outranks hovering, and dark palettes get the stronger alpha: 42 against 28 when
        // pressed, 26 against 16 when hovered.
        fill.setAlpha(pressed ? (dark ? 42 : 28) : (dark ? 26 : 16));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        drawSurfaceShape(painter, QRectF(rect()), m_dpr, false);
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
    switch (kitChangeOf(event)) {
    case KitChange::Metrics:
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
