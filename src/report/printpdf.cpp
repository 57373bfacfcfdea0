/*
 * Prints one record of a database file to a PDF and gives the result as an exit status. The date
 * and the output path are checked first, so a bad argument ends the run before the database is
 * read. The two inventory records are then read into plain data and handed to their own PDF
 * writer. The report and the count sheet instead fill a sheet model, which is paginated and drawn
 * page by page through a small adapter. Failures end in status 1.
 */
#include "report/printpdf.h"

#include "report/countsheet.h"
#include "report/inventoryrecords.h"
#include "report/printinfo.h"
#include "report/recorddata.h"
#include "report/report.h"
#include "res/messages.h"
#include "sheet/sheetmodel.h"
#include "store/daoexception.h"
#include "store/outputpath.h"
#include "store/uiservices.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <vector>

namespace {

// Whether the output can be written, found before anything is opened. Nothing is created
// here: the report is written to a file of its own and takes the output's name when whole.
bool CheckOutputWritable(const QString& strOut)
{
    const QFileInfo info(strOut);
    if (strOut.isEmpty() || info.isDir()) {
        AfxMessageBox(Msg::PdfOutputNotPdf.arg(strOut), MB_ICONSTOP);
        return false;
    }
    // For a bare name such as out.pdf the absolute path is the current directory, so the folder
    // tests below still have a real folder to look at.
    const QFileInfo folder(info.absolutePath());
    // A device, a pipe, a link to nothing, the database itself: refused before anything is read.
    const QString strRefusal = COutputPath::Check(strOut, COutputPath::Use::Document);
    if (!strRefusal.isEmpty()) {
        AfxMessageBox(strRefusal, MB_ICONSTOP);
        return false;
    }
    // A new file needs only a writable folder; one that already exists must be writable itself
    // too, so a read-only file is refused even where its folder would allow replacing it.
    if (!folder.isDir() || !folder.isWritable() || (info.exists() && !info.isWritable())) {
        AfxMessageBox(Msg::PdfOutputNotWritable.arg(strOut), MB_ICONSTOP);
        return false;
    }
    return true;
}

// The pages of one sheet model, drawn as the report or as the count sheet.
class CModelPages : public CReportPages
{
public:
    using DrawPage = void (*)(QPainter*, const CSheetModel&, const CReportHeader&,
                              const CPrintInfo&);
    CModelPages(DrawPage draw, const CSheetModel& sheet, const CReportHeader& header)
        : m_draw(draw), m_sheet(sheet), m_header(header)
    {
    }
    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override
    {
        m_draw(pDC, m_sheet, m_header, *pInfo);
    }

private:
    DrawPage m_draw;
    // Held by reference: the sheet and the header must outlive this object.
    const CSheetModel& m_sheet;
    const CReportHeader& m_header;
};

} // namespace

std::optional<PdfRecord> PdfRecordNamed(const QString& strName)
{
    // Case and outer spaces don't matter: " Harok " gives CountSheet, while an empty word matches
    // nothing.
    const QString strWord = strName.trimmed().toLower();
    if (strWord == QLatin1String("vykaz"))
        return PdfRecord::Report;
    if (strWord == QLatin1String("harok"))
        return PdfRecord::CountSheet;
    if (strWord == QLatin1String("supis"))
        return PdfRecord::Supis;
    if (strWord == QLatin1String("zapis"))
        return PdfRecord::Zapis;
    return std::nullopt;
}

int PrintReportToPdf(const QString& strOut, const QString& strDb, PdfRecord record,
                     const QString& strDate)
{
    // An empty message shows nothing but still gives status 1.
    auto fail = [](const QString& strMessage) {
        if (!strMessage.isEmpty())
            AfxMessageBox(strMessage, MB_ICONSTOP);
        return 1;
    };
    // Stays null when no date is given, which the readers below take as the latest stocktaking; a
    // text that is no real day, such as 30 February, is refused here.
    QDate date;
    if (!strDate.isEmpty()) {
        date = QDate::fromString(strDate, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return fail(Msg::ExportBadDate.arg(strDate));
    }
    if (!CheckOutputWritable(strOut))
        return 1;

    try {
        if (record == PdfRecord::Supis || record == PdfRecord::Zapis) {
            CRecordData data;
            // The callback copies what the record needs into data while the record set is at hand;
            // the PDF is written only after the read has returned without a message.
            const QString strRead = ReadStocktakingOfFile(
                strDb, date, [&](CDaoRecordset& set, int nId) { data = ReadRecordData(set, nId); });
            if (!strRead.isEmpty())
                return fail(strRead);
            const RecordKind kind =
                record == PdfRecord::Supis ? RecordKind::Supis : RecordKind::Zapis;
            return WriteRecordPdf(kind, data, strOut, false) ? 0 : 1;
        }

        // The sheet the window would show: the latest stocktaking, or the one of the date.
        CSheetModel sheet;
        CReportHeader header;
        const QString strRead = ReadSheetOfFile(strDb, date, sheet, header);
        if (!strRead.isEmpty())
            return fail(strRead);

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strOut);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(record == PdfRecord::CountSheet ? QPageLayout::Portrait
                                                                   : QPageLayout::Landscape);
        printer.setDocName(QFileInfo(strDb).completeBaseName());
        printer.setCreator(QStringLiteral("Skladovka"));

        CPrintInfo info;
        // The paper and orientation are set by now, so whatever looks at the printer through info
        // while paginating or drawing finds the final page.
        info.m_pPrinter = &printer;
        info.m_bDirect = true;
        CModelPages::DrawPage draw = &DrawCountSheetPage;
        if (record == PdfRecord::CountSheet) {
            PaginateCountSheet(sheet.RowCount(), &info);
        } else {
            PaginateReport(sheet.RowCount(), ReportRowsPerPage, &info);
            // Capturing nothing, the lambda converts to the plain function pointer that DrawPage
            // is.
            draw = [](QPainter* pDC, const CSheetModel& model, const CReportHeader& head,
                      const CPrintInfo& page) { DrawReportPage(pDC, model, head, page); };
        }
        CModelPages pages(draw, sheet, header);
        if (!PrintReportPages(pages, info))
            return fail(QString());
    } catch (const CDaoException& e) {
        return fail(Msg::PdfNotPrinted.arg(e.Description()));
    }
    return 0;
}
