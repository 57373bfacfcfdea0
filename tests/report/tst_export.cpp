// Export of the displayed stocktaking: real database files shown in the real view, exported to
// XLSX and CSV and read back with readers of their own (openpyxl, Python's csv module) by
// readexport.py beside this file; the command line run as a program without a display; the
// window's command on the offscreen platform.
#include "common/programrun.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "report/export.h"
#include "report/report.h"
#include "res/resource.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "store/uiservices.h"
#include "ui/filedialogs.h"
#include "ui/view/skladovkaview.h"

#include <cmath>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using SheetTest::E;
using SheetTest::F;

namespace {

// The value travels through the data table as a plain int and is cast back in exportCases. A new
// value needs its rows in CaseRows, its own checks in the switch of exportCases and at least one
// line in exportCases_data, or it is never run.
enum class Case
{
    Empty,
    Counters,
    NullAndEmpty,
    Zeros,
    Negative,
    Large,
    LargeMoney,
    Texts,
    Currency
};

// Goes into the database by plain text substitution in MakeCase, between single quotes, so it must
// hold no apostrophe. CheckXlsx expects it back unchanged in the second cell of the first line.
const QString kShop = QStringLiteral("Bar „U Jana“; Nitra");
// Several difficulties in one text: a leading equals sign, a semicolon, double quotes, a line
// break and a letter outside ASCII. The workbook must hold it unchanged as a text, while the CSV
// file gets an apostrophe before it.
const QString kTrickyName = QStringLiteral("=1+2;\"x\"\nnový");
// What a counter row shows in the receipt quantity's column instead of a number. The checks also
// use it to tell counter rows from the others, and it is the criterion of the expected SUMIF
// formulas, so a change of wording in the program breaks all three uses.
const QString kMark = QStringLiteral("Stav počítadla");

// The rows of stocktaking 2 of each case; figures in the order of SheetTest::FigureRow.
QStringList CaseRows(Case c)
{
    QStringList sql;
    // Fixes the stocktaking to 2, which exportCases expects to be the current one. The list of
    // figures may be empty, for a row with nothing given.
    auto add = [&sql](int nKey, const QString& strName, const QString& strEan,
                      const QVariantList& figures) {
        sql << TestDb::InsertSql(SheetTest::FigureRow(2, nKey, strName, strEan, figures));
    };
    switch (c) {
    case Case::Empty:
        break;
    case Case::Counters:
        // The figures agree with each other: at a price of 1.6, a start of 37 is worth 59.2 and a
        // receipt of 96 is worth 153.6. Sold is 37 + 96 - 41 = 92, worth 147.2.
        add(1, QStringLiteral("Pivo 0,5 l"), QStringLiteral("8586000160019"),
            {F(1.6), F(0), F(37), F(59.2), F(96), F(153.6), F(41), F(65.6), F(92), F(147.2)});
        // In a counter row the second figure is 1 and the end reading is above the start: 10412 -
        // 10598.5 = -186.5 sold, while the value is positive, 186.5 x 3.2 = 596.8. The receipt and
        // the start and end values are left not filled in.
        add(2, QStringLiteral("Čapované pivo (počítadlo)"), QString(),
            {F(3.2), F(1), F(10412), E, E, E, F(10598.5), E, F(-186.5), F(596.8)});
        add(3, QStringLiteral("Kofola (počítadlo)"), QString(),
            {F(2.4), F(1), F(5184.5), E, E, E, F(5251), E, F(-66.5), F(159.6)});
        // An ordinary row with a receipt of a stored 0, which the list shows as nothing and the
        // export must write as 0. Its end quantity of 0.5 checks the two decimals of a broken
        // quantity.
        add(4, QStringLiteral("Káva 1 kg"), QStringLiteral("8584046000177"),
            {F(24), F(0), F(2.5), F(60), F(0), F(0), F(0.5), F(12), F(2), F(48)});
        // The units are set by updates because the rows are made from figures and texts without a
        // unit. The statements run in list order, so these must stay behind the inserts above.
        sql << QStringLiteral("UPDATE Harok SET jednotka='fľ.' WHERE IdTovaru=1")
            << QStringLiteral("UPDATE Harok SET jednotka='l' WHERE IdTovaru IN (2, 3)")
            << QStringLiteral("UPDATE Harok SET jednotka='kg', porcia=0.007 WHERE IdTovaru=4");
        break;
    case Case::NullAndEmpty:
        // Null reads as 0; the marker is "not filled in".
        add(1, QStringLiteral("Bez údajov"), QString(), {});
        // Every figure but the counter flag is the "not filled in" marker, so exportCases wants
        // each of this row's figure cells empty, in contrast to the row above, whose price must
        // come back as the number 0.
        add(2, QStringLiteral("Nevyplnené"), QStringLiteral("123"),
            {E, F(0), E, E, E, E, E, E, E, E});
        add(3, QStringLiteral("Len cena"), QString(), {F(2.5), F(0), E, E, E, E, E, E, E, E});
        break;
    case Case::Zeros:
        // Every figure a stored 0, then every figure not filled in.
        add(1, QStringLiteral("Nuly"), QString(),
            {F(0), F(0), F(0), F(0), F(0), F(0), F(0), F(0), F(0), F(0)});
        add(2, QStringLiteral("Nevyplnené"), QString(), {E, F(0), E, E, E, E, E, E, E, E});
        break;
    case Case::Negative:
        // Signs mixed within a row: -2.5 x 4 = -10, -2.5 x -1.25 = 3.125 stored as 3.13, and -2.5
        // x 6.25 = -15.625 stored as -15.63. The stored, already rounded values are what must come
        // back.
        add(1, QStringLiteral("Dobropis"), QString(),
            {F(-2.5), F(0), F(4), F(-10), F(-1.25), F(3.13), F(-3), F(7.5), F(6.25), F(-15.63)});
        // Here the price is positive and the quantities negative: 1.2 x -5 = -6 and 1.2 x -0.5 =
        // -0.6. The last one is expected in the CSV file as "-0,60", with no apostrophe, because
        // it is a number.
        add(2, QStringLiteral("Manko"), QString(),
            {F(1.2), F(0), F(-5), F(-6), F(0), F(0), F(-0.5), F(-0.6), F(-4.5), F(-5.4)});
        break;
    // One recursive statement makes all 10000 rows. For i = 1 the price is 0.37 + 0.13 = 0.50,
    // start 3, receipt 1, end 1 and so sold 3. Every seventh row is a counter row, so both total
    // lines have something to add up. The same output is large enough to overflow the nearly full
    // folder of exportFailures.
    case Case::Large:
        // Prices in cents that no float holds, values up to about 2000: a sum of the values
        // rounded to the cent drifts from the program's sum of the stored ones.
        sql << QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000), "
            "r(i, p, s, q, e) AS (SELECT i, (i % 50) * 0.37 + 0.13, (i % 40) * 3, i % 3, i % 11 "
            "FROM n) "
            "INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, Pocitadlo, "
            "StartKs, StartCena, PrijemKs, PrijemCena, KoniecKs, KoniecCena, PredaneKs, "
            "PredaneCena) SELECT 2, i, 'Tovar ' || i, '858' || printf('%010d', i), p, i % 7 = 0, "
            "s, round(p * s, 2), q, round(p * q, 2), e, round(p * e, 2), s + q - e, "
            "round(p * (s + q - e), 2) FROM r");
        break;
    // Between 4194304 and 8388608 neighbouring floats lie 0.5 apart. The sold value is
    // 517734.40625 + 1035468.8125 - 8283750.5 = -6730547.28125, whose nearest float is -6730547.5.
    // Figures changed here must again be values a float holds exactly, or the texts expected in
    // exportCases no longer fit.
    case Case::LargeMoney:
        // 7,90 x 65 536, x 131 072 and x 1 048 576, held as 517734.40625, 1035468.8125 and
        // 8283750.5; a row below 65 536 beside it.
        add(1, QStringLiteral("Sud"), QString(),
            {F(7.9), F(0), F(65536), F(517734.40625), F(131072), F(1035468.8125), F(1048576),
             F(8283750.5), F(-851968), F(-6730547.5)});
        // Gives the totals something small to add: the start total becomes 517734.40 + 2.50 =
        // 517736.90, which exportCases looks for in the CSV file.
        add(2, QStringLiteral("Drobné"), QString(),
            {F(0.5), F(0), F(5), F(2.5), F(1), F(0.5), F(2), F(1), F(4), F(2)});
        break;
    // Between them the texts begin with each of the four characters that the CSV file guards with
    // an apostrophe: equals, minus, at and plus. The third name and the third unit hold quotes or
    // a semicolon but begin with a letter, so they must come back without an apostrophe.
    case Case::Texts:
        add(1, kTrickyName, QStringLiteral("-12"),
            {F(1), F(0), F(1), F(1), F(0), F(0), F(1), F(1), F(0), F(0)});
        add(2, QStringLiteral("@SUM(A1)"), QStringLiteral("+421900"), {});
        add(3, QStringLiteral("Vino \"Frankovka\"; 0,75 l"), QStringLiteral("=HYPERLINK(\"x\")"),
            {});
        sql << QStringLiteral("UPDATE Harok SET jednotka='=1+1' WHERE IdTovaru=2")
            << QStringLiteral("UPDATE Harok SET jednotka='fľ.; 1' WHERE IdTovaru=3");
        break;
    // The second row's values are not the products of its price: 0.3 x 7 is 2.1 beside a stored 2,
    // and 0.3 x 1 is 0.3 beside a stored 0.5. An export that worked the values out again instead
    // of taking the stored ones would be noticed.
    case Case::Currency:
        add(1, QStringLiteral("Rum 0,04 l"), QString(),
            {F(45.5), F(0), F(10), F(455), F(2), F(91), F(3), F(136.5), F(9), F(409.5)});
        add(2, QStringLiteral("Drobné"), QString(),
            {F(0.3), F(0), F(7), F(2), F(0), F(0), F(1), F(0.5), F(6), F(2)});
        break;
    }
    return sql;
}

