// The view's printing commands: print (with the print dialog), print directly, print preview
// and printing to a given printer. The pages are those of the report library, drawn from the
// view's sheet model and the header read through the borrowed record set.
#include <memory>
#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QToolBar>

#include "report/countsheet.h"
#include "report/inventoryrecords.h"
#include "report/recorddata.h"
#include "report/printinfo.h"
#include "report/report.h"
#include "res/messages.h"
#include "res/resource.h"
#include "ui/commandtable.h"
#include "ui/filedialogs.h"
#include "sheet/sheetmodel.h"
#include "store/daoexception.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/view/skladovkaview.h"

namespace {

void Paginate(const CSkladovkaView& view, CPrintInfo* pInfo)
{
    PaginateReport(view.m_pSheet->RowCount(), view.m_nRowsPerPage, pInfo);
}

// The print dialog, unless the run is a preview or a direct print.
bool DoPreparePrinting(CSkladovkaView* pView, CPrintInfo* pInfo)
{
    if (pInfo->m_bPreview || pInfo->m_bDirect)
        return true;
    QPrintDialog dialog(pInfo->m_pPrinter, pView);
    dialog.setWindowTitle(Msg::PrintTitle);
    dialog.setMinMax(pInfo->GetMinPage(), pInfo->GetMaxPage());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The paper or the orientation may have changed in the dialog.
    Paginate(*pView, pInfo);
    return true;
}

// The view's printing operations as the pages of a report run.
class CViewPages : public CReportPages
{
public:
    explicit CViewPages(CSkladovkaView& view) : m_view(view) {}
    void OnBeginPrinting(QPainter* pDC, CPrintInfo* pInfo) override
    {
        CProgress::Begin(pInfo->GetMaxPage() - pInfo->GetMinPage() + 1);
        m_view.OnBeginPrinting(pDC, pInfo);
    }
    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override
    {
        CProgress::Step(pInfo->m_nCurPage - pInfo->GetMinPage());
        m_view.OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(QPainter* pDC, CPrintInfo* pInfo) override
    {
        m_view.OnEndPrinting(pDC, pInfo);
    }

private:
    CSkladovkaView& m_view;
};

void RunPrintJob(CSkladovkaView& view, CPrintInfo& info)
{
    if (!view.OnPreparePrinting(&info))
        return;
    // A cancelled print to a file leaves no file: an unfinished one is removed.
    CProgress progress(CommandName(ID_FILE_PRINT));
    CViewPages pages(view);
    PrintReportPages(pages, info);
}

} // namespace

QPrinter* CSkladovkaView::Printer()
{
    if (m_printerSource)
        return m_printerSource();
    static std::unique_ptr<QPrinter> pPrinter;
    if (!pPrinter) {
        pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pPrinter->setPageSize(QPageSize(QPageSize::A4));
        pPrinter->setPageOrientation(QPageLayout::Landscape);
    }
    return pPrinter.get();
}

bool CSkladovkaView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo->m_pPrinter == nullptr)
        pInfo->m_pPrinter = Printer();
    Paginate(*this, pInfo);
    return DoPreparePrinting(this, pInfo);
}

void CSkladovkaView::OnBeginPrinting(QPainter* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CSkladovkaView::OnEndPrinting(QPainter* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CSkladovkaView::OnPrint(QPainter* pDC, CPrintInfo* pInfo)
{
    CSkladovkaDoc* pDoc = GetDocument();
    if (pDoc == nullptr || !pDoc->m_bOpen || m_pSet == nullptr)
        return; // a blank page
    // Read for each page: a page may also be drawn on its own, outside a printing run.
    const CReportHeader header = ReadReportHeader(*m_pSet, m_nCurrentId);
    DrawReportPage(pDC, *m_pSheet, header, *pInfo, m_nRowsPerPage);
}

void CSkladovkaView::PrintTo(QPrinter* pPrinter)
{
    CPrintInfo info;
    info.m_pPrinter = pPrinter;
    info.m_bDirect = true;
    RunPrintJob(*this, info);
}

void CSkladovkaView::OnFilePrint()
{
    CPrintInfo info;
    info.m_pPrinter = Printer();
    RunPrintJob(*this, info);
}

void CSkladovkaView::OnFilePrintDirect()
{
    CPrintInfo info;
    info.m_pPrinter = Printer();
    info.m_bDirect = true;
    RunPrintJob(*this, info);
}

void CSkladovkaView::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(Printer(), this);
    dialog.setWindowTitle(Msg::PrintPreviewTitle);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pPrinter) {
        CPrintInfo info;
        info.m_pPrinter = pPrinter;
        // Every page, once: the preview and a print started from it (whose dialog the
        // preview has shown already).
        info.m_bPreview = true;
        // The preview draws through the same pages; an error of the record store must not
        // leave the dialog's paint handler by an exception.
        try {
            if (OnPreparePrinting(&info)) {
                CViewPages pages(*this);
                PrintReportPages(pages, info);
            }
        } catch (const CDaoException& e) {
            AfxMessageBox(e.Description(), MB_ICONSTOP);
        }
    });
    dialog.exec();
}

