// The 17 embedded translations: every interface text translated with its placeholders and the
// fixed terms kept, identical texts only where a language lists them, the .ts sources free of
// unfinished or stray messages, values in right-to-left sentences kept in order, the guide
// switches named as their tooltips name them, and the .qm files stored uncompressed (the
// translator reads them in place from the plugin binary).

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <map>

namespace {

// Plain UTF-8 pointers, because QTranslator::translate() takes its context and source in that
// form.
struct SourceText
{
    // A source text alone is not unique: "Clear" occurs under OpenTypeFeaturesBar and under
    // TextPreviewTab, and each may be translated differently.
    const char* context;
    const char* source;
};

// Every (context, source) pair the interface passes through tr(), byte for byte.
const SourceText kSourceTexts[] = {
    {"CharactersTab", "Filter glyph, U+code, or name"},
    {"CharactersTab", "Cell"},
    {"CharactersTab", "Cell size (dp) — Scroll with Ctrl+Wheel on the grid"},
    {"CharactersTab", "Cell size (dp) — Scroll with Ctrl+Wheel on the grid, double-click to reset"},
    {"CharactersTab", "Double-click to reset cell size to %1 dp"},
    {"CharactersTab", "No matching characters"},
    {"CharactersTab", "Clear the filter or switch Unicode block"},
    {"CharactersTab", "No characters in font"},
    {"CharactersTab", "Clear Filter"},
    {"CharactersTab", "Copy Char"},
    {"CharactersTab", "Send to Text →"},
    {"CharactersTab", "Inspect →"},
    {"CharactersTab", "Actions ▾"},
    {"CharactersTab", "Copied '%1' (%2)"},
    {"CharactersTab", "Copied '%1'"},
    {"CharactersTab", "Click or use arrow keys to select · Enter or double-click to inspect"},
    {"CharactersTab", "Click to copy \"%1\""},
    {"CharactersTab", "\"%1\" — click to copy"},
    {"FontPreviewEdit", "Pasted text was truncated to %1 characters"},
    {"FontWidget", "Text"},
    {"FontWidget", "Waterfall"},
    {"FontWidget", "Sample"},
    {"FontWidget", "Characters"},
    {"FontWidget", "Glyph Inspector"},
    {"FontWidget", "Glyph Inspector - %1"},
    {"FontWidget", "Typography"},
    {"FontWidget", "Collapse"},
    {"FontWidget", "Expand"},
    {"FontWidget", "Copy as Image"},
    {"FontWidget", "Save as SVG"},
    {"FontWidget", "MainWindow"},
    {"FontWidget", "Font family"},
    {"FontWidget", "Style"},
    {"FontWidget", "Point size"},
    {"GlyphInspectorWidget", "Baseline"},
    {"GlyphInspectorWidget", "Ascent"},
    {"GlyphInspectorWidget", "Descent"},
    {"GlyphInspectorWidget", "Cap"},
    {"GlyphInspectorWidget", "x-Height"},
    {"GlyphInspectorWidget", "Underline"},
    {"GlyphInspectorWidget", "Strike"},
    {"GlyphInspectorWidget", "Advance"},
    {"GlyphInspectorWidget", "Bearings"},
    {"GlyphInspectorWidget", "BBox"},
    {"GlyphInspectorWidget", "Center"},
    {"GlyphInspectorWidget", "Baseline (y = 0) — Horizontal reference line glyphs sit on"},
    {"GlyphInspectorWidget", "Ascent — Maximum height above baseline for font glyphs"},
    {"GlyphInspectorWidget", "Descent — Maximum depth below baseline for descenders"},
    {"GlyphInspectorWidget", "Cap Height — Height of flat uppercase letters above baseline"},
    {"GlyphInspectorWidget", "x-Height — Height of lowercase letters (such as 'x')"},
    {"GlyphInspectorWidget", "Underline — Text underline position and thickness"},
    {"GlyphInspectorWidget", "Strikeout — Strikethrough position and thickness"},
    {"GlyphInspectorWidget", "Advance Width — Origin and horizontal advance to the next glyph"},
    {"GlyphInspectorWidget", "Side Bearings (LSB / RSB) — Space between glyph edges and advance box"},
    {"GlyphInspectorWidget", "Bounding Box — Tight rectangle enclosing the drawn glyph outline"},
    {"GlyphInspectorWidget", "Center Axis — Vertical midpoint of the preview canvas"},
    {"GlyphInspectorWidget", "Outline"},
    {"GlyphInspectorWidget", "Outline Control Points — On-curve nodes, Bezier handles, and tangents"},
    {"GlyphInspectorWidget", "Select a character from the Characters tab"},
    {"GlyphInspectorWidget", "Unicode Information"},
    {"GlyphInspectorWidget", "Code Point:"},
    {"GlyphInspectorWidget", "Decimal:"},
    {"GlyphInspectorWidget", "Block:"},
    {"GlyphInspectorWidget", "Glyph Metrics"},
    {"GlyphInspectorWidget", "Glyph ID:"},
    {"GlyphInspectorWidget", "Advance Width:"},
    {"GlyphInspectorWidget", "Bounding Box:"},
    {"GlyphInspectorWidget", "Bearings:"},
    {"GlyphInspectorWidget", "Contours:"},
    {"GlyphInspectorWidget", "Points:"},
    {"GlyphInspectorWidget", "Font Metrics"},
    {"GlyphInspectorWidget", "Ascent:"},
    {"GlyphInspectorWidget", "Descent:"},
    {"GlyphInspectorWidget", "Line Gap:"},
    {"GlyphInspectorWidget", "Units per Em:"},
    {"GlyphInspectorWidget", "Underline:"},
    {"GlyphInspectorWidget", "Strikeout:"},
    {"GlyphInspectorWidget", "Visual Preview"},
    {"GlyphInspectorWidget", "Left %1, Right %2"},
    {"GlyphInspectorWidget", "pos %1 / thick %2 (FUnits)"},
    {"GlyphInspectorWidget", "pos %1 / size %2 (FUnits)"},
    {"GlyphInspectorWidget", "Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness"},
    {"GlyphInspectorWidget", "Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness"},
    {"GlyphInspectorWidget", "Show All"},
    {"GlyphInspectorWidget", "Show all guide lines"},
    {"GlyphInspectorWidget", "Hide All"},
    {"GlyphInspectorWidget", "Hide all guide lines"},
    {"OpenTypeFeaturesBar", "Clear"},
    {"OpenTypeFeaturesBar", "Clear OpenType features"},
    {"OpenTypeFeaturesBar", "default on"},
    {"OpenTypeFeaturesBar", "default off"},
    {"OpenTypeFeaturesBar", "Disabled by Qt while letter spacing is non-zero"},
    {"OpenTypeFeaturesBar", "Ligatures disabled while letter spacing ≠ 0"},
    {"SamplePreviewTab", "Default"},
    {"SamplePreviewTab", "1 Writing System"},
    {"SamplePreviewTab", "%1 Writing Systems"},
    {"TextPreviewTab", "Pangram"},
    {"TextPreviewTab", "Paragraph"},
    {"TextPreviewTab", "Digits & Symbols"},
    {"TextPreviewTab", "Height"},
    {"TextPreviewTab", "Line height"},
    {"TextPreviewTab", "Spacing"},
    {"TextPreviewTab", "Letter spacing (px)"},
    {"TextPreviewTab", "Line height and letter spacing"},
    {"TextPreviewTab", "Features"},
    {"TextPreviewTab", "OpenType features"},
    {"TextPreviewTab", "Invert"},
    {"TextPreviewTab", "Swap preview foreground and background"},
    {"TextPreviewTab", "Reset"},
    {"TextPreviewTab", "Reset text preview"},
    {"TextPreviewTab", "Last used"},
    {"TextPreviewTab", "Features · %1"},
    {"TextPreviewTab", "OpenType features (%1 active)"},
    {"TextPreviewTab", "Clear"},
    {"ToggleAllGuidesButton", "Hide All"},
    {"ToggleAllGuidesButton", "Show All"},
    {"VariableAxesBar", "Variable font axes may be inactive under the current font backend."},
    {"VariableAxesBar", "Reset"},
    {"VariableAxesBar", "Reset %1 to %2"},
};

// These are file base names, used for both the .qm and the .ts files. They are not all exact
// locale names: "no" stands for a file whose language is nb_NO, which tsSources() handles.
const char* const kLanguages[] = {"ar", "de",    "es", "fr", "id", "it", "ja",    "ko",   "no",
                                  "pl", "pt_BR", "ru", "sv", "uk", "vi", "zh_CN", "zh_TW"};

// The inspector's guide switches: caption and the tooltips the panel gives that switch.
struct GuideTexts
{
    const char* label;
    const char* tooltip;
};

// A caption appears twice where its switch has both a plain tooltip and one with the font's
// values. The rows must match kSourceTexts exactly, which guideSwitchNames() verifies.
const GuideTexts kGuideSwitches[] = {
    {"Baseline", "Baseline (y = 0) — Horizontal reference line glyphs sit on"},
    {"Ascent", "Ascent — Maximum height above baseline for font glyphs"},
    {"Descent", "Descent — Maximum depth below baseline for descenders"},
    {"Cap", "Cap Height — Height of flat uppercase letters above baseline"},
    {"x-Height", "x-Height — Height of lowercase letters (such as 'x')"},
    {"Underline", "Underline — Text underline position and thickness"},
    {"Underline", "Underline (pos %1 / thick %2 FUnits) — Text underline position and thickness"},
    {"Strike", "Strikeout — Strikethrough position and thickness"},
    {"Strike", "Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness"},
    {"Advance", "Advance Width — Origin and horizontal advance to the next glyph"},
    {"Bearings", "Side Bearings (LSB / RSB) — Space between glyph edges and advance box"},
    {"BBox", "Bounding Box — Tight rectangle enclosing the drawn glyph outline"},
    {"Center", "Center Axis — Vertical midpoint of the preview canvas"},
};

// Texts that must survive translation unchanged wherever the source has them: layout marks and
// names that are never translated.
const char* const kKeptTokens[] = {"→",    "▾",      "·",   "OpenType", "Unicode", "U+",
                                   "Ctrl", "FUnits", "LSB", "RSB",      "Qt"};

// The tab cannot be confused with content, as none of the source texts contains one. The lists of
// identical texts use the same form, so their lines can be compared with these keys directly.
QString keyOf(const QString& context, const QString& source)
{
    return context + QLatin1Char('\t') + source;
}

QSet<QString> allKeys()
{
    // A pair entered twice collapses into one key, which sourceTable() uses to detect repeats.
    QSet<QString> keys;
    for (const SourceText& t : kSourceTexts)
        keys.insert(keyOf(QString::fromUtf8(t.context), QString::fromUtf8(t.source)));
    return keys;
}

// Placeholder numbers as QString::arg sees them (%1 .. %99, also the %L form).
QSet<int> placeholders(const QString& text)
{
    // The capture leaves out the optional L, so "%1" and "%L1" both give 1. Because the result is
    // a set, a translation may reorder or repeat placeholders but may not lose or add one.
    static const QRegularExpression re(QStringLiteral("%L?(\\d{1,2})"));
    QSet<int> result;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        result.insert(it.next().captured(1).toInt());
    return result;
}

QString describe(const QSet<int>& set)
{
    QList<int> list = set.values();
    // A QSet has no fixed order; sorting keeps the messages the same from run to run.
    std::sort(list.begin(), list.end());
    QStringList parts;
    // Only the inner %1 is replaced, the first percent sign stays: 2 becomes "%2", and the set {1,
    // 2} is described as {%1,%2}.
    for (int n : list)
        parts << QStringLiteral("%%1").arg(n);
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString sourcePath(const QString& relative)
{
    // Used for the .ts files and the lists of identical texts, which are read from the source tree
    // and not from the embedded resources.
    return QStringLiteral(GLYPHARY_SOURCE_DIR "/") + relative;
}

// The pairs a language keeps identical on purpose: "Context<TAB>Source" lines; blank lines and
// lines starting with '#' are skipped. A missing file lists nothing.
QStringList readIdenticalList(const QString& lang, QString* error)
{
    QStringList lines;
    QFile file(sourcePath(QStringLiteral("tests/i18n/identical/%1.txt").arg(lang)));
    // A missing file leaves *error empty, so the caller can tell it from a file that exists but
    // cannot be read.
    if (!file.exists())
        return lines;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return lines;
    }
    const QStringList raw = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : raw) {
        // A checkout with Windows line ends leaves a carriage return on each line, and the line
        // would then match no key.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Trimming serves only to recognise blank lines. The line itself is kept as it is, since
        // keys are compared character by character.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        lines << line;
    }
    return lines;
}

