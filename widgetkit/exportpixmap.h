#pragma once

#include <QPixmap>
#include <QSizeF>

namespace fontui {

// Largest side and pixel memory of a page image for the clipboard.
constexpr double kExportMaxSide = 32767.0;
constexpr double kExportMaxBytes = 256.0 * 1024.0 * 1024.0;

// An uninitialised pixmap for a page of the given device-independent size at a ratio: each side is
// the size times the ratio rounded up, computed in double. Null when the page is empty, a side is
// not finite or beyond kExportMaxSide device pixels, or the 32-bit pixels would exceed
// kExportMaxBytes: such a page is refused instead of exhausting memory.
QPixmap exportPixmap(const QSizeF& size, double ratio);

// Whether an image of this many device pixels lies within those bounds (computed in double).
bool exportSizeAllowed(double width, double height);

} // namespace fontui
