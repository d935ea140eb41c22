// Axes bar benchmark: a face of 16,382 axes (the crafted fixture) against the plain variable face it
// derives from, as Qt loads it, as the engine opens it, as the bar builds and paints its rows (the backend
// probe included), as the whole view opens and paints it, and as it follows wght steps (time and
// resident memory). Prints medians; the goal is the bar and the view within 50 ms over the plain face.
// Run through tools/bench.sh.
//   glyphary_bench_axes [RUNS]

#include "bench/benchtiming.h"
#include "bench/view/viewharness.h"
#include "engine/fontinspectorengine.h"
#include "view/fontwidget.h"
#include "view/variableaxesbar.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace viewbench;
using benchtiming::median;
using benchtiming::timeMs;

namespace {

int gRuns = 7;

constexpr double kOverPlainGoalMs = 50.0;

const BenchFont kPlain{"plain (5 axes)", GLYPHARY_FIXTURE_DIR "/fonts/fx_axes_var.ttf"};
const BenchFont kMany{"crafted (16,382 axes)", GLYPHARY_FIXTURE_DIR "/crafted/fx_crafted_axes_many.ttf"};

void printLine(const BenchFont& font, const char* what, double ms, const char* note = "")
{
    std::printf("%-22s %-58s %8.2f ms  %s\n", font.label, what, ms, note);
}

void printOverPlain(const BenchFont& font, const char* what, double ms, double plainMs)
{
    const double over = ms - plainMs;
    std::printf("%-22s %-58s %8.2f ms  (%+.2f ms over plain, goal <= %g ms over plain) %s\n", font.label, what, ms,
                over, kOverPlainGoalMs, verdict(over, kOverPlainGoalMs));
}

struct QtLoad
{
    double addFont = 0;
    double firstEngine = 0;
    double nextValues = 0;
};

// A font of the family at 48 pt with wght set, measured: Qt's engine for it is made on first use.
void measureWithWeight(const QString& family, float weight)
{
    QFont f(QStringList{family}, 48);
    f.setVariableAxis(QFont::Tag("wght"), weight);
    volatile qreal advance = QFontMetricsF(f).horizontalAdvance(QStringLiteral("Hamburgefonstiv"));
    (void)advance;
}

// Qt's own share: registering the file, the first font engine with one axis set (what every preview
// font asks for), and a further engine for other axis values (Qt loads a face for each set of values:
// every slider step).
QtLoad benchQtLoad(const BenchFont& font)
{
    std::vector<double> adds;
    std::vector<double> engines;
    std::vector<double> next;
    for (int r = 0; r < gRuns; ++r) {
        int id = -1;
        QStringList families;
        adds.push_back(timeMs([&] {
            id = QFontDatabase::addApplicationFont(QString::fromLatin1(font.path));
            families = QFontDatabase::applicationFontFamilies(id);
        }));
        if (families.isEmpty()) {
            std::fprintf(stderr, "Qt cannot load %s\n", font.path);
            std::exit(1);
        }
        engines.push_back(timeMs([&] { measureWithWeight(families.first(), 500.0f); }));
        next.push_back(timeMs([&] { measureWithWeight(families.first(), 501.0f + float(r)); }));
        QFontDatabase::removeApplicationFont(id);
    }
    return {median(adds), median(engines), median(next)};
}

double benchEngineOpen(const BenchFont& font)
{
    std::vector<double> times;
    for (int r = 0; r < gRuns; ++r) {
        FontInspectorEngine engine;
        times.push_back(timeMs([&] {
            if (!engine.openFile(QString::fromLatin1(font.path)))
                std::exit(1);
        }));
    }
    return median(times);
}

// The glyph inspector's engine query at a new wght value (the engine sets every axis of the face).
double benchOutlineStep(const BenchFont& font)
{
    FontInspectorEngine engine;
    if (!engine.openFile(QString::fromLatin1(font.path)))
        std::exit(1);
    std::vector<double> times;
    for (int r = 0; r < 10 * gRuns; ++r) {
        const QHash<QByteArray, float> values{{"wght", 100.0f + 5.0f * float(r)}};
        times.push_back(timeMs([&] {
            engine.decorationMetrics(0, values);
            engine.glyphOutline(0, 'H', values);
        }));
    }
    return median(times);
}

// The bar alone in a window: rebuild for the face and first paint. afterLoad: the file is registered
// with Qt afresh and the backend probe runs (its two fonts are faces Qt loads); otherwise the probe's
// verdict is kept, as on a change of face or family, and the rows are all that is timed.
double benchBar(const BenchFont& font, bool afterLoad, int* rows)
{
    const QString path = QString::fromLatin1(font.path);
    FontInspectorEngine engine;
    if (!engine.openFile(path))
        std::exit(1);
    std::vector<double> times;
    for (int r = 0; r < gRuns; ++r) {
        const int id = QFontDatabase::addApplicationFont(path);
        const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
        if (family.isEmpty())
            std::exit(1);
        {
            QWidget top;
            top.resize(850, 800);
            auto* layout = new QVBoxLayout(&top);
            auto* bar = new VariableAxesBar(&top);
            layout->addWidget(bar);
            layout->addStretch(1);
            if (!afterLoad)
                bar->rebuild(engine, 0, family, true);
            PaintWatch watch(&top);
            QElapsedTimer clock;
            clock.start();
            bar->rebuild(engine, 0, family, true);
            top.show();
            if (!QTest::qWaitForWindowExposed(&top))
                std::exit(1);
            if (!waitPainted(watch, 2000)) {
                std::fprintf(stderr, "no paint within 2 s\n");
                std::exit(1);
            }
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            *rows = int(bar->axisValues().size());
        }
        QFontDatabase::removeApplicationFont(id);
    }
    return median(times);
}

// The whole view as the viewer opens a file: init (Qt's loading, the engine, the bar, the pages) and
// the window's first paint.
double benchView(const BenchFont& font)
{
    std::vector<double> times;
    for (int r = 0; r < gRuns; ++r) {
        QElapsedTimer clock;
        clock.start();
        ViewWindow w(font);
        PaintLog log(w.view());
        w.window()->show();
        settlePaints(log, clock, true);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

struct StepFigures
{
    double median = 0;
    long growFirst = 0;
    long growSecond = 0;
};

// wght steps through the view on the Text page (each a new set of axis values: a face Qt loads), with
// the repaint; the resident memory after 100 steps and after 100 more.
StepFigures benchAxisSteps(const BenchFont& font)
{
    ViewWindow w(font);
    w.show();
    PaintLog log(w.view());
    std::vector<double> times;
    int value = 100;
    const auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            value += 4;
            times.push_back(timedWithPaint(log, [&] { w.view()->setVariableAxisValue("wght", float(value)); }));
        }
    };
    const long before = residentKiB();
    steps(100);
    const long afterFirst = residentKiB();
    steps(100);
    return {median(times), afterFirst - before, residentKiB() - afterFirst};
}

void dropNoise(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    gRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QApplication app(argc, argv);
    qInstallMessageHandler(dropNoise);

    const QtLoad plainQt = benchQtLoad(kPlain);
    const QtLoad manyQt = benchQtLoad(kMany);
    printLine(kPlain, "Qt: addApplicationFont and its families", plainQt.addFont);
    printLine(kMany, "Qt: addApplicationFont and its families", manyQt.addFont);
    printLine(kPlain, "Qt: first font engine with wght set (48 pt advance)", plainQt.firstEngine);
    printLine(kMany, "Qt: first font engine with wght set (48 pt advance)", manyQt.firstEngine);
    printLine(kPlain, "Qt: engine for another wght value (a face per value set)", plainQt.nextValues);
    printLine(kMany, "Qt: engine for another wght value (a face per value set)", manyQt.nextValues);

    const double plainOpen = benchEngineOpen(kPlain);
    const double manyOpen = benchEngineOpen(kMany);
    printLine(kPlain, "engine: openFile", plainOpen);
    printLine(kMany, "engine: openFile", manyOpen);
    printLine(kPlain, "engine: decoration and outline at a new wght value", benchOutlineStep(kPlain));
    printLine(kMany, "engine: decoration and outline at a new wght value", benchOutlineStep(kMany));

    for (bool afterLoad : {true, false}) {
        int plainRows = 0;
        int manyRows = 0;
        const double plainBar = benchBar(kPlain, afterLoad, &plainRows);
        const double manyBar = benchBar(kMany, afterLoad, &manyRows);
        const char* what = afterLoad ? "axes bar after a load: rebuild, probe, first paint (%1 rows)"
                                     : "axes bar, verdict kept: rebuild, first paint (%1 rows)";
        printLine(kPlain, QString::fromLatin1(what).arg(plainRows).toLatin1().constData(), plainBar);
        printOverPlain(kMany, QString::fromLatin1(what).arg(manyRows).toLatin1().constData(), manyBar, plainBar);
    }

    const double plainView = benchView(kPlain);
    const double manyView = benchView(kMany);
    printLine(kPlain, "view: open (init) and first paint of the window", plainView);
    printOverPlain(kMany, "view: open (init) and first paint of the window", manyView, plainView);

    for (const BenchFont& font : {kPlain, kMany}) {
        const StepFigures f = benchAxisSteps(font);
        std::printf("%-22s %-58s %8.2f ms  (RSS +%ld KiB after 100 steps, +%ld KiB after 100 more)\n", font.label,
                    "view: one wght step on the Text page, incl. repaint", f.median, f.growFirst, f.growSecond);
    }
    std::fflush(stdout);
    return 0;
}
