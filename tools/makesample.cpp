// Makes the sample database of the README's run command: a bar's goods (beers, spirits, soft
// drinks with EAN codes, a draught beer on a meter) counted twice a month from April to
// mid-December, each stocktaking carried over from the one before, with a summer season and a
// slowly growing trade, and the till's sales beside the count in the last two. The goods stand
// in three places (the cellar's draught beer with a 2 % loss norm) with their purchase prices;
// the shop has its identity, each stocktaking its times and people, and all but the last two
// are closed. Everything goes through the program's own document, view and dialogs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>

#include "res/messages.h"
#include "sheet/figures.h"
#include "sheet/inventorydata.h"
#include "sheet/overview.h"
#include "store/backup.h"
#include "store/daoexception.h"
#include "store/newdatabase.h"
#include "sheet/numericlocale.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/dialogs/dialognova.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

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

// Start, received and end: pieces, or meter readings in litres for the draught beer. These are
// the last two stocktakings of the series; the ones before lead up to their start.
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

// The stocktakings before the last two: every half month from April on.
constexpr int kEarlier = 16;

// Deliveries come in these units: crates, cartons, bottles.
float CaseSize(const Goods& goods)
{
    if (goods.counter)
        return 0;
    if (goods.price < 2.5f && goods.start >= 20)
        return 12;
    return 1;
}

// One earlier stocktaking of one goods: received and end, and the start it follows from.
struct CPeriod
{
    float start, received, end;
};

