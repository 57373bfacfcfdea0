// The "Pridať položku" dialog: name, EAN code and unit price of a new goods row, given back
// after OK; the caller adds the row after the marked one.
#pragma once

#include "ui/dialogs/dialoggoods.h"

class CDialogPolozka : public CDialogGoods
{
    Q_OBJECT

public:
    CDialogPolozka(QWidget* pParent, const QString& strCurrency);

    // The fields start empty, the EAN code with m_strEan when the caller set it (a scan).
    bool OnInitDialog() override;
    void OnOK() override;
};
