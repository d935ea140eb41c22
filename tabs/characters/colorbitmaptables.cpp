#include "tabs/characters/colorbitmaptables.h"

#include "engine/tablereader.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace colorbitmaptables {

namespace {

// CBLC and sbix alike: a 32-bit strike count after the version, then the strikes.
constexpr int kStrikeCountField = 4;
constexpr int kStrikeListField = 8;
constexpr int kOffset16Size = 2;
constexpr int kOffset32Size = 4;
constexpr int kUint32Size = 4;
// CBLC BitmapSize record: Offset32 indexSubtableListOffset, uint32 indexSubtableListSize, uint32
// numberOfIndexSubtables, ..., uint8 ppemY at 45.
constexpr int kBitmapSizeRecordSize = 48;
constexpr int kIndexSubtableListField = 0;
constexpr int kIndexSubtableCountField = 8;
constexpr int kPpemYField = 45;
// IndexSubtableRecord: uint16 firstGlyphIndex, uint16 lastGlyphIndex, Offset32 from the list's start.
constexpr int kIndexSubtableRecordSize = 8;
constexpr int kFirstGlyphField = 0;
constexpr int kLastGlyphField = 2;
constexpr int kIndexSubtableOffsetField = 4;
// IndexSubHeader: uint16 indexFormat, uint16 imageFormat, Offset32 imageDataOffset into CBDT.
constexpr int kIndexSubHeaderSize = 8;
constexpr int kIndexFormatField = 0;
constexpr int kImageFormatField = 2;
constexpr int kImageDataField = 4;
// Index formats 1 (Offset32 array) and 3 (Offset16 array): one offset a glyph and one past the last.
constexpr quint16 kIndexFormatOffsets32 = 1;
constexpr quint16 kIndexFormatFixed = 2;
constexpr quint16 kIndexFormatOffsets16 = 3;
constexpr quint16 kIndexFormatSparse = 4;
constexpr quint16 kIndexFormatFixedSparse = 5;
constexpr int kOffsetArrayField = kIndexSubHeaderSize;
// Index formats 2 and 5: uint32 imageSize, then the BigGlyphMetrics every glyph shares.
constexpr int kImageSizeField = kIndexSubHeaderSize;
constexpr int kFixedMetricsField = kImageSizeField + kUint32Size;
constexpr int kBigGlyphMetricsSize = 8;
// Index format 4: uint32 numGlyphs, then pairs of uint16 glyphID and Offset16 sbitOffset (one more
// pair than glyphs, for the end of the last).
constexpr int kSparseCountField = kIndexSubHeaderSize;
constexpr int kSparseArrayField = kSparseCountField + kUint32Size;
constexpr int kSparsePairSize = 4;
constexpr int kPairGlyphField = 0;
constexpr int kPairOffsetField = 2;
// Index format 5: uint32 numGlyphs after the shared metrics, then the uint16 glyph IDs.
constexpr int kFixedSparseCountField = kFixedMetricsField + kBigGlyphMetricsSize;
constexpr int kFixedSparseArrayField = kFixedSparseCountField + kUint32Size;
constexpr int kGlyphIdSize = 2;
// CBDT image formats with PNG data: small metrics first (17), big metrics first (18), metrics in
// the index (19).
constexpr quint16 kImageFormatSmallMetricsPng = 17;
constexpr quint16 kImageFormatBigMetricsPng = 18;
constexpr quint16 kImageFormatIndexMetricsPng = 19;
// Small and big glyph metrics both begin with uint8 height, uint8 width, int8 bearingX, int8 bearingY.
constexpr int kMetricsHeightField = 0;
constexpr int kMetricsWidthField = 1;
constexpr int kMetricsBearingXField = 2;
constexpr int kMetricsBearingYField = 3;
// sbix strike: uint16 ppem, uint16 ppi, then Offset32 glyphDataOffsets (one more than glyphs).
constexpr int kSbixPpemField = 0;
constexpr int kGlyphDataOffsetsField = 4;
// sbix glyph data: int16 originOffsetX, int16 originOffsetY, Tag graphicType, then the image.
constexpr int kOriginXField = 0;
constexpr int kOriginYField = 2;
constexpr int kGraphicTypeField = 4;
constexpr int kGlyphDataHeaderSize = 8;
constexpr quint32 kPngGraphicType = 0x706E6720; // 'png '
// A PNG's signature, then its IHDR chunk's length and type, width and height.
constexpr int kPngWidthField = 16;
constexpr int kPngHeightField = 20;
constexpr int kPngHeaderSize = 24;
constexpr quint32 kMaxPngSide = 0xFFFF;
// maxp: uint16 numGlyphs after the version.
constexpr int kMaxpGlyphCountField = 4;

// Strikes of a table read at most, index subtables of a strike, and glyphs of a face.
constexpr qint64 kMaxStrikes = 64;
constexpr qint64 kMaxIndexSubtables = 4096;
constexpr qint64 kMaxGlyphs = 65536;

// A position computed from a table's own offsets and counts, which may lie beyond int: there it
// becomes one no read accepts.
int at(qint64 position)
{
    return position >= 0 && position <= std::numeric_limits<int>::max() ? int(position) : -1;
}

// A strike of a bitmap table: its ppem and where its record (CBLC) or data (sbix) begins.
struct StrikeRecord
{
    int ppem = 0;
    int offset = 0;
};

// CBLC lists its strikes as records of a fixed size, sbix as an offset each to the strike's data,
// which begins with the ppem.
QList<StrikeRecord> strikeRecords(const QByteArray& table, bool sbix)
{
    QList<StrikeRecord> strikes;
    const TableReader reader(table);
    const std::optional<quint32> count = reader.u32(kStrikeCountField);
    if (!count) {
        return strikes;
    }
    for (qint64 i = 0; i < std::min<qint64>(*count, kMaxStrikes); ++i) {
        StrikeRecord strike;
        if (sbix) {
            const std::optional<quint32> offset = reader.u32(at(kStrikeListField + kOffset32Size * i));
            if (!offset) {
                break;
            }
            strike.offset = at(*offset);
            const std::optional<quint16> ppem = reader.u16(at(qint64(strike.offset) + kSbixPpemField));
            if (!ppem) {
                continue;
            }
            strike.ppem = *ppem;
        } else {
            strike.offset = at(kStrikeListField + kBitmapSizeRecordSize * i);
            const std::optional<quint8> ppem = reader.u8(at(qint64(strike.offset) + kPpemYField));
            if (!reader.contains(strike.offset, kBitmapSizeRecordSize) || !ppem) {
                break;
            }
            strike.ppem = *ppem;
        }
        strikes.append(strike);
    }
    return strikes;
}

QList<int> strikeSizes(const QList<StrikeRecord>& strikes)
{
    QList<int> sizes;
    sizes.reserve(strikes.size());
    for (const StrikeRecord& strike : strikes) {
        sizes.append(strike.ppem);
    }
    return sizes;
}

// The strike text layout draws from at a ppem the face lists: the only one, or the one of that ppem;
// -1 for none.
int strikeOffset(const QList<StrikeRecord>& strikes, int ppem)
{
    for (const StrikeRecord& strike : strikes) {
        if (strikes.size() == 1 || strike.ppem == ppem) {
            return strike.offset;
        }
    }
    return -1;
}

// The rectangle the glyph metrics at `position` give: size and bearings, y down from the baseline.
std::optional<QRect> bitmapMetrics(const TableReader& reader, qint64 position)
{
    const std::optional<quint8> height = reader.u8(at(position + kMetricsHeightField));
    const std::optional<quint8> width = reader.u8(at(position + kMetricsWidthField));
    const std::optional<quint8> bearingX = reader.u8(at(position + kMetricsBearingXField));
    const std::optional<quint8> bearingY = reader.u8(at(position + kMetricsBearingYField));
    if (!height || !width || !bearingX || !bearingY) {
        return std::nullopt;
    }
    return QRect(qint8(*bearingX), -qint8(*bearingY), int(*width), int(*height));
}

} // namespace

