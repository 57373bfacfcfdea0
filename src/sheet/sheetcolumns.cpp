/*
 * Turns the column table into the texts of cells, totals and headings: an entry's fields decide
 * what is shown, so the functions hold no rule for a single column by name. The table never
 * changes after start-up; SheetColumnCount bounds its shown part, and ExportColumns gives a copy
 * with one more column put in. The lookups scan one of these tables and give an index into that
 * same table. CellText tries the counter-row text before the text rule, and TotalText adds the
 * label and the count of uncounted rows to the sums TotalSum picks.
 */
#include "sheet/sheetcolumns.h"

#include <QtGlobal>

#include "res/messages.h"
#include "res/tr.h"

namespace {

using Text = CSheetColumn::Text;
using Total = CSheetColumn::Total;
using Align = CSheetColumn::Align;

// The report's receipt column is as wide as the counter-row text it shows.
const std::vector<CSheetColumn> kColumns = {
    {"#",
     20,
     "",
     Text::Position,
     nullptr,
     nullptr,
     nullptr,
     false,
     Total::None,
     {"#", ""},
     " 10 ",
     Align::Center},
    {QT_TRANSLATE_NOOP("Column", "Tovar"),
     120,
     QT_TRANSLATE_NOOP("Column", "Tovar"),
     Text::Plain,
     &CSheetRow::strNazov,
     nullptr,
     nullptr,
     false,
     Total::Label,
     {QT_TRANSLATE_NOOP("Column", "Tovar"), ""},
     "Svätovavrinecké č. 1l.",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "Kód EAN"),
     100,
     "...",
     Text::Plain,
     &CSheetRow::strEan,
     nullptr,
     nullptr,
     false,
     Total::NotCounted,
     {QT_TRANSLATE_NOOP("Column", "Kód EAN"), ""},
     "00000000000000",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "MJ"),
     40,
     "...",
     Text::Plain,
     &CSheetRow::strJednotka,
     nullptr,
     nullptr,
     false,
     Total::None,
     {QT_TRANSLATE_NOOP("Column", "MJ"), ""},
     "bal. ",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "Cena za j."),
     70,
     "...",
     Text::Price,
     nullptr,
     &CSheetRow::cenaJ,
     nullptr,
     false,
     Total::None,
     {QT_TRANSLATE_NOOP("Column", "Cena"), QT_TRANSLATE_NOOP("Column", "za j.")},
     "Cena   ",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "Štart ks./l."),
     70,
     "...",
     Text::Quantity,
     nullptr,
     &CSheetRow::startKs,
     nullptr,
     false,
     Total::None,
     {QT_TRANSLATE_NOOP("Column", "Štart"), QT_TRANSLATE_NOOP("Column", "ks./l.")},
     "Štart  ",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "Štart cena"),
     70,
     QT_TRANSLATE_NOOP("Column", "Štart cena"),
     Text::Money,
     nullptr,
     &CSheetRow::startCena,
     nullptr,
     false,
     Total::Start,
     {QT_TRANSLATE_NOOP("Column", "Štart"), QT_TRANSLATE_NOOP("Column", "cena")},
     "Štart  ",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "Príjem ks./l."),
     80,
     QT_TRANSLATE_NOOP("Column", "Stav p. cena"),
     Text::Quantity,
     nullptr,
     &CSheetRow::prijemKs,
     QT_TRANSLATE_NOOP("Column", "Stav počítadla"),
     true,
     Total::Counter,
     {QT_TRANSLATE_NOOP("Column", "Príjem ks./l."), ""},
     "Stav pocitadla",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "Príjem cena"),
     75,
     QT_TRANSLATE_NOOP("Column", "Príjem cena"),
     Text::Money,
     nullptr,
     &CSheetRow::prijemCena,
     "",
     true,
     Total::Receipt,
     {QT_TRANSLATE_NOOP("Column", "Príjem"), QT_TRANSLATE_NOOP("Column", "cena")},
     "Príjem ",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "Koniec ks./l."),
     75,
     "...",
     Text::Quantity,
     nullptr,
     &CSheetRow::koniecKs,
     nullptr,
     false,
     Total::None,
     {QT_TRANSLATE_NOOP("Column", "Koniec"), QT_TRANSLATE_NOOP("Column", "ks./l.")},
     "Koniec ",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "Koniec cena"),
     75,
     QT_TRANSLATE_NOOP("Column", "Koniec cena"),
     Text::Money,
     nullptr,
     &CSheetRow::koniecCena,
     "",
     false,
     Total::End,
     {QT_TRANSLATE_NOOP("Column", "Koniec"), QT_TRANSLATE_NOOP("Column", "cena")},
     "Koniec ",
     Align::Left},
    {QT_TRANSLATE_NOOP("Column", "Predané cena"),
     80,
     QT_TRANSLATE_NOOP("Column", "Predané cena"),
     Text::Money,
     nullptr,
     &CSheetRow::predaneCena,
     nullptr,
     false,
     Total::Sold,
     {QT_TRANSLATE_NOOP("Column", "Predané "), ""},
     "Predané ",
     Align::Left},
    // Where the goods are kept, what they were bought for and the loss allowed on them: the
    // count sheet and the records print them in their own way.
    {QT_TRANSLATE_NOOP("Column", "Miesto"),
     80,
     "...",
     Text::Plain,
     &CSheetRow::strMiesto,
     nullptr,
     nullptr,
     false,
     Total::None,
     {QT_TRANSLATE_NOOP("Column", "Miesto"), ""},
     "Pivnica ",
     Align::Left,
     true},
    {QT_TRANSLATE_NOOP("Column", "Nákupná cena"),
     80,
     "...",
     Text::Money,
     nullptr,
     &CSheetRow::nakupnaCena,
     nullptr,
     false,
     Total::None,
     {QT_TRANSLATE_NOOP("Column", "Nákupná"), QT_TRANSLATE_NOOP("Column", "cena")},
     "Nákupná ",
     Align::Left,
     true},
    {QT_TRANSLATE_NOOP("Column", "Norma úbytku %"),
     80,
     "...",
     Text::Quantity,
     nullptr,
     &CSheetRow::norma,
     nullptr,
     false,
     Total::None,
     {QT_TRANSLATE_NOOP("Column", "Norma"), QT_TRANSLATE_NOOP("Column", "úbytku %")},
     "Norma ",
     Align::Left,
     true},
    {QT_TRANSLATE_NOOP("Column", "Predané podľa pokladne"),
     80,
     "...",
     Text::Quantity,
     nullptr,
     &CSheetRow::pokladnaKs,
     nullptr,
     false,
     Total::None,
     {QT_TRANSLATE_NOOP("Column", "Predané podľa"), QT_TRANSLATE_NOOP("Column", "pokladne")},
     "Predané ",
     Align::Left,
     true},
};

