// The command line of the program, parsed by one set of rules for every mode: the console modes
// (--new, --help, --version), --print-pdf and --export run without a window; otherwise the
// application opens the window and the file named (ProcessShellCommand). A wrong line is answered
// with the usage on standard error and status 2 before any window system is touched. main()
// calls RunProgram.
#pragma once

#include <QString>
#include <QStringList>

class CSkladovkaApp;

// What a command line asks for.
struct CCommandLineInfo
{
    QString strOpen;   // positional file of the window
    QString strNew;    // --new FILE.mdb
    QString strPdfOut; // --print-pdf OUT.pdf FILE.mdb
    QString strPdfDb;
    bool bNew = false;
    bool bPdf = false;
    QString strExportOut; // --export OUT.xlsx|OUT.csv FILE.mdb [--date YYYY-MM-DD]
    QString strExportDb;
    QString strExportDate;
    bool bExport = false;
    // --import-jet OLD.mdb NEW.mdb
    bool bImportJet = false;
    QString strJetOld;
    QString strJetNew;
    QString strError; // empty for a valid line
};

// Arguments with the program name first, as QCoreApplication::arguments().
CCommandLineInfo ParseCommandLine(const QStringList& arguments);
// The window's part: opens the file named, or makes an untitled document. False: the program
// ends.
bool ProcessShellCommand(CSkladovkaApp& app, const CCommandLineInfo& info);
// The program in the mode its arguments ask for; returns the exit status.
int RunProgram(int argc, char** argv);
