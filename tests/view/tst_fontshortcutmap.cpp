/*
 * Checks a fixed table of viewer shortcuts and the way user choices are read over it from the
 * [Shortcuts] group of an INI file. A loading test writes raw INI bytes to a file of its own, lets
 * a map load it through QSettings and then compares three things: the sequences in the map, the
 * debug lines printed on the way and what the file holds afterwards. The debug lines pass through
 * global state, which a scoped capture object empties at its start. The two zoom actions have
 * fixed keys and never belong in the file.
 */
#include "view/fontshortcutmap.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Qt's message handler is a plain function and can carry no state, so the collected lines live in
// a global. They stay readable after a capture has ended, until the next one clears them.
QStringList g_debugLines;
QtMessageHandler g_previousHandler = nullptr;

// Debug messages are kept and not printed. Warnings and worse are passed on, so the test log still
// shows them.
void collectDebug(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg)
        g_debugLines.append(message);
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Lets a test collect debug output for one scope. Starting a capture drops the lines of the one
// before, so compare g_debugLines before opening another.
struct DebugCapture
{
    DebugCapture()
    {
        g_debugLines.clear();
        g_previousHandler = qInstallMessageHandler(collectDebug);
    }
    ~DebugCapture() { qInstallMessageHandler(g_previousHandler); }
};

struct Customizable
{
    // The bare key inside the group, without the "Shortcuts/" prefix that iniKey() returns.
    const char* key;
    const char* defaultText;
};

// Eleven rows for thirteen actions, because zoom in and zoom out cannot be customized. An action
// that becomes customizable needs a row here, or the comparison of the written keys fails.
const Customizable kCustomizable[] = {
    {"toggle_collapse", "Ctrl+B"},
    {"copy_image", "Ctrl+Shift+C"},
    {"save_svg", "Ctrl+S"},
    {"toggle_invert", "Ctrl+Shift+I"},
    {"toggle_waterfall", "Ctrl+Shift+W"},
    {"toggle_outline_points", "Ctrl+Shift+O"},
    {"reset_opentype", "Ctrl+Shift+R"},
    {"tab_text", "Ctrl+1"},
    {"tab_sample", "Ctrl+2"},
    {"tab_characters", "Ctrl+3"},
    {"tab_glyph_inspector", "Ctrl+4"},
};

// A complete group with every default, where the given lines replace or add entries (raw INI text).
QByteArray fullGroup(const QList<QByteArray>& overrides)
{
    QByteArray ini = "[Shortcuts]\n";
    for (const Customizable& row : kCustomizable) {
        bool replaced = false;
        for (const QByteArray& line : overrides) {
            // The equals sign is part of the comparison so that one key cannot match a longer key
            // that begins with it. The override "save_svg=Strg+S" drops the default save_svg line
            // and no other.
            if (line.startsWith(QByteArray(row.key) + '='))
                replaced = true;
        }
        if (!replaced)
            ini += QByteArray(row.key) + '=' + row.defaultText + '\n';
    }
    // Overrides go in as they are, so a key outside the table, such as zoom_in, simply becomes an
    // additional line.
    for (const QByteArray& line : overrides)
        ini += line + '\n';
    return ini;
}

// A file that cannot be opened reads as empty, which does not match the INI text the load test
// compares it with.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The file is closed, and so flushed, when the function returns, before the caller opens
    // QSettings on the same path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Maps the modifier name Ctrl to Strg in the native (translated) key sequence texts.
class GermanModifierTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Qt looks up modifier names in the QShortcut context. A null string means there is no
        // translation, so Shift and the other names keep their source text.
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(sourceText, "Ctrl") == 0)
            return QStringLiteral("Strg");
        return QString();
    }
    // A QTranslator without a loaded file reports itself empty, and installTranslator() then
    // returns false. The texts here come from code, so the answer has to be overridden.
    bool isEmpty() const override { return false; }
};

} // namespace

// Lets the enum travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(FontShortcutAction)

