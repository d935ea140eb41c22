/*
 * Checks what FontInspectorEngine reports about single glyphs: the code points a face lists, their
 * glyph ids and names, lookups by code point, raw outlines and the sample text. Each test opens a
 * font in an engine of its own, so no cached state passes from one test to the next. The code
 * point, glyph id and name lists of a face are parallel, and several tests find a position in the
 * first and read the others there. Lookups by code point must agree with those lists. Expected
 * counts and coordinates are tied to the exact font files, so a different build of a font can
 * change them.
 */
#include "engine/fontinspectorengine.h"
#include "tests/engine/enginetestfonts.h"

#include <QTest>

#include <algorithm>

using namespace enginetest;

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
// supplies the rows, and the slot of the same name runs once per row and reads them with QFETCH,
// by column name and type.
class TestEngineGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void codePointAnchors_data();
    void codePointAnchors();
    void codePointsSkipNullAndSurrogates();
    void symbolFontListsItsMap();
    void codePointsAreCached();
    void glyphNames_data();
    void glyphNames();
    void emptyGlyphNames();
    void sharedGlyphNames();
    void decreasingContourEndsGiveInvalidOutline();
    void glyphIdentity_data();
    void glyphIdentity();
    void outline_data();
    void outline();
    void outlinePoints();
    void outlineOfComposite();
    void sample_data();
    void sample();
};

void TestEngineGlyphs::codePointAnchors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("count");
    QTest::newRow("DejaVu Sans") << dejaVuSans << 0 << 5918;
    QTest::newRow("Noto Sans CJK face 0") << notoSansCjk << 0 << 44810;
    // 0x7F - 0x20 counts the 95 values from 0x20 to 0x7E, so with 0x40 more this row expects 159
    // code points.
    QTest::newRow("latin fixture") << fixture("engine_latin.ttf") << 0 << (0x7F - 0x20) + 0x40;
    QTest::newRow("cyrillic fixture") << fixture("engine_cyrillic.ttf") << 0 << 1 + 0x40;
    QTest::newRow("icons fixture") << fixture("engine_icons.ttf") << 0 << 6;
}

void TestEngineGlyphs::codePointAnchors()
{
    QFETCH(QString, path);
    QFETCH(int, face);
    QFETCH(int, count);
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    const QList<uint>& points = engine.faceCodePoints(face);
    const QList<uint>& glyphs = engine.faceCodePointGlyphIds(face);
    // Both sizes are settled before the loop: a failed QCOMPARE leaves the function, so glyphs[i]
    // cannot run past the end of its list.
    QCOMPARE(points.size(), count);
    QCOMPARE(glyphs.size(), count);
    for (qsizetype i = 0; i < points.size(); ++i) {
        QVERIFY(points[i] != 0 && points[i] <= 0x10FFFF && (points[i] < 0xD800 || points[i] > 0xDFFF));
        // Strictly ascending means sorted and without duplicates. The binary search in
        // sharedGlyphNames depends on this order.
        if (i > 0)
            QVERIFY(points[i - 1] < points[i]);
        // Glyph 0 is .notdef, the answer for an unmapped code point, so a listed code point must
        // never carry it.
        QVERIFY(glyphs[i] != 0);
    }
}

void TestEngineGlyphs::codePointsSkipNullAndSurrogates()
{
    const QString path = fixture("engine_cmapedge.ttf");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QCOMPARE(engine.faceCodePoints(0), (QList<uint>{0x41, 0x42, 0x43}));
    // Leaving a code point out of the list is not enough: a direct lookup of zero or of a
    // surrogate must come back as glyph 0 too, and the outline call must refuse it.
    QCOMPARE(engine.glyphIdentity(0, 0).glyphIndex, 0u);
    QCOMPARE(engine.glyphIdentity(0, 0xD800).glyphIndex, 0u);
    QVERIFY(!engine.glyphOutline(0, 0xD800, {}).valid);
    QVERIFY(engine.glyphIdentity(0, 0x41).glyphIndex != 0);
}

