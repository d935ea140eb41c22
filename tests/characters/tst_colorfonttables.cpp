// The colour table reader: bitmap strikes and glyph boxes (CBLC/CBDT, sbix), COLR layers and paint
// records, SVG documents, on crafted tables (overlapping, truncated, huge counts) within its bounds
// and step budget; and that a face's tables are read once and shared by the grid and every size.

#include "tabs/characters/characterwidget.h"
#include "tests/characters/charactertest.h"
#include "widgetkit/colorfonttables.h"

#include <QRawFont>
#include <QTest>

namespace {

void put16(QByteArray& bytes, int at, quint16 value)
{
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value & 0xFF);
}

void put32(QByteArray& bytes, int at, quint32 value)
{
    put16(bytes, at, quint16(value >> 16));
    put16(bytes, at + 2, quint16(value & 0xFFFF));
}

QByteArray u16(quint16 value)
{
    QByteArray bytes(2, 0);
    put16(bytes, 0, value);
    return bytes;
}

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, 0);
    put32(bytes, 0, value);
    return bytes;
}

// A bitmap's box as its metrics give it: bearings, then size, y down from the baseline.
struct Metrics
{
    int width;
    int height;
    int bearingX;
    int bearingY;
    QRect box() const { return QRect(bearingX, -bearingY, width, height); }
};

QByteArray bigMetrics(const Metrics& m)
{
    QByteArray bytes(8, 0);
    bytes[0] = char(m.height);
    bytes[1] = char(m.width);
    bytes[2] = char(m.bearingX);
    bytes[3] = char(m.bearingY);
    return bytes;
}

// One index subtable: its glyph range and its bytes from the IndexSubHeader on.
struct Subtable
{
    quint16 first;
    quint16 last;
    QByteArray body;
};

// Format 2 (constant image size, metrics in the index) of image format 19.
QByteArray fixedBody(quint32 imageData, quint32 imageSize, const Metrics& m)
{
    return u16(2) + u16(19) + u32(imageData) + u32(imageSize) + bigMetrics(m);
}

// Format 5 (constant size, listed glyphs) of image format 19; the glyph list may run on past it.
QByteArray fixedSparseBody(quint32 imageSize, const Metrics& m, quint32 count, const QList<quint16>& glyphs)
{
    QByteArray body = u16(5) + u16(19) + u32(0) + u32(imageSize) + bigMetrics(m) + u32(count);
    for (const quint16 glyph : glyphs) {
        body += u16(glyph);
    }
    return body;
}

// A CBLC of one strike at the ppem: its records, then each body; `declared` overrides the count.
QByteArray cblcOf(int ppem, const QList<Subtable>& subtables, qint64 declared = -1)
{
    constexpr int kArray = 8 + 48;
    QByteArray records;
    QByteArray bodies;
    const int recordsSize = 8 * int(subtables.size());
    for (const Subtable& s : subtables) {
        records += u16(s.first) + u16(s.last) + u32(quint32(recordsSize + bodies.size()));
        bodies += s.body;
    }
    QByteArray size(48, 0);
    put32(size, 0, kArray);
    put32(size, 4, quint32(records.size() + bodies.size()));
    put32(size, 8, declared < 0 ? quint32(subtables.size()) : quint32(declared));
    size[44] = char(ppem);
    size[45] = char(ppem);
    return u32(0x00030000) + u32(1) + size + records + bodies;
}

ColorFontTables::Tables bitmapTables(const QByteArray& cblc, int cbdtSize)
{
    ColorFontTables::Tables tables;
    tables.cblc = cblc;
    tables.cbdt = QByteArray(cbdtSize, 0);
    return tables;
}

ColorFontTables::Tables colrTables(const QByteArray& colr)
{
    ColorFontTables::Tables tables;
    tables.colr = colr;
    return tables;
}

