// A printer's PDF file written whole or not at all: the printer writes a temporary file beside
// the target (checked as every output is), which takes the target's place only when complete.
// Until then an existing file at the target stays as it was, and after a failure nothing new
// is left behind. A printer that is not printing to a file is left alone.
#pragma once

#include <memory>
#include <QString>

class CAtomicFile;
class QPrinter;

class CPdfFileOutput
{
public:
    explicit CPdfFileOutput(QPrinter* pPrinter);
    ~CPdfFileOutput();
    CPdfFileOutput(const CPdfFileOutput&) = delete;
    CPdfFileOutput& operator=(const CPdfFileOutput&) = delete;

    // Points the printer at the temporary file. False after a message.
    bool Begin();
    // After the painter has ended: the temporary file, if whole, replaces the target. False
    // after a message.
    bool Commit();
    QString Target() const { return m_strTarget; }

    // The whole file was written: it ends with the PDF's end marker, and the table of its
    // objects is where the end says it is (a write lost midway would move it).
    static bool IsComplete(const QString& strPath);

private:
    void RestoreFileName();
    static bool Fail(const QString& strMessage);

    QPrinter* m_pPrinter;
    bool m_bActive = false;
    QString m_strTarget; // the name the printer was given
    std::unique_ptr<CAtomicFile> m_pFile;
};
