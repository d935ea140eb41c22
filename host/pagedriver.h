#pragma once

#include <QString>
#include <QStringList>

class ViewerBase;

// Drives a loaded viewer's pages as a user would, through the object names of its widgets only:
// the stand-in host knows nothing of the plugin's classes.
namespace pagedriver {

// The page names of --tab, in the viewer's tab order.
QStringList pageNames();

// Makes the named page current; false with the reason when the viewer has no such page.
bool showPage(ViewerBase* viewer, const QString& name, QString* error);

// "U+0041", "u+41" or "0x41" (hexadecimal); 0 for anything else or a value beyond U+10FFFF.
uint parseCodePoint(const QString& text);

// Selects the character on the characters page by typing its code into the search field, pressing
// Return and clearing the field again; false with the reason when the face does not map it.
bool selectCodePoint(ViewerBase* viewer, uint codePoint, QString* error);

} // namespace pagedriver
