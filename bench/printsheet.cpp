// The print benchmark's files: a one-sheet database of N rows (long names that the report cuts,
// counter rows) with, for a spreadsheet program, the same texts the report prints in a flat
// OpenDocument file laid out as the report is; and the report of a file printed to PDF in
// either orientation, to compare pages. Used by bench/compare_libreoffice.sh.
//   skladovka-printsheet make FILE.mdb ROWS [TEXTS.fods]
//   skladovka-printsheet print FILE.mdb OUT.pdf [portrait|landscape] [countsheet]
//   skladovka-printsheet bound IN.pdf OUT.pdf   the print's bound (bench/pdfbound.h): IN's streams
//                                               compressed again and written to OUT; prints the
//                                               seconds that took
//   skladovka-printsheet pagesize IN.pdf         the largest and the mean page's drawing
//                                               commands, uncompressed, in KB
//   skladovka-printsheet replay IN.pdf OUT.pdf [portrait|landscape]
//                                               Qt's floor (bench/pdfreplay.h): IN's pages drawn
//                                               again through QPainter into OUT; prints the
//                                               seconds that took
#include <chrono>
#include <cstdio>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextStream>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

#include "benchdb.h"
#include "pdfbound.h"
#include "pdfreplay.h"
#include "report/countsheet.h"
#include "report/printinfo.h"
#include "report/printtable.h"
#include "report/report.h"
#include "sheet/numericlocale.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/daoexception.h"
#include "store/newdatabase.h"
#include "store/sheetrecords.h"
#include "store/skladovkadoc.h"

