/*
 * Runs one database opening on a worker thread and hands over its outcome. The worker leaves
 * either an open connection or a captured exception in the shared state, and Take and the
 * destructor join it before they touch either, since nothing else orders the two threads.
 */
#include "store/earlyopening.h"

#include <exception>
#include <system_error>
#include <thread>

#include "store/daodatabase.h"
#include "store/daoexception.h"

struct CEarlyOpening::CState
{
    QString strPath;
    Secrets::CKey key;
    CDaoDatabase db;
    std::exception_ptr error;
    std::thread thread;
    bool bTaken = false;
};

CEarlyOpening::CEarlyOpening(const QString& strPath, Secrets::CKey key)
    : m_pState(std::make_unique<CState>())
{
    m_pState->strPath = strPath;
    m_pState->key = std::move(key);
    // The thread touches nothing but its own state until it is joined.
    CState* pState = m_pState.get();
    try {
        pState->thread = std::thread([pState] {
            QString strConnect = CDaoDatabase::ConnectText(pState->key.Password());
            try {
                pState->db.Open(pState->strPath, true, false, strConnect);
            } catch (...) {
                // An exception leaving a thread's function would end the process, so it is kept
                // here for Take to rethrow.
                pState->error = std::current_exception();
            }
            Secrets::Wipe(strConnect);
        });
    } catch (const std::system_error&) {
        // No thread to spare: the document opens the file itself.
        pState->bTaken = true;
    }
}

CEarlyOpening::~CEarlyOpening()
{
    if (m_pState->thread.joinable())
        m_pState->thread.join();
    m_pState->db.Close();
}

bool CEarlyOpening::Take(const QString& strPath, const Secrets::CKey& key, CDaoDatabase& db)
{
    // A mismatch leaves bTaken as it was, so a later call with the matching path and key can still
    // succeed.
    if (m_pState->bTaken || strPath != m_pState->strPath || key != m_pState->key)
        return false;
    m_pState->bTaken = true;
    if (m_pState->thread.joinable())
        m_pState->thread.join();
    if (m_pState->error)
        std::rethrow_exception(m_pState->error);
    db.Swap(m_pState->db);
    return true;
}
