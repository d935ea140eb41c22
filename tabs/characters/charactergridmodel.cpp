/*
 * Keeps a character set sorted by code point and derives from it the block buckets and the list
 * that passes both the block filter and the search text. The setters store their input and then
 * rerun applyFilter, which parses the query once and walks the sorted code points in a single
 * pass. Ascending order is the invariant behind everything here: the lookups use binary search,
 * and the block cursors only ever move forward. Glyph ids and names are either empty or exactly
 * parallel to the sorted code points, so one index serves all three lists. Code point 0 counts as
 * no character in the lookups.
 */
#include "tabs/characters/charactergridmodel.h"

#include "engine/unicodeblocks.h"

#include <QLatin1StringView>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>

namespace {

// Six hex digits reach FFFFFF, so typed values are checked against this last Unicode code point.
constexpr uint kMaxCodePoint = 0x10FFFF;

enum class QueryKind {
    None = 0,
    Range = 1,
    Hex = 2,
    Char = 3,
    Text = 4,
};

// A parsed search text; kind tells which of the other fields mean something. A casePartner of 0
// means there is no other case to match.
struct ParsedQuery
{
    QueryKind kind = QueryKind::None;
    uint rangeFirst = 0;
    uint rangeLast = 0;
    uint value = 0;
    uint casePartner = 0;
    bool prefixed = false;
    QString hexDigits;
    char hexPrefix[8] = {};
    int hexPrefixLength = 0;
    QString text;

    // Expects upper-case ASCII hex digits, the same form writeHexDigits produces, because
    // hexPrefixMatch compares the two byte by byte.
    void setHexDigits(const QString& digits)
    {
        hexDigits = digits;
        hexPrefixLength = int(std::min<qsizetype>(8, digits.size()));
        for (int i = 0; i < hexPrefixLength; ++i) {
            hexPrefix[i] = digits.at(i).toLatin1();
        }
    }
};

bool isHexDigits(const QString& text)
{
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool digit = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!digit) {
            return false;
        }
    }
    return true;
}

// The whole text as one code point (a surrogate pair counts as one).
std::optional<uint> singleCodePoint(const QString& text)
{
    if (text.size() == 1) {
        return text.at(0).unicode();
    }
    if (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) {
        return QChar::surrogateToUcs4(text.at(0), text.at(1));
    }
    return std::nullopt;
}

