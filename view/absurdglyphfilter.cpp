#include "view/absurdglyphfilter.h"

#include <QDebug>
#include <QFontDatabase>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Composite nesting looked through; FreeType refuses far shallower chains.
constexpr int kMaxComponentDepth = 32;
// Coordinates are held within this (far past any limit), so that scaled composites cannot overflow.
constexpr double kCoordinateCap = double(qint64(1) << 40);

qint64 capped(double value)
{
    return qint64(std::clamp(value, -kCoordinateCap, kCoordinateCap));
}

struct Box
{
    qint64 xMin = 0;
    qint64 yMin = 0;
    qint64 xMax = 0;
    qint64 yMax = 0;
    bool empty = true;

    void add(qint64 x, qint64 y)
    {
        if (empty) {
            xMin = xMax = x;
            yMin = yMax = y;
            empty = false;
            return;
        }
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }

    void unite(const Box& other)
    {
        if (!other.empty) {
            add(other.xMin, other.yMin);
            add(other.xMax, other.yMax);
        }
    }
};

class Bytes
{
public:
    explicit Bytes(QByteArrayView view) : data(reinterpret_cast<const uchar*>(view.data())), size(view.size()) {}

    bool has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
    }
    quint8 u8(qint64 offset) const { return data[offset]; }
    quint16 u16(qint64 offset) const { return quint16(data[offset] << 8 | data[offset + 1]); }
    qint16 s16(qint64 offset) const { return qint16(u16(offset)); }
    quint32 u32(qint64 offset) const { return quint32(u16(offset)) << 16 | u16(offset + 2); }

private:
    const uchar* data;
    qint64 size;
};

struct Tables
{
    qint64 glyf = -1;
    qint64 glyfLength = 0;
    qint64 loca = -1;
    qint64 locaLength = 0;
    qint64 hmtx = -1;
    qint64 hmtxLength = 0;
    int longMetrics = 0;
    bool longLoca = false;
    int glyphCount = 0;
    int unitsPerEm = 0;
    qint64 cff = -1;
    qint64 cffLength = 0;
};

bool readTables(const Bytes& bytes, qint64 sfnt, Tables& t, qint64& steps)
{
    if (!bytes.has(sfnt, 12)) {
        return false;
    }
    const int count = bytes.u16(sfnt + 4);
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
        t.glyf = t.loca = -1;
    } else {
        // As many glyphs as loca describes.
        const qint64 entries = t.locaLength / (t.longLoca ? 4 : 2);
        t.glyphCount = int(std::min<qint64>(t.glyphCount, std::max<qint64>(0, entries - 1)));
    }
    return t.unitsPerEm > 0 && t.glyphCount > 0 && (t.glyf >= 0 || t.cff >= 0);
}

// The step budget shared by the scans of one file.
class Budgeted
{
protected:
    explicit Budgeted(qint64& steps) : steps(steps) {}

    bool spend(qint64 n)
    {
        steps += n;
        if (steps > AbsurdGlyphFilter::kStepBudget) {
            outOfSteps = true;
        }
        return !outOfSteps;
    }

    qint64& steps;
    bool outOfSteps = false;
};

class GlyfScan : Budgeted
{
public:
    GlyfScan(const Bytes& bytes, const Tables& tables, qint64& steps) : Budgeted(steps), bytes(bytes), t(tables)
    {
        state.assign(size_t(t.glyphCount), 0);
        boxes.resize(size_t(t.glyphCount));
    }

