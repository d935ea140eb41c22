#pragma once

#include "view/outlinescan_p.h"

#include <QList>

#include <vector>

namespace outlinescan {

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

// The CFF charstrings of a face: a bound on each glyph's pen travel, and the pen followed through
// its subroutines where the bound passes kMaxGlyphEm.
class CffScan : Budgeted
{
public:
    CffScan(const Bytes& bytes, const Tables& tables, qint64& steps);

    // Appends the file offsets of the absurd glyphs' charstrings; false when the budget ran out.
    bool run(QList<qsizetype>& offsets);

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

        void add() { box.add(capped(x), capped(y)); }
        void line(double dx, double dy)
        {
            x += dx;
            y += dy;
            add();
        }
    };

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

    CffIndex readIndex(qint64 at, qint64 end) const;
    qint64 offsetAt(const CffIndex& index, qint64 i) const;
    bool object(const CffIndex& index, qint64 i, qint64& start, qint64& length) const;
    bool readDict(qint64 p, qint64 end, Dict& dict);
    CffIndex privateSubrs(const Dict& dict, qint64 end);
    bool readFdSelect(qint64 at, qint64 end, qint64 glyphs, std::vector<quint8>& fds);
    // How far the pen may travel at most: the magnitudes of all operands, with each called
    // subroutine's own bound (kept per subroutine and entry state); infinite for what this does
    // not follow.
    double travel(qint64 p, qint64 end, int callDepth, Hints& hints);
    // A charstring operand at p (its first byte 28 or 32 and up), read and stepped over.
    bool readNumber(qint64& p, qint64 end, double& value) const;

    static qint64 bias(qint64 count) { return count < 1240 ? 107 : (count < 33900 ? 1131 : 32768); }

    // The stack holds an odd extra operand (the advance) before the first stem or move.
    static int takeWidth(Pen& pen, bool odd);
    // Runs one charstring or subroutine for the box of its points (curve control points
    // included, which bound the curves). False for what FreeType would refuse or we do not follow.
    bool interpret(qint64 p, qint64 end, Pen& pen, int callDepth);

    const Bytes& bytes;
    const Tables& t;
    CffIndex globalSubrs;
    CffIndex local;
    // Per subroutine of the global set and of the current font dict's set.
    std::vector<Memo> globalMemos;
    std::vector<Memo> localMemos;
    qsizetype localMemosFd = -1;
};

} // namespace outlinescan
