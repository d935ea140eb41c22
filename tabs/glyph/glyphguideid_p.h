#pragma once

#include "tabs/glyph/glyphguideid.h"

#include <array>

// The guide table shared by the inspector's switches and its canvas.

constexpr int kGlyphGuideCount = 11;

struct GlyphGuideInfo
{
    GlyphGuideId id;
    const char* key;     // Latin-1, never translated
    const char* label;   // switch caption, translated in the context GlyphInspectorWidget
    const char* toolTip; // switch tooltip, same context
    int penStyle;        // a Qt::PenStyle: the switch's swatch and the canvas line share it
    bool hasBand;        // the guide also fills a band or area
};

extern const std::array<GlyphGuideInfo, kGlyphGuideCount> glyphGuideTable;

// The row of an id; ids out of range give the baseline's row.
const GlyphGuideInfo& glyphGuideRow(int id);
