#pragma once

// Shared by the main view's page, header and export tests: fixture paths, the form's widgets by
// their object names, the pages by their tab, tab titles and synthetic wheel events.

#include "view/fontwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <functional>

namespace viewtest {

// The five pages, in their tab order.
namespace pages {
enum Page
{
    TextPage,
    WaterfallPage,
    SamplePage,
    CharactersPage,
    GlyphPage,
};
} // namespace pages

inline const char* pageName(int page)
{
    static const char* names[] = {"text", "waterfall", "sample", "characters", "glyph"};
    return names[page];
}

inline QString fixture(const char* name)
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/") + QLatin1String(name);
}

// Crafted fonts live outside the folder fontconfig sees; opened by path.
inline QString crafted(const char* name)
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/") + QLatin1String(name);
}

// The room a closed combo box has for its text, as its style lays it out (the label is inset by a
// pixel on each side).
inline int comboTextRoom(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    option.currentText = box->currentText();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width()
        - 2;
}

inline QTabWidget* tabs(QWidget& view)
{
    return view.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
}

inline void showPage(QWidget& view, int page)
{
    tabs(view)->setCurrentIndex(page);
}

inline bool isCurrentPage(QWidget& view, int page)
{
    return tabs(view)->currentIndex() == page;
}

// Loads the file into the view and shows it, laid out, at the given size.
[[nodiscard]] inline bool openShown(FontWidget& view, const char* file, QSize size = QSize(900, 700))
{
    if (!view.init(fixture(file)))
        return false;
    view.resize(size);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

inline QPushButton* findButton(QWidget* root, const std::function<bool(const QPushButton*)>& match)
{
    const auto buttons = root->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (match(button))
            return button;
    }
    return nullptr;
}

inline QComboBox* combo(QWidget& view, const char* name)
{
    return view.findChild<QComboBox*>(QLatin1String(name));
}

inline QLabel* infoLabel(QWidget& view)
{
    return view.findChild<QLabel*>(QStringLiteral("label_info"));
}

inline QStringList tabTitles(QWidget& view)
{
    QStringList titles;
    QTabWidget* tabWidget = tabs(view);
    for (int i = 0; tabWidget && i < tabWidget->count(); ++i)
        titles << tabWidget->tabText(i);
    return titles;
}

inline QString currentTitle(QWidget& view)
{
    QTabWidget* tabWidget = tabs(view);
    return tabWidget ? tabWidget->tabText(tabWidget->currentIndex()) : QString();
}

// A wheel event over the middle of the target; the result tells whether someone accepted it.
inline bool sendWheel(QWidget* target, QPoint angleDelta, Qt::KeyboardModifiers modifiers)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

} // namespace viewtest
