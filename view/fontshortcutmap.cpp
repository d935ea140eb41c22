/*
 * Keeps one key sequence per user action, taken from a built-in table and overlaid with the user's
 * settings. The constructor fills each slot with its default, so the map can be used before load()
 * runs; load() then settles every slot anew from the stored text, the default or an explicit
 * "none". The static lookups read titles, defaults and settings keys from the same table and
 * answer an empty value or false for an action outside its range.
 */
#include "view/fontshortcutmap.h"

#include <QDebug>
#include <QKeyCombination>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

struct ShortcutRow
{
    int action;
    const char* key;
    const char* title;
    const char* defaultText;
    bool customizable;
};

// Lookups index this table by position, so the rows must stay in the order of FontShortcutAction:
// ZoomIn is 7 and must be the eighth row. A new action needs an enum value, a row here and a
// higher ActionCount; a row left out would hold null text pointers.
constexpr ShortcutRow shortcutTable[FontShortcutMap::ActionCount] = {
    {0, "toggle_collapse", "Collapse / Expand Header", "Ctrl+B", true},
    {1, "copy_image", "Copy as Image", "Ctrl+Shift+C", true},
    {2, "save_svg", "Save as SVG", "Ctrl+S", true},
    {3, "toggle_invert", "Invert Preview", "Ctrl+Shift+I", true},
    {4, "toggle_waterfall", "Toggle Waterfall", "Ctrl+Shift+W", true},
    {5, "toggle_outline_points", "Show Outline Points", "Ctrl+Shift+O", true},
    {6, "reset_opentype", "Reset OpenType Features", "Ctrl+Shift+R", true},
    {7, "zoom_in", "Zoom In", "Ctrl+=", false},
    {8, "zoom_out", "Zoom Out", "Ctrl+-", false},
    {9, "tab_text", "Text Tab", "Ctrl+1", true},
    {10, "tab_sample", "Sample Tab", "Ctrl+2", true},
    {11, "tab_characters", "Characters Tab", "Ctrl+3", true},
    {12, "tab_glyph_inspector", "Glyph Inspector Tab", "Ctrl+4", true},
};

bool isValidAction(FontShortcutAction action)
{
    const int value = static_cast<int>(action);
    return value >= 0 && value < FontShortcutMap::ActionCount;
}

// Only for a valid action.
const ShortcutRow& actionRow(FontShortcutAction action)
{
    return shortcutTable[static_cast<int>(action)];
}

QKeySequence rowDefault(const ShortcutRow& row)
{
    return QKeySequence(QString::fromLatin1(row.defaultText), QKeySequence::PortableText);
}

