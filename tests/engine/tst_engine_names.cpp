/*
 * Checks which name table record the engine shows for each label, how its bytes are decoded and in
 * what order the labels appear. Most tests go through namesOf(), which opens a font and copies its
 * records into label and value pairs, and valueOf(), which picks one label out of them. The data
 * rows name fixture files and the text expected from them. The last test asks the engine directly,
 * because matching a family alias also uses records that the shown list leaves out.
 */
#include "engine/fontinspectorengine.h"
#include "tests/engine/enginetestfonts.h"

#include <QTest>

using namespace enginetest;

using NameList = QList<std::pair<QString, QString>>;

namespace {

// Returns copies, so the pairs stay usable after the local engine is gone. A font that fails to
// open gives an empty list, the same as one without names.
NameList namesOf(const QString& path, int face = 0)
{
    FontInspectorEngine engine;
    if (!engine.openFile(path))
        return {};
    NameList out;
    for (const FontNameRecord& record : engine.inspectFace(face).nameRecords)
        out.append({record.label, record.value});
    return out;
}

// Returns the first value under the label, or a null string when the label is absent. An absent
// label and an empty value look alike here, so labelOrder() checks for empty values on its own.
QString valueOf(const NameList& names, const QString& label)
{
    for (const auto& [l, v] : names) {
        if (l == label)
            return v;
    }
    return QString();
}

} // namespace

class TestEngineNames : public QObject
{
    Q_OBJECT

private slots:
    void decoding_data();
    void decoding();
    void labelOrder_data();
    void labelOrder();
    void dejaVuAnchor();
    void familyAliasesFromEveryPlatform();
};

void TestEngineNames::decoding_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    // Priority: Windows US-English > Windows any language > Unicode platform > Macintosh.
    QTest::newRow("windows over mac") << "unit_names.ttf"
                                      << "Family"
                                      << "Glyphary Fx Unit Names";
    // Both records have the same priority, so the one stored first has to win; a later equal
    // record must not replace it.
    QTest::newRow("first of two windows US records") << "unit_names.ttf"
                                                     << "Designer"
                                                     << "First Designer";
    QTest::newRow("windows german over unicode and mac") << "unit_names.ttf"
                                                         << "Manufacturer"
                                                         << "German Maker";
    // A record whose text cannot be decoded must not take the label, so the Unicode one supplies
    // the value.
    QTest::newRow("unicode over undecodable mac") << "unit_names.ttf"
                                                  << "Version"
                                                  << "Version 2.0";
    // The ISO platform has no place in the priority order, so the value comes from the Macintosh
    // record.
    QTest::newRow("iso platform ignored") << "unit_names.ttf"
                                          << "Full Name"
                                          << "Mac Full";
    QTest::newRow("symbol-encoded windows decoded") << "unit_names.ttf"
                                                    << "Copyright"
                                                    << "Symbol Copyright";
    QTest::newRow("padding trimmed") << "unit_names.ttf"
                                     << "Typographic Family"
                                     << "Unit Typo";
    QTest::newRow("german windows over mac english") << "engine_german.ttf"
                                                     << "Family"
                                                     << "Glyphary Fx Engine Deutsch";
    QTest::newRow("german copyright") << "engine_german.ttf"
                                      << "Copyright"
                                      << "Urheberrecht Deutsch";
    QTest::newRow("german style") << "engine_german.ttf"
                                  << "Subfamily"
                                  << "Standard";
    // In Mac Roman 0xDB is the euro sign and 0xF0 is a logo without a Unicode character of its
    // own, which by convention becomes the private use code point U+F8FF. Decoding the bytes as
    // Latin-1 would give other characters for both.
    QTest::newRow("mac roman 0xDB 0xF0")
        << "engine_macroman.ttf"
        << "Manufacturer" << QStringLiteral("Price \u20AC5 \uF8FF Caf\u00E9");
    // UTF-16 takes two bytes per unit, so an odd length leaves one byte over. The 12 characters
    // expected here fill 24 bytes, and a 25th has to be dropped without losing the rest.
    QTest::newRow("odd utf16 drops last byte") << "engine_oddutf16.ttf"
                                               << "Designer"
                                               << "Odd Designer";
    QTest::newRow("odd utf16 unicode platform") << "engine_oddutf16.ttf"
                                                << "Vendor URL"
                                                << "https://odd.example/";
    QTest::newRow("utf16 trimmed") << "engine_oddutf16.ttf"
                                   << "Manufacturer"
                                   << "Padded Maker";
    QTest::newRow("symbol font names") << "engine_symbol.ttf"
                                       << "Family"
                                       << "Glyphary Fx Engine Symbol";
    QTest::newRow("symbol font copyright") << "engine_symbol.ttf"
                                           << "Copyright"
                                           << "Symbol Copyright";
    // Records that differ only in case are treated as equal, and the spelling that comes first is
    // kept.
    QTest::newRow("first subfamily of equal case-folded") << "engine_regularcase.ttf"
                                                          << "Subfamily"
                                                          << "Regular";
}

