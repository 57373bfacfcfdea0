#include "sheet/nameindex.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

constexpr size_t NumberDigits = 18;

// A code of 1 to 18 digits as a number that no other such code has: its value above 10 to the
// power of its length, so that "0123" and "123" stay apart. 0 for any other code.
quint64 NumberOf(std::string_view code)
{
    if (code.empty() || code.size() > NumberDigits)
        return 0;
    quint64 nValue = 0, nPower = 1;
    for (const char c : code) {
        if (c < '0' || c > '9')
            return 0;
        nValue = nValue * 10 + quint64(c - '0');
        nPower *= 10;
    }
    return nPower + nValue;
}

// Sorts the pairs (numbers[i], rows[i]) by number, keeping the order of equal ones: a radix
// sort by 11 bits at a time, passing over the digits in which all numbers agree.
void SortByNumber(std::vector<quint64>& numbers, std::vector<quint32>& rows)
{
    constexpr int Bits = 11;
    constexpr size_t Buckets = size_t(1) << Bits;
    const size_t nCount = numbers.size();
    std::vector<quint64> numbersTo(nCount);
    std::vector<quint32> rowsTo(nCount);
    std::vector<size_t> starts(Buckets);
    for (int nShift = 0; nShift < 64; nShift += Bits) {
        std::fill(starts.begin(), starts.end(), 0);
        for (const quint64 nNumber : numbers)
            ++starts[size_t((nNumber >> nShift) & (Buckets - 1))];
        if (std::find(starts.begin(), starts.end(), nCount) != starts.end())
            continue; // every number has the same bits here
        size_t nStart = 0;
        for (size_t& nBucket : starts)
            nStart += std::exchange(nBucket, nStart);
        for (size_t i = 0; i < nCount; ++i) {
            const size_t nTo = starts[size_t((numbers[i] >> nShift) & (Buckets - 1))]++;
            numbersTo[nTo] = numbers[i];
            rowsTo[nTo] = rows[i];
        }
        numbers.swap(numbersTo);
        rows.swap(rowsTo);
    }
}

} // namespace

void CEanIndex::Build(const CSheetRows& rows)
{
    Clear();
    m_pRows = &rows;
    m_numbers.reserve(size_t(rows.Count()));
    m_numbered.reserve(size_t(rows.Count()));
    for (int i = 0; i < rows.Count(); ++i) {
        const std::string_view code = rows.Ean(i);
        if (code.empty())
            continue;
        if (const quint64 nNumber = NumberOf(code)) {
            m_numbers.push_back(nNumber);
            m_numbered.push_back(quint32(i));
        } else {
            m_texts.push_back(quint32(i));
        }
    }
    // Both stable: rows of one code stay in the sheet's order.
    SortByNumber(m_numbers, m_numbered);
    std::stable_sort(m_texts.begin(), m_texts.end(), [&rows](quint32 a, quint32 b) {
        return rows.Ean(int(a)) < rows.Ean(int(b));
    });
    m_bBuilt = true;
}

void CEanIndex::Clear()
{
    m_bBuilt = false;
    m_pRows = nullptr;
    m_numbers = {};
    m_numbered = {};
    m_texts = {};
}

std::vector<int> CEanIndex::FindAll(const QString& strCode) const
{
    std::vector<int> rows;
    if (!m_pRows || strCode.isEmpty())
        return rows;
    const QByteArray code = strCode.toUtf8();
    const std::string_view wanted(code.constData(), size_t(code.size()));
    if (const quint64 nNumber = NumberOf(wanted)) {
        const auto range = std::equal_range(m_numbers.begin(), m_numbers.end(), nNumber);
        for (auto it = range.first; it != range.second; ++it)
            rows.push_back(int(m_numbered[size_t(it - m_numbers.begin())]));
        return rows;
    }
    const CSheetRows& sheet = *m_pRows;
    auto it = std::lower_bound(
        m_texts.begin(), m_texts.end(), wanted,
        [&sheet](quint32 row, std::string_view text) { return sheet.Ean(int(row)) < text; });
    for (; it != m_texts.end() && sheet.Ean(int(*it)) == wanted; ++it)
        rows.push_back(int(*it));
    return rows;
}
