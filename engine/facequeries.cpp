/*
 * Reads code points, sample text, glyph names, outlines, raw tables and line metrics from an open
 * FreeType face. The functions keep no state of their own, but some change the face:
 * selectUnicodeCharmap its active charmap, loadOutline its glyph slot, and
 * restoreDecorationRecords its records in memory. The order of calls on a shared face therefore
 * matters. Missing data comes back as an empty result, -1, false or an unset flag.
 */
#include "engine/facequeries.h"

#include <QChar>
#include <QPointF>

#include <algorithm>

#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace face_queries {

namespace {

// The post table's fixed header, which holds the underline fields.
constexpr FT_ULong kPostHeaderLength = 32;
constexpr FT_Fixed kPostFormats[] = {0x00010000, 0x00020000, 0x00025000, 0x00030000};
// FreeType puts this value in the version field of its OS/2 record when the font has no such
// table.
constexpr FT_UShort kOs2Missing = 0xFFFF;

constexpr size_t kGlyphNameBufferSize = 512;

// Code points collected before the lists first grow; most faces map fewer than they have glyphs.
constexpr qsizetype kMinimumCodePointCapacity = 256;
constexpr qsizetype kMaximumInitialCodePointCapacity = 65536;

// Counted in code points: one above U+FFFF takes two QChars, so a sample can be up to eight QChars
// long.
constexpr int kSampleLength = 4;

} // namespace

void selectUnicodeCharmap(FT_Face face)
{
    if (face->charmap && face->charmap->encoding == FT_ENCODING_UNICODE)
        return;
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
        return;
    // A failed selection leaves the active charmap alone, so if this fails too the face keeps the
    // one it had, possibly none.
    if (!face->charmap || face->charmap->encoding != FT_ENCODING_MS_SYMBOL)
        FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL);
}

void collectCodePoints(FT_Face face, QList<uint>& codePoints, QList<uint>& glyphIds)
{
    // The walk stops at the first code point that does not increase, so the lists come out
    // ascending and distinct without sorting. They are written in place: appending one by one
    // costs as much as FreeType's own walk.
    qsizetype capacity = std::clamp<qsizetype>(qsizetype(face->num_glyphs), kMinimumCodePointCapacity,
                                               kMaximumInitialCodePointCapacity);
    // A face with 100 glyphs starts with 256 slots, one with 3000 glyphs with 3000.
    codePoints.resize(capacity);
    glyphIds.resize(capacity);
    uint* cps = codePoints.data();
    uint* glyphs = glyphIds.data();
    qsizetype count = 0;
    walkCharmap(face, [&](uint cp, uint glyph) {
        // Returning true skips this entry and continues the walk; false would end it.
        if (cp == 0 || isSurrogate(cp))
            return true;
        // Resizing may move the storage, so both raw pointers must be fetched again before the
        // next write.
        if (count == capacity) {
            capacity *= 2;
            codePoints.resize(capacity);
            glyphIds.resize(capacity);
            cps = codePoints.data();
            glyphs = glyphIds.data();
        }
        cps[count] = cp;
        glyphs[count] = glyph;
        ++count;
        return true;
    });
    // Drops the unused slots. Both lists get the same length, so index i pairs a code point with
    // its glyph.
    codePoints.resize(count);
    glyphIds.resize(count);
    codePoints.squeeze();
    glyphIds.squeeze();
}

QString probeSample(FT_Face face)
{
    QString printable;
    QString privateUse;
    int printableCount = 0;
    int privateUseCount = 0;
    walkCharmap(face, [&](uint cp, uint) {
        const char32_t c = cp;
        // isPrint is false for private-use characters, so no code point lands in both strings.
        if (cp > 0x20 && !isSurrogate(cp) && printableCount < kSampleLength && !QChar::isSpace(c) &&
            QChar::isPrint(c)) {
            printable.append(QString::fromUcs4(&c, 1));
            ++printableCount;
        }
        if (privateUseCount < kSampleLength && QChar::category(c) == QChar::Other_PrivateUse) {
            privateUse.append(QString::fromUcs4(&c, 1));
            ++privateUseCount;
        }
        // Only printable characters end the walk early. Four private-use ones do not, since
        // printable ones may still follow at higher code points.
        return printableCount < kSampleLength;
    });
    // A single printable character wins over four private-use ones, which serve fonts that map
    // nothing else, such as icon fonts.
    return printable.isEmpty() ? privateUse : printable;
}

