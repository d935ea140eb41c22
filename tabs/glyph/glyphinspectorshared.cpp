/*
 * Holds the measuring rules that the glyph inspector's panel and canvas share. The font helpers
 * turn a preview font into an unhinted one, and into an enlarged one on which guides are judged.
 * The box helpers choose between a glyph's outline and its bitmap box with the face's colour
 * tables, and the colour area is built from those same boxes, layer by layer.
 */
#include "tabs/glyph/glyphinspectorshared_p.h"

#include "widgetkit/colorfonttables.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <limits>

QFont inspectorDesignFont(const QFont& font)
{
    QFont design(font);
    design.setHintingPreference(QFont::PreferNoHinting);
    return design;
}

QFont inspectorMeasureFont(const QFont& font)
{
    QFont enlarged = inspectorDesignFont(font);
    if (font.pointSizeF() > 0) {
        enlarged.setPointSizeF(std::max(72.0, 4.0 * font.pointSizeF()));
    } else if (font.pixelSize() <= 0) {
        enlarged.setPointSizeF(72.0);
    } else {
        // The product is taken in 64 bits: a pixel size of 600 million gives 2.4 billion, beyond
        // int, and is capped. A size of 20 gives 80 and is raised to 96.
        const qint64 pixels = std::max<qint64>(96, 4 * qint64(font.pixelSize()));
        enlarged.setPixelSize(int(std::min<qint64>(pixels, std::numeric_limits<int>::max())));
    }
    return enlarged;
}

bool isGuideAvailable(GlyphGuideId id, const QFontMetricsF& fm, double referenceAscent,
                      const FontDecorationMetrics& deco)
{
    switch (id) {
    case GlyphGuideId::CapHeight:
        // Within a tenth of a pixel the cap height line would lie on the ascent line, so it counts
        // as absent.
        return fm.capHeight() > 0 && std::abs(referenceAscent - fm.capHeight()) > 0.1;
    case GlyphGuideId::XHeight:
        return fm.xHeight() > 0;
    case GlyphGuideId::Underline:
        return deco.unitsPerEm > 0 && deco.hasUnderline;
    case GlyphGuideId::Strikeout:
        return deco.unitsPerEm > 0 && deco.hasStrikeout;
    default:
        return true;
    }
}

QRectF glyphInkBounds(const QRawFont& raw, quint32 glyph)
{
    return glyphInkBounds(raw, glyph, *ColorFontTables::forFace(raw));
}

QRectF glyphInkBounds(const QRawFont& raw, quint32 glyph, const ColorFontTables& tables)
{
    // Qt's outline of a glyph of a face with colour bitmaps leaves its FreeType face unable to load
    // any later glyph: there the bitmap's box, which is what Qt draws.
    if (tables.hasColorBitmaps()) {
        return raw.boundingRect(glyph);
    }
    const QPainterPath path = raw.pathForGlyph(glyph);
    if (path.isEmpty()) {
        return raw.boundingRect(glyph);
    }
    return path.boundingRect();
}

std::optional<QRectF> glyphColourArea(const QRawFont& raw, const ColorFontTables& tables, quint32 glyph,
                                      bool& anywhere)
{
    anywhere = false;
    // A paint graph or an SVG document has no box short of rendering it: it may draw anywhere.
    if (tables.hasColrPaint(glyph) || tables.hasSvgDocument(glyph)) {
        anywhere = true;
        return std::nullopt;
    }
    const ColorFontTables::Layers layers = tables.colrLayers(glyph);
    if (layers.truncated) {
        anywhere = true;
        return std::nullopt;
    }
    if (layers.glyphs.isEmpty()) {
        return std::nullopt;
    }
    // Uniting with a null rectangle gives the other one, so no first layer needs special handling.
    // If the layers are all blank, the result is a null rectangle, which differs from the nullopt
    // of a glyph without layers.
    QRectF area;
    for (const quint32 layer : layers.glyphs) {
        const QRectF box = glyphInkBounds(raw, layer, tables);
        if (!box.isEmpty()) {
            area |= box;
        }
    }
    return area;
}
