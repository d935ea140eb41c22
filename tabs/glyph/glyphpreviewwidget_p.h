#pragma once

#include "engine/fontinspectiondata.h"
#include "tabs/glyph/glyphguideid.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <optional>

class QFontMetricsF;

// The glyph canvas's geometry, label placement and fade arithmetic, free of painting.
namespace glyphcanvas {

constexpr double kFadeMs = 150.0;
// A layer is drawn while its opacity is above this.
constexpr double kDrawnOpacity = 0.005;

// How far a fade has come (0..1, eased out) at the fraction t of its length.
double fadeEasing(double t);
// The colour with its alpha scaled by the opacity; unchanged from 0.999 up.
QColor fadedColor(const QColor& color, double opacity);

// What the canvas measured of its glyph at the enlarged size, in pixels.
struct GlyphMeasure
{
    bool rawUsed = false;
    QRectF box;             // the glyph's bounding box, relative to the pen origin, y down
    double advance = 0.0;   // advance width
    double textWidth = 0.0; // width the text is centred by (the advance, or the text's width)
    double ascent = 0.0;
    double descent = 0.0;
    double capHeight = 0.0;
    double xHeight = 0.0;
    bool capHeightAvailable = false;
    bool xHeightAvailable = false;
    double pixelSize = 0.0;
};

// An underline or strikeout: its line and the band the face's thickness fills below it.
struct DecorationLine
{
    double y = 0.0;
    QRectF band;
};

// A decoration at position and size in font units; nothing without units per em, pixel size or
// line width. The band is at least 1 px high.
std::optional<DecorationLine> decorationLine(int position, int size, int unitsPerEm, double pixelSize,
                                             double baselineY, double left, double width);

// Where glyph and guides go in a canvas of the given size.
struct SceneGeometry
{
    QSizeF size;
    double cx = 0.0;
    double cy = 0.0;
    double originX = 0.0;
    double baselineY = 0.0;
    QRectF box; // canvas coordinates
    std::optional<DecorationLine> underline;
    std::optional<DecorationLine> strikeout;
};

SceneGeometry placeScene(const GlyphMeasure& measure, const FontDecorationMetrics& deco, const QSizeF& size,
                         double ratio);

// One guide label before placement.
struct GuideLabel
{
    GlyphGuideId guide; // the switch it follows and the colour it is drawn in
    QString text;
    bool lineLabel = true;    // beside a horizontal line; else beside a vertical one
    bool beforeLine = true;   // above a horizontal line, left of a vertical one
    bool atBottom = false;    // vertical lines: at the bottom edge, else at the top
    double anchor = 0.0;      // the line's y, or x
};

// The labels of a scene, in drawing order; which guides are switched on is the caller's.
QList<GuideLabel> guideLabels(const SceneGeometry& scene, const GlyphMeasure& measure,
                              const FontDecorationMetrics& deco);

// Preferred boxes beside a horizontal line at lineY and a vertical line at anchor.
QRectF lineLabelBox(double lineY, const QSizeF& size, const QRectF& area, bool above);
QRectF markerLabelBox(double anchor, const QSizeF& size, const QRectF& area, bool leftOfLine, bool atBottom,
                      double sideOffset);

// The box a label is drawn in: the preferred box moved into the area and, when it covers a box
// already placed, to the nearest free place (sideways first for line labels, then by step
// vertically, then other columns), or to the place of least overlap.
QRectF placeLabel(const QRectF& preferred, const QRectF& area, double step, const QList<QRectF>& placed,
                  bool lineLabel);

struct PlacedLabel
{
    GlyphGuideId guide;
    QString text; // elided to the area
    QRectF box;
    int alignment = 0; // Qt::Alignment flags
};

// Places the labels in order inside the widget rectangle; labels of hidden guides are placed but
// push no later label away.
QList<PlacedLabel> layoutLabels(const QList<GuideLabel>& labels, const QRectF& widgetRect,
                                const QFontMetricsF& metrics, double ratio, const QSet<GlyphGuideId>& hidden);

// Pairs of point indexes joined by handle lines: each on-curve point to its neighbouring control
// points and neighbouring controls of one quadratic run to each other. Contour ends out of order
// or range are skipped one by one; a tag list that does not match the points gives nothing.
QList<QPair<int, int>> handleLinePairs(const GlyphOutlineData& outline);

} // namespace glyphcanvas
