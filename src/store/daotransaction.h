// Scope guard for a command that stores several records: Commit() makes them final, leaving
// the scope without it (an error midway, or a failed commit) rolls everything back. Guards may
// nest; the destructor never throws.
#pragma once

class CDaoDatabase;

class CDaoTransaction
{
public:
    explicit CDaoTransaction(CDaoDatabase& database);
    ~CDaoTransaction() noexcept;
    CDaoTransaction(const CDaoTransaction&) = delete;
    CDaoTransaction& operator=(const CDaoTransaction&) = delete;

    void Commit();

private:
    CDaoDatabase& m_database;
    bool m_bDone = false;
};
