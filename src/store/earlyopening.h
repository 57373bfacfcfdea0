// The file named at the start, opened on a thread of its own while the window is being built:
// the opening derives the file's key (its first read), the longest wait of a start. The document
// takes the connection when it opens that same file with the same key, and everything after the
// opening (the checks, the password questions, the upgrade, the rows) runs on its own thread as
// for any other opening. An opening never taken is closed: until then nothing but the opening
// itself has touched the file.
#pragma once

#include <memory>
#include <QString>

#include "store/secrets.h"

class CDaoDatabase;

class CEarlyOpening
{
public:
    // Begins opening strPath (absolute) for writing, exclusively, with key.
    CEarlyOpening(const QString& strPath, Secrets::CKey key);
    // Waits for the opening and closes it when it was not taken.
    ~CEarlyOpening();
    CEarlyOpening(const CEarlyOpening&) = delete;
    CEarlyOpening& operator=(const CEarlyOpening&) = delete;

    // When it was begun for strPath with key: waits for it to end, then gives db the
    // connection, or throws what the opening threw (CDaoException) as CDaoDatabase::Open does.
    // False, and db untouched, for another file or key. Taken once.
    bool Take(const QString& strPath, const Secrets::CKey& key, CDaoDatabase& db);

private:
    struct CState;
    std::unique_ptr<CState> m_pState;
};
