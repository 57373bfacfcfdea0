// Goods from a price list: real CSV files in each encoding and with each separator, titles in
// Slovak or English in any order, and every reason a row is left out.
#include "import/pricelist.h"
#include "sheet/sheetrules.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "common/testdb.h"
#include "common/testmain.h"
#include "res/messages.h"
#include "import/tablefile.h"
#include "sheet/figures.h"

namespace {

// Accepted goods as "name|ean|price", the price as FormatFigure writes it ("" not filled in).
QString GoodsText(const CPriceList::CGoods& goods)
{
    // IsEmptyFigure is asked first so that a price left out shows as nothing and cannot be
    // mistaken for 0: "Pivo čapované|96385074|" ends with the bar.
    return goods.strNazov + QLatin1Char('|') + goods.strEan + QLatin1Char('|') +
           (IsEmptyFigure(goods.cenaJ) ? QString() : FormatFigure(goods.cenaJ));
}

} // namespace

// Qt Test runs the private slots in the order declared, and calls each slot once for every row
// that its _data partner adds. Most data rows hold the text or bytes of a whole file, which Take
// writes to disk, reads as a table and hands to the price list, so the tests cover the same path
// as a real import. Write and Take are ordinary private methods, because as slots they would be
// candidates for tests themselves.
class CTestPriceList : public QObject
{
    Q_OBJECT

private slots:
    void encodingsAndSeparators_data();
    void encodingsAndSeparators();
    void titles_data();
    void titles();
    void refusedRows_data();
    void refusedRows();
    void noNameColumn();
    void longNames_data();
    void longNames();
    void units_data();
    void units();
    void placesAndPurchasePrices_data();
    void placesAndPurchasePrices();

private:
    QString Write(const QByteArray& bytes);
    // The set holds the EAN codes the sheet already has; most tests leave it empty, so only
    // duplicates inside the file could then matter.
    bool Take(const QByteArray& bytes, CPriceList& list, const QSet<QString>& eans = {});
    // The X's are replaced by a unique suffix, and the directory is removed together with the test
    // object.
    QTemporaryDir m_dir{TestDb::TempDir() + QStringLiteral("/pricesXXXXXX")};
    // Never reset between tests, so no file overwrites that of an earlier row.
    int m_nFiles = 0;
};

QString CTestPriceList::Write(const QByteArray& bytes)
{
    // noNameColumn looks for "cennik" in the error text, so the start of this name is part of what
    // is tested.
    const QString strPath = m_dir.filePath(QStringLiteral("cennik%1.csv").arg(++m_nFiles));
    QFile file(strPath);
    // A short write counts as a failure too. The helper returns a value, so it cannot use QVERIFY,
    // which leaves its function with a plain return; it ends the whole run instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(strPath));
    // The QFile is closed by its destructor on the way out, which flushes its buffer before the
    // caller opens the path.
    return strPath;
}

bool CTestPriceList::Take(const QByteArray& bytes, CPriceList& list, const QSet<QString>& eans)
{
    const QString strPath = Write(bytes);
    CTableFile table;
    // A table that cannot be read stops the run. A false result from this method therefore comes
    // from the price list alone, which is what noNameColumn relies on.
    if (!table.Read(strPath))
        qFatal("not read: %s", qPrintable(table.ErrorText()));
    return list.Take(table, strPath, eans);
}

void CTestPriceList::encodingsAndSeparators_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The three rows cover a price with a comma, a price with a point next to a name that holds a
    // comma and has no EAN, and a row without a price.
    const QString strTable = QStringLiteral("Názov;Kód EAN;Cena\r\n"
                                            "Čučoriedkový džús;5901234123457;1,20\r\n"
                                            "Ľadový čaj 0,5 l;;0.90\r\n"
                                            "Pivo čapované;96385074;\r\n");
    const auto withSeparator = [&strTable](QChar c) {
        // Texts holding the separator are quoted, as spreadsheets write them.
        QString strOut;
        // The text ends with a line end, so the split gives one empty piece at the end; it is
        // skipped, or the output would gain an extra empty line.
        for (const QString& strLine : strTable.split(QStringLiteral("\r\n"))) {
            if (strLine.isEmpty())
                continue;
            // A plain split is enough only because no field of the table above holds a semicolon
            // or a quote. A new row with either would need real CSV handling here.
            QStringList fields = strLine.split(QLatin1Char(';'));
            for (QString& strField : fields) {
                // With a comma as separator, 1,20 becomes "1,20" in quotes and the name with 0,5 l
                // is quoted as well; with a semicolon or a tab nothing is.
                if (strField.contains(c))
                    strField = QLatin1Char('"') + strField + QLatin1Char('"');
            }
            strOut += fields.join(c) + QStringLiteral("\r\n");
        }
        return strOut;
    };
    // Asked for by name, since Qt's list of encoding constants has no entry for this code page.
    QStringEncoder cp1250("windows-1250");
    // Three separators in three encodings give nine files, and all of them must yield the same
    // goods.
    for (const QChar c : {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t')}) {
        const QString strText = withSeparator(c);
        const QString strSep = c == QLatin1Char('\t') ? QStringLiteral("tab") : QString(c);
        QTest::addRow("UTF-8, %s", qPrintable(strSep)) << strText.toUtf8();
        QTest::addRow("UTF-8 with BOM, %s", qPrintable(strSep))
            << QByteArray("\xEF\xBB\xBF") + strText.toUtf8();
        // encode() returns a lazy result; the conversion to QByteArray runs it and gives the type
        // the "bytes" column was declared with.
        QTest::addRow("Windows-1250, %s", qPrintable(strSep)) << QByteArray(cp1250.encode(strText));
    }
}

