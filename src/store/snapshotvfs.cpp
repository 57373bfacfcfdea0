#include "store/snapshotvfs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace SnapshotVfs {

// What a snapshot keeps of one open file: its blocks as they were before their first write.
class CFileState
{
public:
    static constexpr long long kBlock = 4096;

    // A descriptor of its own for the copies: closing any other one of the process would let
    // go of the connection's locks on the file, so this one is closed only after the connection.
    explicit CFileState(const char* zPath) : m_fd(zPath ? ::open(zPath, O_RDONLY | O_CLOEXEC) : -1)
    {
    }
    ~CFileState()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFileState(const CFileState&) = delete;
    CFileState& operator=(const CFileState&) = delete;
    bool CanRead() const { return m_fd >= 0; }

    void Begin(long long nSize)
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        if (m_nSnapshots++ == 0) {
            m_nSize = nSize;
            m_kept.clear();
            m_bChanged = false;
        }
    }
    void End()
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        if (--m_nSnapshots == 0) {
            m_kept.clear();
            m_kept.rehash(0);
        }
    }
    bool Changed() const
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        return m_bChanged;
    }
    // Before the file's bytes from nOffset on (to the end when nBytes < 0) change; the real file
    // is read through pReal. False when the old bytes could not be read: the write must not go on.
    bool Keep(sqlite3_file* pReal, long long nOffset, long long nBytes)
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        if (m_nSnapshots == 0)
            return true;
        m_bChanged = true;
        const long long nEnd = nBytes < 0 ? m_nSize : std::min(m_nSize, nOffset + nBytes);
        for (long long nBlock = nOffset / kBlock; nBlock * kBlock < nEnd; ++nBlock) {
            if (m_kept.count(nBlock))
                continue;
            const long long nStart = nBlock * kBlock;
            std::vector<char> bytes(size_t(std::min(kBlock, m_nSize - nStart)));
            const int rc = pReal->pMethods->xRead(pReal, bytes.data(), int(bytes.size()), nStart);
            if (rc != SQLITE_OK)
                return false;
            m_kept.emplace(nBlock, std::move(bytes));
        }
        return true;
    }
    bool Read(long long nOffset, char* pBuffer, long long nBytes) const
    {
        // The file is read without the lock, so that the connection's writes never wait for a
        // copy's reading (which runs at a lower priority, and may wait for the processor while
        // holding it). A block written meanwhile was kept before it was written: the kept
        // blocks laid over what was read, under the lock, give the bytes as they were. A read
        // cut short (the file shortened meanwhile) is made again under the lock.
        if (ReadFile(nOffset, pBuffer, nBytes)) {
            const std::lock_guard<std::mutex> guard(m_mutex);
            LayKept(nOffset, pBuffer, nBytes);
            return true;
        }
        const std::lock_guard<std::mutex> guard(m_mutex);
        if (!ReadFile(nOffset, pBuffer, nBytes))
            return false;
        LayKept(nOffset, pBuffer, nBytes);
        return true;
    }

private:
    bool ReadFile(long long nOffset, char* pBuffer, long long nBytes) const
    {
        for (long long nDone = 0; nDone < nBytes;) {
            const ssize_t n =
                ::pread(m_fd, pBuffer + nDone, size_t(nBytes - nDone), nOffset + nDone);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n == 0)
                    errno = EIO; // shorter than it was: never so while the snapshot holds it
                return false;
            }
            nDone += n;
        }
        return true;
    }
    // The blocks written since the snapshot began, as they were; under the lock.
    void LayKept(long long nOffset, char* pBuffer, long long nBytes) const
    {
        for (long long nBlock = nOffset / kBlock; nBlock * kBlock < nOffset + nBytes; ++nBlock) {
            const auto it = m_kept.find(nBlock);
            if (it == m_kept.end())
                continue;
            const long long nStart = std::max(nOffset, nBlock * kBlock);
            const long long nStop =
                std::min(nOffset + nBytes, nBlock * kBlock + (long long)(it->second.size()));
            if (nStop > nStart)
                std::memcpy(pBuffer + (nStart - nOffset),
                            it->second.data() + (nStart - nBlock * kBlock), size_t(nStop - nStart));
        }
    }

    const int m_fd;
    mutable std::mutex m_mutex;
    int m_nSnapshots = 0;
    long long m_nSize = 0;
    bool m_bChanged = false;
    std::unordered_map<long long, std::vector<char>> m_kept;
};

