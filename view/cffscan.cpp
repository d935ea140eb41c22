/*
 * Finds the CFF charstrings whose outlines reach too far, in two passes per glyph. The file's
 * indexes and dicts are read first, to locate the charstrings and the global and local
 * subroutines. travel() then adds up the operand sizes as a cheap upper bound, remembering its
 * results per subroutine, and just the glyphs over the limit go on to interpret(), which moves a
 * pen through the outline and yields its box. Both passes need the local subroutine set of the
 * glyph's font dict selected beforehand, and both spend from the same step budget.
 */
#include "view/cffscan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace outlinescan {

CffScan::CffScan(const Bytes& bytes, const Tables& tables, qint64& steps)
    : Budgeted(steps), bytes(bytes), t(tables)
{
}

// Appends the file offsets of the charstrings to empty. A table that cannot be read returns true
// with nothing appended, since there is nothing to act on; false from the glyph loop tells the
// caller that the budget ran out, with the offsets found so far kept.
bool CffScan::run(QList<qsizetype>& offsets)
{
    const qint64 cff = t.cff;
    const qint64 end = t.cff + t.cffLength;
    if (!bytes.has(cff, 4) || bytes.u8(cff) != 1) {
        return true;
    }
    // The third header byte is the header's size, so the name index starts there and not at a
    // fixed place. The four indexes follow one another without gaps: the start of each is known
    // just from the end of the one before.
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
    // Offsets in the top dict count from the start of the CFF table, so zero or less cannot point
    // at charstrings. Other charstring types use different operators and are not followed.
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
        // A glyph picks its font dict by a one-byte number, so entries past 256 could not be
        // reached. An unreadable dict still appends an empty index, because the position in
        // localSubrs must stay equal to the font dict's number.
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

    // The limit in font units: at 1000 units per em it is 64 * 1000 = 64000.
    const double limit = double(AbsurdGlyphFilter::kMaxGlyphEm) * t.unitsPerEm;
    const qint64 glyphs = std::min<qint64>(charStrings.count, t.glyphCount);
    for (qint64 glyph = 0; glyph < glyphs; ++glyph) {
        if (!object(charStrings, glyph, start, length) || length < 1) {
            continue;
        }
        // Without a selector table the face has one set, at position 0. A number past the list
        // gets an empty index, so a glyph that calls a local subroutine there cannot be read and
        // is left as it is.
        const qsizetype fd = fdOfGlyph.empty() ? 0 : fdOfGlyph[size_t(glyph)];
        local = fd < localSubrs.size() ? localSubrs.at(fd) : CffIndex();
        // The memos are indexed by local subroutine number, which names other code in another font
        // dict. Neighbouring glyphs with the same font dict keep sharing them.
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
        // A charstring that cannot be followed to its end is not judged on a partial box; the
        // glyph stays in the font unchanged.
        if (!read || pen.box.empty) {
            continue;
        }
        const Box& b = pen.box;
        const double reach = double(std::max({std::abs(b.xMin), std::abs(b.xMax), std::abs(b.yMin),
                                              std::abs(b.yMax)}));
        // Size and distance from the origin are both tested. With a limit of 64000, a box from
        // -40000 to 40000 reaches 40000 but is 80000 wide, while a small box at 70000 is narrow
        // but too far out.
        if (double(b.xMax - b.xMin) > limit || double(b.yMax - b.yMin) > limit || reach > limit) {
            offsets.append(qsizetype(start));
        }
    }
    return true;
}

// Reads an index's header and checks its extent against end. The result has valid set only if the
// offset array and the data both fit; the offsets in between are left for object() to check when
// one is used.
CffIndex CffScan::readIndex(qint64 at, qint64 end) const
{
    CffIndex index;
    if (at < 0 || at + 2 > end || !bytes.has(at, 2)) {
        return index;
    }
    index.count = bytes.u16(at);
    // An empty index is its two count bytes alone, with no offset size after them. It is valid, so
    // the index behind it can still be found.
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
    // Stored offsets start at 1, so data points one byte before the first object. With 2 objects
    // and 1-byte offsets starting at 103, the three offsets fill 103 to 105, data is 105, and
    // offset 1 leads to 106.
    index.data = index.offsets + (index.count + 1) * index.offsetSize - 1;
    if (index.data + 1 > end) {
        return index;
    }
    const qint64 last = offsetAt(index, index.count);
    index.end = index.data + last;
    index.valid = last >= 1 && index.end <= end;
    return index;
}

