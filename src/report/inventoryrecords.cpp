/*
 * Turns the data of a stocktaking into one of two printed records, Supis or Zapis, and can save it
 * as a PDF. SupisTable or ZapisTable first makes every line of the table as finished texts, with
 * the cents it adds to the sums carried from page to page; PaginateRecord then cuts the lines into
 * pages by counting rows, and OnPrint draws one page at a time. Paginate has to run before
 * OnPrint, which draws nothing for a page it does not know. Pages are cut before anything is
 * drawn, so HeaderRows and ClosingRows must agree row for row with DrawHeaderBlock and
 * DrawClosing.
 */
#include "report/inventoryrecords.h"

#include <algorithm>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "report/printinfo.h"
#include "report/printtable.h"
#include "res/messages.h"
#include "sheet/figures.h"
#include "sheet/inventoryrules.h"

namespace {

// Where the table of the first page's header begins; the title stands above it.
constexpr int kTop = 1500;
constexpr int kTitleFontHeight = -280; // 14 points
constexpr int kHeaderLabelWidth = 3000;
// A column of names takes what the others leave, but never less.
constexpr int kMinNameWidth = 2000;
// What a value not filled in prints: a line to write it on by hand.
const QString kFillIn = QStringLiteral("………………………");

QString QuantityText(double value)
{
    return FormatFigure(value);
}

// A price to the cent, with more decimals where it has them (0,0125).
QString PriceText(double price)
{
    // The price is valued as one piece, through the same function as the rows, and compared with
    // the price itself. 11.6999998 is 1169.99998 cents, within a thousandth of 1170, and prints as
    // whole cents; 0.0125 is 1.25 cents, a quarter off, and goes on to the four decimals.
    const qint64 cents = ValueCents(1, price);
    // A price stored in single precision: 11.7 is 11.69999980..., whole cents all the same.
    if (qAbs(price * 100 - double(cents)) < 1e-3)
        return CentsText(cents);
    QString strText = QString::number(price, 'f', 4);
    // Only zeros at the end go: 0.1250 prints as 0,125.
    while (strText.endsWith(QLatin1Char('0')))
        strText.chop(1);
    return strText.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString OrFillIn(const QString& strText)
{
    // A value of spaces alone counts as not filled in.
    return strText.trimmed().isEmpty() ? kFillIn : strText.trimmed();
}

QString DateTimeText(const QDateTime& when)
{
    return when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : kFillIn;
}

QString PlaceName(const QString& strPlace)
{
    return strPlace.trimmed().isEmpty() ? QString(Msg::RecordNoPlace)
                                        : Msg::RecordPlace.arg(strPlace.trimmed());
}

// The places of the rows in the order the file lists them, then those only rows name, then the
// rows without a place.
std::vector<QString> PlaceOrder(const CRecordData& data)
{
    // Names are compared trimmed, and each stands here once, so the tables that loop over this
    // order meet every row under exactly one place. With A, B and C listed and rows in C, X, A and
    // nowhere, the order is A, C, X and the empty name.
    std::vector<QString> order;
    auto add = [&order](const QString& strPlace) {
        if (std::find(order.begin(), order.end(), strPlace) == order.end())
            order.push_back(strPlace);
    };
    for (const CRecordPlace& place : data.places) {
        const QString strName = place.strName.trimmed();
        const bool bUsed = std::any_of(data.rows.begin(), data.rows.end(),
                                       [&](const CRecordRow& r) { return r.strPlace.trimmed() == strName; });
        // A listed place with no rows is left out.
        if (bUsed && !strName.isEmpty())
            add(strName);
    }
    for (const CRecordRow& row : data.rows) {
        if (!row.strPlace.trimmed().isEmpty())
            add(row.strPlace.trimmed());
    }
    if (std::any_of(data.rows.begin(), data.rows.end(),
                    [](const CRecordRow& r) { return r.strPlace.trimmed().isEmpty(); }))
        order.push_back(QString());
    return order;
}

std::optional<double> PlaceNorm(const CRecordData& data, const QString& strPlace)
{
    // Expects a trimmed name, as PlaceOrder gives it. The first place of that name decides, even
    // if another of the same name follows.
    for (const CRecordPlace& place : data.places) {
        if (place.strName.trimmed() == strPlace)
            return place.norm;
    }
    return std::nullopt;
}

// "Uzavretá dňa …" of a closed stocktaking: its latest closing.
QString ClosedText(const CRecordHeader& h)
{
    // The last closing in the list wins, so the history must be in order of time. The header's own
    // time serves only when the history holds no closing.
    QDateTime when = h.closed;
    for (const CRecordEvent& event : h.history) {
        if (event.kind == CRecordEvent::Kind::Closed)
            when = event.when;
    }
    return Msg::RecordClosedOn.arg(DateTimeText(when));
}

// A blank text for every column, so callers may fill by index only those they need. The carried
// sums stay empty, which PaginateRecord takes as adding nothing.
CRecordLine Line(CRecordLine::Kind kind, size_t nColumns)
{
    CRecordLine line;
    line.kind = kind;
    line.texts.resize(nColumns);
    return line;
}

CRecordLine Heading(const QString& strText, CRecordLine::Kind kind, size_t nColumns)
{
    CRecordLine line = Line(kind, nColumns);
    // Column 1 is the goods column in both tables; OnPrint lets the text run on from there to the
    // table's right edge.
    line.texts[1] = strText;
    return line;
}

// For rows listed outside their place's group, where no heading names the place.
QString NameWithPlace(const CRecordRow& row)
{
    return row.strPlace.trimmed().isEmpty()
               ? row.strGoods
               : QStringLiteral("%1 (%2)").arg(row.strGoods, row.strPlace.trimmed());
}

// Titles and widths must be equally many, one for each column. Each title has two lines, the
// second often blank.
void Columns(CRecordTable& table, const std::vector<std::pair<QString, QString>>& titles,
             const std::vector<int>& widths)
{
    for (const auto& [strFirst, strSecond] : titles) {
        table.titles[0].push_back(strFirst);
        table.titles[1].push_back(strSecond);
    }
    table.widths = widths;
    // A width of 0 marks the column that takes what is left, the names, and only that one is set
    // to the left here. Widths 600, 0, 1750 give right, left, right; the callers then turn off the
    // other columns of texts.
    for (size_t k = 0; k < widths.size(); ++k)
        table.figures.push_back(k == 0 || widths[k] != 0);
}

} // namespace

// Each row lands in exactly one of three parts: counted with a price, by place and with subtotals;
// counted without a price; not counted. The total stands after the first part, as only those rows
// have a value, and the numbering runs on through all three.
CRecordTable SupisTable(const CRecordData& data)
{
    CRecordTable table;
    Columns(table,
            {{Msg::RecordColumnNumber, QString()},
             {Msg::RecordColumnGoods, QString()},
             {Msg::RecordColumnEan, QString()},
             {Msg::RecordColumnUnit, QString()},
             {Msg::RecordColumnCounted, Msg::RecordColumnQuantity},
             {Msg::RecordColumnPurchase, Msg::RecordColumnPrice},
             {Msg::RecordColumnValue, Msg::RecordColumnAtPurchase}},
            {600, 0, 1750, 650, 1300, 1200, 1500});
    table.figures[2] = false; // the EAN code and the unit are texts
    table.figures[3] = false;
    // Column 6 is the value. Each row's carried list has one entry for each column named here, in
    // the same order.
    table.carriedColumns = {6};
    const size_t n = table.widths.size();
    int nNumber = 0;
    qint64 total = 0;
    using K = CRecordLine::Kind;
    for (const QString& strPlace : PlaceOrder(data)) {
        qint64 subtotal = 0;
        // The heading waits for the first row with a value, so a place with none gets neither a
        // heading nor a subtotal.
        bool bAny = false;
        for (const CRecordRow& row : data.rows) {
            if (row.strPlace.trimmed() != strPlace || !row.counted || !row.price)
                continue;
            if (!bAny)
                table.lines.push_back(Heading(PlaceName(strPlace), K::Place, n));
            bAny = true;
            // Each row is turned into cents first and the cents are added, so the printed values
            // add up to the printed subtotal exactly: 1,20 and 0,35 give 1,55.
            const qint64 value = ValueCents(*row.counted, *row.price);
            CRecordLine line = Line(K::Row, n);
            line.texts = {QString::number(++nNumber), row.strGoods, row.strEan, row.strUnit,
                          QuantityText(*row.counted), PriceText(*row.price), CentsText(value)};
            line.carried = {value};
            table.lines.push_back(std::move(line));
            subtotal += value;
        }
        if (bAny) {
            // Carries nothing: its rows have been added to the page sums already and would count
            // twice.
            CRecordLine line = Line(K::Subtotal, n);
            line.texts[1] = Msg::RecordPlaceSubtotal.arg(
                strPlace.isEmpty() ? QString(Msg::RecordNoPlace) : strPlace);
            line.texts[6] = CentsText(subtotal);
            table.lines.push_back(std::move(line));
        }
        total += subtotal;
    }
    CRecordLine totalLine = Line(K::Total, n);
    totalLine.texts[1] = Msg::RecordTotal;
    totalLine.texts[6] = CentsText(total);
    // Added even when there are no rows, so the table always has at least one line.
    table.lines.push_back(std::move(totalLine));

    // Counted goods without a purchase price: listed, never valued at 0.
    for (const CRecordRow& row : data.rows) {
        if (!row.counted || row.price)
            continue;
        // The count is also the test for the first such row, which puts the section's heading
        // above it. Warning reads the same count later.
        if (table.nUnvalued++ == 0)
            table.lines.push_back(Heading(Msg::RecordUnvaluedSection, K::Section, n));
        CRecordLine line = Line(K::Row, n);
        line.texts = {QString::number(++nNumber), NameWithPlace(row), row.strEan, row.strUnit,
                      QuantityText(*row.counted), QString(), Msg::RecordUnvalued};
        line.carried = {0};
        table.lines.push_back(std::move(line));
    }
    for (const CRecordRow& row : data.rows) {
        // The price does not matter here: a row not counted goes to this part with or without one.
        if (row.counted)
            continue;
        if (table.nNotCounted++ == 0)
            table.lines.push_back(Heading(Msg::RecordNotCountedSection, K::Section, n));
        CRecordLine line = Line(K::Row, n);
        line.texts = {QString::number(++nNumber), NameWithPlace(row), row.strEan, row.strUnit,
                      Msg::RecordNotCounted, row.price ? PriceText(*row.price) : QString(),
                      QString()};
        line.carried = {0};
        table.lines.push_back(std::move(line));
    }
    return table;
}

// Sorts the rows into the same three parts as SupisTable, but sets the counted state against the
// book state. Columns 8 to 10 hold the quantities of loss within the norm, manko and prebytok, and
// columns 11 to 13 their values in the same order, which the loops over k rely on.
CRecordTable ZapisTable(const CRecordData& data)
{
    CRecordTable table;
    Columns(table,
            {{Msg::RecordColumnNumber, QString()},
             {Msg::RecordColumnGoods, QString()},
             {Msg::RecordColumnUnit, QString()},
             {Msg::RecordColumnPurchase, Msg::RecordColumnPrice},
             {Msg::RecordColumnBook, Msg::RecordColumnState},
             {Msg::RecordColumnActual, Msg::RecordColumnState},
             {Msg::RecordColumnDifference, QString()},
             {Msg::RecordColumnNorm, Msg::RecordColumnPercent},
             {Msg::RecordColumnNormLoss, Msg::RecordColumnInNorm},
             {Msg::RecordColumnManko, QString()},
             {Msg::RecordColumnPrebytok, QString()},
             {Msg::RecordColumnNormValue, Msg::RecordColumnWorth},
             {Msg::RecordColumnManko, Msg::RecordColumnWorth},
             {Msg::RecordColumnPrebytok, Msg::RecordColumnWorth}},
            {500, 0, 600, 1050, 1100, 1100, 1100, 750, 1100, 1100, 1100, 1200, 1200, 1200});
    table.figures[2] = false;
    table.carriedColumns = {11, 12, 13};
    const size_t n = table.widths.size();
    using K = CRecordLine::Kind;

    // A pass of its own before any line is made, since whether rows need the mark depends on all
    // of them. Rows without a count or a starting state are in neither number.
    for (const CRecordRow& row : data.rows) {
        if (row.counted && row.start)
            (row.tillSold ? table.nWithTill : table.nWithoutTill)++;
    }
    // The star sets apart rows without till sales, and is needed only when both sorts are in one
    // table. DrawClosing explains it under the same condition.
    const bool bMark = table.nWithTill > 0 && table.nWithoutTill > 0;

    int nNumber = 0;
    std::vector<qint64> total(3, 0);
    // The row must have a count, which is read without a test; both callers skip the rows without
    // one. The values are added to the sums given, so each place can keep its own.
    auto rowLine = [&](const CRecordRow& row, const std::optional<double>& placeNorm,
                       bool bWithPlace, std::vector<qint64>& sums) {
        CRecordLine line = Line(K::Row, n);
        // Set before the early return below, so a row without a book state also has an entry for
        // each carried column.
        line.carried = {0, 0, 0};
        line.texts[0] = QString::number(++nNumber);
        line.texts[1] = (bWithPlace ? NameWithPlace(row) : row.strGoods) +
                        (bMark && !row.tillSold ? QStringLiteral(" *") : QString());
        line.texts[2] = row.strUnit;
        line.texts[3] = row.price ? PriceText(*row.price) : QString();
        const std::optional<double> book = BookState(row.start, row.received, row.tillSold);
        line.texts[4] = book ? QuantityText(*book) : QString(Msg::RecordNoBookState);
        line.texts[5] = QuantityText(*row.counted);
        const std::optional<double> norm = EffectiveNorm(row.norm, placeNorm);
        line.texts[7] = norm ? FormatFigure(*norm) : QString();
        // Without a book state there is no difference to split: the row shows its count and the
        // note, leaves the rest blank and adds nothing to the sums.
        if (!book)
            return line;
        // The last figure is the starting state plus what was received, a missing one counting as
        // 0: a start of 10 and no receipts give 10.
        const CDifferenceSplit split = SplitDifference(
            *book, *row.counted, norm, row.start.value_or(0) + row.received.value_or(0));
        line.texts[6] = QuantityText(split.difference);
        const double parts[3] = {split.normLoss, split.manko, split.prebytok};
        for (int k = 0; k < 3; ++k) {
            // A part of zero is left blank, so the eye finds the differences.
            line.texts[size_t(8 + k)] = parts[k] != 0 ? QuantityText(parts[k]) : QString();
            // A part that is not zero but has no price says so in the value column instead of
            // showing 0, and neither the sums nor the carried values change.
            if (!row.price) {
                if (parts[k] != 0)
                    line.texts[size_t(11 + k)] = Msg::RecordUnvalued;
                continue;
            }
            const qint64 value = ValueCents(parts[k], *row.price);
            line.carried[size_t(k)] = value;
            sums[size_t(k)] += value;
            if (parts[k] != 0)
                line.texts[size_t(11 + k)] = CentsText(value);
        }
        return line;
    };
    // Carried stays empty here too, so subtotals and the total do not enter the page sums a second
    // time.
    auto sumLine = [&](K kind, const QString& strText, const std::vector<qint64>& sums) {
        CRecordLine line = Line(kind, n);
        line.texts[1] = strText;
        for (int k = 0; k < 3; ++k)
            line.texts[size_t(11 + k)] = CentsText(sums[size_t(k)]);
        return line;
    };

    for (const QString& strPlace : PlaceOrder(data)) {
        std::vector<qint64> sums(3, 0);
        bool bAny = false;
        // Looked up once for each place; the rows' own norms are weighed against it in rowLine.
        const std::optional<double> placeNorm = PlaceNorm(data, strPlace);
        for (const CRecordRow& row : data.rows) {
            if (row.strPlace.trimmed() != strPlace || !row.counted || !row.price)
                continue;
            if (!bAny)
                table.lines.push_back(Heading(PlaceName(strPlace), K::Place, n));
            bAny = true;
            table.lines.push_back(rowLine(row, placeNorm, false, sums));
        }
        if (bAny) {
            table.lines.push_back(sumLine(
                K::Subtotal,
                Msg::RecordPlaceSubtotal.arg(strPlace.isEmpty() ? QString(Msg::RecordNoPlace)
                                                                : strPlace),
                sums));
            // The total is made of the subtotals in cents, so it always equals their sum as
            // printed.
            for (int k = 0; k < 3; ++k)
                total[size_t(k)] += sums[size_t(k)];
        }
    }
    table.lines.push_back(sumLine(K::Total, Msg::RecordTotal, total));

    // rowLine needs sums to add to, but rows without a price add nothing, so these stay at zero
    // and are not printed.
    std::vector<qint64> none(3, 0);
    for (const CRecordRow& row : data.rows) {
        if (!row.counted || row.price)
            continue;
        if (table.nUnvalued++ == 0)
            table.lines.push_back(Heading(Msg::RecordUnvaluedSection, K::Section, n));
        // These rows come from any place, so each one looks up the norm of its own and shows the
        // place beside the name.
        table.lines.push_back(rowLine(row, PlaceNorm(data, row.strPlace.trimmed()), true, none));
    }
    for (const CRecordRow& row : data.rows) {
        if (row.counted)
            continue;
        if (table.nNotCounted++ == 0)
            table.lines.push_back(Heading(Msg::RecordNotCountedSection, K::Section, n));
        CRecordLine line = Line(K::Row, n);
        // A row not counted has no difference, so only its price and book state are shown, and
        // zeros keep the carried list complete.
        line.carried = {0, 0, 0};
        line.texts[0] = QString::number(++nNumber);
        line.texts[1] = NameWithPlace(row);
        line.texts[2] = row.strUnit;
        line.texts[3] = row.price ? PriceText(*row.price) : QString();
        const std::optional<double> book = BookState(row.start, row.received, row.tillSold);
        line.texts[4] = book ? QuantityText(*book) : QString(Msg::RecordNoBookState);
        line.texts[5] = Msg::RecordNotCounted;
        table.lines.push_back(std::move(line));
    }
    return table;
}

// The first two counts are the rows free for table lines, the third what the closing block takes.
// 25 plain lines with 10 and 12 rows make pages of 10, 12 and 3 lines. The last has 12 + 1 - 3 =
// 10 rows left, so a closing block of 8 goes under it and one of 11 gets a page to itself.
std::vector<CRecordPage> PaginateRecord(const CRecordTable& table, int nFirstRows, int nNextRows,
                                        int nClosingRows)
{
    std::vector<CRecordPage> pages;
    const int nLines = int(table.lines.size());
    std::vector<qint64> sums(table.carriedColumns.size(), 0);
    int i = 0;
    // The body runs at least once, so even a table without lines has a page and pages.back() below
    // is valid.
    do {
        CRecordPage page;
        const bool bFirst = pages.empty();
        // With two rows at least, a page keeps one line even after a heading has moved on, so each
        // turn gets further and the loop ends. This also covers a header so long that the first
        // page's count comes out negative.
        const int nRoom = qMax(2, bFirst ? nFirstRows : nNextRows);
        page.nFirst = i;
        page.nEnd = qMin(nLines, i + nRoom);
        // A heading stays with the rows under it.
        const CRecordLine::Kind last =
            page.nEnd > page.nFirst ? table.lines[size_t(page.nEnd) - 1].kind : CRecordLine::Kind::Row;
        // Only when lines remain after this page, and never the page's only line, or the page
        // would be empty and the loop would stand still.
        if (page.nEnd < nLines && page.nEnd - page.nFirst > 1 &&
            (last == CRecordLine::Kind::Place || last == CRecordLine::Kind::Section))
            --page.nEnd;
        // The sums before this page's lines, and below those after them; each page's carried-in
        // row thus repeats the carried-out row of the page before.
        page.in = sums;
        for (int k = page.nFirst; k < page.nEnd; ++k) {
            const CRecordLine& line = table.lines[size_t(k)];
            for (size_t c = 0; c < line.carried.size() && c < sums.size(); ++c)
                sums[c] += line.carried[c];
        }
        page.out = sums;
        page.bCarryIn = !bFirst && page.nFirst < nLines;
        page.bCarryOut = page.nEnd < nLines;
        i = page.nEnd;
        if (i >= nLines) {
            // The row kept for carrying out is free on the last page.
            const int nLeft = nRoom + 1 - (page.nEnd - page.nFirst);
            // The rows left must hold the whole closing block, signatures included, as it is not
            // split between pages.
            page.bClosing = nLeft >= nClosingRows;
        }
        pages.push_back(page);
    } while (i < nLines);
    // The added page has no lines, by which OnPrint knows to draw no table on it.
    if (!pages.back().bClosing) {
        CRecordPage closing;
        closing.nFirst = closing.nEnd = nLines;
        closing.in = closing.out = sums;
        closing.bClosing = true;
        pages.push_back(closing);
    }
    return pages;
}

// Makes the table and the header's lines at once, so they hold the data as they were at this
// moment. Each pair of label and value takes one printed row, as HeaderRows counts them.
CRecordPrint::CRecordPrint(RecordKind kind, const CRecordData& data)
    : m_kind(kind), m_data(data),
      m_table(kind == RecordKind::Supis ? SupisTable(data) : ZapisTable(data))
{
    const CRecordHeader& h = data.header;
    const CRecordShop& shop = h.shop;
    // A name of several lines is joined into one row, blank lines left out: the shop's name over
    // its street prints as both with a comma between.
    QStringList nameLines = shop.strName.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& strLine : nameLines)
        strLine = strLine.trimmed();
    nameLines.removeAll(QString());
    m_headerLines.emplace_back(Msg::RecordLabelShop, OrFillIn(nameLines.join(QStringLiteral(", "))));
    m_headerLines.emplace_back(Msg::RecordLabelSeat, OrFillIn(shop.strSidlo));
    // The three numbers keep their order and places; one that is missing prints as a line to write
    // on.
    QStringList ids;
    for (const QString& strId : {shop.strIco, shop.strDic, shop.strIcDph})
        ids << OrFillIn(strId);
    QString strIds = ids.join(QStringLiteral(" · "));
    // Without the shop's identity nothing is known about VAT, so the brackets are left out rather
    // than print a guess.
    if (h.bHasIdentity)
        strIds += QStringLiteral(" (%1)").arg(shop.bVatPayer ? QString(Msg::RecordVatPayer)
                                                             : QString(Msg::RecordNotVatPayer));
    m_headerLines.emplace_back(Msg::RecordLabelIds, strIds);
    m_headerLines.emplace_back(Msg::RecordLabelKind, Msg::RecordKindOfCount);
    m_headerLines.emplace_back(Msg::RecordLabelAsOf,
                               h.asOf.isValid() ? QLocale().toString(h.asOf, QLocale::ShortFormat)
                                                : kFillIn);
    m_headerLines.emplace_back(Msg::RecordLabelStarted, DateTimeText(h.started));
    m_headerLines.emplace_back(Msg::RecordLabelEnded, DateTimeText(h.ended));
    m_headerLines.emplace_back(Msg::RecordLabelResponsible, OrFillIn(h.strResponsible));
    m_headerLines.emplace_back(Msg::RecordLabelCounters,
                               OrFillIn(h.counters.join(QStringLiteral(", "))));
    m_headerLines.emplace_back(Msg::RecordLabelValuation,
                               (shop.bVatPayer ? Msg::RecordValuationVat : Msg::RecordValuation)
                                   .arg(h.strCurrency));
    // The state now, then every closing and reopening in their order: a record printed after a
    // reopening says so, with the reason given.
    m_headerLines.emplace_back(Msg::RecordLabelState, h.bClosed ? ClosedText(h)
                                                                : QString(Msg::RecordNotClosed));
    for (const CRecordEvent& event : h.history) {
        // No label: these rows belong to the state above them.
        m_headerLines.emplace_back(
            QString(), event.kind == CRecordEvent::Kind::Closed
                           ? Msg::RecordClosedOn.arg(DateTimeText(event.when))
                           : Msg::RecordReopenedOn.arg(DateTimeText(event.when), event.strReason));
    }
    // Names the groups of data that were not filled in, so a record printed early shows what it
    // lacks. The sentence goes in the label's place with an empty value, and so prints bold.
    QStringList missing;
    if (!h.bHasIdentity)
        missing << Msg::RecordMissingShop;
    if (!h.bHasStocktakingData)
        missing << Msg::RecordMissingInfo;
    if (!h.bHasPrices)
        missing << Msg::RecordMissingPrices;
    if (!missing.isEmpty())
        m_headerLines.emplace_back(Msg::RecordNotFilled.arg(missing.join(QStringLiteral(", "))),
                                   QString());
}

