/*
 * Shows one row per variable font axis, with a slider, a value and a reset button, and holds the
 * chosen values by tag. rebuild creates the rows for a face, and syncForStyle then moves them to
 * the named instance that fits a style. Slider moves update the values at once but announce them
 * through a short timer, while resets announce them immediately. A probe, run once until
 * resetProbe, compares text drawn at the axes' two ends to learn whether the font backend honours
 * them, and a note appears if it does not.
 */
#include "view/variableaxesbar.h"

#include "engine/fontinspectorengine.h"
#include "widgetkit/compactactionbutton.h"
#include "widgetkit/fontui.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLayoutItem>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString kProbeFallbackSample = QStringLiteral("Hamburgefonstiv");
// Reserves room for a long value, so the column keeps its width while a slider is dragged.
const QString kValueWidthSample = QStringLiteral("-1000.00");

// A range of 1 gets 200 steps of 0.005, the range 100 to 900 gets 800 steps of one unit, and a
// range of 5000 gets 1000 steps of 5.
int sliderStepsForRange(float minimum, float maximum)
{
    const double range = double(maximum) - double(minimum);
    if (range <= 0.0)
        return 1;
    if (range <= 100.0)
        return 200;
    return qBound(200, qRound(range), 1000);
}

float sliderToAxisValue(float minimum, float maximum, int steps, int position)
{
    if (steps <= 0 || minimum >= maximum)
        return minimum;
    return minimum + (maximum - minimum) * (float(position) / float(steps));
}

// The inverse of sliderToAxisValue, but only to the nearest step: on 0 to 5000 with 1000 steps,
// 1234 lands on position 247, which reads back as 1235. Code that sets an exact value must
// therefore not take it back from the slider.
int axisValueToSlider(float minimum, float maximum, int steps, float value)
{
    if (steps <= 0 || minimum >= maximum)
        return 0;
    const float t = qBound(0.0f, (value - minimum) / (maximum - minimum), 1.0f);
    return qRound(t * float(steps));
}

// Narrow axes, up to 20 wide, show two decimals. On wider ones a value within 0.05 of a whole
// number is shown whole: 399.97 as "400", 412.5 as "412.5".
QString formatAxisValue(float value, float minimum, float maximum)
{
    if (maximum - minimum <= 20.0f)
        return QString::number(value, 'f', 2);
    const int rounded = qRound(value);
    if (std::abs(value - float(rounded)) < 0.05f)
        return QString::number(rounded);
    return QString::number(value, 'f', 1);
}

// Both probe images share size, origin and background, so any differing pixel comes from the font.
// Text beyond the image is clipped and not compared.
QImage renderAxisProbe(const QString& sample, const QFont& font)
{
    QImage image(160, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(8, 46), sample);
    painter.end();
    return image;
}

// No tag for a row that cannot move or whose tag Qt does not accept. The negated comparison also
// turns away NaN limits.
std::optional<QFont::Tag> probeTag(const VariableAxesBar::AxisControl& row)
{
    if (!(row.maximum > row.minimum))
        return std::nullopt;
    return QFont::Tag::fromString(QString::fromLatin1(row.tag));
}

void updateAxisResetButton(fontui::CompactActionButton* button, const QString& rowLabel, float value,
                           float resetValue, float minimum, float maximum, int steps)
{
    if (!button)
        return;
    // A value within one slider step of the reset value counts as already reset, since the slider
    // may be unable to hit it exactly. On 100 to 900 that is one unit; on 0 to 1 the floor of 0.01
    // applies instead of 0.005.
    const float step = (maximum - minimum) / float(std::max(1, steps));
    button->setEnabled(std::abs(value - resetValue) > std::max(0.01f, step));
    button->setToolTip(fontui::plainToolTip(
        VariableAxesBar::tr("Reset %1 to %2").arg(rowLabel, formatAxisValue(resetValue, minimum, maximum))));
}

} // namespace

