/*
 * Checks CharacterGridModel through its public methods, with no widget involved. Most tests feed
 * it kFace, a small ascending character set, together with glyph ids and names built from the same
 * list, then set a query or a block filter and compare the filtered list with one written out or
 * cut from kFace. The helpers derive ids and names from the code point itself, so a value paired
 * with the wrong character shows up. Each test builds its own model, so the tests share only
 * constant data and can run in any order.
 */
#include "engine/unicodeblocks.h"
#include "tabs/characters/charactergridmodel.h"

#include <QTest>

#include <algorithm>

using CodePoints = QList<uint>;

namespace {

// One face: Basic Latin, Latin-1, Latin Extended-A and -B, Cyrillic, Greek Extended, CJK Extension A,
// emoji and symbol blocks, a private-use plane, and two code points in no block (U+2FE0 lies
// between Kangxi Radicals and the Ideographic Description Characters; plane 4 has no blocks).
const CodePoints kFace = {0x0A,   0x0B,   0x0C,   0x0D,    0x0E,    0x0F,    0x20,    0x37,    0x41,
                          0x42,   0x43,   0x5A,   0x61,    0x66,    0xE9,    0xFE,    0x100,   0x1F6,
                          0x410,  0x411,  0x41F,  0x420,   0x1F60,  0x1F6F,  0x1F70,  0x2FE0,  0x4100,
                          0x41FF, 0x4200, 0x1F600, 0x1F6FF, 0x1F700, 0x41000, 0x10FFFF};

// The names are picked to collide with other kinds of query. U+0042 is named "FE" and U+0043 "41",
// so an unprefixed hex query can also hit a name; U+4100 is named "LatinLike" but lies outside the
// Latin blocks. Code points without a case here get an empty name.
QString nameOf(uint cp)
{
    switch (cp) {
    case 0x41:
        return QStringLiteral("A");
    case 0x42:
        return QStringLiteral("FE");
    case 0x43:
        return QStringLiteral("41");
    case 0xE9:
        return QStringLiteral("eacute");
    case 0x410:
        return QStringLiteral("afii10017");
    case 0x4100:
        return QStringLiteral("LatinLike");
    case 0x1F600:
        return QStringLiteral("grinning");
    default:
        return QString();
    }
}

QList<QString> namesFor(const CodePoints& cps)
{
    QList<QString> names;
    for (const uint cp : cps) {
        names.append(nameOf(cp));
    }
    return names;
}

// The id is the code point plus 1000: U+0041 gets 1065. It is therefore not 0, which the model
// returns for "no glyph", and an id that ends up beside the wrong character is noticed.
QList<uint> idsFor(const CodePoints& cps)
{
    QList<uint> ids;
    for (const uint cp : cps) {
        ids.append(cp + 1000);
    }
    return ids;
}

// Both ends are included, and only members of kFace are returned, so range(0x41, 0x5A) gives four
// code points, not 26. The result is ascending because kFace is; keep that order when adding to
// it.
CodePoints range(uint first, uint last)
{
    CodePoints out;
    for (const uint cp : kFace) {
        if (cp >= first && cp <= last) {
            out.append(cp);
        }
    }
    return out;
}

// Needed where an expectation is put together from two lists: the model lists characters in
// ascending order, while + appends the second list at the end.
CodePoints sorted(CodePoints cps)
{
    std::sort(cps.begin(), cps.end());
    return cps;
}

// The position in the block table is also the id that the model uses for filters and buckets. A
// name not found gives -100, which differs from -1 (no block) and -2 (all characters), so a
// misspelt name cannot pass for either.
int blockIndex(const char* name)
{
    for (int i = 0; i < unicode_blocks::blockCount(); ++i) {
        if (qstrcmp(unicode_blocks::blockAt(i).name, name) == 0) {
            return i;
        }
    }
    return -100;
}

// Turns buckets into text such as "-2:All Characters:0", joined by bars, so that QCOMPARE needs no
// comparison operator for the struct and a failure prints both lists in full.
QString describe(const QList<CharacterGridModel::BlockBucket>& buckets)
{
    QStringList parts;
    for (const CharacterGridModel::BlockBucket& b : buckets) {
        parts << QStringLiteral("%1:%2:%3").arg(b.id).arg(b.name).arg(b.count);
    }
    return parts.join(QLatin1Char('|'));
}

} // namespace

