/*
 * Runs the plugin's viewer on a fixture font through the host's interface and checks what comes
 * out: the commands it sends, the lines it logs and the settings file it leaves. A test usually
 * makes a viewer, attaches a recorder before loading so that the load result is caught, loads, and
 * deletes the viewer, because closing is what writes the settings. The temporary folder and the
 * captured log are shared by all tests, while the settings file and the parent widget are renewed
 * for each one. Several tests use named pipes, which could block the whole run if the code opened
 * them.
 */
#include "host/viewerhost.h"
#include "plugin/getdllpath.h"
#include "plugin/glyphary.h"
#include "plugin/viewcommand.h"
#include "view/fontwidget.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFixture = QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/GlypharyFxPlugin-Regular.ttf");

// Keeps the settings file in the test's own folder.
class TestViewer : public Glyphary
{
public:
    // An empty path selects the plugin's own location. The tests that load a viewer go through
    // makeViewer or pass a path themselves, so they stay out of the program's folder.
    TestViewer(const QString& ini, QWidget* parent = nullptr) : Glyphary(parent), iniPath(ini) {}
    QString defaultIniPath() { return Glyphary::getIniPath(); }

protected:
    // During deletion this override is no longer reached, since the TestViewer part is destroyed
    // first. Settings written on close therefore depend on the path having been asked for earlier.
    QString getIniPath() override { return iniPath.isEmpty() ? Glyphary::getIniPath() : iniPath; }

private:
    QString iniPath;
};

QStringList capturedLog;

// A handler receives the bare message, before any message pattern is applied. That is why the
// expressions below can be anchored at both ends.
void captureMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedLog << message;
}

// Records the commands of one viewer in the order they are sent. Create it before the load, or the
// load result is missed.
struct Commands
{
    explicit Commands(ViewerBase* viewer)
    {
        // There is no context object, so the connection lasts as long as the viewer. The lambda
        // holds this, so the recorder must stay in place, uncopied, until the viewer has sent its
        // last command.
        QObject::connect(viewer, &ViewerBase::sigCommand, [this](int command, const QVariant& data) {
            received.append({command, data});
        });
    }
    QList<std::pair<int, QVariant>> received;
    int count(int command) const
    {
        return int(std::count_if(received.begin(), received.end(),
                                 [command](const auto& c) { return c.first == command; }));
    }
};

// Frees a reader stuck on a FIFO, so that a regression fails the test instead of hanging it: when
// the guarded calls have not finished after a long while, it opens the FIFO's other end (which
// lets a blocked open return and the read see the end) and records that it had to.
class FifoWatchdog
{
public:
    // The path is kept in the file system's encoding, ready for open(). The thread starts in the
    // constructor's body, when the mutex, the condition and the flags it uses already exist.
    explicit FifoWatchdog(const QString& fifo) : path(QFile::encodeName(fifo))
    {
        thread = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex);
            // The lock is released while waiting. The predicate covers both a spurious wake-up and
            // a finish() that came before this wait began; in either case a finished test returns
            // at once.
            if (finished.wait_for(lock, std::chrono::seconds(30), [this] { return done; }))
                return;
            stuck = true;
            // Repeats because the guarded code may open the FIFO more than once, and each blocked
            // open has to be released in turn.
            while (!done) {
                // With O_NONBLOCK, opening for writing fails at once when nobody is reading, so
                // the watchdog cannot get stuck itself. When a reader waits, the open succeeds,
                // and closing the descriptor gives that reader the end of the file.
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                // Pauses 50 ms between attempts, but wakes at once when the test is finished.
                finished.wait_for(lock, std::chrono::milliseconds(50), [this] { return done; });
            }
        });
    }
    // Needed when a failed check leaves the test early: destroying a std::thread that is still
    // joinable would terminate the program.
    ~FifoWatchdog() { finish(); }
    // Ends the watch; true when the guarded calls never needed it.
    bool finish()
    {
        {
            // Set under the mutex so that the change cannot fall between the thread's test of the
            // flag and its wait, where the notification would be lost.
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_all();
        // Makes a second call harmless: a test calls finish() for its result and the destructor
        // calls it again. The flag is read after the join, when the thread can no longer change
        // it.
        if (thread.joinable())
            thread.join();
        return !stuck;
    }

private:
    QByteArray path;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> stuck{false};
    std::thread thread;
};

// The host's base class alone, to see what it logs for each command.
class BareViewer : public ViewerBase
{
public:
    BareViewer() : ViewerBase(nullptr) {}
    QString name() override { return QStringLiteral("bare"); }
    QSize getContentSize() override { return {}; }
    // Sends any command with any data, including combinations a real viewer would not produce.
    void send(int command, const QVariant& data) { emit sigCommand(command, data); }

protected:
    void loadImpl(QBoxLayout*, QHBoxLayout*) override {}
};

// Captures the milliseconds. The class name is left open because BareViewer has no Q_OBJECT and so
// reports the name of a base class.
const QRegularExpression
    kElapsedLine(QStringLiteral("^\\[wnd\\] \\[timer\\] elapsed: \\S+\\(0x[0-9a-f]+\\) (\\d+) ms$"));

// Content and modification time together: equal bytes alone would not reveal a file rewritten with
// the same content.
struct FileState
{
    QByteArray bytes;
    QDateTime modified;
};

// The file's bytes, with its time set well into the past so that any rewrite shows.
FileState ageFile(const QString& path)
{
    // setFileTime needs an open file. A file that cannot be opened gives an empty state.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return {};
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3).addMSecs(-123);
    file.setFileTime(past, QFileDevice::FileModificationTime);
    // The time is read back from the file instead of returning the one requested, since a file
    // system may store it more coarsely and the later comparison is exact.
    return {file.readAll(), QFileInfo(path).lastModified(QTimeZone::UTC)};
}