// Builds a fresh database with two stocktakings, the shop and the rows of the case, and returns
// its path. The name matters to the callers: commandLine compares the path with the one in its
// data table, and windowCommand expects the name in the suggested file name.
QString MakeCase(const QString& strName, Case c, const QString& strCurrency)
{
    const QString strPath = TestDb::Create(strName + QStringLiteral(".mdb"));
    QStringList sql{SheetTest::LatestStocktakingSql(strCurrency),
                    QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('%1')").arg(kShop)};
    // A row of the earlier stocktaking, which no export of the latest may show.
    sql << TestDb::InsertSql(
        SheetTest::FigureRow(1, 1, QStringLiteral("Staré"), QString(), {F(9), F(0), F(9)}));
    sql << CaseRows(c);
    // The statements run in the order they were collected: the stocktaking and the shop, the
    // earlier stocktaking's row, then the rows of the case with their updates.
    TestDb::Exec(strPath, sql);
    return strPath;
}

// Runs the script with the kind ("xlsx" or "csv") and the path as arguments and parses what it
// prints as one JSON object. Every failure, be it a script that does not start, a time-out, an
// error exit or output that is not JSON, ends as an empty object, so a caller tests isEmpty()
// before it looks inside.
QJsonObject ReadBack(const QString& strKind, const QString& strPath)
{
    const QString strScript = QFINDTESTDATA("readexport.py");
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {strScript, strKind, strPath});
    // The limit is five minutes, in milliseconds, to leave room for the workbook of 10000 rows.
    // What the script wrote to its error output goes into the test's log, the only place where the
    // reason is kept.
    if (!process.waitForFinished(300000) || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

double Number(const QString& strText)
{
    return QString(strText).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// What the export holds in the cell: what the rows list shows, a unit price without its ",-",
// and a stored 0 that the list leaves empty (nothing received) as 0.
QString ShownText(const CSheetModel& sheet, int nRow, const CSheetColumn& column)
{
    // Starts from the text the list itself shows and changes it in two places only, so the checks
    // follow the program's own formatting. Both CheckXlsx and CheckCsv take their expected cells
    // from here.
    const CSheetRow row = sheet.Row(nRow);
    QString strText = CellText(row, nRow, column);
    if (column.text == CSheetColumn::Text::Price && strText.endsWith(QLatin1String(",-")))
        strText.chop(2);
    // Three kinds of empty cell must stay empty: one of a column without a figure, one that a
    // counter row fills with text or leaves blank, and one not filled in, whose marker is not
    // equal to 0. Only a stored 0 becomes "0". The test for pFigure has to come before the member
    // is read through it.
    if (strText.isEmpty() && column.pFigure && !(row.bCounter && column.counterText) &&
        row.*column.pFigure == 0.0f)
        strText = QStringLiteral("0");
    return strText;
}

// Tells which cells must be stored as text. In the workbook these have the type "s", and in the
// CSV file only these may get the apostrophe: a quantity of -1,25 also begins with a minus but
// stays a bare number.
bool IsTextCell(const CSheetModel& sheet, int nRow, const CSheetColumn& column)
{
    return column.text == CSheetColumn::Text::Plain ||
           (sheet.Row(nRow).bCounter && column.counterText);
}

// The number format expected of money cells, with the sign in quotes so that a spreadsheet takes
// it literally. A code other than the three known ones stands for itself: USD gives a format
// ending in "USD" in quotes.
QString MoneyFormat(const QString& strCurrency)
{
    const QString strSign = strCurrency == QLatin1String("EUR")   ? QStringLiteral("€")
                            : strCurrency == QLatin1String("SKK") ? QStringLiteral("Sk")
                            : strCurrency == QLatin1String("CZK") ? QStringLiteral("Kč")
                                                                  : strCurrency;
    return QStringLiteral("#,##0.00 \"%1\"").arg(strSign);
}

// Counts from 0, so 0 is A and 2 is C. It gives a single letter and holds for the first 26
// columns; a longer export would need two-letter names here, in the formulas and in the width
// lookup.
QString ColumnLetter(int nCol)
{
    return QString(QChar(u'A' + nCol));
}

// The place of a column of the exported files, by the row's field it shows.
int At(float CSheetRow::*pFigure)
{
    // Positions are looked up rather than written as numbers, so a column added or moved in the
    // export does not shift the checks to a neighbour.
    return ColumnOf(pFigure, ExportColumns());
}

int At(QString CSheetRow::*pText)
{
    return ColumnOf(pText, ExportColumns());
}

// The path goes from the folder of the test's own executable, not from the working directory, so
// it depends on how the build folders lie beside each other.
QString Program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/skladovka");
}

using RunResult = TestRun::CRun;

// The program with neither a display nor a platform set: the export needs neither.
RunResult RunProgram(const QStringList& arguments)
{
    return TestRun::Run(Program(), arguments);
}

// A file that cannot be opened gives the same empty array as an empty file. Compare with content
// that is not empty, as CBadFolder::Good() is, to tell a lost file from a kept one.
QByteArray FileBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so a leftover temporary file whose name begins with a dot is
// noticed. The order by name makes two listings comparable.
QStringList FilesIn(const QString& strDir)
{
    return QDir(strDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A folder no export can finish in: a nearly full tmpfs of its own when the test may mount
// one, else an immutable folder; nothing when neither can be made.
class CBadFolder
{
public:
    // The order of the steps matters: mount first, then write the earlier export, and only then
    // fill the disk or set the immutable flag. After the last step no new file could be put there.
    // Where a step fails, m_bReady stays false and the caller skips the test.
    CBadFolder(bool bFull) : m_dir(TestDb::TempDir() + QStringLiteral("/bad-XXXXXX"))
    {
        if (bFull) {
            // The mount covers whatever the folder held before, so the earlier export must be
            // written after it. The size of 512 KiB is quickly filled. Mounting needs rights the
            // test may not have, and any result but 0 counts as not mounted.
            m_bMounted = QProcess::execute(QStringLiteral("mount"),
                                           {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                            QStringLiteral("-o"), QStringLiteral("size=512k"),
                                            QStringLiteral("tmpfs"), m_dir.path()}) == 0;
            if (!m_bMounted)
                return;
        }
        WriteGood();
        if (bFull) {
            QFile filler(m_dir.filePath(QStringLiteral("filler")));
            if (!filler.open(QIODevice::WriteOnly))
                return;
            const QByteArray block(4096, '\0');
            // Each block is flushed before the free space is asked for again, since data still in
            // QFile's buffer would not be counted. The loop ends when no more than one block is
            // left or when a write falls short.
            while (QStorageInfo(m_dir.path()).bytesAvailable() > 4096 &&
                   filler.write(block) == block.size())
                filler.flush();
            filler.close();
            // Up to two blocks may remain free. That is far less than an export of 10000 rows
            // takes, so the export still runs out of space.
            m_bReady = QStorageInfo(m_dir.path()).bytesAvailable() <= 8192;
        } else {
            // Permission bits would not stop a test that runs as root. The immutable flag does: no
            // entry of the folder can be created, renamed or removed while it is set. Setting it
            // needs rights as well, hence the check of the result.
            m_bImmutable = QProcess::execute(QStringLiteral("chattr"),
                                             {QStringLiteral("+i"), m_dir.path()}) == 0;
            m_bReady = m_bImmutable;
        }
    }
    // The body runs before m_dir is destroyed, and QTemporaryDir can remove the folder only once
    // it is unmounted and no longer immutable. Each step is undone only if it was done, also when
    // the folder never became ready.
    ~CBadFolder()
    {
        if (m_bMounted)
            QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
        if (m_bImmutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_dir.path()});
    }
    bool Ready() const { return m_bReady; }
    QString Target() const { return m_dir.filePath(QStringLiteral("inventura.out")); }
    QString Dir() const { return m_dir.path(); }
    // Content that no export would write, so finding it again proves the earlier file was neither
    // replaced nor cut short.
    static QByteArray Good() { return QByteArrayLiteral("an earlier export\n"); }

private:
    // Stands under the very name the export will be given, so that the failing export has
    // something to spoil. A write that fails here shows later, when exportFailures compares the
    // content.
    void WriteGood()
    {
        QFile file(Target());
        if (file.open(QIODevice::WriteOnly))
            file.write(Good());
    }

    QTemporaryDir m_dir;
    // Mounted and immutable are kept apart from ready because the destructor needs to know what to
    // undo, and a folder can be mounted without having become ready.
    bool m_bMounted = false;
    bool m_bImmutable = false;
    bool m_bReady = false;
};

} // namespace

// Qt Test runs the private slots, each one once for every line of the _data slot of its name. The
// two Check methods are ordinary methods, so they are not run on their own; exportCases and
// windowCommand call them with a sheet and the file exported from it.
class CTestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportCases_data();
    void exportCases();
    void exportFailures_data();
    void exportFailures();
    void commandLine_data();
    void commandLine();
    void windowCommand();

private:
    // A failed check inside these methods returns from the method only, not from the test that
    // called it. A caller with more to do therefore asks QTest::currentTestFailed() after the
    // call.
    void CheckXlsx(const CSheetModel& sheet, const QString& strCurrency, const QString& strPath);
    void CheckCsv(const CSheetModel& sheet, const QString& strPath);
};

// Runs once before the other tests, since the expected texts are Slovak, with a decimal comma. It
// sets the locale of this process only; the program started by commandLine has to choose its own.
void CTestExport::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

void CTestExport::exportCases_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("currency");
    QTest::newRow("empty sheet") << int(Case::Empty) << QStringLiteral("EUR");
    QTest::newRow("counter rows") << int(Case::Counters) << QStringLiteral("EUR");
    QTest::newRow("Null and not filled in") << int(Case::NullAndEmpty) << QStringLiteral("EUR");
    QTest::newRow("stored zeros") << int(Case::Zeros) << QStringLiteral("EUR");
    QTest::newRow("negative values") << int(Case::Negative) << QStringLiteral("EUR");
    QTest::newRow("10000 rows") << int(Case::Large) << QStringLiteral("EUR");
    QTest::newRow("money from 65 536 up") << int(Case::LargeMoney) << QStringLiteral("EUR");
    QTest::newRow("texts like formulas") << int(Case::Texts) << QStringLiteral("EUR");
    // The same rows under four currency codes: three that have a sign of their own in MoneyFormat
    // and one that has none.
    QTest::newRow("EUR") << int(Case::Currency) << QStringLiteral("EUR");
    QTest::newRow("SKK") << int(Case::Currency) << QStringLiteral("SKK");
    QTest::newRow("CZK") << int(Case::Currency) << QStringLiteral("CZK");
    QTest::newRow("another code") << int(Case::Currency) << QStringLiteral("USD");
}

