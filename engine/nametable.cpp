/*
 * Turns a face's naming table into text: one best string per name ID, plus a list of its distinct
 * spellings. readNameTable takes the records in order, ranks each by platform, decodes it and
 * feeds both results while charging a budget for the face and one shared across the file.
 * appendUniqueFolded removes repeats there and in aliases, which joins given names with the
 * strings of chosen IDs. fileInformation turns the best strings into labelled rows.
 */
#include "engine/nametable.h"

#include "engine/tablereader.h"

#include <vector>

#include FT_SFNT_NAMES_H

namespace name_table {

namespace {

// FreeType copies a name record's string on each first request and records may overlap, so a small
// crafted file could make the naming-table read allocate gigabytes. These bounds sit far above any
// real font.
constexpr qint64 kNameBytesPerFace = 2 * 1024 * 1024;
// Limits the list of spellings only; a record past the limit can still become the best name of its
// ID.
constexpr int kMaxNamesPerId = 256;
// What one record costs the budgets besides its string.
constexpr qint64 kNameRecordOverhead = 16;

constexpr int kPlatformUnicode = 0;
constexpr int kPlatformMacintosh = 1;
constexpr int kPlatformWindows = 3;
constexpr int kMacRomanEncoding = 0;
constexpr int kWindowsEnglishUS = 0x0409;

struct NameLabel
{
    int nameId;
    const char* label;
};

// The order here is the order of the rows fileInformation returns.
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

// Ranks a record for the choice of best name: Windows US English, other Windows languages,
// Unicode, then Macintosh. 0 means the record is not used at all.
int nameRecordPriority(const FT_SfntName& record)
{
    switch (record.platform_id) {
    case kPlatformWindows:
        return record.language_id == kWindowsEnglishUS ? 4 : 3;
    case kPlatformUnicode:
        return 2;
    case kPlatformMacintosh:
        return 1;
    default:
        return 0;
    }
}

// A trailing odd byte is dropped.
QString decodeUtf16BE(const TableReader& text)
{
    const int units = text.length() / 2;
    std::vector<char16_t> host(static_cast<size_t>(units));
    for (int i = 0; i < units; ++i)
        host[size_t(i)] = char16_t(text.u16(2 * i).value_or(0));
    return QString::fromUtf16(host.data(), units).trimmed();
}

QString decodeMacRoman(const TableReader& text)
{
    QString decoded(qsizetype(text.length()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(decoded.data());
    for (int i = 0; i < text.length(); ++i) {
        const quint8 b = text.u8(i).value_or(0);
        // ASCII bytes map to themselves and the rest index the table from 0x80: byte 0x8E reads
        // entry 14, which is 0x00E9.
        out[i] = b < 0x80 ? char16_t(b) : macRomanToUnicode[b - 0x80];
    }
    return decoded.trimmed();
}

QString decodeNameRecord(const FT_SfntName& record)
{
    if (!record.string || record.string_len == 0)
        return QString();
    const TableReader text(record.string, int(record.string_len));
    // On the Windows platform these encodings are symbol, Unicode BMP and full Unicode, whose
    // strings are all read as UTF-16BE. Other Windows encodings give an empty string, which
    // readNameTable skips.
    const bool windowsUnicode =
        record.platform_id == kPlatformWindows &&
        (record.encoding_id == 0 || record.encoding_id == 1 || record.encoding_id == 10);
    if (record.platform_id == kPlatformUnicode || windowsUnicode)
        return decodeUtf16BE(text);
    if (record.platform_id == kPlatformMacintosh && record.encoding_id == kMacRomanEncoding)
        return decodeMacRoman(text);
    return QString();
}

} // namespace

// Keeps the first spelling met: after "Arial", "ARIAL" is dropped. The set holds the folded forms,
// so it must accompany the same list from call to call.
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

BestNames readNameTable(FT_Face face, AllNames& all, qint64& fileBudget)
{
    QHash<int, NameCandidate> candidates;
    // Starts empty on each call, so the lists are free of repeats only if all comes in without
    // entries.
    QHash<int, QSet<QString>> seen;
    qint64 faceBudget = kNameBytesPerFace;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        // Checked before a record is read but charged after, so the last record may take either
        // budget below zero. A 12-byte string costs 28.
        if (faceBudget <= 0 || fileBudget <= 0)
            break;
        FT_SfntName record;
        if (FT_Get_Sfnt_Name(face, i, &record) != 0)
            continue;
        // FreeType has now copied the string; count it whether it is used or not.
        const qint64 cost = qint64(record.string_len) + kNameRecordOverhead;
        faceBudget -= cost;
        fileBudget -= cost;
        const int priority = nameRecordPriority(record);
        if (priority == 0)
            continue;
        const QString text = decodeNameRecord(record);
        if (text.isEmpty())
            continue;
        const int id = record.name_id;
        // Reached only with non-empty text, so an ID whose records all decode to nothing gets no
        // entry.
        QList<QString>& strings = all[id];
        if (strings.size() < kMaxNamesPerId)
            appendUniqueFolded(strings, seen[id], text);
        // Only a strictly higher priority replaces the candidate, so the earliest record wins a
        // tie. A Macintosh name (1) gives way to a French Windows one (3), and that to the US
        // English one (4).
        auto it = candidates.find(id);
        if (it == candidates.end())
            candidates.insert(id, NameCandidate{priority, text});
        else if (priority > it->priority)
            *it = NameCandidate{priority, text};
    }
    BestNames best;
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it)
        best.insert(it.key(), it->value);
    return best;
}

// The given names come first, then the strings of each ID in the order of ids, so earlier sources
// decide which spelling survives.
QList<QString> aliases(std::initializer_list<QString> names, const AllNames& all,
                       std::initializer_list<int> ids)
{
    QList<QString> list;
    QSet<QString> seen;
    for (const QString& name : names)
        appendUniqueFolded(list, seen, name);
    for (int id : ids) {
        for (const QString& name : all.value(id))
            appendUniqueFolded(list, seen, name);
    }
    return list;
}

QList<FontNameRecord> fileInformation(const BestNames& best)
{
    QList<FontNameRecord> records;
    for (const NameLabel& row : nameRecordLabels) {
        // An ID the face lacks yields an empty string here, and its row is left out.
        const QString value = best.value(row.nameId);
        if (!value.isEmpty())
            records.append(FontNameRecord{QString::fromLatin1(row.label), value});
    }
    return records;
}

} // namespace name_table
