// The main view: the form with the stocktakings combo, its three buttons, the currency label,
// the rows list and the one-row totals list. It holds the state every sheet operation works on
// (displayed stocktaking, its currency, the sheet model the lists and the report are filled
// from, the record set borrowed from the document) and receives every editing command of the
// window through its command table. Every file of the view lies in src/ui/view: its sheet
// operations one file per concern, the printing ones in viewprint.cpp over the report library.
#pragma once

#include <functional>
#include <utility>
#include <QString>
#include <optional>
#include <QDateTime>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "import/pricelist.h"
#include "report/report.h"

class CCmdUI;
class CDaoRecordset;
class CPrintInfo;
class CListCtrl;
class CSCListCtrl;
class CScanCatcher;
class CSheetModel;
struct CSheetRow;
class CSheetStore;
enum class RecordKind;
class CSkladovkaDoc;
class CTableFile;
class CTableImport;
class CDialogImportPreview;
class QComboBox;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QTimer;
class QTreeWidget;

class CSkladovkaView : public QWidget
{
    Q_OBJECT

public:
    explicit CSkladovkaView(CSkladovkaDoc* pDoc, QWidget* pParent = nullptr);
    ~CSkladovkaView() override;

    CSkladovkaDoc* GetDocument() const { return m_pDoc; }

    // Framework
    void OnInitialUpdate();
    // Runs command nID (pCmdUI null) or its enable rule (pCmdUI set); false when the view has
    // no entry for it.
    bool OnCmdMsg(int nID, CCmdUI* pCmdUI);
    void LayoutControls();
    // The rows list's column widths in the profile: read when the columns are made, written
    // when the window closes.
    void RestoreColumnWidths();
    void SaveColumnWidths() const;
    // The document closed with the window: the record set it lent is gone.
    void OnDocumentClosed();
    bool CheckDatabaseOpen();
    bool IsLatestStocktaking() const;
    // Rows can be added: there is a stocktaking, and the latest is shown; else says why.
    bool CheckLatestToAddTo();
    // The first steps of an import: rows can be added, a file is chosen and read as a table
    // (strName: its name as messages show it). False when cancelled or refused with a message.
    // One invoice file read, previewed and stored; false when the user cancelled its preview,
    // which ends the files chosen with it.
    bool ImportInvoiceFile(const QString& strPath);
    bool ReadImportTable(const QString& strTitle, const QString& strFilter, CTableFile& table,
                         QString& strName);
    // The steps after the table is sorted (bTaken: not refused whole, else its ErrorText is
    // told): a table without rows is told with strNoRows, else the preview runs, its summary
    // ending with the lines whose names were cut. IDOK when the user accepts.
    int RunImportPreview(bool bTaken, const CTableImport& import, const QString& strNoRows,
                         CDialogImportPreview& dlg);
    void OnHomePage();

    // Sheet rows and figures (rows.cpp)
    // pRowsRead: for a full load (-1), the displayed sheet as the caller has just read and
    // stored it under the sheet's currency, taken instead of reading it again.
    void LoadSheet(int nRefreshId, std::vector<CSheetRow>* pRowsRead = nullptr);
    // A row as the store gave it back after a command on it: its line shows it and the totals
    // follow it. Should it not be where the model has it, the sheet is read whole.
    void ShowStoredRow(const CSheetRow& row);
    // The store of the open file's sheets, over the record set the document lent.
    CSheetStore Store() const;
    void ShowTotals();
    void ReadSheetCurrency();
    // The rows not counted yet, one after the other from the marked one, wrapping.
    void OnNextNotCounted();
    // "Nespočítané: 12 z 45" for the status bar; empty without rows.
    QString NotCountedText() const;

    // Stocktakings (stocktakings.cpp)
    void FillStocktakingCombo();
    void OnSelectStocktaking();
    void OnNewStocktaking();
    void OnDeleteStocktaking();
    void OnEditDate();

