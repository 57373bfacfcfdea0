// The one check of every path the program is about to write (a report, an export, a chart, a
// copy of the database, a new file, a backup), asked by the window and the command line alike.
// A path passes when it names a regular file or nothing; a link is judged by the file it leads
// to, and that file is the one written. Never the open database or another file the program
// holds (by identity), never a database file where a document goes (by its header).
#pragma once

#include <QString>

class COutputPath
{
public:
    enum class Use
    {
        Document, // a PDF, an export or a chart: never over a database file of any kind
        Database, // a copy of the database: may replace a database file the user chose
        NewFile,  // a file that must not exist yet, nor a link of that name
    };

    // Empty when strPath may be written, with *pFinal the file that gets the content (the
    // absolute path, a link resolved); else the message for the user, naming strPath.
    static QString Check(const QString& strPath, Use use, QString* pFinal = nullptr);

    // Whether the first bytes of a file are those of a database: SQLite's plain header, a Jet
    // file's, or (a keyed file has no plain header) a file of whole pages that starts with
    // neither text nor the header of a document the program writes.
    static bool LooksLikeDatabase(const QByteArray& head, long long nSize);
};
