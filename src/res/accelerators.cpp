// Accelerator table 128. The keys bound to commands that nothing handles stay disabled, so
// they reach the widgets (text fields keep their own editing keys).
#include "res/resource.h"
#include "res/resourcetables.h"

namespace Res {

const std::vector<Accelerator>& Accelerators()
{
    static const std::vector<Accelerator> table = {
        {"Ctrl+O", ID_FILE_OPEN},     {"Ctrl+P", ID_FILE_PRINT},  {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+N", ID_ADD_ITEM},      {"Ctrl+E", ID_EDIT_ITEM},   {"Del", ID_DELETE_ITEM},
        {"Ctrl+F", ID_SEARCH_ITEM},   {"Ctrl+C", ID_EDIT_COPY},   {"Ctrl+Ins", ID_EDIT_COPY},
        {"Ctrl+X", ID_EDIT_CUT},      {"Shift+Del", ID_EDIT_CUT}, {"Ctrl+V", ID_EDIT_PASTE},
        {"Shift+Ins", ID_EDIT_PASTE}, {"Ctrl+Z", ID_EDIT_UNDO},   {"Alt+Backspace", ID_EDIT_UNDO},
        {"F6", ID_NEXT_PANE},         {"Shift+F6", ID_PREV_PANE}, {"Ctrl+K", ID_SCAN_COUNTING},
        // The overview of the series
        {"Ctrl+G", ID_VIEW_OVERVIEW},
        // A new stocktaking (Ctrl+N adds goods)
        {"Ctrl+Shift+N", IDC_NEW_STOCKTAKING},
        // The next row not counted yet
        {"F8", ID_NEXT_NOT_COUNTED},
    };
    return table;
}

} // namespace Res
