#include "tabs/characters/characterwidget.h"

#include "engine/fontinspectorengine.h"
#include "tabs/characters/charactergridmodel.h"
#include "widgetkit/fontui.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinCellDp = 28;
constexpr int kMaxCellDp = 80;
// Glyph pixel sizes whose measurements are kept, and the entries kept for each.
constexpr int kMeasuredSizes = 3;
constexpr int kMeasuresPerSize = 8192;
// Decoded colour glyphs kept beyond those of the last paint: a viewer of the smallest cells at ratio 3.
constexpr qint64 kColorGlyphLimit = qint64(64) << 20;
// What an entry of the colour glyph cache costs besides its images.
constexpr qint64 kColorGlyphOverhead = 128;
// Strike size when the face's tables do not give one, the largest one decoded at, and how many
// strikes of a table are read.
constexpr int kFallbackStrikePx = 128;
constexpr int kMaxStrikePx = 256;
constexpr qsizetype kMaxStrikes = 64;
// Index subtables of a strike read at most, and glyphs of a face.
constexpr qsizetype kMaxIndexSubtables = 4096;
constexpr qsizetype kMaxGlyphs = 65536;

bool isBmpChar(uint cp)
{
    return cp >= 1 && cp <= 0xFFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

QString textOf(uint cp)
{
    const char32_t ucs4 = cp;
    return QString::fromUcs4(&ucs4, 1);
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

// Big-endian reads that fail instead of leaving the table: font files are outside input.
template <typename T>
bool readBig(const QByteArray& table, qsizetype offset, quint32& value)
{
    if (offset < 0 || offset > table.size() - qsizetype(sizeof(T))) {
        return false;
    }
    value = qFromBigEndian<T>(table.constData() + offset);
    return true;
}

bool readU8(const QByteArray& table, qsizetype offset, quint32& value)
{
    return readBig<quint8>(table, offset, value);
}

bool readU16(const QByteArray& table, qsizetype offset, quint32& value)
{
    return readBig<quint16>(table, offset, value);
}

bool readU32(const QByteArray& table, qsizetype offset, quint32& value)
{
    return readBig<quint32>(table, offset, value);
}

// A strike of a bitmap table: its ppem and where its record or data begins.
struct StrikeRecord
{
    int ppem = 0;
    qsizetype offset = 0;
};

// The strikes of a CBLC table (bitmap size records of 48 bytes after an 8-byte header, ppemY at
// 45) or of an sbix table (an offset each after an 8-byte header, the ppem first in a strike).
QList<StrikeRecord> strikeRecords(const QByteArray& table, bool sbix)
{
    QList<StrikeRecord> strikes;
    quint32 count = 0;
    if (!readU32(table, 4, count)) {
        return strikes;
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(count, kMaxStrikes); ++i) {
        StrikeRecord strike;
        quint32 value = 0;
        if (sbix) {
            if (!readU32(table, 8 + 4 * i, value)) {
                break;
            }
            strike.offset = qsizetype(value);
            if (!readU16(table, strike.offset, value)) {
                continue;
            }
        } else {
            strike.offset = 8 + 48 * i;
            if (strike.offset + 48 > table.size() || !readU8(table, strike.offset + 45, value)) {
                break;
            }
        }
        strike.ppem = int(value);
        strikes.append(strike);
    }
    return strikes;
}

// The strike text layout draws from at a ppem the face lists: the only one, or the one of that ppem;
// -1 for none.
qsizetype strikeOffset(const QList<StrikeRecord>& strikes, int ppem)
{
    for (const StrikeRecord& strike : strikes) {
        if (strikes.size() == 1 || strike.ppem == ppem) {
            return strike.offset;
        }
    }
    return -1;
}

// Where a strike's bitmap glyphs lie, read from the bitmap tables without decoding an image: glyph
// index to the bitmap's rectangle in strike pixels, from the baseline origin with y down.
using StrikeBoxes = QHash<quint32, QRect>;

// The height, width and bearings that small and big glyph metrics both begin with.
bool readBitmapMetrics(const QByteArray& table, qsizetype at, QRect& box)
{
    quint32 height = 0;
    quint32 width = 0;
    quint32 bearingX = 0;
    quint32 bearingY = 0;
    if (!readU8(table, at, height) || !readU8(table, at + 1, width) || !readU8(table, at + 2, bearingX) ||
        !readU8(table, at + 3, bearingY)) {
        return false;
    }
    box = QRect(qint8(bearingX), -qint8(bearingY), int(width), int(height));
    return true;
}

// The CBLC strike of the given ppem (the only one whatever its ppem), through every index format;
// the metrics are in CBDT before each image (formats 17, 18) or in the index (19, fixed size).
StrikeBoxes cblcBoxes(const QByteArray& cblc, const QByteArray& cbdt, int ppem)
{
    StrikeBoxes boxes;
    const qsizetype record = strikeOffset(strikeRecords(cblc, false), ppem);
    quint32 array = 0;
    quint32 subtables = 0;
    if (record < 0 || !readU32(cblc, record, array) || !readU32(cblc, record + 8, subtables)) {
        return boxes;
    }
    for (qsizetype s = 0; s < std::min<qsizetype>(subtables, kMaxIndexSubtables); ++s) {
        const qsizetype entry = qsizetype(array) + 8 * s;
        quint32 first = 0;
        quint32 last = 0;
        quint32 extra = 0;
        if (!readU16(cblc, entry, first) || !readU16(cblc, entry + 2, last) ||
            !readU32(cblc, entry + 4, extra)) {
            break;
        }
        const qsizetype sub = qsizetype(array) + extra;
        quint32 indexFormat = 0;
        quint32 imageFormat = 0;
        quint32 data = 0;
        if (last < first || !readU16(cblc, sub, indexFormat) || !readU16(cblc, sub + 2, imageFormat) ||
            !readU32(cblc, sub + 4, data)) {
            continue;
        }
        const bool fixed = indexFormat == 2 || indexFormat == 5;
        quint32 imageSize = 0;
        QRect fixedBox;
        if (fixed && (!readU32(cblc, sub + 8, imageSize) || !readBitmapMetrics(cblc, sub + 12, fixedBox))) {
            continue;
        }
        // An empty range is a glyph without a bitmap.
        const auto add = [&](quint32 glyph, qsizetype offset, qsizetype next) {
            QRect box;
            if (next <= offset) {
                return;
            }
            if (imageFormat == 17 || imageFormat == 18) {
                if (!readBitmapMetrics(cbdt, qsizetype(data) + offset, box)) {
                    return;
                }
            } else if (imageFormat == 19 && fixed) {
                box = fixedBox;
            } else {
                return;
            }
            if (!box.isEmpty()) {
                boxes.insert(glyph, box);
            }
        };
        const qsizetype glyphs = qsizetype(last) - first + 1;
        switch (indexFormat) {
        case 1:
        case 3: {
            const qsizetype step = indexFormat == 1 ? 4 : 2;
            for (qsizetype k = 0; k < glyphs; ++k) {
                const qsizetype at = sub + 8 + step * k;
                quint32 offset = 0;
                quint32 next = 0;
                const bool read = step == 4 ? readU32(cblc, at, offset) && readU32(cblc, at + 4, next)
                                            : readU16(cblc, at, offset) && readU16(cblc, at + 2, next);
                if (!read) {
                    break;
                }
                add(first + quint32(k), offset, next);
            }
            break;
        }
        case 2:
            for (qsizetype k = 0; k < glyphs; ++k) {
                add(first + quint32(k), k * imageSize, (k + 1) * imageSize);
            }
            break;
        case 4: {
            quint32 listed = 0;
            if (!readU32(cblc, sub + 8, listed)) {
                break;
            }
            for (qsizetype k = 0; k < std::min<qsizetype>(listed, kMaxGlyphs); ++k) {
                const qsizetype at = sub + 12 + 4 * k;
                quint32 glyph = 0;
                quint32 offset = 0;
                quint32 next = 0;
                if (!readU16(cblc, at, glyph) || !readU16(cblc, at + 2, offset) ||
                    !readU16(cblc, at + 6, next)) {
                    break;
                }
                add(glyph, offset, next);
            }
            break;
        }
        case 5: {
            quint32 listed = 0;
            if (!readU32(cblc, sub + 20, listed)) {
                break;
            }
            for (qsizetype k = 0; k < std::min<qsizetype>(listed, kMaxGlyphs); ++k) {
                quint32 glyph = 0;
                if (!readU16(cblc, sub + 24 + 2 * k, glyph)) {
                    break;
                }
                add(glyph, k * imageSize, (k + 1) * imageSize);
            }
            break;
        }
        default:
            break;
        }
    }
    return boxes;
}

// The sbix strike of the given ppem (the only one whatever its ppem): each PNG glyph's size from its
// header, placed by the glyph's origin offset (the image's lower left, y up).
StrikeBoxes sbixBoxes(const QByteArray& sbix, int ppem, quint32 glyphCount)
{
    StrikeBoxes boxes;
    const qsizetype strike = strikeOffset(strikeRecords(sbix, true), ppem);
    if (strike < 0) {
        return boxes;
    }
    constexpr quint32 kPng = 0x706E6720; // 'png '
    for (qsizetype g = 0; g < std::min<qsizetype>(glyphCount, kMaxGlyphs); ++g) {
        quint32 offset = 0;
        quint32 next = 0;
        if (!readU32(sbix, strike + 4 + 4 * g, offset) || !readU32(sbix, strike + 8 + 4 * g, next)) {
            break;
        }
        // Origin offsets and graphic type, then the PNG's signature, IHDR length and tag, width, height.
        const qsizetype at = strike + qsizetype(offset);
        quint32 originX = 0;
        quint32 originY = 0;
        quint32 type = 0;
        quint32 width = 0;
        quint32 height = 0;
        if (next < offset || next - offset < 8 + 24 || !readU16(sbix, at, originX) ||
            !readU16(sbix, at + 2, originY) || !readU32(sbix, at + 4, type) || type != kPng ||
            !readU32(sbix, at + 8 + 16, width) || !readU32(sbix, at + 8 + 20, height) || width > 0xFFFF ||
            height > 0xFFFF) {
            continue;
        }
        const int bottom = qint16(originY);
        boxes.insert(quint32(g), QRect(qint16(originX), -(bottom + int(height)), int(width), int(height)));
    }
    return boxes;
}

// Sizes a face can be decoded at: the ppems of its strikes, bounded, in ascending order.
QList<int> usableStrikes(const QList<StrikeRecord>& records)
{
    QList<int> strikes;
    for (const StrikeRecord& record : records) {
        if (record.ppem > 0 && record.ppem <= kMaxStrikePx) {
            strikes.append(record.ppem);
        }
    }
    std::sort(strikes.begin(), strikes.end());
    strikes.erase(std::unique(strikes.begin(), strikes.end()), strikes.end());
    return strikes;
}

bool hasTable(const QRawFont& face, const char* tag)
{
    return !face.fontTable(tag).isEmpty();
}

// Pixels with any coverage.
QRect inkBounds(const QImage& image)
{
    int left = image.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                if (first < 0) {
                    first = x;
                }
                last = x;
            }
        }
        if (first >= 0) {
            top = top < 0 ? y : top;
            bottom = y;
            left = std::min(left, first);
            right = std::max(right, last);
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

CharacterWidget::CharacterWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    color.limit = kColorGlyphLimit;
    syncGlyphFont();
}

void CharacterWidget::setDpr(double ratio)
{
    if (!fontui::storeDpr(dpr, ratio)) {
        return;
    }
    // The largest cell, and so the size colour glyphs are decoded at, follows the ratio.
    clearColorGlyphs();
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
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, textOf(selectedCp));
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
    probeColorBitmaps();
    update();
}

