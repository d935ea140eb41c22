/*
 * Replaces the member functions of FontWidget with recording ones and runs the real viewer against
 * them. Setters append a line to one shared state and getters answer from it, so a test loads a
 * viewer through ViewerHost, reads the recorded calls, changes the answers, deletes the viewer and
 * then reads the settings file. init() resets the state and removes that file before each test and
 * each data row. Because the functions are defined here, the real view's definitions must stay out
 * of the link.
 */
#include "host/hosttranslation.h"
#include "host/viewerhost.h"
#include "plugin/glyphary.h"
#include "plugin/viewcommand.h"
#include "view/fontwidget.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <limits>

// The viewer's restore and write-back against a recording stand-in of the main view, so every
// value the viewer hands over and every value it writes can be seen, whatever the real view's pages
// already keep.
namespace {

// Shared by the recording view and the tests. It is global because the view is created inside the
// viewer and not by the test.
struct ViewState
{
    QStringList calls;
    // Returned by init(); a test sets it to false before load() to play a font that cannot be
    // opened.
    bool initResult = true;
    bool translatorBeforeView = false;
    // What the view answers at the close.
    int fontSize = 16;
    bool collapsed = false;
    double lineHeight = 1.4;
    double letterSpacing = 0.0;
    QString lastEditedText;
    bool waterfall = false;
    bool invert = false;
    bool outlinePoints = false;
    int cellSize = 44;
    QStringList hiddenGuides;
};

ViewState state;

void record(const QString& call)
{
    state.calls << call;
}

} // namespace

FontWidget::FontWidget(QWidget* parent) : QWidget(parent)
{
    // Notes whether the parent already owned a translator, at any depth, when the view was built.
    // Without a parent the answer is false.
    state.translatorBeforeView = parent && parent->findChild<QTranslator*>() != nullptr;
    record(QStringLiteral("construct"));
}

FontWidget::~FontWidget() = default;

bool FontWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}

void FontWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

bool FontWidget::init(const QString& path)
{
    // Only the file name is kept, so /fonts/Some.ttf gives "init Some.ttf"; the file need not
    // exist.
    record(QStringLiteral("init ") + QFileInfo(path).fileName());
    return state.initResult;
}

QList<FontNameRecord> FontWidget::readNameRecords()
{
    return {};
}

// A real view may report a change when it is set; the viewer must not count that as the user's.
void FontWidget::setCurrentFontSize(int pt)
{
    record(QStringLiteral("setCurrentFontSize %1").arg(pt));
    // Sent during the restore as well. With font_size=0 in the file the viewer sets 16 and this
    // signal reports 16, yet the file must still hold 0 after the close.
    emit sigFontSizeChanged(pt);
}

int FontWidget::getCurrentFontSize() const
{
    // Answers from state and not from the last setter call, so a test can tell a restored value
    // from one read at the close.
    return state.fontSize;
}

void FontWidget::updateDPR(double ratio)
{
    record(QStringLiteral("updateDPR %1").arg(ratio));
}

void FontWidget::updateTheme(int theme)
{
    record(QStringLiteral("updateTheme %1").arg(theme));
}

void FontWidget::copy()
{
    record(QStringLiteral("copy"));
}

void FontWidget::setCollapsed(bool c)
{
    record(QStringLiteral("setCollapsed %1").arg(c));
}

bool FontWidget::isCollapsed() const
{
    return state.collapsed;
}

void FontWidget::loadShortcuts(QSettings&)
{
    record(QStringLiteral("loadShortcuts"));
}

void FontWidget::setCurrentText(const QString& text)
{
    // The brackets keep an empty text visible, as "[]".
    record(QStringLiteral("setCurrentText [%1]").arg(text));
}

QString FontWidget::getLastEditedText() const
{
    return state.lastEditedText;
}

void FontWidget::clearPreviewUndoHistory()
{
    record(QStringLiteral("clearPreviewUndoHistory"));
}

void FontWidget::loadPresets(QSettings&)
{
    record(QStringLiteral("loadPresets"));
}

