// Whole-view benchmark: the main view as a user meets it, in an 850 x 800 window, driven through
// its public operations, its widgets (found by object name) and real input events. Prints the
// median of each measurement with its goal. Run through tools/bench.sh.
//   glyphary_bench_view [RUNS [GROUP...] [--font NAME] [--page NAME] [--op NAME]]
// GROUP (default all): keystroke axis copy keys charsfirst selection memory pages host; pagefirst
// and pageops are the two halves of pages. For a profiler run, --font (a prefix of the font's label)
// narrows the measurements that go over several fonts, --page (a prefix of the page's name) and --op
// (theme, ratio, zoom, collapse, style or family) the page measurements.

#include "bench/benchtexts.h"
#include "bench/benchtiming.h"
#include "bench/view/hoststart.h"
#include "bench/view/viewharness.h"
#include "host/hostwindow.h"
#include "host/viewerhost.h"
#include "tabs/text/fontpreviewedit.h"
#include "tabs/text/waterfalltab.h"
#include "tabs/text/waterfallwidget.h"
#include "view/fontwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMetaObject>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

using namespace viewbench;
using benchtiming::timeMs;

namespace {

int gRuns = 7;
QString gFontFilter;
QString gPageFilter;
QString gOpsFilter;

bool opWanted(const char* op)
{
    return gOpsFilter.isEmpty() || gOpsFilter == QLatin1String(op);
}

bool fontWanted(const BenchFont& font)
{
    return QString::fromLatin1(font.label).startsWith(gFontFilter, Qt::CaseInsensitive);
}

bool pageWanted(int page)
{
    return gPageFilter.isEmpty() || QString::fromLatin1(pageName(page)).startsWith(gPageFilter, Qt::CaseInsensitive);
}

using benchtexts::longText;

// The stand-in host's light and dark palettes, as its window sets them on the application.
struct HostPalettes
{
    QPalette light;
    QPalette dark;
};

HostPalettes hostPalettes()
{
    const QPalette before = QApplication::palette();
    ViewerHost host;
    HostWindow window(&host);
    HostPalettes palettes;
    window.setDark(true);
    palettes.dark = QApplication::palette();
    window.setDark(false);
    palettes.light = QApplication::palette();
    QApplication::setPalette(before);
    return palettes;
}

HostPalettes gPalettes;

// What the host does on a theme switch: the palette for the application, the theme for the viewer.
void setHostTheme(FontWidget* view, bool dark)
{
    QApplication::setPalette(dark ? gPalettes.dark : gPalettes.light);
    view->updateTheme(dark ? 1 : 0);
}

QString glyphTabTitle(const ViewWindow& w)
{
    return w.tabs()->tabText(GlyphPage);
}

void printGoal(const char* font, const char* what, double value, double goal, const char* extra = "")
{
    std::printf("%-22s %-66s %8.2f ms  (goal <= %g ms%s) %s\n", font, what, value, goal, extra,
                verdict(value, goal));
}

// Refreshes of the page and of the chrome: "1/1", or "2/1 (QScrollBar x2, ...)" naming the widgets
// repainted more than once.
QString refreshNote(const PaintLog& log, int page)
{
    QString note = QStringLiteral("%1/%2").arg(log.pageRefreshes(page)).arg(log.chromeRefreshes());
    const QString twice = log.repeated(3);
    if (!twice.isEmpty())
        note += QStringLiteral(" (%1)").arg(twice);
    return note;
}

// Keystrokes in a 10,000-character text.

void benchKeystroke(const BenchFont& font, bool oneLine)
{
    ViewWindow w(font);
    w.show();
    w.view()->setCurrentText(longText(oneLine));
    settle();
    auto* editor = w.page(TextPage)->findChild<FontPreviewEdit*>();
    if (!editor) {
        std::fprintf(stderr, "no preview editor\n");
        std::exit(1);
    }
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(oneLine ? 5000 : 40);
    editor->setTextCursor(cursor);
    settle();

    PaintLog log(w.view());
    std::vector<double> times;
    for (int r = 0; r < gRuns * 5; ++r) {
        const Qt::Key key = r % 2 ? Qt::Key_Backspace : Qt::Key_A;
        times.push_back(timedWithPaint(log, [&] { QTest::keyClick(editor, key); }));
    }
    auto* waterfall = qobject_cast<WaterfallTab*>(w.page(WaterfallPage));
    const QString first = w.view()->getCurrentText().section(QLatin1Char('\n'), 0, 0);
    const bool follows = waterfall && waterfall->waterfallWidget()->previewText() == first;
    const Stats s = statsOf(times);
    char what[96];
    std::snprintf(what, sizeof what, "keystroke, 10,000 chars %s, hidden waterfall %s",
                  oneLine ? "in ONE LINE" : "in paragraphs", follows ? "follows" : "DOES NOT FOLLOW");
    char extra[64];
    std::snprintf(extra, sizeof extra, "; max %.2f ms, %zu keys", s.max, times.size());
    printGoal(font.label, what, s.median, 8.0, extra);

    // Qt's own editor with the same text, font and size: what layout and paint alone take.
    QTextEdit bare;
    bare.setFont(editor->font());
    bare.resize(editor->size());
    bare.setPlainText(longText(oneLine));
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        std::fprintf(stderr, "reference editor not exposed\n");
    QTextCursor bareCursor = bare.textCursor();
    bareCursor.setPosition(oneLine ? 5000 : 40);
    bare.setTextCursor(bareCursor);
    settle();
    std::vector<double> bareTimes;
    for (int r = 0; r < gRuns * 5; ++r) {
        const Qt::Key key = r % 2 ? Qt::Key_Backspace : Qt::Key_A;
        bareTimes.push_back(timeMs([&] {
            QTest::keyClick(&bare, key);
            settle();
        }));
    }
    std::printf("%-22s %-66s %8.2f ms\n", font.label, "(reference) the same keystroke in a bare QTextEdit",
                statsOf(bareTimes).median);
}

// Axis steps, dragging the slider's handle a pixel at a time.

QRect sliderHandle(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance() != (option.direction == Qt::RightToLeft);
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

// The axes bar coalesces slider moves with a 16 ms single shot; the bench fires it at once so
// that a step measures the view's work, not the wait.
QTimer* coalescingTimer(QSlider* slider)
{
    // The bar is the slider's nearest ancestor that holds the 16 ms timer (the rows may scroll).
    for (QWidget* bar = slider->parentWidget(); bar; bar = bar->parentWidget()) {
        for (QTimer* timer : bar->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            if (timer->isSingleShot() && timer->interval() == 16)
                return timer;
        }
    }
    return nullptr;
}

class AxisDrag
{
public:
    AxisDrag(ViewWindow& w, const char* tag) : slider(w.axisSlider(tag))
    {
        timer = slider ? coalescingTimer(slider) : nullptr;
        if (!slider || !timer) {
            std::fprintf(stderr, "no %s slider\n", tag);
            std::exit(1);
        }
    }

    ~AxisDrag() { release(); }

    // From the handle's current place.
    void press()
    {
        pos = sliderHandle(slider).center();
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, pos);
        pressed = true;
        settle();
    }

    void release()
    {
        if (pressed) {
            QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, pos);
            pressed = false;
            settle();
        }
    }

