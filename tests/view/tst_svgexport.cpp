/*
 * Checks the helpers that name, repair, validate and write an exported SVG. The tests follow an
 * export in order: a family and code point become a file name that fits the file system, font
 * names are escaped or repaired inside the markup, the result is parsed to see that it is well
 * formed, and the bytes replace the target file whole. Most tests are tables of input and expected
 * output and share no state. The repair test also leans on the well-formedness check and on an XML
 * reader, so it judges what a consumer would read back and not only the raw bytes.
 */
#include "view/svgexport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file; the callers
// compare with non-empty content, so both fail there.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of the first font-family attribute as an XML reader sees it.
QString firstFontFamily(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // readNext moves on by one token. A parse error also makes atEnd true, so broken markup
        // ends the loop instead of hanging it.
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.attributes().hasAttribute(QStringLiteral("font-family")))
            return xml.attributes().value(QStringLiteral("font-family")).toString();
    }
    // Reached when no element carries the attribute or parsing stopped early; the null string then
    // fails against a non-empty expected name.
    return QString();
}

} // namespace

class TestSvgExport : public QObject
{
    Q_OBJECT

private slots:
    void fileBaseName_data();
    void fileBaseName();
    void fileNameWithinLimits_data();
    void fileNameWithinLimits();
    void escapeXml_data();
    void escapeXml();
    void repairGeneratedSvg_data();
    void repairGeneratedSvg();
    void isWellFormedXml_data();
    void isWellFormedXml();
    void writeFileWhole();
};

// Code point 0 stands for no character and adds no suffix. Any other value adds "_U+" and at least
// four upper-case hex digits: 0x41 gives "_U+0041", 0x1F600 gives "_U+1F600".
void TestSvgExport::fileBaseName_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QString>("name");

    QTest::newRow("family alone") << QStringLiteral("Example Sans") << 0u << QStringLiteral("Example Sans");
    QTest::newRow("with a character") << QStringLiteral("Example Sans") << 0x41u
                                      << QStringLiteral("Example Sans_U+0041");
    QTest::newRow("beyond the basic plane") << QStringLiteral("Example") << 0x1F600u
                                            << QStringLiteral("Example_U+1F600");
    // Each forbidden character turns into one underscore, so the ten letters stay apart and the
    // length does not change.
    QTest::newRow("the nine forbidden") << QStringLiteral("a\\b/c:d*e?f\"g<h>i|j") << 0u
                                        << QStringLiteral("a_b_c_d_e_f_g_h_i_j");
    // The run \r \x01 \x1f \x7f gives four underscores, not one, and the final full stop is kept.
    QTest::newRow("C0 controls and DEL") << QStringLiteral("t\tn\nr\r\x01\x1f\x7f.") << 0u
                                         << QStringLiteral("t_n_r____.");
    // U+0080 is a control character too, but it lies outside C0 and DEL and is left alone, as are
    // letters with accents, "&" and quotes of the single kind.
    QTest::newRow("others kept") << QStringLiteral("Caf\u00e9 & Co. 'x' (1)\u0080") << 0u
                                 << QStringLiteral("Caf\u00e9 & Co. 'x' (1)\u0080");
    // "</i>" loses three characters to underscores, which is why two of them stand together after
    // the x.
    QTest::newRow("markup") << QStringLiteral("Probe \"Q\" & <i>x</i> Sans") << 0x41u
                            << QStringLiteral("Probe _Q_ & _i_x__i_ Sans_U+0041");
    // Windows opens a device, not a file, for these names, with or without an extension.
    QTest::newRow("CON") << QStringLiteral("CON") << 0u << QStringLiteral("_CON");
    // The part before the first dot decides, whatever its case; "nul.tar.gz" below shows that
    // later dots do not matter.
    QTest::newRow("con.txt") << QStringLiteral("con.txt") << 0u << QStringLiteral("_con.txt");
    QTest::newRow("LPT9") << QStringLiteral("LPT9") << 0u << QStringLiteral("_LPT9");
    QTest::newRow("Com1") << QStringLiteral("Com1") << 0u << QStringLiteral("_Com1");
    QTest::newRow("nul.tar.gz") << QStringLiteral("nul.tar.gz") << 0u << QStringLiteral("_nul.tar.gz");
    QTest::newRow("PRN") << QStringLiteral("PRN") << 0u << QStringLiteral("_PRN");
    QTest::newRow("Aux") << QStringLiteral("Aux") << 0u << QStringLiteral("_Aux");
    // Only the digits 1 to 9 make a reserved port name here, and the whole stem must match: COM0,
    // CONSOLE and LPT10 stay as they are.
    QTest::newRow("COM0") << QStringLiteral("COM0") << 0u << QStringLiteral("COM0");
    QTest::newRow("CONSOLE") << QStringLiteral("CONSOLE") << 0u << QStringLiteral("CONSOLE");
    // The reserved word after the dot is an extension, not the stem, so nothing is put in front.
    QTest::newRow("a.con") << QStringLiteral("a.con") << 0u << QStringLiteral("a.con");
    QTest::newRow("LPT10") << QStringLiteral("LPT10") << 0u << QStringLiteral("LPT10");
    // The character's part makes it another name.
    QTest::newRow("NUL with a character") << QStringLiteral("NUL") << 0x41u << QStringLiteral("NUL_U+0041");
    // A forbidden character that made a device name is replaced first.
    QTest::newRow("CON:") << QStringLiteral("CON:") << 0u << QStringLiteral("CON_");
}