QString failureReport(const QString& lang, const QStringList& problems)
{
    // The problems are appended after the arg() calls, not passed through them. They quote texts
    // that contain %1 and %2, which a later arg() would otherwise fill in.
    return QStringLiteral("%1: %2 problem(s)\n  ").arg(lang).arg(problems.size()) +
           problems.join(QStringLiteral("\n  "));
}

// The characters of a one-line layout from left to right as displayed (bidi controls left out).
QString visualOrder(const QString& text)
{
    // The text is really laid out and its glyphs are read back by position, so the result reflects
    // what the bidi algorithm does with it.
    QTextLayout layout(text, QFont());
    QTextOption option;
    // The direction comes from the text itself, so an Arabic sentence is laid out from right to
    // left without the caller saying so.
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The width is far beyond any of these texts, which keeps everything on one line. After a
    // wrap, horizontal positions from two lines would be mixed together.
    line.setLineWidth(100000);
    layout.endLayout();

    // Sorted by horizontal position. Several entries may share one position, for example a mark
    // placed over its letter, and a plain map would drop all but one of them.
    std::multimap<qreal, qsizetype> byX;
    // String indexes have to be requested; they are what leads from a glyph back to its character.
    const auto flags = QTextLayout::RetrieveStringIndexes | QTextLayout::RetrieveGlyphPositions;
    for (const QGlyphRun& run : layout.glyphRuns(-1, -1, flags)) {
        const QList<qsizetype> indexes = run.stringIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
            byX.insert({positions[i].x(), indexes[i]});
    }
    QString shown;
    qsizetype previous = -1;
    for (const auto& [x, index] : byX) {
        const QChar c = text.at(index);
        // One character can be drawn with several glyphs, so neighbours with the same index count
        // once. The invisible characters that isolate a value are in the Other_Format category and
        // would otherwise split the text being searched for.
        if (index == previous || c.category() == QChar::Other_Format)
            continue;
        shown += c;
        previous = index;
    }
    return shown;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sourceTable();
    void embeddedFiles();
    void translations_data();
    void translations();
    void tsSources_data();
    void tsSources();
    void rightToLeftValues_data();
    void rightToLeftValues();
    void guideSwitchNames_data();
    void guideSwitchNames();
    void toggleAllTexts_data();
    void toggleAllTexts();
};

