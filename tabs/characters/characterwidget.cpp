#include "tabs/characters/characterwidget.h"

#include "engine/fontinspectorengine.h"
#include "engine/unicodeblocks.h"
#include "tabs/characters/charactergridmodel.h"
#include "widgetkit/fontui.h"
#include "widgetkit/glyphboxguard.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinCellDp = 28;
constexpr int kMaxCellDp = 80;
// Glyph pixel sizes whose measurements are kept, and the entries kept for each.
constexpr int kMeasuredSizes = 3;
constexpr int kMeasuresPerSize = 8192;

bool isBmpChar(uint cp)
{
    return cp >= 1 && cp <= 0xFFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

int glyphPixelSizeForCell(int cellPx)
{
    return std::max(12, int(std::lround(0.54 * cellPx)));
}

} // namespace

CharacterWidget::CharacterWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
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

QRect CharacterWidget::cellRectForIndex(int index) const
{
    if (index < 0 || index >= codePoints.size()) {
        return QRect();
    }
    return cellRect(index, computeGridMetrics());
}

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

void CharacterWidget::setCodePoints(const QList<uint>& list)
{
    codePoints = list;
    hoverIndex = -1;
    updateGridGeometry();
    update();
}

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
    const double ratio = std::max(dpr, devicePixelRatioF());
    const int pixels = qRound(side * ratio);
    QPixmap pixmap(pixels, pixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(palette().color(QPalette::Base));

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

QSize CharacterWidget::sizeHint() const
{
    const int cell = cellSizePx();
    const int margin = fontui::dp(4, dpr);
    const int w = width() > 0 ? width() : 12 * cell + 2 * margin;
    return QSize(w, heightForWidth(w));
}

QSize CharacterWidget::minimumSizeHint() const
{
    return QSize(cellSizePx() + 2 * fontui::dp(4, dpr), 0);
}

int CharacterWidget::heightForWidth(int w) const
{
    if (codePoints.isEmpty()) {
        return 0;
    }
    const int cell = cellSizePx();
    const int margin = fontui::dp(4, dpr);
    const int rows = CharacterGridModel::calcRows(int(codePoints.size()),
                                                  CharacterGridModel::calcColumns(w, cell, margin));
    // Saturates like every widget size: a huge list must not overflow int.
    const qint64 height = qint64(cell) * rows + 2 * margin;
    return int(std::min<qint64>(height, QWIDGETSIZE_MAX));
}

bool CharacterWidget::hasHeightForWidth() const
{
    return true;
}

void CharacterWidget::updateFont(const QFont& font)
{
    previewFont = font;
    // Also for an equal font: the family may now resolve to another registered file.
    clearMeasures();
    syncGlyphFont();
    colorGlyphs.setFont(previewFont);
    update();
}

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
    if (hoverIndex != -1) {
        const int previous = hoverIndex;
        hoverIndex = -1;
        updateCell(previous);
    }
}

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
    const int firstRow = std::max(0, (area.top() - m.originY) / cell);
    const int lastRow = std::max(0, (area.bottom() - m.originY) / cell);
    const int firstColumn = std::max(0, (area.left() - m.originX) / cell);
    const int lastColumn = std::min(m.columns - 1, (area.right() - m.originX) / cell);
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
    MeasureTable& measures = currentMeasures();
    const qreal fontHeight = metrics.height();
    const qreal ascent = metrics.ascent();
    const double deviceRatio = painter.device()->devicePixelRatioF();
    // Colour glyphs are decoded for the largest cell, so that every cell size scales them down.
    const bool colorBitmaps =
        colorGlyphs.beginPaint(deviceRatio, glyphPixelSizeForCell(fontui::dp(kMaxCellDp, dpr)));
    const int colorPx = qRound(glyphFont.pixelSize() * deviceRatio);

    for (int row = firstRow; row <= lastRow; ++row) {
        if (qint64(row) * m.columns >= count) {
            break;
        }
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int index = row * m.columns + column;
            if (index >= count) {
                break;
            }
            const uint cp = codePoints.at(index);
            const int x = m.originX + cell * column;
            const int y = m.originY + cell * row;
            const QRect rect(x, y, cell, cell);
            const int right = x + cell - 1;
            const int bottom = y + cell - 1;

            // Every pixel of the grid is drawn once: a faint line must not darken where edges meet.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(linePen);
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
            GlyphMeasure& measure = measureGlyph(measures, cp, text, metrics);
            if (measure.placeholder) {
                drawPlaceholder(center, selected);
                continue;
            }

            painter.setClipRect(clip);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setPen(selected ? selectedText : normalText);
            QPointF origin;
            if (!measure.tight.isEmpty()) {
                origin = QPointF(center) - measure.tight.center();
            } else {
                origin = QPointF(x + (cell - measure.advance) / 2.0, y + (cell - fontHeight) / 2.0 + ascent);
            }
            // The glyph runs of the text, drawn as drawText(origin, text) would draw them.
            if (!measure.shaped) {
                shapeGlyph(measure, text);
            }
            const QPointF runOrigin(origin.x(), origin.y() - measure.ascent);
            for (const QGlyphRun& run : std::as_const(measure.runs)) {
                GlyphBoxGuard::drawGlyphRun(painter, runOrigin, run, clip);
            }
            painter.setClipping(false);
        }
    }
    colorGlyphs.endPaint();
}

void CharacterWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateGridGeometry();
}

CharacterWidget::GridMetrics CharacterWidget::computeGridMetrics() const
{
    GridMetrics m;
    m.cellPx = cellSizePx();
    const int margin = fontui::dp(4, dpr);
    const int w = width() > 0 ? width() : 16 * m.cellPx + 2 * margin;
    m.columns = CharacterGridModel::calcColumns(w, m.cellPx, margin);
    m.originX = std::max(0, (width() - m.columns * m.cellPx) / 2);
    m.originY = fontui::dp(4, dpr);
    return m;
}

int CharacterWidget::indexAtPos(const QPoint& pos) const
{
    if (codePoints.isEmpty()) {
        return -1;
    }
    const GridMetrics m = computeGridMetrics();
    if (pos.x() < m.originX || pos.x() >= m.originX + m.columns * m.cellPx || pos.y() < m.originY) {
        return -1;
    }
    const qint64 index =
        qint64((pos.y() - m.originY) / m.cellPx) * m.columns + (pos.x() - m.originX) / m.cellPx;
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
    // The list may come in any order.
    return int(codePoints.indexOf(cp));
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

QRect CharacterWidget::cellRect(int index, const GridMetrics& m) const
{
    const int columns = std::max(1, m.columns);
    return QRect(m.originX + m.cellPx * (index % columns), m.originY + m.cellPx * (index / columns),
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
    const int w = width() > 0 ? width() : sizeHint().width();
    setMinimumHeight(heightForWidth(w));
    updateGeometry();
}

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
    if (layoutDirection() != measuredDirection) {
        clearMeasures();
        measuredDirection = layoutDirection();
    }
    const int size = glyphFont.pixelSize();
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

void CharacterWidget::clearMeasures()
{
    measureTables.clear();
    measuredSizes.clear();
}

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
    measure.shaped = true;
}