VariableAxesBar::VariableAxesBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);

    // Gathers the many changes of a drag into single sigAxesChanged signals.
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(16);
    connect(timer, &QTimer::timeout, this, &VariableAxesBar::sigAxesChanged);

    rootLayout = new QVBoxLayout(this);

    note = new QLabel(tr("Variable font axes may be inactive under the current font backend."), this);
    note->setObjectName(QStringLiteral("axes_backend_note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setFocusPolicy(Qt::NoFocus);
    note->hide();

    rowsArea = new QScrollArea(this);
    rowsArea->setObjectName(QStringLiteral("axes_rows_area"));
    rowsArea->setFrameShape(QFrame::NoFrame);
    rowsArea->setFocusPolicy(Qt::NoFocus);
    rowsArea->setWidgetResizable(true);
    rowsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rowsArea->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    rowsArea->verticalScrollBar()->setProperty("is_readonly", true);
    rowsArea->viewport()->setAutoFillBackground(false);

    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    gridHost = new QWidget;
    gridHost->setObjectName(QStringLiteral("axes_grid_host"));
    gridHost->setFocusPolicy(Qt::NoFocus);
    gridHost->setAutoFillBackground(false);
    grid = new QGridLayout(gridHost);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    rowsArea->setWidget(gridHost);

    rootLayout->addWidget(note, 0);
    rootLayout->addWidget(rowsArea, 0);

    applyLayoutMetrics();
    hide();
}

VariableAxesBar::~VariableAxesBar()
{
    // The sliders are destroyed later, by the QWidget base, when the members of this class are
    // already gone. The filter and the row pointers are therefore dropped first.
    timer->stop();
    clearRows();
}

void VariableAxesBar::setDpr(double dpr)
{
    if (!fontui::storeDpr(ratio, dpr))
        return;
    applyLayoutMetrics();
}

// To be called when an earlier probe result may no longer hold. The note itself changes only at
// the next rebuild.
void VariableAxesBar::resetProbe()
{
    probed = false;
    axesInactive = false;
}

// The reference is to the live table, which changes with each slider move; a caller that needs a
// fixed state must copy it.
const QHash<QByteArray, float>& VariableAxesBar::axisValues() const
{
    return values;
}

// Also runs in the constructor, before there are rows. The rows area is fitted last, because
// spacing and label widths change the grid's size hint.
void VariableAxesBar::applyLayoutMetrics()
{
    rootLayout->setContentsMargins(0, fontui::dp(2, ratio), 0, fontui::dp(2, ratio));
    rootLayout->setSpacing(fontui::dp(4, ratio));
    grid->setHorizontalSpacing(fontui::dp(8, ratio));
    grid->setVerticalSpacing(fontui::dp(4, ratio));
    for (const AxisControl& row : std::as_const(rows)) {
        if (row.valueLabel) {
            row.valueLabel->setMinimumWidth(
                row.valueLabel->fontMetrics().horizontalAdvance(kValueWidthSample) + fontui::dp(4, ratio));
        }
        if (row.resetButton)
            row.resetButton->setDpr(ratio);
    }
    fitRowsArea();
}

// Forgets the rows but does not delete their widgets, which still sit in the grid until rebuild
// removes them.
void VariableAxesBar::clearRows()
{
    for (const AxisControl& row : std::as_const(rows)) {
        if (row.slider)
            row.slider->removeEventFilter(this);
    }
    rows.clear();
}

// A tag has at most one row, because rebuild skips repeated tags. Returns -1 for a tag without a
// row.
int VariableAxesBar::rowIndex(const QByteArray& tag) const
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).tag == tag)
            return i;
    }
    return -1;
}

