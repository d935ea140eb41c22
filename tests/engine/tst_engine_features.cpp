/*
 * Checks the OpenType feature list the engine builds for a face: which tags appear, in what order,
 * with which label and default state, and which languages have localized forms. Crafted fonts pin
 * exact results, while installed fonts are checked for selected tags and for rules that hold along
 * the whole list. One engine with the main layout fixture is opened in initTestCase and only read
 * afterwards; tests on other files open their own. The expected order rests on featureGroupIndex,
 * which has its own table of boundary cases at the end.
 */
#include "engine/fontinspectorengine.h"
#include "tests/engine/enginetestfonts.h"

#include <QTest>

using namespace enginetest;

namespace {

// Keeps list order and duplicates, so comparing the result with a literal list checks content,
// order and uniqueness at once.
QByteArrayList tagsOf(const QList<FontFeatureInfo>& features)
{
    QByteArrayList tags;
    for (const FontFeatureInfo& f : features)
        tags << f.tag;
    return tags;
}

// The pointer leads into the caller's list, so the list must outlive it. An absent tag gives
// nullptr, which callers check before use.
const FontFeatureInfo* find(const QList<FontFeatureInfo>& features, const QByteArray& tag)
{
    for (const FontFeatureInfo& f : features) {
        if (f.tag == tag)
            return &f;
    }
    return nullptr;
}

} // namespace

class TestEngineFeatures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listedOnceAndSorted();
    void labels_data();
    void labels();
    void localizedLanguages();
    void tablesThatContributeNothing_data();
    void tablesThatContributeNothing();
    void tablesSharedInCollection_data();
    void tablesSharedInCollection();
    void realFonts_data();
    void realFonts();
    void featureGroupIndex_data();
    void featureGroupIndex();

private:
    // Shared by the tests on the main fixture. They must not open another file with it, or later
    // tests would read the wrong font.
    FontInspectorEngine layout;
};

// If this fails, Qt Test runs no other test, so the rest can rely on the font being open.
void TestEngineFeatures::initTestCase()
{
    REQUIRE_FONT(fixture("unit_layout.ttf"));
    QVERIFY(layout.openFile(fixture("unit_layout.ttf")));
}

// The order follows the groups: smcp is in group 1, onum in 2, the numbered sets up to ss05 in 6
// and cv10 in 7. The tail is alphabetical and ends with ss21, which falls into group 8 because it
// lies outside ss01 to ss20.
void TestEngineFeatures::listedOnceAndSorted()
{
    // liga has two records under two scripts; salt is in the FeatureList but no LangSys references
    // it; locl is never listed.
    QCOMPARE(tagsOf(layout.inspectFace(0).features),
             (QByteArrayList{"liga", "kern", "smcp", "onum", "ss01", "ss02", "ss03", "ss04", "ss05", "cv10",
                             "aalt", "init", "mark", "ss21"}));
}

void TestEngineFeatures::labels_data()
{
    // Tags have to be wrapped in QByteArray in each row: a bare literal would be stored as a
    // QString and wouldn't match this column's type.
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("defaultOn");
    QTest::newRow("liga") << QByteArray("liga") << "Standard Ligatures" << true;
    QTest::newRow("kern from GPOS") << QByteArray("kern") << "Kerning" << true;
    QTest::newRow("smcp") << QByteArray("smcp") << "Small Capitals" << false;
    QTest::newRow("onum") << QByteArray("onum") << "Oldstyle Figures" << false;
    // A set's own name from the font wins over the numbered default, and it may come from GPOS as
    // well as GSUB. When both tables name it, as for ss03, the GSUB name is used.
    QTest::newRow("ss01 named in GPOS") << QByteArray("ss01") << "Gpos Set One" << false;
    QTest::newRow("ss02 without params") << QByteArray("ss02") << "Stylistic Set 2" << false;
    QTest::newRow("ss03 named in GSUB first") << QByteArray("ss03") << "Fancy Set Three" << false;
    // A name reference that leads to no string falls back to the numbered label, the same result
    // as having no name at all. The number loses its leading zero: ss04 gives "Stylistic Set 4".
    QTest::newRow("ss04 names a missing string") << QByteArray("ss04") << "Stylistic Set 4" << false;
    QTest::newRow("ss05") << QByteArray("ss05") << "Stylistic Set 5" << false;
    QTest::newRow("cv10") << QByteArray("cv10") << "Character Variant 10" << false;
    QTest::newRow("aalt") << QByteArray("aalt") << "Access All Alternates" << false;
    // Label and default state are independent: init has no readable label and shows its raw tag,
    // yet it is on. ss21 shows its raw tag too, but is off.
    QTest::newRow("init always applied") << QByteArray("init") << "init" << true;
    QTest::newRow("mark") << QByteArray("mark") << "Mark Positioning" << true;
    QTest::newRow("ss21") << QByteArray("ss21") << "ss21" << false;
}

