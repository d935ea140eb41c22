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
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr double kMinLineHeight = 1.0;
constexpr double kMaxLineHeight = 2.5;

// Shift+Escape still counts as plain; Ctrl or Alt makes it another key.
bool isPlainEscape(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Escape &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Where the user's cursor and view were, put back after the history was stepped through for a fixer.
class ViewKeeper
{
public:
    explicit ViewKeeper(QTextEdit* edit)
        : edit(edit), anchor(edit->textCursor().anchor()), position(edit->textCursor().position()),
          horizontal(edit->horizontalScrollBar()->value()), vertical(edit->verticalScrollBar()->value())
    {
    }
    ~ViewKeeper()
    {
        QTextCursor cursor = edit->textCursor();
        if (cursor.anchor() != anchor || cursor.position() != position) {
            const int last = std::max(0, edit->document()->characterCount() - 1);
            cursor.setPosition(qBound(0, anchor, last));
            cursor.setPosition(qBound(0, position, last), QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
        }
        edit->horizontalScrollBar()->setValue(horizontal);
        edit->verticalScrollBar()->setValue(vertical);
    }
    ViewKeeper(const ViewKeeper&) = delete;
    ViewKeeper& operator=(const ViewKeeper&) = delete;

private:
    QTextEdit* edit;
    int anchor;
    int position;
    int horizontal;
    int vertical;
};

// The change from one raw text to another as one replacement; document positions count UTF-16
// units as the raw text does.
struct Replacement
{
    int pos = 0;
    int removed = 0;
    QString inserted;

    bool deletion() const { return removed > 0 && inserted.isEmpty(); }
};

Replacement replacementBetween(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix)) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix)) {
        ++suffix;
    }
    Replacement change;
    change.pos = int(prefix);
    change.removed = int(before.size() - prefix - suffix);
    change.inserted = after.mid(prefix, after.size() - prefix - suffix);
    return change;
}

bool isTypedText(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

// Opens every history step (and is the whole of a throwaway one). The document runs it with
// recording off while it undoes or redoes, so it can bring the paragraphs to the current line
// height without touching the history: first thing on redo, last thing on undo.
class FontPreviewEdit::HistoryFixer : public QAbstractUndoItem
{
public:
    explicit HistoryFixer(FontPreviewEdit* edit) : edit(edit) {}

    void undo() override { fix(); }
    void redo() override { fix(); }

private:
    void fix()
    {
        if (edit && !edit->applyingLineHeight) {
            edit->matchSettings();
        }
    }

    QPointer<FontPreviewEdit> edit;
};

struct FontPreviewEdit::LineHeightChange
{
    double from = 1.4;
    double to = 1.4;
    // The next undo leaves the document alone: set while the change is recorded or extended, so
    // that the redo after it applies the height with the document's recording off.
    bool skipUndo = false;
};

// A line-height change as a step of its own: undo and redo bring back the height on either side
// of it, in the paragraphs and in the editor's setting.
class FontPreviewEdit::LineHeightStep : public QAbstractUndoItem
{
public:
    LineHeightStep(FontPreviewEdit* edit, std::shared_ptr<LineHeightChange> change)
        : edit(edit), change(std::move(change))
    {
    }

    void undo() override
    {
        if (change->skipUndo) {
            change->skipUndo = false;
            return;
        }
        take(change->from);
    }
    void redo() override { take(change->to); }

private:
    void take(double factor)
    {
        if (edit) {
            edit->takeLineHeightFromHistory(factor);
        }
    }

    QPointer<FontPreviewEdit> edit;
    std::shared_ptr<LineHeightChange> change;
};

FontPreviewEdit::FontPreviewEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setProperty("is_readonly", true);
    horizontalScrollBar()->setProperty("is_readonly", true);
    setFocusPolicy(Qt::ClickFocus);
    document()->setDocumentMargin(fontui::dpf(8, dpr));
    // The margin is a setting, not an edit.
    document()->clearUndoRedoStacks(QTextDocument::UndoAndRedoStacks);
    connect(this, &QTextEdit::textChanged, this, &FontPreviewEdit::onContentsChanged);
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] {
        ++stepCount;
        if (!recordingOwnStep && !steppingHistory && !settingText && !applyingLineHeight) {
            newStepPending = true;
            tailKnown = false;
        }
    });
}

void FontPreviewEdit::setDpr(double ratio)
{
    if (!fontui::storeDpr(dpr, ratio)) {
        return;
    }
    applyUnrecorded();
}

void FontPreviewEdit::setPreviewText(const QString& text)
{
    {
        const QScopedValueRollback<bool> guard(settingText, true);
        QTextEdit::setPlainText(text);
        matchSettings(); // recorded, and cleared with the rest below
    }
    document()->clearUndoRedoStacks(QTextDocument::UndoAndRedoStacks);
    knownText = toPlainText();
    historyText = document()->toRawText();
    newStepPending = false;
    rawTextDirty = false;
    deletionRunStep = -1;
    // An empty history: no step for a key to join.
    tailInsertEnd = -1;
    tailKnown = true;
}

