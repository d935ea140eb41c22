// The glyph canvas: its enlarged font, decoration bands, handle lines, guide labels and their
// placement, the fades of guides and points, and that the glyph drawn is the glyph measured.

#include "tabs/glyph/glyphinspectorshared_p.h"
#include "tabs/glyph/glyphpreviewwidget.h"
#include "tabs/glyph/glyphpreviewwidget_p.h"
#include "tests/glyph/glyphtest.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>
#include <QtTest>

#include <memory>

using kittest::near;
using kittest::over;
using kittest::withAlpha;
using namespace glyphcanvas;

// Two kinds of test share this file. The first half calls the canvas's free functions on made-up
// measures and compares the results with numbers worked out by hand. The second half drives a real
// canvas widget, shown on screen for the fades or rendered into an image whose pixels are read
// back. Functions ending in _data fill the table for the test of the same name. Fonts come from
// fixtures registered once before the first test, and each test that needs a canvas makes its own,
// so no fade or hidden guide carries over.
#define QVERIFY_COLOUR(actual, expected, tolerance)                                                          \
    QVERIFY2(                                                                                                \
        near((actual), (expected), (tolerance)),                                                             \
        qPrintable(kittest::describe(actual) + QStringLiteral(" expected ") + kittest::describe(expected)))

// handleLines_data passes whole outlines as a table column. QTest keeps columns as meta-typed
// values, so the type is declared here, at global scope and ahead of its first use.
Q_DECLARE_METATYPE(GlyphOutlineData)

using IndexPairs = QList<QPair<int, int>>;

using glyphtest::allGuides;
using glyphtest::inkBounds;

namespace {

// Builds an outline from point tags and contour ends. Each end is the index of the contour's last
// point, so {2, 5} means points 0 to 2 and 3 to 5. By default there is one point per tag; a given
// pointCount makes the two lists disagree on purpose.
GlyphOutlineData outlineOf(const QList<uchar>& tags, const QList<int>& ends, int pointCount = -1)
{
    GlyphOutlineData outline;
    // Set even for malformed input, so that a rejected outline is rejected for its tags or ends
    // and not for this flag.
    outline.valid = true;
    outline.tags = tags;
    const int count = pointCount < 0 ? int(tags.size()) : pointCount;
    for (int i = 0; i < count; ++i) {
        outline.points.append(QPointF(i * 10, i * 5));
    }
    outline.contourEnds = ends;
    outline.contourCount = int(ends.size());
    outline.pointCount = count;
    return outline;
}

// A glyph 60 px wide on its advance, ascent 80, descent 20, at 96 px.
GlyphMeasure boxMeasure(const QRectF& box)
{
    GlyphMeasure measure;
    measure.rawUsed = true;
    measure.advance = 60;
    measure.textWidth = 60;
    measure.ascent = 80;
    measure.descent = 20;
    // Relative to the glyph's origin on the baseline with y growing downwards, unlike font units:
    // a top of -70 is 70 px above the baseline.
    measure.box = box;
    measure.pixelSize = 96;
    return measure;
}

// Sums the shared area rectangle by rectangle, so a spot covered by two of them counts twice.
// Rectangles that merely touch have an empty intersection and add nothing.
double overlapWith(const QRectF& box, const QList<QRectF>& placed)
{
    double total = 0.0;
    for (const QRectF& p : placed) {
        const QRectF common = p.intersected(box);
        if (!common.isEmpty()) {
            total += common.width() * common.height();
        }
    }
    return total;
}

} // namespace

// QTest runs the private slots in the order declared, with initTestCase first. The tests share
// only the three family names, which are written there and read afterwards.
class TestGlyphCanvas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void measureFont_data();
    void measureFont();
    void decorationBands_data();
    void decorationBands();
    void decorationsNeedUnitsPerEm();
    void handleLines_data();
    void handleLines();
    void bearingLabels_data();
    void bearingLabels();
    void guideAvailability();

    void fadeArithmetic();
    void fadeOutEndsAtZero();
    void reshowMidFade();
    void switchWhileHiddenJumps();
    void hideSettlesRunningFade();
    void unchangedStateStartsNoFade();

    void lineLabelBesideNeighbour();
    void lineLabelHopsRowWhenRowIsFull();
    void markerLabelHopsAwayFromEdge();
    void markerLabelFlips_data();
    void markerLabelFlips();
    void leastOverlapWhenNothingIsFree();
    void fadingLabelPushesNothing();

    void guideFillsOnCanvas();
    void bandsScaleWithTheDrawnGlyph();
    void drawnGlyphIsMeasuredGlyph_data();
    void drawnGlyphIsMeasuredGlyph();

private:
    // Kept out of the slots section, since QTest would otherwise take it for a test.
    std::unique_ptr<GlyphPreviewWidget> shownCanvas();

    QString trueTypeFamily;
    QString capAscentFamily;
    QString sparseFamily;
};

// A failed check here stops QTest from running the remaining tests. That matters because a QFont
// with an unknown family silently falls back to another font, and the later measurements would
// then describe the wrong face.
void TestGlyphCanvas::initTestCase()
{
    glyphtest::quietSizeHintWarnings();
    trueTypeFamily = glyphtest::addFont("fx_glyph_tt.ttf");
    capAscentFamily = glyphtest::addFont("fx_glyph_capascent.ttf");
    sparseFamily = glyphtest::addFont("fx_glyph_sparse.ttf");
    QVERIFY(!trueTypeFamily.isEmpty());
    QVERIFY(!capAscentFamily.isEmpty());
    QVERIFY(!sparseFamily.isEmpty());
}

