#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

// Plain records the engine hands to the rest of the program. A default-constructed record is the
// empty answer of every query.

// One line of file information: the English label of a name ID and its best decoded string.
struct FontNameRecord
{
    QString label;
    QString value;
};

// Underline, strikeout and units per em, in font units.
struct FontDecorationMetrics
{
    bool hasUnderline = false;
    int underlinePosition = 0;
    int underlineThickness = 0;
    bool hasStrikeout = false;
    int strikeoutPosition = 0;
    int strikeoutSize = 0;
    int unitsPerEm = 0;
};

// One variation axis; minimum <= defaultValue <= maximum once the engine has filled it.
struct FontVariableAxisInfo
{
    QByteArray tag;
    QString name;
    float minimum = 0.0f;
    float defaultValue = 0.0f;
    float maximum = 0.0f;
};

// One named instance: its name and one design coordinate per axis, in axis order.
struct FontNamedInstance
{
    QString name;
    QList<float> coordinates;
};

// One OpenType layout feature the face offers.
struct FontFeatureInfo
{
    QByteArray tag;
    QString label;
    bool defaultOn = false;
};

// One glyph's outline in font units, y up. Tags: 1 on-curve, 2 cubic control, 0 quadratic control.
struct GlyphOutlineData
{
    bool valid = false;
    int contourCount = 0;
    int pointCount = 0;
    QList<QPointF> points;
    QList<uchar> tags;
    QList<int> contourEnds;
};

// The glyph a code point maps to.
struct GlyphIdentity
{
    uint glyphIndex = 0;
    QString glyphName;
};

// Everything read from one face when it opens.
struct FontInspectionData
{
    QList<FontNameRecord> nameRecords;
    FontDecorationMetrics decoration;
    QList<FontVariableAxisInfo> axes;
    QList<FontNamedInstance> namedInstances;
    QList<FontFeatureInfo> features;
    QList<QString> localizedLanguages;
};
