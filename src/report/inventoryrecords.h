// The two inventory records an accountant files: the "Inventúrny súpis" (what was counted, by
// place, valued at the purchase price, the subtotal carried from page to page) and the
// "Inventarizačný zápis" (book state, actual state and the difference split into natural loss
// within the norm, manko and prebytok). Each is first laid out as a table of lines and a page
// model (which lines stand on which page, what each page carries in and out), then drawn with
// the report's primitives; the window, the command line and the archive copy print the same pages.
#pragma once

#include <QString>
#include <vector>

#include "report/recorddata.h"
#include "report/report.h"

class CDaoRecordset;
class CPrintInfo;
class QPainter;
class QPrinter;

enum class RecordKind
{
    Supis,
    Zapis
};

// One line of a record's table.
struct CRecordLine
{
    enum class Kind
    {
        Place,    // a place's heading: its name across the table
        Row,      // goods
        Subtotal, // a place's sum
        Total,    // the record's total
        Section   // a heading of the rows at the end (no purchase price, not counted)
    };
    Kind kind = Kind::Row;
    std::vector<QString> texts;  // one per column; a heading's text is the first
    std::vector<qint64> carried; // a row's cents added to each carried sum
};

struct CRecordTable
{
    std::vector<QString> titles[2]; // each column's title on two lines
    std::vector<int> widths;        // twips; 0: the column takes what the others leave
    std::vector<bool> figures;      // right-aligned, never cut
    std::vector<int> carriedColumns; // the columns whose sums are carried from page to page
    std::vector<CRecordLine> lines;
    int nUnvalued = 0;   // rows without a purchase price
    int nNotCounted = 0; // rows not counted
    int nWithoutTill = 0; // zápis: rows whose book state has no till's sales in it
    int nWithTill = 0;
};

CRecordTable SupisTable(const CRecordData& data);
CRecordTable ZapisTable(const CRecordData& data);

// Where the lines of a record fall on its pages.
struct CRecordPage
{
    int nFirst = 0; // lines [nFirst, nEnd) of the table
    int nEnd = 0;
    bool bCarryIn = false;  // "Prenos z predchádzajúcej strany" above them
    bool bCarryOut = false; // "Prenos na ďalšiu stranu" under them
    std::vector<qint64> in;  // the carried sums, by CRecordTable::carriedColumns
    std::vector<qint64> out;
    bool bClosing = false; // the findings and the signatures follow on this page
};
// nFirstRows: table rows under the heading on the first page, nNextRows on each page after it;
// nClosingRows the rows the findings and signatures take after the last line. A place's heading
// never ends a page; every page but the last carries its sums out, every page after the first
// carries them in (each takes one row).
std::vector<CRecordPage> PaginateRecord(const CRecordTable& table, int nFirstRows, int nNextRows,
                                        int nClosingRows);

// A record laid out for one printer's paper.
class CRecordPrint : public CReportPages
{
public:
    CRecordPrint(RecordKind kind, const CRecordData& data);
    // The page model on pInfo's printer; sets its page count.
    void Paginate(CPrintInfo* pInfo);
    const CRecordTable& Table() const { return m_table; }
    const std::vector<CRecordPage>& Pages() const { return m_pages; }
    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override;

    // The record's title ("Inventúrny súpis") and the name of its file ("INV-2026-07-supis.pdf").
    static QString Title(RecordKind kind);
    static QString FileName(RecordKind kind, const CRecordHeader& header);
    // A warning for the user before the preview: rows not valued or not counted; empty if none.
    QString Warning() const;
    // The paper the record is drawn on: portrait A4 for the súpis, landscape for the zápis.
    static void SetUpPrinter(RecordKind kind, QPrinter& printer);

private:
    int HeaderRows() const;
    int ClosingRows() const;
    void DrawHeaderBlock(QPainter* pDC, int nTop, int nWidth);
    // The findings and the signatures under the table; gives the lowest point drawn on.
    int DrawClosing(QPainter* pDC, int nTop, int nRight);
    QString FooterText() const;

    RecordKind m_kind;
    const CRecordData& m_data;
    CRecordTable m_table;
    std::vector<CRecordPage> m_pages;
    std::vector<std::pair<QString, QString>> m_headerLines;
};

// Writes the record to strPath as a PDF (bArchive: PDF/A-1b, every font embedded, for keeping
// the record readable). False, after a message to the user, when it could not be written.
bool WriteRecordPdf(RecordKind kind, const CRecordData& data, const QString& strPath,
                       bool bArchive);
// At a closing of stocktaking nSheet: its súpis written as an archive copy beside the database
// strDbPath ("bar-INV-2026-07-supis-uzavreta-20261216-100000.pdf"), whose SHA-256 the closing
// keeps. The path written; empty after a message when it could not be written.
QString WriteClosingSupis(CDaoRecordset& set, int nSheet, const QString& strDbPath);
// The SHA-256 of a file in lower-case hex; empty when it cannot be read.
QString FileSha256(const QString& strPath);