void TestEngineGlyphs::symbolFontListsItsMap()
{
    // Only an MS Symbol map: its code points are listed and looked up.
    const QString path = fixture("engine_symbol.ttf");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    const QList<uint>& points = engine.faceCodePoints(0);
    // 0xF041 to 0xF07A spans 58 values, so 52 entries mean that six values in between are unmapped
    // and must not be filled in.
    QCOMPARE(points.size(), 52);
    QCOMPARE(points.first(), 0xF041u);
    QCOMPARE(points.last(), 0xF07Au);
    const GlyphIdentity a = engine.glyphIdentity(0, 0xF041);
    QVERIFY(a.glyphIndex != 0);
    QCOMPARE(a.glyphName, QStringLiteral("A"));
    QCOMPARE(a.glyphIndex, engine.faceCodePointGlyphIds(0).first());
    QVERIFY(engine.glyphOutline(0, 0xF041, {}).valid);
    QCOMPARE(engine.faceGlyphNames(0).first(), QStringLiteral("A"));
    // With no Latin code points to draw on, the sample is made of the face's own code points,
    // starting at the first one listed.
    QCOMPARE(engine.probeSampleForFace(0), QStringLiteral("\uF041\uF042\uF043\uF044"));
}

void TestEngineGlyphs::codePointsAreCached()
{
    REQUIRE_FONT(dejaVuSans);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(dejaVuSans));
    const QList<uint>& first = engine.faceCodePoints(0);
    const QList<uint>& again = engine.faceCodePoints(0);
    // Compares addresses, not contents: a repeated call must hand back the same list object, so
    // references taken earlier still refer to it.
    QCOMPARE(&first, &again);
    QVERIFY(first.constData() == again.constData());
    QCOMPARE(&engine.faceGlyphNames(0), &engine.faceGlyphNames(0));
}

void TestEngineGlyphs::glyphNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("named");
    QTest::newRow("DejaVu Sans") << dejaVuSans << true;
    QTest::newRow("CFF with names") << fixture("engine_cff.otf") << true;
    // A CID-keyed font identifies its glyphs by number and a format 3 post table stores no names,
    // so both rows expect none.
    QTest::newRow("CID-keyed CFF") << notoSansCjk << false;
    QTest::newRow("post format 3") << fixture("engine_post3.ttf") << false;
}

void TestEngineGlyphs::glyphNames()
{
    QFETCH(QString, path);
    QFETCH(bool, named);
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    const QList<QString>& names = engine.faceGlyphNames(0);
    // A font without names gives an empty list, not one blank entry per code point, so the list
    // may be indexed by code point position only when it is not empty.
    if (!named) {
        QVERIFY(names.isEmpty());
        QVERIFY(engine.glyphIdentity(0, 'A').glyphName.isEmpty());
        return;
    }
    const QList<uint>& points = engine.faceCodePoints(0);
    QCOMPARE(names.size(), points.size());
    const qsizetype a = points.indexOf(uint('A'));
    QVERIFY(a >= 0);
    QCOMPARE(names[a], QStringLiteral("A"));
    QCOMPARE(names[points.indexOf(uint(' '))], QStringLiteral("space"));
    QVERIFY(!names.contains(QStringLiteral(".notdef")));
}

void TestEngineGlyphs::emptyGlyphNames()
{
    // A glyph named ".notdef" or only with spaces has no name; the list stays parallel to the code
    // points.
    const QString path = fixture("unit_glyphnames.ttf");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QCOMPARE(engine.faceCodePoints(0), (QList<uint>{'A', 'B', 'C', 'D'}));
    QCOMPARE(engine.faceGlyphNames(0), (QList<QString>{"A", QString(), QString(), "D"}));
    const GlyphIdentity b = engine.glyphIdentity(0, 'B');
    // B is mapped although its name is empty; an empty name alone does not tell an unmapped code
    // point.
    QVERIFY(b.glyphIndex != 0);
    QVERIFY(b.glyphName.isEmpty());
    QVERIFY(engine.glyphIdentity(0, 'C').glyphName.isEmpty());
    QCOMPARE(engine.glyphIdentity(0, 'A').glyphName, QStringLiteral("A"));
}

