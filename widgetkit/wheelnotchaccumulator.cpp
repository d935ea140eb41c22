#include "widgetkit/wheelnotchaccumulator.h"

#include <QWheelEvent>

namespace fontui {

int WheelNotchAccumulator::add(int angleDeltaY)
{
    if (angleDeltaY == 0) {
        return 0;
    }
    if ((angleDeltaY > 0) != (m_pending > 0) && m_pending != 0) {
        m_pending = 0;
    }
    // In 64 bits: a hostile or synthetic delta near INT_MAX must not overflow the sum.
    const long long sum = static_cast<long long>(m_pending) + angleDeltaY;
    const long long notches = sum / kNotch;
    m_pending = static_cast<int>(sum - notches * kNotch);
    return static_cast<int>(notches);
}

int WheelNotchAccumulator::add(const QWheelEvent* event)
{
    return event ? add(event->angleDelta().y()) : 0;
}

} // namespace fontui
