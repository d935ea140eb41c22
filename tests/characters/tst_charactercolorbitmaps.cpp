// The character grid on colour bitmap fonts (CBDT/CBLC and sbix): which fonts take the decoded
// path, where the decoded glyphs land against the text path's own drawing, from which strike, and
// the cache of decoded glyphs.

#include "tabs/characters/characterwidget.h"
#include "tests/characters/charactertest.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The fixtures' glyphs and the colours of their large strike, with the index and image formats of
// their CBDT bitmaps there; the small strike draws them all in kSmallStrike.
constexpr uint kOffCentre = 0x1F7E5; // 1 and 17
constexpr uint kLowRight = 0x1F7E6;  // 3 and 18
constexpr uint kWide = 0x1F7E7;      // 2 and 19
constexpr uint kFull = 0x1F7E9;      // 4 and 17
constexpr uint kBearings = 0x1F7EA;  // 5 and 19, a smaller bitmap with bearings
const QColor kRed(220, 30, 30);
const QColor kBlue(40, 80, 220);
const QColor kOrange(240, 120, 20);
const QColor kGreen(30, 160, 60);
const QColor kPurple(150, 60, 200);
const QColor kSmallStrike(240, 200, 0);

QString textOf(uint cp)
{
    const char32_t ucs4 = cp;
    return QString::fromUcs4(&ucs4, 1);
}

// A one-row grid of the code points, on a transparent base so that the ink is what has alpha.
struct Grid
{
    CharacterWidget widget;

    Grid(const QString& family, const QList<uint>& cps, int cellDp, double ratio = 1.0)
    {
        QPalette palette = kittest::lightPalette();
        palette.setColor(QPalette::Base, Qt::transparent);
        widget.setPalette(palette);
        widget.setDpr(ratio);
        widget.setCellSizeDp(cellDp);
        widget.updateFont(QFont(QStringList{family}));
        widget.setCodePoints(cps);
        const int margin = fontui::dp(4, ratio);
        widget.resize(int(cps.size()) * widget.cellSizePx() + 2 * margin, widget.cellSizePx() + 2 * margin);
    }

    QImage render(const QRegion& region = QRegion())
    {
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget.render(&image, QPoint(), region, QWidget::DrawChildren);
        return image;
    }

    QImage renderCell(int index) { return render(QRegion(widget.cellRectForIndex(index))); }
};

// Pixels of the rectangle covered at least half (grid lines are far fainter).
QRect inkIn(const QImage& image, const QRect& rect)
{
    QRect ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y).alpha() >= 128) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

QString describe(const QRect& rect)
{
    return QStringLiteral("(%1, %2) %3 x %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class TestCharacterColorBitmaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void detection_data();
    void detection();
    void inkWhereTheTextPathPutsIt_data();
    void inkWhereTheTextPathPutsIt();
    void blankGlyphsSelectionAndOtherFonts();
    void cacheBoundAndEviction();
    void fontAndRatioChangesDropTheCache();
};

void TestCharacterColorBitmaps::initTestCase()
{
    QVERIFY(charactertest::setUpColour());
}

void TestCharacterColorBitmaps::detection_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("colorBitmaps");

    QTest::newRow("CBDT/CBLC") << charactertest::colourFamily() << true;
    QTest::newRow("sbix") << charactertest::sbixFamily() << true;
    // Outlines win: such a face keeps the text path.
    QTest::newRow("CBDT beside glyf outlines") << charactertest::hybridFamily() << false;
    QTest::newRow("outlines only") << charactertest::family() << false;
}

void TestCharacterColorBitmaps::detection()
{
    QFETCH(QString, family);
    QFETCH(bool, colorBitmaps);

    Grid grid(family, {kFull}, 44);
    QCOMPARE(grid.widget.isColorBitmapFont(), colorBitmaps);
    const QImage image = grid.render();
    // Either way the glyph is drawn; only colour bitmap fonts keep decoded glyphs.
    QVERIFY(!inkIn(image, grid.widget.cellRectForIndex(0)).isEmpty());
    QCOMPARE(grid.widget.colorGlyphCacheBytes() > 0, colorBitmaps);
}