namespace {

// Replaces any file at strPath with a new database and fills it in one transaction, from the BEGIN
// ahead of the Bar insert to the COMMIT at the end. The values in Harok follow from the row number
// alone, so the same nRows gives the same rows. Returns false if a row or the commit fails.
bool MakeDatabase(const QString& strPath, int nRows)
{
    QFile::remove(strPath);
    CreateDatabaseFile(strPath, CSkladovkaDoc::Password(), QDateTime(QDate(2026, 3, 31), QTime()));
    sqlite3* db = BenchDb::OpenPlain(strPath);
    sqlite3_exec(db,
                 "BEGIN; INSERT INTO Bar (Nazov) VALUES ('Bar U Bažanta, Hlavná 12, 949 01 Nitra')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, "
                       "Pocitadlo, StartKs, StartCena, PrijemKs, PrijemCena, KoniecKs, KoniecCena, "
                       "PredaneKs, PredaneCena) VALUES (1,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &row, nullptr);
    for (int r = 1; r <= nRows; ++r) {
        // Every third name is longer than its column; every 25th row is on a meter.
        const QString strName =
            r % 3 == 0
                ? QStringLiteral("Svätovavrinecké víno červené suché, výber z hrozna %1 – 0,75 l")
                      .arg(r)
                : QStringLiteral("Tovar č. %1 – fľaša 0,5 l").arg(r);
        const QByteArray name = strName.toUtf8();
        // Every fifth row gets an empty ean; constData() of an empty QByteArray is an empty string
        // and not null, so the column gets empty text, not NULL.
        const QByteArray ean = r % 5 == 0 ? QByteArray() : QByteArray::number(8580000000000LL + r);
        const bool bCounter = r % 25 == 0;
        // Prices run from 0.50 to 10.25 in steps of 0.25. The cast through float here and in the
        // amounts below leaves single precision, which holds multiples of 0.25 exactly up to
        // 4194304.
        const double price = double(float(0.5 + (r % 40) * 0.25));
        // Row 8 starts with 8, receives 1 and ends with 8, so 1 is sold at 2.50. Meter row 25 goes
        // from 10025 to 10050, so 25 are sold at 6.75, and prijem stays out of the sum. The
        // remainders do not depend on each other, so sold can be negative: row 30 has 0 + 2 - 8 =
        // -6.
        const double start = bCounter ? 10000 + r : r % 30;
        const double prijem = bCounter ? 0.001 : r % 7;
        const double koniec = bCounter ? start + r % 90 : r % 11;
        const double sold = bCounter ? koniec - start : start + prijem - koniec;
        sqlite3_bind_int(row, 1, r);
        // SQLITE_TRANSIENT makes SQLite copy the text: the binding stays on the statement after
        // name and ean are gone at the end of the turn.
        sqlite3_bind_text(row, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(row, 3, ean.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(row, 4, price);
        sqlite3_bind_int(row, 5, bCounter ? 1 : 0);
        sqlite3_bind_double(row, 6, start);
        sqlite3_bind_double(row, 7, double(float(start * price)));
        sqlite3_bind_double(row, 8, prijem);
        sqlite3_bind_double(row, 9, bCounter ? 0 : double(float(prijem * price)));
        sqlite3_bind_double(row, 10, koniec);
        sqlite3_bind_double(row, 11, double(float(koniec * price)));
        sqlite3_bind_double(row, 12, sold);
        sqlite3_bind_double(row, 13, double(float(sold * price)));
        if (sqlite3_step(row) != SQLITE_DONE) {
            std::fprintf(stderr, "skladovka-printsheet: %s\n", sqlite3_errmsg(db));
            return false;
        }
        // A stepped statement must be reset before its parameters can be bound again.
        sqlite3_reset(row);
    }
    // The statement goes before the connection, because sqlite3_close refuses to close while one
    // is open. The connection is closed even if the commit failed.
    sqlite3_finalize(row);
    const bool bOk = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return bOk;
}

// The latest sheet of a file, as the window shows it, and the report's header.
struct CSheet
{
    CSheetModel model;
    CReportHeader header;
};

// Fills sheet from the last stocktaking in the list, or from id 0 with EUR if there are none. When
// it returns false, sheet is untouched.
bool ReadSheet(const QString& strPath, CSheet& sheet)
{
    CSkladovkaDoc doc;
    if (!doc.OnOpenDocument(strPath) || !doc.m_bOpen)
        return false;
    // A reference into doc, so all reading through it is done before OnCloseDocument.
    CDaoRecordset& set = *doc.m_pRecordset;
    const auto stocktakings = SheetRecords::ReadStocktakings(set);
    const int nSheet = stocktakings.empty() ? 0 : stocktakings.back().nId;
    sheet.model.SetCurrency(stocktakings.empty() ? QStringLiteral("EUR")
                                                 : stocktakings.back().strMena);
    sheet.model.SetRows(SheetRecords::ReadSheetRows(set, nSheet));
    sheet.header = ReadReportHeader(set, nSheet);
    doc.OnCloseDocument();
    return true;
}

QString Xml(const QString& strText)
{
    // Qt escapes angle brackets, ampersands and double quotes with entities that XML predefines
    // too, so the result can stand as element text.
    return strText.toHtmlEscaped();
}

// The report's table as a spreadsheet: the same columns (widths of the report), the same texts
// in 10-point serif with every cell ruled, the headings bold, on landscape A4.
bool WriteFods(const QString& strPath, const CSheet& sheet)
{
    // The document is written from top to bottom as plain text, so the order of the code is the
    // order of the file: styles first, then the columns, the two heading rows, the data rows and
    // the two total rows. Styles are tied to their uses by name alone: co with the column's
    // number, ce0 and ce1, ta1, mp1 and pm1.
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    // The report's columns: the first SheetColumnCount() of the table.
    const std::vector<CSheetColumn> columns(SheetColumns().begin(),
                                            SheetColumns().begin() + SheetColumnCount());
    // The table is made without a painter and draws nothing here; it only turns each column's
    // sample text into a width in m_arrWidths, read below.
    CPrintTable table(nullptr);
    for (const CSheetColumn& column : columns)
        table.AddColumn(QString::fromUtf8(column.reportSample));
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
           "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
           "office:version=\"1.2\" "
           "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">\n"
           "<office:font-face-decls><style:font-face style:name=\"Liberation Serif\" "
           "svg:font-family=\"'Liberation Serif'\" style:font-family-generic=\"roman\"/>"
           "</office:font-face-decls>\n<office:automatic-styles>\n"
           "<style:page-layout style:name=\"pm1\"><style:page-layout-properties "
           "fo:page-width=\"297mm\" fo:page-height=\"210mm\" style:print-orientation=\"landscape\" "
           "fo:margin=\"7mm\"/></style:page-layout>\n";
    // The division by 1440 takes the widths as 1440ths of an inch: 1440 gives 2.540cm and 720
    // gives 1.270cm. QString::number writes a decimal point in any locale, as the format needs.
    for (int k = 0; k < int(columns.size()); ++k)
        out << "<style:style style:name=\"co" << k
            << "\" style:family=\"table-column\"><style:table-column-properties "
               "style:column-width=\""
            << QString::number(table.m_arrWidths[k] * 2.54 / 1440, 'f', 3)
            << "cm\"/></style:style>\n";
    for (int nBold = 0; nBold < 2; ++nBold)
        out << "<style:style style:name=\"ce" << nBold
            << "\" style:family=\"table-cell\"><style:table-cell-properties "
               "fo:border=\"0.06pt solid #000000\"/><style:text-properties "
               "style:font-name=\"Liberation Serif\" fo:font-size=\"10pt\""
            << (nBold ? " fo:font-weight=\"bold\"" : "") << "/></style:style>\n";
    // The landscape page reaches the table in steps: ta1 names the master page mp1, which names
    // the layout pm1 above.
    out << "<style:style style:name=\"ta1\" style:family=\"table\" "
           "style:master-page-name=\"mp1\"><style:table-properties table:display=\"true\"/>"
           "</style:style>\n</office:automatic-styles>\n<office:master-styles>"
           "<style:master-page style:name=\"mp1\" style:page-layout-name=\"pm1\"/>"
           "</office:master-styles>\n<office:body><office:spreadsheet>"
           "<table:table table:name=\"Inventura\" table:style-name=\"ta1\">\n";
    for (int k = 0; k < int(columns.size()); ++k)
        out << "<table:table-column table:style-name=\"co" << k << "\"/>";
    out << "\n";
    // Writes one row in the order of texts. An empty text still writes a cell, so it keeps its
    // border and the texts after it keep their columns.
    auto writeRow = [&](const std::vector<QString>& texts, bool bBold) {
        out << "<table:table-row>";
        for (const QString& strText : texts) {
            out << "<table:table-cell table:style-name=\"ce" << (bBold ? 1 : 0) << "\"";
            if (strText.isEmpty())
                out << "/>";
            else
                out << " office:value-type=\"string\"><text:p>" << Xml(strText)
                    << "</text:p></table:table-cell>";
        }
        out << "</table:table-row>\n";
    };
    std::vector<QString> texts(columns.size());
    for (int nLine = 0; nLine < 2; ++nLine) {
        for (size_t k = 0; k < columns.size(); ++k)
            texts[k] = QString::fromUtf8(columns[k].reportHeading[nLine]);
        writeRow(texts, true);
    }
    for (int i = 0; i < sheet.model.RowCount(); ++i) {
        for (size_t k = 0; k < columns.size(); ++k)
            texts[k] = sheet.model.CellText(i, int(k));
        writeRow(texts, false);
    }
    // The totals take two rows. A Counter column's total goes into the first, along with the
    // label, and is left blank in the second, which holds the totals of the other columns.
    std::vector<QString> counter(columns.size());
    for (size_t k = 0; k < columns.size(); ++k) {
        texts[k] = columns[k].total == CSheetColumn::Total::Counter ? QString()
                                                                    : sheet.model.TotalText(int(k));
        if (columns[k].total == CSheetColumn::Total::Label)
            counter[k] = CounterTotalLabel();
        if (columns[k].total == CSheetColumn::Total::Counter)
            counter[k] = sheet.model.TotalText(int(k));
    }
    writeRow(counter, false);
    writeRow(texts, false);
    out << "</table:table></office:spreadsheet></office:body></office:document>\n";
    // QTextStream buffers, so without the flush a failed last write would not yet show in
    // file.error().
    out.flush();
    return file.error() == QFile::NoError;
}

class CPages : public CReportPages
{
public:
    CPages(const CSheet& sheet, bool bCountSheet) : m_sheet(sheet), m_bCountSheet(bCountSheet) {}
    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override
    {
        if (m_bCountSheet)
            DrawCountSheetPage(pDC, m_sheet.model, m_sheet.header, *pInfo);
        else
            DrawReportPage(pDC, m_sheet.model, m_sheet.header, *pInfo);
    }

private:
    // Held by reference, so the sheet must outlive the pages object.
    const CSheet& m_sheet;
    bool m_bCountSheet;
};

// The printer is set up before pagination, and the same bCountSheet chooses both the pagination
// and the drawing, which have to agree. info points to the local printer, so printing has to
// finish before Print returns.
bool Print(const CSheet& sheet, const QString& strOut, bool bPortrait, bool bCountSheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strOut);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(bPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer.setCreator(QStringLiteral("Skladovka"));
    CPrintInfo info;
    info.m_pPrinter = &printer;
    info.m_bDirect = true;
    if (bCountSheet)
        PaginateCountSheet(sheet.model.RowCount(), &info);
    else
        PaginateReport(sheet.model.RowCount(), ReportRowsPerPage, &info);
    CPages pages(sheet, bCountSheet);
    return PrintReportPages(pages, info);
}

int Usage()
{
    std::fprintf(
        stderr,
        "usage: skladovka-printsheet make FILE.mdb ROWS [TEXTS.fods]\n"
        "       skladovka-printsheet print FILE.mdb OUT.pdf [portrait|landscape] [countsheet]\n"
        "       skladovka-printsheet bound IN.pdf OUT.pdf\n"
        "       skladovka-printsheet pagesize IN.pdf\n"
        "       skladovka-printsheet replay IN.pdf OUT.pdf [portrait|landscape]\n");
    // 2 tells wrong arguments from 1, a command that failed.
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform is set before QGuiApplication, whose constructor loads it; offscreen needs no
    // display. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Comes after the application object, since on Unix Qt's constructor sets the C library's
    // locale from the environment and would overwrite one set earlier.
    SetCNumericLocale();
    QGuiApplication::setOrganizationName(QStringLiteral("Korvant"));
    QGuiApplication::setApplicationName(QStringLiteral("Skladovka"));
    const QStringList args = QGuiApplication::arguments();
    // Every command takes at least one file after its name. A known command with a wrong number of
    // arguments matches no branch and reaches Usage at the end.
    if (args.size() < 3)
        return Usage();
    try {
        CSheet sheet;
        if (args[1] == QLatin1String("make") && args.size() >= 4 && args.size() <= 5) {
            bool bOk = false;
            // Zero rows is accepted; a text that is no number, or a negative one, ends with 1
            // before a file is touched.
            const int nRows = args[3].toInt(&bOk);
            if (!bOk || nRows < 0 || !MakeDatabase(args[2], nRows))
                return 1;
            if (args.size() == 5 && (!ReadSheet(args[2], sheet) || !WriteFods(args[4], sheet)))
                return 1;
            return 0;
        }
        if (args[1] == QLatin1String("print") && args.size() >= 4 && args.size() <= 6) {
            // Any word but portrait means landscape. countsheet is looked for only after the
            // orientation, so it cannot be given without one.
            const bool bPortrait = args.size() >= 5 && args[4] == QLatin1String("portrait");
            const bool bCountSheet = args.size() == 6 && args[5] == QLatin1String("countsheet");
            if (!ReadSheet(args[2], sheet) || !Print(sheet, args[3], bPortrait, bCountSheet))
                return 1;
            return 0;
        }
        if (args[1] == QLatin1String("bound") && args.size() == 4) {
            const PdfBound::CPdf pdf = PdfBound::Read(args[2]);
            // The clock starts after Read, so only the compressing and writing are timed.
            const auto start = std::chrono::steady_clock::now();
            PdfBound::Write(pdf, args[3]);
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            std::printf("%.3f\n", taken.count());
            return 0;
        }
        if (args[1] == QLatin1String("pagesize") && args.size() == 3) {
            const PdfBound::CPdf pdf = PdfBound::Read(args[2]);
            qsizetype nMax = 0;
            qsizetype nSum = 0;
            for (const qsizetype nSize : pdf.pageContents) {
                nMax = qMax(nMax, nSize);
                nSum += nSize;
            }
            // With no pages the mean divides 0 by 1 and prints 0.0. Pages of 2048 and 4096 bytes
            // print as largest 4.0 KB, mean 3.0 KB of 2 pages.
            std::printf("largest %.1f KB, mean %.1f KB of %d pages\n", double(nMax) / 1024,
                        double(nSum) / 1024 / double(qMax<size_t>(1, pdf.pageContents.size())),
                        int(pdf.pageContents.size()));
            return 0;
        }
        if (args[1] == QLatin1String("replay") && args.size() >= 4 && args.size() <= 5) {
            const PdfBound::CPdf pdf = PdfBound::Read(args[2]);
            const PdfBound::CReplay replay(pdf);
            // Reading and parsing are over by now; the time covers setting up the printer,
            // drawing, finishing the PDF and the Commit.
            const auto start = std::chrono::steady_clock::now();
            const QString strTemp = args[3] + QStringLiteral(".part");
            {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(strTemp);
                printer.setPageSize(QPageSize(QPageSize::A4));
                printer.setPageOrientation(args.size() == 5 && args[4] == QLatin1String("portrait")
                                               ? QPageLayout::Portrait
                                               : QPageLayout::Landscape);
                // The end of the block destroys these in reverse order: first the painter, which
                // ends the drawing, then the printer. The PDF is complete by the time Commit gets
                // the file.
                QPainter painter(&printer);
                replay.Draw(painter, printer);
            }
            PdfBound::Commit(strTemp, args[3]);
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            std::printf("%.3f\n", taken.count());
            return 0;
        }
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "skladovka-printsheet: %s\n", e.what());
        return 1;
    } catch (const CDaoException& e) {
        std::fprintf(stderr, "skladovka-printsheet: %s\n",
                     e.Description().toLocal8Bit().constData());
        return 1;
    }
    return Usage();
}