// The earlier stocktakings of one goods, computed back from the start of the first of the last
// two: each half month sells what the goods sells now, more in summer for drinks served cold,
// less further back (the bar's trade grows); deliveries in whole cases keep the shelf stocked.
std::vector<CPeriod> EarlierPeriods(const Goods& goods, unsigned& seed)
{
    const float soldNow =
        goods.counter ? goods.end - goods.start : goods.start + goods.received - goods.end;
    const bool bSummer = goods.price < 2.5f || goods.counter;
    const float unit = goods.counter ? 1 : CaseSize(goods);
    std::vector<CPeriod> periods(kEarlier);
    float end = goods.start;
    for (int k = kEarlier - 1; k >= 0; --k) {
        seed = seed * 1103515245u + 12345u;
        const double noise = 0.85 + 0.3 * double((seed >> 16) % 1000) / 1000.0;
        // Half month k from the end of March: k = 7 is mid-July.
        // The season as against late November, where the last two stocktakings are.
        const double season =
            bSummer ? (1.0 + 0.3 * std::cos((k - 7) * 3.14159265 / 8.0)) / 0.7 : 1.0;
        const double growth = 0.7 + 0.3 * double(k) / kEarlier;
        double sold = soldNow * season * growth * noise;
        sold = goods.price > 20 ? std::round(sold * 2) / 2 : std::round(sold);
        CPeriod& period = periods[size_t(k)];
        period.end = end;
        if (goods.counter) {
            period.received = 0;
            period.start = end - float(sold);
        } else {
            // Deliveries in whole cases bring the shelf back to what the goods starts with now.
            double received = std::ceil((double(end) + sold - double(goods.start)) / unit) * unit;
            received = std::max(0.0, received);
            while (received > 0 && double(end) + sold - received < 0)
                received -= unit;
            period.received = float(received);
            period.start = float(double(end) + sold - received);
        }
        end = period.start;
    }
    return periods;
}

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
    SetCNumericLocale();
    QApplication::setOrganizationName(QStringLiteral("Korvant"));
    QApplication::setApplicationName(QStringLiteral("Skladovka"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: skladovka-sample FILE.mdb\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    try {
        constexpr int nGoods = int(sizeof kGoods / sizeof kGoods[0]);
        std::vector<std::vector<CPeriod>> earlier;
        unsigned seed = 2026;
        for (const Goods& goods : kGoods)
            earlier.push_back(EarlierPeriods(goods, seed));
        const auto date = [](int k) {
            // Twice a month, the last day and the 15th, from 31 March to 15 November.
            const QDate month = QDate(2026, 3, 1).addMonths((k + 1) / 2);
            return QDateTime(k % 2 ? QDate(month.year(), month.month(), 15)
                                   : QDate(month.year(), month.month(), month.daysInMonth()),
                             QTime(0, 0));
        };

        const QStringList backupsBefore = CBackups::Files(path);
        CreateDatabaseFile(path, CSkladovkaDoc::Password(), date(0));
        CSkladovkaDoc doc;
        if (!doc.OnOpenDocument(path) || !doc.m_bOpen)
            return 1;
        doc.SetPathName(path, false);
        CDaoRecordset& set = *doc.m_pRecordset;

        CShopIdentity identity;
        identity.strIco = QStringLiteral("12345679");
        identity.strDic = QStringLiteral("2023456789");
        identity.strIcDph = QStringLiteral("SK2023456789");
        identity.strSidlo = QStringLiteral("Hlavná 12, 949 01 Nitra");
        identity.bPlatitelDph = true;
        CSheetStore(set).SetShop(QStringLiteral("Bar U Bažanta, Hlavná 12, 949 01 Nitra"),
                                 identity);
        // The draught beer loses a little in the lines from the cellar's kegs.
        CSheetStore(set).SetPlaceNorms({{QStringLiteral("Bar"), EMPTY_FIGURE, false},
                                        {QStringLiteral("Pivnica"), 2.0f, false},
                                        {QStringLiteral("Sklad"), EMPTY_FIGURE, false}});

        int key = 1;
        for (int i = 0; i < nGoods; ++i) {
            const Goods& goods = kGoods[i];
            set.Open(Schema::Sql(Schema::SqlHarok));
            set.AddNew();
            set.SetFieldValue(Schema::NazovTovaru, QString::fromUtf8(goods.name));
            set.SetFieldValue(Schema::ean, Ean13(goods.ean12));
            set.SetFieldValue(Schema::IdSkladovka, 1);
            set.SetFieldValue(Schema::IdTovaru, key++);
            set.SetFieldValue(Schema::CenaJ, goods.price);
            set.SetFieldValue(Schema::StartKs, earlier[size_t(i)][0].start);
            // Meters count litres, the coffee is weighed (an espresso takes 7 g), the rest are
            // pieces.
            const bool bWeighed = QString::fromUtf8(goods.name).endsWith(QStringLiteral(" kg"));
            set.SetFieldValue(Schema::jednotka, goods.counter ? QStringLiteral("l")
                                                : bWeighed    ? QStringLiteral("kg")
                                                              : QStringLiteral("ks"));
            if (bWeighed)
                set.SetFieldValue(Schema::porcia, 0.007f);
            // Kegs and bottled beer in the cellar (its norm of natural loss), spirits and
            // coffee behind the bar, the rest in the store room; bought for about 55 % of the
            // price without DPH.
            const bool bBar = goods.price > 7 || bWeighed;
            const bool bCellar =
                goods.counter || QString::fromUtf8(goods.name).endsWith(QStringLiteral("0,5 l"));
            set.SetFieldValue(Schema::miesto, bBar      ? QStringLiteral("Bar")
                                              : bCellar ? QStringLiteral("Pivnica")
                                                        : QStringLiteral("Sklad"));
            set.SetFieldValue(Schema::nakupnaCena,
                              QVariant::fromValue(RoundCents(goods.price / 1.2f * 0.55f)));
            set.Update();
        }
        CSkladovkaView view(&doc);
        view.OnInitialUpdate();
        // Stocktaking k (0-based) of the series: the earlier ones, then the last two.
        const auto enter = [&](int k) {
            view.LoadSheet(-1);
            for (int i = 0; i < view.m_listRows->GetItemCount(); ++i) {
                const Goods& goods = kGoods[i];
                const int id = int(view.m_listRows->GetItemData(i));
                if (k < kEarlier)
                    SetQuantities(set, id, earlier[size_t(i)][size_t(k)].received,
                                  earlier[size_t(i)][size_t(k)].end, goods.counter);
                else if (k == kEarlier)
                    SetQuantities(set, id, goods.received, goods.end, goods.counter);
                else
                    SetQuantities(set, id, goods.received2, goods.end2, goods.counter);
            }
            view.RecalcSheet();
            // Counted after closing time, by two.
            CStocktakingInfo info;
            const QDate day = view.Store().Stocktaking(view.m_nCurrentId)->date.date();
            info.zaciatok = QDateTime(day, QTime(22, 15));
            info.koniec = QDateTime(day, QTime(23, 40));
            info.strZodpovedny = QStringLiteral("Jana Horváthová");
            info.pocitali = {QStringLiteral("Jana Horváthová"), QStringLiteral("Peter Kováč")};
            if (k == kEarlier + 1)
                info.strPoznamka = QStringLiteral("Dve fľaše Kinley Tonic rozbité pri vykladaní.");
            view.Store().SetStocktakingInfo(view.m_nCurrentId, info);
        };
        enter(0);
        for (int k = 1; k < kEarlier + 2; ++k) {
            CDialogNova dialog(&view);
            dialog.m_date = k == kEarlier  ? QDateTime(QDate(2026, 11, 30), QTime(0, 0))
                            : k > kEarlier ? QDateTime(QDate(2026, 12, 15), QTime(0, 0))
                                           : date(k);
            // The one before is closed once counted, but for the last two (the till's sales go
            // into them below).
            if (k <= kEarlier) {
                const int nPrevious = view.m_nCurrentId;
                const QDate day = view.Store().Stocktaking(nPrevious)->date.date();
                if (!view.Store().CloseStocktaking(nPrevious,
                                                   QDateTime(day.addDays(1), QTime(9, 30))))
                    return 1;
            }
            // As the window makes one: a backup first, then the stocktaking.
            view.GetDocument()->BackupBefore(Msg::BackupBeforeNewStocktaking);
            if (!view.Store().NewStocktaking(dialog.m_date))
                return 1;
            view.FillStocktakingCombo();
            enter(k);
        }

        // The till's sales of the last two stocktakings: a little short of the count here and
        // there (a glass poured free, a bottle broken), once a little over.
        const float shortBy[][nGoods] = {
            {2, 0, 1, 4.5f, 1, 0, 0, 1, 0, 0, 3, 0, 1, 0, 2, 0},
            {3, 1, 0, 6.5f, 2, 1, 0, 0, -1, 0, 2, 1, 0, 0, 4, 0.5f},
        };
        for (int last = 0; last < 2; ++last) {
            const int nSheet = kEarlier + 1 + last;
            const std::vector<CSheetRow> rows = SheetRecords::ReadSheetRows(set, nSheet);
            for (size_t i = 0; i < rows.size() && i < size_t(nGoods); ++i) {
                const float sold = SoldQuantity(rows[i]);
                if (IsEmptyFigure(sold))
                    continue;
                SheetRecords::EditRow(set, rows[i].nId, [&](CDaoRecordset& s) {
                    s.SetFieldValue(Schema::pokladna, QVariant::fromValue(sold - shortBy[last][i]));
                });
            }
        }
        doc.OnCloseDocument();
        // The backups the commands wrote on the way are of a file still being made.
        for (const QString& strBackup : CBackups::Files(path)) {
            if (!backupsBefore.contains(strBackup))
                QFile::remove(strBackup);
        }
        QDir().rmdir(CBackups::BesideFolder(path));
    } catch (const CDaoException& e) {
        std::fprintf(stderr, "skladovka-sample: %s\n", e.Description().toLocal8Bit().constData());
        QFile::remove(path);
        return 1;
    }
    std::printf("Sample database written to %s\n", argv[1]);
    return 0;
}
