// Counting from phones under load, on loopback: 4 phones, each sending a count every 50 ms
// (20 a second) over its own TLS connection for a minute (SKLADOVKA_PHONES_SECONDS), into a
// file of 2,000 goods under TMPDIR, while the list as the phones' window reads it (all counts
// and the sums, at most every 200 ms) keeps up. Every count must be stored once. Reported: the
// median and 99th percentile of a request's latency, beside the bound: a bare Qt HTTP Server
// with the same certificate answering the same requests at once, with no work.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <vector>

#include "server/certificate.h"
#include "server/countserver.h"
#include "store/countstore.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/newdatabase.h"
#include "store/sheetstore.h"

namespace {

// Drives two servers with the same load and compares their latencies. Load runs the phones in a
// second thread while the main thread, which owns the servers and the database, keeps processing
// events; each phone writes into its own CResult, read only after that thread has ended. The main
// function fills a fresh file, measures the bare server, then pairs the phones with the real one
// and measures again. Finally the counts found in the file are compared with the answers that
// reported a stored count, and the exit code tells whether they agree.
constexpr int Phones = 4;
// A minute gives at most 60,000 / 50 = 1,200 counts from a phone.
constexpr int IntervalMs = 50;

// The tally of one phone. An answered request adds one latency and one to either nStored or
// nFailed; a skipped tick sends nothing and is in neither.
struct CResult
{
    std::vector<double> latencies; // ms
    int nSent = 0;
    int nStored = 0;
    int nSkipped = 0; // ticks when the phone's last count was still unanswered
    int nFailed = 0;
};

// One phone: a keep-alive TLS connection, a count every 50 ms unless one is still unanswered.
class CLoadPhone : public QObject
{
public:
    // The result is kept by reference, so it must outlive the phone and must not move in memory.
    CLoadPhone(quint16 nPort, QByteArray token, const QList<int>& rows, CResult& result)
        : m_nPort(nPort), m_token(std::move(token)), m_rows(rows), m_result(result)
    {
    }

    // Must run in the thread the phone was made in, as its socket and timer belong there. It
    // blocks until the connection is encrypted, for up to 10 seconds, and only then starts the
    // ticks, so the handshake is in no latency.
    void Start()
    {
        m_socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        connect(&m_socket, &QSslSocket::readyRead, this, &CLoadPhone::Read);
        m_socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_nPort);
        m_socket.waitForEncrypted(10000);
        connect(&m_timer, &QTimer::timeout, this, &CLoadPhone::Tick);
        // Qt's default coarse timer may be off by 5 percent; the precise one holds the 50 ms pace.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.start(IntervalMs);
    }
    // Ends the sending only; an answer still on its way is received and tallied by Read.
    void Stop() { m_timer.stop(); }
    bool Idle() const { return !m_bWaiting; }

private:
    void Tick()
    {
        // One request at a time per connection: this lets a single clock and flag serve, and the
        // next answer always belongs to the last request.
        if (m_bWaiting) {
            ++m_result.nSkipped;
            return;
        }
        // 16 random bytes, sent as 32 hex digits, give each count an id of its own, even when
        // goods and quantity repeat.
        QByteArray id(16, Qt::Uninitialized);
        QRandomGenerator::global()->generate(id.begin(), id.end());
        // Walks through the goods in order and starts over after the last, so the list of rows
        // must not be empty. Every phone begins at the first row, so the phones count the same
        // goods at about the same time.
        const QByteArray body =
            QJsonDocument(QJsonObject{{QStringLiteral("id"), QString::fromLatin1(id.toHex())},
                                      {QStringLiteral("goods"),
                                       m_rows.at(int(m_result.nSent % m_rows.size()))},
                                      {QStringLiteral("qty"), QStringLiteral("1")}})
                .toJson(QJsonDocument::Compact);
        // The request is written by hand; Content-Length must be the body's size in bytes, or the
        // server would misjudge where the request ends.
        m_socket.write("POST /api/count HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                       "Content-Type: application/json\r\nAuthorization: Bearer " +
                       m_token + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                       "\r\n\r\n" + body);
        m_bWaiting = true;
        // Started after the request is built and handed to the socket, so making the JSON is not
        // part of the latency.
        m_clock.start();
        ++m_result.nSent;
    }

