#include "widgetkit/colorfonttables.h"

#include "engine/tablereader.h"

#include <QRawFont>

#include <algorithm>
#include <limits>
#include <list>
#include <optional>
#include <vector>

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
// COLR header: uint16 version, uint16 numBaseGlyphRecords, Offset32 baseGlyphRecords, Offset32
// layerRecords, uint16 numLayerRecords; version 1 adds Offset32 baseGlyphList (then the layer list,
// clip list, variation index map and item variation store).
constexpr int kColrVersionField = 0;
constexpr int kColrBaseCountField = 2;
constexpr int kColrBaseOffsetField = 4;
constexpr int kColrLayerOffsetField = 8;
constexpr int kColrLayerCountField = 12;
constexpr int kColrHeaderSize = 14;
constexpr int kColrBaseGlyphListField = 14;
constexpr int kColrHeaderV1Size = 34;
// BaseGlyphRecord: uint16 glyphID, uint16 firstLayerIndex, uint16 numLayers. LayerRecord: uint16
// glyphID, uint16 paletteIndex. BaseGlyphPaintRecord: uint16 glyphID, Offset32 paint.
constexpr int kBaseGlyphRecordSize = 6;
constexpr int kBaseFirstLayerField = 2;
constexpr int kBaseLayerCountField = 4;
constexpr int kLayerRecordSize = 4;
constexpr int kPaintRecordSize = 6;
// SVG header: uint16 version, Offset32 svgDocumentList; the list: uint16 numEntries, then records of
// uint16 startGlyphID, uint16 endGlyphID, Offset32 svgDocOffset (from the list), uint32 svgDocLength.
constexpr int kSvgListOffsetField = 2;
constexpr int kSvgHeaderSize = 10;
constexpr int kSvgRecordSize = 12;
constexpr int kSvgEndGlyphField = 2;
constexpr int kSvgDocOffsetField = 4;
constexpr int kSvgDocLengthField = 8;

// Strikes of a table read at most, index subtables of a strike, and glyphs of a face.
constexpr qint64 kMaxStrikes = 64;
constexpr qint64 kMaxIndexSubtables = 4096;
constexpr qint64 kMaxGlyphs = 65536;
// Readings kept for faces that no caller holds any more: a viewer switching between a few faces.
constexpr size_t kKeptReadings = 3;

int readings = 0;

// A position computed from a table's own offsets and counts, which may lie beyond int: there it
// becomes one no read accepts.
int at(qint64 position)
{
    return position >= 0 && position <= std::numeric_limits<int>::max() ? int(position) : -1;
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

// The glyph ranges the index subtables read so far claim. FreeType takes a glyph's bitmap from the
// first subtable whose range holds it, so a later subtable only adds the glyphs of its range that no
// earlier one claimed; ranges that repeat earlier ones cost nothing per glyph.
class ClaimedRanges
{
public:
    bool claimed(qint64 glyph) const
    {
        const auto next = ranges.upper_bound(glyph);
        return next != ranges.begin() && std::prev(next)->second >= glyph;
    }

    // The parts of first..last that no earlier range claims, in order.
    std::vector<std::pair<qint64, qint64>> unclaimed(qint64 first, qint64 last) const
    {
        std::vector<std::pair<qint64, qint64>> gaps;
        qint64 position = first;
        auto it = ranges.upper_bound(first);
        if (it != ranges.begin() && std::prev(it)->second >= first) {
            position = std::prev(it)->second + 1;
        }
        for (; position <= last; ++it) {
            if (it == ranges.end() || it->first > last) {
                gaps.emplace_back(position, last);
                break;
            }
            if (it->first > position) {
                gaps.emplace_back(position, it->first - 1);
            }
            position = std::max(position, it->second + 1);
        }
        return gaps;
    }

    void claim(qint64 first, qint64 last)
    {
        auto it = ranges.upper_bound(first);
        if (it != ranges.begin() && std::prev(it)->second + 1 >= first) {
            --it;
            first = it->first;
            last = std::max(last, it->second);
        }
        while (it != ranges.end() && it->first <= last + 1) {
            last = std::max(last, it->second);
            it = ranges.erase(it);
        }
        ranges.emplace(first, last);
    }

private:
    std::map<qint64, qint64> ranges; // first to last, disjoint and not adjacent
};

// The records of a sorted array of `count` records of `size` bytes at `start`, by their 16-bit
// glyph ID at offset 0 (or the range of IDs up to the one at `endField`): the index of the one that
// holds the glyph, found in at most 32 steps.
std::optional<int> findGlyphRecord(const TableReader& reader, int start, int count, int size, quint32 glyph,
                                   int endField = 0)
{
    int low = 0;
    int high = count - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const qint64 record = qint64(start) + qint64(size) * middle;
        const std::optional<quint16> first = reader.u16(at(record));
        const std::optional<quint16> last = reader.u16(at(record + endField));
        if (!first || !last) {
            return std::nullopt;
        }
        if (glyph < *first) {
            high = middle - 1;
        } else if (glyph > *last) {
            low = middle + 1;
        } else {
            return middle;
        }
    }
    return std::nullopt;
}

