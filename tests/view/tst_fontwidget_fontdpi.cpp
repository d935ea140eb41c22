// The header at ratio 2 as a host that scales by the system's font DPI gives it (192 dpi, no Qt
// scaling): the selectors size from their text at that DPI.

#include "namestest.h"

#include <QApplication>
#include <QtTest>

class TestFontWidgetFontDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void combosShowTheirText_data();
    void combosShowTheirText();
    void longFamilyKeepsTheWidth_data();
    void longFamilyKeepsTheWidth();
    void writingSystemsKeepTheWidth_data();
    void writingSystemsKeepTheWidth();
};

void TestFontWidgetFontDpi::initTestCase()
{
    QWidget probe;
    QCOMPARE(probe.logicalDpiY(), 192);
    QCOMPARE(probe.devicePixelRatioF(), 1.0);
}

void TestFontWidgetFontDpi::combosShowTheirText_data()
{
    namestest::addComboRows();
}

void TestFontWidgetFontDpi::combosShowTheirText()
{
    QFETCH(QString, path);
    QFETCH(bool, dark);
    auto view = namestest::openAt(path, 2.0, dark);
    QVERIFY(view);
    namestest::verifyCombosShowTheirText(*view);
}

void TestFontWidgetFontDpi::longFamilyKeepsTheWidth_data()
{
    namestest::addThemeRows();
}

void TestFontWidgetFontDpi::longFamilyKeepsTheWidth()
{
    QFETCH(bool, dark);
    namestest::verifyLongFamilyKeepsTheWidth(2.0, dark);
}

void TestFontWidgetFontDpi::writingSystemsKeepTheWidth_data()
{
    namestest::addThemeRows();
}

void TestFontWidgetFontDpi::writingSystemsKeepTheWidth()
{
    QFETCH(bool, dark);
    namestest::verifyWritingSystemsKeepTheWidth(2.0, dark);
}

int main(int argc, char** argv)
{
    // Before the application exists, without Qt's own scaling.
    qputenv("QT_FONT_DPI", "192");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    TestFontWidgetFontDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontwidget_fontdpi.moc"
