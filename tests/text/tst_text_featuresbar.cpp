/*
 * Drives an OpenTypeFeaturesBar through its public calls and its pill buttons, then checks the
 * overrides, signals, captions, tooltips and sizes that result. Each test builds its own bar,
 * fills it with rebuild and reaches inner widgets by object name or through pillButtons, so no
 * feature state passes between tests. What they share is the application font, which initTestCase
 * sets before the first bar is built. Signal spies are attached after rebuild, so their counts
 * cover only the steps that follow.
 */
#include "tabs/text/opentypefeaturesbar.h"

#include "engine/fontinspectorengine.h"
#include "texttest.h"
#include "widgetkit/flowseparator.h"
#include "widgetkit/fontui.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

namespace {

FontFeatureInfo feature(const char* tag, bool defaultOn = false, const QString& label = QString())
{
    return FontFeatureInfo{QByteArray(tag), label, defaultOn};
}

// A caption is the tag alone or the tag, a space and more text, as in "ss03 · Round & soft".
// Matching the space too keeps a tag from finding a longer one with the same start. Callers use
// the result unchecked, so the tag must be in the list given to rebuild.
QPushButton* pill(const OpenTypeFeaturesBar& bar, const char* tag)
{
    for (QPushButton* button : bar.pillButtons()) {
        if (button->text() == QLatin1String(tag) || button->text().startsWith(QLatin1String(tag) + QLatin1Char(' '))) {
            return button;
        }
    }
    return nullptr;
}

QHash<QByteArray, bool> map(std::initializer_list<std::pair<const char*, bool>> entries)
{
    QHash<QByteArray, bool> result;
    for (const auto& [tag, on] : entries) {
        result.insert(QByteArray(tag), on);
    }
    return result;
}

// Which pills are checked, in bar order, as their tags.
QStringList checkedTags(const OpenTypeFeaturesBar& bar)
{
    QStringList tags;
    for (QPushButton* button : bar.pillButtons()) {
        if (button->isChecked()) {
            // Section 0 is the text before the first space: "ss03 · Round & soft" gives "ss03",
            // and a caption without a space comes back whole.
            tags << button->text().section(QLatin1Char(' '), 0, 0);
        }
    }
    return tags;
}

} // namespace

// Qt Test calls initTestCase first, then the other private slots in the order declared. A slot
// ending in _data is not a test but supplies the rows for the slot of the same name.
class TestTextFeaturesBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyListLeavesNothing();
    void separatorsBetweenGroups();
    void pillCaptions_data();
    void pillCaptions();
    void fontNamesStayPlainText();
    void exclusiveFigures();
    void defaultOnPartnerStoredOffAndReset();
    void superiorsUncheckOnlyCheckedPartner();
    void programmaticToggleWithoutChangeIsSilent();
    void clearWithoutOverridesOnlyClearsFocus();
    void ligaturesUnderLetterSpacing();
    void pillSizeIgnoresCheckedState();
    void manyPillsCapScrollHeight();
    void rebuildDropsOverrides();

private:
    QString boxes;
};

void TestTextFeaturesBar::initTestCase()
{
    boxes = texttest::addFixtureFont("text_boxes.ttf");
    // A failure in initTestCase makes Qt Test skip the tests, so none runs with a fallback font
    // and other glyph widths.
    QVERIFY(!boxes.isEmpty());
    QApplication::setFont(texttest::fixtureFont(boxes, 9));
}

void TestTextFeaturesBar::emptyListLeavesNothing()
{
    OpenTypeFeaturesBar bar;
    // Filling the bar first makes the next call remove a real pill, so the checks cover clean-up
    // and not just a fresh bar.
    bar.rebuild({feature("liga", true)});
    bar.rebuild({});
    auto* scroll = bar.findChild<QScrollArea*>(QStringLiteral("opentype_features_scroll"));
    QVERIFY(scroll);
    QCOMPARE(scroll->maximumHeight(), 0);
    QCOMPARE(scroll->minimumHeight(), 0);
    QVERIFY(!bar.hasFeatures());
    // The bar is never shown, so isVisible would be false for every child. isHidden tells whether
    // the widget itself was hidden.
    QVERIFY(bar.findChild<QPushButton*>(QStringLiteral("opentype_reset_btn"))->isHidden());
    QVERIFY(bar.findChild<QLabel*>(QStringLiteral("opentype_note"))->isHidden());
}