void CTestExport::exportCases()
{
    // Each line of data passes the same general checks of both files first. The switch at the end
    // then looks at the few cells the case was made for, with values written out here and not
    // taken from the program.
    QFETCH(int, kind);
    QFETCH(QString, currency);
    // Must exist before the database is opened, so that a message shown while opening or exporting
    // is counted. An export that succeeds may show none.
    UiTest::CMessageRecorder messages;
    const QString strDb = MakeCase(QStringLiteral("case"), Case(kind), currency);
    SheetTest::COpenedView opened(strDb, QSize());
    CSkladovkaView& view = *opened.view;
    const CSheetModel& sheet = *view.m_pSheet;
    // The view has to have opened the latest stocktaking by itself. All the rows of the cases
    // belong to number 2, so any other would make the checks below meaningless.
    QCOMPARE(view.m_nCurrentId, 2);
    const CReportHeader header = ReadReportHeader(*view.m_pSet, view.m_nCurrentId);

    // The names are the same for each case, so from the second line of data on the export also has
    // to replace a file that is already there.
    const QString strXlsx = TestDb::TempDir() + QStringLiteral("/case.xlsx");
    const QString strCsv = TestDb::TempDir() + QStringLiteral("/case.csv");
    QCOMPARE(ExportSheet(sheet, header, strXlsx, ExportFormat::Xlsx), QString());
    QCOMPARE(ExportSheet(sheet, header, strCsv, ExportFormat::Csv), QString());
    QCOMPARE(messages.Count(), 0);
    CheckXlsx(sheet, currency, strXlsx);
    if (QTest::currentTestFailed())
        return;
    CheckCsv(sheet, strCsv);
    if (QTest::currentTestFailed())
        return;

    // What the cases are about, cell by cell.
    const QJsonArray rows = ReadBack(QStringLiteral("xlsx"), strXlsx).value("rows").toArray();
    const QJsonArray csv = ReadBack(QStringLiteral("csv"), strCsv).value("rows").toArray();
    // Takes the row as the sheet counts it, from 0. Five lines stand above the first row in the
    // workbook, the last of them the titles, but only the title line in the CSV file, hence 5 here
    // and 1 below.
    auto xlsx = [&rows](int nRow, int nCol) { return rows.at(5 + nRow).toArray().at(nCol); };
    auto csvField = [&csv](int nRow, int nCol) {
        return csv.at(1 + nRow).toArray().at(nCol).toString();
    };
    const int nName = At(&CSheetRow::strNazov), nEan = At(&CSheetRow::strEan);
    const int nPrice = At(&CSheetRow::cenaJ), nStartKs = At(&CSheetRow::startKs);
    const int nStart = At(&CSheetRow::startCena), nReceiptKs = At(&CSheetRow::prijemKs);
    const int nReceipt = At(&CSheetRow::prijemCena), nEndKs = At(&CSheetRow::koniecKs);
    const int nEnd = At(&CSheetRow::koniecCena), nSold = At(&CSheetRow::predaneCena);
    const int nSoldKs = At(&CSheetRow::predaneKs), nTill = At(&CSheetRow::pokladnaKs);
    const int nUnit = At(&CSheetRow::strJednotka);
    // The figures the sheet keeps of its own (not the till's).
    QVector<int> figureColumns;
    // Columns that exist in the export alone are left out, because the rows of these tests do not
    // write their figures: a stored 0 must be exported as 0, but the till's quantity stays empty.
    for (size_t c = 0; c < ExportColumns().size(); ++c) {
        if (ExportColumns()[c].pFigure && !ExportColumns()[c].bExportOnly)
            figureColumns << int(c);
    }
    switch (Case(kind)) {
    case Case::Empty:
        // Without rows only the frame is left: five lines above and two of totals in the workbook,
        // and one title line with two of totals in the CSV file.
        QCOMPARE(rows.size(), 7);
        QCOMPARE(csv.size(), 3);
        break;
    case Case::Counters:
        QCOMPARE(xlsx(1, nReceiptKs).toObject().value("value").toString(), kMark);
        QVERIFY(xlsx(1, nReceipt).isNull() && xlsx(1, nEnd).isNull() && xlsx(1, nSoldKs).isNull());
        // The sheet keeps its figures as floats, and 596.8 has no exact float. Narrowing the
        // number read to a float before comparing avoids a difference in the far decimals; the
        // same is done for -15.63 below.
        QCOMPARE(float(xlsx(1, nSold).toObject().value("value").toDouble()), 596.8f);
        QCOMPARE(csvField(1, nReceiptKs), kMark);
        QCOMPARE(csvField(1, nSoldKs), QString());
        // Receipt 0, which the list leaves empty, is a 0 the spreadsheet adds up.
        for (const int nCol : {nReceiptKs, nReceipt}) {
            QCOMPARE(xlsx(3, nCol).toObject().value("type").toString(), QStringLiteral("n"));
            QCOMPARE(xlsx(3, nCol).toObject().value("value").toDouble(), 0.0);
            QCOMPARE(csvField(3, nCol), QStringLiteral("0"));
        }
        QCOMPARE(xlsx(3, nReceipt).toObject().value("format").toString(), MoneyFormat(currency));
        QCOMPARE(csvField(3, nEndKs), QStringLiteral("0,50"));
        // Each row's unit as a text, the counter rows' too.
        for (const auto& [nRow, strUnit] : {std::pair<int, const char*>{0, "fľ."}, {1, "l"},
                                           {2, "l"}, {3, "kg"}}) {
            QCOMPARE(xlsx(nRow, nUnit).toObject().value("type").toString(), QStringLiteral("s"));
            QCOMPARE(xlsx(nRow, nUnit).toObject().value("value").toString(),
                     QString::fromUtf8(strUnit));
            QCOMPARE(csvField(nRow, nUnit), QString::fromUtf8(strUnit));
        }
        QCOMPARE(csv.at(0).toArray().at(nUnit).toString(), QStringLiteral("MJ"));
        break;
    case Case::NullAndEmpty:
        // The first row's figures were never given and come back as the number 0. The second row's
        // carry the marker and have no cell content at all. The two must not be mixed up, since a
        // spreadsheet treats an empty cell and a 0 differently.
        QCOMPARE(xlsx(0, nPrice).toObject().value("value").toDouble(), 0.0);
        QCOMPARE(xlsx(0, nPrice).toObject().value("type").toString(), QStringLiteral("n"));
        for (const int nCol : figureColumns)
            QVERIFY2(xlsx(1, nCol).isNull(), qPrintable(QString::number(nCol)));
        QCOMPARE(csvField(1, nPrice), QString());
        QCOMPARE(xlsx(2, nPrice).toObject().value("value").toDouble(), 2.5);
        break;
    case Case::Zeros:
        // The till's figure, not written here, stays not filled in.
        QVERIFY(xlsx(0, nTill).isNull());
        for (const int nCol : figureColumns) {
            const QString strWhere = QString::number(nCol);
            QVERIFY2(xlsx(0, nCol).toObject().value("type").toString() == QLatin1String("n"),
                     qPrintable(strWhere));
            QVERIFY2(xlsx(0, nCol).toObject().value("value").toDouble() == 0.0,
                     qPrintable(strWhere));
            QVERIFY2(csvField(0, nCol) == QLatin1String("0"), qPrintable(strWhere));
            QVERIFY2(xlsx(1, nCol).isNull(), qPrintable(strWhere));
            QVERIFY2(csvField(1, nCol).isEmpty(), qPrintable(strWhere));
        }
        break;
    case Case::Negative:
        QCOMPARE(xlsx(0, nPrice).toObject().value("value").toDouble(), -2.5);
        QCOMPARE(xlsx(0, nStart).toObject().value("value").toDouble(), -10.0);
        QCOMPARE(float(xlsx(0, nSold).toObject().value("value").toDouble()), -15.63f);
        QCOMPARE(xlsx(1, nStartKs).toObject().value("value").toDouble(), -5.0);
        QCOMPARE(csvField(0, nReceiptKs), QStringLiteral("-1,25"));
        QCOMPARE(csvField(1, nEnd), QStringLiteral("-0,60"));
        break;
    case Case::Large:
        QCOMPARE(rows.size(), 5 + 10000 + 2);
        QCOMPARE(csv.size(), 10000 + 3);
        {
            // The case is one where the shown cents do not add up to every total the program
            // shows: the workbook's formulas above still gave them.
            bool bDrift = false;
            // Adds up the shown cents as whole numbers, so the adding itself brings in no error.
            // Counter rows are left out except in the sold column, because the totals on the
            // second line cover them only there.
            for (const int nCol : {nStart, nReceipt, nEnd, nSold}) {
                qint64 nCents = 0;
                for (int r = 0; r < 10000; ++r) {
                    if (nCol == nSold || csvField(r, nReceiptKs) != kMark)
                        nCents += std::llround(Number(csvField(r, nCol)) * 100);
                }
                // Index 10002 is the second line of totals: the titles are at 0, the rows at 1 to
                // 10000 and the counter rows' total at 10001. A single column that differs is
                // enough.
                bDrift = bDrift ||
                         nCents != std::llround(
                                       Number(csv.at(10002).toArray().at(nCol).toString()) * 100);
            }
            QVERIFY(bDrift);
        }
        break;
    case Case::LargeMoney: {
        // The list's cents of the shortest decimal, and in the workbook that decimal, which a
        // spreadsheet shows to the same cent.
        const QStringList texts{"517734,40", "1035468,80", "8283750,50", "-6730547,50"};
        // The float 517734.40625 has the shortest decimal 517734.4, shown as "517734,40". Rounding
        // the stored value itself to the cent would give 517734,41 instead, which is the mistake
        // these pairs catch.
        const QList<double> numbers{517734.4, 1035468.8, 8283750.5, -6730547.5};
        const int columns[] = {nStart, nReceipt, nEnd, nSold};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(csvField(0, columns[i]), texts.at(i));
            QCOMPARE(xlsx(0, columns[i]).toObject().value("value").toDouble(), numbers.at(i));
        }
        QCOMPARE(csv.at(4).toArray().at(nStart).toString(), QStringLiteral("517736,90"));
        break;
    }
    case Case::Texts:
        QCOMPARE(xlsx(0, nName).toObject().value("value").toString(), kTrickyName);
        QCOMPARE(xlsx(0, nName).toObject().value("type").toString(), QStringLiteral("s"));
        QCOMPARE(xlsx(0, nEan).toObject().value("value").toString(), QStringLiteral("-12"));
        QCOMPARE(xlsx(1, nName).toObject().value("type").toString(), QStringLiteral("s"));
        QCOMPARE(csvField(0, nName), QLatin1Char('\'') + kTrickyName);
        QCOMPARE(csvField(0, nEan), QStringLiteral("'-12"));
        QCOMPARE(csvField(1, nName), QStringLiteral("'@SUM(A1)"));
        QCOMPARE(csvField(1, nEan), QStringLiteral("'+421900"));
        // Quotes and a semicolon inside a text are a matter of CSV quoting, which the reader has
        // already undone. Only the first character decides about the apostrophe.
        QCOMPARE(csvField(2, nName), QStringLiteral("Vino \"Frankovka\"; 0,75 l"));
        QCOMPARE(csvField(2, nEan), QStringLiteral("'=HYPERLINK(\"x\")"));
        // A unit is a text like any other: never run as a formula.
        QCOMPARE(xlsx(1, nUnit).toObject().value("type").toString(), QStringLiteral("s"));
        QCOMPARE(xlsx(1, nUnit).toObject().value("value").toString(), QStringLiteral("=1+1"));
        QCOMPARE(csvField(1, nUnit), QStringLiteral("'=1+1"));
        QCOMPARE(csvField(2, nUnit), QStringLiteral("fľ.; 1"));
        break;
    case Case::Currency:
        QCOMPARE(xlsx(0, nPrice).toObject().value("format").toString(), MoneyFormat(currency));
        QCOMPARE(xlsx(1, nEnd).toObject().value("value").toDouble(), 0.5);
        break;
    }
}