// Unless resetToDefaults is set, values carry over from the previous rows by tag, clamped to the
// new face's range: a weight of 900 becomes 700 on an axis that ends there. Emits no
// sigAxesChanged, so the caller has to refresh what depends on the values.
void VariableAxesBar::rebuild(const FontInspectorEngine& engine, int face, const QString& family,
                              bool resetToDefaults)
{
    // Drops a pending announcement that belonged to the old rows.
    timer->stop();
    clearRows();

    // takeAt gives up the layout item but not its widget, so the two are disposed of separately.
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // The old row still lives until the event loop runs: it must not reach the new rows.
            widget->disconnect(this);
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }

    const QList<FontVariableAxisInfo> axes = engine.inspectFace(face).axes;
    if (axes.isEmpty()) {
        // Without this, axisValues would go on reporting the previous face's axes.
        values.clear();
        note->hide();
        hide();
        return;
    }

    QHash<QByteArray, float> newValues;
    const int shown = int(std::min<qsizetype>(axes.size(), kMaxRows));
    for (int i = 0; i < shown; ++i) {
        const FontVariableAxisInfo& axis = axes.at(i);
        // Values travel as tag -> value: a second axis of a tag could only share the first one's value
        // (and move with it), so it keeps the font's default instead.
        if (newValues.contains(axis.tag))
            continue;
        // Counted from the rows made so far, not from i, so a skipped axis leaves no gap in the
        // grid.
        const int row = int(rows.size());
        float value = axis.defaultValue;
        if (!resetToDefaults) {
            // values still holds the previous face's settings here; it is replaced only after the
            // loop.
            const auto old = values.constFind(axis.tag);
            if (old != values.constEnd())
                value = qBound(axis.minimum, old.value(), axis.maximum);
        }
        newValues.insert(axis.tag, value);

        const QString tagText = QString::fromLatin1(axis.tag);
        const QString rowLabel = fontui::displayName(
            axis.name == tagText ? axis.name : QStringLiteral("%1 (%2)").arg(axis.name, tagText));
        const int steps = sliderStepsForRange(axis.minimum, axis.maximum);

        auto* nameLabel = new QLabel(gridHost);
        nameLabel->setTextFormat(Qt::PlainText);
        nameLabel->setText(rowLabel);
        nameLabel->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(nameLabel, row, 0);

        auto* slider = new QSlider(Qt::Horizontal, gridHost);
        slider->setRange(0, steps);
        // Set before valueChanged is connected, so filling in a row neither rounds its value nor
        // starts the timer.
        slider->setValue(axisValueToSlider(axis.minimum, axis.maximum, steps, value));
        slider->setFocusPolicy(Qt::NoFocus);
        slider->setEnabled(axis.maximum > axis.minimum);
        slider->installEventFilter(this);
        grid->addWidget(slider, row, 1);

        auto* valueLabel = new QLabel(gridHost);
        valueLabel->setTextFormat(Qt::PlainText);
        valueLabel->setText(formatAxisValue(value, axis.minimum, axis.maximum));
        valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valueLabel->setMinimumWidth(valueLabel->fontMetrics().horizontalAdvance(kValueWidthSample) +
                                    fontui::dp(4, ratio));
        valueLabel->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(valueLabel, row, 2);

        auto* resetButton = new fontui::CompactActionButton(tr("Reset"), ratio, gridHost, true);
        updateAxisResetButton(resetButton, rowLabel, value, axis.defaultValue, axis.minimum, axis.maximum,
                              steps);
        grid->addWidget(resetButton, row, 3);

        AxisControl control;
        control.tag = axis.tag;
        control.label = rowLabel;
        control.minimum = axis.minimum;
        control.defaultValue = axis.defaultValue;
        control.resetValue = axis.defaultValue;
        control.maximum = axis.maximum;
        control.steps = steps;
        control.slider = slider;
        control.valueLabel = valueLabel;
        control.resetButton = resetButton;
        // The place in the font's own axis list, which differs from the row number after a skipped
        // duplicate: with axes wght, wght, wdth the last is row 1 but axis 2. Named instances
        // order their coordinates by this index.
        control.axisIndex = i;
        rows.append(control);

        // The handlers capture the tag and look the row up when called, so they hold no reference
        // into rows.
        const QByteArray tag = axis.tag;
        connect(slider, &QSlider::sliderPressed, this, &VariableAxesBar::sigInteractionClearFocus);
        connect(slider, &QSlider::valueChanged, this,
                [this, tag](int position) { onSliderMoved(tag, position); });
        connect(resetButton, &QPushButton::clicked, this, [this, tag] { onResetClicked(tag); });
    }

    values = newValues;
    fitRowsArea();
    show();
    // Comes last, because the probe reads the finished rows.
    runBackendProbe(engine, face, family);
}