void TestTextFeaturesBar::separatorsBetweenGroups()
{
    const QList<QByteArray> tags{"liga", "dlig", "pnum", "ss03"};
    // Checks the engine's grouping first, so that a changed group table fails here and not as a
    // puzzling layout mismatch below.
    QCOMPARE(FontInspectorEngine::featureGroupIndex(tags[0]), FontInspectorEngine::featureGroupIndex(tags[1]));
    QVERIFY(FontInspectorEngine::featureGroupIndex(tags[1]) != FontInspectorEngine::featureGroupIndex(tags[2]));
    QVERIFY(FontInspectorEngine::featureGroupIndex(tags[2]) != FontInspectorEngine::featureGroupIndex(tags[3]));

    OpenTypeFeaturesBar bar;
    QList<FontFeatureInfo> features;
    for (const QByteArray& tag : tags) {
        features << feature(tag.constData());
    }
    bar.rebuild(features);

    // The flow holds pill, pill, separator, pill, separator, pill.
    QLayout* flow = bar.pillButtons().first()->parentWidget()->layout();
    QStringList order;
    for (int i = 0; i < flow->count(); ++i) {
        QWidget* widget = flow->itemAt(i)->widget();
        // Whatever is not a push button counts as a separator. Four tags in three groups give four
        // pills and two separators, six items in all.
        order << (qobject_cast<QPushButton*>(widget) ? QStringLiteral("pill") : QStringLiteral("sep"));
    }
    QCOMPARE(order, (QStringList{"pill", "pill", "sep", "pill", "sep", "pill"}));
}

void TestTextFeaturesBar::pillCaptions_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no label") << QString() << QStringLiteral("ss03");
    QTest::newRow("label equal to tag") << QStringLiteral("ss03") << QStringLiteral("ss03");
    QTest::newRow("named") << QStringLiteral("Round & soft") << QStringLiteral("ss03 \u00b7 Round & soft");
}

void TestTextFeaturesBar::pillCaptions()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("ss03", false, label)});
    QPushButton* button = bar.pillButtons().value(0);
    QVERIFY(button);
    // The text must hold the single ampersand, not a doubled one. The checks are repeated after
    // setDpr, which must leave the caption as it was.
    QCOMPARE(button->text(), caption);
    // "&" is part of the caption, never an Alt shortcut.
    QVERIFY(button->shortcut().isEmpty());
    bar.setDpr(2.0);
    QCOMPARE(button->text(), caption);
    QVERIFY(button->shortcut().isEmpty());
}

void TestTextFeaturesBar::fontNamesStayPlainText()
{
    const QString crafted = QStringLiteral("<img src=\"file:///etc/passwd\">Look");
    // Sixty wide letters, enough to pass the width limit and force eliding.
    const QString longName = QString(60, QLatin1Char('W'));
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("ss01", false, crafted), feature("liga", true, QStringLiteral("<b>Standard</b>")),
                 feature("ss02", false, longName), feature("kern", true, QStringLiteral("Kerning"))});
    // Indexes follow the order of the list above: 0 is ss01, 1 is liga, 2 is ss02 and 3 is kern.
    const QList<QPushButton*> pills = bar.pillButtons();

    // Compares what the user reads. Were the label taken as markup, the tag would be missing from
    // the rendered text.
    QCOMPARE(texttest::shownToolTip(pills[0]->toolTip()),
             QStringLiteral("ss01 \u2014 %1 (default off)").arg(crafted));
    QVERIFY(!pills[0]->toolTip().contains(QLatin1String("<img")));
    // A plain tooltip is left as it is.
    QCOMPARE(pills[3]->toolTip(), QStringLiteral("kern \u2014 Kerning (default on)"));

    bar.setLetterSpacingActive(true);
    // The line break must survive rendering, because HTML folds a bare newline into a space.
    QCOMPARE(texttest::shownToolTip(pills[1]->toolTip()),
             QStringLiteral("liga \u2014 <b>Standard</b> (default on)\nDisabled by Qt while letter spacing is non-zero"));

    // A long name is elided within 120 device-independent pixels.
    const QString caption = pills[2]->text();
    QVERIFY(caption.startsWith(QStringLiteral("ss02 \u00b7 W")));
    // The ellipsis character, or three dots in a font without it.
    QVERIFY(caption.endsWith(QChar(0x2026)) || caption.endsWith(QLatin1String("...")));
    const QFontMetrics metrics = pills[2]->fontMetrics();
    // Takes what follows the first separator, so the tag does not count towards the 120.
    QVERIFY(metrics.horizontalAdvance(caption.section(QStringLiteral(" \u00b7 "), 1)) <= 120);
}

