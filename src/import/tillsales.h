// A till's sales from its CSV export (import/tablefile.h): each line names goods by EAN code or
// by name and gives a quantity sold. The lines are matched to the rows of the sheet and summed
// per row, or refused with the reason; nothing here touches the database.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "sheet/sheetrules.h"

#include "import/tablefile.h"

class CTillSales
{
public:
    // What the till sold of one row of the sheet, over all lines of the file that name it.
    struct CSale
    {
        int nRowId = 0;
        QString strNazov;
        QString strEan;
        float quantity = 0;
        int nLine = 0; // the first line that names it
    };
    // A line left out: the texts of its name, EAN and quantity as the file has them, and why.
    using CRefused = CTableFile::CRefusedRow;

    // Sorts the lines of table against the rows of the sheet; strName names the file in a
    // message. False when the titles have no column of quantities, or neither names nor EAN
    // codes: the file is then refused whole (ErrorText).
    bool Take(const CTableFile& table, const QString& strName, const std::vector<CSheetRow>& rows);

    QString ErrorText() const { return m_strError; }
    const std::vector<CSale>& Sales() const { return m_sales; }
    const std::vector<CRefused>& Refused() const { return m_refused; }
    // The lines whose name was cut to GoodsNameMaxChars before it was compared.
    const std::vector<int>& CutLines() const { return m_cutLines; }

    static int NameColumn(const CTableFile& table);
    static int EanColumn(const CTableFile& table);
    static int QuantityColumn(const CTableFile& table);

private:
    QString m_strError;
    std::vector<CSale> m_sales;
    std::vector<CRefused> m_refused;
    std::vector<int> m_cutLines;
};
