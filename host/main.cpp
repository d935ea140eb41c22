// The stand-in host: previews one font file through the Glyphary plugin as the real host would.
//   glyphary_host [--plugin-dir DIR]... [--screenshot FILE] [--dark] [--dpr R] [--language LANG]
//                 [--tab PAGE] [--select U+XXXX [--inspect]] FONT

#include "host/hosttranslation.h"
#include "host/hostwindow.h"
#include "host/pagedriver.h"
#include "host/viewerhost.h"
#include "plugin/viewcommand.h"
#include "plugin/viewerbase.h"

#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#ifndef GLYPHARY_PLUGIN_DIR
// Used when the build passes no folder of its own; main adds the macro's folder to the search only
// if the text has a length.
#define GLYPHARY_PLUGIN_DIR ""
#endif

namespace {

// Each failing stage has its own status, so a script can tell a bad command line from a plugin or
// font problem. An interactive run returns the event loop's result instead.
enum ExitCode
{
    ExitOk = 0,
    ExitUsage = 1,
    ExitNoPlugin = 2,
    ExitLoadFailed = 3,
    ExitScreenshotFailed = 4
};

// The --dpr value as given, or 0; read before the application exists (see main).
double dprArgument(int argc, char** argv)
{
    // Accepts both spellings, "--dpr 1.5" and "--dpr=1.5", and the first one with a value decides.
    // A bare "--dpr" at the end has no value to read, hence the test of i + 1.
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strcmp(argv[i], "--dpr") == 0 && i + 1 < argc)
            value = argv[i + 1];
        else if (std::strncmp(argv[i], "--dpr=", 6) == 0)
            value = argv[i] + 6;
        if (value) {
            bool ok = false;
            // The conversion uses the C locale, so the decimal separator is a dot. It also takes
            // "inf" and "nan", which is why main tests the ratio for being finite.
            const double ratio = QByteArray(value).toDouble(&ok);
            return ok ? ratio : 0.0;
        }
    }
    return 0.0;
}

bool wantsScreenshot(int argc, char** argv)
{
    // Reads argv directly because the platform must be chosen before QApplication exists, and the
    // parser runs only after that. The 13 is the length of "--screenshot=".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 || std::strncmp(argv[i], "--screenshot=", 13) == 0)
            return true;
    }
    return false;
}

