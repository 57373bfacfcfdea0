#include "skladovkadoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include "cmdui.h"
#include "daoexception.h"
#include "daotransaction.h"
#include "schema.h"
#include "uiservices.h"

CSkladovkaDoc::CSkladovkaDoc(QObject* parent) : QObject(parent) {}

CSkladovkaDoc::~CSkladovkaDoc()
{
    CloseDatabase();
}

QString CSkladovkaDoc::Password()
{
    return QSettings().value(QStringLiteral("database/password"), QStringLiteral("zrkadlovyprah"))
        .toString();
}

QString CSkladovkaDoc::GetTitle() const
{
    return m_strPathName.isEmpty() ? QStringLiteral("Untitled")
                                   : QFileInfo(m_strPathName).fileName();
}

bool CSkladovkaDoc::OnNewDocument()
{
    CloseDatabase();
    m_strSql.clear();
    m_strFilePath.clear();
    m_strPathName.clear();
    m_bModified = false;
    m_bOpen = false;
    return true;
}

bool CSkladovkaDoc::OnOpenDocument(const QString& strPath)
{
    RegisterDaoEngine();
    if (strPath.right(3).compare(QLatin1String("mdb"), Qt::CaseInsensitive) != 0) {
        AfxMessageBox(QStringLiteral("Program nepodporuje daný typ súboru"));
        return false;
    }
    // The framework's own check: the file must be there and readable.
    const QFileInfo info(strPath);
    QFile file(strPath);
    QString strRefusal;
    if (!info.exists())
        strRefusal = QStringLiteral("Súbor %1 sa nenašiel.");
    else if (info.isDir())
        strRefusal = QStringLiteral("%1 je priečinok, nie súbor databázy.");
    else if (!file.open(QIODevice::ReadOnly))
        strRefusal = QStringLiteral("Súbor %1 sa nedá otvoriť na čítanie.");
    if (!strRefusal.isEmpty()) {
        AfxMessageBox(strRefusal.arg(QDir::toNativeSeparators(strPath)), MB_ICONEXCLAMATION);
        return false;
    }
    file.close();
    m_strFilePath = info.absoluteFilePath();
    OpenDatabase();
    return true;
}

void CSkladovkaDoc::RegisterDaoEngine()
{
    // No engine to register on this platform: only the profile value is kept.
    QSettings settings;
    if (settings.value(QStringLiteral("dao/reg"), 100).toInt() != 100)
        return;
    settings.setValue(QStringLiteral("dao/reg"), 1);
}

void CSkladovkaDoc::CloseDatabase() noexcept
{
    m_pRecordset.reset();
    m_database.Close();
    m_bOpen = false;
}

void CSkladovkaDoc::OpenDatabase()
{
    const QString strConnect = QStringLiteral(";pwd=") + Password();
    CWaitCursor wait;
    if (m_bOpen)
        CloseDatabase();
    try {
        m_database.Open(m_strFilePath, true, false, strConnect);
    } catch (const CDaoException& e) {
        AfxMessageBox(e.Description(), MB_ICONEXCLAMATION);
        return;
    }
    OpenRecordset();
}

void CSkladovkaDoc::OpenRecordset()
{
    m_strSql = Schema::Sql(Schema::SqlHarok);
    m_pRecordset = std::make_unique<CDaoRecordset>(&m_database);
    try {
        m_pRecordset->Open(dbOpenDynaset, m_strSql);
        if (!m_pRecordset->CanUpdate())
            AfxMessageBox(QStringLiteral("neda sa zapisovat"));
    } catch (const CDaoException&) {
        emit updateAllViews();
        // Not a stocktaking database: let the file go as well, so it is not held locked.
        CloseDatabase();
        return;
    }
    m_bOpen = true;
    m_pRecordset->Close();
    try {
        UpgradeSchema();
    } catch (const CDaoException& e) {
        // Nothing of a failed upgrade is kept, and no record set is lent out.
        CloseDatabase();
        m_strSql.clear();
        emit updateAllViews();
        AfxMessageBox(e.Description(), MB_ICONSTOP);
    }
}

void CSkladovkaDoc::UpgradeSchema()
{
    if (m_database.IsReadOnly()) {
        // A read-only file can only be looked at: adding columns would fail on the first one.
        AddColumnIfMissing(Schema::Skladovka, Schema::mena, Schema::menaType, Schema::menaDefault);
        AddColumnIfMissing(Schema::Harok, Schema::ean, Schema::eanType, Schema::eanDefault);
        return;
    }
    CDaoTransaction transaction(m_database);
    AddColumnIfMissing(Schema::Skladovka, Schema::mena, Schema::menaType, Schema::menaDefault);
    AddColumnIfMissing(Schema::Harok, Schema::ean, Schema::eanType, Schema::eanDefault);
    transaction.Commit();
}

