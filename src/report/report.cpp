// The stocktaking report: the displayed sheet as the lists show it, as many rows a page as the
// paper holds (38 on portrait A4), with title, shop name, two header rows, the totals on the
// last page and a footer.
#include "report/report.h"

#include "report/printinfo.h"
#include "report/printtable.h"
#include "store/daoexception.h"
#include "store/daorecordset.h"
#include "store/schema.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"
#include "ui/skladovkaapp.h"
#include "ui/skladovkaview.h"

#include <cstdio>
#include <memory>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <unistd.h>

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

// Two header rows above the sheet rows of a page, two totals rows under them on the last page.
constexpr int kHeaderRows = 2;
constexpr int kTotalsRows = 2;

// The rows per page and the page count for the printer's paper and orientation: every page
// holds as many rows as leave room for the totals and the footer, at most the view's number.
void Paginate(const CSkladovkaView& view, CPrintInfo* pInfo)
{
    const QPrinter* pPrinter = pInfo->m_pPrinter;
    const int nHeight = int(qint64(pPrinter->height()) * 1440 / qMax(1, pPrinter->logicalDpiY()));
    const CPrintTable table(nullptr);
    const int nFit = table.RowsAboveFooter(nHeight) - kHeaderRows - kTotalsRows;
    const int nPerPage = qBound(1, nFit, qMax(1, view.m_nRowsPerPage));
    pInfo->m_nRowsPerPage = nPerPage;

    const int nRows = view.m_listRows ? view.m_listRows->GetItemCount() : 0;
    int nPages = 1;
    if (nRows > nPerPage)
        nPages = nRows / nPerPage + (nRows % nPerPage != 0 ? 1 : 0);
    pInfo->SetMaxPage(nPages);
}

