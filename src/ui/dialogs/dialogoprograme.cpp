#include "ui/dialogs/dialogoprograme.h"

#include <QLabel>

#include "res/resource.h"

CDialogOPrograme::CDialogOPrograme(QWidget* pParent) : CDialog(IDD_ABOUTBOX, pParent)
{
    // The version is no part of the translated text.
    if (auto* pText = Item<QLabel>(IDC_ABOUT_TEXT))
        pText->setText(pText->text().arg(QStringLiteral(SKLADOVKA_VERSION)));
}
