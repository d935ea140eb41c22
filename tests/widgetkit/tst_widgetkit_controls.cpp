/*
 * Drives the widget kit's button, separator, frame and badge through QtTest and checks their size
 * hints, fonts, repaints and painted pixels. Repaint tests show a widget inside a host and count
 * the events an EventCounter sees, while paint tests render an unshown widget to a transparent
 * image and compare pixels with colours composed by over() and covered(). Two pieces of
 * process-wide state matter: the application font, set once before the tests, and the Windows 11
 * override, which cleanup() clears after each test. Most expected numbers sit in the _data()
 * tables, so a change to a widget's look usually means changing a row there.
 */
#include "tests/widgetkit/kittest.h"
#include "widgetkit/compactactionbutton.h"
#include "widgetkit/flowseparator.h"
#include "widgetkit/fontui.h"
#include "widgetkit/surfaceframe.h"
#include "widgetkit/valuebadge.h"

#include <QHash>
#include <QLayout>
#include <QtTest>

#include <limits>
#include <memory>

using kittest::near;
using kittest::over;
using kittest::pixel;
using kittest::withAlpha;

namespace {

// NaN compares unequal to everything, itself included, so a setter that only tests old != new
// would take it for a change every time.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Counts the events delivered to the objects it is installed on, by type. It tells no objects
// apart, so a test that watches both a widget and its host needs two counters.
class EventCounter : public QObject
{
public:
    // value() gives 0 for a type that was never seen, and adds no entry for it.
    int count(QEvent::Type type) const { return m_counts.value(type); }
    void reset() { m_counts.clear(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The hash creates a missing entry as 0 before the increment, so a first event counts as
        // 1.
        ++m_counts[event->type()];
        // Returning false lets the event go on to its target; returning true would swallow the
        // paints and layout requests under test.
        return false;
    }

private:
    QHash<QEvent::Type, int> m_counts;
};

// A colour at a fraction of its own alpha (partial coverage of an antialiased edge).
QColor covered(const QColor& colour, double coverage)
{
    QColor c = colour;
    // Only the alpha is scaled: an opaque colour at coverage 0.5 keeps its red, green and blue and
    // gets an alpha of about 128. At coverage 0 it is fully transparent, so over() then yields the
    // source alone.
    c.setAlphaF(float(colour.alphaF() * coverage));
    return c;
}

// On failure QVERIFY2 returns from the enclosing function, so this belongs directly in a void test
// function; in a helper it would leave only the helper. The arguments occur more than once in the
// expansion and should have no side effects. The message prints both colours, which a bare QVERIFY
// would not.
#define QVERIFY_COLOUR(actual, expected, tolerance)                                                          \
    QVERIFY2(                                                                                                \
        near((actual), (expected), (tolerance)),                                                             \
        qPrintable(kittest::describe(actual) + QStringLiteral(" expected ") + kittest::describe(expected)))

// The button's subclass exposes the stored ratio.
class ProbeButton : public fontui::CompactActionButton
{
public:
    using fontui::CompactActionButton::CompactActionButton;
    // Republishes the inherited dpr(), so that a test can see what the constructor made of an
    // invalid ratio.
    double storedDpr() const { return dpr(); }
};

// Finds the most opaque pixel of the image; an empty image gives 0.
int maxAlpha(const QImage& image)
{
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            best = std::max(best, pixel(image, x, y).alpha());
        }
    }
    return best;
}

QPointF centreOf(const QRect& r)
{
    // Computed in floating point because QRect::center() rounds to whole pixels: for left 3 and
    // width 5 this gives 5.5, where center() gives 5.
    return QPointF(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0);
}

} // namespace

// QtTest runs the private slots as tests. A slot named X_data() fills the table for X(), which
// then runs once per row and reads its values with QFETCH by column name, so column names and
// types must agree on both sides.
class TestWidgetkitControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void setDprOnlyWhenChanged_data();
    void setDprOnlyWhenChanged();
    void hugeRatioSaturates();
    void paletteAndFontChanges_data();
    void paletteAndFontChanges();

    void buttonSetup();
    void buttonPaint_data();
    void buttonPaint();
    void buttonRoundedOnWin11();

    void separator();

    void frameMargins_data();
    void frameMargins();
    void framePaint_data();
    void framePaint();
    void frameFlagsRepaintOnlyOnChange();
    void frameRoundedOnWin11();

    void badgeFontAndSize();
    void badgeFollowsOwnerFont();
    void badgePaint_data();
    void badgePaint();
};

void TestWidgetkitControls::initTestCase()
{
    // The size and pixel checks rely on this font. If it can't be registered, the failure here
    // makes QtTest skip the tests instead of letting them report misleading sizes.
    QVERIFY(kittest::useBoxFont(9.0));
}

