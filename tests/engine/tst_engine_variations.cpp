/*
 * Checks variable fonts: the axes and named instances read when a face is inspected, the matching
 * of style names to instances, and how outlines and underline metrics follow axis values. Axis
 * values go in as a hash from tag to float, and an empty hash means the font's default design.
 * Several tests ask one engine for different values in turn, because an answer must depend on the
 * values passed and not on the call before it. Static fonts and damaged tables go through the same
 * calls to show what is reported when there is nothing to vary.
 */
#include "engine/fontinspectorengine.h"
#include "tests/engine/enginetestfonts.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace enginetest;

using AxisValues = QHash<QByteArray, float>;

class TestEngineVariations : public QObject
{
    Q_OBJECT

private slots:
    void interAxesAndInstances();
    void axisNamedByTagWhenNameMissing();
    void malformedAxisRangeStaysOrdered();
    void unnamedInstanceLeftOut();
    void staticFontHasNoAxes();
    void normalizeStyleName_data();
    void normalizeStyleName();
    void matchNamedInstance_data();
    void matchNamedInstance();
    void outlineFollowsAxisValues();
    void cff2OutlineFollowsAxisValues();
    void decorationFollowsAxisValues();
    void decorationOfStaticFont_data();
    void decorationOfStaticFont();
};

void TestEngineVariations::interAxesAndInstances()
{
    REQUIRE_FONT(interVariable);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(interVariable));
    const FontInspectionData& data = engine.inspectFace(0);
    QCOMPARE(data.axes.size(), 2);
    QCOMPARE(data.axes[0].tag, QByteArray("opsz"));
    QCOMPARE(data.axes[0].name, QStringLiteral("Optical size"));
    QCOMPARE(data.axes[0].minimum, 14.0f);
    QCOMPARE(data.axes[0].defaultValue, 14.0f);
    QCOMPARE(data.axes[0].maximum, 32.0f);
    QCOMPARE(data.axes[1].tag, QByteArray("wght"));
    QCOMPARE(data.axes[1].name, QStringLiteral("Weight"));
    QCOMPARE(data.axes[1].minimum, 100.0f);
    QCOMPARE(data.axes[1].defaultValue, 400.0f);
    QCOMPARE(data.axes[1].maximum, 900.0f);
    QStringList names;
    // Every instance needs one coordinate per axis, or its values could not be paired with the
    // axes by position.
    for (const FontNamedInstance& instance : data.namedInstances) {
        names << instance.name;
        QCOMPARE(instance.coordinates.size(), 2);
    }
    QCOMPARE(names, (QStringList{"Thin", "ExtraLight", "Light", "Regular", "Medium", "SemiBold", "Bold",
                                 "ExtraBold", "Black"}));
    // Index 6 is "Bold" in the list above. Coordinates follow the axis order, so 14 is the optical
    // size and 700 the weight.
    QCOMPARE(data.namedInstances[6].coordinates, (QList<float>{14.0f, 700.0f}));
}

void TestEngineVariations::axisNamedByTagWhenNameMissing()
{
    const QString path = fixture("unit_var.ttf");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    const FontInspectionData& data = engine.inspectFace(0);
    QCOMPARE(data.axes.size(), 2);
    // Without a usable name the axis shows its tag, so it never appears without a label. The
    // second axis still has its name, so the fallback works per axis.
    QCOMPARE(data.axes[0].name, QStringLiteral("opsz"));
    QCOMPARE(data.axes[1].name, QStringLiteral("Weight"));
}

void TestEngineVariations::malformedAxisRangeStaysOrdered()
{
    const QString path = fixture("unit_var_swapped.ttf");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    const FontInspectionData& data = engine.inspectFace(0);
    QCOMPARE(data.axes.size(), 2);
    const FontVariableAxisInfo& wght = data.axes[1];
    QCOMPARE(wght.tag, QByteArray("wght"));
    // Code that clamps a value to the axis range relies on this order. With a minimum above the
    // maximum, no value could satisfy both bounds.
    QVERIFY(wght.minimum <= wght.defaultValue);
    QVERIFY(wght.defaultValue <= wght.maximum);
    // Outlines at any weight stay loadable.
    QVERIFY(engine.glyphOutline(0, 'H', {{"wght", 100.0f}}).valid);
}

