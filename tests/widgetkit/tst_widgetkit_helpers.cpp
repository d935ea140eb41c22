/*
 * Tests the fontui helpers for ratios, palettes, caption fonts, combo boxes, buttons, wheel steps
 * and SVG icons. Most tests are a pair: a _data slot fills a table and the slot of the same name
 * runs once per row. initTestCase first installs a 9 point box font, which the font and combo box
 * tests measure with. The Windows 11 override and the message handler are global to the process,
 * so cleanup resets both after every test run.
 */
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"
#include "widgetkit/wheelnotchaccumulator.h"

#include <QComboBox>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include <limits>

namespace {

// NaN compares false with everything, so a plain "ratio <= 0" test would let it through; the ratio
// helpers get a row of their own for it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Filled by collectMessages. It is global because a Qt message handler is a plain function that
// cannot capture anything; a test clears it before installing the handler.
QStringList g_messages;

// Stores each message as "type:text" with the numeric QtMsgType, so a debug message starts with
// "0:". Tests can thus compare severity and text in one string.
void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // The text goes in last, so a "%1" inside a message is not taken for a placeholder.
    g_messages << QStringLiteral("%1:%2").arg(int(type)).arg(text);
}

// Starts from the light test palette and replaces only the given roles, in all colour groups. An
// invalid QColor may be passed to stand for a role the theme does not provide.
QPalette paletteWith(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette palette = kittest::lightPalette();
    for (const auto& [role, colour] : colours) {
        palette.setColor(role, colour);
    }
    return palette;
}

// The pixmap the icon was made from (device pixels and ratio as created).
QPixmap iconPixmap(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    // A null icon has no sizes, and first() must not be called on an empty list.
    if (sizes.isEmpty()) {
        return QPixmap();
    }
    return icon.pixmap(sizes.first(), 1.0);
}

} // namespace

// Qt Test finds a table by name: the slot "x" takes its rows from "x_data". Rename both together,
// or QFETCH finds no data.
class TestWidgetkitHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void clampDpr_data();
    void clampDpr();
    void dp_data();
    void dp();
    void dpf_data();
    void dpf();
    void storeDpr_data();
    void storeDpr();
    void kitChangeOf();
    void paintBorderedSurface();
    void plainToolTip_data();
    void plainToolTip();
    void setPlainButtonText();
    void wheelNotches_data();
    void wheelNotches();

    void isDarkPalette_data();
    void isDarkPalette();
    void accentColor();
    void mutedTextColor_data();
    void mutedTextColor();
    void frameBorderColor();
    void blendColors_data();
    void blendColors();

    void surfaceRadius();

    void scaledCaptionFontPointSized_data();
    void scaledCaptionFontPointSized();
    void scaledCaptionFontPixelSized_data();
    void scaledCaptionFontPixelSized();
    void scaledCaptionFontSource();

    void configureComboBox();
    void fitComboBoxToContents();
    void makeIconButton();

    void svgIconColour_data();
    void svgIconColour();
    void svgIconSizeAndRatio_data();
    void svgIconSizeAndRatio();
    void svgIconKeepsOwnColours();
    void svgIconInvalid();
    void headerIcons_data();
    void headerIcons();
};

// Runs once before the other slots; if it fails, Qt Test runs none of them. The 9 points are also
// the application font size that scaledCaptionFontSource expects.
void TestWidgetkitHelpers::initTestCase()
{
    QVERIFY(kittest::useBoxFont(9.0));
}

// Runs after each test function and each row, also when a failed check returned early. Without it,
// a failure halfway through surfaceRadius or svgIconInvalid would leave the override or the
// handler set for the tests that follow.
void TestWidgetkitHelpers::cleanup()
{
    fontui::setWin11OrLaterOverrideForTest(std::nullopt);
    qInstallMessageHandler(nullptr);
}

// A finite ratio above zero passes unchanged, however small; everything else becomes 1.0.
void TestWidgetkitHelpers::clampDpr_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("expected");
    QTest::newRow("1.25") << 1.25 << 1.25;
    QTest::newRow("tiny positive") << 1e-9 << 1e-9;
    QTest::newRow("zero") << 0.0 << 1.0;
    QTest::newRow("negative zero") << -0.0 << 1.0;
    QTest::newRow("negative") << -2.0 << 1.0;
    QTest::newRow("NaN") << kNaN << 1.0;
    QTest::newRow("+inf") << kInf << 1.0;
    QTest::newRow("-inf") << -kInf << 1.0;
}

void TestWidgetkitHelpers::clampDpr()
{
    QFETCH(double, ratio);
    QFETCH(double, expected);
    QCOMPARE(fontui::clampDpr(ratio), expected);
}

