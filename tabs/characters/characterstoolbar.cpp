/*
 * Arranges up to three child widgets by hand, choosing one, two or three rows from the available
 * width. One const routine does both jobs: it returns the height a width needs and, unless told to
 * measure only, also sets the children's geometry, so the reported height and the placed rows
 * follow the same arithmetic. Resize and show events run it for the current width and ask the
 * parent for a new layout pass when the height does not match. The margins and spacings it reads
 * are derived from the device ratio and have to be updated before it runs.
 */
#include "tabs/characters/characterstoolbar.h"

#include "widgetkit/fontui.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

// Places widget at x in a row of the given line height and moves x past it; a height below 1 means
// the widget's own size-hint height.
void placeInRow(QWidget* widget, int& x, int width, int height, int top, int lineHeight, int spacing,
                bool apply)
{
    // A missing widget leaves x alone, so the next one moves up into its place without a gap.
    if (!widget) {
        return;
    }
    const int h = height < 1 ? widget->sizeHint().height() : height;
    if (apply) {
        // Centres the widget in the line: a height of 24 in a line of 30 starts 3 below top. The
        // max keeps a widget taller than the line from starting above it.
        widget->setGeometry(x, top + std::max(0, (lineHeight - h) / 2), width, h);
    }
    x += width + spacing;
}

} // namespace

CharactersToolbar::CharactersToolbar(QComboBox* combo, QLineEdit* edit, QWidget* row, QWidget* parent)
    : QWidget(parent), blockCombo(combo), filterEdit(edit), cellRow(row)
{
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Reparenting hands the widgets to the toolbar, which deletes them as its children.
    for (QWidget* widget : {static_cast<QWidget*>(blockCombo), static_cast<QWidget*>(filterEdit), cellRow}) {
        if (widget) {
            widget->setParent(this);
        }
    }
    updateMetrics();
}

// The metrics come first because the layout pass reads them.
void CharactersToolbar::setDpr(double ratio)
{
    fontui::storeDpr(dpr, ratio);
    updateMetrics();
    refreshLayout();
}

// Serves changes that bring no resize event, such as a new size hint of a child: the parent is
// told to ask again, and the children are placed at once for the present width.
void CharactersToolbar::refreshLayout()
{
    updateGeometry();
    if (width() > 0) {
        doLayout(width(), false);
    }
}

QSize CharactersToolbar::sizeHint() const
{
    const int w = width() > 0 ? width() : 640;
    return QSize(w, heightForWidth(w));
}

// Promises the height of one row only; the extra rows of a narrow bar are claimed through
// heightForWidth.
QSize CharactersToolbar::minimumSizeHint() const
{
    return QSize(fontui::dp(140, dpr), singleRowHeight());
}

int CharactersToolbar::heightForWidth(int w) const
{
    return doLayout(std::max(1, w), true);
}

bool CharactersToolbar::hasHeightForWidth() const
{
    return true;
}

void CharactersToolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutToWidth();
}

void CharactersToolbar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layoutToWidth();
}

// Asks for a new pass only when the needed height differs from the actual one, so a settled layout
// does not keep triggering itself.
void CharactersToolbar::layoutToWidth()
{
    if (doLayout(std::max(1, width()), false) != height()) {
        updateGeometry();
    }
}

void CharactersToolbar::updateMetrics()
{
    sideMargin = fontui::dp(8, dpr);
    topMargin = fontui::dp(6, dpr);
    bottomMargin = fontui::dp(4, dpr);
    itemSpacing = fontui::dp(8, dpr);
    rowSpacing = fontui::dp(4, dpr);
    if (filterEdit) {
        // setGeometry cannot go below a widget's minimum width, and doLayout may want the field
        // narrower than that.
        filterEdit->setMinimumWidth(0);
    }
}

int CharactersToolbar::singleRowHeight() const
{
    int tallest = 0;
    for (const QWidget* widget :
         {static_cast<const QWidget*>(blockCombo), static_cast<const QWidget*>(filterEdit),
          static_cast<const QWidget*>(cellRow)}) {
        if (widget) {
            tallest = std::max(tallest, widget->sizeHint().height());
        }
    }
    return topMargin + tallest + bottomMargin;
}