// Compares the whole workbook with the sheet it was exported from, from the lines above the table
// down to the totals. The shop and the date are those MakeCase puts into each database, so the
// sheet must come from there.
void CTestExport::CheckXlsx(const CSheetModel& sheet, const QString& strCurrency,
                            const QString& strPath)
{
    const QJsonObject book = ReadBack(QStringLiteral("xlsx"), strPath);
    // Stops here when the file could not be read, because the lookups by index below need the
    // lines to be there.
    QVERIFY(!book.isEmpty());
    QCOMPARE(book.value("sheets").toArray(), QJsonArray{QStringLiteral("2026-12-20")});
    // The first cell that scrolls is in spreadsheet row 6, so the five lines above, titles
    // included, stay in view.
    QCOMPARE(book.value("freeze").toString(), QStringLiteral("A6"));
    const QJsonArray rows = book.value("rows").toArray();
    const int nRows = sheet.RowCount();
    QCOMPARE(rows.size(), 5 + nRows + 2);
    // An empty cell is a JSON null, which turns into an empty object here. Its values then read as
    // empty text or false, so a missing cell fails the comparison rather than stopping the test.
    auto cell = [&rows](int nRow, int nCol) { return rows.at(nRow).toArray().at(nCol).toObject(); };

    // Above the table.
    QCOMPARE(cell(0, 0).value("value").toString(), QStringLiteral("Obchod:"));
    QCOMPARE(cell(0, 1).value("value").toString(), kShop);
    QCOMPARE(cell(1, 1).value("type").toString(), QStringLiteral("date"));
    QCOMPARE(cell(1, 1).value("value").toString(), QStringLiteral("2026-12-20"));
    QCOMPARE(cell(2, 1).value("value").toString(), strCurrency);

    const std::vector<CSheetColumn>& columns = ExportColumns();
    const int nColumns = int(columns.size());
    const QString strMoney = MoneyFormat(strCurrency);
    const QJsonObject widths = book.value("widths").toObject();
    for (int c = 0; c < nColumns; ++c) {
        QCOMPARE(cell(4, c).value("value").toString(), QString::fromUtf8(columns[size_t(c)].title));
        QVERIFY(cell(4, c).value("bold").toBool());
    }

    // Every cell as the list shows it: a number of its format, a text or nothing.
    std::vector<int> longest(size_t(nColumns), 0);
    for (int r = 0; r < nRows; ++r) {
        const QJsonArray line = rows.at(5 + r).toArray();
        for (int c = 0; c < nColumns; ++c) {
            const CSheetColumn& column = columns[size_t(c)];
            const QString strShown = ShownText(sheet, r, column);
            const QJsonValue value = line.at(c);
            const QString strWhere =
                QStringLiteral("row %1 column %2: %3").arg(r).arg(c).arg(strShown);
            // A cell the list shows empty must have no content, neither an empty text nor a 0, so
            // nothing more is checked for it.
            if (strShown.isEmpty()) {
                QVERIFY2(value.isNull(), qPrintable(strWhere));
                continue;
            }
            const QJsonObject got = value.toObject();
            if (IsTextCell(sheet, r, column)) {
                QVERIFY2(got.value("type").toString() == QLatin1String("s"), qPrintable(strWhere));
                QCOMPARE(got.value("value").toString(), strShown);
                // A cell is as wide as its longest line, not its whole text: the name with a line
                // break in it counts 8 characters, from its first line, and not 13.
                for (const QString& strLine : strShown.split(QLatin1Char('\n')))
                    longest[size_t(c)] = qMax(longest[size_t(c)], int(strLine.size()));
                continue;
            }
            QVERIFY2(got.value("type").toString() == QLatin1String("n"), qPrintable(strWhere));
            // A money value as stored (to the float it was; the file keeps 16 digits), which its
            // format shows to the cent; any other figure as the list shows it.
            const double number = got.value("value").toDouble();
            if (column.text == CSheetColumn::Text::Money)
                QVERIFY2(float(number) == sheet.Row(r).*column.pFigure, qPrintable(strWhere));
            else
                QVERIFY2(number == Number(strShown), qPrintable(strWhere));
            longest[size_t(c)] = qMax(longest[size_t(c)], int(strShown.size()));
            QString strFormat;
            // The format follows the text shown: a quantity of "0,50" must have two decimals, one
            // of "37" none. What is neither a position nor a quantity is money, the unit price
            // included.
            if (column.text == CSheetColumn::Text::Position)
                strFormat = QStringLiteral("0");
            else if (column.text == CSheetColumn::Text::Quantity)
                strFormat = strShown.contains(QLatin1Char(',')) ? QStringLiteral("#,##0.00")
                                                                : QStringLiteral("#,##0");
            else
                strFormat = strMoney;
            QVERIFY2(got.value("format").toString() == strFormat, qPrintable(strWhere));
        }
    }
    // A column must be at least as wide as its longest text in characters, but a text of more than
    // 60 does not have to fit, and no column may be wider than 64. The limits keep one long name
    // from stretching the sheet.
    for (int c = 0; c < nColumns; ++c) {
        const double width = widths.value(ColumnLetter(c)).toDouble();
        QVERIFY2(width >= qMin(60, longest[size_t(c)]) && width <= 64,
                 qPrintable(QStringLiteral("column %1: %2").arg(c).arg(width)));
    }

    // The totals: formulas over the rows, whose stored results are the program's totals, and
    // which give them again when worked out from the cells read back.
    // The counter rows' total has a row of its own under its label, as on the report; the
    // others follow under "Spolu". Each total is on its own row only.
    const int nLabel = ColumnOf(CSheetColumn::Total::Label, columns);
    const QJsonArray counterTotals = rows.at(5 + nRows).toArray();
    const QJsonArray otherTotals = rows.at(6 + nRows).toArray();
    QCOMPARE(counterTotals.at(nLabel).toObject().value("value").toString(), CounterTotalLabel());
    QVERIFY(counterTotals.at(nLabel).toObject().value("bold").toBool());
    QCOMPARE(otherTotals.at(nLabel).toObject().value("value").toString(), QStringLiteral("Spolu"));
    QVERIFY(otherTotals.at(nLabel).toObject().value("bold").toBool());
    // A counter row is marked by its text in the receipt quantity's column.
    const int nMark = ColumnOf(&CSheetRow::prijemKs, columns);
    const int nSold = ColumnOf(CSheetColumn::Total::Sold, columns);
    // The spreadsheet's number of the last row. Rows start at 6, so with four rows the ranges run
    // from 6 to 9.
    const QString strLast = QString::number(5 + nRows);
    for (int c = 0; c < nColumns; ++c) {
        const CSheetColumn& column = columns[size_t(c)];
        if (column.total == CSheetColumn::Total::None || column.total == CSheetColumn::Total::Label)
            continue;
        // How many rows are not counted yet: a text beside "Spolu", none when all are.
        if (column.total == CSheetColumn::Total::NotCounted) {
            QVERIFY(counterTotals.at(c).isNull());
            const QString strText = TotalText(sheet.Totals(), column);
            if (strText.isEmpty())
                QVERIFY(otherTotals.at(c).isNull());
            else
                QCOMPARE(otherTotals.at(c).toObject().value("value").toString(), strText);
            continue;
        }
        const bool bCounterLine = column.total == CSheetColumn::Total::Counter;
        QVERIFY((bCounterLine ? otherTotals : counterTotals).at(c).isNull());
        const QJsonObject got = (bCounterLine ? counterTotals : otherTotals).at(c).toObject();
        const double programTotal = Number(TotalText(sheet.Totals(), column));
        QCOMPARE(got.value("format").toString(), strMoney);
        // With no rows the last row would be 5, the line of titles, and a range could not be
        // formed. A plain 0 is expected then instead of a formula.
        if (nRows == 0) {
            QCOMPARE(got.value("type").toString(), QStringLiteral("n"));
            QCOMPARE(got.value("value").toDouble(), 0.0);
            continue;
        }
        const QString strCol = ColumnLetter(c);
        QString strFormula;
        const bool bCounterTotal = column.total == CSheetColumn::Total::Counter;
        const bool bSold = column.total == CSheetColumn::Total::Sold;
        auto range = [&strLast](const QString& strColumn) {
            return strColumn + QStringLiteral("6:") + strColumn + strLast;
        };
        const QString strMarks = range(ColumnLetter(nMark));
        // With four rows, sold is a plain SUM from row 6 to 9 and so covers counter rows too. The
        // counter rows' total adds the sold column of the marked rows, although it stands in
        // another column. Each other total adds its own column over the rows without the mark.
        if (bSold)
            strFormula = QStringLiteral("=SUM(") + range(strCol) + QLatin1Char(')');
        else if (bCounterTotal)
            strFormula = QStringLiteral("=SUMIF(%1,\"%2\",%3)")
                             .arg(strMarks, kMark, range(ColumnLetter(nSold)));
        else
            strFormula =
                QStringLiteral("=SUMIF(%1,\"<>%2\",%3)").arg(strMarks, kMark, range(strCol));
        QCOMPARE(got.value("type").toString(), QStringLiteral("f"));
        QCOMPARE(got.value("value").toString(), strFormula);
        // The result stored beside the formula is what a reader sees that does not calculate. It
        // has to equal the total as the program shows it, already rounded to the cent.
        QCOMPARE(got.value("result").toDouble(), programTotal);

        // Works the formula out by hand over the cells read back, with the same choice of rows as
        // above, so a formula of the right form over wrong cells does not pass.
        double sum = 0;
        for (int r = 0; r < nRows; ++r) {
            const QJsonArray line = rows.at(5 + r).toArray();
            const bool bCounter = line.at(nMark).toObject().value("value").toString() == kMark;
            if (bSold || (bCounterTotal && bCounter))
                sum += line.at(bCounterTotal ? nSold : c).toObject().value("value").toDouble();
            else if (!bCounterTotal && !bCounter)
                sum += line.at(c).toObject().value("value").toDouble();
        }
        // Compared in whole cents, since the cells hold the stored floats and their sum carries
        // small remainders that the shown total does not.
        QCOMPARE(std::llround(sum * 100), std::llround(programTotal * 100));
    }
}

