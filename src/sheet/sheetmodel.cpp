/*
 * Serves the packed rows to the Qt views as texts made on demand. A request passes from data to
 * ShownText when the list has set texts of its own, and otherwise straight to CachedText, which
 * fills a whole row at a time. SetRows and UpdateRow are where the rows change, so they also drop
 * whatever was derived from the old ones; the search indexes are built again at the next search.
 * Const methods write the mutable caches, so even reads must not run in several threads at once.
 */
#include "sheet/sheetmodel.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "sheet/sheetcolumns.h"

CSheetModel::CSheetModel(QObject* pParent) : CTableModel(pParent) {}

int CSheetModel::ColumnCount() const
{
    return SheetColumnCount();
}

QString CSheetModel::Heading(int nCol) const
{
    return SheetColumn(nCol).Title();
}

QVariant CSheetModel::data(const QModelIndex& index, int role) const
{
    // The bound is the count of shown columns, so export-only ones cannot be reached through the
    // model.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= RowCount() ||
        index.column() >= SheetColumnCount())
        return QVariant();
    // While the list has set no texts, the lookup by cell is skipped.
    if (!m_shownTexts.isEmpty())
        return ShownText(index.row(), index.column());
    return CachedText(index.row(), index.column());
}

QModelIndexList CSheetModel::match(const QModelIndex& start, int role, const QVariant& value,
                                   int hits, Qt::MatchFlags flags) const
{
    const Qt::MatchFlags plain = Qt::MatchStartsWith | Qt::MatchWrap;
    // Only a single, case-insensitive "starts with" search is handled here. MatchEndsWith (3)
    // contains the bit of MatchStartsWith (2), but its remaining 1 sends it to the base class.
    // Texts set by the list do too, as the cells made below would not show them.
    if (role != Qt::DisplayRole || hits != 1 || (flags & ~plain) != Qt::MatchFlags() ||
        !(flags & Qt::MatchStartsWith) || !start.isValid() || start.model() != this ||
        !m_shownTexts.isEmpty())
        return CTableModel::match(start, role, value, hits, flags);
    const QString strText = value.toString();
    const int nCol = start.column();
    const CSheetColumn& column = SheetColumn(nCol);
    // A place in the sheet is all its row's text needs there.
    const bool bPosition = column.text == CSheetColumn::Text::Position;
    const int nRows = RowCount();
    const int nFrom = start.row();
    // Ten digits at most fit a qint64 with room to spare, so neither the conversion nor the
    // multiplying below can overflow.
    if (bPosition && !strText.isEmpty() && strText.size() <= 10 &&
        std::all_of(strText.begin(), strText.end(),
                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })) {
        // The places that begin with the digits are s, s0-s9, s00-s99, ...: the first one
        // from the start is found without a look at the rows.
        const qint64 nDigits = strText.toLongLong();
        // Places start at 1 and have no leading zeros.
        if (strText.at(0) == QLatin1Char('0'))
            return {};
        // With "2" and 250 rows the ranges are 2, 20-29 and 200-299. Starting at row 30 (place
        // 31), the first two lie behind, and the third gives place 200, row 199.
        for (qint64 nLow = nDigits, nHigh = nDigits; nLow <= nRows;
             nLow *= 10, nHigh = nHigh * 10 + 9) {
            // The start row's own place is nFrom + 1, so the start row itself may match.
            const qint64 nPlace = std::max<qint64>(nLow, nFrom + 1);
            if (nPlace <= std::min<qint64>(nHigh, nRows))
                return {index(int(nPlace - 1), nCol)};
        }
        // After wrapping, the smallest place with these digits is the number itself; it counts
        // only if it lies before the start.
        if ((flags & Qt::MatchWrap) && nDigits <= nRows && nDigits < nFrom + 1)
            return {index(int(nDigits - 1), nCol)};
        return {};
    }
    const CSheetRow noRow;
    const auto matches = [&](int nRow) {
        // A row already in its slot is read from there. Others have just this one cell made and
        // are not stored, so a long scan does not push out the rows in sight.
        if (!m_cache.empty() && m_cache[size_t(nRow % CachedRows)].nRow == nRow)
            return CachedText(nRow, nCol).startsWith(strText, Qt::CaseInsensitive);
        return ::CellText(bPosition ? noRow : m_rows.Row(nRow), nRow, column, m_figures)
            .startsWith(strText, Qt::CaseInsensitive);
    };
    for (int nRow = nFrom; nRow < nRows; ++nRow) {
        if (matches(nRow))
            return {index(nRow, nCol)};
    }
    // Stops before the start row, so no row is tried twice.
    for (int nRow = 0; (flags & Qt::MatchWrap) && nRow < nFrom; ++nRow) {
        if (matches(nRow))
            return {index(nRow, nCol)};
    }
    return {};
}