void TestEngineGlyphs::sharedGlyphNames()
{
    // A million code points on three glyphs ("low" below the surrogates, "bar" at U+10FFFD alone,
    // "tall" elsewhere): each code point carries the name of its own glyph.
    const QString path = QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/fx_crafted_cmap.ttf");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    const QList<uint>& points = engine.faceCodePoints(0);
    const QList<QString>& names = engine.faceGlyphNames(0);
    // U+0001 to U+10FFFF less the 0x800 surrogates: 1,114,111 - 2,048 = 1,112,063 entries, with
    // zero left out.
    QCOMPARE(points.size(), qsizetype(0x10FFFF - 0x800));
    QCOMPARE(names.size(), points.size());
    // Finds the position by binary search in the sorted code points and reads the name at the same
    // position. A code point that is not listed gives a marker text, so the comparison fails
    // instead of reading a neighbour's name.
    const auto nameOf = [&](uint cp) {
        const auto at = std::lower_bound(points.cbegin(), points.cend(), cp);
        return at != points.cend() && *at == cp ? names.at(at - points.cbegin()) : QStringLiteral("(unlisted)");
    };
    QCOMPARE(nameOf(0x0001), QStringLiteral("low"));
    // U+D7FF and U+E000 are neighbours in the list, at positions 55,294 and 55,295, because the
    // surrogates between them are skipped. A name list that counted the surrogates would be
    // shifted from here on.
    QCOMPARE(nameOf(0xD7FF), QStringLiteral("low"));
    QCOMPARE(nameOf(0xE000), QStringLiteral("tall"));
    QCOMPARE(nameOf(0x10FFFC), QStringLiteral("tall"));
    QCOMPARE(nameOf(0x10FFFD), QStringLiteral("bar"));
    // The code point after the lone "bar" must return to "tall", which fails if a name is carried
    // over from the entry before.
    QCOMPARE(nameOf(0x10FFFE), QStringLiteral("tall"));
    QCOMPARE(nameOf(0x10FFFF), QStringLiteral("tall"));
}

void TestEngineGlyphs::decreasingContourEndsGiveInvalidOutline()
{
    const QString path = fixture("unit_glyphnames.ttf");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    // The glyph is mapped, so the invalid result below comes from its outline data and not from a
    // failed lookup.
    QVERIFY(engine.glyphIdentity(0, 'D').glyphIndex != 0);
    const GlyphOutlineData d = engine.glyphOutline(0, 'D', {});
    QVERIFY(!d.valid);
    // A rejected outline is handed out empty, never partly filled.
    QVERIFY(d.points.isEmpty());
    QVERIFY(d.contourEnds.isEmpty());
    // One bad glyph must not spoil the face: another outline still loads afterwards.
    QVERIFY(engine.glyphOutline(0, 'A', {}).valid);
}

void TestEngineGlyphs::glyphIdentity_data()
{
    QTest::addColumn<uint>("cp");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<QString>("name");
    QTest::newRow("A") << uint('A') << true << "A";
    QTest::newRow("a-acute") << 0xE1u << true << "aacute";
    QTest::newRow("unmapped") << 0x4E00u << false << QString();
    QTest::newRow("zero") << 0u << false << QString();
    QTest::newRow("surrogate") << 0xDC00u << false << QString();
    // The low 16 bits of 0x110041 are 0x41, so a lookup that cut the value to 16 bits would
    // wrongly find A.
    QTest::newRow("beyond") << 0x110041u << false << QString();
}

void TestEngineGlyphs::glyphIdentity()
{
    QFETCH(uint, cp);
    QFETCH(bool, mapped);
    QFETCH(QString, name);
    REQUIRE_FONT(dejaVuSans);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(dejaVuSans));
    const GlyphIdentity identity = engine.glyphIdentity(0, cp);
    QCOMPARE(identity.glyphIndex != 0, mapped);
    QCOMPARE(identity.glyphName, name);
    if (mapped) {
        // Only a mapped code point has a position in the list; for the others indexOf gives -1,
        // which at() does not accept.
        const qsizetype i = engine.faceCodePoints(0).indexOf(cp);
        QCOMPARE(identity.glyphIndex, engine.faceCodePointGlyphIds(0).at(i));
    }
}

void TestEngineGlyphs::outline_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<uint>("cp");
    QTest::addColumn<int>("contours");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("cubic");
    // Counts as the fonts store them (glyf coordinates; CFF as FreeType's unscaled outline).
    QTest::newRow("DejaVu o") << dejaVuSans << uint('o') << 2 << 24 << false;
    QTest::newRow("DejaVu l") << dejaVuSans << uint('l') << 1 << 4 << false;
    QTest::newRow("DejaVu g") << dejaVuSans << uint('g') << 2 << 41 << false;
    // The space is mapped but has no contours, so it is expected to be invalid, just like the
    // unmapped row.
    QTest::newRow("DejaVu space") << dejaVuSans << uint(' ') << 0 << 0 << false;
    QTest::newRow("CFF O") << sourceSans << uint('O') << 2 << 24 << true;
    QTest::newRow("unmapped") << dejaVuSans << 0x4E00u << 0 << 0 << false;
}

