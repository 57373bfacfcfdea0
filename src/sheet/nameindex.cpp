/*
 * Answers look-ups in a sheet by binary search over sorted row positions: by the beginning of a
 * name, and by an exact code. The name index keeps its own folded copy of the names, so its
 * searches need nothing from the rows after Build. The code index keeps a pointer to the rows
 * instead and reads the codes through it, so those rows must stay alive and unchanged until Clear
 * or the next Build. Each search compares in the order its table was sorted by, which the binary
 * search depends on.
 */
#include "sheet/nameindex.h"

#include <algorithm>

#include "sheet/sheetrows.h"
#include "sheet/sheetrules.h"

void CNameIndex::Build(const CSheetRows& rows)
{
    Clear();
    const auto nRows = size_t(rows.Count());
    m_starts.reserve(nRows + 1);
    for (int i = 0; i < rows.Count(); ++i) {
        m_starts.push_back(quint32(m_names.size()));
        m_names += FoldForSearch(rows.Row(i).strNazov).toUtf8();
    }
    // One start more than there are rows closes the last name: folded names "ab" and "c" give the
    // starts 0, 2, 3, so row 1 is the bytes from 2 up to 3.
    m_starts.push_back(quint32(m_names.size()));
    m_sorted.resize(nRows);
    for (size_t i = 0; i < m_sorted.size(); ++i)
        m_sorted[i] = quint32(i);
    // The row number settles equal names, so the order is fully determined and an unstable sort is
    // enough.
    std::sort(m_sorted.begin(), m_sorted.end(), [this](quint32 a, quint32 b) {
        const std::string_view nameA = Name(int(a)), nameB = Name(int(b));
        return nameA != nameB ? nameA < nameB : a < b;
    });
    m_bBuilt = true;
}

void CNameIndex::Clear()
{
    m_bBuilt = false;
    m_names.clear();
    m_starts.clear();
    m_sorted.clear();
}

// The view points into m_names and is valid until the next Build or Clear. nRow is not checked: it
// must be a row the index was built with.
std::string_view CNameIndex::Name(int nRow) const
{
    const quint32 begin = m_starts[size_t(nRow)], end = m_starts[size_t(nRow) + 1];
    return std::string_view(m_names.constData() + begin, end - begin);
}

std::vector<int> CNameIndex::FindAll(const QString& strText) const
{
    const QByteArray folded = FoldForSearch(QString::fromUtf8(strText.toUtf8())).toUtf8();
    const std::string_view prefix(folded.constData(), size_t(folded.size()));
    // A prefix sorts before every longer name that begins with it, so the lower bound is the start
    // of the matching run. An empty text matches every row.
    auto it = std::lower_bound(
        m_sorted.begin(), m_sorted.end(), prefix,
        [this](quint32 row, std::string_view text) { return Name(int(row)) < text; });
    std::vector<int> rows;
    for (; it != m_sorted.end() && Name(int(*it)).substr(0, prefix.size()) == prefix; ++it)
        rows.push_back(int(*it));
    // The run is in name order; sorting the positions gives the sheet's order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CNameIndex::FindFirst(const QString& strText) const
{
    // The text reaches the query as UTF-8 and is read back from it: a lone surrogate typed
    // into the field is the replacement character there, so here too.
    const QByteArray folded = FoldForSearch(QString::fromUtf8(strText.toUtf8())).toUtf8();
    const std::string_view prefix(folded.constData(), size_t(folded.size()));
    auto it = std::lower_bound(
        m_sorted.begin(), m_sorted.end(), prefix,
        [this](quint32 row, std::string_view text) { return Name(int(row)) < text; });
    // Every name with the prefix follows in one run; the first of the sheet is the lowest row.
    int nFirst = -1;
    for (; it != m_sorted.end(); ++it) {
        const std::string_view name = Name(int(*it));
        if (name.substr(0, prefix.size()) != prefix)
            break;
        if (nFirst == -1 || int(*it) < nFirst)
            nFirst = int(*it);
        // No row comes before row 0, so the rest of the run need not be walked.
        if (nFirst == 0)
            break;
    }
    return nFirst;
}

void CEanIndex::Build(const CSheetRows& rows)
{
    Clear();
    m_pRows = &rows;
    for (int i = 0; i < rows.Count(); ++i) {
        // Rows without a code are left out, so the table may be shorter than the sheet.
        if (!rows.Ean(i).empty())
            m_sorted.push_back(quint32(i));
    }
    // Stable: rows of one code stay in the sheet's order.
    std::stable_sort(m_sorted.begin(), m_sorted.end(),
                     [&rows](quint32 a, quint32 b) { return rows.Ean(int(a)) < rows.Ean(int(b)); });
    m_bBuilt = true;
}

void CEanIndex::Clear()
{
    m_bBuilt = false;
    m_pRows = nullptr;
    m_sorted.clear();
}

std::vector<int> CEanIndex::FindAll(const QString& strCode) const
{
    std::vector<int> rows;
    if (!m_pRows || strCode.isEmpty())
        return rows;
    const QByteArray code = strCode.toUtf8();
    const std::string_view wanted(code.constData(), size_t(code.size()));
    const CSheetRows& sheet = *m_pRows;
    auto it = std::lower_bound(
        m_sorted.begin(), m_sorted.end(), wanted,
        [&sheet](quint32 row, std::string_view text) { return sheet.Ean(int(row)) < text; });
    // No sort is needed here, unlike for names: equal codes already stand in sheet order.
    for (; it != m_sorted.end() && sheet.Ean(int(*it)) == wanted; ++it)
        rows.push_back(int(*it));
    return rows;
}
