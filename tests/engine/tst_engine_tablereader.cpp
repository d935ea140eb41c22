/*
 * Feeds TableReader short byte strings made by hand and compares its answers with values worked
 * out from those bytes. Single reads, tags, array counts and sub-table offsets each have their own
 * test, and most cases sit at the last readable position or one byte past it. Readers hand back an
 * empty optional when the bytes do not suffice, which the data rows write as -1.
 */
#include "engine/tablereader.h"

#include <QTest>

#include <climits>
#include <optional>

// The one reader every raw table byte goes through: each read stays inside the bytes, whatever the
// position, count or offset a damaged table gives it.

namespace {

// 12 bytes: 00 01 02 ... with a printable tag "liga" at 4 and a count of 3 at 8.
const QByteArray kTable = QByteArray::fromHex("0001 0203 6c696761 0003 ff00");

} // namespace

class TestEngineTableReader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void tagsArePrintable();
    void arrayCountCutsToTheTable_data();
    void arrayCountCutsToTheTable();
    void subOffset();
    void emptyReaderReadsNothing();
};

void TestEngineTableReader::reads_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("expected"); // -1: no value

    QTest::newRow("u8 first") << 0 << 1 << qint64(0x00);
    QTest::newRow("u8 last") << 11 << 1 << qint64(0x00);
    QTest::newRow("u8 past the end") << 12 << 1 << qint64(-1);
    QTest::newRow("u16 big-endian") << 2 << 2 << qint64(0x0203);
    // Also shows that the value is unsigned: read as a signed number, 0xff00 would come out
    // negative.
    QTest::newRow("u16 last two bytes") << 10 << 2 << qint64(0xff00);
    QTest::newRow("u16 straddling the end") << 11 << 2 << qint64(-1);
    QTest::newRow("u16 negative") << -1 << 2 << qint64(-1);
    // Adding the width to INT_MAX overflows an int, so the bounds check cannot simply compare
    // position + width with the length. The last row does the same with four bytes.
    QTest::newRow("u16 far beyond") << INT_MAX << 2 << qint64(-1);
    QTest::newRow("u32 big-endian") << 4 << 4 << qint64(0x6c696761);
    QTest::newRow("u32 last four bytes") << 8 << 4 << qint64(0x0003ff00);
    QTest::newRow("u32 straddling the end") << 9 << 4 << qint64(-1);
    QTest::newRow("u32 at INT_MAX - 1") << INT_MAX - 1 << 4 << qint64(-1);
}

void TestEngineTableReader::reads()
{
    QFETCH(int, position);
    QFETCH(int, width);
    QFETCH(qint64, expected);
    const TableReader reader(kTable);
    std::optional<qint64> got;
    if (width == 1) {
        if (const auto v = reader.u8(position))
            got = *v;
    } else if (width == 2) {
        // Width 2 is handled here, and any other width than 1 or 2 falls to the 32-bit read below.
        if (const auto v = reader.u16(position))
            got = *v;
    } else if (const auto v = reader.u32(position)) {
        got = *v;
    }
    // -1 can stand for "no value" because an unsigned read of at most 32 bits is never negative in
    // a qint64.
    QCOMPARE(got.value_or(-1), expected);
    // contains() must give the same verdict as the read itself, for valid and invalid positions
    // alike.
    QCOMPARE(reader.contains(position, width), expected >= 0);
}

void TestEngineTableReader::tagsArePrintable()
{
    const TableReader reader(kTable);
    QCOMPARE(reader.tag(4), std::optional<quint32>(0x6c696761));
    QCOMPARE(TableReader::tagBytes(*reader.tag(4)), QByteArray("liga"));
    // Bytes 0..3 are control characters; 8..11 hold 0x00 and 0xff.
    QVERIFY(!reader.tag(0));
    QVERIFY(!reader.tag(8));
    // A tag at 9 would also need byte 12, one past the end.
    QVERIFY(!reader.tag(9));
    // Holds 20 7e 7e 7e 1f 7f. The tag at 0 uses both ends of the printable range, the one at 1
    // ends in 0x1f, and the one at 2 takes in 0x7f as well.
    const QByteArray edges("\x20~~\x7e\x1f\x7f", 6);
    QVERIFY(TableReader(edges).tag(0));
    QVERIFY(!TableReader(edges).tag(1));
    QVERIFY(!TableReader(edges).tag(2));
}