void FontPreviewEdit::setLineHeight(double factor)
{
    recordLineHeight(factor, false);
}

void FontPreviewEdit::extendLineHeight(double factor)
{
    recordLineHeight(factor, true);
}

void FontPreviewEdit::recordLineHeight(double factor, bool extend)
{
    const double wanted = qBound(kMinLineHeight, factor, kMaxLineHeight);
    QTextDocument* doc = document();
    if (!doc || !doc->isUndoRedoEnabled()) {
        lineHeight = wanted;
        applyLineHeightToAll();
        return;
    }
    std::shared_ptr<LineHeightChange> change = openLineHeightChange.lock();
    const bool join = extend && change && openLineHeightStep == stepCount && doc->isUndoAvailable() &&
                      !doc->isRedoAvailable();
    if (!join && qFuzzyCompare(wanted, lineHeight)) {
        applyLineHeightToAll(); // no change, no step; only mends a stray paragraph
        return;
    }
    {
        const QScopedValueRollback<bool> own(recordingOwnStep, true);
        const QScopedValueRollback<bool> quiet(steppingHistory, true);
        const ViewKeeper keeper(this);
        if (join) {
            change->to = wanted;
        } else {
            change = std::make_shared<LineHeightChange>();
            change->from = lineHeight;
            change->to = wanted;
            doc->appendUndoItem(new LineHeightStep(this, change));
        }
        // Through the history, so that the step is all it records of the change.
        change->skipUndo = true;
        doc->undo();
        doc->redo();
        if (join && qFuzzyCompare(change->from, change->to)) {
            doc->undo();
            doc->clearUndoRedoStacks(QTextDocument::RedoStack);
            change.reset();
        }
    }
    openLineHeightChange = change;
    openLineHeightStep = stepCount;
    tailKnown = false;
}

void FontPreviewEdit::takeLineHeightFromHistory(double factor)
{
    lineHeight = factor;
    matchSettings();
    if (!recordingOwnStep && !fixingSettings) {
        emit sigLineHeightRestored(factor);
    }
}