void FontWidget::setLineHeight(double lineHeight)
{
    record(QStringLiteral("setLineHeight %1").arg(lineHeight));
}

double FontWidget::getLineHeight() const
{
    return state.lineHeight;
}

void FontWidget::setLetterSpacing(double spacing)
{
    record(QStringLiteral("setLetterSpacing %1").arg(spacing));
}

double FontWidget::getLetterSpacing() const
{
    return state.letterSpacing;
}

void FontWidget::setInvertPreview(bool on)
{
    record(QStringLiteral("setInvertPreview %1").arg(on));
}

bool FontWidget::isInvertPreview() const
{
    return state.invert;
}

void FontWidget::setWaterfallEnabled(bool on)
{
    record(QStringLiteral("setWaterfallEnabled %1").arg(on));
}

bool FontWidget::isWaterfallEnabled() const
{
    return state.waterfall;
}

void FontWidget::setShowOutlinePoints(bool on)
{
    record(QStringLiteral("setShowOutlinePoints %1").arg(on));
}

bool FontWidget::isShowOutlinePoints() const
{
    return state.outlinePoints;
}

void FontWidget::setCharCellSizeDp(int cellDp)
{
    record(QStringLiteral("setCharCellSizeDp %1").arg(cellDp));
    // The same echo as for the font size: char_cell_size=27 is restored as 44, and reporting 44
    // must not replace the 27.
    emit sigCharCellSizeChanged(cellDp);
}

int FontWidget::charCellSizeDp() const
{
    return state.cellSize;
}

QStringList FontWidget::hiddenGuideIds() const
{
    return state.hiddenGuides;
}

void FontWidget::setHiddenGuideIds(const QStringList& ids)
{
    // Joined with a bar, so that two ids differ from one id with a comma in it: "[baseline|bbox]".
    record(QStringLiteral("setHiddenGuideIds [%1]").arg(ids.join(QLatin1Char('|'))));
}

namespace {

// Points the viewer at the test's settings file. The class has no destructor of its own, so the
// write on delete happens in a base destructor, where a virtual call no longer reaches this
// getIniPath(); the path has to be fetched before that.
class RestoreViewer : public Glyphary
{
public:
    RestoreViewer(const QString& ini) : Glyphary(nullptr), iniPath(ini) {}
    // Null until the load has created the view. It also needs the view to sit below the viewer,
    // which holds with the viewer's own layout.
    FontWidget* view() const { return findChild<FontWidget*>(); }

protected:
    QString getIniPath() override { return iniPath; }

private:
    QString iniPath;
};

} // namespace

class TestPluginRestore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadOrder();
    void restoredValues_data();
    void restoredValues();
    void writeBack_data();
    void writeBack();
    void userChangesWriteBack();
    void failedInitReadsNothing();
    void hostCallsForwarded_data();
    void hostCallsForwarded();

private:
    RestoreViewer* load(const QByteArray& ini, double dpr = 1.0, int theme = 0);
    QString iniFile() const { return dir.filePath(QStringLiteral("glyphary.ini")); }
    QTemporaryDir dir;
    // Data of the LoadResult commands alone, in order; other commands are ignored.
    QList<int> loadResults;
};

void TestPluginRestore::init()
{
    QVERIFY(dir.isValid());
    QFile::remove(iniFile());
    // Back to the defaults above, which also undoes a false initResult from the test before.
    state = ViewState();
    loadResults.clear();
}

// Writes the file if there is text for it, builds the viewer and takes it through prepare and load
// the way the host does. The caller owns the result and deletes it, which is also what triggers
// the write-back. Null comes back only if the file can't be opened.
RestoreViewer* TestPluginRestore::load(const QByteArray& ini, double dpr, int theme)
{
    // A null array means no file at all, as on a first run; an empty one that is not null would
    // still write the section line.
    if (!ini.isNull()) {
        QFile file(iniFile());
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        // The file closes at the end of this block, so its bytes are on disk before the viewer
        // reads them. The text font_size=20 gives a section line followed by that one line.
        file.write("[General]\n" + ini + "\n");
    }
    auto* viewer = new RestoreViewer(iniFile());
    // Connected before the load, since the result is sent while load() runs.
    connect(viewer, &ViewerBase::sigCommand, this, [this](int command, const QVariant& data) {
        if (command == ViewCommand::LoadResult)
            loadResults << data.toInt();
    });
    ViewOptionsRecord options;
    options.path = QStringLiteral("/fonts/Some.ttf");
    options.dpr = dpr;
    options.theme = theme;
    ViewerHost::prepare(viewer, options);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    return viewer;
}

