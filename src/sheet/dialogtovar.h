// The "Údaje o tovare" dialog: changes the name, EAN code and unit price of the marked row of
// the view's list and recalculates the row.
#pragma once

#include <QString>

#include "sheet/figures.h"
#include "ui/cdialog.h"

class CSkladovkaView;
class QLabel;

class CDialogTovar : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogTovar(CSkladovkaView* pView);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;

    CSkladovkaView* m_pView;
    QString m_strCena;
    QString m_strNazov;
    QString m_strEan;
    QLabel* m_staticMena = nullptr;
    QString m_strMenaKod;

private:
    // The texts the fields showed for the stored row, and the stored price.
    QString m_strNazovShown;
    QString m_strEanShown;
    QString m_strCenaShown;
    float m_cenaStored = EMPTY_FIGURE;
};