void TestTranslations::initTestCase()
{
    // The library registers its resources at load; this makes sure the resource object is linked.
    Q_INIT_RESOURCE(glyphary_i18n);
}

void TestTranslations::sourceTable()
{
    // The nine contexts with their counts; a slip in the table would weaken every later check.
    const std::map<QString, int> expected = {
        {"CharactersTab", 18},        {"FontPreviewEdit", 1},       {"FontWidget", 15},
        {"GlyphInspectorWidget", 53}, {"OpenTypeFeaturesBar", 6},   {"SamplePreviewTab", 3},
        {"TextPreviewTab", 18},       {"ToggleAllGuidesButton", 2}, {"VariableAxesBar", 3}};
    // Comparing whole maps also catches a context that is missing or misspelled, not just a wrong
    // count.
    std::map<QString, int> counts;
    for (const SourceText& t : kSourceTexts)
        ++counts[QString::fromUtf8(t.context)];
    QCOMPARE(counts, expected);
    // 119 is the sum of the counts above. If one pair were entered twice in place of another, the
    // counts would still agree, but the set would hold only 118 keys.
    QCOMPARE(allKeys().size(), 119);
}

// The folder must hold one .qm per language and nothing else, so both a forgotten file and a
// leftover one fail.
void TestTranslations::embeddedFiles()
{
    QStringList expected;
    for (const char* lang : kLanguages)
        expected << QString::fromLatin1(lang) + QStringLiteral(".qm");
    // Both lists are sorted because neither the table nor the folder listing promises the order of
    // the other.
    expected.sort();
    QStringList present = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    present.sort();
    QCOMPARE(present, expected);

    for (const QString& name : std::as_const(expected)) {
        const QResource res(QStringLiteral(":/i18n/") + name);
        QVERIFY2(res.isValid(), qPrintable(name));
        QVERIFY2(res.size() > 0, qPrintable(name));
        // Compression can be switched on by the resource compiler without any change to the
        // translations, so it is checked for each file.
        QVERIFY2(res.compressionAlgorithm() == QResource::NoCompression, qPrintable(name));
    }
}