// The enlarged size is four times the given one, with a floor of 96 px or 72 pt: 30 px gives 120,
// while 20 px would give 80 and is raised to 96. In points, 18.5 gives 74, and 10 would give 40
// and is raised to 72. A 0 marks the unit a row does not use.
void TestGlyphCanvas::measureFont_data()
{
    QTest::addColumn<int>("pixelSize"); // 0: point-sized
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("wantPixels"); // 0: point-sized result
    QTest::addColumn<double>("wantPoints");

    QTest::newRow("20 px floors at 96 px") << 20 << 0.0 << 96 << 0.0;
    QTest::newRow("30 px") << 30 << 0.0 << 120 << 0.0;
    QTest::newRow("24 pt") << 0 << 24.0 << 0 << 96.0;
    QTest::newRow("10 pt floors at 72 pt") << 0 << 10.0 << 0 << 72.0;
    QTest::newRow("18.5 pt") << 0 << 18.5 << 0 << 74.0;
    QTest::newRow("999 pt") << 0 << 999.0 << 0 << 3996.0;
}

void TestGlyphCanvas::measureFont()
{
    QFETCH(int, pixelSize);
    QFETCH(double, pointSize);
    QFETCH(int, wantPixels);
    QFETCH(double, wantPoints);
    QFont font(QStringList{trueTypeFamily});
    if (pixelSize > 0) {
        font.setPixelSize(pixelSize);
    } else {
        font.setPointSizeF(pointSize);
    }
    // The unit has to survive as well as the size: a pixel-sized font must come back pixel-sized
    // and a point-sized one point-sized, hence the two separate comparisons below.
    const QFont enlarged = inspectorMeasureFont(font);
    QCOMPARE(enlarged.family(), font.family());
    QCOMPARE(enlarged.hintingPreference(), QFont::PreferNoHinting);
    if (wantPixels > 0) {
        QCOMPARE(enlarged.pixelSize(), wantPixels);
    } else {
        QCOMPARE(enlarged.pointSizeF(), wantPoints);
    }
}

// The offset is -position * pixelSize / unitsPerEm and the height is size * pixelSize /
// unitsPerEm. In the first row, 100 * 96 / 1000 = 9.6 and 50 * 96 / 1000 = 4.8.
void TestGlyphCanvas::decorationBands_data()
{
    QTest::addColumn<int>("unitsPerEm");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("pixelSize");
    QTest::addColumn<double>("wantOffset"); // below the baseline
    QTest::addColumn<double>("wantHeight");

    QTest::newRow("underline 1000 upm") << 1000 << -100 << 50 << 96.0 << 9.6 << 4.8;
    // 2048 does not divide the position: integer division would put the line on the baseline.
    QTest::newRow("underline 2048 upm") << 2048 << -40 << 90 << 128.0 << 2.5 << 5.625;
    // Font units point up and canvas pixels point down, so a positive position gives a negative
    // offset: 530 * 128 / 2048 = 33.125 px above the baseline.
    QTest::newRow("strikeout above the baseline") << 2048 << 530 << 102 << 128.0 << -33.125 << 6.375;
    // 5 units come to 0.48 px here, which is raised to 1 px so that the band stays visible.
    QTest::newRow("thin band is 1 px") << 1000 << -100 << 5 << 96.0 << 9.6 << 1.0;
    QTest::newRow("zero thickness is 1 px") << 1000 << -100 << 0 << 96.0 << 9.6 << 1.0;
}

void TestGlyphCanvas::decorationBands()
{
    QFETCH(int, unitsPerEm);
    QFETCH(int, position);
    QFETCH(int, size);
    QFETCH(double, pixelSize);
    QFETCH(double, wantOffset);
    QFETCH(double, wantHeight);
    const double baseline = 200.0;
    const std::optional<DecorationLine> line = decorationLine(position, size, unitsPerEm, pixelSize, baseline, 10, 400);
    QVERIFY(line.has_value());
    QCOMPARE(line->y, baseline + wantOffset);
    // The line lies on the band's top edge and the thickness extends downwards from it. The left
    // edge 10 and the width 400 are handed through unchanged.
    QCOMPARE(line->band, QRectF(10, baseline + wantOffset, 400, wantHeight));
}

