#include "ui/dialogs/dialogoprograme.h"

#include "res/resource.h"

CDialogOPrograme::CDialogOPrograme(QWidget* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}
