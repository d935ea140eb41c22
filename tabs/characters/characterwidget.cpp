/*
 * Draws a list of code points as a scrolling grid and turns pointer input into selection signals,
 * visiting only the cells that meet the repainted area. Painting, hit testing and cell rectangles
 * share computeGridMetrics, so they agree on columns and origin. The scroll position is the 64-bit
 * offset in pixels; the scroll bar is a scaled view of it, written by syncScrollBar and read back
 * by scrollBarMoved. A change of list, cell size, ratio or widget size has to pass through
 * updateGridGeometry, which settles whether the bar shows and then clamps the offset. glyphFont is
 * derived from previewFont and must be renewed with syncGlyphFont when the font, cell size or
 * ratio changes.
 */
#include "tabs/characters/characterwidget.h"

#include "engine/fontinspectorengine.h"
#include "engine/unicodeblocks.h"
#include "tabs/characters/charactergridmodel.h"
#include "widgetkit/fontui.h"
#include "widgetkit/glyphboxguard.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// setCellSizeDp clamps to these limits. The upper one also sets the size at which colour glyphs
// are decoded, so raising it enlarges those images.
constexpr int kMinCellDp = 28;
constexpr int kMaxCellDp = 80;
// Glyph pixel sizes whose measurements are kept, and the entries kept for each.
constexpr int kMeasuredSizes = 3;
// Checked once at the start of a paint, so a table can grow past this while cells are drawn and is
// emptied whole at the next paint of that size.
constexpr int kMeasuresPerSize = 8192;
// The scroll bar counts pixels up to this range and equal fractions of the content beyond it: a
// handle cannot tell more positions apart, and the content of a long list outgrows int.
constexpr qint64 kMaxScrollBarRange = qint64(1) << 24;
// Pixels a wheel line scrolls, as in a scroll area.
constexpr int kScrollStepPx = 20;
// Cell rectangles far out of view are kept at this distance, so their edges never overflow int.
constexpr qint64 kFarOutOfView = qint64(1) << 29;

// True for code points that fit one QChar: 0xFFFF passes, while 0x1F600 needs two UTF-16 units and
// 0xD800 is a lone surrogate. 0 is refused because it stands for "no selection" here.
bool isBmpChar(uint cp)
{
    return cp >= 1 && cp <= 0xFFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// A cell of 40 px gives 21.6, rounded to 22. The floor of 12 takes effect for cells below 22 px.
int glyphPixelSizeForCell(int cellPx)
{
    return std::max(12, int(std::lround(0.54 * cellPx)));
}

} // namespace

CharacterWidget::CharacterWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events arrive only while a button is held, and the hover highlight
    // would not follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    scrollBar = new QScrollBar(Qt::Vertical, this);
    scrollBar->setFocusPolicy(Qt::NoFocus);
    scrollBar->setProperty("is_readonly", true);
    scrollBar->hide();
    // Needed for the Enter event of the bar, which eventFilter uses to drop the hover.
    scrollBar->installEventFilter(this);
    connect(scrollBar, &QScrollBar::valueChanged, this, [this](int value) { scrollBarMoved(value); });
    syncGlyphFont();
}

void CharacterWidget::setDpr(double ratio)
{
    if (!fontui::storeDpr(dpr, ratio)) {
        return;
    }
    // The largest cell, and so the size colour glyphs are decoded at, follows the ratio.
    colorGlyphs.clear();
    syncGlyphFont();
    updateGridGeometry();
    update();
}

// Out-of-range sizes are clamped before the comparison, so asking for 100 when the size is already
// 80 does nothing. The colour glyphs stay cached, since they are decoded for the largest cell
// whatever the present size.
void CharacterWidget::setCellSizeDp(int size)
{
    const int clamped = std::clamp(size, kMinCellDp, kMaxCellDp);
    if (clamped == cellDp) {
        return;
    }
    cellDp = clamped;
    syncGlyphFont();
    updateGridGeometry();
    update();
}

int CharacterWidget::cellSizePx() const
{
    return fontui::dp(cellDp, dpr);
}

