/*
 * Exports a sheet to a file that replaces the target in one step at the end. ExportSheet checks
 * the path, opens a QSaveFile and lets the writer of the format fill it: CSV goes straight in, a
 * workbook is built in a temporary folder and copied in by CopyInto. Failures travel as message
 * texts, an empty one meaning success. ExportDatabaseFile puts reading the database in front and
 * turns a message into exit status 1.
 */
#include "report/export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <vector>

#include "report/exportcells.h"
#include "res/messages.h"
#include "sheet/sheetmodel.h"
#include "store/daoexception.h"
#include "store/uiservices.h"

namespace {

// Copies a finished file into the one being saved; false on a failed read or write.
bool CopyInto(const QString& strFrom, QSaveFile& to)
{
    QFile from(strFrom);
    if (!from.open(QIODevice::ReadOnly))
        return false;
    QByteArray block;
    while (!(block = from.read(1 << 20)).isEmpty()) {
        if (to.write(block) != block.size())
            return false;
    }
    // An empty block ends the loop at the end of the file and on a failed read alike; the error
    // tells them apart.
    return from.error() == QFileDevice::NoError;
}

// The message of a write that failed: a full disk by its error or by what is left of it.
QString WriteFailure(const QSaveFile& file, const QString& strName, const QString& strReason)
{
    const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
    // Little space left counts as a full disk even if the save file has no error of its own, as
    // when the workbook writer failed.
    if (file.error() == QFileDevice::ResourceError ||
        (storage.isValid() && storage.bytesAvailable() < 64 * 1024))
        return Msg::ExportDiskFull.arg(strName);
    return Msg::ExportNotWritten.arg(strName, strReason);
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
    // Drops the last suffix alone: "bar.2026.db" gives "bar.2026".
    QString strName = QFileInfo(strDbPath).completeBaseName();
    if (strName.isEmpty())
        strName = QStringLiteral("inventura");
    if (date.isValid())
        strName += QLatin1Char('-') + date.toString(Qt::ISODate);
    return strName +
           (format == ExportFormat::Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".csv"));
}

QString ExportSheet(const CSheetModel& sheet, const CReportHeader& header, const QString& strPath,
                    ExportFormat format)
{
    const QString strName = QDir::toNativeSeparators(strPath);
    const QFileInfo info(strPath);
    if (strPath.isEmpty() || info.isDir())
        return Msg::ExportNotAFile.arg(strName);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return Msg::ExportFolderMissing.arg(strName,
                                            QDir::toNativeSeparators(folder.absoluteFilePath()));

    // A link is followed: the file it points to gets the new contents.
    QSaveFile file(info.isSymLink() && info.exists() ? info.canonicalFilePath() : strPath);
    // Writing goes to a temporary file; the target keeps its contents until commit, and a return
    // before that leaves it as it was.
    if (!file.open(QIODevice::WriteOnly))
        return Msg::ExportNotWritable.arg(strName, file.errorString());

    CWaitCursor wait;
    CExportCells cells(sheet);
    QString strError;
    if (format == ExportFormat::Csv) {
        strError = WriteCsv(cells, file);
    } else {
        // The workbook writer takes a path and not a device, so the file is built in a folder of
        // its own. The folder and its contents go at the end of this block, so the copy has to be
        // made inside it.
        QTemporaryDir temp;
        if (!temp.isValid()) {
            strError = temp.errorString();
        } else {
            const QString strTemp = temp.filePath(QStringLiteral("export.xlsx"));
            strError = WriteXlsx(cells, header, sheet.Currency(), strTemp, temp.path());
            if (strError.isEmpty() && !CopyInto(strTemp, file))
                strError = file.errorString();
        }
    }
    if (!strError.isEmpty()) {
        // The message comes first, because cancelWriting puts an error of its own in place of the
        // one WriteFailure looks at.
        const QString strMessage = WriteFailure(file, strName, strError);
        file.cancelWriting();
        return strMessage;
    }
    // Also fails when an earlier write did, so a write error that went unnoticed until now still
    // keeps the target unchanged.
    if (!file.commit())
        return WriteFailure(file, strName, file.errorString());
    return QString();
}

int ExportDatabaseFile(const QString& strOut, const QString& strDb, const QString& strDate)
{
    auto fail = [](const QString& strMessage) {
        AfxMessageBox(strMessage, MB_ICONSTOP);
        return 1;
    };
    const QString strSuffix = QFileInfo(strOut).suffix().toLower();
    if (strSuffix != QLatin1String("xlsx") && strSuffix != QLatin1String("csv"))
        return fail(Msg::ExportNeedsSuffix.arg(strOut));
    QDate date;
    if (!strDate.isEmpty()) {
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
        // The suffix was checked above, so the fallback {} is never used.
        const QString strError = ExportSheet(sheet, header, strOut, ExportFormatOf(strOut, {}));
        if (!strError.isEmpty())
            return fail(strError);
    } catch (const CDaoException& e) {
        return fail(Msg::ExportFailed.arg(e.Description()));
    }
    return 0;
}
