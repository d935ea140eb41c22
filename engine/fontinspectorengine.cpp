#include "engine/fontinspectorengine.h"

#include "engine/faceentry.h"
#include "engine/facequeries.h"
#include "engine/featurecatalogue.h"
#include "engine/fontvariations.h"
#include "engine/freetypelibrary.h"
#include "engine/layouttablescan.h"
#include "engine/nametable.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <type_traits>

namespace {

constexpr int kMaxFaces = 512;
// The largest signed 32-bit value, so a file's length fits FT_Long on platforms where long has 32
// bits.
constexpr qint64 kMaxFileSize = 2147483647;

// The file's share of name-string bytes (FreeType copies each string it is asked for).
constexpr qint64 kNameBytesPerFile = 16 * 1024 * 1024;

// Steps of the GSUB/GPOS walk for the whole file besides twice its size, since every face of a
// collection may point at the same large tables.
constexpr qint64 kLayoutStepsBase = 4 * 1024 * 1024;

// Every face of a collection may point at one fvar table with tens of thousands of named instances,
// and the engine keeps a record of each, per face. Far above any real collection.
constexpr qint64 kNamedInstancesPerFile = 1 << 16;

// FreeType copies some tables for each face it opens (cvt, name records, ...), and every face of a
// collection may point at the same large one: a 1 MB file of 512 such faces took a gigabyte. Once
// FreeType holds this much plus twice the file's size, further faces of the file are not opened.
// Real collections stay far below (Noto Sans CJK: 10 MB for its 10 faces).
constexpr qint64 kFreeTypeBytesBase = 32 * 1024 * 1024;

// Opens path for reading only when it is a regular file. Opening a FIFO waits for a writer and a
// device may read without end, on the host's GUI thread: the open itself does not wait, and the kind
// is taken from what was opened, so a path swapped after a check cannot slip through.
bool openRegularFile(QFile& file, const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    // Named pipes and devices are no files to QFileInfo (it follows links).
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
#endif
}

// The whole file, read in one call: QFile::readAll of a large file costs several times as much.
// Empty when it cannot be read.
QByteArray readWholeFile(QFile& file, qint64 size)
{
    // The buffer is left unfilled because the read overwrites it; the truncation below cuts off
    // whatever the read did not reach.
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    const qint64 read = file.read(bytes.data(), size);
    // A failed read returns -1, which becomes length 0 and so the empty result.
    bytes.truncate(qsizetype(std::max<qint64>(0, read)));
    // A file that grew since its size was taken is still read to its end.
    if (read == size)
        bytes.append(file.readAll());
    return bytes;
}

} // namespace

FontInspectorEngine::FontInspectorEngine()
{
    // FaceEntry is private to the class, so the check has to sit inside a member function.
    static_assert(!std::is_copy_constructible_v<FaceEntry> && std::is_nothrow_move_constructible_v<FaceEntry>,
                  "a face entry owns its FreeType face: moved, never copied");
}

// Defined here because the header only declares FaceEntry and FreeTypeLibrary, and destroying them
// needs their full types.
FontInspectorEngine::~FontInspectorEngine()
{
    close();
}

// Creates the library on first use. It outlives close and serves later files; after a failed
// creation the pointer stays null, so the next call tries again.
bool FontInspectorEngine::ensureLibrary()
{
    if (!library)
        library = FreeTypeLibrary::create();
    return library != nullptr;
}

QByteArray FontInspectorEngine::readRegularFile(const QString& path)
{
    QFile file;
    if (path.isEmpty() || !openRegularFile(file, path))
        return {};
    const qint64 size = file.size();
    if (size <= 0 || size > kMaxFileSize)
        return {};
    QByteArray bytes = readWholeFile(file, size);
    if (bytes.size() > kMaxFileSize)
        return {};
    return bytes;
}

