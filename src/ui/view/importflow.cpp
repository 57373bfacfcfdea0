// What the imports of a table file share (the price list's in importgoods.cpp, the till's in
// tillimport.cpp): the file chosen and read as a table, and after it is sorted the refusal of
// a file that gives nothing, or the preview of what will be taken and left out.
#include "ui/view/skladovkaview.h"

#include <QDir>

#include "import/tableimport.h"
#include "res/messages.h"
#include "res/resource.h"
#include "sheet/sheetrules.h"
#include "store/uiservices.h"
#include "ui/dialogs/dialogimport.h"
#include "ui/filedialogs.h"

bool CSkladovkaView::ReadImportTable(const QString& strTitle, const QString& strFilter,
                                     CTableFile& table, QString& strName)
{
    if (!CheckDatabaseOpen() || !CheckLatestToAddTo())
        return false;
    const QString strPath = CFileDialogs::GetOpenFileName(this, strTitle, strFilter);
    if (strPath.isEmpty())
        return false;
    strName = QDir::toNativeSeparators(strPath);
    if (!table.Read(strPath)) {
        AfxMessageBox(table.ErrorText());
        return false;
    }
    return true;
}

int CSkladovkaView::RunImportPreview(bool bTaken, const CTableImport& import,
                                     const QString& strNoRows, CDialogImportPreview& dlg)
{
    if (!bTaken) {
        AfxMessageBox(import.ErrorText());
        return IDCANCEL;
    }
    if (dlg.IsEmpty()) {
        AfxMessageBox(strNoRows);
        return IDCANCEL;
    }
    if (!import.CutLines().empty())
        dlg.m_strSummary += QLatin1Char(' ') +
                            Msg::NamesCut.arg(GoodsNameMaxChars).arg(LinesText(import.CutLines()));
    return dlg.DoModal();
}