    // Appends the absurd glyphs' file offsets; false when the budget ran out.
    bool run(QList<qsizetype>& offsets)
    {
        const qint64 limit = qint64(AbsurdGlyphFilter::kMaxGlyphEm) * t.unitsPerEm;
        for (int glyph = 0; glyph < t.glyphCount; ++glyph) {
            const Box& box = boxOf(glyph, 0);
            if (outOfSteps) {
                return false;
            }
            qint64 start = 0;
            qint64 length = 0;
            if (box.empty || !range(glyph, start, length) || length < 10) {
                continue;
            }
            // FreeType moves the outline by the left side bearing less the header's xMin; past
            // 32,767 pixels from the origin it refuses to render the glyph, which Qt does not
            // survive. How far the box reaches counts as much as its size.
            const qint64 shift = qint64(leftSideBearing(glyph)) - bytes.s16(t.glyf + start + 2);
            const qint64 reach = std::max({std::abs(box.xMin + shift), std::abs(box.xMax + shift),
                                           std::abs(box.yMin), std::abs(box.yMax)});
            if (box.xMax - box.xMin > limit || box.yMax - box.yMin > limit || reach > limit) {
                offsets.append(qsizetype(t.glyf + start));
            }
        }
        return true;
    }

private:
    bool range(int glyph, qint64& start, qint64& length) const
    {
        qint64 begin;
        qint64 end;
        if (t.longLoca) {
            begin = bytes.u32(t.loca + qint64(glyph) * 4);
            end = bytes.u32(t.loca + qint64(glyph) * 4 + 4);
        } else {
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

    // From hmtx, as FreeType reads it: a long metric, else the trailing bearings, else 0.
    int leftSideBearing(int glyph) const
    {
        qint64 at;
        if (glyph < t.longMetrics) {
            at = qint64(glyph) * 4 + 2;
        } else {
            at = qint64(t.longMetrics) * 4 + qint64(glyph - t.longMetrics) * 2;
        }
        return (t.hmtx >= 0 && at + 2 <= t.hmtxLength) ? bytes.s16(t.hmtx + at) : 0;
    }

    const Box& boxOf(int glyph, int depth)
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

    Box simpleBox(qint64 at, qint64 length, int contours)
    {
        Box box;
        const qint64 end = at + length;
        qint64 p = at + 10;
        if (!spend(contours) || p + qint64(contours) * 2 + 2 > end) {
            return box;
        }
        const int points = bytes.u16(p + qint64(contours - 1) * 2) + 1;
        p += qint64(contours) * 2;
        p += 2 + bytes.u16(p);
        if (p > end || !spend(qint64(points) * 3)) {
            return box;
        }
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
        if (!coordinateRange(p, end, 0x02, 0x10, points, outline.xMin, outline.xMax) ||
            !coordinateRange(p, end, 0x04, 0x20, points, outline.yMin, outline.yMax)) {
            return box;
        }
        return outline;
    }

    // Reads one coordinate array from p (short flag, same-or-positive flag) and its range.
    bool coordinateRange(qint64& p, qint64 end, quint8 shortBit, quint8 sameBit, int points, qint64& low,
                         qint64& high) const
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
                low = high = value;
            } else {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
        return true;
    }

    Box compositeBox(qint64 at, qint64 length, int depth)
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
            more = flags & 0x0020;

            const Box component = boxOf(child, depth + 1);
            if (outOfSteps) {
                return box;
            }
            if (component.empty) {
                continue;
            }
            Box moved;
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
                moved = Box{capped(double(box.xMin) - double(w)), capped(double(box.yMin) - double(h)),
                            capped(double(box.xMax) + double(w)), capped(double(box.yMax) + double(h)), false};
            }
            box.unite(moved);
        }
        return box;
    }

    const Bytes& bytes;
    const Tables& t;
    std::vector<quint8> state;
    std::vector<Box> boxes;
    std::vector<quint8> flags;
};

// The bare CFF (not CFF2) of an OpenType face: an INDEX is a count, an offset size and
// count + 1 offsets (from 1) before its objects.
struct CffIndex
{
    qint64 count = 0;
    qint64 offsetSize = 0;
    qint64 offsets = 0; // where the offsets start
    qint64 data = 0;    // the byte before the first object
    qint64 end = 0;
    bool valid = false;
};

class CffScan : Budgeted
{
public:
    CffScan(const Bytes& bytes, const Tables& tables, qint64& steps) : Budgeted(steps), bytes(bytes), t(tables) {}

