/*
 * Drives a bar of sliders for the axes of a variable font and checks its values, signals, layout
 * and notes. Font engines are opened once and shared; each test builds its own bar, fills it with
 * rebuild and reads the rows back through the grid by position. Changes arrive by slider, by
 * setAxisValue, by a Reset button or by syncForStyle, and the tests pin down which of them signal,
 * and whether at once or after a short timer. Later tests use crafted faces with thousands of axes
 * or with repeated tags to check the limits on rows and on what reaches the outline.
 */
#include "view/variableaxesbar.h"

#include "engine/fontinspectorengine.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QVariantMap>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The directory macro expands to a string literal, which the compiler joins with the folder;
// crafted below differs only in that folder.
QString fixture(const char* name)
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/fonts/") + QLatin1String(name);
}

QString crafted(const char* name)
{
    return QStringLiteral(GLYPHARY_FIXTURE_DIR "/crafted/") + QLatin1String(name);
}

const QString kVarFamily = QStringLiteral("Glyphary Fx Axes Var");
const QString kManyFamily = QStringLiteral("Glyphary Fx Crafted Axes Many");
const QString kDupFamily = QStringLiteral("Glyphary Fx Crafted Axes Dup");

// The right edge of the glyph's box in font units: the crafted repeated-tag face moves it by +200 at the
// first wght axis's maximum and by +100 at the second's.
qreal rightEdge(const GlyphOutlineData& outline)
{
    // The start value lies far below any font coordinate. An outline without points returns it
    // unchanged, so an empty glyph cannot look like a real edge.
    qreal right = -1e9;
    for (const QPointF& p : outline.points)
        right = std::max(right, p.x());
    return right;
}

// Borrowed pointers to the four widgets of one row, null where a cell is missing or holds another
// type. The bar owns them and a rebuild replaces them, so a Row must be fetched again after each
// rebuild.
struct Row
{
    QLabel* name = nullptr;
    QSlider* slider = nullptr;
    QLabel* value = nullptr;
    QPushButton* reset = nullptr;
};

// Null when the host is missing or its layout is not a grid; cell accepts that null, so the
// helpers built on it report no rows instead of crashing.
QGridLayout* gridOf(VariableAxesBar& bar)
{
    auto* host = bar.findChild<QWidget*>(QStringLiteral("axes_grid_host"));
    return host ? qobject_cast<QGridLayout*>(host->layout()) : nullptr;
}

// The column decides which type to ask for. A wrong type gives null just as an empty position
// does.
template <typename T> T* cell(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? qobject_cast<T*>(item->widget()) : nullptr;
}

// Counts from the top until a row has no slider in column 1. The layout's own rowCount is no
// substitute, as it does not shrink when rows are taken out.
int rowCount(VariableAxesBar& bar)
{
    QGridLayout* grid = gridOf(bar);
    int rows = 0;
    while (cell<QSlider>(grid, rows, 1))
        ++rows;
    return rows;
}

// Fixes the column order for the tests: name, slider, value, reset.
Row rowAt(VariableAxesBar& bar, int index)
{
    QGridLayout* grid = gridOf(bar);
    return {cell<QLabel>(grid, index, 0), cell<QSlider>(grid, index, 1), cell<QLabel>(grid, index, 2),
            cell<QPushButton>(grid, index, 3)};
}

QLabel* noteOf(VariableAxesBar& bar)
{
    return bar.findChild<QLabel*>(QStringLiteral("axes_backend_note"));
}

// Counts the wheel events that reach it.
class WheelSink : public QWidget
{
public:
    int wheels = 0;

protected:
    // Qt passes a wheel event that a child ignores on to its parent, so the count tells whether
    // one got past the bar.
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        event->accept();
    }
};

// One notch upwards (120 in angle delta) at the middle of the target, with no buttons held and no
// scroll phase.
QWheelEvent makeWheel(QWidget* target)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    return QWheelEvent(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

} // namespace

class TestVariableAxesBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructedHidden();
    void rowsOfVariableFace();
    void sliderMapping_data();
    void sliderMapping();
    void resetButtonEnabling();
    void coalescesSliderMoves();
    void rebuildAndSetAxisValueStopPendingSignal();
    void setAxisValue_data();
    void setAxisValue();
    void resetButtonRestoresResetValue();
    void rebuildKeepsOrBoundsValues();
    void oldRowsAreInertUntilDeleted();
    void faceWithoutAxesHidesBar();
    void syncForStyle_data();
    void syncForStyle();
    void syncForStyleWithoutMatchChangesNothing();
    void syncForStyleBoundsInstanceCoordinates();
    void wheelOverSliderIsSwallowed();
    void probeShowsNoteForInertAxes();
    void probeVerdictIsKeptPerFile();
    void probeWaitsForUsableAxis();
    void axisNameStaysText();
    void setDprAppliesMetrics();
    void rowsCappedOnManyAxes();
    void rowsScrollPastSixteen();
    void repeatedTagsGetNoRow();
    void firstAxisOfTagMovesAlone();
    void namedInstanceAppliesRowsOnly_data();
    void namedInstanceAppliesRowsOnly();

private:
    // Members rather than locals, so that each file is parsed once. The tests change bars, not
    // engines, and each engine must outlive the bars that were rebuilt from it within a test.
    FontInspectorEngine var;
    FontInspectorEngine pfx;
    FontInspectorEngine narrow;
    FontInspectorEngine inert;
    FontInspectorEngine fixed;
    FontInspectorEngine staticFont;
    FontInspectorEngine many;
    FontInspectorEngine dup;
};

// A failure here makes QTest skip the other tests. The counts make sure that each file still has
// the shape its tests assume, for instance more axes than the bar gives rows to.
void TestVariableAxesBar::initTestCase()
{
    QVERIFY(var.openFile(fixture("fx_axes_var.ttf")));
    QVERIFY(pfx.openFile(fixture("fx_axes_pfx.ttf")));
    QVERIFY(narrow.openFile(fixture("fx_axes_narrow.ttf")));
    QVERIFY(inert.openFile(fixture("fx_axes_inert.ttf")));
    QVERIFY(fixed.openFile(fixture("fx_axes_fixed.ttf")));
    QVERIFY(staticFont.openFile(fixture("fx_axes_static.ttf")));
    QVERIFY(many.openFile(crafted("fx_crafted_axes_many.ttf")));
    QVERIFY(dup.openFile(crafted("fx_crafted_axes_dup.ttf")));
    QCOMPARE(var.inspectFace(0).axes.size(), 5);
    QCOMPARE(inert.inspectFace(0).axes.size(), 1);
    QCOMPARE(many.inspectFace(0).axes.size(), 16382);
    // Forty in fvar, none at the defaults: FreeType adds the default instance.
    QCOMPARE(many.inspectFace(0).namedInstances.size(), 41);
    // Five axes but three different tags, the case that the repeated-tag tests build on.
    QCOMPARE(dup.inspectFace(0).axes.size(), 5);
}

