/*
 * Finds the folder of the library that contains getDLLPath by asking the system which module the
 * function's own address belongs to. Windows and the other platforms have separate versions, and
 * both log and return an empty string on failure.
 */
#include "plugin/getdllpath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>

#include <vector>
#else
#include <dlfcn.h>

#include <cerrno>
#endif

namespace kestrin {

#ifdef Q_OS_WIN

QString getDLLPath()
{
    MEMORY_BASIC_INFORMATION mbi = {};
    HMODULE module = nullptr;
    // The allocation base of a loaded module's memory is also its module handle.
    if (VirtualQuery(reinterpret_cast<LPCVOID>(&getDLLPath), &mbi, sizeof(mbi)) != 0)
        module = static_cast<HMODULE>(mbi.AllocationBase);
    if (!module) {
        qDebug() << Q_FUNC_INFO << GetLastError();
        return QString();
    }
    // Long paths can exceed MAX_PATH; grow the buffer up to the longest path Windows allows.
    constexpr DWORD maxChars = 32768;
    std::vector<wchar_t> buffer(MAX_PATH);
    DWORD length = 0;
    for (;;) {
        length = GetModuleFileNameW(module, buffer.data(), DWORD(buffer.size()));
        if (length == 0) {
            qDebug() << Q_FUNC_INFO << GetLastError();
            return QString();
        }
        // A truncated result returns the full buffer size, so only a smaller length means that the
        // whole path fitted.
        if (length < buffer.size())
            break;
        if (buffer.size() >= maxChars) {
            qDebug() << Q_FUNC_INFO << GetLastError();
            return QString();
        }
        // Doubles from 260 to 16640; the next step would be 33280 and is capped at 32768.
        buffer.resize(qMin<size_t>(buffer.size() * 2, maxChars));
    }
    const QString name = QString::fromWCharArray(buffer.data(), int(length));
    return QFileInfo(name).absoluteDir().absolutePath();
}

#else

QString getDLLPath()
{
    Dl_info info = {};
    if (dladdr(reinterpret_cast<void*>(&getDLLPath), &info) == 0 || !info.dli_fname || !*info.dli_fname) {
        qDebug() << Q_FUNC_INFO << errno;
        return QString();
    }
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().absolutePath();
}

#endif

} // namespace kestrin
