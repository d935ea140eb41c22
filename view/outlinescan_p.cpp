/*
 * Reads the table directory of one face and fills in the offsets, lengths and counts that the
 * outline scans rely on. A table that reaches past the end of the file is treated as absent, and a
 * face without usable head and maxp tables is refused.
 */
#include "view/outlinescan_p.h"

namespace outlinescan {

bool readTables(const Bytes& bytes, qint64 sfnt, Tables& t, qint64& steps)
{
    if (!bytes.has(sfnt, 12)) {
        return false;
    }
    const int count = bytes.u16(sfnt + 4);
    // Charged before the records are walked, so a large directory counts against the same budget
    // as the outlines.
    steps += 1 + count;
    if (steps > AbsurdGlyphFilter::kStepBudget || !bytes.has(sfnt + 12, qint64(count) * 16)) {
        return false;
    }
    qint64 head = -1;
    qint64 maxp = -1;
    qint64 hhea = -1;
    for (int i = 0; i < count; ++i) {
        const qint64 record = sfnt + 12 + qint64(i) * 16;
        const quint32 tag = bytes.u32(record);
        // Table offsets count from the start of the file, not from sfnt.
        const qint64 offset = bytes.u32(record + 8);
        const qint64 length = bytes.u32(record + 12);
        if (!bytes.has(offset, length)) {
            continue;
        }
        if (tag == 0x676C7966) { // glyf
            t.glyf = offset;
            t.glyfLength = length;
        } else if (tag == 0x6C6F6361) { // loca
            t.loca = offset;
            // The minimum lengths below cover the fields read after the loop, such as head's
            // 16-bit value at 50.
            t.locaLength = length;
        } else if (tag == 0x68656164 && length >= 54) { // head
            head = offset;
        } else if (tag == 0x6D617870 && length >= 6) { // maxp
            maxp = offset;
        } else if (tag == 0x686D7478) { // hmtx
            t.hmtx = offset;
            t.hmtxLength = length;
        } else if (tag == 0x68686561 && length >= 36) { // hhea
            hhea = offset;
        } else if (tag == 0x43464620) { // CFF
            t.cff = offset;
            t.cffLength = length;
        }
    }
    if (head < 0 || maxp < 0) {
        return false;
    }
    t.unitsPerEm = bytes.u16(head + 18);
    t.longLoca = bytes.s16(head + 50) != 0;
    t.glyphCount = bytes.u16(maxp + 4);
    t.longMetrics = hhea >= 0 ? bytes.u16(hhea + 34) : 0;
    if (t.glyf < 0 || t.loca < 0) {
        // Neither table is usable without the other.
        t.glyf = t.loca = -1;
    } else {
        // As many glyphs as loca describes.
        const qint64 entries = t.locaLength / (t.longLoca ? 4 : 2);
        // The last entry only marks an end: 202 bytes of short loca are 101 entries, so 100
        // glyphs.
        t.glyphCount = int(std::min<qint64>(t.glyphCount, std::max<qint64>(0, entries - 1)));
    }
    return t.unitsPerEm > 0 && t.glyphCount > 0 && (t.glyf >= 0 || t.cff >= 0);
}

} // namespace outlinescan