// A table's array of `count` records of `size` bytes at `offset` lies inside the table.
bool fits(const TableReader& reader, qint64 offset, qint64 count, qint64 size)
{
    return offset >= 0 && count >= 0 && offset + count * size <= reader.length();
}

} // namespace

ColorFontTables::ColorFontTables(const Tables& tables)
    : cblc(tables.cblc), cbdt(tables.cbdt), sbix(tables.cblc.isEmpty() ? tables.sbix : QByteArray()),
      colr(tables.colr), svg(tables.svg), outlines(tables.outlines)
{
    ++readings;
    glyphCount = TableReader(tables.maxp).u16(kMaxpGlyphCountField).value_or(0);

    // Strikes: CBLC lists them as records of a fixed size, sbix as an offset each to the strike's
    // data, which begins with the ppem.
    const bool fromSbix = cblc.isEmpty();
    const TableReader strikeTable(fromSbix ? sbix : cblc);
    const std::optional<quint32> strikeCount = strikeTable.u32(kStrikeCountField);
    for (qint64 i = 0; strikeCount && i < std::min<qint64>(*strikeCount, kMaxStrikes); ++i) {
        Strike strike;
        if (fromSbix) {
            const std::optional<quint32> offset = strikeTable.u32(at(kStrikeListField + kOffset32Size * i));
            if (!offset) {
                break;
            }
            strike.offset = at(*offset);
            const std::optional<quint16> ppem = strikeTable.u16(at(qint64(strike.offset) + kSbixPpemField));
            if (!ppem) {
                continue;
            }
            strike.ppem = *ppem;
        } else {
            strike.offset = at(kStrikeListField + kBitmapSizeRecordSize * i);
            const std::optional<quint8> ppem = strikeTable.u8(at(qint64(strike.offset) + kPpemYField));
            if (!strikeTable.contains(strike.offset, kBitmapSizeRecordSize) || !ppem) {
                break;
            }
            strike.ppem = *ppem;
        }
        strikeRecords.append(strike);
        strikes.append(strike.ppem);
    }

    // COLR: as FreeType, a header whose arrays pass the table's end makes the whole table unused.
    const TableReader colrReader(colr);
    const std::optional<quint16> version = colrReader.u16(kColrVersionField);
    const std::optional<quint16> baseCount = colrReader.u16(kColrBaseCountField);
    const std::optional<quint32> baseOffset = colrReader.u32(kColrBaseOffsetField);
    const std::optional<quint32> layerOffset = colrReader.u32(kColrLayerOffsetField);
    const std::optional<quint16> layerTotal = colrReader.u16(kColrLayerCountField);
    bool colrUsable = colrReader.length() >= kColrHeaderSize && (version == 0 || version == 1) && baseCount &&
                      baseOffset && layerOffset && layerTotal && fits(colrReader, *baseOffset, *baseCount, kBaseGlyphRecordSize) &&
                      fits(colrReader, *layerOffset, *layerTotal, kLayerRecordSize);
    int paintListStart = 0;
    int paintListCount = 0;
    if (colrUsable && version == 1) {
        const std::optional<quint32> listOffset = colrReader.u32(kColrBaseGlyphListField);
        colrUsable = colrReader.length() >= kColrHeaderV1Size && listOffset;
        if (colrUsable && *listOffset != 0) {
            const std::optional<quint32> count = colrReader.u32(at(*listOffset));
            colrUsable = count && fits(colrReader, qint64(*listOffset) + kUint32Size, *count, kPaintRecordSize);
            if (colrUsable) {
                paintListStart = int(*listOffset) + kUint32Size;
                paintListCount = int(*count);
            }
        }
    }
    if (colrUsable) {
        baseGlyphRecords = int(*baseOffset);
        baseGlyphs = *baseCount;
        layerRecords = int(*layerOffset);
        layerCount = *layerTotal;
        paintRecords = paintListStart;
        paintCount = paintListCount;
    }

    // SVG: the document records that fit in the table.
    const TableReader svgReader(svg);
    const std::optional<quint32> listOffset = svgReader.u32(kSvgListOffsetField);
    if (listOffset && *listOffset >= kSvgHeaderSize) {
        const std::optional<int> count = svgReader.arrayCount(at(*listOffset), kSvgRecordSize);
        if (count && fits(svgReader, qint64(*listOffset) + TableReader::kCountSize, *count, kSvgRecordSize)) {
            svgRecords = int(*listOffset) + TableReader::kCountSize;
            svgCount = *count;
        }
    }
}

