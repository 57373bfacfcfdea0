// The command table of the main window: one entry per command, holding the object that handles
// it (application, document, frame or view), its handler and enable rule, its icon, its
// status-bar prompt, whether it writes to the file or is a button of the view's form, and the
// name of the backup it writes. The frame gives its actions their icons and prompts from it
// and routes every menu item, toolbar button and accelerator through it; the view's buttons go
// through it too. Menus, toolbar and accelerators themselves are laid out in src/res by command
// id. RunCommand is the one place where a record-store error ends a command. The entries with
// their handlers, and their dispatch, are in commands.cpp; this header names nothing above it.
#pragma once

#include <functional>
#include <optional>
#include <QIcon>
#include <QString>
#include <vector>

#include "res/messages.h"

class CCmdUI;
class CMainFrame;
class CSkladovkaApp;
class CSkladovkaDoc;
class CSkladovkaView;

enum class CommandTarget
{
    Application,
    Document,
    Frame,
    View
};

// The objects a command may reach. A command whose target is missing is not handled: its menu
// item is greyed and its keys go to the widgets.
struct CCommandContext
{
    CSkladovkaApp* pApp = nullptr;
    CSkladovkaDoc* pDoc = nullptr;
    CMainFrame* pFrame = nullptr;
    CSkladovkaView* pView = nullptr;
};

enum CommandFlag : unsigned
{
    // Writes to the file: refused while a backup is on show.
    CmdWrites = 1,
    // A push button of the view's form rather than a menu item.
    CmdFormButton = 2,
    // Writes to the file beside the displayed stocktaking (a new one after it, the shop's
    // data, reopening it): not refused while it is closed. Every other writing command is.
    CmdBesideSheet = 4
};

struct CCommandEntry
{
    int nId;
    int nLastId; // the last id of a range (the recent files), else nId
    CommandTarget target;
    void (*pHandler)(const CCommandContext& ctx, int nID);
    // nullptr: always enabled
    void (*pUpdate)(const CCommandContext& ctx, CCmdUI* pCmdUI);
    const char* themeIcon;    // freedesktop icon name, or nullptr
    const char* fallbackIcon; // our own image (resource path), or nullptr
    const Msg::CText* pPrompt; // "status text\ntooltip" (res/messages.h), or nullptr
    unsigned flags = 0;       // CommandFlag
    // The name of the backup the command writes before it rewrites many records, or nullptr.
    const Msg::CText* pBackupLabel = nullptr;

    bool Writes() const { return flags & CmdWrites; }
    bool IsFormButton() const { return flags & CmdFormButton; }
    // Refused while the displayed stocktaking is closed.
    bool WritesSheet() const { return Writes() && !(flags & CmdBesideSheet); }
};

const std::vector<CCommandEntry>& CommandTable();
// The entry of command nID, or nullptr when nothing handles it.
const CCommandEntry* FindCommand(int nID);

// Runs command nID (pCmdUI null) or its enable rule (pCmdUI set) when it has an entry whose
// target is in ctx, and of target only when that is given; false otherwise.
bool DispatchCommand(const CCommandContext& ctx, int nID, CCmdUI* pCmdUI,
                     std::optional<CommandTarget> only = std::nullopt);

// The theme icon of the command with our own image as the fallback; null when it has none.
QIcon CommandIcon(int nID);
// The parts of the command's prompt: before "\n" for the status bar, after it the tooltip.
QString CommandStatusTip(int nID);
QString CommandToolTip(int nID);

// The name of command nID as its menu item reads, without its mnemonic, key and dots
// ("Prepočítať inventúru"): what its progress dialog says it is doing.
QString CommandName(int nID);

// The name of the backup command nID writes before it rewrites many records (its handler
// passes it to BackupBefore); empty when it writes none.
QString CommandBackupLabel(int nID);

// Runs a command or notification handler. A record-store error ends it: the user sees its
// description with the stop icon, and nothing reaches Qt's event loop. False when it ended so.
bool RunCommand(const std::function<void()>& handler);