class TestCharacterGridModel : public QObject
{
    Q_OBJECT

private slots:
    void searchQuery_data();
    void searchQuery();
    void queryIsStoredAsTyped();
    void blockFilter();
    void bucketsInTableOrder();
    void emptyFace();
    void unsortedInputStaysParallel();
    void listsOfTheWrongLengthAreDropped();
    void lateGlyphNames();
    void columnsAndRows_data();
    void columnsAndRows();
};

// Each row pairs a query with the full list it must leave of kFace. The rows follow the kinds of
// query: blank, one character, bare hex, prefixed hex, range, text.
void TestCharacterGridModel::searchQuery_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<CodePoints>("expected");

    // The code points whose hex digits begin with 41. U+0420 and U+4200 are near misses that must
    // stay out.
    const CodePoints hex41 = {0x41, 0x410, 0x411, 0x41F, 0x4100, 0x41FF, 0x41000};

    QTest::newRow("empty") << QString() << kFace;
    QTest::newRow("blank") << QStringLiteral("   ") << kFace;
    // One character: a letter finds both cases; a digit or letter is never a code.
    QTest::newRow("letter") << QStringLiteral("A") << CodePoints{0x41, 0x61};
    QTest::newRow("letter trimmed") << QStringLiteral(" a ") << CodePoints{0x41, 0x61};
    // U+0037 is the character 7 itself. Read as hex, the digit would also have begun other code
    // points.
    QTest::newRow("digit") << QStringLiteral("7") << CodePoints{0x37};
    QTest::newRow("accented") << QStringLiteral("é") << CodePoints{0xE9};
    // The emoji takes two UTF-16 units but has to count as one character, not as a two-character
    // text search.
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600") << CodePoints{0x1F600};
    // Unprefixed codes: the digits begin the code point, or its four-digit form, or equal a glyph name.
    QTest::newRow("hex") << QStringLiteral("41") << sorted(hex41 + CodePoints{0x43});
    // Only the four-digit form 0041 fits. U+0410 is written 0410, so it does not begin with these
    // digits, and the glyph name "41" is not equal to "0041".
    QTest::newRow("hex four digits") << QStringLiteral("0041") << CodePoints{0x41};
    // The padded form makes this match: U+000A is 000A and U+00FE is 00FE, while U+0100 is 0100
    // and drops out.
    QTest::newRow("hex leading zeros") << QStringLiteral("00") << range(0x00, 0xFF);
    // U+0042 comes in by its name "FE", compared without regard to case, and U+00FE by its code.
    // U+2FE0 contains the digits but does not begin with them.
    QTest::newRow("hex or glyph name") << QStringLiteral("fe") << CodePoints{0x42, 0xFE};
    QTest::newRow("hex six digits") << QStringLiteral("10FFFF") << CodePoints{0x10FFFF};
    QTest::newRow("hex seven digits") << QStringLiteral("1234567") << CodePoints{};
    // Prefixed codes never match glyph names.
    QTest::newRow("U+") << QStringLiteral("U+41") << hex41;
    QTest::newRow("u+") << QStringLiteral("u+41") << hex41;
    QTest::newRow("0X") << QStringLiteral("0X41") << hex41;
    QTest::newRow("U+ space") << QStringLiteral("U+ 41") << hex41;
    // U+01F6 matches by its plain digits 1F6, the others by beginning with them. U+1F70 and
    // U+1F700 differ in the third digit.
    QTest::newRow("U+ prefix") << QStringLiteral("U+1F6") << CodePoints{0x1F6, 0x1F60, 0x1F6F, 0x1F600, 0x1F6FF};
    QTest::newRow("U+ beyond range") << QStringLiteral("U+110000") << CodePoints{};
    QTest::newRow("U+ not hex") << QStringLiteral("U+4G") << CodePoints{};
    // A prefix without digits finds nothing, unlike an empty query, which lists the whole face.
    QTest::newRow("U+ alone") << QStringLiteral("U+") << CodePoints{};
    QTest::newRow("0x alone") << QStringLiteral("0x") << CodePoints{};
    // Ranges, in either order, with any of the three separators.
    QTest::newRow("letters range") << QStringLiteral("a-f") << range(0x0A, 0x0F);
    QTest::newRow("range") << QStringLiteral("41-5A") << range(0x41, 0x5A);
    QTest::newRow("range dots") << QStringLiteral("0x41..0x5A") << range(0x41, 0x5A);
    QTest::newRow("range en dash") << QStringLiteral("U+0041 – U+005A") << range(0x41, 0x5A);
    // The ends are swapped when the first is larger, and the digits may be in lower case.
    QTest::newRow("range reversed") << QStringLiteral("5a-41") << range(0x41, 0x5A);
    // An end above 10FFFF makes the whole range invalid; it is not cut down to the part that
    // exists.
    QTest::newRow("range beyond Unicode") << QStringLiteral("0-110000") << CodePoints{};
    // Text: block names, glyph names, "other" for code points in no block.
    QTest::newRow("block name") << QStringLiteral("latin") << sorted(range(0x00, 0x24F) + CodePoints{0x4100});
    QTest::newRow("block name upper") << QStringLiteral("LATIN") << sorted(range(0x00, 0x24F) + CodePoints{0x4100});
    QTest::newRow("cyrillic") << QStringLiteral("cyrillic") << range(0x400, 0x4FF);
    QTest::newRow("glyph name") << QStringLiteral("EACUTE") << CodePoints{0xE9};
    QTest::newRow("glyph name part") << QStringLiteral("grin") << CodePoints{0x1F600};
    QTest::newRow("other") << QStringLiteral("other") << CodePoints{0x2FE0, 0x41000};
}