void TestPluginRestore::loadOrder()
{
    QTemporaryDir translations;
    QVERIFY(
        hosttranslation::install(QCoreApplication::instance(), translations.path(), QStringLiteral("de")));
    RestoreViewer* viewer = load(QByteArray(), 2.0, 1);
    // The translator is in place before the view builds its texts.
    QVERIFY(state.translatorBeforeView);
    // The whole order is fixed: init comes before any setting, and ratio and theme come last. The
    // undo history is cleared only after the restored text is in place.
    const QStringList expected{"construct",
                               "init Some.ttf",
                               "loadShortcuts",
                               "loadPresets",
                               "setCurrentFontSize 16",
                               "setCollapsed 0",
                               "setLineHeight 1.4",
                               "setLetterSpacing 0",
                               "setCurrentText []",
                               "clearPreviewUndoHistory",
                               "setWaterfallEnabled 0",
                               "setInvertPreview 0",
                               "setShowOutlinePoints 0",
                               "setCharCellSizeDp 44",
                               "setHiddenGuideIds []",
                               "updateDPR 2",
                               "updateTheme 1"};
    QCOMPARE(state.calls, expected);
    QCOMPARE(loadResults, QList<int>{ViewCommand::LoadOk});
    delete viewer;
    // Translators below the application would otherwise outlive this test.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

void TestPluginRestore::restoredValues_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("call");
    // 999 and 1 are the ends of the accepted range; 0 and 1000 lie just outside and give the
    // default 16.
    QTest::newRow("font_size 999") << QByteArray("font_size=999") << "setCurrentFontSize 999";
    QTest::newRow("font_size 1") << QByteArray("font_size=1") << "setCurrentFontSize 1";
    QTest::newRow("font_size 0") << QByteArray("font_size=0") << "setCurrentFontSize 16";
    QTest::newRow("font_size 1000") << QByteArray("font_size=1000") << "setCurrentFontSize 16";
    QTest::newRow("font_size text") << QByteArray("font_size=abc") << "setCurrentFontSize 16";
    QTest::newRow("collapsed") << QByteArray("collapsed=true") << "setCollapsed 1";
    QTest::newRow("line_height 2") << QByteArray("line_height=2") << "setLineHeight 2";
    // A line height that is not finite or not a number falls back to 1.4.
    QTest::newRow("line_height nan") << QByteArray("line_height=nan") << "setLineHeight 1.4";
    QTest::newRow("line_height inf") << QByteArray("line_height=inf") << "setLineHeight 1.4";
    QTest::newRow("line_height text") << QByteArray("line_height=x") << "setLineHeight 1.4";
    QTest::newRow("letter_spacing 3.5") << QByteArray("letter_spacing=3.5") << "setLetterSpacing 3.5";
    QTest::newRow("letter_spacing inf") << QByteArray("letter_spacing=inf") << "setLetterSpacing 0";
    QTest::newRow("letter_spacing -inf") << QByteArray("letter_spacing=-inf") << "setLetterSpacing 0";
    QTest::newRow("user_text") << QByteArray("user_text=Hello") << "setCurrentText [Hello]";
    // An unquoted comma makes QSettings read a list.
    QTest::newRow("user_text with commas")
        << QByteArray("user_text=Hello, big, world") << "setCurrentText [Hello, big, world]";
    // Quoted, the text is read as one string, so no list has to be joined.
    QTest::newRow("user_text quoted") << QByteArray("user_text=\"a, b\"") << "setCurrentText [a, b]";
    QTest::newRow("waterfall_enabled") << QByteArray("waterfall_enabled=true") << "setWaterfallEnabled 1";
    QTest::newRow("invert_preview") << QByteArray("invert_preview=true") << "setInvertPreview 1";
    QTest::newRow("show_outline_points")
        << QByteArray("show_outline_points=true") << "setShowOutlinePoints 1";
    // The range is 28 to 80, both ends included; 27 and 81 give the default 44.
    QTest::newRow("char_cell_size 28") << QByteArray("char_cell_size=28") << "setCharCellSizeDp 28";
    QTest::newRow("char_cell_size 80") << QByteArray("char_cell_size=80") << "setCharCellSizeDp 80";
    QTest::newRow("char_cell_size 27") << QByteArray("char_cell_size=27") << "setCharCellSizeDp 44";
    QTest::newRow("char_cell_size 81") << QByteArray("char_cell_size=81") << "setCharCellSizeDp 44";
    // A single id is read as plain text, not as a list, and still has to arrive as one id.
    QTest::newRow("hidden_guides one") << QByteArray("hidden_guides=bbox") << "setHiddenGuideIds [bbox]";
    QTest::newRow("hidden_guides list")
        << QByteArray("hidden_guides=baseline, bbox") << "setHiddenGuideIds [baseline|bbox]";
    QTest::newRow("hidden_guides empty") << QByteArray("hidden_guides=") << "setHiddenGuideIds []";
}