class TestFontShortcutMap : public QObject
{
    Q_OBJECT

private slots:
    void staticTable_data();
    void staticTable();
    void outOfRangeActions();
    void missingGroupWritesDefaults();
    void load_data();
    void load();
    void nativeTextFallback();

private:
    // Shared by the tests that write files, so each of them needs a file name no other test uses.
    QTemporaryDir dir;
};

void TestFontShortcutMap::staticTable_data()
{
    // Actions are given as plain numbers, which pins the order of the enum: inserting a value in
    // the middle breaks the rows after it.
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("iniKey");

    QTest::newRow("collapse") << 0 << "Collapse / Expand Header"
                              << "Ctrl+B"
                              << "Shortcuts/toggle_collapse";
    QTest::newRow("copy") << 1 << "Copy as Image"
                          << "Ctrl+Shift+C"
                          << "Shortcuts/copy_image";
    QTest::newRow("svg") << 2 << "Save as SVG"
                         << "Ctrl+S"
                         << "Shortcuts/save_svg";
    QTest::newRow("invert") << 3 << "Invert Preview"
                            << "Ctrl+Shift+I"
                            << "Shortcuts/toggle_invert";
    QTest::newRow("waterfall") << 4 << "Toggle Waterfall"
                               << "Ctrl+Shift+W"
                               << "Shortcuts/toggle_waterfall";
    QTest::newRow("points") << 5 << "Show Outline Points"
                            << "Ctrl+Shift+O"
                            << "Shortcuts/toggle_outline_points";
    QTest::newRow("opentype") << 6 << "Reset OpenType Features"
                              << "Ctrl+Shift+R"
                              << "Shortcuts/reset_opentype";
    // An empty INI key marks an action as fixed, and staticTable() derives the expected
    // isCustomizable() answer from it.
    QTest::newRow("zoom in") << 7 << "Zoom In"
                             << "Ctrl+="
                             << "";
    QTest::newRow("zoom out") << 8 << "Zoom Out"
                              << "Ctrl+-"
                              << "";
    QTest::newRow("text") << 9 << "Text Tab"
                          << "Ctrl+1"
                          << "Shortcuts/tab_text";
    QTest::newRow("sample") << 10 << "Sample Tab"
                            << "Ctrl+2"
                            << "Shortcuts/tab_sample";
    QTest::newRow("characters") << 11 << "Characters Tab"
                                << "Ctrl+3"
                                << "Shortcuts/tab_characters";
    QTest::newRow("glyph") << 12 << "Glyph Inspector Tab"
                           << "Ctrl+4"
                           << "Shortcuts/tab_glyph_inspector";
}

void TestFontShortcutMap::staticTable()
{
    QFETCH(int, action);
    QFETCH(QString, title);
    QFETCH(QString, defaultText);
    QFETCH(QString, iniKey);
    const auto a = static_cast<FontShortcutAction>(action);

    QCOMPARE(FontShortcutMap::title(a), title);
    QCOMPARE(FontShortcutMap::defaultSequence(a).toString(QKeySequence::PortableText), defaultText);
    QCOMPARE(FontShortcutMap::iniKey(a), iniKey);
    QCOMPARE(FontShortcutMap::isCustomizable(a), !iniKey.isEmpty());

    // A map that has loaded nothing already answers with the defaults.
    const FontShortcutMap map;
    QCOMPARE(map.sequence(a), QKeySequence(defaultText, QKeySequence::PortableText));
    // text() gives the platform's native spelling, so the expected text is converted the same way
    // and not written out.
    QCOMPARE(map.text(a), QKeySequence(defaultText).toString(QKeySequence::NativeText));
}

