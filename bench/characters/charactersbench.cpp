// Characters tab benchmark: filter queries, warm and cold repaints of the grid in an 850 x 800
// viewer, and the first show of the tab, fed from a FontInspectorEngine the way the main view does.
// For the colour bitmap font also what decoding the first paint's glyphs alone costs, and the bytes
// of decoded glyphs the grid keeps. For every font the build of the character set (engine, model,
// tab) and warm repaints scrolled to the middle and the end of the rows; the crafted all-Unicode
// fixture (1,112,063 code points) shows what a long list costs. A font change to a crafted colour
// bitmap index (4,000 subtables each claiming every glyph) against the plain colour fixture it
// derives from. Run through tools/bench.sh.
//   glyphary_bench_characters [RUNS]

#include "bench/benchtiming.h"
#include "engine/fontinspectorengine.h"
#include "tabs/characters/charactergridmodel.h"
#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "widgetkit/colorfonttables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct BenchFont
{
    const char* path;
    const char* label;
    double repaintGoalMs;
    bool firstShowGoal;
    bool colorBitmaps;
    // The filter's goal is for real fonts; the crafted list is 25 times the largest of them, and
    // the filter is one pass over it.
    bool filterGoal;
};

const BenchFont kFonts[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK (face 0)", 8.0, true, false, true},
    {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "WenQuanYi Zen Hei", 8.0, false, false, true},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", 8.0, false, false, true},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "Noto Color Emoji", 16.0, false, true, true},
    {GLYPHARY_FIXTURE_DIR "/crafted/fx_crafted_cmap.ttf", "All Unicode (crafted)", 8.0, false, false, false},
};

const char* const kQueries[] = {
    "a", "41", "U+4E00", "4E00-9FFF", "latin", "cjk", "uni", "zzzz", "other", "e9",
};

constexpr double kFilterGoalMs = 5.0;
// A crafted colour index may cost this much more than the plain font it derives from.
constexpr double kCraftedOverPlainGoalMs = 50.0;
constexpr double kColdGoalMs = 33.0;
constexpr double kFirstShowGoalMs = 60.0;
// The glyph pixel size of the largest cell (80 dp) at ratio 1, which the grid decodes colour glyphs at.
constexpr int kLargestGlyphPx = 43;

using benchtiming::median;

using benchtiming::timeMs;

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

QString familyOf(const char* path)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

const char* verdict(double value, double goal)
{
    return value <= goal ? "ok" : "OVER";
}

// "goal <= 5 ms ok", or why no goal applies.
std::string filterVerdict(const BenchFont& font, double value)
{
    if (!font.filterGoal) {
        return "no goal: one pass over the crafted list";
    }
    char text[40];
    std::snprintf(text, sizeof text, "goal <= %.0f ms %s", kFilterGoalMs, verdict(value, kFilterGoalMs));
    return text;
}

// The tab in a viewer-sized window, fed as the main view feeds it.
struct Viewer
{
    QWidget window;
    CharactersTab* tab = nullptr;
    FontInspectorEngine engine;

