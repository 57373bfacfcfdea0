// The preview of an import, template 140: a summary, the lines that will be added and the
// lines that will be left out with the reason of each. The import that runs it gives the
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

    // The summary above the lists; by default it counts the lines.
    QString m_strSummary;
    CListCtrl* m_listAccepted = nullptr;
    CListCtrl* m_listRefused = nullptr;

private:
    QString m_strTitle;
    QStringList m_headings;
    std::vector<CLine> m_accepted;
    std::vector<CRefusedLine> m_refused;
};
