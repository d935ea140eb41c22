/*
 * Gives the host a new Glyphary, created under the given parent.
 */
#include "plugin/fontplugin.h"

#include "plugin/glyphary.h"

ViewerBase* FontPlugin::createViewer(QWidget* parent)
{
    return new Glyphary(parent);
}