// Reads a big-endian offset of one to four bytes; with size 2, the bytes 1 and 44 give 1 * 256 +
// 44 = 300. The number i is not checked here: it may run from 0 to count inclusive, as there is
// one offset more than there are objects.
qint64 CffScan::offsetAt(const CffIndex& index, qint64 i) const
{
    qint64 value = 0;
    const qint64 at = index.offsets + i * index.offsetSize;
    for (qint64 k = 0; k < index.offsetSize; ++k) {
        value = value << 8 | bytes.u8(at + k);
    }
    return value;
}

bool CffScan::object(const CffIndex& index, qint64 i, qint64& start, qint64& length) const
{
    if (!index.valid || i < 0 || i >= index.count) {
        return false;
    }
    const qint64 from = offsetAt(index, i);
    const qint64 to = offsetAt(index, i + 1);
    // The final offset was checked by readIndex(), but those in between may point backwards or
    // past the data. Equal offsets are allowed and give an object of length 0; start and length
    // are set only on success.
    if (from < 1 || to < from || index.data + to > index.end) {
        return false;
    }
    start = index.data + from;
    length = to - from;
    return true;
}

// Collects operands until an operator comes, then stores the few values the scan needs and drops
// the rest. Entries not present leave the Dict's fields as they were.
bool CffScan::readDict(qint64 p, qint64 end, Dict& dict)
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
                // Two-byte operators get numbers of their own above the one-byte range: 12
                // followed by 36 becomes 1236, so it cannot be mistaken for operator 36.
                op = 1200 + bytes.u8(p++);
            }
            const auto arg = [&](int i) { return i < count ? qint64(operands[i]) : qint64(0); };
            if (op == 17 && count >= 1) {
                // Values are taken from the end of the operand list, next to their operator, so
                // surplus operands in front do not shift them.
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
            // The end mark is a nibble of 15 in either half of a byte: the bytes 0x12 0x5F end
            // with the second. The value stays 0 but is still pushed, so the operand count stays
            // right.
            while (p < end && (bytes.u8(p) & 0x0F) != 0x0F && (bytes.u8(p) >> 4) != 0x0F) {
                ++p;
            }
            ++p;
        } else if (b0 >= 32 && b0 <= 246) {
            value = b0 - 139;
            ++p;
        } else if (b0 >= 247 && b0 <= 250 && p + 2 <= end) {
            // Two-byte integers continue where the one-byte range of -107 to 107 stops. 248
            // followed by 10 gives 256 + 10 + 108 = 374; the next branch mirrors it, and 252
            // followed by 10 gives -374.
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

// Finds the local subroutines through the private dict. The private dict's offset counts from the
// CFF table, but its own subroutine offset counts from the private dict's start. A missing or
// unreadable one gives an empty index, on which any call fails.
CffIndex CffScan::privateSubrs(const Dict& dict, qint64 end)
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

bool CffScan::readFdSelect(qint64 at, qint64 end, qint64 glyphs, std::vector<quint8>& fds)
{
    if (at + 1 > end) {
        return false;
    }
    const int format = bytes.u8(at);
    // Glyphs that no range covers keep font dict 0. The vector has one entry per charstring, which
    // run() relies on when it indexes by glyph.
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
    // Each range is a 2-byte first glyph and a 1-byte font dict, and a final 2-byte glyph number
    // closes the last range. Ranges starting at 0 and 100 with a closing 250 cover glyphs 0 to 99
    // and 100 to 249.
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

// Returns an upper bound for how far the pen can get from where it starts, or infinity if the
// bytes cannot be bounded, which sends the glyph to interpret(). Operands 100 and 200 before a
// move and 50 before a line give 350. The hints carry the stem and operand counts into subroutines
// and back out.
double CffScan::travel(qint64 p, qint64 end, int callDepth, Hints& hints)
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
            // Widths and stem hints are added too, though they move nothing. That can only raise
            // the bound, at worst costing a run of interpret().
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
            // Stems come in pairs, and the halving drops an odd width operand: 5 operands are a
            // width and 2 stems.
            hints.stems += count / 2;
            break;
        case 19:
        case 20:
            // Operands before a mask are vertical stems.
            hints.stems += count / 2;
            hints.masked = true;
            // The mask has one bit per stem, rounded up to whole bytes, so 9 stems take 2. A wrong
            // stem count would make mask bytes read as operators.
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
            // The subroutine number was added as if it were a distance; it is a call operand, so
            // it leaves both the sum and the operand count.
            sum -= std::abs(last);
            --count;
            // One remembered entry state per subroutine: callers mostly enter it alike.
            const qint64 index = qint64(last) + bias(subrs.count);
            std::vector<Memo>& memos = b0 == 10 ? localMemos : globalMemos;
            if (memos.size() < size_t(subrs.count)) {
                memos.resize(size_t(subrs.count));
            }
            Memo* it = &memos[size_t(index)];
            // What a subroutine does to the counts depends on the state it is entered with: a mask
            // inside it is longer if more stems came before. The remembered bound is therefore
            // reused only if the entry state matches; otherwise the slot is worked out again.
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
            // An endchar inside the subroutine ends the whole glyph, so the callers stop adding
            // too.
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
            // Only the four flex operators pass. Arithmetic could build a value larger than its
            // operands, as 300 times 300 is 90000 while their sum is 600, and the bound would no
            // longer hold.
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

// Decodes one charstring operand and moves p past it; if it runs over the end, p and value stay
// untouched. Unlike in a dict, a lead byte of 255 holds a 16.16 fixed-point number: the bytes 0,
// 1, 128, 0 are 98304 / 65536 = 1.5.
bool CffScan::readNumber(qint64& p, qint64 end, double& value) const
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

// Returns how many operands to skip for the glyph's width, 0 or 1. The width can only come with
// the first operator that asks here, so the flag is set even when none was found; a later surplus
// operand is not taken for a width.
int CffScan::takeWidth(Pen& pen, bool odd)
{
    if (!pen.widthTaken) {
        pen.widthTaken = true;
        if (odd) {
            return 1;
        }
    }
    return 0;
}

// Follows the charstring with the pen and returns false when it meets something it cannot follow.
// Subroutines run on the same Pen, so the stack, stem count, width flag and end mark carry over in
// both directions. Running out of bytes without an end operator counts as read.
bool CffScan::interpret(qint64 p, qint64 end, Pen& pen, int callDepth)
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
            // An odd count means that the width comes first, so 5 operands leave 2 stems. The
            // count is kept for the length of later masks.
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
            // The move is read from the top of the stack, so a width below it is left out: with
            // 500 10 20 the pen moves by 10 and 20.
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
            // Each operand is one line and the axis alternates. For hlineto, 10 20 30 goes 10
            // across, 20 up and 30 across.
            for (bool horizontal = b0 == 6; i < n; ++i, horizontal = !horizontal) {
                pen.line(horizontal ? s[i] : 0, horizontal ? 0 : s[i]);
            }
            break;
        case 8:  // rrcurveto
        case 24: // rcurveline
            // Both control points and the end point of a curve are passed on as pen moves. A cubic
            // curve stays within the hull of its points, so a box around them holds the curve.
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
            // Lines are taken while more than the curve's six operands remain: with 10 operands,
            // two lines and then the curve from the fifth on.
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
            // One operand over a multiple of four is a sideways offset for the start of the first
            // curve; it is reset after that curve, so the rest start straight along their axis.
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
                // Just the last curve may carry a fifth operand, which lets it end off its axis.
                // With 9 operands the first curve sees 9 left and uses 0, the second sees 5 and
                // uses the ninth.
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
            // The number is popped before the call, so the subroutine sees only the operands meant
            // for it.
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
                // The second half undoes the first half's vertical move, so the flex ends at the
                // height it started from.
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
                // The start is kept because the last operand gives only one coordinate; the other
                // returns to its starting value. If the first five moves add up to 100 across and
                // 8 up, the operand moves along x and y goes back by 8.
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
        // An operator uses up the stack. Subroutine calls skip this by their continue, since their
        // operands belong to whatever operator comes next.
        pen.depth = 0;
    }
    return true;
}

} // namespace outlinescan
