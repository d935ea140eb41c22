/*
 * Drives a real FontWidget on test fonts, has it copy a page to the clipboard or save it as SVG,
 * and checks the image, the file, its name and the toast that come out. main() redirects the home
 * and configuration folders into a temporary directory and fixes the screen scale before the
 * application exists. testHome carries that directory to downloads(), and init() empties and
 * recreates the folder before each test row. Saved files are read back through readAll() and
 * readSvg(), which reduce them to the few values the checks compare.
 */
#include "view/fontwidget.h"

#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/glyph/glyphinspectorwidget.h"
#include "tabs/text/samplepreviewtab.h"
#include "tabs/text/textpreviewtab.h"
#include "tabs/text/waterfalltab.h"
#include "viewtest.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/resource.h>

using viewtest::fixture;
using namespace viewtest::pages;

namespace {

// Has to equal the family name inside fx_viewpages_features.ttf: the tests expect it as file name,
// as document title and as font-family.
const QString kFamily = QStringLiteral("Glyphary Fx View Pages");
const QString kMarkupFamily = QStringLiteral("Probe \"Q\" & <i>x</i> Sans");
// Expected both as toast text and as the error of saveAsSvgTo(). failureLeavesExistingFile() also
// compares against it to decide whether the path follows the message.
const QString kSelectFirst = QStringLiteral("Please select a character first");
// Set by main() before the application exists; the download folder lies below it.
QString testHome;

// Has to agree with Qt's own download location, which init() checks before each row.
QString downloads()
{
    return testHome + QStringLiteral("/Downloads");
}

// A file that can't be opened gives empty data, which readSvg() then reports as not well formed,
// so callers need no check of their own.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check returns from this helper only: the test is marked as failed, but the caller goes
// on.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// What a reader sees of an SVG file: its root size, its title, the font-family of every element
// that carries one and the font of each text element.
struct SvgDocument
{
    // True only when the parser met no error and the root carried a viewBox, so an empty or
    // cut-off file leaves it false.
    bool wellFormed = false;
    QString viewBox;
    // Kept as written, unit included; millimetresToPixels() takes the "mm" off.
    QString width;
    QString height;
    QString title;
    // Filled from groups and other elements as well as from text, so it can be longer than
    // textFamilies.
    QStringList fontFamilies;
    // This list, textSizes and texts run in parallel, one entry for each text element; a missing
    // attribute leaves an empty string at its index.
    QStringList textFamilies;
    QStringList textSizes;
    QStringList texts;
    // Width and height attributes as numbers, in the units of the viewBox when they carry no unit
    // of their own.
    QList<QSizeF> images;
};

// Walks the document once as a token stream. The two flags remember whether the latest start tag
// was a title or a text element, so that character data goes to the right place.
SvgDocument readSvg(const QByteArray& data)
{
    SvgDocument doc;
    QXmlStreamReader xml(data);
    bool inTitle = false;
    bool inText = false;
    // atEnd() also turns true at a parse error, so broken data ends the loop and shows up in
    // hasError() below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("svg")) {
                doc.viewBox = attributes.value(QStringLiteral("viewBox")).toString();
                doc.width = attributes.value(QStringLiteral("width")).toString();
                doc.height = attributes.value(QStringLiteral("height")).toString();
            }
            if (attributes.hasAttribute(QStringLiteral("font-family")))
                doc.fontFamilies << attributes.value(QStringLiteral("font-family")).toString();
            if (xml.name() == QLatin1String("image"))
                doc.images << QSizeF(attributes.value(QStringLiteral("width")).toDouble(),
                                     attributes.value(QStringLiteral("height")).toDouble());
            // Set anew at each start tag, so an element nested in a title or text switches
            // collecting off instead of mixing its content in.
            inTitle = xml.name() == QLatin1String("title");
            inText = xml.name() == QLatin1String("text");
            if (inText) {
                doc.textFamilies << attributes.value(QStringLiteral("font-family")).toString();
                doc.textSizes << attributes.value(QStringLiteral("font-size")).toString();
                // The empty entry keeps the lists in step for a text element without content and
                // guarantees that last() below has something to append to.
                doc.texts << QString();
            }
        } else if (xml.isCharacters()) {
            // Appended, not assigned: the reader may deliver one run of text in several pieces,
            // for example around an entity.
            if (inTitle)
                doc.title += xml.text();
            if (inText)
                doc.texts.last() += xml.text();
        } else if (xml.isEndElement()) {
            inTitle = inText = false;
        }
    }
    doc.wellFormed = !xml.hasError() && !doc.viewBox.isEmpty();
    return doc;
}

