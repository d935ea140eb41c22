#pragma once

#include <QList>
#include <QString>

#include <utility>

// Codes of ViewerBase::sigCommand; the numbers are the interface with the host.
namespace ViewCommand {

enum Code : int
{
    LoadResult = 0, // data: LoadOk or LoadFailed
    FileInfo = 3,   // data: FileInfoList
    Toast = 7,      // data: QString
};

enum LoadStatus : int
{
    LoadOk = 1,
    LoadFailed = 2,
};

// (label, value) per name record, in record order.
using FileInfoList = QList<std::pair<QString, QString>>;

} // namespace ViewCommand
