#include "faults/faultfiles.h"

#include <csignal>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#define SQLITE_HAS_CODEC 1 // sqlite3_key()
#include <sqlcipher/sqlite3.h>

#include "common/testdb.h"
#include "res/resource.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"

namespace FaultFiles {

QString SheetFile(const QString& strName, int nRows)
{
    const QString strTemplate = TestDb::TempDir() + QStringLiteral("/sheet-%1.template").arg(nRows);
    if (!QFile::exists(strTemplate)) {
        const QString strMade = TestDb::Create(QStringLiteral("sheet-%1.mdb").arg(nRows));
        // Keys 1..n as the sheet numbers them; the sold columns are not filled in yet.
        const QString strRows = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, Pocitadlo, "
            "StartKs, StartCena, PrijemKs, PrijemCena, KoniecKs, KoniecCena) SELECT %2, i, "
            "'Tovar č. ' || i, printf('%013d', 8580000000000 + i), (i % 997) * 0.37 + 0.45, "
            "i % 7 = 0, i % 50 + 10, 0, i % 13, 0, i % 11 + 0.25, 0 FROM n");
        TestDb::Exec(strMade, {QStringLiteral("UPDATE Skladovka SET mena='SKK'"),
                               QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES "
                                              "('2026-12-15 00:00:00', 'SKK')"),
                               QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('Bar Pod lipou')"),
                               strRows.arg(50).arg(1), strRows.arg(nRows).arg(2),
                               // Two phones' counts of every third row of the latest one.
                               QStringLiteral(
                                   "INSERT INTO Pocet (IdSkladovka, IdHarok, Pocitajuci, Relacia, "
                                   "miesto, Mnozstvo, Cas, IdPocitania) SELECT 2, Id, "
                                   "c.name, c.name, '', IdTovaru % 9 + 0.5, "
                                   "'2026-12-15 10:00:00', printf('%016x%016x', Id, c.k) FROM "
                                   "Harok, (SELECT 'Jana' AS name, 1 AS k UNION ALL SELECT "
                                   "'Peter', 2) AS c WHERE IdSkladovka = 2 AND IdTovaru % 3 = 0")});
        QFile::rename(strMade, strTemplate);
    }
    const QString strPath = TestDb::TempDir() + QLatin1Char('/') + strName;
    QFile::remove(strPath);
    QFile::remove(strPath + QStringLiteral("-journal"));
    QFile::copy(strTemplate, strPath);
    QFile::setPermissions(strPath, QFile::ReadOwner | QFile::WriteOwner);
    return strPath;
}

namespace {

// The digest of every row of a query, column by column, types included.
QByteArray Digest(sqlite3* db, const QByteArray& sql, QString& strError)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    // rc is set back to SQLITE_OK after each row to keep the loop going. It ends as SQLITE_DONE
    // after the last row, or as the error code if preparing or stepping failed.
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            // Type, length and bytes of each value, without a copy: a sheet has 300,000 of them.
            const int type = sqlite3_column_type(stmt, i); // before the blob converts it
            const auto* value = static_cast<const char*>(sqlite3_column_blob(stmt, i));
            // Type and length go in ahead of the bytes, so NULL differs from an empty text, and
            // the columns "ab", "c" differ from "a", "bc".
            const int head[2] = {type, sqlite3_column_bytes(stmt, i)};
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(head), sizeof head));
            hash.addData(QByteArrayView(value, head[1]));
        }
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE)
        strError = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return hash.result();
}

} // namespace

QList<CWritingCommand> WritingCommands()
{
    QList<CWritingCommand> commands;
    for (const CCommandEntry& entry : CommandTable()) {
        if (!entry.Writes())
            continue;
        // The tooltip names the command, else its status text or backup, else its id does.
        QString strName = CommandToolTip(entry.nId);
        if (strName.isEmpty())
            strName = CommandStatusTip(entry.nId);
        if (strName.isEmpty())
            strName = CommandBackupLabel(entry.nId);
        if (strName.isEmpty())
            strName = QStringLiteral("command %1").arg(entry.nId);
        // Goods added before the last row move every row after them up by one key; a new
        // password writes every page of the file anew.
        const bool bMany =
            entry.pBackupLabel || entry.nId == ID_ADD_ITEM || entry.nId == ID_FILE_PASSWORD;
        commands.append({entry.nId, QString::number(entry.nId), strName, bMany});
    }
    return commands;
}

