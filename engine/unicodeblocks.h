#pragma once

#include <QString>

// One row of the Unicode block table: first and last code point (inclusive) and the English name.
struct UnicodeBlockEntry
{
    uint first;
    uint last;
    const char* name;
};

namespace unicode_blocks {

// "U+0041", "U+1F600"; empty for 0 and beyond 0x10FFFF.
QString formatCodePoint(uint cp);
// The character itself (a surrogate pair beyond the basic plane); empty for 0 and beyond 0x10FFFF.
QString codePointText(uint cp);
int blockCount();
// The caller keeps i within 0..blockCount() - 1.
const UnicodeBlockEntry& blockAt(int i);
// Row index of the block holding cp, or -1 (0, beyond 0x10FFFF, or a gap between blocks).
int findBlockIndex(uint cp);
// The block's name, "Unassigned / Other" in a gap, "Unknown Block" for 0 and beyond 0x10FFFF.
QString blockName(uint cp);

} // namespace unicode_blocks