void TestPluginRestore::restoredValues()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, call);
    RestoreViewer* viewer = load(ini);
    QVERIFY(viewer);
    // "setCurrentText [a, b]" gives the setter name "setCurrentText". The filter asks for that
    // name at the start with a space after it, so a longer name can't match.
    const QString setter = call.section(QLatin1Char(' '), 0, 0);
    const QStringList calls =
        state.calls.filter(QRegularExpression(QLatin1Char('^') + setter + QLatin1Char(' ')));
    QCOMPARE(calls, QStringList{call});
    delete viewer;
}

void TestPluginRestore::writeBack_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<QString>("cellSize");
    // The view answers 20 and 60 at the close; values that were not used stay in the file.
    QTest::newRow("absent") << QByteArray() << "20"
                            << "60";
    QTest::newRow("valid") << QByteArray("font_size=12\nchar_cell_size=30") << "20"
                           << "60";
    // The unusable 0 stays, while the missing cell size is written as 60: each key is decided by
    // itself.
    QTest::newRow("font_size 0") << QByteArray("font_size=0") << "0"
                                 << "60";
    QTest::newRow("font_size 1000") << QByteArray("font_size=1000") << "1000"
                                    << "60";
    QTest::newRow("font_size text") << QByteArray("font_size=abc") << "abc"
                                    << "60";
    QTest::newRow("char_cell_size 27") << QByteArray("char_cell_size=27") << "20"
                                       << "27";
    QTest::newRow("char_cell_size 81") << QByteArray("char_cell_size=81") << "20"
                                       << "81";
    QTest::newRow("char_cell_size text") << QByteArray("char_cell_size=big") << "20"
                                         << "big";
}

void TestPluginRestore::writeBack()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, fontSize);
    QFETCH(QString, cellSize);
    RestoreViewer* viewer = load(ini);
    QVERIFY(viewer);
    // These answers change without a signal, so the viewer sees no user change. Only then does a
    // stored 0 or 1000 keep its place.
    state.fontSize = 20;
    state.cellSize = 60;
    state.collapsed = true;
    state.lineHeight = 2.25;
    state.letterSpacing = -1.5;
    state.lastEditedText = QStringLiteral("Sphinx, of black quartz");
    state.waterfall = true;
    state.invert = true;
    state.outlinePoints = true;
    state.hiddenGuides = QStringList{"baseline", "bbox"};
    delete viewer;

    QSettings settings(iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value("font_size").toString(), fontSize);
    QCOMPARE(settings.value("char_cell_size").toString(), cellSize);
    QCOMPARE(settings.value("collapsed").toBool(), true);
    QCOMPARE(settings.value("line_height").toDouble(), 2.25);
    QCOMPARE(settings.value("letter_spacing").toDouble(), -1.5);
    // A text with a comma has to come back as one string; a list of two would give an empty
    // toString().
    QCOMPARE(settings.value("user_text").toString(), QStringLiteral("Sphinx, of black quartz"));
    QCOMPARE(settings.value("waterfall_enabled").toBool(), true);
    QCOMPARE(settings.value("invert_preview").toBool(), true);
    QCOMPARE(settings.value("show_outline_points").toBool(), true);
    QCOMPARE(settings.value("hidden_guides").toStringList(), (QStringList{"baseline", "bbox"}));
}

