// Bringing a database file of the older Windows program (a Jet 3 or Jet 4 .mdb file, read
// with mdbtools) over into a new Skladovka file. The old file is opened read-only and never
// changed; the new one comes into being whole or not at all.
#pragma once

#include <QString>

struct CJetImportResult
{
    int nStocktakings = 0;
    int nRows = 0;
};

// Reads strOldPath and writes strNewPath, a new file made as a new database is made, keyed
// with strPassword. Throws CDaoException with a message for the user when the old file is no
// Jet database, lacks a table or column, holds a record that cannot be read, or the new file
// exists or cannot be written; no new file is left behind then.
CJetImportResult ImportJetDatabase(const QString& strOldPath, const QString& strNewPath,
                                   const QString& strPassword);