ColorFontTables::Tables ColorFontTables::tablesOf(const QRawFont& face)
{
    Tables tables;
    if (!face.isValid()) {
        return tables;
    }
    // Small tables first: a face without colour bitmaps never copies its outlines here.
    tables.cblc = face.fontTable("CBLC");
    if (!tables.cblc.isEmpty()) {
        tables.cbdt = face.fontTable("CBDT");
    } else {
        tables.sbix = face.fontTable("sbix");
    }
    if (!tables.cblc.isEmpty() || !tables.sbix.isEmpty()) {
        tables.maxp = face.fontTable("maxp");
        tables.outlines = !face.fontTable("glyf").isEmpty() || !face.fontTable("CFF ").isEmpty() ||
                          !face.fontTable("CFF2").isEmpty();
    }
    tables.colr = face.fontTable("COLR");
    tables.svg = face.fontTable("SVG ");
    return tables;
}

std::shared_ptr<const ColorFontTables> ColorFontTables::forFace(const QRawFont& face)
{
    // The widgets that read colour tables all live on the GUI thread.
    static std::list<std::pair<Tables, std::weak_ptr<const ColorFontTables>>> held;
    static std::list<std::shared_ptr<const ColorFontTables>> kept;
    const Tables tables = tablesOf(face);
    const auto same = [&tables](const Tables& other) {
        return tables.outlines == other.outlines && tables.cblc == other.cblc && tables.cbdt == other.cbdt &&
               tables.sbix == other.sbix && tables.maxp == other.maxp && tables.colr == other.colr &&
               tables.svg == other.svg;
    };
    std::shared_ptr<const ColorFontTables> reading;
    for (auto it = held.begin(); it != held.end();) {
        reading = it->second.lock();
        if (!reading) {
            it = held.erase(it);
            continue;
        }
        if (same(it->first)) {
            break;
        }
        reading.reset();
        ++it;
    }
    if (!reading) {
        reading = std::make_shared<const ColorFontTables>(tables);
        held.emplace_back(tables, reading);
    }
    kept.remove(reading);
    kept.push_front(reading);
    if (kept.size() > kKeptReadings) {
        kept.pop_back();
    }
    return reading;
}

int ColorFontTables::readingsForTest()
{
    return readings;
}

qint64 ColorFontTables::walkBudget() const
{
    return kStepsFloor + cblc.size() + cbdt.size() + sbix.size();
}

const ColorFontTables::GlyphBoxes& ColorFontTables::strikeBoxes(int ppem) const
{
    static const GlyphBoxes none;
    // The strike text layout draws from at a ppem the face lists: the only one, or the one of that ppem.
    int offset = -1;
    for (const Strike& strike : strikeRecords) {
        if (strikeRecords.size() == 1 || strike.ppem == ppem) {
            offset = strike.offset;
            break;
        }
    }
    if (offset < 0) {
        return none;
    }
    const auto memo = strikeMemo.find(offset);
    if (memo != strikeMemo.end()) {
        return memo->second;
    }
    return strikeMemo.emplace(offset, cblc.isEmpty() ? readSbixStrike(offset) : readCblcStrike(offset))
        .first->second;
}