void CTestPriceList::encodingsAndSeparators()
{
    QFETCH(QByteArray, bytes);
    CPriceList list;
    QVERIFY2(Take(bytes, list), qPrintable(list.ErrorText()));
    QStringList goods;
    for (const CPriceList::CGoods& item : list.Goods())
        goods << GoodsText(item);
    // Both decimal signs end up as a comma: 0.90 in the file reads back as 0,90. The order of the
    // goods is that of the file.
    QCOMPARE(goods, (QStringList{QStringLiteral("Čučoriedkový džús|5901234123457|1,20"),
                                 QStringLiteral("Ľadový čaj 0,5 l||0,90"),
                                 QStringLiteral("Pivo čapované|96385074|")}));
    // A missing EAN or a missing price is no reason to refuse a row.
    QVERIFY(list.Refused().empty());
}

void CTestPriceList::titles_data()
{
    QTest::addColumn<QString>("table");
    // Goods in the form of GoodsText; several are joined by one blank, as in titles().
    QTest::addColumn<QString>("goods");
    QTest::newRow("Slovak") << QStringLiteral("Názov;EAN;Cena\nRum;;5\n")
                            << QStringLiteral("Rum||5");
    QTest::newRow("English, other order") << QStringLiteral("Price;Name;Barcode\n5;Rum;40000008\n")
                                          << QStringLiteral("Rum|40000008|5");
    // The titles match without accents, in capitals, with "(EUR)" after the word and with a colon.
    // The price 2,5 is written back with two decimals.
    QTest::newRow("case, diacritics, unit in brackets")
        << QStringLiteral("NAZOV TOVARU;Cena (EUR);Kód:\nRum;2,5;\n")
        << QStringLiteral("Rum||2,50");
    // The cells under Sklad and Poznámka must not turn up as an EAN or a price.
    QTest::newRow("only a name column and others")
        << QStringLiteral("Tovar;Sklad;Poznámka\nRum;A;x\n") << QStringLiteral("Rum||");
    // Two levels of escaping meet here: each pair of doubled quotes in the CSV text stands for one
    // quote in the name. The first name also keeps its semicolon and line break, because the whole
    // field is quoted, and a leading = or + stays a character of the name.
    QTest::newRow("texts kept as plain text")
        << QStringLiteral("Name;Price\n\"=HYPERLINK(\"\"x\"\");\"\"a\"\"\nb\";1\n+420 Gin;2\n")
        << QStringLiteral("=HYPERLINK(\"x\");\"a\"\nb||1 +420 Gin||2");
    // The name loses only its outer blanks, the EAN also the one inside (4000 0008 becomes
    // 40000008), and the price its currency sign.
    QTest::newRow("blanks around name, EAN and price")
        << QStringLiteral("Name;EAN;Price\n  Rum  ; 4000 0008 ; 12,50 € \n")
        << QStringLiteral("Rum|40000008|12,50");
}

void CTestPriceList::titles()
{
    QFETCH(QString, table);
    QFETCH(QString, goods);
    CPriceList list;
    QVERIFY2(Take(table.toUtf8(), list), qPrintable(list.ErrorText()));
    QStringList read;
    for (const CPriceList::CGoods& item : list.Goods())
        read << GoodsText(item);
    QCOMPARE(read.join(QLatin1Char(' ')), goods);
    QVERIFY(list.Refused().empty());
}