void TestEngineVariations::unnamedInstanceLeftOut()
{
    const QString path = fixture("unit_var.ttf");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    const FontInspectionData& data = engine.inspectFace(0);
    // Three instances remain, and the checks below pin their names and order, so leaving one out
    // must not shift a neighbour's coordinates.
    QCOMPARE(data.namedInstances.size(), 3);
    QCOMPARE(data.namedInstances[0].name, QStringLiteral("Light"));
    QCOMPARE(data.namedInstances[0].coordinates, (QList<float>{14.0f, 300.0f}));
    QCOMPARE(data.namedInstances[1].name, QStringLiteral("Regular"));
    QCOMPARE(data.namedInstances[2].name, QStringLiteral("Bold Regular"));
    QCOMPARE(data.namedInstances[2].coordinates, (QList<float>{14.0f, 700.0f}));
}

void TestEngineVariations::staticFontHasNoAxes()
{
    REQUIRE_FONT(dejaVuSans);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(dejaVuSans));
    QVERIFY(engine.inspectFace(0).axes.isEmpty());
    QVERIFY(engine.inspectFace(0).namedInstances.isEmpty());
    // "Book" is the subfamily name of this very font, yet it must not match, because only the
    // instances of a variable font are searched.
    QVERIFY(!engine.matchNamedInstance(0, QStringLiteral("Book")));
}

void TestEngineVariations::normalizeStyleName_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("normalized");
    // Hyphens, underscores and white space go away and letters become lower case, so "Semi-Bold
    // Italic" and "semibold_italic" meet in one form.
    QTest::newRow("hyphen and space") << "Semi-Bold Italic"
                                      << "semibolditalic";
    QTest::newRow("underscores") << "Extra_Light"
                                 << "extralight";
    QTest::newRow("tabs and newlines") << "Bold\t\nItalic "
                                       << "bolditalic";
    // A style made of separators alone becomes empty, which matchNamedInstance() has to treat as
    // no style at all.
    QTest::newRow("spaces only") << "   "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    // Lower case reaches beyond ASCII: the capital A with diaeresis changes too.
    QTest::newRow("non-ASCII") << QStringLiteral("\u00C4rger Fett") << QStringLiteral("\u00E4rgerfett");
    // A dot is not a separator, so "Bold.Alt" stays distinct from "Bold Alt".
    QTest::newRow("dots kept") << "Bold.Alt"
                               << "bold.alt";
}

void TestEngineVariations::normalizeStyleName()
{
    QFETCH(QString, style);
    QFETCH(QString, normalized);
    QCOMPARE(FontInspectorEngine::normalizeStyleName(style), normalized);
}

