#include "engine/fontinspectorengine.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include FT_MODULE_H
#include FT_MULTIPLE_MASTERS_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace {

// FreeType copies a name record's string on each first request and records may overlap, so a small
// crafted file could make the naming-table read allocate gigabytes. These bounds sit far above any
// real font.
constexpr qint64 kNameBytesPerFace = 2 * 1024 * 1024;
constexpr qint64 kNameBytesPerFile = 16 * 1024 * 1024;
constexpr int kMaxNamesPerId = 256;

// Bounds of the GSUB/GPOS walk beyond its per-table step budgets: memory of the language-system
// registrations, and one budget for the whole file, since every face of a collection may point at the
// same large tables.
constexpr int kMaxTagsPerLangSys = 64;
constexpr int kMaxLangSysPerTable = 65536;
constexpr int kMaxLocalizedLanguages = 512;
constexpr qint64 kLayoutStepsBase = 4 * 1024 * 1024;

// Every face of a collection may point at one fvar table with tens of thousands of named instances,
// and the engine keeps a record of each, per face. Far above any real collection.
constexpr qint64 kNamedInstancesPerFile = 1 << 16;

// FreeType copies some tables for each face it opens (cvt, name records, ...), and every face of a
// collection may point at the same large one: a 1 MB file of 512 such faces took a gigabyte. Once
// FreeType holds this much plus twice the file's size, further faces of the file are not opened.
// Real collections stay far below (Noto Sans CJK: 10 MB for its 10 faces).
constexpr qint64 kFreeTypeBytesBase = 32 * 1024 * 1024;

constexpr int kMaxFaces = 512;
constexpr qint64 kMaxFileSize = 2147483647;

// FreeType's allocator, counting the bytes it holds in the qint64 that memory->user points to.
// A header in front of each block keeps its size, since FreeType frees without giving one.
constexpr size_t kBlockHeader = alignof(std::max_align_t);

void* countedAlloc(FT_Memory memory, long size)
{
    if (size <= 0)
        return nullptr;
    void* raw = std::malloc(size_t(size) + kBlockHeader);
    if (!raw)
        return nullptr;
    *static_cast<size_t*>(raw) = size_t(size);
    *static_cast<qint64*>(memory->user) += size;
    return static_cast<char*>(raw) + kBlockHeader;
}

void countedFree(FT_Memory memory, void* block)
{
    if (!block)
        return;
    char* raw = static_cast<char*>(block) - kBlockHeader;
    *static_cast<qint64*>(memory->user) -= qint64(*reinterpret_cast<size_t*>(raw));
    std::free(raw);
}

void* countedRealloc(FT_Memory memory, long, long newSize, void* block)
{
    if (!block)
        return countedAlloc(memory, newSize);
    if (newSize <= 0)
        return nullptr;
    char* raw = static_cast<char*>(block) - kBlockHeader;
    const qint64 oldSize = qint64(*reinterpret_cast<size_t*>(raw));
    void* moved = std::realloc(raw, size_t(newSize) + kBlockHeader);
    if (!moved)
        return nullptr;
    *static_cast<size_t*>(moved) = size_t(newSize);
    *static_cast<qint64*>(memory->user) += newSize - oldSize;
    return static_cast<char*>(moved) + kBlockHeader;
}

using BestNameMap = QHash<int, QString>;
using AllNameMap = QHash<int, QList<QString>>;

// ---------------------------------------------------------------------------------------------
// Naming table

struct NameLabel
{
    int nameId;
    const char* label;
};

constexpr NameLabel nameRecordLabels[] = {
    {0, "Copyright"},   {1, "Family"},          {2, "Subfamily"},           {4, "Full Name"},
    {5, "Version"},     {6, "PostScript Name"}, {8, "Manufacturer"},        {9, "Designer"},
    {11, "Vendor URL"}, {13, "License"},        {16, "Typographic Family"}, {17, "Typographic Subfamily"},
};

// Mac OS Roman bytes 0x80..0xFF.
constexpr char16_t macRomanToUnicode[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

struct NameCandidate
{
    int priority = 0;
    QString value;
};

int nameRecordPriority(const FT_SfntName& record)
{
    switch (record.platform_id) {
    case 3:
        return record.language_id == 0x0409 ? 4 : 3;
    case 0:
        return 2;
    case 1:
        return 1;
    default:
        return 0;
    }
}

// A trailing odd byte is dropped.
QString decodeUtf16BE(const FT_Byte* bytes, FT_UInt length)
{
    const qsizetype units = qsizetype(length / 2);
    std::vector<char16_t> host(static_cast<size_t>(units));
    for (qsizetype i = 0; i < units; ++i)
        host[size_t(i)] = char16_t((bytes[2 * i] << 8) | bytes[2 * i + 1]);
    return QString::fromUtf16(host.data(), units).trimmed();
}

QString decodeNameRecord(const FT_SfntName& record)
{
    if (!record.string || record.string_len == 0)
        return QString();
    const bool windowsUnicode =
        record.platform_id == 3 &&
        (record.encoding_id == 0 || record.encoding_id == 1 || record.encoding_id == 10);
    if (record.platform_id == 0 || windowsUnicode)
        return decodeUtf16BE(record.string, record.string_len);
    if (record.platform_id == 1 && record.encoding_id == 0) {
        QString text(qsizetype(record.string_len), Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (FT_UInt i = 0; i < record.string_len; ++i) {
            const FT_Byte b = record.string[i];
            out[i] = b < 0x80 ? char16_t(b) : macRomanToUnicode[b - 0x80];
        }
        return text.trimmed();
    }
    return QString();
}

void appendUniqueFolded(QList<QString>& list, QSet<QString>& seen, const QString& text)
{
    if (text.isEmpty())
        return;
    const QString folded = text.toCaseFolded();
    if (seen.contains(folded))
        return;
    seen.insert(folded);
    list.append(text);
}

// fileBudget: name bytes the file may still read; shared by all faces of a collection.
BestNameMap readNameTable(FT_Face face, AllNameMap& all, qint64& fileBudget)
{
    QHash<int, NameCandidate> candidates;
    QHash<int, QSet<QString>> seen;
    qint64 faceBudget = kNameBytesPerFace;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        if (faceBudget <= 0 || fileBudget <= 0)
            break;
        FT_SfntName record;
        if (FT_Get_Sfnt_Name(face, i, &record) != 0)
            continue;
        // FreeType has now copied the string; count it whether it is used or not.
        const qint64 cost = qint64(record.string_len) + 16;
        faceBudget -= cost;
        fileBudget -= cost;
        const int priority = nameRecordPriority(record);
        if (priority == 0)
            continue;
        const QString text = decodeNameRecord(record);
        if (text.isEmpty())
            continue;
        const int id = record.name_id;
        QList<QString>& strings = all[id];
        if (strings.size() < kMaxNamesPerId)
            appendUniqueFolded(strings, seen[id], text);
        auto it = candidates.find(id);
        if (it == candidates.end())
            candidates.insert(id, NameCandidate{priority, text});
        else if (priority > it->priority)
            *it = NameCandidate{priority, text};
    }
    BestNameMap best;
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it)
        best.insert(it.key(), it->value);
    return best;
}

