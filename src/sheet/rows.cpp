// The rows of the displayed sheet: their cell texts in the rows list, the running sums and the
// totals row, and the currency label. Everything shown is read from the database at each load.
#include "ui/skladovkaview.h"

#include <cstring>
#include <QHash>
#include <QLabel>
#include <utility>
#include <vector>

#include "sheet/figures.h"
#include "store/daorecordset.h"
#include "store/schema.h"
#include "ui/listmodel.h"
#include "ui/sclistctrl.h"

namespace {

constexpr int ColumnCount = 11;

// The fields of one Harok record that the sheet shows or sums.
struct SheetRow
{
    int nId = 0;
    bool bCounter = false;
    QString strNazov;
    QString strEan;
    float cenaJ = 0;
    float startKs = 0;
    float startCena = 0;
    float prijemKs = 0;
    float prijemCena = 0;
    float koniecKs = 0;
    float koniecCena = 0;
    float predaneCena = 0;
};

SheetRow ReadRow(CDaoRecordset& set)
{
    SheetRow row;
    row.nId = set.GetInt(Schema::Id);
    row.bCounter = set.GetInt(Schema::Pocitadlo) == 1;
    row.strNazov = set.GetText(Schema::NazovTovaru);
    row.strEan = set.GetText(Schema::ean);
    row.cenaJ = set.GetFloat(Schema::CenaJ);
    row.startKs = set.GetFloat(Schema::StartKs);
    row.startCena = set.GetFloat(Schema::StartCena);
    row.prijemKs = set.GetFloat(Schema::PrijemKs);
    row.prijemCena = set.GetFloat(Schema::PrijemCena);
    row.koniecKs = set.GetFloat(Schema::KoniecKs);
    row.koniecCena = set.GetFloat(Schema::KoniecCena);
    row.predaneCena = set.GetFloat(Schema::PredaneCena);
    return row;
}

// The texts of the figures of one load. A sheet repeats its prices and quantities row after
// row, so each distinct figure is formatted once and its text shared by every cell showing it
// (less work, and one copy of the text in memory).
class CFigureTexts
{
public:
    // A quantity or price as stored.
    const QString& Figure(float value, bool bPrice = false)
    {
        return Text(value, bPrice ? Kind::Price : Kind::Quantity);
    }
    // A money value, shown to the cent.
    const QString& Money(float value) { return Text(value, Kind::Money); }

private:
    enum class Kind : quint64
    {
        Quantity,
        Price,
        Money
    };
    static constexpr int MaxEntries = 8192; // an unusual sheet of all-different figures

    const QString& Text(float value, Kind kind)
    {
        if (IsEmptyFigure(value))
            return m_strEmpty;
        quint32 bits;
        std::memcpy(&bits, &value, sizeof bits);
        const quint64 key = (quint64(kind) << 32) | bits;
        const auto found = m_texts.constFind(key);
        if (found != m_texts.constEnd())
            return *found;
        m_strScratch = Format(value, kind);
        if (m_texts.size() >= MaxEntries)
            return m_strScratch;
        return *m_texts.insert(key, m_strScratch);
    }
    static QString Format(float value, Kind kind)
    {
        switch (kind) {
        case Kind::Price:
            return FormatFigure(double(value), "%.0f,-");
        case Kind::Money:
            return FormatFigure(double(RoundCents(value)), "%.0f");
        case Kind::Quantity:
            break;
        }
        return FormatFigure(double(value), "%.0f");
    }

    QHash<quint64, QString> m_texts;
    QString m_strScratch;
    const QString m_strEmpty;
};

// Columns 1 to 10 of a row; column 0 is its position.
void CellTexts(const SheetRow& row, CFigureTexts& figures, std::vector<QString>& texts)
{
    texts.resize(ColumnCount);
    texts[1] = row.strNazov;
    texts[2] = row.strEan;
    texts[3] = figures.Figure(row.cenaJ, true);
    texts[4] = figures.Figure(row.startKs);
    texts[5] = figures.Money(row.startCena);
    // Receipts: a 0 means nothing was received and stays empty; a counter row has none.
    if (row.bCounter)
        texts[6] = QStringLiteral("Stav počítadla");
    else if (row.prijemKs != 0)
        texts[6] = figures.Figure(row.prijemKs);
    else
        texts[6].clear();
    if (!row.bCounter && row.prijemCena != 0)
        texts[7] = figures.Money(row.prijemCena);
    else
        texts[7].clear();
    texts[8] = figures.Figure(row.koniecKs);
    if (!row.bCounter)
        texts[9] = figures.Money(row.koniecCena);
    else
        texts[9].clear();
    texts[10] = figures.Money(row.predaneCena);
}

} // namespace