// The product is rounded to whole pixels with halves going away from zero. A value other than 0
// never shrinks to 0: 1 * 0.25 = 0.25 would round to 0 but gives 1, and -1 gives -1. Unusable
// ratios count as 1.
void TestWidgetkitHelpers::dp_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("expected");
    QTest::newRow("0 at 0.5") << 0 << 0.5 << 0;
    QTest::newRow("0 at 3") << 0 << 3.0 << 0;
    QTest::newRow("0 at NaN") << 0 << kNaN << 0;
    QTest::newRow("1 at 0.5 never 0") << 1 << 0.5 << 1;
    QTest::newRow("1 at 0.25 never 0") << 1 << 0.25 << 1;
    QTest::newRow("-1 at 0.25 never 0") << -1 << 0.25 << -1;
    // -3 * 1.5 = -4.5, which becomes -5 and not -4, so negative offsets mirror positive ones.
    QTest::newRow("-3 at 1.5 rounds away") << -3 << 1.5 << -5;
    QTest::newRow("3 at 0") << 3 << 0.0 << 3;
    QTest::newRow("3 at -2") << 3 << -2.0 << 3;
    QTest::newRow("22 at 1.25 rounds up") << 22 << 1.25 << 28;
    QTest::newRow("44 at 2") << 44 << 2.0 << 88;
    QTest::newRow("5 at NaN") << 5 << kNaN << 5;
    QTest::newRow("5 at +inf") << 5 << kInf << 5;
    // Results beyond the largest widget size saturate instead of overflowing int.
    QTest::newRow("INT_MAX at 2") << std::numeric_limits<int>::max() << 2.0 << QWIDGETSIZE_MAX;
    // Negative results have the same limit with the sign kept; INT_MIN exceeds it even without
    // scaling.
    QTest::newRow("INT_MIN at 1") << std::numeric_limits<int>::min() << 1.0 << -QWIDGETSIZE_MAX;
    // The product is a finite double far outside the range of int, so it has to be limited before
    // the conversion, which would otherwise be undefined.
    QTest::newRow("12 at 1e300") << 12 << 1e300 << QWIDGETSIZE_MAX;
    QTest::newRow("-12 at 1e300") << -12 << 1e300 << -QWIDGETSIZE_MAX;
    QTest::newRow("largest widget size at 1") << QWIDGETSIZE_MAX << 1.0 << QWIDGETSIZE_MAX;
}

void TestWidgetkitHelpers::dp()
{
    QFETCH(int, value);
    QFETCH(double, ratio);
    QFETCH(int, expected);
    QCOMPARE(fontui::dp(value, ratio), expected);
}

// Ratios are treated as in dp, but the product stays fractional: 1 * 1.25 remains 1.25, where dp
// would give 1.
void TestWidgetkitHelpers::dpf_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("expected");
    QTest::newRow("2 at -1") << 2.0 << -1.0 << 2.0;
    QTest::newRow("1 at 1.25 unrounded") << 1.0 << 1.25 << 1.25;
    QTest::newRow("0.5 at 3") << 0.5 << 3.0 << 1.5;
    QTest::newRow("8 at NaN") << 8.0 << kNaN << 8.0;
    QTest::newRow("8 at +inf") << 8.0 << kInf << 8.0;
}

void TestWidgetkitHelpers::dpf()
{
    QFETCH(double, value);
    QFETCH(double, ratio);
    QFETCH(double, expected);
    QCOMPARE(fontui::dpf(value, ratio), expected);
}

// The new ratio is clamped before it is compared, so an unusable ratio counts as a change only if
// the stored one was not 1.0 already.
void TestWidgetkitHelpers::storeDpr_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<double>("after");
    QTest::newRow("same") << 1.5 << 1.5 << false << 1.5;
    QTest::newRow("new") << 1.0 << 2.0 << true << 2.0;
    QTest::newRow("zero is one") << 1.0 << 0.0 << false << 1.0;
    // NaN becomes 1.0, which differs from the stored 2.0. Comparing the raw NaN would report a
    // change on every call, since NaN never equals anything.
    QTest::newRow("nan is one") << 2.0 << kNaN << true << 1.0;
    QTest::newRow("inf is one") << 1.0 << kInf << false << 1.0;
    QTest::newRow("negative is one") << 1.25 << -3.0 << true << 1.0;
}

void TestWidgetkitHelpers::storeDpr()
{
    QFETCH(double, stored);
    QFETCH(double, ratio);
    QFETCH(bool, changed);
    QFETCH(double, after);
    // The first argument is changed in place: the call reports whether it changed, and the next
    // check reads the new value from the same variable.
    QCOMPARE(fontui::storeDpr(stored, ratio), changed);
    QCOMPARE(stored, after);
}

// Sorts events by what a widget has to refresh: style and font changes affect metrics, palette
// changes only colours. The other events listed here, and a null event, need nothing.
void TestWidgetkitHelpers::kitChangeOf()
{
    using fontui::KitChange;
    QCOMPARE(fontui::kitChangeOf(nullptr), KitChange::None);
    const std::pair<QEvent::Type, KitChange> cases[] = {
        {QEvent::StyleChange, KitChange::Metrics},
        {QEvent::FontChange, KitChange::Metrics},
        {QEvent::PaletteChange, KitChange::Palette},
        {QEvent::ApplicationPaletteChange, KitChange::Palette},
        {QEvent::EnabledChange, KitChange::None},
        {QEvent::LanguageChange, KitChange::None},
    };
    for (const auto& [type, expected] : cases) {
        QEvent event(type);
        QCOMPARE(fontui::kitChangeOf(&event), expected);
    }
}