void TestVariableAxesBar::constructedHidden()
{
    // Declared before the bar so that the bar is destroyed first and leaves its parent's list of
    // children. The other way round the parent would try to delete an object on the stack.
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    // isHidden reads the widget's own flag. The parent is never shown, so isVisible would be false
    // in either state and could not tell them apart.
    QVERIFY(bar.isHidden());
    QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
    QVERIFY(bar.axisValues().isEmpty());
    QVERIFY(noteOf(bar));
    QVERIFY(noteOf(bar)->isHidden());
    QVERIFY(noteOf(bar)->wordWrap());
    QCOMPARE(noteOf(bar)->text(),
             QStringLiteral("Variable font axes may be inactive under the current font backend."));
    // This single-shot timer gathers slider moves into one signal; the waits of 30 to 60 ms in
    // other tests are chosen to outlast its 16 ms.
    auto* timer = bar.findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 16);
    QCOMPARE(rowCount(bar), 0);
}

void TestVariableAxesBar::rowsOfVariableFace()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    QVERIFY(!bar.isHidden());
    QCOMPARE(rowCount(bar), 5);

    struct Expected
    {
        const char* tag;
        const char* label;
        int sliderMax;
        int position;
        const char* value;
        float axisValue;
        bool enabled;
    };
    // Positions follow (value - minimum) / range * steps. For opsz that is (12 - 8) / 136 * 200 =
    // 5.88, rounded to 6, while the value itself stays 12. XFIX has no range, so its slider gets a
    // maximum of 1 and is disabled.
    const Expected expected[] = {
        {"wght", "Weight (wght)", 800, 300, "400", 400.0f, true},
        {"wdth", "Width (wdth)", 200, 200, "100", 100.0f, true},
        {"opsz", "Optical Size (opsz)", 200, 6, "12", 12.0f, true},
        {"slnt", "Slant (slnt)", 200, 200, "0.00", 0.0f, true},
        {"XFIX", "XFIX", 1, 0, "5.00", 5.0f, false},
    };
    QCOMPARE(bar.axisValues().size(), 5);
    for (int i = 0; i < 5; ++i) {
        const Expected& e = expected[i];
        const Row row = rowAt(bar, i);
        QVERIFY(row.name && row.slider && row.value && row.reset);
        QCOMPARE(row.name->text(), QLatin1String(e.label));
        QCOMPARE(row.slider->orientation(), Qt::Horizontal);
        QCOMPARE(row.slider->minimum(), 0);
        QCOMPARE(row.slider->maximum(), e.sliderMax);
        QCOMPARE(row.slider->value(), e.position);
        QCOMPARE(row.slider->isEnabled(), e.enabled);
        QCOMPARE(row.value->text(), QLatin1String(e.value));
        QCOMPARE(row.value->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(row.reset->text(), QStringLiteral("Reset"));
        QVERIFY(!row.reset->isEnabled());
        // The button keeps its place in the grid even when hidden, so the sliders would not change
        // width as it comes and goes.
        QVERIFY(row.reset->sizePolicy().retainSizeWhenHidden());
        QCOMPARE(row.reset->toolTip(), QStringLiteral("Reset %1 to %2").arg(QLatin1String(e.label), e.value));
        // None of the four may take the keyboard focus. The casts give the list one common type.
        for (QWidget* w : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.slider),
                           static_cast<QWidget*>(row.value), static_cast<QWidget*>(row.reset)})
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        // A missing tag would give -1, which none of the axes has as its value; falling back to 0
        // would let a missing slnt pass.
        QCOMPARE(bar.axisValues().value(e.tag, -1.0f), e.axisValue);
    }
    // The slider column takes the spare width, leaving the text columns at their own size.
    QCOMPARE(gridOf(bar)->columnStretch(1), 1);
}

void TestVariableAxesBar::sliderMapping_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");

    // wght 100..900 in 800 steps
    QTest::newRow("wght 300") << 0 << 300 << 400.0 << "400";
    QTest::newRow("wght 0") << 0 << 0 << 100.0 << "100";
    QTest::newRow("wght 800") << 0 << 800 << 900.0 << "900";
    QTest::newRow("wght 301") << 0 << 301 << 401.0 << "401";
    // wdth 75..100 (range 25 > 20) in 200 steps
    QTest::newRow("wdth 1") << 1 << 1 << 75.125 << "75.1";
    QTest::newRow("wdth 100") << 1 << 100 << 87.5 << "87.5";
    QTest::newRow("wdth 0") << 1 << 0 << 75.0 << "75";
    // opsz 8..144 (range 136) raised to 200 steps
    QTest::newRow("opsz 1") << 2 << 1 << 8.68 << "8.7";
    QTest::newRow("opsz 3 near integer") << 2 << 3 << 10.04 << "10";
    QTest::newRow("opsz 100") << 2 << 100 << 76.0 << "76";
    // slnt -12..0 (range 12): always two decimals
    QTest::newRow("slnt 100") << 3 << 100 << -6.0 << "-6.00";
    QTest::newRow("slnt 1") << 3 << 1 << -11.94 << "-11.94";
}

void TestVariableAxesBar::sliderMapping()
{
    QFETCH(int, row);
    QFETCH(int, position);
    QFETCH(double, value);
    QFETCH(QString, label);

    QWidget barParent;

    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    const Row r = rowAt(bar, row);
    // Looking up the tag by row number works because this face has no repeated tags, so rows and
    // axes run in step.
    const QByteArray tag = var.inspectFace(0).axes.at(row).tag;
    // QSlider reports nothing when set to the value it already has, and wght starts at 300. Going
    // to the middle first, or one past it when the middle is the target, makes the next call a
    // real move.
    r.slider->setValue(r.slider->maximum() / 2 == position ? position + 1 : r.slider->maximum() / 2);
    r.slider->setValue(position);
    QCOMPARE(r.value->text(), label);
    // Compares with a tolerance because the bar stores floats, which cannot hold a value such as
    // 8.68 exactly.
    QVERIFY2(std::abs(bar.axisValues().value(tag) - value) < 1e-3,
             qPrintable(QString::number(bar.axisValues().value(tag))));
}

