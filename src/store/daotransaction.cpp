#include "store/daotransaction.h"

#include "store/daodatabase.h"

CDaoTransaction::CDaoTransaction(CDaoDatabase& database) : m_database(database)
{
    m_database.BeginTrans();
}

CDaoTransaction::~CDaoTransaction() noexcept
{
    if (!m_bDone)
        m_database.Rollback();
}

void CDaoTransaction::Commit()
{
    // Committed once: a second call must not end the level of an enclosing guard.
    if (m_bDone)
        return;
    m_database.CommitTrans(); // when it throws, the destructor rolls this level back
    m_bDone = true;
}