void TestEngineTableReader::arrayCountCutsToTheTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("expected"); // -1: the count cannot be read

    // A count of 3 and 18 bytes after it, which is exactly three records of 6 bytes.
    const QByteArray threeRecords = QByteArray::fromHex("0003") + QByteArray(18, 'x');
    QTest::newRow("all records present") << threeRecords << 6 << 3;
    // 19 bytes leave 17 after the count, and 17 / 6 gives 2 whole records; the cut one is not
    // counted.
    QTest::newRow("last record cut short") << threeRecords.left(19) << 6 << 2;
    QTest::newRow("count only") << threeRecords.left(2) << 6 << 0;
    QTest::newRow("count itself cut") << threeRecords.left(1) << 6 << -1;
    QTest::newRow("more room than declared") << threeRecords + QByteArray(60, 'y') << 6 << 3;
    // Declares 65535 records, but 9 bytes hold only 4 of 2 bytes each, so a loop over the result
    // stays short.
    QTest::newRow("huge count, two-byte records")
        << QByteArray::fromHex("ffff") + QByteArray(9, 'z') << 2 << 4;
}

void TestEngineTableReader::arrayCountCutsToTheTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, recordSize);
    QFETCH(int, expected);
    QCOMPARE(TableReader(bytes).arrayCount(0, recordSize).value_or(-1), expected);
}

void TestEngineTableReader::subOffset()
{
    // Offset16 fields: 0x0000 (no sub-table), 0x0006, 0x7fff (beyond the bytes), then one byte.
    const QByteArray bytes = QByteArray::fromHex("0000 0006 7fff 01");
    const TableReader reader(bytes);
    // The first argument is the base that the offset counts from, the second the position of the
    // field. A stored 0 means that there is no sub-table, so it must not come back as the base
    // itself.
    QVERIFY(!reader.subOffset(0, 0));
    QCOMPARE(reader.subOffset(0, 2), std::optional<int>(6));
    // The base is added to the stored value, 100 + 6, and the sum is not held against the seven
    // bytes of the table.
    QCOMPARE(reader.subOffset(100, 2), std::optional<int>(106));
    // Beyond the bytes: given back, and every read there fails.
    const std::optional<int> far = reader.subOffset(0, 4);
    QCOMPARE(far, std::optional<int>(0x7fff));
    QVERIFY(!reader.u16(*far));
    // Only one byte is left at position 6, too few for the 16-bit field.
    QVERIFY(!reader.subOffset(0, 6));
    QVERIFY(!reader.subOffset(0, -2));
}

void TestEngineTableReader::emptyReaderReadsNothing()
{
    const TableReader none;
    QCOMPARE(none.length(), 0);
    QVERIFY(!none.u8(0));
    QVERIFY(!none.arrayCount(0, 2));
    // An empty range at the start fits even a reader without bytes; asking for one byte does not.
    QVERIFY(none.contains(0, 0));
    QVERIFY(!none.contains(0, 1));
    // A null pointer counts as no data whatever length comes with it, so the claimed 100 bytes are
    // never read.
    const TableReader nullData(nullptr, 100);
    QCOMPARE(nullData.length(), 0);
    QVERIFY(!nullData.u16(0));
}

// No application object is created, since the tests work on byte arrays alone.
QTEST_APPLESS_MAIN(TestEngineTableReader)
#include "tst_engine_tablereader.moc"
