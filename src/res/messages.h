// The message texts: every message box, refusal of a field, error of the record store and error
// of the command line that the user reads, in one table. Header-only and on Qt Core alone, so the
// core library (src/store, the sheet's rules) includes it as well as the windows do.
// A text reads as a QString where one is wanted, in the language shown (res/tr.h: the context
// of these texts is "Msg"); .arg() fills its %1-style arguments.
#pragma once

#include <QString>
#include <utility>

#include "res/tr.h"

namespace Msg {

// One message in UTF-8, as written in Slovak.
class CText
{
public:
    // Keeps only the pointer, so the bytes have to outlive the object. A string literal does,
    // lasting as long as the program; the buffer of a temporary QByteArray would not. Being
    // constexpr, the entries of the table are ready before any code runs, so the start-up of
    // another source file can use them.
    explicit constexpr CText(const char* pszUtf8) : m_pszUtf8(pszUtf8) {}

    operator QString() const { return Res::Tr("Msg", m_pszUtf8); }
    template <class... Args> QString arg(Args&&... args) const
    {
        return QString(*this).arg(std::forward<Args>(args)...);
    }
    constexpr const char* Utf8() const { return m_pszUtf8; }

private:
    // Not owned, so copying a CText copies just this pointer and both copies read the same bytes.
    const char* m_pszUtf8;
};

// The sheet: stocktakings, goods rows, quantities, search.
inline constexpr CText NoDatabaseOpen{SK_TR("Nemáte otvorený žiadny databázový súbor. \nNajprv otvorte "
                                      "súbor inventúry v menu Databáza/Otvoriť... !")};
inline constexpr CText LatestOnly{SK_TR("Upravovať môžete iba poslednú inventúru.")};
inline constexpr CText DateLatestOnly{SK_TR("Upravovať dátum môžete iba v poslednej inventúre.")};
inline constexpr CText DeleteStartStocktaking{SK_TR("Nemožno vymazať štartovaciu inventúru.")};
inline constexpr CText DeleteLatestOnly{SK_TR("Vymazať môžete iba poslednú inventúru.")};
inline constexpr CText AskDeleteStocktaking{SK_TR("Skutočne chcete vymazať zobrazenú inventúru?")};
inline constexpr CText NoStocktakingToCarry{
    SK_TR("Databáza neobsahuje žiadnu inventúru, z ktorej by sa dala "
    "vytvoriť nová. Nová inventúra sa nevytvorila.")};
inline constexpr CText NoStocktakingToAddTo{SK_TR("Databáza neobsahuje žiadnu inventúru. "
                                            "Položku nie je kam pridať.")};
inline constexpr CText AskDeleteGoods{SK_TR("Skutočne chcete vymazať tento druh tovaru?")};
inline constexpr CText GoodsNotFound{SK_TR("Inventúrny hárok neosahuje hľadaný tovar.")};
// Scanning: %1 the code read; the name of the row and its new end quantity.
inline constexpr CText AskAddScannedGoods{SK_TR("Tovar s kódom EAN %1 v hárku nie je. Pridať ho?")};
inline constexpr CText CounterNotScanned{SK_TR("Stav počítadla sa skenerom nepočíta.")};
inline constexpr CText ScanCounted{SK_TR("%1: koniec %2 %3")};
// Rows whose end is not counted yet: in the totals row, %1 how many; in the status bar, %1 of
// %2 rows; when the command finds none.
inline constexpr CText NotCountedTotal{SK_TR("Nespočítané: %1")};
inline constexpr CText NotCountedStatus{SK_TR("Nespočítané: %1 z %2")};
inline constexpr CText AllCounted{SK_TR("Všetky položky hárku sú spočítané.")};
inline constexpr CText ScanCountingOn{SK_TR("Počítanie skenerom: každé načítanie kódu pripočíta "
                                      "1 ku koncovému množstvu (N*kód pripočíta N).")};
// Counting: the notice beside the list (%1 the code read, or the goods), the unknown codes.
inline constexpr CText ScanCountingHelp{
    SK_TR("Každý sken pripočíta 1 ku koncu tovaru, N*kód pripočíta N, -1*kód jeden odoberie. "
    "Ctrl+Z vráti posledný sken.")};
inline constexpr CText ScanBadCount{SK_TR("Počet pred * sa nedá prečítať: sken %1 sa nezapočítal.")};
inline constexpr CText ScanNoDatabase{SK_TR("Nie je otvorená žiadna databáza: sken %1 sa nezapočítal.")};
inline constexpr CText ScanClosed{SK_TR("%1: zobrazená inventúra je uzavretá, sken sa "
                                       "nezapočítal.")};
inline constexpr CText ScanBackupView{SK_TR("Zobrazená je záloha: sken %1 sa nezapočítal.")};
inline constexpr CText ScanLatestOnly{SK_TR("Počíta sa iba v poslednej inventúre: sken %1 sa "
                                      "nezapočítal.")};
inline constexpr CText ScanCounterRow{SK_TR("%1 je stav počítadla, skenerom sa nepočíta: sken sa "
                                      "nezapočítal.")};
// %1 the goods, %2 its end now.
inline constexpr CText ScanBelowNone{SK_TR("%1: koniec je %2 ks./l., nie je čo odobrať: sken sa "
                                     "nezapočítal.")};
inline constexpr CText ScanNothingToTakeAway{SK_TR("Kód %1 nie je v hárku ani medzi neznámymi kódmi: "
                                             "nie je čo odobrať.")};
// %2 how often the code was scanned.
inline constexpr CText UnknownCodeListed{SK_TR("Kód %1 v hárku nie je: v zozname Neznáme kódy %2×.")};
inline constexpr CText UnknownCodeGone{SK_TR("Kód %1 už v zozname Neznáme kódy nie je.")};
inline constexpr CText ScanWaitsForWindow{SK_TR("Sken %1 sa započíta, keď sa zatvorí otvorené okno.")};
// %1 what the row or the list holds after the scan was taken back.
inline constexpr CText ScanUndone{SK_TR("Sken vrátený. %1")};
inline constexpr CText NoScanToUndo{SK_TR("Nie je čo vrátiť: v tomto počítaní nebol žiadny sken.")};
inline constexpr CText ScanUndoLatestOnly{SK_TR("Sken sa dá vrátiť iba v poslednej inventúre.")};
inline constexpr CText ScanUndoRowGone{SK_TR("Tovar skenu už v hárku nie je: sken sa nedá vrátiť.")};
inline constexpr CText UnknownCodesTitle{SK_TR("Neznáme kódy")};
inline constexpr CText UnknownCodeColumn{SK_TR("Kód EAN")};
inline constexpr CText UnknownCountColumn{SK_TR("Počet")};
inline constexpr CText AddUnknownButton{SK_TR("Pridať ako tovar...")};
inline constexpr CText AssignCodeButton{SK_TR("Priradiť kód")};
inline constexpr CText UnknownCodesHint{SK_TR("Kód pridajte ako nový tovar (Enter), alebo označte v "
                                        "hárku tovar bez kódu a stlačte Priradiť kód.")};
// %1 the code, %2 the goods, %3 its end now.
inline constexpr CText CodeAssigned{SK_TR("Kód %1 priradený tovaru %2: koniec %3 %4")};
inline constexpr CText AssignMarkRow{SK_TR("Označte v hárku tovar bez kódu EAN, ktorému kód %1 patrí.")};
inline constexpr CText AssignHasCode{SK_TR("%1 už má kód EAN %2: označte tovar bez kódu.")};

// Fields of the dialogs.
// %1 a date as the field shows one, %2 the same with a time of day.
inline constexpr CText EnterDate{SK_TR("Dátum: zadajte dátum, napríklad %1, prípadne aj s časom, "
                                       "napríklad %2.")};
inline constexpr CText EnterGoodsName{SK_TR("Napíšte názov položky.")};
inline constexpr CText EnterPrice{SK_TR("Cena tovaru: zadajte číslo, napríklad 12,50.")};
// %1 the field's name, %2 an example of a number.
inline constexpr CText EnterNumber{SK_TR("%1: zadajte číslo, napríklad %2.")};
inline constexpr CText EanDigitsOnly{SK_TR("Kód EAN: zadajte iba číslice.")};
inline constexpr CText AskKeepWrongEan{SK_TR("Kód EAN má nesprávnu kontrolnú číslicu. Uložiť ho aj tak?")};

// Files and the document. %1 is a file's path or name.
inline constexpr CText UnsupportedFileType{SK_TR("Program nepodporuje daný typ súboru")};
inline constexpr CText FileNotFound{SK_TR("Súbor %1 sa nenašiel.")};
inline constexpr CText FolderNotDatabase{SK_TR("%1 je priečinok, nie súbor databázy.")};
inline constexpr CText FileNotReadable{SK_TR("Súbor %1 sa nedá otvoriť na čítanie.")};
inline constexpr CText NotWritable{SK_TR("Do súboru %1 sa nedá zapisovať: je len na čítanie alebo doň "
                                   "nemáte právo zapisovať. Inventúry sa dajú prezerať a tlačiť, "
                                   "nie meniť.")};
// Refusals of a file before anything is written to it. %1 the file.
inline constexpr CText ForeignTables{SK_TR("Súbor %1 nie je databáza inventúry: heslo je správne, ale "
                                     "súbor nemá tabuľky inventúr (chýba tabuľka %2).")};
inline constexpr CText LacksColumns{SK_TR("Súbor %1 nie je databáza inventúry, ktorú program pozná: "
                                    "v tabuľke %2 chýba stĺpec %3. Súbor sa nezmenil.")};
inline constexpr CText FileDamaged{SK_TR("Súbor %1 je poškodený: niektoré jeho časti sa nedajú "
                                   "prečítať. Súbor sa neotvoril ani nezálohoval; obnovte ho zo "
                                   "zálohy (priečinok %2).")};
// The same found after the window showed the file.
inline constexpr CText FileDamagedShown{SK_TR("Súbor %1 je poškodený: niektoré jeho časti sa "
                                        "nedajú prečítať. Nič sa doň nezapísalo ani sa "
                                        "nezálohoval a program ho zatvorí; obnovte ho zo zálohy "
                                        "(priečinok %2).")};
inline constexpr CText NewFileNoFolder{SK_TR("Súbor %1 sa nedá vytvoriť: priečinok %2 neexistuje.")};
// %1 the target, %2 why, %3 the file that stays open.
inline constexpr CText SaveAsFailed{SK_TR("Databázu sa nepodarilo uložiť ako %1.\n%2\n"
                                    "Ďalej pracujete s pôvodným súborom %3.")};
inline constexpr CText HelpNotFound{SK_TR("Súbor nápovedy sa nenašiel:\n%1")};
inline constexpr CText HelpNotOpened{SK_TR("Nápovedu sa nepodarilo otvoriť v prehliadači:\n%1")};

// The record store (CDaoException descriptions).
inline constexpr CText NotADatabase{SK_TR("Súbor nie je databáza inventúry alebo má iné heslo.")};
inline constexpr CText DatabaseCorrupt{SK_TR("Databázový súbor je poškodený.")};
inline constexpr CText DatabaseBusy{SK_TR("Databázový súbor práve používa iný program. "
                                    "Zatvorte ho a skúste to znova.")};
inline constexpr CText DatabaseReadOnly{
    SK_TR("Do databázového súboru nemožno zapisovať: súbor je len na čítanie "
    "alebo nemáte právo doň zapisovať.")};
inline constexpr CText DiskFull{SK_TR("Na disku nie je dosť miesta. Zmeny neboli uložené.")};
inline constexpr CText DatabaseCantOpen{SK_TR("Databázový súbor sa nedá otvoriť.")};
inline constexpr CText DatabaseAccessDenied{SK_TR("Prístup k databázovému súboru bol odmietnutý.")};
inline constexpr CText DatabaseIoError{
    SK_TR("Pri čítaní alebo zápise databázového súboru nastala chyba disku.")};
inline constexpr CText ConstraintViolated{SK_TR("Záznam porušuje pravidlá databázy a nebol uložený.")};
inline constexpr CText MissingTable{SK_TR("V databáze chýba tabuľka %1.")};
inline constexpr CText MissingColumn{SK_TR("V databáze chýba stĺpec %1.")};
inline constexpr CText DatabaseError{SK_TR("Chyba databázy.")};
inline constexpr CText LinkLoop{SK_TR("Súbor %1 sa nedá otvoriť: odkaz na súbor vedie v slučke sám na "
                                "seba, k žiadnemu súboru.")};
inline constexpr CText SpecialFile{SK_TR("%1 nie je obyčajný súbor (je to rúra, soket alebo zariadenie), "
                                   "nie je to databáza inventúry.")};
inline constexpr CText FileMissing{SK_TR("Súbor %1 neexistuje.")};
inline constexpr CText FolderNotDatabaseFile{SK_TR("%1 je priečinok, nie databázový súbor.")};
inline constexpr CText FileEmpty{SK_TR("Súbor %1 je prázdny, nie je to databáza inventúry.")};
inline constexpr CText FileExists{SK_TR("Súbor %1 už existuje.")};
inline constexpr CText NoDatabase{SK_TR("Nie je otvorená žiadna databáza.")};
inline constexpr CText NoCurrentRecord{SK_TR("Žiadny aktuálny záznam.")};
inline constexpr CText RecordsNotOpen{SK_TR("Záznamy nie sú otvorené.")};
inline constexpr CText NoSuchField{SK_TR("Stĺpec neexistuje.")};
inline constexpr CText RecordNotEdited{SK_TR("Záznam nie je otvorený na úpravu.")};
inline constexpr CText RecordsReadOnly{SK_TR("Tieto záznamy nemožno meniť.")};

// Printing. %1 is a file, folder or printer.
inline constexpr CText PrintFileNotWritable{SK_TR("Tlač sa nepodarila: do súboru %1 sa nedá zapisovať.")};
inline constexpr CText PrintFolderNotWritable{
    SK_TR("Tlač sa nepodarila: do priečinka %1 sa nedá zapisovať.")};
inline constexpr CText PrintDiskFull{SK_TR("Tlač sa nepodarila: na disku nie je dosť miesta pre "
                                     "súbor %1.")};
inline constexpr CText PrintFileIncomplete{SK_TR("Tlač sa nepodarila: súbor %1 sa nedal celý zapísať.")};
inline constexpr CText PrintFileNotStored{SK_TR("Tlač sa nepodarila: súbor %1 sa nedal uložiť.")};
inline constexpr CText PrinterUnusable{SK_TR("Tlač sa nepodarila: tlačiareň %1 sa nedá použiť.")};
inline constexpr CText PrintNotFinished{SK_TR("Tlač sa nepodarila: výstup tlače sa nedal dokončiť.")};

// The command line (standard error of --new and --print-pdf).
inline constexpr CText PdfOutputNotPdf{SK_TR("Výstupný súbor „%1“ nie je súbor PDF, do ktorého sa dá "
                                       "zapisovať.")};
inline constexpr CText PdfOutputNotWritable{SK_TR("Do súboru „%1“ sa nedá zapisovať.")};
inline constexpr CText PdfDatabaseMissing{SK_TR("Databázový súbor „%1“ neexistuje.")};
inline constexpr CText PdfDatabaseNotOpened{SK_TR("Databázový súbor „%1“ sa nepodarilo otvoriť.")};
inline constexpr CText PdfNotPrinted{SK_TR("Správu sa nepodarilo vytlačiť: %1")};
inline constexpr CText NewAndPdfTogether{SK_TR("Prepínače --new a --print-pdf sa nedajú použiť spolu.")};
inline constexpr CText NewExtraFile{SK_TR("Pri --new sa nezadáva ďalší súbor: %1")};
inline constexpr CText PdfOneDatabase{SK_TR("Pri --print-pdf zadajte práve jeden databázový "
                                      "súbor: --print-pdf VÝSTUP.pdf SÚBOR.mdb")};
inline constexpr CText AtMostOneDatabase{SK_TR("Zadajte najviac jeden databázový súbor.")};
inline constexpr CText NewNeedsMdb{SK_TR("Názov databázového súboru musí končiť na .mdb: %1")};
inline constexpr CText UnknownSwitch{SK_TR("Neznámy prepínač: %1")};
inline constexpr CText SwitchNeedsValue{SK_TR("Za prepínačom %1 chýba hodnota.")};
inline constexpr CText SwitchTakesNoValue{SK_TR("Prepínač %1 sa zadáva bez hodnoty.")};

// The command line's help (--help; the manual page is made from it).
inline constexpr CText HelpDescription{SK_TR("Skladovka – inventúra tovaru pre bary a obchody.")};
inline constexpr CText HelpUsage{SK_TR("Použitie:")};
inline constexpr CText HelpOptionsPlaceholder{SK_TR("[prepínače]")};
inline constexpr CText HelpOptionsHeading{SK_TR("\nPrepínače:\n")};
inline constexpr CText HelpArgumentsHeading{SK_TR("\nArgumenty:\n")};
inline constexpr CText HelpHelp{SK_TR("Zobrazí túto nápovedu k príkazovému riadku.")};
inline constexpr CText HelpVersion{SK_TR("Zobrazí verziu programu.")};
inline constexpr CText HelpNew{SK_TR("Vytvorí nový databázový súbor so začiatočnou inventúrou (dnešný "
                               "dátum, EUR) a skončí. Existujúci súbor neprepíše.")};
inline constexpr CText HelpPrintPdf{SK_TR("Vytlačí poslednú inventúru zo súboru SÚBOR.mdb (alebo "
                                    "inventúru dňa z --date) do PDF súboru VÝSTUP.pdf bez okna a "
                                    "skončí; čo sa vytlačí, určí --record.")};
inline constexpr CText HelpExport{SK_TR("Exportuje poslednú inventúru zo súboru SÚBOR.mdb (alebo "
                                  "inventúru dňa z --date) do zošita Excel VÝSTUP.xlsx alebo do "
                                  "súboru CSV VÝSTUP.csv bez okna a skončí.")};
inline constexpr CText HelpImportJet{SK_TR("Prenesie databázu staršieho programu (Jet .mdb) STARÝ.mdb do "
                                     "nového súboru NOVÝ.mdb, vypíše počty inventúr a riadkov a "
                                     "skončí. Existujúci súbor neprepíše.")};
inline constexpr CText HelpDatabase{SK_TR("Databázový súbor inventúr, ktorý sa otvorí.")};
// The values the switches take, as the help names them.
inline constexpr CText HelpValueDatabase{SK_TR("SÚBOR.mdb")};
inline constexpr CText HelpValueOptionalDatabase{SK_TR("[SÚBOR.mdb]")};
inline constexpr CText HelpValuePdf{SK_TR("VÝSTUP.pdf")};
inline constexpr CText HelpValueExport{SK_TR("VÝSTUP.xlsx|VÝSTUP.csv")};
inline constexpr CText HelpValueDate{SK_TR("RRRR-MM-DD")};
inline constexpr CText HelpValueJet{SK_TR("STARÝ.mdb")};

// Export of the displayed stocktaking (window and --export).
inline constexpr CText ExportNotAFile{SK_TR("Súbor „%1“ sa nedá uložiť: nie je to názov súboru.")};
inline constexpr CText ExportFolderMissing{SK_TR("Súbor „%1“ sa nedá uložiť: priečinok „%2“ neexistuje.")};
inline constexpr CText ExportNotWritable{SK_TR("Do súboru „%1“ sa nedá zapisovať (%2). Súbor nebol "
                                         "uložený.")};
inline constexpr CText ExportDiskFull{SK_TR("Súbor „%1“ sa nepodarilo uložiť: na disku nie je dosť "
                                      "miesta. Súbor nebol uložený.")};
inline constexpr CText ExportNotWritten{SK_TR("Súbor „%1“ sa nepodarilo uložiť (%2). Súbor nebol "
                                        "uložený.")};
inline constexpr CText ExportFailed{SK_TR("Inventúru sa nepodarilo exportovať: %1")};
inline constexpr CText ExportNeedsSuffix{SK_TR("Výstupný súbor musí mať príponu .xlsx alebo .csv: %1")};
inline constexpr CText ExportBadDate{SK_TR("Dátum „%1“ nie je platný dátum v tvare RRRR-MM-DD.")};
inline constexpr CText ExportNoStocktaking{SK_TR("Inventúra s dátumom %1 v súbore „%2“ nie je.")};
inline constexpr CText ExportOneDatabase{SK_TR("Pri --export zadajte práve jeden databázový súbor: "
                                         "--export VÝSTUP.xlsx|VÝSTUP.csv SÚBOR.mdb "
                                         "[--date RRRR-MM-DD]")};
inline constexpr CText ExportWithOtherMode{SK_TR("Prepínač --export sa nedá použiť spolu s --new "
                                           "ani s --print-pdf.")};

// Every file the program writes (reports, exports, charts, copies, backups). %1 is the file.
inline constexpr CText OutputNoName{SK_TR("Súbor „%1“ sa nedá uložiť: nie je to názov súboru.")};
// %2 the folder.
inline constexpr CText OutputFolderMissing{SK_TR("Súbor „%1“ sa nedá uložiť: priečinok „%2“ neexistuje.")};
inline constexpr CText OutputIsFolder{SK_TR("Súbor „%1“ sa nedá uložiť: je to priečinok.")};
inline constexpr CText OutputNotRegular{SK_TR("Súbor „%1“ sa nedá uložiť: nie je to obyčajný súbor (je "
                                        "to zariadenie, rúra alebo soket), nič sa doň nezapísalo.")};
// %2 where the link leads.
inline constexpr CText OutputDanglingLink{SK_TR("Súbor „%1“ sa nedá uložiť: je to odkaz na „%2“, ktorý "
                                          "neexistuje. Zvoľte iný názov.")};
inline constexpr CText OutputLinkLoop{SK_TR("Súbor „%1“ sa nedá uložiť: odkaz na súbor vedie v slučke "
                                      "sám na seba.")};
// %2 the file the program works with.
inline constexpr CText OutputHeld{SK_TR("Súbor „%1“ sa nedá prepísať: je to súbor „%2“, s ktorým "
                                  "program práve pracuje. Zvoľte iný názov.")};
inline constexpr CText OutputDatabase{SK_TR("Súbor „%1“ sa nedá prepísať: je to databázový súbor, "
                                      "ktorý by sa tým zničil. Zvoľte iný názov.")};
inline constexpr CText OutputReadOnly{SK_TR("Súbor „%1“ sa nedá prepísať: je len na čítanie.")};
inline constexpr CText OutputDiskFull{SK_TR("Súbor „%1“ sa nepodarilo uložiť: na disku nie je dosť "
                                      "miesta. Predchádzajúci súbor toho mena zostal bez zmeny.")};
// %2 the system's reason.
inline constexpr CText OutputNotWritten{SK_TR("Súbor „%1“ sa nepodarilo uložiť (%2). Predchádzajúci "
                                        "súbor toho mena zostal bez zmeny.")};

// Tables read from CSV files (price lists). %1 is the file's name.
inline constexpr CText TableEmpty{SK_TR("Súbor %1 je prázdny, nie je v ňom žiadna tabuľka.")};
inline constexpr CText TableNotATable{
    SK_TR("Súbor %1 nie je tabuľka CSV: očakáva sa textový súbor, v ktorého prvom riadku sú nadpisy "
    "stĺpcov oddelené bodkočiarkou, čiarkou alebo tabulátorom.")};
// %2 the largest number of rows.
inline constexpr CText TableTooManyRows{SK_TR("Súbor %1 má viac ako %2 riadkov. Toľko riadkov sa naraz "
                                        "načítať nedá; rozdeľte ho na menšie súbory.")};
inline constexpr CText TableNotAFile{SK_TR("%1 nie je obyčajný súbor (je to rúra, soket alebo "
                                     "zariadenie), nedá sa z neho načítať tabuľka.")};
// %2 the largest size in megabytes.
inline constexpr CText TableTooLarge{SK_TR("Súbor %1 je príliš veľký (viac ako %2 MB), nie je to "
                                     "cenník na načítanie.")};

// Goods from a price list: the whole file, then the reason a row is left out.
inline constexpr CText PriceListNoNameColumn{
    SK_TR("V prvom riadku súboru %1 chýba stĺpec s názvom tovaru. Prvý riadok má obsahovať nadpisy "
    "stĺpcov, napríklad Názov;EAN;Cena (alebo Name;EAN;Price).")};
inline constexpr CText PriceListNoName{SK_TR("Chýba názov tovaru.")};
inline constexpr CText PriceListShortName{SK_TR("Názov tovaru má menej ako 2 znaky.")};
inline constexpr CText PriceListEanNotDigits{SK_TR("Kód EAN „%1“ smie obsahovať iba číslice.")};
inline constexpr CText PriceListEanCheckDigit{SK_TR("Kód EAN %1 má nesprávnu kontrolnú číslicu.")};
inline constexpr CText PriceListEanInSheet{SK_TR("Tovar s kódom EAN %1 už v hárku je.")};
// %2 the line of the file where the code was first.
inline constexpr CText PriceListEanTwice{SK_TR("Kód EAN %1 je v súbore už v riadku %2.")};
inline constexpr CText PriceListPriceNotFigure{SK_TR("Cena „%1“ nie je číslo.")};
inline constexpr CText PriceListPurchaseNotFigure{SK_TR("Nákupná cena „%1“ nie je číslo od 0 "
                                                        "vyššie.")};

// The file dialogs and previews of the imports.
inline constexpr CText ImportGoodsTitle{SK_TR("Načítať tovar zo súboru")};
inline constexpr CText ImportGoodsFilter{SK_TR("Cenník CSV, zošit tabuľkového procesora uložte najprv "
                                         "ako CSV (*.csv *.txt);;Všetky súbory (*)")};
inline constexpr CText ImportTillTitle{SK_TR("Načítať predaj z pokladne")};
inline constexpr CText ImportTillFilter{SK_TR("Predaj z pokladne CSV (*.csv *.txt);;Všetky súbory (*)")};

// Receiving from suppliers' invoices: the file dialog, the refusals of a file (%1 the file),
// the reasons of a line, the preview, the command line.
inline constexpr CText ImportInvoiceTitle{SK_TR("Načítať príjem z faktúry")};
inline constexpr CText ImportInvoiceFilter{SK_TR("Elektronické faktúry (*.xml *.isdoc *.isdocx);;"
                                           "Všetky súbory (*)")};
inline constexpr CText InvoiceCantOpen{SK_TR("Súbor %1 sa nedá otvoriť: %2")};
inline constexpr CText InvoiceTooLarge{SK_TR("Súbor %1 je väčší ako %2 MB; faktúra taká veľká nie je. "
                                       "Nič sa nepridalo.")};
inline constexpr CText InvoiceNotXml{SK_TR("Súbor %1 nie je XML: %2. Nič sa nepridalo.")};
inline constexpr CText InvoiceEmpty{SK_TR("neobsahuje žiadny prvok")};
inline constexpr CText InvoiceOtherKind{SK_TR("Súbor %1 nie je faktúra UBL ani ISDOC (jeho koreňový "
                                        "prvok je %2). Nič sa nepridalo.")};
inline constexpr CText InvoiceDtd{SK_TR("Súbor %1 obsahuje definíciu typu dokumentu (DTD) alebo "
                                  "entity. Faktúra ich nemá a program ich nečíta. Nič sa nepridalo.")};
inline constexpr CText InvoiceTooManyLines{SK_TR("Faktúra %1 má viac ako %2 riadkov. Nič sa nepridalo.")};
inline constexpr CText InvoiceBadZip{SK_TR("Súbor %1 nie je čitateľný archív ISDOCX: %2. "
                                     "Nič sa nepridalo.")};
inline constexpr CText InvoiceZipNoMain{SK_TR("archív neobsahuje faktúru ISDOC")};
inline constexpr CText InvoiceZipTooLarge{SK_TR("Archív %1 sa rozbalí na viac ako %2 MB alebo má viac "
                                          "ako %3 súborov. Nič sa nepridalo.")};
inline constexpr CText InvoiceNoNumber{SK_TR("Faktúra %1 nemá číslo (ID). Nič sa nepridalo.")};
inline constexpr CText InvoiceOtherCurrency{SK_TR("Faktúra %1 je v mene %2, inventúra je v mene %3. "
                                            "Nič sa nepridalo.")};
// %1 the file, %2 the invoice's number, %3 the supplier, %4 when it was read.
inline constexpr CText InvoiceAlreadyRead{SK_TR("Faktúra %2 od dodávateľa %3 (súbor %1) už bola "
                                          "načítaná %4. Nič sa nepridalo.")};
inline constexpr CText InvoiceNoLines{SK_TR("Faktúra %1 nemá žiadne riadky.")};
inline constexpr CText InvoiceRowGone{SK_TR("Riadok inventúry, do ktorého mal ísť príjem, medzitým "
                                      "zmizol. Nič sa nepridalo.")};
inline constexpr CText InvoiceLeftByUser{SK_TR("vynechaný")};
inline constexpr CText InvoiceNoQuantity{SK_TR("riadok nemá množstvo")};
inline constexpr CText InvoiceQuantityNotFigure{SK_TR("množstvo „%1“ nie je číslo")};
inline constexpr CText InvoiceLineCurrency{SK_TR("riadok je v inej mene (%1)")};
inline constexpr CText InvoiceService{SK_TR("služba, nie tovar")};
inline constexpr CText InvoiceZeroQuantity{SK_TR("nulové množstvo")};
inline constexpr CText InvoiceAllowanceLine{SK_TR("zľava alebo príplatok, nie tovar")};
inline constexpr CText InvoiceCodeGoodsGone{SK_TR("tovar „%1“ priradený ku kódu v inventúre nie je")};
inline constexpr CText InvoiceSuggested{SK_TR("podobný názov: potvrďte tovar")};
inline constexpr CText InvoiceUnknown{SK_TR("priraďte tovar alebo ho pridajte")};
// %1 the invoiced unit code, %2 the goods' unit.
inline constexpr CText InvoiceNeedsPack{SK_TR("zadajte, koľko %2 je v jednom balení %1")};
inline constexpr CText InvoiceUnitNotInGoods{SK_TR("jednotku %1 nemožno prepočítať na %2: zadajte, "
                                             "koľko %2 je v jednej %1")};
inline constexpr CText InvoiceStatusMatched{SK_TR("priradený")};
inline constexpr CText InvoiceStatusNew{SK_TR("nový tovar")};
inline constexpr CText InvoiceStatusSuggested{SK_TR("návrh")};
inline constexpr CText InvoiceStatusUnknown{SK_TR("neznámy")};
inline constexpr CText InvoiceStatusNeedsPack{SK_TR("bez balenia")};
inline constexpr CText InvoiceStatusLeftOut{SK_TR("vynechaný")};
inline constexpr CText InvoiceColumnCode{SK_TR("Kód")};
inline constexpr CText InvoiceColumnLine{SK_TR("Na faktúre")};
inline constexpr CText InvoiceColumnInvoiced{SK_TR("Fakturované")};
inline constexpr CText InvoiceColumnGoods{SK_TR("Tovar")};
inline constexpr CText InvoiceColumnQuantity{SK_TR("Príjem")};
inline constexpr CText InvoiceColumnPrice{SK_TR("Nákupná cena za jednotku")};
inline constexpr CText InvoiceColumnStatus{SK_TR("Stav")};
inline constexpr CText InvoiceColumnReason{SK_TR("Poznámka")};
// %1 the file, %2 the number, %3 the supplier, %4 the date; %5 a credit note's word or empty.
inline constexpr CText InvoiceSummary{SK_TR("Faktúra %2%5 od %3 zo dňa %4 (súbor %1): priradené "
                                      "riadky %6, nové tovary %7, čaká na vás %8, vynechané %9.")};
inline constexpr CText InvoiceCreditWord{SK_TR(" (dobropis, príjem sa odpočíta)")};
inline constexpr CText InvoiceChoiceNone{SK_TR("— nepriradený —")};
inline constexpr CText InvoiceChoiceAdd{SK_TR("Pridať ako nový tovar")};
inline constexpr CText InvoiceChoiceLeaveOut{SK_TR("Vynechať riadok")};
inline constexpr CText InvoicePackLabel{SK_TR("Jednotiek tovaru v jednej fakturovanej:")};
inline constexpr CText InvoicePackBad{SK_TR("Počet jednotiek tovaru v balení musí byť číslo väčšie ako 0.")};
inline constexpr CText InvoiceMethodAverage{SK_TR("Nákupná cena: vážený priemer")};
inline constexpr CText InvoiceMethodLast{SK_TR("Nákupná cena: posledná cena")};
inline constexpr CText CheckInvoiceUsage{SK_TR("Pri --check-invoice zadajte faktúru a súbor inventúry: "
                                         "--check-invoice FAKTÚRA SÚBOR.mdb")};
inline constexpr CText HelpCheckInvoice{SK_TR("Vypíše, ako by sa FAKTÚRA načítala do príjmu poslednej "
                                        "inventúry súboru; nič nezmení. Návratový kód 0: všetky "
                                        "riadky priradené, 3: niektoré nie, 1: faktúra odmietnutá.")};
inline constexpr CText HelpValueInvoice{SK_TR("FAKTÚRA")};

// The import preview. %1 lines to add, %2 lines left out.
inline constexpr CText ImportSummary{SK_TR("Pridať sa dá riadkov: %1, vynechá sa riadkov: %2.")};
inline constexpr CText ImportAcceptedLabel{SK_TR("Pridá sa (%1):")};
inline constexpr CText ImportRefusedLabel{SK_TR("Vynechá sa (%1):")};

// %1 the file, %2 goods to add, %3 rows left out.
inline constexpr CText PriceListSummary{SK_TR("Zo súboru %1 sa na koniec hárku pridá tovarov: %2. "
                                        "Vynechá sa riadkov: %3 (dôvod je pri každom).")};
// After a summary: %1 the largest length, %2 the lines.
inline constexpr CText NamesCut{SK_TR("Názvy dlhšie ako %1 znakov sa skrátia na %1 znakov (riadok %2).")};
inline constexpr CText PriceListNoRows{SK_TR("V súbore %1 sú iba nadpisy stĺpcov, žiadny tovar.")};

// The overview of the series and the till's figures.
inline constexpr CText OverviewNotSaved{SK_TR("Graf sa nepodarilo uložiť do súboru %1.")};
// The overview window: its pages, tables, charts and files. %1 a date, currency or product.
inline constexpr CText OverviewPageValues{SK_TR("Hodnoty")};
inline constexpr CText OverviewPageProduct{SK_TR("Tovar")};
inline constexpr CText OverviewPageBestSellers{SK_TR("Najpredávanejšie")};
inline constexpr CText OverviewPageTill{SK_TR("Rozdiel podľa pokladne")};
inline constexpr CText OverviewNoDate{SK_TR("bez dátumu")};
inline constexpr CText OverviewDate{SK_TR("Dátum")};
inline constexpr CText OverviewCurrency{SK_TR("Mena")};
inline constexpr CText OverviewRank{SK_TR("Poradie")};
inline constexpr CText OverviewNotInStocktaking{SK_TR("nie je v inventúre")};
inline constexpr CText OverviewDifferenceKs{SK_TR("Rozdiel ks./l.")};
inline constexpr CText OverviewDifferenceCena{SK_TR("Rozdiel cena")};
inline constexpr CText OverviewValuesChart{SK_TR("Hodnoty inventúr")};
inline constexpr CText OverviewValueAxis{SK_TR("Hodnota (%1)")};
inline constexpr CText OverviewValueAxisMixed{SK_TR("Hodnota (v mene inventúry)")};
inline constexpr CText OverviewNoProduct{SK_TR("Nie je označený žiadny tovar")};
inline constexpr CText OverviewProductChart{SK_TR("Tovar: %1")};
inline constexpr CText OverviewStart{SK_TR("Štart")};
inline constexpr CText OverviewReceipt{SK_TR("Príjem")};
inline constexpr CText OverviewEnd{SK_TR("Koniec")};
inline constexpr CText OverviewSold{SK_TR("Predané")};
inline constexpr CText OverviewQuantityAxis{SK_TR("Množstvo (ks./l.)")};
inline constexpr CText OverviewBestSellersChart{SK_TR("Najpredávanejší tovar, inventúra %1")};
inline constexpr CText OverviewNoTill{SK_TR("Inventúra nemá údaje z pokladne (Predané podľa pokladne)")};
inline constexpr CText OverviewShortfall{SK_TR("Najväčšie manko: predané podľa inventúry − podľa "
                                         "pokladne")};
inline constexpr CText OverviewDocument{SK_TR("Prehľad inventúr – %1")};
inline constexpr CText OverviewSavePng{SK_TR("Uložiť graf ako obrázok PNG")};
inline constexpr CText OverviewPngFilter{SK_TR("Obrázok PNG (*.png)")};
inline constexpr CText OverviewSavePdf{SK_TR("Uložiť graf ako PDF")};
inline constexpr CText OverviewPdfFilter{SK_TR("Dokument PDF (*.pdf)")};

// The till's sales from its CSV export. %1 is the file's name, an EAN code, a name or a text.
inline constexpr CText TillNoColumns{SK_TR("V súbore %1 chýba stĺpec s množstvom alebo s názvom či kódom "
                                     "EAN tovaru. Prvý riadok súboru má mať nadpisy stĺpcov, "
                                     "napríklad Názov;EAN;Množstvo.")};
inline constexpr CText TillEanNotInSheet{SK_TR("Tovar s kódom EAN %1 v inventúre nie je.")};
inline constexpr CText TillEanTwice{SK_TR("Kód EAN %1 má v inventúre viac riadkov.")};
inline constexpr CText TillNameNotInSheet{SK_TR("Tovar „%1“ v inventúre nie je.")};
inline constexpr CText TillNameTwice{SK_TR("Názov „%1“ má v inventúre viac riadkov; zadajte kód EAN.")};
inline constexpr CText TillNoGoods{SK_TR("Chýba názov aj kód EAN tovaru.")};
inline constexpr CText TillQuantityNotFigure{SK_TR("Množstvo „%1“ nie je číslo.")};
inline constexpr CText TillSumTooLarge{SK_TR("Súčet predaného množstva tovaru „%1“ by bol väčší ako "
                                       "najväčšie číslo, ktoré sa dá uložiť.")};
inline constexpr CText TillNoRows{SK_TR("V súbore %1 sú iba nadpisy stĺpcov, žiadny predaj.")};
inline constexpr CText TillSummary{SK_TR("Zo súboru %1 sa zapíše predaj podľa pokladne pri tovaroch: "
                                   "%2. Vynechá sa riadkov: %3.")};

// Units and the till's portions. %1 a name, a text or a unit, %2 goods or a unit.
inline constexpr CText UnitTooLong{SK_TR("Jednotka môže mať najviac %1 znakov (napríklad ks, l, kg, fľ., "
                                   "bal.).")};
inline constexpr CText EnterPortion{SK_TR("Porcia je množstvo jednotky tovaru, ktoré odoberie jeden "
                                    "predaj v pokladni: číslo väčšie ako 0 (napríklad 0,04 pri "
                                    "litri), alebo pri jednotke l či kg aj miera ako 4 cl. "
                                    "Prázdna znamená celú jednotku.")};
inline constexpr CText PriceListUnitTooLong{SK_TR("Jednotka „%1“ je dlhšia ako %2 znakov.")};
inline constexpr CText TillPortionNotInUnit{SK_TR("Porciu „%1“ nemožno prepočítať na jednotku „%2“ "
                                            "tovaru „%3“; zadajte tovaru jednotku (l, kg) alebo "
                                            "porciu.")};
inline constexpr CText TillNameLike{SK_TR("Názov „%1“ sa podobá na viac tovarov: %2. Priraďte ho "
                                    "zadaním kódu EAN v pokladni.")};
inline constexpr CText TillNamedGoodsGone{SK_TR("Tovar „%2“, ku ktorému je „%1“ priradený, v inventúre "
                                          "nie je.")};
// The preview's mappings to confirm: %1 how many.
inline constexpr CText TillProposalsLabel{SK_TR("Nové priradenia názvov z pokladne k tovaru (%1):")};
inline constexpr CText TillConfirmProposals{SK_TR("Potvrdiť a zapamätať nové priradenia")};
inline constexpr CText TillProposalsSummary{SK_TR("Niektoré názvy z pokladne sa priradia k tovaru až po "
                                            "potvrdení (riadkov: %1); súbor si priradenia "
                                            "zapamätá pre ďalšie načítania.")};
inline constexpr CText TillLineName{SK_TR("Názov v pokladni")};
inline constexpr CText TillGoods{SK_TR("Tovar")};
inline constexpr CText TillPortion{SK_TR("Porcia")};
inline constexpr CText TillSold{SK_TR("Predané v pokladni")};
// The shortfall's group of goods the till did not sell.
inline constexpr CText OverviewNoTillSale{SK_TR("Bez predaja v pokladni")};

// Backups and restore.
// A long command's progress dialog; %1 the command's name.
inline constexpr CText ProgressTitle{SK_TR("Skladovka")};
inline constexpr CText ProgressCancel{SK_TR("Zrušiť")};
inline constexpr CText CommandCancelled{SK_TR("%1: zrušené, nič sa nezmenilo.")};
inline constexpr CText BackupBeforeNewStocktaking{SK_TR("Nová inventúra")};
inline constexpr CText BackupBeforeDeleteStocktaking{SK_TR("Vymazať inventúru")};
inline constexpr CText BackupBeforeCurrency{SK_TR("Peňažná mena")};
inline constexpr CText BackupBeforeRecalculate{SK_TR("Prepočítať inventúru")};
inline constexpr CText BackupBeforeUpgrade{SK_TR("Úprava štruktúry súboru")};
inline constexpr CText BackupBeforeImportGoods{SK_TR("Načítať tovar zo súboru")};
inline constexpr CText BackupBeforeImportTill{SK_TR("Načítať predaj z pokladne")};
inline constexpr CText BackupBeforeImportInvoice{SK_TR("Načítať príjem z faktúry")};
inline constexpr CText BackupOfTheDay{SK_TR("Prvé otvorenie dňa")};
inline constexpr CText BackupBeforeRestore{SK_TR("Obnovenie zo zálohy")};
inline constexpr CText BackupUnknownCommand{SK_TR("neznámy")};
inline constexpr CText BackupWritten{SK_TR("Záloha uložená: %1")};
inline constexpr CText BackupFailedStatus{SK_TR("Zálohu sa nepodarilo uložiť: %1")};
inline constexpr CText BackupFailed{SK_TR("Zálohu súboru %1 sa nepodarilo uložiť: %2\n\nPríkaz sa "
                                    "tým nezastaví, záloha však chýba. Skontrolujte miesto na "
                                    "disku a právo zapisovať do priečinka %3.")};
inline constexpr CText BackupFolderLink{SK_TR("Priečinok záloh %1 je odkaz na iné miesto; zálohy sa doň "
                                        "nezapisujú.")};
inline constexpr CText BackupNoFolder{SK_TR("Priečinok záloh %1 sa nedá vytvoriť ani do neho zapisovať.")};
inline constexpr CText BackupNotReadable{SK_TR("Zálohu %1 sa nepodarilo otvoriť: %2")};
inline constexpr CText BackupNotOurs{SK_TR("Súbor %1 nie je záloha databázy inventúr.")};
inline constexpr CText BackupNoneFound{SK_TR("Súbor %1 zatiaľ nemá žiadne zálohy.")};
inline constexpr CText RestoreAsk{SK_TR("Nahradiť súbor %1 zálohou z %2?\n\nTerajší obsah súboru sa "
                                  "najprv uloží ako ďalšia záloha, takže obnovenie sa dá vrátiť.")};
inline constexpr CText RestoreNoBackup{SK_TR("Súbor %1 sa neobnovil: zálohu jeho terajšieho obsahu sa "
                                       "nepodarilo uložiť (%2).")};
inline constexpr CText RestoreFailed{SK_TR("Súbor %1 sa zo zálohy neobnovil: %2\nSúbor zostal, ako bol.")};
inline constexpr CText RestoreInUse{SK_TR("Súbor %1 má otvorený iný program; obnoviť ho teraz nemožno.")};
inline constexpr CText RestoreDone{SK_TR("Súbor obnovený zo zálohy z %1")};
inline constexpr CText BackupViewReadOnly{SK_TR("Zobrazená je záloha: dá sa len prezerať a tlačiť. "
                                          "Upravovať môžete až po jej obnovení (Databáza → "
                                          "Obnoviť zo zálohy...).")};
inline constexpr CText BackupViewTitle{SK_TR("%1 (záloha %2)")};
inline constexpr CText BackupViewStatus{SK_TR("Zobrazená je záloha z %1, len na prezeranie a tlač.")};
// The restore dialog. %1 the file, %2 its folder of backups; then the second folder.
inline constexpr CText RestoreFolder{SK_TR("Zálohy súboru %1 v priečinku %2")};
inline constexpr CText RestoreFallbackFolder{SK_TR("\na v priečinku %1")};
inline constexpr CText RestoreMade{SK_TR("Dátum a čas")};
inline constexpr CText RestoreCommand{SK_TR("Pred príkazom")};
inline constexpr CText RestoreStocktakings{SK_TR("Inventúry")};
inline constexpr CText RestoreLatest{SK_TR("Posledná inventúra")};
inline constexpr CText RestoreRows{SK_TR("Riadky")};

// Bringing an older Jet file over (menu and --import-jet). %1 is a file name unless noted.
inline constexpr CText JetNotJet{SK_TR("Súbor %1 nie je databáza Jet (.mdb) alebo je poškodený tak, že "
                                 "sa nedá prečítať. Nová databáza nevznikla.")};
inline constexpr CText JetNotReadable{SK_TR("Súbor %1 sa nedá prečítať. Nová databáza nevznikla.")};
inline constexpr CText JetNoTables{SK_TR("Súbor %1 je databáza Jet, ale nie databáza inventúr: nemá "
                                   "tabuľky Skladovka, Harok ani Bar. Nová databáza nevznikla.")};
// %1 file, %2 what is missing ("chýba tabuľka Bar; v tabuľke Harok chýba stĺpec CenaJ").
inline constexpr CText JetNotOurs{SK_TR("Súbor %1 nie je celá databáza inventúr: %2. Nová databáza "
                                  "nevznikla.")};
inline constexpr CText JetMissingTable{SK_TR("chýba tabuľka %1")};
inline constexpr CText JetMissingColumn{SK_TR("v tabuľke %1 chýba stĺpec %2")};
inline constexpr CText JetMissingColumns{SK_TR("v tabuľke %1 chýbajú stĺpce %2")};
inline constexpr CText JetColumnType{SK_TR("stĺpec %2 v tabuľke %1 má iný typ údajov")};
// %1 table, %2 file
inline constexpr CText JetTableUnreadable{SK_TR("Tabuľka %1 v súbore %2 sa nedá prečítať: súbor je "
                                          "poškodený. Nová databáza nevznikla.")};
// %1 record number, %2 table, %3 page of the file, %4 record on the page, %5 file
inline constexpr CText JetBadRecord{SK_TR("Záznam č. %1 tabuľky %2 (strana %3 súboru, %4. záznam na "
                                    "strane) sa nedá prečítať: súbor %5 je poškodený. Nová "
                                    "databáza nevznikla.")};
// %1 table, %2 record number, %3 records the table should hold, %4 file
inline constexpr CText JetRecordsMissing{SK_TR("Tabuľka %1 sa nedá prečítať celá: záznam č. %2 z %3 "
                                         "chýba, súbor %4 je poškodený alebo neúplný. Nová "
                                         "databáza nevznikla.")};
// %1 table, %2 page of the file, %3 records read before it, %4 file
inline constexpr CText JetBadPage{SK_TR("Strana %2 súboru %4 s údajmi tabuľky %1 sa nedá prečítať (za "
                                  "záznamom č. %3): súbor je poškodený. Nová databáza "
                                  "nevznikla.")};
// A reader that died, ran past its limits or sent what is no stream of records. %1 file, %2
// stocktakings and %3 rows read before.
inline constexpr CText JetDamaged{SK_TR("Súbor %1 je poškodený alebo nie je databáza staršieho "
                                  "programu. Prečítané pred chybou: inventúry %2, riadky %3. "
                                  "Nová databáza nevznikla.")};
// %1 record number, %2 table, %3 page of the file, %4 record on the page, %5 column, %6 file
inline constexpr CText JetNotFinite{SK_TR("Záznam č. %1 tabuľky %2 (strana %3 súboru, %4. záznam na "
                                    "strane) má v stĺpci %5 hodnotu, ktorá nie je číslo: súbor "
                                    "%6 je poškodený. Nová databáza nevznikla.")};
// %1 names cut, %2 the longest a name may be
inline constexpr CText JetNamesCut{SK_TR("Skrátené názvy dlhšie ako %2 znakov: %1.")};
// %1 the new file, %2 its folder
inline constexpr CText JetNoFolder{SK_TR("Súbor %1 sa nedá vytvoriť: priečinok %2 neexistuje. Nová "
                                   "databáza nevznikla.")};
inline constexpr CText JetNotCreated{SK_TR("Súbor %1 sa nedá vytvoriť: %2 Nová databáza nevznikla.")};
inline constexpr CText JetNotWritten{SK_TR("Súbor %1 sa nepodarilo zapísať. Nová databáza nevznikla.")};
// %1 stocktakings, %2 rows, %3 new file
inline constexpr CText JetImported{SK_TR("Prenesené inventúry: %1, riadky: %2. Nová databáza: %3")};
inline constexpr CText JetImportUsage{SK_TR("Pri --import-jet zadajte starý a nový súbor: "
                                      "--import-jet STARÝ.mdb NOVÝ.mdb")};
inline constexpr CText JetOldFileTitle{SK_TR("Importovať starú databázu")};
inline constexpr CText JetNewFileTitle{SK_TR("Uložiť prenesenú databázu ako")};

// The titles of the window's file and printer dialogs, the filter of any file, the buttons of
// the message boxes.
inline constexpr CText OpenTitle{SK_TR("Otvoriť")};
inline constexpr CText NewDatabaseTitle{SK_TR("Nová databáza")};
inline constexpr CText SaveAsTitle{SK_TR("Uložiť ako")};
inline constexpr CText PrintSetupTitle{SK_TR("Nastavenie tlačiarne")};
inline constexpr CText PrintTitle{SK_TR("Tlač")};
inline constexpr CText PrintPreviewTitle{SK_TR("Zobrazenie pred tlačou")};
inline constexpr CText CountSheetTitle{SK_TR("Hárok na sčítanie")};
// The title of a page of one place: %1 the title above, %2 the place.
inline constexpr CText CountSheetPlaceTitle{SK_TR("%1 – miesto: %2")};
inline constexpr CText CountSheetNoPlace{SK_TR("bez miesta")};
inline constexpr CText ExportTitle{SK_TR("Exportovať inventúru")};
inline constexpr CText ExportXlsxFilter{SK_TR("Zošit Excel (*.xlsx)")};
inline constexpr CText ExportCsvFilter{SK_TR("CSV (oddelené bodkočiarkou) (*.csv)")};
inline constexpr CText ToolbarTitle{SK_TR("Panel nástrojov")};
inline constexpr CText ImportRefusedReason{SK_TR("Dôvod")};
inline constexpr CText AllFilesFilter{SK_TR(";;Všetky súbory (*)")};
inline constexpr CText ButtonYes{SK_TR("Áno")};
inline constexpr CText ButtonNo{SK_TR("Nie")};
inline constexpr CText ButtonCancel{SK_TR("Zrušiť")};

// The commands' prompts: before "\n" the status bar's text, after it the tooltip.
inline constexpr CText PromptAddItem{SK_TR("Pridať novú položku na sklade\nPridať položku")};
inline constexpr CText PromptEditItem{SK_TR("Upraviť názov a cenu  položky\nUpraviť položku")};
inline constexpr CText PromptDeleteItem{SK_TR("Vymazať označenú položku zo skladu\nVymazať položku")};
inline constexpr CText PromptQuantities{SK_TR("Zadať údaje o množstve na sklade\nÚdaj o množstve")};
inline constexpr CText PromptRecalculate{SK_TR("Opakovane prepočítať inventúru\nPrepočítať inventúru")};
inline constexpr CText PromptSearchItem{SK_TR("Hľadať položku\nHľadať položku")};
inline constexpr CText PromptShopInfo{SK_TR("Informácie o obchode")};
inline constexpr CText PromptStocktakingInfo{SK_TR("Začiatok a koniec inventúry, zodpovedná "
                                                   "osoba, kto počítal, poznámky\nÚdaje o "
                                                   "inventúre")};
inline constexpr CText PromptPlaceNorms{SK_TR("Norma prirodzeného úbytku v percentách pre "
                                              "miesto\nNormy úbytku")};
inline constexpr CText PromptCloseStocktaking{SK_TR("Uzavrieť poslednú inventúru: potom sa už "
                                                    "nedá meniť\nUzavrieť inventúru")};
inline constexpr CText PromptReopenStocktaking{SK_TR("Otvoriť uzavretú inventúru na opravu, s "
                                                     "dôvodom\nOtvoriť uzavretú inventúru")};
inline constexpr CText PromptNewStocktaking{SK_TR("Začať novú inventúru: konce poslednej sa "
                                                  "prenesú ako jej štart\nNová inventúra")};
inline constexpr CText PromptDeleteStocktaking{
    SK_TR("Vymazať poslednú inventúru\nVymazať inventúru")};
inline constexpr CText PromptEditDate{SK_TR("Zmeniť dátum poslednej inventúry\nUpraviť dátum")};
inline constexpr CText PromptHomePage{SK_TR("Domovská stránka autora programu")};
inline constexpr CText PromptScanCounting{SK_TR("Skenovaním pripočítať kus ku koncovému "
                                          "množstvu\nPočítanie skenerom")};
inline constexpr CText PromptScanUndo{SK_TR("Vrátiť posledný sken počítania\nVrátiť sken")};
inline constexpr CText PromptNextNotCounted{SK_TR("Označiť ďalšiu položku, ktorej koniec ešte nie je "
                                            "spočítaný\nNespočítané")};
inline constexpr CText PromptImportGoods{SK_TR("Pridať na koniec hárku tovar z cenníka v súbore "
                                         "CSV\nNačítať tovar zo súboru")};
inline constexpr CText PromptPrintCountSheet{SK_TR("Vytlačiť zobrazený hárok na ručné sčítanie "
                                             "tovaru\nHárok na sčítanie")};
inline constexpr CText PromptViewOverview{SK_TR("Grafy a tabuľky celej série inventúr\nPrehľad inventúr")};
inline constexpr CText PromptImportTill{SK_TR("Zapísať predaj podľa pokladne z jej súboru CSV do "
                                        "poslednej inventúry\nPredaj z pokladne")};
inline constexpr CText PromptImportInvoice{SK_TR("Pridať do príjmu poslednej inventúry tovar z "
                                           "elektronickej faktúry dodávateľa (UBL, ISDOC)\nPríjem z faktúry")};
inline constexpr CText PromptFilePrint{SK_TR("Tlač zobrazenej inventúry\nTlač")};
inline constexpr CText PromptFileExport{SK_TR("Uložiť zobrazenú inventúru do zošita Excel alebo súboru "
                                        "CSV\nExportovať")};
inline constexpr CText PromptFileSaveAs{SK_TR("Uložiť databázu pod novým názvom")};
inline constexpr CText PromptViewToolbar{SK_TR("Zobraziť alebo skryť panel nástrojov\nPanel nástrojov")};
inline constexpr CText PromptViewStatusBar{SK_TR("Zobraziť alebo skryť stavový riadok\nStavový riadok")};
inline constexpr CText PromptFileNewDatabase{SK_TR("Vytvoriť nový databázový súbor inventúr\nNová "
                                             "databáza")};
inline constexpr CText PromptFileOpen{SK_TR("Otvoriť databázu\nOtvoriť")};
inline constexpr CText PromptFileImportJet{SK_TR("Preniesť databázu staršieho programu (Jet .mdb) do "
                                           "nového súboru\nImportovať starú databázu")};
inline constexpr CText PromptFileMruFile1{SK_TR("Otvoriť tento súbor")};
inline constexpr CText PromptAppAbout{SK_TR("Informácie o programe\nO programe")};
inline constexpr CText PromptFilePassword{SK_TR("Nastaviť, zmeniť alebo odstrániť vlastné heslo "
                                          "súboru\nHeslo súboru")};
inline constexpr CText PromptFileRestore{SK_TR("Prezrieť zálohy databázy alebo ju obnoviť zo "
                                         "zálohy\nObnoviť zo zálohy")};

// Pages and exported files: titles, labels, units and the names files are offered under.
inline constexpr CText ReportTitle{SK_TR("Inventúra %1")};
inline constexpr CText ReportCredit{SK_TR("Skladovka – inventúra pre bary a obchody")};
// %1 this page, %2 the pages.
inline constexpr CText PageOf{SK_TR("Stránka %1/%2")};
inline constexpr CText CountSheetTitleOf{SK_TR("Hárok na sčítanie – inventúra %1")};
inline constexpr CText CountSheetUnitHeading{SK_TR("Jednotka")};
inline constexpr CText CountSheetUnit{SK_TR("ks./l.")};
inline constexpr CText CountSheetCounterUnit{SK_TR("počítadlo")};
inline constexpr CText CountedBy{SK_TR("Sčítal(a):")};
inline constexpr CText CheckedBy{SK_TR("Skontroloval(a):")};
inline constexpr CText LabelDate{SK_TR("Dátum:")};
inline constexpr CText LabelShop{SK_TR("Obchod:")};
inline constexpr CText LabelCurrency{SK_TR("Mena:")};
// The sheet's name in a workbook whose stocktaking has no date.
inline constexpr CText ExportSheetName{SK_TR("Inventúra")};
// The name an export of an unnamed database is offered under, before its date.
inline constexpr CText ExportFileStem{SK_TR("inventura")};
// The overview's files: %1 the page's name below.
inline constexpr CText OverviewFileName{SK_TR("prehlad-%1")};
inline constexpr CText OverviewFileValues{SK_TR("hodnoty")};
inline constexpr CText OverviewFileGoods{SK_TR("tovar")};
inline constexpr CText OverviewFileBestSellers{SK_TR("najpredavanejsie")};
inline constexpr CText OverviewFileTill{SK_TR("pokladna")};
// The first column of the import preview: the line of the file.
inline constexpr CText ImportLineHeading{SK_TR("Riadok")};
inline constexpr CText ButtonOk{SK_TR("OK")};
// The quantities dialog's fields, as its refusals name them.
inline constexpr CText FieldUnitPrice{SK_TR("Cena za j.")};
inline constexpr CText FieldStart{SK_TR("Štart množstvo")};
inline constexpr CText FieldReceipt{SK_TR("Príjem množstvo")};
inline constexpr CText FieldEnd{SK_TR("Koniec množstvo")};
inline constexpr CText FieldTillSold{SK_TR("Predané podľa pokladne")};

// A file's own password.
inline constexpr CText PasswordWrong{SK_TR("Nesprávne heslo alebo poškodený súbor: %1")};
inline constexpr CText PasswordAskTitle{SK_TR("Heslo súboru")};
inline constexpr CText PasswordAskText{SK_TR("Súbor %1 má vlastné heslo. Zadajte ho:")};
inline constexpr CText PasswordAskWrong{SK_TR("Nesprávne heslo alebo poškodený súbor. Pokus %1 z %2.")};
inline constexpr CText PasswordNoKeyring{SK_TR("Kľúčenka pracovnej plochy neodpovedá: heslo sa "
                                         "nedá zapamätať a program sa naň opýta pri každom otvorení.")};
inline constexpr CText PasswordNotKept{SK_TR("Heslo súboru %1 sa do kľúčenky neuložilo: kľúčenka "
                                       "pracovnej plochy neodpovedá. Program sa naň opýta pri "
                                       "každom otvorení.")};
inline constexpr CText PasswordSetTitle{SK_TR("Heslo súboru %1")};
inline constexpr CText PasswordStateDefault{SK_TR("Súbor nemá vlastné heslo: je zašifrovaný kľúčom, "
                                            "ktorý pozná každá inštalácia programu, takže ho "
                                            "prečíta každý, kto má tento program.")};
inline constexpr CText PasswordStateOwn{SK_TR("Súbor má vlastné heslo: bez neho sa neotvorí. "
                                        "Zabudnuté heslo sa nedá obnoviť.")};
inline constexpr CText PasswordTooShort{SK_TR("Heslo musí mať aspoň %1 znakov.")};
inline constexpr CText PasswordMismatch{SK_TR("Heslá sa nezhodujú: zadajte rovnaké heslo dvakrát.")};
inline constexpr CText PasswordStrengthShort{SK_TR("Sila hesla: prikrátke (aspoň %1 znakov)")};
inline constexpr CText PasswordStrengthWeak{SK_TR("Sila hesla: slabé")};
inline constexpr CText PasswordStrengthFair{SK_TR("Sila hesla: stredné")};
inline constexpr CText PasswordStrengthStrong{SK_TR("Sila hesla: silné")};
inline constexpr CText PasswordAskRemove{SK_TR("Odstrániť vlastné heslo súboru %1?\nSúbor potom "
                                         "prečíta každý, kto má tento program.")};
inline constexpr CText PasswordChanged{SK_TR("Heslo súboru %1 je nastavené. Zálohy urobené "
                                       "odteraz majú nové heslo; staršie zálohy sa otvárajú "
                                       "heslom, ktoré mal súbor vtedy.")};
inline constexpr CText PasswordRemoved{SK_TR("Súbor %1 už nemá vlastné heslo.")};
inline constexpr CText PasswordRekeyFailed{SK_TR("Heslo súboru %1 sa nezmenilo: %2\nSúbor zostal "
                                           "s doterajším heslom.")};
inline constexpr CText PasswordNewOptional{SK_TR("Nový súbor %1 môže mať vlastné heslo. Bez neho "
                                           "ho prečíta každý, kto má tento program.")};
inline constexpr CText PasswordNoneButton{SK_TR("Bez hesla")};
inline constexpr CText BackupOtherPassword{SK_TR("iné heslo")};
inline constexpr CText BackupAskPassword{SK_TR("Záloha %1 má iné heslo, ako má súbor teraz "
                                         "(heslo, ktoré mal súbor vtedy). Zadajte ho:")};
// Without a window.
// A wrong key and a file that is no database look the same: both are named.
inline constexpr CText PasswordMissing{SK_TR("Súbor %1 sa predvoleným kľúčom neotvorí: buď má "
                                         "vlastné heslo (zadajte ho cez --password-fd alebo na "
                                         "termináli, alebo ho uložte v kľúčenke pri otvorení v "
                                         "okne), alebo nie je databázou inventúr či je poškodený.")};
inline constexpr CText PasswordTerminalPrompt{SK_TR("Heslo súboru %1: ")};
inline constexpr CText PasswordTerminalNew{SK_TR("Heslo nového súboru %1 (Enter: bez hesla): ")};
inline constexpr CText PasswordTerminalRepeat{SK_TR("Heslo ešte raz: ")};
inline constexpr CText PasswordFdUnreadable{SK_TR("Heslo sa nedá prečítať z deskriptora %1: %2")};
inline constexpr CText HelpPasswordFd{SK_TR("Prečíta heslo súboru z deskriptora súboru N (prvý "
                                        "riadok). Heslo sa nikdy nezadáva ako argument ani v "
                                        "prostredí.")};
inline constexpr CText HelpValueFd{SK_TR("N")};
inline constexpr CText PasswordFdWindow{SK_TR("Prepínač --password-fd platí iba s --print-pdf, "
                                        "--export, --check-invoice, --import-jet alebo --new.")};
inline constexpr CText PasswordFdNotNumber{SK_TR("Prepínač --password-fd potrebuje číslo "
                                           "deskriptora súboru, nie „%1“.")};
// The inventory records: the súpis and the zápis (window, --print-pdf --record, archive copy).
inline constexpr CText RecordSupisTitle{SK_TR("Inventúrny súpis")};
inline constexpr CText RecordZapisTitle{SK_TR("Inventarizačný zápis")};
// %1 the record's title, %2 its series number.
inline constexpr CText RecordTitleOf{SK_TR("%1 č. %2")};
inline constexpr CText RecordLabelShop{SK_TR("Účtovná jednotka:")};
inline constexpr CText RecordLabelSeat{SK_TR("Sídlo, miesto podnikania:")};
inline constexpr CText RecordLabelIds{SK_TR("IČO, DIČ, IČ DPH:")};
inline constexpr CText RecordVatPayer{SK_TR("platiteľ DPH")};
inline constexpr CText RecordNotVatPayer{SK_TR("neplatiteľ DPH")};
inline constexpr CText RecordLabelKind{SK_TR("Druh inventúry:")};
inline constexpr CText RecordKindOfCount{SK_TR("fyzická inventúra: počítanie, meranie, váženie")};
inline constexpr CText RecordLabelAsOf{SK_TR("Inventúra ku dňu:")};
inline constexpr CText RecordLabelStarted{SK_TR("Začiatok inventúry:")};
inline constexpr CText RecordLabelEnded{SK_TR("Koniec inventúry:")};
inline constexpr CText RecordLabelResponsible{SK_TR("Hmotne zodpovedná osoba:")};
inline constexpr CText RecordLabelCounters{SK_TR("Inventúru vykonali:")};
inline constexpr CText RecordLabelValuation{SK_TR("Ocenenie:")};
// %1 the currency code.
inline constexpr CText RecordValuation{SK_TR("nákupnými cenami, ako sú zadané v programe (%1)")};
inline constexpr CText RecordValuationVat{SK_TR("nákupnými cenami bez DPH, ako sú zadané v programe "
                                          "(%1)")};
inline constexpr CText RecordLabelState{SK_TR("Stav inventúry:")};
inline constexpr CText RecordNotClosed{SK_TR("neuzavretá")};
// %1 the day and time.
inline constexpr CText RecordClosedOn{SK_TR("Uzavretá dňa %1")};
// %1 the day and time, %2 the reason given.
inline constexpr CText RecordReopenedOn{SK_TR("Znovu otvorená dňa %1, dôvod: %2")};
// %1 what is missing, of the three below.
inline constexpr CText RecordNotFilled{SK_TR("V súbore chýbajú %1 (starší súbor alebo ešte nezadané): "
                                       "polia sú prázdne.")};
inline constexpr CText RecordMissingShop{SK_TR("údaje o obchode")};
inline constexpr CText RecordMissingInfo{SK_TR("údaje o inventúre")};
inline constexpr CText RecordMissingPrices{SK_TR("nákupné ceny")};
inline constexpr CText RecordColumnNumber{SK_TR("Č.")};
inline constexpr CText RecordColumnGoods{SK_TR("Tovar")};
inline constexpr CText RecordColumnEan{SK_TR("EAN")};
inline constexpr CText RecordColumnUnit{SK_TR("MJ")};
inline constexpr CText RecordColumnCounted{SK_TR("Spočítané")};
inline constexpr CText RecordColumnQuantity{SK_TR("množstvo")};
inline constexpr CText RecordColumnPurchase{SK_TR("Nákupná")};
inline constexpr CText RecordColumnPrice{SK_TR("cena")};
inline constexpr CText RecordColumnValue{SK_TR("Hodnota")};
inline constexpr CText RecordColumnAtPurchase{SK_TR("v nák. cenách")};
inline constexpr CText RecordColumnBook{SK_TR("Účtovný")};
inline constexpr CText RecordColumnActual{SK_TR("Skutočný")};
inline constexpr CText RecordColumnState{SK_TR("stav")};
inline constexpr CText RecordColumnDifference{SK_TR("Rozdiel")};
inline constexpr CText RecordColumnNorm{SK_TR("Norma")};
inline constexpr CText RecordColumnPercent{SK_TR("%")};
inline constexpr CText RecordColumnNormLoss{SK_TR("Úbytok")};
inline constexpr CText RecordColumnInNorm{SK_TR("v norme")};
inline constexpr CText RecordColumnManko{SK_TR("Manko")};
inline constexpr CText RecordColumnPrebytok{SK_TR("Prebytok")};
inline constexpr CText RecordColumnNormValue{SK_TR("Úbytok v n.")};
inline constexpr CText RecordColumnWorth{SK_TR("hodnota")};
// %1 the place's name.
inline constexpr CText RecordPlace{SK_TR("Miesto: %1")};
inline constexpr CText RecordNoPlace{SK_TR("Miesto neuvedené")};
inline constexpr CText RecordPlaceSubtotal{SK_TR("Spolu %1")};
inline constexpr CText RecordTotal{SK_TR("Spolu za inventúru")};
inline constexpr CText RecordCarryIn{SK_TR("Prenos z predchádzajúcej strany")};
inline constexpr CText RecordCarryOut{SK_TR("Prenos na ďalšiu stranu")};
inline constexpr CText RecordUnvaluedSection{SK_TR("Položky bez nákupnej ceny – neocenené, nie sú v "
                                             "súčtoch")};
inline constexpr CText RecordUnvalued{SK_TR("neocenené")};
inline constexpr CText RecordNotCountedSection{SK_TR("Nespočítané položky")};
inline constexpr CText RecordNotCounted{SK_TR("nespočítané")};
inline constexpr CText RecordNoBookState{SK_TR("bez stavu")};
inline constexpr CText RecordFindings{SK_TR("Zistenia k oceneniu zásob:")};
inline constexpr CText RecordNote{SK_TR("Poznámky (poškodený, exspirovaný, neobrátkový tovar):")};
inline constexpr CText RecordSignature{SK_TR("Podpis:")};
inline constexpr CText RecordCounter{SK_TR("Inventúru vykonal(a):")};
inline constexpr CText RecordApproved{SK_TR("Schválil(a):")};
inline constexpr CText RecordBookBasisTill{SK_TR("Účtovný stav = počiatočný stav + príjem − predaj "
                                           "podľa pokladne.")};
inline constexpr CText RecordBookBasisCount{SK_TR("Účtovný stav = stav podľa predchádzajúcej "
                                            "inventúry + príjem: predaj z pokladne nie je "
                                            "načítaný.")};
inline constexpr CText RecordBookBasisMixed{SK_TR("Pri položkách označených * nie je načítaný predaj z "
                                            "pokladne: ich účtovný stav = stav podľa "
                                            "predchádzajúcej inventúry + príjem.")};
inline constexpr CText RecordNormBasis{SK_TR("Prirodzený úbytok v norme: najviac norma (%) z "
                                       "počiatočného stavu a príjmu; norma tovaru, inak jeho "
                                       "miesta. Zvyšok schodku je manko.")};
inline constexpr CText RecordTotalNormLoss{SK_TR("Prirodzený úbytok v norme spolu:")};
// The invoices behind the receipts: %1 the supplier, %2 the number, %3 the date of issue.
inline constexpr CText RecordInvoices{SK_TR("Príjem podľa faktúr:")};
inline constexpr CText RecordInvoice{SK_TR("%1, faktúra č. %2 z %3")};
inline constexpr CText RecordCreditNote{SK_TR("%1 (dobropis)")};
inline constexpr CText RecordTotalManko{SK_TR("Manko spolu:")};
inline constexpr CText RecordTotalPrebytok{SK_TR("Prebytok spolu:")};
// Before the preview: %1 how many rows.
inline constexpr CText RecordWarnUnvalued{SK_TR("Položky bez nákupnej ceny: %1. Záznam ich uvádza na "
                                          "konci bez ocenenia a do súčtov nie sú zahrnuté.")};
inline constexpr CText RecordWarnNotCounted{SK_TR("Nespočítané položky: %1. Záznam ich uvádza na konci.")};
inline constexpr CText RecordSaveArchive{SK_TR("Uložiť ako PDF/A...")};
inline constexpr CText RecordSaveArchiveTip{SK_TR("Uložiť archívnu kópiu záznamu vo formáte PDF/A-1b")};
inline constexpr CText RecordArchiveCaption{SK_TR("Uložiť archívnu kópiu (PDF/A)")};
inline constexpr CText RecordArchiveFilter{SK_TR("Dokument PDF/A (*.pdf)")};
inline constexpr CText RecordFileSupis{SK_TR("supis")};
inline constexpr CText RecordFileZapis{SK_TR("zapis")};
inline constexpr CText PromptPrintSupis{SK_TR("Zobraziť, vytlačiť alebo uložiť inventúrny súpis "
                                        "zobrazenej inventúry\nInventúrny súpis")};
inline constexpr CText PromptPrintZapis{SK_TR("Zobraziť, vytlačiť alebo uložiť inventarizačný zápis "
                                        "zobrazenej inventúry\nInventarizačný zápis")};
// The command line's --record.
inline constexpr CText HelpRecord{SK_TR("Pri --print-pdf: čo sa vytlačí: supis (inventúrny súpis), "
                                  "zapis (inventarizačný zápis), harok (hárok na sčítanie) alebo "
                                  "vykaz (výkaz, predvolený).")};
inline constexpr CText HelpValueRecord{SK_TR("supis|zapis|harok|vykaz")};
inline constexpr CText HelpPdfDate{SK_TR("Pri --export a --print-pdf: dátum inventúry, ktorá sa "
                                   "exportuje alebo vytlačí.")};
inline constexpr CText RecordUnknown{SK_TR("Neznámy záznam „%1“: zadajte supis, zapis, harok alebo "
                                     "vykaz.")};
inline constexpr CText RecordWithoutPdf{SK_TR("Prepínač --record sa zadáva len spolu s --print-pdf.")};
inline constexpr CText DateWithoutOutput{SK_TR("Prepínač --date sa zadáva len spolu s --export alebo "
                                         "--print-pdf.")};
// Counting from phones: the window, its lists and the certificate. %1 as noted.
inline constexpr CText PromptPhoneCounting{SK_TR("Telefóny v sieti obchodu počítajú tovar do "
                                           "poslednej inventúry\nPočítanie cez mobil")};
inline constexpr CText PromptTakeCounts{SK_TR("Súčty počtov z mobilov zapísať ako koncové "
                                        "množstvá\nPrevziať počty")};
inline constexpr CText BackupBeforeTakeCounts{SK_TR("Prevziať počty")};
// %1 the key's file
inline constexpr CText PhoneCertificateFailed{SK_TR("Certifikát pre počítanie cez mobil sa nedá "
                                              "vytvoriť ani prečítať: %1")};
inline constexpr CText PhoneNoNetwork{SK_TR("Počítač nemá adresu v miestnej sieti obchodu. "
                                      "Pripojte ho k sieti (Wi-Fi), do ktorej sa pripájajú "
                                      "telefóny, a skúste znova.")};
// %1 the address, %2 the system's reason
inline constexpr CText PhoneCantListen{SK_TR("Počítanie cez mobil sa nedá spustiť na adrese %1: %2")};
inline constexpr CText PhoneHelp{SK_TR("Naskenujte QR kód telefónom pripojeným k tej istej sieti. "
                                 "Prehliadač sa raz opýta na certifikát: porovnajte jeho "
                                 "odtlačok s odtlačkom nižšie a pokračujte. Každý telefón "
                                 "potrebuje vlastný kód: po pripojení telefónu sa kód zmení.")};
inline constexpr CText PhoneAddress{SK_TR("Adresa na napísanie: %1")};
inline constexpr CText PhoneFingerprint{SK_TR("Odtlačok certifikátu (SHA-256):\n%1")};
inline constexpr CText PhoneStopped{SK_TR("Počítanie cez mobil je zastavené: telefóny sa "
                                    "nepripoja a nič neodošlú.")};
inline constexpr CText PhonePhonesTitle{SK_TR("Pripojené telefóny")};
inline constexpr CText PhoneCountsTitle{SK_TR("Počty z mobilov")};
inline constexpr CText PhoneColCounter{SK_TR("Počíta")};
inline constexpr CText PhoneColAddress{SK_TR("Adresa")};
inline constexpr CText PhoneColSince{SK_TR("Od")};
inline constexpr CText PhoneColCounts{SK_TR("Počty")};
inline constexpr CText PhoneColGoods{SK_TR("Tovar")};
inline constexpr CText PhoneColSum{SK_TR("Spolu")};
inline constexpr CText PhoneColWho{SK_TR("Kto počítal")};
inline constexpr CText PhoneColPlace{SK_TR("Miesto")};
inline constexpr CText PhoneColTime{SK_TR("Čas")};
// %1 the counter's name, %2 the quantity
inline constexpr CText PhoneCountedBy{SK_TR("%1: %2")};
inline constexpr CText PhoneNoCounts{SK_TR("Z mobilov zatiaľ neprišli žiadne počty.")};
// %1 how many rows
inline constexpr CText PhoneAskTakeCounts{SK_TR("Súčty počtov z mobilov sa zapíšu ako koncové "
                                          "množstvá %1 položiek (pred tým sa urobí záloha). "
                                          "Pokračovať?")};
// %1 the quantity, %2 the goods, %3 the counter
inline constexpr CText PhoneAskDeleteCount{SK_TR("Zmazať počet %1 tovaru %2, ktorý zadal %3?")};
inline constexpr CText PhoneAskEndSession{SK_TR("Ukončiť počítanie na telefóne, kde počíta %1? "
                                          "Jeho počty zostanú v súbore.")};
// %1 how many rows have counts, %2 how many counts
inline constexpr CText PhoneCountsSummary{SK_TR("Počty z mobilov: %1 položiek, %2 záznamov")};
// The shop's identity: %1 the number as typed, %2 the check digit it calls for or the DIČ.
inline constexpr CText IcoDigits{SK_TR("IČO musí mať 8 číslic, zadané je „%1“.")};
inline constexpr CText IcoCheck{SK_TR("IČO %1 nemá správnu kontrolnú číslicu: posledná číslica "
                                      "by mala byť %2. Skontrolujte, prosím, číslice IČO.")};
inline constexpr CText DicDigits{SK_TR("DIČ musí mať 10 číslic, zadané je „%1“.")};
inline constexpr CText IcDphForm{SK_TR("IČ DPH sa píše ako SK a 10 číslic (napríklad "
                                       "SK2020123456), zadané je „%1“.")};
inline constexpr CText IcDphNotDic{SK_TR("IČ DPH %1 nezodpovedá DIČ %2: IČ DPH je SK a číslice "
                                         "DIČ.")};
inline constexpr CText IcDphNeeded{SK_TR("Platiteľ DPH musí mať vyplnené IČ DPH.")};
// The stocktaking's own data: %1 the end, %2 the start.
inline constexpr CText InfoEndBeforeStart{SK_TR("Koniec inventúry (%1) je skôr ako jej začiatok "
                                                "(%2).")};
// A norm of natural loss: %1 the text typed.
inline constexpr CText NormRefused{SK_TR("Norma prirodzeného úbytku je percento od 0 do 100, "
                                         "zadané je „%1“.")};
// A closed stocktaking refused by the file itself (any write of it or its rows).
inline constexpr CText StocktakingClosedStore{SK_TR("Inventúra je uzavretá a nedá sa meniť. Ak "
                                                    "ju treba opraviť, otvorte ju v menu "
                                                    "Inventúra/Otvoriť uzavretú inventúru....")};
// A closed stocktaking: %1 its date, %2 when it was closed.
inline constexpr CText StocktakingClosed{SK_TR("Inventúra zo dňa %1 je uzavretá (dňa %2) a nedá "
                                               "sa meniť. Ak ju treba opraviť, otvorte ju v menu "
                                               "Inventúra/Otvoriť uzavretú inventúru....")};
// The records data's fields: %1 the text typed.
inline constexpr CText EnterDateTime{SK_TR("„%1“ nie je dátum a čas. Zadajte ich, napríklad "
                                           "31.1.2027 22:00.")};
inline constexpr CText EnterPlace{SK_TR("Zadajte miesto, napríklad Bar alebo Sklad.")};
inline constexpr CText EnterPurchasePrice{SK_TR("Nákupná cena musí byť číslo (bez DPH), alebo "
                                                "nechajte pole prázdne.")};
inline constexpr CText EnterReopenReason{SK_TR("Zadajte dôvod, prečo sa uzavretá inventúra "
                                               "otvára. Zostane zapísaný v databáze.")};
// Closing: the summary before it (%1 the stocktaking's date), each warning a line, the
// question; reopening: %1 the date, %2 when it was closed.
inline constexpr CText CloseSummary{SK_TR("Uzavrieť inventúru zo dňa %1?\n\nUzavretú "
                                          "inventúru už nemožno meniť, kým ju s uvedením dôvodu "
                                          "znova neotvoríte.")};
inline constexpr CText CloseNotCounted{SK_TR("Nespočítané položky: %1 (napríklad %2).")};
inline constexpr CText CloseNoPurchasePrice{SK_TR("Položky bez nákupnej ceny: %1 (napríklad "
                                                  "%2). V súpise nebudú ocenené.")};
inline constexpr CText CloseNegative{SK_TR("Položky so záporným stavom: %1 (napríklad %2).")};
inline constexpr CText CloseNoInfo{SK_TR("Chýba začiatok a koniec inventúry alebo "
                                         "zodpovedná osoba (Údaje o inventúre).")};
inline constexpr CText CloseWarnings{SK_TR("Upozornenia:")};
inline constexpr CText CloseLatestOnly{SK_TR("Uzavrieť môžete iba poslednú inventúru.")};
inline constexpr CText ReopenWhich{SK_TR("Inventúra zo dňa %1 je uzavretá dňa %2.")};
// The stocktakings combo: a closed one after its date.
inline constexpr CText ClosedSuffix{SK_TR("%1 (uzavretá)")};

} // namespace Msg