// Runs once for each row above. Besides the list it checks that the count and containsCodePoint
// agree with it, and that the total stays that of the whole face.
void TestCharacterGridModel::searchQuery()
{
    QFETCH(QString, query);
    QFETCH(CodePoints, expected);

    CharacterGridModel model;
    model.setAllCodePoints(kFace, idsFor(kFace), namesFor(kFace));
    model.setSearchQuery(query);
    QCOMPARE(model.filteredCodePoints(), expected);
    QCOMPARE(model.filteredCount(), int(expected.size()));
    QCOMPARE(model.totalCount(), int(kFace.size()));
    for (const uint cp : kFace) {
        QCOMPARE(model.containsCodePoint(cp), expected.contains(cp));
    }
}

// setSearchQuery returns whether the stored text changed, not whether the result did: "a" followed
// by " a" counts as a change although both list the same characters.
void TestCharacterGridModel::queryIsStoredAsTyped()
{
    CharacterGridModel model;
    model.setAllCodePoints(kFace, {}, {});
    QVERIFY(model.setSearchQuery(QStringLiteral("a")));
    QVERIFY(!model.setSearchQuery(QStringLiteral("a")));
    const CodePoints forA = model.filteredCodePoints();
    QVERIFY(model.setSearchQuery(QStringLiteral(" a")));
    QCOMPARE(model.searchQuery(), QStringLiteral(" a"));
    QCOMPARE(model.filteredCodePoints(), forA);

    // A new character set keeps the query and applies it.
    model.setAllCodePoints({0x41, 0x62}, {}, {});
    QCOMPARE(model.searchQuery(), QStringLiteral(" a"));
    QCOMPARE(model.filteredCodePoints(), CodePoints{0x41});
    QVERIFY(!model.containsCodePoint(0));
}

// Filter ids are -2 for all characters, -1 for those in no block, and otherwise a position in the
// block table. setBlockFilter returns false when the id is the one already set, as -2 is on a
// fresh model.
void TestCharacterGridModel::blockFilter()
{
    CharacterGridModel model;
    model.setAllCodePoints(kFace, idsFor(kFace), namesFor(kFace));
    const int cyrillic = blockIndex("Cyrillic");

    QVERIFY(!model.setBlockFilter(-2));
    QVERIFY(model.setBlockFilter(cyrillic));
    QVERIFY(!model.setBlockFilter(cyrillic));
    QCOMPARE(model.filteredCodePoints(), range(0x400, 0x4FF));
    // Block and query together.
    model.setSearchQuery(QStringLiteral("41"));
    // Of the characters that "41" finds, only the Cyrillic ones remain: U+0041, U+0043 and U+4100
    // are cut by the block.
    QCOMPARE(model.filteredCodePoints(), (CodePoints{0x410, 0x411, 0x41F}));

    model.setSearchQuery(QString());
    QVERIFY(model.setBlockFilter(-1));
    QCOMPARE(model.filteredCodePoints(), (CodePoints{0x2FE0, 0x41000}));
    // An id outside the table filters by no block.
    QVERIFY(model.setBlockFilter(100000));
    QCOMPARE(model.filteredCodePoints(), kFace);

    // A new character set starts over at all characters.
    model.setBlockFilter(cyrillic);
    model.setAllCodePoints(kFace, {}, {});
    QCOMPARE(model.filteredCodePoints(), kFace);
    // True here proves the reset: had the Cyrillic filter survived the new set, setting it again
    // would have returned false.
    QVERIFY(model.setBlockFilter(cyrillic));
}