// Looks at the key without its modifiers, so Ctrl+Space is refused just as Space is. A modifier
// key alone is no shortcut either.
bool isForbiddenShortcutKey(Qt::Key key)
{
    if (int(key) == 0)
        return true;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

bool isUsableSequence(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return false;
    // One bad chord spoils the whole sequence: "Ctrl+K, Esc" is refused because of its second
    // chord.
    for (int i = 0; i < sequence.count(); ++i) {
        if (isForbiddenShortcutKey(sequence[i].key()))
            return false;
    }
    return true;
}

QString portable(const QKeySequence& sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

} // namespace

FontShortcutMap::FontShortcutMap()
{
    for (int i = 0; i < ActionCount; ++i)
        sequences[i] = defaultSequence(static_cast<FontShortcutAction>(i));
}

FontShortcutMap::~FontShortcutMap() = default;

QString FontShortcutMap::title(FontShortcutAction action)
{
    if (!isValidAction(action))
        return QString();
    return QString::fromLatin1(actionRow(action).title);
}

QKeySequence FontShortcutMap::defaultSequence(FontShortcutAction action)
{
    if (!isValidAction(action))
        return QKeySequence();
    return rowDefault(actionRow(action));
}

bool FontShortcutMap::isCustomizable(FontShortcutAction action)
{
    return isValidAction(action) && actionRow(action).customizable;
}

QString FontShortcutMap::iniKey(FontShortcutAction action)
{
    if (!isCustomizable(action))
        return QString();
    return QStringLiteral("%1/%2").arg(QStringLiteral("Shortcuts"),
                                       QString::fromLatin1(actionRow(action).key));
}

QKeySequence FontShortcutMap::sequence(FontShortcutAction action) const
{
    if (!isValidAction(action))
        return QKeySequence();
    return sequences[static_cast<int>(action)];
}

QString FontShortcutMap::text(FontShortcutAction action) const
{
    if (!isValidAction(action))
        return QString();
    return sequences[static_cast<int>(action)].toString(QKeySequence::NativeText);
}

void FontShortcutMap::load(QSettings& settings)
{
    // Inside the group the keys are bare, such as "copy_image"; iniKey() spells the same entry in
    // full for use outside the group.
    settings.beginGroup(QStringLiteral("Shortcuts"));
    bool dirty = false;

    for (int i = 0; i < ActionCount; ++i) {
        const ShortcutRow& row = shortcutTable[i];
        const QString key = QString::fromLatin1(row.key);
        const QKeySequence fallback = rowDefault(row);

        if (!row.customizable) {
            // The zoom keys are fixed; a stored entry would only mislead the user.
            if (settings.contains(key)) {
                settings.remove(key);
                dirty = true;
            }
            sequences[i] = fallback;
            continue;
        }

        // An unquoted value with commas (a multi-chord sequence) comes back from the INI reader as a list.
        const QVariant stored = settings.value(key);
        // A list is joined back with commas: "Ctrl+K" and "Ctrl+C" give "Ctrl+K,Ctrl+C", which
        // parses as two chords.
        QString text;
        if (stored.typeId() == QMetaType::QStringList)
            text = stored.toStringList().join(QLatin1Char(','));
        else
            text = stored.toString();
        text = text.trimmed();

        // A missing or blank entry is written out with its default, so the user finds each
        // customisable key in the settings. Blank therefore does not mean "no shortcut"; that
        // takes the word "none" below.
        if (!settings.contains(key) || text.isEmpty()) {
            settings.setValue(key, QString::fromLatin1(row.defaultText));
            sequences[i] = fallback;
            dirty = true;
            continue;
        }

        if (text.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
            sequences[i] = QKeySequence();
            continue;
        }

        // The portable form is tried first because it reads the same on every platform; the native
        // form catches text written as the system displays it.
        QKeySequence parsed = QKeySequence::fromString(text, QKeySequence::PortableText);
        if (!isUsableSequence(parsed))
            parsed = QKeySequence::fromString(text, QKeySequence::NativeText);

        // The bad text stays in the settings and only the map takes the default, so the user can
        // still correct the entry.
        if (!isUsableSequence(parsed)) {
            sequences[i] = fallback;
            qDebug() << "[Glyphary]"
                     << "Invalid shortcut for" << row.key << "=" << text << "falling back to"
                     << portable(fallback);
            continue;
        }

        bool zoomConflict = false;
        // Whole sequences are compared: "Ctrl+=" stored for toggle_invert equals the zoom_in
        // default, so that action goes back to "Ctrl+Shift+I".
        for (const ShortcutRow& other : shortcutTable) {
            if (!other.customizable && parsed == rowDefault(other)) {
                zoomConflict = true;
                break;
            }
        }
        if (zoomConflict) {
            sequences[i] = fallback;
            qDebug() << "[Glyphary]"
                     << "Shortcut" << portable(parsed) << "for" << row.key
                     << "conflicts with built-in zoom, falling back to" << portable(fallback);
            continue;
        }
        sequences[i] = parsed;
    }

    settings.endGroup();
    if (dirty)
        settings.sync();

    // Runs once all slots are settled, since a later row may clash with an earlier one. Duplicates
    // are only reported and both actions keep the sequence. Empty slots are skipped, as several
    // actions may have no shortcut.
    for (int k = 0; k < ActionCount; ++k) {
        for (int l = k + 1; l < ActionCount; ++l) {
            if (!sequences[k].isEmpty() && sequences[k] == sequences[l]) {
                qDebug() << "[Glyphary]"
                         << "Duplicate shortcut" << portable(sequences[k]) << "for" << shortcutTable[k].key
                         << "and" << shortcutTable[l].key;
            }
        }
    }
}