void CTestPriceList::refusedRows_data()
{
    // A row must have the fields name, EAN and price in this order and use quotes only around a
    // whole field: refusedRows compares it, with the quotes removed, to the texts the list
    // reports.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("reason");
    // The sheet holds 5901234123457; the file's first row is "Prvý;40000008;1".
    QTest::newRow("no name") << QStringLiteral(";96385074;1")
                             << QStringLiteral("Chýba názov tovaru.");
    // A name of blanks alone counts as missing and gets the same message as an empty one, not the
    // one about too few characters.
    QTest::newRow("blank name") << QStringLiteral("   ;;1")
                                << QStringLiteral("Chýba názov tovaru.");
    QTest::newRow("one character")
        << QStringLiteral("R;;1") << QStringLiteral("Názov tovaru má menej ako 2 znaky.");
    QTest::newRow("price not a figure")
        << QStringLiteral("Rum;;zadarmo") << QStringLiteral("Cena „zadarmo“ nie je číslo.");
    // The quotes are those of the CSV field; the message shows the text without them.
    QTest::newRow("price with two commas")
        << QStringLiteral("Rum;;\"1,2,3\"") << QStringLiteral("Cena „1,2,3“ nie je číslo.");
    QTest::newRow("EAN with letters")
        << QStringLiteral("Rum;ABC123;1")
        << QStringLiteral("Kód EAN „ABC123“ smie obsahovať iba číslice.");
    // This form keeps only six digits of the code, so the full number cannot be restored from it
    // and the row has to be refused.
    QTest::newRow("EAN as a spreadsheet's exponent")
        << QStringLiteral("Rum;5,90123E+12;1")
        << QStringLiteral("Kód EAN „5,90123E+12“ smie obsahovať iba číslice.");
    // For 590123412345 the digits at odd places add up to 17 and those at even places to 22; 17 +
    // 3 * 22 = 83, and 7 is missing to 90. The right last digit is 7, so 8 is refused.
    QTest::newRow("EAN with a wrong check digit")
        << QStringLiteral("Rum;5901234123458;1")
        << QStringLiteral("Kód EAN 5901234123458 má nesprávnu kontrolnú číslicu.");
    // Blanks are taken out before the comparison, so this spelling still meets 5901234123457, and
    // the message shows the code without them.
    QTest::newRow("EAN already in the sheet")
        << QStringLiteral("Rum;590 1234 123457;1")
        << QStringLiteral("Tovar s kódom EAN 5901234123457 už v hárku je.");
    // The earlier row keeps the code and stays accepted; the later one is refused with the line of
    // the first.
    QTest::newRow("EAN twice in the file")
        << QStringLiteral("Rum;40000008;1")
        << QStringLiteral("Kód EAN 40000008 je v súbore už v riadku 2.");
}

void CTestPriceList::refusedRows()
{
    QFETCH(QString, row);
    QFETCH(QString, reason);
    CPriceList list;
    const QString strTable = QStringLiteral("Názov;EAN;Cena\nPrvý;40000008;1\n\n") + row +
                             QStringLiteral("\nPosledný;;2\n");
    QVERIFY(Take(strTable.toUtf8(), list, {QStringLiteral("5901234123457")}));
    // The good rows around it are taken.
    QCOMPARE(int(list.Goods().size()), 2);
    QCOMPARE(list.Goods().front().strNazov, QStringLiteral("Prvý"));
    QCOMPARE(list.Goods().back().strNazov, QStringLiteral("Posledný"));
    QCOMPARE(list.Goods().back().nLine, 5);
    QCOMPARE(int(list.Refused().size()), 1);
    const CPriceList::CRefused& refused = list.Refused().front();
    QCOMPARE(refused.strReason, reason);
    QCOMPARE(refused.nLine, 4);
    // The texts of the row as the file has them.
    QCOMPARE(refused.texts.join(QLatin1Char(';')), QString(row).remove(QLatin1Char('"')));
}

void CTestPriceList::longNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    // The longest name that is stored unchanged; the rows below go just to this limit and past it.
    const QString a255(GoodsNameMaxChars, QLatin1Char('a'));
    QString emoji;
    // 300 characters take 600 UTF-16 units, so a limit counted in units would cut at a different
    // place than one counted in characters.
    for (int i = 0; i < 300; ++i)
        emoji += QString::fromUcs4(U"\U0001F37A", 1);
    QTest::newRow("as long as a row holds") << a255 << a255;
    QTest::newRow("one character more") << a255 + QLatin1Char('b') << a255;
    // The file must still stay within what CTableFile accepts, since Take ends the run when
    // reading fails.
    QTest::newRow("10 MB") << QString(10 * 1024 * 1024, QLatin1Char('a')) << a255;
    // Characters of two UTF-16 units count once and are never split.
    QTest::newRow("characters beyond the basic plane")
        << emoji << emoji.left(2 * GoodsNameMaxChars);
    // The blank is character 255. Cutting there would leave it at the end of the name, so it is
    // dropped and 254 characters remain.
    QTest::newRow("cut at a blank") << QString(254, QLatin1Char('a')) + QStringLiteral(" bbb")
                                    << QString(254, QLatin1Char('a'));
}