// Order matters: first the entry for all characters, then the blocks by position in the table,
// last the characters in no block. Blocks of which the face has nothing get no entry. The block
// counts add up to 32, and the 2 others make the total of 34.
void TestCharacterGridModel::bucketsInTableOrder()
{
    CharacterGridModel model;
    model.setAllCodePoints(kFace, {}, {});
    const QList<CharacterGridModel::BlockBucket> expected = {
        {-2, QStringLiteral("All Characters"), 34},
        {blockIndex("Basic Latin"), QStringLiteral("Basic Latin"), 14},
        {blockIndex("Latin-1 Supplement"), QStringLiteral("Latin-1 Supplement"), 2},
        {blockIndex("Latin Extended-A"), QStringLiteral("Latin Extended-A"), 1},
        {blockIndex("Latin Extended-B"), QStringLiteral("Latin Extended-B"), 1},
        {blockIndex("Cyrillic"), QStringLiteral("Cyrillic"), 4},
        {blockIndex("Greek Extended"), QStringLiteral("Greek Extended"), 3},
        {blockIndex("CJK Unified Ideographs Extension A"), QStringLiteral("CJK Unified Ideographs Extension A"), 3},
        {blockIndex("Emoticons"), QStringLiteral("Emoticons"), 1},
        {blockIndex("Transport and Map Symbols"), QStringLiteral("Transport and Map Symbols"), 1},
        {blockIndex("Alchemical Symbols"), QStringLiteral("Alchemical Symbols"), 1},
        {blockIndex("Supplementary Private Use Area-B"), QStringLiteral("Supplementary Private Use Area-B"), 1},
        {-1, QStringLiteral("Unassigned / Other"), 2},
    };
    QCOMPARE(describe(model.blockBuckets()), describe(expected));

    // No gap bucket when every code point lies in a block.
    model.setAllCodePoints({0x41, 0x42}, {}, {});
    QCOMPARE(describe(model.blockBuckets()),
             QStringLiteral("-2:All Characters:2|%1:Basic Latin:2").arg(blockIndex("Basic Latin")));
}

// A model that was given nothing and one that was given empty lists must behave alike. The queries
// cover each way a search is read, so none may rely on there being a first character.
void TestCharacterGridModel::emptyFace()
{
    CharacterGridModel model;
    QCOMPARE(describe(model.blockBuckets()), QStringLiteral("-2:All Characters:0"));
    model.setAllCodePoints({}, {}, {});
    QCOMPARE(describe(model.blockBuckets()), QStringLiteral("-2:All Characters:0"));
    for (const char* query : {"", "A", "41", "U+41", "a-f", "latin"}) {
        model.setSearchQuery(QString::fromUtf8(query));
        QVERIFY2(model.filteredCodePoints().isEmpty(), query);
    }
    model.setBlockFilter(-1);
    QVERIFY(model.filteredCodePoints().isEmpty());
    // Glyph id 0 and an empty name are the answers for a character that is not in the set.
    QCOMPARE(model.glyphIdForCodePoint(0x41), 0u);
    QCOMPARE(model.glyphNameForCodePoint(0x41), QString());
    QCOMPARE(model.totalCount(), 0);
}

// The model sorts the code points and has to move ids and names along with them. The given order
// is mixed so that skipping this would pair U+0041 with the id of U+4100.
void TestCharacterGridModel::unsortedInputStaysParallel()
{
    const CodePoints given = {0x4100, 0x41, 0xE9, 0x1F600, 0x42};
    CharacterGridModel model;
    model.setAllCodePoints(given, idsFor(given), namesFor(given));
    QCOMPARE(model.filteredCodePoints(), (CodePoints{0x41, 0x42, 0xE9, 0x4100, 0x1F600}));
    for (const uint cp : given) {
        QCOMPARE(model.glyphIdForCodePoint(cp), cp + 1000);
        QCOMPARE(model.glyphNameForCodePoint(cp), nameOf(cp));
    }
    QCOMPARE(model.glyphIdForCodePoint(0x43), 0u);
    QCOMPARE(model.glyphIdForCodePoint(0), 0u);

    // Names delivered later in the caller's order are reordered to match.
    model.setAllCodePoints(given, idsFor(given), {});
    QCOMPARE(model.glyphNameForCodePoint(0xE9), QString());
    // The caller still uses its own order, while the model's list is sorted by now, so the model
    // has to apply the same reordering to names that come later.
    model.setGlyphNames(namesFor(given));
    for (const uint cp : given) {
        QCOMPARE(model.glyphNameForCodePoint(cp), nameOf(cp));
    }
    model.setSearchQuery(QStringLiteral("grinning"));
    QCOMPARE(model.filteredCodePoints(), CodePoints{0x1F600});
}

