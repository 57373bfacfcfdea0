// The currency dialog: a sorted drop-down list of the codes the program offers, with the
// displayed sheet's code selected. m_strMena carries the code in and, after OK, out.
#pragma once

#include <QString>

#include "ui/cdialog.h"

class QComboBox;

class CDialogMena2 : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogMena2(QWidget* pParent);

    bool OnInitDialog() override;
    void OnOK() override;

    QComboBox* m_comboMena = nullptr;
    QString m_strMena;

private:
    void AddCode(const QString& strCode);
};
