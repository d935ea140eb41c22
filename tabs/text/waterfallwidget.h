#pragma once

#include "widgetkit/wheelnotchaccumulator.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

// The waterfall's rows: one line of text at every point size of a ladder, each with its size label
// on the left; the current size's row is highlighted. Rows and their fonts are taken at layout
// time; painting only reads them.
class WaterfallWidget : public QWidget
{
    Q_OBJECT

public:
    struct Row
    {
        int size = 0;
        QRectF rect;
    };

    explicit WaterfallWidget(QWidget* parent = nullptr);

    void setDpr(double ratio);
    void setFontProvider(std::function<QFont(int pt)> provider);
    void setSizes(const QList<int>& sizes);
    void setCurrentSize(int pt);
    void setPreviewText(const QString& text);
    void setInverted(bool on);
    void refreshFont();

    QRectF rowRect(int pt) const;
    QSize contentSize() const;
    QColor baseColor() const;
    void renderContent(QPainter* painter) const;
    QSize sizeHint() const override;
    QFont rowFont(int pt) const;

    const QList<int>& ladder() const { return sizes; }
    int highlightedSize() const { return currentSize; }
    const QString& previewText() const { return text; }

signals:
    void sigSizeClicked(int pt);
    void sigZoomRequested(int steps);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayout();
    QString sizeLabel(int pt) const;
    QColor textColor() const;
    QColor mutedTextColor() const;
    void drawRows(QPainter& painter, double height) const;

    std::function<QFont(int pt)> provider;
    QList<int> sizes;
    QList<Row> rows;
    // The font of each row, asked for at layout time.
    QList<QFont> rowFonts;
    QString text;
    double dpr = 1.0;
    int currentSize = 16;
    bool inverted = false;
    double labelColumnWidth = 60.0;
    double contentHeight = 0.0;
    fontui::WheelNotchAccumulator wheelNotches;
};
