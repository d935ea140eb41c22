#pragma once

class QWheelEvent;

namespace fontui {

// Turns wheel deltas into whole notches (120 units each). High-resolution wheels and touchpads send
// many small deltas per notch; a plain mouse sends one notch per event.
class WheelNotchAccumulator
{
public:
    // Adds a vertical angle delta; returns the signed number of whole notches now complete and
    // keeps the remainder. A turn in the other direction drops what the last one left over.
    int add(int angleDeltaY);
    int add(const QWheelEvent* event);
    void reset() { m_pending = 0; }

    static constexpr int kNotch = 120;

private:
    int m_pending = 0;
};

} // namespace fontui
