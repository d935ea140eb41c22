#pragma once

#include <QComboBox>
#include <QFrame>
#include <QWidget>

#include <functional>

class QMenu;
class QPushButton;
class QVBoxLayout;

namespace fontui {
class CompactActionButton;
}

// Item data of the preset list: the kind under Qt::UserRole + 1, the text under Qt::UserRole.
enum PresetKind {
    PresetBuiltin = 0,
    PresetLastUsed = 1,
    PresetCustom = 2,
    PresetSeparator = 3,
};
constexpr int kPresetKindRole = Qt::UserRole + 1;

// The preset selector: shows its list as a menu with check marks and the custom presets' full
// names as tooltips.
class PresetComboBox : public QComboBox
{
public:
    explicit PresetComboBox(QWidget* parent = nullptr);

    void setDpr(double ratio);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;
    void hidePopup() override;

    QMenu* popupMenu() const { return menu; }

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;

private:
    QMenu* menu = nullptr;
    double dpr = 1.0;
    bool popupOpen = false;
};

// The floating panel that holds the two slider rows while the toolbar is compact.
class AaPopupPanel : public QFrame
{
public:
    explicit AaPopupPanel(QWidget* parent = nullptr);

    void setDpr(double ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double dpr = 1.0;
};

// Lays the text tab's controls out across the top of the tab, in one row when everything fits at
// its size hint, else compact: the slider rows move into the Aa panel and the items wrap.
class TextToolbar : public QWidget
{
public:
    TextToolbar(QComboBox* presetCombo, QWidget* lineHeightRow, QWidget* letterSpacingRow,
                QPushButton* aaButton, QPushButton* featuresButton, QPushButton* invertButton,
                fontui::CompactActionButton* resetButton, QWidget* aaPanel, QWidget* parent);

    void setDpr(double ratio);
    void setRelayoutCallback(std::function<void()> callback);
    void relayout();
    void updateMetrics();
    int singleRowHeight() const;
    int inlineWidth() const;
    // While held (a slider is being dragged) the mode stays as it is; the release decides afresh.
    void setModeHeld(bool held);
    void updateCompactMode(int width);
    // Places the items for a width (unless measuring) and returns the height they take.
    int layoutItems(int width, bool measureOnly) const;
    bool isCompact() const { return compact; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void reflow();
    int effectiveWidth() const;
    bool compactFor(int width) const;

    QComboBox* presetCombo;
    QWidget* lineHeightRow;
    QWidget* letterSpacingRow;
    QPushButton* aaButton;
    QPushButton* featuresButton;
    QPushButton* invertButton;
    fontui::CompactActionButton* resetButton;
    QWidget* aaPanel;
    QVBoxLayout* panelLayout = nullptr;
    std::function<void()> relayoutCallback;
    double dpr = 1.0;
    int sideMargin = 8;
    int topMargin = 6;
    int bottomMargin = 4;
    int itemSpacing = 8;
    int rowSpacing = 4;
    bool compact = false;
    bool compactKnown = false;
    bool modeHeld = false;
};
