// The CSV table reader on real files: encodings, separators, quoting, the titles row, and the
// files it refuses.
#include "import/tablefile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/testdb.h"
#include "common/testmain.h"
#include "res/messages.h"

// Test data travels between addColumn, the rows and QFETCH as meta-type values, so both enums are
// declared as such.
Q_DECLARE_METATYPE(CTableFile::Encoding)
Q_DECLARE_METATYPE(CTableFile::Error)

class CTestTableFile : public QObject
{
    Q_OBJECT

private slots:
    // Slots ending in _data only fill the table of rows for the slot of the same name, which then
    // runs once per row.
    void readsTable_data();
    void readsTable();
    void refusesFile_data();
    void refusesFile();
    void rowLimit();
    void lineNumbers();
    void findColumn_data();
    void findColumn();
    void unreadableFiles();
    void notRegularFiles_data();
    void notRegularFiles();
    void anyBytesAreSafe();

private:
    QString Write(const QByteArray& bytes);
    // Each test object gets a directory of its own, deleted with it; files written by Write and
    // the special files of notRegularFiles live there.
    QTemporaryDir m_dir{TestDb::TempDir() + QStringLiteral("/tableXXXXXX")};
    int m_nFiles = 0;
};

namespace {

using Rows = QList<QStringList>;

QByteArray Cp1250(const QString& strText)
{
    // A new encoder for every call, so no state is carried over from one text to the next.
    QStringEncoder encoder("windows-1250");
    // encode() is lazy and refers to the encoder; turning it into the returned QByteArray does the
    // work while the encoder still exists.
    return encoder.encode(strText);
}

} // namespace

QString CTestTableFile::Write(const QByteArray& bytes)
{
    // The counter is raised first, so the names start at t1.csv and none is used twice.
    const QString strPath = m_dir.filePath(QStringLiteral("t%1.csv").arg(++m_nFiles));
    QFile file(strPath);
    // Ends the run at once: a test on a file that was not fully written would report a fault of
    // the reader instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(strPath));
    return strPath;
}

