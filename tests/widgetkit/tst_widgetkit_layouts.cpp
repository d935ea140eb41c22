/*
 * Checks where a wrapping flow layout puts boxes and separators, and what height a grid layout
 * reports for a given width. A flow test fills a layout on a host widget from a short text, hands
 * it a rectangle directly or lets the host do so, and compares the resulting geometry. Placing and
 * measuring are separate calls that must agree on where rows break. The expected numbers follow
 * from the spacings 6 and 4 and the 1 by 14 separator, so a change to one of these shifts most of
 * them.
 */
#include "widgetkit/flowlayout.h"
#include "widgetkit/flowseparator.h"
#include "widgetkit/minhfwgridlayout.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

// A widget of one fixed size.
class Box : public QWidget
{
public:
    Box(QSize size, QWidget* parent) : QWidget(parent), m_size(size)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The preferred and the minimum size are the same, so a box gives a layout no room to shrink
    // it.
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

private:
    QSize m_size;
};

// Builds the items of a layout from a short description: "40x20" a box, "|" a separator (1 by 14 at ratio 1),
// "h40x20" a hidden box.
QList<QWidget*> fill(fontui::FlowLayout* layout, QWidget* host, const QString& items)
{
    // Holds hidden boxes and separators too, in the order of the text, so an index here is also
    // the item's index in the layout.
    QList<QWidget*> widgets;
    // Skipping empty parts makes an empty text produce no items at all, which the "empty" row
    // relies on.
    for (const QString& token : items.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QWidget* widget = nullptr;
        if (token == QLatin1String("|")) {
            widget = new fontui::FlowSeparator(1.0, host);
        } else {
            const bool hidden = token.startsWith(QLatin1Char('h'));
            // "h40x20" loses its first letter and splits into 40 and 20. A box token needs the
            // "x", or there is no second part to read.
            const QStringList wh = token.mid(hidden ? 1 : 0).split(QLatin1Char('x'));
            widget = new Box(QSize(wh.at(0).toInt(), wh.at(1).toInt()), host);
            if (hidden) {
                // The host must not be visible yet: Qt then leaves new children unhidden, so
                // isHidden() is true only for the boxes hidden here.
                widget->hide();
            }
        }
        layout->addWidget(widget);
        widgets << widget;
    }
    return widgets;
}

// "x,y" of a placed widget (its size is its size hint), "-" for a separator that is not shown,
// "*" for a hidden widget (not checked).
QString placement(QWidget* widget)
{
    // Tested first, because a hidden widget may keep any old geometry and must not be judged by
    // it.
    if (widget->isHidden()) {
        return QStringLiteral("*");
    }
    // Must come before the size check, or a separator that was given an empty rectangle would be
    // reported as a wrong size.
    if (widget->geometry().isEmpty()) {
        return QStringLiteral("-");
    }
    // The text matches no expected entry, so a wrongly sized widget fails the comparison and its
    // actual size appears in the message.
    if (widget->size() != widget->sizeHint()) {
        return QStringLiteral("size %1x%2").arg(widget->width()).arg(widget->height());
    }
    return QStringLiteral("%1,%2").arg(widget->x()).arg(widget->y());
}

} // namespace

class TestWidgetkitLayouts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with flowPlacement() by the "_data" suffix and runs that test once
    // for each row added here.
    void flowPlacement_data();
    void flowPlacement();
    void flowMarginsAndHeight();
    void flowMeasuringPlacesNothing();
    void flowInsideWidget();
    void flowItemsAndSizes();
    void flowSpacingPair();
    void flowDeletesItemsNotWidgets();
    void separatorDprChangesSize();

    void minHfwGrid();
};