// Reset is offered only when the value is more than one slider step from the reset value. For wght
// a step is 1, so 401 and 399 leave it off and 402 turns it on.
void TestVariableAxesBar::resetButtonEnabling()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    const Row wght = rowAt(bar, 0);
    QVERIFY(!wght.reset->isEnabled());
    wght.slider->setValue(301); // 401: exactly one step away
    QVERIFY(!wght.reset->isEnabled());
    wght.slider->setValue(302); // 402
    QVERIFY(wght.reset->isEnabled());
    QCOMPARE(wght.reset->toolTip(), QStringLiteral("Reset Weight (wght) to 400"));
    wght.slider->setValue(299);
    QVERIFY(!wght.reset->isEnabled());

    // slnt: step 12/200 = 0.06
    const Row slnt = rowAt(bar, 3);
    slnt.slider->setValue(199); // -0.06
    QVERIFY(!slnt.reset->isEnabled());
    slnt.slider->setValue(198); // -0.12
    QVERIFY(slnt.reset->isEnabled());
    QCOMPARE(slnt.reset->toolTip(), QStringLiteral("Reset Slant (slnt) to 0.00"));
}

// A move updates label and value at once and asks to clear the focus each time, but the signal for
// changed axes waits for the timer.
void TestVariableAxesBar::coalescesSliderMoves()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);
    QSignalSpy clearFocus(&bar, &VariableAxesBar::sigInteractionClearFocus);
    const Row wght = rowAt(bar, 0);

    for (int i = 1; i <= 10; ++i) {
        wght.slider->setValue(300 + i * 10);
        QCOMPARE(wght.value->text(), QString::number(400 + i * 10));
        QCOMPARE(bar.axisValues().value("wght"), float(400 + i * 10));
    }
    QCOMPARE(clearFocus.count(), 10);
    // Still zero because the loop above never returned to the event loop, so the timer had no
    // chance to fire.
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE(changed.count(), 1);
    // Waits well past one interval to show that the burst left no second signal behind.
    QTest::qWait(60);
    QCOMPARE(changed.count(), 1);

    // A new burst gives a new signal.
    wght.slider->setValue(100);
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(bar.axisValues().value("wght"), 200.0f);

    emit wght.slider->sliderPressed();
    // Ten moves, the later move to 100 and this press make twelve: pressing the handle asks for it
    // even when the value does not change.
    QCOMPARE(clearFocus.count(), 12);
}

void TestVariableAxesBar::rebuildAndSetAxisValueStopPendingSignal()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);

    // Starts the timer, which the rebuild that follows has to stop. Position 500 means 600 on the
    // axis, and that value must survive although its signal does not.
    rowAt(bar, 0).slider->setValue(500);
    bar.rebuild(var, 0, kVarFamily, false);
    QTest::qWait(60);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar.axisValues().value("wght"), 600.0f);

    rowAt(bar, 0).slider->setValue(600);
    // This signals directly and takes the pending slider move with it: the listener hears once,
    // when both wght and wdth already have their new values.
    bar.setAxisValue("wdth", 80.0f);
    QCOMPARE(changed.count(), 1);
    QTest::qWait(60);
    QCOMPARE(changed.count(), 1);
}

// Finite values are bounded to the axis range. NaN and both infinities go back to the reset value
// instead: minus infinity on slnt gives 0, not the minimum of -12.
void TestVariableAxesBar::setAxisValue_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("expected");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("inside") << QByteArray("wght") << 650.0f << 650.0f << 550 << "650";
    QTest::newRow("above") << QByteArray("wght") << 2000.0f << 900.0f << 800 << "900";
    QTest::newRow("below") << QByteArray("wght") << -5.0f << 100.0f << 0 << "100";
    QTest::newRow("nan") << QByteArray("wght") << nan << 400.0f << 300 << "400";
    QTest::newRow("infinity") << QByteArray("wght") << inf << 400.0f << 300 << "400";
    QTest::newRow("minus infinity") << QByteArray("slnt") << -inf << 0.0f << 200 << "0.00";
    // 87.4 falls at step 99.2 and the slider shows 99, which alone would mean 87.375. The stored
    // value has to stay 87.4 and not be read back from the slider.
    QTest::newRow("fraction") << QByteArray("wdth") << 87.4f << 87.4f << 99 << "87.4";
}

void TestVariableAxesBar::setAxisValue()
{
    QFETCH(QByteArray, tag);
    QFETCH(float, value);
    QFETCH(float, expected);
    QFETCH(int, position);
    QFETCH(QString, label);

    QWidget barParent;

    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    // Row numbers of the tags in this face; the third case stands for slnt.
    const int index = tag == "wght" ? 0 : tag == "wdth" ? 1 : 3;
    // Start away from the reset value, so that NaN visibly restores it.
    bar.setAxisValue(tag, index == 0 ? 150.0f : index == 1 ? 76.0f : -11.0f);

    // The spies are made after the starting value is set, so that call's own signal is not
    // counted.
    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);
    QSignalSpy clearFocus(&bar, &VariableAxesBar::sigInteractionClearFocus);
    bar.setAxisValue(tag, value);
    QCOMPARE(changed.count(), 1);
    // A value set by code is no user interaction, even though it moves the slider, so it must not
    // ask to clear the focus.
    QCOMPARE(clearFocus.count(), 0);
    QCOMPARE(bar.axisValues().value(tag), expected);
    const Row row = rowAt(bar, index);
    QCOMPARE(row.slider->value(), position);
    QCOMPARE(row.value->text(), label);
    // A slider moved by the bar itself must not start the timer; a late second signal would show
    // up here.
    QTest::qWait(40);
    QCOMPARE(changed.count(), 1);
}

void TestVariableAxesBar::resetButtonRestoresResetValue()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    const QHash<QByteArray, float> before = bar.axisValues();

    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);
    // A tag without a row, or an empty one, is ignored: no value is added and no signal is sent.
    bar.setAxisValue("zzzz", 5.0f);
    bar.setAxisValue(QByteArray(), 5.0f);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar.axisValues(), before);

    bar.setAxisValue("wght", 700.0f);
    const Row wght = rowAt(bar, 0);
    QVERIFY(wght.reset->isEnabled());
    QSignalSpy clearFocus(&bar, &VariableAxesBar::sigInteractionClearFocus);
    wght.reset->click();
    QCOMPARE(bar.axisValues().value("wght"), 400.0f);
    QCOMPARE(wght.slider->value(), 300);
    QVERIFY(!wght.reset->isEnabled());
    // One signal from setting 700 and one from the click.
    QCOMPARE(changed.count(), 2);
    // Unlike setAxisValue, the button counts as an interaction, and it asks exactly once although
    // the slider moves too.
    QCOMPARE(clearFocus.count(), 1);
}

