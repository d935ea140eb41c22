// The glyph canvas given glyphs whose boxes are absurd at its size (the face registered as it is,
// not emptied): it draws without crashing, and large sane glyphs still fill it with ink.

#include "tabs/glyph/glyphpreviewwidget.h"
#include "tests/widgetkit/craftedtest.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtTest>

// One data-driven test renders every glyph through a real canvas at device pixel ratios 1 and 2.
// Rows that expect no particular ink pass simply by getting through the render.
class TestGlyphCraftedGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void canvasDrawsAbsurdAndLargeGlyphs_data();
    void canvasDrawsAbsurdAndLargeGlyphs();
};

void TestGlyphCraftedGlyphs::initTestCase()
{
    fontui::setWin11OrLaterOverrideForTest(false);
    // When this check fails, Qt Test runs none of the test functions, so no row ever measures a
    // fallback font in place of a crafted one.
    QVERIFY(craftedtest::registerRaw());
}

void TestGlyphCraftedGlyphs::canvasDrawsAbsurdAndLargeGlyphs_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("fillsCentre");

    // Eight rows for each ratio, sixteen in all. The ratio is part of the row name, which keeps
    // the two passes apart in the log.
    for (const double ratio : {1.0, 2.0}) {
        QTest::addRow("delta X at %g", ratio) << craftedtest::deltaFamily() << 0x58u << ratio << false;
        QTest::addRow("composite of X at %g", ratio) << craftedtest::deltaFamily() << 0x59u << ratio << false;
        QTest::addRow("2,000 em at %g", ratio) << craftedtest::tinyFamily() << 0x5Au << ratio << false;
        QTest::addRow("2,000 em from its origin at %g", ratio) << craftedtest::tinyFamily() << 0x52u << ratio << false;
        // 20 em from the pen origin: the square covers the canvas's centre.
        QTest::addRow("20 em at %g", ratio) << craftedtest::deltaFamily() << 0x57u << ratio << true;
        QTest::addRow("CFF delta X at %g", ratio) << craftedtest::cffFamily() << 0x58u << ratio << false;
        QTest::addRow("CFF 20 em at %g", ratio) << craftedtest::cffFamily() << 0x57u << ratio << true;
        // Here fillsCentre is false although ink is expected: the test singles out code point 0x41
        // and asks only that some ink is drawn.
        QTest::addRow("ordinary A at %g", ratio) << craftedtest::deltaFamily() << 0x41u << ratio << false;
    }
}

void TestGlyphCraftedGlyphs::canvasDrawsAbsurdAndLargeGlyphs()
{
    QFETCH(QString, family);
    QFETCH(uint, codePoint);
    QFETCH(double, ratio);
    QFETCH(bool, fillsCentre);

    QFont font(QStringList{family});
    font.setPixelSize(24);
    const QPalette palette = kittest::lightPalette();
    GlyphPreviewWidget canvas;
    canvas.setPalette(palette);
    canvas.setDpr(ratio);
    canvas.resize(400, 440);
    canvas.setHiddenGuides({GlyphGuideId::Baseline, GlyphGuideId::Center, GlyphGuideId::Advance,
                            GlyphGuideId::Ascent, GlyphGuideId::Descent, GlyphGuideId::CapHeight,
                            GlyphGuideId::XHeight, GlyphGuideId::BBox, GlyphGuideId::Bearings,
                            GlyphGuideId::Underline, GlyphGuideId::Strikeout},
                           false);
    const QFontMetricsF metrics(font);
    // The cast to one UTF-16 unit loses nothing because the rows use code points from 0x41 to
    // 0x5A; a code point above 0xFFFF would be cut short here.
    const QString text{QChar(char16_t(codePoint))};
    canvas.setGlyphData(codePoint, font, metrics.boundingRect(text), metrics.horizontalAdvance(text),
                        FontDecorationMetrics(), GlyphOutlineData());
    // The image is sized in device pixels, so ratio 2 gives 800 x 880 for the 400 x 440 canvas.
    // Setting the same ratio on the image lets the render fill it; otherwise the canvas would
    // cover only the top left quarter.
    QImage image(canvas.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    canvas.render(&image);

    const QColor ink = palette.color(QPalette::Text);
    const QRect inked = kittest::boundsOf(image, ink, 8);
    if (fillsCentre) {
        const QColor centre = kittest::pixel(image, image.width() / 2, image.height() / 2);
        QVERIFY2(kittest::near(centre, ink, 8), qPrintable(kittest::describe(centre)));
    } else if (codePoint == 0x41) {
        QVERIFY(!inked.isEmpty());
    }
}

QTEST_MAIN(TestGlyphCraftedGlyphs)
#include "tst_glyph_craftedglyphs.moc"
