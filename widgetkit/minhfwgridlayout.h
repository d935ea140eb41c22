#pragma once

#include <QGridLayout>

namespace fontui {

// Grid layout whose height for a width is the minimum its content needs, not the preferred one.
class MinHfwGridLayout : public QGridLayout
{
public:
    explicit MinHfwGridLayout(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
};

} // namespace fontui
