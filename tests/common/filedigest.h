// The SHA-256 of a file's bytes, to show that a file stayed byte for byte as it was.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

namespace TestDb {

// "<none>" for a file that cannot be read.
inline QByteArray Digest(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<none>");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace TestDb
