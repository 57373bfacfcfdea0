/*
 * Makes database files, fills them by SQL and reads them back. One file is made per process and
 * kept in memory; Create writes copies of it, and CreateIn and CreateThreeRows build on Create.
 * Rows become statement text in InsertSql, which Exec runs over a connection of its own. A forked
 * child can hold a file open to act as a second instance of the program.
 */
#include "common/testdb.h"

#include <csignal>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/daorecordset.h"
#include "store/newdatabase.h"
#include "store/schema.h"

namespace TestDb {

QString TempDir()
{
    // Static, so the folder is made at the first call and its destructor removes it when the
    // process exits normally.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/skladovka-test-XXXXXX"));
    return dir.path();
}

QString Password()
{
    return QStringLiteral("zrkadlovyprah");
}

QString FreshDir(const QString& strName)
{
    const QString strDir = TempDir() + QLatin1Char('/') + strName;
    // Whatever an earlier call put in the folder is lost, so two files of one folder cannot both
    // come from CreateIn.
    QDir(strDir).removeRecursively();
    QDir().mkpath(strDir);
    return strDir;
}

QString CreateIn(const QString& strFolder, const QString& strName)
{
    const QString strPath = FreshDir(strFolder) + QLatin1Char('/') + strName;
    // QFile::copy does not overwrite, but the folder just emptied has no file of that name.
    QFile::copy(Create(QStringLiteral("source.mdb")), strPath);
    return strPath;
}

QString CreateThreeRows(const QString& strFolder, const QString& strName)
{
    const QString strPath = CreateIn(strFolder, strName);
    QStringList statements{QStringLiteral(
        "INSERT INTO Skladovka (Datum, mena) VALUES ('2026-12-15 00:00:00', 'EUR')")};
    for (int i = 1; i <= 3; ++i) {
        Row row;
        // The stocktaking inserted above gets Id 2, as a new file holds only Id 1.
        row.idSkladovka = 2;
        row.idTovaru = i;
        row.nazov = QStringLiteral("Tovar %1").arg(i);
        row.cenaJ = double(i);
        statements << InsertSql(row);
    }
    Exec(strPath, statements);
    return strPath;
}

bool OpensWith(const QString& strPath, const QString& strPassword)
{
    CDaoDatabase db;
    try {
        db.Open(strPath, false, true, CDaoDatabase::ConnectText(strPassword));
        // Opening is not enough: a file that shows no columns for Harok also gives false.
        return !db.Columns("Harok").isEmpty();
    } catch (const CDaoException&) {
        return false;
    }
}

int HoldOpenInOtherProcess(const QString& strPath)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        CDaoDatabase db;
        try {
            db.Open(strPath, true, false, CDaoDatabase::ConnectText(Password()));
        } catch (...) {
            // _exit skips the static destructors, one of which would remove the TempDir folder the
            // parent still uses.
            _exit(1);
        }
        // Sent only after Open has succeeded, so the parent learns that the file is now held.
        const char ok = 1;
        (void)!write(ready[1], &ok, 1);
        for (;;)
            pause();
    }
    char ok = 0;
    (void)!read(ready[0], &ok, 1);
    close(ready[0]);
    close(ready[1]);
    return ok == 1 ? pid : -1;
}

void StopProcess(int& nPid)
{
    // Given a pid of -1, kill would signal every process the user may signal.
    if (nPid > 0) {
        kill(nPid, SIGKILL);
        // Waits until the child is gone, and its hold on the file with it, before the test goes
        // on.
        waitpid(nPid, nullptr, 0);
    }
    nPid = -1;
}

// Making a file derives its key, which takes its time: each new file is a copy of the one
// made first, with its bytes and permissions.
struct CTemplateFile
{
    // Empty when the made file could not be read, which Create turns into qFatal.
    QByteArray bytes;
    QFileDevice::Permissions permissions;
};

