/*
 * Keeps counts as records of one table, read through record sets and written through prepared
 * commands. Adding and deleting look first for the records concerned, inside the same transaction
 * as the write, and report what they found. An early return leaves that transaction uncommitted,
 * with nothing written. Listing and summing only read.
 */
#include "store/countstore.h"

#include <QVariant>

#include "store/daocommand.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/daotransaction.h"
#include "store/schema.h"

namespace {

// Add writes the time with this format and Counts parses it back with the same one, so the two
// must change together. Fractions of a second are dropped.
const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Calls fn(set) on each record of the query, its values bound in order.
template <class Fn>
void Visit(CDaoDatabase& database, const QString& strSql, const QVariantList& params, Fn fn)
{
    CDaoRecordset set(&database);
    set.OpenWithParams(strSql, params);
    // With no records fn is never called, which is how the callers below learn that something is
    // absent: their flag stays false.
    if (set.GetRecordCount() != 0) {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
            fn(set);
    }
    set.Close();
}

// The row is looked up by its Id alone and its stocktaking compared here, so a row of another
// stocktaking is refused like a missing one.
bool HasRow(CDaoDatabase& database, int nSheet, int nRowId)
{
    bool bFound = false;
    Visit(database, Schema::Sql(Schema::SqlRow, nRowId), {}, [&](CDaoRecordset& set) {
        bFound = set.GetInt(Schema::IdSkladovka) == nSheet;
    });
    return bFound;
}

} // namespace

CCountStore::AddResult CCountStore::Add(int nSheet, CCountRecord& record)
{
    CDaoTransaction transaction(m_database);
    if (!HasRow(m_database, nSheet, record.nRowId))
        return AddResult::NoSuchRow;
    // A count sent twice must not enter the sum twice. The row is tested first, so a repeat whose
    // row is gone gives NoSuchRow, not Again.
    bool bThere = false;
    Visit(m_database, Schema::Sql(Schema::SqlPocetById),
          {QVariant(nSheet), QVariant(record.strCountId)},
          [&bThere](CDaoRecordset&) { bThere = true; });
    if (bThere)
        return AddResult::Again;
    CDaoCommand insert(m_database, Schema::SqlInsertPocet);
    insert.BindInt(1, nSheet);
    insert.BindInt(2, record.nRowId);
    insert.BindText(3, record.strCounter);
    insert.BindText(4, record.strSession);
    insert.BindText(5, record.strPlace);
    insert.BindFigure(6, record.quantity);
    insert.BindText(7, record.time.toString(DateFormat));
    insert.BindText(8, record.strCountId);
    insert.Run();
    // Read straight after the insert: the next insert on this connection would replace the value.
    record.nId = insert.LastInsertedId();
    transaction.Commit();
    return AddResult::Stored;
}

std::vector<CCountRecord> CCountStore::Counts(int nSheet, qint64 nAfterId)
{
    std::vector<CCountRecord> counts;
    Visit(m_database, Schema::Sql(Schema::SqlPocetOfSheet), {QVariant(nSheet), QVariant(nAfterId)},
          [&](CDaoRecordset& set) {
        CCountRecord record;
        record.nId = set.GetFieldValue(Schema::Id).toLongLong();
        record.nRowId = set.GetInt(Schema::IdHarok);
        record.strCounter = set.GetText(Schema::Pocitajuci);
        record.strSession = set.GetText(Schema::Relacia);
        record.strPlace = set.GetText(Schema::PocetMiesto);
        record.quantity = set.GetFloat(Schema::Mnozstvo);
        record.time = QDateTime::fromString(set.GetText(Schema::Cas), DateFormat);
        record.strCountId = set.GetText(Schema::IdPocitania);
        counts.push_back(std::move(record));
    });
    return counts;
}

std::map<int, double> CCountStore::Sums(int nSheet)
{
    std::map<int, double> sums;
    Visit(m_database, Schema::Sql(Schema::SqlPocetSums, nSheet), {}, [&](CDaoRecordset& set) {
        // Rows without counts get no entry. The total stays in double precision: 16777217 would
        // become 16777216 as a float.
        sums[set.GetInt(Schema::IdHarok)] = set.GetFieldValue(Schema::Mnozstvo).toDouble();
    });
    return sums;
}

bool CCountStore::Remove(int nSheet, qint64 nId)
{
    CDaoTransaction transaction(m_database);
    bool bThere = false;
    // The Id is bound before the stocktaking here, the reverse of the other lookups. Both are
    // integers, so a swap would raise no error and simply match the wrong record or none.
    Visit(m_database, Schema::Sql(Schema::SqlPocetRecord),
          {QVariant(nId), QVariant(nSheet)}, [&bThere](CDaoRecordset&) { bThere = true; });
    if (!bThere)
        return false;
    CDaoCommand remove(m_database, Schema::SqlDeletePocet);
    remove.BindInt(1, nId);
    remove.BindInt(2, nSheet);
    remove.Run();
    transaction.Commit();
    return true;
}

bool CCountStore::RemoveOwn(int nSheet, const QString& strSession, const QString& strCountId)
{
    CDaoTransaction transaction(m_database);
    bool bThere = false;
    // The session is part of both the lookup and the delete, so a count sent by another session
    // gives false and stays.
    Visit(m_database, Schema::Sql(Schema::SqlPocetOwn),
          {QVariant(nSheet), QVariant(strCountId), QVariant(strSession)},
          [&bThere](CDaoRecordset&) { bThere = true; });
    if (!bThere)
        return false;
    CDaoCommand remove(m_database, Schema::SqlDeleteOwnPocet);
    remove.BindInt(1, nSheet);
    remove.BindText(2, strCountId);
    remove.BindText(3, strSession);
    remove.Run();
    transaction.Commit();
    return true;
}