QList<int> cblcStrikeSizes(const QByteArray& cblc)
{
    return strikeSizes(strikeRecords(cblc, false));
}

QList<int> sbixStrikeSizes(const QByteArray& sbix)
{
    return strikeSizes(strikeRecords(sbix, true));
}

GlyphBoxes cblcGlyphBoxes(const QByteArray& cblc, const QByteArray& cbdt, int ppem)
{
    GlyphBoxes boxes;
    const TableReader index(cblc);
    const TableReader data(cbdt);
    const int record = strikeOffset(strikeRecords(cblc, false), ppem);
    if (record < 0) {
        return boxes;
    }
    const std::optional<quint32> list = index.u32(at(qint64(record) + kIndexSubtableListField));
    const std::optional<quint32> subtables = index.u32(at(qint64(record) + kIndexSubtableCountField));
    if (!list || !subtables) {
        return boxes;
    }
    for (qint64 s = 0; s < std::min<qint64>(*subtables, kMaxIndexSubtables); ++s) {
        const qint64 entry = qint64(*list) + kIndexSubtableRecordSize * s;
        const std::optional<quint16> first = index.u16(at(entry + kFirstGlyphField));
        const std::optional<quint16> last = index.u16(at(entry + kLastGlyphField));
        const std::optional<quint32> subtable = index.u32(at(entry + kIndexSubtableOffsetField));
        if (!first || !last || !subtable) {
            break;
        }
        const qint64 sub = qint64(*list) + *subtable;
        const std::optional<quint16> indexFormat = index.u16(at(sub + kIndexFormatField));
        const std::optional<quint16> imageFormat = index.u16(at(sub + kImageFormatField));
        const std::optional<quint32> imageData = index.u32(at(sub + kImageDataField));
        if (*last < *first || !indexFormat || !imageFormat || !imageData) {
            continue;
        }
        const bool fixed = *indexFormat == kIndexFormatFixed || *indexFormat == kIndexFormatFixedSparse;
        qint64 imageSize = 0;
        std::optional<QRect> fixedBox;
        if (fixed) {
            const std::optional<quint32> size = index.u32(at(sub + kImageSizeField));
            fixedBox = bitmapMetrics(index, sub + kFixedMetricsField);
            if (!size || !fixedBox) {
                continue;
            }
            imageSize = *size;
        }
        // An empty range is a glyph without a bitmap.
        const auto add = [&](quint32 glyph, qint64 offset, qint64 next) {
            if (next <= offset) {
                return;
            }
            std::optional<QRect> box;
            if (*imageFormat == kImageFormatSmallMetricsPng || *imageFormat == kImageFormatBigMetricsPng) {
                box = bitmapMetrics(data, qint64(*imageData) + offset);
            } else if (*imageFormat == kImageFormatIndexMetricsPng && fixed) {
                box = fixedBox;
            }
            if (box && !box->isEmpty()) {
                boxes.insert(glyph, *box);
            }
        };
        const qint64 glyphs = qint64(*last) - *first + 1;
        // Formats 4 and 5 list their glyphs: a uint32 count, then an entry a glyph.
        const auto listedGlyphs = [&](int countField) {
            return std::min<qint64>(index.u32(at(sub + countField)).value_or(0), kMaxGlyphs);
        };
        switch (*indexFormat) {
        case kIndexFormatOffsets32:
        case kIndexFormatOffsets16: {
            const bool wide = *indexFormat == kIndexFormatOffsets32;
            const int step = wide ? kOffset32Size : kOffset16Size;
            const auto offsetAt = [&](qint64 position) -> std::optional<quint32> {
                if (wide) {
                    return index.u32(at(position));
                }
                return index.u16(at(position));
            };
            for (qint64 k = 0; k < glyphs; ++k) {
                const qint64 field = sub + kOffsetArrayField + step * k;
                const std::optional<quint32> offset = offsetAt(field);
                const std::optional<quint32> next = offsetAt(field + step);
                if (!offset || !next) {
                    break;
                }
                add(*first + quint32(k), *offset, *next);
            }
            break;
        }
        case kIndexFormatFixed:
            for (qint64 k = 0; k < glyphs; ++k) {
                add(*first + quint32(k), k * imageSize, (k + 1) * imageSize);
            }
            break;
        case kIndexFormatSparse: {
            const qint64 listed = listedGlyphs(kSparseCountField);
            for (qint64 k = 0; k < listed; ++k) {
                const qint64 pair = sub + kSparseArrayField + kSparsePairSize * k;
                const std::optional<quint16> glyph = index.u16(at(pair + kPairGlyphField));
                const std::optional<quint16> offset = index.u16(at(pair + kPairOffsetField));
                const std::optional<quint16> next = index.u16(at(pair + kSparsePairSize + kPairOffsetField));
                if (!glyph || !offset || !next) {
                    break;
                }
                add(*glyph, *offset, *next);
            }
            break;
        }
        case kIndexFormatFixedSparse: {
            const qint64 listed = listedGlyphs(kFixedSparseCountField);
            for (qint64 k = 0; k < listed; ++k) {
                const std::optional<quint16> glyph = index.u16(at(sub + kFixedSparseArrayField + kGlyphIdSize * k));
                if (!glyph) {
                    break;
                }
                add(*glyph, k * imageSize, (k + 1) * imageSize);
            }
            break;
        }
        default:
            break;
        }
    }
    return boxes;
}