QString CRecordPrint::Title(RecordKind kind)
{
    return kind == RecordKind::Supis ? Msg::RecordSupisTitle : Msg::RecordZapisTitle;
}

// WriteClosingSupis cuts the last four characters off this name, so the ending must keep that
// length.
QString CRecordPrint::FileName(RecordKind kind, const CRecordHeader& header)
{
    QString strSeries = header.strSeries;
    if (strSeries.isEmpty())
        strSeries = QStringLiteral("INV");
    return QStringLiteral("%1-%2.pdf")
        .arg(strSeries, kind == RecordKind::Supis ? QString(Msg::RecordFileSupis)
                                                  : QString(Msg::RecordFileZapis));
}

// One paragraph for each kind of trouble, with the number of rows; empty when every row was
// counted and has a price.
QString CRecordPrint::Warning() const
{
    QStringList warnings;
    if (m_table.nUnvalued > 0)
        warnings << Msg::RecordWarnUnvalued.arg(m_table.nUnvalued);
    if (m_table.nNotCounted > 0)
        warnings << Msg::RecordWarnNotCounted.arg(m_table.nNotCounted);
    return warnings.join(QStringLiteral("\n\n"));
}

// Has to come before Paginate, which measures the page and so depends on its orientation. The
// fourteen columns of Zapis need the sheet on its side.
void CRecordPrint::SetUpPrinter(RecordKind kind, QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(kind == RecordKind::Supis ? QPageLayout::Portrait
                                                         : QPageLayout::Landscape);
}

