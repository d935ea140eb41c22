// The guide catalogue: persistent keys and their parsing, and the guide colours per palette.

#include "tabs/glyph/glyphguideid.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"

#include <QtTest>

// Test-data columns and QFETCH pass values through Qt's meta type system. The declaration stands
// at namespace scope, ahead of the addColumn calls that use the enum.
Q_DECLARE_METATYPE(GlyphGuideId)

class TestGlyphCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot named with the suffix _data first and then calls the slot of the same
    // name once per row, so the two names have to change together.
    void keys_data();
    void keys();
    void keysOutOfRange();
    void parsing_data();
    void parsing();
    void colours_data();
    void colours();
    void mutedGuidesFollowThePalette();
};

// The row names are readable labels, the second column the stored key: "cap height" goes with
// cap_height. Changing a key here means that settings saved under the old one no longer match.
void TestGlyphCatalogue::keys_data()
{
    QTest::addColumn<GlyphGuideId>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("baseline") << GlyphGuideId::Baseline << "baseline";
    QTest::newRow("ascent") << GlyphGuideId::Ascent << "ascent";
    QTest::newRow("descent") << GlyphGuideId::Descent << "descent";
    QTest::newRow("cap height") << GlyphGuideId::CapHeight << "cap_height";
    QTest::newRow("x-height") << GlyphGuideId::XHeight << "x_height";
    QTest::newRow("underline") << GlyphGuideId::Underline << "underline";
    QTest::newRow("strikeout") << GlyphGuideId::Strikeout << "strikeout";
    QTest::newRow("advance") << GlyphGuideId::Advance << "advance";
    QTest::newRow("bearings") << GlyphGuideId::Bearings << "bearings";
    QTest::newRow("bbox") << GlyphGuideId::BBox << "bbox";
    QTest::newRow("center") << GlyphGuideId::Center << "center";
}

// Checks the round trip: the id gives the key, and the key parsed again gives the same id.
void TestGlyphCatalogue::keys()
{
    QFETCH(GlyphGuideId, id);
    QFETCH(QString, key);
    QCOMPARE(glyphGuideKey(id), key);
    // The check for a value has to precede the dereference; a failed QVERIFY returns from the slot
    // before *back is read.
    const std::optional<GlyphGuideId> back = glyphGuideFromKey(key);
    QVERIFY(back.has_value());
    QCOMPARE(*back, id);
}

// An id that is no guide still yields a key, baseline, both below and above the range. Parsing has
// no such fallback: unknown text gives no guide at all.
void TestGlyphCatalogue::keysOutOfRange()
{
    QCOMPARE(glyphGuideKey(GlyphGuideId(-1)), QStringLiteral("baseline"));
    QCOMPARE(glyphGuideKey(GlyphGuideId(11)), QStringLiteral("baseline"));
}

// The id column is an int rather than the enum so that a row can say -1 for text that must be
// refused.
void TestGlyphCatalogue::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id"); // -1: no guide

    // Case and surrounding white space are forgiven, including tabs and newlines. Spaces inside a
    // key, hyphens and commas are not.
    QTest::newRow("upper case") << "BBOX" << int(GlyphGuideId::BBox);
    QTest::newRow("mixed case, blanks") << " X_Height " << int(GlyphGuideId::XHeight);
    QTest::newRow("tab and newline") << "\tcenter\n" << int(GlyphGuideId::Center);
    QTest::newRow("label, not key") << "x-height" << -1;
    QTest::newRow("inner space") << "cap height" << -1;
    QTest::newRow("trailing comma") << "bbox," << -1;
    // One call parses one key. Splitting a comma-joined list is left to the panel's
    // setHiddenGuideIds, which the inspector test covers.
    QTest::newRow("two keys") << "baseline,ascent" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("blank") << "   " << -1;
    QTest::newRow("unknown") << "kerning" << -1;
    QTest::newRow("number") << "0" << -1;
}

