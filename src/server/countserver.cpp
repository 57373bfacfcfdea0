/*
 * Answers the phones over HTTPS for one stocktaking. Start opens a guarded TLS socket and binds
 * it; each request then goes through handleRequest to Route, which picks a handler, and the CReply
 * it returns is written by Send. Pair trades the current pairing code for a token and puts a
 * session into m_sessions under the token's hash; the goods, count, undo and own-counts handlers
 * run only for a session found there and within its request budget. Changes to sessions, counts
 * and the pairing code are announced by signals, and Stop drops the socket and all sessions
 * together.
 */
#include "server/countserver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

#include "res/pagetexts.h"
#include "server/countrequest.h"
#include "sheet/figures.h"
#include "store/daoexception.h"
#include "store/daorecordset.h"
#include "store/sheetstore.h"

using Clock = std::chrono::steady_clock;

// The page lies in the resources of the static skladovka_res; outside any namespace, as
// Q_INIT_RESOURCE requires.
static void InitPageResource()
{
    // Resources in a static library are not registered by themselves, so without this call the
    // page's file would not be found under its resource path.
    Q_INIT_RESOURCE(skladovka);
}

namespace {

// A phone sends a count a second or so; a burst of a queue sent again after the Wi-Fi came
// back may be more. Beyond these a session is told to wait.
constexpr double RequestsPerSecond = 50;
// The bucket's size: a session may send 200 requests at once, and an emptied bucket is full again
// after 200 / 50 = 4 seconds.
constexpr double RequestBurst = 200;
// Pairings that fail from one address within a minute.
constexpr int PairingFailures = 10;
constexpr int MaxSessions = 50;
constexpr int MaxConnections = 64;
// An idle connection is closed after this.
constexpr int IdleMs = 60 * 1000;

// Gives nBytes random bytes from the system's generator as text. The URL form of Base64 without
// padding needs no escaping in a URL fragment or a header; 16 bytes become 22 characters, 32 bytes
// become 43.
QString RandomText(int nBytes)
{
    QByteArray bytes(nBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Both texts compared in a time that does not tell where they differ.
bool SameSecret(const QByteArray& a, const QByteArray& b)
{
    // Hashing first makes both sides 32 bytes long, so the loop below runs the same number of
    // steps whatever the lengths of the texts.
    const QByteArray ha = Sha256(a);
    const QByteArray hb = Sha256(b);
    // Differences are gathered with OR and judged only after the last byte; leaving the loop at
    // the first difference would make its time depend on where that lies.
    unsigned char diff = 0;
    for (int i = 0; i < ha.size(); ++i)
        diff |= static_cast<unsigned char>(ha[i] ^ hb[i]);
    return diff == 0;
}

QByteArray Json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A CSP source for an inline block of the page: the hash of exactly its text.
QByteArray InlineHash(const QByteArray& page, const QByteArray& open, const QByteArray& close)
{
    // Takes the first block only, and the open tag must match to the letter: a tag with attributes
    // is not found and gives an empty source. The hash covers every byte between the tags, white
    // space included, as the browser computes it.
    const qsizetype nStart = page.indexOf(open);
    const qsizetype nEnd = page.indexOf(close, nStart);
    if (nStart < 0 || nEnd < 0)
        return QByteArray();
    const QByteArray block = page.mid(nStart + open.size(), nEnd - nStart - open.size());
    return "'sha256-" + Sha256(block).toBase64() + "'";
}

} // namespace

// The listening socket: TLS, and a guard on each connection that closes it when it sends more
// than a request may hold before it is answered, or stays idle. Qt's HTTP server reads a
// request whole before it hands it on; the guard stops a body of megabytes long before that.
class CLimitedSslServer : public QSslServer
{
public:
    using QSslServer::QSslServer;

    // The HTTP server takes its sockets from here, so each one is counted and guarded before the
    // server connects to it. A socket over the limit is dropped and the next one tried; null means
    // that no connection is waiting.
    QTcpSocket* nextPendingConnection() override
    {
        while (QTcpSocket* pSocket = QSslServer::nextPendingConnection()) {
            if (m_nOpen >= MaxConnections) {
                pSocket->abort();
                pSocket->deleteLater();
                continue;
            }
            Guard(pSocket);
            return pSocket;
        }
        return nullptr;
    }

    void CloseAll()
    {
        close();
        for (QTcpSocket* pSocket : findChildren<QTcpSocket*>())
            pSocket->abort();
    }

private:
    void Guard(QTcpSocket* pSocket)
    {
        ++m_nOpen;
        auto* pIdle = new QTimer(pSocket);
        pIdle->setSingleShot(true);
        pIdle->start(IdleMs);
        // The lambdas below copy what they capture, so the total and the flag are held by shared
        // pointers: the reading and the writing side must see the same total. They are freed with
        // the socket's connections.
        auto nUnanswered = std::make_shared<qint64>(0);
        auto bRefused = std::make_shared<bool>(false);
        connect(pIdle, &QTimer::timeout, pSocket, &QTcpSocket::abort);
        // Runs before the HTTP server's own reading, which connects after this.
        connect(pSocket, &QIODevice::readyRead, pSocket, [=] {
            // Only arriving data restarts the timer; a connection that sends nothing for 60
            // seconds is aborted.
            pIdle->start(IdleMs);
            if (*bRefused) {
                pSocket->readAll();
                return;
            }
            *nUnanswered += pSocket->bytesAvailable();
            // The total runs over several arrivals: 40 KiB, and 30 KiB more after those were read,
            // make 70 KiB and pass the 64 KiB allowed, though neither part does alone.
            if (*nUnanswered <= CountRequest::MaxUnanswered)
                return;
            *bRefused = true;
            // Emptying the buffer leaves the HTTP server's slot, which runs after this one,
            // nothing to parse. The answer is therefore written by hand here, and bRefused makes
            // later arrivals be thrown away.
            pSocket->readAll();
            const QByteArray body = Json({{QStringLiteral("error"), QStringLiteral("too-large")}});
            pSocket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: application/json\r\n"
                           "Connection: close\r\nContent-Length: " +
                           QByteArray::number(body.size()) + "\r\n\r\n" + body);
            pSocket->disconnectFromHost();
            // disconnectFromHost first waits for the answer to be sent, which a peer that stops
            // reading could hold up. The socket is the timer's context, so nothing fires if it is
            // gone by then.
            QTimer::singleShot(2000, pSocket, &QTcpSocket::abort);
        });
        // Bytes going out mean that an answer is under way, so the next request on a kept-open
        // connection starts with a full allowance.
        connect(pSocket, &QIODevice::bytesWritten, pSocket, [=] { *nUnanswered = 0; });
        // A place is freed when the socket is destroyed, not when it disconnects, so m_nOpen also
        // counts sockets still waiting for deleteLater.
        connect(pSocket, &QObject::destroyed, this, [this] { --m_nOpen; });
        connect(pSocket, &QAbstractSocket::disconnected, pSocket, &QObject::deleteLater);
    }

    int m_nOpen = 0;
};

CCountServer::CCountServer(CDaoDatabase& database, int nSheet, QObject* pParent)
    : QAbstractHttpServer(pParent), m_database(database), m_nSheet(nSheet), m_counts(database)
{
    InitPageResource();
    QFile file(QStringLiteral(":/phone/index.html"));
    if (file.open(QIODevice::ReadOnly))
        m_page = file.readAll();
    // The page's texts in the language of the program, as a JSON object its script reads.
    QJsonObject texts;
    for (const Res::CPageText& text : Res::CPageTexts())
        texts.insert(QLatin1String(text.pszKey), Res::Tr(text.pszText));
    QByteArray json = Json(texts);
    // A "</script>" inside a text would end the page's script block early. In JSON "<\/" reads
    // back as "</", so the script still gets the text unchanged.
    json.replace("</", "<\\/");
    m_page.replace("{\"__texts__\":0}", json);
    // Must come after the texts are put in: the hashes cover the blocks as they are sent, and any
    // later change to m_page would make the browser refuse its script or style.
    m_pagePolicy = "default-src 'none'; script-src " + InlineHash(m_page, "<script>", "</script>") +
                   "; style-src " + InlineHash(m_page, "<style>", "</style>") +
                   "; connect-src 'self'; img-src 'self' data:; media-src 'self' blob:; "
                   "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
    NewPairingCode();
}

CCountServer::~CCountServer()
{
    Stop();
}

bool CCountServer::Start(const QHostAddress& address, quint16 nPort,
                         const CServerIdentity& identity, QString* pError)
{
    // Starting again ends the running server and its sessions first, so phones paired before must
    // pair again.
    Stop();
    auto* pTcp = new CLimitedSslServer(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(identity.certificate);
    config.setPrivateKey(identity.key);
    config.setProtocol(QSsl::TlsV1_2OrLater);
    // Phones are not asked for a certificate of their own; they are told apart by the pairing code
    // and the token.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    pTcp->setSslConfiguration(config);
    if (!pTcp->listen(address, nPort)) {
        if (pError)
            *pError = pTcp->errorString();
        delete pTcp;
        return false;
    }
    // Handed to the HTTP server only once it listens; until then a failed start can simply delete
    // it.
    bind(pTcp);
    m_pTcp = pTcp;
    m_address = address;
    // Read back from the socket, because with nPort 0 the system chooses the port and PairingUrl
    // needs the real one.
    m_nPort = pTcp->serverPort();
    return true;
}

void CCountServer::Stop()
{
    if (m_pTcp) {
        m_pTcp->CloseAll();
        m_pTcp->deleteLater();
        // Cleared at once, as the object itself lives on until the event loop deletes it;
        // IsListening is false from here. The pairing code and the counts of failed pairings are
        // kept.
        m_pTcp = nullptr;
    }
    const bool bHadSessions = !m_sessions.isEmpty();
    m_sessions.clear();
    if (bHadSessions)
        emit PhonesChanged();
}

bool CCountServer::IsListening() const
{
    return m_pTcp && m_pTcp->isListening();
}

QUrl CCountServer::PairingUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_address.toString());
    url.setPort(m_nPort);
    url.setPath(QStringLiteral("/"));
    url.setFragment(m_strPairing);
    return url;
}

