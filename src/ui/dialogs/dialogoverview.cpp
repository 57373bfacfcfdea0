/*
 * Shows a prepared COverview as four tabs, each a chart above a table, and copies, prints or saves
 * the current one. OnInitDialog builds the pages once through BuildPages; AddPage appends to
 * m_chartViews and m_tables in step, so a tab's index also finds its chart, its table, its title
 * and its file name. The tables hold finished texts, which the clipboard and the printout take
 * from the model again. For a picture, a PDF or paper, RenderChart lays the chart of the window
 * out anew and then restores its size.
 */
#include "ui/dialogs/dialogoverview.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "report/pagedtable.h"
#include "report/pdffileoutput.h"
#include "report/printtable.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "store/atomicfile.h"
#include "store/outputpath.h"
#include "store/overviewrecords.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/filedialogs.h"
#include "ui/view/skladovkaview.h"

namespace {

// Charts are laid out at this width, whatever they are drawn on: the same fonts and proportions
// on the screen, in a picture and on paper.
constexpr qreal kChartWidth = 1100;

// Indexed by page number, in the order in which BuildPages adds the pages. A page added or moved
// must change here and in kPageFiles alike, or it gets another page's title or file name.
const Msg::CText* const kPageTitles[] = {&Msg::OverviewPageValues, &Msg::OverviewPageProduct,
                                         &Msg::OverviewPageBestSellers, &Msg::OverviewPageTill};
const Msg::CText kPageFiles[] = {Msg::OverviewFileValues, Msg::OverviewFileGoods,
                                 Msg::OverviewFileBestSellers, Msg::OverviewFileTill};

// The four figures of a sheet, in the colours of the charts that show them.
const QColor kColors[] = {QColor(0x35, 0x6b, 0xb3), QColor(0x4c, 0xa3, 0x5a),
                          QColor(0xe0, 0x8a, 0x1e), QColor(0xc0, 0x39, 0x2b)};

// An empty figure gives a blank cell, which keeps a missing quantity apart from a zero.
QString Quantity(float value)
{
    return IsEmptyFigure(value) ? QString() : FormatFigure(double(value));
}

QString Money(float value)
{
    return IsEmptyFigure(value) ? QString() : FormatMoney(value);
}

// A total as its totals row shows it.
QString Total(double value)
{
    return FormatMoney(value);
}

// A bar set needs a number at every position, so an empty figure is drawn as zero although its
// table cell is blank.
qreal Bar(float value)
{
    return IsEmptyFigure(value) ? 0 : qreal(value);
}

// A money value as a bar shows it: to the cent, as its table does.
qreal MoneyBar(float value)
{
    // For example 12.346 becomes 12.35, which is also what the label beside the bar is made from.
    return IsEmptyFigure(value) ? 0 : std::round(double(value) * 100) / 100;
}

QString DateText(const QDateTime& date)
{
    return date.isValid() ? QLocale().toString(date.date(), QLocale::ShortFormat)
                          : QString(Msg::OverviewNoDate);
}

// Labels of an axis must differ: a repeated one gets invisible marks of its own.
QStringList Unique(const QStringList& labels)
{
    QStringList unique = labels;
    for (int i = 0; i < labels.size(); ++i) {
        // Counts the equal labels before this one and appends as many zero-width spaces: of three
        // labels "EUR" the second gets one and the third two. The count is taken in the unchanged
        // list, where the marks already added cannot hide a repeat.
        const int nRepeat = int(std::count(labels.begin(), labels.begin() + i, labels[i]));
        unique[i] += QString(nRepeat, QChar(0x200B));
    }
    return unique;
}

QString ProductLabel(const QString& strName, const QString& strEan)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside a name is not taken
    // for a place to fill.
    return strEan.isEmpty() ? strName : QStringLiteral("%1 (%2)").arg(strName, strEan);
}

QChart* NewChart(const QString& strTitle)
{
    // The chart has no owner yet; the QChartView made in AddPage takes it over.
    auto* pChart = new QChart;
    pChart->setTitle(strTitle);
    QFont font = pChart->titleFont();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    font.setBold(true);
    pChart->setTitleFont(font);
    pChart->setLocalizeNumbers(true);
    pChart->setLocale(QLocale());
    pChart->legend()->setAlignment(Qt::AlignBottom);
    pChart->setBackgroundRoundness(0);
    return pChart;
}

QValueAxis* ValueAxis(const QString& strTitle, qreal min, qreal max)
{
    auto* pAxis = new QValueAxis;
    pAxis->setTitleText(strTitle);
    pAxis->setLabelFormat(QStringLiteral("%.0f"));
    // Zero is kept in the range, and a range without height is widened by one: min and max both 0
    // give an axis from 0 to 1. applyNiceNumbers may then move the ends outwards to round values.
    pAxis->setRange(qMin<qreal>(0, min), max > min ? max : min + 1);
    pAxis->applyNiceNumbers();
    return pAxis;
}

