/*
 * Finds glyphs in a glyf table whose outline is larger, or lies farther from the origin, than a
 * limit scaled by the em size. run walks the glyph ids and asks boxOf for each box; boxOf
 * dispatches to simpleBox or compositeBox, and compositeBox calls boxOf again for its components.
 * Results are kept per glyph, so a component shared by many composites is measured once. Work is
 * charged to the file's shared step budget, and once that is exceeded run gives up. Truncated
 * glyph data ends the reading of that glyph without failing the scan.
 */
#include "view/glyfscan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace outlinescan {

namespace {

// Composite nesting looked through; FreeType refuses far shallower chains.
constexpr int kMaxComponentDepth = 32;

} // namespace

GlyfScan::GlyfScan(const Bytes& bytes, const Tables& tables, qint64& steps)
    : Budgeted(steps), bytes(bytes), t(tables)
{
    // State per glyph: 0 not visited, 1 being measured, 2 measured. Neither vector is resized
    // later, so references returned by boxOf stay valid while other entries are filled.
    state.assign(size_t(t.glyphCount), 0);
    boxes.resize(size_t(t.glyphCount));
}

bool GlyfScan::run(QList<qsizetype>& offsets)
{
    const qint64 limit = qint64(AbsurdGlyphFilter::kMaxGlyphEm) * t.unitsPerEm;
    for (int glyph = 0; glyph < t.glyphCount; ++glyph) {
        const Box& box = boxOf(glyph, 0);
        // Checked before the box is used, because a box cut short by the budget may be incomplete.
        // Offsets appended for earlier glyphs stay in the list even when false is returned.
        if (outOfSteps) {
            return false;
        }
        qint64 start = 0;
        qint64 length = 0;
        // 10 bytes is the glyph header: the contour count and four 16-bit bounds.
        if (box.empty || !range(glyph, start, length) || length < 10) {
            continue;
        }
        // FreeType moves the outline by the left side bearing less the header's xMin; past
        // 32,767 pixels from the origin it refuses to render the glyph, which Qt does not
        // survive. How far the box reaches counts as much as its size.
        const qint64 shift = qint64(leftSideBearing(glyph)) - bytes.s16(t.glyf + start + 2);
        // The header's xMin may differ from the box computed from the points, so both take part.
        // With a bearing of 50, a header xMin of 20 and a box from 20 to 600, the shift is 30 and
        // the right edge counts as 630.
        const qint64 reach = std::max({std::abs(box.xMin + shift), std::abs(box.xMax + shift),
                                       std::abs(box.yMin), std::abs(box.yMax)});
        if (box.xMax - box.xMin > limit || box.yMax - box.yMin > limit || reach > limit) {
            offsets.append(qsizetype(t.glyf + start));
        }
    }
    return true;
}

// Glyph n lies between loca entries n and n + 1, so the table needs one entry more than there are
// glyphs; readTables limits glyphCount accordingly. Equal offsets mean a glyph without an outline.
// On false, start and length are left untouched.
bool GlyfScan::range(int glyph, qint64& start, qint64& length) const
{
    qint64 begin;
    qint64 end;
    if (t.longLoca) {
        begin = bytes.u32(t.loca + qint64(glyph) * 4);
        end = bytes.u32(t.loca + qint64(glyph) * 4 + 4);
    } else {
        // The short format stores half the offset: an entry of 100 means byte 200.
        begin = qint64(bytes.u16(t.loca + qint64(glyph) * 2)) * 2;
        end = qint64(bytes.u16(t.loca + qint64(glyph) * 2 + 2)) * 2;
    }
    if (end <= begin || end > t.glyfLength) {
        return false;
    }
    start = begin;
    length = end - begin;
    return true;
}

int GlyfScan::leftSideBearing(int glyph) const
{
    qint64 at;
    if (glyph < t.longMetrics) {
        // A long metric is an advance and a bearing of 2 bytes each; the bearing is the second.
        // Glyphs past the long metrics have a bearing only: with 3 long metrics, glyph 5 is read
        // at 3 * 4 + 2 * 2 = 16.
        at = qint64(glyph) * 4 + 2;
    } else {
        at = qint64(t.longMetrics) * 4 + qint64(glyph - t.longMetrics) * 2;
    }
    return (t.hmtx >= 0 && at + 2 <= t.hmtxLength) ? bytes.s16(t.hmtx + at) : 0;
}

