// The preview of an import, template 140: a summary, the lines that will be added and the
// lines that will be left out with the reason of each, and below them, when the import has
// any, the lines it would take only once the user confirms them (SetProposals), with the box
// that confirms them all. The import that runs it gives the
// title, the headings of its columns and the lines; OK means "add them", and stays disabled
// when there is nothing to add. It stores nothing itself.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "import/tablefile.h"
#include "ui/cdialog.h"

class CListCtrl;

class CDialogImportPreview : public CDialog
{
    Q_OBJECT

public:
    // A line of the file: the texts of its columns and where it is in the file (0: not shown).
    struct CLine
    {
        QStringList texts;
        int nLine = 0;
    };
    // A line left out, with why.
    using CRefusedLine = CTableFile::CRefusedRow;

    CDialogImportPreview(QWidget* pParent, const QString& strTitle, const QStringList& headings,
                         std::vector<CLine> accepted, std::vector<CRefusedLine> refused);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;

    // Nothing to show: no line taken, left out or to confirm.
    bool IsEmpty() const { return m_accepted.empty() && m_refused.empty() && m_proposed.empty(); }
    // Lines to confirm, under strLabel, in columns of their own; none hides the part.
    void SetProposals(const QString& strLabel, const QStringList& headings,
                      std::vector<CLine> lines);

    // The summary above the lists; by default it counts the lines.
    QString m_strSummary;
    CListCtrl* m_listAccepted = nullptr;
    CListCtrl* m_listRefused = nullptr;
    CListCtrl* m_listProposed = nullptr;
    // After OK: the proposals were confirmed.
    bool m_bConfirmed = false;

private:
    QString m_strTitle;
    QStringList m_headings;
    std::vector<CLine> m_accepted;
    std::vector<CRefusedLine> m_refused;
    QString m_strProposedLabel;
    QStringList m_proposedHeadings;
    std::vector<CLine> m_proposed;
};