void TestWidgetkitHelpers::paintBorderedSurface()
{
    // Square corners here: the border is a 2-pixel frame at ratio 2, inset by half its width.
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it is cleared before anything is painted on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // White is the fill and red the border. The returned rectangle is the path of the pen's centre
    // line: a 2-pixel pen on a path inset by 1 covers exactly the outer columns and rows 0 and 1.
    const QRectF box = fontui::paintBorderedSurface(painter, QRectF(0, 0, 20, 10), 2.0, true,
                                                    QColor(Qt::white), QColor(Qt::red));
    // Painting must be finished before the pixels are read.
    painter.end();
    QCOMPARE(box, QRectF(1, 1, 18, 8));
    // Both border pixels of each side, and the fill inside them.
    QCOMPARE(image.pixelColor(0, 5), QColor(Qt::red));
    // The second border column. Together with column 2 being white below, this pins the width to
    // exactly 2 pixels.
    QCOMPARE(image.pixelColor(1, 5), QColor(Qt::red));
    QCOMPARE(image.pixelColor(19, 5), QColor(Qt::red));
    QCOMPARE(image.pixelColor(10, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(10, 9), QColor(Qt::red));
    QCOMPARE(image.pixelColor(2, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(10, 5), QColor(Qt::white));
}

// Only text that Qt would take for rich text is escaped. A lone "&" does not make it rich text, so
// escaping it would show "&amp;" to the user; an unclosed tag such as "<i>" does.
void TestWidgetkitHelpers::plainToolTip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("escaped");
    QTest::newRow("plain") << QStringLiteral("ss03 \u00b7 Round quotes & commas") << false;
    QTest::newRow("markup") << QStringLiteral("<img src=x>") << true;
    QTest::newRow("italic") << QStringLiteral("<i>Grandma") << true;
    QTest::newRow("empty") << QString() << false;
}

void TestWidgetkitHelpers::plainToolTip()
{
    QFETCH(QString, text);
    QFETCH(bool, escaped);
    const QString tip = fontui::plainToolTip(text);
    if (!escaped) {
        // Compared exactly, so needless escaping fails as well.
        QCOMPARE(tip, text);
        return;
    }
    // Shown as written: the tooltip's rich text holds the characters, not the tags.
    QVERIFY(tip != text);
    QTextDocument document;
    document.setHtml(tip);
    QCOMPARE(document.toPlainText(), text);
}

// A button normally takes the character after "&" as its shortcut: "R&D" would react to Alt+D. The
// helper has to prevent that while text() still returns the string as given, without a doubled
// "&".
void TestWidgetkitHelpers::setPlainButtonText()
{
    QPushButton button;
    fontui::setPlainButtonText(&button, QStringLiteral("Single-storey a & g"));
    QCOMPARE(button.text(), QStringLiteral("Single-storey a & g"));
    QVERIFY(button.shortcut().isEmpty());
    fontui::setPlainButtonText(&button, QStringLiteral("R&D"));
    QVERIFY(button.shortcut().isEmpty());
    // A null button must be accepted; the check is simply that the call returns.
    fontui::setPlainButtonText(nullptr, QStringLiteral("x"));
}

// One notch is 120 units. Each delta is added to what the earlier ones left over, and whole
// notches are returned with their sign.
void TestWidgetkitHelpers::wheelNotches_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("plain mouse") << QList<int>{120, 120, -120} << QList<int>{1, 1, -1};
    // 40 + 40 + 39 = 119 is still no notch; the next single unit completes it and leaves 0, so the
    // last 40 starts afresh.
    QTest::newRow("touchpad") << QList<int>{40, 40, 39, 1, 40} << QList<int>{0, 0, 0, 1, 0};
    QTest::newRow("fast wheel") << QList<int>{360, -240} << QList<int>{3, -2};
    // The change of direction discards the 100, so -30 and -90 make -120 and one step back. Had
    // the rest been kept, 100 - 30 - 90 = -20 would give no step.
    QTest::newRow("reversal drops the rest") << QList<int>{100, -30, -90} << QList<int>{0, 0, -1};
    QTest::newRow("horizontal only") << QList<int>{0, 0} << QList<int>{0, 0};
    // INT_MAX leaves a rest of 7 after 17895697 notches. Adding the second INT_MAX to it exceeds
    // int, so the sum needs a wider type; the expected value is computed in qint64 for the same
    // reason.
    QTest::newRow("huge") << QList<int>{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}
                          << QList<int>{std::numeric_limits<int>::max() / 120,
                                        int((std::numeric_limits<int>::max() % 120
                                             + qint64(std::numeric_limits<int>::max())) / 120)};
}

void TestWidgetkitHelpers::wheelNotches()
{
    QFETCH(QList<int>, deltas);
    QFETCH(QList<int>, steps);
    // One accumulator serves the whole row, because the rest carried between the deltas is what is
    // being tested.
    fontui::WheelNotchAccumulator notches;
    QList<int> got;
    for (int delta : deltas) {
        got << notches.add(delta);
    }
    QCOMPARE(got, steps);
}

// A valid Window colour decides alone, by HSL lightness: below 128 is dark. The black and white
// rows pass a contradicting fallback to show that it is ignored. With an invalid Window only the
// fallback 1 means dark; 0, -1 and 2 all mean light.
void TestWidgetkitHelpers::isDarkPalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<bool>("dark");
    QTest::newRow("lightness 127") << QColor::fromHsl(0, 0, 127) << 0 << true;
    QTest::newRow("lightness 128") << QColor::fromHsl(0, 0, 128) << 1 << false;
    QTest::newRow("coloured 127") << QColor::fromHsl(210, 200, 127) << -1 << true;
    QTest::newRow("black, fallback light") << QColor(Qt::black) << 0 << true;
    QTest::newRow("white, fallback dark") << QColor(Qt::white) << 1 << false;
    QTest::newRow("invalid, fallback 1") << QColor() << 1 << true;
    QTest::newRow("invalid, fallback 0") << QColor() << 0 << false;
    QTest::newRow("invalid, no hint") << QColor() << -1 << false;
    QTest::newRow("invalid, fallback 2") << QColor() << 2 << false;
}

void TestWidgetkitHelpers::isDarkPalette()
{
    QFETCH(QColor, window);
    QFETCH(int, fallback);
    QFETCH(bool, dark);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    // Makes sure the palette really holds the invalid colour. If QPalette replaced it, the
    // fallback rows would test some other colour unnoticed.
    QCOMPARE(palette.color(QPalette::Window).isValid(), window.isValid());
    QCOMPARE(fontui::isDarkPalette(palette, fallback), dark);
}

