#include "host/hosttranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QtEndian>

namespace hosttranslation {

QByteArray emptyTranslationData(const QString& language)
{
    // Compiled translation: magic, then blocks of a tag byte, a big-endian length and the data: the
    // language (UTF-8) and a message table holding only its end mark, so Qt does not count the
    // translation as empty and installs it.
    static const unsigned char magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                            0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    const QByteArray lang = language.toUtf8();
    QByteArray data(reinterpret_cast<const char*>(magic), sizeof(magic));
    auto appendBlock = [&data](char tag, const QByteArray& block) {
        char length[4];
        qToBigEndian<quint32>(quint32(block.size()), length);
        data.append(tag);
        data.append(length, 4);
        data.append(block);
    };
    appendBlock(char(0xa7), lang);
    appendBlock(char(0x69), QByteArray(1, char(1)));
    return data;
}

QString writeEmptyTranslation(const QString& dir, const QString& language)
{
    // The language names a file inside dir and nothing else.
    static const QRegularExpression languageName(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    if (!languageName.match(language).hasMatch())
        return QString();
    const QByteArray data = emptyTranslationData(language);
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(language + QStringLiteral(".qm"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        return QString();
    return path;
}

bool install(QCoreApplication* app, const QString& dir, const QString& language)
{
    const QString path = writeEmptyTranslation(dir, language);
    if (path.isEmpty())
        return false;
    auto* translator = new QTranslator(app);
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace hosttranslation