// Opens for reading only, so that looking at the file cannot change the time being checked. An
// unreadable file gives an empty state, which equals any other empty state.
FileState fileState(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {file.readAll(), QFileInfo(path).lastModified(QTimeZone::UTC)};
}


} // namespace

class TestPluginViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settingsRestoreAndSave_data();
    void settingsRestoreAndSave();
    void everyKeyRoundTrips();
    void userChangeWritesBack_data();
    void userChangeWritesBack();
    void failedLoadWritesNothing();
    void logLines();
    void elapsedLine_data();
    void elapsedLine();
    void elapsedFromTheEpoch();
    void commands();
    void fileInfoBeforeLoad();
    void unchangedCloseWritesNothing();
    void malformedFileLeftAsItIs();
    void unreadablePresetBytesLeftAsTheyAre();
    void notARegularFileFailsAtOnce();
    void fileInfoAfterAFailedLoadNeverOpensAFifo_data();
    void fileInfoAfterAFailedLoadNeverOpensAFifo();
    void settingsPathThatIsAFifoIsLeftAlone();
    void contentSize_data();
    void contentSizeSaturates();
    void contentSize();
    void iniPathBesideTheLibrary();
    void nullOptionsFailTheLoad();
    void nullLayoutUsesTheViewersOwn();
    void viewDeletedWithAForeignLayout();
    void viewerDeletedBeforeAForeignView();

private:
    // The settings file is the test's own unless another path is given.
    TestViewer* makeViewer(const QString& path, double dpr = 1.0, int theme = 0, const QString& ini = QString());
    // One session in which the user changes nothing. After a first run it leaves a settings file
    // holding the defaults, which later steps use as their starting point.
    void openAndClose()
    {
        TestViewer* viewer = makeViewer(kFixture);
        ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
        delete viewer;
    }
    QString iniFile() const { return dir.filePath(QStringLiteral("glyphary.ini")); }
    // Lives as long as the test object, so files made by one test or data row are still there for
    // the next. Tests that create a FIFO or a link under a fixed name remove the old one first.
    QTemporaryDir dir;
    // Parent of the viewers from makeViewer. A check that fails returns before the test's own
    // delete, and the viewer then goes with this widget in cleanup().
    QWidget* host = nullptr;
};

// Prepares the viewer but does not load it, so that a test can attach a recorder or ask for the
// file information first.
TestViewer* TestPluginViewer::makeViewer(const QString& path, double dpr, int theme, const QString& ini)
{
    auto* viewer = new TestViewer(ini.isEmpty() ? iniFile() : ini, host);
    ViewOptionsRecord record;
    record.path = path;
    record.dpr = dpr;
    record.theme = theme;
    ViewerHost::prepare(viewer, record);
    return viewer;
}

// Runs before each test function and each data row, so every row starts without a settings file,
// as on a first run.
void TestPluginViewer::init()
{
    QVERIFY(dir.isValid());
    QFile::remove(iniFile());
    host = new QWidget;
}

// Runs after a failed test too, which is why the message handler is reset here: a test that
// stopped halfway would otherwise leave its own handler in place for the next.
void TestPluginViewer::cleanup()
{
    delete host;
    host = nullptr;
    qInstallMessageHandler(nullptr);
}

// In the table of written values: the key is absent after the close.
const QVariant kAbsent;