// The last argument of rebuild chooses between starting at the axis defaults (true) and keeping
// the current values by tag (false), bounded to the new ranges.
void TestVariableAxesBar::rebuildKeepsOrBoundsValues()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    bar.setAxisValue("wght", 700.0f);
    bar.setAxisValue("wdth", 80.0f);

    // Same ranges, keeping values: 700 stays, and Reset still aims at the default.
    bar.rebuild(var, 0, kVarFamily, false);
    QCOMPARE(bar.axisValues().value("wght"), 700.0f);
    QCOMPARE(bar.axisValues().value("wdth"), 80.0f);
    QCOMPARE(rowAt(bar, 0).slider->value(), 600);
    QVERIFY(rowAt(bar, 0).reset->isEnabled());
    QCOMPARE(rowCount(bar), 5);

    // wght 100..600: bounded to 600; wdth and the others are not in the new face.
    bar.rebuild(narrow, 0, QStringLiteral("Glyphary Fx Axes Narrow"), false);
    // Compares the whole table, so a value left over for a tag that the new face lacks would fail
    // as well.
    QCOMPARE(bar.axisValues(), (QHash<QByteArray, float>{{"wght", 600.0f}}));
    QCOMPARE(rowCount(bar), 1);
    const Row w = rowAt(bar, 0);
    QCOMPARE(w.slider->maximum(), 500);
    QCOMPARE(w.slider->value(), 500);
    QCOMPARE(w.value->text(), QStringLiteral("600"));
    // The reset value comes from the new face's default of 300, not from the value carried over.
    QCOMPARE(w.reset->toolTip(), QStringLiteral("Reset Weight (wght) to 300"));

    // Back to the wide face: 600 is inside its range, wdth comes back at its default.
    bar.rebuild(var, 0, kVarFamily, false);
    QCOMPARE(bar.axisValues().value("wght"), 600.0f);
    // The earlier 80 is gone: values of tags that a face lacks are not remembered for a later one.
    QCOMPARE(bar.axisValues().value("wdth"), 100.0f);

    bar.rebuild(var, 0, kVarFamily, true);
    QCOMPARE(bar.axisValues().value("wght"), 400.0f);
    // Replaced rows are removed by deferred deletion, which waits for the event loop. Forcing it
    // here keeps old sliders out of the count below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(gridOf(bar)->parentWidget()->findChildren<QSlider*>().size(), 5);
}

void TestVariableAxesBar::oldRowsAreInertUntilDeleted()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    const Row old = rowAt(bar, 0);
    // QPointer turns null when its widget is deleted, so the test can see the moment without
    // touching freed memory.
    const QPointer<QSlider> oldSlider = old.slider;
    const QPointer<QPushButton> oldReset = old.reset;

    bar.rebuild(var, 0, kVarFamily, true);
    bar.setAxisValue("wght", 700.0f);
    const QHash<QByteArray, float> before = bar.axisValues();
    const Row current = rowAt(bar, 0);
    // Both sliders are alive at this point, so different addresses prove that the rows were built
    // anew.
    QVERIFY(current.slider != oldSlider);

    // Until the event loop deletes them, the old widgets must not reach the new rows.
    QVERIFY(oldSlider && oldReset);
    QVERIFY(oldSlider->isHidden());
    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);
    QSignalSpy clearFocus(&bar, &VariableAxesBar::sigInteractionClearFocus);
    oldSlider->setValue(10);
    emit oldSlider->sliderPressed();
    // The button is disabled at the reset value and a disabled button ignores click, so it is
    // enabled first to make the click count.
    oldReset->setEnabled(true);
    oldReset->click();
    QCOMPARE(clearFocus.count(), 0);
    QCOMPARE(bar.axisValues(), before);
    QCOMPARE(current.slider->value(), 600);
    QCOMPARE(current.value->text(), QStringLiteral("700"));

    // The bar no longer filters the old slider.
    QWheelEvent wheel = makeWheel(oldSlider);
    // eventFilter is public in QObject, so the call goes through the base class. False means that
    // the event would go on to the old slider.
    QVERIFY(!static_cast<QObject&>(bar).eventFilter(oldSlider, &wheel));

    QTest::qWait(40); // also runs the deferred deletes
    // Checked after the wait, as a timer started by an old slider would only have fired by now.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!oldSlider);
    QVERIFY(!oldReset);
}

void TestVariableAxesBar::faceWithoutAxesHidesBar()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    QVERIFY(!bar.isHidden());

    bar.rebuild(staticFont, 0, QStringLiteral("Glyphary Fx Axes Static"), true);
    QVERIFY(bar.isHidden());
    QVERIFY(bar.axisValues().isEmpty());
    QCOMPARE(rowCount(bar), 0);
    QVERIFY(noteOf(bar)->isHidden());

    bar.rebuild(var, 0, kVarFamily, true);
    // An index that the file does not have is treated like a face without axes, and the request to
    // keep values does not keep any.
    bar.rebuild(var, 7, kVarFamily, false); // unknown face index
    QVERIFY(bar.isHidden());
    QVERIFY(bar.axisValues().isEmpty());

    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);
    // With no rows left, even a tag that was valid a moment ago has nothing to act on.
    bar.setAxisValue("wght", 500.0f);
    QCOMPARE(changed.count(), 0);
}