// Compares the CSV table with the sheet field by field. The reader has already split the fields
// and undone their quoting, while the byte order mark and the strict form are reported by the
// script as flags. A flag missing from its answer reads as false and fails.
void CTestExport::CheckCsv(const CSheetModel& sheet, const QString& strPath)
{
    const QJsonObject table = ReadBack(QStringLiteral("csv"), strPath);
    QVERIFY(!table.isEmpty());
    QVERIFY(table.value("bom").toBool());
    QVERIFY(table.value("rfc4180").toBool());
    const QByteArray bytes = FileBytes(strPath);
    // Looked up in the raw bytes, as the parsed rows no longer tell whether the last line was
    // ended.
    QVERIFY(bytes.endsWith("\r\n"));

    const QJsonArray rows = table.value("rows").toArray();
    const int nRows = sheet.RowCount();
    QCOMPARE(rows.size(), 1 + nRows + 2);
    const std::vector<CSheetColumn>& columns = ExportColumns();
    const int nColumns = int(columns.size());
    for (int c = 0; c < nColumns; ++c)
        QCOMPARE(rows.at(0).toArray().at(c).toString(),
                 QString::fromUtf8(columns[size_t(c)].title));
    for (int r = 0; r < nRows; ++r) {
        const QJsonArray line = rows.at(1 + r).toArray();
        QCOMPARE(line.size(), nColumns);
        for (int c = 0; c < nColumns; ++c) {
            const CSheetColumn& column = columns[size_t(c)];
            QString strExpected = ShownText(sheet, r, column);
            // A null character stands for an empty text, which has no first character to take; it
            // equals none of the four below.
            const QChar first = strExpected.isEmpty() ? QChar() : strExpected.at(0);
            if (IsTextCell(sheet, r, column) &&
                (first == u'=' || first == u'+' || first == u'-' || first == u'@'))
                strExpected.prepend(QLatin1Char('\''));
            QVERIFY2(line.at(c).toString() == strExpected,
                     qPrintable(QStringLiteral("row %1 column %2: %3 / %4")
                                    .arg(r)
                                    .arg(c)
                                    .arg(line.at(c).toString(), strExpected)));
        }
    }
    const QJsonArray counterTotals = rows.at(1 + nRows).toArray();
    const QJsonArray otherTotals = rows.at(2 + nRows).toArray();
    for (int c = 0; c < nColumns; ++c) {
        const CSheetColumn& column = columns[size_t(c)];
        const QString strTotal = TotalText(sheet.Totals(), column);
        const bool bCounterLine = column.total == CSheetColumn::Total::Counter;
        // The first line of totals holds its label and the counter rows' total and is empty
        // elsewhere. All the other totals, with their own label, belong to the second line, where
        // the counter rows' column is empty in turn.
        const QString strCounterLine = bCounterLine ? strTotal
                                       : column.total == CSheetColumn::Total::Label
                                           ? CounterTotalLabel()
                                           : QString();
        QCOMPARE(counterTotals.at(c).toString(), strCounterLine);
        QCOMPARE(otherTotals.at(c).toString(), bCounterLine ? QString() : strTotal);
    }
}

