#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

#include <optional>

class QAbstractButton;
class QComboBox;
class QEvent;
class QPainter;
class QPushButton;
class QRectF;
class QWidget;

// Shared helpers of the viewer's widgets: pixel-ratio scaling, palette colours, corner radii,
// caption fonts, combo-box and icon-button set-up, and recoloured SVG icons. Stateless.
namespace fontui {

// The header's stroke icons (24 by 24 view box, stroke "currentColor").
extern const char kCopyIconSvg[];
extern const char kDownloadIconSvg[];
extern const char kChevronUpIconSvg[];
extern const char kChevronDownIconSvg[];

// 0, negative and non-finite ratios count as 1.0.
double clampDpr(double ratio);
// Device-independent pixels to pixels; a non-zero value never becomes 0, and results beyond
// QWIDGETSIZE_MAX saturate at it.
int dp(int value, double ratio);
double dpf(double value, double ratio);

bool isDarkPalette(const QPalette& palette, int fallbackTheme);
QColor accentColor(const QPalette& palette);
QColor mutedTextColor(const QPalette& palette);
QColor frameBorderColor(const QPalette& palette);
QColor blendColors(const QColor& a, const QColor& b, double t);

bool isWin11OrLater();
double surfaceRadius(double ratio, bool large);

QFont scaledCaptionFont(const QWidget* widget, double ratio, double pointDelta, double minimum,
                        double pixelFactor);

void configureComboBox(QComboBox* combo);
void fitComboBoxToContents(QComboBox* combo, double ratio);
QPushButton* makeIconButton(const QString& tooltip, QWidget* parent);

QIcon svgIcon(const char* svgText, const QColor& color, int sizeDp, double ratio);

// Font names and user text are plain text: a tooltip made of them that Qt would read as rich text
// is escaped; any other text is returned unchanged.
QString plainToolTip(const QString& text);
// A name from the font as one line of display text: line breaks and other control characters
// (C0, DEL, C1, U+2028, U+2029) become spaces. Only for showing; the name itself stays as it is.
QString displayName(const QString& name);
// setText without the mnemonic QAbstractButton installs for "&": the caption stays as given.
void setPlainButtonText(QAbstractButton* button, const QString& text);

// The body of every kit widget's setDpr: stores clampDpr(ratio) in stored and returns true, or
// returns false when it equals the stored ratio (the caller then re-applies nothing).
bool storeDpr(double& stored, double ratio);

// What a kit widget's changeEvent has to redo for an event.
enum class KitChange {
    None,
    Metrics, // style or font: sizes and look
    Palette, // palette: look only
};
KitChange kitChangeOf(const QEvent* event);

// The rounded (or square) shape of a painted surface, at the kit's corner radius.
void drawSurfaceShape(QPainter& painter, const QRectF& box, double ratio, bool large);
// A bordered surface: a one-device-independent-pixel border inset by half its width, filled.
// Returns the box inside which the border was drawn (where content such as text goes).
QRectF paintBorderedSurface(QPainter& painter, const QRectF& rect, double ratio, bool large,
                            const QColor& fill, const QColor& border);

// Test hook: forces the answer of isWin11OrLater(); std::nullopt restores the real check.
void setWin11OrLaterOverrideForTest(std::optional<bool> value);

} // namespace fontui