    // Appends the file offsets of the absurd glyphs' charstrings; false when the budget ran out.
    bool run(QList<qsizetype>& offsets)
    {
        const qint64 cff = t.cff;
        const qint64 end = t.cff + t.cffLength;
        if (!bytes.has(cff, 4) || bytes.u8(cff) != 1) {
            return true;
        }
        const CffIndex names = readIndex(cff + bytes.u8(cff + 2), end);
        const CffIndex topDicts = readIndex(names.end, end);
        const CffIndex strings = readIndex(topDicts.end, end);
        globalSubrs = readIndex(strings.end, end);
        if (!names.valid || !topDicts.valid || !strings.valid || !globalSubrs.valid || topDicts.count < 1) {
            return true;
        }
        qint64 start = 0;
        qint64 length = 0;
        if (!object(topDicts, 0, start, length)) {
            return true;
        }
        Dict top;
        if (!readDict(start, start + length, top) || top.charstringType != 2 || top.charStrings <= 0) {
            return true;
        }
        const CffIndex charStrings = readIndex(cff + top.charStrings, end);
        if (!charStrings.valid) {
            return true;
        }
        // Local subroutines: one set, or one per font dict of a CID-keyed face.
        QList<CffIndex> localSubrs;
        std::vector<quint8> fdOfGlyph;
        if (top.fdArray > 0 && top.fdSelect > 0) {
            const CffIndex fds = readIndex(cff + top.fdArray, end);
            for (qint64 i = 0; fds.valid && i < std::min<qint64>(fds.count, 256); ++i) {
                Dict fd;
                if (!spend(1) || !object(fds, i, start, length) || !readDict(start, start + length, fd)) {
                    localSubrs.append(CffIndex());
                    continue;
                }
                localSubrs.append(privateSubrs(fd, end));
            }
            if (!readFdSelect(cff + top.fdSelect, end, charStrings.count, fdOfGlyph)) {
                return true;
            }
        } else {
            localSubrs.append(privateSubrs(top, end));
        }

        const double limit = double(AbsurdGlyphFilter::kMaxGlyphEm) * t.unitsPerEm;
        const qint64 glyphs = std::min<qint64>(charStrings.count, t.glyphCount);
        for (qint64 glyph = 0; glyph < glyphs; ++glyph) {
            if (!object(charStrings, glyph, start, length) || length < 1) {
                continue;
            }
            const qsizetype fd = fdOfGlyph.empty() ? 0 : fdOfGlyph[size_t(glyph)];
            local = fd < localSubrs.size() ? localSubrs.at(fd) : CffIndex();
            if (fd != localMemosFd) {
                localMemos.clear();
                localMemosFd = fd;
            }
            // Most glyphs are decided without following their pen: the pen cannot travel farther
            // than all their operands together.
            Hints hints;
            const double bound = travel(start, start + length, 0, hints);
            if (outOfSteps) {
                return false;
            }
            if (bound <= limit) {
                continue;
            }
            Pen pen;
            const bool read = interpret(start, start + length, pen, 0);
            if (outOfSteps) {
                return false;
            }
            if (!read || pen.box.empty) {
                continue;
            }
            const Box& b = pen.box;
            const double reach = double(std::max({std::abs(b.xMin), std::abs(b.xMax), std::abs(b.yMin),
                                                  std::abs(b.yMax)}));
            if (double(b.xMax - b.xMin) > limit || double(b.yMax - b.yMin) > limit || reach > limit) {
                offsets.append(qsizetype(start));
            }
        }
        return true;
    }

private:
    struct Dict
    {
        qint64 charStrings = 0;
        qint64 privateSize = 0;
        qint64 privateOffset = 0;
        qint64 subrs = 0;
        qint64 fdArray = 0;
        qint64 fdSelect = 0;
        int charstringType = 2;
    };

    struct Pen
    {
        double x = 0;
        double y = 0;
        double stack[48] = {};
        int depth = 0;
        int stems = 0;
        bool widthTaken = false;
        bool ended = false;
        Box box;

        void add()
        {
            box.add(qint64(std::clamp(x, -kCoordinateCap, kCoordinateCap)),
                    qint64(std::clamp(y, -kCoordinateCap, kCoordinateCap)));
        }
        void line(double dx, double dy)
        {
            x += dx;
            y += dy;
            add();
        }
    };