void TestGlyphCanvas::decorationsNeedUnitsPerEm()
{
    // These three calls each zero one argument, in turn the units per em, the pixel size and the
    // width. Any one of them is enough for no line at all.
    QVERIFY(!decorationLine(-100, 50, 0, 96, 200, 10, 400));
    QVERIFY(!decorationLine(-100, 50, 1000, 0, 200, 10, 400));
    QVERIFY(!decorationLine(-100, 50, 1000, 96, 200, 10, 0));

    const GlyphMeasure measure = boxMeasure(QRectF());
    FontDecorationMetrics deco = glyphtest::underlineOnly(0, -100, 50); // a bitmap-only face
    deco.hasStrikeout = true;
    deco.strikeoutPosition = 300;
    deco.strikeoutSize = 50;
    // Both decorations are flagged as present, so only the zero units per em can keep them out.
    // The scene must leave them unset, and the labels built from that scene must not mention them
    // either.
    SceneGeometry scene = placeScene(measure, deco, QSizeF(400, 400), 1.0);
    QVERIFY(!scene.underline);
    QVERIFY(!scene.strikeout);
    for (const GuideLabel& label : guideLabels(scene, measure, deco)) {
        QVERIFY2(label.guide != GlyphGuideId::Underline && label.guide != GlyphGuideId::Strikeout,
                 qPrintable(label.text));
    }

    // The same metrics with a usable em, but the strikeout switched off: the underline returns and
    // the strikeout stays away, so the em and the flag are each shown to count.
    deco.unitsPerEm = 1000;
    deco.hasStrikeout = false;
    scene = placeScene(measure, deco, QSizeF(400, 400), 1.0);
    QVERIFY(scene.underline);
    QVERIFY(!scene.strikeout);
    // The canvas is 400 high, so the baseline sits at 200 + (80 - 20) / 2.
    QCOMPARE(scene.baselineY, 230.0);
    // 230 + 100 * 96 / 1000 = 239.6. The band in the next check is 380 wide because the scene
    // keeps 10 px free at either side of the 400 px canvas.
    QCOMPARE(scene.underline->y, 239.6);
    QCOMPARE(scene.underline->band, QRectF(10, 239.6, 380, 4.8));
    QStringList texts;
    for (const GuideLabel& label : guideLabels(scene, measure, deco)) {
        texts.append(label.text);
    }
    // The label quotes position and thickness in font units, not the scaled pixels.
    QVERIFY2(texts.contains(QStringLiteral("underline (-100/50)")), qPrintable(texts.join(QLatin1Char('|'))));
}

// A pair joins neighbouring points of a contour, the last point also being a neighbour of the
// first. It is wanted when at least one of the two is a control point, except between two cubic
// controls. Two on-curve neighbours give no pair.
void TestGlyphCanvas::handleLines_data()
{
    QTest::addColumn<GlyphOutlineData>("outline");
    QTest::addColumn<IndexPairs>("want");
    using P = IndexPairs;

    // Tags: 1 on-curve, 0 quadratic control, 2 cubic control.
    QTest::newRow("quadratic on off off on") << outlineOf({1, 0, 0, 1}, {3}) << P{{0, 1}, {1, 2}, {2, 3}};
    // Each cubic control belongs to the end point next to it, so 1 and 2 are not joined. In the
    // quadratic row above, the pair between the two controls is kept.
    QTest::newRow("cubic on ctl ctl on") << outlineOf({1, 2, 2, 1}, {3}) << P{{0, 1}, {2, 3}};
    QTest::newRow("closing control joins the first point") << outlineOf({1, 1, 0}, {2}) << P{{1, 2}, {2, 0}};
    QTest::newRow("only on-curve points") << outlineOf({1, 1, 1, 1}, {3}) << P{};
    QTest::newRow("two contours") << outlineOf({1, 0, 1, 1, 0, 1}, {2, 5}) << P{{0, 1}, {1, 2}, {3, 4}, {4, 5}};
    // The first contour is point 0 alone and has no neighbour to join. The second holds points 1
    // and 2, so its single control point is joined once going out and once closing, giving {1, 2}
    // and {2, 1}.
    QTest::newRow("one-point contour draws nothing") << outlineOf({0, 1, 0}, {0, 2}) << P{{1, 2}, {2, 1}};
    // A bad end is passed over without moving the start of the next contour. After the end 2 the
    // next contour starts at 3, the end 1 is ignored, and 3 to 5 is still read whole. The same
    // holds for the ends 99 and -1 in the rows below.
    QTest::newRow("end before its start skipped") << outlineOf({1, 0, 1, 1, 0, 1}, {2, 1, 5})
                                                  << P{{0, 1}, {1, 2}, {3, 4}, {4, 5}};
    QTest::newRow("end out of range skipped") << outlineOf({1, 0, 1, 1, 0, 1}, {2, 99, 5})
                                              << P{{0, 1}, {1, 2}, {3, 4}, {4, 5}};
    QTest::newRow("negative end skipped") << outlineOf({1, 0, 1}, {-1, 2}) << P{{0, 1}, {1, 2}};
    // When tags and points differ in number, the outline gives no lines at all, rather than lines
    // for the part that matches.
    QTest::newRow("tags fewer than points") << outlineOf({1, 0, 1}, {3}, 4) << P{};
    QTest::newRow("tags more than points") << outlineOf({1, 0, 1, 0}, {2}, 3) << P{};
    QTest::newRow("no points") << outlineOf({}, {}) << P{};
}

void TestGlyphCanvas::handleLines()
{
    QFETCH(GlyphOutlineData, outline);
    QFETCH(IndexPairs, want);
    QCOMPARE(handleLinePairs(outline), want);
}