// Horizontal bars, largest at the top, their values beside them.
QChart* RankChart(const QString& strTitle, const QString& strSet, const QString& strAxis,
                  const QStringList& names, const std::vector<float>& values, const QColor& color)
{
    QChart* pChart = NewChart(strTitle);
    auto* pSet = new QBarSet(strSet);
    pSet->setColor(color);
    qreal max = 0;
    // The first category of the upright axis lies at the bottom, so the values go in backwards and
    // the names are reversed below to match. Nothing is sorted here: the caller must give the
    // largest first. The index is lowered inside the test, so an empty list makes no pass and the
    // unsigned index never goes below zero in the body.
    for (size_t i = values.size(); i-- > 0;) {
        pSet->append(MoneyBar(values[i]));
        max = qMax(max, MoneyBar(values[i]));
    }
    auto* pSeries = new QHorizontalBarSeries;
    pSeries->append(pSet);
    pSeries->setLabelsVisible(true);
    pSeries->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // The precision counts significant digits. The default of six would show 12345.67 as 12345.7;
    // twelve leaves room for ten digits before the cents.
    pSeries->setLabelsPrecision(12);
    pSet->setLabelColor(QColor(0x20, 0x20, 0x20));
    pChart->addSeries(pSeries);
    QStringList reversed(names.rbegin(), names.rend());
    auto* pNames = new QBarCategoryAxis;
    // The axis ignores a category it already has. Without Unique, two goods of one name would
    // share a category and the names above them would no longer stand beside their bars.
    pNames->append(Unique(reversed));
    pChart->addAxis(pNames, Qt::AlignLeft);
    pSeries->attachAxis(pNames);
    // Room for the label beside the longest bar.
    QValueAxis* pValues = ValueAxis(strAxis, 0, max * 1.15);
    pChart->addAxis(pValues, Qt::AlignBottom);
    pSeries->attachAxis(pValues);
    pChart->legend()->hide();
    return pChart;
}

// The dates under a chart of the series, at most about 16 of them (the first of each
// currency always), at the positions 0, 1, ... of the stocktakings.
QCategoryAxis* DateAxis(const std::vector<COverviewSheet>& sheets)
{
    const int n = int(sheets.size());
    auto* pDates = new QCategoryAxis;
    pDates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Stocktaking i lies at x = i with half a unit free on either side, so three of them give a
    // range from -0.5 to 2.5. With none, qMax keeps the range at -0.5 to 0.5 instead of letting it
    // shrink to nothing.
    pDates->setStartValue(-0.5);
    pDates->setRange(-0.5, qMax(0, n - 1) + 0.5);
    // The division rounds up: 16 stocktakings give a step of 1, 17 give 2 and 40 give 3.
    const int nStep = qMax(1, (n + 15) / 16);
    QStringList labels;
    std::vector<int> at;
    for (int i = 0; i < n; ++i) {
        // The last stocktaking is labelled too even when it is off the step, so the end of the
        // series can be read from the axis.
        if (i % nStep == 0 || i == n - 1 || sheets[size_t(i)].bCurrencyChanged) {
            labels << DateText(sheets[size_t(i)].date);
            at.push_back(i);
        }
    }
    // Two stocktakings of one day, or two without a date, have the same text, and the axis would
    // drop the second label.
    labels = Unique(labels);
    for (size_t k = 0; k < at.size(); ++k)
        pDates->append(labels[int(k)], at[k]);
    if (n > 8)
        pDates->setLabelsAngle(-60);
    QPen grid(QColor(0xd8, 0xd8, 0xd8));
    grid.setWidthF(0.5);
    pDates->setGridLinePen(grid);
    return pDates;
}

} // namespace

COverviewTable::COverviewTable(const QStringList& titles, std::vector<QStringList> rows,
                               QObject* pParent)
    : CTableModel(pParent), m_titles(titles), m_rows(std::move(rows))
{
}

QVariant COverviewTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= RowCount() || index.column() >= ColumnCount())
        return QVariant();
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Alignment(index.column()) | Qt::AlignVCenter);
    return QVariant();
}

// Decided by the heading, as the model keeps no column types: the headings listed here go left and
// the rest go right. A new column of text must be added to the list, or it is aligned as a figure.
// PrintPage asks the same method, so paper and screen agree.
Qt::Alignment COverviewTable::Alignment(int nCol) const
{
    static const QStringList texts = {ColumnTitle(&CSheetRow::strNazov),
                                      ColumnTitle(&CSheetRow::strEan), Msg::OverviewDate,
                                      Msg::OverviewCurrency};
    return texts.contains(m_titles.value(nCol)) ? Qt::AlignLeft : Qt::AlignRight;
}

// Takes the overview over; the pages are made in OnInitDialog, and until then Chart, ChartView,
// TableView and Table return null.
COverviewDialog::COverviewDialog(CSkladovkaView* pView, COverview overview)
    : CDialog(IDD_OVERVIEW, pView), m_pView(pView), m_overview(std::move(overview))
{
}