    CffIndex readIndex(qint64 at, qint64 end) const
    {
        CffIndex index;
        if (at < 0 || at + 2 > end || !bytes.has(at, 2)) {
            return index;
        }
        index.count = bytes.u16(at);
        if (index.count == 0) {
            index.end = at + 2;
            index.valid = true;
            return index;
        }
        if (at + 3 > end) {
            return index;
        }
        index.offsetSize = bytes.u8(at + 2);
        if (index.offsetSize < 1 || index.offsetSize > 4) {
            return index;
        }
        index.offsets = at + 3;
        index.data = index.offsets + (index.count + 1) * index.offsetSize - 1;
        if (index.data + 1 > end) {
            return index;
        }
        const qint64 last = offsetAt(index, index.count);
        index.end = index.data + last;
        index.valid = last >= 1 && index.end <= end;
        return index;
    }

    qint64 offsetAt(const CffIndex& index, qint64 i) const
    {
        qint64 value = 0;
        const qint64 at = index.offsets + i * index.offsetSize;
        for (qint64 k = 0; k < index.offsetSize; ++k) {
            value = value << 8 | bytes.u8(at + k);
        }
        return value;
    }

    bool object(const CffIndex& index, qint64 i, qint64& start, qint64& length) const
    {
        if (!index.valid || i < 0 || i >= index.count) {
            return false;
        }
        const qint64 from = offsetAt(index, i);
        const qint64 to = offsetAt(index, i + 1);
        if (from < 1 || to < from || index.data + to > index.end) {
            return false;
        }
        start = index.data + from;
        length = to - from;
        return true;
    }

    bool readDict(qint64 p, qint64 end, Dict& dict)
    {
        double operands[48];
        int count = 0;
        while (p < end) {
            if (!spend(1)) {
                return false;
            }
            const int b0 = bytes.u8(p);
            if (b0 <= 21) {
                int op = b0;
                ++p;
                if (b0 == 12) {
                    if (p >= end) {
                        return false;
                    }
                    op = 1200 + bytes.u8(p++);
                }
                const auto arg = [&](int i) { return i < count ? qint64(operands[i]) : qint64(0); };
                if (op == 17 && count >= 1) {
                    dict.charStrings = arg(count - 1);
                } else if (op == 18 && count >= 2) {
                    dict.privateSize = arg(count - 2);
                    dict.privateOffset = arg(count - 1);
                } else if (op == 19 && count >= 1) {
                    dict.subrs = arg(count - 1);
                } else if (op == 1236 && count >= 1) {
                    dict.fdArray = arg(count - 1);
                } else if (op == 1237 && count >= 1) {
                    dict.fdSelect = arg(count - 1);
                } else if (op == 1206 && count >= 1) {
                    dict.charstringType = int(arg(count - 1));
                }
                count = 0;
                continue;
            }
            double value = 0;
            if (b0 == 28 && p + 3 <= end) {
                value = bytes.s16(p + 1);
                p += 3;
            } else if (b0 == 29 && p + 5 <= end) {
                value = qint32(bytes.u32(p + 1));
                p += 5;
            } else if (b0 == 30) {
                // A real: skipped nibble by nibble to its end; no offset is a real.
                ++p;
                while (p < end && (bytes.u8(p) & 0x0F) != 0x0F && (bytes.u8(p) >> 4) != 0x0F) {
                    ++p;
                }
                ++p;
            } else if (b0 >= 32 && b0 <= 246) {
                value = b0 - 139;
                ++p;
            } else if (b0 >= 247 && b0 <= 250 && p + 2 <= end) {
                value = (b0 - 247) * 256 + bytes.u8(p + 1) + 108;
                p += 2;
            } else if (b0 >= 251 && b0 <= 254 && p + 2 <= end) {
                value = -(b0 - 251) * 256 - bytes.u8(p + 1) - 108;
                p += 2;
            } else {
                return false;
            }
            if (count < 48) {
                operands[count++] = value;
            }
        }
        return true;
    }

