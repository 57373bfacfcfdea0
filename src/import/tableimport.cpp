/*
 * Holds the outcome of an import, with the file or single rows refused, and reads fields for the
 * derived imports, whose Take calls Clear first.
 */
#include "import/tableimport.h"

#include "sheet/sheetrules.h"

void CTableImport::Clear()
{
    m_strError.clear();
    m_refused.clear();
    m_cutLines.clear();
}

bool CTableImport::Fail(const QString& strError)
{
    m_strError = strError;
    return false;
}

void CTableImport::Refuse(const QStringList& texts, const QString& strReason, int nLine)
{
    m_refused.push_back({texts, strReason, nLine});
}

QString CTableImport::Field(const CTableFile::CRow& row, int nCol)
{
    return nCol < 0 ? QString() : row.fields.value(nCol);
}

QString CTableImport::NameOf(const CTableFile::CRow& row, int nCol)
{
    bool bCut = false;
    // Trimmed again because the cut may fall just after a blank.
    const QString strName = CutText(Field(row, nCol).trimmed(), GoodsNameMaxChars, &bCut).trimmed();
    if (bCut)
        m_cutLines.push_back(row.nLine);
    return strName;
}
