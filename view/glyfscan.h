#pragma once

#include "view/outlinescan_p.h"

#include <QList>

#include <vector>

namespace outlinescan {

// The glyf/loca outlines of a face: each glyph's box from its points (summed from their deltas)
// and its components' boxes, offsets and scales.
class GlyfScan : Budgeted
{
public:
    GlyfScan(const Bytes& bytes, const Tables& tables, qint64& steps);

    // Appends the absurd glyphs' file offsets; false when the budget ran out.
    bool run(QList<qsizetype>& offsets);

private:
    bool range(int glyph, qint64& start, qint64& length) const;
    // From hmtx, as FreeType reads it: a long metric, else the trailing bearings, else 0.
    int leftSideBearing(int glyph) const;
    const Box& boxOf(int glyph, int depth);
    Box simpleBox(qint64 at, qint64 length, int contours);
    // Reads one coordinate array from p (short flag, same-or-positive flag) and its range.
    bool coordinateRange(qint64& p, qint64 end, quint8 shortBit, quint8 sameBit, int points, qint64& low,
                         qint64& high) const;
    Box compositeBox(qint64 at, qint64 length, int depth);

    const Bytes& bytes;
    const Tables& t;
    std::vector<quint8> state;
    std::vector<Box> boxes;
    std::vector<quint8> flags;
};

} // namespace outlinescan