// One row per language, so a failure names the language. The later tests that cover all languages
// call this for their rows.
void TestTranslations::translations_data()
{
    QTest::addColumn<QString>("lang");
    for (const char* lang : kLanguages)
        QTest::newRow(lang) << QString::fromLatin1(lang);
}

// Walks the source table once per language and collects every problem before failing, so one run
// shows all that is wrong with a translation.
void TestTranslations::translations()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral(":/i18n/%1.qm").arg(lang)), qPrintable(lang));

    QString listError;
    const QStringList identicalLines = readIdenticalList(lang, &listError);
    // An unreadable list must stop the test here; treated as empty, it would make each intended
    // match look like a forgotten translation.
    QVERIFY2(listError.isEmpty(), qPrintable(listError));
    const QSet<QString> identical(identicalLines.begin(), identicalLines.end());
    const QSet<QString> keys = allKeys();

    QStringList problems;
    // A listed line has to name a current source text. When the English wording changes, the old
    // line shows up here and does not stay behind as a dead exception.
    for (const QString& line : identicalLines) {
        if (!keys.contains(line))
            problems << QStringLiteral("identical list names no source text: \"%1\"").arg(line);
    }

    for (const SourceText& t : kSourceTexts) {
        const QString context = QString::fromUtf8(t.context);
        const QString source = QString::fromUtf8(t.source);
        const QString key = keyOf(context, source);
        // QTranslator returns an empty string for a pair it does not know, so a missing entry and
        // an empty one are reported alike.
        const QString translated = translator.translate(t.context, t.source);
        const QString where = QStringLiteral("%1 \"%2\"").arg(context, source);
        if (translated.trimmed().isEmpty()) {
            problems << where + QStringLiteral(": no translation");
            // The remaining checks would only repeat the same problem for an empty text.
            continue;
        }
        const QSet<int> want = placeholders(source);
        const QSet<int> got = placeholders(translated);
        // Compared as sets: "%2 (%1)" is a fine translation of a text with %1 and %2, while one
        // that has %1 alone is reported.
        if (want != got)
            problems << where + QStringLiteral(": placeholders %1, translation has %2 (\"%3\")")
                                    .arg(describe(want), describe(got), translated);
        // Only tokens found in this source text are demanded. "Features · %1" must keep its dot,
        // but a text without a dot is not asked for one.
        for (const char* token : kKeptTokens) {
            const QString tok = QString::fromUtf8(token);
            if (source.contains(tok) && !translated.contains(tok))
                problems << where + QStringLiteral(": \"%1\" lost (\"%2\")").arg(tok, translated);
        }
        // The list works in both directions. An unlisted identical text is taken for a forgotten
        // translation, and a listed one that differs means the list is out of date.
        if (translated == source && !identical.contains(key))
            problems << where + QStringLiteral(": left identical but not listed as intended");
        if (translated != source && identical.contains(key))
            problems << where +
                            QStringLiteral(": listed as identical but translated as \"%1\"").arg(translated);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(failureReport(lang, problems)));
}

