/*
 * Packs each row into a flat record and its texts into shared UTF-8 blocks, and puts a whole row
 * together again only on request. Both ways of storing first work out the room needed, then let
 * BeginStored fix where the texts start, then append the texts in table order with the folded name
 * last. The readers find a text by adding up the lengths before it, so writers and readers must go
 * through the field table in the same order. Appending and replacing also keep the totals in step
 * with the records.
 */
#include "sheet/sheetrows.h"

#include <iterator>
#include <QStringEncoder>

namespace {

// The id is the first of the ints CStored keeps.
static_assert(SheetRow::Fields[0].pInt == &CSheetRow::nId);
// Each index counts only the fields of its own kind, as the record's separate arrays do, and is
// taken from the table at compile time.
constexpr int kName = SheetRow::TextIndex(&CSheetRow::strNazov);
constexpr int kEan = SheetRow::TextIndex(&CSheetRow::strEan);
constexpr int kKoniecKs = SheetRow::FigureIndex(&CSheetRow::koniecKs);

// Encodes strText at the end of block, which has room for it.
void EncodeUtf8(QByteArray& block, const QString& strText)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    const qsizetype nSize = block.size();
    // The block first grows by the most bytes the text could take, then is cut back to what the
    // encoder wrote. Without the room promised by the caller, this would reallocate the block and
    // move texts that views point to.
    block.resize(nSize + encoder.requiredSpace(strText.size()));
    char* pEnd = encoder.appendToBuffer(block.data() + nSize, strText);
    block.truncate(pEnd - block.constData());
}

} // namespace

CSheetRows::CStored CSheetRows::BeginStored(const CSheetRow& row, qsizetype nNeed)
{
    // The texts of a row stay in one block: a new one is begun where they might not fit.
    if (m_textBlocks.empty() ||
        m_textBlocks.back().size() + nNeed > m_textBlocks.back().capacity()) {
        m_textBlocks.emplace_back();
        // A row needing more than TextBlockBytes gets a block as large as it needs, so even its
        // texts stay together.
        m_textBlocks.back().reserve(qMax(qsizetype(TextBlockBytes), nNeed));
    }
    CStored stored{};
    stored.nTextBlock = int(m_textBlocks.size() - 1);
    // The start is the block's present size, so the caller must append this row's texts before
    // anything else is stored.
    stored.nText = int(m_textBlocks.back().size());
    stored.bCounter = row.bCounter;
    // Zero cannot mean "same as the name": a name made only of combining marks folds to nothing
    // and rightly has 0 bytes.
    stored.nFoldedBytes = -1;
    int nInt = 0, nFigure = 0;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.pInt)
            stored.ints[nInt++] = row.*field.pInt;
        else if (field.pFigure)
            stored.figures[nFigure++] = row.*field.pFigure;
    }
    return stored;
}

CSheetRows::CStored CSheetRows::Store(const CSheetRow& row)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    // An upper bound, not the final size: a new block may begin although the encoded texts would
    // still have fitted.
    qsizetype nNeed = 0;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.pText)
            nNeed += encoder.requiredSpace((row.*field.pText).size());
    }
    const QString strFolded = FoldForSearch(row.strNazov);
    const bool bFoldedSame = strFolded == row.strNazov;
    if (!bFoldedSame)
        nNeed += encoder.requiredSpace(strFolded.size());
    CStored stored = BeginStored(row, nNeed);
    QByteArray& block = m_textBlocks.back();
    int nText = 0;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.pText) {
            const int nBefore = int(block.size());
            EncodeUtf8(block, row.*field.pText);
            stored.textBytes[nText++] = int(block.size()) - nBefore;
        }
    }
    // "Káva" takes 5 bytes and its fold "kava" 4 more; a name that is already "kava" is stored
    // once.
    if (!bFoldedSame) {
        const int nBefore = int(block.size());
        EncodeUtf8(block, strFolded);
        stored.nFoldedBytes = int(block.size()) - nBefore;
    }
    return stored;
}

CSheetRows::CStored CSheetRows::StoreUtf8(const CSheetRow& row,
                                          const std::string_view (&texts)[SheetRow::TextCount])
{
    // The fold first, in a buffer of its own: the block gets exactly the room its bytes need.
    m_folded.clear();
    AppendFoldedUtf8(texts[kName], m_folded);
    const std::string_view folded(m_folded.constData(), size_t(m_folded.size()));
    const bool bFoldedSame = folded == texts[kName];
    qsizetype nNeed = bFoldedSame ? 0 : m_folded.size();
    for (const std::string_view text : texts)
        nNeed += qsizetype(text.size());
    CStored stored = BeginStored(row, nNeed);
    QByteArray& block = m_textBlocks.back();
    for (int i = 0; i < SheetRow::TextCount; ++i) {
        block.append(texts[i].data(), qsizetype(texts[i].size()));
        stored.textBytes[i] = int(texts[i].size());
    }
    if (!bFoldedSame) {
        block.append(m_folded);
        stored.nFoldedBytes = int(m_folded.size());
    }
    return stored;
}

