// The glyph inspector panel fed from the engine as the main view feeds it: its values for real
// faces (TrueType, CFF, a variable font away from its default), the outline points on the canvas,
// the guide switches and their settings, the selection's lifecycle, and its small widgets.

#include "engine/fontinspectorengine.h"
#include "tabs/glyph/glyphinspectorwidget.h"
#include "tabs/glyph/glyphpreviewwidget.h"
#include "tests/glyph/glyphtest.h"
#include "tests/widgetkit/kittest.h"
#include "widgetkit/fontui.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using kittest::near;
using kittest::over;
using kittest::withAlpha;

namespace {

using Axes = QHash<QByteArray, float>;

// A macro, so that a failing QVERIFY2 returns from the test itself and reports the test's own
// line. The two colours appear twice in the expansion, so pass expressions without side effects.
#define QVERIFY_COLOUR(actual, expected, tolerance)                                                          \
    QVERIFY2(                                                                                                \
        near((actual), (expected), (tolerance)),                                                             \
        qPrintable(kittest::describe(actual) + QStringLiteral(" expected ") + kittest::describe(expected)))

// The order matters: the panel returns its hidden keys and its switches in this order, and the
// tests index the switches by it. The outline switch is not among them, as it has its own setter
// and is not part of the hidden list.
const QStringList kAllKeys{"baseline", "ascent",   "descent",  "cap_height", "x_height", "underline",
                           "strikeout", "advance", "bearings", "bbox",       "center"};

// The value shown beside a row's caption ("Advance Width:") in the panel's forms.
QLabel* valueLabel(GlyphInspectorWidget& panel, const QString& caption)
{
    // The forms are searched by the caption's exact text, colon included, and the first match
    // wins.
    for (QFormLayout* form : panel.findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            // A row can lack an item in the label column, and an item can hold a layout instead of
            // a widget. Both end as a null caption here and the row is passed over.
            auto* captionLabel = label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
            if (captionLabel && captionLabel->text() == caption && field) {
                return qobject_cast<QLabel*>(field->widget());
            }
        }
    }
    return nullptr;
}

// A missing row gives a text that names the caption, so a comparison fails with a readable message
// instead of dereferencing null.
QString value(GlyphInspectorWidget& panel, const QString& caption)
{
    QLabel* label = valueLabel(panel, caption);
    return label ? label->text() : QStringLiteral("<no row %1>").arg(caption);
}

// Takes the numbers out of a label in reading order, whatever words and units stand between them:
// "pos -75 / thick 40" gives -75 and 40.
QList<double> numbersIn(const QString& text)
{
    QList<double> numbers;
    // A minus directly before a digit counts as a sign, so "3-4" would read as 3 and -4. A decimal
    // needs a digit before its point.
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
        numbers.append(m.captured().toDouble());
    }
    return numbers;
}

// Finds a switch by its object name, the fixed prefix plus the guide's key. It also serves
// "outline", and gives null for a key without a switch.
QPushButton* pill(GlyphInspectorWidget& panel, const QString& key)
{
    return panel.findChild<QPushButton*>(QStringLiteral("guide_pill_") + key);
}

QPushButton* toggleAll(GlyphInspectorWidget& panel)
{
    return panel.findChild<QPushButton*>(QStringLiteral("guide_toggle_all_btn"));
}

// The hint is recognised by its whole wording, so a changed text in the panel has to be changed
// here as well.
QLabel* hintLabel(GlyphInspectorWidget& panel)
{
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Select a character from the Characters tab")) {
            return label;
        }
    }
    return nullptr;
}

// A hidden widget gets its resize event only when shown; these tests want it now.
void resizeNow(QWidget* widget, const QSize& size)
{
    // The old size has to be read before resize() overwrites it, as the event carries both.
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    const QSize old = widget->size();
    widget->resize(size);
    QResizeEvent event(size, old);
    QCoreApplication::sendEvent(widget, &event);
}

// Whether a pixel near p (within radius) has the colour.
bool colourNear(const QImage& image, QPointF p, const QColor& colour, int radius, int tolerance)
{
    const int cx = qRound(p.x());
    const int cy = qRound(p.y());
    // Searches a square of 2 * radius + 1 pixels a side, 3 by 3 for radius 1 and 7 by 7 for radius
    // 3. This absorbs rounding and antialiasing around the computed point.
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            // The bounds test comes first because a point near the edge makes the square reach
            // outside the image, where there is no pixel to read.
            if (image.rect().contains(x, y) && near(image.pixelColor(x, y), colour, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

// The pill's pixel colours: inside the body right of the text, on the top border, and the text.
struct PillPixels
{
    QColor fill;
    QColor border;
    QColor text;
};

// Renders the button at its current size. Callers with a panel that was never shown resize it to
// its size hint first, otherwise the sample positions would not fall where they are meant to.
PillPixels pillPixels(QPushButton* button)
{
    const QImage image = kittest::render(button);
    PillPixels px;
    px.fill = image.pixelColor(image.width() - 3, image.height() / 2);
    px.border = image.pixelColor(image.width() / 2, 0);
    // The box font's glyphs cover whole pixels: the most opaque pixel of the caption is its colour.
    int best = -1;
    // The outer rows and the ten rightmost columns are left out to keep the border from being
    // taken for text, and the left half is left out too. Among equally opaque pixels the first one
    // found stays.
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = image.width() / 2; x < image.width() - 10; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best) {
                best = c.alpha();
                px.text = c;
            }
        }
    }
    return px;
}

} // namespace

