// The list controls of the main view on Qt's model/view: CListCtrl is a report-mode list with
// the operations of a platform list control (items of text columns with item data, a single
// selection, a selection mark); CSCListCtrl, the rows list, also takes column-header clicks
// itself so they change nothing. The rows list shows the sheet model itself (ShowSheet): its
// lines are the sheet's rows, their texts made from the figures as they are shown.
#pragma once

#include <QColor>
#include <QTreeView>
#include <vector>

class CListModel;
class CSheetModel;
struct CListRow;

inline constexpr unsigned LVIS_FOCUSED = 0x1;
inline constexpr unsigned LVIS_SELECTED = 0x2;
inline constexpr unsigned LVFI_PARAM = 0x1;
inline constexpr unsigned LVCFMT_LEFT = 0x0;

class CListCtrl : public QTreeView
{
    Q_OBJECT

public:
    explicit CListCtrl(QWidget* pParent = nullptr);
    ~CListCtrl() override;

    int InsertColumn(int nCol, const QString& strHeading, unsigned nFormat = LVCFMT_LEFT,
                     int nWidth = -1);
    int InsertItem(int nItem, const QString& strText);
    bool SetItemText(int nItem, int nSubItem, const QString& strText);
    QString GetItemText(int nItem, int nSubItem) const;
    bool SetItemData(int nItem, qintptr nData);
    qintptr GetItemData(int nItem) const;
    bool DeleteAllItems();
    int GetItemCount() const;
    int GetSelectionMark() const { return m_nSelectionMark; }
    int SetSelectionMark(int nIndex);
    bool SetItemState(int nItem, unsigned nState, unsigned nMask);
    bool EnsureVisible(int nItem, bool bPartialOK);
    // Whether item nItem is the marked, current and only selected item, and wholly in sight
    // with its first column: marking it again and scrolling to it would change nothing.
    bool IsMarkedInSight(int nItem) const;
    // Index of the first item from nStart + 1 whose data equals nParam (LVFI_PARAM), or -1.
    int FindItem(unsigned nFlags, qintptr nParam, int nStart = -1) const;
    // Replaces all items at once (a whole sheet in one model reset); the selection mark
    // becomes -1 as after DeleteAllItems.
    void SetItems(std::vector<CListRow>&& rows);
    // Shows the rows of pSheet instead of the list's own items (nullptr: its own again). The
    // sheet's rows are then the items: their texts are the sheet's cell texts, the item data of
    // an item is its row's Id, and rows come and go through the sheet only (InsertItem,
    // SetItemData and SetItems refuse); SetItemText shows a text in a cell until its row
    // changes; DeleteAllItems empties the sheet. When the sheet replaces its rows the
    // selection mark becomes -1.
    void ShowSheet(CSheetModel* pSheet);
    CSheetModel* Sheet() const { return m_pSheet; }
    // The colour of the text of item nItem: a sheet's row not counted yet is grey.
    QColor ItemTextColor(int nItem) const;

signals:
    void itemDoubleClicked(); // NM_DBLCLK
    void returnPressed();     // NM_RETURN
    void selectionMarkChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override; // grid lines
    // A cell whose text the column cuts shows it whole as a tooltip; one that fits shows none.
    bool viewportEvent(QEvent* event) override;
    bool IsTextCut(const QModelIndex& index) const;
    bool IsValidItem(int nItem) const { return nItem >= 0 && nItem < GetItemCount(); }

    CListModel* m_pModel;
    CSheetModel* m_pSheet = nullptr;
    int m_nSelectionMark = -1;
};

// The rows list also takes what a barcode scanner types (a keyboard to the program): the
// digits of a code of 8 to 14 digits, optionally after "N*", ended with Enter, are a scan
// instead of the Enter of the marked row. Until the Enter the keys do what they always do.
class CSCListCtrl : public CListCtrl
{
    Q_OBJECT

public:
    explicit CSCListCtrl(QWidget* pParent = nullptr);
    // Header click (LVN_COLUMNCLICK): taken here, changes nothing.
    void OnColumnclick(int nColumn);
    // Whether strText typed before an Enter is a scan: "code", "N*code" or "-N*code", N a number
    // that may have a decimal comma, code 8 to 14 digits.
    static bool IsScanText(const QString& strText);

    // The type-ahead of a flat list, through the model's match(): the sheet's makes only the
    // cells it compares.
    void keyboardSearch(const QString& strSearch) override;

signals:
    // A scan ended with Enter; the selection mark is where it was before the first key of it.
    void scanned(const QString& strScan);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_strTyped;     // the keys of a scan so far
    int m_nMarkBefore = -1; // the selection mark before its first key
};
