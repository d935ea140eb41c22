// libFuzzer target: opens arbitrary bytes as a font file and runs every engine query on each face.

#include "engine/fontinspectorengine.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// The engine opens files by path; each input goes to one file of a private folder.
const QString& inputPath()
{
    static const QString path = [] {
        // mkdtemp() overwrites the X's in place, so this must be a writable array, and static
        // because the exit handler reads it long after the lambda has returned.
        static char pattern[] = "/tmp/glyphary-fuzz-XXXXXX";
        if (!mkdtemp(pattern))
            std::abort();
        // atexit() takes a plain function pointer, so the lambda captures nothing; it can name the
        // array only because that is static.
        std::atexit([] { QDir(QFile::decodeName(pattern)).removeRecursively(); });
        return QFile::decodeName(pattern) + QStringLiteral("/input.font");
    }();
    return path;
}

// A small deterministic generator seeded from the input, for axis values.
struct Mix
{
    uint64_t state;
    uint32_t next()
    {
        // Unsigned overflow wraps modulo 2^64, which the generator relies on.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the top 31 bits; the low bits of such a generator repeat after short periods.
        return uint32_t(state >> 33);
    }
};

void queryFace(FontInspectorEngine& engine, int face, Mix& mix)
{
    const FontInspectionData& data = engine.inspectFace(face);
    const QList<uint>& codePoints = engine.faceCodePoints(face);
    const QList<uint>& glyphIds = engine.faceCodePointGlyphIds(face);
    const QList<QString>& names = engine.faceGlyphNames(face);
    // The lists run in parallel, one entry per code point; only the names may be missing as a
    // whole. abort() is what makes libFuzzer record the input as a failure.
    if (glyphIds.size() != codePoints.size() || (!names.isEmpty() && names.size() != codePoints.size()))
        std::abort();

    QHash<QByteArray, float> axisValues;
    for (const FontVariableAxisInfo& axis : data.axes) {
        const float span = axis.maximum - axis.minimum;
        // The remainder is 0 to 1200, so t runs from -0.1 to 1.1: an axis from 100 to 900 gets
        // values from 20 to 980.
        const float t = float(mix.next() % 1201) / 1000.0f - 0.1f; // a little beyond both ends
        axisValues.insert(axis.tag, axis.minimum + span * t);
    }
    // Limits the work on large faces: 1000 code points give a step of 31 and 33 samples, while
    // fewer than 64 are all visited.
    const qsizetype step = std::max<qsizetype>(1, codePoints.size() / 32);
    for (qsizetype i = 0; i < codePoints.size(); i += step) {
        const GlyphOutlineData outline = engine.glyphOutline(face, codePoints[i], axisValues);
        // The counts must match the lists only when the outline is marked valid.
        if (outline.valid &&
            (outline.points.size() != outline.pointCount || outline.tags.size() != outline.pointCount ||
             outline.contourEnds.size() != outline.contourCount))
            std::abort();
        engine.glyphIdentity(face, codePoints[i]);
        if (i % 4 == 0)
            engine.glyphOutline(face, codePoints[i], {});
    }
    // 0x110000 is one past the last Unicode code point, so the query may hit unmapped values and
    // surrogates too.
    engine.glyphIdentity(face, mix.next() % 0x110000);
    engine.decorationMetrics(face, axisValues);
    engine.probeSampleForFace(face);
    for (const FontNamedInstance& instance : data.namedInstances)
        engine.matchNamedInstance(face, instance.name);
    engine.matchNamedInstance(face, QStringLiteral("Bold"));
    for (const FontFeatureInfo& feature : data.features)
        FontInspectorEngine::featureGroupIndex(feature.tag);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& path = inputPath();
    {
        // The inner block closes the file, and so flushes it, before the engine opens the same
        // path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // Seeding from the size and the first 64 bytes alone lets a failing input repeat the same
    // queries.
    Mix mix{size};
    for (size_t i = 0; i < size && i < 64; ++i)
        mix.state = mix.state * 31 + data[i];

    FontInspectorEngine engine;
    // Most arbitrary bytes are no font, so a refusal is an ordinary result.
    if (!engine.openFile(path))
        return 0;
    // The first faces are enough: every face goes through the same code.
    for (int face = 0; face < engine.faceCount() && face < 4; ++face)
        queryFace(engine, face, mix);
    engine.resolveFaceIndex(QString(), QStringLiteral("Regular"));
    engine.close();
    return 0;
}