bool FontInspectorEngine::openFile(const QString& path)
{
    if (path.isEmpty()) {
        close();
        return false;
    }
    if (path == filePath && !faces.empty())
        return true;
    close();
    if (!ensureLibrary())
        return false;
    fontData = readRegularFile(path);
    if (fontData.isEmpty())
        return false;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(fontData.constData());
    const auto length = FT_Long(fontData.size());
    FT_Face first = nullptr;
    if (FT_New_Memory_Face(library->handle(), bytes, length, 0, &first) != 0 || !first) {
        fontData.clear();
        return false;
    }
    filePath = path;
    nameBytesBudget = kNameBytesPerFile;
    layoutStepBudget = kLayoutStepsBase + 2 * qint64(fontData.size());
    namedInstanceBudget = kNamedInstancesPerFile;

    const int count = int(std::min<FT_Long>(std::max<FT_Long>(1, first->num_faces), kMaxFaces));
    faces.reserve(size_t(count));
    faces.emplace_back(first);
    // Lives only while the file opens: later faces replay the walk of a table they share.
    LayoutTableScan layoutScan(layoutStepBudget);
    populateFace(faces.back(), layoutScan);
    const qint64 freeTypeBudget = kFreeTypeBytesBase + 2 * qint64(fontData.size());
    for (int i = 1; i < count && library->bytesHeld() <= freeTypeBudget; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library->handle(), bytes, length, i, &face) != 0 || !face)
            continue;
        faces.emplace_back(face);
        populateFace(faces.back(), layoutScan);
    }
    return true;
}

void FontInspectorEngine::close()
{
    // Faces are released first because they still refer to the bytes in fontData.
    faces.clear();
    fontData.clear();
    filePath.clear();
}

int FontInspectorEngine::faceCount() const
{
    return int(faces.size());
}

bool FontInspectorEngine::isValid() const
{
    return !faces.empty();
}

const FontInspectionData& FontInspectorEngine::inspectFace(int index) const
{
    // Static, so the reference returned for a bad index stays valid after the call.
    static const FontInspectionData empty;
    if (index < 0 || index >= faceCount())
        return empty;
    return faces[size_t(index)].inspection;
}

// Goes by the order of faces and their aliases, not by the order of styles. With aliases "Bold",
// "Bd" and styles "Regular", "bold" the result is 1. A face of the family that matches nothing
// does not end the search.
int FontInspectorEngine::fileStyleIndex(const QString& family, const QStringList& styles) const
{
    for (const FaceEntry& entry : faces) {
        if (!entry.familyAliases.contains(family, Qt::CaseInsensitive))
            continue;
        for (const QString& alias : entry.styleAliases) {
            const int index = int(styles.indexOf(alias, 0, Qt::CaseInsensitive));
            if (index >= 0)
                return index;
        }
    }
    return -1;
}

