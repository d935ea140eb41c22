/*
 * Turns code points into display text and finds the Unicode block each belongs to. The name lookup
 * goes through the index lookup, which binary-searches the constant row table, so the rows must
 * stay ascending and must not overlap.
 */
#include "engine/unicodeblocks.h"

#include "engine/unicodeblocktable.h"

#include <algorithm>

namespace unicode_blocks {

namespace {

bool blockStartAfter(uint cp, const UnicodeBlockEntry& entry)
{
    return cp < entry.first;
}

} // namespace

QString formatCodePoint(uint cp)
{
    if (cp == 0 || cp > 0x10FFFF)
        return QString();
    return QStringLiteral("U+%1").arg(cp, 4, 16, QLatin1Char('0')).toUpper();
}

QString codePointText(uint cp)
{
    if (cp < 1 || cp > 0x10FFFF)
        return QString();
    const char32_t c = cp;
    return QString::fromUcs4(&c, 1);
}

int blockCount()
{
    return kBlockCount;
}

const UnicodeBlockEntry& blockAt(int i)
{
    return kBlocks[i];
}

int findBlockIndex(uint cp)
{
    if (cp == 0 || cp >= 0x110000)
        return -1;
    const UnicodeBlockEntry* begin = kBlocks;
    const UnicodeBlockEntry* end = kBlocks + kBlockCount;
    // The search stops at the first row that starts beyond cp: for 0x41 that is the row starting
    // at 0x80, so the row before it is the candidate.
    const UnicodeBlockEntry* after = std::upper_bound(begin, end, cp, blockStartAfter);
    if (after == begin)
        return -1;
    const UnicodeBlockEntry* row = after - 1;
    // The candidate may end before cp, which then lies in a gap.
    if (row->first <= cp && cp <= row->last)
        return int(row - begin);
    return -1;
}

QString blockName(uint cp)
{
    const int index = findBlockIndex(cp);
    if (index >= 0)
        return QString::fromLatin1(kBlocks[index].name);
    if (cp >= 1 && cp <= 0x10FFFF)
        return QStringLiteral("Unassigned / Other");
    return QStringLiteral("Unknown Block");
}

} // namespace unicode_blocks
