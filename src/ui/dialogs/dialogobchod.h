// The "Informácie o obchode" dialog: the shop's name and address (kept in the first record of
// table Bar and printed in the head of the report), given in m_strNazov and back after OK.
#pragma once

#include <QString>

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
};