// COLR version 0 of base records (glyph, first layer, count) and the layer glyphs.
QByteArray colrOf(const QList<std::array<quint16, 3>>& bases, const QList<quint16>& layers,
                  int declaredBases = -1, int declaredLayers = -1)
{
    const int baseOffset = 14;
    const int layerOffset = baseOffset + 6 * int(bases.size());
    QByteArray colr = u16(0) + u16(quint16(declaredBases < 0 ? bases.size() : declaredBases)) + u32(baseOffset) +
                      u32(layerOffset) + u16(quint16(declaredLayers < 0 ? layers.size() : declaredLayers));
    for (const auto& base : bases) {
        colr += u16(base[0]) + u16(base[1]) + u16(base[2]);
    }
    for (const quint16 layer : layers) {
        colr += u16(layer) + u16(0);
    }
    return colr;
}

const Metrics kSmall{10, 20, 1, 15};
const Metrics kLarge{30, 40, -2, 35};

} // namespace

class TestColorFontTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstSubtableDecides();
    void hostileIndexes_data();
    void hostileIndexes();
    void budgetBoundsTheWalk();
    void sbixWithinTable();
    void colrLayersAndPaints_data();
    void colrLayersAndPaints();
    void svgDocuments();
    void readOnceAcrossFontsSizesAndPages();
    void craftedIndexDrawsAsThePlainFont();
};

void TestColorFontTables::initTestCase()
{
    QVERIFY(charactertest::setUpColour());
}

void TestColorFontTables::firstSubtableDecides()
{
    // Glyphs 5..9 lie in both ranges: the first subtable that covers a glyph gives its bitmap, as in
    // FreeType, whatever later subtables claim.
    const QByteArray cblc = cblcOf(
        96, {{0, 9, fixedBody(0, 10, kSmall)}, {5, 14, fixedBody(0, 10, kLarge)}, {0, 14, fixedBody(0, 10, kLarge)}});
    const ColorFontTables tables(bitmapTables(cblc, 1000));
    QCOMPARE(tables.strikeSizes(), QList<int>{96});
    const ColorFontTables::GlyphBoxes& boxes = tables.strikeBoxes(96);
    QCOMPARE(boxes.size(), 15);
    for (quint32 glyph = 0; glyph <= 14; ++glyph) {
        QCOMPARE(boxes.value(glyph), glyph <= 9 ? kSmall.box() : kLarge.box());
    }
    // The only strike is the one text layout draws at every size.
    QCOMPARE(tables.strikeBoxes(20).size(), 15);
    QVERIFY(tables.isColorBitmapFont());
}

void TestColorFontTables::hostileIndexes_data()
{
    QTest::addColumn<QByteArray>("cblc");
    QTest::addColumn<int>("cbdtSize");
    QTest::addColumn<QList<quint32>>("glyphs"); // the glyphs with a bitmap, ascending

    QList<quint32> firstTen;
    for (quint32 g = 0; g < 10; ++g) {
        firstTen.append(g);
    }
    QList<quint32> twenty = firstTen;
    for (quint32 g = 10; g < 20; ++g) {
        twenty.append(g);
    }
    // Images of 10 bytes each: only those that end inside CBDT's 55 bytes.
    QTest::newRow("images past the data's end")
        << cblcOf(96, {{0, 9, fixedBody(0, 10, kSmall)}}) << 55 << QList<quint32>{0, 1, 2, 3, 4};
    QTest::newRow("subtable count 2^32 - 1 with one subtable")
        << cblcOf(96, {{0, 9, fixedBody(0, 10, kSmall)}}, 0xFFFFFFFF) << 100 << firstTen;
    {
        QByteArray cblc = cblcOf(96, {{0, 9, fixedBody(0, 10, kSmall)}, {10, 19, fixedBody(0, 10, kSmall)}});
        put32(cblc, 4, 0xFFFFFFFF); // strikes
        QTest::newRow("strike count 2^32 - 1") << cblc << 200 << twenty;
    }
    {
        // Cut inside the second subtable's record: its range never reads.
        const QByteArray whole = cblcOf(96, {{0, 9, fixedBody(0, 10, kSmall)}, {10, 19, fixedBody(0, 10, kLarge)}});
        const QByteArray records = whole.left(8 + 48 + 8 + 4);
        QTest::newRow("truncated in the records") << records << 200 << QList<quint32>{};
        // Cut inside the second body's image size: its glyphs have no bitmap.
        QTest::newRow("truncated in the second body") << whole.left(whole.size() - 10) << 200 << firstTen;
    }
    // Three glyphs listed, then the table ends under a count of 2^32 - 1.
    QTest::newRow("listed count 2^32 - 1")
        << cblcOf(96, {{0, 100, fixedSparseBody(10, kSmall, 0xFFFFFFFF, {3, 50, 3})}}) << 100
        << QList<quint32>{3, 50};
    // Both records point at one body: the second range repeats glyphs of the first.
    {
        QByteArray cblc = cblcOf(96, {{0, 4, fixedBody(0, 10, kSmall)}, {2, 6, QByteArray()}});
        put32(cblc, 8 + 48 + 8 + 4, 16); // the second record's offset: the first body
        QTest::newRow("overlapping subtables") << cblc << 100 << QList<quint32>{0, 1, 2, 3, 4, 5, 6};
    }
    QTest::newRow("inverted range") << cblcOf(96, {{9, 0, fixedBody(0, 10, kSmall)}}) << 100 << QList<quint32>{};
    QTest::newRow("zero image size") << cblcOf(96, {{0, 9, fixedBody(0, 0, kSmall)}}) << 100 << QList<quint32>{};
}

