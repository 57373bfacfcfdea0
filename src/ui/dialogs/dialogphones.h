// The "Počítanie cez mobil" window: while it is open the phones' server (server/countserver.h)
// listens on the shop's network for the latest stocktaking, and the window shows the QR code of
// the next pairing, the address and the certificate's fingerprint, the phones connected (each
// can be ended), and the counts as they arrive, summed by row with who counted what. A count can
// be deleted; "Prevziať počty" runs the command that writes the sums into the ends. Closing the
// window stops the server.
#pragma once

#include <QHostAddress>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "store/countstore.h"

#include "ui/cdialog.h"

class CCountServer;
class CDaoDatabase;
class CSkladovkaView;
class QCheckBox;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class CDialogPhones : public CDialog
{
    Q_OBJECT

public:
    // address: where to listen; null for the PC's address in the shop's network.
    CDialogPhones(CSkladovkaView* pView, CDaoDatabase& database, int nSheet,
                  const QHostAddress& address = QHostAddress());
    ~CDialogPhones() override;

    CCountServer* Server() const { return m_pServer.get(); }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    bool StartServer();
    void StopServer();
    void RefreshPairing();
    void RefreshPhones();
    void RefreshCounts();
    void ReloadCounts();
    void OnEndSession();
    void OnDeleteCount();
    void OnTakeCounts();
    void OnBlind(bool bBlind);
    // The file's places handed to the server, which takes a count's place only from them.
    void GivePlaces();
    void UpdateButtons();

    CSkladovkaView* m_pView;
    CDaoDatabase& m_database;
    int m_nSheet;
    QHostAddress m_address;
    std::unique_ptr<CCountServer> m_pServer;
    QLabel* m_pQr = nullptr;
    QLabel* m_pAddress = nullptr;
    QLabel* m_pFingerprint = nullptr;
    QLabel* m_pHelp = nullptr;
    QLabel* m_pSummary = nullptr;
    QTreeWidget* m_pPhones = nullptr;
    QTreeWidget* m_pCounts = nullptr;
    QTimer* m_pRefresh = nullptr;
    // Why the server is not listening, shown where the QR code would be.
    QString m_strStopped;
    // The counts listed: each row's item with its sum and each counter's part of it.
    struct CListedRow
    {
        QTreeWidgetItem* pItem = nullptr;
        double sum = 0;
        std::vector<std::pair<QString, double>> byCounter;
    };
    std::map<int, CListedRow> m_rows;
    qint64 m_nLastCount = 0;
    int m_nCountRecords = 0;
};
