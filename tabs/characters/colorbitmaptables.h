#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRect>
#include <QtGlobal>

// What the character grid reads of a colour bitmap font's own tables (CBLC/CBDT and sbix) without
// decoding an image: the sizes of its strikes, and where each bitmap glyph of one strike lies. Every
// byte goes through the engine's bounds-checked reader; a damaged table yields fewer entries, never
// a read outside it.
namespace colorbitmaptables {

// Glyph index to the bitmap's rectangle in strike pixels, from the baseline origin with y down.
using GlyphBoxes = QHash<quint32, QRect>;

// The ppem of each strike the table lists (at most 64), in table order.
QList<int> cblcStrikeSizes(const QByteArray& cblc);
QList<int> sbixStrikeSizes(const QByteArray& sbix);

// The boxes of the strike of the given ppem (of the only strike whatever its ppem), through every
// index format: the metrics are in CBDT before each image (image formats 17, 18) or in the index
// (19, fixed size). Glyphs without a bitmap or with an empty one are left out.
GlyphBoxes cblcGlyphBoxes(const QByteArray& cblc, const QByteArray& cbdt, int ppem);

// The same for sbix: each PNG glyph's size from its header, placed by the glyph's origin offset;
// the glyph count comes from maxp.
GlyphBoxes sbixGlyphBoxes(const QByteArray& sbix, const QByteArray& maxp, int ppem);

} // namespace colorbitmaptables