    // The stocktaking's records data and its closing (closing.cpp)
    // The displayed stocktaking is closed: every command that writes into it is refused
    // (the command table's writes flag, unless it writes beside the sheet).
    bool IsDisplayedClosed() const;
    // The stocktakings combo's entries hold when each was closed (invalid: open).
    static constexpr int ClosedRole = Qt::UserRole + 1;
    // When a closing or reopening is stored: now, or this time where it is valid (a test's).
    QDateTime Now() const;
    QDateTime m_fixedNow;
    // What the closed one says why a command is refused ("closed on ...").
    QString ClosedRefusal() const;
    void OnStocktakingInfo();
    void ReadStoredPlaces();
    // The file's places, as the goods dialogs offer them (items.cpp).
    QStringList PlaceNames() const;
    void OnPlaceNorms();
    void OnCloseStocktaking();
    void OnUpdateCloseStocktaking(CCmdUI* pCmdUI);
    void OnReopenStocktaking();
    void OnUpdateReopenStocktaking(CCmdUI* pCmdUI);
    // The hook of the closing: writes the count list ("Inventúrny súpis") of stocktaking
    // nSheet as it is closed now, and gives the SHA-256 (hex) of the PDF written; none when no
    // list was written (nothing else is stored then: the closing keeps a Null digest).
    std::optional<QString> WriteClosingRecord(int nSheet);

    // Recalculation (recalc.cpp)
    float RoundMoney(float value) const;
    void RecalcRow(int nRowId);
    void RecalcSheet();
    void OnRecalculate();

    // Currency (currency.cpp)
    void OnCurrency();

    // Goods items (items.cpp)
    void OnAddItem();
    void OnEditItem();
    void OnDeleteItem();
    void MarkItem(int nItem);

    // Quantities (quantities.cpp)
    void OnQuantities();
    void OnDblclkRows();
    void OnReturnRows();

    // Search (search.cpp)
    void OnSearchItem();
    // Every command but the search ends a search that could go on: its text starts again at
    // its first match.
    void ForgetSearch();

    // Scanning into the rows list (scan.cpp). strScan is what the list took for a
    // scan: a code of 8 to 14 digits, or "N*code".
    void OnScan(const QString& strScan);
    void OnScanCounting();
    void OnUpdateScanCounting(CCmdUI* pCmdUI);
    // Ctrl+Z: the last scan of this counting taken back (the one before it next time).
    void OnScanUndo();
    void OnUpdateScanUndo(CCmdUI* pCmdUI);
    // The code picked in "Neznáme kódy" added as new goods after the marked row, its count as
    // the end; or given to the marked row, which has no code, its count added to the end.
    void OnAddUnknownCode();
    void OnAssignUnknownCode();
    // The notice beside the list: what the last scan did, or why it counted nothing.
    QString ScanNotice() const;
    bool IsScanNoticeRefusal() const { return m_bScanRefused; }
    // The unknown codes with how often each was scanned, in the order of their first scan.
    std::vector<std::pair<QString, float>> UnknownCodes() const;
    // Adds a goods row after the marked one, the dialog's EAN field filled with strEan; true
    // when a row was added (it is marked then).
    bool AddItem(const QString& strEan);

    // The overview of the series (viewoverview.cpp)
    void OnViewOverview();
    // The till's sales from its CSV export (tillimport.cpp)
    void OnImportTill();
    void OnImportInvoice();
    // Counting from phones (phones.cpp): the phones' window, and the sums of their counts
    // taken over as the ends of the latest stocktaking. Neither on another stocktaking.
    void OnPhoneCounting();
    void OnTakeCounts();
    void OnUpdatePhoneCounting(CCmdUI* pCmdUI);
    bool PhonesMayCount();

    // Shop information (shopinfo.cpp)
    void OnShopInfo();
    // "Heslo súboru...": the file's own password set, changed or removed (password.cpp).
    void OnFilePassword();
    void OnUpdateShopInfo(CCmdUI* pCmdUI);

    // Printing (viewprint.cpp)
    bool OnPreparePrinting(CPrintInfo* pInfo);
    void OnBeginPrinting(QPainter* pDC, CPrintInfo* pInfo);
    void OnPrint(QPainter* pDC, CPrintInfo* pInfo);
    void OnEndPrinting(QPainter* pDC, CPrintInfo* pInfo);
    // Prints every page of the displayed stocktaking on a printer that is set up.
    void PrintTo(QPrinter* pPrinter);
    // The printer of printing and print preview comes from its owner (the application), who
    // hands the source over as it makes the window; a view without one prints on a landscape
    // A4 printer of this process.
    using PrinterSource = std::function<QPrinter*()>;
    void SetPrinterSource(PrinterSource source) { m_printerSource = std::move(source); }
    QPrinter* Printer();
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

