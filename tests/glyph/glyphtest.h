#pragma once

// Shared by the glyph inspector tests: the fixture fonts, the values expected of them, and fonts
// built the way the main view builds its glyph font.

#include "engine/fontinspectorengine.h"
#include "tabs/glyph/glyphguideid.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QJsonArray>
#include <QtGlobal>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdlib>

namespace glyphtest {

inline QString fontPath(const char* file)
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/") + QLatin1String(file);
}

// Registers a fixture and returns its family, or an empty text.
inline QString addFont(const char* file)
{
    const int id = QFontDatabase::addApplicationFont(fontPath(file));
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

// As the main view builds the glyph font: family, point size, and every axis value.
inline QFont viewFont(const QString& family, int pointSize, const QHash<QByteArray, float>& axes = {})
{
    QFont font(QStringList{family});
    font.setPointSize(pointSize);
    for (auto it = axes.cbegin(); it != axes.cend(); ++it) {
        if (const auto tag = QFont::Tag::fromString(it.key())) {
            font.setVariableAxis(*tag, it.value());
        }
    }
    return font;
}

// What fontTools read from the fixture fonts (tests/fixtures/fx_glyph.py), in font units.
struct Expected
{
    int glyphIndex = 0;
    QString glyphName;
    int unitsPerEm = 0;
    int advance = 0;
    QRectF bounds; // y up: (xMin, yMin) to (xMax, yMax)
    int underlinePosition = 0;
    int underlineThickness = 0;
    int strikeoutPosition = 0;
    int strikeoutSize = 0;
    int ascent = 0;
    int descent = 0; // positive below the baseline
    int contours = -1; // TrueType only
    QList<QPointF> points;
    QList<bool> onCurve;
    bool valid = false;
};

inline Expected expected(const char* key)
{
    QFile file(QStringLiteral(GLYPHARY_FIXTURE_DIR "/glyph/expect.json"));
    Expected e;
    if (!file.open(QIODevice::ReadOnly)) {
        return e;
    }
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String(key)).toObject();
    if (o.isEmpty()) {
        return e;
    }
    e.glyphIndex = o.value(QLatin1String("glyphIndex")).toInt();
    e.glyphName = o.value(QLatin1String("glyphName")).toString();
    e.unitsPerEm = o.value(QLatin1String("unitsPerEm")).toInt();
    e.advance = o.value(QLatin1String("advance")).toInt();
    const QJsonArray b = o.value(QLatin1String("bounds")).toArray();
    e.bounds = QRectF(QPointF(b[0].toDouble(), b[1].toDouble()), QPointF(b[2].toDouble(), b[3].toDouble()));
    const QJsonArray u = o.value(QLatin1String("underline")).toArray();
    e.underlinePosition = u[0].toInt();
    e.underlineThickness = u[1].toInt();
    const QJsonArray s = o.value(QLatin1String("strikeout")).toArray();
    e.strikeoutPosition = s[0].toInt();
    e.strikeoutSize = s[1].toInt();
    e.ascent = o.value(QLatin1String("ascent")).toInt();
    e.descent = o.value(QLatin1String("descent")).toInt();
    if (o.contains(QLatin1String("contours"))) {
        e.contours = o.value(QLatin1String("contours")).toInt();
        for (const QJsonValue p : o.value(QLatin1String("points")).toArray()) {
            e.points.append(QPointF(p.toArray()[0].toDouble(), p.toArray()[1].toDouble()));
        }
        for (const QJsonValue f : o.value(QLatin1String("onCurve")).toArray()) {
            e.onCurve.append(f.toBool());
        }
    }
    e.valid = true;
    return e;
}

// The offscreen platform warns each time a shown window's size hints change; nothing else is dropped.
inline void quietSizeHintWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text == QLatin1String("This plugin does not support propagateSizeHints()")) {
            return;
        }
        previous(type, context, text);
    });
}

// A face with an underline only, in font units.
inline FontDecorationMetrics underlineOnly(int unitsPerEm, int position, int thickness)
{
    FontDecorationMetrics deco;
    deco.unitsPerEm = unitsPerEm;
    deco.hasUnderline = true;
    deco.underlinePosition = position;
    deco.underlineThickness = thickness;
    return deco;
}

// The pixel size Qt gives a point-sized font on the test screen.
inline double pixelSizeOf(const QFont& font)
{
    return font.pointSizeF() * QFontMetricsF(font).fontDpi() / 72.0;
}

// Every guide of the canvas, for hiding them all.
inline QSet<GlyphGuideId> allGuides()
{
    QSet<GlyphGuideId> all;
    for (int i = 0; i < 11; ++i) {
        all.insert(GlyphGuideId(i));
    }
    return all;
}

// The pixels that differ from the background: the ink of what was drawn.
inline QRect inkBounds(const QImage& image, const QColor& background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                96) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace glyphtest