void TestTranslations::tsSources_data()
{
    translations_data();
}

// The .ts files are what translators edit: every message finished, each pair exactly once,
// nothing left over that the .qm would silently drop or carry.
void TestTranslations::tsSources()
{
    QFETCH(QString, lang);
    QFile file(sourcePath(QStringLiteral("i18n/%1.ts").arg(lang)));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));

    QXmlStreamReader xml(&file);
    QStringList problems;
    // Counts how often each pair occurs. Afterwards it is compared with the source table both
    // ways.
    QHash<QString, int> seen;
    QString tsLanguage;
    QString tsVersion;
    QString context;
    int messages = 0;
    // Reacts only to start elements. A message is read to its end by the inner loop, so its
    // children never come up here.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            tsLanguage = xml.attributes().value(u"language").toString();
            tsVersion = xml.attributes().value(u"version").toString();
        } else if (name == u"context") {
            // Clearing the name keeps a context without one from passing its messages off as
            // belonging to the context before it.
            context.clear();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            ++messages;
            // Plural messages carry several forms in nested elements, while the lookups in these
            // tests ask for a single text.
            if (xml.attributes().hasAttribute(u"numerus"))
                problems << QStringLiteral("numerus message in %1").arg(context);
            QString source;
            bool hasTranslation = false;
            // Stops at the end of the message. Each branch has to consume its child completely, or
            // the next call would go into that child and end the loop at the wrong element.
            while (xml.readNextStartElement()) {
                const auto child = xml.name();
                if (child == u"source") {
                    source = xml.readElementText();
                } else if (child == u"translation") {
                    hasTranslation = true;
                    // The attribute must be fetched before the text, because readElementText()
                    // moves the reader past the start element that carries it.
                    const QString type = xml.attributes().value(u"type").toString();
                    const QString text = xml.readElementText();
                    // Finished messages have no type. Values such as "unfinished" or "vanished"
                    // mark entries that still need work or have lost their source.
                    if (!type.isEmpty())
                        problems << QStringLiteral("%1 \"%2\": translation type \"%3\"")
                                        .arg(context, source, type);
                    if (text.trimmed().isEmpty())
                        problems << QStringLiteral("%1 \"%2\": empty translation").arg(context, source);
                } else if (child == u"comment") {
                    // A disambiguation would be part of the message's identity, but keys here
                    // consist of context and source only, and the lookups pass none.
                    problems << QStringLiteral("%1 \"%2\": disambiguation comment").arg(context, source);
                    xml.skipCurrentElement();
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (!hasTranslation)
                problems << QStringLiteral("%1 \"%2\": no <translation>").arg(context, source);
            // A first sight creates the entry at 0 and raises it to 1; a repeat gives 2 and is
            // reported below.
            ++seen[keyOf(context, source)];
        }
    }
    // Malformed XML ends the loop just as the end of the file does. Without this check, a broken
    // file would show up only as a long list of missing messages.
    QVERIFY2(!xml.hasError(), qPrintable(QStringLiteral("%1: %2").arg(file.fileName(), xml.errorString())));

    QCOMPARE(tsVersion, QStringLiteral("2.1"));
    // Norwegian is Bokmål; the others name the file's own locale.
    const QString expectedLanguage = lang == u"no" ? QStringLiteral("nb_NO") : lang;
    // Comparing parsed locales accepts "de_DE" for de.ts. The territory counts only where the file
    // name carries one, so pt_BR.ts may not be marked as pt_PT.
    const QLocale want(expectedLanguage);
    const QLocale got(tsLanguage);
    QVERIFY2(got.language() == want.language() &&
                 (!lang.contains(u'_') || got.territory() == want.territory()),
             qPrintable(QStringLiteral("%1: language attribute \"%2\"").arg(lang, tsLanguage)));
    // The check above compares just the language here, since "no" has no territory, so the exact
    // spelling is required separately.
    if (lang == u"no")
        QCOMPARE(tsLanguage, QStringLiteral("nb_NO"));

    const QSet<QString> keys = allKeys();
    // First direction: whatever the file holds must be in the source table, and once only.
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (!keys.contains(it.key()))
            problems << QStringLiteral("unknown message \"%1\"").arg(it.key());
        else if (it.value() > 1)
            problems << QStringLiteral("message \"%1\" appears %2 times").arg(it.key()).arg(it.value());
    }
    // Second direction: whatever the table holds must be in the file, otherwise that text would
    // appear in English.
    for (const QString& key : keys) {
        if (!seen.contains(key))
            problems << QStringLiteral("missing message \"%1\"").arg(key);
    }
    if (messages != 119)
        problems << QStringLiteral("%1 messages instead of 119").arg(messages);
    QVERIFY2(problems.isEmpty(), qPrintable(failureReport(lang, problems)));
}

