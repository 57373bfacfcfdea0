/*
 * Shows message boxes and the wait cursor through Qt. Install registers Show and a cursor callback
 * with the hooks of store/uiservices.h, so a message raised there ends up here. Show splits the
 * MB_ flags into icon, buttons and default button, runs the box modally and turns the clicked
 * button back into an ID code.
 */
#include "ui/messagebox.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "res/messages.h"
#include "store/uiservices.h"

int CMessageBox::Show(const QString& strText, unsigned nType)
{
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (nType & MB_ICONMASK) {
    case MB_ICONSTOP:
        icon = QMessageBox::Critical;
        break;
    case MB_ICONQUESTION:
        icon = QMessageBox::Question;
        break;
    case MB_ICONINFORMATION:
        icon = QMessageBox::Information;
        break;
    default: // MB_ICONEXCLAMATION and no icon at all
        icon = QMessageBox::Warning;
        break;
    }

    QMessageBox box(icon, QStringLiteral("Skladovka"), strText, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // texts may quote the user's data
    QPushButton* pFirst = nullptr;
    QPushButton* pSecond = nullptr;
    int nFirst = IDOK;
    int nSecond = IDCANCEL;
    // The low four bits choose the button set. nFirst and nSecond start as the OK/Cancel answers,
    // so only Yes/No replaces them; with a lone OK, pSecond stays null, which the code below
    // tests.
    switch (nType & 0xf) {
    case MB_YESNO:
        pFirst = box.addButton(Msg::ButtonYes, QMessageBox::YesRole);
        pSecond = box.addButton(Msg::ButtonNo, QMessageBox::NoRole);
        nFirst = IDYES;
        nSecond = IDNO;
        box.setEscapeButton(pSecond);
        break;
    case MB_OKCANCEL:
        pFirst = box.addButton(Msg::ButtonOk, QMessageBox::AcceptRole);
        pSecond = box.addButton(Msg::ButtonCancel, QMessageBox::RejectRole);
        box.setEscapeButton(pSecond);
        break;
    default:
        pFirst = box.addButton(Msg::ButtonOk, QMessageBox::AcceptRole);
        box.setEscapeButton(pFirst);
        break;
    }
    box.setDefaultButton((nType & MB_DEFBUTTON2) && pSecond ? pSecond : pFirst);

    QGuiApplication::setOverrideCursor(Qt::ArrowCursor); // over a wait cursor too
    box.exec();
    QGuiApplication::restoreOverrideCursor();

    if (pSecond && box.clickedButton() == pSecond)
        return nSecond;
    if (box.clickedButton() == pFirst)
        return nFirst;
    // Closed without a button: the escape answer.
    return pSecond ? nSecond : nFirst;
}

void CMessageBox::Install()
{
    // The setter returns the handler it replaced: when there was one, the second call puts it
    // back.
    MessageBoxHandler previous = SetMessageBoxHandler(&CMessageBox::Show);
    if (previous)
        SetMessageBoxHandler(std::move(previous));
    // Each true pushes a cursor on Qt's override stack and each false pops one, so the calls must
    // come in pairs.
    CWaitCursor::SetHandler([](bool bBusy) {
        if (bBusy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}