// The tests share only the font family names, which initTestCase fills once. Each test builds its
// own panel, and its own engine where it needs one, so switches and selections do not carry over
// from one test to the next.
class TestGlyphInspector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void panelValues_data();
    void panelValues();
    void outlinePointsOnCanvas_data();
    void outlinePointsOnCanvas();
    void missingCharacterShowsNotdef();

    void hiddenGuidesFromSettings_data();
    void hiddenGuidesFromSettings();
    void toggleAllRespectsAvailability();
    void decorationSwitchesFollowTheFace();
    void guideSwitchFadesItsLine();
    void outlineSwitchFadesOnlyWhileVisible();
    void outlineShortcutHint();

    void selectionLifecycle();
    void updateFontKeepsOrClearsName();
    void glyphNameIsPlainText();

    void pillColours_data();
    void pillColours();
    void disabledPillIsFaintAndNeverHovered();
    void toggleButtonFitsBothTexts();
    void narrowBarKeepsButtonInside();
    void elidingLabel();

private:
    void feed(GlyphInspectorWidget& panel, FontInspectorEngine& engine, const char* file, const QString& family,
              uint cp, int pointSize, const Axes& axes);
    std::unique_ptr<GlyphInspectorWidget> shownPanel(QSize size = QSize(900, 1500));

    // Family names as registered by glyphtest::addFont in initTestCase. The tests pass them to
    // viewFont together with the matching file name for the engine.
    QString trueType;
    QString cff;
    QString variable;
    QString capAscent;
    QString sparse;
};

// Qt Test runs this before the other slots, and a failure here keeps them from running.
void TestGlyphInspector::initTestCase()
{
    glyphtest::quietSizeHintWarnings();
    // The box font makes caption pixels predictable, which pillPixels relies on to read the text
    // colour.
    QVERIFY(kittest::useBoxFont(9.0));
    trueType = glyphtest::addFont("fx_glyph_tt.ttf");
    cff = glyphtest::addFont("fx_glyph_cff.otf");
    variable = glyphtest::addFont("fx_glyph_var.ttf");
    capAscent = glyphtest::addFont("fx_glyph_capascent.ttf");
    sparse = glyphtest::addFont("fx_glyph_sparse.ttf");
    // An empty family name means the font did not load. Without this check Qt would substitute
    // another face and the later tests would measure that one.
    for (const QString& family : {trueType, cff, variable, capAscent, sparse}) {
        QVERIFY(!family.isEmpty());
    }
    // Several tests read the glyph index from this record without checking it again.
    QVERIFY(glyphtest::expected("tt").valid);
}

// Gives the panel the same face from two sides: the engine opens the file, the QFont names the
// family. File and family therefore have to belong together. A failed QVERIFY in here leaves only
// this helper, while the calling test goes on.
void TestGlyphInspector::feed(GlyphInspectorWidget& panel, FontInspectorEngine& engine, const char* file,
                              const QString& family, uint cp, int pointSize, const Axes& axes)
{
    const QString path = glyphtest::fontPath(file);
    QVERIFY(engine.openFile(path));
    // The same axis values go to the font, the decoration metrics and the outline, so that the
    // panel shows one instance throughout. The glyph's name is looked up without them. Face index
    // 0 is used everywhere.
    panel.updateGlyph(cp, glyphtest::viewFont(family, pointSize, axes), path, engine.decorationMetrics(0, axes),
                      engine.glyphOutline(0, cp, axes), engine.glyphIdentity(0, cp).glyphName);
}

// Gives null if the window is not exposed in time, so callers check the pointer before using it.
// The light palette is set before showing, which gives the canvas known colours whatever the
// desktop's theme.
std::unique_ptr<GlyphInspectorWidget> TestGlyphInspector::shownPanel(QSize size)
{
    auto panel = std::make_unique<GlyphInspectorWidget>();
    panel->setPalette(kittest::lightPalette());
    panel->resize(size);
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel.get())) {
        return nullptr;
    }
    return panel;
}

// The key selects the record of expected values. The two variable rows open the same file and
// differ only in the axis values and the key. The outline test reuses these rows.
void TestGlyphInspector::panelValues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Axes>("axes");

    QTest::newRow("TrueType") << "fx_glyph_tt.ttf" << "tt" << Axes();
    QTest::newRow("CFF") << "fx_glyph_cff.otf" << "cff" << Axes();
    QTest::newRow("variable, default") << "fx_glyph_var.ttf" << "var" << Axes();
    QTest::newRow("variable, wght 900") << "fx_glyph_var.ttf" << "var900" << Axes{{"wght", 900.0f}};
}

