/*
 * Checks how the inspector engine opens font files, numbers their faces, answers for faces that
 * don't exist, and picks a face by family and style. Tests that need an engine create their own,
 * so no open font carries over from one to the next. What they share is a temporary folder, which
 * initTestCase fills with broken inputs before the other tests run. Fonts come from the generated
 * fixtures or the system packages, and a missing one fails the test. Family names are read from
 * name record 1, which readNameRecords confirms to be the one labelled "Family" in DejaVu Sans.
 */
#include "engine/fontinspectorengine.h"
#include "tests/engine/enginetestfonts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace enginetest;

class TestEngineFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openRejects_data();
    void openRejects();
    void emptyPathClosesOpenFile();
    void reopenSamePathKeepsCaches();
    void pathDifferingInCaseIsReread();
    void collectionCappedAt512();
    void rejectedFaceMovesLaterFacesUp();
    void outOfRangeQueriesAreEmpty();
    void readNameRecords();
    void resolveFaceIndex_data();
    void resolveFaceIndex();
    void resolveFindsVariableInstanceInSecondPass();

private:
    // Removed from disk with its contents when the test object is destroyed.
    QTemporaryDir tempDir;
};

// Qt Test runs this once before the other tests and runs none of them if it fails. Both files are
// closed here so that their final contents are on disk when the engine opens them by path.
void TestEngineFaces::initTestCase()
{
    QVERIFY(tempDir.isValid());
    QFile empty(tempDir.filePath("empty.ttf"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(tempDir.filePath("text.ttf"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("this is not a font file, only some text that FreeType cannot read\n");
    text.close();
}

void TestEngineFaces::openRejects_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << QString();
    // This name is never created in the folder, so the path stays missing.
    QTest::newRow("missing file") << tempDir.filePath("missing.ttf");
    QTest::newRow("zero bytes") << tempDir.filePath("empty.ttf");
    QTest::newRow("not a font") << tempDir.filePath("text.ttf");
    QTest::newRow("folder") << tempDir.path();
}

// Each bad path is tried twice, on a new engine and on one that has a font open, because a
// rejected file must leave no faces in either case.
void TestEngineFaces::openRejects()
{
    QFETCH(QString, path);
    FontInspectorEngine engine;
    QVERIFY(!engine.openFile(path));
    QCOMPARE(engine.faceCount(), 0);
    QVERIFY(!engine.isValid());
    // A failed open also closes what was open before.
    REQUIRE_FONT(dejaVuSans);
    QVERIFY(engine.openFile(dejaVuSans));
    QVERIFY(!engine.openFile(path));
    QCOMPARE(engine.faceCount(), 0);
    // Asking for face 0 after the failure must give an empty result, not the records of the font
    // opened before.
    QVERIFY(engine.inspectFace(0).nameRecords.isEmpty());
}

void TestEngineFaces::emptyPathClosesOpenFile()
{
    REQUIRE_FONT(dejaVuSans);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(dejaVuSans));
    QVERIFY(engine.isValid());
    QVERIFY(!engine.openFile(QString()));
    QVERIFY(!engine.isValid());
    QVERIFY(engine.faceCodePoints(0).isEmpty());
}

// Compares the addresses of the cached objects, which works because both getters return
// references. The size is read through the old pointer last: a failed address check returns from
// the test first, so a stale pointer is not followed.
void TestEngineFaces::reopenSamePathKeepsCaches()
{
    REQUIRE_FONT(dejaVuSans);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(dejaVuSans));
    const QList<uint>* points = &engine.faceCodePoints(0);
    const FontInspectionData* data = &engine.inspectFace(0);
    QVERIFY(engine.openFile(dejaVuSans));
    // Same objects: nothing was re-read or rebuilt.
    QCOMPARE(&engine.faceCodePoints(0), points);
    QCOMPARE(&engine.inspectFace(0), data);
    QCOMPARE(points->size(), 5918);
}

void TestEngineFaces::pathDifferingInCaseIsReread()
{
    REQUIRE_FONT(dejaVuSans);
    QVERIFY(QFile::copy(dejaVuSans, tempDir.filePath("Font.ttf")));
    // QFile::copy doesn't overwrite, so on a file system that ignores letter case this second copy
    // returns false and the test stops here.
    QVERIFY(QFile::copy(fixture("engine_latin.ttf"), tempDir.filePath("font.ttf")));
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(tempDir.filePath("Font.ttf")));
    // value(1) yields a default record when the list is too short, so a missing name fails the
    // comparison instead of reading out of bounds.
    QCOMPARE(engine.inspectFace(0).nameRecords.value(1).value, QStringLiteral("DejaVu Sans"));
    QVERIFY(engine.openFile(tempDir.filePath("font.ttf")));
    QCOMPARE(engine.inspectFace(0).nameRecords.value(1).value, QStringLiteral("Glyphary Fx Engine Latin"));
}