void CharacterWidget::setColorGlyphCacheLimitForTest(qint64 bytes)
{
    color.limit = std::max<qint64>(0, bytes);
    color.paintStart = color.clock + 1;
    if (color.bytes > color.limit) {
        evictColorGlyphs();
    }
}

bool CharacterWidget::colorGlyphBoxFromTablesForTest(uint cp) const
{
    const auto it = color.glyphs.constFind(cp);
    return it != color.glyphs.cend() && it->boxFromTables;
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
    const bool colorBitmaps = prepareColorDecode(deviceRatio);
    const int colorPx = qRound(glyphFont.pixelSize() * deviceRatio);
    color.paintStart = color.clock + 1;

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
                const ColorCell colorGlyph = colorCell(cp, colorPx);
                if (!colorGlyph.textPath) {
                    if (colorGlyph.placeholder) {
                        drawPlaceholder(center, selected);
                    } else if (!colorGlyph.image.isNull()) {
                        drawColorCell(painter, colorGlyph, center, clip);
                    }
                    continue;
                }
            }

            const QString text = textOf(cp);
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
                painter.drawGlyphRun(runOrigin, run);
            }
            painter.setClipping(false);
        }
    }
    if (color.bytes > color.limit) {
        evictColorGlyphs();
    }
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

void CharacterWidget::probeColorBitmaps()
{
    clearColorGlyphs();
    color.active = false;
    color.strikes.clear();
    color.face = QRawFont();
    const QRawFont face = QRawFont::fromFont(previewFont);
    if (!face.isValid()) {
        return;
    }
    // Small tables first: an outline font never copies its outlines here.
    QList<StrikeRecord> strikes;
    bool bitmaps = false;
    const QByteArray cblc = face.fontTable("CBLC");
    if (!cblc.isEmpty()) {
        bitmaps = true;
        strikes = strikeRecords(cblc, false);
    } else {
        const QByteArray sbix = face.fontTable("sbix");
        bitmaps = !sbix.isEmpty();
        strikes = strikeRecords(sbix, true);
    }
    if (!bitmaps || hasTable(face, "glyf") || hasTable(face, "CFF ") || hasTable(face, "CFF2")) {
        return;
    }
    color.active = true;
    color.face = face;
    color.strikes = usableStrikes(strikes);
}

