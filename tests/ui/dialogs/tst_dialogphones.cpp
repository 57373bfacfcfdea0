// The phones' window on a real view and file, its server on 127.0.0.1: two phones pair and
// count, the window lists them and their counts summed by row with who counted what, a name
// with markup shown as typed, a count deleted, a phone's session ended, and "Prevziať počty"
// run as the command it is (a backup before it, the ends written). The command refused on a
// closed stocktaking. SKLADOVKA_PHONES_SHOT: a screenshot of the screen (`import -window
// root`, under xvfb) with the two phones' counts listed.
#include <QCheckBox>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QLabel>

#include "common/messagerecorder.h"
#include "common/sheettest.h"
#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/messages.h"
#include "res/resource.h"
#include "server/countserver.h"
#include "store/backup.h"
#include "store/countstore.h"
#include "store/skladovkadoc.h"
#include "ui/dialogs/dialogphones.h"
#include "ui/view/skladovkaview.h"

namespace {

// Rounds the figure to single precision and hands it on as a double: 0.1 becomes about
// 0.1000000015, while 1.5 or 80 stay exact because a float holds them.
QVariant F(double value)
{
    return QVariant::fromValue(double(float(value)));
}

// A phone as the page talks to the server.
class CPhone
{
public:
    // Posts one JSON request and waits for its answer in a local event loop, so the dialog and
    // everything else on this thread goes on handling events meanwhile. Returns an empty object
    // when nothing readable as a JSON object came back; Pair and Count then find no value and
    // return false.
    QJsonObject Send(quint16 nPort, const QString& strPath, const QJsonObject& body)
    {
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(nPort).arg(strPath)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // Before pairing there is no token, so the pairing request goes out without the header;
        // later requests carry it.
        if (!m_token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + m_token);
        QNetworkReply* pReply = m_manager.post(request, QJsonDocument(body).toJson());
        QObject::connect(pReply, &QNetworkReply::sslErrors, pReply,
                         [pReply] { pReply->ignoreSslErrors(); });
        QEventLoop loop;
        QObject::connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Bounds the wait at 20 seconds. The loop is the timer's context object, so a timer still
        // pending when the loop is destroyed does nothing.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonObject answer = QJsonDocument::fromJson(pReply->readAll()).object();
        pReply->deleteLater();
        return answer;
    }
    // Keeps the token from the answer for the later calls of Send. An answer without one leaves
    // m_token empty and gives false.
    bool Pair(CCountServer& server, const QString& strName)
    {
        m_token = Send(server.Port(), QStringLiteral("/api/pair"),
                       {{QStringLiteral("code"), server.PairingCode()},
                        {QStringLiteral("name"), strName}})
                      .value(QLatin1String("token"))
                      .toString()
                      .toLatin1();
        return !m_token.isEmpty();
    }
    // Sends one count and returns the server's "stored" flag; a missing flag reads as false. The
    // quantity travels as the text typed, decimal comma included.
    bool Count(CCountServer& server, int nRowId, const QString& strQty)
    {
        // Sixteen random bytes, sent as 32 hex digits, give each call an id of its own, so two
        // counts of the same goods by one phone are two entries.
        QByteArray id(16, Qt::Uninitialized);
        QRandomGenerator::global()->generate(id.begin(), id.end());
        return Send(server.Port(), QStringLiteral("/api/count"),
                    {{QStringLiteral("id"), QString::fromLatin1(id.toHex())},
                     {QStringLiteral("goods"), nRowId},
                     {QStringLiteral("qty"), strQty}})
            .value(QLatin1String("stored"))
            .toBool();
    }

private:
    QNetworkAccessManager m_manager;
    QByteArray m_token;
};

// Flattens the tree to text for comparing: a top item with all its columns joined by "|", then its
// children indented by two spaces, without their first and last columns. Empty cells stay visible
// as trailing bars. Deeper levels are not read.
QStringList Lines(QTreeWidget* pTree)
{
    QStringList lines;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pItem = pTree->topLevelItem(i);
        QStringList cells;
        for (int c = 0; c < pTree->columnCount(); ++c)
            cells << pItem->text(c);
        lines << cells.join(QLatin1Char('|'));
        for (int k = 0; k < pItem->childCount(); ++k) {
            QStringList child;
            for (int c = 1; c < pTree->columnCount() - 1; ++c)
                child << pItem->child(k)->text(c);
            lines << QStringLiteral("  ") + child.join(QLatin1Char('|'));
        }
    }
    return lines;
}

