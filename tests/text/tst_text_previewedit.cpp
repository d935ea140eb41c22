/*
 * Drives a FontPreviewEdit through pastes, key presses, input method events, wheel turns and its
 * context menu, then checks its text, signals, undo history and paragraph heights. Line height is
 * the thread through most of the undo tests: the editor holds a factor such as 1.4, the document
 * holds the same value as 140 percent on each paragraph, and the two must agree after undo and
 * redo. Changing the height is an undo step of its own but not a user edit, so tests count
 * sigUserEdited and sigLineHeightRestored separately. Each test builds its own editor, so no state
 * passes from one to the next. Spies are often created after the setup, so that their counts cover
 * just the action under test.
 */
#include "tabs/text/fontpreviewedit.h"

#include "texttest.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

// Pastes and drops reach insertFromMimeData; the probe calls it directly.
class ProbeEdit : public FontPreviewEdit
{
public:
    using FontPreviewEdit::FontPreviewEdit;
    using FontPreviewEdit::insertFromMimeData;
};

// Gives one entry per paragraph, in document order. A paragraph whose height is not proportional
// yields -1, which matches no percentage the tests ask for, so a block that missed its format
// shows up as a failure and not as a plausible number.
QList<double> blockLineHeights(const QTextDocument* document)
{
    QList<double> heights;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        heights << (format.lineHeightType() == QTextBlockFormat::ProportionalHeight ? format.lineHeight() : -1.0);
    }
    return heights;
}

// Every paragraph at one proportional height (in percent).
bool allAtHeight(const QTextDocument* document, double percent, qsizetype blocks)
{
    // The count is compared first, so a lost or extra paragraph fails even when the remaining
    // heights are right. The whole list is printed because QVERIFY around this call reports just
    // the expression, not the values.
    const QList<double> heights = blockLineHeights(document);
    if (heights.size() != blocks) {
        qWarning() << "blocks" << heights;
        return false;
    }
    for (double height : heights) {
        if (!qFuzzyCompare(height, percent)) {
            qWarning() << "heights" << heights;
            return false;
        }
    }
    return true;
}

} // namespace

// Qt Test runs the private slots as tests in declaration order and feeds a slot from the one with
// the same name plus _data, once per row. Renaming a test therefore means renaming its data slot
// too.
class TestTextPreviewEdit : public QObject
{
    Q_OBJECT

private slots:
    void pasteCapsAtLimit_data();
    void pasteCapsAtLimit();
    void pasteTakesPlainTextAsOneStep();
    void pasteWithoutPlainTextDoesNothing_data();
    void pasteWithoutPlainTextDoesNothing();
    void setPreviewTextIsNoUserEdit();
    void lineHeightBounded_data();
    void lineHeightBounded();
    void undoKeepsLineHeight();
    void undoOverLineHeightOnlyIsNoEdit();
    void undoRestoredParagraphTakesLineHeight();
    void contextMenuUndoStepsLikeKeys();
    void historyKeepsCursorAndView();
    void historyAfterComposition();
    void keyRunsAreOneStepEach();
    void ctrlWheelZoomsPerNotch_data();
    void ctrlWheelZoomsPerNotch();
    void escapeLeavesField();
    void escapeDuringCompositionKeepsFocus();
    void dprSetsDocumentMargin_data();
    void dprSetsDocumentMargin();
};

// Lengths are counted in UTF-16 units, as QString::size() does, not in visible characters.
void TestTextPreviewEdit::pasteCapsAtLimit_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("toast");
    // One code point beyond 16 bits, so it takes two units in a QString: a high surrogate followed
    // by a low one.
    const QString pair = QString::fromUcs4(U"\U0001F680");
    QTest::newRow("exactly 10000") << QString(10000, QLatin1Char('a')) << 10000 << false;
    QTest::newRow("10001") << QString(10001, QLatin1Char('a')) << 10000 << true;
    // 9999 letters plus the pair make 10001 units, so a cut at 10000 would fall between the two
    // halves. The whole pair has to go, leaving 9999.
    QTest::newRow("pair across the limit") << QString(9999, QLatin1Char('a')) + pair + QStringLiteral("b") << 9999
                                           << true;
    // 9998 letters plus the pair fill the 10000 units exactly. The pair stays whole and just the
    // trailing b is dropped, which still counts as truncation.
    QTest::newRow("pair inside the limit") << QString(9998, QLatin1Char('a')) + pair + QStringLiteral("b")
                                           << 10000 << true;
}