// ---------------------------------------------------------------------------------------------
// Character map

// The Unicode map when the face has one; a symbol font with only an MS Symbol map keeps that one, so
// its characters are still listed.
void selectUnicodeCharmap(FT_Face face)
{
    if (face->charmap && face->charmap->encoding == FT_ENCODING_UNICODE)
        return;
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
        return;
    if (!face->charmap || face->charmap->encoding != FT_ENCODING_MS_SYMBOL)
        FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
}

bool isSurrogate(uint cp)
{
    return cp >= 0xD800 && cp <= 0xDFFF;
}

bool isListableCodePoint(uint cp)
{
    return cp != 0 && cp <= 0x10FFFF && !isSurrogate(cp);
}

// Walks the current char map in FreeType's order; visit returns false to stop early.
template <typename Visit> void walkCharmap(FT_Face face, Visit visit)
{
    FT_UInt glyph = 0;
    FT_ULong cp = FT_Get_First_Char(face, &glyph);
    bool first = true;
    FT_ULong previous = 0;
    while (glyph != 0) {
        if (cp > 0x10FFFF || (!first && cp <= previous))
            break;
        if (!visit(uint(cp), uint(glyph)))
            break;
        first = false;
        previous = cp;
        cp = FT_Get_Next_Char(face, cp, &glyph);
    }
}

QString glyphNameFor(FT_Face face, uint glyphId)
{
    if (!face || glyphId == 0 || !FT_HAS_GLYPH_NAMES(face))
        return QString();
    char buffer[512] = {};
    if (FT_Get_Glyph_Name(face, glyphId, buffer, sizeof(buffer)) != 0)
        return QString();
    buffer[sizeof(buffer) - 1] = 0;
    const QString name = QString::fromLatin1(buffer).trimmed();
    if (name.isEmpty() || name == QLatin1String(".notdef"))
        return QString();
    return name;
}

// ---------------------------------------------------------------------------------------------
// Variations and decoration metrics

float fixedToFloat(FT_Fixed value)
{
    return float(double(value) / 65536.0);
}

FT_Fixed floatToFixed(float value)
{
    if (!std::isfinite(value))
        return 0;
    const double scaled = std::round(double(value) * 65536.0);
    const double lo = double(std::numeric_limits<qint32>::min());
    const double hi = double(std::numeric_limits<qint32>::max());
    return FT_Fixed(std::clamp(scaled, lo, hi));
}

QByteArray tagToBytes(FT_ULong tag)
{
    QByteArray bytes(4, Qt::Uninitialized);
    bytes[0] = char((tag >> 24) & 0xFF);
    bytes[1] = char((tag >> 16) & 0xFF);
    bytes[2] = char((tag >> 8) & 0xFF);
    bytes[3] = char(tag & 0xFF);
    return bytes;
}

FontDecorationMetrics readDecorationMetrics(FT_Face face)
{
    FontDecorationMetrics metrics;
    if (!face)
        return metrics;
    metrics.unitsPerEm = face->units_per_EM;
    FT_ULong postLength = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_post, 0, nullptr, &postLength) == 0 && postLength >= 32) {
        const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
        if (post) {
            const FT_Fixed format = post->FormatType;
            if (format == 0x00010000 || format == 0x00020000 || format == 0x00025000 ||
                format == 0x00030000) {
                metrics.hasUnderline = true;
                metrics.underlinePosition = post->underlinePosition;
                metrics.underlineThickness = post->underlineThickness;
            }
        }
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF) {
        metrics.hasStrikeout = true;
        metrics.strikeoutPosition = os2->yStrikeoutPosition;
        metrics.strikeoutSize = os2->yStrikeoutSize;
    }
    return metrics;
}