void VariableAxesBar::fitRowsArea()
{
    // The rows area is as tall as its rows, up to kVisibleRows of them; the rest scroll.
    const int count = int(rows.size());
    const QSize all = gridHost->sizeHint();
    int height = all.height();
    // The horizontal scroll bar is off, so the area must be wide enough for a row, plus the
    // vertical bar once rows scroll.
    int width = gridHost->minimumSizeHint().width();
    if (count > kVisibleRows) {
        const int spacing = std::max(0, grid->verticalSpacing());
        // Takes the gaps out before dividing: 10 rows in 236 pixels with a spacing of 4 are (236 -
        // 36) / 10 = 20 each. Five visible rows would then need 5 * 20 + 4 * 4 = 116.
        const int rowHeight = (all.height() - spacing * (count - 1)) / count;
        height = kVisibleRows * rowHeight + (kVisibleRows - 1) * spacing;
        width += rowsArea->verticalScrollBar()->sizeHint().width();
    }
    rowsArea->setFixedHeight(std::max(0, height));
    rowsArea->setMinimumWidth(std::max(0, width));
}

// The value is stored at once and only the signal waits, so whoever handles sigAxesChanged reads
// the latest position, not the one that started the timer.
void VariableAxesBar::onSliderMoved(const QByteArray& tag, int position)
{
    const int index = rowIndex(tag);
    if (index >= 0) {
        const AxisControl& row = rows.at(index);
        const float value = sliderToAxisValue(row.minimum, row.maximum, row.steps, position);
        values.insert(tag, value);
        row.valueLabel->setText(formatAxisValue(value, row.minimum, row.maximum));
        updateAxisResetButton(row.resetButton, row.label, value, row.resetValue, row.minimum, row.maximum,
                              row.steps);
    }
    emit sigInteractionClearFocus();
    // A running interval is not restarted: while dragging, the view refreshes at most every 16 ms.
    if (!timer->isActive())
        timer->start();
}

// The reset value is the font's default, or the instance's coordinate once syncForStyle has
// matched one.
void VariableAxesBar::onResetClicked(const QByteArray& tag)
{
    const int index = rowIndex(tag);
    if (index >= 0)
        setAxisValue(tag, rows.at(index).resetValue);
    emit sigInteractionClearFocus();
}

// Stores the value as given, within the axis range, while the slider shows the nearest step.
// Infinity and NaN fall back to the reset value, and a tag without a row is ignored.
void VariableAxesBar::setAxisValue(const QByteArray& tag, float value)
{
    const int index = rowIndex(tag);
    if (index < 0)
        return;
    const AxisControl& row = rows.at(index);
    float bounded = std::isfinite(value) ? value : row.resetValue;
    bounded = qBound(row.minimum, bounded, row.maximum);
    values.insert(tag, bounded);
    {
        // Unblocked, the slider's valueChanged would reach onSliderMoved and overwrite the exact
        // value with the rounded one.
        const QSignalBlocker blocker(row.slider);
        row.slider->setValue(axisValueToSlider(row.minimum, row.maximum, row.steps, bounded));
    }
    row.valueLabel->setText(formatAxisValue(bounded, row.minimum, row.maximum));
    updateAxisResetButton(row.resetButton, row.label, bounded, row.resetValue, row.minimum, row.maximum,
                          row.steps);
    // The immediate signal already covers any change still waiting on the timer.
    timer->stop();
    emit sigAxesChanged();
}

