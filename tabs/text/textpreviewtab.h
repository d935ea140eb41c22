#pragma once

#include "engine/fontinspectiondata.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>

class QFont;
class QPainter;
class QPushButton;
class QSettings;
class QSlider;
class AaPopupPanel;
class FontPreviewEdit;
class OpenTypeFeaturesBar;
class PresetComboBox;
class TextToolbar;

namespace fontui {
class CompactActionButton;
class SurfaceFrame;
class ValueBadge;
} // namespace fontui

// The "Text" page: an editable specimen in the preview font with presets, line height, letter
// spacing, an Invert switch, a drawer of OpenType feature switches and a Reset button. The main
// view builds the fonts from this tab's values and sets them back with applyFont.
class TextPreviewTab : public QWidget
{
    Q_OBJECT

public:
    // A preset of the settings group "Presets".
    struct CustomPreset
    {
        QString name;
        QString text;
    };

    explicit TextPreviewTab(QWidget* parent = nullptr);

    void setDpr(double ratio);
    void applyFont(const QFont& font);

    void setCurrentText(const QString& text);
    QString currentText() const;
    QString lastEditedText() const;
    void clearUndoHistory();

    void setLineHeight(double factor);
    double lineHeight() const;
    void setLetterSpacing(double px);
    double letterSpacing() const;
    void setInvertPreview(bool on);
    bool isInvertPreview() const;
    void applyInvertPreview();

    void closeAaPanel();
    // Both parameters share their names with fields, so inside the body a bare name means the
    // argument and the field needs this->.
    void updateShortcutTooltips(const QString& invertShortcut, const QString& resetFeaturesShortcut);

    void setOpenTypeFeatures(const QList<FontFeatureInfo>& features);
    void setFeatureEnabled(const QByteArray& tag, bool on);
    bool isFeatureEnabled(const QByteArray& tag) const;
    void resetOpenTypeFeatures();
    bool hasOpenTypeOverrides() const;
    // A tag mapped to false differs from a tag with no entry, yet QHash::value() gives false for
    // both; test with contains() first. The result is a reference, so copy it before a change of
    // features if the old state is still needed.
    const QHash<QByteArray, bool>& openTypeOverrides() const;
    QList<QPushButton*> featurePillButtons() const;
    OpenTypeFeaturesBar* featuresBar() const;

    // The whole document as laid out on screen; a null pixmap when there is nothing to draw or
    // the image would be too large to allocate.
    QPixmap renderPixmap(double dpr) const;
    // The result comes back through the three reference parameters. paint is a function that the
    // caller runs with its own painter, possibly after this call has returned.
    bool prepareSvgExport(QSize& size, QColor& background, std::function<void(QPainter&)>& paint) const;

    void loadPresets(QSettings& settings);

signals:
    void sigToast(const QString& msg);
    void sigPreviewTextChanged(const QString& text);
    void sigZoomRequested(int steps);
    // Line height has no matching signal here, so listeners hear of spacing changes but not of
    // line height changes.
    void sigLetterSpacingChanged(double s);
    void sigFeaturesChanged();
    void sigInteractionClearFocus();
    void sigInvertPreviewChanged(bool on);

protected:
    // Returning true would stop the event before the watched object sees it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The test class reaches private members by name, so renaming one can break it.
    friend class TestTextPreviewTab;

    void onPresetChanged(int index);
    // One line-height change: a new step of the editor's history, or one more move of a drag.
    void applyLineHeight(double factor, bool extendStep);
    void showLineHeight();
    void onLineHeightRestored(double factor);
    void onUserEdited();
    void ensureRecentItem();
    void repositionAaPanel();
    QSizeF prepareEditDocumentSize() const;
    void drawEditDocument(QPainter& painter, const QSizeF& size) const;
    void updateLayoutMetrics();
    void refreshToolbarAndAaPanel();
    void syncFeaturesDrawerState();
    bool hasCustomState() const;
    void updateResetButtonState();
    void resetPreviewSettings();
    void setCustomPresets(const QList<CustomPreset>& presets);
    void addBuiltinPreset(const QString& label, const QString& text);
    void applySliderRowMetrics(QSlider* slider, fontui::ValueBadge* badge);

    double dpr = 1.0;
    FontPreviewEdit* editor = nullptr;
    fontui::SurfaceFrame* surfaceFrame = nullptr;
    QWidget* editorHost = nullptr;
    PresetComboBox* presetCombo = nullptr;
    QWidget* lineHeightRow = nullptr;
    QWidget* letterSpacingRow = nullptr;
    QSlider* lineHeightSlider = nullptr;
    QSlider* letterSpacingSlider = nullptr;
    fontui::ValueBadge* lineHeightBadge = nullptr;
    fontui::ValueBadge* letterSpacingBadge = nullptr;
    QPushButton* invertButton = nullptr;
    QPushButton* aaButton = nullptr;
    QPushButton* featuresButton = nullptr;
    fontui::CompactActionButton* resetButton = nullptr;
    AaPopupPanel* aaPanel = nullptr;
    TextToolbar* toolbar = nullptr;
    OpenTypeFeaturesBar* openTypeBar = nullptr;
    bool invertPreview = false;
    bool featuresDrawerOpen = false;
    bool recentItemAdded = false;
    // The held line-height slider has moved since it was pressed: its next move joins that step.
    bool heightDragStepped = false;
    double lineHeightFactor = 1.4;
    double letterSpacingPx = 0.0;
    QString lastUsedText;
    QString invertShortcut;
    QString resetFeaturesShortcut;
};