// What the file holds under a key, read the way the viewer reads it (an unquoted comma makes
// QSettings read a list).
QString storedText(QSettings& settings, const QString& key)
{
    // "Hello, world" without quotes is read as the two entries "Hello" and "world"; joining them
    // with a comma and a space restores the text as written.
    const QVariant value = settings.value(key);
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// What the view shows for every key of the settings file.
QVariantMap shownValues(FontWidget* view)
{
    // The names are those of the settings file, so one comparison of maps covers all the settings
    // and a value changed by accident shows as well.
    return {{"font_size", view->getCurrentFontSize()},
            {"collapsed", view->isCollapsed()},
            {"line_height", view->getLineHeight()},
            {"letter_spacing", view->getLetterSpacing()},
            {"user_text", view->getLastEditedText()},
            {"waterfall_enabled", view->isWaterfallEnabled()},
            {"invert_preview", view->isInvertPreview()},
            {"show_outline_points", view->isShowOutlinePoints()},
            {"char_cell_size", view->charCellSizeDp()},
            {"hidden_guides", view->hiddenGuideIds()}};
}

// What a viewer shows without a settings file. Tests state their expectations as differences from
// this map, so a changed default has to be changed here and in the first-run row.
const QVariantMap kDefaultsShown{{"font_size", 16},
                                 {"collapsed", false},
                                 {"line_height", 1.4},
                                 {"letter_spacing", 0.0},
                                 {"user_text", QString()},
                                 {"waterfall_enabled", false},
                                 {"invert_preview", false},
                                 {"show_outline_points", false},
                                 {"char_cell_size", 44},
                                 {"hidden_guides", QStringList()}};

QVariantMap withShown(std::initializer_list<std::pair<QString, QVariant>> changes)
{
    // Works on a copy; insert() replaces the default stored under the same key.
    QVariantMap shown = kDefaultsShown;
    for (const auto& [key, value] : changes)
        shown.insert(key, value);
    return shown;
}

void TestPluginViewer::settingsRestoreAndSave_data()
{
    // The INI lines written before the load; what the view shows after it; what the file holds
    // after the close.
    QTest::addColumn<QString>("ini");
    // The whole map is compared, so a row also checks that its setting leaves the others at their
    // defaults.
    QTest::addColumn<QVariantMap>("shown");
    // Holds just the keys a row is about. Other keys in the file are not compared, except in the
    // first-run row, which lists them all.
    QTest::addColumn<QVariantMap>("written");

    const QVariantMap firstRun{{"font_size", "16"},
                               {"collapsed", "false"},
                               {"line_height", "1.4"},
                               {"letter_spacing", "0"},
                               {"user_text", ""},
                               {"waterfall_enabled", "false"},
                               {"invert_preview", "false"},
                               {"show_outline_points", "false"},
                               {"char_cell_size", "44"},
                               {"hidden_guides", kAbsent}};
    // An empty text means that no settings file is created before the load, which differs from an
    // empty file.
    QTest::newRow("first run") << QString() << kDefaultsShown << firstRun;
    // An integer out of range is ignored but not corrected: the view shows 16 while the file keeps
    // 0. With the rows for 1, 999 and 1000 this fixes the accepted sizes at 1 to 999.
    QTest::newRow("font_size 0 kept") << "font_size=0" << kDefaultsShown << QVariantMap{{"font_size", "0"}};
    QTest::newRow("font_size 1000 kept")
        << "font_size=1000" << kDefaultsShown << QVariantMap{{"font_size", "1000"}};
    QTest::newRow("font_size text kept") << "font_size=abc" << kDefaultsShown << QVariantMap{{"font_size", "abc"}};
    QTest::newRow("font_size 999 used")
        << "font_size=999" << withShown({{"font_size", 999}}) << QVariantMap{{"font_size", "999"}};
    QTest::newRow("font_size 1 used")
        << "font_size=1" << withShown({{"font_size", 1}}) << QVariantMap{{"font_size", "1"}};
    // Together with the rows for 28, 80 and 81 this fixes the accepted cell sizes at 28 to 80,
    // again leaving a refused value in the file.
    QTest::newRow("char_cell_size 27 kept")
        << "char_cell_size=27" << kDefaultsShown << QVariantMap{{"char_cell_size", "27"}};
    QTest::newRow("char_cell_size 81 kept")
        << "char_cell_size=81" << kDefaultsShown << QVariantMap{{"char_cell_size", "81"}};
    QTest::newRow("char_cell_size text kept")
        << "char_cell_size=big" << kDefaultsShown << QVariantMap{{"char_cell_size", "big"}};
    QTest::newRow("char_cell_size 28 used")
        << "char_cell_size=28" << withShown({{"char_cell_size", 28}}) << QVariantMap{{"char_cell_size", "28"}};
    QTest::newRow("char_cell_size 80 used")
        << "char_cell_size=80" << withShown({{"char_cell_size", 80}}) << QVariantMap{{"char_cell_size", "80"}};
    QTest::newRow("char_cell_size 60 used")
        << "char_cell_size=60" << withShown({{"char_cell_size", 60}}) << QVariantMap{{"char_cell_size", "60"}};
    // Unlike the sizes above, an unusable line height is replaced in the file by the default, 1.4.
    // The same goes for letter spacing, which becomes 0.
    QTest::newRow("line_height nan") << "line_height=nan" << kDefaultsShown << QVariantMap{{"line_height", "1.4"}};
    QTest::newRow("line_height inf") << "line_height=inf" << kDefaultsShown << QVariantMap{{"line_height", "1.4"}};
    QTest::newRow("line_height text") << "line_height=x" << kDefaultsShown << QVariantMap{{"line_height", "1.4"}};
    QTest::newRow("line_height 2") << "line_height=2" << withShown({{"line_height", 2.0}})
                                   << QVariantMap{{"line_height", "2"}};
    QTest::newRow("letter_spacing inf")
        << "letter_spacing=inf" << kDefaultsShown << QVariantMap{{"letter_spacing", "0"}};
    QTest::newRow("letter_spacing 3")
        << "letter_spacing=3" << withShown({{"letter_spacing", 3.0}}) << QVariantMap{{"letter_spacing", "3"}};
    // An empty list is stored as no key at all, so a key present with an empty value is removed on
    // close.
    QTest::newRow("hidden_guides empty removed")
        << "hidden_guides=" << kDefaultsShown << QVariantMap{{"hidden_guides", kAbsent}};
    QTest::newRow("hidden_guides list")
        << "hidden_guides=baseline, bbox" << withShown({{"hidden_guides", QStringList{"baseline", "bbox"}}})
        << QVariantMap{{"hidden_guides", "baseline, bbox"}};
    // An unquoted comma makes QSettings read a list; the text must survive as one text.
    QTest::newRow("user_text with comma")
        << "user_text=Hello, world" << withShown({{"user_text", QStringLiteral("Hello, world")}})
        << QVariantMap{{"user_text", "Hello, world"}};
    QTest::newRow("waterfall on") << "waterfall_enabled=true" << withShown({{"waterfall_enabled", true}})
                                  << QVariantMap{{"waterfall_enabled", "true"}};
    QTest::newRow("invert on") << "invert_preview=true" << withShown({{"invert_preview", true}})
                               << QVariantMap{{"invert_preview", "true"}};
    QTest::newRow("outline points on") << "show_outline_points=true"
                                       << withShown({{"show_outline_points", true}})
                                       << QVariantMap{{"show_outline_points", "true"}};
    QTest::newRow("collapsed") << "collapsed=true" << withShown({{"collapsed", true}})
                               << QVariantMap{{"collapsed", "true"}};
}

void TestPluginViewer::settingsRestoreAndSave()
{
    QFETCH(QString, ini);
    QFETCH(QVariantMap, shown);
    QFETCH(QVariantMap, written);

    // The file is closed at the end of this block, which puts its content on disk before the
    // viewer reads it.
    if (!ini.isEmpty()) {
        QFile file(iniFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + ini.toUtf8() + "\n");
    }
    // Checks the premise of the comma row: if QSettings gave back a single text here, the row
    // would pass without testing anything.
    if (ini.startsWith(QLatin1String("user_text=")))
        QCOMPARE(QSettings(iniFile(), QSettings::IniFormat).value("user_text").metaType(),
                 QMetaType::fromType<QStringList>());

    TestViewer* viewer = makeViewer(kFixture);
    Commands commands(viewer);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    // Exactly one result per load; a second one would make a host handle the load twice.
    QCOMPARE(commands.count(ViewCommand::LoadResult), 1);
    QCOMPARE(commands.received.first().second.toInt(), int(ViewCommand::LoadOk));

    auto* view = viewer->findChild<FontWidget*>();
    QVERIFY(view);
    QCOMPARE(shownValues(view), shown);
    // The values are written when the viewer closes, so the file is examined after this line and
    // the view before it.
    delete viewer;

    QSettings settings(iniFile(), QSettings::IniFormat);
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        // An invalid QVariant is the kAbsent marker. It is tested before the comparison because
        // its text would be empty and so look like an empty value.
        if (!it.value().isValid()) {
            QVERIFY2(!settings.contains(it.key()), qPrintable(it.key()));
            continue;
        }
        QVERIFY2(settings.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(storedText(settings, it.key()), it.value().toString());
    }
}

void TestPluginViewer::everyKeyRoundTrips()
{
    // Every key with a value other than its default, set by the user in one session: the next
    // session shows them all, and its close (changing nothing) leaves the file byte for byte.
    const QString text = QStringLiteral("Grüße, 世界, Привет — \"quoted\", a\\b\nsecond line");
    TestViewer* viewer = makeViewer(kFixture);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    auto* view = viewer->findChild<FontWidget*>();
    QVERIFY(view);
    // These setters stand in for the user. Each value differs from its default, so a key that was
    // not saved would come back as the default and fail the comparison.
    view->setCurrentFontSize(24);
    view->setCollapsed(true);
    view->setLineHeight(2.0);
    view->setLetterSpacing(3.0);
    view->setCurrentText(text);
    view->setWaterfallEnabled(true);
    view->setInvertPreview(true);
    view->setShowOutlinePoints(true);
    view->setCharCellSizeDp(60);
    view->setHiddenGuideIds({QStringLiteral("baseline"), QStringLiteral("bbox")});
    const QVariantMap expected{{"font_size", 24},
                               {"collapsed", true},
                               {"line_height", 2.0},
                               {"letter_spacing", 3.0},
                               {"user_text", text},
                               {"waterfall_enabled", true},
                               {"invert_preview", true},
                               {"show_outline_points", true},
                               {"char_cell_size", 60},
                               {"hidden_guides", QStringList{"baseline", "bbox"}}};
    // Checked before the close as well, so that a setter that refused its value is not mistaken
    // for a failure to save or restore.
    QCOMPARE(shownValues(view), expected);
    delete viewer;

    // Taken between the two sessions. The second one only reads, so both the bytes and the old
    // time must survive it.
    const FileState before = ageFile(iniFile());
    viewer = makeViewer(kFixture);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    view = viewer->findChild<FontWidget*>();
    QVERIFY(view);
    QCOMPARE(shownValues(view), expected);
    delete viewer;
    const FileState after = fileState(iniFile());
    QCOMPARE(after.bytes, before.bytes);
    QCOMPARE(after.modified, before.modified);
}

// The rows cover a missing key, the three kinds of refused value and an accepted one. None of them
// is 24, so picking 24 is a real change each time.
void TestPluginViewer::userChangeWritesBack_data()
{
    QTest::addColumn<QString>("ini");
    QTest::newRow("absent") << QString();
    QTest::newRow("0") << "font_size=0";
    QTest::newRow("1000") << "font_size=1000";
    QTest::newRow("text") << "font_size=abc";
    QTest::newRow("valid") << "font_size=999";
}

// A stored size that is not used stays in the file only until the user picks a size.
void TestPluginViewer::userChangeWritesBack()
{
    QFETCH(QString, ini);
    if (!ini.isEmpty()) {
        QFile file(iniFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + ini.toUtf8() + "\n");
    }
    TestViewer* viewer = makeViewer(kFixture);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    auto* view = viewer->findChild<FontWidget*>();
    QVERIFY(view);
    // Created after the load, so it counts the user's change and not the restoring of the stored
    // size.
    QSignalSpy changed(view, &FontWidget::sigFontSizeChanged);
    view->setCurrentFontSize(24);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(view->getCurrentFontSize(), 24);
    delete viewer;
    QCOMPARE(QSettings(iniFile(), QSettings::IniFormat).value("font_size").toString(), QStringLiteral("24"));
}

void TestPluginViewer::failedLoadWritesNothing()
{
    const QString notAFont = dir.filePath(QStringLiteral("notafont.ttf"));
    QFile file(notAFont);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is not a font, only a text with a font's suffix\n");
    // Closed before the load so that the text is on disk; otherwise the viewer might find an empty
    // file and fail for a different reason.
    file.close();

    TestViewer* viewer = makeViewer(notAFont);
    Commands commands(viewer);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    QCOMPARE(commands.received.size(), 1);
    QCOMPARE(commands.received.first().first, int(ViewCommand::LoadResult));
    QCOMPARE(commands.received.first().second.toInt(), int(ViewCommand::LoadFailed));
    // After a failed load the request for file information is met with silence, not with an empty
    // list.
    viewer->loadFileInfo();
    QCOMPARE(commands.received.size(), 1);
    delete viewer;
    // The defaults shown by a view without a font must not be saved, or a failed first run would
    // create a settings file.
    QVERIFY(!QFile::exists(iniFile()));
}

void TestPluginViewer::logLines()
{
    const QString notAFont = dir.filePath(QStringLiteral("empty.otf"));
    // Opening for writing creates the file, and the temporary QFile closes it at once, leaving a
    // font of zero bytes.
    QFile(notAFont).open(QIODevice::WriteOnly);

    capturedLog.clear();
    qInstallMessageHandler(captureMessages);
    // The failing viewer comes first and both remain alive, so their addresses differ and the
    // logged one can be matched to the right viewer.
    TestViewer* failed = makeViewer(notAFont);
    ViewerHost::load(failed, ViewerHost::ownLayout(failed), nullptr);
    TestViewer* loaded = makeViewer(kFixture);
    ViewerHost::load(loaded, ViewerHost::ownLayout(loaded), nullptr);
    qInstallMessageHandler(nullptr);

    // TestViewer has no Q_OBJECT, so its meta-object, and with it the logged class name, is that
    // of Glyphary.
    const QRegularExpression elapsed(
        QStringLiteral("^\\[wnd\\] \\[timer\\] elapsed: Glyphary\\(0x[0-9a-f]+\\) \\d+ ms$"));
    const QRegularExpression version(
        QStringLiteral("^\\[Glyphary\\] version: 1\\.5\\.1 commit: ([0-9a-f]{7,}|unknown)$"));
    QStringList elapsedLines = capturedLog.filter(QStringLiteral("[wnd] [timer] elapsed:"));
    QCOMPARE(elapsedLines.size(), 1);
    QVERIFY2(elapsed.match(elapsedLines.first()).hasMatch(), qPrintable(elapsedLines.first()));
    // The line names the viewer that loaded, not the one that failed.
    QString address;
    // Writes the pointer through the same kind of output as the log line. The temporary QDebug
    // ends with the statement, so the text is complete on the next line.
    QDebug(&address).nospace() << static_cast<QWidget*>(loaded);
    QVERIFY2(elapsedLines.first().contains(address), qPrintable(address));
    const QStringList versionLines = capturedLog.filter(QStringLiteral("version:"));
    // Two loads were made, one failed and one successful, yet a single version line is expected.
    QCOMPARE(versionLines.size(), 1);
    QVERIFY2(version.match(versionLines.first()).hasMatch(), qPrintable(versionLines.first()));
}

// A line is due when the command is 0 and its data converts to the number 1. The last two rows
// keep the data at 1 and change the command, to show that both parts count.
void TestPluginViewer::elapsedLine_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("lines");
    QTest::newRow("loaded") << 0 << QVariant(1) << 1;
    QTest::newRow("loaded as text") << 0 << QVariant(QStringLiteral("1")) << 1;
    QTest::newRow("failed") << 0 << QVariant(2) << 0;
    QTest::newRow("no data") << 0 << QVariant() << 0;
    QTest::newRow("not a number") << 0 << QVariant(QStringLiteral("x")) << 0;
    QTest::newRow("toast 1") << 7 << QVariant(1) << 0;
    QTest::newRow("file info 1") << 3 << QVariant(1) << 0;
}

