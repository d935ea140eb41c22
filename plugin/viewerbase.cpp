/*
 * Sets up the base widget around the private state's layout, without spacing or margins, and logs
 * the milliseconds since startTime when sigCommand carries command 0 with the integer 1.
 */
#include "plugin/viewerbase.h"

#include "plugin/viewerbaseprivate.h"

#include <QDebug>

ViewerBase::ViewerBase(QWidget* parent) : QWidget(parent), d(new ViewerBasePrivate)
{
    setLayout(d->layout);
    d->layout->setSpacing(0);
    d->layout->setContentsMargins(0, 0, 0, 0);

    connect(this, &ViewerBase::sigCommand, this, [this](int command, const QVariant& data) {
        if (command != 0 || !data.canConvert<int>() || data.toInt() != 1)
            return;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - d->startTime);
        qDebug() << "[wnd] [timer] elapsed:" << this << qint64(elapsed.count()) << "ms";
    });
}

ViewerBase::~ViewerBase()
{
    // Deletes the layout too, ahead of the QWidget destructor.
    delete d;
}

const ViewOptions* ViewerBase::options() const
{
    return d->options;
}