void TestFontShortcutMap::outOfRangeActions()
{
    const FontShortcutMap map;
    // Valid actions run from 0 to 12, so -1 and 13 are the nearest values outside and 1000 is far
    // beyond. They must give empty answers and not an index into the table.
    for (int value : {-1, 13, 1000}) {
        const auto a = static_cast<FontShortcutAction>(value);
        QCOMPARE(FontShortcutMap::title(a), QString());
        QVERIFY(FontShortcutMap::defaultSequence(a).isEmpty());
        QVERIFY(!FontShortcutMap::isCustomizable(a));
        QCOMPARE(FontShortcutMap::iniKey(a), QString());
        QVERIFY(map.sequence(a).isEmpty());
        QCOMPARE(map.text(a), QString());
    }
}

void TestFontShortcutMap::missingGroupWritesDefaults()
{
    const QString path = dir.filePath(QStringLiteral("missing.ini"));
    // An unrelated group, which has to survive when the shortcut group is added.
    writeFile(path, "[Misc]\nother=1\n");

    FontShortcutMap map;
    DebugCapture capture;
    {
        QSettings settings(path, QSettings::IniFormat);
        map.load(settings);
        // load() has to close any group it opens, or the caller's next key would be looked up
        // below the wrong prefix.
        QVERIFY(settings.group().isEmpty());

        // Written to disk by load itself, before the settings object goes away.
        QSettings onDisk(path, QSettings::IniFormat);
        onDisk.beginGroup(QStringLiteral("Shortcuts"));
        QStringList expectedKeys;
        for (const Customizable& row : kCustomizable) {
            expectedKeys.append(QString::fromLatin1(row.key));
            QCOMPARE(onDisk.value(QString::fromLatin1(row.key)).toString(),
                     QString::fromLatin1(row.defaultText));
        }
        QStringList keys = onDisk.childKeys();
        // Both lists are sorted because the order in which the keys come back is not what is
        // tested. Equality also rules out extra keys, such as ones for zoom.
        keys.sort();
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
        onDisk.endGroup();
        QCOMPARE(onDisk.value(QStringLiteral("Misc/other")).toInt(), 1);
    }
    // Filling in a missing group is a normal first start and prints nothing.
    QCOMPARE(g_debugLines, QStringList());
    for (int i = 0; i < FontShortcutMap::ActionCount; ++i) {
        const auto a = static_cast<FontShortcutAction>(i);
        QCOMPARE(map.sequence(a), FontShortcutMap::defaultSequence(a));
    }

    // A second viewer on the same file finds the group complete and writes nothing.
    const QByteArray written = readFile(path);
    FontShortcutMap second;
    {
        DebugCapture again;
        QSettings settings(path, QSettings::IniFormat);
        second.load(settings);
    }
    // Reading back the defaults the first map wrote reports neither an invalid nor a duplicate
    // shortcut.
    QCOMPARE(g_debugLines, QStringList());
    QCOMPARE(readFile(path), written);
    for (int i = 0; i < FontShortcutMap::ActionCount; ++i) {
        const auto a = static_cast<FontShortcutAction>(i);
        QCOMPARE(second.sequence(a), FontShortcutMap::defaultSequence(a));
    }
}