void TestEngineGlyphs::outline()
{
    QFETCH(QString, path);
    QFETCH(uint, cp);
    QFETCH(int, contours);
    QFETCH(int, points);
    QFETCH(bool, cubic);
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    const GlyphOutlineData data = engine.glyphOutline(0, cp, {});
    // Zero contours in a row stands for an outline that must be invalid.
    QCOMPARE(data.valid, contours > 0);
    if (!data.valid) {
        QCOMPARE(data.pointCount, 0);
        QVERIFY(data.points.isEmpty());
        return;
    }
    QCOMPARE(data.contourCount, contours);
    // A negative count in a row would leave the number of points unchecked.
    if (points >= 0)
        QCOMPARE(data.pointCount, points);
    QCOMPARE(data.points.size(), data.pointCount);
    QCOMPARE(data.tags.size(), data.pointCount);
    QCOMPARE(data.contourEnds.size(), data.contourCount);
    // contourEnds holds the index of the last point of each contour, so its final entry closes the
    // point list: DejaVu's l has 4 points and ends at 3.
    QCOMPARE(data.contourEnds.last(), data.pointCount - 1);
    // Tag 1 is a point on the curve, 0 a quadratic control point and 2 a cubic one.
    bool sawCubic = false;
    bool sawQuadratic = false;
    QVERIFY(data.tags.contains(uchar(1)));
    for (uchar tag : data.tags) {
        QVERIFY(tag <= 2);
        sawCubic |= tag == 2;
        sawQuadratic |= tag == 0;
    }
    // TrueType outlines have no cubic points, CFF ones no quadratic points.
    QCOMPARE(sawCubic, cubic);
    // The reverse is not required: a TrueType glyph of straight lines, such as l, has no quadratic
    // points either.
    if (cubic)
        QVERIFY(!sawQuadratic);
}

void TestEngineGlyphs::outlinePoints()
{
    // Font units, y up, as the glyf table stores them.
    REQUIRE_FONT(dejaVuSans);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(dejaVuSans));
    const GlyphOutlineData l = engine.glyphOutline(0, 'l', {});
    QVERIFY(l.valid);
    // The contour closes implicitly, from the last point back to the first; the start is not
    // repeated at the end.
    QCOMPARE(l.points, (QList<QPointF>{{193, 1556}, {377, 1556}, {377, 0}, {193, 0}}));
    QCOMPARE(l.tags, (QList<uchar>{1, 1, 1, 1}));
    QCOMPARE(l.contourEnds, QList<int>{3});
    const GlyphOutlineData o = engine.glyphOutline(0, 'o', {});
    QVERIFY(o.valid);
    // Two control points in a row imply a point on the curve halfway between them, here (393,
    // 875.5). It must not be inserted, as the points are reported the way the font stores them.
    QCOMPARE(o.points.mid(0, 3), (QList<QPointF>{{627, 991}, {479, 991}, {307, 760}}));
    QCOMPARE(o.tags.mid(0, 3), (QList<uchar>{1, 0, 0}));
    // Points 0 to 11 form the first contour and 12 to 23 the second, 24 in all as in the outline
    // row for o.
    QCOMPARE(o.contourEnds, (QList<int>{11, 23}));
}

void TestEngineGlyphs::outlineOfComposite()
{
    // DejaVu's aacute is a composite of a and acute; FreeType flattens it.
    REQUIRE_FONT(dejaVuSans);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(dejaVuSans));
    const GlyphOutlineData a = engine.glyphOutline(0, 'a', {});
    const GlyphOutlineData composite = engine.glyphOutline(0, 0xE1, {});
    QVERIFY(a.valid);
    QVERIFY(composite.valid);
    // The accent's contours and points must come on top of those of the base letter, so both
    // counts have to exceed the ones of a alone.
    QVERIFY(composite.contourCount > a.contourCount);
    QVERIFY(composite.pointCount > a.pointCount);
}

void TestEngineGlyphs::sample_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sample");
    QTest::newRow("latin") << dejaVuSans << "Hamburgefonstiv";
    QTest::newRow("cyrillic only") << fixture("engine_cyrillic.ttf")
                                   << QStringLiteral("\u0410\u0411\u0412\u0413");
    // This font lists six code points, yet the sample stops at four.
    QTest::newRow("private use only")
        << fixture("engine_icons.ttf") << QStringLiteral("\uE000\uE001\uE002\uE003");
    // With just three code points the sample is shorter, not padded.
    QTest::newRow("cmap edge") << fixture("engine_cmapedge.ttf") << "ABC";
}

void TestEngineGlyphs::sample()
{
    QFETCH(QString, path);
    QFETCH(QString, sample);
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    // The call through a const reference compiles only while probeSampleForFace is const. The test
    // asks for no code point list first, so the sample must not depend on an earlier call.
    const FontInspectorEngine& constEngine = engine;
    QCOMPARE(constEngine.probeSampleForFace(0), sample);
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestEngineGlyphs)
#include "tst_engine_glyphs.moc"