void CharacterWidget::clearColorGlyphs()
{
    color.glyphs.clear();
    color.bytes = 0;
    color.decodeFace = QRawFont();
    color.decodePx = 0;
    color.decodeRatio = 0;
    color.referenceCp = 0;
    color.referenceGlyph = 0;
    color.referenceBox = QRectF();
    color.sizes.clear();
    color.strikeBoxes.clear();
    color.boxScale = 0;
}

bool CharacterWidget::prepareColorDecode(double deviceRatio)
{
    if (!color.active) {
        return false;
    }
    if (color.decodePx > 0 && qFuzzyCompare(color.decodeRatio, deviceRatio)) {
        return true;
    }
    clearColorGlyphs();
    // What the largest cell draws (where Qt scales the grid for the device, its ratio counts too):
    // larger would only cost memory. Text layout draws every size from the strike nearest to it, so
    // a face of one strike decodes at that size, and a face of several at the smallest strike that
    // is large enough, which it then takes as it is.
    const int largestCell = fontui::dp(kMaxCellDp, dpr);
    const int largest = std::max(1, qRound(glyphPixelSizeForCell(largestCell) * deviceRatio));
    if (color.strikes.size() > 1) {
        const auto enough = std::lower_bound(color.strikes.cbegin(), color.strikes.cend(), largest);
        color.decodePx = enough != color.strikes.cend() ? *enough : color.strikes.last();
    } else {
        const int strike = color.strikes.isEmpty() ? kFallbackStrikePx : color.strikes.first();
        color.decodePx = std::min(strike, largest);
    }
    color.decodeRatio = deviceRatio;
    color.decodeFace = color.face;
    color.decodeFace.setPixelSize(color.decodePx);
    // Boxes from the tables spare decoding every glyph a second time for its metrics. Text layout
    // takes the strike nearest the decode size: with several strikes that is the one of that ppem.
    const QByteArray cblc = color.face.fontTable("CBLC");
    if (!cblc.isEmpty()) {
        color.strikeBoxes = cblcBoxes(cblc, color.face.fontTable("CBDT"), color.decodePx);
    } else {
        quint32 glyphCount = 0;
        readU16(color.face.fontTable("maxp"), 4, glyphCount);
        color.strikeBoxes = sbixBoxes(color.face.fontTable("sbix"), color.decodePx, glyphCount);
    }
    return true;
}