void TestSvgExport::fileBaseName()
{
    QFETCH(QString, family);
    QFETCH(uint, codePoint);
    QFETCH(QString, name);
    QCOMPARE(svgexport::fileBaseName(family, codePoint), name);
}

// The room for the family is 248 bytes less the extension and the character's suffix: 248 - 4 =
// 244 with ".svg" alone, and 244 - 7 = 237 with "_U+0041" as well.
void TestSvgExport::fileNameWithinLimits_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QString>("name");

    const QString a300(300, QLatin1Char('a'));
    QString cjk;
    // 240 different ideographs, so that the comparison shows exactly where the cut fell; a
    // repeated character would only show the length.
    for (char32_t c = 0x4E00; c < 0x4E00 + 240; ++c)
        cjk += QString::fromUcs4(&c, 1);
    const QString emoji = QStringLiteral("\U0001F600");
    // A letter and a combining accent: two code points and three UTF-8 bytes, but one character to
    // the reader, so the cut must keep them together.
    const QString accented = QStringLiteral("e\u0301");

    QTest::newRow("short, untouched") << QStringLiteral("Example Sans") << 0x41u
                                      << QStringLiteral("Example Sans_U+0041.svg");
    // 255 bytes less the ".XXXXXX" of the replacement's temporary name: 248 for the whole name.
    QTest::newRow("ASCII at the limit") << QString(244, QLatin1Char('a')) << 0u
                                        << QString(244, QLatin1Char('a')) + QStringLiteral(".svg");
    QTest::newRow("ASCII one over") << QString(245, QLatin1Char('a')) << 0u
                                    << QString(244, QLatin1Char('a')) + QStringLiteral(".svg");
    QTest::newRow("ASCII with a character") << a300 << 0x41u
                                            << QString(237, QLatin1Char('a')) + QStringLiteral("_U+0041.svg");
    // Three bytes each: 81 of them (243 bytes) fit in 244, 79 (237) in 237.
    QTest::newRow("CJK") << cjk << 0u << cjk.left(81) + QStringLiteral(".svg");
    QTest::newRow("CJK with a character") << cjk << 0x4E00u << cjk.left(79) + QStringLiteral("_U+4E00.svg");
    // Four bytes and two UTF-16 units each: 61 (244 bytes) fit; the pair is never split.
    QTest::newRow("emoji pairs") << emoji.repeated(100) << 0u << emoji.repeated(61) + QStringLiteral(".svg");
    // The suffix "_U+1F600" takes 8 bytes and leaves 236. One byte for the "a" and 58 pairs make
    // 233; a further pair would need 237.
    QTest::newRow("emoji pairs after one byte") << QLatin1Char('a') + emoji.repeated(100) << 0x1F600u
                                                << QLatin1Char('a') + emoji.repeated(58)
                                                       + QStringLiteral("_U+1F600.svg");
    // Three bytes a sequence: 1 + 81 * 3 = 244 fills the room; with "ab" in front, one more "e"
    // would fit by bytes but would strip its accent.
    QTest::newRow("combining sequence at the cut")
        << QStringLiteral("ab") + accented.repeated(100) << 0u
        << QStringLiteral("ab") + accented.repeated(80) + QStringLiteral(".svg");
    // The cut is measured on the name after replacement, where each slash has become a one-byte
    // underscore.
    QTest::newRow("replacements counted") << QString(300, QLatin1Char('/')) << 0u
                                          << QString(244, QLatin1Char('_')) + QStringLiteral(".svg");
    QTest::newRow("device name kept apart") << QStringLiteral("CON") << 0u << QStringLiteral("_CON.svg");
}

