/*
 * Shows the result of an import in up to three lists and lets the user accept or cancel it. The
 * constructor and SetProposals only store the lines; OnInitDialog builds the lists from them once,
 * so proposals and a summary of the caller's own have to be set before the dialog opens. The same
 * test, no accepted and no proposed lines, disables the OK button and makes OnOK return without
 * closing. The caller reads the outcome from the dialog's result and m_bConfirmed.
 */
#include "ui/dialogs/dialogimport.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "res/messages.h"
#include "res/resource.h"
#include "ui/listmodel.h"
#include "ui/sclistctrl.h"

namespace {

// A text of one line in a list: line breaks of a quoted field show as a symbol, not cut.
QString ListText(const QString& strText)
{
    // The pair \r\n has to go first: replaced singly, its two characters would give two symbols
    // for one line break. "a\r\nb" becomes "a↵b".
    QString strShown = strText;
    strShown.replace(QStringLiteral("\r\n"), QStringLiteral("\u21B5"));
    strShown.replace(QLatin1Char('\n'), QChar(0x21B5));
    strShown.replace(QLatin1Char('\r'), QChar(0x21B5));
    return strShown;
}

// Gives exactly nColumns + 1 cells: the line number, blank for 0, then the texts.
// QStringList::value returns an empty string past the end, so a short line is padded and its later
// cells stay under their headings; texts beyond nColumns are dropped. The room for two more cells
// covers the number and the reason that a refused line gets.
std::vector<QString> LineTexts(int nLine, const QStringList& texts, int nColumns)
{
    std::vector<QString> line;
    line.reserve(size_t(nColumns) + 2);
    line.push_back(nLine > 0 ? QString::number(nLine) : QString());
    for (int k = 0; k < nColumns; ++k)
        line.push_back(ListText(texts.value(k)));
    return line;
}

} // namespace

CDialogImportPreview::CDialogImportPreview(QWidget* pParent, const QString& strTitle,
                                           const QStringList& headings, std::vector<CLine> accepted,
                                           std::vector<CRefusedLine> refused)
    : CDialog(IDD_IMPORT_PREVIEW, pParent), m_strTitle(strTitle), m_headings(headings),
      m_accepted(std::move(accepted)), m_refused(std::move(refused))
{
    // Counts the members, not the parameters, which the initializer list has already moved from.
    m_strSummary = Msg::ImportSummary.arg(m_accepted.size()).arg(m_refused.size());
}

void CDialogImportPreview::SetProposals(const QString& strLabel, const QStringList& headings,
                                        std::vector<CLine> lines)
{
    m_strProposedLabel = strLabel;
    m_proposedHeadings = headings;
    m_proposed = std::move(lines);
}

