// The "Hľadať položku" dialog: "Hľadať" looks for the row of the displayed sheet whose EAN code
// is the typed digits, else whose name begins with the typed text (case aside; as typed before
// diacritics aside), and closes with its Id; without a match it says so and stays open for
// another try. The text of the search before, when there is one to go on with, is offered
// again: the same text finds the match after the marked row.
#pragma once

#include <QString>

#include "store/sheetstore.h"
#include "ui/cdialog.h"

class CSheetModel;

class CSearch : public CDialog
{
    Q_OBJECT

public:
    // sheet: the displayed sheet nSheet as stored, which store reads from the file.
    CSearch(QWidget* pParent, const CSheetModel& sheet, int nSheet, CSheetStore store);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override; // the "Hľadať" button (id 1) and Enter
    void OnShowWindow(bool bShow) override;
    void OnFind();

    int m_nFoundId = 0;
    QString m_strNazov;
    // Where the sheet model holds the row found, or -1: the rows list has it there too.
    int m_nFoundRow = -1;
    // The search to go on with: its text, and the row after which its next match is looked
    // for (-1: none, every text starts at its first match).
    QString m_strGoOnText;
    int m_nGoOnAfter = -1;

    // Looks for the row of m_strNazov and sets m_nFoundId and m_nFoundRow; false when the
    // sheet has none with that beginning.
    bool FindInSheet();

private:
    const CSheetModel& m_sheet;
    int m_nSheet;
    CSheetStore m_store;
};
