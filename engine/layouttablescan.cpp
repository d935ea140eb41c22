#include "engine/layouttablescan.h"

#include "engine/facequeries.h"
#include "engine/featurecatalogue.h"
#include "engine/tablereader.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include FT_TRUETYPE_TAGS_H

namespace {

// The GSUB/GPOS header and the records the walk reads, as OpenType lays them out.
constexpr int kMinimumTableLength = 10;
constexpr qint64 kMaximumTableLength = 0x2000000;
constexpr int kMajorVersionField = 0;
constexpr int kMinorVersionField = 2;
constexpr int kScriptListField = 4;
constexpr int kFeatureListField = 6;
// ScriptRecord, LangSysRecord and FeatureRecord: a tag, then the Offset16 of their table.
constexpr int kTaggedRecordSize = 6;
constexpr int kTaggedRecordOffsetField = 4;
// Script table: Offset16 defaultLangSys, then the LangSysRecord count and array.
constexpr int kDefaultLangSysField = 0;
constexpr int kLangSysCountField = 2;
// LangSys table: Offset16 lookupOrder, uint16 requiredFeatureIndex, then the index count and array.
constexpr int kLangSysHeaderSize = 6;
constexpr int kRequiredFeatureField = 2;
constexpr int kFeatureIndexCountField = 4;
constexpr int kFeatureIndexSize = 2;
constexpr quint16 kNoRequiredFeature = 0xFFFF;
// Feature table: Offset16 featureParams. Stylistic-set and character-variant parameters: uint16
// version (0), then the name ID of the feature's UI name.
constexpr int kFeatureParamsField = 0;
constexpr int kParamsVersionField = 0;
constexpr int kParamsUiNameField = 2;
constexpr int kFirstFontSpecificNameId = 256;
constexpr int kNoNameId = 0xFFFF;

// Bounds of the walk beyond its per-table step budgets: memory of the language-system registrations.
constexpr int kMaxTagsPerLangSys = 64;
constexpr int kMaxLangSysPerTable = 65536;
constexpr int kMaxLocalizedLanguages = 512;
// The floor of each table's two step budgets.
constexpr qint64 kTableStepsFloor = 65536;
// Copying a table costs one step per this many bytes (plus one).
constexpr qint64 kBytesPerCopyStep = 8;

constexpr quint32 makeTag(const char (&text)[5])
{
    return (quint32(uchar(text[0])) << 24) | (quint32(uchar(text[1])) << 16) |
           (quint32(uchar(text[2])) << 8) | quint32(uchar(text[3]));
}

constexpr quint32 kDfltTag = makeTag("dflt");
constexpr quint32 kLoclTag = makeTag("locl");

// A language-system tag without its padding spaces, packed into 32 bits (printable bytes are never 0,
// so distinct texts stay distinct).
quint32 packTrimmedTag(quint32 tag)
{
    uchar bytes[4] = {uchar(tag >> 24), uchar(tag >> 16), uchar(tag >> 8), uchar(tag)};
    int begin = 0;
    int end = 4;
    while (begin < end && bytes[begin] == ' ')
        ++begin;
    while (end > begin && bytes[end - 1] == ' ')
        --end;
    quint32 packed = 0;
    for (int i = begin; i < end; ++i)
        packed = (packed << 8) | bytes[i];
    return packed;
}

QString unpackTag(quint32 packed)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((packed >> shift) & 0xFF);
        if (c)
            bytes.append(c);
    }
    return QString::fromLatin1(bytes);
}

struct LangSysEntry
{
    std::vector<quint32> tags;
    bool languagesAdded = false;
};

// What one face's scan of both tables gathers.
struct FeatureScanState
{
    const name_table::BestNames& bestNames;
    QHash<QByteArray, QString> features;
    QSet<QString> languageSet;
    QList<QString>& localizedLanguages;
    qint64& fileBudget;
};