bool CDialogImportPreview::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowTitle(m_strTitle);
    if (auto* pSummary = Item<QLabel>(IDC_IMPORT_SUMMARY))
        pSummary->setText(m_strSummary);
    if (auto* pLabel = Item<QLabel>(IDC_IMPORT_ACCEPTED_LABEL))
        pLabel->setText(Msg::ImportAcceptedLabel.arg(m_accepted.size()));
    if (auto* pLabel = Item<QLabel>(IDC_IMPORT_REFUSED_LABEL))
        pLabel->setText(Msg::ImportRefusedLabel.arg(m_refused.size()));

    const int nColumns = int(m_headings.size());
    const QString strLine = Msg::ImportLineHeading;
    m_listAccepted = Item<CListCtrl>(IDC_IMPORT_ACCEPTED);
    m_listRefused = Item<CListCtrl>(IDC_IMPORT_REFUSED);
    if (m_listAccepted) {
        m_listAccepted->InsertColumn(0, strLine, LVCFMT_LEFT, 50);
        // Column 0 holds the line number, so heading k stands in column k + 1, matching the cells
        // from LineTexts.
        for (int k = 0; k < nColumns; ++k)
            m_listAccepted->InsertColumn(k + 1, m_headings[k], LVCFMT_LEFT, k == 0 ? 220 : 110);
        std::vector<CListRow> rows;
        rows.reserve(m_accepted.size());
        for (const CLine& line : m_accepted)
            rows.push_back({LineTexts(line.nLine, line.texts, nColumns), line.nLine});
        m_listAccepted->SetItems(std::move(rows));
    }
    if (m_listRefused) {
        m_listRefused->InsertColumn(0, strLine, LVCFMT_LEFT, 50);
        for (int k = 0; k < nColumns; ++k)
            m_listRefused->InsertColumn(k + 1, m_headings[k], LVCFMT_LEFT, k == 0 ? 160 : 90);
        m_listRefused->InsertColumn(nColumns + 1, QString(Msg::ImportRefusedReason), LVCFMT_LEFT, 260);
        std::vector<CListRow> rows;
        rows.reserve(m_refused.size());
        for (const CRefusedLine& line : m_refused) {
            std::vector<QString> texts = LineTexts(line.nLine, line.texts, nColumns);
            // The reason lands under its heading because LineTexts always fills the columns before
            // it: with 3 headings the number is cell 0, the texts are cells 1 to 3 and the reason
            // is cell 4.
            texts.push_back(line.strReason);
            rows.push_back({std::move(texts), line.nLine});
        }
        m_listRefused->SetItems(std::move(rows));
    }
    m_listProposed = Item<CListCtrl>(IDC_IMPORT_PROPOSED);
    auto* pConfirm = Item<QCheckBox>(IDC_IMPORT_CONFIRM);
    auto* pProposedLabel = Item<QLabel>(IDC_IMPORT_PROPOSED_LABEL);
    if (m_proposed.empty()) {
        // The part is left out, and the buttons and the dialog's edge move up in its place.
        if (m_listProposed && pProposedLabel) {
            // The height to close up is measured from the top of the label to the top of the
            // buttons. With the label at 280 and OK at 400, both buttons move up by 120 and the
            // dialog gets 120 lower, so the margin under the buttons stays the same.
            const int nUp = Item<QPushButton>(IDC_OK)->y() - pProposedLabel->y();
            for (QWidget* pPart : {static_cast<QWidget*>(pProposedLabel),
                                   static_cast<QWidget*>(m_listProposed),
                                   static_cast<QWidget*>(pConfirm)})
                if (pPart)
                    pPart->hide();
            for (const int nButton : {IDC_OK, IDC_CANCEL})
                if (QWidget* pButton = GetDlgItem(nButton))
                    pButton->move(pButton->x(), pButton->y() - nUp);
            setFixedSize(width(), height() - nUp);
        }
    } else {
        if (pProposedLabel)
            pProposedLabel->setText(m_strProposedLabel);
        if (pConfirm)
            pConfirm->setText(Msg::TillConfirmProposals);
        if (m_listProposed) {
            // The proposals have headings of their own, so their lines are cut to nProposed
            // columns and not to the nColumns of the other two lists.
            const int nProposed = int(m_proposedHeadings.size());
            m_listProposed->InsertColumn(0, strLine, LVCFMT_LEFT, 50);
            for (int k = 0; k < nProposed; ++k)
                m_listProposed->InsertColumn(k + 1, m_proposedHeadings[k], LVCFMT_LEFT,
                                             k < 2 ? 200 : 90);
            std::vector<CListRow> rows;
            rows.reserve(m_proposed.size());
            for (const CLine& line : m_proposed)
                rows.push_back({LineTexts(line.nLine, line.texts, nProposed), line.nLine});
            m_listProposed->SetItems(std::move(rows));
        }
    }
    // Nothing to add: only Cancel is left.
    if (auto* pOk = Item<QPushButton>(IDC_OK); pOk && m_accepted.empty() && m_proposed.empty()) {
        pOk->setEnabled(false);
        if (auto* pCancel = Item<QPushButton>(IDC_CANCEL))
            pCancel->setDefault(true);
    }
    return true;
}

void CDialogImportPreview::OnOK()
{
    // Enter must not end a preview with nothing to add as if it were confirmed.
    if (m_accepted.empty() && m_proposed.empty())
        return;
    auto* pConfirm = Item<QCheckBox>(IDC_IMPORT_CONFIRM);
    // OK by itself does not say that the proposals were accepted: it also closes the dialog with
    // the box left unticked, and then this stays false. Without proposals it is false whatever
    // state the hidden box is in.
    m_bConfirmed = !m_proposed.empty() && pConfirm && pConfirm->isChecked();
    CDialog::OnOK();
}

void CDialogImportPreview::OnShowWindow(bool bShow)
{
    CDialog::OnShowWindow(bShow);
    // Enter confirms (or, with nothing to add, cancels); the lists would take it for
    // themselves.
    auto* pOk = Item<QPushButton>(IDC_OK);
    // A disabled button cannot take the focus, so Cancel gets it when OnInitDialog has disabled
    // OK.
    QWidget* pFocus = pOk && pOk->isEnabled() ? pOk : GetDlgItem(IDC_CANCEL);
    if (bShow && pFocus)
        pFocus->setFocus();
}
