/*
 * Packs each appended row into a fixed-size record plus a run of UTF-8 bytes, and unpacks it again
 * on demand. Store writes both parts for Append and Replace, while Row, Name and Ean find them
 * again through the record's block number, offset and lengths. The totals change in the same calls
 * as the rows, so reading them needs no pass over the sheet. Rows are addressed by position, and a
 * position passed in is not checked against the count.
 */
#include "sheet/sheetrows.h"

#include <iterator>
#include <QStringEncoder>

namespace {

// The figures of a row in the order CStored keeps them.
constexpr float CSheetRow::*kFigures[] = {
    &CSheetRow::cenaJ,       &CSheetRow::startKs,   &CSheetRow::startCena,  &CSheetRow::prijemKs,
    &CSheetRow::prijemCena,  &CSheetRow::koniecKs,  &CSheetRow::koniecCena, &CSheetRow::predaneKs,
    &CSheetRow::predaneCena, &CSheetRow::pokladnaKs};
// Must equal the length of CStored::figures, since Store and Row index that array up to this
// count.
constexpr int kFigureCount = int(std::size(kFigures));

// Encodes strText at the end of block, which has room for it.
void AppendUtf8(QByteArray& block, const QString& strText)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    const qsizetype nSize = block.size();
    // Grows to the encoder's upper bound first, then line by line cuts back to the bytes written.
    // Within the reserved capacity the buffer does not move, so views from Name and Ean stay
    // valid.
    block.resize(nSize + encoder.requiredSpace(strText.size()));
    char* pEnd = encoder.appendToBuffer(block.data() + nSize, strText);
    block.truncate(pEnd - block.constData());
}

} // namespace

CSheetRows::CStored CSheetRows::Store(const CSheetRow& row)
{
    // The texts of a row stay in one block: a new one is begun where they might not fit.
    QStringEncoder encoder(QStringEncoder::Utf8);
    const qsizetype nNeed =
        encoder.requiredSpace(row.strNazov.size()) + encoder.requiredSpace(row.strEan.size());
    if (m_textBlocks.empty() ||
        m_textBlocks.back().size() + nNeed > m_textBlocks.back().capacity()) {
        m_textBlocks.emplace_back();
        // A pair of texts longer than a whole block gets a block of its own size.
        m_textBlocks.back().reserve(qMax(qsizetype(TextBlockBytes), nNeed));
    }
    QByteArray& block = m_textBlocks.back();
    CStored stored{row.nId,
                   row.nIdSkladovka,
                   row.nIdTovaru,
                   row.nPocitadlo,
                   int(m_textBlocks.size() - 1),
                   int(block.size()),
                   0,
                   0,
                   {},
                   row.bCounter};
    AppendUtf8(block, row.strNazov);
    // The lengths come from the block's growth, so the name must be encoded before the EAN. For
    // "Čaj" and "123" they are 4 and 3, as "Č" takes two bytes.
    stored.nNazov = int(block.size()) - stored.nText;
    AppendUtf8(block, row.strEan);
    stored.nEan = int(block.size()) - stored.nText - stored.nNazov;
    for (int i = 0; i < kFigureCount; ++i)
        stored.figures[i] = row.*kFigures[i];
    return stored;
}

void CSheetRows::Reserve(int nRows)
{
    // Reserves only the list of blocks, not the records: 10,000 rows give 10000 / 4096 + 1 = 3
    // places.
    m_blocks.reserve(size_t(qMax(0, nRows) / BlockRows + 1));
}

void CSheetRows::Append(const CSheetRow& row)
{
    // True at rows 0, 4096, 8192 and so on, when there is no block yet or the last one is full.
    if (m_nCount % BlockRows == 0) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(BlockRows);
    }
    m_blocks.back().push_back(Store(row));
    ++m_nCount;
    m_totals.Add(row);
}

void CSheetRows::Squeeze()
{
    // Meant for the end of loading: shrinking may move the last blocks, which ends the validity of
    // views into them.
    if (!m_blocks.empty())
        m_blocks.back().shrink_to_fit();
    if (!m_textBlocks.empty())
        m_textBlocks.back().squeeze();
}

void CSheetRows::Replace(int nRow, const CSheetRow& row)
{
    // The old figures must be read back before the record is overwritten, or they could no longer
    // be taken out of the totals.
    m_totals.Remove(Row(nRow));
    m_totals.Add(row);
    // The new texts go at the end; the old ones stay unused until the next load.
    m_blocks[size_t(nRow / BlockRows)][size_t(nRow % BlockRows)] = Store(row);
}

CSheetRow CSheetRows::Row(int nRow) const
{
    const CStored& stored = Stored(nRow);
    CSheetRow row;
    row.nId = stored.nId;
    row.nIdSkladovka = stored.nIdSkladovka;
    row.nIdTovaru = stored.nIdTovaru;
    row.nPocitadlo = stored.nPocitadlo;
    row.bCounter = stored.bCounter;
    const char* pText = m_textBlocks[size_t(stored.nTextBlock)].constData() + stored.nText;
    row.strNazov = QString::fromUtf8(pText, stored.nNazov);
    row.strEan = QString::fromUtf8(pText + stored.nNazov, stored.nEan);
    for (int i = 0; i < kFigureCount; ++i)
        row.*kFigures[i] = stored.figures[i];
    return row;
}

std::string_view CSheetRows::Name(int nRow) const
{
    const CStored& stored = Stored(nRow);
    const char* pText = m_textBlocks[size_t(stored.nTextBlock)].constData() + stored.nText;
    return std::string_view(pText, size_t(stored.nNazov));
}

std::string_view CSheetRows::Ean(int nRow) const
{
    const CStored& stored = Stored(nRow);
    const char* pText = m_textBlocks[size_t(stored.nTextBlock)].constData() + stored.nText;
    return std::string_view(pText + stored.nNazov, size_t(stored.nEan));
}

int CSheetRows::Find(int nRowId, int nFrom) const
{
    // A linear scan that returns the first match; a negative nFrom starts at row 0, and one past
    // the end gives -1.
    for (int i = qMax(nFrom, 0); i < m_nCount; ++i) {
        if (Stored(i).nId == nRowId)
            return i;
    }
    return -1;
}
