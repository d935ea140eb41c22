/*
 * Scales sizes, derives colours from the palette and builds fonts, icons and painted surfaces for
 * the widgets. Ratios pass through clampDpr before they scale anything, and whole-pixel results
 * through roundToPixels, so a bad ratio counts as 1.0 and a huge size saturates. Painting runs
 * from paintBorderedSurface through drawSurfaceShape to surfaceRadius, where isWin11OrLater
 * decides between round and square corners. The test override behind that check is the one piece
 * of mutable state here.
 */
#include "widgetkit/fontui.h"

#include <QByteArray>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QListView>
#include <QOperatingSystemVersion>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace fontui {

// svgIcon recolours these icons by replacing the literal word currentColor in the text, so an icon
// added without it would ignore the requested colour.
const char kCopyIconSvg[] = R"(
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><rect x="8" y="8" width="13" height="13" rx="2"/><path d="M16 8V5a2 2 0 0 0-2-2H5a2 2 0 0 0-2 2v9a2 2 0 0 0 2 2h3"/></svg>
)";

const char kDownloadIconSvg[] = R"(
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="M21 15v4a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-4"/><polyline points="7 10 12 15 17 10"/><line x1="12" y1="15" x2="12" y2="3"/></svg>
)";

const char kChevronUpIconSvg[] = R"(
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><polyline points="18 15 12 9 6 15"/></svg>
)";

const char kChevronDownIconSvg[] = R"(
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><polyline points="6 9 12 15 18 9"/></svg>
)";

namespace {

// -1: ask the operating system; 0 or 1: forced by a test.
int g_win11Override = -1;

// qRound of a value clamped to the largest widget size: converting a double beyond int is undefined
// (in practice INT_MIN), and sums of a few such sizes must still fit an int.
int roundToPixels(double value)
{
    // QWIDGETSIZE_MAX is 16,777,215, so about 128 saturated values can be added before an int
    // overflows.
    constexpr double kLimit = QWIDGETSIZE_MAX;
    // std::clamp passes NaN through, because every comparison with it is false, so NaN needs its
    // own exit.
    if (std::isnan(value)) {
        return 0;
    }
    return qRound(std::clamp(value, -kLimit, kLimit));
}

} // namespace

double clampDpr(double ratio)
{
    // An infinite ratio would otherwise reach qRound and overflow int.
    return (std::isfinite(ratio) && ratio > 0.0) ? ratio : 1.0;
}

int dp(int value, double ratio)
{
    if (value == 0) {
        return 0;
    }
    // Rounding the magnitude and restoring the sign afterwards treats both signs alike: dp(-3,
    // 1.5) takes 4.5 to 5 and returns -5, while dp(1, 0.25) rounds to 0 and is raised to 1.
    // Converting to double first keeps the absolute value of the smallest int from overflowing.
    const int magnitude = std::max(1, roundToPixels(std::abs(double(value)) * clampDpr(ratio)));
    return value < 0 ? -magnitude : magnitude;
}

double dpf(double value, double ratio)
{
    return value * clampDpr(ratio);
}

bool isDarkPalette(const QPalette& palette, int fallbackTheme)
{
    const QColor window = palette.color(QPalette::Window);
    if (window.isValid()) {
        return window.lightness() < 128;
    }
    return fallbackTheme == 1;
}

QColor accentColor(const QPalette& palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    // A fully transparent highlight would paint nothing visible, so it falls through to the Accent
    // role.
    if (highlight.isValid() && highlight.alpha() > 0) {
        return highlight;
    }
    return palette.color(QPalette::Accent);
}

QColor mutedTextColor(const QPalette& palette)
{
    const QColor mid = palette.color(QPalette::Mid);
    const QColor window = palette.color(QPalette::Window);
    // Mid serves only if it stands at least 60 of 255 lightness steps off the window. Otherwise
    // the text colour moves 42% towards the window: black on white gives a grey of about 107.
    if (mid.isValid() && std::abs(mid.lightness() - window.lightness()) >= 60) {
        return mid;
    }
    return blendColors(palette.color(QPalette::WindowText), window, 0.42);
}

QColor frameBorderColor(const QPalette& palette)
{
    QColor color = palette.color(QPalette::WindowText);
    // The text colour at roughly 14% opacity (dark) or 12% (light) lets the border follow the
    // theme. The fallback of -1 makes a palette without a valid window colour count as light.
    color.setAlpha(isDarkPalette(palette, -1) ? 36 : 30);
    return color;
}

