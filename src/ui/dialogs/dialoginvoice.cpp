/*
 * Lets the user settle, line by line, what an invoice turns into. Decisions are kept in m_choices
 * under the invoice's line number, and Sort works out m_receipt anew from the invoice, the rows,
 * the codes, the price method and those choices, so results are not patched in place. Fill shows
 * m_receipt in the list and the summary, and ShowMarked copies the marked line into the controls
 * below. GoodsChosen and PackEntered go the other way, from those controls through Choose back to
 * Sort.
 */
#include "ui/dialogs/dialoginvoice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/units.h"
#include "ui/listmodel.h"
#include "ui/messagebox.h"
#include "ui/sclistctrl.h"

namespace {

// The goods list's first entries, before the rows of the sheet.
enum GoodsEntry
{
    // These values are indexes in the goods combo, so OnInitDialog has to add its three fixed
    // entries in this order. EntryRows is the index of the first sheet row.
    EntryNone,
    EntryAdd,
    EntryLeaveOut,
    EntryRows
};

} // namespace

CDialogInvoicePreview::CDialogInvoicePreview(QWidget* pParent, const CInvoice& invoice,
                                             const QString& strName,
                                             const std::vector<CSheetRow>& rows,
                                             const QString& strCurrency,
                                             const std::vector<CSupplierCode>& codes,
                                             PriceMethod method)
    : CDialog(IDD_INVOICE_PREVIEW, pParent), m_invoice(invoice), m_strName(strName), m_rows(rows),
      m_strCurrency(strCurrency), m_codes(codes), m_method(method)
{
    // Sorting here makes Receipt() usable before the dialog opens. The invoice, rows and codes are
    // held by reference and read again at each Sort, so they must outlive the dialog.
    Sort();
}

void CDialogInvoicePreview::Sort()
{
    m_receipt.Take(m_invoice, m_strName, m_rows, m_strCurrency, m_codes, m_method, m_choices);
}

void CDialogInvoicePreview::Choose(int nLine, const CInvoiceReceipt::CChoice& choice)
{
    m_choices[nLine] = choice;
    Sort();
    // The list is null until OnInitDialog has run; a choice made earlier is sorted in and shown
    // when the dialog opens.
    if (m_listLines)
        Fill();
}

bool CDialogInvoicePreview::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowTitle(Msg::ImportInvoiceTitle);
    m_listLines = Item<CListCtrl>(IDC_INVOICE_LINES);
    m_comboGoods = Item<QComboBox>(IDC_INVOICE_GOODS);
    m_editPack = Item<QLineEdit>(IDC_INVOICE_PACK);
    m_comboMethod = Item<QComboBox>(IDC_INVOICE_METHOD);
    if (auto* pPackLabel = Item<QLabel>(IDC_INVOICE_PACK_LABEL))
        pPackLabel->setText(Msg::InvoicePackLabel);
    if (m_listLines) {
        const QStringList headings = CInvoiceReceipt::Headings();
        m_listLines->InsertColumn(0, Msg::ImportLineHeading, LVCFMT_LEFT, 40);
        // One width for each heading after the line number. The loop runs over the headings, so a
        // ninth heading would need a ninth width here.
        const int widths[] = {80, 160, 65, 150, 60, 80, 75, 240};
        for (int k = 0; k < int(headings.size()); ++k)
            m_listLines->InsertColumn(k + 1, headings[k], LVCFMT_LEFT, widths[k]);
        connect(m_listLines, &CListCtrl::selectionMarkChanged, this,
                &CDialogInvoicePreview::ShowMarked);
    }
    if (m_comboGoods) {
        m_comboGoods->addItem(Msg::InvoiceChoiceNone);
        m_comboGoods->addItem(Msg::InvoiceChoiceAdd);
        m_comboGoods->addItem(Msg::InvoiceChoiceLeaveOut);
        for (const CSheetRow& row : m_rows) {
            // Skipped counter rows make the combo's positions differ from those in m_rows, so each
            // entry carries its row's id. With ids 7, 9 and 12, where 9 is a counter, entry 3
            // carries 7 and entry 4 carries 12.
            if (row.bCounter)
                continue;
            const QString strText =
                row.strEan.trimmed().isEmpty()
                    ? row.strNazov
                    : QStringLiteral("%1 (%2)").arg(row.strNazov, row.strEan.trimmed());
            m_comboGoods->addItem(strText, row.nId);
        }
        // activated comes only from the user, so ShowMarked can set the current index without it
        // being taken for a decision.
        connect(m_comboGoods, &QComboBox::activated, this, &CDialogInvoicePreview::GoodsChosen);
    }
    if (m_editPack)
        connect(m_editPack, &QLineEdit::editingFinished, this, &CDialogInvoicePreview::PackEntered);
    if (m_comboMethod) {
        m_comboMethod->addItem(Msg::InvoiceMethodAverage);
        m_comboMethod->addItem(Msg::InvoiceMethodLast);
        m_comboMethod->setCurrentIndex(m_method == PriceMethod::LastPrice ? 1 : 0);
        // A new method changes the figures but not the decisions: m_choices stays and goes into
        // the new Sort.
        connect(m_comboMethod, &QComboBox::activated, this, [this](int nIndex) {
            m_method = nIndex == 1 ? PriceMethod::LastPrice : PriceMethod::WeightedAverage;
            Sort();
            Fill();
        });
    }
    Fill();
    if (m_listLines && m_listLines->GetItemCount() > 0)
        m_listLines->SetSelectionMark(0);
    // Called directly as well, because an empty list gets no mark and so no signal; the controls
    // still have to be disabled then.
    ShowMarked();
    return true;
}

