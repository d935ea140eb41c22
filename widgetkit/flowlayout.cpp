/*
 * Lays items out from left to right at their size hints and starts a new row when the next one
 * would pass the right edge. One routine, doLayout, serves both the height query and the real
 * placement, and a flag decides whether it moves anything, so both follow the same arithmetic.
 * Separators, recognised by a widget property, are placed only between two items that share a row
 * and otherwise get an empty geometry. The layout owns its items until takeAt hands one out.
 */
#include "widgetkit/flowlayout.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace fontui {

namespace {

bool isSeparator(QLayoutItem* item)
{
    QWidget* widget = item->widget();
    return widget && widget->property("flow_separator").toBool();
}

struct Placement
{
    QLayoutItem* item;
    int x;
    QSize size;
};

} // namespace

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_hSpacing(horizontalSpacing), m_vSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. Deleting a widget's item
    // leaves the widget itself alive.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::setSpacingPair(int horizontal, int vertical)
{
    if (horizontal == m_hSpacing && vertical == m_vSpacing) {
        return;
    }
    m_hSpacing = horizontal;
    m_vSpacing = vertical;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return (index >= 0 && index < m_items.size()) ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return (index >= 0 && index < m_items.size()) ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size(0, 0);
    for (QLayoutItem* item : m_items) {
        // An item can have a row to itself, so the minimum is the largest width and the largest
        // height, not a sum: 80 by 20 and 50 by 30 give 80 by 30 before margins.
        if (!item->isEmpty()) {
            size = size.expandedTo(item->minimumSize());
        }
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, std::max(1, width), 0), true);
}

int FlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    int x = area.left();
    int y = area.top();
    int lineHeight = 0;
    QList<Placement> pending;
    bool rowHasItem = false;
    bool lastWasSeparator = false;

    // Items are placed only once their row is complete, so they can be centred on its height.
    const auto endRow = [&] {
        if (!testOnly) {
            for (const Placement& p : pending) {
                // An item 20 high in a row 30 high is moved down by 5.
                const int dy = std::max(0, (lineHeight - p.size.height()) / 2);
                p.item->setGeometry(QRect(QPoint(p.x, y + dy), p.size));
            }
        }
        pending.clear();
        rowHasItem = false;
        lastWasSeparator = false;
    };
    const auto newRow = [&] {
        // Must come first: endRow still needs the y and lineHeight of the row being closed.
        endRow();
        x = area.left();
        y += lineHeight + m_vSpacing;
        lineHeight = 0;
    };
    const auto place = [&](QLayoutItem* item, const QSize& size) {
        pending.append({item, x, size});
        x += size.width() + m_hSpacing;
        lineHeight = std::max(lineHeight, size.height());
    };
    const auto hide = [&](QLayoutItem* item) {
        if (!testOnly) {
            item->setGeometry(QRect());
        }
    };

    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem* item = m_items.at(i);
        if (item->isEmpty()) {
            continue;
        }
        const QSize size = item->sizeHint();

        if (!isSeparator(item)) {
            // x already includes the spacing after the previous item. QRect::right() is left +
            // width - 1, hence the minus one: in an area 100 wide starting at 0, an item 40 wide
            // at x 60 ends at 99 and fits. The first item of a row is placed whatever its width,
            // or an over-wide one would leave an empty row above it.
            if (rowHasItem && x + size.width() - 1 > area.right()) {
                newRow();
            }
            place(item, size);
            rowHasItem = true;
            lastWasSeparator = false;
            continue;
        }

        // A separator that would open a row or follow another separator is dropped without
        // advancing x.
        if (!rowHasItem || lastWasSeparator) {
            hide(item);
            continue;
        }

        QLayoutItem* next = nullptr;
        for (int j = i + 1; j < m_items.size(); ++j) {
            QLayoutItem* candidate = m_items.at(j);
            if (!candidate->isEmpty() && !isSeparator(candidate)) {
                next = candidate;
                break;
            }
        }
        // A separator stays only when the item after it still fits on the same row.
        const bool fits = next && x + size.width() - 1 <= area.right() &&
                          x + size.width() + m_hSpacing + next->sizeHint().width() - 1 <= area.right();
        if (fits) {
            place(item, size);
            lastWasSeparator = true;
        } else {
            hide(item);
            // The row breaks here, even if the next item alone would have fitted without the
            // separator. With no next item the row stays open and is closed after the loop.
            if (next) {
                newRow();
            }
        }
    }
    if (!pending.isEmpty()) {
        endRow();
    }
    return y + lineHeight - rect.top() + margins.bottom();
}

} // namespace fontui