// Each row lists one expected entry per token, dropped separators and hidden boxes included. The
// height is the sum of the row heights plus 4 between rows.
void TestWidgetkitLayouts::flowPlacement_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("height");

    // Horizontal spacing 6, vertical spacing 4, no margins.
    QTest::newRow("separator between, one row")
        << "40x20 | 40x20" << 100 << QStringList{"0,0", "46,3", "53,0"} << 20;
    // With the separator the second box would end at 40 + 6 + 1 + 6 + 40 = 93, beyond 80. The
    // separator then ends no row and starts none, and the box lands at 20 + 4 = 24.
    QTest::newRow("separator dropped, B wraps")
        << "40x20 | 40x20" << 80 << QStringList{"0,0", "-", "0,24"} << 44;
    QTest::newRow("separator fits exactly")
        << "40x20 | 40x20" << 93 << QStringList{"0,0", "46,3", "53,0"} << 20;
    QTest::newRow("separator one pixel short")
        << "40x20 | 40x20" << 92 << QStringList{"0,0", "-", "0,24"} << 44;
    QTest::newRow("separator first") << "| 40x20 40x20" << 200 << QStringList{"-", "0,0", "46,0"} << 20;
    // Of two neighbouring separators the first is placed and the second gets no space, so the next
    // box still starts at 53.
    QTest::newRow("separator doubled")
        << "40x20 | | 40x20" << 200 << QStringList{"0,0", "46,3", "-", "53,0"} << 20;
    QTest::newRow("separator trailing") << "40x20 |" << 200 << QStringList{"0,0", "-"} << 20;
    QTest::newRow("separators trailing after wrap")
        << "60x20 60x20 | |" << 100 << QStringList{"0,0", "0,24", "-", "-"} << 44;
    // The separator looks past the hidden box to the next visible one, which ends at 93 and fits.
    QTest::newRow("hidden item after separator")
        << "40x20 | h40x20 40x20" << 100 << QStringList{"0,0", "46,3", "*", "53,0"} << 20;
    QTest::newRow("hidden item takes no space")
        << "40x20 h30x20 40x20" << 100 << QStringList{"0,0", "*", "46,0"} << 20;
    QTest::newRow("separator before hidden only")
        << "40x20 | h40x20" << 200 << QStringList{"0,0", "-", "*"} << 20;
    // The row is 31 high, so the lower box is moved down by 11 / 2, rounded down to 5.
    QTest::newRow("items centred in their row") << "40x20 40x31" << 200 << QStringList{"0,5", "46,0"} << 31;
    QTest::newRow("exact fit") << "40x20 40x20" << 86 << QStringList{"0,0", "46,0"} << 20;
    QTest::newRow("one pixel short wraps") << "40x20 40x20" << 85 << QStringList{"0,0", "0,24"} << 44;
    QTest::newRow("wide first item placed") << "150x20" << 100 << QStringList{"0,0"} << 20;
    // A box wider than the layout still gets a row of its own. The last row starts at 24 + 30 + 4
    // = 58 and ends at 78.
    QTest::newRow("wide item wraps and is placed")
        << "40x20 150x30 40x20" << 100 << QStringList{"0,0", "0,24", "0,58"} << 78;
    // The separator alone would fit, ending at 86 + 6 + 1 = 93, but the box after it would end at
    // 139, so both leave the row.
    QTest::newRow("separator dropped where the row wraps anyway")
        << "40x20 40x20 | 40x20" << 100 << QStringList{"0,0", "46,0", "-", "0,24"} << 44;
    QTest::newRow("separator on a wrapped row")
        << "60x20 60x20 | 10x20" << 100 << QStringList{"0,0", "0,24", "66,27", "73,24"} << 44;
    // The first row is 30 high and the second 16: 30 + 4 + 16 = 50.
    QTest::newRow("rows keep their own height")
        << "40x10 40x30 40x16" << 90 << QStringList{"0,10", "46,0", "0,34"} << 50;
    QTest::newRow("empty") << "" << 100 << QStringList{} << 0;
}

