/*
 * Runs a small server for as long as the window is open, so that phones can send in counts for one
 * sheet, and lists the phones and the counts stored. OnInitDialog builds the widgets, then the
 * server, connects its signals and only then starts it, so no signal is missed. From there the
 * server's signals drive the Refresh methods, while counts are always read from the store and not
 * from the signal. The count list grows by what is new since m_nLastCount; a removal needs
 * ReloadCounts, which starts it over. If the server can't start, the window still opens to manage
 * the stored counts.
 */
#include "ui/dialogs/dialogphones.h"

#include <map>
#include <set>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "res/messages.h"
#include "res/resource.h"
#include "server/certificate.h"
#include "server/countserver.h"
#include "server/network.h"
#include "server/qrcode.h"
#include "sheet/figures.h"
#include "sheet/sheetmodel.h"
#include "store/countstore.h"
#include "store/daorecordset.h"
#include "store/sheetstore.h"
#include "store/skladovkadoc.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/view/skladovkaview.h"

namespace {

const QString PortKey = QStringLiteral("mobil/port");
const QString BlindKey = QStringLiteral("mobil/naslepo");
// A port of its own, so that a phone's page (kept by the browser per address and port) finds
// its unsent counts again the next time.
constexpr quint16 DefaultPort = 8443;
// The record's Id on a count's line of the list.
constexpr int RecordRole = Qt::UserRole + 1;

// QSettings can't be copied: returning it works because the object is built directly in the
// caller's place, so it must not become a named local first.
QSettings Profile()
{
    return QSettings(QStringLiteral("Korvant"), QStringLiteral("Skladovka"));
}

// Draws the code black on white whatever the colours of the desktop, as scanners expect. The light
// margin of four modules on each side belongs to the QR standard. A code 33 modules wide gives (33
// + 8) * 6 = 246 pixels, with its first module at pixel 24. A code that could not be made has
// width 0 and gives a null pixmap.
QPixmap QrPixmap(const QByteArray& text)
{
    const CQrCode code = MakeQrCode(text);
    if (code.nWidth == 0)
        return QPixmap();
    constexpr int nModule = 6;
    constexpr int nQuiet = 4;
    const int nSide = (code.nWidth + 2 * nQuiet) * nModule;
    QPixmap pixmap(nSide, nSide);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    for (int y = 0; y < code.nWidth; ++y)
        for (int x = 0; x < code.nWidth; ++x)
            if (code.Dark(x, y))
                painter.fillRect((x + nQuiet) * nModule, (y + nQuiet) * nModule, nModule, nModule,
                                 Qt::black);
    return pixmap;
}

QLabel* PlainLabel(QWidget* pParent, int nID)
{
    auto* pLabel = new QLabel(pParent);
    // A counter's name or any text from a phone is shown as typed, never as markup.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(true);
    pLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pLabel->setObjectName(QStringLiteral("ctl%1").arg(nID));
    return pLabel;
}

} // namespace

// A null address leaves the choice to StartServer. pView may be null too: goods are then listed by
// their row Id, and taking counts does nothing. The server is not made until OnInitDialog.
CDialogPhones::CDialogPhones(CSkladovkaView* pView, CDaoDatabase& database, int nSheet,
                             const QHostAddress& address)
    : CDialog(IDD_PHONES, pView), m_pView(pView), m_database(database), m_nSheet(nSheet),
      m_address(address)
{
}

// Covers a window destroyed without OnOK or OnCancel. After either of them the server is stopped a
// second time here, so Stop has to bear being repeated.
CDialogPhones::~CDialogPhones()
{
    StopServer();
}

