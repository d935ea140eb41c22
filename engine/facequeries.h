#pragma once

#include "engine/fontinspectiondata.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <ft2build.h>
#include FT_FREETYPE_H

// Questions put to one FreeType face: its character map, glyph names and outlines, raw tables and
// decoration metrics. Every function takes a non-null face unless it says otherwise.
namespace face_queries {

inline bool isSurrogate(uint cp)
{
    return cp >= 0xD800 && cp <= 0xDFFF;
}

// A code point the engine lists: 1..0x10FFFF outside the surrogates.
inline bool isListableCodePoint(uint cp)
{
    return cp != 0 && cp <= 0x10FFFF && !isSurrogate(cp);
}

// Makes the Unicode map the current one when the face has it; a symbol font with only an MS Symbol
// map keeps that one, so its characters are still listed.
void selectUnicodeCharmap(FT_Face face);

// Walks the current char map in FreeType's order until the glyph index is 0, a code point lies beyond
// 0x10FFFF or stops increasing; visit(codePoint, glyph) returns false to stop early.
template <typename Visit> void walkCharmap(FT_Face face, Visit visit)
{
    FT_UInt glyph = 0;
    FT_ULong cp = FT_Get_First_Char(face, &glyph);
    bool first = true;
    FT_ULong previous = 0;
    while (glyph != 0) {
        if (cp > 0x10FFFF || (!first && cp <= previous))
            break;
        if (!visit(uint(cp), uint(glyph)))
            break;
        first = false;
        previous = cp;
        cp = FT_Get_Next_Char(face, cp, &glyph);
    }
}

// The listable code points of the current char map with their glyphs, ascending and distinct.
void collectCodePoints(FT_Face face, QList<uint>& codePoints, QList<uint>& glyphIds);

// Up to four printable characters of the face, else up to four private-use ones.
QString probeSample(FT_Face face);

// The glyph's name, or an empty text for glyph 0, a face without names (null included) and .notdef.
QString glyphNameFor(FT_Face face, uint glyphId);

// The glyph's unscaled outline at the face's current variation coordinates, or the invalid record.
GlyphOutlineData loadOutline(FT_Face face, uint glyph);

// Length of the face's raw table, or -1 when FreeType has none.
qint64 sfntTableLength(FT_Face face, FT_ULong tag);
// The first `length` bytes of the raw table into a zero-filled buffer; false when FreeType fails.
bool loadSfntTable(FT_Face face, FT_ULong tag, qint64 length, QByteArray& bytes);

// Underline and strikeout metrics at the face's current coordinates; the default record for a null
// face.
FontDecorationMetrics readDecorationMetrics(FT_Face face);
// Gives FreeType's post and OS/2 records the stored default-instance values back, before variation
// coordinates change (FreeType adjusts those records in place).
void restoreDecorationRecords(FT_Face face, const FontDecorationMetrics& stored);

} // namespace face_queries