void TestTextFeaturesBar::exclusiveFigures()
{
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("lnum"), feature("onum")});
    QSignalSpy changed(&bar, &OpenTypeFeaturesBar::sigFeaturesChanged);
    QSignalSpy focus(&bar, &OpenTypeFeaturesBar::sigInteractionClearFocus);

    pill(bar, "lnum")->click();
    QCOMPARE(bar.overrides(), map({{"lnum", true}}));
    pill(bar, "onum")->click();
    // lnum returns to its default, off, so its entry is dropped and not stored as false.
    QCOMPARE(bar.overrides(), map({{"onum", true}}));
    QCOMPARE(checkedTags(bar), QStringList{"onum"});
    pill(bar, "onum")->click();
    QVERIFY(bar.overrides().isEmpty());
    QCOMPARE(checkedTags(bar), QStringList());
    QVERIFY(!bar.isFeatureEnabled("lnum"));
    // One signal per click: the second click changes two pills but still reports once.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(focus.count(), 3);
}

void TestTextFeaturesBar::defaultOnPartnerStoredOffAndReset()
{
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("pnum", true), feature("tnum")});
    bar.setFeatureEnabled("tnum", true);
    // pnum is on by default, so turning it off for tnum needs an explicit false entry. Hence two
    // overrides from one call.
    QCOMPARE(bar.overrides(), map({{"tnum", true}, {"pnum", false}}));
    QCOMPARE(checkedTags(bar), QStringList{"tnum"});
    QCOMPARE(bar.overrideCount(), 2);

    QSignalSpy changed(&bar, &OpenTypeFeaturesBar::sigFeaturesChanged);
    bar.resetOverrides();
    QVERIFY(!bar.hasOverrides());
    QCOMPARE(checkedTags(bar), QStringList{"pnum"});
    QVERIFY(bar.isFeatureEnabled("pnum"));
    QCOMPARE(changed.count(), 1);
    // Nothing is left to reset, so the count stays at 1.
    bar.resetOverrides();
    QCOMPARE(changed.count(), 1);
}

void TestTextFeaturesBar::superiorsUncheckOnlyCheckedPartner()
{
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("sups"), feature("subs"), feature("sinf"), feature("ordn")});
    bar.setFeatureEnabled("subs", true);
    bar.setFeatureEnabled("ordn", true);
    bar.setFeatureEnabled("sups", true);
    // Turning on sups unchecks subs but leaves ordn alone. The tags come in bar order, not in the
    // order they were set. sinf was never on, so it gets no entry either.
    QCOMPARE(checkedTags(bar), (QStringList{"sups", "ordn"}));
    QCOMPARE(bar.overrides(), map({{"sups", true}, {"ordn", true}}));
}

void TestTextFeaturesBar::programmaticToggleWithoutChangeIsSilent()
{
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("liga", true), feature("lnum"), feature("onum")});
    QSignalSpy changed(&bar, &OpenTypeFeaturesBar::sigFeaturesChanged);
    QSignalSpy focus(&bar, &OpenTypeFeaturesBar::sigInteractionClearFocus);
    // Three calls that change nothing: already on by default, already off, and a tag the bar does
    // not have.
    bar.setFeatureEnabled("liga", true);
    bar.setFeatureEnabled("lnum", false);
    bar.setFeatureEnabled("none", true);
    QCOMPARE(changed.count(), 0);
    bar.setFeatureEnabled("liga", false);
    QCOMPARE(changed.count(), 1);
    // Only clicks ask for focus to be cleared; setFeatureEnabled does not.
    QCOMPARE(focus.count(), 0);
    QVERIFY(!bar.isFeatureEnabled("none"));
}

void TestTextFeaturesBar::clearWithoutOverridesOnlyClearsFocus()
{
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("smcp")});
    auto* clear = bar.findChild<QPushButton*>(QStringLiteral("opentype_reset_btn"));
    QSignalSpy changed(&bar, &OpenTypeFeaturesBar::sigFeaturesChanged);
    QSignalSpy focus(&bar, &OpenTypeFeaturesBar::sigInteractionClearFocus);
    // click works on a button that is not on screen, as long as it is enabled.
    clear->click();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(focus.count(), 1);

    bar.setFeatureEnabled("smcp", true);
    QVERIFY(!clear->isHidden());
    clear->click();
    // One change came from setFeatureEnabled and one from the clear click.
    QCOMPARE(changed.count(), 2);
    QVERIFY(clear->isHidden());
    QCOMPARE(clear->toolTip(), QStringLiteral("Clear OpenType features"));
    bar.setResetShortcutHint(QStringLiteral("Ctrl+Shift+R"));
    QCOMPARE(clear->toolTip(), QStringLiteral("Clear OpenType features (Ctrl+Shift+R)"));
}

