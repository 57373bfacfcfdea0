// The program where its users are: the export (XLSX and CSV), the printed PDF and the import of
// a price list, a till file and a Jet file, each run as a process of its own under the Slovak,
// the Czech and the C locale (every category of the C library taken from the environment), and
// every figure compared with what the window shows and what the files hold. A test started
// without the Slovak or the Czech locale fails at once, naming it.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "common/pdftext.h"
#include "common/programrun.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "report/export.h"
#include "report/exportcells.h"
#include "report/printpdf.h"
#include "report/report.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "ui/view/skladovkaview.h"

using SheetTest::E;
using SheetTest::F;

namespace {

const QString kProgram = QStringLiteral(SKLADOVKA_PROGRAM);
const QString kImportChild = QStringLiteral(SKLADOVKA_IMPORTCHILD);
const QString kJetDir = QStringLiteral(SKLADOVKA_JET_DIR);

using TestRun::CRun;

// A process with every category of the C library and Qt's system locale set to strLocale;
// extra holds further variables of the environment.
CRun Run(const QString& strProgram, const QStringList& arguments, const QString& strLocale,
         const QStringList& extra = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* pszName : {"LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY",
                                "LC_MESSAGES", "LANGUAGE", "LOCPATH"})
        env.remove(QLatin1String(pszName));
    env.insert(QStringLiteral("LANG"), strLocale);
    env.insert(QStringLiteral("LC_ALL"), strLocale);
    // The formats follow the locale under test; the texts stay Slovak (the desktop's first
    // language), so every locale gives the same files. tst_translations checks the languages.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("sk"));
    for (const QString& strVariable : extra)
        env.insert(strVariable.section(QLatin1Char('='), 0, 0),
                   strVariable.section(QLatin1Char('='), 1));
    return TestRun::Run(strProgram, arguments, env, 300000);
}

QJsonObject ReadExport(const QString& strKind, const QString& strPath)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QFINDTESTDATA("../report/readexport.py"), strKind, strPath});
    if (!process.waitForFinished(300000) || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

QByteArray FileBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A copy of the file under a name of its own, for a command that changes it.
QString CopyOf(const QString& strPath, const QString& strName)
{
    const QString strCopy = TestDb::TempDir() + QLatin1Char('/') + strName;
    QFile::remove(strCopy);
    return QFile::copy(strPath, strCopy) ? strCopy : QString();
}

// The sheet of every test: decimal quantities and prices, counter rows, a stored 0, values not
// filled in, negative values and a value from 65 536 up.
QString MakeSheet()
{
    const QString strPath = TestDb::Create(QStringLiteral("locales.mdb"));
    auto row = [](int nKey, const char* pszName, const char* pszEan, const QVariantList& figures) {
        return TestDb::InsertSql(SheetTest::FigureRow(2, nKey, QString::fromUtf8(pszName),
                                                      QString::fromUtf8(pszEan), figures));
    };
    TestDb::Exec(
        strPath,
        {SheetTest::LatestStocktakingSql(QStringLiteral("EUR")),
         QStringLiteral("INSERT INTO Bar (Nazov) VALUES ('Bar Ďatelina, Nitra')"),
         row(1, "Pivo 0,5 l", "8586000160019",
             {F(1.6), F(0), F(37), F(59.2), F(96), F(153.6), F(41), F(65.6), F(92), F(147.2)}),
         row(2, "Čapované pivo (počítadlo)", "",
             {F(3.2), F(1), F(412.5), E, E, E, F(598.75), E, F(-186.25), F(596)}),
         row(3, "Káva 1 kg", "8584046000177",
             {F(24.9), F(0), F(2.5), F(62.25), F(0), F(0), F(0.75), F(18.68), F(1.75), F(43.58)}),
         row(4, "Dobropis", "",
             {F(-2.5), F(0), F(4), F(-10), F(-1.25), F(3.13), F(-3), F(7.5), F(6.25), F(-15.63)}),
         row(5, "Nevyplnené", "", {F(0.35), F(0), E, E, E, E, E, E, E, E}),
         row(6, "Rum 0,04 l", "",
             {F(1.15), F(0), F(10), F(11.5), F(0.5), F(0.58), F(2), F(2.3), F(8.5), F(9.78)}),
         // 7,90 x 65 536 is held as 517734.40625: "517734,40" everywhere.
         row(7, "Sud 50 l", "",
             {F(7.9), F(0), F(65536), F(517734.40625), E, E, F(65535), F(517726.5), F(1),
              F(7.9)})});
    return strPath;
}

// What the window shows of the sheet and what its export holds, cell by cell.
struct CExpected
{
    std::vector<std::vector<CExportCell>> rows;
    std::vector<CExportTotal> totals;
    QStringList figureTexts; // every figure of the report: cells and totals
    QJsonObject workbook;    // the workbook written by this process
    QByteArray csv;
};

// The text of a figure: "12", "-0,05", "2,-".
const QRegularExpression kNumber(QStringLiteral("^-?[0-9]+(,[0-9]+|,-)?$"));

bool IsFigureColumn(const CSheetColumn& column)
{
    return column.text != CSheetColumn::Text::Plain;
}

QString LocaleOfRow()
{
    return QString::fromLatin1(QTest::currentDataTag());
}

void AddLocaleRows()
{
    QTest::addColumn<int>("unused");
    for (const char* pszLocale : TestMain::kSuiteLocales)
        QTest::newRow(pszLocale) << 0;
    QTest::newRow("C.UTF-8") << 0;
}

} // namespace

