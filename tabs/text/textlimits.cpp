#include "tabs/text/textlimits.h"

namespace textlimits {

QString safeLeft(const QString& text, int n)
{
    if (n <= 0) {
        return QString();
    }
    if (n >= text.size()) {
        return text;
    }
    if (text.at(n - 1).isHighSurrogate()) {
        --n;
    }
    return text.left(n);
}

QString elidePresetLabel(const QString& name)
{
    if (name.size() <= kMaxPresetLabelUnits) {
        return name;
    }
    return safeLeft(name, kMaxPresetLabelUnits - 1) + QChar(0x2026);
}

} // namespace textlimits
