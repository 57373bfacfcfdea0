// The CSV table: UTF-8 with a byte-order mark, semicolons, a decimal comma and CRLF line ends,
// which spreadsheets set to Slovak open without asking; fields quoted as RFC 4180 says.
#include <QIODevice>

#include "report/exportcells.h"
#include "store/uiservices.h"

namespace {

// Builds the table in a byte buffer, first the titles, then the rows, then the total lines, and
// hands the buffer to the device whenever it has reached 65536 bytes. WriteCsv returns an empty
// string on success and the device's own error text as soon as a write fails.
constexpr qsizetype kChunk = 1 << 16;

// The apostrophe goes in before the test for quotes, so it lands inside them: a text a;b taken for
// a formula is written as "'a;b".
void AppendField(QByteArray& line, const QString& strText, bool bText)
{
    QString strField = strText;
    // A text is never run as a formula by the spreadsheet.
    if (bText && LooksLikeFormula(strField))
        strField.prepend(QLatin1Char('\''));
    QByteArray field = strField.toUtf8();
    if (field.contains(';') || field.contains('"') || field.contains('\n') ||
        field.contains('\r')) {
        // Inner quotes are doubled before the outer pair is added, or the outer pair would be
        // doubled too.
        field.replace("\"", "\"\"");
        line += '"';
        line += field;
        line += '"';
    } else {
        line += field;
    }
}

template <class Cells> void AppendLine(QByteArray& buffer, const Cells& cells)
{
    bool bFirst = true;
    for (const CExportCell& cell : cells) {
        if (!bFirst)
            buffer += ';';
        bFirst = false;
        // An empty cell still gets its semicolon above, so later cells keep their columns.
        if (cell.kind != CExportCell::Kind::Empty)
            AppendField(buffer, cell.text, cell.kind == CExportCell::Kind::Text);
    }
    buffer += "\r\n";
}

bool Flush(QIODevice& out, QByteArray& buffer)
{
    // A short write counts as a failure.
    const bool bOk = out.write(buffer) == buffer.size();
    buffer.clear();
    return bOk;
}

} // namespace

QString WriteCsv(CExportCells& cells, QIODevice& out)
{
    QByteArray buffer("\xEF\xBB\xBF");
    buffer.reserve(kChunk + 4096);

    std::vector<CExportCell> line(size_t(cells.ColumnCount()));
    for (int i = 0; i < cells.ColumnCount(); ++i) {
        line[size_t(i)].kind = CExportCell::Kind::Text;
        line[size_t(i)].text = cells.Columns()[size_t(i)].Title();
    }
    AppendLine(buffer, line);

    CProgress::Begin(cells.RowCount());
    for (int nRow = 0; nRow < cells.RowCount(); ++nRow) {
        CProgress::Step(nRow);
        cells.RowCells(nRow, line);
        AppendLine(buffer, line);
        if (buffer.size() >= kChunk && !Flush(out, buffer))
            return out.errorString();
    }

    for (const std::vector<CExportTotal>& totals : cells.TotalLines()) {
        line.clear();
        for (const CExportTotal& total : totals)
            line.push_back(total.cell);
        AppendLine(buffer, line);
    }
    // Whatever is under the chunk size is still waiting here, in a short table all of it.
    if (!Flush(out, buffer))
        return out.errorString();
    return QString();
}
