#pragma once

// Shared by the tests of absurd glyph boxes: the fonts of tests/fixtures/fx_crafted_glyphs.py,
// opened by path (fontconfig never sees them).

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace craftedtest {

// glyphs_delta.ttf, 1000 units per em: X's point deltas add up to 3,000,000 units a side, Y is
// a composite of X, W is a 20-em square, every other printable ASCII character an ordinary box.
inline QString deltaPath()
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/glyphs_delta.ttf");
}

inline QString deltaFamily()
{
    return QStringLiteral("Glyphary Fx Crafted Delta Glyphs");
}

// glyphs_tiny_em.ttf, 16 units per em: Z is a 2,000-em square, R an ordinary box whose bearing
// puts it 2,000 em right of its origin, M a 4-em square.
inline QString tinyPath()
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/glyphs_tiny_em.ttf");
}

inline QString tinyFamily()
{
    return QStringLiteral("Glyphary Fx Crafted Tiny Em");
}

// glyphs_cff.otf, CFF outlines at 1000 units per em: X's moves add up to 3,000,000 units a side,
// W is a 20-em square, every other printable ASCII character an ordinary box.
inline QString cffPath()
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/glyphs_cff.otf");
}

inline QString cffFamily()
{
    return QStringLiteral("Glyphary Fx Crafted CFF Glyphs");
}

// Registers the files as they are (not emptied), as a page may meet them.
inline bool registerRaw()
{
    for (const QString& path : {deltaPath(), tinyPath(), cffPath()}) {
        if (QFontDatabase::addApplicationFont(path) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace craftedtest
