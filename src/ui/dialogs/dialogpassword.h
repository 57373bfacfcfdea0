// The dialogs of a file's own password. "Heslo súboru..." sets, changes or removes it (at least
// kMinPasswordLength characters, typed twice, with a strength hint), and is offered for a new
// database; the other asks for it when a file opens. Neither shows, copies or keeps the text:
// the fields hide it and refuse the clipboard, and the password goes out as a key, wiped when
// its holder goes.
#pragma once

#include <QString>

#include "store/secrets.h"
#include "store/uiservices.h"
#include "ui/cdialog.h"

class QLineEdit;

class CDialogPassword : public CDialog
{
    Q_OBJECT

public:
    enum class Action
    {
        None,
        Set,
        Remove, // back to the default key; for a new file: no password of its own
    };
    explicit CDialogPassword(QWidget* pParent);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;

    // In: the file's name, whether it has a password of its own, whether it is a file about to
    // be made, whether a keyring answers.
    QString m_strFile;
    bool m_bOwn = false;
    bool m_bNew = false;
    bool m_bKeyring = false;
    // Out.
    Action m_action = Action::None;
    Secrets::CKey m_key;
    bool m_bRemember = false;

private:
    void ShowStrength();
    void ClearFields();
};

class CDialogAskPassword : public CDialog
{
    Q_OBJECT

public:
    CDialogAskPassword(QWidget* pParent, const CPasswordRequest& request);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnShowWindow(bool bShow) override;

    Secrets::CKey m_key;
    bool m_bRemember = false;

private:
    CPasswordRequest m_request;
};

// A password field: hidden, and nothing of it reaches the clipboard or a drag.
void HidePasswordField(QLineEdit* pEdit);
