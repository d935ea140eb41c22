// The copy of a font that the viewer registers: exactly the glyphs whose outlines pass 64 em are
// emptied, in place; every other byte, table and advance stays.

#include "tests/widgetkit/craftedtest.h"
#include "view/absurdglyphfilter.h"

#include "engine/fontinspectorengine.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

namespace {

// A file that is missing or can't be opened gives an empty array, just as an empty file does.
// Callers test isEmpty() and either fail or skip on it.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads two bytes with the high byte first, as font tables store them: 0x01 0x02 gives 258. The
// uchar casts keep a byte such as 0xFF from being sign-extended where char is signed, which would
// spoil the OR. The caller must keep at + 1 inside the array.
quint16 u16(const QByteArray& data, qsizetype at)
{
    return quint16(uchar(data.at(at)) << 8 | uchar(data.at(at + 1)));
}

quint32 u32(const QByteArray& data, qsizetype at)
{
    // The high half is widened to quint32 before the shift; as a promoted int, a half of 0x8000 or
    // more would be shifted into the sign bit.
    return quint32(u16(data, at)) << 16 | u16(data, at + 2);
}

// The default values are what table() returns when no record carries the tag.
struct TableRange
{
    qsizetype offset = -1;
    qsizetype length = 0;
};

// Walks the table directory at the start of a single-face file: the table count is at byte 4 and
// the 16-byte records start at byte 12. In a record the tag comes first, the table's offset is at
// +8 and its length at +12, so the third record starts at byte 44 and holds its offset at byte 52.
TableRange table(const QByteArray& font, const char* tag)
{
    const int count = u16(font, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 12 + qsizetype(i) * 16;
        if (font.mid(record, 4) == QByteArray(tag)) {
            return {qsizetype(u32(font, record + 8)), qsizetype(u32(font, record + 12))};
        }
    }
    return {};
}

// The file offset of a glyph's record, from loca.
qsizetype glyphOffset(const QByteArray& font, int glyph)
{
    const TableRange head = table(font, "head");
    const TableRange loca = table(font, "loca");
    const TableRange glyf = table(font, "glyf");
    // Byte 50 of head holds the format of loca: 0 means 2-byte entries, which store half the
    // offset, so an entry of 100 stands for byte 200. Other values mean 4-byte entries that hold
    // the offset as it is.
    const bool longLoca = u16(font, head.offset + 50) != 0;
    const qsizetype start = longLoca ? qsizetype(u32(font, loca.offset + 4 * glyph))
                                     : qsizetype(u16(font, loca.offset + 2 * glyph)) * 2;
    return glyf.offset + start;
}

// Glyph ids in the fixtures: .notdef, space, then U+0021..U+007E in order.
int asciiGlyph(char c)
{
    // '!' (0x21) is glyph 2 and 'X' (0x58) is glyph 57.
    return 2 + (c - 0x21);
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestAbsurdGlyphFilter : public QObject
{
    Q_OBJECT

private slots:
    void findsExactlyTheAbsurdGlyphs_data();
    void findsExactlyTheAbsurdGlyphs();
    void emptiedCopyChangesOnlyThoseGlyphs_data();
    void emptiedCopyChangesOnlyThoseGlyphs();
    void emptiedCffCopyChangesOnlyTheAbsurdCharstring();
    void systemFontsHaveNone_data();
    void systemFontsHaveNone();
    void damagedDirectoriesAreRefusedQuietly_data();
    void damagedDirectoriesAreRefusedQuietly();
    void budgetEndsTheScan();
    void registersTheEmptiedCopy();
};

void TestAbsurdGlyphFilter::findsExactlyTheAbsurdGlyphs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("absurd");

    // X: deltas summing to 3,000,000 units; Y: its composite. W (20 em) and M (4 em) are sane.
    QTest::newRow("delta glyph and its composite")
        << craftedtest::deltaPath() << QList<int>{asciiGlyph('X'), asciiGlyph('Y')};
    // Z: 2,000 em at a 16-unit em; R: an ordinary box 2,000 em right of its origin (its bearing).
    QTest::newRow("tiny em") << craftedtest::tinyPath() << QList<int>{asciiGlyph('R'), asciiGlyph('Z')};
}

void TestAbsurdGlyphFilter::findsExactlyTheAbsurdGlyphs()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, absurd);

    const QByteArray font = readAll(path);
    QVERIFY(!font.isEmpty());
    const AbsurdGlyphFilter::Scan scan = AbsurdGlyphFilter::scan(font);
    // A scan that stopped early could have missed glyphs, so the comparison below counts only
    // after this check.
    QVERIFY(scan.complete);
    QList<qsizetype> expected;
    for (const int glyph : std::as_const(absurd)) {
        expected << glyphOffset(font, glyph);
    }
    // The order is compared too: the data rows list their glyphs by ascending id, and the scan has
    // to report the offsets in that same order.
    QCOMPARE(scan.glyphOffsets, expected);
}

void TestAbsurdGlyphFilter::emptiedCopyChangesOnlyThoseGlyphs_data()
{
    findsExactlyTheAbsurdGlyphs_data();
}

