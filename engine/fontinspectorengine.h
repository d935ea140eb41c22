#pragma once

#include "engine/fontinspectiondata.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include <ft2build.h>
#include FT_FREETYPE_H

// The non-visual model of one font file: the whole file in memory, every face of it opened through
// FreeType, and per face the names, metrics, variations, features and (lazily) the character map.
// Queries take a face index and give empty answers for an index out of range. GUI thread only.
class FontInspectorEngine
{
public:
    FontInspectorEngine();
    ~FontInspectorEngine();
    FontInspectorEngine(const FontInspectorEngine&) = delete;
    FontInspectorEngine& operator=(const FontInspectorEngine&) = delete;

    bool openFile(const QString& path);
    void close();

    int faceCount() const;
    bool isValid() const;

    // Valid until the next openFile or close.
    const FontInspectionData& inspectFace(int index) const;
    int resolveFaceIndex(const QString& family, const QString& style) const;
    // Index in styles of the style of this file's first face of family, or -1. Qt's style list of
    // a family also holds installed fonts of that family, which must not stand in for the file.
    int fileStyleIndex(const QString& family, const QStringList& styles) const;

    static QList<FontNameRecord> readNameRecords(const QString& path);

    // Built on first request and cached; references stay valid until the next openFile or close.
    const QList<uint>& faceCodePoints(int face);
    const QList<uint>& faceCodePointGlyphIds(int face);
    // Parallel to faceCodePoints, or empty when the face has no glyph names.
    const QList<QString>& faceGlyphNames(int face);
    GlyphIdentity glyphIdentity(int face, uint codePoint);
    GlyphOutlineData glyphOutline(int face, uint codePoint, const QHash<QByteArray, float>& axisValues);
    QString probeSampleForFace(int face) const;

    std::optional<FontNamedInstance> matchNamedInstance(int face, const QString& style) const;
    static QString normalizeStyleName(const QString& style);
    FontDecorationMetrics decorationMetrics(int face, const QHash<QByteArray, float>& axisValues);

    static int featureGroupIndex(const QByteArray& tag);

private:
    struct FaceEntry
    {
        FT_Face face = nullptr;
        QString family;
        QString style;
        QString typographicFamily;
        QString typographicSubfamily;
        QList<QString> familyAliases;
        QList<QString> styleAliases;
        QList<QList<QString>> instanceStyleNames;
        QList<FT_Fixed> appliedCoords;
        bool coordsApplied = false;
        bool codePointsLoaded = false;
        bool glyphNamesLoaded = false;
        QList<uint> codePoints;
        QList<uint> codePointGlyphIds;
        QList<QString> glyphNames;
        FontInspectionData inspection;
    };

    bool ensureLibrary();
    void populateFace(FaceEntry& entry);
    void applyAxisCoords(FaceEntry& entry, const QHash<QByteArray, float>& axisValues);

    FT_Library library = nullptr;
    QString filePath;
    QByteArray fontData;
    QList<FaceEntry> faces;
    // What the open file may still spend on name strings and on the GSUB/GPOS walk, over all faces.
    qint64 nameBytesBudget = 0;
    qint64 layoutStepBudget = 0;
    // Named instances the open file may still read, over all faces.
    qint64 namedInstanceBudget = 0;
    // Layout-table scans that later faces of the file being opened may replay; only while it opens.
    struct LayoutScanCache;
    std::unique_ptr<LayoutScanCache> layoutScanCache;
    // The library's allocator and the bytes FreeType holds through it.
    FT_MemoryRec_ freeTypeMemory{};
    qint64 freeTypeBytes = 0;
};
