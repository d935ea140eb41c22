#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <functional>

class QPainter;
class QScrollArea;
class WaterfallWidget;

namespace fontui {
class SurfaceFrame;
}

// The "Waterfall" page: the first line of the text tab's text at every size of a ladder, the
// header's current size included and highlighted. A click on a row picks its size.
class WaterfallTab : public QWidget
{
    Q_OBJECT

public:
    explicit WaterfallTab(QWidget* parent = nullptr);

    void setDpr(double ratio);
    void setFontProvider(std::function<QFont(int)> provider);
    void setPreviewText(const QString& text);
    void setCurrentSize(int pt);
    void setInverted(bool on);
    void refreshFont();
    void refreshTheme();

    // Every row, not only the visible ones; null when empty or too large to allocate.
    QPixmap renderPixmap(double dpr) const;
    bool prepareSvgExport(QSize& size, QColor& background, std::function<void(QPainter&)>& paint) const;

    WaterfallWidget* waterfallWidget() const { return waterfall; }

signals:
    void sigSizeClicked(int pt);
    void sigZoomRequested(int steps);
    void sigInteractionClearFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ensureRowVisible(int pt);
    void ensureRowVisibleLater();
    void applyMargins();
    // The widget asks through the tab, so a later provider reaches it.
    void installProviderWrapper();

    std::function<QFont(int)> provider;
    int currentSize = 16;
    double dpr = 1.0;
    bool scrollScheduled = false;
    bool scrollPending = false;
    fontui::SurfaceFrame* surfaceFrame = nullptr;
    QScrollArea* scrollArea = nullptr;
    WaterfallWidget* waterfall = nullptr;
};