GlyphBoxes sbixGlyphBoxes(const QByteArray& sbix, const QByteArray& maxp, int ppem)
{
    GlyphBoxes boxes;
    const TableReader reader(sbix);
    const int strike = strikeOffset(strikeRecords(sbix, true), ppem);
    if (strike < 0) {
        return boxes;
    }
    const quint16 glyphCount = TableReader(maxp).u16(kMaxpGlyphCountField).value_or(0);
    for (qint64 g = 0; g < std::min<qint64>(glyphCount, kMaxGlyphs); ++g) {
        const qint64 field = qint64(strike) + kGlyphDataOffsetsField + kOffset32Size * g;
        const std::optional<quint32> offset = reader.u32(at(field));
        const std::optional<quint32> next = reader.u32(at(field + kOffset32Size));
        if (!offset || !next) {
            break;
        }
        if (*next < *offset || qint64(*next) - *offset < kGlyphDataHeaderSize + kPngHeaderSize) {
            continue;
        }
        const qint64 glyph = qint64(strike) + *offset;
        const qint64 png = glyph + kGlyphDataHeaderSize;
        const std::optional<quint16> originX = reader.u16(at(glyph + kOriginXField));
        const std::optional<quint16> originY = reader.u16(at(glyph + kOriginYField));
        const std::optional<quint32> type = reader.tag(at(glyph + kGraphicTypeField));
        const std::optional<quint32> width = reader.u32(at(png + kPngWidthField));
        const std::optional<quint32> height = reader.u32(at(png + kPngHeightField));
        if (!originX || !originY || type != kPngGraphicType || !width || !height || *width > kMaxPngSide ||
            *height > kMaxPngSide) {
            continue;
        }
        // The origin offset places the image's lower left, y up.
        const int bottom = qint16(*originY);
        boxes.insert(quint32(g), QRect(qint16(*originX), -(bottom + int(*height)), int(*width), int(*height)));
    }
    return boxes;
}

} // namespace colorbitmaptables
