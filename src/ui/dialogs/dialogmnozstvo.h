// The "Údaje o množstvách" dialog: unit price and the start, received and end quantities of
// the marked row of the view's list, and whether it is a counter row. OK stores the four
// figures (a field left as shown keeps its stored value) and recalculates the row. It also
// takes what the till sold of the row, which the overview sets beside the count.
#pragma once

#include <QString>

#include "sheet/figures.h"
#include "ui/cdialog.h"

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
    QString m_strPokladna; // sold by the till
    bool m_bPocitadlo = false;
    QLabel* m_staticMena = nullptr;
    QString m_strMenaKod;

private:
    // A figure field's text as shown for the stored row, and the stored value behind it.
    struct CShown
    {
        QString strText;
        float value = EMPTY_FIGURE;
    };
    CShown m_shownCena;
    CShown m_shownPrijem;
    CShown m_shownKoniec;
    CShown m_shownStart;
    CShown m_shownPokladna;
};
