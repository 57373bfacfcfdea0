// Toolbar 128. The icons of its buttons stand in the command table (src/ui/commands.cpp).
#include "res/resource.h"
#include "res/resourcetables.h"

namespace Res {

const std::vector<int>& MainToolbar()
{
    static const std::vector<int> buttons = {
        ID_FILE_OPEN,   0, ID_FILE_PRINT, 0, ID_APP_ABOUT,   0, ID_ADD_ITEM,      ID_EDIT_ITEM,
        ID_DELETE_ITEM, 0, ID_QUANTITIES, 0, ID_SEARCH_ITEM, 0, ID_SCAN_COUNTING,
    };
    return buttons;
}

} // namespace Res
