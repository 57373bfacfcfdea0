#include "report/report.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <vector>

#include "report/pdffileoutput.h"
#include "report/printinfo.h"
#include "report/printtable.h"
#include "res/messages.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/daodatabase.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"

namespace {

// Two header rows above the sheet rows of a page, two totals rows under them on the last page.
constexpr int kHeaderRows = 2;
constexpr int kTotalsRows = 2;

int ColumnAlign(const CSheetColumn& column)
{
    return column.reportAlign == CSheetColumn::Align::Center ? CPrintTable::TA_CENTER
                                                             : CPrintTable::TA_LEFT;
}

} // namespace

QString ReadStocktakingOfFile(const QString& strDb, const QDate& date,
                              const std::function<void(CDaoRecordset&, int)>& read)
{
    // A link loop is not "missing": the document says what it is, as in the window.
    if (CDaoDatabase::KindOfPath(strDb) == CDaoDatabase::PathKind::Missing)
        return Msg::PdfDatabaseMissing.arg(strDb);
    // Read only: no upgrade written to the file, no backup, its time of change kept.
    CSkladovkaDoc doc;
    if (!doc.OpenForReading(strDb))
        return Msg::PdfDatabaseNotOpened.arg(strDb);
    doc.SetPathName(strDb, false);
    if (!doc.m_bOpen)
        return Msg::PdfDatabaseNotOpened.arg(strDb);

    // Read through the sheet store, as the window reads: the file stays as it is.
    CDaoRecordset& set = *doc.m_pRecordset;
    CSheetStore store(set);
    const std::vector<CSheetStore::CStocktaking> stocktakings = store.Stocktakings();
    // The latest is the one the window shows; of a date given, the latest of that day.
    const CSheetStore::CStocktaking* pChosen = nullptr;
    for (const CSheetStore::CStocktaking& record : stocktakings) {
        if (!date.isValid() || record.date.date() == date)
            pChosen = &record;
    }
    if (date.isValid() && !pChosen)
        return Msg::ExportNoStocktaking.arg(date.toString(Qt::ISODate), strDb);
    // No stocktaking at all: Id 0, no rows.
    read(set, pChosen ? pChosen->nId : 0);
    return QString();
}

QString ReadSheetOfFile(const QString& strDb, const QDate& date, CSheetModel& sheet,
                        CReportHeader& header)
{
    return ReadStocktakingOfFile(strDb, date, [&](CDaoRecordset& set, int nSheet) {
        CSheetStore store(set);
        const std::optional<CSheetStore::CStocktaking> chosen = store.Stocktaking(nSheet);
        sheet.SetCurrency(chosen ? chosen->strMena : QStringLiteral("EUR"));
        // Stored as they are read, as the window loads them: a list of the whole rows made first
        // and copied into the model held every row twice (a third of the memory of an export).
        sheet.SetRows(store.StoredSheetRows(nSheet));
        header = ReadReportHeader(set, nSheet);
    });
}

CReportHeader ReadReportHeader(CDaoRecordset& set, int nStocktaking)
{
    CReportHeader header;
    CSheetStore store(set);
    const std::optional<CSheetStore::CStocktaking> stocktaking = store.Stocktaking(nStocktaking);
    header.bStocktaking = stocktaking.has_value();
    if (stocktaking) {
        header.date = stocktaking->date.date();
        const std::optional<QString> shop = store.ShopName();
        header.bShop = shop.has_value();
        if (shop)
            header.strShop = *shop;
    }
    return header;
}

void PaginateReport(int nRows, int nMaxRowsPerPage, CPrintInfo* pInfo)
{
    const int nHeight = CPrintTable::PrintableHeight(pInfo->m_pPrinter);
    const CPrintTable table(nullptr);
    const int nFit = table.RowsAboveFooter(nHeight) - kHeaderRows - kTotalsRows;
    const int nPerPage = qBound(1, nFit, qMax(1, nMaxRowsPerPage));
    pInfo->m_nRowsPerPage = nPerPage;

    int nPages = 1;
    if (nRows > nPerPage)
        nPages = nRows / nPerPage + (nRows % nPerPage != 0 ? 1 : 0);
    pInfo->SetMaxPage(nPages);
}