void TestGlyphInspector::panelValues()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(Axes, axes);
    const glyphtest::Expected e = glyphtest::expected(qPrintable(key));
    QVERIFY(e.valid);
    // The family follows from the file name: "cff" is looked for first, then "var", and anything
    // else counts as the TrueType face. A row with a new file needs its own branch here and in
    // outlinePointsOnCanvas.
    const QString family = file.contains(QLatin1String("cff")) ? cff
                           : file.contains(QLatin1String("var")) ? variable
                                                                 : trueType;

    const auto panel = shownPanel();
    QVERIFY(panel);
    FontInspectorEngine engine;
    feed(*panel, engine, qPrintable(file), family, 0x41, 24, axes);
    QVERIFY(panel->hasSelection());
    QCOMPARE(panel->currentCodePoint(), 0x41u);

    // Pixels per font unit, by which the expected values are multiplied. At 96 dpi, for instance,
    // 24 pt are 32 pixels, so with 2048 units per em one unit is 32 / 2048 = 0.015625 pixels.
    const double scale = glyphtest::pixelSizeOf(glyphtest::viewFont(family, 24)) / e.unitsPerEm;
    QCOMPARE(value(*panel, "Code Point:"), QStringLiteral("U+0041"));
    QCOMPARE(value(*panel, "Decimal:"), QStringLiteral("65"));
    QCOMPARE(value(*panel, "Block:"), QStringLiteral("Basic Latin"));
    QCOMPARE(value(*panel, "Glyph ID:"), QStringLiteral("#%1 (%2)").arg(e.glyphIndex).arg(e.glyphName));

    // The font's own numbers, to the labels' precision: unhinted, nothing rounded to the pixel grid.
    const QList<double> advance = numbersIn(value(*panel, "Advance Width:"));
    QCOMPARE(advance.size(), 1);
    // The tolerance is a little more than the 0.005 that rounding to two decimals can cost. The
    // box below allows 0.06, a little more than the 0.05 of one decimal.
    QVERIFY2(std::abs(advance[0] - e.advance * scale) <= 0.006,
             qPrintable(QStringLiteral("advance %1, the font's %2").arg(advance[0]).arg(e.advance * scale)));
    const QList<double> box = numbersIn(value(*panel, "Bounding Box:"));
    QCOMPARE(box.size(), 4);
    // The order is left, top, width, height. The font's y axis points up and the label's points
    // down, so the top is the negated bottom() of the font's box, which holds its largest y.
    const QList<double> want{e.bounds.left() * scale, -e.bounds.bottom() * scale, e.bounds.width() * scale,
                             e.bounds.height() * scale};
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(std::abs(box[i] - want[i]) <= 0.06,
                 qPrintable(value(*panel, "Bounding Box:") + QStringLiteral(" item %1, the font's %2").arg(i).arg(want[i])));
    }
    const QList<double> bearings = numbersIn(value(*panel, "Bearings:"));
    QCOMPARE(bearings.size(), 2);
    QVERIFY2(std::abs(bearings[0] - e.bounds.left() * scale) <= 0.011, qPrintable(value(*panel, "Bearings:")));
    // The right bearing is what remains of the advance beyond the box: with an advance of 600 and
    // a box from 100 to 300 the left bearing is 100 and the right one 300.
    QVERIFY2(std::abs(bearings[1] - (e.advance - e.bounds.right()) * scale) <= 0.011,
             qPrintable(value(*panel, "Bearings:")));
    const QList<double> ascent = numbersIn(value(*panel, "Ascent:"));
    const QList<double> descent = numbersIn(value(*panel, "Descent:"));
    QCOMPARE(ascent.size(), 1);
    QCOMPARE(descent.size(), 1);
    QVERIFY2(std::abs(ascent[0] - e.ascent * scale) <= 0.02, qPrintable(value(*panel, "Ascent:")));
    QVERIFY2(std::abs(descent[0] - e.descent * scale) <= 0.02, qPrintable(value(*panel, "Descent:")));

    // Contours and points are the engine's at these axis values, which are the font's own.
    const GlyphOutlineData outline = engine.glyphOutline(0, 0x41, axes);
    QVERIFY(outline.valid);
    QCOMPARE(value(*panel, "Contours:"), QString::number(outline.contourCount));
    QCOMPARE(value(*panel, "Points:"), QString::number(outline.pointCount));
    // A negative contour count marks a record without an outline to compare. For such a face the
    // labels are checked against the engine alone.
    if (e.contours >= 0) {
        QCOMPARE(outline.contourCount, e.contours);
        // Equal sizes are established first, since the loop indexes the engine's points and tags
        // by the record's count.
        QCOMPARE(outline.points.size(), e.points.size());
        for (int i = 0; i < e.points.size(); ++i) {
            // The two units of tolerance cover the horizontal and vertical differences added
            // together, not each of them.
            QVERIFY2((outline.points[i] - e.points[i]).manhattanLength() <= 2.0, qPrintable(QString::number(i)));
            QCOMPARE(outline.tags[i] == 1, e.onCurve[i]);
        }
    }

    QCOMPARE(value(*panel, "Units per Em:"), QString::number(e.unitsPerEm));
    QCOMPARE(value(*panel, "Underline:"),
             QStringLiteral("pos %1 / thick %2 (FUnits)").arg(e.underlinePosition).arg(e.underlineThickness));
    QCOMPARE(value(*panel, "Strikeout:"),
             QStringLiteral("pos %1 / size %2 (FUnits)").arg(e.strikeoutPosition).arg(e.strikeoutSize));
    // The switch's tooltip repeats the face's own numbers, so it has to be rebuilt whenever the
    // font or its axis values change.
    QCOMPARE(pill(*panel, "strikeout")->toolTip(),
             QStringLiteral("Strikeout (pos %1 / size %2 FUnits) — Strikethrough position and thickness")
                 .arg(e.strikeoutPosition)
                 .arg(e.strikeoutSize));
}

void TestGlyphInspector::outlinePointsOnCanvas_data()
{
    // Both tests run over the same faces, so a row added for the values is also checked on the
    // canvas.
    panelValues_data();
}

