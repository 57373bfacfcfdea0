// The about box (template 100): the program's name, version and maker.
#pragma once

#include "ui/cdialog.h"

class CDialogOPrograme : public CDialog
{
    Q_OBJECT

public:
    explicit CDialogOPrograme(QWidget* pParent = nullptr);
};