// The bar takes the longest family record that starts the family text, and combines what is left
// with the style. "Glyphary Fx Axes Pfx Sans Condensed" leaves "Condensed", which with "Bold"
// gives 700 and 75.
void TestVariableAxesBar::syncForStyle_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<float>("wght");
    QTest::addColumn<float>("wdth");

    // ID 1 "Glyphary Fx Axes Pfx Sans" is longer than ID 16 "Glyphary Fx Axes Pfx" and decides the rest.
    QTest::newRow("rest and style") << "Glyphary Fx Axes Pfx Sans Condensed"
                                    << "Bold" << 700.0f << 75.0f;
    QTest::newRow("family case") << "glyphary fx axes pfx sans condensed"
                                 << "Bold" << 700.0f << 75.0f;
    QTest::newRow("regular uses rest alone") << "Glyphary Fx Axes Pfx Sans Condensed"
                                             << "Regular" << 400.0f << 75.0f;
    // No instance fits "Thin" here, so what is left of the family decides alone and gives the same
    // result as Regular.
    QTest::newRow("unknown style falls back to rest") << "Glyphary Fx Axes Pfx Sans Condensed"
                                                      << "Thin" << 400.0f << 75.0f;
    // Nothing is left after the longer record, so the style is looked up by itself and the width
    // stays at 100.
    QTest::newRow("rest without instance, style alone") << "Glyphary Fx Axes Pfx Sans"
                                                        << "Bold" << 700.0f << 100.0f;
    QTest::newRow("family equals record") << "Glyphary Fx Axes Pfx"
                                          << "Sans Condensed Bold" << 600.0f << 80.0f;
    // "Sans" runs straight on into "Condensed", so the longer record does not end at a word and
    // the shorter one is used. The result differs from the first row, 600 and 80, which shows
    // which record was taken.
    QTest::newRow("shorter record when the longer does not apply") << "Glyphary Fx Axes Pfx SansCondensed"
                                                                   << "Bold" << 600.0f << 80.0f;
    QTest::newRow("empty family") << ""
                                  << "Condensed Bold" << 700.0f << 75.0f;
    // No record starts this family, so "Condensed" is not used and only the style counts; the
    // width therefore stays 100.
    QTest::newRow("other family text") << "Something Else Condensed"
                                       << "Bold" << 700.0f << 100.0f;
}

void TestVariableAxesBar::syncForStyle()
{
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(float, wght);
    QFETCH(float, wdth);

    QWidget barParent;

    VariableAxesBar bar(&barParent);
    bar.rebuild(pfx, 0, QStringLiteral("Glyphary Fx Axes Pfx Sans"), true);
    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);
    QSignalSpy clearFocus(&bar, &VariableAxesBar::sigInteractionClearFocus);
    bar.syncForStyle(pfx, 0, family, style);
    // Outlasts the timer, so a delayed signal would be counted as well as a direct one. Following
    // a style is silent on both signals.
    QTest::qWait(30);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(clearFocus.count(), 0);

    QCOMPARE(bar.axisValues().value("wght"), wght);
    QCOMPARE(bar.axisValues().value("wdth"), wdth);
    const Row w = rowAt(bar, 0);
    // The slider has 800 steps over 100..900, so the position is simply the weight less 100.
    QCOMPARE(w.slider->value(), qRound((wght - 100.0f) / 800.0f * 800.0f));
    QCOMPARE(w.value->text(), QString::number(qRound(wght)));
    // Syncing moves the reset value along with the current one, so the button has nothing to undo.
    QVERIFY(!w.reset->isEnabled());
    QCOMPARE(w.reset->toolTip(), QStringLiteral("Reset Weight (wght) to %1").arg(qRound(wght)));
    QVERIFY(!rowAt(bar, 1).reset->isEnabled());

    // The instance is now what Reset and a non-finite value go back to.
    bar.setAxisValue("wght", 150.0f);
    // The move to 150 makes the return visible: NaN must bring back the instance's weight and not
    // the axis default of 400.
    bar.setAxisValue("wght", std::numeric_limits<float>::quiet_NaN());
    QCOMPARE(bar.axisValues().value("wght"), wght);
}

void TestVariableAxesBar::syncForStyleWithoutMatchChangesNothing()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(pfx, 0, QStringLiteral("Glyphary Fx Axes Pfx Sans"), true);
    // Makes 700 the reset value, and the next line moves away from it, so that value and reset
    // value differ and a change to either would show.
    bar.syncForStyle(pfx, 0, QStringLiteral("Glyphary Fx Axes Pfx Sans"), QStringLiteral("Bold"));
    bar.setAxisValue("wght", 500.0f);
    const QHash<QByteArray, float> before = bar.axisValues();

    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);
    bar.syncForStyle(pfx, 0, QStringLiteral("Glyphary Fx Axes Pfx Sans"), QStringLiteral("Italic"));
    // Empty family and style name no instance, so they count as no match and do not bring back the
    // defaults.
    bar.syncForStyle(pfx, 0, QString(), QString());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar.axisValues(), before);
    // The reset value is still the earlier instance's.
    QCOMPARE(rowAt(bar, 0).reset->toolTip(), QStringLiteral("Reset Weight (wght) to 700"));
    QVERIFY(rowAt(bar, 0).reset->isEnabled());

    // A rebuild brings the reset values back to the axis defaults.
    bar.rebuild(pfx, 0, QStringLiteral("Glyphary Fx Axes Pfx Sans"), false);
    QCOMPARE(rowAt(bar, 0).reset->toolTip(), QStringLiteral("Reset Weight (wght) to 400"));
}

void TestVariableAxesBar::syncForStyleBoundsInstanceCoordinates()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    // The instance must end within the axis: wght stops at its maximum of 900, with the slider on
    // its last step, and the fixed axis keeps its single value of 5.
    bar.syncForStyle(var, 0, kVarFamily, QStringLiteral("Overdrive"));
    QCOMPARE(bar.axisValues().value("wght"), 900.0f);
    QCOMPARE(rowAt(bar, 0).slider->value(), 800);
    QCOMPARE(bar.axisValues().value("XFIX"), 5.0f);

    // The text after the family record is used here as well: "Condensed" with "Bold" sets both
    // axes, replacing the bounded values.
    bar.syncForStyle(var, 0, kVarFamily + QStringLiteral(" Condensed"), QStringLiteral("Bold"));
    QCOMPARE(bar.axisValues().value("wght"), 700.0f);
    QCOMPARE(bar.axisValues().value("wdth"), 75.0f);
}

