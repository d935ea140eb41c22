/*
 * Checks three text limiting functions against tables of input and expected output: a cut by
 * UTF-16 units, the shortened preset label and the elision to a pixel width. Each data method
 * fills rows that the test method of the same name fetches one at a time. The first two compare
 * with results written out by hand, the last with what Qt gives for the same text. initTestCase
 * loads both fixture fonts first, because the elision rows refer to their families.
 */
#include "tabs/text/textlimits.h"

#include "texttest.h"

#include <QFontMetricsF>
#include <QTest>

class TestTextLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void safeLeft_data();
    void safeLeft();
    void elidePresetLabel_data();
    void elidePresetLabel();
    void elideRightMatchesWholeLine_data();
    void elideRightMatchesWholeLine();

private:
    QString boxes;
    QString scripts;
};

void TestTextLimits::initTestCase()
{
    boxes = texttest::addFixtureFont("text_boxes.ttf");
    scripts = texttest::addFixtureFont("text_scripts.ttf");
    QVERIFY(!boxes.isEmpty());
    QVERIFY(!scripts.isEmpty());
}

void TestTextLimits::safeLeft_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // This character lies outside the 16-bit range, so QString stores it as two units, a high and
    // a low surrogate.
    const QString pair = QString::fromUcs4(U"\U0001F680");
    QTest::newRow("negative") << QStringLiteral("abc") << -1 << QString();
    QTest::newRow("zero") << QStringLiteral("abc") << 0 << QString();
    QTest::newRow("shorter") << QStringLiteral("abcdef") << 3 << QStringLiteral("abc");
    QTest::newRow("exact") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
    QTest::newRow("longer") << QStringLiteral("abc") << 10 << QStringLiteral("abc");
    // The units are a, b, high, low, c. Three units would end on the high half, so the cut steps
    // back to two; with four, in the next row, the pair fits whole.
    QTest::newRow("pair split") << QStringLiteral("ab") + pair + QStringLiteral("c") << 3 << QStringLiteral("ab");
    QTest::newRow("pair kept") << QStringLiteral("ab") + pair + QStringLiteral("c") << 4
                               << QStringLiteral("ab") + pair;
    QTest::newRow("only a pair") << pair << 1 << QString();
}

void TestTextLimits::safeLeft()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(textlimits::safeLeft(text, n), expected);
}

void TestTextLimits::elidePresetLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    const QString ellipsis(QChar(0x2026));
    const QString pair = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("short") << QStringLiteral("Grandma") << QStringLiteral("Grandma");
    QTest::newRow("20") << QString(20, QLatin1Char('a')) << QString(20, QLatin1Char('a'));
    // One unit over the limit of 20: 19 units stay and the ellipsis takes the twentieth.
    QTest::newRow("21") << QString(21, QLatin1Char('a')) << QString(19, QLatin1Char('a')) + ellipsis;
    // 18 + 2 + 2 = 22 units, so the name is cut. Keeping 19 would split the pair, so 18 stay and
    // the label is 19 units long with its ellipsis.
    QTest::newRow("pair at 18") << QString(18, QLatin1Char('a')) + pair + QStringLiteral("bc")
                                << QString(18, QLatin1Char('a')) + ellipsis;
    QTest::newRow("pair ends at 20") << QString(18, QLatin1Char('a')) + pair << QString(18, QLatin1Char('a')) + pair;
}

void TestTextLimits::elidePresetLabel()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QCOMPARE(textlimits::elidePresetLabel(name), label);
}

void TestTextLimits::elideRightMatchesWholeLine_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    const QString line = QString(QStringLiteral("Every glyph of a long specimen line ")).repeated(300);
    const QString mixed = QString::fromUtf8("Ωμέγα \u0416\u0436 Àbc \u03b1\u03b2 ").repeated(700);
    for (int width : {0, 1, 37, 333, 1999}) {
        QTest::addRow("boxes 10pt, %d px", width) << boxes << 10.0 << line << width;
        QTest::addRow("boxes 72pt, %d px", width) << boxes << 72.0 << line << width;
        QTest::addRow("scripts 14pt, %d px", width) << scripts << 14.0 << mixed << width;
    }
    QTest::newRow("fits") << boxes << 10.0 << QStringLiteral("short") << 500;
    QTest::newRow("one long word") << boxes << 12.0 << QString(10000, QLatin1Char('x')) << 640;
    QTest::newRow("pair at the cut") << scripts << 12.0
                                     << QString::fromUcs4(U"\U0001F680").repeated(4000) << 400;
}

void TestTextLimits::elideRightMatchesWholeLine()
{
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    QFETCH(QString, text);
    QFETCH(int, width);
    const QFontMetricsF metrics(texttest::fixtureFont(family, pointSize));
    // Qt's own elision of the whole string is the reference, so elideRight must agree with it
    // exactly, down to width 0 and for text that needs no cut.
    QCOMPARE(textlimits::elideRight(metrics, text, width), metrics.elidedText(text, Qt::ElideRight, width));
}

QTEST_MAIN(TestTextLimits)
#include "tst_text_limits.moc"
