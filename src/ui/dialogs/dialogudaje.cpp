/*
 * Edits the data of one stocktaking as text and turns it back into dates and names on OK.
 * OnInitDialog writes the times and counters of m_info into strings, DoDataExchange moves the
 * texts between fields and members, and OnOK parses them into a copy that replaces m_info only
 * when everything is accepted. A refusal puts the user back on a field with the dialog still open.
 */
#include "ui/dialogs/dialogudaje.h"

#include <QLocale>
#include <tuple>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/datetext.h"
#include "store/uiservices.h"

CDialogUdaje::CDialogUdaje(QWidget* pParent) : CDialog(IDD_UDAJE, pParent) {}

void CDialogUdaje::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_ZACIATOK, m_strZaciatok);
    DDX_Text(pDX, this, IDC_KONIEC_INVENTURY, m_strKoniec);
    DDX_Text(pDX, this, IDC_ZODPOVEDNY, m_info.strZodpovedny);
    DDX_Text(pDX, this, IDC_POCITALI, m_strPocitali);
    DDX_Text(pDX, this, IDC_POZNAMKA, m_info.strPoznamka);
}

bool CDialogUdaje::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A time of day is always shown: the till's cut-off depends on it.
    const auto text = [](const QDateTime& value) {
        // An invalid time shows as an empty field, and OnOK reads an empty field back as an
        // invalid time, so a time not given survives an unchanged OK.
        return value.isValid() ? QLocale().toString(value, QStringLiteral("d.M.yyyy H:mm"))
                               : QString();
    };
    m_strZaciatok = text(m_info.zaciatok);
    m_strKoniec = text(m_info.koniec);
    m_strPocitali = m_info.pocitali.join(QLatin1Char('\n'));
    UpdateData(false);
    return true;
}

void CDialogUdaje::OnShowWindow(bool bShow)
{
    if (bShow)
        FocusField(IDC_ZACIATOK);
}

void CDialogUdaje::OnOK()
{
    if (!UpdateData(true))
        return;
    // Parsed values go into a copy, so a refusal leaves the times and counters of m_info alone.
    // The responsible person and the notes are bound to m_info itself and were already taken by
    // UpdateData.
    CStocktakingInfo info = m_info;
    // The pointers lead into info, so each parsed time lands in the copy.
    for (const auto& [nField, strText, pValue] :
         {std::tuple{IDC_ZACIATOK, m_strZaciatok, &info.zaciatok},
          std::tuple{IDC_KONIEC_INVENTURY, m_strKoniec, &info.koniec}}) {
        if (strText.trimmed().isEmpty()) {
            *pValue = QDateTime();
            continue;
        }
        const std::optional<QDateTime> value = ParseDateEditText(strText.trimmed());
        if (!value) {
            RefuseField(nField, Msg::EnterDateTime.arg(strText.trimmed()));
            return;
        }
        *pValue = *value;
    }
    info.strZodpovedny = info.strZodpovedny.trimmed();
    info.pocitali = SplitCounters(m_strPocitali);
    // Checked last, because the rules need both times parsed.
    if (const std::optional<QString> refusal = InfoRefusal(info)) {
        RefuseField(IDC_KONIEC_INVENTURY, *refusal);
        return;
    }
    m_info = info;
    EndDialog(IDOK);
}
