#pragma once

#include "host/viewerhost.h"
#include "plugin/viewerbase.h"

#include <QMainWindow>
#include <QPointer>
#include <QVariant>

class QCheckBox;
class QDockWidget;
class QHBoxLayout;
class QTableWidget;
class QVBoxLayout;

// The stand-in host's window: a toolbar row of its own (copy, dark switch, file information) whose
// layout the viewer may extend, the viewer below it, toasts in the status bar and the file
// information in a side panel.
class HostWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HostWindow(ViewerHost* host, QWidget* parent = nullptr);
    ~HostWindow() override;

    // Creates the viewer for the file and loads it; the load result comes as command 0.
    void openFile(const QString& path, int theme, double dpr);

    ViewerBase* viewer() const { return view; }
    int loadResult() const { return result; }

    // Sizes the window so that the viewer gets its content size.
    void fitToContent();

    void setDark(bool dark);

signals:
    void commandReceived(int command, const QVariant& data);

private:
    void onCommand(int command, const QVariant& data);
    void showFileInfo(const QVariant& data);

    ViewerHost* host;
    QPointer<ViewerBase> view;
    QHBoxLayout* toolbarLayout = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    QCheckBox* darkSwitch = nullptr;
    QDockWidget* infoDock = nullptr;
    QTableWidget* infoTable = nullptr;
    int result = 0;
};