CharacterWidget::ColorCell CharacterWidget::colorCell(uint cp, int devicePx)
{
    auto it = color.glyphs.find(cp);
    if (it == color.glyphs.end()) {
        ColorGlyph glyph = decodeColorGlyph(cp);
        glyph.bytes = kColorGlyphOverhead + glyph.image.sizeInBytes();
        color.bytes += glyph.bytes;
        it = color.glyphs.insert(cp, glyph);
    }
    ColorGlyph& glyph = it.value();
    glyph.lastUse = ++color.clock;
    ColorCell cell;
    cell.placeholder = glyph.placeholder;
    cell.textPath = glyph.textPath;
    if (!glyph.image.isNull()) {
        const ColorSize size = colorSize(cp, glyph, devicePx);
        if (glyph.sized[0].px != devicePx) {
            sizeColorGlyph(glyph, size.scale, devicePx);
        }
        cell.box = QRectF(glyph.box.topLeft() * size.scale, glyph.box.size() * size.scale);
        cell.tight = cell.box + size.tightGrowth;
        cell.image = glyph.sized[0].image;
        cell.offset = glyph.sized[0].offset;
    }
    return cell;
}

CharacterWidget::ColorGlyph CharacterWidget::decodeColorGlyph(uint cp)
{
    ColorGlyph glyph;
    if (QChar::isSpace(char32_t(cp))) {
        glyph.placeholder = true;
        return glyph;
    }
    const QList<quint32> indexes = color.decodeFace.glyphIndexesForString(textOf(cp));
    if (indexes.size() != 1 || indexes.first() == 0) {
        // Text layout takes it from another font.
        glyph.textPath = true;
        return glyph;
    }
    glyph.index = indexes.first();
    glyph.box = colorGlyphBox(glyph.index, glyph.boxFromTables);
    if (glyph.box.isEmpty()) {
        const QList<QPointF> advances = color.decodeFace.advancesForGlyphIndexes(QList<quint32>{glyph.index});
        glyph.placeholder = !advances.isEmpty() && advances.first().x() > 0;
        return glyph;
    }
    // Qt hands colour glyphs out as their colour image.
    QImage image = color.decodeFace.alphaMapForGlyph(glyph.index, QRawFont::PixelAntialiasing);
    if (image.format() == QImage::Format_ARGB32) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        glyph.textPath = true;
        return glyph;
    }
    if (!inkBounds(image).isEmpty()) {
        glyph.image = image;
    }
    return glyph;
}