void CDialogInvoicePreview::Fill()
{
    const QString strCredit = m_invoice.bCredit ? QString(Msg::InvoiceCreditWord) : QString();
    // Suggested, unknown and pack-less lines are counted together as waiting. They do not hold
    // back OK, which depends only on whether Receipts() has anything in it.
    const int nWaiting = m_receipt.CountOf(CInvoiceReceipt::Status::Suggested) +
                         m_receipt.CountOf(CInvoiceReceipt::Status::Unknown) +
                         m_receipt.CountOf(CInvoiceReceipt::Status::NeedsPack);
    if (auto* pSummary = Item<QLabel>(IDC_INVOICE_SUMMARY))
        pSummary->setText(Msg::InvoiceSummary
                              .arg(m_strName, m_invoice.strNumber,
                                   m_invoice.strSupplierName.isEmpty() ? m_invoice.strSupplier
                                                                       : m_invoice.strSupplierName,
                                   QLocale().toString(m_invoice.issueDate, QLocale::ShortFormat),
                                   strCredit)
                              .arg(m_receipt.CountOf(CInvoiceReceipt::Status::Matched))
                              .arg(m_receipt.CountOf(CInvoiceReceipt::Status::New))
                              .arg(nWaiting)
                              .arg(m_receipt.CountOf(CInvoiceReceipt::Status::LeftOut)));
    // Nothing comes in: only Cancel is left.
    if (auto* pOk = Item<QPushButton>(IDC_OK)) {
        pOk->setEnabled(!m_receipt.Receipts().empty());
        // Fill runs again after each decision, so the default button can pass from OK to Cancel
        // and back.
        if (auto* pCancel = Item<QPushButton>(IDC_CANCEL))
            pCancel->setDefault(!pOk->isEnabled());
        pOk->setDefault(pOk->isEnabled());
    }
    if (!m_listLines)
        return;
    const int nMark = m_listLines->GetSelectionMark();
    std::vector<CListRow> rows;
    rows.reserve(m_receipt.Lines().size());
    for (const CInvoiceReceipt::CLine& line : m_receipt.Lines()) {
        std::vector<QString> texts{QString::number(line.nLine)};
        for (const QString& strText : CInvoiceReceipt::Texts(line))
            texts.push_back(strText);
        rows.push_back({std::move(texts), line.nLine});
    }
    // Setting the items and the mark can signal a changed mark while the list is being rebuilt.
    // The flag makes ShowMarked ignore that, so GoodsChosen and PackEntered call it themselves
    // afterwards.
    m_bFilling = true;
    m_listLines->SetItems(std::move(rows));
    if (nMark >= 0 && nMark < m_listLines->GetItemCount())
        m_listLines->SetSelectionMark(nMark);
    m_bFilling = false;
}

