/*
 * Checks the helpers that read a code point from text and bring a viewer's page to the front. A
 * minimal viewer holding nothing but numbered tabs takes the place of a real one, so each test
 * picks the page count and reads the current tab directly. Failed calls must return false, name
 * the reason and leave the current page alone.
 */
#include "host/pagedriver.h"
#include "plugin/viewerbase.h"

#include <QTabWidget>
#include <QTest>

// A viewer whose only content is a tab widget of the given number of pages.
class PagesViewer : public ViewerBase
{
public:
    explicit PagesViewer(int pages) : ViewerBase(nullptr)
    {
        tabs = new QTabWidget(this);
        // The driver is handed only the viewer, and the object name lets the tab widget be looked
        // up among its children.
        tabs->setObjectName(QStringLiteral("tabWidget"));
        for (int i = 0; i < pages; ++i)
            tabs->addTab(new QWidget, QString::number(i));
    }
    QString name() override { return QStringLiteral("pages"); }
    QSize getContentSize() override { return {}; }
    QTabWidget* tabs = nullptr;

protected:
    void loadImpl(QBoxLayout*, QHBoxLayout*) override {}
};

class TestHostPageDriver : public QObject
{
    Q_OBJECT

private slots:
    void parseCodePoint_data();
    void parseCodePoint();
    void showPage();
    void selectWithoutCharactersPage();
};

// Zero is the answer for unusable text, which is why U+0000 itself counts as unusable. A prefix is
// required, so "e9" gives 0 although it is valid hex, and "U+0000041" is refused for its seven
// digits although the value would fit.
void TestHostPageDriver::parseCodePoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("cp");
    QTest::newRow("U+") << "U+0041" << 0x41u;
    QTest::newRow("lower u+") << "u+1f600" << 0x1F600u;
    QTest::newRow("0x") << "0X41" << 0x41u;
    QTest::newRow("bare hex") << "e9" << 0u;
    QTest::newRow("last") << "U+10FFFF" << 0x10FFFFu;
    QTest::newRow("beyond") << "U+110000" << 0u;
    QTest::newRow("too long") << "U+0000041" << 0u;
    QTest::newRow("character") << "A" << 0u;
    QTest::newRow("zero") << "U+0000" << 0u;
    QTest::newRow("not hex") << "U+G1" << 0u;
    QTest::newRow("empty") << "U+" << 0u;
    QTest::newRow("spaces") << "  U+0041 " << 0x41u;
}

void TestHostPageDriver::parseCodePoint()
{
    QFETCH(QString, text);
    QFETCH(uint, cp);
    QCOMPARE(pagedriver::parseCodePoint(text), cp);
}

void TestHostPageDriver::showPage()
{
    PagesViewer viewer(5);
    QString error;
    QVERIFY(pagedriver::showPage(&viewer, QStringLiteral("sample"), &error));
    QCOMPARE(viewer.tabs->currentIndex(), 2);
    QVERIFY(pagedriver::showPage(&viewer, QStringLiteral("glyph"), &error));
    QCOMPARE(viewer.tabs->currentIndex(), 4);
    // Page names are case-sensitive, and the failed call must leave tab 4 in front.
    QVERIFY(!pagedriver::showPage(&viewer, QStringLiteral("Glyph"), &error));
    QVERIFY(error.contains(QLatin1String("unknown page")));
    QCOMPARE(viewer.tabs->currentIndex(), 4);

    PagesViewer fewer(3);
    QVERIFY(!pagedriver::showPage(&fewer, QStringLiteral("characters"), &error));
    QCOMPARE(error, QStringLiteral("the viewer has no characters page"));
    // With neither a viewer nor a place for the error, the call must still just return false.
    QVERIFY(!pagedriver::showPage(nullptr, QStringLiteral("text"), nullptr));
}

void TestHostPageDriver::selectWithoutCharactersPage()
{
    PagesViewer viewer(3);
    QString error;
    // 0x41 is a valid code point, so the missing page is the only thing that can fail.
    QVERIFY(!pagedriver::selectCodePoint(&viewer, 0x41, &error));
    QCOMPARE(error, QStringLiteral("the viewer has no characters page"));
}

// The tab widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestHostPageDriver)
#include "tst_host_pagedriver.moc"