std::optional<int> matchInstanceByStyle(const FontInspectionData& inspection,
                                        const QList<QList<QString>>& instanceStyleNames,
                                        const QString& normalized)
{
    // Instances naming one string ID share one list; a list that did not match needs no second look.
    QSet<const QString*> checked;
    for (int i = 0; i < inspection.namedInstances.size(); ++i) {
        if (i < instanceStyleNames.size()) {
            const QList<QString>& names = instanceStyleNames[i];
            if (checked.contains(names.constData()))
                continue;
            checked.insert(names.constData());
            for (const QString& name : names) {
                if (FontInspectorEngine::normalizeStyleName(name) == normalized)
                    return i;
            }
        } else if (FontInspectorEngine::normalizeStyleName(inspection.namedInstances[i].name) == normalized) {
            return i;
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// OpenType features

struct FeatureLabel
{
    const char* tag;
    const char* label;
};

constexpr FeatureLabel featureDisplayNames[] = {
    {"liga", "Standard Ligatures"},
    {"dlig", "Discretionary Ligatures"},
    {"calt", "Contextual Alternates"},
    {"kern", "Kerning"},
    {"smcp", "Small Capitals"},
    {"c2sc", "Small Capitals From Capitals"},
    {"tnum", "Tabular Figures"},
    {"onum", "Oldstyle Figures"},
    {"frac", "Fractions"},
    {"afrc", "Alternative Fractions"},
    {"zero", "Slashed Zero"},
    {"lnum", "Lining Figures"},
    {"pnum", "Proportional Figures"},
    {"aalt", "Access All Alternates"},
    {"salt", "Stylistic Alternates"},
    {"hist", "Historical Forms"},
    {"swsh", "Swash"},
    {"cswh", "Contextual Swash"},
    {"ordn", "Ordinals"},
    {"sups", "Superscript"},
    {"subs", "Subscript"},
    {"sinf", "Scientific Inferiors"},
    {"pcap", "Petite Capitals"},
    {"c2pc", "Petite Capitals From Capitals"},
    {"case", "Case-Sensitive Forms"},
    {"titl", "Titling"},
    {"unic", "Unicase"},
    {"clig", "Contextual Ligatures"},
    {"hlig", "Historical Ligatures"},
    {"rlig", "Required Ligatures"},
    {"rclt", "Required Contextual Alternates"},
    {"ccmp", "Glyph Composition / Decomposition"},
    {"mark", "Mark Positioning"},
    {"mkmk", "Mark to Mark Positioning"},
};

const char* const featureGroup0[] = {"liga", "clig", "dlig", "hlig", "calt", "kern", "rlig", "rclt"};
const char* const featureGroup1[] = {"smcp", "c2sc", "pcap", "c2pc", "case", "titl", "unic"};
const char* const featureGroup2[] = {"lnum", "onum"};
const char* const featureGroup3[] = {"pnum", "tnum"};
const char* const featureGroup4[] = {"zero", "frac", "afrc"};
const char* const featureGroup5[] = {"sups", "subs", "sinf", "ordn"};

struct FeatureGroup
{
    const char* const* tags;
    int count;
};

constexpr FeatureGroup featureGroups[] = {
    {featureGroup0, int(std::size(featureGroup0))}, {featureGroup1, int(std::size(featureGroup1))},
    {featureGroup2, int(std::size(featureGroup2))}, {featureGroup3, int(std::size(featureGroup3))},
    {featureGroup4, int(std::size(featureGroup4))}, {featureGroup5, int(std::size(featureGroup5))},
};

// Features a shaper applies without being asked: the common and horizontal ones, and those it always
// applies in the scripts that use them (Arabic joining, Indic and Khmer/Myanmar/USE clusters, Hangul
// jamo, required variation alternates, direction forms). Showing these as off would invite a user to
// force them everywhere.
const char* const defaultOnFeatures[] = {
    "liga", "clig", "calt", "kern", "rlig", "ccmp", "mark", "mkmk", "rclt", "abvm", "blwm", "dist",
    "curs", "rvrn", "ltra", "ltrm", "rtla", "rtlm", "rand", "isol", "init", "medi", "fina", "med2",
    "fin2", "fin3", "mset", "stch", "nukt", "akhn", "rphf", "rkrf", "pref", "blwf", "abvf", "half",
    "pstf", "vatu", "cjct", "cfar", "pres", "abvs", "blws", "psts", "haln", "ljmo", "vjmo", "tjmo",
};

bool readU16BE(const QByteArray& bytes, int position, int& value)
{
    if (position < 0 || qsizetype(position) + 2 > bytes.size())
        return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + position;
    value = (p[0] << 8) | p[1];
    return true;
}

// The four bytes as one big-endian value, so the walk allocates nothing per record.
bool readTag(const QByteArray& bytes, int position, quint32& tag)
{
    if (position < 0 || qsizetype(position) + 4 > bytes.size())
        return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + position;
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] < 0x20 || p[i] > 0x7E)
            return false;
        value = (value << 8) | p[i];
    }
    tag = value;
    return true;
}

constexpr quint32 makeTag(const char (&text)[5])
{
    return (quint32(uchar(text[0])) << 24) | (quint32(uchar(text[1])) << 16) |
           (quint32(uchar(text[2])) << 8) | quint32(uchar(text[3]));
}

int parseNumberedFeature(const QByteArray& tag, char first, char second, int minimum, int maximum)
{
    if (tag.size() != 4 || tag[0] != first || tag[1] != second)
        return -1;
    const char d1 = tag[2];
    const char d2 = tag[3];
    if (d1 < '0' || d1 > '9' || d2 < '0' || d2 > '9')
        return -1;
    const int n = (d1 - '0') * 10 + (d2 - '0');
    return n >= minimum && n <= maximum ? n : -1;
}

QString featureDisplayName(const QByteArray& tag)
{
    for (const FeatureLabel& row : featureDisplayNames) {
        if (tag == row.tag)
            return QString::fromLatin1(row.label);
    }
    const int set = parseNumberedFeature(tag, 's', 's', 1, 20);
    if (set > 0)
        return QStringLiteral("Stylistic Set %1").arg(set);
    const int variant = parseNumberedFeature(tag, 'c', 'v', 1, 99);
    if (variant > 0)
        return QStringLiteral("Character Variant %1").arg(variant);
    return QString::fromLatin1(tag);
}

std::pair<int, int> classifyFeature(const QByteArray& tag)
{
    for (int g = 0; g < int(std::size(featureGroups)); ++g) {
        for (int i = 0; i < featureGroups[g].count; ++i) {
            if (tag == featureGroups[g].tags[i])
                return {g, i};
        }
    }
    const int set = parseNumberedFeature(tag, 's', 's', 1, 20);
    if (set > 0)
        return {6, set};
    const int variant = parseNumberedFeature(tag, 'c', 'v', 1, 99);
    if (variant > 0)
        return {7, variant};
    return {8, 0};
}

bool isDefaultOnFeature(const QByteArray& tag)
{
    for (const char* t : defaultOnFeatures) {
        if (tag == t)
            return true;
    }
    return false;
}