int CRecordPrint::HeaderRows() const
{
    return int(m_headerLines.size());
}

int CRecordPrint::ClosingRows() const
{
    // The person responsible and the counters. With no counter named one signature line is still
    // drawn, so at least two.
    const int nPeople = 1 + qMax(1, int(m_data.header.counters.size()));
    if (m_kind == RecordKind::Supis) {
        const int nNote =
            qMax(2, int(m_data.header.strNote.split(QLatin1Char('\n')).size()));
        // In the order DrawClosing draws them: a gap, the note's label and box, the findings'
        // label and box of 3, a gap, and 2 rows for each signature. A one-line note and one
        // counter give 1 + 1 + 2 + 1 + 3 + 1 + 4 = 13.
        return 1 + 1 + nNote + 1 + 3 + 1 + 2 * nPeople;
    }
    // Two sentences on the basis only when rows with and without till sales are mixed, as
    // DrawClosing prints them.
    const int nBasis = m_table.nWithTill > 0 && m_table.nWithoutTill > 0 ? 2 : 1;
    const int nInvoices = m_data.header.invoices.isEmpty() ? 0 : 1 + int(m_data.header.invoices.size());
    // A gap, three totals, the basis, the norm's sentence, the invoices under their label, a gap,
    // and the signatures with one more for the approval. One basis, no invoices and one counter
    // give 1 + 3 + 1 + 1 + 0 + 1 + 6 = 13.
    return 1 + 3 + nBasis + 1 + nInvoices + 1 + 2 * (nPeople + 1);
}