const Box& GlyfScan::boxOf(int glyph, int depth)
{
    static const Box none;
    if (glyph < 0 || glyph >= t.glyphCount) {
        return none;
    }
    if (state[size_t(glyph)] == 2) {
        return boxes[size_t(glyph)];
    }
    // A cycle, or a chain deeper than any loader follows, adds nothing.
    if (state[size_t(glyph)] == 1 || depth > kMaxComponentDepth || outOfSteps) {
        return none;
    }
    // Marked before the components are visited, so a composite that reaches itself again finds
    // state 1 and stops.
    state[size_t(glyph)] = 1;
    Box box;
    qint64 start = 0;
    qint64 length = 0;
    if (range(glyph, start, length) && length >= 10) {
        const qint64 at = t.glyf + start;
        const int contours = bytes.s16(at);
        if (contours > 0) {
            box = simpleBox(at, length, contours);
        } else if (contours < 0) {
            box = compositeBox(at, length, depth);
        }
    }
    boxes[size_t(glyph)] = box;
    state[size_t(glyph)] = 2;
    return boxes[size_t(glyph)];
}

// Returns an empty box when the data is cut off or the budget is spent, never a partial one.
Box GlyfScan::simpleBox(qint64 at, qint64 length, int contours)
{
    Box box;
    const qint64 end = at + length;
    qint64 p = at + 10;
    if (!spend(contours) || p + qint64(contours) * 2 + 2 > end) {
        return box;
    }
    // The last contour's end point is the highest point index, so the point count is that plus
    // one, at most 65,536.
    const int points = bytes.u16(p + qint64(contours - 1) * 2) + 1;
    p += qint64(contours) * 2;
    // Skips the instruction length and the instructions themselves; p may now lie past the end,
    // hence the next check.
    p += 2 + bytes.u16(p);
    // Three steps per point: its flag, its x and its y. Charged before the flags are sized and
    // read.
    if (p > end || !spend(qint64(points) * 3)) {
        return box;
    }
    // One buffer serves all simple glyphs. simpleBox does not recurse, so no other glyph
    // overwrites it between here and the coordinate passes.
    flags.resize(size_t(points));
    for (int i = 0; i < points;) {
        if (p >= end) {
            return box;
        }
        const quint8 flag = bytes.u8(p++);
        flags[size_t(i++)] = flag;
        if (flag & 0x08) {
            if (p >= end) {
                return box;
            }
            const int repeat = bytes.u8(p++);
            // i already counts the flag just read, so the repeats may fill only what remains; a
            // larger count would write past the buffer.
            if (repeat > points - i) {
                return box;
            }
            std::fill_n(flags.begin() + i, repeat, flag);
            i += repeat;
        }
    }
    // Coordinates accumulate in 64 bits, as in FreeType: 16-bit deltas add up past any int16.
    // The box is separable: one pass over the x deltas, one over the y deltas.
    Box outline;
    outline.empty = false;
    // The x pass leaves p at the first y byte, so the order of the two calls matters.
    if (!coordinateRange(p, end, 0x02, 0x10, points, outline.xMin, outline.xMax) ||
        !coordinateRange(p, end, 0x04, 0x20, points, outline.yMin, outline.yMax)) {
        return box;
    }
    return outline;
}

