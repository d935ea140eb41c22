#include "tabs/characters/characterwidget.h"
#include "tests/characters/charactertest.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Set before main runs, so family() must not need the application object or the set-up in
// initTestCase.
const QString kFamily = charactertest::family();

// The 12 points are not the size the glyphs are drawn at: selectedCharInfo expects 24 pixels in a
// cell of 44, so the grid derives the size from the cell.
QFont fixtureFont()
{
    QFont font(QStringList{kFamily});
    font.setPointSize(12);
    return font;
}

// Rows of the image that hold a pixel of the colour.
int inkRows(const QImage& image, const QColor& color)
{
    // The break counts a row once however many pixels match, so for a solid box the result is its
    // height. Blended edge rows may miss the colour, which is why the caller allows a difference
    // of one.
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (kittest::near(kittest::pixel(image, x, y), color, 8)) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class TestCharacterWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometryAtRatios();
    void cellSizeClamps();
    void heightCoversEveryRow();
    void longListScrollsPastAnyWidgetHeight();
    void clicksAndHitTesting();
    void doubleClick();
    void paintsGlyphsPlaceholdersAndHighlights();
    void clipboardImage_data();
    void clipboardImage();
    void selectedCharInfo();
    void initFromFile();
};

void TestCharacterWidget::initTestCase()
{
    // Qt Test runs this first and skips the remaining test functions when it fails.
    QVERIFY(charactertest::setUp());
}

void TestCharacterWidget::geometryAtRatios()
{
    CharacterWidget grid;
    grid.setCodePoints({0x41, 0x42, 0x43});
    grid.resize(100, 300);
    // Two columns of 44 fit into 100 pixels, and the 12 left over are split, which gives x = 6.
    // Index 2 opens the second row at y = 4 + 44 = 48. Index 3 equals the number of code points
    // and is already out of range, so it yields an empty rectangle, as -1 does.
    QCOMPARE(grid.cellSizePx(), 44);
    QCOMPARE(grid.columnCount(), 2);
    // The columns are centred; the first row starts below the 4 dp margin.
    QCOMPARE(grid.cellRectForIndex(0), QRect(6, 4, 44, 44));
    QCOMPARE(grid.cellRectForIndex(2), QRect(6, 48, 44, 44));
    QCOMPARE(grid.cellRectForIndex(3), QRect());
    QCOMPARE(grid.cellRectForIndex(-1), QRect());

    // Narrower than one cell: there is still one column, and it starts at 0 where centring would
    // give a negative x.
    grid.resize(30, 300);
    QCOMPARE(grid.columnCount(), 1);
    QCOMPARE(grid.cellRectForIndex(0).x(), 0);

    // Pixel sizes scale with the ratio: the cell is 44 * 1.5 = 66, the margin 4 * 1.5 = 6 and the
    // glyph 24 * 1.5 = 36. The size in dp stays 44.
    grid.setDpr(1.5);
    grid.resize(300, 300);
    QCOMPARE(grid.cellSizePx(), 66);
    QCOMPARE(grid.cellSizeDp(), 44);
    QCOMPARE(grid.cellRectForIndex(0).y(), 6);
    grid.setSelectedCodePoint(0x41);
    QCOMPARE(grid.selectedCharInfo().font.pixelSize(), 36);
}

void TestCharacterWidget::cellSizeClamps()
{
    CharacterWidget grid;
    // The size is held between 28 and 80 dp, and values outside move to the nearer end.
    grid.setCellSizeDp(20);
    QCOMPARE(grid.cellSizeDp(), 28);
    grid.setCellSizeDp(100);
    QCOMPARE(grid.cellSizeDp(), 80);
    grid.setDpr(2);
    QCOMPARE(grid.cellSizePx(), 160);
    // A ratio of 0 counts as 1, so the cell goes back to 80 pixels and does not vanish.
    grid.setDpr(0);
    QCOMPARE(grid.cellSizePx(), 80);
}

