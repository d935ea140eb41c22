// Crafted and damaged font files: the engine opens them or fails cleanly, every query keeps its
// invariants, and the crafted tables stay within bounded memory. Run under the sanitizers, so an
// out-of-bounds read or a leak fails the test as well.

#include "engine/fontinspectorengine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. The feature test sits
// in a nested #if because a preprocessor that lacks __has_feature could not parse the call in the
// #elif itself.
#define GLYPHARY_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLYPHARY_HEAP_HOOKS 1
#endif
#endif

#ifdef GLYPHARY_HEAP_HOOKS
// The sanitizer runtime's allocator interface (not every compiler installs its header).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
int __sanitizer_get_ownership(const volatile void* p);
}
#endif

namespace {

#ifdef GLYPHARY_HEAP_HOOKS
// AddressSanitizer keeps freed blocks in its quarantine, so the resident set follows the volume of
// allocations rather than what is alive. Under it the peak of live heap bytes is measured instead.
std::atomic<long long> liveBytes{0};
// High-water mark of liveBytes. It is only ever raised, so memory that is freed later still
// counts.
std::atomic<long long> peakBytes{0};

// Runs inside the allocator, so it touches only the atomics and must not allocate itself.
// fetch_add returns the old total, which is why size is added again: with 100 bytes live, a
// 50-byte block gives now = 150.
void onMalloc(const volatile void*, size_t size)
{
    const long long now = liveBytes.fetch_add((long long)size) + (long long)size;
    long long peak = peakBytes.load();
    // A failed exchange reloads peak with the current value, so the loop ends either when now is
    // stored or when another thread has already stored something at least as high.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

void onFree(const volatile void* ptr)
{
    // The size is asked from the allocator because the hook receives only a pointer. Null and
    // pointers the allocator does not own are skipped, as they have no size to subtract.
    if (ptr && __sanitizer_get_ownership(ptr))
        liveBytes.fetch_sub((long long)__sanitizer_get_allocated_size(ptr));
}
#endif

// The trailing slash lets a fixture name be appended directly. The macro has to expand to a string
// literal, since it is joined to one at compile time.
const QString kHostileDir = QStringLiteral(GLYPHARY_FIXTURE_DIR "/hostile/");

// Every font file the build root's font packages install; a missing one fails.
const char* const kRealFonts[] = {
    "/usr/share/fonts/opentype/cantarell/Cantarell-VF.otf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-Black.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-BlackIt.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-Bold.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-BoldIt.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-ExtraLight.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-ExtraLightIt.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-It.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-Light.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-LightIt.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-Medium.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-MediumIt.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-Regular.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-Semibold.otf",
    "/usr/share/fonts/opentype/sourcesans3/SourceSans3-SemiboldIt.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-BoldOblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/inter-vf/InterVariable-Italic.ttf",
    "/usr/share/fonts/truetype/inter-vf/InterVariable.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/truetype/vazirmatn/Vazirmatn[wght].ttf",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};

// A crafted file may take at most twice what it was measured to need, and never less than this.
constexpr long kMinimumMemoryBoundKiB = 8 * 1024;

// Checks what every answer must satisfy whatever the file holds; returns the first broken rule.
QString checkFace(FontInspectorEngine& engine, int face, std::mt19937& random, int outlineSamples)
{
    // The reference is used until the end of the function, across the later queries, so the engine
    // must keep it valid while other queries on the same face run.
    const FontInspectionData& data = engine.inspectFace(face);
    if (data.nameRecords.size() > 12)
        return QStringLiteral("more than 12 name records");
    for (const FontNameRecord& record : data.nameRecords) {
        if (record.label.isEmpty() || record.value.isEmpty())
            return QStringLiteral("empty name record");
    }
    for (const FontVariableAxisInfo& axis : data.axes) {
        if (axis.tag.size() != 4)
            return QStringLiteral("axis tag not four bytes");
        // Written as a negated "in order" test so that a NaN bound fails as well: comparisons with
        // NaN are false, and a test for minimum > defaultValue would let it through.
        if (!(axis.minimum <= axis.defaultValue && axis.defaultValue <= axis.maximum))
            return QStringLiteral("axis range out of order");
        if (axis.name.isEmpty())
            return QStringLiteral("axis without a name");
    }
    for (const FontNamedInstance& instance : data.namedInstances) {
        if (instance.name.isEmpty() || instance.coordinates.size() != data.axes.size())
            return QStringLiteral("named instance without name or with a wrong coordinate count");
    }
    // Collects the tags seen so far, so a tag reported a second time for this face is caught.
    QSet<QByteArray> featureTags;
    for (const FontFeatureInfo& feature : data.features) {
        if (feature.tag.size() != 4 || feature.tag == "locl" || feature.label.isEmpty())
            return QStringLiteral("bad feature %1").arg(QString::fromLatin1(feature.tag));
        if (featureTags.contains(feature.tag))
            return QStringLiteral("feature listed twice");
        featureTags.insert(feature.tag);
    }

    const QList<uint>& codePoints = engine.faceCodePoints(face);
    const QList<uint>& glyphIds = engine.faceCodePointGlyphIds(face);
    const QList<QString>& names = engine.faceGlyphNames(face);
    // Has to come before the loop below, which indexes glyphIds with positions from codePoints.
    if (glyphIds.size() != codePoints.size())
        return QStringLiteral("glyph ids not parallel to the code points");
    // A face may report no glyph names at all, but a partial list is a fault because names are
    // matched to code points by position.
    if (!names.isEmpty() && names.size() != codePoints.size())
        return QStringLiteral("glyph names not parallel to the code points");
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const uint cp = codePoints[i];
        // Rejects zero, values above the Unicode maximum and the surrogate range, none of which
        // can stand for a character on its own.
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return QStringLiteral("invalid code point %1").arg(cp, 0, 16);
        // Equality fails too, so this also rules out duplicates: 65, 66 passes, while 65, 65 does
        // not.
        if (i > 0 && codePoints[i - 1] >= cp)
            return QStringLiteral("code points not ascending");
        // Glyph 0 is the font's "missing glyph" shape, so a code point that leads there is not
        // really covered and must not be listed.
        if (glyphIds[i] == 0)
            return QStringLiteral("code point mapped to glyph 0");
    }

    // Outlines at the default and at random axis values, including values outside the ranges.
    QList<QHash<QByteArray, float>> axisSets{{}};
    // The list already holds one empty set for the defaults, so each sampled glyph is drawn once
    // in a face without axes and three times in a variable one.
    for (int k = 0; k < 2 && !data.axes.isEmpty(); ++k) {
        QHash<QByteArray, float> values;
        for (const FontVariableAxisInfo& axis : data.axes) {
            // An axis from 100 to 900 is drawn from 90 to 910. The distribution requires its lower
            // limit not to exceed the upper one, which the axis order check above has established.
            std::uniform_real_distribution<float> pick(axis.minimum - 10.0f, axis.maximum + 10.0f);
            values.insert(axis.tag, pick(random));
        }
        axisSets.append(values);
    }
    // Spreads the samples over the whole list. 1000 code points and 64 samples give a step of 15
    // and 67 glyphs; rounding down can nearly double the number asked for, as 127 code points give
    // step 1. The inner max avoids division by zero, the outer one keeps the loop moving.
    const qsizetype step = std::max<qsizetype>(1, codePoints.size() / std::max(1, outlineSamples));
    for (qsizetype i = 0; i < codePoints.size(); i += step) {
        const uint cp = codePoints[i];
        const GlyphIdentity identity = engine.glyphIdentity(face, cp);
        // The single lookup and the bulk list must give the same glyph for the same code point.
        if (identity.glyphIndex != glyphIds[i])
            return QStringLiteral("glyphIdentity disagrees with the code point list");
        for (const QHash<QByteArray, float>& values : axisSets) {
            const GlyphOutlineData outline = engine.glyphOutline(face, cp, values);
            // The result is dropped: the call is made for what the sanitizers may report. It
            // stands before the validity test so that it also runs when there is no outline.
            engine.decorationMetrics(face, values);
            // Having no outline is an acceptable answer, for damaged glyph data among other
            // reasons; only an outline that claims to be valid is held to the rules below.
            if (!outline.valid)
                continue;
            if (outline.points.size() != outline.pointCount || outline.tags.size() != outline.pointCount ||
                outline.contourEnds.size() != outline.contourCount || outline.contourCount <= 0)
                return QStringLiteral("outline counts disagree");
            // Starting at -1 lets the first contour end at point 0. With 8 points, ends of 3 and 7
            // pass, while 3, 3 (an empty contour) and 3, 8 (past the last point) fail.
            int previous = -1;
            for (int end : outline.contourEnds) {
                if (end <= previous || end >= outline.pointCount)
                    return QStringLiteral("outline contour ends out of order");
                previous = end;
            }
            for (uchar tag : outline.tags) {
                if (tag > 2)
                    return QStringLiteral("outline point tag out of range");
            }
        }
    }
    // From here on the answers are ignored and the calls only have to survive. They include the
    // highest code point and a style name the face may not have.
    engine.glyphIdentity(face, 0x10FFFF);
    engine.probeSampleForFace(face);
    if (!data.namedInstances.isEmpty())
        engine.matchNamedInstance(face, data.namedInstances.constFirst().name);
    engine.matchNamedInstance(face, QStringLiteral("Bold"));
    return QString();
}

// Opens the file and runs every query on every face. Empty text when all is well.
QString exercise(const QString& path, std::mt19937& random, int outlineSamples, bool mustOpen = false)
{
    // A new engine for each file, destroyed on return, so no state passes from one damaged variant
    // to the next and a leak shows up in the sanitizer run.
    FontInspectorEngine engine;
    if (!engine.openFile(path)) {
        if (mustOpen)
            return QStringLiteral("does not open");
        // Refusing a damaged file is fine, but the engine must then be empty and invalid, not half
        // filled.
        if (engine.faceCount() != 0 || engine.isValid())
            return QStringLiteral("failed open left faces behind");
        return QString();
    }
    if (engine.faceCount() < 1 || engine.faceCount() > 512)
        return QStringLiteral("face count %1").arg(engine.faceCount());
    // The generator is shared by reference, so the axis values drawn for one face depend on the
    // faces before it. The first broken rule ends the run.
    for (int face = 0; face < engine.faceCount(); ++face) {
        const QString fault = checkFace(engine, face, random, outlineSamples);
        if (!fault.isEmpty())
            return QStringLiteral("face %1: %2").arg(face).arg(fault);
    }
    engine.resolveFaceIndex(QString(), QStringLiteral("Regular"));
    // One past the last face and -1 are the nearest indexes outside the range; both must give
    // empty answers instead of reaching into a neighbouring face.
    if (!engine.faceCodePoints(engine.faceCount()).isEmpty() || !engine.inspectFace(-1).nameRecords.isEmpty())
        return QStringLiteral("out-of-range face answered");
    return QString();
}

// The defaults describe a failure, so a child that dies before reporting leaves growthKiB at -1.
// The fault text holds either the broken rule sent by the child or the reason why the child could
// not be run to its end.
struct ChildOutcome
{
    bool finished = false; // exited normally with code 0
    long growthKiB = -1;   // peak memory growth of the child (resident set, or live heap under ASan)
    QString fault;
};

// The option that makes this executable the measuring child instead of the test.
const char* const kMeasureOption = "--measure-child";
// Set in main before the tests run and passed to the child as its argv[0]. The program actually
// started is found through /proc/self/exe.
const char* testExecutable = nullptr;

// The child's side: runs exercise() on path in this fresh process, which has opened nothing before,
// and writes its peak memory growth and the first broken rule to fd. getrusage's peak resident set
// only ever grows within a process, and a forked copy of the test would inherit whatever the earlier
// tests left behind.
int measureInThisProcess(const char* path, bool mustOpen, int fd)
{
#ifdef GLYPHARY_HEAP_HOOKS
    // Installed before the engine exists, so its allocations are counted from the first one, while
    // blocks allocated earlier in this process do not add to the peak.
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
#endif
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    // The fixed seed makes the axis values, and with them the measured memory, repeatable from run
    // to run.
    std::mt19937 random(1);
    const QByteArray fault = exercise(QFile::decodeName(path), random, 64, mustOpen).toUtf8();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
#ifdef GLYPHARY_HEAP_HOOKS
    const long growth = long(peakBytes.load() / 1024);
#else
    // Linux gives ru_maxrss in KiB, so the difference needs no conversion, unlike the byte count
    // of the heap hooks.
    const long growth = after.ru_maxrss - before.ru_maxrss;
#endif
    // The parent refuses a length above 4000, so the two limits have to change together.
    const int length = int(std::min<qsizetype>(fault.size(), 4000));
    // The report is growth, length, then text, as raw native values. Both ends run the same
    // executable, so the sizes and byte order agree. After a failed write the rest is skipped, and
    // the nonzero exit code tells the parent.
    bool written = write(fd, &growth, sizeof growth) == ssize_t(sizeof growth);
    written = written && write(fd, &length, sizeof length) == ssize_t(sizeof length);
    written = written && write(fd, fault.constData(), size_t(length)) == ssize_t(length);
    ::close(fd);
    return written ? 0 : 3;
}

// Runs path through exercise() in a new process started from this executable.
ChildOutcome exerciseInChild(const QString& path, bool mustOpen)
{
    ChildOutcome outcome;
    int fds[2];
    if (pipe(fds) != 0) {
        outcome.fault = QStringLiteral("pipe failed");
        return outcome;
    }
    // The argument strings are built before the fork, which leaves only simple system calls
    // between fork and exec in the child. They must outlive execv, which reads them through argv.
    const QByteArray file = QFile::encodeName(path);
    const QByteArray fd = QByteArray::number(fds[1]);
    // Pending output is written first, so the child inherits no half-filled buffers and the
    // parent's earlier text precedes anything the child prints.
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        // main expects exactly these five arguments in this order. The write end of the pipe stays
        // open across the exec because pipe() does not mark it close-on-exec, so its number is all
        // the child needs.
        const char* argv[] = {testExecutable,       kMeasureOption, file.constData(),
                              mustOpen ? "1" : "0", fd.constData(), nullptr};
        // Starts the running binary itself, even if argv[0] is a bare name or a relative path that
        // no longer resolves.
        execv("/proc/self/exe", const_cast<char* const*>(argv));
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    ::close(fds[1]);
    // The parent's copy of the write end is closed by now. If it stayed open, a child that died
    // silently would leave the read below waiting forever instead of seeing the end of the pipe.
    if (pid < 0) {
        ::close(fds[0]);
        outcome.fault = QStringLiteral("fork failed");
        return outcome;
    }
    long growth = -1;
    int length = 0;
    // A short read means the child ended early, and the defaults in outcome then remain. The
    // length is checked before it is used as a buffer size.
    if (read(fds[0], &growth, sizeof growth) == ssize_t(sizeof growth) &&
        read(fds[0], &length, sizeof length) == ssize_t(sizeof length) && length >= 0 && length <= 4000) {
        QByteArray fault(length, '\0');
        if (length == 0 || read(fds[0], fault.data(), size_t(length)) == length)
            outcome.fault = QString::fromUtf8(fault);
        outcome.growthKiB = growth;
    }
    ::close(fds[0]);
    int status = 0;
    // Waiting comes after reading, so the child cannot be stuck on a full pipe while the parent
    // waits for it. The call also clears the ended process from the process table.
    waitpid(pid, &status, 0);
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // A fault sent by the child is kept in preference to this text. The number is the raw wait
    // status, so exit code 3 shows as 768.
    if (!outcome.finished && outcome.fault.isEmpty())
        outcome.fault = QStringLiteral("child ended with status %1").arg(status);
    return outcome;
}

// A table's place as the directory claims it, counted from the start of the file. The length is
// not checked against the file size, so users of a span must clamp.
struct TableSpan
{
    quint32 offset = 0;
    quint32 length = 0;
};

// Reads a big-endian number, with 0 for any position not fully inside the data; a table count read
// there becomes "no tables". The bytes are taken as unsigned so that values from 0x80 up do not
// spread their sign bit.
quint32 be32(const QByteArray& bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// The table spans of every face's directory (collections included), read defensively.
QList<TableSpan> tableSpans(const QByteArray& bytes)
{
    QList<qsizetype> directories;
    if (bytes.startsWith("ttcf")) {
        // In a collection header the face count is at byte 8 and the directory offsets follow from
        // byte 12, four bytes each. The cap limits the work whatever count the file claims.
        const quint32 count = std::min<quint32>(be32(bytes, 8), 64);
        for (quint32 i = 0; i < count; ++i)
            directories.append(be32(bytes, 12 + 4 * qsizetype(i)));
    } else {
        directories.append(0);
    }
    QList<TableSpan> spans;
    for (qsizetype dir : directories) {
        // The table count is the upper half of these four bytes: 00 11 01 00 gives 17.
        const quint32 tables = be32(bytes, dir + 4) >> 16;
        for (quint32 t = 0; t < std::min<quint32>(tables, 64); ++t) {
            // Records of 16 bytes follow a 12-byte header. For a directory at 0 the third record
            // starts at 44, with its offset field at 52 and its length at 56.
            const qsizetype record = dir + 12 + 16 * qsizetype(t);
            const TableSpan span{be32(bytes, record + 8), be32(bytes, record + 12)};
            // Keeps spans that start inside the file and are not empty. Tables shared by several
            // faces appear once per face.
            if (span.offset < bytes.size() && span.length > 0)
                spans.append(span);
        }
    }
    return spans;
}

// Cut points: the header and directory byte by byte at first, then each table's start, middle and end.
QList<qsizetype> truncationLengths(const QByteArray& bytes, const QList<TableSpan>& spans, int maxCount)
{
    // The first 12 bytes are a complete single-font header and 28 adds one directory record, so
    // the neighbouring values cut just before, just after and inside those structures.
    QList<qsizetype> lengths{1, 3, 4, 8, 11, 12, 13, 20, 28, 40, 64, 100, 200};
    for (const TableSpan& span : spans) {
        // A table at 1000 with length 200 gives cuts at 1000, 1002, 1100 and 1199: the table gone,
        // two bytes left, half left, and only the last byte missing.
        lengths << span.offset << span.offset + 2 << span.offset + span.length / 2
                << qsizetype(span.offset) + span.length - 1;
    }
    std::sort(lengths.begin(), lengths.end());
    // unique removes only neighbouring duplicates, so it relies on the sort before it.
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    lengths.removeIf([&](qsizetype n) { return n <= 0 || n >= bytes.size(); });
    // Picks evenly spaced entries: 120 lengths with a maximum of 40 keep positions 0, 3, 6 up to
    // 117. Multiplying before dividing keeps the spacing even when the ratio is not whole.
    if (lengths.size() > maxCount) {
        QList<qsizetype> thinned;
        for (int i = 0; i < maxCount; ++i)
            thinned.append(lengths[qsizetype(i) * lengths.size() / maxCount]);
        lengths = thinned;
    }
    return lengths;
}

// Truncation matters because the variants reuse one path, and a shorter one must not keep the tail
// of the last. A partial write counts as failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, so the names and
// the column names fetched in the tests must stay in step.
class tst_engine_hostile : public QObject
{
    Q_OBJECT

private slots:
    void craftedTables_data();
    void craftedTables();
    void damagedRealFonts_data();
    void damagedRealFonts();
};

void tst_engine_hostile::craftedTables_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    // What the file was measured to need in a fresh process: the larger of the live heap under the
    // sanitizers and the resident set without them.
    QTest::addColumn<long>("needKiB");
    // The L suffix makes the number a long, the type of the needKiB column; Qt Test does not
    // accept a value of another type there.
    QTest::newRow("name records overlapping, 180 MB when read naively")
        << "names_overlap.ttf" << true << 7928L;
    QTest::newRow("name table with huge counts and offsets past the end")
        << "names_counts.ttf" << true << 2248L;
    QTest::newRow("name table format 1 with a huge language-tag count")
        << "names_format1.ttf" << true << 2248L;
    QTest::newRow("GSUB/GPOS with huge counts and offsets past the end")
        << "layout_counts.ttf" << true << 2004L;
    QTest::newRow("GSUB/GPOS with amplifying script lists") << "layout_amplify.ttf" << true << 7768L;
    QTest::newRow("collection rescanning shared amplifying tables") << "layout_shared.ttc" << true << 5872L;
    QTest::newRow("512 faces sharing a table FreeType copies per face") << "cvt_shared.ttc" << true << 40280L;
}

void tst_engine_hostile::craftedTables()
{
    QFETCH(QString, file);
    QFETCH(bool, opens);
    QFETCH(long, needKiB);
    const QString path = kHostileDir + file;
    QVERIFY2(QFile::exists(path), qPrintable(QStringLiteral("missing fixture ") + path));
    QElapsedTimer timer;
    timer.start();
    const ChildOutcome outcome = exerciseInChild(path, opens);
    // The order decides which message appears: a crash or failed start first, then a broken rule,
    // then a missing measurement. Only after that is the growth worth comparing.
    QVERIFY2(outcome.finished, qPrintable(outcome.fault));
    QVERIFY2(outcome.fault.isEmpty(), qPrintable(outcome.fault));
    QVERIFY(outcome.growthKiB >= 0);
    // A need of 2248 KiB doubles to 4496 and is raised to the 8192 minimum, while 40280 gives a
    // bound of 80560.
    const long boundKiB = std::max(kMinimumMemoryBoundKiB, 2 * needKiB);
    qInfo("%s: peak memory grew by %ld KiB, bound %ld KiB (%lld ms)", qPrintable(file), outcome.growthKiB,
          boundKiB, timer.elapsed());
    QVERIFY2(
        outcome.growthKiB < boundKiB,
        qPrintable(
            QStringLiteral("peak memory grew by %1 KiB, bound %2 KiB").arg(outcome.growthKiB).arg(boundKiB)));
}

void tst_engine_hostile::damagedRealFonts_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path : kRealFonts)
        QTest::newRow(QFileInfo(QString::fromLatin1(path)).fileName().toLatin1().constData())
            << QString::fromLatin1(path);
}