namespace {

// The count sheet's pages of the view's sheet, as a printing run draws them.
class CCountSheetPages : public CReportPages
{
public:
    explicit CCountSheetPages(CSkladovkaView& view) : m_view(view) {}
    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override
    {
        CSkladovkaDoc* pDoc = m_view.GetDocument();
        if (pDoc == nullptr || !pDoc->m_bOpen || m_view.m_pSet == nullptr)
            return; // a blank page
        const CReportHeader header = ReadReportHeader(*m_view.m_pSet, m_view.m_nCurrentId);
        DrawCountSheetPage(pDC, *m_view.m_pSheet, header, *pInfo);
    }

private:
    CSkladovkaView& m_view;
};

} // namespace

void CSkladovkaView::OnPrintCountSheet()
{
    if (!CheckDatabaseOpen())
        return;
    // The preview, from which the pages are printed as the report's are.
    QPrintPreviewDialog dialog(Printer(), this);
    dialog.setWindowTitle(Msg::CountSheetTitle);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pPrinter) {
        CPrintInfo info;
        info.m_pPrinter = pPrinter;
        info.m_bPreview = true;
        try {
            PaginateCountSheet(*m_pSheet, &info);
            CCountSheetPages pages(*this);
            PrintReportPages(pages, info);
        } catch (const CDaoException& e) {
            AfxMessageBox(e.Description(), MB_ICONSTOP);
        }
    });
    dialog.exec();
}

void CSkladovkaView::PrintCountSheetTo(QPrinter* pPrinter)
{
    CPrintInfo info;
    info.m_pPrinter = pPrinter;
    info.m_bDirect = true;
    PaginateCountSheet(*m_pSheet, &info);
    CCountSheetPages pages(*this);
    PrintReportPages(pages, info);
}

void CSkladovkaView::OnPrintSupis()
{
    PreviewRecord(RecordKind::Supis);
}

void CSkladovkaView::OnPrintZapis()
{
    PreviewRecord(RecordKind::Zapis);
}

void CSkladovkaView::PreviewRecord(RecordKind kind)
{
    if (!CheckDatabaseOpen() || m_pSet == nullptr)
        return;
    CRecordData record;
    try {
        record = ReadRecordData(*m_pSet, m_nCurrentId);
    } catch (const CDaoException& e) {
        AfxMessageBox(e.Description(), MB_ICONSTOP);
        return;
    }
    // Rows without a purchase price or not counted are said before the pages are shown.
    const QString strWarning = CRecordPrint(kind, record).Warning();
    if (!strWarning.isEmpty())
        AfxMessageBox(strWarning, MB_ICONEXCLAMATION);

    QPrinter printer(QPrinter::HighResolution);
    CRecordPrint::SetUpPrinter(kind, printer);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("recordPreview"));
    dialog.setWindowTitle(QStringLiteral("%1 %2").arg(CRecordPrint::Title(kind), record.header.strSeries));
    // The archive copy is saved from the preview, beside its printing.
    if (QToolBar* pToolBar = dialog.findChild<QToolBar*>()) {
        pToolBar->addSeparator();
        QAction* pSave = pToolBar->addAction(QIcon::fromTheme(QStringLiteral("document-save-as")),
                                             Msg::RecordSaveArchive);
        pSave->setObjectName(QStringLiteral("saveArchive"));
        pSave->setToolTip(Msg::RecordSaveArchiveTip);
        connect(pSave, &QAction::triggered, &dialog, [this, kind] { SaveRecordArchive(kind); });
    }
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* pPrinter) {
        CPrintInfo info;
        info.m_pPrinter = pPrinter;
        info.m_bPreview = true;
        CRecordPrint pages(kind, record);
        pages.Paginate(&info);
        PrintReportPages(pages, info);
    });
    dialog.exec();
}

void CSkladovkaView::PrintRecordTo(RecordKind kind, QPrinter* pPrinter)
{
    if (!GetDocument()->m_bOpen || m_pSet == nullptr)
        return;
    const CRecordData record = ReadRecordData(*m_pSet, m_nCurrentId);
    CPrintInfo info;
    info.m_pPrinter = pPrinter;
    info.m_bDirect = true;
    CRecordPrint pages(kind, record);
    pages.Paginate(&info);
    PrintReportPages(pages, info);
}

bool CSkladovkaView::SaveRecordArchive(RecordKind kind)
{
    if (!GetDocument()->m_bOpen || m_pSet == nullptr)
        return false;
    try {
        const CRecordData record = ReadRecordData(*m_pSet, m_nCurrentId);
        // Offered beside the database, named by the series number.
        const QString strFolder = QFileInfo(GetDocument()->GetPathName()).absolutePath();
        const QString strSuggested =
            QDir(strFolder).filePath(CRecordPrint::FileName(kind, record.header));
        const QString strPath = CFileDialogs::GetSaveFileName(
            this, Msg::RecordArchiveCaption, Msg::RecordArchiveFilter, strSuggested,
            QStringLiteral("pdf"), true);
        if (strPath.isEmpty())
            return false;
        CWaitCursor wait;
        return WriteRecordPdf(kind, record, strPath, true);
    } catch (const CDaoException& e) {
        AfxMessageBox(e.Description(), MB_ICONSTOP);
        return false;
    }
}
