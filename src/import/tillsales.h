// A till's sales from its CSV export (import/tablefile.h): each line names goods by EAN code or
// by name and gives a count of sales. The lines are matched to the rows of the sheet, each sale
// counted as the goods' portion of their unit (sheet/units.h), and summed per row, or refused
// with the reason; nothing here touches the database.
//
// A name is matched, in this order, by a name the user gave goods before (remembered in the
// file), by the goods' own name, and else proposed: a line whose name begins as one goods' name
// does ("Borovička 4 cl" and "Borovička Juniperus 0,7 l"), with the portion the line names
// turned into the goods' unit. A proposal counts only once the user confirms it: Take again
// with the proposals among the remembered names.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "sheet/sheetrules.h"
#include "sheet/units.h"

#include "import/tableimport.h"

class CTillSales : public CTableImport
{
public:
    // What the till sold of one row of the sheet, over all lines of the file that name it, in
    // the row's unit.
    struct CSale
    {
        int nRowId = 0;
        QString strNazov;
        QString strEan;
        QString strJednotka;
        float quantity = 0;
        int nLine = 0; // the first line that names it
    };
    // A till's name that would be given to goods once the user confirms it: the line, the
    // goods and the portion (in name); sold: the line's count of sales.
    struct CProposal
    {
        CTillName name;
        QString strJednotka;
        float sold = 0;
        int nLine = 0;
    };
    // Refused(): the texts of a line's name, EAN and quantity as the file has them, and why.

    // Sorts the lines of table against the rows of the sheet, with the till's names the user
    // gave goods before; strName names the file in a message. False when the titles have no
    // column of quantities, or neither names nor EAN codes: the file is then refused whole
    // (ErrorText).
    bool Take(const CTableFile& table, const QString& strName, const std::vector<CSheetRow>& rows,
              const std::vector<CTillName>& names = {});

    const std::vector<CSale>& Sales() const { return m_sales; }
    // One for each till's name not yet given to goods (the first line of it).
    const std::vector<CProposal>& Proposals() const { return m_proposals; }

    static int NameColumn(const CTableFile& table);
    static int EanColumn(const CTableFile& table);
    static int QuantityColumn(const CTableFile& table);

private:
    std::vector<CSale> m_sales;
    std::vector<CProposal> m_proposals;
};
