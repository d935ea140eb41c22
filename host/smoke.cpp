// The whole-viewer check of one font file, through the stand-in host's own code path: loads the
// plugin from a private copy, opens the font, selects its first, a middle and its last character,
// visits every page, copies each and exports each as SVG into a private download folder, toggles
// outline points and the collapsed header, and closes the viewer.
//   glyphary_smoke PLUGIN_FILE FONT
// Exit code 0 when every step worked; otherwise 1, with one line on stderr that says what failed.

#include "engine/fontinspectorengine.h"
#include "host/hostwindow.h"
#include "host/pagedriver.h"
#include "host/viewerhost.h"
#include "plugin/viewcommand.h"
#include "plugin/viewerbase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

void waitFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool isFailureToast(const QString& text)
{
    return text.startsWith(QLatin1String("Failed")) || text == QLatin1String("Nothing to save")
        || text == QLatin1String("Please select a character first");
}

bool wellFormedXml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

bool clickNamed(ViewerBase* viewer, const char* name)
{
    auto* button = viewer->findChild<QAbstractButton*>(QLatin1String(name));
    if (!button)
        return false;
    button->click();
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // A private home: the download folder and anything else the viewer might write go there.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qunsetenv("XDG_DOWNLOAD_DIR");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "usage: glyphary_smoke PLUGIN_FILE FONT" << Qt::endl;
        return 2;
    }
    const QString fontPath = QFileInfo(args.at(2)).absoluteFilePath();
    const auto fail = [&err](const QString& why) {
        err << why << Qt::endl;
        return 1;
    };

    // The settings file goes beside the plugin: a private copy keeps runs apart.
    const QString pluginDir = home.filePath(QStringLiteral("plugins"));
    const QString pluginFile = pluginDir + QLatin1Char('/') + QFileInfo(args.at(1)).fileName();
    if (!QDir().mkpath(pluginDir) || !QFile::copy(args.at(1), pluginFile))
        return fail(QStringLiteral("cannot copy the plugin"));
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (downloads.isEmpty() || !QDir().mkpath(downloads))
        return fail(QStringLiteral("no download folder"));

    const QString suffix = QFileInfo(fontPath).suffix().toLower();
    ViewerHost host;
    QString error;
    if (!host.loadPlugin(pluginFile, suffix, &error))
        return fail(QStringLiteral("plugin: ") + error);

    HostWindow window(&host);
    QStringList toasts;
    QObject::connect(&window, &HostWindow::commandReceived, [&toasts](int command, const QVariant& data) {
        if (command == ViewCommand::Toast)
            toasts << data.toString();
    });
    window.openFile(fontPath, 0, 1.0);
    if (window.loadResult() != ViewCommand::LoadOk)
        return fail(QStringLiteral("load failed"));
    ViewerBase* viewer = window.viewer();
    viewer->loadFileInfo();
    window.show();
    window.fitToContent();
    waitFor(50);

    FontInspectorEngine engine;
    engine.openFile(fontPath);
    const QList<uint> codePoints = engine.faceCount() > 0 ? engine.faceCodePoints(0) : QList<uint>();
    QList<uint> picks;
    if (!codePoints.isEmpty())
        picks = {codePoints.first(), codePoints.at(codePoints.size() / 2), codePoints.last()};
    for (uint cp : std::as_const(picks)) {
        if (!pagedriver::selectCodePoint(viewer, cp, &error))
            return fail(error);
    }

    const QStringList pages = pagedriver::pageNames();
    for (const QString& page : pages) {
        if (!pagedriver::showPage(viewer, page, &error))
            return fail(error);
        waitFor(20);
        // Without characters, the two character pages have nothing to copy or save.
        const bool needsSelection = page == QLatin1String("characters") || page == QLatin1String("glyph");
        const bool expectOk = !needsSelection || !picks.isEmpty();
        toasts.clear();
        viewer->onCopyTriggered();
        if (!clickNamed(viewer, "header_save_btn"))
            return fail(QStringLiteral("no save button"));
        for (const QString& toast : std::as_const(toasts)) {
            if (isFailureToast(toast) && expectOk)
                return fail(page + QStringLiteral(" page: ") + toast);
        }
        if (expectOk && (toasts.isEmpty() || !toasts.last().startsWith(QLatin1String("Saved: "))))
            return fail(page + QStringLiteral(" page: no SVG saved"));
        if (page == QLatin1String("glyph")) {
            if (!clickNamed(viewer, "guide_pill_outline") || !clickNamed(viewer, "guide_pill_outline"))
                return fail(QStringLiteral("no outline switch"));
        }
    }
    if (!clickNamed(viewer, "header_collapse_btn") || !clickNamed(viewer, "header_collapse_btn"))
        return fail(QStringLiteral("no collapse button"));

    const QStringList svgs = QDir(downloads).entryList({QStringLiteral("*.svg")}, QDir::Files);
    if (!picks.isEmpty() && svgs.isEmpty())
        return fail(QStringLiteral("no SVG in the download folder"));
    for (const QString& svg : svgs) {
        if (!wellFormedXml(QDir(downloads).filePath(svg)))
            return fail(QStringLiteral("not well-formed: ") + svg);
    }
    ViewerHost::destroy(viewer);
    QCoreApplication::processEvents();
    return 0;
}