// A feature with its (group, position), classified once before sorting.
struct ClassifiedFeature
{
    std::pair<int, int> order;
    FontFeatureInfo info;
};

bool featureLess(const ClassifiedFeature& a, const ClassifiedFeature& b)
{
    if (a.order != b.order)
        return a.order < b.order;
    return a.info.tag < b.info.tag;
}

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

constexpr quint32 kDfltTag = makeTag("dflt");
constexpr quint32 kLoclTag = makeTag("locl");

struct LangSysEntry
{
    std::vector<quint32> tags;
    bool languagesAdded = false;
};

struct FeatureScanState
{
    const BestNameMap& bestNames;
    QHash<QByteArray, QString> features;
    QSet<QString> languageSet;
    QList<QString>& localizedLanguages;
    qint64& fileBudget;
};

struct LayoutTable
{
    QByteArray bytes;
    int length = 0;
    bool isGsub = false;
    int featureList = 0;
    int featureCount = 0;
    std::vector<char> locl;
    std::vector<char> used;
    std::map<int, LangSysEntry> langSys;
};

void registerLangSys(LayoutTable& table, int offset, quint32 tag)
{
    if (offset < 0 || qint64(offset) + 6 > table.length)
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
        if (packed == kDfltTag || state.localizedLanguages.size() >= kMaxLocalizedLanguages)
            continue;
        const QString language = unpackTag(packed);
        if (state.languageSet.contains(language))
            continue;
        state.languageSet.insert(language);
        state.localizedLanguages.append(language);
    }
}

void visitLangSys(LayoutTable& table, int offset, LangSysEntry& entry, qint64& budget,
                  FeatureScanState& state)
{
    int required = 0;
    int indexCount = 0;
    if (!readU16BE(table.bytes, offset + 2, required) || !readU16BE(table.bytes, offset + 4, indexCount))
        return;
    if (required != 0xFFFF)
        markFeatureUsed(table, entry, required, state);
    const int usable = std::min(indexCount, std::max(0, (table.length - (offset + 6)) / 2));
    for (int i = 0; i < usable && budget > 0 && state.fileBudget > 0; ++i) {
        int index = 0;
        if (readU16BE(table.bytes, offset + 6 + 2 * i, index))
            markFeatureUsed(table, entry, index, state);
        --budget;
        --state.fileBudget;
    }
}

// What one scan of a layout table found, in a form later faces can replay: the features met in
// output order with the name ID of their UI name (-1 for none), the languages it added, and what it
// spent of the file's budget. The table's bytes alone decide all of it.
struct LayoutScanRecord
{
    QList<std::pair<QByteArray, int>> features;
    QList<QString> languages;
    qint64 cost = 0;
};

// The last table of one tag scanned in full while a file opens. The faces of a collection often
// point at one GSUB and one GPOS; a face whose table has the same bytes replays the record instead
// of walking the table again.
struct LayoutScanSlot
{
    QByteArray bytes;
    LayoutScanRecord record;
};

void mergeFeature(FeatureScanState& state, const QByteArray& tag, const QString& uiName)
{
    auto it = state.features.find(tag);
    if (it == state.features.end())
        state.features.insert(tag, uiName);
    else if (it->isEmpty() && !uiName.isEmpty())
        *it = uiName;
}

void scanLayoutBytes(LayoutTable& table, FeatureScanState& state, LayoutScanRecord& record)
{
    const QByteArray& bytes = table.bytes;
    int major = 0;
    int minor = 0;
    int scriptList = 0;
    int featureList = 0;
    if (!readU16BE(bytes, 0, major) || !readU16BE(bytes, 2, minor) || !readU16BE(bytes, 4, scriptList) ||
        !readU16BE(bytes, 6, featureList))
        return;
    if (major != 1 || (minor != 0 && minor != 1))
        return;

    int featureCount = 0;
    if (featureList == 0 || !readU16BE(bytes, featureList, featureCount))
        return;
    table.featureList = featureList;
    table.featureCount = std::min(featureCount, std::max(0, (table.length - featureList - 2) / 6));
    table.locl.assign(size_t(table.featureCount), 0);
    table.used.assign(size_t(table.featureCount), 0);
    for (int i = 0; i < table.featureCount; ++i) {
        quint32 tag = 0;
        if (readTag(bytes, featureList + 2 + 6 * i, tag) && tag == kLoclTag)
            table.locl[size_t(i)] = 1;
    }

    qint64 scriptBudget = std::max<qint64>(65536, table.length);
    int scriptCount = 0;
    if (scriptList != 0 && readU16BE(bytes, scriptList, scriptCount)) {
        const int usableScripts = std::min(scriptCount, std::max(0, (table.length - scriptList - 2) / 6));
        QSet<int> seenScripts;
        for (int j = 0; j < usableScripts && scriptBudget > 0 && state.fileBudget > 0; ++j) {
            int offset = 0;
            if (!readU16BE(bytes, scriptList + 2 + 6 * j + 4, offset) || offset == 0)
                continue;
            const int script = scriptList + offset;
            if (seenScripts.contains(script))
                continue;
            seenScripts.insert(script);
            --scriptBudget;
            --state.fileBudget;
            int defaultLangSys = 0;
            int langSysCount = 0;
            if (!readU16BE(bytes, script, defaultLangSys) || !readU16BE(bytes, script + 2, langSysCount))
                continue;
            if (defaultLangSys != 0 && scriptBudget > 0) {
                --scriptBudget;
                --state.fileBudget;
                registerLangSys(table, script + defaultLangSys, kDfltTag);
            }
            const int usableLangSys = std::min(langSysCount, std::max(0, (table.length - (script + 4)) / 6));
            for (int k = 0; k < usableLangSys && scriptBudget > 0 && state.fileBudget > 0; ++k) {
                const int langSysRecord = script + 4 + 6 * k;
                quint32 tag = 0;
                int langOffset = 0;
                if (readTag(bytes, langSysRecord, tag) && readU16BE(bytes, langSysRecord + 4, langOffset) &&
                    langOffset != 0)
                    registerLangSys(table, script + langOffset, tag);
                --scriptBudget;
                --state.fileBudget;
            }
        }
    }

    // Ascending offsets keep the visit, and so the order of localizedLanguages, deterministic.
    qint64 visitBudget = std::max<qint64>(65536, table.length);
    for (auto& [offset, entry] : table.langSys) {
        if (visitBudget <= 0 || state.fileBudget <= 0)
            break;
        visitLangSys(table, offset, entry, visitBudget, state);
    }

    for (int i = 0; i < table.featureCount; ++i) {
        if (!table.used[size_t(i)] || table.locl[size_t(i)])
            continue;
        const int featureRecord = featureList + 2 + 6 * i;
        quint32 rawTag = 0;
        int offset = 0;
        if (!readTag(bytes, featureRecord, rawTag) || !readU16BE(bytes, featureRecord + 4, offset) ||
            offset == 0)
            continue;
        const QByteArray tag = tagToBytes(rawTag);
        int uiNameId = -1;
        const int feature = featureList + offset;
        int params = 0;
        if (readU16BE(bytes, feature, params) && params != 0 &&
            (parseNumberedFeature(tag, 's', 's', 1, 20) > 0 ||
             parseNumberedFeature(tag, 'c', 'v', 1, 99) > 0)) {
            const int p = feature + params;
            int format = 0;
            int nameId = 0;
            if (readU16BE(bytes, p, format) && format == 0 && readU16BE(bytes, p + 2, nameId) &&
                nameId >= 256 && nameId != 0xFFFF)
                uiNameId = nameId;
        }
        record.features.append({tag, uiNameId});
        mergeFeature(state, tag, uiNameId >= 0 ? state.bestNames.value(uiNameId) : QString());
    }
}

