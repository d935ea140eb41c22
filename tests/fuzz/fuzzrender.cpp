// libFuzzer target: registers arbitrary bytes as the viewer registers a font (absurd glyphs
// emptied, an application font from data), and draws its first glyphs with the pages' own calls
// at the grid's, the waterfall's and the canvas's sizes into a small image, so that Qt's
// rasterisation of damaged glyphs runs.

#include "view/absurdglyphfilter.h"
#include "widgetkit/glyphboxguard.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <cstddef>
#include <cstdint>

namespace {

// Pixel sizes the pages draw at: the grid's glyphs (smallest and largest cell), waterfall rows
// from 8 pt to 72 pt at 96 dpi, the canvas's enlarged glyph.
constexpr int kPixelSizes[] = {15, 24, 43, 11, 16, 48, 96, 280};
// Leading glyph ids drawn besides the characters of the sample.
constexpr quint32 kFirstGlyphs = 24;

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "fuzz_render";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt warns for every glyph a damaged font fails to load: millions of lines otherwise.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

void drawFace(const QString& family)
{
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    const QString sample = QStringLiteral("Ag\u00e9\u0416\u05d0\u4e00");
    for (const int px : kPixelSizes) {
        QFont font(QStringList{family});
        font.setPixelSize(px);
        const QRawFont raw = QRawFont::fromFont(font);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::black);
        painter.setFont(font);
        // The grid's clipboard image and the waterfall's rows: text through the guard.
        GlyphBoxGuard::drawText(painter, QRectF(0, 0, 96, 96), Qt::AlignCenter, sample);
        if (raw.isValid()) {
            // The grid's and the canvas's glyph runs, also through a device scale of 2.
            QList<quint32> glyphs = raw.glyphIndexesForString(sample);
            for (quint32 glyph = 0; glyph < kFirstGlyphs; ++glyph) {
                glyphs.append(glyph);
            }
            QList<QPointF> positions;
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                positions.append(QPointF(4.0 * double(i), 0));
            }
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            GlyphBoxGuard::drawGlyphRun(painter, QPointF(8, 60), run, QRectF(4, 4, 88, 88));
            painter.scale(2, 2);
            GlyphBoxGuard::drawGlyphRun(painter, QPointF(4, 30), run);
        }
        painter.end();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    application();
    QByteArray font(reinterpret_cast<const char*>(data), qsizetype(size));
    AbsurdGlyphFilter::emptyGlyphs(font, AbsurdGlyphFilter::scan(font));
    const int id = QFontDatabase::addApplicationFontFromData(font);
    if (id < 0) {
        return 0;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) {
        drawFace(families.first());
    }
    GlyphBoxGuard::clearCache();
    QFontDatabase::removeApplicationFont(id);
    return 0;
}