    CffIndex privateSubrs(const Dict& dict, qint64 end)
    {
        if (dict.privateSize <= 0 || dict.privateOffset <= 0) {
            return CffIndex();
        }
        const qint64 at = t.cff + dict.privateOffset;
        Dict priv;
        if (!bytes.has(at, dict.privateSize) || at + dict.privateSize > end ||
            !readDict(at, at + dict.privateSize, priv) || priv.subrs <= 0) {
            return CffIndex();
        }
        return readIndex(at + priv.subrs, end);
    }

    bool readFdSelect(qint64 at, qint64 end, qint64 glyphs, std::vector<quint8>& fds)
    {
        if (at + 1 > end) {
            return false;
        }
        const int format = bytes.u8(at);
        fds.assign(size_t(glyphs), 0);
        if (format == 0) {
            if (at + 1 + glyphs > end || !spend(glyphs)) {
                return false;
            }
            for (qint64 i = 0; i < glyphs; ++i) {
                fds[size_t(i)] = bytes.u8(at + 1 + i);
            }
            return true;
        }
        if (format != 3 || at + 3 > end) {
            return false;
        }
        const qint64 ranges = bytes.u16(at + 1);
        if (at + 3 + ranges * 3 + 2 > end || !spend(ranges + glyphs)) {
            return false;
        }
        qint64 previous = 0;
        for (qint64 r = 0; r < ranges; ++r) {
            const qint64 first = bytes.u16(at + 3 + r * 3);
            const quint8 fd = bytes.u8(at + 3 + r * 3 + 2);
            const qint64 next = bytes.u16(at + 3 + (r + 1) * 3);
            // Ranges in order, so that every glyph is set once.
            if (first < previous || next < first) {
                return false;
            }
            previous = next;
            for (qint64 g = first; g < std::min(next, glyphs); ++g) {
                fds[size_t(g)] = fd;
            }
        }
        return true;
    }

    // What a charstring has declared and left on the stack: they decide how long its hint masks
    // are, and subroutines share them with their caller.
    struct Hints
    {
        int stems = 0;
        int operands = 0;
        bool masked = false;
        bool ended = false;
    };

    struct Memo
    {
        bool valid = false;
        Hints in;
        double bound = 0;
        Hints after;
    };

    // How far the pen may travel at most: the magnitudes of all operands, with each called
    // subroutine's own bound (kept per subroutine and entry state); infinite for what this does
    // not follow.
    double travel(qint64 p, qint64 end, int callDepth, Hints& hints)
    {
        constexpr double unknown = std::numeric_limits<double>::infinity();
        if (callDepth > 10) {
            return unknown;
        }
        double sum = 0;
        double last = 0;
        int& count = hints.operands;
        while (p < end) {
            if (!spend(1)) {
                return unknown;
            }
            const int b0 = bytes.u8(p);
            if (b0 >= 32 || b0 == 28) {
                if (!readNumber(p, end, last)) {
                    return unknown;
                }
                sum += std::abs(last);
                if (++count > 48) {
                    return unknown;
                }
                continue;
            }
            ++p;
            switch (b0) {
            case 1:
            case 3:
            case 18:
            case 23:
                hints.stems += count / 2;
                break;
            case 19:
            case 20:
                // Operands before a mask are vertical stems.
                hints.stems += count / 2;
                hints.masked = true;
                p += (hints.stems + 7) / 8;
                break;
            case 10:
            case 29: {
                if (count < 1) {
                    return unknown;
                }
                const CffIndex& subrs = b0 == 10 ? local : globalSubrs;
                qint64 start = 0;
                qint64 length = 0;
                if (!object(subrs, qint64(last) + bias(subrs.count), start, length) || hints.stems > 0x3FF) {
                    return unknown;
                }
                sum -= std::abs(last);
                --count;
                // One remembered entry state per subroutine: callers mostly enter it alike.
                const qint64 index = qint64(last) + bias(subrs.count);
                std::vector<Memo>& memos = b0 == 10 ? localMemos : globalMemos;
                if (memos.size() < size_t(subrs.count)) {
                    memos.resize(size_t(subrs.count));
                }
                Memo* it = &memos[size_t(index)];
                if (!it->valid || it->in.stems != hints.stems || it->in.operands != hints.operands ||
                    it->in.masked != hints.masked) {
                    // A cycle reads as unknown.
                    const Hints in = hints;
                    *it = Memo{true, in, unknown, in};
                    Hints after = in;
                    const double bound = travel(start, start + length, callDepth + 1, after);
                    it = &memos[size_t(index)];
                    *it = Memo{true, in, bound, after};
                }
                sum += it->bound;
                hints = it->after;
                if (hints.ended) {
                    return sum;
                }
                continue; // what the subroutine left on the stack stays
            }
            case 11:
                return sum;
            case 14:
                hints.ended = true;
                return sum;
            case 12:
                if (p >= end) {
                    return unknown;
                }
                if (const int op = bytes.u8(p++); op < 34 || op > 37) {
                    return unknown;
                }
                break;
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
            case 21:
            case 22:
            case 24:
            case 25:
            case 26:
            case 27:
            case 30:
            case 31:
                break;
            default:
                return unknown;
            }
            count = 0;
            if (!std::isfinite(sum)) {
                return unknown;
            }
        }
        return sum;
    }