    explicit Viewer(const BenchFont& font)
    {
        window.resize(850, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new CharactersTab(&window);
        layout->addWidget(tab);
        if (!engine.openFile(QString::fromLatin1(font.path))) {
            std::fprintf(stderr, "cannot open %s\n", font.path);
            std::exit(1);
        }
    }

    void feed()
    {
        tab->setCodePoints(engine.faceCodePoints(0), engine.faceCodePointGlyphIds(0), {});
        tab->setGlyphNameProvider([this] { return engine.faceGlyphNames(0); });
    }

    // Fed, given the face's font and shown, with the first paint done.
    CharacterWidget* show(const QString& family)
    {
        feed();
        tab->updateFont(QFont(QStringList{family}));
        window.show();
        settle();
        CharacterWidget* grid = tab->characterWidget();
        grid->repaint();
        return grid;
    }
};

QTimer* debounceTimer(CharactersTab* tab)
{
    for (QTimer* timer : tab->findChildren<QTimer*>()) {
        if (timer->isSingleShot() && timer->interval() == 80) {
            return timer;
        }
    }
    return nullptr;
}

void benchFilters(const BenchFont& font, const QString& family, int runs)
{
    Viewer viewer(font);
    viewer.show(family);

    auto* edit = viewer.tab->findChild<QLineEdit*>(QStringLiteral("chars_filter_edit"));
    QTimer* timer = debounceTimer(viewer.tab);
    if (!edit || !timer) {
        std::fprintf(stderr, "tab internals not found\n");
        std::exit(1);
    }

    // The model alone, with the face's names as the tab holds them.
    CharacterGridModel model;
    model.setAllCodePoints(viewer.engine.faceCodePoints(0), viewer.engine.faceCodePointGlyphIds(0),
                           viewer.engine.faceGlyphNames(0));

    double worstModel = 0;
    double worstTab = 0;
    const char* worstModelQuery = "";
    const char* worstTabQuery = "";
    for (const char* query : kQueries) {
        std::vector<double> modelMs;
        std::vector<double> tabMs;
        int found = 0;
        for (int r = 0; r < runs; ++r) {
            model.setSearchQuery(QString());
            modelMs.push_back(timeMs([&] { model.setSearchQuery(QString::fromUtf8(query)); }));
            found = model.filteredCount();

            edit->setText(QString());
            timer->stop();
            QMetaObject::invokeMethod(timer, "timeout");
            edit->setText(QString::fromUtf8(query));
            // What the debounce runs 80 ms after the last keystroke.
            tabMs.push_back(timeMs([&] {
                timer->stop();
                QMetaObject::invokeMethod(timer, "timeout");
            }));
        }
        const double m = median(modelMs);
        const double t = median(tabMs);
        std::printf("%-24s filter %-10s model %6.2f ms  tab %6.2f ms  (%d found) %s\n", font.label, query, m, t, found,
                    filterVerdict(font, std::max(m, t)).c_str());
        if (m > worstModel) {
            worstModel = m;
            worstModelQuery = query;
        }
        if (t > worstTab) {
            worstTab = t;
            worstTabQuery = query;
        }
    }
    std::printf("%-24s filter worst      model %6.2f ms (%s)  tab %6.2f ms (%s)  %s\n", font.label, worstModel,
                worstModelQuery, worstTab, worstTabQuery, filterVerdict(font, std::max(worstModel, worstTab)).c_str());
}

// The median of repaints after a first one that warms the caches.
double warmRepaintMs(CharacterWidget* grid, int runs)
{
    settle();
    grid->repaint();
    std::vector<double> warm;
    for (int r = 0; r < runs; ++r) {
        warm.push_back(timeMs([&] { grid->repaint(); }));
    }
    return median(warm);
}

void benchRepaints(const BenchFont& font, const QString& family, int runs)
{
    Viewer viewer(font);
    CharacterWidget* grid = viewer.show(family);

    for (const int cell : {28, 44, 80}) {
        viewer.tab->setCellSizeDp(cell, false);
        const double m = warmRepaintMs(grid, runs);
        std::printf("%-24s warm repaint cell %2d  %7.2f ms  (%d columns; goal <= %.0f ms) %s\n", font.label, cell, m,
                    grid->columnCount(), font.repaintGoalMs, verdict(m, font.repaintGoalMs));
    }

    // Scrolled down the rows with the bar, as a drag leaves it: the painted rows come from the offset.
    viewer.tab->setCellSizeDp(44, false);
    settle();
    QScrollBar* bar = grid->verticalScrollBar();
    for (const int part : {2, 1}) {
        bar->setValue(bar->maximum() / part);
        const double m = warmRepaintMs(grid, runs);
        std::printf("%-24s warm repaint cell 44 at the %s of the rows  %7.2f ms  (offset %lld px; goal <= %.0f ms) %s\n",
                    font.label, part == 2 ? "middle" : "end", m, grid->scrollOffset(), font.repaintGoalMs,
                    verdict(m, font.repaintGoalMs));
    }
    // One scroll bar step further each time, and the repaint it causes.
    std::vector<double> drag;
    bar->setValue(bar->maximum() / 3);
    settle();
    for (int r = 0; r < runs * 5; ++r) {
        drag.push_back(timeMs([&] {
            bar->setValue(bar->value() + bar->pageStep() / 4);
            grid->repaint();
        }));
    }
    std::printf("%-24s scroll bar step with its repaint  %7.2f ms\n", font.label, median(drag));
    bar->setValue(0);

    // Each step lands on a size this process has not painted yet.
    std::vector<double> cold;
    int size = 28;
    viewer.tab->setCellSizeDp(size, false);
    settle();
    grid->repaint();
    for (int r = 0; r < runs && size + 4 <= 80; ++r) {
        size += 4;
        cold.push_back(timeMs([&] {
            viewer.tab->stepCellSize(4);
            grid->repaint();
        }));
    }
    const double m = median(cold);
    std::printf("%-24s cold repaint after a cell-size step  %7.2f ms  (%zu steps from 28; goal <= %.0f ms) %s\n",
                font.label, m, cold.size(), kColdGoalMs, verdict(m, kColdGoalMs));
    if (font.colorBitmaps) {
        std::printf("%-24s decoded glyphs kept after the steps  %6.1f MiB\n", font.label,
                    double(grid->colorGlyphCacheBytes()) / (1 << 20));
    }

    // Back and forth between two sizes already painted.
    std::vector<double> back;
    for (int r = 0; r < runs; ++r) {
        back.push_back(timeMs([&] {
            viewer.tab->stepCellSize(r % 2 ? 4 : -4);
            grid->repaint();
        }));
    }
    const double b = median(back);
    std::printf("%-24s repaint after stepping to a size painted before  %7.2f ms  (goal <= %.0f ms) %s\n",
                font.label, b, kColdGoalMs, verdict(b, kColdGoalMs));

    // Shown at the largest cell, then one step down: the smaller cells bring new characters in.
    std::vector<double> down;
    for (int r = 0; r < runs; ++r) {
        Viewer fresh(font);
        fresh.tab->setCellSizeDp(80, false);
        CharacterWidget* freshGrid = fresh.show(family);
        down.push_back(timeMs([&] {
            fresh.tab->stepCellSize(-4);
            freshGrid->repaint();
        }));
    }
    std::printf("%-24s repaint after a step down from 80 (new characters in view)  %7.2f ms\n", font.label,
                median(down));
}

// Indexes of the cells the grid shows.
QList<int> visibleCells(CharacterWidget* grid)
{
    QList<int> cells;
    const QRect visible = grid->viewportRect();
    for (int i = 0; i < grid->getCharCount(); ++i) {
        if (grid->cellRectForIndex(i).intersects(visible)) {
            cells.append(i);
        }
    }
    return cells;
}

// The character set from the file to the grid: the engine's code points (a fresh engine each run),
// the model alone, and the tab's whole setCodePoints (model, block combo box, grid).
void benchCharacterSet(const BenchFont& font, int runs)
{
    std::vector<double> engineMs;
    std::vector<double> modelMs;
    std::vector<double> tabMs;
    int count = 0;
    Viewer viewer(font);
    viewer.window.show();
    settle();
    for (int r = 0; r < runs; ++r) {
        FontInspectorEngine engine;
        QList<uint> cps;
        QList<uint> ids;
        engineMs.push_back(timeMs([&] {
            engine.openFile(QString::fromLatin1(font.path));
            cps = engine.faceCodePoints(0);
            ids = engine.faceCodePointGlyphIds(0);
        }));
        count = int(cps.size());
        CharacterGridModel model;
        modelMs.push_back(timeMs([&] { model.setAllCodePoints(cps, ids, {}); }));
        viewer.tab->setCodePoints({}, {}, {});
        tabMs.push_back(timeMs([&] { viewer.tab->setCodePoints(cps, ids, {}); }));
    }
    std::printf("%-24s character set of %d: engine open and code points %7.2f ms  model %7.2f ms  tab %7.2f ms\n",
                font.label, count, median(engineMs), median(modelMs), median(tabMs));
}

// The least a first show can cost: decoding the image of each glyph it shows once, as the grid does
// (it reads the glyphs' boxes from the bitmap tables).
void benchDecodeFloor(const BenchFont& font, const QString& family, int runs)
{
    Viewer viewer(font);
    CharacterWidget* grid = viewer.show(family);
    const QList<uint> cps = viewer.engine.faceCodePoints(0);
    QList<quint32> glyphs;
    QRawFont face = QRawFont::fromFont(QFont(QStringList{family}));
    face.setPixelSize(kLargestGlyphPx);
    for (const int cell : visibleCells(grid)) {
        const char32_t ucs4 = cps.at(cell);
        const quint32 glyph = face.glyphIndexesForString(QString::fromUcs4(&ucs4, 1)).value(0);
        if (glyph != 0) {
            glyphs.append(glyph);
        }
    }
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        ms.push_back(timeMs([&] {
            for (const quint32 glyph : std::as_const(glyphs)) {
                face.alphaMapForGlyph(glyph);
            }
        }));
    }
    std::printf("%-24s decoding the first paint's %lld glyphs once, alone  %7.2f ms\n", font.label,
                qint64(glyphs.size()), median(ms));
}

