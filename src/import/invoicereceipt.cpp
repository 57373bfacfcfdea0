/*
 * Turns a read invoice into goods received. Take() seeks a sheet row for each invoice line,
 * converts the line's quantity and price into the row's own unit, and sums the results per row. It
 * leaves one entry per invoice line in m_lines, the totals in m_receipts and the supplier codes
 * worth remembering in m_newCodes, and it starts these afresh on each call. The rows it is given
 * are only read. Texts() and StatusText() then turn a line into what a table shows, and
 * AllMatched() tells whether some line still waits for a decision.
 */
#include "import/invoicereceipt.h"

#include <cmath>
#include <QHash>
#include <QSet>

#include "res/messages.h"
#include "sheet/figures.h"
#include "sheet/sheetrules.h"
#include "sheet/units.h"

namespace {

using Status = CInvoiceReceipt::Status;
using CChoice = CInvoiceReceipt::CChoice;

// A measure's code: its amount of litres or kilograms.
std::optional<CMeasure> MeasureOfCode(const QString& strCode)
{
    // Amounts are in whole litres or kilograms, so HLT is 100 and GRM 0.001. Keys must be upper
    // case, because the lookup upper-cases the code it is given.
    static const QHash<QString, CMeasure> measures = {
        {QStringLiteral("LTR"), {CMeasure::Kind::Volume, 1}},
        {QStringLiteral("DLT"), {CMeasure::Kind::Volume, 0.1}},
        {QStringLiteral("CLT"), {CMeasure::Kind::Volume, 0.01}},
        {QStringLiteral("MLT"), {CMeasure::Kind::Volume, 0.001}},
        {QStringLiteral("HLT"), {CMeasure::Kind::Volume, 100}},
        {QStringLiteral("KGM"), {CMeasure::Kind::Mass, 1}},
        {QStringLiteral("HGM"), {CMeasure::Kind::Mass, 0.1}},
        {QStringLiteral("GRM"), {CMeasure::Kind::Mass, 0.001}},
    };
    const auto it = measures.constFind(strCode.trimmed().toUpper());
    if (it == measures.constEnd())
        return std::nullopt;
    return *it;
}

// In Take() such a code makes one invoiced unit equal one unit of the goods, unless the goods are
// kept in a measure.
bool IsPieceCode(const QString& strCode)
{
    static const QSet<QString> pieces = {
        QStringLiteral("C62"), QStringLiteral("H87"), QStringLiteral("EA"), QStringLiteral("NAR"),
        QStringLiteral("XBO"), QStringLiteral("KS"),  QStringLiteral("PCE")};
    return pieces.contains(strCode.trimmed().toUpper());
}

// A unit price: to the cent, with up to two more decimals where it has them ("0,4167").
QString PriceText(double value)
{
    // Starts from four decimals and drops trailing zeros while more than two decimals remain: size
    // - 3 is where the point stands when exactly two are left. "1.5000" becomes "1,50", while
    // "0.4167" keeps all four.
    QString strText = QString::number(value, 'f', 4);
    while (strText.endsWith(QLatin1Char('0')) &&
           strText.indexOf(QLatin1Char('.')) < strText.size() - 3)
        strText.chop(1);
    return strText.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A converted quantity rid of the binary noise of its factor (2,1 l of 0,7 l bottles is 3).
double Tidy(double value)
{
    // Six decimals are kept, so an amount under half a millionth becomes 0.
    return std::round(value * 1e6) / 1e6;
}

} // namespace

// The order must stay that of the list Texts() returns, as the two are paired by position alone.
QStringList CInvoiceReceipt::Headings()
{
    return {Msg::InvoiceColumnCode,   Msg::InvoiceColumnLine,     Msg::InvoiceColumnInvoiced,
            Msg::InvoiceColumnGoods,  Msg::InvoiceColumnQuantity, Msg::InvoiceColumnPrice,
            Msg::InvoiceColumnStatus, Msg::InvoiceColumnReason};
}

QString CInvoiceReceipt::StatusText(Status status)
{
    switch (status) {
    case Status::Matched:
        return Msg::InvoiceStatusMatched;
    case Status::New:
        return Msg::InvoiceStatusNew;
    case Status::Suggested:
        return Msg::InvoiceStatusSuggested;
    case Status::Unknown:
        return Msg::InvoiceStatusUnknown;
    case Status::NeedsPack:
        return Msg::InvoiceStatusNeedsPack;
    // Leaves the switch for the return below it. With no default label, a compiler can warn when a
    // new status is not handled here.
    case Status::LeftOut:
        break;
    }
    return Msg::InvoiceStatusLeftOut;
}

QStringList CInvoiceReceipt::Texts(const CLine& line)
{
    // Only these two statuses bring goods in, so only they show a quantity and a price.
    const bool bComes = line.status == Status::Matched || line.status == Status::New;
    QString strGoods = line.strGoods;
    if (line.status == Status::Unknown || (line.status == Status::LeftOut && strGoods.isEmpty()))
        strGoods = Msg::InvoiceStatusUnknown;
    if (line.status == Status::Suggested)
        strGoods = QStringLiteral("%1?").arg(line.strGoods);
    const QString strQuantity =
        bComes ? FormatFigure(line.quantity) + QLatin1Char(' ') + line.strJednotka : QString();
    const QString strPrice = bComes && line.bPrice ? PriceText(line.unitPrice) : QString();
    QString strReason = line.strReason;
    // The pack size takes the reason's place, as in "1 = 24 ks". Nothing is lost by it, since
    // Take() gives no reason to a line that is matched or new.
    if (bComes && !IsEmptyFigure(line.balenie))
        strReason = QStringLiteral("1 = %1 %2").arg(FormatFigure(line.balenie), line.strJednotka);
    return {line.strCode,
            ShownFileText(line.strName),
            line.strInvoiced,
            ShownFileText(strGoods),
            strQuantity,
            strPrice,
            StatusText(line.status),
            strReason};
}

// The unit for goods created from an invoice line. A volume code gives "l" whatever its size, so
// CLT is not kept in centilitres. An empty result, as for a pack code, makes Take() use
// DefaultUnit().
QString CInvoiceReceipt::UnitOfCode(const QString& strCode)
{
    if (IsPieceCode(strCode))
        return QStringLiteral("ks");
    if (const std::optional<CMeasure> measure = MeasureOfCode(strCode))
        return measure->kind == CMeasure::Kind::Volume ? QStringLiteral("l") : QStringLiteral("kg");
    return {};
}

// Take() uses this just to word the reason when no factor is found; it converts nothing. KG counts
// as a pack here, while the kilogram is KGM in MeasureOfCode().
bool CInvoiceReceipt::IsPackCode(const QString& strCode)
{
    static const QSet<QString> packs = {
        QStringLiteral("CS"),  QStringLiteral("XCS"), QStringLiteral("XBX"), QStringLiteral("BX"),
        QStringLiteral("CT"),  QStringLiteral("XCT"), QStringLiteral("KG"),  QStringLiteral("XKG"),
        QStringLiteral("PK"),  QStringLiteral("XPK"), QStringLiteral("XPA"), QStringLiteral("XCR"),
        QStringLiteral("XBJ"), QStringLiteral("XTB"), QStringLiteral("XPX"), QStringLiteral("XBE")};
    return packs.contains(strCode.trimmed().toUpper());
}

// Take() tests this before it looks at which goods were chosen, so a line in such a unit stays out
// even if the user picked a row for it.
bool CInvoiceReceipt::IsServiceCode(const QString& strCode)
{
    static const QSet<QString> services = {
        QStringLiteral("HUR"), QStringLiteral("DAY"), QStringLiteral("MON"), QStringLiteral("WEE"),
        QStringLiteral("MIN"), QStringLiteral("E48"), QStringLiteral("LS"),  QStringLiteral("ACT"),
        QStringLiteral("ANN"), QStringLiteral("KMT")};
    return services.contains(strCode.trimmed().toUpper());
}

// A line left out counts as settled. With no lines the answer is true, which is also the case
// after Take() has refused an invoice.
bool CInvoiceReceipt::AllMatched() const
{
    for (const CLine& line : m_lines)
        if (line.status != Status::Matched && line.status != Status::New &&
            line.status != Status::LeftOut)
            return false;
    return true;
}

int CInvoiceReceipt::CountOf(Status status) const
{
    int n = 0;
    for (const CLine& line : m_lines)
        n += line.status == status ? 1 : 0;
    return n;
}

// Indexes the rows and the supplier's codes first, then takes the lines in file order, which
// matters because each purchase price builds on the one before. Returns false only for an invoice
// in another currency; a line that can't be placed gets a status and a reason instead.
bool CInvoiceReceipt::Take(const CInvoice& invoice, const QString& strName,
                           const std::vector<CSheetRow>& rows, const QString& strCurrency,
                           const std::vector<CSupplierCode>& codes, PriceMethod method,
                           const std::map<int, CChoice>& choices)
{
    // Cleared before the first check, so a refused invoice leaves no results of an earlier one
    // behind.
    m_strError.clear();
    m_lines.clear();
    m_receipts.clear();
    m_newCodes.clear();
    const QString strSheetCurrency = strCurrency.trimmed().toUpper();
    // An invoice that names no currency is taken to be in the sheet's. Its code is compared as it
    // stands, so it has to come trimmed and in upper case.
    if (!invoice.strCurrency.isEmpty() && invoice.strCurrency != strSheetCurrency) {
        m_strError = Msg::InvoiceOtherCurrency.arg(strName, invoice.strCurrency, strSheetCurrency);
        return false;
    }

    QHash<QString, int> byGtin; // the rows' EAN codes as digits: the first row by key
    QHash<int, int> byId;       // row Id: its place in rows
    // A counter's row counts what its meter shows, not goods received.
    for (int i = 0; i < int(rows.size()); ++i) {
        if (rows[size_t(i)].bCounter)
            continue;
        byId.insert(rows[size_t(i)].nId, i);
        const QString strDigits = CInvoiceFile::GtinDigits(rows[size_t(i)].strEan);
        if (!strDigits.isEmpty() && !byGtin.contains(strDigits))
            byGtin.insert(strDigits, i);
    }
    QHash<QString, int> byName; // folded name: the row, -1 when several share it
    for (int i = 0; i < int(rows.size()); ++i) {
        const QString strFolded = FoldForSearch(rows[size_t(i)].strNazov.trimmed());
        if (strFolded.isEmpty() || rows[size_t(i)].bCounter)
            continue;
        // A name held by several rows can't tell which is meant, so it becomes -1. A third such
        // row still finds the entry and leaves it at -1.
        byName.insert(strFolded, byName.contains(strFolded) ? -1 : i);
    }
    const QString strSupplier = invoice.strSupplier;
    // Points into codes, which outlives the call. When a code occurs twice the later entry wins.
    // Without a supplier key nothing is looked up, as the codes couldn't be told from another
    // supplier's.
    QHash<QString, const CSupplierCode*> remembered;
    if (!strSupplier.isEmpty())
        for (const CSupplierCode& code : codes)
            if (code.strDodavatel == strSupplier)
                remembered.insert(code.strKod, &code);
    const auto rowOfCode = [&rows](const CSupplierCode& code) -> int {
        for (int i = 0; i < int(rows.size()); ++i)
            if (!rows[size_t(i)].bCounter && IsGoodsOf(code, rows[size_t(i)]))
                return i;
        return -1;
    };

    // What each row has got so far, for the next line of it.
    struct CRunning
    {
        // An index and not a pointer: m_receipts grows during the loop and may move its elements.
        size_t nReceipt = 0;
        double onHand = 0;
    };
    std::map<int, CRunning> running;    // by row Id
    // New goods have no row Id of their own to be told apart by, hence a key made from their text.
    std::map<QString, size_t> newGoods; // folded name + EAN: its receipt

    m_lines.reserve(invoice.lines.size());
    for (const CInvoiceLine& source : invoice.lines) {
        CLine line;
        line.nLine = source.nLine;
        line.strName = source.strName;
        line.strCode =
            !source.strSellerCode.isEmpty() ? source.strSellerCode : source.strStandardCode;
        line.strInvoiced =
            source.strQuantity +
            (source.strUnitCode.isEmpty() ? QString() : QLatin1Char(' ') + source.strUnitCode);
        const QString strGtin = CInvoiceFile::GtinDigits(source.strStandardCode);
        // The key under which a code is remembered and found again. The "#" and "=" keep the three
        // sources apart: a GTIN 123 gives "#123" and can't be taken for a seller's code "123".
        // Codes remembered under another form of key would no longer be found.
        line.strKey = !source.strSellerCode.isEmpty() ? source.strSellerCode
                      : !strGtin.isEmpty()            ? QLatin1Char('#') + strGtin
                                                      : QLatin1Char('=') + source.strName.trimmed();
        const auto choiceIt = choices.find(source.nLine);
        const CChoice choice = choiceIt != choices.end() ? choiceIt->second : CChoice();
        // Records the line but can't end its turn; each caller must follow it with continue, or
        // the line would be recorded twice.
        const auto leaveOut = [&](const QString& strReason) {
            line.status = Status::LeftOut;
            line.strReason = strReason;
            m_lines.push_back(line);
        };

        // Comes first, so that the user's decision is the reason shown even when another check
        // would also leave the line out.
        if (choice.kind == CChoice::Kind::LeaveOut) {
            leaveOut(Msg::InvoiceLeftByUser);
            continue;
        }
        if (!source.bQuantity) {
            leaveOut(source.strQuantity.isEmpty()
                         ? Msg::InvoiceNoQuantity
                         : Msg::InvoiceQuantityNotFigure.arg(source.strQuantity));
            continue;
        }
        // Compared only when both the line and the invoice name a currency.
        if (!source.strCurrency.isEmpty() && !invoice.strCurrency.isEmpty() &&
            source.strCurrency != invoice.strCurrency) {
            leaveOut(Msg::InvoiceLineCurrency.arg(source.strCurrency));
            continue;
        }
        if (IsServiceCode(source.strUnitCode)) {
            leaveOut(Msg::InvoiceService);
            continue;
        }
        if (source.quantity == 0) {
            leaveOut(Msg::InvoiceZeroQuantity);
            continue;
        }
        // One unit at -5 is a deduction and brings no goods. A quantity of -1 at a price of 5
        // passes and takes goods back.
        if (source.bPrice && source.unitPrice < 0 && source.quantity > 0) {
            leaveOut(Msg::InvoiceAllowanceLine);
            continue;
        }
        // Credit notes may write their quantities with either sign: 3 and -3 both become -3. An
        // ordinary invoice keeps the sign it has.
        const double signedQuantity =
            invoice.bCredit ? -std::fabs(source.quantity) : source.quantity;

        // Which goods.
        int nRow = -1;
        bool bAdd = false;
        // Looked up even when the goods are found another way, because its pack size is still
        // wanted further down.
        const CSupplierCode* pCode = remembered.value(line.strKey, nullptr);
        // The order is one of precedence: the user's choice, the GTIN, then the remembered code. A
        // chosen row that is gone or is a counter's gives -1 and falls through to the search by
        // name.
        if (choice.kind == CChoice::Kind::Row) {
            nRow = byId.value(choice.nRowId, -1);
        } else if (choice.kind == CChoice::Kind::AddGoods) {
            bAdd = true;
        } else if (!strGtin.isEmpty() && byGtin.contains(strGtin)) {
            nRow = byGtin.value(strGtin);
        } else if (pCode) {
            nRow = rowOfCode(*pCode);
            // This reason stays if the line ends up Unknown, but a suggestion by name replaces it.
            if (nRow < 0)
                line.strReason = Msg::InvoiceCodeGoodsGone.arg(
                    pCode->strEan.isEmpty() ? pCode->strNazov : pCode->strEan);
        }
        if (nRow < 0 && !bAdd) {
            // Both -1, a shared name, and -2, no such name, mean there is nothing to suggest. A
            // single match is still only a suggestion: it makes no receipt until a choice names
            // the row.
            const int nByName = byName.value(FoldForSearch(source.strName.trimmed()), -2);
            if (nByName >= 0) {
                line.status = Status::Suggested;
                line.nRowId = rows[size_t(nByName)].nId;
                line.strGoods = rows[size_t(nByName)].strNazov;
                line.strReason = Msg::InvoiceSuggested;
            } else {
                line.status = Status::Unknown;
                if (line.strReason.isEmpty())
                    line.strReason = Msg::InvoiceUnknown;
            }
            m_lines.push_back(line);
            continue;
        }

        // The goods: a row, or new goods named as the line.
        CSheetRow goods;
        if (bAdd) {
            goods.strNazov = CutText(source.strName.trimmed().isEmpty() ? line.strCode
                                                                        : source.strName.trimmed(),
                                     GoodsNameMaxChars);
            const QString strStandard = source.strStandardCode.trimmed();
            // Kept as the invoice writes it, leading zeros included. A longer code is dropped and
            // the goods get no EAN.
            if (!strGtin.isEmpty() && strStandard.size() <= 15)
                goods.strEan = strStandard;
            goods.strJednotka = UnitOfCode(source.strUnitCode);
            if (goods.strJednotka.isEmpty())
                goods.strJednotka = DefaultUnit();
            // Marked as not filled in, which differs from 0; the amount received travels in the
            // receipt.
            goods.startKs = EMPTY_FIGURE;
            goods.prijemKs = EMPTY_FIGURE;
            goods.koniecKs = EMPTY_FIGURE;
            goods.nakupnaCena = EMPTY_FIGURE;
        } else {
            goods = rows[size_t(nRow)];
        }
        line.nRowId = goods.nId;
        line.strGoods = goods.strNazov;
        line.strJednotka = goods.strJednotka.isEmpty() ? DefaultUnit() : goods.strJednotka;

        // The goods' units in one invoiced unit.
        float balenie = !IsEmptyFigure(choice.balenie) ? choice.balenie
                        : pCode                        ? pCode->balenie
                                                       : EMPTY_FIGURE;
        // Written as !(x > 0) so that a NaN is dropped along with zero and negatives. The unit
        // codes below then decide.
        if (!IsEmptyFigure(balenie) && !(balenie > 0))
            balenie = EMPTY_FIGURE;
        // Zero stands for "not known" and leads to NeedsPack.
        double factor = 0;
        if (!IsEmptyFigure(balenie)) {
            factor = balenie;
        } else if (IsPieceCode(source.strUnitCode) || source.strUnitCode.isEmpty()) {
            // An invoice line with no unit code is read as pieces too. Goods kept in a measure get
            // no factor here, as a piece doesn't say how much it holds.
            if (!UnitMeasure(line.strJednotka))
                factor = 1;
        } else if (std::optional<CMeasure> measure = MeasureOfCode(source.strUnitCode)) {
            // Of a thousand units: a millilitre's portion of a litre would read as the figure
            // that is not filled in.
            measure->amount *= 1000;
            // Undoes the thousandfold above: a portion of 10 for a thousand units is a factor of
            // 0.01 for one.
            if (const std::optional<float> portion = PortionOfGoods(*measure, goods))
                factor = double(*portion) / 1000;
        }
        line.balenie = balenie;
        if (!(factor > 0) || !std::isfinite(factor)) {
            line.status = Status::NeedsPack;
            line.strReason =
                IsPackCode(source.strUnitCode)
                    ? Msg::InvoiceNeedsPack.arg(source.strUnitCode, line.strJednotka)
                    : Msg::InvoiceUnitNotInGoods.arg(source.strUnitCode, line.strJednotka);
            // No receipt is made for this line, but goods the user chose are still remembered,
            // without a pack size.
            m_lines.push_back(line);
            if (choice.kind != CChoice::Kind::None && !strSupplier.isEmpty())
                m_newCodes.push_back({strSupplier, line.strKey, goods.strEan.trimmed(),
                                      goods.strNazov, EMPTY_FIGURE});
            continue;
        }
        // Five boxes of 24 at 12.00 a box become 120 pieces at 0.50, so quantity times price stays
        // 60. The check above guarantees a factor over zero for the division.
        line.quantity = Tidy(signedQuantity * factor);
        line.bPrice = source.bPrice;
        line.unitPrice = source.bPrice ? source.unitPrice / factor : 0;
        line.status = bAdd ? Status::New : Status::Matched;

        // The row's receipt: its quantity and the purchase price after it.
        CRowReceipt* pReceipt = nullptr;
        // The stock before this line, which the purchase price is worked out from.
        double onHand = 0;
        if (bAdd) {
            // Lines with the same name and EAN add up in one receipt instead of creating the goods
            // twice. The line break keeps name and EAN from running together.
            const QString strKey = FoldForSearch(goods.strNazov) + QLatin1Char('\n') + goods.strEan;
            const auto it = newGoods.find(strKey);
            if (it == newGoods.end()) {
                newGoods.emplace(strKey, m_receipts.size());
                // Id 0 goes with the full description of the goods; a receipt for an existing row
                // carries its Id and a blank row instead.
                m_receipts.push_back({0, 0, EMPTY_FIGURE, goods});
                pReceipt = &m_receipts.back();
            } else {
                pReceipt = &m_receipts[it->second];
                onHand = pReceipt->quantity;
            }
        } else {
            auto it = running.find(goods.nId);
            if (it == running.end()) {
                const double start = IsEmptyFigure(goods.startKs) ? 0 : goods.startKs;
                const double prijem = IsEmptyFigure(goods.prijemKs) ? 0 : goods.prijemKs;
                // The size is taken before the push_back below, so it is the index the new receipt
                // will get. Swapping the two would point one past it.
                it = running.emplace(goods.nId, CRunning{m_receipts.size(), start + prijem}).first;
                m_receipts.push_back({goods.nId, 0, goods.nakupnaCena, CSheetRow()});
            }
            pReceipt = &m_receipts[it->second.nReceipt];
            onHand = it->second.onHand;
            // Raised after onHand was copied, so a line doesn't count itself: with 12 in stock and
            // 5 coming, this line sees 12 and the row's next one 17.
            it->second.onHand += line.quantity;
        }
        // Starts from the price the previous line left. A line without a price adds its quantity
        // and leaves the purchase price alone.
        if (line.bPrice)
            pReceipt->purchasePrice = PurchasePriceAfter(method, onHand, pReceipt->purchasePrice,
                                                         line.quantity, line.unitPrice);
        pReceipt->quantity += line.quantity;
        m_lines.push_back(line);

        // Remembered: what the user chose, and a pack size set.
        if ((choice.kind != CChoice::Kind::None || !IsEmptyFigure(choice.balenie)) &&
            !strSupplier.isEmpty())
            m_newCodes.push_back(
                {strSupplier, line.strKey, goods.strEan.trimmed(), goods.strNazov, balenie});
    }
    // True even when lines are unknown or lack a pack size; AllMatched() answers that.
    return true;
}
