// The whole viewer given fonts with absurd glyphs: every page draws, copies and exports without
// crashing (the text editor and the sample rows rasterise the face themselves, so the face is
// registered with those glyphs emptied), and the ordinary glyphs beside them still draw ink.

#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "tests/view/viewtest.h"
#include "tests/widgetkit/craftedtest.h"
#include "view/fontwidget.h"
#include "widgetkit/fontui.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Pixels darker than mid grey: glyph ink of the light theme.
int darkPixels(const QImage& image)
{
    int count = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            if (c.alpha() > 200 && c.lightness() < 80) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

class TestFontWidgetCrafted : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageDrawsCopiesAndExports_data();
    void everyPageDrawsCopiesAndExports();
};

void TestFontWidgetCrafted::initTestCase()
{
    fontui::setWin11OrLaterOverrideForTest(false);
}

void TestFontWidgetCrafted::everyPageDrawsCopiesAndExports_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("selected");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("ink");

    using namespace viewtest::pages;
    const struct
    {
        const char* name;
        QString path;
        QString text;
        uint absurd;
    } fonts[] = {
        {"delta", craftedtest::deltaPath(), QStringLiteral("AXYA"), 0x58},
        {"tiny em", craftedtest::tinyPath(), QStringLiteral("AZARAM"), 0x5A},
        {"cff", craftedtest::cffPath(), QStringLiteral("AXAW"), 0x58},
    };
    for (const auto& font : fonts) {
        for (const int page : {TextPage, WaterfallPage, SamplePage, CharactersPage, GlyphPage}) {
            // The text pages show ordinary boxes beside the absurd glyphs; the grid's and the
            // canvas's images are of the absurd glyph itself.
            const bool ink = page == TextPage || page == WaterfallPage || page == SamplePage;
            QTest::addRow("%s, %s", font.name, viewtest::pageName(page))
                << font.path << font.text << font.absurd << page << ink;
        }
    }
}

void TestFontWidgetCrafted::everyPageDrawsCopiesAndExports()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(uint, selected);
    QFETCH(int, page);
    QFETCH(bool, ink);

    FontWidget w;
    QVERIFY(w.init(path));
    w.resize(900, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setCurrentText(text);
    auto* grid = w.findChild<CharacterWidget*>();
    auto* characters = w.findChild<CharactersTab*>();
    QVERIFY(grid && characters);
    grid->setSelectedCodePoint(selected);
    emit characters->selectionChangedCodePoint(selected);
    viewtest::showPage(w, page);
    QApplication::processEvents();

    const QImage shown = w.grab().toImage();
    QVERIFY(!shown.isNull());

    QGuiApplication::clipboard()->clear();
    QSignalSpy toasts(&w, &FontWidget::sigToast);
    w.copy();
    QCOMPARE(toasts.count(), 0);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    if (ink) {
        QVERIFY(darkPixels(copied) > 0);
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    const QString svg = dir.filePath(QStringLiteral("page.svg"));
    QVERIFY2(w.saveAsSvgTo(svg, &error), qPrintable(error));
    QVERIFY(QFile(svg).size() > 0);
}

QTEST_MAIN(TestFontWidgetCrafted)
#include "tst_fontwidget_crafted.moc"
