// Text previews benchmark: prints medians of a keystroke in a 10,000-character text (with a hidden
// waterfall following the text), a waterfall paint with a 10,000-character first line and the text
// page's clipboard image at 72 pt and ratio 2, for DejaVu Sans and Inter Variable. Run through
// tools/bench.sh.
//   glyphary_bench_text [RUNS]

#include "bench/benchtexts.h"
#include "bench/benchtiming.h"
#include "tabs/text/textpreviewtab.h"
#include "tabs/text/waterfalltab.h"
#include "tabs/text/waterfallwidget.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct Face
{
    // The label printed in each result line; the family the fonts are made from is read from the
    // file at path instead.
    const char* name;
    const char* path;
};

const Face kFaces[] = {
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"Inter Variable", "/usr/share/fonts/truetype/inter-vf/InterVariable.ttf"},
};

using benchtiming::median;

using benchtiming::timeMs;

// Loads the font file into this process and returns the first family it provides. A file that
// fails to load gives id -1, for which Qt lists no families, so value(0) is empty and the one
// check below covers that case too. It ends the program rather than let the benchmark time a
// substitute font.
QString registerFace(const Face& face)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(face.path));
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    if (family.isEmpty()) {
        std::fprintf(stderr, "cannot load %s\n", face.path);
        std::exit(1);
    }
    return family;
}

QFont fontAt(const QString& family, int pt)
{
    QFont font(family);
    // QFont rejects point sizes of 0 and below, so small or negative sizes become 1.
    font.setPointSize(std::max(1, pt));
    return font;
}

using benchtexts::longText;

// Times keystrokes into an editor, typing "a" and erasing it in turn, each with its layout and
// repaint.
std::vector<double> typeAndErase(QWidget* editor, int count)
{
    std::vector<double> times;
    // Even rounds type and odd rounds erase, so the text never grows by more than one character.
    // An odd count leaves that one in: 35 rounds are 18 typed and 17 erased.
    for (int r = 0; r < count; ++r) {
        const bool erase = r % 2;
        const Qt::Key key = erase ? Qt::Key_Backspace : Qt::Key_A;
        const QString text = erase ? QStringLiteral("\b") : QStringLiteral("a");
        times.push_back(timeMs([&] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            // sendEvent delivers the key at once, and processEvents then runs inside the timed
            // call so that posted layout and paint work counts towards the keystroke.
            QApplication::sendEvent(editor, &press);
            QApplication::sendEvent(editor, &release);
            QCoreApplication::processEvents();
        }));
    }
    return times;
}

// Counts the layout passes over a document's changes (one update of the layout each) while alive.
class LayoutPassCounter
{
public:
    // The lambda holds this and the connection has no receiver object that would end it, hence the
    // disconnect in the destructor and the deleted copies. It follows the layout the document has
    // now, so create the counter after the editor is set up and let it go before the editor.
    explicit LayoutPassCounter(QTextEdit* editor)
        : connection(QObject::connect(editor->document()->documentLayout(), &QAbstractTextDocumentLayout::update,
                                      [this](const QRectF&) { ++count; }))
    {
    }
    ~LayoutPassCounter() { QObject::disconnect(connection); }
    LayoutPassCounter(const LayoutPassCounter&) = delete;
    LayoutPassCounter& operator=(const LayoutPassCounter&) = delete;

    // Declared before connection so that it is already 0 when the signal is connected.
    int count = 0;

private:
    QMetaObject::Connection connection;
};

// Here runs is the number of samples behind the median, which can be a multiple of the command
// line's RUNS. The goal is only printed, not compared with ms.
void printLine(const char* face, const char* what, double ms, const char* goal, int runs)
{
    std::printf("%-15s %-58s median %8.2f ms  (goal %s, %d runs)\n", face, what, ms, goal, runs);
}