bool CDialogPhones::OnInitDialog()
{
    CDialog::OnInitDialog();
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Only ever enlarges: a window of 800 by 700 becomes 1000 by 700.
    resize(size().expandedTo(QSize(1000, 680)));

    m_pQr = new QLabel(this);
    m_pQr->setObjectName(QStringLiteral("ctl%1").arg(IDC_PHONE_QR));
    m_pQr->setAlignment(Qt::AlignCenter);
    m_pQr->setMinimumSize(260, 260);
    m_pHelp = PlainLabel(this, IDC_PHONE_HELP);
    m_pAddress = PlainLabel(this, IDC_PHONE_ADDRESS);
    QFont bold = m_pAddress->font();
    bold.setBold(true);
    m_pAddress->setFont(bold);
    m_pFingerprint = PlainLabel(this, IDC_PHONE_FINGERPRINT);
    m_pFingerprint->setFont(QFont(QStringLiteral("Monospace"), font().pointSize() - 1));

    m_pPhones = new QTreeWidget(this);
    m_pPhones->setObjectName(QStringLiteral("ctl%1").arg(IDC_PHONE_LIST));
    m_pPhones->setRootIsDecorated(false);
    m_pPhones->setHeaderLabels({Msg::PhoneColCounter, Msg::PhoneColAddress, Msg::PhoneColSince,
                                Msg::PhoneColCounts});
    m_pCounts = new QTreeWidget(this);
    m_pCounts->setObjectName(QStringLiteral("ctl%1").arg(IDC_PHONE_COUNTS));
    m_pCounts->setHeaderLabels({Msg::PhoneColGoods, Msg::PhoneColSum, Msg::PhoneColWho,
                                Msg::PhoneColPlace, Msg::PhoneColTime});
    m_pCounts->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pCounts->header()->setStretchLastSection(false);
    m_pSummary = PlainLabel(this, 0);

    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(m_pQr);
    pLeft->addWidget(m_pAddress);
    pLeft->addWidget(m_pHelp);
    pLeft->addWidget(m_pFingerprint);
    pLeft->addStretch(1);
    auto* pRight = new QVBoxLayout;
    auto* pPhonesBox = new QGroupBox(Msg::PhonePhonesTitle, this);
    auto* pPhonesLayout = new QVBoxLayout(pPhonesBox);
    pPhonesLayout->addWidget(m_pPhones);
    auto* pCountsBox = new QGroupBox(Msg::PhoneCountsTitle, this);
    auto* pCountsLayout = new QVBoxLayout(pCountsBox);
    pCountsLayout->addWidget(m_pCounts);
    pCountsLayout->addWidget(m_pSummary);
    pRight->addWidget(pPhonesBox, 1);
    pRight->addWidget(pCountsBox, 3);
    auto* pTop = new QHBoxLayout;
    pTop->addLayout(pLeft, 0);
    pTop->addLayout(pRight, 1);
    auto* pButtons = new QHBoxLayout;
    // These buttons already exist in the dialog and are only moved into the layout; one that is
    // missing is skipped.
    for (int nID : {IDC_PHONE_END_SESSION, IDC_PHONE_DELETE_COUNT, IDC_PHONE_TAKE_COUNTS})
        if (QWidget* pButton = GetDlgItem(nID))
            pButtons->addWidget(pButton);
    pButtons->addStretch(1);
    if (QWidget* pClose = GetDlgItem(IDC_OK))
        pButtons->addWidget(pClose);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop, 1);
    if (QWidget* pBlind = GetDlgItem(IDC_PHONE_BLIND))
        pLayout->addWidget(pBlind);
    pLayout->addLayout(pButtons);

    const auto button = [this](int nID, void (CDialogPhones::*pHandler)()) {
        if (auto* pButton = Item<QPushButton>(nID))
            connect(pButton, &QPushButton::clicked, this, pHandler);
    };
    button(IDC_PHONE_END_SESSION, &CDialogPhones::OnEndSession);
    button(IDC_PHONE_DELETE_COUNT, &CDialogPhones::OnDeleteCount);
    button(IDC_PHONE_TAKE_COUNTS, &CDialogPhones::OnTakeCounts);
    connect(m_pPhones, &QTreeWidget::itemSelectionChanged, this, &CDialogPhones::UpdateButtons);
    connect(m_pCounts, &QTreeWidget::itemSelectionChanged, this, &CDialogPhones::UpdateButtons);

    const bool bBlind = Profile().value(BlindKey, false).toBool();
    if (auto* pBlind = Item<QCheckBox>(IDC_PHONE_BLIND)) {
        // Set before the signal is connected, so restoring the saved choice doesn't run OnBlind
        // and write it back.
        pBlind->setChecked(bBlind);
        connect(pBlind, &QCheckBox::toggled, this, &CDialogPhones::OnBlind);
    }

    // The blind setting and the places are handed over before StartServer, so the first phone to
    // connect already meets them.
    m_pServer = std::make_unique<CCountServer>(m_database, m_nSheet);
    m_pServer->SetBlind(bBlind);
    GivePlaces();
    connect(m_pServer.get(), &CCountServer::PairingChanged, this, &CDialogPhones::RefreshPairing);
    connect(m_pServer.get(), &CCountServer::PhonesChanged, this, &CDialogPhones::RefreshPhones);
    // Counts arriving together are listed together: the list is read at most every 200 ms.
    m_pRefresh = new QTimer(this);
    m_pRefresh->setSingleShot(true);
    m_pRefresh->setInterval(200);
    connect(m_pRefresh, &QTimer::timeout, this, &CDialogPhones::RefreshCounts);
    // A running timer is left alone. Restarting it at each signal would put the reading off again
    // and again: with counts arriving every 100 ms the list would not change until they paused.
    connect(m_pServer.get(), &CCountServer::CountsChanged, this, [this] {
        if (!m_pRefresh->isActive())
            m_pRefresh->start();
    });
    // RefreshCounts can only add, so a removed count needs the whole list read again.
    connect(m_pServer.get(), &CCountServer::CountRemoved, this, &CDialogPhones::ReloadCounts);
    // The result is not needed here: on failure m_strStopped holds the reason, and RefreshPairing
    // shows it in place of the code.
    StartServer();
    RefreshPairing();
    RefreshPhones();
    RefreshCounts();
    return true;
}