void TestWidgetkitControls::cleanup()
{
    // QtTest calls cleanup() after each test function and data row, also when a check has failed
    // and returned early. Resetting the override here therefore keeps a forced Windows 11 look
    // from leaking into later tests, which the tests couldn't guarantee by resetting it at their
    // end.
    fontui::setWin11OrLaterOverrideForTest(std::nullopt);
}

void TestWidgetkitControls::setDprOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("button") << "button";
    QTest::newRow("separator") << "separator";
    QTest::newRow("frame") << "frame";
    QTest::newRow("badge") << "badge";
}

void TestWidgetkitControls::setDprOnlyWhenChanged()
{
    QFETCH(QString, kind);
    QWidget host;
    host.resize(200, 100);
    QWidget* widget = nullptr;
    // The widgets are handled as plain QWidget below, so the call to the concrete type's setDpr()
    // is captured here while that type is still known.
    std::function<void(double)> setDpr;
    if (kind == QLatin1String("button")) {
        auto* w = new fontui::CompactActionButton(QStringLiteral("Reset"), 0.0, &host);
        setDpr = [w](double r) {
            w->setDpr(r);
        };
        widget = w;
    } else if (kind == QLatin1String("separator")) {
        auto* w = new fontui::FlowSeparator(-1.0, &host);
        setDpr = [w](double r) {
            w->setDpr(r);
        };
        widget = w;
    } else if (kind == QLatin1String("frame")) {
        auto* w = new fontui::SurfaceFrame(&host);
        setDpr = [w](double r) {
            w->setDpr(r);
        };
        widget = w;
    } else {
        auto* w = new fontui::ValueBadge(kNaN, QStringLiteral("-20.0"), &host);
        setDpr = [w](double r) {
            w->setDpr(r);
        };
        widget = w;
    }
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    // The hint alone can be tiny, 1 by 14 for the separator at ratio 1, so the widget is enlarged
    // to at least 20 by 20 to give it an area to repaint.
    widget->resize(widget->sizeHint().expandedTo(QSize(20, 20)));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Handles the events left over from showing the window before the counters are installed;
    // otherwise those first paints could be counted as reactions to setDpr().
    QCoreApplication::processEvents();

    const QSize before = widget->sizeHint();
    EventCounter widgetEvents;
    EventCounter hostEvents;
    widget->installEventFilter(&widgetEvents);
    // A child's updateGeometry() posts the LayoutRequest to its visible parent, not to the child,
    // so the host is the one to watch for it.
    host.installEventFilter(&hostEvents);

    // Constructed at an invalid ratio, i.e. 1.0: all of these are equal to it.
    for (double r : {1.0, 0.0, -3.0, kNaN, 1.0 + 1e-14}) {
        // The last value differs from 1.0 as a double, whose spacing there is about 2e-16, so the
        // setter has to compare with a tolerance. Zero, negative and NaN ratios must count as 1.0
        // before that comparison.
        setDpr(r);
    }
    // Repaints and layout requests are queued. Without this call the zero counts below would hold
    // even if the setter had asked for both.
    QCoreApplication::processEvents();
    QCOMPARE(widgetEvents.count(QEvent::Paint), 0);
    QCOMPARE(hostEvents.count(QEvent::LayoutRequest), 0);
    QCOMPARE(widget->sizeHint(), before);

    setDpr(2.0);
    QCoreApplication::processEvents();
    QVERIFY(widgetEvents.count(QEvent::Paint) > 0);
    QVERIFY(hostEvents.count(QEvent::LayoutRequest) > 0);
    // The frame's hint is not checked here; frameMargins() covers what the ratio does to the
    // frame, namely its layout margins.
    if (kind != QLatin1String("frame")) {
        QVERIFY(widget->sizeHint() != before);
    }

    // Setting the same ratio again must be silent for a valid ratio other than the default too, so
    // the counts start afresh.
    widgetEvents.reset();
    hostEvents.reset();
    setDpr(2.0);
    QCoreApplication::processEvents();
    QCOMPARE(widgetEvents.count(QEvent::Paint), 0);
    QCOMPARE(hostEvents.count(QEvent::LayoutRequest), 0);
    widget->removeEventFilter(&widgetEvents);
    host.removeEventFilter(&hostEvents);
}

void TestWidgetkitControls::hugeRatioSaturates()
{
    // A finite but absurd ratio must not overflow int on its way into sizes and margins.
    const int big = QWIDGETSIZE_MAX;
    fontui::CompactActionButton button(QStringLiteral("Reset"), 1e300);
    const QFontMetrics metrics(button.font());
    // The padding saturates at QWIDGETSIZE_MAX, which is 16777215, and the text size is added on
    // top. The sum stays far below the int limit of 2147483647, so no overflow can occur in the
    // expected value either.
    QCOMPARE(button.sizeHint(),
             QSize(metrics.horizontalAdvance(QStringLiteral("Reset")) + big, metrics.height() + big));

    fontui::FlowSeparator separator(1e300);
    QCOMPARE(separator.sizeHint(), QSize(big, big));

    // Forces the variant with the larger margins, 5 instead of 2 at ratio 1; the finished margin
    // must still come out as exactly the limit on all four sides.
    fontui::setWin11OrLaterOverrideForTest(true);
    fontui::SurfaceFrame frame;
    frame.setDpr(1e300);
    QCOMPARE(frame.layout()->contentsMargins(), QMargins(big, big, big, big));
}

