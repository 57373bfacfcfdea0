#include "sheet/sheetrows.h"

#include <iterator>

namespace {

// The figures of a row in the order CStored keeps them.
constexpr float CSheetRow::*kFigures[] = {
    &CSheetRow::cenaJ,      &CSheetRow::startKs,    &CSheetRow::startCena,
    &CSheetRow::prijemKs,   &CSheetRow::prijemCena, &CSheetRow::koniecKs,
    &CSheetRow::koniecCena, &CSheetRow::predaneKs,  &CSheetRow::predaneCena};
constexpr int kFigureCount = int(std::size(kFigures));

} // namespace

CSheetRows::CStored CSheetRows::Stored(const CSheetRow& row, qsizetype nText)
{
    CStored stored{row.nId,     row.nIdSkladovka,         row.nIdTovaru,          row.nPocitadlo,
                   nText,       int(row.strNazov.size()), int(row.strEan.size()), {},
                   row.bCounter};
    for (int i = 0; i < kFigureCount; ++i)
        stored.figures[i] = row.*kFigures[i];
    return stored;
}

void CSheetRows::Reserve(int nRows)
{
    m_rows.reserve(qMax(0, nRows));
}

void CSheetRows::Append(const CSheetRow& row)
{
    m_rows.append(Stored(row, m_strTexts.size()));
    m_strTexts.append(row.strNazov);
    m_strTexts.append(row.strEan);
    m_totals.Add(row);
}

void CSheetRows::Squeeze()
{
    m_rows.squeeze();
    m_strTexts.squeeze();
}

void CSheetRows::Replace(int nRow, const CSheetRow& row)
{
    m_totals.Remove(Row(nRow));
    m_totals.Add(row);
    CStored& stored = m_rows[nRow];
    // Texts that stay keep their place; changed ones are added at the end (the old ones are
    // left until the next load).
    const bool bSameTexts =
        row.strNazov.size() == stored.nNazov && row.strEan.size() == stored.nEan &&
        QStringView(m_strTexts).mid(stored.nText, stored.nNazov) == row.strNazov &&
        QStringView(m_strTexts).mid(stored.nText + stored.nNazov, stored.nEan) == row.strEan;
    qsizetype nText = stored.nText;
    if (!bSameTexts) {
        nText = m_strTexts.size();
        m_strTexts.append(row.strNazov);
        m_strTexts.append(row.strEan);
    }
    stored = Stored(row, nText);
}

CSheetRow CSheetRows::Row(int nRow) const
{
    const CStored& stored = m_rows[nRow];
    CSheetRow row;
    row.nId = stored.nId;
    row.nIdSkladovka = stored.nIdSkladovka;
    row.nIdTovaru = stored.nIdTovaru;
    row.nPocitadlo = stored.nPocitadlo;
    row.bCounter = stored.bCounter;
    row.strNazov = m_strTexts.mid(stored.nText, stored.nNazov);
    row.strEan = m_strTexts.mid(stored.nText + stored.nNazov, stored.nEan);
    for (int i = 0; i < kFigureCount; ++i)
        row.*kFigures[i] = stored.figures[i];
    return row;
}

int CSheetRows::Find(int nRowId, int nFrom) const
{
    for (qsizetype i = qMax(nFrom, 0); i < m_rows.size(); ++i) {
        if (m_rows[i].nId == nRowId)
            return int(i);
    }
    return -1;
}