void CRecordPrint::Paginate(CPrintInfo* pInfo)
{
    // The printer must be set in the info before the call, as its page decides how many rows fit.
    const int nHeight = CPrintTable::PrintableHeight(pInfo->m_pPrinter);
    // Without a painter: this table only tells the height of a row and draws nothing.
    const CPrintTable table(nullptr);
    const int nRowHeight = qMax(1, table.RowHeight());
    const int nRows = (CPrintTable::TableBottom(nHeight) - kTop) / nRowHeight;
    // The first page: the header, a gap, the titles, and a row to carry out; the pages after
    // it: the titles and the rows carried in and out.
    const int nFirst = nRows - HeaderRows() - 1 - 2 - 1;
    // With 50 rows to a page and 16 header lines, the first page has 50 - 16 - 1 - 2 - 1 = 30 rows
    // for lines and each later one 50 - 2 - 2 = 46.
    const int nNext = nRows - 2 - 2;
    m_pages = PaginateRecord(m_table, nFirst, nNext, ClosingRows());
    pInfo->m_nRowsPerPage = nNext;
    pInfo->SetMaxPage(int(m_pages.size()));
}

QString CRecordPrint::FooterText() const
{
    const CRecordHeader& h = m_data.header;
    return QStringLiteral("%1 · %2 · %3")
        .arg(h.strSeries, Title(m_kind), h.bClosed ? ClosedText(h) : QString(Msg::RecordNotClosed));
}

