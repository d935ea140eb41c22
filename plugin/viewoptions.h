#pragma once

#include <QString>
#include <QVariantHash>

// The host's record of what a viewer shows. The plugin reads only the path, the theme and the
// pixel ratio; the members in between are the host's own.
struct ViewOptionsRecord
{
    QString path;
    QVariantHash hostData;
    int theme = 0;
    double dpr = 1.0;
};

// Read-only view of the host's option record, handed to a viewer before it loads.
class ViewOptions
{
public:
    explicit ViewOptions(const ViewOptionsRecord* record = nullptr) : rec(record) {}

    QString path() const { return rec ? rec->path : QString(); }
    int theme() const { return rec ? rec->theme : 0; }
    double dpr() const { return rec ? rec->dpr : 1.0; }

private:
    const ViewOptionsRecord* rec;
};
