// The "Pridať položku" dialog: name, EAN code and unit price of a new goods row. Its OK finds
// the row's place after the marked row of the view's list, moves the rows behind it and
// stores the row, all in one transaction.
#pragma once

#include <QString>

#include "ui/cdialog.h"

class CSkladovkaView;
class QLabel;

class CDialogPolozka : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogPolozka(CSkladovkaView* pView);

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
    void StoreRow(float cena);
};