std::vector<CCountServer::CPhone> CCountServer::Phones() const
{
    std::vector<CPhone> phones;
    for (const CSession& session : m_sessions)
        phones.push_back(session.phone);
    // The hash gives its sessions in no particular order, so the list is sorted by the time of
    // pairing.
    std::sort(phones.begin(), phones.end(),
              [](const CPhone& a, const CPhone& b) { return a.since < b.since; });
    return phones;
}

void CCountServer::EndSession(const QString& strSession)
{
    // The sessions are keyed by token hash, while strSession is the separate id that may be shown,
    // so the entry has to be searched for. The loop must end after erase, which invalidates the
    // iterator.
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
        if (it->phone.strSession == strSession) {
            m_sessions.erase(it);
            emit PhonesChanged();
            return;
        }
    }
}

void CCountServer::NewPairingCode()
{
    // Replacing the text is all that voids the old code, since Pair compares with the current one
    // only. Sessions already open are not touched.
    m_strPairing = RandomText(16);
    emit PairingChanged();
}

bool CCountServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* pSocket)
{
    CReply reply;
    try {
        // Returns true for every request, unknown paths included, because Route gives those its
        // own 404. Only a CDaoException is turned into an answer here.
        reply = Route(request);
    } catch (const CDaoException&) {
        // The file refused the write (full disk, ...): the phone keeps the count and sends it
        // again.
        reply = Error(503, "store");
    }
    Send(request, pSocket, reply);
    return true;
}

void CCountServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* pSocket)
{
    Send(request, pSocket, Error(404, "not-found"));
}

void CCountServer::Send(const QHttpServerRequest& request, QTcpSocket* pSocket, const CReply& reply)
{
    QHttpServerResponder responder = makeResponder(request, pSocket);
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.nStatus);
    // The content type tells the page from the API's answers; only the page gets the content
    // policy and the leave to use the camera.
    if (reply.contentType == "text/html; charset=utf-8") {
        responder.write(reply.body,
                        {{"Content-Type", reply.contentType},
                         {"Content-Security-Policy", m_pagePolicy},
                         {"Cache-Control", "no-store"},
                         {"X-Content-Type-Options", "nosniff"},
                         {"Referrer-Policy", "no-referrer"},
                         {"Permissions-Policy", "camera=(self)"}},
                        status);
        return;
    }
    responder.write(reply.body,
                    {{"Content-Type", reply.contentType},
                     {"Cache-Control", "no-store"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Referrer-Policy", "no-referrer"}},
                    status);
}

CCountServer::CReply CCountServer::JsonReply(const QJsonObject& object, int nStatus)
{
    CReply reply;
    reply.nStatus = nStatus;
    reply.body = Json(object);
    return reply;
}

CCountServer::CReply CCountServer::Error(int nStatus, const char* pszCode)
{
    return JsonReply({{QStringLiteral("error"), QLatin1String(pszCode)}}, nStatus);
}

bool CCountServer::SheetClosed()
{
    // The file itself refuses a count of a closed stocktaking too; this answers the phone why.
    CDaoRecordset set(&m_database);
    return CSheetStore(set).IsClosed(m_nSheet);
}

CCountServer::CReply CCountServer::Route(const QHttpServerRequest& request)
{
    const QString strPath = request.url().path();
    const auto method = request.method();
    // A body between the two limits ends here: one of 20 KiB passes the connection's 64 KiB guard
    // but is more than the 16 KiB a request may hold.
    if (request.body().size() > CountRequest::MaxBody)
        return Error(413, "too-large");
    if (strPath == QLatin1String("/") || strPath == QLatin1String("/index.html")) {
        if (method != QHttpServerRequest::Method::Get)
            return Error(405, "method");
        return Page();
    }
    if (!strPath.startsWith(QLatin1String("/api/")))
        return Error(404, "not-found");
    const bool bPost = method == QHttpServerRequest::Method::Post;
    // A plain form on another site can't send this type without the browser asking first, and no
    // answer here grants that. Comparing the start lets "application/json; charset=utf-8" through.
    if (bPost && !request.value("Content-Type").startsWith("application/json"))
        return Error(415, "content-type");
    if (strPath == QLatin1String("/api/pair"))
        return bPost ? Pair(request) : Error(405, "method");
    // Pairing is answered above, as a new phone has no session yet. The pointer leads into
    // m_sessions and is good only until an entry is inserted or erased, so the handlers below must
    // do neither while they still use it.
    CSession* pSession = SessionOf(request);
    if (!pSession)
        return Error(401, "session");
    if (!Allow(*pSession))
        return Error(429, "slow-down");
    if (strPath == QLatin1String("/api/goods"))
        return method == QHttpServerRequest::Method::Get ? Goods(*pSession) : Error(405, "method");
    if (strPath == QLatin1String("/api/mine"))
        return method == QHttpServerRequest::Method::Get ? Mine(*pSession) : Error(405, "method");
    if (strPath == QLatin1String("/api/count"))
        return bPost ? Count(request, *pSession) : Error(405, "method");
    if (strPath == QLatin1String("/api/undo"))
        return bPost ? Undo(request, *pSession) : Error(405, "method");
    return Error(404, "not-found");
}

CCountServer::CReply CCountServer::Page() const
{
    CReply reply;
    reply.body = m_page;
    reply.contentType = "text/html; charset=utf-8";
    return reply;
}

CCountServer::CSession* CCountServer::SessionOf(const QHttpServerRequest& request)
{
    const QByteArray header = request.value("Authorization");
    // "Bearer " is seven characters, which mid(7) cuts off below. The rest is hashed, since the
    // hash is the key under which Pair stored the session.
    if (!header.startsWith("Bearer ") || header.size() > 200)
        return nullptr;
    const auto it = m_sessions.find(Sha256(header.mid(7).trimmed()));
    return it == m_sessions.end() ? nullptr : &*it;
}

bool CCountServer::Allow(CSession& session)
{
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - session.refilled).count();
    // Refills for the time passed, up to the bucket's size: 0.1 seconds add 5 tokens, while 10
    // seconds would add 500 but stop at 200.
    session.fTokens = std::min(RequestBurst, session.fTokens + seconds * RequestsPerSecond);
    // Moved on for a refused request too, because the time is already counted in fTokens: two
    // tries 10 ms apart add 0.5 each and together make up the one token needed.
    session.refilled = now;
    if (session.fTokens < 1)
        return false;
    session.fTokens -= 1;
    return true;
}