// A bearing is labelled when its size exceeds 0.1 px, whatever its sign: 0.05 and -0.08 get no
// label, whereas -3, a glyph reaching left of its origin, does.
void TestGlyphCanvas::bearingLabels_data()
{
    QTest::addColumn<double>("leftBearing");
    QTest::addColumn<double>("rightBearing");
    QTest::addColumn<bool>("wantLsb");
    QTest::addColumn<bool>("wantRsb");

    QTest::newRow("both") << 5.0 << 7.0 << true << true;
    QTest::newRow("within 0.1 px") << 0.05 << -0.08 << false << false;
    QTest::newRow("just beyond") << 0.2 << -0.2 << true << true;
    QTest::newRow("overhanging left") << -3.0 << 0.0 << true << false;
}

void TestGlyphCanvas::bearingLabels()
{
    QFETCH(double, leftBearing);
    QFETCH(double, rightBearing);
    QFETCH(bool, wantLsb);
    QFETCH(bool, wantRsb);
    // The measure's advance is 60, so the right edge is placed at 60 minus the right bearing: a
    // bearing of 7 puts it at 53. The scene has to get the same 7 back from box and advance.
    const GlyphMeasure measure = boxMeasure(QRectF(QPointF(leftBearing, -70), QPointF(60 - rightBearing, 0)));
    const SceneGeometry scene = placeScene(measure, FontDecorationMetrics(), QSizeF(400, 400), 1.0);
    QStringList texts;
    for (const GuideLabel& label : guideLabels(scene, measure, FontDecorationMetrics())) {
        texts.append(label.text);
    }
    QCOMPARE(texts.contains(QStringLiteral("LSB")), wantLsb);
    QCOMPARE(texts.contains(QStringLiteral("RSB")), wantRsb);
    QVERIFY(texts.contains(QStringLiteral("origin")));
    QVERIFY(texts.contains(QStringLiteral("advance")));
    // Neither cap height nor x-height applies to this measure, nor a decoration to these metrics.
    QVERIFY(!texts.contains(QStringLiteral("cap height")));
    QVERIFY(!texts.contains(QStringLiteral("x-height")));
    QCOMPARE(texts.mid(0, 3), (QStringList{"baseline", "ascent", "descent"}));
}

void TestGlyphCanvas::guideAvailability()
{
    // Position and thickness are zero on purpose. Availability must depend on the flags and the
    // units per em, not on these values being other than zero.
    FontDecorationMetrics deco = glyphtest::underlineOnly(1000, 0, 0);
    deco.hasStrikeout = true;

    // A face whose cap height equals its ascent has no separate cap-height line.
    const QFont capAscent = inspectorMeasureFont(glyphtest::viewFont(capAscentFamily, 12));
    const QFontMetricsF capMetrics(capAscent);
    const QRawFont capRaw = QRawFont::fromFont(capAscent);
    QVERIFY(capRaw.isValid());
    QVERIFY(capMetrics.capHeight() > 0);
    QVERIFY(!isGuideAvailable(GlyphGuideId::CapHeight, capMetrics, capRaw.ascent(), deco));
    // The x-height of the same face remains available, which shows that the cap height is dropped
    // for equalling the ascent and not because the face lacks metrics.
    QVERIFY(isGuideAvailable(GlyphGuideId::XHeight, capMetrics, capRaw.ascent(), deco));

    const QFont dejaVu = inspectorMeasureFont(glyphtest::viewFont(trueTypeFamily, 12));
    const QFontMetricsF metrics(dejaVu);
    const double ascent = QRawFont::fromFont(dejaVu).ascent();
    QVERIFY(isGuideAvailable(GlyphGuideId::CapHeight, metrics, ascent, deco));
    QVERIFY(isGuideAvailable(GlyphGuideId::Underline, metrics, ascent, deco));
    QVERIFY(isGuideAvailable(GlyphGuideId::Strikeout, metrics, ascent, deco));

    FontDecorationMetrics none = deco;
    none.hasUnderline = false;
    none.hasStrikeout = false;
    QVERIFY(!isGuideAvailable(GlyphGuideId::Underline, metrics, ascent, none));
    QVERIFY(!isGuideAvailable(GlyphGuideId::Strikeout, metrics, ascent, none));
    FontDecorationMetrics noEm = deco;
    noEm.unitsPerEm = 0;
    QVERIFY(!isGuideAvailable(GlyphGuideId::Underline, metrics, ascent, noEm));
    QVERIFY(!isGuideAvailable(GlyphGuideId::Strikeout, metrics, ascent, noEm));
    for (GlyphGuideId id : {GlyphGuideId::Baseline, GlyphGuideId::Ascent, GlyphGuideId::Descent,
                            GlyphGuideId::Advance, GlyphGuideId::Bearings, GlyphGuideId::BBox, GlyphGuideId::Center}) {
        // Guides that need no decoration metrics stay available even where the units per em are
        // zero.
        QVERIFY(isGuideAvailable(id, metrics, ascent, noEm));
    }
}