// A short delta is one unsigned byte whose sign is sameBit; otherwise sameBit means no change and
// no bytes, and without it a signed 16-bit delta follows. Deltas 100, -30, 50 give positions 100,
// 70, 120 and the range 70 to 120.
bool GlyfScan::coordinateRange(qint64& p, qint64 end, quint8 shortBit, quint8 sameBit, int points,
                               qint64& low, qint64& high) const
{
    qint64 value = 0;
    low = high = 0;
    for (int i = 0; i < points; ++i) {
        const quint8 flag = flags[size_t(i)];
        if (flag & shortBit) {
            if (p + 1 > end) {
                return false;
            }
            const int delta = bytes.u8(p++);
            value += (flag & sameBit) ? delta : -delta;
        } else if (!(flag & sameBit)) {
            if (p + 2 > end) {
                return false;
            }
            value += bytes.s16(p);
            p += 2;
        }
        if (i == 0) {
            // The first point sets both ends; starting from 0 would pull the origin into the box.
            low = high = value;
        } else {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    return true;
}

// Unites the components' transformed boxes. On truncated data it returns what was gathered so far.
Box GlyfScan::compositeBox(qint64 at, qint64 length, int depth)
{
    Box box;
    const qint64 end = at + length;
    qint64 p = at + 10;
    bool more = true;
    while (more) {
        if (p + 4 > end || !spend(1)) {
            return box;
        }
        const quint16 flags = bytes.u16(p);
        const int child = bytes.u16(p + 2);
        p += 4;
        const bool words = flags & 0x0001;
        const bool xy = flags & 0x0002;
        if (p + (words ? 4 : 2) > end) {
            return box;
        }
        qint64 arg1;
        qint64 arg2;
        if (words) {
            arg1 = xy ? qint64(bytes.s16(p)) : qint64(bytes.u16(p));
            arg2 = xy ? qint64(bytes.s16(p + 2)) : qint64(bytes.u16(p + 2));
            p += 4;
        } else {
            arg1 = xy ? qint64(qint8(bytes.u8(p))) : qint64(bytes.u8(p));
            arg2 = xy ? qint64(qint8(bytes.u8(p + 1))) : qint64(bytes.u8(p + 1));
            p += 2;
        }
        // The 2x2 matrix in F2Dot14 (xx, yx, xy, yy).
        double m[4] = {1, 0, 0, 1};
        // F2Dot14 has 14 fraction bits: 0x4000 is 1.0 and 0x8000 is -2.0.
        const auto f2dot14 = [&](qint64 offset) { return bytes.s16(offset) / 16384.0; };
        if (flags & 0x0008) {
            if (p + 2 > end) {
                return box;
            }
            m[0] = m[3] = f2dot14(p);
            p += 2;
        } else if (flags & 0x0040) {
            if (p + 4 > end) {
                return box;
            }
            m[0] = f2dot14(p);
            m[3] = f2dot14(p + 2);
            p += 4;
        } else if (flags & 0x0080) {
            if (p + 8 > end) {
                return box;
            }
            for (int i = 0; i < 4; ++i) {
                m[i] = f2dot14(p + 2 * i);
            }
            p += 8;
        }
        // Set before the component is looked up, so that the continue for an empty one still ends
        // the loop after the last record.
        more = flags & 0x0020;

        const Box component = boxOf(child, depth + 1);
        if (outOfSteps) {
            return box;
        }
        if (component.empty) {
            continue;
        }
        Box moved;
        // All four corners are needed, since a rotation swaps the extremes: with the matrix 0, 1,
        // -1, 0 a box of 0..100 by 0..50 becomes -50..0 by 0..100.
        for (const qint64 cx : {component.xMin, component.xMax}) {
            for (const qint64 cy : {component.yMin, component.yMax}) {
                moved.add(capped(m[0] * double(cx) + m[2] * double(cy)),
                          capped(m[1] * double(cx) + m[3] * double(cy)));
            }
        }
        if (xy) {
            qint64 dx = arg1;
            qint64 dy = arg2;
            if (flags & 0x0800) { // scaled component offset
                dx = capped(m[0] * double(arg1) + m[2] * double(arg2));
                dy = capped(m[1] * double(arg1) + m[3] * double(arg2));
            }
            moved.xMin += dx;
            moved.xMax += dx;
            moved.yMin += dy;
            moved.yMax += dy;
        } else if (!box.empty) {
            // Matched points: one of the glyph so far, one of the component, both in their
            // boxes, so the component lands within its own extent of the box so far.
            const qint64 w = moved.xMax - moved.xMin;
            const qint64 h = moved.yMax - moved.yMin;
            // Grows the box so far by the component's size on each side: 0..100 with a component
            // 40 wide gives -40..140.
            moved = Box{capped(double(box.xMin) - double(w)), capped(double(box.yMin) - double(h)),
                        capped(double(box.xMax) + double(w)), capped(double(box.yMax) + double(h)), false};
        }
        box.unite(moved);
    }
    return box;
}

} // namespace outlinescan
