/*
 * Exercises a preview that draws one line of text at a ladder of point sizes, one row per size.
 * Most tests build a tab, give it a font provider backed by the fixture font, change the current
 * size or send mouse and wheel events, then read rows, signals and scroll position back through
 * the tab's inner widget. The export tests take a pixmap or a paint function from the tab, and the
 * last test drives the widget without a tab. The font family and provider are shared members
 * filled in initTestCase(), so that setup has to run before the other tests.
 */
#include "tabs/text/waterfalltab.h"

#include "tabs/text/waterfallwidget.h"
#include "texttest.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The ladder expected when the current size adds no row: it is already listed, as 16 is, or it is
// not positive. Another size gets one extra row in its sorted place, so 13 lands between 12 and
// 14.
const QList<int> kDefaults{10, 12, 14, 16, 18, 24, 28, 36, 48, 72};
const QString kDefaultLine =
    QStringLiteral("Why, sometimes I've believed as many as six impossible things before breakfast.");

QList<int> ladderOf(const WaterfallTab& tab)
{
    return tab.waterfallWidget()->ladder();
}

// The position is in the widget's own coordinates, the same ones rowRect() answers in, and is
// rounded to whole pixels before the click.
void clickAt(QWidget* widget, const QPointF& position)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position.toPoint());
}

} // namespace

class TestTextWaterfall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ladderFollowsCurrentSize_data();
    void ladderFollowsCurrentSize();
    void firstLineOnly_data();
    void firstLineOnly();
    void rowFontsFromProvider();
    void clickPicksSize();
    void clickWhileRowsRebuild();
    void ctrlWheelPerNotch_data();
    void ctrlWheelPerNotch();
    void wheelWithoutCtrlScrolls();
    void currentRowScrolledIntoView();
    void exportSizes();
    void exportPaintAfterWidgetIsGone();
    void emptyLadderHasNoRows();

private:
    QString boxes;
    std::function<QFont(int)> boxProvider;
};

void TestTextWaterfall::initTestCase()
{
    boxes = texttest::addFixtureFont("text_boxes.ttf");
    QVERIFY(!boxes.isEmpty());
    // Text without a font of its own also uses the fixture font, so the results do not depend on
    // the fonts installed on the machine.
    QApplication::setFont(texttest::fixtureFont(boxes, 9));
    // The lambda holds its own copy of the family name, so a copied provider does not reach back
    // into the test object.
    const QString family = boxes;
    boxProvider = [family](int pt) { return texttest::fixtureFont(family, pt); };
}

void TestTextWaterfall::ladderFollowsCurrentSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("ladder");
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("13") << 13 << QList<int>{10, 12, 13, 14, 16, 18, 24, 28, 36, 48, 72} << true;
    QTest::newRow("16") << 16 << kDefaults << true;
    QTest::newRow("150") << 150 << QList<int>{10, 12, 14, 16, 18, 24, 28, 36, 48, 72, 150} << true;
    // Zero and negative sizes add no row, yet highlightedSize() still returns them unchanged, so
    // no ladder entry matches the highlight.
    QTest::newRow("0") << 0 << kDefaults << false;
    QTest::newRow("negative") << -5 << kDefaults << false;
}

void TestTextWaterfall::ladderFollowsCurrentSize()
{
    QFETCH(int, size);
    QFETCH(QList<int>, ladder);
    QFETCH(bool, highlighted);
    WaterfallTab tab;
    tab.setFontProvider(boxProvider);
    tab.setCurrentSize(size);
    QCOMPARE(ladderOf(tab), ladder);
    QCOMPARE(tab.waterfallWidget()->highlightedSize(), size);
    QCOMPARE(ladder.contains(tab.waterfallWidget()->highlightedSize()), highlighted);

    // Another size takes the extra row's place.
    tab.setCurrentSize(20);
    // At most one extra row exists at a time. In the row "13" the 13 leaves the ladder when 20
    // comes in, and rowRect(13) then turns null.
    QCOMPARE(ladderOf(tab), (QList<int>{10, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72}));
    for (int pt : ladderOf(tab)) {
        QVERIFY(tab.waterfallWidget()->rowRect(pt).isValid());
    }
    QVERIFY(tab.waterfallWidget()->rowRect(13).isNull());
}

