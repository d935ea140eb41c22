// Engine benchmark: prints medians of the engine's full inspection of real fonts, of its phases
// against FreeType's own work and against fc-query as a whole process, and of outline loading at
// changing axis values. Run through tools/bench.sh.
//   glyphary_bench [RUNS]

#include "engine/fontinspectorengine.h"
#include "engine/freetypebaseline.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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

const char* verdict(bool met)
{
    return met ? "met" : "missed";
}

// Where the time of the full inspection goes: openFile (which fills every face: names, metrics,
// axes, features), the character-map walks, the glyph names; side by side with FreeType alone reading
// the file, opening every face and walking its maps.
void benchPhases(const char* path, int runs, bool againstFreeType)
{
    std::vector<double> open, cmap, names, read, ftOpen, ftWalk;
    for (int r = 0; r < runs; ++r) {
        {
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
        if (!againstFreeType)
            continue;
        QElapsedTimer timer;
        timer.start();
        QFile file(QString::fromLatin1(path));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        file.close();
        read.push_back(double(timer.nsecsElapsed()) / 1e6);
        const freetype_baseline::MapWalkTimes times = freetype_baseline::timeMapWalks(bytes);
        if (times.mappings == 0)
            std::fprintf(stderr, "empty map\n");
        ftOpen.push_back(times.openFacesMs);
        ftWalk.push_back(times.mapWalksMs);
    }
    std::printf("%-34s phases (median)  openFile %7.2f ms  code points %7.2f ms  glyph names %7.2f ms\n", "",
                median(open), median(cmap), median(names));
    if (!againstFreeType)
        return;
    std::printf("%-34s FreeType alone   readAll %7.2f ms  open faces %7.2f ms  map walks %7.2f ms\n", "",
                median(read), median(ftOpen), median(ftWalk));
    const double ratio = median(cmap) / median(ftWalk);
    std::printf("%-34s code points against FreeType's map walks: ratio %.2f (goal <= 1.30: %s)\n", "", ratio,
                verdict(ratio <= 1.30));
}

// Wall time of one whole process, its output thrown away; negative when it cannot run or fails.
double runProcessMs(const char* program, const char* argument)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1.0;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e6;
}

// The engine's full inspection in this process against fc-query's whole process on the same file,
// run in turn so that both see the same machine.
void benchAgainstFcQuery(const char* path, int runs)
{
    std::vector<double> engineMs, fcQueryMs;
    if (runProcessMs("fc-query", path) < 0) { // also warms the page cache
        std::printf("%-34s fc-query cannot run here; no comparison\n", "");
        return;
    }
    for (int r = 0; r < runs; ++r) {
        const double fcQuery = runProcessMs("fc-query", path);
        if (fcQuery >= 0)
            fcQueryMs.push_back(fcQuery);
        QElapsedTimer timer;
        timer.start();
        fullInspection(QString::fromLatin1(path));
        engineMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double ratio = median(engineMs) / median(fcQueryMs);
    std::printf("%-34s full inspection %7.2f ms in process, fc-query %7.2f ms as a process: ratio %.2f "
                "(goal <= 1.00: %s)\n",
                "", median(engineMs), median(fcQueryMs), ratio, verdict(ratio <= 1.0));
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
    // The first run is the one a viewer pays: the process has not touched that much memory before.
    std::printf(
        "%-34s full inspection  median %8.2f ms  min %8.2f ms  first %8.2f ms  (%d runs, %lld items)\n",
        QFileInfo(QString::fromLatin1(path)).fileName().toLatin1().constData(), median(ms),
        *std::min_element(ms.begin(), ms.end()), ms.front(), runs, static_cast<long long>(check));
    if (reportMemory) {
        const double growthMiB = double(peakRssKiB() - before) / 1024.0;
        const double goalMiB = size / 1048576.0 + 32.0;
        std::printf(
            "%-34s peak RSS growth  %8.1f MiB  (file %.1f MiB, goal < file + 32 MiB = %.1f MiB: %s)\n", "",
            growthMiB, size / 1048576.0, goalMiB, verdict(growthMiB < goalMiB));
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
    benchPhases(kCjk, runs, true);
    benchAgainstFcQuery(kCjk, runs);
    benchInspection(kDejaVu, runs * 3, false);
    benchPhases(kDejaVu, runs * 3, false);
    benchOutlines(runs);
    return 0;
}
