// The "Nastavenie dátumu inventúry" dialog: changes the date of the displayed (latest)
// stocktaking through the view's record set. The date texts of both date dialogs live here:
// the user's short date, the time only when it is not midnight, read back by the same
// conventions.
#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

#include "ui/cdialog.h"

class CSkladovkaView;

// The text of a date in an edit field: the user's short date (with a four-digit year), and
// the time of day when it is not 00:00:00.
QString DateEditText(const QDateTime& value);
// Reads a typed date: the user's short date, with or without the time of day (with or without
// seconds, blanks after the dots optional), a two-digit year meaning 20xx, or ISO yyyy-MM-dd
// with an optional time. Nothing for a text that is none of these.
std::optional<QDateTime> ParseDateEditText(const QString& strText);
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
