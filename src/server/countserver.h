// The phones' HTTPS server: while the phones' window is open it serves the counting page and
// its JSON API to the phones of the shop's network, and stores each count through CCountStore
// into the stocktaking it was started for. A phone pairs with the one-time code of the QR code
// (128 random bits, a new one after each pairing) and gets a session token of its own; every
// other request is refused without a live session. Requests are size- and rate-limited, each
// field passes its check (server/countrequest.h) before it is used, and what a phone sends is
// only ever a bound value of the store's statements.
//
//   GET  /              the page (no data in it)
//   POST /api/pair      {"code", "name"}              -> {"token", "session", "blind"}
//   GET  /api/goods     (Bearer token)                -> {"blind", "places", "goods": [...]}
//   POST /api/count     {"id", "goods", "qty", "place"} -> {"stored": true|false}
//   POST /api/undo      {"id"}                        -> {"removed": true|false}
//   GET  /api/mine      (Bearer token)                -> {"counts": [...]} of this session
#pragma once

#include <chrono>
#include <QAbstractHttpServer>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <vector>

#include "server/certificate.h"
#include "store/countstore.h"

class CDaoDatabase;
class CLimitedSslServer;
class QTcpSocket;

class CCountServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    // Counts go into stocktaking nSheet of database, which outlives the server.
    CCountServer(CDaoDatabase& database, int nSheet, QObject* pParent = nullptr);
    ~CCountServer() override;

    // Listens on address (port 0: any free one) with the installation's certificate; false
    // with *pError when the port can't be had.
    bool Start(const QHostAddress& address, quint16 nPort, const CServerIdentity& identity,
               QString* pError);
    // Nothing listens any more, every connection is closed and every session ended.
    void Stop();
    bool IsListening() const;
    quint16 Port() const { return m_nPort; }
    QHostAddress Address() const { return m_address; }
    // The address a phone opens: the page with the one-time pairing code after "#", which the
    // browser never sends in a request.
    QUrl PairingUrl() const;
    QString PairingCode() const { return m_strPairing; }

    // Blind counting: no phone is shown the end or what was counted before.
    void SetBlind(bool bBlind) { m_bBlind = bBlind; }
    bool IsBlind() const { return m_bBlind; }
    // The places a count may name; none: the goods have no places.
    void SetPlaces(const QStringList& places) { m_places = places; }

    struct CPhone
    {
        QString strSession;
        QString strCounter;
        QString strAddress;
        QDateTime since;
        int nCounts = 0;
    };
    std::vector<CPhone> Phones() const;
    // The phone's session ended: its token is refused from now on.
    void EndSession(const QString& strSession);
    int SheetId() const { return m_nSheet; }

signals:
    void PairingChanged();
    void PhonesChanged();
    // A count stored; one taken back by its phone.
    void CountsChanged();
    void CountRemoved();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* pSocket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* pSocket) override;

private:
    struct CSession
    {
        CPhone phone;
        QByteArray tokenHash;
        // The request budget: a bucket of tokens refilled over time.
        double fTokens = 0;
        std::chrono::steady_clock::time_point refilled;
    };
    struct CReply
    {
        int nStatus = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };

    CReply Route(const QHttpServerRequest& request);
    CReply Page() const;
    CReply Pair(const QHttpServerRequest& request);
    CReply Goods(const CSession& session);
    CReply Count(const QHttpServerRequest& request, CSession& session);
    CReply Undo(const QHttpServerRequest& request, CSession& session);
    CReply Mine(const CSession& session);
    CSession* SessionOf(const QHttpServerRequest& request);
    bool Allow(CSession& session);
    bool AllowPairing(const QHostAddress& address);
    void NewPairingCode();
    static CReply JsonReply(const QJsonObject& object, int nStatus = 200);
    static CReply Error(int nStatus, const char* pszCode);
    bool SheetClosed();
    void Send(const QHttpServerRequest& request, QTcpSocket* pSocket, const CReply& reply);

    CDaoDatabase& m_database;
    int m_nSheet;
    CCountStore m_counts;
    QPointer<CLimitedSslServer> m_pTcp;
    QHostAddress m_address;
    quint16 m_nPort = 0;
    QString m_strPairing;
    bool m_bBlind = false;
    QStringList m_places;
    // By the SHA-256 of the token, so a token is never kept or compared as such.
    QHash<QByteArray, CSession> m_sessions;
    // Failed pairings by address: time of the window's start and how many in it.
    QHash<QString, std::pair<std::chrono::steady_clock::time_point, int>> m_pairingFailures;
    QByteArray m_page;
    QByteArray m_pagePolicy;
};
