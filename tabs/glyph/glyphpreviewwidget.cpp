/*
 * Draws one glyph enlarged on a canvas with its metric guides, their labels and its outline
 * points. The glyphcanvas functions compute geometry and label places from their arguments alone,
 * while the widget holds the glyph data, the opacities and two caches. A paint first brings the
 * measurement up to date, then the layout that copies its generation, and then blends the prepared
 * images at the current opacities. Setters for the glyph data or the ratio raise the generation
 * and so void both caches. Visibility setters go through one function that either starts a timed
 * fade or jumps to the end state.
 */
#include "tabs/glyph/glyphpreviewwidget.h"

#include "engine/unicodeblocks.h"
#include "tabs/glyph/glyphinspectorshared_p.h"
#include "tabs/glyph/glyphpreviewwidget_p.h"
#include "widgetkit/colorfonttables.h"
#include "widgetkit/fontui.h"
#include "widgetkit/glyphboxguard.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHideEvent>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRawFont>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace glyphcanvas {

// Progress outside 0 to 1 is clamped, so a late tick cannot overshoot. The cubic curve moves fast
// first: t = 0.5 already gives 0.875.
double fadeEasing(double t)
{
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::clamp(t, 0.0, 1.0));
}

// Scales the colour's own alpha instead of replacing it: alpha 140 at opacity 0.5 becomes 70. From
// 0.999 up the colour is returned untouched, the same threshold drawStamp uses, so labels and
// images reach full strength together.
QColor fadedColor(const QColor& color, double opacity)
{
    if (opacity >= 0.999) {
        return color;
    }
    QColor faded = color;
    faded.setAlpha(std::clamp(qRound(color.alpha() * opacity), 0, 255));
    return faded;
}

std::optional<DecorationLine> decorationLine(int position, int size, int unitsPerEm, double pixelSize,
                                             double baselineY, double left, double width)
{
    if (unitsPerEm <= 0 || pixelSize <= 0 || width <= 0) {
        return std::nullopt;
    }
    // Font units scale by the em in double: an em of 1000 or 2048 units never divides evenly.
    const double unit = pixelSize / double(unitsPerEm);
    DecorationLine line;
    line.y = baselineY - double(position) * unit;
    // The band hangs down from the line's y. Its height is held at 1 px or more, so a thin or zero
    // size still shows.
    line.band = QRectF(left, line.y, width, std::max(1.0, double(size) * unit));
    return line;
}

// Turns the measurement, which is relative to the pen origin, into widget coordinates. The labels,
// guide images, glyph and outline points all take their origin and baseline from this result,
// which keeps them aligned with each other.
SceneGeometry placeScene(const GlyphMeasure& measure, const FontDecorationMetrics& deco, const QSizeF& size,
                         double ratio)
{
    SceneGeometry scene;
    scene.size = size;
    scene.cx = size.width() / 2.0;
    scene.cy = size.height() / 2.0;
    // The advance is centred horizontally, the span from ascent to descent vertically.
    scene.originX = scene.cx - measure.textWidth / 2.0;
    // With height 200, ascent 80 and descent 20 the baseline lands at 130: the ascent line is at
    // 50 and the descent line at 150, equally far from both edges.
    scene.baselineY = scene.cy + (measure.ascent - measure.descent) / 2.0;
    scene.box = measure.box.translated(scene.originX, scene.baselineY);
    const double margin = fontui::dpf(10, ratio);
    // On a canvas narrower than both margins the width becomes 0, and decorationLine then yields
    // no line.
    const double lineWidth = std::max(0.0, size.width() - 2.0 * margin);
    if (deco.hasUnderline) {
        scene.underline = decorationLine(deco.underlinePosition, deco.underlineThickness, deco.unitsPerEm,
                                         measure.pixelSize, scene.baselineY, margin, lineWidth);
    }
    if (deco.hasStrikeout) {
        scene.strikeout = decorationLine(deco.strikeoutPosition, deco.strikeoutSize, deco.unitsPerEm,
                                         measure.pixelSize, scene.baselineY, margin, lineWidth);
    }
    return scene;
}

// The order of the list is a priority: layoutLabels places labels one after another, so an earlier
// label keeps its preferred spot and a later one has to give way.
QList<GuideLabel> guideLabels(const SceneGeometry& scene, const GlyphMeasure& measure,
                              const FontDecorationMetrics& deco)
{
    // Both helpers fill the same aggregate by position. The fourth value means above the line for
    // a line label but left of the line for a marker, and the last one is a y for the former and
    // an x for the latter.
    const auto line = [](GlyphGuideId guide, const QString& text, bool above, double y) {
        return GuideLabel{guide, text, true, above, false, y};
    };
    const auto marker = [](GlyphGuideId guide, const QString& text, bool left, bool bottom, double x) {
        return GuideLabel{guide, text, false, left, bottom, x};
    };
    const double baselineY = scene.baselineY;
    const double advanceX = scene.originX + measure.advance;

    QList<GuideLabel> labels;
    labels.append(line(GlyphGuideId::Baseline, QStringLiteral("baseline"), true, baselineY));
    labels.append(line(GlyphGuideId::Ascent, QStringLiteral("ascent"), true, baselineY - measure.ascent));
    labels.append(line(GlyphGuideId::Descent, QStringLiteral("descent"), false, baselineY + measure.descent));
    if (measure.capHeightAvailable) {
        labels.append(
            line(GlyphGuideId::CapHeight, QStringLiteral("cap height"), true, baselineY - measure.capHeight));
    }
    if (measure.xHeightAvailable) {
        labels.append(line(GlyphGuideId::XHeight, QStringLiteral("x-height"), true, baselineY - measure.xHeight));
    }
    // Strikeout and underline get a label only if placeScene produced the line, so the text cannot
    // name a line that is not drawn.
    if (scene.strikeout) {
        labels.append(line(GlyphGuideId::Strikeout,
                           QStringLiteral("strikeout (%1/%2)").arg(deco.strikeoutPosition).arg(deco.strikeoutSize),
                           true, scene.strikeout->y));
    }
    if (scene.underline) {
        labels.append(line(
            GlyphGuideId::Underline,
            QStringLiteral("underline (%1/%2)").arg(deco.underlinePosition).arg(deco.underlineThickness), false,
            scene.underline->y));
    }
    // Origin and advance share one guide id, so they are hidden and faded as a pair. The same
    // holds for the two bearings below.
    labels.append(marker(GlyphGuideId::Advance, QStringLiteral("origin"), true, true, scene.originX));
    labels.append(marker(GlyphGuideId::Advance, QStringLiteral("advance"), false, true, advanceX));
    // A bearing that is practically zero has nothing to label.
    if (std::abs(scene.box.left() - scene.originX) > 0.1) {
        labels.append(marker(GlyphGuideId::Bearings, QStringLiteral("LSB"), true, false, scene.box.left()));
    }
    if (std::abs(scene.box.right() - advanceX) > 0.1) {
        labels.append(marker(GlyphGuideId::Bearings, QStringLiteral("RSB"), false, false, scene.box.right()));
    }
    return labels;
}