// One table being walked.
struct LayoutTable
{
    QByteArray bytes;
    TableReader reader;
    bool isGsub = false;
    int featureList = 0;
    int featureCount = 0;
    std::vector<char> locl;
    std::vector<char> used;
    std::map<int, LangSysEntry> langSys;
};

// What one walk of a table found, in a form later faces can replay: the features met in output order
// with the name ID of their UI name (-1 for none), the languages it added, and what it spent of the
// file's budget. The table's bytes alone decide all of it.
struct LayoutScanRecord
{
    QList<std::pair<QByteArray, int>> features;
    QList<QString> languages;
    qint64 cost = 0;
};

void addLocalizedLanguage(FeatureScanState& state, const QString& language)
{
    if (state.localizedLanguages.size() >= kMaxLocalizedLanguages || state.languageSet.contains(language))
        return;
    state.languageSet.insert(language);
    state.localizedLanguages.append(language);
}

void registerLangSys(LayoutTable& table, int offset, quint32 tag)
{
    if (!table.reader.contains(offset, kLangSysHeaderSize))
        return;
    const quint32 packed = packTrimmedTag(tag);
    if (packed == 0)
        return;
    auto it = table.langSys.find(offset);
    if (it == table.langSys.end()) {
        if (int(table.langSys.size()) >= kMaxLangSysPerTable)
            return;
        it = table.langSys.emplace(offset, LangSysEntry()).first;
    }
    std::vector<quint32>& tags = it->second.tags;
    if (int(tags.size()) >= kMaxTagsPerLangSys || std::find(tags.begin(), tags.end(), packed) != tags.end())
        return;
    tags.push_back(packed);
}

void markFeatureUsed(LayoutTable& table, LangSysEntry& entry, int index, FeatureScanState& state)
{
    if (index < 0 || index >= table.featureCount)
        return;
    table.used[size_t(index)] = 1;
    if (!table.isGsub || !table.locl[size_t(index)] || entry.languagesAdded)
        return;
    entry.languagesAdded = true;
    for (quint32 packed : entry.tags) {
        if (packed != kDfltTag)
            addLocalizedLanguage(state, unpackTag(packed));
    }
}

void visitLangSys(LayoutTable& table, int offset, LangSysEntry& entry, qint64& budget,
                  FeatureScanState& state)
{
    const TableReader& reader = table.reader;
    const std::optional<quint16> required = reader.u16(offset + kRequiredFeatureField);
    const std::optional<int> indexCount =
        reader.arrayCount(offset + kFeatureIndexCountField, kFeatureIndexSize);
    if (!required || !indexCount)
        return;
    if (*required != kNoRequiredFeature)
        markFeatureUsed(table, entry, *required, state);
    const int indices = offset + kLangSysHeaderSize;
    for (int i = 0; i < *indexCount && budget > 0 && state.fileBudget > 0; ++i) {
        if (const std::optional<quint16> index = reader.u16(indices + kFeatureIndexSize * i))
            markFeatureUsed(table, entry, *index, state);
        --budget;
        --state.fileBudget;
    }
}