void TestEngineFaces::collectionCappedAt512()
{
    const QString path = fixture("engine_coll600.ttc");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QCOMPARE(engine.faceCount(), 512);
    // Index 511 is the last one under the cap, and it still has to return its own names.
    QCOMPARE(engine.inspectFace(511).nameRecords.value(1).value,
             QStringLiteral("Glyphary Fx Engine Coll600 F511"));
    QCOMPARE(
        engine.resolveFaceIndex(QStringLiteral("Glyphary Fx Engine Coll600 F300"), QStringLiteral("Regular")),
        300);
    // Faces beyond the cap are never opened.
    QCOMPARE(
        engine.resolveFaceIndex(QStringLiteral("Glyphary Fx Engine Coll600 F550"), QStringLiteral("Regular")),
        0);
}

// Face indexes count the faces that opened, not positions in the collection. Here D answers at
// index 2, straight after B, and E at 3, so an index must not be used as an offset into the file.
void TestEngineFaces::rejectedFaceMovesLaterFacesUp()
{
    const QString path = fixture("engine_badthird.ttc");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QCOMPARE(engine.faceCount(), 4);
    const char* families[] = {"A", "B", "D", "E"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(engine.inspectFace(i).nameRecords.value(1).value,
                 QStringLiteral("Glyphary Fx Engine BadThird ") + QLatin1String(families[i]));
    }
}

void TestEngineFaces::outOfRangeQueriesAreEmpty()
{
    REQUIRE_FONT(interVariable);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(interVariable));
    // Covers one below the range, the first index past its end and one far beyond. Inter has axes
    // and named instances of its own, so the empty lists below can't come from the font.
    for (int index : {-1, engine.faceCount(), 1000}) {
        const FontInspectionData& data = engine.inspectFace(index);
        QVERIFY(data.nameRecords.isEmpty());
        QVERIFY(data.axes.isEmpty());
        QVERIFY(data.namedInstances.isEmpty());
        QVERIFY(data.features.isEmpty());
        QVERIFY(data.localizedLanguages.isEmpty());
        QVERIFY(!data.decoration.hasUnderline);
        QVERIFY(!data.decoration.hasStrikeout);
        // A face that doesn't exist reports 0 units per em, so code that divides by this value has
        // to check it first.
        QCOMPARE(data.decoration.unitsPerEm, 0);
        QCOMPARE(data.decoration.underlinePosition, 0);
        QVERIFY(engine.faceCodePoints(index).isEmpty());
        QVERIFY(engine.faceCodePointGlyphIds(index).isEmpty());
        QVERIFY(engine.faceGlyphNames(index).isEmpty());
        QCOMPARE(engine.glyphIdentity(index, 'A').glyphIndex, 0u);
        QVERIFY(!engine.glyphOutline(index, 'A', {}).valid);
        QVERIFY(engine.probeSampleForFace(index).isEmpty());
        QVERIFY(!engine.matchNamedInstance(index, QStringLiteral("Bold")));
        QCOMPARE(engine.decorationMetrics(index, {}).unitsPerEm, 0);
    }
}

