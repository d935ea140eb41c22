// The grid and its clipboard image given glyphs whose boxes are absurd at the drawn size, beside
// large glyphs that are not: nothing crashes, absurd glyphs stay inside their cells, the sane
// ones still draw ink.

#include "tabs/characters/characterwidget.h"
#include "tests/characters/charactertest.h"
#include "tests/widgetkit/craftedtest.h"
#include "tests/widgetkit/kittest.h"

#include <QTest>

namespace {

enum class Expect { Ink, Bounded };

struct CellCase
{
    uint codePoint;
    Expect expect;
};

} // namespace

// The inkCells and boundedCells columns hold this type; QTest keeps data cells by meta-type, and
// QFETCH must name exactly the type given to addColumn.
Q_DECLARE_METATYPE(QList<uint>)

class TestCharacterCraftedGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gridDrawsAroundAbsurdGlyphs_data();
    void gridDrawsAroundAbsurdGlyphs();
    void clipboardImageOfAbsurdGlyph_data();
    void clipboardImageOfAbsurdGlyph();
};

void TestCharacterCraftedGlyphs::initTestCase()
{
    // This suite does not go through charactertest::setUp(), so it sets the square-corner override
    // itself; the pixels compared below then do not depend on the system.
    fontui::setWin11OrLaterOverrideForTest(false);
    // The tests pick their fonts by family name, and Qt silently substitutes another font for an
    // unknown family. Failing here keeps the pixel checks from running on the wrong glyphs.
    QVERIFY(craftedtest::registerRaw());
}

void TestCharacterCraftedGlyphs::gridDrawsAroundAbsurdGlyphs_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QList<uint>>("inkCells");
    QTest::addColumn<QList<uint>>("boundedCells");

    // A ordinary, W 20 em (its ink fills its cell); X millions of units, Y its composite.
    for (const double ratio : {1.0, 2.0}) {
        // Code points in inkCells must show text colour at their cell's centre. Those in
        // boundedCells get no check of their own; they are judged by the A cells around them.
        QTest::addRow("delta at %g", ratio) << craftedtest::deltaFamily() << ratio << QList<uint>{0x41, 0x57}
                                            << QList<uint>{0x58, 0x59};
        QTest::addRow("cff at %g", ratio) << craftedtest::cffFamily() << ratio << QList<uint>{0x41, 0x57}
                                          << QList<uint>{0x58};
        // M 4 em at a 16-unit em, Z 2,000 em, R 2,000 em right of its origin.
        QTest::addRow("tiny em at %g", ratio) << craftedtest::tinyFamily() << ratio << QList<uint>{0x41, 0x4D}
                                              << QList<uint>{0x5A, 0x52};
    }
}

void TestCharacterCraftedGlyphs::gridDrawsAroundAbsurdGlyphs()
{
    QFETCH(QString, family);
    QFETCH(double, ratio);
    QFETCH(QList<uint>, inkCells);
    QFETCH(QList<uint>, boundedCells);

    const QPalette palette = kittest::lightPalette();
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    QFont font(QStringList{family});
    font.setPointSize(12);

    // Every absurd cell sits between two ordinary boxes (A), whose corners must stay blank.
    QList<uint> codePoints;
    // For the delta rows, bounded {X, Y} and ink {A, W} give A X A Y A A W: seven cells, with an A
    // on both sides of X and of Y.
    for (const uint cp : std::as_const(boundedCells)) {
        codePoints << 0x41 << cp;
    }
    codePoints << 0x41;
    codePoints += inkCells;

    CharacterWidget grid;
    grid.setPalette(palette);
    grid.setDpr(ratio);
    grid.updateFont(font);
    grid.setCodePoints(codePoints);
    // Read after setDpr, since the pixel size follows the ratio. The width holds all the cells in
    // one row plus a margin at each end, so each absurd glyph has its A neighbours directly left
    // and right.
    const int cell = grid.cellSizePx();
    grid.resize(int(codePoints.size()) * cell + 2 * fontui::dp(4, ratio), cell + 2 * fontui::dp(4, ratio));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    const QImage image = kittest::render(&grid);
    for (int index = 0; index < codePoints.size(); ++index) {
        const uint cp = codePoints.at(index);
        const QRect rect = grid.cellRectForIndex(index);
        // Names the failing cell: in the delta rows, index 1 reads "U+0058 at 1".
        const QString where = QStringLiteral("U+%1 at %2").arg(cp, 4, 16, QLatin1Char('0')).arg(index);
        if (cp == 0x41 || inkCells.contains(cp)) {
            QVERIFY2(kittest::near(kittest::pixel(image, rect.center().x(), rect.center().y()), text, 8),
                     qPrintable(where));
        }
        if (cp == 0x41) {
            // The box is 0.4 em wide: the cell's corners are blank.
            for (const QPoint corner : {rect.topLeft() + QPoint(4, 4), rect.bottomRight() - QPoint(4, 4)}) {
                QVERIFY2(kittest::near(kittest::pixel(image, corner.x(), corner.y()), base, 8),
                         qPrintable(where + QStringLiteral(": ") +
                                    kittest::describe(kittest::pixel(image, corner.x(), corner.y()))));
            }
        }
    }
}

void TestCharacterCraftedGlyphs::clipboardImageOfAbsurdGlyph_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("codePoint");
    // False asks just for a non-null image, as the place of an absurd glyph's ink is not
    // specified; true also checks the centre pixel.
    QTest::addColumn<bool>("ink");

    QTest::newRow("delta X") << craftedtest::deltaFamily() << 0x58u << false;
    QTest::newRow("composite of X") << craftedtest::deltaFamily() << 0x59u << false;
    QTest::newRow("2,000 em") << craftedtest::tinyFamily() << 0x5Au << false;
    QTest::newRow("2,000 em from its origin") << craftedtest::tinyFamily() << 0x52u << false;
    QTest::newRow("20 em") << craftedtest::deltaFamily() << 0x57u << true;
    QTest::newRow("CFF delta X") << craftedtest::cffFamily() << 0x58u << false;
    QTest::newRow("CFF 20 em") << craftedtest::cffFamily() << 0x57u << true;
    QTest::newRow("4 em at a 16-unit em") << craftedtest::tinyFamily() << 0x4Du << true;
}

void TestCharacterCraftedGlyphs::clipboardImageOfAbsurdGlyph()
{
    QFETCH(QString, family);
    QFETCH(uint, codePoint);
    QFETCH(bool, ink);

    const QPalette palette = kittest::lightPalette();
    QFont font(QStringList{family});
    font.setPointSize(12);
    CharacterWidget grid;
    grid.setPalette(palette);
    grid.updateFont(font);
    grid.setCodePoints({0x41, codePoint});
    // getSelectedCharPix() works from the selection, so the character has to be listed and
    // selected first. The widget is never shown here: the image does not come from the screen.
    grid.setSelectedCodePoint(codePoint);
    const QImage image = grid.getSelectedCharPix().toImage();
    QVERIFY(!image.isNull());
    if (ink) {
        // A square several em wide, centred: it covers the image's centre.
        const QColor centre = kittest::pixel(image, image.width() / 2, image.height() / 2);
        // The expected colour is the palette's plain text colour, not the highlighted one,
        // although the character is selected.
        QVERIFY2(kittest::near(centre, palette.color(QPalette::Text), 8), qPrintable(kittest::describe(centre)));
    }
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCharacterCraftedGlyphs)
#include "tst_charactercraftedglyphs.moc"
