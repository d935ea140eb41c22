#pragma once

#include <QString>

class QFontMetricsF;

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

// text elided at the right to width, as QFontMetricsF::elidedText does it, but measuring only a
// prefix a little wider than width: a 10000-character line costs no more than a short one.
QString elideRight(const QFontMetricsF& metrics, const QString& text, int width);

} // namespace textlimits