    // An answer can arrive in several pieces, so the bytes are gathered in m_buffer and nothing is
    // decided until the headers and the whole body are there.
    void Read()
    {
        m_buffer += m_socket.readAll();
        const qsizetype nEnd = m_buffer.indexOf("\r\n\r\n");
        if (nEnd < 0)
            return;
        // Header names may come in any case, so they are searched in a lower-case copy; the body
        // is cut from the untouched buffer.
        const QByteArray head = m_buffer.left(nEnd).toLower();
        const qsizetype nLength = head.indexOf("content-length:");
        // 15 is the length of "content-length:". From "content-length: 15" the rest of the line
        // gives 15, the size of {"stored":true}; without the header the body is taken as empty.
        const int nBody = nLength < 0 ? 0 : head.mid(nLength + 15).split('\r').first().trimmed().toInt();
        if (m_buffer.size() < nEnd + 4 + nBody)
            return;
        const QByteArray body = m_buffer.mid(nEnd + 4, nBody);
        m_buffer.remove(0, nEnd + 4 + nBody);
        // Nanoseconds to milliseconds. Failed answers are timed as well.
        m_result.latencies.push_back(double(m_clock.nsecsElapsed()) / 1e6);
        // The search expects compact JSON, with no space after the colon; a 200 without this text
        // counts as failed.
        if (head.startsWith("http/1.1 200") && body.contains("\"stored\":true"))
            ++m_result.nStored;
        else
            ++m_result.nFailed;
        m_bWaiting = false;
    }

    quint16 m_nPort;
    QByteArray m_token;
    QList<int> m_rows;
    CResult& m_result;
    QSslSocket m_socket;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QByteArray m_buffer;
    bool m_bWaiting = false;
};

// Takes a copy because it sorts. The index is p times the count, cut to a whole number and held to
// the last element: of 4,800 values p = 0.5 picks index 2,400 and p = 1.0 picks 4,799, the
// maximum. No values give 0.
double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// The phones run in a thread of their own for nSeconds; the server answers on this one.
std::vector<CResult> Load(quint16 nPort, const std::vector<QByteArray>& tokens,
                          const QList<int>& rows, int nSeconds)
{
    // Made at full size before the phones start, since they hold references to its elements.
    std::vector<CResult> results(Phones);
    QThread thread;
    std::vector<std::unique_ptr<CLoadPhone>> phones;
    std::atomic<bool> bDone{false};
    QObject starter;
    // Calls and timers with starter as their context run in the new thread, so the phones are
    // created there and their sockets and timers belong to it.
    starter.moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(&starter, [&] {
        for (int i = 0; i < Phones; ++i) {
            phones.push_back(std::make_unique<CLoadPhone>(nPort, tokens[size_t(i)], rows, results[size_t(i)]));
            phones.back()->Start();
        }
        // The time starts once all phones have connected, as Start blocks until then.
        QTimer::singleShot(nSeconds * 1000, &starter, [&] {
            for (auto& phone : phones)
                phone->Stop();
            // The last answers.
            auto* pWait = new QTimer(&starter);
            // Looks every 10 ms whether each phone has its last answer, so that no request is left
            // out of the tally.
            QObject::connect(pWait, &QTimer::timeout, &starter, [&, pWait] {
                if (std::all_of(phones.begin(), phones.end(), [](auto& p) { return p->Idle(); })) {
                    pWait->stop();
                    // The phones are destroyed here, in their own thread, before the flag lets the
                    // other thread go on to end it.
                    phones.clear();
                    bDone = true;
                }
            });
            pWait->start(10);
        });
    });
    // The servers answer from this thread's event loop, so a plain wait for the thread here would
    // leave the phones without answers.
    while (!bDone)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    thread.quit();
    thread.wait();
    return results;
}

