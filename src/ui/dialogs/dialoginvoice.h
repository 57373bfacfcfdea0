// The preview of an invoice read in, template 143: a summary, every line of the invoice with
// what it becomes (matched to goods, suggested by name, unknown, waiting for its pack size,
// new goods, or left out and why), and under the list what the user decides for the line
// marked: the goods of a row of the sheet, new goods, or leaving it out, and how many of the
// goods' unit one invoiced unit holds. Each decision sorts the invoice again
// (import/invoicereceipt.h); OK means "add what comes in". It stores nothing itself.
#pragma once

#include <map>
#include <QString>
#include <vector>

#include "import/invoicereceipt.h"
#include "ui/cdialog.h"

class CListCtrl;
class QComboBox;
class QLabel;
class QLineEdit;

class CDialogInvoicePreview : public CDialog
{
    Q_OBJECT

public:
    CDialogInvoicePreview(QWidget* pParent, const CInvoice& invoice, const QString& strName,
                          const std::vector<CSheetRow>& rows, const QString& strCurrency,
                          const std::vector<CSupplierCode>& codes, PriceMethod method);

    bool OnInitDialog() override;
    void OnOK() override;

    // Sorts the invoice again with choice for line nLine (the tests' way in, as the controls').
    void Choose(int nLine, const CInvoiceReceipt::CChoice& choice);

    const CInvoiceReceipt& Receipt() const { return m_receipt; }
    const std::map<int, CInvoiceReceipt::CChoice>& Choices() const { return m_choices; }
    PriceMethod Method() const { return m_method; }

    CListCtrl* m_listLines = nullptr;
    QComboBox* m_comboGoods = nullptr;
    QLineEdit* m_editPack = nullptr;
    QComboBox* m_comboMethod = nullptr;

private:
    void Sort();
    void Fill();
    void ShowMarked();
    void GoodsChosen(int nIndex);
    void PackEntered();

    const CInvoice& m_invoice;
    QString m_strName;
    const std::vector<CSheetRow>& m_rows;
    QString m_strCurrency;
    const std::vector<CSupplierCode>& m_codes;
    PriceMethod m_method;
    std::map<int, CInvoiceReceipt::CChoice> m_choices;
    CInvoiceReceipt m_receipt;
    bool m_bFilling = false;
};
