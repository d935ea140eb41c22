/*
 * Shows text samples in a given font as a scrolling page and exports that page as a pixmap or
 * through a paint callback. Data enters by updateSample, which either puts the new font on the
 * existing labels or tears the rows down and builds them again. The lists of row layouts,
 * captions, samples and dividers hold plain pointers into the widget tree, and the restyling
 * methods walk them, so they must be emptied and refilled together with the widgets. Changes of
 * scale or palette arrive through setDpr and changeEvent and reach those same lists. Ctrl+wheel
 * over the page leaves as a zoom signal; the tab does not change the font size itself.
 */
#include "tabs/text/samplepreviewtab.h"

#include "widgetkit/exportpixmap.h"
#include "widgetkit/fontui.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// A horizontal hairline between rows.
class SampleDivider : public QWidget
{
public:
    SampleDivider(double ratio, QWidget* parent) : QWidget(parent), dpr(fontui::clampDpr(ratio))
    {
        setFocusPolicy(Qt::NoFocus);
        // The floor of 1 keeps the line visible when the scaled height rounds down to 0.
        setFixedHeight(std::max(1, fontui::dp(1, dpr)));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void setDpr(double ratio)
    {
        dpr = fontui::clampDpr(ratio);
        setFixedHeight(std::max(1, fontui::dp(1, dpr)));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), fontui::frameBorderColor(palette()));
    }

private:
    double dpr = 1.0;
};

// What decides the rows besides the family and the face sample: everything of the font but its size.
QString sampleFontKey(const QFont& font)
{
    // The size is left out so that zooming yields the same key and updateSample can keep its rows.
    QStringList parts{font.styleName(), QString::number(font.weight()),
                      font.italic() ? QStringLiteral("1") : QStringLiteral("0"),
                      QString::number(int(font.styleStrategy()))};
    QList<QFont::Tag> tags = font.variableAxisTags();
    // Sorting makes the key independent of the order in which the axes were set on the font.
    std::sort(tags.begin(), tags.end());
    for (const QFont::Tag& tag : std::as_const(tags)) {
        if (font.isVariableAxisSet(tag)) {
            // Three fixed decimals give equal values equal text: wght at 412.5 becomes
            // "wght=412.500".
            parts << QStringLiteral("%1=%2")
                         .arg(QString::fromLatin1(tag.toString()),
                              QString::number(font.variableAxisValue(tag), 'f', 3));
        }
    }
    return parts.join(QLatin1Char('|'));
}

// Glyph index 0 is the font's "missing glyph", so one nonzero index is enough for true. An empty
// sample, or one the font lacks entirely, gives false.
bool mapsAnyCharacter(const QRawFont& raw, const QString& sample)
{
    const QList<quint32> glyphs = raw.glyphIndexesForString(sample);
    return std::any_of(glyphs.cbegin(), glyphs.cend(), [](quint32 glyph) { return glyph != 0; });
}

} // namespace

SamplePreviewTab::SamplePreviewTab(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("sample_toolbar"));
    toolbar->setFocusPolicy(Qt::NoFocus);
    auto* toolbarLayout = new QHBoxLayout(toolbar);
    summaryLabel = new QLabel(toolbar);
    summaryLabel->setObjectName(QStringLiteral("sample_summary_label"));
    summaryLabel->setTextFormat(Qt::PlainText);
    toolbarLayout->addWidget(summaryLabel);
    toolbarLayout->addStretch();
    grid->addWidget(toolbar, 0, 0);

    auto* toolbarDivider = new SampleDivider(dpr, this);
    // This divider must stay first in the list: updateSample keeps entry 0 and drops the rest with
    // the old rows.
    dividers << toolbarDivider;
    grid->addWidget(toolbarDivider, 1, 0);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea_sample"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->viewport()->setAutoFillBackground(false);
    // Qt runs the filter installed last first, so this one sees wheel events before the scroll
    // area's own filter can scroll with them.
    scrollArea->viewport()->installEventFilter(this);
    for (QScrollBar* bar : {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()}) {
        if (bar) {
            bar->setProperty("is_readonly", true);
            bar->setFocusPolicy(Qt::NoFocus);
        }
    }
    grid->addWidget(scrollArea, 2, 0);
    grid->setRowStretch(2, 1);

    auto* contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents_sample"));
    contents->setFocusPolicy(Qt::NoFocus);
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->setSpacing(0);
    specimenHost = new QWidget(contents);
    specimenHost->setObjectName(QStringLiteral("sample_specimen_host"));
    specimenHost->setFocusPolicy(Qt::NoFocus);
    specimenHost->installEventFilter(this);
    hostLayout = new QVBoxLayout(specimenHost);
    contentsLayout->addWidget(specimenHost);
    // The stretch takes the spare height, so the host stays as tall as its rows and an export has
    // no blank area below them.
    contentsLayout->addStretch();
    scrollArea->setWidget(contents);

    syncCaptionFonts();
    updateLayoutMetrics();
    refreshThemeVisuals();
}

