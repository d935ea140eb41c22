#pragma once

#include <QWidget>

namespace fontui {

// Thin vertical divider between groups of a FlowLayout row (recognised by "flow_separator").
class FlowSeparator : public QWidget
{
public:
    explicit FlowSeparator(double ratio, QWidget* parent = nullptr);

    void setDpr(double ratio);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_dpr = 1.0;
};

} // namespace fontui