// Counts the paints of one widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

void benchFirstShow(const BenchFont& font, const QString& family, int runs)
{
    std::vector<double> ms;
    int names = 0;
    for (int r = 0; r < runs; ++r) {
        Viewer viewer(font);
        const QFont preview(QStringList{family});
        PaintCounter counter;
        viewer.tab->characterWidget()->installEventFilter(&counter);
        ms.push_back(timeMs([&] {
            viewer.feed();
            viewer.tab->updateFont(preview);
            viewer.window.show();
            // Until the window is exposed and the grid has painted once.
            for (int i = 0; i < 1000 && counter.paints == 0; ++i) {
                QApplication::processEvents();
            }
        }));
        if (counter.paints == 0) {
            std::fprintf(stderr, "the grid never painted\n");
            std::exit(1);
        }
        names = int(viewer.engine.faceGlyphNames(0).size());
        viewer.window.hide();
    }
    const double m = median(ms);
    if (font.firstShowGoal) {
        std::printf("%-24s first show (code points, buckets, %d names, first paint)  %7.2f ms  (goal <= %.0f ms) %s\n",
                    font.label, names, m, kFirstShowGoalMs, verdict(m, kFirstShowGoalMs));
    } else {
        std::printf("%-24s first show (code points, buckets, %d names, first paint)  %7.2f ms\n", font.label, names,
                    m);
    }
}

