#pragma once

#include <QByteArray>
#include <QtGlobal>

// What FreeType alone spends on a file's character maps: every face opened from memory with a plain
// library, and its current map walked with FT_Get_First_Char and FT_Get_Next_Char, nothing kept. The
// floor the engine benchmark holds the engine's own walk against; the program never calls it.
namespace freetype_baseline {

struct MapWalkTimes
{
    double openFacesMs = 0.0;
    double mapWalksMs = 0.0;
    // Code points the walks met; 0 when the first face does not open.
    qint64 mappings = 0;
};

MapWalkTimes timeMapWalks(const QByteArray& fontData);

} // namespace freetype_baseline
