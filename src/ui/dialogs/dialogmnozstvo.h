// The "Údaje o množstvách" dialog: unit price and the start, received and end quantities of
// the row it is given, and whether it is a counter row; it also takes what the till sold of the
// row, which the overview sets beside the count. OK gives the figures back in m_entered (a
// field left as shown keeps the row's value); the caller stores them.
#pragma once

#include <QString>

#include "sheet/figures.h"
#include "sheet/sheetrules.h"
#include "store/sheetstore.h"
#include "ui/cdialog.h"

class QLabel;

class CDialogMnozstvo : public CDialog
{
    Q_OBJECT

public:
    // row: as stored; strCurrency: the sheet's, shown beside the price.
    CDialogMnozstvo(QWidget* pParent, const CSheetRow& row, const QString& strCurrency);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;
    void OnCounterClicked();
    // The field that has the cursor when the dialog opens.
    int FirstField() const;

    QLabel* m_staticNazov = nullptr;
    QString m_strCena;
    QString m_strPrijem;
    QString m_strKoniec;
    QString m_strStart;
    QString m_strPokladna; // sold by the till
    bool m_bPocitadlo = false;
    QLabel* m_staticMena = nullptr;
    QString m_strMenaKod;
    // After OK: what was entered.
    CQuantities m_entered;

private:
    CSheetRow m_row;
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
