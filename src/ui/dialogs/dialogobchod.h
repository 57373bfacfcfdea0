// The "Informácie o obchode" dialog: the shop's name and address (kept in the first record of
// table Bar and printed in the head of the report) and its identity for the inventory records
// (seat, IČO, DIČ, IČ DPH, VAT payer; table Obchod), given in and back after OK. The numbers
// are checked before OK closes it: a wrong one is named and the dialog stays on its field.
#pragma once

#include <QString>

#include "sheet/inventorydata.h"
#include "ui/cdialog.h"

class CDialogObchod : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogObchod(QWidget* pParent);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;

    QString m_strNazov;
    // In: as stored; after OK: as it is to be stored (the numbers without blanks).
    CShopIdentity m_identity;
};
