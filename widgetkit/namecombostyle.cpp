/*
 * Shows item names on one line in a combo box, both closed and in its popup, and sets the box's
 * width limits from those names. Painting and measuring pass text through displayName, so what is
 * measured is what gets drawn. The closed label goes through the proxy style's drawControl, while
 * the popup relies on an item delegate. Width questions are answered by asking the combo's current
 * style for its edit field, so a style should be installed before fitToItems is called.
 */
#include "widgetkit/namecombostyle.h"

#include "widgetkit/fontui.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

#include <algorithm>

namespace fontui {

namespace {

// QComboBox::initStyleOption is protected; a member pointer taken through a subclass reaches it.
struct ComboAccess : QComboBox
{
    using QComboBox::initStyleOption;
};

QStyleOptionComboBox comboOption(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    (combo->*(&ComboAccess::initStyleOption))(&option);
    return option;
}

// The popup's items, each on one line; the view elides them to its width.
class NameItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return displayName(QStyledItemDelegate::displayText(value, locale));
    }
};

// drawItemText insets the label by a pixel on each side.
constexpr int kLabelInset = 2;

// Only the copied option gets the new width, so a width can be tried without resizing the widget
// or triggering a layout.
int fieldWidthAt(const QComboBox* combo, int width)
{
    QStyleOptionComboBox option = comboOption(combo);
    option.rect.setWidth(width);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    return field.width() - kLabelInset;
}

} // namespace

NameComboStyle::NameComboStyle(QStyle* base) : QProxyStyle(base) {}

NameComboStyle* NameComboStyle::forApplicationStyle(QObject* parent)
{
    const QStyle* application = QApplication::style();
    // A fresh instance is needed because QProxyStyle takes ownership of its base; wrapping the
    // application's own style object would take it away from the application.
    QStyle* base = application ? QStyleFactory::create(application->name()) : nullptr;
    if (!base)
        return nullptr;
    auto* style = new NameComboStyle(base);
    style->setParent(parent);
    return style;
}

void NameComboStyle::showNamesOnOneLine(QComboBox* combo, NameComboStyle* style)
{
    if (!combo)
        return;
    if (style)
        combo->setStyle(style);
    combo->setItemDelegate(new NameItemDelegate(combo));
}

void NameComboStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == CE_ComboBoxLabel) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option); box && !box->editable) {
            // The incoming option is const and belongs to the caller, so the shortened text goes
            // into a copy.
            QStyleOptionComboBox shown = *box;
            QRect field = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
            // The icon shares the edit field with the text, so its width plus a gap of 4 is taken
            // off before eliding.
            if (!box->currentIcon.isNull())
                field.setLeft(field.left() + box->iconSize.width() + 4);
            shown.currentText = box->fontMetrics.elidedText(displayName(box->currentText), Qt::ElideRight,
                                                            std::max(0, field.width() - kLabelInset));
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int NameComboStyle::textFieldWidth(const QComboBox* combo)
{
    return combo ? fieldWidthAt(combo, combo->width()) : 0;
}

bool NameComboStyle::isCurrentTextElided(const QComboBox* combo)
{
    if (!combo)
        return false;
    return combo->fontMetrics().horizontalAdvance(displayName(combo->currentText())) > textFieldWidth(combo);
}

void NameComboStyle::fitToItems(QComboBox* combo, double ratio, int maxColumns)
{
    if (!combo)
        return;
    const QFontMetrics metrics = combo->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(displayName(combo->itemText(i))));
    // Measured once at a known width: the frame and the arrow's share of the box.
    constexpr int kProbeWidth = 1000;
    // If the field measures 958 at the probe width of 1000, the chrome is 42.
    const int chrome = kProbeWidth - fieldWidthAt(combo, kProbeWidth);
    const int padding = dp(4, ratio);
    const int bound = maxColumns > 0 ? maxColumns * metrics.averageCharWidth() : QWIDGETSIZE_MAX;
    const auto width = [&](int text) {
        return int(std::min<qint64>(qint64(chrome) + text + padding, QWIDGETSIZE_MAX));
    };
    // With chrome 42, padding 4 and a bound of 140, a widest name of 90 gives a minimum of 136 and
    // a maximum of 186; a name of 300 is capped, so both are 186. An empty combo keeps just chrome
    // and padding.
    const int minimum = width(std::min(widest, bound));
    const int maximum = maxColumns > 0 ? std::max(minimum, width(bound)) : QWIDGETSIZE_MAX;
    // Unchanged limits are left alone, so repeated calls cause no needless relayout.
    if (combo->minimumWidth() != minimum || combo->maximumWidth() != maximum) {
        combo->setMinimumWidth(minimum);
        combo->setMaximumWidth(maximum);
        combo->updateGeometry();
    }
}

} // namespace fontui
