#pragma once

#include <QKeySequence>
#include <QString>

#include <array>

class QSettings;

// The user actions of the main view; the value is also the row of the built-in shortcut table.
enum class FontShortcutAction : int
{
    ToggleCollapse = 0,
    CopyImage = 1,
    SaveSvg = 2,
    ToggleInvert = 3,
    ToggleWaterfall = 4,
    ToggleOutlinePoints = 5,
    ResetOpenType = 6,
    ZoomIn = 7,
    ZoomOut = 8,
    TabText = 9,
    TabSample = 10,
    TabCharacters = 11,
    TabGlyphInspector = 12,
};

// Current key sequence of every action: built-in defaults, replaced by the user's entries in the
// settings group "Shortcuts". An empty sequence means the action has no shortcut.
class FontShortcutMap
{
public:
    static constexpr int ActionCount = 13;

    FontShortcutMap();
    ~FontShortcutMap();
    FontShortcutMap(const FontShortcutMap&) = default;
    FontShortcutMap& operator=(const FontShortcutMap&) = default;

    // Reads the group, writes back missing defaults, drops the fixed zoom keys, reports duplicates.
    void load(QSettings& settings);

    QKeySequence sequence(FontShortcutAction action) const;
    // The current sequence as shown to the user; "" without a shortcut.
    QString text(FontShortcutAction action) const;

    static QString title(FontShortcutAction action);
    static QKeySequence defaultSequence(FontShortcutAction action);
    static bool isCustomizable(FontShortcutAction action);
    // "Shortcuts/<key>" for a customisable action, "" otherwise.
    static QString iniKey(FontShortcutAction action);

    std::array<QKeySequence, ActionCount> sequences;
};