void CDialogInvoicePreview::ShowMarked()
{
    if (m_bFilling || !m_listLines || !m_comboGoods)
        return;
    // Fill lists the lines in the order of Lines(), so the marked position is also the index
    // there.
    const int nMark = m_listLines->GetSelectionMark();
    const bool bLine = nMark >= 0 && nMark < int(m_receipt.Lines().size());
    m_comboGoods->setEnabled(bLine);
    if (m_editPack)
        m_editPack->setEnabled(bLine);
    if (!bLine)
        return;
    const CInvoiceReceipt::CLine& line = m_receipt.Lines()[size_t(nMark)];
    const auto it = m_choices.find(line.nLine);
    // The user's decision to add or leave out comes first; otherwise the goods the line has now
    // are shown, including merely suggested ones. findData gives -1 for a row the combo does not
    // offer, such as a counter, and max turns that into EntryNone.
    int nIndex = EntryNone;
    if (it != m_choices.end() && it->second.kind == CInvoiceReceipt::CChoice::Kind::AddGoods)
        nIndex = EntryAdd;
    else if (it != m_choices.end() && it->second.kind == CInvoiceReceipt::CChoice::Kind::LeaveOut)
        nIndex = EntryLeaveOut;
    else if (line.nRowId != 0)
        nIndex = std::max(int(EntryNone), m_comboGoods->findData(line.nRowId));
    m_comboGoods->setCurrentIndex(nIndex);
    if (m_editPack)
        m_editPack->setText(IsEmptyFigure(line.balenie) ? QString() : PortionText(line.balenie));
}

void CDialogInvoicePreview::GoodsChosen(int nIndex)
{
    const int nMark = m_listLines ? m_listLines->GetSelectionMark() : -1;
    if (nMark < 0 || nMark >= int(m_receipt.Lines().size()))
        return;
    const int nLine = m_receipt.Lines()[size_t(nMark)].nLine;
    // Starts from the earlier choice, so a pack size already entered survives a change of goods. A
    // line without a choice gets a default one.
    CInvoiceReceipt::CChoice choice = m_choices[nLine];
    choice.kind = nIndex == EntryAdd        ? CInvoiceReceipt::CChoice::Kind::AddGoods
                  : nIndex == EntryLeaveOut ? CInvoiceReceipt::CChoice::Kind::LeaveOut
                  : nIndex >= EntryRows     ? CInvoiceReceipt::CChoice::Kind::Row
                                            : CInvoiceReceipt::CChoice::Kind::None;
    choice.nRowId = nIndex >= EntryRows ? m_comboGoods->itemData(nIndex).toInt() : 0;
    Choose(nLine, choice);
    ShowMarked();
}

void CDialogInvoicePreview::PackEntered()
{
    const int nMark = m_listLines ? m_listLines->GetSelectionMark() : -1;
    if (nMark < 0 || nMark >= int(m_receipt.Lines().size()) || !m_editPack)
        return;
    const CInvoiceReceipt::CLine& line = m_receipt.Lines()[size_t(nMark)];
    const QString strText = m_editPack->text().trimmed();
    float balenie = EMPTY_FIGURE;
    if (!strText.isEmpty()) {
        const std::optional<float> value = ReadPortionText(strText);
        // Zero and negative sizes are refused along with unreadable text, before any choice is
        // touched. A blank field skips this and stands for no pack size.
        if (!value || !(*value > 0)) {
            RefuseField(IDC_INVOICE_PACK, Msg::InvoicePackBad);
            return;
        }
        balenie = *value;
    }
    // editingFinished also comes when the focus merely leaves the field, so a size the line
    // already has is not recorded as a decision.
    if (balenie == line.balenie)
        return;
    const int nLine = line.nLine;
    // Without this a line matched by itself would get a choice with a pack size but no goods. A
    // suggested line is left out of it: typing a pack size does not confirm the suggestion.
    CInvoiceReceipt::CChoice choice = m_choices[nLine];
    // The goods the line has now stay its goods with the pack size.
    if (choice.kind == CInvoiceReceipt::CChoice::Kind::None && line.nRowId != 0 &&
        line.status != CInvoiceReceipt::Status::Suggested) {
        choice.kind = CInvoiceReceipt::CChoice::Kind::Row;
        choice.nRowId = line.nRowId;
    }
    choice.balenie = balenie;
    // Choose sorts m_receipt again, so the reference line must not be used after this call.
    Choose(nLine, choice);
    ShowMarked();
}

void CDialogInvoicePreview::OnOK()
{
    // The pack size typed last counts even when Enter came before the field lost the focus.
    PackEntered();
    // Tested after PackEntered, because the last pack size can change what comes in. Enter must
    // not close the dialog as confirmed while nothing does.
    if (m_receipt.Receipts().empty())
        return;
    CDialog::OnOK();
}
