#include "view/absurdglyphfilter.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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
        }
    }
    if (t.glyf < 0 || t.loca < 0 || head < 0 || maxp < 0) {
        return false;
    }
    t.unitsPerEm = bytes.u16(head + 18);
    t.longLoca = bytes.s16(head + 50) != 0;
    t.glyphCount = bytes.u16(maxp + 4);
    t.longMetrics = hhea >= 0 ? bytes.u16(hhea + 34) : 0;
    // As many glyphs as loca describes.
    const qint64 entries = t.locaLength / (t.longLoca ? 4 : 2);
    t.glyphCount = int(std::min<qint64>(t.glyphCount, std::max<qint64>(0, entries - 1)));
    return t.unitsPerEm > 0 && t.glyphCount > 0;
}

class GlyfScan
{
public:
    GlyfScan(const Bytes& bytes, const Tables& tables, qint64& steps) : bytes(bytes), t(tables), steps(steps)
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

    bool spend(qint64 n)
    {
        steps += n;
        if (steps > AbsurdGlyphFilter::kStepBudget) {
            outOfSteps = true;
        }
        return !outOfSteps;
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
    qint64& steps;
    bool outOfSteps = false;
    std::vector<quint8> state;
    std::vector<Box> boxes;
    std::vector<quint8> flags;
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
    QSet<qint64> scannedGlyf;
    for (const qint64 sfnt : std::as_const(faces)) {
        Tables tables;
        if (steps > kStepBudget) {
            result.complete = false;
            break;
        }
        if (!readTables(bytes, sfnt, tables, steps) || scannedGlyf.contains(tables.glyf)) {
            continue;
        }
        scannedGlyf.insert(tables.glyf);
        GlyfScan glyf(bytes, tables, steps);
        if (!glyf.run(result.glyphOffsets)) {
            result.complete = false;
            break;
        }
    }
    std::sort(result.glyphOffsets.begin(), result.glyphOffsets.end());
    result.glyphOffsets.erase(std::unique(result.glyphOffsets.begin(), result.glyphOffsets.end()),
                              result.glyphOffsets.end());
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
    return emptied;
}

int AbsurdGlyphFilter::addApplicationFont(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
        const uchar* mapped = file.map(0, file.size());
        if (mapped) {
            const QByteArrayView view(reinterpret_cast<const char*>(mapped), file.size());
            const Scan found = scan(view);
            if (!found.complete) {
                qDebug() << "[Glyphary]"
                         << "glyph scan budget exhausted:" << path;
            }
            if (!found.glyphOffsets.isEmpty()) {
                QByteArray copy = view.toByteArray();
                file.unmap(const_cast<uchar*>(mapped));
                emptyGlyphs(copy, found);
                return QFontDatabase::addApplicationFontFromData(copy);
            }
            file.unmap(const_cast<uchar*>(mapped));
        }
    }
    return QFontDatabase::addApplicationFont(path);
}