void TestTextPreviewEdit::pasteCapsAtLimit()
{
    QFETCH(QString, pasted);
    QFETCH(int, kept);
    QFETCH(bool, toast);

    ProbeEdit edit;
    QSignalSpy toasts(&edit, &FontPreviewEdit::sigToast);
    QSignalSpy edits(&edit, &FontPreviewEdit::sigUserEdited);
    QMimeData mime;
    mime.setText(pasted);
    edit.insertFromMimeData(&mime);

    const QString text = edit.toPlainText();
    QCOMPARE(text.size(), kept);
    QCOMPARE(text, pasted.left(kept));
    // A text ending in a high surrogate would mean a pair was split. The size check above has
    // already ruled out an empty text, for which back() would be invalid.
    QVERIFY(!text.back().isHighSurrogate());
    // A paste is reported as one user edit, whether or not it was cut.
    QCOMPARE(edits.count(), 1);
    QCOMPARE(toasts.count(), toast ? 1 : 0);
    if (toast) {
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Pasted text was truncated to 10000 characters"));
    }
}

// The source offers both HTML and plain text with different contents, so the result shows which
// one was used. The height is set before the paste, which leaves the paste as the newest undo
// step.
void TestTextPreviewEdit::pasteTakesPlainTextAsOneStep()
{
    ProbeEdit edit;
    edit.setPreviewText(QStringLiteral("start"));
    edit.setLineHeight(2.0);
    QTextCursor cursor = edit.textCursor();
    cursor.movePosition(QTextCursor::End);
    // textCursor() returns a copy, so moving it has no effect on the editor until it is set back.
    // The tests below that place the cursor do the same.
    edit.setTextCursor(cursor);

    QMimeData mime;
    mime.setHtml(QStringLiteral("<b>bold</b><p>html only</p>"));
    mime.setText(QStringLiteral("\none\ntwo"));
    edit.insertFromMimeData(&mime);

    QCOMPARE(edit.toPlainText(), QStringLiteral("start\none\ntwo"));
    // The pasted text starts with a line break, so "start" keeps its paragraph and two new ones
    // follow: three in all. The new ones must take the factor 2.0 as 200 percent too.
    QVERIFY(allAtHeight(edit.document(), 200.0, 3));
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QVERIFY(it.fragment().charFormat().fontWeight() != QFont::Bold);
        }
    }

    // One undo takes the whole paste back.
    QSignalSpy edits(&edit, &FontPreviewEdit::sigUserEdited);
    // The pasted text spans two line breaks, yet a single undo has to remove all of it and report
    // one edit. The height step lies below it in the history and is not touched.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("start"));
    QCOMPARE(edits.count(), 1);
}

void TestTextPreviewEdit::pasteWithoutPlainTextDoesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("html only") << 0;
    QTest::newRow("image only") << 1;
    QTest::newRow("empty text") << 2;
    QTest::newRow("no source") << 3;
}

// The four kinds are markup without text, an image, an empty text and a null source. None may
// change the text, report an edit or show a toast.
void TestTextPreviewEdit::pasteWithoutPlainTextDoesNothing()
{
    QFETCH(int, kind);
    ProbeEdit edit;
    edit.setPreviewText(QStringLiteral("keep"));
    QSignalSpy edits(&edit, &FontPreviewEdit::sigUserEdited);
    QSignalSpy toasts(&edit, &FontPreviewEdit::sigToast);

    QMimeData mime;
    if (kind == 0) {
        mime.setHtml(QStringLiteral("<p>markup</p>"));
    } else if (kind == 1) {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        mime.setImageData(image);
    } else if (kind == 2) {
        mime.setText(QString());
    }
    edit.insertFromMimeData(kind == 3 ? nullptr : &mime);

    QCOMPARE(edit.toPlainText(), QStringLiteral("keep"));
    QCOMPARE(edits.count(), 0);
    QCOMPARE(toasts.count(), 0);
    // setPreviewText leaves the history empty, so a step here could come from nothing but the
    // paste. An empty step would make the user's next undo appear to do nothing.
    QVERIFY(!edit.document()->isUndoAvailable());
}