QColor blendColors(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto mix = [t](float from, float to) {
        return float(from + (to - from) * t);
    };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

bool isWin11OrLater()
{
    if (g_win11Override >= 0) {
        return g_win11Override == 1;
    }
    // Versions of different operating systems never compare as ordered, so this is false on any
    // system but Windows.
    return QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows11;
}

void setWin11OrLaterOverrideForTest(std::optional<bool> value)
{
    g_win11Override = value ? int(*value) : -1;
}

double surfaceRadius(double ratio, bool large)
{
    if (!isWin11OrLater()) {
        return 0.0;
    }
    return (large ? 8.0 : 4.0) * clampDpr(ratio);
}

QFont scaledCaptionFont(const QWidget* widget, double ratio, double pointDelta, double minimum,
                        double pixelFactor)
{
    // Starting from the parent's font keeps repeated calls from compounding: once the result is
    // set on the widget, its own font already contains pointDelta.
    const QWidget* source = widget;
    if (widget && widget->parentWidget()) {
        source = widget->parentWidget();
    }
    QFont font = source ? source->font() : QGuiApplication::font();
    const double r = clampDpr(ratio);

    // pixelSize() is -1 for a font set in points. Only the minimum is multiplied by the ratio
    // here: 20 pixels with factor 0.8, minimum 9 and ratio 1.5 gives max(10, 14, 16) = 16.
    if (font.pixelSize() > 0) {
        font.setPixelSize(
            std::max({10, roundToPixels(minimum * r), roundToPixels(font.pixelSize() * pixelFactor)}));
        return font;
    }

    const double base = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    const double size = std::max(minimum, base + pointDelta);
    // Where Qt already paints the widget at a higher ratio, or point sizes already grow with the
    // system's font DPI, the host's ratio must not enlarge the caption again.
    const double ownRatio = widget ? widget->devicePixelRatioF() : 1.0;
    const double fontDpiScale = widget ? widget->logicalDpiY() / 96.0 : 1.0;
    // With a 9 point base, a delta of -1 and a ratio of 1.5, the caption is 12 points on a widget
    // at ratio 1 and 96 DPI, but stays at 8 when the font DPI is 144.
    const double scale = (ownRatio <= 1.05 && fontDpiScale <= 1.05) ? r : 1.0;
    font.setPointSizeF(size * scale);
    return font;
}

void configureComboBox(QComboBox* combo)
{
    auto* view = new QListView(combo);
    view->setResizeMode(QListView::Adjust);
    view->verticalScrollBar()->setProperty("is_readonly", true);
    combo->setView(view);
    combo->setFocusPolicy(Qt::NoFocus);
}

void fitComboBoxToContents(QComboBox* combo, double ratio)
{
    if (!combo) {
        return;
    }
    // Custom presets (kind 2) may have long names; they must not widen the box.
    constexpr int kSkippedKind = 2;
    const QFontMetrics metrics = combo->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        // An item without this role yields 0 and is therefore measured.
        if (combo->itemData(i, Qt::UserRole + 1).toInt() == kSkippedKind) {
            continue;
        }
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    }
    const int wanted = widest + dp(44, ratio);
    // Skipping an unchanged width avoids a needless relayout; the box can also shrink when its
    // longest item goes.
    if (wanted != combo->minimumWidth()) {
        combo->setMinimumWidth(wanted);
        combo->updateGeometry();
    }
}

QPushButton* makeIconButton(const QString& tooltip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setToolTip(tooltip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QIcon svgIcon(const char* svgText, const QColor& color, int sizeDp, double ratio)
{
    QByteArray data(svgText);
    // This must precede parsing, as the renderer reads the finished text. name() has the form
    // #rrggbb, so the colour's alpha is not carried over.
    data.replace("currentColor", color.name().toUtf8());

    QSvgRenderer renderer(data);
    if (!renderer.isValid()) {
        qDebug() << "[Glyphary] svgIcon: invalid SVG";
        return QIcon();
    }

    const double r = clampDpr(ratio);
    const int side = std::max(1, roundToPixels(sizeDp * r));
    QPixmap pixmap(side, side);
    // Set before the painter opens, the ratio lets drawing use device-independent units: size 15
    // at ratio 1.5 makes a 23 pixel pixmap, yet the target stays 15 by 15.
    pixmap.setDevicePixelRatio(r);
    pixmap.fill(Qt::transparent);
    // An empty target rectangle would make the renderer draw at the document's own size.
    if (sizeDp > 0) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(0, 0, sizeDp, sizeDp));
    }
    return QIcon(pixmap);
}

QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QString displayName(const QString& name)
{
    QString shown = name;
    for (QChar& c : shown) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph) {
            // Replacing one character by one keeps the length and all positions, so a CR LF pair
            // becomes two spaces.
            c = QLatin1Char(' ');
        }
    }
    return shown;
}

void setPlainButtonText(QAbstractButton* button, const QString& text)
{
    if (!button) {
        return;
    }
    button->setText(text);
    // The order matters: setText installs the mnemonic's shortcut, so clearing it first would have
    // no effect.
    button->setShortcut(QKeySequence());
}

bool storeDpr(double& stored, double ratio)
{
    const double r = clampDpr(ratio);
    // The clamped ratio is compared, so passing 0 while 1.0 is stored reports no change.
    if (qFuzzyCompare(r, stored)) {
        return false;
    }
    stored = r;
    return true;
}

KitChange kitChangeOf(const QEvent* event)
{
    if (!event) {
        return KitChange::None;
    }
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
        return KitChange::Metrics;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        return KitChange::Palette;
    default:
        return KitChange::None;
    }
}

void drawSurfaceShape(QPainter& painter, const QRectF& box, double ratio, bool large)
{
    const double radius = surfaceRadius(ratio, large);
    if (radius > 0) {
        painter.drawRoundedRect(box, radius, radius, Qt::AbsoluteSize);
    } else {
        painter.drawRect(box);
    }
}

QRectF paintBorderedSurface(QPainter& painter, const QRectF& rect, double ratio, bool large,
                            const QColor& fill, const QColor& border)
{
    const double penWidth = dpf(1, ratio);
    const double half = penWidth / 2.0;
    // A pen straddles its path, so without the inset half the border would fall outside rect. At
    // ratio 1.5 the pen is 1.5 wide and the inset 0.75. The returned box follows the middle of the
    // stroke, and the painter keeps this pen and brush afterwards.
    const QRectF box = rect.adjusted(half, half, -half, -half);
    painter.setPen(QPen(border, penWidth));
    painter.setBrush(fill);
    drawSurfaceShape(painter, box, ratio, large);
    return box;
}

} // namespace fontui
