/*
 * Shows the IDD_ABOUTBOX template with the behaviour inherited from CDialog.
 */
#include "dialogoprograme.h"

#include "resource.h"

CDialogOPrograme::CDialogOPrograme(QWidget* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}