void TestWidgetkitControls::paletteAndFontChanges_data()
{
    // Called as a plain function, it adds its column and four rows to the table of the test now
    // being set up, so both tests cover the same widgets.
    setDprOnlyWhenChanged_data();
}

void TestWidgetkitControls::paletteAndFontChanges()
{
    // Every kit widget paints palette colours, so a palette change of its own or of the application
    // repaints it; the text widgets also re-measure on a font change.
    QFETCH(QString, kind);
    QWidget host;
    host.resize(200, 100);
    QWidget* widget = nullptr;
    if (kind == QLatin1String("button")) {
        widget = new fontui::CompactActionButton(QStringLiteral("Reset"), 1.0, &host);
    } else if (kind == QLatin1String("separator")) {
        widget = new fontui::FlowSeparator(1.0, &host);
    } else if (kind == QLatin1String("frame")) {
        widget = new fontui::SurfaceFrame(&host);
    } else {
        widget = new fontui::ValueBadge(1.0, QStringLiteral("-20.0"), &host);
    }
    widget->resize(widget->sizeHint().expandedTo(QSize(20, 20)));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    EventCounter events;
    widget->installEventFilter(&events);

    widget->setPalette(kittest::darkPalette());
    QCoreApplication::processEvents();
    QVERIFY(events.count(QEvent::Paint) > 0);

    // Drops the widget's own palette. While it has one, its colours take precedence over the
    // application's, and the application-wide change below might not reach it.
    widget->setPalette(QPalette());
    widget->setAttribute(Qt::WA_SetPalette, false);
    QCoreApplication::processEvents();
    // Discards the paints caused by dropping the palette, so that the next check can only be met
    // by the application palette changes.
    events.reset();
    const QPalette appPalette = QApplication::palette();
    QApplication::setPalette(kittest::darkPalette());
    QCoreApplication::processEvents();
    // The old palette is put back before the check, because a failing QVERIFY returns at once and
    // would leave the dark palette on for later tests. The count covers both the switch and the
    // return.
    QApplication::setPalette(appPalette);
    QCoreApplication::processEvents();
    QVERIFY(events.count(QEvent::Paint) > 0);

    if (kind == QLatin1String("button") || kind == QLatin1String("badge")) {
        const QSize before = widget->sizeHint();
        QFont big = widget->font();
        // For the button 9 pt becomes 18 pt. The badge's 8 pt caption doubles to 16 pt on the
        // host, from which it takes a 15 pt caption, still larger than before.
        big.setPointSizeF(big.pointSizeF() * 2);
        if (kind == QLatin1String("badge")) {
            host.setFont(big); // the badge takes its caption font from its owner
            // The host's font has to be set first, as refreshFont() derives the caption from it.
            // The cast holds because only the badge row reaches this branch.
            static_cast<fontui::ValueBadge*>(widget)->refreshFont();
        } else {
            widget->setFont(big);
        }
        QVERIFY(widget->sizeHint().height() > before.height());
        QCOMPARE(widget->minimumSizeHint(), widget->sizeHint());
    }
    widget->removeEventFilter(&events);
}

void TestWidgetkitControls::buttonSetup()
{
    // The host is declared before its child so that the child is destroyed first and leaves the
    // host's list. In the reverse order the host's destructor would try to delete an object on the
    // stack.
    QWidget host;
    ProbeButton button(QStringLiteral("Reset"), -2.0, &host, true);
    // The constructor turned the invalid -2.0 into 1.0.
    QCOMPARE(button.storedDpr(), 1.0);
    QCOMPARE(button.text(), QStringLiteral("Reset"));
    QCOMPARE(button.parentWidget(), &host);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QVERIFY(button.testAttribute(Qt::WA_Hover));
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(button.sizePolicy().retainSizeWhenHidden());
    // The last constructor argument decides whether a hidden button keeps its place in a layout.
    // The temporary is a child of the host but is gone at the end of this statement.
    QVERIFY(!ProbeButton(QStringLiteral("Clear"), 1.0, &host, false).sizePolicy().retainSizeWhenHidden());

    const QFontMetrics metrics(button.font());
    // At ratio 1 the padding is 12 across and 4 down, in total for both sides.
    QCOMPARE(button.sizeHint(),
             QSize(metrics.horizontalAdvance(QStringLiteral("Reset")) + 12, metrics.height() + 4));
    QCOMPARE(button.minimumSizeHint(), button.sizeHint());
    button.setDpr(1.25);
    QCOMPARE(button.storedDpr(), 1.25);
    // Only the padding scales: 12 * 1.25 = 15 and 4 * 1.25 = 5. The text part uses the same
    // metrics as before, since the ratio leaves the button's font alone.
    QCOMPARE(button.sizeHint(),
             QSize(metrics.horizontalAdvance(QStringLiteral("Reset")) + 15, metrics.height() + 5));
    QCOMPARE(button.minimumSizeHint(), button.sizeHint());

    // The size follows a new font.
    QFont big = button.font();
    big.setPointSizeF(20);
    button.setFont(big);
    // The ratio is still 1.25, hence the padding of 5.
    QCOMPARE(button.sizeHint().height(), QFontMetrics(big).height() + 5);
}

