#pragma once

#include <QPushButton>
#include <QString>

// Flat click-to-copy chip of the selection strip: shows its value elided to a width cap, tells in
// its tooltip that a click copies the whole value, and paints its own hover and pressed states.
// The owner connects clicked() and copies fullText().
class MetaCopyChip : public QPushButton
{
public:
    MetaCopyChip(double dpr, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return completeText; }
    // Width cap in pixels; -1 removes it.
    void setMaxWidth(int px);
    int fullContentWidth() const;
    void setDpr(double ratio);
    void refreshMetrics();
    void syncFontFromParent();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int heightForMetrics() const;
    int widthForText(const QString& text) const;
    void recomputeDisplay();

    double dpr = 1.0;
    QString completeText;
    int maxWidth = -1;
    bool syncingFont = false;
};
