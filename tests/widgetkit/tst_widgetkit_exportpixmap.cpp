/*
 * Checks what pixel size fontui::exportPixmap gives a page at a device pixel ratio, and when it
 * refuses with a null pixmap. sizes_data lists the page, the ratio and the expected device pixels,
 * and sizes runs once per row. An empty expected size stands for a refusal, so that row ends after
 * the null check.
 */
#include "widgetkit/exportpixmap.h"

#include <QGuiApplication>
#include <QTest>

#include <limits>

class TestWidgetkitExportPixmap : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
};

void TestWidgetkitExportPixmap::sizes_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels"); // empty: refused
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("ratio 1") << QSizeF(200, 100) << 1.0 << QSize(200, 100);
    // 100.2 * 1.5 = 150.3 and 50.5 * 1.5 = 75.75: both go up to the next whole pixel.
    QTest::newRow("rounded up") << QSizeF(100.2, 50.5) << 1.5 << QSize(151, 76);
    QTest::newRow("ratio 2") << QSizeF(640, 480) << 2.0 << QSize(1280, 960);
    QTest::newRow("largest side") << QSizeF(32767, 10) << 1.0 << QSize(32767, 10);
    // 16384 * 2 = 32768, one past the largest side: the limit applies to device pixels, not to the
    // page.
    QTest::newRow("side too large") << QSizeF(16384, 10) << 2.0 << QSize();
    QTest::newRow("memory limit") << QSizeF(8192, 8192) << 1.0 << QSize(8192, 8192);
    QTest::newRow("above memory limit") << QSizeF(8192, 8193) << 1.0 << QSize();
    QTest::newRow("long text page") << QSizeF(2356, 42346) << 2.0 << QSize();
    QTest::newRow("empty") << QSizeF(0, 100) << 1.0 << QSize();
    QTest::newRow("invalid") << QSizeF(-1, -1) << 1.0 << QSize();
    QTest::newRow("nan ratio") << QSizeF(100, 100) << nan << QSize();
    QTest::newRow("infinite page") << QSizeF(inf, 100) << 1.0 << QSize();
    QTest::newRow("zero ratio") << QSizeF(100, 100) << 0.0 << QSize();
}

void TestWidgetkitExportPixmap::sizes()
{
    QFETCH(QSizeF, page);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    const QPixmap pixmap = fontui::exportPixmap(page, ratio);
    if (pixels.isEmpty()) {
        QVERIFY(pixmap.isNull());
        return;
    }
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), pixels);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
}

QTEST_MAIN(TestWidgetkitExportPixmap)
#include "tst_widgetkit_exportpixmap.moc"
