// Creating a new database file: the three tables, the sheet index, a starting stocktaking
// dated today in "EUR" and an empty Bar table. Refuses a file that exists.
#pragma once

#include <QDateTime>
#include <QString>

// Throws CDaoException with a message for the user when the file exists or cannot be made.
void CreateDatabaseFile(const QString& strPath, const QString& strPassword,
                        const QDateTime& start = QDateTime(QDate::currentDate(), QTime(0, 0)));