void TestGlyphCatalogue::parsing()
{
    QFETCH(QString, text);
    QFETCH(int, id);
    const std::optional<GlyphGuideId> found = glyphGuideFromKey(text);
    // The refused rows end here, because there is no value to dereference for them.
    if (id < 0) {
        QVERIFY(!found.has_value());
    } else {
        QVERIFY(found.has_value());
        QCOMPARE(int(*found), id);
    }
}

void TestGlyphCatalogue::colours_data()
{
    QTest::addColumn<GlyphGuideId>("id");
    QTest::addColumn<bool>("emphasized");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("dark");

    // Adds two rows per guide that expect the same colours, since emphasis changes nothing for
    // these guides. The bounding box differs and is therefore added by hand below.
    const auto row = [](const char* name, GlyphGuideId id, QColor light, QColor dark) {
        QTest::newRow(name) << id << false << light << dark;
        QTest::newRow(qPrintable(QStringLiteral("%1, emphasized").arg(QLatin1String(name)))) << id << true << light
                                                                                              << dark;
    };
    row("ascent", GlyphGuideId::Ascent, QColor(29, 111, 216), QColor(100, 150, 255));
    row("descent", GlyphGuideId::Descent, QColor(201, 81, 27), QColor(255, 150, 100));
    row("cap height", GlyphGuideId::CapHeight, QColor(179, 50, 138), QColor(255, 100, 200));
    row("x-height", GlyphGuideId::XHeight, QColor(25, 135, 107), QColor(100, 200, 150));
    row("underline", GlyphGuideId::Underline, QColor(2, 136, 209), QColor(70, 160, 255));
    row("strikeout", GlyphGuideId::Strikeout, QColor(211, 47, 47), QColor(255, 120, 80));
    row("advance", GlyphGuideId::Advance, QColor(124, 58, 237), QColor(200, 100, 255));
    row("bearings", GlyphGuideId::Bearings, QColor(95, 99, 104), QColor(150, 150, 150));
    // The canvas draws the box translucent over the glyph; the switch's swatch needs it solid.
    QTest::newRow("bbox") << GlyphGuideId::BBox << false << QColor(27, 127, 55, 140) << QColor(100, 255, 100, 110);
    // Emphasis keeps the red, green and blue and drops only the transparency: alpha 140 in the
    // light palette and 110 in the dark one both become 255.
    QTest::newRow("bbox, emphasized") << GlyphGuideId::BBox << true << QColor(27, 127, 55) << QColor(100, 255, 100);
}

void TestGlyphCatalogue::colours()
{
    QFETCH(GlyphGuideId, id);
    QFETCH(bool, emphasized);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);
    QCOMPARE(glyphGuideColor(id, kittest::lightPalette(), emphasized), light);
    QCOMPARE(glyphGuideColor(id, kittest::darkPalette(), emphasized), dark);
}

// Baseline, center and an unknown id such as 42 have no fixed colour and take the palette's muted
// text colour, which is why they are absent from the colour table.
void TestGlyphCatalogue::mutedGuidesFollowThePalette()
{
    for (const QPalette& palette : {kittest::lightPalette(), kittest::darkPalette()}) {
        const QColor muted = fontui::mutedTextColor(palette);
        QCOMPARE(glyphGuideColor(GlyphGuideId::Baseline, palette, false), muted);
        QCOMPARE(glyphGuideColor(GlyphGuideId::Center, palette, true), muted);
        QCOMPARE(glyphGuideColor(GlyphGuideId(42), palette, false), muted);
    }
    // If both palettes had the same muted colour, the loop above would also pass for a function
    // that ignores its palette.
    QVERIFY(fontui::mutedTextColor(kittest::lightPalette()) != fontui::mutedTextColor(kittest::darkPalette()));
}

// Supplies main(). The class with Q_OBJECT is defined in this source file, so the moc output has
// to be included after it.
QTEST_MAIN(TestGlyphCatalogue)
#include "tst_glyph_catalogue.moc"
