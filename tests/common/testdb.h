// Real database files for tests: a fresh file in a temporary folder, filled with SQL, and
// read back through the record store.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class CDaoDatabase;

namespace TestDb {

// A folder of this test process, removed at exit.
QString TempDir();
// A new database file (starting stocktaking Id 1 dated 2026-12-01, "EUR", empty Bar) under
// TempDir(); a name already used is replaced.
QString Create(const QString& strName = QStringLiteral("test.mdb"));
// Runs statements on a file that no one has open.
void Exec(const QString& strPath, const QStringList& statements);
// Inserts a sheet row: returns its Id. Figures not given are Null.
struct Row
{
    int idSkladovka = 1;
    int idTovaru = 1;
    QString nazov;
    QString ean;
    QVariant cenaJ, pocitadlo, startKs, startCena, prijemKs, prijemCena, koniecKs, koniecCena,
        predaneKs, predaneCena;
};
QString InsertSql(const Row& row);
// Reads rows of a query through a database that is open (for example the document's).
QVector<QVariantList> Query(CDaoDatabase& db, const QString& strSql);
// Same, on a file no one has open.
QVector<QVariantList> Query(const QString& strPath, const QString& strSql);
// The password all test files use (the default setting).
QString Password();
// An empty folder strName under TempDir(), made anew.
QString FreshDir(const QString& strName);
// A new database file as Create makes it, named strName in the fresh folder strFolder.
QString CreateIn(const QString& strFolder, const QString& strName = QStringLiteral("bar.mdb"));
// The same with a second stocktaking, the latest (2, "EUR"), of three rows "Tovar 1" to
// "Tovar 3" priced 1 to 3.
QString CreateThreeRows(const QString& strFolder,
                        const QString& strName = QStringLiteral("bar.mdb"));
// Whether strPassword opens the file as a database of ours.
bool OpensWith(const QString& strPath, const QString& strPassword);
// Another process that holds the file open exclusively, as a second instance of the program
// does, until StopProcess or the end of the scope of the guard; its process id, or -1.
int HoldOpenInOtherProcess(const QString& strPath);
// Ends the process and sets nPid to -1.
void StopProcess(int& nPid);
class CHolder
{
public:
    explicit CHolder(const QString& strPath) : m_nPid(HoldOpenInOtherProcess(strPath)) {}
    ~CHolder() { StopProcess(m_nPid); }
    CHolder(const CHolder&) = delete;
    CHolder& operator=(const CHolder&) = delete;
    bool Holds() const { return m_nPid > 0; }
    void Stop() { StopProcess(m_nPid); }

private:
    int m_nPid;
};

} // namespace TestDb