void TestVariableAxesBar::wheelOverSliderIsSwallowed()
{
    WheelSink sink;
    auto* layout = new QVBoxLayout(&sink);
    // On the heap, unlike in the other tests, since the sink owns it as a child and deletes it.
    auto* bar = new VariableAxesBar(&sink);
    layout->addWidget(bar);
    bar->rebuild(var, 0, kVarFamily, true);
    sink.resize(400, 300);
    sink.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sink));

    const Row wght = rowAt(*bar, 0);
    QWheelEvent onSlider = makeWheel(wght.slider);
    QApplication::sendEvent(wght.slider, &onSlider);
    QCOMPARE(wght.slider->value(), 300);
    QVERIFY(onSlider.isAccepted());
    // The slider neither moves nor lets the event through: accepted, and nothing for the parent to
    // see.
    QCOMPARE(sink.wheels, 0);

    // Without the bar's filter the same event would move a slider.
    QSlider plain(Qt::Horizontal, &sink);
    plain.setRange(0, 800);
    plain.setValue(300);
    QWheelEvent onPlain = makeWheel(&plain);
    QApplication::sendEvent(&plain, &onPlain);
    // A control for the test itself. If the made-up event could not move an ordinary slider, the
    // unchanged value above would prove nothing.
    QVERIFY(plain.value() != 300);

    // Labels are not filtered: the filter lets their wheel events through.
    QObject* filter = bar;
    QWheelEvent onLabel = makeWheel(wght.name);
    // The filter goes by the watched object: it returns false for both labels and true for the
    // slider below.
    QVERIFY(!filter->eventFilter(wght.value, &onLabel));
    QVERIFY(!filter->eventFilter(wght.name, &onLabel));
    QWheelEvent onSlider2 = makeWheel(wght.slider);
    QVERIFY(filter->eventFilter(wght.slider, &onSlider2));
    QEvent other(QEvent::MouseButtonPress);
    // On a slider only wheel events are stopped; a mouse press has to get through or the handle
    // could not be dragged.
    QVERIFY(!filter->eventFilter(wght.slider, &other));
}

// The probe finds whether moving an axis has an effect. The note appears for the face whose axis
// changes nothing and stays hidden for the one that varies.
void TestVariableAxesBar::probeShowsNoteForInertAxes()
{
    QWidget inertBarParent;
    VariableAxesBar inertBar(&inertBarParent);
    inertBar.rebuild(inert, 0, QStringLiteral("Glyphary Fx Axes Inert"), true);
    QVERIFY(!noteOf(inertBar)->isHidden());

    QWidget varBarParent;

    VariableAxesBar varBar(&varBarParent);
    varBar.rebuild(var, 0, kVarFamily, true);
    QVERIFY(noteOf(varBar)->isHidden());
}

void TestVariableAxesBar::probeVerdictIsKeptPerFile()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(inert, 0, QStringLiteral("Glyphary Fx Axes Inert"), true);
    QVERIFY(!noteOf(bar)->isHidden());

    // Same file as far as the bar knows: the verdict stands without measuring again.
    bar.rebuild(var, 0, kVarFamily, true);
    // The verdict of the first face is reused even though this one would pass, so whoever opens
    // another file must call resetProbe first.
    QVERIFY(!noteOf(bar)->isHidden());
    bar.rebuild(staticFont, 0, QStringLiteral("Glyphary Fx Axes Static"), true);
    // Without axes there is nothing to warn about, so the note hides; the verdict itself stays, as
    // its return on the next rebuild shows.
    QVERIFY(noteOf(bar)->isHidden());
    bar.rebuild(inert, 0, QStringLiteral("Glyphary Fx Axes Inert"), true);
    QVERIFY(!noteOf(bar)->isHidden());

    bar.resetProbe();
    bar.rebuild(var, 0, kVarFamily, true);
    QVERIFY(noteOf(bar)->isHidden());
    bar.rebuild(inert, 0, QStringLiteral("Glyphary Fx Axes Inert"), true);
    // The same rule the other way round: after the reset the working face was measured first, so
    // the inert one inherits its good verdict.
    QVERIFY(noteOf(bar)->isHidden());
}

void TestVariableAxesBar::probeWaitsForUsableAxis()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    // Only a fixed axis: nothing to measure, and the probe is not used up.
    bar.rebuild(fixed, 0, QStringLiteral("Glyphary Fx Axes Fixed"), true);
    QVERIFY(!bar.isHidden());
    QVERIFY(noteOf(bar)->isHidden());
    bar.rebuild(inert, 0, QStringLiteral("Glyphary Fx Axes Inert"), true);
    // The note shows that this face was really measured. Had the fixed axis used up the probe, the
    // earlier state would have stayed.
    QVERIFY(!noteOf(bar)->isHidden());
}

void TestVariableAxesBar::axisNameStaysText()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(fixed, 0, QStringLiteral("Glyphary Fx Axes Fixed"), true);
    const Row row = rowAt(bar, 0);
    QCOMPARE(row.name->text(), QStringLiteral("<i>Fixed</i> (XFIX)"));
    // The font's name contains tags. Plain text keeps a label from drawing them as italics, and a
    // tooltip, which has no such setting, needs them escaped.
    QCOMPARE(row.name->textFormat(), Qt::PlainText);
    QCOMPARE(row.value->textFormat(), Qt::PlainText);
    QVERIFY(!row.slider->isEnabled());
    QCOMPARE(row.slider->maximum(), 1);
    // The tooltip shows the name literally.
    QVERIFY(row.reset->toolTip().contains(QStringLiteral("&lt;i&gt;Fixed&lt;/i&gt;")));
    QVERIFY(!row.reset->toolTip().contains(QStringLiteral("<i>")));
}

void TestVariableAxesBar::setDprAppliesMetrics()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(var, 0, kVarFamily, true);
    const Row row = rowAt(bar, 0);
    // The value column is sized for this sample text, so its width does not jump as the digits
    // change.
    const int advance = row.value->fontMetrics().horizontalAdvance(QStringLiteral("-1000.00"));
    QCOMPARE(bar.layout()->contentsMargins(), QMargins(0, 2, 0, 2));
    QCOMPARE(bar.layout()->spacing(), 4);
    QCOMPARE(gridOf(bar)->horizontalSpacing(), 8);
    QCOMPARE(gridOf(bar)->verticalSpacing(), 4);
    QCOMPARE(gridOf(bar)->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(row.value->minimumWidth(), advance + 4);
    // Taken at ratio 1 as the base for the comparisons below; at ratio 2 the button is 12 pixels
    // wider.
    const int buttonWidth = row.reset->sizeHint().width();

    bar.setDpr(2.0);
    QCOMPARE(bar.layout()->contentsMargins(), QMargins(0, 4, 0, 4));
    QCOMPARE(bar.layout()->spacing(), 8);
    QCOMPARE(gridOf(bar)->horizontalSpacing(), 16);
    QCOMPARE(gridOf(bar)->verticalSpacing(), 8);
    // Only the padding doubles, from 4 to 8. The text's advance comes from the font, which the
    // ratio does not change.
    QCOMPARE(row.value->minimumWidth(), advance + 8);
    QCOMPARE(row.reset->sizeHint().width(), buttonWidth + 12);

    // Rows built later take the stored ratio.
    bar.rebuild(narrow, 0, QStringLiteral("Glyphary Fx Axes Narrow"), true);
    // This row did not exist when the ratio was set, so rebuild has to apply the stored one to it.
    QCOMPARE(rowAt(bar, 0).value->minimumWidth(), advance + 8);
    QCOMPARE(rowAt(bar, 0).reset->sizeHint().width(), buttonWidth + 12);

    // A font change re-measures the value column.
    QFont big = bar.font();
    big.setPointSize(big.pointSize() * 3);
    // The bar is told through its font change event, without a new call of setDpr; the padding
    // stays at 8 for ratio 2.
    bar.setFont(big);
    const int bigAdvance = rowAt(bar, 0).value->fontMetrics().horizontalAdvance(QStringLiteral("-1000.00"));
    QVERIFY(bigAdvance > advance);
    QCOMPARE(rowAt(bar, 0).value->minimumWidth(), bigAdvance + 8);
    // An empty font removes the bar's own setting, so it inherits again and the last width can be
    // compared with the first.
    bar.setFont(QFont());

    bar.setDpr(0.0); // counts as 1.0
    QCOMPARE(bar.layout()->contentsMargins(), QMargins(0, 2, 0, 2));
    QCOMPARE(rowAt(bar, 0).reset->sizeHint().width(), buttonWidth);
}

