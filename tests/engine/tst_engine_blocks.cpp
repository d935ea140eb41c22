/*
 * Checks the Unicode block table and the lookups around it: code point to label, to text, to table
 * index and to block name. One test walks the whole table for order and gaps; the others pin
 * single values, chiefly at the edges of ranges. Qt Test calls a function ending in _data first,
 * then runs the test of the same name once per row, and QFETCH reads the columns by name. The
 * tests share no state. Expected indexes and counts depend on the table's rows, so adding or
 * removing a block shifts them.
 */
#include "engine/unicodeblocks.h"

#include <QTest>

class TestEngineBlocks : public QObject
{
    Q_OBJECT

private slots:
    void tableShape();
    void knownRows_data();
    void knownRows();
    void formatCodePoint_data();
    void formatCodePoint();
    void codePointText_data();
    void codePointText();
    void findBlockIndex_data();
    void findBlockIndex();
    void blockName_data();
    void blockName();
};

// Compares each row with the one before it, so space left after the last row would not count as a
// gap; knownRows pins that end at 0x10FFFF.
void TestEngineBlocks::tableShape()
{
    QCOMPARE(unicode_blocks::blockCount(), 338);
    int gaps = 0;
    uint firstGapStart = 0;
    uint firstGapEnd = 0;
    uint lastGapStart = 0;
    uint lastGapEnd = 0;
    for (int i = 0; i < unicode_blocks::blockCount(); ++i) {
        const UnicodeBlockEntry& row = unicode_blocks::blockAt(i);
        QVERIFY(row.first <= row.last);
        QVERIFY(row.name && *row.name);
        // Row 0 has no predecessor; without this skip the lookup below would ask for row -1.
        if (i == 0)
            continue;
        const UnicodeBlockEntry& previous = unicode_blocks::blockAt(i - 1);
        // Strictly less means the ranges are both sorted and disjoint. On failure the message
        // names the later row of the pair.
        QVERIFY2(previous.last < row.first, row.name);
        // For example, a row ending at 0x2FDF followed by one starting at 0x2FF0 leaves the gap
        // 0x2FE0 to 0x2FEF, the first one expected below.
        if (previous.last + 1 != row.first) {
            if (gaps == 0) {
                firstGapStart = previous.last + 1;
                firstGapEnd = row.first - 1;
            }
            // Overwritten at each gap, so after the loop these hold the last one.
            lastGapStart = previous.last + 1;
            lastGapEnd = row.first - 1;
            ++gaps;
        }
    }
    QCOMPARE(gaps, 51);
    QCOMPARE(firstGapStart, 0x2FE0u);
    QCOMPARE(firstGapEnd, 0x2FEFu);
    QCOMPARE(lastGapStart, 0xE01F0u);
    QCOMPARE(lastGapEnd, 0xEFFFFu);
}

void TestEngineBlocks::knownRows_data()
{
    // A streamed value must have exactly its column's type, hence the u suffix on code points. A
    // plain string literal is stored as a QString.
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << 0x0000u << 0x007Fu << "Basic Latin";
    QTest::newRow("second") << 1 << 0x0080u << 0x00FFu << "Latin-1 Supplement";
    QTest::newRow("before last") << 336 << 0xF0000u << 0xFFFFFu << "Supplementary Private Use Area-A";
    QTest::newRow("last") << 337 << 0x100000u << 0x10FFFFu << "Supplementary Private Use Area-B";
}

void TestEngineBlocks::knownRows()
{
    QFETCH(int, index);
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(QString, name);
    const UnicodeBlockEntry& row = unicode_blocks::blockAt(index);
    QCOMPARE(row.first, first);
    QCOMPARE(row.last, last);
    QCOMPARE(QString::fromLatin1(row.name), name);
}

// Zero and values above 0x10FFFF give an empty string. Others are uppercase hex padded to four
// digits, growing when needed: 0x41 gives U+0041, 0x1F600 gives U+1F600.
void TestEngineBlocks::formatCodePoint_data()
{
    QTest::addColumn<uint>("cp");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0u << QString();
    QTest::newRow("one") << 1u << "U+0001";
    QTest::newRow("A") << 0x41u << "U+0041";
    QTest::newRow("e-acute") << 0xE9u << "U+00E9";
    QTest::newRow("FFFF") << 0xFFFFu << "U+FFFF";
    QTest::newRow("emoji") << 0x1F600u << "U+1F600";
    QTest::newRow("max") << 0x10FFFFu << "U+10FFFF";
    QTest::newRow("beyond") << 0x110000u << QString();
    QTest::newRow("huge") << 0xFFFFFFFFu << QString();
}