void TestPluginViewer::elapsedLine()
{
    QFETCH(int, command);
    QFETCH(QVariant, data);
    QFETCH(int, lines);
    BareViewer viewer;
    // Marks the start as now, which keeps the logged time small; the bound of 60000 ms below would
    // fail if the mark were ignored.
    ViewerHost::setStartMark(&viewer, std::chrono::steady_clock::now());
    capturedLog.clear();
    qInstallMessageHandler(captureMessages);
    // One line per emission.
    viewer.send(command, data);
    // The second identical command must log again: with one line expected per command, two sends
    // give two lines, and the rows with 0 stay at 0.
    viewer.send(command, data);
    qInstallMessageHandler(nullptr);
    QCOMPARE(capturedLog.size(), 2 * lines);
    for (const QString& line : std::as_const(capturedLog)) {
        const QRegularExpressionMatch match = kElapsedLine.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QVERIFY(match.captured(1).toLongLong() < 60000);
    }
}

void TestPluginViewer::elapsedFromTheEpoch()
{
    // A host that never sets the start mark gets the time since the steady clock's epoch.
    BareViewer viewer;
    // Taken before the command is sent and cut down to whole milliseconds in the same way, so the
    // logged number cannot be smaller even if both fall within one millisecond.
    const qint64 before = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
    capturedLog.clear();
    qInstallMessageHandler(captureMessages);
    viewer.send(0, QVariant(1));
    qInstallMessageHandler(nullptr);
    QCOMPARE(capturedLog.size(), 1);
    const QRegularExpressionMatch match = kElapsedLine.match(capturedLog.first());
    QVERIFY2(match.hasMatch(), qPrintable(capturedLog.first()));
    QVERIFY(match.captured(1).toLongLong() >= before);
}