// Right-aligned in the area with a 1 px gap to the line. A label wider than the area starts at the
// left edge instead.
QRectF lineLabelBox(double lineY, const QSizeF& size, const QRectF& area, bool above)
{
    const double x = std::max(area.left(), area.right() - size.width());
    const double y = above ? lineY - size.height() - 1.0 : lineY + 1.0;
    return QRectF(QPointF(x, y), size);
}

// Tries the wanted side of the line first and flips when that side has no room. With an area from
// 4 to 96, an anchor at 10, a width of 30 and an offset of 2, the left side would start at -22, so
// the label moves to 12.
QRectF markerLabelBox(double anchor, const QSizeF& size, const QRectF& area, bool leftOfLine, bool atBottom,
                      double sideOffset)
{
    const double w = size.width();
    double x = leftOfLine ? anchor - w - sideOffset : anchor + sideOffset;
    if (area.left() > x) {
        x = anchor + sideOffset;
    }
    if (x + w > area.right()) {
        x = anchor - w - sideOffset;
    }
    // Catches a label that fits on neither side. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() - w));
    const double y = atBottom ? area.bottom() - size.height() : area.top();
    return QRectF(QPointF(x, y), size);
}

namespace {

// Moves the box without resizing it. The right and bottom checks run last, so a box larger than
// the area ends flush with those edges and sticks out at the left or top.
QRectF clampIntoArea(QRectF box, const QRectF& area)
{
    if (box.left() < area.left()) {
        box.moveLeft(area.left());
    }
    if (box.right() > area.right()) {
        box.moveRight(area.right());
    }
    if (box.top() < area.top()) {
        box.moveTop(area.top());
    }
    if (box.bottom() > area.bottom()) {
        box.moveBottom(area.bottom());
    }
    return box;
}

// Rectangles that merely share an edge do not intersect, so labels may touch.
bool isFree(const QRectF& box, const QList<QRectF>& placed)
{
    return std::none_of(placed.cbegin(), placed.cend(), [&box](const QRectF& p) {
        return p.intersects(box);
    });
}

} // namespace

// Finds a free place in widening stages: the preferred box, then for line labels other columns at
// the same height, then up and down in the own column, then up and down in the other columns. If
// all of that fails it returns the position with the least overlap, so the caller gets a box in
// every case.
QRectF placeLabel(const QRectF& preferred, const QRectF& area, double step, const QList<QRectF>& placed,
                  bool lineLabel)
{
    // Plain logical pixels: the search distances do not scale with the ratio.
    constexpr double kClearance = 4.0;
    constexpr double kMinimumHop = 24.0;
    constexpr double kHopSlack = 6.0;

    const QRectF r = clampIntoArea(preferred, area);
    if (isFree(r, placed)) {
        return r;
    }

    QList<double> columns;
    const double maxLeft = std::max(area.left(), area.right() - r.width());
    // Columns are tried in the order they are added, so the calls below set the preference. A
    // position within 1 px of a known one is dropped, as it would only repeat the same search.
    const auto addColumn = [&](double x) {
        x = std::clamp(x, area.left(), maxLeft);
        for (double known : std::as_const(columns)) {
            if (std::abs(known - x) < 1.0) {
                return;
            }
        }
        columns.append(x);
    };
    // Offers the positions directly left and right of each placed box that crosses the band, since
    // those are the nearest places that clear the obstacle.
    const auto addBeside = [&](const QRectF& band) {
        for (const QRectF& p : placed) {
            if (p.intersects(band)) {
                addColumn(p.left() - r.width() - kClearance);
                addColumn(p.right() + kClearance);
            }
        }
    };
    addColumn(r.left());
    if (lineLabel) {
        addBeside(QRectF(area.left(), r.top(), area.width(), r.height()));
    }
    // Boxes above and below in the label's own column matter as well, because the later stages
    // search each column vertically.
    addBeside(QRectF(r.left(), area.top(), r.width(), area.height()));
    for (int i = 1; i <= 4; ++i) {
        // A hop is a little wider than the label, so neighbouring tries do not overlap. For a
        // width of 30 it is 36, which gives offsets of 36, 72, 108 and 144 to either side.
        const double hop = i * std::max(kMinimumHop, r.width() + kHopSlack);
        addColumn(r.left() - hop);
        addColumn(r.left() + hop);
    }
    addColumn(area.left());
    addColumn(area.right() - r.width());

    const auto atColumn = [&r](double x) {
        QRectF moved = r;
        moved.moveLeft(x);
        return moved;
    };
    // A line label slides sideways before it moves up or down, because at the same height it still
    // reads as belonging to its line.
    if (lineLabel) {
        for (double x : std::as_const(columns)) {
            const QRectF candidate = atColumn(x);
            if (isFree(candidate, placed)) {
                return candidate;
            }
        }
    }

    // The sign of the step only says which direction to try first, and the opposite one follows. A
    // step of 0 counts as downwards and is raised to 4 px, so the division below has a nonzero
    // divisor.
    const double direction = step >= 0 ? 1.0 : -1.0;
    const double stepSize = std::max(4.0, std::abs(step));
    // Enough steps to cross the whole area: a height of 400 with steps of 20 gives 21.
    const int count = std::max(16, qCeil(area.height() / stepSize) + 1);
    const auto searchVertically = [&](const QRectF& from) -> std::optional<QRectF> {
        const QRectF start = clampIntoArea(from, area);
        if (isFree(start, placed)) {
            return start;
        }
        for (const double dir : {direction, -direction}) {
            QRectF previous = start;
            for (int j = 1; j <= count; ++j) {
                // Each try is measured from the start, not from the previous try, so clamping at
                // the edge does not shift the spacing. The clamped try also tests the spot flush
                // with the edge.
                const QRectF candidate = clampIntoArea(start.translated(0, dir * stepSize * j), area);
                if (isFree(candidate, placed)) {
                    return candidate;
                }
                if (candidate == previous) {
                    break; // held at the area's edge
                }
                previous = candidate;
            }
        }
        return std::nullopt;
    };
    if (const auto found = searchVertically(r)) {
        return *found;
    }
    for (double x : std::as_const(columns)) {
        if (const auto found = searchVertically(atColumn(x))) {
            return *found;
        }
    }

    // The last resort scans a grid from the top of the area in every column and sums the overlap
    // with all placed boxes. The strict comparison below keeps the earlier candidate on a tie, so
    // preferred columns win.
    QRectF best = r;
    double bestOverlap = std::numeric_limits<double>::max();
    const double lowestTop = std::max(area.top(), area.bottom() - r.height());
    for (double x : std::as_const(columns)) {
        for (int j = 0; j <= count; ++j) {
            const QRectF candidate(x, std::min(area.top() + stepSize * j, lowestTop), r.width(), r.height());
            double overlap = 0.0;
            for (const QRectF& p : placed) {
                const QRectF common = p.intersected(candidate);
                if (!common.isEmpty()) {
                    overlap += common.width() * common.height();
                }
            }
            if (overlap < bestOverlap) {
                best = candidate;
                bestOverlap = overlap;
                // A spot without overlap can still turn up here, because this grid starts at the
                // area's top and not at the label's own height.
                if (qFuzzyIsNull(overlap)) {
                    return candidate;
                }
            }
        }
    }
    return best;
}

