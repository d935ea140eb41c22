#pragma once

#include <QProxyStyle>

class QComboBox;

namespace fontui {

// The style of a combo box whose items are names from a font: the closed box shows its text on one
// line (displayName) elided to the room it has. Everything else is the application style's. Also
// holds the width rule of such combo boxes.
class NameComboStyle : public QProxyStyle
{
public:
    // A proxy of the application's style, or null when that style cannot be made again by name.
    static NameComboStyle* forApplicationStyle(QObject* parent);

    // The combo box draws its text with the style (when there is one) and its popup's items on one
    // line. The style is not owned by the combo box: it must outlive it.
    static void showNamesOnOneLine(QComboBox* combo, NameComboStyle* style);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // The width of the text field of the combo box at its current size.
    static int textFieldWidth(const QComboBox* combo);
    // Whether the current text is shown elided.
    static bool isCurrentTextElided(const QComboBox* combo);
    // Sizes the combo box from its items at its own font (so at the font DPI) and the ratio: its
    // minimum width shows the widest item whole, up to maxColumns average characters (0: no bound),
    // and its maximum width is that bound, so a long name never widens the view.
    static void fitToItems(QComboBox* combo, double ratio, int maxColumns);

private:
    explicit NameComboStyle(QStyle* base);
};

} // namespace fontui