int CharacterWidget::columnCount() const
{
    return computeGridMetrics().columns;
}

// The rectangle is in widget coordinates with scrolling applied, so it may lie above or below the
// visible part. An invalid index gives a null rectangle.
QRect CharacterWidget::cellRectForIndex(int index) const
{
    if (index < 0 || index >= codePoints.size()) {
        return QRect();
    }
    return cellRect(index, computeGridMetrics());
}

// The area left for cells, in widget coordinates. visualRect mirrors it for right-to-left layouts:
// with a bar 12 px wide it starts at x = 12 there and at x = 0 otherwise.
QRect CharacterWidget::viewportRect() const
{
    // The flag is used because isVisible on the bar is false as long as this widget itself is
    // hidden.
    if (!scrollBarShown) {
        return rect();
    }
    const int barWidth = scrollBar->width();
    return QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, std::max(0, width() - barWidth), height()));
}

// Scrolls just far enough to keep the centre of the cell at least margin pixels from the upper and
// lower edge. With a view of 400, a margin of 60, offset 0 and a centre at 500, the limit is 340,
// so the offset becomes 160. If the margin exceeds half the view, the upper edge is tested first
// and wins.
void CharacterWidget::ensureIndexVisible(int index, int margin)
{
    if (index < 0 || index >= codePoints.size()) {
        return;
    }
    const GridMetrics m = computeGridMetrics();
    // Widened to 64 bits before the multiplication, because the height of a long list can exceed
    // int.
    const qint64 top = m.originY + qint64(m.cellPx) * (index / std::max(1, m.columns));
    // The centre as QRect::center gives it, in the content's coordinates.
    const qint64 centre = top + (m.cellPx - 1) / 2;
    const int viewHeight = viewportRect().height();
    if (centre - margin < offset) {
        setScrollOffset(centre - margin);
    } else if (centre > offset + viewHeight - margin) {
        setScrollOffset(centre - viewHeight + margin);
    }
}

void CharacterWidget::scrollToTop()
{
    setScrollOffset(0);
}

// Fills the grid from face 0 of the file and empties it if the file cannot be opened. The drawing
// font is left alone; it comes from updateFont.
void CharacterWidget::init(const QString& path)
{
    FontInspectorEngine engine;
    if (engine.openFile(path)) {
        setCodePoints(engine.faceCodePoints(0));
    } else {
        setCodePoints({});
    }
    engine.close();
}

// The selection is kept even if the new list lacks it; it then highlights nothing until a list
// contains it again. The scroll offset is also kept, clamped to the new height by
// updateGridGeometry.
void CharacterWidget::setCodePoints(const QList<uint>& list)
{
    codePoints = list;
    // Computed once per list so that indexOfCodePoint can trust a failed binary search instead of
    // scanning everything.
    codePointsAscending = std::is_sorted(codePoints.cbegin(), codePoints.cend());
    // The hover is an index, which would point at a different character in the new list.
    hoverIndex = -1;
    updateGridGeometry();
    update();
}

// Emits no signal, unlike a mouse press, so a listener can call it without causing a loop. 0
// clears the selection, and a code point absent from the list is accepted.
void CharacterWidget::setSelectedCodePoint(uint cp)
{
    if (cp == selectedCp) {
        return;
    }
    const uint previous = selectedCp;
    selectedCp = cp;
    updateCell(indexOfCodePoint(previous));
    updateCell(indexOfCodePoint(cp));
}

QPixmap CharacterWidget::getSelectedCharPix()
{
    if (selectedCp == 0) {
        return QPixmap();
    }
    const int side = std::max(fontui::dp(96, dpr), 2 * cellSizePx());
    // Takes the larger ratio so the image is sharp on the screen it is shown on. The side is in
    // logical units: 100 at a ratio of 2 makes 200 pixels, while the drawing below still works
    // with 100.
    const double ratio = std::max(dpr, devicePixelRatioF());
    const int pixels = qRound(side * ratio);
    QPixmap pixmap(pixels, pixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(palette().color(QPalette::Base));

    // A copy, since the enlarged size must not reach the font the grid is painted with.
    QFont font = glyphFont;
    font.setPixelSize(std::max(16, qRound(0.58 * side)));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font);
    GlyphBoxGuard::drawText(painter, QRectF(0, 0, side, side), Qt::AlignCenter,
                            unicode_blocks::codePointText(selectedCp));
    painter.end();
    return pixmap;
}