void TestCharacterWidget::heightCoversEveryRow()
{
    CharacterWidget grid;
    QCOMPARE(grid.heightForWidth(448), 0);
    QList<uint> cps;
    for (uint cp = 0x41; cp < 0x41 + 25; ++cp) {
        cps.append(cp);
    }
    grid.setCodePoints(cps);
    // Ten columns at 448 pixels: three rows and the two margins.
    QCOMPARE(grid.heightForWidth(448), 3 * 44 + 8);

    // Tall enough: no scroll bar, the cells take the whole width.
    grid.resize(448, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QScrollBar* bar = grid.verticalScrollBar();
    QVERIFY(!bar->isVisible());
    QCOMPARE(grid.viewportRect(), QRect(0, 0, 448, 300));
    QCOMPARE(grid.columnCount(), 10);

    // Shorter than its rows: the grid keeps the height it is given and scrolls the rows with a bar
    // beside the cells, down to the bottom margin below the last row.
    grid.resize(448, 100);
    QVERIFY(bar->isVisible());
    const int barWidth = bar->width();
    QVERIFY(barWidth > 0);
    QCOMPARE(grid.viewportRect(), QRect(0, 0, 448 - barWidth, 100));
    QCOMPARE(bar->geometry(), QRect(448 - barWidth, 0, barWidth, 100));
    const int columns = (448 - barWidth - 8) / 44;
    QCOMPARE(grid.columnCount(), columns);
    const int rows = (25 + columns - 1) / columns;
    QCOMPARE(bar->maximum(), rows * 44 + 8 - 100);
    QCOMPARE(bar->pageStep(), 100);
    bar->setValue(bar->maximum());
    QCOMPARE(grid.scrollOffset(), bar->maximum());
    QCOMPARE(grid.cellRectForIndex(24).bottom(), 100 - 4 - 1);
    // The hit test follows the scrolled rows.
    QSignalSpy codes(&grid, &CharacterWidget::selectionChangedCodePoint);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRectForIndex(24).center());
    QCOMPARE(codes.takeFirst().at(0).toUInt(), 0x41u + 24);
    // The pointer over the bar meets the bar.
    QCOMPARE(grid.childAt(bar->geometry().center()), bar);

    // Right to left, as a scroll area places it: the bar on the left, the cells beside it.
    grid.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(bar->geometry(), QRect(0, 0, barWidth, 100));
    QCOMPARE(grid.viewportRect(), QRect(barWidth, 0, 448 - barWidth, 100));
    QVERIFY(grid.cellRectForIndex(0).left() >= barWidth);
}

// More rows than any widget can be tall: the bar counts fractions of the content, its maximum is
// the last row, and every position in between is reachable.
void TestCharacterWidget::longListScrollsPastAnyWidgetHeight()
{
    CharacterWidget grid;
    QList<uint> cps;
    for (uint cp = 1; cp <= 0x10FFFF; ++cp) {
        if (cp < 0xD800 || cp > 0xDFFF) {
            cps.append(cp);
        }
    }
    grid.setCodePoints(cps);
    grid.resize(100, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.columnCount(), 1);
    const qint64 content = qint64(44) * cps.size() + 8;
    QVERIFY(content > QWIDGETSIZE_MAX);
    QScrollBar* bar = grid.verticalScrollBar();
    QVERIFY(bar->maximum() > 0 && bar->maximum() < content);

    bar->setValue(bar->maximum());
    QCOMPARE(grid.scrollOffset(), content - 400);
    const int last = int(cps.size()) - 1;
    QVERIFY(grid.viewportRect().contains(grid.cellRectForIndex(last)));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRectForIndex(last).center());
    QCOMPARE(grid.selectedCodePoint(), 0x10FFFFu);

    bar->setValue(bar->maximum() / 4);
    QVERIFY(std::abs(4 * grid.scrollOffset() - (content - 400)) <= 4 * 44);

    // Scrolled to a row far down, with the margin asked for.
    grid.ensureIndexVisible(700000, 30);
    const QRect cell = grid.cellRectForIndex(700000);
    QVERIFY(grid.viewportRect().contains(cell));
    QCOMPARE(cell.center().y() + 30, 400);
    QCOMPARE(bar->value(), int(std::llround(double(grid.scrollOffset()) * bar->maximum() / (content - 400))));
    grid.scrollToTop();
    QCOMPARE(grid.scrollOffset(), 0);
    QCOMPARE(bar->value(), 0);
}

