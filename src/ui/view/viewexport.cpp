// The view's export: the displayed stocktaking to a file the user names, in the format of its
// suffix or of the filter chosen.
#include <QDir>
#include <QFileInfo>

#include "report/export.h"
#include "report/report.h"
#include "res/messages.h"
#include "res/resource.h"
#include "ui/commandtable.h"
#include "sheet/sheetmodel.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/filedialogs.h"
#include "ui/view/skladovkaview.h"

void CSkladovkaView::OnFileExport()
{
    CSkladovkaDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_bOpen)
        return;
    const CReportHeader header = ReadReportHeader(*m_pSet, m_nCurrentId);
    const QString strDb = pDoc->GetPathName();
    // Beside the database, named after it and the stocktaking's date.
    const QString strSuggested = QFileInfo(strDb).absoluteDir().filePath(
        ExportFileName(strDb, header.date, ExportFormat::Xlsx));
    const QString strXlsx = QString(Msg::ExportXlsxFilter);
    QString strChosen;
    const QString strPath = CFileDialogs::GetSaveFileName(
        this, Msg::ExportTitle,
        strXlsx + QStringLiteral(";;") + QString(Msg::ExportCsvFilter), strSuggested, true,
        &strChosen);
    if (strPath.isEmpty())
        return;
    const ExportFormat format =
        ExportFormatOf(strPath, strChosen == strXlsx ? ExportFormat::Xlsx : ExportFormat::Csv);
    // A cancel leaves no file behind: the export is written whole or not at all.
    CProgress progress(CommandName(ID_FILE_EXPORT));
    const QString strError = ExportSheet(*m_pSheet, header, strPath, format);
    if (!strError.isEmpty())
        AfxMessageBox(strError, MB_ICONSTOP);
}
