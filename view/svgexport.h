#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The SVG export file of the main view: its name, its text made safe for XML readers, and a write
// that either replaces the file whole or leaves it as it was.
namespace svgexport {

// The export's file name (without folder and suffix) for a family and, when not 0, a code point:
// the characters Windows forbids in file names, C0 controls and U+007F become "_", and a name whose
// part before the first dot is a reserved device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, any
// case) gets a leading "_".
QString fileBaseName(const QString& family, uint codePoint);

// The longest file name a file system takes: bytes in UTF-8 (Linux, macOS) and UTF-16 units (Windows).
constexpr qsizetype kMaxFileNameBytes = 255;
constexpr qsizetype kMaxFileNameUnits = 255;
// A file replaced through QSaveFile is first written beside it as its name plus ".XXXXXX".
constexpr qsizetype kReplaceSuffixLength = 7;

// fileBaseName followed by the extension (".svg"), short enough that the name and the temporary
// name of its replacement stay within both limits: the family's part is cut at the last grapheme
// boundary that fits (never inside a surrogate pair or a combining sequence); the code point's part
// and the extension are kept whole.
QString fileName(const QString& family, uint codePoint, const QString& extension);

// Text as an XML attribute value or character data: & < > " escaped, characters XML forbids dropped.
QString escapeXml(const QString& text);

// Repairs what the SVG generator writes unescaped: the font-family attributes of the given families
// are escaped, and characters XML forbids are dropped everywhere. The result is not checked.
QByteArray repairGeneratedSvg(const QByteArray& svg, const QStringList& families);

// Whether the bytes are well-formed XML.
bool isWellFormedXml(const QByteArray& data);

// Writes data to path through a temporary file that replaces path only when every byte was
// written; on failure path is left as it was and false is returned.
bool writeFileWhole(const QString& path, const QByteArray& data);

} // namespace svgexport
