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

// The EAN codes of a sheet in a hash table, built as the rows are loaded and kept up to date as
// a row's code changes: a scan finds its rows without a query and without a pass over the
// sheet, the first scan after a load as well.
class CEanIndex
{
public:
    bool IsBuilt() const { return m_pRows != nullptr; }
    void Build(const CSheetRows& rows);
    void Clear();
    // The row at nRow leaves the index before its code changes (Remove, with the code it still
    // has) and comes back with the new one (Add).
    void Remove(int nRow);
    void Add(int nRow);

    // The positions of the rows whose code is exactly strCode, in the sheet's order.
    std::vector<int> FindAll(const QString& strCode) const;

private:
    static constexpr qint32 Empty = -1;
    static constexpr qint32 Removed = -2; // a slot whose code left: a look-up goes on past it
    // The slot of code, or the empty slot where it would go.
    size_t Slot(std::string_view code) const;
    void Insert(int nRow);

    const CSheetRows* m_pRows = nullptr;
    // A row of each code (the last one added), at the slot its code hashes to or after it.
    std::vector<qint32> m_slots;
    // For each row, the next row with its code (each code's rows from the last added); Empty
    // ends them.
    std::vector<qint32> m_next;
    size_t m_nTaken = 0; // slots not empty, those of codes removed too
};