// Ids and names are judged separately: 33 ids for 34 characters are dropped as a whole while the
// names stay, and 35 names are dropped while the ids stay. A partial list is not used, since its
// entries could belong to other characters.
void TestCharacterGridModel::listsOfTheWrongLengthAreDropped()
{
    CharacterGridModel model;
    QList<uint> shortIds = idsFor(kFace);
    shortIds.removeLast();
    model.setAllCodePoints(kFace, shortIds, namesFor(kFace));
    QCOMPARE(model.glyphIdForCodePoint(0x41), 0u);
    QCOMPARE(model.glyphIdForCodePoint(0x10FFFF), 0u);
    QCOMPARE(model.glyphNameForCodePoint(0xE9), QStringLiteral("eacute"));

    QList<QString> longNames = namesFor(kFace);
    longNames.append(QStringLiteral("extra"));
    model.setAllCodePoints(kFace, idsFor(kFace), longNames);
    QCOMPARE(model.glyphIdForCodePoint(0x41), 0x41u + 1000);
    QCOMPARE(model.glyphNameForCodePoint(0xE9), QString());
}

// The query is set before there are names, so it finds nothing at first; the list has to follow
// when names arrive or go, without the query being set again.
void TestCharacterGridModel::lateGlyphNames()
{
    CharacterGridModel model;
    model.setAllCodePoints(kFace, {}, {});
    model.setSearchQuery(QStringLiteral("eacute"));
    QVERIFY(model.filteredCodePoints().isEmpty());
    // Names of the wrong length while none are known change nothing.
    model.setGlyphNames({QStringLiteral("eacute")});
    QVERIFY(model.filteredCodePoints().isEmpty());
    // Names that arrive re-run the query.
    model.setGlyphNames(namesFor(kFace));
    QCOMPARE(model.filteredCodePoints(), CodePoints{0xE9});
    // A later list of the wrong length clears them.
    model.setGlyphNames({QStringLiteral("eacute")});
    QVERIFY(model.filteredCodePoints().isEmpty());
    QCOMPARE(model.glyphNameForCodePoint(0xE9), QString());
}

// The margin is taken off both sides and the rest divided by the cell, rounding down: (448 - 8) /
// 44 is 10, while (447 - 8) / 44 gives 9. The result is at least 1, also for a cell of 0, which
// must not be divided by.
void TestCharacterGridModel::columnsAndRows_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("columns");

    QTest::newRow("two columns") << 100 << 44 << 4 << 2;
    QTest::newRow("too narrow") << 10 << 44 << 4 << 1;
    QTest::newRow("no cell") << 500 << 0 << 4 << 1;
    QTest::newRow("exact") << 448 << 44 << 4 << 10;
    QTest::newRow("one short") << 447 << 44 << 4 << 9;
}

// Rows are rounded up, so 11 characters in 5 columns take 3 rows and 10 take 2. No characters or
// no columns give 0 rows. These checks do not depend on the data row.
void TestCharacterGridModel::columnsAndRows()
{
    QFETCH(int, width);
    QFETCH(int, cell);
    QFETCH(int, margin);
    QFETCH(int, columns);
    QCOMPARE(CharacterGridModel::calcColumns(width, cell, margin), columns);
    QCOMPARE(CharacterGridModel::calcRows(0, 5), 0);
    QCOMPARE(CharacterGridModel::calcRows(11, 5), 3);
    QCOMPARE(CharacterGridModel::calcRows(10, 5), 2);
    QCOMPARE(CharacterGridModel::calcRows(5, 0), 0);
}

// Starts a core application only, with no GUI. A test added here that needs fonts or widgets would
// need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestCharacterGridModel)
#include "tst_charactergridmodel.moc"
