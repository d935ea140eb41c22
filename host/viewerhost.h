#pragma once

#include "plugin/viewoptions.h"

#include <QJsonObject>
#include <QObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>

#include <chrono>

class QBoxLayout;
class QHBoxLayout;
class QWidget;
class ViewerBase;
class ViewerPluginInterface;

// The host's side of the viewer interface: finds and loads a viewer plugin by its metadata and
// drives a viewer the way the real host does (options and start mark first, then loadImpl).
class ViewerHost : public QObject
{
    Q_OBJECT

public:
    explicit ViewerHost(QObject* parent = nullptr);

    // The host version that a plugin's "appMinVersion" is compared with.
    static QString hostVersion();

    // Whether the loader's metadata describes a viewer for files with this suffix that runs in this
    // host; otherwise false with the reason.
    static bool acceptsMetaData(const QJsonObject& loaderMetaData, const QString& suffix, QString* error);

    // The first library in dirs whose metadata accepts the suffix; empty with the reasons otherwise.
    static QString findPlugin(const QStringList& dirs, const QString& suffix, QString* error);

    // Loads the library and casts its instance to the viewer interface.
    bool loadPlugin(const QString& file, const QString& suffix, QString* error);
    ViewerPluginInterface* plugin() const { return iface; }
    QJsonObject metaData() const { return loader.metaData(); }

    // A new viewer from the loaded plugin; null when none is loaded.
    ViewerBase* createViewer(QWidget* parent) const;

    // The options live in a child of the viewer, so they outlast every call into it. The start mark
    // is taken now.
    static void prepare(ViewerBase* viewer, const ViewOptionsRecord& record);
    static void setStartMark(ViewerBase* viewer, std::chrono::steady_clock::time_point mark);
    static void load(ViewerBase* viewer, QBoxLayout* layout, QHBoxLayout* toolbarLayout);
    static QVBoxLayout* ownLayout(ViewerBase* viewer);
    static void destroy(ViewerBase* viewer);

private:
    QPluginLoader loader;
    ViewerPluginInterface* iface = nullptr;
};
