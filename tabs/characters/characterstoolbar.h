#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

// The bar above the character grid: block filter, search field and cell-size row, placed by width
// in one, two or three rows without a layout object; its height follows through height-for-width.
class CharactersToolbar : public QWidget
{
public:
    // The widgets (each may be null) are reparented to the toolbar.
    CharactersToolbar(QComboBox* combo, QLineEdit* filterEdit, QWidget* cellRow, QWidget* parent = nullptr);

    void setDpr(double ratio);
    void refreshLayout();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateMetrics();
    int singleRowHeight() const;
    int doLayout(int width, bool measureOnly) const;
    void layoutToWidth();

    QComboBox* blockCombo = nullptr;
    QLineEdit* filterEdit = nullptr;
    QWidget* cellRow = nullptr;
    double dpr = 1.0;
    int sideMargin = 8;
    int topMargin = 6;
    int bottomMargin = 4;
    int itemSpacing = 8;
    int rowSpacing = 4;
};