bool COverviewDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Charts want room: most of the screen, the template's size at the least.
    const QSize size = this->size();
    setMinimumSize(size / 2);
    // Lifts any upper limit on the size, which would otherwise hold back the resize below and the
    // maximize button.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // On a screen with 1280 x 800 available, 92 percent is 1178 x 736, which is smaller than 1200
    // x 860 and is taken. The template's size is applied last and wins if it is larger still.
    QSize wanted(1200, 860);
    if (const QScreen* pScreen = screen())
        wanted = wanted.boundedTo(pScreen->availableGeometry().size() * 0.92);
    resize(wanted.expandedTo(size));

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("ctl%1").arg(IDC_OVERVIEW_TABS));
    BuildPages();

    // The template's buttons in a row under the pages, Close at the right.
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTabs, 1);
    auto* pButtons = new QHBoxLayout;
    // A button that is not in the template is passed over, here and where the handlers are
    // connected.
    for (int nID : {IDC_OVERVIEW_COPY, IDC_OVERVIEW_PRINT, IDC_OVERVIEW_PNG, IDC_OVERVIEW_PDF})
        if (QWidget* pButton = GetDlgItem(nID))
            pButtons->addWidget(pButton);
    pButtons->addStretch(1);
    if (QWidget* pClose = GetDlgItem(IDC_OK))
        pButtons->addWidget(pClose);
    pLayout->addLayout(pButtons);

    const auto button = [this](int nID, void (COverviewDialog::*pHandler)()) {
        if (auto* pButton = Item<QPushButton>(nID))
            connect(pButton, &QPushButton::clicked, this, pHandler);
    };
    button(IDC_OVERVIEW_COPY, &COverviewDialog::OnCopy);
    button(IDC_OVERVIEW_PRINT, &COverviewDialog::OnPrint);
    button(IDC_OVERVIEW_PNG, &COverviewDialog::OnSavePng);
    button(IDC_OVERVIEW_PDF, &COverviewDialog::OnSavePdf);
    // Serves Ctrl+C while the cursor is outside the tables; a table's own key press is taken in
    // eventFilter.
    auto* pCopy = new QShortcut(QKeySequence::Copy, this);
    connect(pCopy, &QShortcut::activated, this, &COverviewDialog::OnCopy);
    return true;
}

// Adds the pages in the order of kPageTitles. The cells of a row must follow the order of the
// titles passed with it, since the two are matched by position alone. The row list can be cleared
// and used again after each AddPage because the model gets a copy.
void COverviewDialog::BuildPages()
{
    const COverview& o = m_overview;

    std::vector<QStringList> rows;
    for (const COverviewSheet& sheet : o.sheets) {
        QString strMena = sheet.strMena;
        // The sheet before is reached by address, which works because the loop goes by reference
        // over a vector; the first sheet has none and is left out. A change from SKK to EUR reads
        // "SKK → EUR".
        if (sheet.bCurrencyChanged && &sheet != &o.sheets.front())
            strMena = QStringLiteral("%1 → %2").arg((&sheet - 1)->strMena, sheet.strMena);
        rows.push_back({DateText(sheet.date), strMena, Total(sheet.totals.Start()),
                        Total(sheet.totals.Receipt()), Total(sheet.totals.End()),
                        Total(sheet.totals.Sold())});
    }
    AddPage(QString(*kPageTitles[Values]), ValuesChart(),
            {Msg::OverviewDate, Msg::OverviewCurrency, ColumnTitle(&CSheetRow::startCena),
             ColumnTitle(&CSheetRow::prijemCena), ColumnTitle(&CSheetRow::koniecCena),
             ColumnTitle(&CSheetRow::predaneCena)},
            rows);

    rows.clear();
    // Entry i of the product belongs to stocktaking i, from which the date is taken, so
    // product.sheets must not be longer than o.sheets. An empty list leaves the table with its
    // headings only.
    for (size_t i = 0; i < o.product.sheets.size(); ++i) {
        const CProductFigures& p = o.product.sheets[i];
        const QString strDate = DateText(o.sheets[i].date);
        if (!p.bPresent)
            rows.push_back(
                {strDate, Msg::OverviewNotInStocktaking, QString(), QString(), QString()});
        else
            rows.push_back({strDate, Quantity(p.startKs), Quantity(p.prijemKs),
                            Quantity(p.koniecKs), Quantity(p.predaneKs)});
    }
    AddPage(QString(*kPageTitles[Product]), ProductChart(),
            {Msg::OverviewDate, ColumnTitle(&CSheetRow::startKs), ColumnTitle(&CSheetRow::prijemKs),
             ColumnTitle(&CSheetRow::koniecKs), ColumnTitle(&CSheetRow::predaneKs)},
            rows);

    rows.clear();
    // The rank is the position in the list, counted from 1, so the list must already be in order
    // of rank.
    for (size_t i = 0; i < o.bestSellers.size(); ++i) {
        const CSoldItem& item = o.bestSellers[i];
        rows.push_back({QString::number(i + 1), item.strName, item.strEan, Quantity(item.predaneKs),
                        Money(item.predaneCena)});
    }
    AddPage(QString(*kPageTitles[BestSellers]), BestSellersChart(),
            {Msg::OverviewRank, ColumnTitle(&CSheetRow::strNazov), ColumnTitle(&CSheetRow::strEan),
             ColumnTitle(&CSheetRow::predaneKs), ColumnTitle(&CSheetRow::predaneCena)},
            rows);

    rows.clear();
    // The heading row goes in once, before the first entry marked bNoTillSale. The grouping is
    // right only if the marked entries stand together at the end of the list.
    bool bGroupShown = false;
    for (const CTillDifference& d : o.differences) {
        // The goods the till has no line of follow under a heading row of their own.
        if (d.bNoTillSale && !bGroupShown) {
            rows.push_back({Msg::OverviewNoTillSale, QString(), QString(), QString(), QString(),
                            QString(), QString()});
            bGroupShown = true;
        }
        rows.push_back({d.strName, d.strEan, d.strJednotka, Quantity(d.predaneKs),
                        Quantity(d.pokladnaKs), Quantity(d.rozdielKs), Money(d.rozdielCena)});
    }
    AddPage(QString(*kPageTitles[Till]), TillChart(),
            {ColumnTitle(&CSheetRow::strNazov), ColumnTitle(&CSheetRow::strEan),
             ColumnTitle(&CSheetRow::strJednotka), ColumnTitle(&CSheetRow::predaneKs),
             ColumnTitle(&CSheetRow::pokladnaKs), Msg::OverviewDifferenceKs,
             Msg::OverviewDifferenceCena},
            rows);
}

