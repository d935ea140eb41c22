#pragma once

#include "widgetkit/wheelnotchaccumulator.h"

#include <QString>
#include <QTextEdit>

#include <memory>

class QContextMenuEvent;
class QMimeData;

// The editable specimen of the Text tab: plain text only, one proportional line height on every
// paragraph, pastes capped at 10000 UTF-16 units, Ctrl+wheel as zoom requests and Escape to leave.
// It tells the user's edits apart from programmatic text changes.
class FontPreviewEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit FontPreviewEdit(QWidget* parent = nullptr);

    void setDpr(double dpr);

    // Replaces the whole text; nothing is left to undo and no sigUserEdited follows.
    void setPreviewText(const QString& text);
    // Bounded to 1.0..2.5 and applied to every paragraph, also when unchanged. A change is one
    // step of the history.
    void setLineHeight(double factor);
    // As setLineHeight, but joins the last step when that is a line-height change nothing has
    // followed (the moves of one slider drag); a run back to where it started leaves no step.
    void extendLineHeight(double factor);
    double lineHeightFactor() const { return lineHeight; }

signals:
    void sigToast(const QString& msg);
    void sigUserEdited();
    void sigZoomRequested(int steps);
    void sigFocusChanged(bool focused);
    // An undo or redo put this line height back.
    void sigLineHeightRestored(double factor);

protected:
    bool event(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    class HistoryFixer;
    class LineHeightStep;
    struct LineHeightChange;
    // How a key that edits can be recorded while QTextEdit handles it.
    enum class KeyStep { Afterwards, NewStep, JoinDeletion };

    void recordLineHeight(double factor, bool extend);
    // Run by a line-height step while the document undoes or redoes it.
    void takeLineHeightFromHistory(double factor);

    void applyLineHeightToAll();
    // The line-height formats merged into every block; records nothing when the document does not.
    void mergeLineHeightIntoBlocks();
    bool lineHeightUniform() const;
    // Paragraph heights and the margin as the editor's settings give them. Run by the history's
    // fixers while the document undoes or redoes, so nothing it changes is recorded.
    void matchSettings();
    bool settingsMatched() const;
    // Brings the document to the settings without adding to its history or dropping redo steps.
    void applyUnrecorded();
    void onContentsChanged();
    void reportIfTextChanged();
    // One user undo or redo: exactly one step of the document's history.
    void stepHistory(bool redo);
    // Gives a history step that QTextEdit just recorded a fixer at its start, so that undoing it
    // ends with the paragraphs at the current line height.
    void settleHistory();
    template <typename Handler>
    bool settledAfter(Handler handler);
    KeyStep keyStepFor(const QKeyEvent* e) const;
    // Handles the key inside a step that already opens with its fixer (or joins the deletion run),
    // so the edit is laid out once and nothing is undone to record it.
    void keyIntoOwnStep(QKeyEvent* e, KeyStep step);
    // What the newest step's edit did, as one replacement at pos: where a deletion run goes on and
    // where typing may join the step.
    void noteStepEdit(int pos, int removed, int inserted);

    double dpr = 1.0;
    double lineHeight = 1.4;
    bool applyingLineHeight = false;
    bool settingText = false;
    bool composing = false;
    bool steppingHistory = false;
    bool recordingOwnStep = false;
    bool newStepPending = false;
    bool rawTextDirty = false;
    // Set while the history is stepped through only to bring the document to the settings.
    bool fixingSettings = false;
    // The document's raw text when the history last settled.
    QString historyText;
    // A deletion run recorded by settleHistory, which the next adjacent deletion joins as QTextEdit
    // would: its position and the step count when it was recorded.
    int deletionRunPos = -1;
    int deletionRunStep = -1;
    // Where the newest step's last inserted text ends (-1: it ends with no insertion); valid while
    // tailKnown. Typing there may join that step, so such a key is left to QTextEdit.
    int tailInsertEnd = -1;
    bool tailKnown = false;
    int stepCount = 0;
    int eventDepth = 0;
    // The last line-height step while it is the newest one, and the step count it was left at.
    std::weak_ptr<LineHeightChange> openLineHeightChange;
    int openLineHeightStep = -1;
    // The plain text last reported (or set): a change of formats alone is no user edit.
    QString knownText;
    fontui::WheelNotchAccumulator wheelNotches;
};