void TestGlyphInspector::outlinePointsOnCanvas()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(Axes, axes);
    const glyphtest::Expected e = glyphtest::expected(qPrintable(key));
    const QString family = file.contains(QLatin1String("cff")) ? cff
                           : file.contains(QLatin1String("var")) ? variable
                                                                 : trueType;
    const auto panel = shownPanel(QSize(900, 1700));
    QVERIFY(panel);
    // With the guide lines hidden, the colours searched for below can only come from the outline
    // points and not from a line crossing them.
    panel->setHiddenGuideIds(kAllKeys);
    panel->setShowOutlinePoints(true);
    FontInspectorEngine engine;
    feed(*panel, engine, qPrintable(file), family, 0x41, 48, axes);
    auto* canvas = panel->findChild<GlyphPreviewWidget*>();
    QVERIFY(canvas);
    // Until the fade has ended the points are drawn partly transparent and would miss their
    // colours.
    QTRY_VERIFY(!canvas->isGuideAnimating());
    const QImage image = panel->getPreviewPixmap().toImage();
    // Canvas coordinates are used as pixel indexes below, which holds only if the image has
    // exactly the canvas's size.
    QCOMPARE(image.size(), canvas->size());

    // Where the font's own points go at four times 48 pt, the advance centred, the span from
    // ascent to descent centred.
    const double scale = glyphtest::pixelSizeOf(glyphtest::viewFont(family, 192)) / e.unitsPerEm;
    const double ascent = e.ascent * scale;
    const double descent = e.descent * scale;
    const double originX = canvas->width() / 2.0 - e.advance * scale / 2.0;
    // Puts the middle of the ascent-to-descent span at half the height. With a height of 400, an
    // ascent of 100 and a descent of 20 the baseline is at 200 + 40 = 240, and the span from 140
    // to 260 is centred on 200.
    const double baselineY = canvas->height() / 2.0 + (ascent - descent) / 2.0;

    const GlyphOutlineData outline = engine.glyphOutline(0, 0x41, axes);
    QVERIFY(outline.valid);
    const QColor onCurve(35, 145, 255);
    const QColor control(230, 125, 35);
    const QColor base = kittest::lightPalette().color(QPalette::Base);
    for (int i = 0; i < outline.points.size(); ++i) {
        // The y is subtracted because font units count upwards from the baseline and pixels count
        // downwards.
        const QPointF at(originX + outline.points[i].x() * scale, baselineY - outline.points[i].y() * scale);
        const bool isOn = outline.tags[i] == 1;
        // An on-curve point is a filled square; a control point a ring around the canvas colour.
        const bool drawn = isOn ? colourNear(image, at, onCurve, 1, 40)
                                : colourNear(image, at, control, 3, 40) && colourNear(image, at, base, 1, 40);
        QVERIFY2(drawn,
                 qPrintable(QStringLiteral("point %1 (%2) at %3, %4").arg(i).arg(isOn ? "on" : "control")
                                .arg(at.x()).arg(at.y())));
    }
    if (key == QLatin1String("var900")) {
        // The default instance's apex would be elsewhere.
        const glyphtest::Expected light = glyphtest::expected("var");
        // The default instance's point is placed with the origin, baseline and scale of the heavy
        // one. This is where it would appear if the canvas ignored the axis values.
        const QPointF apex(originX + light.points[1].x() * scale, baselineY - light.points[1].y() * scale);
        // The radius is larger than the one used to find a point, which makes the claim that
        // nothing is drawn there stricter.
        QVERIFY(!colourNear(image, apex, onCurve, 2, 40));
    }
}

void TestGlyphInspector::missingCharacterShowsNotdef()
{
    const auto panel = shownPanel();
    QVERIFY(panel);
    FontInspectorEngine engine;
    feed(*panel, engine, "fx_glyph_sparse.ttf", sparse, 'B', 24, {});
    // Qt's raw font has the missing glyph for it; the engine maps nothing and outlines nothing.
    QCOMPARE(value(*panel, "Glyph ID:"), QStringLiteral("N/A"));
    // These rows depend on the engine's outline, while the bounding box below is measured even
    // without one. The panel thus mixes two sources for a character the face lacks.
    QCOMPARE(value(*panel, "Contours:"), QStringLiteral("N/A"));
    QCOMPARE(value(*panel, "Points:"), QStringLiteral("N/A"));
    // The .notdef box: 100..300 by 0..400 units of 1000, advance 600.
    const double scale = glyphtest::pixelSizeOf(glyphtest::viewFont(sparse, 24)) / 1000.0;
    const QList<double> box = numbersIn(value(*panel, "Bounding Box:"));
    QCOMPARE(box.size(), 4);
    // Items 2 and 3 are width and height. At 96 dpi the scale is 32 / 1000 = 0.032, which makes
    // the box 6.4 by 12.8 pixels.
    QVERIFY(std::abs(box[2] - 200 * scale) <= 0.07);
    QVERIFY(std::abs(box[3] - 400 * scale) <= 0.07);
}

// A stored entry may hold several keys joined by commas. The panel splits and trims them, ignores
// case, drops unknown and empty parts and repeats, and returns the rest in the catalogue's order.
void TestGlyphInspector::hiddenGuidesFromSettings_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("joined, empty, unknown, blanks")
        << QStringList{"baseline,ascent", "", "kerning", " x_height "} << QStringList{"baseline", "ascent", "x_height"};
    // Three keys from two entries: "CENTER" comes first in the settings but last in the result,
    // because the order of storing is not kept.
    QTest::newRow("case and order") << QStringList{"CENTER", "BBox, Baseline"} << QStringList{"baseline", "bbox", "center"};
    QTest::newRow("only junk") << QStringList{",,,", " , ", "x-height", "cap height"} << QStringList{};
    QTest::newRow("repeated") << QStringList{"advance", "advance,advance"} << QStringList{"advance"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void TestGlyphInspector::hiddenGuidesFromSettings()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, hidden);
    GlyphInspectorWidget panel;
    // Hides a guide that no row expects, so that the next call has to replace the hidden set. If
    // it only added to it, descent would remain in the result.
    panel.setHiddenGuideIds(QStringList{"descent"});
    panel.setHiddenGuideIds(stored);
    QCOMPARE(panel.hiddenGuideIds(), hidden);
    const QList<QPushButton*> pills = panel.guidePillButtons();
    // The count guards the indexing below and shows that the outline switch is not part of this
    // list.
    QCOMPARE(pills.size(), 11);
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(pills[i], pill(panel, kAllKeys[i]));
        // A checked switch means a visible guide, so its state is the opposite of being listed as
        // hidden.
        QCOMPARE(pills[i]->isChecked(), !hidden.contains(kAllKeys[i]));
    }
    QCOMPARE(toggleAll(panel)->text(), hidden.isEmpty() ? QStringLiteral("Hide All") : QStringLiteral("Show All"));
}

