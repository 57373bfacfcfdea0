// String table: the prompts of the commands (status-bar text, then after "\n" the tooltip) and
// the document string.
#include "res/resource.h"
#include "res/resourcetables.h"

#include <QStringList>

namespace Res {

const char* CommandPrompt(int nId)
{
    switch (nId) {
    case ID_FILE_NEW_DATABASE:
        return "Vytvoriť nový databázový súbor inventúr\nNová databáza";
    case ID_FILE_OPEN:
        return "Otvoriť databázu\nOtvoriť";
    case ID_FILE_SAVE_AS:
        return "Uložiť databázu pod novým názvom";
    case ID_FILE_PRINT:
        return "Tlač zobrazenej inventúry\nTlač";
    case ID_ADD_ITEM:
        return "Pridať novú položku na sklade\nPridať položku";
    case ID_EDIT_ITEM:
        return "Upraviť názov a cenu  položky\nUpraviť položku";
    case ID_DELETE_ITEM:
        return "Vymazať označenú položku zo skladu\nVymazať položku";
    case ID_QUANTITIES:
        return "Zadať údaje o množstve na sklade\nÚdaj o množstve";
    case ID_RECALCULATE:
        return "Opakovane prepočítať inventúru\nPrepočítať inventúru";
    case ID_SEARCH_ITEM:
        return "Hľadať položku\nHľadať položku";
    case ID_VIEW_TOOLBAR:
        return "Show or hide the toolbar\nToggle ToolBar";
    case ID_VIEW_STATUS_BAR:
        return "Show or hide the status bar\nToggle StatusBar";
    case ID_APP_ABOUT:
        return "Informácie o programe\nO programe";
    case ID_HOME_PAGE:
        return "Domovská stránka autora programu";
    case ID_SHOP_INFO:
        return "Informácie o obchode";
    default:
        if (nId >= ID_FILE_MRU_FILE1 && nId <= ID_FILE_MRU_FILE4)
            return "Open this document";
        return nullptr;
    }
}

QString GetDocString(DocString part)
{
    const QStringList parts = QString::fromUtf8(DocumentString).split(QLatin1Char('\n'));
    const int nIndex = static_cast<int>(part);
    return nIndex < parts.size() ? parts.at(nIndex) : QString();
}

} // namespace Res
