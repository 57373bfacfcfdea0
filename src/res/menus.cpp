// Menu 128 of the main window.
#include "res/resource.h"
#include "res/resourcetables.h"
#include "res/tr.h"

namespace Res {

const std::vector<MenuPopup>& MainMenu()
{
    static const std::vector<MenuPopup> menu = {
        {SK_TR("&Databáza"),
         {
             {ID_FILE_NEW_DATABASE, SK_TR("Nová databáza...")},
             {ID_FILE_OPEN, SK_TR("&Otvoriť ...\tCtrl+O")},
             {ID_FILE_SAVE_AS, SK_TR("Uložiť ako...")},
             {ID_FILE_EXPORT, SK_TR("Exportovať...")},
             {ID_FILE_RESTORE, SK_TR("Obnoviť zo zálohy...")},
             {ID_FILE_PASSWORD, SK_TR("Heslo súboru...")},
             {ID_FILE_IMPORT_JET, SK_TR("Importovať starú databázu...")},
             {0, nullptr},
             {ID_FILE_PRINT, SK_TR("Tlačiť...\tCtrl+P")},
             {ID_FILE_PRINT_PREVIEW, SK_TR("Zobrazenie pred tlačou")},
             {ID_FILE_PRINT_SETUP, SK_TR("Nastavenie tlačiarne...")},
             {ID_PRINT_COUNT_SHEET, SK_TR("Tlačiť hárok na sčítanie...")},
             {ID_PRINT_SUPIS, SK_TR("Tlačiť inventúrny súpis...")},
             {ID_PRINT_ZAPIS, SK_TR("Tlačiť inventarizačný zápis...")},
             {0, nullptr},
             {ID_FILE_MRU_FILE1, RecentFilePlaceholder},
             {0, nullptr},
             {ID_APP_EXIT, SK_TR("Koniec")},
         }},
        // The series of stocktakings: the form's buttons, reached from the keyboard here.
        {SK_TR("&Inventúra"),
         {
             {IDC_NEW_STOCKTAKING, SK_TR("&Nová inventúra...\tCtrl+Shift+N")},
             {IDC_DELETE_STOCKTAKING, SK_TR("&Vymazať inventúru...")},
             {IDC_EDIT_DATE, SK_TR("Upraviť &dátum...")},
             {IDC_STOCKTAKING_INFO, SK_TR("Údaje o &inventúre...")},
             {ID_PLACE_NORMS, SK_TR("Normy úbytku podľa &miesta...")},
             {0, nullptr},
             {ID_CLOSE_STOCKTAKING, SK_TR("&Uzavrieť inventúru...")},
             {ID_REOPEN_STOCKTAKING, SK_TR("&Otvoriť uzavretú inventúru...")},
         }},
        {SK_TR("Ú&pravy"),
         {
             {ID_ADD_ITEM, SK_TR("Pridať položku..\tCtrl+N")},
             {ID_EDIT_ITEM, SK_TR("Upraviť položku...\tCtrl+E")},
             {ID_DELETE_ITEM, SK_TR("Vymazať položku\tDelete")},
             {ID_IMPORT_GOODS, SK_TR("Načítať tovar zo súboru...")},
             {ID_IMPORT_TILL, SK_TR("Načítať predaj z pokladne...")},
             {ID_IMPORT_INVOICE, SK_TR("Načítať príjem z faktúry...")},
             {0, nullptr},
             {ID_CURRENCY, SK_TR("Peňažná mena")},
             {ID_RECALCULATE, SK_TR("Prepočítať inventúru")},
             {0, nullptr},
             {ID_SEARCH_ITEM, SK_TR("Hľadať položku... \tCtrl+F")},
             {ID_SCAN_COUNTING, SK_TR("Počítanie skenerom\tCtrl+K")},
             {ID_EDIT_UNDO, SK_TR("Vrátiť posledný sken\tCtrl+Z")},
             {ID_NEXT_NOT_COUNTED, SK_TR("Nespočítané\tF8")},
             {0, nullptr},
             {ID_PHONE_COUNTING, SK_TR("Počítanie cez &mobil...")},
             {ID_TAKE_COUNTS, SK_TR("Prevziať počty z mobilov")},
         }},
        {SK_TR("&Zobraziť"),
         {
             {ID_VIEW_TOOLBAR, SK_TR("Panel nástrojov")},
             {ID_VIEW_STATUS_BAR, SK_TR("Stavový riadok")},
             {0, nullptr},
             {ID_VIEW_OVERVIEW, SK_TR("Prehľad inventúr\tCtrl+G")},
         }},
        {SK_TR("I&nfo"),
         {
             {ID_APP_ABOUT, SK_TR("O programe...")},
             {ID_HELP_FINDER, SK_TR("Nápoveda")},
             {ID_HOME_PAGE, SK_TR("Inventúra na www")},
             {0, nullptr},
             {ID_SHOP_INFO, SK_TR("O obchode")},
         }},
    };
    return menu;
}

} // namespace Res
