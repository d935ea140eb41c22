/*
 * Shows one line of text at each size of an ascending ladder, one row per size with a label in a
 * column on the left. Setters that affect geometry run relayout, which measures the fonts and
 * fills two parallel lists, the row rectangles and the fonts they were measured with; setters that
 * affect only colours just repaint. Painting, rendering into a foreign painter and hit testing of
 * clicks all read those lists, so they agree on where a row is. Clicks and Ctrl+wheel leave as
 * signals and change nothing here.
 */
#include "tabs/text/waterfallwidget.h"

#include "tabs/text/textlimits.h"
#include "widgetkit/fontui.h"
#include "widgetkit/glyphboxguard.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

WaterfallWidget::WaterfallWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Qt no longer clears the background before a paint event, so drawRows has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WaterfallWidget::setDpr(double ratio)
{
    if (!fontui::storeDpr(dpr, ratio)) {
        return;
    }
    relayout();
    update();
}

void WaterfallWidget::setFontProvider(std::function<QFont(int pt)> fontProvider)
{
    provider = std::move(fontProvider);
    relayout();
    update();
}

void WaterfallWidget::setSizes(const QList<int>& wanted)
{
    QList<int> ladder;
    ladder.reserve(wanted.size());
    for (int size : wanted) {
        if (size > 0) {
            ladder << size;
        }
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first: 24, 0, 12, 24
    // ends up as 12, 24.
    std::sort(ladder.begin(), ladder.end());
    ladder.erase(std::unique(ladder.begin(), ladder.end()), ladder.end());
    if (ladder == sizes) {
        return;
    }
    sizes = ladder;
    // A highlighted size that has left the ladder falls back to the smallest one, without a
    // signal. An empty ladder leaves it as it was.
    if (!sizes.isEmpty() && !sizes.contains(currentSize)) {
        currentSize = sizes.first();
    }
    relayout();
    update();
}

// Rows don't depend on the highlight, so a repaint is enough. A size outside the ladder is
// accepted and simply highlights no row.
void WaterfallWidget::setCurrentSize(int pt)
{
    if (pt != currentSize) {
        currentSize = pt;
        update();
    }
}

void WaterfallWidget::setPreviewText(const QString& line)
{
    if (line != text) {
        text = line;
        relayout();
        update();
    }
}

void WaterfallWidget::setInverted(bool on)
{
    if (on != inverted) {
        inverted = on;
        update();
    }
}

void WaterfallWidget::refreshFont()
{
    relayout();
    update();
}

// Returns a null rectangle for a size that has no row.
QRectF WaterfallWidget::rowRect(int pt) const
{
    for (const Row& row : rows) {
        if (row.size == pt) {
            return row.rect;
        }
    }
    return QRectF();
}

QSize WaterfallWidget::contentSize() const
{
    return QSize(std::max(1, width()), qCeil(contentHeight));
}

QColor WaterfallWidget::baseColor() const
{
    return palette().color(inverted ? QPalette::Text : QPalette::Base);
}

// Fills and draws down to the content height, whereas paintEvent passes the widget's height, which
// may be larger.
void WaterfallWidget::renderContent(QPainter* painter) const
{
    if (painter) {
        drawRows(*painter, contentHeight);
    }
}

QSize WaterfallWidget::sizeHint() const
{
    return QSize(420, qCeil(contentHeight));
}

QFont WaterfallWidget::rowFont(int pt) const
{
    // QFont needs a point size above zero.
    const int size = std::max(1, pt);
    if (provider) {
        return provider(size);
    }
    QFont font = this->font();
    font.setPointSize(size);
    return font;
}

QString WaterfallWidget::sizeLabel(int pt) const
{
    return QStringLiteral("%1 pt").arg(pt);
}

QColor WaterfallWidget::textColor() const
{
    return palette().color(inverted ? QPalette::Base : QPalette::Text);
}

QColor WaterfallWidget::mutedTextColor() const
{
    // The placeholder colour belongs to the normal background, so the inverted view uses its own
    // text colour at 170 of 255 opacity.
    if (inverted) {
        QColor color = textColor();
        color.setAlpha(170);
        return color;
    }
    const QColor placeholder = palette().color(QPalette::PlaceholderText);
    return placeholder.isValid() ? placeholder : fontui::mutedTextColor(palette());
}

void WaterfallWidget::relayout()
{
    rows.clear();
    rowFonts.clear();
    if (sizes.isEmpty()) {
        contentHeight = 0.0;
        setMinimumHeight(0);
        updateGeometry();
        return;
    }

    const QFontMetrics labelMetrics(font(), this);
    int widestLabel = 0;
    for (int size : std::as_const(sizes)) {
        widestLabel = std::max(widestLabel, labelMetrics.horizontalAdvance(sizeLabel(size)));
    }
    labelColumnWidth = widestLabel + fontui::dpf(18, dpr);

    double y = fontui::dpf(8, dpr);
    rows.reserve(sizes.size());
    rowFonts.reserve(sizes.size());
    for (int size : std::as_const(sizes)) {
        QFont font = rowFont(size);
        const QFontMetricsF metrics(font, this);
        // The tallest of three needs wins. Taking the dpf values unscaled, a label height of 15
        // and a font height of 40 give max(28, 27, 52) = 52.
        const double height = std::max({fontui::dpf(28, dpr), labelMetrics.height() + fontui::dpf(12, dpr),
                                        metrics.height() + 2 * fontui::dpf(6, dpr)});
        rows.append({size, QRectF(0, y, width(), height)});
        // Kept in step with rows, index for index, so that painting uses the very font that was
        // measured and needn't ask the provider again.
        rowFonts.append(std::move(font));
        y += height;
    }
    contentHeight = y + fontui::dpf(8, dpr);
    // Keeps a layout from squeezing the widget until its last rows are cut off.
    setMinimumHeight(qCeil(contentHeight));
    updateGeometry();
}

void WaterfallWidget::drawRows(QPainter& painter, double height) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, width(), height), baseColor());

    const QFont labelFont = font();
    const QFontMetricsF labelMetrics(labelFont, painter.device());
    const QColor accent = fontui::accentColor(palette());
    QColor rowTint = accent;
    rowTint.setAlphaF(0.09f);
    const double inset = fontui::dpf(3, dpr);

    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        const QRectF& r = row.rect;
        const bool current = row.size == currentSize;
        const double labelHeight = std::min(r.height() - fontui::dpf(4, dpr), labelMetrics.height() + fontui::dpf(8, dpr));

        if (current) {
            painter.fillRect(r, rowTint);
            painter.fillRect(QRectF(r.left(), r.top() + inset, inset, r.height() - 2 * inset), accent);
        }

        // With unscaled dpf values and a widest label of 40, the column is 58 wide: the label box
        // runs from 8 to 58 and the specimen starts at 70.
        const QRectF labelRect(r.left() + fontui::dpf(8, dpr), r.center().y() - labelHeight / 2.0,
                               labelColumnWidth - fontui::dpf(8, dpr), labelHeight);
        if (current) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(accent);
            painter.drawRoundedRect(labelRect, labelHeight / 2.0, labelHeight / 2.0);
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(mutedTextColor());
        }
        painter.setFont(labelFont);
        painter.drawText(labelRect, Qt::AlignCenter, sizeLabel(row.size));

        const double x = r.left() + labelColumnWidth + fontui::dpf(12, dpr);
        // The floor keeps the width positive when the widget is narrower than the label column.
        const double w = std::max(fontui::dpf(10, dpr), r.right() - x - fontui::dpf(10, dpr));
        const QFont& rowFontAtLayout = rowFonts.at(i);
        // Measured for the device being painted, which may differ in resolution from the widget,
        // so that the elision fits there.
        const QFontMetricsF metrics(rowFontAtLayout, painter.device());
        painter.setFont(rowFontAtLayout);
        painter.setPen(textColor());
        painter.setBrush(Qt::NoBrush);
        GlyphBoxGuard::drawText(painter, QRectF(x, r.top(), w, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                                textlimits::elideRight(metrics, text, int(w)));
    }
    painter.restore();
}

void WaterfallWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointF position = event->position();
        for (const Row& row : std::as_const(rows)) {
            if (row.rect.contains(position)) {
                // The signal may rebuild the rows (a new size joins the ladder): nothing of them
                // is touched after it.
                const int size = row.size;
                event->accept();
                emit sigSizeClicked(size);
                return;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void WaterfallWidget::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = wheelNotches.add(event);
        // A movement that yields no step yet is still accepted, so the parent doesn't scroll while
        // Ctrl is held.
        if (steps != 0) {
            emit sigZoomRequested(steps);
        }
        event->accept();
        return;
    }
    // A plain wheel turn discards any partial Ctrl movement, and ignoring the event lets the
    // parent handle it.
    wheelNotches.reset();
    event->ignore();
}

void WaterfallWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawRows(painter, height());
}

void WaterfallWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Row rectangles span the full width, so a new width makes them stale for both painting and
    // clicks.
    relayout();
}

void WaterfallWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The widget's font sets the labels' size, and the specimen's font too when no provider is
    // set.
    if (event->type() == QEvent::FontChange) {
        relayout();
        update();
    }
}
