/*
 * Declares a button whose size follows its caption, font and stored ratio instead of the style's
 * own metrics, and which can keep its place in a layout while hidden.
 */
#pragma once

#include <QPushButton>

namespace fontui {

// Small hand-painted text button in the accent colour.
class CompactActionButton : public QPushButton
{
public:
    CompactActionButton(const QString& text, double ratio, QWidget* parent = nullptr,
                        bool retainSizeWhenHidden = false);

    void setDpr(double ratio);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    double dpr() const { return m_dpr; }

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double m_dpr = 1.0;
};

} // namespace fontui
