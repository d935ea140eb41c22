// A host that scales by the system's font DPI instead of Qt's ratio (192 dpi, Qt ratio 1): point
// sizes already grow, so the host's ratio must not enlarge caption fonts a second time.

#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"
#include "widgetkit/valuebadge.h"

#include <QtTest>

class TestWidgetkitFontDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionFontAtFontDpi();
};

void TestWidgetkitFontDpi::initTestCase()
{
    QVERIFY(kittest::useBoxFont(9.0));
}

void TestWidgetkitFontDpi::captionFontAtFontDpi()
{
    QWidget parent;
    QWidget child(&parent);
    QCOMPARE(child.devicePixelRatioF(), 1.0);
    QCOMPARE(child.logicalDpiY(), 192);
    QCOMPARE(fontui::scaledCaptionFont(&child, 2.0, -1, 8, 0.88).pointSizeF(), 8.0);
    fontui::ValueBadge badge(2.0, QStringLiteral("-20.0"), &parent);
    QCOMPARE(badge.font().pointSizeF(), 8.0);
    // Pixel sizes do not follow the font DPI: they still scale through the minimum.
    QFont pixelFont(QStringList{kittest::boxFontFamily()});
    pixelFont.setPixelSize(10);
    parent.setFont(pixelFont);
    QCOMPARE(fontui::scaledCaptionFont(&child, 2.0, -1, 8, 0.88).pixelSize(), 16);
}

int main(int argc, char** argv)
{
    // Before the application exists, without Qt's own scaling.
    qputenv("QT_FONT_DPI", "192");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    TestWidgetkitFontDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgetkit_fontdpi.moc"
