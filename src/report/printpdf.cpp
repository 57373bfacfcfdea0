#include "printpdf.h"

#include "daoexception.h"
#include "printinfo.h"
#include "report.h"
#include "skladovkadoc.h"
#include "skladovkaview.h"
#include "uiservices.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace {

// Whether the output can be written, found before anything is opened; a file made here only
// for the test is removed again.
bool CheckOutputWritable(const QString& strOut, bool& bCreated)
{
    bCreated = false;
    const QFileInfo info(strOut);
    if (strOut.isEmpty() || info.isDir()) {
        AfxMessageBox(QStringLiteral("Výstupný súbor „%1“ nie je súbor PDF, do ktorého sa dá "
                                     "zapisovať.")
                          .arg(strOut),
                      MB_ICONSTOP);
        return false;
    }
    const bool bExisted = info.exists();
    QFile file(strOut);
    // Append: an existing file is not cut short before the report is ready to be written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        AfxMessageBox(QStringLiteral("Do súboru „%1“ sa nedá zapisovať.").arg(strOut), MB_ICONSTOP);
        return false;
    }
    file.close();
    bCreated = !bExisted;
    return true;
}

} // namespace

int PrintReportToPdf(const QString& strOut, const QString& strDb)
{
    bool bCreated = false;
    if (!CheckOutputWritable(strOut, bCreated))
        return 1;
    auto fail = [&](const QString& strMessage) {
        if (!strMessage.isEmpty())
            AfxMessageBox(strMessage, MB_ICONSTOP);
        if (bCreated)
            QFile::remove(strOut);
        return 1;
    };

    // A link loop is not "missing": the document says what it is, as in the window.
    if (CDaoDatabase::KindOfPath(strDb) == CDaoDatabase::PathKind::Missing)
        return fail(QStringLiteral("Databázový súbor „%1“ neexistuje.").arg(strDb));

    CSkladovkaDoc doc;
    try {
        if (!doc.OnOpenDocument(strDb))
            return fail(QStringLiteral("Databázový súbor „%1“ sa nepodarilo otvoriť.").arg(strDb));
        doc.SetPathName(strDb, false);
        if (!doc.m_bOpen)
            return fail(QStringLiteral("Databázový súbor „%1“ sa nepodarilo otvoriť.").arg(strDb));

        // Never shown: the view only holds the lists the report is drawn from.
        CSkladovkaView view(&doc);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.OnInitialUpdate();

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strOut);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setDocName(QFileInfo(strDb).completeBaseName());
        printer.setCreator(QStringLiteral("Skladovka"));

        CPrintInfo info;
        info.m_pPrinter = &printer;
        info.m_bDirect = true;
        if (!view.OnPreparePrinting(&info) || !PrintReportPages(view, info))
            return fail(QString());
    } catch (const CDaoException& e) {
        return fail(QStringLiteral("Správu sa nepodarilo vytlačiť: %1").arg(e.Description()));
    }
    return 0;
}
