// Test-only tool: opens a font file with the engine and prints, as JSON on standard output, what the
// engine reports for every face, for the independent checker (crosscheck.py).
//   glyphary_engine_dump [--outlines N] [--summary] [--full] FILE
// With --outlines N, the outlines of N code points per face (spread over the map; at the default
// instance and, for variable faces, with every axis at its maximum) are included. With --summary, the same
// queries run but only their sizes are printed. With --full, every other answer of the public interface is
// added (feature labels and groups, languages, decoration metrics, glyph identities, outline points, sample
// text, instance matching, face lookup), so two builds of the engine can be compared byte for byte.
// Exit code 0 when the file opened, 1 when not, 2 on bad arguments.

#include "engine/fontinspectorengine.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// JSON values have no unsigned type, and a qint64 holds the full range of uint without going
// negative. The order of the list is kept.
QJsonArray toArray(const QList<uint>& values)
{
    QJsonArray array;
    for (uint v : values)
        array.append(qint64(v));
    return array;
}

// Uses the same keys as dumpFace, but with counts where that one writes lists, and asks for no
// outlines. The reference to the inspection result is kept while more queries run on the same
// face, so it has to stay valid across them.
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

// The two flags are written beside the numbers, so a missing underline or strikeout can be told
// from one whose position and size happen to be 0.
QJsonObject decorationObject(const FontDecorationMetrics& m)
{
    return QJsonObject{{QStringLiteral("hasUnderline"), m.hasUnderline},
                       {QStringLiteral("underlinePosition"), m.underlinePosition},
                       {QStringLiteral("underlineThickness"), m.underlineThickness},
                       {QStringLiteral("hasStrikeout"), m.hasStrikeout},
                       {QStringLiteral("strikeoutPosition"), m.strikeoutPosition},
                       {QStringLiteral("strikeoutSize"), m.strikeoutSize},
                       {QStringLiteral("unitsPerEm"), m.unitsPerEm}};
}

// No match becomes JSON null, which a reader can tell from a matched instance with an empty name
// or no coordinates.
QJsonValue optionalInstance(const std::optional<FontNamedInstance>& instance)
{
    if (!instance)
        return QJsonValue();
    QJsonArray coords;
    for (float c : instance->coordinates)
        coords.append(double(c));
    return QJsonObject{{QStringLiteral("name"), instance->name}, {QStringLiteral("coordinates"), coords}};
}

// Returns the first record with exactly this label and ignores later ones. Without a match the
// result is an empty string, which callers simply use as one more search term, so a label renamed
// in the engine would change the probes without any error.
QString recordValue(const FontInspectionData& data, const char* label)
{
    for (const FontNameRecord& record : data.nameRecords) {
        if (record.label == QLatin1String(label))
            return record.value;
    }
    return QString();
}

