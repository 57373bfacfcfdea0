// Bringing older Jet files over: files written by tests/jet/jetwriter.py, checked first by
// mdbtools' tools and by mdb-reader, then imported and compared record by record with what
// they were written with. The old file's bytes never change; a refused or failed import leaves
// no file behind.
#include <cmath>
#include <csignal>
#include <cstring>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "common/programrun.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "jet/jetimport.h"
#include "res/resource.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/newdatabase.h"
#include "store/skladovkadoc.h"
#include "ui/skladovkaapp.h"

namespace {

// The build passes both paths in as macros. The folder holds the scripts that make the case files
// and check them.
const QString kJetDir = QStringLiteral(SKLADOVKA_JET_DIR);
const QString kProgram = QStringLiteral(SKLADOVKA_PROGRAM);
// The page size of the Jet 3 cases, from which the damage offsets in big.mdb are worked out. The
// Jet 4 case has pages of 4096 bytes and spells that out.
constexpr int kPage = 2048;

// Taken before and after an import to show that the old file kept its bytes. A missing file, a
// folder or a device gives an empty array both times, so for those the comparison holds trivially.
QByteArray Hash(const QString& strPath)
{
    // A FIFO or a device has no content to keep, and reading one would wait or never end.
    if (!QFileInfo(strPath).isFile())
        return QByteArray();
    QFile f(strPath);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Both output channels are merged so that a Python traceback ends up in the text the failed check
// prints. An interpreter that crashed gives -1, which no caller takes for success.
QString RunPython(const QStringList& arguments, int& nExit)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("/usr/bin/python3"), arguments);
    p.waitForFinished(300000);
    nExit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// The figure a single-precision column holds, as the new file keeps it (double of a float).
QVariant Single(const QJsonValue& value)
{
    // Narrowing through float gives the value the column can really hold: 0.001 becomes about
    // 0.00100000004749745. A JSON null becomes an invalid QVariant, which SameValue reads as Null.
    return value.isNull() ? QVariant() : QVariant(double(float(value.toDouble())));
}

// got: the value as the record set reads it; bNull: whether the file holds Null there.
bool SameValue(const QVariant& got, bool bNull, const QVariant& want)
{
    // Null has to be on both sides. The flag comes from a query of its own, so a zero or an empty
    // text can't pass for Null, nor Null for them.
    if (want.isNull() || bNull)
        return want.isNull() && bNull;
    // The type is checked before the value, so a figure stored as text fails even if it would
    // convert. The values are compared as floats, the precision the expected figures have.
    if (want.typeId() == QMetaType::Double) {
        return (got.typeId() == QMetaType::Double || got.typeId() == QMetaType::Float) &&
               float(got.toDouble()) == float(want.toDouble());
    }
    if (want.typeId() == QMetaType::LongLong)
        return (got.typeId() == QMetaType::LongLong || got.typeId() == QMetaType::Int) &&
               got.toLongLong() == want.toLongLong();
    return got.toString() == want.toString() && got.typeId() == QMetaType::QString;
}

using TestRun::CRun;

// The program on the command line, without a display.
CRun RunProgram(const QStringList& arguments)
{
    // Gives the exit code and both output channels apart, which the tests need to tell a refusal
    // on standard error from a summary on standard output.
    return TestRun::Run(kProgram, arguments);
}

} // namespace

// The tests share the case files in m_cases and their description in m_described, both filled by
// initTestCase, which Qt Test runs before the data functions, so these can call Case() already.
// Each test writes its new file into a folder from NewFolder(), and a check that nothing else is
// left there therefore sees that test's files alone. Expected values come from the description,
// and the values compared with them are read from the new file through TestDb.
class TestJetImport : public QObject
{
    Q_OBJECT

private:
    // Holds the case files, their damaged copies and the output folders; QTemporaryDir removes it
    // with the test object.
    QTemporaryDir m_cases{TestDb::TempDir() + QStringLiteral("/jet-XXXXXX")};
    // The content of cases.json: under a case's name its file and its tables, and under a table
    // its columns, with name and type, and its rows.
    QJsonObject m_described;
    QString m_out;

