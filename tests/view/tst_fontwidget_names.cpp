// Names from the font in the header, the inspector and the characters tab: shown literally, on one
// line, and never wider than the view.

#include "namestest.h"
#include "tabs/characters/characterstab.h"
#include "tabs/characters/characterwidget.h"
#include "tabs/characters/metacopychip.h"
#include "widgetkit/fontui.h"
#include "widgetkit/namecombostyle.h"

#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QtTest>

using viewtest::combo;
using viewtest::crafted;

// Each test opens a crafted font whose family, style or glyph names hold control characters,
// percent signs, markup or very long text. QTest runs a slot once for each row that its partner
// ending in _data adds, and a test that builds its own FontWidget starts from a fresh one, so no
// selection carries over between rows.
class TestFontWidgetNames : public QObject
{
    Q_OBJECT

private:
    static void select(FontWidget& w, uint codePoint)
    {
        // As a click on the grid reports it: the tab's strip and the inspector follow.
        w.characterWidget->setSelectedCodePoint(codePoint);
        // Qt signals are public member functions, so the test can raise this one from outside the
        // widget.
        emit w.characterWidget->selectionChangedCodePoint(codePoint);
        // Runs the slots and layout requests that are still queued, so that a caller can read the
        // labels straight after select returns.
        QCoreApplication::processEvents();
    }

private slots:
    // The summary has the form family, dot, style with the weight in brackets, dot, size. Controls
    // are replaced one for one and never merged: the family ending in \x07 leaves two spaces
    // before the dot, and the style ending in \r\x1b leaves three before "(700)".
    void summaryShowsNamesLiterally_data();
    void summaryShowsNamesLiterally();
    void fileInformationKeepsTheNames();
    void glyphNamesOnOneLine_data();
    void glyphNamesOnOneLine();
    void selectorsDrawNamesOnOneLine_data();
    void selectorsDrawNamesOnOneLine();
    void longFamilyElidedWithItsNameInTheTooltip();
    void combosShowTheirText_data();
    void combosShowTheirText();
    void longFamilyKeepsTheWidth_data();
    void longFamilyKeepsTheWidth();
    void writingSystemsKeepTheWidth_data();
    void writingSystemsKeepTheWidth();
};

void TestFontWidgetNames::summaryShowsNamesLiterally_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("summary");
    // A chained arg would put the weight in place of the style's own "%1".
    QTest::newRow("%1 and %2") << crafted("names_percent.ttf")
                               << QStringLiteral("Glyphary Fx Names %1 %2 \u00b7 Heavy %2 %1 (700) \u00b7 16 pt");
    // The name itself contains the five characters "&amp;". They must come out as they are,
    // neither decoded to "&" nor escaped a second time.
    QTest::newRow("markup") << crafted("names_markup.ttf")
                            << QStringLiteral("Glyphary Fx Names <b>x</b> &amp; \u00b7 <i>Slanted</i> &amp; (400) "
                                              "\u00b7 16 pt");
    // Family "...Names\nLine\tBreak\x07", style "Bold\nItalic\r\x1b": one space for each.
    QTest::newRow("line breaks and controls")
        << crafted("names_controls.ttf")
        << QStringLiteral("Glyphary Fx Names Line Break  \u00b7 Bold Italic   (700) \u00b7 16 pt");
}

void TestFontWidgetNames::summaryShowsNamesLiterally()
{
    QFETCH(QString, path);
    QFETCH(QString, summary);
    FontWidget w;
    QVERIFY(w.init(path));
    auto* label = w.findChild<QLabel*>(QStringLiteral("header_summary_label"));
    QVERIFY(label);
    QCOMPARE(label->text(), summary);
    // Matching text is not enough: with the default automatic format QLabel would take "<b>x</b>"
    // for rich text and hide the tags.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestFontWidgetNames::fileInformationKeepsTheNames()
{
    // The host gets the records as data (its display escapes them): nothing is replaced.
    FontWidget w;
    QVERIFY(w.init(crafted("names_controls.ttf")));
    QStringList values;
    for (const FontNameRecord& record : w.readNameRecords())
        values << record.value;
    // Looks for the exact string among all the records, and prints them joined by a bar when it is
    // missing.
    QVERIFY2(values.contains(QStringLiteral("Glyphary Fx Names\nLine\tBreak\x07")), qPrintable(values.join(u'|')));
    QVERIFY2(values.contains(QStringLiteral("Bold\nItalic\r\x1b")), qPrintable(values.join(u'|')));
}

// Each row gives one glyph name in three forms: as the font stores it, as the inspector shows it
// after the glyph index, and as the chip shows it.
void TestFontWidgetNames::glyphNamesOnOneLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QString>("glyphName");
    QTest::addColumn<QString>("inspectorText");
    QTest::addColumn<QString>("chipText");
    QTest::newRow("line break and tab") << crafted("names_controls.ttf") << 0x41u << QStringLiteral("A\nB\tC")
                                        << QStringLiteral("#2 (A B C)") << QStringLiteral("A B C");
    // Two controls in a row give two spaces, so the expected texts end in blanks that must not be
    // trimmed.
    QTest::newRow("bell and escape") << crafted("names_controls.ttf") << 0x42u << QStringLiteral("B\x07\x1b")
                                     << QStringLiteral("#3 (B  )") << QStringLiteral("B  ");
    QTest::newRow("%1 %2") << crafted("names_percent.ttf") << 0x41u << QStringLiteral("A%1%2")
                           << QStringLiteral("#2 (A%1%2)") << QStringLiteral("A%1%2");
    QTest::newRow("markup") << crafted("names_markup.ttf") << 0x41u << QStringLiteral("A<b>x</b>&amp;")
                            << QStringLiteral("#2 (A<b>x</b>&amp;)") << QStringLiteral("A<b>x</b>&amp;");
}