    // A charstring operand at p (its first byte 28 or 32 and up), read and stepped over.
    bool readNumber(qint64& p, qint64 end, double& value) const
    {
        const int b0 = bytes.u8(p);
        const int size = b0 == 28 ? 3 : (b0 <= 246 ? 1 : (b0 <= 254 ? 2 : 5));
        if (p + size > end) {
            return false;
        }
        if (b0 == 28) {
            value = bytes.s16(p + 1);
        } else if (b0 <= 246) {
            value = b0 - 139;
        } else if (b0 <= 250) {
            value = (b0 - 247) * 256 + bytes.u8(p + 1) + 108;
        } else if (b0 <= 254) {
            value = -(b0 - 251) * 256 - bytes.u8(p + 1) - 108;
        } else {
            value = qint32(bytes.u32(p + 1)) / 65536.0;
        }
        p += size;
        return true;
    }

    static qint64 bias(qint64 count) { return count < 1240 ? 107 : (count < 33900 ? 1131 : 32768); }

    // The stack holds an odd extra operand (the advance) before the first stem or move.
    static int takeWidth(Pen& pen, bool odd)
    {
        if (!pen.widthTaken) {
            pen.widthTaken = true;
            if (odd) {
                return 1;
            }
        }
        return 0;
    }

    // Runs one charstring or subroutine for the box of its points (curve control points
    // included, which bound the curves). False for what FreeType would refuse or we do not follow.
    bool interpret(qint64 p, qint64 end, Pen& pen, int callDepth)
    {
        if (callDepth > 10) {
            return false;
        }
        double* s = pen.stack;
        while (p < end && !pen.ended) {
            if (!spend(1)) {
                return false;
            }
            const int b0 = bytes.u8(p);
            if (b0 >= 32 || b0 == 28) {
                double value;
                if (!readNumber(p, end, value)) {
                    return false;
                }
                if (pen.depth >= 48) {
                    return false;
                }
                s[pen.depth++] = value;
                continue;
            }
            ++p;
            const int n = pen.depth;
            int i = 0;
            switch (b0) {
            case 1:  // hstem
            case 3:  // vstem
            case 18: // hstemhm
            case 23: // vstemhm
                i = takeWidth(pen, n % 2 == 1);
                pen.stems += (n - i) / 2;
                break;
            case 19: // hintmask
            case 20: // cntrmask
                i = takeWidth(pen, n % 2 == 1);
                pen.stems += (n - i) / 2;
                p += (pen.stems + 7) / 8;
                break;
            case 21: // rmoveto
                i = takeWidth(pen, n > 2);
                if (n - i < 2) {
                    return false;
                }
                pen.line(s[n - 2], s[n - 1]);
                break;
            case 22: // hmoveto
                i = takeWidth(pen, n > 1);
                if (n - i < 1) {
                    return false;
                }
                pen.line(s[n - 1], 0);
                break;
            case 4: // vmoveto
                i = takeWidth(pen, n > 1);
                if (n - i < 1) {
                    return false;
                }
                pen.line(0, s[n - 1]);
                break;
            case 5: // rlineto
                for (; i + 1 < n; i += 2) {
                    pen.line(s[i], s[i + 1]);
                }
                break;
            case 6: // hlineto
            case 7: // vlineto
                for (bool horizontal = b0 == 6; i < n; ++i, horizontal = !horizontal) {
                    pen.line(horizontal ? s[i] : 0, horizontal ? 0 : s[i]);
                }
                break;
            case 8:  // rrcurveto
            case 24: // rcurveline
                for (; i + 5 < n; i += 6) {
                    pen.line(s[i], s[i + 1]);
                    pen.line(s[i + 2], s[i + 3]);
                    pen.line(s[i + 4], s[i + 5]);
                }
                if (b0 == 24 && i + 1 < n) {
                    pen.line(s[i], s[i + 1]);
                }
                break;
            case 25: // rlinecurve
                for (; i + 1 < n - 6; i += 2) {
                    pen.line(s[i], s[i + 1]);
                }
                for (; i + 5 < n; i += 6) {
                    pen.line(s[i], s[i + 1]);
                    pen.line(s[i + 2], s[i + 3]);
                    pen.line(s[i + 4], s[i + 5]);
                }
                break;
            case 26: // vvcurveto
            case 27: { // hhcurveto
                double first = 0;
                if (n % 4 == 1) {
                    first = s[i++];
                }
                for (; i + 3 < n; i += 4) {
                    if (b0 == 26) {
                        pen.line(first, s[i]);
                        pen.line(s[i + 1], s[i + 2]);
                        pen.line(0, s[i + 3]);
                    } else {
                        pen.line(s[i], first);
                        pen.line(s[i + 1], s[i + 2]);
                        pen.line(s[i + 3], 0);
                    }
                    first = 0;
                }
                break;
            }
            case 30:   // vhcurveto
            case 31: { // hvcurveto
                bool horizontal = b0 == 31;
                for (; i + 3 < n; i += 4, horizontal = !horizontal) {
                    const double last = (n - i == 5) ? s[i + 4] : 0;
                    if (horizontal) {
                        pen.line(s[i], 0);
                        pen.line(s[i + 1], s[i + 2]);
                        pen.line(last, s[i + 3]);
                    } else {
                        pen.line(0, s[i]);
                        pen.line(s[i + 1], s[i + 2]);
                        pen.line(s[i + 3], last);
                    }
                }
                break;
            }
            case 10:   // callsubr
            case 29: { // callgsubr
                if (n < 1) {
                    return false;
                }
                const CffIndex& subrs = b0 == 10 ? local : globalSubrs;
                const qint64 index = qint64(s[n - 1]) + bias(subrs.count);
                pen.depth = n - 1;
                qint64 start = 0;
                qint64 length = 0;
                if (!object(subrs, index, start, length) || !interpret(start, start + length, pen, callDepth + 1)) {
                    return false;
                }
                continue; // the subroutine leaves its operands on the stack
            }
            case 11: // return
                return true;
            case 14: // endchar (an accent's arguments of seac are not followed)
                pen.ended = true;
                return true;
            case 12: {
                if (p >= end) {
                    return false;
                }
                const int op = bytes.u8(p++);
                if (op == 35 && n >= 12) { // flex
                    for (int k = 0; k < 12; k += 2) {
                        pen.line(s[k], s[k + 1]);
                    }
                } else if (op == 34 && n >= 7) { // hflex
                    pen.line(s[0], 0);
                    pen.line(s[1], s[2]);
                    pen.line(s[3], 0);
                    pen.line(s[4], 0);
                    pen.line(s[5], -s[2]);
                    pen.line(s[6], 0);
                } else if (op == 36 && n >= 9) { // hflex1
                    pen.line(s[0], s[1]);
                    pen.line(s[2], s[3]);
                    pen.line(s[4], 0);
                    pen.line(s[5], 0);
                    pen.line(s[6], s[7]);
                    pen.line(s[8], -(s[1] + s[3] + s[7]));
                } else if (op == 37 && n >= 11) { // flex1: the last point moves along one axis
                    const double x0 = pen.x;
                    const double y0 = pen.y;
                    for (int k = 0; k < 10; k += 2) {
                        pen.line(s[k], s[k + 1]);
                    }
                    if (std::abs(pen.x - x0) > std::abs(pen.y - y0)) {
                        pen.line(s[10], y0 - pen.y);
                    } else {
                        pen.line(x0 - pen.x, s[10]);
                    }
                } else {
                    // Arithmetic and storage operators: not followed.
                    return false;
                }
                break;
            }
            default:
                return false;
            }
            pen.depth = 0;
        }
        return true;
    }

