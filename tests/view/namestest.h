#pragma once

// Shared by the header's name tests at ratio 1 and at ratio 2 (font DPI 192): the checks that a
// selector shows its text whole and that a long family never widens the view.

#include "view/fontwidget.h"
#include "viewtest.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QFontMetrics>
#include <QPalette>
#include <QTest>

#include <memory>

namespace namestest {

inline QPalette darkPalette()
{
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, QColor(30, 30, 34));
        palette.setColor(group, QPalette::Base, QColor(24, 24, 28));
        palette.setColor(group, QPalette::Button, QColor(40, 40, 44));
        palette.setColor(group, QPalette::WindowText, QColor(230, 230, 230));
        palette.setColor(group, QPalette::Text, QColor(230, 230, 230));
        palette.setColor(group, QPalette::ButtonText, QColor(230, 230, 230));
    }
    return palette;
}

// The view as the host shows it: its content size at the ratio, the ratio and theme applied.
inline std::unique_ptr<FontWidget> openAt(const QString& path, double ratio, bool dark)
{
    auto view = std::make_unique<FontWidget>();
    if (dark)
        view->setPalette(darkPalette());
    if (!view->init(path))
        return nullptr;
    view->updateDPR(ratio);
    view->updateTheme(dark ? 1 : 0);
    view->resize(QSize(850, 800) * ratio);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

// The fonts and themes the selectors are tried with: fixture families, a style list, markup names.
inline void addComboRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("dark");
    for (bool dark : {false, true}) {
        const char* theme = dark ? "dark" : "light";
        QTest::addRow("static, %s", theme) << viewtest::fixture("fx_view_static.ttf") << dark;
        QTest::addRow("two styles, %s", theme) << viewtest::fixture("fx_view_duo.ttc") << dark;
        QTest::addRow("markup names, %s", theme) << viewtest::crafted("names_markup.ttf") << dark;
    }
}

inline void addThemeRows()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Each selector has room for its whole current text.
inline void verifyCombosShowTheirText(FontWidget& view)
{
    for (const char* name : {"comboBox_family", "comboBox_style", "comboBox_sz"}) {
        const QComboBox* box = viewtest::combo(view, name);
        QVERIFY(box);
        const int text = box->fontMetrics().horizontalAdvance(box->currentText());
        QVERIFY2(viewtest::comboTextRoom(box) >= text,
                 qPrintable(QStringLiteral("%1: room %2 for text %3 (%4)")
                                .arg(QLatin1String(name), QString::number(viewtest::comboTextRoom(box)),
                                     QString::number(text), box->currentText())));
    }
}

// The view with a family of 240 CJK ideographs is no wider than with a plain long family on the
// same glyphs, and fits the host's content width.
inline void verifyLongFamilyKeepsTheWidth(double ratio, bool dark)
{
    auto plain = openAt(viewtest::crafted("names_plain_twin.ttf"), ratio, dark);
    QVERIFY(plain);
    auto longName = openAt(viewtest::crafted("names_long_cjk.ttf"), ratio, dark);
    QVERIFY(longName);
    const int plainWidth = plain->minimumSizeHint().width();
    const int longWidth = longName->minimumSizeHint().width();
    QVERIFY2(longWidth <= plainWidth,
             qPrintable(QStringLiteral("%1 > %2").arg(QString::number(longWidth), QString::number(plainWidth))));
    QVERIFY(longWidth <= qRound(850 * ratio));
    QCOMPARE(longName->width(), qRound(850 * ratio));
    // The name is there, elided.
    const QComboBox* family = viewtest::combo(*longName, "comboBox_family");
    QCOMPARE(family->currentText().size(), 240);
    QVERIFY(family->width() < family->fontMetrics().horizontalAdvance(family->currentText()));
}

// A face that Qt lists for every writing system (a map of all Unicode): the list is whole, broken
// after commas into lines no wider than the others need, and the view fits the host's content
// width.
inline void verifyWritingSystemsKeepTheWidth(double ratio, bool dark)
{
    auto view = openAt(viewtest::crafted("fx_crafted_cmap.ttf"), ratio, dark);
    QVERIFY(view);
    const QLabel* info = view->findChild<QLabel*>(QStringLiteral("label_info"));
    QVERIFY(info);
    const QString family = viewtest::combo(*view, "comboBox_family")->currentText();
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    QVERIFY(systems.size() >= 20);
    QStringList names;
    for (QFontDatabase::WritingSystem system : systems)
        names << QFontDatabase::writingSystemName(system);
    const QStringList lines = info->text().split(QLatin1Char('\n'));
    qsizetype first = 0;
    while (first < lines.size() && !lines.at(first).startsWith(names.first() + QLatin1Char(',')))
        ++first;
    QVERIFY2(first > 0 && first < lines.size(), qPrintable(info->text()));
    QCOMPARE(lines.mid(first).join(QLatin1Char(' ')), names.join(QStringLiteral(", ")));
    QVERIFY(lines.size() - first > 1);
    for (const QString& line : lines.mid(first))
        QVERIFY2(line.endsWith(QLatin1Char(',')) || line == lines.last(), qPrintable(line));
    QVERIFY2(view->minimumSizeHint().width() <= qRound(850 * ratio),
             qPrintable(QString::number(view->minimumSizeHint().width())));
    QCOMPARE(view->width(), qRound(850 * ratio));
}

} // namespace namestest
