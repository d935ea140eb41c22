// Test-only tool: opens a font file with the engine and prints, as JSON on standard output, what the
// engine reports for every face, for the independent checker (crosscheck.py).
//   glyphary_engine_dump [--outlines N] [--summary] FILE
// With --outlines N, the outlines of N code points per face (spread over the map; at the default
// instance and, for variable faces, with every axis at its maximum) are included. With --summary, the same
// queries run but only their sizes are printed. Exit code 0 when the file opened, 1 when not, 2 on bad
// arguments.

#include "engine/fontinspectorengine.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

QJsonArray toArray(const QList<uint>& values)
{
    QJsonArray array;
    for (uint v : values)
        array.append(qint64(v));
    return array;
}

QJsonObject summarizeFace(FontInspectorEngine& engine, int face)
{
    const FontInspectionData& data = engine.inspectFace(face);
    return QJsonObject{{QStringLiteral("nameRecords"), int(data.nameRecords.size())},
                       {QStringLiteral("axes"), int(data.axes.size())},
                       {QStringLiteral("instances"), int(data.namedInstances.size())},
                       {QStringLiteral("features"), int(data.features.size())},
                       {QStringLiteral("codePoints"), int(engine.faceCodePoints(face).size())},
                       {QStringLiteral("glyphNames"), int(engine.faceGlyphNames(face).size())}};
}

QJsonObject dumpFace(FontInspectorEngine& engine, int face, int outlineSamples)
{
    const FontInspectionData& data = engine.inspectFace(face);
    QJsonObject out;

    QJsonArray names;
    for (const FontNameRecord& record : data.nameRecords)
        names.append(QJsonArray{record.label, record.value});
    out.insert(QStringLiteral("nameRecords"), names);

    QJsonArray axes;
    for (const FontVariableAxisInfo& axis : data.axes) {
        axes.append(QJsonObject{{QStringLiteral("tag"), QString::fromLatin1(axis.tag)},
                                {QStringLiteral("name"), axis.name},
                                {QStringLiteral("min"), double(axis.minimum)},
                                {QStringLiteral("default"), double(axis.defaultValue)},
                                {QStringLiteral("max"), double(axis.maximum)}});
    }
    out.insert(QStringLiteral("axes"), axes);

    QJsonArray instances;
    for (const FontNamedInstance& instance : data.namedInstances) {
        QJsonArray coords;
        for (float c : instance.coordinates)
            coords.append(double(c));
        instances.append(
            QJsonObject{{QStringLiteral("name"), instance.name}, {QStringLiteral("coordinates"), coords}});
    }
    out.insert(QStringLiteral("instances"), instances);

    QJsonArray features;
    for (const FontFeatureInfo& feature : data.features)
        features.append(QString::fromLatin1(feature.tag));
    out.insert(QStringLiteral("features"), features);

    const QList<uint>& codePoints = engine.faceCodePoints(face);
    out.insert(QStringLiteral("codePoints"), toArray(codePoints));
    out.insert(QStringLiteral("glyphIds"), toArray(engine.faceCodePointGlyphIds(face)));
    QJsonArray glyphNames;
    for (const QString& name : engine.faceGlyphNames(face))
        glyphNames.append(name);
    out.insert(QStringLiteral("glyphNames"), glyphNames);

    // Outlines at the default instance and, for a variable face, with every axis at its maximum.
    QHash<QByteArray, float> upper;
    for (const FontVariableAxisInfo& axis : data.axes)
        upper.insert(axis.tag, axis.maximum);
    QJsonArray outlines;
    if (outlineSamples > 0 && !codePoints.isEmpty()) {
        const qsizetype count = codePoints.size();
        const qsizetype samples = std::min<qsizetype>(count, outlineSamples);
        for (qsizetype s = 0; s < samples; ++s) {
            const uint cp = codePoints[samples == 1 ? 0 : s * (count - 1) / (samples - 1)];
            for (int at = 0; at < (upper.isEmpty() ? 1 : 2); ++at) {
                const GlyphOutlineData outline =
                    engine.glyphOutline(face, cp, at == 0 ? QHash<QByteArray, float>() : upper);
                QJsonArray ends;
                for (int end : outline.contourEnds)
                    ends.append(end);
                outlines.append(QJsonObject{
                    {QStringLiteral("codePoint"), qint64(cp)},
                    {QStringLiteral("at"), at == 0 ? QStringLiteral("default") : QStringLiteral("max")},
                    {QStringLiteral("valid"), outline.valid},
                    {QStringLiteral("contours"), outline.contourCount},
                    {QStringLiteral("points"), outline.pointCount},
                    {QStringLiteral("contourEnds"), ends}});
            }
        }
    }
    out.insert(QStringLiteral("outlines"), outlines);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    int outlineSamples = 0;
    bool summary = false;
    QString path;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--outlines") == 0 && i + 1 < argc) {
            outlineSamples = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--summary") == 0) {
            summary = true;
        } else if (path.isEmpty()) {
            path = QFile::decodeName(argv[i]);
        } else {
            std::fprintf(stderr, "usage: %s [--outlines N] [--summary] FILE\n", argv[0]);
            return 2;
        }
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--outlines N] [--summary] FILE\n", argv[0]);
        return 2;
    }

    FontInspectorEngine engine;
    const bool opened = engine.openFile(path);
    QJsonArray faces;
    for (int face = 0; face < engine.faceCount(); ++face)
        faces.append(summary ? summarizeFace(engine, face) : dumpFace(engine, face, outlineSamples));
    const QJsonObject root{{QStringLiteral("file"), path},
                           {QStringLiteral("opened"), opened},
                           {QStringLiteral("faceCount"), engine.faceCount()},
                           {QStringLiteral("faces"), faces}};
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return opened ? 0 : 1;
}
