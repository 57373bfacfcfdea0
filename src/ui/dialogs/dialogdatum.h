// The "Nastavenie dátumu inventúry" dialog: the date of the displayed (latest) stocktaking,
// given in m_date and back after OK, when the caller stores it; and the data exchange of a
// date field, whose texts are those of sheet/datetext.h.
#pragma once

#include <QDateTime>

#include "sheet/datetext.h"
#include "ui/cdialog.h"

// Data exchange of a date edit field; an unreadable text is refused with the user's prompt and
// the field keeps the focus.
void DDX_DateText(CDataExchange* pDX, CDialog* pDlg, int nID, QDateTime& value);

class CDialogDatum : public CDialog
{
    Q_OBJECT

public:
    CDialogDatum(QWidget* pParent, const QDateTime& date);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;

    QDateTime m_date;
};
