/*
 * Loads the built plugin module through QPluginLoader and through the host, and checks what
 * crosses that boundary: the embedded metadata, the root object and its interface, the resources,
 * the viewer and the commands it emits. initTestCase() first copies the module into a temporary
 * folder, and the tests after it use that copy. The module's own classes are reached by class
 * name, by meta object or through the base types in the shared headers.
 */
#include "host/viewerhost.h"
#include "plugin/viewcommand.h"
#include "plugin/viewerbase.h"
#include "plugin/viewerplugininterface.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QPluginLoader>
#include <QResource>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The built module, loaded from a copy in a temporary folder the way the host loads it.
class TestPluginModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void metaData();
    void instance();
    void resourcesRegisteredAtLoad();
    void viewer();

private:
    // Declared first and so destroyed last, after the host. The viewer's settings file is also
    // expected here, beside the copied module.
    QTemporaryDir dir;
    QString module;
    ViewerHost host;
};

// Runs once before the tests; if a check fails here, Qt Test runs none of them.
void TestPluginModule::initTestCase()
{
    QVERIFY(dir.isValid());
    module = dir.filePath(QStringLiteral("libglyphary.so"));
    QVERIFY(QFile::copy(QStringLiteral(GLYPHARY_PLUGIN_MODULE), module));
}

void TestPluginModule::metaData()
{
    QPluginLoader loader(module);
    // Metadata is read from the file without running the plugin's code.
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value("IID").toString(), QStringLiteral("kestrin.plugin.interface.preview/3"));
    QCOMPARE(meta.value("className").toString(), QStringLiteral("FontPlugin"));

    QJsonObject user = meta.value("MetaData").toObject();
    QVERIFY(!user.value("author").toString().isEmpty());
    // Only a non-empty author is required. With that key taken out, the rest is compared as a
    // whole, so an extra or missing key fails too.
    user.remove("author");
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "appMinVersion": "4.2.9",
        "args": [],
        "entry": "glyphary.dll",
        "formats": ["ttf", "otf", "otc", "ttc"],
        "name": "Glyphary",
        "releaseDate": "2026-12-12",
        "roles": ["viewer"],
        "type": "dll",
        "version": "1.5.1"
    })")
                                     .object();
    QCOMPARE(user, expected);

    QString why;
    QVERIFY2(ViewerHost::acceptsMetaData(meta, QStringLiteral("ttc"), &why), qPrintable(why));
    QVERIFY(!ViewerHost::acceptsMetaData(meta, QStringLiteral("woff2"), &why));
    QCOMPARE(ViewerHost::findPlugin({dir.path()}, QStringLiteral("otf"), &why), module);
}

void TestPluginModule::instance()
{
    QPluginLoader first(module);
    QPluginLoader second(module);
    QObject* instance = first.instance();
    QVERIFY2(instance, qPrintable(first.errorString()));
    // Loaders of one file share a single root object.
    QCOMPARE(second.instance(), instance);
    QCOMPARE(instance->metaObject()->className(), "FontPlugin");

    auto* iface = qobject_cast<ViewerPluginInterface*>(instance);
    QVERIFY(iface);
    QCOMPARE(instance->qt_metacast("FontPlugin"), static_cast<void*>(instance));
    // A cast to the interface may shift the address, so these results are compared with iface and
    // not with instance.
    QCOMPARE(instance->qt_metacast("ViewerPluginInterface"), static_cast<void*>(iface));
    QCOMPARE(instance->qt_metacast("kestrin.plugin.interface.preview/3"), static_cast<void*>(iface));
    QCOMPARE(instance->qt_metacast(nullptr), nullptr);
    QCOMPARE(instance->qt_metacast("QObject"), static_cast<void*>(instance));
    QCOMPARE(instance->qt_metacast("Unknown"), nullptr);
}

void TestPluginModule::resourcesRegisteredAtLoad()
{
    // Nothing asks for instance() here: loading alone must register the resources. The module
    // stays loaded after the temporary loader is gone.
    QVERIFY(QPluginLoader(module).load());
    const QResource resource(QStringLiteral(":/i18n/de.qm"));
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
}

void TestPluginModule::viewer()
{
    QString error;
    QVERIFY2(host.loadPlugin(module, QStringLiteral("ttf"), &error), qPrintable(error));

    QWidget window;
    ViewerBase* viewer = host.createViewer(&window);
    QVERIFY(viewer);
    QCOMPARE(viewer->parentWidget(), &window);
    QCOMPARE(viewer->metaObject()->className(), "Glyphary");
    QCOMPARE(viewer->name(), QStringLiteral("glyphary"));
    const QMetaObject* mo = viewer->metaObject();
    QVERIFY(mo->indexOfSignal("sigCommand(int,QVariant)") >= 0);
    QVERIFY(mo->indexOfSignal("sigCommand(int)") >= 0);
    // moc lists a signal with a default argument twice; the shorter form carries the Cloned flag.
    QVERIFY(mo->method(mo->indexOfSignal("sigCommand(int)")).attributes() & QMetaMethod::Cloned);

    QList<std::pair<int, QVariant>> received;
    connect(viewer, &ViewerBase::sigCommand, this, [&received](int command, const QVariant& data) {
        received.append({command, data});
    });

    ViewOptionsRecord record;
    record.path = QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/GlypharyFxPlugin-Regular.ttf");
    ViewerHost::prepare(viewer, record);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    // Commands are compared as plain numbers, so renumbering them fails here.
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0).first, 0);
    QCOMPARE(received.at(0).second, QVariant(1));

    viewer->loadFileInfo();
    viewer->loadFileInfo();
    // The second request sends nothing: two calls add one command to the load result.
    QCOMPARE(received.size(), 2);
    QCOMPARE(received.at(1).first, 3);
    QCOMPARE(QByteArray(received.at(1).second.metaType().name()),
             QByteArray("QList<std::pair<QString,QString>>"));
    const auto records = received.at(1).second.value<ViewCommand::FileInfoList>();
    QVERIFY(!records.isEmpty());
    QCOMPARE(records.first().first, QStringLiteral("Copyright"));

    // The view's toasts reach the host unchanged. The view's type is the module's own, so the
    // signal is invoked by name.
    QObject* view = nullptr;
    for (QObject* child : viewer->children()) {
        if (qstrcmp(child->metaObject()->className(), "FontWidget") == 0)
            view = child;
    }
    QVERIFY(view);
    QVERIFY(QMetaObject::invokeMethod(view, "sigToast", Q_ARG(QString, QStringLiteral("Copied as image"))));
    // Within one thread the signal runs its slots before invokeMethod() returns, so the toast is
    // already recorded.
    QCOMPARE(received.size(), 3);
    QCOMPARE(received.at(2).first, 7);
    QCOMPARE(received.at(2).second, QVariant(QStringLiteral("Copied as image")));

    ViewerHost::destroy(viewer);
    // Closing the viewer writes the file, so it is read only after destroy().
    const QString ini = dir.filePath(QStringLiteral("glyphary.ini"));
    QVERIFY(QFile::exists(ini));
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("font_size").toInt(), 16);
}

QTEST_MAIN(TestPluginModule)
#include "tst_plugin_module.moc"