// For a selection outside a single QChar, ch keeps its default value and codePoint alone
// identifies the character. Without a selection the whole structure is at its defaults.
CharacterWidget::SelectedCharInfo CharacterWidget::selectedCharInfo()
{
    SelectedCharInfo info;
    if (selectedCp == 0) {
        return info;
    }
    info.codePoint = selectedCp;
    if (isBmpChar(selectedCp)) {
        info.ch = QChar(char16_t(selectedCp));
    }
    info.font = glyphFont;
    info.cellSizePx = cellSizePx();
    return info;
}

// Before the widget has a width, the hint assumes 12 cells plus margins.
QSize CharacterWidget::sizeHint() const
{
    const int cell = cellSizePx();
    const int margin = fontui::dp(4, dpr);
    const int w = width() > 0 ? width() : 12 * cell + 2 * margin;
    return QSize(w, heightForWidth(w));
}

// One column must fit, but the height may shrink to 0 because the rows scroll.
QSize CharacterWidget::minimumSizeHint() const
{
    return QSize(cellSizePx() + 2 * fontui::dp(4, dpr), 0);
}

// Counts columns over the full width, without a scroll bar: at the height returned here the rows
// fit, so no bar takes space, unless the height was cut to the limit.
int CharacterWidget::heightForWidth(int w) const
{
    const int columns = CharacterGridModel::calcColumns(w, cellSizePx(), fontui::dp(4, dpr));
    // Saturates like every widget size: a huge list must not overflow int.
    return int(std::min<qint64>(contentHeight(columns), QWIDGETSIZE_MAX));
}

// The geometry is untouched because cell size does not depend on the font. previewFont must be
// stored first, as syncGlyphFont copies it.
void CharacterWidget::updateFont(const QFont& font)
{
    previewFont = font;
    // Also for an equal font: the family may now resolve to another registered file.
    clearMeasures();
    syncGlyphFont();
    colorGlyphs.setFont(previewFont);
    update();
}

// A press outside the cells yields index -1 and code point 0, which clears the selection. The
// signals go out even when the selected cell is pressed again, and selectedCp is already updated
// when listeners run.
void CharacterWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = indexAtPos(event->position().toPoint());
    const uint cp = codePointAtIndex(index);
    const uint previous = selectedCp;
    selectedCp = cp;
    emitSelection(cp);
    emit interactionClearFocus();
    if (previous != cp) {
        updateCell(indexOfCodePoint(previous));
    }
    updateCell(index);
}

// Does not select: the first press of the double click has already done so through
// mousePressEvent. Focus clearing is requested even outside the cells, the character signals only
// for a valid index.
void CharacterWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    emit interactionClearFocus();
    const int index = indexAtPos(event->position().toPoint());
    if (index < 0) {
        return;
    }
    const uint cp = codePointAtIndex(index);
    emit characterDoubleClickedCodePoint(cp);
    if (isBmpChar(cp)) {
        emit characterDoubleClicked(QChar(char16_t(cp)));
    }
}

void CharacterWidget::mouseMoveEvent(QMouseEvent* event)
{
    const int index = indexAtPos(event->position().toPoint());
    // Repaints only when the pointer enters another cell. updateCell ignores -1, so entering or
    // leaving the grid needs no special case.
    if (index != hoverIndex) {
        const int previous = hoverIndex;
        hoverIndex = index;
        updateCell(previous);
        updateCell(index);
    }
    QWidget::mouseMoveEvent(event);
}

void CharacterWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    clearHover();
}