void CTestTableFile::readsTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CTableFile::Encoding>("encoding");
    // Text rather than a character, so a failed comparison prints it readably.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<Rows>("rows");

    using E = CTableFile::Encoding;
    // These titles and rows are the expected result of the first eight files, which differ only in
    // encoding, separator, quoting and line ends.
    const QStringList titles = {QStringLiteral("Názov"), QStringLiteral("EAN"),
                                QStringLiteral("Cena")};
    const Rows rows = {{QStringLiteral("Borovička 0,5 l"), QStringLiteral("8586000000017"),
                        QStringLiteral("2,50")},
                       {QStringLiteral("Žltý melón"), QString(), QStringLiteral("1,20")}};
    // The name holds a comma and so does the price, yet the semicolons of the titles decide how
    // the lines are split.
    const QString strSemicolon = QStringLiteral("Názov;EAN;Cena\r\nBorovička 0,5 l;8586000000017;"
                                                "2,50\r\nŽltý melón;;1,20\r\n");
    QTest::newRow("UTF-8, semicolon, CRLF")
        << strSemicolon.toUtf8() << E::Utf8 << QStringLiteral(";") << titles << rows;
    // The mark must be reported as the encoding and must not stick to the first title.
    QTest::newRow("UTF-8 with BOM, semicolon")
        << QByteArray("\xEF\xBB\xBF") + strSemicolon.toUtf8() << E::Utf8Bom << QStringLiteral(";")
        << titles << rows;
    // Nothing tells the reader the encoding. The byte for á followed by z is not valid UTF-8, and
    // that leads to Windows-1250.
    QTest::newRow("Windows-1250, semicolon")
        << Cp1250(strSemicolon) << E::Windows1250 << QStringLiteral(";") << titles << rows;
    // With commas as separators the name and the prices need quotes; the empty EAN of the second
    // row does not.
    const QString strComma = QStringLiteral("Názov,EAN,Cena\n\"Borovička 0,5 l\",8586000000017,"
                                            "\"2,50\"\nŽltý melón,,\"1,20\"\n");
    QTest::newRow("UTF-8, comma, LF")
        << strComma.toUtf8() << E::Utf8 << QStringLiteral(",") << titles << rows;
    QTest::newRow("Windows-1250, comma")
        << Cp1250(strComma) << E::Windows1250 << QStringLiteral(",") << titles << rows;
    // The last row has no line end and must be read all the same.
    const QString strTab = QStringLiteral("Názov\tEAN\tCena\nBorovička 0,5 l\t8586000000017\t"
                                          "2,50\nŽltý melón\t\t1,20");
    QTest::newRow("UTF-8, tab, no line end at the end")
        << strTab.toUtf8() << E::Utf8 << QStringLiteral("\t") << titles << rows;
    QTest::newRow("UTF-8 with BOM, tab") << QByteArray("\xEF\xBB\xBF") + strTab.toUtf8()
                                         << E::Utf8Bom << QStringLiteral("\t") << titles << rows;
    // The text is copied first because replace() changes its string in place. A lone CR has to
    // work as a line end.
    QTest::newRow("Windows-1250, tab, CR only")
        << Cp1250(QString(strTab).replace(QLatin1Char('\n'), QLatin1Char('\r'))) << E::Windows1250
        << QStringLiteral("\t") << titles << rows;

    // Texts stay as they are: quotes, separators, line breaks and formula signs.
    QTest::newRow("quoted texts kept as plain text")
        << QByteArray("Name;Price\n\"Say \"\"hi\"\"; then\nleave\";=1+2\n+420;\"=SUM(A1)\"\n"
                      "\"\";\" 3 \"\n")
        << E::Utf8 << QStringLiteral(";")
        << QStringList{QStringLiteral("Name"), QStringLiteral("Price")}
        << Rows{{QStringLiteral("Say \"hi\"; then\nleave"), QStringLiteral("=1+2")},
                {QStringLiteral("+420"), QStringLiteral("=SUM(A1)")},
                {QString(), QStringLiteral(" 3 ")}};
    // Spreadsheets pad rows with separators and leave empty lines; a short row is filled up.
    QTest::newRow("empty lines, short and long rows")
        << QByteArray("\n\n  \nA;B;C\n;;\n1\n\n1;2;3;4;5\n;;;\n") << E::Utf8 << QStringLiteral(";")
        << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}
        << Rows{{QStringLiteral("1"), QString(), QString()},
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}};
    // The separator is that of the titles row; a comma in the data is then text.
    QTest::newRow("decimal commas under semicolon titles")
        << QByteArray("A;B\n1,5;2,5\n") << E::Utf8 << QStringLiteral(";")
        << QStringList{QStringLiteral("A"), QStringLiteral("B")}
        << Rows{{QStringLiteral("1,5"), QStringLiteral("2,5")}};
    // The semicolon belongs to the text of the first title; only the commas outside the quotes
    // separate, which gives three titles.
    QTest::newRow("separator inside quoted title not counted")
        << QByteArray("\"a;b\",c,d\n1,2,3\n") << E::Utf8 << QStringLiteral(",")
        << QStringList{QStringLiteral("a;b"), QStringLiteral("c"), QStringLiteral("d")}
        << Rows{{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}};
    // A table without rows is read successfully; it is not the same as an empty file.
    QTest::newRow("titles only") << QByteArray("A;B\r\n") << E::Utf8 << QStringLiteral(";")
                                 << QStringList{QStringLiteral("A"), QStringLiteral("B")} << Rows{};
}

void CTestTableFile::readsTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(CTableFile::Encoding, encoding);
    QFETCH(QString, separator);
    QFETCH(QStringList, titles);
    QFETCH(Rows, rows);

    CTableFile table;
    QVERIFY2(table.Read(Write(bytes)), qPrintable(table.ErrorText()));
    QCOMPARE(table.GetError(), CTableFile::Error::None);
    QCOMPARE(table.GetEncoding(), encoding);
    // Turned into text to match the type of the column.
    QCOMPARE(QString(table.Separator()), separator);
    QCOMPARE(table.Titles(), titles);
    Rows read;
    // Only the fields are collected, line numbers have their own test. The width of each row
    // counts as well: under three titles the row "1" must arrive with two empty fields added, and
    // "1;2;3;4;5" with its last two dropped.
    for (const CTableFile::CRow& row : table.Rows())
        read.append(row.fields);
    QCOMPARE(read, rows);
}

