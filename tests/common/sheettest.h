// Test support for the sheet: a database file opened in a document with the view on it, as the
// sheet tests drive it, and the small values and rows their files are made of.
#pragma once

#include <memory>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include "common/testdb.h"
#include "sheet/figures.h"
#include "store/skladovkadoc.h"
#include "ui/view/skladovkaview.h"

namespace SheetTest {

// A figure as the sheet stores it: single precision.
inline QVariant F(double value)
{
    return QVariant::fromValue(float(value));
}

// The figure that marks a cell as not filled in.
inline const QVariant E = QVariant::fromValue(EMPTY_FIGURE);

// The statement that adds stocktaking 2 (2026-12-20) after the starting one of TestDb::Create.
QString LatestStocktakingSql(const QString& strCurrency = QStringLiteral("EUR"));

// A sheet row with its figures in the order CenaJ, Pocitadlo, StartKs, StartCena, PrijemKs,
// PrijemCena, KoniecKs, KoniecCena, PredaneKs, PredaneCena; figures not given are Null.
TestDb::Row FigureRow(int nIdSkladovka, int nIdTovaru, const QString& strName,
                      const QString& strEan, const QVariantList& figures);

// A document with the file open (a failure fails the test) and the view showing its latest
// stocktaking, closed in that order at the end. The view is shown at size; an empty size leaves
// it hidden at its own size.
struct COpenedView
{
    explicit COpenedView(const QString& strPath, const QSize& size = QSize(900, 500));
    ~COpenedView();
    COpenedView(const COpenedView&) = delete;
    COpenedView& operator=(const COpenedView&) = delete;

    // Rows of a query through the document's database.
    QVector<QVariantList> Query(const QString& strSql);
    // The first value of the first row of a query.
    QVariant Value(const QString& strSql);

    CSkladovkaDoc doc;
    std::unique_ptr<CSkladovkaView> view;
};

// The document and the view as the window has them after opening a file: the file opened
// as the window opens it (an empty path or a refused file leaves the document without one),
// the view at 900 x 600, not shown.
struct CShownFile
{
    explicit CShownFile(const QString& strPath);
    CShownFile(const CShownFile&) = delete;
    CShownFile& operator=(const CShownFile&) = delete;

    CSkladovkaDoc doc;
    std::unique_ptr<CSkladovkaView> view;
};

} // namespace SheetTest