void TestEngineVariations::matchNamedInstance_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("instance");
    // "bold" equals no normalized instance name, so a second pass adds "regular" and "boldregular"
    // finds "Bold Regular".
    QTest::newRow("second pass adds regular") << "unit_var.ttf"
                                              << "Bold"
                                              << "Bold Regular";
    QTest::newRow("exact") << "unit_var.ttf"
                           << "Bold Regular"
                           << "Bold Regular";
    QTest::newRow("case and hyphen") << "unit_var.ttf"
                                     << "bold-regular"
                                     << "Bold Regular";
    QTest::newRow("light") << "unit_var.ttf"
                           << "LIGHT"
                           << "Light";
    QTest::newRow("regular") << "unit_var.ttf"
                             << "Regular"
                             << "Regular";
    // The style already ends in "regular", so nothing more is added. Nor is the ending taken off,
    // which would have found "Light".
    QTest::newRow("no second pass after regular") << "unit_var.ttf"
                                                  << "Light Regular" << QString();
    QTest::newRow("italic") << "unit_var.ttf"
                            << "Italic" << QString();
    // An empty style must stop before the second pass. Adding "regular" to it would match the
    // "Regular" instance and turn a missing style into a hit. The row with only spaces ends the
    // same way once it is normalized.
    QTest::newRow("empty") << "unit_var.ttf"
                           << "" << QString();
    QTest::newRow("spaces") << "unit_var.ttf"
                            << "  " << QString();
    QTest::newRow("missing instance") << "unit_var.ttf"
                                      << "Thin" << QString();
    // 200 instances share a name ID with more strings than are kept; the best one is still matched.
    QTest::newRow("crowded best name") << "unit_var_crowded.ttf"
                                       << "Bold Crowded"
                                       << "Bold Crowded";
    // Any string stored under the instance's name ID can match, but the result carries the best
    // name, not the string that was asked for.
    QTest::newRow("crowded other string") << "unit_var_crowded.ttf"
                                          << "crowd 7"
                                          << "Bold Crowded";
    // An instance that follows the crowded ones must still be reached, so the limit on kept
    // strings may not end the search.
    QTest::newRow("after the crowd") << "unit_var_crowded.ttf"
                                     << "Light"
                                     << "Light";
    QTest::newRow("crowded none") << "unit_var_crowded.ttf"
                                  << "Crowd Bold" << QString();
    // Both sides are normalized: "Semi Bold" and the instance name "SemiBold" become "semibold".
    QTest::newRow("inter semi bold") << "inter"
                                     << "Semi Bold"
                                     << "SemiBold";
    QTest::newRow("inter extra_bold") << "inter"
                                      << "extra_bold"
                                      << "ExtraBold";
}

void TestEngineVariations::matchNamedInstance()
{
    QFETCH(QString, file);
    QFETCH(QString, style);
    QFETCH(QString, instance);
    // "inter" is a keyword of these rows for the real variable font; any other entry names a
    // fixture file.
    const QString path =
        file == QLatin1String("inter") ? interVariable : fixture(file.toLatin1().constData());
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    // Matching must stay callable on a const engine, and the const reference has the compiler
    // check it.
    const FontInspectorEngine& constEngine = engine;
    const std::optional<FontNamedInstance> match = constEngine.matchNamedInstance(0, style);
    // An empty instance column means that no match is expected, so an engaged optional is wrong
    // for those rows.
    QCOMPARE(match.has_value(), !instance.isEmpty());
    if (match) {
        QCOMPARE(match->name, instance);
        // One coordinate per axis lets a caller apply the match by walking both lists together.
        QCOMPARE(match->coordinates.size(), engine.inspectFace(0).axes.size());
    }
}

