// One row says everything about a command: its handler, enable rule, icon names, prompt,
// whether it writes and the backup it writes. The prompts and backup names are texts of
// res/messages.h named in the row, not a second table keyed by the same id.
#include "ui/commandtable.h"

#include <QComboBox>
#include <QStatusBar>
#include <QToolBar>

#include "res/messages.h"
#include "res/resource.h"
#include "store/cmdui.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/mainframe.h"
#include "ui/sclistctrl.h"
#include "ui/skladovkaapp.h"
#include "ui/view/skladovkaview.h"

namespace {

using Context = CCommandContext;

// Handlers: a member function of the command's target.
template <void (CSkladovkaApp::*Handler)()> void App(const Context& c, int)
{
    (c.pApp->*Handler)();
}
// The member function is a template argument, so each instance is a plain function that fits the
// table's handler column. pView needs no test: DispatchCommand runs a row only after HasTarget has
// found the row's target.
template <void (CSkladovkaView::*Handler)()> void View(const Context& c, int)
{
    (c.pView->*Handler)();
}
// Relies on HasTarget in the same way, here for pFrame.
template <void (CMainFrame::*Handler)()> void Frame(const Context& c, int)
{
    (c.pFrame->*Handler)();
}
// The document's commands run through the application's single-document flow.
template <void (CSkladovkaApp::*Handler)()> void Doc(const Context& c, int)
{
    // These rows have the document as target, so HasTarget has vouched for pDoc only and the
    // application has to be tested here.
    if (c.pApp)
        (c.pApp->*Handler)();
}
// The one handler that uses the id, because its row covers several.
void OpenRecentFile(const Context& c, int nID)
{
    // The id becomes an index into the recent files: ID_FILE_MRU_FILE1 gives 0, the next id 1.
    c.pApp->OnOpenRecentFile(nID - ID_FILE_MRU_FILE1);
}
void Help(const Context& c, int)
{
    // The help rows have the frame as target, which says nothing about pApp; without an
    // application the command does nothing.
    if (c.pApp)
        c.pApp->OnHelp();
}

// Enable rules
void DatabaseOpen(const Context& c, CCmdUI* pCmdUI)
{
    // Used by rows whose target is the view, so pView is there, but the view may have no document.
    // No document and a closed file both disable the command.
    const CSkladovkaDoc* pDoc = c.pView->GetDocument();
    pCmdUI->Enable(pDoc && pDoc->m_bOpen);
}
// A mark of -1 means no row is selected, so there is nothing to edit, delete or count.
void SelectionMark(const Context& c, CCmdUI* pCmdUI)
{
    pCmdUI->Enable(c.pView->m_listRows->GetSelectionMark() != -1);
}
// The view decides by itself; this function, like the others that only pass pCmdUI on, gives its
// method the shape the table's rule column needs.
void ShopInfo(const Context& c, CCmdUI* pCmdUI)
{
    c.pView->OnUpdateShopInfo(pCmdUI);
}
void CloseStocktaking(const Context& c, CCmdUI* pCmdUI)
{
    c.pView->OnUpdateCloseStocktaking(pCmdUI);
}
void ReopenStocktaking(const Context& c, CCmdUI* pCmdUI)
{
    c.pView->OnUpdateReopenStocktaking(pCmdUI);
}
void ScanCounting(const Context& c, CCmdUI* pCmdUI)
{
    c.pView->OnUpdateScanCounting(pCmdUI);
}
void ScanUndo(const Context& c, CCmdUI* pCmdUI)
{
    c.pView->OnUpdateScanUndo(pCmdUI);
}
// For the imports of goods, till figures and invoices: beyond an open file, the list must hold a
// stocktaking and the displayed one must be the latest. The tests run left to right, so the view
// is asked only when there is a document with an open file.
void LatestStocktaking(const Context& c, CCmdUI* pCmdUI)
{
    const CSkladovkaDoc* pDoc = c.pView->GetDocument();
    pCmdUI->Enable(pDoc && pDoc->m_bOpen && c.pView->m_comboStocktakings->count() > 0 &&
                   c.pView->IsLatestStocktaking());
}
// Shared by the phone window and by the command that takes over its counts, so the two are enabled
// and disabled together.
void PhoneCounting(const Context& c, CCmdUI* pCmdUI)
{
    c.pView->OnUpdatePhoneCounting(pCmdUI);
}
// The row's target is the document, so pDoc is not null here.
void SaveAs(const Context& c, CCmdUI* pCmdUI)
{
    c.pDoc->OnUpdateFileSaveAs(pCmdUI);
}
void RecentFile(const Context& c, CCmdUI* pCmdUI)
{
    // The id's offset must lie inside the list. With two recent files the offsets 0 and 1 are
    // enabled and 2 is not, as 2 < 2 fails.
    pCmdUI->Enable(pCmdUI->m_nID - ID_FILE_MRU_FILE1 < c.pApp->RecentFiles().size());
}
void ToolbarShown(const Context& c, CCmdUI* pCmdUI)
{
    // A missing bar counts as not shown.
    const QToolBar* pBar = c.pFrame->m_wndToolBar;
    // isHidden() is asked because it tells whether the bar itself was hidden: isVisible() would
    // also be false while the frame is not yet on screen. Only the check mark is set; this rule
    // does not touch the enabled state.
    pCmdUI->SetCheck(pBar && !pBar->isHidden());
}
void StatusBarShown(const Context& c, CCmdUI* pCmdUI)
{
    const QStatusBar* pBar = c.pFrame->m_wndStatusBar;
    pCmdUI->SetCheck(pBar && !pBar->isHidden());
}

// Backups: restoring needs a file with backups to list; a backup on show is only looked at.
void CanRestore(const Context& c, CCmdUI* pCmdUI)
{
    // The row belongs to the application, which can run without a document, so pDoc is tested.
    pCmdUI->Enable(c.pDoc && !c.pDoc->BackupsOf().isEmpty());
}
void CanSetPassword(const Context& c, CCmdUI* pCmdUI)
{
    // The row's target is the view, so HasTarget has not looked at pDoc.
    pCmdUI->Enable(c.pDoc && c.pDoc->CanSetPassword());
}
using T = CommandTarget;
using namespace Msg;
// Short names that keep the rows readable; a row joins them with |. Forgetting W on a command that
// changes the file would let it run on a backup view and without the due backup.
constexpr unsigned W = CmdWrites;
constexpr unsigned Form = CmdFormButton;
// Stands next to W in the rows for a new stocktaking, for reopening one and for the shop's info.
constexpr unsigned Beside = CmdBesideSheet;

// The two leading ids are the first and last a row answers to; they differ only in the recent
// files' row. A null rule means enabled whenever the target is there, and columns left out at the
// end take their defaults. Texts are stored as addresses, so building the table does not read
// them. A new command has to name the target its handler dereferences, as that is the pointer
// checked before the handler runs.
const std::vector<CCommandEntry> Table = {
    // The form's buttons
    {IDC_NEW_STOCKTAKING, IDC_NEW_STOCKTAKING, T::View, View<&CSkladovkaView::OnNewStocktaking>,
     nullptr, nullptr, nullptr, &PromptNewStocktaking, W | Form | Beside,
     &BackupBeforeNewStocktaking},
    {IDC_DELETE_STOCKTAKING, IDC_DELETE_STOCKTAKING, T::View,
     View<&CSkladovkaView::OnDeleteStocktaking>, nullptr, nullptr, nullptr,
     &PromptDeleteStocktaking, W | Form, &BackupBeforeDeleteStocktaking},
    {IDC_EDIT_DATE, IDC_EDIT_DATE, T::View, View<&CSkladovkaView::OnEditDate>, nullptr, nullptr,
     nullptr, &PromptEditDate, W | Form},
    {IDC_STOCKTAKING_INFO, IDC_STOCKTAKING_INFO, T::View,
     View<&CSkladovkaView::OnStocktakingInfo>, DatabaseOpen, nullptr, nullptr,
     &PromptStocktakingInfo, W | Form},

    // The stocktaking's records: the places' norms, closing and reopening
    {ID_PLACE_NORMS, ID_PLACE_NORMS, T::View, View<&CSkladovkaView::OnPlaceNorms>, DatabaseOpen,
     nullptr, nullptr, &PromptPlaceNorms, W},
    {ID_CLOSE_STOCKTAKING, ID_CLOSE_STOCKTAKING, T::View,
     View<&CSkladovkaView::OnCloseStocktaking>, CloseStocktaking, "document-encrypt", nullptr,
     &PromptCloseStocktaking, W},
    {ID_REOPEN_STOCKTAKING, ID_REOPEN_STOCKTAKING, T::View,
     View<&CSkladovkaView::OnReopenStocktaking>, ReopenStocktaking, nullptr, nullptr,
     &PromptReopenStocktaking, W | Beside},

    // Editing the sheet
    {ID_ADD_ITEM, ID_ADD_ITEM, T::View, View<&CSkladovkaView::OnAddItem>, DatabaseOpen, "list-add",
     ":/icons/add.png", &PromptAddItem, W},
    {ID_EDIT_ITEM, ID_EDIT_ITEM, T::View, View<&CSkladovkaView::OnEditItem>, SelectionMark,
     "document-properties", ":/icons/edit.png", &PromptEditItem, W},
    {ID_DELETE_ITEM, ID_DELETE_ITEM, T::View, View<&CSkladovkaView::OnDeleteItem>, SelectionMark,
     "edit-delete", ":/icons/delete.png", &PromptDeleteItem, W},
    {ID_QUANTITIES, ID_QUANTITIES, T::View, View<&CSkladovkaView::OnQuantities>, SelectionMark,
     "accessories-calculator", ":/icons/quantities.png",
     &PromptQuantities, W},
    {ID_RECALCULATE, ID_RECALCULATE, T::View, View<&CSkladovkaView::OnRecalculate>, DatabaseOpen,
     nullptr, nullptr, &PromptRecalculate, W,
     &BackupBeforeRecalculate},
    {ID_SEARCH_ITEM, ID_SEARCH_ITEM, T::View, View<&CSkladovkaView::OnSearchItem>, DatabaseOpen,
     "edit-find", ":/icons/search.png", &PromptSearchItem},
    {ID_CURRENCY, ID_CURRENCY, T::View, View<&CSkladovkaView::OnCurrency>, DatabaseOpen, nullptr,
     nullptr, nullptr, W, &BackupBeforeCurrency},
    {ID_SHOP_INFO, ID_SHOP_INFO, T::View, View<&CSkladovkaView::OnShopInfo>, ShopInfo, nullptr,
     nullptr, &PromptShopInfo, W | Beside},
    {ID_HOME_PAGE, ID_HOME_PAGE, T::View, View<&CSkladovkaView::OnHomePage>, nullptr, nullptr,
     nullptr, &PromptHomePage},
    // Counting with a barcode scanner
    {ID_SCAN_COUNTING, ID_SCAN_COUNTING, T::View, View<&CSkladovkaView::OnScanCounting>,
     ScanCounting, "scanner", ":/icons/scan.png",
     &PromptScanCounting, W},
    {ID_EDIT_UNDO, ID_EDIT_UNDO, T::View, View<&CSkladovkaView::OnScanUndo>, ScanUndo,
     "edit-undo", nullptr, &PromptScanUndo, W},
    {ID_NEXT_NOT_COUNTED, ID_NEXT_NOT_COUNTED, T::View, View<&CSkladovkaView::OnNextNotCounted>,
     DatabaseOpen, nullptr, nullptr, &PromptNextNotCounted},

    // Goods from a price list and the count sheet
    {ID_IMPORT_GOODS, ID_IMPORT_GOODS, T::View, View<&CSkladovkaView::OnImportGoods>,
     LatestStocktaking, "document-import", nullptr,
     &PromptImportGoods, W,
     &BackupBeforeImportGoods},
    {ID_PRINT_COUNT_SHEET, ID_PRINT_COUNT_SHEET, T::View, View<&CSkladovkaView::OnPrintCountSheet>,
     DatabaseOpen, nullptr, nullptr,
     &PromptPrintCountSheet},
    {ID_PRINT_SUPIS, ID_PRINT_SUPIS, T::View, View<&CSkladovkaView::OnPrintSupis>, DatabaseOpen,
     nullptr, nullptr, &PromptPrintSupis},
    {ID_PRINT_ZAPIS, ID_PRINT_ZAPIS, T::View, View<&CSkladovkaView::OnPrintZapis>, DatabaseOpen,
     nullptr, nullptr, &PromptPrintZapis},
    // The overview of the series and the till's figures
    {ID_VIEW_OVERVIEW, ID_VIEW_OVERVIEW, T::View, View<&CSkladovkaView::OnViewOverview>,
     DatabaseOpen, "x-office-presentation", nullptr,
     &PromptViewOverview},
    {ID_IMPORT_TILL, ID_IMPORT_TILL, T::View, View<&CSkladovkaView::OnImportTill>,
     LatestStocktaking, nullptr, nullptr,
     &PromptImportTill,
     W, &BackupBeforeImportTill},
    {ID_IMPORT_INVOICE, ID_IMPORT_INVOICE, T::View, View<&CSkladovkaView::OnImportInvoice>,
     LatestStocktaking, nullptr, nullptr,
     &PromptImportInvoice,
     W, &BackupBeforeImportInvoice},

    // Counting from phones: the window stores each count as it arrives; the sums become the
    // ends in one command with a backup before it.
    {ID_PHONE_COUNTING, ID_PHONE_COUNTING, T::View, View<&CSkladovkaView::OnPhoneCounting>,
     PhoneCounting, nullptr, nullptr, &PromptPhoneCounting, W},
    {ID_TAKE_COUNTS, ID_TAKE_COUNTS, T::View, View<&CSkladovkaView::OnTakeCounts>, PhoneCounting,
     nullptr, nullptr, &PromptTakeCounts, W, &BackupBeforeTakeCounts},

    // Printing
    {ID_FILE_PRINT, ID_FILE_PRINT, T::View, View<&CSkladovkaView::OnFilePrint>, nullptr,
     "document-print", ":/icons/print.png", &PromptFilePrint},
    {ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_DIRECT, T::View, View<&CSkladovkaView::OnFilePrintDirect>,
     nullptr, nullptr, nullptr, nullptr},
    {ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_PREVIEW, T::View,
     View<&CSkladovkaView::OnFilePrintPreview>, nullptr, "document-print-preview", nullptr,
     nullptr},

    // Export of the displayed stocktaking
    {ID_FILE_EXPORT, ID_FILE_EXPORT, T::View, View<&CSkladovkaView::OnFileExport>, DatabaseOpen,
     nullptr, nullptr, &PromptFileExport},

    // The document
    {ID_FILE_SAVE, ID_FILE_SAVE, T::Document, Doc<&CSkladovkaApp::OnFileSave>, nullptr, nullptr,
     nullptr, nullptr},
    {ID_FILE_SAVE_AS, ID_FILE_SAVE_AS, T::Document, Doc<&CSkladovkaApp::OnFileSaveAs>, SaveAs,
     "document-save-as", nullptr, &PromptFileSaveAs},

    // The frame
    {ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, T::Frame, Frame<&CMainFrame::OnViewToolbar>, ToolbarShown,
     nullptr, nullptr, &PromptViewToolbar},
    {ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR, T::Frame, Frame<&CMainFrame::OnViewStatusBar>,
     StatusBarShown, nullptr, nullptr, &PromptViewStatusBar},
    {ID_HELP_FINDER, ID_HELP_FINDER, T::Frame, Help, nullptr, "help-contents", nullptr, nullptr},
    {ID_HELP_INDEX, ID_HELP_INDEX, T::Frame, Help, nullptr, nullptr, nullptr, nullptr},

    // The application
    {ID_FILE_NEW, ID_FILE_NEW, T::Application, App<&CSkladovkaApp::OnFileNew>, nullptr, nullptr,
     nullptr, nullptr},
    {ID_FILE_NEW_DATABASE, ID_FILE_NEW_DATABASE, T::Application,
     App<&CSkladovkaApp::OnFileNewDatabase>, nullptr, "document-new", ":/icons/new.png",
     &PromptFileNewDatabase},
    {ID_FILE_OPEN, ID_FILE_OPEN, T::Application, App<&CSkladovkaApp::OnFileOpen>, nullptr,
     "document-open", ":/icons/open.png", &PromptFileOpen},
    {ID_FILE_IMPORT_JET, ID_FILE_IMPORT_JET, T::Application, App<&CSkladovkaApp::OnFileImportJet>,
     nullptr, nullptr, nullptr,
     &PromptFileImportJet},
    {ID_FILE_PRINT_SETUP, ID_FILE_PRINT_SETUP, T::Application,
     App<&CSkladovkaApp::OnFilePrintSetup>, nullptr, nullptr, nullptr, nullptr},
    {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, T::Application, OpenRecentFile, RecentFile, nullptr,
     nullptr, &PromptFileMruFile1},
    {ID_APP_ABOUT, ID_APP_ABOUT, T::Application, App<&CSkladovkaApp::OnAppAbout>, nullptr,
     "help-about", ":/icons/about.png", &PromptAppAbout},
    {ID_APP_EXIT, ID_APP_EXIT, T::Application, App<&CSkladovkaApp::OnAppExit>, nullptr,
     "application-exit", nullptr, nullptr},

    // Backups
    {ID_FILE_RESTORE, ID_FILE_RESTORE, T::Application, App<&CSkladovkaApp::OnFileRestore>,
     CanRestore, "document-revert", nullptr,
     &PromptFileRestore},
    {ID_FILE_PASSWORD, ID_FILE_PASSWORD, T::View, View<&CSkladovkaView::OnFilePassword>,
     CanSetPassword, "dialog-password", nullptr, &PromptFilePassword, W},
};

// The test that lets handlers and rules use their target's pointer unchecked. It covers that one
// pointer only; code that needs another one has to test it.
bool HasTarget(const Context& ctx, CommandTarget target)
{
    switch (target) {
    case CommandTarget::Application:
        return ctx.pApp != nullptr;
    case CommandTarget::Document:
        return ctx.pDoc != nullptr;
    case CommandTarget::Frame:
        return ctx.pFrame != nullptr;
    case CommandTarget::View:
        return ctx.pView != nullptr;
    }
    // Reached only by a value outside the enumeration, which then counts as a target that is not
    // there.
    return false;
}

} // namespace