// Counts the entries before the first export-only one: the table has 12 of them, "#" to "Predané
// cena", and then "Miesto" stops the loop.
int CountShown()
{
    int n = 0;
    while (n < int(kColumns.size()) && !kColumns[size_t(n)].bExportOnly)
        ++n;
    // Whoever shows columns takes the first n, so a shown column placed after an export-only one
    // would be left out of the lists and the report. Q_ASSERT is active in debug builds only.
    for (size_t k = size_t(n); k < kColumns.size(); ++k)
        Q_ASSERT(kColumns[k].bExportOnly);
    return n;
}

} // namespace

const std::vector<CSheetColumn>& SheetColumns()
{
    return kColumns;
}

int SheetColumnCount()
{
    // Counted at the first call only, which is enough because the table is constant.
    static const int nShown = CountShown();
    return nShown;
}

const CSheetColumn& SheetColumn(int nCol)
{
    // Export-only columns are in range too. The caller must keep nCol within the table, since the
    // subscript itself checks nothing.
    Q_ASSERT(nCol >= 0 && nCol < int(kColumns.size()));
    return kColumns[size_t(nCol)];
}

namespace {

// The first match wins. The index belongs to the table passed in: "Miesto" is 12 in the sheet's
// table but 13 in the exported one, after the inserted sold quantity.
template <typename Match> int FindColumn(const std::vector<CSheetColumn>& columns, Match match)
{
    for (size_t i = 0; i < columns.size(); ++i) {
        if (match(columns[i]))
            return int(i);
    }
    return -1;
}

} // namespace

// cenaJ gives 4; predaneKs gives -1 in the sheet's table and 12 in the exported one. Pass a real
// member: a null pointer would match "#", which shows no figure.
int ColumnOf(float CSheetRow::*pFigure, const std::vector<CSheetColumn>& columns)
{
    return FindColumn(columns, [pFigure](const CSheetColumn& c) { return c.pFigure == pFigure; });
}

// strEan gives 2. A null pointer would match "#" here as well.
int ColumnOf(QString CSheetRow::*pText, const std::vector<CSheetColumn>& columns)
{
    return FindColumn(columns, [pText](const CSheetColumn& c) { return c.pText == pText; });
}

// Several columns share a rule, so this suits a rule that one column has, such as Position; Money
// just gives 6, the first of its columns.
int ColumnOf(CSheetColumn::Text text, const std::vector<CSheetColumn>& columns)
{
    return FindColumn(columns, [text](const CSheetColumn& c) { return c.text == text; });
}

// Apart from None, each kind of total stands in one column, so the answer is unique; None gives 0,
// the first column without a total.
int ColumnOf(CSheetColumn::Total total, const std::vector<CSheetColumn>& columns)
{
    return FindColumn(columns, [total](const CSheetColumn& c) { return c.total == total; });
}

QString TotalsLabel()
{
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it as it is;
    // the lookup happens in Res::Tr at each call.
    return Res::Tr("Column", QT_TRANSLATE_NOOP("Column", "Spolu"));
}

QString CounterTotalLabel()
{
    return Res::Tr("Column", QT_TRANSLATE_NOOP("Column", "Cena spolu stav počítadla"));
}

