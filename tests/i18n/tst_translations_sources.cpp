// Every text the sources pass through tr() (as lupdate finds them) is in each translation source
// under the same context, so a context typo or a retyped text cannot stay untranslated unnoticed.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

using Message = std::pair<QString, QString>; // context, source

// The (context, source) pairs of a .ts file; with finishedOnly, those that have a finished
// translation.
QSet<Message> readMessages(const QString& path, bool finishedOnly)
{
    QSet<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context, source;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                source.clear(), unfinished = false;
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (!finishedOnly || !unfinished)
                messages.insert({context, source});
        }
    }
    return messages;
}

} // namespace

class TestTranslationSources : public QObject
{
    Q_OBJECT

private slots:
    void everyTrTextIsTranslated();
};

void TestTranslationSources::everyTrTextIsTranslated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString scanned = dir.filePath(QStringLiteral("scanned.ts"));
    const QDir top(QStringLiteral(GLYPHARY_SOURCE_DIR));
    QStringList folders;
    for (const char* folder : {"engine", "widgetkit", "view", "plugin", "tabs"}) {
        if (top.exists(QLatin1String(folder)))
            folders << top.filePath(QLatin1String(folder));
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(GLYPHARY_LUPDATE),
                  QStringList{"-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h,ui"}
                      + folders + QStringList{"-ts", scanned});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    const QSet<Message> used = readMessages(scanned, false);
    // The form's labels at least: an empty scan would prove nothing.
    QVERIFY(used.contains({QStringLiteral("FontWidget"), QStringLiteral("Font family")}));

    const QStringList tsFiles = QDir(top.filePath(QStringLiteral("i18n"))).entryList({"*.ts"}, QDir::Files);
    QCOMPARE(tsFiles.size(), 17);
    for (const QString& ts : tsFiles) {
        const QSet<Message> translated = readMessages(top.filePath(QStringLiteral("i18n/") + ts), true);
        QStringList missing;
        for (const Message& m : used) {
            if (!translated.contains(m))
                missing << m.first + QStringLiteral(": ") + m.second;
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(ts + QStringLiteral(" lacks:\n") + missing.join(u'\n')));
    }
}

QTEST_GUILESS_MAIN(TestTranslationSources)
#include "tst_translations_sources.moc"
