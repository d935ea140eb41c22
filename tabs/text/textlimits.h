#pragma once

#include <QString>

// Length limits of the text previews, counted in UTF-16 units.
namespace textlimits {

// The most a paste, a drop or a preset puts into the preview.
constexpr int kMaxTextUnits = 10000;
// Preset names longer than this are shortened in the list.
constexpr int kMaxPresetLabelUnits = 20;

// The first n units of text without splitting a surrogate pair: empty for n <= 0, one unit fewer
// when unit n - 1 is a high surrogate, the whole text when it is not longer than n.
QString safeLeft(const QString& text, int n);

// A preset name as the list shows it: longer than 20 units, its first 19 (surrogate-safe) and an
// ellipsis; otherwise unchanged.
QString elidePresetLabel(const QString& name);

} // namespace textlimits