// Hands out the one table by reference. It is const, so pointers to its rows stay valid while the
// program runs.
const std::vector<CCommandEntry>& CommandTable()
{
    return Table;
}

// Serves two questions with the same checks: with pCmdUI it sets the command's state, without it
// the command is run. False means the command does not belong here and the caller may look
// elsewhere; a refusal returns true. With "only" set, rows of other targets are passed over.
bool DispatchCommand(const CCommandContext& ctx, int nID, CCmdUI* pCmdUI,
                     std::optional<CommandTarget> only)
{
    const CCommandEntry* pEntry = FindCommand(nID);
    // From here on the row exists and its target's pointer is not null, which the rule and the
    // handler rely on.
    if (!pEntry || (only && pEntry->target != *only) || !HasTarget(ctx, pEntry->target))
        return false;
    // Comes before the row's own rule, so a rule cannot enable a writing command on a backup view.
    // The command is greyed when its state is asked for, and answered with a message when it is
    // run all the same, say by a shortcut.
    if (ctx.pDoc && ctx.pDoc->IsBackupView() && pEntry->Writes()) {
        if (pCmdUI)
            pCmdUI->Enable(false);
        else
            AfxMessageBox(Msg::BackupViewReadOnly, MB_ICONINFORMATION);
        // True although nothing ran: the command was dealt with, and no other target should try
        // it.
        return true;
    }
    // A closed stocktaking on show is looked at, never changed, as a backup is.
    if (ctx.pView && pEntry->WritesSheet() && ctx.pView->IsDisplayedClosed()) {
        // The same two answers as for a backup, but the view supplies the text. The view is tested
        // first because a row may have another target and come without one.
        if (pCmdUI)
            pCmdUI->Enable(false);
        else
            AfxMessageBox(ctx.pView->ClosedRefusal(), MB_ICONINFORMATION);
        return true;
    }
    // Asking for the state stops at the rule: no search is forgotten and no backup begun, so it
    // can be asked as often as the interface likes.
    if (pCmdUI) {
        if (pEntry->pUpdate)
            pEntry->pUpdate(ctx, pCmdUI);
        else
            pCmdUI->Enable(true);
    } else {
        // Any other command ends a search that could go on from its match.
        if (ctx.pView && nID != ID_SEARCH_ITEM)
            ctx.pView->ForgetSearch();
        // The day's backup holds the file as opened: it begins before any write.
        if (ctx.pDoc && pEntry->Writes())
            ctx.pDoc->StartDueBackup();
        // Runs between the start of the due backup and its completion; moved ahead of
        // StartDueBackup(), the handler's writes could end up in the copy. The id goes along for
        // the row that covers several.
        RunCommand([&] { pEntry->pHandler(ctx, nID); });
        // What the backups begun did, told as they end; the file leaves their log once none runs.
        if (ctx.pDoc)
            ctx.pDoc->CompleteBackup();
    }
    // The handlers return nothing, so true says that the command was passed to its handler, not
    // that it succeeded.
    return true;
}