void TestCharacterWidget::clicksAndHitTesting()
{
    CharacterWidget grid;
    // At a width of 100 the five code points form two columns: 0x41 and 0x42, then 0x43 and
    // 0x1F600, then 0xE9 with nothing beside it.
    grid.setCodePoints({0x41, 0x42, 0x43, 0x1F600, 0xE9});
    grid.resize(100, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QSignalSpy codes(&grid, &CharacterWidget::selectionChangedCodePoint);
    QSignalSpy chars(&grid, &CharacterWidget::selectionChanged);
    QSignalSpy focus(&grid, &CharacterWidget::interactionClearFocus);

    // The point is written as left margin, cells passed, and 10 pixels into the cell: x = 60 is in
    // the second column, y = 14 in the first row. takeFirst also empties the spy, so the next step
    // starts from nothing.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(6 + 44 + 10, 4 + 10));
    QCOMPARE(codes.takeFirst().at(0).toUInt(), 0x42u);
    QCOMPARE(chars.takeFirst().at(0).value<QChar>(), QChar(u'B'));
    QCOMPARE(focus.size(), 1);
    QCOMPARE(grid.selectedCodePoint(), 0x42u);

    // Beyond the BMP: the code point, but no character.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(6 + 44 + 10, 4 + 44 + 10));
    // A QChar holds 16 bits, so 0x1F600 cannot be sent through selectionChanged; that signal stays
    // silent and sends no half of a surrogate pair.
    QCOMPARE(codes.takeFirst().at(0).toUInt(), 0x1F600u);
    QVERIFY(chars.isEmpty());

    // The margins left and right of the columns, the cell after the last and below the last row.
    for (const QPoint& empty : {QPoint(2, 20), QPoint(96, 20), QPoint(6 + 44 + 10, 4 + 88 + 10), QPoint(20, 150)}) {
        // Selecting again gives the click something to clear. It must not emit, or takeFirst would
        // return its 0x41 in place of the 0 from the click.
        grid.setSelectedCodePoint(0x41);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, empty);
        QCOMPARE(codes.takeFirst().at(0).toUInt(), 0u);
        // Clearing does send selectionChanged, with a null character, unlike the selection of a
        // code point beyond the BMP.
        QCOMPARE(chars.takeFirst().at(0).value<QChar>(), QChar());
        QCOMPARE(grid.selectedCodePoint(), 0u);
    }

    // A press on the selected cell reports it again; other buttons do nothing.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(20, 20));
    // Two clicks give two signals, so the release sends none and an unchanged selection is not
    // swallowed.
    QCOMPARE(codes.size(), 2);
    codes.clear();
    QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(6 + 44 + 10, 4 + 10));
    QVERIFY(codes.isEmpty());
    QCOMPARE(grid.selectedCodePoint(), 0x41u);

    // A new list keeps the selection; setting it programmatically says nothing.
    grid.setCodePoints({0x41});
    QCOMPARE(grid.selectedCodePoint(), 0x41u);
    // 0x42 is no longer in the list, and the setter stays silent for it too.
    grid.setSelectedCodePoint(0x42);
    QVERIFY(codes.isEmpty());
}

void TestCharacterWidget::doubleClick()
{
    CharacterWidget grid;
    grid.setCodePoints({0x41, 0x1F600});
    grid.resize(100, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy codes(&grid, &CharacterWidget::characterDoubleClickedCodePoint);
    QSignalSpy chars(&grid, &CharacterWidget::characterDoubleClicked);
    QSignalSpy focus(&grid, &CharacterWidget::interactionClearFocus);

    // mouseDClick also sends an ordinary press and release, which may ask for the focus to be
    // cleared as well, so the test below only wants at least one such signal.
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes.at(0).at(0).toUInt(), 0x41u);
    QCOMPARE(chars.at(0).at(0).value<QChar>(), QChar(u'A'));
    QVERIFY(!focus.isEmpty());

    QTest::mouseDClick(&grid, Qt::LeftButton, {}, QPoint(6 + 44 + 10, 20));
    QCOMPARE(codes.size(), 2);
    QCOMPARE(codes.at(1).at(0).toUInt(), 0x1F600u);
    // Still the one character from the first double click: 0x1F600 is reported as a code point
    // only.
    QCOMPARE(chars.size(), 1);

    // Below the only row there is no cell, so nothing is added.
    QTest::mouseDClick(&grid, Qt::LeftButton, {}, QPoint(20, 200));
    QCOMPARE(codes.size(), 2);
}

