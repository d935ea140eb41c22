#pragma once

#include "engine/tablereader.h"
#include "view/absurdglyphfilter.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <algorithm>
#include <climits>

// Shared by the absurd-glyph filter's outline scans: checked big-endian reads, the box of points,
// the sfnt tables they read and the step budget of one file. Not part of the view's API.
namespace outlinescan {

// Coordinates are held within this (far past any limit), so that scaled composites cannot overflow.
constexpr double kCoordinateCap = double(qint64(1) << 40);

inline qint64 capped(double value)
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

// The file through the engine's table reader: a read outside the bytes yields 0, so a check that a
// scan forgets costs a wrong box, never a read outside. has() is for the scans' own decisions.
class Bytes
{
public:
    explicit Bytes(QByteArrayView view)
        : reader(reinterpret_cast<const uchar*>(view.data()), int(std::min<qsizetype>(view.size(), INT_MAX)))
    {
    }

    bool has(qint64 offset, qint64 length) const
    {
        const qint64 size = reader.length();
        return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
    }
    quint8 u8(qint64 offset) const { return reader.u8(position(offset)).value_or(0); }
    quint16 u16(qint64 offset) const { return reader.u16(position(offset)).value_or(0); }
    qint16 s16(qint64 offset) const { return qint16(u16(offset)); }
    quint32 u32(qint64 offset) const { return reader.u32(position(offset)).value_or(0); }

private:
    // The reader's own position, or one it refuses.
    static int position(qint64 offset) { return offset >= 0 && offset <= INT_MAX ? int(offset) : -1; }

    TableReader reader;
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

// The tables of the face at sfnt; false when it has no outlines to scan. Counts its table records
// against the budget.
bool readTables(const Bytes& bytes, qint64 sfnt, Tables& t, qint64& steps);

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

} // namespace outlinescan