// Highlight wins whenever it can be seen at all; Accent steps in when Highlight is invalid or
// fully transparent.
void TestWidgetkitHelpers::accentColor()
{
    const QColor highlight(10, 20, 30);
    const QColor accent(200, 100, 50);
    QCOMPARE(fontui::accentColor(paletteWith({{QPalette::Highlight, highlight}, {QPalette::Accent, accent}})),
             highlight);
    // Alpha 1 is the smallest visible value: it is enough for Highlight to be used, and it is
    // returned unchanged.
    QCOMPARE(fontui::accentColor(paletteWith({{QPalette::Highlight, QColor(10, 20, 30, 1)}})),
             QColor(10, 20, 30, 1));
    QCOMPARE(fontui::accentColor(paletteWith({{QPalette::Highlight, QColor()}, {QPalette::Accent, accent}})),
             accent);
    QCOMPARE(fontui::accentColor(
                 paletteWith({{QPalette::Highlight, QColor(10, 20, 30, 0)}, {QPalette::Accent, accent}})),
             accent);
}

// Mid is used when its lightness is at least 60 away from that of Window; otherwise it would be
// hard to read and a blend replaces it. With Window at 200, a Mid of 140 is just far enough and
// 141 is not.
void TestWidgetkitHelpers::mutedTextColor_data()
{
    QTest::addColumn<int>("windowLightness");
    QTest::addColumn<QColor>("mid");
    QTest::addColumn<bool>("usesMid");
    QTest::newRow("difference 60") << 200 << QColor::fromHsl(0, 0, 140) << true;
    QTest::newRow("difference 59") << 200 << QColor::fromHsl(0, 0, 141) << false;
    QTest::newRow("lighter by 55") << 200 << QColor::fromHsl(0, 0, 255) << false;
    // A coloured Mid: its HSL lightness of 80 counts, not a single channel.
    QTest::newRow("darker by 120") << 200 << QColor::fromHsl(120, 100, 80) << true;
    QTest::newRow("invalid mid") << 200 << QColor() << false;
    // A dark window: Mid is lighter, and the difference counts either way.
    QTest::newRow("lighter by 60") << 40 << QColor::fromHsl(0, 0, 100) << true;
    QTest::newRow("lighter by 59") << 40 << QColor::fromHsl(0, 0, 99) << false;
    QTest::newRow("same lightness") << 40 << QColor::fromHsl(200, 120, 40) << false;
}

void TestWidgetkitHelpers::mutedTextColor()
{
    QFETCH(int, windowLightness);
    QFETCH(QColor, mid);
    QFETCH(bool, usesMid);
    // With saturation 0, red, green and blue all equal the lightness, so windowLightness also
    // serves as the channel value in the blend below.
    const QColor window = QColor::fromHsl(0, 0, windowLightness);
    const QColor windowText(0x20, 0x30, 0x40);
    const QPalette palette =
        paletteWith({{QPalette::Window, window}, {QPalette::WindowText, windowText}, {QPalette::Mid, mid}});
    // This expectation uses blendColors itself, so the block below works the blend out again
    // without it.
    const QColor expected = usesMid ? mid : fontui::blendColors(windowText, window, 0.42);
    QCOMPARE(fontui::mutedTextColor(palette), expected);
    if (!usesMid) {
        // 42 % of the way from WindowText to Window.
        const auto towardsWindow = [&](int from) {
            // For a lightness of 200 and a red of 0x20 = 32: 32 + 168 * 0.42 = 102.56, so 103.
            return qRound(from + (windowLightness - from) * 0.42);
        };
        const QColor blend(towardsWindow(0x20), towardsWindow(0x30), towardsWindow(0x40));
        // One step per channel is allowed for rounding differences between the two calculations.
        QVERIFY2(kittest::near(expected, blend, 1), qPrintable(kittest::describe(expected)));
    }
}

// The border keeps the red, green and blue of WindowText and lowers its alpha: from 100 to 30 on a
// light palette and to 36 on a dark one.
void TestWidgetkitHelpers::frameBorderColor()
{
    const QColor windowText(12, 34, 56, 100);
    QCOMPARE(fontui::frameBorderColor(paletteWith({{QPalette::WindowText, windowText}})),
             QColor(12, 34, 56, 30));
    QPalette dark = kittest::darkPalette();
    // The same text colour as in the light case, so the different alpha comes from the palette
    // being dark.
    dark.setColor(QPalette::WindowText, windowText);
    QCOMPARE(fontui::frameBorderColor(dark), QColor(12, 34, 56, 36));
}

// t runs from the first colour to the second and is limited to 0..1, so -1 and 2 give the end
// colours instead of leaving the channel range.
void TestWidgetkitHelpers::blendColors_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("t -1 gives a") << -1.0 << QColor(0, 100, 200, 255);
    QTest::newRow("t 0 gives a") << 0.0 << QColor(0, 100, 200, 255);
    QTest::newRow("t 2 gives b") << 2.0 << QColor(200, 0, 100, 55);
    QTest::newRow("t 1 gives b") << 1.0 << QColor(200, 0, 100, 55);
    // The midpoint of each channel: (0 + 200) / 2 = 100, (100 + 0) / 2 = 50, (200 + 100) / 2 =
    // 150, and alpha (255 + 55) / 2 = 155.
    QTest::newRow("t 0.5, alpha blended too") << 0.5 << QColor(100, 50, 150, 155);
}

void TestWidgetkitHelpers::blendColors()
{
    QFETCH(double, t);
    QFETCH(QColor, expected);
    const QColor actual = fontui::blendColors(QColor(0, 100, 200, 255), QColor(200, 0, 100, 55), t);
    QVERIFY2(kittest::near(actual, expected, 1), qPrintable(kittest::describe(actual)));
}