void TestFontWidgetNames::glyphNamesOnOneLine()
{
    QFETCH(QString, path);
    QFETCH(uint, codePoint);
    QFETCH(QString, glyphName);
    QFETCH(QString, inspectorText);
    QFETCH(QString, chipText);
    FontWidget w;
    QVERIFY(w.init(path));
    w.resize(900, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    viewtest::showPage(w, viewtest::pages::CharactersPage);
    // The characters page is shown before the selection is made, and the glyph page is opened only
    // after the chip has been read.
    select(w, codePoint);

    // The search is by the base class and the cast is not checked at run time, so the object of
    // this name has to be a MetaCopyChip. A failed search stays null through the cast and stops at
    // the next line.
    auto* chip = static_cast<MetaCopyChip*>(w.findChild<QPushButton*>(QStringLiteral("chars_meta_name_btn")));
    QVERIFY(chip);
    QCOMPARE(chip->text(), chipText);
    // A click copies the name as the font has it.
    QCOMPARE(chip->fullText(), glyphName);

    auto* meta = w.findChild<QLabel*>(QStringLiteral("chars_sel_meta"));
    QVERIFY(meta);
    // Checks each character rather than the whole text; Other_Control takes in the C0 range, DEL
    // and the C1 range, so a line break or a tab fails here too.
    for (const QChar c : meta->text())
        QVERIFY2(c.category() != QChar::Other_Control, qPrintable(meta->text()));

    // The inspector elides to the room it has: shown, laid out.
    viewtest::showPage(w, viewtest::pages::GlyphPage);
    // Lets the page change finish its layout, since the elided text depends on the label's final
    // width.
    QCoreApplication::processEvents();
    auto* inspectorId = w.findChild<QLabel*>(QStringLiteral("gi_glyph_id_label"));
    QVERIFY(inspectorId);
    QCOMPARE(inspectorId->text(), inspectorText);
}

void TestFontWidgetNames::selectorsDrawNamesOnOneLine_data()
{
    QTest::addColumn<QString>("selector");
    QTest::newRow("family") << QStringLiteral("comboBox_family");
    QTest::newRow("style") << QStringLiteral("comboBox_style");
}

void TestFontWidgetNames::selectorsDrawNamesOnOneLine()
{
    QFETCH(QString, selector);
    FontWidget w;
    QVERIFY(w.init(crafted("names_controls.ttf")));
    w.resize(900, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QComboBox* box = w.findChild<QComboBox*>(selector);
    QVERIFY(box);
    // The box keeps the raw name with its line break. Were it already replaced in the model, the
    // picture comparison below would prove nothing about the drawing.
    QVERIFY(box->currentText().contains(QLatin1Char('\n')));

    // The same box holding the name with spaces in place of the controls draws the same pixels.
    QComboBox reference(box->parentWidget());
    // Style, enabled state, size and parent are matched so that the text is the one intended
    // difference between the two pictures.
    reference.setStyle(box->style());
    reference.addItem(fontui::displayName(box->currentText()));
    reference.setEnabled(box->isEnabled());
    reference.resize(box->size());
    QCOMPARE(reference.grab().toImage(), box->grab().toImage());

    // The popup's items too.
    auto* items = qobject_cast<QStyledItemDelegate*>(box->itemDelegate());
    // The popup draws its rows through the delegate's displayText, a path apart from the closed
    // box, so it needs its own check.
    QVERIFY(items);
    QCOMPARE(items->displayText(box->currentText(), QLocale()), fontui::displayName(box->currentText()));
}

void TestFontWidgetNames::longFamilyElidedWithItsNameInTheTooltip()
{
    auto view = namestest::openAt(crafted("names_long_cjk.ttf"), 1.0, false);
    QVERIFY(view);
    QComboBox* family = combo(*view, "comboBox_family");
    // The rest relies on the family being too long for its box at this width; if it fitted, no
    // tooltip would be due.
    QVERIFY(fontui::NameComboStyle::isCurrentTextElided(family));
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), family->mapToGlobal(QPoint(4, 4)));
    // sendEvent delivers at once, so the tooltip text can be read on the next line without waiting
    // for a hover delay.
    QApplication::sendEvent(family, &help);
    QCOMPARE(family->toolTip(), family->currentText());

    // A name shown whole gets no tooltip.
    QComboBox* style = combo(*view, "comboBox_style");
    QApplication::sendEvent(style, &help);
    QVERIFY(style->toolTip().isEmpty());
}

void TestFontWidgetNames::combosShowTheirText_data()
{
    namestest::addComboRows();
}

void TestFontWidgetNames::combosShowTheirText()
{
    QFETCH(QString, path);
    QFETCH(bool, dark);
    auto view = namestest::openAt(path, 1.0, dark);
    QVERIFY(view);
    namestest::verifyCombosShowTheirText(*view);
}

void TestFontWidgetNames::longFamilyKeepsTheWidth_data()
{
    namestest::addThemeRows();
}

void TestFontWidgetNames::longFamilyKeepsTheWidth()
{
    QFETCH(bool, dark);
    namestest::verifyLongFamilyKeepsTheWidth(1.0, dark);
}

void TestFontWidgetNames::writingSystemsKeepTheWidth_data()
{
    namestest::addThemeRows();
}

void TestFontWidgetNames::writingSystemsKeepTheWidth()
{
    QFETCH(bool, dark);
    namestest::verifyWritingSystemsKeepTheWidth(1.0, dark);
}

// Supplies main with an application object. The moc file is included after it because the Q_OBJECT
// class is declared in this source and not in a header.
QTEST_MAIN(TestFontWidgetNames)
#include "tst_fontwidget_names.moc"
