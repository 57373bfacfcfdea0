// The list controls on Qt's offscreen platform: items with texts and data, the selection mark
// as clicks, keys and commands set it, marking an item, Enter and double click, and header
// clicks that change nothing; a list showing a sheet model.
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <vector>

#include "common/testmain.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "ui/listmodel.h"
#include "ui/sclistctrl.h"

namespace {

// A shown rows list with three columns and n items "r<i>" whose data is 100 + i.
struct CList
{
    explicit CList(int nItems)
    {
        list.resize(400, 300);
        list.InsertColumn(0, QStringLiteral("#"), LVCFMT_LEFT, 30);
        list.InsertColumn(1, QStringLiteral("Tovar"), LVCFMT_LEFT, 120);
        list.InsertColumn(2, QStringLiteral("Cena"), LVCFMT_LEFT, 60);
        for (int i = 0; i < nItems; ++i) {
            list.InsertItem(i, QString::number(i + 1));
            list.SetItemText(i, 1, QStringLiteral("r%1").arg(i));
            list.SetItemData(i, 100 + i);
        }
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }
    QPoint Center(int nItem) const
    {
        return list.visualRect(list.model()->index(nItem, 1)).center();
    }
    QStringList Column(int nCol) const
    {
        QStringList texts;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts << list.GetItemText(i, nCol);
        return texts;
    }
    int Selected() const
    {
        const auto rows = list.selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : rows.isEmpty() ? -1 : -2;
    }
    CSCListCtrl list;
};

// The tooltip a pause of the mouse over a cell brings up; empty when none shows.
QString ToolTipAt(CListCtrl& list, int nItem, int nCol)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("<an earlier tooltip stays>");
    const QPoint at = list.visualRect(list.model()->index(nItem, nCol)).center();
    QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &event);
    if (!QToolTip::isVisible())
        return QString();
    // What the user reads: the tooltip is rich text.
    QTextDocument document;
    document.setHtml(QToolTip::text());
    return document.toPlainText();
}

} // namespace

class TestSCListCtrl : public QObject
{
    Q_OBJECT

private slots:
    void itemsTextsAndData()
    {
        CList c(3);
        QCOMPARE(c.list.GetItemCount(), 3);
        QCOMPARE(c.Column(1), (QStringList{"r0", "r1", "r2"}));
        QCOMPARE(c.list.GetItemData(2), qintptr(102));
        // Out of range: refused, nothing changes.
        QVERIFY(!c.list.SetItemText(3, 1, QStringLiteral("x")));
        QVERIFY(!c.list.SetItemText(0, 3, QStringLiteral("x")));
        QVERIFY(!c.list.SetItemData(-1, 5));
        QCOMPARE(c.list.GetItemText(7, 1), QString());
        QCOMPARE(c.list.GetItemText(0, 2), QString()); // never set
        // Insertion before an item moves it, and its mark with it.
        c.list.SetSelectionMark(1);
        QCOMPARE(c.list.InsertItem(0, QStringLiteral("0")), 0);
        QCOMPARE(c.Column(1), (QStringList{"", "r0", "r1", "r2"}));
        QCOMPARE(c.list.GetSelectionMark(), 2);
        QCOMPARE(c.list.InsertItem(99, QStringLiteral("end")), 4);
        QCOMPARE(c.list.model()->data(c.list.model()->index(2, 1)).toString(),
                 QStringLiteral("r1"));
    }

    void findItem_data()
    {
        QTest::addColumn<qintptr>("nData");
        QTest::addColumn<int>("nStart");
        QTest::addColumn<int>("nFound");
        QTest::newRow("first") << qintptr(100) << -1 << 0;
        QTest::newRow("last") << qintptr(104) << -1 << 4;
        QTest::newRow("after start") << qintptr(103) << 2 << 3;
        QTest::newRow("start itself is skipped") << qintptr(102) << 2 << -1;
        QTest::newRow("absent") << qintptr(7) << -1 << -1;
    }

    void findItem()
    {
        QFETCH(qintptr, nData);
        QFETCH(int, nStart);
        QFETCH(int, nFound);
        CList c(5);
        QCOMPARE(c.list.FindItem(LVFI_PARAM, nData, nStart), nFound);
    }