// Registers every language system of the script list, within the table's first step budget.
void walkScripts(LayoutTable& table, int scriptList, FeatureScanState& state)
{
    const TableReader& reader = table.reader;
    qint64 budget = std::max<qint64>(kTableStepsFloor, reader.length());
    const std::optional<int> scriptCount =
        scriptList != 0 ? reader.arrayCount(scriptList, kTaggedRecordSize) : std::nullopt;
    if (!scriptCount)
        return;
    QSet<int> seenScripts;
    const int scriptRecords = scriptList + TableReader::kCountSize;
    for (int j = 0; j < *scriptCount && budget > 0 && state.fileBudget > 0; ++j) {
        const std::optional<int> script =
            reader.subOffset(scriptList, scriptRecords + kTaggedRecordSize * j + kTaggedRecordOffsetField);
        if (!script || seenScripts.contains(*script))
            continue;
        seenScripts.insert(*script);
        --budget;
        --state.fileBudget;
        const std::optional<quint16> defaultLangSys = reader.u16(*script + kDefaultLangSysField);
        const std::optional<int> langSysCount =
            reader.arrayCount(*script + kLangSysCountField, kTaggedRecordSize);
        if (!defaultLangSys || !langSysCount)
            continue;
        if (*defaultLangSys != 0 && budget > 0) {
            --budget;
            --state.fileBudget;
            registerLangSys(table, *script + *defaultLangSys, kDfltTag);
        }
        const int langSysRecords = *script + kLangSysCountField + TableReader::kCountSize;
        for (int k = 0; k < *langSysCount && budget > 0 && state.fileBudget > 0; ++k) {
            const int record = langSysRecords + kTaggedRecordSize * k;
            const std::optional<quint32> tag = reader.tag(record);
            const std::optional<int> langSys =
                tag ? reader.subOffset(*script, record + kTaggedRecordOffsetField) : std::nullopt;
            if (langSys)
                registerLangSys(table, *langSys, *tag);
            --budget;
            --state.fileBudget;
        }
    }
}

// The name ID of a stylistic set's or character variant's UI name, or -1.
int uiNameIdOf(const TableReader& reader, const QByteArray& tag, int feature)
{
    if (!feature_catalogue::hasNamedParameters(tag))
        return -1;
    const std::optional<int> params = reader.subOffset(feature, feature + kFeatureParamsField);
    if (!params)
        return -1;
    const std::optional<quint16> version = reader.u16(*params + kParamsVersionField);
    if (!version || *version != 0)
        return -1;
    const std::optional<quint16> nameId = reader.u16(*params + kParamsUiNameField);
    if (!nameId || *nameId < kFirstFontSpecificNameId || *nameId == kNoNameId)
        return -1;
    return *nameId;
}

void mergeFeature(FeatureScanState& state, const QByteArray& tag, const QString& uiName)
{
    auto it = state.features.find(tag);
    if (it == state.features.end())
        state.features.insert(tag, uiName);
    else if (it->isEmpty() && !uiName.isEmpty())
        *it = uiName;
}

void mergeRecordedFeature(FeatureScanState& state, const QByteArray& tag, int uiNameId)
{
    mergeFeature(state, tag, uiNameId >= 0 ? state.bestNames.value(uiNameId) : QString());
}

void scanLayoutBytes(LayoutTable& table, FeatureScanState& state, LayoutScanRecord& record)
{
    const TableReader& reader = table.reader;
    const std::optional<quint16> major = reader.u16(kMajorVersionField);
    const std::optional<quint16> minor = reader.u16(kMinorVersionField);
    const std::optional<quint16> scriptList = reader.u16(kScriptListField);
    const std::optional<quint16> featureList = reader.u16(kFeatureListField);
    if (!major || !minor || !scriptList || !featureList)
        return;
    if (*major != 1 || (*minor != 0 && *minor != 1))
        return;

    const std::optional<int> featureCount =
        *featureList != 0 ? reader.arrayCount(*featureList, kTaggedRecordSize) : std::nullopt;
    if (!featureCount)
        return;
    const int featureRecords = *featureList + TableReader::kCountSize;
    table.featureList = *featureList;
    table.featureCount = *featureCount;
    table.locl.assign(size_t(table.featureCount), 0);
    table.used.assign(size_t(table.featureCount), 0);
    for (int i = 0; i < table.featureCount; ++i) {
        if (reader.tag(featureRecords + kTaggedRecordSize * i) == kLoclTag)
            table.locl[size_t(i)] = 1;
    }

    walkScripts(table, *scriptList, state);

    // Ascending offsets keep the visit, and so the order of localizedLanguages, deterministic.
    qint64 visitBudget = std::max<qint64>(kTableStepsFloor, reader.length());
    for (auto& [offset, entry] : table.langSys) {
        if (visitBudget <= 0 || state.fileBudget <= 0)
            break;
        visitLangSys(table, offset, entry, visitBudget, state);
    }

    for (int i = 0; i < table.featureCount; ++i) {
        if (!table.used[size_t(i)] || table.locl[size_t(i)])
            continue;
        const int featureRecord = featureRecords + kTaggedRecordSize * i;
        const std::optional<quint32> rawTag = reader.tag(featureRecord);
        const std::optional<int> feature =
            rawTag ? reader.subOffset(*featureList, featureRecord + kTaggedRecordOffsetField) : std::nullopt;
        if (!feature)
            continue;
        const QByteArray tag = TableReader::tagBytes(*rawTag);
        const int uiNameId = uiNameIdOf(reader, tag, *feature);
        record.features.append({tag, uiNameId});
        mergeRecordedFeature(state, tag, uiNameId);
    }
}

} // namespace