void TestGlyphInspector::toggleAllRespectsAvailability()
{
    const auto panel = shownPanel();
    QVERIFY(panel);
    FontInspectorEngine engine;
    feed(*panel, engine, "fx_glyph_capascent.ttf", capAscent, 'H', 12, {});
    QPushButton* cap = pill(*panel, "cap_height");
    // isVisibleTo asks whether the switch would show with its panel, so it reports the switch's
    // own state and not whether the window is on screen.
    QVERIFY(!cap->isVisibleTo(panel.get()));
    QVERIFY(pill(*panel, "x_height")->isVisibleTo(panel.get()));

    // A hidden guide the face lacks does not make the button offer "Show All".
    panel->setHiddenGuideIds({"cap_height"});
    QCOMPARE(toggleAll(*panel)->text(), QStringLiteral("Hide All"));
    QCOMPARE(toggleAll(*panel)->toolTip(), QStringLiteral("Hide all guide lines"));
    // Hiding all also covers the guide whose switch is not shown, so the full list of eleven keys
    // comes back.
    toggleAll(*panel)->click();
    QCOMPARE(panel->hiddenGuideIds(), kAllKeys);
    QCOMPARE(toggleAll(*panel)->text(), QStringLiteral("Show All"));
    QCOMPARE(toggleAll(*panel)->toolTip(), QStringLiteral("Show all guide lines"));
    // Showing all turns on only the guides this face has. Ten of the eleven return and cap_height
    // stays hidden, ready for a face that has it.
    toggleAll(*panel)->click();
    QCOMPARE(panel->hiddenGuideIds(), QStringList{"cap_height"});
    QCOMPARE(toggleAll(*panel)->text(), QStringLiteral("Hide All"));

    // A face that has the guide brings its switch back, still off.
    feed(*panel, engine, "fx_glyph_tt.ttf", trueType, 'H', 12, {});
    QVERIFY(cap->isVisibleTo(panel.get()));
    QVERIFY(!cap->isChecked());
    // The same hidden cap_height now counts, because its switch is available again. The button's
    // text has to be worked out anew when the face changes, not only when a switch is clicked.
    QCOMPARE(toggleAll(*panel)->text(), QStringLiteral("Show All"));

    // One switch turned off by hand turns the button into "Show All".
    panel->setHiddenGuideIds({});
    QCOMPARE(toggleAll(*panel)->text(), QStringLiteral("Hide All"));
    pill(*panel, "descent")->click();
    QCOMPARE(panel->hiddenGuideIds(), QStringList{"descent"});
    QCOMPARE(toggleAll(*panel)->text(), QStringLiteral("Show All"));
}

// Feeds made-up metrics instead of an engine's, so that one decoration can be present and the
// other absent.
void TestGlyphInspector::decorationSwitchesFollowTheFace()
{
    const auto panel = shownPanel();
    QVERIFY(panel);
    // 1000 units per em differ on purpose from the 2048 of the face itself: the label then tells
    // which of the two sources it was filled from.
    FontDecorationMetrics deco = glyphtest::underlineOnly(1000, -75, 40);
    const QFont font = glyphtest::viewFont(trueType, 12);
    panel->updateGlyph('A', font, QString(), deco, GlyphOutlineData(), QString());
    QVERIFY(pill(*panel, "underline")->isVisibleTo(panel.get()));
    QVERIFY(!pill(*panel, "strikeout")->isVisibleTo(panel.get()));
    QCOMPARE(pill(*panel, "underline")->toolTip(),
             QStringLiteral("Underline (pos -75 / thick 40 FUnits) — Text underline position and thickness"));
    QCOMPARE(value(*panel, "Underline:"), QStringLiteral("pos -75 / thick 40 (FUnits)"));
    QCOMPARE(value(*panel, "Strikeout:"), QStringLiteral("N/A"));
    QCOMPARE(value(*panel, "Units per Em:"), QStringLiteral("1000"));

    // Without units per em there is no band to draw; the face's own em (Qt's) still shows.
    deco.unitsPerEm = 0;
    // The positions cannot be scaled without units per em, so the switch disappears and its
    // tooltip loses the numbers, although position and thickness are still set.
    panel->updateFont(font, deco);
    QVERIFY(!pill(*panel, "underline")->isVisibleTo(panel.get()));
    QCOMPARE(pill(*panel, "underline")->toolTip(),
             QStringLiteral("Underline — Text underline position and thickness"));
    QCOMPARE(value(*panel, "Units per Em:"), QStringLiteral("2048"));
}

