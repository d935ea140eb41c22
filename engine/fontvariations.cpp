/*
 * Copies a face's variation axes and named instances out of FreeType into the engine's records,
 * and turns requested axis values back into 16.16 coordinates for the face. readVariations runs
 * first and fills the axis list, the instance list and the style-name list that runs parallel to
 * it. designCoordinates later walks those stored axes, and setDesignCoordinates passes its result
 * to FreeType, so axis order must stay as FreeType reported it. matchInstanceByStyle searches the
 * two parallel lists for a normalized style name.
 */
#include "engine/fontvariations.h"

#include "engine/fontinspectorengine.h"
#include "engine/tablereader.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include FT_MULTIPLE_MASTERS_H

namespace font_variations {

namespace {

constexpr double kFixedOne = 65536.0;
// Name IDs an axis or instance record uses for "no name".
constexpr FT_UInt kNoNameId = 0xFFFF;

bool hasNameId(FT_UInt id)
{
    return id != 0 && id != kNoNameId;
}

// FreeType counts the default instance too; the count is known before the variation data is read.
qint64 instanceCost(FT_Face face)
{
    // Bits 16 to 30 of style_flags hold the number of named instances: 0x00090000 gives 9, so the
    // cost is 10.
    return ((face->style_flags >> 16) & 0x7FFF) + 1;
}

FontVariableAxisInfo axisInfo(const FT_Var_Axis& axis, const name_table::BestNames& bestNames)
{
    FontVariableAxisInfo info;
    info.tag = TableReader::tagBytes(quint32(axis.tag));
    if (hasNameId(axis.strid))
        info.name = bestNames.value(int(axis.strid));
    if (info.name.isEmpty())
        info.name = QString::fromLatin1(info.tag);
    info.minimum = fixedToFloat(axis.minimum);
    info.defaultValue = fixedToFloat(axis.def);
    info.maximum = fixedToFloat(axis.maximum);
    // std::clamp is undefined when its lower bound exceeds its upper one, so the bounds are put in
    // order first; designCoordinates relies on the same order.
    if (info.maximum < info.minimum)
        std::swap(info.minimum, info.maximum);
    info.defaultValue = std::clamp(info.defaultValue, info.minimum, info.maximum);
    return info;
}

} // namespace

float fixedToFloat(FT_Fixed value)
{
    return float(double(value) / kFixedOne);
}

FT_Fixed floatToFixed(float value)
{
    // NaN would pass through the clamp below, and converting it to an integer is undefined.
    if (!std::isfinite(value))
        return 0;
    // 1.5 becomes 98304; 40000 would give 2621440000 and is held at 2147483647, the end of the
    // 32-bit range.
    const double scaled = std::round(double(value) * kFixedOne);
    const double lo = double(std::numeric_limits<qint32>::min());
    const double hi = double(std::numeric_limits<qint32>::max());
    return FT_Fixed(std::clamp(scaled, lo, hi));
}

void readVariations(FT_Library library, FT_Face face, const name_table::BestNames& bestNames,
                    const name_table::AllNames& allNames, qint64& instanceBudget,
                    FontInspectionData& inspection, QList<QList<QString>>& instanceStyleNames)
{
    const qint64 cost = instanceCost(face);
    // A face that costs more than what is left gets neither axes nor instances and spends nothing,
    // so a smaller later face may still fit. From 65536, two faces of 30000 instances leave 5534
    // and a third is skipped.
    if (!FT_HAS_MULTIPLE_MASTERS(face) || cost > instanceBudget)
        return;
    instanceBudget -= cost;
    FT_MM_Var* mm = nullptr;
    if (FT_Get_MM_Var(face, &mm) != 0 || !mm)
        return;
    for (FT_UInt a = 0; a < mm->num_axis; ++a)
        inspection.axes.append(axisInfo(mm->axis[a], bestNames));
    // Instances that name one string ID share one list: fvar may hold thousands of instances naming
    // the same ID, and a copy each would turn a small file into hundreds of megabytes.
    QHash<FT_UInt, QList<QString>> styleNamesById;
    for (FT_UInt s = 0; s < mm->num_namedstyles; ++s) {
        const FT_Var_Named_Style& named = mm->namedstyle[s];
        // A skipped instance is left out of both output lists, which keeps their indexes aligned.
        if (!named.coords || !hasNameId(named.strid))
            continue;
        const QString name = bestNames.value(int(named.strid));
        if (name.isEmpty())
            continue;
        FontNamedInstance instance;
        instance.name = name;
        instance.coordinates.reserve(mm->num_axis);
        for (FT_UInt a = 0; a < mm->num_axis; ++a)
            instance.coordinates.append(fixedToFloat(named.coords[a]));
        inspection.namedInstances.append(instance);
        auto known = styleNamesById.constFind(named.strid);
        if (known == styleNamesById.cend()) {
            QList<QString> styleNames = allNames.value(int(named.strid));
            const bool listed =
                std::any_of(styleNames.cbegin(), styleNames.cend(),
                            [&name](const QString& s) { return s.compare(name, Qt::CaseInsensitive) == 0; });
            // The displayed name must be matchable too, so it goes in front unless the list
            // already has it in some letter case.
            if (!listed)
                styleNames.prepend(name);
            known = styleNamesById.insert(named.strid, styleNames);
        }
        // Appending shares the list's storage instead of copying it; searches recognise a repeated
        // list by that data pointer.
        instanceStyleNames.append(*known);
    }
    // Frees the whole descriptor, so everything needed from it has been copied by now.
    FT_Done_MM_Var(library, mm);
}

QList<FT_Fixed> designCoordinates(const QList<FontVariableAxisInfo>& axes,
                                  const QHash<QByteArray, float>& values)
{
    QList<FT_Fixed> coords;
    coords.reserve(axes.size());
    // A value belongs to the first axis of its tag; a later axis of the same tag keeps its default.
    QSet<QByteArray> taken;
    for (const FontVariableAxisInfo& axis : axes) {
        float value = axis.defaultValue;
        const auto it = values.constFind(axis.tag);
        if (it != values.cend() && !taken.contains(axis.tag)) {
            // The tag counts as taken even when its value is not finite; that axis then keeps its
            // default, and so do later ones with the same tag.
            taken.insert(axis.tag);
            if (std::isfinite(*it))
                value = *it;
        }
        // A request for 1200 on an axis from 100 to 900 yields 900, stored as 58982400.
        value = std::clamp(value, axis.minimum, axis.maximum);
        coords.append(floatToFixed(value));
    }
    return coords;
}

bool setDesignCoordinates(FT_Face face, QList<FT_Fixed>& coords)
{
    return FT_Set_Var_Design_Coordinates(face, FT_UInt(coords.size()), coords.data()) == 0;
}

// Gives the index of the first matching instance. The caller passes a style already run through
// normalizeStyleName, as only the stored names are normalized here: "Semi-Bold" is compared as
// "semibold".
std::optional<int> matchInstanceByStyle(const FontInspectionData& inspection,
                                        const QList<QList<QString>>& instanceStyleNames,
                                        const QString& normalized)
{
    // Instances naming one string ID share one list; a list that did not match needs no second look.
    QSet<const QString*> checked;
    for (int i = 0; i < inspection.namedInstances.size(); ++i) {
        if (i < instanceStyleNames.size()) {
            const QList<QString>& names = instanceStyleNames[i];
            if (checked.contains(names.constData()))
                continue;
            checked.insert(names.constData());
            for (const QString& name : names) {
                if (FontInspectorEngine::normalizeStyleName(name) == normalized)
                    return i;
            }
        } else if (FontInspectorEngine::normalizeStyleName(inspection.namedInstances[i].name) == normalized) {
            // Reached only for an instance without an entry in the parallel list, which is then
            // matched by its own name.
            return i;
        }
    }
    return std::nullopt;
}

} // namespace font_variations