bool CharacterWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer leaves the cells for the scroll bar without leaving this widget.
    if (watched == scrollBar && event->type() == QEvent::Enter) {
        clearHover();
    }
    return QWidget::eventFilter(watched, event);
}

void CharacterWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The scroll bar's width and side follow the style and the direction.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::LayoutDirectionChange) {
        updateGridGeometry();
    }
}

void CharacterWidget::wheelEvent(QWheelEvent* event)
{
    // As a scroll area does: the vertical bar takes the wheel and leaves the event unaccepted at
    // either end, so that it travels on; a mostly horizontal turn scrolls nothing here.
    if (std::abs(event->angleDelta().x()) > std::abs(event->angleDelta().y())) {
        event->ignore();
        return;
    }
    // Delivered synchronously on the same event object, so the accepted state the bar leaves is
    // the one Qt reads to decide whether the parent gets the wheel.
    QCoreApplication::sendEvent(scrollBar, event);
}

// Each cell is painted in layers: grid lines, then the selection or hover box, then a colour
// image, a text glyph or a placeholder. Code shared by cells sets its own pen, brush and hints,
// because the previous cell leaves them changed.
void CharacterWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const QPalette& pal = palette();
    painter.fillRect(area, pal.brush(QPalette::Base));
    if (codePoints.isEmpty()) {
        return;
    }

    const GridMetrics m = computeGridMetrics();
    const int cell = m.cellPx;
    const int count = int(codePoints.size());
    // Rows in the content's coordinates, from the scroll offset of the viewport's top.
    const qint64 firstRow = std::max<qint64>(0, (area.top() + offset - m.originY) / cell);
    // With cells of 40, an origin of 4, an offset of 1000 and a repainted area from 0 to 399, the
    // rows run from 996 / 40 = 24 to 1395 / 40 = 34. This end may lie past the last character; the
    // loop stops there itself.
    const qint64 lastRow = std::max<qint64>(0, (area.bottom() + offset - m.originY) / cell);
    const int firstColumn = std::max(0, (area.left() - m.originX) / cell);
    const int lastColumn = std::min(m.columns - 1, (area.right() - m.originX) / cell);
    // The area lies wholly beside the columns, for example in the leftover strip at the right.
    if (lastColumn < firstColumn) {
        return;
    }

    const bool dark = fontui::isDarkPalette(pal, -1);
    const QColor windowText = pal.color(QPalette::WindowText);
    const QColor lineColor = withAlpha(windowText, dark ? 16 : 12);
    const QColor accent = fontui::accentColor(pal);
    const QColor accentHovered = accent.lighter(108);
    const QColor hoverFill = withAlpha(windowText, dark ? 24 : 14);
    const QColor hoverBorder = withAlpha(windowText, dark ? 52 : 40);
    const QColor selectedText = pal.color(QPalette::HighlightedText);
    const QColor normalText = pal.color(QPalette::Text);
    const QColor selectedPlaceholder = withAlpha(selectedText, 165);
    const QColor normalPlaceholder = withAlpha(windowText, 55);
    const double thinPen = fontui::dpf(1, dpr);
    const double radius = fontui::surfaceRadius(dpr, false);
    const double inset = fontui::dpf(1.5, dpr);
    const int clipGrow = fontui::dp(2, dpr);
    const double placeholderSide = std::min(0.42 * cell, fontui::dpf(18, dpr));

    // Width 0 makes a cosmetic pen, which stays one device pixel wide at any scale.
    const QPen linePen(lineColor, 0, Qt::SolidLine);
    const QPen hoverPen(hoverBorder, thinPen, Qt::SolidLine);
    QPen dashPen(normalPlaceholder, thinPen, Qt::DashLine);
    const auto drawPlaceholder = [&](const QPoint& center, bool selected) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        dashPen.setColor(selected ? selectedPlaceholder : normalPlaceholder);
        painter.setPen(dashPen);
        painter.setBrush(Qt::NoBrush);
        QRectF square(0, 0, placeholderSide, placeholderSide);
        square.moveCenter(QPointF(center));
        painter.drawRect(square);
    };

    painter.setFont(glyphFont);
    const QFontMetricsF metrics(glyphFont, this);
    // The reference must hold for the whole paint, so currentMeasures, which may drop tables, is
    // called once and before the loop.
    MeasureTable& measures = currentMeasures();
    const qreal fontHeight = metrics.height();
    const qreal ascent = metrics.ascent();
    const double deviceRatio = painter.device()->devicePixelRatioF();
    // Colour glyphs are decoded for the largest cell, so that every cell size scales them down.
    const bool colorBitmaps =
        colorGlyphs.beginPaint(deviceRatio, glyphPixelSizeForCell(fontui::dp(kMaxCellDp, dpr)));
    const int colorPx = qRound(glyphFont.pixelSize() * deviceRatio);

    for (qint64 row = firstRow; row <= lastRow; ++row) {
        // With 10 characters in 4 columns, row 2 stops at index 10 after two cells, and row 3 ends
        // the painting since 12 is past the list.
        if (row * m.columns >= count) {
            break;
        }
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int index = int(row * m.columns + column);
            if (index >= count) {
                break;
            }
            const uint cp = codePoints.at(index);
            const int x = m.originX + cell * column;
            const int y = int(m.originY + cell * row - offset);
            const QRect rect(x, y, cell, cell);
            const int right = x + cell - 1;
            const int bottom = y + cell - 1;

            // Every pixel of the grid is drawn once: a faint line must not darken where edges meet.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(linePen);
            // Each cell owns its bottom and right edge; only the first row adds a top and the
            // first column a left. For a 40 px cell at 0,0 the top covers x 0 to 39, the left y 1
            // to 39, the bottom x 1 to 39 and the right y 1 to 38, so no corner is drawn twice.
            QVarLengthArray<QLine, 4> lines;
            if (row == 0) {
                lines.append(QLine(x, y, right, y));
            }
            if (column == 0) {
                lines.append(QLine(x, row == 0 ? y + 1 : y, x, bottom));
            }
            lines.append(QLine(column == 0 ? x + 1 : x, bottom, right, bottom));
            lines.append(QLine(right, row == 0 ? y + 1 : y, right, bottom - 1));
            painter.drawLines(lines.constData(), int(lines.size()));

            // Without the test for 0, a list containing code point 0 would show it as selected
            // whenever nothing is.
            const bool selected = selectedCp != 0 && cp == selectedCp;
            const bool hovered = index == hoverIndex;
            if (selected || hovered) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                const QRectF box = QRectF(rect).adjusted(inset, inset, -inset, -inset);
                if (selected) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(hovered ? accentHovered : accent);
                } else {
                    painter.setPen(hoverPen);
                    painter.setBrush(hoverFill);
                }
                if (radius > 0) {
                    painter.drawRoundedRect(box, radius, radius, Qt::AbsoluteSize);
                } else {
                    painter.drawRect(box);
                }
                painter.setBrush(Qt::NoBrush);
            }

            const QPoint center = rect.center();
            const QRect clip = rect.adjusted(-clipGrow, -clipGrow, clipGrow, clipGrow);
            if (colorBitmaps) {
                // textPath sends the cell on to the text drawing below. Otherwise the cell ends
                // here with a placeholder, an image, or no glyph at all if the image is null.
                const ColorGlyphCache::Cell colorCell = colorGlyphs.cell(cp, colorPx);
                if (!colorCell.textPath) {
                    if (colorCell.placeholder) {
                        drawPlaceholder(center, selected);
                    } else if (!colorCell.image.isNull()) {
                        colorGlyphs.draw(painter, colorCell, center, clip);
                    }
                    continue;
                }
            }

            const QString text = unicode_blocks::codePointText(cp);
            // The entry is used up within this cell, before the next call may insert into the
            // table and move its entries.
            GlyphMeasure& measure = measureGlyph(measures, cp, text, metrics);
            if (measure.placeholder) {
                drawPlaceholder(center, selected);
                continue;
            }

            painter.setClipRect(clip);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setPen(selected ? selectedText : normalText);
            QPointF origin;
            // Centres the ink rather than the line box. A tight rectangle at 1,-14 of size 10 by
            // 14 has its centre at 6,-7, so for a cell centre of 100,50 the baseline origin is
            // 94,57. Without ink, the advance and line height are centred instead.
            if (!measure.tight.isEmpty()) {
                origin = QPointF(center) - measure.tight.center();
            } else {
                origin = QPointF(x + (cell - measure.advance) / 2.0, y + (cell - fontHeight) / 2.0 + ascent);
            }
            // The glyph runs of the text, drawn as drawText(origin, text) would draw them.
            if (!measure.shaped) {
                // Shaping waits until a glyph is really drawn, so placeholders never pay for it,
                // and the result stays in the entry for later paints.
                shapeGlyph(measure, text);
            }
            // Run positions count from the top of the laid-out line, while origin is on the
            // baseline, so the ascent is taken off.
            const QPointF runOrigin(origin.x(), origin.y() - measure.ascent);
            for (const QGlyphRun& run : std::as_const(measure.runs)) {
                GlyphBoxGuard::drawGlyphRun(painter, runOrigin, run, clip);
            }
            // The clip must go before the next cell, whose grid lines are drawn before it sets a
            // clip of its own.
            painter.setClipping(false);
        }
    }
    // The early returns above all come before beginPaint, so each beginPaint reaches this call.
    colorGlyphs.endPaint();
}

void CharacterWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateGridGeometry();
}

// Columns are centred in the viewport: 10 columns of 40 in a width of 410 leave 10, so they start
// 5 px in. view.left() carries the shift for a bar on the left. With no width yet, 16 cells are
// assumed so that the column count is usable.
CharacterWidget::GridMetrics CharacterWidget::computeGridMetrics() const
{
    GridMetrics m;
    m.cellPx = cellSizePx();
    const int margin = fontui::dp(4, dpr);
    const QRect view = viewportRect();
    const int w = view.width() > 0 ? view.width() : 16 * m.cellPx + 2 * margin;
    m.columns = CharacterGridModel::calcColumns(w, m.cellPx, margin);
    m.originX = view.left() + std::max(0, (view.width() - m.columns * m.cellPx) / 2);
    m.originY = fontui::dp(4, dpr);
    return m;
}

int CharacterWidget::indexAtPos(const QPoint& pos) const
{
    if (codePoints.isEmpty()) {
        return -1;
    }
    const GridMetrics m = computeGridMetrics();
    const qint64 y = pos.y() + offset - m.originY;
    // Positions before the origin are refused before dividing, because integer division rounds
    // towards zero and would put -3 / 40 in the first row or column.
    if (pos.x() < m.originX || pos.x() >= m.originX + m.columns * m.cellPx || y < 0) {
        return -1;
    }
    // With cells of 40, 10 columns, origin 5,4 and offset 0, the point 90,50 gives row 46 / 40 = 1
    // and column 85 / 40 = 2, hence index 12. The blank end of the last row falls past the list
    // and yields -1.
    const qint64 index = (y / m.cellPx) * m.columns + (pos.x() - m.originX) / m.cellPx;
    return (index >= 0 && index < codePoints.size()) ? int(index) : -1;
}