void TestGlyphInspector::guideSwitchFadesItsLine()
{
    const auto panel = shownPanel();
    QVERIFY(panel);
    FontInspectorEngine engine;
    feed(*panel, engine, "fx_glyph_tt.ttf", trueType, 'A', 12, {});
    auto* canvas = panel->findChild<GlyphPreviewWidget*>();
    pill(*panel, "bbox")->click();
    QCOMPARE(panel->hiddenGuideIds(), QStringList{"bbox"});
    // The guide counts as hidden at once and only its opacity follows over time. Code that asks
    // for visibility does not have to wait for the fade.
    QVERIFY(!canvas->isGuideVisible(GlyphGuideId::BBox));
    QVERIFY(canvas->isGuideAnimating());
    QTRY_VERIFY(!canvas->isGuideAnimating());
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::BBox), 0.0);

    // Restoring the settings re-synchronises without a fade.
    panel->setHiddenGuideIds({"ascent"});
    // One guide comes back and another goes, both in a single step: bbox from 0 to 1 and ascent
    // from 1 to 0.
    QVERIFY(!canvas->isGuideAnimating());
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::BBox), 1.0);
    QCOMPARE(canvas->guideOpacity(GlyphGuideId::Ascent), 0.0);
}

void TestGlyphInspector::outlineSwitchFadesOnlyWhileVisible()
{
    // Built directly and not through shownPanel, because the first half needs a panel that has not
    // been shown.
    GlyphInspectorWidget panel;
    panel.resize(900, 1500);
    FontInspectorEngine engine;
    feed(panel, engine, "fx_glyph_tt.ttf", trueType, 'A', 12, {});
    auto* canvas = panel.findChild<GlyphPreviewWidget*>();
    QPushButton* outline = pill(panel, "outline");
    QVERIFY(outline);

    panel.setShowOutlinePoints(true);
    QVERIFY(panel.isShowOutlinePoints());
    QVERIFY(outline->isChecked());
    // Nobody can see a fade on a hidden panel, so the switch takes effect at once there.
    QVERIFY(!canvas->isGuideAnimating());

    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setShowOutlinePoints(false);
    QVERIFY(!outline->isChecked());
    // The same setter fades now that the panel is on screen. This is checked before the event loop
    // runs again, while the animation is still under way.
    QVERIFY(canvas->isGuideAnimating());
    QTRY_VERIFY(!canvas->isGuideAnimating());

    // A click takes the same path as the setter: it changes the state and starts the fade.
    outline->click();
    QVERIFY(panel.isShowOutlinePoints());
    QVERIFY(canvas->isGuideAnimating());
}

void TestGlyphInspector::outlineShortcutHint()
{
    GlyphInspectorWidget panel;
    QPushButton* outline = pill(panel, "outline");
    const QString text = QStringLiteral("Outline Control Points — On-curve nodes, Bezier handles, and tangents");
    QCOMPARE(outline->toolTip(), text);
    panel.setOutlineShortcutHint(QStringLiteral("Ctrl+P"));
    QCOMPARE(outline->toolTip(), text + QStringLiteral(" (Ctrl+P)"));
    // An empty shortcut takes the parentheses away again, so the tooltip has to be rebuilt from
    // its base text and not extended.
    panel.setOutlineShortcutHint(QString());
    QCOMPARE(outline->toolTip(), text);
}

void TestGlyphInspector::selectionLifecycle()
{
    const auto panel = shownPanel();
    QVERIFY(panel);
    QLabel* hint = hintLabel(*panel);
    QVERIFY(hint);
    // Counts the group boxes that would show with the panel: none without a selection, four with
    // one.
    const auto groupsShown = [&panel]() {
        int shown = 0;
        for (QGroupBox* group : panel->findChildren<QGroupBox*>()) {
            shown += group->isVisibleTo(panel.get()) ? 1 : 0;
        }
        return shown;
    };
    QVERIFY(!panel->hasSelection());
    QVERIFY(hint->isVisibleTo(panel.get()));
    QCOMPARE(groupsShown(), 0);
    // Without a selection there is no preview to copy or save, and callers have to expect a null
    // pixmap.
    QVERIFY(panel->getPreviewPixmap().isNull());

    FontInspectorEngine engine;
    feed(*panel, engine, "fx_glyph_tt.ttf", trueType, 'A', 12, {});
    QVERIFY(!hint->isVisibleTo(panel.get()));
    QCOMPARE(groupsShown(), 4);
    auto* canvas = panel->findChild<GlyphPreviewWidget*>();
    const QPixmap pixmap = panel->getPreviewPixmap();
    QVERIFY(!pixmap.isNull());
    // The pixmap may hold more pixels than the canvas has on a scaled display, so the sizes are
    // compared after dividing by the pixel ratio.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), canvas->size());

    // Code point 0 ends in the empty state; the glyph-id label forgets the name.
    panel->updateGlyph(0, glyphtest::viewFont(cff, 12), QStringLiteral("other"), FontDecorationMetrics(),
                       GlyphOutlineData(), QStringLiteral("B"));
    // Code point 0 stands for no selection even when it comes with a font and a glyph name.
    QVERIFY(!panel->hasSelection());
    QCOMPARE(panel->currentCodePoint(), 0u);
    QVERIFY(hint->isVisibleTo(panel.get()));
    QCOMPARE(groupsShown(), 0);
    QVERIFY(panel->getPreviewPixmap().isNull());
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("gi_glyph_id_label"))->text(), QString());

    // A font change without a selection selects nothing.
    panel->updateFont(glyphtest::viewFont(trueType, 14));
    QVERIFY(!panel->hasSelection());
    QVERIFY(hint->isVisibleTo(panel.get()));

    feed(*panel, engine, "fx_glyph_tt.ttf", trueType, 'H', 12, {});
    // Clearing has to leave the same state as code point 0 above: no selection, the hint shown and
    // the groups hidden.
    panel->clearSelection();
    QVERIFY(!panel->hasSelection());
    QCOMPARE(panel->currentCodePoint(), 0u);
    QVERIFY(hint->isVisibleTo(panel.get()));
    QCOMPARE(groupsShown(), 0);
}

