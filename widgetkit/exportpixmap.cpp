/*
 * Allocates a page image after checking its pixel size in double, so that no oversized value
 * reaches the conversion to int.
 */
#include "widgetkit/exportpixmap.h"

#include <cmath>

namespace fontui {

bool exportSizeAllowed(double width, double height)
{
    // The memory bound can refuse sides that pass singly: 32767 by 2048 fits, 32767 by 2049 does
    // not.
    return std::isfinite(width) && std::isfinite(height) && width >= 1.0 && height >= 1.0 &&
           width <= kExportMaxSide && height <= kExportMaxSide && width * height * 4.0 <= kExportMaxBytes;
}

QPixmap exportPixmap(const QSizeF& size, double ratio)
{
    const double width = std::ceil(size.width() * ratio);
    const double height = std::ceil(size.height() * ratio);
    if (!exportSizeAllowed(width, height)) {
        return QPixmap();
    }
    QPixmap pixmap(static_cast<int>(width), static_cast<int>(height));
    if (!pixmap.isNull()) {
        pixmap.setDevicePixelRatio(ratio);
    }
    return pixmap;
}

} // namespace fontui
