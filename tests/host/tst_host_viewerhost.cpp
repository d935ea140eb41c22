/*
 * Feeds hand-made plugin metadata to the host's acceptance check, without building or loading a
 * plugin. Each row combines an interface id, the plugin's own JSON and a file suffix with the
 * expected verdict. One test function wraps the JSON the way Qt's plugin loader presents it and
 * then compares both the verdict and the presence of a reason.
 */
#include "host/viewerhost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The stand-in host accepts a plugin only by its metadata: the viewer interface, the "viewer" role,
// the file's suffix among the formats, and a minimum host version it satisfies.
class TestHostViewerHost : public QObject
{
    Q_OBJECT

private slots:
    void acceptsMetaData_data();
    void acceptsMetaData();
};

namespace {

// Mirrors the object QPluginLoader::metaData() returns: Qt's own keys outside, the plugin's JSON
// nested under "MetaData". JSON that does not parse would become an empty object there, without an
// error.
QJsonObject loaderMetaData(const QByteArray& iid, const QByteArray& user)
{
    QJsonObject meta;
    meta.insert(QStringLiteral("IID"), QString::fromLatin1(iid));
    meta.insert(QStringLiteral("className"), QStringLiteral("FontPlugin"));
    meta.insert(QStringLiteral("MetaData"), QJsonDocument::fromJson(user).object());
    return meta;
}

const QByteArray kIid = "kestrin.plugin.interface.preview/3";
const QByteArray kUser = R"({"appMinVersion": "4.2.9", "formats": ["ttf", "otf", "otc", "ttc"],
                            "roles": ["viewer"]})";

} // namespace

// Most refused rows change one thing from an accepted set, so a wrong verdict points at one
// condition. The version rows fix the host at 4.3.0: a minimum of 4.3.0 passes, while 4.3.1 and
// the one-part "5" do not. Leaving the minimum out is a refusal too.
void TestHostViewerHost::acceptsMetaData_data()
{
    QTest::addColumn<QByteArray>("iid");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("the plugin's own") << kIid << kUser << "ttf" << true;
    QTest::newRow("last format") << kIid << kUser << "ttc" << true;
    QTest::newRow("undeclared format") << kIid << kUser << "woff" << false;
    QTest::newRow("no suffix") << kIid << kUser << "" << false;
    QTest::newRow("other interface") << QByteArray("kestrin.plugin.interface.preview/2") << kUser << "ttf"
                                     << false;
    QTest::newRow("no interface") << QByteArray() << kUser << "ttf" << false;
    QTest::newRow("no viewer role")
        << kIid << QByteArray(R"({"appMinVersion": "4.2.9", "formats": ["ttf"], "roles": ["thumbnail"]})")
        << "ttf" << false;
    QTest::newRow("role as a text, not a list")
        << kIid << QByteArray(R"({"appMinVersion": "4.2.9", "formats": ["ttf"], "roles": "viewer"})") << "ttf"
        << false;
    QTest::newRow("host version exactly")
        << kIid << QByteArray(R"({"appMinVersion": "4.3.0", "formats": ["ttf"], "roles": ["viewer"]})")
        << "ttf" << true;
    QTest::newRow("newer host needed")
        << kIid << QByteArray(R"({"appMinVersion": "4.3.1", "formats": ["ttf"], "roles": ["viewer"]})")
        << "ttf" << false;
    QTest::newRow("much newer host needed")
        << kIid << QByteArray(R"({"appMinVersion": "5", "formats": ["ttf"], "roles": ["viewer"]})") << "ttf"
        << false;
    QTest::newRow("no minimum version")
        << kIid << QByteArray(R"({"formats": ["ttf"], "roles": ["viewer"]})") << "ttf" << false;
}

void TestHostViewerHost::acceptsMetaData()
{
    QFETCH(QByteArray, iid);
    QFETCH(QByteArray, user);
    QFETCH(QString, suffix);
    QFETCH(bool, accepted);
    QString why;
    QCOMPARE(ViewerHost::acceptsMetaData(loaderMetaData(iid, user), suffix, &why), accepted);
    // A refusal must come with a reason, and an acceptance must leave the reason empty.
    QCOMPARE(why.isEmpty(), accepted);
}

QTEST_GUILESS_MAIN(TestHostViewerHost)
#include "tst_host_viewerhost.moc"