// The short form of updateFont leaves the glyph's name alone, the long form replaces it together
// with the outline.
void TestGlyphInspector::updateFontKeepsOrClearsName()
{
    const auto panel = shownPanel();
    QVERIFY(panel);
    FontInspectorEngine engine;
    feed(*panel, engine, "fx_glyph_tt.ttf", trueType, 'A', 12, {});
    const int index = glyphtest::expected("tt").glyphIndex;
    QCOMPARE(value(*panel, "Glyph ID:"), QStringLiteral("#%1 (A)").arg(index));
    panel->updateFont(glyphtest::viewFont(trueType, 14), engine.decorationMetrics(0, {}));
    QCOMPARE(value(*panel, "Glyph ID:"), QStringLiteral("#%1 (A)").arg(index));
    // The long form is given an empty name and an empty outline. The glyph index stays, because it
    // belongs to the character and the face, but the name in parentheses goes.
    panel->updateFont(glyphtest::viewFont(trueType, 14), engine.decorationMetrics(0, {}), GlyphOutlineData(),
                      QStringLiteral(""));
    QCOMPARE(value(*panel, "Glyph ID:"), QStringLiteral("#%1").arg(index));
    // The outline went with it.
    QCOMPARE(value(*panel, "Points:"), QStringLiteral("N/A"));
}

void TestGlyphInspector::glyphNameIsPlainText()
{
    const auto panel = shownPanel();
    QVERIFY(panel);
    const QFont font = glyphtest::viewFont(trueType, 12);
    QLabel* label = panel->findChild<QLabel*>(QStringLiteral("gi_glyph_id_label"));
    QVERIFY(label);
    // Glyph names come from the font file, so the label must not treat angle brackets in them as
    // formatting.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    const int index = glyphtest::expected("tt").glyphIndex;

    panel->updateGlyph('A', font, QString(), FontDecorationMetrics(), GlyphOutlineData(), QStringLiteral("<b>x</b>"));
    QCOMPARE(label->text(), QStringLiteral("#%1 (<b>x</b>)").arg(index));
    // The tooltip is there only for text that had to be shortened; a name that fits leaves it
    // empty.
    QCOMPARE(label->toolTip(), QString());

    // Too long for the label: elided, and the whole name as a tooltip that is text, not markup.
    const QString markup = QStringLiteral("<b>") + QString(400, QLatin1Char('x')) + QStringLiteral("</b>");
    panel->updateGlyph('A', font, QString(), FontDecorationMetrics(), GlyphOutlineData(), markup);
    const QString full = QStringLiteral("#%1 (%2)").arg(index).arg(markup);
    QVERIFY(label->text().size() < full.size());
    // The shortening takes the end of the text, so the closing tag is gone from the label while
    // the tooltip keeps it.
    QVERIFY(!label->text().contains(QLatin1String("</b>")));
    // QToolTip shows text that looks like markup as rich text and has no plain format to choose.
    // The conversion escapes the brackets, so the reader sees the tags themselves.
    QCOMPARE(label->toolTip(), Qt::convertFromPlainText(full, Qt::WhiteSpaceNormal));
    QVERIFY(!label->toolTip().contains(QLatin1String("<b>")));

    const QString plain = QString(400, QLatin1Char('y'));
    panel->updateGlyph('A', font, QString(), FontDecorationMetrics(), GlyphOutlineData(), plain);
    // A name without markup is passed on unchanged. Converting it as well would wrap it in tags
    // for no gain.
    QCOMPARE(label->toolTip(), QStringLiteral("#%1 (%2)").arg(index).arg(plain));
}

// The opacities run from 0 to 255. Fill and text use WindowText in both states, and only the
// border takes the guide's colour when the switch is on.
void TestGlyphInspector::pillColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("fillAlpha");
    QTest::addColumn<int>("borderAlpha"); // of the guide colour when checked, else of WindowText
    QTest::addColumn<int>("textAlpha");

    QTest::newRow("light, off") << false << false << false << 6 << 24 << 195;
    QTest::newRow("light, off, hovered") << false << false << true << 14 << 54 << 230;
    QTest::newRow("light, on") << false << true << false << 12 << 168 << 255;
    QTest::newRow("light, on, hovered") << false << true << true << 20 << 235 << 255;
    QTest::newRow("dark, off") << true << false << false << 10 << 32 << 195;
    QTest::newRow("dark, on, hovered") << true << true << true << 28 << 235 << 255;
}

void TestGlyphInspector::pillColours()
{
    QFETCH(bool, dark);
    QFETCH(bool, checked);
    QFETCH(bool, hovered);
    QFETCH(int, fillAlpha);
    QFETCH(int, borderAlpha);
    QFETCH(int, textAlpha);
    GlyphInspectorWidget panel;
    const QPalette palette = dark ? kittest::darkPalette() : kittest::lightPalette();
    panel.setPalette(palette);
    // The bounding box: its switch shows the opaque colour, not the canvas's translucent one.
    QPushButton* button = pill(panel, "bbox");
    // The panel is never shown, so no layout has given the button its size, and pillPixels needs a
    // real one.
    button->resize(button->sizeHint());
    button->setChecked(checked);
    // Sets the attribute Qt keeps for a hovered widget, which avoids moving a real pointer.
    button->setAttribute(Qt::WA_UnderMouse, hovered);

    const QColor base = palette.color(QPalette::WindowText);
    const QColor guide = glyphGuideColor(GlyphGuideId::BBox, palette, true);
    QCOMPARE(guide.alpha(), 255);
    const QColor fill = withAlpha(base, fillAlpha);
    // For a checked switch in the light palette this is the guide's colour at alpha 168. The fill
    // beneath it in the top row has half of 12, that is 6.
    const QColor border = withAlpha(checked ? guide : base, borderAlpha);
    const PillPixels px = pillPixels(button);
    QVERIFY_COLOUR(px.fill, fill, 2);
    // The top row: half covered by the fill, wholly by the border.
    QVERIFY_COLOUR(px.border, over(withAlpha(base, qRound(fillAlpha * 0.5)), border), 4);
    // The text lies on the fill, so the alphas combine: for 195 over 6 the result is 195 + 6 * 60
    // / 255, about 196.
    QVERIFY_COLOUR(px.text, over(fill, withAlpha(base, textAlpha)), 3);
}

