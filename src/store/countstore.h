// The counts phones send into the file: each count is its own record of the table Pocet (who,
// on which phone's session, which row, where, how much, when), and a row's counted end is the
// sum of its records. The server stores them as they arrive; the phones' window lists them,
// deletes one and has the sheet store take the sums over. Reads and writes go through the
// document's connection; values are always bound, never placed in an SQL text.
#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <vector>

class CDaoDatabase;

struct CCountRecord
{
    qint64 nId = 0;     // the record's Id (0 before it is stored)
    int nRowId = 0;     // Harok's Id of the row counted
    QString strCounter; // the name the counter typed on the phone
    QString strSession; // the phone's session (its public id, never its token)
    QString strPlace;   // where it was counted; empty when the goods have no places
    float quantity = 0;
    QDateTime time;
    QString strCountId; // the id the phone's page gave the count
};

class CCountStore
{
public:
    explicit CCountStore(CDaoDatabase& database) : m_database(database) {}

    enum class AddResult
    {
        Stored,
        Again,   // a count of the same id is in the file already: nothing stored
        NoSuchRow // the row is not one of the stocktaking's
    };
    // A count of stocktaking nSheet stored in one transaction, its Id set in record.
    AddResult Add(int nSheet, CCountRecord& record);
    // Every count of stocktaking nSheet in the order stored; those after the record nAfterId
    // only, for a list that has the ones before.
    std::vector<CCountRecord> Counts(int nSheet, qint64 nAfterId = 0);
    // The sum of the counts of each row of stocktaking nSheet that has any, by Harok's Id.
    std::map<int, double> Sums(int nSheet);
    // A count deleted from the desktop; false when there was none.
    bool Remove(int nSheet, qint64 nId);
    // A count taken back by the phone's session that sent it; false when there was none.
    bool RemoveOwn(int nSheet, const QString& strSession, const QString& strCountId);

private:
    CDaoDatabase& m_database;
};
