// The stocktaking report: the displayed sheet as the lists show it, 38 rows a page, with title,
// shop name, two header rows, the totals on the last page and a footer.
#include "report.h"

#include "daoexception.h"
#include "daorecordset.h"
#include "printinfo.h"
#include "printtable.h"
#include "schema.h"
#include "sclistctrl.h"
#include "skladovkaapp.h"
#include "skladovkadoc.h"
#include "skladovkaview.h"
#include "uiservices.h"

#include <memory>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QString>

namespace {

constexpr int kColumns = 11;

struct CReportColumn
{
    const char* sample; // its width estimate is the column's width
    const char* header0;
    const char* header1;
};

// Column 6 is wide enough for the counter-row text "Stav počítadla".
const CReportColumn kReportColumns[kColumns] = {
    {" 10 ", "#", ""},
    {"Svätovavrinecké č. 1l.", "Tovar", ""},
    {"00000000000000", "Kód EAN", ""},
    {"Cena   ", "Cena", "za j."},
    {"Štart  ", "Štart", "ks./l."},
    {"Štart  ", "Štart", "cena"},
    {"Stav pocitadla", "Príjem ks./l.", ""},
    {"Príjem ", "Príjem", "cena"},
    {"Koniec ", "Koniec", "ks./l."},
    {"Koniec ", "Koniec", "cena"},
    {"Predané ", "Predané ", ""},
};

int ColumnAlign(int nCol)
{
    return nCol == 0 ? CPrintTable::TA_CENTER : CPrintTable::TA_LEFT;
}

// The printer of the window, or one of this process when there is no application object.
QPrinter* AppPrinter()
{
    if (CSkladovkaApp* pApp = CSkladovkaApp::Instance())
        return pApp->Printer();
    static std::unique_ptr<QPrinter> pPrinter;
    if (!pPrinter) {
        pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pPrinter->setPageSize(QPageSize(QPageSize::A4));
        pPrinter->setPageOrientation(QPageLayout::Landscape);
    }
    return pPrinter.get();
}

// The print dialog, unless the run is a preview or a direct print.
bool DoPreparePrinting(CSkladovkaView* pView, CPrintInfo* pInfo)
{
    if (pInfo->m_pPrinter == nullptr)
        pInfo->m_pPrinter = AppPrinter();
    if (pInfo->m_bPreview || pInfo->m_bDirect)
        return true;
    QPrintDialog dialog(pInfo->m_pPrinter, pView);
    dialog.setWindowTitle(QStringLiteral("Tlač"));
    dialog.setMinMax(pInfo->GetMinPage(), pInfo->GetMaxPage());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

void RunPrintJob(CSkladovkaView& view, CPrintInfo& info)
{
    if (!view.OnPreparePrinting(&info))
        return;
    PrintReportPages(view, info);
}

} // namespace

bool PrintReportPages(CSkladovkaView& view, CPrintInfo& info)
{
    QPrinter* pPrinter = info.m_pPrinter;
    int nFrom = info.GetMinPage();
    int nTo = info.GetMaxPage();
    if (!info.m_bPreview && pPrinter->printRange() == QPrinter::PageRange &&
        pPrinter->fromPage() > 0) {
        nFrom = qMax(nFrom, pPrinter->fromPage());
        nTo = qMin(nTo, pPrinter->toPage() > 0 ? pPrinter->toPage() : nTo);
    }
    // A printer that cannot make copies itself gets each page as often as asked.
    const int nCopies =
        info.m_bPreview || pPrinter->supportsMultipleCopies() ? 1 : qMax(1, pPrinter->copyCount());
    const bool bCollate = pPrinter->collateCopies();

    QPainter painter;
    if (!painter.begin(pPrinter)) {
        if (pPrinter->outputFormat() == QPrinter::PdfFormat)
            AfxMessageBox(QStringLiteral("Tlač sa nepodarila: do súboru %1 sa nedá zapisovať.")
                              .arg(pPrinter->outputFileName()),
                          MB_ICONSTOP);
        else
            AfxMessageBox(QStringLiteral("Tlač sa nepodarila: tlačiareň %1 sa nedá použiť.")
                              .arg(pPrinter->printerName()),
                          MB_ICONSTOP);
        return false;
    }
    view.OnBeginPrinting(&painter, &info);
    bool bFirst = true;
    auto printPage = [&](int nPage) {
        if (!bFirst)
            pPrinter->newPage();
        bFirst = false;
        info.m_nCurPage = nPage;
        view.OnPrint(&painter, &info);
    };
    for (int nOuter = 0; nOuter < (bCollate ? nCopies : 1); ++nOuter) {
        for (int nPage = nFrom; nPage <= nTo; ++nPage) {
            for (int nInner = 0; nInner < (bCollate ? 1 : nCopies); ++nInner)
                printPage(nPage);
        }
    }
    view.OnEndPrinting(&painter, &info);
    if (!painter.end() || pPrinter->printerState() == QPrinter::Error) {
        AfxMessageBox(QStringLiteral("Tlač sa nepodarila: výstup tlače sa nedal dokončiť."),
                      MB_ICONSTOP);
        return false;
    }
    return true;
}

bool CSkladovkaView::OnPreparePrinting(CPrintInfo* pInfo)
{
    const int nRows = m_listRows ? m_listRows->GetItemCount() : 0;
    const int nPerPage = m_nRowsPerPage;
    int nPages = 1;
    if (nPerPage > 0 && nRows > nPerPage)
        nPages = nRows / nPerPage + (nRows % nPerPage != 0 ? 1 : 0);
    pInfo->SetMaxPage(nPages);
    return DoPreparePrinting(this, pInfo);
}

void CSkladovkaView::OnBeginPrinting(QPainter* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CSkladovkaView::OnEndPrinting(QPainter* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CSkladovkaView::OnPrint(QPainter* pDC, CPrintInfo* pInfo)
{
    CPrintTable table(pDC);
    CSkladovkaDoc* pDoc = GetDocument();
    if (pDoc == nullptr || !pDoc->m_bOpen || m_pSet == nullptr)
        return; // a blank page

    const int nPage = pInfo->m_nCurPage;
    const int nFirst = (nPage - 1) * m_nRowsPerPage;
    const int nLast = nPage * m_nRowsPerPage;

    m_pSet->Close();
    m_pSet->Open(Schema::Sql(Schema::SqlStocktaking, m_nCurrentId));
    if (m_pSet->GetRecordCount() > 0) {
        const QDate date = m_pSet->GetDateTime(Schema::Datum).date();
        table.DrawTitle(
            QStringLiteral("Inventúra %1").arg(QLocale().toString(date, QLocale::ShortFormat)));
        m_pSet->Close();
        m_pSet->Open(Schema::Sql(Schema::SqlBar));
        if (m_pSet->GetRecordCount() > 0)
            table.DrawHeader(pDC, m_pSet->GetText(Schema::Nazov));
    }

    for (const CReportColumn& column : kReportColumns)
        table.AddColumn(QString::fromUtf8(column.sample));

    for (int k = 0; k < kColumns; ++k) {
        table.SetBorders(true, false, true, true);
        table.DrawCell(0, k, QString::fromUtf8(kReportColumns[k].header0), ColumnAlign(k),
                       CPrintTable::FW_BOLD);
    }
    for (int k = 0; k < kColumns; ++k) {
        table.SetBorders(true, true, true, false);
        table.DrawCell(1, k, QString::fromUtf8(kReportColumns[k].header1), ColumnAlign(k),
                       CPrintTable::FW_BOLD);
    }

    int nRow = 2;
    const int nItems = m_listRows ? m_listRows->GetItemCount() : 0;
    for (int i = qMax(0, nFirst); i < qMin(nItems, nLast); ++i) {
        table.SetBorders(true, true, true, true);
        for (int k = 0; k < kColumns; ++k)
            table.DrawCell(nRow, k, m_listRows->GetItemText(i, k), ColumnAlign(k),
                           CPrintTable::FW_NORMAL);
        ++nRow;
    }

    if (nPage == pInfo->GetMaxPage()) {
        for (int k = 0; k < kColumns; ++k) {
            QString strText;
            if (k == 1)
                strText = QStringLiteral("Cena spolu stav počítadla");
            else if (k == 6 && m_listTotals)
                strText = m_listTotals->GetItemText(0, 6);
            table.DrawCell(nRow, k, strText, ColumnAlign(k), CPrintTable::FW_NORMAL);
        }
        ++nRow;
        for (int k = 0; k < kColumns; ++k) {
            const QString strText =
                k == 6 || !m_listTotals ? QString() : m_listTotals->GetItemText(0, k);
            table.DrawCell(nRow, k, strText, ColumnAlign(k), CPrintTable::FW_NORMAL);
        }
    }

    table.DrawFooter(pDC, nPage, pInfo->GetMaxPage(), QString());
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
    info.m_pPrinter = AppPrinter();
    RunPrintJob(*this, info);
}

void CSkladovkaView::OnFilePrintDirect()
{
    CPrintInfo info;
    info.m_pPrinter = AppPrinter();
    info.m_bDirect = true;
    RunPrintJob(*this, info);
}

void CSkladovkaView::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(AppPrinter(), this);
    dialog.setWindowTitle(QStringLiteral("Zobrazenie pred tlačou"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pPrinter) {
        CPrintInfo info;
        info.m_pPrinter = pPrinter;
        // Every page, once: the preview and a print started from it (whose dialog the
        // preview has shown already).
        info.m_bPreview = true;
        // The preview draws through the same pages; an error of the record store must not
        // leave the dialog's paint handler by an exception.
        try {
            if (OnPreparePrinting(&info))
                PrintReportPages(*this, info);
        } catch (const CDaoException& e) {
            AfxMessageBox(e.Description(), MB_ICONSTOP);
        }
    });
    dialog.exec();
}