void scanLayoutTable(FT_Face face, FT_ULong tableTag, bool isGsub, FeatureScanState& state,
                     LayoutScanSlot* slot)
{
    if (state.fileBudget <= 0)
        return;
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tableTag, 0, nullptr, &length) != 0 || length < 10 || length > 0x2000000)
        return;
    const qint64 budgetBefore = state.fileBudget;
    const qsizetype languagesBefore = state.localizedLanguages.size();
    LayoutTable table;
    table.isGsub = isGsub;
    table.length = int(length);
    table.bytes = QByteArray(qsizetype(length), '\0');
    // Copying the table is work too; a collection may point every face at the same large table.
    state.fileBudget -= qint64(length / 8) + 1;
    if (FT_Load_Sfnt_Table(face, tableTag, 0, reinterpret_cast<FT_Byte*>(table.bytes.data()), &length) != 0)
        return;

    // Only GSUB adds languages, and it is scanned first, so its record holds every language it added.
    const bool replayable = slot && (!isGsub || languagesBefore == 0);
    // A replay charges what the scan spent, and only when the scan would not have run out of budget
    // on the way: the face gets exactly what a second walk would give it.
    if (replayable && budgetBefore > slot->record.cost && slot->bytes == table.bytes) {
        state.fileBudget = budgetBefore - slot->record.cost;
        for (const auto& [tag, uiNameId] : slot->record.features)
            mergeFeature(state, tag, uiNameId >= 0 ? state.bestNames.value(uiNameId) : QString());
        for (const QString& language : slot->record.languages) {
            if (state.localizedLanguages.size() >= kMaxLocalizedLanguages ||
                state.languageSet.contains(language))
                continue;
            state.languageSet.insert(language);
            state.localizedLanguages.append(language);
        }
        return;
    }

    LayoutScanRecord record;
    scanLayoutBytes(table, state, record);
    // A scan cut short by the file's budget depends on what was left, so it is not kept.
    if (replayable && state.fileBudget > 0) {
        record.languages = state.localizedLanguages.mid(languagesBefore);
        record.cost = budgetBefore - state.fileBudget;
        slot->bytes = table.bytes;
        slot->record = std::move(record);
    }
}

