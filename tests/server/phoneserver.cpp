// The phones' server on 127.0.0.1 for the page's test in a real browser (page_test.py): makes
// FILE with a few goods when it is missing, serves its latest stocktaking and says on stdout
// "port N" and each pairing code as "code C"; "blind" on stdin turns blind counting on, the end
// of stdin stops the server and closes the file.
#include <cstdio>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSocketNotifier>
#include <unistd.h>

#include "server/certificate.h"
#include "server/countserver.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/newdatabase.h"
#include "store/sheetstore.h"

namespace {

void Say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

CSheetRow Goods(const char* name, const char* ean, float start)
{
    CSheetRow row;
    row.strNazov = QString::fromUtf8(name);
    row.strEan = QString::fromLatin1(ean);
    row.cenaJ = 2.5f;
    row.startKs = start;
    return row;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: skladovka_phoneserver FILE CERTIFICATE_FOLDER\n");
        return 64;
    }
    const QString strPath = QString::fromLocal8Bit(argv[1]);
    const QString strPassword = QStringLiteral("zrkadlovyprah");
    CDaoDatabase db;
    if (!QFile::exists(strPath)) {
        CreateDatabaseFile(strPath, strPassword, QDateTime::currentDateTime());
        db.Open(strPath, true, false, CDaoDatabase::ConnectText(strPassword));
        CDaoRecordset set(&db);
        CSheetStore(set).AddGoodsAtEnd(1, {Goods("Borovička", "8580001000012", 10),
                                           Goods("Tatratea 52 %", "8580001000029", 4),
                                           Goods("Kofola 0,5 l", "", 24)},
                                       QStringLiteral("EUR"));
    } else {
        db.Open(strPath, true, false, CDaoDatabase::ConnectText(strPassword));
    }
    QString strError;
    const auto identity = LoadServerIdentity(QString::fromLocal8Bit(argv[2]), &strError);
    if (!identity) {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return 1;
    }
    CCountServer server(db, 1);
    QObject::connect(&server, &CCountServer::PairingChanged, &server,
                     [&server] { Say("code " + server.PairingCode().toLatin1()); });
    if (!server.Start(QHostAddress::LocalHost, 0, *identity, &strError)) {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return 1;
    }
    Say("port " + QByteArray::number(server.Port()));
    Say("code " + server.PairingCode().toLatin1());
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            app.quit();
        } else if (QByteArray(buffer, int(n)).contains("blind")) {
            server.SetBlind(true);
            Say("blind");
        }
    });
    app.exec();
    server.Stop();
    db.Close();
    return 0;
}