void TestGlyphCanvas::fadeArithmetic()
{
    // Half way through, the ease-out curve is at 0.875: a guide fading out is at 0.125.
    QCOMPARE(fadeEasing(0.5), 0.875);
    const double opacity = 1.0 + (0.0 - 1.0) * fadeEasing(0.5);
    // 190 * 0.125 = 23.75, rounded to 24. The colour itself stays as it is; only the alpha is
    // scaled.
    QCOMPARE(fadedColor(QColor(2, 136, 209, 190), opacity), QColor(2, 136, 209, 24));
    QCOMPARE(fadeEasing(0.0), 0.0);
    QCOMPARE(fadeEasing(1.0), 1.0);
    // Time past the end is held at 1, so a late timer tick cannot overshoot the target.
    QCOMPARE(fadeEasing(3.0), 1.0);
    QCOMPARE(fadedColor(QColor(10, 20, 30, 190), 0.999), QColor(10, 20, 30, 190));
    // 255 * 0.998 = 254.49 rounds down to 254, while 190 * 0.999 = 189.81 in the check above
    // rounds back up to 190.
    QCOMPARE(fadedColor(QColor(10, 20, 30, 255), 0.998), QColor(10, 20, 30, 254));
    QCOMPARE(fadedColor(QColor(10, 20, 30, 255), 0.0), QColor(10, 20, 30, 0));
}

// Gives a canvas that is really on screen, with a glyph set and every guide visible, since a
// hidden or empty canvas does not fade. QVERIFY cannot be used in a function that returns a value,
// so a window that was never exposed is reported as null and each caller checks for it.
std::unique_ptr<GlyphPreviewWidget> TestGlyphCanvas::shownCanvas()
{
    auto canvas = std::make_unique<GlyphPreviewWidget>();
    canvas->resize(420, 440);
    const QFont font = glyphtest::viewFont(trueTypeFamily, 12);
    canvas->setGlyphData(0x41, font, QRectF(0, -12, 10, 12), 11, FontDecorationMetrics(), GlyphOutlineData());
    canvas->show();
    if (!QTest::qWaitForWindowExposed(canvas.get())) {
        return nullptr;
    }
    return canvas;
}

void TestGlyphCanvas::fadeOutEndsAtZero()
{
    const auto canvas = shownCanvas();
    QVERIFY(canvas);
    canvas->setGuideVisible(GlyphGuideId::Ascent, false, true);
    QVERIFY(canvas->isGuideAnimating());
    // The logical state switches at once; only the opacity takes time to follow.
    QVERIFY(!canvas->isGuideVisible(GlyphGuideId::Ascent));
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->isGuideAnimating(), 3000);
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::Ascent), 0.0);
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::Descent), 1.0);
    // The guides are numbered 0 to 10, so 11 is none of them. Asking for it must give full opacity
    // and not read past the stored values.
    QCOMPARE(canvas->guideOpacity(GlyphGuideId(11)), 1.0);
}

void TestGlyphCanvas::reshowMidFade()
{
    const auto canvas = shownCanvas();
    QVERIFY(canvas);
    canvas->setGuideVisible(GlyphGuideId::BBox, false, true);
    // Waits for the opacity to have visibly moved; turning back at 1.0 could not show whether the
    // fade continues from where it was.
    QTRY_VERIFY_WITH_TIMEOUT(canvas->guideOpacity(GlyphGuideId::BBox) < 0.95, 3000);
    // Normally still under way; a machine that stalled past its end still shows the continuity.
    const double reached = canvas->guideOpacity(GlyphGuideId::BBox);

    // The way back starts where the fade had come to, on a fresh clock.
    canvas->setGuideVisible(GlyphGuideId::BBox, true, true);
    QVERIFY(canvas->isGuideAnimating());
    // Read before the event loop runs again: a restart from 0 or a jump to 1 would show up here.
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::BBox), reached);
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->isGuideAnimating(), 3000);
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::BBox), 1.0);
}

void TestGlyphCanvas::switchWhileHiddenJumps()
{
    const auto canvas = shownCanvas();
    QVERIFY(canvas);
    canvas->hide();
    // Animation is asked for, yet a hidden canvas goes straight to the final value, which the
    // opacity shows immediately.
    canvas->setGuideVisible(GlyphGuideId::Baseline, false, true);
    QVERIFY(!canvas->isGuideAnimating());
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::Baseline), 0.0);
    canvas->setShowOutlinePoints(true, true);
    QVERIFY(!canvas->isGuideAnimating());

    // Without a glyph there is nothing to fade either.
    canvas->show();
    canvas->clear();
    canvas->setGuideVisible(GlyphGuideId::Baseline, true, true);
    QVERIFY(!canvas->isGuideAnimating());
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::Baseline), 1.0);
}

void TestGlyphCanvas::hideSettlesRunningFade()
{
    const auto canvas = shownCanvas();
    QVERIFY(canvas);
    // Two guides fade together, so that hiding the canvas is seen to settle all the running ones
    // and to leave the others at 1.
    canvas->setHiddenGuides({GlyphGuideId::Advance, GlyphGuideId::Center}, true);
    QVERIFY(canvas->isGuideAnimating());
    canvas->hide();
    QVERIFY(!canvas->isGuideAnimating());
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::Advance), 0.0);
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::Center), 0.0);
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::Ascent), 1.0);
    // Shown again, the old fade does not resume.
    canvas->show();
    // Lets the event loop run for a few ticks, since a timer left running would only show its
    // effect then.
    QTest::qWait(40);
    QVERIFY(!canvas->isGuideAnimating());
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::Advance), 0.0);
}