void TestEngineVariations::outlineFollowsAxisValues()
{
    REQUIRE_FONT(interVariable);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(interVariable));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The default design, against which the outlines below are measured.
    const GlyphOutlineData regular = engine.glyphOutline(0, 'H', {});
    const GlyphOutlineData black = engine.glyphOutline(0, 'H', {{"wght", 900.0f}});
    // Far above the maximum of 900, so it has to be clamped and give the same points as the black
    // weight.
    const GlyphOutlineData beyond = engine.glyphOutline(0, 'H', {{"wght", 5000.0f}});
    const GlyphOutlineData viaNan = engine.glyphOutline(0, 'H', {{"wght", nan}});
    // Infinity is ignored like NaN, not clamped: clamping the weight would give the black outline,
    // while the check below expects the regular one.
    const GlyphOutlineData viaInf = engine.glyphOutline(0, 'H', {{"wght", inf}, {"opsz", -inf}});
    // Spells out the defaults and adds a tag the font lacks. The unknown tag must be skipped
    // without disturbing the others.
    const GlyphOutlineData again =
        engine.glyphOutline(0, 'H', {{"wght", 400.0f}, {"opsz", 14.0f}, {"xxxx", 3.0f}});
    const GlyphOutlineData thin = engine.glyphOutline(0, 'H', {{"wght", 100.0f}});
    // Asks for the same weight twice in a row, so a result that built on the previous position
    // would show up as a difference.
    const GlyphOutlineData thinAgain = engine.glyphOutline(0, 'H', {{"wght", 100.0f}});
    for (const GlyphOutlineData* o :
         {&regular, &black, &beyond, &viaNan, &viaInf, &again, &thin, &thinAgain}) {
        // Variation moves points but does not add or remove them, so the point count and contour
        // ends must be the same at every weight.
        QVERIFY(o->valid);
        QCOMPARE(o->pointCount, regular.pointCount);
        QCOMPARE(o->contourEnds, regular.contourEnds);
    }
    QVERIFY(black.points != regular.points);
    QVERIFY(thin.points != regular.points);
    QCOMPARE(beyond.points, black.points);
    QCOMPARE(viaNan.points, regular.points);
    QCOMPARE(viaInf.points, regular.points);
    QCOMPARE(again.points, regular.points);
    // The requests ran on one engine in the order above, so equal points also show that no earlier
    // weight leaks into a later answer.
    QCOMPARE(thinAgain.points, thin.points);
    // Heavier stems: the H's bounding box grows in width.
    auto width = [](const GlyphOutlineData& o) {
        // The limits start far outside any font coordinate, so the first point replaces both. For
        // an outline without points the result would be negative, which the validity checks above
        // rule out.
        double lo = 1e9, hi = -1e9;
        for (const QPointF& p : o.points) {
            lo = std::min(lo, p.x());
            hi = std::max(hi, p.x());
        }
        return hi - lo;
    };
    QVERIFY(width(black) > width(regular));
    QVERIFY(width(thin) < width(regular));
}

void TestEngineVariations::cff2OutlineFollowsAxisValues()
{
    REQUIRE_FONT(cantarell);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(cantarell));
    // One axis only, so setting the weight fixes the whole design.
    QCOMPARE(engine.inspectFace(0).axes.size(), 1);
    const GlyphOutlineData regular = engine.glyphOutline(0, 'O', {});
    const GlyphOutlineData bold = engine.glyphOutline(0, 'O', {{"wght", 800.0f}});
    QVERIFY(regular.valid);
    QVERIFY(bold.valid);
    QCOMPARE(bold.pointCount, regular.pointCount);
    QVERIFY(bold.points != regular.points);
    // CFF2 outlines use cubic curves, so tag 2 must occur and tag 0 must not, just as for a static
    // CFF font.
    QVERIFY(regular.tags.contains(uchar(2)));
    QVERIFY(!regular.tags.contains(uchar(0)));
}