    // Moves by dx pixels; true when the value changed. With fire, the coalescing shot runs at once.
    bool move(int dx, bool fire)
    {
        const int before = slider->value();
        pos.rx() += dx;
        QTest::mouseMove(slider, pos);
        if (fire && timer->isActive()) {
            timer->stop();
            QMetaObject::invokeMethod(timer, "timeout");
        }
        return slider->value() != before;
    }

    void toMinimum()
    {
        press();
        move(-slider->width(), true);
        release();
    }

    QSlider* slider;
    QTimer* timer;

private:
    QPoint pos;
    bool pressed = false;
};

void benchAxisStep()
{
    ViewWindow w(kInter);
    w.show();
    w.clickTab(WaterfallPage);
    settle();
    AxisDrag drag(w, "wght");
    PaintLog log(w.view());
    auto* waterfall = qobject_cast<WaterfallTab*>(w.page(WaterfallPage));

    std::vector<double> work;
    std::vector<double> latency;
    QString note;
    drag.press();
    int dir = 1;
    for (int r = 0; r < gRuns * 4; ++r) {
        log.reset();
        bool changed = false;
        const double ms = timedWithPaint(log, [&] { changed = drag.move(dir, true); });
        if (!changed)
            continue;
        if (log.pagePaints(WaterfallPage) == 0) {
            std::fprintf(stderr, "the waterfall did not repaint after an axis step\n");
            std::exit(1);
        }
        work.push_back(ms);
        note = refreshNote(log, WaterfallPage);
        if (drag.slider->value() >= drag.slider->maximum() - 4 || drag.slider->value() <= 4)
            dir = -dir;
    }
    // The same steps with the 16 ms shot left to run: what the user waits from move to frame.
    for (int r = 0; r < gRuns; ++r) {
        log.reset();
        QElapsedTimer clock;
        clock.start();
        if (!drag.move(dir, false))
            continue;
        while (log.pagePaints(WaterfallPage) == 0 && clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        latency.push_back(settlePaints(log, clock, false));
    }
    drag.release();
    const Stats s = statsOf(work);
    char extra[160];
    std::snprintf(extra, sizeof extra, "; max %.2f ms, %zu steps, %d waterfall rows, refreshes %s", s.max,
                  work.size(), waterfall ? int(waterfall->waterfallWidget()->ladder().size()) : 0,
                  qPrintable(note));
    printGoal(kInter.label, "one axis step (wght drag), waterfall current, incl. repaint", s.median, 16.0, extra);
    std::printf("%-22s %-66s %8.2f ms  (the 16 ms coalescing shot included)\n", kInter.label,
                "(latency) the same step, mouse move to painted frame", statsOf(latency).median);
}

// Copy of the text page.

void benchCopy(const BenchFont& font)
{
    ViewWindow w(font);
    w.view()->updateDPR(2.0);
    w.view()->setCurrentFontSize(72);
    w.show();
    auto* presets = w.page(TextPage)->findChild<QComboBox*>();
    const int paragraph = presets ? presets->findText(QStringLiteral("Paragraph")) : -1;
    if (paragraph >= 0)
        presets->setCurrentIndex(paragraph);
    settle();
    auto* copyButton = w.view()->findChild<QPushButton*>(QStringLiteral("header_copy_btn"));
    if (!copyButton) {
        std::fprintf(stderr, "no copy button\n");
        std::exit(1);
    }
    std::vector<double> times;
    QSize size;
    for (int r = 0; r < gRuns; ++r) {
        QGuiApplication::clipboard()->clear();
        times.push_back(timeMs([&] { QTest::mouseClick(copyButton, Qt::LeftButton); }));
        size = QGuiApplication::clipboard()->image().size();
        settle();
    }
    char what[96];
    std::snprintf(what, sizeof what, "copy of the text page (Paragraph), 72 pt, ratio 2: %d x %d px", size.width(),
                  size.height());
    printGoal(font.label, what, statsOf(times).median, 100.0);
}

// Arrow keys on the Characters page, through the window's shortcuts.

// Shows the Characters page and selects its first character with Home, then moves on with Right
// the given number of times, or until the inspector's title names the code point ("U+0061").
void selectOnCharactersPage(ViewWindow& w, int rights, const QString& until = QString())
{
    w.clickTab(CharactersPage);
    settle();
    w.key(Qt::Key_Home);
    for (int i = 0; i < rights && (until.isEmpty() || !glyphTabTitle(w).endsWith(until)); ++i)
        w.key(Qt::Key_Right);
    settle();
}

void benchRightKeys(const BenchFont& font)
{
    ViewWindow w(font);
    w.show();
    selectOnCharactersPage(w, 0);
    const QString start = glyphTabTitle(w);

    PaintLog log(w.view());
    std::vector<double> times;
    for (int r = 0; r < 500; ++r)
        times.push_back(timedWithPaint(log, [&] { w.key(Qt::Key_Right); }));
    const Stats s = statsOf(times);
    const long over = std::count_if(times.begin(), times.end(), [](double t) { return t > 16.0; });
    char what[128];
    std::snprintf(what, sizeof what, "500 Right keys, Characters page, inspector hidden (%s .. %s)",
                  qPrintable(start.section(QLatin1Char(' '), -1)),
                  qPrintable(glyphTabTitle(w).section(QLatin1Char(' '), -1)));
    char extra[96];
    std::snprintf(extra, sizeof extra, "; max %.2f ms, %ld presses above 16 ms", s.max, over);
    std::printf("%-22s %-66s %8.2f ms  (goal: no press above 16 ms%s) %s\n", font.label, what, s.median, extra,
                verdict(s.max, 16.0));
}

void benchSelectionChanges(const BenchFont& font)
{
    ViewWindow w(font);
    w.show();
    selectOnCharactersPage(w, 0);
    std::vector<double> times;
    for (int r = 0; r < 1000; ++r) {
        // A change with what follows it at once (grid, strip, inspector); the repaint is left out.
        times.push_back(timeMs([&] { w.key(Qt::Key_Right); }));
        if (r % 8 == 7)
            settle();
    }
    const Stats s = statsOf(times);
    char extra[64];
    std::snprintf(extra, sizeof extra, "; max %.2f ms, 1000 changes", s.max);
    printGoal(font.label, "selection change, inspector hidden (without the repaint)", s.median, 1.0, extra);
}

// First show of the Characters page.

void benchCharactersFirstShow(const BenchFont& font)
{
    std::vector<double> times;
    for (int r = 0; r < gRuns; ++r) {
        ViewWindow w(font);
        w.show();
        PaintLog log(w.view());
        times.push_back(timedWithPaint(log, [&] { w.clickTab(CharactersPage); }));
        if (log.pagePaints(CharactersPage) == 0) {
            std::fprintf(stderr, "the Characters page never painted\n");
            std::exit(1);
        }
    }
    printGoal(font.label, "first show of the Characters page (names, buckets, first paint)", statsOf(times).median,
              60.0);
}

// Memory over axis steps with the inspector current.

void benchAxisMemory()
{
    ViewWindow w(kInter);
    w.show();
    selectOnCharactersPage(w, 300, QStringLiteral("U+0061"));
    w.clickTab(GlyphPage);
    settle();

    AxisDrag drag(w, "wght");
    drag.toMinimum();
    PaintLog log(w.view());
    std::vector<double> times;
    const auto steps = [&](int count) {
        drag.press();
        int done = 0;
        for (int guard = 0; done < count && guard < 4 * count; ++guard) {
            bool changed = false;
            const double ms = timedWithPaint(log, [&] { changed = drag.move(1, true); });
            if (changed) {
                times.push_back(ms);
                ++done;
            }
        }
        drag.release();
        return done;
    };
    const long before = residentKiB();
    const int first = steps(200);
    const long afterFirst = residentKiB();
    const int second = steps(200);
    const long afterSecond = residentKiB();
    const long grow1 = afterFirst - before;
    const long grow2 = afterSecond - afterFirst;
    const bool bounded = grow2 <= 1024 || grow2 * 2 <= grow1;
    std::printf("%-22s RSS over axis steps, inspector current (%s): %ld KiB, +%ld after %d steps, +%ld after %d "
                "more  (goal: no unbounded growth) %s\n",
                kInter.label, qPrintable(glyphTabTitle(w).section(QLatin1Char(' '), -1)), before, grow1, first,
                grow2, second, bounded ? "ok" : "OVER");
    printGoal(kInter.label, "one axis step (wght drag), Glyph Inspector current, incl. repaint",
              statsOf(times).median, 16.0);
}

// Every page: first show, theme switch, ratio change, zoom, collapse, style and family choice.

struct PageFigures
{
    double firstShow = 0;
    double toDark = 0;
    double toLight = 0;
    double toRatio2 = 0;
    double toRatio1 = 0;
    double collapse = 0;
    double expand = 0;
    // Negative when the file has one style (family) only.
    double style = -1;
    double family = -1;
    Stats zoom;
    // How often the page and the chrome painted (hidden pages never paint).
    QString firstNote;
    QString darkNote;
    QString ratioNote;
    QString zoomNote;
    QString collapseNote;
    QString styleNote;
};

double worstFigure(const PageFigures& f, bool withFirstShow)
{
    return std::max({withFirstShow ? f.firstShow : 0.0, f.toDark, f.toLight, f.toRatio2, f.toRatio1, f.zoom.max,
                     f.collapse, f.expand, f.style, f.family});
}

void operationsOnPages(const BenchFont& font, PageFigures* figures)
{
    ViewWindow w(font);
    w.show();
    // Something for the inspector to show.
    selectOnCharactersPage(w, 40);
    PaintLog log(w.view());
    for (int p = 0; p < PageCount; ++p) {
        if (!pageWanted(p))
            continue;
        PageFigures& f = figures[p];
        // Another family clears the selection; each page starts with one.
        if (!glyphTabTitle(w).contains(QLatin1String("U+")))
            selectOnCharactersPage(w, 40);
        w.clickTab(p);
        settle();
        std::vector<double> dark, light, two, one, zoom;
        for (int r = 0; r < gRuns && opWanted("theme"); ++r) {
            log.reset();
            dark.push_back(timedWithPaint(log, [&] { setHostTheme(w.view(), true); }));
            f.darkNote = refreshNote(log, p);
            light.push_back(timedWithPaint(log, [&] { setHostTheme(w.view(), false); }));
        }
        for (int r = 0; r < gRuns && opWanted("ratio"); ++r) {
            log.reset();
            two.push_back(timedWithPaint(log, [&] { w.view()->updateDPR(2.0); }));
            f.ratioNote = refreshNote(log, p);
            one.push_back(timedWithPaint(log, [&] { w.view()->updateDPR(1.0); }));
        }
        // A user holding the zoom keys: ten in, ten out.
        for (int i = 0; i < 20 && opWanted("zoom"); ++i) {
            const Qt::Key key = i < 10 ? Qt::Key_Equal : Qt::Key_Minus;
            log.reset();
            zoom.push_back(timedWithPaint(log, [&] { w.key(key, Qt::ControlModifier); }, false));
            if (log.pageRefreshes(p) > 1 || f.zoomNote.isEmpty())
                f.zoomNote = refreshNote(log, p);
        }
        f.toDark = statsOf(dark).median;
        f.toLight = statsOf(light).median;
        f.toRatio2 = statsOf(two).median;
        f.toRatio1 = statsOf(one).median;
        // The header folded and unfolded with its shortcut.
        std::vector<double> folds, unfolds;
        for (int r = 0; r < gRuns && opWanted("collapse"); ++r) {
            log.reset();
            folds.push_back(timedWithPaint(log, [&] { w.key(Qt::Key_B, Qt::ControlModifier); }));
            f.collapseNote = refreshNote(log, p);
            unfolds.push_back(timedWithPaint(log, [&] { w.key(Qt::Key_B, Qt::ControlModifier); }));
        }
        f.collapse = statsOf(folds).median;
        f.expand = statsOf(unfolds).median;
        // Another style, and another family, chosen in the header and back.
        const auto choose = [&](const char* name, const char* op, double& figure, QString* note) {
            auto* combo = w.view()->findChild<QComboBox*>(QLatin1String(name));
            if (!combo || combo->count() < 2 || !opWanted(op))
                return;
            const int home = combo->currentIndex();
            const int other = (home + 1) % combo->count();
            std::vector<double> times;
            for (int r = 0; r < gRuns; ++r) {
                log.reset();
                times.push_back(timedWithPaint(log, [&] { combo->setCurrentIndex(other); }));
                if (note)
                    *note = refreshNote(log, p);
                times.push_back(timedWithPaint(log, [&] { combo->setCurrentIndex(home); }));
            }
            figure = statsOf(times).median;
        };
        choose("comboBox_style", "style", f.style, &f.styleNote);
        choose("comboBox_family", "family", f.family, nullptr);
        f.zoom = statsOf(zoom);
    }
}

double benchPages(const BenchFont& font, bool firstShows, bool operations)
{
    PageFigures figures[PageCount];
    std::vector<double> opens;

    // First show after loading: a fresh view each run; the Text page is the one shown at load.
    for (int p = 0; p < PageCount && firstShows; ++p) {
        if (!pageWanted(p))
            continue;
        std::vector<double> times;
        for (int r = 0; r < gRuns; ++r) {
            ViewWindow w(font);
            opens.push_back(w.openMs());
            if (p == TextPage) {
                PaintLog log(w.view());
                times.push_back(timedWithPaint(log, [&] { w.window()->show(); }));
                figures[p].firstNote = refreshNote(log, p);
                continue;
            }
            w.show();
            PaintLog log(w.view());
            times.push_back(timedWithPaint(log, [&] { w.clickTab(p); }));
            figures[p].firstNote = refreshNote(log, p);
        }
        figures[p].firstShow = statsOf(times).median;
    }

    if (operations)
        operationsOnPages(font, figures);
    if (firstShows) {
        std::printf("%-22s %-66s %8.2f ms  (opening the file: no frame goal)\n", font.label,
                    "open (FontWidget::init, ratio and theme)", statsOf(opens).median);
    }
    double worst = 0;
    for (int p = 0; p < PageCount; ++p) {
        if (!pageWanted(p))
            continue;
        const PageFigures& f = figures[p];
        // The Text page's first show is the window's: part of opening the file.
        const double page = worstFigure(f, p != TextPage);
        worst = std::max(worst, page);
        const auto optional = [](double ms) {
            return ms < 0 ? QStringLiteral("   -  ") : QString::asprintf("%6.2f", ms);
        };
        std::printf("%-22s %-16s first show %6.2f%s  dark %6.2f  light %6.2f  ratio 1->2 %6.2f  2->1 %6.2f  "
                    "zoom median %5.2f max %6.2f  collapse %6.2f  expand %6.2f  style %s  family %s ms  "
                    "(goal <= %.1f ms) %s\n",
                    font.label, pageName(p), f.firstShow, p == TextPage ? " (window, opening)" : "", f.toDark,
                    f.toLight, f.toRatio2, f.toRatio1, f.zoom.median, f.zoom.max, f.collapse, f.expand,
                    qPrintable(optional(f.style)), qPrintable(optional(f.family)), kFrameMs, verdict(page, kFrameMs));
        std::printf("%-22s %-16s refreshes (page/chrome): first show %s, dark %s, ratio 1->2 %s, zoom %s, "
                    "collapse %s, style %s\n",
                    font.label, pageName(p), qPrintable(f.firstNote), qPrintable(f.darkNote),
                    qPrintable(f.ratioNote), qPrintable(f.zoomNote), qPrintable(f.collapseNote),
                    qPrintable(f.styleNote));
    }
    std::fflush(stdout);
    return worst;
}

bool wanted(const QStringList& groups, const char* name)
{
    return groups.isEmpty() || groups.contains(QLatin1String(name));
}

void dropTestWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // QTest reports every key release the window does not take; the view takes none.
    // The offscreen platform cannot pass size hints on to a window system.
    if (type == QtDebugMsg || type == QtInfoMsg || message.contains(QLatin1String("not accepted by receiving widget")) ||
        message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    const int child = hoststart::runChild(argc, argv);
    if (child >= 0)
        return child;

    gRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QStringList groups;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--font") && i + 1 < argc)
            gFontFilter = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--page") && i + 1 < argc)
            gPageFilter = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--op") && i + 1 < argc)
            gOpsFilter = QString::fromLocal8Bit(argv[++i]);
        else
            groups << arg;
    }
    QApplication app(argc, argv);
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    qInstallMessageHandler(dropTestWarnings);
    gPalettes = hostPalettes();

    // Runs the measurement for each of the fonts that the filter lets through.
    const auto overFonts = [](std::initializer_list<BenchFont> fonts, const std::function<void(const BenchFont&)>& run) {
        for (const BenchFont& font : fonts) {
            if (fontWanted(font))
                run(font);
        }
    };
    if (wanted(groups, "keystroke")) {
        overFonts({kDejaVu, kInter}, [](const BenchFont& font) {
            benchKeystroke(font, false);
            benchKeystroke(font, true);
        });
    }
    if (wanted(groups, "axis"))
        benchAxisStep();
    if (wanted(groups, "copy"))
        overFonts({kDejaVu, kInter}, benchCopy);
    if (wanted(groups, "keys"))
        overFonts({kDejaVu, kInter, kCjk}, benchRightKeys);
    if (wanted(groups, "charsfirst"))
        benchCharactersFirstShow(kCjk);
    if (wanted(groups, "selection"))
        overFonts({kDejaVu, kInter, kCjk}, benchSelectionChanges);
    if (wanted(groups, "memory"))
        benchAxisMemory();
    std::fflush(stdout);
    const bool firstShows = wanted(groups, "pages") || groups.contains(QLatin1String("pagefirst"));
    const bool operations = wanted(groups, "pages") || groups.contains(QLatin1String("pageops"));
    if (firstShows || operations) {
        double worst = 0;
        for (const BenchFont& font : allFonts()) {
            if (fontWanted(font))
                worst = std::max(worst, benchPages(font, firstShows, operations));
        }
        std::printf("%-22s %-66s %8.2f ms  (goal <= %.1f ms) %s\n", "all fonts",
                    "worst of first shows, theme switches, ratio changes and zoom steps", worst, kFrameMs,
                    verdict(worst, kFrameMs));
    }
    if (wanted(groups, "host"))
        hoststart::bench(self.constData(), gRuns);
    return 0;
}
