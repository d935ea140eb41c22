#pragma once

#include "tabs/characters/charactergridmodel.h"

#include <QFont>
#include <QList>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <functional>

class CharacterWidget;
class CharactersToolbar;
class MetaCopyChip;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QShortcut;
class QSlider;
class QSpacerItem;
class QTimer;

namespace fontui {
class CompactActionButton;
class SurfaceFrame;
class ValueBadge;
} // namespace fontui

// The "Characters" page: every character of the face in a scrollable grid, narrowed by Unicode
// block and a search text, with a cell-size control, keyboard navigation, and a selection strip
// whose chips and buttons copy the character or its properties, send it to the text tab or ask
// the glyph inspector for it.
class CharactersTab : public QWidget
{
    Q_OBJECT

public:
    explicit CharactersTab(QWidget* parent = nullptr);
    ~CharactersTab() override;

    void setCodePoints(const QList<uint>& codePoints, const QList<uint>& glyphIds,
                       const QList<QString>& glyphNames);
    // Glyph names, parallel to the code points, fetched once and only when first needed.
    void setGlyphNameProvider(std::function<QList<QString>()> provider);
    void updateFont(const QFont& font);
    void setCellSizeDp(int dp, bool emitChange);
    int cellSizeDp() const;
    void stepCellSize(int deltaDp);
    void setDpr(double ratio);
    CharacterWidget* characterWidget() const { return grid; }

signals:
    void selectionChangedCodePoint(uint cp);
    void characterDoubleClickedCodePoint(uint cp);
    void inspectRequested(uint cp, bool scroll_to_preview);
    void sigInsertTextRequested(const QString& text);
    void sigCopyToastRequested(const QString& msg);
    void sigCharCellSizeChanged(int cell_dp);
    void sigInteractionClearFocus();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Actions, metrics and palette.
    void copySelectedChar();
    void copyMetaValue(const QString& text);
    void sendSelectedCharToText();
    void inspectSelectedChar();
    void openActionsMenu();
    void updateLayoutMetrics();
    void refreshThemeVisuals();
    void clearFilterFocus();
    void resetCellSize();
    void onGridSelection(uint cp);

    // Character set, block filter, search and empty state.
    void applyFilteredToGrid();
    void applySearchFilterText();
    bool ensureGlyphNamesLoaded();
    void rebuildBlockCombo();
    void reElideBlockComboItems();
    void updateBlockComboToolTip();
    void updateEmptyState();
    void onBlockChosen(int index);
    void clearAllFilters();
    void applySearchAndSelectFirst();
    bool handleFilterEditEvent(QEvent* event);
    void refreshAfterNames();

    // Selection strip.
    void updateSelectionStrip();
    void updateSelectionMetaElide();
    void setSelectionStripWidgetVisible(QWidget* widget, bool visible);
    void resetEmptySelectionStrip(int width, int available);
    void updateSelectedSelectionStrip(int width, int available, int spacing);
    void updateLeftSelectionChips(int width, int available, int spacing, int separatorWidth, bool hasDec,
                                  bool hasGid, bool hasName, bool hasBlock);
    void updateSelectionBlockLabel(int width, int available, bool hasBlock, bool forceToolTip);

    // Keyboard navigation of the grid.
    void initNavigationShortcuts();
    void updateNavShortcutState();
    bool isInputOrPopupFocused() const;
    bool handleNavigationKey(int key, Qt::KeyboardModifiers modifiers);
    void navigateByDelta(int delta, bool absolute, int absoluteIndex);
    void selectGridIndex(int index);
    void ensureIndexVisible(int index);

    CharacterGridModel model;
    CharactersToolbar* toolbar = nullptr;
    QComboBox* blockCombo = nullptr;
    QLineEdit* filterEdit = nullptr;
    QSlider* cellSlider = nullptr;
    fontui::ValueBadge* cellBadge = nullptr;
    QTimer* filterTimer = nullptr;
    QWidget* gridHost = nullptr;
    fontui::SurfaceFrame* surfaceFrame = nullptr;
    QScrollArea* scrollArea = nullptr;
    CharacterWidget* grid = nullptr;
    QWidget* emptyOverlay = nullptr;
    QLabel* emptyTitle = nullptr;
    QLabel* emptyHint = nullptr;
    fontui::CompactActionButton* clearFilterButton = nullptr;
    QWidget* selectionBar = nullptr;
    QLabel* selectionGlyph = nullptr;
    MetaCopyChip* codeChip = nullptr;
    QLabel* decSeparator = nullptr;
    MetaCopyChip* decChip = nullptr;
    QLabel* gidSeparator = nullptr;
    MetaCopyChip* gidChip = nullptr;
    QLabel* nameSeparator = nullptr;
    MetaCopyChip* nameChip = nullptr;
    QLabel* blockSeparator = nullptr;
    QLabel* blockLabel = nullptr;
    QSpacerItem* actionsSpacer = nullptr;
    fontui::CompactActionButton* copyButton = nullptr;
    fontui::CompactActionButton* sendButton = nullptr;
    fontui::CompactActionButton* inspectButton = nullptr;
    fontui::CompactActionButton* actionsButton = nullptr;
    QMenu* actionsMenu = nullptr;
    QString selectionBlockName;
    QString selectionMetaText;
    QList<QShortcut*> navShortcuts;
    std::function<QList<QString>()> glyphNameProvider;
    QFont previewFont;
    uint selectedCp = 0;
    double dpr = 1.0;
    bool imeComposing = false;
    // The palette the last theme pass applied; a pass with the same palette repaints nothing.
    QPalette themedPalette;
    bool themeApplied = false;
};