// Corners are rounded only from Windows 11 on: 8 units with true as the second argument and 4 with
// false, times the ratio. The override lets both cases run on one system.
void TestWidgetkitHelpers::surfaceRadius()
{
    // This system is not Windows: square corners.
    QVERIFY(!fontui::isWin11OrLater());
    QCOMPARE(fontui::surfaceRadius(2.0, true), 0.0);
    QCOMPARE(fontui::surfaceRadius(1.5, false), 0.0);

    fontui::setWin11OrLaterOverrideForTest(true);
    QVERIFY(fontui::isWin11OrLater());
    QCOMPARE(fontui::surfaceRadius(2.0, true), 16.0);
    QCOMPARE(fontui::surfaceRadius(1.5, false), 6.0);
    // An unusable ratio counts as 1 here too: 0 gives the plain 8, and NaN below gives the plain
    // 4.
    QCOMPARE(fontui::surfaceRadius(0.0, true), 8.0);
    QCOMPARE(fontui::surfaceRadius(kNaN, false), 4.0);

    fontui::setWin11OrLaterOverrideForTest(false);
    QCOMPARE(fontui::surfaceRadius(2.0, true), 0.0);

    // An empty override returns to the real detection, which is different from forcing false.
    fontui::setWin11OrLaterOverrideForTest(std::nullopt);
    QVERIFY(!fontui::isWin11OrLater());
}

// For a source font set in points the result is max(source + delta, minimum) * ratio.
void TestWidgetkitHelpers::scaledCaptionFontPointSized_data()
{
    QTest::addColumn<double>("sourcePoints");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("expected");
    QTest::newRow("9pt at 1") << 9.0 << 1.0 << -1.0 << 8.0 << 8.0;
    QTest::newRow("9pt at 2") << 9.0 << 2.0 << -1.0 << 8.0 << 16.0;
    QTest::newRow("9pt at NaN") << 9.0 << kNaN << -1.0 << 8.0 << 8.0;
    QTest::newRow("8.5pt floors to minimum") << 8.5 << 1.0 << -1.0 << 8.0 << 8.0;
    // 8.5 - 1 = 7.5 is raised to 8 and then scaled to 12. Scaling first would give 11.25, which is
    // above the minimum and would stay.
    QTest::newRow("8.5pt floors, then scales") << 8.5 << 1.5 << -1.0 << 8.0 << 12.0;
    // (20 - 0.5) * 1.25 = 24.375: fractions of a point are kept.
    QTest::newRow("20pt at 1.25") << 20.0 << 1.25 << -0.5 << 8.5 << 24.375;
}

void TestWidgetkitHelpers::scaledCaptionFontPointSized()
{
    QFETCH(double, sourcePoints);
    QFETCH(double, ratio);
    QFETCH(double, delta);
    QFETCH(double, minimum);
    QFETCH(double, expected);
    QWidget parent;
    QFont font(QStringList{kittest::boxFontFamily()});
    font.setPointSizeF(sourcePoints);
    parent.setFont(font);
    // The child has no font of its own set; the size comes from the parent's font.
    QWidget child(&parent);
    // The expected sizes are worked out for a Qt ratio of 1, so on a screen with another ratio the
    // test stops here with a clear cause.
    QVERIFY(qFuzzyCompare(child.devicePixelRatioF(), 1.0));
    const QFont caption = fontui::scaledCaptionFont(&child, ratio, delta, minimum, 0.88);
    // -1 is what QFont reports for a size given in points, so the caption has not been switched to
    // pixels.
    QCOMPARE(caption.pixelSize(), -1);
    QCOMPARE(caption.pointSizeF(), expected);
}

// For a source font set in pixels the factor replaces the delta, and the ratio scales only the
// minimum; the larger result wins. 20 * 0.88 = 17.6 gives 18.
void TestWidgetkitHelpers::scaledCaptionFontPixelSized_data()
{
    QTest::addColumn<int>("sourcePixels");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("expected");
    QTest::newRow("20px") << 20 << 1.0 << 8.0 << 0.88 << 18;
    // 10 * 0.88 = 8.8 and the minimum is 8, yet the result does not go below 10.
    QTest::newRow("10px floor of 10") << 10 << 1.0 << 8.0 << 0.88 << 10;
    QTest::newRow("minimum at ratio 2") << 10 << 2.0 << 8.0 << 0.88 << 16;
    QTest::newRow("30px at 0.95") << 30 << 1.0 << 9.0 << 0.95 << 29;
    // 40 * 0.5 = 20 is not multiplied by 3, but the minimum is: 8 * 3 = 24, which is larger.
    QTest::newRow("ratio ignored by factor") << 40 << 3.0 << 8.0 << 0.5 << 24;
    QTest::newRow("minimum at a huge ratio saturates") << 10 << 1e300 << 8.0 << 0.88 << QWIDGETSIZE_MAX;
}

void TestWidgetkitHelpers::scaledCaptionFontPixelSized()
{
    QFETCH(int, sourcePixels);
    QFETCH(double, ratio);
    QFETCH(double, minimum);
    QFETCH(double, factor);
    QFETCH(int, expected);
    QWidget parent;
    QFont font(QStringList{kittest::boxFontFamily()});
    font.setPixelSize(sourcePixels);
    parent.setFont(font);
    QWidget child(&parent);
    QCOMPARE(fontui::scaledCaptionFont(&child, ratio, -1, minimum, factor).pixelSize(), expected);
}