void SamplePreviewTab::setDpr(double ratio)
{
    if (fontui::storeDpr(dpr, ratio)) {
        updateLayoutMetrics();
    }
}

void SamplePreviewTab::updateSample(const QString& newFamily, const QFont& font, const QString& newFaceSample)
{
    const QString key = sampleFontKey(font);
    // The check for existing labels makes the first call build rows even if its arguments equal
    // the members' initial values. With the same family, key and face sample the rows would come
    // out the same, so just the font is passed on.
    if (!sampleLabels.isEmpty() && newFamily == family && key == fontKey && newFaceSample == faceSample) {
        setSampleFont(font);
        return;
    }
    family = newFamily;
    fontKey = key;
    faceSample = newFaceSample;
    sampleFont = font;

    rowLayouts.clear();
    captionLabels.clear();
    sampleLabels.clear();
    // Keeps the toolbar divider, which is not in hostLayout and survives the loop below. The min
    // keeps the iterator within the list if it is empty.
    dividers.erase(dividers.begin() + std::min<qsizetype>(1, dividers.size()), dividers.end());
    // takeAt hands over the item but not its widget, so both are deleted here, the widget first
    // because it is reached through the item. Deleting a row also deletes its labels and layout,
    // which is why the lists were cleared before.
    while (QLayoutItem* item = hostLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }

    const QString trimmedFace = faceSample.trimmed();
    const QRawFont raw = QRawFont::fromFont(font);
    QList<std::pair<QString, QString>> entries;
    bool faceSampleUsed = false;
    for (const QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(family)) {
        QString sample = QFontDatabase::writingSystemSample(system).trimmed();
        if (sample.isEmpty()) {
            continue;
        }
        // Without a valid raw font coverage cannot be tested, so the system's sample is accepted
        // as it is.
        const bool covered = !raw.isValid() || mapsAnyCharacter(raw, sample);
        if (!covered) {
            // An uncovered system is normally skipped. Any and Symbol may show the face's own
            // sample instead, but for one row at most, so the same text does not appear twice by
            // this route.
            const bool ownSample = system == QFontDatabase::Any || system == QFontDatabase::Symbol;
            if (!ownSample || faceSampleUsed || trimmedFace.isEmpty()) {
                continue;
            }
            sample = trimmedFace;
            faceSampleUsed = true;
        }
        entries.append({QFontDatabase::writingSystemName(system), sample});
    }
    if (entries.isEmpty()) {
        // Ensures at least one row, which the early return above relies on to recognise a page
        // that is already built.
        entries.append({tr("Default"), trimmedFace.isEmpty() ? QStringLiteral("Hamburgefonstiv") : trimmedFace});
    }

    summaryLabel->setText(entries.size() == 1 ? tr("1 Writing System")
                                              : tr("%1 Writing Systems").arg(entries.size()));

    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto* row = new QWidget(specimenHost);
        row->setFocusPolicy(Qt::NoFocus);
        auto* rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(fontui::dp(6, dpr));
        rowLayouts << rowLayout;

        auto* caption = new QLabel(row);
        caption->setTextFormat(Qt::PlainText);
        caption->setText(entries.at(i).first);
        captionLabels << caption;

        auto* sample = new QLabel(row);
        sample->setObjectName(i == 0 ? QStringLiteral("label_sample") : QStringLiteral("label_sample_%1").arg(i));
        sample->setFocusPolicy(Qt::NoFocus);
        sample->setTextFormat(Qt::PlainText);
        sample->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        sample->setWordWrap(true);
        sample->setText(entries.at(i).second);
        sample->setFont(sampleFont);
        sample->installEventFilter(this);
        sampleLabels << sample;

        rowLayout->addWidget(caption);
        rowLayout->addWidget(sample);
        hostLayout->addWidget(row);
        // Dividers go between rows and not after the last: three entries get two.
        if (i + 1 < entries.size()) {
            auto* divider = new SampleDivider(dpr, specimenHost);
            hostLayout->addWidget(divider);
            dividers << divider;
        }
    }

    // The labels are new and still carry inherited colours and fonts, so the caption styling has
    // to be applied again after each rebuild.
    refreshThemeVisuals();
    syncCaptionFonts();
}

// Leaves fontKey and the choice of rows alone, so it suits a font that differs from the current
// one in size. A different face needs updateSample, which tests coverage again.
void SamplePreviewTab::setSampleFont(const QFont& font)
{
    sampleFont = font;
    for (QLabel* label : std::as_const(sampleLabels)) {
        label->setFont(font);
    }
}

void SamplePreviewTab::refreshThemeVisuals()
{
    const QPalette base = palette();
    QPalette muted = base;
    muted.setColor(QPalette::WindowText, fontui::mutedTextColor(base));
    if (summaryLabel) {
        summaryLabel->setPalette(muted);
    }
    for (QLabel* caption : std::as_const(captionLabels)) {
        caption->setPalette(muted);
    }
    QPalette ink = base;
    // Writes the current group's text colour into all colour groups, so the samples keep one ink
    // whether active, inactive or disabled. The labels then hold a fixed colour, so this must run
    // again when the palette changes.
    ink.setColor(QPalette::WindowText, base.color(QPalette::WindowText));
    for (QLabel* sample : std::as_const(sampleLabels)) {
        sample->setPalette(ink);
        sample->update();
    }
    for (QWidget* divider : std::as_const(dividers)) {
        divider->update();
    }
}

