/*
 * Puts a WaterfallWidget into a scroll area inside a framed surface and feeds it the text, the
 * sizes and the fonts. Clicks and zoom requests are passed up as signals without changing anything
 * here; a new size takes effect when the owner calls setCurrentSize. That call rebuilds the
 * ladder, moves the highlight and scrolls to the row. A scroll that cannot be done yet stays
 * marked in scrollPending and is tried again from a timer or when the scroll area is shown.
 */
#include "tabs/text/waterfalltab.h"

#include "tabs/text/specimentexts.h"
#include "tabs/text/waterfallwidget.h"
#include "widgetkit/exportpixmap.h"
#include "widgetkit/fontui.h"
#include "widgetkit/minhfwgridlayout.h"
#include "widgetkit/surfaceframe.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// The one shared list is handed out by const reference; setCurrentSize works on a copy, so an
// extra size never gets into it.
const QList<int>& defaultLadder()
{
    static const QList<int> ladder{10, 12, 14, 16, 18, 24, 28, 36, 48, 72};
    return ladder;
}

} // namespace

WaterfallTab::WaterfallTab(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto* grid = new fontui::MinHfwGridLayout(this);
    grid->setSpacing(0);
    surfaceFrame = new fontui::SurfaceFrame(this);
    grid->addWidget(surfaceFrame, 0, 0);
    // Uses layout(), so the grid must already be installed on this widget.
    applyMargins();

    scrollArea = new QScrollArea(surfaceFrame);
    scrollArea->setObjectName(QStringLiteral("waterfall_scroll"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The waterfall follows the viewport's width, while the minimum height it sets for itself
    // creates the vertical scroll range.
    scrollArea->setWidgetResizable(true);
    scrollArea->horizontalScrollBar()->setProperty("is_readonly", true);
    scrollArea->verticalScrollBar()->setProperty("is_readonly", true);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    // Needed to notice the Show event, since ensureRowVisible does nothing while the scroll area
    // is hidden.
    scrollArea->installEventFilter(this);
    surfaceFrame->addContent(scrollArea);

    // Created without a parent; setWidget below hands ownership to the scroll area.
    waterfall = new WaterfallWidget();
    installProviderWrapper();
    waterfall->setSizes(defaultLadder());
    waterfall->setPreviewText(QString::fromUtf8(specimen::kParagraphFirstLine));
    scrollArea->setWidget(waterfall);

    connect(waterfall, &WaterfallWidget::sigSizeClicked, this, [this](int pt) {
        emit sigSizeClicked(pt);
        emit sigInteractionClearFocus();
    });
    connect(waterfall, &WaterfallWidget::sigZoomRequested, this, [this](int steps) {
        emit sigZoomRequested(steps);
        emit sigInteractionClearFocus();
    });
}

void WaterfallTab::applyMargins()
{
    layout()->setContentsMargins(fontui::dp(8, dpr), fontui::dp(2, dpr), fontui::dp(8, dpr), fontui::dp(8, dpr));
}

void WaterfallTab::setDpr(double ratio)
{
    if (!fontui::storeDpr(dpr, ratio)) {
        return;
    }
    applyMargins();
    surfaceFrame->setDpr(dpr);
    waterfall->setDpr(dpr);
}

void WaterfallTab::setFontProvider(std::function<QFont(int)> fontProvider)
{
    provider = std::move(fontProvider);
    // The installed wrapper would find the new provider by itself, but installing it again makes
    // the widget lay out its rows with the new fonts.
    installProviderWrapper();
}

void WaterfallTab::installProviderWrapper()
{
    if (waterfall) {
        waterfall->setFontProvider([this](int pt) { return provider ? provider(pt) : QFont(); });
    }
}

void WaterfallTab::setPreviewText(const QString& text)
{
    if (!waterfall) {
        return;
    }
    // Trimming first drops leading blank lines, so "\n\n Hello \nWorld" becomes "Hello \nWorld"
    // and then "Hello". Blank text falls back to the built-in line.
    QString line = text.trimmed();
    const qsizetype lineFeed = line.indexOf(QLatin1Char('\n'));
    if (lineFeed >= 0) {
        line = line.left(lineFeed).trimmed();
    }
    if (line.isEmpty()) {
        line = QString::fromUtf8(specimen::kParagraphFirstLine);
    }
    waterfall->setPreviewText(line);
}

void WaterfallTab::setCurrentSize(int pt)
{
    currentSize = pt;
    if (!waterfall) {
        return;
    }
    // Starts from the default ladder each time, so an extra size from an earlier call disappears.
    // A pt of 20 lands between 18 and 24, 16 changes nothing, and zero or less adds no row.
    QList<int> ladder = defaultLadder();
    if (pt > 0 && !ladder.contains(pt)) {
        ladder << pt;
        std::sort(ladder.begin(), ladder.end());
    }
    // setSizes may move the widget's current size to the smallest row when the old one has left
    // the ladder, so setCurrentSize follows to put the wanted size in place.
    waterfall->setSizes(ladder);
    waterfall->setCurrentSize(pt);
    // Set before the attempt because ensureRowVisible clears it once it gets as far as a valid
    // row; if it is still set, the scroll is queued.
    scrollPending = true;
    ensureRowVisible(pt);
    if (scrollPending) {
        ensureRowVisibleLater();
    }
}

void WaterfallTab::setInverted(bool on)
{
    if (waterfall) {
        waterfall->setInverted(on);
    }
    if (surfaceFrame) {
        surfaceFrame->setInverted(on);
    }
}

void WaterfallTab::refreshFont()
{
    if (waterfall) {
        waterfall->refreshFont();
    }
}

void WaterfallTab::refreshTheme()
{
    if (surfaceFrame) {
        surfaceFrame->update();
    }
    if (waterfall) {
        waterfall->update();
    }
}

QPixmap WaterfallTab::renderPixmap(double ratio) const
{
    if (!waterfall) {
        return QPixmap();
    }
    QPixmap pixmap = fontui::exportPixmap(QSizeF(waterfall->contentSize()), ratio);
    if (!pixmap.isNull()) {
        // The image height is rounded up while renderContent fills the exact height, so this fill
        // covers the fractional strip at the bottom. The painter ends with the block, before the
        // pixmap is returned.
        pixmap.fill(waterfall->baseColor());
        QPainter painter(&pixmap);
        waterfall->renderContent(&painter);
    }
    return pixmap;
}

bool WaterfallTab::prepareSvgExport(QSize& size, QColor& background,
                                    std::function<void(QPainter&)>& paint) const
{
    if (!waterfall) {
        return false;
    }
    size = waterfall->contentSize();
    background = waterfall->baseColor();
    // paint may run after the widget is gone, and then draws nothing. Size and background are
    // fixed now, but the rows are drawn as they are when paint runs.
    const QPointer<WaterfallWidget> guard(waterfall);
    paint = [guard](QPainter& painter) {
        if (guard) {
            guard->renderContent(&painter);
        }
    };
    return true;
}

void WaterfallTab::ensureRowVisible(int pt)
{
    if (!scrollArea || !waterfall || !scrollArea->isVisible()) {
        return;
    }
    const QRectF row = waterfall->rowRect(pt);
    const int viewportHeight = scrollArea->viewport()->height();
    if (!row.isValid() || viewportHeight <= 0) {
        return;
    }
    scrollPending = false;
    const int top = int(row.top());
    const int bottom = int(row.bottom());
    const int margin = fontui::dp(8, dpr);
    QScrollBar* bar = scrollArea->verticalScrollBar();
    const int value = bar->value();
    // Scrolls no further than needed and leaves a row already in view alone. With a margin of 8
    // and a viewport of 300 at value 0, a row from 340 to 380 gives 380 + 8 - 300 = 88.
    if (top < value) {
        bar->setValue(std::max(0, top - margin));
    } else if (value + viewportHeight < bottom) {
        bar->setValue(bottom + margin - viewportHeight);
    }
}

// Several requests before the timer fires become one, which uses the currentSize of that moment.
void WaterfallTab::ensureRowVisibleLater()
{
    if (scrollScheduled) {
        return;
    }
    scrollScheduled = true;
    QTimer::singleShot(0, this, [this] {
        scrollScheduled = false;
        ensureRowVisible(currentSize);
    });
}

bool WaterfallTab::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the scroll area handles its own Show event, so the scroll waits for
    // the event loop. The event is not consumed.
    if (watched == scrollArea && event->type() == QEvent::Show && scrollPending) {
        ensureRowVisibleLater();
    }
    return QWidget::eventFilter(watched, event);
}

void WaterfallTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
        // A repaint is enough for the rows, because they read the palette while painting.
        refreshTheme();
        break;
    default:
        break;
    }
}