void TestTextWaterfall::firstLineOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << kDefaultLine;
    // Text made up of spaces, tabs and line breaks counts as empty and brings the default line
    // back.
    QTest::newRow("blank") << QStringLiteral(" \n \t ") << kDefaultLine;
    QTest::newRow("one line") << QStringLiteral("  Hello  ") << QStringLiteral("Hello");
    QTest::newRow("two lines") << QStringLiteral("first line\nsecond") << QStringLiteral("first line");
    // Blank lines are skipped before the first line is taken and trimmed: the two leading breaks
    // go, "  third one " becomes "third one" and "next" is ignored.
    QTest::newRow("leading blank lines") << QStringLiteral("\n\n  third one \nnext") << QStringLiteral("third one");
}

void TestTextWaterfall::firstLineOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    WaterfallTab tab;
    // The default line is already there before a text has been set.
    QCOMPARE(tab.waterfallWidget()->previewText(), kDefaultLine);
    tab.setPreviewText(text);
    QCOMPARE(tab.waterfallWidget()->previewText(), shown);
}

void TestTextWaterfall::rowFontsFromProvider()
{
    WaterfallTab tab;
    // Without a provider a row falls back to the default QFont.
    QCOMPARE(tab.waterfallWidget()->rowFont(0), QFont());
    QList<int> asked;
    tab.setFontProvider([&asked, this](int pt) {
        asked << pt;
        return boxProvider(pt);
    });
    // Setting the provider asks for the row fonts at once, one request per size in ascending
    // order. A second request for a size would already fail this comparison.
    QCOMPARE(asked, kDefaults);
    // A size below one still ends up as a valid font of 1 point.
    QCOMPARE(tab.waterfallWidget()->rowFont(-3).pointSize(), 1);
    QCOMPARE(tab.waterfallWidget()->rowFont(30).family(), boxes);

    // Rows grow with their size; the taller font makes the taller row.
    const QRectF small = tab.waterfallWidget()->rowRect(10);
    const QRectF large = tab.waterfallWidget()->rowRect(72);
    // 72 is 7.2 times 10, so a factor of 2 holds even when the rows contain a fixed amount of
    // space besides the text.
    QVERIFY(large.height() > 2 * small.height());
    // Small sizes keep a minimum row height, which also leaves a usable click target.
    QVERIFY(small.height() >= 28);
}

void TestTextWaterfall::clickPicksSize()
{
    WaterfallTab tab;
    tab.setFontProvider(boxProvider);
    tab.resize(700, 500);
    tab.show();
    // Row rectangles depend on the width the layout hands out, so the window has to be on screen
    // before positions are read.
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    WaterfallWidget* widget = tab.waterfallWidget();
    QSignalSpy sizes(&tab, &WaterfallTab::sigSizeClicked);
    QSignalSpy focus(&tab, &WaterfallTab::sigInteractionClearFocus);

    clickAt(widget, widget->rowRect(24).center());
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.at(0).at(0).toInt(), 24);
    QCOMPARE(focus.count(), 1);

    // Below the last row and with another button: nothing.
    const QRectF last = widget->rowRect(72);
    // Three pixels under the last row belongs to no size, so the click must not fall back to the
    // nearest row.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, int(last.bottom()) + 3));
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, widget->rowRect(12).center().toPoint());
    QCOMPARE(sizes.count(), 1);
}