// Makes a file whose sheet 2 has three goods. The figures agree with one another: 8 × 10 = 80 and
// 8 × 5 = 40 in the first row, 1.5 × 24 = 36 in the second. The first row starts with an end of 5,
// which the counts must later replace.
QString MakeFile()
{
    const QString strPath = TestDb::Create(QStringLiteral("phones.mdb"));
    TestDb::Exec(strPath,
                 {SheetTest::LatestStocktakingSql(),
                  TestDb::InsertSql(SheetTest::FigureRow(
                      2, 1, "Borovička", "8580001000012", {F(8), 0, F(10), F(80), F(5), F(40)})),
                  TestDb::InsertSql(SheetTest::FigureRow(
                      2, 2, "Kofola 0,5 l", "", {F(1.5), 0, F(24), F(36), F(0), F(0)})),
                  TestDb::InsertSql(SheetTest::FigureRow(
                      2, 3, "Tatratea 52 %", "", {F(20), 0, F(3), F(60), F(0), F(0)}))});
    return strPath;
}

} // namespace

// The tests share no fields; each makes its own file, recorder and window. In the first one the
// phones work inside the modal hook, while DoModal is still running.
class TestDialogPhones : public QObject
{
    Q_OBJECT

private slots:
    void twoPhonesCountIntoTheWindow()
    {
        const QString strFile = MakeFile();
        UiTest::CMessageRecorder messages(IDYES);
        UiTest::CAppWindow window({strFile});
        window.Doc()->FinishBackups();
        CSkladovkaView* pView = window.View();
        // A phone names goods by the row's Id in Harok, not by IdTovaru, so the Ids are read from
        // the file.
        const auto rows = TestDb::Query(window.Doc()->m_database,
                                        QStringLiteral("select Id from Harok where IdSkladovka=2 "
                                                       "order by IdTovaru"));
        // Despite the variable's name this is the first row, Borovička.
        const int nBeer = rows.at(0).at(0).toInt();
        const int nKofola = rows.at(1).at(0).toInt();
        const QString strMarkup = QStringLiteral("<b>Peter</b>");
        bool bRan = false;
        UiTest::CModalHook hook([&](CDialog* pDialog) {
            auto* pDlg = qobject_cast<CDialogPhones*>(pDialog);
            if (!pDlg)
                return;
            // Set before the checks: a failed check leaves only the lambda, so this flag tells
            // that the hook reached the phones' dialog, not that the checks passed.
            bRan = true;
            CCountServer& server = *pDlg->Server();
            QVERIFY(server.IsListening());
            auto* pQr = pDlg->findChild<QLabel*>(QStringLiteral("ctl%1").arg(IDC_PHONE_QR));
            QVERIFY(pQr && !pQr->pixmap().isNull());
            auto* pFingerprint =
                pDlg->findChild<QLabel*>(QStringLiteral("ctl%1").arg(IDC_PHONE_FINGERPRINT));
            QVERIFY(pFingerprint->text().contains(QLatin1Char(':')));
            CPhone jana;
            CPhone peter;
            // The order of pairing matters below: Jana is expected as row 0 of the phone list and
            // Peter as row 1.
            QVERIFY(jana.Pair(server, QStringLiteral("Jana")));
            QVERIFY(peter.Pair(server, strMarkup));
            QVERIFY(jana.Count(server, nBeer, QStringLiteral("2")));
            QVERIFY(peter.Count(server, nBeer, QStringLiteral("3,5")));
            QVERIFY(jana.Count(server, nKofola, QStringLiteral("12")));
            QVERIFY(peter.Count(server, nKofola, QStringLiteral("6")));
            QVERIFY(peter.Count(server, nKofola, QStringLiteral("1")));

            auto* pPhones = pDlg->findChild<QTreeWidget*>(QStringLiteral("ctl%1").arg(IDC_PHONE_LIST));
            auto* pCounts = pDlg->findChild<QTreeWidget*>(QStringLiteral("ctl%1").arg(IDC_PHONE_COUNTS));
            QCOMPARE(pPhones->topLevelItemCount(), 2);
            // The name as typed: a tree item's text is never markup.
            QCOMPARE(pPhones->topLevelItem(1)->text(0), strMarkup);
            // Seven lines are two goods, Jana's and Peter's counts of the first, and three counts
            // of the second; Tatratea, uncounted, has no line. The comparison is retried because
            // the list may follow the server's answer with a delay.
            QTRY_COMPARE(Lines(pCounts).size(), 7);
            QCOMPARE(Lines(pCounts),
                     (QStringList{"Borovička|5,50|Jana: 2, <b>Peter</b>: 3,50||",
                                  "  2|Jana|", "  3,50|<b>Peter</b>|",
                                  "Kofola 0,5 l|19|Jana: 12, <b>Peter</b>: 7||", "  12|Jana|",
                                  "  6|<b>Peter</b>|", "  1|<b>Peter</b>|"}));
            // Taken only when the variable is set. The wait gives the expanded list time to be
            // painted before the screen is captured.
            if (const QByteArray shot = qgetenv("SKLADOVKA_PHONES_SHOT"); !shot.isEmpty()) {
                pCounts->expandAll();
                pDlg->raise();
                QTest::qWait(800);
                QProcess::execute(QStringLiteral("import"),
                                  {QStringLiteral("-window"), QStringLiteral("root"),
                                   QString::fromLocal8Bit(shot)});
            }

            // Peter's last count deleted from the desktop (Yes to the question).
            pCounts->setCurrentItem(pCounts->topLevelItem(1)->child(2));
            // Acts on the item made current just before: the third count of Kofola, Peter's 1, so
            // the sum goes from 19 to 18.
            UiTest::Press(pDlg, IDC_PHONE_DELETE_COUNT);
            QCOMPARE(pCounts->topLevelItem(1)->text(1), QStringLiteral("18"));
            // Jana's phone ended: its token counts no more.
            pPhones->setCurrentItem(pPhones->topLevelItem(0));
            UiTest::Press(pDlg, IDC_PHONE_END_SESSION);
            QCOMPARE(pPhones->topLevelItemCount(), 1);
            // The ended session refuses new counts, but Jana's earlier ones stay: her 2 is still
            // part of the 5.5 checked after the dialog.
            QVERIFY(!jana.Count(server, nBeer, QStringLiteral("1")));

            // Taken over as the command, with its backup.
            UiTest::Press(pDlg, IDC_PHONE_TAKE_COUNTS);
            UiTest::PressOk(pDlg);
        });
        CDialogPhones dlg(pView, window.Doc()->m_database, 2, QHostAddress::LocalHost);
        dlg.DoModal();
        QVERIFY(bRan);
        QVERIFY(!dlg.Server()->IsListening());
        window.Doc()->FinishBackups();
        // Expected ends are 2 + 3.5 = 5.5, in place of the former 5, and 12 + 6 = 18 after the
        // deletion.
        const auto ends = TestDb::Query(window.Doc()->m_database,
                                        QStringLiteral("select KoniecKs from Harok where "
                                                       "IdSkladovka=2 order by IdTovaru"));
        QCOMPARE(ends.at(0).at(0).toDouble(), 5.5);
        QCOMPARE(ends.at(1).at(0).toDouble(), 18.0);
        // Counted by nobody: as before (Null, which reads as 0).
        QCOMPARE(ends.at(2).at(0).toDouble(), 0.0);
        const QStringList backups = CBackups::Files(strFile);
        QVERIFY(!backups.isEmpty());
        QCOMPARE(CBackups::Read(backups.first(), TestDb::Password()).strCommand,
                 QString(Msg::BackupBeforeTakeCounts));
    }

