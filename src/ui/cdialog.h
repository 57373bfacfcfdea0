// A modal dialog built from a dialog template of src/res (controls placed in dialog units,
// converted with the dialog font's base units), with the framework's flow: OnInitDialog before
// it shows, UpdateData/DoDataExchange between controls and members, OnOK/OnCancel for the
// buttons 1 and 2, OnShowWindow after it is shown. Every control gets the object name
// "ctl<id>" (for example "ctl1010") so tests can find it. Tests answer modal runs through
// SetModalHook instead of an event loop of their own.
#pragma once

#include <functional>
#include <QDialog>
#include <QHash>
#include <QString>

class QPushButton;

class CDataExchange
{
public:
    explicit CDataExchange(bool bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate) {}
    bool m_bSaveAndValidate; // true: controls -> members
    bool m_bFailed = false;
};

class CDialog : public QDialog
{
    Q_OBJECT

public:
    CDialog(int nTemplateId, QWidget* pParent);
    ~CDialog() override;

    // Runs the dialog modally; returns IDOK (1) or IDCANCEL (2).
    int DoModal();
    // The control with the template id, or nullptr.
    QWidget* GetDlgItem(int nID) const;
    template <class T> T* Item(int nID) const { return qobject_cast<T*>(GetDlgItem(nID)); }
    // Moves data between controls and members; false when a check refused the data.
    bool UpdateData(bool bSaveAndValidate = true);
    void EndDialog(int nResult);
    // Refuses the text of a field: shows strMessage, then puts the focus on the field with its
    // text selected, so the user corrects it.
    void RefuseField(int nID, const QString& strMessage);
    // Puts the focus on the field with its text selected.
    void FocusField(int nID);

    // A test sets a hook that gets each dialog once it is shown, instead of the event loop;
    // the hook presses its buttons. The previous hook is returned.
    using ModalHook = std::function<void(CDialog*)>;
    static ModalHook SetModalHook(ModalHook hook);

    virtual bool OnInitDialog() { return true; }
    virtual void DoDataExchange(CDataExchange*) {}
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnShowWindow(bool) {}

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override; // Esc and the close button run OnCancel
    void keyPressEvent(QKeyEvent* event) override;

public:
    int TemplateId() const { return m_nTemplateId; }
    // The button that Enter presses when no push button has the focus.
    QPushButton* DefaultButton() const;

private:
    void RunButton(void (CDialog::*pHandler)());

    int m_nTemplateId;
    int m_nResult = 2; // IDCANCEL until a button ends the dialog
    QHash<int, QWidget*> m_controls;
};

// Data exchange between a control and a member.
void DDX_Text(CDataExchange* pDX, CDialog* pDlg, int nID, QString& value);
void DDX_Check(CDataExchange* pDX, CDialog* pDlg, int nID, bool& value);
