/*
 * Checks how the viewer turns the plugin's directory into the path of its settings file. Each test
 * puts a directory in a shared variable that a replacement getDLLPath() returns, builds a viewer
 * and compares the path it answers. The rows cover separators, a root folder and an unknown
 * directory.
 */
#include "plugin/getdllpath.h"
#include "plugin/glyphary.h"

#include <QCoreApplication>
#include <QTest>

// The plugin's directory as the platform reports it; this executable's own stand-in replaces the
// library's, so every form of it can be tried.
namespace {
QString reportedDir;
} // namespace

// Defines the library's function here, so the library's own definition must stay out of the link.
QString kestrin::getDLLPath()
{
    return reportedDir;
}

namespace {

class IniPathViewer : public Glyphary
{
public:
    IniPathViewer() : Glyphary(nullptr) {}
    QString iniPath() { return getIniPath(); }
};

// Overrides name() alone, so a changed file name can come from nowhere else.
class RenamedViewer : public IniPathViewer
{
public:
    QString name() override { return QStringLiteral("other"); }
};

} // namespace

class TestPluginIniPath : public QObject
{
    Q_OBJECT

private slots:
    void iniPath_data();
    void iniPath();
    void fileNameFollowsName();
};

void TestPluginIniPath::iniPath_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expected");
    QTest::newRow("backslashes, no separator") << "C:\\Program Files\\Kestrin\\plugins"
                                               << "C:/Program Files/Kestrin/plugins/glyphary.ini";
    QTest::newRow("backslash at the end") << "D:\\plugins\\"
                                          << "D:/plugins/glyphary.ini";
    QTest::newRow("forward slashes") << "/opt/kestrin/plugins"
                                     << "/opt/kestrin/plugins/glyphary.ini";
    QTest::newRow("trailing slash") << "/opt/kestrin/plugins/"
                                    << "/opt/kestrin/plugins/glyphary.ini";
    QTest::newRow("root") << "/"
                          << "/glyphary.ini";
    // A null directory stands for a failed lookup; the path then falls back to the executable's
    // folder.
    QTest::newRow("not found: application's folder")
        << QString() << QCoreApplication::applicationDirPath() + QStringLiteral("/glyphary.ini");
}

void TestPluginIniPath::iniPath()
{
    QFETCH(QString, dir);
    QFETCH(QString, expected);
    // Set first, as iniPath() reads it through getDLLPath().
    reportedDir = dir;
    IniPathViewer viewer;
    QCOMPARE(viewer.iniPath(), expected);
}

void TestPluginIniPath::fileNameFollowsName()
{
    reportedDir = QStringLiteral("/plugins");
    RenamedViewer viewer;
    QCOMPARE(viewer.iniPath(), QStringLiteral("/plugins/other.ini"));
}

QTEST_MAIN(TestPluginIniPath)
#include "tst_plugin_inipath.moc"
