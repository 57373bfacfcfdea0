/*
 * Builds an output in a hidden temporary file in the target's own folder and renames it into
 * place. The calls go Open, then writing through Device() or to TempPath(), then Commit, Cancel or
 * Abandon; the destructor cancels whatever is still pending. The descriptor and the temporary name
 * tell what is left to clean up, and a non-empty m_strError marks the attempt as failed. The lock
 * taken on the temporary file is what RemoveLeftovers tests before it deletes one.
 */
#include "store/atomicfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "res/messages.h"

namespace {

// Open and TempPattern must build names from the same infix, or leftovers would no longer be
// found.
constexpr const char* kTempInfix = ".zapis-";

bool IsNoRoomError(int nError)
{
    return nError == ENOSPC || nError == EDQUOT || nError == EFBIG;
}

// Whether a write into the file failed for want of room: its size reached the process's
// file-size limit, or the disk is all but full.
bool OutOfRoom(int fd, const QString& strFolder)
{
    struct stat st = {};
    struct rlimit limit = {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
        limit.rlim_cur != RLIM_INFINITY && rlim_t(st.st_size) >= limit.rlim_cur)
        return true;
    const QStorageInfo storage(strFolder);
    return storage.isValid() && storage.bytesAvailable() < 64 * 1024;
}

// A rename is an entry in the folder, so it survives a power cut for certain only once the folder
// itself is synced.
bool SyncFolder(const QString& strFolder)
{
    const int fd =
        ::open(QFile::encodeName(strFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bOk = ::fsync(fd) == 0;
    ::close(fd);
    return bOk;
}

} // namespace

// Writes straight to the temporary file's descriptor. The first failure stays, also when a
// writer closes the device or ignores what a write returned.
class CAtomicFile::CDevice : public QIODevice
{
public:
    // The descriptor is borrowed: destroying the device does not close it.
    explicit CDevice(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    int Error() const { return m_nError; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* pData, qint64 nSize) override
    {
        // After a failure nothing more is written, so later data can't land behind a gap.
        if (m_nError != 0)
            return -1;
        qint64 nDone = 0;
        while (nDone < nSize) {
            // A write may take only part of the data; the loop goes on from nDone and repeats a
            // call broken off by a signal.
            const ssize_t n = ::write(m_fd, pData + nDone, size_t(nSize - nDone));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write of 0 bytes sets no errno, so ENOSPC is recorded to keep the error
                // non-zero.
                m_nError = n < 0 ? errno : ENOSPC;
                setErrorString(QString::fromLocal8Bit(std::strerror(m_nError)));
                return -1;
            }
            nDone += n;
        }
        return nDone;
    }

private:
    int m_fd;
    int m_nError = 0;
};

CAtomicFile::CAtomicFile(const QString& strFinal) : m_strFinal(strFinal) {}

// Made on first use from the current descriptor, so Open must come first. The reference must not
// be used after Commit, Cancel or Abandon, which destroy the device.
QIODevice& CAtomicFile::Device()
{
    if (!m_pDevice)
        m_pDevice = std::make_unique<CDevice>(m_fd);
    return *m_pDevice;
}

CAtomicFile::~CAtomicFile()
{
    Cancel();
}

// For "a.xls" this is ".a.xls.zapis-*".
QString CAtomicFile::TempPattern(const QString& strFinal)
{
    return QLatin1Char('.') + QFileInfo(strFinal).fileName() + QLatin1String(kTempInfix) +
           QLatin1Char('*');
}

void CAtomicFile::RemoveLeftovers(const QString& strFinal)
{
    const QDir folder = QFileInfo(strFinal).absoluteDir();
    const QStringList names =
        folder.entryList({TempPattern(strFinal)}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& strName : names) {
        const QByteArray path = QFile::encodeName(folder.filePath(strName));
        // O_NONBLOCK keeps a pipe of such a name from blocking the open, and O_NOFOLLOW refuses a
        // link.
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st = {};
        // A writer still at work holds its lock; a killed one holds none.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

bool CAtomicFile::Open()
{
    // Opening again drops an unfinished attempt along with its error.
    Cancel();
    m_strError.clear();
    m_bNoRoom = false;
    RemoveLeftovers(m_strFinal);
    const QFileInfo target(m_strFinal);
    // The file lies in the target's folder because rename works only within one file system.
    // mkostemp replaces the six X in this buffer with the name it chose.
    QByteArray pattern = QFile::encodeName(
        target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() +
                                      QLatin1String(kTempInfix) + QLatin1String("XXXXXX")));
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        Fail(errno);
        return false;
    }
    m_strTemp = QFile::decodeName(pattern);
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    // The permissions of the file it replaces, or those of a new file.
    struct stat st = {};
    mode_t mode = 0;
    if (::stat(QFile::encodeName(m_strFinal).constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // With a mask of 022 this gives 0644; mkostemp alone would leave the file at 0600.
        mode = 0666 & ~mask;
    }
    ::fchmod(m_fd, mode);
    return true;
}

void CAtomicFile::Fail(int nError, const QString& strWhat)
{
    if (!m_strError.isEmpty())
        return; // the first failure is the reason
    m_bNoRoom = IsNoRoomError(nError);
    m_strError = strWhat.isEmpty() ? QString::fromLocal8Bit(std::strerror(nError)) : strWhat;
}

bool CAtomicFile::Commit()
{
    // Reached without Open, after a failed one or after the file was given up; an earlier reason
    // is kept, otherwise EBADF is reported.
    if (m_fd < 0) {
        if (m_strError.isEmpty())
            Fail(EBADF);
        return false;
    }
    // A failed write to the device (the writer may not have looked).
    if (m_pDevice && m_pDevice->Error() != 0) {
        Fail(m_pDevice->Error());
        Cancel();
        return false;
    }
    // Synced before the rename, or a crash could leave the target's name on content that never
    // reached the disk.
    if (m_strError.isEmpty() && ::fsync(m_fd) != 0)
        Fail(errno);
    // close stands first in the condition so that it runs after a failed sync too; its own error
    // may report a delayed write.
    if (::close(m_fd) != 0 && m_strError.isEmpty())
        Fail(errno);
    // Keeps Cancel from closing a number that may by then belong to another file.
    m_fd = -1;
    m_pDevice.reset();
    // A special file put there meanwhile is not replaced either.
    struct stat st = {};
    if (m_strError.isEmpty() && ::stat(QFile::encodeName(m_strFinal).constData(), &st) == 0 &&
        !S_ISREG(st.st_mode))
        Fail(EEXIST, Msg::OutputNotRegular.arg(QDir::toNativeSeparators(m_strFinal)));
    if (m_strError.isEmpty() && ::rename(QFile::encodeName(m_strTemp).constData(),
                                         QFile::encodeName(m_strFinal).constData()) != 0)
        Fail(errno);
    if (!m_strError.isEmpty()) {
        // m_strTemp is still set here, so this removes the temporary file.
        Cancel();
        return false;
    }
    // The name now belongs to nothing of ours; cleared so that the destructor unlinks nothing.
    m_strTemp.clear();
    // The result is not examined: the target already has its new content.
    SyncFolder(QFileInfo(m_strFinal).absolutePath());
    return true;
}

void CAtomicFile::Abandon(const QString& strReason)
{
    if (m_strError.isEmpty()) {
        m_strError = strReason.isEmpty() ? QString::fromLocal8Bit(std::strerror(EIO)) : strReason;
        // Asked before Cancel, which destroys the device and closes the descriptor both tests
        // need.
        m_bNoRoom = (m_pDevice && IsNoRoomError(m_pDevice->Error())) ||
                    OutOfRoom(m_fd, QFileInfo(m_strFinal).absolutePath());
    }
    Cancel();
}

// Can be called repeatedly, since each resource is marked as gone once released. The error text
// stays, so Failure can still be asked afterwards.
void CAtomicFile::Cancel() noexcept
{
    m_pDevice.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_strTemp.isEmpty()) {
        ::unlink(QFile::encodeName(m_strTemp).constData());
        m_strTemp.clear();
    }
}

QString CAtomicFile::Failure(const QString& strShown) const
{
    const QString strName = QDir::toNativeSeparators(strShown);
    // Lack of room has its own message without the system's text; other failures carry the first
    // recorded reason.
    if (m_bNoRoom)
        return Msg::OutputDiskFull.arg(strName);
    return Msg::OutputNotWritten.arg(strName, m_strError);
}
