/*
 * Keeps a process-wide list of held files, guarded by one mutex. The constructor adds an entry,
 * the destructor removes it, and HolderOf compares device and inode instead of names, so a held
 * file is also found through a link or another spelling of its path.
 */
#include "store/heldfile.h"

#include <mutex>
#include <QFile>
#include <sys/stat.h>
#include <vector>

namespace {

struct CEntry
{
    const CHeldFile* pOwner;
    unsigned long long nDevice;
    unsigned long long nInode;
    QString strPath;
};

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

// Built on first use, so it exists whenever a CHeldFile is constructed. Hold Lock() for as long as
// the reference or an iterator into it is used.
std::vector<CEntry>& Entries()
{
    static std::vector<CEntry> entries;
    return entries;
}

bool SameFile(const QString& strPath, unsigned long long nDevice, unsigned long long nInode)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(strPath).constData(), &st) == 0 &&
           static_cast<unsigned long long>(st.st_dev) == nDevice &&
           static_cast<unsigned long long>(st.st_ino) == nInode;
}

} // namespace

CHeldFile::CHeldFile(const QString& strPath) : m_strPath(strPath)
{
    struct stat st = {};
    if (strPath.isEmpty() || ::stat(QFile::encodeName(strPath).constData(), &st) != 0)
        return;
    m_nDevice = static_cast<unsigned long long>(st.st_dev);
    m_nInode = static_cast<unsigned long long>(st.st_ino);
    m_bHeld = true;
    const std::lock_guard<std::mutex> guard(Lock());
    Entries().push_back({this, m_nDevice, m_nInode, strPath});
}

CHeldFile::~CHeldFile()
{
    if (!m_bHeld)
        return;
    const std::lock_guard<std::mutex> guard(Lock());
    std::vector<CEntry>& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // Matched by owner, not by identity: two objects may hold the same file, and the other
        // one's entry must stay.
        if (it->pOwner == this) {
            entries.erase(it);
            break;
        }
    }
}

QString CHeldFile::HolderOf(unsigned long long nDevice, unsigned long long nInode)
{
    const std::lock_guard<std::mutex> guard(Lock());
    for (const CEntry& entry : Entries()) {
        if (entry.nDevice == nDevice && entry.nInode == nInode)
            return entry.strPath;
        // SQLite's files beside a database belong to it as much as the file itself.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            // Looked up afresh on each call, since SQLite creates and removes these files while
            // the database is open.
            if (SameFile(entry.strPath + QLatin1String(suffix), nDevice, nInode))
                return entry.strPath;
        }
    }
    return QString();
}