QString glyphNameFor(FT_Face face, uint glyphId)
{
    if (!face || glyphId == 0 || !FT_HAS_GLYPH_NAMES(face))
        return QString();
    char buffer[kGlyphNameBufferSize] = {};
    if (FT_Get_Glyph_Name(face, glyphId, buffer, sizeof(buffer)) != 0)
        return QString();
    buffer[sizeof(buffer) - 1] = 0;
    const QString name = QString::fromLatin1(buffer).trimmed();
    // A glyph other than 0 that is called ".notdef" is treated as having no name.
    if (name.isEmpty() || name == QLatin1String(".notdef"))
        return QString();
    return name;
}

GlyphOutlineData loadOutline(FT_Face face, uint glyph)
{
    // FT_LOAD_NO_SCALE returns coordinates in font units, so no size has to be set on the face
    // first.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    if (!slot || slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};
    const FT_Outline& outline = slot->outline;
    // Some FreeType releases declare these counts as signed short: 40000 would then read as
    // -25536, and the cast restores it.
    const int contourCount = quint16(outline.n_contours);
    const int pointCount = quint16(outline.n_points);
    if (contourCount == 0 || pointCount == 0 || !outline.points || !outline.tags || !outline.contours)
        return {};

    GlyphOutlineData data;
    data.points.reserve(pointCount);
    data.tags.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        data.points.append(QPointF(double(outline.points[i].x), double(outline.points[i].y)));
        // The low two bits give the point type: 1 on the curve, 0 a quadratic control point, 2 a
        // cubic one. The higher bits hold other flags and are masked off; a 3 is stored as 0.
        const int tag = outline.tags[i] & 3;
        data.tags.append(uchar(tag == 1 ? 1 : tag == 2 ? 2 : 0));
    }
    data.contourEnds.reserve(contourCount);
    // Starting at -1 allows a first contour that ends at point 0. With 8 points, the ends 3 and 7
    // pass, while 3 and 3, or an end of 8, reject the whole outline.
    int previous = -1;
    for (int c = 0; c < contourCount; ++c) {
        const int end = quint16(outline.contours[c]);
        if (end <= previous || end >= pointCount)
            return {};
        data.contourEnds.append(end);
        previous = end;
    }
    data.valid = true;
    data.contourCount = contourCount;
    data.pointCount = pointCount;
    return data;
}

qint64 sfntTableLength(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    // With no buffer and a length of 0, FreeType only reports the table's size. The -1 keeps a
    // missing table apart from an empty one.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0)
        return -1;
    return qint64(length);
}

bool loadSfntTable(FT_Face face, FT_ULong tag, qint64 length, QByteArray& bytes)
{
    // The length must not be negative, so a -1 from sfntTableLength has to be caught first. After
    // a failure, bytes still has this length and must not be used.
    bytes = QByteArray(qsizetype(length), '\0');
    FT_ULong loaded = FT_ULong(length);
    return FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(bytes.data()), &loaded) == 0;
}

FontDecorationMetrics readDecorationMetrics(FT_Face face)
{
    FontDecorationMetrics metrics;
    if (!face)
        return metrics;
    metrics.unitsPerEm = face->units_per_EM;
    const qint64 postLength = sfntTableLength(face, TTAG_post);
    // The signed cast matters: compared with an unsigned 64-bit constant, the -1 of a missing
    // table would become huge and pass.
    if (postLength >= qint64(kPostHeaderLength)) {
        const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
        if (post && std::find(std::begin(kPostFormats), std::end(kPostFormats), post->FormatType) !=
                        std::end(kPostFormats)) {
            metrics.hasUnderline = true;
            metrics.underlinePosition = post->underlinePosition;
            metrics.underlineThickness = post->underlineThickness;
        }
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != kOs2Missing) {
        metrics.hasStrikeout = true;
        metrics.strikeoutPosition = os2->yStrikeoutPosition;
        metrics.strikeoutSize = os2->yStrikeoutSize;
    }
    return metrics;
}

// Writes into the records the face owns, not into the font file. FreeType adjusts these same
// fields when it applies a variable font's MVAR table. A metric whose flag is unset was never
// read, so its record is left alone.
void restoreDecorationRecords(FT_Face face, const FontDecorationMetrics& stored)
{
    if (stored.hasUnderline) {
        if (auto* post = static_cast<TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST))) {
            post->underlinePosition = FT_Short(stored.underlinePosition);
            post->underlineThickness = FT_Short(stored.underlineThickness);
        }
    }
    if (stored.hasStrikeout) {
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
            os2->yStrikeoutPosition = FT_Short(stored.strikeoutPosition);
            os2->yStrikeoutSize = FT_Short(stored.strikeoutSize);
        }
    }
}

} // namespace face_queries
