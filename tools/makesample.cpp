// Makes the sample database of the README's run command: a bar's goods (beers, spirits, soft
// drinks with EAN codes, a draught beer on a meter), two stocktakings with carry-over between
// them. Everything goes through the program's own document, view and dialogs.
#include <cstdio>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QSettings>

#include "sheet/dialognova.h"
#include "store/daoexception.h"
#include "store/newdatabase.h"
#include "store/schema.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"
#include "ui/skladovkaview.h"

namespace {

struct Goods
{
    const char* name;
    const char* ean12; // the check digit is added
    float price;
    bool counter;
    float start, received, end; // first stocktaking
    float received2, end2;      // second stocktaking
};

// Start, received and end: pieces, or meter readings in litres for the draught beer.
const Goods kGoods[] = {
    {"Zlatý Bažant 12° 0,5 l", "858600016001", 1.60f, false, 48, 120, 37, 96, 41},
    {"Pilsner Urquell 0,5 l", "859404000108", 2.10f, false, 30, 60, 22, 40, 25},
    {"Kozel 11° 0,5 l", "859404000209", 1.70f, false, 24, 48, 19, 48, 30},
    {"Čapované pivo 10° (počítadlo)", "", 3.20f, true, 10234.5f, 0, 10412, 0, 10598.5f},
    {"Kofola čapovaná (počítadlo)", "", 2.40f, true, 5120, 0, 5184.5f, 0, 5251},
    {"Borovička Juniperus 0,7 l", "858501012003", 11.90f, false, 6, 6, 7, 0, 4},
    {"Slivovica 52 % 0,7 l", "859400730101", 18.90f, false, 4, 3, 3, 3, 4},
    {"Becherovka 0,5 l", "859400700102", 12.50f, false, 5, 2, 4, 4, 6},
    {"Tuzemák 40 % 0,5 l", "859400740902", 7.90f, false, 8, 6, 9, 6, 10},
    {"Vodka Absolut 0,7 l", "731080071000", 19.50f, false, 3, 2, 2, 2, 3},
    {"Coca-Cola 0,33 l", "544900000099", 1.50f, false, 72, 96, 64, 96, 70},
    {"Rajec jemne perlivý 0,75 l", "858500200140", 1.20f, false, 36, 48, 41, 24, 27},
    {"Vinea biela 0,25 l", "858500680126", 1.40f, false, 24, 24, 18, 48, 33},
    {"Kinley Tonic 0,25 l", "544900001310", 1.60f, false, 24, 0, 15, 24, 26},
    {"Arašidy solené 100 g", "858600980013", 1.10f, false, 20, 30, 28, 20, 31},
    {"Káva zrnková 1 kg", "858404600017", 24.00f, false, 3, 4, 2.5f, 2, 2.5f},
};

QString Ean13(const char* ean12)
{
    if (!*ean12)
        return QString();
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (ean12[i] - '0') * (i % 2 ? 3 : 1);
    return QString::fromLatin1(ean12) + QChar(u'0' + (10 - sum % 10) % 10);
}

void SetQuantities(CDaoRecordset& set, int rowId, float received, float end, bool counter)
{
    set.Open(Schema::Sql(Schema::SqlRow, rowId));
    set.Edit();
    set.SetFieldValue(Schema::Pocitadlo, counter ? 1 : 0);
    set.SetFieldValue(Schema::PrijemKs, counter ? 0.001f : received);
    set.SetFieldValue(Schema::KoniecKs, end);
    set.Update();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Korvant"));
    QApplication::setApplicationName(QStringLiteral("Skladovka"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: skladovka-sample FILE.mdb\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    try {
        CreateDatabaseFile(path, CSkladovkaDoc::Password(),
                           QDateTime(QDate(2026, 11, 30), QTime(0, 0)));
        CSkladovkaDoc doc;
        if (!doc.OnOpenDocument(path) || !doc.m_bOpen)
            return 1;
        doc.SetPathName(path, false);
        CDaoRecordset& set = *doc.m_pRecordset;

        set.Open(Schema::Sql(Schema::SqlBar));
        set.AddNew();
        set.SetFieldValue(Schema::Nazov, QStringLiteral("Bar U Bažanta, Hlavná 12, 949 01 Nitra"));
        set.Update();

        std::vector<int> ids;
        int key = 1;
        for (const Goods& goods : kGoods) {
            set.Open(Schema::Sql(Schema::SqlHarok));
            set.AddNew();
            set.SetFieldValue(Schema::NazovTovaru, QString::fromUtf8(goods.name));
            set.SetFieldValue(Schema::ean, Ean13(goods.ean12));
            set.SetFieldValue(Schema::IdSkladovka, 1);
            set.SetFieldValue(Schema::IdTovaru, key++);
            set.SetFieldValue(Schema::CenaJ, goods.price);
            set.SetFieldValue(Schema::StartKs, goods.start);
            set.Update();
            ids.push_back(int(set.LastInsertedId()));
        }
        for (size_t i = 0; i < ids.size(); ++i)
            SetQuantities(set, ids[i], kGoods[i].received, kGoods[i].end, kGoods[i].counter);

        CSkladovkaView view(&doc);
        view.OnInitialUpdate();
        view.RecalcSheet();

        CDialogNova dialog(&view);
        dialog.m_date = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
        if (!dialog.CreateStocktaking())
            return 1;
        view.FillStocktakingCombo();
        view.LoadSheet(-1);
        const auto rows = view.m_listRows->GetItemCount();
        for (int i = 0; i < rows; ++i) {
            const int id = int(view.m_listRows->GetItemData(i));
            SetQuantities(set, id, kGoods[i].received2, kGoods[i].end2, kGoods[i].counter);
        }
        view.RecalcSheet();
        doc.OnCloseDocument();
    } catch (const CDaoException& e) {
        std::fprintf(stderr, "skladovka-sample: %s\n", e.Description().toLocal8Bit().constData());
        QFile::remove(path);
        return 1;
    }
    std::printf("Sample database written to %s\n", argv[1]);
    return 0;
}