void CTestTableFile::refusesFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CTableFile::Error>("error");
    // Only a part of the expected message, since the full text also names the file.
    QTest::addColumn<QString>("message");

    using E = CTableFile::Error;
    QTest::newRow("no bytes") << QByteArray() << E::Empty << QStringLiteral("prázdny");
    // The line with a tab counts as blank, although a tab can be a separator, so the file is empty
    // and not a bad table.
    QTest::newRow("blank lines") << QByteArray(" \r\n\t\n\n") << E::Empty
                                 << QStringLiteral("prázdny");
    QTest::newRow("byte-order mark only")
        << QByteArray("\xEF\xBB\xBF\n") << E::Empty << QStringLiteral("prázdny");
    QTest::newRow("one column") << QByteArray("Názov\nPivo\nVíno\n") << E::NotATable
                                << QStringLiteral("nie je tabuľka");
    // The length is given because the bytes include zeros, at which the constructor would
    // otherwise stop. The two semicolons show that finding a separator is not enough to pass.
    QTest::newRow("binary") << QByteArray("PK\x03\x04\0\0;;\x01\x02", 10) << E::NotATable
                            << QStringLiteral("nie je tabuľka");
    // The quote opened before Pivo takes in the rest of the file, so there is no telling where the
    // row ends.
    QTest::newRow("unclosed quote")
        << QByteArray("A;B\n\"Pivo;1\n2;3\n") << E::NotATable << QStringLiteral("nie je tabuľka");
    // The literal is split because A and B are hex digits and would be read as part of the escape
    // before them. C3 starts a two-byte character, which 28 cannot continue, and after a UTF-8
    // mark there is no falling back to Windows-1250.
    QTest::newRow("bad UTF-8 after a byte-order mark")
        << QByteArray("\xEF\xBB\xBF"
                      "A;B\n\xC3\x28;1\n")
        << E::NotATable << QStringLiteral("nie je tabuľka");
    // That many separators alone make TableMaxColumns + 2 fields.
    QTest::newRow("too many titles")
        << QByteArray(TableMaxColumns + 1, ';') << E::NotATable << QStringLiteral("nie je tabuľka");
}

void CTestTableFile::refusesFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(CTableFile::Error, error);
    QFETCH(QString, message);

    const QString strPath = Write(bytes);
    CTableFile table;
    QVERIFY(!table.Read(strPath));
    QCOMPARE(table.GetError(), error);
    QVERIFY2(table.ErrorText().contains(message), qPrintable(table.ErrorText()));
    QVERIFY(table.ErrorText().contains(QFileInfo(strPath).fileName()));
    // A refused file leaves nothing behind, neither titles nor rows.
    QVERIFY(table.Titles().isEmpty());
    QVERIFY(table.Rows().empty());
}

void CTestTableFile::rowLimit()
{
    // Empty lines do not count; the titles do not either.
    QByteArray bytes("Name;Price\n\n");
    // Room for the whole text at once. With 100 000 rows the longest line, G99999;1 and its line
    // end, takes 9 bytes, so 12 per row is enough.
    bytes.reserve(TableMaxRows * 12);
    for (int i = 0; i < TableMaxRows; ++i)
        bytes += "G" + QByteArray::number(i) + ";1\n";
    // Neither the empty line nor the one with only a separator is a row, so the table still sits
    // exactly at the limit.
    bytes += "\n;\n";
    CTableFile table;
    QVERIFY2(table.Read(Write(bytes)), qPrintable(table.ErrorText()));
    QCOMPARE(int(table.Rows().size()), TableMaxRows);
    // The names count from 0, so the last of TableMaxRows rows carries the number one lower.
    QCOMPARE(table.Rows().back().fields.constFirst(), QStringLiteral("G%1").arg(TableMaxRows - 1));

    // The first real row past the limit; the whole file is then refused, not cut down to the rows
    // that fit.
    bytes += "one more;2\n";
    QVERIFY(!table.Read(Write(bytes)));
    QCOMPARE(table.GetError(), CTableFile::Error::TooManyRows);
    // The figure as the user's locale writes it (Slovak: 100 000 with a no-break space).
    QVERIFY2(table.ErrorText().contains(QLocale().toString(TableMaxRows)),
             qPrintable(table.ErrorText()));
    // The same object held a full table from the first reading, so this also shows that a refused
    // reading clears the earlier rows.
    QVERIFY(table.Rows().empty());
}

