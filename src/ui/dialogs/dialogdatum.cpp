/*
 * Edits one date as text and hands it back in m_date. UpdateData runs DoDataExchange, which passes
 * the field to DDX_DateText: on opening it writes the date out, on OK it parses what was typed. OK
 * closes the dialog only when that exchange succeeds.
 */
#include "ui/dialogs/dialogdatum.h"

#include <QDate>
#include <QLineEdit>
#include <QTime>

#include "res/messages.h"
#include "res/resource.h"
#include "store/uiservices.h"

void DDX_DateText(CDataExchange* pDX, CDialog* pDlg, int nID, QDateTime& value)
{
    auto* pEdit = pDlg->Item<QLineEdit>(nID);
    if (!pEdit)
        return;
    if (!pDX->m_bSaveAndValidate) {
        pEdit->setText(DateEditText(value));
        return;
    }
    const std::optional<QDateTime> typed = ParseDateEditText(pEdit->text());
    // Nothing is assigned on this path, so the caller's date keeps its earlier value. The prompt
    // shows today at midnight and at 18:30 as its two examples.
    if (!typed) {
        // The examples are written as the field reads them back, on this desktop.
        const QDate today = QDate::currentDate();
        AfxMessageBox(Msg::EnterDate.arg(DateEditText(QDateTime(today, QTime(0, 0))),
                                         DateEditText(QDateTime(today, QTime(18, 30)))),
                      MB_OK);
        pEdit->setFocus();
        pEdit->selectAll();
        // Marks the exchange as failed, which keeps OnOK from ending the dialog.
        pDX->m_bFailed = true;
        return;
    }
    value = *typed;
}

CDialogDatum::CDialogDatum(QWidget* pParent, const QDateTime& date)
    : CDialog(IDD_DATUM, pParent), m_date(date)
{
}

void CDialogDatum::DoDataExchange(CDataExchange* pDX)
{
    DDX_DateText(pDX, this, IDC_DATUM_EDIT, m_date);
}

bool CDialogDatum::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(false);
    return true;
}

void CDialogDatum::OnShowWindow(bool bShow)
{
    if (bShow)
        FocusField(IDC_DATUM_EDIT);
}

void CDialogDatum::OnOK()
{
    if (!UpdateData(true))
        return; // the prompt was shown; the user corrects the text or cancels
    EndDialog(IDOK);
}
