/*
 * Lets the user pick a known place or type a new one and give its norm. Each change of the place's
 * text refreshes the norm field, and OK hands back a checked pair without storing it.
 */
#include "ui/dialogs/dialognormy.h"

#include <QComboBox>
#include <QLineEdit>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"

CDialogNormy::CDialogNormy(QWidget* pParent, std::vector<CPlace> places)
    : CDialog(IDD_NORMY, pParent), m_places(std::move(places))
{
}

bool CDialogNormy::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* pCombo = Item<QComboBox>(IDC_NORMA_MIESTO);
    pCombo->setEditable(true);
    for (const CPlace& place : m_places)
        pCombo->addItem(place.strNazov);
    // Connected after the items are added, so that filling the box does not run ShowNorm; the call
    // below shows the norm of the place selected first.
    connect(pCombo, &QComboBox::currentTextChanged, this, [this] { ShowNorm(); });
    ShowNorm();
    return true;
}

void CDialogNormy::ShowNorm()
{
    const QString strNazov = Item<QComboBox>(IDC_NORMA_MIESTO)->currentText().trimmed();
    // Stays empty when no place has the name, which clears the norm field.
    QString strNorma;
    for (const CPlace& place : m_places) {
        if (place.strNazov == strNazov)
            strNorma = FigureEntryText(place.norma);
    }
    Item<QLineEdit>(IDC_NORMA_PERCENT)->setText(strNorma);
}

void CDialogNormy::OnOK()
{
    const QString strNazov = Item<QComboBox>(IDC_NORMA_MIESTO)->currentText().trimmed();
    if (strNazov.isEmpty()) {
        RefuseField(IDC_NORMA_MIESTO, Msg::EnterPlace);
        return;
    }
    const QString strNorma = Item<QLineEdit>(IDC_NORMA_PERCENT)->text();
    const std::optional<float> norma = ParseNorm(strNorma);
    if (!norma) {
        RefuseField(IDC_NORMA_PERCENT, Msg::NormRefused.arg(strNorma.trimmed()));
        return;
    }
    m_place.strNazov = strNazov;
    m_place.norma = *norma;
    CDialog::OnOK();
}
