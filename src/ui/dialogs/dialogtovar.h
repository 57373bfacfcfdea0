// The "Údaje o tovare" dialog: changes the name, EAN code and unit price of the marked row of
// the view's list and recalculates the row.
#pragma once

#include <QString>

#include "sheet/figures.h"
#include "ui/dialogs/dialoggoods.h"

class CSkladovkaView;

class CDialogTovar : public CDialogGoods
{
    Q_OBJECT

public:
    explicit CDialogTovar(CSkladovkaView* pView);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The texts the fields showed for the stored row, and the stored price.
    QString m_strNazovShown;
    QString m_strEanShown;
    QString m_strCenaShown;
    float m_cenaStored = EMPTY_FIGURE;
};