void TestSvgExport::fileNameWithinLimits()
{
    QFETCH(QString, family);
    QFETCH(uint, codePoint);
    QFETCH(QString, name);
    const QString made = svgexport::fileName(family, codePoint, QStringLiteral(".svg"));
    QCOMPARE(made, name);
    // The name and its replacement's temporary name both fit.
    QVERIFY(made.toUtf8().size() + 7 <= 255);
    // Counts UTF-16 units, the measure of file systems such as NTFS, while the line above counts
    // UTF-8 bytes.
    QVERIFY(made.size() + 7 <= 255);
}

void TestSvgExport::escapeXml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << QStringLiteral("Example Sans") << QStringLiteral("Example Sans");
    QTest::newRow("markup") << QStringLiteral("Probe \"Q\" & <i>x</i>")
                            << QStringLiteral("Probe &quot;Q&quot; &amp; &lt;i&gt;x&lt;/i&gt;");
    // The input is plain text, never markup: its ampersand is escaped even where an entity seems
    // to stand. Escaping a text twice therefore changes it.
    QTest::newRow("an entity stays text") << QStringLiteral("A &amp; B") << QStringLiteral("A &amp;amp; B");
    // Tab, line feed and carriage return are the three C0 characters that XML 1.0 allows.
    QTest::newRow("white space kept") << QStringLiteral("a\tb\nc\rd") << QStringLiteral("a\tb\nc\rd");
    // The space before the b ends the hex escape, which would otherwise run on into that letter;
    // it is part of the text and survives.
    QTest::newRow("controls dropped") << QStringLiteral("a\x01\x08\x0b\x1f b") << QStringLiteral("a b");
    QTest::newRow("non-characters dropped") << QStringLiteral("a\ufffe\uffffb") << QStringLiteral("ab");
    // Each half is added as a single QChar, since a lone surrogate cannot be written as a
    // universal character name in the literal.
    QTest::newRow("lone surrogates dropped")
        << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00))
        << QStringLiteral("ab");
    QTest::newRow("pairs kept") << QStringLiteral("\U0001D400x") << QStringLiteral("\U0001D400x");
}

void TestSvgExport::escapeXml()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(svgexport::escapeXml(text), escaped);
}

// The families column is the list of names handed to the repair, and readBack is what an XML
// reader must then find in the first attribute.
void TestSvgExport::repairGeneratedSvg_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("markup") << QStringLiteral("Probe \"Q\" & <i>x</i> Sans")
                            << QStringList{QStringLiteral("Probe \"Q\" & <i>x</i> Sans")}
                            << QStringLiteral("Probe \"Q\" & <i>x</i> Sans");
    // Left as it is, this attribute would already parse, but would read back as "A & B". The
    // repair has to escape the ampersand to keep the name.
    QTest::newRow("an entity in the name") << QStringLiteral("A &amp; B") << QStringList{QStringLiteral("A &amp; B")}
                                           << QStringLiteral("A &amp; B");
    // A family that is part of a longer one never breaks the longer one's attribute.
    QTest::newRow("nested names") << QStringLiteral("A & B") << QStringList{QStringLiteral("A"), QStringLiteral("A & B")}
                                  << QStringLiteral("A & B");
    // XML 1.0 has no way to write this character, not even as a reference, so it is dropped and
    // the name reads back shorter.
    QTest::newRow("control character") << QStringLiteral("Bad\x01Name") << QStringList{QStringLiteral("Bad\x01Name")}
                                       << QStringLiteral("BadName");
    QTest::newRow("already safe") << QStringLiteral("Example Sans") << QStringList{QStringLiteral("Example Sans")}
                                  << QStringLiteral("Example Sans");
}