int CSheetModel::FindRow(int nRowId, int nHint) const
{
    // The Id is checked, so an outdated hint costs only the search.
    if (nHint >= 0 && nHint < RowCount() && m_rows.Id(nHint) == nRowId)
        return nHint;
    return m_rows.Find(nRowId);
}

QString CSheetModel::CellText(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= RowCount() || nCol < 0 || nCol >= SheetColumnCount())
        return QString();
    // Gives the row's own text, even where the list has set another.
    return CachedText(nRow, nCol);
}

QString CSheetModel::ShownText(int nRow, int nCol) const
{
    const auto shown = m_shownTexts.constFind(CellKey(nRow, nCol));
    return shown != m_shownTexts.constEnd() ? *shown : CellText(nRow, nCol);
}

bool CSheetModel::SetShownText(int nRow, int nCol, const QString& strText)
{
    if (nRow < 0 || nRow >= RowCount() || nCol < 0 || nCol >= SheetColumnCount())
        return false;
    // Stored before the signal, because views may ask for the text again while it is handled.
    m_shownTexts.insert(CellKey(nRow, nCol), strText);
    const QModelIndex cell = index(nRow, nCol);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
    return true;
}

// The reference holds only until the slot is filled anew: rows 5 and 261 share slot 5. Copy the
// text before asking for another row.
const QString& CSheetModel::CachedText(int nRow, int nCol) const
{
    if (m_cache.empty())
        m_cache.resize(CachedRows);
    CCachedRow& cached = m_cache[size_t(nRow % CachedRows)];
    // A slot marked -1 matches no row, so it is always filled before use.
    if (cached.nRow != nRow) {
        const CSheetRow row = m_rows.Row(nRow);
        cached.texts.resize(size_t(SheetColumnCount()));
        for (int i = 0; i < SheetColumnCount(); ++i)
            cached.texts[size_t(i)] = ::CellText(row, nRow, SheetColumn(i), m_figures);
        cached.nRow = nRow;
    }
    return cached.texts[size_t(nCol)];
}

void CSheetModel::ForgetTexts()
{
    for (CCachedRow& cached : m_cache)
        cached.nRow = -1;
}

QString CSheetModel::TotalText(int nCol) const
{
    if (nCol < 0 || nCol >= SheetColumnCount())
        return QString();
    const CSheetColumn& column = SheetColumn(nCol);
    const std::optional<double> sum = TotalSum(Totals(), column);
    if (!sum)
        return ::TotalText(Totals(), column);
    // A scan changes a sum or two: the others keep their texts. The same bits, the same text.
    quint64 nBits = 0;
    std::memcpy(&nBits, &*sum, sizeof nBits);
    // SetRows and UpdateRow need not drop these texts, since each call compares the bits of the
    // current sum.
    if (m_totalTexts.size() != size_t(SheetColumnCount()))
        m_totalTexts.assign(size_t(SheetColumnCount()), CTotalText());
    CTotalText& made = m_totalTexts[size_t(nCol)];
    // bMade is needed because a sum of 0 has all bits zero, like a fresh entry; without it the
    // first 0 would show no text.
    if (!made.bMade || made.nBits != nBits) {
        made.strText = ::TotalText(Totals(), column);
        made.nBits = nBits;
        made.bMade = true;
    }
    return made.strText;
}

void CSheetModel::SetRows(CSheetRows&& rows)
{
    // Everything derived from the old rows must be gone before endResetModel, when the views read
    // again.
    beginResetModel();
    m_rows = std::move(rows);
    m_names.Clear();
    m_eans.Clear();
    ForgetTexts();
    m_shownTexts.clear();
    endResetModel();
}