// Three obstacles for each of the two formats, named by a word that exportFailures turns into the
// matching folder.
void CTestExport::exportFailures_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("where");
    for (const ExportFormat format : {ExportFormat::Xlsx, ExportFormat::Csv}) {
        const char* pszFormat = format == ExportFormat::Xlsx ? "xlsx" : "csv";
        QTest::addRow("%s into a missing folder", pszFormat) << int(format) << "missing";
        QTest::addRow("%s into a folder that cannot be written", pszFormat)
            << int(format) << "unwritable";
        QTest::addRow("%s onto a full disk", pszFormat) << int(format) << "full";
    }
}

void CTestExport::exportFailures()
{
    QFETCH(int, format);
    QFETCH(QString, where);
    // The case with 10000 rows, because a small export could still fit into the few kilobytes left
    // free on the full disk.
    const QString strDb = MakeCase(QStringLiteral("failures"), Case::Large, QStringLiteral("EUR"));
    SheetTest::COpenedView opened(strDb, QSize());
    const CSheetModel& sheet = *opened.view->m_pSheet;
    const CReportHeader header = ReadReportHeader(*opened.view->m_pSet, 2);

    if (where == QLatin1String("missing")) {
        // Two levels of folders are missing. The message must name the whole path as the system
        // writes it and say that the folder does not exist.
        const QString strTarget =
            TestDb::TempDir() + QStringLiteral("/nie-je/ani-toto/inventura.") +
            (ExportFormat(format) == ExportFormat::Xlsx ? QStringLiteral("xlsx")
                                                        : QStringLiteral("csv"));
        const QString strMessage = ExportSheet(sheet, header, strTarget, ExportFormat(format));
        QVERIFY2(strMessage.contains(QDir::toNativeSeparators(strTarget)), qPrintable(strMessage));
        QVERIFY2(strMessage.contains(QStringLiteral("neexistuje")), qPrintable(strMessage));
        // The export must not create the missing folder on its own, not even as a side effect of
        // failing.
        QVERIFY(!QFileInfo::exists(QFileInfo(strTarget).absolutePath()));
        return;
    }

    // Lives to the end of the test, so the destructor unmounts or unlocks the folder also when a
    // check below returns early or the test is skipped.
    const CBadFolder folder(where == QLatin1String("full"));
    if (!folder.Ready())
        QSKIP("the test cannot make such a folder here");
    // Taken after the folder is ready, so it includes the filler and the earlier export. The same
    // list afterwards shows that no temporary file stayed behind.
    const QStringList before = FilesIn(folder.Dir());
    const QString strMessage = ExportSheet(sheet, header, folder.Target(), ExportFormat(format));
    QVERIFY2(strMessage.contains(QDir::toNativeSeparators(folder.Target())),
             qPrintable(strMessage));
    if (where == QLatin1String("full"))
        QVERIFY2(strMessage.contains(QStringLiteral("nie je dosť miesta")), qPrintable(strMessage));
    // The earlier file is as it was, and nothing was left beside it.
    QCOMPARE(FileBytes(folder.Target()), CBadFolder::Good());
    QCOMPARE(FilesIn(folder.Dir()), before);
}

