/*
 * Provides the key and self-signed certificate that the server identifies itself with, kept as two
 * PEM files in one folder. LoadServerIdentity first tries the stored pair through Read, which
 * accepts it only if both halves parse and match. Otherwise MakePair creates a new pair in memory,
 * WriteFile replaces each file in turn, and Read loads the result. Fingerprint turns a certificate
 * into text that people can compare.
 */
#include "server/certificate.h"

#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include "res/messages.h"

namespace {

// One deleter for the OpenSSL types used here, so that every early return releases what was made
// so far. unique_ptr skips it for a null pointer.
struct Free
{
    void operator()(EVP_PKEY* p) const noexcept { EVP_PKEY_free(p); }
    void operator()(X509* p) const noexcept { X509_free(p); }
    void operator()(BIO* p) const noexcept { BIO_free(p); }
    void operator()(X509_EXTENSION* p) const noexcept { X509_EXTENSION_free(p); }
    void operator()(BIGNUM* p) const noexcept { BN_free(p); }
};
template <class T> using Owned = std::unique_ptr<T, Free>;

// Copies the bytes out, because the memory behind data belongs to the BIO and goes away with it.
QByteArray BioBytes(BIO* bio)
{
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(n));
}

// Adds one extension given in OpenSSL's configuration syntax. The certificate is passed as both
// issuer and subject, as it signs itself. X509_add_ext stores a copy, so ext is still freed here;
// -1 appends it at the end.
bool AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

// A new P-256 key and a certificate of it signed by itself, valid for ten years, as PEM texts.
bool MakePair(QByteArray& key, QByteArray& cert)
{
    Owned<EVP_PKEY> pkey(EVP_EC_gen("P-256"));
    Owned<X509> x509(X509_new());
    Owned<BIGNUM> serial(BN_new());
    // 63 random bits keep the serial number positive and within eight bytes.
    if (!pkey || !x509 || !serial || BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1)
        return false;
    // Versions count from zero, so 2 means X.509 v3, which the extensions below require.
    X509_set_version(x509.get(), 2);
    BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(x509.get()));
    // Starts a day in the past, so a phone whose clock runs somewhat behind doesn't see a
    // certificate that is not valid yet.
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 10L * 365 * 24 * 3600);
    X509_set_pubkey(x509.get(), pkey.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("Skladovka"), -1, -1, 0);
    // Issuer equal to subject is what makes it self-signed. The name pointer belongs to the
    // certificate and is not freed.
    X509_set_issuer_name(x509.get(), name);
    // Signing comes last because the signature covers all the fields and extensions set before it.
    if (!AddExtension(x509.get(), NID_basic_constraints, "critical,CA:FALSE") ||
        !AddExtension(x509.get(), NID_key_usage, "critical,digitalSignature") ||
        !AddExtension(x509.get(), NID_ext_key_usage, "serverAuth") ||
        X509_sign(x509.get(), pkey.get(), EVP_sha256()) == 0)
        return false;
    Owned<BIO> keyBio(BIO_new(BIO_s_mem()));
    Owned<BIO> certBio(BIO_new(BIO_s_mem()));
    if (!keyBio || !certBio ||
        PEM_write_bio_PrivateKey(keyBio.get(), pkey.get(), nullptr, nullptr, 0, nullptr,
                                 nullptr) != 1 ||
        PEM_write_bio_X509(certBio.get(), x509.get()) != 1)
        return false;
    // The outputs are assigned only once both texts exist, so a failure leaves the caller's values
    // untouched.
    key = BioBytes(keyBio.get());
    cert = BioBytes(certBio.get());
    return true;
}

