#pragma once

#include "engine/fontinspectiondata.h"
#include "tabs/glyph/glyphguideid.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QVBoxLayout;
class GlyphPreviewWidget;

namespace fontui {
class CompactActionButton;
class FlowSeparator;
} // namespace fontui

// The glyph inspector page: the selected character's Unicode information, its glyph's metrics in
// the preview font, the face's metrics, and the canvas with its guide switches. Without a
// selection it shows a hint. The view feeds it and reads its switches back for the settings.
class GlyphInspectorWidget : public QWidget
{
    Q_OBJECT

public:
    // The glyph as measured in the preview font, in pixels; the box is relative to the pen origin
    // on the baseline, y down.
    struct GlyphMetrics
    {
        uint glyphIndex = 0;
        double advance = 0.0;
        QRectF boundingRect;
        double leftBearing = 0.0;
        double rightBearing = 0.0;
        double ascent = 0.0;
        double descent = 0.0;
        double lineGap = 0.0;
        int unitsPerEm = 0;
    };

    explicit GlyphInspectorWidget(QWidget* parent = nullptr);
    ~GlyphInspectorWidget() override;

    // Code point 0 clears the selection.
    void updateGlyph(uint codePoint, const QFont& font, const QString& fontPath, const FontDecorationMetrics& deco,
                     const GlyphOutlineData& outline, const QString& glyphName);
    void clearSelection();
    void setDpr(double ratio);
    // The canvas's painting, or a null pixmap without a selection.
    QPixmap getPreviewPixmap();
    bool hasSelection() const;
    uint currentCodePoint() const;
    void setShowOutlinePoints(bool show);
    bool isShowOutlinePoints() const;
    void setOutlineShortcutHint(const QString& shortcut);
    // Keys of the hidden guides in guide order, for the settings.
    QList<QString> hiddenGuideIds() const;
    // Entries may hold several keys separated by commas; unknown keys are ignored.
    void setHiddenGuideIds(const QList<QString>& keys);
    // The eleven guide switches in guide order (not the Outline switch).
    QList<QPushButton*> guidePillButtons() const;

public slots:
    // A null glyph name keeps the current one.
    void updateFont(const QFont& font, const FontDecorationMetrics& deco = {}, const GlyphOutlineData& outline = {},
                    const QString& glyphName = {});
    void updateTheme(int theme);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createUI();
    void updateMetrics();
    void updateLabels();
    std::array<bool, 11> computeGuideAvailability() const;
    bool hasHiddenAvailableGuide(const std::array<bool, 11>& avail) const;
    void syncGuideControls(bool animate);
    void updateToggleAllButton(const std::array<bool, 11>& avail);
    void syncMetricsAndFonts();
    void syncEmptyLabelFont();
    void applyEmptyLabelPalette();
    void refreshThemeVisuals();
    void onGuideToggled(GlyphGuideId id, bool on);
    void onOutlineToggled(bool on);
    void onToggleAllClicked();
    void showGlyphOnCanvas();

    uint codePoint = 0;
    QFont glyphFont;
    QString fontPath;
    QString glyphName;
    FontDecorationMetrics decoration;
    GlyphOutlineData outline;
    bool selected = false;
    bool showOutlinePoints = false;
    GlyphMetrics metrics;
    QLabel* codePointLabel = nullptr;
    QLabel* decimalLabel = nullptr;
    QLabel* blockLabel = nullptr;
    QLabel* glyphIdLabel = nullptr; // eliding: the glyph name may be long
    QLabel* advanceLabel = nullptr;
    QLabel* boundingBoxLabel = nullptr;
    QLabel* bearingsLabel = nullptr;
    QLabel* contoursLabel = nullptr;
    QLabel* pointsLabel = nullptr;
    QLabel* ascentLabel = nullptr;
    QLabel* descentLabel = nullptr;
    QLabel* lineGapLabel = nullptr;
    QLabel* unitsPerEmLabel = nullptr;
    QLabel* underlineLabel = nullptr;
    QLabel* strikeoutLabel = nullptr;
    QSet<GlyphGuideId> hiddenGuides;
    QList<QPushButton*> guidePills;
    QPushButton* outlinePill = nullptr;
    fontui::CompactActionButton* toggleAllButton = nullptr;
    fontui::FlowSeparator* pillSeparator = nullptr;
    QWidget* guideControls = nullptr;
    QString outlineShortcutHint;
    GlyphPreviewWidget* preview = nullptr;
    QWidget* emptyLabel = nullptr;
    QWidget* unicodeGroup = nullptr;
    QWidget* glyphGroup = nullptr;
    QWidget* fontGroup = nullptr;
    QWidget* previewGroup = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    int theme = 0;
    double dpr = 1.0;
};