void TestWidgetkitControls::buttonPaint_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("underMouse");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("fillAlpha"); // 0: no fill
    QTest::addColumn<int>("textAlpha"); // -1: the palette's own

    QTest::newRow("light idle") << false << true << false << false << 0 << 220;
    QTest::newRow("light hovered") << false << true << true << false << 16 << -1;
    QTest::newRow("light pressed") << false << true << false << true << 28 << -1;
    // Pressed wins over hovered: the fill is 28, neither 16 nor the sum of both.
    QTest::newRow("light hovered and pressed") << false << true << true << true << 28 << -1;
    // A disabled button ignores hover and press alike, so it has no fill and only its text is
    // faded.
    QTest::newRow("light disabled, under mouse, down") << false << false << true << true << 0 << 110;
    QTest::newRow("dark idle") << true << true << false << false << 0 << 220;
    QTest::newRow("dark hovered") << true << true << true << false << 26 << -1;
    QTest::newRow("dark pressed") << true << true << false << true << 42 << -1;
    QTest::newRow("dark disabled") << true << false << false << false << 0 << 110;
}

void TestWidgetkitControls::buttonPaint()
{
    QFETCH(bool, dark);
    QFETCH(bool, enabled);
    QFETCH(bool, underMouse);
    QFETCH(bool, down);
    QFETCH(int, fillAlpha);
    QFETCH(int, textAlpha);

    const QPalette palette = dark ? kittest::darkPalette() : kittest::lightPalette();
    fontui::CompactActionButton button(QStringLiteral("Reset"), 1.0);
    button.setPalette(palette);
    button.resize(button.sizeHint());
    button.setEnabled(enabled);
    // Setting the attribute directly simulates hovering without moving a real pointer. setDown()
    // follows setEnabled() because disabling a Qt button that is already down releases it, and the
    // disabled row needs the flag set.
    button.setAttribute(Qt::WA_UnderMouse, underMouse);
    button.setDown(down);
    const QImage image = kittest::render(&button);

    const QColor fill =
        fillAlpha ? withAlpha(palette.color(QPalette::WindowText), fillAlpha) : QColor(0, 0, 0, 0);
    // The fill covers the whole rectangle, corners included (square off Windows 11).
    for (const QPoint& p :
         {QPoint(0, 0), QPoint(button.width() - 1, button.height() - 1), QPoint(1, button.height() / 2)}) {
        QVERIFY_COLOUR(pixel(image, p.x(), p.y()), fill, 1);
    }

    // The text is the accent colour; the box font gives fully covered pixels.
    const QColor accent = palette.color(QPalette::Highlight);
    const QColor text = textAlpha < 0 ? accent : withAlpha(accent, textAlpha);
    // Idle rows have no fill, so this is just the accent at alpha 220. In the hovered and pressed
    // rows opaque text covers the fill and the result is the plain accent.
    const QColor textPixel = over(fill, text);
    // Shows two things at once: some glyph pixel is fully covered, and nothing is more opaque than
    // the text, which would happen if translucent text were painted twice.
    QCOMPARE(maxAlpha(image), textPixel.alpha());
    // Partly covered edge pixels fall outside the tolerance, so the bounds enclose the solid parts
    // of the glyphs.
    const QRect textBounds = kittest::boundsOf(image, textPixel, 2);
    QVERIFY(!textBounds.isEmpty());
    // Centred in the button.
    const QPointF offset = centreOf(textBounds) - QPointF(button.width() / 2.0, button.height() / 2.0);
    QVERIFY2(qAbs(offset.x()) <= 1.0 && qAbs(offset.y()) <= 1.5,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestWidgetkitControls::buttonRoundedOnWin11()
{
    fontui::setWin11OrLaterOverrideForTest(true);
    QPalette palette = kittest::lightPalette();
    // A transparent Highlight falls back to Accent.
    palette.setColor(QPalette::Highlight, QColor(0, 0, 0, 0));
    fontui::CompactActionButton button(QStringLiteral("Reset"), 1.0);
    button.setPalette(palette);
    button.resize(button.sizeHint());
    // An idle button has no fill, and its outline could not be seen in the image. Hovering also
    // makes the text fully opaque, as the search for the plain Accent colour below needs; at the
    // idle alpha of 220 it would not match.
    button.setAttribute(Qt::WA_UnderMouse, true);
    const QImage image = kittest::render(&button);
    const QColor fill = withAlpha(palette.color(QPalette::WindowText), 16);
    // Radius 4: the corner pixel lies outside, the middle of the left edge inside.
    QCOMPARE(pixel(image, 0, 0).alpha(), 0);
    QVERIFY_COLOUR(pixel(image, 0, button.height() / 2), fill, 1);
    QVERIFY(!kittest::boundsOf(image, palette.color(QPalette::Accent), 2).isEmpty());
}

void TestWidgetkitControls::separator()
{
    QWidget host;
    fontui::FlowSeparator separator(0.0, &host);
    QCOMPARE(separator.property("flow_separator"), QVariant(true));
    QCOMPARE(separator.focusPolicy(), Qt::NoFocus);
    QCOMPARE(separator.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(separator.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(separator.sizeHint(), QSize(1, 14));
    QCOMPARE(separator.minimumSizeHint(), QSize(1, 14));
    // 14 * 0.4 = 5.6 rounds to 6, while the width of 0.4 is held at 1 so that the line never
    // vanishes.
    separator.setDpr(0.4);
    QCOMPARE(separator.sizeHint(), QSize(1, 6));
    separator.setDpr(2.0);
    QCOMPARE(separator.sizeHint(), QSize(2, 28));
    QCOMPARE(separator.minimumSizeHint(), QSize(2, 28));

    for (const QPalette& palette : {kittest::lightPalette(), kittest::darkPalette()}) {
        separator.setPalette(palette);
        // Wider than the hint on purpose: the colour has to fill whatever rectangle the separator
        // is given.
        separator.resize(3, 10);
        const QImage image = kittest::render(&separator);
        // Taken from the kit's own function, so the check ties the separator to the shared border
        // colour rather than to a fixed value.
        const QColor expected = fontui::frameBorderColor(palette);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY_COLOUR(pixel(image, x, y), expected, 1);
            }
        }
    }
}

void TestWidgetkitControls::frameMargins_data()
{
    QTest::addColumn<bool>("win11");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("margin");
    QTest::newRow("square at 1") << false << 1.0 << 2;
    QTest::newRow("square at 2") << false << 2.0 << 4;
    // 2 * 0.25 would be half a pixel, but the margin stays at 1 so that content doesn't cover the
    // border.
    QTest::newRow("square at 0.25") << false << 0.25 << 1;
    QTest::newRow("win11 at 1") << true << 1.0 << 5;
    // Not twice the margin at ratio 1, which would be 10, so the expected margins are listed
    // rather than computed from the ratio.
    QTest::newRow("win11 at 2") << true << 2.0 << 9;
}

void TestWidgetkitControls::frameMargins()
{
    QFETCH(bool, win11);
    QFETCH(double, ratio);
    QFETCH(int, margin);
    fontui::setWin11OrLaterOverrideForTest(win11);
    fontui::SurfaceFrame frame;
    QCOMPARE(frame.focusPolicy(), Qt::NoFocus);
    frame.setDpr(ratio);
    QLayout* layout = frame.layout();
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(margin, margin, margin, margin));
    QCOMPARE(layout->spacing(), 0);

    // Content stacks inside the margins with no spacing.
    auto* first = new QWidget;
    auto* second = new QWidget;
    // The content is added before show(), so it becomes visible together with the frame; a layout
    // gives no room to hidden widgets. The frame becomes the parent and thereby deletes both.
    frame.addContent(first);
    frame.addContent(second);
    QCOMPARE(first->parentWidget(), &frame);
    QCOMPARE(layout->count(), 2);
    frame.resize(100, 80);
    frame.show();
    // Applies the layout at once, so the geometry can be read without waiting for events.
    layout->activate();
    QCOMPARE(first->geometry().topLeft(), QPoint(margin, margin));
    QCOMPARE(first->width(), 100 - 2 * margin);
    QCOMPARE(second->geometry().top(), first->geometry().bottom() + 1);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: with a margin of 2
    // the content ends at row 77 of rows 0 to 79.
    QCOMPARE(second->geometry().bottom(), 80 - margin - 1);
}

// In these rows the fill follows the inverted flag alone, and the focus edge needs focus without
// an active waterfall. Being disabled changes neither.
void TestWidgetkitControls::framePaint_data()
{
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("waterfall");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("textFill");  // else Base
    QTest::addColumn<bool>("focusEdge"); // else the frame border colour
    QTest::addColumn<bool>("enabled");
    QTest::newRow("plain") << false << false << false << 1.0 << false << false << true;
    QTest::newRow("inverted") << true << false << false << 1.0 << true << false << true;
    QTest::newRow("focused") << false << true << false << 1.0 << false << true << true;
    QTest::newRow("focused, inverted") << true << true << false << 1.0 << true << true << true;
    QTest::newRow("focused, waterfall active") << false << true << true << 1.0 << false << false << true;
    QTest::newRow("waterfall active only") << false << false << true << 1.0 << false << false << true;
    QTest::newRow("focused at 2") << false << true << false << 2.0 << false << true << true;
    QTest::newRow("disabled") << false << false << false << 1.0 << false << false << false;
    QTest::newRow("disabled, inverted, focused") << true << true << false << 1.0 << true << true << false;
    QTest::newRow("inverted at 2") << true << false << false << 2.0 << true << false << true;
}

void TestWidgetkitControls::framePaint()
{
    QFETCH(bool, inverted);
    QFETCH(bool, focused);
    QFETCH(bool, waterfall);
    QFETCH(double, ratio);
    QFETCH(bool, textFill);
    QFETCH(bool, focusEdge);
    QFETCH(bool, enabled);

    QPalette palette = kittest::lightPalette();
    // The fill is taken from the active group whatever the widget's current group.
    palette.setColor(QPalette::Active, QPalette::Base, QColor(250, 240, 230));
    // The Inactive and Disabled groups get glaring colours that differ from the expected ones, so
    // reading the fill from the wrong group shows up as blue, yellow, green or magenta.
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(0, 0, 255));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(30, 40, 50));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(255, 255, 0));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0, 255, 0));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(255, 0, 255));
    const QColor fill = textFill ? QColor(30, 40, 50) : QColor(250, 240, 230);
    const QColor edge =
        focusEdge ? withAlpha(palette.color(QPalette::Highlight), 220) : fontui::frameBorderColor(palette);

    fontui::SurfaceFrame frame;
    frame.setPalette(palette);
    frame.resize(40, 30);
    frame.setInverted(inverted);
    frame.setFocused(focused);
    frame.setWaterfallActive(waterfall);
    frame.setDpr(ratio);
    frame.setEnabled(enabled);
    const QImage image = kittest::render(&frame);

    // The border is 1 pixel wide at ratio 1 and 2 at ratio 2, so this is also the index of the
    // first row or column that is pure fill.
    const int pen = fontui::dp(1, ratio);
    QVERIFY_COLOUR(pixel(image, 20, 15), fill, 1);
    QVERIFY_COLOUR(pixel(image, pen, 15), fill, 1);
    QVERIFY_COLOUR(pixel(image, 20, pen), fill, 1);
    // The border covers the outermost device-independent pixel; the fill starts half-way into it, so at
    // ratio 1 the outer pixel is border over a half-covered fill, at ratio 2 border alone, then border
    // over fill.
    const QColor outer = over(covered(fill, ratio > 1.0 ? 0.0 : 0.5), edge);
    // Corners depend on the pen's join; the middles of the four edges do not.
    for (const QPoint& p : {QPoint(0, 15), QPoint(39, 15), QPoint(20, 0), QPoint(20, 29)}) {
        // Focused at ratio 1, for example: the edge's alpha of 220 is 0.86, the half-covered fill
        // beneath adds 0.5 * 0.14, and the pixel ends at about 0.93.
        QVERIFY_COLOUR(pixel(image, p.x(), p.y()), outer, 3);
    }
    // At ratio 2 the border's second pixel, column 1 or 38 of 40, lies wholly over the fill.
    if (ratio > 1.0) {
        QVERIFY_COLOUR(pixel(image, 1, 15), over(fill, edge), 3);
        QVERIFY_COLOUR(pixel(image, 38, 15), over(fill, edge), 3);
    }
}

