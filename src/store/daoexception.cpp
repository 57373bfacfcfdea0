#include "store/daoexception.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace {

// An extended result code (SQLITE_IOERR_WRITE, SQLITE_BUSY_SNAPSHOT, ...) keeps its primary
// code in the low byte.
constexpr int kPrimaryCodeMask = 0xff;

} // namespace

CDaoException::CDaoException(int nCode, QString strDescription, QString strDetail)
    : m_nCode(nCode), m_strDescription(std::move(strDescription)), m_strDetail(std::move(strDetail))
{
    m_utf8 = (m_strDescription + QStringLiteral(" (") + m_strDetail + QLatin1Char(')')).toUtf8();
}

CDaoException CDaoException::FromSqlite(int nCode, const QString& strDetail)
{
    QString text;
    switch (nCode & kPrimaryCodeMask) {
    case SQLITE_NOTADB:
        text = QStringLiteral("Súbor nie je databáza inventúry alebo má iné heslo.");
        break;
    case SQLITE_CORRUPT:
        text = QStringLiteral("Databázový súbor je poškodený.");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        text = QStringLiteral("Databázový súbor práve používa iný program. "
                              "Zatvorte ho a skúste to znova.");
        break;
    case SQLITE_READONLY:
        text = QStringLiteral("Do databázového súboru nemožno zapisovať: súbor je len na čítanie "
                              "alebo nemáte právo doň zapisovať.");
        break;
    case SQLITE_FULL:
        text = QStringLiteral("Na disku nie je dosť miesta. Zmeny neboli uložené.");
        break;
    case SQLITE_CANTOPEN:
        text = QStringLiteral("Databázový súbor sa nedá otvoriť.");
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        text = QStringLiteral("Prístup k databázovému súboru bol odmietnutý.");
        break;
    case SQLITE_IOERR:
        text = QStringLiteral("Pri čítaní alebo zápise databázového súboru nastala chyba disku.");
        break;
    case SQLITE_CONSTRAINT:
        text = QStringLiteral("Záznam porušuje pravidlá databázy a nebol uložený.");
        break;
    default: {
        static const QRegularExpression missing(
            QStringLiteral("no such (table|column): ([^\\s]+)"));
        const QRegularExpressionMatch m = missing.match(strDetail);
        if (m.hasMatch()) {
            text = (m.captured(1) == QLatin1String("table")
                        ? QStringLiteral("V databáze chýba tabuľka %1.")
                        : QStringLiteral("V databáze chýba stĺpec %1."))
                       .arg(m.captured(2));
        } else {
            text = QStringLiteral("Chyba databázy.");
        }
    }
    }
    return CDaoException(nCode, text, strDetail);
}
