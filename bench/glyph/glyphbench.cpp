// Glyph inspector benchmark: prints medians of canvas paints (a new glyph, and a frame of a running
// fade) at ratio 1 and 2 for real fonts, and of the panel's update while it is hidden. Run through
// tools/bench.sh.
//   glyphary_bench_glyph [RUNS]

#include "bench/benchtiming.h"
#include "engine/fontinspectorengine.h"
#include "tabs/glyph/glyphinspectorwidget.h"
#include "tabs/glyph/glyphpreviewwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// All four paths are absolute, and main loads every font before it measures. One that cannot be
// loaded ends the program with exit code 1 and no figures.
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kSourceSans = "/usr/share/fonts/opentype/sourcesans3/SourceSans3-Regular.otf";
const char* const kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* const kInter = "/usr/share/fonts/truetype/inter-vf/InterVariable.ttf";

// Used for the new-glyph paints and for the fade frames alike: the default 7 runs give 7 * 20 =
// 140 samples behind each median.
constexpr int kPaintsPerRun = 20;

using benchtiming::median;

// Milliseconds of each call, over runs times count calls.
std::vector<double> timeEach(int runs, int count, const std::function<void(int)>& call)
{
    // Each call is timed on its own, so the median is taken over single calls and one slow call
    // cannot shift it much. The index passed to call starts at 0 again in each run.
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        for (int i = 0; i < count; ++i) {
            times.push_back(benchtiming::timeMs([&call, i] { call(i); }));
        }
    }
    return times;
}

// One font under test. The first four fields come from the table in main; family and engine stay
// empty until main's loading loop fills them, and the benchmarks dereference engine unchecked.
struct Face
{
    const char* label;
    const char* path;
    uint codePoint;
    bool points;
    QString family;
    std::unique_ptr<FontInspectorEngine> engine;
};

// Registers the font file with Qt and returns its first family name. A failed load yields an id
// without families, so value(0) is empty and the process exits here rather than measuring a
// fallback font.
QString familyOf(const char* path)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    if (family.isEmpty()) {
        std::fprintf(stderr, "cannot load %s\n", path);
        std::exit(1);
    }
    return family;
}

QFont fontOf(const QString& family, double pointSize)
{
    QFont font(QStringList{family});
    font.setPointSizeF(pointSize);
    return font;
}

// The canvas at 850 by 800 device-independent pixels of the ratio, fed as the panel feeds it.
struct Canvas
{
    GlyphPreviewWidget widget;
    QImage image;
    QFont font;
    QRectF bounds;
    double advance = 0.0;
    FontDecorationMetrics deco;
    GlyphOutlineData outline;

    // Does the measuring and the engine lookups once, up front, so that timed calls of feedGlyph
    // and paint contain only the widget's work. The image is sized in physical pixels, 1700 by
    // 1600 at ratio 2, and the widget takes that same size and learns the ratio through setDpr.
    Canvas(Face& face, double ratio, double pointSize)
        : image(int(850 * ratio), int(800 * ratio), QImage::Format_ARGB32_Premultiplied)
    {
        widget.resize(image.size());
        widget.setDpr(ratio);
        widget.setShowOutlinePoints(face.points, false);
        font = fontOf(face.family, pointSize);
        const QRawFont raw = QRawFont::fromFont(font);
        const char32_t c = face.codePoint;
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
        bounds = raw.boundingRect(glyphs.value(0));
        advance = raw.advancesForGlyphIndexes(glyphs).value(0).x();
        deco = face.engine->decorationMetrics(0, {});
        outline = face.engine->glyphOutline(0, face.codePoint, {});
        feed();
    }

    // Gives the canvas a first glyph, U+FFFD, with the tested face's own measurements, so that it
    // already holds data when feedGlyph is first called.
    void feed() { widget.setGlyphData(QChar::ReplacementCharacter, font, bounds, advance, deco, outline); }
    void feedGlyph(uint cp) { widget.setGlyphData(cp, font, bounds, advance, deco, outline); }
    // Renders synchronously into the image, which works without showing the widget; the new-glyph
    // paints rely on that.
    void paint() { widget.render(&image); }
};

void benchCanvas(Face& face, double ratio, double pointSize, int runs, const char* note)
{
    Canvas canvas(face, ratio, pointSize);
    // A new glyph: every font, measurement and label place is rebuilt.
    const std::vector<double> fresh = timeEach(runs, kPaintsPerRun, [&](int) {
        canvas.feedGlyph(face.codePoint);
        canvas.paint();
    });

    // A frame of a running fade: the canvas is shown, a guide and the points are fading.
    canvas.widget.show();
    canvas.widget.setHiddenGuides({GlyphGuideId::Ascent, GlyphGuideId::BBox}, true);
    // The constructor set the points to face.points, so the opposite value is what makes a change
    // to fade: in for a face without points, out for one with them.
    canvas.widget.setShowOutlinePoints(!face.points, true);
    QElapsedTimer wait;
    wait.start();
    // Animations advance through the event loop, so events are processed for at least 40 ms to
    // move the fade off its starting value.
    while (wait.elapsed() < 40) {
        QCoreApplication::processEvents();
    }
    // Read before the timed frames. An opacity of exactly 0 or 1, or no running animation, adds
    // the "no fade running" note to the printed line, since the frame median then describes a
    // still canvas.
    const bool fading = canvas.widget.isGuideAnimating();
    const double opacity = canvas.widget.guideOpacity(GlyphGuideId::Ascent);
    // One untimed paint takes the cost of whatever the changes above left to rebuild.
    canvas.paint();
    const std::vector<double> frame = timeEach(runs, kPaintsPerRun, [&](int) {
        canvas.paint();
    });
    canvas.widget.hide();

    const double paintGoal = ratio > 1.5 ? 16.0 : 8.0;
    std::printf("%-22s %-9s ratio %.0f  paint, new glyph  median %6.2f ms (goal <= %4.1f ms)   "
                "fade frame  median %6.2f ms (goal <= 4.0 ms)%s\n",
                face.label, note, ratio, median(fresh), paintGoal, median(frame),
                fading && opacity > 0.0 && opacity < 1.0 ? "" : "  [no fade running]");
}