// A row gives the raw file, the action to look at and the outcome in memory and on disk. The two
// can differ: a rejected shortcut falls back to its default in the map while the user's text stays
// in the file.
void TestFontShortcutMap::load_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<FontShortcutAction>("action");
    QTest::addColumn<QString>("expected"); // portable text; "" for no shortcut
    QTest::addColumn<QStringList>("debugLines");
    QTest::addColumn<bool>("fileUnchanged");
    QTest::addColumn<QString>("storedAfter"); // the action's stored value after load

    const QStringList none;
    // The word none switches a shortcut off, whatever its case and surrounding blanks. It is
    // stored as a value, unlike an empty entry, which counts as missing.
    QTest::newRow("none upper case") << fullGroup({"toggle_invert=NONE"}) << FontShortcutAction::ToggleInvert
                                     << "" << none << true << "NONE";
    QTest::newRow("none unquoted spaces") << fullGroup({"toggle_invert= none "})
                                          << FontShortcutAction::ToggleInvert << "" << none << true << "none";
    // Quotes make the INI format keep the blanks, so load() has to trim them itself. The stored
    // value stays " none ".
    QTest::newRow("none quoted spaces") << fullGroup({"toggle_invert=\" none \""})
                                        << FontShortcutAction::ToggleInvert << "" << none << true << " none ";
    QTest::newRow("custom accepted") << fullGroup({"tab_text=Alt+T"}) << FontShortcutAction::TabText
                                     << "Alt+T" << none << true << "Alt+T";
    // The zoom keys cannot be given to another action. copy_image asks for "Ctrl+=", gets its own
    // default back, and one line reports it.
    QTest::newRow("zoom in conflict")
        << fullGroup({"copy_image=Ctrl+="}) << FontShortcutAction::CopyImage << "Ctrl+Shift+C"
        << QStringList{"[Glyphary] Shortcut \"Ctrl+=\" for copy_image conflicts with built-in zoom, falling "
                       "back "
                       "to \"Ctrl+Shift+C\""}
        << true << "Ctrl+=";
    QTest::newRow("zoom out conflict")
        << fullGroup({"copy_image=Ctrl+-"}) << FontShortcutAction::CopyImage << "Ctrl+Shift+C"
        << QStringList{"[Glyphary] Shortcut \"Ctrl+-\" for copy_image conflicts with built-in zoom, falling "
                       "back "
                       "to \"Ctrl+Shift+C\""}
        << true << "Ctrl+-";
    // Shift and Ctrl+Alt name modifiers without a key. Strg+S is rejected because no translator is
    // installed here; nativeTextFallback() installs one and has a similar text accepted.
    for (const char* bad : {"Space", "Shift", "Ctrl+Escape", "Strg+S", "Ctrl+Alt"}) {
        QTest::addRow("invalid %s", bad)
            << fullGroup({QByteArray("save_svg=") + bad}) << FontShortcutAction::SaveSvg << "Ctrl+S"
            << QStringList{QStringLiteral("[Glyphary] Invalid shortcut for save_svg = \"%1\" falling back to "
                                          "\"Ctrl+S\"")
                               .arg(QLatin1String(bad))}
            << true << QString::fromLatin1(bad);
    }
    // QSettings splits an unquoted value at the comma and returns a list, so load() has to join
    // "Ctrl+K" and "Ctrl+S" again. A list of two converts to an empty string, so the stored value
    // is left unchecked here.
    QTest::newRow("two chords unquoted")
        << fullGroup({"save_svg=Ctrl+K, Ctrl+S"}) << FontShortcutAction::SaveSvg << "Ctrl+K, Ctrl+S" << none
        << true << "";
    // Ctrl+Shift+C is also the default of copy_image. Duplicates are reported but both actions
    // keep the sequence.
    QTest::newRow("duplicate reported")
        << fullGroup({"save_svg=Ctrl+Shift+C"}) << FontShortcutAction::SaveSvg << "Ctrl+Shift+C"
        << QStringList{"[Glyphary] Duplicate shortcut \"Ctrl+Shift+C\" for copy_image and save_svg"} << true
        << "Ctrl+Shift+C";
    // Zoom keys found in the file are ignored and removed. The file changes, while zoom in stays
    // on "Ctrl+=".
    QTest::newRow("zoom key removed") << fullGroup({"zoom_in=Ctrl+Z", "zoom_out=Ctrl+X"})
                                      << FontShortcutAction::ZoomIn << "Ctrl+=" << none << false << "";
    // An empty value is treated like a missing key, so the default is used and written back.
    QTest::newRow("empty written back") << fullGroup({"copy_image="}) << FontShortcutAction::CopyImage
                                        << "Ctrl+Shift+C" << none << false << "Ctrl+Shift+C";
    // The ten absent keys are added with their defaults, and the one the user set keeps Alt+1.
    QTest::newRow("missing key written back")
        << QByteArray("[Shortcuts]\ntab_text=Alt+1\n") << FontShortcutAction::TabText << "Alt+1" << none
        << false << "Alt+1";
}