// Runs in the test process, without a memory bound. First come truncated copies, then copies with
// flipped bytes; mustOpen stays false, so a clean refusal passes.
void tst_engine_hostile::damagedRealFonts()
{
    QFETCH(QString, path);
    QFile source(path);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("missing font ") + path));
    const QByteArray original = source.readAll();
    QVERIFY(!original.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString damaged = dir.filePath(QStringLiteral("damaged.bin"));

    // Big files get fewer variants and fewer outline samples, to keep the sanitizer run short.
    const bool big = original.size() > 4 * 1024 * 1024;
    // Limits the cuts and sets the number of flipped copies, so a small font goes through
    // exercise() up to 80 times and a big one up to 16.
    const int variants = big ? 8 : 40;
    const int outlines = big ? 4 : 24;
    // The seed depends only on the file size, so a failure repeats with the same font. exercise()
    // draws from the same generator, so changing the number of draws there shifts the later flips
    // as well.
    std::mt19937 random(0x9e3779b9u ^ quint32(original.size()));
    const QList<TableSpan> spans = tableSpans(original);
    // An empty list would make the modulo that picks a table below divide by zero.
    QVERIFY(!spans.isEmpty());

    for (qsizetype length : truncationLengths(original, spans, variants)) {
        QVERIFY(writeFile(damaged, original.left(length)));
        const QString fault = exercise(damaged, random, outlines);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("cut at %1: %2").arg(length).arg(fault)));
    }

    // Flipped bytes: in the directory and headers, and inside the tables at random.
    for (int v = 0; v < variants; ++v) {
        QByteArray bytes = original;
        const int flips = 1 + int(random() % 8);
        QList<qsizetype> where;
        for (int f = 0; f < flips; ++f) {
            qsizetype at;
            // One flip in four lands in the first 512 bytes; the others go to a randomly chosen
            // table.
            if (random() % 4 == 0) {
                at = qsizetype(random() % std::min<qsizetype>(bytes.size(), 512));
            } else {
                // Half the time near the start of a table (its header), else anywhere in it.
                const TableSpan& span = spans[qsizetype(random() % spans.size())];
                const qsizetype reach = random() % 2 ? std::min<qsizetype>(span.length, 4096) : span.length;
                // A table may claim to run past the end of the file, hence the clamp: in a
                // 1000-byte file, offset 900 plus a draw of 250 becomes 999.
                at = std::min<qsizetype>(span.offset + qsizetype(random() % std::max<qsizetype>(1, reach)),
                                         bytes.size() - 1);
            }
            // The mask is between 1 and 255, never 0, so each flip changes the byte it hits: 0x41
            // with mask 0x03 becomes 0x42.
            bytes[at] = char(bytes[at] ^ char(1 + random() % 255));
            where.append(at);
        }
        QVERIFY(writeFile(damaged, bytes));
        const QString fault = exercise(damaged, random, outlines);
        // Lists the positions in the order they were hit, so the message shows which tables were
        // damaged.
        QString at;
        for (qsizetype w : where)
            at += QString::number(w) + QLatin1Char(' ');
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("bytes flipped at %1: %2").arg(at, fault)));
    }
}

int main(int argc, char** argv)
{
    // The child branch comes before any Qt Test setup, so the measured process holds little
    // besides the engine. The last argument is the number of the inherited pipe end.
    if (argc == 5 && std::strcmp(argv[1], kMeasureOption) == 0)
        return measureInThisProcess(argv[2], std::strcmp(argv[3], "1") == 0, std::atoi(argv[4]));
    // Must be set before qExec, because craftedTables starts its children with it.
    testExecutable = argv[0];
    tst_engine_hostile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_engine_hostile.moc"