// Tries three passes, from strict to loose: an alias equal but for case, then normalized aliases
// and instance names, then the first face of the family. The last resort is 0, also with no file
// open, so the result does not prove a match.
int FontInspectorEngine::resolveFaceIndex(const QString& family, const QString& style) const
{
    if (faces.empty())
        return 0;
    // An empty family accepts every face, leaving the style alone to decide.
    auto belongs = [&family](const FaceEntry& entry) {
        return family.isEmpty() || entry.familyAliases.contains(family, Qt::CaseInsensitive);
    };
    for (int i = 0; i < faceCount(); ++i) {
        const FaceEntry& entry = faces[size_t(i)];
        if (!belongs(entry))
            continue;
        for (const QString& alias : entry.styleAliases) {
            if (alias.compare(style, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    const QString normalized = normalizeStyleName(style);
    // A style of only spaces, hyphens and underscores normalizes to nothing and would equal any
    // alias that does the same.
    if (!normalized.isEmpty()) {
        for (int i = 0; i < faceCount(); ++i) {
            const FaceEntry& entry = faces[size_t(i)];
            if (!belongs(entry))
                continue;
            for (const QString& alias : entry.styleAliases) {
                if (normalizeStyleName(alias) == normalized)
                    return i;
            }
            // Instances naming one string ID share one list.
            QSet<const QString*> checked;
            for (const QList<QString>& names : entry.instanceStyleNames) {
                // Copies of a QList share storage until one is changed, so the data pointer
                // identifies a shared list.
                if (checked.contains(names.constData()))
                    continue;
                checked.insert(names.constData());
                for (const QString& name : names) {
                    if (normalizeStyleName(name) == normalized)
                        return i;
                }
            }
        }
    }
    for (int i = 0; i < faceCount(); ++i) {
        if (belongs(faces[size_t(i)]))
            return i;
    }
    return 0;
}

// Uses an engine of its own, so no open file is disturbed. The records are copied out before that
// engine is destroyed, and the cost is that of a full openFile.
QList<FontNameRecord> FontInspectorEngine::readNameRecords(const QString& path)
{
    FontInspectorEngine engine;
    if (!engine.openFile(path))
        return {};
    return engine.inspectFace(0).nameRecords;
}

// Runs once per face while the file opens. Names are read first because the aliases, file
// information, variations and features steps all take them as input.
void FontInspectorEngine::populateFace(FaceEntry& entry, LayoutTableScan& layoutScan)
{
    FT_Face face = entry.face();
    if (!face)
        return;
    // Later calls to FT_Get_Char_Index, as in glyphIdentity and glyphOutline, look in the current
    // map and so depend on this choice.
    face_queries::selectUnicodeCharmap(face);

    name_table::AllNames allNames;
    const name_table::BestNames bestNames = name_table::readNameTable(face, allNames, nameBytesBudget);

    // Name ID 1 steps in only when FreeType reports no family name at all, not when the name is
    // blank after trimming.
    entry.family = face->family_name ? QString::fromUtf8(face->family_name).trimmed() : bestNames.value(1);
    entry.style = face->style_name ? QString::fromUtf8(face->style_name).trimmed() : bestNames.value(2);
    entry.typographicFamily = bestNames.value(16);
    entry.typographicSubfamily = bestNames.value(17);
    // Family: name IDs 1, 16 and 21 (WWS); style: 2, 17 and 22.
    entry.familyAliases = name_table::aliases({entry.family, entry.typographicFamily}, allNames, {1, 16, 21});
    entry.styleAliases =
        name_table::aliases({entry.style, entry.typographicSubfamily}, allNames, {2, 17, 22});

    FontInspectionData& inspection = entry.inspection;
    inspection.nameRecords = name_table::fileInformation(bestNames);
    // Read before any coordinates are applied, so these are the default values that
    // applyAxisCoords later puts back.
    inspection.decoration = face_queries::readDecorationMetrics(face);
    font_variations::readVariations(library->handle(), face, bestNames, allNames, namedInstanceBudget,
                                    inspection, entry.instanceStyleNames);
    layoutScan.collectFeatures(face, bestNames, inspection.features, inspection.localizedLanguages);
}

const QList<uint>& FontInspectorEngine::faceCodePoints(int face)
{
    static const QList<uint> empty;
    if (face < 0 || face >= faceCount())
        return empty;
    FaceEntry& entry = faces[size_t(face)];
    if (entry.codePointsLoaded)
        return entry.codePoints;
    // The flag marks the work as done, not a filled list; otherwise a face without code points
    // would be walked again on each call.
    entry.codePointsLoaded = true;
    if (!entry.face())
        return entry.codePoints;
    face_queries::selectUnicodeCharmap(entry.face());
    face_queries::collectCodePoints(entry.face(), entry.codePoints, entry.codePointGlyphIds);
    return entry.codePoints;
}

const QList<uint>& FontInspectorEngine::faceCodePointGlyphIds(int face)
{
    static const QList<uint> empty;
    if (face < 0 || face >= faceCount())
        return empty;
    // One walk fills both lists, so entry i here is the glyph of code point i.
    faceCodePoints(face);
    return faces[size_t(face)].codePointGlyphIds;
}

const QList<QString>& FontInspectorEngine::faceGlyphNames(int face)
{
    static const QList<QString> empty;
    if (face < 0 || face >= faceCount())
        return empty;
    faceCodePoints(face);
    FaceEntry& entry = faces[size_t(face)];
    if (entry.glyphNamesLoaded)
        return entry.glyphNames;
    entry.glyphNamesLoaded = true;
    if (!entry.face() || !FT_HAS_GLYPH_NAMES(entry.face()) || entry.codePointGlyphIds.isEmpty())
        return entry.glyphNames;
    entry.glyphNames.resize(entry.codePointGlyphIds.size());
    // Each glyph's name is read once: a map may send a million code points to a few glyphs.
    QHash<uint, QString> byGlyph;
    for (qsizetype i = 0; i < entry.codePointGlyphIds.size(); ++i) {
        const uint glyph = entry.codePointGlyphIds[i];
        auto found = byGlyph.constFind(glyph);
        if (found == byGlyph.constEnd())
            found = byGlyph.insert(glyph, face_queries::glyphNameFor(entry.face(), glyph));
        entry.glyphNames[i] = found.value();
    }
    return entry.glyphNames;
}

GlyphIdentity FontInspectorEngine::glyphIdentity(int face, uint codePoint)
{
    if (face < 0 || face >= faceCount() || !face_queries::isListableCodePoint(codePoint))
        return {};
    FT_Face ftFace = faces[size_t(face)].face();
    if (!ftFace)
        return {};
    const FT_UInt glyph = FT_Get_Char_Index(ftFace, codePoint);
    if (glyph == 0)
        return {};
    return GlyphIdentity{uint(glyph), face_queries::glyphNameFor(ftFace, glyph)};
}

GlyphOutlineData FontInspectorEngine::glyphOutline(int face, uint codePoint,
                                                   const QHash<QByteArray, float>& axisValues)
{
    if (face < 0 || face >= faceCount() || !face_queries::isListableCodePoint(codePoint))
        return {};
    FaceEntry& entry = faces[size_t(face)];
    if (!entry.face())
        return {};
    const FT_UInt glyph = FT_Get_Char_Index(entry.face(), codePoint);
    if (glyph == 0)
        return {};
    // The coordinates must be in place before the outline is loaded, since they shape it. The
    // glyph lookup does not need them, so an unmapped character returns without touching the face.
    applyAxisCoords(entry, axisValues);
    return face_queries::loadOutline(entry.face(), glyph);
}

QString FontInspectorEngine::probeSampleForFace(int face) const
{
    if (face < 0 || face >= faceCount())
        return QString();
    FT_Face ftFace = faces[size_t(face)].face();
    if (!ftFace)
        return QString();
    // The letters H and a stand in for basic Latin; the other letters of the sample are not
    // checked.
    if (FT_Get_Char_Index(ftFace, 0x48) != 0 && FT_Get_Char_Index(ftFace, 0x61) != 0)
        return QStringLiteral("Hamburgefonstiv");
    return face_queries::probeSample(ftFace);
}

std::optional<FontNamedInstance> FontInspectorEngine::matchNamedInstance(int face, const QString& style) const
{
    if (face < 0 || face >= faceCount())
        return std::nullopt;
    const QString normalized = normalizeStyleName(style);
    if (normalized.isEmpty())
        return std::nullopt;
    const FaceEntry& entry = faces[size_t(face)];
    std::optional<int> match =
        font_variations::matchInstanceByStyle(entry.inspection, entry.instanceStyleNames, normalized);
    // An instance may spell out the default weight: "Condensed" finds nothing as "condensed", then
    // matches "Condensed Regular" as "condensedregular". The suffix test avoids a pointless search
    // for "regularregular".
    if (!match && !normalized.endsWith(QLatin1String("regular")))
        match = font_variations::matchInstanceByStyle(entry.inspection, entry.instanceStyleNames,
                                                      normalized + QLatin1String("regular"));
    if (!match)
        return std::nullopt;
    return entry.inspection.namedInstances[*match];
}

// Drops spaces, hyphens and underscores and lowers the case, so "Semi-Bold Italic" and
// "SemiBold_Italic" both become "semibolditalic".
QString FontInspectorEngine::normalizeStyleName(const QString& style)
{
    QString out;
    out.reserve(style.size());
    for (const QChar c : style) {
        if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            continue;
        out.append(c.toLower());
    }
    return out;
}

FontDecorationMetrics FontInspectorEngine::decorationMetrics(int face,
                                                             const QHash<QByteArray, float>& axisValues)
{
    if (face < 0 || face >= faceCount())
        return {};
    FaceEntry& entry = faces[size_t(face)];
    if (!entry.face())
        return {};
    // Axes missing from axisValues fall back to their defaults, so an empty hash gives the default
    // metrics even after another instance was shown.
    applyAxisCoords(entry, axisValues);
    return face_queries::readDecorationMetrics(entry.face());
}

void FontInspectorEngine::applyAxisCoords(FaceEntry& entry, const QHash<QByteArray, float>& axisValues)
{
    FT_Face face = entry.face();
    if (!face || entry.inspection.axes.isEmpty() || !FT_HAS_MULTIPLE_MASTERS(face))
        return;
    QList<FT_Fixed> coords = font_variations::designCoordinates(entry.inspection.axes, axisValues);
    // Setting coordinates makes FreeType recompute variation data, so a repeated request for the
    // same ones stops here.
    if (entry.coordsApplied && coords == entry.appliedCoords)
        return;
    // Puts the records back to their state at opening, so the new metrics do not start from those
    // of the previous coordinates.
    face_queries::restoreDecorationRecords(face, entry.inspection.decoration);
    if (font_variations::setDesignCoordinates(face, coords)) {
        entry.appliedCoords = std::move(coords);
        entry.coordsApplied = true;
    } else {
        // After a failure the face's coordinates are uncertain, so the next call must not take the
        // shortcut above.
        entry.coordsApplied = false;
    }
}

int FontInspectorEngine::featureGroupIndex(const QByteArray& tag)
{
    return feature_catalogue::classifyFeature(tag).first;
}