void DrawReportPage(QPainter* pDC, const CSheetModel& sheet, const CReportHeader& header,
                    const CPrintInfo& info, int nDefaultRowsPerPage)
{
    CPrintTable table(pDC);
    const int nPage = info.m_nCurPage;
    const int nPerPage = info.m_nRowsPerPage > 0 ? info.m_nRowsPerPage : nDefaultRowsPerPage;
    const int nFirst = (nPage - 1) * nPerPage;
    const int nLast = nPage * nPerPage;

    if (header.bStocktaking) {
        table.DrawTitle(Msg::ReportTitle
                            .arg(QLocale().toString(header.date, QLocale::ShortFormat)));
        if (header.bShop)
            table.DrawHeader(pDC, header.strShop);
    }

    const std::vector<CSheetColumn>& columns = SheetColumns();
    const int nColumns = SheetColumnCount(); // the export-only columns are not printed
    std::vector<int> aligns;
    for (int k = 0; k < nColumns; ++k) {
        const CSheetColumn& column = columns[size_t(k)];
        // The samples fit the Slovak headings; a translated one may need more room.
        QString strSample = QString::fromUtf8(column.reportSample);
        for (int nLine = 0; nLine < 2; ++nLine) {
            const QString strHeading = column.ReportHeading(nLine);
            if (strHeading != QString::fromUtf8(column.reportHeading[nLine]) &&
                strHeading.size() > strSample.size())
                strSample = strHeading;
        }
        table.AddColumn(strSample, column.text != CSheetColumn::Text::Plain);
        aligns.push_back(ColumnAlign(column));
    }
    // Narrower paper than landscape A4 gets the whole table, smaller.
    table.FitToWidth(CPrintTable::PrintableWidth(pDC));
    std::vector<QString> texts(static_cast<size_t>(nColumns));
    for (int nLine = 0; nLine < 2; ++nLine) {
        for (int k = 0; k < nColumns; ++k)
            texts[size_t(k)] = columns[size_t(k)].ReportHeading(nLine);
        // The two heading lines make one box: no rule between them. Each heading stays in
        // its own column.
        table.SetBorders(true, nLine == 1, true, nLine == 0);
        table.DrawRow(nLine, texts, aligns, CPrintTable::FW_BOLD, false);
    }

    int nRow = 2;
    for (int i = qMax(0, nFirst); i < qMin(sheet.RowCount(), nLast); ++i) {
        for (int k = 0; k < nColumns; ++k)
            texts[size_t(k)] = sheet.CellText(i, k);
        table.DrawRow(nRow, texts, aligns, CPrintTable::FW_NORMAL);
        ++nRow;
    }

    if (nPage == info.GetMaxPage()) {
        // The counter rows' total on a row of its own, the other totals under it.
        std::vector<QString> counter(static_cast<size_t>(nColumns));
        std::vector<QString> totals(static_cast<size_t>(nColumns));
        for (int k = 0; k < nColumns; ++k) {
            const CSheetColumn::Total total = columns[size_t(k)].total;
            if (total == CSheetColumn::Total::Label)
                counter[size_t(k)] = CounterTotalLabel();
            if (total == CSheetColumn::Total::Counter)
                counter[size_t(k)] = sheet.TotalText(k);
            else
                totals[size_t(k)] = sheet.TotalText(k);
        }
        table.DrawRow(nRow, counter, aligns, CPrintTable::FW_NORMAL);
        ++nRow;
        table.DrawRow(nRow, totals, aligns, CPrintTable::FW_NORMAL);
    }

    table.DrawFooter(pDC, nPage, info.GetMaxPage(), QString());
}

bool PrintReportPages(CReportPages& pages, CPrintInfo& info)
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

    // Declared before the painter: an error of the record store midway ends the painter first,
    // then removes the unfinished file.
    CPdfFileOutput output(pPrinter);
    if (!output.Begin())
        return false;
    QPainter painter;
    if (!painter.begin(pPrinter)) {
        if (pPrinter->outputFormat() == QPrinter::PdfFormat)
            AfxMessageBox(Msg::PrintFileNotWritable.arg(QDir::toNativeSeparators(output.Target())),
                          MB_ICONSTOP);
        else
            AfxMessageBox(Msg::PrinterUnusable.arg(pPrinter->printerName()), MB_ICONSTOP);
        return false;
    }
    pages.OnBeginPrinting(&painter, &info);
    bool bFirst = true;
    auto printPage = [&](int nPage) {
        if (!bFirst)
            pPrinter->newPage();
        bFirst = false;
        info.m_nCurPage = nPage;
        pages.OnPrint(&painter, &info);
    };
    for (int nOuter = 0; nOuter < (bCollate ? nCopies : 1); ++nOuter) {
        for (int nPage = nFrom; nPage <= nTo; ++nPage) {
            for (int nInner = 0; nInner < (bCollate ? 1 : nCopies); ++nInner)
                printPage(nPage);
        }
    }
    pages.OnEndPrinting(&painter, &info);
    if (!painter.end() || pPrinter->printerState() == QPrinter::Error) {
        AfxMessageBox(Msg::PrintNotFinished, MB_ICONSTOP);
        return false;
    }
    return output.Commit();
}
