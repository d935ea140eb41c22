/*
 * Builds and drives the glyph inspector panel: groups of metric labels above a preview canvas with
 * a switch for each guide line. With a character selected, an update stores what the caller hands
 * in, measures the glyph, fills the labels, settles the switches and then feeds the canvas; labels
 * and canvas read the measurements, so these come first. hiddenGuides is the record of which
 * guides are off, and pills, toggle button and canvas are brought into line with it. A pill's
 * position in guidePills is its guide id, so the guide table has to list its rows in id order.
 */
#include "tabs/glyph/glyphinspectorwidget.h"

#include "engine/unicodeblocks.h"
#include "tabs/glyph/glyphguideid_p.h"
#include "tabs/glyph/glyphinspectorshared_p.h"
#include "tabs/glyph/glyphpreviewwidget.h"
#include "widgetkit/compactactionbutton.h"
#include "widgetkit/flowlayout.h"
#include "widgetkit/flowseparator.h"
#include "widgetkit/fontui.h"

#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The checkable pill that shows or hides one guide (or, as the Outline pill, the outline points),
// with a swatch in the guide's colour and line style.
class GuidePillButton : public QPushButton
{
public:
    // For the outline pill the id is a mere filler: painting tests isOutline before it looks at
    // guideId.
    GuidePillButton(const QString& text, double ratio, bool outlinePill, int id, QWidget* parent)
        : QPushButton(text, parent), dpr(fontui::clampDpr(ratio)), isOutline(outlinePill), guideId(GlyphGuideId(id))
    {
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        setAttribute(Qt::WA_Hover);
        // QPushButton takes a shortcut from an ampersand in its text, and a translated caption may
        // hold one. Clearing it here keeps a key from toggling the pill.
        setShortcut(QKeySequence());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        syncFont();
    }

    void setDpr(double ratio)
    {
        if (fontui::storeDpr(dpr, ratio)) {
            syncFont();
        }
    }

    // Sets the derived font only when it differs, since setFont() raises a FontChange that comes
    // back through changeEvent(); the flag ends that loop. The geometry is refreshed for an equal
    // font too, because the ratio also enters the paddings in sizeHint().
    void syncFont()
    {
        if (syncingFont) {
            return;
        }
        const QFont wanted = fontui::scaledCaptionFont(this, dpr, -1, 8, 0.88);
        if (wanted != font()) {
            syncingFont = true;
            setFont(wanted);
            syncingFont = false;
        }
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        // Adds up what paintEvent() lays out: text, a margin on both sides, swatch, gap and
        // border. In unscaled units a text 40 wide needs 40 + 16 + 14 + 5 + 1 = 76. A change to
        // one place has to be made in the other, or the caption is cut off.
        const int width = fm.horizontalAdvance(text()) + 2 * fontui::dp(8, dpr) + fontui::dp(14, dpr) +
                          fontui::dp(5, dpr) + int(std::ceil(fontui::dpf(1, dpr)));
        return QSize(width, fm.height() + 2 * fontui::dp(3, dpr));
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = palette();
        const bool dark = fontui::isDarkPalette(pal, -1);
        const bool hovered = isEnabled() && underMouse();
        const bool checked = isChecked();
        if (!isEnabled()) {
            p.setOpacity(0.45);
        }
        // Asked for with emphasis, so that the bounding box's swatch is opaque; the pill's border
        // sets its own alpha below.
        const QColor guide = isOutline ? QColor(230, 125, 35) : glyphGuideColor(guideId, pal, true);
        const QColor base = pal.color(QPalette::WindowText);
        const auto withAlpha = [](QColor c, int alpha) {
            c.setAlpha(alpha);
            return c;
        };

        QColor fill;
        QColor border;
        QColor textColour = base;
        if (checked) {
            fill = withAlpha(base, hovered ? (dark ? 28 : 20) : (dark ? 16 : 12));
            border = withAlpha(guide, hovered ? 235 : 168);
        } else {
            fill = withAlpha(base, hovered ? (dark ? 18 : 14) : (dark ? 10 : 6));
            border = withAlpha(base, hovered ? (dark ? 68 : 54) : (dark ? 32 : 24));
            textColour = withAlpha(base, hovered ? 230 : 195);
        }

        const double borderWidth = fontui::dpf(1, dpr);
        // The pen straddles the path, so the body is drawn in by half a border width and the outer
        // half of the line still falls inside the widget.
        const QRectF body = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2,
                                                    -borderWidth / 2);
        // Half the height as radius turns the short sides into half circles, which gives the pill
        // its shape at any ratio.
        const double radius = body.height() / 2;
        p.setPen(QPen(border, borderWidth));
        p.setBrush(fill);
        p.drawRoundedRect(body, radius, radius);