class TestLocales : public QObject
{
    Q_OBJECT

private:
    QString m_strSheet;
    CExpected m_expected;
    QTemporaryDir m_jet{TestDb::TempDir() + QStringLiteral("/jet-XXXXXX")};
    QJsonObject m_jetCases;

    QString Out(const QString& strName) const
    {
        return TestDb::TempDir() + QLatin1Char('/') + strName;
    }

private slots:
    void initTestCase()
    {
        m_strSheet = MakeSheet();
        {
            SheetTest::COpenedView opened(m_strSheet, QSize());
            const CSheetModel& sheet = *opened.view->m_pSheet;
            QCOMPARE(opened.view->m_nCurrentId, 2);
            CExportCells cells(sheet);
            m_expected.rows.resize(size_t(cells.RowCount()));
            for (int r = 0; r < cells.RowCount(); ++r)
                cells.RowCells(r, m_expected.rows[size_t(r)]);
            m_expected.totals = cells.Totals();
            for (int r = 0; r < sheet.RowCount(); ++r) {
                for (int c = 0; c < SheetColumnCount(); ++c) {
                    // The counter rows' receipt column holds a text.
                    if (IsFigureColumn(SheetColumn(c)) &&
                        kNumber.match(sheet.CellText(r, c)).hasMatch())
                        m_expected.figureTexts << sheet.CellText(r, c);
                }
            }
            for (int c = 0; c < SheetColumnCount(); ++c) {
                // The count of rows not counted yet is printed as its words.
                if (SheetColumn(c).total != CSheetColumn::Total::Label &&
                    !sheet.TotalText(c).isEmpty())
                    m_expected.figureTexts << sheet.TotalText(c).split(QLatin1Char(' '));
            }
            const CReportHeader header = ReadReportHeader(*opened.view->m_pSet, 2);
            QCOMPARE(
                ExportSheet(sheet, header, Out(QStringLiteral("here.xlsx")), ExportFormat::Xlsx),
                QString());
            QCOMPARE(ExportSheet(sheet, header, Out(QStringLiteral("here.csv")), ExportFormat::Csv),
                     QString());
        }
        m_expected.workbook = ReadExport(QStringLiteral("xlsx"), Out(QStringLiteral("here.xlsx")));
        QVERIFY(!m_expected.workbook.isEmpty());
        m_expected.csv = FileBytes(Out(QStringLiteral("here.csv")));
        QVERIFY(m_expected.csv.size() > 100);

        QVERIFY(m_jet.isValid());
        QProcess make;
        make.setProcessChannelMode(QProcess::MergedChannels);
        make.start(QStringLiteral("/usr/bin/python3"),
                   {kJetDir + QStringLiteral("/makecases.py"), m_jet.path(),
                    QStringLiteral("figures"), QStringLiteral("types"),
                    QStringLiteral("diacritics"), QStringLiteral("jet4")});
        QVERIFY(make.waitForFinished(120000));
        QVERIFY2(make.exitCode() == 0, make.readAll().constData());
        QFile cases(m_jet.filePath(QStringLiteral("cases.json")));
        QVERIFY(cases.open(QIODevice::ReadOnly));
        m_jetCases = QJsonDocument::fromJson(cases.readAll()).object();
        QCOMPARE(m_jetCases.size(), 4);
    }

