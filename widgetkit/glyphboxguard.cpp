#include "widgetkit/glyphboxguard.h"

#include "widgetkit/colorfonttables.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Fonts (one per face and pixel size) whose glyph boxes are kept, and the glyphs kept for each:
// a waterfall's ladder of sizes fits, and a CJK face's glyphs at one size.
constexpr int kCachedFonts = 24;
constexpr qsizetype kCachedGlyphs = 65536;
// An absurd glyph's path with more elements than this is left empty: clipping it would cost more
// than the page is worth.
constexpr int kMaxPathElements = 1 << 16;
// Width of a line laid out from a point (it never wraps): what Qt's 26.6 fixed point holds easily.
constexpr double kUnboundedLine = 1.0e6;

struct FontSides
{
    // Held, so that its font engine (the identity compared) cannot be freed and reused.
    QRawFont font;
    // Longest side of each glyph's box, or its farthest edge from the origin if farther, in
    // pixels at the font's pixel size.
    QHash<quint32, double> sides;
};

QList<FontSides>& cache()
{
    static QList<FontSides> fonts;
    static const bool registered = [] {
        // Font engines must go before the application (and its font database) does.
        qAddPostRoutine(GlyphBoxGuard::clearCache);
        return true;
    }();
    Q_UNUSED(registered);
    return fonts;
}

FontSides& sidesOf(const QRawFont& font)
{
    QList<FontSides>& fonts = cache();
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        if (fonts.at(i).font == font) {
            if (i != 0) {
                fonts.move(i, 0);
            }
            return fonts.first();
        }
    }
    if (fonts.size() >= kCachedFonts) {
        fonts.removeLast();
    }
    fonts.prepend(FontSides{font, {}});
    return fonts.first();
}

double glyphSide(const QRawFont& font, quint32 glyph)
{
    FontSides& entry = sidesOf(font);
    const auto it = entry.sides.constFind(glyph);
    if (it != entry.sides.cend()) {
        return it.value();
    }
    if (entry.sides.size() >= kCachedGlyphs) {
        entry.sides.clear();
    }
    // FreeType refuses to render a glyph whose box lies past 32,767 pixels from the origin, and
    // Qt then copies from a bitmap that does not exist: how far the box reaches counts as much
    // as its size.
    const QRectF box = font.boundingRect(glyph);
    double side = std::max({std::abs(box.width()), std::abs(box.height()), std::abs(box.left()),
                            std::abs(box.right()), std::abs(box.top()), std::abs(box.bottom())});
    if (!std::isfinite(side)) {
        side = std::numeric_limits<double>::infinity();
    }
    entry.sides.insert(glyph, side);
    return side;
}

int visualHorizontal(int flags, Qt::LayoutDirection direction)
{
    int horizontal = flags & Qt::AlignHorizontal_Mask;
    if ((horizontal & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter)) == 0) {
        horizontal = Qt::AlignLeft;
    }
    if (!(flags & Qt::AlignAbsolute) && direction == Qt::RightToLeft &&
        (horizontal & (Qt::AlignLeft | Qt::AlignRight))) {
        horizontal ^= Qt::AlignLeft | Qt::AlignRight;
    }
    return horizontal;
}

} // namespace

double GlyphBoxGuard::deviceScale(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    const double scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return std::isfinite(scale) ? scale : std::numeric_limits<double>::infinity();
}

bool GlyphBoxGuard::isAbsurd(const QRawFont& font, quint32 glyph, double deviceScale)
{
    if (!font.isValid()) {
        return false;
    }
    return !(glyphSide(font, glyph) * deviceScale <= kMaxDeviceSide);
}

