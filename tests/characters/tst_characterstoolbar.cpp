/*
 * Checks two widgets of the characters tab: how CharactersToolbar arranges a combo box, a field
 * and a row at different widths, and how MetaCopyChip shows, shortens and paints a value. The
 * layout tests go through Bar, which builds the three widgets with fixed size hints, hands them to
 * the toolbar and, in layoutAt, sets a width, refreshes and returns the height. The tests then
 * read the geometries from the same Bar and compare exact pixels. The chip tests build a chip at
 * ratio 1 under a parent on the stack, which also deletes it.
 */
#include "tabs/characters/characterstoolbar.h"
#include "tabs/characters/metacopychip.h"
#include "tests/characters/charactertest.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fixed hints keep style and font out of the sums. The two widths tell a combo at its preferred
// 180 from one that had to shrink: in a toolbar of 200 it gets 96, still above its minimum of 60.
class SizedCombo : public QComboBox
{
public:
    QSize sizeHint() const override { return QSize(180, 24); }
    QSize minimumSizeHint() const override { return QSize(60, 24); }
};

// The widths expected for the field run from 80 to 335, so the 100 here is no lower limit. The 24
// is what shows in the results, as the field's height.
class SizedEdit : public QLineEdit
{
public:
    QSize sizeHint() const override { return QSize(100, 24); }
};

// Four pixels lower than the combo and the field, so that vertical centring shows: on a shared
// line at y 6 the row lands at 6 + (24 - 20) / 2 = 8.
class SizedRow : public QWidget
{
public:
    QSize sizeHint() const override { return QSize(200, 20); }
};

// The parent is held by value and deletes the toolbar as its child. The combo starts without a
// parent and ends up as a child of the toolbar, which layoutByWidth checks.
struct Bar
{
    QWidget parent;
    SizedCombo* combo = new SizedCombo;
    SizedEdit* edit = new SizedEdit;
    SizedRow* row = new SizedRow;
    CharactersToolbar* toolbar = nullptr;

    explicit Bar(bool withCombo = true)
    {
        // The member initialiser has already made a combo, so leaving it out means deleting it and
        // passing null. This has to come before the toolbar is built, while the combo still
        // belongs to nobody.
        if (!withCombo) {
            delete combo;
            combo = nullptr;
        }
        toolbar = new CharactersToolbar(combo, edit, row, &parent);
        parent.resize(800, 200);
        parent.show();
    }

    // Positions come from setGeometry and refreshLayout, the result from heightForWidth, so a test
    // sees whether both agree. The height of 100 is above the tallest one expected, 86, and must
    // not influence the result.
    int layoutAt(int width)
    {
        toolbar->setGeometry(0, 0, width, 100);
        toolbar->refreshLayout();
        return toolbar->heightForWidth(width);
    }
};

// Initialised before main, so family() has to work without an application object and before
// initTestCase has run.
const QString kFamily = charactertest::family();

} // namespace

class TestCharactersToolbar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutByWidth_data();
    void layoutByWidth();
    void withoutComboKeepsBothSpacings();
    void measuresWithoutWidth();
    void chipShowsWholeOrElidedValue();
    void chipEmptyValue();
    void chipTextIsPlain();
    void chipPaintsItsStates();
};

void TestCharactersToolbar::initTestCase()
{
    QVERIFY(charactertest::setUp());
}

void TestCharactersToolbar::layoutByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("combo");
    QTest::addColumn<QRect>("edit");
    QTest::addColumn<QRect>("row");
    QTest::addColumn<int>("height");

    // Margins 8 at the sides, 6 on top, 4 below; 8 between widgets, 4 between rows.
    QTest::newRow("one row") << 600 << QRect(8, 6, 180, 24) << QRect(196, 6, 188, 24) << QRect(392, 8, 200, 20)
                             << 34;
    // At 500 there are 484 pixels between the margins, and one line would leave 484 - 180 - 200 -
    // 16 = 88 for the field. The row moves down to y 6 + 24 + 4 = 34 instead, the field takes 484
    // - 180 - 8 = 296, and the height is 34 + 20 + 4 = 58.
    QTest::newRow("two rows") << 500 << QRect(8, 6, 180, 24) << QRect(196, 6, 296, 24) << QRect(8, 34, 200, 20)
                              << 58;
    // With 184 pixels inside, the field takes 80 and the combo the remaining 184 - 8 - 80 = 96.
    // The row is cut to 184, below its hint of 200.
    QTest::newRow("narrow combo") << 200 << QRect(8, 6, 96, 24) << QRect(112, 6, 80, 24) << QRect(8, 34, 184, 20)
                                  << 58;
    // Beside a field of 80 the combo would be left with 174 - 8 - 80 = 86. The field gets a line
    // of its own instead, which adds 24 + 4 to the height of 58.
    QTest::newRow("three rows") << 190 << QRect(8, 6, 110, 24) << QRect(8, 34, 174, 24) << QRect(8, 62, 174, 20)
                                << 86;
}