void TestTextFeaturesBar::ligaturesUnderLetterSpacing()
{
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("liga", true), feature("dlig"), feature("kern", true)});
    auto* note = bar.findChild<QLabel*>(QStringLiteral("opentype_note"));
    bar.setLetterSpacingActive(true);
    QVERIFY(!pill(bar, "liga")->isEnabled());
    QVERIFY(!pill(bar, "dlig")->isEnabled());
    QVERIFY(pill(bar, "kern")->isEnabled());
    QVERIFY(pill(bar, "dlig")->toolTip().endsWith(QLatin1String("\nDisabled by Qt while letter spacing is non-zero")));
    // Without a label, the tag stands in for the name, hence "kern" twice.
    QCOMPARE(pill(bar, "kern")->toolTip(), QStringLiteral("kern \u2014 kern (default on)"));
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), QStringLiteral("Ligatures disabled while letter spacing \u2260 0"));

    bar.setLetterSpacingActive(false);
    QVERIFY(pill(bar, "liga")->isEnabled());
    QCOMPARE(pill(bar, "dlig")->toolTip(), QStringLiteral("dlig \u2014 dlig (default off)"));
    QVERIFY(note->isHidden());

    OpenTypeFeaturesBar withoutLigatures;
    withoutLigatures.rebuild({feature("kern", true), feature("smcp")});
    withoutLigatures.setLetterSpacingActive(true);
    // The note needs a ligature feature in the list as well as active letter spacing.
    QVERIFY(withoutLigatures.findChild<QLabel*>(QStringLiteral("opentype_note"))->isHidden());
    QVERIFY(OpenTypeFeaturesBar::isLigatureFeatureTag("hlig"));
    QVERIFY(OpenTypeFeaturesBar::isLigatureFeatureTag("clig"));
    // Required ligatures are not in the set, and the match is case-sensitive.
    QVERIFY(!OpenTypeFeaturesBar::isLigatureFeatureTag("rlig"));
    QVERIFY(!OpenTypeFeaturesBar::isLigatureFeatureTag("LIGA"));
}

void TestTextFeaturesBar::pillSizeIgnoresCheckedState()
{
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("smcp", false, QStringLiteral("Small Capitals"))});
    QPushButton* button = bar.pillButtons().first();
    const QSize unchecked = button->sizeHint();
    button->click();
    QVERIFY(button->isChecked());
    // A hint that changed with the checked state could shift neighbouring pills on a click.
    QCOMPARE(button->sizeHint(), unchecked);
}

void TestTextFeaturesBar::manyPillsCapScrollHeight()
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* bar = new OpenTypeFeaturesBar(&host);
    layout->addWidget(bar);
    QList<FontFeatureInfo> features;
    for (int i = 1; i <= 99; ++i) {
        // Pads the number to two digits, so 1 gives "cv01" and every tag has four characters.
        features << FontFeatureInfo{QStringLiteral("cv%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(),
                                    QStringLiteral("Character variant %1").arg(i), false};
    }
    bar->rebuild(features);
    bar->show();
    host.resize(500, 400);
    host.show();
    // The actual height is known only once the layout has run, so the host must be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto* scroll = bar->findChild<QScrollArea*>(QStringLiteral("opentype_features_scroll"));
    QCOMPARE(scroll->height(), 156);
    QCOMPARE(scroll->maximumHeight(), 156);
    bar->setDpr(2.0);
    // The cap scales with the ratio: 156 times 2.0 is 312.
    QCOMPARE(scroll->maximumHeight(), 312);
}

void TestTextFeaturesBar::rebuildDropsOverrides()
{
    OpenTypeFeaturesBar bar;
    bar.rebuild({feature("smcp"), feature("liga", true)});
    bar.setFeatureEnabled("smcp", true);
    QSignalSpy changed(&bar, &OpenTypeFeaturesBar::sigFeaturesChanged);
    // smcp is in both lists, yet its override is not carried over. No change signal tells of the
    // loss, so code that keeps a copy of the overrides must read them again after rebuild.
    bar.rebuild({feature("smcp")});
    QVERIFY(!bar.hasOverrides());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar.pillButtons().size(), 1);
    QVERIFY(!bar.pillButtons().first()->isChecked());
}

// Q_OBJECT sits in a .cpp file, so the generated moc code has to be included after the class.
QTEST_MAIN(TestTextFeaturesBar)
#include "tst_text_featuresbar.moc"
