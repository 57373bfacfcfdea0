// The rows of a sheet as the sheet model keeps them: the figures and keys of each row in one
// flat record, the names and EAN codes one after another as UTF-8, and the sheet's totals kept
// with them. Both are kept in blocks of a fixed size that never move once made, so a sheet of
// 100,000 rows takes a few megabytes and reading it copies nothing twice. A row is made whole
// (CSheetRow) only where it is shown, printed or changed.
#pragma once

#include <QByteArray>
#include <string_view>
#include <vector>

#include "sheet/sheetrules.h"

class CSheetRows
{
public:
    // Makes room for the blocks of nRows rows.
    void Reserve(int nRows);
    // Adds a row at the end; its figures go into the totals.
    void Append(const CSheetRow& row);
    // The same for a row whose texts are given as valid UTF-8 (texts[i]: the i-th text of the
    // field table), as a sheet is read: row's own texts are not looked at.
    void AppendUtf8(const CSheetRow& row, const std::string_view (&texts)[SheetRow::TextCount]);
    // Gives back the room of the last blocks beyond what they hold.
    void Squeeze();
    // Replaces the row at nRow (in range); the totals take out its old figures and add the new.
    void Replace(int nRow, const CSheetRow& row);

    int Count() const { return m_nCount; }
    CSheetRow Row(int nRow) const;
    int Id(int nRow) const { return Stored(nRow).ints[0]; }
    // The name and the EAN code of the row at nRow (in range) as UTF-8, without a copy.
    std::string_view Name(int nRow) const;
    std::string_view Ean(int nRow) const;
    // The name folded for the search (FoldForSearch), made as the row is stored: the first
    // search after a load folds nothing.
    std::string_view FoldedName(int nRow) const;
    // The position of the row with this Id from nFrom on, or -1.
    int Find(int nRowId, int nFrom = 0) const;
    // Whether the end of the row at nRow (in range) was counted (IsCounted).
    bool IsCounted(int nRow) const;
    // The position of the first row not counted yet after nAfter, wrapping to the first; -1
    // when every row is counted.
    int NextNotCounted(int nAfter) const;
    const CSheetTotals& Totals() const { return m_totals; }

private:
    // A row without its texts: its ints, texts and figures in the order of the field table
    // (SheetRow::Fields); its texts are the textBytes[i] bytes one after another of text block
    // nTextBlock from nText.
    struct CStored
    {
        int ints[SheetRow::IntCount];
        int nTextBlock;
        int nText;
        int textBytes[SheetRow::TextCount];
        int nFoldedBytes; // the folded name after the texts; -1: the name as it is
        float figures[SheetRow::FigureCount];
        bool bCounter;
    };
    // The text at nIndex among the text fields of the row at nRow, as UTF-8.
    std::string_view StoredText(int nRow, int nIndex) const;
    static constexpr int BlockRows = 4096;
    static constexpr int TextBlockBytes = 65536;

    const CStored& Stored(int nRow) const
    {
        return m_blocks[size_t(nRow / BlockRows)][size_t(nRow % BlockRows)];
    }
    // Adds the texts of row to the last text block and gives back its record.
    CStored Store(const CSheetRow& row);
    CStored StoreUtf8(const CSheetRow& row, const std::string_view (&texts)[SheetRow::TextCount]);
    // A text block with room for nNeed more bytes, and a record that begins there.
    CStored BeginStored(const CSheetRow& row, qsizetype nNeed);

    std::vector<std::vector<CStored>> m_blocks;
    std::vector<QByteArray> m_textBlocks;
    int m_nCount = 0;
    CSheetTotals m_totals;
    QByteArray m_folded; // the fold of the name being stored
};