void keystroke(const char* faceName, const QString& family, bool oneLine, int runs)
{
    TextPreviewTab tab;
    tab.resize(850, 640);
    tab.applyFont(fontAt(family, 16));
    WaterfallTab waterfall;
    waterfall.setFontProvider([family](int pt) { return fontAt(family, pt); });
    waterfall.setCurrentSize(16);
    // Connected before the long text is set, so the waterfall receives that text as well as each
    // keystroke. It is never shown, so it adds its text handling but no paint.
    QObject::connect(&tab, &TextPreviewTab::sigPreviewTextChanged, &waterfall, &WaterfallTab::setPreviewText);
    tab.show();
    tab.setCurrentText(longText(oneLine));
    QCoreApplication::processEvents();

    auto* editor = tab.findChild<QTextEdit*>();
    editor->setFocus();
    QTextCursor cursor = editor->textCursor();
    // Position 5000 is the middle of the single line; 40 lies in the first of the paragraphs,
    // which are far shorter. The cursor is a copy, so it takes effect only through setTextCursor.
    cursor.setPosition(oneLine ? 5000 : 40);
    editor->setTextCursor(cursor);
    QCoreApplication::processEvents();

    const LayoutPassCounter editorPasses(editor);
    const std::vector<double> times = typeAndErase(editor, runs * 5);
    const double editorPerKey = double(editorPasses.count) / double(times.size());
    printLine(faceName,
              oneLine ? "keystroke, 10,000 characters in one line + hidden waterfall"
                      : "keystroke, 10,000 characters in paragraphs + hidden waterfall",
              median(times), "<= 8 ms", int(times.size()));

    // The same keystroke in a bare QTextEdit: what Qt's own layout and paint take.
    QTextEdit bare;
    // Size and font are copied once the tab has been laid out, so both editors wrap the text
    // alike.
    bare.resize(editor->size());
    bare.setFont(editor->font());
    bare.setPlainText(longText(oneLine));
    bare.show();
    QTextCursor bareCursor = bare.textCursor();
    bareCursor.setPosition(oneLine ? 5000 : 40);
    bare.setTextCursor(bareCursor);
    QCoreApplication::processEvents();
    const LayoutPassCounter barePasses(&bare);
    const std::vector<double> bareTimes = typeAndErase(&bare, runs * 5);
    printLine(faceName, "(reference) the same keystroke in a bare QTextEdit", median(bareTimes), "none",
              int(bareTimes.size()));
    // Each pass lays out the edited paragraph again: more passes than the bare editor's cost a
    // paragraph's layout each.
    std::printf("%-15s %-58s %8.2f per key (bare QTextEdit %.2f)\n", faceName, "layout passes of the keystroke",
                editorPerKey, double(barePasses.count) / double(bareTimes.size()));
}

void waterfallPaint(const char* faceName, const QString& family, int runs)
{
    WaterfallTab tab;
    tab.setFontProvider([family](int pt) { return fontAt(family, pt); });
    tab.setCurrentSize(16);
    tab.setPreviewText(longText(true));
    tab.resize(850, 800);
    tab.show();
    QCoreApplication::processEvents();
    WaterfallWidget* widget = tab.waterfallWidget();

    std::vector<double> times;
    for (int r = 0; r < runs * 3; ++r) {
        // repaint() paints before it returns, unlike update(), so the whole paint falls inside the
        // timing.
        times.push_back(timeMs([&] { widget->repaint(); }));
    }
    printLine(faceName, "waterfall paint, 10,000-character first line", median(times), "<= 8 ms",
              int(times.size()));

    // What eliding the whole line in every row would cost instead.
    const QString line = widget->previewText();
    std::vector<double> whole;
    for (int r = 0; r < runs; ++r) {
        whole.push_back(timeMs([&] {
            for (int pt : widget->ladder()) {
                const QFontMetricsF metrics(widget->rowFont(pt));
                metrics.elidedText(line, Qt::ElideRight, 700);
            }
        }));
    }
    printLine(faceName, "(reference) whole-line elide of every row", median(whole), "none", runs);
}

void copyTextPage(const char* faceName, const QString& family, int runs)
{
    TextPreviewTab tab;
    tab.resize(850, 640);
    tab.applyFont(fontAt(family, 72));
    tab.show();
    auto* combo = tab.findChild<QComboBox*>();
    combo->setCurrentIndex(1); // the "Paragraph" preset
    QCoreApplication::processEvents();

    std::vector<double> times;
    int height = 0;
    for (int r = 0; r < runs; ++r) {
        // Every round renders the image anew. The height is in device pixels, so it includes the
        // ratio of 2.
        times.push_back(timeMs([&] { height = tab.renderPixmap(2.0).height(); }));
    }
    char what[96];
    std::snprintf(what, sizeof what, "copy of the text page, 72 pt, ratio 2 (%d px high)", height);
    printLine(faceName, what, median(times), "<= 100 ms", runs);
}

} // namespace

int main(int argc, char** argv)
{
    // Without an argument there are 7 runs; text that is not a number makes atoi return 0, which
    // is raised to 1. The medians and the divisions per key therefore have at least one sample.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // Must exist before registerFace, because the font database and the widgets need a running
    // application object.
    QApplication app(argc, argv);
    for (const Face& face : kFaces) {
        const QString family = registerFace(face);
        keystroke(face.name, family, false, runs);
        keystroke(face.name, family, true, runs);
        waterfallPaint(face.name, family, runs);
        copyTextPage(face.name, family, runs);
    }
    return 0;
}
