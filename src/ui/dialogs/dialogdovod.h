// "Otvoriť uzavretú inventúru": why a closed stocktaking is opened again. The reason is kept in
// the file's history and the next printout says it was reopened; OK wants one.
#pragma once

#include <QString>

#include "ui/cdialog.h"

class CDialogDovod : public CDialog
{
    Q_OBJECT

public:
    // strWhich: the stocktaking and when it was closed, as the dialog names it.
    CDialogDovod(QWidget* pParent, const QString& strWhich);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    QString m_strDovod;

private:
    QString m_strWhich;
};