void collectFeatures(FT_Face face, const BestNameMap& bestNames, QList<FontFeatureInfo>& features,
                     QList<QString>& localizedLanguages, qint64& fileBudget, LayoutScanSlot* gsubSlot,
                     LayoutScanSlot* gposSlot)
{
    FeatureScanState state{bestNames, {}, {}, localizedLanguages, fileBudget};
    scanLayoutTable(face, TTAG_GSUB, true, state, gsubSlot);
    scanLayoutTable(face, TTAG_GPOS, false, state, gposSlot);
    std::vector<ClassifiedFeature> sorted;
    sorted.reserve(size_t(state.features.size()));
    for (auto it = state.features.cbegin(); it != state.features.cend(); ++it) {
        FontFeatureInfo info;
        info.tag = it.key();
        info.label = it->isEmpty() ? featureDisplayName(it.key()) : *it;
        info.defaultOn = isDefaultOnFeature(it.key());
        sorted.push_back(ClassifiedFeature{classifyFeature(info.tag), info});
    }
    std::sort(sorted.begin(), sorted.end(), featureLess);
    features.reserve(qsizetype(sorted.size()));
    for (ClassifiedFeature& f : sorted)
        features.append(std::move(f.info));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// FontInspectorEngine

struct FontInspectorEngine::LayoutScanCache
{
    LayoutScanSlot gsub;
    LayoutScanSlot gpos;
};

FontInspectorEngine::FontInspectorEngine() = default;

FontInspectorEngine::~FontInspectorEngine()
{
    close();
    if (library) {
        // The library uses the engine's own allocator, which FT_Done_FreeType would try to free.
        FT_Done_Library(library);
        library = nullptr;
    }
}

bool FontInspectorEngine::ensureLibrary()
{
    if (library)
        return true;
    // What FT_Init_FreeType does, with an allocator that counts what FreeType holds.
    freeTypeMemory.user = &freeTypeBytes;
    freeTypeMemory.alloc = countedAlloc;
    freeTypeMemory.free = countedFree;
    freeTypeMemory.realloc = countedRealloc;
    FT_Library created = nullptr;
    if (FT_New_Library(&freeTypeMemory, &created) != 0 || !created)
        return false;
    FT_Add_Default_Modules(created);
    FT_Set_Default_Properties(created);
    library = created;
    return true;
}

bool FontInspectorEngine::openFile(const QString& path)
{
    if (path.isEmpty()) {
        close();
        return false;
    }
    if (path == filePath && !faces.isEmpty())
        return true;
    close();
    if (!ensureLibrary())
        return false;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const qint64 size = file.size();
        if (size <= 0 || size > kMaxFileSize)
            return false;
        fontData = file.readAll();
    }
    if (fontData.isEmpty() || fontData.size() > kMaxFileSize) {
        fontData.clear();
        return false;
    }
    const auto* bytes = reinterpret_cast<const FT_Byte*>(fontData.constData());
    const auto length = FT_Long(fontData.size());
    FT_Face first = nullptr;
    if (FT_New_Memory_Face(library, bytes, length, 0, &first) != 0 || !first) {
        fontData.clear();
        return false;
    }
    filePath = path;
    nameBytesBudget = kNameBytesPerFile;
    layoutStepBudget = kLayoutStepsBase + 2 * qint64(fontData.size());
    namedInstanceBudget = kNamedInstancesPerFile;
    layoutScanCache = std::make_unique<LayoutScanCache>();

    const int count = int(std::min<FT_Long>(std::max<FT_Long>(1, first->num_faces), kMaxFaces));
    faces.reserve(count);
    FaceEntry firstEntry;
    firstEntry.face = first;
    populateFace(firstEntry);
    faces.append(std::move(firstEntry));
    const qint64 freeTypeBudget = kFreeTypeBytesBase + 2 * qint64(fontData.size());
    for (int i = 1; i < count && freeTypeBytes <= freeTypeBudget; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, bytes, length, i, &face) != 0 || !face)
            continue;
        FaceEntry entry;
        entry.face = face;
        populateFace(entry);
        faces.append(std::move(entry));
    }
    layoutScanCache.reset();
    return true;
}

void FontInspectorEngine::close()
{
    for (FaceEntry& entry : faces) {
        if (entry.face) {
            FT_Done_Face(entry.face);
            entry.face = nullptr;
        }
    }
    faces.clear();
    fontData.clear();
    filePath.clear();
}

int FontInspectorEngine::faceCount() const
{
    return int(faces.size());
}

bool FontInspectorEngine::isValid() const
{
    return !faces.isEmpty();
}

const FontInspectionData& FontInspectorEngine::inspectFace(int index) const
{
    static const FontInspectionData empty;
    if (index < 0 || index >= faces.size())
        return empty;
    return faces[index].inspection;
}

int FontInspectorEngine::fileStyleIndex(const QString& family, const QStringList& styles) const
{
    for (const FaceEntry& entry : faces) {
        if (!entry.familyAliases.contains(family, Qt::CaseInsensitive))
            continue;
        for (const QString& alias : entry.styleAliases) {
            const int index = int(styles.indexOf(alias, 0, Qt::CaseInsensitive));
            if (index >= 0)
                return index;
        }
    }
    return -1;
}