    // Emptying the list drops the mark; a whole set of items given at once replaces them.
    void deleteAllAndSetItems()
    {
        CList c(4);
        c.list.SetSelectionMark(2);
        QSignalSpy spy(&c.list, &CListCtrl::selectionMarkChanged);
        QVERIFY(c.list.DeleteAllItems());
        QCOMPARE(c.list.GetItemCount(), 0);
        QCOMPARE(c.list.GetSelectionMark(), -1);
        QCOMPARE(spy.count(), 1);

        std::vector<CListRow> rows(100000);
        for (int i = 0; i < int(rows.size()); ++i)
            rows[size_t(i)] = {{QString::number(i + 1), QStringLiteral("t%1").arg(i)}, i * 2};
        c.list.SetSelectionMark(5);
        c.list.SetItems(std::move(rows));
        QCOMPARE(c.list.GetItemCount(), 100000);
        QCOMPARE(c.list.GetSelectionMark(), -1);
        QCOMPARE(c.list.GetItemText(99999, 1), QStringLiteral("t99999"));
        QCOMPARE(c.list.GetItemData(99999), qintptr(199998));
        QCOMPARE(c.list.FindItem(LVFI_PARAM, 199998), 99999);
        QVERIFY(c.list.EnsureVisible(99999, false));
        QVERIFY(c.list.visualRect(c.list.model()->index(99999, 0))
                    .intersects(c.list.viewport()->rect()));
    }

    // A list showing a sheet: its items are the sheet's rows, their texts the sheet's cell
    // texts as the rows change, their data the rows' Ids; the rows come only from the sheet.
    void showsSheet()
    {
        const int nName = ColumnOf(&CSheetRow::strNazov), nPrice = ColumnOf(&CSheetRow::cenaJ);
        CSheetModel sheet;
        std::vector<CSheetRow> rows(300);
        for (int i = 0; i < int(rows.size()); ++i) {
            rows[size_t(i)].nId = 1000 + i;
            rows[size_t(i)].strNazov = QStringLiteral("Tovar %1").arg(i);
            rows[size_t(i)].cenaJ = float(i) + 0.5f;
        }
        sheet.SetRows(rows);
        CSCListCtrl list;
        list.resize(600, 300);
        list.ShowSheet(&sheet);
        QCOMPARE(list.model(), static_cast<QAbstractItemModel*>(&sheet));
        for (int nCol = 0; nCol < SheetColumnCount(); ++nCol)
            QCOMPARE(list.InsertColumn(nCol, QString(), LVCFMT_LEFT, 50), nCol);
        QCOMPARE(list.InsertColumn(SheetColumnCount(), QStringLiteral("x")), -1);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.GetItemCount(), 300);
        // Rows 0 and 256 share a place among the texts kept: each shows its own.
        for (int nItem : {0, 256, 0, 299}) {
            for (int nCol = 0; nCol < SheetColumnCount(); ++nCol) {
                QCOMPARE(list.GetItemText(nItem, nCol), sheet.CellText(nItem, nCol));
                QCOMPARE(list.model()->data(list.model()->index(nItem, nCol)).toString(),
                         ::CellText(rows[size_t(nItem)], nItem, SheetColumn(nCol)));
            }
        }
        QCOMPARE(list.GetItemText(256, nName), QStringLiteral("Tovar 256"));
        QCOMPARE(list.GetItemData(299), qintptr(1299));
        QCOMPARE(list.GetItemData(300), qintptr(0));
        QCOMPARE(list.FindItem(LVFI_PARAM, 1005), 5);
        QCOMPARE(list.FindItem(LVFI_PARAM, 1005, 5), -1);
        QCOMPARE(list.FindItem(LVFI_PARAM, qintptr(1) << 40), -1);
        // Rows come and go through the sheet only.
        QCOMPARE(list.InsertItem(0, QStringLiteral("x")), -1);
        QVERIFY(!list.SetItemData(0, 5));
        QCOMPARE(list.GetItemCount(), 300);