namespace {

struct CFile
{
    sqlite3_file base;
    sqlite3_file* pReal;
    // Only for the main database file.
    std::shared_ptr<CFileState>* pState;
};

sqlite3_vfs* Real()
{
    static sqlite3_vfs* pReal = sqlite3_vfs_find(nullptr);
    return pReal;
}

sqlite3_file* RealOf(sqlite3_file* p)
{
    return reinterpret_cast<CFile*>(p)->pReal;
}

int Close(sqlite3_file* p)
{
    auto* pFile = reinterpret_cast<CFile*>(p);
    const int rc =
        pFile->pReal->pMethods ? pFile->pReal->pMethods->xClose(pFile->pReal) : SQLITE_OK;
    delete pFile->pState;
    pFile->pState = nullptr;
    return rc;
}

int Read(sqlite3_file* p, void* pBuf, int nAmount, sqlite3_int64 nOffset)
{
    return RealOf(p)->pMethods->xRead(RealOf(p), pBuf, nAmount, nOffset);
}

int Write(sqlite3_file* p, const void* pBuf, int nAmount, sqlite3_int64 nOffset)
{
    auto* pFile = reinterpret_cast<CFile*>(p);
    if (pFile->pState && !(*pFile->pState)->Keep(pFile->pReal, nOffset, nAmount))
        return SQLITE_IOERR_WRITE;
    return pFile->pReal->pMethods->xWrite(pFile->pReal, pBuf, nAmount, nOffset);
}

int Truncate(sqlite3_file* p, sqlite3_int64 nSize)
{
    auto* pFile = reinterpret_cast<CFile*>(p);
    if (pFile->pState && !(*pFile->pState)->Keep(pFile->pReal, nSize, -1))
        return SQLITE_IOERR_TRUNCATE;
    return pFile->pReal->pMethods->xTruncate(pFile->pReal, nSize);
}

int Sync(sqlite3_file* p, int flags)
{
    return RealOf(p)->pMethods->xSync(RealOf(p), flags);
}
int FileSize(sqlite3_file* p, sqlite3_int64* pSize)
{
    return RealOf(p)->pMethods->xFileSize(RealOf(p), pSize);
}
int Lock(sqlite3_file* p, int n)
{
    return RealOf(p)->pMethods->xLock(RealOf(p), n);
}
int Unlock(sqlite3_file* p, int n)
{
    return RealOf(p)->pMethods->xUnlock(RealOf(p), n);
}
int CheckReservedLock(sqlite3_file* p, int* pResOut)
{
    return RealOf(p)->pMethods->xCheckReservedLock(RealOf(p), pResOut);
}
int FileControl(sqlite3_file* p, int op, void* pArg)
{
    return RealOf(p)->pMethods->xFileControl(RealOf(p), op, pArg);
}
int SectorSize(sqlite3_file* p)
{
    return RealOf(p)->pMethods->xSectorSize(RealOf(p));
}
int DeviceCharacteristics(sqlite3_file* p)
{
    return RealOf(p)->pMethods->xDeviceCharacteristics(RealOf(p));
}
int ShmMap(sqlite3_file* p, int iPg, int pgsz, int b, void volatile** pp)
{
    return RealOf(p)->pMethods->xShmMap(RealOf(p), iPg, pgsz, b, pp);
}
int ShmLock(sqlite3_file* p, int offset, int n, int flags)
{
    return RealOf(p)->pMethods->xShmLock(RealOf(p), offset, n, flags);
}
void ShmBarrier(sqlite3_file* p)
{
    RealOf(p)->pMethods->xShmBarrier(RealOf(p));
}
int ShmUnmap(sqlite3_file* p, int deleteFlag)
{
    return RealOf(p)->pMethods->xShmUnmap(RealOf(p), deleteFlag);
}

// Memory-mapped reads are left out (version 2): SQLite then reads through Read, and every
// write goes through Write either way.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, const char* zName, sqlite3_file* p, int flags, int* pOutFlags)
{
    auto* pFile = reinterpret_cast<CFile*>(p);
    pFile->pReal = reinterpret_cast<sqlite3_file*>(pFile + 1);
    pFile->pState = nullptr;
    pFile->base.pMethods = nullptr;
    const int rc = Real()->xOpen(Real(), zName, pFile->pReal, flags, pOutFlags);
    if (pFile->pReal->pMethods) {
        if (flags & SQLITE_OPEN_MAIN_DB)
            pFile->pState = new std::shared_ptr<CFileState>(std::make_shared<CFileState>(zName));
        pFile->base.pMethods = &kMethods;
    }
    return rc;
}

int Delete(sqlite3_vfs*, const char* zName, int syncDir)
{
    return Real()->xDelete(Real(), zName, syncDir);
}
int Access(sqlite3_vfs*, const char* zName, int flags, int* pResOut)
{
    return Real()->xAccess(Real(), zName, flags, pResOut);
}
int FullPathname(sqlite3_vfs*, const char* zName, int nOut, char* zOut)
{
    return Real()->xFullPathname(Real(), zName, nOut, zOut);
}
void* DlOpen(sqlite3_vfs*, const char* zFilename)
{
    return Real()->xDlOpen(Real(), zFilename);
}
void DlError(sqlite3_vfs*, int nByte, char* zErrMsg)
{
    Real()->xDlError(Real(), nByte, zErrMsg);
}
void (*DlSym(sqlite3_vfs*, void* p, const char* zSymbol))(void)
{
    return Real()->xDlSym(Real(), p, zSymbol);
}
void DlClose(sqlite3_vfs*, void* p)
{
    Real()->xDlClose(Real(), p);
}
int Randomness(sqlite3_vfs*, int nByte, char* zOut)
{
    return Real()->xRandomness(Real(), nByte, zOut);
}
int Sleep(sqlite3_vfs*, int nMicro)
{
    return Real()->xSleep(Real(), nMicro);
}
int CurrentTime(sqlite3_vfs*, double* pTime)
{
    return Real()->xCurrentTime(Real(), pTime);
}
int GetLastError(sqlite3_vfs*, int n, char* z)
{
    return Real()->xGetLastError ? Real()->xGetLastError(Real(), n, z) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* pTime)
{
    return Real()->xCurrentTimeInt64(Real(), pTime);
}

sqlite3_vfs* Vfs()
{
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v = {};
        v.iVersion = 2;
        v.szOsFile = int(sizeof(CFile)) + Real()->szOsFile;
        v.mxPathname = Real()->mxPathname;
        v.zName = "skladovka";
        v.xOpen = Open;
        v.xDelete = Delete;
        v.xAccess = Access;
        v.xFullPathname = FullPathname;
        v.xDlOpen = DlOpen;
        v.xDlError = DlError;
        v.xDlSym = DlSym;
        v.xDlClose = DlClose;
        v.xRandomness = Randomness;
        v.xSleep = Sleep;
        v.xCurrentTime = CurrentTime;
        v.xGetLastError = GetLastError;
        v.xCurrentTimeInt64 = CurrentTimeInt64;
        return v;
    }();
    static const int rc = sqlite3_vfs_register(&vfs, 0);
    return rc == SQLITE_OK ? &vfs : nullptr;
}

} // namespace

const char* Name()
{
    return Vfs() ? Vfs()->zName : nullptr;
}

CSnapshot::CSnapshot(sqlite3* db)
{
    sqlite3_file* pFile = nullptr;
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &pFile) != SQLITE_OK ||
        !pFile || pFile->pMethods != &kMethods || !reinterpret_cast<CFile*>(pFile)->pState ||
        !(*reinterpret_cast<CFile*>(pFile)->pState)->CanRead())
        throw std::runtime_error("file not opened for snapshots");
    auto* pOurs = reinterpret_cast<CFile*>(pFile);
    sqlite3_int64 nSize = 0;
    if (pOurs->pReal->pMethods->xFileSize(pOurs->pReal, &nSize) != SQLITE_OK)
        throw std::runtime_error("file size unknown");
    m_pState = *pOurs->pState;
    m_nSize = nSize;
    m_pState->Begin(nSize);
}

CSnapshot::~CSnapshot()
{
    m_pState->End();
}

bool CSnapshot::Changed() const
{
    return m_pState->Changed();
}

bool CSnapshot::Read(long long nOffset, char* pBuffer, long long nBytes) const
{
    return m_pState->Read(nOffset, pBuffer, nBytes);
}

} // namespace SnapshotVfs
