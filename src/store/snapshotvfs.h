// The program's own files are opened through a thin layer over SQLite's file system layer that
// can hold a file as it is: while a snapshot of it is taken, every write to it (and every
// shortening) first keeps the bytes it replaces, so that a copy read through the snapshot is the
// file as it was when the snapshot began, whatever the connection writes meanwhile. The bytes are
// the file's own, encrypted as they are; no key is needed to read them.
#pragma once

#include <memory>

struct sqlite3;

namespace SnapshotVfs {

// The name to open a connection with (registered on first use; SQLite's default stays).
const char* Name();

class CFileState;

// A snapshot of the main file of a connection opened through Name(), begun outside any
// transaction. Read may run on another thread while the connection writes.
class CSnapshot
{
public:
    // Throws std::runtime_error when the connection's file was not opened through Name().
    explicit CSnapshot(sqlite3* db);
    // Ends the snapshot: the bytes kept are let go.
    ~CSnapshot();
    CSnapshot(const CSnapshot&) = delete;
    CSnapshot& operator=(const CSnapshot&) = delete;

    long long Size() const { return m_nSize; }
    // Whether anything was written to the file since the snapshot began.
    bool Changed() const;
    // nBytes of the file as it was, from nOffset (within Size()); false with errno set when
    // the read failed. The connection must stay open meanwhile.
    bool Read(long long nOffset, char* pBuffer, long long nBytes) const;

private:
    std::shared_ptr<CFileState> m_pState;
    long long m_nSize = 0;
};

} // namespace SnapshotVfs