void CTestPriceList::longNames()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    CPriceList list;
    // Not made of digits, so the second row is refused in every round, whatever the name in the
    // first.
    const QString strLongEan(1000, QLatin1Char('x'));
    QVERIFY(Take((QStringLiteral("Názov;EAN;Cena\n") + name + QStringLiteral(";;1,5\nRum;") +
                  strLongEan + QStringLiteral(";2\n"))
                     .toUtf8(),
                 list));
    QCOMPARE(int(list.Goods().size()), 1);
    QCOMPARE(list.Goods().front().strNazov, stored);
    QCOMPARE(list.CutLines(), name != stored ? std::vector<int>{2} : std::vector<int>());
    QCOMPARE(list.Goods().front().cenaJ, 1.5f);
    // A refused row shows its long texts cut, with a mark.
    QCOMPARE(int(list.Refused().size()), 1);
    // The mark comes on top of the limit, so the shown text is one character longer than
    // GoodsNameMaxChars.
    const QString strShown = strLongEan.left(GoodsNameMaxChars) + QChar(0x2026);
    QCOMPARE(list.Refused().front().texts.at(1), strShown);
    // The message is built from the shortened text too, so a huge cell cannot blow it up.
    QCOMPARE(list.Refused().front().strReason, Msg::PriceListEanNotDigits.arg(strShown));
}

void CTestPriceList::noNameColumn()
{
    // A file without titles, or titles without a name, is refused whole.
    for (const char* table : {"Pivo;1,20\nRum;5\n", "EAN;Cena\n40000008;1\n"}) {
        // In the first table the row with Pivo stands where the titles belong; the second has
        // proper titles but none for the name.
        CPriceList list;
        QVERIFY(!Take(table, list));
        QVERIFY2(list.ErrorText().contains(QStringLiteral("chýba stĺpec s názvom")),
                 qPrintable(list.ErrorText()));
        // The message also names the file, here by the start of the name that Write gives it.
        QVERIFY(list.ErrorText().contains(QStringLiteral("cennik")));
        QVERIFY(list.Goods().empty());
        QVERIFY(list.Refused().empty());
    }
}

void CTestPriceList::units_data()
{
    // Bytes rather than text, because one row is in Windows-1250; the other literals are UTF-8
    // like this source.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("goods"); // "name|unit"
    // One entry per refused row as "line|texts|reason", the texts joined by semicolons.
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("MJ") << QByteArray("Názov;MJ;Cena\nRum;fľ.;12\nKáva;kg;20\n")
                        << QStringList{"Rum|fľ.", "Káva|kg"} << QStringList();
    QTest::newRow("Jednotka, blanks around")
        << QByteArray("Jednotka;Názov\n  l ;Kofola\n") << QStringList{"Kofola|l"} << QStringList();
    QTest::newRow("Unit, English") << QByteArray("Name,Unit,Price\nChips,pack,1.5\n")
                                   << QStringList{"Chips|pack"} << QStringList();
    QTest::newRow("M.J. and Merná jednotka")
        << QByteArray("Názov;M.J.\nHoralky;bal.\n") << QStringList{"Horalky|bal."}
        << QStringList();
    // The bytes E1, E8 and BE stand for á, č and ľ in Windows-1250. Followed by plain letters or
    // signs they are not valid UTF-8, which gives the encoding away.
    QTest::newRow("Windows-1250")
        << QByteArray("N\xe1zov;Mern\xe1 jednotka\nBorovi\xe8ka;f\xbe.\n")
        << QStringList{"Borovička|fľ."} << QStringList();
    QTest::newRow("no unit column: pieces") << QByteArray("Názov;Cena\nRum;12\n")
                                            << QStringList{"Rum|ks"} << QStringList();
    // The default is applied row by row: Rum gets pieces although the column exists, and Gin keeps
    // its own unit.
    QTest::newRow("an empty unit: pieces") << QByteArray("Názov;MJ\nRum;\nGin;l\n")
                                           << QStringList{"Rum|ks", "Gin|l"} << QStringList();
    // The unit has 11 characters and the limit is 10. It is refused, not cut as a long name would
    // be. The texts come in a fixed order of name, EAN, price and unit, so the two missing columns
    // leave empty places.
    QTest::newRow("a unit too long")
        << QByteArray("Názov;MJ\nRum;fľaša 0,7 l\nGin;l\n") << QStringList{"Gin|l"}
        << QStringList{"2|Rum;;;fľaša 0,7 l|" + Msg::PriceListUnitTooLong.arg("fľaša 0,7 l").arg(10)};
}

