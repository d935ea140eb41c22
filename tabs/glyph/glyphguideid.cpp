/*
 * Describes each guide in a constant table and answers lookups by id, settings key and colour.
 * glyphGuideRow() reaches a row directly by the id's number, while glyphGuideFromKey() searches
 * the rows for a matching key, so keys written by glyphGuideKey() read back as the same id.
 * Colours are kept apart from the table, because they depend on the palette at the time of
 * painting.
 */
#include "tabs/glyph/glyphguideid.h"

#include "tabs/glyph/glyphguideid_p.h"
#include "widgetkit/fontui.h"

#include <QCoreApplication>
#include <QPalette>

// The row order must follow the enum values, since rows are found by position and row.id is not
// compared: CapHeight has the value 3 and so is the fourth row. A new guide needs its enum value,
// its row and a larger kGlyphGuideCount, and the inspector's arrays of 11 must grow too. The
// macros just mark the texts for translation; tr() in the widget looks them up at run time.
const std::array<GlyphGuideInfo, kGlyphGuideCount> glyphGuideTable = {{
    {GlyphGuideId::Baseline, "baseline", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Baseline"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Baseline (y = 0) — Horizontal reference line glyphs sit on"),
     Qt::DashLine, false},
    {GlyphGuideId::Ascent, "ascent", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Ascent"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Ascent — Maximum height above baseline for font glyphs"),
     Qt::DotLine, false},
    {GlyphGuideId::Descent, "descent", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Descent"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Descent — Maximum depth below baseline for descenders"),
     Qt::DotLine, false},
    {GlyphGuideId::CapHeight, "cap_height", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Cap"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Cap Height — Height of flat uppercase letters above baseline"),
     Qt::DotLine, false},
    {GlyphGuideId::XHeight, "x_height", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "x-Height"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "x-Height — Height of lowercase letters (such as 'x')"),
     Qt::DotLine, false},
    {GlyphGuideId::Underline, "underline", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Underline"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Underline — Text underline position and thickness"),
     Qt::DashLine, true},
    {GlyphGuideId::Strikeout, "strikeout", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Strike"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Strikeout — Strikethrough position and thickness"),
     Qt::DashLine, true},
    {GlyphGuideId::Advance, "advance", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Advance"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Advance Width — Origin and horizontal advance to the next glyph"),
     Qt::DashLine, true},
    {GlyphGuideId::Bearings, "bearings", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Bearings"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget",
                       "Side Bearings (LSB / RSB) — Space between glyph edges and advance box"),
     Qt::DotLine, false},
    {GlyphGuideId::BBox, "bbox", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "BBox"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Bounding Box — Tight rectangle enclosing the drawn glyph outline"),
     Qt::DashDotLine, false},
    {GlyphGuideId::Center, "center", QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Center"),
     QT_TRANSLATE_NOOP("GlyphInspectorWidget", "Center Axis — Vertical midpoint of the preview canvas"),
     Qt::DotLine, false},
}};

const GlyphGuideInfo& glyphGuideRow(int id)
{
    // The check comes before the cast to size_t, which would turn a negative id such as -1 into a
    // huge index.
    if (id < 0 || id >= int(glyphGuideTable.size())) {
        return glyphGuideTable[0];
    }
    return glyphGuideTable[size_t(id)];
}

QString glyphGuideKey(GlyphGuideId id)
{
    return QString::fromLatin1(glyphGuideRow(int(id)).key);
}

std::optional<GlyphGuideId> glyphGuideFromKey(const QString& key)
{
    // The keys in the table are lower case, so " Cap_Height " finds CapHeight. A key with a
    // capital letter in the table could not be matched.
    const QString wanted = key.trimmed().toLower();
    for (const GlyphGuideInfo& row : glyphGuideTable) {
        if (wanted == QLatin1String(row.key)) {
            return row.id;
        }
    }
    return std::nullopt;
}

QColor glyphGuideColor(GlyphGuideId id, const QPalette& palette, bool emphasized)
{
    const bool dark = fontui::isDarkPalette(palette, -1);
    const auto pick = [dark](QColor light, QColor darkColour) {
        return dark ? darkColour : light;
    };
    switch (id) {
    case GlyphGuideId::Ascent:
        return pick(QColor(29, 111, 216), QColor(100, 150, 255));
    case GlyphGuideId::Descent:
        return pick(QColor(201, 81, 27), QColor(255, 150, 100));
    case GlyphGuideId::CapHeight:
        return pick(QColor(179, 50, 138), QColor(255, 100, 200));
    case GlyphGuideId::XHeight:
        return pick(QColor(25, 135, 107), QColor(100, 200, 150));
    case GlyphGuideId::Underline:
        return pick(QColor(2, 136, 209), QColor(70, 160, 255));
    case GlyphGuideId::Strikeout:
        return pick(QColor(211, 47, 47), QColor(255, 120, 80));
    case GlyphGuideId::Advance:
        return pick(QColor(124, 58, 237), QColor(200, 100, 255));
    case GlyphGuideId::Bearings:
        return pick(QColor(95, 99, 104), QColor(150, 150, 150));
    case GlyphGuideId::BBox:
        // The canvas draws the box translucent over the glyph; a switch's swatch needs it solid.
        if (emphasized) {
            return pick(QColor(27, 127, 55), QColor(100, 255, 100));
        }
        // Of 255, the alpha values 140 and 110 let about 45 and 57 percent of the glyph beneath
        // show through.
        return pick(QColor(27, 127, 55, 140), QColor(100, 255, 100, 110));
    // These two have no hue of their own and share the muted text colour, as does a value outside
    // the enum.
    case GlyphGuideId::Baseline:
    case GlyphGuideId::Center:
        break;
    }
    return fontui::mutedTextColor(palette);
}