// Works from a path alone, without an engine object. A file that can't be read and an empty path
// both give an empty list, which a caller can't tell apart from a font without names.
void TestEngineFaces::readNameRecords()
{
    REQUIRE_FONT(dejaVuSans);
    const QList<FontNameRecord> records = FontInspectorEngine::readNameRecords(dejaVuSans);
    QCOMPARE(records.size(), 11);
    QCOMPARE(records.at(1).label, QStringLiteral("Family"));
    QCOMPARE(records.at(1).value, QStringLiteral("DejaVu Sans"));
    QVERIFY(FontInspectorEngine::readNameRecords(tempDir.filePath("text.ttf")).isEmpty());
    QVERIFY(FontInspectorEngine::readNameRecords(QString()).isEmpty());
}

void TestEngineFaces::resolveFaceIndex_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("index");
    const QString family = QStringLiteral("Glyphary Fx Unit Pick");
    // Face 1 is the bold italic one. Letter case, hyphens and underscores in the request don't
    // matter: "bold italic", "Bold-Italic" and "bold_italic" all find it.
    QTest::newRow("exact") << family << "Bold Italic" << 1;
    QTest::newRow("letter case") << family.toUpper() << "bold italic" << 1;
    QTest::newRow("normalized style") << family << "Bold-Italic" << 1;
    QTest::newRow("normalized underscores") << family << "bold_italic" << 1;
    QTest::newRow("regular") << family << "Regular" << 0;
    QTest::newRow("unknown style falls to family") << family << "Black" << 0;
    // An empty family places no limit on the search, so the style alone decides. With a family no
    // face has, as in the "unknown family" row, the same style gives 0.
    QTest::newRow("empty family, matching style") << QString() << "Bold Italic" << 1;
    QTest::newRow("empty family, unknown style") << QString() << "Black" << 0;
    QTest::newRow("unknown family") << "No Such Family"
                                    << "Bold Italic" << 0;
    // The style matches nothing, yet the answer is 1: the fallback goes to a face of the requested
    // family before it goes to face 0.
    QTest::newRow("alias from Mac record") << "Glyphary Fx Unit Pick Alias"
                                           << "Whatever" << 1;
    QTest::newRow("spaces only") << family << "   " << 0;
}

void TestEngineFaces::resolveFaceIndex()
{
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(int, index);
    const QString path = fixture("unit_pick.ttc");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QCOMPARE(engine.faceCount(), 2);
    QCOMPARE(engine.resolveFaceIndex(family, style), index);
}

// Instance names are compared with separators and letter case ignored, so "Semi_Bold" fits
// "SemiBold". The expected 1 tells an instance match from the later fallbacks, which would end at
// face 0.
void TestEngineFaces::resolveFindsVariableInstanceInSecondPass()
{
    const QString path = fixture("unit_varpick.ttc");
    REQUIRE_FONT(path);
    FontInspectorEngine engine;
    QVERIFY(engine.openFile(path));
    QCOMPARE(engine.faceCount(), 2);
    const QString family = QStringLiteral("Glyphary Fx Unit VarPick");
    // Only the variable face's instance "SemiBold" fits; pass 3 would give face 0.
    QCOMPARE(engine.resolveFaceIndex(family, QStringLiteral("Semi_Bold")), 1);
    QCOMPARE(engine.resolveFaceIndex(family, QStringLiteral("extra-bold")), 1);
    QCOMPARE(engine.resolveFaceIndex(family, QStringLiteral("Wide")), 1);
    // "Regular" is a style alias of face 0, found in pass 1 before any instance.
    QCOMPARE(engine.resolveFaceIndex(family, QStringLiteral("Regular")), 0);
    QCOMPARE(engine.resolveFaceIndex(family, QStringLiteral("Condensed")), 0);
    // With no file open the answer is still 0, so a result of 0 doesn't prove that a face exists;
    // faceCount tells that.
    FontInspectorEngine empty;
    QCOMPARE(empty.resolveFaceIndex(family, QStringLiteral("Bold")), 0);
}

// Sets up a QCoreApplication without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestEngineFaces)
#include "tst_engine_faces.moc"
