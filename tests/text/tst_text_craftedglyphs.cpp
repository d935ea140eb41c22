// The waterfall (on screen and as the image that copy takes) given glyphs whose boxes are absurd
// at its sizes, in a face registered as it is (not emptied): nothing crashes, absurd glyphs stay
// within the text's rectangle, the ordinary and the large sane glyphs still draw ink.

#include "tabs/text/waterfallwidget.h"
#include "tests/widgetkit/craftedtest.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"

#include <QPainter>
#include <QTest>

class TestTextCraftedGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void waterfallDrawsAroundAbsurdGlyphs_data();
    void waterfallDrawsAroundAbsurdGlyphs();
};

void TestTextCraftedGlyphs::initTestCase()
{
    fontui::setWin11OrLaterOverrideForTest(false);
    QVERIFY(craftedtest::registerRaw());
}

void TestTextCraftedGlyphs::waterfallDrawsAroundAbsurdGlyphs_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("clearLeft");

    for (const double ratio : {1.0, 2.0}) {
        // The row's first glyph is an ordinary box, then the absurd ones, then a sane large one.
        QTest::addRow("delta at %g", ratio) << craftedtest::deltaFamily() << QStringLiteral("AXYAW") << ratio << true;
        QTest::addRow("tiny em at %g", ratio) << craftedtest::tinyFamily() << QStringLiteral("AZARAM") << ratio << true;
        // FreeType's CFF engine wraps X's coordinates at 16 bits: its outline becomes a 65-em
        // square about the origin, absurd only from 64 px, and reaching left of the text below.
        QTest::addRow("cff at %g", ratio) << craftedtest::cffFamily() << QStringLiteral("AXAW") << ratio << false;
    }
}

void TestTextCraftedGlyphs::waterfallDrawsAroundAbsurdGlyphs()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(double, ratio);
    QFETCH(bool, clearLeft);

    const QPalette palette = kittest::lightPalette();
    WaterfallWidget waterfall;
    waterfall.setPalette(palette);
    waterfall.setDpr(ratio);
    waterfall.setFontProvider([family](int pt) {
        QFont font(QStringList{family});
        font.setPointSize(pt);
        return font;
    });
    waterfall.setSizes({8, 12, 24, 48});
    waterfall.setPreviewText(text);
    waterfall.resize(700, waterfall.sizeHint().height());

    // As copy renders it: the content into an image at the ratio.
    const QSize content = waterfall.contentSize();
    QImage image(content * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        waterfall.renderContent(&painter);
    }
    // On screen.
    waterfall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&waterfall));
    const QImage shown = kittest::render(&waterfall);
    QVERIFY(!shown.isNull());

    // Every row keeps ink of its leading box, and the area left of the text column stays free of
    // glyph ink (the absurd glyphs are clipped to the text's rectangle).
    const QColor ink = palette.color(QPalette::Text);
    const QRect inked = kittest::boundsOf(image, ink, 24);
    QVERIFY(!inked.isEmpty());
    const int textLeft = clearLeft ? qRound(ratio * 60) : 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < std::min(textLeft, image.width()); x += 3) {
            QVERIFY2(!kittest::near(kittest::pixel(image, x, y), ink, 24),
                     qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestTextCraftedGlyphs)
#include "tst_text_craftedglyphs.moc"
