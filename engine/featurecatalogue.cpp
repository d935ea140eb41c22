/*
 * Turns OpenType feature tags into labels, bar positions and default-on flags by searching
 * constant tables. Numbered tags such as ss07 and cv12 are not in the tables; one digit parser
 * recognises them for labelling, grouping and the named-parameters test. sortedFeatures ties this
 * together: it labels and classifies each tag once, sorts by group, position and tag, and returns
 * the bare records. Nothing here keeps state, so calls may come in any order.
 */
#include "engine/featurecatalogue.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace feature_catalogue {

namespace {

struct FeatureLabel
{
    const char* tag;
    const char* label;
};

constexpr FeatureLabel featureDisplayNames[] = {
    {"liga", "Standard Ligatures"},
    {"dlig", "Discretionary Ligatures"},
    {"calt", "Contextual Alternates"},
    {"kern", "Kerning"},
    {"smcp", "Small Capitals"},
    {"c2sc", "Small Capitals From Capitals"},
    {"tnum", "Tabular Figures"},
    {"onum", "Oldstyle Figures"},
    {"frac", "Fractions"},
    {"afrc", "Alternative Fractions"},
    {"zero", "Slashed Zero"},
    {"lnum", "Lining Figures"},
    {"pnum", "Proportional Figures"},
    {"aalt", "Access All Alternates"},
    {"salt", "Stylistic Alternates"},
    {"hist", "Historical Forms"},
    {"swsh", "Swash"},
    {"cswh", "Contextual Swash"},
    {"ordn", "Ordinals"},
    {"sups", "Superscript"},
    {"subs", "Subscript"},
    {"sinf", "Scientific Inferiors"},
    {"pcap", "Petite Capitals"},
    {"c2pc", "Petite Capitals From Capitals"},
    {"case", "Case-Sensitive Forms"},
    {"titl", "Titling"},
    {"unic", "Unicase"},
    {"clig", "Contextual Ligatures"},
    {"hlig", "Historical Ligatures"},
    {"rlig", "Required Ligatures"},
    {"rclt", "Required Contextual Alternates"},
    {"ccmp", "Glyph Composition / Decomposition"},
    {"mark", "Mark Positioning"},
    {"mkmk", "Mark to Mark Positioning"},
};

// The order inside these arrays is the order on the bar, because classifyFeature returns the index
// as the second sort key: "kern" gives (0, 5). A tag listed in two groups would count only for the
// first.
const char* const featureGroup0[] = {"liga", "clig", "dlig", "hlig", "calt", "kern", "rlig", "rclt"};
const char* const featureGroup1[] = {"smcp", "c2sc", "pcap", "c2pc", "case", "titl", "unic"};
const char* const featureGroup2[] = {"lnum", "onum"};
const char* const featureGroup3[] = {"pnum", "tnum"};
const char* const featureGroup4[] = {"zero", "frac", "afrc"};
const char* const featureGroup5[] = {"sups", "subs", "sinf", "ordn"};

struct FeatureGroup
{
    const char* const* tags;
    int count;
};

// The row index is the group number, so moving a row moves its whole group.
constexpr FeatureGroup featureGroups[] = {
    {featureGroup0, int(std::size(featureGroup0))}, {featureGroup1, int(std::size(featureGroup1))},
    {featureGroup2, int(std::size(featureGroup2))}, {featureGroup3, int(std::size(featureGroup3))},
    {featureGroup4, int(std::size(featureGroup4))}, {featureGroup5, int(std::size(featureGroup5))},
};

// These three continue the row indexes 0..5 of featureGroups. Adding a row there without raising
// them would make two groups share a number.
constexpr int kStylisticSetGroup = 6;
constexpr int kCharacterVariantGroup = 7;
constexpr int kOtherGroup = 8;

// Features a shaper applies without being asked: the common and horizontal ones, and those it always
// applies in the scripts that use them (Arabic joining, Indic and Khmer/Myanmar/USE clusters, Hangul
// jamo, required variation alternates, direction forms). Showing these as off would invite a user to
// force them everywhere.
const char* const defaultOnFeatures[] = {
    "liga", "clig", "calt", "kern", "rlig", "ccmp", "mark", "mkmk", "rclt", "abvm", "blwm", "dist",
    "curs", "rvrn", "ltra", "ltrm", "rtla", "rtlm", "rand", "isol", "init", "medi", "fina", "med2",
    "fin2", "fin3", "mset", "stch", "nukt", "akhn", "rphf", "rkrf", "pref", "blwf", "abvf", "half",
    "pstf", "vatu", "cjct", "cfar", "pres", "abvs", "blws", "psts", "haln", "ljmo", "vjmo", "tjmo",
};

int stylisticSetNumber(const QByteArray& tag)
{
    return parseNumberedFeature(tag, 's', 's', 1, 20);
}

int characterVariantNumber(const QByteArray& tag)
{
    return parseNumberedFeature(tag, 'c', 'v', 1, 99);
}

// A feature with its (group, position), classified once before sorting.
struct ClassifiedFeature
{
    std::pair<int, int> order;
    FontFeatureInfo info;
};

// The tag breaks ties, chiefly in the last group, where every feature has position 0. Tags are
// unique hash keys, so the result never depends on the hash's iteration order.
bool featureLess(const ClassifiedFeature& a, const ClassifiedFeature& b)
{
    if (a.order != b.order)
        return a.order < b.order;
    return a.info.tag < b.info.tag;
}

} // namespace

