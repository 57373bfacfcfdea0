// The "Nová inventúra" dialog: asks for the date of a new stocktaking (today's to start with),
// given back in m_date after OK; the caller creates the stocktaking.
#pragma once

#include <QDateTime>

#include "ui/cdialog.h"

class CDialogNova : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogNova(QWidget* pParent);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;

    QDateTime m_date;
};
