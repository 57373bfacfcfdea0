// Toolbar 128 and the icons of commands: a freedesktop theme name with our own image as the
// fallback when the desktop theme lacks it.
#include "res/resource.h"
#include "res/resourcetables.h"

namespace Res {

const std::vector<int>& MainToolbar()
{
    static const std::vector<int> buttons = {
        ID_FILE_OPEN,   0, ID_FILE_PRINT, 0, ID_APP_ABOUT,   0, ID_ADD_ITEM, ID_EDIT_ITEM,
        ID_DELETE_ITEM, 0, ID_QUANTITIES, 0, ID_SEARCH_ITEM,
    };
    return buttons;
}

const std::vector<CommandIcon>& CommandIcons()
{
    static const std::vector<CommandIcon> icons = {
        {ID_FILE_NEW_DATABASE, "document-new", ":/icons/new.png"},
        {ID_FILE_OPEN, "document-open", ":/icons/open.png"},
        {ID_FILE_SAVE_AS, "document-save-as", nullptr},
        {ID_FILE_PRINT, "document-print", ":/icons/print.png"},
        {ID_FILE_PRINT_PREVIEW, "document-print-preview", nullptr},
        {ID_APP_EXIT, "application-exit", nullptr},
        {ID_APP_ABOUT, "help-about", ":/icons/about.png"},
        {ID_HELP_FINDER, "help-contents", nullptr},
        {ID_ADD_ITEM, "list-add", ":/icons/add.png"},
        {ID_EDIT_ITEM, "document-properties", ":/icons/edit.png"},
        {ID_DELETE_ITEM, "edit-delete", ":/icons/delete.png"},
        {ID_QUANTITIES, "accessories-calculator", ":/icons/quantities.png"},
        {ID_SEARCH_ITEM, "edit-find", ":/icons/search.png"},
    };
    return icons;
}

} // namespace Res
