// The whole-viewer check of one font file, through the stand-in host's own code path: loads the
// plugin from a private copy, opens the font, selects its first, a middle and its last character,
// visits every page, copies each and exports each as SVG into a private download folder, toggles
// outline points and the collapsed header, and closes the viewer.
//   glyphary_smoke PLUGIN_FILE FONT
// Exit code 0 when every step worked; 3 when the viewer refused the file cleanly (a damaged font:
// the host still asks for its file information); otherwise 1. The last line on stderr says what
// failed or why the file was refused. A copy refused because the page's image honestly passes the
// export bounds is no failure: a line "note: ..." on stdout names it.

#include "engine/fontinspectorengine.h"
#include "host/hostwindow.h"
#include "host/pagedriver.h"
#include "host/viewerhost.h"
#include "plugin/viewcommand.h"
#include "plugin/viewerbase.h"
#include "widgetkit/exportpixmap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kExitRefused = 3;

const QString kCopyFailed = QStringLiteral("Failed to copy preview");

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

// The size an exported SVG declares (its viewBox, else its width and height); empty when unreadable.
QSizeF svgSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != QLatin1String("svg"))
            return {};
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringList box = attributes.value(QLatin1String("viewBox")).toString().simplified().split(u' ');
        if (box.size() == 4)
            return {box.at(2).toDouble(), box.at(3).toDouble()};
        return {attributes.value(QLatin1String("width")).toDouble(),
                attributes.value(QLatin1String("height")).toDouble()};
    }
    return {};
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

    QString suffix = QFileInfo(fontPath).suffix().toLower();
    const QStringList fontSuffixes{QStringLiteral("ttf"), QStringLiteral("otf"), QStringLiteral("ttc"),
                                   QStringLiteral("otc")};
    if (!fontSuffixes.contains(suffix)) {
        // A fuzzer's input has no suffix: the host would choose the viewer by the file's kind.
        QFile file(fontPath);
        const QByteArray magic = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
        suffix = magic == "ttcf" ? QStringLiteral("ttc") : magic == "OTTO" ? QStringLiteral("otf") : QStringLiteral("ttf");
    }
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
    ViewerBase* viewer = window.viewer();
    if (window.loadResult() != ViewCommand::LoadOk) {
        // A refusal must be clean too: the host still asks for the file information.
        if (viewer) {
            viewer->loadFileInfo();
            ViewerHost::destroy(viewer);
            QCoreApplication::processEvents();
        }
        err << "refused: the viewer could not load the file" << Qt::endl;
        return kExitRefused;
    }
    viewer->loadFileInfo();
    window.show();
    window.fitToContent();
    if (!pagedriver::waitForPainted(viewer, QStringLiteral("the viewer"), &error))
        return fail(error);

    // Characters the grid lists whichever face of a collection the viewer shows: those every face
    // maps (the first face's, when the faces share none).
    FontInspectorEngine engine;
    engine.openFile(fontPath);
    QList<uint> codePoints = engine.faceCount() > 0 ? engine.faceCodePoints(0) : QList<uint>();
    if (engine.faceCount() > 1) {
        QSet<uint> shared(codePoints.cbegin(), codePoints.cend());
        for (int face = 1; face < engine.faceCount() && !shared.isEmpty(); ++face) {
            const QList<uint> mapped = engine.faceCodePoints(face);
            shared.intersect(QSet<uint>(mapped.cbegin(), mapped.cend()));
        }
        if (!shared.isEmpty()) {
            codePoints = QList<uint>(shared.cbegin(), shared.cend());
            std::sort(codePoints.begin(), codePoints.end());
        }
    }
    QList<uint> picks;
    if (!codePoints.isEmpty())
        picks = {codePoints.first(), codePoints.at(codePoints.size() / 2), codePoints.last()};
    for (uint cp : std::as_const(picks)) {
        if (!pagedriver::selectCodePoint(viewer, cp, &error))
            return fail(error);
    }

    QTextStream out(stdout);
    const QDir downloadDir(downloads);
    const double ratio = std::max(1.0, viewer->devicePixelRatioF());
    bool savedAny = false;
    const QStringList pages = pagedriver::pageNames();
    for (const QString& page : pages) {
        if (!pagedriver::showPage(viewer, page, &error))
            return fail(error);
        auto* tabs = viewer->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        if (!pagedriver::waitForPainted(tabs ? tabs->currentWidget() : nullptr, page + QStringLiteral(" page"), &error))
            return fail(error);
        // Without characters, the two character pages have nothing to copy or save.
        const bool needsSelection = page == QLatin1String("characters") || page == QLatin1String("glyph");
        const bool expectOk = !needsSelection || !picks.isEmpty();
        // Each page's SVG is read alone: the text pages share one file name. A family that begins
        // with a dot names a hidden file.
        const QDir::Filters svgFiles = QDir::Files | QDir::Hidden;
        for (const QString& old : downloadDir.entryList({QStringLiteral("*.svg")}, svgFiles))
            QFile::remove(downloadDir.filePath(old));
        toasts.clear();
        viewer->onCopyTriggered();
        const QStringList copyToasts = toasts;
        toasts.clear();
        if (!clickNamed(viewer, "header_save_btn"))
            return fail(QStringLiteral("no save button"));
        const QStringList saveToasts = toasts;
        const QStringList svgs = downloadDir.entryList({QStringLiteral("*.svg")}, svgFiles);
        for (const QString& svg : svgs) {
            if (!wellFormedXml(downloadDir.filePath(svg)))
                return fail(QStringLiteral("not well-formed: ") + svg);
        }
        savedAny = savedAny || !svgs.isEmpty();
        if (!expectOk)
            continue;
        // A copy that works says nothing; any message is a failure but the one accepted below.
        for (const QString& toast : copyToasts) {
            // The copy is refused when the page's image passes the export bounds; the page's SVG
            // declares the page's size.
            if (toast == kCopyFailed && !needsSelection && svgs.size() == 1) {
                const QSizeF size = svgSize(downloadDir.filePath(svgs.first()));
                const double width = std::ceil(size.width() * ratio);
                const double height = std::ceil(size.height() * ratio);
                if (size.isValid() && !size.isEmpty() && !fontui::exportSizeAllowed(width, height)) {
                    out << "note: " << page << " page: " << width << " x " << height
                        << " px passes the export bounds, copy refused" << Qt::endl;
                    continue;
                }
            }
            return fail(page + QStringLiteral(" page: ") + toast);
        }
        for (const QString& toast : saveToasts) {
            if (!toast.startsWith(QLatin1String("Saved: ")))
                return fail(page + QStringLiteral(" page: ") + toast);
        }
        if (saveToasts.isEmpty() || !saveToasts.last().startsWith(QLatin1String("Saved: ")) || svgs.size() != 1)
            return fail(page + QStringLiteral(" page: no SVG saved"));
        if (page == QLatin1String("glyph")) {
            if (!clickNamed(viewer, "guide_pill_outline") || !clickNamed(viewer, "guide_pill_outline"))
                return fail(QStringLiteral("no outline switch"));
        }
    }
    if (!clickNamed(viewer, "header_collapse_btn") || !clickNamed(viewer, "header_collapse_btn"))
        return fail(QStringLiteral("no collapse button"));
    if (!picks.isEmpty() && !savedAny)
        return fail(QStringLiteral("no SVG in the download folder"));
    ViewerHost::destroy(viewer);
    QCoreApplication::processEvents();
    return 0;
}