// Text set by the program is not an edit and cannot be undone. It also takes the height a new
// editor starts with, 140 percent, on both paragraphs.
void TestTextPreviewEdit::setPreviewTextIsNoUserEdit()
{
    FontPreviewEdit edit;
    QSignalSpy edits(&edit, &FontPreviewEdit::sigUserEdited);
    edit.setPreviewText(QStringLiteral("one\ntwo"));
    QCOMPARE(edits.count(), 0);
    QVERIFY(!edit.document()->isUndoAvailable());
    QVERIFY(!edit.document()->isRedoAvailable());
    QVERIFY(allAtHeight(edit.document(), 140.0, 2));

    QTest::keyClick(&edit, Qt::Key_X);
    QTest::keyClick(&edit, Qt::Key_Y);
    // The two keys show that the spy does receive signals, which gives the zero count above its
    // meaning. Each key is reported by itself, although a run of typing is one undo step.
    QCOMPARE(edits.count(), 2);
}

// Factors are held to the range 1.0 to 2.5: 0.5 becomes 1.0, 3.0 becomes 2.5, and 1.7 passes
// unchanged.
void TestTextPreviewEdit::lineHeightBounded_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("stored");
    QTest::newRow("below") << 0.5 << 1.0;
    QTest::newRow("above") << 3.0 << 2.5;
    QTest::newRow("inside") << 1.7 << 1.7;
}

void TestTextPreviewEdit::lineHeightBounded()
{
    QFETCH(double, given);
    QFETCH(double, stored);
    FontPreviewEdit edit;
    edit.setPreviewText(QStringLiteral("a\nb\nc"));
    QSignalSpy edits(&edit, &FontPreviewEdit::sigUserEdited);
    edit.setLineHeight(given);
    QCOMPARE(edit.lineHeightFactor(), stored);
    // The bounded factor, not the given one, must reach the document: for 3.0 given, all three
    // paragraphs stand at 250 percent.
    QVERIFY(allAtHeight(edit.document(), stored * 100.0, 3));
    QCOMPARE(edits.count(), 0);
}

// The history built here is, from oldest to newest: the typed text, the change from 1.4 to 1.8,
// and the change from 1.8 to 2.2.
void TestTextPreviewEdit::undoKeepsLineHeight()
{
    FontPreviewEdit edit;
    edit.setPreviewText(QStringLiteral("line"));
    QTextCursor cursor = edit.textCursor();
    cursor.movePosition(QTextCursor::End);
    edit.setTextCursor(cursor);
    QTest::keyClicks(&edit, QStringLiteral(" typed"));
    edit.setLineHeight(1.8);
    edit.setLineHeight(2.2);

    // Each height change is a step: undo takes them back one at a time, then the typing, which
    // leaves the height where it was.
    QSignalSpy edits(&edit, &FontPreviewEdit::sigUserEdited);
    QSignalSpy restored(&edit, &FontPreviewEdit::sigLineHeightRestored);
    // Expected state after each undo. The first goes from 2.2 to 1.8, the second to the starting
    // 1.4, and the third removes " typed" while the height stays at 1.4.
    const QStringList texts{"line typed", "line typed", "line"};
    const QList<double> heights{1.8, 1.4, 1.4};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), texts.at(i));
        QCOMPARE(edit.lineHeightFactor(), heights.at(i));
        QVERIFY(allAtHeight(edit.document(), heights.at(i) * 100.0, 1));
    }
    // Of the three undos just one changed text, so there is one edit. The other two each announced
    // the height they went back to, the last being 1.4.
    QCOMPARE(edits.count(), 1);
    QCOMPARE(restored.count(), 2);
    QCOMPARE(restored.at(1).at(0).toDouble(), 1.4);

    // Redo brings the typing back at the height it was typed with, then the heights.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("line typed"));
    QVERIFY(allAtHeight(edit.document(), 140.0, 1));
    // The count goes from one to two because redoing the typing is an edit as well. The two height
    // redos that follow must leave it at two.
    QCOMPARE(edits.count(), 2);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("line typed"));
    QCOMPARE(edit.lineHeightFactor(), 2.2);
    QVERIFY(allAtHeight(edit.document(), 220.0, 1));
    QCOMPARE(edits.count(), 2);
    // Two announcements from undo and two from redo. Redo passes through 1.8 before it ends at
    // 2.2, hence index 3 for the last.
    QCOMPARE(restored.count(), 4);
    QCOMPARE(restored.at(3).at(0).toDouble(), 2.2);
}

