#pragma once

// Shared by the characters tests: the fixture font of tests/fixtures/fx_characters.py.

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

} // namespace charactertest
