/*
 * Builds the rows and the opened documents the sheet tests work on. Both fixtures declare the
 * document before the view, which is given a pointer to it, so the view is destroyed first.
 */
#include "common/sheettest.h"

#include <QTest>

namespace SheetTest {

QString LatestStocktakingSql(const QString& strCurrency)
{
    return QStringLiteral(
               "insert into Skladovka (Datum, mena) values ('2026-12-20 00:00:00', '%1')")
        .arg(strCurrency);
}

TestDb::Row FigureRow(int nIdSkladovka, int nIdTovaru, const QString& strName,
                      const QString& strEan, const QVariantList& figures)
{
    TestDb::Row row;
    row.idSkladovka = nIdSkladovka;
    row.idTovaru = nIdTovaru;
    row.nazov = strName;
    row.ean = strEan;
    // A position past the end of the list gives an invalid QVariant, which InsertSql writes as
    // NULL.
    row.cenaJ = figures.value(0);
    row.pocitadlo = figures.value(1);
    row.startKs = figures.value(2);
    row.startCena = figures.value(3);
    row.prijemKs = figures.value(4);
    row.prijemCena = figures.value(5);
    row.koniecKs = figures.value(6);
    row.koniecCena = figures.value(7);
    row.predaneKs = figures.value(8);
    row.predaneCena = figures.value(9);
    return row;
}

COpenedView::COpenedView(const QString& strPath, const QSize& size)
{
    // A failed QVERIFY returns from the constructor, so view stays null while the calling test
    // still runs on.
    QVERIFY(doc.OnOpenDocument(strPath));
    QVERIFY(doc.m_bOpen);
    view = std::make_unique<CSkladovkaView>(&doc);
    if (!size.isEmpty()) {
        view->resize(size);
        view->show();
    }
    view->OnInitialUpdate();
}

COpenedView::~COpenedView()
{
    view.reset();
    doc.OnCloseDocument();
}

QVector<QVariantList> COpenedView::Query(const QString& strSql)
{
    return TestDb::Query(doc.m_database, strSql);
}

QVariant COpenedView::Value(const QString& strSql)
{
    // The query must give at least one row: first() may not be called on an empty list.
    return Query(strSql).first().first();
}

CShownFile::CShownFile(const QString& strPath)
{
    if (!strPath.isEmpty() && doc.OnOpenDocument(strPath))
        doc.SetPathName(strPath, false);
    view = std::make_unique<CSkladovkaView>(&doc);
    view->resize(900, 600);
    view->OnInitialUpdate();
}

} // namespace SheetTest
