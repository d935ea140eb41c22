#pragma once

#include "engine/fontinspectiondata.h"
#include "engine/nametable.h"

#include <QList>
#include <QString>

#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

// The features a face's GSUB and GPOS tables offer: each table's script list is walked to every
// language system, and every feature a language system references is listed once (never 'locl'),
// with the languages through which GSUB reaches a 'locl'. One scan serves all faces of one file while
// it opens: the faces of a collection often point at one GSUB and one GPOS, and a face whose table has
// the same bytes as the last one walked replays that walk instead of repeating it.
class LayoutTableScan
{
public:
    // fileBudget: walk steps the open file may still spend, over all its faces.
    explicit LayoutTableScan(qint64& fileBudget);
    ~LayoutTableScan();
    LayoutTableScan(const LayoutTableScan&) = delete;
    LayoutTableScan& operator=(const LayoutTableScan&) = delete;

    // The face's features, sorted for the features bar, and the languages that have localized forms.
    void collectFeatures(FT_Face face, const name_table::BestNames& bestNames,
                         QList<FontFeatureInfo>& features, QList<QString>& localizedLanguages);

private:
    struct Memo;

    qint64& fileBudget;
    std::unique_ptr<Memo> gsubMemo;
    std::unique_ptr<Memo> gposMemo;
};
