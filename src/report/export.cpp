/*
 * Writes a stocktaking to an XLSX or CSV file, replacing the target only at the end. ExportSheet
 * has the path checked, opens a CAtomicFile, lets the writer of the chosen format fill its
 * temporary file from CExportCells, and commits last. ExportDatabaseFile wraps this for the
 * command line: it checks the arguments, reads the database into a sheet and header, and turns any
 * refusal into a message and exit status 1.
 */
#include "report/export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "report/exportcells.h"
#include "res/messages.h"
#include "sheet/sheetmodel.h"
#include "store/atomicfile.h"
#include "store/daoexception.h"
#include "store/outputpath.h"
#include "store/uiservices.h"

namespace {

// A workbook is whole when its zip archive ends with the end of its central directory.
bool IsWholeWorkbook(const QString& strPath)
{
    QFile file(strPath);
    // The end record of a zip takes at least 22 bytes, so a shorter file cannot be whole. Only the
    // last 1024 bytes are searched, or the entire file when it is smaller.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22 ||
        !file.seek(qMax<qint64>(0, file.size() - 1024)))
        return false;
    return file.readAll().contains(QByteArray("PK\x05\x06", 4));
}

} // namespace

ExportFormat ExportFormatOf(const QString& strPath, ExportFormat fallback)
{
    const QString strSuffix = QFileInfo(strPath).suffix().toLower();
    if (strSuffix == QLatin1String("xlsx"))
        return ExportFormat::Xlsx;
    if (strSuffix == QLatin1String("csv"))
        return ExportFormat::Csv;
    return fallback;
}

QString ExportFileName(const QString& strDbPath, const QDate& date, ExportFormat format)
{
    // Only the last suffix is dropped, so "bar.old.mdb" gives "bar.old". A path without a base
    // name falls back to the stock stem.
    QString strName = QFileInfo(strDbPath).completeBaseName();
    if (strName.isEmpty())
        strName = Msg::ExportFileStem;
    if (date.isValid())
        strName += QLatin1Char('-') + date.toString(Qt::ISODate);
    return strName +
           (format == ExportFormat::Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".csv"));
}

QString ExportSheet(const CSheetModel& sheet, const CReportHeader& header, const QString& strPath,
                    ExportFormat format)
{
    // The file is opened at strFinal, the path the check gives back, while messages name strPath
    // as the user gave it.
    QString strFinal;
    const QString strRefusal = COutputPath::Check(strPath, COutputPath::Use::Document, &strFinal);
    if (!strRefusal.isEmpty())
        return strRefusal;

    CAtomicFile file(strFinal);
    if (!file.Open())
        return file.Failure(strPath);

    CWaitCursor wait;
    CExportCells cells(sheet);
    if (format == ExportFormat::Csv) {
        // CSV goes through the open device, whereas the workbook library is given the temporary
        // file's path. On failure both branches call Abandon with the reason before asking Failure
        // for the message, and neither reaches Commit.
        const QString strError = WriteCsv(cells, file.Device());
        if (!strError.isEmpty()) {
            file.Abandon(strError);
            return file.Failure(strPath);
        }
    } else {
        // The library's own scratch files go to a folder of their own; the workbook is
        // written beside the target.
        QTemporaryDir temp;
        const QString strError = temp.isValid() ? WriteXlsx(cells, header, sheet.Currency(),
                                                            file.TempPath(), temp.path())
                                                : temp.errorString();
        // A writer that reports no error is not enough: the workbook's end must also be found in
        // the file. When there is an error, the file is not read at all.
        if (!strError.isEmpty() || !IsWholeWorkbook(file.TempPath())) {
            file.Abandon(strError);
            return file.Failure(strPath);
        }
    }
    if (!file.Commit())
        return file.Failure(strPath);
    return QString();
}

int ExportDatabaseFile(const QString& strOut, const QString& strDb, const QString& strDate)
{
    auto fail = [](const QString& strMessage) {
        AfxMessageBox(strMessage, MB_ICONSTOP);
        return 1;
    };
    // The suffix is tested before the database is opened, so ExportFormatOf below never needs its
    // fallback.
    const QString strSuffix = QFileInfo(strOut).suffix().toLower();
    if (strSuffix != QLatin1String("xlsx") && strSuffix != QLatin1String("csv"))
        return fail(Msg::ExportNeedsSuffix.arg(strOut));
    QDate date;
    if (!strDate.isEmpty()) {
        // Qt yields an invalid date for text that does not fit the pattern or names no real day,
        // such as 2026-02-30. An empty argument skips this and passes an invalid date on to
        // ReadSheetOfFile.
        date = QDate::fromString(strDate, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return fail(Msg::ExportBadDate.arg(strDate));
    }
    try {
        CSheetModel sheet;
        CReportHeader header;
        const QString strRead = ReadSheetOfFile(strDb, date, sheet, header);
        if (!strRead.isEmpty())
            return fail(strRead);
        const QString strError = ExportSheet(sheet, header, strOut, ExportFormatOf(strOut, {}));
        if (!strError.isEmpty())
            return fail(strError);
    } catch (const CDaoException& e) {
        return fail(Msg::ExportFailed.arg(e.Description()));
    }
    return 0;
}
