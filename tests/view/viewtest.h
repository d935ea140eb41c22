#pragma once

// Shared by the main view's page, header and export tests: fixture paths, the form's widgets by
// their object names, tab titles and synthetic wheel events.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QWheelEvent>
#include <QWidget>

namespace viewtest {

inline QString fixture(const char* name)
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/") + QLatin1String(name);
}

inline QTabWidget* tabs(QWidget& view)
{
    return view.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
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
