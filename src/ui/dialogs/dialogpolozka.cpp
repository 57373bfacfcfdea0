#include "ui/dialogs/dialogpolozka.h"

#include <optional>

#include "res/messages.h"
#include "res/resource.h"
#include "sheet/figures.h"
#include "sheet/sheetrules.h"
#include "store/daodatabase.h"
#include "store/daotransaction.h"
#include "store/schema.h"
#include "store/sheetrecords.h"
#include "store/uiservices.h"
#include "ui/sclistctrl.h"
#include "ui/view/skladovkaview.h"

CDialogPolozka::CDialogPolozka(CSkladovkaView* pView)
    : CDialogGoods(IDD_POLOZKA, IDC_MENA_POLOZKA, pView)
{
}

bool CDialogPolozka::OnInitDialog()
{
    CDialogGoods::OnInitDialog();
    if (!m_strEan.isEmpty())
        UpdateData(false);
    return true;
}

void CDialogPolozka::OnOK()
{
    if (!UpdateData(true))
        return;
    // The fields are checked in the order the screen shows them: name, EAN, price.
    const QString strNazov = TypedName(m_strNazov);
    if (!IsNameLongEnough(strNazov)) {
        AfxMessageBox(Msg::EnterGoodsName, MB_OK);
        if (QWidget* pName = GetDlgItem(IDC_NAZOV))
            pName->setFocus();
        return;
    }
    QString strEan = m_strEan;
    if (!AcceptTypedEan(strEan))
        return;
    // The sheet shows prices with a decimal comma, so "2,10" is typed for 2.10.
    const std::optional<float> cena = ParseFigureText(m_strCena, true);
    if (!cena) {
        RefusePrice();
        return;
    }
    m_strNazov = strNazov;
    m_strEan = strEan;
    StoreRow(*cena);
    CDialog::OnOK();
}

void CDialogPolozka::StoreRow(float cena)
{
    CDaoRecordset* pSet = m_pView->m_pSet;
    const int nSheet = m_pView->m_nCurrentId;
    const int nMark = m_pView->m_listRows->GetSelectionMark();

    // Moving the rows and inserting the new one are stored together or not at all.
    CDaoTransaction transaction(*pSet->Database());
    m_pView->RenumberKeysIfFull(nSheet);
    int nAfter = 0; // an empty sheet: the first row gets key 1
    int nMarkedId = 0;
    const auto readKey = [&nAfter](CDaoRecordset& set) { nAfter = set.GetInt(Schema::IdTovaru); };
    if (nMark == -1) {
        SheetRecords::WithFirstRecord(*pSet, Schema::Sql(Schema::SqlSheetDesc, nSheet), readKey);
    } else {
        nMarkedId = int(m_pView->m_listRows->GetItemData(nMark));
        SheetRecords::WithFirstRecord(*pSet, Schema::Sql(Schema::SqlRow, nMarkedId), readKey);
        // From the highest key down, so no two rows of the sheet ever share a key.
        SheetRecords::VisitRecords(
            *pSet, Schema::Sql(Schema::SqlSheetBehindDesc, nSheet, nAfter), [](CDaoRecordset& set) {
                const int nKey = set.GetInt(Schema::IdTovaru);
                SheetRecords::EditCurrent(set, [nKey](CDaoRecordset& s) {
                    s.SetFieldValue(Schema::IdTovaru, QVariant::fromValue(qint32(MovedKey(nKey))));
                });
            });
    }

    SheetRecords::AddRecord(*pSet, Schema::Sql(Schema::SqlHarok), [&](CDaoRecordset& set) {
        set.SetFieldValue(Schema::NazovTovaru, QVariant(m_strNazov));
        set.SetFieldValue(Schema::ean, QVariant(m_strEan));
        set.SetFieldValue(Schema::IdSkladovka, QVariant::fromValue(qint32(nSheet)));
        set.SetFieldValue(Schema::IdTovaru, QVariant::fromValue(qint32(NewRowKey(nAfter))));
        set.SetFieldValue(Schema::CenaJ, QVariant::fromValue(cena));
    });

    if (nMark != -1)
        m_pView->RecalcRow(nMarkedId);
    transaction.Commit();
}