void COverviewDialog::AddPage(const QString& strTitle, QChart* pChart, const QStringList& titles,
                              const std::vector<QStringList>& rows)
{
    // Taken before the vectors grow, so it is the number of the page being added: the first page
    // gets the names "chart0" and "table0".
    const int nPage = int(m_tables.size());
    // Made without a parent: the splitter takes over both views and the tab widget takes over the
    // splitter. The pointers kept in the vectors below therefore own nothing and must not be
    // deleted.
    auto* pSplitter = new QSplitter(Qt::Vertical);
    auto* pView = new QChartView(pChart);
    pView->setRenderHint(QPainter::Antialiasing);
    pView->setObjectName(QStringLiteral("chart%1").arg(nPage));
    pView->setMinimumHeight(200);
    auto* pTable = new QTableView;
    pTable->setObjectName(QStringLiteral("table%1").arg(nPage));
    auto* pModel = new COverviewTable(titles, rows, pTable);
    pTable->setModel(pModel);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->verticalHeader()->hide();
    pTable->verticalHeader()->setDefaultSectionSize(pTable->fontMetrics().height() + 6);
    // A table would copy only its current cell: Ctrl+C copies it whole.
    pTable->installEventFilter(this);
    // Each column as wide as its widest text: measured here, as a view would ask every row.
    const QFontMetrics metrics(pTable->font());
    const QFontMetrics header(pTable->horizontalHeader()->font());
    for (int col = 0; col < pModel->ColumnCount(); ++col) {
        // A heading gets 24 pixels of room and a cell 16: a heading 80 wide over a widest cell of
        // 100 makes the column 116. The width stops at 400, so that one long name does not push
        // the figures out of sight.
        int nWidth = header.horizontalAdvance(titles[col]) + 24;
        // value() gives an empty text for a row with fewer cells than there are headings, where
        // operator[] would read past its end.
        for (const QStringList& row : rows)
            nWidth = qMax(nWidth, metrics.horizontalAdvance(row.value(col)) + 16);
        pTable->setColumnWidth(col, qMin(nWidth, 400));
    }
    pSplitter->addWidget(pView);
    pSplitter->addWidget(pTable);
    pSplitter->setStretchFactor(0, 3);
    pSplitter->setStretchFactor(1, 1);
    pSplitter->setSizes({600, 200});
    m_pTabs->addTab(pSplitter, strTitle);
    // Both vectors grow here together and hold page n at index n; ChartView and TableView depend
    // on it.
    m_chartViews.push_back(pView);
    m_tables.push_back(pTable);
}

