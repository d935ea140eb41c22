#pragma once

#include <QString>

class QObject;

// The plugin follows the language of the host's own translation.
namespace fonti18n {

// The first host translator's language that is not English; empty when there is none.
QString hostLanguage();

// Installs the embedded translation for hostLanguage() on the application, owned by parent.
void installTranslator(QObject* parent);

} // namespace fonti18n
