#pragma once

#include "engine/fontinspectiondata.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class FeaturePillsContainer;

namespace fontui {
class CompactActionButton;
class FlowSeparator;
} // namespace fontui

// The Text tab's drawer of OpenType feature switches: one checkable pill per feature of the face,
// grouped by feature family. It keeps the user's choices as overrides against each feature's
// default, keeps mutually exclusive features from being on together, and disables the ligature
// pills while letter spacing is not zero. It never builds fonts.
class OpenTypeFeaturesBar : public QWidget
{
    Q_OBJECT

public:
    struct FeaturePillControl
    {
        QByteArray tag;
        bool defaultOn = false;
        bool isLigature = false;
        QString label;
        QString baseTooltip;
        QPushButton* button = nullptr;
    };

    explicit OpenTypeFeaturesBar(QWidget* parent = nullptr);

    static bool isLigatureFeatureTag(const QByteArray& tag);

    void setDpr(double ratio);
    void rebuild(const QList<FontFeatureInfo>& features);
    void setLetterSpacingActive(bool active);
    void setFeatureEnabled(const QByteArray& tag, bool on);
    bool isFeatureEnabled(const QByteArray& tag) const;
    void resetOverrides();
    void applyPalette();
    void setResetShortcutHint(const QString& hint);

    QList<QPushButton*> pillButtons() const;
    bool hasFeatures() const;
    bool hasOverrides() const;
    int overrideCount() const;
    const QHash<QByteArray, bool>& overrides() const;

signals:
    void sigFeaturesChanged();
    void sigInteractionClearFocus();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyToggleWithMutex(const QByteArray& tag, bool on);
    QString basePillTooltip(const FeaturePillControl& pill) const;
    void updatePillsState();
    void updateLayoutMetrics();
    void updateScrollAreaHeight();

    // Only features whose forced state differs from their default have an entry.
    QHash<QByteArray, bool> overrideMap;
    QList<FeaturePillControl> pills;
    QList<fontui::FlowSeparator*> separators;
    QLabel* noteLabel = nullptr;
    fontui::CompactActionButton* clearButton = nullptr;
    QScrollArea* scrollArea = nullptr;
    FeaturePillsContainer* pillsContainer = nullptr;
    QVBoxLayout* rootLayout = nullptr;
    QHBoxLayout* rowLayout = nullptr;
    double dpr = 1.0;
    QString resetShortcutHint;
    bool letterSpacingActive = false;
    bool inHeightUpdate = false;
};