void TestEngineVariations::decorationFollowsAxisValues()
{
    // Inter varies underline and strikeout through MVAR; returning to the default gives the stored
    // values again, and repeated moves do not drift.
    REQUIRE_FONT(interVariable);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(interVariable));
    // A copy, not a reference, so it keeps the values from before the queries and can reveal a
    // later change to the engine's own record.
    const FontDecorationMetrics stored = engine.inspectFace(0).decoration;
    QVERIFY(stored.hasUnderline);
    QVERIFY(stored.hasStrikeout);
    // Positions are in font units with y up, so the negative value puts the underline below the
    // baseline.
    QCOMPARE(stored.underlinePosition, -348);
    QCOMPARE(stored.underlineThickness, 140);
    QCOMPARE(stored.strikeoutPosition, 671);
    QCOMPARE(stored.strikeoutSize, 140);
    QCOMPARE(stored.unitsPerEm, 2048);
    // Compares every field that this file checks, so a change in a single one counts as a
    // difference.
    auto same = [](const FontDecorationMetrics& a, const FontDecorationMetrics& b) {
        return a.hasUnderline == b.hasUnderline && a.underlinePosition == b.underlinePosition &&
               a.underlineThickness == b.underlineThickness && a.hasStrikeout == b.hasStrikeout &&
               a.strikeoutPosition == b.strikeoutPosition && a.strikeoutSize == b.strikeoutSize &&
               a.unitsPerEm == b.unitsPerEm;
    };
    const FontDecorationMetrics black = engine.decorationMetrics(0, {{"wght", 900.0f}});
    QVERIFY(!same(black, stored));
    // One of the two growing is enough, so the test does not depend on which of them the font
    // varies.
    QVERIFY(black.underlineThickness > stored.underlineThickness ||
            black.strikeoutSize > stored.strikeoutSize);
    QVERIFY(same(engine.decorationMetrics(0, {}), stored));
    // The outline itself is not needed. The call leaves the engine having last worked at weight
    // 100, and the next query must still answer for 900.
    engine.glyphOutline(0, 'H', {{"wght", 100.0f}});
    QVERIFY(same(engine.decorationMetrics(0, {{"wght", 900.0f}}), black));
    // Repeats the query without a move in between. If the variation were added to the previous
    // result instead of the stored value, the second answer would differ.
    QVERIFY(same(engine.decorationMetrics(0, {{"wght", 900.0f}}), black));
    // Naming the default weight of 400 must give the same values as passing no axis at all.
    QVERIFY(same(engine.decorationMetrics(0, {{"wght", 400.0f}}), stored));
    // The record read at open time is not touched by later queries.
    QVERIFY(same(engine.inspectFace(0).decoration, stored));
}

void TestEngineVariations::decorationOfStaticFont_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("underlinePosition");
    QTest::addColumn<int>("underlineThickness");
    QTest::addColumn<int>("strikeoutPosition");
    QTest::addColumn<int>("strikeoutSize");
    QTest::addColumn<int>("unitsPerEm");
    QTest::newRow("DejaVu Sans") << dejaVuSans << true << -40 << 90 << 530 << 102 << 2048;
    // The fixed header of a post table takes 32 bytes, so a shorter one yields no underline and
    // its fields stay 0. The strikeout comes from the OS/2 table and is not affected.
    QTest::newRow("post shorter than 32 bytes")
        << fixture("unit_post_short.ttf") << false << 0 << 0 << 530 << 102 << 2048;
    QTest::newRow("post format 4") << fixture("unit_post_v4.ttf") << false << 0 << 0 << 530 << 102 << 2048;
    // Format 3 only leaves out the glyph names. The header with the underline fields is still
    // there, so the values equal those of the first row.
    QTest::newRow("post format 3") << fixture("engine_post3.ttf") << true << -40 << 90 << 530 << 102 << 2048;
}

void TestEngineVariations::decorationOfStaticFont()
{
    QFETCH(QString, path);
    QFETCH(bool, underline);
    QFETCH(int, underlinePosition);
    QFETCH(int, underlineThickness);
    QFETCH(int, strikeoutPosition);
    QFETCH(int, strikeoutSize);
    QFETCH(int, unitsPerEm);
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    // A static font has no weight axis, so the second pass must return the same numbers as the
    // first.
    for (const AxisValues& values : {AxisValues{}, AxisValues{{"wght", 900.0f}}}) {
        const FontDecorationMetrics m = engine.decorationMetrics(0, values);
        QCOMPARE(m.hasUnderline, underline);
        QCOMPARE(m.underlinePosition, underlinePosition);
        QCOMPARE(m.underlineThickness, underlineThickness);
        QVERIFY(m.hasStrikeout);
        QCOMPARE(m.strikeoutPosition, strikeoutPosition);
        QCOMPARE(m.strikeoutSize, strikeoutSize);
        QCOMPARE(m.unitsPerEm, unitsPerEm);
    }
    // The record made by inspection must agree with the query about whether there is an underline.
    QCOMPARE(engine.inspectFace(0).decoration.hasUnderline, underline);
}

// Metrics and outlines are read without a display, so a QCoreApplication suffices.
QTEST_GUILESS_MAIN(TestEngineVariations)
#include "tst_engine_variations.moc"
