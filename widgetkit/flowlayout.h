#pragma once

#include <QLayout>
#include <QList>

namespace fontui {

// Row layout that wraps its items and shows a FlowSeparator only between two items of one row.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 0, int verticalSpacing = 0);
    ~FlowLayout() override;

    void setSpacingPair(int horizontal, int vertical);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    int doLayout(const QRect& rect, bool testOnly) const;

    QList<QLayoutItem*> m_items;
    int m_hSpacing = 0;
    int m_vSpacing = 0;
};

} // namespace fontui
