// The "Informácie o obchode" dialog: the shop's name and address, kept in the first record of
// table Bar and printed in the head of the report.
#pragma once

#include <QString>

#include "ui/cdialog.h"

class CSkladovkaView;

class CDialogObchod : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogObchod(CSkladovkaView* pView);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CSkladovkaView* m_pView;
    QString m_strNazov;
};