void CTestTableFile::lineNumbers()
{
    // A quoted line break moves the lines of the rows below it.
    CTableFile table;
    QVERIFY(table.Read(Write("\n\nA;B\n1;\"x\ny\"\n\n2;3\r\n4;5\r6;7\n")));
    std::vector<int> lines;
    for (const CTableFile::CRow& row : table.Rows())
        lines.push_back(row.nLine);
    // A row spread over several lines carries the number of the line it starts on.
    QCOMPARE(lines, (std::vector<int>{4, 7, 8, 9}));
}

void CTestTableFile::findColumn_data()
{
    QTest::addColumn<QString>("titles");
    QTest::addColumn<int>("column");
    QTest::newRow("exact") << QStringLiteral("Name;EAN;Cena") << 2;
    QTest::newRow("case and diacritics") << QStringLiteral("x;CENA;y") << 1;
    // The bracket, the colon and the blanks around the word are ignored in the comparison.
    QTest::newRow("brackets, colon, blanks") << QStringLiteral("x;y;  Cena  (EUR): ") << 2;
    QTest::newRow("second name") << QStringLiteral("Price;x") << 0;
    // The order of the names asked for decides, not that of the columns: Cena is asked for first,
    // so column 1 wins over Price in column 0.
    QTest::newRow("first name wins over order") << QStringLiteral("Price;Cena") << 1;
    // Sharing the first letters is not a match, and -1 means that no title fits.
    QTest::newRow("none") << QStringLiteral("Cenník;x") << -1;
}

void CTestTableFile::findColumn()
{
    QFETCH(QString, titles);
    QFETCH(int, column);
    CTableFile table;
    // A single line without a line end is enough, as titles alone make a table.
    QVERIFY(table.ReadBytes(titles.toUtf8()));
    QCOMPARE(table.FindColumn({"Cena", "Price"}), column);
}

void CTestTableFile::unreadableFiles()
{
    CTableFile table;
    QVERIFY(!table.Read(m_dir.filePath(QStringLiteral("missing.csv"))));
    QCOMPARE(table.GetError(), CTableFile::Error::Unreadable);
    QVERIFY(table.ErrorText().contains(QStringLiteral("missing.csv")));
    // A directory is reported as unreadable, unlike the FIFOs, devices and sockets of
    // notRegularFiles, which have an error of their own.
    QVERIFY(!table.Read(m_dir.path()));
    QCOMPARE(table.GetError(), CTableFile::Error::Unreadable);

    // One byte over the limit, handed over in memory; the second argument is the name that the
    // message shows.
    QVERIFY(!table.ReadBytes(QByteArray(int(TableMaxBytes) + 1, 'a'), QStringLiteral("big.csv")));
    QCOMPARE(table.GetError(), CTableFile::Error::TooLarge);
    QVERIFY(table.ErrorText().contains(QStringLiteral("big.csv")));
}

void CTestTableFile::notRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO without a writer") << "fifo";
    QTest::newRow("link to a FIFO") << "link";
    // Reading it would never reach an end, so the file must be refused for its kind and not for
    // its size.
    QTest::newRow("device without end") << "device";
    QTest::newRow("socket") << "socket";
}

