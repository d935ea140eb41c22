#pragma once

#include <QString>

// Texts shared by the benchmarks.
namespace benchtexts {

// 10,000 characters of running text: as paragraphs of three sentences, or as one line.
inline QString longText(bool oneLine)
{
    const QString sentence = QStringLiteral(
        "Why, sometimes I've believed as many as six impossible things before breakfast. Two roads "
        "diverged in a wood, and I, I took the one less traveled by. ");
    QString text;
    int sentences = 0;
    while (text.size() < 10000) {
        text += sentence;
        if (!oneLine && ++sentences % 3 == 0)
            text.back() = QLatin1Char('\n');
    }
    text.truncate(10000);
    return text;
}

} // namespace benchtexts