void TestWidgetkitHelpers::scaledCaptionFontSource()
{
    QWidget parent;
    QFont parentFont(QStringList{kittest::boxFontFamily()});
    parentFont.setPointSizeF(11);
    parentFont.setWeight(QFont::DemiBold);
    parentFont.setItalic(true);
    parent.setFont(parentFont);

    // A child's own font is not the source: its parent's is.
    QWidget child(&parent);
    // Differs from the parent's font in size, weight and slant, so a caption made from the wrong
    // font fails each of the checks below.
    QFont childFont = parentFont;
    childFont.setPointSizeF(30);
    childFont.setWeight(QFont::Thin);
    childFont.setItalic(false);
    child.setFont(childFont);
    QFont caption = fontui::scaledCaptionFont(&child, 1.0, -1, 8, 0.88);
    // 11 - 1 = 10 from the parent; the child's own 30 would have given 29.
    QCOMPARE(caption.pointSizeF(), 10.0);
    QCOMPARE(caption.weight(), QFont::DemiBold);
    QVERIFY(caption.italic());
    QCOMPARE(caption.families(), parentFont.families());

    // Without a parent the widget's own font is the source.
    caption = fontui::scaledCaptionFont(&parent, 1.0, -1, 8, 0.88);
    QCOMPARE(caption.pointSizeF(), 10.0);

    // Without a widget the application font is.
    QFont appFont = QApplication::font();
    // Confirms the size set in initTestCase, on which the next result rests: (9 - 1) * 2 = 16.
    QCOMPARE(appFont.pointSizeF(), 9.0);
    caption = fontui::scaledCaptionFont(nullptr, 2.0, -1, 8, 0.88);
    QCOMPARE(caption.pointSizeF(), 16.0);
    QCOMPARE(caption.families(), appFont.families());
}

void TestWidgetkitHelpers::configureComboBox()
{
    QComboBox combo;
    combo.addItems({QStringLiteral("one"), QStringLiteral("two")});
    fontui::configureComboBox(&combo);
    // The later checks need a QListView, since resizeMode does not exist on the general item view.
    auto* view = qobject_cast<QListView*>(combo.view());
    QVERIFY(view);
    QCOMPARE(view->resizeMode(), QListView::Adjust);
    QCOMPARE(view->verticalScrollBar()->property("is_readonly"), QVariant(true));
    QCOMPARE(combo.focusPolicy(), Qt::NoFocus);
    // The items were added before the call, so the configured view must still show the combo box's
    // own model.
    QCOMPARE(view->model(), combo.model());
    // The view is owned inside the combo box (by its popup container), so it goes with it.
    QObject* owner = view->parent();
    // Stops at null if the combo box is no ancestor, and the comparison below then fails.
    while (owner && owner != &combo) {
        owner = owner->parent();
    }
    QCOMPARE(owner, &combo);
}

// The minimum width is the widest counted text plus 44 units scaled by the ratio. Items whose
// Qt::UserRole + 1 value converts to 2 are left out. The items are added step by step, so each
// width depends on the ones before.
void TestWidgetkitHelpers::fitComboBoxToContents()
{
    fontui::fitComboBoxToContents(nullptr, 1.0);

    QWidget host;
    auto* combo = new QComboBox(&host);
    fontui::fitComboBoxToContents(combo, 1.0);
    // Without items only the fixed part remains: 44 at ratio 1 and 88 at ratio 2.
    QCOMPARE(combo->minimumWidth(), 44);
    fontui::fitComboBoxToContents(combo, 2.0);
    QCOMPARE(combo->minimumWidth(), 88);

    const QString shortText = QStringLiteral("Pangram");
    const QString longText = QStringLiteral("A much longer custom preset name");
    const QString middleText = QStringLiteral("Last used!");
    const QFontMetrics metrics = combo->fontMetrics();
    // The three widths must really differ in the test font; otherwise measuring the wrong item
    // could go unnoticed.
    QVERIFY(metrics.horizontalAdvance(longText) > metrics.horizontalAdvance(middleText));
    QVERIFY(metrics.horizontalAdvance(middleText) > metrics.horizontalAdvance(shortText));

    combo->addItem(longText);
    combo->setItemData(0, 2, Qt::UserRole + 1);
    fontui::fitComboBoxToContents(combo, 1.0);
    QCOMPARE(combo->minimumWidth(), 44); // only skipped items

    combo->addItem(shortText);
    combo->setItemData(1, 0, Qt::UserRole + 1);
    combo->addItem(longText);
    combo->setItemData(2, QStringLiteral("2"), Qt::UserRole + 1); // converts to 2: skipped too
    combo->addItem(middleText);
    combo->setItemData(3, 1, Qt::UserRole + 1);
    fontui::fitComboBoxToContents(combo, 1.25);
    // Both long items are skipped, so the middle text is the widest. 55 is 44 * 1.25: the ratio
    // scales the fixed part, not the text width.
    QCOMPARE(combo->minimumWidth(), metrics.horizontalAdvance(middleText) + 55);

    // Other kinds and items without a kind count.
    combo->addItem(longText);
    fontui::fitComboBoxToContents(combo, 1.0);
    QCOMPARE(combo->minimumWidth(), metrics.horizontalAdvance(longText) + 44);

    // A second call with the same items changes nothing: no new layout request.
    host.show();
    // Qt posts a LayoutRequest to a parent without a layout only while that parent is visible, so
    // the window must be shown for the counter to see anything.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Delivers the events caused by showing the window before counting starts.
    QCoreApplication::processEvents();
    int layoutRequests = 0;
    // An event filter that counts the layout requests reaching the host. It needs no Q_OBJECT
    // because it only overrides a virtual function.
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::LayoutRequest) {
                ++*count;
            }
            // False lets the event continue to the host; the filter only watches.
            return false;
        }
    } counter(&layoutRequests);
    host.installEventFilter(&counter);
    fontui::fitComboBoxToContents(combo, 1.0);
    // Layout requests are posted, not sent, so they reach the filter only once events are
    // processed.
    QCoreApplication::processEvents();
    QCOMPARE(layoutRequests, 0);
    QCOMPARE(combo->minimumWidth(), metrics.horizontalAdvance(longText) + 44);
    // The counterpart to the zero above: a wrong width must be corrected with a request, which
    // also proves that the counter works. The request from this line itself is delivered and reset
    // before the call under test.
    combo->setMinimumWidth(5);
    QCoreApplication::processEvents();
    layoutRequests = 0;
    fontui::fitComboBoxToContents(combo, 1.0);
    QCoreApplication::processEvents();
    QCOMPARE(layoutRequests, 1);
    host.removeEventFilter(&counter);

    // The combo box's own font measures, not the application's.
    QFont big = combo->font();
    big.setPointSizeF(big.pointSizeF() * 3);
    combo->setFont(big);
    const int bigAdvance = QFontMetrics(big).horizontalAdvance(longText);
    // Guards the test itself: the enlarged font must be clearly wider, or measuring with the wrong
    // font could still pass.
    QVERIFY(bigAdvance > metrics.horizontalAdvance(longText) * 2);
    fontui::fitComboBoxToContents(combo, 1.0);
    QCOMPARE(combo->minimumWidth(), bigAdvance + 44);
}

