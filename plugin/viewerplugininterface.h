#pragma once

#include <QtPlugin>

class QWidget;
class ViewerBase;

// The factory a preview plugin hands to the host: one viewer per previewed file.
class ViewerPluginInterface
{
public:
    virtual ~ViewerPluginInterface() {}
    virtual ViewerBase* createViewer(QWidget* parent) = 0;
};

#define ViewerPluginInterface_iid "kestrin.plugin.interface.preview/3"
Q_DECLARE_INTERFACE(ViewerPluginInterface, ViewerPluginInterface_iid)
