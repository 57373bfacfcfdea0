/*
 * Gathers what the inventory records need to know about one stocktaking into plain values.
 * ReadRecordData looks for the wanted stocktaking first and stops early if there is none;
 * otherwise it adds the shop's identity, history, invoices, places and rows, all read through one
 * CSheetStore on the caller's record set. Filled turns empty figures into none on the way, and the
 * header's flags about missing data are worked out from the values read.
 */
#include "report/recorddata.h"

#include <algorithm>
#include <QLocale>

#include "res/messages.h"
#include "sheet/figures.h"
#include "sheet/inventorydata.h"
#include "sheet/inventoryrules.h"
#include "sheet/units.h"
#include "store/sheetstore.h"

namespace {

std::optional<double> Filled(float value)
{
    if (IsEmptyFigure(value))
        return std::nullopt;
    return double(value);
}

} // namespace

CRecordData ReadRecordData(CDaoRecordset& set, int nStocktaking)
{
    CRecordData data;
    CSheetStore store(set);
    CRecordHeader& header = data.header;
    std::vector<CDatedStocktaking> dates;
    for (const CSheetStore::CStocktaking& s : store.Stocktakings()) {
        // Taken before the id test, because the series number below is worked out from the dates
        // of all stocktakings, not just the wanted one.
        dates.push_back({s.nId, s.date.date()});
        if (s.nId != nStocktaking)
            continue;
        header.bStocktaking = true;
        header.nId = s.nId;
        header.asOf = s.date.date();
        header.strCurrency = s.strMena;
        header.started = s.info.zaciatok;
        header.ended = s.info.koniec;
        header.strResponsible = s.info.strZodpovedny;
        header.counters = s.info.pocitali;
        header.strNote = s.info.strPoznamka;
        header.bClosed = s.IsClosed();
        header.closed = s.uzavreta;
    }
    // An unknown id gives no rows or places, and the bHas flags keep their default of true, so
    // callers must test bStocktaking first.
    if (!header.bStocktaking)
        return data;
    header.strSeries = SeriesNumber(dates, nStocktaking);
    if (const std::optional<QString> shop = store.ShopName())
        header.shop.strName = *shop;
    const CShopIdentity identity = store.ShopIdentity();
    header.shop.strIco = identity.strIco;
    header.shop.strDic = identity.strDic;
    header.shop.strIcDph = identity.strIcDph;
    header.shop.strSidlo = identity.strSidlo;
    header.shop.bVatPayer = identity.bPlatitelDph;
    header.bHasIdentity = !(identity == CShopIdentity());
    // Entered data is whatever differs from a default CStocktakingInfo. The braces fill its
    // members by position, so their order must follow that struct's.
    header.bHasStocktakingData = !(
        CStocktakingInfo() == CStocktakingInfo{header.started, header.ended, header.strResponsible,
                                               header.counters, header.strNote});
    for (const CHistoryEvent& event : store.History(nStocktaking)) {
        CRecordEvent record;
        record.kind = event.kind == CHistoryEvent::Kind::Closed ? CRecordEvent::Kind::Closed
                                                                : CRecordEvent::Kind::Reopened;
        record.when = event.datum;
        record.strReason = event.strDovod;
        header.history.push_back(record);
    }
    for (const CSheetStore::CInvoiceRecord& invoice : store.InvoicesOf(nStocktaking)) {
        const QString strLine =
            Msg::RecordInvoice.arg(invoice.strDodavatel, invoice.strCislo,
                                   QLocale().toString(invoice.datum, QLocale::ShortFormat));
        header.invoices << (invoice.bDobropis ? Msg::RecordCreditNote.arg(strLine) : strLine);
    }
    for (const CPlace& place : store.Places(nStocktaking))
        data.places.push_back({place.strNazov, Filled(place.norma)});

    for (const CSheetRow& row : store.SheetRows(nStocktaking)) {
        if (row.bCounter)
            continue; // a meter's reading, not stock
        CRecordRow record;
        record.strPlace = row.strMiesto;
        record.strGoods = row.strNazov;
        record.strEan = row.strEan;
        // A unit of spaces alone counts as missing; any other is kept as stored, outer spaces
        // included.
        record.strUnit = row.strJednotka.trimmed().isEmpty() ? DefaultUnit() : row.strJednotka;
        record.counted = Filled(row.koniecKs);
        record.price = Filled(row.nakupnaCena);
        record.start = Filled(row.startKs);
        record.received = Filled(row.prijemKs);
        record.tillSold = Filled(row.pokladnaKs);
        record.norm = Filled(row.norma);
        data.rows.push_back(std::move(record));
    }
    // Runs after the rows are complete. One priced row is enough; with no rows, or with counter
    // rows alone, the flag becomes false.
    header.bHasPrices = std::any_of(data.rows.begin(), data.rows.end(),
                                    [](const CRecordRow& r) { return r.price.has_value(); });
    return data;
}