void CSheetRows::Reserve(int nRows)
{
    // Only the list of blocks is reserved: 10,000 rows give 10000 / 4096 + 1 = 3 places, and a
    // negative count gives 1.
    m_blocks.reserve(size_t(qMax(0, nRows) / BlockRows + 1));
}

void CSheetRows::Append(const CSheetRow& row)
{
    // A block begins at rows 0, 4096, 8192 and so on. Every block but the last is therefore full,
    // which the division in Stored relies on.
    if (m_nCount % BlockRows == 0) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(BlockRows);
    }
    m_blocks.back().push_back(Store(row));
    ++m_nCount;
    m_totals.Add(row);
}

void CSheetRows::AppendUtf8(const CSheetRow& row,
                            const std::string_view (&texts)[SheetRow::TextCount])
{
    if (m_nCount % BlockRows == 0) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(BlockRows);
    }
    m_blocks.back().push_back(StoreUtf8(row, texts));
    ++m_nCount;
    m_totals.Add(row);
}

void CSheetRows::Squeeze()
{
    if (!m_blocks.empty())
        m_blocks.back().shrink_to_fit();
    // This may move the bytes, so views into the last text block must not be used afterwards. A
    // later append that finds no room left begins a new block.
    if (!m_textBlocks.empty())
        m_textBlocks.back().squeeze();
}

void CSheetRows::Replace(int nRow, const CSheetRow& row)
{
    // The old figures must be taken out before the record is overwritten, as they are read back
    // from it.
    m_totals.Remove(Row(nRow));
    m_totals.Add(row);
    // The new texts go at the end; the old ones stay unused until the next load.
    m_blocks[size_t(nRow / BlockRows)][size_t(nRow % BlockRows)] = Store(row);
}

CSheetRow CSheetRows::Row(int nRow) const
{
    const CStored& stored = Stored(nRow);
    CSheetRow row;
    row.bCounter = stored.bCounter;
    const char* pText = m_textBlocks[size_t(stored.nTextBlock)].constData() + stored.nText;
    int nInt = 0, nText = 0, nFigure = 0;
    for (const SheetRow::CField& field : SheetRow::Fields) {
        if (field.pInt) {
            row.*field.pInt = stored.ints[nInt++];
        } else if (field.pText) {
            // With lengths 5 and 13, the first text starts at nText and the second at nText + 5.
            const int nBytes = stored.textBytes[nText++];
            row.*field.pText = QString::fromUtf8(pText, nBytes);
            pText += nBytes;
        } else {
            row.*field.pFigure = stored.figures[nFigure++];
        }
    }
    return row;
}

std::string_view CSheetRows::StoredText(int nRow, int nIndex) const
{
    const CStored& stored = Stored(nRow);
    const char* pText = m_textBlocks[size_t(stored.nTextBlock)].constData() + stored.nText;
    for (int i = 0; i < nIndex; ++i)
        pText += stored.textBytes[i];
    // The view has no terminating zero: the next text may follow directly.
    return std::string_view(pText, size_t(stored.textBytes[nIndex]));
}

std::string_view CSheetRows::Name(int nRow) const
{
    return StoredText(nRow, kName);
}

std::string_view CSheetRows::FoldedName(int nRow) const
{
    const CStored& stored = Stored(nRow);
    if (stored.nFoldedBytes < 0)
        return Name(nRow);
    const char* pText = m_textBlocks[size_t(stored.nTextBlock)].constData() + stored.nText;
    // The fold lies behind all the texts, so every length is skipped, not only the name's.
    for (const int nBytes : stored.textBytes)
        pText += nBytes;
    return std::string_view(pText, size_t(stored.nFoldedBytes));
}

std::string_view CSheetRows::Ean(int nRow) const
{
    return StoredText(nRow, kEan);
}

int CSheetRows::Find(int nRowId, int nFrom) const
{
    // A linear scan that gives the first match; to look for a further one, pass the position found
    // plus 1.
    for (int i = qMax(nFrom, 0); i < m_nCount; ++i) {
        if (Stored(i).ints[0] == nRowId)
            return i;
    }
    return -1;
}

bool CSheetRows::IsCounted(int nRow) const
{
    return !IsEmptyFigure(Stored(nRow).figures[kKoniecKs]);
}

int CSheetRows::NextNotCounted(int nAfter) const
{
    // The count kept in the totals spares a scan of the whole sheet once everything is counted.
    if (m_totals.nNotCounted <= 0)
        return -1;
    // With 5 rows and nAfter 3 the order is 4, 0, 1, 2, 3, so nAfter itself is tried last. With
    // nAfter 4 the start is 5, which the remainder turns into 0.
    const int nFrom = nAfter < 0 || nAfter >= m_nCount ? 0 : nAfter + 1;
    for (int i = 0; i < m_nCount; ++i) {
        const int nRow = (nFrom + i) % m_nCount;
        if (!IsCounted(nRow))
            return nRow;
    }
    return -1;
}