// The connected slot runs directly inside the widget's click handling. The handler therefore
// cannot rely on its row data once the signal is out, because setCurrentSize() and refreshFont()
// have replaced it by then.
void TestTextWaterfall::clickWhileRowsRebuild()
{
    WaterfallTab tab;
    tab.setFontProvider(boxProvider);
    tab.resize(700, 500);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // The view answers a click by setting the size, which rebuilds the rows at once.
    connect(&tab, &WaterfallTab::sigSizeClicked, &tab, [&tab](int pt) {
        tab.setCurrentSize(pt + 1);
        tab.refreshFont();
    });
    WaterfallWidget* widget = tab.waterfallWidget();
    clickAt(widget, widget->rowRect(36).center());
    QCOMPARE(widget->highlightedSize(), 37);
    // 37 is now the extra row. Clicking it sets 38, which takes its place, so 37 is gone from the
    // ladder afterwards.
    clickAt(widget, widget->rowRect(37).center());
    QCOMPARE(widget->highlightedSize(), 38);
    QVERIFY(!ladderOf(tab).contains(37));
}

// A wheel notch is 120 units. Smaller deltas add up: six events of 24 make 144, which crosses 120
// on the fifth event and gives one step with 24 left over. A single delta of 240 gives one signal
// carrying 2, not two signals carrying 1.
void TestTextWaterfall::ctrlWheelPerNotch_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("notch") << QList<int>{120, -120} << int(Qt::ControlModifier) << QList<int>{1, -1};
    QTest::newRow("ctrl shift") << QList<int>{-120} << int(Qt::ControlModifier | Qt::ShiftModifier)
                                << QList<int>{-1};
    QTest::newRow("high resolution") << QList<int>{24, 24, 24, 24, 24, 24} << int(Qt::ControlModifier)
                                     << QList<int>{1};
    QTest::newRow("fast turn") << QList<int>{240} << int(Qt::ControlModifier) << QList<int>{2};
    QTest::newRow("horizontal only") << QList<int>{0} << int(Qt::ControlModifier) << QList<int>{};
}

void TestTextWaterfall::ctrlWheelPerNotch()
{
    QFETCH(QList<int>, deltas);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, steps);
    WaterfallTab tab;
    tab.setFontProvider(boxProvider);
    tab.resize(600, 200);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto* scroll = tab.findChild<QScrollArea*>(QStringLiteral("waterfall_scroll"));
    QSignalSpy zoom(&tab, &WaterfallTab::sigZoomRequested);
    QSignalSpy focus(&tab, &WaterfallTab::sigInteractionClearFocus);
    for (int dy : deltas) {
        // A zero vertical delta is sent with 120 in the last argument instead, for the horizontal
        // case. The event must be accepted even when it yields no step, or it would travel on to
        // the scroll area.
        QVERIFY(texttest::sendWheel(tab.waterfallWidget(), dy, Qt::KeyboardModifiers(modifiers), dy ? 0 : 120));
    }
    QList<int> got;
    // The const view keeps the range loop from detaching the spy's list.
    for (const QList<QVariant>& call : std::as_const(zoom)) {
        got << call.at(0).toInt();
    }
    QCOMPARE(got, steps);
    // Focus is cleared once per zoom request and not once per wheel event, so the six small events
    // count as one.
    QCOMPARE(focus.count(), steps.size());
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
}

void TestTextWaterfall::wheelWithoutCtrlScrolls()
{
    WaterfallTab tab;
    tab.setFontProvider(boxProvider);
    // 10 is the topmost row, so bringing it into view leaves the bar at the top and a downward
    // wheel has room to move.
    tab.setCurrentSize(10);
    tab.resize(600, 200);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto* scroll = tab.findChild<QScrollArea*>(QStringLiteral("waterfall_scroll"));
    QSignalSpy zoom(&tab, &WaterfallTab::sigZoomRequested);
    // The rows leave a plain wheel to their parent, the scroll area's viewport, which scrolls.
    QVERIFY(!texttest::sendWheel(tab.waterfallWidget(), -120, Qt::NoModifier));
    QVERIFY(texttest::sendWheel(scroll->viewport(), -120, Qt::NoModifier));
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    QCOMPARE(zoom.count(), 0);
}

