#pragma once

#include "engine/fontinspectorengine.h"
#include "view/fontshortcutmap.h"
#include "widgetkit/wheelnotchaccumulator.h"

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QEvent;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSettings;

class CharactersTab;
class OpenTypeFeaturesBar;
class CharacterWidget;
class GlyphInspectorWidget;
class SamplePreviewTab;
class TextPreviewTab;
class VariableAxesBar;
class WaterfallTab;

class Ui_FontWidget;

// The main font view: the header with family, style and size selectors above the five preview
// pages. Qt renders by family and style through its font database; the engine's current face only
// selects what the engine reports (axes, features, characters, glyph data, name records).
// Pages, bars and buttons may be absent; every operation checks the object it touches.
class FontWidget : public QWidget
{
    Q_OBJECT

public:
    enum PreviewFontRole
    {
        TextTabRole = 0,
        WaterfallRole = 1,
        SampleRole = 2,
        GlyphRole = 3,
    };

    // One code point of the current face at the current axis values, as the inspector gets it.
    struct GlyphInspectData
    {
        FontDecorationMetrics metrics;
        GlyphOutlineData outline;
        QString glyphName;
    };

    explicit FontWidget(QWidget* parent = nullptr);
    ~FontWidget() override;

    bool init(const QString& path);
    QList<FontNameRecord> readNameRecords();

    void setCurrentFontSize(int pt);
    int getCurrentFontSize() const;

    void updateDPR(double ratio);
    void updateTheme(int theme);

    void copy();
    void saveAsSvg();
    bool saveAsSvgTo(const QString& path, QString* error);

    void setCollapsed(bool c);
    bool isCollapsed() const;

    void loadShortcuts(QSettings& settings);
    QAction* shortcutAction(FontShortcutAction action) const;
    QKeySequence shortcutSequence(FontShortcutAction action) const;

    void setCurrentText(const QString& text);
    QString getCurrentText() const;
    QString getLastEditedText() const;
    void clearPreviewUndoHistory();
    void loadPresets(QSettings& settings);
    void setLineHeight(double lineHeight);
    double getLineHeight() const;
    void setLetterSpacing(double spacing);
    double getLetterSpacing() const;
    void setInvertPreview(bool on);
    bool isInvertPreview() const;
    void setFeatureEnabled(const QByteArray& tag, bool on);
    bool isFeatureEnabled(const QByteArray& tag) const;
    QList<QPushButton*> featurePillButtons() const;
    QHash<QByteArray, bool> featureOverrides() const;
    void setWaterfallEnabled(bool on);
    bool isWaterfallEnabled() const;
    void setShowOutlinePoints(bool on);
    bool isShowOutlinePoints() const;
    void setCharCellSizeDp(int cellDp);
    int charCellSizeDp() const;
    QStringList hiddenGuideIds() const;
    void setHiddenGuideIds(const QStringList& ids);
    QHash<QByteArray, float> variableAxisValues() const;
    void setVariableAxisValue(const QByteArray& tag, float value);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigToast(const QString& msg);
    void sigCollapsedChanged(bool c);
    void sigFontSizeChanged(int pt);
    void sigCharCellSizeChanged(int cell_dp);

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class TestFontWidget;
    friend class TestFontWidgetPages;
    friend class TestFontWidgetHeader;
    friend class TestFontWidgetExport;
    friend class TestFontWidgetNames;

    void initUI(const QStringList& families);
    void onNameChanged();
    void selectFileStyle();
    void onStyleChanged();
    void onSizeChanged();
    void onTabChanged();
    QFont buildPreviewFont(int size, PreviewFontRole role) const;
    void releaseApplicationFont();
    void clearViewerFocus();

    void initCollapseControls();
    void initCornerButtons();
    void initTypographyGroup();
    bool isCurrentPage(const QWidget* page) const;
    void showPage(QWidget* page);
    void applyPageRules();
    void applyCharactersLoadRule();
    void setGlyphPageTitle(uint codePoint);

    // Text page.
    void initTextTab();
    void updateTabTextPreview();
    void refreshTextWidgetsFromFont();

    // Waterfall and sample pages.
    void initWaterfallTab();
    void initSampleTab();
    void refreshWaterfallTab();
    void updateSamplePreview();

    // Characters and glyph inspector pages.
    void initCharTab();
    void initGlyphTab();
    void syncCharacterCodePoints();
    GlyphInspectData inspectGlyphData(uint codePoint);
    void updateGlyphInspectorFont(const QFont& font);
    void refreshGlyphInspectorFromFont();
    void onCharacterSelectionChanged(uint codePoint);
    void onInspectRequested(uint codePoint, bool scrollToPreview);
    void onInsertTextRequested(const QString& text);

    // Typography group, axes and features.
    void initAxesBar();
    void syncOpenTypeFeatures();
    void syncTypographyGroupVisibility();
    void refreshActiveTabFromAxes();
    void refreshActiveTabFromFeatures();

    // Header lines.
    void updateInfo();
    void updateCollapsedLabel();

    // Actions, shortcuts and zoom.
    void initActions();
    void applyShortcuts();
    QString tooltipWithShortcut(const QString& text, FontShortcutAction action) const;
    // The shortcut an action really carries (a sequence two actions share goes to the first only).
    QString appliedShortcutText(FontShortcutAction action) const;
    void updateResetFeatureActionState();
    void zoomSize(int steps);

    void updateLayoutMetrics();
    // Sizes the header's selectors from their items at the current ratio and font.
    void fitHeaderCombos();
    // Runs the layout requests posted so far, so that the next paint already shows the new sizes.
    static void layOutPendingChanges();

    FontInspectorEngine engine;
    int faceIndex = 0;
    QGroupBox* typographyGroup = nullptr;
    VariableAxesBar* axesBar = nullptr;
    bool textStale = false;
    bool sampleStale = false;
    bool charactersStale = false;
    bool glyphStale = false;
    TextPreviewTab* textTab = nullptr;
    WaterfallTab* waterfallTab = nullptr;
    SamplePreviewTab* sampleTab = nullptr;
    CharactersTab* charactersTab = nullptr;
    CharacterWidget* characterWidget = nullptr;
    QWidget* charactersPage = nullptr;
    GlyphInspectorWidget* glyphInspector = nullptr;
    QWidget* glyphPage = nullptr;
    QHBoxLayout* cornerLayout = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* collapseButton = nullptr;
    QLabel* collapsedLabel = nullptr;
    FontShortcutMap shortcutMap;
    QList<QAction*> actions;
    int appFontId = -1;
    int theme = 0;
    double dpr = 1.0;
    bool collapsed = false;
    QString filePath;
    Ui_FontWidget* ui = nullptr;
    // The header and pages are built once; a second load into the same view is refused.
    bool uiBuilt = false;
    fontui::WheelNotchAccumulator gridWheelNotches;
};
