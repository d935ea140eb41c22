#pragma once

#include "engine/fontinspectorengine.h"

#include <QList>
#include <QString>

#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

// One opened face of the engine's file with everything read from it. The entry owns its FreeType
// face and releases it when it goes; it can be moved but never copied, so no face is freed twice.
struct FontInspectorEngine::FaceEntry
{
    using FaceHandle = std::unique_ptr<FT_FaceRec_, FT_Error (*)(FT_Face)>;

    explicit FaceEntry(FT_Face opened) : handle(opened, &FT_Done_Face) {}

    FT_Face face() const { return handle.get(); }

    FaceHandle handle;
    QString family;
    QString style;
    QString typographicFamily;
    QString typographicSubfamily;
    QList<QString> familyAliases;
    QList<QString> styleAliases;
    // One list of style names per named instance, parallel to inspection.namedInstances.
    QList<QList<QString>> instanceStyleNames;
    // The design coordinates last set on the face (16.16), and whether the face carries them now.
    QList<FT_Fixed> appliedCoords;
    bool coordsApplied = false;
    bool codePointsLoaded = false;
    bool glyphNamesLoaded = false;
    QList<uint> codePoints;
    QList<uint> codePointGlyphIds;
    QList<QString> glyphNames;
    FontInspectionData inspection;
};