void TestTextPreviewEdit::undoOverLineHeightOnlyIsNoEdit()
{
    FontPreviewEdit edit;
    edit.setPreviewText(QStringLiteral("one\ntwo"));
    edit.setLineHeight(2.0);
    QSignalSpy edits(&edit, &FontPreviewEdit::sigUserEdited);

    // The history holds only the height change: the text stays, the height goes back.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("one\ntwo"));
    QVERIFY(allAtHeight(edit.document(), 140.0, 2));
    QCOMPARE(edit.lineHeightFactor(), 1.4);

    // Whatever path the document's own undo takes, the height follows and no edit is reported.
    edit.setLineHeight(1.2);
    // This calls the document directly and skips the editor's key handling, so the editor has to
    // notice the change itself. The step undone is 1.4 to 1.2, since setting a new height after an
    // undo discards what could be redone.
    edit.document()->undo();
    QVERIFY(allAtHeight(edit.document(), 140.0, 2));
    edit.document()->redo();
    QVERIFY(allAtHeight(edit.document(), 120.0, 2));
    QCOMPARE(edit.lineHeightFactor(), 1.2);
    QCOMPARE(edits.count(), 0);
}

void TestTextPreviewEdit::undoRestoredParagraphTakesLineHeight()
{
    FontPreviewEdit edit;
    edit.setPreviewText(QStringLiteral("one\ntwo"));
    QTextCursor cursor = edit.textCursor();
    // Position 3 is the end of "one", so Delete removes the paragraph break and joins the two
    // lines into a single block.
    cursor.setPosition(3);
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QCOMPARE(edit.toPlainText(), QStringLiteral("onetwo"));
    edit.setLineHeight(2.4);

    // Back past the height step, the paragraph break comes back at the height of its time.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("onetwo"));
    QVERIFY(allAtHeight(edit.document(), 140.0, 1));
    // The break was removed while the height was 1.4, so both paragraphs must come back at 140
    // percent, with no trace of the 2.4 that was set later and already undone.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("one\ntwo"));
    QVERIFY(allAtHeight(edit.document(), 140.0, 2));

    // Removed at a height, it comes back at that height.
    edit.setLineHeight(2.4);
    cursor.setPosition(3);
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("one\ntwo"));
    // This time the height was set before the deletion, so one undo restores the break and leaves
    // the height step in place: two paragraphs at 240 percent.
    QVERIFY(allAtHeight(edit.document(), 240.0, 2));
}

void TestTextPreviewEdit::contextMenuUndoStepsLikeKeys()
{
    FontPreviewEdit edit;
    edit.resize(300, 200);
    edit.setPreviewText(QStringLiteral("base"));
    QTextCursor cursor = edit.textCursor();
    cursor.movePosition(QTextCursor::End);
    edit.setTextCursor(cursor);
    QTest::keyClicks(&edit, QStringLiteral("!"));
    edit.setLineHeight(1.9);

    QAction* undo = nullptr;
    // Queued before the context menu event is sent, so that it can run while the menu is open even
    // if showing the menu blocks in an event loop of its own. Closing the menu at the end lets
    // such a loop return.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
                for (QAction* action : menu->actions()) {
                    if (action->objectName() == QLatin1String("edit-undo")) {
                        undo = action;
                    }
                }
                if (undo) {
                    undo->trigger();
                }
                menu->close();
            }
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), edit.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(edit.viewport(), &event);
    // The pointer serves just as a sign that the action was found and triggered. It is not
    // dereferenced here, because the menu and its actions may be gone once the menu has closed.
    QTRY_VERIFY(undo);
    // The newest step is the height's.
    QCOMPARE(edit.toPlainText(), QStringLiteral("base!"));
    QCOMPARE(edit.lineHeightFactor(), 1.4);
    QVERIFY(allAtHeight(edit.document(), 140.0, 1));
}