// bytes written whole to strPath under a temporary name beside it, synced, with the mode given
// from the first byte on (never wider for a moment), then renamed over it.
bool WriteFile(const QString& strPath, const QByteArray& bytes, mode_t mode)
{
    const QByteArray temp = QFile::encodeName(strPath + QStringLiteral(".novy"));
    ::unlink(temp.constData());
    // O_EXCL together with the unlink above ensures that the file is created here, so the mode
    // really applies; an existing file would keep its own.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    qsizetype nDone = 0;
    // write may take only part of the bytes, so the loop continues from nDone until all are out.
    while (nDone < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + nDone, size_t(bytes.size() - nDone));
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.constData());
            return false;
        }
        nDone += n;
    }
    // Syncing before the rename matters: the final name must not point to contents that haven't
    // reached the disk. Until the rename succeeds, the old file stays as it was.
    if (::fsync(fd) != 0 || ::close(fd) != 0 ||
        ::rename(temp.constData(), QFile::encodeName(strPath).constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

// Gives the stored pair, or nullopt if either file is missing, unreadable or doesn't fit the
// other.
std::optional<CServerIdentity> Read(const QString& strFolder)
{
    QFile keyFile(KeyFileName(strFolder));
    QFile certFile(CertificateFileName(strFolder));
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray keyPem = keyFile.read(64 * 1024);
    const QByteArray certPem = certFile.read(64 * 1024);
    // The two must belong together: a key left from another pair is made anew.
    Owned<BIO> keyBio(BIO_new_mem_buf(keyPem.constData(), int(keyPem.size())));
    // These BIOs read the arrays in place without copying, so keyPem and certPem must outlive
    // them.
    Owned<BIO> certBio(BIO_new_mem_buf(certPem.constData(), int(certPem.size())));
    if (!keyBio || !certBio)
        return std::nullopt;
    Owned<EVP_PKEY> pkey(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    Owned<X509> x509(PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr));
    if (!pkey || !x509 || X509_check_private_key(x509.get(), pkey.get()) != 1)
        return std::nullopt;
    CServerIdentity identity{QSslCertificate(certPem, QSsl::Pem),
                             QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey)};
    // Qt parses the PEM texts by itself, so its result is checked too, even though OpenSSL
    // accepted them.
    if (identity.certificate.isNull() || identity.key.isNull())
        return std::nullopt;
    return identity;
}

} // namespace

QString KeyFileName(const QString& strFolder)
{
    return QDir(strFolder).filePath(QStringLiteral("mobil-kluc.pem"));
}

QString CertificateFileName(const QString& strFolder)
{
    return QDir(strFolder).filePath(QStringLiteral("mobil-certifikat.pem"));
}

// The SHA-256 digest has 32 bytes, so this gives 64 uppercase hex digits as 32 pairs joined by
// colons, 95 characters in all.
QString Fingerprint(const QSslCertificate& certificate)
{
    const QByteArray hex = certificate.digest(QCryptographicHash::Sha256).toHex().toUpper();
    QStringList pairs;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        pairs << QString::fromLatin1(hex.mid(i, 2));
    return pairs.join(QLatin1Char(':'));
}

// Returns the identity, or nullopt with a message in pError, which may be null.
std::optional<CServerIdentity> LoadServerIdentity(const QString& strFolder, QString* pError)
{
    const QString strKey = KeyFileName(strFolder);
    if (QFileInfo::exists(strKey)) {
        // Whoever loosened the key's mode, it is the user's own secret again.
        ::chmod(QFile::encodeName(strKey).constData(), S_IRUSR | S_IWUSR);
        if (std::optional<CServerIdentity> identity = Read(strFolder))
            return identity;
    }
    // Reached when there is no key or the pair is unusable. The key is written first; if the
    // certificate then fails, the new key doesn't match an older certificate, Read refuses them
    // and the next call starts over. A new pair also means a new fingerprint.
    QByteArray key;
    QByteArray cert;
    if (!QDir().mkpath(strFolder) || !MakePair(key, cert) ||
        !WriteFile(strKey, key, S_IRUSR | S_IWUSR) ||
        !WriteFile(CertificateFileName(strFolder), cert, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH)) {
        if (pError)
            *pError = Msg::PhoneCertificateFailed.arg(QDir::toNativeSeparators(strKey));
        return std::nullopt;
    }
    ::chmod(QFile::encodeName(strFolder).constData(), S_IRWXU);
    // Reads the files back instead of using the pair in memory, so the caller gets exactly what
    // later calls will load.
    std::optional<CServerIdentity> identity = Read(strFolder);
    if (!identity && pError)
        *pError = Msg::PhoneCertificateFailed.arg(QDir::toNativeSeparators(strKey));
    return identity;
}