void TestCharacterWidget::paintsGlyphsPlaceholdersAndHighlights()
{
    const QPalette palette = kittest::lightPalette();
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor windowText = palette.color(QPalette::WindowText);
    const QColor accent = fontui::accentColor(palette);

    CharacterWidget grid;
    grid.setPalette(palette);
    grid.updateFont(fixtureFont());
    // Space, no-break space, zero width space, two boxes (the second selected), one hovered box.
    grid.setCodePoints({0x20, 0xA0, 0x200B, 0x41, 0x42, 0x43});
    // Wide enough for six columns, which puts all six cells in one row and leaves (272 - 264) / 2
    // = 4 pixels on both sides.
    grid.resize(6 * 44 + 8, 60);
    grid.setSelectedCodePoint(0x42);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QPointF hover = grid.cellRectForIndex(5).center();
    // The move is sent straight to the grid with no button held, so the hover does not depend on
    // where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, hover, grid.mapToGlobal(hover), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &move);

    const QImage image = kittest::render(&grid);
    const auto cell = [&](int index) { return grid.cellRectForIndex(index); };
    // The inset of 3 pixels keeps the grid lines out of the samples.
    const auto inside = [&](int index) { return cell(index).adjusted(3, 3, -3, -3); };

    // Blank characters with an advance: a dashed square of 18 pixels around the centre, empty inside.
    const QColor dash = kittest::over(base, kittest::withAlpha(windowText, 55));
    for (const int index : {0, 1}) {
        const QRect marked = kittest::boundsOf(image.copy(inside(index)), dash, 6);
        QVERIFY2(!marked.isEmpty(), qPrintable(QString::number(index)));
        // A one pixel outline around 18 pixels covers 18 + 1 = 19 from edge to edge.
        QVERIFY2(std::abs(marked.width() - 19) <= 1 && std::abs(marked.height() - 19) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(marked.width()).arg(marked.height())));
        const QPoint centre = cell(index).center();
        QVERIFY(kittest::near(kittest::pixel(image, centre.x(), centre.y()), base));
    }
    // Zero width and no advance: nothing inside the cell.
    const QRect blank = inside(2);
    for (int y = blank.top(); y <= blank.bottom(); ++y) {
        for (int x = blank.left(); x <= blank.right(); ++x) {
            QVERIFY2(kittest::near(kittest::pixel(image, x, y), base),
                     qPrintable(kittest::describe(kittest::pixel(image, x, y))));
        }
    }
    // A box in the text colour, its ink centred on the cell's centre (21, 21).
    const QPoint boxCentre = cell(3).center();
    QVERIFY(kittest::near(kittest::pixel(image, boxCentre.x(), boxCentre.y()), text));
    // Bounds are measured in the copied cell, so they count from its own corner: (0 + 43) / 2 =
    // 21.
    const QRect ink = kittest::boundsOf(image.copy(cell(3)), text, 6);
    QVERIFY2(std::abs(ink.center().x() - 21) <= 1 && std::abs(ink.center().y() - 21) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(ink.center().x()).arg(ink.center().y())));
    // The selected cell: accent fill, glyph in the highlighted-text colour.
    const QPoint selected = cell(4).center();
    QVERIFY(kittest::near(kittest::pixel(image, selected.x(), selected.y()),
                          palette.color(QPalette::HighlightedText)));
    // Four pixels in from the corner is past the grid line but still outside the glyph, so the
    // fill shows alone.
    QVERIFY(kittest::near(kittest::pixel(image, cell(4).left() + 4, cell(4).top() + 4), accent));
    // The hovered cell: a faint fill.
    const QColor hoverFill = kittest::over(base, kittest::withAlpha(windowText, 14));
    QVERIFY2(kittest::near(kittest::pixel(image, cell(5).left() + 4, cell(5).top() + 4), hoverFill, 2),
             qPrintable(kittest::describe(kittest::pixel(image, cell(5).left() + 4, cell(5).top() + 4))));
    // Grid lines, each pixel once: the shared corner has the line colour, not twice its alpha.
    const QColor line = kittest::over(base, kittest::withAlpha(windowText, 12));
    const QRect first = cell(0);
    // QRect's right and bottom are the last pixels inside the cell, so this samples the corner
    // where the two lines meet. Two layers of alpha 12 would come to about 23.
    QVERIFY(kittest::near(kittest::pixel(image, first.right(), first.bottom()), line, 2));
    QVERIFY(kittest::near(kittest::pixel(image, first.left(), first.top()), line, 2));
}