void TestTextPreviewEdit::historyKeepsCursorAndView()
{
    FontPreviewEdit edit;
    edit.resize(300, 120);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QStringList lines;
    for (int i = 0; i < 200; ++i) {
        lines << QStringLiteral("line %1").arg(i);
    }
    edit.setPreviewText(lines.join(QLatin1Char('\n')));
    QScrollBar* bar = edit.verticalScrollBar();

    // Typing at the end keeps the cursor in view.
    QTextCursor cursor = edit.textCursor();
    cursor.movePosition(QTextCursor::End);
    edit.setTextCursor(cursor);
    edit.ensureCursorVisible();
    // Without a scroll range the later checks on the bar's value would hold trivially. The small
    // widget and 200 lines provide one.
    QVERIFY(bar->maximum() > 0);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClicks(&edit, QStringLiteral("tail"));
    // characterCount() includes the final paragraph separator, so the last valid cursor position
    // is one less than the count.
    QCOMPARE(edit.textCursor().position(), edit.document()->characterCount() - 1);
    QVERIFY(edit.viewport()->rect().contains(edit.cursorRect()));
    QVERIFY(bar->value() > bar->maximum() / 2);

    // Typing and deleting in the middle: the cursor follows the keys, the view stays.
    const int at = edit.document()->findBlockByNumber(100).position() + 4;
    cursor.setPosition(at);
    edit.setTextCursor(cursor);
    edit.ensureCursorVisible();
    // Read after the cursor has been brought into view, so any later difference comes from the
    // edits or from undo and not from this jump.
    const int view = bar->value();
    QTest::keyClicks(&edit, QStringLiteral("xy"));
    QCOMPARE(edit.textCursor().position(), at + 2);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.textCursor().position(), at + 1);
    QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(&edit, QStringLiteral("Z"));
    QCOMPARE(edit.textCursor().position(), at + 2);
    QCOMPARE(bar->value(), view);
    // Step by step: "linexy 100" after typing, "linex 100" after Backspace, then Shift+Right
    // selects the space and Z replaces it, giving "linexZ100". The replacement is one undo step
    // although it both removes and inserts.
    QCOMPARE(edit.document()->findBlockByNumber(100).text(), QStringLiteral("linexZ100"));

    // Each undo takes one edit back: the replacement, the Backspace, the typing.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.document()->findBlockByNumber(100).text(), QStringLiteral("linex 100"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.document()->findBlockByNumber(100).text(), QStringLiteral("linexy 100"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.document()->findBlockByNumber(100).text(), QStringLiteral("line 100"));
    QCOMPARE(bar->value(), view);
}

void TestTextPreviewEdit::historyAfterComposition()
{
    FontPreviewEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    edit.setPreviewText(QStringLiteral("one\ntwo"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(3);
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key_Delete);

    // A commit that starts the next composition, then the end of that composition.
    QInputMethodEvent first(QStringLiteral("c"), {});
    // One event commits "ab" and opens a new composition showing "c". Composed text that is not
    // yet committed is no part of the document, so the second event has to commit "c" to complete
    // "oneabctwo".
    first.setCommitString(QStringLiteral("ab"));
    QApplication::sendEvent(&edit, &first);
    QInputMethodEvent second(QString(), {});
    second.setCommitString(QStringLiteral("c"));
    QApplication::sendEvent(&edit, &second);
    QCOMPARE(edit.toPlainText(), QStringLiteral("oneabctwo"));
    edit.setLineHeight(2.0);

    // The height first, then back to the start and forward again, nothing lost.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("oneabctwo"));
    QVERIFY(allAtHeight(edit.document(), 140.0, 1));
    // How many steps the two commits form is left open. The loop stops as soon as the original
    // text is back and gives up after four undos, in which case the comparison after it fails. The
    // expected block count is read each time, because it goes from one to two when the break
    // returns.
    for (int i = 0; i < 4 && edit.toPlainText() != QStringLiteral("one\ntwo"); ++i) {
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(allAtHeight(edit.document(), 140.0, edit.document()->blockCount()));
    }
    QCOMPARE(edit.toPlainText(), QStringLiteral("one\ntwo"));
    for (int i = 0; i < 4 && edit.toPlainText() != QStringLiteral("oneabctwo"); ++i) {
        QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(allAtHeight(edit.document(), 140.0, edit.document()->blockCount()));
    }
    QCOMPARE(edit.toPlainText(), QStringLiteral("oneabctwo"));
    // The loop above stops when the text is complete, which leaves the height change still to be
    // redone. This redo alters no text and brings the paragraph to 200 percent.
    QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("oneabctwo"));
    QVERIFY(allAtHeight(edit.document(), 200.0, 1));
}

