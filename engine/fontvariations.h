#pragma once

#include "engine/fontinspectiondata.h"
#include "engine/nametable.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

#include <ft2build.h>
#include FT_FREETYPE_H

// Variable fonts: a face's axes and named instances, the design coordinates for given axis values,
// and the named instance a style name stands for.
namespace font_variations {

float fixedToFloat(FT_Fixed value);
// 16.16 fixed point, rounded and clamped to 32 bits; 0 for a value that is not finite.
FT_Fixed floatToFixed(float value);

// Fills the axes and named instances of a face with multiple masters, and one list of style names per
// instance. instanceBudget: named instances the open file may still read, over all faces.
void readVariations(FT_Library library, FT_Face face, const name_table::BestNames& bestNames,
                    const name_table::AllNames& allNames, qint64& instanceBudget,
                    FontInspectionData& inspection, QList<QList<QString>>& instanceStyleNames);

// One coordinate per axis: the given value when present and finite, else the default, clamped into
// the axis range. Of several axes with one tag only the first takes the value.
QList<FT_Fixed> designCoordinates(const QList<FontVariableAxisInfo>& axes,
                                  const QHash<QByteArray, float>& values);

// Sets the coordinates on the face; false when FreeType refuses them.
bool setDesignCoordinates(FT_Face face, QList<FT_Fixed>& coords);

// The first named instance whose style names (or, without a list, its name) normalize to normalized.
std::optional<int> matchInstanceByStyle(const FontInspectionData& inspection,
                                        const QList<QList<QString>>& instanceStyleNames,
                                        const QString& normalized);

} // namespace font_variations
