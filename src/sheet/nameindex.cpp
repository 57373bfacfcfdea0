#include "sheet/nameindex.h"

#include <algorithm>
#include <cstdint>

#include "sheet/sheetrows.h"
#include "sheet/sheetrules.h"

void CNameIndex::Build(const CSheetRows& rows)
{
    m_pRows = &rows;
}

void CNameIndex::Clear()
{
    m_pRows = nullptr;
}

QByteArray CNameIndex::Folded(const QString& strText)
{
    // The text reaches the query as UTF-8 and is read back from it: a lone surrogate typed
    // into the field is the replacement character there, so here too.
    return FoldForSearch(QString::fromUtf8(strText.toUtf8())).toUtf8();
}

std::vector<int> CNameIndex::Find(const QString& strText, size_t nMost) const
{
    std::vector<int> rows;
    if (m_pRows == nullptr)
        return rows;
    const QByteArray folded = Folded(strText);
    const std::string_view prefix(folded.constData(), size_t(folded.size()));
    const int nCount = m_pRows->Count();
    for (int i = 0; i < nCount && rows.size() < nMost; ++i) {
        const std::string_view name = m_pRows->FoldedName(i);
        if (name.size() >= prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
            rows.push_back(i);
    }
    return rows;
}

std::vector<int> CNameIndex::FindAll(const QString& strText) const
{
    return Find(strText, SIZE_MAX);
}

int CNameIndex::FindFirst(const QString& strText) const
{
    const std::vector<int> rows = Find(strText, 1);
    return rows.empty() ? -1 : rows.front();
}

void CEanIndex::Build(const CSheetRows& rows)
{
    Clear();
    m_pRows = &rows;
    for (int i = 0; i < rows.Count(); ++i) {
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
    for (; it != m_sorted.end() && sheet.Ean(int(*it)) == wanted; ++it)
        rows.push_back(int(*it));
    return rows;
}