void TestGlyphInspector::disabledPillIsFaintAndNeverHovered()
{
    GlyphInspectorWidget panel;
    panel.setPalette(kittest::lightPalette());
    QPushButton* button = pill(panel, "ascent");
    button->resize(button->sizeHint());
    button->setEnabled(false);
    const QImage idle = kittest::render(button);
    button->setAttribute(Qt::WA_UnderMouse, true);
    // The two images have to be identical, so a disabled switch gives no sign of hovering at all.
    QCOMPARE(kittest::render(button), idle);
    // The alphas round to 5 for the fill (12 * 0.45 = 5.4) and 115 for the text (114.75). One over
    // the other gives about 118.
    const QColor text = pillPixels(button).text;
    const QColor base = kittest::lightPalette().color(QPalette::WindowText);
    // Checked text is opaque WindowText; at 45 % opacity over the faint fill.
    QVERIFY_COLOUR(text, over(withAlpha(base, qRound(12 * 0.45)), withAlpha(base, qRound(255 * 0.45))), 4);
}

void TestGlyphInspector::toggleButtonFitsBothTexts()
{
    GlyphInspectorWidget panel;
    QPushButton* button = toggleAll(panel);
    QVERIFY(button);
    QCOMPARE(button->metaObject()->className(), "ToggleAllGuidesButton");
    const QFontMetrics fm = button->fontMetrics();
    // Both captions are measured, since the wider one depends on the font.
    const int widest = std::max(fm.horizontalAdvance(QStringLiteral("Show All")),
                                fm.horizontalAdvance(QStringLiteral("Hide All")));
    QCOMPARE(button->text(), QStringLiteral("Hide All"));
    const QSize hint = button->sizeHint();
    QCOMPARE(hint.width(), widest + 12);
    panel.setHiddenGuideIds({"bbox"});
    QCOMPARE(button->text(), QStringLiteral("Show All"));
    // The hint does not depend on the current caption, so the switches beside the button do not
    // move when its text changes.
    QCOMPARE(button->sizeHint(), hint);
}

void TestGlyphInspector::narrowBarKeepsButtonInside()
{
    GlyphInspectorWidget panel;
    QPushButton* button = toggleAll(panel);
    QWidget* bar = button->parentWidget();
    QWidget* host = pill(panel, "baseline")->parentWidget();
    QCOMPARE(host->parentWidget(), bar);
    // Half the button's width is too little for it. It then keeps its full size at the left edge
    // instead of moving to a negative position, and the switches are left with one pixel.
    resizeNow(bar, QSize(button->sizeHint().width() / 2, 40));
    QCOMPARE(button->geometry(), QRect(QPoint(0, 0), button->sizeHint()));
    QCOMPARE(host->width(), 1);

    resizeNow(bar, QSize(600, 40));
    // QRect::right() is left + width - 1, so 599 is the last column of a bar 600 wide.
    QCOMPARE(button->geometry().right(), 599);
    QCOMPARE(host->geometry().left(), 0);
    // The switches get what the button and a gap of 6 leave over: with a button 60 wide that would
    // be 534.
    QCOMPARE(host->width(), 600 - button->sizeHint().width() - 6);
    // The bar's height is that of the taller part, and the switches' part depends on how many rows
    // they wrap into at their own width, not at the bar's.
    QCOMPARE(bar->heightForWidth(600), std::max(host->heightForWidth(host->width()), button->sizeHint().height()));
}

void TestGlyphInspector::elidingLabel()
{
    GlyphInspectorWidget panel;
    QLabel* label = panel.findChild<QLabel*>(QStringLiteral("gi_glyph_id_label"));
    QVERIFY(label);
    // Without text the label asks for no room at all.
    QCOMPARE(label->sizeHint().width(), 0);
    QCOMPARE(label->minimumSizeHint().width(), 0);

    const QFont font = glyphtest::viewFont(trueType, 12);
    const QString name(200, QLatin1Char('n'));
    const QString full = QStringLiteral("#%1 (%2)").arg(glyphtest::expected("tt").glyphIndex).arg(name);
    panel.updateGlyph('A', font, QString(), FontDecorationMetrics(), GlyphOutlineData(), name);
    const int average = label->fontMetrics().averageCharWidth();
    // The wish for space is capped at 24 average characters and the minimum at 6, however long the
    // name is. A name of 200 letters therefore cannot widen the panel.
    QCOMPARE(label->sizeHint().width(), 24 * average);
    QCOMPARE(label->minimumSizeHint().width(), 6 * average);

    resizeNow(label, QSize(60, label->height()));
    QVERIFY(label->text().size() < full.size());
    QCOMPARE(label->toolTip(), full);
    // The label has to keep the full text apart from the shortened one, or a wider size could not
    // bring it back. The extra 10 pixels leave room beyond the text's own width.
    resizeNow(label, QSize(label->fontMetrics().horizontalAdvance(full) + 10, label->height()));
    QCOMPARE(label->text(), full);
    QCOMPARE(label->toolTip(), QString());
}

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(TestGlyphInspector)
#include "tst_glyph_inspector.moc"
