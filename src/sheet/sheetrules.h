// The sheet's rules as plain functions over plain values: a sheet row, the figures derived from
// it by the currency, the texts of its cells, the totals of a sheet, the carry-over of a row
// into a new stocktaking, the place of a new row's key and the folding of names for the search.
// Nothing here reads or writes the database: sheetrecords.h moves rows between the two.
#pragma once

#include <QByteArray>
#include <string_view>

#include <array>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "sheet/figures.h"
#include "sheet/sheetrow.h"

// The row with the figures a recalculation stores (its derived fields, SheetRow::Origin::
// Derived): the money values and the sold quantity from its price and quantities, rounded by
// the currency (RoundMoney). Each is known when its own inputs are: the start, receipt and end
// values need the price and their quantity (a receipt not filled in is none), the sold
// quantity the start and the end, the sold value those and the price. A figure that cannot be
// computed is the marker EMPTY_FIGURE; a counter row has only its sold figures.
CSheetRow DerivedFigures(CSheetRow row, const QString& strCurrency);

// Whether the end of a row was counted: an end not filled in is "not counted yet" (a new
// stocktaking's rows until they are counted), which is not 0.
inline bool IsCounted(const CSheetRow& row)
{
    return !IsEmptyFigure(row.koniecKs);
}

// The texts of the figures of one sheet. A sheet repeats its prices and quantities row after
// row, so each distinct figure is formatted once and its text shared by every cell showing it
// (less work, and one copy of the text in memory).
class CFigureTexts
{
public:
    // A quantity, or with bPrice the unit price ("2,-"); empty for the marker.
    const QString& Figure(float value, bool bPrice = false);
    // A money value, shown to the cent; empty for the marker.
    const QString& Money(float value);

private:
    enum class Kind : quint64
    {
        Quantity,
        Price,
        Money
    };
    static constexpr int MaxEntries = 8192; // an unusual sheet of all-different figures

    const QString& Text(float value, Kind kind);

    QHash<quint64, QString> m_texts;
    QString m_strScratch;
    const QString m_strEmpty;
};

// A sum of single-precision figures held exactly: each figure is its 24-bit significand times a
// power of two, and the significands are added as integers, one sum per exponent. Taking a
// figure out undoes adding it exactly, so a sum kept up to date row by row as rows change is
// the very sum a fresh pass over the rows gives, in any order. Value() rounds it to double.
class CExactSum
{
public:
    void Add(float value) { Change(value, 1); }
    void Remove(float value) { Change(value, -1); }
    double Value() const;

private:
    void Change(float value, int nSign);

    // By the figure's biased exponent (subnormals share the smallest one); 2^29 rows fit.
    std::array<qint64, 255> m_significands{};
    // Infinities and NaNs, as sums in floating point treat them.
    int m_nPlusInfinite = 0;
    int m_nMinusInfinite = 0;
    int m_nNaN = 0;
};

// The sums of a sheet. Stored values, not the rounded texts, are summed; counter rows count only
// as sold (and in their own sum), and only counted rows (IsCounted) as sold. The rows are
// counted too, and of them those not counted yet.
struct CSheetTotals
{
    CExactSum start;
    CExactSum receipt;
    CExactSum end;
    CExactSum sold;
    CExactSum counter;
    int nRows = 0;
    int nNotCounted = 0;

    void Add(const CSheetRow& row);
    void Remove(const CSheetRow& row);
    double Start() const { return start.Value(); }
    double Receipt() const { return receipt.Value(); }
    double End() const { return end.Value(); }
    double Sold() const { return sold.Value(); }
    double Counter() const { return counter.Value(); }
};

// The row a previous stocktaking's row becomes in new stocktaking nNewSheet, by the carry of
// each field (SheetRow::Fields): the same goods, key and counter mark, its end as the new start,
// nothing else filled in. The store's carry-over statement is made from the same table.
CSheetRow CarryOver(const CSheetRow& previous, int nNewSheet);

// Keys of the rows of a sheet (IdTovaru) are 32-bit and ordered. A new row goes after the key
// nAfter (0: first of an empty sheet): it gets nAfter + 1 and every key above nAfter moves up
// by one.
inline int NewRowKey(int nAfter)
{
    return nAfter + 1;
}
// The key a row above nAfter moves to, moved from the highest key down.
inline int MovedKey(int nKey)
{
    return nKey + 1;
}
// Whether a sheet whose largest key is nLargest must be renumbered before a row is added: the
// largest key has no successor.
bool KeysFull(int nLargest);
// The same before nNew rows are added after the largest key.
bool KeysFull(int nLargest, int nNew);
// The renumbering of a full sheet: row k (in key order, 1-based) gets key k. RenumberDown is
// applied to the rows in ascending key order and moves down the keys above their position;
// RenumberUp then to the rows in descending order and moves up the ones below it. Both give the
// new key of the row at nPosition whose key is nKey, or nKey when it stays. In this order no two
// rows ever share a key, also where older keys went negative.
int RenumberDown(int nKey, int nPosition);
int RenumberUp(int nKey, int nPosition);

// A name for a prefix match that ignores case and Slovak diacritics: its letters without
// their marks, case-folded.
QString FoldForSearch(const QString& strText);
// FoldForSearch of a name given as valid UTF-8, appended to out in UTF-8: the bytes of
// FoldForSearch(QString::fromUtf8(name)).toUtf8(), made without the QStrings where it can.
void AppendFoldedUtf8(std::string_view name, QByteArray& out);

// The longest goods name a sheet row holds (its column is TEXT(255)), in characters.
inline constexpr int GoodsNameMaxChars = 255;
// A text cut to at most nMax characters, never inside a character of two UTF-16 units;
// *pbCut tells whether anything was cut.
QString CutText(const QString& strText, int nMax, bool* pbCut = nullptr);
// A text of a file as a list shows it: cut to GoodsNameMaxChars with "…" where it was longer,
// so that no line of the file, however long, slows every repaint.
QString ShownFileText(const QString& strText);
// The line numbers of a file as a message lists them: the first few, then "…".
QString LinesText(const std::vector<int>& lines);
