// The resource tables of the program, as a resource script lists them: dialog templates (in
// dialog units), the main menu, the toolbar, the accelerator table and the document string,
// laid out by command id. What a command does, its icon and its prompt are in the command table
// (src/ui/commandtable.h). The code that builds widgets from them is written once
// (src/ui/dialogbuilder, src/ui/mainframe); texts are UTF-8, in Slovak, and shown through
// Res::Tr (res/tr.h).
#pragma once

#include <QString>
#include <vector>

#include "res/tr.h"

namespace Res {

// Control kinds of a dialog template.
enum class Ctl
{
    PushButton,   // PUSHBUTTON / DEFPUSHBUTTON (Style::Default)
    Edit,         // EDITTEXT
    Static,       // LTEXT
    Icon,         // ICON: the main icon
    Frame,        // black frame: a separator line
    CheckBox,     // AUTOCHECKBOX
    ComboBox,     // COMBOBOX
    ListView,     // SysListView32 as CListCtrl
    RowsListView, // SysListView32 subclassed as CSCListCtrl
};

// Window and control styles that matter here.
namespace Style {
inline constexpr unsigned TabStop = 0x1;
inline constexpr unsigned Default = 0x2; // default push button
inline constexpr unsigned Border = 0x4;
inline constexpr unsigned AutoHScroll = 0x8;
inline constexpr unsigned Flat = 0x10;
inline constexpr unsigned DropDownList = 0x20;
inline constexpr unsigned VScroll = 0x40;
inline constexpr unsigned Sort = 0x80;
inline constexpr unsigned Disabled = 0x100;
inline constexpr unsigned Report = 0x200; // list view: report mode
inline constexpr unsigned SingleSel = 0x400;
inline constexpr unsigned ShowSelAlways = 0x800;
inline constexpr unsigned MultiLine = 0x1000; // an edit of several lines
} // namespace Style

inline constexpr int IDC_STATIC = -1;

struct DialogControl
{
    Ctl kind;
    int nId; // IDC_STATIC for controls without an id
    const char* text;
    int x, y, cx, cy; // dialog units
    unsigned style;
};

struct DialogTemplate
{
    int nId;
    const char* title;
    int cx, cy; // dialog units
    const char* fontFace;
    int nPointSize;
    std::vector<DialogControl> controls; // template order = tab order
};

// The template with the id, or nullptr.
const DialogTemplate* FindDialogTemplate(int nId);
const std::vector<DialogTemplate>& DialogTemplates();

// Menu 128. A popup item with nId 0 is a separator.
struct MenuItem
{
    int nId;
    const char* text;
};
struct MenuPopup
{
    const char* text;
    std::vector<MenuItem> items;
};
const std::vector<MenuPopup>& MainMenu();

// Toolbar 128: command ids in order, 0 for a separator.
const std::vector<int>& MainToolbar();
inline constexpr const char* MainIconPath = ":/icons/skladovka.png";

// Accelerator table 128: key (portable QKeySequence text) and command.
struct Accelerator
{
    const char* key;
    int nId;
};
const std::vector<Accelerator>& Accelerators();

// Idle text of the status bar and the lock indicators.
inline constexpr const char* IdleMessage = SK_TR("Pripravené");
inline constexpr const char* IndicatorCaps = SK_TR("VEĽ");
inline constexpr const char* IndicatorNum = SK_TR("NUM");
inline constexpr const char* IndicatorScroll = SK_TR("POSUN");
inline constexpr const char* UntitledTitle = SK_TR("Bez názvu");
inline constexpr const char* RecentFilePlaceholder = SK_TR("Naposledy otvorený súbor");

// Document string 128: seven parts separated by "\n".
enum class DocString
{
    WindowTitle,
    DocName,
    FileNewName,
    FilterName,
    FilterExt,
    RegFileTypeId,
    RegFileTypeName
};
inline constexpr const char* DocumentString =
    "Skladovka\n\nSkladovka\n Skladovka  (*.mdb)\n.mdb\nmdb.Skladovka \nmdb Skladovka";
// One part of the document string.
QString GetDocString(DocString part);

} // namespace Res