    void notOnAClosedOrEarlierStocktaking()
    {
        const QString strFile = MakeFile();
        UiTest::CMessageRecorder messages(IDYES);
        UiTest::CAppWindow window({strFile});
        window.UpdateCommands();
        // Checked first while the stocktaking is open, so that the disabled state further down can
        // only come from closing it.
        QVERIFY(window.Action(ID_PHONE_COUNTING)->isEnabled());
        // Closes the stocktaking directly in the database, so UpdateCommands must run again before
        // the actions are read.
        TestDb::Query(window.Doc()->m_database,
                      QStringLiteral("UPDATE Skladovka SET uzavreta='2027-01-02 12:00:00' WHERE Id=2"));
        window.UpdateCommands();
        QVERIFY(!window.Action(ID_PHONE_COUNTING)->isEnabled());
        QVERIFY(!window.Action(ID_TAKE_COUNTS)->isEnabled());
        // Should a dialog appear after all, it is confirmed and counted, and the test fails on the
        // count instead of waiting for a user.
        UiTest::CModalHook hook([](CDialog* pDialog) { UiTest::PressOk(pDialog); });
        // Called directly, past the disabled action, to show that the method itself refuses and
        // gives the reason.
        window.View()->OnPhoneCounting();
        QCOMPARE(hook.Count(), 0);
        // With no message recorded, value(0) gives an empty string and the comparison fails
        // without an index out of range.
        QCOMPARE(messages.Texts().value(0), QString(Msg::StocktakingClosedStore));
    }
};

SKLADOVKA_TEST_MAIN(TestDialogPhones)
#include "tst_dialogphones.moc"
