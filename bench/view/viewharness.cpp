/*
 * Opens a font view in its own window, drives it with real input events and measures time and
 * repaints until it goes quiet. ViewWindow loads the font in its constructor and times that;
 * show() has to come before input is sent. PaintLog and PaintWatch are event filters on the
 * application, so they need a live QApplication and see paints as events are dispatched. The
 * settling functions run the event loop and watch those counters to decide when painting is over.
 * A missing font file or a window that never appears ends the process.
 */
#include "bench/view/viewharness.h"

#include "bench/benchtiming.h"
#include "view/fontwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace viewbench {

const BenchFont kDejaVu{"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const BenchFont kInter{"Inter Variable", "/usr/share/fonts/truetype/inter-vf/InterVariable.ttf"};
const BenchFont kCjk{"Noto Sans CJK (ttc)", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
const BenchFont kSourceSans{"Source Sans 3", "/usr/share/fonts/opentype/sourcesans3/SourceSans3-Regular.otf"};
const BenchFont kZenHei{"WenQuanYi Zen Hei", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};
const BenchFont kEmoji{"Noto Color Emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};

const QList<BenchFont>& allFonts()
{
    static const QList<BenchFont> fonts{kDejaVu, kInter, kCjk, kSourceSans, kZenHei, kEmoji};
    return fonts;
}

Stats statsOf(const std::vector<double>& values)
{
    Stats s;
    s.median = benchtiming::median(values);
    // max_element returns end() for an empty list, which must not be dereferenced, hence the 0.
    s.max = values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    return s;
}

const char* verdict(double value, double goal)
{
    // A value equal to the goal still passes: 16.7 against 16.7 is "ok".
    return value <= goal ? "ok" : "OVER";
}

long residentKiB()
{
    // A file of /proc has no size: read it whole rather than line by line up to its "end".
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // For "VmRSS:   51200 kB", mid(6) drops the tag, trimmed() the padding, and the first
        // field gives 51200. A field that is no number yields 0, the same as a failed read.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

namespace {

void dropDebug(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    Q_UNUSED(context);
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void quietDebugOutput()
{
    // The handler is process-wide, so this silences debug and info lines from everything in the
    // process, not just the view.
    qInstallMessageHandler(dropDebug);
}

const char* pageName(int page)
{
    static const char* const names[PageCount] = {"Text", "Waterfall", "Sample", "Characters", "Glyph Inspector"};
    return page >= 0 && page < PageCount ? names[page] : "?";
}

PaintLog::PaintLog(FontWidget* v) : view(v)
{
    auto* tabs = v->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    // Without the tab widget the list is filled with nulls, so pages, counts and refreshes keep
    // the same indices as Page and the filter can skip the nulls.
    for (int i = 0; i < PageCount; ++i)
        pages.append(tabs ? tabs->widget(i) : nullptr);
    reset();
    qApp->installEventFilter(this);
}

PaintLog::~PaintLog()
{
    qApp->removeEventFilter(this);
}

void PaintLog::reset()
{
    counts.fill(0, PageCount);
    refreshes.fill(0, PageCount);
    perWidget.clear();
    chrome = 0;
    chromeMost = 0;
}

// Each paint is booked either on one page or on the chrome, never on both, so the sum counts it
// once. settlePaints relies on this number growing with each paint inside the view.
int PaintLog::total() const
{
    int sum = chrome;
    for (int c : counts)
        sum += c;
    return sum;
}

QString PaintLog::repeated(int most) const
{
    QStringList parts;
    for (auto it = perWidget.cbegin(); it != perWidget.cend(); ++it) {
        if (it.value() < 2)
            continue;
        // Checked only when another repeated widget turns up, so "..." means at least one was left
        // out. The hash has no fixed order, so which ones are named can vary.
        if (parts.size() == most) {
            parts << QStringLiteral("...");
            break;
        }
        QString name = QString::fromLatin1(it.key()->metaObject()->className());
        if (!it.key()->objectName().isEmpty())
            name += QLatin1Char(' ') + it.key()->objectName();
        parts << QStringLiteral("%1 x%2").arg(name).arg(it.value());
    }
    return parts.join(QStringLiteral(", "));
}

bool PaintLog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // A widget in a scroll area is mostly out of sight: its visible part is what a refresh paints.
        const QRect visible = widget->visibleRegion().boundingRect();
        const QRect painted = static_cast<QPaintEvent*>(event)->region().boundingRect() & visible;
        const qint64 full = qint64(visible.width()) * visible.height();
        // Compares bounding rectangles, with at least half counting as full. For a visible part of
        // 200 x 100, a 200 x 50 paint is a refresh (2 * 10000 >= 20000) and a 200 x 40 paint is
        // not (16000). The 64-bit products keep large widgets from overflowing.
        const bool refresh = 2 * qint64(painted.width()) * painted.height() >= full;
        // A partial paint only reads the widget's tally. It still raises the page's paint count
        // below, but leaves the refresh maximum as it was.
        const int paints = refresh ? ++perWidget[widget] : perWidget.value(widget);
        bool found = false;
        for (int i = 0; i < PageCount && !found; ++i) {
            if (pages.at(i) && (pages.at(i) == widget || pages.at(i)->isAncestorOf(widget))) {
                ++counts[i];
                // The maximum over widgets, not a sum: ten labels repainted once each make 1
                // refresh, one label repainted three times makes 3.
                refreshes[i] = std::max(refreshes.at(i), paints);
                found = true;
            }
        }
        // What lies in the view but under no page, including the view itself, is chrome. Widgets
        // outside the view are not counted.
        if (!found && (widget == view || view->isAncestorOf(widget))) {
            ++chrome;
            chromeMost = std::max(chromeMost, paints);
        }
    }
    return QObject::eventFilter(watched, event);
}

PaintWatch::PaintWatch(QWidget* r) : root(r)
{
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    qApp->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // isAncestorOf is false for the widget itself, so root needs its own test.
        if (w == root || root->isAncestorOf(w))
            ++paints;
    }
    return QObject::eventFilter(watched, event);
}

// Paints counted since the watch was created satisfy the first condition, so a watch made before
// the action also catches paints that happen during it. Painting that never pauses for three
// passes runs into the limit and returns false too.
bool waitPainted(PaintWatch& watch, int limitMs)
{
    QElapsedTimer wait;
    wait.start();
    int quiet = 0;
    while (wait.elapsed() < limitMs) {
        const int before = watch.paints;
        QCoreApplication::processEvents();
        quiet = watch.paints > before ? 0 : quiet + 1;
        if (watch.paints > 0 && quiet >= 3)
            return true;
    }
    return false;
}

ViewWindow::ViewWindow(const BenchFont& font)
{
    top.resize(850, 800);
    auto* layout = new QVBoxLayout(&top);
    layout->setContentsMargins(0, 0, 0, 0);
    fontView = new FontWidget(&top);
    layout->addWidget(fontView);
    QElapsedTimer clock;
    // Started after the widget is built, so loadMs covers init and the two updates, but neither
    // construction nor the first paint.
    clock.start();
    if (!fontView->init(QString::fromLatin1(font.path))) {
        std::fprintf(stderr, "cannot load %s\n", font.path);
        std::exit(1);
    }
    // What the viewer does after loading.
    fontView->updateDPR(1.0);
    fontView->updateTheme(0);
    loadMs = double(clock.nsecsElapsed()) / 1e6;
}

// The layout and the view are children of top, which deletes them when it is destroyed as a
// member.
ViewWindow::~ViewWindow() = default;

QTabWidget* ViewWindow::tabs() const
{
    return fontView->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
}

QWidget* ViewWindow::page(int p) const
{
    QTabWidget* t = tabs();
    return t ? t->widget(p) : nullptr;
}

void ViewWindow::show()
{
    top.show();
    if (!QTest::qWaitForWindowExposed(&top)) {
        std::fprintf(stderr, "window not exposed\n");
        std::exit(1);
    }
    top.activateWindow();
    if (!QTest::qWaitForWindowActive(&top)) {
        std::fprintf(stderr, "window not active\n");
        std::exit(1);
    }
    settle();
}

void ViewWindow::clickTab(int p)
{
    QTabBar* bar = tabs()->tabBar();
    // tabRect is in the tab bar's own coordinates, which is what mouseClick expects for a click
    // sent to the bar.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(p).center());
}

void ViewWindow::key(int k, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&top, Qt::Key(k), modifiers);
}

QSlider* ViewWindow::axisSlider(const char* tag) const
{
    auto* host = fontView->findChild<QWidget*>(QStringLiteral("axes_grid_host"));
    auto* grid = host ? qobject_cast<QGridLayout*>(host->layout()) : nullptr;
    if (!grid)
        return nullptr;
    // A row: name label ("Weight (wght)"), slider, value, reset.
    const QString wanted = QStringLiteral("(%1)").arg(QLatin1String(tag));
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem* nameItem = grid->itemAtPosition(row, 0);
        QLayoutItem* sliderItem = grid->itemAtPosition(row, 1);
        auto* name = nameItem ? qobject_cast<QLabel*>(nameItem->widget()) : nullptr;
        auto* slider = sliderItem ? qobject_cast<QSlider*>(sliderItem->widget()) : nullptr;
        // The parentheses make the tag match as a whole: "wght" finds "Weight (wght)". A label
        // that is just the tag matches too.
        if (name && slider && (name->text().endsWith(wanted) || name->text() == QLatin1String(tag)))
            return slider;
    }
    return nullptr;
}

// The limit runs from this call, while the result is read from the caller's clock. If pass 1
// paints nothing and ends at 1 ms, pass 2 paints until 9 ms and passes 3 to 5 are quiet, the
// result is 9, so the quiet passes are not charged. If an expected paint never comes, the loop
// lasts the full limit but still returns the time of the first pass.
double settlePaints(PaintLog& log, const QElapsedTimer& clock, bool expectPaint, int limitMs)
{
    double last = double(clock.nsecsElapsed()) / 1e6;
    bool painted = false;
    bool first = true;
    int quiet = 0;
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < limitMs) {
        const int before = log.total();
        QCoreApplication::processEvents();
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (log.total() > before) {
            painted = true;
            last = now;
            quiet = 0;
        } else {
            if (first)
                last = now;
            ++quiet;
        }
        first = false;
        if (quiet >= 3 && (painted || !expectPaint))
            break;
    }
    return last;
}

double timedWithPaint(PaintLog& log, const std::function<void()>& action, bool expectPaint)
{
    QElapsedTimer clock;
    // Started before the action, so work it does synchronously is part of the result.
    clock.start();
    action();
    return settlePaints(log, clock, expectPaint);
}

void settle()
{
    // A fixed number of passes, since handling one event can post others; paints are not checked
    // here.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace viewbench