void TestPluginViewer::commands()
{
    TestViewer* viewer = makeViewer(kFixture);
    Commands commands(viewer);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    QCOMPARE(commands.received.size(), 1);

    // Asked twice on purpose: the information is sent once and the second request is ignored.
    viewer->loadFileInfo();
    viewer->loadFileInfo();
    QCOMPARE(commands.count(ViewCommand::FileInfo), 1);
    const QVariant info = commands.received.last().second;
    // The list travels inside a QVariant, where a receiver can look the type up by name. The exact
    // spelling is therefore part of the interface, and the next check confirms that it is
    // registered.
    QCOMPARE(QByteArray(info.metaType().name()), QByteArray("QList<std::pair<QString,QString>>"));
    QCOMPARE(QMetaType::fromName("QList<std::pair<QString,QString>>"), info.metaType());
    const auto list = info.value<ViewCommand::FileInfoList>();
    QVERIFY(list.size() >= 3);
    QCOMPARE(list.first().first, QStringLiteral("Copyright"));
    QVERIFY(list.first().second.startsWith(QStringLiteral("Copyright (c) Glyphary fixture")));
    const auto records = viewer->findChild<FontWidget*>()->readNameRecords();
    // The command must carry the same records in the same order as the view reads them, as pairs
    // of label and value.
    QCOMPARE(list.size(), records.size());
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(list.at(i).first, records.at(i).label);
        QCOMPARE(list.at(i).second, records.at(i).value);
    }

    // Covers a plain text, one that looks like markup and must pass unchanged, and an empty one,
    // which is still sent.
    const QStringList toasts{QStringLiteral("Copied"), QStringLiteral("<b>not markup</b>"), QString()};
    for (const QString& text : toasts)
        emit viewer->findChild<FontWidget*>()->sigToast(text);
    QCOMPARE(commands.count(ViewCommand::Toast), int(toasts.size()));
    for (int i = 0; i < toasts.size(); ++i) {
        // Counts back from the end. One load result, one file information and three toasts make 5
        // commands, so the first toast is at 5 - 3 + 0 = 2.
        const auto& command = commands.received.at(commands.received.size() - toasts.size() + i);
        QCOMPARE(command.first, int(ViewCommand::Toast));
        QCOMPARE(command.second.metaType(), QMetaType::fromType<QString>());
        QCOMPARE(command.second.toString(), toasts.at(i));
    }
    delete viewer;
}

