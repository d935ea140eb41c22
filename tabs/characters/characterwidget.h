#pragma once

#include "tabs/characters/colorglyphcache.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

class QFontMetricsF;
class QPainter;
class QScrollBar;

// The painted grid of the characters tab: one square cell a code point, drawn with the preview
// font; hover and selection highlights, dashed placeholders for characters without ink. It is as
// tall as the view it sits in and scrolls its rows itself, with a vertical scroll bar of its own,
// so that no list is too long for a widget's height. It never takes keyboard focus.
class CharacterWidget : public QWidget
{
    Q_OBJECT

public:
    // What the SVG export needs of the selection.
    struct SelectedCharInfo
    {
        uint codePoint = 0;
        QChar ch;
        QFont font;
        int cellSizePx = 0;
    };

    explicit CharacterWidget(QWidget* parent = nullptr);

    void setDpr(double ratio);
    void setCellSizeDp(int dp);
    int cellSizeDp() const { return cellDp; }
    int cellSizePx() const;
    int columnCount() const;
    // Where the cell is drawn now, in the widget's coordinates; it lies outside the viewport while
    // its row is scrolled away.
    QRect cellRectForIndex(int index) const;
    // The part of the widget the cells are drawn in: all of it, less the scroll bar while shown.
    QRect viewportRect() const;
    // Scrolls as little as possible so that the cell's centre, with the margin above and below it,
    // is in view.
    void ensureIndexVisible(int index, int margin);
    void scrollToTop();
    // Pixels of content above the viewport's top.
    qint64 scrollOffset() const { return offset; }
    QScrollBar* verticalScrollBar() const { return scrollBar; }

    // Fills the grid from the first face of a font file, with an engine of its own.
    void init(const QString& path);
    void setCodePoints(const QList<uint>& codePoints);
    void setSelectedCodePoint(uint cp);
    uint selectedCodePoint() const { return selectedCp; }
    int getCharCount() const { return int(codePoints.size()); }
    QPixmap getSelectedCharPix();
    SelectedCharInfo selectedCharInfo();

    // True when the preview font is a colour bitmap font (CBDT/CBLC or sbix, no outlines): its
    // glyphs are decoded once and scaled into the cells, so a cell-size step rescales them instead
    // of decoding them again.
    bool isColorBitmapFont() const { return colorGlyphs.isColorBitmapFont(); }
    // Bytes held by the decoded colour glyphs: after a paint, at most the cache's bound or what
    // that paint drew.
    qint64 colorGlyphCacheBytes() const { return colorGlyphs.bytes(); }
    void setColorGlyphCacheLimitForTest(qint64 bytes) { colorGlyphs.setLimit(bytes); }
    // Whether the decoded glyph of the code point took its box from the bitmap tables.
    bool colorGlyphBoxFromTablesForTest(uint cp) const { return colorGlyphs.boxFromTables(cp); }
    // The reading of the face's colour tables the grid uses (none before a font).
    const ColorFontTables* colorTablesForTest() const { return colorGlyphs.tables(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The height of all rows at the width, saturated; the widget itself takes the view's height.
    int heightForWidth(int width) const override;

public slots:
    void updateFont(const QFont& font);

signals:
    void selectionChangedCodePoint(uint cp);
    void characterDoubleClickedCodePoint(uint cp);
    void selectionChanged(QChar ch);
    void characterDoubleClicked(QChar ch);
    void interactionClearFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct GridMetrics
    {
        int cellPx = 0;
        int columns = 1;
        int originX = 0;
        int originY = 0;
    };

    // How a cell's character is drawn, measured once per glyph font: colour bitmap fonts decode
    // the glyph for every metric request, and text layout shapes it again on every draw.
    struct GlyphMeasure
    {
        QRectF tight;
        qreal advance = 0;
        bool placeholder = false;
        // The shaped glyphs, drawn at the baseline origin less the line's ascent.
        bool shaped = false;
        QList<QGlyphRun> runs;
        qreal ascent = 0;
    };
    using MeasureTable = QHash<uint, GlyphMeasure>;

    GridMetrics computeGridMetrics() const;
    int indexAtPos(const QPoint& pos) const;
    int indexOfCodePoint(uint cp) const;
    void updateCell(int index);
    uint codePointAtIndex(int index) const;
    QRect cellRect(int index, const GridMetrics& metrics) const;
    int glyphPixelSize() const;
    void syncGlyphFont();
    void updateGridGeometry();
    qint64 contentHeight(int columns) const;
    qint64 maxScrollOffset() const;
    void setScrollOffset(qint64 value);
    void syncScrollBar();
    void scrollBarMoved(int value);
    void clearHover();
    void emitSelection(uint cp);
    MeasureTable& currentMeasures();
    GlyphMeasure& measureGlyph(MeasureTable& table, uint cp, const QString& text, const QFontMetricsF& metrics);
    void shapeGlyph(GlyphMeasure& measure, const QString& text) const;
    void clearMeasures();

    QList<uint> codePoints;
    // The list is ascending, so a code point is found by binary search alone.
    bool codePointsAscending = true;
    QFont previewFont;
    QFont glyphFont;
    uint selectedCp = 0;
    int hoverIndex = -1;
    int cellDp = 44;
    double dpr = 1.0;
    QScrollBar* scrollBar = nullptr;
    bool scrollBarShown = false;
    bool syncingScrollBar = false;
    qint64 offset = 0;
    // Measurements of the preview font at the last few glyph pixel sizes, so that stepping the
    // cell size back and forth stays warm; dropped with every new preview font.
    QHash<int, MeasureTable> measureTables;
    QList<int> measuredSizes;
    Qt::LayoutDirection measuredDirection = Qt::LeftToRight;
    ColorGlyphCache colorGlyphs;
};