CState ReadState(const QString& strPath, QString& strError)
{
    strError.clear();
    QString strMessage;
    const MessageBoxHandler previous = SetMessageBoxHandler([&](const QString& strText, unsigned) {
        strMessage += strText;
        return IDOK;
    });
    // A file re-keyed by a trial opens with its password, given once.
    bool bAsked = false;
    const PasswordHandler previousAsker =
        SetPasswordHandler([&bAsked](const CPasswordRequest& request, Secrets::CKey* pKey, bool*) {
            if (request.nTry > 1)
                return PasswordAnswer::Cancelled;
            bAsked = true;
            QString strPassword = QString::fromLatin1(kTrialPassword);
            *pKey = Secrets::CKey::Take(strPassword);
            return PasswordAnswer::Given;
        });
    CSkladovkaDoc doc;
    const bool bOpened = doc.OnOpenDocument(strPath);
    SetMessageBoxHandler(previous);
    SetPasswordHandler(previousAsker);
    if (!bOpened) {
        strError = QStringLiteral("did not open: ") + strMessage;
        return {};
    }
    sqlite3* db = doc.m_database.Handle();
    sqlite3_stmt* stmt = nullptr;
    QByteArray result;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    if (result != "ok") {
        strError = QStringLiteral("integrity_check: ") + QString::fromUtf8(result);
        return {};
    }
    CState state;
    state[kKeyId] = bAsked ? QByteArrayLiteral("its own password") : QByteArrayLiteral("default key");
    // The shop with its identity, and the file's places; each closing and reopening goes with
    // its stocktaking.
    state[0] = Digest(db, "SELECT * FROM Bar ORDER BY Id", strError) +
               Digest(db, "SELECT * FROM Obchod ORDER BY Id", strError) +
               Digest(db, "SELECT * FROM Miesto ORDER BY Id", strError);
    QList<int> ids;
    if (sqlite3_prepare_v2(db, "SELECT Id FROM Skladovka ORDER BY Id", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ids << sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    const bool bCounts = doc.m_database.Columns("Pocet").size() > 0;
    for (int nId : ids)
        state[nId] =
            Digest(db, "SELECT * FROM Skladovka WHERE Id=" + QByteArray::number(nId), strError) +
            Digest(db,
                   "SELECT * FROM Harok WHERE IdSkladovka=" + QByteArray::number(nId) +
                       " ORDER BY Id",
                   strError) +
            Digest(db,
                   "SELECT * FROM Historia WHERE IdSkladovka=" + QByteArray::number(nId) +
                       " ORDER BY Id",
                   strError) +
            // The digest of the súpis written at a closing differs with the moment the PDF is
            // made (its creation date): that it is there is the state.
            Digest(db,
                   "SELECT Id, IdSkladovka, Datum, length(sha256) FROM Uzavretie WHERE "
                   "IdSkladovka=" + QByteArray::number(nId) + " ORDER BY Id",
                   strError) +
            // The phones' counts belong to their stocktaking.
            (bCounts ? Digest(db,
                              "SELECT * FROM Pocet WHERE IdSkladovka=" + QByteArray::number(nId) +
                                  " ORDER BY Id",
                              strError)
                     : QByteArray());
    // Rows of no stocktaking would be rows a command left behind.
    state[-1] = Digest(db,
                       "SELECT * FROM Harok WHERE IdSkladovka NOT IN (SELECT Id FROM "
                       "Skladovka) ORDER BY Id",
                       strError);
    if (!strError.isEmpty())
        return {};
    return state;
}

// Lists the keys whose digest now equals neither the one before nor the one after. If a delete
// removed only half the rows of stocktaking 2, the result is "2". Each key is judged alone, so one
// key at its old state and another at its new one are not reported.
QStringList Mixed(const CState& now, const CState& before, const CState& after)
{
    std::map<int, bool> ids;
    for (const CState* state : {&now, &before, &after}) {
        for (const auto& entry : *state)
            ids[entry.first] = true;
    }
    const auto of = [](const CState& state, int nId) {
        const auto it = state.find(nId);
        // A missing key gives an empty array, which equals no real digest. A stocktaking that is
        // gone now therefore matches only a state that lacks it as well.
        return it == state.end() ? QByteArray() : it->second;
    };
    QStringList mixed;
    for (const auto& entry : ids) {
        const QByteArray digest = of(now, entry.first);
        if (digest != of(before, entry.first) && digest != of(after, entry.first))
            mixed << QString::number(entry.first);
    }
    return mixed;
}

CChild::CChild(const QString& strCommand, const QString& strPath, const QStringList& extra)
{
    // Standard error goes straight to the test's own output, so the pipe read below carries only
    // the child's report lines.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Qt wants a private runtime folder; without one each child warns.
    const QString strRuntime = TestDb::TempDir() + QStringLiteral("/runtime");
    QDir().mkpath(strRuntime);
    QFile::setPermissions(strRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), strRuntime);
    process.setProcessEnvironment(environment);
    // start() does not wait for the command; WaitReady tells when the child is about to run it.
    process.start(QStringLiteral(SKLADOVKA_FAULTCHILD), QStringList{strCommand, strPath} + extra);
}

CChild::~CChild()
{
    if (process.state() != QProcess::NotRunning)
        Kill();
}

bool CChild::WaitReady()
{
    // Output may remain after the child has ended, so unread bytes keep the loop alive. Lines up
    // to "ready" are consumed here, and Finish returns only what follows. The break below handles
    // a last piece without a line end, which would otherwise keep bytesAvailable() above 0
    // forever.
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == "ready")
                return true;
        }
        if (!process.waitForReadyRead(120000) && process.state() == QProcess::NotRunning &&
            !process.canReadLine())
            break;
    }
    return false;
}

