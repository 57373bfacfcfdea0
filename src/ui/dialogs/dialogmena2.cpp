#include "ui/dialogs/dialogmena2.h"

#include <QComboBox>

#include "res/resource.h"

CDialogMena2::CDialogMena2(QWidget* pParent) : CDialog(IDD_MENA2, pParent) {}

void CDialogMena2::AddCode(const QString& strCode)
{
    // The list is sorted: each code goes before the first entry that sorts after it.
    int nIndex = 0;
    while (nIndex < m_comboMena->count() && m_comboMena->itemText(nIndex) < strCode)
        ++nIndex;
    m_comboMena->insertItem(nIndex, strCode);
}

bool CDialogMena2::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_comboMena = Item<QComboBox>(IDC_MENA_COMBO);
    m_comboMena->clear();
    for (const char* code : {"SKK", "EUR", "CZK"})
        AddCode(QString::fromLatin1(code));
    // A code the list does not offer leaves the list without a selection.
    m_comboMena->setCurrentIndex(m_comboMena->findText(m_strMena));
    return true;
}

void CDialogMena2::OnOK()
{
    // Without a selection the code stays as it came in.
    if (m_comboMena && m_comboMena->currentIndex() >= 0)
        m_strMena = m_comboMena->currentText();
    CDialog::OnOK();
}
