#pragma once

#include <QList>
#include <QString>

// The characters of one face and the list the grid shows: every code point with its glyph id and
// (once known) glyph name, the Unicode-block buckets of the block filter, and the code points that
// pass the chosen bucket and the search text. Plain value class, no signals.
class CharacterGridModel
{
public:
    // One entry of the block filter: -2 all characters, -1 outside every block, else a row of the
    // Unicode block table.
    struct BlockBucket
    {
        int id = -2;
        QString name;
        int count = 0;
    };

    CharacterGridModel();

    // New character set; ids and names are used only when exactly parallel to the code points.
    // Resets the block filter to all characters; the query stays.
    void setAllCodePoints(const QList<uint>& codePoints, const QList<uint>& glyphIds,
                          const QList<QString>& glyphNames);
    // Names delivered after the code points, in the order the code points were given.
    void setGlyphNames(const QList<QString>& names);
    // Both return false, and change nothing, when the value is already set.
    bool setBlockFilter(int id);
    bool setSearchQuery(const QString& text);

    uint glyphIdForCodePoint(uint cp) const;
    QString glyphNameForCodePoint(uint cp) const;
    // Whether cp is in the filtered list.
    bool containsCodePoint(uint cp) const;

    // The one column and row formula of the grid and its keyboard navigation.
    static int calcColumns(int availableWidth, int cellPx, int margin);
    static int calcRows(int count, int columns);

    const QList<BlockBucket>& blockBuckets() const { return buckets; }
    const QList<uint>& filteredCodePoints() const { return filtered; }
    int filteredCount() const { return int(filtered.size()); }
    int totalCount() const { return int(codePoints.size()); }
    const QString& searchQuery() const { return query; }

private:
    void rebuildBuckets();
    void applyFilter();

    QList<uint> codePoints;
    QList<uint> glyphIds;
    QList<QString> glyphNames;
    // For each sorted position, the caller's index; empty when the input was already ascending.
    QList<int> sortOrder;
    QList<BlockBucket> buckets;
    QList<uint> filtered;
    int blockFilter = -2;
    QString query;
};
