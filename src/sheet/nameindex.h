// The names of a sheet folded for the search (FoldForSearch) and kept in their sorted order,
// so that a prefix is looked up as in an index: the sheet model builds it at the first search
// after its rows change, and answers with the first row, in the sheet's order, whose name
// begins with the text.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

class CSheetRows;

class CNameIndex
{
public:
    bool IsBuilt() const { return m_bBuilt; }
    void Build(const CSheetRows& rows);
    void Clear();

    // The position of the first row whose folded name begins with the folded strText, or -1.
    int FindFirst(const QString& strText) const;
    // The positions of every such row, in the sheet's order.
    std::vector<int> FindAll(const QString& strText) const;

private:
    std::string_view Name(int nRow) const;

    bool m_bBuilt = false;
    // The folded names in UTF-8, one after another: bytes compare in the order of the letters,
    // and a prefix of letters is a prefix of bytes. Far smaller than a string per row.
    QByteArray m_names;
    std::vector<quint32> m_starts; // row k's name is [m_starts[k], m_starts[k + 1])
    std::vector<quint32> m_sorted; // rows by name, rows of the same name in the sheet's order
};

// The EAN codes of a sheet in their sorted order, built at the first look-up after the rows
// change: a scan finds its rows without a query and without walking the sheet.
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
    std::vector<quint32> m_sorted; // rows with a code, by code, then in the sheet's order
};
