// The one error type of the record store: the SQLite result code, a description a Slovak user
// understands (shown in message boxes) and the library's own detail for the developer.
#pragma once

#include <exception>
#include <QByteArray>
#include <QString>

class CDaoException : public std::exception
{
public:
    CDaoException(int nCode, QString strDescription, QString strDetail = QString());

    // Maps an SQLite result code and its message to the user's description. nSystemError is the
    // errno of the system call that failed: a disk error that is a full disk, a full quota or
    // the file-size limit is told as a full disk.
    static CDaoException FromSqlite(int nCode, const QString& strDetail, int nSystemError = 0);
    // Whether an errno means that there is no room for the data.
    static bool IsNoRoom(int nSystemError);

    int Code() const { return m_nCode; }
    const QString& Description() const { return m_strDescription; }
    const QString& Detail() const { return m_strDetail; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    int m_nCode;
    QString m_strDescription;
    QString m_strDetail;
    QByteArray m_utf8;
};