void TestColorFontTables::hostileIndexes()
{
    QFETCH(QByteArray, cblc);
    QFETCH(int, cbdtSize);
    QFETCH(QList<quint32>, glyphs);

    const ColorFontTables tables(bitmapTables(cblc, cbdtSize));
    QVERIFY(tables.strikeSizes().size() <= 64);
    QList<quint32> found = tables.strikeBoxes(96).keys();
    std::sort(found.begin(), found.end());
    QCOMPARE(found, glyphs);
    QVERIFY(tables.lastWalkSteps() <= tables.walkBudget());
}

void TestColorFontTables::budgetBoundsTheWalk()
{
    // 4,000 distinct subtables each claiming every glyph: each glyph is read once, however many
    // subtables repeat it.
    {
        QList<Subtable> subtables;
        for (int k = 0; k < 4000; ++k) {
            subtables.append({0, 0xFFFF, fixedBody(quint32(4 * k), 64 + k % 16, kSmall)});
        }
        const ColorFontTables tables(bitmapTables(cblcOf(96, subtables), 64 * 100));
        const ColorFontTables::GlyphBoxes& boxes = tables.strikeBoxes(96);
        QCOMPARE(boxes.size(), 100); // the first subtable's images that fit in CBDT
        QVERIFY2(tables.lastWalkSteps() <= 4000 + 65536 + 1, qPrintable(QString::number(tables.lastWalkSteps())));
    }
    // 4,000 subtables of one glyph each (glyph s in subtable s), all sharing one list of 16,000
    // glyphs: read naively 64 million entries. The budget ends the walk; the subtables read before
    // it keep their glyph.
    {
        QList<quint16> listed;
        for (int g = 0; g < 16000; ++g) {
            listed.append(quint16(g));
        }
        QList<Subtable> subtables{{0, 0, fixedSparseBody(1, kSmall, 16000, listed)}};
        for (int s = 1; s < 4000; ++s) {
            subtables.append({quint16(s), quint16(s), QByteArray()});
        }
        QByteArray cblc = cblcOf(96, subtables);
        for (int s = 1; s < 4000; ++s) {
            put32(cblc, 8 + 48 + 8 * s + 4, 8 * 4000); // every record points at the one body
        }
        const ColorFontTables tables(bitmapTables(cblc, 20000));
        const ColorFontTables::GlyphBoxes& boxes = tables.strikeBoxes(96);
        QVERIFY2(tables.lastWalkSteps() <= tables.walkBudget() + 1, qPrintable(QString::number(tables.lastWalkSteps())));
        QVERIFY(tables.walkBudget() < 4000 * 16000 / 100);
        QVERIFY(boxes.contains(0));
        QVERIFY(boxes.contains(1));
        QVERIFY(!boxes.contains(3999));
    }
}

