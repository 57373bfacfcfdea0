// "Norma prirodzeného úbytku podľa miesta": a place of the file (or a new one typed) and its
// natural loss norm in percent. Given the file's places; after OK m_place is the place with
// the norm to store.
#pragma once

#include <vector>

#include "sheet/inventorydata.h"
#include "ui/cdialog.h"

class CDialogNormy : public CDialog
{
    Q_OBJECT

public:
    CDialogNormy(QWidget* pParent, std::vector<CPlace> places);

    bool OnInitDialog() override;
    void OnOK() override;

    CPlace m_place;

private:
    void ShowNorm();
    std::vector<CPlace> m_places;
};