bool CSkladovkaDoc::AddColumnIfMissing(const char* table, const char* column, const char* type,
                                       const char* defaultText)
{
    m_strSql = Schema::Sql(Schema::SqlSelectTable, table);
    m_pRecordset->Open(dbOpenDynaset, m_strSql);
    bool bFound = false;
    const QString strColumn = QString::fromUtf8(column);
    for (int i = 0; i < m_pRecordset->GetFieldCount(); ++i) {
        CDaoFieldInfo info;
        m_pRecordset->GetFieldInfo(i, info, AFX_DAO_PRIMARY_INFO);
        if (info.m_strName == strColumn)
            bFound = true;
    }
    m_pRecordset->Close();
    if (bFound)
        return true;

    m_strSql = QString::asprintf(Schema::SqlAddColumn, table, column, type);
    m_database.Execute(m_strSql);

    m_strSql = Schema::Sql(Schema::SqlSelectTable, table);
    m_pRecordset->Open(m_strSql);
    if (m_pRecordset->GetRecordCount() != 0) {
        m_pRecordset->MoveLast();
        const long count = m_pRecordset->GetAbsolutePosition() + 1;
        m_pRecordset->MoveFirst();
        for (long i = 0; i < count; ++i) {
            m_pRecordset->Edit();
            m_pRecordset->SetFieldValue(column, defaultText);
            m_pRecordset->Update();
            m_pRecordset->MoveNext();
        }
    }
    m_pRecordset->Close();
    return false;
}

bool CSkladovkaDoc::CopyFileTo(const QString& strTarget)
{
    // Written under a temporary name and renamed at the end: a failed copy leaves no half
    // file and never damages a file of that name.
    QFile source(m_strFilePath);
    QSaveFile target(strTarget);
    QString error;
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
    } else if (!target.open(QIODevice::WriteOnly)) {
        error = target.errorString();
    } else {
        char buffer[1 << 16];
        qint64 n;
        while ((n = source.read(buffer, sizeof buffer)) > 0) {
            if (target.write(buffer, n) != n)
                break;
        }
        if (n < 0)
            target.cancelWriting();
        if (!target.commit())
            error = target.errorString().isEmpty() ? source.errorString() : target.errorString();
    }
    if (error.isEmpty())
        return true;
    AfxMessageBox(QStringLiteral("Databázu sa nepodarilo uložiť ako %1.\n%2\n"
                                 "Ďalej pracujete s pôvodným súborom %3.")
                      .arg(QDir::toNativeSeparators(strTarget), error,
                           QDir::toNativeSeparators(m_strFilePath)),
                  MB_ICONEXCLAMATION);
    return false;
}

void CSkladovkaDoc::SetPathName(const QString& strPath, bool bAddToRecentList)
{
    const QString strTarget = QFileInfo(strPath).absoluteFilePath();
    const bool bSameFile = strTarget == m_strFilePath ||
                           (QFileInfo::exists(strTarget) &&
                            QFileInfo(strTarget).canonicalFilePath() ==
                                QFileInfo(m_strFilePath).canonicalFilePath());
    // Right after an opening the file is already open (or already refused, with its message):
    // opening it once more would only repeat that.
    if (!bSameFile) {
        const bool bWasOpen = m_bOpen;
        m_strSql.clear();
        if (m_bOpen)
            CloseDatabase();
        if (!m_strFilePath.isEmpty() && !CopyFileTo(strTarget)) {
            if (bWasOpen) {
                OpenDatabase();
                emit recordsetChanged();
            }
            return;
        }
        m_strFilePath = strTarget;
        OpenDatabase();
        emit recordsetChanged();
    }
    m_strPathName = strTarget;
    emit pathNameChanged(strTarget, bAddToRecentList);
}

bool CSkladovkaDoc::OnSaveDocument(const QString&)
{
    // Every change is stored at once: there is nothing to write.
    return true;
}

void CSkladovkaDoc::OnCloseDocument()
{
    m_strSql.clear();
    if (m_bOpen)
        CloseDatabase();
    m_pRecordset.reset();
}

void CSkladovkaDoc::OnUpdateFileSaveAs(CCmdUI* pCmdUI) const
{
    pCmdUI->Enable(m_bOpen);
}
