/*
 * Measures start-up by having the benchmark launch its own executable again, so that each sample
 * comes from a fresh process. In the parent, bench() repeats a mode argument through medianRuns()
 * and runChildProcess(); in the child, runChild() recognises that argument and runs the matching
 * scenario. The two sides share nothing but one line on stdout: a prefix, then pairs of a field
 * name and its milliseconds. The names printed by a scenario must therefore match those bench()
 * looks up. A child that fails prints no such line, and that absence is how the parent notices.
 */
#include "bench/view/hoststart.h"

#include "bench/view/viewharness.h"
#include "engine/fontinspectorengine.h"
#include "host/hostwindow.h"
#include "host/viewerhost.h"
#include "plugin/viewcommand.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#ifndef GLYPHARY_PLUGIN_DIR
#define GLYPHARY_PLUGIN_DIR ""
#endif

namespace hoststart {

namespace {

// Marks the one line the parent parses; other output on stdout is skipped.
const char* const kReportPrefix = "viewbench-report";

double msOf(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

void report(const char* fields)
{
    std::printf("%s %s\n", kReportPrefix, fields);
    // Stdout is a pipe here and so fully buffered: without the flush the line would leave only at
    // exit, and the parent's wall time would include the teardown.
    std::fflush(stdout);
}

// All readings come from one running clock, and the report prints their differences: with appMs 40
// and pluginMs 55, "plugin" is 15. Returns 2 when there is no usable plugin and 3 when the font
// does not load, in both cases before anything is reported.
int hostStart(int& argc, char** argv, const QElapsedTimer& clock, const QString& path)
{
    QApplication app(argc, argv);
    const double appMs = msOf(clock);

    QString error;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString file = ViewerHost::findPlugin({QString::fromLocal8Bit(GLYPHARY_PLUGIN_DIR)}, suffix, &error);
    ViewerHost host;
    if (file.isEmpty() || !host.loadPlugin(file, suffix, &error)) {
        std::fprintf(stderr, "no plugin: %s\n", qPrintable(error));
        return 2;
    }
    const double pluginMs = msOf(clock);

    HostWindow window(&host);
    const double windowMs = msOf(clock);
    window.openFile(path, 0, 1.0);
    if (window.loadResult() != ViewCommand::LoadOk) {
        std::fprintf(stderr, "the viewer could not load %s\n", qPrintable(path));
        return 3;
    }
    const double loadMs = msOf(clock);

    // Set up before show(), so that the first paint cannot come ahead of the watch.
    viewbench::PaintWatch watch(&window);
    window.show();
    // Done before the wait, so its cost counts towards "painted".
    window.fitToContent();
    viewbench::waitPainted(watch);
    const double paintedMs = msOf(clock);
    char line[256];
    std::snprintf(line, sizeof line, "qt %.2f plugin %.2f window %.2f load %.2f painted %.2f", appMs,
                  pluginMs - appMs, windowMs - pluginMs, loadMs - windowMs, paintedMs - loadMs);
    report(line);
    return 0;
}

// Times the font alone, without plugin or host window: once through the engine, once through Qt's
// registration. The order matters, since the font database is started first to keep its cost out
// of "register".
int readFont(int& argc, char** argv, const QElapsedTimer& clock, const QString& path)
{
    QApplication app(argc, argv);
    const double appMs = msOf(clock);
    // The font database's own start (fontconfig), which the host start pays too.
    const int familyCount = int(QFontDatabase::families().size());
    const double databaseMs = msOf(clock);
    FontInspectorEngine engine;
    engine.openFile(path);
    const double engineMs = msOf(clock);
    const int id = QFontDatabase::addApplicationFont(path);
    const bool registered = id != -1 && !QFontDatabase::applicationFontFamilies(id).isEmpty();
    const double qtMs = msOf(clock);
    if (!registered || familyCount == 0)
        return 3;
    char line[256];
    std::snprintf(line, sizeof line, "qt %.2f database %.2f engine %.2f register %.2f", appMs, databaseMs - appMs,
                  engineMs - databaseMs, qtMs - engineMs);
    report(line);
    return 0;
}

// The floor for the host's figures: Qt's start and the paint of an empty window, with no plugin
// and no font file opened.
int blankWindow(int& argc, char** argv, const QElapsedTimer& clock)
{
    QApplication app(argc, argv);
    const double appMs = msOf(clock);
    QWidget window;
    window.resize(850, 800);
    viewbench::PaintWatch watch(&window);
    window.show();
    viewbench::waitPainted(watch);
    char line[128];
    std::snprintf(line, sizeof line, "qt %.2f painted %.2f", appMs, msOf(clock) - appMs);
    report(line);
    return 0;
}

// One child run: the milliseconds from starting the process to its report line, and the fields
// of that line by name.
struct ChildRun
{
    // Stays false when no report line was read.
    bool ok = false;
    double wallMs = 0;
    std::map<std::string, double> fields;
};

ChildRun runChildProcess(const char* self, const QStringList& arguments)
{
    ChildRun run;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(QString::fromLocal8Bit(self), arguments);
    QByteArray pending;
    // A child may exit with its report still unread, so the loop goes on while bytes remain.
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        // Gives up when nothing arrives for 10 seconds or the child ends without further output.
        if (process.bytesAvailable() == 0 && !process.waitForReadyRead(10000))
            break;
        // A read can stop in the middle of a line, so the text is collected and only what ends in
        // a newline is parsed.
        pending += process.readAllStandardOutput();
        qsizetype eol;
        while ((eol = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(eol);
            pending.remove(0, eol + 1);
            if (!line.startsWith(kReportPrefix))
                continue;
            // Taken as the line arrives, before parsing and before the child shuts down.
            run.wallMs = msOf(clock);
            const QList<QByteArray> words = line.mid(qstrlen(kReportPrefix)).trimmed().split(' ');
            // Takes the words in pairs: "qt 41.20 painted 12.50" gives qt = 41.2 and painted =
            // 12.5. A last name without a value is dropped.
            for (int i = 0; i + 1 < words.size(); i += 2)
                run.fields[words.at(i).toStdString()] = words.at(i + 1).toDouble();
            run.ok = true;
        }
        if (run.ok)
            break;
    }
    // Lets the child finish, for up to 30 seconds, so that its shutdown does not disturb the next
    // run.
    process.waitForFinished(30000);
    return run;
}

struct Medians
{
    bool ok = false;
    double wall = 0;
    std::map<std::string, double> fields;
};

// One failed run discards the whole series and returns ok = false. Each field gets its own median,
// so the stages may come from different runs and need not add up to the wall time.
Medians medianRuns(const char* self, const QStringList& arguments, int runs)
{
    // One run first: the page cache then holds the font and the plugin, and the viewer's
    // settings file exists, as for a user who has opened a font before.
    runChildProcess(self, arguments);
    std::vector<double> walls;
    std::map<std::string, std::vector<double>> fields;
    for (int r = 0; r < runs; ++r) {
        const ChildRun run = runChildProcess(self, arguments);
        if (!run.ok)
            return {};
        walls.push_back(run.wallMs);
        for (const auto& [name, value] : run.fields)
            fields[name].push_back(value);
    }
    Medians m;
    m.ok = true;
    m.wall = viewbench::statsOf(walls).median;
    for (const auto& [name, values] : fields)
        m.fields[name] = viewbench::statsOf(values).median;
    return m;
}

} // namespace

int runChild(int& argc, char** argv)
{
    // Started before anything else, so "qt" covers QApplication's construction; process loading
    // before main() shows only in the parent's wall time.
    QElapsedTimer clock;
    clock.start();
    if (argc < 2)
        return -1;
    // A mode that lacks its font path falls through to -1, and the caller carries on as the normal
    // benchmark.
    if (std::strcmp(argv[1], "--host-start") == 0 && argc > 2) {
        viewbench::quietDebugOutput();
        return hostStart(argc, argv, clock, QString::fromLocal8Bit(argv[2]));
    }
    if (std::strcmp(argv[1], "--read-font") == 0 && argc > 2)
        return readFont(argc, argv, clock, QString::fromLocal8Bit(argv[2]));
    if (std::strcmp(argv[1], "--blank-window") == 0)
        return blankWindow(argc, argv, clock);
    return -1;
}

void bench(const char* self, int runs)
{
    // A settings file left by a run by hand could start the viewer on another page.
    QFile::remove(QDir(QString::fromLocal8Bit(GLYPHARY_PLUGIN_DIR)).filePath(QStringLiteral("glyphary.ini")));

    const Medians blank = medianRuns(self, {QStringLiteral("--blank-window")}, runs);
    // Without the reference the font measurements still run.
    if (blank.ok) {
        std::printf("%-24s process start to a painted empty 850 x 800 window  %7.1f ms  (Qt start %.1f, paint %.1f)\n",
                    "(reference)", blank.wall, blank.fields.at("qt"), blank.fields.at("painted"));
    }
    for (const viewbench::BenchFont& font : {viewbench::kDejaVu, viewbench::kCjk}) {
        const QString path = QString::fromLatin1(font.path);
        const Medians start = medianRuns(self, {QStringLiteral("--host-start"), path}, runs);
        const Medians read = medianRuns(self, {QStringLiteral("--read-font"), path}, runs);
        if (!start.ok || !read.ok) {
            std::printf("%-24s host start: the child run failed\n", font.label);
            continue;
        }
        // The font database's start is paid by the host window before the viewer exists.
        const double reading = read.fields.at("engine") + read.fields.at("register");
        // Plugin loading and the host window are left out, as they are not the viewer's work.
        const double viewer = start.fields.at("load") + start.fields.at("painted");
        std::printf("%-24s host start to a painted window  %7.1f ms  (Qt start %.1f, plugin %.1f, host window "
                    "%.1f, loadImpl %.1f, show and paint %.1f; %d runs)\n",
                    font.label, start.wall, start.fields.at("qt"), start.fields.at("plugin"),
                    start.fields.at("window"), start.fields.at("load"), start.fields.at("painted"), runs);
        std::printf("%-24s reading the font in a fresh process  %7.1f ms  (engine open %.1f, Qt registration %.1f; "
                    "font database start before it %.1f)\n",
                    font.label, reading, read.fields.at("engine"), read.fields.at("register"),
                    read.fields.at("database"));
        // The goal is met when reading takes at least half of the viewer's time: reading 10 ms of
        // a viewer's 18 ms is 56% and prints "ok"; 8 ms of 18 prints "OVER".
        std::printf("%-24s viewer open (loadImpl + first paint) %.1f ms, of which reading the font %.1f ms (%.0f%%; "
                    "goal: opening dominated by reading the font) %s\n",
                    font.label, viewer, reading, viewer > 0 ? 100.0 * reading / viewer : 0.0,
                    reading >= 0.5 * viewer ? "ok" : "OVER");
    }
    std::fflush(stdout);
}

} // namespace hoststart