void TestCharacterWidget::clipboardImage_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("glyphPixels");

    // Side max(96 dp, two cells): 96 at ratio 1; max(192, 176) = 192 at ratio 2, drawn at ratio 2.
    QTest::newRow("ratio 1") << 1.0 << 96 << 56;
    QTest::newRow("ratio 2") << 2.0 << 384 << 222;
}

void TestCharacterWidget::clipboardImage()
{
    QFETCH(double, ratio);
    QFETCH(int, pixels);
    QFETCH(int, glyphPixels);

    CharacterWidget grid;
    grid.setPalette(kittest::lightPalette());
    grid.updateFont(fixtureFont());
    grid.setDpr(ratio);
    grid.setCodePoints({0x41});
    // Without a selection there is no picture, even though the list has an entry.
    QVERIFY(grid.getSelectedCharPix().isNull());

    grid.setSelectedCodePoint(0x41);
    const QPixmap pixmap = grid.getSelectedCharPix();
    // QPixmap counts device pixels, so at ratio 2 a side of 192 comes back as 384.
    QCOMPARE(pixmap.size(), QSize(pixels, pixels));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // The box is 0.7 em tall.
    const int rows = inkRows(pixmap.toImage(), kittest::lightPalette().color(QPalette::Text));
    // Expected are 0.7 * 56 = 39.2, so 39 rows, and 0.7 * 222 = 155.4, so 155, each give or take
    // one.
    QVERIFY2(std::abs(rows - int(std::lround(0.7 * glyphPixels))) <= 1, qPrintable(QString::number(rows)));
}

void TestCharacterWidget::selectedCharInfo()
{
    CharacterWidget grid;
    grid.updateFont(fixtureFont());
    grid.setCodePoints({0x41, 0x1F600});

    const CharacterWidget::SelectedCharInfo none = grid.selectedCharInfo();
    // With nothing selected the fields hold defaults, so a caller can test for code point 0.
    QCOMPARE(none.codePoint, 0u);
    QVERIFY(none.ch.isNull());
    QCOMPARE(none.font, QFont());
    QCOMPARE(none.cellSizePx, 0);

    grid.setSelectedCodePoint(0x41);
    const CharacterWidget::SelectedCharInfo bmp = grid.selectedCharInfo();
    QCOMPARE(bmp.codePoint, 0x41u);
    QCOMPARE(bmp.ch, QChar(u'A'));
    QCOMPARE(bmp.font.families().value(0), kFamily);
    QCOMPARE(bmp.font.pixelSize(), 24);
    QCOMPARE(bmp.cellSizePx, 44);

    grid.setSelectedCodePoint(0x1F600);
    const CharacterWidget::SelectedCharInfo astral = grid.selectedCharInfo();
    QCOMPARE(astral.codePoint, 0x1F600u);
    // The null character alone therefore does not mean "no selection"; the code point has to be
    // checked.
    QVERIFY(astral.ch.isNull());
}

void TestCharacterWidget::initFromFile()
{
    CharacterWidget grid;
    grid.init(charactertest::fontPath());
    // 94 printable ASCII boxes, four more boxes and one beyond the BMP, three blank characters.
    QCOMPARE(grid.getCharCount(), 94 + 5 + 3);
    // The macro must expand to a string literal, since it is joined with the path at compile time.
    // A file that cannot be opened also empties the grid: none of the 102 characters loaded before
    // remain.
    grid.init(QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/no-such-font.ttf"));
    QCOMPARE(grid.getCharCount(), 0);
}

QTEST_MAIN(TestCharacterWidget)
#include "tst_characterwidget.moc"
