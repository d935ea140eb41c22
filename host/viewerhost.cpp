/*
 * Chooses a viewer plugin by its embedded metadata, loads it and drives the viewers it creates.
 * findPlugin and loadPlugin both ask acceptsMetaData, so a library that the search accepts passes
 * the same test again when it is loaded. A viewer is then taken through createViewer, prepare and
 * load in that order, and ends in destroy. The steps after creation are static and reach into the
 * viewer's private data, so they need a viewer but no ViewerHost object.
 */
#include "host/viewerhost.h"

#include "plugin/viewerbase.h"
#include "plugin/viewerbaseprivate.h"
#include "plugin/viewerplugininterface.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLibrary>
#include <QVersionNumber>

namespace {

class OptionsHolder : public QObject
{
public:
    // options is built from the address of record, so record has to be declared, and thus
    // constructed, before it.
    OptionsHolder(const ViewOptionsRecord& r, QObject* parent) : QObject(parent), record(r), options(&record)
    {
    }

    ViewOptionsRecord record;
    ViewOptions options;
};

bool arrayContains(const QJsonValue& value, const QString& text)
{
    // A missing key or a value that is no array becomes an empty array here, so the answer is
    // false.
    const QJsonArray array = value.toArray();
    for (const QJsonValue& item : array) {
        if (item.toString().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

ViewerHost::ViewerHost(QObject* parent) : QObject(parent) {}

QString ViewerHost::hostVersion()
{
    return QStringLiteral("4.3.0");
}

bool ViewerHost::acceptsMetaData(const QJsonObject& loaderMetaData, const QString& suffix, QString* error)
{
    // Lets each check below return in one statement; error may be null.
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // A file that is no Qt plugin has empty metadata, so it is already turned away here.
    if (loaderMetaData.value(QLatin1String("IID")).toString() != QLatin1String(ViewerPluginInterface_iid))
        return fail(QStringLiteral("not a viewer plugin interface"));
    const QJsonObject meta = loaderMetaData.value(QLatin1String("MetaData")).toObject();
    if (!arrayContains(meta.value(QLatin1String("roles")), QStringLiteral("viewer")))
        return fail(QStringLiteral("no \"viewer\" role"));
    if (!arrayContains(meta.value(QLatin1String("formats")), suffix))
        return fail(QStringLiteral("format \"%1\" not declared").arg(suffix));
    const QVersionNumber minimum =
        QVersionNumber::fromString(meta.value(QLatin1String("appMinVersion")).toString());
    // Segments compare as numbers: a minimum of 4.10.0 is refused by host 4.3.0 because 10 > 3. A
    // missing or unreadable version is null and is refused too.
    if (minimum.isNull() || QVersionNumber::compare(minimum, QVersionNumber::fromString(hostVersion())) > 0)
        return fail(QStringLiteral("needs host version %1").arg(minimum.toString()));
    return true;
}

QString ViewerHost::findPlugin(const QStringList& dirs, const QString& suffix, QString* error)
{
    QStringList reasons;
    QStringList seen;
    for (const QString& dirPath : dirs) {
        const QDir dir(dirPath);
        // Empty for a folder that does not exist; links are resolved, so a folder reached by two
        // paths is searched once.
        const QString canonical = dir.canonicalPath();
        if (canonical.isEmpty() || seen.contains(canonical))
            continue;
        seen << canonical;
        // Sorted by name, so the choice within a folder is repeatable; between folders the order
        // of dirs decides.
        const QFileInfoList entries = dir.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (!QLibrary::isLibrary(entry.fileName()))
                continue;
            // Only the metadata is read: without a call to instance(), no plugin code runs during
            // the search.
            QPluginLoader probe(entry.absoluteFilePath());
            QString why;
            if (acceptsMetaData(probe.metaData(), suffix, &why))
                return entry.absoluteFilePath();
            reasons << entry.absoluteFilePath() + QStringLiteral(": ") + why;
        }
    }
    if (error)
        *error = reasons.isEmpty()
                     ? QStringLiteral("no plugin library in %1").arg(dirs.join(QStringLiteral(", ")))
                     : reasons.join(QLatin1Char('\n'));
    return QString();
}

bool ViewerHost::loadPlugin(const QString& file, const QString& suffix, QString* error)
{
    loader.setFileName(file);
    // Checked before instance(), which loads the library and runs its code.
    if (!acceptsMetaData(loader.metaData(), suffix, error))
        return false;
    QObject* instance = loader.instance();
    // The cast accepts null, so a failed load and an object of the wrong kind both end in the
    // branch below, which tells them apart by instance.
    iface = qobject_cast<ViewerPluginInterface*>(instance);
    if (!iface) {
        if (error)
            *error =
                instance ? QStringLiteral("the plugin object is no viewer plugin") : loader.errorString();
        return false;
    }
    return true;
}

ViewerBase* ViewerHost::createViewer(QWidget* parent) const
{
    return iface ? iface->createViewer(parent) : nullptr;
}

void ViewerHost::prepare(ViewerBase* viewer, const ViewOptionsRecord& record)
{
    // A second call adds another holder and leaves the earlier one alive until the viewer is
    // deleted.
    auto* holder = new OptionsHolder(record, viewer);
    viewer->d->options = &holder->options;
    setStartMark(viewer, std::chrono::steady_clock::now());
}

void ViewerHost::setStartMark(ViewerBase* viewer, std::chrono::steady_clock::time_point mark)
{
    viewer->d->startTime = mark;
}

void ViewerHost::load(ViewerBase* viewer, QBoxLayout* layout, QHBoxLayout* toolbarLayout)
{
    // prepare must come first: Glyphary, for one, reports LoadFailed when it finds no options.
    viewer->loadImpl(layout, toolbarLayout);
}

QVBoxLayout* ViewerHost::ownLayout(ViewerBase* viewer)
{
    return viewer->d->layout;
}

void ViewerHost::destroy(ViewerBase* viewer)
{
    // Deleted at once, not through deleteLater, so the viewer's destructor, in which Glyphary
    // stores its settings, has finished on return.
    delete viewer;
}