void TestPluginViewer::fileInfoBeforeLoad()
{
    TestViewer* viewer = makeViewer(kFixture);
    Commands commands(viewer);
    // The information comes from the path in the options, so it is available before there is a
    // loaded view.
    viewer->loadFileInfo();
    QCOMPARE(commands.received.size(), 1);
    QCOMPARE(commands.received.first().first, int(ViewCommand::FileInfo));
    QCOMPARE(commands.received.first().second.value<ViewCommand::FileInfoList>().first().first,
             QStringLiteral("Copyright"));
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    // Loading does not reset the request already answered, so the count stays at 1.
    viewer->loadFileInfo();
    QCOMPARE(commands.count(ViewCommand::FileInfo), 1);

    // A file without records sends nothing, and asking again does not retry.
    TestViewer* empty = makeViewer(dir.filePath(QStringLiteral("missing.ttf")));
    Commands none(empty);
    empty->loadFileInfo();
    empty->loadFileInfo();
    QVERIFY(none.received.isEmpty());
    delete empty;
    delete viewer;
}


void TestPluginViewer::unchangedCloseWritesNothing()
{
    // The first run writes the file; a run that changes nothing leaves it as it is, to the byte
    // and to the modification time.
    openAndClose();
    QVERIFY(QFile::exists(iniFile()));
    const FileState before = ageFile(iniFile());
    // Guards the comparison below: two empty states would be equal and prove nothing.
    QVERIFY(!before.bytes.isEmpty());

    TestViewer* viewer = makeViewer(kFixture);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    delete viewer;
    const FileState after = fileState(iniFile());
    QCOMPARE(after.bytes, before.bytes);
    QCOMPARE(after.modified, before.modified);

    // A changed value is written, and only that.
    viewer = makeViewer(kFixture);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    viewer->findChild<FontWidget*>()->setCurrentFontSize(24);
    delete viewer;
    QSettings settings(iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value("font_size").toString(), QStringLiteral("24"));
    const QByteArray changed = fileState(iniFile()).bytes;
    // The expected content is built from the earlier bytes with just the size replaced, so the
    // order of the keys and the other values must stay as they were.
    QByteArray expected = before.bytes;
    expected.replace("font_size=16", "font_size=24");
    QCOMPARE(changed, expected);
}

void TestPluginViewer::malformedFileLeftAsItIs()
{
    // A section header without its bracket: QSettings reads what it can and reports a format error.
    const QByteArray text = "[General\nfont_size=24\nline_height=2\n[Shortcuts]\ntoggle_collapse=none\n";
    {
        // The inner block closes the file, so the text has reached the disk before QSettings
        // parses it.
        QFile file(iniFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Confirms that QSettings reports this text as malformed; otherwise the rest would test an
    // ordinary file.
    QCOMPARE(QSettings(iniFile(), QSettings::IniFormat).status(), QSettings::FormatError);
    const FileState before = ageFile(iniFile());

    capturedLog.clear();
    qInstallMessageHandler(captureMessages);
    TestViewer* viewer = makeViewer(kFixture);
    Commands commands(viewer);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    QCOMPARE(commands.received.last().second.toInt(), int(ViewCommand::LoadOk));
    auto* view = viewer->findChild<FontWidget*>();
    // What could be read is used; the user's change is not written either.
    QCOMPARE(view->getCurrentFontSize(), 24);
    // A real change, from the 24 that was read to 36, gives the close something to write and so a
    // reason to touch the file.
    view->setCurrentFontSize(36);
    delete viewer;
    // The handler stays in place until the viewer is deleted, so messages from both the load and
    // the close are counted, and together they must contain the warning once.
    qInstallMessageHandler(nullptr);
    QVERIFY(capturedLog.filter(QStringLiteral("settings file not parsed, left as it is:")).size() == 1);
    const FileState after = fileState(iniFile());
    QCOMPARE(after.bytes, text);
    QCOMPARE(after.modified, before.modified);
}

void TestPluginViewer::unreadablePresetBytesLeftAsTheyAre()
{
    // Presets saved by another program in Latin-1: QSettings decodes them as U+FFFD, and a close
    // that rewrote the file would store that instead of the user's bytes.
    openAndClose();
    {
        QFile file(iniFile());
        QVERIFY(file.open(QIODevice::Append));
        // The literals are split because a hex escape takes in every hex digit after it: "\xdf"
        // followed directly by e would be read as one longer number.
        file.write("\n[Presets]\nGro\xdf" "mutter=Gr\xfc\xdf Gott, sch\xf6" "ne Gr\xfc\xdf" "e\n");
    }
    const FileState before = ageFile(iniFile());
    TestViewer* viewer = makeViewer(kFixture);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    delete viewer;
    const FileState after = fileState(iniFile());
    QCOMPARE(after.bytes, before.bytes);
    QCOMPARE(after.modified, before.modified);
}

void TestPluginViewer::notARegularFileFailsAtOnce()
{
    // A FIFO named like a font would block the GUI thread on open; a folder cannot be read.
    const QString fifo = dir.filePath(QStringLiteral("pipe.ttf"));
    // Creates the pipe with nobody at its other end, so opening it for reading in the usual way
    // would wait for a writer that does not come.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString folder = dir.filePath(QStringLiteral("folder.ttf"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString& path : {fifo, folder}) {
        TestViewer* viewer = makeViewer(path);
        Commands commands(viewer);
        // Asked before the load, when the path has not yet been rejected. It must send nothing, so
        // the load result is the one command received.
        viewer->loadFileInfo();
        ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
        QCOMPARE(commands.received.size(), 1);
        QCOMPARE(commands.received.first().second.toInt(), int(ViewCommand::LoadFailed));
        delete viewer;
    }
    QVERIFY(!QFile::exists(iniFile()));
    QFile::remove(fifo);
}

void TestPluginViewer::fileInfoAfterAFailedLoadNeverOpensAFifo_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("FIFO") << false;
    // QFileInfo follows the link: the kind is that of the FIFO.
    QTest::newRow("link to a FIFO") << true;
}