bool CCountServer::AllowPairing(const QHostAddress& address)
{
    const auto it = m_pairingFailures.find(address.toString());
    if (it == m_pairingFailures.end())
        return true;
    // The minute runs from the first failure, not the latest. Once it is over the entry is dropped
    // and the count starts anew; until then the tenth failure shuts the address out, even with the
    // right code.
    if (Clock::now() - it->first > std::chrono::minutes(1)) {
        m_pairingFailures.erase(it);
        return true;
    }
    return it->second < PairingFailures;
}

CCountServer::CReply CCountServer::Pair(const QHttpServerRequest& request)
{
    const QHostAddress address = request.remoteAddress();
    if (!AllowPairing(address))
        return Error(429, "slow-down");
    const std::optional<QJsonObject> object = CountRequest::Object(request.body());
    if (!object)
        return Error(400, "json");
    const QJsonValue code = object->value(QLatin1String("code"));
    // The code is judged before the name, so a wrong one gets the same answer whatever else was
    // sent. A body that is no JSON object has returned earlier and does not count as a failure.
    if (!code.isString() || code.toString().size() > 64 ||
        !SameSecret(code.toString().toLatin1(), m_strPairing.toLatin1())) {
        auto& failures = m_pairingFailures[address.toString()];
        // operator[] makes a missing entry with a count of 0, which marks the first failure and so
        // the start of the minute.
        if (failures.second == 0)
            failures.first = Clock::now();
        ++failures.second;
        return Error(403, "pairing");
    }
    const std::optional<QString> name =
        CountRequest::Text(object->value(QLatin1String("name")), CountRequest::MaxName);
    if (!name)
        return Error(400, "name");
    // Tested before the code is replaced: a phone refused for its name or for lack of room can try
    // again with the same code.
    if (m_sessions.size() >= MaxSessions)
        return Error(503, "full");
    // The code is used up: the next phone scans the next one.
    NewPairingCode();
    const QString strToken = RandomText(32);
    CSession session;
    session.phone.strSession = RandomText(12);
    session.phone.strCounter = *name;
    session.phone.strAddress = address.toString();
    session.phone.since = QDateTime::currentDateTime();
    // Only the hash is kept. The token itself leaves in this one answer, so a phone that loses it
    // has to pair again.
    session.tokenHash = Sha256(strToken.toLatin1());
    session.fTokens = RequestBurst;
    session.refilled = Clock::now();
    m_sessions.insert(session.tokenHash, session);
    emit PhonesChanged();
    return JsonReply({{QStringLiteral("token"), strToken},
                      {QStringLiteral("session"), session.phone.strSession},
                      {QStringLiteral("name"), *name},
                      {QStringLiteral("blind"), m_bBlind}});
}

