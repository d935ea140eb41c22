#pragma once

#include "widgetkit/wheelnotchaccumulator.h"

#include <QString>
#include <QTextEdit>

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
    // Bounded to 1.0..2.5 and applied to every paragraph, also when unchanged.
    void setLineHeight(double factor);
    double lineHeightFactor() const { return lineHeight; }

signals:
    void sigToast(const QString& msg);
    void sigUserEdited();
    void sigZoomRequested(int steps);
    void sigFocusChanged(bool focused);

protected:
    bool event(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    class LineHeightKeeper;

    void applyLineHeightToAll();
    // The line-height formats merged into every block; records nothing when the document does not.
    void mergeLineHeightIntoBlocks();
    bool lineHeightUniform() const;
    void onContentsChanged();
    void reportIfTextChanged();
    // One user undo or redo: steps over history entries that change no text (line-height passes),
    // so the line height always stays the one set.
    void stepHistory(bool redo);

    double dpr = 1.0;
    double lineHeight = 1.4;
    bool applyingLineHeight = false;
    bool settingText = false;
    bool composing = false;
    bool steppingHistory = false;
    // The plain text last reported (or set): a change of formats alone is no user edit.
    QString knownText;
    fontui::WheelNotchAccumulator wheelNotches;
};
