/*
 * Declares a container that lays out its content vertically and paints its own background, with
 * separate switches for its inverted, focused and waterfall states.
 */
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace fontui {

// Panel with a one-pixel border that frames a tab's content.
class SurfaceFrame : public QWidget
{
public:
    explicit SurfaceFrame(QWidget* parent = nullptr);

    void addContent(QWidget* widget);
    void setDpr(double ratio);
    void setInverted(bool inverted);
    void setFocused(bool focused);
    void setWaterfallActive(bool active);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMetrics();

    // Created with the frame as its parent, so Qt deletes it.
    QVBoxLayout* m_contentLayout = nullptr;
    double m_dpr = 1.0;
    bool m_inverted = false;
    bool m_focused = false;
    // While set, the border keeps its plain colour even when focused.
    bool m_waterfallActive = false;
};

} // namespace fontui