void waitFor(int ms)
{
    // A nested event loop keeps layouts, timers and paints running during the wait; a plain sleep
    // would block them all.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    // A screenshot needs no display.
    if (wantsScreenshot(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The real host scales the viewer itself (the ratio it hands over) while fonts follow the
    // system's font DPI, without Qt's own scaling; --dpr sets up the same here.
    const double hostDpr = dprArgument(argc, argv);
    // A ratio of 1.5 gives a font DPI of 144, and anything from 8 up gives 768. A missing,
    // unparsable, zero or negative ratio leaves the environment alone. So does a QT_FONT_DPI that
    // is already set, and then Qt's own scaling is not switched off either.
    if (hostDpr > 0 && std::isfinite(hostDpr) && qEnvironmentVariableIsEmpty("QT_FONT_DPI")) {
        qputenv("QT_FONT_DPI", QByteArray::number(qRound(96 * std::min(hostDpr, 8.0))));
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }

    // Qt reads the platform, font DPI and scaling variables while the application starts, so all
    // of them have to be set above this line.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glyphary_host"));
    QApplication::setApplicationVersion(ViewerHost::hostVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Previews a font file through the Glyphary plugin."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption pluginDirOption(QStringLiteral("plugin-dir"),
                                             QStringLiteral("Folder to search for the plugin (repeatable)."),
                                             QStringLiteral("dir"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Render the loaded viewer to a PNG file and exit."),
        QStringLiteral("file"));
    const QCommandLineOption darkOption(QStringLiteral("dark"), QStringLiteral("Start with the dark theme."));
    // The default of "1" means the value converts to a number below even when the option is
    // absent.
    const QCommandLineOption dprOption(QStringLiteral("dpr"),
                                       QStringLiteral("Pixel ratio handed to the viewer."),
                                       QStringLiteral("ratio"), QStringLiteral("1"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("Install a host translation for this language."),
                                            QStringLiteral("lang"));
    // The help text and the check after parsing both take the names from pagedriver, so a page
    // added there appears in both.
    const QCommandLineOption tabOption(
        QStringLiteral("tab"),
        QStringLiteral("Show this page: %1.").arg(pagedriver::pageNames().join(QStringLiteral(", "))),
        QStringLiteral("page"));
    const QCommandLineOption selectOption(QStringLiteral("select"),
                                          QStringLiteral("Select this character on the characters page."),
                                          QStringLiteral("U+XXXX"));
    const QCommandLineOption inspectOption(
        QStringLiteral("inspect"),
        QStringLiteral("After --select, open the glyph inspector on it with its canvas in view."));
    parser.addOptions({pluginDirOption, screenshotOption, darkOption, dprOption, languageOption, tabOption,
                       selectOption, inspectOption});
    parser.addPositionalArgument(QStringLiteral("font"), QStringLiteral("The font file to preview."));
    parser.process(app);

    // Reached only with known options: for --help, --version or an option error, process() ends
    // the program itself.
    QTextStream err(stderr);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        err << parser.helpText();
        return ExitUsage;
    }
    const QString fontPath = QFileInfo(positional.first()).absoluteFilePath();
    bool dprOk = false;
    // The early read turned unparsable text into 0; here the same text ends the run with a
    // message. The viewer gets this ratio as given, since the limit of 8 applies only to the font
    // DPI.
    const double dpr = parser.value(dprOption).toDouble(&dprOk);
    if (!dprOk) {
        err << "glyphary_host: --dpr needs a number" << Qt::endl;
        return ExitUsage;
    }

    // Checked before the plugin is loaded, so a mistyped page name costs no font loading.
    if (parser.isSet(tabOption) && !pagedriver::pageNames().contains(parser.value(tabOption))) {
        err << "glyphary_host: --tab takes one of " << pagedriver::pageNames().join(QStringLiteral(", "))
            << Qt::endl;
        return ExitUsage;
    }
    // Zero stands for "nothing to select" from here on, so U+0000 cannot be asked for: it ends in
    // the usage error below.
    uint selectCp = 0;
    if (parser.isSet(selectOption)) {
        selectCp = pagedriver::parseCodePoint(parser.value(selectOption));
        if (selectCp == 0) {
            err << "glyphary_host: --select needs a code point such as U+0041" << Qt::endl;
            return ExitUsage;
        }
    }
    const bool inspect = parser.isSet(inspectOption);
    if (inspect && selectCp == 0) {
        err << "glyphary_host: --inspect needs --select U+XXXX" << Qt::endl;
        return ExitUsage;
    }

    // Made only when asked for: a killed run would leave it behind.
    std::optional<QTemporaryDir> translationDir;
    // The folder belongs to main's scope and so outlasts the event loop. A failed installation is
    // only reported; the preview goes on without the translation.
    if (parser.isSet(languageOption)) {
        const QString language = parser.value(languageOption);
        translationDir.emplace();
        if (!translationDir->isValid() || !hosttranslation::install(&app, translationDir->path(), language))
            err << "glyphary_host: could not install a host translation for " << language << Qt::endl;
    }

    // Folders from the command line replace the built-in ones rather than adding to them. Without
    // any, the order is the build's folder, the program's own folder, then its sibling "plugins".
    QStringList dirs = parser.values(pluginDirOption);
    if (dirs.isEmpty()) {
        if (qstrlen(GLYPHARY_PLUGIN_DIR) > 0)
            dirs << QString::fromLocal8Bit(GLYPHARY_PLUGIN_DIR);
        dirs << QCoreApplication::applicationDirPath()
             << QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins");
    }
    // Lower case, so "Font.TTF" looks for a "ttf" viewer. The same suffix serves the search and
    // the loading.
    const QString suffix = QFileInfo(fontPath).suffix().toLower();
    QString error;
    // Both calls share one error text. When the search finds nothing, loadPlugin is skipped and
    // the message is the search's own.
    const QString pluginFile = ViewerHost::findPlugin(dirs, suffix, &error);
    ViewerHost host;
    if (pluginFile.isEmpty() || !host.loadPlugin(pluginFile, suffix, &error)) {
        err << "glyphary_host: no viewer plugin for \"" << suffix << "\" files:\n" << error << Qt::endl;
        return ExitNoPlugin;
    }
    QTextStream(stdout) << "plugin " << pluginFile << Qt::endl;

    // Declared after the host, so it is destroyed first: the window keeps a plain pointer to the
    // host.
    HostWindow window(&host);
    const bool dark = parser.isSet(darkOption);
    if (dark)
        window.setDark(true);
    // The result is read straight after this call, so the load command has to arrive before
    // openFile returns.
    window.openFile(fontPath, dark ? 1 : 0, dpr);
    if (window.loadResult() != ViewCommand::LoadOk) {
        err << "glyphary_host: the viewer could not load " << fontPath << Qt::endl;
        // A screenshot run must not open the dialog: exec() would wait for a click that nobody can
        // give on an offscreen platform.
        if (!parser.isSet(screenshotOption)) {
            // The path is the user's file name: plain text, never markup.
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Glyphary stand-in host"),
                            QStringLiteral("The viewer could not load this file:\n%1").arg(fontPath));
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
        return ExitLoadFailed;
    }
    window.viewer()->loadFileInfo();


    // After the window is shown, as a user would: the selection first, then the page.
    const auto drivePages = [&]() {
        // Shared by all three steps and not cleared between them, so a failed selection or page
        // change also skips the inspector. These failures are printed but leave the exit code as
        // it is.
        QString pageError;
        if (selectCp != 0 && !pagedriver::selectCodePoint(window.viewer(), selectCp, &pageError))
            err << "glyphary_host: " << pageError << Qt::endl;
        if (parser.isSet(tabOption) && !pagedriver::showPage(window.viewer(), parser.value(tabOption), &pageError))
            err << "glyphary_host: " << pageError << Qt::endl;
        // Last: the inspector is a page of its own, brought up as a double-click on the grid would.
        if (inspect && pageError.isEmpty() && !pagedriver::inspectSelection(window.viewer(), &pageError))
            err << "glyphary_host: " << pageError << Qt::endl;
    };

    // Sized and left to settle twice: once so that the pages are driven in a laid-out window, and
    // again because the selection or another page may change the content size.
    if (parser.isSet(screenshotOption)) {
        window.show();
        window.fitToContent();
        waitFor(150);
        drivePages();
        window.fitToContent();
        waitFor(150);
        const QString file = QFileInfo(parser.value(screenshotOption)).absoluteFilePath();
        // Only the viewer is grabbed, without the host's toolbar, status bar or side panel. The
        // format is named in save(), so the file gets PNG data whatever its extension.
        const QImage image = window.viewer()->grab().toImage();
        if (image.isNull() || !image.save(file, "PNG")) {
            err << "glyphary_host: could not write " << file << Qt::endl;
            return ExitScreenshotFailed;
        }
        QTextStream(stdout) << "screenshot " << file << Qt::endl;
        return ExitOk;
    }

    // The pages are driven before app.exec(), but the driver's waits run event loops of their own,
    // so the window stays responsive meanwhile.
    window.show();
    window.fitToContent();
    drivePages();
    return app.exec();
}
