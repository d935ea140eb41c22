/*
 * Draws a thin bar in the border colour at a size scaled by the stored ratio, and tags itself with
 * the dynamic property that FlowLayout looks for.
 */
#include "widgetkit/flowseparator.h"

#include "widgetkit/fontui.h"

#include <QPainter>

#include <algorithm>

namespace fontui {

FlowSeparator::FlowSeparator(double ratio, QWidget* parent) : QWidget(parent), m_dpr(clampDpr(ratio))
{
    setFocusPolicy(Qt::NoFocus);
    setProperty("flow_separator", true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FlowSeparator::setDpr(double ratio)
{
    if (!storeDpr(m_dpr, ratio)) {
        return;
    }
    updateGeometry();
    update();
}

QSize FlowSeparator::sizeHint() const
{
    // Gives 1 by 14 pixels at ratio 1, and 2 by 21 at 1.5.
    return QSize(std::max(1, dp(1, m_dpr)), dp(14, m_dpr));
}

QSize FlowSeparator::minimumSizeHint() const
{
    return sizeHint();
}

void FlowSeparator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), frameBorderColor(palette()));
}

} // namespace fontui