// Turns a length such as "25.4mm" into pixels: at a resolution of 96 that is 25.4 * 96 / 25.4 =
// 96. Any other unit, or none, gives -1, which no expected side comes near, so the caller's
// comparison fails.
double millimetresToPixels(const QString& length, int resolution)
{
    QString number = length;
    if (!number.endsWith(QLatin1String("mm")))
        return -1.0;
    number.chop(2);
    return number.toDouble() * resolution / 25.4;
}

// Hidden files are listed too, so a temporary file left behind by a save can't go unnoticed.
// Folders are not listed; tests that care about them check them separately.
QStringList downloadedFiles()
{
    return QDir(downloads()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The file size limit of this process for the scope: writes beyond it fail (EFBIG).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limits are kept whole. Only the soft limit is lowered further down, because a
        // process without privileges can raise that one again, but not a lowered hard limit.
        getrlimit(RLIMIT_FSIZE, &saved);
        // Passing the limit raises SIGXFSZ, which by default ends the process. Ignoring it first
        // turns the event into an ordinary write error that the widget has to handle.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit goes back up before the signal handler returns, so no write in between can meet
    // the low limit with the default action in place. This also runs when a check leaves the scope
    // early.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // False when the system refused the limit; a test has to check this, or it would expect a
    // failure from a write that succeeds.
    bool isActive() const { return active; }

private:
    rlimit saved{};
    void (*previousHandler)(int) = SIG_DFL;
    bool active = false;
};

} // namespace

// Slots run in the order of declaration, a _data slot supplies the rows for its namesake, and
// init() runs ahead of each row. Each test builds its own FontWidget, so neither widget state nor
// saved files pass from one row to the next.
class TestFontWidgetExport : public QObject
{
    Q_OBJECT

private:
    // As the user sees it: the page laid out before anything is exported.
    static void showPage(FontWidget& w, int page)
    {
        viewtest::showPage(w, page);
        // Handles the pending layout and paint events now, because the exports depend on the sizes
        // the page has been given.
        QApplication::processEvents();
    }
    // The grid's selection as the characters tab sends it, so the inspector follows.
    static void selectCharacter(FontWidget& w, uint codePoint)
    {
        w.characterWidget->setSelectedCodePoint(codePoint);
        emit w.charactersTab->selectionChangedCodePoint(codePoint);
        // Catches a code point the grid did not take, for instance one the font lacks. The return
        // leaves only this helper, so the caller's later checks still run.
        QCOMPARE(w.characterWidget->selectedCharInfo().codePoint, codePoint);
    }
    // The picture a copy should match. The ratio matters to the three text pages only; the other
    // two return the image they hold, so for them the caller's check of the copied image's ratio
    // is what ties it to the expected value.
    static QPixmap renderedPage(FontWidget& w, int page, double ratio)
    {
        switch (page) {
        case TextPage:
            return w.textTab->renderPixmap(ratio);
        case WaterfallPage:
            return w.waterfallTab->renderPixmap(ratio);
        case SamplePage:
            return w.sampleTab->renderPixmap(ratio);
        case CharactersPage:
            return w.characterWidget->getSelectedCharPix();
        default:
            return w.glyphInspector->getPreviewPixmap();
        }
    }

private slots:
    void init();
    void copyRendersAtTheLargerRatio_data();
    void copyRendersAtTheLargerRatio();
    void withoutSelectionAsksForOne_data();
    void withoutSelectionAsksForOne();
    void saveNamesTheFileAfterFamilyAndCharacter_data();
    void saveNamesTheFileAfterFamilyAndCharacter();
    void secondSaveReplacesTheFile();
    void characterDocumentSize_data();
    void characterDocumentSize();
    void glyphDocumentEmbedsTheCanvas_data();
    void glyphDocumentEmbedsTheCanvas();
    void failureLeavesExistingFile_data();
    void failureLeavesExistingFile();
    void markupFamilyGivesWellFormedFile_data();
    void markupFamilyGivesWellFormedFile();
    void emptyDownloadLocationFails();
    void longFamilyFileNameFits_data();
    void longFamilyFileNameFits();
};