// The generator writes font names into attributes as they are; the repair makes the file read back
// with those names.
void TestSvgExport::repairGeneratedSvg()
{
    QFETCH(QString, family);
    QFETCH(QStringList, families);
    QFETCH(QString, readBack);
    // One arg call fills both places. The text literal is split after \x02 because the B would
    // otherwise be read as a further hex digit, and the last group holds the fixed name "A" that
    // the nested row also lists.
    const QString raw = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\">"
                                       "<g font-family=\"%1\"><text font-family=\"%1\" x=\"0\" y=\"8\">"
                                       "A &amp; \x02" "B</text></g><g font-family=\"A\"/></svg>")
                            .arg(family);
    const QByteArray repaired = svgexport::repairGeneratedSvg(raw.toUtf8(), families);
    // Comes first because a document that fails to parse would make firstFontFamily return an
    // empty string and hide the real cause.
    QVERIFY2(svgexport::isWellFormedXml(repaired), repaired.constData());
    QCOMPARE(firstFontFamily(repaired), readBack);
    // Character data the generator escaped itself stays as it was, less what XML forbids.
    QVERIFY(repaired.contains("A &amp; B</text>"));
    // Listing "A" among the families must leave this attribute, which needs no escaping, byte for
    // byte the same.
    QVERIFY(repaired.contains("<g font-family=\"A\"/>"));
}

void TestSvgExport::isWellFormedXml_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("element") << QByteArray("<svg/>") << true;
    QTest::newRow("declaration and element") << QByteArray("<?xml version=\"1.0\"?>\n<svg><g/></svg>") << true;
    // A document needs a root element, so no data and bare text both count as malformed.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("text only") << QByteArray("no markup") << false;
    QTest::newRow("unclosed") << QByteArray("<svg><g></svg>") << false;
    QTest::newRow("raw ampersand") << QByteArray("<svg a=\"x & y\"/>") << false;
    QTest::newRow("quote in attribute") << QByteArray("<svg a=\"x \"y\" z\"/>") << false;
    QTest::newRow("control character") << QByteArray("<svg>\x01</svg>") << false;
}

void TestSvgExport::isWellFormedXml()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, wellFormed);
    QCOMPARE(svgexport::isWellFormedXml(data), wellFormed);
}

// The three writes go to one path, first longer and then shorter than before: after 14 bytes the
// single "3" must not keep a tail of the old content.
void TestSvgExport::writeFileWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.svg"));
    QVERIFY(svgexport::writeFileWhole(path, "first"));
    QCOMPARE(readAll(path), QByteArray("first"));
    QVERIFY(svgexport::writeFileWhole(path, "second, longer"));
    QCOMPARE(readAll(path), QByteArray("second, longer"));
    QVERIFY(svgexport::writeFileWhole(path, "3"));
    QCOMPARE(readAll(path), QByteArray("3"));
    // Hidden entries are listed as well, so a temporary file left beside the target would show
    // even under a dotted name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.svg"});

    // A folder of that name stays a folder.
    const QString folder = dir.filePath(QStringLiteral("folder.svg"));
    QVERIFY(QDir().mkpath(folder));
    // The write has to report failure here, and the next line checks that the folder was not
    // replaced in the attempt.
    QVERIFY(!svgexport::writeFileWhole(folder, "data"));
    QVERIFY(QFileInfo(folder).isDir());

    // No folder is made on the way.
    QVERIFY(!svgexport::writeFileWhole(dir.filePath(QStringLiteral("missing/out.svg")), "data"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

QTEST_MAIN(TestSvgExport)
#include "tst_svgexport.moc"
