#pragma once

#include <QVBoxLayout>

#include <chrono>

class ViewOptions;

// The host's per-viewer state behind ViewerBase. The host's side fills options and startTime.
class ViewerBasePrivate
{
public:
    ViewerBasePrivate() : layout(new QVBoxLayout) {}
    ~ViewerBasePrivate() { delete layout; }
    ViewerBasePrivate(const ViewerBasePrivate&) = delete;
    ViewerBasePrivate& operator=(const ViewerBasePrivate&) = delete;

    const ViewOptions* options = nullptr;
    std::chrono::steady_clock::time_point startTime;
    QVBoxLayout* layout = nullptr;
};
