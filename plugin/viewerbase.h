#pragma once

#include <QSize>
#include <QString>
#include <QVariant>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class ViewOptions;
class ViewerBasePrivate;

// The host's base class of every viewer: the host fills the options and the start mark, calls
// loadImpl once and then drives the viewer through the public virtuals. Layout and virtual order
// are the host's and must not change.
class ViewerBase : public QWidget
{
    Q_OBJECT

public:
    explicit ViewerBase(QWidget* parent);

    virtual QString name() = 0;
    virtual QSize getContentSize() = 0;
    virtual void loadFileInfo() {}
    virtual void onCopyTriggered() {}
    virtual void updateDPR(double) {}
    virtual void updateTheme(int) {}

signals:
    void sigCommand(int view_command_type, const QVariant& data = QVariant());

protected:
    ~ViewerBase() override;

    virtual void loadImpl(QBoxLayout* layout, QHBoxLayout* toolbarLayout) = 0;
    const ViewOptions* options() const;

private:
    // The stand-in host drives viewers as the real host does.
    friend class ViewerHost;

    ViewerBasePrivate* d;
};
