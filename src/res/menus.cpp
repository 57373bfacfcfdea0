// Menu 128 of the main window.
#include "res/resource.h"
#include "res/resourcetables.h"

namespace Res {

const std::vector<MenuPopup>& MainMenu()
{
    static const std::vector<MenuPopup> menu = {
        {"&Databáza",
         {
             {ID_FILE_NEW_DATABASE, "Nová databáza..."},
             {ID_FILE_OPEN, "&Otvoriť ...\tCtrl+O"},
             {ID_FILE_SAVE_AS, "Uložiť ako..."},
             {ID_FILE_EXPORT, "Exportovať..."},
             {ID_FILE_RESTORE, "Obnoviť zo zálohy..."},
             {ID_FILE_IMPORT_JET, "Importovať starú databázu..."},
             {0, nullptr},
             {ID_FILE_PRINT, "Tlačiť...\tCtrl+P"},
             {ID_FILE_PRINT_PREVIEW, "Zobrazenie pred tlačou"},
             {ID_FILE_PRINT_SETUP, "Nastavenie tlačiarne..."},
             {ID_PRINT_COUNT_SHEET, "Tlačiť hárok na sčítanie..."},
             {0, nullptr},
             {ID_FILE_MRU_FILE1, RecentFilePlaceholder},
             {0, nullptr},
             {ID_APP_EXIT, "Koniec"},
         }},
        {"Úpravy",
         {
             {ID_ADD_ITEM, "Pridať položku..\tCtrl+N"},
             {ID_EDIT_ITEM, "Upraviť položku...\tCtrl+E"},
             {ID_DELETE_ITEM, "Vymazať položku\tDelete"},
             {ID_IMPORT_GOODS, "Načítať tovar zo súboru..."},
             {ID_IMPORT_TILL, "Načítať predaj z pokladne..."},
             {0, nullptr},
             {ID_CURRENCY, "Peňažná mena"},
             {ID_RECALCULATE, "Prepočítať inventúru"},
             {0, nullptr},
             {ID_SEARCH_ITEM, "Hľadať položku... \tCtrl+F"},
             {ID_SCAN_COUNTING, "Počítanie skenerom\tCtrl+K"},
             {ID_EDIT_UNDO, "Vrátiť posledný sken\tCtrl+Z"},
             {ID_NEXT_NOT_COUNTED, "Nespočítané\tF8"},
         }},
        {"Zobraziť",
         {
             {ID_VIEW_TOOLBAR, "Panel nástrojov"},
             {ID_VIEW_STATUS_BAR, "Stavový riadok"},
             {0, nullptr},
             {ID_VIEW_OVERVIEW, "Prehľad inventúr\tCtrl+G"},
         }},
        {"Info",
         {
             {ID_APP_ABOUT, "O programe..."},
             {ID_HELP_FINDER, "Nápoveda"},
             {ID_HOME_PAGE, "Inventúra na www"},
             {0, nullptr},
             {ID_SHOP_INFO, "O obchode"},
         }},
    };
    return menu;
}

} // namespace Res