void TestAbsurdGlyphFilter::emptiedCopyChangesOnlyThoseGlyphs()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, absurd);

    const QByteArray original = readAll(path);
    QByteArray copy = original;
    // The scan is finished before emptyGlyphs starts to edit, so it sees the bytes still
    // unchanged. The return value is the number of glyphs emptied.
    QCOMPARE(AbsurdGlyphFilter::emptyGlyphs(copy, AbsurdGlyphFilter::scan(copy)), absurd.size());
    QCOMPARE(copy.size(), original.size());

    // Bytes: only numberOfContours and the box of each absurd glyph (10 bytes) differ, to zero.
    QList<qsizetype> starts;
    for (const int glyph : std::as_const(absurd)) {
        starts << glyphOffset(original, glyph);
    }
    for (qsizetype i = 0; i < original.size(); ++i) {
        const bool inHeader =
            std::any_of(starts.cbegin(), starts.cend(), [i](qsizetype s) { return i >= s && i < s + 10; });
        // Header bytes are held against zero and not against the original, since some of them may
        // have been zero from the start.
        if (inHeader) {
            QCOMPARE(copy.at(i), '\0');
        } else if (copy.at(i) != original.at(i)) {
            QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
        }
    }

    // As FreeType reads it: every glyph keeps its advance; the absurd ones lose their outlines
    // only; the others keep theirs.
    const QRawFont before(original, 24);
    const QRawFont after(copy, 24);
    QVERIFY(before.isValid() && after.isValid());
    // 94 printable characters from U+0021 to U+007E, plus .notdef and space, make 96 glyphs.
    const int glyphs = 2 + (0x7E - 0x21 + 1);
    for (quint32 glyph = 0; glyph < quint32(glyphs); ++glyph) {
        const QList<quint32> one{glyph};
        QCOMPARE(after.advancesForGlyphIndexes(one), before.advancesForGlyphIndexes(one));
        if (absurd.contains(int(glyph))) {
            QVERIFY2(after.pathForGlyph(glyph).isEmpty(), qPrintable(QString::number(glyph)));
            // The outline must have existed before; otherwise the empty path in the copy would
            // prove nothing.
            QVERIFY(!before.pathForGlyph(glyph).isEmpty());
        } else {
            QCOMPARE(after.pathForGlyph(glyph), before.pathForGlyph(glyph));
        }
    }
    QCOMPARE(after.glyphIndexesForString(QStringLiteral("AWXYZRM")), before.glyphIndexesForString(QStringLiteral("AWXYZRM")));
    QCOMPARE(after.familyName(), before.familyName());
}

void TestAbsurdGlyphFilter::emptiedCffCopyChangesOnlyTheAbsurdCharstring()
{
    const QByteArray original = readAll(craftedtest::cffPath());
    QVERIFY(!original.isEmpty());
    const AbsurdGlyphFilter::Scan scan = AbsurdGlyphFilter::scan(original);
    QVERIFY(scan.complete);
    // This font's outlines are charstrings, so the find has to appear in charStringOffsets while
    // the list for glyf records stays empty.
    QVERIFY(scan.glyphOffsets.isEmpty());
    QCOMPARE(scan.charStringOffsets.size(), 1);
    QByteArray copy = original;
    QCOMPARE(AbsurdGlyphFilter::emptyGlyphs(copy, scan), 1);

    // One byte differs: the charstring starts with endchar.
    QCOMPARE(copy.size(), original.size());
    // -1 stands for "no difference yet". A second differing byte finds the first one's index here
    // and fails the comparison in the loop.
    qsizetype changed = -1;
    for (qsizetype i = 0; i < original.size(); ++i) {
        if (copy.at(i) != original.at(i)) {
            QCOMPARE(changed, qsizetype(-1));
            changed = i;
        }
    }
    QCOMPARE(changed, scan.charStringOffsets.first());
    // 14 is the Type 2 endchar operator. A charstring that begins with it ends before it draws
    // anything, and the bytes after it can stay as they are.
    QCOMPARE(int(copy.at(changed)), 14);

    // X lost its outline, every other glyph keeps its outline and advance.
    const QRawFont before(original, 24);
    const QRawFont after(copy, 24);
    QVERIFY(before.isValid() && after.isValid());
    // The glyph is looked up through the font's character map. value(0) gives 0 for an empty list,
    // and 0 is also .notdef, so the check below catches both a failed lookup and an unmapped X.
    const quint32 x = before.glyphIndexesForString(QStringLiteral("X")).value(0);
    QVERIFY(x != 0);
    for (quint32 glyph = 0; glyph < quint32(2 + (0x7E - 0x21 + 1)); ++glyph) {
        const QList<quint32> one{glyph};
        QCOMPARE(after.advancesForGlyphIndexes(one), before.advancesForGlyphIndexes(one));
        if (glyph == x) {
            QVERIFY(after.pathForGlyph(glyph).isEmpty());
            QVERIFY(!before.pathForGlyph(glyph).isEmpty());
        } else {
            QCOMPARE(after.pathForGlyph(glyph), before.pathForGlyph(glyph));
        }
    }
}