void CSkladovkaView::LoadSheet(int nRefreshId)
{
    m_sumStartCena = 0;
    m_sumPrijemCena = 0;
    m_sumKoniecCena = 0;
    m_sumPredaneCena = 0;
    m_sumPocitadloCena = 0;
    const bool bFull = nRefreshId == -1;
    if (bFull)
        m_listRows->DeleteAllItems();
    if (!m_pSet)
        return; // no database: nothing to read

    ReadSheetCurrency();

    m_pSet->Close();
    m_pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheet, m_nCurrentId));
    if (m_pSet->GetRecordCount() == 0) {
        m_pSet->Close();
        ShowTotals();
        return;
    }

    // A full reload builds every line first and hands them to the list in one go; a refresh
    // of one row writes that row's cells only.
    std::vector<CListRow> lines;
    std::vector<QString> refreshTexts;
    CFigureTexts figures;
    int nRefreshPos = -1;
    int nPos = 0;
    m_pSet->MoveFirst();
    while (!m_pSet->IsEOF()) {
        const SheetRow row = ReadRow(*m_pSet);
        if (bFull) {
            CListRow line;
            CellTexts(row, figures, line.texts);
            line.texts[0] = QString::number(nPos + 1);
            line.nData = row.nId;
            lines.push_back(std::move(line));
        } else if (row.nId == nRefreshId) {
            CellTexts(row, figures, refreshTexts);
            nRefreshPos = nPos;
        }

        // Stored values, not the rounded texts, are summed; counter rows count only as sold.
        if (!row.bCounter) {
            if (!IsEmptyFigure(row.startCena))
                m_sumStartCena += double(row.startCena);
            if (!IsEmptyFigure(row.prijemCena))
                m_sumPrijemCena += double(row.prijemCena);
            if (!IsEmptyFigure(row.koniecCena))
                m_sumKoniecCena += double(row.koniecCena);
        }
        if (!IsEmptyFigure(row.predaneCena)) {
            m_sumPredaneCena += double(row.predaneCena);
            if (row.bCounter)
                m_sumPocitadloCena += double(row.predaneCena);
        }
        m_pSet->MoveNext();
        ++nPos;
    }
    m_pSet->Close();

    if (bFull) {
        m_listRows->SetItems(std::move(lines));
    } else if (nRefreshPos >= 0) {
        // The list holds the rows in query order, so the row's line is at its position.
        for (int nCol = 1; nCol < ColumnCount; ++nCol)
            m_listRows->SetItemText(nRefreshPos, nCol, refreshTexts[size_t(nCol)]);
        m_listRows->SetItemData(nRefreshPos, nRefreshId);
    }

    if (m_listRows->GetSelectionMark() == -1 && m_listRows->GetItemCount() > 0) {
        m_listRows->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_listRows->EnsureVisible(0, false);
        m_listRows->SetSelectionMark(0);
    }
    ShowTotals();
}

void CSkladovkaView::ShowTotals()
{
    m_listTotals->DeleteAllItems();
    m_listTotals->InsertItem(0, QString());
    m_listTotals->SetItemText(0, 1, QStringLiteral("Spolu"));
    m_listTotals->SetItemText(0, 2, QString());
    // Totals of many rows are rounded in double precision: a float could not hold them to
    // the cent.
    m_listTotals->SetItemText(0, 5, FormatFigure(RoundCents(m_sumStartCena), "%.0f"));
    m_listTotals->SetItemText(0, 6, FormatFigure(RoundCents(m_sumPocitadloCena), "%.0f"));
    m_listTotals->SetItemText(0, 7, FormatFigure(RoundCents(m_sumPrijemCena), "%.0f"));
    m_listTotals->SetItemText(0, 9, FormatFigure(RoundCents(m_sumKoniecCena), "%.0f"));
    m_listTotals->SetItemText(0, 10, FormatFigure(RoundCents(m_sumPredaneCena), "%.0f"));
}

void CSkladovkaView::ReadSheetCurrency()
{
    if (!m_pSet)
        return;
    m_pSet->Close();
    m_pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlStocktaking, m_nCurrentId));
    if (m_pSet->GetRecordCount() != 0) {
        m_pSet->MoveFirst();
        m_strCurrency = m_pSet->GetText(Schema::mena);
        m_staticCurrency->setText(m_strCurrency);
        m_pSet->Close();
    } else {
        m_pSet->Close();
        m_strCurrency = QStringLiteral("EUR");
    }
}
