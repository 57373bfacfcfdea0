// The count list written when a stocktaking is closed: the "Inventúrny súpis" as a PDF/A
// archive copy beside the file, and the SHA-256 of its bytes, which the closing keeps.
#include "ui/view/skladovkaview.h"

#include "report/inventoryrecords.h"
#include "store/daoexception.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"

std::optional<QString> CSkladovkaView::WriteClosingRecord(int nSheet)
{
    if (m_pSet == nullptr)
        return std::nullopt;
    try {
        const QString strPath = WriteClosingSupis(*m_pSet, nSheet, GetDocument()->GetPathName());
        if (strPath.isEmpty())
            return std::nullopt; // said already; the closing stands without a digest
        const QString strDigest = FileSha256(strPath);
        if (strDigest.isEmpty())
            return std::nullopt;
        return strDigest;
    } catch (const CDaoException& e) {
        AfxMessageBox(e.Description(), MB_ICONSTOP);
        return std::nullopt;
    }
}