void TestWidgetkitControls::frameFlagsRepaintOnlyOnChange()
{
    QWidget host;
    host.resize(100, 100);
    auto* frame = new fontui::SurfaceFrame(&host);
    frame->resize(50, 50);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    EventCounter events;
    frame->installEventFilter(&events);

    const std::function<void(bool)> setters[] = {[frame](bool on) { frame->setInverted(on); },
                                                 [frame](bool on) { frame->setFocused(on); },
                                                 [frame](bool on) {
                                                     frame->setWaterfallActive(on);
                                                 }};
    // The flags start out false, so the first call changes nothing. Flags set by earlier rounds
    // stay on, which means the waterfall flag is switched on a focused frame, where it changes the
    // edge colour.
    for (const auto& set : setters) {
        events.reset();
        set(false);
        QCoreApplication::processEvents();
        QCOMPARE(events.count(QEvent::Paint), 0);
        set(true);
        QCoreApplication::processEvents();
        // Exactly one paint is expected, so a setter that also forced an immediate repaint would
        // fail here.
        QCOMPARE(events.count(QEvent::Paint), 1);
        events.reset();
        set(true);
        QCoreApplication::processEvents();
        QCOMPARE(events.count(QEvent::Paint), 0);
    }
    frame->removeEventFilter(&events);
}

