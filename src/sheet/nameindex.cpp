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

namespace {

// FNV-1a: codes are short, and a code of digits hashes apart from its neighbours.
size_t HashOf(std::string_view code)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char c : code) {
        hash ^= quint8(c);
        hash *= 1099511628211ULL;
    }
    return size_t(hash ^ (hash >> 29));
}

} // namespace

void CEanIndex::Build(const CSheetRows& rows)
{
    Clear();
    m_pRows = &rows;
    const int nCount = rows.Count();
    // At most half full: a look-up ends after a slot or two.
    size_t nSlots = 16;
    while (nSlots < size_t(nCount) * 2)
        nSlots *= 2;
    m_slots.assign(nSlots, Empty);
    m_next.assign(size_t(nCount), Empty);
    for (int i = 0; i < nCount; ++i)
        Insert(i);
}

void CEanIndex::Clear()
{
    m_pRows = nullptr;
    m_slots = {};
    m_next = {};
    m_nTaken = 0;
}

size_t CEanIndex::Slot(std::string_view code) const
{
    const size_t nMask = m_slots.size() - 1;
    size_t nFirstRemoved = SIZE_MAX;
    for (size_t nSlot = HashOf(code) & nMask;; nSlot = (nSlot + 1) & nMask) {
        const qint32 nRow = m_slots[nSlot];
        if (nRow == Empty)
            return nFirstRemoved != SIZE_MAX ? nFirstRemoved : nSlot;
        if (nRow == Removed) {
            if (nFirstRemoved == SIZE_MAX)
                nFirstRemoved = nSlot;
        } else if (m_pRows->Ean(nRow) == code) {
            return nSlot;
        }
    }
}

void CEanIndex::Insert(int nRow)
{
    const std::string_view code = m_pRows->Ean(nRow);
    if (code.empty())
        return;
    const size_t nSlot = Slot(code);
    const qint32 nHead = m_slots[nSlot];
    if (nHead == Empty)
        ++m_nTaken;
    m_next[size_t(nRow)] = nHead >= 0 ? nHead : Empty;
    m_slots[nSlot] = nRow;
}

void CEanIndex::Remove(int nRow)
{
    if (!IsBuilt())
        return;
    const std::string_view code = m_pRows->Ean(nRow);
    if (code.empty())
        return;
    const size_t nSlot = Slot(code);
    qint32* pLink = &m_slots[nSlot];
    while (*pLink >= 0 && *pLink != nRow)
        pLink = &m_next[size_t(*pLink)];
    if (*pLink != nRow)
        return; // not in the index
    *pLink = m_next[size_t(nRow)];
    m_next[size_t(nRow)] = Empty;
    if (m_slots[nSlot] == Empty)
        m_slots[nSlot] = Removed; // the codes after it stay found
}

void CEanIndex::Add(int nRow)
{
    if (!IsBuilt())
        return;
    // Codes removed leave their slots taken: made again before the table fills.
    if ((m_nTaken + 1) * 2 > m_slots.size()) {
        Build(*m_pRows);
        return;
    }
    Insert(nRow);
}

std::vector<int> CEanIndex::FindAll(const QString& strCode) const
{
    std::vector<int> rows;
    if (!m_pRows || strCode.isEmpty())
        return rows;
    const QByteArray code = strCode.toUtf8();
    const std::string_view wanted(code.constData(), size_t(code.size()));
    for (qint32 nRow = m_slots[Slot(wanted)]; nRow >= 0; nRow = m_next[size_t(nRow)])
        rows.push_back(int(nRow));
    std::sort(rows.begin(), rows.end());
    return rows;
}