int CharactersToolbar::doLayout(int w, bool measureOnly) const
{
    const bool apply = !measureOnly;
    const int right = std::max(sideMargin + 1, w - sideMargin);
    const int avail = std::max(1, right - sideMargin);

    int comboWidth = 0;
    if (blockCombo) {
        const int minimum = std::max(blockCombo->minimumSizeHint().width(), fontui::dp(110, dpr));
        // The upper bound is never below the lower one, as std::clamp requires. With bounds of 110
        // and 210, avail 300 caps the combo at 150, while avail 200 would give 100 and is raised
        // to 110.
        const int maximum = std::max(minimum, std::min(fontui::dp(210, dpr), avail / 2));
        comboWidth = std::clamp(blockCombo->sizeHint().width(), minimum, maximum);
    }
    const int cellWidth = cellRow ? cellRow->sizeHint().width() : 0;
    const int cellHeight = cellRow ? cellRow->sizeHint().height() : 0;
    const int filterMinimum = filterEdit ? fontui::dp(120, dpr) : 0;
    const int rowHeight = std::max(blockCombo ? blockCombo->sizeHint().height() : 0,
                                   filterEdit ? filterEdit->sizeHint().height() : 0);
    const int lineHeight = std::max(rowHeight, cellHeight);

    // The two spacings count even when a widget is missing.
    if (avail >= filterMinimum + comboWidth + 2 * itemSpacing + cellWidth) {
        // The filter takes what the others leave: avail 584, combo 150, cells 160 and two spacings
        // of 8 give 258.
        const int filterWidth = avail - comboWidth - cellWidth - 2 * itemSpacing;
        int x = sideMargin;
        placeInRow(blockCombo, x, comboWidth, rowHeight, topMargin, lineHeight, itemSpacing, apply);
        placeInRow(filterEdit, x, filterWidth, rowHeight, topMargin, lineHeight, itemSpacing, apply);
        placeInRow(cellRow, x, cellWidth, 0, topMargin, lineHeight, itemSpacing, apply);
        return std::max(singleRowHeight(), topMargin + lineHeight + bottomMargin);
    }

    // Sharing a row with the filter, the combo gets at most half of avail, or 96 dp if that is
    // more.
    const int comboWidth2 =
        blockCombo ? std::min(comboWidth, std::min(avail, std::max(fontui::dp(96, dpr), avail / 2))) : 0;
    const int filterMinimum2 = filterEdit ? fontui::dp(72, dpr) : 0;
    // With a combo of 96, a spacing of 8 and a filter minimum of 72, the pair needs 176; an avail
    // of 150 therefore stacks them. If either is missing, there is nothing to stack.
    const bool stacked = blockCombo && filterEdit && avail < itemSpacing + comboWidth2 + filterMinimum2;

    if (!stacked) {
        const int secondRow = topMargin + rowHeight + rowSpacing;
        if (apply) {
            if (blockCombo) {
                blockCombo->setGeometry(sideMargin, topMargin, comboWidth2, rowHeight);
            }
            if (filterEdit) {
                const int x = sideMargin + (blockCombo ? comboWidth2 + itemSpacing : 0);
                filterEdit->setGeometry(x, topMargin, std::max(0, right - x), rowHeight);
            }
            if (cellRow) {
                cellRow->setGeometry(sideMargin, secondRow, std::min(avail, cellWidth), cellHeight);
            }
        }
        return secondRow + cellHeight + bottomMargin;
    }

    int y = topMargin;
    if (apply) {
        // Both widgets exist in the stacked case, so no null checks are needed, and the combo may
        // use its full width again.
        blockCombo->setGeometry(sideMargin, y, std::min(avail, comboWidth), rowHeight);
    }
    y += rowHeight + rowSpacing;
    if (apply) {
        filterEdit->setGeometry(sideMargin, y, avail, rowHeight);
    }
    // y advances outside the apply blocks, so measuring and placing return the same height.
    y += rowHeight + rowSpacing;
    if (apply && cellRow) {
        cellRow->setGeometry(sideMargin, y, std::min(avail, cellWidth), cellHeight);
    }
    return y + cellHeight + bottomMargin;
}