// Leaves an empty download folder for the coming row. The last check stops the row if Qt would
// save anywhere but in the temporary home.
void TestFontWidgetExport::init()
{
    QDir(downloads()).removeRecursively();
    QVERIFY(QDir().mkpath(downloads()));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), downloads());
}

// The expected ratio is the larger of the stored one and the screen's: 1.0 against 1.5 gives 1.5,
// and 2.0 against 1.5 gives 2.0.
void TestFontWidgetExport::copyRendersAtTheLargerRatio_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("expected");
    // The screen runs at 1.5 (main() sets the scale factor).
    QTest::newRow("text, screen larger") << int(TextPage) << 1.0 << 1.5;
    QTest::newRow("text, stored larger") << int(TextPage) << 2.0 << 2.0;
    QTest::newRow("waterfall, stored larger") << int(WaterfallPage) << 2.0 << 2.0;
    QTest::newRow("sample, screen larger") << int(SamplePage) << 1.0 << 1.5;
    // The grid and the inspector draw their own images.
    QTest::newRow("characters") << int(CharactersPage) << 2.0 << 2.0;
    QTest::newRow("glyph") << int(GlyphPage) << 1.0 << 1.5;
}

void TestFontWidgetExport::copyRendersAtTheLargerRatio()
{
    QFETCH(int, page);
    QFETCH(double, stored);
    QFETCH(double, expected);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    // The table of expected ratios rests on this value; on a screen that already scales by itself
    // the factor would multiply and the rows would no longer hold.
    QCOMPARE(w.devicePixelRatioF(), 1.5);
    w.updateDPR(stored);
    selectCharacter(w, 'A');
    showPage(w, page);
    // Text in the clipboard means that a copy which does nothing leaves no image, so the null
    // check below catches it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy toasts(&w, &FontWidget::sigToast);

    w.copy();
    QCOMPARE(toasts.count(), 0);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    const QImage reference = renderedPage(w, page, expected).toImage();
    QCOMPARE(copied.devicePixelRatio(), expected);
    QCOMPARE(copied.size(), reference.size());
    // Image equality takes the pixel format into account, and the clipboard may hand back another
    // one than was put in. Converting both sides leaves just the pixels to compare.
    QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32), reference.convertToFormat(QImage::Format_ARGB32));
    // An override cursor set during the copy has to be gone again, or the application would keep
    // showing it.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestFontWidgetExport::withoutSelectionAsksForOne_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("save");
    QTest::newRow("glyph copy") << int(GlyphPage) << false;
    QTest::newRow("glyph save") << int(GlyphPage) << true;
    QTest::newRow("characters copy") << int(CharactersPage) << false;
    QTest::newRow("characters save") << int(CharactersPage) << true;
}

void TestFontWidgetExport::withoutSelectionAsksForOne()
{
    QFETCH(int, page);
    QFETCH(bool, save);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    showPage(w, page);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy toasts(&w, &FontWidget::sigToast);

    // Only this combination logs the message. The expectation works both ways: the test fails if
    // the announced message never comes, so it can't be set for the other rows.
    if (!save && page == CharactersPage)
        QTest::ignoreMessage(QtDebugMsg, "[Glyphary] FontWidget::copy pix.isNull");
    if (save)
        w.saveAsSvg();
    else
        w.copy();
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.at(0).at(0).toString(), kSelectFirst);
    // A refused export must leave the user's clipboard as it was.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(downloadedFiles().isEmpty());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);

    QString error;
    const QString path = downloads() + QStringLiteral("/direct.svg");
    // The direct call reports the refusal through its return value and the error string instead of
    // a toast, and accepts a null pointer from a caller who doesn't want the text.
    QVERIFY(!w.saveAsSvgTo(path, &error));
    QCOMPARE(error, kSelectFirst);
    QVERIFY(!w.saveAsSvgTo(path, nullptr));
    QVERIFY(!QFile::exists(path));
}