// Draws the four totals over the stocktakings, split into runs of one currency. The date axis and
// the axis of currencies share one scale, on which stocktaking i is at x = i.
QChart* COverviewDialog::ValuesChart() const
{
    const std::vector<COverviewSheet>& sheets = m_overview.sheets;
    const int n = int(sheets.size());
    bool bOneCurrency = true;
    for (const COverviewSheet& sheet : sheets)
        bOneCurrency = bOneCurrency && !sheet.bCurrencyChanged;
    QChart* pChart = NewChart(Msg::OverviewValuesChart);

    QCategoryAxis* pDates = DateAxis(sheets);
    pChart->addAxis(pDates, Qt::AlignBottom);

    // The runs of stocktakings in one currency.
    QStringList runs;
    std::vector<int> ends;
    // ends keeps the index of the last stocktaking of each run. Five stocktakings with a change at
    // index 3 form the runs 0 to 2 and 3 to 4, so ends becomes {2, 4}.
    for (int i = 0; i < n; ++i) {
        if (i == 0 || sheets[size_t(i)].bCurrencyChanged) {
            runs << sheets[size_t(i)].strMena;
            ends.push_back(i);
        } else {
            ends.back() = i;
        }
    }
    // Where the currency changes, the currency of each run above the chart and a line between.
    QCategoryAxis* pCurrencies = nullptr;
    if (!bOneCurrency) {
        pCurrencies = new QCategoryAxis;
        pCurrencies->setStartValue(-0.5);
        // Must be the range of the date axis, or the dashed lines would not fall between the dates
        // they separate.
        pCurrencies->setRange(-0.5, qMax(0, n - 1) + 0.5);
        pCurrencies->setTitleText(Msg::OverviewCurrency);
        // A currency can come back in a later run, and the axis takes no label twice.
        runs = Unique(runs);
        // Each category ends halfway to the next stocktaking: ends of {2, 4} put the borders at
        // 2.5 and 4.5, the last of them on the right edge of the range.
        for (size_t k = 0; k < ends.size(); ++k)
            pCurrencies->append(runs[int(k)], ends[k] + 0.5);
        QPen grid(QColor(0x80, 0x80, 0x80));
        grid.setStyle(Qt::DashLine);
        grid.setWidthF(1.5);
        pCurrencies->setGridLinePen(grid);
        pChart->addAxis(pCurrencies, Qt::AlignTop);
    }

    double min = 0;
    double max = 0;
    for (const COverviewSheet& sheet : sheets) {
        for (double value : {sheet.totals.Start(), sheet.totals.Receipt(), sheet.totals.End(),
                             sheet.totals.Sold()}) {
            // An infinite or undefined total is left out of the range, as a single one would make
            // the axis useless for the rest.
            if (std::isfinite(value)) {
                min = qMin(min, value);
                max = qMax(max, value);
            }
        }
    }
    // The axis names a currency only when the whole series has one; the test of n also keeps
    // sheets[0] from being read in an empty series.
    QValueAxis* pValues =
        ValueAxis(bOneCurrency && n > 0 ? Msg::OverviewValueAxis.arg(sheets[0].strMena)
                                        : QString(Msg::OverviewValueAxisMixed),
                  min, max);
    pChart->addAxis(pValues, Qt::AlignLeft);

    // One line of each figure for each run of one currency: values of two currencies are
    // never joined.
    const QString names[] = {ColumnTitle(&CSheetRow::startCena),
                             ColumnTitle(&CSheetRow::prijemCena),
                             ColumnTitle(&CSheetRow::koniecCena),
                             ColumnTitle(&CSheetRow::predaneCena)};
    for (size_t run = 0; run < ends.size(); ++run) {
        // A run starts right after the end of the one before: with ends of {2, 4} the second run
        // covers 3 and 4.
        const int nFrom = run == 0 ? 0 : ends[run - 1] + 1;
        for (int k = 0; k < 4; ++k) {
            auto* pSeries = new QLineSeries;
            pSeries->setName(names[k]);
            QPen pen(kColors[k]);
            pen.setWidthF(2.5);
            pSeries->setPen(pen);
            // A run of a single stocktaking has no line to draw, and its figures are seen only as
            // points.
            pSeries->setPointsVisible(true);
            for (int i = nFrom; i <= ends[run]; ++i) {
                const CSheetTotals& t = sheets[size_t(i)].totals;
                // The order must be that of names and kColors, as k picks from all three.
                const double values[] = {t.Start(), t.Receipt(), t.End(), t.Sold()};
                pSeries->append(i, values[k]);
            }
            // A series can be attached to an axis only once both belong to the chart, so the
            // adding comes first.
            pChart->addSeries(pSeries);
            pSeries->attachAxis(pDates);
            pSeries->attachAxis(pValues);
            // The four entries of the first run stand for all runs, which use the same names and
            // colours; without this the legend would repeat them for every run.
            if (run > 0) {
                for (QLegendMarker* pMarker : pChart->legend()->markers(pSeries))
                    pMarker->setVisible(false);
            }
        }
    }
    if (pCurrencies) {
        // The currency axis follows a series of its own that draws nothing.
        auto* pSpan = new QLineSeries;
        // The line reaches from edge to edge of the currency axis, and its height of 0 lies inside
        // the value range, which starts from zero at both ends.
        pSpan->append(-0.5, 0);
        pSpan->append(qMax(0, n - 1) + 0.5, 0);
        pSpan->setPen(Qt::NoPen);
        pChart->addSeries(pSpan);
        pSpan->attachAxis(pCurrencies);
        pSpan->attachAxis(pValues);
        for (QLegendMarker* pMarker : pChart->legend()->markers(pSpan))
            pMarker->setVisible(false);
    }
    return pChart;
}

