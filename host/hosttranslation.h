#pragma once

#include <QByteArray>
#include <QString>

class QCoreApplication;

// The host's own translation for a language, as the real host installs it: a QTranslator child of
// the application, loaded from a file whose base name is the language. The stand-in host has no
// texts of its own, so the file is an empty translation written into dir.
namespace hosttranslation {

// An empty compiled translation tagged with the language.
QByteArray emptyTranslationData(const QString& language);

// Writes dir/<language>.qm (an empty translation tagged with the language); its path, or empty.
QString writeEmptyTranslation(const QString& dir, const QString& language);

// Loads that file into a new translator parented to app and installs it; false on failure.
bool install(QCoreApplication* app, const QString& dir, const QString& language);

} // namespace hosttranslation