void CTestPriceList::units()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, goods);
    QFETCH(QStringList, refused);
    CPriceList list;
    QVERIFY2(Take(bytes, list), qPrintable(list.ErrorText()));
    QStringList taken;
    for (const CPriceList::CGoods& item : list.Goods())
        taken << item.strNazov + QLatin1Char('|') + item.strJednotka;
    QCOMPARE(taken, goods);
    QStringList left;
    // The last two texts go in with a single arg() call, so a percent sign with a digit inside the
    // first is not taken for a placeholder.
    for (const CPriceList::CRefused& row : list.Refused())
        left << QStringLiteral("%1|%2|%3").arg(row.nLine).arg(row.texts.join(u';'), row.strReason);
    QCOMPARE(left, refused);
}

void CTestPriceList::placesAndPurchasePrices_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("goods"); // "name|place|purchase price" ("" not given)
    QTest::addColumn<QStringList>("refused");
    QTest::newRow("Miesto and Nákupná cena")
        << QByteArray("Názov;Cena;Miesto;Nákupná cena\nRum;12;Bar;7,40\nPivo;2;  Pivnica ;0.9\n")
        << QStringList{"Rum|Bar|7,40", "Pivo|Pivnica|0,90"} << QStringList();
    // "Cena" alone stays the sale price: the purchase price is its own column.
    QTest::newRow("English, in another order")
        << QByteArray("Purchase price,Name,Location,Price\n1.1,Chips,Store room,2\n")
        << QStringList{"Chips|Store room|1,10"} << QStringList();
    QTest::newRow("neither column: not given")
        << QByteArray("Názov;Cena\nRum;12\n") << QStringList{"Rum||"} << QStringList();
    // An empty cell and 0 are different: Gin has a purchase price of 0, Rum has none.
    QTest::newRow("empty cells: not given, never 0")
        << QByteArray("Názov;Miesto;Nákupná cena\nRum;;\nGin;Bar;0\n")
        << QStringList{"Rum||", "Gin|Bar|0"} << QStringList();
    // Of 60 characters 50 are kept, and the row is accepted.
    QTest::newRow("a place longer than the column is cut")
        << QByteArray("Názov;Miesto\nRum;" + QByteArray(60, 'x') + "\n")
        << QStringList{"Rum|" + QString(50, u'x') + "|"} << QStringList();
    // A negative price gets the same message as a word. The purchase price is the sixth text,
    // after name, EAN, price, unit and place, hence the five semicolons.
    QTest::newRow("a purchase price that is no number")
        << QByteArray("Názov;Nákupná cena\nRum;lacno\nGin;-2\nVodka;8\n")
        << QStringList{"Vodka||8"}
        << QStringList{"2|Rum;;;;;lacno|" + Msg::PriceListPurchaseNotFigure.arg("lacno"),
                       "3|Gin;;;;;-2|" + Msg::PriceListPurchaseNotFigure.arg("-2")};
}

void CTestPriceList::placesAndPurchasePrices()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, goods);
    QFETCH(QStringList, refused);
    CPriceList list;
    QVERIFY2(Take(bytes, list), qPrintable(list.ErrorText()));
    QStringList taken;
    // The check for an empty figure comes before formatting, so that "not given" and 0 give
    // different texts.
    for (const CPriceList::CGoods& item : list.Goods())
        taken << item.strNazov + QLatin1Char('|') + item.strMiesto + QLatin1Char('|') +
                     (IsEmptyFigure(item.nakupnaCena) ? QString() : FormatMoney(item.nakupnaCena));
    QCOMPARE(taken, goods);
    QStringList left;
    for (const CPriceList::CRefused& row : list.Refused())
        left << QStringLiteral("%1|%2|%3").arg(row.nLine).arg(row.texts.join(u';'), row.strReason);
    QCOMPARE(left, refused);
}

// The .moc file has to be included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
SKLADOVKA_TEST_GUILESS_MAIN(CTestPriceList)
#include "tst_pricelist.moc"