        const double x0 = body.left() + fontui::dp(8, dpr);
        const double swatchWidth = fontui::dpf(14, dpr);
        const double cy = body.center().y();
        QColor swatch = guide;
        // An unchecked pill gives up the guide's colour for a faint text colour, so a coloured
        // swatch tells that the line is switched on.
        if (!checked) {
            swatch = base;
            swatch.setAlphaF(0.35f);
        }
        if (isOutline) {
            // A handle between an off-curve and an on-curve point.
            const double r = fontui::dpf(2, dpr);
            const QPointF offCurve(x0 + r, cy + r);
            const QPointF onCurve(x0 + swatchWidth - r, cy - r);
            const QPen handlePen(swatch, fontui::dpf(1.2, dpr));
            p.setPen(handlePen);
            p.drawLine(offCurve, onCurve);
            // Circle and square are drawn after the handle line, so their filled shapes cover its
            // ends.
            p.setBrush(pal.color(QPalette::Base));
            p.drawEllipse(offCurve, r, r);
            const double side = fontui::dpf(4, dpr);
            p.setPen(Qt::NoPen);
            p.setBrush(checked ? QColor(35, 145, 255) : swatch);
            p.drawRect(QRectF(onCurve.x() - side / 2, onCurve.y() - side / 2, side, side));
        } else {
            const GlyphGuideInfo& row = glyphGuideRow(int(guideId));
            if (row.hasBand) {
                // The band goes down before the line and hangs below the swatch's middle, so the
                // guide's line stays visible along its upper edge.
                p.fillRect(QRectF(x0, cy, swatchWidth, fontui::dpf(3, dpr)), withAlpha(swatch, checked ? 55 : 22));
            }
            QPen linePen(swatch, fontui::dpf(1.5, dpr), Qt::PenStyle(row.penStyle));
            linePen.setCapStyle(Qt::SquareCap);
            p.setPen(linePen);
            p.drawLine(QPointF(x0, cy), QPointF(x0 + swatchWidth, cy));
        }