// Places the labels in list order, each one avoiding the boxes recorded before it. Labels of
// hidden guides are still laid out, because they have to be drawn while they fade away.
QList<PlacedLabel> layoutLabels(const QList<GuideLabel>& labels, const QRectF& widgetRect,
                                const QFontMetricsF& metrics, double ratio, const QSet<GlyphGuideId>& hidden)
{
    const double pad = fontui::dpf(4, ratio);
    const double gap = fontui::dpf(2, ratio);
    const double side = fontui::dpf(2, ratio);
    const QRectF area = widgetRect.adjusted(pad, pad, -pad, -pad);
    const double height = qCeil(metrics.height()) + gap;
    // A canvas too small for one label gets none. This also keeps the widths below positive.
    if (area.width() <= pad || area.height() < height) {
        return {};
    }
    const auto widthOf = [&](const QString& text) {
        // Slanted letters can reach beyond their advance, and side spaces can make the advance
        // wider than the ink, so the larger of the two is taken.
        const double inked = std::max(metrics.boundingRect(text).width(), metrics.horizontalAdvance(text));
        return std::min(area.width(), qCeil(inked) + pad);
    };

    QList<QRectF> placed;
    QList<PlacedLabel> result;
    result.reserve(labels.size());
    for (const GuideLabel& label : labels) {
        // The text is shortened to the area less the padding that widthOf adds back, so text and
        // padding together still fit.
        PlacedLabel out{label.guide, metrics.elidedText(label.text, Qt::ElideRight, std::max(1.0, area.width() - pad)),
                        QRectF(), 0};
        const QSizeF size(widthOf(out.text), height);
        // One step equals a label's height plus the gap, enough to clear a neighbour of the same
        // height in one move.
        const double away = height + gap;
        QRectF preferred;
        double step = 0.0;
        if (label.lineLabel) {
            preferred = lineLabelBox(label.anchor, size, area, label.beforeLine);
            // A displaced label first moves away from its line: upwards if it sits above,
            // downwards if below. Markers move inwards from the edge they are attached to.
            step = label.beforeLine ? -away : away;
        } else {
            preferred = markerLabelBox(label.anchor, size, area, label.beforeLine, label.atBottom, side);
            step = label.atBottom ? -away : away;
        }
        out.box = placeLabel(preferred, area, step, placed, label.lineLabel);
        // A label fading out is drawn where it was but no longer pushes others away.
        if (!hidden.contains(label.guide)) {
            placed.append(out.box);
        }
        if (label.lineLabel) {
            out.alignment = Qt::AlignRight | Qt::AlignVCenter;
        } else {
            // The text hugs the side of the box nearest its line. This is decided from the final
            // box, since markerLabelBox or placeLabel may have moved the label across the line.
            out.alignment = (label.anchor > out.box.center().x() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        }
        result.append(out);
    }
    return result;
}

// Returns index pairs of neighbouring points to be joined by handle lines. For one contour with
// the tags 1, 2, 2, 1 the result is (0,1) and (2,3): the pair of controls and the closing straight
// segment are left out.
QList<QPair<int, int>> handleLinePairs(const GlyphOutlineData& outline)
{
    QList<QPair<int, int>> pairs;
    const qsizetype count = outline.points.size();
    // Tags are read with point indexes, so lists of different lengths give no lines at all.
    if (count == 0 || outline.tags.size() != count) {
        return pairs;
    }
    int start = 0;
    for (const int end : outline.contourEnds) {
        // Rejects ends that run backwards or past the last point, which keeps the indexes below
        // within both lists.
        if (start < 0 || end < start || end >= count) {
            continue; // a bad end is skipped; the next one closes the same contour
        }
        if (end - start + 1 >= 2) {
            for (int i = start; i <= end; ++i) {
                // The last point joins back to the first of its contour: with ends 3 and 7, point
                // 3 pairs with 0 and point 7 with 4.
                const int j = i == end ? start : i + 1;
                const uchar a = outline.tags[i];
                const uchar b = outline.tags[j];
                if ((a == 2 && b == 2) || (a == 1 && b == 1)) {
                    continue; // two cubic controls, or a straight segment
                }
                pairs.append({i, j});
            }
        }
        start = end + 1;
    }
    return pairs;
}

} // namespace glyphcanvas

using namespace glyphcanvas;