    QString Case(const QString& name) const
    {
        return m_cases.filePath(m_described.value(name).toObject().value("file").toString());
    }
    // A name or table that isn't described gives an empty object, and the lists built from it are
    // then empty too.
    QJsonObject Table(const QString& name, const char* table) const
    {
        return m_described.value(name)
            .toObject()
            .value("tables")
            .toObject()
            .value(table)
            .toObject();
    }
    // A fresh, empty folder for the new file of one test.
    QString NewFolder()
    {
        // The counter is shared by the whole run, so data rows of one test get different folders
        // as well: out1, out2 and so on.
        static int n = 0;
        const QString folder = m_cases.filePath(QStringLiteral("out%1").arg(++n));
        QDir().mkpath(folder);
        return folder;
    }
    static QStringList Entries(const QString& folder)
    {
        // Hidden entries have to be listed, because the import's temporary files begin with a dot.
        // Without that flag a leftover would go unseen. QDir sorts by name, which the comparisons
        // with several entries rely on.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // A copy of a case file with bytes changed, to damage it.
    QString Damaged(const QString& name, const QString& copy,
                    const std::function<void(QByteArray&)>& change) const
    {
        // The case file itself is only read, so other tests can go on using it. If a step fails
        // the path comes back empty.
        QFile in(Case(name));
        if (!in.open(QIODevice::ReadOnly))
            return QString();
        QByteArray data = in.readAll();
        // The change may shorten the data as well as overwrite it, so the size written is checked
        // against the changed array.
        change(data);
        const QString path = m_cases.filePath(copy);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
            return QString();
        return path;
    }

    // What the new file should hold for a case, in the columns it is read back with.
    QVector<QVariantList> ExpectedStocktakings(const QString& name) const
    {
        // Columns are looked up by name, so the order in which a case stores them and further
        // columns in it don't matter.
        const QJsonObject table = Table(name, "Skladovka");
        QStringList columns;
        for (const QJsonValue& c : table.value("columns").toArray())
            columns << c.toObject().value("name").toString();
        QVector<QVariantList> out;
        for (const QJsonValue& r : table.value("rows").toArray()) {
            const QJsonArray row = r.toArray();
            auto value = [&](const QString& column) {
                const int i = int(columns.indexOf(column));
                // This fallback is meant for mena: a file from before that column is expected to
                // come over with SKK in its stocktakings.
                return i < 0 ? QJsonValue(QStringLiteral("SKK")) : row.at(i);
            };
            // The Id is made a qint64 so that SameValue compares it as an integer. A Null mena
            // stays Null and isn't replaced by SKK, which stands for a missing column.
            out.append({QVariant(qint64(value("Id").toInteger())), value("Datum").toVariant(),
                        value("mena").isNull() ? QVariant() : value("mena").toVariant()});
        }
        return out;
    }
    QVector<QVariantList> ExpectedRows(const QString& name) const
    {
        const QJsonObject table = Table(name, "Harok");
        QStringList columns, types;
        for (const QJsonValue& c : table.value("columns").toArray()) {
            columns << c.toObject().value("name").toString();
            types << c.toObject().value("type").toString();
        }
        // This order must match the column list importsEveryRecord passes to Compare. That test
        // also reads the values by position, Pocitadlo at 6 and the figures at 5 and 7 to 14, so a
        // change here has to be made there too.
        static const char* const order[] = {
            "Id",         "IdSkladovka", "IdTovaru",   "NazovTovaru", "ean",
            "CenaJ",      "Pocitadlo",   "StartKs",    "StartCena",   "PrijemKs",
            "PrijemCena", "KoniecKs",    "KoniecCena", "PredaneKs",   "PredaneCena"};
        QVector<QVariantList> out;
        for (const QJsonValue& r : table.value("rows").toArray()) {
            const QJsonArray row = r.toArray();
            QVariantList values;
            for (const char* column : order) {
                const int i = int(columns.indexOf(QLatin1String(column)));
                // The value is an empty text and not Null: in Qt 6 a QVariant holding a null
                // QString isn't null itself, so SameValue asks for a real text in the new file.
                if (i < 0) {
                    values << QVariant(QString()); // ean of an older file: empty
                    continue;
                }
                const QJsonValue v = row.at(i);
                // Null goes first, since the conversions below would turn it into 0 or an empty
                // text. What is neither a figure nor a text is taken as an integer, whatever its
                // width in the old file.
                if (v.isNull())
                    values << QVariant();
                else if (types.at(i) == QLatin1String("single") ||
                         types.at(i) == QLatin1String("double"))
                    values << Single(v); // a double figure becomes a single one
                else if (types.at(i) == QLatin1String("text"))
                    values << QVariant(v.toString());
                else
                    values << QVariant(qint64(v.toInteger()));
            }
            out << values;
        }
        return out;
    }
    QStringList ExpectedShop(const QString& name) const
    {
        // Only the names are compared, in the order the rows were written, which the test sets
        // against the new file's order by Id.
        const QJsonObject table = Table(name, "Bar");
        int column = 0;
        const QJsonArray columns = table.value("columns").toArray();
        for (int i = 0; i < columns.size(); ++i)
            if (columns.at(i).toObject().value("name").toString() == QLatin1String("Nazov"))
                column = i;
        QStringList out;
        for (const QJsonValue& r : table.value("rows").toArray())
            out << r.toArray().at(column).toString();
        return out;
    }

    // Compares the columns of a table in the new file, Null by Null, with what it should hold.
    static void Compare(const QString& strPath, const char* table, const QStringList& columns,
                        const QVector<QVariantList>& want, const char* what)
    {
        // The table is read twice in the same order, once for the values and once for whether each
        // is Null. Row r and column c therefore mean the same place in both results.
        const QString list = columns.join(QStringLiteral(", "));
        QStringList nulls;
        for (const QString& c : columns)
            nulls << QStringLiteral("%1 is null").arg(c);
        const auto got = TestDb::Query(
            strPath,
            QStringLiteral("select %1 from %2 order by Id").arg(list, QLatin1String(table)));
        const auto isNull = TestDb::Query(
            strPath, QStringLiteral("select %1 from %2 order by Id")
                         .arg(nulls.join(QStringLiteral(", ")), QLatin1String(table)));
        // The sizes are compared first because the loops index all three lists together. A failed
        // check leaves just this function; Qt Test still records the failure, and the calling test
        // runs on.
        QCOMPARE(got.size(), want.size());
        for (int r = 0; r < want.size(); ++r) {
            QCOMPARE(got.at(r).size(), want.at(r).size());
            for (int c = 0; c < want.at(r).size(); ++c)
                QVERIFY2(
                    SameValue(got.at(r).at(c), isNull.at(r).at(c).toInt() != 0, want.at(r).at(c)),
                    qPrintable(QStringLiteral("%1 record %2 column %3: %4, not %5")
                                   .arg(QLatin1String(what))
                                   .arg(r + 1)
                                   .arg(c + 1)
                                   .arg(got.at(r).at(c).toString(), want.at(r).at(c).toString())));
        }
    }

private slots:
    void initTestCase()
    {
        // The reader of the old file is the program itself, started again.
        SetJetReaderProgram(kProgram);
        // The order matters from here on: the cases are made, then proved readable, and then their
        // description is loaded. If a check fails here, Qt Test doesn't run the test functions.
        QVERIFY(m_cases.isValid());
        int nExit = 0;
        const QString made =
            RunPython({kJetDir + QStringLiteral("/makecases.py"), m_cases.path()}, nExit);
        QVERIFY2(nExit == 0, qPrintable(made));
        // Both independent readers must read every file as it was written.
        const QString checked =
            RunPython({kJetDir + QStringLiteral("/checkreaders.py"), m_cases.path()}, nExit);
        QVERIFY2(nExit == 0, qPrintable(checked));
        qInfo("%s", qPrintable(checked.trimmed()));
        QFile json(m_cases.filePath(QStringLiteral("cases.json")));
        QVERIFY(json.open(QIODevice::ReadOnly));
        m_described = QJsonDocument::fromJson(json.readAll()).object();
        // An unreadable or broken cases.json parses to an empty object. Stopping here keeps the
        // tests from comparing against empty expectations.
        QVERIFY(!m_described.isEmpty());
    }

    void importsEveryRecord_data()
    {
        // These counts are written by hand and not taken from cases.json, so a case that was
        // described as empty by mistake couldn't match an empty import.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stocktakings");
        QTest::addColumn<int>("rows");
        QTest::newRow("code page 1250 texts") << "diacritics" << 1 << 5;
        QTest::newRow("nulls, marker, counter rows") << "nulls" << 1 << 5;
        QTest::newRow("negative and large figures") << "figures" << 1 << 3;
        QTest::newRow("stocktakings with carry-over") << "carryover" << 3 << 12;
        // Here both fallbacks are at work: the stocktakings are expected with SKK and the rows
        // with an empty ean.
        QTest::newRow("older file without mena and ean") << "old" << 2 << 2;
        QTest::newRow("10,000 rows") << "big" << 20 << 10000;
        // The call has no separate argument for the old file's password, since the one it passes
        // is the new file's. The import has to manage without being told.
        QTest::newRow("Jet password") << "password" << 1 << 5;
        QTest::newRow("further columns and tables") << "extra" << 1 << 1;
        // The figures are doubles in the old file and are expected as singles in the new one, so
        // extra digits are dropped by intent.
        QTest::newRow("narrower integers, double figures") << "types" << 1 << 2;
        QTest::newRow("Jet 4: texts, nulls, marker") << "jet4" << 1 << 10;
        QTest::newRow("Jet 4: carry-over") << "jet4carryover" << 3 << 12;
    }
    void importsEveryRecord()
    {
        QFETCH(QString, name);
        QFETCH(int, stocktakings);
        QFETCH(int, rows);
        const QString old = Case(name);
        const QByteArray before = Hash(old);
        const QString target = NewFolder() + QStringLiteral("/nova.mdb");

        // The password is for the new file: the tests open the result with the same one.
        const CJetImportResult result = ImportJetDatabase(old, target, TestDb::Password());
        QCOMPARE(result.nStocktakings, stocktakings);
        QCOMPARE(result.nRows, rows);
        QCOMPARE(Hash(old), before);
        // Exactly one entry, hidden ones included, so neither a temporary file nor a journal may
        // outlive a successful import.
        QCOMPARE(Entries(QFileInfo(target).path()), QStringList{QStringLiteral("nova.mdb")});

        Compare(target, "Skladovka", {"Id", "Datum", "mena"}, ExpectedStocktakings(name),
                "Skladovka");
        Compare(target, "Harok",
                {"Id", "IdSkladovka", "IdTovaru", "NazovTovaru", "ean", "CenaJ", "Pocitadlo",
                 "StartKs", "StartCena", "PrijemKs", "PrijemCena", "KoniecKs", "KoniecCena",
                 "PredaneKs", "PredaneCena"},
                ExpectedRows(name), "Harok");
        // The marker stays exactly the single 0.001, as the program writes it.
        const QVector<QVariantList> expected = ExpectedRows(name);
        // Compare can't settle this alone, because it narrows both sides to float and would also
        // accept the double 0.001. The count below compares whole doubles.
        const QVariant marker = Single(QJsonValue(0.001));
        static const char* const figures[] = {"CenaJ",      "StartKs",    "StartCena",
                                              "PrijemKs",   "PrijemCena", "KoniecKs",
                                              "KoniecCena", "PredaneKs",  "PredaneCena"};
        // Positions of those columns in a row of ExpectedRows, pair by pair: CenaJ is at 5, and
        // StartKs at 7 because Pocitadlo lies between them.
        static const int at[] = {5, 7, 8, 9, 10, 11, 12, 13, 14};
        for (size_t f = 0; f < std::size(figures); ++f) {
            int nMarked = 0;
            for (const QVariantList& r : expected)
                nMarked += r.at(at[f]) == marker ? 1 : 0;
            // Seventeen significant digits give back the same double when SQLite parses the text.
            // The short form 0.001 would name a neighbouring double and find none of the marked
            // figures.
            const QString sql = QStringLiteral("select count(*) from Harok where %1 = %2")
                                    .arg(QLatin1String(figures[f]))
                                    .arg(marker.toDouble(), 0, 'g', 17);
            QCOMPARE(TestDb::Query(target, sql).at(0).at(0).toInt(), nMarked);
        }
        // Units as opening an older file of ours gives them: litres on a counter row, else
        // pieces.
        int nCounters = 0;
        // Position 6 is Pocitadlo, and 1 there marks a counter row.
        for (const QVariantList& r : expected)
            nCounters += r.at(6).toInt() == 1 ? 1 : 0;
        QCOMPARE(TestDb::Query(target, "select count(*) from Harok where jednotka='l'")
                     .at(0)
                     .at(0)
                     .toInt(),
                 nCounters);
        // The two counts add up to the number of rows, so no row can have been left with another
        // unit or without one.
        QCOMPARE(TestDb::Query(target, "select count(*) from Harok where jednotka='ks'")
                     .at(0)
                     .at(0)
                     .toInt(),
                 int(expected.size()) - nCounters);

        QStringList shop;
        for (const QVariantList& r : TestDb::Query(target, "select Nazov from Bar order by Id"))
            shop << r.at(0).toString();
        QCOMPARE(shop, ExpectedShop(name));
    }

    // The new file is one of ours: the document opens it and a new stocktaking gets the next Id.
    void newFileOpensAndGoesOn()
    {
        const QString target = NewFolder() + QStringLiteral("/nova.mdb");
        // The case has 3 stocktakings and 12 rows, so the next Ids have to be 4 and 13. An import
        // that copied the Ids without leaving the numbering ready would fail at the inserts or at
        // these checks.
        ImportJetDatabase(Case("carryover"), target, TestDb::Password());
        CDaoDatabase db;
        db.Open(target, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
        db.Execute(
            QStringLiteral("INSERT INTO Skladovka (Datum, mena) VALUES ('2006-03-01', 'EUR')"));
        // Refers to stocktaking 4, the one just inserted. The columns left out have to be filled
        // by the table's own defaults or allow Null, as in a file made new.
        db.Execute(QStringLiteral("INSERT INTO Harok (IdSkladovka, IdTovaru) VALUES (4, 1)"));
        QCOMPARE(TestDb::Query(db, "select max(Id) from Skladovka").at(0).at(0).toInt(), 4);
        QCOMPARE(TestDb::Query(db, "select max(Id) from Harok").at(0).at(0).toInt(), 13);
        db.Close();

        // The same tables and indexes as a file made new.
        const QString made = NewFolder() + QStringLiteral("/nova.mdb");
        CreateDatabaseFile(made, TestDb::Password());
        // Names beginning with sqlite_ are SQLite's own tables and automatic indexes and are left
        // out. The rest is compared down to the text of its SQL, so even a differently worded
        // CREATE TABLE fails.
        const char* const sql =
            "select type, name, tbl_name, sql from sqlite_master where name not "
            "like 'sqlite_%' order by type, name";
        QCOMPARE(TestDb::Query(target, sql), TestDb::Query(made, sql));
    }

    // A file with the tables but no stocktaking keeps the starting one a new file has.
    void emptyFileKeepsStartingStocktaking()
    {
        const QString target = NewFolder() + QStringLiteral("/nova.mdb");
        const CJetImportResult result =
            ImportJetDatabase(Case("empty"), target, TestDb::Password());
        // The starting stocktaking comes from making the new file and wasn't carried over, so the
        // result counts 0 although the table holds one record.
        QCOMPARE(result.nStocktakings, 0);
        QCOMPARE(result.nRows, 0);
        const auto stocktakings = TestDb::Query(target, "select mena from Skladovka");
        QCOMPARE(stocktakings.size(), 1);
        QCOMPARE(stocktakings.at(0).at(0).toString(), QStringLiteral("EUR"));
    }

    void refusesAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("old");
        // Parts the refusal must contain, in no set order. Texts such as the folder's path may
        // stand between them.
        QTest::addColumn<QStringList>("message");
        const QString folder = m_cases.path();

        QTest::newRow("tables and columns missing")
            << Case("missing")
            << QStringList{"chýba tabuľka Bar", "v tabuľke Harok chýbajú stĺpce CenaJ, KoniecKs"};
        QTest::newRow("columns of other types")
            << Case("wrongtype")
            << QStringList{"stĺpec Datum v tabuľke Skladovka má iný typ údajov",
                           "stĺpec NazovTovaru v tabuľke Harok má iný typ údajov"};
        QTest::newRow("Jet file with other tables only")
            << Case("othertables")
            << QStringList{"othertables.mdb", "nemá tabuľky Skladovka, Harok ani Bar"};
        // A real Jet 3 file of another program, where the machine has one.
        QTest::newRow("a real Jet file with other tables")
            << QStringLiteral("/work/shared/jet/nwind.mdb")
            << QStringList{"nwind.mdb", "nemá tabuľky Skladovka, Harok ani Bar"};

        // Gives back the path of the file it wrote, so a row can make its old file right where it
        // names it.
        auto write = [&](const QString& file, const QByteArray& data) {
            QFile f(folder + QLatin1Char('/') + file);
            if (f.open(QIODevice::WriteOnly))
                f.write(data);
            return f.fileName();
        };
        QTest::newRow("text file") << write("text.mdb", "Názov;Cena\nPivo;1,20\n")
                                   << QStringList{"text.mdb", "nie je databáza Jet"};
        QTest::newRow("empty file")
            << write("prazdny.mdb", QByteArray()) << QStringList{"nie je databáza Jet"};
        // Eight whole pages, so the size alone looks plausible and the refusal has to come from
        // the content.
        QTest::newRow("zeros") << write("nuly.mdb", QByteArray(8 * kPage, '\0'))
                               << QStringList{"nuly.mdb", "nie je databáza"};
        const QString ours = folder + QStringLiteral("/nasa.mdb");
        // Created once. A second build of the rows would otherwise try to create a file over an
        // existing one, and the same goes for the FIFO below.
        if (!QFile::exists(ours))
            CreateDatabaseFile(ours, TestDb::Password());
        QTest::newRow("a Skladovka file") << ours << QStringList{"nasa.mdb", "nie je databáza Jet"};
        QTest::newRow("missing file")
            << folder + QStringLiteral("/nie.mdb") << QStringList{"nie.mdb", "neexistuje"};
        QTest::newRow("folder") << folder << QStringList{"priečinok"};
        // Not regular files: refused as they are opened, without waiting for a writer.
        const QString fifo = folder + QStringLiteral("/rura.mdb");
        if (!QFile::exists(fifo))
            QProcess::execute(QStringLiteral("mkfifo"), {fifo});
        QTest::newRow("FIFO") << fifo << QStringList{"rura.mdb", "nie je obyčajný súbor"};
        QTest::newRow("device") << QStringLiteral("/dev/zero")
                                << QStringList{"/dev/zero", "nie je obyčajný súbor"};

        // big.mdb: pages 4 and 5 hold Skladovka, 6 and 7 Bar, 8 the definition of Harok, 9 on
        // its rows.
        // The records on the pages of Harok before page 40:
        int nBefore = 0;
        {
            QFile big(Case("big"));
            if (big.open(QIODevice::ReadOnly)) {
                const QByteArray d = big.readAll();
                // The record count stands in bytes 8 and 9 of the page, low byte first: 10 and 1
                // would mean 10 + 256 = 266. The casts keep a byte above 127 from counting as
                // negative.
                for (int page = 9; page < 40; ++page)
                    nBefore += quint8(d[page * kPage + 8]) + 256 * quint8(d[page * kPage + 9]);
            }
        }
        // Pages 0 to 3 remain, 8192 bytes, so the catalog still names Skladovka while its pages, 4
        // and 5, are gone.
        QTest::newRow("truncated after the catalog")
            << Damaged("big", "kratky.mdb", [](QByteArray& d) { d.truncate(4 * kPage); })
            << QStringList{"Tabuľka Skladovka v súbore kratky.mdb sa nedá prečítať"};
        // Cut at 100 × 2048 + 7 = 204807 bytes, so seven bytes of page 100 are left. The message
        // has to name that page, the first that can't be read whole.
        QTest::newRow("truncated in the rows")
            << Damaged("big", "polovica.mdb", [](QByteArray& d) { d.truncate(100 * kPage + 7); })
            << QStringList{"Strana 100 súboru polovica.mdb s údajmi tabuľky Harok", "poškodený"};
        // At 204800 bytes the file ends on a page boundary and its size gives no hint of the loss.
        // Page 100 must still be missed, because the table refers to it.
        QTest::newRow("cut at a page's end")
            << Damaged("big", "cela.mdb", [](QByteArray& d) { d.truncate(100 * kPage); })
            << QStringList{"Strana 100 súboru cela.mdb s údajmi tabuľky Harok", "poškodený"};
        // Page 40 becomes 2048 bytes of 0xff. The pages before it are intact, so the message can
        // name the last good record, number nBefore.
        QTest::newRow("damaged page")
            << Damaged(
                   "big", "strana.mdb",
                   [](QByteArray& d) { d.replace(40 * kPage, kPage, QByteArray(kPage, '\xff')); })
            << QStringList{"Strana 40 súboru strana.mdb s údajmi tabuľky Harok",
                           QStringLiteral("za záznamom č. %1").arg(nBefore)};
        QTest::newRow("damaged record")
            << Damaged("big", "zaznam.mdb",
                       [](QByteArray& d) {
                           // The fourth record of page 40 points past the page's end.
                           d[40 * kPage + 10 + 2 * 3] = '\xf0';
                           // The record offsets begin at byte 10 of the page, two bytes apiece, so
                           // the fourth is at 10 + 2 × 3 = 16. The low byte comes first: f0 0f is
                           // 0x0ff0 = 4080, beyond the 2048 bytes of the page.
                           d[40 * kPage + 10 + 2 * 3 + 1] = '\x0f';
                       })
            << QStringList{QStringLiteral("Záznam č. %1 tabuľky Harok").arg(nBefore + 4),
                           "strana 40 súboru, 4. záznam", "zaznam.mdb je poškodený"};
        // Only the top bit of the entry changes and the offset under it stays. The reader passes
        // over the record without an error of its own, so the loss shows at the end, when 9999
        // records have been read of the 10000 the table claims. That is why the message names
        // number 10000 and not the fourth record of page 40.
        QTest::newRow("record marked as a pointer")
            << Damaged("big", "ukazovatel.mdb",
                       [](QByteArray& d) {
                           // The fourth record of page 40 flagged as pointing elsewhere: it is
                           // not taken for a record, and the table then lacks one.
                           d[40 * kPage + 10 + 2 * 3 + 1] =
                               char(quint8(d[40 * kPage + 10 + 2 * 3 + 1]) | 0x80);
                       })
            << QStringList{"Tabuľka Harok sa nedá prečítať celá: záznam č. 10000 z 10000 chýba",
                           "ukazovatel.mdb"};
        QTest::newRow("damaged Jet 4 record")
            << Damaged("jet4carryover", "jet4zaznam.mdb",
                       [](QByteArray& d) {
                           // Jet 4 pages of 4 KB: the third record of Harok's one data page.
                           d[7 * 4096 + 14 + 2 * 2] = '\xf0';
                           // In this format the offsets begin at byte 14, so the third is at 14 +
                           // 2 × 2 = 18. The bytes f0 1f give 0x1ff0 = 8176, beyond the page's
                           // 4096.
                           d[7 * 4096 + 14 + 2 * 2 + 1] = '\x1f';
                       })
            << QStringList{"Záznam č. 3 tabuľky Harok (strana 7 súboru, 3. záznam",
                           "jet4zaznam.mdb je poškodený"};
        // Just the first byte of page 8 is changed, so the page no longer passes for the
        // definition of Harok, while the rows behind it stay as they were.
        QTest::newRow("damaged table definition")
            << Damaged("big", "definicia.mdb", [](QByteArray& d) { d[8 * kPage] = '\x07'; })
            << QStringList{"Tabuľka Harok v súbore definicia.mdb sa nedá prečítať"};
    }
    void refusesAndLeavesNothing()
    {
        QFETCH(QString, old);
        QFETCH(QStringList, message);
        // Without the skip an absent file would be refused as missing, with a text other than the
        // one this row expects.
        if (old.endsWith(QLatin1String("/nwind.mdb")) && !QFile::exists(old))
            QSKIP("no real Jet file of another program on this machine");
        const QByteArray before = Hash(old);
        const QString folder = NewFolder();
        const QString target = folder + QStringLiteral("/nova.mdb");
        QString text;
        // If the import wrongly succeeds, nothing is thrown and the text stays empty, which fails
        // the first check below. An exception of another type isn't caught here and fails the test
        // by itself.
        try {
            ImportJetDatabase(old, target, TestDb::Password());
        } catch (const CDaoException& e) {
            text = e.Description();
        }
        for (const QString& part : message)
            QVERIFY2(text.contains(part), qPrintable(text));
        // Hidden entries count as well, so a temporary file left behind by the refusal is caught
        // here and not just a finished new file.
        QCOMPARE(Entries(folder), QStringList());
        QCOMPARE(Hash(old), before);

        // On the command line the refusal is the one line on standard error: no line of
        // mdbtools' own comes before it.
        const CRun run = RunProgram({QStringLiteral("--import-jet"), old, target});
        QCOMPARE(run.nExit, 1);
        QCOMPARE(run.strErr, QStringLiteral("skladovka: %1\n").arg(text));
        QCOMPARE(Entries(folder), QStringList());
    }

    // Files on which mdbtools crashes, loops printing, hangs or eats memory (checkreaders.py
    // proved each of it in initTestCase), and damaged dates and figures: the reader's process
    // takes the fault, and the import refuses the file in Slovak, in this process and on the
    // command line, with no new file and nothing beside it.
    void damagedFilesRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The counts are 0 because the reader's process fails before it has delivered a record.
        // Each row below puts its own file name into the text.
        const QString damaged = QStringLiteral(
            "Súbor %1.mdb je poškodený alebo nie je databáza staršieho programu. Prečítané pred "
            "chybou: inventúry 0, riadky 0. Nová databáza nevznikla.");
        QTest::newRow("null usage map: a crash") << "nullmap" << damaged.arg("nullmap");
        QTest::newRow("short property list: a crash") << "shortprops" << damaged.arg("shortprops");
        QTest::newRow("data type 0: warnings for ever") << "loop" << damaged.arg("loop");
        QTest::newRow("property chunk of length 0: a silent loop") << "hang" << damaged.arg("hang");
        QTest::newRow("huge property allocation") << "bloat" << damaged.arg("bloat");
        // For the dates and figures the reader survives and can say where it stopped, so the
        // expected text gives the record, its page and its place on that page in place of the
        // counts.
        QTest::newRow("NaN date")
            << "nandate"
            << "Záznam č. 1 tabuľky Skladovka (strana 5 súboru, 1. záznam na strane) sa nedá "
               "prečítať: súbor nandate.mdb je poškodený. Nová databáza nevznikla.";
        QTest::newRow("huge date")
            << "hugedate"
            << "Záznam č. 1 tabuľky Skladovka (strana 5 súboru, 1. záznam na strane) sa nedá "
               "prečítať: súbor hugedate.mdb je poškodený. Nová databáza nevznikla.";
        QTest::newRow("NaN price")
            << "nanfigure"
            << "Záznam č. 3 tabuľky Harok (strana 7 súboru, 3. záznam na strane) má v stĺpci "
               "CenaJ hodnotu, ktorá nie je číslo: súbor nanfigure.mdb je poškodený. Nová "
               "databáza nevznikla.";
        // The old figure is a proper double, but the new file keeps singles and this one is
        // outside their range. It is refused rather than stored as infinity.
        QTest::newRow("double beyond a single")
            << "hugefigure"
            << "Záznam č. 2 tabuľky Harok (strana 7 súboru, 2. záznam na strane) má v stĺpci "
               "KoniecKs hodnotu, ktorá nie je číslo: súbor hugefigure.mdb je poškodený. Nová "
               "databáza nevznikla.";
    }
    void damagedFilesRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString old = Case(name);
        const QByteArray before = Hash(old);
        const QString folder = NewFolder();
        const QString target = folder + QStringLiteral("/nova.mdb");
        QString text;
        try {
            ImportJetDatabase(old, target, TestDb::Password());
        } catch (const CDaoException& e) {
            text = e.Description();
        }
        // Here the whole message is compared and not parts of it, so the counts and the closing
        // sentence are checked too.
        QCOMPARE(text, message);
        QCOMPARE(Entries(folder), QStringList());