        const double textLeft = x0 + swatchWidth + fontui::dpf(5, dpr);
        // A pill squeezed below its hint could get a negative width here; 0 leaves the caption
        // without room instead of handing over an inverted rectangle.
        const double textWidth = std::max(0.0, body.right() - fontui::dp(8, dpr) - textLeft);
        p.setPen(textColour);
        p.setFont(font());
        p.drawText(QRectF(textLeft, body.top(), textWidth, body.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

    void changeEvent(QEvent* event) override
    {
        QPushButton::changeEvent(event);
        // The flag is tested here as well as in syncFont(), so the pill's own setFont() does not
        // lead to a second round of geometry updates.
        if (fontui::kitChangeOf(event) == fontui::KitChange::Metrics && !syncingFont) {
            syncFont();
        }
    }

private:
    double dpr;
    bool isOutline;
    bool syncingFont = false;
    GlyphGuideId guideId;
};

// "Hide All" / "Show All": as wide as the wider of its two texts, so it never jumps.
class ToggleAllGuidesButton : public fontui::CompactActionButton
{
    Q_OBJECT

public:
    ToggleAllGuidesButton(double ratio, QWidget* parent)
        : fontui::CompactActionButton(tr("Hide All"), ratio, parent, false)
    {
        setShortcut(QKeySequence());
        setCursor(Qt::ArrowCursor);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics fm = fontMetrics();
        const int widest = std::max(fm.horizontalAdvance(tr("Show All")), fm.horizontalAdvance(tr("Hide All")));
        return QSize(widest + fontui::dp(12, dpr()), fm.height() + fontui::dp(4, dpr()));
    }

    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The wrapping row of guide pills.
class GuidePillsHost : public QWidget
{
public:
    GuidePillsHost(double ratio, QWidget* parent) : QWidget(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // A narrower row wraps its pills onto more lines, so the height depends on the width; the
        // size policy says so in line with heightForWidth().
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        new fontui::FlowLayout(this, fontui::dp(5, ratio), fontui::dp(4, ratio));
    }

    // The cast rests on the constructor, which installs a FlowLayout as this widget's layout;
    // another layout there would break each caller.
    fontui::FlowLayout* flowLayout() const { return static_cast<fontui::FlowLayout*>(layout()); }

    QSize sizeHint() const override
    {
        // A width of 0 says nothing about wrapping, so 280 is assumed and the height is worked out
        // for that.
        const int w = width() > 0 ? width() : 280;
        return QSize(w, heightForWidth(w));
    }

    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(0, 0); }
    int heightForWidth(int w) const override { return layout() ? layout()->heightForWidth(std::max(1, w)) : 0; }
    bool hasHeightForWidth() const override { return layout() && layout()->hasHeightForWidth(); }
};

// The pills on the left, the toggle button at the top right; no layout object of its own.
class GuideControlsBar : public QWidget
{
public:
    GuideControlsBar(QWidget* pillsHost, QWidget* button, double ratio, QWidget* parent)
        : QWidget(parent), pillsHostWidget(pillsHost), toggleButton(button), dpr(fontui::clampDpr(ratio))
    {
        setFocusPolicy(Qt::NoFocus);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        if (pillsHostWidget) {
            // Both widgets become children of the bar, so Qt destroys them with it. As no layout
            // places them, a change in their hints has to be followed by relayout().
            pillsHostWidget->setParent(this);
        }
        if (toggleButton) {
            toggleButton->setParent(this);
        }
    }

    QWidget* pillsHost() const { return pillsHostWidget; }

    void setDpr(double ratio)
    {
        if (fontui::storeDpr(dpr, ratio)) {
            updateGeometry();
        }
    }

    // Gives the button its size hint at the right edge and the pills the rest. At width 360, with
    // a button 60 wide and a gap of 6, the pills get 360 - 60 - 6 = 294, and their height follows
    // from that width.
    void relayout()
    {
        const int w = std::max(1, width());
        const QSize button = buttonSize();
        const int pillsWidth = std::max(1, w - button.width() - gap());
        int pillsHeight = 0;
        if (pillsHostWidget) {
            pillsHeight = pillsHostWidget->heightForWidth(pillsWidth);
            pillsHostWidget->setGeometry(0, 0, pillsWidth, pillsHeight);
            if (QLayout* layout = pillsHostWidget->layout()) {
                // setGeometry() with an unchanged rectangle sends no resize event. Activating the
                // layout places pills that were shown or hidden since the last pass even then.
                layout->activate();
            }
        }
        if (toggleButton) {
            // On a bar narrower than the button the position stops at 0, so the button's left part
            // remains visible.
            toggleButton->setGeometry(QRect(QPoint(std::max(0, w - button.width()), 0), button));
        }
        // A height other than the needed one means that the parent laid the bar out by an old
        // hint. Asking for a new pass only then lets a settled bar come to rest.
        if (std::max(pillsHeight, button.height()) != height()) {
            updateGeometry();
        }
    }

    QSize sizeHint() const override
    {
        const int w = width() > 0 ? width() : 360;
        return QSize(w, heightForWidth(w));
    }

    QSize minimumSizeHint() const override
    {
        const QSize pills = pillsHostWidget ? pillsHostWidget->minimumSizeHint() : QSize(0, 0);
        const QSize button = buttonSize();
        return QSize(pills.width() + gap() + button.width(), std::max(pills.height(), button.height()));
    }

    int heightForWidth(int w) const override
    {
        // The same width as relayout() gives the pills. If the two sums drifted apart, the
        // reserved height would belong to a different wrapping and the last line could be cut off.
        const int pills =
            pillsHostWidget ? pillsHostWidget->heightForWidth(std::max(1, w - buttonSize().width() - gap())) : 0;
        return std::max(pills, buttonSize().height());
    }

    bool hasHeightForWidth() const override { return true; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        relayout();
    }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // Pills and fonts can change while the bar is hidden without a resize event following, so
        // the children are placed afresh when it appears.
        relayout();
    }

private:
    int gap() const { return fontui::dp(6, dpr); }
    QSize buttonSize() const { return toggleButton ? toggleButton->sizeHint() : QSize(0, 0); }

    QWidget* pillsHostWidget;
    QWidget* toggleButton;
    double dpr;
};

// One line of plain text, elided at the right; the whole text is then its tooltip.
class ElidingValueLabel : public QLabel
{
public:
    explicit ElidingValueLabel(QWidget* parent) : QLabel(parent)
    {
        // Glyph names are font data: never markup.
        setTextFormat(Qt::PlainText);
        setWordWrap(false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    // The whole value is kept apart from the label's own text, which refreshElision() overwrites
    // with a shortened form. The hints measure the whole value, so a shortened label can grow back
    // when there is room.
    void setFullText(const QString& text)
    {
        fullValue = text;
        refreshElision();
        updateGeometry();
    }

    QSize sizeHint() const override { return hintWithCap(24); }
    QSize minimumSizeHint() const override { return hintWithCap(6); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        refreshElision();
    }

    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        // A new font changes how much of the value fits, so the text is elided again although the
        // width is the same.
        if (fontui::kitChangeOf(event) == fontui::KitChange::Metrics) {
            refreshElision();
            updateGeometry();
        }
    }

private:
    QSize hintWithCap(int characters) const
    {
        const QFontMetrics fm = fontMetrics();
        if (fullValue.isEmpty()) {
            return QSize(0, fm.height());
        }
        // The cap keeps a long name from widening the panel. With an average character 7 wide, a
        // value 100 wide hints 102 under the cap of 24 characters (168), and 42 under the cap of
        // 6.
        const int cap = std::max(1, characters * fm.averageCharWidth());
        return QSize(std::min(fm.horizontalAdvance(fullValue) + 2, cap), fm.height());
    }

    void refreshElision()
    {
        if (fullValue.isEmpty()) {
            clear();
            setToolTip(QString());
            return;
        }
        const QString shown =
            width() <= 0 ? fullValue : fontMetrics().elidedText(fullValue, Qt::ElideRight, width());
        setText(shown);
        // A tooltip is set just for a shortened value. It passes through plainToolTip() because
        // tooltips, unlike this label, may read markup.
        setToolTip(shown == fullValue ? QString() : fontui::plainToolTip(fullValue));
    }

    QString fullValue;
};

void configureWrappingValueLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Callers format the value before the call even when it is unknown, so building that string must
// be harmless for default data.
QString valueOrNa(bool known, const QString& value)
{
    return known ? value : QStringLiteral("N/A");
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

GlyphInspectorWidget::GlyphInspectorWidget(QWidget* parent) : QWidget(parent)
{
    createUI();
}

GlyphInspectorWidget::~GlyphInspectorWidget() = default;

// Runs once, from the constructor. It reads hiddenGuides, showOutlinePoints and
// outlineShortcutHint, so the members' starting values decide the first state of pills and canvas.
void GlyphInspectorWidget::createUI()
{
    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(fontui::dp(10, dpr), fontui::dp(10, dpr), fontui::dp(10, dpr),
                                   fontui::dp(10, dpr));
    mainLayout->setSpacing(fontui::dp(10, dpr));

    auto* hint = new QLabel(tr("Select a character from the Characters tab"), this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    emptyLabel = hint;
    syncEmptyLabelFont();
    applyEmptyLabelPalette();
    mainLayout->addWidget(emptyLabel, 1);

    const auto valueLabel = [this]() {
        // Parented to the panel at first; adding the label to a form row moves it into the group
        // box, so it is hidden and shown with the group.
        auto* label = new QLabel(this);
        configureWrappingValueLabel(label);
        return label;
    };
    const auto section = [this](const QString& title) {
        auto* group = new QGroupBox(title, this);
        auto* form = new QFormLayout(group);
        form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
        return std::pair{group, form};
    };

    auto [unicodeBox, unicodeForm] = section(tr("Unicode Information"));
    codePointLabel = valueLabel();
    decimalLabel = valueLabel();
    blockLabel = valueLabel();
    unicodeForm->addRow(tr("Code Point:"), codePointLabel);
    unicodeForm->addRow(tr("Decimal:"), decimalLabel);
    unicodeForm->addRow(tr("Block:"), blockLabel);
    unicodeGroup = unicodeBox;
    mainLayout->addWidget(unicodeGroup, 0);

    auto [glyphBox, glyphForm] = section(tr("Glyph Metrics"));
    // updateLabels() and clearSelection() cast glyphIdLabel back to this type, so no plain QLabel
    // may be put in its place.
    auto* idLabel = new ElidingValueLabel(this);
    idLabel->setObjectName(QStringLiteral("gi_glyph_id_label"));
    glyphIdLabel = idLabel;
    advanceLabel = valueLabel();
    boundingBoxLabel = valueLabel();
    bearingsLabel = valueLabel();
    contoursLabel = valueLabel();
    pointsLabel = valueLabel();
    glyphForm->addRow(tr("Glyph ID:"), glyphIdLabel);
    glyphForm->addRow(tr("Advance Width:"), advanceLabel);
    glyphForm->addRow(tr("Bounding Box:"), boundingBoxLabel);
    glyphForm->addRow(tr("Bearings:"), bearingsLabel);
    glyphForm->addRow(tr("Contours:"), contoursLabel);
    glyphForm->addRow(tr("Points:"), pointsLabel);
    glyphGroup = glyphBox;
    mainLayout->addWidget(glyphGroup, 0);

    auto [fontBox, fontForm] = section(tr("Font Metrics"));
    ascentLabel = valueLabel();
    descentLabel = valueLabel();
    lineGapLabel = valueLabel();
    unitsPerEmLabel = valueLabel();
    underlineLabel = valueLabel();
    strikeoutLabel = valueLabel();
    fontForm->addRow(tr("Ascent:"), ascentLabel);
    fontForm->addRow(tr("Descent:"), descentLabel);
    fontForm->addRow(tr("Line Gap:"), lineGapLabel);
    fontForm->addRow(tr("Units per Em:"), unitsPerEmLabel);
    fontForm->addRow(tr("Underline:"), underlineLabel);
    fontForm->addRow(tr("Strikeout:"), strikeoutLabel);
    fontGroup = fontBox;
    mainLayout->addWidget(fontGroup, 0);

    auto* previewBox = new QGroupBox(tr("Visual Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);

    auto* host = new GuidePillsHost(dpr, this);
    for (const GlyphGuideInfo& row : glyphGuideTable) {
        auto* pill = new GuidePillButton(tr(row.label), dpr, false, int(row.id), host);
        pill->setObjectName(QStringLiteral("guide_pill_%1").arg(QLatin1String(row.key)));
        // Set before the signal is connected: otherwise an unchecked-to-checked change would reach
        // onGuideToggled(), which uses the preview, and that is created further down.
        pill->setChecked(!hiddenGuides.contains(row.id));
        pill->setToolTip(tr(row.toolTip));
        const GlyphGuideId id = row.id;
        connect(pill, &QPushButton::toggled, this, [this, id](bool on) {
            onGuideToggled(id, on);
        });
        host->flowLayout()->addWidget(pill);
        guidePills.append(pill);
    }
    pillSeparator = new fontui::FlowSeparator(dpr, host);
    host->flowLayout()->addWidget(pillSeparator);
    // Kept out of guidePills, so that positions in that list stay guide ids and the toggle button
    // leaves the outline points alone.
    auto* outlineButton = new GuidePillButton(tr("Outline"), dpr, true, int(GlyphGuideId::Baseline), host);
    outlineButton->setObjectName(QStringLiteral("guide_pill_outline"));
    outlineButton->setChecked(showOutlinePoints);
    outlinePill = outlineButton;
    // Runs after outlinePill is assigned, since the setter returns before building the tooltip
    // when there is no pill.
    setOutlineShortcutHint(outlineShortcutHint);
    connect(outlinePill, &QPushButton::toggled, this, &GlyphInspectorWidget::onOutlineToggled);
    host->flowLayout()->addWidget(outlinePill);

    auto* toggle = new ToggleAllGuidesButton(dpr, this);
    toggle->setObjectName(QStringLiteral("guide_toggle_all_btn"));
    connect(toggle, &QPushButton::clicked, this, &GlyphInspectorWidget::onToggleAllClicked);
    toggleAllButton = toggle;
    guideControls = new GuideControlsBar(host, toggle, dpr, this);

    preview = new GlyphPreviewWidget(this);
    preview->setDpr(dpr);
    preview->setShowOutlinePoints(showOutlinePoints, false);
    preview->setHiddenGuides(hiddenGuides, false);

    previewLayout->addWidget(guideControls, 0);
    previewLayout->addWidget(preview, 1);
    previewGroup = previewBox;
    mainLayout->addWidget(previewGroup, 1);

    syncGuideControls(false);
    // Nothing is selected yet, so the hint label alone stays visible; updateGlyph() swaps it for
    // the groups.
    unicodeGroup->hide();
    glyphGroup->hide();
    fontGroup->hide();
    previewGroup->hide();
}

void GlyphInspectorWidget::updateGlyph(uint cp, const QFont& font, const QString& path,
                                       const FontDecorationMetrics& deco, const GlyphOutlineData& glyphOutline,
                                       const QString& name)
{
    codePoint = cp;
    glyphFont = font;
    fontPath = path;
    decoration = deco;
    outline = glyphOutline;
    glyphName = name;
    // Code point 0 stands for no selection. clearSelection() then resets the character, its name
    // and its outline, while the font and decoration just stored remain, since guide availability
    // is worked out from them.
    selected = cp != 0;
    if (cp == 0) {
        clearSelection();
        return;
    }
    emptyLabel->hide();
    unicodeGroup->show();
    glyphGroup->show();
    fontGroup->show();
    previewGroup->show();
    updateMetrics();
    updateLabels();
    syncGuideControls(false);
    showGlyphOnCanvas();
}

// Refreshes the panel for another font while the character stays. Without a selection the labels
// and canvas are left alone, but the switches still follow the font's metrics.
void GlyphInspectorWidget::updateFont(const QFont& font, const FontDecorationMetrics& deco,
                                      const GlyphOutlineData& glyphOutline, const QString& name)
{
    decoration = deco;
    outline = glyphOutline;
    // A null name keeps the former one, while an empty name that is not null replaces it and so
    // removes the name from the glyph row.
    if (!name.isNull()) {
        glyphName = name;
    }
    glyphFont = font;
    if (selected) {
        updateMetrics();
        updateLabels();
        syncGuideControls(false);
        showGlyphOnCanvas();
    } else {
        syncGuideControls(false);
    }
}

void GlyphInspectorWidget::showGlyphOnCanvas()
{
    // Box and advance come from the last updateMetrics(), so that has to run after a change of
    // font or character and before this call.
    preview->setGlyphData(codePoint, glyphFont, metrics.boundingRect, metrics.advance, decoration, outline);
}

// Returns the panel to its hint. hiddenGuides is left as it is, so the next character appears with
// the same guides.
void GlyphInspectorWidget::clearSelection()
{
    selected = false;
    codePoint = 0;
    glyphName.clear();
    outline = GlyphOutlineData();
    emptyLabel->show();
    unicodeGroup->hide();
    glyphGroup->hide();
    fontGroup->hide();
    previewGroup->hide();
    static_cast<ElidingValueLabel*>(glyphIdLabel)->setFullText(QString());
    preview->clear();
}

void GlyphInspectorWidget::setDpr(double ratio)
{
    if (fontui::storeDpr(dpr, ratio)) {
        syncMetricsAndFonts();
    }
}

void GlyphInspectorWidget::updateTheme(int value)
{
    theme = value;
    refreshThemeVisuals();
}

QPixmap GlyphInspectorWidget::getPreviewPixmap()
{
    if (!selected || !preview) {
        return QPixmap();
    }
    // An invalid size makes grab() take everything from the given point to the widget's lower
    // right corner, here the whole canvas.
    return preview->grab(QRect(QPoint(0, 0), QSize(-1, -1)));
}

bool GlyphInspectorWidget::hasSelection() const
{
    return selected;
}

uint GlyphInspectorWidget::currentCodePoint() const
{
    return codePoint;
}

void GlyphInspectorWidget::setShowOutlinePoints(bool show)
{
    showOutlinePoints = show;
    if (outlinePill && outlinePill->isChecked() != show) {
        // The member is already set, so onOutlineToggled() would return at once; blocking the pill
        // also spares other listeners a toggle that did not come from a click.
        const QSignalBlocker blocker(outlinePill);
        outlinePill->setChecked(show);
    }
    if (preview) {
        preview->setShowOutlinePoints(show, isVisible());
    }
}

bool GlyphInspectorWidget::isShowOutlinePoints() const
{
    return showOutlinePoints;
}

void GlyphInspectorWidget::setOutlineShortcutHint(const QString& shortcut)
{
    outlineShortcutHint = shortcut;
    if (!outlinePill) {
        return;
    }
    const QString text = tr("Outline Control Points — On-curve nodes, Bezier handles, and tangents");
    // A shortcut's text can contain a character such as "<", so the combined text is passed on as
    // plain text and not as possible markup.
    outlinePill->setToolTip(shortcut.isEmpty() ? text
                                               : fontui::plainToolTip(QStringLiteral("%1 (%2)").arg(text, shortcut)));
}

QList<QString> GlyphInspectorWidget::hiddenGuideIds() const
{
    QList<QString> keys;
    // Walks the table rather than the set, because QSet has no fixed order: the same hidden guides
    // thus give the same list each time.
    for (const GlyphGuideInfo& row : glyphGuideTable) {
        if (hiddenGuides.contains(row.id)) {
            keys.append(glyphGuideKey(row.id));
        }
    }
    return keys;
}

void GlyphInspectorWidget::setHiddenGuideIds(const QList<QString>& keys)
{
    QSet<GlyphGuideId> hidden;
    for (const QString& entry : keys) {
        // An entry may join several keys: "baseline,cap_height" hides two guides. Unknown keys are
        // dropped and repeated ones merge in the set. The result replaces the former set, so an
        // empty list shows each guide that the face has.
        for (const QString& part : entry.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (const auto id = glyphGuideFromKey(part)) {
                hidden.insert(*id);
            }
        }
    }
    hiddenGuides = hidden;
    syncGuideControls(false);
}

QList<QPushButton*> GlyphInspectorWidget::guidePillButtons() const
{
    return guidePills;
}

void GlyphInspectorWidget::updateMetrics()
{
    // The character is handled as a string because a code point above U+FFFF, such as U+1F600,
    // takes two UTF-16 units.
    const QString text = unicode_blocks::codePointText(codePoint);
    const QFont design = inspectorDesignFont(glyphFont);
    const QRawFont raw = QRawFont::fromFont(design, QFontDatabase::Any);
    // Reset first, so that the early returns below leave default values behind and not those of
    // the previous glyph.
    metrics = GlyphMetrics();
    if (!raw.isValid()) {
        qDebug() << "[GlyphInspector]" << "QRawFont invalid, falling back to QFontMetrics";
        // QFontMetricsF knows neither glyph index nor units per em, and the bearings are not
        // worked out here, so those fields keep their defaults.
        const QFontMetricsF fm(design);
        metrics.advance = fm.horizontalAdvance(text);
        metrics.boundingRect = fm.boundingRect(text);
        metrics.ascent = fm.ascent();
        metrics.descent = fm.descent();
        // Line spacing is height plus leading in QFontMetricsF, so the difference is the line gap.
        metrics.lineGap = fm.lineSpacing() - fm.height();
        return;
    }
    const QList<quint32> indexes = raw.glyphIndexesForString(text);
    if (indexes.isEmpty()) {
        qDebug() << "[GlyphInspector]" << "No glyph index for character" << unicode_blocks::formatCodePoint(codePoint);
        return;
    }
    // One index stands for the character. Index 0 is the face's missing-glyph shape: it is
    // measured like the others, but updateLabels() shows no number for it.
    const quint32 glyph = indexes.first();
    metrics.glyphIndex = glyph;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(QList<quint32>{glyph});
    metrics.advance = advances.isEmpty() ? 0.0 : advances.first().x();
    metrics.boundingRect = glyphInkBounds(raw, glyph);
    metrics.ascent = raw.ascent();
    metrics.descent = raw.descent();
    metrics.lineGap = raw.leading();
    metrics.unitsPerEm = int(raw.unitsPerEm());
    // The box is relative to the pen origin. One that runs from 1.5 to 9 with an advance of 10
    // gives bearings of 1.5 and 1; a glyph that reaches past its advance gets a negative right
    // bearing.
    metrics.leftBearing = metrics.boundingRect.left();
    metrics.rightBearing = metrics.advance - metrics.boundingRect.right();
}

void GlyphInspectorWidget::updateLabels()
{
    codePointLabel->setText(unicode_blocks::formatCodePoint(codePoint));
    decimalLabel->setText(QString::number(codePoint));
    const QString block = unicode_blocks::blockName(codePoint);
    blockLabel->setText(block);
    blockLabel->setToolTip(fontui::plainToolTip(block));

    QString glyphId = QStringLiteral("N/A");
    // Index 12 with the name "A" reads "#12 (A)", without a name "#12". A name without an index
    // stands by itself, and with neither the row keeps "N/A".
    if (metrics.glyphIndex != 0 && glyphName.isEmpty()) {
        glyphId = QStringLiteral("#%1").arg(metrics.glyphIndex);
    } else if (metrics.glyphIndex != 0) {
        // Both values go into one arg() call, which substitutes in a single pass, so a "%1" inside
        // a glyph name is shown as it is.
        glyphId = QStringLiteral("#%1 (%2)").arg(QString::number(metrics.glyphIndex), glyphName);
    } else if (!glyphName.isEmpty()) {
        glyphId = glyphName;
    }
    // Glyph names come from the font: a line break must not break the row.
    static_cast<ElidingValueLabel*>(glyphIdLabel)->setFullText(fontui::displayName(glyphId));

    const QRectF& box = metrics.boundingRect;
    advanceLabel->setText(QStringLiteral("%1 px").arg(fixed(metrics.advance, 2)));
    // y runs downwards from the baseline: (1.0, -12.0, 8.0, 12.0) is a glyph 12 high that stands
    // on it.
    boundingBoxLabel->setText(QStringLiteral("(%1, %2, %3, %4)")
                                  .arg(fixed(box.x(), 1), fixed(box.y(), 1), fixed(box.width(), 1),
                                       fixed(box.height(), 1)));
    bearingsLabel->setText(tr("Left %1, Right %2").arg(fixed(metrics.leftBearing, 2), fixed(metrics.rightBearing, 2)));
    contoursLabel->setText(valueOrNa(outline.valid, QString::number(outline.contourCount)));
    pointsLabel->setText(valueOrNa(outline.valid, QString::number(outline.pointCount)));

    ascentLabel->setText(fixed(metrics.ascent, 2));
    descentLabel->setText(fixed(metrics.descent, 2));
    lineGapLabel->setText(fixed(metrics.lineGap, 2));
    // The value that came with the decoration metrics goes first, as the underline and strikeout
    // figures are in the same units. The measured face fills in when it is missing, and "N/A"
    // remains when both are below 1.
    const int unitsPerEm = decoration.unitsPerEm >= 1 ? decoration.unitsPerEm : metrics.unitsPerEm;
    unitsPerEmLabel->setText(valueOrNa(unitsPerEm >= 1, QString::number(unitsPerEm)));
    underlineLabel->setText(valueOrNa(decoration.hasUnderline, tr("pos %1 / thick %2 (FUnits)")
                                                                   .arg(decoration.underlinePosition)
                                                                   .arg(decoration.underlineThickness)));
    strikeoutLabel->setText(valueOrNa(decoration.hasStrikeout, tr("pos %1 / size %2 (FUnits)")
                                                                   .arg(decoration.strikeoutPosition)
                                                                   .arg(decoration.strikeoutSize)));
}

// Judged on the enlarged font, because isGuideAvailable() compares with a fixed 0.1 px. A cap
// height that differs from the ascent by 0.005 em is 0.06 px apart at 12 px and would be lost, but
// 0.48 px apart at 96 px.
std::array<bool, 11> GlyphInspectorWidget::computeGuideAvailability() const
{
    const QFont enlarged = inspectorMeasureFont(glyphFont);
    // Passing the widget measures for its own resolution, on which the pixel size of a font given
    // in points depends.
    const QFontMetricsF fm(enlarged, this);
    double referenceAscent = fm.ascent();
    if (selected && codePoint != 0) {
        const QRawFont raw = QRawFont::fromFont(enlarged);
        // The raw face's ascent takes over when that face yields a glyph index for the character;
        // otherwise the ascent of the font metrics stands.
        if (raw.isValid() && !raw.glyphIndexesForString(unicode_blocks::codePointText(codePoint)).isEmpty()) {
            referenceAscent = raw.ascent();
        }
    }
    std::array<bool, 11> avail{};
    for (size_t i = 0; i < avail.size(); ++i) {
        avail[i] = isGuideAvailable(GlyphGuideId(int(i)), fm, referenceAscent, decoration);
    }
    return avail;
}

bool GlyphInspectorWidget::hasHiddenAvailableGuide(const std::array<bool, 11>& avail) const
{
    const qsizetype count = std::min<qsizetype>(11, guidePills.size());
    for (qsizetype i = 0; i < count; ++i) {
        // Hidden guides that the face lacks do not count, or the button would offer "Show All"
        // with no line to bring back.
        if (avail[size_t(i)] && hiddenGuides.contains(GlyphGuideId(int(i)))) {
            return true;
        }
    }
    return false;
}

// Brings pills, toggle button, canvas and bar into line with hiddenGuides and with what the
// current font offers. Run it after either has changed.
void GlyphInspectorWidget::syncGuideControls(bool animate)
{
    const std::array<bool, 11> avail = computeGuideAvailability();
    const qsizetype count = std::min<qsizetype>(11, guidePills.size());
    for (qsizetype i = 0; i < count; ++i) {
        QPushButton* pill = guidePills[i];
        const GlyphGuideId id = GlyphGuideId(int(i));
        // An unavailable guide's switch goes, rather than sitting there disabled.
        pill->setVisible(avail[size_t(i)]);
        {
            // Without the blocker each changed pill would run onGuideToggled(), which tells the
            // canvas on its own and works out availability again in the middle of this loop.
            const QSignalBlocker blocker(pill);
            pill->setChecked(!hiddenGuides.contains(id));
        }
        // The tooltips are written afresh on each pass, so the figures of an earlier font give way
        // to new ones, or to the table's general text when the guide is absent.
        if (id == GlyphGuideId::Underline && avail[size_t(i)]) {
            pill->setToolTip(tr("Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness")
                                 .arg(decoration.underlinePosition)
                                 .arg(decoration.underlineThickness));
        } else if (id == GlyphGuideId::Strikeout && avail[size_t(i)]) {
            pill->setToolTip(tr("Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness")
                                 .arg(decoration.strikeoutPosition)
                                 .arg(decoration.strikeoutSize));
        } else {
            pill->setToolTip(tr(glyphGuideRow(int(i)).toolTip));
        }
    }
    updateToggleAllButton(avail);
    if (preview) {
        preview->setHiddenGuides(hiddenGuides, animate);
    }
    if (auto* bar = static_cast<GuideControlsBar*>(guideControls)) {
        if (QWidget* host = bar->pillsHost()) {
            // Showing or hiding pills changes the wrapping but not the host's size, so its hint is
            // dropped and the bar is laid out right away.
            host->updateGeometry();
        }
        bar->relayout();
    }
}

// Uses the same test as onToggleAllClicked(), so the caption states what the next click will do.
void GlyphInspectorWidget::updateToggleAllButton(const std::array<bool, 11>& avail)
{
    if (!toggleAllButton) {
        return;
    }
    if (hasHiddenAvailableGuide(avail)) {
        fontui::setPlainButtonText(toggleAllButton, tr("Show All"));
        toggleAllButton->setToolTip(tr("Show all guide lines"));
    } else {
        fontui::setPlainButtonText(toggleAllButton, tr("Hide All"));
        toggleAllButton->setToolTip(tr("Hide all guide lines"));
    }
}

void GlyphInspectorWidget::onGuideToggled(GlyphGuideId id, bool on)
{
    // The set is changed before the toggle button is refreshed, since the button's caption is
    // derived from it.
    if (on) {
        hiddenGuides.remove(id);
    } else {
        hiddenGuides.insert(id);
    }
    preview->setGuideVisible(id, on, true);
    updateToggleAllButton(computeGuideAvailability());
}

void GlyphInspectorWidget::onOutlineToggled(bool on)
{
    if (on == showOutlinePoints) {
        return;
    }
    showOutlinePoints = on;
    preview->setShowOutlinePoints(on, true);
}

void GlyphInspectorWidget::onToggleAllClicked()
{
    const std::array<bool, 11> avail = computeGuideAvailability();
    // Decided once, before the loop alters the set. With nine guides available and two of them
    // hidden, a click shows all nine and the next one hides all nine; testing inside the loop
    // would change direction halfway.
    const bool anyHidden = hasHiddenAvailableGuide(avail);
    const qsizetype count = std::min<qsizetype>(11, guidePills.size());
    // Guides the face lacks keep their state for a face that has them.
    for (qsizetype i = 0; i < count; ++i) {
        if (!avail[size_t(i)]) {
            continue;
        }
        if (anyHidden) {
            hiddenGuides.remove(GlyphGuideId(int(i)));
        } else {
            hiddenGuides.insert(GlyphGuideId(int(i)));
        }
    }
    // The pills are updated with their signals blocked, so the canvas gets the finished set in one
    // call.
    syncGuideControls(true);
}

void GlyphInspectorWidget::syncMetricsAndFonts()
{
    if (mainLayout) {
        const int margin = fontui::dp(10, dpr);
        mainLayout->setContentsMargins(margin, margin, margin, margin);
        mainLayout->setSpacing(margin);
    }
    syncEmptyLabelFont();
    if (preview) {
        preview->setDpr(dpr);
    }
    if (pillSeparator) {
        pillSeparator->setDpr(dpr);
    }
    // A copy that detaches when the outline pill is appended, so guidePills itself keeps just the
    // guide pills.
    QList<QPushButton*> pills = guidePills;
    if (outlinePill) {
        pills.append(outlinePill);
    }
    for (QPushButton* pill : std::as_const(pills)) {
        auto* guidePill = static_cast<GuidePillButton*>(pill);
        guidePill->setDpr(dpr);
        // setDpr() renews the font only when the ratio has changed; this call covers a font change
        // at the same ratio.
        guidePill->syncFont();
    }
    if (toggleAllButton) {
        toggleAllButton->setDpr(dpr);
    }
    if (auto* bar = static_cast<GuideControlsBar*>(guideControls)) {
        bar->setDpr(dpr);
        if (auto* host = static_cast<GuidePillsHost*>(bar->pillsHost())) {
            // The same spacings as in the host's constructor, scaled to the new ratio. They alter
            // the wrapping, so the bar is laid out afterwards.
            host->flowLayout()->setSpacingPair(fontui::dp(5, dpr), fontui::dp(4, dpr));
            host->updateGeometry();
        }
        bar->relayout();
    }
}

void GlyphInspectorWidget::syncEmptyLabelFont()
{
    if (!emptyLabel) {
        return;
    }
    QFont font = fontui::scaledCaptionFont(emptyLabel, dpr, 5, 14, 1.45);
    font.setItalic(true);
    // An equal font is skipped, as setting it would only cause the label needless work.
    if (font != emptyLabel->font()) {
        emptyLabel->setFont(font);
    }
}

void GlyphInspectorWidget::applyEmptyLabelPalette()
{
    if (!emptyLabel) {
        return;
    }
    // Starts from the panel's palette and not the label's, so the colour is muted once from the
    // current theme and not again on top of the last change.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, fontui::mutedTextColor(palette()));
    emptyLabel->setPalette(pal);
}

// The widgets here read the palette while painting, so a repaint is enough; the hint label is the
// exception and needs its palette set.
void GlyphInspectorWidget::refreshThemeVisuals()
{
    applyEmptyLabelPalette();
    for (QPushButton* pill : std::as_const(guidePills)) {
        pill->update();
    }
    // The casts give the list a single element type. Unlike the guide pills, these members may
    // still be null, hence the test in the loop.
    for (QWidget* widget : {static_cast<QWidget*>(outlinePill), static_cast<QWidget*>(pillSeparator),
                            static_cast<QWidget*>(toggleAllButton), static_cast<QWidget*>(preview)}) {
        if (widget) {
            widget->update();
        }
    }
}

void GlyphInspectorWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A change event can arrive while createUI() is still building, which is why the helpers
    // called from here test their pointers.
    switch (fontui::kitChangeOf(event)) {
    case fontui::KitChange::Metrics:
        syncMetricsAndFonts();
        updateToggleAllButton(computeGuideAvailability());
        refreshThemeVisuals();
        break;
    // Colours do not affect sizes, so fonts, margins and layout are left alone.
    case fontui::KitChange::Palette:
        refreshThemeVisuals();
        break;
    case fontui::KitChange::None:
        break;
    }
}

#include "glyphinspectorwidget.moc"
