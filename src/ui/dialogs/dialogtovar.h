// The "Údaje o tovare" dialog: the name, EAN code, unit price, unit and till's portion of the
// row it is given, changed; after OK the goods are in m_goods, and the caller stores them.
#pragma once

#include <QString>

#include "sheet/figures.h"
#include "sheet/sheetrules.h"
#include "ui/dialogs/dialoggoods.h"

class CDialogTovar : public CDialogGoods
{
    Q_OBJECT

public:
    // pRow: the row as stored; none shows empty fields.
    CDialogTovar(QWidget* pParent, const CSheetRow* pRow, const QString& strCurrency);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bRow;
    CSheetRow m_row;
    // The texts the fields showed for the stored row, and the stored price.
    QString m_strNazovShown;
    QString m_strEanShown;
    QString m_strCenaShown;
    float m_cenaStored = EMPTY_FIGURE;
    QString m_strPorciaShown;
    QString m_strNakupnaShown;
    QString m_strNormaShown;
};