// A selected value of 0 means that no character is chosen. The code point is written in
// hexadecimal with at least four digits: 0xE9 becomes U+00E9, while 0x1D400 keeps its five.
void TestFontWidgetExport::saveNamesTheFileAfterFamilyAndCharacter_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<uint>("selected");
    QTest::addColumn<QString>("name");
    QTest::newRow("text") << int(TextPage) << 0u << kFamily + QStringLiteral(".svg");
    // The text pages name the file after the family alone, whatever the grid holds.
    QTest::newRow("text, grid selection") << int(TextPage) << 0xE9u << kFamily + QStringLiteral(".svg");
    QTest::newRow("waterfall") << int(WaterfallPage) << 0xE9u << kFamily + QStringLiteral(".svg");
    QTest::newRow("sample") << int(SamplePage) << 0u << kFamily + QStringLiteral(".svg");
    QTest::newRow("characters") << int(CharactersPage) << 0xE9u << kFamily + QStringLiteral("_U+00E9.svg");
    QTest::newRow("glyph") << int(GlyphPage) << 0xE9u << kFamily + QStringLiteral("_U+00E9.svg");
    QTest::newRow("characters, beyond the basic plane")
        << int(CharactersPage) << 0x1D400u << kFamily + QStringLiteral("_U+1D400.svg");
}

void TestFontWidgetExport::saveNamesTheFileAfterFamilyAndCharacter()
{
    QFETCH(int, page);
    QFETCH(uint, selected);
    QFETCH(QString, name);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    if (selected)
        selectCharacter(w, selected);
    showPage(w, page);
    QSignalSpy toasts(&w, &FontWidget::sigToast);

    w.saveAsSvg();
    // Comparing the whole list also proves that nothing else was written beside the file.
    QCOMPARE(downloadedFiles(), QStringList{name});
    const QString path = downloads() + QLatin1Char('/') + name;
    QCOMPARE(toasts.count(), 1);
    const QString toast = toasts.at(0).at(0).toString();
    QVERIFY2(toast.startsWith(QStringLiteral("Saved: ")), qPrintable(toast));
    // Elided in the middle only when too wide: its ends stay.
    const QString shown = toast.mid(7);
    // For an elided path, the part before the ellipsis has to begin the real path and the part
    // after it has to end it.
    QVERIFY2(shown == path || (shown.contains(QChar(0x2026)) && path.startsWith(shown.section(QChar(0x2026), 0, 0)) &&
                               path.endsWith(shown.section(QChar(0x2026), 1))),
             qPrintable(shown));

    const SvgDocument doc = readSvg(readAll(path));
    QVERIFY(doc.wellFormed);
    QCOMPARE(doc.title, kFamily);
    if (page == CharactersPage) {
        // Converted from UCS-4 because U+1D400 needs two UTF-16 units, which a single QChar can't
        // hold.
        const char32_t c = selected;
        QCOMPARE(doc.texts, QStringList{QString::fromUcs4(&c, 1)});
    }
}

// The second text is shorter than the first, so remains of the old file would show up as broken
// XML or extra text.
void TestFontWidgetExport::secondSaveReplacesTheFile()
{
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    w.setCurrentText(QStringLiteral("Hamburg"));
    w.saveAsSvg();
    const QString path = downloads() + QLatin1Char('/') + kFamily + QStringLiteral(".svg");
    // Text layout may cut a word into runs.
    QCOMPARE(readSvg(readAll(path)).texts.join(QString()), QStringLiteral("Hamburg"));

    w.setCurrentText(QStringLiteral("Hanna"));
    w.saveAsSvg();
    const SvgDocument second = readSvg(readAll(path));
    QVERIFY(second.wellFormed);
    QCOMPARE(second.texts.join(QString()), QStringLiteral("Hanna"));
    // Replaced in place: no second file and no temporary left beside it.
    QCOMPARE(downloadedFiles(), QStringList{kFamily + QStringLiteral(".svg")});
}