// The print dialog, unless the run is a preview or a direct print.
bool DoPreparePrinting(CSkladovkaView* pView, CPrintInfo* pInfo)
{
    if (pInfo->m_bPreview || pInfo->m_bDirect)
        return true;
    QPrintDialog dialog(pInfo->m_pPrinter, pView);
    dialog.setWindowTitle(QStringLiteral("Tlač"));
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

// The last column a cell's text may run on to: over the empty cells that follow it.
int RunOnColumn(const QString (&texts)[kColumns], int nCol)
{
    int nLast = nCol;
    while (nLast + 1 < kColumns && texts[nLast + 1].isEmpty())
        ++nLast;
    return nLast;
}

// One table row of texts, each cut at its column or at the end of the empty cells after it.
void DrawRow(CPrintTable& table, int nRow, const QString (&texts)[kColumns])
{
    for (int k = 0; k < kColumns; ++k) {
        table.SetRunOn(RunOnColumn(texts, k));
        table.DrawCell(nRow, k, texts[k], ColumnAlign(k), CPrintTable::FW_NORMAL);
    }
}

// A PDF file is written whole or not at all: the printer writes a temporary file beside the
// target, which takes the target's place only when it is complete. Until then an existing
// file at the target stays as it was, and after a failure nothing new is left behind.
class CPdfFileOutput
{
public:
    explicit CPdfFileOutput(QPrinter* pPrinter) : m_pPrinter(pPrinter)
    {
        // A preview draws pages as pictures even when its printer is set to a file.
        m_bActive = pPrinter->outputFormat() == QPrinter::PdfFormat &&
                    !pPrinter->outputFileName().isEmpty() && pPrinter->paintEngine() != nullptr &&
                    pPrinter->paintEngine()->type() != QPaintEngine::Picture;
        if (m_bActive)
            m_strTarget = pPrinter->outputFileName();
    }
    ~CPdfFileOutput() { RestoreFileName(); }
    CPdfFileOutput(const CPdfFileOutput&) = delete;
    CPdfFileOutput& operator=(const CPdfFileOutput&) = delete;

    // Points the printer at the temporary file. False after a message.
    bool Begin()
    {
        if (!m_bActive)
            return true;
        // A link is followed: the file it points to gets the new contents.
        const QFileInfo link(m_strTarget);
        m_strFinal = link.absoluteFilePath();
        if (link.isSymLink())
            m_strFinal = link.exists() ? link.canonicalFilePath() : link.symLinkTarget();
        const QFileInfo target(m_strFinal);
        if (target.isDir() || (target.exists() && !target.isWritable()))
            return Fail(QStringLiteral("Tlač sa nepodarila: do súboru %1 sa nedá zapisovať.")
                            .arg(QDir::toNativeSeparators(m_strTarget)));
        m_pTemp = std::make_unique<QTemporaryFile>(m_strFinal + QStringLiteral(".XXXXXX"));
        if (!m_pTemp->open())
            return Fail(QStringLiteral("Tlač sa nepodarila: do priečinka %1 sa nedá zapisovať.")
                            .arg(QDir::toNativeSeparators(target.absolutePath())));
        // The permissions of the file it replaces, or those of a new file.
        struct stat info = {};
        mode_t mode = 0;
        if (::stat(QFile::encodeName(m_strFinal).constData(), &info) == 0) {
            mode = info.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(m_pTemp->handle(), mode);
        m_pTemp->close();
        m_pPrinter->setOutputFileName(m_pTemp->fileName());
        return true;
    }

    // After the painter has ended: the temporary file, if whole, replaces the target. False
    // after a message.
    bool Commit()
    {
        if (!m_bActive)
            return true;
        RestoreFileName();
        const QString strName = QDir::toNativeSeparators(m_strTarget);
        if (!IsComplete(m_pTemp->fileName())) {
            const QStorageInfo storage(QFileInfo(m_strFinal).absolutePath());
            if (storage.isValid() && storage.bytesAvailable() < 64 * 1024)
                return Fail(QStringLiteral("Tlač sa nepodarila: na disku nie je dosť miesta pre "
                                           "súbor %1.")
                                .arg(strName));
            return Fail(
                QStringLiteral("Tlač sa nepodarila: súbor %1 sa nedal celý zapísať.").arg(strName));
        }
        if (std::rename(QFile::encodeName(m_pTemp->fileName()).constData(),
                        QFile::encodeName(m_strFinal).constData()) != 0)
            return Fail(
                QStringLiteral("Tlač sa nepodarila: súbor %1 sa nedal uložiť.").arg(strName));
        m_pTemp->setAutoRemove(false);
        return true;
    }

    QString Target() const { return m_strTarget; }

private:
    void RestoreFileName()
    {
        if (m_bActive && m_pTemp && m_pPrinter->outputFileName() != m_strTarget &&
            !m_pPrinter->paintingActive())
            m_pPrinter->setOutputFileName(m_strTarget);
    }

    // The whole file reached the disk: it ends with the PDF's end marker and syncs.
    static bool IsComplete(const QString& strPath)
    {
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
            return false;
        if (!file.seek(qMax<qint64>(0, file.size() - 32)))
            return false;
        if (!file.readAll().contains("%%EOF"))
            return false;
        return ::fsync(file.handle()) == 0;
    }

    static bool Fail(const QString& strMessage)
    {
        AfxMessageBox(strMessage, MB_ICONSTOP);
        return false;
    }

    QPrinter* m_pPrinter;
    bool m_bActive = false;
    QString m_strTarget; // the name the printer was given
    QString m_strFinal;  // the file that gets the contents
    std::unique_ptr<QTemporaryFile> m_pTemp;
};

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

    // Declared before the painter: an error of the record store midway ends the painter first,
    // then removes the unfinished file.
    CPdfFileOutput output(pPrinter);
    if (!output.Begin())
        return false;
    QPainter painter;
    if (!painter.begin(pPrinter)) {
        if (pPrinter->outputFormat() == QPrinter::PdfFormat)
            AfxMessageBox(QStringLiteral("Tlač sa nepodarila: do súboru %1 sa nedá zapisovať.")
                              .arg(QDir::toNativeSeparators(output.Target())),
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
    return output.Commit();
}

bool CSkladovkaView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo->m_pPrinter == nullptr)
        pInfo->m_pPrinter = AppPrinter();
    Paginate(*this, pInfo);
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
    const int nPerPage = pInfo->m_nRowsPerPage > 0 ? pInfo->m_nRowsPerPage : m_nRowsPerPage;
    const int nFirst = (nPage - 1) * nPerPage;
    const int nLast = nPage * nPerPage;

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
        QString texts[kColumns];
        for (int k = 0; k < kColumns; ++k)
            texts[k] = m_listRows->GetItemText(i, k);
        DrawRow(table, nRow, texts);
        ++nRow;
    }

    if (nPage == pInfo->GetMaxPage()) {
        QString counter[kColumns];
        counter[1] = QStringLiteral("Cena spolu stav počítadla");
        if (m_listTotals)
            counter[6] = m_listTotals->GetItemText(0, 6);
        DrawRow(table, nRow, counter);
        ++nRow;
        QString totals[kColumns];
        for (int k = 0; k < kColumns; ++k) {
            if (k != 6 && m_listTotals)
                totals[k] = m_listTotals->GetItemText(0, k);
        }
        DrawRow(table, nRow, totals);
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