void SamplePreviewTab::updateLayoutMetrics()
{
    const auto dp = [this](int v) { return fontui::dp(v, dpr); };
    if (QLayout* layout = toolbar ? toolbar->layout() : nullptr) {
        layout->setContentsMargins(dp(12), dp(6), dp(12), dp(6));
        layout->setSpacing(dp(8));
    }
    if (hostLayout) {
        hostLayout->setContentsMargins(dp(16), dp(12), dp(16), dp(12));
        hostLayout->setSpacing(dp(14));
    }
    for (QVBoxLayout* rowLayout : std::as_const(rowLayouts)) {
        rowLayout->setSpacing(dp(6));
    }
    for (QWidget* divider : std::as_const(dividers)) {
        // The cast relies on the list holding nothing but SampleDivider objects, although its
        // element type is QWidget.
        static_cast<SampleDivider*>(divider)->setDpr(dpr);
    }
    syncCaptionFonts();
}

void SamplePreviewTab::syncCaptionFonts()
{
    if (summaryLabel) {
        QFont font = fontui::scaledCaptionFont(summaryLabel, dpr, 0.0, 9.0, 0.95);
        // Tabular figures give the digits equal width, so the count in the summary does not shift
        // the text around it.
        if (const auto tnum = QFont::Tag::fromString("tnum")) {
            font.setFeature(*tnum, 1);
        }
        // Setting a font makes the label lay itself out again, so an unchanged one is not set.
        if (font != summaryLabel->font()) {
            summaryLabel->setFont(font);
        }
    }
    for (QLabel* caption : std::as_const(captionLabels)) {
        QFont font = fontui::scaledCaptionFont(caption, dpr, -0.5, 8.5, 0.9);
        font.setWeight(QFont::DemiBold);
        if (font != caption->font()) {
            caption->setFont(font);
        }
    }
}

bool SamplePreviewTab::eventFilter(QObject* watched, QEvent* event)
{
    const bool page = watched == specimenHost || (scrollArea && watched == scrollArea->viewport()) ||
                      std::any_of(sampleLabels.cbegin(), sampleLabels.cend(),
                                  [watched](const QLabel* label) { return label == watched; });
    if (event->type() == QEvent::Wheel && page) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // The modifiers must be exactly Ctrl; Ctrl+Shift, for instance, counts as plain scrolling.
        // The reset drops a partly gathered notch so that it cannot add to a later zoom, and
        // returning false lets the event go on to scroll the page.
        if (wheel->modifiers() != Qt::ControlModifier) {
            wheelNotches.reset();
            return false;
        }
        const int steps = wheelNotches.add(wheel);
        if (steps != 0) {
            emit sigZoomRequested(steps);
            emit sigInteractionClearFocus();
        }
        // The event is consumed even when steps is 0, otherwise the page would scroll while a
        // notch is still being gathered.
        wheel->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SamplePreviewTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (fontui::kitChangeOf(event)) {
    case fontui::KitChange::Metrics:
        updateLayoutMetrics();
        refreshThemeVisuals();
        break;
    case fontui::KitChange::Palette:
        // This sets palettes on child widgets and not on the tab, so it does not trigger another
        // palette change here.
        refreshThemeVisuals();
        break;
    case fontui::KitChange::None:
        break;
    }
}

QPixmap SamplePreviewTab::renderPixmap(double ratio) const
{
    if (!specimenHost || !specimenHost->size().isValid() || specimenHost->size().isEmpty()) {
        return QPixmap();
    }
    QPixmap pixmap = fontui::exportPixmap(QSizeF(specimenHost->size()), ratio);
    if (pixmap.isNull()) {
        return pixmap;
    }
    // The render call below passes DrawChildren without the window background flag, so the pixmap
    // must be filled first or its pixels would stay undefined between the rows.
    pixmap.fill(specimenHost->palette().color(specimenHost->backgroundRole()));
    specimenHost->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    return pixmap;
}

// Hands the drawing back as a callback for the caller to run. The size is taken now, so a relayout
// before the callback runs would make the drawing differ from it. On false, background and paint
// are left untouched, but size may already be overwritten.
bool SamplePreviewTab::prepareSvgExport(QSize& size, QColor& background,
                                        std::function<void(QPainter&)>& paint) const
{
    if (!specimenHost) {
        return false;
    }
    size = specimenHost->size();
    if (!size.isValid() || size.isEmpty()) {
        return false;
    }
    background = specimenHost->palette().color(specimenHost->backgroundRole());
    // The callback may outlive the tab; the guarded pointer turns null when the host is destroyed,
    // and the callback then draws nothing.
    const QPointer<QWidget> guard(specimenHost);
    paint = [guard](QPainter& painter) {
        if (guard) {
            guard->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        }
    };
    return true;
}
