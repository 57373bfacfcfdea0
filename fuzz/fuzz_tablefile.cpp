// The price-list reader on any bytes: it either refuses them with a message or gives a table of
// at least two titles whose every row has one field per title, in the limits; and the table
// written back as CSV (every field quoted, its own separator) reads back as the same table.
// The goods taken from it each come from one row: a name, an EAN of digits, a price that is
// finite, or the row is refused with a reason.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <QString>

#include "import/pricelist.h"
#include "import/tablefile.h"
#include "sheet/figures.h"

namespace {

void Check(bool bCondition, const char* pszWhat)
{
    if (!bCondition) {
        std::fprintf(stderr, "%s\n", pszWhat);
        std::abort();
    }
}

// The rows that hold a text within the titles' columns: a row whose only text lay beyond them
// is kept as a row of blanks, which written back is an empty line.
std::vector<QStringList> Texts(const CTableFile& table)
{
    std::vector<QStringList> rows;
    for (const CTableFile::CRow& row : table.Rows()) {
        for (const QString& strField : row.fields) {
            if (!strField.trimmed().isEmpty()) {
                rows.push_back(row.fields);
                break;
            }
        }
    }
    return rows;
}

QByteArray Written(const CTableFile& table)
{
    const auto record = [&table](const QStringList& fields) {
        QStringList quoted;
        for (QString strField : fields)
            quoted << QLatin1Char('"') +
                          strField.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                          QLatin1Char('"');
        return quoted.join(table.Separator()) + QStringLiteral("\r\n");
    };
    QString strText = record(table.Titles());
    for (const QStringList& fields : Texts(table))
        strText += record(fields);
    return strText.toUtf8();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CTableFile table;
    const bool bRead = table.ReadBytes(bytes, QStringLiteral("cennik.csv"));
    Check(bRead == (table.GetError() == CTableFile::Error::None),
          "the result and the error differ");
    if (!bRead) {
        Check(!table.ErrorText().isEmpty(), "a refusal without a message");
        Check(table.Titles().isEmpty() && table.Rows().empty(), "a refused table keeps rows");
        return 0;
    }
    Check(table.ErrorText().isEmpty(), "a message for a table read");
    const int nColumns = int(table.Titles().size());
    Check(nColumns >= 2 && nColumns <= TableMaxColumns, "titles out of the limits");
    Check(table.Rows().size() <= size_t(TableMaxRows), "rows out of the limits");
    const QString separators = QStringLiteral(";\t,");
    Check(separators.contains(table.Separator()), "an unknown separator");
    int nLine = 0;
    for (const CTableFile::CRow& row : table.Rows()) {
        Check(row.fields.size() == nColumns, "a row without one field per title");
        Check(row.nLine > nLine, "line numbers out of order");
        nLine = row.nLine;
    }

    CTableFile again;
    Check(again.ReadBytes(Written(table)), "the table written back is refused");
    Check(again.Titles() == table.Titles(), "the titles read back otherwise");
    Check(again.Separator() == table.Separator(), "the separator reads back otherwise");
    Check(Texts(again) == Texts(table), "the rows read back otherwise");

    CPriceList goods;
    if (!goods.Take(table, QStringLiteral("cennik.csv"), {})) {
        Check(!goods.ErrorText().isEmpty(), "a price list refused without a message");
        return 0;
    }
    Check(goods.Goods().size() + goods.Refused().size() <= table.Rows().size(),
          "more goods than rows");
    for (const CPriceList::CGoods& item : goods.Goods()) {
        Check(!item.strNazov.trimmed().isEmpty() && item.strNazov == item.strNazov.trimmed(),
              "goods without a trimmed name");
        for (const QChar c : item.strEan)
            Check(c.isDigit() && c.unicode() < 128, "an EAN of other characters than digits");
        Check(std::isfinite(item.cenaJ), "a price that is not finite");
    }
    for (const CPriceList::CRefused& row : goods.Refused())
        Check(!row.strReason.isEmpty(), "a row refused without a reason");
    return 0;
}