void GlyphBoxGuard::drawGlyphRun(QPainter& painter, const QPointF& origin, const QGlyphRun& run, const QRectF& clip)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const double scale = deviceScale(painter);
    const auto absurd = [&](quint32 glyph) { return isAbsurd(font, glyph, scale); };
    if (std::none_of(glyphs.cbegin(), glyphs.cend(), absurd)) {
        painter.drawGlyphRun(origin, run);
        return;
    }

    const QList<QPointF> positions = run.positions();
    const qsizetype count = std::min(glyphs.size(), positions.size());
    QList<quint32> saneGlyphs;
    QList<QPointF> sanePositions;
    QPainterPath outlines;
    outlines.setFillRule(Qt::WindingFill);
    // Asking Qt for an outline of a face with colour bitmaps leaves its face unable to draw any
    // later glyph: there an absurd glyph stays empty.
    const bool bitmapFace = ColorFontTables::forFace(font)->hasColorBitmaps();
    for (qsizetype i = 0; i < count; ++i) {
        const quint32 glyph = glyphs.at(i);
        if (!absurd(glyph)) {
            saneGlyphs.append(glyph);
            sanePositions.append(positions.at(i));
            continue;
        }
        if (bitmapFace)
            continue;
        QPainterPath path = font.pathForGlyph(glyph);
        if (outlines.elementCount() + path.elementCount() > kMaxPathElements) {
            continue;
        }
        path.translate(origin + positions.at(i));
        outlines.addPath(path);
    }
    if (!saneGlyphs.isEmpty()) {
        QGlyphRun sane = run;
        sane.setGlyphIndexes(saneGlyphs);
        sane.setPositions(sanePositions);
        painter.drawGlyphRun(origin, sane);
    }
    if (outlines.isEmpty()) {
        return;
    }
    QRectF area = clip;
    if (area.isEmpty()) {
        area = painter.worldTransform().inverted().mapRect(QRectF(painter.window()));
    }
    if (painter.hasClipping()) {
        area = area.intersected(painter.clipBoundingRect());
    }
    if (area.isEmpty()) {
        return;
    }
    QPainterPath box;
    box.addRect(area);
    painter.fillPath(outlines.intersected(box), painter.pen().brush());
}

namespace {

// Lays text out in one line of the painter's font and direction; place turns the line's width
// and height into its top left corner; the runs are drawn through the guard, clipped to clip
// when the line does not fit in it (as QPainter::drawText clips).
template<typename Place>
void drawLine(QPainter& painter, const QString& text, double lineWidth, const QRectF& clip, Place place)
{
    if (text.isEmpty()) {
        return;
    }
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    // The line's glyphs start at its left whatever the direction; place aligns the line.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(std::max(0.0, lineWidth));
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (!line.isValid()) {
        return;
    }
    const double width = line.naturalTextWidth();
    const QPointF origin = place(width, line.height(), line.ascent());

    painter.save();
    if (!clip.isEmpty() && !clip.contains(QRectF(origin, QSizeF(width, line.height())))) {
        painter.setClipRect(clip, Qt::IntersectClip);
    }
    const QList<QGlyphRun> runs =
        layout.glyphRuns(-1, -1, QTextLayout::RetrieveGlyphIndexes | QTextLayout::RetrieveGlyphPositions);
    for (const QGlyphRun& run : runs) {
        GlyphBoxGuard::drawGlyphRun(painter, origin, run, clip);
    }
    painter.restore();
}

} // namespace

namespace {

// A vector document keeps text as text (with its string and family) and rasterises nothing.
bool keepsText(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::SVG;
}

} // namespace

void GlyphBoxGuard::drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    if (keepsText(painter)) {
        painter.drawText(rect, flags, text);
        return;
    }
    drawLine(painter, text, rect.width(), rect, [&](double width, double height, double) {
        const int horizontal = visualHorizontal(flags, painter.layoutDirection());
        double x = rect.left();
        if (horizontal & Qt::AlignRight) {
            x = rect.right() - width;
        } else if (horizontal & Qt::AlignHCenter) {
            x = rect.center().x() - width / 2.0;
        }
        double y = rect.top();
        if (flags & Qt::AlignBottom) {
            y = rect.bottom() - height;
        } else if (flags & Qt::AlignVCenter) {
            y = rect.center().y() - height / 2.0;
        }
        return QPointF(x, y);
    });
}

void GlyphBoxGuard::drawText(QPainter& painter, const QPointF& baseline, const QString& text)
{
    if (keepsText(painter)) {
        painter.drawText(baseline, text);
        return;
    }
    drawLine(painter, text, kUnboundedLine, QRectF(),
             [&](double, double, double ascent) { return QPointF(baseline.x(), baseline.y() - ascent); });
}

void GlyphBoxGuard::clearCache()
{
    cache().clear();
}
