// The message texts: every message box, refusal of a field, error of the record store and error
// of the command line that the user reads, in one table. Header-only and on Qt Core alone, so the
// core library (src/store, the sheet's rules) includes it as well as the windows do.
// A text reads as a QString where one is wanted; .arg() fills its %1-style arguments.
#pragma once

#include <QString>
#include <utility>

namespace Msg {

// One message in UTF-8.
class CText
{
public:
    explicit constexpr CText(const char* pszUtf8) : m_pszUtf8(pszUtf8) {}

    operator QString() const { return QString::fromUtf8(m_pszUtf8); }
    template <class... Args> QString arg(Args&&... args) const
    {
        return QString(*this).arg(std::forward<Args>(args)...);
    }
    constexpr const char* Utf8() const { return m_pszUtf8; }

private:
    const char* m_pszUtf8;
};

// The sheet: stocktakings, goods rows, quantities, search.
inline constexpr CText NoDatabaseOpen{"Nemáte otvorený žiadny databázový súbor. \nNajprv otvorte "
                                      "súbor inventúry v menu Databáza/Otvoriť... !"};
inline constexpr CText LatestOnly{"Upravovať môžete iba poslednú inventúru."};
inline constexpr CText DateLatestOnly{"Upravovať dátum môžete iba v poslednej inventúre."};
inline constexpr CText DeleteStartStocktaking{"Nemožno vymazať štartovaciu inventúru."};
inline constexpr CText DeleteLatestOnly{"Vymazať môžete iba poslednú inventúru."};
inline constexpr CText AskDeleteStocktaking{"Skutočne chcete vymazať zobrazenú inventúru?"};
inline constexpr CText NoStocktakingToCarry{
    "Databáza neobsahuje žiadnu inventúru, z ktorej by sa dala "
    "vytvoriť nová. Nová inventúra sa nevytvorila."};
inline constexpr CText NoStocktakingToAddTo{"Databáza neobsahuje žiadnu inventúru. "
                                            "Položku nie je kam pridať."};
inline constexpr CText AskDeleteGoods{"Skutočne chcete vymazať tento druh tovaru?"};
inline constexpr CText GoodsNotFound{"Inventúrny hárok neosahuje hľadaný tovar."};
// Scanning: %1 the code read; the name of the row and its new end quantity.
inline constexpr CText AskAddScannedGoods{"Tovar s kódom EAN %1 v hárku nie je. Pridať ho?"};
inline constexpr CText CounterNotScanned{"Stav počítadla sa skenerom nepočíta."};
inline constexpr CText ScanCounted{"%1: koniec %2 ks./l."};
// Rows whose end is not counted yet: in the totals row, %1 how many; in the status bar, %1 of
// %2 rows; when the command finds none.
inline constexpr CText NotCountedTotal{"Nespočítané: %1"};
inline constexpr CText NotCountedStatus{"Nespočítané: %1 z %2"};
inline constexpr CText AllCounted{"Všetky položky hárku sú spočítané."};
inline constexpr CText ScanCountingOn{"Počítanie skenerom: každé načítanie kódu pripočíta "
                                      "1 ku koncovému množstvu (N*kód pripočíta N)."};
// Counting: the notice beside the list (%1 the code read, or the goods), the unknown codes.
inline constexpr CText ScanCountingHelp{
    "Každý sken pripočíta 1 ku koncu tovaru, N*kód pripočíta N, -1*kód jeden odoberie. "
    "Ctrl+Z vráti posledný sken."};
inline constexpr CText ScanBadCount{"Počet pred * sa nedá prečítať: sken %1 sa nezapočítal."};
inline constexpr CText ScanNoDatabase{"Nie je otvorená žiadna databáza: sken %1 sa nezapočítal."};
inline constexpr CText ScanBackupView{"Zobrazená je záloha: sken %1 sa nezapočítal."};
inline constexpr CText ScanLatestOnly{"Počíta sa iba v poslednej inventúre: sken %1 sa "
                                      "nezapočítal."};
inline constexpr CText ScanCounterRow{"%1 je stav počítadla, skenerom sa nepočíta: sken sa "
                                      "nezapočítal."};
// %1 the goods, %2 its end now.
inline constexpr CText ScanBelowNone{"%1: koniec je %2 ks./l., nie je čo odobrať: sken sa "
                                     "nezapočítal."};
inline constexpr CText ScanNothingToTakeAway{"Kód %1 nie je v hárku ani medzi neznámymi kódmi: "
                                             "nie je čo odobrať."};
// %2 how often the code was scanned.
inline constexpr CText UnknownCodeListed{"Kód %1 v hárku nie je: v zozname Neznáme kódy %2×."};
inline constexpr CText UnknownCodeGone{"Kód %1 už v zozname Neznáme kódy nie je."};
inline constexpr CText ScanWaitsForWindow{"Sken %1 sa započíta, keď sa zatvorí otvorené okno."};
// %1 what the row or the list holds after the scan was taken back.
inline constexpr CText ScanUndone{"Sken vrátený. %1"};
inline constexpr CText NoScanToUndo{"Nie je čo vrátiť: v tomto počítaní nebol žiadny sken."};
inline constexpr CText ScanUndoLatestOnly{"Sken sa dá vrátiť iba v poslednej inventúre."};
inline constexpr CText ScanUndoRowGone{"Tovar skenu už v hárku nie je: sken sa nedá vrátiť."};
inline constexpr CText UnknownCodesTitle{"Neznáme kódy"};
inline constexpr CText UnknownCodeColumn{"Kód EAN"};
inline constexpr CText UnknownCountColumn{"Počet"};
inline constexpr CText AddUnknownButton{"Pridať ako tovar..."};
inline constexpr CText AssignCodeButton{"Priradiť kód"};
inline constexpr CText UnknownCodesHint{"Kód pridajte ako nový tovar (Enter), alebo označte v "
                                        "hárku tovar bez kódu a stlačte Priradiť kód."};
// %1 the code, %2 the goods, %3 its end now.
inline constexpr CText CodeAssigned{"Kód %1 priradený tovaru %2: koniec %3 ks./l."};
inline constexpr CText AssignMarkRow{"Označte v hárku tovar bez kódu EAN, ktorému kód %1 patrí."};
inline constexpr CText AssignHasCode{"%1 už má kód EAN %2: označte tovar bez kódu."};

// Fields of the dialogs.
inline constexpr CText EnterDate{"Please enter a date and/or time."};
inline constexpr CText EnterGoodsName{"Napíšte názov položky."};
inline constexpr CText EnterPrice{"Cena tovaru: zadajte číslo, napríklad 12,50."};
// %1 the field's name, %2 an example of a number.
inline constexpr CText EnterNumber{"%1: zadajte číslo, napríklad %2."};
inline constexpr CText EanDigitsOnly{"Kód EAN: zadajte iba číslice."};
inline constexpr CText AskKeepWrongEan{"Kód EAN má nesprávnu kontrolnú číslicu. Uložiť ho aj tak?"};

// Files and the document. %1 is a file's path or name.
inline constexpr CText UnsupportedFileType{"Program nepodporuje daný typ súboru"};
inline constexpr CText FileNotFound{"Súbor %1 sa nenašiel."};
inline constexpr CText FolderNotDatabase{"%1 je priečinok, nie súbor databázy."};
inline constexpr CText FileNotReadable{"Súbor %1 sa nedá otvoriť na čítanie."};
inline constexpr CText NotWritable{"Do súboru %1 sa nedá zapisovať: je len na čítanie alebo doň "
                                   "nemáte právo zapisovať. Inventúry sa dajú prezerať a tlačiť, "
                                   "nie meniť."};
// Refusals of a file before anything is written to it. %1 the file.
inline constexpr CText ForeignTables{"Súbor %1 nie je databáza inventúry: heslo je správne, ale "
                                     "súbor nemá tabuľky inventúr (chýba tabuľka %2)."};
inline constexpr CText LacksColumns{"Súbor %1 nie je databáza inventúry, ktorú program pozná: "
                                    "v tabuľke %2 chýba stĺpec %3. Súbor sa nezmenil."};
inline constexpr CText FileDamaged{"Súbor %1 je poškodený: niektoré jeho časti sa nedajú "
                                   "prečítať. Súbor sa neotvoril ani nezálohoval; obnovte ho zo "
                                   "zálohy (priečinok %2)."};
inline constexpr CText NewFileNoFolder{"Súbor %1 sa nedá vytvoriť: priečinok %2 neexistuje."};
// %1 the target, %2 why, %3 the file that stays open.
inline constexpr CText SaveAsFailed{"Databázu sa nepodarilo uložiť ako %1.\n%2\n"
                                    "Ďalej pracujete s pôvodným súborom %3."};
inline constexpr CText HelpNotFound{"Súbor nápovedy sa nenašiel:\n%1"};
inline constexpr CText HelpNotOpened{"Nápovedu sa nepodarilo otvoriť v prehliadači:\n%1"};

// The record store (CDaoException descriptions).
inline constexpr CText NotADatabase{"Súbor nie je databáza inventúry alebo má iné heslo."};
inline constexpr CText DatabaseCorrupt{"Databázový súbor je poškodený."};
inline constexpr CText DatabaseBusy{"Databázový súbor práve používa iný program. "
                                    "Zatvorte ho a skúste to znova."};
inline constexpr CText DatabaseReadOnly{
    "Do databázového súboru nemožno zapisovať: súbor je len na čítanie "
    "alebo nemáte právo doň zapisovať."};
inline constexpr CText DiskFull{"Na disku nie je dosť miesta. Zmeny neboli uložené."};
inline constexpr CText DatabaseCantOpen{"Databázový súbor sa nedá otvoriť."};
inline constexpr CText DatabaseAccessDenied{"Prístup k databázovému súboru bol odmietnutý."};
inline constexpr CText DatabaseIoError{
    "Pri čítaní alebo zápise databázového súboru nastala chyba disku."};
inline constexpr CText ConstraintViolated{"Záznam porušuje pravidlá databázy a nebol uložený."};
inline constexpr CText MissingTable{"V databáze chýba tabuľka %1."};
inline constexpr CText MissingColumn{"V databáze chýba stĺpec %1."};
inline constexpr CText DatabaseError{"Chyba databázy."};
inline constexpr CText LinkLoop{"Súbor %1 sa nedá otvoriť: odkaz na súbor vedie v slučke sám na "
                                "seba, k žiadnemu súboru."};
inline constexpr CText SpecialFile{"%1 nie je obyčajný súbor (je to rúra, soket alebo zariadenie), "
                                   "nie je to databáza inventúry."};
inline constexpr CText FileMissing{"Súbor %1 neexistuje."};
inline constexpr CText FolderNotDatabaseFile{"%1 je priečinok, nie databázový súbor."};
inline constexpr CText FileEmpty{"Súbor %1 je prázdny, nie je to databáza inventúry."};
inline constexpr CText FileExists{"Súbor %1 už existuje."};
inline constexpr CText NoDatabase{"Nie je otvorená žiadna databáza."};
inline constexpr CText NoCurrentRecord{"Žiadny aktuálny záznam."};
inline constexpr CText RecordsNotOpen{"Záznamy nie sú otvorené."};
inline constexpr CText NoSuchField{"Stĺpec neexistuje."};
inline constexpr CText RecordNotEdited{"Záznam nie je otvorený na úpravu."};
inline constexpr CText RecordsReadOnly{"Tieto záznamy nemožno meniť."};

// Printing. %1 is a file, folder or printer.
inline constexpr CText PrintFileNotWritable{"Tlač sa nepodarila: do súboru %1 sa nedá zapisovať."};
inline constexpr CText PrintFolderNotWritable{
    "Tlač sa nepodarila: do priečinka %1 sa nedá zapisovať."};
inline constexpr CText PrintDiskFull{"Tlač sa nepodarila: na disku nie je dosť miesta pre "
                                     "súbor %1."};
inline constexpr CText PrintFileIncomplete{"Tlač sa nepodarila: súbor %1 sa nedal celý zapísať."};
inline constexpr CText PrintFileNotStored{"Tlač sa nepodarila: súbor %1 sa nedal uložiť."};
inline constexpr CText PrinterUnusable{"Tlač sa nepodarila: tlačiareň %1 sa nedá použiť."};
inline constexpr CText PrintNotFinished{"Tlač sa nepodarila: výstup tlače sa nedal dokončiť."};

// The command line (standard error of --new and --print-pdf).
inline constexpr CText PdfOutputNotPdf{"Výstupný súbor „%1“ nie je súbor PDF, do ktorého sa dá "
                                       "zapisovať."};
inline constexpr CText PdfOutputNotWritable{"Do súboru „%1“ sa nedá zapisovať."};
inline constexpr CText PdfDatabaseMissing{"Databázový súbor „%1“ neexistuje."};
inline constexpr CText PdfDatabaseNotOpened{"Databázový súbor „%1“ sa nepodarilo otvoriť."};
inline constexpr CText PdfNotPrinted{"Správu sa nepodarilo vytlačiť: %1"};
inline constexpr CText NewAndPdfTogether{"Prepínače --new a --print-pdf sa nedajú použiť spolu."};
inline constexpr CText NewExtraFile{"Pri --new sa nezadáva ďalší súbor: %1"};
inline constexpr CText PdfOneDatabase{"Pri --print-pdf zadajte práve jeden databázový "
                                      "súbor: --print-pdf VÝSTUP.pdf SÚBOR.mdb"};
inline constexpr CText AtMostOneDatabase{"Zadajte najviac jeden databázový súbor."};
inline constexpr CText NewNeedsMdb{"Názov databázového súboru musí končiť na .mdb: %1"};
inline constexpr CText UnknownSwitch{"Neznámy prepínač: %1"};
inline constexpr CText SwitchNeedsValue{"Za prepínačom %1 chýba hodnota."};
inline constexpr CText SwitchTakesNoValue{"Prepínač %1 sa zadáva bez hodnoty."};

// The command line's help (--help; the manual page is made from it).
inline constexpr CText HelpDescription{"Skladovka – inventúra tovaru pre bary a obchody."};
inline constexpr CText HelpUsage{"Použitie:"};
inline constexpr CText HelpOptionsPlaceholder{"[prepínače]"};
inline constexpr CText HelpOptionsHeading{"\nPrepínače:\n"};
inline constexpr CText HelpArgumentsHeading{"\nArgumenty:\n"};
inline constexpr CText HelpHelp{"Zobrazí túto nápovedu k príkazovému riadku."};
inline constexpr CText HelpVersion{"Zobrazí verziu programu."};
inline constexpr CText HelpNew{"Vytvorí nový databázový súbor so začiatočnou inventúrou (dnešný "
                               "dátum, EUR) a skončí. Existujúci súbor neprepíše."};
inline constexpr CText HelpPrintPdf{"Vytlačí výkaz poslednej inventúry zo súboru SÚBOR.mdb do PDF "
                                    "súboru VÝSTUP.pdf (A4 na šírku) bez okna a skončí."};
inline constexpr CText HelpExport{"Exportuje poslednú inventúru zo súboru SÚBOR.mdb (alebo "
                                  "inventúru dňa z --date) do zošita Excel VÝSTUP.xlsx alebo do "
                                  "súboru CSV VÝSTUP.csv bez okna a skončí."};
inline constexpr CText HelpDate{"Pri --export: dátum inventúry, ktorá sa exportuje."};
inline constexpr CText HelpImportJet{"Prenesie databázu staršieho programu (Jet .mdb) STARÝ.mdb do "
                                     "nového súboru NOVÝ.mdb, vypíše počty inventúr a riadkov a "
                                     "skončí. Existujúci súbor neprepíše."};
inline constexpr CText HelpDatabase{"Databázový súbor inventúr, ktorý sa otvorí."};
// The values the switches take, as the help names them.
inline constexpr CText HelpValueDatabase{"SÚBOR.mdb"};
inline constexpr CText HelpValueOptionalDatabase{"[SÚBOR.mdb]"};
inline constexpr CText HelpValuePdf{"VÝSTUP.pdf"};
inline constexpr CText HelpValueExport{"VÝSTUP.xlsx|VÝSTUP.csv"};
inline constexpr CText HelpValueDate{"RRRR-MM-DD"};
inline constexpr CText HelpValueJet{"STARÝ.mdb"};

// Export of the displayed stocktaking (window and --export).
inline constexpr CText ExportNotAFile{"Súbor „%1“ sa nedá uložiť: nie je to názov súboru."};
inline constexpr CText ExportFolderMissing{"Súbor „%1“ sa nedá uložiť: priečinok „%2“ neexistuje."};
inline constexpr CText ExportNotWritable{"Do súboru „%1“ sa nedá zapisovať (%2). Súbor nebol "
                                         "uložený."};
inline constexpr CText ExportDiskFull{"Súbor „%1“ sa nepodarilo uložiť: na disku nie je dosť "
                                      "miesta. Súbor nebol uložený."};
inline constexpr CText ExportNotWritten{"Súbor „%1“ sa nepodarilo uložiť (%2). Súbor nebol "
                                        "uložený."};
inline constexpr CText ExportFailed{"Inventúru sa nepodarilo exportovať: %1"};
inline constexpr CText ExportNeedsSuffix{"Výstupný súbor musí mať príponu .xlsx alebo .csv: %1"};
inline constexpr CText ExportBadDate{"Dátum „%1“ nie je platný dátum v tvare RRRR-MM-DD."};
inline constexpr CText ExportNoStocktaking{"Inventúra s dátumom %1 v súbore „%2“ nie je."};
inline constexpr CText ExportOneDatabase{"Pri --export zadajte práve jeden databázový súbor: "
                                         "--export VÝSTUP.xlsx|VÝSTUP.csv SÚBOR.mdb "
                                         "[--date RRRR-MM-DD]"};
inline constexpr CText ExportWithOtherMode{"Prepínač --export sa nedá použiť spolu s --new "
                                           "ani s --print-pdf."};
inline constexpr CText DateWithoutExport{"Prepínač --date sa zadáva len spolu s --export."};

// Every file the program writes (reports, exports, charts, copies, backups). %1 is the file.
inline constexpr CText OutputNoName{"Súbor „%1“ sa nedá uložiť: nie je to názov súboru."};
// %2 the folder.
inline constexpr CText OutputFolderMissing{"Súbor „%1“ sa nedá uložiť: priečinok „%2“ neexistuje."};
inline constexpr CText OutputIsFolder{"Súbor „%1“ sa nedá uložiť: je to priečinok."};
inline constexpr CText OutputNotRegular{"Súbor „%1“ sa nedá uložiť: nie je to obyčajný súbor (je "
                                        "to zariadenie, rúra alebo soket), nič sa doň nezapísalo."};
// %2 where the link leads.
inline constexpr CText OutputDanglingLink{"Súbor „%1“ sa nedá uložiť: je to odkaz na „%2“, ktorý "
                                          "neexistuje. Zvoľte iný názov."};
inline constexpr CText OutputLinkLoop{"Súbor „%1“ sa nedá uložiť: odkaz na súbor vedie v slučke "
                                      "sám na seba."};
// %2 the file the program works with.
inline constexpr CText OutputHeld{"Súbor „%1“ sa nedá prepísať: je to súbor „%2“, s ktorým "
                                  "program práve pracuje. Zvoľte iný názov."};
inline constexpr CText OutputDatabase{"Súbor „%1“ sa nedá prepísať: je to databázový súbor, "
                                      "ktorý by sa tým zničil. Zvoľte iný názov."};
inline constexpr CText OutputReadOnly{"Súbor „%1“ sa nedá prepísať: je len na čítanie."};
inline constexpr CText OutputDiskFull{"Súbor „%1“ sa nepodarilo uložiť: na disku nie je dosť "
                                      "miesta. Predchádzajúci súbor toho mena zostal bez zmeny."};
// %2 the system's reason.
inline constexpr CText OutputNotWritten{"Súbor „%1“ sa nepodarilo uložiť (%2). Predchádzajúci "
                                        "súbor toho mena zostal bez zmeny."};

// Tables read from CSV files (price lists). %1 is the file's name.
inline constexpr CText TableEmpty{"Súbor %1 je prázdny, nie je v ňom žiadna tabuľka."};
inline constexpr CText TableNotATable{
    "Súbor %1 nie je tabuľka CSV: očakáva sa textový súbor, v ktorého prvom riadku sú nadpisy "
    "stĺpcov oddelené bodkočiarkou, čiarkou alebo tabulátorom."};
// %2 the largest number of rows.
inline constexpr CText TableTooManyRows{"Súbor %1 má viac ako %2 riadkov. Toľko riadkov sa naraz "
                                        "načítať nedá; rozdeľte ho na menšie súbory."};
inline constexpr CText TableNotAFile{"%1 nie je obyčajný súbor (je to rúra, soket alebo "
                                     "zariadenie), nedá sa z neho načítať tabuľka."};
// %2 the largest size in megabytes.
inline constexpr CText TableTooLarge{"Súbor %1 je príliš veľký (viac ako %2 MB), nie je to "
                                     "cenník na načítanie."};

// Goods from a price list: the whole file, then the reason a row is left out.
inline constexpr CText PriceListNoNameColumn{
    "V prvom riadku súboru %1 chýba stĺpec s názvom tovaru. Prvý riadok má obsahovať nadpisy "
    "stĺpcov, napríklad Názov;EAN;Cena (alebo Name;EAN;Price)."};
inline constexpr CText PriceListNoName{"Chýba názov tovaru."};
inline constexpr CText PriceListShortName{"Názov tovaru má menej ako 2 znaky."};
inline constexpr CText PriceListEanNotDigits{"Kód EAN „%1“ smie obsahovať iba číslice."};
inline constexpr CText PriceListEanCheckDigit{"Kód EAN %1 má nesprávnu kontrolnú číslicu."};
inline constexpr CText PriceListEanInSheet{"Tovar s kódom EAN %1 už v hárku je."};
// %2 the line of the file where the code was first.
inline constexpr CText PriceListEanTwice{"Kód EAN %1 je v súbore už v riadku %2."};
inline constexpr CText PriceListPriceNotFigure{"Cena „%1“ nie je číslo."};

// The file dialogs and previews of the imports.
inline constexpr CText ImportGoodsTitle{"Načítať tovar zo súboru"};
inline constexpr CText ImportGoodsFilter{"Cenník CSV, zošit tabuľkového procesora uložte najprv "
                                         "ako CSV (*.csv *.txt);;Všetky súbory (*)"};
inline constexpr CText ImportTillTitle{"Načítať predaj z pokladne"};
inline constexpr CText ImportTillFilter{"Predaj z pokladne CSV (*.csv *.txt);;Všetky súbory (*)"};

// The import preview. %1 lines to add, %2 lines left out.
inline constexpr CText ImportSummary{"Pridať sa dá riadkov: %1, vynechá sa riadkov: %2."};
inline constexpr CText ImportAcceptedLabel{"Pridá sa (%1):"};
inline constexpr CText ImportRefusedLabel{"Vynechá sa (%1):"};

// %1 the file, %2 goods to add, %3 rows left out.
inline constexpr CText PriceListSummary{"Zo súboru %1 sa na koniec hárku pridá tovarov: %2. "
                                        "Vynechá sa riadkov: %3 (dôvod je pri každom)."};
// After a summary: %1 the largest length, %2 the lines.
inline constexpr CText NamesCut{"Názvy dlhšie ako %1 znakov sa skrátia na %1 znakov (riadok %2)."};
inline constexpr CText PriceListNoRows{"V súbore %1 sú iba nadpisy stĺpcov, žiadny tovar."};

// The overview of the series and the till's figures.
inline constexpr CText OverviewNotSaved{"Graf sa nepodarilo uložiť do súboru %1."};
// The overview window: its pages, tables, charts and files. %1 a date, currency or product.
inline constexpr CText OverviewPageValues{"Hodnoty"};
inline constexpr CText OverviewPageProduct{"Tovar"};
inline constexpr CText OverviewPageBestSellers{"Najpredávanejšie"};
inline constexpr CText OverviewPageTill{"Rozdiel podľa pokladne"};
inline constexpr CText OverviewNoDate{"bez dátumu"};
inline constexpr CText OverviewDate{"Dátum"};
inline constexpr CText OverviewCurrency{"Mena"};
inline constexpr CText OverviewRank{"Poradie"};
inline constexpr CText OverviewNotInStocktaking{"nie je v inventúre"};
inline constexpr CText OverviewDifferenceKs{"Rozdiel ks./l."};
inline constexpr CText OverviewDifferenceCena{"Rozdiel cena"};
inline constexpr CText OverviewValuesChart{"Hodnoty inventúr"};
inline constexpr CText OverviewValueAxis{"Hodnota (%1)"};
inline constexpr CText OverviewValueAxisMixed{"Hodnota (v mene inventúry)"};
inline constexpr CText OverviewNoProduct{"Nie je označený žiadny tovar"};
inline constexpr CText OverviewProductChart{"Tovar: %1"};
inline constexpr CText OverviewStart{"Štart"};
inline constexpr CText OverviewReceipt{"Príjem"};
inline constexpr CText OverviewEnd{"Koniec"};
inline constexpr CText OverviewSold{"Predané"};
inline constexpr CText OverviewQuantityAxis{"Množstvo (ks./l.)"};
inline constexpr CText OverviewBestSellersChart{"Najpredávanejší tovar, inventúra %1"};
inline constexpr CText OverviewNoTill{"Inventúra nemá údaje z pokladne (Predané podľa pokladne)"};
inline constexpr CText OverviewShortfall{"Najväčšie manko: predané podľa inventúry − podľa "
                                         "pokladne"};
inline constexpr CText OverviewDocument{"Prehľad inventúr – %1"};
inline constexpr CText OverviewSavePng{"Uložiť graf ako obrázok PNG"};
inline constexpr CText OverviewPngFilter{"Obrázok PNG (*.png)"};
inline constexpr CText OverviewSavePdf{"Uložiť graf ako PDF"};
inline constexpr CText OverviewPdfFilter{"Dokument PDF (*.pdf)"};

// The till's sales from its CSV export. %1 is the file's name, an EAN code, a name or a text.
inline constexpr CText TillNoColumns{"V súbore %1 chýba stĺpec s množstvom alebo s názvom či kódom "
                                     "EAN tovaru. Prvý riadok súboru má mať nadpisy stĺpcov, "
                                     "napríklad Názov;EAN;Množstvo."};
inline constexpr CText TillEanNotInSheet{"Tovar s kódom EAN %1 v inventúre nie je."};
inline constexpr CText TillEanTwice{"Kód EAN %1 má v inventúre viac riadkov."};
inline constexpr CText TillNameNotInSheet{"Tovar „%1“ v inventúre nie je."};
inline constexpr CText TillNameTwice{"Názov „%1“ má v inventúre viac riadkov; zadajte kód EAN."};
inline constexpr CText TillNoGoods{"Chýba názov aj kód EAN tovaru."};
inline constexpr CText TillQuantityNotFigure{"Množstvo „%1“ nie je číslo."};
inline constexpr CText TillSumTooLarge{"Súčet predaného množstva tovaru „%1“ by bol väčší ako "
                                       "najväčšie číslo, ktoré sa dá uložiť."};
inline constexpr CText TillNoRows{"V súbore %1 sú iba nadpisy stĺpcov, žiadny predaj."};
inline constexpr CText TillSummary{"Zo súboru %1 sa zapíše predaj podľa pokladne pri tovaroch: "
                                   "%2. Vynechá sa riadkov: %3."};

// Backups and restore.
inline constexpr CText BackupBeforeNewStocktaking{"Nová inventúra"};
inline constexpr CText BackupBeforeDeleteStocktaking{"Vymazať inventúru"};
inline constexpr CText BackupBeforeCurrency{"Peňažná mena"};
inline constexpr CText BackupBeforeRecalculate{"Prepočítať inventúru"};
inline constexpr CText BackupBeforeUpgrade{"Úprava štruktúry súboru"};
inline constexpr CText BackupBeforeImportGoods{"Načítať tovar zo súboru"};
inline constexpr CText BackupBeforeImportTill{"Načítať predaj z pokladne"};
inline constexpr CText BackupOfTheDay{"Prvé otvorenie dňa"};
inline constexpr CText BackupBeforeRestore{"Obnovenie zo zálohy"};
inline constexpr CText BackupUnknownCommand{"neznámy"};
inline constexpr CText BackupWritten{"Záloha uložená: %1"};
inline constexpr CText BackupFailedStatus{"Zálohu sa nepodarilo uložiť: %1"};
inline constexpr CText BackupFailed{"Zálohu súboru %1 sa nepodarilo uložiť: %2\n\nPríkaz sa "
                                    "tým nezastaví, záloha však chýba. Skontrolujte miesto na "
                                    "disku a právo zapisovať do priečinka %3."};
inline constexpr CText BackupFolderLink{"Priečinok záloh %1 je odkaz na iné miesto; zálohy sa doň "
                                        "nezapisujú."};
inline constexpr CText BackupNoFolder{"Priečinok záloh %1 sa nedá vytvoriť ani do neho zapisovať."};
inline constexpr CText BackupNotReadable{"Zálohu %1 sa nepodarilo otvoriť: %2"};
inline constexpr CText BackupNotOurs{"Súbor %1 nie je záloha databázy inventúr."};
inline constexpr CText BackupNoneFound{"Súbor %1 zatiaľ nemá žiadne zálohy."};
inline constexpr CText RestoreAsk{"Nahradiť súbor %1 zálohou z %2?\n\nTerajší obsah súboru sa "
                                  "najprv uloží ako ďalšia záloha, takže obnovenie sa dá vrátiť."};
inline constexpr CText RestoreNoBackup{"Súbor %1 sa neobnovil: zálohu jeho terajšieho obsahu sa "
                                       "nepodarilo uložiť (%2)."};
inline constexpr CText RestoreFailed{"Súbor %1 sa zo zálohy neobnovil: %2\nSúbor zostal, ako bol."};
inline constexpr CText RestoreInUse{"Súbor %1 má otvorený iný program; obnoviť ho teraz nemožno."};
inline constexpr CText RestoreDone{"Súbor obnovený zo zálohy z %1"};
inline constexpr CText BackupViewReadOnly{"Zobrazená je záloha: dá sa len prezerať a tlačiť. "
                                          "Upravovať môžete až po jej obnovení (Databáza → "
                                          "Obnoviť zo zálohy...)."};
inline constexpr CText BackupViewTitle{"%1 (záloha %2)"};
inline constexpr CText BackupViewStatus{"Zobrazená je záloha z %1, len na prezeranie a tlač."};
// The restore dialog. %1 the file, %2 its folder of backups; then the second folder.
inline constexpr CText RestoreFolder{"Zálohy súboru %1 v priečinku %2"};
inline constexpr CText RestoreFallbackFolder{"\na v priečinku %1"};
inline constexpr CText RestoreMade{"Dátum a čas"};
inline constexpr CText RestoreCommand{"Pred príkazom"};
inline constexpr CText RestoreStocktakings{"Inventúry"};
inline constexpr CText RestoreLatest{"Posledná inventúra"};
inline constexpr CText RestoreRows{"Riadky"};

// Bringing an older Jet file over (menu and --import-jet). %1 is a file name unless noted.
inline constexpr CText JetNotJet{"Súbor %1 nie je databáza Jet (.mdb) alebo je poškodený tak, že "
                                 "sa nedá prečítať. Nová databáza nevznikla."};
inline constexpr CText JetNotReadable{"Súbor %1 sa nedá prečítať. Nová databáza nevznikla."};
inline constexpr CText JetNoTables{"Súbor %1 je databáza Jet, ale nie databáza inventúr: nemá "
                                   "tabuľky Skladovka, Harok ani Bar. Nová databáza nevznikla."};
// %1 file, %2 what is missing ("chýba tabuľka Bar; v tabuľke Harok chýba stĺpec CenaJ").
inline constexpr CText JetNotOurs{"Súbor %1 nie je celá databáza inventúr: %2. Nová databáza "
                                  "nevznikla."};
inline constexpr CText JetMissingTable{"chýba tabuľka %1"};
inline constexpr CText JetMissingColumn{"v tabuľke %1 chýba stĺpec %2"};
inline constexpr CText JetMissingColumns{"v tabuľke %1 chýbajú stĺpce %2"};
inline constexpr CText JetColumnType{"stĺpec %2 v tabuľke %1 má iný typ údajov"};
// %1 table, %2 file
inline constexpr CText JetTableUnreadable{"Tabuľka %1 v súbore %2 sa nedá prečítať: súbor je "
                                          "poškodený. Nová databáza nevznikla."};
// %1 record number, %2 table, %3 page of the file, %4 record on the page, %5 file
inline constexpr CText JetBadRecord{"Záznam č. %1 tabuľky %2 (strana %3 súboru, %4. záznam na "
                                    "strane) sa nedá prečítať: súbor %5 je poškodený. Nová "
                                    "databáza nevznikla."};
// %1 table, %2 record number, %3 records the table should hold, %4 file
inline constexpr CText JetRecordsMissing{"Tabuľka %1 sa nedá prečítať celá: záznam č. %2 z %3 "
                                         "chýba, súbor %4 je poškodený alebo neúplný. Nová "
                                         "databáza nevznikla."};
// %1 table, %2 page of the file, %3 records read before it, %4 file
inline constexpr CText JetBadPage{"Strana %2 súboru %4 s údajmi tabuľky %1 sa nedá prečítať (za "
                                  "záznamom č. %3): súbor je poškodený. Nová databáza "
                                  "nevznikla."};
// A reader that died, ran past its limits or sent what is no stream of records. %1 file, %2
// stocktakings and %3 rows read before.
inline constexpr CText JetDamaged{"Súbor %1 je poškodený alebo nie je databáza staršieho "
                                  "programu. Prečítané pred chybou: inventúry %2, riadky %3. "
                                  "Nová databáza nevznikla."};
// %1 record number, %2 table, %3 page of the file, %4 record on the page, %5 column, %6 file
inline constexpr CText JetNotFinite{"Záznam č. %1 tabuľky %2 (strana %3 súboru, %4. záznam na "
                                    "strane) má v stĺpci %5 hodnotu, ktorá nie je číslo: súbor "
                                    "%6 je poškodený. Nová databáza nevznikla."};
// %1 names cut, %2 the longest a name may be
inline constexpr CText JetNamesCut{"Skrátené názvy dlhšie ako %2 znakov: %1."};
// %1 the new file, %2 its folder
inline constexpr CText JetNoFolder{"Súbor %1 sa nedá vytvoriť: priečinok %2 neexistuje. Nová "
                                   "databáza nevznikla."};
inline constexpr CText JetNotCreated{"Súbor %1 sa nedá vytvoriť: %2 Nová databáza nevznikla."};
inline constexpr CText JetNotWritten{"Súbor %1 sa nepodarilo zapísať. Nová databáza nevznikla."};
// %1 stocktakings, %2 rows, %3 new file
inline constexpr CText JetImported{"Prenesené inventúry: %1, riadky: %2. Nová databáza: %3"};
inline constexpr CText JetImportUsage{"Pri --import-jet zadajte starý a nový súbor: "
                                      "--import-jet STARÝ.mdb NOVÝ.mdb"};
inline constexpr CText JetOldFileTitle{"Importovať starú databázu"};
inline constexpr CText JetNewFileTitle{"Uložiť prenesenú databázu ako"};

// The titles of the window's file and printer dialogs, the filter of any file, the buttons of
// the message boxes.
inline constexpr CText OpenTitle{"Otvoriť"};
inline constexpr CText NewDatabaseTitle{"Nová databáza"};
inline constexpr CText SaveAsTitle{"Uložiť ako"};
inline constexpr CText PrintSetupTitle{"Nastavenie tlačiarne"};
inline constexpr CText PrintTitle{"Tlač"};
inline constexpr CText PrintPreviewTitle{"Zobrazenie pred tlačou"};
inline constexpr CText CountSheetTitle{"Hárok na sčítanie"};
inline constexpr CText ExportTitle{"Exportovať inventúru"};
inline constexpr CText ExportXlsxFilter{"Zošit Excel (*.xlsx)"};
inline constexpr CText ExportCsvFilter{"CSV (oddelené bodkočiarkou) (*.csv)"};
inline constexpr CText ToolbarTitle{"Panel nástrojov"};
inline constexpr CText ImportRefusedReason{"Dôvod"};
inline constexpr CText AllFilesFilter{";;Všetky súbory (*)"};
inline constexpr CText ButtonYes{"Áno"};
inline constexpr CText ButtonNo{"Nie"};
inline constexpr CText ButtonCancel{"Zrušiť"};

// The commands' prompts: before "\n" the status bar's text, after it the tooltip.
inline constexpr CText PromptAddItem{"Pridať novú položku na sklade\nPridať položku"};
inline constexpr CText PromptEditItem{"Upraviť názov a cenu  položky\nUpraviť položku"};
inline constexpr CText PromptDeleteItem{"Vymazať označenú položku zo skladu\nVymazať položku"};
inline constexpr CText PromptQuantities{"Zadať údaje o množstve na sklade\nÚdaj o množstve"};
inline constexpr CText PromptRecalculate{"Opakovane prepočítať inventúru\nPrepočítať inventúru"};
inline constexpr CText PromptSearchItem{"Hľadať položku\nHľadať položku"};
inline constexpr CText PromptShopInfo{"Informácie o obchode"};
inline constexpr CText PromptHomePage{"Domovská stránka autora programu"};
inline constexpr CText PromptScanCounting{"Skenovaním pripočítať kus ku koncovému "
                                          "množstvu\nPočítanie skenerom"};
inline constexpr CText PromptScanUndo{"Vrátiť posledný sken počítania\nVrátiť sken"};
inline constexpr CText PromptNextNotCounted{"Označiť ďalšiu položku, ktorej koniec ešte nie je "
                                            "spočítaný\nNespočítané"};
inline constexpr CText PromptImportGoods{"Pridať na koniec hárku tovar z cenníka v súbore "
                                         "CSV\nNačítať tovar zo súboru"};
inline constexpr CText PromptPrintCountSheet{"Vytlačiť zobrazený hárok na ručné sčítanie "
                                             "tovaru\nHárok na sčítanie"};
inline constexpr CText PromptViewOverview{"Grafy a tabuľky celej série inventúr\nPrehľad inventúr"};
inline constexpr CText PromptImportTill{"Zapísať predaj podľa pokladne z jej súboru CSV do "
                                        "poslednej inventúry\nPredaj z pokladne"};
inline constexpr CText PromptFilePrint{"Tlač zobrazenej inventúry\nTlač"};
inline constexpr CText PromptFileExport{"Uložiť zobrazenú inventúru do zošita Excel alebo súboru "
                                        "CSV\nExportovať"};
inline constexpr CText PromptFileSaveAs{"Uložiť databázu pod novým názvom"};
inline constexpr CText PromptViewToolbar{"Show or hide the toolbar\nToggle ToolBar"};
inline constexpr CText PromptViewStatusBar{"Show or hide the status bar\nToggle StatusBar"};
inline constexpr CText PromptFileNewDatabase{"Vytvoriť nový databázový súbor inventúr\nNová "
                                             "databáza"};
inline constexpr CText PromptFileOpen{"Otvoriť databázu\nOtvoriť"};
inline constexpr CText PromptFileImportJet{"Preniesť databázu staršieho programu (Jet .mdb) do "
                                           "nového súboru\nImportovať starú databázu"};
inline constexpr CText PromptFileMruFile1{"Open this document"};
inline constexpr CText PromptAppAbout{"Informácie o programe\nO programe"};
inline constexpr CText PromptFileRestore{"Prezrieť zálohy databázy alebo ju obnoviť zo "
                                         "zálohy\nObnoviť zo zálohy"};

} // namespace Msg
