/*
 * Builds the list of SQL statements that make up a new database and passes it to CDaoDatabase.
 * Both entry points share the list; the one that leaves the file open dates the first record at
 * today's midnight, the other at the start it is given.
 */
#include "store/newdatabase.h"

#include "store/daodatabase.h"
#include "store/schema.h"

namespace {

std::vector<QString> Statements(const QDateTime& start)
{
    // The layout in which CDaoRecordset::GetDateTime expects a date column.
    const QString datum = start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    std::vector<QString> statements{
        Schema::Sql(Schema::SqlCreateSkladovka), Schema::Sql(Schema::SqlCreateHarok),
        Schema::Sql(Schema::SqlCreateBar), Schema::Sql(Schema::SqlCreateSheetIndex),
        Schema::Sql(Schema::SqlCreateEanIndex)};
    for (const Schema::COwnTable& table : Schema::OwnTables)
        statements.push_back(Schema::Sql(table.create));
    for (const Schema::CGuard& guard : Schema::ClosedGuards)
        statements.push_back(Schema::Sql(guard.create));
    // Placed after the statement creating Skladovka, which this row needs.
    statements.push_back(
        QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES ('%1', 'EUR')").arg(datum));
    return statements;
}

} // namespace

void CreateDatabaseFile(const QString& strPath, const QString& strPassword, const QDateTime& start)
{
    CDaoDatabase::CreateFile(strPath, strPassword, Statements(start));
}

void CreateDatabaseFileOpen(CDaoDatabase& db, const QString& strPath, const QString& strPassword)
{
    db.CreateOpen(strPath, strPassword, Statements(QDateTime(QDate::currentDate(), QTime(0, 0))));
}