// Rows are chosen by asking QLocale for the writing direction, so a right-to-left language added
// to kLanguages is covered without a change here. Among the present ones this selects "ar".
void TestTranslations::rightToLeftValues_data()
{
    QTest::addColumn<QString>("lang");
    for (const char* lang : kLanguages) {
        if (QLocale(QString::fromLatin1(lang)).textDirection() == Qt::RightToLeft)
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }
}

// In a right-to-left sentence a value such as "-12.50" must still read "-12.50": without
// isolating its placeholder the bidi algorithm moves the minus to the other end.
void TestTranslations::rightToLeftValues()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/%1.qm").arg(lang)));

    QStringList problems;
    for (const SourceText& t : kSourceTexts) {
        const QSet<int> numbers = placeholders(QString::fromUtf8(t.source));
        // Without a placeholder no value is inserted, so there is nothing whose order could
        // change.
        if (numbers.isEmpty())
            continue;
        QString text = translator.translate(t.context, t.source);
        QStringList values;
        for (int n : numbers) {
            // Each placeholder gets a value of its own, -1.5 for %1 and -2.5 for %2, so that one
            // shown correctly cannot hide another shown wrongly. The minus sign and the decimal
            // point are the characters the bidi algorithm may move.
            const QString value = QStringLiteral("-%1.5").arg(n);
            // The lookahead keeps %1 from matching the start of %10. Replacing by pattern covers
            // the %L form too and leaves the characters around the placeholder untouched,
            // including those that isolate it.
            text.replace(QRegularExpression(QStringLiteral("%L?%1(?!\\d)").arg(n)), value);
            values << value;
        }
        // Searching the translated string itself would always succeed, since the value was just
        // put there. Only the displayed order can show a minus that moved, as in "1.5-".
        const QString shown = visualOrder(text);
        for (const QString& value : std::as_const(values)) {
            if (!shown.contains(value))
                problems << QStringLiteral("%1 \"%2\": %3 shows as \"%4\"")
                                .arg(QString::fromUtf8(t.context), QString::fromUtf8(t.source), value, shown);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(failureReport(lang, problems)));
}