void TestEngineBlocks::formatCodePoint()
{
    QFETCH(uint, cp);
    QFETCH(QString, text);
    QCOMPARE(unicode_blocks::formatCodePoint(cp), text);
}

void TestEngineBlocks::codePointText_data()
{
    QTest::addColumn<uint>("cp");
    QTest::addColumn<QString>("text");
    QTest::newRow("A") << 0x41u << QStringLiteral("A");
    QTest::newRow("e acute") << 0xE9u << QStringLiteral("\u00e9");
    // Outside the basic plane the result is two QChars: 0x1D400 becomes the surrogates 0xD835 and
    // 0xDC00.
    QTest::newRow("beyond the basic plane") << 0x1D400u << QStringLiteral("\U0001D400");
    QTest::newRow("last") << 0x10FFFDu << QString::fromUcs4(U"\U0010FFFD", 1);
    QTest::newRow("zero") << 0u << QString();
    QTest::newRow("beyond Unicode") << 0x110000u << QString();
}

void TestEngineBlocks::codePointText()
{
    QFETCH(uint, cp);
    QFETCH(QString, text);
    QCOMPARE(unicode_blocks::codePointText(cp), text);
}

void TestEngineBlocks::findBlockIndex_data()
{
    QTest::addColumn<uint>("cp");
    QTest::addColumn<int>("index");
    // Zero is treated as no character, although row 0 starts at 0x0000; lookups in that row
    // succeed from 1 onwards.
    QTest::newRow("zero") << 0u << -1;
    QTest::newRow("one") << 1u << 0;
    QTest::newRow("7F") << 0x7Fu << 0;
    QTest::newRow("80") << 0x80u << 1;
    QTest::newRow("gap start") << 0x2FE0u << -1;
    QTest::newRow("gap end") << 0x2FEFu << -1;
    QTest::newRow("last gap") << 0xE01F0u << -1;
    QTest::newRow("last gap end") << 0xEFFFFu << -1;
    QTest::newRow("PUA-A start") << 0xF0000u << 336;
    QTest::newRow("max") << 0x10FFFFu << 337;
    QTest::newRow("beyond") << 0x110000u << -1;
}

void TestEngineBlocks::findBlockIndex()
{
    QFETCH(uint, cp);
    QFETCH(int, index);
    QCOMPARE(unicode_blocks::findBlockIndex(cp), index);
}

// findBlockIndex returns -1 for zero, for gaps and beyond Unicode, but the names differ: a gap
// such as 0x2FE5 is "Unassigned / Other", while zero and 0x110000 are "Unknown Block".
void TestEngineBlocks::blockName_data()
{
    QTest::addColumn<uint>("cp");
    QTest::addColumn<QString>("name");
    QTest::newRow("zero") << 0u << "Unknown Block";
    QTest::newRow("beyond") << 0x110000u << "Unknown Block";
    QTest::newRow("A") << 0x41u << "Basic Latin";
    QTest::newRow("gap") << 0x2FE5u << "Unassigned / Other";
    QTest::newRow("high surrogate") << 0xD800u << "High Surrogates";
    QTest::newRow("low surrogate") << 0xDFFFu << "Low Surrogates";
    QTest::newRow("Garay") << 0x10D40u << "Garay";
    QTest::newRow("legacy computing supplement") << 0x1CEBFu << "Symbols for Legacy Computing Supplement";
    QTest::newRow("CJK") << 0x4E00u << "CJK Unified Ideographs";
    QTest::newRow("max") << 0x10FFFFu << "Supplementary Private Use Area-B";
}

void TestEngineBlocks::blockName()
{
    QFETCH(uint, cp);
    QFETCH(QString, name);
    QCOMPARE(unicode_blocks::blockName(cp), name);
}

QTEST_APPLESS_MAIN(TestEngineBlocks)
#include "tst_engine_blocks.moc"