namespace {

// One drawn element of the canvas, rendered once into an image of its own bounds at the paint
// device's ratio and blended in at each paint with its opacity: a fade repaints every 16 ms, and
// Qt's raster engine fills translucent and dashed shapes far slower than it blends images.
struct Stamp
{
    // Null when the element lies outside the canvas, in which case drawStamp skips it.
    QImage image;
    QPointF topLeft;    // logical, on the device pixel grid
    double alpha = 1.0; // the colour's own alpha when the element was drawn opaque
    int guide = -1;     // the guide whose opacity applies; -1 for none
};

// A canvas-sized image taken fresh from the system costs more in page faults than its drawing:
// stamps reuse the images of the previous layout that have their size.
QImage stampImage(QList<QImage>& spare, const QSize& size)
{
    // Only an exact size match is reused, and the image leaves the pool so that no two stamps
    // share it. It still holds old pixels and a new one is uninitialised, so the caller has to
    // clear it before drawing.
    for (qsizetype i = 0; i < spare.size(); ++i) {
        if (spare[i].size() == size) {
            return spare.takeAt(i);
        }
    }
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
}

// Cuts the bounds to the canvas, widens them to whole device pixels and runs the callback on an
// image of that size. The callback runs before the function returns, so it may capture the
// caller's locals by reference.
Stamp makeStamp(QList<QImage>& spare, const QRectF& bounds, const QRectF& canvas, double deviceRatio, double alpha,
                int guide, const std::function<void(QPainter&)>& draw)
{
    Stamp stamp;
    stamp.alpha = alpha;
    stamp.guide = guide;
    const QRectF logical = bounds.normalized().intersected(canvas);
    // Rounding outwards keeps partly covered edge pixels. At ratio 1.5 a logical span from 10.5 to
    // 20.5 is 15.75 to 30.75 on the device and becomes 15 to 31, so the image is 16 pixels wide
    // and starts at logical 10.
    const QRect device = QRectF(logical.x() * deviceRatio, logical.y() * deviceRatio,
                                logical.width() * deviceRatio, logical.height() * deviceRatio)
                             .toAlignedRect();
    if (device.isEmpty()) {
        return stamp;
    }
    stamp.image = stampImage(spare, device.size());
    // Set before the painter is opened, so that callbacks draw in logical units at the full device
    // resolution.
    stamp.image.setDevicePixelRatio(deviceRatio);
    stamp.image.fill(Qt::transparent);
    stamp.topLeft = QPointF(device.topLeft()) / deviceRatio;
    QPainter painter(&stamp.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Lets the callback use widget coordinates as if it were painting on the canvas itself.
    painter.translate(-stamp.topLeft);
    draw(painter);
    return stamp;
}

// Skips elements too faint to show. The opacity is put back to 1, not to an earlier value, so
// callers should hand in a painter at full opacity.
void drawStamp(QPainter& painter, const Stamp& stamp, double opacity)
{
    if (stamp.image.isNull() || opacity <= kDrawnOpacity) {
        return;
    }
    // The opacity rule: alpha scaled below 0.999, the colour unchanged from there up.
    painter.setOpacity(stamp.alpha * (opacity < 0.999 ? opacity : 1.0));
    painter.drawImage(stamp.topLeft, stamp.image);
    painter.setOpacity(1.0);
}

// A point marker drawn once per quarter-pixel position and then copied: hundreds of antialiased
// outlined circles are the slowest part of a glyph's points.
class MarkerSprites
{
public:
    // The 4 extra pixels leave room for the shift within a pixel and for soft edges. An extent of
    // 6 at ratio 2 gives a sprite 16 pixels wide.
    MarkerSprites(double deviceRatio, double extent, std::function<void(QPainter&, QPointF)> draw)
        : ratio(deviceRatio), size(int(std::ceil(extent * deviceRatio)) + 4), drawMarker(std::move(draw))
    {
    }

    // Copies the marker centred on the logical point p.
    void stampAt(QPainter& painter, QPointF p)
    {
        // Splits the position into a whole device pixel, where the sprite is copied, and a
        // fraction that selects the sprite. At 10.6 the pixel is 10 and the quarter is 2.
        const QPointF device = p * ratio;
        const double ix = std::floor(device.x());
        const double iy = std::floor(device.y());
        const int qx = std::clamp(int((device.x() - ix) * 4), 0, 3);
        const int qy = std::clamp(int((device.y() - iy) * 4), 0, 3);
        // Sixteen slots, four vertical by four horizontal quarters, each filled on first use. The
        // reference lets the code below build the sprite in place.
        QImage& sprite = sprites[size_t(qy * 4 + qx)];
        const int centre = size / 2;
        if (sprite.isNull()) {
            sprite = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
            sprite.setDevicePixelRatio(ratio);
            sprite.fill(Qt::transparent);
            QPainter q(&sprite);
            q.setRenderHint(QPainter::Antialiasing);
            // Drawn at the middle of its quarter, so the marker is off by at most an eighth of a
            // device pixel in each direction. Quarter 2 is drawn at 0.625.
            drawMarker(q, QPointF(centre + (qx + 0.5) / 4.0, centre + (qy + 0.5) / 4.0) / ratio);
        }
        painter.drawImage(QPointF(ix - centre, iy - centre) / ratio, sprite);
    }

private:
    double ratio;
    int size;
    std::function<void(QPainter&, QPointF)> drawMarker;
    std::array<QImage, 16> sprites;
};

} // namespace

// The glyph's metrics and drawing data before placement, which is why resizing the canvas or
// hiding a guide does not require measuring again.
struct GlyphPreviewWidget::Measure
{
    quint64 generation = 0;
    int dpi = 0;
    QFont font; // the enlarged font
    // Optional because QFontMetricsF has no default constructor; ensureMeasure fills it before
    // anything reads it.
    std::optional<QFontMetricsF> metrics;
    QRawFont raw;
    QString text;
    QGlyphRun run;  // the measured glyph itself, when the raw font was used
    QRectF inkArea; // where the drawn glyph may put ink, relative to the pen origin
    bool drawsAnywhere = false; // a colour glyph whose box only its renderer knows
    GlyphMeasure values;
    // Units per em of the outline points. It stays 0 when neither the decoration data nor the raw
    // font supplies one, and the points are then not drawable.
    int pointsUpm = 0;
};

// Everything placed for one canvas state. The fields from the generation to the palette key are
// compared to decide whether it still holds. The opacities are left out on purpose, so a fade tick
// only blends existing images.
struct GlyphPreviewWidget::Layout
{
    quint64 generation = 0;
    int dpi = 0;
    double deviceRatio = 1.0;
    QSize size;
    // The guides hidden at build time belong to the key, because hidden labels no longer take up
    // space and the others may move.
    QSet<GlyphGuideId> hidden;
    QFont labelFont;
    qint64 paletteKey = 0;
    SceneGeometry scene;
    QRectF labelArea;
    QList<PlacedLabel> labels;
    QRectF advanceArea; // drawn straight onto the canvas colour, under every other element
    QColor advanceTint;
    QList<Stamp> guides; // in drawing order, after the advance area
    Stamp glyph;
    bool pointsDrawable = false;
    // Tells a point layer not yet attempted from one that was attempted and came out empty.
    bool pointsStamped = false;
    QList<QPointF> points;
    QList<QLineF> handles;
    Stamp pointLayer; // built when the points are first shown
};

GlyphPreviewWidget::GlyphPreviewWidget(QWidget* parent) : QWidget(parent)
{
    // All guides start fully shown with no fade pending.
    currentOpacity.fill(1.0);
    startOpacity.fill(1.0);
    targetOpacity.fill(1.0);
    fadeTimer = new QTimer(this);
    fadeTimer->setInterval(16);
    // The timer repeats until advanceAnimations, a jump to the end state or hiding the widget
    // stops it.
    fadeTimer->setSingleShot(false);
    connect(fadeTimer, &QTimer::timeout, this, &GlyphPreviewWidget::advanceAnimations);
    setMinimumSize(fontui::dp(260, dpr), fontui::dp(380, dpr));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Defaulted at this place, where Measure and Layout are complete types, so that the cache members
// can destroy them.
GlyphPreviewWidget::~GlyphPreviewWidget() = default;

// Replaces all glyph data in one call, so a paint cannot mix two glyphs. The bounds and the
// advance passed in are only used when the raw font offers no glyph. Code point 0 means nothing to
// show.
void GlyphPreviewWidget::setGlyphData(uint cp, const QFont& font, const QRectF& boundingRect, double adv,
                                      const FontDecorationMetrics& deco, const GlyphOutlineData& glyphOutline)
{
    codePoint = cp;
    glyphFont = font;
    glyphBounds = boundingRect;
    advance = adv;
    decoration = deco;
    outline = glyphOutline;
    hasGlyph = cp != 0;
    ++dataGeneration;
    update();
}

void GlyphPreviewWidget::clear()
{
    // Cleared before the sync below, which also ends a running fade and requests the repaint.
    hasGlyph = false;
    outline = GlyphOutlineData();
    ++dataGeneration;
    syncAnimationState(false);
}

void GlyphPreviewWidget::setDpr(double ratio)
{
    if (!fontui::storeDpr(dpr, ratio)) {
        return;
    }
    setMinimumSize(fontui::dp(260, dpr), fontui::dp(380, dpr));
    // The layout key does not contain this ratio, although margins, pen widths and label places
    // depend on it. Without the raised generation an old layout could stay in use.
    ++dataGeneration;
    updateGeometry();
    update();
}

QSize GlyphPreviewWidget::sizeHint() const
{
    return QSize(fontui::dp(420, dpr), fontui::dp(440, dpr));
}

void GlyphPreviewWidget::setShowOutlinePoints(bool show, bool animate)
{
    if (show == showOutlinePoints) {
        return;
    }
    showOutlinePoints = show;
    syncAnimationState(animate);
}

void GlyphPreviewWidget::setGuideVisible(GlyphGuideId id, bool visible, bool animate)
{
    if (isGuideVisible(id) == visible) {
        return;
    }
    if (visible) {
        hiddenGuides.remove(id);
    } else {
        hiddenGuides.insert(id);
    }
    syncAnimationState(animate);
}

// Changes several guides with a single fade, whereas separate setGuideVisible calls would restart
// the clock for each of them.
void GlyphPreviewWidget::setHiddenGuides(const QSet<GlyphGuideId>& hidden, bool animate)
{
    if (hidden == hiddenGuides) {
        return;
    }
    hiddenGuides = hidden;
    syncAnimationState(animate);
}

bool GlyphPreviewWidget::isGuideVisible(GlyphGuideId id) const
{
    return !hiddenGuides.contains(id);
}

// An index outside the array, such as the -1 of an element without a guide, counts as fully
// visible.
double GlyphPreviewWidget::guideOpacity(GlyphGuideId id) const
{
    const int index = int(id);
    if (index < 0 || index >= int(currentOpacity.size())) {
        return 1.0;
    }
    return currentOpacity[size_t(index)];
}

bool GlyphPreviewWidget::isGuideAnimating() const
{
    return fadeTimer->isActive();
}

// The one place where visibility turns into opacity targets. It fades only when asked to, with the
// widget visible and a glyph set; otherwise it stops the timer and sets start, current and target
// alike, so that no stale fade can go on.
void GlyphPreviewWidget::syncAnimationState(bool animate)
{
    std::array<double, 11> targets;
    // The numeric guide id serves as the index, so the ids and the length of the opacity arrays
    // have to be changed together.
    for (size_t i = 0; i < targets.size(); ++i) {
        targets[i] = isGuideVisible(GlyphGuideId(int(i))) ? 1.0 : 0.0;
    }
    const double pointTarget = showOutlinePoints ? 1.0 : 0.0;

    if (animate && isVisible() && hasGlyph) {
        // With unchanged targets a running fade goes on instead of starting over. The 1.0 is added
        // on both sides because qFuzzyCompare does not work with values at 0.
        if (targets == targetOpacity && qFuzzyCompare(pointTarget + 1.0, pointTargetOpacity + 1.0)) {
            return;
        }
        // A fade under way continues from the values it reached, towards the new targets.
        startOpacity = currentOpacity;
        targetOpacity = targets;
        pointStartOpacity = pointOpacity;
        pointTargetOpacity = pointTarget;
        bool moving = std::abs(pointStartOpacity - pointTargetOpacity) > 0.001;
        for (size_t i = 0; i < targets.size() && !moving; ++i) {
            moving = std::abs(startOpacity[i] - targetOpacity[i]) > 0.001;
        }
        if (moving) {
            // Restarting the clock gives the new fade its full duration from where it stands: a
            // guide at 0.4 that is shown again rises from 0.4 to 1.
            fadeClock.start();
            if (!fadeTimer->isActive()) {
                fadeTimer->start();
            }
        } else {
            // Reached for instance when a change is undone before the first tick has moved
            // anything.
            fadeTimer->stop();
            currentOpacity = targetOpacity;
            pointOpacity = pointTargetOpacity;
        }
    } else {
        fadeTimer->stop();
        startOpacity = targets;
        targetOpacity = targets;
        currentOpacity = targets;
        pointStartOpacity = pointTarget;
        pointTargetOpacity = pointTarget;
        pointOpacity = pointTarget;
    }
    update();
}

void GlyphPreviewWidget::advanceAnimations()
{
    // Progress comes from elapsed time and not from counted ticks, so a busy event loop makes the
    // fade coarser but not longer.
    const double t = std::clamp(double(fadeClock.nsecsElapsed()) / 1e6 / kFadeMs, 0.0, 1.0);
    const double e = fadeEasing(t);
    for (size_t i = 0; i < currentOpacity.size(); ++i) {
        // Halfway through the time the eased value is 0.875, so a guide rising from 0.4 to 1
        // stands at 0.925.
        currentOpacity[i] = startOpacity[i] + (targetOpacity[i] - startOpacity[i]) * e;
    }
    pointOpacity = pointStartOpacity + (pointTargetOpacity - pointStartOpacity) * e;
    if (t >= 1.0) {
        // Exactly at the targets, however late the last tick came.
        currentOpacity = targetOpacity;
        pointOpacity = pointTargetOpacity;
        fadeTimer->stop();
    }
    update();
}

void GlyphPreviewWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!fadeTimer->isActive()) {
        return;
    }
    // A canvas shown again never resumes an old fade.
    fadeTimer->stop();
    // The end state is applied at once, with start equal to target, so the canvas is already
    // correct when it is shown again.
    currentOpacity = targetOpacity;
    startOpacity = targetOpacity;
    pointOpacity = pointTargetOpacity;
    pointStartOpacity = pointTargetOpacity;
    update();
}

