#include "store/outputpath.h"

#include <cerrno>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include "res/messages.h"
#include "store/heldfile.h"

namespace {

QString Native(const QString& strPath)
{
    return QDir::toNativeSeparators(strPath);
}

bool HasDatabaseSuffix(const QString& strPath)
{
    const QString strSuffix = QFileInfo(strPath).suffix().toLower();
    return strSuffix == QLatin1String("mdb") || strSuffix == QLatin1String("accdb");
}

// The first bytes of a regular file, read without blocking and without following a link.
QByteArray Head(const QString& strPath)
{
    const int fd = ::open(QFile::encodeName(strPath).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    char buffer[64];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
}

} // namespace

bool COutputPath::LooksLikeDatabase(const QByteArray& head, long long nSize)
{
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)) ||
        head.mid(4).startsWith("Standard Jet DB") || head.mid(4).startsWith("Standard ACE DB"))
        return true;
    // A keyed database begins with random bytes and is made of whole pages.
    if (nSize < 1024 || nSize % 512 != 0 || head.size() < 16)
        return false;
    for (const char* signature : {"%PDF-", "PK\x03\x04", "\x89PNG", "\xEF\xBB\xBF"}) {
        if (head.startsWith(signature))
            return false;
    }
    // Text (UTF-8 without control characters) is no database; random bytes are hardly ever text.
    for (int i = 0; i < 16;) {
        const unsigned char c = static_cast<unsigned char>(head[i]);
        int nFollow = 0;
        if (c < 0x80) {
            if (c < 0x09 || (c > 0x0D && c < 0x20) || c == 0x7F)
                return true;
        } else if (c >= 0xC2 && c <= 0xDF) {
            nFollow = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            nFollow = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            nFollow = 3;
        } else {
            return true;
        }
        for (int k = 1; k <= nFollow; ++k) {
            // A character cut by the end of the bytes read counts as text.
            if (i + k >= head.size())
                return false;
            if ((static_cast<unsigned char>(head[i + k]) & 0xC0) != 0x80)
                return true;
        }
        i += 1 + nFollow;
    }
    return false;
}

QString COutputPath::Check(const QString& strPath, Use use, QString* pFinal)
{
    const QString strName = Native(strPath);
    if (strPath.isEmpty() || strPath.endsWith(QLatin1Char('/')))
        return Msg::OutputNoName.arg(strName);
    const QFileInfo given(strPath);
    const QString strAbsolute = given.absoluteFilePath();
    if (use == Use::Document && HasDatabaseSuffix(strAbsolute))
        return Msg::OutputDatabase.arg(strName);

    const QByteArray path = QFile::encodeName(strAbsolute);
    struct stat link = {};
    QString strFinal;
    struct stat st = {};
    bool bExists = false;
    if (::lstat(path.constData(), &link) != 0) {
        if (errno != ENOENT)
            return Msg::OutputFolderMissing.arg(strName, Native(given.absolutePath()));
        // Nothing of that name: its folder must be one, and the file is made in it.
        const QFileInfo folder(given.absolutePath());
        if (!folder.isDir())
            return Msg::OutputFolderMissing.arg(strName, Native(folder.absoluteFilePath()));
        strFinal = QDir(folder.canonicalFilePath()).filePath(given.fileName());
    } else {
        if (::stat(path.constData(), &st) != 0) {
            if (errno == ELOOP)
                return Msg::OutputLinkLoop.arg(strName);
            // A link to nothing would make a file wherever it points.
            return Msg::OutputDanglingLink.arg(strName, Native(given.symLinkTarget()));
        }
        bExists = true;
        strFinal = given.canonicalFilePath();
    }

    if (bExists) {
        if (use == Use::NewFile && S_ISREG(st.st_mode))
            return Msg::FileExists.arg(given.fileName());
        if (S_ISDIR(st.st_mode))
            return Msg::OutputIsFolder.arg(strName);
        if (!S_ISREG(st.st_mode))
            return Msg::OutputNotRegular.arg(strName);
        const QString strHolder = CHeldFile::HolderOf(static_cast<unsigned long long>(st.st_dev),
                                                      static_cast<unsigned long long>(st.st_ino));
        if (!strHolder.isEmpty())
            return Msg::OutputHeld.arg(strName, Native(strHolder));
        if (use == Use::Document &&
            (HasDatabaseSuffix(strFinal) || LooksLikeDatabase(Head(strFinal), st.st_size)))
            return Msg::OutputDatabase.arg(strName);
        // The new file takes its place by a rename, which a file kept read-only must not allow.
        if (::access(QFile::encodeName(strFinal).constData(), W_OK) != 0)
            return Msg::OutputReadOnly.arg(strName);
    }
    if (pFinal)
        *pFinal = strFinal;
    return QString();
}