void TestCharactersToolbar::layoutByWidth()
{
    QFETCH(int, width);
    QFETCH(QRect, combo);
    QFETCH(QRect, edit);
    QFETCH(QRect, row);
    QFETCH(int, height);

    Bar bar;
    QCOMPARE(bar.layoutAt(width), height);
    QCOMPARE(bar.combo->geometry(), combo);
    QCOMPARE(bar.edit->geometry(), edit);
    QCOMPARE(bar.row->geometry(), row);
    QCOMPARE(bar.combo->parentWidget(), bar.toolbar);
}

void TestCharactersToolbar::withoutComboKeepsBothSpacings()
{
    Bar bar(false);
    // 120 for the field, two spacings of 8 and the row's 200: one row from 336 + 16 pixels.
    QCOMPARE(bar.layoutAt(352), 34);
    // At 352 the field gets exactly its 120. One pixel less breaks the line, and the field then
    // grows to the whole inner width, 351 - 16 = 335.
    QCOMPARE(bar.edit->geometry(), QRect(8, 6, 120, 24));
    QCOMPARE(bar.layoutAt(351), 58);
    QCOMPARE(bar.edit->geometry(), QRect(8, 6, 335, 24));
    QCOMPARE(bar.row->geometry(), QRect(8, 34, 200, 20));
}

void TestCharactersToolbar::measuresWithoutWidth()
{
    Bar bar;
    // A width of 0 is measured like a width of 1: the result is the height of three lines, not 0.
    QCOMPARE(bar.toolbar->heightForWidth(0), bar.toolbar->heightForWidth(1));
    QCOMPARE(bar.toolbar->heightForWidth(1), 86);
    // Even at a width of 0 the hint stays 640 by 34, the height of a single line.
    bar.toolbar->setGeometry(0, 0, 0, 50);
    QCOMPARE(bar.toolbar->sizeHint(), QSize(640, 34));
    QVERIFY(bar.toolbar->hasHeightForWidth());

    // Ratio 2 doubles the margins and spacings.
    bar.toolbar->setDpr(2);
    QCOMPARE(bar.layoutAt(1200), 12 + 24 + 8);
    QCOMPARE(bar.combo->geometry().topLeft(), QPoint(16, 12));
}

void TestCharactersToolbar::chipShowsWholeOrElidedValue()
{
    QWidget parent;
    auto* chip = new MetaCopyChip(1.0, &parent);
    chip->setFullText(QStringLiteral("uni00E9"));
    QCOMPARE(chip->text(), QStringLiteral("uni00E9"));
    QCOMPARE(chip->fullText(), QStringLiteral("uni00E9"));
    QCOMPARE(chip->toolTip(), QStringLiteral("Click to copy \"uni00E9\""));
    // The natural width is measured, not written down, because it depends on the font in use. One
    // pixel less is then enough to force the shortened form.
    const int whole = chip->fullContentWidth();
    QCOMPARE(chip->sizeHint().width(), whole);

    chip->setMaxWidth(whole - 1);
    // Qt writes three dots where the font has no ellipsis character.
    QVERIFY2(chip->text().endsWith(QChar(0x2026)) || chip->text().endsWith(QStringLiteral("...")),
             qPrintable(chip->text()));
    QVERIFY(chip->text().startsWith(QStringLiteral("uni")));
    QCOMPARE(chip->fullText(), QStringLiteral("uni00E9"));
    QCOMPARE(chip->toolTip(), QStringLiteral("\"uni00E9\" — click to copy"));
    QVERIFY(chip->sizeHint().width() <= whole - 1);
    QCOMPARE(chip->fullContentWidth(), whole);

    // The same value again drops the cap.
    chip->setFullText(QStringLiteral("uni00E9"));
    // Setting an equal value therefore must not return early, or the shortened text would stay.
    QCOMPARE(chip->text(), QStringLiteral("uni00E9"));
    QCOMPARE(chip->sizeHint().width(), whole);
    QVERIFY(chip->font().featureValue(QFont::Tag("tnum")) == 1);
}

