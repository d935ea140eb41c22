#pragma once

#include "engine/fontinspectiondata.h"
#include "tabs/glyph/glyphguideid.h"

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QWidget>

#include <array>
#include <memory>

class QTimer;

// The glyph inspector's canvas: the selected glyph enlarged about four times and centred, with
// its guide lines and their labels and, on request, the outline's points and handles. Visibility
// changes fade over 150 ms. It draws only what the panel hands it.
class GlyphPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GlyphPreviewWidget(QWidget* parent = nullptr);
    ~GlyphPreviewWidget() override;

    // boundingRect and advance as measured at font, in pixels (y down, relative to the origin).
    void setGlyphData(uint codePoint, const QFont& font, const QRectF& boundingRect, double advance,
                      const FontDecorationMetrics& deco, const GlyphOutlineData& outline);
    void clear();
    void setDpr(double ratio);
    QSize sizeHint() const override;

    void setShowOutlinePoints(bool show, bool animate);
    void setGuideVisible(GlyphGuideId id, bool visible, bool animate);
    void setHiddenGuides(const QSet<GlyphGuideId>& hidden, bool animate);
    bool isGuideVisible(GlyphGuideId id) const;
    double guideOpacity(GlyphGuideId id) const;
    bool isGuideAnimating() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Measure;
    struct Layout;

    void syncAnimationState(bool animate);
    void advanceAnimations();
    const Measure& ensureMeasure();
    Layout& ensureLayout(const Measure& measure, double deviceRatio);
    void buildGuideStamps(Layout& layout, const Measure& measure);
    void buildPointLayer(Layout& layout);

    uint codePoint = 0;
    QFont glyphFont;
    QRectF glyphBounds;
    FontDecorationMetrics decoration;
    GlyphOutlineData outline;
    double dpr = 1.0;
    double advance = 0.0;
    bool hasGlyph = false;
    bool showOutlinePoints = false;
    QSet<GlyphGuideId> hiddenGuides;
    std::array<double, 11> currentOpacity;
    std::array<double, 11> startOpacity;
    std::array<double, 11> targetOpacity;
    double pointOpacity = 0.0;
    double pointStartOpacity = 0.0;
    double pointTargetOpacity = 0.0;
    QTimer* fadeTimer = nullptr;
    QElapsedTimer fadeClock;

    // Fonts, measurements and label places survive between paints (a fade repaints every 16 ms);
    // they are rebuilt when what they derive from changes.
    quint64 dataGeneration = 0;
    std::unique_ptr<Measure> measureCache;
    std::unique_ptr<Layout> layoutCache;
    QList<QImage> spareImages; // large images of the previous layout, for the next one
};
