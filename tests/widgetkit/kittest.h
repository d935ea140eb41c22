#pragma once

// Shared by the widget kit tests: the box fixture font, off-screen rendering and pixel arithmetic.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kittest {

inline QString boxFontFamily()
{
    return QStringLiteral("Glyphary Fx Widgetkit Boxes");
}

// Registers the box fonts and makes the family the application font at the given point size.
inline bool useBoxFont(double pointSize = 9.0)
{
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/fx_widgetkit_boxes.ttf"));
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(boxFontFamily())) {
        return false;
    }
    QFont font(QStringList{boxFontFamily()});
    font.setPointSizeF(pointSize);
    QApplication::setFont(font);
    return true;
}

// What the widget paints itself, on a transparent image (no window background).
inline QImage render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline QColor pixel(const QImage& image, int x, int y)
{
    // pixelColor() unpremultiplies; pixel() would not for premultiplied formats.
    return image.pixelColor(x, y);
}

inline QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Source-over composition of src on dst, as the raster engine does it.
inline QColor over(const QColor& dst, const QColor& src)
{
    const double as = src.alphaF();
    const double ad = dst.alphaF();
    const double ao = as + ad * (1.0 - as);
    if (ao <= 0.0) {
        return QColor(0, 0, 0, 0);
    }
    const auto channel = [&](double cs, double cd) {
        return (cs * as + cd * ad * (1.0 - as)) / ao;
    };
    return QColor::fromRgbF(float(channel(src.redF(), dst.redF())),
                            float(channel(src.greenF(), dst.greenF())),
                            float(channel(src.blueF(), dst.blueF())), float(ao));
}

// Colours compare within a tolerance; colour channels only when the pixel is visible enough to carry them.
inline bool near(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    if (std::abs(actual.alpha() - expected.alpha()) > tolerance) {
        return false;
    }
    // Unpremultiplying a faint pixel loses colour precision.
    const int colourTolerance =
        expected.alpha() >= 64 ? tolerance : tolerance + 4096 / std::max(1, expected.alpha());
    return std::abs(actual.red() - expected.red()) <= colourTolerance &&
           std::abs(actual.green() - expected.green()) <= colourTolerance &&
           std::abs(actual.blue() - expected.blue()) <= colourTolerance;
}

inline QString describe(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

inline QPalette lightPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::Text, QColor(0x10, 0x10, 0x10));
    palette.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xd4));
    palette.setColor(QPalette::Accent, QColor(0xc0, 0x30, 0x30));
    return palette;
}

inline QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    palette.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Mid, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Highlight, QColor(0x4c, 0xa0, 0xff));
    palette.setColor(QPalette::Accent, QColor(0xff, 0x80, 0x40));
    return palette;
}

// Bounding box of the pixels that match a colour (fully covered pixels of the box font's glyphs).
inline QRect boundsOf(const QImage& image, const QColor& color, int tolerance = 3)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(pixel(image, x, y), color, tolerance)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace kittest