QChart* COverviewDialog::ProductChart() const
{
    const CProductSeries& product = m_overview.product;
    // A chart with nothing but a title still fills the page, so the pages after it keep their
    // numbers.
    if (!product.bAsked)
        return NewChart(Msg::OverviewNoProduct);
    QChart* pChart =
        NewChart(Msg::OverviewProductChart.arg(ProductLabel(product.strName, product.strEan)));
    const QString names[] = {Msg::OverviewStart, Msg::OverviewReceipt, Msg::OverviewEnd,
                             Msg::OverviewSold};
    QBarSet* sets[4];
    for (int k = 0; k < 4; ++k) {
        sets[k] = new QBarSet(names[k]);
        sets[k]->setColor(kColors[k]);
    }
    qreal min = 0;
    qreal max = 0;
    for (size_t i = 0; i < product.sheets.size(); ++i) {
        const CProductFigures& p = product.sheets[i];
        // In the order of names and kColors, which k also indexes.
        const float values[] = {p.startKs, p.prijemKs, p.koniecKs, p.predaneKs};
        for (int k = 0; k < 4; ++k) {
            // A stocktaking without the product still adds a zero to each set. Skipping it would
            // move the later bars under the wrong dates.
            const qreal value = p.bPresent ? Bar(values[k]) : 0;
            sets[k]->append(value);
            min = qMin(min, value);
            max = qMax(max, value);
        }
    }
    auto* pSeries = new QBarSeries;
    // The series takes over the sets and the chart takes over the series, so nothing is deleted
    // here.
    for (QBarSet* pSet : sets)
        pSeries->append(pSet);
    pChart->addSeries(pSeries);
    // A bar series puts its group i at x = i, which is where DateAxis sets the label of
    // stocktaking i. The axis is made from the sheets of the whole overview, not from those of the
    // product.
    QCategoryAxis* pDates = DateAxis(m_overview.sheets);
    pChart->addAxis(pDates, Qt::AlignBottom);
    pSeries->attachAxis(pDates);
    QValueAxis* pValues = ValueAxis(Msg::OverviewQuantityAxis, min, max);
    pChart->addAxis(pValues, Qt::AlignLeft);
    pSeries->attachAxis(pValues);
    return pChart;
}

QChart* COverviewDialog::BestSellersChart() const
{
    QStringList names;
    std::vector<float> values;
    // Passed on in the order of the list, which RankChart needs with the largest first. Goods of
    // the same name are told apart there by Unique.
    for (const CSoldItem& item : m_overview.bestSellers) {
        names << item.strName;
        values.push_back(item.predaneCena);
    }
    // A negative nDisplayed is not used as an index; the title then gets an empty date.
    const QString strDate = m_overview.nDisplayed >= 0
                                ? DateText(m_overview.sheets[size_t(m_overview.nDisplayed)].date)
                                : QString();
    const QString strSold = ColumnTitle(&CSheetRow::predaneCena);
    return RankChart(Msg::OverviewBestSellersChart.arg(strDate), strSold,
                     QStringLiteral("%1 (%2)").arg(strSold, m_overview.Currency()), names, values,
                     kColors[3]);
}

QChart* COverviewDialog::TillChart() const
{
    QStringList names;
    std::vector<float> values;
    // The bars come from shortfalls, while the table of the same page lists differences, so the
    // table can have rows when the chart has no bars.
    for (const CTillDifference& d : m_overview.shortfalls) {
        names << d.strName;
        values.push_back(d.rozdielCena);
    }
    // The title depends on the differences, not on the bars: with differences but no shortfall it
    // still reads OverviewShortfall above an empty chart.
    const QString strTitle = m_overview.differences.empty() ? QString(Msg::OverviewNoTill)
                                                            : QString(Msg::OverviewShortfall);
    const QString strDifference = Msg::OverviewDifferenceCena;
    return RankChart(strTitle, strDifference,
                     QStringLiteral("%1 (%2)").arg(strDifference, m_overview.Currency()), names,
                     values, QColor(0x8e, 0x24, 0x4a));
}

QChart* COverviewDialog::Chart(int nPage) const
{
    QChartView* pView = ChartView(nPage);
    return pView ? pView->chart() : nullptr;
}

QChartView* COverviewDialog::ChartView(int nPage) const
{
    // A page out of range gives null, as does the -1 that a tab widget reports when it has no
    // tabs.
    return nPage >= 0 && nPage < int(m_chartViews.size()) ? m_chartViews[size_t(nPage)] : nullptr;
}