    // The check every test starts with, in a process of its own: without the locales of the
    // suite, or in another locale, it fails naming what is missing.
    void startNeedsTheLocales_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("locales"); // generated into a folder of their own
        QTest::addColumn<QString>("named");
        QTest::newRow("no locale generated")
            << QStringLiteral("sk_SK.UTF-8") << QStringList()
            << QStringLiteral("the locale sk_SK.UTF-8 is not generated");
        QTest::newRow("only the Slovak locale")
            << QStringLiteral("sk_SK.UTF-8") << QStringList{QStringLiteral("sk_SK")}
            << QStringLiteral("the locale cs_CZ.UTF-8 is not generated");
        QTest::newRow("run under C.UTF-8")
            << QStringLiteral("C.UTF-8") << QStringList() << QStringLiteral("LANG=sk_SK.UTF-8");
    }
    void startNeedsTheLocales()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, locales);
        QFETCH(QString, named);
        QStringList extra;
        QTemporaryDir localeDir(TestDb::TempDir() + QStringLiteral("/locpath-XXXXXX"));
        if (lang != QLatin1String("C.UTF-8")) {
            // The C library looks for locales only in LOCPATH.
            for (const QString& strLocale : locales) {
                QProcess define;
                define.start(QStringLiteral("localedef"),
                             {QStringLiteral("-i"), strLocale, QStringLiteral("-f"),
                              QStringLiteral("UTF-8"),
                              localeDir.filePath(strLocale + QStringLiteral(".UTF-8"))});
                QVERIFY(define.waitForFinished(120000));
                QVERIFY2(define.exitCode() == 0, define.readAllStandardError().constData());
            }
            extra << QStringLiteral("LOCPATH=") + localeDir.path();
        }
        // -functions only lists the tests: a start that passed would end there.
        const CRun run = Run(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("-functions")}, lang, extra);
        QCOMPARE(run.nExit, 1);
        QVERIFY2(run.strErr.contains(named), qPrintable(run.strErr));
    }

    // The workbook reads back with openpyxl, the same as one this process writes, every figure
    // the window's: a number of the value it stores, the totals' stored results the program's.
    void exportWorkbook_data() { AddLocaleRows(); }
    void exportWorkbook()
    {
        const QString strOut = Out(QStringLiteral("%1.xlsx").arg(LocaleOfRow()));
        const CRun run =
            Run(kProgram, {QStringLiteral("--export"), strOut, m_strSheet}, LocaleOfRow());
        QVERIFY2(run.nExit == 0, qPrintable(run.strErr));
        const QJsonObject book = ReadExport(QStringLiteral("xlsx"), strOut);
        QVERIFY2(!book.isEmpty(), "openpyxl does not read the workbook");

        const QJsonArray rows = book.value("rows").toArray();
        QCOMPARE(rows.size(), 5 + int(m_expected.rows.size()) + 2);
        auto check = [](const QJsonValue& got, const CExportCell& cell, bool bResult,
                        const QString& strWhere) {
            switch (cell.kind) {
            case CExportCell::Kind::Empty:
                QVERIFY2(got.isNull(), qPrintable(strWhere));
                break;
            case CExportCell::Kind::Text:
                QVERIFY2(got.toObject().value("value").toString() == cell.text,
                         qPrintable(strWhere));
                break;
            case CExportCell::Kind::Number: {
                const QJsonValue value = got.toObject().value(bResult ? "result" : "value");
                QVERIFY2(value.isDouble(), qPrintable(strWhere));
                // Money is the stored float, to 16 digits; any other figure the shown number.
                if (cell.style == CExportCell::Style::Money)
                    QVERIFY2(float(value.toDouble()) == float(cell.number), qPrintable(strWhere));
                else
                    QVERIFY2(value.toDouble() == cell.number, qPrintable(strWhere));
                break;
            }
            }
        };
        for (size_t r = 0; r < m_expected.rows.size(); ++r) {
            const QJsonArray line = rows.at(5 + int(r)).toArray();
            for (size_t c = 0; c < m_expected.rows[r].size(); ++c) {
                check(line.at(int(c)), m_expected.rows[r][c], false,
                      QStringLiteral("row %1 column %2: %3")
                          .arg(r)
                          .arg(c)
                          .arg(m_expected.rows[r][c].text));
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Both lines of the totals: the counter rows' total, then the others.
        const QJsonArray counter = rows.at(5 + int(m_expected.rows.size())).toArray();
        const QJsonArray totals = rows.at(6 + int(m_expected.rows.size())).toArray();
        for (size_t c = 0; c < m_expected.totals.size(); ++c) {
            const CExportTotal& total = m_expected.totals[c];
            if (total.total == CSheetColumn::Total::None ||
                total.total == CSheetColumn::Total::Label)
                continue;
            const bool bCounter = total.total == CSheetColumn::Total::Counter;
            check((bCounter ? counter : totals).at(int(c)), total.cell, true,
                  QStringLiteral("total of column %1: %2").arg(c).arg(total.cell.text));
        }
        // Widths, formats and every cell as this process, in the Slovak locale, writes them.
        QCOMPARE(book, m_expected.workbook);
    }

    // The CSV file is byte for byte the one this process writes, its figures the window's.
    void exportCsv_data() { AddLocaleRows(); }
    void exportCsv()
    {
        const QString strOut = Out(QStringLiteral("%1.csv").arg(LocaleOfRow()));
        const CRun run =
            Run(kProgram, {QStringLiteral("--export"), strOut, m_strSheet}, LocaleOfRow());
        QVERIFY2(run.nExit == 0, qPrintable(run.strErr));
        const QJsonArray rows = ReadExport(QStringLiteral("csv"), strOut).value("rows").toArray();
        QCOMPARE(rows.size(), 1 + int(m_expected.rows.size()) + 2);
        for (size_t r = 0; r < m_expected.rows.size(); ++r) {
            const QJsonArray line = rows.at(1 + int(r)).toArray();
            for (size_t c = 0; c < m_expected.rows[r].size(); ++c) {
                const CExportCell& cell = m_expected.rows[r][c];
                if (cell.kind == CExportCell::Kind::Number)
                    QCOMPARE(line.at(int(c)).toString(), cell.text);
            }
        }
        QCOMPARE(FileBytes(strOut), m_expected.csv);
    }

    // The report's words, read back with pdftotext, hold every figure of the sheet and its
    // totals as the window shows them.
    void printReport_data() { AddLocaleRows(); }
    void printReport()
    {
        const QString strOut = Out(QStringLiteral("%1.pdf").arg(LocaleOfRow()));
        const CRun run =
            Run(kProgram, {QStringLiteral("--print-pdf"), strOut, m_strSheet}, LocaleOfRow());
        QVERIFY2(run.nExit == 0, qPrintable(run.strErr));
        QCOMPARE(PdfText::PageCount(strOut), 1);
        QStringList words;
        for (const PdfText::CWord& word : PdfText::PageWords(strOut, 1))
            words << word.strText;
        QVERIFY(m_expected.figureTexts.contains(QStringLiteral("517734,40")));
        for (const QString& strFigure : m_expected.figureTexts) {
            const qsizetype i = words.indexOf(strFigure);
            QVERIFY2(i >= 0, qPrintable(strFigure + QStringLiteral(" in ") + words.join(' ')));
            words.removeAt(i);
        }
    }

    // Goods from a price list in the child process: every price as the file says it.
    void importPriceList_data() { AddLocaleRows(); }
    void importPriceList()
    {
        const QString strDb = CopyOf(m_strSheet, LocaleOfRow() + QStringLiteral("-goods.mdb"));
        const QString strCsv = Out(QStringLiteral("cennik.csv"));
        QVERIFY(WriteBytes(strCsv, "N\xc3\xa1zov;EAN;Cena\r\n"
                                   "Borovi\xc4\x8dka 0,04 l;;1,60\r\n"
                                   "Minerálka;8588004141025;0.85\r\n"
                                   "Sud piva 50 l;;1 234,50\r\n"
                                   "Drobné;;-0,05\r\n"
                                   "Víno;;12\r\n"));
        const CRun run = Run(kImportChild, {QStringLiteral("goods"), strCsv, strDb}, LocaleOfRow());
        QVERIFY2(run.nExit == 0, qPrintable(run.strOut + run.strErr));
        const QVector<QVariantList> got = TestDb::Query(
            strDb, QStringLiteral("select NazovTovaru, ean, CenaJ from Harok where "
                                  "IdSkladovka = 2 and IdTovaru > 7 order by IdTovaru"));
        const QVector<QVariantList> expected = {
            {QStringLiteral("Borovička 0,04 l"), QString(), 1.6f},
            {QStringLiteral("Minerálka"), QStringLiteral("8588004141025"), 0.85f},
            {QStringLiteral("Sud piva 50 l"), QString(), 1234.5f},
            {QStringLiteral("Drobné"), QString(), -0.05f},
            {QStringLiteral("Víno"), QString(), 12.0f}};
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].at(0).toString(), expected[i].at(0).toString());
            QCOMPARE(got[i].at(1).toString(), expected[i].at(1).toString());
            QCOMPARE(got[i].at(2).toFloat(), expected[i].at(2).toFloat());
        }
    }

    // The till's quantities in the child process, lines of one goods added up.
    void importTill_data() { AddLocaleRows(); }
    void importTill()
    {
        const QString strDb = CopyOf(m_strSheet, LocaleOfRow() + QStringLiteral("-till.mdb"));
        const QString strCsv = Out(QStringLiteral("pokladna.csv"));
        QVERIFY(WriteBytes(strCsv, "EAN;N\xc3\xa1zov;Mno\xc5\xbestvo\r\n"
                                   "8586000160019;;91,5\r\n"
                                   ";Rum 0,04 l;8,25\r\n"
                                   ";rum 0,04 l;0.5\r\n"
                                   ";Káva 1 kg;1 002,75\r\n"));
        const CRun run = Run(kImportChild, {QStringLiteral("till"), strCsv, strDb}, LocaleOfRow());
        QVERIFY2(run.nExit == 0, qPrintable(run.strOut + run.strErr));
        const QVector<QVariantList> got = TestDb::Query(
            strDb, QStringLiteral("select IdTovaru, pokladna from Harok where IdSkladovka = 2 "
                                  "and IdTovaru in (1, 3, 6) order by IdTovaru"));
        QCOMPARE(got.size(), 3);
        QCOMPARE(got[0].at(1).toFloat(), 91.5f);
        QCOMPARE(got[1].at(1).toFloat(), 1002.75f);
        QCOMPARE(got[2].at(1).toFloat(), 8.75f);
    }

    // Jet files of both formats through --import-jet: every figure, date and text as written.
    void importJet_data() { AddLocaleRows(); }
    void importJet()
    {
        for (auto it = m_jetCases.constBegin(); it != m_jetCases.constEnd(); ++it) {
            const QString strOld = m_jet.filePath(it.value().toObject().value("file").toString());
            const QString strNew = Out(QStringLiteral("%1-%2.mdb").arg(LocaleOfRow(), it.key()));
            QFile::remove(strNew);
            const CRun run =
                Run(kProgram, {QStringLiteral("--import-jet"), strOld, strNew}, LocaleOfRow());
            QVERIFY2(run.nExit == 0, qPrintable(it.key() + QLatin1Char(' ') + run.strErr));

            const QJsonObject tables = it.value().toObject().value("tables").toObject();
            for (const char* pszTable : {"Skladovka", "Harok"}) {
                const QJsonObject table = tables.value(QLatin1String(pszTable)).toObject();
                QStringList columns;
                QStringList types;
                for (const QJsonValue& column : table.value("columns").toArray()) {
                    columns << column.toObject().value("name").toString();
                    types << column.toObject().value("type").toString();
                }
                const QJsonArray rows = table.value("rows").toArray();
                // Each value and whether it is Null, which the record set reads as 0.
                QStringList selected;
                for (const QString& strColumn : columns)
                    selected << strColumn << strColumn + QStringLiteral(" is null");
                const QVector<QVariantList> got = TestDb::Query(
                    strNew, QStringLiteral("select %1 from %2 order by Id")
                                .arg(selected.join(QLatin1String(", ")), QLatin1String(pszTable)));
                QCOMPARE(got.size(), rows.size());
                for (int r = 0; r < rows.size(); ++r) {
                    const QJsonArray want = rows.at(r).toArray();
                    for (int c = 0; c < columns.size(); ++c) {
                        const QJsonValue value = want.at(c);
                        const QVariant stored = got[r].at(2 * c);
                        const bool bNull = got[r].at(2 * c + 1).toInt() != 0;
                        const QString strWhere = QStringLiteral("%1 %2 row %3 %4: %5 / %6")
                                                     .arg(it.key(), QLatin1String(pszTable))
                                                     .arg(r)
                                                     .arg(columns.at(c), stored.toString())
                                                     .arg(value.toVariant().toString());
                        // A figure comes over as a single, an integer as it was.
                        const QString& strType = types.at(c);
                        bool bSame = false;
                        if (value.isNull() || bNull)
                            bSame = value.isNull() && bNull;
                        else if (strType == QLatin1String("single") ||
                                 strType == QLatin1String("double"))
                            bSame = float(stored.toDouble()) == float(value.toDouble());
                        else if (value.isDouble())
                            bSame = stored.toLongLong() == value.toInteger();
                        else
                            bSame = stored.toString() == value.toString();
                        QVERIFY2(bSame, qPrintable(strWhere));
                    }
                }
            }
        }
    }
};

SKLADOVKA_TEST_MAIN(TestLocales)
#include "tst_locales.moc"
