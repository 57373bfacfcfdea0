// Shared by the fault tests: the 20,000-row file the commands run on, the state of a file as a
// digest of each stocktaking, and the child process that runs one command of the program.
#pragma once

#include <map>
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace FaultFiles {

// Stocktaking 1 with a short sheet and stocktaking 2, the latest, in "SKK" with nRows rows
// whose derived values are stale, so that every sheet command changes all of them. Made once
// per size; each call returns a fresh copy named strName in the test's folder.
QString SheetFile(const QString& strName, int nRows = 20000);

// A digest of each stocktaking (its record with every row of its sheet) by Id, of the Bar
// table under Id 0, rows of no stocktaking under -1, and under kKeyId the key the file opened
// with.
using CState = std::map<int, QByteArray>;
inline constexpr int kKeyId = -2;
// The password the trials give a file of its own ("Heslo súboru...").
inline constexpr const char* kTrialPassword = "heslo-pri-skuske";

// Opens the file as the program does (with the default key, else the trials' password) and
// reads its state; an empty state with strError set when it does not open or PRAGMA
// integrity_check finds a fault.
CState ReadState(const QString& strPath, QString& strError);

// Where two states differ: the Ids whose digest is in neither of the allowed states.
QStringList Mixed(const CState& now, const CState& before, const CState& after);

// A command of the window's command table that writes to the file, as the child runs it: by
// its id. bRewritesMany: it changes many records (a backup is written before it, or its rows
// move), so the file or its journal outgrows the file's own size.
struct CWritingCommand
{
    int nId;
    QString strId;
    QString strName;
    bool bRewritesMany;
};
QList<CWritingCommand> WritingCommands();

// The child process running one command on a file (see faultchild.cpp).
struct CChild
{
    CChild(const QString& strCommand, const QString& strPath, const QStringList& extra = {});
    ~CChild();
    CChild(const CChild&) = delete;
    CChild& operator=(const CChild&) = delete;

    // Waits for the line "ready": the file is open and the command starts now.
    bool WaitReady();
    // Waits for the end; the whole output.
    QStringList Finish();
    void Kill();

    QProcess process;
};

// The messages of a child's output lines, of each run of its command.
QList<QStringList> Messages(const QStringList& lines);

} // namespace FaultFiles
