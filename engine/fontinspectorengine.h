#pragma once

#include "engine/fontinspectiondata.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class FreeTypeLibrary;
class LayoutTableScan;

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
    // The whole of a regular file (never a FIFO or a device, which would block or read without end),
    // or empty; at most 2147483647 bytes.
    static QByteArray readRegularFile(const QString& path);
    // The bytes of the open file; empty when none is open.
    const QByteArray& fileBytes() const { return fontData; }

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
    // One opened face (engine/faceentry.h); move-only, it releases its FreeType face.
    struct FaceEntry;

    bool ensureLibrary();
    void populateFace(FaceEntry& entry, LayoutTableScan& layoutScan);
    void applyAxisCoords(FaceEntry& entry, const QHash<QByteArray, float>& axisValues);

    // Declared first so that it goes last: every face is released before the library.
    std::unique_ptr<FreeTypeLibrary> library;
    QString filePath;
    // Every face reads from these bytes, so they go only after the faces.
    QByteArray fontData;
    std::vector<FaceEntry> faces;
    // What the file being opened may still spend, over all its faces: bytes of name strings, steps of
    // the GSUB/GPOS walk, and named instances read.
    qint64 nameBytesBudget = 0;
    qint64 layoutStepBudget = 0;
    qint64 namedInstanceBudget = 0;
};