// Returns the cached measurement, or builds a new one when the glyph data or the logical dpi has
// changed. The raw font's glyph is preferred, and the text metrics are the fallback. The reference
// is valid only until the next rebuild.
const GlyphPreviewWidget::Measure& GlyphPreviewWidget::ensureMeasure()
{
    const int dpi = logicalDpiY();
    if (measureCache && measureCache->generation == dataGeneration && measureCache->dpi == dpi) {
        return *measureCache;
    }
    auto m = std::make_unique<Measure>();
    m->generation = dataGeneration;
    m->dpi = dpi;
    m->font = inspectorMeasureFont(glyphFont);
    m->metrics.emplace(m->font, this);
    const QFontMetricsF& fm = *m->metrics;
    m->raw = QRawFont::fromFont(m->font, QFontDatabase::Any);
    m->text = unicode_blocks::codePointText(codePoint);

    GlyphMeasure& v = m->values;
    v.ascent = fm.ascent();
    v.descent = fm.descent();
    // The metrics of the enlarged font set just before remain in force unless the raw font yields
    // a glyph, which then replaces ascent and descent with its own.
    if (m->raw.isValid() && !m->text.isEmpty()) {
        const QList<quint32> indexes = m->raw.glyphIndexesForString(m->text);
        if (!indexes.isEmpty()) {
            // Also the missing glyph (index 0): the glyph Qt's raw font has for the character.
            const quint32 glyph = indexes.first();
            const std::shared_ptr<const ColorFontTables> tables = ColorFontTables::forFace(m->raw);
            v.box = glyphInkBounds(m->raw, glyph, *tables);
            const QList<QPointF> advances = m->raw.advancesForGlyphIndexes(QList<quint32>{glyph});
            v.advance = advances.isEmpty() ? 0.0 : advances.first().x();
            v.textWidth = v.advance;
            v.ascent = m->raw.ascent();
            v.descent = m->raw.descent();
            v.rawUsed = true;
            // Colour layers may lie far outside the glyph's own outline, which may be empty.
            const std::optional<QRectF> colour = glyphColourArea(m->raw, *tables, glyph, m->drawsAnywhere);
            // The box remains the plain glyph bounds that the guides describe, while the ink area
            // also takes in the colour layers, so that the glyph image is not cut off.
            m->inkArea = colour ? v.box | *colour : v.box;
            m->run.setRawFont(m->raw);
            m->run.setGlyphIndexes(QList<quint32>{glyph});
            // Placed at the pen origin, so the drawing code can put the run on any baseline.
            m->run.setPositions(QList<QPointF>{QPointF(0, 0)});
        }
    }
    if (!v.rawUsed) {
        // The panel's measurement at the normal size, scaled to the enlarged font.
        const QFontMetricsF base(inspectorDesignFont(glyphFont), this);
        const double a = base.horizontalAdvance(m->text);
        const double enlargedWidth = fm.horizontalAdvance(m->text);
        // If the normal size has an advance of 10 and the enlarged one 80, the factor is 8 and a
        // box 6 wide becomes 48. A width or height of zero gives the factor 1 instead of a
        // division by zero.
        const double sx = a > 0 ? enlargedWidth / a : 1.0;
        const double sy = base.height() > 0 ? fm.height() / base.height() : 1.0;
        v.advance = advance * sx;
        v.box = QRectF(glyphBounds.x() * sx, glyphBounds.y() * sy, glyphBounds.width() * sx,
                       glyphBounds.height() * sy);
        v.textWidth = enlargedWidth;
        m->inkArea = fm.boundingRect(m->text) | v.box;
    }
    v.capHeight = fm.capHeight();
    v.xHeight = fm.xHeight();
    // Both checks read the ascent, so they have to come after the raw font may have replaced it.
    v.capHeightAvailable = isGuideAvailable(GlyphGuideId::CapHeight, fm, v.ascent, decoration);
    v.xHeightAvailable = isGuideAvailable(GlyphGuideId::XHeight, fm, v.ascent, decoration);
    // Font units scale by the size the glyph is drawn at: Qt draws a point size at whole pixels,
    // so 80 pt at 96 dpi is drawn at 107 px, not at 106.67.
    if (m->raw.isValid() && m->raw.pixelSize() > 0) {
        v.pixelSize = m->raw.pixelSize();
    } else if (m->font.pointSizeF() > 0) {
        v.pixelSize = m->font.pointSizeF() * fm.fontDpi() / 72.0;
    } else if (m->font.pixelSize() > 0) {
        v.pixelSize = m->font.pixelSize();
    }
    // The units per em of the decoration data come first, and the raw font is only asked when they
    // are missing.
    if (decoration.unitsPerEm >= 1) {
        m->pointsUpm = decoration.unitsPerEm;
    } else if (m->raw.isValid()) {
        m->pointsUpm = qRound(m->raw.unitsPerEm());
    }
    // Stored only once complete. This destroys the previous measurement and ends any reference to
    // it.
    measureCache = std::move(m);
    return *measureCache;
}