int parseNumberedFeature(const QByteArray& tag, char first, char second, int minimum, int maximum)
{
    // The length test comes first because the tests after it read bytes 0 to 3.
    if (tag.size() != 4 || tag[0] != first || tag[1] != second)
        return -1;
    const char d1 = tag[2];
    const char d2 = tag[3];
    if (d1 < '0' || d1 > '9' || d2 < '0' || d2 > '9')
        return -1;
    // With the range 1..20, "ss07" gives 0 * 10 + 7 = 7, while "ss21" gives 21 and is refused as
    // -1.
    const int n = (d1 - '0') * 10 + (d2 - '0');
    return n >= minimum && n <= maximum ? n : -1;
}

bool hasNamedParameters(const QByteArray& tag)
{
    return stylisticSetNumber(tag) > 0 || characterVariantNumber(tag) > 0;
}

// Looks for a fixed label first, then builds one from the number of a set or variant.
QString featureDisplayName(const QByteArray& tag)
{
    for (const FeatureLabel& row : featureDisplayNames) {
        if (tag == row.tag)
            return QString::fromLatin1(row.label);
    }
    const int set = stylisticSetNumber(tag);
    // Both numbered ranges start at 1, so a test above 0 is enough to tell a match from -1.
    if (set > 0)
        return QStringLiteral("Stylistic Set %1").arg(set);
    const int variant = characterVariantNumber(tag);
    if (variant > 0)
        return QStringLiteral("Character Variant %1").arg(variant);
    // An unlisted tag is its own label; this includes out-of-range ones such as "ss00".
    return QString::fromLatin1(tag);
}

// The pair sorts by group, then by place in the group: "tnum" gives (3, 1) and "ss03" gives (6,
// 3), so sets follow their numbers.
std::pair<int, int> classifyFeature(const QByteArray& tag)
{
    for (int g = 0; g < int(std::size(featureGroups)); ++g) {
        for (int i = 0; i < featureGroups[g].count; ++i) {
            if (tag == featureGroups[g].tags[i])
                return {g, i};
        }
    }
    const int set = stylisticSetNumber(tag);
    if (set > 0)
        return {kStylisticSetGroup, set};
    const int variant = characterVariantNumber(tag);
    if (variant > 0)
        return {kCharacterVariantGroup, variant};
    // Listed nowhere, "mark" ends up here as (8, 0), although it has a display label.
    return {kOtherGroup, 0};
}

bool isDefaultOnFeature(const QByteArray& tag)
{
    for (const char* t : defaultOnFeatures) {
        if (tag == t)
            return true;
    }
    return false;
}

QList<FontFeatureInfo> sortedFeatures(const QHash<QByteArray, QString>& uiNames)
{
    std::vector<ClassifiedFeature> sorted;
    sorted.reserve(size_t(uiNames.size()));
    for (auto it = uiNames.cbegin(); it != uiNames.cend(); ++it) {
        FontFeatureInfo info;
        info.tag = it.key();
        // A name supplied by the font wins over the built-in label.
        info.label = it->isEmpty() ? featureDisplayName(it.key()) : *it;
        info.defaultOn = isDefaultOnFeature(it.key());
        sorted.push_back(ClassifiedFeature{classifyFeature(info.tag), info});
    }
    std::sort(sorted.begin(), sorted.end(), featureLess);
    QList<FontFeatureInfo> features;
    features.reserve(qsizetype(sorted.size()));
    // The loop takes non-const references so that each record can be moved out; the sort keys are
    // dropped with the vector.
    for (ClassifiedFeature& f : sorted)
        features.append(std::move(f.info));
    return features;
}

} // namespace feature_catalogue
