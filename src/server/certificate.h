// The certificate of this installation's phone server: a self-signed key pair made once with
// OpenSSL and kept in the user's data folder (the key readable by the user alone), so a phone
// that accepted it once, checking its fingerprint against the one the window shows, meets the
// same certificate every time.
#pragma once

#include <optional>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

struct CServerIdentity
{
    QSslCertificate certificate;
    QSslKey key;
};

// The certificate and key kept in strFolder, made there first when they are missing or do not
// belong together. None with *pError (naming the file) when they can be neither read nor made.
std::optional<CServerIdentity> LoadServerIdentity(const QString& strFolder, QString* pError);
// The SHA-256 fingerprint as the browsers show it: pairs of upper-case hex digits, with colons.
QString Fingerprint(const QSslCertificate& certificate);
// The files in strFolder.
QString KeyFileName(const QString& strFolder);
QString CertificateFileName(const QString& strFolder);
