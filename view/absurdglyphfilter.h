#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>


// Finds the glyphs whose outline box is absurd for any size Qt rasterises, by a bounded scan of
// the outline bytes (glyf: points summed from their deltas, composites from their components'
// boxes, offsets and scales; CFF: the charstrings' pen moves through their subroutines), and
// empties them in a copy of the file that the editors' face is registered from. Qt's text widgets rasterise the font's glyphs themselves, where no drawn-size
// guard reaches. The header boxes are not read: damaged fonts get them wrong.
class AbsurdGlyphFilter
{
public:
    // Qt's glyph cache rasterises glyphs drawn below 64 device pixels: a glyph within 64 em stays
    // within 4096 pixels a side there (the grid's and pages' own bound); sane fonts, even display
    // and decorative ones, stay within a few em.
    static constexpr int kMaxGlyphEm = 64;
    // Points, flags, components and charstring bytes looked at per file: the CJK faces of the
    // build root need 10 million (WenQuanYi Zen Hei, glyf) to 28 million (Noto Serif CJK, CFF),
    // about 0.2 s at most; past it the rest of the glyphs stay as they are.
    static constexpr qint64 kStepBudget = qint64(1) << 26;

    struct Scan
    {
        // File offsets of the glyf records to empty, in file order.
        QList<qsizetype> glyphOffsets;
        // File offsets of the CFF charstrings to empty, in file order.
        QList<qsizetype> charStringOffsets;
        // False when the step budget ran out before every glyph was looked at.
        bool complete = true;
    };

    static Scan scan(QByteArrayView file);

    // Empties the glyphs of a scan in place (glyf: numberOfContours 0 and a zero box; CFF: an
    // endchar charstring); no offset moves, nothing else of the file changes. Returns the number
    // emptied.
    static qsizetype emptyGlyphs(QByteArray& file, const Scan& scan);

    // QFontDatabase::addApplicationFontFromData for a font file's bytes: the bytes themselves when
    // they hold no absurd glyph, else a copy with them emptied. Returns the application font id or -1.
    static int addApplicationFont(const QByteArray& file);
};
