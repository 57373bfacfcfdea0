/*
 * Runs template dialogs around a table from control id to widget, filled once in the constructor.
 * DoModal calls OnInitDialog, then either the test hook or Qt's event loop, and returns the result
 * that EndDialog left behind. The OK button goes through RunButton to OnOK, which ends the dialog
 * only if UpdateData succeeds; Cancel, Esc and the close button all arrive at OnCancel. UpdateData
 * has DoDataExchange move the values, and the DDX functions report trouble through the shared
 * CDataExchange.
 */
#include "ui/cdialog.h"

#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QtGlobal>

#include "res/resource.h"
#include "res/resourcetables.h"
#include "store/uiservices.h"
#include "ui/commandtable.h"
#include "ui/dialogbuilder.h"

namespace {

// Must differ from every result a dialog can end with, or DoModal would miss an end inside
// OnInitDialog.
constexpr int kNotEnded = -1;

CDialog::ModalHook& Hook()
{
    static CDialog::ModalHook hook;
    return hook;
}

} // namespace

CDialog::CDialog(int nTemplateId, QWidget* pParent) : QDialog(pParent), m_nTemplateId(nTemplateId)
{
    setModal(true);
    const Res::DialogTemplate* pTemplate = Res::FindDialogTemplate(nTemplateId);
    Q_ASSERT_X(pTemplate, "CDialog", "unknown dialog template");
    // Q_ASSERT_X does nothing in release builds; there an unknown template leaves a dialog without
    // controls.
    if (!pTemplate)
        return;
    setWindowTitle(Res::Tr(pTemplate->title));
    const QSize size = BuildDialogControls(this, nTemplateId, m_controls);
    setFixedSize(size);

    // The lookup needs m_controls filled, so it follows BuildDialogControls. A template without
    // this button is fine, as the cast of nullptr gives nullptr. The member pointer calls
    // virtually, so an override of OnOK runs.
    if (auto* pOk = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_OK)))
        connect(pOk, &QAbstractButton::clicked, this, [this]() { RunButton(&CDialog::OnOK); });
    if (auto* pCancel = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_CANCEL)))
        connect(pCancel, &QAbstractButton::clicked, this,
                [this]() { RunButton(&CDialog::OnCancel); });
}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    // A dialog that ends itself in OnInitDialog never shows.
    m_nResult = kNotEnded;
    OnInitDialog();
    if (m_nResult != kNotEnded)
        return m_nResult;
    // From here on, a run that finishes without EndDialog counts as cancelled.
    m_nResult = IDCANCEL;
    if (Hook()) {
        // Copy: the hook may install another one for a nested dialog.
        const ModalHook hook = Hook();
        show();
        hook(this);
        // A hook that leaves the dialog open has given up on it, as Esc would.
        if (isVisible())
            EndDialog(IDCANCEL);
        return m_nResult;
    }
    exec();
    return m_nResult;
}

