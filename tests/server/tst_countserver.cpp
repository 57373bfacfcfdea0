// The phones' server on 127.0.0.1, driven as the page drives it: pairing, two phones counting
// the same goods at once, a count sent again after its connection dropped, a stopped server,
// and the requests it must refuse, each with its status and nothing stored. The file is a real
// one, read back through the store.
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <sys/stat.h>

#include "common/testdb.h"
#include "common/testmain.h"
#include "server/certificate.h"
#include "server/countserver.h"
#include "store/countstore.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/daorecordset.h"
#include "store/sheetstore.h"

namespace {

// What one finished request leaves behind once its QNetworkReply is gone. nStatus stays 0 when no
// HTTP response arrived, and json is an empty object when the body isn't a JSON object, so looking
// up a key then gives false, 0 or empty text instead of failing.
struct CAnswer
{
    int nStatus = 0;
    QJsonObject json;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray policy;
};

// 16 random bytes written as 32 lowercase hex digits. Each call gives a new id, so a test of a
// repeated count must keep the id, or the whole body, and send it again.
QString CountId()
{
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::global()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex());
}

// A phone: its own connection manager (as a browser context has) and its session's token.
class CPhone
{
public:
    // The expected certificate is kept for the check in Start; a phone has no session until Pair
    // fills m_token.
    explicit CPhone(const QSslCertificate& expected) : m_expected(expected) {}

    // Sends the request and returns without waiting, so several can be in flight at once. The
    // caller hands the reply to Finish, which reads it and schedules its deletion. With m_token
    // empty no Authorization header goes out, which is how a phone without a session is played.
    QNetworkReply* Start(quint16 nPort, const QByteArray& method, const QString& strPath,
                         const QByteArray& body = QByteArray(),
                         const QByteArray& contentType = "application/json")
    {
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(nPort).arg(strPath)));
        if (!body.isEmpty() || method == "POST")
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        if (!m_token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + m_token);
        QNetworkReply* pReply = m_manager.sendCustomRequest(request, method, body);
        // Only the certificate made for the server is let through.
        QObject::connect(pReply, &QNetworkReply::sslErrors, pReply, [this, pReply] {
            // Any other certificate leaves the SSL errors standing and the request fails.
            // ignoreSslErrors works only while sslErrors is being handled, so this has to stay a
            // direct connection.
            if (pReply->sslConfiguration().peerCertificate() == m_expected)
                pReply->ignoreSslErrors();
        });
        return pReply;
    }

    // Waits for the reply, copies out what the tests look at and gives the reply up: the pointer
    // must not be used afterwards. After 20 seconds it stops waiting and reads whatever is there,
    // so a silent server shows as status 0 and not as a hanging test.
    static CAnswer Finish(QNetworkReply* pReply)
    {
        // A reply may have finished while the loop ran for an earlier one. Its finished signal
        // would not come again, and without this check the wait would last the full 20 seconds.
        if (!pReply->isFinished()) {
            QEventLoop loop;
            QObject::connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            // The loop is the timer's context, so a timer still running when the reply comes first
            // is dropped together with the loop.
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        CAnswer answer;
        answer.nStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = pReply->readAll();
        // Text that doesn't parse gives a null document, whose object() is empty; the raw text
        // remains in body.
        answer.json = QJsonDocument::fromJson(answer.body).object();
        answer.error = pReply->error();
        answer.policy = pReply->rawHeader("Content-Security-Policy");
        pReply->deleteLater();
        return answer;
    }

    CAnswer Send(quint16 nPort, const QByteArray& method, const QString& strPath,
                 const QByteArray& body = QByteArray(),
                 const QByteArray& contentType = "application/json")
    {
        return Finish(Start(nPort, method, strPath, body, contentType));
    }

    // Reads the code straight from the server object, as if the QR code had just been scanned. The
    // token is overwritten whatever the answer: a refused pairing carries none, so m_token becomes
    // empty and an earlier session's token is lost.
    CAnswer Pair(CCountServer& server, const QString& strName)
    {
        const CAnswer answer =
            Send(server.Port(), "POST", QStringLiteral("/api/pair"),
                 QJsonDocument(QJsonObject{{QStringLiteral("code"), server.PairingCode()},
                                           {QStringLiteral("name"), strName}})
                     .toJson());
        m_token = answer.json.value(QLatin1String("token")).toString().toLatin1();
        return answer;
    }

    // The quantity travels as text, since the server refuses a JSON number and takes a decimal
    // comma such as "0,5". toJson() indents its output and puts a space after each colon, which
    // the replacements in badRequestsAreRefused rely on.
    static QByteArray CountBody(const QString& strId, int nRowId, const QString& strQty)
    {
        return QJsonDocument(QJsonObject{{QStringLiteral("id"), strId},
                                         {QStringLiteral("goods"), nRowId},
                                         {QStringLiteral("qty"), strQty}})
            .toJson();
    }

    // Public so that a test can lend one phone's token to another or forge one.
    QByteArray m_token;

private:
    QSslCertificate m_expected;
    QNetworkAccessManager m_manager;
};

} // namespace

