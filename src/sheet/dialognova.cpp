/*
 * Asks for a date and creates a new stocktaking from the last one. OnOK first brings the typed
 * date into m_date, then CreateStocktaking adds the stocktaking record and copies the previous
 * sheet's rows under its Id. Everything goes through the view's single record set, which is closed
 * before each new query, and inside one transaction that is committed at the very end.
 */
#include "sheet/dialognova.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <vector>

#include "res/resource.h"
#include "sheet/dialogdatum.h"
#include "store/daodatabase.h"
#include "store/daorecordset.h"
#include "store/daotransaction.h"
#include "store/schema.h"
#include "store/uiservices.h"
#include "ui/skladovkaview.h"

// Midnight today, so that DateEditText shows the date without a time.
CDialogNova::CDialogNova(CSkladovkaView* pView)
    : CDialog(IDD_NOVA, pView), m_pView(pView), m_date(QDate::currentDate(), QTime(0, 0))
{
}

void CDialogNova::DoDataExchange(CDataExchange* pDX)
{
    DDX_DateText(pDX, this, IDC_DATUM_NOVA, m_date);
}

bool CDialogNova::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateData(false);
    return true;
}

void CDialogNova::OnOK()
{
    if (!UpdateData(true))
        return; // the prompt was shown; the user corrects the text or cancels
    // Once the date is read the dialog closes either way; IDCANCEL tells the caller that nothing
    // was created.
    EndDialog(CreateStocktaking() ? IDOK : IDCANCEL);
}

bool CDialogNova::CreateStocktaking()
{
    CDaoRecordset* pSet = m_pView->m_pSet;
    if (!pSet)
        return false;
    // A stocktaking with only part of its rows would be worse than none.
    CDaoTransaction transaction(*pSet->Database());

    pSet->Close();
    pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlStocktakingsById));
    if (pSet->GetRecordCount() == 0) {
        pSet->Close();
        AfxMessageBox(QStringLiteral("Databáza neobsahuje žiadnu inventúru, z ktorej by sa dala "
                                     "vytvoriť nová. Nová inventúra sa nevytvorila."),
                      MB_OK);
        return false;
    }
    // The last record of this list counts as the previous stocktaking. Its Id and currency must be
    // read now: after the new record is added, the same query ends with that one.
    pSet->MoveLast();
    const int nPreviousId = pSet->GetInt(Schema::Id);
    const QString strCurrency = pSet->GetText(Schema::mena);
    pSet->Close();

    pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlStocktakings));
    pSet->AddNew();
    pSet->SetFieldValue(Schema::Datum, m_date);
    pSet->SetFieldValue(Schema::mena, QVariant(strCurrency));
    pSet->Update();
    pSet->Close();

    // The list is opened again to learn the Id of the record just added, which the copied rows
    // need as their IdSkladovka. This relies on the new record sorting last.
    pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlStocktakingsById));
    pSet->MoveLast();
    const int nNewId = pSet->GetInt(Schema::Id);
    pSet->Close();

    // Every row is read before any is written: the one record set serves both.
    struct RowCopy
    {
        QString strNazov;
        QString strEan;
        float cenaJ;
        float koniecCena;
        float koniecKs;
        int nIdTovaru;
        int nPocitadlo;
    };
    std::vector<RowCopy> copies;
    pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlSheet, nPreviousId));
    if (pSet->GetRecordCount() != 0) {
        pSet->MoveFirst();
        while (!pSet->IsEOF()) {
            copies.push_back({pSet->GetText(Schema::NazovTovaru), pSet->GetText(Schema::ean),
                              pSet->GetFloat(Schema::CenaJ), pSet->GetFloat(Schema::KoniecCena),
                              pSet->GetFloat(Schema::KoniecKs), pSet->GetInt(Schema::IdTovaru),
                              pSet->GetInt(Schema::Pocitadlo)});
            pSet->MoveNext();
        }
    }
    pSet->Close();

    for (const RowCopy& copy : copies) {
        pSet->Open(dbOpenDynaset, Schema::Sql(Schema::SqlHarok));
        pSet->AddNew();
        pSet->SetFieldValue(Schema::NazovTovaru, QVariant(copy.strNazov));
        pSet->SetFieldValue(Schema::ean, QVariant(copy.strEan));
        pSet->SetFieldValue(Schema::CenaJ, QVariant::fromValue(copy.cenaJ));
        // The end of the previous stocktaking is the start of the new one: a row that ended with 3
        // pieces worth 37.50 starts with KoniecKs 3 as StartKs and 37.50 as StartCena. The old
        // start figures are not carried over.
        pSet->SetFieldValue(Schema::StartCena, QVariant::fromValue(copy.koniecCena));
        pSet->SetFieldValue(Schema::StartKs, QVariant::fromValue(copy.koniecKs));
        pSet->SetFieldValue(Schema::IdSkladovka, QVariant(nNewId));
        pSet->SetFieldValue(Schema::IdTovaru, QVariant(copy.nIdTovaru));
        pSet->SetFieldValue(Schema::Pocitadlo, QVariant(copy.nPocitadlo));
        pSet->Update();
        pSet->Close();
    }
    // Reached only when all rows are stored; the early return for an empty database leaves without
    // a commit.
    transaction.Commit();
    return true;
}
