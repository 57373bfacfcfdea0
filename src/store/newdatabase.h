// Creating a new database file: the three tables, the sheet index, a starting stocktaking
// dated today in "EUR" and an empty Bar table. Refuses a file that exists.
#pragma once

#include <QDateTime>
#include <QString>

// Throws CDaoException with a message for the user when the file exists or cannot be made.
void CreateDatabaseFile(const QString& strPath, const QString& strPassword,
                        const QDateTime& start = QDateTime(QDate::currentDate(), QTime(0, 0)));

class CDaoDatabase;
// The same file, left open in db inside the transaction that made it: the caller fills it,
// commits and closes it, or removes the file on failure.
void CreateDatabaseFileOpen(CDaoDatabase& db, const QString& strPath, const QString& strPassword);