void CTestTableFile::notRegularFiles()
{
    QFETCH(QString, kind);
    QString strPath = m_dir.filePath(kind + QStringLiteral(".csv"));
    QFile::remove(strPath);
    // The system calls below take the path as bytes in the file system's encoding.
    const QByteArray path = QFile::encodeName(strPath);
    int nSocket = -1;
    if (kind == QLatin1String("fifo") || kind == QLatin1String("link")) {
        const QString strFifo = m_dir.filePath(kind + QStringLiteral(".fifo"));
        QFile::remove(strFifo);
        // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
        // does here.
        QCOMPARE(mkfifo(QFile::encodeName(strFifo).constData(), 0600), 0);
        if (kind == QLatin1String("fifo"))
            strPath = strFifo;
        else
            QVERIFY(QFile::link(strFifo, strPath));
    } else if (kind == QLatin1String("device")) {
        strPath = QStringLiteral("/dev/zero");
    } else {
        nSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The field for the path is short (108 bytes on Linux). Strictly smaller leaves room for
        // the closing zero that qstrcpy adds, so a long temporary directory fails here instead of
        // overrunning it.
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        qstrcpy(address.sun_path, path.constData());
        // bind() is what creates the socket's file at this path.
        QCOMPARE(::bind(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    // In a child that a watchdog ends: an opening that waits would never return.
    int report[2];
    // Made before the fork so that both processes share it; the child has its own copy of memory,
    // and its result can only come back this way.
    QCOMPARE(pipe(report), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // After 20 seconds SIGALRM ends the child, which has no handler for it, so a reading that
        // hangs fails the test and does not block the run.
        alarm(20);
        CTableFile table;
        const bool bRead = table.Read(strPath);
        // The message is sent only for the expected error; in any other case a fixed text goes out
        // that cannot equal the expected message.
        const QByteArray text = (table.GetError() == CTableFile::Error::NotAFile && !bRead)
                                    ? table.ErrorText().toUtf8()
                                    : QByteArray("read or refused otherwise");
        (void)!write(report[1], text.constData(), size_t(text.size()));
        // Leaves without running destructors or exit handlers, which are the parent's business. A
        // plain return would let the child carry on with the remaining tests.
        _exit(0);
    }
    ::close(report[1]);
    QByteArray text;
    char buffer[4096];
    // read() returns 0 only when no process holds the writing end any more, which is why the
    // parent closes its own copy first.
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    ::close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (nSocket >= 0)
        ::close(nSocket);
    // False when the alarm's signal ended the child, true when it got as far as _exit.
    QVERIFY2(WIFEXITED(status), "the reading waited on the file");
    QCOMPARE(QString::fromUtf8(text), Msg::TableNotAFile.arg(QDir::toNativeSeparators(strPath)));
}

void CTestTableFile::anyBytesAreSafe()
{
    // Every prefix of a tricky table, and bytes of every value, read or are refused.
    const QByteArray tricky("\xEF\xBB\xBF\"A\"\"\";B\r\n\"x\r\ny\";\xC5\xBE\n\"\";\"\"\"\"\r;\n");
    // One object serves all the readings, so each must also replace the state the one before it
    // left.
    CTableFile table;
    // From 0 bytes to the full length, so the text breaks off inside the mark, inside quotes,
    // between CR and LF and inside a two-byte character.
    for (int n = 0; n <= tricky.size(); ++n) {
        const bool bRead = table.ReadBytes(tricky.left(n));
        // The return value, the error code and the error text must agree after every reading,
        // successful or not.
        QCOMPARE(bRead, table.GetError() == CTableFile::Error::None);
        QCOMPARE(bRead, table.ErrorText().isEmpty());
    }
    QByteArray all;
    // Each value occurs once, zero and the other control characters included, so the bytes cannot
    // pass as a text table.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    QVERIFY(!table.ReadBytes(all));
    QCOMPARE(table.GetError(), CTableFile::Error::NotATable);
}

// The class is defined in this source file, so its .moc file is included below; without it the
// code behind Q_OBJECT would be missing at link time.
SKLADOVKA_TEST_GUILESS_MAIN(CTestTableFile)
#include "tst_tablefile.moc"