void FontPreviewEdit::applyLineHeightToAll()
{
    if (applyingLineHeight || !document()) {
        return;
    }
    applyUnrecorded();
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

void FontPreviewEdit::matchSettings()
{
    QTextDocument* doc = document();
    const QScopedValueRollback<bool> guard(applyingLineHeight, true);
    const qreal margin = fontui::dpf(8, dpr);
    if (!qFuzzyCompare(doc->documentMargin(), margin)) {
        doc->setDocumentMargin(margin);
    }
    if (!lineHeightUniform()) {
        mergeLineHeightIntoBlocks();
    }
}

bool FontPreviewEdit::settingsMatched() const
{
    return qFuzzyCompare(document()->documentMargin(), fontui::dpf(8, dpr)) && lineHeightUniform();
}

void FontPreviewEdit::applyUnrecorded()
{
    QTextDocument* doc = document();
    if (!doc || settingsMatched()) {
        return;
    }
    if (!doc->isUndoRedoEnabled()) {
        matchSettings();
        return;
    }
    {
        const QScopedValueRollback<bool> guard(steppingHistory, true);
        const QScopedValueRollback<bool> fixing(fixingSettings, true);
        const ViewKeeper keeper(this);
        if (!doc->isRedoAvailable()) {
            // A throwaway step: undoing it runs the fixer, and it leaves nothing behind.
            doc->appendUndoItem(new HistoryFixer(this));
            doc->undo();
            doc->clearUndoRedoStacks(QTextDocument::RedoStack);
        } else {
            // The next redo step opens with a fixer, which its undo runs last.
            doc->redo();
            doc->undo();
        }
    }
    if (!settingsMatched()) {
        // A step that QTextEdit recorded without a fixer (during a composition): the height the
        // user set matters more than the redo steps.
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        matchSettings();
        cursor.endEditBlock();
        tailKnown = false;
    }
    historyText = doc->toRawText();
    rawTextDirty = false;
}

void FontPreviewEdit::onContentsChanged()
{
    rawTextDirty = true;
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
    settleHistory();
    // A height change after an undo or redo is a step of its own.
    openLineHeightChange.reset();
    {
        const QScopedValueRollback<bool> guard(steppingHistory, true);
        redo ? QTextEdit::redo() : QTextEdit::undo();
    }
    // A redo puts text back with the paragraph formats it was typed with.
    applyUnrecorded();
    historyText = doc->toRawText();
    rawTextDirty = false;
    newStepPending = false;
    deletionRunStep = -1;
    tailKnown = false;
    reportIfTextChanged();
}

void FontPreviewEdit::settleHistory()
{
    QTextDocument* doc = document();
    if (!doc || settingText || steppingHistory || recordingOwnStep || applyingLineHeight) {
        return;
    }
    if (!newStepPending) {
        if (rawTextDirty) {
            // A key that joined the newest step, or a change of formats: where it ends is not known.
            historyText = doc->toRawText();
            rawTextDirty = false;
            tailKnown = false;
        }
        return;
    }
    if (composing) {
        return; // settled once the composition is over, from the text before the step
    }
    newStepPending = false;
    rawTextDirty = false;
    const QString before = historyText;
    const QString after = doc->toRawText();
    historyText = after;
    tailKnown = false;
    if (!doc->isUndoRedoEnabled() || !doc->isUndoAvailable() || doc->isRedoAvailable()) {
        return;
    }

    const Replacement change = replacementBetween(before, after);
    const int pos = change.pos;
    const int removed = change.removed;
    const QString& inserted = change.inserted;
    const bool deletion = change.deletion();
    // Backspace and Delete runs stay one step, as QTextEdit keeps them.
    const bool joinRun = deletion && deletionRunStep == stepCount - 1 &&
                         (pos == deletionRunPos || pos + removed == deletionRunPos);

    const QScopedValueRollback<bool> own(recordingOwnStep, true);
    const QScopedValueRollback<bool> quiet(steppingHistory, true);
    const ViewKeeper keeper(this);
    doc->undo();
    if (doc->toRawText() != before) {
        doc->redo(); // more than one step: leave it as recorded
        deletionRunStep = -1;
        tailKnown = false;
        return;
    }
    QTextCursor cursor(doc);
    if (joinRun && doc->isUndoAvailable()) {
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
        doc->appendUndoItem(new HistoryFixer(this));
    }
    cursor.setPosition(pos);
    cursor.setPosition(pos + removed, QTextCursor::KeepAnchor);
    if (inserted.isEmpty()) {
        cursor.removeSelectedText();
    } else {
        cursor.insertText(inserted);
    }
    cursor.endEditBlock();
    rawTextDirty = false; // the text is the one the step was recorded from
    noteStepEdit(pos, removed, int(inserted.size()));
}

void FontPreviewEdit::noteStepEdit(int pos, int removed, int inserted)
{
    deletionRunStep = removed > 0 && inserted == 0 ? stepCount : -1;
    deletionRunPos = pos;
    tailInsertEnd = inserted > 0 ? pos + inserted : -1;
    tailKnown = true;
}

template <typename Handler>
bool FontPreviewEdit::settledAfter(Handler handler)
{
    // Only after the outermost event: QTextEdit sends events to itself in the middle of an edit.
    bool handled = false;
    {
        const QScopedValueRollback<int> depth(eventDepth, eventDepth + 1);
        handled = handler();
    }
    if (eventDepth == 0) {
        settleHistory();
    }
    return handled;
}

bool FontPreviewEdit::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride && isPlainEscape(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::Paint) {
        // The viewport paints the text; the frame and the scroll-bar corner are never drawn.
        return true;
    }
    return settledAfter([&] { return QTextEdit::event(e); });
}

bool FontPreviewEdit::viewportEvent(QEvent* e)
{
    // Drops and middle-button pastes arrive here.
    return settledAfter([&] { return QTextEdit::viewportEvent(e); });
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
        if (composing) {
            QTextEdit::keyPressEvent(e);
            e->accept();
            return;
        }
        e->accept();
        QMetaObject::invokeMethod(this, [this] { clearFocus(); }, Qt::QueuedConnection);
        return;
    }
    if (!isReadOnly() && (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))) {
        stepHistory(e->matches(QKeySequence::Redo));
        e->accept();
        return;
    }
    const KeyStep step = keyStepFor(e);
    if (step != KeyStep::Afterwards) {
        keyIntoOwnStep(e, step);
        return;
    }
    QTextEdit::keyPressEvent(e);
}