// Expects the rows that rebuild made for the same face, since axisIndex selects the instance's
// coordinates. Without a matching instance nothing changes. Values are moved without a signal, so
// the caller refreshes its previews.
void VariableAxesBar::syncForStyle(const FontInspectorEngine& engine, int face, const QString& family,
                                   const QString& style)
{
    const FontInspectionData& data = engine.inspectFace(face);
    std::optional<FontNamedInstance> instance;

    if (!family.isEmpty()) {
        // The header's family text may carry a width or optical part ("Example Sans Condensed") that names
        // an instance together with the style; the longest family record that prefixes it decides.
        QString rest;
        qsizetype longest = 0;
        for (const FontNameRecord& record : data.nameRecords) {
            if (record.label != QLatin1String("Family") &&
                record.label != QLatin1String("Typographic Family"))
                continue;
            const QString& prefix = record.value;
            // The family must be longer than the record, which also keeps the character access
            // below in range.
            if (prefix.size() <= longest || family.size() <= prefix.size())
                continue;
            // The space makes the match end at a word, so "Example" is not taken as a prefix of
            // "Examples Sans".
            if (family.startsWith(prefix, Qt::CaseInsensitive) &&
                family.at(prefix.size()) == QLatin1Char(' ')) {
                longest = prefix.size();
                rest = family.mid(prefix.size()).trimmed();
            }
        }
        if (!rest.isEmpty()) {
            // For "Example Sans Condensed" with the record "Example Sans", the rest is
            // "Condensed". Style Bold tries "Condensed Bold", then "Condensed", and last "Bold"
            // alone; a regular style skips the combined name.
            if (FontInspectorEngine::normalizeStyleName(style) == QLatin1String("regular")) {
                instance = engine.matchNamedInstance(face, rest);
            } else {
                instance = engine.matchNamedInstance(face, rest + QLatin1Char(' ') + style);
                if (!instance)
                    instance = engine.matchNamedInstance(face, rest);
            }
        }
    }
    if (!instance)
        instance = engine.matchNamedInstance(face, style);
    if (!instance)
        return;

    for (AxisControl& row : rows) {
        // An instance may list fewer coordinates than the face has axes; such a row keeps its
        // value.
        if (row.axisIndex >= instance->coordinates.size())
            continue;
        const float value = qBound(row.minimum, instance->coordinates.at(row.axisIndex), row.maximum);
        values.insert(row.tag, value);
        // From here on Reset returns to the chosen style rather than to the font's default.
        row.resetValue = value;
        {
            const QSignalBlocker blocker(row.slider);
            row.slider->setValue(axisValueToSlider(row.minimum, row.maximum, row.steps, value));
        }
        row.valueLabel->setText(formatAxisValue(value, row.minimum, row.maximum));
        updateAxisResetButton(row.resetButton, row.label, value, row.resetValue, row.minimum, row.maximum,
                              row.steps);
    }
}

// Decides whether the note is shown. The outcome is kept in axesInactive and reused for later
// faces until resetProbe.
void VariableAxesBar::runBackendProbe(const FontInspectorEngine& engine, int face, const QString& family)
{
    // Such a face gets no axis values in Qt's fonts (see kMaxRows): its previews stay at the default.
    if (engine.inspectFace(face).axes.size() > kMaxRows) {
        note->show();
        return;
    }
    if (probed) {
        note->setVisible(axesInactive);
        return;
    }

    const bool anyProbeable =
        std::any_of(rows.cbegin(), rows.cend(), [](const AxisControl& row) { return probeTag(row); });
    // probed stays false here, so a later face with a usable axis is still tested.
    if (!anyProbeable) {
        note->hide();
        return;
    }

    probed = true;
    QString sample = engine.probeSampleForFace(face);
    if (sample.isEmpty())
        sample = kProbeFallbackSample;

    // One pair of fonts with every usable row at its minimum and at its maximum: Qt loads a face for
    // each set of axis values, and on a face with thousands of axes each load is slow.
    // A family list, not a single text: QFont would split a family name with a comma.
    QFont low(QStringList{family}, 48);
    QFont high(QStringList{family}, 48);
    for (const AxisControl& row : std::as_const(rows)) {
        if (const std::optional<QFont::Tag> tag = probeTag(row)) {
            low.setVariableAxis(*tag, row.minimum);
            high.setVariableAxis(*tag, row.maximum);
        }
    }
    const qreal lowAdvance = QFontMetricsF(low, this).horizontalAdvance(sample);
    const qreal highAdvance = QFontMetricsF(high, this).horizontalAdvance(sample);
    // Widths are compared first, as the cheaper test. The images are drawn only when the widths
    // agree, for axes that change the shapes but not the advance.
    const bool honoured = std::abs(lowAdvance - highAdvance) >= 0.05 ||
                          renderAxisProbe(sample, low) != renderAxisProbe(sample, high);

    axesInactive = !honoured;
    note->setVisible(axesInactive);
}

// Keeps the wheel from changing an axis while the pointer rests on a slider. The event is accepted
// as well, so it is not passed on to the parent widgets.
bool VariableAxesBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        for (const AxisControl& row : std::as_const(rows)) {
            if (watched == row.slider) {
                event->accept();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VariableAxesBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A metrics change of the widget kit alters fonts or sizes that the label widths and the
    // area's height were computed from.
    if (fontui::kitChangeOf(event) == fontui::KitChange::Metrics)
        applyLayoutMetrics();
}
