/*
 * Operates the viewer by finding its widgets through their object names, giving them a click, a
 * text or a key press, and then running the event loop until the widgets show the result.
 * waitUntil is the wait beneath the selection, inspector and paint steps, each of which hands it a
 * condition to poll. Nothing is remembered between calls; the state lives in the viewer's widgets,
 * so inspectSelection relies on the code chip that a selection fills in. The order of pageNames
 * also gives the tab indexes. Failures come back as false with a text for the caller to print.
 */
#include "host/pagedriver.h"

#include "plugin/viewerbase.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

namespace pagedriver {

namespace {

// How often a condition is tested while the event loop runs.
constexpr int kPollMs = 5;

// Pads to at least four digits and cuts nothing: 0x41 gives "U+0041" and 0x1F600 gives "U+1F600".
// The conversion writes a to f in lower case, hence toUpper().
QString formatCodePoint(uint cp)
{
    return QStringLiteral("U+%1").arg(cp, 4, 16, QLatin1Char('0')).toUpper();
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Three significant digits: 60000 gives "60 s" and 1500 gives "1.5 s".
QString seconds(int ms)
{
    return QString::number(ms / 1000.0, 'g', 3) + QStringLiteral(" s");
}

// Counts paint events of a widget and its children.
class PaintWatcher : public QObject
{
public:
    // The flag goes up as the paint event is delivered, before the widget draws; the waiting code
    // sees it at a later poll, when the drawing is over. The base class returns false, so the
    // event still reaches its widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
    bool painted = false;
};

void pressReturn(QLineEdit* edit)
{
    // sendEvent delivers at once and takes no ownership, so events on the stack will do, and the
    // field's direct handlers have run when this returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
}

} // namespace

QStringList pageNames()
{
    // The position is the tab index, so "glyph" means tab 4. Reordering this list without the
    // viewer's tabs would open the wrong pages.
    return {QStringLiteral("text"), QStringLiteral("waterfall"), QStringLiteral("sample"),
            QStringLiteral("characters"), QStringLiteral("glyph")};
}

bool showPage(ViewerBase* viewer, const QString& name, QString* error)
{
    const int index = int(pageNames().indexOf(name));
    if (index < 0) {
        setError(error, QStringLiteral("unknown page \"%1\" (one of: %2)").arg(name, pageNames().join(u", ")));
        return false;
    }
    auto* tabs = viewer ? viewer->findChild<QTabWidget*>(QStringLiteral("tabWidget")) : nullptr;
    if (!tabs || index >= tabs->count()) {
        setError(error, QStringLiteral("the viewer has no %1 page").arg(name));
        return false;
    }
    tabs->setCurrentIndex(index);
    return true;
}

uint parseCodePoint(const QString& text)
{
    // Traced for " u+41 ": trimmed to "u+41", the prefix cut to leave "41", read as hexadecimal
    // 65. "U+110000" passes the length test but not the range test and gives 0.
    QString digits = text.trimmed();
    if (!digits.startsWith(QLatin1String("U+"), Qt::CaseInsensitive)
        && !digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return 0;
    digits = digits.mid(2);
    if (digits.isEmpty() || digits.size() > 6)
        return 0;
    bool ok = false;
    const uint cp = digits.toUInt(&ok, 16);
    return ok && cp <= 0x10FFFF ? cp : 0;
}

bool waitUntil(const std::function<bool()>& condition, int deadlineMs)
{
    if (condition())
        return true;
    // Clamped because QDeadlineTimer takes -1 as "never expires", which would turn a negative
    // deadline into an endless wait.
    const QDeadlineTimer deadline(std::max(0, deadlineMs));
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMs);
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The condition comes before the deadline, so one that is met on the last poll still
        // counts. It runs while events are being handled, so it must cope with widgets that change
        // or vanish meanwhile.
        if (condition()) {
            met = true;
            loop.quit();
        } else if (deadline.hasExpired()) {
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    return met;
}

bool waitForPainted(QWidget* widget, const QString& what, QString* error, int deadlineMs)
{
    if (!widget) {
        setError(error, QStringLiteral("no %1 to paint").arg(what));
        return false;
    }
    PaintWatcher watcher;
    // The children are listed once; a widget created during the wait is not watched.
    QList<QWidget*> watched{widget};
    watched += widget->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(watched))
        w->installEventFilter(&watcher);
    widget->update();
    // The viewer may delete the widget while events run. The guard then ends the wait at once, the
    // result is false, and the pointers in the list are left untouched.
    const QPointer<QWidget> guard(widget);
    const bool painted = waitUntil([&] { return watcher.painted || !guard; }, deadlineMs) && guard;
    if (guard) {
        for (QWidget* w : std::as_const(watched))
            w->removeEventFilter(&watcher);
    }
    if (!painted)
        setError(error, QStringLiteral("timed out after %1 waiting for %2 to be painted").arg(seconds(deadlineMs), what));
    return painted;
}

bool selectionShows(ViewerBase* viewer, uint codePoint)
{
    auto* chip = viewer ? viewer->findChild<QAbstractButton*>(QStringLiteral("chars_meta_code_btn")) : nullptr;
    if (!chip)
        return false;
    // The chip elides a value wider than its cap; its tooltip always quotes the whole value.
    const QString code = formatCodePoint(codePoint);
    const auto names = [&code](const QString& text) {
        const qsizetype at = text.indexOf(code, 0, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        // "U+0041" is not "U+00410".
        const qsizetype end = at + code.size();
        // "U+0041" is found in "U+00410" too, but the "0" after it rejects the match; in "U+0041
        // A" the space accepts it.
        return end == text.size() || !QChar(text.at(end)).isLetterOrNumber();
    };
    return names(chip->text()) || names(chip->toolTip());
}

bool selectCodePoint(ViewerBase* viewer, uint codePoint, QString* error, int deadlineMs)
{
    auto* edit = viewer ? viewer->findChild<QLineEdit*>(QStringLiteral("chars_filter_edit")) : nullptr;
    if (!edit) {
        setError(error, QStringLiteral("the viewer has no characters page"));
        return false;
    }
    const QString code = formatCodePoint(codePoint);
    // Return filters the grid at once, without the field's debounce, and selects the first match.
    edit->setText(code);
    pressReturn(edit);
    auto* empty = viewer->findChild<QWidget*>(QStringLiteral("chars_empty_overlay"));
    // isHidden() tells whether the overlay itself was hidden. isVisible() would also be false
    // whenever the characters page is not the current tab, and an unmapped character would go
    // unnoticed until the timeout.
    if (empty && !empty->isHidden()) {
        // The search is undone before failing, so the viewer is not left with an empty grid.
        edit->clear();
        pressReturn(edit);
        setError(error, QStringLiteral("%1 is not a character of this face").arg(code));
        return false;
    }
    if (!waitUntil([&] { return selectionShows(viewer, codePoint); }, deadlineMs)) {
        setError(error, QStringLiteral("%1: timed out after %2 waiting for the selection").arg(code, seconds(deadlineMs)));
        return false;
    }
    // The grid unfiltered again, at once; the selection stays.
    edit->clear();
    pressReturn(edit);
    // Clearing the field fills the grid again, so the selection is confirmed a second time; if the
    // chip still names the character, this returns without waiting.
    if (!waitUntil([&] { return selectionShows(viewer, codePoint); }, deadlineMs)) {
        setError(error, QStringLiteral("%1: timed out after %2 waiting for the selection to survive the cleared search")
                            .arg(code, seconds(deadlineMs)));
        return false;
    }
    return true;
}

bool inspectSelection(ViewerBase* viewer, QString* error, int deadlineMs)
{
    auto* inspect = viewer ? viewer->findChild<QAbstractButton*>(QStringLiteral("chars_inspect_btn")) : nullptr;
    auto* tabs = viewer ? viewer->findChild<QTabWidget*>(QStringLiteral("tabWidget")) : nullptr;
    const int glyphIndex = int(pageNames().indexOf(QStringLiteral("glyph")));
    if (!inspect || !tabs || glyphIndex >= tabs->count()) {
        setError(error, QStringLiteral("the viewer has no glyph inspector"));
        return false;
    }
    // An empty chip means nothing is selected. This is tested before the click, so the caller gets
    // the reason rather than a timeout.
    auto* chip = viewer->findChild<QAbstractButton*>(QStringLiteral("chars_meta_code_btn"));
    if (!chip || chip->text().isEmpty()) {
        setError(error, QStringLiteral("--inspect needs a selected character (--select)"));
        return false;
    }
    // click() does nothing on a disabled button; the tab then stays as it was and the wait below
    // reports it.
    inspect->click();
    if (!waitUntil([&] { return tabs->currentIndex() == glyphIndex; }, deadlineMs)) {
        setError(error, QStringLiteral("timed out after %1 waiting for the glyph inspector").arg(seconds(deadlineMs)));
        return false;
    }
    // Null when the page is no scroll area; the canvas then stays null as well, so the scroll call
    // at the end is reached only with both present.
    auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(glyphIndex));
    QWidget* canvas = nullptr;
    // The canvas has no object name of its own; it is the inspector's one glyph preview.
    if (scroll && scroll->widget()) {
        const QList<QWidget*> children = scroll->widget()->findChildren<QWidget*>();
        for (QWidget* child : children) {
            // Compared by class name because the plugin's class is not known here, so a cast to it
            // is impossible. The name must match exactly.
            if (qstrcmp(child->metaObject()->className(), "GlyphPreviewWidget") == 0) {
                canvas = child;
                break;
            }
        }
    }
    if (!canvas) {
        setError(error, QStringLiteral("the glyph inspector has no canvas"));
        return false;
    }
    // The inspector scrolls to its top after the page's layout; the canvas is brought into view
    // after that, as a double-click on the grid would.
    QCoreApplication::processEvents();
    // Handling the first round can post further events, such as layout requests; they are
    // delivered here so that the scroll works with final positions.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    scroll->ensureWidgetVisible(canvas, 0, 0);
    return true;
}

} // namespace pagedriver
