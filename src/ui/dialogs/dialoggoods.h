// The fields the two goods dialogs share ("Pridať položku" adds a row, "Údaje o tovare" changes
// the row it is given): name, EAN code and unit price, with the sheet's currency beside the
// price, the unit and the till's portion of it. This base exchanges the fields and checks what was typed; after OK each dialog gives
// the goods back in m_goods, and the caller stores them.
#pragma once

#include <QString>
#include <QStringList>

#include "store/sheetstore.h"
#include "ui/cdialog.h"

class QLabel;

class CDialogGoods : public CDialog
{
    Q_OBJECT

public:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(bool bShow) override;

    QString m_strCena;
    QString m_strNazov;
    QString m_strEan;
    QString m_strJednotka;
    QString m_strPorcia;
    // Where the goods are kept (the file's places offered in m_places), what they were bought
    // for and their own natural loss norm; empty: not given.
    QString m_strMiesto;
    QString m_strNakupnaCena;
    QString m_strNorma;
    QStringList m_places;
    QLabel* m_staticMena = nullptr;
    QString m_strMenaKod;
    // After OK: the goods as they are to be stored, in the goods columns of a row.
    CSheetRow m_goods;

protected:
    // nIDMena: the label of the template that shows the currency strCurrency.
    CDialogGoods(int nIDTemplate, int nIDMena, QWidget* pParent, const QString& strCurrency);

    // A typed name without the blanks at its ends.
    static QString TypedName(const QString& strText);
    // A name the add dialog accepts: at least two characters once trimmed.
    static bool IsNameLongEnough(const QString& strName);

    // Reads the typed EAN code into strEan without its blanks: refuses anything but digits and
    // asks before keeping a code with a wrong check digit. False leaves the dialog open on the
    // field.
    bool AcceptTypedEan(QString& strEan);
    // The refusal of a price that is not a number; the dialog stays open on the field.
    void RefusePrice();
    // Reads the typed unit and portion into the goods given back (the portion, while its text
    // is still strPorciaShown, as stored); a refused one leaves the dialog open on its field.
    bool AcceptUnitAndPortion(const QString& strPorciaShown = QString(),
                              float porciaStored = EMPTY_FIGURE);
    // Reads the typed place, purchase price and norm into the goods given back (a figure whose
    // text is still the one shown stays as stored in stored); a refused one leaves the dialog
    // open on its field.
    bool AcceptPlaceAndPrice(const CSheetRow& stored = CSheetRow(),
                             const QString& strNakupnaShown = QString(),
                             const QString& strNormaShown = QString());
    // Closes the dialog with OK, giving back the goods as checked.
    void GiveBack(const QString& strNazov, const QString& strEan, float cenaJ);

private:
    int m_nIDMena;
};