ColorFontTables::GlyphBoxes ColorFontTables::readCblcStrike(int record) const
{
    GlyphBoxes boxes;
    const TableReader index(cblc);
    const TableReader data(cbdt);
    const qint64 budget = walkBudget();
    walkSteps = 0;
    const auto step = [&] { return ++walkSteps <= budget; };
    const std::optional<quint32> list = index.u32(at(qint64(record) + kIndexSubtableListField));
    const std::optional<quint32> subtables = index.u32(at(qint64(record) + kIndexSubtableCountField));
    if (!list || !subtables) {
        return boxes;
    }
    ClaimedRanges claimed;
    std::vector<char> decided(kMaxGlyphs, 0);
    for (qint64 s = 0; s < std::min<qint64>(*subtables, kMaxIndexSubtables) && step(); ++s) {
        const qint64 entry = qint64(*list) + kIndexSubtableRecordSize * s;
        const std::optional<quint16> first = index.u16(at(entry + kFirstGlyphField));
        const std::optional<quint16> last = index.u16(at(entry + kLastGlyphField));
        const std::optional<quint32> subtable = index.u32(at(entry + kIndexSubtableOffsetField));
        if (!first || !last || !subtable) {
            break;
        }
        if (*last < *first) {
            continue; // a range no glyph falls in
        }
        // Claimed even when the subtable cannot be read: FreeType stops at the range and finds no bitmap.
        const std::vector<std::pair<qint64, qint64>> gaps = claimed.unclaimed(*first, *last);
        const auto inGap = [&](quint32 glyph) {
            return glyph >= *first && glyph <= *last && !claimed.claimed(glyph) && !decided[glyph];
        };
        const qint64 sub = qint64(*list) + *subtable;
        const std::optional<quint16> indexFormat = index.u16(at(sub + kIndexFormatField));
        const std::optional<quint16> imageFormat = index.u16(at(sub + kImageFormatField));
        const std::optional<quint32> imageData = index.u32(at(sub + kImageDataField));
        const bool fixed = indexFormat == kIndexFormatFixed || indexFormat == kIndexFormatFixedSparse;
        qint64 imageSize = 0;
        std::optional<QRect> fixedBox;
        if (fixed) {
            imageSize = index.u32(at(sub + kImageSizeField)).value_or(0);
            fixedBox = bitmapMetrics(index, sub + kFixedMetricsField);
        }
        const bool readable = indexFormat && imageFormat && imageData && (!fixed || (imageSize > 0 && fixedBox));
        // An empty range is a glyph without a bitmap; the first entry for a glyph decides.
        const auto add = [&](quint32 glyph, qint64 offset, qint64 next) {
            decided[glyph] = 1;
            // FreeType finds no bitmap whose data passes the end of CBDT.
            const qint64 length = next - offset;
            if (length <= 0 || length > std::numeric_limits<int>::max() ||
                !data.contains(at(qint64(*imageData) + offset), int(length))) {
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
        bool spent = false;
        if (readable && (*indexFormat == kIndexFormatOffsets32 || *indexFormat == kIndexFormatOffsets16)) {
            const bool wide = *indexFormat == kIndexFormatOffsets32;
            const int size = wide ? kOffset32Size : kOffset16Size;
            const auto offsetAt = [&](qint64 position) -> std::optional<quint32> {
                if (wide) {
                    return index.u32(at(position));
                }
                return index.u16(at(position));
            };
            for (const auto& [from, to] : gaps) {
                for (qint64 glyph = from; glyph <= to && !spent; ++glyph) {
                    spent = !step();
                    const qint64 field = sub + kOffsetArrayField + size * (glyph - *first);
                    const std::optional<quint32> offset = offsetAt(field);
                    const std::optional<quint32> next = offsetAt(field + size);
                    if (!spent && offset && next) {
                        add(quint32(glyph), *offset, *next);
                    }
                }
            }
        } else if (readable && *indexFormat == kIndexFormatFixed) {
            for (const auto& [from, to] : gaps) {
                for (qint64 glyph = from; glyph <= to && !spent; ++glyph) {
                    spent = !step();
                    if (!spent) {
                        const qint64 k = glyph - *first;
                        add(quint32(glyph), k * imageSize, (k + 1) * imageSize);
                    }
                }
            }
        } else if (readable && (*indexFormat == kIndexFormatSparse || *indexFormat == kIndexFormatFixedSparse)) {
            // Formats 4 and 5 list their glyphs: a uint32 count, then an entry a glyph.
            const bool pairs = *indexFormat == kIndexFormatSparse;
            const qint64 listed = std::min<qint64>(
                index.u32(at(sub + (pairs ? kSparseCountField : kFixedSparseCountField))).value_or(0), kMaxGlyphs);
            for (qint64 k = 0; k < listed && !spent && !gaps.empty(); ++k) {
                spent = !step();
                if (pairs) {
                    const qint64 pair = sub + kSparseArrayField + kSparsePairSize * k;
                    const std::optional<quint16> glyph = index.u16(at(pair + kPairGlyphField));
                    const std::optional<quint16> offset = index.u16(at(pair + kPairOffsetField));
                    const std::optional<quint16> next = index.u16(at(pair + kSparsePairSize + kPairOffsetField));
                    if (!glyph || !offset || !next) {
                        break;
                    }
                    if (!spent && inGap(*glyph)) {
                        add(*glyph, *offset, *next);
                    }
                } else {
                    const std::optional<quint16> glyph = index.u16(at(sub + kFixedSparseArrayField + kGlyphIdSize * k));
                    if (!glyph) {
                        break;
                    }
                    if (!spent && inGap(*glyph)) {
                        add(*glyph, k * imageSize, (k + 1) * imageSize);
                    }
                }
            }
        }
        if (spent) {
            break;
        }
        claimed.claim(*first, *last);
    }
    return boxes;
}

ColorFontTables::GlyphBoxes ColorFontTables::readSbixStrike(int strike) const
{
    GlyphBoxes boxes;
    const TableReader reader(sbix);
    const qint64 budget = walkBudget();
    walkSteps = 0;
    for (qint64 g = 0; g < std::min<qint64>(glyphCount, kMaxGlyphs) && ++walkSteps <= budget; ++g) {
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
        if (!originX || !originY || type != kPngGraphicType || !width || !height || *width == 0 || *height == 0 ||
            *width > kMaxPngSide || *height > kMaxPngSide) {
            continue;
        }
        // The origin offset places the image's lower left, y up.
        const int bottom = qint16(*originY);
        boxes.insert(quint32(g), QRect(qint16(*originX), -(bottom + int(*height)), int(*width), int(*height)));
    }
    return boxes;
}

ColorFontTables::Layers ColorFontTables::colrLayers(quint32 glyph) const
{
    Layers layers;
    const TableReader reader(colr);
    const std::optional<int> base = findGlyphRecord(reader, baseGlyphRecords, baseGlyphs, kBaseGlyphRecordSize, glyph);
    if (!base) {
        return layers;
    }
    const qint64 record = qint64(baseGlyphRecords) + qint64(kBaseGlyphRecordSize) * *base;
    const std::optional<quint16> firstLayer = reader.u16(at(record + kBaseFirstLayerField));
    const std::optional<quint16> count = reader.u16(at(record + kBaseLayerCountField));
    // FreeType draws no layer of a glyph whose layers pass the table's end.
    if (!firstLayer || !count || !fits(reader, qint64(layerRecords) + qint64(kLayerRecordSize) * *firstLayer, *count,
                                       kLayerRecordSize)) {
        return layers;
    }
    const int read = std::min<int>(*count, kMaxLayers);
    layers.truncated = *count > read;
    layers.glyphs.reserve(read);
    for (int i = 0; i < read; ++i) {
        const qint64 layer = qint64(layerRecords) + qint64(kLayerRecordSize) * (qint64(*firstLayer) + i);
        layers.glyphs.append(reader.u16(at(layer)).value_or(0));
    }
    return layers;
}

bool ColorFontTables::hasColrPaint(quint32 glyph) const
{
    return findGlyphRecord(TableReader(colr), paintRecords, paintCount, kPaintRecordSize, glyph).has_value();
}

bool ColorFontTables::hasSvgDocument(quint32 glyph) const
{
    const TableReader reader(svg);
    const std::optional<int> found = findGlyphRecord(reader, svgRecords, svgCount, kSvgRecordSize, glyph,
                                                     kSvgEndGlyphField);
    if (!found) {
        return false;
    }
    const qint64 record = qint64(svgRecords) + qint64(kSvgRecordSize) * *found;
    const std::optional<quint32> offset = reader.u32(at(record + kSvgDocOffsetField));
    const std::optional<quint32> length = reader.u32(at(record + kSvgDocLengthField));
    const qint64 list = qint64(svgRecords) - TableReader::kCountSize;
    return offset && length && *length > 0 && list + *offset + *length <= reader.length();
}