FontPreviewEdit::KeyStep FontPreviewEdit::keyStepFor(const QKeyEvent* e) const
{
    // Only where it is certain which step the key's edit belongs to; any other key is recorded by
    // QTextEdit and settled afterwards. Appending the fixer drops the redo steps, so none may exist.
    const QTextDocument* doc = document();
    if (eventDepth != 1 || !tailKnown || newStepPending || composing || isReadOnly() || overwriteMode() ||
        !doc || !doc->isUndoRedoEnabled() || doc->isRedoAvailable()) {
        return KeyStep::Afterwards;
    }
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        return KeyStep::Afterwards;
    }
    const int at = cursor.position();
    const bool runOpen = deletionRunStep == stepCount;
    const bool backspace = e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier);
    if (backspace) {
        if (cursor.atBlockStart() && (cursor.blockFormat().indent() > 0 || cursor.currentList())) {
            return KeyStep::Afterwards; // a format change, not a deletion
        }
        // It takes one character (at most a few units) before the cursor.
        if (!runOpen || deletionRunPos > at || deletionRunPos < at - 8) {
            return KeyStep::NewStep;
        }
        return deletionRunPos == at ? KeyStep::JoinDeletion : KeyStep::Afterwards;
    }
    if (e->matches(QKeySequence::Delete)) {
        // It takes one character, of a length not known here, after the cursor.
        if (!runOpen || deletionRunPos < at) {
            return KeyStep::NewStep;
        }
        return deletionRunPos == at ? KeyStep::JoinDeletion : KeyStep::Afterwards;
    }
    if (isTypedText(e)) {
        // Typing where the newest step's insertion ends joins that step.
        return at == tailInsertEnd ? KeyStep::Afterwards : KeyStep::NewStep;
    }
    return KeyStep::Afterwards;
}

void FontPreviewEdit::keyIntoOwnStep(QKeyEvent* e, KeyStep step)
{
    QTextDocument* doc = document();
    const QString before = rawTextDirty ? doc->toRawText() : historyText;
    const int commandsBefore = doc->availableUndoSteps();
    const int stepsBefore = stepCount;
    QScrollBar* hbar = horizontalScrollBar();
    QScrollBar* vbar = verticalScrollBar();
    const int horizontal = hbar->value();
    const int vertical = vbar->value();
    const int paragraph = textCursor().block().position();
    {
        const QScopedValueRollback<bool> own(recordingOwnStep, true);
        QTextCursor block(doc);
        if (step == KeyStep::JoinDeletion) {
            block.joinPreviousEditBlock();
        } else {
            block.beginEditBlock();
            doc->appendUndoItem(new HistoryFixer(this));
        }
        // QTextEdit asks where the cursor is before the step closes and the edit is laid out: the
        // paragraph's stale lines would be shaped again only to be thrown away (a long paragraph
        // costs a whole shaping). Without lines it answers at once, at the cursor's old place; the
        // layout of the edit gives the paragraph its lines and place back.
        const QPointF cursorAt = QPointF(cursorRect().topLeft()) + QPointF(horizontal, vertical);
        if (QTextLayout* lines = textCursor().block().layout()) {
            lines->clearLayout();
            lines->setPosition(cursorAt);
        }
        QTextEdit::keyPressEvent(e);
        block.endEditBlock();
    }
    for (const QTextBlock& shown : {doc->findBlock(paragraph), textCursor().block()}) {
        if (shown.isValid() && shown.layout() && shown.layout()->lineCount() == 0) {
            doc->markContentsDirty(shown.position(), shown.length()); // the key edited nothing there
        }
    }
    const QString after = doc->toRawText();
    if (after == before) {
        if (doc->availableUndoSteps() == commandsBefore + (step == KeyStep::NewStep ? 1 : 0)) {
            // The key edited nothing: no step of its own is left.
            if (step == KeyStep::NewStep) {
                const QScopedValueRollback<bool> quiet(steppingHistory, true);
                doc->undo();
                doc->clearUndoRedoStacks(QTextDocument::RedoStack);
            }
            stepCount = stepsBefore;
        } else {
            tailKnown = false;
        }
        historyText = after;
        rawTextDirty = false;
        return;
    }
    historyText = after;
    rawTextDirty = false;
    const Replacement change = replacementBetween(before, after);
    noteStepEdit(change.pos, change.removed, int(change.inserted.size()));
    // QTextEdit scrolled to the cursor before the step closed and laid the edit out: scroll as it
    // would have with the edit laid out.
    hbar->setValue(horizontal);
    vbar->setValue(vertical);
    ensureCursorVisible();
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
    tailKnown = false;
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
    QTextDocument* doc = document();
    QTextCursor cursor = textCursor();
    const QScopedValueRollback<bool> own(recordingOwnStep, true);
    cursor.beginEditBlock();
    if (doc->isUndoRedoEnabled()) {
        doc->appendUndoItem(new HistoryFixer(this));
    }
    insertPlainText(text);
    // Pasted paragraphs take the format of the one pasted into; this only mends a stray one.
    {
        const QScopedValueRollback<bool> guard(applyingLineHeight, true);
        if (!lineHeightUniform()) {
            mergeLineHeightIntoBlocks();
        }
    }
    cursor.endEditBlock();
    deletionRunStep = -1;
    tailKnown = false;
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
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, redo] { stepHistory(redo); });
        } else {
            // Cut, Paste and Delete record their step after the menu's own handler.
            connect(action, &QAction::triggered, this, &FontPreviewEdit::settleHistory);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}