namespace {

// A file has room for the sold quantity, which the list leaves out. On a counter row it is
// stored by the rule of ordinary rows (start + receipt - end), which says nothing of the
// meter: it stays empty there, as the receipt and end values do.
const CSheetColumn kSoldQuantity = {
    QT_TRANSLATE_NOOP("Column", "Predané ks./l."),
    80,
    "",
    Text::Quantity,
    nullptr,
    &CSheetRow::predaneKs,
    "",
    false,
    Total::None,
    {QT_TRANSLATE_NOOP("Column", "Predané"), QT_TRANSLATE_NOOP("Column", "ks./l.")},
    "Predané ",
    Align::Left};

} // namespace

const std::vector<CSheetColumn>& ExportColumns()
{
    // Built once, at the first call, so the reference handed out stays valid and its indexes stay
    // the same.
    static const std::vector<CSheetColumn> columns = [] {
        std::vector<CSheetColumn> all;
        for (const CSheetColumn& column : kColumns) {
            all.push_back(column);
            // The place is found by the total, not by a number, so columns added before it do not
            // shift the sold quantity away from the sold value.
            if (column.total == Total::Sold)
                all.push_back(kSoldQuantity);
        }
        return all;
    }();
    return columns;
}

QString CSheetColumn::Title() const
{
    return Res::Tr("Column", title);
}

QString CSheetColumn::TotalsTitle() const
{
    return Res::Tr("Column", totalsTitle);
}

QString CSheetColumn::CounterText() const
{
    return Res::Tr("Column", counterText);
}

QString CSheetColumn::ReportHeading(int nLine) const
{
    // nLine is 0 or 1, the two lines of a heading; it is not checked.
    return Res::Tr("Column", reportHeading[nLine]);
}

QString ColumnTitle(float CSheetRow::*pFigure)
{
    // Searches the exported columns, so that predaneKs, which the sheet's table lacks, has a title
    // too.
    for (const CSheetColumn& column : ExportColumns()) {
        if (column.pFigure == pFigure)
            return column.Title();
    }
    return QString();
}

QString ColumnTitle(QString CSheetRow::*pText)
{
    for (const CSheetColumn& column : ExportColumns()) {
        if (column.pText == pText)
            return column.Title();
    }
    return QString();
}

QString CellText(const CSheetRow& row, int nPos, const CSheetColumn& column, CFigureTexts& figures)
{
    // The test is on the pointer, not on the text's length: only nullptr lets a counter row go on
    // to its own figure, as the final quantity does.
    if (row.bCounter && column.counterText)
        return column.CounterText();
    switch (column.text) {
    case CSheetColumn::Text::Position:
        // nPos counts from 0 and the shown place from 1: the row at 9 reads "10".
        return QString::number(nPos + 1);
    case CSheetColumn::Text::Plain:
        // Needs pText, which each Plain entry of the table sets.
        return row.*column.pText;
    case CSheetColumn::Text::Quantity:
    case CSheetColumn::Text::Price:
    case CSheetColumn::Text::Money:
        break;
    }
    // Position and Plain have returned by now, so pFigure, null in their entries, is not followed
    // for them.
    const float value = row.*column.pFigure;
    // Set for the two receipt columns; in the others a 0 is written out as a figure.
    if (column.bZeroEmpty && value == 0)
        return QString();
    if (column.text == CSheetColumn::Text::Money)
        return figures.Money(value);
    // The flag is true for the unit price alone and selects its way of writing whole amounts.
    return figures.Figure(value, column.text == CSheetColumn::Text::Price);
}

QString CellText(const CSheetRow& row, int nPos, const CSheetColumn& column)
{
    // A new CFigureTexts for each call; a caller with many cells can pass one of its own to the
    // other overload, as the model does.
    CFigureTexts figures;
    return CellText(row, nPos, column, figures);
}

// An empty result means the column has no sum. A sum of 0 is still a value, so callers test the
// optional and not the number.
std::optional<double> TotalSum(const CSheetTotals& totals, const CSheetColumn& column)
{
    switch (column.total) {
    case CSheetColumn::Total::Start:
        return totals.Start();
    case CSheetColumn::Total::Receipt:
        return totals.Receipt();
    case CSheetColumn::Total::End:
        return totals.End();
    case CSheetColumn::Total::Sold:
        return totals.Sold();
    case CSheetColumn::Total::Counter:
        return totals.Counter();
    // Listed by name without a default, so that a compiler can warn when a new kind of total is
    // not handled here.
    case CSheetColumn::Total::None:
    case CSheetColumn::Total::Label:
    case CSheetColumn::Total::NotCounted:
        break;
    }
    return std::nullopt;
}

QString TotalText(const CSheetTotals& totals, const CSheetColumn& column)
{
    switch (column.total) {
    case CSheetColumn::Total::Label:
        return TotalsLabel();
    case CSheetColumn::Total::NotCounted:
        // With three rows uncounted the message carries a 3; with none the cell is empty.
        return totals.nNotCounted > 0 ? Msg::NotCountedTotal.arg(totals.nNotCounted) : QString();
    // None comes this way too: TotalSum gives it nothing, and the text ends up empty.
    default:
        break;
    }
    // Rounded in double precision: a float could not hold a total of many rows to the cent.
    const std::optional<double> sum = TotalSum(totals, column);
    return sum ? FormatMoney(*sum) : QString();
}