void CRecordPrint::DrawHeaderBlock(QPainter* pDC, int nTop, int nWidth)
{
    CPrintTable table(pDC);
    table.m_nTop = nTop;
    table.AddColumnOfWidth(kHeaderLabelWidth);
    table.AddColumnOfWidth(qMax(1000, nWidth - kHeaderLabelWidth));
    const std::vector<int> aligns = {CPrintTable::TA_LEFT, CPrintTable::TA_LEFT};
    for (int k = 0; k < int(m_headerLines.size()); ++k) {
        const auto& [strLabel, strValue] = m_headerLines[size_t(k)];
        table.SetBorders(false, false, false, false);
        // Each row is drawn twice in the same place, once with the label in bold and once with the
        // value in normal weight, since a call takes one weight for the whole row.
        table.DrawRow(k, {strLabel, QString()}, aligns, CPrintTable::FW_BOLD);
        table.SetBorders(false, false, false, false);
        table.DrawRow(k, {QString(), strValue}, aligns, CPrintTable::FW_NORMAL);
    }
}

// Draws as many rows as ClosingRows counted for this kind; a row added to one must be added to the
// other, or the block may run off the page. Returns the lower edge of what was drawn.
int CRecordPrint::DrawClosing(QPainter* pDC, int nTop, int nRight)
{
    CPrintTable table(pDC);
    table.m_nTop = nTop;
    const int nWidth = nRight - table.m_nLeft;
    table.AddColumnOfWidth(nWidth);
    const std::vector<int> left = {CPrintTable::TA_LEFT};
    int nRow = 1; // a gap under the table
    auto text = [&](const QString& strText, int nWeight) {
        table.SetBorders(false, false, false, false);
        table.DrawRow(nRow++, {strText}, left, nWeight);
    };
    // One frame around all the lines: the sides on each, the top on the first and the bottom on
    // the last. Lines past the end of the list are drawn blank, which leaves room to write by
    // hand.
    auto box = [&](const QStringList& lines, int nLines) {
        for (int k = 0; k < nLines; ++k) {
            table.SetBorders(true, k == nLines - 1, true, k == 0);
            table.DrawRow(nRow++, {lines.value(k)}, left, CPrintTable::FW_NORMAL);
        }
    };
    const CRecordHeader& h = m_data.header;
    if (m_kind == RecordKind::Supis) {
        text(Msg::RecordNote, CPrintTable::FW_BOLD);
        const QStringList note = h.strNote.split(QLatin1Char('\n'));
        box(note, qMax(2, int(note.size())));
        text(Msg::RecordFindings, CPrintTable::FW_BOLD);
        box(QStringList(), 3);
    } else {
        // Added up from the rows' carried cents, so these totals equal the table's total line.
        // Subtotals and headings carry nothing and don't disturb the sum.
        std::vector<qint64> totals(3, 0);
        for (const CRecordLine& line : m_table.lines) {
            for (size_t k = 0; k < line.carried.size() && k < 3; ++k)
                totals[k] += line.carried[k];
        }
        const QString strCurrency = QStringLiteral(" %1").arg(h.strCurrency);
        text(QStringLiteral("%1 %2").arg(Msg::RecordTotalNormLoss, CentsText(totals[0]) + strCurrency),
             CPrintTable::FW_BOLD);
        text(QStringLiteral("%1 %2").arg(Msg::RecordTotalManko, CentsText(totals[1]) + strCurrency),
             CPrintTable::FW_BOLD);
        text(QStringLiteral("%1 %2").arg(Msg::RecordTotalPrebytok,
                                         CentsText(totals[2]) + strCurrency),
             CPrintTable::FW_BOLD);
        if (m_table.nWithTill > 0) {
            text(Msg::RecordBookBasisTill, CPrintTable::FW_NORMAL);
            if (m_table.nWithoutTill > 0)
                text(Msg::RecordBookBasisMixed, CPrintTable::FW_NORMAL);
        } else {
            text(Msg::RecordBookBasisCount, CPrintTable::FW_NORMAL);
        }
        text(Msg::RecordNormBasis, CPrintTable::FW_NORMAL);
        if (!h.invoices.isEmpty()) {
            text(Msg::RecordInvoices, CPrintTable::FW_BOLD);
            for (const QString& strInvoice : h.invoices)
                text(strInvoice, CPrintTable::FW_NORMAL);
        }
    }
    // The gap above the signatures, counted in ClosingRows.
    ++nRow;
    // Who signs, each on a line with the date beside it.
    const int nLabelEnd = table.m_nLeft + qMin(nWidth * 2 / 3, 9000);
    // The label's part ends at two thirds of the width but at 9000 at most: 9600 gives 6400, 15000
    // gives 9000. The date starts 400 after it and runs to the right edge.
    const int nDateAt = nLabelEnd + 400;
    auto sign = [&](const QString& strRole, const QString& strName) {
        const QString strLabel =
            QStringLiteral("%1 %2   %3").arg(strRole, strName.trimmed(), Msg::RecordSignature);
        // An empty row first, room for the hand that signs; with the row of the line itself that
        // makes the two rows counted for each signature.
        ++nRow;
        table.DrawFillIn(nRow, strLabel, table.m_nLeft, nLabelEnd);
        table.DrawFillIn(nRow, Msg::LabelDate, nDateAt, nRight);
        ++nRow;
    };
    sign(Msg::RecordLabelResponsible, h.strResponsible);
    // No names known: one line stays for a counter to fill in.
    if (h.counters.isEmpty())
        sign(Msg::RecordCounter, QString());
    for (const QString& strCounter : h.counters)
        sign(Msg::RecordCounter, strCounter);
    if (m_kind == RecordKind::Zapis)
        sign(Msg::RecordApproved, QString());
    table.EndTable();
    return table.m_nTableBottom;
}