CCountServer::CReply CCountServer::Goods(const CSession&)
{
    CDaoRecordset set(&m_database);
    CSheetStore store(set);
    const std::vector<CSheetRow> rows = store.SheetRows(m_nSheet);
    const std::map<int, double> sums = m_counts.Sums(m_nSheet);
    QJsonArray goods;
    for (const CSheetRow& row : rows) {
        if (row.bCounter)
            continue;
        QJsonObject item{{QStringLiteral("id"), row.nId},
                         {QStringLiteral("name"), row.strNazov},
                         {QStringLiteral("ean"), row.strEan},
                         {QStringLiteral("unit"), row.strJednotka},
                         {QStringLiteral("place"), row.strMiesto}};
        // In blind counting both fields are left out rather than sent as zero. Otherwise a missing
        // "counted" means that the row has no sum yet, which differs from a sum of 0.
        if (!m_bBlind) {
            if (!IsEmptyFigure(row.koniecKs))
                item.insert(QStringLiteral("end"), FormatFigure(row.koniecKs));
            const auto it = sums.find(row.nId);
            if (it != sums.end())
                item.insert(QStringLiteral("counted"), FormatFigure(it->second));
        }
        goods.append(item);
    }
    return JsonReply({{QStringLiteral("blind"), m_bBlind},
                      {QStringLiteral("places"), QJsonArray::fromStringList(m_places)},
                      {QStringLiteral("goods"), goods}});
}

