// What both imports make of a table (import/tablefile.h): the rows taken, the rows left out
// with the reason, the lines whose name was cut, or the file refused whole. The price list and
// the till's sales derive from it and add what they take.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "import/tablefile.h"

class CTableImport
{
public:
    using CRefused = CTableFile::CRefusedRow;

    QString ErrorText() const { return m_strError; }
    const std::vector<CRefused>& Refused() const { return m_refused; }
    // The lines whose name was cut to GoodsNameMaxChars.
    const std::vector<int>& CutLines() const { return m_cutLines; }

protected:
    void Clear();
    // Refuses the file whole.
    bool Fail(const QString& strError);
    void Refuse(const QStringList& texts, const QString& strReason, int nLine);
    // A field of row, empty for a column the file lacks (-1) or a short row.
    static QString Field(const CTableFile::CRow& row, int nCol);
    // The goods' name of row trimmed and cut as a sheet row holds it; a cut one is noted.
    QString NameOf(const CTableFile::CRow& row, int nCol);

    QString m_strError;
    std::vector<CRefused> m_refused;
    std::vector<int> m_cutLines;
};