// Draws one page from what Paginate has stored, counting from 1. Everything is placed by row
// number below the table's top, with the same row height that Paginate divided the page by.
void CRecordPrint::OnPrint(QPainter* pDC, CPrintInfo* pInfo)
{
    const int nPage = pInfo->m_nCurPage;
    if (nPage < 1 || nPage > int(m_pages.size()))
        return;
    const CRecordPage& page = m_pages[size_t(nPage) - 1];
    CPrintTable table(pDC);
    const int nPrintableWidth = CPrintTable::PrintableWidth(pDC);
    const int nRoom = nPrintableWidth - 2 * table.m_nLeft;
    int nFixed = 0;
    for (int w : m_table.widths)
        nFixed += w;
    // The column of width 0 gets the rest of the room. In Supis the others take 7000, so a room of
    // 10000 leaves 3000 for the names, while one of 8500 would leave 1500 and they get 2000.
    for (size_t k = 0; k < m_table.widths.size(); ++k) {
        const int nWidth = m_table.widths[k] != 0 ? m_table.widths[k]
                                                  : qMax(kMinNameWidth, nRoom - nFixed);
        table.AddColumnOfWidth(nWidth, m_table.figures[k]);
    }
    const int nTableRight = table.m_nLeft + table.m_arrRights.last();
    table.m_nRight = qMin(nPrintableWidth - table.m_nLeft, nTableRight);
    table.m_nTitleFontHeight = kTitleFontHeight;
    const CRecordHeader& h = m_data.header;
    // Only the first line of the shop's name; the header block of page 1 has it whole.
    table.DrawHeader(pDC, h.shop.strName.split(QLatin1Char('\n')).value(0).trimmed());
    table.DrawTitle(h.strSeries.isEmpty() ? Title(m_kind)
                                          : Msg::RecordTitleOf.arg(Title(m_kind), h.strSeries));

    const int nRowHeight = table.RowHeight();
    int nTop = kTop;
    if (nPage == 1) {
        DrawHeaderBlock(pDC, kTop, nRoom);
        // The header's rows and one empty row, the same that Paginate took off the first page.
        nTop = kTop + (HeaderRows() + 1) * nRowHeight;
    }
    table.m_nTop = nTop;
    // After all the columns are added, because it works on the table as a whole.
    table.FitToWidth(nPrintableWidth);

    std::vector<int> aligns;
    for (size_t k = 0; k < m_table.widths.size(); ++k)
        aligns.push_back(m_table.figures[k] ? CPrintTable::TA_RIGHT : CPrintTable::TA_LEFT);
    int nRow = 0;
    // False on a page that holds the closing block alone, which then starts right at the top.
    if (page.nEnd > page.nFirst) {
        for (int nLine = 0; nLine < 2; ++nLine) {
            table.SetBorders(true, nLine == 1, true, nLine == 0);
            table.DrawRow(nRow++, m_table.titles[nLine], aligns, CPrintTable::FW_BOLD, false);
        }
        // The sums stand in the columns named by carriedColumns, in their order, so the list and
        // the sums must be equally long.
        auto carry = [&](const QString& strText, const std::vector<qint64>& sums) {
            std::vector<QString> texts(m_table.widths.size());
            texts[1] = strText;
            for (size_t c = 0; c < m_table.carriedColumns.size(); ++c)
                texts[size_t(m_table.carriedColumns[c])] = CentsText(sums[c]);
            table.DrawRow(nRow++, texts, aligns, CPrintTable::FW_BOLD);
        };
        if (page.bCarryIn)
            carry(Msg::RecordCarryIn, page.in);
        for (int i = page.nFirst; i < page.nEnd; ++i) {
            const CRecordLine& line = m_table.lines[size_t(i)];
            const bool bBold = line.kind != CRecordLine::Kind::Row;
            if (line.kind == CRecordLine::Kind::Place || line.kind == CRecordLine::Kind::Section) {
                // A heading across the whole table: one box, no rules between its columns.
                const int nColumns = int(m_table.widths.size());
                // Cell by cell, because each needs other borders: the left side only on the first,
                // the right side only on the last. The text in column 1 may run on to the last
                // column, past cells that are blank.
                for (int k = 0; k < nColumns; ++k) {
                    table.SetBorders(k == 0, true, k == nColumns - 1, true);
                    table.SetRunOn(k == 1 ? nColumns - 1 : k);
                    table.DrawCell(nRow, k, line.texts[size_t(k)], CPrintTable::TA_LEFT,
                                   CPrintTable::FW_BOLD);
                }
                ++nRow;
                continue;
            }
            table.DrawRow(nRow++, line.texts, aligns,
                          bBold ? CPrintTable::FW_BOLD : CPrintTable::FW_NORMAL,
                          line.kind != CRecordLine::Kind::Row);
        }
        if (page.bCarryOut)
            carry(Msg::RecordCarryOut, page.out);
    }
    table.EndTable();
    // The block starts under the last row drawn and leaves its own gap. The lower of the two edges
    // is kept as the table's bottom before the footer is drawn.
    if (page.bClosing)
        table.m_nTableBottom =
            qMax(table.m_nTableBottom, DrawClosing(pDC, table.m_nTop + nRow * nRowHeight, nTableRight));
    table.DrawFooter(pDC, nPage, int(m_pages.size()), FooterText());
}

