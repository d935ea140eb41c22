#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QPalette;

// The guide lines of the glyph inspector, in the order of the guide table. The values are stable:
// settings store the guides by key, but code indexes arrays by these values.
enum class GlyphGuideId : int
{
    Baseline = 0,
    Ascent = 1,
    Descent = 2,
    CapHeight = 3,
    XHeight = 4,
    Underline = 5,
    Strikeout = 6,
    Advance = 7,
    Bearings = 8,
    BBox = 9,
    Center = 10,
};

// The persistent settings key of a guide ("baseline", "cap_height", ...); an id out of range
// gives the baseline's key.
QString glyphGuideKey(GlyphGuideId id);
// The guide whose key equals the text, trimmed and in lower case; nothing for any other text.
std::optional<GlyphGuideId> glyphGuideFromKey(const QString& key);
// The guide's fixed colour for a light or dark palette; emphasis makes the bounding box opaque.
QColor glyphGuideColor(GlyphGuideId id, const QPalette& palette, bool emphasized);