// What the rest of the public interface answers for one face.
void addFullAnswers(FontInspectorEngine& engine, int face, QJsonObject& out)
{
    // Adds its answers to the object that dumpFace has already filled.
    const FontInspectionData& data = engine.inspectFace(face);
    QJsonArray features;
    for (const FontFeatureInfo& feature : data.features) {
        // One entry is positional: tag, label, whether it is on by default, and group index. A
        // comparison depends on this order.
        features.append(QJsonArray{QString::fromLatin1(feature.tag), feature.label, feature.defaultOn,
                                   FontInspectorEngine::featureGroupIndex(feature.tag)});
    }
    out.insert(QStringLiteral("featureInfo"), features);
    out.insert(QStringLiteral("localizedLanguages"), QJsonArray::fromStringList(data.localizedLanguages));
    out.insert(QStringLiteral("decoration"), decorationObject(data.decoration));

    // Three settings for the axes: all at the minimum, all at the maximum, and all 1000 above the
    // maximum, for example 1900 for an axis that ends at 900. The last shows how the engine treats
    // values out of range. For a face without axes the three stay empty and ask the same as the
    // default.
    QHash<QByteArray, float> lower;
    QHash<QByteArray, float> upper;
    QHash<QByteArray, float> odd;
    for (const FontVariableAxisInfo& axis : data.axes) {
        lower.insert(axis.tag, axis.minimum);
        upper.insert(axis.tag, axis.maximum);
        odd.insert(axis.tag, axis.maximum + 1000.0f);
    }
    out.insert(QStringLiteral("decorationAtMin"), decorationObject(engine.decorationMetrics(face, lower)));
    out.insert(QStringLiteral("decorationBeyondMax"), decorationObject(engine.decorationMetrics(face, odd)));
    out.insert(QStringLiteral("decorationDefault"), decorationObject(engine.decorationMetrics(face, {})));
    out.insert(QStringLiteral("probeSample"), engine.probeSampleForFace(face));

    // Identities and full outlines of up to 64 mapped code points, plus a few the face may not map.
    const QList<uint>& codePoints = engine.faceCodePoints(face);
    // 0xD800 is a lone surrogate and 0x110000 lies one past the last Unicode code point, so
    // neither can stand for a character. A fixed probe may come up again among the samples below;
    // duplicates are kept.
    QList<uint> probes{0x20, 0x41, 0x61, 0x3042, 0x4E00, 0xFFFD, 0x1F600, 0xD800, 0x110000, 0};
    const qsizetype count = codePoints.size();
    const qsizetype samples = std::min<qsizetype>(count, 64);
    // Spreads the samples evenly from the first to the last code point. With 100 mapped and 64
    // samples, s = 1 gives 99 / 63 = 1 and s = 63 gives 99. Up to 64 mapped code points are each
    // taken once. A single sample is handled apart because samples - 1 would divide by zero, and
    // an empty map never enters the loop.
    for (qsizetype s = 0; s < samples; ++s)
        probes.append(codePoints[samples == 1 ? 0 : s * (count - 1) / (samples - 1)]);
    QJsonArray identities;
    QJsonArray outlines;
    for (uint cp : probes) {
        const GlyphIdentity identity = engine.glyphIdentity(face, cp);
        identities.append(QJsonArray{qint64(cp), qint64(identity.glyphIndex), identity.glyphName});
        // Pointers avoid copying both hashes into the list. The entries do not say which setting
        // they belong to: for a variable face the minimum comes first and the maximum second.
        for (const QHash<QByteArray, float>* values : {&lower, &upper}) {
            const GlyphOutlineData outline = engine.glyphOutline(face, cp, *values);
            QJsonArray points;
            // If there are fewer tags than points, the points without one get -1, which keeps the
            // entries the same length.
            for (int i = 0; i < outline.points.size(); ++i) {
                points.append(QJsonArray{outline.points[i].x(), outline.points[i].y(),
                                         i < outline.tags.size() ? int(outline.tags[i]) : -1});
            }
            QJsonArray ends;
            for (int end : outline.contourEnds)
                ends.append(end);
            outlines.append(QJsonObject{{QStringLiteral("codePoint"), qint64(cp)},
                                        {QStringLiteral("valid"), outline.valid},
                                        {QStringLiteral("contours"), outline.contourCount},
                                        {QStringLiteral("points"), points},
                                        {QStringLiteral("contourEnds"), ends}});
            // Without axes both settings are empty, so a second pass would only repeat the same
            // outline.
            if (data.axes.isEmpty())
                break;
        }
    }
    out.insert(QStringLiteral("identities"), identities);
    out.insert(QStringLiteral("outlinePoints"), outlines);

    QJsonArray matches;
    // Mixes common style names with awkward input: separators only, an empty string, a hyphenated
    // name, capitals, and the names the face itself records. Missing records add further empty
    // strings.
    QStringList styles{QStringLiteral("Bold"),         QStringLiteral("Italic"),
                       QStringLiteral("Regular"),      QStringLiteral("Condensed"),
                       QStringLiteral(" - _ "),        QString(),
                       QStringLiteral("semi-bold"),    QStringLiteral("LIGHT"),
                       recordValue(data, "Subfamily"), recordValue(data, "Typographic Subfamily")};
    // The names of the face's own instances are tried too, so matching is also seen with names
    // known to exist. The extended list serves the face lookups below as well.
    for (const FontNamedInstance& instance : data.namedInstances)
        styles.append(instance.name);
    // The style is stored next to its result, so a difference between two dumps shows which input
    // caused it.
    for (const QString& style : styles)
        matches.append(QJsonArray{style, optionalInstance(engine.matchNamedInstance(face, style))});
    out.insert(QStringLiteral("instanceMatches"), matches);

    const QString family = recordValue(data, "Family");
    const QString typographicFamily = recordValue(data, "Typographic Family");
    const QString subfamily = recordValue(data, "Subfamily");
    QJsonArray lookups;
    // Pairs four family spellings with every style, so a face without named instances already
    // gives 4 * 10 = 40 lookups. These calls take no face number: they search the whole file,
    // using names taken from this face.
    for (const QString& f : {family, typographicFamily, family.toUpper(), QString()}) {
        for (const QString& st : styles)
            lookups.append(QJsonArray{f, st, engine.resolveFaceIndex(f, st)});
    }
    out.insert(QStringLiteral("resolveFaceIndex"), lookups);
    // Asks the same three styles under both family names; either name may be empty.
    const QStringList fileStyles{QStringLiteral("Bold"), subfamily, QStringLiteral("Regular")};
    out.insert(QStringLiteral("fileStyleIndex"),
               QJsonArray{engine.fileStyleIndex(family, fileStyles),
                          engine.fileStyleIndex(typographicFamily, fileStyles)});
}