        // A text set in a cell shows until its row changes; the sheet keeps its own.
        QVERIFY(list.SetItemText(2, nName, QStringLiteral("iný")));
        QVERIFY(!list.SetItemText(300, nName, QStringLiteral("iný")));
        QCOMPARE(list.GetItemText(2, nName), QStringLiteral("iný"));
        QCOMPARE(sheet.CellText(2, nName), QStringLiteral("Tovar 2"));
        CSheetRow changed = sheet.Row(2);
        changed.cenaJ = 7;
        sheet.UpdateRow(2, changed);
        QCOMPARE(list.GetItemText(2, nName), QStringLiteral("Tovar 2"));
        QCOMPARE(list.GetItemText(2, nPrice), QStringLiteral("7,-"));

        // Replaced rows drop the mark; emptying the list empties the sheet.
        list.SetItemState(4, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.SetSelectionMark(4);
        sheet.SetRows(rows);
        QCOMPARE(list.GetSelectionMark(), -1);
        QCOMPARE(list.GetItemText(2, nPrice), QStringLiteral("2,50"));
        list.SetSelectionMark(4);
        QVERIFY(list.DeleteAllItems());
        QCOMPARE(sheet.RowCount(), 0);
        QCOMPARE(list.GetSelectionMark(), -1);

        // Back to its own items.
        list.ShowSheet(nullptr);
        QVERIFY(list.model() != &sheet);
        QCOMPARE(list.InsertItem(0, QStringLiteral("1")), 0);
        QCOMPARE(list.GetItemText(0, 0), QStringLiteral("1"));
    }

    // A sheet's name cut by its column shows whole as a tooltip, as the list's own texts do.
    void sheetToolTip()
    {
        CSheetModel sheet;
        std::vector<CSheetRow> rows(2);
        rows[0].strNazov = QStringLiteral("Pivo");
        rows[1].strNazov = QStringLiteral("<b>Rum</b> & Cola, plechovka 0,33 l, balenie 24 ks");
        sheet.SetRows(rows);
        CSCListCtrl list;
        list.resize(400, 300);
        list.ShowSheet(&sheet);
        const int nName = ColumnOf(&CSheetRow::strNazov);
        list.InsertColumn(nName, QString(), LVCFMT_LEFT, 80);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(ToolTipAt(list, 1, nName), rows[1].strNazov);
        QCOMPARE(ToolTipAt(list, 0, nName), QString());
    }

