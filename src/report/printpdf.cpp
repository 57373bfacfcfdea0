#include "report/printpdf.h"

#include "report/printinfo.h"
#include "report/report.h"
#include "store/daoexception.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/skladovkaview.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

namespace {

// Whether the output can be written, found before anything is opened. Nothing is created
// here: the report is written to a file of its own and takes the output's name when whole.
bool CheckOutputWritable(const QString& strOut)
{
    const QFileInfo info(strOut);
    if (strOut.isEmpty() || info.isDir()) {
        AfxMessageBox(QStringLiteral("Výstupný súbor „%1“ nie je súbor PDF, do ktorého sa dá "
                                     "zapisovať.")
                          .arg(strOut),
                      MB_ICONSTOP);
        return false;
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() || !folder.isWritable() || (info.exists() && !info.isWritable())) {
        AfxMessageBox(QStringLiteral("Do súboru „%1“ sa nedá zapisovať.").arg(strOut), MB_ICONSTOP);
        return false;
    }
    return true;
}

// Keeps the messages of the view's loading instead of showing them: the view shows only the
// errors of the record store there, and each one means the sheet was not read whole.
class CMessageCapture
{
public:
    CMessageCapture()
        : m_previous(SetMessageBoxHandler([this](const QString& strText, unsigned) {
              m_texts << strText;
              return IDOK;
          }))
    {
    }
    ~CMessageCapture() { SetMessageBoxHandler(m_previous); }
    CMessageCapture(const CMessageCapture&) = delete;
    CMessageCapture& operator=(const CMessageCapture&) = delete;

    const QStringList& Texts() const { return m_texts; }

private:
    QStringList m_texts;
    MessageBoxHandler m_previous;
};

} // namespace

int PrintReportToPdf(const QString& strOut, const QString& strDb)
{
    if (!CheckOutputWritable(strOut))
        return 1;
    auto fail = [](const QString& strMessage) {
        if (!strMessage.isEmpty())
            AfxMessageBox(strMessage, MB_ICONSTOP);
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
        QStringList errors;
        {
            const CMessageCapture capture;
            view.OnInitialUpdate();
            errors = capture.Texts();
        }
        // A sheet read only in part would print as a wrong report.
        if (!errors.isEmpty())
            return fail(QStringLiteral("Správu sa nepodarilo vytlačiť: %1")
                            .arg(errors.join(QLatin1Char(' '))));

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