void CSheetModel::SetRows(const std::vector<CSheetRow>& rows)
{
    CSheetRows sheet;
    sheet.Reserve(int(rows.size()));
    for (const CSheetRow& row : rows)
        sheet.Append(row);
    SetRows(std::move(sheet));
}

void CSheetModel::Clear()
{
    SetRows(CSheetRows());
}

void CSheetModel::UpdateRow(int nRow, const CSheetRow& row)
{
    if (nRow < 0 || nRow >= RowCount())
        return;
    // Compares UTF-8 bytes, the form the rows are stored in.
    const auto same = [](std::string_view stored, const QString& strText) {
        const QByteArray text = strText.toUtf8();
        return stored == std::string_view(text.constData(), size_t(text.size()));
    };
    // Must come before Replace, while the old name is still there. A change of figures alone keeps
    // both indexes, so the next search need not rebuild them.
    if (!same(m_rows.Name(nRow), row.strNazov))
        m_names.Clear();
    if (!same(m_rows.Ean(nRow), row.strEan))
        m_eans.Clear();
    m_rows.Replace(nRow, row);
    // The slot may hold another row; that one is then simply made again.
    if (!m_cache.empty())
        m_cache[size_t(nRow % CachedRows)].nRow = -1;
    for (int nCol = 0; !m_shownTexts.isEmpty() && nCol < SheetColumnCount(); ++nCol)
        m_shownTexts.remove(CellKey(nRow, nCol));
    emit dataChanged(index(nRow, 0), index(nRow, SheetColumnCount() - 1), {Qt::DisplayRole});
}

namespace {

// A text as the search compares it when diacritics count: the form the query sees it in (a
// lone surrogate is the replacement character there), composed, case aside.
QString CaseFolded(const QString& strText)
{
    // Composing makes a letter followed by a combining mark equal to its single-character form.
    return QString::fromUtf8(strText.toUtf8())
        .normalized(QString::NormalizationForm_C)
        .toCaseFolded();
}

// The match after position nAfter in the order of matches: the next one when nAfter is a
// match, else the first of them that lies after it in the sheet; wrapping to the first.
int NextMatch(const std::vector<int>& order, int nAfter)
{
    // The order need not ascend. With {5, 9, 2}, 9 is followed by 2 and 2 by 5, while 3, which is
    // no match, gives 5.
    if (order.empty())
        return -1;
    if (nAfter < 0)
        return order.front();
    const auto it = std::find(order.begin(), order.end(), nAfter);
    if (it != order.end())
        return std::next(it) != order.end() ? *std::next(it) : order.front();
    for (const int nRow : order) {
        if (nRow > nAfter)
            return nRow;
    }
    return order.front();
}

} // namespace

int CSheetModel::FindName(const QString& strText, int nAfter) const
{
    if (!m_names.IsBuilt())
        m_names.Build(m_rows);
    // These matches ignore diacritics, so they include the ones that fit as typed.
    std::vector<int> matches = m_names.FindAll(strText);
    if (matches.empty())
        return -1;
    const QString strTyped = CaseFolded(strText);
    const auto asTyped = [&](int nRow) {
        const std::string_view name = m_rows.Name(nRow);
        return CaseFolded(QString::fromUtf8(name.data(), qsizetype(name.size())))
            .startsWith(strTyped);
    };
    // The first hit needs no reordering: it is the first match as typed, or else the first of all.
    if (nAfter < 0) {
        const auto it = std::find_if(matches.begin(), matches.end(), asTyped);
        return it != matches.end() ? *it : matches.front();
    }
    // Stable: both groups keep the sheet's order.
    std::stable_partition(matches.begin(), matches.end(), asTyped);
    // If "č" matches "Cola" at 1 and "Čaj" at 4, the order is 4, 1: the search goes to 4, then 1,
    // then 4 again.
    return NextMatch(matches, nAfter);
}

int CSheetModel::FindEan(const QString& strCode, int nAfter) const
{
    if (!m_eans.IsBuilt())
        m_eans.Build(m_rows);
    // Rows sharing a code are visited in turn; a single one is found again each time.
    return NextMatch(m_eans.FindAll(strCode), nAfter);
}