void TestCharacterColorBitmaps::inkWhereTheTextPathPutsIt_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("cp");
    QTest::addColumn<int>("cellDp");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QColor>("colour");

    const QString cbdt = charactertest::colourFamily();
    const QString sbix = charactertest::sbixFamily();
    // Ink off the bitmap's centre: the box is centred, not the ink. Below 43 pixels text layout
    // itself takes the small strike; the grid takes the large one at every size.
    QTest::newRow("CBDT 1/17, ink off centre, cell 28") << cbdt << kOffCentre << 28 << 1.0 << kRed;
    QTest::newRow("CBDT 1/17, ink off centre, cell 44") << cbdt << kOffCentre << 44 << 1.0 << kRed;
    QTest::newRow("CBDT 1/17, ink off centre, cell 80") << cbdt << kOffCentre << 80 << 1.0 << kRed;
    QTest::newRow("CBDT 1/17, ink off centre, cell 44 at ratio 2") << cbdt << kOffCentre << 44 << 2.0 << kRed;
    QTest::newRow("CBDT 3/18, ink low right, cell 56") << cbdt << kLowRight << 56 << 1.0 << kBlue;
    QTest::newRow("CBDT 2/19, wide ink, cell 64") << cbdt << kWide << 64 << 1.0 << kOrange;
    QTest::newRow("CBDT 4/17, full ink, cell 36") << cbdt << kFull << 36 << 1.0 << kGreen;
    QTest::newRow("CBDT 5/19, bitmap with bearings, cell 44") << cbdt << kBearings << 44 << 1.0 << kPurple;
    QTest::newRow("CBDT 5/19, bitmap with bearings, cell 80") << cbdt << kBearings << 80 << 1.0 << kPurple;
    QTest::newRow("sbix, ink off centre, cell 44") << sbix << kOffCentre << 44 << 1.0 << kRed;
    QTest::newRow("sbix, bitmap with bearings, cell 72") << sbix << kBearings << 72 << 1.0 << kPurple;
    QTest::newRow("sbix, full ink, cell 28 at ratio 1.5") << sbix << kFull << 28 << 1.5 << kGreen;
}

