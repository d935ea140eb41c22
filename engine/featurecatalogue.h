#pragma once

#include "engine/fontinspectiondata.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// What the program knows about OpenType feature tags: display labels, the groups and order of the
// features bar, and which features a shaper applies by default.
namespace feature_catalogue {

// The number nn of a tag made of the two letters and two decimal digits, when it lies in
// [minimum, maximum]; else -1.
int parseNumberedFeature(const QByteArray& tag, char first, char second, int minimum, int maximum);
// A stylistic set ss01..ss20 or a character variant cv01..cv99: the features whose parameters may
// name their own label.
bool hasNamedParameters(const QByteArray& tag);
QString featureDisplayName(const QByteArray& tag);
// (group 0..8, position in the group) of a tag.
std::pair<int, int> classifyFeature(const QByteArray& tag);
bool isDefaultOnFeature(const QByteArray& tag);

// The features of a face from their tags and UI names (empty for none), labelled and sorted.
QList<FontFeatureInfo> sortedFeatures(const QHash<QByteArray, QString>& uiNames);

} // namespace feature_catalogue
