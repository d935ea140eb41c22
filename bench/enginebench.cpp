// Engine benchmark: prints medians of the engine's full inspection of real fonts and of outline
// loading at changing axis values. Run through tools/bench.sh.
//   glyphary_bench [RUNS]

#include "engine/fontinspectorengine.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QFile>

#include <sys/resource.h>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

const char* const kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kInter = "/usr/share/fonts/truetype/inter-vf/InterVariable.ttf";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// openFile plus every face's inspection, code points and glyph names; returns the code point total.
qint64 fullInspection(const QString& path)
{
    FontInspectorEngine engine;
    if (!engine.openFile(path)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    qint64 total = 0;
    for (int face = 0; face < engine.faceCount(); ++face) {
        total += engine.inspectFace(face).nameRecords.size();
        total += engine.faceCodePoints(face).size();
        total += engine.faceGlyphNames(face).size();
    }
    return total;
}

// Where the time of the full inspection goes: openFile (which fills every face: names, metrics,
// axes, features), the character-map walks, the glyph names.
void benchPhases(const char* path, int runs)
{
    std::vector<double> open, cmap, names;
    for (int r = 0; r < runs; ++r) {
        FontInspectorEngine engine;
        QElapsedTimer timer;
        timer.start();
        engine.openFile(QString::fromLatin1(path));
        open.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        for (int face = 0; face < engine.faceCount(); ++face)
            engine.faceCodePoints(face);
        cmap.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        for (int face = 0; face < engine.faceCount(); ++face)
            engine.faceGlyphNames(face);
        names.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-34s phases (median)  openFile %7.2f ms  code points %7.2f ms  glyph names %7.2f ms\n", "",
                median(open), median(cmap), median(names));
}

// The floor under the engine: FreeType alone opening every face from memory and walking its map.
void benchFreeTypeFloor(const char* path, int runs)
{
    QFile file(QString::fromLatin1(path));
    std::vector<double> read, open, walk;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        file.close();
        read.push_back(double(timer.nsecsElapsed()) / 1e6);
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        std::vector<FT_Face> faces;
        timer.restart();
        FT_Face first = nullptr;
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.constData()),
                           FT_Long(bytes.size()), 0, &first);
        faces.push_back(first);
        for (FT_Long i = 1; first && i < first->num_faces; ++i) {
            FT_Face face = nullptr;
            if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.constData()),
                                   FT_Long(bytes.size()), i, &face) == 0)
                faces.push_back(face);
        }
        open.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        qint64 count = 0;
        for (FT_Face face : faces) {
            FT_UInt glyph = 0;
            for (FT_ULong cp = FT_Get_First_Char(face, &glyph); glyph != 0;
                 cp = FT_Get_Next_Char(face, cp, &glyph))
                ++count;
        }
        walk.push_back(double(timer.nsecsElapsed()) / 1e6);
        for (FT_Face face : faces)
            FT_Done_Face(face);
        FT_Done_FreeType(library);
        if (count == 0)
            std::fprintf(stderr, "empty map\n");
    }
    std::printf("%-34s FreeType alone   readAll %7.2f ms  open faces %7.2f ms  map walks %7.2f ms\n", "",
                median(read), median(open), median(walk));
}

void benchInspection(const char* path, int runs, bool reportMemory)
{
    const long before = peakRssKiB();
    std::vector<double> ms;
    qint64 check = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        check = fullInspection(QString::fromLatin1(path));
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double size = double(QFileInfo(QString::fromLatin1(path)).size());
    std::printf("%-34s full inspection  median %8.2f ms  min %8.2f ms  (%d runs, %lld items)\n",
                QFileInfo(QString::fromLatin1(path)).fileName().toLatin1().constData(), median(ms),
                *std::min_element(ms.begin(), ms.end()), runs, static_cast<long long>(check));
    if (reportMemory) {
        const long after = peakRssKiB();
        std::printf("%-34s peak RSS growth  %8.1f MiB  (file %.1f MiB, goal < file + 32 MiB = %.1f MiB)\n",
                    "", double(after - before) / 1024.0, size / 1048576.0, size / 1048576.0 + 32.0);
    }
}

void benchOutlines(int runs)
{
    FontInspectorEngine engine;
    if (!engine.openFile(QString::fromLatin1(kInter))) {
        std::fprintf(stderr, "cannot open %s\n", kInter);
        std::exit(1);
    }
    const QList<FontVariableAxisInfo>& axes = engine.inspectFace(0).axes;
    const int calls = 2000;
    std::vector<double> perCallUs;
    std::vector<double> sameUs;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        int points = 0;
        for (int i = 0; i < calls; ++i) {
            QHash<QByteArray, float> values;
            for (const FontVariableAxisInfo& axis : axes)
                values.insert(axis.tag, axis.minimum + (axis.maximum - axis.minimum) * float(i % 97) / 96.0f);
            points += engine.glyphOutline(0, 'a', values).pointCount;
        }
        perCallUs.push_back(double(timer.nsecsElapsed()) / 1e3 / calls);
        timer.restart();
        const QHash<QByteArray, float> fixed{{QByteArrayLiteral("wght"), 650.0f}};
        for (int i = 0; i < calls; ++i)
            points += engine.glyphOutline(0, 'a', fixed).pointCount;
        sameUs.push_back(double(timer.nsecsElapsed()) / 1e3 / calls);
        if (points == 0)
            std::fprintf(stderr, "no outline for 'a'\n");
    }
    std::printf("%-34s glyphOutline('a'), axis values changing each call  median %7.2f us/call\n",
                "InterVariable.ttf", median(perCallUs));
    std::printf("%-34s glyphOutline('a'), same axis values                median %7.2f us/call\n", "",
                median(sameUs));
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // Memory first, while the process has not yet peaked.
    benchInspection(kCjk, runs, true);
    benchPhases(kCjk, runs);
    benchFreeTypeFloor(kCjk, runs);
    benchInspection(kDejaVu, runs * 3, false);
    benchPhases(kDejaVu, runs * 3);
    benchOutlines(runs);
    return 0;
}
