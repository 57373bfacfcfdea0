// Recalculation: the derived money values and the sold quantity of a row, rounded by the
// sheet's currency and stored in the row; for one row after an entry, or for the whole sheet.
#include "ui/skladovkaview.h"

#include <cmath>

#include "sheet/figures.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/daotransaction.h"
#include "store/schema.h"
#include "ui/sclistctrl.h"

namespace {

// A result beyond the range of a single-precision figure cannot be computed: it is stored as
// the marker rather than as infinity.
bool Fits(double value)
{
    return std::isfinite(float(value));
}

// Computes the derived figures of the current record of pSet and stores them in it.
void StoreDerived(const CSkladovkaView& view, CDaoRecordset* pSet)
{
    bool bStartKnown = true;
    bool bAllKnown = true;
    const bool bCounter = pSet->GetInt(Schema::Pocitadlo) == 1;
    float receipt = pSet->GetFloat(Schema::PrijemKs);
    if (IsEmptyFigure(receipt) || receipt == 0.0f)
        receipt = 0.0f;
    const float end = pSet->GetFloat(Schema::KoniecKs);
    if (IsEmptyFigure(end))
        bAllKnown = false;
    const float price = pSet->GetFloat(Schema::CenaJ);
    if (IsEmptyFigure(price))
        bStartKnown = bAllKnown = false;
    const float start = pSet->GetFloat(Schema::StartKs);
    if (IsEmptyFigure(start))
        bStartKnown = bAllKnown = false;

    // Products, sums and differences in double, rounded to single once where stored or passed
    // to RoundMoney.
    const double dPrice = price;
    const auto money = [&view](double product) {
        return Fits(product) ? view.RoundMoney(float(product)) : EMPTY_FIGURE;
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

    pSet->Edit();
    pSet->SetFieldValue(Schema::StartCena, QVariant::fromValue(startCena));
    pSet->SetFieldValue(Schema::PrijemCena, QVariant::fromValue(prijemCena));
    pSet->SetFieldValue(Schema::KoniecCena, QVariant::fromValue(koniecCena));
    pSet->SetFieldValue(Schema::PredaneCena, QVariant::fromValue(predaneCena));
    pSet->SetFieldValue(Schema::PredaneKs, QVariant::fromValue(predaneKs));
    pSet->Update();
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
    // The record is still current after reading it: edited without a second query.
    m_pSet->MoveFirst();
    StoreDerived(*this, m_pSet);
}

void CSkladovkaView::RecalcSheet()
{
    {
        // One transaction: the sheet is recalculated whole or not at all, with one disk sync.
        // The rows list holds exactly the rows of this query, in its order: reading them once
        // and editing each in turn stores what RecalcRow would for every item of the list.
        CDaoTransaction transaction(*m_pSet->Database());
        m_pSet->Close();
        m_pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheet, m_nCurrentId));
        if (m_pSet->GetRecordCount() != 0) {
            for (m_pSet->MoveFirst(); !m_pSet->IsEOF(); m_pSet->MoveNext())
                StoreDerived(*this, m_pSet);
        }
        m_pSet->Close();
        transaction.Commit();
    }
    LoadSheet(-1);
}

void CSkladovkaView::OnRecalculate()
{
    RecalcSheet();
}