// One arrow key on the grid, with the repaint it causes; Down at the bottom of the view scrolls.
void benchNavigation(const BenchFont& font, const QString& family, int runs)
{
    Viewer viewer(font);
    viewer.show(family);

    const auto press = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(viewer.tab, &event);
        // The cells it repaints, and the rows a scroll brings in.
        QApplication::processEvents();
    };
    press(Qt::Key_Home);
    std::vector<double> right;
    std::vector<double> down;
    for (int r = 0; r < runs * 5; ++r) {
        right.push_back(timeMs([&] { press(Qt::Key_Right); }));
    }
    // From the bottom row of the view on, every Down scrolls a new row in.
    CharacterWidget* grid = viewer.tab->characterWidget();
    for (int row = 0; row * grid->cellSizePx() < viewer.window.height(); ++row) {
        press(Qt::Key_Down);
    }
    for (int r = 0; r < runs * 5; ++r) {
        down.push_back(timeMs([&] { press(Qt::Key_Down); }));
    }
    std::printf("%-24s key Right %6.2f ms  key Down (scrolling) %6.2f ms  (selection, strip, repaint)\n", font.label,
                median(right), median(down));
}

// A font change of the grid (the new font and the paint that follows) to a crafted colour bitmap
// index and to the plain colour fixture it derives from; each change comes from the other font.
// Also what reading one face's tables costs the first time, before any reuse.
void benchColourFontChange(int runs)
{
    const char* plainPath = GLYPHARY_FIXTURE_DIR "/fonts/fx_characters_colour.ttf";
    const char* craftedPath = GLYPHARY_FIXTURE_DIR "/crafted/colour_index.ttf";
    const QString plain = familyOf(plainPath);
    const QString crafted = familyOf(craftedPath);
    if (plain.isEmpty() || crafted.isEmpty()) {
        std::fprintf(stderr, "missing the colour fixtures (%s, %s)\n", plainPath, craftedPath);
        std::exit(1);
    }
    QWidget window;
    window.resize(850, 800);
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new CharacterWidget(&window);
    layout->addWidget(grid);
    grid->setCodePoints({0x20, 0x200B, 0x1F7E5, 0x1F7E6, 0x1F7E7, 0x1F7E9, 0x1F7EA});
    window.show();
    settle();

    const auto change = [&](const QString& to, const QString& from) {
        std::vector<double> ms;
        for (int r = 0; r < runs; ++r) {
            grid->updateFont(QFont(QStringList{from}));
            grid->repaint();
            ms.push_back(timeMs([&] {
                grid->updateFont(QFont(QStringList{to}));
                grid->repaint();
            }));
        }
        return median(ms);
    };
    // Finding the reading again for a face read before: its tables compared with those held.
    const auto reuse = [&](const QString& family) {
        const QRawFont face = QRawFont::fromFont(QFont(QStringList{family}));
        ColorFontTables::forFace(face);
        std::vector<double> ms;
        for (int r = 0; r < runs; ++r) {
            ms.push_back(timeMs([&] { ColorFontTables::forFace(face); }));
        }
        return median(ms);
    };
    const auto firstReading = [&](const QString& family) {
        QRawFont face = QRawFont::fromFont(QFont(QStringList{family}));
        std::vector<double> ms;
        for (int r = 0; r < runs; ++r) {
            ms.push_back(timeMs([&] {
                const ColorFontTables reading(ColorFontTables::tablesOf(face));
                for (const int ppem : reading.strikeSizes()) {
                    reading.strikeBoxes(ppem);
                }
            }));
        }
        return median(ms);
    };
    const double plainMs = change(plain, crafted);
    const double craftedMs = change(crafted, plain);
    const double plainRead = firstReading(plain);
    const double craftedRead = firstReading(crafted);
    std::printf("%-24s font change %7.2f ms  (tables read the first time: %6.2f ms)\n", "colour fixture", plainMs,
                plainRead);
    std::printf("%-24s font change %7.2f ms  (tables read the first time: %6.2f ms; goal <= %.0f ms over the fixture) "
                "%s\n",
                "crafted colour index", craftedMs, craftedRead, kCraftedOverPlainGoalMs,
                verdict(std::max(craftedMs - plainMs, craftedRead - plainRead), kCraftedOverPlainGoalMs));
    const QString emoji = familyOf("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    std::printf("%-24s the same face's reading found again  fixture %5.2f ms  crafted %5.2f ms  Noto Color Emoji "
                "%5.2f ms (first reading %6.2f ms)\n",
                "colour tables", reuse(plain), reuse(crafted), reuse(emoji), firstReading(emoji));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    benchColourFontChange(runs);
    std::fflush(stdout);
    for (const BenchFont& font : kFonts) {
        if (!QFileInfo::exists(QString::fromLatin1(font.path))) {
            std::fprintf(stderr, "missing %s\n", font.path);
            return 1;
        }
        const QString family = familyOf(font.path);
        benchCharacterSet(font, runs);
        benchFirstShow(font, family, runs);
        if (font.colorBitmaps) {
            benchDecodeFloor(font, family, runs);
        }
        benchFilters(font, family, runs);
        benchRepaints(font, family, runs);
        benchNavigation(font, family, runs);
        std::fflush(stdout);
    }
    return 0;
}
