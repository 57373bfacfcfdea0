// The "Hľadať položku" dialog: "Hľadať" looks for the first row of the displayed sheet whose
// name begins with the typed text (case and Slovak diacritics aside) and closes with its Id;
// without a match it says so and stays open for another try.
#pragma once

#include <QString>

#include "ui/cdialog.h"

class CSkladovkaView;

class CSearch : public CDialog
{
    Q_OBJECT

public:
    explicit CSearch(CSkladovkaView* pView);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override; // the "Hľadať" button (id 1) and Enter
    void OnShowWindow(bool bShow) override;
    void OnFind();

    CSkladovkaView* m_pView;
    int m_nFoundId = 0;
    QString m_strNazov;
    // Where the sheet model holds the row found, or -1: the rows list has it there too.
    int m_nFoundRow = -1;

    // Looks for the row of m_strNazov and sets m_nFoundId and m_nFoundRow; false when the
    // sheet has none with that beginning.
    bool FindInSheet();
};
