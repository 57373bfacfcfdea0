// Bringing a database file of the older Windows program (a Jet 3 or Jet 4 .mdb file, read
// with mdbtools) over into a new Skladovka file. The old file is opened read-only and never
// changed; mdbtools reads it in a process of its own (jetreader.h), whose records this process
// checks (jetstream.h) before it makes the new file, which comes into being whole or not at all.
#pragma once

#include <QString>

struct CJetImportResult
{
    int nStocktakings = 0;
    int nRows = 0;
    int nNamesCut = 0; // names longer than the new file keeps, cut
};

// Reads strOldPath and writes strNewPath, a new file made as a new database is made, keyed
// with strPassword. Throws CDaoException with a message for the user when the old file is no
// Jet database, lacks a table or column, holds a record that cannot be read, is damaged so
// that its reader dies or runs past its limits, or the new file exists or cannot be written;
// no new file is left behind then. Waits for the reader in an event loop that takes no input.
CJetImportResult ImportJetDatabase(const QString& strOldPath, const QString& strNewPath,
                                   const QString& strPassword);

// The program that reads the old file when started with --jet-reader; the running program's
// own file unless set (tests and benchmarks run in a program of their own).
void SetJetReaderProgram(const QString& strProgram);

// The summary after an import: the counts, the new file, and the names that were cut.
QString JetImportSummary(const CJetImportResult& result, const QString& strNewName);