void TestPluginViewer::fileInfoAfterAFailedLoadNeverOpensAFifo()
{
    QFETCH(bool, throughLink);
    const QString fifo = dir.filePath(QStringLiteral("after.ttf"));
    // Both rows use the same name in the shared folder, and mkfifo fails when the path exists.
    QFile::remove(fifo);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QString path = fifo;
    if (throughLink) {
        path = dir.filePath(QStringLiteral("link.ttf"));
        QFile::remove(path);
        // The second argument is the link to create, the first its target; the viewer is then
        // given a path that is not a FIFO itself but leads to one.
        QVERIFY(QFile::link(fifo, path));
    }

    // Started before the viewer exists, so that its 30 seconds cover each call that might open the
    // FIFO.
    FifoWatchdog watchdog(fifo);
    TestViewer* viewer = makeViewer(path);
    Commands commands(viewer);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    QCOMPARE(commands.received.size(), 1);
    QCOMPARE(commands.received.first().second.toInt(), int(ViewCommand::LoadFailed));
    // The host asks for the file information after the failed load: nothing to send, at once.
    viewer->loadFileInfo();
    QCOMPARE(commands.received.size(), 1);
    // Every other way in refuses it too.
    QVERIFY(FontInspectorEngine::readNameRecords(path).isEmpty());
    FontInspectorEngine engine;
    // The engine and the view are also tried directly, because the refusal must not depend on the
    // viewer having checked the path first.
    QVERIFY(!engine.openFile(path));
    QCOMPARE(engine.faceCount(), 0);
    FontWidget view;
    QVERIFY(!view.init(path));
    QVERIFY(view.readNameRecords().isEmpty());
    delete viewer;
    // Called after the viewer is deleted so that its close is watched too. A false result means
    // that something did block and was released by the watchdog.
    QVERIFY2(watchdog.finish(), "a FIFO was opened for reading and blocked");
    QVERIFY(!QFile::exists(iniFile()));
}

void TestPluginViewer::settingsPathThatIsAFifoIsLeftAlone()
{
    const QString fifo = dir.filePath(QStringLiteral("settings-fifo.ini"));
    QFile::remove(fifo);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    FifoWatchdog watchdog(fifo);
    // Here the font is fine and the settings path is the FIFO, so the load has to succeed without
    // its settings.
    TestViewer* viewer = makeViewer(kFixture, 1.0, 0, fifo);
    Commands commands(viewer);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    QCOMPARE(commands.received.last().second.toInt(), int(ViewCommand::LoadOk));
    // The defaults apply, and a change is not written over the FIFO on close.
    auto* view = viewer->findChild<FontWidget*>();
    QCOMPARE(view->getCurrentFontSize(), 16);
    view->setCurrentFontSize(24);
    delete viewer;
    QVERIFY2(watchdog.finish(), "the settings FIFO was opened for reading and blocked");
    // Uses lstat, which does not follow links, to look at the path itself. A save that put a new
    // file in place of the old one would leave a regular file here.
    struct stat status = {};
    QVERIFY(::lstat(QFile::encodeName(fifo).constData(), &status) == 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

// The size is 850 by 800 times the ratio: 1.5 gives 1275 by 1200. A ratio that is zero, negative
// or not finite counts as 1, as does a viewer without options.
void TestPluginViewer::contentSize_data()
{
    QTest::addColumn<bool>("withOptions");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QSize>("size");
    QTest::newRow("no options") << false << 1.0 << QSize(850, 800);
    QTest::newRow("1") << true << 1.0 << QSize(850, 800);
    QTest::newRow("1.5") << true << 1.5 << QSize(1275, 1200);
    QTest::newRow("2") << true << 2.0 << QSize(1700, 1600);
    QTest::newRow("0") << true << 0.0 << QSize(850, 800);
    QTest::newRow("negative") << true << -2.0 << QSize(850, 800);
    QTest::newRow("nan") << true << std::numeric_limits<double>::quiet_NaN() << QSize(850, 800);
    QTest::newRow("inf") << true << std::numeric_limits<double>::infinity() << QSize(850, 800);
}

void TestPluginViewer::contentSizeSaturates()
{
    // Computed in double and saturated at the largest widget size, never wrapped around (the
    // content size alone: a view at such a ratio would ask for images beyond any memory).
    const std::pair<double, QSize> cases[] = {
        {1e300, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)},
        {std::numeric_limits<double>::max(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)},
        {1e5, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)},
        {1e-300, QSize(0, 0)},
    };
    // 850 times 1e5 is 85,000,000, beyond QWIDGETSIZE_MAX (16,777,215), so both sides stop there.
    // The ratio 1e-300 is positive and finite, so it is not replaced by 1 and the size comes down
    // to 0.
    for (const auto& [dpr, size] : cases) {
        TestViewer* viewer = makeViewer(kFixture, dpr);
        QCOMPARE(viewer->getContentSize(), size);
        delete viewer;
    }
}

