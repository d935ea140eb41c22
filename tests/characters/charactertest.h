#pragma once

// Shared by the characters tests: the fixture fonts of tests/fixtures/fx_characters.py.

#include "widgetkit/fontui.h"

#include <QFontDatabase>
#include <QString>

namespace charactertest {

inline QString family()
{
    return QStringLiteral("Glyphary Fx Characters");
}

inline QString fontPath()
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/fx_characters.ttf");
}

// Registers the fixture font; square corners everywhere, whatever the system.
inline bool setUp()
{
    fontui::setWin11OrLaterOverrideForTest(false);
    return QFontDatabase::addApplicationFont(fontPath()) >= 0;
}

// Colour bitmap fixtures: CBDT/CBLC, sbix, and CBDT beside TrueType outlines.
inline QString colourFamily()
{
    return QStringLiteral("Glyphary Fx Characters Colour");
}

inline QString sbixFamily()
{
    return QStringLiteral("Glyphary Fx Characters Sbix");
}

inline QString hybridFamily()
{
    return QStringLiteral("Glyphary Fx Characters Hybrid");
}

inline bool setUpColour()
{
    for (const char* file : {"fx_characters_colour.ttf", "fx_characters_sbix.ttf", "fx_characters_hybrid.ttf"}) {
        const QString path = QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/") + QLatin1String(file);
        if (QFontDatabase::addApplicationFont(path) < 0) {
            return false;
        }
    }
    return setUp();
}

} // namespace charactertest
