/*
 * Turns dates into edit-field text and back, and runs the dialog that changes the date of a
 * stocktaking. Both directions build their formats from the same locale helpers, so a text written
 * by DateEditText can be read by ParseDateEditText. DDX_DateText joins the two to a field, and the
 * dialog's UpdateData calls reach it through DoDataExchange. The record is written only after the
 * typed text has been parsed into m_date.
 */
#include "sheet/dialogdatum.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetrecords.h"
#include "store/schema.h"
#include "store/uiservices.h"
#include "ui/skladovkaview.h"

namespace {

// The user's short date, always with a four-digit year so that the text reads back as the
// same year.
QString LongYearDateFormat(const QLocale& locale)
{
    QString strFormat = locale.dateFormat(QLocale::ShortFormat);
    // A run of y of another length becomes four: "d.M.yy" turns into "d.M.yyyy".
    if (!strFormat.contains(QLatin1String("yyyy")))
        strFormat.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return strFormat;
}

QString TimeFormat(const QLocale& locale, bool bSeconds)
{
    QString strFormat = locale.timeFormat(QLocale::ShortFormat);
    // The seconds go right behind the minutes, so an AM/PM mark stays last: "h:mm AP" becomes
    // "h:mm:ss AP".
    if (bSeconds && !strFormat.contains(QLatin1Char('s')))
        strFormat.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return strFormat;
}

// "1. 12. 2026" and "1.12.2026" are the same date to a user.
QString WithoutBlanksAfterSeparators(QString strText)
{
    // The blank before a time follows a digit and therefore stays: "1. 12. 2026 8:30" becomes
    // "1.12.2026 8:30".
    static const QRegularExpression blanks(QStringLiteral("([./-])\\s+"));
    return strText.replace(blanks, QStringLiteral("\\1"));
}

} // namespace

QString DateEditText(const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    const QLocale locale;
    QString strText = locale.toString(value.date(), LongYearDateFormat(locale));
    const QTime time = value.time();
    // Seconds are shown only when there are some: 08:30:15 keeps them, 08:30:00 is written
    // without.
    if (time != QTime(0, 0)) {
        strText += QLatin1Char(' ');
        strText += locale.toString(time, TimeFormat(locale, time.second() != 0));
    }
    return strText;
}

std::optional<QDateTime> ParseDateEditText(const QString& strText)
{
    const QString strSimple = strText.simplified();
    if (strSimple.isEmpty())
        return std::nullopt;
    const QLocale locale;
    const QString strLongYear = LongYearDateFormat(locale);
    QString strShortYear = strLongYear;
    strShortYear.replace(QLatin1String("yyyy"), QLatin1String("yy"));

    const QStringList dateFormats = {
        strLongYear,
        WithoutBlanksAfterSeparators(strLongYear),
        strShortYear,
        WithoutBlanksAfterSeparators(strShortYear),
        QStringLiteral("yyyy-M-d"),
    };
    const QStringList timeFormats = {
        QString(),
        TimeFormat(locale, false),
        TimeFormat(locale, true),
        QStringLiteral("H:mm"),
        QStringLiteral("H:mm:ss"),
    };
    // Every date format is tried with every time format, on the text as typed and on the text
    // without blanks after separators. The first valid reading wins, so the order of the lists is
    // the order of preference.
    const QStringList texts = {strSimple, WithoutBlanksAfterSeparators(strSimple)};
    for (const QString& strDate : dateFormats) {
        const bool bShortYear = !strDate.contains(QLatin1String("yyyy"));
        for (const QString& strTime : timeFormats) {
            const QString strFormat =
                strTime.isEmpty() ? strDate : strDate + QLatin1Char(' ') + strTime;
            for (const QString& strCandidate : texts) {
                QDateTime value = locale.toDateTime(strCandidate, strFormat);
                if (!value.isValid())
                    continue;
                if (bShortYear)
                    value = value.addYears(100); // Qt reads "26" as 1926; users mean 2026
                if (value.isValid())
                    return value;
            }
        }
    }
    return std::nullopt;
}

// Writes the date to the field or reads it back, depending on m_bSaveAndValidate. A refused text
// leaves value untouched and sets m_bFailed, so the caller's date changes only on a successful
// read.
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
    if (!typed) {
        AfxMessageBox(Msg::EnterDate, MB_OK);
        pEdit->setFocus();
        pEdit->selectAll();
        pDX->m_bFailed = true;
        return;
    }
    value = *typed;
}

CDialogDatum::CDialogDatum(CSkladovkaView* pView) : CDialog(IDD_DATUM, pView), m_pView(pView) {}

void CDialogDatum::DoDataExchange(CDataExchange* pDX)
{
    DDX_DateText(pDX, this, IDC_DATUM_EDIT, m_date);
}

bool CDialogDatum::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Runs before the dialog shows: a record-store error ends the command right here.
    CDaoRecordset* pSet = m_pView->m_pSet;
    if (pSet) {
        SheetRecords::CStocktakingRecord stocktaking;
        if (SheetRecords::ReadStocktaking(*pSet, m_pView->m_nCurrentId, stocktaking))
            m_date = stocktaking.date;
    }
    // Has to follow the read above, since it copies m_date to the field. Without a stocktaking
    // record m_date is still invalid and DateEditText leaves the field empty.
    UpdateData(false);
    return true;
}

void CDialogDatum::OnOK()
{
    if (!UpdateData(true))
        return; // the prompt was shown; the user corrects the text or cancels
    CDaoRecordset* pSet = m_pView->m_pSet;
    if (!pSet) {
        EndDialog(IDCANCEL);
        return;
    }
    SheetRecords::EditFirstRecord(
        *pSet, Schema::Sql(Schema::SqlStocktaking, m_pView->m_nCurrentId),
        [this](CDaoRecordset& set) { set.SetFieldValue(Schema::Datum, m_date); });
    EndDialog(IDOK);
}
