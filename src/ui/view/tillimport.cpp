// The till's sales from its CSV export into the till's column of the latest stocktaking: the
// file is read as a table (import/tablefile.h), its lines matched to the rows (import/tillsales.h),
// shown in the import preview, and on OK stored in one transaction.
#include "ui/view/skladovkaview.h"

#include <QComboBox>

#include "import/tablefile.h"
#include "import/tillsales.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetcolumns.h"
#include "sheet/sheetmodel.h"
#include "sheet/sheetrules.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogimport.h"

void CSkladovkaView::OnImportTill()
{
    CTableFile table;
    QString strName;
    if (!ReadImportTable(Msg::ImportTillTitle, Msg::ImportTillFilter, table, strName))
        return;
    std::vector<CSheetRow> rows;
    rows.reserve(size_t(m_pSheet->RowCount()));
    for (int i = 0; i < m_pSheet->RowCount(); ++i)
        rows.push_back(m_pSheet->Row(i));
    CTillSales sales;
    if (!sales.Take(table, strName, rows)) {
        AfxMessageBox(sales.ErrorText());
        return;
    }
    if (sales.Sales().empty() && sales.Refused().empty()) {
        AfxMessageBox(Msg::TillNoRows.arg(strName));
        return;
    }

    std::vector<CDialogImportPreview::CLine> accepted;
    accepted.reserve(sales.Sales().size());
    for (const CTillSales::CSale& sale : sales.Sales())
        accepted.push_back(
            {{sale.strNazov, sale.strEan, FormatFigure(double(sale.quantity))}, sale.nLine});
    CDialogImportPreview dlg(this, Msg::ImportTillTitle,
                             {ColumnTitle(&CSheetRow::strNazov), ColumnTitle(&CSheetRow::strEan),
                              ColumnTitle(&CSheetRow::pokladnaKs)},
                             std::move(accepted), sales.Refused());
    dlg.m_strSummary =
        Msg::TillSummary.arg(strName).arg(sales.Sales().size()).arg(sales.Refused().size());
    if (!sales.CutLines().empty())
        dlg.m_strSummary += QLatin1Char(' ') +
                            Msg::NamesCut.arg(GoodsNameMaxChars).arg(LinesText(sales.CutLines()));
    if (dlg.DoModal() != IDOK)
        return;

    CProgress progress(CommandName(ID_IMPORT_TILL));
    GetDocument()->BackupBefore(CommandBackupLabel(ID_IMPORT_TILL));
    // Every figure of the file or none.
    std::vector<std::pair<int, float>> figures;
    figures.reserve(sales.Sales().size());
    for (const CTillSales::CSale& sale : sales.Sales())
        figures.emplace_back(sale.nRowId, sale.quantity);
    Store().StoreTillSales(m_nCurrentId, figures);
    LoadSheet(-1);
}
