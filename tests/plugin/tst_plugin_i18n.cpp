/*
 * Exercises how the plugin picks a language from the translators a host has installed, and which
 * embedded .qm it then loads. The tests install host translators on the application, compare
 * fonti18n::hostLanguage() with the expected name, then pass a plain QObject to
 * fonti18n::installTranslator() and inspect the translators that became its children. Installed
 * translators are application-wide state, so those left at the end of a test are deleted in
 * cleanup() before the next test or data row starts.
 */
#include "host/hosttranslation.h"
#include "plugin/fonti18n.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

// The plugin follows the first non-English host translator and installs its embedded file.
namespace {

// Context and source stay UTF-8 bytes because QCoreApplication::translate() takes them as const
// char*; the translation is a QString, like its result.
struct Message
{
    QByteArray context;
    QByteArray source;
    QString translation;
};

// The first finished message of an embedded language whose translation differs from its source.
Message firstTranslated(const QString& language)
{
    // Reading the .ts from the source tree keeps the expected text independent of the embedded .qm
    // being tested.
    QFile file(QStringLiteral(GLYPHARY_SOURCE_DIR "/i18n/%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    // Kept outside message because a context names itself once and its messages follow; each new
    // message copies it.
    QByteArray context;
    Message message;
    bool usable = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText().toUtf8();
            else if (xml.name() == QLatin1String("message"))
                message = {context, {}, {}};
            else if (xml.name() == QLatin1String("source"))
                message.source = xml.readElementText().toUtf8();
            else if (xml.name() == QLatin1String("translation")) {
                // A finished translation has no type attribute. It must be read before
                // readElementText(), which moves the reader on to the end tag.
                usable = xml.attributes().value(QLatin1String("type")).isEmpty();
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // A translation equal to its source could not show whether the German or the English
            // text was returned.
            if (usable && !message.translation.isEmpty() &&
                message.translation != QString::fromUtf8(message.source))
                return message;
        }
    }
    return {};
}

} // namespace

class TestPluginI18n : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void choosesTranslation_data();
    void choosesTranslation();
    void languageOnlyTranslator();
    void nestedHostTranslator();
    void translatorGoesWithItsParent();
    void viewerTextsFollowTheHost();
    void resourcesAreUncompressed();

private:
    void addHostTranslator(const QString& name, QObject* parent = nullptr);
    // Owning list for cleanup(); a translator deleted any other way must be taken out first, or it
    // is deleted twice.
    QList<QTranslator*> hostTranslators;
    QTemporaryDir dir;
};

void TestPluginI18n::addHostTranslator(const QString& name, QObject* parent)
{
    const QString path = hosttranslation::writeEmptyTranslation(dir.path(), name);
    QVERIFY(!path.isEmpty());
    auto* translator = new QTranslator(parent ? parent : QCoreApplication::instance());
    // Recorded before the checks below, so cleanup() also frees a translator that fails to load.
    hostTranslators << translator;
    QVERIFY(translator->load(path));
    QVERIFY(QCoreApplication::installTranslator(translator));
}

void TestPluginI18n::init()
{
    QVERIFY(dir.isValid());
}

void TestPluginI18n::cleanup()
{
    // Deleting a QTranslator also removes it from the application, so no separate removal is
    // needed.
    qDeleteAll(hostTranslators);
    hostTranslators.clear();
}

void TestPluginI18n::choosesTranslation_data()
{
    // host lists the translators in installation order, language is what hostLanguage() must
    // return, and an empty loaded means that no translator may be installed.
    QTest::addColumn<QStringList>("host");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("no translator") << QStringList() << QString() << QString();
    QTest::newRow("en_US") << QStringList{"en_US"} << QString() << QString();
    QTest::newRow("EN") << QStringList{"EN"} << QString() << QString();
    // The language keeps its territory, de_DE; only the file lookup falls back to de.qm.
    QTest::newRow("de_DE falls back to de") << QStringList{"de_DE"} << "de_DE"
                                            << ":/i18n/de.qm";
    QTest::newRow("pt_BR exact") << QStringList{"pt_BR"} << "pt_BR"
                                 << ":/i18n/pt_BR.qm";
    QTest::newRow("zh_TW exact") << QStringList{"zh_TW"} << "zh_TW"
                                 << ":/i18n/zh_TW.qm";
    // The name is taken whole, prefix included, so no embedded file matches although zh_TW.qm
    // exists.
    QTest::newRow("prefixed name finds nothing") << QStringList{"app_zh_TW"} << "app_zh_TW" << QString();
    QTest::newRow("no embedded file") << QStringList{"fi"} << "fi" << QString();
    QTest::newRow("English passed over") << QStringList{"en_GB", "fr"} << "fr"
                                         << ":/i18n/fr.qm";
}