void TestTextPreviewEdit::keyRunsAreOneStepEach()
{
    FontPreviewEdit edit;
    edit.resize(300, 120);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setPreviewText(QStringLiteral("one\ntwo"));
    const auto place = [&edit](int position) {
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(position);
        edit.setTextCursor(cursor);
    };
    const auto undo = [&edit] { QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier); };
    const auto lineCount = [&edit] { return edit.document()->firstBlock().layout()->lineCount(); };

    // A key that edits nothing leaves no step, and the paragraph keeps its lines.
    QCoreApplication::processEvents();
    // The number of laid-out lines in the first paragraph serves as a probe: it would differ if a
    // key that edits nothing threw the layout away. Events are processed first, and the count must
    // be above zero, so that a finished layout is compared.
    const int lines = lineCount();
    QVERIFY(lines > 0);
    place(0);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(lineCount(), lines);
    // Backspace at the very start has nothing to delete, so it must not leave an empty step
    // either.
    QVERIFY(!edit.document()->isUndoAvailable());
    edit.setLineHeight(2.0);

    // Steps as QTextEdit groups the keys: a typing run, a run of Backspace and Delete (a key that
    // edits nothing in between), typing, then Backspace and typing in turn.
    place(3);
    // The text goes through "oneabc\ntwo", "onea\ntwo" after two Backspaces, "oneatwo" after
    // Delete at position 4 joins the lines, "oneaxytwo", "oneaxtwo" and finally "oneaxztwo".
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    place(0);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(lineCount(), lines);
    place(4);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, QStringLiteral("xy"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, QStringLiteral("z"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("oneaxztwo"));
    QVERIFY(allAtHeight(edit.document(), 200.0, 1));

    // Expected text after each undo, newest step first. From "oneatwo" it goes straight to
    // "oneabc\ntwo": the two Backspaces and the Delete count as one run, and the idle Backspace at
    // position 0 between them does not split it.
    const QStringList texts{"oneaxtwo", "oneaxytwo", "oneatwo", "oneabc\ntwo", "one\ntwo"};
    for (const QString& text : texts) {
        QVERIFY(edit.document()->isUndoAvailable());
        undo();
        QCOMPARE(edit.toPlainText(), text);
        QVERIFY(allAtHeight(edit.document(), 200.0, text.count(QLatin1Char('\n')) + 1));
    }
    // What is left is the height change.
    undo();
    QCOMPARE(edit.toPlainText(), QStringLiteral("one\ntwo"));
    QCOMPARE(edit.lineHeightFactor(), 1.4);
    QVERIFY(!edit.document()->isUndoAvailable());

    // Redo brings every step back in turn, the height first.
    const QStringList redone{"one\ntwo", "oneabc\ntwo", "oneatwo", "oneaxytwo", "oneaxtwo", "oneaxztwo"};
    // The first redo restores just the height, so the text is still the original while the height
    // is already 200 percent. The five editing steps then follow, one text each.
    for (const QString& text : redone) {
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit.toPlainText(), text);
        QVERIFY(allAtHeight(edit.document(), 200.0, text.count(QLatin1Char('\n')) + 1));
    }
    QVERIFY(!edit.document()->isRedoAvailable());
}

void TestTextPreviewEdit::ctrlWheelZoomsPerNotch_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("steps");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("notch away") << QList<int>{120} << ctrl << QList<int>{1};
    QTest::newRow("notch towards") << QList<int>{-120} << ctrl << QList<int>{-1};
    QTest::newRow("ctrl shift") << QList<int>{120} << int(Qt::ControlModifier | Qt::ShiftModifier)
                                << QList<int>{1};
    // A wheel notch is 120 units, and smaller deltas must add up. Five times 30 is 150: the fourth
    // event reaches 120 and asks for one step, and the remaining 30 is not enough for another.
    QTest::newRow("touchpad deltas") << QList<int>{30, 30, 30, 30, 30} << ctrl << QList<int>{1};
    // A vertical delta of 0 makes the test send 120 sideways instead, which must not zoom.
    QTest::newRow("horizontal only") << QList<int>{0} << ctrl << QList<int>{};
}