void TestAbsurdGlyphFilter::systemFontsHaveNone_data()
{
    QTest::addColumn<QString>("path");
    // Faces of the build root: TrueType and CFF, collections of 45,000 and 65,535 CJK glyphs.
    for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                             "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                             "/usr/share/fonts/truetype/inter-vf/InterVariable.ttf",
                             "/usr/share/fonts/opentype/sourcesans3/SourceSans3-Regular.otf",
                             "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}) {
        QTest::newRow(file) << QString::fromLatin1(file);
    }
}

void TestAbsurdGlyphFilter::systemFontsHaveNone()
{
    QFETCH(QString, path);
    const QByteArray font = readAll(path);
    // These fonts depend on the machine, so a file that can't be read skips its row and does not
    // fail it.
    if (font.isEmpty()) {
        QSKIP("not installed");
    }
    const AbsurdGlyphFilter::Scan scan = AbsurdGlyphFilter::scan(font);
    // Checked first because a scan cut short could leave both lists empty too. It also means that
    // the scan's budget must be enough for the largest collections in the list.
    QVERIFY(scan.complete);
    QVERIFY(scan.glyphOffsets.isEmpty());
    QVERIFY(scan.charStringOffsets.isEmpty());
}

void TestAbsurdGlyphFilter::damagedDirectoriesAreRefusedQuietly_data()
{
    QTest::addColumn<QByteArray>("font");
    const QByteArray delta = readAll(craftedtest::deltaPath());
    QTest::newRow("empty") << QByteArray();
    // 40 bytes hold the 12-byte header, one whole 16-byte record and 12 bytes of the second.
    QTest::newRow("cut in the directory") << delta.left(40);
    QTest::newRow("cut in glyf") << delta.left(delta.size() / 2);
    // A collection claiming a billion faces, all at offset 0.
    QByteArray collection("ttcf\0\1\0\0\x3f\xff\xff\xff", 12);
    // The count above is 0x3FFFFFFF, or 1,073,741,823 faces, while these zero bytes have room for
    // only 1,024 face offsets.
    collection.append(QByteArray(4096, '\0'));
    QTest::newRow("collection of a billion faces") << collection;
    QByteArray tables = delta;
    // Bytes 4 and 5 are the table count that table() reads; 0xFFFF claims far more records than
    // the file has.
    tables[4] = char(0xFF);
    tables[5] = char(0xFF);
    QTest::newRow("65,535 tables claimed") << tables;
}

void TestAbsurdGlyphFilter::damagedDirectoriesAreRefusedQuietly()
{
    QFETCH(QByteArray, font);
    const AbsurdGlyphFilter::Scan scan = AbsurdGlyphFilter::scan(font);
    QByteArray copy = font;
    // The return value is ignored on purpose: the row passes if both calls come back and the size
    // is unchanged.
    AbsurdGlyphFilter::emptyGlyphs(copy, scan);
    QCOMPARE(copy.size(), font.size());
}

void TestAbsurdGlyphFilter::budgetEndsTheScan()
{
    // A collection of 100,000 faces whose directories each claim 65,535 tables: looking at them
    // all would cost 6.5 billion steps.
    constexpr quint32 faces = 100000;
    QByteArray collection("ttcf\0\1\0\0", 8);
    const auto be32 = [&collection](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            collection.append(char((v >> shift) & 0xFF));
        }
    };
    be32(faces);
    // The header takes 12 bytes and the list of offsets 400,000, so the directory starts at byte
    // 400,012. Each face points to this one directory, which keeps the data small while the
    // claimed work is huge.
    const quint32 directory = 12 + 4 * faces;
    for (quint32 i = 0; i < faces; ++i) {
        be32(directory);
    }
    // The table count 0xFFFF is followed by no records at all; the data ends with this 12-byte
    // header.
    collection.append(QByteArray("\0\1\0\0\xff\xff\0\0\0\0\0\0", 12));
    const AbsurdGlyphFilter::Scan scan = AbsurdGlyphFilter::scan(collection);
    QVERIFY(!scan.complete);
    QVERIFY(scan.glyphOffsets.isEmpty() && scan.charStringOffsets.isEmpty());
}

void TestAbsurdGlyphFilter::registersTheEmptiedCopy()
{
    const int id = AbsurdGlyphFilter::addApplicationFont(FontInspectorEngine::readRegularFile(craftedtest::deltaPath()));
    QVERIFY(id >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{craftedtest::deltaFamily()});
    QFont font(QStringList{craftedtest::deltaFamily()});
    font.setPixelSize(24);
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("XW"));
    QCOMPARE(glyphs.size(), 2);
    // An empty X shows that the registered font is the emptied copy, since the fixture's own X has
    // an outline. W serves as the control that ordinary outlines survive.
    QVERIFY(raw.pathForGlyph(glyphs.at(0)).isEmpty());
    // The 20-em square: 480 px at 24 px.
    QCOMPARE(qRound(raw.pathForGlyph(glyphs.at(1)).boundingRect().width()), 480);
    QFontDatabase::removeApplicationFont(id);
}

QTEST_MAIN(TestAbsurdGlyphFilter)
#include "tst_absurdglyphfilter.moc"
