/*
 * Paints a filled, bordered panel and stacks its content in a vertical layout, inside margins
 * derived from the corner radius. A new ratio recomputes those margins and asks for a new layout,
 * while the three state flags affect only colours and so just repaint. A setter given the value
 * already held does nothing.
 */
#include "widgetkit/surfaceframe.h"

#include "widgetkit/fontui.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace fontui {

SurfaceFrame::SurfaceFrame(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_contentLayout = new QVBoxLayout(this);
    updateMetrics();
}

void SurfaceFrame::addContent(QWidget* widget)
{
    if (m_contentLayout) {
        m_contentLayout->addWidget(widget, 0);
    }
}

void SurfaceFrame::setDpr(double ratio)
{
    if (!storeDpr(m_dpr, ratio)) {
        return;
    }
    updateMetrics();
    updateGeometry();
    update();
}

void SurfaceFrame::setInverted(bool inverted)
{
    if (inverted != m_inverted) {
        m_inverted = inverted;
        update();
    }
}

void SurfaceFrame::setFocused(bool focused)
{
    if (focused != m_focused) {
        m_focused = focused;
        update();
    }
}

void SurfaceFrame::setWaterfallActive(bool active)
{
    if (active != m_waterfallActive) {
        m_waterfallActive = active;
        update();
    }
}

void SurfaceFrame::updateMetrics()
{
    if (!m_contentLayout) {
        return;
    }
    // Keeps the content clear of the rounded corners.
    // Bounded like dp(): qCeil beyond int would overflow.
    const double cornerMargin = std::min(surfaceRadius(m_dpr, true) * 0.55, double(QWIDGETSIZE_MAX));
    // With rounded corners at ratio 1, 8 times 0.55 is 4.4, which rounds up to 5 and exceeds
    // dp(2). With square corners the radius is 0 and the margin stays 2.
    const int margin = std::max(dp(2, m_dpr), qCeil(cornerMargin));
    m_contentLayout->setContentsMargins(margin, margin, margin, margin);
    m_contentLayout->setSpacing(0);
}

void SurfaceFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPalette& pal = palette();
    // Naming the Active group keeps the fill the same when the window loses focus.
    const QColor fill = pal.color(QPalette::Active, m_inverted ? QPalette::Text : QPalette::Base);
    QColor border = frameBorderColor(pal);
    if (m_focused && !m_waterfallActive) {
        border = accentColor(pal);
        border.setAlpha(220);
    }

    paintBorderedSurface(painter, QRectF(rect()), m_dpr, true, fill, border);
}

} // namespace fontui
