// The "Nová inventúra" dialog: asks for the date of a new stocktaking and creates it on OK,
// with the sheet of the latest stocktaking carried over (end figures become start figures).
#pragma once

#include <QDateTime>

#include "ui/cdialog.h"

class CSkladovkaView;

class CDialogNova : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogNova(CSkladovkaView* pView);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Stores the new stocktaking (dated m_date) and the copies of the latest one's rows, all
    // or nothing. False when there is no stocktaking to follow (message shown, nothing stored).
    bool CreateStocktaking();

    CSkladovkaView* m_pView;
    QDateTime m_date;
};
