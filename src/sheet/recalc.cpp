// Recalculation: the derived money values and the sold quantity of a row, rounded by the
// sheet's currency and stored in the row; for one row after an entry, or for the whole sheet.
#include "skladovkaview.h"

#include <cmath>

#include "daodatabase.h"
#include "daorecordset.h"
#include "daotransaction.h"
#include "figures.h"
#include "schema.h"
#include "sclistctrl.h"

namespace {

// A result beyond the range of a single-precision figure cannot be computed: it is stored as
// the marker rather than as infinity.
bool Fits(double value)
{
    return std::isfinite(float(value));
}

} // namespace

float CSkladovkaView::RoundMoney(float value) const
{
    return ::RoundMoney(value, m_strCurrency);
}

void CSkladovkaView::RecalcRow(int nRowId)
{
    m_pSet->Close();
    m_pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlRow, nRowId));
    if (m_pSet->GetRecordCount() == 0)
        return;
    m_pSet->MoveFirst();

    bool bStartKnown = true;
    bool bAllKnown = true;
    const bool bCounter = m_pSet->GetInt(Schema::Pocitadlo) == 1;
    float receipt = m_pSet->GetFloat(Schema::PrijemKs);
    if (IsEmptyFigure(receipt) || receipt == 0.0f)
        receipt = 0.0f;
    const float end = m_pSet->GetFloat(Schema::KoniecKs);
    if (IsEmptyFigure(end))
        bAllKnown = false;
    const float price = m_pSet->GetFloat(Schema::CenaJ);
    if (IsEmptyFigure(price))
        bStartKnown = bAllKnown = false;
    const float start = m_pSet->GetFloat(Schema::StartKs);
    if (IsEmptyFigure(start))
        bStartKnown = bAllKnown = false;

    // Products, sums and differences in double, rounded to single once where stored or passed
    // to RoundMoney; the record is still current, so it is edited without a second query.
    const double dPrice = price;
    const auto money = [this](double product) {
        return Fits(product) ? RoundMoney(float(product)) : EMPTY_FIGURE;
    };
    float startCena = EMPTY_FIGURE;
    if (bStartKnown && !bCounter)
        startCena = money(dPrice * start);

    float prijemCena = EMPTY_FIGURE;
    float koniecCena = EMPTY_FIGURE;
    float predaneCena = EMPTY_FIGURE;
    float predaneKs = EMPTY_FIGURE;
    if (bAllKnown) {
        const double sold = double(start) + double(receipt) - double(end);
        predaneKs = Fits(sold) ? float(sold) : EMPTY_FIGURE;
        if (bCounter) {
            predaneCena = money((double(end) - double(start)) * dPrice);
        } else {
            prijemCena = money(dPrice * receipt);
            koniecCena = money(dPrice * end);
            predaneCena = Fits(sold) ? money(double(predaneKs) * dPrice) : EMPTY_FIGURE;
        }
    }

    m_pSet->Edit();
    m_pSet->SetFieldValue(Schema::StartCena, QVariant::fromValue(startCena));
    m_pSet->SetFieldValue(Schema::PrijemCena, QVariant::fromValue(prijemCena));
    m_pSet->SetFieldValue(Schema::KoniecCena, QVariant::fromValue(koniecCena));
    m_pSet->SetFieldValue(Schema::PredaneCena, QVariant::fromValue(predaneCena));
    m_pSet->SetFieldValue(Schema::PredaneKs, QVariant::fromValue(predaneKs));
    m_pSet->Update();
}

void CSkladovkaView::RecalcSheet()
{
    {
        // One transaction: the sheet is recalculated whole or not at all, with one disk sync.
        CDaoTransaction transaction(*m_pSet->Database());
        const int nCount = m_listRows->GetItemCount();
        for (int i = 0; i < nCount; ++i)
            RecalcRow(int(m_listRows->GetItemData(i)));
        m_pSet->Close();
        transaction.Commit();
    }
    LoadSheet(-1);
}

void CSkladovkaView::OnRecalculate()
{
    RecalcSheet();
}
