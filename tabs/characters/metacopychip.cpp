/*
 * Sizes and paints a flat push button whose label is a shortened copy of a longer text. A change
 * of text, width cap, device ratio or font ends in recomputeDisplay(), which derives label and
 * tooltip from the complete text and asks the layout for a new size. The size hints measure the
 * label, so they are right once that step has run. Fonts come from the parent through
 * syncFontFromParent(), which a flag guards against the events it raises itself.
 */
#include "tabs/characters/metacopychip.h"

#include "widgetkit/fontui.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

MetaCopyChip::MetaCopyChip(double ratio, QWidget* parent) : QPushButton(parent), dpr(fontui::clampDpr(ratio))
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    syncFontFromParent();
}

void MetaCopyChip::setFullText(const QString& text)
{
    // Both conditions are needed: a new text also drops the cap, so an equal text under a cap of
    // 80 still has to be laid out at full width.
    if (text == completeText && maxWidth < 0) {
        return;
    }
    completeText = text;
    maxWidth = -1;
    recomputeDisplay();
}

void MetaCopyChip::setMaxWidth(int px)
{
    if (px == maxWidth) {
        return;
    }
    maxWidth = px;
    recomputeDisplay();
}

int MetaCopyChip::fullContentWidth() const
{
    return widthForText(fontui::displayName(completeText));
}

void MetaCopyChip::setDpr(double ratio)
{
    if (fontui::storeDpr(dpr, ratio)) {
        recomputeDisplay();
    }
}

void MetaCopyChip::refreshMetrics()
{
    recomputeDisplay();
}

void MetaCopyChip::syncFontFromParent()
{
    if (syncingFont) {
        return;
    }
    QFont wanted = parentWidget() ? parentWidget()->font() : font();
    // Tabular figures give digits one width where the font offers them, so a changing number does
    // not shift the chip.
    wanted.setFeature(QFont::Tag("tnum"), 1);
    if (wanted != font()) {
        // setFont() delivers FontChange to changeEvent() at once; the flag stops that event from
        // starting a second sync inside this one.
        syncingFont = true;
        setFont(wanted);
        syncingFont = false;
    }
    recomputeDisplay();
}

QSize MetaCopyChip::sizeHint() const
{
    int w = widthForText(text());
    // The padding alone can exceed a tiny cap, so the width is bounded again although the label
    // was elided.
    if (maxWidth >= 0) {
        w = std::min(w, maxWidth);
    }
    return QSize(w, heightForMetrics());
}

QSize MetaCopyChip::minimumSizeHint() const
{
    return sizeHint();
}

void MetaCopyChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPalette& pal = palette();
    const QColor accent = fontui::accentColor(pal);
    // The pen is centred on the path: a chip 60 wide is drawn from 0.5 to 59.5, and a line one
    // pixel thick stays inside 0 to 60.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool pressed = isDown();
    if (pressed) {
        QColor fill = accent;
        fill.setAlpha(40);
        QColor outline = accent;
        outline.setAlpha(150);
        painter.setPen(QPen(outline, fontui::dpf(1, dpr)));
        painter.setBrush(fill);
        fontui::drawSurfaceShape(painter, shape, dpr, false);
    } else if (underMouse()) {
        QColor fill = pal.color(QPalette::WindowText);
        fill.setAlpha(fontui::isDarkPalette(pal, -1) ? 24 : 16);
        QColor outline = fontui::frameBorderColor(pal);
        outline.setAlpha(140);
        painter.setPen(QPen(outline, fontui::dpf(1, dpr)));
        painter.setBrush(fill);
        fontui::drawSurfaceShape(painter, shape, dpr, false);
    }

    QColor textColor = pressed ? accent : pal.color(QPalette::WindowText);
    if (!isEnabled()) {
        textColor.setAlpha(120);
    }
    painter.setPen(textColor);
    painter.setFont(font());
    // At width 8 the inset is at most 2, which leaves the text at least half of the chip.
    const int inset = std::min(fontui::dp(4, dpr), std::max(0, width() / 4));
    painter.drawText(rect().adjusted(inset, 0, -inset, 0), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void MetaCopyChip::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && !syncingFont) {
        syncFontFromParent();
    }
}

int MetaCopyChip::heightForMetrics() const
{
    return std::max(fontui::dp(20, dpr), fontMetrics().height() + fontui::dp(4, dpr));
}

int MetaCopyChip::widthForText(const QString& text) const
{
    if (text.isEmpty()) {
        return 0;
    }
    return fontMetrics().horizontalAdvance(text) + fontui::dp(8, dpr);
}

void MetaCopyChip::recomputeDisplay()
{
    if (completeText.isEmpty()) {
        fontui::setPlainButtonText(this, QString());
        setToolTip(QString());
        updateGeometry();
        update();
        return;
    }
    // Shown on one line; a click still copies the text as it is.
    const QString shown = fontui::displayName(completeText);
    QString display = shown;
    if (maxWidth >= 0) {
        // Takes off the padding that widthForText() adds, so label and padding together meet the
        // cap; the floor of 1 covers caps below that padding.
        display = fontMetrics().elidedText(shown, Qt::ElideRight,
                                           std::max(1, maxWidth - fontui::dp(8, dpr)));
    }
    const bool elided = display != shown;
    // Glyph names come from the font file: "&" must not become a mnemonic, nor "<b>" markup.
    fontui::setPlainButtonText(this, display);
    const QString tip = elided ? QCoreApplication::translate("CharactersTab", "\"%1\" — click to copy")
                               : QCoreApplication::translate("CharactersTab", "Click to copy \"%1\"");
    setToolTip(fontui::plainToolTip(tip.arg(shown)));
    updateGeometry();
    update();
}
