// The glyph canvas on colour glyphs: COLR layers that lie far outside an empty base glyph are drawn
// where they are, and colour bitmap glyphs (CBDT, CBDT beside outlines) are drawn whole, one glyph
// after another.

#include "tabs/glyph/glyphinspectorshared_p.h"
#include "tabs/glyph/glyphpreviewwidget.h"
#include "tests/glyph/glyphtest.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/colorfonttables.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QtTest>

using glyphtest::allGuides;
using glyphtest::inkBounds;

namespace {

QString addCrafted(const char* file)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/") +
                                                     QLatin1String(file));
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

QString textOf(uint cp)
{
    const char32_t ucs4 = cp;
    return QString::fromUcs4(&ucs4, 1);
}

QString describe(const QRectF& rect)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A canvas showing only its glyph.
struct Canvas
{
    GlyphPreviewWidget widget;

    Canvas()
    {
        widget.setPalette(kittest::lightPalette());
        widget.resize(420, 440);
        widget.setHiddenGuides(allGuides(), false);
    }

    QImage show(uint cp, const QFont& font)
    {
        widget.setGlyphData(cp, font, QRectF(), 0, FontDecorationMetrics(), GlyphOutlineData());
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        widget.render(&image);
        return image;
    }
};

// Where the canvas puts the pen: the advance centred, the span from ascent to descent centred.
QPointF penOf(const QRawFont& raw, quint32 glyph, const QSizeF& canvas)
{
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(QList<quint32>{glyph});
    const double advance = advances.isEmpty() ? 0.0 : advances.first().x();
    return QPointF(canvas.width() / 2 - advance / 2, canvas.height() / 2 + (raw.ascent() - raw.descent()) / 2);
}

} // namespace

class TestGlyphColour : public QObject
{
    Q_OBJECT

private slots:
    void layersFarOutsideAnEmptyBase_data();
    void layersFarOutsideAnEmptyBase();
    void bitmapGlyphsDrawnWhole_data();
    void bitmapGlyphsDrawnWhole();
    void tablesReadOnceAcrossGlyphsAndSizes();
};

void TestGlyphColour::layersFarOutsideAnEmptyBase_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("COLR version 0 layers") << QStringLiteral("colour_layers.ttf");
    QTest::newRow("COLR version 1 paint graph") << QStringLiteral("colour_paint.ttf");
}

void TestGlyphColour::layersFarOutsideAnEmptyBase()
{
    QFETCH(QString, file);
    const QString family = addCrafted(file.toLatin1().constData());
    QVERIFY(!family.isEmpty());
    const QFont font = glyphtest::viewFont(family, 12);
    const QRawFont raw = QRawFont::fromFont(inspectorMeasureFont(font));
    QVERIFY(raw.isValid());
    const QList<quint32> glyphs = raw.glyphIndexesForString(textOf(0xE000));
    QCOMPARE(glyphs.size(), 1);
    // The base glyph has no outline of its own.
    QVERIFY(raw.pathForGlyph(glyphs.first()).isEmpty());

    Canvas canvas;
    const QImage image = canvas.show(0xE000, font);
    const QPointF pen = penOf(raw, glyphs.first(), canvas.widget.size());
    const double unit = raw.pixelSize() / 1000.0;
    // The fixture's layers in font units (y up): red left of the origin and high, blue right of the
    // advance and low.
    const struct
    {
        QColor colour;
        QRectF units;
    } layers[] = {{QColor(219, 31, 31), QRectF(QPointF(-1200, 1100), QPointF(-800, 1500))},
                  {QColor(41, 79, 219), QRectF(QPointF(1300, -900), QPointF(1700, -500))}};
    for (const auto& layer : layers) {
        const QRectF want(pen.x() + layer.units.left() * unit, pen.y() - layer.units.bottom() * unit,
                          layer.units.width() * unit, layer.units.height() * unit);
        QVERIFY(QRectF(canvas.widget.rect()).contains(want));
        const QRect drawn = kittest::boundsOf(image, layer.colour, 6);
        QVERIFY2(!drawn.isEmpty(), qPrintable(kittest::describe(layer.colour)));
        const double off = std::max({std::abs(drawn.left() - want.left()), std::abs(drawn.top() - want.top()),
                                     std::abs(drawn.right() + 1 - want.right()),
                                     std::abs(drawn.bottom() + 1 - want.bottom())});
        QVERIFY2(off <= 1.5, qPrintable(describe(drawn) + QStringLiteral(" against ") + describe(want)));
    }
}