void TestCharacterColorBitmaps::inkWhereTheTextPathPutsIt()
{
    QFETCH(QString, family);
    QFETCH(uint, cp);
    QFETCH(int, cellDp);
    QFETCH(double, ratio);
    QFETCH(QColor, colour);

    // Another glyph drawn first, so that this one is placed the way most glyphs of a face are.
    Grid grid(family, {cp == kFull ? kOffCentre : kFull, cp}, cellDp, ratio);
    QVERIFY(grid.widget.isColorBitmapFont());
    const QImage image = grid.render();
    const QRect cell = grid.widget.cellRectForIndex(1);
    const QRect ink = inkIn(image, cell);
    QVERIFY(!ink.isEmpty());
    // Its box read from the bitmap tables, not measured by decoding it.
    QVERIFY(grid.widget.colorGlyphBoxFromTablesForTest(cp));

    // The text path: the glyph font at the grid's glyph pixel size, its tight rectangle centred on
    // the cell.
    QFont font(QStringList{family});
    font.setPixelSize(std::max(12, int(std::lround(0.54 * grid.widget.cellSizePx()))));
    const QRectF tight = QFontMetricsF(font).tightBoundingRect(textOf(cp));
    QImage reference(image.size(), QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    {
        QPainter painter(&reference);
        painter.setFont(font);
        painter.drawText(QPointF(cell.center()) - tight.center(), textOf(cp));
    }
    const QRect expected = inkIn(reference, cell);
    QVERIFY(!expected.isEmpty());
    const int off = std::max({std::abs(ink.left() - expected.left()), std::abs(ink.top() - expected.top()),
                              std::abs(ink.right() - expected.right()),
                              std::abs(ink.bottom() - expected.bottom())});
    QVERIFY2(off <= 1, qPrintable(describe(ink) + QStringLiteral(" against ") + describe(expected)));

    // Drawn from the large strike, whatever text layout takes at this size.
    const QColor centre = image.pixelColor(ink.center());
    QVERIFY2(kittest::near(centre, colour, 3), qPrintable(kittest::describe(centre)));
    QVERIFY(!kittest::near(centre, kSmallStrike, 40));
}

void TestCharacterColorBitmaps::blankGlyphsSelectionAndOtherFonts()
{
    const QPalette palette = kittest::lightPalette();
    // A space, a zero width space, a letter the face lacks and a colour glyph, selected.
    Grid grid(charactertest::colourFamily(), {0x20, 0x200B, 0x41, kFull}, 44);
    grid.widget.setSelectedCodePoint(kFull);
    const QImage image = grid.render();
    const auto inside = [&](int index) { return grid.widget.cellRectForIndex(index).adjusted(3, 3, -3, -3); };

    // The space: the dashed placeholder square, empty inside.
    const QColor dash = kittest::withAlpha(palette.color(QPalette::WindowText), 55);
    QVERIFY(!kittest::boundsOf(image.copy(inside(0)), dash, 6).isEmpty());
    const QPoint spaceCentre = grid.widget.cellRectForIndex(0).center();
    QCOMPARE(image.pixelColor(spaceCentre).alpha(), 0);

    // No bitmap and no advance: nothing at all.
    const QRect blank = inside(1);
    for (int y = blank.top(); y <= blank.bottom(); ++y) {
        for (int x = blank.left(); x <= blank.right(); ++x) {
            QCOMPARE(image.pixelColor(x, y).alpha(), 0);
        }
    }

    // Text layout takes the letter from another font, in the text colour.
    const QRect letter = inkIn(image, inside(2));
    QVERIFY(!letter.isEmpty());
    QVERIFY(!kittest::boundsOf(image.copy(inside(2)), palette.color(QPalette::Text), 8).isEmpty());

    // Selected: the accent fill around the glyph, which keeps its own colours.
    const QRect selected = grid.widget.cellRectForIndex(3);
    const QColor corner = image.pixelColor(selected.left() + 4, selected.top() + 4);
    QVERIFY(kittest::near(corner, fontui::accentColor(palette)));
    QVERIFY2(kittest::near(image.pixelColor(selected.center()), kGreen),
             qPrintable(kittest::describe(image.pixelColor(selected.center()))));
}

void TestCharacterColorBitmaps::cacheBoundAndEviction()
{
    const QList<uint> cps{kOffCentre, kFull, kLowRight, kWide, kBearings};
    // What each glyph costs alone.
    QList<qint64> alone;
    for (int i = 0; i < cps.size(); ++i) {
        Grid single(charactertest::colourFamily(), cps, 80);
        single.renderCell(i);
        alone.append(single.widget.colorGlyphCacheBytes());
        QVERIFY(alone.last() > 0);
    }

    Grid grid(charactertest::colourFamily(), cps, 80);
    grid.render();
    QCOMPARE(grid.widget.colorGlyphCacheBytes(), std::accumulate(alone.cbegin(), alone.cend(), qint64(0)));

    // A bound below every glyph: what the last paint drew stays, everything older goes.
    grid.widget.setColorGlyphCacheLimitForTest(0);
    QCOMPARE(grid.widget.colorGlyphCacheBytes(), 0);
    grid.renderCell(1);
    QCOMPARE(grid.widget.colorGlyphCacheBytes(), alone.at(1));
    grid.renderCell(2);
    QCOMPARE(grid.widget.colorGlyphCacheBytes(), alone.at(2));

    // Room for two: a third paint drops the oldest, never the glyph just drawn.
    const qint64 bound = alone.at(2) + alone.at(0);
    grid.widget.setColorGlyphCacheLimitForTest(bound);
    grid.renderCell(0);
    QCOMPARE(grid.widget.colorGlyphCacheBytes(), bound);
    grid.renderCell(3);
    QVERIFY(grid.widget.colorGlyphCacheBytes() <= bound);
    QVERIFY(grid.widget.colorGlyphCacheBytes() >= alone.at(3));

    // Lowering the bound evicts at once.
    grid.render();
    grid.widget.setColorGlyphCacheLimitForTest(alone.at(1));
    QVERIFY(grid.widget.colorGlyphCacheBytes() <= alone.at(1));
}

void TestCharacterColorBitmaps::fontAndRatioChangesDropTheCache()
{
    Grid grid(charactertest::colourFamily(), {kOffCentre, kFull}, 44);
    grid.render();
    QVERIFY(grid.widget.colorGlyphCacheBytes() > 0);

    // Also the same font again: its family may now be another file.
    grid.widget.updateFont(QFont(QStringList{charactertest::colourFamily()}));
    QCOMPARE(grid.widget.colorGlyphCacheBytes(), 0);
    QVERIFY(grid.widget.isColorBitmapFont());
    grid.render();
    QVERIFY(grid.widget.colorGlyphCacheBytes() > 0);

    // A cell-size step keeps the decoded glyphs.
    grid.widget.setCellSizeDp(48);
    QVERIFY(grid.widget.colorGlyphCacheBytes() > 0);

    // The ratio decides the size glyphs are decoded at.
    grid.widget.setDpr(2);
    QCOMPARE(grid.widget.colorGlyphCacheBytes(), 0);
    grid.render();
    QVERIFY(grid.widget.colorGlyphCacheBytes() > 0);

    grid.widget.updateFont(QFont(QStringList{charactertest::family()}));
    QVERIFY(!grid.widget.isColorBitmapFont());
    QCOMPARE(grid.widget.colorGlyphCacheBytes(), 0);
    grid.render();
    QCOMPARE(grid.widget.colorGlyphCacheBytes(), 0);
}

QTEST_MAIN(TestCharacterColorBitmaps)
#include "tst_charactercolorbitmaps.moc"
