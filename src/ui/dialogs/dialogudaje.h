// The "Údaje o inventúre" dialog: when the count of a stocktaking started and ended (date and
// time), the person materially responsible, those who counted (one name a line) and notes.
// Given the data as stored in m_info, and back there after OK; a time that does not read as
// one, or an end before the start, keeps the dialog open on its field.
#pragma once

#include <QString>

#include "sheet/inventorydata.h"
#include "ui/cdialog.h"

class CDialogUdaje : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogUdaje(QWidget* pParent);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;

    CStocktakingInfo m_info;

private:
    QString m_strZaciatok;
    QString m_strKoniec;
    QString m_strPocitali;
};