void TestWidgetkitLayouts::flowPlacement()
{
    QFETCH(QString, items);
    QFETCH(int, width);
    QFETCH(QStringList, expected);
    QFETCH(int, height);

    QWidget host;
    auto* layout = new fontui::FlowLayout(&host, 6, 4);
    const QList<QWidget*> widgets = fill(layout, &host, items);
    // The height of 300 is more than any row of data needs; the rows must stay at the top and not
    // spread out.
    layout->setGeometry(QRect(0, 0, width, 300));
    QStringList actual;
    for (QWidget* widget : widgets) {
        actual << placement(widget);
    }
    QCOMPARE(actual, expected);
    // Measured at the width just used for placing, so the two calculations must break the rows
    // alike.
    QCOMPARE(layout->heightForWidth(width), height);
}

void TestWidgetkitLayouts::flowMarginsAndHeight()
{
    QWidget host;
    auto* layout = new fontui::FlowLayout(&host, 6, 4);
    // A plain QLayout would take its margins from the style, which would shift all the positions
    // expected in this file.
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    layout->setContentsMargins(3, 5, 7, 11);
    // An empty layout needs its top and bottom margins.
    QCOMPARE(layout->heightForWidth(100), 16);

    const QList<QWidget*> widgets = fill(layout, &host, QStringLiteral("40x20 | 40x20"));
    // Width 103 from x 10 with margins 3 and 7 leaves x 13 to 105: A at 13, the separator at 59, B at 66
    // ending at 105. One pixel less and B wraps.
    layout->setGeometry(QRect(10, 20, 103, 300));
    // The top edge is 20 + 5 = 25, and the separator is centred in the 20 high row at 25 + 3 = 28.
    QCOMPARE(widgets.at(0)->geometry(), QRect(13, 25, 40, 20));
    QCOMPARE(widgets.at(1)->geometry(), QRect(59, 28, 1, 14));
    QCOMPARE(widgets.at(2)->geometry(), QRect(66, 25, 40, 20));
    QCOMPARE(layout->heightForWidth(103), 5 + 20 + 11);
    layout->setGeometry(QRect(10, 20, 102, 300));
    QVERIFY(widgets.at(1)->geometry().isEmpty());
    QCOMPARE(widgets.at(2)->geometry(), QRect(13, 49, 40, 20));
    QCOMPARE(layout->heightForWidth(102), 5 + 20 + 4 + 20 + 11);

    // Widths below 1 measure at width 1: every item on its own row.
    QCOMPARE(layout->heightForWidth(0), 5 + 20 + 4 + 20 + 11);
    QCOMPARE(layout->heightForWidth(-40), layout->heightForWidth(1));
}

// Qt may ask for heights at widths it never uses. Measuring at 80 drops the separator in the
// calculation, yet the geometry set for width 100 has to stay.
void TestWidgetkitLayouts::flowMeasuringPlacesNothing()
{
    QWidget host;
    auto* layout = new fontui::FlowLayout(&host, 6, 4);
    const QList<QWidget*> widgets = fill(layout, &host, QStringLiteral("40x20 | 40x20"));
    layout->setGeometry(QRect(0, 0, 100, 300));
    QCOMPARE(layout->heightForWidth(80), 44);
    QCOMPARE(layout->heightForWidth(1), 44);
    QCOMPARE(widgets.at(1)->geometry(), QRect(46, 3, 1, 14));
    QCOMPARE(widgets.at(2)->geometry(), QRect(53, 0, 40, 20));
}

void TestWidgetkitLayouts::flowInsideWidget()
{
    QWidget host;
    auto* layout = new fontui::FlowLayout(&host, 6, 4);
    const QList<QWidget*> widgets = fill(layout, &host, QStringLiteral("40x20 | 40x20 | 40x20"));
    QVERIFY(host.hasHeightForWidth());
    // All five items end at 146, so 150 holds them in one row; at 100 the last box wraps.
    QCOMPARE(host.heightForWidth(150), 20);
    QCOMPARE(host.heightForWidth(100), 44);
    host.resize(100, 44);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Applies a pending layout now instead of waiting for the event loop to deliver the request.
    layout->activate();
    QCOMPARE(widgets.at(0)->geometry(), QRect(0, 0, 40, 20));
    QCOMPARE(widgets.at(1)->geometry(), QRect(46, 3, 1, 14));
    QCOMPARE(widgets.at(2)->geometry(), QRect(53, 0, 40, 20));
    QVERIFY(widgets.at(3)->geometry().isEmpty());
    QCOMPARE(widgets.at(4)->geometry(), QRect(0, 24, 40, 20));

    // Hiding the middle box: the first separator now stands before the last box, which fits on the row;
    // the second would follow a separator and stays hidden.
    widgets.at(2)->hide();
    layout->activate();
    QCOMPARE(widgets.at(1)->geometry(), QRect(46, 3, 1, 14));
    QCOMPARE(widgets.at(4)->geometry(), QRect(53, 0, 40, 20));
    QVERIFY(widgets.at(3)->geometry().isEmpty());
}