void TestColorFontTables::sbixWithinTable()
{
    // One strike of 20 ppem claiming 65,535 glyphs (maxp) with offsets for three: glyph 0 empty,
    // glyph 1 a PNG header of 7 x 9 pixels at (2, -3), glyph 2 one of 0 x 9 pixels; then the table ends.
    QByteArray png(24, 0);
    put32(png, 16, 7);
    put32(png, 20, 9);
    const QByteArray glyph = u16(2) + u16(quint16(-3)) + QByteArray("png ") + png;
    put32(png, 16, 0);
    const QByteArray blank = u16(2) + u16(quint16(-3)) + QByteArray("png ") + png;
    const int data = 4 + 4 * 4;
    QByteArray strike = u16(20) + u16(72) + u32(data) + u32(data) + u32(data + glyph.size()) +
                        u32(data + glyph.size() + blank.size()) + glyph + blank;
    ColorFontTables::Tables tables;
    tables.sbix = u16(1) + u16(1) + u32(1) + u32(12) + strike;
    tables.maxp = u32(0x00010000) + u16(0xFFFF);
    const ColorFontTables reading(tables);
    QCOMPARE(reading.strikeSizes(), QList<int>{20});
    const ColorFontTables::GlyphBoxes& boxes = reading.strikeBoxes(20);
    QCOMPARE(boxes.size(), 1);
    // The origin offset places the image's lower left, y up: 9 high from -3 up gives top -6.
    QCOMPARE(boxes.value(1), QRect(2, -6, 7, 9));
    // Each step reads one more offset of the table, not one of the 65,535 glyphs maxp claims.
    QVERIFY(reading.lastWalkSteps() <= tables.sbix.size() / 4 + 1);
}

void TestColorFontTables::colrLayersAndPaints_data()
{
    QTest::addColumn<QByteArray>("colr");
    QTest::addColumn<uint>("glyph");
    QTest::addColumn<QList<quint32>>("layers");
    QTest::addColumn<bool>("truncated");

    const QByteArray plain = colrOf({{3, 0, 1}, {7, 1, 2}}, {30, 20, 21});
    QTest::newRow("two layers") << plain << 7u << QList<quint32>{20, 21} << false;
    QTest::newRow("one layer") << plain << 3u << QList<quint32>{30} << false;
    QTest::newRow("no record") << plain << 5u << QList<quint32>{} << false;
    QTest::newRow("layers past the end") << colrOf({{7, 1, 5}}, {30, 20, 21}) << 7u << QList<quint32>{} << false;
    // As in FreeType, records that pass the table's end leave the whole table unused.
    QTest::newRow("base count past the end") << colrOf({{3, 0, 1}}, {30}, 200) << 3u << QList<quint32>{} << false;
    QTest::newRow("layer count past the end") << colrOf({{3, 0, 1}}, {30}, -1, 60000) << 3u << QList<quint32>{}
                                              << false;
    QTest::newRow("truncated header") << plain.left(12) << 7u << QList<quint32>{} << false;
    QList<quint16> many;
    QList<quint32> capped;
    for (int i = 0; i < 3000; ++i) {
        many.append(quint16(100 + i));
        if (i < ColorFontTables::kMaxLayers) {
            capped.append(quint32(100 + i));
        }
    }
    QTest::newRow("more layers than the cap") << colrOf({{9, 0, 3000}}, many) << 9u << capped << true;
}

void TestColorFontTables::colrLayersAndPaints()
{
    QFETCH(QByteArray, colr);
    QFETCH(uint, glyph);
    QFETCH(QList<quint32>, layers);
    QFETCH(bool, truncated);

    const ColorFontTables tables(colrTables(colr));
    const ColorFontTables::Layers read = tables.colrLayers(glyph);
    QCOMPARE(read.glyphs, layers);
    QCOMPARE(read.truncated, truncated);
    QVERIFY(!tables.hasColrPaint(glyph));
    QVERIFY(!tables.hasColorBitmaps());
}

