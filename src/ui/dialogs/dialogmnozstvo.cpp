#include "ui/dialogs/dialogmnozstvo.h"

#include <optional>
#include <QCheckBox>
#include <QLabel>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/units.h"

CDialogMnozstvo::CDialogMnozstvo(QWidget* pParent, const CSheetRow& row, const QString& strCurrency)
    : CDialog(IDD_MNOZSTVO, pParent), m_strMenaKod(strCurrency), m_row(row)
{
}

void CDialogMnozstvo::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, this, IDC_CENA_MNOZSTVO, m_strCena);
    DDX_Text(pDX, this, IDC_PRIJEM, m_strPrijem);
    DDX_Text(pDX, this, IDC_KONIEC, m_strKoniec);
    DDX_Text(pDX, this, IDC_START, m_strStart);
    DDX_Text(pDX, this, IDC_POKLADNA, m_strPokladna);
    DDX_Check(pDX, this, IDC_POCITADLO, m_bPocitadlo);
}

bool CDialogMnozstvo::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_staticNazov = Item<QLabel>(IDC_NAZOV_STATIC);
    m_staticMena = Item<QLabel>(IDC_MENA_MNOZSTVO);
    if (m_staticMena)
        m_staticMena->setText(m_strMenaKod);
    if (auto* pCounter = Item<QCheckBox>(IDC_POCITADLO))
        connect(pCounter, &QCheckBox::clicked, this, &CDialogMnozstvo::OnCounterClicked,
                Qt::UniqueConnection);

    const CSheetRow& row = m_row;
    if (m_staticNazov)
        m_staticNazov->setText(row.strNazov);
    for (const int nId : {IDC_MJ_START, IDC_MJ_PRIJEM, IDC_MJ_KONIEC, IDC_MJ_POKLADNA})
        if (auto* pUnit = Item<QLabel>(nId))
            pUnit->setText(RowUnit(row));
    m_bPocitadlo = row.bCounter;
    if (QWidget* pPrijem = GetDlgItem(IDC_PRIJEM))
        pPrijem->setEnabled(!m_bPocitadlo);
    // A counter row has no receipt: its field shows the marker, whatever is stored.
    const auto shown = [](float value) { return CShown{FigureEntryText(value), value}; };
    m_shownPrijem = m_bPocitadlo ? CShown{} : shown(row.prijemKs);
    m_shownKoniec = shown(row.koniecKs);
    m_shownCena = shown(row.cenaJ);
    m_shownStart = shown(row.startKs);
    m_shownPokladna = shown(row.pokladnaKs);
    m_strPokladna = m_shownPokladna.strText;
    m_strPrijem = m_shownPrijem.strText;
    m_strKoniec = m_shownKoniec.strText;
    m_strCena = m_shownCena.strText;
    m_strStart = m_shownStart.strText;
    UpdateData(false);
    return true;
}

int CDialogMnozstvo::FirstField() const
{
    // The field the user fills next: the start while it is not filled in, then the receipt
    // (on a counter row, which has none, the end reading). Never the price: a figure typed
    // there out of habit would change what every quantity is worth. A row added by hand holds
    // 0 in all three quantities (the columns' defaults): nothing was entered there yet either.
    const auto zero = [](const CShown& shown) { return shown.value == 0.0f; };
    const bool bNothingEntered =
        zero(m_shownStart) && zero(m_shownKoniec) && (m_bPocitadlo || zero(m_shownPrijem));
    if (m_shownStart.strText.isEmpty() || bNothingEntered)
        return IDC_START;
    return m_bPocitadlo ? IDC_KONIEC : IDC_PRIJEM;
}

void CDialogMnozstvo::OnShowWindow(bool bShow)
{
    CDialog::OnShowWindow(bShow);
    if (bShow)
        FocusField(FirstField());
}

void CDialogMnozstvo::OnCounterClicked()
{
    UpdateData(true);
    if (QWidget* pPrijem = GetDlgItem(IDC_PRIJEM))
        pPrijem->setEnabled(!m_bPocitadlo);
}

void CDialogMnozstvo::OnOK()
{
    if (!UpdateData(true))
        return;

    // A field left as shown keeps its stored value (its text shows it to the cent only); a
    // changed one is read from its text, a comma taken as the decimal point. A text that is
    // not a number refuses the whole entry.
    struct Entry
    {
        int nID;
        const QString* pText;
        const CShown* pShown;
        Msg::CText label;
        const char* pExample;
        float value;
    };
    Entry entries[] = {
        {IDC_CENA_MNOZSTVO, &m_strCena, &m_shownCena, Msg::FieldUnitPrice, "12,50", 0},
        {IDC_START, &m_strStart, &m_shownStart, Msg::FieldStart, "2,5", 0},
        {IDC_PRIJEM, &m_strPrijem, &m_shownPrijem, Msg::FieldReceipt, "2,5", 0},
        {IDC_KONIEC, &m_strKoniec, &m_shownKoniec, Msg::FieldEnd, "2,5", 0},
        {IDC_POKLADNA, &m_strPokladna, &m_shownPokladna, Msg::FieldTillSold, "2,5", 0},
    };
    for (Entry& entry : entries) {
        const std::optional<float> value =
            EntryFigure(*entry.pText, entry.pShown->strText, entry.pShown->value);
        if (!value) {
            RefuseField(entry.nID, Msg::EnterNumber.arg(QString(entry.label),
                                                        QString::fromUtf8(entry.pExample)));
            return;
        }
        entry.value = *value;
    }

    m_entered.bCounter = m_bPocitadlo;
    m_entered.cenaJ = entries[0].value;
    m_entered.startKs = entries[1].value;
    m_entered.prijemKs = entries[2].value;
    m_entered.koniecKs = entries[3].value;
    m_entered.pokladnaKs = entries[4].value;
    CDialog::OnOK();
}