int CharacterWidget::indexOfCodePoint(uint cp) const
{
    if (cp == 0 || codePoints.isEmpty()) {
        return -1;
    }
    const auto it = std::lower_bound(codePoints.cbegin(), codePoints.cend(), cp);
    if (it != codePoints.cend() && *it == cp) {
        return int(it - codePoints.cbegin());
    }
    // A list in another order is searched from the start.
    return codePointsAscending ? -1 : int(codePoints.indexOf(cp));
}

void CharacterWidget::updateCell(int index)
{
    if (index < 0 || index >= codePoints.size()) {
        return;
    }
    // Covers the glyph's clip area, which reaches past the cell.
    const int grow = std::max(2, fontui::dp(3, dpr));
    update(cellRect(index, computeGridMetrics()).adjusted(-grow, -grow, grow, grow));
}

uint CharacterWidget::codePointAtIndex(int index) const
{
    return (index >= 0 && index < codePoints.size()) ? codePoints.at(index) : 0;
}

// Expects a valid index; callers check it. Columns run left to right in either layout direction.
QRect CharacterWidget::cellRect(int index, const GridMetrics& m) const
{
    const int columns = std::max(1, m.columns);
    const qint64 y = m.originY + qint64(m.cellPx) * (index / columns) - offset;
    return QRect(m.originX + m.cellPx * (index % columns), int(std::clamp(y, -kFarOutOfView, kFarOutOfView)),
                 m.cellPx, m.cellPx);
}