QTableView* COverviewDialog::TableView(int nPage) const
{
    return nPage >= 0 && nPage < int(m_tables.size()) ? m_tables[size_t(nPage)] : nullptr;
}

const COverviewTable* COverviewDialog::Table(int nPage) const
{
    const QTableView* pView = TableView(nPage);
    // The cast holds because AddPage gives each page's table a COverviewTable; a page with another
    // kind of model would break it.
    return pView ? static_cast<const COverviewTable*>(pView->model()) : nullptr;
}

// Gives the page's table as lines of tab-separated cells, the headings first, which a spreadsheet
// splits into columns when it is pasted. A page that does not exist gives an empty text.
QString COverviewDialog::TableText(int nPage) const
{
    const COverviewTable* pTable = Table(nPage);
    if (!pTable)
        return QString();
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < pTable->ColumnCount(); ++c)
        cells << pTable->Heading(c);
    lines << cells.join(QLatin1Char('\t'));
    for (int r = 0; r < pTable->RowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < pTable->ColumnCount(); ++c) {
            // A tab or line break inside a name would split its cell.
            QString strText = pTable->Text(r, c);
            strText.replace(QLatin1Char('\t'), QLatin1Char(' '));
            strText.replace(QLatin1Char('\n'), QLatin1Char(' '));
            cells << strText;
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // The last line is closed with a line break as well, so text pasted after it starts on a line
    // of its own.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Watches the tables on which AddPage installed it. Returning true ends the key press here, before
// the table can put its current cell on the clipboard over the whole table's text.
bool COverviewDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(pEvent)->matches(QKeySequence::Copy)) {
        OnCopy();
        return true;
    }
    return CDialog::eventFilter(pWatched, pEvent);
}

void COverviewDialog::OnCopy()
{
    QApplication::clipboard()->setText(TableText(m_pTabs->currentIndex()));
}

// Fills target with the page's chart. The layout is 1100 wide in the proportions of target: a
// picture of 1600 x 1000 is laid out at 1100 x 687.5 and enlarged about 1.45 times, fonts and
// lines with it.
void COverviewDialog::RenderChart(int nPage, QPainter* pPainter, const QRectF& target) const
{
    QChart* pChart = Chart(nPage);
    // The width is divided by below, so an empty target has to stop here.
    if (!pChart || target.width() <= 0)
        return;
    // Laid out at the chart width for the drawing, then given back to the window.
    const QSizeF layout(kChartWidth, kChartWidth * target.height() / target.width());
    // This is the chart shown in the window, not a copy, so its size is kept and set again after
    // the drawing. Without that the chart on the screen would stay at the size of the output.
    const QSizeF shown = pChart->size();
    pChart->resize(layout);
    // The source has the proportions of target, so render(), which keeps the aspect ratio, leaves
    // no empty strip at the sides.
    pChart->scene()->render(pPainter, target, QRectF(pChart->pos(), layout));
    pChart->resize(shown);
}

// Returns an empty text on success, otherwise the reason for SaveChart to show.
QString COverviewDialog::SaveChartPng(int nPage, const QString& strPath, const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
    image.fill(Qt::white);
    {
        // The painter has a block of its own so that it has ended before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        RenderChart(nPage, &painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    CAtomicFile file(strPath);
    if (!file.Open())
        return file.Failure(strPath);
    // A failed save does not return here: the file is abandoned with the device's message, and the
    // result of Commit below decides what the caller is told.
    if (!image.save(&file.Device(), "PNG"))
        file.Abandon(file.Device().errorString());
    if (!file.Commit())
        return file.Failure(strPath);
    return QString();
}

QString COverviewDialog::SaveChartPdf(int nPage, const QString& strPath) const
{
    CAtomicFile file(strPath);
    if (!file.Open())
        return file.Failure(strPath);
    QPdfWriter writer(&file.Device());
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // The page number is bounded for the title alone; RenderChart draws nothing for a page that
    // does not exist.
    writer.setTitle(Msg::OverviewDocument
                        .arg(QString(*kPageTitles[qBound(0, nPage, PageCount - 1)])));
    writer.setCreator(QStringLiteral("Skladovka"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        file.Abandon(file.Device().errorString());
        return file.Failure(strPath);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The writer's width and height are those of the area inside the margins. For A4 on its side
    // that is 277 x 190 mm, so the chart is laid out at about 1100 x 755.
    RenderChart(nPage, &painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())));
    // Ending the painter writes the closing part of the PDF, so the check of the temporary file
    // has to come second.
    if (!painter.end() || !CPdfFileOutput::IsComplete(file.TempPath()))
        file.Abandon(file.Device().errorString());
    if (!file.Commit())
        return file.Failure(strPath);
    return QString();
}

// Draws one page of the dialog, chart and table, on the printer given. It runs for the preview and
// for the print itself, and keeps nothing from one call to the next.
void COverviewDialog::PrintPage(int nPage, QPrinter* pPrinter) const
{
    const COverviewTable* pTable = Table(nPage);
    // Printed to a file, the file is checked and written whole as every output is.
    CPdfFileOutput output(pPrinter);
    QPainter painter;
    // Tested in this order so that a missing table starts nothing, and the output is begun before
    // the painter opens the printer.
    if (!pTable || !output.Begin() || !painter.begin(pPrinter))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // The chart on the upper part of the first page, the table under it and on the next pages,
    // in the report's cells: a figure is never cut.
    std::vector<CPagedTable::CColumn> columns;
    for (int c = 0; c < pTable->ColumnCount(); ++c)
        columns.push_back({pTable->Heading(c), pTable->Alignment(c) & Qt::AlignRight
                                                 ? int(CPrintTable::TA_RIGHT)
                                                 : int(CPrintTable::TA_LEFT)});
    // The same texts as on the screen, so the paper cannot show a figure rounded in another way.
    std::vector<QStringList> rows;
    for (int r = 0; r < pTable->RowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < pTable->ColumnCount(); ++c)
            texts << pTable->Text(r, c);
        rows.push_back(texts);
    }
    // Print calls the lambda with the rectangle it sets aside for the chart. The chart goes
    // through the same painter as the table and so lands on the same sheet of paper.
    const bool bPrinted =
        CPagedTable(std::move(columns), std::move(rows))
            .Print(&painter, pPrinter, pPrinter->docName(),
                   [&](const QRectF& chart) { RenderChart(nPage, &painter, chart); });
    // end() stands first so that the painter is closed in every case, whatever the other two tests
    // say.
    if (!painter.end() || !bPrinted || pPrinter->printerState() == QPrinter::Error) {
        AfxMessageBox(Msg::PrintNotFinished, MB_ICONSTOP);
        return;
    }
    // Reached only when the painter has ended well, the table was printed and the printer reports
    // no error.
    output.Commit();
}

