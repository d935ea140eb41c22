#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// The whole-viewer check of one file, run as tools/smoke.sh runs it: how it tells a font that works,
// a file the viewer refuses and a font whose pages are honestly too large to copy.
class TestHostSmoke : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void classifies_data();
    void classifies();

private:
    // A copy of a fixture with the em of its head table set to UNITS (0: unchanged).
    QString fixtureCopy(const QString& name, quint16 units);
    QTemporaryDir dir;
};

void TestHostSmoke::initTestCase()
{
    QVERIFY(dir.isValid());
}

QString TestHostSmoke::fixtureCopy(const QString& name, quint16 units)
{
    QFile source(QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/") + name);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = source.readAll();
    if (units != 0) {
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
        const int tables = qFromBigEndian<quint16>(bytes + 4);
        for (int i = 0; i < tables; ++i) {
            const int record = 12 + 16 * i;
            if (data.mid(record, 4) == "head") {
                const quint32 offset = qFromBigEndian<quint32>(bytes + record + 8);
                qToBigEndian<quint16>(units, reinterpret_cast<uchar*>(data.data()) + offset + 18);
            }
        }
    }
    const QString path = dir.filePath(QStringLiteral("%1-%2").arg(units).arg(name));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(data) != data.size())
        return {};
    return path;
}

void TestHostSmoke::classifies_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("plain") << "GlypharyFxPlugin-Regular.ttf" << 0 << 0 << QStringList();
    // FreeType takes no em below 16 units: a clean refusal.
    QTest::newRow("em of 8 units") << "GlypharyFxPlugin-Regular.ttf" << 8 << 3 << QStringList();
    // Glyphs of 1,000 units on a 16-unit em are 62 em tall: the text and waterfall pages grow far
    // past 32767 px, their copies are refused, and that alone is no failure.
    QTest::newRow("em of 16 units") << "GlypharyFxPlugin-Regular.ttf" << 16 << 0
                                    << QStringList{"note: text page: ", "note: waterfall page: "};
}

void TestHostSmoke::classifies()
{
    QFETCH(QString, fixture);
    QFETCH(int, units);
    QFETCH(int, exitCode);
    QFETCH(QStringList, notes);
    const QString font = fixtureCopy(fixture, quint16(units));
    QVERIFY(!font.isEmpty());
    QProcess process;
    process.setProgram(QStringLiteral(GLYPHARY_SMOKE_EXE));
    process.setArguments({QStringLiteral(GLYPHARY_PLUGIN_MODULE), font});
    process.start();
    QVERIFY(process.waitForFinished(300000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == exitCode, err.constData());
    if (exitCode == 3)
        QVERIFY2(err.contains("refused: "), err.constData());
    QStringList found;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("note: "))
            found << QString::fromUtf8(line);
    }
    QCOMPARE(found.size(), notes.size());
    for (int i = 0; i < notes.size(); ++i) {
        QVERIFY2(found.at(i).startsWith(notes.at(i)), qPrintable(found.at(i)));
        QVERIFY2(found.at(i).endsWith(QLatin1String(" px passes the export bounds, copy refused")), qPrintable(found.at(i)));
    }
}

QTEST_GUILESS_MAIN(TestHostSmoke)
#include "tst_host_smoke.moc"
