// The dialogs of a file's own password in the real window, typed into as a user types: the
// question at an opening (the file named, three tries, the keyring's checkbox), "Heslo
// súboru..." (its refusals, the strength hint, set and remove) and the password offered for a
// new database. The keyring is a gnome-keyring-daemon of the test's own (common/withkeyring.sh).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "common/testdb.h"
#include "common/testmain.h"
#include "common/uitest.h"
#include "res/messages.h"
#include "res/resource.h"
#include "store/daodatabase.h"
#include "store/daoexception.h"
#include "store/secrets.h"
#include "store/skladovkadoc.h"
#include "ui/cdialog.h"
#include "ui/mainframe.h"
#include "ui/skladovkaapp.h"

using UiTest::CMessageRecorder;
using UiTest::CModalHook;

namespace {

const char* const kPassword = "Heslo pultu 2027";

using TestDb::OpensWith;

// A file of a folder of its own with the password kPassword.
QString FileWithPassword(const QString& strName)
{
    const QString strPath = TestDb::CreateIn(strName);
    CMessageRecorder messages;
    CSkladovkaDoc doc;
    if (!doc.OnOpenDocument(strPath))
        return QString();
    QString strText = QString::fromUtf8(kPassword);
    const Secrets::CKey key = Secrets::CKey::Take(strText);
    return doc.SetFilePassword(&key, false) ? strPath : QString();
}

// Types into a field of the dialog as the keyboard does.
void TypeInto(CDialog* pDlg, int nID, const QString& strText)
{
    auto* pEdit = pDlg->Item<QLineEdit>(nID);
    QVERIFY(pEdit);
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, strText);
}

QString LabelText(CDialog* pDlg, int nID)
{
    auto* pLabel = pDlg->Item<QLabel>(nID);
    return pLabel ? pLabel->text() : QStringLiteral("(no label)");
}

} // namespace

class TestDialogPassword : public QObject
{
    Q_OBJECT

private slots:
    void init() { UiTest::ClearProfile(); }

    // Three wrong passwords: the dialog names the file each time, says from the second time
    // that the password was wrong, and then the message names the file without saying whether
    // the password or the file is at fault. Nothing of the password shows in the field.
    void threeTriesThenRefused()
    {
        const QString strPath = FileWithPassword(QStringLiteral("three"));
        QVERIFY(!strPath.isEmpty());
        CMessageRecorder messages;
        UiTest::CAppWindow window;
        QVERIFY(window.Initialized());
        QStringList errors;
        CModalHook modal([&](CDialog* pDlg) {
            QCOMPARE(pDlg->TemplateId(), IDD_PASSWORD_ASK);
            QCOMPARE(pDlg->windowTitle(), Msg::PasswordSetTitle.arg(QStringLiteral("bar.mdb")));
            QCOMPARE(LabelText(pDlg, IDC_PASSWORD_TEXT),
                     Msg::PasswordAskText.arg(QStringLiteral("bar.mdb")));
            auto* pEdit = pDlg->Item<QLineEdit>(IDC_PASSWORD_NEW);
            QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
            QVERIFY(pDlg->Item<QCheckBox>(IDC_PASSWORD_REMEMBER)->isEnabled());
            errors << LabelText(pDlg, IDC_PASSWORD_ERROR);
            TypeInto(pDlg, IDC_PASSWORD_NEW, QStringLiteral("zle heslo %1").arg(errors.size()));
            QVERIFY(pEdit->displayText() != pEdit->text());
            UiTest::PressOk(pDlg);
        });
        QVERIFY(!window.App()->OpenDocumentFile(strPath));
        QCOMPARE(modal.Count(), kPasswordTries);
        QCOMPARE(errors, (QStringList{QString(), Msg::PasswordAskWrong.arg(2).arg(3),
                                      Msg::PasswordAskWrong.arg(3).arg(3)}));
        QCOMPARE(messages.Texts(), QStringList{Msg::PasswordWrong.arg(strPath)});
        QVERIFY(!window.Doc()->m_bOpen);
    }

    // The right password on the second try, kept in the keyring: the next opening asks nothing.
    void rememberedInTheKeyring()
    {
        const QString strPath = FileWithPassword(QStringLiteral("remember"));
        QVERIFY(!strPath.isEmpty());
        CMessageRecorder messages;
        {
            UiTest::CAppWindow window;
            CModalHook modal([&](CDialog* pDlg) {
                const bool bFirst = LabelText(pDlg, IDC_PASSWORD_ERROR).isEmpty();
                TypeInto(pDlg, IDC_PASSWORD_NEW,
                         bFirst ? QStringLiteral("preklep") : QString::fromUtf8(kPassword));
                if (!bFirst)
                    pDlg->Item<QCheckBox>(IDC_PASSWORD_REMEMBER)->click();
                UiTest::PressOk(pDlg);
            });
            QVERIFY(window.App()->OpenDocumentFile(strPath));
            QCOMPARE(modal.Count(), 2);
            QVERIFY(window.Doc()->HasOwnPassword());
            QCOMPARE(window.Title().contains(QStringLiteral("bar.mdb")), true);
        }
        UiTest::CAppWindow window;
        CModalHook modal([](CDialog* pDlg) { UiTest::PressCancel(pDlg); });
        QVERIFY(window.App()->OpenDocumentFile(strPath));
        QCOMPARE(modal.Count(), 0);
        QCOMPARE(messages.Texts(), QStringList());
    }