void TestWidgetkitControls::frameRoundedOnWin11()
{
    fontui::setWin11OrLaterOverrideForTest(true);
    const QPalette palette = kittest::lightPalette();
    fontui::SurfaceFrame frame;
    frame.setPalette(palette);
    frame.resize(60, 40);
    const QImage image = kittest::render(&frame);
    // Radius 8: the corners are cut, the straight edges are border.
    QCOMPARE(pixel(image, 0, 0).alpha(), 0);
    // With a radius 8 arc centred at (8, 8), even this pixel's inner corner at (2, 2) is about 8.5
    // away, so the pixel lies wholly outside.
    QCOMPARE(pixel(image, 1, 1).alpha(), 0);
    QCOMPARE(pixel(image, 59, 39).alpha(), 0);
    const QColor outer = over(covered(palette.color(QPalette::Base), 0.5), fontui::frameBorderColor(palette));
    QVERIFY_COLOUR(pixel(image, 30, 0), outer, 3);
    QVERIFY_COLOUR(pixel(image, 0, 20), outer, 3);
    QVERIFY_COLOUR(pixel(image, 30, 20), palette.color(QPalette::Base), 1);
}

void TestWidgetkitControls::badgeFontAndSize()
{
    QWidget owner;
    QFont ownerFont(QStringList{kittest::boxFontFamily()});
    ownerFont.setPointSizeF(9);
    owner.setFont(ownerFont);
    fontui::ValueBadge badge(0.0, QStringLiteral("-20.0"), &owner);
    // The constructor's text serves for measuring only and isn't shown.
    QVERIFY(badge.text().isEmpty());
    QCOMPARE(badge.alignment(), Qt::AlignCenter);
    QCOMPARE(badge.focusPolicy(), Qt::NoFocus);
    QCOMPARE(badge.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(badge.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // Caption font: one point smaller than the owner's, tabular figures, regular weight.
    const QFont::Tag tnum = *QFont::Tag::fromString("tnum");
    QCOMPARE(badge.font().pointSizeF(), 8.0);
    QCOMPARE(badge.font().weight(), QFont::Normal);
    QCOMPARE(badge.font().featureValue(tnum), 1u);
    QCOMPARE(badge.font().families(), ownerFont.families());

    // Sized for the sizing text at weight 500, whatever the shown text.
    badge.setText(QStringLiteral("1.0"));
    QFont measured = badge.font();
    measured.setWeight(QFont::Medium);
    const QFontMetrics metrics(measured);
    // The fixture's Medium face is wider, so measuring at the shown weight would give another size.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("-20.0")) >
            QFontMetrics(badge.font()).horizontalAdvance(QStringLiteral("-20.0")));
    const QSize expected(metrics.horizontalAdvance(QStringLiteral("-20.0")) + 10, metrics.height() + 4);
    QCOMPARE(badge.sizeHint(), expected);
    QCOMPARE(badge.minimumSizeHint(), expected);
    // Equal minimum and maximum fix the badge's size, so a layout can't stretch it.
    QCOMPARE(badge.minimumSize(), expected);
    QCOMPARE(badge.maximumSize(), expected);

    // The modified state uses the Medium weight the size was measured at, so toggling it must not
    // move the neighbours.
    badge.setModified(true);
    QCOMPARE(badge.font().weight(), QFont::Medium);
    QCOMPARE(badge.minimumSize(), expected);
    QCOMPARE(badge.maximumSize(), expected);
    badge.setModified(false);
    QCOMPARE(badge.font().weight(), QFont::Normal);

    // Ratio 2: a 16 pt caption and a size measured at it.
    badge.setDpr(2.0);
    // One point less than the owner's 9, then scaled: (9 - 1) * 2 = 16. The padding doubles as
    // well, from 10 and 4 to 20 and 8.
    QCOMPARE(badge.font().pointSizeF(), 16.0);
    QFont measured2 = badge.font();
    measured2.setWeight(QFont::Medium);
    const QFontMetrics metrics2(measured2);
    const QSize expected2(metrics2.horizontalAdvance(QStringLiteral("-20.0")) + 20, metrics2.height() + 8);
    QCOMPARE(badge.minimumSize(), expected2);
    QCOMPARE(badge.maximumSize(), expected2);

    // A font set from outside is replaced by the caption font again.
    QFont other = badge.font();
    other.setPointSizeF(30);
    badge.setFont(other);
    // No events are processed in between, so the caption font has to be back by the time setFont()
    // returns.
    QCOMPARE(badge.font().pointSizeF(), 16.0);
    QCOMPARE(badge.maximumSize(), expected2);

    // So is one that differs only in its features or weight.
    QFont plain = badge.font();
    plain.clearFeatures();
    badge.setFont(plain);
    QCOMPARE(badge.font().featureValue(tnum), 1u);
    QFont heavy = badge.font();
    heavy.setWeight(QFont::Bold);
    badge.setFont(heavy);
    QCOMPARE(badge.font().weight(), QFont::Normal);
    QCOMPARE(badge.maximumSize(), expected2);
}

void TestWidgetkitControls::badgeFollowsOwnerFont()
{
    QWidget owner;
    QFont ownerFont(QStringList{kittest::boxFontFamily()});
    ownerFont.setPointSizeF(9);
    owner.setFont(ownerFont);
    fontui::ValueBadge badge(1.0, QStringLiteral("100%"), &owner);
    const QSize small = badge.size();

    ownerFont.setPointSizeF(20);
    owner.setFont(ownerFont);
    // The caption is derived anew from the owner's current font: 20 - 1 = 19 points.
    badge.refreshFont();
    QCOMPARE(badge.font().pointSizeF(), 19.0);
    QVERIFY(badge.width() > small.width());
    QCOMPARE(badge.size(), badge.sizeHint());

    QFont pixelFont(QStringList{kittest::boxFontFamily()});
    pixelFont.setPixelSize(20);
    owner.setFont(pixelFont);
    badge.refreshFont();
    // A font sized in pixels reports a point size of -1, so the caption must be worked out in
    // pixels: 20 becomes 18.
    QCOMPARE(badge.font().pixelSize(), 18);
    QCOMPARE(badge.size(), badge.sizeHint());
}

void TestWidgetkitControls::badgePaint_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("light") << false << false << true;
    QTest::newRow("light modified") << false << true << true;
    QTest::newRow("dark") << true << false << true;
    QTest::newRow("dark modified") << true << true << true;
    QTest::newRow("light disabled") << false << false << false;
    QTest::newRow("dark modified disabled") << true << true << false;
}