// The last table of one tag walked in full while the file opens.
struct LayoutTableScan::Memo
{
    QByteArray bytes;
    LayoutScanRecord record;
};

namespace {

void scanLayoutTable(FT_Face face, FT_ULong tableTag, bool isGsub, FeatureScanState& state,
                     QByteArray& memoBytes, LayoutScanRecord& memoRecord)
{
    if (state.fileBudget <= 0)
        return;
    const qint64 length = face_queries::sfntTableLength(face, tableTag);
    if (length < kMinimumTableLength || length > kMaximumTableLength)
        return;
    const qint64 budgetBefore = state.fileBudget;
    const qsizetype languagesBefore = state.localizedLanguages.size();
    LayoutTable table;
    table.isGsub = isGsub;
    // Copying the table is work too; a collection may point every face at the same large table.
    state.fileBudget -= length / kBytesPerCopyStep + 1;
    if (!face_queries::loadSfntTable(face, tableTag, length, table.bytes))
        return;
    table.reader = TableReader(table.bytes);

    // Only GSUB adds languages, and it is scanned first, so its record holds every language it added.
    const bool replayable = !isGsub || languagesBefore == 0;
    // A replay charges what the walk spent, and only when the walk would not have run out of budget
    // on the way: the face gets exactly what a second walk would give it.
    if (replayable && budgetBefore > memoRecord.cost && memoBytes == table.bytes) {
        state.fileBudget = budgetBefore - memoRecord.cost;
        for (const auto& [tag, uiNameId] : memoRecord.features)
            mergeRecordedFeature(state, tag, uiNameId);
        for (const QString& language : memoRecord.languages)
            addLocalizedLanguage(state, language);
        return;
    }

    LayoutScanRecord record;
    scanLayoutBytes(table, state, record);
    // A walk cut short by the file's budget depends on what was left, so it is not kept.
    if (replayable && state.fileBudget > 0) {
        record.languages = state.localizedLanguages.mid(languagesBefore);
        record.cost = budgetBefore - state.fileBudget;
        memoBytes = table.bytes;
        memoRecord = std::move(record);
    }
}

} // namespace

LayoutTableScan::LayoutTableScan(qint64& fileBudget)
    : fileBudget(fileBudget), gsubMemo(std::make_unique<Memo>()), gposMemo(std::make_unique<Memo>())
{
}

LayoutTableScan::~LayoutTableScan() = default;

void LayoutTableScan::collectFeatures(FT_Face face, const name_table::BestNames& bestNames,
                                      QList<FontFeatureInfo>& features, QList<QString>& localizedLanguages)
{
    FeatureScanState state{bestNames, {}, {}, localizedLanguages, fileBudget};
    scanLayoutTable(face, TTAG_GSUB, true, state, gsubMemo->bytes, gsubMemo->record);
    scanLayoutTable(face, TTAG_GPOS, false, state, gposMemo->bytes, gposMemo->record);
    features = feature_catalogue::sortedFeatures(state.features);
}
