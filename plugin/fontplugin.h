#pragma once

#include "plugin/viewerplugininterface.h"

#include <QObject>

// The plugin object Qt's loader hands to the host.
class FontPlugin : public QObject, public ViewerPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "kestrin.plugin.interface.preview/3" FILE "glyphary.json")
    Q_INTERFACES(ViewerPluginInterface)

public:
    ViewerBase* createViewer(QWidget* parent) override;
};