// The face has 16382 axes and the bar builds 64 rows at most. Each row costs four widgets, so the
// cell count is checked too.
void TestVariableAxesBar::rowsCappedOnManyAxes()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(many, 0, kManyFamily, true);
    QVERIFY(!bar.isHidden());
    QCOMPARE(rowCount(bar), 64);
    QCOMPARE(gridOf(bar)->count(), 64 * 4);
    QCOMPARE(gridOf(bar)->rowCount(), 64);

    // The first 64 axes of the face, in its order: wght, then XAAA, XAAB, ... XAA9, XABA.
    const QList<FontVariableAxisInfo>& axes = many.inspectFace(0).axes;
    QCOMPARE(rowAt(bar, 0).name->text(), QStringLiteral("wght"));
    QCOMPARE(rowAt(bar, 0).slider->maximum(), 800);
    QCOMPARE(rowAt(bar, 1).name->text(), QStringLiteral("XAAA"));
    // The last character of these tags runs through 62 letters and digits, so row 62 ends the
    // first group and row 63 starts the next with XABA.
    QCOMPARE(rowAt(bar, 62).name->text(), QStringLiteral("XAA9"));
    QCOMPARE(rowAt(bar, 63).name->text(), QStringLiteral("XABA"));
    QCOMPARE(bar.axisValues().size(), 64);
    QCOMPARE(bar.axisValues().value("wght"), 400.0f);
    for (int i = 1; i < 64; ++i) {
        QCOMPARE(rowAt(bar, i).name->text(), QString::fromLatin1(axes.at(i).tag));
        QCOMPARE(bar.axisValues().value(axes.at(i).tag, -1.0f), 0.0f);
    }

    // Axes past the bound have no row: nothing to set, no value to carry, no signal.
    QVERIFY(!bar.axisValues().contains("XABB"));
    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);
    bar.setAxisValue("XABB", 50.0f);
    bar.setAxisValue(axes.last().tag, 50.0f);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar.axisValues().size(), 64);
    bar.setAxisValue("XABA", 50.0f);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bar.axisValues().value("XABA"), 50.0f);

    // A face change keeps the values of the rows and still builds no more.
    bar.rebuild(many, 0, kManyFamily, false);
    QCOMPARE(rowCount(bar), 64);
    QCOMPARE(bar.axisValues().value("XABA"), 50.0f);
    // Gives the event loop a turn to delete the replaced rows, which would otherwise double the
    // number of sliders found.
    QTest::qWait(0);
    QCOMPARE(gridOf(bar)->parentWidget()->findChildren<QSlider*>().size(), 64);

    // Qt's fonts get no axis values for such a face, so its previews may not follow: the note says so.
    QVERIFY(!noteOf(bar)->isHidden());
}

// Up to sixteen rows show whole; more scroll inside the bar, whose height stays that of sixteen rows,
// and the last row can be scrolled into view.
void TestVariableAxesBar::rowsScrollPastSixteen()
{
    // A face with few axes serves as the yardstick: it gives the height of one row and the usual
    // slider width without depending on fonts or style.
    QWidget plainParent;
    auto* plainLayout = new QVBoxLayout(&plainParent);
    VariableAxesBar plain(&plainParent);
    plainLayout->addWidget(&plain);
    plain.rebuild(var, 0, QStringLiteral("Glyphary Fx Axes Var"), true);
    plainParent.resize(600, 400);
    plainParent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plainParent));
    auto* plainArea = plain.findChild<QScrollArea*>(QStringLiteral("axes_rows_area"));
    QVERIFY(plainArea);
    QVERIFY(!plainArea->verticalScrollBar()->isVisible());
    const int plainRows = rowCount(plain);
    QVERIFY(plainRows > 1 && plainRows <= 16);
    // The view is as tall as its content, so with few rows nothing is cut off and no blank space
    // is left.
    QCOMPARE(plainArea->viewport()->height(), gridOf(plain)->parentWidget()->height());
    // The distance between the middles of two rows includes the spacing, which a single slider's
    // height would miss. It needs two rows, hence the check above.
    const int rowPitch = rowAt(plain, 1).slider->geometry().center().y() - rowAt(plain, 0).slider->geometry().center().y();
    QVERIFY(rowPitch > 0);

    QWidget manyParent;
    auto* manyLayout = new QVBoxLayout(&manyParent);
    VariableAxesBar bar(&manyParent);
    manyLayout->addWidget(&bar);
    bar.rebuild(many, 0, kManyFamily, true);
    // Far taller than sixteen rows should need, so the limit measured below comes from the bar and
    // not from a lack of room.
    manyParent.resize(600, 1200);
    manyParent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&manyParent));
    auto* area = bar.findChild<QScrollArea*>(QStringLiteral("axes_rows_area"));
    QVERIFY(area);
    QCOMPARE(rowCount(bar), 64);
    // Sixteen rows' pitch, give or take a row's rounding; the 64 rows themselves are four times that.
    QVERIFY2(std::abs(area->height() - 16 * rowPitch) <= rowPitch,
             qPrintable(QString::number(area->height()) + " vs pitch " + QString::number(rowPitch)));
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(area->verticalScrollBar()->focusPolicy(), Qt::NoFocus);
    // A property that was never set reads as false, so this fails unless the bar has set it.
    QCOMPARE(area->verticalScrollBar()->property("is_readonly").toBool(), true);

    QSlider* last = rowAt(bar, 63).slider;
    // Moves the widget's rectangle into the viewport's coordinates and asks for full containment;
    // a partly visible row does not count.
    const auto inView = [&](QWidget* w) {
        const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        return area->viewport()->rect().contains(r);
    };
    QVERIFY(!inView(last));
    area->ensureWidgetVisible(last);
    QVERIFY(inView(last));
    // Every row's slider is still wide enough to use.
    QVERIFY(last->width() >= rowAt(plain, 0).slider->width() / 2);
}