void TestPluginRestore::userChangesWriteBack()
{
    RestoreViewer* viewer = load("font_size=abc\nchar_cell_size=27\nhidden_guides=bbox");
    QVERIFY(viewer);
    state.fontSize = 24;
    state.cellSize = 52;
    // Emitted after the load, the signals count as the user's choice. That releases the unusable
    // abc and 27, and the close writes what the view answers, 24 and 52.
    emit viewer->view()->sigFontSizeChanged(24);
    emit viewer->view()->sigCharCellSizeChanged(52);
    delete viewer;
    QSettings settings(iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value("font_size").toString(), QStringLiteral("24"));
    QCOMPARE(settings.value("char_cell_size").toString(), QStringLiteral("52"));
    // No hidden guide at the close: the key goes.
    QVERIFY(!settings.contains("hidden_guides"));
}

void TestPluginRestore::failedInitReadsNothing()
{
    state.initResult = false;
    RestoreViewer* viewer = load("font_size=20");
    QVERIFY(viewer);
    QCOMPARE(state.calls, (QStringList{"construct", "init Some.ttf"}));
    QCOMPARE(loadResults, QList<int>{ViewCommand::LoadFailed});
    delete viewer;
    QFile file(iniFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: a failed load must leave even the layout of the file alone.
    QCOMPARE(file.readAll(), QByteArray("[General]\nfont_size=20\n"));
}

void TestPluginRestore::hostCallsForwarded_data()
{
    QTest::addColumn<QString>("hostCall");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("viewCall");
    QTest::newRow("copy") << "copy" << 0.0 << "copy";
    QTest::newRow("ratio 1.5") << "dpr" << 1.5 << "updateDPR 1.5";
    QTest::newRow("ratio 3") << "dpr" << 3.0 << "updateDPR 3";
    // A ratio that is not finite reaches the view as 1.
    QTest::newRow("ratio nan") << "dpr" << std::numeric_limits<double>::quiet_NaN() << "updateDPR 1";
    QTest::newRow("ratio -inf") << "dpr" << -std::numeric_limits<double>::infinity() << "updateDPR 1";
    QTest::newRow("dark") << "theme" << 1.0 << "updateTheme 1";
    QTest::newRow("light") << "theme" << 0.0 << "updateTheme 0";
}

// After the load, the host's copy, ratio and theme calls reach the view, each once.
void TestPluginRestore::hostCallsForwarded()
{
    QFETCH(QString, hostCall);
    QFETCH(double, value);
    QFETCH(QString, viewCall);
    RestoreViewer* viewer = load(QByteArray());
    QVERIFY(viewer);
    // Drops the calls of the load, so that the one host call stands alone in the list.
    state.calls.clear();
    if (hostCall == QLatin1String("copy"))
        viewer->onCopyTriggered();
    else if (hostCall == QLatin1String("dpr"))
        viewer->updateDPR(value);
    else
        viewer->updateTheme(int(value));
    QCOMPARE(state.calls, QStringList{viewCall});
    delete viewer;

    // Before any load there is no view to forward to.
    RestoreViewer empty(iniFile());
    state.calls.clear();
    empty.onCopyTriggered();
    empty.updateDPR(2.0);
    empty.updateTheme(1);
    QVERIFY(state.calls.isEmpty());
}

QTEST_MAIN(TestPluginRestore)
#include "tst_plugin_restore.moc"