void TestPluginViewer::contentSize()
{
    QFETCH(bool, withOptions);
    QFETCH(double, dpr);
    QFETCH(QSize, size);
    // The second form skips the preparation step, so the viewer has no options at all; a record
    // with default values would not be the same case.
    TestViewer* viewer = withOptions ? makeViewer(kFixture, dpr) : new TestViewer(iniFile(), host);
    QCOMPARE(viewer->getContentSize(), size);
    QCOMPARE(viewer->name(), QStringLiteral("glyphary"));
    if (withOptions) {
        // The view takes the same ratio on load; a non-finite one must not reach it.
        Commands commands(viewer);
        ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
        QCOMPARE(commands.count(ViewCommand::LoadResult), 1);
        QCOMPARE(commands.received.first().second.toInt(), int(ViewCommand::LoadOk));
        // Passes the raw ratio again by the other route. An unusable one must be treated as it was
        // on load, leaving the size unchanged.
        viewer->updateDPR(dpr);
        QCOMPARE(viewer->getContentSize(), size);
    }
    delete viewer;
}

void TestPluginViewer::iniPathBesideTheLibrary()
{
    // The braces are needed: with parentheses the line would declare a function instead of a
    // viewer. The empty path makes it use the plugin's own location.
    TestViewer viewer{QString()};
    const QString dllDir = kestrin::getDLLPath();
    QVERIFY(!dllDir.isEmpty());
    // The file name is appended with its own slash, so a folder ending in one would give a doubled
    // separator.
    QVERIFY(!dllDir.endsWith(QLatin1Char('/')));
    // Linked statically, the code lives in the test executable.
    QCOMPARE(dllDir, QCoreApplication::applicationDirPath());
    QCOMPARE(viewer.defaultIniPath(), dllDir + QStringLiteral("/glyphary.ini"));
}

void TestPluginViewer::nullOptionsFailTheLoad()
{
    // Made without makeViewer because that would supply options, and their absence is what is
    // tested.
    auto* viewer = new TestViewer(iniFile(), host);
    Commands commands(viewer);
    ViewerHost::load(viewer, ViewerHost::ownLayout(viewer), nullptr);
    QCOMPARE(commands.received.size(), 1);
    QCOMPARE(commands.received.first().second.toInt(), int(ViewCommand::LoadFailed));
    // The failed load has left no file to describe, so the count of commands must stay at 1.
    viewer->loadFileInfo();
    QCOMPARE(commands.received.size(), 1);
    // The view exists, empty: a copy finds no page and says so.
    viewer->onCopyTriggered();
    QCOMPARE(commands.received.size(), 2);
    QCOMPARE(commands.received.last().first, int(ViewCommand::Toast));
    QCOMPARE(commands.received.last().second.toString(), QStringLiteral("Failed to copy preview"));
    delete viewer;
    QVERIFY(!QFile::exists(iniFile()));
}

void TestPluginViewer::nullLayoutUsesTheViewersOwn()
{
    TestViewer* viewer = makeViewer(kFixture);
    QHBoxLayout toolbar;
    // A null layout means the viewer places the view in its own layout. The toolbar is passed
    // along to see what the load adds to it.
    ViewerHost::load(viewer, nullptr, &toolbar);
    auto* view = viewer->findChild<FontWidget*>();
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), viewer);
    // indexOf gives -1 for a widget that is not in the layout. Having the viewer as parent would
    // not be enough, since a child outside the layout would not be sized with it.
    QVERIFY(ViewerHost::ownLayout(viewer)->indexOf(view) >= 0);
    // The plugin adds one stretch to the host's toolbar and nothing else.
    QCOMPARE(toolbar.count(), 1);
    QVERIFY(toolbar.itemAt(0)->spacerItem());
    delete viewer;
}

void TestPluginViewer::viewDeletedWithAForeignLayout()
{
    auto* other = new QWidget;
    auto* otherLayout = new QVBoxLayout(other);
    TestViewer* viewer = makeViewer(kFixture);
    Commands commands(viewer);
    ViewerHost::load(viewer, otherLayout, nullptr);
    QCOMPARE(commands.received.size(), 1);
    // A QPointer becomes null when its object is destroyed, so the test can see that the view went
    // with the foreign widget.
    QPointer<FontWidget> view = other->findChild<FontWidget*>();
    QVERIFY(view);
    // Deletes the layout and the view along with their parent while the viewer is still alive,
    // leaving it without the view it had loaded.
    delete other;
    QVERIFY(!view);

    // Every host call after the view is gone is harmless, and nothing is written on close.
    viewer->onCopyTriggered();
    viewer->updateDPR(2.0);
    viewer->updateTheme(1);
    viewer->loadFileInfo();
    // The file information is still sent once with the view gone, so it must not depend on reading
    // through the view.
    QCOMPARE(commands.count(ViewCommand::FileInfo), 1);
    delete viewer;
    // Without the view there are no current values to save. Either there is no file or it lacks
    // this key, which a normal close writes even when the text is empty.
    QVERIFY(!QFile::exists(iniFile()) || !QSettings(iniFile(), QSettings::IniFormat).contains("user_text"));
}

void TestPluginViewer::viewerDeletedBeforeAForeignView()
{
    auto* other = new QWidget;
    auto* otherLayout = new QVBoxLayout(other);
    TestViewer* viewer = makeViewer(kFixture);
    Commands commands(viewer);
    ViewerHost::load(viewer, otherLayout, nullptr);
    QPointer<FontWidget> view = other->findChild<FontWidget*>();
    QVERIFY(view);
    // The reverse order of the previous test: the view belongs to the other widget and outlives
    // the viewer that created it.
    delete viewer;
    // The view lives on in the host's widget; the viewer wrote its settings on the way out.
    QVERIFY(view);
    QVERIFY(QSettings(iniFile(), QSettings::IniFormat).contains("font_size"));
    // Its signals no longer reach the viewer that is gone.
    emit view->sigToast(QStringLiteral("after the viewer"));
    // Changes a value the viewer would have reacted to. A connection that still led to the deleted
    // viewer would use freed memory here.
    view->setCurrentFontSize(30);
    delete other;
}

// Creates a QApplication before the tests run, which the widgets need. The include after it
// supplies the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestPluginViewer)
#include "tst_plugin_viewer.moc"
