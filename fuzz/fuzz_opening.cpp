// Opening any file as a stocktaking database, as the window opens one: a file that is not a
// keyed database of ours is refused with a message before anything is written to it, so it
// stays byte for byte as it was and no journal is left beside it. The seeds are letters, zeros
// and the first bytes of a real database at the sizes where SQLite's view of a file changes;
// the fuzzer goes on from there to every other size and content.
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "sheet/numericlocale.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"

namespace {

void Check(bool bCondition, const char* pszWhat)
{
    if (!bCondition) {
        std::fprintf(stderr, "%s\n", pszWhat);
        std::abort();
    }
}

QTemporaryDir* g_pDir = nullptr;
QStringList* g_pMessages = nullptr;

QByteArray Contents(const QString& strPath)
{
    QFile file(strPath);
    Check(file.open(QIODevice::ReadOnly), "the file cannot be read back");
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    // The settings (the password) are the defaults, in a folder of this run.
    static QTemporaryDir dir;
    Check(dir.isValid(), "no temporary folder");
    g_pDir = &dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    static QCoreApplication app(*pArgc, *pArgv);
    SetCNumericLocale();
    static QStringList messages;
    g_pMessages = &messages;
    SetMessageBoxHandler([](const QString& strText, unsigned) {
        g_pMessages->append(strText);
        return IDOK;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString strPath = g_pDir->filePath(QStringLiteral("foreign.mdb"));
    const QString strJournal = strPath + QStringLiteral("-journal");
    {
        QFile file(strPath);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the file cannot be written");
        Check(file.write(bytes) == bytes.size(), "the file is not written whole");
    }
    g_pMessages->clear();
    bool bOpened = false;
    {
        CSkladovkaDoc doc;
        bOpened = doc.OnOpenDocument(strPath);
        if (bOpened)
            doc.SetPathName(strPath, true);
        doc.OnCloseDocument();
    }
    // Bytes that make a whole database with the default key are ours to open (and upgrade).
    if (!bOpened) {
        Check(Contents(strPath) == bytes, "a refused file was changed");
        Check(!QFile::exists(strJournal), "a journal is left beside a refused file");
        Check(!g_pMessages->isEmpty(), "a file refused without a message");
    }
    QFile::remove(strJournal);
    return 0;
}
