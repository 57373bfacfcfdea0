// The rows of a sheet as the sheet model keeps them: the figures and keys of each row in one
// flat record, the names and EAN codes one after another in a single text, and the sheet's
// totals kept with them. 100,000 rows take a few megabytes; a row is made whole (CSheetRow) only
// where it is shown, printed or changed.
#pragma once

#include <QList>
#include <QString>

#include "sheet/sheetrules.h"

class CSheetRows
{
public:
    void Reserve(int nRows);
    // Adds a row at the end; its figures go into the totals.
    void Append(const CSheetRow& row);
    // Gives back the room made beyond the rows appended.
    void Squeeze();
    // Replaces the row at nRow (in range); the totals take out its old figures and add the new.
    void Replace(int nRow, const CSheetRow& row);

    int Count() const { return int(m_rows.size()); }
    CSheetRow Row(int nRow) const;
    int Id(int nRow) const { return m_rows[nRow].nId; }
    int IdTovaru(int nRow) const { return m_rows[nRow].nIdTovaru; }
    // The position of the row with this Id from nFrom on, or -1.
    int Find(int nRowId, int nFrom = 0) const;
    const CSheetTotals& Totals() const { return m_totals; }

private:
    // A row without its texts, which are m_strTexts.mid(nText, nNazov) and the EAN after it.
    struct CStored
    {
        int nId;
        int nIdSkladovka;
        int nIdTovaru;
        int nPocitadlo;
        qsizetype nText;
        int nNazov;
        int nEan;
        float figures[9];
        bool bCounter;
    };
    static CStored Stored(const CSheetRow& row, qsizetype nText);

    QList<CStored> m_rows;
    QString m_strTexts;
    CSheetTotals m_totals;
};