static const CTemplateFile& TemplateFile()
{
    static const CTemplateFile made = [] {
        const QString path = TempDir() + QStringLiteral("/template of new files.mdb");
        QFile::remove(path);
        CreateDatabaseFile(path, Password(), QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        QFile file(path);
        CTemplateFile read;
        if (file.open(QIODevice::ReadOnly))
            read.bytes = file.readAll();
        read.permissions = file.permissions();
        file.close();
        QFile::remove(path);
        return read;
    }();
    return made;
}

QString Create(const QString& strName)
{
    const QString path = TempDir() + QLatin1Char('/') + strName;
    QFile::remove(path);
    const CTemplateFile& made = TemplateFile();
    QFile file(path);
    // NewOnly fails on an existing file, so an old one that could not be removed stops the process
    // here.
    if (made.bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        file.write(made.bytes) != made.bytes.size() || !file.flush())
        qFatal("cannot make %s", qPrintable(path));
    file.close();
    QFile::setPermissions(path, made.permissions);
    return path;
}

void Exec(const QString& strPath, const QStringList& statements)
{
    CDaoDatabase db;
    db.Open(strPath, false, false, QStringLiteral(";pwd=") + Password());
    for (const QString& sql : statements)
        db.Execute(sql);
}

static QString Literal(const QVariant& value)
{
    // A null QString still counts as a value in Qt 6: it is written as '', not NULL.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString)
        return QLatin1Char('\'') +
               value.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    // Rounded to single precision, as the sheet stores figures, then given 17 digits so that
    // nothing more is lost: 0.1 becomes 0.10000000149011612.
    if (value.typeId() == QMetaType::Float || value.typeId() == QMetaType::Double)
        return QString::number(double(value.toFloat()), 'g', 17);
    return value.toString();
}

QString InsertSql(const Row& row)
{
    // The values a test gives, by column; the other columns are Null or their default.
    const QHash<QByteArray, QVariant> given{
        {Schema::IdSkladovka, row.idSkladovka},
        {Schema::IdTovaru, row.idTovaru},
        {Schema::NazovTovaru, row.nazov},
        {Schema::ean, row.ean},
        {Schema::CenaJ, row.cenaJ},
        {Schema::Pocitadlo, row.pocitadlo},
        {Schema::StartKs, row.startKs},
        {Schema::StartCena, row.startCena},
        {Schema::PrijemKs, row.prijemKs},
        {Schema::PrijemCena, row.prijemCena},
        {Schema::KoniecKs, row.koniecKs},
        {Schema::KoniecCena, row.koniecCena},
        {Schema::PredaneKs, row.predaneKs},
        {Schema::PredaneCena, row.predaneCena},
    };
    QStringList columns, values;
    // The column order comes from Fields, as a QHash has none to rely on. A figure not given is
    // still listed, as NULL.
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (!Schema::IsInserted(field) || !given.contains(field.name))
            continue;
        columns << QLatin1String(field.name);
        values << Literal(given.value(field.name));
    }
    // Both texts go into one arg call, so a %1 inside a name is left alone.
    return QStringLiteral("INSERT INTO Harok (%1) VALUES (%2)")
        .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QVector<QVariantList> Query(CDaoDatabase& db, const QString& strSql)
{
    CDaoRecordset set(&db);
    set.Open(strSql);
    QVector<QVariantList> rows;
    for (; !set.IsEOF(); set.MoveNext()) {
        QVariantList row;
        for (int i = 0; i < set.GetFieldCount(); ++i) {
            CDaoFieldInfo info;
            set.GetFieldInfo(i, info);
            row.append(set.GetFieldValue(info.m_strName));
        }
        rows.append(row);
    }
    return rows;
}

QVector<QVariantList> Query(const QString& strPath, const QString& strSql)
{
    CDaoDatabase db;
    db.Open(strPath, false, false, QStringLiteral(";pwd=") + Password());
    return Query(db, strSql);
}

} // namespace TestDb