void TestColorFontTables::svgDocuments()
{
    // Version 1 COLR: the v0 arrays empty, a base glyph list of glyphs 4 and 9.
    QByteArray colr = u16(1) + u16(0) + u32(0) + u32(0) + u16(0) + u32(34) + QByteArray(16, 0);
    colr += u32(2) + u16(4) + u32(0) + u16(9) + u32(0);
    const ColorFontTables paints(colrTables(colr));
    QVERIFY(paints.hasColrPaint(4));
    QVERIFY(paints.hasColrPaint(9));
    QVERIFY(!paints.hasColrPaint(5));
    // A list claiming more paint records than fit leaves the table unused.
    put32(colr, 34, 1000);
    QVERIFY(!ColorFontTables(colrTables(colr)).hasColrPaint(4));

    // SVG documents for glyphs 5..9 (inside the table) and 12 (past its end).
    const QByteArray document("<svg/>");
    QByteArray svg = u16(0) + u32(10) + u32(0);
    svg += u16(2) + u16(5) + u16(9) + u32(2 + 24) + u32(quint32(document.size())) + u16(12) + u16(12) +
           u32(2 + 24) + u32(4000);
    svg += document;
    ColorFontTables::Tables tables;
    tables.svg = svg;
    const ColorFontTables reading(tables);
    QVERIFY(reading.hasSvgDocument(5));
    QVERIFY(reading.hasSvgDocument(9));
    QVERIFY(!reading.hasSvgDocument(10));
    QVERIFY(!reading.hasSvgDocument(12));
    // An entry count past the table keeps only the records that fit.
    put16(svg, 10, 0xFFFF);
    tables.svg = svg;
    QVERIFY(ColorFontTables(tables).hasSvgDocument(7));
}

void TestColorFontTables::readOnceAcrossFontsSizesAndPages()
{
    CharacterWidget grid;
    grid.setCodePoints({0x1F7E5, 0x1F7E9});
    grid.resize(400, 200);
    QFont font(QStringList{charactertest::colourFamily()});
    grid.updateFont(font);
    const ColorFontTables* reading = grid.colorTablesForTest();
    QVERIFY(reading);
    QVERIFY(reading->isColorBitmapFont());
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    grid.render(&image);
    const int readings = ColorFontTables::readingsForTest();

    // The same font again, at another size, and another cell size: the same reading.
    grid.updateFont(font);
    font.setPixelSize(40);
    grid.updateFont(font);
    grid.setCellSizeDp(80);
    grid.render(&image);
    QCOMPARE(grid.colorTablesForTest(), reading);
    // The glyph inspector's enlarged font of the same face shares it too.
    QRawFont enlarged = QRawFont::fromFont(font);
    enlarged.setPixelSize(128);
    QCOMPARE(ColorFontTables::forFace(enlarged).get(), reading);
    QCOMPARE(ColorFontTables::readingsForTest(), readings);

    // Another face is read once, and coming back finds the first reading again.
    grid.updateFont(QFont(QStringList{charactertest::sbixFamily()}));
    QVERIFY(grid.colorTablesForTest() != reading);
    QCOMPARE(ColorFontTables::readingsForTest(), readings + 1);
    grid.updateFont(QFont(QStringList{charactertest::colourFamily()}));
    QCOMPARE(grid.colorTablesForTest(), reading);
    QCOMPARE(ColorFontTables::readingsForTest(), readings + 1);
}

void TestColorFontTables::craftedIndexDrawsAsThePlainFont()
{
    // The colour fixture with 4,000 more subtables each claiming every glyph.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/colour_index.ttf"));
    QVERIFY(id >= 0);
    const QString crafted = QFontDatabase::applicationFontFamilies(id).value(0);
    const auto centreColour = [](const QString& family) {
        CharacterWidget grid;
        grid.setCellSizeDp(80);
        grid.updateFont(QFont(QStringList{family}));
        grid.setCodePoints({0x1F7E9});
        grid.resize(200, 200);
        QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        grid.render(&image);
        return std::make_pair(image.pixelColor(grid.cellRectForIndex(0).center()), grid.colorTablesForTest()->lastWalkSteps());
    };
    const auto [plain, plainSteps] = centreColour(charactertest::colourFamily());
    const auto [hostile, hostileSteps] = centreColour(crafted);
    QCOMPARE(hostile, plain);
    QVERIFY2(hostileSteps <= plainSteps + 4000 + 65536, qPrintable(QString::number(hostileSteps)));
}

QTEST_MAIN(TestColorFontTables)
#include "tst_colorfonttables.moc"