void TestFontShortcutMap::load()
{
    QFETCH(QByteArray, ini);
    QFETCH(FontShortcutAction, action);
    QFETCH(QString, expected);
    QFETCH(QStringList, debugLines);
    QFETCH(bool, fileUnchanged);
    QFETCH(QString, storedAfter);

    // A file of its own per row: QSettings keeps what it parsed per file name and trusts a file
    // rewritten within the same second with the same size.
    const QString tag = QString::fromLatin1(QByteArray(QTest::currentDataTag()).toHex());
    // Row names contain blanks and plus signs; their hex form is a plain file name.
    const QString path = dir.filePath(QStringLiteral("load-%1.ini").arg(tag));
    writeFile(path, ini);

    FontShortcutMap map;
    {
        DebugCapture capture;
        QSettings settings(path, QSettings::IniFormat);
        map.load(settings);
        if (fileUnchanged)
            QCOMPARE(readFile(path), ini);
    }
    QCOMPARE(g_debugLines, debugLines);
    QCOMPARE(map.sequence(action).toString(QKeySequence::PortableText), expected);
    QCOMPARE(map.text(action),
             QKeySequence(expected, QKeySequence::PortableText).toString(QKeySequence::NativeText));
    // Compared a second time because QSettings writes pending changes when it is destroyed, which
    // the check inside the scope cannot see.
    if (fileUnchanged)
        QCOMPARE(readFile(path), ini);

    QSettings after(path, QSettings::IniFormat);
    after.beginGroup(QStringLiteral("Shortcuts"));
    // Zoom keys are absent after loading in all rows, including the one whose file contained them.
    QVERIFY(!after.contains(QStringLiteral("zoom_in")));
    QVERIFY(!after.contains(QStringLiteral("zoom_out")));
    // Whatever the file looked like, the group is complete afterwards.
    for (const Customizable& row : kCustomizable)
        QVERIFY2(after.contains(QString::fromLatin1(row.key)), row.key);
    if (!storedAfter.isEmpty() && FontShortcutMap::isCustomizable(action)) {
        // The group is already open, so the prefix has to go: "Shortcuts/tab_text" becomes
        // "tab_text".
        const QString key = FontShortcutMap::iniKey(action).section(QLatin1Char('/'), 1);
        QCOMPARE(after.value(key).toString(), storedAfter);
    }

    // Every other action keeps its default.
    for (int i = 0; i < FontShortcutMap::ActionCount; ++i) {
        const auto other = static_cast<FontShortcutAction>(i);
        if (other != action)
            QCOMPARE(map.sequence(other), FontShortcutMap::defaultSequence(other));
    }
}

void TestFontShortcutMap::nativeTextFallback()
{
    const QString path = dir.filePath(QStringLiteral("native.ini"));
    writeFile(path, fullGroup({"save_svg=Strg+Shift+S"}));

    GermanModifierTranslator translator;
    // Installed before load(), because native names are resolved while the text is parsed.
    // "Strg+Shift+S" is no portable sequence, but it is a native one as long as Ctrl is called
    // Strg.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    FontShortcutMap map;
    {
        DebugCapture capture;
        QSettings settings(path, QSettings::IniFormat);
        map.load(settings);
    }
    // Removed before the comparisons, so that later checks and tests see the untranslated names
    // again.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(g_debugLines, QStringList());
    // Built from key codes, so the expected value does not depend on parsing any text.
    QCOMPARE(map.sequence(FontShortcutAction::SaveSvg), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The native form is read, never written.
    QSettings after(path, QSettings::IniFormat);
    QCOMPARE(after.value(QStringLiteral("Shortcuts/save_svg")).toString(), QStringLiteral("Strg+Shift+S"));
}

// Key sequences and settings need no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestFontShortcutMap)
#include "tst_fontshortcutmap.moc"
