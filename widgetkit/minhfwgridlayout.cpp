/*
 * Answers a height query with the grid's minimum for that width, or -1 when its content has no
 * width-dependent height.
 */
#include "widgetkit/minhfwgridlayout.h"

#include <algorithm>

namespace fontui {

MinHfwGridLayout::MinHfwGridLayout(QWidget* parent) : QGridLayout(parent) {}

int MinHfwGridLayout::heightForWidth(int width) const
{
    if (!hasHeightForWidth()) {
        return -1;
    }
    return QGridLayout::minimumHeightForWidth(std::max(1, width));
}

} // namespace fontui