void TestGlyphCanvas::unchangedStateStartsNoFade()
{
    const auto canvas = shownCanvas();
    QVERIFY(canvas);
    // Each call asks for the state a new canvas already has: no hidden guides, the ascent visible,
    // the outline points off.
    canvas->setHiddenGuides({}, true);
    canvas->setGuideVisible(GlyphGuideId::Ascent, true, true);
    canvas->setShowOutlinePoints(false, true);
    QVERIFY(!canvas->isGuideAnimating());
}

void TestGlyphCanvas::lineLabelBesideNeighbour()
{
    const QRectF area(0, 0, 300, 200);
    const QSizeF size(60, 14);
    const QRectF first = lineLabelBox(100, size, area, true);
    // Right-aligned and 1 px above its line: x is 300 - 60 = 240 and y is 100 - 14 - 1 = 85.
    QCOMPARE(first, QRectF(240, 85, 60, 14));
    // A line 1 px lower: its label slides left along its own row, 4 px clear of the first.
    const QRectF preferred = lineLabelBox(101, size, area, true);
    const QRectF placed = placeLabel(preferred, area, -16, {first}, true);
    // The preferred box (240, 86) overlaps the first label, so its right edge moves to 240 - 4 =
    // 236 and its left edge to 236 - 60 = 176. The row is kept.
    QCOMPARE(placed, QRectF(176, 86, 60, 14));
}

void TestGlyphCanvas::lineLabelHopsRowWhenRowIsFull()
{
    const QRectF area(0, 0, 100, 100);
    // This label fills the whole width from y 40 to 54, so no shift sideways helps. One step of 16
    // from 41 gives 25, ending at 39, or 57: both clear of it.
    const QList<QRectF> placed{QRectF(0, 40, 100, 14)};
    const QRectF preferred(40, 41, 60, 14);
    // Above its line it hops upwards by its step; below it, downwards.
    QCOMPARE(placeLabel(preferred, area, -16, placed, true), QRectF(40, 25, 60, 14));
    QCOMPARE(placeLabel(preferred, area, 16, placed, true), QRectF(40, 57, 60, 14));
    // Held at the top edge, it searches the other way.
    QCOMPARE(placeLabel(QRectF(40, 0, 60, 14), area, -16, {QRectF(0, 0, 100, 10)}, true), QRectF(40, 16, 60, 14));
}

void TestGlyphCanvas::markerLabelHopsAwayFromEdge()
{
    const QRectF area(4, 4, 392, 392);
    const QSizeF size(40, 14);
    const QRectF origin = markerLabelBox(200, size, area, true, true, 2);
    // Left of the line with a gap of 2: 200 - 2 - 40 = 158. At the bottom of the area: 396 - 14 =
    // 382.
    QCOMPARE(origin, QRectF(158, 382, 40, 14));
    // A label that starts on top of it hops up, away from the bottom edge, in its own column.
    const QRectF advance = markerLabelBox(170, size, area, false, true, 2);
    // It starts at (172, 382) and overlaps the origin's label, which reaches x 198. The last
    // argument forbids sliding sideways, so it takes one step of 16 up to 366 and keeps its x.
    QCOMPARE(placeLabel(advance, area, -16, {origin}, false), QRectF(172, 366, 40, 14));
}

// With a width of 40 and a gap of 2, the left side starts at anchor - 42 and the right side at
// anchor + 2. At 180 the right side would end at 222, beyond 200, so the box flips to 138. At 10
// the left side would start at -32, so it flips to 12.
void TestGlyphCanvas::markerLabelFlips_data()
{
    QTest::addColumn<double>("anchor");
    QTest::addColumn<bool>("leftOfLine");
    QTest::addColumn<double>("wantX");

    QTest::newRow("left side fits") << 100.0 << true << 58.0;
    QTest::newRow("right side fits") << 100.0 << false << 102.0;
    QTest::newRow("right side leaves the area: flips left") << 180.0 << false << 138.0;
    QTest::newRow("left side leaves the area: flips right") << 10.0 << true << 12.0;
    QTest::newRow("no side fits: clamped") << 30.0 << false << 0.0;
}

void TestGlyphCanvas::markerLabelFlips()
{
    QFETCH(double, anchor);
    QFETCH(bool, leftOfLine);
    QFETCH(double, wantX);
    // The anchor 30 doubles as the mark of the last row, which needs an area only 50 wide: the
    // right side would end at 72 and the left side start at -12, so neither fits.
    const QRectF area = anchor == 30.0 ? QRectF(0, 0, 50, 100) : QRectF(0, 0, 200, 100);
    const QRectF box = markerLabelBox(anchor, QSizeF(40, 14), area, leftOfLine, false, 2);
    QCOMPARE(box.left(), wantX);
    QCOMPARE(box.top(), 0.0);
    QVERIFY(area.contains(box));
}

void TestGlyphCanvas::leastOverlapWhenNothingIsFree()
{
    // Every place is covered; the right third twice over, so a box there overlaps most.
    const QRectF area(0, 0, 100, 20);
    const QList<QRectF> placed{QRectF(0, 0, 70, 20), QRectF(70, 0, 30, 20), QRectF(70, 0, 30, 20)};
    const QRectF preferred(70, 5, 30, 10);
    const QRectF box = placeLabel(preferred, area, -12, placed, true);
    QVERIFY(area.contains(box));
    QCOMPARE(box.size(), preferred.size());
    // A 30 by 10 box within the left 70 px is covered once, 300 in all; at its preferred place it
    // is covered twice, 600. Only the overlap is fixed here, not the exact spot, as several places
    // are equally good.
    QCOMPARE(overlapWith(box, placed), 300.0);
    QCOMPARE(overlapWith(preferred, placed), 600.0);
}

