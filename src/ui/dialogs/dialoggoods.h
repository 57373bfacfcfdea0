// The fields the two goods dialogs share ("Pridať položku" adds a row, "Údaje o tovare" changes
// the marked one): name, EAN code and unit price, with the view's currency beside the price.
// This base exchanges the fields and checks what was typed; each dialog reads and stores its
// row through the view's record set in its own OnInitDialog and OnOK.
#pragma once

#include <QString>

#include "ui/cdialog.h"

class CSkladovkaView;
class QLabel;

class CDialogGoods : public CDialog
{
    Q_OBJECT

public:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(bool bShow) override;

    CSkladovkaView* m_pView;
    QString m_strCena;
    QString m_strNazov;
    QString m_strEan;
    QLabel* m_staticMena = nullptr;
    QString m_strMenaKod;

protected:
    // nIDMena: the label of the template that shows the currency.
    CDialogGoods(int nIDTemplate, int nIDMena, CSkladovkaView* pView);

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

private:
    int m_nIDMena;
};