void TestEngineFeatures::labels()
{
    QFETCH(QByteArray, tag);
    QFETCH(QString, label);
    QFETCH(bool, defaultOn);
    const FontFeatureInfo* feature = find(layout.inspectFace(0).features, tag);
    QVERIFY(feature);
    QCOMPARE(feature->label, label);
    QCOMPARE(feature->defaultOn, defaultOn);
}

void TestEngineFeatures::localizedLanguages()
{
    // locl is reached from the default LangSys and from TRK (tagged "TRK " and " TRK", one LangSys).
    QCOMPARE(layout.inspectFace(0).localizedLanguages, QStringList{"TRK"});
    FontInspectorEngine engine;
    REQUIRE_FONT(fixture("unit_layout_locl.ttf"));
    QVERIFY(engine.openFile(fixture("unit_layout_locl.ttf")));
    // An empty feature list doesn't mean that the layout tables hold nothing: locl is kept out of
    // the list and shows up only through the languages.
    QVERIFY(engine.inspectFace(0).features.isEmpty());
    QCOMPARE(engine.inspectFace(0).localizedLanguages, QStringList{"TRK"});
}

// Both fonts open normally; it is their layout data that yields no features and no languages, so
// the result is empty lists and not a failed open.
void TestEngineFeatures::tablesThatContributeNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("GSUB version 2, GPOS without FeatureList") << "unit_layout_v2.ttf";
    QTest::newRow("no layout tables") << "unit_names.ttf";
}

void TestEngineFeatures::tablesThatContributeNothing()
{
    QFETCH(QString, file);
    // The temporary byte array lives until the end of this statement, and fixture() has built its
    // own QString from it by then.
    const QString path = fixture(file.toLatin1().constData());
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QVERIFY(engine.inspectFace(0).features.isEmpty());
    QVERIFY(engine.inspectFace(0).localizedLanguages.isEmpty());
}

void TestEngineFeatures::tablesSharedInCollection_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QByteArrayList>("tags");
    QTest::addColumn<QString>("ss01");
    QTest::addColumn<QStringList>("languages");
    // Faces that share a table each take the UI names from their own naming table; a face with
    // other bytes, or without GPOS, between them gets its own answer.
    const QByteArrayList sharedTags{"liga", "kern", "ss01"};
    QTest::newRow("A") << 0 << sharedTags << "Set One A" << QStringList{"TRK"};
    QTest::newRow("B shares A's tables") << 1 << sharedTags << "Set One B" << QStringList{"TRK"};
    // Its own GSUB replaces liga with smcp and TRK with DEU, while kern stays because it comes
    // from GPOS.
    QTest::newRow("C has its own GSUB")
        << 2 << QByteArrayList{"kern", "smcp", "ss01"} << "Set One C" << QStringList{"DEU"};
    // Without GPOS kern disappears, and without name 256 ss01 gets its numbered label. Neither may
    // be filled in from a neighbouring face that uses the same GSUB.
    QTest::newRow("D without GPOS and name 256")
        << 3 << QByteArrayList{"liga", "ss01"} << "Stylistic Set 1" << QStringList{"TRK"};
    QTest::newRow("E after both") << 4 << sharedTags << "Set One E" << QStringList{"TRK"};
}

// Each row opens a new engine and inspects a single face, so the answer for B or E must be right
// without the test having asked for A before.
void TestEngineFeatures::tablesSharedInCollection()
{
    QFETCH(int, face);
    QFETCH(QByteArrayList, tags);
    QFETCH(QString, ss01);
    QFETCH(QStringList, languages);
    const QString path = fixture("unit_layout_shared.ttc");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QCOMPARE(engine.faceCount(), 5);
    const FontInspectionData& data = engine.inspectFace(face);
    QCOMPARE(tagsOf(data.features), tags);
    const FontFeatureInfo* set = find(data.features, "ss01");
    QVERIFY(set);
    QCOMPARE(set->label, ss01);
    QCOMPARE(data.localizedLanguages, languages);
}

