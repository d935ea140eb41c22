#pragma once

#include "plugin/viewerbase.h"

#include <QPointer>

class FontWidget;
class QSettings;

// The plugin's viewer: builds the font view into the host's layout, keeps the view settings in
// glyphary.ini beside the plugin and reports to the host through sigCommand.
class Glyphary : public ViewerBase
{
    Q_OBJECT

public:
    explicit Glyphary(QWidget* parent);
    ~Glyphary() override;

    QString name() override;
    QSize getContentSize() override;
    void loadFileInfo() override;
    void onCopyTriggered() override;
    void updateDPR(double ratio) override;
    void updateTheme(int theme) override;

protected:
    void loadImpl(QBoxLayout* layout, QHBoxLayout* toolbarLayout) override;
    virtual QString getIniPath();

private:
    QSettings* openSettings(const QString& path);

    QSettings* settings = nullptr;
    // Guarded: a host layout may reparent the view and delete it before us.
    QPointer<FontWidget> widget;
    bool fontSizeChanged = false;
    bool charCellSizeChanged = false;
    bool fileInfoSent = false;
    // The settings file could not be parsed: it is read from a copy and never written.
    bool readOnlySettings = false;
};
