#include "store/daotransaction.h"

#include "store/daodatabase.h"

CDaoTransaction::CDaoTransaction(CDaoDatabase& database) : m_database(database)
{
    m_database.BeginTrans();
}

CDaoTransaction::~CDaoTransaction()
{
    if (!m_bDone)
        m_database.Rollback();
}

void CDaoTransaction::Commit()
{
    m_database.CommitTrans();
    m_bDone = true;
}
