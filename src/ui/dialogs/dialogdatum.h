// The "Nastavenie dátumu inventúry" dialog: changes the date of the displayed (latest)
// stocktaking through the view's record set; and the data exchange of a date field, whose texts
// are those of sheet/datetext.h.
#pragma once

#include <QDateTime>

#include "sheet/datetext.h"
#include "ui/cdialog.h"

class CSkladovkaView;

// Data exchange of a date edit field; an unreadable text is refused with the user's prompt and
// the field keeps the focus.
void DDX_DateText(CDataExchange* pDX, CDialog* pDlg, int nID, QDateTime& value);

class CDialogDatum : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogDatum(CSkladovkaView* pView);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CSkladovkaView* m_pView;
    QDateTime m_date;
};