void TestGlyphCanvas::fadingLabelPushesNothing()
{
    // The ascent and the cap height share a line: with the ascent hidden (fading out), the cap
    // height's label keeps its own place.
    GlyphMeasure measure = boxMeasure(QRectF(0, -70, 60, 70));
    // Just 0.05 px above the ascent's 80, so the two labels want practically the same place but
    // can still be told apart.
    measure.capHeight = 80.05;
    measure.capHeightAvailable = true;
    const SceneGeometry scene = placeScene(measure, FontDecorationMetrics(), QSizeF(400, 400), 1.0);
    const QList<GuideLabel> labels = guideLabels(scene, measure, FontDecorationMetrics());
    QFont font(QStringList{trueTypeFamily});
    font.setPixelSize(11);
    const QFontMetricsF metrics(font);
    const auto boxOf = [](const QList<PlacedLabel>& placed, GlyphGuideId id) {
        for (const PlacedLabel& label : placed) {
            if (label.guide == id) {
                return label.box;
            }
        }
        return QRectF();
    };

    // The last argument names the guides that are fading out. With none, the ascent and cap-height
    // labels must give way to each other.
    const QList<PlacedLabel> all = layoutLabels(labels, QRectF(0, 0, 400, 400), metrics, 1.0, {});
    const QList<PlacedLabel> fading =
        layoutLabels(labels, QRectF(0, 0, 400, 400), metrics, 1.0, {GlyphGuideId::Ascent});
    const QRectF ascent = boxOf(all, GlyphGuideId::Ascent);
    const QRectF capShared = boxOf(all, GlyphGuideId::CapHeight);
    const QRectF capAlone = boxOf(fading, GlyphGuideId::CapHeight);
    QVERIFY(!ascent.isEmpty());
    QVERIFY(!ascent.intersects(capShared));
    // A fading label keeps its place, so it does not jump while it disappears.
    QCOMPARE(boxOf(fading, GlyphGuideId::Ascent), ascent);
    // Its preferred place: right-aligned, just above its own line, over the fading label.
    QVERIFY(capAlone.intersects(ascent));
    QCOMPARE(capAlone.right(), ascent.right());
    QVERIFY(std::abs(capAlone.top() - (ascent.top() - 0.05)) < 1e-9);
}

void TestGlyphCanvas::guideFillsOnCanvas()
{
    for (const QPalette& palette : {kittest::lightPalette(), kittest::darkPalette()}) {
        const bool dark = fontui::isDarkPalette(palette, -1);
        GlyphPreviewWidget canvas;
        canvas.setPalette(palette);
        canvas.resize(400, 440);
        // Hidden without animation, so the picture taken below shows the final state.
        canvas.setHiddenGuides(allGuides() - QSet<GlyphGuideId>{GlyphGuideId::Advance, GlyphGuideId::Underline},
                               false);
        const FontDecorationMetrics deco = glyphtest::underlineOnly(1000, -100, 50);
        const QFont font = glyphtest::viewFont(trueTypeFamily, 12);
        canvas.setGlyphData('A', font, QRectF(), 0, deco, GlyphOutlineData());
        QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        canvas.render(&image);

        const QColor base = palette.color(QPalette::Base);
        // Inside the advance area, above every line: the tint over the canvas colour.
        const QColor tint = withAlpha(glyphGuideColor(GlyphGuideId::Advance, palette, false), dark ? 12 : 16);
        // The tolerance of 2 allows for rounding when the translucent tint is blended in 8-bit
        // channels.
        QVERIFY_COLOUR(image.pixelColor(203, 25), over(base, tint), 2);
        // Inside the underline band (96 px: 9.6 px below the baseline, 4.8 px high), left of the area.
        const QRawFont raw = QRawFont::fromFont(inspectorMeasureFont(font));
        const double baseline = 220.0 + (raw.ascent() - raw.descent()) / 2.0;
        const QColor band = withAlpha(glyphGuideColor(GlyphGuideId::Underline, palette, false), 38);
        // x 30 is outside the advance area, so only the band lies over the canvas colour. Two
        // pixels further down is past the line on the band's top edge but still within its 4.8 px.
        QVERIFY_COLOUR(image.pixelColor(30, int(baseline + 9.6) + 2), over(base, band), 2);
        // Nothing of the hidden guides: the canvas colour between band and area.
        QVERIFY_COLOUR(image.pixelColor(30, 25), base, 0);
    }
}

