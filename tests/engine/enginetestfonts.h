#pragma once

#include <QFile>
#include <QString>
#include <QTest>

// Paths of the fonts the engine tests open: generated fixtures and the Debian fonts of the build root.
namespace enginetest {

// The crafted "unit_" fonts live outside the folder fontconfig sees.
inline QString fixture(const char* name)
{
    const QLatin1String file(name);
    if (file.startsWith(QLatin1String("unit_")))
        return QStringLiteral(GLYPHARY_FIXTURE_DIR "/engine_unit/") + file;
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/") + file;
}

inline const QString dejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
inline const QString interVariable = QStringLiteral("/usr/share/fonts/truetype/inter-vf/InterVariable.ttf");
inline const QString notoSansCjk = QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
inline const QString sourceSans =
    QStringLiteral("/usr/share/fonts/opentype/sourcesans3/SourceSans3-Regular.otf");
inline const QString cantarell = QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-VF.otf");
inline const QString vazirmatn = QStringLiteral("/usr/share/fonts/truetype/vazirmatn/Vazirmatn[wght].ttf");

} // namespace enginetest

// A missing font fails the test; it is never skipped.
#define REQUIRE_FONT(path) QVERIFY2(QFile::exists(path), qPrintable(QStringLiteral("missing font ") + (path)))
