#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRect>
#include <QtGlobal>

#include <map>
#include <memory>

class QRawFont;

// What the viewer reads itself of a face's colour tables: the strikes of its colour bitmaps (CBLC/CBDT
// or sbix) and where each bitmap glyph lies, the layers of COLR glyphs, and which glyphs have a paint
// graph (COLR version 1) or an SVG document. Every byte goes through the engine's bounds-checked
// reader, every walk has a cap and a step budget that the table's size sets, and where FreeType lets
// the first of several records decide, so does this reader. A face's tables are read once and
// shared: every caller that asks for the same tables gets the same reading.
class ColorFontTables
{
public:
    // Glyph index to the bitmap's rectangle in strike pixels, from the baseline origin with y down.
    using GlyphBoxes = QHash<quint32, QRect>;

    // The raw tables the reading derives from; empty for a table the face lacks.
    struct Tables
    {
        QByteArray cblc;
        QByteArray cbdt;
        QByteArray sbix;
        QByteArray maxp;
        QByteArray colr;
        QByteArray svg;
        bool outlines = false; // glyf, CFF or CFF2
    };

    // A COLR glyph's layer glyphs in drawing order; truncated when there are more than the cap.
    struct Layers
    {
        QList<quint32> glyphs;
        bool truncated = false;
    };

    // Layers of one glyph read at most; a glyph with more is treated as drawing anywhere.
    static constexpr int kMaxLayers = 1024;
    // Step budget of one walk: this floor, plus one step per byte of the tables it walks.
    static constexpr qint64 kStepsFloor = 65536;

    explicit ColorFontTables(const Tables& tables);

    // The reading of the face's tables, shared with every earlier caller whose face had the same
    // tables while that reading is still held or among the last few read.
    static std::shared_ptr<const ColorFontTables> forFace(const QRawFont& face);
    // The face's tables as forFace reads them.
    static Tables tablesOf(const QRawFont& face);
    // Readings made from tables so far (forFace reusing one does not count).
    static int readingsForTest();

    // Colour bitmaps (CBLC with CBDT, or sbix) are present; a colour bitmap font has no outlines besides.
    bool hasColorBitmaps() const { return !cblc.isEmpty() || !sbix.isEmpty(); }
    bool isColorBitmapFont() const { return hasColorBitmaps() && !outlines; }
    // The ppem of each strike the bitmap table lists (at most 64), in table order: CBLC when present,
    // else sbix.
    const QList<int>& strikeSizes() const { return strikes; }
    // The boxes of the strike of the given ppem (of the only strike whatever its ppem); read on the
    // first call for a strike and kept. Glyphs without a bitmap or with an empty one are left out.
    const GlyphBoxes& strikeBoxes(int ppem) const;
    // Steps the last walk of a strike spent, and whether it ran out of its budget.
    qint64 lastWalkSteps() const { return walkSteps; }
    qint64 walkBudget() const;

    // The layers a COLR version 0 base glyph record gives the glyph (empty: none).
    Layers colrLayers(quint32 glyph) const;
    // The glyph is drawn from a COLR version 1 paint graph.
    bool hasColrPaint(quint32 glyph) const;
    // An SVG document covers the glyph.
    bool hasSvgDocument(quint32 glyph) const;

private:
    struct Strike
    {
        int ppem = 0;
        int offset = 0;
    };

    GlyphBoxes readCblcStrike(int record) const;
    GlyphBoxes readSbixStrike(int strike) const;

    QByteArray cblc;
    QByteArray cbdt;
    QByteArray sbix;
    QByteArray colr;
    QByteArray svg;
    bool outlines = false;
    int glyphCount = 0;
    QList<Strike> strikeRecords;
    QList<int> strikes;
    // COLR version 0: base glyph and layer records that fit in the table; version 1: the base
    // glyph paint records.
    int baseGlyphs = 0;
    int baseGlyphRecords = 0;
    int layerRecords = 0;
    int layerCount = 0;
    int paintRecords = 0;
    int paintCount = 0;
    // SVG document records.
    int svgRecords = 0;
    int svgCount = 0;
    mutable std::map<int, GlyphBoxes> strikeMemo;
    mutable qint64 walkSteps = 0;
};
