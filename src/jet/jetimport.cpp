#include "jet/jetimport.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "jet/jetreader.h"
#include "jet/jetstream.h"
#include "res/messages.h"
#include "store/daocommand.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/heldfile.h"
#include "store/newdatabase.h"
#include "store/outputpath.h"
#include "store/schema.h"

namespace {

constexpr int kErrorCode = 1; // SQLITE_ERROR: a refusal of ours, not the library's
// What the parent keeps of the reader's standard error, and what it takes before it calls the
// reader stuck: mdbtools prints a line or two for a file it finds odd, and forever in a loop.
constexpr qint64 kStderrKept = 2048;
constexpr qint64 kStderrLimit = 16 << 20;
// A stream of records never comes near this: the largest Jet file holds 2 GB of pages.
constexpr qint64 kStreamLimit = qint64(1) << 31;

QString g_strReaderProgram;

[[noreturn]] void Refuse(const QString& strMessage, const QString& strDetail = QString())
{
    throw CDaoException(kErrorCode, strMessage, strDetail);
}

QString FileName(const QString& strPath)
{
    return QFileInfo(strPath).fileName();
}

// Waits until the file's (or folder's) content is on the disk.
bool SyncToDisk(const QString& strPath)
{
    const int fd = ::open(QFile::encodeName(strPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bDone = ::fsync(fd) == 0;
    ::close(fd);
    return bDone;
}

QString TemporaryPrefix(const QString& strPath)
{
    return QStringLiteral(".%1.import-").arg(QFileInfo(strPath).fileName());
}

QString TemporaryBeside(const QString& strPath)
{
    const QFileInfo info(strPath);
    return info.dir().filePath(TemporaryPrefix(strPath) +
                               QString::number(QRandomGenerator::global()->generate64(), 16));
}

// Removes what an import of the same name left when it was killed: a temporary file that no
// running import holds (SQLite's lock on it goes with its process).
void RemoveLeftovers(const QString& strNewPath)
{
    const QDir folder = QFileInfo(strNewPath).dir();
    const QString strPrefix = TemporaryPrefix(strNewPath);
    const QStringList names =
        folder.entryList({strPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& strName : names) {
        const QString strPath = folder.filePath(strName);
        if (strName.endsWith(QLatin1String("-journal"))) {
            if (!QFileInfo::exists(strPath.chopped(8)))
                QFile::remove(strPath);
            continue;
        }
        const int fd = ::open(QFile::encodeName(strPath).constData(),
                              O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        struct stat st;
        const bool bFree = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                           ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
        ::close(fd);
        if (bFree) {
            QFile::remove(strPath);
            QFile::remove(strPath + QStringLiteral("-journal"));
        }
    }
}

// Removes the file being made unless it was finished.
class CPartialFile
{
public:
    explicit CPartialFile(QString strPath) : m_strPath(std::move(strPath)) {}
    ~CPartialFile()
    {
        if (!m_bKept) {
            QFile::remove(m_strPath);
            QFile::remove(m_strPath + QStringLiteral("-journal"));
        }
    }
    CPartialFile(const CPartialFile&) = delete;
    CPartialFile& operator=(const CPartialFile&) = delete;
    void Keep() { m_bKept = true; }

private:
    QString m_strPath;
    bool m_bKept = false;
};

// The old file, opened without waiting (a FIFO would block an open) and refused unless it is
// a regular file; the reader reads this very descriptor.
class COldFile
{
public:
    explicit COldFile(const QString& strPath)
    {
        m_fd = ::open(QFile::encodeName(strPath).constData(),
                      O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0) {
            const int error = errno;
            if (error == ENOENT || error == ENOTDIR)
                Refuse(Msg::FileMissing.arg(FileName(strPath)));
            if (error == ELOOP)
                Refuse(CDaoDatabase::PathRefusal(strPath, CDaoDatabase::PathKind::LinkLoop));
            Refuse(Msg::JetNotReadable.arg(FileName(strPath)),
                   QString::fromLocal8Bit(strerror(error)));
        }
        struct stat st;
        if (::fstat(m_fd, &st) != 0)
            Refuse(Msg::JetNotReadable.arg(FileName(strPath)));
        if (S_ISDIR(st.st_mode))
            Refuse(Msg::FolderNotDatabaseFile.arg(FileName(strPath)));
        if (!S_ISREG(st.st_mode))
            Refuse(CDaoDatabase::PathRefusal(strPath, CDaoDatabase::PathKind::Special));
        m_nSize = qint64(st.st_size);
    }
    ~COldFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    COldFile(const COldFile&) = delete;
    COldFile& operator=(const COldFile&) = delete;
    int Fd() const { return m_fd; }
    qint64 Size() const { return m_nSize; }

private:
    int m_fd = -1;
    qint64 m_nSize = 0;
};

// The reader's resident memory in bytes, 0 when it cannot be told.
qint64 ResidentMemory(qint64 pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// Runs the reader on the old file and gives its records, checked; throws the refusal.
// fnMeanwhile runs while the reader reads (the pipe holds what it sends until then).
JetStream::CTables ReadInReader(const COldFile& old, const QString& strOldPath,
                                const std::function<void()>& fnMeanwhile)
{
    const QString strName = FileName(strOldPath);
    JetStream::CParser parser(strName);
    QString strProgram = g_strReaderProgram;
    if (strProgram.isEmpty())
        strProgram = QCoreApplication::applicationFilePath();

    QProcess reader;
    const int fd = old.Fd();
    // The child keeps the descriptor of the checked file open across exec, and ends with this
    // process if it is killed (a reader looping in mdbtools would go on until its CPU limit).
    reader.setChildProcessModifier([fd] {
        ::fcntl(fd, F_SETFD, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    QByteArray stderrKept;
    qint64 nStderr = 0;
    qint64 nStream = 0;
    QString strWhy; // why the parent stopped the reader
    QEventLoop loop;
    QObject::connect(&reader, &QProcess::readyReadStandardOutput, &loop, [&] {
        const QByteArray data = reader.readAllStandardOutput();
        nStream += data.size();
        if (!parser.Feed(data.constData(), size_t(data.size())) || nStream > kStreamLimit) {
            strWhy = QStringLiteral("malformed stream");
            reader.kill();
        }
    });
    QObject::connect(&reader, &QProcess::readyReadStandardError, &loop, [&] {
        const QByteArray data = reader.readAllStandardError();
        if (stderrKept.size() < kStderrKept)
            stderrKept += data.left(kStderrKept - stderrKept.size());
        nStderr += data.size();
        if (nStderr > kStderrLimit && strWhy.isEmpty()) {
            strWhy = QStringLiteral("stuck printing");
            reader.kill();
        }
    });
    QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&reader, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    // The clock and the memory, looked at often: a loop in mdbtools can take a gigabyte in a
    // second.
    const qint64 nWallLimit = qint64(JetReaderSeconds(old.Size()) + 10) * 1000;
    QElapsedTimer clock;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (reader.state() != QProcess::Running || !strWhy.isEmpty())
            return;
        if (clock.elapsed() > nWallLimit) {
            strWhy = QStringLiteral("past the time limit");
            reader.kill();
        } else if (ResidentMemory(reader.processId()) > kJetReaderMemory) {
            strWhy = QStringLiteral("past the memory limit");
            reader.kill();
        }
    });
    clock.start();
    reader.start(strProgram, {QStringLiteral("--jet-reader"), QString::number(fd), strName});
    fnMeanwhile();
    watch.start();
    if (reader.state() != QProcess::NotRunning || reader.error() != QProcess::FailedToStart)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    watch.stop();
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished(5000);
    }
    // What came after the last signal.
    const QByteArray rest = reader.readAllStandardOutput();
    if (strWhy.isEmpty())
        parser.Feed(rest.constData(), size_t(rest.size()));

    const QString strLines =
        QString::fromUtf8(stderrKept).section(QLatin1Char('\n'), 0, 0).left(200);
    const QString strSummary =
        QStringLiteral("reader: %1, exit %2, %3 bytes on stderr%4")
            .arg(strWhy.isEmpty() ? QStringLiteral("ended") : strWhy)
            .arg(reader.exitStatus() == QProcess::NormalExit ? reader.exitCode() : -1)
            .arg(nStderr)
            .arg(strLines.isEmpty() ? QString() : QStringLiteral(", first: ") + strLines);
    if (reader.error() == QProcess::FailedToStart)
        Refuse(Msg::JetNotReadable.arg(strName),
               QStringLiteral("reader not started: ") + strProgram);
    const bool bClean = strWhy.isEmpty() && reader.exitStatus() == QProcess::NormalExit &&
                        reader.exitCode() == 0 && parser.Complete() && !parser.Malformed();
    if (!bClean)
        Refuse(parser.Damaged(), strSummary);
    try {
        return parser.Finish();
    } catch (const CDaoException& e) {
        Refuse(e.Description(), strSummary);
    }
}

void BindValue(CDaoCommand& command, int nIndex, const JetStream::CValue& value,
               const char* fallback)
{
    using JetStream::Type;
    switch (value.type) {
    case Type::Absent:
        command.BindText(nIndex, QString::fromUtf8(fallback));
        break;
    case Type::Null:
        command.BindNull(nIndex);
        break;
    case Type::Integer:
        command.BindInt(nIndex, value.nInteger);
        break;
    case Type::Single:
        command.BindFigure(nIndex, float(value.dNumber));
        break;
    default:
        command.BindText(nIndex, value.strText);
        break;
    }
}

} // namespace

void SetJetReaderProgram(const QString& strProgram)
{
    g_strReaderProgram = strProgram;
}

CJetImportResult ImportJetDatabase(const QString& strOldPath, const QString& strNewPath,
                                   const QString& strPassword)
{
    using namespace JetStream;
    if (QFileInfo::exists(strNewPath) || QFileInfo(strNewPath).isSymLink())
        Refuse(Msg::FileExists.arg(FileName(strNewPath)));
    const QFileInfo newInfo(strNewPath);
    if (!newInfo.dir().exists())
        Refuse(Msg::JetNoFolder.arg(newInfo.fileName(),
                                    QDir::toNativeSeparators(newInfo.dir().path())));
    // Nothing of that name, not even a link: a link to nothing would put the file elsewhere.
    const QString strRefusal = COutputPath::Check(strNewPath, COutputPath::Use::NewFile);
    if (!strRefusal.isEmpty())
        Refuse(strRefusal);
    const CHeldFile heldSource(strOldPath);
    const COldFile old(strOldPath);
    RemoveLeftovers(strNewPath);

    // Written under a name of its own beside the new file, which appears only when whole.
    const QString strTemporary = TemporaryBeside(strNewPath);
    CPartialFile partial(strTemporary);
    CJetImportResult result;
    {
        CDaoDatabase db;
        // Made and keyed while the reader reads (deriving the key takes as long as reading a
        // file of thousands of rows), then filled from the checked tables, on one connection
        // in one transaction.
        const CTables tables = ReadInReader(old, strOldPath, [&] {
            try {
                CreateDatabaseFileOpen(db, strTemporary, strPassword);
            } catch (const CDaoException& e) {
                Refuse(Msg::JetNotCreated.arg(newInfo.fileName(), e.Description()), e.Detail());
            }
        });
        result.nNamesCut = tables.nNamesCut;
        db.Execute(Schema::Sql(Schema::SqlImportDropIndexes));
        // The new file's own starting stocktaking gives way to the old file's; a file without
        // any keeps it, so that it opens as every database does.
        if (!tables.tables[Stocktakings].empty()) {
            db.Execute(Schema::Sql(Schema::SqlImportClearStocktakings));
            db.Execute(Schema::Sql(Schema::SqlImportClearSequence));
        }
        CDaoCommand insertStocktaking(db, Schema::SqlImportStocktaking);
        for (const CRecord& record : tables.tables[Stocktakings]) {
            BindValue(insertStocktaking, 1, record.values[0], "");
            BindValue(insertStocktaking, 2, record.values[1], "");
            BindValue(insertStocktaking, 3, record.values[2], Schema::menaDefault);
            insertStocktaking.Run();
            ++result.nStocktakings;
        }
        CDaoCommand insertRow(db, Schema::SqlImportRow);
        for (const CRecord& record : tables.tables[Rows]) {
            for (size_t i = 0; i < record.values.size(); ++i)
                BindValue(insertRow, int(i) + 1, record.values[i], Schema::eanDefault);
            insertRow.Run();
            ++result.nRows;
        }
        // The program's own columns that older rows get from their other columns (the unit).
        for (const SheetRow::CField& field : SheetRow::Fields) {
            if (field.addedFrom)
                db.Execute(QString::asprintf(Schema::SqlSetColumnFrom, Schema::Harok, field.name,
                                             field.addedFrom));
        }
        CDaoCommand insertShop(db, Schema::SqlImportShop);
        for (const CRecord& record : tables.tables[Shop]) {
            BindValue(insertShop, 1, record.values[0], "");
            insertShop.Run();
        }
        db.Execute(Schema::Sql(Schema::SqlCreateSheetIndex));
        db.Execute(Schema::Sql(Schema::SqlCreateEanIndex));
        db.CommitTrans();
        db.Close();
    }
    // rename() never replaces a file that appeared meanwhile.
    if (!QFile::rename(strTemporary, strNewPath))
        Refuse(QFileInfo::exists(strNewPath) ? Msg::FileExists.arg(FileName(strNewPath))
                                             : Msg::JetNotWritten.arg(FileName(strNewPath)));
    partial.Keep();
    SyncToDisk(QFileInfo(strNewPath).absolutePath()); // the new name
    return result;
}

QString JetImportSummary(const CJetImportResult& result, const QString& strNewName)
{
    QString strText = Msg::JetImported.arg(result.nStocktakings).arg(result.nRows).arg(strNewName);
    if (result.nNamesCut > 0)
        strText +=
            QLatin1Char('\n') + Msg::JetNamesCut.arg(result.nNamesCut).arg(JetStream::kMaxName);
    return strText;
}