void TestWidgetkitLayouts::flowItemsAndSizes()
{
    QWidget host;
    auto* layout = new fontui::FlowLayout(&host, 6, 4);
    QCOMPARE(layout->expandingDirections(), Qt::Orientations());
    QVERIFY(layout->hasHeightForWidth());
    QCOMPARE(layout->minimumSize(), QSize(0, 0));

    const QList<QWidget*> widgets = fill(layout, &host, QStringLiteral("40x20 | h90x90 30x35"));
    // Hidden items still count and keep their index; only the size calculations leave them out.
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(0)->widget(), widgets.at(0));
    QCOMPARE(layout->itemAt(3)->widget(), widgets.at(3));
    QCOMPARE(layout->itemAt(-1), nullptr);
    QCOMPARE(layout->itemAt(4), nullptr);
    QCOMPARE(layout->takeAt(-1), nullptr);
    QCOMPARE(layout->takeAt(4), nullptr);
    QCOMPARE(layout->count(), 4);

    // The hidden box does not count; the largest visible minimum in each direction does.
    QCOMPARE(layout->minimumSize(), QSize(40, 35));
    QCOMPARE(layout->sizeHint(), layout->minimumSize());
    layout->setContentsMargins(1, 2, 3, 4);
    // The margins add 1 + 3 to the width of 40 and 2 + 4 to the height of 35.
    QCOMPARE(layout->minimumSize(), QSize(44, 41));
    QCOMPARE(layout->sizeHint(), QSize(44, 41));

    // The caller owns the item taken out, and the items after it move down by one index. Deleting
    // the item leaves its widget to the host.
    QLayoutItem* taken = layout->takeAt(1);
    QVERIFY(taken);
    QCOMPARE(taken->widget(), widgets.at(1));
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(1)->widget(), widgets.at(2));
    delete taken;
}

void TestWidgetkitLayouts::flowSpacingPair()
{
    QWidget host;
    auto* layout = new fontui::FlowLayout(&host, 6, 4);
    // QLayout::spacing() plays no part.
    layout->setSpacing(50);
    const QList<QWidget*> widgets = fill(layout, &host, QStringLiteral("40x20 40x20 40x20"));
    layout->setGeometry(QRect(0, 0, 100, 300));
    QCOMPARE(widgets.at(1)->pos(), QPoint(46, 0));
    QCOMPARE(widgets.at(2)->pos(), QPoint(0, 24));

    layout->setSpacingPair(2, 10);
    // The rectangle is the same as before, so the new spacing alone must cause a new placement.
    layout->setGeometry(QRect(0, 0, 100, 300));
    QCOMPARE(widgets.at(1)->pos(), QPoint(42, 0));
    QCOMPARE(widgets.at(2)->pos(), QPoint(0, 30));
    QCOMPARE(layout->heightForWidth(100), 50);
    // With spacing 2 the three boxes end at 124, which fits in 130 but not in 100.
    QCOMPARE(layout->heightForWidth(130), 20);
}

