// The "Údaje o množstvách" dialog: unit price and the start, received and end quantities of
// the marked row of the view's list, and whether it is a counter row. OK stores the four
// figures read back from their texts and recalculates the row.
#pragma once

#include <QString>

#include "cdialog.h"

class CSkladovkaView;
class QLabel;

class CDialogMnozstvo : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogMnozstvo(CSkladovkaView* pView);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;
    void OnCounterClicked();

    CSkladovkaView* m_pView;
    QLabel* m_staticNazov = nullptr;
    QString m_strCena;
    QString m_strPrijem;
    QString m_strKoniec;
    QString m_strStart;
    bool m_bPocitadlo = false;
    QLabel* m_staticMena = nullptr;
    QString m_strMenaKod;
};