void TestEngineNames::decoding()
{
    QFETCH(QString, file);
    QFETCH(QString, label);
    QFETCH(QString, value);
    REQUIRE_FONT(fixture(file.toLatin1().constData()));
    // The temporary byte array lives until the end of the full expression, so the pointer from
    // constData() stays valid while fixture() runs. Keeping that pointer in a variable would leave
    // it dangling.
    QCOMPARE(valueOf(namesOf(fixture(file.toLatin1().constData())), label), value);
}

void TestEngineNames::labelOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("labels");
    // The order follows the OpenType name IDs, not the alphabet: 0, 1, 2, 4, 5, 6, 8, 9, 11 and 16
    // for the ten labels of this row.
    QTest::newRow("no license, table order kept")
        << "unit_names.ttf"
        << QStringList{"Copyright",       "Family",       "Subfamily", "Full Name",  "Version",
                       "PostScript Name", "Manufacturer", "Designer",  "Vendor URL", "Typographic Family"};
    // Labels without a record are left out altogether, with no empty entry in their place, so this
    // font lists just five.
    QTest::newRow("german only") << "engine_german.ttf"
                                 << QStringList{"Copyright", "Family", "Subfamily", "Full Name",
                                                "PostScript Name"};
    QTest::newRow("full latin") << "engine_latin.ttf"
                                << QStringList{"Copyright",  "Family",          "Subfamily",    "Full Name",
                                               "Version",    "PostScript Name", "Manufacturer", "Designer",
                                               "Vendor URL", "License"};
}

void TestEngineNames::labelOrder()
{
    QFETCH(QString, file);
    QFETCH(QStringList, labels);
    REQUIRE_FONT(fixture(file.toLatin1().constData()));
    QStringList got;
    // The loop keeps the returned list alive until it ends, although the list has no name of its
    // own.
    for (const auto& [label, value] : namesOf(fixture(file.toLatin1().constData()))) {
        // A record whose text is empty must not be listed, since a label with no value would tell
        // the user nothing.
        QVERIFY(!value.isEmpty());
        got << label;
    }
    // Comparing whole lists catches a wrong order, a repeated label and an unexpected extra label
    // at once.
    QCOMPARE(got, labels);
}

void TestEngineNames::dejaVuAnchor()
{
    REQUIRE_FONT(dejaVuSans);
    const NameList names = namesOf(dejaVuSans);
    QCOMPARE(names.size(), 11);
    QCOMPARE(valueOf(names, "Family"), QStringLiteral("DejaVu Sans"));
    QCOMPARE(valueOf(names, "Subfamily"), QStringLiteral("Book"));
    QCOMPARE(valueOf(names, "Version"), QStringLiteral("Version 2.37"));
    QCOMPARE(valueOf(names, "Vendor URL"), QStringLiteral("http://dejavu.sourceforge.net"));
    // The font has no designer to show, so valueOf() falls through to its null string.
    QVERIFY(valueOf(names, "Designer").isEmpty());
}

void TestEngineNames::familyAliasesFromEveryPlatform()
{
    // The Mac family record of face 1 is an alias of it, although its best family is the Windows one.
    const QString path = fixture("unit_pick.ttc");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    // The alias is asked for in lower case and must lead to face 1.
    QCOMPARE(
        engine.resolveFaceIndex(QStringLiteral("glyphary fx unit pick alias"), QStringLiteral("Regular")), 1);
    // value(0) gives a default record when the list is empty, so a missing name fails the
    // comparison instead of reading past the end.
    QCOMPARE(engine.inspectFace(1).nameRecords.value(0).label, QStringLiteral("Family"));
    QCOMPARE(engine.inspectFace(1).nameRecords.value(0).value, QStringLiteral("Glyphary Fx Unit Pick"));
}

// Reading names needs no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestEngineNames)
#include "tst_engine_names.moc"