void CTestExport::commandLine_data()
{
    // The output path, or the date in the last line, must stay second among the arguments, as
    // commandLine takes it from there. The message is a part of the expected error output and is
    // looked at only when the exit code is not 0; the last column is a text the written file must
    // contain.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");

    const QString strDir = TestDb::TempDir();
    // The database does not exist yet when this table is filled. The name has to be the one
    // commandLine gives to MakeCase, which it checks.
    const QString strDb = strDir + QStringLiteral("/cmd.mdb");
    const QString strOut = strDir + QStringLiteral("/cmd-out");
    QTest::newRow("latest to xlsx")
        << QStringList{"--export", strOut + ".xlsx", strDb} << 0 << QString() << "2026-12-20";
    QTest::newRow("latest to csv")
        << QStringList{"--export", strOut + ".csv", strDb} << 0 << QString() << "Pivo 0,5 l";
    // Finds the earlier stocktaking by its single row, which the exports of the latest must not
    // contain.
    QTest::newRow("the earlier by its date")
        << QStringList{"--export", strOut + ".csv", strDb, "--date", "2026-12-01"} << 0 << QString()
        << "Staré";
    QTest::newRow("a date that is none")
        << QStringList{"--export", strOut + ".xlsx", strDb, "--date", "2026-02-30"} << 1
        << "2026-02-30" << QString();
    QTest::newRow("a date of no stocktaking")
        << QStringList{"--export", strOut + ".xlsx", strDb, "--date", "2025-01-01"} << 1
        << "2025-01-01" << QString();
    QTest::newRow("a missing database")
        << QStringList{"--export", strOut + ".xlsx", strDir + "/nie-je.mdb"} << 1 << "nie-je.mdb"
        << QString();
    QTest::newRow("an output that cannot be written")
        << QStringList{"--export", strDir + "/nie-je/out.xlsx", strDb} << 1 << "nie-je/out.xlsx"
        << QString();
    QTest::newRow("an output of another type")
        << QStringList{"--export", strOut + ".txt", strDb} << 1 << ".xlsx" << QString();
    // Here and in the next line the arguments do not go together, and the exit code is 2. An
    // export that was asked for correctly but could not be made gives 1.
    QTest::newRow("two databases")
        << QStringList{"--export", strOut + ".xlsx", strDb, strDb} << 2 << "--export" << QString();
    QTest::newRow("a date without export")
        << QStringList{"--date", "2026-12-01", strDb} << 2 << "--date" << QString();
}

