#include "tabs/characters/colorglyphcache.h"

#include "engine/unicodeblocks.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// What an entry of the cache costs besides its images.
constexpr qint64 kGlyphOverhead = 128;
// Strike size when the face's tables do not give one, and the largest one decoded at.
constexpr int kFallbackStrikePx = 128;
constexpr int kMaxStrikePx = 256;

// Sizes a face can be decoded at: the ppems of its strikes, bounded, in ascending order.
QList<int> usableStrikes(const QList<int>& ppems)
{
    QList<int> strikes;
    for (const int ppem : ppems) {
        if (ppem > 0 && ppem <= kMaxStrikePx) {
            strikes.append(ppem);
        }
    }
    std::sort(strikes.begin(), strikes.end());
    strikes.erase(std::unique(strikes.begin(), strikes.end()), strikes.end());
    return strikes;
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

void ColorGlyphCache::setFont(const QFont& previewFont)
{
    clear();
    active = false;
    strikes.clear();
    face = QRawFont();
    faceTables.reset();
    font = previewFont;
    const QRawFont raw = QRawFont::fromFont(previewFont);
    if (!raw.isValid()) {
        return;
    }
    // Outlines win: a face with them keeps the text path.
    faceTables = ColorFontTables::forFace(raw);
    if (!faceTables->isColorBitmapFont()) {
        return;
    }
    active = true;
    face = raw;
    strikes = usableStrikes(faceTables->strikeSizes());
}

void ColorGlyphCache::clear()
{
    glyphs.clear();
    heldBytes = 0;
    decodeFace = QRawFont();
    decodePx = 0;
    decodeRatio = 0;
    referenceCp = 0;
    referenceGlyph = 0;
    referenceBox = QRectF();
    sizes.clear();
    strikeBoxes.clear();
    boxScale = 0;
}

void ColorGlyphCache::setLimit(qint64 bytes)
{
    limit = std::max<qint64>(0, bytes);
    paintStart = clock + 1;
    if (heldBytes > limit) {
        evict();
    }
}

bool ColorGlyphCache::boxFromTables(uint cp) const
{
    const auto it = glyphs.constFind(cp);
    return it != glyphs.cend() && it->boxFromTables;
}

bool ColorGlyphCache::beginPaint(double deviceRatio, int largestGlyphPx)
{
    paintStart = clock + 1;
    if (!active) {
        return false;
    }
    if (decodePx > 0 && qFuzzyCompare(decodeRatio, deviceRatio)) {
        return true;
    }
    clear();
    // What the largest cell draws (where Qt scales the grid for the device, its ratio counts too):
    // larger would only cost memory. Text layout draws every size from the strike nearest to it, so
    // a face of one strike decodes at that size, and a face of several at the smallest strike that
    // is large enough, which it then takes as it is.
    const int largest = std::max(1, qRound(largestGlyphPx * deviceRatio));
    if (strikes.size() > 1) {
        const auto enough = std::lower_bound(strikes.cbegin(), strikes.cend(), largest);
        decodePx = enough != strikes.cend() ? *enough : strikes.last();
    } else {
        const int strike = strikes.isEmpty() ? kFallbackStrikePx : strikes.first();
        decodePx = std::min(strike, largest);
    }
    decodeRatio = deviceRatio;
    decodeFace = face;
    decodeFace.setPixelSize(decodePx);
    // Boxes from the tables spare decoding every glyph a second time for its metrics. Text layout
    // takes the strike nearest the decode size: with several strikes that is the one of that ppem.
    strikeBoxes = faceTables->strikeBoxes(decodePx);
    return true;
}

ColorGlyphCache::Cell ColorGlyphCache::cell(uint cp, int devicePx)
{
    auto it = glyphs.find(cp);
    if (it == glyphs.end()) {
        Glyph glyph = decode(cp);
        glyph.bytes = kGlyphOverhead + glyph.image.sizeInBytes();
        heldBytes += glyph.bytes;
        it = glyphs.insert(cp, glyph);
    }
    Glyph& glyph = it.value();
    glyph.lastUse = ++clock;
    Cell cell;
    cell.placeholder = glyph.placeholder;
    cell.textPath = glyph.textPath;
    if (!glyph.image.isNull()) {
        const Size size = sizeAt(cp, glyph, devicePx);
        if (glyph.sized[0].px != devicePx) {
            sizeGlyph(glyph, size.scale, devicePx);
        }
        cell.box = QRectF(glyph.box.topLeft() * size.scale, glyph.box.size() * size.scale);
        cell.tight = cell.box + size.tightGrowth;
        cell.image = glyph.sized[0].image;
        cell.offset = glyph.sized[0].offset;
    }
    return cell;
}

void ColorGlyphCache::draw(QPainter& painter, const Cell& cell, const QPoint& center, const QRect& clip) const
{
    // Where text drawing puts the glyph image, in device pixels: the tight rectangle centred on the
    // cell gives the origin; the image's left is the floor of the origin plus the floor of the box's
    // left, its top the rounded baseline less the ceiling of the box's ascent.
    const double ratio = decodeRatio;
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

void ColorGlyphCache::endPaint()
{
    if (heldBytes > limit) {
        evict();
    }
}

ColorGlyphCache::Glyph ColorGlyphCache::decode(uint cp)
{
    Glyph glyph;
    if (QChar::isSpace(char32_t(cp))) {
        glyph.placeholder = true;
        return glyph;
    }
    const QList<quint32> indexes = decodeFace.glyphIndexesForString(unicode_blocks::codePointText(cp));
    if (indexes.size() != 1 || indexes.first() == 0) {
        // Text layout takes it from another font.
        glyph.textPath = true;
        return glyph;
    }
    glyph.index = indexes.first();
    glyph.box = glyphBox(glyph.index, glyph.boxFromTables);
    if (glyph.box.isEmpty()) {
        const QList<QPointF> advances = decodeFace.advancesForGlyphIndexes(QList<quint32>{glyph.index});
        glyph.placeholder = !advances.isEmpty() && advances.first().x() > 0;
        return glyph;
    }
    // Qt hands colour glyphs out as their colour image.
    QImage image = decodeFace.alphaMapForGlyph(glyph.index, QRawFont::PixelAntialiasing);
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

QRectF ColorGlyphCache::glyphBox(quint32 index, bool& fromTables)
{
    fromTables = false;
    const auto listed = strikeBoxes.constFind(index);
    if (listed == strikeBoxes.cend()) {
        return decodeFace.boundingRect(index);
    }
    const QRectF box(listed.value());
    if (boxScale > 0) {
        fromTables = true;
        return QRectF(box.topLeft() * boxScale, box.size() * boxScale);
    }
    // Text layout scales a strike's bitmap metrics by one factor; the first glyph tells it, and
    // tables that disagree with text layout are not read again.
    const QRectF measured = decodeFace.boundingRect(index);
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
        boxScale = scale;
    } else {
        strikeBoxes.clear();
    }
    return measured;
}

void ColorGlyphCache::sizeGlyph(Glyph& glyph, qreal scale, int devicePx)
{
    // The most recent size first; the other slot keeps the size before, for stepping back.
    if (glyph.sized[1].px == devicePx) {
        std::swap(glyph.sized[0], glyph.sized[1]);
        return;
    }
    const auto bytesOf = [](const SizedImage& sized) { return sized.image.sizeInBytes(); };
    glyph.bytes -= bytesOf(glyph.sized[1]);
    heldBytes -= bytesOf(glyph.sized[1]);
    glyph.sized[1] = glyph.sized[0];
    SizedImage& sized = glyph.sized[0];
    sized = SizedImage();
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
    heldBytes += bytesOf(sized);
}

void ColorGlyphCache::evict()
{
    // Oldest first, down to three quarters of the bound so that not every paint pays for a sort.
    // The last paint's glyphs stay whatever they cost: evicting them would decode a screenful again
    // on every paint.
    QList<std::pair<quint64, uint>> order;
    order.reserve(glyphs.size());
    for (auto it = glyphs.cbegin(); it != glyphs.cend(); ++it) {
        order.append({it->lastUse, it.key()});
    }
    std::sort(order.begin(), order.end());
    const qint64 target = limit / 4 * 3;
    for (const auto& [lastUse, cp] : std::as_const(order)) {
        if (heldBytes <= target || lastUse >= paintStart) {
            break;
        }
        const auto it = glyphs.constFind(cp);
        heldBytes -= it->bytes;
        glyphs.erase(it);
    }
}

ColorGlyphCache::Size ColorGlyphCache::sizeAt(uint cp, const Glyph& glyph, int devicePx)
{
    const auto it = sizes.constFind(devicePx);
    if (it != sizes.cend()) {
        return it.value();
    }
    if (referenceGlyph == 0) {
        referenceCp = cp;
        referenceGlyph = glyph.index;
        referenceBox = glyph.box;
    }
    // Text layout scales all glyphs of a strike alike, by a factor of its own (not the ratio of the
    // pixel sizes), and measures a bitmap glyph's tight rectangle a little apart from its box: one
    // glyph at this size tells both.
    Size size;
    size.scale = qreal(devicePx) / decodePx;
    QRawFont sizedFace = face;
    sizedFace.setPixelSize(devicePx);
    const QRectF box = sizedFace.boundingRect(referenceGlyph);
    if (box.height() > 0 && referenceBox.height() > 0) {
        size.scale = box.height() / referenceBox.height();
        QFont sizedFont = font;
        sizedFont.setPixelSize(devicePx);
        const QRectF tight = QFontMetricsF(sizedFont).tightBoundingRect(unicode_blocks::codePointText(referenceCp));
        if (!tight.isEmpty()) {
            size.tightGrowth = QMarginsF(box.left() - tight.left(), box.top() - tight.top(),
                                         tight.right() - box.right(), tight.bottom() - box.bottom());
        }
    }
    sizes.insert(devicePx, size);
    return size;
}