    // Export to XLSX or CSV (viewexport.cpp)
    void OnFileExport();

    // Goods from a price list (importgoods.cpp) and the count sheet (viewprint.cpp)
    void OnImportGoods();
    // Adds the goods after the last row of the displayed sheet, all or none, their quantities
    // not filled in; the lists are not reloaded.
    void AddGoodsAtEnd(const std::vector<CPriceList::CGoods>& goods);
    void OnPrintCountSheet();
    // Prints every page of the count sheet on a printer that is set up.
    void PrintCountSheetTo(QPrinter* pPrinter);
    // The inventory records of the displayed stocktaking (viewprint.cpp): a preview, from which
    // they are printed or saved as an archive copy (PDF/A).
    void OnPrintSupis();
    void OnPrintZapis();
    void PreviewRecord(RecordKind kind);
    // The record's pages on a printer that is set up (a test's PDF printer).
    void PrintRecordTo(RecordKind kind, QPrinter* pPrinter);
    // The archive copy of the record to a file the user chooses; false when none was written.
    bool SaveRecordArchive(RecordKind kind);

    // State
    bool m_bFirstInit = true;
    // The displayed sheet's rows and totals, as last read (owned by the view).
    CSheetModel* m_pSheet = nullptr;
    int m_nRowsPerPage = ReportRowsPerPage;
    QString m_strCurrency;
    int m_nCurrentId = 1;
    // The places of the file's Miesto table, read with the stocktakings (closing.cpp).
    QStringList m_storedPlaces;
    CListCtrl* m_listTotals = nullptr;
    QComboBox* m_comboStocktakings = nullptr;
    CSCListCtrl* m_listRows = nullptr;
    CDaoRecordset* m_pSet = nullptr;
    QLabel* m_staticCurrency = nullptr;
    // A search that found a row: the same text searched again finds the next match.
    QString m_strSearchText;
    bool m_bSearchGoesOn = false;
    // Counting mode: a scan adds to the end quantity of its row instead of opening the dialog.
    bool m_bScanCounting = false;
    // Takes the scans wherever the keys go (counting), or in the rows list.
    CScanCatcher* m_pScanCatcher = nullptr;
    // Beside the rows list while counting: the notice and the unknown codes.
    QWidget* m_scanPanel = nullptr;
    QLabel* m_staticScanNotice = nullptr;
    QTreeWidget* m_listUnknownCodes = nullptr;
    QPushButton* m_buttonAddUnknown = nullptr;
    QPushButton* m_buttonAssignCode = nullptr;

signals:
    // After every command and selection change: the frame updates the enable state of its
    // commands.
    void commandStateChanged();
    // A text for the status bar of the window (what a counting scan did).
    void statusText(const QString& strText);
    // After every change of the totals: how many rows are not counted yet (NotCountedText).
    void notCountedChanged(const QString& strText);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // Adds fAdd to the end quantity of the row at nRow (a counting scan); bUndoable: Ctrl+Z
    // takes it back. False when it counted nothing.
    bool CountScan(int nRow, float fAdd, bool bUndoable = true);
    // A scan while counting: counted, listed as unknown, or refused with a beep and a notice.
    void CountingScan(const QString& strCode, float fAdd);
    void RefuseScan(const QString& strWhy);
    void ShowScanNotice(const QString& strText, bool bRefused);
    void UnknownCodeScanned(const QString& strCode, float fAdd);
    void CreateScanPanel();
    void UpdateScanPanel();
    void TakePendingScans();

    // A scan that counted, as Ctrl+Z takes it back: a row's end (nRowId), or an unknown code's
    // count (nRowId 0).
    struct CScanDone
    {
        int nRowId = 0;
        int nSheet = 0;
        QString strEan;
        float fAdd = 0;
        float before = 0;
        float after = 0;
    };
    std::vector<CScanDone> m_scansDone;
    // Scans that came while a dialog was open: counted when it closes.
    std::vector<QString> m_pendingScans;
    QTimer* m_timerPending = nullptr;
    bool m_bScanRefused = false;
    int m_nScanNoticeStyle = -1; // the notice's style as set: none yet, 0 counted, 1 refused

    CSkladovkaDoc* m_pDoc;
    PrinterSource m_printerSource;
};