QWidget* CDialog::GetDlgItem(int nID) const
{
    return m_controls.value(nID, nullptr);
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    // A failure doesn't undo the exchange: members filled before or after the failing control keep
    // their new values.
    CDataExchange dx(bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CDialog::EndDialog(int nResult)
{
    // Stored first, since done() hides the dialog and emits its signals, and DoModal returns this
    // member, not the value of exec().
    m_nResult = nResult;
    done(nResult);
}

CDialog::ModalHook CDialog::SetModalHook(ModalHook hook)
{
    ModalHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

void CDialog::RunButton(void (CDialog::*pHandler)())
{
    // The buttons run from Qt's signals: a record-store error ends the command as everywhere
    // else, and the dialog closes without storing more.
    if (!RunCommand([this, pHandler] { (this->*pHandler)(); }))
        EndDialog(IDCANCEL);
}

void CDialog::RefuseField(int nID, const QString& strMessage)
{
    AfxMessageBox(strMessage, MB_OK);
    FocusField(nID);
}

void CDialog::FocusField(int nID)
{
    // Anything but an enabled line edit is left alone, and the focus stays where it was.
    if (auto* pEdit = Item<QLineEdit>(nID); pEdit && pEdit->isEnabled()) {
        pEdit->setFocus();
        pEdit->selectAll();
    }
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

QPushButton* CDialog::DefaultButton() const
{
    const QList<QPushButton*> buttons = findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    for (QPushButton* pButton : buttons) {
        if (pButton->isDefault())
            return pButton;
    }
    // May still be nullptr, when the template has no such push button; callers have to test for
    // it.
    return qobject_cast<QPushButton*>(GetDlgItem(IDC_OK));
}

void CDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; OnShowWindow must not run again for those.
    if (!event->spontaneous())
        OnShowWindow(true);
}

void CDialog::reject()
{
    // QDialog::reject isn't called, so an OnCancel override that doesn't end the dialog keeps it
    // open.
    OnCancel();
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter on the numeric keypad carries KeypadModifier and has to count as a plain Enter.
    const bool bPlain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (bPlain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A focused push button takes Enter itself; elsewhere Enter presses the default one.
        auto* pButton = qobject_cast<QPushButton*>(focusWidget());
        if (!pButton || !pButton->isEnabled())
            pButton = DefaultButton();
        if (pButton && pButton->isEnabled() && !pButton->isHidden())
            pButton->click();
        // Accepted even if no button was pressed, so that Enter doesn't travel on to a parent
        // widget.
        event->accept();
        return;
    }
    if (bPlain && event->key() == Qt::Key_Escape) {
        reject();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace {

QWidget* ExchangeControl(CDataExchange* pDX, CDialog* pDlg, int nID)
{
    QWidget* pWidget = pDlg->GetDlgItem(nID);
    if (!pWidget) {
        qWarning("DDX: dialog %d has no control %d", pDlg->TemplateId(), nID);
        // Makes UpdateData return false, so the standard OnOK leaves the dialog open.
        pDX->m_bFailed = true;
    }
    return pWidget;
}

} // namespace

void DDX_Text(CDataExchange* pDX, CDialog* pDlg, int nID, QString& value)
{
    QWidget* pWidget = ExchangeControl(pDX, pDlg, nID);
    if (!pWidget)
        return;
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) {
        if (pDX->m_bSaveAndValidate) {
            value = pEdit->text();
        } else {
            pEdit->setText(value);
            pEdit->setCursorPosition(0); // long texts show their beginning
        }
    } else if (auto* pText = qobject_cast<QPlainTextEdit*>(pWidget)) {
        if (pDX->m_bSaveAndValidate)
            value = pText->toPlainText();
        else
            pText->setPlainText(value);
    } else if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        if (pDX->m_bSaveAndValidate)
            value = pLabel->text();
        else
            pLabel->setText(value);
    } else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
        // A combo that isn't editable can show only its own entries: for a text it lacks, findText
        // gives -1, which clears the selection, and a later save reads back an empty string.
        if (pDX->m_bSaveAndValidate)
            value = pCombo->currentText();
        else if (pCombo->isEditable())
            pCombo->setEditText(value);
        else
            pCombo->setCurrentIndex(pCombo->findText(value));
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
        if (pDX->m_bSaveAndValidate)
            value = pButton->text();
        else
            pButton->setText(value);
    } else {
        qWarning("DDX_Text: control %d of dialog %d holds no text", nID, pDlg->TemplateId());
        pDX->m_bFailed = true;
    }
}

void DDX_Check(CDataExchange* pDX, CDialog* pDlg, int nID, bool& value)
{
    auto* pBox = qobject_cast<QAbstractButton*>(ExchangeControl(pDX, pDlg, nID));
    if (!pBox) {
        // Also covers a control that exists but is no button, which ExchangeControl lets through.
        pDX->m_bFailed = true;
        return;
    }
    if (pDX->m_bSaveAndValidate)
        value = pBox->isChecked();
    else
        pBox->setChecked(value);
}