    // Marking: selected and focused, scrolled into view, then the mark; one selection only.
    void markItem()
    {
        CList c(200);
        QSignalSpy spy(&c.list, &CListCtrl::selectionMarkChanged);
        c.list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        QCOMPARE(c.Selected(), 3);
        QCOMPARE(c.list.currentIndex().row(), 3);
        QCOMPARE(c.list.GetSelectionMark(), -1); // the state alone does not move the mark
        QCOMPARE(spy.count(), 0);
        c.list.SetItemState(150, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        QCOMPARE(c.Selected(), 150);
        QVERIFY(c.list.EnsureVisible(150, false));
        const QRect rect = c.list.visualRect(c.list.model()->index(150, 0));
        QVERIFY(c.list.viewport()->rect().contains(rect));
        QCOMPARE(c.list.SetSelectionMark(150), -1);
        QCOMPARE(c.list.GetSelectionMark(), 150);
        QCOMPARE(spy.count(), 1);
        c.list.SetItemState(150, 0, LVIS_SELECTED);
        QCOMPARE(c.Selected(), -1);
        QVERIFY(!c.list.SetItemState(200, LVIS_SELECTED, LVIS_SELECTED));
    }

    // The user's click and keys move the mark; a click below the rows keeps it and the
    // selection.
    void userMovesTheMark()
    {
        CList c(5);
        QSignalSpy spy(&c.list, &CListCtrl::selectionMarkChanged);
        QTest::mouseClick(c.list.viewport(), Qt::LeftButton, {}, c.Center(2));
        QCOMPARE(c.list.GetSelectionMark(), 2);
        QCOMPARE(c.Selected(), 2);
        QCOMPARE(spy.count(), 1);
        QTest::keyClick(&c.list, Qt::Key_Down);
        QCOMPARE(c.list.GetSelectionMark(), 3);
        QCOMPARE(c.Selected(), 3);
        QTest::keyClick(&c.list, Qt::Key_Home);
        QCOMPARE(c.list.GetSelectionMark(), 0);
        QTest::mouseClick(c.list.viewport(), Qt::LeftButton, {},
                          QPoint(50, c.list.viewport()->height() - 3));
        QCOMPARE(c.list.GetSelectionMark(), 0);
        QCOMPARE(c.Selected(), 0);
    }

    void enterAndDoubleClick()
    {
        CList c(3);
        QSignalSpy enter(&c.list, &CListCtrl::returnPressed);
        QSignalSpy dbl(&c.list, &CListCtrl::itemDoubleClicked);
        QTest::mouseClick(c.list.viewport(), Qt::LeftButton, {}, c.Center(1));
        QCOMPARE(enter.count(), 0);
        QCOMPARE(dbl.count(), 0);
        QTest::keyClick(&c.list, Qt::Key_Return);
        QTest::keyClick(&c.list, Qt::Key_Enter);
        QCOMPARE(enter.count(), 2);
        QCOMPARE(c.list.GetSelectionMark(), 1); // Enter does not move on
        QTest::mouseDClick(c.list.viewport(), Qt::LeftButton, {}, c.Center(2));
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(c.list.GetSelectionMark(), 2);
    }

    // A text the column cuts shows whole as a tooltip; one that fits shows none, so the
    // mouse resting on the sheet brings up nothing that is already in sight.
    void toolTipOfCutText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width"); // of the column; 0: just wide enough for the text
        QTest::addColumn<bool>("shown");
        const QString strLong = QStringLiteral("Borovička Spišská, 40 %, fľaša 0,7 l, ") +
                                QString(300, QLatin1Char('x'));
        QTest::newRow("fits") << QStringLiteral("Pivo") << 120 << false;
        QTest::newRow("just fits") << QStringLiteral("Pivo svetlé 10°") << 0 << false;
        QTest::newRow("empty cell") << QString() << 120 << false;
        QTest::newRow("cut") << QStringLiteral("Pivo svetlé výčapné 10° KEG 50 l") << 60 << true;
        QTest::newRow("349 characters") << strLong << 120 << true;
        QTest::newRow("markup shows as typed")
            << QStringLiteral("<b>Rum</b> & <i>Cola</i> 0,5 l, plechovka") << 60 << true;
        QTest::newRow("blanks kept") << QStringLiteral("  Rum   tuzemský  ") << 40 << true;
        QTest::newRow("two lines") << QStringLiteral("Rum\ntuzemský") << 300 << true;
    }

    void toolTipOfCutText()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, shown);
        CList c(2);
        c.list.SetItemText(1, 1, text);
        QFontMetrics metrics(c.list.font());
        const int nMargin =
            2 * (c.list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &c.list) + 1);
        const int nFits = metrics.horizontalAdvance(text) + nMargin + 1;
        c.list.header()->resizeSection(1, width ? width : nFits);
        QCOMPARE(ToolTipAt(c.list, 1, 1), shown ? text : QString());
        // The model holds the whole text for every cell that has one.
        const QVariant tip = c.list.model()->data(c.list.model()->index(1, 1), Qt::ToolTipRole);
        QCOMPARE(tip.isValid(), !text.isEmpty());
        // Widened to fit, the same cell shows nothing.
        c.list.header()->resizeSection(1, nFits);
        if (!text.contains(QLatin1Char('\n')))
            QCOMPARE(ToolTipAt(c.list, 1, 1), QString());
    }

    // Clicking any header leaves order, selection and mark as they were.
    void headerClick()
    {
        CList c(4);
        for (int i = 0; i < 4; ++i)
            c.list.SetItemText(i, 2, QString::number(9 - i));
        QTest::mouseClick(c.list.viewport(), Qt::LeftButton, {}, c.Center(1));
        const QStringList names = c.Column(1);
        QSignalSpy spy(&c.list, &CListCtrl::selectionMarkChanged);
        QHeaderView* pHeader = c.list.header();
        for (int nSection = 0; nSection < 3; ++nSection) {
            const QPoint at(pHeader->sectionViewportPosition(nSection) + 10, 5);
            QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(c.Column(1), names);
        QCOMPARE(c.list.GetSelectionMark(), 1);
        QCOMPARE(c.Selected(), 1);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!pHeader->isSortIndicatorShown());
    }
};

SKLADOVKA_TEST_MAIN(TestSCListCtrl)
#include "tst_sclistctrl.moc"