// Returns the layout for the current canvas state, rebuilding it if any part of the key differs.
// Expects the result of ensureMeasure, whose generation and dpi it adopts. The point layer is left
// for the first paint that needs it.
GlyphPreviewWidget::Layout& GlyphPreviewWidget::ensureLayout(const Measure& m, double deviceRatio)
{
    const QFont labelFont = fontui::scaledCaptionFont(this, dpr, -1, 8, 0.8);
    const qint64 paletteKey = palette().cacheKey();
    if (layoutCache && layoutCache->generation == m.generation && layoutCache->dpi == m.dpi &&
        qFuzzyCompare(layoutCache->deviceRatio, deviceRatio) && layoutCache->size == size() &&
        layoutCache->hidden == hiddenGuides && layoutCache->labelFont == labelFont &&
        layoutCache->paletteKey == paletteKey) {
        return *layoutCache;
    }
    // Emptied before the old layout's images are collected, so the pool does not grow from one
    // rebuild to the next.
    spareImages.clear();
    if (layoutCache) {
        const auto keep = [this](QImage& image) {
            // Small images are cheap to allocate and are let go. At 4 bytes a pixel, 256 by 256 is
            // the smallest square that is kept.
            if (image.sizeInBytes() >= 256 * 1024) {
                spareImages.append(std::move(image));
            }
        };
        for (Stamp& stamp : layoutCache->guides) {
            keep(stamp.image);
        }
        keep(layoutCache->glyph.image);
        keep(layoutCache->pointLayer.image);
        layoutCache.reset();
    }
    auto layout = std::make_unique<Layout>();
    layout->generation = m.generation;
    layout->dpi = m.dpi;
    layout->deviceRatio = deviceRatio;
    layout->size = size();
    layout->hidden = hiddenGuides;
    layout->labelFont = labelFont;
    layout->paletteKey = paletteKey;
    layout->scene = placeScene(m.values, decoration, QSizeF(size()), dpr);
    const double pad = fontui::dpf(4, dpr);
    layout->labelArea = QRectF(rect()).adjusted(pad, pad, -pad, -pad);
    layout->labels = layoutLabels(guideLabels(layout->scene, m.values, decoration), QRectF(rect()),
                                  QFontMetricsF(labelFont, this), dpr, hiddenGuides);
    // Needs the scene and the device ratio already set in the layout, and draws on the images just
    // put into the pool.
    buildGuideStamps(*layout, m);

    const double pixelSize = m.values.pixelSize;
    // Equal counts of points and tags are required here because buildPointLayer reads the tags by
    // point index.
    layout->pointsDrawable = outline.valid && m.pointsUpm > 0 && pixelSize > 0 && !outline.points.isEmpty() &&
                             outline.tags.size() == outline.points.size();
    if (layout->pointsDrawable) {
        const double scale = pixelSize / double(m.pointsUpm);
        const double originX = layout->scene.originX;
        const double baselineY = layout->scene.baselineY;
        layout->points.reserve(outline.points.size());
        for (const QPointF& p : outline.points) {
            // At 2048 units per em and 512 px the scale is 0.25, so the point (400, 1000) lies 100
            // px right of the origin and 250 px above the baseline.
            layout->points.append(QPointF(originX + p.x() * scale, baselineY - p.y() * scale));
        }
        const QList<QPair<int, int>> pairs = handleLinePairs(outline);
        layout->handles.reserve(pairs.size());
        for (const auto& [i, j] : pairs) {
            layout->handles.append(QLineF(layout->points[i], layout->points[j]));
        }
    }
    layoutCache = std::move(layout);
    return *layoutCache;
}

