#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class FontInspectorEngine;
class QGridLayout;
class QLabel;
class QScrollArea;
class QSlider;
class QTimer;
class QVBoxLayout;

namespace fontui {
class CompactActionButton;
}

// One slider row per variation axis of the current face (the first kMaxRows axes, one row per tag).
// Keeps the current design coordinate of every axis with a row, follows the named instance of the
// chosen style and coalesces slider moves into one sigAxesChanged per 16 ms.
class VariableAxesBar : public QWidget
{
    Q_OBJECT

public:
    struct AxisControl
    {
        QByteArray tag;
        QString label;
        float minimum = 0.0f;
        float defaultValue = 0.0f;
        float resetValue = 0.0f;
        float maximum = 0.0f;
        int steps = 1;
        QSlider* slider = nullptr;
        QLabel* valueLabel = nullptr;
        fontui::CompactActionButton* resetButton = nullptr;
        // Index of the row's axis in the face's axis list (instance coordinates follow that order).
        int axisIndex = 0;
    };

    // fvar may list up to 16,382 axes; a row is four widgets, so only the first axes get one. Axes
    // past it keep the font's default, and such a face gets no axis values in Qt's fonts at all: Qt
    // loads a face of its own for every set of values, megabytes each on a face that size.
    static constexpr int kMaxRows = 64;
    // Real variable fonts have at most about sixteen axes; past that the rows scroll, so the header
    // keeps a height the pages can live with.
    static constexpr int kVisibleRows = 16;

    explicit VariableAxesBar(QWidget* parent = nullptr);
    ~VariableAxesBar() override;

    void setDpr(double dpr);
    // Forget the backend verdict so that the next rebuild measures again (a new file).
    void resetProbe();
    void rebuild(const FontInspectorEngine& engine, int face, const QString& family, bool resetToDefaults);
    // Moves the axes to the named instance of family and style; emits nothing.
    void syncForStyle(const FontInspectorEngine& engine, int face, const QString& family,
                      const QString& style);
    void setAxisValue(const QByteArray& tag, float value);
    const QHash<QByteArray, float>& axisValues() const;

signals:
    void sigAxesChanged();
    void sigInteractionClearFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLayoutMetrics();
    void clearRows();
    int rowIndex(const QByteArray& tag) const;
    void onSliderMoved(const QByteArray& tag, int position);
    void onResetClicked(const QByteArray& tag);
    void runBackendProbe(const FontInspectorEngine& engine, int face, const QString& family);
    void fitRowsArea();

    QHash<QByteArray, float> values;
    QList<AxisControl> rows;
    QLabel* note = nullptr;
    QScrollArea* rowsArea = nullptr;
    QWidget* gridHost = nullptr;
    QGridLayout* grid = nullptr;
    QVBoxLayout* rootLayout = nullptr;
    QTimer* timer = nullptr;
    double ratio = 1.0;
    bool probed = false;
    bool axesInactive = false;
};