void TestVariableAxesBar::repeatedTagsGetNoRow()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(dup, 0, kDupFamily, true);
    // Five axes, three rows: a later axis with a tag already seen is skipped, as values are stored
    // by tag and two rows would share one.
    QCOMPARE(rowCount(bar), 3);

    // wght 100..900 (400), wdth 75..100 (100), opsz 8..144 (12): the first axis of each tag; the second
    // wght 200..600 (300) and the second wdth 50..200 (100) get none.
    struct Expected
    {
        const char* label;
        int sliderMax;
        int position;
        const char* value;
    };
    const Expected expected[] = {
        {"Weight (wght)", 800, 300, "400"},
        {"Width (wdth)", 200, 200, "100"},
        {"Optical Size (opsz)", 200, 6, "12"},
    };
    // Each expected row can be told from its repeated twin: the second wght would have 400 steps
    // and start at 300.
    for (int i = 0; i < 3; ++i) {
        const Row row = rowAt(bar, i);
        QVERIFY(row.name && row.slider && row.value && row.reset);
        QCOMPARE(row.name->text(), QLatin1String(expected[i].label));
        QCOMPARE(row.slider->maximum(), expected[i].sliderMax);
        QCOMPARE(row.slider->value(), expected[i].position);
        QCOMPARE(row.value->text(), QLatin1String(expected[i].value));
    }
    const QHash<QByteArray, float> defaults{{"wght", 400.0f}, {"wdth", 100.0f}, {"opsz", 12.0f}};
    QCOMPARE(bar.axisValues(), defaults);

    // The value of a tag is the first axis's, bounded to its range, not the second one's.
    bar.setAxisValue("wght", 800.0f);
    QCOMPARE(bar.axisValues().value("wght"), 800.0f);
    // 150 would be fine for the second wdth, which goes up to 200, but the first ends at 100, and
    // that bound applies.
    bar.setAxisValue("wdth", 150.0f);
    QCOMPARE(bar.axisValues().value("wdth"), 100.0f);
}

void TestVariableAxesBar::firstAxisOfTagMovesAlone()
{
    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(dup, 0, kDupFamily, true);
    // The outline at the defaults is the base line, so the later checks compare shifts and need no
    // fixed coordinates.
    const qreal plain = rightEdge(dup.glyphOutline(0, 'H', bar.axisValues()));

    // The first wght at its maximum: its own +200, and the second wght stays at its default (no delta;
    // at its own maximum it would add +100).
    rowAt(bar, 0).slider->setValue(800);
    // The slider has 800 steps from 100, so its last position is the maximum of 900.
    QCOMPARE(bar.axisValues().value("wght"), 900.0f);
    QCOMPARE(rightEdge(dup.glyphOutline(0, 'H', bar.axisValues())), plain + 200.0);
    // Halfway from the default to the maximum: half the first axis's delta, still nothing from the second.
    bar.setAxisValue("wght", 650.0f);
    QCOMPARE(rightEdge(dup.glyphOutline(0, 'H', bar.axisValues())), plain + 100.0);
    // Down to its minimum (no delta there): back to the plain box.
    bar.setAxisValue("wght", 100.0f);
    QCOMPARE(rightEdge(dup.glyphOutline(0, 'H', bar.axisValues())), plain);
}

// The engine is named by a string and looked up in the test. The expected map holds exactly the
// tags that have rows, so an extra one shows in the size.
void TestVariableAxesBar::namedInstanceAppliesRowsOnly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QVariantMap>("expected");

    // Bold: wght 700, wdth 90, second wght 550, opsz 12, second wdth 150.
    QTest::newRow("repeated tags") << QStringLiteral("dup") << kDupFamily << QStringLiteral("Bold")
                                   << QVariantMap{{"wght", 700.0f}, {"wdth", 90.0f}, {"opsz", 12.0f}};
    // Crafted 05: wght 200 and every other axis 5; only the 64 axes with rows take it.
    QVariantMap fifth{{"wght", 200.0f}};
    // The engines are already open here, because initTestCase runs before the data functions.
    const QList<FontVariableAxisInfo>& axes = many.inspectFace(0).axes;
    for (int i = 1; i < 64; ++i)
        fifth.insert(QString::fromLatin1(axes.at(i).tag), 5.0f);
    QTest::newRow("many axes") << QStringLiteral("many") << kManyFamily << QStringLiteral("Crafted 05") << fifth;
}

void TestVariableAxesBar::namedInstanceAppliesRowsOnly()
{
    QFETCH(QString, file);
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(QVariantMap, expected);
    FontInspectorEngine& engine = file == QLatin1String("dup") ? dup : many;

    QWidget barParent;
    VariableAxesBar bar(&barParent);
    bar.rebuild(engine, 0, family, true);
    QSignalSpy changed(&bar, &VariableAxesBar::sigAxesChanged);
    bar.syncForStyle(engine, 0, family, style);
    QCOMPARE(changed.count(), 0);
    // Equal sizes together with the loop below mean equal content: no tag missing and none added
    // for an axis without a row.
    QCOMPARE(bar.axisValues().size(), expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(bar.axisValues().value(it.key().toLatin1(), -1.0f), it.value().toFloat());
    // The weight row shows the instance, and no row offers a Reset away from it.
    QCOMPARE(rowAt(bar, 0).slider->value(), qRound(expected.value(QStringLiteral("wght")).toFloat()) - 100);
    for (int i = 0; i < rowCount(bar); ++i)
        QVERIFY(!rowAt(bar, i).reset->isEnabled());
    // The instance is what Reset goes back to on the rows.
    bar.setAxisValue("wght", 850.0f);
    // As 850 was set just before, the return to the instance's weight is a visible change and not
    // a value left standing.
    bar.setAxisValue("wght", std::numeric_limits<float>::quiet_NaN());
    QCOMPARE(bar.axisValues().value("wght"), expected.value(QStringLiteral("wght")).toFloat());
}

QTEST_MAIN(TestVariableAxesBar)
#include "tst_variableaxesbar.moc"