void TestGlyphColour::bitmapGlyphsDrawnWhole_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<uint>>("cps");
    QTest::addColumn<QList<QColor>>("colours");

    // Each glyph's ink colour in the fixture's large strike; every glyph after the first is drawn by
    // a face the canvas has already measured once.
    const QList<uint> all{0x1F7E5, 0x1F7E6, 0x1F7E7, 0x1F7E9, 0x1F7EA};
    const QList<QColor> colours{QColor(220, 30, 30), QColor(40, 80, 220), QColor(240, 120, 20), QColor(30, 160, 60),
                                QColor(150, 60, 200)};
    QTest::newRow("CBDT") << QStringLiteral("fx_characters_colour.ttf") << all << colours;
    // Its bitmaps reach below the baseline, where the outlines beside them do not.
    QTest::newRow("CBDT beside outlines") << QStringLiteral("fx_characters_hybrid.ttf") << all << colours;
}

void TestGlyphColour::bitmapGlyphsDrawnWhole()
{
    QFETCH(QString, file);
    QFETCH(QList<uint>, cps);
    QFETCH(QList<QColor>, colours);
    const QString family = glyphtest::addFont(file.toLatin1().constData());
    QVERIFY(!family.isEmpty());
    const QFont font = glyphtest::viewFont(family, 12);
    const QColor base = kittest::lightPalette().color(QPalette::Base);

    Canvas canvas;
    for (qsizetype i = 0; i < cps.size(); ++i) {
        const QImage image = canvas.show(cps[i], font);
        const QRect drawn = inkBounds(image, base);

        // Qt's own drawing of the glyph at the same pen, unclipped.
        const QRawFont raw = QRawFont::fromFont(inspectorMeasureFont(font));
        const QList<quint32> glyphs = raw.glyphIndexesForString(textOf(cps[i]));
        QCOMPARE(glyphs.size(), 1);
        QImage reference(image.size(), QImage::Format_ARGB32_Premultiplied);
        reference.fill(base);
        {
            QPainter painter(&reference);
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(QList<QPointF>{QPointF()});
            painter.drawGlyphRun(penOf(raw, glyphs.first(), image.size()), run);
        }
        const QRect want = inkBounds(reference, base);
        QVERIFY2(!want.isEmpty(), qPrintable(QString::number(cps[i], 16)));
        QVERIFY2(QRect(QPoint(), image.size()).contains(want), qPrintable(describe(want)));
        QVERIFY2(drawn == want, qPrintable(QString::number(cps[i], 16) + QLatin1Char(' ') + describe(drawn) +
                                           QStringLiteral(" against ") + describe(want)));
        const QColor centre = image.pixelColor(drawn.center());
        QVERIFY2(kittest::near(centre, colours[i], 4), qPrintable(kittest::describe(centre)));
    }
}

void TestGlyphColour::tablesReadOnceAcrossGlyphsAndSizes()
{
    const QString family = addCrafted("colour_layers.ttf");
    QVERIFY(!family.isEmpty());
    Canvas canvas;
    canvas.show(0xE000, glyphtest::viewFont(family, 12));
    const int readings = ColorFontTables::readingsForTest();
    // Another glyph, another size, and the panel's own measurement at the normal size.
    canvas.show('A', glyphtest::viewFont(family, 12));
    canvas.show(0xE000, glyphtest::viewFont(family, 30));
    const QRawFont normal = QRawFont::fromFont(glyphtest::viewFont(family, 12));
    glyphInkBounds(normal, normal.glyphIndexesForString(QStringLiteral("A")).value(0));
    QCOMPARE(ColorFontTables::readingsForTest(), readings);
}

QTEST_MAIN(TestGlyphColour)
#include "tst_glyph_colour.moc"
