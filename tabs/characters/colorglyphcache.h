#pragma once

#include "widgetkit/colorfonttables.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPoint>
#include <QRawFont>
#include <QRectF>

#include <memory>

class QPainter;

// The character grid's glyphs of a colour bitmap font (CBDT/CBLC or sbix, no outlines): each
// character decoded once at one size, then scaled into the cells, so a cell-size step rescales the
// glyphs instead of decoding them again. Decoded glyphs are kept up to a bound in bytes beyond what
// the last paint drew, oldest first out. Other fonts leave it inactive and the grid draws text.
class ColorGlyphCache
{
public:
    // What a cell draws of a colour glyph at one size, in device pixels: the glyph's box, which
    // places the image, and the rectangle centred on the cell.
    struct Cell
    {
        bool placeholder = false;
        // Not a colour image (not in the face, or a grey bitmap): drawn by the text path.
        bool textPath = false;
        QRectF box;
        QRectF tight;
        QImage image;
        QPoint offset;
    };

    // Takes a new preview font, and decides whether it is a colour bitmap font; every decoded glyph
    // goes, also for an equal font (its family may now resolve to another file).
    void setFont(const QFont& font);
    // Drops the decoded glyphs: the size they are decoded at follows the ratio.
    void clear();

    bool isColorBitmapFont() const { return active; }
    // Bytes held by the decoded glyphs.
    qint64 bytes() const { return heldBytes; }
    // A new bound, applied at once; every glyph counts as older than the next paint.
    void setLimit(qint64 bytes);
    // Whether the decoded glyph of the code point took its box from the bitmap tables.
    bool boxFromTables(uint cp) const;
    // The reading of the face's colour tables, shared with every other reader of the same face.
    const ColorFontTables* tables() const { return faceTables.get(); }

    // A paint on a device of the given ratio begins; `largestGlyphPx` is the glyph pixel size of the
    // largest cell before that ratio. False when the font is no colour bitmap font.
    bool beginPaint(double deviceRatio, int largestGlyphPx);
    // The character at a glyph pixel size of the device, decoded on first use.
    Cell cell(uint cp, int devicePx);
    // Draws a cell's image where text drawing would put the glyph, the tight rectangle centred on
    // `center`; clipped to `clip` where it reaches beyond.
    void draw(QPainter& painter, const Cell& cell, const QPoint& center, const QRect& clip) const;
    // Evicts what the bound no longer allows, never what this paint drew.
    void endPaint();

private:
    // Decoded glyphs kept beyond those of the last paint: a viewer of the smallest cells at ratio 3.
    static constexpr qint64 kDefaultLimit = qint64(64) << 20;

    // A glyph's image at one glyph pixel size, trimmed to its ink.
    struct SizedImage
    {
        int px = 0;
        QImage image;
        QPoint offset;
    };

    // One character, decoded once: its glyph box and image at the decode size, and that image scaled
    // to the last two glyph pixel sizes.
    struct Glyph
    {
        bool placeholder = false;
        bool textPath = false;
        bool boxFromTables = false;
        quint32 index = 0;
        // At the decode size in device pixels, from the baseline origin.
        QRectF box;
        QImage image;
        SizedImage sized[2];
        qint64 bytes = 0;
        quint64 lastUse = 0;
    };

    // How glyph boxes at the decode size become those of one glyph pixel size: a factor, and how far
    // the tight rectangle of text measurement lies from the box, edge by edge.
    struct Size
    {
        qreal scale = 1;
        QMarginsF tightGrowth;
    };

    Glyph decode(uint cp);
    QRectF glyphBox(quint32 index, bool& fromTables);
    void sizeGlyph(Glyph& glyph, qreal scale, int devicePx);
    void evict();
    Size sizeAt(uint cp, const Glyph& glyph, int devicePx);

    bool active = false;
    // The preview font, the reading of its face's colour tables (read once for all sizes and fonts
    // of the face), the strikes it lists (bounded, ascending), the face, and the face at the size
    // its glyphs are decoded at.
    QFont font;
    std::shared_ptr<const ColorFontTables> faceTables;
    QList<int> strikes;
    QRawFont face;
    QRawFont decodeFace;
    int decodePx = 0;
    double decodeRatio = 0;
    // The decoded glyphs and their bytes, kept up to the limit beyond the last paint's; a clock
    // stamps each use, and the last paint began at paintStart.
    QHash<uint, Glyph> glyphs;
    qint64 heldBytes = 0;
    qint64 limit = kDefaultLimit;
    quint64 clock = 0;
    quint64 paintStart = 0;
    // Glyph boxes read from the bitmap tables, in strike pixels, and the factor text layout scales
    // them by at the decode size (0 until a glyph told it).
    ColorFontTables::GlyphBoxes strikeBoxes;
    qreal boxScale = 0;
    // Each device pixel size, taken from one glyph's box and tight rectangle.
    uint referenceCp = 0;
    quint32 referenceGlyph = 0;
    QRectF referenceBox;
    QHash<int, Size> sizes;
};
