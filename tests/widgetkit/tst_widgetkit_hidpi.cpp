// Widgets that Qt itself draws at ratio 2: the host's ratio must not enlarge caption fonts a second time.

#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"
#include "widgetkit/valuebadge.h"

#include <QtTest>

class TestWidgetkitHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionFontAtQtRatio();
    void badgeAtQtRatio();
};

void TestWidgetkitHiDpi::initTestCase()
{
    QVERIFY(kittest::useBoxFont(9.0));
}

void TestWidgetkitHiDpi::captionFontAtQtRatio()
{
    QWidget parent;
    QWidget child(&parent);
    QCOMPARE(child.devicePixelRatioF(), 2.0);
    QCOMPARE(fontui::scaledCaptionFont(&child, 2.0, -1, 8, 0.88).pointSizeF(), 8.0);
    QCOMPARE(fontui::scaledCaptionFont(&child, 1.0, -1, 8, 0.88).pointSizeF(), 8.0);
    // Without a widget nothing says Qt scales already: the host's ratio applies.
    QCOMPARE(fontui::scaledCaptionFont(nullptr, 2.0, -1, 8, 0.88).pointSizeF(), 16.0);
    // Pixel-sized fonts scale only through the minimum.
    QFont pixelFont(QStringList{kittest::boxFontFamily()});
    pixelFont.setPixelSize(10);
    parent.setFont(pixelFont);
    QCOMPARE(fontui::scaledCaptionFont(&child, 2.0, -1, 8, 0.88).pixelSize(), 16);
}

void TestWidgetkitHiDpi::badgeAtQtRatio()
{
    QWidget owner;
    fontui::ValueBadge badge(2.0, QStringLiteral("-20.0"), &owner);
    QCOMPARE(badge.font().pointSizeF(), 8.0);
}

int main(int argc, char** argv)
{
    // Before the application exists: every screen then reports ratio 2.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestWidgetkitHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgetkit_hidpi.moc"
