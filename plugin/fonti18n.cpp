/*
 * Finds out the host's language from the translators that are children of the application object,
 * then installs the matching embedded translation. Without such a translator or a matching file,
 * nothing is installed.
 */
#include "plugin/fonti18n.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace fonti18n {

QString hostLanguage()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return QString();
    const QList<QTranslator*> translators = app->findChildren<QTranslator*>(Qt::FindChildrenRecursively);
    for (const QTranslator* translator : translators) {
        // The file name comes first: a path ending in de_DE.qm gives "de_DE".
        QString name = QFileInfo(translator->filePath()).completeBaseName();
        if (name.isEmpty())
            name = translator->language();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
            return name;
    }
    return QString();
}

void installTranslator(QObject* parent)
{
    const QString language = hostLanguage();
    if (language.isEmpty())
        return;
    auto* translator = new QTranslator(parent);
    // Qt's own fallback cuts the name at "_" and ".", so a host's de_DE finds de.qm.
    if (!translator->load(QStringLiteral(":/i18n/%1.qm").arg(language), QString(), QString(), QString())) {
        delete translator;
        return;
    }
    // A QTranslator removes itself from the application when destroyed, so the translation ends
    // with parent.
    QCoreApplication::installTranslator(translator);
}

} // namespace fonti18n
