// libFuzzer target over the font tables the viewer reads itself (outside the engine): the colour
// tables of ColorFontTables (CBLC/CBDT, sbix, COLR, SVG). An input that is a font file gives its own
// tables; any other input is cut into the tables by a small header of lengths. Every query runs and
// the reader's bounds are checked.

#include "engine/tablereader.h"
#include "widgetkit/colorfonttables.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr quint32 tagOf(const char (&text)[5])
{
    return (quint32(uchar(text[0])) << 24) | (quint32(uchar(text[1])) << 16) | (quint32(uchar(text[2])) << 8) |
           quint32(uchar(text[3]));
}

// The tables of an sfnt (or of a collection's first font); false when the bytes are none.
bool tablesOfFont(const QByteArray& bytes, ColorFontTables::Tables& tables)
{
    const TableReader file(bytes);
    int start = 0;
    if (file.u32(0) == tagOf("ttcf")) {
        start = int(std::min<quint32>(file.u32(12).value_or(0), quint32(bytes.size())));
    }
    const std::optional<quint32> version = file.u32(start);
    if (version != 0x00010000u && version != tagOf("OTTO") && version != tagOf("true")) {
        return false;
    }
    const int count = file.u16(start + 4).value_or(0);
    for (int i = 0; i < count; ++i) {
        const qint64 record = qint64(start) + 12 + 16 * qint64(i);
        if (record + 16 > bytes.size()) {
            break;
        }
        const quint32 tag = file.u32(int(record)).value_or(0);
        const quint32 offset = file.u32(int(record) + 8).value_or(0);
        const quint32 length = file.u32(int(record) + 12).value_or(0);
        if (offset > quint32(bytes.size()) || length > quint32(bytes.size()) - offset) {
            continue;
        }
        const QByteArray table = bytes.mid(offset, length);
        if (tag == tagOf("CBLC")) {
            tables.cblc = table;
        } else if (tag == tagOf("CBDT")) {
            tables.cbdt = table;
        } else if (tag == tagOf("sbix")) {
            tables.sbix = table;
        } else if (tag == tagOf("maxp")) {
            tables.maxp = table;
        } else if (tag == tagOf("COLR")) {
            tables.colr = table;
        } else if (tag == tagOf("SVG ")) {
            tables.svg = table;
        } else if (tag == tagOf("glyf") || tag == tagOf("CFF ") || tag == tagOf("CFF2")) {
            tables.outlines = true;
        }
    }
    return true;
}

// Any other input: six 16-bit lengths, then CBLC, CBDT, sbix, maxp, COLR and SVG in turn.
ColorFontTables::Tables tablesOfChunks(const QByteArray& bytes)
{
    ColorFontTables::Tables tables;
    const TableReader header(bytes);
    QByteArray* parts[] = {&tables.cblc, &tables.cbdt, &tables.sbix, &tables.maxp, &tables.colr, &tables.svg};
    qint64 position = 12;
    for (int i = 0; i < 6; ++i) {
        const qint64 length = header.u16(2 * i).value_or(0);
        const qint64 take = std::clamp<qint64>(bytes.size() - position, 0, length);
        *parts[i] = bytes.mid(position, take);
        position += take;
    }
    tables.outlines = !bytes.isEmpty() && (bytes.back() & 1);
    return tables;
}

} // namespace

// A broken bound aborts, naming itself.
#define CHECK(condition)                                                                                    \
    do {                                                                                                    \
        if (!(condition)) {                                                                                 \
            std::fprintf(stderr, "fuzz_tables: %s\n", #condition);                                          \
            std::abort();                                                                                   \
        }                                                                                                   \
    } while (false)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ColorFontTables::Tables tables;
    if (!tablesOfFont(bytes, tables)) {
        tables = tablesOfChunks(bytes);
    }
    const ColorFontTables reading(tables);
    CHECK(reading.strikeSizes().size() <= 64);
    QList<int> ppems = reading.strikeSizes();
    ppems.append(1000); // a size no strike has
    for (const int ppem : std::as_const(ppems)) {
        const ColorFontTables::GlyphBoxes& boxes = reading.strikeBoxes(ppem);
        CHECK(boxes.size() <= 65536);
        CHECK(reading.lastWalkSteps() <= reading.walkBudget() + 1);
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
            CHECK(!it.value().isEmpty());
        }
    }
    // Every glyph the bitmap boxes name, and the first glyphs.
    for (quint32 glyph = 0; glyph < 300; ++glyph) {
        const ColorFontTables::Layers layers = reading.colrLayers(glyph);
        CHECK(layers.glyphs.size() <= ColorFontTables::kMaxLayers);
        CHECK(!layers.truncated || layers.glyphs.size() == ColorFontTables::kMaxLayers);
        reading.hasColrPaint(glyph);
        reading.hasSvgDocument(glyph);
    }
    for (const quint32 glyph : {0xFFFFu, 0x10000u, 0xFFFFFFFFu}) {
        reading.colrLayers(glyph);
        reading.hasColrPaint(glyph);
        reading.hasSvgDocument(glyph);
    }
    return 0;
}
