// The search by the beginning of a name over the names of a sheet as its rows fold them when
// they are stored (CSheetRows::FoldedName): one pass over the folded names, in the sheet's order,
// and nothing to build before the first search after a load.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <QString>
#include <string_view>
#include <vector>

class CSheetRows;

class CNameIndex
{
public:
    bool IsBuilt() const { return m_pRows != nullptr; }
    void Build(const CSheetRows& rows);
    void Clear();

    // The position of the first row whose folded name begins with the folded strText, or -1.
    int FindFirst(const QString& strText) const;
    // The positions of every such row, in the sheet's order.
    std::vector<int> FindAll(const QString& strText) const;

private:
    // The folded text as the names are folded: bytes compare in the order of the letters, and
    // a prefix of letters is a prefix of bytes.
    static QByteArray Folded(const QString& strText);
    // The positions of at most nMost rows whose folded name begins with the folded strText.
    std::vector<int> Find(const QString& strText, size_t nMost) const;

    const CSheetRows* m_pRows = nullptr;
};

// The EAN codes of a sheet in their sorted order, built at the first look-up after the rows
// change: a scan finds its rows without a query and without walking the sheet. A code of up to
// 18 digits (every EAN and UPC) is sorted as a number, so that the sort reads each code once;
// the others as text.
class CEanIndex
{
public:
    bool IsBuilt() const { return m_bBuilt; }
    void Build(const CSheetRows& rows);
    void Clear();

    // The positions of the rows whose code is exactly strCode, in the sheet's order.
    std::vector<int> FindAll(const QString& strCode) const;

private:
    bool m_bBuilt = false;
    const CSheetRows* m_pRows = nullptr;
    // The codes of digits as numbers (NumberOf) with their rows, by number, then in the
    // sheet's order.
    std::vector<quint64> m_numbers;
    std::vector<quint32> m_numbered;
    std::vector<quint32> m_texts; // rows of the other codes, by code, then in the sheet's order
};