void TestTranslations::guideSwitchNames_data()
{
    translations_data();
}

// Where English opens a switch's tooltip with the switch's own caption as the term explained,
// the translation must too: a pill reading one term over a tooltip explaining another looks like two guides.
void TestTranslations::guideSwitchNames()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/%1.qm").arg(lang)));

    const QSet<QString> keys = allKeys();
    const QString context = QStringLiteral("GlyphInspectorWidget");
    QStringList problems;
    int compared = 0;
    for (const GuideTexts& g : kGuideSwitches) {
        const QString label = QString::fromUtf8(g.label);
        const QString tooltip = QString::fromUtf8(g.tooltip);
        // A row whose wording no longer matches the source table would be looked up in vain and
        // would compare empty strings, so it fails at once.
        QVERIFY2(keys.contains(keyOf(context, label)) && keys.contains(keyOf(context, tooltip)),
                 qPrintable(QStringLiteral("guide table names no source text: %1 / %2").arg(label, tooltip)));
        // "Cap" over "Cap Height — ..." is a short form, not the same caption.
        if (!tooltip.startsWith(label + QStringLiteral(" — ")) &&
            !tooltip.startsWith(label + QStringLiteral(" (")))
            continue;
        // Counts the rows that really get compared, for the check after the loop.
        ++compared;
        const QString shownLabel = translator.translate("GlyphInspectorWidget", g.label);
        const QString shownTooltip = translator.translate("GlyphInspectorWidget", g.tooltip);
        // Only the beginning has to agree; what follows the term is up to the translator.
        if (!shownTooltip.startsWith(shownLabel))
            problems << QStringLiteral("\"%1\" is \"%2\" but its tooltip reads \"%3\"")
                            .arg(label, shownLabel, shownTooltip);
    }
    // Baseline, Ascent, Descent, x-Height and the two Underline tooltips open with their caption.
    // "Strike" does not count, as its tooltips begin with "Strikeout". If a change of wording or
    // dashes made the filter skip these rows, the test would otherwise pass without comparing
    // anything.
    QCOMPARE(compared, 6);
    QVERIFY2(problems.isEmpty(), qPrintable(failureReport(lang, problems)));
}

void TestTranslations::toggleAllTexts_data()
{
    translations_data();
}

// The toggle button sizes itself by its own context's texts while the panel sets the texts of
// the inspector's context on it; any difference clips the caption or leaves a gap.
void TestTranslations::toggleAllTexts()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/%1.qm").arg(lang)));

    // Both captions are checked because the button switches between them, and each is looked up
    // under the two contexts involved.
    for (const char* source : {"Show All", "Hide All"}) {
        const QString own = translator.translate("ToggleAllGuidesButton", source);
        const QString shown = translator.translate("GlyphInspectorWidget", source);
        // Two missing translations would both be empty and therefore equal, so the text must exist
        // before the comparison means anything.
        QVERIFY2(!own.isEmpty(), source);
        QCOMPARE(shown, own);
    }
}

// Laying out text with fonts in visualOrder() needs a GUI application object, which the guiless
// variant would not create.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