QRectF CharacterWidget::colorGlyphBox(quint32 index, bool& fromTables)
{
    fromTables = false;
    const auto listed = color.strikeBoxes.constFind(index);
    if (listed == color.strikeBoxes.cend()) {
        return color.decodeFace.boundingRect(index);
    }
    const QRectF box(listed.value());
    if (color.boxScale > 0) {
        fromTables = true;
        return QRectF(box.topLeft() * color.boxScale, box.size() * color.boxScale);
    }
    // Text layout scales a strike's bitmap metrics by one factor; the first glyph tells it, and
    // tables that disagree with text layout are not read again.
    const QRectF measured = color.decodeFace.boundingRect(index);
    if (measured.isEmpty()) {
        return measured;
    }
    const qreal scale = measured.height() / box.height();
    const QRectF scaled(box.topLeft() * scale, box.size() * scale);
    constexpr qreal kSlack = 0.01;
    const bool agree = std::abs(scaled.left() - measured.left()) < kSlack &&
                       std::abs(scaled.top() - measured.top()) < kSlack &&
                       std::abs(scaled.width() - measured.width()) < kSlack;
    if (agree) {
        color.boxScale = scale;
    } else {
        color.strikeBoxes.clear();
    }
    return measured;
}

void CharacterWidget::sizeColorGlyph(ColorGlyph& glyph, qreal scale, int devicePx)
{
    // The most recent size first; the other slot keeps the size before, for stepping back.
    if (glyph.sized[1].px == devicePx) {
        std::swap(glyph.sized[0], glyph.sized[1]);
        return;
    }
    const auto bytesOf = [](const SizedColorImage& sized) { return sized.image.sizeInBytes(); };
    glyph.bytes -= bytesOf(glyph.sized[1]);
    color.bytes -= bytesOf(glyph.sized[1]);
    glyph.sized[1] = glyph.sized[0];
    SizedColorImage& sized = glyph.sized[0];
    sized = SizedColorImage();
    sized.px = devicePx;
    // As text drawing sizes a scaled bitmap glyph: its box rounded, the whole image smoothly scaled.
    const QSize size(qRound(glyph.box.width() * scale), qRound(glyph.box.height() * scale));
    if (size.isEmpty()) {
        return;
    }
    const QImage scaled = size == glyph.image.size()
                              ? glyph.image
                              : glyph.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect ink = inkBounds(scaled);
    if (ink.isEmpty()) {
        return;
    }
    sized.image = ink == scaled.rect() ? scaled : scaled.copy(ink);
    sized.offset = ink.topLeft();
    glyph.bytes += bytesOf(sized);
    color.bytes += bytesOf(sized);
}