// waitForFinished() also returns false for a child that had already ended; Kill() then finds no
// process id and sends no signal. Output written before a kill is still returned.
QStringList CChild::Finish()
{
    // A child that waits on a dialog nobody answers fails its test instead of stopping it.
    if (!process.waitForFinished(120000))
        Kill();
    QStringList lines;
    for (const QByteArray& line : process.readAll().split('\n')) {
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    }
    return lines;
}

void CChild::Kill()
{
    // A process that has ended has no id (0), and kill(0) would hit the whole process group.
    const qint64 nPid = process.processId();
    if (nPid > 0)
        ::kill(pid_t(nPid), SIGKILL);
    // Waiting for the end ensures the child no longer holds the file when the test opens it.
    process.waitForFinished(60000);
}

// Returns one list per run: its messages, then "finished" or "failed". The lines "message a",
// "finished", "failed" give {a, finished} and {failed}. Other lines, such as questions and "done",
// are skipped.
QList<QStringList> Messages(const QStringList& lines)
{
    QList<QStringList> runs{{}};
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("message "))) {
            QString strText;
            const QString strCoded = line.mid(8);
            for (int i = 0; i < strCoded.size(); ++i) {
                // Undoes the child's escaping from left to right, taking two characters at a time.
                // A doubled backslash followed by n thus becomes one backslash and the letter n,
                // not a line break.
                if (strCoded[i] == QLatin1Char('\\') && i + 1 < strCoded.size()) {
                    ++i;
                    strText += strCoded[i] == QLatin1Char('n') ? QLatin1Char('\n') : strCoded[i];
                } else {
                    strText += strCoded[i];
                }
            }
            runs.last() << strText;
        } else if (line == QLatin1String("finished") || line == QLatin1String("failed")) {
            runs.last() << line;
            runs.append(QStringList());
        }
    }
    // The last list is the one opened for a next run. It is dropped, along with messages of a run
    // that was killed before it reported its outcome.
    runs.removeLast();
    return runs;
}

} // namespace FaultFiles
