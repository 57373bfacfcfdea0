#include "store/secrets.h"

#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <qt6keychain/keychain.h>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

// Not optimised away: the buffer is about to be freed, which a plain memset may be dropped for.
void Clear(void* p, size_t n) noexcept
{
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(p);
    while (n--)
        *bytes++ = 0;
}

// SQLCipher keeps the salt of its key derivation in the clear at the start of the file.
constexpr int kSaltBytes = 16;

const QString& KeyringService()
{
    static const QString service = QStringLiteral("skladovka");
    return service;
}

// A keyring job run to its end; QtKeychain answers through the event loop.
void RunJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool Unavailable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::AccessDenied || error == QKeychain::AccessDeniedByUser ||
           error == QKeychain::OtherError;
}

} // namespace

namespace Secrets {

void NoCoreDumps()
{
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void Wipe(QByteArray& bytes) noexcept
{
    if (!bytes.isEmpty() && !bytes.isDetached()) {
        bytes = QByteArray();
        return;
    }
    if (!bytes.isEmpty())
        Clear(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

void Wipe(QString& strText) noexcept
{
    if (!strText.isEmpty() && !strText.isDetached()) {
        strText = QString();
        return;
    }
    if (!strText.isEmpty())
        Clear(strText.data(), size_t(strText.size()) * sizeof(QChar));
    strText.clear();
}

CKey CKey::Take(QString& strTyped)
{
    CKey key;
    // A buffer of the key's own, so wiping it never changes another holder's text.
    key.m_strPassword = QString(strTyped.constData(), strTyped.size());
    Wipe(strTyped);
    return key;
}

CKey CKey::Copy() const
{
    CKey key;
    key.m_strPassword = QString(m_strPassword.constData(), m_strPassword.size());
    return key;
}

bool CKey::operator==(const CKey& other) const
{
    if (m_strPassword.size() != other.m_strPassword.size())
        return false;
    // Every character compared, whatever the first difference.
    unsigned diff = 0;
    for (qsizetype i = 0; i < m_strPassword.size(); ++i)
        diff |= unsigned(m_strPassword[i].unicode() ^ other.m_strPassword[i].unicode());
    return diff == 0;
}

CKey DefaultKey()
{
    const QVariant value =
        QSettings().value(QStringLiteral("database/password"), QStringLiteral("zrkadlovyprah"));
    // A password typed into the settings file by hand with a comma and no quotes reads as a
    // list; as a plain string it would be empty, and new files would get no key at all.
    QString strPassword = value.typeId() == QMetaType::QStringList
                              ? value.toStringList().join(QLatin1Char(','))
                              : value.toString();
    return CKey::Take(strPassword);
}

bool IsDefault(const CKey& key)
{
    return key == DefaultKey();
}

QString FileIdentity(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray salt = file.read(kSaltBytes);
    // A plain SQLite file has no salt: its start is the same in every file.
    if (salt.size() < kSaltBytes || salt.startsWith("SQLite format 3"))
        return QString();
    return QString::fromLatin1(salt.toHex());
}

Strength StrengthOf(const QString& strPassword)
{
    if (strPassword.size() < kMinPasswordLength)
        return Strength::TooShort;
    bool bLower = false, bUpper = false, bDigit = false, bOther = false;
    QString strDistinct;
    for (const QChar c : strPassword) {
        if (c.isLower())
            bLower = true;
        else if (c.isUpper())
            bUpper = true;
        else if (c.isDigit())
            bDigit = true;
        else
            bOther = true;
        if (!strDistinct.contains(c))
            strDistinct += c;
    }
    const int nKinds = int(bLower) + int(bUpper) + int(bDigit) + int(bOther);
    const int nDistinct = int(strDistinct.size());
    Wipe(strDistinct);
    // Length counts most; a few repeated characters count as few.
    if (nDistinct < 5)
        return Strength::Weak;
    if (strPassword.size() >= 14 || (strPassword.size() >= 12 && nKinds >= 3))
        return Strength::Strong;
    if (strPassword.size() >= 10 || nKinds >= 3)
        return Strength::Fair;
    return Strength::Weak;
}

namespace Keyring {

bool Available()
{
    // An entry no file has: not found is the answer of a keyring that works.
    CKey none;
    return Read(QStringLiteral("skladovka-probe"), &none) != Result::Unavailable;
}

Result Read(const QString& strIdentity, CKey* pKey)
{
    if (strIdentity.isEmpty())
        return Result::Missing;
    QKeychain::ReadPasswordJob job(KeyringService());
    job.setKey(strIdentity);
    RunJob(job);
    if (job.error() == QKeychain::EntryNotFound)
        return Result::Missing;
    if (job.error() != QKeychain::NoError)
        return Unavailable(job.error()) ? Result::Unavailable : Result::Missing;
    QString strPassword = job.textData();
    *pKey = CKey::Take(strPassword);
    return pKey->IsEmpty() ? Result::Missing : Result::Found;
}

bool Store(const QString& strIdentity, const CKey& key)
{
    if (strIdentity.isEmpty() || key.IsEmpty())
        return false;
    QKeychain::WritePasswordJob job(KeyringService());
    job.setKey(strIdentity);
    job.setTextData(key.Password());
    RunJob(job);
    job.setTextData(QString());
    return job.error() == QKeychain::NoError;
}

void Remove(const QString& strIdentity)
{
    if (strIdentity.isEmpty())
        return;
    QKeychain::DeletePasswordJob job(KeyringService());
    job.setKey(strIdentity);
    RunJob(job);
}

} // namespace Keyring

} // namespace Secrets