// The panel is never shown, which is the case being measured. Arguments are evaluated inside the
// timed lambdas, so the samples include the engine's outline and identity lookups as well as
// updateGlyph.
void benchHiddenUpdates(Face& face, Face& variable, int runs)
{
    GlyphInspectorWidget panel;
    panel.resize(850, 1400);
    const QFont font = fontOf(face.family, 16);
    const QString path = QString::fromLatin1(face.path);
    FontInspectorEngine& engine = *face.engine;
    const QList<uint>& codePoints = engine.faceCodePoints(0);
    const FontDecorationMetrics deco = engine.decorationMetrics(0, {});
    // Warm-up: the first selection builds the panel's own state once.
    panel.updateGlyph(0x41, font, path, deco, engine.glyphOutline(0, 0x41, {}), engine.glyphIdentity(0, 0x41).glyphName);
    const std::vector<double> selection = timeEach(runs, 50, [&](int i) {
        // Steps through the face's code points so that successive selections differ: i = 0 takes
        // index 40, i = 1 index 47, wrapping at the end of the list. The list must not be empty,
        // as its size is the divisor.
        const uint cp = codePoints.value((i * 7 + 40) % codePoints.size());
        panel.updateGlyph(cp, font, path, deco, engine.glyphOutline(0, cp, {}), engine.glyphIdentity(0, cp).glyphName);
    });

    // Axis steps: each selection comes with a font at new axis values.
    FontInspectorEngine& varEngine = *variable.engine;
    const QString varPath = QString::fromLatin1(variable.path);
    int step = 0;
    const std::vector<double> axes = timeEach(runs, 20, [&](int) {
        // step runs on across the runs, giving weights 100, 137, 174 and so on, below 900. As 37
        // and 800 share no factor, a weight returns only after 800 steps.
        const float weight = 100.0f + float((step++ * 37) % 800);
        const QHash<QByteArray, float> values{{"wght", weight}};
        QFont varFont = fontOf(variable.family, 16);
        // The font and the engine's values must carry the same weight, or the panel would get an
        // outline that does not match its font.
        varFont.setVariableAxis(QFont::Tag("wght"), weight);
        panel.updateGlyph(0x61, varFont, varPath, varEngine.decorationMetrics(0, values),
                          varEngine.glyphOutline(0, 0x61, values), varEngine.glyphIdentity(0, 0x61).glyphName);
    });
    std::printf("%-22s hidden panel  updateGlyph, new selection  median %6.3f ms   "
                "with new axis values  median %6.3f ms (goal well under 1 ms)\n",
                "inspector panel", median(selection), median(axes));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Text that is not a number makes atoi return 0, which is raised to 1, so the medians have
    // samples.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    // The order matters, because the calls below pick faces by index: 0 to 2 for the canvas, 2
    // again for the huge size, 0 and 3 for the hidden panel.
    Face faces[] = {
        {"DejaVu Sans \"A\"", kDejaVu, 0x41, false, {}, nullptr},
        {"Source Sans 3 \"A\"", kSourceSans, 0x41, true, {}, nullptr},
        {"Noto Sans CJK U+9F98", kCjk, 0x9F98, true, {}, nullptr},
        {"Inter Variable", kInter, 0x61, true, {}, nullptr},
    };
    for (Face& face : faces) {
        face.family = familyOf(face.path);
        face.engine = std::make_unique<FontInspectorEngine>();
        if (!face.engine->openFile(QString::fromLatin1(face.path))) {
            std::fprintf(stderr, "engine cannot open %s\n", face.path);
            return 1;
        }
    }
    const GlyphOutlineData cjk = faces[2].engine->glyphOutline(0, 0x9F98, {});
    std::printf("glyph inspector canvas, 850 x 800 dp, header 16 pt (drawn at 72 pt); points on: "
                "Source Sans 3 (%d points in \"A\"), Noto Sans CJK (%d points in U+9F98)\n",
                faces[1].engine->glyphOutline(0, 0x41, {}).pointCount, cjk.pointCount);
    for (double ratio : {1.0, 2.0}) {
        for (int i = 0; i < 3; ++i) {
            // The point size grows with the ratio because the canvas is laid out in physical
            // pixels: 16 pt becomes 32 at ratio 2, keeping the glyph's share of the image.
            benchCanvas(faces[i], ratio, 16.0 * ratio, runs, "16 pt");
        }
    }
    for (double ratio : {1.0, 2.0}) {
        benchCanvas(faces[2], ratio, 999.0 * ratio, runs, "999 pt");
    }
    benchHiddenUpdates(faces[0], faces[3], runs);
    return 0;
}