// The page is set up first, then cut into pages, then printed; Paginate measures this printer, so
// the order can't change. The result is that of PrintReportPages.
bool WriteRecordPdf(RecordKind kind, const CRecordData& data, const QString& strPath,
                    bool bArchive)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPath);
    CRecordPrint::SetUpPrinter(kind, printer);
    // PDF/A-1b is the form meant for long keeping; it has the fonts embedded in the file.
    if (bArchive)
        printer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    printer.setDocName(Msg::RecordTitleOf.arg(CRecordPrint::Title(kind), data.header.strSeries));
    printer.setCreator(QStringLiteral("Skladovka"));
    CPrintInfo info;
    info.m_pPrinter = &printer;
    info.m_bDirect = true;
    CRecordPrint pages(kind, data);
    pages.Paginate(&info);
    return PrintReportPages(pages, info);
}

// Returns 64 lower-case hex digits, or an empty string when the file can't be opened or read. A
// caller must test for that before comparing two results.
QString FileSha256(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The file is read piece by piece, so a large one does not have to fit in memory.
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

// Saves the Supis as an archive PDF beside the database and returns its path, or an empty string
// when printing failed. The sheet's closing time must be stored before the call, as both the
// record's state and the file's name take it from the data read here.
QString WriteClosingSupis(CDaoRecordset& set, int nSheet, const QString& strDbPath)
{
    const CRecordData data = ReadRecordData(set, nSheet);
    const QFileInfo db(strDbPath);
    // The closing time to the second is part of the name, so a sheet closed again later gets a new
    // file and the earlier record stays. From stock.db and a record's name X.pdf comes
    // stock-X-uzavreta- with the time and .pdf; chopping four characters takes off the first
    // ending.
    const QString strName =
        QStringLiteral("%1-%2-uzavreta-%3.pdf")
            .arg(db.completeBaseName(),
                 CRecordPrint::FileName(RecordKind::Supis, data.header).chopped(4),
                 data.header.closed.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString strPath = QDir(db.absolutePath()).filePath(strName);
    return WriteRecordPdf(RecordKind::Supis, data, strPath, true) ? strPath : QString();
}