void TestCharactersToolbar::chipEmptyValue()
{
    QWidget parent;
    auto* chip = new MetaCopyChip(1.0, &parent);
    // A value is set first so that the test sees text, tooltip and width being cleared, not just
    // their initial state. The height does not collapse with the width: it stays at the font
    // height plus 4, but at least 20.
    chip->setFullText(QStringLiteral("U+0041"));
    chip->setFullText(QString());
    QCOMPARE(chip->text(), QString());
    QCOMPARE(chip->toolTip(), QString());
    QCOMPARE(chip->sizeHint().width(), 0);
    QCOMPARE(chip->sizeHint().height(), std::max(20, chip->fontMetrics().height() + 4));
}

void TestCharactersToolbar::chipTextIsPlain()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* chip = new MetaCopyChip(1.0, &window);
    layout->addWidget(chip);
    window.show();
    window.activateWindow();
    // Qt matches shortcuts against the active window, so the key press below means nothing before
    // the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // A glyph name with "&" is shown as it is and installs no mnemonic.
    chip->setFullText(QStringLiteral("R&D"));
    QCOMPARE(chip->text(), QStringLiteral("R&D"));
    QVERIFY(chip->shortcut().isEmpty());
    QSignalSpy clicked(chip, &QPushButton::clicked);
    QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
    QVERIFY(clicked.isEmpty());
    // Shortening sets a new text on the button, which is another chance for "&" to install a
    // mnemonic.
    chip->setMaxWidth(chip->fullContentWidth() - 1);
    QVERIFY(chip->shortcut().isEmpty());

    // Markup in a glyph name stays text in the tooltip.
    chip->setFullText(QStringLiteral("<b>bold</b>"));
    // Qt tooltips switch to rich text when the string looks like markup, so an unescaped name
    // would show as bold text without its tags.
    QVERIFY(!chip->toolTip().contains(QStringLiteral("<b>bold</b>")));
    QVERIFY(chip->toolTip().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
}

void TestCharactersToolbar::chipPaintsItsStates()
{
    const QPalette palette = kittest::lightPalette();
    QWidget parent;
    QFont font(QStringList{kFamily});
    font.setPixelSize(14);
    parent.setFont(font);
    parent.setPalette(palette);
    auto* chip = new MetaCopyChip(1.0, &parent);
    chip->setFullText(QStringLiteral("M"));
    // No layout is at work here, so the chip needs its size set by hand before its centre is
    // taken.
    chip->resize(chip->sizeHint());
    const QPoint inText = chip->rect().center();

    chip->setEnabled(false);
    // The glyph has to cover the centre of the chip for this sample to hit ink.
    QImage image = kittest::render(chip);
    QVERIFY2(kittest::near(kittest::pixel(image, inText.x(), inText.y()),
                           kittest::withAlpha(palette.color(QPalette::WindowText), 120)),
             qPrintable(kittest::describe(kittest::pixel(image, inText.x(), inText.y()))));

    chip->setEnabled(true);
    // setDown gives the pressed look without a mouse event.
    chip->setDown(true);
    image = kittest::render(chip);
    const QColor accent = fontui::accentColor(palette);
    QVERIFY(kittest::near(kittest::pixel(image, inText.x(), inText.y()), accent));
    // The pressed fill: accent at alpha 40, inside the outline.
    QVERIFY2(kittest::near(kittest::pixel(image, 2, 2), kittest::withAlpha(accent, 40), 4),
             qPrintable(kittest::describe(kittest::pixel(image, 2, 2))));

    chip->setDown(false);
    image = kittest::render(chip);
    // Alpha 0 shows that a chip at rest paints no fill of its own.
    QCOMPARE(kittest::pixel(image, 2, 2).alpha(), 0);
    QVERIFY(kittest::near(kittest::pixel(image, inText.x(), inText.y()), palette.color(QPalette::WindowText)));
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file,
// not in a header.
QTEST_MAIN(TestCharactersToolbar)
#include "tst_characterstoolbar.moc"