int FontInspectorEngine::resolveFaceIndex(const QString& family, const QString& style) const
{
    if (faces.isEmpty())
        return 0;
    auto belongs = [&family](const FaceEntry& entry) {
        return family.isEmpty() || entry.familyAliases.contains(family, Qt::CaseInsensitive);
    };
    for (int i = 0; i < faces.size(); ++i) {
        const FaceEntry& entry = faces[i];
        if (!belongs(entry))
            continue;
        for (const QString& alias : entry.styleAliases) {
            if (alias.compare(style, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    const QString normalized = normalizeStyleName(style);
    if (!normalized.isEmpty()) {
        for (int i = 0; i < faces.size(); ++i) {
            const FaceEntry& entry = faces[i];
            if (!belongs(entry))
                continue;
            for (const QString& alias : entry.styleAliases) {
                if (normalizeStyleName(alias) == normalized)
                    return i;
            }
            QSet<const QString*> checked;
            for (const QList<QString>& names : entry.instanceStyleNames) {
                if (checked.contains(names.constData()))
                    continue;
                checked.insert(names.constData());
                for (const QString& name : names) {
                    if (normalizeStyleName(name) == normalized)
                        return i;
                }
            }
        }
    }
    for (int i = 0; i < faces.size(); ++i) {
        if (belongs(faces[i]))
            return i;
    }
    return 0;
}

QList<FontNameRecord> FontInspectorEngine::readNameRecords(const QString& path)
{
    FontInspectorEngine engine;
    if (!engine.openFile(path))
        return {};
    return engine.inspectFace(0).nameRecords;
}

void FontInspectorEngine::populateFace(FaceEntry& entry)
{
    FT_Face face = entry.face;
    if (!face)
        return;
    selectUnicodeCharmap(face);

    AllNameMap allNames;
    const BestNameMap bestNames = readNameTable(face, allNames, nameBytesBudget);

    entry.family = face->family_name ? QString::fromUtf8(face->family_name).trimmed() : bestNames.value(1);
    entry.style = face->style_name ? QString::fromUtf8(face->style_name).trimmed() : bestNames.value(2);
    entry.typographicFamily = bestNames.value(16);
    entry.typographicSubfamily = bestNames.value(17);

    {
        QSet<QString> seen;
        appendUniqueFolded(entry.familyAliases, seen, entry.family);
        appendUniqueFolded(entry.familyAliases, seen, entry.typographicFamily);
        for (int id : {1, 16, 21}) {
            for (const QString& name : allNames.value(id))
                appendUniqueFolded(entry.familyAliases, seen, name);
        }
    }
    {
        QSet<QString> seen;
        appendUniqueFolded(entry.styleAliases, seen, entry.style);
        appendUniqueFolded(entry.styleAliases, seen, entry.typographicSubfamily);
        for (int id : {2, 17, 22}) {
            for (const QString& name : allNames.value(id))
                appendUniqueFolded(entry.styleAliases, seen, name);
        }
    }

    FontInspectionData& inspection = entry.inspection;
    for (const NameLabel& row : nameRecordLabels) {
        const QString value = bestNames.value(row.nameId);
        if (!value.isEmpty())
            inspection.nameRecords.append(FontNameRecord{QString::fromLatin1(row.label), value});
    }

    inspection.decoration = readDecorationMetrics(face);

    // FreeType counts the default instance too; the count is known before the variation data is read.
    const qint64 instanceCost = ((face->style_flags >> 16) & 0x7FFF) + 1;
    if (FT_HAS_MULTIPLE_MASTERS(face) && instanceCost <= namedInstanceBudget) {
        namedInstanceBudget -= instanceCost;
        FT_MM_Var* mm = nullptr;
        if (FT_Get_MM_Var(face, &mm) == 0 && mm) {
            for (FT_UInt a = 0; a < mm->num_axis; ++a) {
                const FT_Var_Axis& axis = mm->axis[a];
                FontVariableAxisInfo info;
                info.tag = tagToBytes(axis.tag);
                if (axis.strid != 0 && axis.strid != 0xFFFF)
                    info.name = bestNames.value(int(axis.strid));
                if (info.name.isEmpty())
                    info.name = QString::fromLatin1(info.tag);
                info.minimum = fixedToFloat(axis.minimum);
                info.defaultValue = fixedToFloat(axis.def);
                info.maximum = fixedToFloat(axis.maximum);
                if (info.maximum < info.minimum)
                    std::swap(info.minimum, info.maximum);
                info.defaultValue = std::clamp(info.defaultValue, info.minimum, info.maximum);
                inspection.axes.append(info);
            }
            // Instances that name one string ID share one list: fvar may hold thousands of instances
            // naming the same ID, and a copy each would turn a small file into hundreds of megabytes.
            QHash<FT_UInt, QList<QString>> styleNamesById;
            for (FT_UInt s = 0; s < mm->num_namedstyles; ++s) {
                const FT_Var_Named_Style& named = mm->namedstyle[s];
                if (!named.coords || named.strid == 0 || named.strid == 0xFFFF)
                    continue;
                const QString name = bestNames.value(int(named.strid));
                if (name.isEmpty())
                    continue;
                FontNamedInstance instance;
                instance.name = name;
                instance.coordinates.reserve(mm->num_axis);
                for (FT_UInt a = 0; a < mm->num_axis; ++a)
                    instance.coordinates.append(fixedToFloat(named.coords[a]));
                inspection.namedInstances.append(instance);
                auto known = styleNamesById.constFind(named.strid);
                if (known == styleNamesById.cend()) {
                    QList<QString> styleNames = allNames.value(int(named.strid));
                    const bool listed =
                        std::any_of(styleNames.cbegin(), styleNames.cend(), [&name](const QString& s) {
                            return s.compare(name, Qt::CaseInsensitive) == 0;
                        });
                    if (!listed)
                        styleNames.prepend(name);
                    known = styleNamesById.insert(named.strid, styleNames);
                }
                entry.instanceStyleNames.append(*known);
            }
            FT_Done_MM_Var(library, mm);
        }
    }

    collectFeatures(face, bestNames, inspection.features, inspection.localizedLanguages, layoutStepBudget,
                    layoutScanCache ? &layoutScanCache->gsub : nullptr,
                    layoutScanCache ? &layoutScanCache->gpos : nullptr);
}

const QList<uint>& FontInspectorEngine::faceCodePoints(int face)
{
    static const QList<uint> empty;
    if (face < 0 || face >= faces.size())
        return empty;
    FaceEntry& entry = faces[face];
    if (entry.codePointsLoaded)
        return entry.codePoints;
    entry.codePointsLoaded = true;
    if (!entry.face)
        return entry.codePoints;
    selectUnicodeCharmap(entry.face);
    // The walk stops at the first code point that does not increase, so the lists come out
    // ascending and distinct without sorting.
    walkCharmap(entry.face, [&entry](uint cp, uint glyph) {
        if (cp != 0 && !isSurrogate(cp)) {
            entry.codePoints.append(cp);
            entry.codePointGlyphIds.append(glyph);
        }
        return true;
    });
    return entry.codePoints;
}

const QList<uint>& FontInspectorEngine::faceCodePointGlyphIds(int face)
{
    static const QList<uint> empty;
    if (face < 0 || face >= faces.size())
        return empty;
    faceCodePoints(face);
    return faces[face].codePointGlyphIds;
}

const QList<QString>& FontInspectorEngine::faceGlyphNames(int face)
{
    static const QList<QString> empty;
    if (face < 0 || face >= faces.size())
        return empty;
    faceCodePoints(face);
    FaceEntry& entry = faces[face];
    if (entry.glyphNamesLoaded)
        return entry.glyphNames;
    entry.glyphNamesLoaded = true;
    if (!entry.face || !FT_HAS_GLYPH_NAMES(entry.face) || entry.codePointGlyphIds.isEmpty())
        return entry.glyphNames;
    entry.glyphNames.resize(entry.codePointGlyphIds.size());
    for (qsizetype i = 0; i < entry.codePointGlyphIds.size(); ++i)
        entry.glyphNames[i] = glyphNameFor(entry.face, entry.codePointGlyphIds[i]);
    return entry.glyphNames;
}

GlyphIdentity FontInspectorEngine::glyphIdentity(int face, uint codePoint)
{
    if (face < 0 || face >= faces.size() || !isListableCodePoint(codePoint) || !faces[face].face)
        return {};
    FT_Face ftFace = faces[face].face;
    const FT_UInt glyph = FT_Get_Char_Index(ftFace, codePoint);
    if (glyph == 0)
        return {};
    return GlyphIdentity{uint(glyph), glyphNameFor(ftFace, glyph)};
}

GlyphOutlineData FontInspectorEngine::glyphOutline(int face, uint codePoint,
                                                   const QHash<QByteArray, float>& axisValues)
{
    if (face < 0 || face >= faces.size() || !isListableCodePoint(codePoint) || !faces[face].face)
        return {};
    FaceEntry& entry = faces[face];
    const FT_UInt glyph = FT_Get_Char_Index(entry.face, codePoint);
    if (glyph == 0)
        return {};
    applyAxisCoords(entry, axisValues);
    if (FT_Load_Glyph(entry.face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlot slot = entry.face->glyph;
    if (!slot || slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};
    const FT_Outline& outline = slot->outline;
    const int contourCount = quint16(outline.n_contours);
    const int pointCount = quint16(outline.n_points);
    if (contourCount == 0 || pointCount == 0 || !outline.points || !outline.tags || !outline.contours)
        return {};

    GlyphOutlineData data;
    data.points.reserve(pointCount);
    data.tags.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        data.points.append(QPointF(double(outline.points[i].x), double(outline.points[i].y)));
        const int tag = outline.tags[i] & 3;
        data.tags.append(uchar(tag == 1 ? 1 : tag == 2 ? 2 : 0));
    }
    data.contourEnds.reserve(contourCount);
    int previous = -1;
    for (int c = 0; c < contourCount; ++c) {
        const int end = quint16(outline.contours[c]);
        if (end <= previous || end >= pointCount)
            return {};
        data.contourEnds.append(end);
        previous = end;
    }
    data.valid = true;
    data.contourCount = contourCount;
    data.pointCount = pointCount;
    return data;
}

QString FontInspectorEngine::probeSampleForFace(int face) const
{
    if (face < 0 || face >= faces.size() || !faces[face].face)
        return QString();
    FT_Face ftFace = faces[face].face;
    if (FT_Get_Char_Index(ftFace, 0x48) != 0 && FT_Get_Char_Index(ftFace, 0x61) != 0)
        return QStringLiteral("Hamburgefonstiv");
    QString printable;
    QString privateUse;
    int printableCount = 0;
    int privateUseCount = 0;
    walkCharmap(ftFace, [&](uint cp, uint) {
        const char32_t c = cp;
        if (cp > 0x20 && !isSurrogate(cp) && printableCount < 4 && !QChar::isSpace(c) && QChar::isPrint(c)) {
            printable.append(QString::fromUcs4(&c, 1));
            ++printableCount;
        }
        if (privateUseCount < 4 && QChar::category(c) == QChar::Other_PrivateUse) {
            privateUse.append(QString::fromUcs4(&c, 1));
            ++privateUseCount;
        }
        return printableCount < 4;
    });
    return printable.isEmpty() ? privateUse : printable;
}

std::optional<FontNamedInstance> FontInspectorEngine::matchNamedInstance(int face, const QString& style) const
{
    if (face < 0 || face >= faces.size())
        return std::nullopt;
    const QString normalized = normalizeStyleName(style);
    if (normalized.isEmpty())
        return std::nullopt;
    const FaceEntry& entry = faces[face];
    std::optional<int> match = matchInstanceByStyle(entry.inspection, entry.instanceStyleNames, normalized);
    if (!match && !normalized.endsWith(QLatin1String("regular")))
        match = matchInstanceByStyle(entry.inspection, entry.instanceStyleNames,
                                     normalized + QLatin1String("regular"));
    if (!match)
        return std::nullopt;
    return entry.inspection.namedInstances[*match];
}

QString FontInspectorEngine::normalizeStyleName(const QString& style)
{
    QString out;
    out.reserve(style.size());
    for (const QChar c : style) {
        if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            continue;
        out.append(c.toLower());
    }
    return out;
}

FontDecorationMetrics FontInspectorEngine::decorationMetrics(int face,
                                                             const QHash<QByteArray, float>& axisValues)
{
    if (face < 0 || face >= faces.size() || !faces[face].face)
        return {};
    FaceEntry& entry = faces[face];
    applyAxisCoords(entry, axisValues);
    return readDecorationMetrics(entry.face);
}

void FontInspectorEngine::applyAxisCoords(FaceEntry& entry, const QHash<QByteArray, float>& axisValues)
{
    if (!entry.face || entry.inspection.axes.isEmpty() || !FT_HAS_MULTIPLE_MASTERS(entry.face))
        return;
    QList<FT_Fixed> coords;
    coords.reserve(entry.inspection.axes.size());
    for (const FontVariableAxisInfo& axis : entry.inspection.axes) {
        float value = axis.defaultValue;
        const auto it = axisValues.constFind(axis.tag);
        if (it != axisValues.cend() && std::isfinite(*it))
            value = *it;
        value = std::clamp(value, axis.minimum, axis.maximum);
        coords.append(floatToFixed(value));
    }
    if (entry.coordsApplied && coords == entry.appliedCoords)
        return;
    // FreeType adjusts these records from MVAR in place; give it the default instance's values back.
    const FontDecorationMetrics& stored = entry.inspection.decoration;
    if (stored.hasUnderline) {
        if (auto* post = static_cast<TT_Postscript*>(FT_Get_Sfnt_Table(entry.face, FT_SFNT_POST))) {
            post->underlinePosition = FT_Short(stored.underlinePosition);
            post->underlineThickness = FT_Short(stored.underlineThickness);
        }
    }
    if (stored.hasStrikeout) {
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(entry.face, FT_SFNT_OS2))) {
            os2->yStrikeoutPosition = FT_Short(stored.strikeoutPosition);
            os2->yStrikeoutSize = FT_Short(stored.strikeoutSize);
        }
    }
    if (FT_Set_Var_Design_Coordinates(entry.face, FT_UInt(coords.size()), coords.data()) == 0) {
        entry.appliedCoords = coords;
        entry.coordsApplied = true;
    } else {
        entry.coordsApplied = false;
    }
}

int FontInspectorEngine::featureGroupIndex(const QByteArray& tag)
{
    return classifyFeature(tag).first;
}
