// The files this process holds open for its own work (the open database, a backup being written,
// the source of an import): each registers itself for as long as it is held, by its identity
// (device and inode), so that no output of the program is ever written over one of them.
#pragma once

#include <QString>

class CHeldFile
{
public:
    // Registers the file at strPath as it is now; a path that names no file registers nothing.
    explicit CHeldFile(const QString& strPath);
    ~CHeldFile();
    CHeldFile(const CHeldFile&) = delete;
    CHeldFile& operator=(const CHeldFile&) = delete;

    // The held file (or its journal, write-ahead log or shared-memory file beside it) that is
    // the same file as the one of this device and inode; empty when none is.
    static QString HolderOf(unsigned long long nDevice, unsigned long long nInode);

private:
    unsigned long long m_nDevice = 0;
    unsigned long long m_nInode = 0;
    QString m_strPath;
    bool m_bHeld = false;
};
