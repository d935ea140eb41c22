/*
 * Operates the viewer's pages from outside, as a user would, by finding its widgets by object
 * name. A page is shown by its tab position; a character is selected by typing its code into the
 * filter field and pressing Return. Failures return false and put a reason into the error string
 * if the caller gave one. Selecting runs nested event loops, so the viewer must stay alive until
 * the call returns.
 */
#include "host/pagedriver.h"

#include "plugin/viewerbase.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

namespace pagedriver {

namespace {

void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Longer than the search field's debounce.
constexpr int kFilterSettleMs = 150;

QString formatCodePoint(uint cp)
{
    return QStringLiteral("U+%1").arg(cp, 4, 16, QLatin1Char('0')).toUpper();
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

QStringList pageNames()
{
    // The position in this list is the tab index that showPage sets, so the order must match the
    // viewer's tabs.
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
    QString digits = text.trimmed();
    // The prefix is required: "U+0041" leaves "0041" and gives 65, while a plain "0041" is
    // refused.
    if (!digits.startsWith(QLatin1String("U+"), Qt::CaseInsensitive)
        && !digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return 0;
    digits = digits.mid(2);
    // Six hex digits are enough for 10FFFF, and they cannot overflow the conversion.
    if (digits.isEmpty() || digits.size() > 6)
        return 0;
    bool ok = false;
    const uint cp = digits.toUInt(&ok, 16);
    return ok && cp <= 0x10FFFF ? cp : 0;
}

bool selectCodePoint(ViewerBase* viewer, uint codePoint, QString* error)
{
    auto* edit = viewer ? viewer->findChild<QLineEdit*>(QStringLiteral("chars_filter_edit")) : nullptr;
    if (!edit) {
        setError(error, QStringLiteral("the viewer has no characters page"));
        return false;
    }
    const QString code = formatCodePoint(codePoint);
    edit->setText(code);
    // The filter is applied with a delay; Return sent too early would act on the old list.
    waitFor(kFilterSettleMs);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
    edit->clear();
    waitFor(kFilterSettleMs);

    // The selection strip names the selected character.
    auto* chip = viewer->findChild<QAbstractButton*>(QStringLiteral("chars_meta_code_btn"));
    // The key press reports nothing back, so the code shown in the strip is what tells whether the
    // character was selected.
    if (!chip || !chip->text().contains(code, Qt::CaseInsensitive)) {
        setError(error, QStringLiteral("%1 is not a character of this face").arg(code));
        return false;
    }
    return true;
}

} // namespace pagedriver
