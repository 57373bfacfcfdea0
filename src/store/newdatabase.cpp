#include "store/newdatabase.h"

#include "store/daodatabase.h"
#include "store/schema.h"

void CreateDatabaseFile(const QString& strPath, const QString& strPassword, const QDateTime& start)
{
    const QString datum = start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    CDaoDatabase::CreateFile(
        strPath, strPassword,
        {Schema::Sql(Schema::SqlCreateSkladovka), Schema::Sql(Schema::SqlCreateHarok),
         Schema::Sql(Schema::SqlCreateBar), Schema::Sql(Schema::SqlCreateSheetIndex),
         Schema::Sql(Schema::SqlCreateEanIndex),
         QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES ('%1', 'EUR')").arg(datum)});
}