void COverviewDialog::OnPrint()
{
    const int nPage = m_pTabs->currentIndex();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(Msg::OverviewDocument
                           .arg(QString(*kPageTitles[qBound(0, nPage, PageCount - 1)])));
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(Msg::PrintPreviewTitle);
    // Connected before exec(), as the preview asks for its pages through this signal, again after
    // a change of the page setup. The page number is captured by value and stays that of the tab
    // that was open.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, nPage](QPrinter* pPrinter) { PrintPage(nPage, pPrinter); });
    dialog.exec();
}

QString COverviewDialog::SuggestedName(const QString& strSuffix) const
{
    const int nPage = qBound(0, m_pTabs->currentIndex(), PageCount - 1);
    QString strFolder;
    // The file is offered in the folder of the open document; without a document the bare name is
    // returned.
    if (const CSkladovkaDoc* pDoc = m_pView->GetDocument())
        strFolder = QFileInfo(pDoc->m_strFilePath).absolutePath();
    const QString strName =
        Msg::OverviewFileName.arg(kPageFiles[nPage]) + QLatin1Char('.') + strSuffix;
    return strFolder.isEmpty() ? strName : strFolder + QLatin1Char('/') + strName;
}

QString COverviewDialog::SaveChart(const QString& strPath,
                                   const std::function<QString(const QString&)>& save)
{
    // Check fills this with the path to write to, and the writer gets it instead of the path the
    // user chose.
    QString strFinal;
    // The save runs only if the path passes. An error of either step is shown here once, so the
    // functions that write the file show nothing themselves.
    QString strError = COutputPath::Check(strPath, COutputPath::Use::Document, &strFinal);
    if (strError.isEmpty())
        strError = save(strFinal);
    if (!strError.isEmpty())
        AfxMessageBox(strError, MB_ICONSTOP);
    return strError;
}

void COverviewDialog::OnSavePng()
{
    const QString strPath = CFileDialogs::GetSaveFileName(
        this, Msg::OverviewSavePng, Msg::OverviewPngFilter,
        SuggestedName(QStringLiteral("png")), QStringLiteral("png"), true);
    // An empty path means that the user cancelled.
    if (strPath.isEmpty())
        return;
    // The returned text can be ignored, as SaveChart has already shown it.
    SaveChart(strPath, [&](const QString& strFinal) {
        return SaveChartPng(m_pTabs->currentIndex(), strFinal, QSize(1600, 1000));
    });
}

void COverviewDialog::OnSavePdf()
{
    const QString strPath = CFileDialogs::GetSaveFileName(
        this, Msg::OverviewSavePdf, Msg::OverviewPdfFilter,
        SuggestedName(QStringLiteral("pdf")), QStringLiteral("pdf"), true);
    if (strPath.isEmpty())
        return;
    // The same way as for the picture, without a size: the PDF takes its proportions from the
    // paper.
    SaveChart(strPath, [&](const QString& strFinal) {
        return SaveChartPdf(m_pTabs->currentIndex(), strFinal);
    });
}