// Neither list is complete. A tag in "present" only has to be listed, whatever its state, while
// one in "defaultOn" has to be listed and switched on, so it needn't be repeated in the first
// list.
void TestEngineFeatures::realFonts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArrayList>("present");
    QTest::addColumn<QByteArrayList>("defaultOn");
    QTest::newRow("DejaVu Sans") << dejaVuSans
                                 << QByteArrayList{"liga", "kern", "ccmp", "mark", "mkmk", "aalt"}
                                 << QByteArrayList{"liga", "kern", "init", "medi", "fina", "ccmp"};
    QTest::newRow("Inter") << interVariable
                           << QByteArrayList{"calt", "kern", "tnum", "ss01", "ss08", "cv01", "cv14", "frac"}
                           << QByteArrayList{"calt", "kern", "ccmp", "mark", "mkmk"};
    QTest::newRow("Noto Sans CJK") << notoSansCjk << QByteArrayList{"vert", "palt", "ljmo"}
                                   << QByteArrayList{"ljmo", "vjmo", "tjmo", "kern"};
    QTest::newRow("Vazirmatn") << vazirmatn << QByteArrayList{"init", "medi", "fina", "rlig"}
                               << QByteArrayList{"init", "medi", "fina", "rlig"};
}

void TestEngineFeatures::realFonts()
{
    QFETCH(QString, path);
    QFETCH(QByteArrayList, present);
    QFETCH(QByteArrayList, defaultOn);
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    // This reference and the pointers found through it belong to the engine's data, so they are
    // used only while the engine is alive and keeps this file open.
    const QList<FontFeatureInfo>& features = engine.inspectFace(0).features;
    const QByteArrayList tags = tagsOf(features);
    QVERIFY(!tags.contains("locl"));
    for (const QByteArray& tag : present)
        QVERIFY2(tags.contains(tag), tag.constData());
    for (const QByteArray& tag : defaultOn) {
        const FontFeatureInfo* f = find(features, tag);
        // The pointer is tested first, so a missing tag fails with its name in the message instead
        // of being dereferenced.
        QVERIFY2(f && f->defaultOn, tag.constData());
    }
    // Holds for the whole list, whatever the font: four-byte tags, a label that is never empty,
    // and no tag listed twice.
    for (const FontFeatureInfo& f : features) {
        QCOMPARE(f.tag.size(), 4);
        QVERIFY(!f.label.isEmpty());
        QCOMPARE(tags.count(f.tag), 1);
    }
    // Groups never decrease along the list.
    for (qsizetype i = 1; i < features.size(); ++i) {
        // Equal groups are allowed, since ss01 and ss08 both belong to group 6. Starting at 1
        // keeps i - 1 in range and skips lists with fewer than two entries.
        QVERIFY(FontInspectorEngine::featureGroupIndex(features[i - 1].tag) <=
                FontInspectorEngine::featureGroupIndex(features[i].tag));
    }
    // Not all of these fonts need to have vertical forms. The Noto Sans CJK row requires vert in
    // its "present" list, so the check runs at least there.
    const FontFeatureInfo* vert = find(features, "vert");
    if (vert)
        QVERIFY(!vert->defaultOn);
}

// Pins both ends of the numbered ranges: ss01 to ss20 give 6 and cv01 to cv99 give 7, while ss00,
// ss21 and cv00 drop to the catch-all 8. Tags that are too short, have letters in place of digits
// or are empty land there as well, so a malformed tag still gets a valid group.
void TestEngineFeatures::featureGroupIndex_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("group");
    QTest::newRow("liga") << QByteArray("liga") << 0;
    QTest::newRow("rclt") << QByteArray("rclt") << 0;
    QTest::newRow("smcp") << QByteArray("smcp") << 1;
    QTest::newRow("unic") << QByteArray("unic") << 1;
    QTest::newRow("lnum") << QByteArray("lnum") << 2;
    QTest::newRow("tnum") << QByteArray("tnum") << 3;
    QTest::newRow("afrc") << QByteArray("afrc") << 4;
    QTest::newRow("ordn") << QByteArray("ordn") << 5;
    QTest::newRow("ss01") << QByteArray("ss01") << 6;
    QTest::newRow("ss20") << QByteArray("ss20") << 6;
    QTest::newRow("ss00") << QByteArray("ss00") << 8;
    QTest::newRow("ss21") << QByteArray("ss21") << 8;
    QTest::newRow("cv01") << QByteArray("cv01") << 7;
    QTest::newRow("cv99") << QByteArray("cv99") << 7;
    QTest::newRow("cv00") << QByteArray("cv00") << 8;
    QTest::newRow("salt") << QByteArray("salt") << 8;
    QTest::newRow("short tag") << QByteArray("ss1") << 8;
    QTest::newRow("letters for digits") << QByteArray("ssab") << 8;
    QTest::newRow("empty") << QByteArray() << 8;
}

void TestEngineFeatures::featureGroupIndex()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, group);
    QCOMPARE(FontInspectorEngine::featureGroupIndex(tag), group);
}

QTEST_GUILESS_MAIN(TestEngineFeatures)
#include "tst_engine_features.moc"
