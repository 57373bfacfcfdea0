// What a command line asks for: parsed by ui/commandline.h before the application is made,
// and handed to it.
#pragma once

#include <QString>

struct CCommandLineInfo
{
    QString strOpen;   // positional file of the window
    QString strNew;    // --new FILE.mdb
    QString strPdfOut; // --print-pdf OUT.pdf FILE.mdb
    QString strPdfDb;
    bool bNew = false;
    bool bPdf = false;
    QString strPdfRecord; // --record supis|zapis|harok|vykaz (empty: vykaz)
    QString strPdfDate;   // --date YYYY-MM-DD
    QString strExportOut; // --export OUT.xlsx|OUT.csv FILE.mdb [--date YYYY-MM-DD]
    QString strExportDb;
    QString strExportDate;
    bool bExport = false;
    // --import-jet OLD.mdb NEW.mdb
    bool bImportJet = false;
    QString strJetOld;
    QString strJetNew;
    // --password-fd N: the descriptor a file's password is read from (-1: none).
    int nPasswordFd = -1;
    // --check-invoice INVOICE FILE.mdb
    bool bCheckInvoice = false;
    QString strInvoice;
    QString strInvoiceDb;
    QString strError; // empty for a valid line
};
