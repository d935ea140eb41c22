/*
 * Implements a plain-text editor that keeps one line height on every paragraph and tells user
 * edits from its own changes. Changes arrive through textChanged, are ignored while one of three
 * guard flags is set, and are otherwise compared with knownText before sigUserEdited goes out.
 * Line-height passes are recorded in the undo history, so undo and redo go through stepHistory,
 * which passes over them. Escape, Ctrl+wheel, pastes and the context menu are intercepted before
 * the base class sees them.
 */
#include "tabs/text/fontpreviewedit.h"

#include "tabs/text/textlimits.h"
#include "widgetkit/fontui.h"

#include <QAbstractUndoItem>
#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

namespace {

constexpr double kMinLineHeight = 1.0;
constexpr double kMaxLineHeight = 2.5;

// Shift+Escape still counts as plain; Ctrl or Alt makes it another key.
bool isPlainEscape(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Escape &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

// Sits at both ends of every line-height pass in the undo history. The document runs it with
// recording off while it undoes or redoes the pass, so the pass never brings an old line height
// back: the height is the editor's setting, not part of the text's history.
class FontPreviewEdit::LineHeightKeeper : public QAbstractUndoItem
{
public:
    explicit LineHeightKeeper(FontPreviewEdit* edit) : edit(edit) {}

    void undo() override { keep(); }
    void redo() override { keep(); }

private:
    void keep()
    {
        // The flag is already set while a pass is being applied, so a keeper never starts a merge
        // inside another one.
        if (!edit || edit->applyingLineHeight) {
            return;
        }
        const QScopedValueRollback<bool> guard(edit->applyingLineHeight, true);
        edit->mergeLineHeightIntoBlocks();
    }

    QPointer<FontPreviewEdit> edit;
};

FontPreviewEdit::FontPreviewEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setProperty("is_readonly", true);
    horizontalScrollBar()->setProperty("is_readonly", true);
    setFocusPolicy(Qt::ClickFocus);
    document()->setDocumentMargin(fontui::dpf(8, dpr));
    connect(this, &QTextEdit::textChanged, this, &FontPreviewEdit::onContentsChanged);
}

void FontPreviewEdit::setDpr(double ratio)
{
    if (!fontui::storeDpr(dpr, ratio)) {
        return;
    }
    document()->setDocumentMargin(fontui::dpf(8, dpr));
}

// The order matters: the line-height pass records its own undo entries, so the stacks are cleared
// after it, and knownText is taken last so that the next comparison starts from this text.
void FontPreviewEdit::setPreviewText(const QString& text)
{
    {
        const QScopedValueRollback<bool> guard(settingText, true);
        QTextEdit::setPlainText(text);
    }
    applyLineHeightToAll();
    document()->clearUndoRedoStacks(QTextDocument::UndoAndRedoStacks);
    knownText = toPlainText();
}

void FontPreviewEdit::setLineHeight(double factor)
{
    // A factor of 3.0 is stored as 2.5, and 0.5 as 1.0.
    lineHeight = qBound(kMinLineHeight, factor, kMaxLineHeight);
    applyLineHeightToAll();
}

void FontPreviewEdit::applyLineHeightToAll()
{
    QTextDocument* doc = document();
    if (applyingLineHeight || !doc) {
        return;
    }
    const QScopedValueRollback<bool> guard(applyingLineHeight, true);
    const bool recorded = doc->isUndoRedoEnabled();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // Undo runs the entries backwards and ends at the first keeper, redo ends at the second, so in
    // both directions the current height is merged after the old formats have come back.
    if (recorded) {
        doc->appendUndoItem(new LineHeightKeeper(this));
    }
    mergeLineHeightIntoBlocks();
    if (recorded) {
        doc->appendUndoItem(new LineHeightKeeper(this));
    }
    cursor.endEditBlock();
}

void FontPreviewEdit::mergeLineHeightIntoBlocks()
{
    QTextDocument* doc = document();
    QTextBlockFormat format;
    // Proportional heights are percentages: a factor of 1.4 is set as 140. Merging leaves the
    // other block properties alone.
    format.setLineHeight(lineHeight * 100.0, QTextBlockFormat::ProportionalHeight);
    QTextCursor cursor(doc);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(format);
    }
}

bool FontPreviewEdit::lineHeightUniform() const
{
    const double wanted = lineHeight * 100.0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.lineHeightType() != QTextBlockFormat::ProportionalHeight ||
            !qFuzzyCompare(format.lineHeight(), wanted)) {
            return false;
        }
    }
    return true;
}

void FontPreviewEdit::onContentsChanged()
{
    // These three callers settle the text themselves: setPreviewText stores it, a line-height pass
    // leaves it alone, and stepHistory reports once at its end.
    if (settingText || applyingLineHeight || steppingHistory) {
        return;
    }
    reportIfTextChanged();
}