// The certificate is loaded once for the whole run, while the file and the server are made anew by
// init before each test function and each data row. So the tests may count rows from zero, close a
// stocktaking or use up pairing attempts without touching one another.
class TestCountServer : public QObject
{
    Q_OBJECT

    QString m_strPath;
    // Declared before m_pServer, so that even without cleanup the server is destroyed before the
    // database it was given.
    CDaoDatabase m_db;
    std::optional<CServerIdentity> m_identity;
    std::unique_ptr<CCountServer> m_pServer;
    // Rows of stocktaking 2 (the latest) and of stocktaking 1.
    int m_nRow = 0;
    int m_nOtherRow = 0;
    int m_nOldRow = 0;

    // Reads the file through a new store each time, so the tests see what was really written and
    // not what the server answered.
    std::vector<CCountRecord> Counts() { return CCountStore(m_db).Counts(2); }
    // Counts the rows of the whole table, whichever stocktaking they belong to, so a count stored
    // under the wrong one is noticed too.
    int AllCounts()
    {
        return TestDb::Query(m_db, QStringLiteral("select count(*) from Pocet")).at(0).at(0).toInt();
    }

private slots:
    void initTestCase()
    {
        QString strError;
        m_identity = LoadServerIdentity(TestDb::TempDir() + QStringLiteral("/mobil"), &strError);
        QVERIFY2(m_identity, qPrintable(strError));
    }

    // Builds a file with two stocktakings: one goods row in the first, two in the second. The
    // server is given the second, and the remaining row serves to show that nothing outside it is
    // offered, counted or changed.
    void init()
    {
        m_strPath = TestDb::Create(QStringLiteral("phones.mdb"));
        TestDb::Row old;
        old.nazov = QStringLiteral("Borovička");
        TestDb::Row row;
        row.idSkladovka = 2;
        row.nazov = QStringLiteral("Borovička");
        row.ean = QStringLiteral("8580001000012");
        row.startKs = 10.0;
        TestDb::Row other = row;
        other.idTovaru = 2;
        other.nazov = QStringLiteral("Tatratea");
        other.ean = QString();
        // The insert order matters: the rows get ascending ids, and the query below takes them by
        // position, 0 for old, 1 for row and 2 for other.
        TestDb::Exec(m_strPath,
                     {QStringLiteral("insert into Skladovka (Datum, mena) values "
                                     "('2026-12-31 00:00:00', 'EUR')"),
                      TestDb::InsertSql(old), TestDb::InsertSql(row), TestDb::InsertSql(other)});
        m_db.Open(m_strPath, true, false, CDaoDatabase::ConnectText(TestDb::Password()));
        const auto ids = TestDb::Query(m_db, QStringLiteral("select Id from Harok order by Id"));
        m_nOldRow = ids.at(0).at(0).toInt();
        m_nRow = ids.at(1).at(0).toInt();
        m_nOtherRow = ids.at(2).at(0).toInt();
        m_pServer = std::make_unique<CCountServer>(m_db, 2);
        QString strError;
        // Port 0 lets the system pick a free one, so the tests have to ask Port() for it after the
        // start.
        QVERIFY2(m_pServer->Start(QHostAddress::LocalHost, 0, *m_identity, &strError),
                 qPrintable(strError));
    }

    // Runs after a failed test as well. The server goes first, so no request can reach a database
    // that is already closed.
    void cleanup()
    {
        m_pServer.reset();
        m_db.Close();
    }

    void keyIsTheUsersAloneAndKeptOnce()
    {
        const QString strFolder = TestDb::TempDir() + QStringLiteral("/mobil");
        struct stat st{};
        QCOMPARE(::stat(QFile::encodeName(KeyFileName(strFolder)).constData(), &st), 0);
        // The mask drops the file type bits; 0600 means the owner reads and writes and nobody else
        // has any access.
        QCOMPARE(st.st_mode & 0777, 0600u);
        // Made once: the next window meets the same certificate.
        QString strError;
        const auto again = LoadServerIdentity(strFolder, &strError);
        QVERIFY(again);
        QCOMPARE(Fingerprint(again->certificate), Fingerprint(m_identity->certificate));
        // A fingerprint of 32 bytes, each as two characters, with a separator between neighbours:
        // 64 + 31 = 95 characters, which is 32 * 3 - 1.
        QCOMPARE(Fingerprint(m_identity->certificate).size(), 32 * 3 - 1);
    }

