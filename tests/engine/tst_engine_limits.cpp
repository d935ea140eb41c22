#include "engine/fontinspectorengine.h"
#include "tests/engine/enginetestfonts.h"

#include <QSet>
#include <QTest>

using namespace enginetest;

// What the bounds on name bytes and on the GSUB/GPOS walk leave visible: real fonts lose nothing,
// crafted ones still open and give the same answer every time.

namespace {

QString hostile(const char* name)
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/hostile/") + QLatin1String(name);
}

QByteArrayList tagsOf(const FontInspectionData& data)
{
    QByteArrayList tags;
    for (const FontFeatureInfo& f : data.features)
        tags << f.tag;
    return tags;
}

} // namespace

class TestEngineLimits : public QObject
{
    Q_OBJECT

private slots:
    void overlappingNameRecords();
    void amplifiedLanguageSystems_data();
    void amplifiedLanguageSystems();
    void sharedTablesSpendTheFileBudget();
    void realCollectionUnaffected();
    void sharedInstancesBoundedPerFile();
    void facesBoundedByWhatFreeTypeHolds();
};

void TestEngineLimits::overlappingNameRecords()
{
    const QString path = hostile("names_overlap.ttf");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    // The first records (name IDs 0..25) are read before the budget ends; every label is there.
    const QList<FontNameRecord>& records = engine.inspectFace(0).nameRecords;
    QCOMPARE(records.size(), 12);
    for (const FontNameRecord& record : records)
        QVERIFY(record.value.size() > 1000);
}

void TestEngineLimits::amplifiedLanguageSystems_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("amplify") << hostile("layout_amplify.ttf");
    QTest::newRow("shared collection") << hostile("layout_shared.ttc");
    QTest::newRow("counts") << hostile("layout_counts.ttf");
}

void TestEngineLimits::amplifiedLanguageSystems()
{
    QFETCH(QString, path);
    REQUIRE_FONT(path);
    FontInspectorEngine first;
    FontInspectorEngine second;
    QVERIFY(first.openFile(path));
    QVERIFY(second.openFile(path));
    QCOMPARE(first.faceCount(), second.faceCount());
    for (int face = 0; face < first.faceCount(); ++face) {
        const FontInspectionData& a = first.inspectFace(face);
        const FontInspectionData& b = second.inspectFace(face);
        QVERIFY(a.localizedLanguages.size() <= 512);
        QCOMPARE(QSet<QString>(a.localizedLanguages.cbegin(), a.localizedLanguages.cend()).size(),
                 a.localizedLanguages.size());
        QVERIFY(!a.localizedLanguages.contains(QStringLiteral("dflt")));
        // Same order on every open.
        QCOMPARE(a.localizedLanguages, b.localizedLanguages);
        QCOMPARE(tagsOf(a), tagsOf(b));
        QVERIFY(!tagsOf(a).contains("locl"));
    }
    QVERIFY(!first.inspectFace(0).features.isEmpty());
}

void TestEngineLimits::sharedTablesSpendTheFileBudget()
{
    // Faces sharing one large table get the first face's answer, but each costs the file's budget
    // what a walk of its own would, so the last faces of the crafted collection list nothing.
    const QString path = hostile("layout_shared.ttc");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QCOMPARE(engine.faceCount(), 16);
    const FontInspectionData& first = engine.inspectFace(0);
    QVERIFY(!first.features.isEmpty());
    QCOMPARE(tagsOf(engine.inspectFace(1)), tagsOf(first));
    QCOMPARE(engine.inspectFace(1).localizedLanguages, first.localizedLanguages);
    QVERIFY(engine.inspectFace(15).features.isEmpty());
    QVERIFY(engine.inspectFace(15).localizedLanguages.isEmpty());
}

void TestEngineLimits::realCollectionUnaffected()
{
    // Every face of the real collection is scanned in full: the faces share the tables and list the
    // same features and localized languages.
    REQUIRE_FONT(notoSansCjk);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(notoSansCjk));
    QCOMPARE(engine.faceCount(), 10);
    const FontInspectionData& last = engine.inspectFace(9);
    QVERIFY(tagsOf(last).contains("vert"));
    QCOMPARE(last.localizedLanguages, (QStringList{"JAN", "KOR", "ZHH", "ZHS", "ZHT"}));
    for (int face = 0; face < engine.faceCount(); ++face) {
        QVERIFY(!engine.inspectFace(face).features.isEmpty());
        QCOMPARE(engine.inspectFace(face).nameRecords.size(), 10);
    }
}

void TestEngineLimits::sharedInstancesBoundedPerFile()
{
    // Four faces point at one fvar of 30,000 instances: the first faces keep all of theirs, the file as
    // a whole keeps a bounded number, and every face still answers.
    const QString path = fixture("unit_instances_shared.ttc");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QCOMPARE(engine.faceCount(), 4);
    QVERIFY(engine.inspectFace(0).namedInstances.size() >= 30000);
    QCOMPARE(engine.inspectFace(0).axes.size(), 2);
    qsizetype total = 0;
    for (int face = 0; face < engine.faceCount(); ++face) {
        total += engine.inspectFace(face).namedInstances.size();
        QCOMPARE(engine.inspectFace(face).nameRecords.value(0).value,
                 QStringLiteral("Glyphary Fx Unit Instances Shared"));
        QVERIFY(engine.glyphOutline(face, 'H', {}).valid);
    }
    QVERIFY(total <= 65536);
}

void TestEngineLimits::facesBoundedByWhatFreeTypeHolds()
{
    // 512 faces share a 1 MiB table that FreeType copies for each face: the engine stops opening
    // faces once FreeType holds its bound, and the faces it opened answer as usual. The collection of
    // 600 tiny faces still opens its first 512.
    const QString path = hostile("cvt_shared.ttc");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QVERIFY(engine.faceCount() > 1);
    QVERIFY(engine.faceCount() < 100);
    for (int face = 0; face < engine.faceCount(); ++face) {
        QCOMPARE(engine.inspectFace(face).nameRecords.value(0).value,
                 QStringLiteral("Glyphary Fx Engaudit Cvt Shared"));
        QVERIFY(engine.glyphOutline(face, 'H', {}).valid);
    }
    FontInspectorEngine small;
    QVERIFY(small.openFile(fixture("engine_coll600.ttc")));
    QCOMPARE(small.faceCount(), 512);
}

QTEST_GUILESS_MAIN(TestEngineLimits)
#include "tst_engine_limits.moc"