// Percentiles are taken over the latencies of all phones together, not averaged from one phone to
// the next.
void Report(const char* name, const std::vector<CResult>& results)
{
    std::vector<double> all;
    int nSent = 0, nStored = 0, nSkipped = 0, nFailed = 0;
    for (const CResult& r : results) {
        all.insert(all.end(), r.latencies.begin(), r.latencies.end());
        nSent += r.nSent;
        nStored += r.nStored;
        nSkipped += r.nSkipped;
        nFailed += r.nFailed;
    }
    std::printf("%-28s requests %6d  stored %6d  failed %3d  late ticks %4d  median %7.3f ms  "
                "p99 %7.3f ms  max %7.3f ms\n",
                name, nSent, nStored, nFailed, nSkipped, Percentile(all, 0.5),
                Percentile(all, 0.99), Percentile(all, 1.0));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Unset, not a number, zero or negative all give 60 seconds.
    const int nSeconds = qEnvironmentVariableIntValue("SKLADOVKA_PHONES_SECONDS") > 0
                             ? qEnvironmentVariableIntValue("SKLADOVKA_PHONES_SECONDS")
                             : 60;
    const QString strDir = QDir::tempPath() + QStringLiteral("/skladovka-bench-phones");
    // Each run starts from an empty folder, so counts of an earlier run cannot enter the
    // comparison at the end.
    QDir(strDir).removeRecursively();
    QDir().mkpath(strDir);
    const QString strPath = strDir + QStringLiteral("/phones.mdb");
    const QString strPassword = QStringLiteral("zrkadlovyprah");
    CreateDatabaseFile(strPath, strPassword, QDateTime::currentDateTime());
    CDaoDatabase db;
    db.Open(strPath, true, false, CDaoDatabase::ConnectText(strPassword));
    {
        CDaoRecordset set(&db);
        std::vector<CSheetRow> goods(2000);
        for (size_t i = 0; i < goods.size(); ++i) {
            goods[i].strNazov = QStringLiteral("Tovar %1").arg(i + 1);
            goods[i].cenaJ = 2.5f;
        }
        CSheetStore(set).AddGoodsAtEnd(1, goods, QStringLiteral("EUR"));
    }
    QList<int> rows;
    // The lambda returns the rows by value, so its record set is gone before the loop begins.
    for (const auto& row : [&] {
             CDaoRecordset set(&db);
             return CSheetStore(set).SheetRows(1);
         }())
        rows << row.nId;
    QString strError;
    const auto identity = LoadServerIdentity(strDir + QStringLiteral("/cert"), &strError);
    if (!identity) {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return 1;
    }
    std::printf("%d phones x %d counts/s for %d s on loopback, file under %s\n", Phones,
                1000 / IntervalMs, nSeconds, qPrintable(QDir::tempPath()));

    // The bound: the same requests answered at once by a bare server.
    {
        // The block ends the bare server before the real one starts. Port 0 lets the system choose
        // a free port, and the token "x" is never looked at by this route.
        QHttpServer bare;
        bare.route(QStringLiteral("/api/count"), QHttpServerRequest::Method::Post,
                   [] { return QHttpServerResponse(QJsonObject{{QStringLiteral("stored"), true}}); });
        bare.sslSetup(identity->certificate, identity->key);
        const quint16 nPort = bare.listen(QHostAddress::LocalHost, 0);
        Report("bare QHttpServer (bound)",
               Load(nPort, std::vector<QByteArray>(Phones, QByteArray("x")), rows, nSeconds));
    }

    CCountServer server(db, 1);
    if (!server.Start(QHostAddress::LocalHost, 0, *identity, &strError)) {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return 1;
    }
    // The phones' window's list: the counts stored since its last look, at most every 200 ms.
    QTimer list;
    list.setSingleShot(true);
    list.setInterval(200);
    qint64 nListReads = 0;
    double fListMs = 0;
    size_t nListed = 0;
    qint64 nLastListed = 0;
    // A running timer is not restarted, so a steady stream of counts cannot put the read off:
    // changes at 0, 50 and 100 ms lead to one read at about 200 ms.
    QObject::connect(&server, &CCountServer::CountsChanged, &list, [&] {
        if (!list.isActive())
            list.start();
    });
    QObject::connect(&list, &QTimer::timeout, &server, [&] {
        QElapsedTimer clock;
        clock.start();
        std::vector<CCountRecord> added = CCountStore(db).Counts(1, nLastListed);
        // The next read continues after this id, which relies on the last record having the
        // highest one.
        if (!added.empty())
            nLastListed = added.back().nId;
        nListed += added.size();
        fListMs = std::max(fListMs, double(clock.nsecsElapsed()) / 1e6);
        ++nListReads;
    });
    std::vector<QByteArray> tokens;
    for (int i = 0; i < Phones; ++i) {
        // Paired as the page pairs, through the API.
        QSslSocket socket;
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.Port());
        // The server shares this thread, so its side of the handshake advances only while events
        // are processed.
        while (!socket.isEncrypted())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QByteArray body = "{\"code\":\"" + server.PairingCode().toLatin1() + "\",\"name\":\"Telefon " +
                                QByteArray::number(i + 1) + "\"}";
        socket.write("POST /api/pair HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                     "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QByteArray answer;
        while (!answer.contains("\"token\":\"") || !answer.endsWith("}"))
            if (socket.waitForReadyRead(50) || true) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                answer += socket.readAll();
            }
        // 9 is the length of the searched text. In {"token":"ab"} it is found at 1, so the token
        // starts at 10 and ends before the quote at 12.
        const qsizetype n = answer.indexOf("\"token\":\"") + 9;
        tokens.push_back(answer.mid(n, answer.indexOf('"', n) - n));
    }
    const std::vector<CResult> results = Load(server.Port(), tokens, rows, nSeconds);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 300);
    QElapsedTimer settle;
    settle.start();
    // Twice the list's interval, so a read still pending when the load ended takes place before
    // the figures are printed.
    while (settle.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Report("phones' server", results);
    int nStored = 0;
    for (const CResult& r : results)
        nStored += r.nStored;
    // Read afresh from the database: more counts than stored answers would mean one was stored
    // twice, fewer that one was lost.
    const size_t nInFile = CCountStore(db).Counts(1).size();
    std::printf("counts in the file %zu (stored answers %d): %s; the list read %lld times, the last "
                "with %zu counts, the longest read %.2f ms\n",
                nInFile, nStored, nInFile == size_t(nStored) ? "each once" : "MISMATCH",
                nListReads, nListed, fListMs);
    // The server works on db, so it is stopped before db is closed.
    server.Stop();
    db.Close();
    return nInFile == size_t(nStored) ? 0 : 1;
}
