// The "Pridať položku" dialog: name, EAN code and unit price of a new goods row. Its OK finds
// the row's place after the marked row of the view's list, moves the rows behind it and
// stores the row, all in one transaction.
#pragma once

#include "ui/dialogs/dialoggoods.h"

class CSkladovkaView;

class CDialogPolozka : public CDialogGoods
{
    Q_OBJECT

public:
    explicit CDialogPolozka(CSkladovkaView* pView);

    // The fields start empty, the EAN code with m_strEan when the caller set it (a scan).
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void StoreRow(float cena);
};
