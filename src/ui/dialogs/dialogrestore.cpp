/*
 * Shows the backups of the document's file and notes which one the user picks and what for; the
 * restoring itself is left to the caller. OnInitDialog reads the backups into m_entries and gives
 * each list row the index of its entry, which MarkedEntry follows back from the marked row. OK, a
 * double click, Return and the two extra buttons all end in Choose, which checks the choice again,
 * fills m_action and m_chosen and closes the dialog with IDOK.
 */
#include "ui/dialogs/dialogrestore.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "res/messages.h"
#include "res/resource.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"

CDialogRestore::CDialogRestore(QWidget* pParent, CSkladovkaDoc* pDoc)
    : CDialog(IDD_RESTORE, pParent), m_pDoc(pDoc)
{
}

bool CDialogRestore::OnInitDialog()
{
    CDialog::OnInitDialog();
    const QString strFile = m_pDoc ? m_pDoc->BackupsOf() : QString();
    if (auto* pFolder = Item<QLabel>(IDC_RESTORE_FOLDER)) {
        QString strText =
            Msg::RestoreFolder.arg(QFileInfo(strFile).fileName(),
                                   QDir::toNativeSeparators(CBackups::BesideFolder(strFile)));
        // The fallback folder is named only when it exists, so the text does not point the user to
        // a folder that is not there.
        if (QFileInfo(CBackups::FallbackFolder(strFile)).isDir())
            strText += Msg::RestoreFallbackFolder.arg(
                QDir::toNativeSeparators(CBackups::FallbackFolder(strFile)));
        pFolder->setText(strText);
        pFolder->setWordWrap(true);
    }
    {
        // The block ends the wait cursor once the backups are read, before the list is filled.
        CWaitCursor wait;
        // Each opened with the file's key: one that another key opens is listed as such.
        m_entries = CBackups::List(strFile, m_pDoc ? m_pDoc->Key().Password() : QString());
    }
    m_listBackups = Item<CListCtrl>(IDC_RESTORE_LIST);
    // Without the list control the dialog still opens, but MarkedEntry then finds nothing, so
    // neither View nor Restore can be chosen.
    if (!m_listBackups)
        return true;
    int nCol = 0;
    for (const auto& [pHeading, nWidth] :
         {std::pair<const Msg::CText*, int>{&Msg::RestoreMade, 130},
          {&Msg::RestoreCommand, 170},
          {&Msg::RestoreStocktakings, 70},
          {&Msg::RestoreLatest, 120},
          {&Msg::RestoreRows, 70}})
        m_listBackups->InsertColumn(nCol++, *pHeading, LVCFMT_LEFT, nWidth);
    const QLocale locale;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const CBackups::CEntry& entry = m_entries[size_t(i)];
        m_listBackups->InsertItem(i, locale.toString(entry.made, QLocale::ShortFormat));
        // The index into m_entries travels with the row; MarkedEntry reads it from here instead of
        // relying on the row's position.
        m_listBackups->SetItemData(i, i);
        // An unreadable backup stays in the list with the reason in the command's column; its
        // other figures stay blank.
        if (!entry.bReadable) {
            m_listBackups->SetItemText(i, 1, entry.strError);
            continue;
        }
        m_listBackups->SetItemText(i, 1, entry.strCommand);
        m_listBackups->SetItemText(i, 2, locale.toString(entry.nStocktakings));
        m_listBackups->SetItemText(i, 3,
                                   entry.latest.isValid()
                                       ? locale.toString(entry.latest.date(), QLocale::ShortFormat)
                                       : QString());
        m_listBackups->SetItemText(i, 4, locale.toString(entry.nRows));
    }
    if (!m_entries.empty()) {
        m_listBackups->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_listBackups->SetSelectionMark(0);
    }
    // Connected after the first row was marked above, so that mark reaches no handler and
    // UpdateButtons has to be called once by hand below.
    connect(m_listBackups, &CListCtrl::selectionMarkChanged, this, [this] { UpdateButtons(); });
    connect(m_listBackups, &CListCtrl::itemDoubleClicked, this, [this] { Choose(Action::View); });
    connect(m_listBackups, &CListCtrl::returnPressed, this, [this] { Choose(Action::View); });
    for (const auto& [nID, action] :
         {std::pair{IDC_RESTORE_RESTORE, Action::Restore}, {IDC_RESTORE_BACK, Action::Back}}) {
        // The lambda takes its own copy of action, because C++17 does not let a structured binding
        // be captured by name.
        if (auto* pButton = Item<QPushButton>(nID))
            connect(pButton, &QPushButton::clicked, this,
                    [this, action = action] { Choose(action); });
    }
    UpdateButtons();
    m_listBackups->setFocus();
    return true;
}

// The pointer leads into m_entries, so it holds only while that vector is left unchanged. Null
// means no mark, or a backup that cannot be used.
const CBackups::CEntry* CDialogRestore::MarkedEntry() const
{
    const int nMark = m_listBackups ? m_listBackups->GetSelectionMark() : -1;
    if (nMark < 0 || nMark >= int(m_entries.size()))
        return nullptr;
    const CBackups::CEntry& entry = m_entries[size_t(m_listBackups->GetItemData(nMark))];
    // One of another key is shown or restored once its password is given.
    return entry.bReadable || entry.bOtherKey ? &entry : nullptr;
}

void CDialogRestore::UpdateButtons()
{
    const bool bMarked = MarkedEntry() != nullptr;
    for (int nID : {IDC_OK, IDC_RESTORE_RESTORE}) {
        if (QWidget* pButton = GetDlgItem(nID))
            pButton->setEnabled(bMarked);
    }
    // Going back depends on the document showing a backup, not on the marked row, so it works with
    // an empty list too.
    if (QWidget* pBack = GetDlgItem(IDC_RESTORE_BACK))
        pBack->setEnabled(m_pDoc && m_pDoc->IsBackupView());
}

void CDialogRestore::OnOK()
{
    Choose(Action::View);
}

void CDialogRestore::Choose(Action action)
{
    if (action == Action::Back) {
        if (!m_pDoc || !m_pDoc->IsBackupView())
            return;
    } else {
        // A double click and Return come here whatever the state of the buttons, so the mark is
        // tested again and an unusable row leaves the dialog open.
        const CBackups::CEntry* pEntry = MarkedEntry();
        if (!pEntry)
            return;
        m_chosen = *pEntry;
    }
    // Set only after the checks, so a refused choice leaves m_action as it was.
    m_action = action;
    EndDialog(IDOK);
}
