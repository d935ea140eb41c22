#pragma once

// What the whole-view benchmark shares: statistics, the fonts of the build root, a
// main view in a viewer-sized window driven through its widgets and real input events, and a
// log of the paint events of each page.

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class FontWidget;
class QSlider;
class QTabWidget;

namespace viewbench {

struct BenchFont
{
    const char* label;
    const char* path;
};

extern const BenchFont kDejaVu;
extern const BenchFont kInter;
extern const BenchFont kCjk;
extern const BenchFont kSourceSans;
extern const BenchFont kZenHei;
extern const BenchFont kEmoji;
// Every font of the build root the benchmark uses, in that order.
const QList<BenchFont>& allFonts();

// One 60 Hz frame.
constexpr double kFrameMs = 16.7;

struct Stats
{
    double median = 0;
    double max = 0;
};

Stats statsOf(const std::vector<double>& values);
const char* verdict(double value, double goal);
// Resident set size from /proc/self/status, in KiB; 0 when it cannot be read.
long residentKiB();
// Drops Qt's debug lines (the view logs each construction), keeps warnings.
void quietDebugOutput();

// The pages in tab order.
enum Page
{
    TextPage = 0,
    WaterfallPage = 1,
    SamplePage = 2,
    CharactersPage = 3,
    GlyphPage = 4,
    PageCount = 5
};
const char* pageName(int page);

// Counts paint events, per page and for the view's chrome (header, bars, tab bar). A page's
// refreshes are the full repaints of its most often repainted widget: one refresh paints each
// widget once. A paint of less than half a widget's visible part (a scroll bar appearing, a cell) is
// no refresh.
class PaintLog : public QObject
{
public:
    explicit PaintLog(FontWidget* view);
    ~PaintLog() override;

    void reset();
    int pagePaints(int page) const { return counts.at(page); }
    int pageRefreshes(int page) const { return refreshes.at(page); }
    int chromeRefreshes() const { return chromeMost; }
    int total() const;
    // The widgets repainted in full more than once ("QLabel header_summary_label x2"), at most a few.
    QString repeated(int most = 6) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FontWidget* view;
    QList<QWidget*> pages;
    QList<int> counts;
    QList<int> refreshes;
    QHash<QWidget*, int> perWidget;
    int chrome = 0;
    int chromeMost = 0;
};

// Counts the paints of one widget and the widgets below it.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget* root);
    ~PaintWatch() override;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* root;
};

// Until the widget has painted and three event passes in a row paint nothing more; false when
// nothing painted within limitMs.
bool waitPainted(PaintWatch& watch, int limitMs = 5000);

// The main view in an 850 x 800 window, loaded and shown the way the host does it.
class ViewWindow
{
public:
    // Loads the font (exits on failure); the window is not shown yet.
    explicit ViewWindow(const BenchFont& font);
    ~ViewWindow();

    FontWidget* view() const { return fontView; }
    QWidget* window() { return &top; }
    QTabWidget* tabs() const;
    QWidget* page(int p) const;
    double openMs() const { return loadMs; }

    // Shows, waits for the window to be exposed and active, and lets it settle.
    void show();
    // Clicks the page's tab; returns once the click is handled (no paint yet).
    void clickTab(int p);
    // A key press and release through the window: shortcuts first, as a user's keys go.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The slider of the axis with this tag, or null.
    QSlider* axisSlider(const char* tag) const;

private:
    QWidget top;
    FontWidget* fontView = nullptr;
    double loadMs = 0;
};

// Processes events until the paints caused so far are done: returns the milliseconds on clock at
// the end of the last event pass that painted (or of the first pass, when nothing painted).
// Waits up to limitMs for a first paint when one is expected.
double settlePaints(PaintLog& log, const QElapsedTimer& clock, bool expectPaint, int limitMs = 2000);
void settle();
// The action, timed until the paints it causes are done (settlePaints).
double timedWithPaint(PaintLog& log, const std::function<void()>& action, bool expectPaint = true);

} // namespace viewbench
