/*
 * Two modal dialogs that turn typed passwords into keys: one sets, changes or removes a file's
 * password, the other asks for it. The caller fills the input fields or the request before
 * OnInitDialog, which lays them out on the controls, and reads the key and the remember flag once
 * the dialog has closed. Both hide their fields through HidePasswordField and empty them through
 * TakeText, so the text leaves only as a key. In the first dialog m_action tells the two ways of
 * closing with IDOK apart.
 */
#include "ui/dialogs/dialogpassword.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "res/messages.h"
#include "res/resource.h"

namespace {

// Takes the field's text as a key and empties the field.
Secrets::CKey TakeText(QLineEdit* pEdit)
{
    // A dialog without this control yields an empty key instead of a crash.
    if (!pEdit)
        return {};
    // The text has to be read before clear(). After this call the field is empty, so a second call
    // on it would make a key of nothing.
    QString strText = pEdit->text();
    pEdit->clear();
    return Secrets::CKey::Take(strText);
}

// Leaves the box unticked in every case; a caller that wants it ticked must do so after this call.
void ShowKeyringState(CDialog* pDialog, bool bKeyring)
{
    if (auto* pRemember = pDialog->Item<QCheckBox>(IDC_PASSWORD_REMEMBER)) {
        pRemember->setEnabled(bKeyring);
        pRemember->setChecked(false);
    }
    if (auto* pNote = pDialog->Item<QLabel>(IDC_PASSWORD_KEYRING)) {
        pNote->setWordWrap(true);
        pNote->setText(bKeyring ? QString() : QString(Msg::PasswordNoKeyring));
    }
}

} // namespace

void HidePasswordField(QLineEdit* pEdit)
{
    if (!pEdit)
        return;
    // Qt's password mode already refuses copy and cut; no menu, no drag either.
    pEdit->setEchoMode(QLineEdit::Password);
    pEdit->setContextMenuPolicy(Qt::NoContextMenu);
    pEdit->setDragEnabled(false);
    // Asks input methods and on-screen keyboards not to predict from the text or store it. These
    // are hints, which the platform may ignore.
    pEdit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
}

CDialogPassword::CDialogPassword(QWidget* pParent) : CDialog(IDD_PASSWORD, pParent) {}

bool CDialogPassword::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowTitle(Msg::PasswordSetTitle.arg(m_strFile));
    if (auto* pState = Item<QLabel>(IDC_PASSWORD_STATE)) {
        // m_bNew is tested first, so for a file about to be made the value of m_bOwn has no effect
        // on the text.
        pState->setWordWrap(true);
        pState->setText(m_bNew   ? Msg::PasswordNewOptional.arg(m_strFile)
                        : m_bOwn ? QString(Msg::PasswordStateOwn)
                                 : QString(Msg::PasswordStateDefault));
    }
    for (int nID : {IDC_PASSWORD_NEW, IDC_PASSWORD_REPEAT}) {
        auto* pEdit = Item<QLineEdit>(nID);
        HidePasswordField(pEdit);
        // Only the first field drives the strength hint; the repeated one is just compared in
        // OnOK.
        if (pEdit && nID == IDC_PASSWORD_NEW)
            connect(pEdit, &QLineEdit::textChanged, this, [this] { ShowStrength(); });
    }
    if (auto* pRemove = Item<QPushButton>(IDC_PASSWORD_REMOVE)) {
        if (m_bNew)
            pRemove->setText(Msg::PasswordNoneButton);
        // An existing file needs a password of its own before there is one to remove. With m_bNew
        // and m_bOwn both false the button is grey; for a new file it stays on and means going
        // without.
        pRemove->setEnabled(m_bNew || m_bOwn);
        // Closes through EndDialog and not OnOK, which would refuse the emptied fields as too
        // short. m_key stays empty, and the caller sees IDOK here too, so it must look at
        // m_action.
        connect(pRemove, &QPushButton::clicked, this, [this] {
            ClearFields();
            m_action = Action::Remove;
            EndDialog(IDOK);
        });
    }
    ShowKeyringState(this, m_bKeyring);
    // Remembering is the default here when a keyring answers. This has to follow ShowKeyringState,
    // which unticks the box.
    if (auto* pRemember = Item<QCheckBox>(IDC_PASSWORD_REMEMBER))
        pRemember->setChecked(m_bKeyring);
    ShowStrength();
    return true;
}

void CDialogPassword::OnShowWindow(bool bShow)
{
    if (bShow)
        FocusField(IDC_PASSWORD_NEW);
}