    const Bytes& bytes;
    const Tables& t;
    CffIndex globalSubrs;
    CffIndex local;
    // Per subroutine of the global set and of the current font dict's set.
    std::vector<Memo> globalMemos;
    std::vector<Memo> localMemos;
    qsizetype localMemosFd = -1;
};

} // namespace

AbsurdGlyphFilter::Scan AbsurdGlyphFilter::scan(QByteArrayView file)
{
    Scan result;
    const Bytes bytes(file);
    QList<qint64> faces;
    if (bytes.has(0, 12) && bytes.u32(0) == 0x74746366) { // ttcf
        const qint64 count = bytes.u32(8);
        if (!bytes.has(12, count * 4)) {
            return result;
        }
        for (qint64 i = 0; i < count; ++i) {
            faces.append(bytes.u32(12 + i * 4));
        }
    } else {
        faces.append(0);
    }
    qint64 steps = 0;
    QSet<qint64> scanned;
    for (const qint64 sfnt : std::as_const(faces)) {
        Tables tables;
        if (steps > kStepBudget) {
            result.complete = false;
            break;
        }
        if (!readTables(bytes, sfnt, tables, steps)) {
            continue;
        }
        // Faces of a collection share their outline tables.
        bool ran = true;
        if (tables.glyf >= 0 && !scanned.contains(tables.glyf)) {
            scanned.insert(tables.glyf);
            GlyfScan glyf(bytes, tables, steps);
            ran = glyf.run(result.glyphOffsets);
        } else if (tables.glyf < 0 && tables.cff >= 0 && !scanned.contains(tables.cff)) {
            scanned.insert(tables.cff);
            CffScan cff(bytes, tables, steps);
            ran = cff.run(result.charStringOffsets);
        }
        if (!ran) {
            result.complete = false;
            break;
        }
    }
    for (QList<qsizetype>* offsets : {&result.glyphOffsets, &result.charStringOffsets}) {
        std::sort(offsets->begin(), offsets->end());
        offsets->erase(std::unique(offsets->begin(), offsets->end()), offsets->end());
    }
    return result;
}

qsizetype AbsurdGlyphFilter::emptyGlyphs(QByteArray& file, const Scan& scan)
{
    qsizetype emptied = 0;
    for (const qsizetype offset : scan.glyphOffsets) {
        if (offset < 0 || offset > file.size() - 10) {
            continue;
        }
        // numberOfContours and the four box fields.
        std::memset(file.data() + offset, 0, 10);
        ++emptied;
    }
    for (const qsizetype offset : scan.charStringOffsets) {
        if (offset < 0 || offset >= file.size()) {
            continue;
        }
        // endchar: the rest of the charstring is never read.
        file[offset] = char(14);
        ++emptied;
    }
    return emptied;
}

int AbsurdGlyphFilter::addApplicationFont(const QByteArray& file)
{
    if (file.isEmpty())
        return -1;
    const Scan found = scan(file);
    if (!found.complete) {
        qDebug() << "[Glyphary]"
                 << "glyph scan budget exhausted";
    }
    if (found.glyphOffsets.isEmpty() && found.charStringOffsets.isEmpty())
        return QFontDatabase::addApplicationFontFromData(file);
    QByteArray copy = file;
    emptyGlyphs(copy, found);
    return QFontDatabase::addApplicationFontFromData(copy);
}