// Renders each guide and the glyph into its own image. The order of the calls is the order of
// painting, so later guides lie over earlier ones. The advance area is only described here, as
// paintEvent fills it directly.
void GlyphPreviewWidget::buildGuideStamps(Layout& layout, const Measure& m)
{
    const SceneGeometry& s = layout.scene;
    const GlyphMeasure& v = m.values;
    const QPalette& pal = palette();
    const bool dark = fontui::isDarkPalette(pal, -1);
    const QRectF canvas(rect());
    const double w = width();
    const double h = height();
    const double m10 = fontui::dpf(10, dpr);
    const double m20 = fontui::dpf(20, dpr);
    const double m30 = fontui::dpf(30, dpr);
    const double thin = fontui::dpf(1, dpr);
    const double ratio = layout.deviceRatio;
    const int guideAlpha = dark ? 120 : 140;

    // Each element is drawn opaque and blended at its colour's alpha: the same pixels as drawing
    // it translucent, without the raster engine's slow translucent fills.
    const auto colourOf = [&pal](GlyphGuideId id, int alpha) {
        QColor c = glyphGuideColor(id, pal, false);
        if (alpha >= 0) {
            c.setAlpha(alpha);
        }
        return c;
    };
    // The callback gets the opaque colour and the stamp keeps the original alpha, so drawing with
    // any other colour in a callback would apply the transparency wrongly.
    const auto add = [&](GlyphGuideId id, const QColor& colour, const QRectF& bounds,
                         const std::function<void(QPainter&, const QColor&)>& draw) {
        QColor opaque = colour;
        opaque.setAlpha(255);
        layout.guides.append(makeStamp(spareImages, bounds, canvas, ratio, colour.alphaF(), int(id), [&](QPainter& p) {
            draw(p, opaque);
        }));
    };
    const auto line = [&](GlyphGuideId id, const QColor& colour, Qt::PenStyle style, QPointF a, QPointF b) {
        // A horizontal or vertical line has bounds without thickness. They are widened by the pen
        // width and 1 px for soft edges, or nothing would be left to draw into.
        const double grow = thin + 1.0;
        add(id, colour, QRectF(a, b).normalized().adjusted(-grow, -grow, grow, grow),
            [&](QPainter& p, const QColor& opaque) {
                p.setPen(QPen(opaque, thin, style));
                p.drawLine(a, b);
            });
    };
    const auto fill = [&](GlyphGuideId id, const QColor& colour, const QRectF& area) {
        add(id, colour, area.adjusted(-1, -1, 1, 1), [&](QPainter& p, const QColor& opaque) {
            p.fillRect(area, opaque);
        });
    };
    const auto fullLine = [&](GlyphGuideId id, const QColor& colour, Qt::PenStyle style, double y) {
        line(id, colour, style, QPointF(m10, y), QPointF(w - m10, y));
    };
    const auto verticalLine = [&](GlyphGuideId id, const QColor& colour, Qt::PenStyle style, double x,
                                  double margin) {
        line(id, colour, style, QPointF(x, margin), QPointF(x, h - margin));
    };
    const double advanceX = s.originX + v.advance;

    // Normalised because a negative advance would give a rectangle of negative width.
    layout.advanceArea = QRectF(s.originX, m20, v.advance, h - 2 * m20).normalized();
    layout.advanceTint = colourOf(GlyphGuideId::Advance, dark ? 12 : 16);
    for (const auto& [id, decorationLine] : {std::pair{GlyphGuideId::Underline, &s.underline},
                                             std::pair{GlyphGuideId::Strikeout, &s.strikeout}}) {
        if (*decorationLine) {
            // The band goes first so that its dashed line stays visible on top.
            fill(id, colourOf(id, 38), (*decorationLine)->band);
            fullLine(id, colourOf(id, 190), Qt::DashLine, (*decorationLine)->y);
        }
    }
    fullLine(GlyphGuideId::Baseline, colourOf(GlyphGuideId::Baseline, -1), Qt::DashLine, s.baselineY);
    // The centre line borrows the baseline's colour but has its own id, so it is shown and faded
    // independently.
    verticalLine(GlyphGuideId::Center, colourOf(GlyphGuideId::Baseline, -1), Qt::DotLine, s.cx, m10);
    verticalLine(GlyphGuideId::Advance, colourOf(GlyphGuideId::Advance, guideAlpha), Qt::DashLine, s.originX, m20);
    verticalLine(GlyphGuideId::Advance, colourOf(GlyphGuideId::Advance, guideAlpha), Qt::DashLine, advanceX, m20);
    fullLine(GlyphGuideId::Ascent, colourOf(GlyphGuideId::Ascent, guideAlpha), Qt::DotLine, s.baselineY - v.ascent);
    fullLine(GlyphGuideId::Descent, colourOf(GlyphGuideId::Descent, guideAlpha), Qt::DotLine,
             s.baselineY + v.descent);
    if (v.capHeightAvailable) {
        fullLine(GlyphGuideId::CapHeight, colourOf(GlyphGuideId::CapHeight, guideAlpha), Qt::DotLine,
                 s.baselineY - v.capHeight);
    }
    if (v.xHeightAvailable) {
        fullLine(GlyphGuideId::XHeight, colourOf(GlyphGuideId::XHeight, guideAlpha), Qt::DotLine,
                 s.baselineY - v.xHeight);
    }
    const double grow = thin + 1.0;
    add(GlyphGuideId::BBox, colourOf(GlyphGuideId::BBox, -1), s.box.adjusted(-grow, -grow, grow, grow),
        [&](QPainter& p, const QColor& opaque) {
            p.setPen(QPen(opaque, thin, Qt::DashDotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(s.box);
        });
    const QColor bearings = colourOf(GlyphGuideId::Bearings, dark ? 80 : 110);
    verticalLine(GlyphGuideId::Bearings, bearings, Qt::DotLine, s.box.left(), m30);
    verticalLine(GlyphGuideId::Bearings, bearings, Qt::DotLine, s.box.right(), m30);

    // The glyph that was measured: where the font lacks the character, Qt's text drawing would
    // merge in another font's glyph, which the guides and box do not describe.
    const QColor text = pal.color(QPalette::Text);
    // Room for soft edges and slight overhang: 5 percent of the size, which is 5.35 px at 107 px,
    // but at least 2 px.
    const double inkMargin = std::max(2.0, 0.05 * v.pixelSize);
    // When only the renderer knows how far the glyph reaches, the image covers the whole canvas so
    // that nothing is clipped.
    const QRectF ink = m.drawsAnywhere ? canvas
                                       : m.inkArea.translated(s.originX, s.baselineY)
                                             .adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin);
    layout.glyph = makeStamp(spareImages, ink, canvas, ratio, 1.0, -1, [&](QPainter& p) {
        p.setPen(text);
        if (v.rawUsed) {
            GlyphBoxGuard::drawGlyphRun(p, QPointF(s.originX, s.baselineY), m.run);
        } else {
            p.setFont(m.font);
            GlyphBoxGuard::drawText(p, QPointF(s.originX, s.baselineY), m.text);
        }
    });
}

// Draws handle lines and markers into one image, so a fade blends a single picture however many
// points there are. It may take over an image left in the pool by ensureLayout.
void GlyphPreviewWidget::buildPointLayer(Layout& layout)
{
    // Set even if nothing can be drawn, so the work is not attempted again until the layout is
    // rebuilt.
    layout.pointsStamped = true;
    if (!layout.pointsDrawable) {
        return;
    }
    const QPalette& pal = palette();
    const bool dark = fontui::isDarkPalette(pal, -1);
    const double thin = fontui::dpf(1, dpr);
    const double r = fontui::dpf(2.5, dpr);
    const double side = fontui::dpf(5, dpr);
    const double ring = fontui::dpf(1.5, dpr);
    QRectF bounds;
    for (const QPointF& p : std::as_const(layout.points)) {
        // Given a tiny size because uniting with an empty rectangle of zero width and height would
        // ignore the point.
        bounds |= QRectF(p, QSizeF(0.01, 0.01));
    }
    // Half a marker plus its outline and a reserve for soft edges, so that markers at the rim of
    // the outline are not cut.
    const double grow = r + ring + 2.0;
    const QPen onPen(dark ? QColor(255, 255, 255, 220) : QColor(20, 40, 70, 220), thin);
    const QBrush onBrush(QColor(35, 145, 255, 255));
    const QPen offPen(QColor(230, 125, 35, 255), ring);
    // Control points are filled with the canvas colour, so they look hollow while still covering
    // the handle line underneath.
    const QBrush offBrush(pal.color(QPalette::Base));
    MarkerSprites onCurve(layout.deviceRatio, 2 * r + thin, [&](QPainter& p, QPointF c) {
        p.setPen(onPen);
        p.setBrush(onBrush);
        p.drawRect(QRectF(c.x() - r, c.y() - r, side, side));
    });
    MarkerSprites control(layout.deviceRatio, 2 * r + ring, [&](QPainter& p, QPointF c) {
        p.setPen(offPen);
        p.setBrush(offBrush);
        p.drawEllipse(c, r, r);
    });
    layout.pointLayer =
        makeStamp(spareImages, bounds.adjusted(-grow, -grow, grow, grow), QRectF(rect()), layout.deviceRatio, 1.0, -1,
                  [&](QPainter& p) {
                      p.setPen(QPen(QColor(230, 125, 35, 165), thin));
                      // Handles come before the markers, which then hide the line ends.
                      p.drawLines(layout.handles);
                      for (qsizetype i = 0; i < layout.points.size(); ++i) {
                          (outline.tags[i] == 1 ? onCurve : control).stampAt(p, layout.points[i]);
                      }
                  });
}

// Paints from back to front: canvas, advance area, guides, glyph, outline points, labels. Without
// a glyph only the background is filled and no cache is touched.
void GlyphPreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.fillRect(rect(), palette().brush(QPalette::Base));
    if (!hasGlyph) {
        return;
    }
    const Measure& m = ensureMeasure();
    // The ratio is taken from the actual paint device, so moving to another screen leads to a new
    // layout with images of matching resolution.
    Layout& layout = ensureLayout(m, p.device()->devicePixelRatioF());

    const double areaOpacity = guideOpacity(GlyphGuideId::Advance);
    if (areaOpacity > kDrawnOpacity) {
        // On the opaque canvas colour a translucent tint is one opaque colour, which the raster
        // engine fills many times faster.
        const QColor tint = fadedColor(layout.advanceTint, areaOpacity);
        const QColor base = palette().color(QPalette::Base);
        // Blending in advance is only correct over an opaque background, so a translucent canvas
        // colour gets the translucent tint itself.
        p.fillRect(layout.advanceArea, base.alpha() == 255 ? fontui::blendColors(base, QColor(tint.red(), tint.green(), tint.blue()), tint.alphaF()) : tint);
    }
    for (const Stamp& stamp : std::as_const(layout.guides)) {
        drawStamp(p, stamp, guideOpacity(GlyphGuideId(stamp.guide)));
    }
    drawStamp(p, layout.glyph, 1.0);

    // The opacity decides, so points that were just switched off are still drawn until their fade
    // ends.
    if ((showOutlinePoints || pointOpacity > kDrawnOpacity) && layout.pointsDrawable &&
        pointOpacity > kDrawnOpacity) {
        // Built on first show, which spares glyph changes the cost while the points are off.
        if (!layout.pointsStamped) {
            buildPointLayer(layout);
        }
        drawStamp(p, layout.pointLayer, pointOpacity);
    }

    p.save();
    p.setFont(layout.labelFont);
    p.setClipRect(layout.labelArea, Qt::ReplaceClip);
    // Labels are drawn as text and not from images, so their opacity goes into the pen colour. The
    // list includes hidden guides, whose labels vanish only when their opacity has run out.
    for (const PlacedLabel& label : std::as_const(layout.labels)) {
        const double opacity = guideOpacity(label.guide);
        if (opacity > kDrawnOpacity) {
            p.setPen(fadedColor(glyphGuideColor(label.guide, palette(), false), opacity));
            p.drawText(label.box, label.alignment, label.text);
        }
    }
    p.restore();
}