// The side is twice the cell, but at least 64, and the font size is half the side. Cell 44 gives
// 88 and 44; cell 28 would give 56, so the floor applies and the row expects 64 and 32.
void TestFontWidgetExport::characterDocumentSize_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("smallest cell 28") << 28 << 64 << 32;
    QTest::newRow("cell 44") << 44 << 88 << 44;
    QTest::newRow("largest cell 80") << 80 << 160 << 80;
}

void TestFontWidgetExport::characterDocumentSize()
{
    QFETCH(int, cell);
    QFETCH(int, side);
    QFETCH(int, pixelSize);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    // Set before the character is selected and the page shown, so that the layout already uses the
    // new cell size when the document is made.
    w.setCharCellSizeDp(cell);
    selectCharacter(w, 'A');
    showPage(w, CharactersPage);
    const QString path = downloads() + QStringLiteral("/cell.svg");
    QString error;
    QVERIFY2(w.saveAsSvgTo(path, &error), qPrintable(error));

    const SvgDocument doc = readSvg(readAll(path));
    QVERIFY(doc.wellFormed);
    QCOMPARE(doc.viewBox, QStringLiteral("0 0 %1 %1").arg(side));
    // Millimetres lead back to the side only with the resolution the document was written at, here
    // the widget's logical one with 72 as the lower bound. At 96, a side of 88 is stored as about
    // 23.28 mm; the tolerance covers the rounding of the decimals.
    const int resolution = std::max(72, w.logicalDpiX());
    QVERIFY2(qAbs(millimetresToPixels(doc.width, resolution) - side) < 0.01, qPrintable(doc.width));
    QVERIFY2(qAbs(millimetresToPixels(doc.height, resolution) - side) < 0.01, qPrintable(doc.height));
    QCOMPARE(doc.texts, QStringList{QStringLiteral("A")});
    QCOMPARE(doc.textSizes, QStringList{QString::number(pixelSize)});
    QCOMPARE(doc.textFamilies, QStringList{kFamily});
    QCOMPARE(doc.title, kFamily);
}

void TestFontWidgetExport::glyphDocumentEmbedsTheCanvas_data()
{
    QTest::addColumn<double>("stored");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// The inspector page is saved as its canvas, an image at the canvas's on-screen size.
void TestFontWidgetExport::glyphDocumentEmbedsTheCanvas()
{
    QFETCH(double, stored);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    w.updateDPR(stored);
    selectCharacter(w, 'H');
    showPage(w, GlyphPage);
    // Measured in device-independent units: a pixmap 600 pixels wide at ratio 2 counts as 300.
    // Both rows therefore compare on-screen sizes, and the stored ratio must not enlarge the
    // document.
    const QSize canvas = w.glyphInspector->getPreviewPixmap().deviceIndependentSize().toSize();
    QVERIFY(!canvas.isEmpty());
    const QString path = downloads() + QStringLiteral("/glyph.svg");
    QString error;
    QVERIFY2(w.saveAsSvgTo(path, &error), qPrintable(error));

    const SvgDocument doc = readSvg(readAll(path));
    QVERIFY(doc.wellFormed);
    QCOMPARE(doc.viewBox, QStringLiteral("0 0 %1 %2").arg(canvas.width()).arg(canvas.height()));
    QCOMPARE(doc.images, QList<QSizeF>{QSizeF(canvas)});
    // The page holds a picture alone, with no glyph or caption added as a text element.
    QVERIFY(doc.texts.isEmpty());
}

// The first column chooses how the save is made to fail, the second the start of the expected
// message. The three file failures share one wording, to which the test adds the path.
void TestFontWidgetExport::failureLeavesExistingFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing selected") << QStringLiteral("selection") << kSelectFirst;
    QTest::newRow("write fails") << QStringLiteral("write") << QStringLiteral("Failed to save: ");
    QTest::newRow("folder missing") << QStringLiteral("folder") << QStringLiteral("Failed to save: ");
    QTest::newRow("a folder of that name") << QStringLiteral("directory") << QStringLiteral("Failed to save: ");
}

