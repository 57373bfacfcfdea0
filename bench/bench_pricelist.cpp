// Goods from a price list: reading a CSV file of N rows into goods (the table reader and the
// row rules) beside reading, decoding and splitting its bytes into fields (quotes and
// semicolons, each field a view of the text), the least any reader does; and adding N
// goods after the last row of a sheet through the view beside one prepared INSERT per row in
// one transaction on plain SQLite.
#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <sqlite3.h>
#include <vector>

#include "benchdb.h"
#include "benchview.h"
#include "import/pricelist.h"
#include "import/tablefile.h"
#include "sheet/figures.h"
#include "store/daodatabase.h"
#include "ui/view/skladovkaview.h"

namespace {

// Goods are added after this many rows, so the keys of added rows start at 1001. The cleanup in
// AddGoodsAtEnd_Bound spells the number out in its SQL and has to change with it.
constexpr int kSheetRows = 1000;

// A price list of nRows goods in UTF-8 with semicolons, as a spreadsheet saves it, made once.
QString PriceListFile(int nRows)
{
    const QString strPath = BenchDb::File(1, 1) + QStringLiteral(".cennik%1.csv").arg(nRows);
    // An existing file is taken by its name alone, which holds only the row count. After a change
    // to the rows written below, the old files have to be deleted or they go on being read.
    if (QFile::exists(strPath))
        return strPath;
    QByteArray bytes("N\xC3\xA1zov;EAN;Cena\r\n");
    // Row 123 becomes "Tovar č. 123; 0,5 l";;23,50. The semicolon inside the name forces the
    // quotes, the EAN is empty, and the price has a decimal comma.
    for (int i = 0; i < nRows; ++i)
        bytes += "\"Tovar \xC4\x8D. " + QByteArray::number(i) + "; 0,5 l\";;" +
                 QByteArray::number(i % 100) + ",50\r\n";
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(strPath));
    return strPath;
}

std::vector<CPriceList::CGoods> Goods(int nRows)
{
    std::vector<CPriceList::CGoods> goods;
    goods.reserve(size_t(nRows));
    for (int i = 0; i < nRows; ++i)
        goods.push_back({QStringLiteral("Tovar č. %1; 0,5 l").arg(i), QString(), 2.5f, i + 2, QStringLiteral("ks"), QString(),
                         EMPTY_FIGURE});
    return goods;
}

void ReadPriceList(benchmark::State& state)
{
    const QString strPath = PriceListFile(int(state.range(0)));
    for (auto _ : state) {
        // Table and list are new in each pass, so building and freeing them is part of the time.
        CTableFile table;
        CPriceList list;
        if (!table.Read(strPath) || !list.Take(table, strPath, {}))
            state.SkipWithError("not read");
        if (int(list.Goods().size()) != state.range(0))
            state.SkipWithError("goods missing");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ReadPriceList_Bound(benchmark::State& state)
{
    const QString strPath = PriceListFile(int(state.range(0)));
    for (auto _ : state) {
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("not read");
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString strText = utf8.decode(bytes);
        // Fields end at a semicolon or a line's end outside quotes; "" in quotes is a quote.
        std::vector<QStringView> fields;
        qsizetype nRows = 0;
        const QChar* p = strText.constData();
        const QChar* const pEnd = p + strText.size();
        while (p < pEnd) {
            // Clearing keeps the vector's capacity, so later rows of the same width allocate
            // nothing. The views point into strText, which must outlive them.
            fields.clear();
            for (;;) {
                const QChar* pField = p;
                if (p < pEnd && *p == u'"') {
                    ++p;
                    pField = p;
                    // Stops at a quote not followed by another, or at the end of the text. In
                    // "a""b" the doubled quote is stepped over as a pair, and the view keeps it
                    // doubled: a""b. Testing p + 1 first keeps p[1] inside the text.
                    while (p < pEnd && !(*p == u'"' && (p + 1 == pEnd || p[1] != u'"')))
                        p += *p == u'"' ? 2 : 1;
                    fields.emplace_back(pField, p);
                    if (p < pEnd)
                        ++p;
                } else {
                    // An empty field, such as the EAN between two semicolons, leaves p where it is
                    // and gives an empty view.
                    while (p < pEnd && *p != u';' && *p != u'\r' && *p != u'\n')
                        ++p;
                    fields.emplace_back(pField, p);
                }
                if (p < pEnd && *p == u';') {
                    ++p;
                    continue;
                }
                break;
            }
            // Takes the whole run of line-end characters, so \r\n ends one row and blank lines add
            // none to the count.
            while (p < pEnd && (*p == u'\r' || *p == u'\n'))
                ++p;
            ++nRows;
            benchmark::DoNotOptimize(fields.data());
        }
        // The header is counted as a row too, hence the one more.
        if (nRows != state.range(0) + 1)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void AddGoodsAtEnd(benchmark::State& state)
{
    BenchView::COpenedView opened(kSheetRows);
    const std::vector<CPriceList::CGoods> goods = Goods(int(state.range(0)));
    for (auto _ : state) {
        opened.view.AddGoodsAtEnd(goods);
        state.PauseTiming();
        // Takes the sheet back to its starting rows, untimed, so the file does not grow from pass
        // to pass.
        opened.doc.m_database.Execute(
            QStringLiteral("DELETE FROM Harok WHERE IdTovaru > %1").arg(kSheetRows));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void AddGoodsAtEnd_Bound(benchmark::State& state)
{
    BenchDb::CPlainCopy plain(kSheetRows);
    const std::vector<CPriceList::CGoods> goods = Goods(int(state.range(0)));
    // Parameters 1 to 3 are the key, the name and the price; 4 to 11 are the eight figures from
    // StartKs to PredaneCena.
    sqlite3_stmt* insert = plain.Prepare(
        "INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, Pocitadlo, StartKs, "
        "StartCena, PrijemKs, PrijemCena, KoniecKs, KoniecCena, PredaneKs, PredaneCena) VALUES "
        "(1, ?, ?, '', ?, 0, ?, ?, ?, ?, ?, ?, ?, ?)");
    const double empty = double(EMPTY_FIGURE);
    for (auto _ : state) {
        // One transaction around all rows pays for a single commit instead of one per row.
        plain.Exec("BEGIN IMMEDIATE");
        int nKey = kSheetRows;
        for (const CPriceList::CGoods& item : goods) {
            const QByteArray name = item.strNazov.toUtf8();
            sqlite3_bind_int(insert, 1, ++nKey);
            // SQLITE_TRANSIENT makes SQLite copy the text, since name is gone at the end of this
            // pass while the binding outlasts the reset.
            sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 3, double(item.cenaJ));
            for (int k = 4; k <= 11; ++k)
                sqlite3_bind_double(insert, k, empty);
            sqlite3_step(insert);
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(insert);
        }
        plain.Exec("COMMIT");
        state.PauseTiming();
        plain.Exec("DELETE FROM Harok WHERE IdTovaru > 1000");
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Shared by all four, so each benchmark and its bound run at the same sizes and can be compared
// line by line.
#define LIST_SIZES ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(ReadPriceList) LIST_SIZES;
BENCHMARK(ReadPriceList_Bound) LIST_SIZES;
BENCHMARK(AddGoodsAtEnd) LIST_SIZES;
BENCHMARK(AddGoodsAtEnd_Bound) LIST_SIZES;

int main(int argc, char** argv)
{
    return BenchView::Main(argc, argv);
}