        const CRun run = RunProgram({QStringLiteral("--import-jet"), old, target});
        // Exit code 1 is the program's ordinary refusal. The fault that killed the reader's
        // process must not show through as a crash of the program that started it.
        QCOMPARE(run.nExit, 1);
        QCOMPARE(run.strErr, QStringLiteral("skladovka: %1\n").arg(message));
        // Some of these files make mdbtools print without end, and none of that may reach the user
        // on either channel.
        QCOMPARE(run.strOut, QString());
        QCOMPARE(Entries(folder), QStringList());
        QCOMPARE(Hash(old), before);
    }

    // A name longer than the new file keeps is cut to 255 characters, and the summary says so.
    void longNamesCut()
    {
        const QString folder = NewFolder();
        const QString target = folder + QStringLiteral("/nova.mdb");
        const CRun run = RunProgram({QStringLiteral("--import-jet"), Case("longname"), target});
        QCOMPARE(run.nExit, 0);
        // The count of 2 covers both tables: one name in Harok and one in Bar.
        QCOMPARE(run.strOut, QStringLiteral("Prenesené inventúry: 1, riadky: 2. Nová databáza: %1\n"
                                            "Skrátené názvy dlhšie ako 255 znakov: 2.\n")
                                 .arg(target));
        const auto names = TestDb::Query(target, "select NazovTovaru from Harok order by Id");
        QCOMPARE(names.size(), 2);
        // The phrase has 14 characters with its space, so 22 times is 308. The cut to 255 keeps 18
        // whole phrases, 252 characters, and the first three of the next.
        QCOMPARE(names.at(0).at(0).toString(),
                 QStringLiteral("Čapované pivo ").repeated(22).left(255));
        QCOMPARE(names.at(1).at(0).toString(), QStringLiteral("Krátky"));
        // Ž takes two bytes in UTF-8, so this shows that the limit counts characters: 255 of them
        // are 510 bytes.
        QCOMPARE(TestDb::Query(target, "select Nazov from Bar").at(0).at(0).toString(),
                 QStringLiteral("Ž").repeated(255));
    }

    // What a killed import left beside the new file goes at the next import of that name;
    // another name's, and one that a running import holds, stay.
    void leftoversOfKilledImportRemoved()
    {
        const QString folder = NewFolder();
        const QString target = folder + QStringLiteral("/nova.mdb");
        auto make = [&](const QString& name) {
            QFile f(folder + QLatin1Char('/') + name);
            return f.open(QIODevice::WriteOnly) && f.write(QByteArray(4096, 'x')) == 4096;
        };
        // The first three belong to the name being imported and nobody holds them, so they have to
        // go, the journal included. The other two are there to show what must stay.
        QVERIFY(make(QStringLiteral(".nova.mdb.import-1f2e3d")));
        QVERIFY(make(QStringLiteral(".nova.mdb.import-1f2e3d-journal")));
        QVERIFY(make(QStringLiteral(".nova.mdb.import-77")));
        QVERIFY(make(QStringLiteral(".ina.mdb.import-5a")));
        QVERIFY(make(QStringLiteral(".nova.mdb.import-held")));
        // Another process holds a lock on the last, as SQLite does on a file being made.
        QProcess holder;
        holder.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import fcntl, sys, time\n"
                                     "f = open(sys.argv[1], 'r+')\n"
                                     "fcntl.lockf(f, fcntl.LOCK_EX)\n"
                                     "print('held', flush=True)\n"
                                     "time.sleep(60)\n"),
                      folder + QStringLiteral("/.nova.mdb.import-held")});
        // Waits until the script reports the lock. Without this the import could run before the
        // file is held and would rightly remove it.
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readAll().trimmed(), QByteArray("held"));

        ImportJetDatabase(Case("carryover"), target, TestDb::Password());
        // Released only after the import has returned, so the lock covers the whole cleaning up.
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(Entries(folder), (QStringList{QStringLiteral(".ina.mdb.import-5a"),
                                               QStringLiteral(".nova.mdb.import-held"),
                                               QStringLiteral("nova.mdb")}));
    }

    // The import killed at moments across its run: the new file is there whole or not at all,
    // and the next import of that name leaves the new file alone beside it, the temporary file
    // of the killed one removed. SKLADOVKA_CRASH_SEED sets the seed (printed either way).
    void killedMidway()
    {
        bool bOk = false;
        quint32 nSeed = qEnvironmentVariable("SKLADOVKA_CRASH_SEED").toUInt(&bOk);
        // An unset or unreadable variable gives a random seed. It is printed below, so a failing
        // series of kill moments can be drawn again.
        if (!bOk)
            nSeed = QRandomGenerator::system()->generate();
        qInfo("seed %u (SKLADOVKA_CRASH_SEED)", nSeed);
        QRandomGenerator random(nSeed);
        const QString old = Case("big");
        const QString folder = NewFolder();
        const QString target = folder + QStringLiteral("/nova.mdb");
        QElapsedTimer clock;
        clock.start();
        // One full import measures how long a run takes here, and that sets the span from which
        // the kill moments are drawn.
        QCOMPARE(RunProgram({QStringLiteral("--import-jet"), old, target}).nExit, 0);
        const qint64 nWhole = clock.elapsed();
        // An existing new file would be refused, so it has to go before each further run.
        QVERIFY(QFile::remove(target));

        int nLeftover = 0;
        for (int trial = 0; trial < 10; ++trial) {
            QProcess p;
            p.start(kProgram, {QStringLiteral("--import-jet"), old, target});
            QVERIFY(p.waitForStarted());
            // The wait lies between 0 and the whole measured time, both included, so a kill may
            // come before the first write or after the program has finished. SIGKILL can't be
            // caught, so the program has no chance to tidy up after itself.
            QTest::qSleep(int(random.bounded(nWhole + 1)));
            ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished();
            // If the new file is there under its final name, it has to hold the full 10000 rows. A
            // partly filled file must not be seen under that name at any moment.
            if (QFile::exists(target)) {
                QCOMPARE(TestDb::Query(target, "select count(*) from Harok").at(0).at(0).toInt(),
                         10000);
                QVERIFY(QFile::remove(target));
            }
            const QStringList left = Entries(folder);
            // Whatever else is left may only be the import's temporary file or its journal, whose
            // names share this beginning. The next import recognises them by it.
            for (const QString& name : left)
                QVERIFY2(name.startsWith(QLatin1String(".nova.mdb.import-")), qPrintable(name));
            // Counts the trials that left something, not the files. It is reported and not
            // checked, since it depends on where the kills happened to fall.
            nLeftover += left.isEmpty() ? 0 : 1;

            // No cleaning by hand comes first: this run has to get past the leftovers, remove them
            // and still make the new file.
            QCOMPARE(RunProgram({QStringLiteral("--import-jet"), old, target}).nExit, 0);
            QCOMPARE(Entries(folder), QStringList{QStringLiteral("nova.mdb")});
            QVERIFY(QFile::remove(target));
        }
        qInfo("%d of 10 kills left a temporary file behind", nLeftover);
    }

    // An existing new file is refused as a new database refuses it, and stays as it was.
    void existingNewFileRefused()
    {
        const QString target = NewFolder() + QStringLiteral("/nova.mdb");
        CreateDatabaseFile(target, TestDb::Password());
        const QByteArray before = Hash(target);
        QString text;
        try {
            ImportJetDatabase(Case("diacritics"), target, TestDb::Password());
        } catch (const CDaoException& e) {
            text = e.Description();
        }
        // The text is compared whole, and the hash below shows that the refusal came before
        // anything was written to the existing file.
        QCOMPARE(text, QStringLiteral("Súbor nova.mdb už existuje."));
        QCOMPARE(Hash(target), before);
        QCOMPARE(Entries(QFileInfo(target).path()), QStringList{QStringLiteral("nova.mdb")});
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Whether nova.mdb exists afterwards. The exit codes in the rows tell two kinds of failure
        // apart: 1 for an import that was refused, 2 for arguments that don't fit together.
        QTest::addColumn<bool>("made");
        // "@" stands for the test's own folder.
        const QString target = QStringLiteral("@nova.mdb");
        QTest::newRow("imported") << QStringList{"--import-jet", Case("carryover"), target} << 0
                                  << "Prenesené inventúry: 3, riadky: 12."
                                  << "" << true;
        QTest::newRow("not ours") << QStringList{"--import-jet", Case("missing"), target} << 1 << ""
                                  << "chýba tabuľka Bar" << false;
        QTest::newRow("new file without .mdb")
            << QStringList{"--import-jet", Case("carryover"), "@nova.txt"} << 1 << ""
            << ".mdb" << false;
        QTest::newRow("with --new")
            << QStringList{"--new", "@ina.mdb", "--import-jet", Case("carryover"), target} << 2
            << ""
            << "--import-jet STARÝ.mdb NOVÝ.mdb" << false;
        QTest::newRow("one file only") << QStringList{"--import-jet", Case("carryover")} << 2 << ""
                                       << "--import-jet STARÝ.mdb NOVÝ.mdb" << false;
        // The folder is missing and is not to be created. The expected text stops before its path,
        // which differs from run to run.
        QTest::newRow("new file in a missing folder")
            << QStringList{"--import-jet", Case("carryover"), "@nie/nova.mdb"} << 1 << ""
            << "Súbor nova.mdb sa nedá vytvoriť: priečinok " << false;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(bool, made);
        const QString folder = NewFolder();
        const QString target = folder + QStringLiteral("/nova.mdb");
        // Done here and not in the data function, because the folder is made afresh for each row.
        arguments.replaceInStrings(QStringLiteral("@"), folder + QLatin1Char('/'));
        const CRun run = RunProgram(arguments);
        const QString& stdOut = run.strOut;
        const QString& stdErr = run.strErr;
        QCOMPARE(run.nExit, exitCode);
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
        QCOMPARE(QFile::exists(target), made);
        // Where no file is expected the folder has to be empty, which also covers other names: the
        // row with --new must not have made ina.mdb, nor the .txt row its file.
        if (made)
            QCOMPARE(TestDb::Query(target, "select count(*) from Harok").at(0).at(0).toInt(), 12);
        else
            QCOMPARE(Entries(folder), QStringList());
    }

    // From the window: the old file, the new name, the counts, and the new file opens.
    void fromTheWindow()
    {
        UiTest::ClearProfile();
        UiTest::CMessageRecorder messages;
        UiTest::CAppWindow window;
        QVERIFY(window.Initialized());
        const QString folder = NewFolder();
        const QString target = folder + QStringLiteral("/z-okna.mdb");
        // Answers are queued in the order the command asks: the old file first, then the name for
        // the new one.
        UiTest::SetNextFileAnswer(Case("diacritics"));
        UiTest::SetNextFileAnswer(target);
        window.Command(ID_FILE_IMPORT_JET);
        // The whole list is compared, so a second message would fail too. In the window the
        // summary gives the bare file name, where the command line prints the path.
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Prenesené inventúry: 1, riadky: 5. Nová databáza: "
                                            "z-okna.mdb")});
        QVERIFY(window.Doc()->m_bOpen);
        QCOMPARE(QFileInfo(window.Doc()->GetPathName()).fileName(), QStringLiteral("z-okna.mdb"));

        // A refusal shows its message and opens nothing; the open file stays open.
        messages.Clear();
        // The second name differs from the first import's. A document that wrongly switched to the
        // failed import would show in the path check below.
        UiTest::SetNextFileAnswer(Case("missing"));
        UiTest::SetNextFileAnswer(folder + QStringLiteral("/druha.mdb"));
        window.Command(ID_FILE_IMPORT_JET);
        QCOMPARE(messages.Count(), 1);
        QVERIFY(messages.LastText().contains(QStringLiteral("chýba tabuľka Bar")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/druha.mdb")));
        QCOMPARE(QFileInfo(window.Doc()->GetPathName()).fileName(), QStringLiteral("z-okna.mdb"));

        // A file that crashes mdbtools: the reader's process dies, the window stays and says so.
        messages.Clear();
        UiTest::SetNextFileAnswer(Case("nullmap"));
        UiTest::SetNextFileAnswer(folder + QStringLiteral("/tretia.mdb"));
        window.Command(ID_FILE_IMPORT_JET);
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Súbor nullmap.mdb je poškodený alebo nie je databáza "
                                            "staršieho programu. Prečítané pred chybou: inventúry "
                                            "0, riadky 0. Nová databáza nevznikla.")});
        QVERIFY(!QFile::exists(folder + QStringLiteral("/tretia.mdb")));
        // The reader's fault stays in its own process, so the document opened by the first import
        // must still be open and usable here.
        QVERIFY(window.Doc()->m_bOpen);
        QCOMPARE(QFileInfo(window.Doc()->GetPathName()).fileName(), QStringLiteral("z-okna.mdb"));

        // Cancel at the first question does nothing.
        messages.Clear();
        // One empty answer is queued. Cancelling must end the command without a message, as 0
        // recorded texts show.
        UiTest::SetNextFileAnswer(QString());
        window.Command(ID_FILE_IMPORT_JET);
        QCOMPARE(messages.Count(), 0);
    }
};

// One test opens the program's window, so this main isn't the GUI-less one. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
SKLADOVKA_TEST_MAIN(TestJetImport)
#include "tst_jetimport.moc"
