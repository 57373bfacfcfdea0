// The till's sales from its CSV export into the till's column of the latest stocktaking: the
// file is read as a table (import/tablefile.h), its lines matched to the rows with the till's
// names the file remembers (import/tillsales.h), shown in the import preview with the names it
// would give goods for the user to confirm, and on OK stored in one transaction with the names
// confirmed.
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
#include "sheet/units.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogs/dialogimport.h"

namespace {

// A portion with the unit it is of ("0,04 l"); a whole unit as "1 l".
QString PortionWithUnit(float porcia, const QString& strJednotka)
{
    const QString strPortion = IsEmptyFigure(porcia) ? QStringLiteral("1") : PortionText(porcia);
    return strJednotka.isEmpty() ? strPortion : strPortion + QLatin1Char(' ') + strJednotka;
}

} // namespace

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
    std::vector<CTillName> names = Store().TillNames();
    CTillSales sales;
    const bool bTaken = sales.Take(table, strName, rows, names);

    std::vector<CDialogImportPreview::CLine> accepted;
    accepted.reserve(sales.Sales().size());
    for (const CTillSales::CSale& sale : sales.Sales())
        accepted.push_back({{sale.strNazov, sale.strEan, FormatFigure(double(sale.quantity)),
                             sale.strJednotka},
                            sale.nLine});
    CDialogImportPreview dlg(this, Msg::ImportTillTitle,
                             {ColumnTitle(&CSheetRow::strNazov), ColumnTitle(&CSheetRow::strEan),
                              ColumnTitle(&CSheetRow::pokladnaKs),
                              ColumnTitle(&CSheetRow::strJednotka)},
                             std::move(accepted), sales.Refused());
    dlg.m_strSummary =
        Msg::TillSummary.arg(strName).arg(sales.Sales().size()).arg(sales.Refused().size());
    if (!sales.Proposals().empty()) {
        std::vector<CDialogImportPreview::CLine> proposed;
        for (const CTillSales::CProposal& proposal : sales.Proposals())
            proposed.push_back({{proposal.name.strPolozka, proposal.name.strNazov,
                                 PortionWithUnit(proposal.name.porcia, proposal.strJednotka),
                                 FormatFigure(double(proposal.sold))},
                                proposal.nLine});
        const QString strLabel = Msg::TillProposalsLabel.arg(proposed.size());
        dlg.SetProposals(strLabel,
                         {Msg::TillLineName, Msg::TillGoods, Msg::TillPortion, Msg::TillSold},
                         std::move(proposed));
        dlg.m_strSummary +=
            QLatin1Char(' ') + Msg::TillProposalsSummary.arg(sales.Proposals().size());
    }
    if (RunImportPreview(bTaken, sales, Msg::TillNoRows.arg(strName), dlg) != IDOK)
        return;

    // The names confirmed: the lines read again with them, as the next import will read them.
    std::vector<CTillName> confirmed;
    if (dlg.m_bConfirmed) {
        for (const CTillSales::CProposal& proposal : sales.Proposals())
            confirmed.push_back(proposal.name);
        names.insert(names.end(), confirmed.begin(), confirmed.end());
        sales.Take(table, strName, rows, names);
    }
    if (sales.Sales().empty())
        return;

    CProgress progress(CommandName(ID_IMPORT_TILL));
    GetDocument()->BackupBefore(CommandBackupLabel(ID_IMPORT_TILL));
    // Every figure of the file or none.
    std::vector<std::pair<int, float>> figures;
    figures.reserve(sales.Sales().size());
    for (const CTillSales::CSale& sale : sales.Sales())
        figures.emplace_back(sale.nRowId, sale.quantity);
    Store().StoreTillSales(m_nCurrentId, figures, confirmed);
    LoadSheet(-1);
}