void TestFontWidgetExport::failureLeavesExistingFile()
{
    QFETCH(QString, failure);
    QFETCH(QString, error);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    // The text page can be exported without a selection, so the other rows get past that check and
    // fail at the file itself.
    showPage(w, failure == QLatin1String("selection") ? CharactersPage : TextPage);

    QString path = downloads() + QStringLiteral("/existing.svg");
    const QByteArray old("<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n");
    if (failure == QLatin1String("folder"))
        path = downloads() + QStringLiteral("/missing/existing.svg");
    else if (failure == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    else
        writeAll(path, old);
    // Taken after the setup. It is empty for the two folder rows, since only files are listed, and
    // holds existing.svg for the others.
    const QStringList before = downloadedFiles();

    QString message;
    bool saved = false;
    if (failure == QLatin1String("write")) {
        // Room for the old file, not for the new one.
        FileSizeLimit limit(rlim_t(old.size()) + 16);
        QVERIFY(limit.isActive());
        saved = w.saveAsSvgTo(path, &message);
    } else {
        saved = w.saveAsSvgTo(path, &message);
    }
    QVERIFY(!saved);
    // A missing selection is reported without a path, because no file was involved yet; the other
    // failures name the full target.
    QCOMPARE(message, error == kSelectFirst ? error : error + path);
    QCOMPARE(downloadedFiles(), before);
    if (failure == QLatin1String("folder")) {
        // The save must not create missing parent folders on its own.
        QVERIFY(!QFileInfo::exists(downloads() + QStringLiteral("/missing")));
    } else if (failure == QLatin1String("directory")) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inside"});
    } else {
        QCOMPARE(readAll(path), old);
    }
}

void TestFontWidgetExport::markupFamilyGivesWellFormedFile_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("text") << int(TextPage);
    QTest::newRow("waterfall") << int(WaterfallPage);
    QTest::newRow("sample") << int(SamplePage);
    QTest::newRow("characters") << int(CharactersPage);
}

// A family name is font data: it reaches the file as text, never as markup.
void TestFontWidgetExport::markupFamilyGivesWellFormedFile()
{
    QFETCH(int, page);
    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_markup.ttf"));
    // Makes sure the font really delivers the quotes, ampersand and tags, without which the rest
    // would prove nothing.
    QCOMPARE(viewtest::combo(w, "comboBox_family")->currentText(), kMarkupFamily);
    selectCharacter(w, 'A');
    showPage(w, page);
    QSignalSpy toasts(&w, &FontWidget::sigToast);
    w.saveAsSvg();

    // The characters Windows forbids became "_"; the file sits directly in the download folder.
    const QString name = QStringLiteral("Probe _Q_ & _i_x__i_ Sans") +
                         (page == CharactersPage ? QStringLiteral("_U+0041") : QString()) + QStringLiteral(".svg");
    // Seven characters are replaced one for one: two quotes, four angle brackets and the slash.
    // The ampersand is allowed in file names and stays.
    QCOMPARE(downloadedFiles(), QStringList{name});
    QCOMPARE(toasts.count(), 1);
    QVERIFY(toasts.at(0).at(0).toString().startsWith(QStringLiteral("Saved: ")));

    const SvgDocument doc = readSvg(readAll(downloads() + QLatin1Char('/') + name));
    QVERIFY(doc.wellFormed);
    QCOMPARE(doc.title, kMarkupFamily);
    // The specimen in the family; captions and size labels keep the interface font.
    QVERIFY(doc.textFamilies.contains(kMarkupFamily));
    // A name that was cut, quoted or escaped twice would still contain "Probe", so an entry with
    // that word must be the exact family.
    for (const QString& family : doc.fontFamilies) {
        if (family.contains(QLatin1String("Probe")))
            QCOMPARE(family, kMarkupFamily);
    }
}

void TestFontWidgetExport::longFamilyFileNameFits_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("text") << int(TextPage) << QStringLiteral(".svg");
    QTest::newRow("waterfall") << int(WaterfallPage) << QStringLiteral(".svg");
    QTest::newRow("sample") << int(SamplePage) << QStringLiteral(".svg");
    QTest::newRow("characters") << int(CharactersPage) << QStringLiteral("_U+4E00.svg");
    QTest::newRow("glyph") << int(GlyphPage) << QStringLiteral("_U+4E00.svg");
}

