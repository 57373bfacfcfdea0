// "Obnoviť zo zálohy": the backups of the open file, newest first, with the command each was
// made before and what it holds. The user chooses one to look at (read-only) or to restore, or
// goes back from a backup on show to the file itself; the application carries the choice out.
#pragma once

#include <vector>

#include "store/backup.h"
#include "ui/cdialog.h"

class CListCtrl;
class CSkladovkaDoc;

class CDialogRestore : public CDialog
{
    Q_OBJECT

public:
    enum class Action
    {
        None,
        View,
        Restore,
        Back,
    };

    CDialogRestore(QWidget* pParent, CSkladovkaDoc* pDoc);

    bool OnInitDialog() override;
    // Button 1, "Zobraziť": the marked backup is shown.
    void OnOK() override;

    // Read by OnInitDialog, newest first.
    std::vector<CBackups::CEntry> m_entries;
    // After IDOK: what to do, and with which entry (View, Restore).
    Action m_action = Action::None;
    CBackups::CEntry m_chosen;
    CListCtrl* m_listBackups = nullptr;

private:
    void Choose(Action action);
    void UpdateButtons();
    const CBackups::CEntry* MarkedEntry() const;

    CSkladovkaDoc* m_pDoc;
};
