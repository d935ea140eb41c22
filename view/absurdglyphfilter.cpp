/*
 * Walks the faces of a font file, one for a plain file or several for a collection, and hands each
 * face's glyf or CFF table to its scanner. All faces draw on one step counter, and offsets found
 * before it runs out are kept. Registration runs the scan first, then patches a copy at the
 * returned offsets, so a scan must be applied to the same bytes it was made from.
 */
#include "view/absurdglyphfilter.h"

#include "view/cffscan.h"
#include "view/glyfscan.h"
#include "view/outlinescan_p.h"

#include <QDebug>
#include <QFontDatabase>
#include <QSet>

#include <algorithm>
#include <cstring>

using outlinescan::Bytes;
using outlinescan::CffScan;
using outlinescan::GlyfScan;
using outlinescan::readTables;
using outlinescan::Tables;

AbsurdGlyphFilter::Scan AbsurdGlyphFilter::scan(QByteArrayView file)
{
    Scan result;
    const Bytes bytes(file);
    QList<qint64> faces;
    if (bytes.has(0, 12) && bytes.u32(0) == 0x74746366) { // ttcf
        const qint64 count = bytes.u32(8);
        // The count comes from the file, so the whole offset list must fit before it is read;
        // otherwise the scan ends with no offsets.
        if (!bytes.has(12, count * 4)) {
            return result;
        }
        for (qint64 i = 0; i < count; ++i) {
            faces.append(bytes.u32(12 + i * 4));
        }
    } else {
        faces.append(0);
    }
    qint64 steps = 0;
    QSet<qint64> scanned;
    for (const qint64 sfnt : std::as_const(faces)) {
        Tables tables;
        if (steps > kStepBudget) {
            result.complete = false;
            break;
        }
        if (!readTables(bytes, sfnt, tables, steps)) {
            continue;
        }
        // Faces of a collection share their outline tables.
        bool ran = true;
        if (tables.glyf >= 0 && !scanned.contains(tables.glyf)) {
            scanned.insert(tables.glyf);
            GlyfScan glyf(bytes, tables, steps);
            ran = glyf.run(result.glyphOffsets);
        } else if (tables.glyf < 0 && tables.cff >= 0 && !scanned.contains(tables.cff)) {
            scanned.insert(tables.cff);
            CffScan cff(bytes, tables, steps);
            ran = cff.run(result.charStringOffsets);
        }
        if (!ran) {
            result.complete = false;
            break;
        }
    }
    // Offsets from several faces, or glyphs that share a record, can repeat; sorting first lets
    // unique() drop them, so each record is emptied and counted once.
    for (QList<qsizetype>* offsets : {&result.glyphOffsets, &result.charStringOffsets}) {
        std::sort(offsets->begin(), offsets->end());
        offsets->erase(std::unique(offsets->begin(), offsets->end()), offsets->end());
    }
    return result;
}

qsizetype AbsurdGlyphFilter::emptyGlyphs(QByteArray& file, const Scan& scan)
{
    qsizetype emptied = 0;
    for (const qsizetype offset : scan.glyphOffsets) {
        // Ten bytes are written, so in a 100-byte file 90 is the last offset accepted. Below ten
        // bytes the right side is negative and everything is skipped.
        if (offset < 0 || offset > file.size() - 10) {
            continue;
        }
        // numberOfContours and the four box fields.
        std::memset(file.data() + offset, 0, 10);
        ++emptied;
    }
    for (const qsizetype offset : scan.charStringOffsets) {
        if (offset < 0 || offset >= file.size()) {
            continue;
        }
        // endchar: the rest of the charstring is never read.
        file[offset] = char(14);
        ++emptied;
    }
    return emptied;
}

int AbsurdGlyphFilter::addApplicationFont(const QByteArray& file)
{
    if (file.isEmpty())
        return -1;
    const Scan found = scan(file);
    if (!found.complete) {
        qDebug() << "[Glyphary]"
                 << "glyph scan budget exhausted";
    }
    if (found.glyphOffsets.isEmpty() && found.charStringOffsets.isEmpty())
        return QFontDatabase::addApplicationFontFromData(file);
    // The copy shares its bytes until emptyGlyphs() writes to it and detaches it, so the caller's
    // array stays unchanged.
    QByteArray copy = file;
    emptyGlyphs(copy, found);
    return QFontDatabase::addApplicationFontFromData(copy);
}