    // "Heslo súboru...": a short password and two that differ are refused with the dialog left
    // open, the hint follows the typing, and a good one re-keys the file; the command again
    // offers to remove it, which asks first and goes back to the default key.
    void setAndRemoveInTheWindow()
    {
        const QString strPath = TestDb::Create(QStringLiteral("set.mdb"));
        CMessageRecorder messages;
        UiTest::CAppWindow window;
        QVERIFY(window.App()->OpenDocumentFile(strPath));
        QStringList hints;
        int nShown = 0;
        CModalHook modal([&](CDialog* pDlg) {
            ++nShown;
            QCOMPARE(pDlg->TemplateId(), IDD_PASSWORD);
            QCOMPARE(LabelText(pDlg, IDC_PASSWORD_STATE), QString(Msg::PasswordStateDefault));
            QVERIFY(!pDlg->Item<QPushButton>(IDC_PASSWORD_REMOVE)->isEnabled());
            TypeInto(pDlg, IDC_PASSWORD_NEW, QStringLiteral("kratke"));
            hints << LabelText(pDlg, IDC_PASSWORD_STRENGTH);
            UiTest::PressOk(pDlg);
            QVERIFY(pDlg->isVisible());
            TypeInto(pDlg, IDC_PASSWORD_NEW, QStringLiteral("heslo123"));
            hints << LabelText(pDlg, IDC_PASSWORD_STRENGTH);
            TypeInto(pDlg, IDC_PASSWORD_NEW, QString::fromUtf8(kPassword));
            hints << LabelText(pDlg, IDC_PASSWORD_STRENGTH);
            TypeInto(pDlg, IDC_PASSWORD_REPEAT, QStringLiteral("Heslo pultu 2028"));
            UiTest::PressOk(pDlg);
            QVERIFY(pDlg->isVisible());
            TypeInto(pDlg, IDC_PASSWORD_NEW, QString::fromUtf8(kPassword));
            TypeInto(pDlg, IDC_PASSWORD_REPEAT, QString::fromUtf8(kPassword));
            UiTest::PressOk(pDlg);
        });
        window.UpdateCommands();
        window.Command(ID_FILE_PASSWORD);
        QCOMPARE(nShown, 1);
        QCOMPARE(hints,
                 (QStringList{Msg::PasswordStrengthShort.arg(8), QString(Msg::PasswordStrengthWeak),
                              QString(Msg::PasswordStrengthStrong)}));
        QCOMPARE(messages.Texts(),
                 (QStringList{Msg::PasswordTooShort.arg(8), QString(Msg::PasswordMismatch)}));
        QVERIFY(window.Doc()->HasOwnPassword());
        QCOMPARE(window.Frame()->statusBar()->currentMessage(),
                 Msg::PasswordChanged.arg(QStringLiteral("set.mdb")));

        messages.Clear();
        messages.QueueAnswer(IDYES);
        CModalHook remove([&](CDialog* pDlg) {
            QCOMPARE(LabelText(pDlg, IDC_PASSWORD_STATE), QString(Msg::PasswordStateOwn));
            pDlg->Item<QPushButton>(IDC_PASSWORD_REMOVE)->click();
        });
        window.UpdateCommands();
        window.Command(ID_FILE_PASSWORD);
        QCOMPARE(remove.Count(), 1);
        QCOMPARE(messages.Texts(),
                 QStringList{Msg::PasswordAskRemove.arg(QStringLiteral("set.mdb"))});
        QVERIFY(!window.Doc()->HasOwnPassword());
        window.App()->OnFileNew();
        QVERIFY(OpensWith(strPath, TestDb::Password()));
    }

    // "Nová databáza" offers the password at once: given, the file is made with it and opened
    // without a question; "Bez hesla" makes it with the default key.
    void newDatabaseOffersIt_data()
    {
        QTest::addColumn<bool>("withPassword");
        QTest::newRow("with a password") << true;
        QTest::newRow("without") << false;
    }
    void newDatabaseOffersIt()
    {
        QFETCH(bool, withPassword);
        const QString strDir = TestDb::TempDir() + QStringLiteral("/new");
        QDir().mkpath(strDir);
        const QString strPath = strDir + QStringLiteral("/novy.mdb");
        QFile::remove(strPath);
        CMessageRecorder messages;
        UiTest::CAppWindow window;
        UiTest::SetNextFileAnswer(strPath);
        CModalHook modal([&](CDialog* pDlg) {
            QCOMPARE(pDlg->TemplateId(), IDD_PASSWORD);
            QCOMPARE(LabelText(pDlg, IDC_PASSWORD_STATE),
                     Msg::PasswordNewOptional.arg(QStringLiteral("novy.mdb")));
            auto* pNone = pDlg->Item<QPushButton>(IDC_PASSWORD_REMOVE);
            QCOMPARE(pNone->text(), QString(Msg::PasswordNoneButton));
            if (!withPassword) {
                pNone->click();
                return;
            }
            TypeInto(pDlg, IDC_PASSWORD_NEW, QString::fromUtf8(kPassword));
            TypeInto(pDlg, IDC_PASSWORD_REPEAT, QString::fromUtf8(kPassword));
            pDlg->Item<QCheckBox>(IDC_PASSWORD_REMEMBER)->setChecked(false);
            UiTest::PressOk(pDlg);
        });
        window.App()->OnFileNewDatabase();
        QCOMPARE(modal.Count(), 1);
        QVERIFY(window.Doc()->m_bOpen);
        QCOMPARE(window.Doc()->HasOwnPassword(), withPassword);
        QCOMPARE(messages.Texts(), QStringList());
        window.App()->OnFileNew();
        QCOMPARE(OpensWith(strPath, QString::fromUtf8(kPassword)), withPassword);
        QCOMPARE(OpensWith(strPath, TestDb::Password()), !withPassword);
    }
};

SKLADOVKA_TEST_MAIN(TestDialogPassword)
#include "tst_dialogpassword.moc"
