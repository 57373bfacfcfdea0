// The "Prehľad inventúr" window: the figures of the whole series (sheet/overview.h), read once
// through the view's record set when it opens, as four charts, each with a table of the same
// figures under it. It copies a table, prints a chart with its table (with preview) and saves a
// chart as PNG or PDF; it never writes to the file.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <vector>

#include "sheet/overview.h"
#include "sheet/tablemodel.h"
#include "ui/cdialog.h"

class CSkladovkaView;
class QChart;
class QChartView;
class QPainter;
class QPrinter;
class QTableView;
class QTabWidget;

// The table under a chart: its titles and the texts of its rows, names and dates at the left,
// figures at the right.
class COverviewTable : public CTableModel
{
    Q_OBJECT

public:
    COverviewTable(const QStringList& titles, std::vector<QStringList> rows, QObject* pParent);

    int RowCount() const final { return int(m_rows.size()); }
    int ColumnCount() const final { return int(m_titles.size()); }
    QString Heading(int nCol) const final { return m_titles[nCol]; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    QString Text(int nRow, int nCol) const { return m_rows[size_t(nRow)].value(nCol); }
    Qt::Alignment Alignment(int nCol) const;

private:
    QStringList m_titles;
    std::vector<QStringList> m_rows;
};

class COverviewDialog : public CDialog
{
    Q_OBJECT

public:
    enum Page
    {
        Values,
        Product,
        BestSellers,
        Till,
        PageCount
    };

    // Reads the series of the view's file; pProduct is the marked row (or null).
    // overview: the series as the store read it.
    COverviewDialog(CSkladovkaView* pView, COverview overview);

    bool OnInitDialog() override;

    const COverview& Overview() const { return m_overview; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QChart* Chart(int nPage) const;
    QChartView* ChartView(int nPage) const;
    const COverviewTable* Table(int nPage) const;
    QTableView* TableView(int nPage) const;

    // The table of a page as tab-separated text, its titles first, a line per row.
    QString TableText(int nPage) const;
    // Puts the table of the page shown on the clipboard.
    void OnCopy();
    // Print preview of the page shown; printing starts from the preview.
    void OnPrint();
    // Asks for a file and saves the chart of the page shown.
    void OnSavePng();
    void OnSavePdf();

    // The chart of a page with its table under it, on as many pages of the printer as the
    // table needs.
    void PrintPage(int nPage, QPrinter* pPrinter) const;
    // The chart of a page as an image of this size, or as a one-page PDF (landscape A4).
    // Each writes the file whole or not at all; empty on success, else the reason naming it.
    QString SaveChartPng(int nPage, const QString& strPath, const QSize& size) const;
    QString SaveChartPdf(int nPage, const QString& strPath) const;
    // Checks strPath, has save write the file it leads to, and says why when either fails.
    static QString SaveChart(const QString& strPath,
                             const std::function<QString(const QString&)>& save);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void BuildPages();
    void AddPage(const QString& strTitle, QChart* pChart, const QStringList& titles,
                 const std::vector<QStringList>& rows);
    QChart* ValuesChart() const;
    QChart* ProductChart() const;
    QChart* BestSellersChart() const;
    QChart* TillChart() const;
    void RenderChart(int nPage, QPainter* pPainter, const QRectF& target) const;
    QString SuggestedName(const QString& strSuffix) const;

    CSkladovkaView* m_pView;
    COverview m_overview;
    QTabWidget* m_pTabs = nullptr;
    std::vector<QChartView*> m_chartViews;
    std::vector<QTableView*> m_tables;
};
