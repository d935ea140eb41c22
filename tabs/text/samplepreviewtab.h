#pragma once

#include "widgetkit/wheelnotchaccumulator.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;
class QScrollArea;
class QVBoxLayout;

// The "Sample" page: one captioned specimen row for each writing system that Qt lists for the
// family and whose sample the face covers at least in part, or a single "Default" row.
class SamplePreviewTab : public QWidget
{
    Q_OBJECT

public:
    explicit SamplePreviewTab(QWidget* parent = nullptr);

    void setDpr(double ratio);
    // Rebuilds the rows unless only the point size changed.
    void updateSample(const QString& family, const QFont& font, const QString& faceSample);
    void setSampleFont(const QFont& font);
    void refreshThemeVisuals();

    // The specimen page alone (rows, captions, dividers); null when empty or too large.
    QPixmap renderPixmap(double dpr) const;
    bool prepareSvgExport(QSize& size, QColor& background, std::function<void(QPainter&)>& paint) const;

signals:
    void sigZoomRequested(int steps);
    void sigInteractionClearFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateLayoutMetrics();
    void syncCaptionFonts();

    QWidget* toolbar = nullptr;
    QLabel* summaryLabel = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* specimenHost = nullptr;
    QVBoxLayout* hostLayout = nullptr;
    QList<QVBoxLayout*> rowLayouts;
    QList<QLabel*> captionLabels;
    QList<QLabel*> sampleLabels;
    QList<QWidget*> dividers;
    QString family;
    QString fontKey;
    QString faceSample;
    QFont sampleFont;
    double dpr = 1.0;
    fontui::WheelNotchAccumulator wheelNotches;
};