void TestWidgetkitLayouts::flowDeletesItemsNotWidgets()
{
    QWidget host;
    auto* layout = new fontui::FlowLayout(&host, 6, 4);
    const QList<QWidget*> widgets = fill(layout, &host, QStringLiteral("40x20 | 40x20"));
    // A QPointer turns null when its object is destroyed, so it can be checked after the layout is
    // gone without touching a dead widget.
    QList<QPointer<QWidget>> guards;
    for (QWidget* widget : widgets) {
        guards << widget;
    }
    delete layout;
    QCOMPARE(host.layout(), nullptr);
    for (const QPointer<QWidget>& guard : guards) {
        QVERIFY(!guard.isNull());
    }
}

void TestWidgetkitLayouts::separatorDprChangesSize()
{
    // The layout follows a separator's size hint at its ratio.
    QWidget host;
    auto* layout = new fontui::FlowLayout(&host, 6, 4);
    const QList<QWidget*> widgets = fill(layout, &host, QStringLiteral("40x20 | 40x20"));
    // The cast relies on fill() having made a FlowSeparator for the "|" at index 1. The ratio
    // changes after the item was added, so the layout must read the new size hint.
    static_cast<fontui::FlowSeparator*>(widgets.at(1))->setDpr(2.0);
    layout->setGeometry(QRect(0, 0, 200, 300));
    QCOMPARE(widgets.at(1)->geometry(), QRect(46, 0, 2, 28));
    // The separator, 28 high, now sets the row height, which centres the boxes at (28 - 20) / 2 =
    // 4. The second box starts at 46 + 2 + 6 = 54.
    QCOMPARE(widgets.at(0)->pos(), QPoint(0, 4));
    QCOMPARE(widgets.at(2)->pos(), QPoint(54, 4));
}

void TestWidgetkitLayouts::minHfwGrid()
{
    QWidget host;
    auto* grid = new fontui::MinHfwGridLayout(&host);
    QCOMPARE(grid->parentWidget(), &host);
    // Without margins and spacing the grid's height is the plain sum of its three rows.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    // No item with height-for-width.
    auto* plain = new Box(QSize(30, 30), &host);
    grid->addWidget(plain, 0, 0);
    QVERIFY(!grid->hasHeightForWidth());
    QCOMPARE(grid->heightForWidth(100), -1);

    // A wrapping row (height for width) under a widget that prefers 60 but needs only 10.
    auto* flowHost = new QWidget(&host);
    flowHost->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    QSizePolicy flowPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    flowPolicy.setHeightForWidth(true);
    flowHost->setSizePolicy(flowPolicy);
    auto* flow = new fontui::FlowLayout(flowHost, 6, 4);
    fill(flow, flowHost, QStringLiteral("40x20 40x20 40x20"));
    grid->addWidget(flowHost, 1, 0);

    struct Stretchy : QWidget
    {
        using QWidget::QWidget;
        // The default size policy lets the widget shrink below its hint, so the 50 pixels between
        // 60 and 10 are what separates the two ways of measuring.
        QSize sizeHint() const override { return QSize(10, 60); }
        QSize minimumSizeHint() const override { return QSize(10, 10); }
    };
    auto* stretchy = new Stretchy(&host);
    grid->addWidget(stretchy, 2, 0);

    QVERIFY(grid->hasHeightForWidth());
    // The flow row needs 20, 44 and 68 at these widths, so the comparison covers one, two and
    // three wrapped rows.
    for (int width : {150, 100, 40}) {
        const int ours = grid->heightForWidth(width);
        QCOMPARE(ours, grid->minimumHeightForWidth(width));
        // The qualified call runs QGridLayout's own calculation on the same grid, which counts the
        // preferred 60 of the last row.
        QVERIFY2(ours < grid->QGridLayout::heightForWidth(width), qPrintable(QString::number(width)));
    }
    // The terms are the fixed box, the flow row and the minimum of the stretchy widget.
    QCOMPARE(grid->heightForWidth(150), 30 + 20 + 10);
    QCOMPARE(grid->heightForWidth(100), 30 + 44 + 10);
    QCOMPARE(grid->heightForWidth(0), grid->minimumHeightForWidth(1));
    QCOMPARE(grid->heightForWidth(-5), grid->minimumHeightForWidth(1));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestWidgetkitLayouts)
#include "tst_widgetkit_layouts.moc"