CCountServer::CReply CCountServer::Count(const QHttpServerRequest& request, CSession& session)
{
    const std::optional<QJsonObject> object = CountRequest::Object(request.body());
    if (!object)
        return Error(400, "json");
    const std::optional<QString> countId =
        CountRequest::CountId(object->value(QLatin1String("id")));
    if (!countId)
        return Error(400, "id");
    const std::optional<int> rowId = CountRequest::RowId(object->value(QLatin1String("goods")));
    if (!rowId)
        return Error(400, "goods");
    const std::optional<float> quantity =
        CountRequest::Quantity(object->value(QLatin1String("qty")));
    if (!quantity)
        return Error(400, "quantity");
    QString strPlace;
    const QJsonValue place = object->value(QLatin1String("place"));
    // With places set, the trimmed text must equal one of them, upper and lower case included.
    // Without places, a missing, null or empty value is accepted and any other is refused, not
    // silently dropped.
    if (!m_places.isEmpty()) {
        const std::optional<QString> text = CountRequest::Text(place, CountRequest::MaxPlace);
        if (!text || !m_places.contains(*text))
            return Error(400, "place");
        strPlace = *text;
    } else if (!place.isUndefined() && !place.isNull() &&
               !(place.isString() && place.toString().isEmpty())) {
        return Error(400, "place");
    }
    if (SheetClosed())
        return Error(409, "closed");
    CCountRecord record;
    record.nRowId = *rowId;
    // Name and session come from the pairing, not from the request, so a count is stored under the
    // phone that sent it.
    record.strCounter = session.phone.strCounter;
    record.strSession = session.phone.strSession;
    record.strPlace = strPlace;
    record.quantity = *quantity;
    record.time = QDateTime::currentDateTime();
    record.strCountId = *countId;
    // A count sent again (its id already stored) is answered as not stored, and changes nothing.
    const CCountStore::AddResult result = m_counts.Add(m_nSheet, record);
    // The id was well formed but names no row of this stocktaking, hence 404; a malformed one got
    // 400 above with the same code word.
    if (result == CCountStore::AddResult::NoSuchRow)
        return Error(404, "goods");
    const bool bStored = result == CCountStore::AddResult::Stored;
    if (bStored) {
        // The session is changed before the signals and not used after them, because a slot that
        // ends the session would erase it.
        ++session.phone.nCounts;
        emit CountsChanged();
        emit PhonesChanged();
    }
    return JsonReply({{QStringLiteral("stored"), bStored}});
}

CCountServer::CReply CCountServer::Undo(const QHttpServerRequest& request, CSession& session)
{
    const std::optional<QJsonObject> object = CountRequest::Object(request.body());
    if (!object)
        return Error(400, "json");
    const std::optional<QString> countId =
        CountRequest::CountId(object->value(QLatin1String("id")));
    if (!countId)
        return Error(400, "id");
    if (SheetClosed())
        return Error(409, "closed");
    // The session's id goes along with the count's id, and a count not removed is no error: the
    // answer is still 200, with "removed" false.
    const bool bRemoved = m_counts.RemoveOwn(m_nSheet, session.phone.strSession, *countId);
    if (bRemoved) {
        session.phone.nCounts = std::max(0, session.phone.nCounts - 1);
        emit CountRemoved();
        emit PhonesChanged();
    }
    return JsonReply({{QStringLiteral("removed"), bRemoved}});
}

CCountServer::CReply CCountServer::Mine(const CSession& session)
{
    QJsonArray counts;
    for (const CCountRecord& record : m_counts.Counts(m_nSheet)) {
        // The store gives the counts of the whole stocktaking, so those of other sessions are
        // skipped here. A phone that pairs again has a new session id and no longer sees its
        // earlier counts.
        if (record.strSession != session.phone.strSession)
            continue;
        counts.append(QJsonObject{{QStringLiteral("id"), record.strCountId},
                                  {QStringLiteral("goods"), record.nRowId},
                                  {QStringLiteral("qty"), FormatFigure(record.quantity)},
                                  {QStringLiteral("place"), record.strPlace}});
    }
    return JsonReply({{QStringLiteral("counts"), counts}});
}
