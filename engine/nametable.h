#pragma once

#include "engine/fontinspectiondata.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <initializer_list>

#include <ft2build.h>
#include FT_FREETYPE_H

// The naming table of a face: its records decoded, the best string per name ID, every distinct
// string per name ID, the file information and the alias lists built from them.
namespace name_table {

// Name ID to the one preferred string of that ID.
using BestNames = QHash<int, QString>;
// Name ID to every distinct string of that ID (ignoring case), in record order.
using AllNames = QHash<int, QList<QString>>;

// Reads every usable record of the face's naming table into both maps; returns the best map.
// fileBudget: name bytes the open file may still read, shared by all faces of a collection.
BestNames readNameTable(FT_Face face, AllNames& all, qint64& fileBudget);

// Appends text unless it is empty or its case-folded form is already in seen.
void appendUniqueFolded(QList<QString>& list, QSet<QString>& seen, const QString& text);

// Every distinct name of the face for lookups: the given names first, then each string of the IDs.
QList<QString> aliases(std::initializer_list<QString> names, const AllNames& all,
                       std::initializer_list<int> ids);

// The face's file information: one record per labelled name ID that has a best string.
QList<FontNameRecord> fileInformation(const BestNames& best);

} // namespace name_table