// 240 ideographs are 720 bytes: the file name keeps what fits in 255 bytes, also when a second save
// replaces the file, and the document still carries the whole family.
void TestFontWidgetExport::longFamilyFileNameFits()
{
    QFETCH(int, page);
    QFETCH(QString, suffix);
    FontWidget w;
    QVERIFY(w.init(viewtest::crafted("names_long_cjk.ttf")));
    w.resize(900, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString family = viewtest::combo(w, "comboBox_family")->currentText();
    // The family itself must arrive uncut; shortening concerns the file name alone, as the title
    // check further down confirms.
    QCOMPARE(family.size(), 240);
    selectCharacter(w, 0x4E00);
    showPage(w, page);
    QSignalSpy toasts(&w, &FontWidget::sigToast);
    w.saveAsSvg();
    QCOMPARE(toasts.count(), 1);
    QVERIFY2(toasts.at(0).at(0).toString().startsWith(QStringLiteral("Saved: ")),
             qPrintable(toasts.at(0).at(0).toString()));
    // Three bytes an ideograph: as many as fit beside the suffix, with room for the ".XXXXXX" of the
    // temporary name that a second save writes before it replaces the file.
    const qsizetype kept = (255 - 7 - suffix.toUtf8().size()) / 3;
    const QString name = family.left(kept) + suffix;
    QCOMPARE(downloadedFiles(), QStringList{name});
    const SvgDocument doc = readSvg(readAll(downloads() + QLatin1Char('/') + name));
    QVERIFY(doc.wellFormed);
    QCOMPARE(doc.title, family);

    // Now the target exists, so this save takes the replacing path, where the longer temporary
    // name has to fit as well.
    w.saveAsSvg();
    QCOMPARE(toasts.count(), 2);
    QVERIFY2(toasts.at(1).at(0).toString().startsWith(QStringLiteral("Saved: ")),
             qPrintable(toasts.at(1).at(0).toString()));
    QCOMPARE(downloadedFiles(), QStringList{name});
}

// With no folder to save to, the widget has to report a failure and must not fall back to some
// other place.
void TestFontWidgetExport::emptyDownloadLocationFails()
{
    // A user-dirs file that names no download folder.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(QDir().mkpath(config));
    const QString userDirs = config + QStringLiteral("/user-dirs.dirs");
    writeAll(userDirs, "XDG_DOWNLOAD_DIR=\n");
    // Removed on any way out, the skip included. If the file stayed, init() would find the wrong
    // download location and fail the rows that follow.
    const auto restore = qScopeGuard([&] { QFile::remove(userDirs); });
    if (!QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).isEmpty())
        QSKIP("This Qt falls back to a download folder of its own");

    FontWidget w;
    QVERIFY(viewtest::openShown(w, "fx_viewpages_features.ttf"));
    QSignalSpy toasts(&w, &FontWidget::sigToast);
    w.saveAsSvg();
    QCOMPARE(toasts.count(), 1);
    // No folder is known, so the message carries the bare file name instead of a path.
    QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Failed to save: ") + kFamily + QStringLiteral(".svg"));
    QVERIFY(downloadedFiles().isEmpty());
    // An empty folder joined with the file name could end up as a relative path or as one at the
    // root, so both places are checked.
    QVERIFY(!QFileInfo::exists(QDir::currentPath() + QLatin1Char('/') + kFamily + QStringLiteral(".svg")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/") + kFamily + QStringLiteral(".svg")));
}

int main(int argc, char** argv)
{
    // A home of its own: the download folder is $HOME/Downloads unless user-dirs.dirs moves it, and
    // a screen at 1.5 so the copy's ratio can be seen to take the larger one.
    QTemporaryDir home;
    // Without a temporary home the tests would work in the user's real folders, so the program
    // stops here.
    if (!home.isValid())
        return 1;
    testHome = home.path();
    qputenv("HOME", QFile::encodeName(testHome));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(testHome + QStringLiteral("/config")));
    qputenv("QT_SCALE_FACTOR", "1.5");
    // Created after the variables are set, because Qt reads the scale factor while the application
    // starts up. For that reason main() is written out instead of using QTEST_MAIN.
    QApplication app(argc, argv);
    TestFontWidgetExport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontwidget_export.moc"
