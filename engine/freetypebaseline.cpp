/*
 * Times two phases of reading one in-memory font file with a single timer: opening its faces, then
 * stepping through the character map of each face that opened.
 */
#include "engine/freetypebaseline.h"

#include <QElapsedTimer>

#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace freetype_baseline {

MapWalkTimes timeMapWalks(const QByteArray& fontData)
{
    MapWalkTimes times;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return times;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(fontData.constData());
    const auto length = FT_Long(fontData.size());
    std::vector<FT_Face> faces;
    QElapsedTimer timer;
    timer.start();
    FT_Face first = nullptr;
    // The first face supplies the face count, so nothing else is tried when it fails; a later face
    // that fails is just left out.
    if (FT_New_Memory_Face(library, bytes, length, 0, &first) == 0 && first) {
        faces.push_back(first);
        for (FT_Long i = 1; i < first->num_faces; ++i) {
            FT_Face face = nullptr;
            if (FT_New_Memory_Face(library, bytes, length, i, &face) == 0 && face)
                faces.push_back(face);
        }
    }
    times.openFacesMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    for (FT_Face face : faces) {
        FT_UInt glyph = 0;
        // FreeType sets glyph to 0 at the end of a map, so the glyph index ends the loop, not the
        // code point.
        for (FT_ULong cp = FT_Get_First_Char(face, &glyph); glyph != 0;
             cp = FT_Get_Next_Char(face, cp, &glyph))
            ++times.mappings;
    }
    times.mapWalksMs = double(timer.nsecsElapsed()) / 1e6;
    for (FT_Face face : faces)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    return times;
}

} // namespace freetype_baseline