// The rating only informs: OnOK tests the length and lets a weak password through. An empty field
// shows no rating, so the dialog doesn't open with a complaint.
void CDialogPassword::ShowStrength()
{
    auto* pLabel = Item<QLabel>(IDC_PASSWORD_STRENGTH);
    auto* pEdit = Item<QLineEdit>(IDC_PASSWORD_NEW);
    if (!pLabel || !pEdit)
        return;
    if (pEdit->text().isEmpty()) {
        pLabel->clear();
        return;
    }
    switch (Secrets::StrengthOf(pEdit->text())) {
    case Secrets::Strength::TooShort:
        pLabel->setText(Msg::PasswordStrengthShort.arg(Secrets::kMinPasswordLength));
        break;
    case Secrets::Strength::Weak:
        pLabel->setText(Msg::PasswordStrengthWeak);
        break;
    case Secrets::Strength::Fair:
        pLabel->setText(Msg::PasswordStrengthFair);
        break;
    case Secrets::Strength::Strong:
        pLabel->setText(Msg::PasswordStrengthStrong);
        break;
    }
}

void CDialogPassword::ClearFields()
{
    for (int nID : {IDC_PASSWORD_NEW, IDC_PASSWORD_REPEAT}) {
        if (auto* pEdit = Item<QLineEdit>(nID))
            pEdit->clear();
    }
}

void CDialogPassword::OnOK()
{
    auto* pNew = Item<QLineEdit>(IDC_PASSWORD_NEW);
    auto* pRepeat = Item<QLineEdit>(IDC_PASSWORD_REPEAT);
    if (!pNew || !pRepeat)
        return;
    // The length is tested while the text is still in the fields, so a password that is too short
    // can be extended and not typed again.
    if (pNew->text().size() < Secrets::kMinPasswordLength) {
        RefuseField(IDC_PASSWORD_NEW, Msg::PasswordTooShort.arg(Secrets::kMinPasswordLength));
        return;
    }
    // Both fields are emptied before the comparison. After a mismatch both must be typed again,
    // which is why the focus goes to the first.
    Secrets::CKey typed = TakeText(pNew);
    Secrets::CKey repeated = TakeText(pRepeat);
    if (typed != repeated) {
        RefuseField(IDC_PASSWORD_NEW, Msg::PasswordMismatch);
        return;
    }
    // Reached only when both entries agree, so a refused or cancelled dialog leaves m_key empty
    // and m_action at None.
    m_key = std::move(typed);
    if (auto* pRemember = Item<QCheckBox>(IDC_PASSWORD_REMEMBER))
        m_bRemember = m_bKeyring && pRemember->isChecked();
    m_action = Action::Set;
    CDialog::OnOK();
}

CDialogAskPassword::CDialogAskPassword(QWidget* pParent, const CPasswordRequest& request)
    : CDialog(IDD_PASSWORD_ASK, pParent), m_request(request)
{
}

bool CDialogAskPassword::OnInitDialog()
{
    CDialog::OnInitDialog();
    const QString strName = QFileInfo(m_request.strFile).fileName();
    setWindowTitle(Msg::PasswordSetTitle.arg(strName));
    if (auto* pText = Item<QLabel>(IDC_PASSWORD_TEXT)) {
        pText->setWordWrap(true);
        pText->setText(m_request.bBackup ? Msg::BackupAskPassword.arg(strName)
                                         : Msg::PasswordAskText.arg(strName));
    }
    HidePasswordField(Item<QLineEdit>(IDC_PASSWORD_NEW));
    if (auto* pError = Item<QLabel>(IDC_PASSWORD_ERROR)) {
        // The count of tries appears only after a wrong password; at the first asking the line is
        // blank.
        pError->setText(m_request.bWrong
                            ? Msg::PasswordAskWrong.arg(m_request.nTry).arg(kPasswordTries)
                            : QString());
        pError->setStyleSheet(QStringLiteral("color: #b00020;"));
    }
    // A backup's former password is not kept: its identity is the file's former one.
    ShowKeyringState(this, m_request.bKeyring && !m_request.bBackup);
    // For a backup ShowKeyringState was given false, so its note would say that no keyring answers
    // even where one does. Hiding the note avoids that, and the hidden box stays unticked.
    if (m_request.bBackup) {
        if (QWidget* pRemember = GetDlgItem(IDC_PASSWORD_REMEMBER))
            pRemember->hide();
        if (QWidget* pNote = GetDlgItem(IDC_PASSWORD_KEYRING))
            pNote->hide();
    }
    return true;
}

void CDialogAskPassword::OnShowWindow(bool bShow)
{
    if (bShow)
        FocusField(IDC_PASSWORD_NEW);
}

// No length test here: whatever was typed, even nothing, goes out as a key, and the caller finds
// out whether it opens the file.
void CDialogAskPassword::OnOK()
{
    m_key = TakeText(Item<QLineEdit>(IDC_PASSWORD_NEW));
    if (auto* pRemember = Item<QCheckBox>(IDC_PASSWORD_REMEMBER))
        m_bRemember = pRemember->isEnabled() && pRemember->isChecked();
    CDialog::OnOK();
}
