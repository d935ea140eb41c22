/*
 * Runs the host executable as a separate process and judges it by its exit code, its output and
 * the files it leaves behind. The setup copies the plugin into a temporary folder, and the tests
 * hand a plugin folder to the host on the command line. Most tests go through runHost, which waits
 * for the exit and returns the standard output; those that need the standard error, their own
 * environment or a kill drive QProcess themselves. All tests share the temporary folder, so each
 * writes its pictures under names of its own.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <set>

// The stand-in host as the user runs it: its own process, the plugin found by its metadata.
class TestHostApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screenshot_data();
    void screenshot();
    void notAFontFails();
    void noPluginFails();
    void controlCharactersEscaped();
    void longPluginPath();
    void badPageOptions_data();
    void badPageOptions();
    void noTemporaryFolderWithoutLanguage();
    void inspect();

private:
    int runHost(const QStringList& arguments, QByteArray* out);
    // Removed with everything in it when the test object is destroyed: plugin copies, pictures,
    // and the settings files written beside the plugins.
    QTemporaryDir dir;
    // Empty until initTestCase has run.
    QString pluginDir;
};

void TestHostApp::initTestCase()
{
    QVERIFY(dir.isValid());
    pluginDir = dir.filePath(QStringLiteral("plugins"));
    QVERIFY(QDir().mkpath(pluginDir));
    QVERIFY(
        QFile::copy(QStringLiteral(GLYPHARY_PLUGIN_MODULE), pluginDir + QStringLiteral("/libglyphary.so")));
}

// Returns the host's exit code, or -1 when it timed out, did not start or crashed. The tests for
// refusals ask for a code above 0, so a hang or a crash never passes as a proper refusal. On the
// early return *out is left as the caller had it.
int TestHostApp::runHost(const QStringList& arguments, QByteArray* out)
{
    QProcess process;
    process.setProgram(QStringLiteral(GLYPHARY_HOST_EXE));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    *out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    // Any non-zero exit is logged, including those a test expects, so this warning can appear in a
    // passing run.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning().noquote() << "host stdout:\n" << *out << "\nhost stderr:\n" << err;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestHostApp::screenshot_data()
{
    QTest::addColumn<QString>("dpr");
    QTest::addColumn<QSize>("size");
    // The sizes are in image pixels: 850 x 800 at ratio 1, and 850 * 1.5 = 1275 by 800 * 1.5 =
    // 1200 in the next row.
    QTest::newRow("1") << "1" << QSize(850, 800);
    // The host's ratio scales the viewer (and, through the font DPI, its fonts), not Qt.
    QTest::newRow("1.5") << "1.5" << QSize(1275, 1200);
}

void TestHostApp::screenshot()
{
    QFETCH(QString, dpr);
    QFETCH(QSize, size);
    const QString png = dir.filePath(QStringLiteral("shot-%1.png").arg(dpr));
    QByteArray out;
    const int code = runHost({"--plugin-dir", pluginDir, "--dpr", dpr, "--screenshot", png,
                              QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/GlypharyFxPlugin-Regular.ttf")},
                             &out);
    QCOMPARE(code, 0);
    QVERIFY2(out.contains("command 0 1\n"), out.constData());
    QVERIFY2(out.contains("command 3 "), out.constData());
    QVERIFY2(out.contains("  Copyright: Copyright (c) Glyphary fixture"), out.constData());
    QVERIFY(out.contains(("screenshot " + png).toUtf8()));

    const QImage image(png);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    // The header (family, style and size selectors with their labels) is drawn: its band holds
    // text-dark pixels and many colours, not one flat fill.
    const QImage header =
        image.copy(0, 0, image.width(), qMin(image.height(), 120)).convertToFormat(QImage::Format_RGB32);
    // The conversion to RGB32 above makes every pixel opaque, so two entries in this set differ in
    // colour and never in alpha alone.
    std::set<QRgb> colours;
    int dark = 0;
    for (int y = 0; y < header.height(); ++y) {
        for (int x = 0; x < header.width(); ++x) {
            const QRgb px = header.pixel(x, y);
            colours.insert(px);
            if (qGray(px) < 96)
                ++dark;
        }
    }
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
    // At ratio 1 the band is 850 x 120 = 102000 pixels, so 200 dark ones are a low bar that a
    // blank header still misses.
    QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
    // The settings file went beside the copied plugin, not beside the build's.
    QVERIFY(QFile::exists(pluginDir + QStringLiteral("/glyphary.ini")));
}

void TestHostApp::notAFontFails()
{
    const QString bogus = dir.filePath(QStringLiteral("bogus.ttf"));
    QFile file(bogus);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The suffix is one the plugin accepts, so the content is what gets refused: the output must
    // hold "command 0 2" instead of "command 0 1", and no picture may be written.
    file.write(QByteArray(4096, 'x'));
    file.close();
    const QString png = dir.filePath(QStringLiteral("bogus.png"));
    QByteArray out;
    const int code = runHost({"--plugin-dir", pluginDir, "--screenshot", png, bogus}, &out);
    QVERIFY(code > 0);
    QVERIFY2(out.contains("command 0 2\n"), out.constData());
    QVERIFY(!out.contains("command 0 1"));
    QVERIFY(!QFile::exists(png));
}

void TestHostApp::noPluginFails()
{
    // A suffix the plugin does not declare: the host finds no viewer for it.
    const QString other = dir.filePath(QStringLiteral("font.woff"));
    // The bytes are those of a font that loads in other tests; only the suffix differs, so the
    // failure cannot come from the content. Unlike the bogus font, this one must produce no
    // "command 0" line at all.
    QVERIFY(QFile::copy(QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/GlypharyFxPlugin-Regular.ttf"), other));
    QByteArray out;
    const int code =
        runHost({"--plugin-dir", pluginDir, "--screenshot", dir.filePath("woff.png"), other}, &out);
    QVERIFY(code > 0);
    QVERIFY(!out.contains("command 0"));
}

void TestHostApp::controlCharactersEscaped()
{
    // Name records with escape sequences and line breaks: every record stays on its own line and
    // no control character reaches the terminal.
    QByteArray out;
    const int code =
        runHost({"--plugin-dir", pluginDir, "--screenshot", dir.filePath("controls.png"),
                 QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/GlypharyFxPluginControls-Regular.ttf")},
                &out);
    QCOMPARE(code, 0);
    QVERIFY2(out.contains("command 3 "), out.constData());
    // The doubled backslashes stand for single ones in the output: the escape byte must arrive as
    // the four visible characters \x1b.
    QVERIFY2(out.contains("  Copyright: Copyright \\x1b]0;title from a font\\x07 \\x1b[31mred\\x1b[0m "
                          "\\x9b2J tab\\x09here\n"),
             out.constData());
    QVERIFY2(out.contains("  Version: Version 1.000\\nINJECTED line\\rback\n"), out.constData());
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be negative
    // and fail the comparison.
    for (const char c : out)
        QVERIFY2(uchar(c) >= 0x20 || c == '\n', qPrintable(QString::number(uchar(c), 16)));
    // U+009B is the bytes C2 9B in UTF-8, both above 0x20, so the loop above would let it through.
    QVERIFY(!out.contains("\xc2\x9b"));
    QVERIFY(!out.contains("\nINJECTED"));
}

void TestHostApp::longPluginPath()
{
    // A plugin folder far beyond the 260 characters of a short Windows path: the settings file
    // still goes beside the plugin.
    QString longDir = dir.path();
    // Each pass adds 41 characters, so the path ends up between 300 and 340 long while every
    // single folder name stays at 40, within the usual limit for one name.
    while (longDir.size() < 300)
        longDir += QStringLiteral("/a-rather-long-folder-name-for-the-plugin");
    QVERIFY(QDir().mkpath(longDir));
    QVERIFY(QFile::copy(QStringLiteral(GLYPHARY_PLUGIN_MODULE), longDir + QStringLiteral("/libglyphary.so")));
    QByteArray out;
    const int code = runHost({"--plugin-dir", longDir, "--screenshot", dir.filePath("long.png"),
                              QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/GlypharyFxPlugin-Regular.ttf")},
                             &out);
    QCOMPARE(code, 0);
    QVERIFY2(out.contains("command 0 1\n"), out.constData());
    QVERIFY(QFile::exists(longDir + QStringLiteral("/glyphary.ini")));
}

void TestHostApp::badPageOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("unknown page") << QStringList{"--tab", "glyphs"};
    QTest::newRow("no code point") << QStringList{"--select", "A"};
    // One past the last code point, U+10FFFF.
    QTest::newRow("beyond Unicode") << QStringList{"--select", "U+110000"};
    QTest::newRow("inspect without a character") << QStringList{"--inspect"};
}

void TestHostApp::badPageOptions()
{
    QFETCH(QStringList, options);
    QByteArray out;
    QProcess process;
    process.setProgram(QStringLiteral(GLYPHARY_HOST_EXE));
    process.setArguments(QStringList{"--plugin-dir", pluginDir, "--screenshot", dir.filePath("bad.png")}
                         + options
                         + QStringList{QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/GlypharyFxPlugin-Regular.ttf")});
    process.start();
    QVERIFY(process.waitForFinished(120000));
    // Exactly 1 here, where the other refusals accept any positive code.
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(!process.readAllStandardOutput().contains("command 0"));
    // The rows share this name, so a picture left by one row would also fail the rows after it.
    QVERIFY(!QFile::exists(dir.filePath("bad.png")));
}

void TestHostApp::noTemporaryFolderWithoutLanguage()
{
    // A run that is killed cleans up nothing: without --language it must have made nothing.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt takes its temporary path from TMPDIR on Unix, so whatever the host creates there lands in
    // this empty folder and shows up in the listing at the end.
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProgram(QStringLiteral(GLYPHARY_HOST_EXE));
    process.setArguments({"--plugin-dir", pluginDir,
                          QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/GlypharyFxPlugin-Regular.ttf")});
    process.start();
    QByteArray out;
    // The macro evaluates its expression repeatedly, and each read empties the process's buffer.
    // Appending to out keeps earlier pieces, so a line split across two reads is still found.
    QTRY_VERIFY_WITH_TIMEOUT((out += process.readAllStandardOutput()).contains("command 0 1\n"), 60000);
    process.kill();
    QVERIFY(process.waitForFinished(30000));
    // The listing includes hidden entries, and it is taken only after the process has ended, so
    // nothing can be added later.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestHostApp::inspect()
{
    // The inspector opens on the selected character with its canvas scrolled into view; any step
    // that fails says so on stderr.
    const QString png = dir.filePath(QStringLiteral("inspect.png"));
    QProcess process;
    process.setProgram(QStringLiteral(GLYPHARY_HOST_EXE));
    process.setArguments({"--plugin-dir", pluginDir, "--screenshot", png, "--select", "U+0041", "--inspect",
                          QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/GlypharyFxPlugin-Regular.ttf")});
    process.start();
    QVERIFY(process.waitForFinished(120000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitCode(), 0);
    // Only messages with the host's own prefix count; other text on the standard error, such as a
    // Qt warning, does not fail the test.
    QVERIFY2(!err.contains("glyphary_host:"), err.constData());
    QVERIFY(!QImage(png).isNull());
}

// The test itself needs no display: QImage works without a GUI application, and the windows belong
// to the host's process.
QTEST_GUILESS_MAIN(TestHostApp)
#include "tst_host_app.moc"