void CharacterWidget::evictColorGlyphs()
{
    // Oldest first, down to three quarters of the bound so that not every paint pays for a sort.
    // The last paint's glyphs stay whatever they cost: evicting them would decode a screenful again
    // on every paint.
    QList<std::pair<quint64, uint>> order;
    order.reserve(color.glyphs.size());
    for (auto it = color.glyphs.cbegin(); it != color.glyphs.cend(); ++it) {
        order.append({it->lastUse, it.key()});
    }
    std::sort(order.begin(), order.end());
    const qint64 target = color.limit / 4 * 3;
    for (const auto& [lastUse, cp] : std::as_const(order)) {
        if (color.bytes <= target || lastUse >= color.paintStart) {
            break;
        }
        const auto it = color.glyphs.constFind(cp);
        color.bytes -= it->bytes;
        color.glyphs.erase(it);
    }
}

CharacterWidget::ColorSize CharacterWidget::colorSize(uint cp, const ColorGlyph& glyph, int devicePx)
{
    const auto it = color.sizes.constFind(devicePx);
    if (it != color.sizes.cend()) {
        return it.value();
    }
    if (color.referenceGlyph == 0) {
        color.referenceCp = cp;
        color.referenceGlyph = glyph.index;
        color.referenceBox = glyph.box;
    }
    // Text layout scales all glyphs of a strike alike, by a factor of its own (not the ratio of the
    // pixel sizes), and measures a bitmap glyph's tight rectangle a little apart from its box: one
    // glyph at this size tells both.
    ColorSize size;
    size.scale = qreal(devicePx) / color.decodePx;
    QRawFont face = color.face;
    face.setPixelSize(devicePx);
    const QRectF box = face.boundingRect(color.referenceGlyph);
    if (box.height() > 0 && color.referenceBox.height() > 0) {
        size.scale = box.height() / color.referenceBox.height();
        QFont font = glyphFont;
        font.setPixelSize(devicePx);
        const QRectF tight = QFontMetricsF(font).tightBoundingRect(textOf(color.referenceCp));
        if (!tight.isEmpty()) {
            size.tightGrowth = QMarginsF(box.left() - tight.left(), box.top() - tight.top(),
                                         tight.right() - box.right(), tight.bottom() - box.bottom());
        }
    }
    color.sizes.insert(devicePx, size);
    return size;
}

void CharacterWidget::drawColorCell(QPainter& painter, const ColorCell& cell, const QPoint& center,
                                    const QRect& clip)
{
    // Where text drawing puts the glyph image, in device pixels: the tight rectangle centred on the
    // cell gives the origin; the image's left is the floor of the origin plus the floor of the box's
    // left, its top the rounded baseline less the ceiling of the box's ascent.
    const double ratio = color.decodeRatio;
    const QPointF origin = QPointF(center) * ratio - cell.tight.center();
    const qreal left = std::floor(origin.x()) + std::floor(cell.box.left());
    const qreal top = std::round(origin.y()) - std::ceil(-cell.box.top());
    const QRectF target(QPointF(left + cell.offset.x(), top + cell.offset.y()) / ratio,
                        QSizeF(cell.image.size()) / ratio);
    const bool clipped = !QRectF(clip).contains(target);
    if (clipped) {
        painter.setClipRect(clip);
    }
    painter.drawImage(target, cell.image);
    if (clipped) {
        painter.setClipping(false);
    }
}
