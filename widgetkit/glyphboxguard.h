#pragma once

#include <QPointF>
#include <QRectF>

class QGlyphRun;
class QPainter;
class QRawFont;
class QString;

// Draws a font's glyphs without handing Qt's glyph cache a glyph whose box is absurd at the drawn
// size. Qt rasterises a cached glyph into one bitmap sized from its box in an int: a crafted
// outline of millions of units overflows it. The box comes from the hinted outline at the run's
// pixel size (QRawFont::boundingRect: metrics only, no rasterising), never from the font's
// headers; an absurd glyph is filled as its path clipped to the drawn area instead.
class GlyphBoxGuard
{
public:
    // Longest side, and farthest edge from the origin, in device pixels, of a glyph box handed to
    // Qt to draw. Qt's glyph cache holds glyphs drawn below 64 device pixels, so a sane glyph
    // several em wide stays far below it; no page shows more than a screen (4K is 3840 px) of one
    // glyph; a 4096 px square bitmap (64 MB at 32 bits) stays far from the int that sizes it
    // (23,170 px a side at 32 bits) and FreeType's limit on where a bitmap lies (32,767 px).
    static constexpr double kMaxDeviceSide = 4096.0;

    // The largest scale of the painter's device transform (ratio and world transform included).
    static double deviceScale(const QPainter& painter);

    // Whether the glyph's box at the font's pixel size times deviceScale passes kMaxDeviceSide in
    // size or in its distance from the glyph's origin.
    // Measured once per font and glyph (a few fonts are kept), so a grid's repaint stays cheap.
    static bool isAbsurd(const QRawFont& font, quint32 glyph, double deviceScale);

    // QPainter::drawGlyphRun, with absurd glyphs filled as their paths clipped to clip (logical
    // coordinates; an empty clip means the painter's window).
    static void drawGlyphRun(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
                             const QRectF& clip = QRectF());

    // One line of text in the painter's font and direction, aligned in rect as QPainter::drawText
    // aligns it (flags: Qt::Alignment), clipped to rect, drawn through drawGlyphRun. An SVG
    // document gets QPainter::drawText: it keeps the text as text and rasterises nothing.
    static void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text);
    // One line of text from a baseline point, as QPainter::drawText(QPointF, QString) draws it.
    static void drawText(QPainter& painter, const QPointF& baseline, const QString& text);

    // Drops every measured glyph (tests, and fonts that were unregistered).
    static void clearCache();
};
