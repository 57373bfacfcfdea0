// SQLCipher's key of a file's pages, derived here rather than by the library: the same PBKDF2 of
// the password over the file's salt (its first 16 bytes), with the library's iterations and
// HMAC, computed by Nettle, which keeps the HMAC's inner and outer states for all the rounds
// where OpenSSL 3 sets them up anew for each (a third of the time). The library then takes the
// derived key in its raw form, x'<key><salt>', and derives nothing itself.
#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace FileKey {

constexpr int SaltBytes = 16; // SQLCipher's salt, the first bytes of the file
constexpr int KeyBytes = 32;  // of its AES-256

// The HMAC of SQLCipher's PBKDF2.
enum class Digest
{
    Unknown, // a derivation we don't know: the library derives the key itself
    Sha1,
    Sha256,
    Sha512
};

struct CKdf
{
    int nIterations = 0;
    Digest digest = Digest::Unknown;

    bool IsKnown() const { return nIterations > 0 && digest != Digest::Unknown; }
    bool operator==(const CKdf& other) const
    {
        return nIterations == other.nIterations && digest == other.digest;
    }
};

// The derivation of a keyed connection: SQLCipher 4 names its algorithm, SQLCipher 3 has only
// PBKDF2 over HMAC-SHA1.
CKdf KdfOf(sqlite3* db);
// What the library derives a key with when a file is opened with a password: asked once of a
// keyed connection to no file.
CKdf LibraryKdf();

// The key of password over salt by kdf, KeyBytes long; empty for an unknown derivation.
QByteArray Derive(const QByteArray& password, const QByteArray& salt, const CKdf& kdf);
// key and salt as the library takes a raw key: x'<key><salt>' in hexadecimal.
QByteArray RawKeyText(const QByteArray& key, const QByteArray& salt);
// The first SaltBytes of the file; empty when it has fewer or can't be read.
QByteArray SaltOf(const QString& strPath);

// What opening strPath with password gives sqlite3_key: the raw key derived here, or the
// password itself when there is none (a file without a key), no salt to read or a derivation
// not known.
QByteArray OpeningKey(const QByteArray& password, const QString& strPath);

} // namespace FileKey
