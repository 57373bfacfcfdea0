// One statement that writes records (never one that changes the structure), taken from the
// connection's cache and run as often as a command needs it: a sheet's rows are stored with
// one prepared statement instead of a record set per row. Values are bound by position
// (1-based) as the record set writes them: integers, figures in single precision, texts.
#pragma once

#include <QString>
#include <QtGlobal>

#include "store/daodatabase.h"

class CDaoCommand
{
public:
    CDaoCommand(CDaoDatabase& database, const char* sql);
    CDaoCommand(const CDaoCommand&) = delete;
    CDaoCommand& operator=(const CDaoCommand&) = delete;

    void BindInt(int nIndex, qint64 value);
    // Stored as double(value): what is read back compares exactly.
    void BindFigure(int nIndex, float value);
    void BindText(int nIndex, const QString& strValue);
    void BindNull(int nIndex);
    // Runs the statement with the values bound; they are cleared for the next run.
    void Run();
    // The Id of the record the last run inserted on the connection.
    qint64 LastInsertedId() const;

private:
    CDaoDatabase& m_database;
    CDaoStatement m_stmt;
};