void FontPreviewEdit::reportIfTextChanged()
{
    QString text = toPlainText();
    if (text == knownText) {
        return;
    }
    knownText = std::move(text);
    emit sigUserEdited();
}

void FontPreviewEdit::stepHistory(bool redo)
{
    QTextDocument* doc = document();
    if (!doc || isReadOnly() || !doc->isUndoRedoEnabled()) {
        return;
    }
    {
        // Keeps the intermediate steps silent; the single comparison at the end of the method
        // decides whether sigUserEdited is sent.
        const QScopedValueRollback<bool> guard(steppingHistory, true);
        const QString before = toPlainText();
        while (redo ? doc->isRedoAvailable() : doc->isUndoAvailable()) {
            const int left = redo ? doc->availableRedoSteps() : doc->availableUndoSteps();
            redo ? QTextEdit::redo() : QTextEdit::undo();
            // Stops at the first step that alters the text. With two line-height passes above a
            // typed word, one call undoes both passes and the word.
            if (toPlainText() != before) {
                break;
            }
            if ((redo ? doc->availableRedoSteps() : doc->availableUndoSteps()) >= left) {
                break; // no progress
            }
        }
    }
    // Text put back by the history carries the paragraph formats it had when it was removed.
    if (!lineHeightUniform()) {
        applyLineHeightToAll();
    }
    reportIfTextChanged();
}

bool FontPreviewEdit::event(QEvent* e)
{
    // Accepting the override makes Qt deliver Escape as a key press here instead of triggering a
    // shortcut bound to it.
    if (e->type() == QEvent::ShortcutOverride && isPlainEscape(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::Paint) {
        // The viewport paints the text; the frame and the scroll-bar corner are never drawn.
        return true;
    }
    return QTextEdit::event(e);
}

void FontPreviewEdit::wheelEvent(QWheelEvent* e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        // Zero steps means the movement has not yet made up a step; the event is accepted all the
        // same, so the text does not scroll during a zoom gesture.
        const int steps = wheelNotches.add(e);
        if (steps != 0) {
            emit sigZoomRequested(steps);
        }
        e->accept();
        return;
    }
    // A plain scroll discards any partial zoom movement.
    wheelNotches.reset();
    QTextEdit::wheelEvent(e);
}

void FontPreviewEdit::keyPressEvent(QKeyEvent* e)
{
    if (isPlainEscape(e)) {
        // During input-method composition Escape belongs to the base class, and the editor keeps
        // its focus.
        if (composing) {
            QTextEdit::keyPressEvent(e);
            e->accept();
            return;
        }
        e->accept();
        // Queued so that focus leaves only after this key event has been handled.
        QMetaObject::invokeMethod(this, [this] { clearFocus(); }, Qt::QueuedConnection);
        return;
    }
    if (!isReadOnly() && (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))) {
        stepHistory(e->matches(QKeySequence::Redo));
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void FontPreviewEdit::focusInEvent(QFocusEvent* e)
{
    QTextEdit::focusInEvent(e);
    emit sigFocusChanged(true);
}

void FontPreviewEdit::focusOutEvent(QFocusEvent* e)
{
    composing = false;
    QTextEdit::focusOutEvent(e);
    emit sigFocusChanged(false);
}

void FontPreviewEdit::inputMethodEvent(QInputMethodEvent* e)
{
    composing = !e->preeditString().isEmpty();
    QTextEdit::inputMethodEvent(e);
}

void FontPreviewEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source) {
        return;
    }
    QString text = source->text();
    if (text.isEmpty()) {
        return;
    }
    if (text.size() > textlimits::kMaxTextUnits) {
        text = textlimits::safeLeft(text, textlimits::kMaxTextUnits);
        emit sigToast(tr("Pasted text was truncated to %1 characters").arg(textlimits::kMaxTextUnits));
    }
    QTextCursor cursor = textCursor();
    // The outer edit block joins the insertion and the line-height pass into one undo step.
    // textChanged follows when it closes, after applyingLineHeight is released, so the paste is
    // reported as a user edit.
    cursor.beginEditBlock();
    insertPlainText(text);
    applyLineHeightToAll();
    cursor.endEditBlock();
}

void FontPreviewEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu(e->pos());
    if (!menu) {
        return;
    }
    // The menu's Undo and Redo take the same steps as the keys.
    for (QAction* action : menu->actions()) {
        const bool undo = action->objectName() == QLatin1String("edit-undo");
        const bool redo = action->objectName() == QLatin1String("edit-redo");
        if (undo || redo) {
            // The stock connection has to go first, or one click would step the history twice.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, redo] { stepHistory(redo); });
        }
    }
    // popup returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}