// The caption goes only into the tooltip; text and icon stay empty, and the icon is left for the
// caller to set. The parent owns the button, so it is not deleted here.
void TestWidgetkitHelpers::makeIconButton()
{
    QWidget parent;
    QPushButton* button = fontui::makeIconButton(QStringLiteral("Copy as Image"), &parent);
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &parent);
    QVERIFY(button->isFlat());
    QCOMPARE(button->toolTip(), QStringLiteral("Copy as Image"));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->text().isEmpty());
    QVERIFY(button->icon().isNull());
}

void TestWidgetkitHelpers::svgIconColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("stroke");
    // The colour's alpha is not carried: strokes are opaque.
    QTest::newRow("red, alpha dropped") << QColor(255, 0, 0, 40) << QColor(255, 0, 0);
    // Rows run one after another on the same text: nothing of an earlier colour may stay.
    QTest::newRow("blue") << QColor(0, 0, 255) << QColor(0, 0, 255);
    // Three different channel values, so swapped red and blue would show.
    QTest::newRow("mixed channels") << QColor(0x40, 0x80, 0xc0, 255) << QColor(0x40, 0x80, 0xc0);
}

void TestWidgetkitHelpers::svgIconColour()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, stroke);
    // At size 24 and ratio 1 one unit of the 24-unit drawing is one pixel, so the coordinates of
    // the SVG can be used as pixel positions below.
    const QIcon icon = fontui::svgIcon(fontui::kCopyIconSvg, colour, 24, 1.0);
    QVERIFY(!icon.isNull());
    const QImage image = iconPixmap(icon).toImage();
    QCOMPARE(image.size(), QSize(24, 24));
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = kittest::pixel(image, x, y);
            // Pixels that were not drawn have no meaningful colour and are skipped.
            if (c.alpha() == 0) {
                continue;
            }
            // Every drawn pixel is the given colour, at some coverage.
            QVERIFY2(kittest::near(c, kittest::withAlpha(stroke, c.alpha()), 3),
                     qPrintable(kittest::describe(c)));
            opaque += c.alpha() == 255 ? 1 : 0;
        }
    }
    // Without this an empty image would pass, since the loop checks only drawn pixels.
    QVERIFY(opaque > 20);
    // The inside of the front square (x 8..21, y 8..21) stays empty: fill "none".
    QCOMPARE(kittest::pixel(image, 15, 15).alpha(), 0);
    // Its stroke runs along x = 8.
    QCOMPARE(kittest::pixel(image, 8, 15).alpha(), 255);
}

// The pixmap's side is the size times the ratio, rounded and at least 1: 14 * 1.25 = 17.5 gives
// 18. The pixmap carries the clamped ratio, so NaN and 0 are reported as 1.
void TestWidgetkitHelpers::svgIconSizeAndRatio_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("pixmapRatio");
    QTest::newRow("14 at 2") << 14 << 2.0 << 28 << 2.0;
    QTest::newRow("14 at 1.25") << 14 << 1.25 << 18 << 1.25;
    QTest::newRow("24 at NaN") << 24 << kNaN << 24 << 1.0;
    QTest::newRow("24 at 0") << 24 << 0.0 << 24 << 1.0;
    QTest::newRow("size 0") << 0 << 1.0 << 1 << 1.0;
    QTest::newRow("size 0 at 2") << 0 << 2.0 << 1 << 2.0;
}

void TestWidgetkitHelpers::svgIconSizeAndRatio()
{
    QFETCH(int, size);
    QFETCH(double, ratio);
    QFETCH(int, side);
    QFETCH(double, pixmapRatio);
    const QIcon icon = fontui::svgIcon(fontui::kDownloadIconSvg, Qt::black, size, ratio);
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes, QList<QSize>{QSize(side, side)});
    // Only the row with size 0 at ratio 2 ends here: 1 / 2 = 0.5 of a logical pixel.
    if (side / pixmapRatio < 1.0) {
        return; // no logical size to ask the icon for
    }
    // QIcon takes a logical size, and QSize rounds: 18 / 1.25 = 14.4 becomes 14, and 14 * 1.25 =
    // 17.5 leads back to 18.
    const QPixmap pixmap = icon.pixmap(sizes.first() / pixmapRatio, pixmapRatio);
    QCOMPARE(pixmap.size(), QSize(side, side));
    QCOMPARE(pixmap.devicePixelRatio(), pixmapRatio);
    // Size 0 still yields a pixmap of one pixel, and that pixel has to be empty.
    if (size == 0) {
        QCOMPARE(kittest::pixel(pixmap.toImage(), 0, 0).alpha(), 0);
        return;
    }
    // The whole 24-unit drawing scales into the pixmap: the download tray's bottom stroke (y 21 of 24)
    // lies near the bottom edge, the arrow's top (y 3) near the top.
    const QImage image = pixmap.toImage();
    // Tells whether the pixel row at a height given in the drawing's 24 units holds a clearly
    // visible pixel. For side 28, unit 21 is row int(24.5) = 24; the bounds keep the row inside
    // the image.
    const auto rowHasInk = [&](double unitY) {
        const int y = qBound(0, int(unitY * side / 24.0), side - 1);
        for (int x = 0; x < side; ++x) {
            if (kittest::pixel(image, x, y).alpha() > 100) {
                return true;
            }
        }
        return false;
    };
    QVERIFY(rowHasInk(21.0));
    QVERIFY(rowHasInk(3.5));
    // The outermost rows must stay empty, so a drawing scaled too large or shifted fails too.
    QVERIFY(!rowHasInk(0.2));
    QVERIFY(!rowHasInk(23.8));
}