int CharacterWidget::glyphPixelSize() const
{
    return glyphPixelSizeForCell(cellSizePx());
}

void CharacterWidget::syncGlyphFont()
{
    glyphFont = previewFont;
    glyphFont.setPixelSize(glyphPixelSize());
}

void CharacterWidget::updateGridGeometry()
{
    // The bar shows when the rows overflow the full width; the columns it takes away only add rows.
    const int barWidth = scrollBar->sizeHint().width();
    const int cell = cellSizePx();
    bool shown = false;
    if (!codePoints.isEmpty() && width() > barWidth && height() > 0) {
        shown = contentHeight(CharacterGridModel::calcColumns(width(), cell, fontui::dp(4, dpr))) > height();
    }
    // Must be set before setScrollOffset below, since the viewport, the column count and therefore
    // the largest offset depend on it.
    scrollBarShown = shown;
    if (shown) {
        scrollBar->setGeometry(
            QStyle::visualRect(layoutDirection(), rect(), QRect(width() - barWidth, 0, barWidth, height())));
    }
    scrollBar->setVisible(shown);
    // Passing the present offset is not idle: it clamps it to the new content height and refreshes
    // the range and steps of the bar.
    setScrollOffset(offset);
    updateGeometry();
}

// Both margins are included: 10 rows of 40 with a margin of 4 make 408. An empty list has height
// 0, without margins.
qint64 CharacterWidget::contentHeight(int columns) const
{
    if (codePoints.isEmpty()) {
        return 0;
    }
    const qint64 rows = CharacterGridModel::calcRows(int(codePoints.size()), columns);
    return qint64(cellSizePx()) * rows + 2 * fontui::dp(4, dpr);
}

qint64 CharacterWidget::maxScrollOffset() const
{
    return std::max<qint64>(0, contentHeight(computeGridMetrics().columns) - viewportRect().height());
}

void CharacterWidget::setScrollOffset(qint64 value)
{
    const qint64 clamped = std::clamp<qint64>(value, 0, maxScrollOffset());
    if (clamped != offset) {
        offset = clamped;
        update(viewportRect());
    }
    // Runs even when the offset is unchanged, because the range or page size may have changed.
    syncScrollBar();
}

void CharacterWidget::syncScrollBar()
{
    const qint64 maximum = maxScrollOffset();
    const qint64 range = std::min(maximum, kMaxScrollBarRange);
    // Pixels to bar units: one to one while the range holds them.
    const auto toBar = [&](qint64 pixels) {
        // With a maximum of 33554432, twice the bar range, an offset of 1000 becomes bar value
        // 500.
        return maximum <= kMaxScrollBarRange ? pixels : qint64(std::llround(double(pixels) * range / maximum));
    };
    // setRange and setValue can emit valueChanged; the flag keeps scrollBarMoved from writing a
    // rounded or cut value back into the offset.
    syncingScrollBar = true;
    scrollBar->setRange(0, int(range));
    scrollBar->setPageStep(int(std::max<qint64>(1, toBar(viewportRect().height()))));
    // At least 1, since on a very long list 20 pixels could round to 0 units and the step would
    // move nothing.
    scrollBar->setSingleStep(int(std::max<qint64>(1, toBar(kScrollStepPx))));
    scrollBar->setValue(int(toBar(offset)));
    syncingScrollBar = false;
}

