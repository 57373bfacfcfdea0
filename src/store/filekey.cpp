/*
 * Turns a password into the raw key text that SQLCipher accepts. OpeningKey drives the steps:
 * SaltOf reads the salt, LibraryKdf supplies the settings, Derive runs PBKDF2 and RawKeyText
 * writes key and salt out. A missing salt or an unknown derivation comes back as an empty array,
 * and OpeningKey then passes the password on unchanged.
 */
#include "store/filekey.h"

#include <mutex>
#include <nettle/pbkdf2.h>
#include <QFile>
#include <sqlite3.h>

#include "store/secrets.h"

namespace FileKey {

namespace {

// A failed prepare, no row and a Null all give an empty string, so callers can't tell them apart.
QString QueryText(sqlite3* db, const char* sql)
{
    QString strText;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
        strText = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return strText;
}

} // namespace

CKdf KdfOf(sqlite3* db)
{
    CKdf kdf;
    // Text that is no number, or empty, becomes 0 here, which IsKnown rejects.
    kdf.nIterations = QueryText(db, "PRAGMA kdf_iter").toInt();
    const QString strAlgorithm = QueryText(db, "PRAGMA cipher_kdf_algorithm");
    if (strAlgorithm.isEmpty() || strAlgorithm == QLatin1String("PBKDF2_HMAC_SHA1"))
        kdf.digest = Digest::Sha1;
    else if (strAlgorithm == QLatin1String("PBKDF2_HMAC_SHA256"))
        kdf.digest = Digest::Sha256;
    else if (strAlgorithm == QLatin1String("PBKDF2_HMAC_SHA512"))
        kdf.digest = Digest::Sha512;
    // An algorithm of another name leaves the digest Unknown, and Derive then returns nothing.
    return kdf;
}

CKdf LibraryKdf()
{
    static CKdf kdf;
    static std::once_flag once;
    // Concurrent first callers wait for one query, and kdf is only read afterwards. If the
    // connection can't be opened or keyed, the default CKdf stays for the rest of the process, so
    // OpeningKey falls back to the password each time.
    std::call_once(once, [] {
        sqlite3* db = nullptr;
        // The pragmas report the settings a key would be derived with; nothing is derived.
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_key(db, "k", 1) == SQLITE_OK)
            kdf = KdfOf(db);
        // SQLite may hand back a handle even when opening failed, so it is closed in either case;
        // closing null does nothing.
        sqlite3_close(db);
    });
    return kdf;
}

QByteArray Derive(const QByteArray& password, const QByteArray& salt, const CKdf& kdf)
{
    if (!kdf.IsKnown())
        return {};
    QByteArray key(KeyBytes, '\0');
    const auto* pPassword = reinterpret_cast<const uint8_t*>(password.constData());
    const auto* pSalt = reinterpret_cast<const uint8_t*>(salt.constData());
    auto* pKey = reinterpret_cast<uint8_t*>(key.data());
    const auto nIterations = unsigned(kdf.nIterations);
    switch (kdf.digest) {
    case Digest::Sha1:
        pbkdf2_hmac_sha1(size_t(password.size()), pPassword, nIterations, size_t(salt.size()),
                         pSalt, KeyBytes, pKey);
        break;
    case Digest::Sha256:
        pbkdf2_hmac_sha256(size_t(password.size()), pPassword, nIterations, size_t(salt.size()),
                           pSalt, KeyBytes, pKey);
        break;
    case Digest::Sha512:
        pbkdf2_hmac_sha512(size_t(password.size()), pPassword, nIterations, size_t(salt.size()),
                           pSalt, KeyBytes, pKey);
        break;
    case Digest::Unknown:
        return {};
    }
    return key;
}

QByteArray RawKeyText(const QByteArray& key, const QByteArray& salt)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray text;
    // For a 32-byte key and a 16-byte salt: 3 + 2 * 48 = 99 characters, the 3 being x and the two
    // quotes.
    text.reserve(3 + 2 * (key.size() + salt.size()));
    text.append("x'");
    for (const QByteArray* bytes : {&key, &salt}) {
        for (const char c : *bytes) {
            // Through uchar because a plain char may be negative; the byte 0xAF gives 'a', then
            // 'f'.
            text.append(hex[(uchar(c) >> 4) & 0xf]);
            text.append(hex[uchar(c) & 0xf]);
        }
    }
    text.append('\'');
    return text;
}

QByteArray SaltOf(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(SaltBytes);
    return salt.size() == SaltBytes ? salt : QByteArray();
}

QByteArray OpeningKey(const QByteArray& password, const QString& strPath)
{
    // No key, or one given raw already in the library's own form.
    if (password.isEmpty() || password.startsWith("x'"))
        return password;
    const QByteArray salt = SaltOf(strPath);
    QByteArray key = salt.isEmpty() ? QByteArray() : Derive(password, salt, LibraryKdf());
    if (key.isEmpty())
        return password;
    QByteArray text = RawKeyText(key, salt);
    Secrets::Wipe(key);
    return text;
}

} // namespace FileKey