// Collects the answers for one face in a single object. The optional parts come last and work on
// the same inspection result, code points and axes.
QJsonObject dumpFace(FontInspectorEngine& engine, int face, int outlineSamples, bool full)
{
    const FontInspectionData& data = engine.inspectFace(face);
    QJsonObject out;

    QJsonArray names;
    // Written as pairs in a list, not as an object, so that order and repeated labels survive.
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
        // Widening a float to double is exact, so the printed number stands for the very value the
        // engine holds.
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
    // A count of 0 or less leaves the list empty, but the key is still written.
    if (outlineSamples > 0 && !codePoints.isEmpty()) {
        const qsizetype count = codePoints.size();
        const qsizetype samples = std::min<qsizetype>(count, outlineSamples);
        for (qsizetype s = 0; s < samples; ++s) {
            // First and last code point are always included: with 11 mapped and 3 samples the
            // indices are 0, 5 and 10. One sample takes index 0 and avoids the division by zero.
            const uint cp = codePoints[samples == 1 ? 0 : s * (count - 1) / (samples - 1)];
            // Pass 0 hands over no axis values, which means the default instance; pass 1 puts all
            // axes at their maximum and is left out for a static face.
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
    // Inserting an existing key would replace its value, so the added answers use names of their
    // own, such as "outlinePoints" beside "outlines" and "featureInfo" beside "features".
    if (full)
        addFullAnswers(engine, face, out);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    int outlineSamples = 0;
    bool summary = false;
    bool full = false;
    QString path;
    for (int i = 1; i < argc; ++i) {
        // The number is taken from the next argument, and the increment makes the loop skip it.
        // Text that is not a number counts as 0, so no outlines are written.
        if (std::strcmp(argv[i], "--outlines") == 0 && i + 1 < argc) {
            outlineSamples = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--summary") == 0) {
            summary = true;
        } else if (std::strcmp(argv[i], "--full") == 0) {
            full = true;
        } else if (path.isEmpty()) {
            // Turns the bytes of the command line into a file name using the platform's encoding.
            // A second name ends in the usage message.
            path = QFile::decodeName(argv[i]);
        } else {
            std::fprintf(stderr, "usage: %s [--outlines N] [--summary] [--full] FILE\n", argv[0]);
            return 2;
        }
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--outlines N] [--summary] [--full] FILE\n", argv[0]);
        return 2;
    }

    FontInspectorEngine engine;
    // A failed open does not end the run: the JSON is still printed with "opened" false, and the
    // exit code tells the caller.
    const bool opened = engine.openFile(path);
    QJsonArray faces;
    // With --summary the short form wins, so --outlines has no effect and --full adds nothing
    // inside a face.
    for (int face = 0; face < engine.faceCount(); ++face)
        faces.append(summary ? summarizeFace(engine, face) : dumpFace(engine, face, outlineSamples, full));
    QJsonObject root{{QStringLiteral("file"), path},
                     {QStringLiteral("opened"), opened},
                     {QStringLiteral("faceCount"), engine.faceCount()},
                     {QStringLiteral("faces"), faces}};
    if (full) {
        QJsonArray records;
        // This static call reads the file by its path and not through the engine opened above, so
        // its records can be compared with those of the faces.
        for (const FontNameRecord& record : FontInspectorEngine::readNameRecords(path))
            records.append(QJsonArray{record.label, record.value});
        root.insert(QStringLiteral("readNameRecords"), records);
        // Asks for face -1 and for the face one past the last, to record how the engine answers an
        // index it does not have. Without any face the second index is 0.
        root.insert(QStringLiteral("outOfRange"),
                    QJsonArray{int(engine.inspectFace(-1).features.size()),
                               int(engine.faceCodePoints(engine.faceCount()).size()),
                               int(engine.faceGlyphNames(-1).size()),
                               engine.probeSampleForFace(engine.faceCount())});
    }
    // The compact form has no line breaks, so the output is a single line. QJsonObject writes its
    // keys sorted, so the order of the inserts above does not affect a byte for byte comparison.
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return opened ? 0 : 1;
}