bool CDialogPhones::StartServer()
{
    const QString strFolder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("mobil"));
    QString strError;
    const std::optional<CServerIdentity> identity = LoadServerIdentity(strFolder, &strError);
    if (!identity) {
        m_strStopped = strError;
        return false;
    }
    // Set before the network is looked for, so the fingerprint can be read even when the server
    // then fails to start.
    m_pFingerprint->setText(Msg::PhoneFingerprint.arg(Fingerprint(identity->certificate)));
    // An address given to the constructor takes precedence over the one looked up.
    const QHostAddress address = m_address.isNull() ? ShopNetworkAddress() : m_address;
    if (address.isNull()) {
        m_strStopped = Msg::PhoneNoNetwork;
        return false;
    }
    QSettings profile = Profile();
    const quint16 nPort = quint16(profile.value(PortKey, DefaultPort).toUInt());
    // The port of the last time, else any free one, which is remembered.
    if (!m_pServer->Start(address, nPort, *identity, &strError) &&
        !m_pServer->Start(address, 0, *identity, &strError)) {
        m_strStopped = Msg::PhoneCantListen.arg(address.toString(), strError);
        return false;
    }
    // Port() is asked because a start with 0 lets the system choose. If 8443 is taken and the
    // server gets 50000, then 50000 is stored and tried first the next time.
    profile.setValue(PortKey, m_pServer->Port());
    return true;
}

void CDialogPhones::StopServer()
{
    // There is no server yet when the window is destroyed before OnInitDialog has run.
    if (m_pServer)
        m_pServer->Stop();
}

void CDialogPhones::OnOK()
{
    StopServer();
    CDialog::OnOK();
}

void CDialogPhones::OnCancel()
{
    StopServer();
    CDialog::OnCancel();
}

// Runs at opening and whenever the server signals a new pairing. The label holds either a picture
// or a text, and setting one replaces the other, so both branches can follow each other in any
// order.
void CDialogPhones::RefreshPairing()
{
    if (!m_pServer || !m_pServer->IsListening()) {
        // Why nothing listens, in the window itself: the counts stored can still be managed.
        m_pQr->setPixmap(QPixmap());
        m_pQr->setText(m_strStopped.isEmpty() ? QString(Msg::PhoneStopped) : m_strStopped);
        m_pQr->setWordWrap(true);
        m_pAddress->clear();
        m_pHelp->clear();
        return;
    }
    const QUrl url = m_pServer->PairingUrl();
    m_pQr->setPixmap(QrPixmap(url.toEncoded()));
    // What a user types: the address without the code, which only the QR code carries.
    QUrl typed = url;
    // A null string takes the "#" away as well; an empty one that is not null would leave it at
    // the end of the address.
    typed.setFragment(QString());
    m_pAddress->setText(Msg::PhoneAddress.arg(typed.toString()));
    m_pHelp->setText(Msg::PhoneHelp);
}