void TestWidgetkitHelpers::svgIconKeepsOwnColours()
{
    // The fill is a fixed blue and nothing refers to currentColor, so the red passed below must
    // not appear.
    static const char svg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)"
                              R"(<rect x="0" y="0" width="24" height="24" fill="#0000ff"/></svg>)";
    const QImage image = iconPixmap(fontui::svgIcon(svg, Qt::red, 10, 1.0)).toImage();
    QCOMPARE(image.size(), QSize(10, 10));
    QCOMPARE(kittest::pixel(image, 5, 5), QColor(0, 0, 255));
}

void TestWidgetkitHelpers::svgIconInvalid()
{
    // The leading "0:" is QtDebugMsg as written by collectMessages, so a change of severity fails
    // the test too.
    const QByteArray ours = QByteArrayLiteral("0:[Glyphary] svgIcon: invalid SVG");
    // Not XML, a cut-off tag, an empty text and a null pointer must all end the same way: a null
    // icon and one message.
    const char* texts[] = {"this is no svg", "<svg", "", nullptr};
    for (const char* text : texts) {
        g_messages.clear();
        qInstallMessageHandler(collectMessages);
        const QIcon icon = fontui::svgIcon(text, Qt::black, 14, 1.0);
        // Removed before the checks, so that only messages from the call itself are collected.
        qInstallMessageHandler(nullptr);
        QVERIFY(icon.isNull());
        // Counts the exact entry; other messages that Qt may write while parsing do not matter
        // here.
        QCOMPARE(g_messages.count(QString::fromUtf8(ours)), 1);
    }
    // A valid text writes nothing of ours.
    g_messages.clear();
    qInstallMessageHandler(collectMessages);
    QVERIFY(!fontui::svgIcon(fontui::kChevronUpIconSvg, Qt::black, 14, 1.0).isNull());
    qInstallMessageHandler(nullptr);
    // Stricter than the loop above: with a valid text not even a message from Qt is accepted.
    QVERIFY(g_messages.isEmpty());
}

// Each child element is written as its name followed by name=value pairs in document order, so
// reordering attributes in an icon also changes the expected string.
void TestWidgetkitHelpers::headerIcons_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QStringList>("children");
    QTest::newRow("copy") << QByteArray(fontui::kCopyIconSvg)
                          << QStringList{"rect x=8 y=8 width=13 height=13 rx=2",
                                         "path d=M16 8V5a2 2 0 0 0-2-2H5a2 2 0 0 0-2 2v9a2 2 0 0 0 2 2h3"};
    QTest::newRow("download") << QByteArray(fontui::kDownloadIconSvg)
                              << QStringList{"path d=M21 15v4a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-4",
                                             "polyline points=7 10 12 15 17 10",
                                             "line x1=12 y1=15 x2=12 y2=3"};
    QTest::newRow("chevron up") << QByteArray(fontui::kChevronUpIconSvg)
                                << QStringList{"polyline points=18 15 12 9 6 15"};
    QTest::newRow("chevron down") << QByteArray(fontui::kChevronDownIconSvg)
                                  << QStringList{"polyline points=6 9 12 15 18 9"};
}

void TestWidgetkitHelpers::headerIcons()
{
    QFETCH(QByteArray, svg);
    QFETCH(QStringList, children);
    // A line break before the root element is fine in XML only as long as no XML declaration
    // follows it.
    QVERIFY(svg.startsWith('\n'));
    QVERIFY(QSvgRenderer(svg).isValid());

    QXmlStreamReader xml(svg);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    const QXmlStreamAttributes root = xml.attributes();
    QCOMPARE(root.value("viewBox"), QStringLiteral("0 0 24 24"));
    QCOMPARE(root.value("fill"), QStringLiteral("none"));
    // The icon colour enters through currentColor, so a fixed stroke here would make svgIcon's
    // colour argument ineffective.
    QCOMPARE(root.value("stroke"), QStringLiteral("currentColor"));
    QCOMPARE(root.value("stroke-width"), QStringLiteral("2"));
    QCOMPARE(root.value("stroke-linecap"), QStringLiteral("round"));
    QCOMPARE(root.value("stroke-linejoin"), QStringLiteral("round"));

    QStringList found;
    // Visits the direct children of the root and stops at its end tag.
    while (xml.readNextStartElement()) {
        QStringList parts{xml.name().toString()};
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            parts << attribute.name().toString() + QLatin1Char('=') + attribute.value().toString();
        }
        found << parts.join(QLatin1Char(' '));
        // Moves past the end tag of this child. Otherwise the next readNextStartElement would meet
        // that end tag, return false and end the loop after one child.
        xml.skipCurrentElement();
    }
    // The loop also ends on a parse error, so this tells a complete reading from a broken one.
    QVERIFY(!xml.hasError());
    QCOMPARE(found, children);
}

QTEST_MAIN(TestWidgetkitHelpers)
#include "tst_widgetkit_helpers.moc"