void TestWidgetkitControls::badgePaint()
{
    QFETCH(bool, dark);
    QFETCH(bool, modified);
    QFETCH(bool, enabled);

    const QPalette palette = dark ? kittest::darkPalette() : kittest::lightPalette();
    QWidget owner;
    // The badge gets no palette of its own and inherits this one from its owner.
    owner.setPalette(palette);
    fontui::ValueBadge badge(1.0, QStringLiteral("-20.0"), &owner);
    badge.setText(QStringLiteral("1.5"));
    badge.setModified(modified);
    badge.setEnabled(enabled);
    const QImage image = kittest::render(&badge);

    const QColor accent = palette.color(QPalette::Highlight);
    const QColor windowText = palette.color(QPalette::WindowText);
    // The fill is a faint tint of the accent when modified and of the window text otherwise, with
    // higher alphas on the dark palette: 44 against 26, and 16 against 10.
    QColor fill = modified ? withAlpha(accent, dark ? 44 : 26) : withAlpha(windowText, dark ? 16 : 10);
    QColor edge = modified ? withAlpha(accent, dark ? 175 : 155) : fontui::frameBorderColor(palette);
    QColor text = modified ? windowText : fontui::mutedTextColor(palette);
    // Pins the muted text colour to the palette's Mid role for both test palettes.
    QCOMPARE(text, modified ? windowText : palette.color(QPalette::Mid));
    const double opacity = enabled ? 1.0 : 0.45;
    // Opacity is applied to each colour before they are composed, as the painter does it per
    // drawing step. The dark modified fill, for example, goes from 44 to about 20 and its edge
    // from 175 to about 79.
    fill = covered(fill, opacity);
    edge = covered(edge, opacity);
    text = covered(text, opacity);

    const int h = badge.height();
    // At alpha 10 near() widens the channel tolerance to 1 + 4096 / 10 = 410, so for such faint
    // fills it is the alpha that decides. The sampled points lie inside the border but beside the
    // centred text.
    QVERIFY_COLOUR(pixel(image, 2, h / 2), fill, 1);
    QVERIFY_COLOUR(pixel(image, badge.width() - 3, 2), fill, 1);
    // The outermost pixels are border over the half-covered fill.
    const QColor outer = over(covered(fill, 0.5), edge);
    for (const QPoint& p : {QPoint(0, h / 2), QPoint(badge.width() - 1, h / 2), QPoint(badge.width() / 2, 0),
                            QPoint(badge.width() / 2, h - 1)}) {
        QVERIFY_COLOUR(pixel(image, p.x(), p.y()), outer, 3);
    }

    // The text in its colour, centred.
    const QRect textBounds = kittest::boundsOf(image, over(fill, text), 3);
    QVERIFY(!textBounds.isEmpty());
    const QPointF offset = centreOf(textBounds) - QPointF(badge.width() / 2.0, h / 2.0);
    QVERIFY2(qAbs(offset.x()) <= 1.0 && qAbs(offset.y()) <= 1.5,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

// Supplies main() with a QApplication, which widgets need before they can be created. The moc
// output is included after it because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(TestWidgetkitControls)
#include "tst_widgetkit_controls.moc"