void CDialogPhones::RefreshPhones()
{
    if (!m_pServer)
        return;
    // The list is rebuilt from scratch, so the selection is carried over by session. A row number
    // or a counter's name would not do, since phones come and go and two may bear the same name.
    // It has to be read before clear() deletes the items.
    const QString strSelected =
        m_pPhones->currentItem() ? m_pPhones->currentItem()->data(0, RecordRole).toString()
                                 : QString();
    m_pPhones->clear();
    for (const CCountServer::CPhone& phone : m_pServer->Phones()) {
        auto* pItem = new QTreeWidgetItem(
            m_pPhones, {phone.strCounter, phone.strAddress,
                        QLocale().toString(phone.since.time(), QLocale::ShortFormat),
                        QString::number(phone.nCounts)});
        // In this list RecordRole holds the session's text; in the list of counts it holds a
        // number.
        pItem->setData(0, RecordRole, phone.strSession);
        if (phone.strSession == strSelected)
            m_pPhones->setCurrentItem(pItem);
    }
    UpdateButtons();
}

// m_rows points at items that m_pCounts->clear() deletes, so the two must be emptied together, or
// RefreshCounts would write to deleted items. With m_nLastCount at 0 the next reading starts from
// the first count. Rows the user had folded come back unfolded.
void CDialogPhones::ReloadCounts()
{
    m_rows.clear();
    m_nLastCount = 0;
    m_nCountRecords = 0;
    m_pCounts->clear();
    RefreshCounts();
}

void CDialogPhones::RefreshCounts()
{
    // Only the counts stored since the last look are read: the list keeps up however many
    // there are.
    const std::vector<CCountRecord> added = CCountStore(m_database).Counts(m_nSheet, m_nLastCount);
    if (!added.empty() || m_pCounts->topLevelItemCount() == 0) {
        // The names are gathered from the whole sheet, so this is left out when nothing new has
        // come and the list is already filled.
        std::map<int, QString> names;
        if (CSheetModel* pSheet = m_pView ? m_pView->m_pSheet : nullptr) {
            for (int i = 0; i < pSheet->RowCount(); ++i) {
                const CSheetRow row = pSheet->Row(i);
                names[row.nId] = row.strNazov;
            }
        }
        std::set<int> changed;
        for (const CCountRecord& record : added) {
            // The maximum makes the mark independent of the order in which the records come. It
            // relies on later counts having higher Ids: one stored with a lower Id would not be
            // listed until ReloadCounts.
            m_nLastCount = std::max(m_nLastCount, record.nId);
            // Creates an empty entry for goods not yet listed, and the missing item then tells
            // that its line has to be made. Goods not found in the sheet appear under their row
            // Id.
            CListedRow& row = m_rows[record.nRowId];
            if (!row.pItem) {
                const auto name = names.find(record.nRowId);
                row.pItem = new QTreeWidgetItem(
                    m_pCounts, {name != names.end() ? name->second : QString::number(record.nRowId)});
                row.pItem->setData(1, RecordRole, record.nRowId);
                row.pItem->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
                // A row shows who counted what until the user folds it.
                row.pItem->setExpanded(true);
            }
            row.sum += double(record.quantity);
            // A vector and not a map, so counters stay in the order of their first count. If A
            // counts 5, B counts 3 and A counts 2 more, the row's sum is 10 and the entries are A
            // with 7 and B with 3.
            auto it = std::find_if(row.byCounter.begin(), row.byCounter.end(),
                                   [&](const auto& p) { return p.first == record.strCounter; });
            if (it == row.byCounter.end())
                row.byCounter.emplace_back(record.strCounter, double(record.quantity));
            else
                it->second += double(record.quantity);
            auto* pItem = new QTreeWidgetItem(
                row.pItem, {QString(), FormatFigure(double(record.quantity)), record.strCounter,
                            record.strPlace,
                            QLocale().toString(record.time.time(), QLocale::ShortFormat)});
            // A count's line keeps its record Id in column 0, where OnDeleteCount reads it. The
            // line of the goods has its row Id in column 1 instead, so the two are not mixed up.
            pItem->setData(0, RecordRole, record.nId);
            pItem->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            changed.insert(record.nRowId);
            ++m_nCountRecords;
        }
        // Totals are written once for each row touched, after all records are added: fifty new
        // counts of one article rewrite its line once.
        for (int nRowId : changed) {
            CListedRow& row = m_rows[nRowId];
            QStringList who;
            for (const auto& [strCounter, sum] : row.byCounter)
                who << Msg::PhoneCountedBy.arg(strCounter, FormatFigure(sum));
            row.pItem->setText(1, FormatFigure(row.sum));
            row.pItem->setText(2, who.join(QStringLiteral(", ")));
        }
        // Column 0 is left out because it stretches over the width that remains.
        if (!added.empty())
            for (int nCol = 1; nCol < m_pCounts->columnCount(); ++nCol)
                m_pCounts->resizeColumnToContents(nCol);
    }
    // The two figures are the goods counted and the single counts: three counts on two articles
    // give 2 and 3.
    m_pSummary->setText(m_rows.empty() ? QString(Msg::PhoneNoCounts)
                                       : Msg::PhoneCountsSummary.arg(m_rows.size()).arg(m_nCountRecords));
    UpdateButtons();
}

