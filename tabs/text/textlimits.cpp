#include "tabs/text/textlimits.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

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

QString elideRight(const QFontMetricsF& metrics, const QString& text, int width)
{
    // Only what fits is shown, and a prefix wider than width is cut at the same place as the whole
    // text; start from twice the average number of characters that fit and double until it is wide
    // enough.
    const double average = std::max(1.0, metrics.averageCharWidth());
    qsizetype length = qsizetype(std::ceil(2.0 * std::max(0, width) / average)) + 16;
    while (length < text.size()) {
        const QString prefix = safeLeft(text, int(length));
        if (metrics.horizontalAdvance(prefix) > width) {
            return metrics.elidedText(prefix, Qt::ElideRight, width);
        }
        length *= 2;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

} // namespace textlimits
