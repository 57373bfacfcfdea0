// The floor of the program's start: a bare Qt window that opens the same benchmark file with the
// same key, reads the latest stocktaking's rows once into a table model and shows them in a tree
// view of the program's size. bench/startup.sh times it from the start of the process to its
// first paint (SKLADOVKA_REPORT_FIRST_PAINT) beside the program on the same file, and takes
// the key derivation from the line "key-derivation <microseconds>" it prints first: the time of
// opening the file and its first statement.
//   bareview ROWS [FILE]   shows FILE, by default the one-sheet benchmark file of ROWS rows
//   bareview --path ROWS   prints that file's path (made when missing) and ends
#include <chrono>
#include <cstdio>
#include <QAbstractTableModel>
#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QTreeView>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

#include "benchdb.h"
#include "sheet/numericlocale.h"
#include "ui/firstpaint.h"

namespace {

struct CBareRow
{
    int nPosition;
    QString strName;
    QString strEan;
    QString strUnit;
    double figures[8]; // CenaJ, StartKs, StartCena, PrijemKs, PrijemCena, KoniecKs, KoniecCena,
                       // PredaneCena
};

class CBareModel : public QAbstractTableModel
{
public:
    explicit CBareModel(std::vector<CBareRow> rows) : m_rows(std::move(rows)) {}

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 12; }
    QVariant data(const QModelIndex& index, int nRole) const override
    {
        if (nRole != Qt::DisplayRole)
            return {};
        const CBareRow& row = m_rows[size_t(index.row())];
        switch (index.column()) {
        case 0:
            return QString::number(row.nPosition);
        case 1:
            return row.strName;
        case 2:
            return row.strEan;
        case 3:
            return row.strUnit;
        default:
            return m_locale.toString(row.figures[index.column() - 4], 'f', 2);
        }
    }
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override
    {
        static const char* const titles[] = {
            "#",           "Tovar",         "Kód EAN",     "MJ",          "Cena za j.",    "Štart ks./l.",
            "Štart cena",  "Príjem ks./l.", "Príjem cena", "Koniec ks./l.", "Koniec cena",
            "Predané cena"};
        if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole)
            return {};
        return QString::fromUtf8(titles[nSection]);
    }

private:
    std::vector<CBareRow> m_rows;
    QLocale m_locale;
};

QString Text(sqlite3_stmt* pStmt, int nColumn)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(pStmt, nColumn)),
                             sqlite3_column_bytes(pStmt, nColumn));
}

std::vector<CBareRow> ReadLatestSheet(const QString& strPath)
{
    // Opening sets the cache size, which reads the schema: the key is derived there.
    const auto keyStart = std::chrono::steady_clock::now();
    sqlite3* db = BenchDb::OpenPlain(strPath);
    sqlite3_stmt* pLatest = nullptr;
    sqlite3_stmt* pSheet = nullptr;
    if (sqlite3_prepare_v2(db, "select Id from Skladovka order by Id desc limit 1", -1, &pLatest,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "select * from Harok where IdSkladovka=? order by IdTovaru", -1,
                           &pSheet, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    const int nLatest = sqlite3_step(pLatest) == SQLITE_ROW ? sqlite3_column_int(pLatest, 0) : 0;
    const auto keyTime = std::chrono::steady_clock::now() - keyStart;
    std::printf("key-derivation %lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(keyTime).count()));
    sqlite3_bind_int(pSheet, 1, nLatest);
    std::vector<CBareRow> rows;
    while (sqlite3_step(pSheet) == SQLITE_ROW) {
        CBareRow row{int(rows.size()) + 1, Text(pSheet, 3), Text(pSheet, 4), Text(pSheet, 16), {}};
        int i = 0;
        for (int nColumn : {5, 7, 8, 9, 10, 11, 12, 14})
            row.figures[i++] = double(float(sqlite3_column_double(pSheet, nColumn)));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(pLatest);
    sqlite3_finalize(pSheet);
    sqlite3_close(db);
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    const bool bPath = argc == 3 && qstrcmp(argv[1], "--path") == 0;
    const int nRows = argc >= 2 ? QByteArray(argv[bPath ? 2 : 1]).toInt() : 0;
    if (nRows <= 0 || argc > 3) {
        std::fputs("usage: bareview ROWS [FILE] | bareview --path ROWS\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    SetCNumericLocale();
    QCoreApplication::setOrganizationName(QStringLiteral("Korvant")); // the benchmarks' key
    QCoreApplication::setApplicationName(QStringLiteral("SkladovkaBench"));
    const QString strPath =
        argc == 3 && !bPath ? QString::fromLocal8Bit(argv[2]) : BenchDb::File(1, nRows);
    if (bPath) {
        std::printf("%s\n", qPrintable(strPath));
        return 0;
    }
    QMainWindow window;
    auto* pView = new QTreeView(&window);
    pView->setRootIsDecorated(false);
    pView->setUniformRowHeights(true);
    auto* pModel = new CBareModel(ReadLatestSheet(strPath));
    pModel->setParent(pView);
    pView->setModel(pModel);
    window.setCentralWidget(pView);
    window.resize(900, 600); // the program's window on a fresh profile
    ReportFirstPaint(&window);
    window.show();
    return app.exec();
}