// Called after each refill as well as on a change of selection, because filling or emptying a list
// can change what is possible without the user selecting anything.
void CDialogPhones::UpdateButtons()
{
    if (QWidget* pEnd = GetDlgItem(IDC_PHONE_END_SESSION))
        pEnd->setEnabled(m_pPhones->currentItem() != nullptr);
    const QTreeWidgetItem* pCount = m_pCounts->currentItem();
    // Only a single count can be deleted. The line of the goods, which sums its counts, has no
    // parent and so leaves the button grey.
    if (QWidget* pDelete = GetDlgItem(IDC_PHONE_DELETE_COUNT))
        pDelete->setEnabled(pCount && pCount->parent());
    if (QWidget* pTake = GetDlgItem(IDC_PHONE_TAKE_COUNTS))
        pTake->setEnabled(m_pCounts->topLevelItemCount() > 0);
}

// The list is not touched here; it is rebuilt when the server signals PhonesChanged.
void CDialogPhones::OnEndSession()
{
    const QTreeWidgetItem* pItem = m_pPhones->currentItem();
    if (!pItem || !m_pServer)
        return;
    if (AfxMessageBox(Msg::PhoneAskEndSession.arg(pItem->text(0)), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    m_pServer->EndSession(pItem->data(0, RecordRole).toString());
}

void CDialogPhones::OnDeleteCount()
{
    const QTreeWidgetItem* pItem = m_pCounts->currentItem();
    if (!pItem || !pItem->parent())
        return;
    // A count's own line has no text in column 0, so the name of the goods comes from its parent;
    // the other two texts are its quantity and its counter.
    if (AfxMessageBox(Msg::PhoneAskDeleteCount.arg(pItem->text(1), pItem->parent()->text(0),
                                                   pItem->text(2)),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const qint64 nId = pItem->data(0, RecordRole).toLongLong();
    RunCommand([&] { CCountStore(m_database).Remove(m_nSheet, nId); });
    // The count goes straight out of the store, not through the server, so the list is renewed
    // here. That happens whatever came of the command, so the list shows what is really stored.
    ReloadCounts();
}

// Goes through the command table, with the view and its document as context, so the work is done
// by the handler of ID_TAKE_COUNTS and not repeated here.
void CDialogPhones::OnTakeCounts()
{
    if (m_pView)
        DispatchCommand(CCommandContext{nullptr, m_pView->GetDocument(), nullptr, m_pView},
                        ID_TAKE_COUNTS, nullptr);
    RefreshCounts();
}

// Needs m_pServer, which it doesn't test. It is called before the start and at each switch of the
// blind setting; a place added in between reaches the server with the next call.
void CDialogPhones::GivePlaces()
{
    // The place a count names is one of the places of the file or of its goods.
    CDaoRecordset set(&m_database);
    QStringList places;
    for (const CPlace& place : CSheetStore(set).Places(m_nSheet))
        places << place.strNazov;
    m_pServer->SetPlaces(places);
}

// The choice is saved even without a server, and then applies the next time the window opens.
void CDialogPhones::OnBlind(bool bBlind)
{
    Profile().setValue(BlindKey, bBlind);
    if (!m_pServer)
        return;
    m_pServer->SetBlind(bBlind);
    GivePlaces();
}
