#pragma once

#include "engine/fontinspectiondata.h"
#include "tabs/glyph/glyphguideid.h"

#include <QFont>
#include <QRectF>

#include <optional>

class ColorFontTables;
class QFontMetricsF;
class QRawFont;

// Shared by the inspector's panel and canvas, so that the switches offered and the lines drawn
// agree.

// The font as the inspector measures and draws it: unhinted, so that outlines, advances and
// metrics are the font's design scaled, not fitted to the pixel grid of the system's hinting.
QFont inspectorDesignFont(const QFont& font);

// The design font at the inspector's enlarged size: four times the given size, at least 72 pt
// (96 px for a pixel-sized font); 72 pt for a font with neither size.
QFont inspectorMeasureFont(const QFont& font);

// Whether a guide applies to the face: cap height only when it exists and differs from the
// ascent, x-height when it exists, underline and strikeout when the face has them and units per
// em; every other guide always. fm is of the enlarged font; ascent in pixels.
bool isGuideAvailable(GlyphGuideId id, const QFontMetricsF& fm, double referenceAscent,
                      const FontDecorationMetrics& deco);

// The glyph's tight bounding box in pixels, y down, relative to the pen origin: the bounds of its
// outline. Qt's own glyph box is rounded out to whole pixels by its FreeType engine, which turns a
// bearing of a fraction of a pixel into 0 or a negative one. Glyphs without an outline (bitmaps,
// spaces) keep Qt's box, as do the glyphs of a face with colour bitmaps, which Qt draws as bitmaps.
QRectF glyphInkBounds(const QRawFont& raw, quint32 glyph);
// The same with the face's colour tables at hand.
QRectF glyphInkBounds(const QRawFont& raw, quint32 glyph, const ColorFontTables& tables);

// Where a colour glyph draws beyond its own outline or bitmap, in the same coordinates: the union of
// its COLR layers' boxes; nothing for a glyph without layers. `anywhere` is set for a glyph whose
// box only its renderer knows (a COLR paint graph, an SVG document, more layers than the reader
// takes).
std::optional<QRectF> glyphColourArea(const QRawFont& raw, const ColorFontTables& tables, quint32 glyph,
                                      bool& anywhere);