void TestTextPreviewEdit::ctrlWheelZoomsPerNotch()
{
    QFETCH(QList<int>, deltas);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, steps);

    FontPreviewEdit edit;
    edit.resize(200, 80);
    // Far more lines than fit in the field, so that a wheel turn taken for scrolling would move
    // the bar.
    edit.setPreviewText(QString(QStringLiteral("line\n")).repeated(200));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QSignalSpy zoom(&edit, &FontPreviewEdit::sigZoomRequested);
    for (int dy : deltas) {
        // Each event must be accepted even if it leads to no zoom step, as with the first touchpad
        // deltas or a sideways turn. An ignored wheel event would be passed on to the parent
        // widget.
        QVERIFY(texttest::sendWheel(edit.viewport(), dy, Qt::KeyboardModifiers(modifiers), dy == 0 ? 120 : 0));
    }
    QList<int> got;
    for (const QList<QVariant>& call : std::as_const(zoom)) {
        got << call.at(0).toInt();
    }
    // Compares the whole list, so the number of requests, their order and their direction all
    // count.
    QCOMPARE(got, steps);
    QCOMPARE(edit.verticalScrollBar()->value(), 0);
    QCOMPARE(edit.horizontalScrollBar()->value(), 0);

    // Without Ctrl the text scrolls.
    texttest::sendWheel(edit.viewport(), -120, Qt::NoModifier);
    // Shows that the field can scroll at all, which gives the two zero checks above their meaning.
    QVERIFY(edit.verticalScrollBar()->value() > 0);
}

void TestTextPreviewEdit::escapeLeavesField()
{
    QWidget window;
    auto* edit = new FontPreviewEdit(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy focus(edit, &FontPreviewEdit::sigFocusChanged);

    // Escape together with Ctrl or Alt must not leave the field. Since leaving happens a turn
    // later, events are processed before the check; otherwise it would pass too early.
    for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape, modifier);
        QCoreApplication::processEvents();
        QVERIFY(edit->hasFocus());
    }

    edit->setFocus();
    // Shift, unlike Ctrl and Alt, does not stop Escape from leaving the field.
    QTest::keyClick(edit, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(edit->hasFocus()); // cleared on the next turn of the event loop
    QTRY_VERIFY(!edit->hasFocus());
    // At least one gain and one loss are required, not an exact number, and just the first and
    // last values are compared.
    QVERIFY(focus.count() >= 2);
    QCOMPARE(focus.first().at(0).toBool(), true);
    QCOMPARE(focus.last().at(0).toBool(), false);
}

// While a composition is open, Escape must not take the focus away. Once the text is committed,
// the same key leaves the field.
void TestTextPreviewEdit::escapeDuringCompositionKeepsFocus()
{
    QWidget window;
    auto* edit = new FontPreviewEdit(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    QInputMethodEvent preedit(QStringLiteral("ka"), {});
    QApplication::sendEvent(edit, &preedit);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(edit->hasFocus());

    // A default event carries no composition text, so sending it with a commit string both inserts
    // "k" and ends the composition.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("k"));
    QApplication::sendEvent(edit, &commit);
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(!edit->hasFocus());
}

// The margin is 8 times the ratio, so 1.5 gives 12 and 2.0 gives 16. Zero and negative ratios
// count as 1 and give 8.
void TestTextPreviewEdit::dprSetsDocumentMargin_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("margin");
    QTest::newRow("zero") << 0.0 << 8.0;
    QTest::newRow("negative") << -2.0 << 8.0;
    QTest::newRow("two") << 2.0 << 16.0;
    QTest::newRow("one and a half") << 1.5 << 12.0;
}

void TestTextPreviewEdit::dprSetsDocumentMargin()
{
    QFETCH(double, ratio);
    QFETCH(double, margin);
    FontPreviewEdit edit;
    edit.setDpr(ratio);
    QCOMPARE(edit.document()->documentMargin(), margin);
}

// Supplies main() and the application object that widgets need. Because the test class is declared
// in a .cpp file, its generated moc code has to be included after it.
QTEST_MAIN(TestTextPreviewEdit)
#include "tst_text_previewedit.moc"
