/*
 * Lets a printer write its PDF to a temporary path and stores it under the chosen name only after
 * its end has been checked. Begin redirects the printer before painting starts; Commit, called
 * once painting has ended, gives the printer its name back, checks the file and stores it. For
 * other output both do nothing and return true. A failure shows a message box and returns false.
 */
#include "report/pdffileoutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>

#include "res/messages.h"
#include "store/atomicfile.h"
#include "store/outputpath.h"
#include "store/uiservices.h"

CPdfFileOutput::CPdfFileOutput(QPrinter* pPrinter) : m_pPrinter(pPrinter)
{
    // A preview draws pages as pictures even when its printer is set to a file.
    m_bActive = pPrinter->outputFormat() == QPrinter::PdfFormat &&
                !pPrinter->outputFileName().isEmpty() && pPrinter->paintEngine() != nullptr &&
                pPrinter->paintEngine()->type() != QPaintEngine::Picture;
    // Kept here because Begin replaces the printer's own file name with the temporary path.
    if (m_bActive)
        m_strTarget = pPrinter->outputFileName();
}

CPdfFileOutput::~CPdfFileOutput()
{
    RestoreFileName();
}

bool CPdfFileOutput::Begin()
{
    if (!m_bActive)
        return true;
    QString strFinal;
    const QString strRefusal =
        COutputPath::Check(m_strTarget, COutputPath::Use::Document, &strFinal);
    if (!strRefusal.isEmpty())
        return Fail(strRefusal);
    m_pFile = std::make_unique<CAtomicFile>(strFinal);
    if (!m_pFile->Open())
        return Fail(Msg::PrintFolderNotWritable.arg(
                        QDir::toNativeSeparators(QFileInfo(strFinal).absolutePath())) +
                    QStringLiteral(" (") + m_pFile->ErrorString() + QLatin1Char(')'));
    m_pPrinter->setOutputFileName(m_pFile->TempPath());
    return true;
}

// When active, this needs a Begin that returned true, which creates m_pFile.
bool CPdfFileOutput::Commit()
{
    if (!m_bActive)
        return true;
    RestoreFileName();
    const QString strName = QDir::toNativeSeparators(m_strTarget);
    if (!IsComplete(m_pFile->TempPath()))
        m_pFile->Abandon(Msg::PrintFileIncomplete.arg(strName));
    if (m_pFile->Commit())
        return true;
    if (m_pFile->IsNoRoom())
        return Fail(Msg::PrintDiskFull.arg(strName));
    return Fail(Msg::PrintFileNotStored.arg(strName) + QStringLiteral(" (") +
                m_pFile->ErrorString() + QLatin1Char(')'));
}

void CPdfFileOutput::RestoreFileName()
{
    // QPrinter refuses a new file name while it is being painted on, so the name then stays as it
    // is.
    if (m_bActive && m_pFile && m_pPrinter->outputFileName() != m_strTarget &&
        !m_pPrinter->paintingActive())
        m_pPrinter->setOutputFileName(m_strTarget);
}

bool CPdfFileOutput::IsComplete(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
        return false;
    if (!file.seek(qMax<qint64>(0, file.size() - 64)))
        return false;
    const QByteArray tail = file.readAll();
    if (!tail.contains("%%EOF"))
        return false;
    const qsizetype nAt = tail.lastIndexOf("startxref");
    // Without the keyword in the last 64 bytes, the end marker alone is enough.
    if (nAt < 0)
        return true;
    bool bNumber = false;
    // The 9 skips "startxref" itself: from "startxref\n1234\n%%EOF" this reads 1234, and the four
    // bytes at offset 1234 must then be "xref".
    const qint64 nXref =
        tail.mid(nAt + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&bNumber);
    if (!bNumber || nXref <= 0 || nXref >= file.size() || !file.seek(nXref))
        return false;
    return file.read(4) == "xref";
}

bool CPdfFileOutput::Fail(const QString& strMessage)
{
    AfxMessageBox(strMessage, MB_ICONSTOP);
    return false;
}
