// Keeping the database key out of places it could be read from later: no core file of the
// process (a crash would write its memory, the key with it, to the disk), and the copies of the
// key that the program owns overwritten once the library has taken it. Here too: the key a file
// is opened with (the default one, or the file's own password), how strong a typed password is,
// and the desktop's keyring, where a file's own password may be kept.
#pragma once

#include <QByteArray>
#include <QString>

namespace Secrets {

// Turns core dumps off for this process and the ones it starts, and makes it non-dumpable, so
// no other process of the user reads its memory either. The first thing the program does.
void NoCoreDumps();

// Overwrites the bytes of a copy of the key, then empties it. A shared copy is only let go:
// overwriting it would change the other holder's value.
void Wipe(QByteArray& bytes) noexcept;
void Wipe(QString& strText) noexcept;

// The key of one file: its password, held in a buffer of its own and overwritten when it goes.
// Moved, or copied on purpose (Copy), never converted to anything shown.
class CKey
{
public:
    CKey() = default;
    // Takes the typed text and wipes it.
    static CKey Take(QString& strTyped);
    ~CKey() { Wipe(m_strPassword); }
    CKey(CKey&& other) noexcept : m_strPassword(std::move(other.m_strPassword)) {}
    CKey& operator=(CKey&& other) noexcept
    {
        if (this != &other) {
            Wipe(m_strPassword);
            m_strPassword = std::move(other.m_strPassword);
        }
        return *this;
    }
    CKey(const CKey&) = delete;
    CKey& operator=(const CKey&) = delete;

    CKey Copy() const;
    bool IsEmpty() const { return m_strPassword.isEmpty(); }
    // The password as SQLCipher takes it (the store's openings); not for showing.
    const QString& Password() const { return m_strPassword; }
    bool operator==(const CKey& other) const;
    bool operator!=(const CKey& other) const { return !(*this == other); }
    void Clear() noexcept { Wipe(m_strPassword); }

private:
    QString m_strPassword;
};

// The key of every file without a password of its own: the setting database/password, by
// default the program's built-in one. Anyone with the program opens such a file.
CKey DefaultKey();
// Whether a key is the default one: the file has no password of its own.
bool IsDefault(const CKey& key);

// A file's identity for the keyring, read before any key: the SQLCipher salt (the file's first
// 16 bytes, random for each file made or re-keyed), as hex; empty when the file is too short.
// It names the file, not its place: a file moved or renamed keeps it, and a copy (Save As, a
// backup) shares it, as it shares the key.
QString FileIdentity(const QString& strPath);

// A typed password of a file's own.
inline constexpr int kMinPasswordLength = 8;
enum class Strength
{
    TooShort,
    Weak,
    Fair,
    Strong,
};
Strength StrengthOf(const QString& strPassword);

// The desktop's keyring through QtKeychain: the Secret Service (GNOME and others) or KWallet.
// Never an insecure fallback: where no keyring answers, nothing is kept.
namespace Keyring {
enum class Result
{
    Found,
    Missing,
    Unavailable, // no keyring answers on this desktop (or it was not unlocked)
};
// Whether a keyring answers on this desktop.
bool Available();
// The password kept for a file's identity.
Result Read(const QString& strIdentity, CKey* pKey);
// Keeps the password of a file. False when no keyring took it.
bool Store(const QString& strIdentity, const CKey& key);
void Remove(const QString& strIdentity);
} // namespace Keyring

} // namespace Secrets