    void pairingGivesASessionOnce()
    {
        CPhone phone(m_identity->certificate);
        // The page is for anyone; it holds no data, and its script is only the one it was given.
        const CAnswer page = phone.Send(m_pServer->Port(), "GET", QStringLiteral("/"));
        QCOMPARE(page.nStatus, 200);
        QVERIFY(page.body.contains("<script>"));
        QVERIFY(!page.body.contains("__texts__"));
        QVERIFY(page.policy.contains("script-src 'sha256-"));
        // The whole header is searched, not only its script part, so inline styles can't be
        // allowed this way either.
        QVERIFY(!page.policy.contains("unsafe-inline"));
        // The same phone that just got the page gets no goods, because it has no token yet.
        QCOMPARE(phone.Send(m_pServer->Port(), "GET", QStringLiteral("/api/goods")).nStatus, 401);

        const QString strCode = m_pServer->PairingCode();
        // The code is base64url text of 16 bytes. It must stay in the URL alphabet because it is
        // also the end of the pairing URL.
        QCOMPARE(QByteArray::fromBase64(strCode.toLatin1(), QByteArray::Base64UrlEncoding).size(), 16);
        // The code stands after the '#', a part of the address that browsers don't send to the
        // server.
        QVERIFY(m_pServer->PairingUrl().toString().endsWith(QLatin1Char('#') + strCode));
        const CAnswer paired = phone.Pair(*m_pServer, QStringLiteral("Jana"));
        QCOMPARE(paired.nStatus, 200);
        QVERIFY(!phone.m_token.isEmpty());
        // The code is used up: the QR code shows the next one.
        QVERIFY(m_pServer->PairingCode() != strCode);
        QCOMPARE(m_pServer->Phones().size(), size_t(1));
        QCOMPARE(m_pServer->Phones().front().strCounter, QStringLiteral("Jana"));

        const CAnswer goods = phone.Send(m_pServer->Port(), "GET", QStringLiteral("/api/goods"));
        QCOMPARE(goods.nStatus, 200);
        const QJsonArray list = goods.json.value(QLatin1String("goods")).toArray();
        // The latest stocktaking's goods only.
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toObject().value(QLatin1String("name")).toString(),
                 QStringLiteral("Borovička"));
        // The id a phone gets is the row's Id in Harok, the same number it later sends back as
        // "goods".
        QCOMPARE(list.at(0).toObject().value(QLatin1String("id")).toInt(), m_nRow);
    }

    // Counts once and sees the quantity first, so that its absence after SetBlind comes from blind
    // counting and not from an empty row. The switch takes effect on a running server and an
    // existing session.
    void blindCountingShowsNoQuantities()
    {
        CPhone phone(m_identity->certificate);
        QCOMPARE(phone.Pair(*m_pServer, QStringLiteral("Jana")).nStatus, 200);
        QCOMPARE(phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/count"),
                            CPhone::CountBody(CountId(), m_nRow, QStringLiteral("3")))
                     .nStatus,
                 200);
        QJsonObject first = phone.Send(m_pServer->Port(), "GET", QStringLiteral("/api/goods"))
                                .json.value(QLatin1String("goods")).toArray().at(0).toObject();
        QCOMPARE(first.value(QLatin1String("counted")).toString(), QStringLiteral("3"));
        m_pServer->SetBlind(true);
        const CAnswer blind = phone.Send(m_pServer->Port(), "GET", QStringLiteral("/api/goods"));
        QVERIFY(blind.json.value(QLatin1String("blind")).toBool());
        first = blind.json.value(QLatin1String("goods")).toArray().at(0).toObject();
        // The keys must be missing altogether; a zero or an empty text would still tell the phone
        // something about the quantity.
        QVERIFY(!first.contains(QLatin1String("counted")));
        QVERIFY(!first.contains(QLatin1String("end")));
    }

    // Follows counts from two sessions into the file and then into the sheet. The replies are
    // collected first and finished later, and the expected sum is 15 * 1 + 15 * 0.5 = 22.5. Both
    // quantities are exact in binary, so sums in any order can be compared exactly.
    void twoPhonesCountTheSameGoodsAtOnce()
    {
        CPhone jana(m_identity->certificate);
        CPhone peter(m_identity->certificate);
        QCOMPARE(jana.Pair(*m_pServer, QStringLiteral("Jana")).nStatus, 200);
        QCOMPARE(peter.Pair(*m_pServer, QStringLiteral("Peter")).nStatus, 200);
        // Every request of both in flight together.
        std::vector<QNetworkReply*> replies;
        for (int i = 0; i < 15; ++i) {
            replies.push_back(jana.Start(m_pServer->Port(), "POST", QStringLiteral("/api/count"),
                                         CPhone::CountBody(CountId(), m_nRow, QStringLiteral("1"))));
            replies.push_back(peter.Start(m_pServer->Port(), "POST", QStringLiteral("/api/count"),
                                          CPhone::CountBody(CountId(), m_nRow, QStringLiteral("0,5"))));
        }
        for (QNetworkReply* pReply : replies) {
            const CAnswer answer = CPhone::Finish(pReply);
            QCOMPARE(answer.nStatus, 200);
            // "stored" is true for each one: the ids all differ, so none may be taken for a repeat
            // of another, though goods and quantities are the same.
            QVERIFY(answer.json.value(QLatin1String("stored")).toBool());
        }
        // The map holds a single entry, so goods without counts are left out and not listed with
        // zero.
        QCOMPARE(CCountStore(m_db).Sums(2), (std::map<int, double>{{m_nRow, 22.5}}));
        int nJana = 0;
        int nPeter = 0;
        // The request bodies carry no name, so the counter on each record can only come from the
        // session behind the token. A comparison adds 1 when it holds and 0 when not.
        for (const CCountRecord& record : Counts()) {
            nJana += record.strCounter == QLatin1String("Jana");
            nPeter += record.strCounter == QLatin1String("Peter");
        }
        QCOMPARE(nJana, 15);
        QCOMPARE(nPeter, 15);

        // Taken over: the end is the sum, with its derived figures.
        CDaoRecordset set(&m_db);
        CSheetStore store(set);
        // Read before the take-over, to have a value to compare with afterwards. It serves for the
        // old row as well, because init sets no end quantity on either of them.
        const float otherEnd = store.Row(m_nOtherRow)->koniecKs;
        const std::vector<CSheetRow> rows = store.TakeCounts(2, QStringLiteral("EUR"));
        // TakeCounts returns only the one row that had counts.
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(store.Row(m_nRow)->koniecKs, 22.5f);
        // The other stocktaking's row and the row without counts are as they were.
        QCOMPARE(store.Row(m_nOtherRow)->koniecKs, otherEnd);
        QCOMPARE(store.Row(m_nOldRow)->koniecKs, otherEnd);
    }

    // Sends one body three times, first over a connection that breaks before the answer is read.
    // The id decides what is a repeat, so the file must end up with one record of 2 and not with 4
    // or 6.
    void countSentAgainAfterADroppedConnectionIsStoredOnce()
    {
        CPhone phone(m_identity->certificate);
        QCOMPARE(phone.Pair(*m_pServer, QStringLiteral("Jana")).nStatus, 200);
        const QString strId = CountId();
        const QByteArray body = CPhone::CountBody(strId, m_nRow, QStringLiteral("2"));
        // The Wi-Fi drops right after the request went out: the phone never reads the answer.
        QSslSocket socket;
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_pServer->Port());
        QTRY_VERIFY_WITH_TIMEOUT(socket.isEncrypted(), 10000);
        // The request is written by hand, because a raw socket can be dropped at an exact moment.
        // Content-Length has to match the body, and the empty line ends the headers.
        socket.write("POST /api/count HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                     "Authorization: Bearer " + phone.m_token + "\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QTRY_COMPARE_WITH_TIMEOUT(socket.bytesToWrite(), qint64(0), 10000);
        // An empty write buffer only shows that the data left this socket, not that the server
        // handled it. Waiting for the record puts the drop after the storing, which is the case
        // where the phone can't know its count arrived.
        QTRY_COMPARE_WITH_TIMEOUT(int(Counts().size()), 1, 10000);
        socket.abort();
        // The page sends its queue again when the Wi-Fi is back: the same id, stored once.
        const CAnswer again = phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/count"), body);
        QCOMPARE(again.nStatus, 200);
        // A repeat is no error: the status is 200 as for a new count, and only "stored" tells the
        // two apart.
        QCOMPARE(again.json.value(QLatin1String("stored")).toBool(), false);
        const CAnswer third = phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/count"), body);
        QCOMPARE(third.nStatus, 200);
        QCOMPARE(Counts().size(), size_t(1));
        QCOMPARE(Counts().front().quantity, 2.0f);
        QCOMPARE(Counts().front().strCountId, strId);

        // The phone takes its count back; another phone can't take back what it did not send.
        CPhone other(m_identity->certificate);
        QCOMPARE(other.Pair(*m_pServer, QStringLiteral("Peter")).nStatus, 200);
        // The undo names only the count's id, so the server must judge by the session whose count
        // it is. Peter has a valid session and the right id, and still removes nothing.
        const QByteArray undo = QJsonDocument(QJsonObject{{QStringLiteral("id"), strId}}).toJson();
        QCOMPARE(other.Send(m_pServer->Port(), "POST", QStringLiteral("/api/undo"), undo)
                     .json.value(QLatin1String("removed")).toBool(), false);
        QCOMPARE(Counts().size(), size_t(1));
        QCOMPARE(phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/undo"), undo)
                     .json.value(QLatin1String("removed")).toBool(), true);
        QCOMPARE(Counts().size(), size_t(0));
    }

    void stoppedServerTakesNothing()
    {
        CPhone phone(m_identity->certificate);
        QCOMPARE(phone.Pair(*m_pServer, QStringLiteral("Jana")).nStatus, 200);
        // Taken before the stop: the refused request and the second start both need the same port.
        const quint16 nPort = m_pServer->Port();
        m_pServer->Stop();
        QVERIFY(!m_pServer->IsListening());
        QVERIFY(m_pServer->Phones().empty());
        const CAnswer refused = phone.Send(nPort, "POST", QStringLiteral("/api/count"),
                                           CPhone::CountBody(CountId(), m_nRow, QStringLiteral("1")));
        // Nothing answered, so there is no HTTP status and toInt() gives 0; the error tells that
        // the connection itself was refused.
        QCOMPARE(refused.nStatus, 0);
        QCOMPARE(refused.error, QNetworkReply::ConnectionRefusedError);
        // Started again, the old session is gone: the phone pairs anew.
        QString strError;
        QVERIFY(m_pServer->Start(QHostAddress::LocalHost, nPort, *m_identity, &strError));
        // The phone still sends the token from before the stop, and gets 401 although server
        // object, port and certificate are the same.
        QCOMPARE(phone.Send(nPort, "POST", QStringLiteral("/api/count"),
                            CPhone::CountBody(CountId(), m_nRow, QStringLiteral("1")))
                     .nStatus,
                 401);
        QCOMPARE(AllCounts(), 0);
    }

    // One row is one request that differs from a good one in a single point, so the status shows
    // which check refused it. Texts such as "used", "CODE", -1 and -2 are filled in by
    // badRequestsAreRefused, as codes and row ids exist only once init has made that row's file
    // and server.
    void badRequestsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        // Whose token goes with it: "live", "none", "ended".
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("status");

        // Without an id it makes a new one, so a row fails for its quantity or goods and never for
        // a repeated or missing id.
        const auto count = [](const QJsonValue& qty, int nRow = -1, const QJsonValue& id = QJsonValue()) {
            QJsonObject object{{QStringLiteral("id"), id.isUndefined() || id.isNull() ? QJsonValue(CountId()) : id},
                               {QStringLiteral("goods"), nRow},
                               {QStringLiteral("qty"), qty}};
            return QJsonDocument(object).toJson();
        };
        const QByteArray json = "application/json";
        const QString strCount = QStringLiteral("/api/count");
        QTest::newRow("no session") << QByteArray("POST") << strCount << count(QStringLiteral("1"))
                                    << json << "none" << 401;
        QTest::newRow("a forged token") << QByteArray("POST") << strCount << count(QStringLiteral("1"))
                                        << json << "forged" << 401;
        QTest::newRow("an ended session") << QByteArray("POST") << strCount
                                          << count(QStringLiteral("1")) << json << "ended" << 401;
        QTest::newRow("a wrong pairing code")
            << QByteArray("POST") << QStringLiteral("/api/pair")
            << QByteArray(R"({"code":"AAAAAAAAAAAAAAAAAAAAAA","name":"Jano"})") << json << "none" << 403;
        // The body is the bare word "used", which the test turns into a request with a code that
        // has already paired a phone.
        QTest::newRow("a reused pairing code") << QByteArray("POST") << QStringLiteral("/api/pair")
                                               << QByteArray("used") << json << "none" << 403;
        // The code is made valid, so the name alone is wrong. With 10,000 characters the body
        // stays under the size limit: 400 is expected here and 413 only for the 20,000 digits
        // below.
        QTest::newRow("a name of 10,000 characters")
            << QByteArray("POST") << QStringLiteral("/api/pair")
            << QByteArray(R"({"code":"CODE","name":")") + QByteArray(10000, 'x') + "\"}" << json
            << "none" << 400;
        QTest::newRow("a name of control characters")
            << QByteArray("POST") << QStringLiteral("/api/pair")
            << QByteArray(R"({"code":"CODE","name":"Ja\u0000no"})") << json << "none" << 400;
        QTest::newRow("a body over 16 kB") << QByteArray("POST") << strCount
                                           << count(QString(20000, QLatin1Char('1'))) << json
                                           << "live" << 413;
        QTest::newRow("broken JSON") << QByteArray("POST") << strCount << QByteArray("{\"id\": [")
                                     << json << "live" << 400;
        QTest::newRow("JSON that is no object") << QByteArray("POST") << strCount
                                                << QByteArray("[1,2]") << json << "live" << 400;
        // 1e40 is an ordinary finite double but beyond the range of a float, which ends near
        // 3.4e38.
        QTest::newRow("quantity 1e40") << QByteArray("POST") << strCount
                                       << count(QStringLiteral("1e40")) << json << "live" << 400;
        QTest::newRow("quantity NaN") << QByteArray("POST") << strCount << count(QStringLiteral("NaN"))
                                      << json << "live" << 400;
        // Minus zero compares equal to zero, so a plain "less than zero" test would let it
        // through.
        QTest::newRow("quantity -0") << QByteArray("POST") << strCount << count(QStringLiteral("-0"))
                                     << json << "live" << 400;
        QTest::newRow("quantity -1") << QByteArray("POST") << strCount << count(QStringLiteral("-1"))
                                     << json << "live" << 400;
        QTest::newRow("quantity empty") << QByteArray("POST") << strCount << count(QString())
                                        << json << "live" << 400;
        QTest::newRow("quantity Infinity") << QByteArray("POST") << strCount
                                           << count(QStringLiteral("inf")) << json << "live" << 400;
        // The value itself would be fine; it is refused because "qty" has to be text.
        QTest::newRow("quantity as a JSON number") << QByteArray("POST") << strCount << count(5)
                                                   << json << "live" << 400;
        // One comma is a decimal sign, as in "0,5"; a second one makes the text no number.
        QTest::newRow("quantity 2,5,3") << QByteArray("POST") << strCount
                                        << count(QStringLiteral("2,5,3")) << json << "live" << 400;
        QTest::newRow("a count id of SQL")
            << QByteArray("POST") << strCount
            << count(QStringLiteral("1"), -1, QStringLiteral("'); DROP TABLE Pocet; --aaaaaaaaaa"))
            << json << "live" << 400;
        // -2 becomes the row of the first stocktaking. It exists in the file, yet the answer is
        // the same 404 as for goods that don't exist at all.
        QTest::newRow("goods of another stocktaking") << QByteArray("POST") << strCount
                                                      << count(QStringLiteral("1"), -2) << json
                                                      << "live" << 404;
        QTest::newRow("goods that are not there") << QByteArray("POST") << strCount
                                                  << count(QStringLiteral("1"), 99999) << json
                                                  << "live" << 404;
        // Refused with 400 for its type, before it could be looked up as goods and give 404.
        QTest::newRow("goods id as text") << QByteArray("POST") << strCount
                                          << QByteArray(R"({"id":"0123456789abcdef0123456789abcdef","goods":"1 or 1=1","qty":"1"})")
                                          << json << "live" << 400;
        // This test sets no places, so a count that names one is refused. The body is typed
        // without spaces, hence the separate replacement of "goods":-1 in the test.
        QTest::newRow("a place where goods have none")
            << QByteArray("POST") << strCount
            << QByteArray(R"({"id":"0123456789abcdef0123456789abcdef","goods":-1,"qty":"1","place":"../../etc"})")
            << json << "live" << 400;
        // The body is a good count, so only the content type can be the reason for 415.
        QTest::newRow("a form's content type") << QByteArray("POST") << strCount
                                               << count(QStringLiteral("1"))
                                               << QByteArray("application/x-www-form-urlencoded")
                                               << "live" << 415;
        QTest::newRow("a path of the file system") << QByteArray("GET")
                                                   << QStringLiteral("/../../etc/passwd")
                                                   << QByteArray() << json << "live" << 404;
        // The path is known and the session valid; only the method is wrong, which gives 405 and
        // not 404.
        QTest::newRow("a count by GET") << QByteArray("GET") << strCount << QByteArray() << json
                                        << "live" << 405;
    }

    void badRequestsAreRefused()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, token);
        QFETCH(int, status);

        CPhone live(m_identity->certificate);
        QCOMPARE(live.Pair(*m_pServer, QStringLiteral("Jana")).nStatus, 200);
        CPhone ended(m_identity->certificate);
        // Taken before the second phone pairs, because that pairing uses the code up.
        const QString strUsed = m_pServer->PairingCode();
        QCOMPARE(ended.Pair(*m_pServer, QStringLiteral("Peter")).nStatus, 200);
        // The last in the list is Peter, who paired last. Only Jana's session remains, which the
        // size check after the refused request relies on.
        m_pServer->EndSession(m_pServer->Phones().back().strSession);
        QCOMPARE(m_pServer->Phones().size(), size_t(1));

        CPhone phone(m_identity->certificate);
        // With "none" no branch applies and the token stays empty, so no Authorization header is
        // sent.
        if (token == QLatin1String("live"))
            phone.m_token = live.m_token;
        else if (token == QLatin1String("ended"))
            phone.m_token = ended.m_token;
        else if (token == QLatin1String("forged"))
            phone.m_token = QByteArray(43, 'A');
        if (body == "used")
            body = QJsonDocument(QJsonObject{{QStringLiteral("code"), strUsed},
                                             {QStringLiteral("name"), QStringLiteral("Jano")}})
                       .toJson();
        // Done after both pairings, so it puts in the code valid at this moment. The quotes are
        // part of the pattern, so only a whole JSON value is replaced.
        body.replace("\"CODE\"", "\"" + m_pServer->PairingCode().toLatin1() + "\"");
        // Bodies typed by hand have no space after the colon, while those from toJson() do; each
        // form needs its own pattern. A pattern that isn't found changes nothing.
        body.replace("\"goods\":-1", "\"goods\":" + QByteArray::number(m_nRow));
        body.replace("\"goods\": -1", "\"goods\": " + QByteArray::number(m_nRow));
        body.replace("\"goods\": -2", "\"goods\": " + QByteArray::number(m_nOldRow));

        const CAnswer answer = phone.Send(m_pServer->Port(), method, path, body, contentType);
        QCOMPARE(answer.nStatus, status);
        QVERIFY(answer.json.contains(QLatin1String("error")));
        QCOMPARE(AllCounts(), 0);
        // Still one phone: a refused pairing opened no session, and no refused request ended
        // Jana's.
        QCOMPARE(m_pServer->Phones().size(), size_t(1));
        // The table is still there and the server still counts.
        QCOMPARE(live.Send(m_pServer->Port(), "POST", QStringLiteral("/api/count"),
                           CPhone::CountBody(CountId(), m_nRow, QStringLiteral("1")))
                     .nStatus,
                 200);
        QCOMPARE(AllCounts(), 1);
    }

    // Announces a body of 10 MB and checks that the server answers 413 on its own, without reading
    // to the end. The count's JSON is never closed, so it could not be stored either.
    void bodyOfTenMegabytesIsCutShort()
    {
        CPhone live(m_identity->certificate);
        QCOMPARE(live.Pair(*m_pServer, QStringLiteral("Jana")).nStatus, 200);
        QSslSocket socket;
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_pServer->Port());
        QTRY_VERIFY_WITH_TIMEOUT(socket.isEncrypted(), 10000);
        const qint64 nSize = 10 * 1024 * 1024;
        socket.write("POST /api/count HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                     "Authorization: Bearer " + live.m_token + "\r\nContent-Length: " +
                     QByteArray::number(nSize) + "\r\n\r\n{\"id\":\"");
        // Sent in pieces until the server answers: it does long before the body's end.
        const QByteArray piece(64 * 1024, 'a');
        qint64 nSent = 0;
        QByteArray answer;
        // Stops at the end of the answer's headers, at a closed connection, or when all is sent:
        // 160 pieces of 65,536 bytes make exactly nSize.
        while (nSent < nSize && socket.state() == QAbstractSocket::ConnectedState &&
               !answer.contains("\r\n\r\n")) {
            socket.write(piece);
            nSent += piece.size();
            socket.waitForBytesWritten(1000);
            // Runs the event loop between the pieces; a tight loop of blocking writes would leave
            // signals and timers of this thread waiting.
            QTest::qWait(5);
            answer += socket.readAll();
        }
        // The answer may still be on its way when the loop ends. The macro evaluates this
        // expression repeatedly, and each time it appends what has arrived before looking for the
        // end of the headers.
        QTRY_VERIFY_WITH_TIMEOUT((answer += socket.readAll()).contains("\r\n\r\n"), 10000);
        QVERIFY2(answer.startsWith("HTTP/1.1 413"), answer.constData());
        // Had the server waited for the whole body, nSent would have reached nSize.
        QVERIFY(nSent < nSize);
        QCOMPARE(AllCounts(), 0);
    }

    // Ten wrong codes are each refused with 403, then the right one gets 429. The attempts are
    // spent on this test's own server, so the other tests can still pair.
    void pairingIsNotGuessedRepeatedly()
    {
        CPhone phone(m_identity->certificate);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/pair"),
                                R"({"code":"guess","name":"Jano"})")
                         .nStatus,
                     403);
        // Even the right code waits now.
        QCOMPARE(phone.Pair(*m_pServer, QStringLiteral("Jano")).nStatus, 429);
        QVERIFY(m_pServer->Phones().empty());
    }

    void aPlaceIsOneOfTheFilesPlaces()
    {
        // Written straight into the file while the server runs; the goods list below must already
        // show it.
        m_db.Execute(QStringLiteral("UPDATE Harok SET miesto='Pivnica' WHERE Id=%1").arg(m_nRow));
        m_pServer->SetPlaces({QStringLiteral("Bar"), QStringLiteral("Pivnica")});
        CPhone phone(m_identity->certificate);
        QCOMPARE(phone.Pair(*m_pServer, QStringLiteral("Jana")).nStatus, 200);
        const CAnswer goods = phone.Send(m_pServer->Port(), "GET", QStringLiteral("/api/goods"));
        QCOMPARE(goods.json.value(QLatin1String("places")).toArray().size(), 2);
        QCOMPARE(goods.json.value(QLatin1String("goods")).toArray().at(0).toObject()
                     .value(QLatin1String("place")).toString(),
                 QStringLiteral("Pivnica"));
        // Each call uses a new count id, so a refusal or a success is due to the place alone. An
        // undefined value leaves the key out of the body.
        const auto send = [&](const QJsonValue& place) {
            QJsonObject body{{QStringLiteral("id"), CountId()},
                             {QStringLiteral("goods"), m_nRow},
                             {QStringLiteral("qty"), QStringLiteral("1")}};
            if (!place.isUndefined())
                body.insert(QStringLiteral("place"), place);
            return phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/count"),
                              QJsonDocument(body).toJson()).nStatus;
        };
        // Once the server has places, a count without one is refused, just like one with a place
        // not on the list.
        QCOMPARE(send(QJsonValue(QJsonValue::Undefined)), 400);
        QCOMPARE(send(QStringLiteral("Sklad")), 400);
        QCOMPARE(AllCounts(), 0);
        QCOMPARE(send(QStringLiteral("Bar")), 200);
        // The record keeps the place the phone sent, though the goods row itself has Pivnica.
        QCOMPARE(Counts().front().strPlace, QStringLiteral("Bar"));
    }

    // One count is stored while the stocktaking is open, so that the undo has a real record to be
    // refused on. The record must still be there at the end.
    void aClosedStocktakingTakesNoCount()
    {
        CPhone phone(m_identity->certificate);
        QCOMPARE(phone.Pair(*m_pServer, QStringLiteral("Jana")).nStatus, 200);
        QCOMPARE(phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/count"),
                            CPhone::CountBody(CountId(), m_nRow, QStringLiteral("1"))).nStatus,
                 200);
        // Closed directly in the file, without telling the server, which must notice it at the
        // next request.
        m_db.Execute(QStringLiteral("UPDATE Skladovka SET uzavreta='2027-01-02 12:00:00' WHERE Id=2"));
        const CAnswer refused = phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/count"),
                                           CPhone::CountBody(CountId(), m_nRow, QStringLiteral("1")));
        QCOMPARE(refused.nStatus, 409);
        QCOMPARE(phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/undo"),
                            QJsonDocument(QJsonObject{{QStringLiteral("id"), Counts().front().strCountId}})
                                .toJson()).nStatus,
                 409);
        // The file itself refuses, whoever writes.
        CCountRecord record;
        record.nRowId = m_nRow;
        record.strCountId = CountId();
        // Called on the store without the server in between, so the rule holds for any code that
        // writes through CCountStore, for adding as well as removing.
        QVERIFY_THROWS_EXCEPTION(CDaoException, CCountStore(m_db).Add(2, record));
        QVERIFY_THROWS_EXCEPTION(CDaoException, CCountStore(m_db).Remove(2, Counts().front().nId));
        QCOMPARE(AllCounts(), 1);
    }

    void markupInANameIsKeptAsText()
    {
        CPhone phone(m_identity->certificate);
        const QString strName = QStringLiteral("<b>Jano</b> <img src=x onerror=alert(1)>");
        QCOMPARE(phone.Pair(*m_pServer, strName).nStatus, 200);
        QCOMPARE(phone.Send(m_pServer->Port(), "POST", QStringLiteral("/api/count"),
                            CPhone::CountBody(CountId(), m_nRow, QStringLiteral("1")))
                     .nStatus,
                 200);
        // The name comes back unchanged, neither escaped nor stripped, so whatever displays it has
        // to treat it as plain text.
        QCOMPARE(Counts().front().strCounter, strName);
    }
};

SKLADOVKA_TEST_GUILESS_MAIN(TestCountServer)
#include "tst_countserver.moc"