void TestGlyphCanvas::bandsScaleWithTheDrawnGlyph()
{
    // 20 pt is drawn at 4 x 20 pt = 106.67 px, which Qt draws at whole pixels: a band one em high
    // must be as high as the glyph's em is drawn.
    const QFont font = glyphtest::viewFont(trueTypeFamily, 20);
    const QRawFont raw = QRawFont::fromFont(inspectorMeasureFont(font));
    QVERIFY(raw.isValid());
    const double drawn = raw.pixelSize();
    // Makes sure that the asked and the drawn size really differ; if they agreed, the test would
    // pass whichever of them the band was scaled by.
    QVERIFY(std::abs(drawn - 80.0 * 96.0 / 72.0) > 0.2);

    GlyphPreviewWidget canvas;
    canvas.setPalette(kittest::lightPalette());
    canvas.resize(400, 600);
    canvas.setHiddenGuides(allGuides() - QSet<GlyphGuideId>{GlyphGuideId::Underline}, false);
    // Position 0 and a thickness of 1000 in an em of 1000: the band runs from the baseline exactly
    // one em down.
    const FontDecorationMetrics deco = glyphtest::underlineOnly(1000, 0, 1000);
    canvas.setGlyphData('A', font, QRectF(), 0, deco, GlyphOutlineData());
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.render(&image);

    // The band's top is the baseline; its bottom edge, read from the coverage of one column below
    // the dashed line on the top edge, lies one drawn em further down.
    const double baseline = 300.0 + (raw.ascent() - raw.descent()) / 2.0;
    const QColor base = kittest::lightPalette().color(QPalette::Base);
    const int from = int(std::floor(baseline)) + 3;
    const QColor full = image.pixelColor(30, from + 10); // wholly inside the band
    QVERIFY(full != base);
    double bottom = from;
    for (int y = from; y < image.height(); ++y) {
        const QColor c = image.pixelColor(30, y);
        // Adds the share of the row that is covered, measured by the drop in red: 1 for a row
        // inside the band, 0 below it and a fraction for the row its bottom edge cuts. The sum
        // ends at the edge's position to a part of a pixel.
        bottom += double(base.red() - c.red()) / double(base.red() - full.red());
    }
    // The limit of 0.1 px is well below the difference between 106.67 and a whole pixel size, so a
    // band scaled by the unrounded size fails.
    QVERIFY2(std::abs(bottom - baseline - drawn) < 0.1,
             qPrintable(QStringLiteral("band %1 px, glyph em %2 px").arg(bottom - baseline).arg(drawn)));
}

// The two expected boxes differ clearly in width, height and left edge, so the ink shows which
// glyph was drawn.
void TestGlyphCanvas::drawnGlyphIsMeasuredGlyph_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QRectF>("wantUnits"); // the glyph drawn, in font units (y up)

    QTest::newRow("mapped") << uint('A') << QRectF(QPointF(50, 0), QPointF(550, 700));
    // "B" is not in the font: its .notdef is measured, so the .notdef must be what is drawn,
    // not another font's "B".
    QTest::newRow("missing") << uint('B') << QRectF(QPointF(100, 0), QPointF(300, 400));
}

void TestGlyphCanvas::drawnGlyphIsMeasuredGlyph()
{
    QFETCH(uint, codePoint);
    QFETCH(QRectF, wantUnits);
    const QFont font = glyphtest::viewFont(sparseFamily, 24);
    const QFont enlarged = inspectorMeasureFont(font);
    const double pixels = glyphtest::pixelSizeOf(enlarged);
    if (codePoint == 'B') {
        // Qt's text drawing would merge another fixture's "B" in: a cap-height glyph.
        QVERIFY(QFontMetricsF(enlarged).boundingRect(QStringLiteral("B")).height() > 0.55 * pixels);
    }

    GlyphPreviewWidget canvas;
    canvas.setPalette(kittest::lightPalette());
    canvas.resize(400, 440);
    // With every guide hidden, the only ink in the image is the glyph's.
    canvas.setHiddenGuides(allGuides(), false);
    const QFontMetricsF metrics(font);
    const QString text{QChar(char16_t(codePoint))};
    canvas.setGlyphData(codePoint, font, metrics.boundingRect(text), metrics.horizontalAdvance(text),
                        FontDecorationMetrics(), GlyphOutlineData());
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.render(&image);

    const QRect ink = inkBounds(image, kittest::lightPalette().color(QPalette::Base));
    QVERIFY(!ink.isEmpty());
    // The expected boxes are in an em of 1000 units. At 128 px the scale is 0.128, so "A" should
    // be 500 * 0.128 = 64 px wide and .notdef 25.6 px. The 2 px allowed below cover the
    // antialiased edges.
    const double scale = pixels / 1000.0;
    QVERIFY2(std::abs(ink.width() - wantUnits.width() * scale) <= 2.0,
             qPrintable(QStringLiteral("ink width %1, want %2").arg(ink.width()).arg(wantUnits.width() * scale)));
    QVERIFY2(std::abs(ink.height() - wantUnits.height() * scale) <= 2.0,
             qPrintable(QStringLiteral("ink height %1, want %2").arg(ink.height()).arg(wantUnits.height() * scale)));
    // Centred on the advance (600 units) about the canvas's middle.
    const double originX = 200.0 - 300.0 * scale;
    // At 128 px the origin is at 200 - 38.4 = 161.6, and the left edge of "A" 50 units further on,
    // at 168. Width and height alone would not notice a glyph drawn in the wrong place.
    QVERIFY2(std::abs(ink.left() - (originX + wantUnits.left() * scale)) <= 2.0,
             qPrintable(QStringLiteral("ink left %1, want %2").arg(ink.left()).arg(originX + wantUnits.left() * scale)));
}

// Supplies main() with the application object that fonts and widgets need. The class is defined in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(TestGlyphCanvas)
#include "tst_glyph_canvas.moc"
