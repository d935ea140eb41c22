/*
 * Builds the file name of an SVG export, makes its text acceptable to XML readers and writes it to
 * disk. fileName shortens what fileBaseName produces; repairGeneratedSvg and escapeXml share one
 * filter for forbidden characters. The functions keep no state between calls, and repairing,
 * checking and writing are separate steps for the caller to combine.
 */
#include "view/svgexport.h"

#include "engine/unicodeblocks.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <QXmlStreamReader>

#include <algorithm>

namespace svgexport {

namespace {

// Allowed in XML 1.0: tab, line feed, carriage return, and everything from U+0020 on except the
// surrogates and U+FFFE, U+FFFF (a valid surrogate pair stands for an allowed character).
bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString withoutForbiddenCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair always encodes U+10000 to U+10FFFF, so it is copied whole. A lone surrogate
        // falls through and is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (!c.isSurrogate() && isXmlCharacter(c.unicode()))
            out += c;
    }
    return out;
}

// Counts the bytes without converting: U+00E9 takes 2, U+20AC takes 3, a surrogate pair 4.
qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            bytes += 4;
            ++i;
        } else {
            // A lone surrogate is written as U+FFFD.
            bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        }
    }
    return bytes;
}

bool isReservedDeviceName(const QString& stem)
{
    // Anchored at both ends, so "CON" matches but "Console" does not.
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return reserved.match(stem).hasMatch();
}

} // namespace

QString fileBaseName(const QString& family, uint codePoint)
{
    QString name = family;
    if (codePoint != 0)
        name += QLatin1Char('_') + unicode_blocks::formatCodePoint(codePoint);
    // Each replacement is one unit for one unit, so the length is unchanged; fileName relies on
    // this to find the code point's part from the end.
    for (QChar& c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == u'\\' || u == u'/' || u == u':' || u == u'*' || u == u'?' || u == u'"'
            || u == u'<' || u == u'>' || u == u'|')
            c = QLatin1Char('_');
    }
    // Only the part before the first dot decides: "con.v2" becomes "_con.v2".
    if (isReservedDeviceName(name.section(QLatin1Char('.'), 0, 0)))
        name.prepend(QLatin1Char('_'));
    return name;
}

QString fileName(const QString& family, uint codePoint, const QString& extension)
{
    const QString base = fileBaseName(family, codePoint);
    // The family's part is what fileBaseName kept before the code point's part.
    const QString tail = (codePoint != 0 ? base.right(unicode_blocks::formatCodePoint(codePoint).size() + 1)
                                         : QString())
        + extension;
    const QString head = base.left(base.size() - (tail.size() - extension.size()));
    // With no code point and ".svg", the head may take 255 - 7 - 4 = 244 bytes and as many UTF-16
    // units. Non-ASCII names usually meet the byte limit first.
    const qsizetype byteBudget = kMaxFileNameBytes - kReplaceSuffixLength - utf8Length(tail);
    const qsizetype unitBudget = kMaxFileNameUnits - kReplaceSuffixLength - tail.size();
    if (utf8Length(head) <= byteBudget && head.size() <= unitBudget)
        return head + tail;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, head);
    qsizetype cut = 0;
    qsizetype bytes = 0;
    // The finder returns -1 past the last boundary, which ends the loop. cut advances only once
    // the whole grapheme has fitted both budgets.
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        bytes += utf8Length(QStringView(head).sliced(cut, next - cut));
        if (bytes > byteBudget || next > unitBudget)
            break;
        cut = next;
    }
    return head.left(cut) + tail;
}

QString escapeXml(const QString& text)
{
    return withoutForbiddenCharacters(text).toHtmlEscaped();
}

QByteArray repairGeneratedSvg(const QByteArray& svg, const QStringList& families)
{
    QString text = QString::fromUtf8(svg);
    // Longest first, so a family never matches inside a longer one.
    QStringList sorted = families;
    sorted.removeDuplicates();
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QString attribute = QStringLiteral("font-family=\"%1\"");
    for (const QString& family : std::as_const(sorted)) {
        if (family.isEmpty())
            continue;
        const QString escaped = escapeXml(family);
        // The closing quote in the pattern keeps a family from matching the start of a longer
        // name. This runs before forbidden characters are removed, because the raw family must
        // still match the generator's text.
        if (escaped != family)
            text.replace(attribute.arg(family), attribute.arg(escaped));
    }
    return withoutForbiddenCharacters(text).toUtf8();
}

// The reader reports an error only on reaching it, so the document is read to its end.
bool isWellFormedXml(const QByteArray& data)
{
    QXmlStreamReader xml(data);
    bool sawElement = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            sawElement = true;
    }
    return !xml.hasError() && sawElement;
}

bool writeFileWhole(const QString& path, const QByteArray& data)
{
    // The temporary file would be renamed over a device or a FIFO of that name.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flushing brings out write errors that buffering would hold back, while the temporary file
    // can still be discarded. The target is replaced only in commit.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace svgexport