// Tries the readings from the strictest to the loosest, and the first that fits wins: "41-5A" is a
// range, "U+41" a prefixed code, "A" a character, "41" a bare code and "arrow" a text. A reading
// whose value is too large falls through, so "U+110000" ends as a text.
ParsedQuery parseSearchQuery(const QString& query)
{
    ParsedQuery parsed;
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty()) {
        return parsed;
    }

    static const QRegularExpression rangePattern(
        QStringLiteral(u"^(?:U\\+|0X)?([0-9A-F]{1,6})\\s*(?:-|\u2013|\\.\\.)\\s*(?:U\\+|0X)?([0-9A-F]{1,6})$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch range = rangePattern.match(trimmed);
    if (range.hasMatch()) {
        bool okFirst = false;
        bool okLast = false;
        const uint a = range.captured(1).toUInt(&okFirst, 16);
        const uint b = range.captured(2).toUInt(&okLast, 16);
        if (okFirst && okLast && a <= kMaxCodePoint && b <= kMaxCodePoint) {
            parsed.kind = QueryKind::Range;
            // The ends may be typed in either order: "5A..41" gives 41 to 5A.
            parsed.rangeFirst = std::min(a, b);
            parsed.rangeLast = std::max(a, b);
            return parsed;
        }
    }

    if (trimmed.startsWith(QLatin1StringView("U+"), Qt::CaseInsensitive) ||
        trimmed.startsWith(QLatin1StringView("0x"), Qt::CaseInsensitive)) {
        // The second trim accepts a gap after the prefix, as in "U+ 41".
        const QString rest = trimmed.mid(2).trimmed().toUpper();
        if (rest.size() >= 1 && rest.size() <= 6 && isHexDigits(rest)) {
            const uint value = rest.toUInt(nullptr, 16);
            if (value <= kMaxCodePoint) {
                parsed.kind = QueryKind::Hex;
                parsed.prefixed = true;
                parsed.value = value;
                parsed.setHexDigits(rest);
                return parsed;
            }
        }
    }

    // Before the unprefixed code: a single "A" or "7" is the character itself.
    if (const std::optional<uint> single = singleCodePoint(trimmed)) {
        const uint cp = *single;
        parsed.kind = QueryKind::Char;
        parsed.value = cp;
        // Only ASCII letters get a partner, 32 apart: "a" is 97 and its partner "A" is 65. Other
        // letters match exactly.
        if (cp >= 'A' && cp <= 'Z') {
            parsed.casePartner = cp + 32;
        } else if (cp >= 'a' && cp <= 'z') {
            parsed.casePartner = cp - 32;
        }
        return parsed;
    }

    if (trimmed.size() >= 2 && trimmed.size() <= 6 && isHexDigits(trimmed)) {
        const uint value = trimmed.toUInt(nullptr, 16);
        if (value <= kMaxCodePoint) {
            parsed.kind = QueryKind::Hex;
            parsed.value = value;
            // The typed text is kept because a word such as "fade" is also valid hex and may be a
            // glyph name; applyFilter compares it with the names.
            parsed.text = trimmed;
            parsed.setHexDigits(trimmed.toUpper());
            return parsed;
        }
    }

    parsed.kind = QueryKind::Text;
    parsed.text = trimmed;
    return parsed;
}

// Upper-case hexadecimal digits of cp without leading zeros; returns their count.
int writeHexDigits(uint cp, char (&out)[8])
{
    static const char kDigits[] = "0123456789ABCDEF";
    char reversed[8];
    int n = 0;
    // The body runs at least once so that 0 yields the digit "0" rather than nothing.
    do {
        reversed[n++] = kDigits[cp & 0xF];
        cp >>= 4;
    } while (cp != 0 && n < 8);
    for (int i = 0; i < n; ++i) {
        out[i] = reversed[n - 1 - i];
    }
    return n;
}

// Matches the code point itself and codes that begin with the typed digits: "41" finds 41, 410 and
// 41F.
bool hexPrefixMatch(uint cp, const ParsedQuery& q)
{
    // Comparing values first covers extra leading zeros: "000041" equals 41 although neither
    // written form begins with it.
    if (cp == q.value) {
        return true;
    }
    const int typed = q.hexPrefixLength;
    char digits[8];
    const int n = writeHexDigits(cp, digits);
    if (n >= typed && std::memcmp(digits, q.hexPrefix, size_t(typed)) == 0) {
        return true;
    }
    // Typing "004" finds 41 through its padded form "0041". The limit on typed keeps the
    // comparison inside the four padded bytes.
    if (n < 4 && typed <= 4) {
        // The "U+0041" form of short code points.
        char padded[4] = {'0', '0', '0', '0'};
        std::memcpy(padded + (4 - n), digits, size_t(n));
        return std::memcmp(padded, q.hexPrefix, size_t(typed)) == 0;
    }
    return false;
}

bool matchesQuery(uint cp, const ParsedQuery& q)
{
    switch (q.kind) {
    case QueryKind::None:
        return true;
    case QueryKind::Range:
        return cp >= q.rangeFirst && cp <= q.rangeLast;
    case QueryKind::Hex:
        return hexPrefixMatch(cp, q);
    case QueryKind::Char:
        // Without the zero check, U+0000 would match every character that has no case partner.
        return cp == q.value || (q.casePartner != 0 && cp == q.casePartner);
    case QueryKind::Text:
        return unicode_blocks::blockName(cp).contains(q.text, Qt::CaseInsensitive);
    }
    return false;
}

// Case-insensitive equality; Qt folds case per code point, so equal texts have equal lengths.
bool equalsIgnoringCase(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// Gives the block filter its "All Characters" entry, with count 0, before any character set
// arrives.
CharacterGridModel::CharacterGridModel()
{
    rebuildBuckets();
}

void CharacterGridModel::setAllCodePoints(const QList<uint>& cps, const QList<uint>& ids,
                                          const QList<QString>& names)
{
    const bool idsUsable = ids.size() == cps.size();
    const bool namesUsable = names.size() == cps.size();

    if (std::is_sorted(cps.cbegin(), cps.cend())) {
        codePoints = cps;
        // An empty sortOrder tells setGlyphNames that later names need no reordering.
        sortOrder.clear();
        glyphIds = idsUsable ? ids : QList<uint>();
        glyphNames = namesUsable ? names : QList<QString>();
    } else {
        // Sorts indices instead of values so that ids and names can follow: code points {66, 65}
        // give the order {1, 0}, and each list is then read in that order.
        QList<int> order(cps.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&cps](int a, int b) { return cps.at(a) < cps.at(b); });
        codePoints.clear();
        codePoints.reserve(cps.size());
        glyphIds.clear();
        glyphNames.clear();
        if (idsUsable) {
            glyphIds.reserve(cps.size());
        }
        if (namesUsable) {
            glyphNames.reserve(cps.size());
        }
        for (const int index : std::as_const(order)) {
            codePoints.append(cps.at(index));
            if (idsUsable) {
                glyphIds.append(ids.at(index));
            }
            if (namesUsable) {
                glyphNames.append(names.at(index));
            }
        }
        sortOrder = order;
    }

    // Bucket ids of the old set may have no characters in the new one. The query is left alone, so
    // applyFilter searches the new set with it.
    blockFilter = -2;
    rebuildBuckets();
    applyFilter();
}

// A list of the wrong length is not stored, and it also drops the names held so far, which keeps
// names parallel to the code points.
void CharacterGridModel::setGlyphNames(const QList<QString>& names)
{
    if (names.size() == codePoints.size()) {
        if (sortOrder.isEmpty()) {
            glyphNames = names;
        } else {
            QList<QString> reordered;
            reordered.reserve(names.size());
            for (const int index : std::as_const(sortOrder)) {
                reordered.append(names.at(index));
            }
            glyphNames = reordered;
        }
    } else if (glyphNames.isEmpty()) {
        return;
    } else {
        glyphNames.clear();
    }
    // With an empty query the names cannot change which characters are listed.
    if (!query.isEmpty()) {
        applyFilter();
    }
}

bool CharacterGridModel::setBlockFilter(int id)
{
    if (id == blockFilter) {
        return false;
    }
    blockFilter = id;
    applyFilter();
    return true;
}

bool CharacterGridModel::setSearchQuery(const QString& text)
{
    if (text == query) {
        return false;
    }
    query = text;
    applyFilter();
    return true;
}

uint CharacterGridModel::glyphIdForCodePoint(uint cp) const
{
    if (cp == 0 || glyphIds.isEmpty()) {
        return 0;
    }
    // Finds the first position not below cp; the equality test then tells a hit from a gap. With
    // duplicates the first entry answers.
    const auto it = std::lower_bound(codePoints.cbegin(), codePoints.cend(), cp);
    if (it == codePoints.cend() || *it != cp) {
        return 0;
    }
    const qsizetype index = it - codePoints.cbegin();
    return index < glyphIds.size() ? glyphIds.at(index) : 0;
}

QString CharacterGridModel::glyphNameForCodePoint(uint cp) const
{
    if (cp == 0 || glyphNames.isEmpty()) {
        return QString();
    }
    const auto it = std::lower_bound(codePoints.cbegin(), codePoints.cend(), cp);
    if (it == codePoints.cend() || *it != cp) {
        return QString();
    }
    const qsizetype index = it - codePoints.cbegin();
    return index < glyphNames.size() ? glyphNames.at(index) : QString();
}

bool CharacterGridModel::containsCodePoint(uint cp) const
{
    if (cp == 0) {
        return false;
    }
    // Binary search is valid here because applyFilter appends in the ascending order of
    // codePoints.
    return std::binary_search(filtered.cbegin(), filtered.cend(), cp);
}

int CharacterGridModel::calcColumns(int availableWidth, int cellPx, int margin)
{
    if (cellPx <= 0) {
        return 1;
    }
    // A width of 500 with margin 8 and cells of 44 leaves 484, so 11 columns. A width too small
    // for one cell still gives 1.
    return std::max(1, std::max(cellPx, availableWidth - 2 * margin) / cellPx);
}

int CharacterGridModel::calcRows(int count, int columns)
{
    if (count <= 0 || columns <= 0) {
        return 0;
    }
    // Rounds up: 23 characters in 11 columns need 3 rows. The 64-bit sum cannot overflow for large
    // counts.
    return int((qint64(count) + columns - 1) / columns);
}

// Counts in one pass by moving a block cursor along with the sorted code points, which relies on
// the block table being ascending too. Empty blocks get no bucket.
void CharacterGridModel::rebuildBuckets()
{
    const int blockCount = unicode_blocks::blockCount();
    QList<int> counts(blockCount, 0);
    int outside = 0;
    int cursor = 0;
    for (const uint cp : std::as_const(codePoints)) {
        while (cursor < blockCount && unicode_blocks::blockAt(cursor).last < cp) {
            ++cursor;
        }
        if (cursor < blockCount && cp >= unicode_blocks::blockAt(cursor).first) {
            ++counts[cursor];
        } else {
            ++outside;
        }
    }

    buckets.clear();
    // This entry must stay first: CharactersTab selects row 0 to mean no block restriction.
    buckets.append({-2, QStringLiteral("All Characters"), int(codePoints.size())});
    for (int i = 0; i < blockCount; ++i) {
        if (counts.at(i) > 0) {
            // The id is the row in the block table, not the position in buckets, since empty
            // blocks are skipped.
            buckets.append({i, QString::fromLatin1(unicode_blocks::blockAt(i).name), counts.at(i)});
        }
    }
    if (outside > 0) {
        buckets.append({-1, QStringLiteral("Unassigned / Other"), outside});
    }
}

void CharacterGridModel::applyFilter()
{
    const ParsedQuery parsed = parseSearchQuery(query);
    if (blockFilter == -2 && parsed.kind == QueryKind::None) {
        filtered = codePoints;
        return;
    }

    filtered.clear();
    filtered.reserve(codePoints.size());

    const int blockCount = unicode_blocks::blockCount();
    // An id that is neither -1 nor a table row restricts nothing.
    const bool oneBlock = blockFilter >= 0 && blockFilter < blockCount;
    const bool outsideOnly = blockFilter == -1;
    const uint blockFirst = oneBlock ? unicode_blocks::blockAt(blockFilter).first : 0;
    const uint blockLast = oneBlock ? unicode_blocks::blockAt(blockFilter).last : 0;

    const bool textQuery = parsed.kind == QueryKind::Text;
    // Text queries test each block name once per run, not once per code point.
    QList<bool> blockMatches;
    bool otherMatches = false;
    bool unknownMatches = false;
    if (textQuery) {
        blockMatches.resize(blockCount);
        for (int i = 0; i < blockCount; ++i) {
            blockMatches[i] = QLatin1StringView(unicode_blocks::blockAt(i).name)
                                  .contains(parsed.text, Qt::CaseInsensitive);
        }
        otherMatches = QStringLiteral("Unassigned / Other").contains(parsed.text, Qt::CaseInsensitive);
        // Code point 0 and values above the Unicode range take the name that blockName gives for
        // 0, so its match is worked out once as well.
        unknownMatches = unicode_blocks::blockName(0).contains(parsed.text, Qt::CaseInsensitive);
    }
    // A bare code may also be a glyph name; a typed U+ or 0x rules that out.
    const bool nameFallback = parsed.kind == QueryKind::Hex && !parsed.prefixed;
    const bool haveNames = !glyphNames.isEmpty();

    // Two cursors are needed because one advances only for the outside-blocks filter and the other
    // only for text queries.
    int filterCursor = 0;
    int queryCursor = 0;
    const qsizetype n = codePoints.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uint cp = codePoints.at(i);
        if (oneBlock) {
            if (cp < blockFirst || cp > blockLast) {
                continue;
            }
        } else if (outsideOnly) {
            while (filterCursor < blockCount && unicode_blocks::blockAt(filterCursor).last < cp) {
                ++filterCursor;
            }
            if (filterCursor < blockCount && cp >= unicode_blocks::blockAt(filterCursor).first) {
                continue;
            }
        }

        bool match = false;
        if (textQuery) {
            while (queryCursor < blockCount && unicode_blocks::blockAt(queryCursor).last < cp) {
                ++queryCursor;
            }
            if (queryCursor < blockCount && cp >= unicode_blocks::blockAt(queryCursor).first) {
                match = blockMatches.at(queryCursor);
            } else {
                // blockName() of a code point outside every block.
                match = (cp == 0 || cp > kMaxCodePoint) ? unknownMatches : otherMatches;
            }
            if (!match && haveNames) {
                const QString& name = glyphNames.at(i);
                match = !name.isEmpty() && name.contains(parsed.text, Qt::CaseInsensitive);
            }
        } else {
            match = matchesQuery(cp, parsed);
            // The whole name must be equal here, not merely contain the text, so that "add" does
            // not bring in longer names with those letters.
            if (!match && nameFallback && haveNames) {
                const QString& name = glyphNames.at(i);
                match = !name.isEmpty() && equalsIgnoringCase(name, parsed.text);
            }
        }
        if (match) {
            filtered.append(cp);
        }
    }
}