void TestPluginI18n::choosesTranslation()
{
    QFETCH(QStringList, host);
    QFETCH(QString, language);
    QFETCH(QString, loaded);

    for (const QString& name : host)
        addHostTranslator(name);
    QCOMPARE(fonti18n::hostLanguage(), language);

    // Starts without children, so any translator found below was put there by installTranslator().
    QObject viewer;
    fonti18n::installTranslator(&viewer);
    const QList<QTranslator*> mine = viewer.findChildren<QTranslator*>();
    if (loaded.isEmpty()) {
        QVERIFY(mine.isEmpty());
    } else {
        QCOMPARE(mine.size(), 1);
        QCOMPARE(mine.first()->filePath(), loaded);
    }
}

void TestPluginI18n::languageOnlyTranslator()
{
    // Loaded from memory: no file name, only the language recorded in the translation.
    static const QByteArray data = hosttranslation::emptyTranslationData(QStringLiteral("ja"));
    auto* translator = new QTranslator(QCoreApplication::instance());
    hostTranslators << translator;
    // QTranslator uses this buffer without copying it, and cleanup() deletes the translator only
    // after this function has returned; hence the static data.
    QVERIFY(translator->load(reinterpret_cast<const uchar*>(data.constData()), int(data.size())));
    QVERIFY(translator->filePath().isEmpty());
    QVERIFY(QCoreApplication::installTranslator(translator));
    QCOMPARE(fonti18n::hostLanguage(), QStringLiteral("ja"));

    QObject viewer;
    fonti18n::installTranslator(&viewer);
    const QList<QTranslator*> mine = viewer.findChildren<QTranslator*>();
    QCOMPARE(mine.size(), 1);
    QCOMPARE(mine.first()->filePath(), QStringLiteral(":/i18n/ja.qm"));
}

void TestPluginI18n::nestedHostTranslator()
{
    // Makes the translator a grandchild of the application, so a search of direct children alone
    // would miss it.
    auto* holder = new QObject(QCoreApplication::instance());
    addHostTranslator(QStringLiteral("ko"), holder);
    QCOMPARE(fonti18n::hostLanguage(), QStringLiteral("ko"));
    // The holder deletes the translator, so the list must forget it before cleanup() runs.
    hostTranslators.clear();
    delete holder;
    QCOMPARE(fonti18n::hostLanguage(), QString());
}

void TestPluginI18n::translatorGoesWithItsParent()
{
    addHostTranslator(QStringLiteral("sv"));
    // QPointer turns null when its object is deleted, which makes the end of each translator
    // visible.
    QPointer<QTranslator> first;
    QPointer<QTranslator> second;
    {
        auto* viewerA = new QObject;
        auto* viewerB = new QObject;
        fonti18n::installTranslator(viewerA);
        fonti18n::installTranslator(viewerB);
        first = viewerA->findChild<QTranslator*>();
        second = viewerB->findChild<QTranslator*>();
        QVERIFY(first && second && first != second);
        // Each viewer's translator is its own; the host's language search never picks them up.
        QCOMPARE(fonti18n::hostLanguage(), QStringLiteral("sv"));
        delete viewerA;
        QVERIFY(!first);
        QVERIFY(second);
        delete viewerB;
    }
    QVERIFY(!second);
}

void TestPluginI18n::viewerTextsFollowTheHost()
{
    const Message message = firstTranslated(QStringLiteral("de"));
    QVERIFY2(!message.source.isEmpty(), "de.ts has no translated message");
    const QString english = QString::fromUtf8(message.source);
    // Baseline: with no translator installed, translate() returns the source text.
    QCOMPARE(QCoreApplication::translate(message.context, message.source), english);

    addHostTranslator(QStringLiteral("de_DE"));
    auto* viewer = new QObject;
    fonti18n::installTranslator(viewer);
    QCOMPARE(QCoreApplication::translate(message.context, message.source), message.translation);
    delete viewer;
    // English again once the viewer is gone, although the host's translator stays.
    QCOMPARE(QCoreApplication::translate(message.context, message.source), english);
}

void TestPluginI18n::resourcesAreUncompressed()
{
    // Written out by hand, so an added language is checked only once it is listed here. The 17
    // names match the number of .ts files tst_translations_sources.cpp expects.
    const QStringList languages{"ar", "de",    "es", "fr", "id", "it", "ja",    "ko",   "no",
                                "pl", "pt_BR", "ru", "sv", "uk", "vi", "zh_CN", "zh_TW"};
    for (const QString& language : languages) {
        const QResource resource(QStringLiteral(":/i18n/%1.qm").arg(language));
        QVERIFY2(resource.isValid(), qPrintable(language));
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    }
    // English needs no file, as the source texts are already English.
    QVERIFY(!QResource(QStringLiteral(":/i18n/en.qm")).isValid());
}

QTEST_GUILESS_MAIN(TestPluginI18n)
#include "tst_plugin_i18n.moc"
