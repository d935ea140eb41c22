#pragma once

#include <QWidget>

// The features bar's scrolled content: a flow of pills and group separators whose height follows
// its width.
class FeaturePillsContainer : public QWidget
{
public:
    explicit FeaturePillsContainer(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