void CTestExport::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, written);
    const QString strDb = TestDb::TempDir() + QStringLiteral("/cmd.mdb");
    // The database is built anew for each line of data, so no run depends on what the one before
    // did to the file.
    QFile::remove(strDb);
    QCOMPARE(MakeCase(QStringLiteral("cmd"), Case::Counters, QStringLiteral("EUR")), strDb);
    const QString strOut = arguments.at(1);
    // Several lines share an output name. A file left by an earlier line would pass for the result
    // of this one, or make the check that a failed run writes nothing fail.
    QFile::remove(strOut);

    const RunResult result = RunProgram(arguments);
    QCOMPARE(result.nExit, exitCode);
    if (exitCode != 0) {
        QVERIFY2(result.strErr.contains(message), qPrintable(result.strErr));
        QVERIFY(!QFileInfo::exists(strOut));
        return;
    }
    // A successful run must keep the error output empty, warnings included.
    QCOMPARE(result.strErr.trimmed(), QString());
    const bool bXlsx = strOut.endsWith(QLatin1String(".xlsx"));
    const QJsonObject read =
        ReadBack(bXlsx ? QStringLiteral("xlsx") : QStringLiteral("csv"), strOut);
    QVERIFY(!read.isEmpty());
    // The whole reading is turned back into one text, so the expected words may stand anywhere:
    // the date in the workbook's cells or a product's name in a row. JSON escapes double quotes,
    // so an expected text with quotes in it would not be found.
    const QString strAll = QString::fromUtf8(QJsonDocument(read).toJson());
    QVERIFY2(strAll.contains(written), qPrintable(strAll.left(400)));
    // Only the chosen stocktaking's rows.
    QCOMPARE(strAll.contains(QStringLiteral("Staré")), written == QStringLiteral("Staré"));
}

// Runs the menu command in a real window, with the file dialog's answer set beforehand. The files
// it writes go through the same checks as those written by ExportSheet directly.
void CTestExport::windowCommand()
{
    UiTest::CMessageRecorder messages;
    UiTest::ClearProfile();
    {
        // A window without a database, in a block of its own so that it is gone before the next
        // one is made. The state of a command is brought up to date by UpdateCommands, so that
        // call has to come before the question.
        UiTest::CAppWindow empty;
        empty.UpdateCommands();
        QVERIFY(!empty.Action(ID_FILE_EXPORT)->isEnabled());
    }

    const QString strDb = MakeCase(QStringLiteral("okno"), Case::Counters, QStringLiteral("EUR"));
    UiTest::CAppWindow window({strDb});
    QVERIFY(window.Initialized());
    window.UpdateCommands();
    QAction* pAction = window.Action(ID_FILE_EXPORT);
    QVERIFY(pAction->isEnabled());
    QCOMPARE(pAction->text(), QStringLiteral("Exportovať..."));

    // A bare name gets the type of the first filter.
    const QString strDir = TestDb::TempDir();
    const QString strBare = strDir + QStringLiteral("/z-okna");
    QFile::remove(strBare + QStringLiteral(".xlsx"));
    // The answer is set anew before each command, as no user is there to close a dialog.
    UiTest::SetNextFileAnswer(strBare);
    window.Command(ID_FILE_EXPORT);
    QCOMPARE(messages.Count(), 0);
    QCOMPARE(CFileDialogs::LastFilter(),
             QStringLiteral("Zošit Excel (*.xlsx);;CSV (oddelené bodkočiarkou) (*.csv)"));
    // The suggested name is made of the database's name without its suffix and the stocktaking's
    // date, in the folder of the database.
    QCOMPARE(CFileDialogs::LastSuggested(), strDir + QStringLiteral("/okno-2026-12-20.xlsx"));
    CheckXlsx(*window.View()->m_pSheet, QStringLiteral("EUR"), strBare + QStringLiteral(".xlsx"));
    if (QTest::currentTestFailed())
        return;

    // A name with the CSV suffix is a CSV table.
    const QString strCsv = strDir + QStringLiteral("/z-okna.csv");
    QFile::remove(strCsv);
    UiTest::SetNextFileAnswer(strCsv);
    window.Command(ID_FILE_EXPORT);
    CheckCsv(*window.View()->m_pSheet, strCsv);

    // Cancel writes nothing; a failure is a message naming the file.
    UiTest::SetNextFileAnswer(QString());
    window.Command(ID_FILE_EXPORT);
    QCOMPARE(messages.Count(), 0);
    const QString strMissing = strDir + QStringLiteral("/nie-je/z-okna.xlsx");
    UiTest::SetNextFileAnswer(strMissing);
    window.Command(ID_FILE_EXPORT);
    QCOMPARE(messages.Count(), 1);
    // The type also carries the bits for the buttons, so the icon is masked out before it is
    // compared.
    QCOMPARE(messages.LastType() & MB_ICONMASK, unsigned(MB_ICONSTOP));
    QVERIFY(messages.LastText().contains(QDir::toNativeSeparators(strMissing)));
}

SKLADOVKA_TEST_MAIN(CTestExport)
#include "tst_export.moc"