void TestTextWaterfall::currentRowScrolledIntoView()
{
    WaterfallTab tab;
    tab.setFontProvider(boxProvider);
    tab.resize(600, 220);
    // Set while hidden: brought into view once shown.
    tab.setCurrentSize(72);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto* scroll = tab.findChild<QScrollArea*>(QStringLiteral("waterfall_scroll"));
    // The bar's value is the widget's y position at the upper edge of the viewport. The extra
    // pixel allows for row edges that are not whole numbers.
    const auto rowVisible = [&](int pt) {
        const QRectF row = tab.waterfallWidget()->rowRect(pt);
        const int top = scroll->verticalScrollBar()->value();
        return row.top() >= top && row.bottom() <= top + scroll->viewport()->height() + 1;
    };
    // Scrolling may wait for the layout and the event loop, so the condition is polled.
    QTRY_VERIFY(rowVisible(72));

    tab.setCurrentSize(10);
    QTRY_VERIFY(rowVisible(10));
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
}

void TestTextWaterfall::exportSizes()
{
    WaterfallTab tab;
    tab.setFontProvider(boxProvider);
    tab.setInverted(true);
    tab.resize(640, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    WaterfallWidget* widget = tab.waterfallWidget();
    const QSize content = widget->contentSize();
    QCOMPARE(content.width(), widget->width());
    QVERIFY(content.height() > 400); // every row, not only the visible ones

    const QPixmap pixmap = tab.renderPixmap(2.0);
    // The pixmap has twice the logical size in device pixels and carries the ratio, so it still
    // draws at the size of the content.
    QCOMPARE(pixmap.size(), content * 2);
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    // A pixel just inside the bottom right corner shows the page background. Inversion swaps the
    // colours, so the palette's text colour is expected there.
    QCOMPARE(pixmap.toImage().pixelColor(pixmap.width() - 2, pixmap.height() - 2),
             tab.palette().color(QPalette::Text));

    // A page that tall at a high ratio is refused rather than allocated.
    const double tooTall = std::ceil(32768.0 / content.height());
    // The ratio is rounded up so that the scaled height reaches at least 32768 pixels. With a
    // height of 500 it would be 66, giving 33000.
    QVERIFY(tab.renderPixmap(tooTall).isNull());

    QSize size;
    QColor background;
    std::function<void(QPainter&)> paint;
    QVERIFY(tab.prepareSvgExport(size, background, paint));
    // The SVG page uses logical size without a pixel ratio, and its background is handed out
    // separately from the paint function.
    QCOMPARE(size, content);
    QCOMPARE(background, tab.palette().color(QPalette::Text));
}

void TestTextWaterfall::exportPaintAfterWidgetIsGone()
{
    auto tab = std::make_unique<WaterfallTab>();
    tab->setFontProvider(boxProvider);
    // Ownership of the tab moves into the helper, which is then free to destroy it while it still
    // holds the paint function. Such a function has to own the rows and fonts it draws.
    QVERIFY(texttest::exportPainterFollowsPage(std::move(tab)));
}

void TestTextWaterfall::emptyLadderHasNoRows()
{
    WaterfallWidget widget;
    widget.setFontProvider(boxProvider);
    widget.setSizes({0, -4});
    QVERIFY(widget.ladder().isEmpty());
    QCOMPARE(widget.contentSize().height(), 0);
    QVERIFY(widget.rowRect(10).isNull());

    widget.setCurrentSize(50);
    // The list is sorted, duplicates and non-positive entries go, and the 50 set earlier adds no
    // row here. The highlight moves to 12, so a current size that should last has to be set after
    // the sizes.
    widget.setSizes({24, 12, 12, 0});
    QCOMPARE(widget.ladder(), (QList<int>{12, 24}));
    QCOMPARE(widget.highlightedSize(), 12);
}

QTEST_MAIN(TestTextWaterfall)
#include "tst_text_waterfall.moc"