void CharacterWidget::scrollBarMoved(int value)
{
    if (syncingScrollBar) {
        return;
    }
    const qint64 maximum = maxScrollOffset();
    const qint64 range = scrollBar->maximum();
    qint64 pixels = value;
    if (maximum > range && range > 0) {
        // The reverse of the scaling in syncScrollBar. The end of the bar maps straight to the
        // maximum, so rounding cannot keep the last row out of reach.
        pixels = value >= range ? maximum : qint64(std::llround(double(value) * maximum / range));
    }
    // The bar already stands where the user put it: only the content follows.
    pixels = std::clamp<qint64>(pixels, 0, maximum);
    if (pixels != offset) {
        offset = pixels;
        update(viewportRect());
    }
}

void CharacterWidget::clearHover()
{
    if (hoverIndex != -1) {
        const int previous = hoverIndex;
        hoverIndex = -1;
        updateCell(previous);
    }
}

// Characters that do not fit a QChar are announced by the code point signal alone. A cleared
// selection sends 0 and a null QChar.
void CharacterWidget::emitSelection(uint cp)
{
    emit selectionChangedCodePoint(cp);
    if (cp == 0) {
        emit selectionChanged(QChar());
    } else if (isBmpChar(cp)) {
        emit selectionChanged(QChar(char16_t(cp)));
    }
}

CharacterWidget::MeasureTable& CharacterWidget::currentMeasures()
{
    // Shaped runs depend on the layout direction, so a change makes the stored ones useless.
    if (layoutDirection() != measuredDirection) {
        clearMeasures();
        measuredDirection = layoutDirection();
    }
    const int size = glyphFont.pixelSize();
    // Keeps the sizes in order of use, newest last. From 15, 20, 30 a paint at 15 gives 20, 30,
    // 15; a paint at 40 then drops the table for 20.
    measuredSizes.removeOne(size);
    measuredSizes.append(size);
    while (measuredSizes.size() > kMeasuredSizes) {
        measureTables.remove(measuredSizes.takeFirst());
    }
    MeasureTable& table = measureTables[size];
    if (table.size() > kMeasuresPerSize) {
        table.clear();
    }
    return table;
}

// The two are emptied together because measuredSizes lists the keys of measureTables in order of
// use.
void CharacterWidget::clearMeasures()
{
    measureTables.clear();
    measuredSizes.clear();
}

// The table is keyed by code point only, so metrics must belong to the font and pixel size the
// table was chosen for.
CharacterWidget::GlyphMeasure& CharacterWidget::measureGlyph(MeasureTable& table, uint cp, const QString& text,
                                                             const QFontMetricsF& metrics)
{
    auto it = table.find(cp);
    if (it == table.end()) {
        GlyphMeasure measure;
        measure.tight = metrics.tightBoundingRect(text);
        // The advance matters only for characters without ink.
        if (!QChar::isSpace(char32_t(cp)) && measure.tight.isEmpty()) {
            measure.advance = metrics.horizontalAdvance(text);
        }
        // Spaces and inkless characters that take up width get the dashed square. Inkless ones
        // without a positive advance do not, and go through the text path.
        measure.placeholder = QChar::isSpace(char32_t(cp)) || (measure.tight.isEmpty() && measure.advance > 0);
        it = table.insert(cp, measure);
    }
    return it.value();
}

void CharacterWidget::shapeGlyph(GlyphMeasure& measure, const QString& text) const
{
    QTextLayout layout(text, glyphFont, this);
    QTextOption option;
    // drawText lays text out in the painter's direction, which follows the widget's.
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    measure.ascent = line.isValid() ? line.ascent() : 0;
    measure.runs = layout.glyphRuns(-1, -1, QTextLayout::RetrieveGlyphIndexes | QTextLayout::RetrieveGlyphPositions);
    // Set even if no runs came out, so that an empty result is not shaped again at every paint.
    measure.shaped = true;
}
