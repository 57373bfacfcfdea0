// Dialog templates: every control with its id, text, position and size in dialog units and its
// styles, in template order (which is the tab order).
#include "res/resource.h"
#include "res/resourcetables.h"
#include "res/tr.h"

namespace Res {

namespace {

using namespace Style;

// Shared by every edit field of the table, so a change here reaches all dialogs. AutoHScroll lets
// a text run on past the visible box, which the narrow fields need: the price, unit and portion
// boxes are only 35 units wide.
constexpr unsigned kEdit = Border | AutoHScroll | TabStop;
// For push buttons that are not the default one. The main form's buttons spell out Flat | TabStop
// instead, so a change here does not reach them.
constexpr unsigned kButton = TabStop;
// Goes with IDC_OK in every template that has that button, and with no other control, so a dialog
// has at most one default button. The id tells the button's role, not its text: in the overview
// and phones windows it closes the window, and in the restore dialog it shows the chosen backup
// while IDC_CANCEL closes. The main form has no default button.
constexpr unsigned kDefButton = Default | TabStop;
// One row can be selected at a time, and ShowSelAlways keeps it marked when the focus moves to a
// button that acts on it, as in the restore dialog. The totals list of the main form adds
// Disabled, so it only displays its figures.
constexpr unsigned kList = Report | SingleSel | ShowSelAlways | TabStop;
// The font is more than looks: dialog units are by definition measured from the dialog's font, a
// quarter of its average character width across and an eighth of its height down. With characters
// 6 by 13 pixels, a button of 50 by 14 units comes to 75 by about 23 pixels. Changing the face or
// the size of 8 therefore rescales every position in the templates that use it.
constexpr const char* kSansSerif = "MS Sans Serif";
// On Windows this is a logical name that the system maps to a real face, not a font of its own.
// The two names are not interchangeable in a template, since its layout was measured with the one
// it has.
constexpr const char* kShellDlg = "MS Shell Dlg";

// Builds the whole table by value. A template gives its id, title, width, height, font, font size
// and controls; a control gives its kind, id, text, left, top, width, height and styles. The
// fields are filled by position, so two swapped numbers still compile and only show on the screen.
// For a check, add them up: in the import preview, Cancel starts at 363 and is 50 wide, so it ends
// at 413, 7 units short of the width of 420; its bottom is 331 + 14 = 345, again 7 short of 352.
std::vector<DialogTemplate> MakeTemplates()
{
    // Moving a control's line changes the tab order even when its position stays. In the
    // quantities dialog the fields come first and OK after them, while the goods dialog starts
    // with its buttons. Within a template each id is used once, except IDC_STATIC, which many
    // labels share and which therefore cannot single one out; a label that code has to find needs
    // an id of its own, like IDC_POKLADNA_LABEL. Across templates ids do repeat: the dialogs for
    // editing and adding goods share IDC_NAZOV, IDC_EAN and IDC_CENA.
    return {
        {IDD_ABOUTBOX,
         SK_TR("O programe"),
         234,
         63,
         kSansSerif,
         8,
         {
             {Ctl::Icon, IDC_STATIC, "", 11, 10, 20, 20, 0},
             {Ctl::Static, IDC_ABOUT_TEXT,
              SK_TR("Skladovka, verzia %1\n"
                    "Inventúra pre bary a obchody\n\n"
                    "Copyright © Korvant"),
              40, 10, 134, 46, 0},
             {Ctl::PushButton, IDC_OK, SK_TR("OK"), 177, 7, 50, 14, kDefButton},
         }},
        {IDD_OVERVIEW,
         SK_TR("Prehľad inventúr"),
         560,
         340,
         kShellDlg,
         8,
         {
             {Ctl::PushButton, IDC_OVERVIEW_COPY, SK_TR("Kopírovať tabuľku"), 7, 319, 70, 14, kButton},
             {Ctl::PushButton, IDC_OVERVIEW_PRINT, SK_TR("Tlačiť..."), 82, 319, 60, 14, kButton},
             {Ctl::PushButton, IDC_OVERVIEW_PNG, SK_TR("Uložiť ako PNG..."), 147, 319, 70, 14, kButton},
             {Ctl::PushButton, IDC_OVERVIEW_PDF, SK_TR("Uložiť ako PDF..."), 222, 319, 70, 14, kButton},
             {Ctl::PushButton, IDC_OK, SK_TR("Zavrieť"), 503, 319, 50, 14, kDefButton},
         }},
        // The phones' window: the QR code, the lists and the address are made by the window.
        {IDD_PHONES,
         SK_TR("Počítanie cez mobil"),
         520,
         330,
         kShellDlg,
         8,
         {
             {Ctl::CheckBox, IDC_PHONE_BLIND, SK_TR("Počítanie naslepo (telefóny neukážu množstvá)"),
              7, 300, 220, 10, TabStop},
             {Ctl::PushButton, IDC_PHONE_END_SESSION, SK_TR("Ukončiť na telefóne"), 7, 312, 80, 14,
              kButton},
             {Ctl::PushButton, IDC_PHONE_DELETE_COUNT, SK_TR("Zmazať počet"), 92, 312, 70, 14,
              kButton},
             {Ctl::PushButton, IDC_PHONE_TAKE_COUNTS, SK_TR("Prevziať počty"), 167, 312, 70, 14,
              kButton},
             {Ctl::PushButton, IDC_OK, SK_TR("Zastaviť a zavrieť"), 433, 312, 80, 14, kDefButton},
         }},
        {IDD_SKLADOVKA_FORM,
         "",
         447,
         111,
         kSansSerif,
         8,
         {
             {Ctl::Static, IDC_STOCKTAKING_LABEL, SK_TR("Inventúra:"), 3, 3, 36, 8, 0},
             {Ctl::ComboBox, IDC_STOCKTAKINGS, "", 51, 1, 86, 103,
              DropDownList | VScroll | TabStop},
             {Ctl::PushButton, IDC_NEW_STOCKTAKING, SK_TR("Nová inventúra"), 146, 1, 66, 12,
              Flat | TabStop},
             {Ctl::PushButton, IDC_DELETE_STOCKTAKING, SK_TR("Vymazať inventúru"), 224, 1, 66, 12,
              Flat | TabStop},
             {Ctl::PushButton, IDC_EDIT_DATE, SK_TR("Upraviť dátum"), 302, 1, 66, 12, Flat | TabStop},
             {Ctl::Static, IDC_CURRENCY_LABEL, SK_TR("Ceny v:"), 381, 4, 24, 8, 0},
             {Ctl::Static, IDC_CURRENCY, "--", 409, 5, 28, 8, 0},
             {Ctl::RowsListView, IDC_ROWS, "", 7, 29, 122, 24, kList},
             {Ctl::ListView, IDC_TOTALS, "", 7, 71, 54, 24, kList | Disabled},
         }},
        {IDD_MNOZSTVO,
         SK_TR("Údaje o množstvách"),
         222,
         156,
         kSansSerif,
         8,
         {
             {Ctl::Edit, IDC_CENA_MNOZSTVO, "", 70, 30, 45, 14, kEdit},
             {Ctl::Edit, IDC_START, "", 70, 50, 45, 14, kEdit},
             {Ctl::Edit, IDC_PRIJEM, "", 70, 85, 45, 14, kEdit},
             {Ctl::Edit, IDC_KONIEC, "", 70, 110, 45, 14, kEdit},
             // The counter box belongs to the figures of the left column: it comes before
             // the buttons when tabbing.
             {Ctl::CheckBox, IDC_POCITADLO, SK_TR("Stav počítadla"), 70, 135, 62, 10, TabStop},
             {Ctl::Edit, IDC_POKLADNA, "", 145, 50, 45, 14, kEdit},
             {Ctl::PushButton, IDC_OK, SK_TR("OK"), 160, 110, 50, 14, kDefButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Zrušiť"), 160, 130, 50, 14, kButton},
             {Ctl::Static, IDC_STATIC, SK_TR("Príjem množstvo:"), 10, 90, 54, 8, 0},
             {Ctl::Static, IDC_STATIC, SK_TR("Koniec množstvo:"), 10, 114, 57, 8, 0},
             {Ctl::Static, IDC_STATIC, SK_TR("Cena za j.:"), 10, 35, 34, 8, 0},
             {Ctl::Static, IDC_STATIC, SK_TR("Štart množstvo:"), 10, 55, 50, 8, 0},
             {Ctl::Static, IDC_STATIC, SK_TR("ks./l."), 120, 90, 17, 8, 0},
             {Ctl::Static, IDC_STATIC, SK_TR("ks./l."), 120, 114, 17, 8, 0},
             {Ctl::Static, IDC_MENA_MNOZSTVO, "SKK", 120, 35, 15, 8, 0},
             {Ctl::Static, IDC_STATIC, SK_TR("ks./l."), 120, 55, 17, 8, 0},
             {Ctl::Static, IDC_NAZOV_STATIC, "Nazov tovaru", 7, 7, 158, 8, 0},
             {Ctl::Frame, IDC_SEPARATOR, "", 7, 16, 203, 1, 0},
             {Ctl::Static, IDC_POKLADNA_LABEL, SK_TR("Predané podľa\npokladne:"), 145, 28, 70, 18, 0},
             {Ctl::Static, IDC_STATIC, SK_TR("ks./l."), 195, 55, 17, 8, 0},
         }},
        {IDD_TOVAR,
         SK_TR("Údaje o tovare"),
         217,
         145,
         kSansSerif,
         8,
         {
             {Ctl::PushButton, IDC_OK, SK_TR("OK"), 155, 80, 50, 14, kDefButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Zrušiť"), 155, 100, 50, 14, kButton},
             {Ctl::Edit, IDC_NAZOV, "", 65, 20, 120, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Názov tovaru:"), 15, 25, 46, 8, 0},
             {Ctl::Edit, IDC_EAN, "", 65, 44, 120, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Kód EAN:"), 15, 49, 32, 8, 0},
             {Ctl::Edit, IDC_CENA, "", 65, 68, 35, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Cena tovaru:"), 15, 73, 42, 8, 0},
             {Ctl::Static, IDC_MENA_TOVAR, "SKK", 105, 73, 15, 8, 0},
             {Ctl::Edit, IDC_JEDNOTKA, "", 65, 92, 35, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Jednotka:"), 15, 97, 46, 8, 0},
             {Ctl::Edit, IDC_PORCIA, "", 65, 116, 35, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Porcia:"), 15, 121, 46, 8, 0},
             {Ctl::Static, IDC_PORCIA_UNIT, SK_TR("jednotky na 1 predaj v pokladni"), 105, 121, 105, 8, 0},
         }},
        {IDD_NOVA,
         SK_TR("Nová inventúra"),
         192,
         90,
         kSansSerif,
         8,
         {
             {Ctl::PushButton, IDC_OK, SK_TR("OK"), 35, 60, 50, 14, kDefButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Zrušiť"), 110, 60, 50, 14, kButton},
             {Ctl::Edit, IDC_DATUM_NOVA, "", 65, 20, 95, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Dátum:"), 35, 25, 24, 8, 0},
         }},
        {IDD_DATUM,
         SK_TR("Nastavenie dátumu inventúry"),
         186,
         79,
         kSansSerif,
         8,
         {
             {Ctl::PushButton, IDC_OK, SK_TR("OK"), 34, 58, 50, 14, kDefButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Zrušiť"), 101, 58, 50, 14, kButton},
             {Ctl::Edit, IDC_DATUM_EDIT, "", 65, 20, 95, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Dátum:"), 35, 25, 24, 8, 0},
         }},
        {IDD_OBCHOD,
         SK_TR("Informácie o obchode"),
         303,
         95,
         kSansSerif,
         8,
         {
             {Ctl::PushButton, IDC_OK, SK_TR("OK"), 15, 70, 50, 14, kDefButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Zrušiť"), 80, 70, 50, 14, kButton},
             {Ctl::Edit, IDC_OBCHOD, "", 15, 35, 268, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Meno a adresa  obchodu:"), 15, 25, 82, 8, 0},
         }},
        {IDD_POLOZKA,
         SK_TR("Pridať položku"),
         215,
         143,
         kSansSerif,
         8,
         {
             {Ctl::PushButton, IDC_OK, SK_TR("OK"), 158, 79, 50, 14, kDefButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Zrušiť"), 158, 101, 50, 14, kButton},
             {Ctl::Edit, IDC_NAZOV, "", 65, 20, 120, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Názov tovaru:"), 15, 25, 46, 8, 0},
             {Ctl::Edit, IDC_EAN, "", 66, 42, 120, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Kód EAN:"), 16, 47, 32, 8, 0},
             {Ctl::Edit, IDC_CENA, "", 65, 66, 35, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Cena tovaru:"), 15, 71, 42, 8, 0},
             {Ctl::Static, IDC_MENA_POLOZKA, "SKK", 105, 71, 15, 8, 0},
             {Ctl::Edit, IDC_JEDNOTKA, "", 65, 90, 35, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Jednotka:"), 15, 95, 46, 8, 0},
             {Ctl::Edit, IDC_PORCIA, "", 65, 114, 35, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Porcia:"), 15, 119, 46, 8, 0},
             {Ctl::Static, IDC_PORCIA_UNIT, SK_TR("jednotky na 1 predaj v pokladni"), 105, 119, 105, 8, 0},
         }},
        {IDD_SEARCH,
         SK_TR("Hľadať položku"),
         274,
         65,
         kShellDlg,
         8,
         {
             {Ctl::PushButton, IDC_OK, SK_TR("Hľadať"), 183, 12, 74, 14, kDefButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Ukončiť hľadanie"), 183, 36, 74, 14, kButton},
             {Ctl::Edit, IDC_HLADAT, "", 39, 12, 132, 14, kEdit},
             {Ctl::Static, IDC_STATIC, SK_TR("Názov:"), 12, 15, 25, 8, 0},
         }},
        {IDD_MENA2,
         SK_TR("Nastavenie - peňažná mena"),
         190,
         89,
         kShellDlg,
         8,
         {
             {Ctl::PushButton, IDC_OK, SK_TR("OK"), 30, 60, 50, 14, kDefButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Zrušiť"), 108, 60, 50, 14, kButton},
             {Ctl::Static, IDC_STATIC, SK_TR("Aktuálny hárok je v mene:"), 12, 24, 84, 8, 0},
             {Ctl::ComboBox, IDC_MENA_COMBO, "", 101, 24, 48, 43,
              DropDownList | VScroll | Sort | TabStop},
         }},
        // What an import will add and what it leaves out; its title and texts are set by
        // the import that runs it.
        {IDD_IMPORT_PREVIEW,
         SK_TR("Načítanie zo súboru"),
         420,
         352,
         kShellDlg,
         8,
         {
             {Ctl::Static, IDC_IMPORT_SUMMARY, "", 7, 7, 406, 18, 0},
             {Ctl::Static, IDC_IMPORT_ACCEPTED_LABEL, SK_TR("Pridá sa:"), 7, 29, 200, 8, 0},
             {Ctl::ListView, IDC_IMPORT_ACCEPTED, "", 7, 39, 406, 100, kList},
             {Ctl::Static, IDC_IMPORT_REFUSED_LABEL, SK_TR("Vynechá sa:"), 7, 145, 200, 8, 0},
             {Ctl::ListView, IDC_IMPORT_REFUSED, "", 7, 155, 406, 86, kList},
             {Ctl::Static, IDC_IMPORT_PROPOSED_LABEL, "", 7, 247, 406, 8, 0},
             {Ctl::ListView, IDC_IMPORT_PROPOSED, "", 7, 257, 406, 56, kList},
             {Ctl::CheckBox, IDC_IMPORT_CONFIRM, "", 7, 317, 300, 10, TabStop},
             {Ctl::PushButton, IDC_OK, SK_TR("OK"), 309, 331, 50, 14, kDefButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Zrušiť"), 363, 331, 50, 14, kButton},
         }},
        {IDD_RESTORE,
         SK_TR("Obnoviť zo zálohy"),
         420,
         214,
         kShellDlg,
         8,
         {
             {Ctl::Static, IDC_RESTORE_FOLDER, "", 7, 6, 406, 18, 0},
             {Ctl::ListView, IDC_RESTORE_LIST, "", 7, 26, 406, 158, kList},
             {Ctl::PushButton, IDC_OK, SK_TR("Zobraziť"), 7, 192, 60, 14, kDefButton},
             {Ctl::PushButton, IDC_RESTORE_RESTORE, SK_TR("Obnoviť..."), 73, 192, 60, 14, kButton},
             {Ctl::PushButton, IDC_RESTORE_BACK, SK_TR("Späť na súbor"), 139, 192, 70, 14, kButton},
             {Ctl::PushButton, IDC_CANCEL, SK_TR("Zavrieť"), 353, 192, 60, 14, kButton},
         }},
    };
}

} // namespace

// Gives access to the one table of the program. It is const and lives until the program ends, so
// references and pointers to its templates may be kept without owning them.
const std::vector<DialogTemplate>& DialogTemplates()
{
    // Built on the first call and reused by later ones. C++ guarantees that the initialization of
    // a local static runs once, even when threads arrive together. Being local also lets
    // initializers of other globals call this, as the table does not depend on the order in which
    // globals are set up.
    static const std::vector<DialogTemplate> templates = MakeTemplates();
    // Returned by reference; callers should bind it to a reference too, because a plain auto
    // variable would copy every template with all its controls.
    return templates;
}

// Looks a template up by its IDD_ id, comparing one by one in table order. The table has 14
// entries, so a linear search is enough: IDD_ABOUTBOX is found at the first comparison, IDD_SEARCH
// at the eleventh. The pointer leads into the shared table and must not be deleted.
const DialogTemplate* FindDialogTemplate(int nId)
{
    // The loop variable has to be a reference. With a copy, the address returned below would be
    // that of a local object, gone as soon as the function returns.
    for (const DialogTemplate& t : DialogTemplates()) {
        // The first match wins, so a second template added under an id already in use would never
        // be found.
        if (t.nId == nId)
            return &t;
    }
    // An id without a template gives null instead of an error, so callers have to test the result
    // before using it.
    return nullptr;
}

} // namespace Res
