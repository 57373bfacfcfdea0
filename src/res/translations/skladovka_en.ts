<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk_SK">
<context>
    <name>Column</name>
    <message>
        <source>Tovar</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>Kód EAN</source>
        <translation>EAN code</translation>
    </message>
    <message>
        <source>Cena za j.</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>za j.</source>
        <translation>price</translation>
    </message>
    <message>
        <source>Štart ks./l.</source>
        <translation>Start pcs/l</translation>
    </message>
    <message>
        <source>Štart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ks./l.</source>
        <translation>pcs/l</translation>
    </message>
    <message>
        <source>Štart cena</source>
        <translation>Start value</translation>
    </message>
    <message>
        <source>cena</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Príjem ks./l.</source>
        <translation>In pcs/l</translation>
    </message>
    <message>
        <source>Stav p. cena</source>
        <translation>Counter value</translation>
    </message>
    <message>
        <source>Stav počítadla</source>
        <translation>Counter reading</translation>
    </message>
    <message>
        <source>Príjem cena</source>
        <translation>In value</translation>
    </message>
    <message>
        <source>Príjem</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Koniec ks./l.</source>
        <translation>End pcs/l</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Koniec cena</source>
        <translation>End value</translation>
    </message>
    <message>
        <source>Predané cena</source>
        <translation>Sold value</translation>
    </message>
    <message>
        <source>Predané </source>
        <translation>Sold </translation>
    </message>
    <message>
        <source>Predané podľa pokladne</source>
        <translation>Sold by the till</translation>
    </message>
    <message>
        <source>Predané podľa</source>
        <translation>Sold by</translation>
    </message>
    <message>
        <source>pokladne</source>
        <translation>the till</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cena spolu stav počítadla</source>
        <translation>Total value of counter readings</translation>
    </message>
    <message>
        <source>Predané ks./l.</source>
        <translation>Sold pcs/l</translation>
    </message>
    <message>
        <source>Predané</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Miesto</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Nákupná cena</source>
        <translation>Purchase price</translation>
    </message>
    <message>
        <source>Nákupná</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Norma úbytku %</source>
        <translation>Loss norm %</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>úbytku %</source>
        <translation>norm %</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>Načítať príjem z faktúry</source>
        <translation>Read receipts from an invoice</translation>
    </message>
    <message>
        <source>Elektronické faktúry (*.xml *.isdoc *.isdocx);;Všetky súbory (*)</source>
        <translation>Electronic invoices (*.xml *.isdoc *.isdocx);;All files (*)</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Súbor %1 je väčší ako %2 MB; faktúra taká veľká nie je. Nič sa nepridalo.</source>
        <translation>The file %1 is larger than %2 MB; no invoice is that large. Nothing was added.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je XML: %2. Nič sa nepridalo.</source>
        <translation>The file %1 is not XML: %2. Nothing was added.</translation>
    </message>
    <message>
        <source>neobsahuje žiadny prvok</source>
        <translation>it holds no element</translation>
    </message>
    <message>
        <source>Súbor %1 nie je faktúra UBL ani ISDOC (jeho koreňový prvok je %2). Nič sa nepridalo.</source>
        <translation>The file %1 is neither a UBL nor an ISDOC invoice (its root element is %2). Nothing was added.</translation>
    </message>
    <message>
        <source>Súbor %1 obsahuje definíciu typu dokumentu (DTD) alebo entity. Faktúra ich nemá a program ich nečíta. Nič sa nepridalo.</source>
        <translation>The file %1 holds a document type definition (DTD) or entities. An invoice has none, and the program does not read them. Nothing was added.</translation>
    </message>
    <message>
        <source>Faktúra %1 má viac ako %2 riadkov. Nič sa nepridalo.</source>
        <translation>The invoice %1 has more than %2 lines. Nothing was added.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je čitateľný archív ISDOCX: %2. Nič sa nepridalo.</source>
        <translation>The file %1 is not a readable ISDOCX archive: %2. Nothing was added.</translation>
    </message>
    <message>
        <source>archív neobsahuje faktúru ISDOC</source>
        <translation>the archive holds no ISDOC invoice</translation>
    </message>
    <message>
        <source>Archív %1 sa rozbalí na viac ako %2 MB alebo má viac ako %3 súborov. Nič sa nepridalo.</source>
        <translation>The archive %1 expands to more than %2 MB or holds more than %3 files. Nothing was added.</translation>
    </message>
    <message>
        <source>Faktúra %1 nemá číslo (ID). Nič sa nepridalo.</source>
        <translation>The invoice %1 has no number (ID). Nothing was added.</translation>
    </message>
    <message>
        <source>Faktúra %1 je v mene %2, inventúra je v mene %3. Nič sa nepridalo.</source>
        <translation>The invoice %1 is in %2, the stocktaking in %3. Nothing was added.</translation>
    </message>
    <message>
        <source>Faktúra %2 od dodávateľa %3 (súbor %1) už bola načítaná %4. Nič sa nepridalo.</source>
        <translation>The invoice %2 of the supplier %3 (file %1) was already read on %4. Nothing was added.</translation>
    </message>
    <message>
        <source>Faktúra %1 nemá žiadne riadky.</source>
        <translation>The invoice %1 has no lines.</translation>
    </message>
    <message>
        <source>Riadok inventúry, do ktorého mal ísť príjem, medzitým zmizol. Nič sa nepridalo.</source>
        <translation>A row of the stocktaking the receipt was to go into is gone. Nothing was added.</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>riadok nemá množstvo</source>
        <translation>the line has no quantity</translation>
    </message>
    <message>
        <source>množstvo „%1“ nie je číslo</source>
        <translation>the quantity “%1” is not a number</translation>
    </message>
    <message>
        <source>riadok je v inej mene (%1)</source>
        <translation>the line is in another currency (%1)</translation>
    </message>
    <message>
        <source>služba, nie tovar</source>
        <translation>a service, not goods</translation>
    </message>
    <message>
        <source>nulové množstvo</source>
        <translation>a quantity of zero</translation>
    </message>
    <message>
        <source>zľava alebo príplatok, nie tovar</source>
        <translation>an allowance or a charge, not goods</translation>
    </message>
    <message>
        <source>tovar „%1“ priradený ku kódu v inventúre nie je</source>
        <translation>the goods “%1” given to the code are not in the stocktaking</translation>
    </message>
    <message>
        <source>podobný názov: potvrďte tovar</source>
        <translation>a similar name: confirm the goods</translation>
    </message>
    <message>
        <source>priraďte tovar alebo ho pridajte</source>
        <translation>match it to goods or add it</translation>
    </message>
    <message>
        <source>zadajte, koľko %2 je v jednom balení %1</source>
        <translation>enter how many %2 one %1 holds</translation>
    </message>
    <message>
        <source>jednotku %1 nemožno prepočítať na %2: zadajte, koľko %2 je v jednej %1</source>
        <translation>the unit %1 cannot be turned into %2: enter how many %2 one %1 holds</translation>
    </message>
    <message>
        <source>priradený</source>
        <translation>matched</translation>
    </message>
    <message>
        <source>nový tovar</source>
        <translation>new goods</translation>
    </message>
    <message>
        <source>návrh</source>
        <translation>suggested</translation>
    </message>
    <message>
        <source>bez balenia</source>
        <translation>no pack size</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Na faktúre</source>
        <translation>On the invoice</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Invoiced</translation>
    </message>
    <message>
        <source>Nákupná cena za jednotku</source>
        <translation>Purchase price per unit</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Faktúra %2%5 od %3 zo dňa %4 (súbor %1): priradené riadky %6, nové tovary %7, čaká na vás %8, vynechané %9.</source>
        <translation>Invoice %2%5 of %3 dated %4 (file %1): lines matched %6, new goods %7, waiting for you %8, left out %9.</translation>
    </message>
    <message>
        <source> (dobropis, príjem sa odpočíta)</source>
        <translation> (a credit note: the receipt is subtracted)</translation>
    </message>
    <message>
        <source>— nepriradený —</source>
        <translation>— not matched —</translation>
    </message>
    <message>
        <source>Pridať ako nový tovar</source>
        <translation>Add as new goods</translation>
    </message>
    <message>
        <source>Vynechať riadok</source>
        <translation>Leave the line out</translation>
    </message>
    <message>
        <source>Jednotiek tovaru v jednej fakturovanej:</source>
        <translation>Goods&apos; units in one invoiced unit:</translation>
    </message>
    <message>
        <source>Počet jednotiek tovaru v balení musí byť číslo väčšie ako 0.</source>
        <translation>The goods&apos; units in a pack must be a number above 0.</translation>
    </message>
    <message>
        <source>Nákupná cena: vážený priemer</source>
        <translation>Purchase price: weighted average</translation>
    </message>
    <message>
        <source>Nákupná cena: posledná cena</source>
        <translation>Purchase price: last price</translation>
    </message>
    <message>
        <source>Pri --check-invoice zadajte faktúru a súbor inventúry: --check-invoice FAKTÚRA SÚBOR.mdb</source>
        <translation>With --check-invoice give the invoice and the stocktaking file: --check-invoice INVOICE FILE.mdb</translation>
    </message>
    <message>
        <source>Vypíše, ako by sa FAKTÚRA načítala do príjmu poslednej inventúry súboru; nič nezmení. Návratový kód 0: všetky riadky priradené, 3: niektoré nie, 1: faktúra odmietnutá.</source>
        <translation>Prints how INVOICE would be read into the receipts of the file&apos;s latest stocktaking; changes nothing. Exit code 0: every line matched, 3: some not, 1: the invoice refused.</translation>
    </message>
    <message>
        <source>FAKTÚRA</source>
        <translation>INVOICE</translation>
    </message>
    <message>
        <source>Pridať do príjmu poslednej inventúry tovar z elektronickej faktúry dodávateľa (UBL, ISDOC)
Príjem z faktúry</source>
        <translation>Add goods from a supplier&apos;s electronic invoice (UBL, ISDOC) to the receipts of the latest stocktaking
Receipts from an invoice</translation>
    </message>
    <message>
        <source>Dátum: zadajte dátum, napríklad %1, prípadne aj s časom, napríklad %2.</source>
        <translation>Date: enter a date, for example %1, with a time of day if you like, for example %2.</translation>
    </message>
    <message>
        <source>Skladovka</source>
        <translation>Skladovka</translation>
    </message>
    <message>
        <source>%1: zrušené, nič sa nezmenilo.</source>
        <translation>%1: cancelled, nothing has changed.</translation>
    </message>
    <message>
        <source>Začať novú inventúru: konce poslednej sa prenesú ako jej štart
Nová inventúra</source>
        <translation>Start a new stocktaking: the ends of the latest become its start
New stocktaking</translation>
    </message>
    <message>
        <source>Vymazať poslednú inventúru
Vymazať inventúru</source>
        <translation>Delete the latest stocktaking
Delete stocktaking</translation>
    </message>
    <message>
        <source>Zmeniť dátum poslednej inventúry
Upraviť dátum</source>
        <translation>Change the date of the latest stocktaking
Edit date</translation>
    </message>
    <message>
        <source>Nemáte otvorený žiadny databázový súbor. 
Najprv otvorte súbor inventúry v menu Databáza/Otvoriť... !</source>
        <translation>No database file is open. 
First open a stocktaking file with Database/Open... !</translation>
    </message>
    <message>
        <source>Upravovať môžete iba poslednú inventúru.</source>
        <translation>You can only edit the latest stocktaking.</translation>
    </message>
    <message>
        <source>Upravovať dátum môžete iba v poslednej inventúre.</source>
        <translation>You can only change the date of the latest stocktaking.</translation>
    </message>
    <message>
        <source>Nemožno vymazať štartovaciu inventúru.</source>
        <translation>The starting stocktaking cannot be deleted.</translation>
    </message>
    <message>
        <source>Vymazať môžete iba poslednú inventúru.</source>
        <translation>You can only delete the latest stocktaking.</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať zobrazenú inventúru?</source>
        <translation>Do you really want to delete the stocktaking shown?</translation>
    </message>
    <message>
        <source>Databáza neobsahuje žiadnu inventúru, z ktorej by sa dala vytvoriť nová. Nová inventúra sa nevytvorila.</source>
        <translation>The database holds no stocktaking a new one could be made from. No new stocktaking was made.</translation>
    </message>
    <message>
        <source>Databáza neobsahuje žiadnu inventúru. Položku nie je kam pridať.</source>
        <translation>The database holds no stocktaking. There is nowhere to add the item.</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento druh tovaru?</source>
        <translation>Do you really want to delete these goods?</translation>
    </message>
    <message>
        <source>Inventúrny hárok neosahuje hľadaný tovar.</source>
        <translation>The stocktaking sheet does not hold the goods you are looking for.</translation>
    </message>
    <message>
        <source>Tovar s kódom EAN %1 v hárku nie je. Pridať ho?</source>
        <translation>There are no goods with the EAN code %1 in the sheet. Add them?</translation>
    </message>
    <message>
        <source>Stav počítadla sa skenerom nepočíta.</source>
        <translation>A counter reading is not counted with the scanner.</translation>
    </message>
    <message>
        <source>%1: koniec %2 %3</source>
        <translation>%1: end %2 %3</translation>
    </message>
    <message>
        <source>Počítanie skenerom: každé načítanie kódu pripočíta 1 ku koncovému množstvu (N*kód pripočíta N).</source>
        <translation>Scanner counting: every code read adds 1 to the end quantity (N*code adds N).</translation>
    </message>
    <message>
        <source>Napíšte názov položky.</source>
        <translation>Type the name of the item.</translation>
    </message>
    <message>
        <source>Cena tovaru: zadajte číslo, napríklad 12,50.</source>
        <translation>Price of the goods: enter a number, for example 12.50.</translation>
    </message>
    <message>
        <source>%1: zadajte číslo, napríklad %2.</source>
        <translation>%1: enter a number, for example %2.</translation>
    </message>
    <message>
        <source>Kód EAN: zadajte iba číslice.</source>
        <translation>EAN code: enter digits only.</translation>
    </message>
    <message>
        <source>Kód EAN má nesprávnu kontrolnú číslicu. Uložiť ho aj tak?</source>
        <translation>The EAN code has a wrong check digit. Save it anyway?</translation>
    </message>
    <message>
        <source>Program nepodporuje daný typ súboru</source>
        <translation>The program does not support this type of file</translation>
    </message>
    <message>
        <source>Súbor %1 sa nenašiel.</source>
        <translation>The file %1 was not found.</translation>
    </message>
    <message>
        <source>%1 je priečinok, nie súbor databázy.</source>
        <translation>%1 is a folder, not a database file.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na čítanie.</source>
        <translation>The file %1 cannot be opened for reading.</translation>
    </message>
    <message>
        <source>Do súboru %1 sa nedá zapisovať: je len na čítanie alebo doň nemáte právo zapisovať. Inventúry sa dajú prezerať a tlačiť, nie meniť.</source>
        <translation>The file %1 cannot be written to: it is read-only or you may not write to it. The stocktakings can be viewed and printed, not changed.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je databáza inventúry: heslo je správne, ale súbor nemá tabuľky inventúr (chýba tabuľka %2).</source>
        <translation>The file %1 is not a stocktaking database: the password is right, but the file has no stocktaking tables (the table %2 is missing).</translation>
    </message>
    <message>
        <source>Súbor %1 nie je databáza inventúry, ktorú program pozná: v tabuľke %2 chýba stĺpec %3. Súbor sa nezmenil.</source>
        <translation>The file %1 is not a stocktaking database the program knows: the table %2 lacks the column %3. The file was not changed.</translation>
    </message>
    <message>
        <source>Súbor %1 je poškodený: niektoré jeho časti sa nedajú prečítať. Súbor sa neotvoril ani nezálohoval; obnovte ho zo zálohy (priečinok %2).</source>
        <translation>The file %1 is damaged: some of its parts cannot be read. The file was neither opened nor backed up; restore it from a backup (folder %2).</translation>
    </message>
    <message>
        <source>Súbor %1 je poškodený: niektoré jeho časti sa nedajú prečítať. Nič sa doň nezapísalo ani sa nezálohoval a program ho zatvorí; obnovte ho zo zálohy (priečinok %2).</source>
        <translation>The file %1 is damaged: some of its parts cannot be read. Nothing was written to it or backed up, and the program closes it; restore it from a backup (folder %2).</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá vytvoriť: priečinok %2 neexistuje.</source>
        <translation>The file %1 cannot be created: the folder %2 does not exist.</translation>
    </message>
    <message>
        <source>Databázu sa nepodarilo uložiť ako %1.
%2
Ďalej pracujete s pôvodným súborom %3.</source>
        <translation>The database could not be saved as %1.
%2
You keep working with the original file %3.</translation>
    </message>
    <message>
        <source>Súbor nápovedy sa nenašiel:
%1</source>
        <translation>The help file was not found:
%1</translation>
    </message>
    <message>
        <source>Nápovedu sa nepodarilo otvoriť v prehliadači:
%1</source>
        <translation>The help could not be opened in the browser:
%1</translation>
    </message>
    <message>
        <source>Súbor nie je databáza inventúry alebo má iné heslo.</source>
        <translation>The file is not a stocktaking database or has another password.</translation>
    </message>
    <message>
        <source>Databázový súbor je poškodený.</source>
        <translation>The database file is damaged.</translation>
    </message>
    <message>
        <source>Databázový súbor práve používa iný program. Zatvorte ho a skúste to znova.</source>
        <translation>Another program is using the database file. Close it and try again.</translation>
    </message>
    <message>
        <source>Do databázového súboru nemožno zapisovať: súbor je len na čítanie alebo nemáte právo doň zapisovať.</source>
        <translation>The database file cannot be written to: it is read-only or you may not write to it.</translation>
    </message>
    <message>
        <source>Na disku nie je dosť miesta. Zmeny neboli uložené.</source>
        <translation>There is not enough space on the disk. The changes were not saved.</translation>
    </message>
    <message>
        <source>Databázový súbor sa nedá otvoriť.</source>
        <translation>The database file cannot be opened.</translation>
    </message>
    <message>
        <source>Prístup k databázovému súboru bol odmietnutý.</source>
        <translation>Access to the database file was denied.</translation>
    </message>
    <message>
        <source>Pri čítaní alebo zápise databázového súboru nastala chyba disku.</source>
        <translation>A disk error occurred while reading or writing the database file.</translation>
    </message>
    <message>
        <source>Záznam porušuje pravidlá databázy a nebol uložený.</source>
        <translation>The record breaks the rules of the database and was not saved.</translation>
    </message>
    <message>
        <source>V databáze chýba tabuľka %1.</source>
        <translation>The database lacks the table %1.</translation>
    </message>
    <message>
        <source>V databáze chýba stĺpec %1.</source>
        <translation>The database lacks the column %1.</translation>
    </message>
    <message>
        <source>Chyba databázy.</source>
        <translation>Database error.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: odkaz na súbor vedie v slučke sám na seba, k žiadnemu súboru.</source>
        <translation>The file %1 cannot be opened: the link loops back on itself and leads to no file.</translation>
    </message>
    <message>
        <source>%1 nie je obyčajný súbor (je to rúra, soket alebo zariadenie), nie je to databáza inventúry.</source>
        <translation>%1 is not a regular file (it is a pipe, socket or device); it is not a stocktaking database.</translation>
    </message>
    <message>
        <source>Súbor %1 neexistuje.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 je priečinok, nie databázový súbor.</source>
        <translation>%1 is a folder, not a database file.</translation>
    </message>
    <message>
        <source>Súbor %1 je prázdny, nie je to databáza inventúry.</source>
        <translation>The file %1 is empty; it is not a stocktaking database.</translation>
    </message>
    <message>
        <source>Súbor %1 už existuje.</source>
        <translation>The file %1 already exists.</translation>
    </message>
    <message>
        <source>Nie je otvorená žiadna databáza.</source>
        <translation>No database is open.</translation>
    </message>
    <message>
        <source>Žiadny aktuálny záznam.</source>
        <translation>No current record.</translation>
    </message>
    <message>
        <source>Záznamy nie sú otvorené.</source>
        <translation>The records are not open.</translation>
    </message>
    <message>
        <source>Stĺpec neexistuje.</source>
        <translation>The column does not exist.</translation>
    </message>
    <message>
        <source>Záznam nie je otvorený na úpravu.</source>
        <translation>The record is not open for editing.</translation>
    </message>
    <message>
        <source>Tieto záznamy nemožno meniť.</source>
        <translation>These records cannot be changed.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: do súboru %1 sa nedá zapisovať.</source>
        <translation>Printing failed: the file %1 cannot be written to.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: do priečinka %1 sa nedá zapisovať.</source>
        <translation>Printing failed: the folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: na disku nie je dosť miesta pre súbor %1.</source>
        <translation>Printing failed: there is not enough space on the disk for the file %1.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: súbor %1 sa nedal celý zapísať.</source>
        <translation>Printing failed: the file %1 could not be written whole.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: súbor %1 sa nedal uložiť.</source>
        <translation>Printing failed: the file %1 could not be saved.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: tlačiareň %1 sa nedá použiť.</source>
        <translation>Printing failed: the printer %1 cannot be used.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: výstup tlače sa nedal dokončiť.</source>
        <translation>Printing failed: the print output could not be finished.</translation>
    </message>
    <message>
        <source>Výstupný súbor „%1“ nie je súbor PDF, do ktorého sa dá zapisovať.</source>
        <translation>The output file “%1” is not a PDF file that can be written.</translation>
    </message>
    <message>
        <source>Do súboru „%1“ sa nedá zapisovať.</source>
        <translation>The file “%1” cannot be written to.</translation>
    </message>
    <message>
        <source>Databázový súbor „%1“ neexistuje.</source>
        <translation>The database file “%1” does not exist.</translation>
    </message>
    <message>
        <source>Databázový súbor „%1“ sa nepodarilo otvoriť.</source>
        <translation>The database file “%1” could not be opened.</translation>
    </message>
    <message>
        <source>Správu sa nepodarilo vytlačiť: %1</source>
        <translation>The report could not be printed: %1</translation>
    </message>
    <message>
        <source>Prepínače --new a --print-pdf sa nedajú použiť spolu.</source>
        <translation>The switches --new and --print-pdf cannot be used together.</translation>
    </message>
    <message>
        <source>Pri --new sa nezadáva ďalší súbor: %1</source>
        <translation>--new takes no further file: %1</translation>
    </message>
    <message>
        <source>Pri --print-pdf zadajte práve jeden databázový súbor: --print-pdf VÝSTUP.pdf SÚBOR.mdb</source>
        <translation>With --print-pdf give exactly one database file: --print-pdf OUTPUT.pdf FILE.mdb</translation>
    </message>
    <message>
        <source>Zadajte najviac jeden databázový súbor.</source>
        <translation>Give at most one database file.</translation>
    </message>
    <message>
        <source>Názov databázového súboru musí končiť na .mdb: %1</source>
        <translation>The name of a database file must end in .mdb: %1</translation>
    </message>
    <message>
        <source>Neznámy prepínač: %1</source>
        <translation>Unknown switch: %1</translation>
    </message>
    <message>
        <source>Za prepínačom %1 chýba hodnota.</source>
        <translation>The switch %1 lacks its value.</translation>
    </message>
    <message>
        <source>Prepínač %1 sa zadáva bez hodnoty.</source>
        <translation>The switch %1 takes no value.</translation>
    </message>
    <message>
        <source>Skladovka – inventúra tovaru pre bary a obchody.</source>
        <translation>Skladovka – stocktaking for bars and shops.</translation>
    </message>
    <message>
        <source>Použitie:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>[prepínače]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>
Prepínače:
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>
Argumenty:
</source>
        <translation>
Arguments:
</translation>
    </message>
    <message>
        <source>Zobrazí túto nápovedu k príkazovému riadku.</source>
        <translation>Shows this help on the command line.</translation>
    </message>
    <message>
        <source>Zobrazí verziu programu.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>Vytvorí nový databázový súbor so začiatočnou inventúrou (dnešný dátum, EUR) a skončí. Existujúci súbor neprepíše.</source>
        <translation>Creates a new database file with a starting stocktaking (today&apos;s date, EUR) and exits. An existing file is not overwritten.</translation>
    </message>
    <message>
        <source>Vytlačí výkaz poslednej inventúry zo súboru SÚBOR.mdb do PDF súboru VÝSTUP.pdf (A4 na šírku) bez okna a skončí.</source>
        <translation>Prints the report of the latest stocktaking of FILE.mdb to the PDF file OUTPUT.pdf (A4 landscape) without a window and exits.</translation>
    </message>
    <message>
        <source>Exportuje poslednú inventúru zo súboru SÚBOR.mdb (alebo inventúru dňa z --date) do zošita Excel VÝSTUP.xlsx alebo do súboru CSV VÝSTUP.csv bez okna a skončí.</source>
        <translation>Exports the latest stocktaking of FILE.mdb (or that of the day given by --date) to the Excel workbook OUTPUT.xlsx or the CSV file OUTPUT.csv without a window and exits.</translation>
    </message>
    <message>
        <source>Pri --export: dátum inventúry, ktorá sa exportuje.</source>
        <translation>With --export: the date of the stocktaking to export.</translation>
    </message>
    <message>
        <source>Prenesie databázu staršieho programu (Jet .mdb) STARÝ.mdb do nového súboru NOVÝ.mdb, vypíše počty inventúr a riadkov a skončí. Existujúci súbor neprepíše.</source>
        <translation>Brings the older program&apos;s database (Jet .mdb) OLD.mdb over into the new file NEW.mdb, prints the numbers of stocktakings and rows and exits. An existing file is not overwritten.</translation>
    </message>
    <message>
        <source>Databázový súbor inventúr, ktorý sa otvorí.</source>
        <translation>The stocktaking database file to open.</translation>
    </message>
    <message>
        <source>SÚBOR.mdb</source>
        <translation>FILE.mdb</translation>
    </message>
    <message>
        <source>[SÚBOR.mdb]</source>
        <translation>[FILE.mdb]</translation>
    </message>
    <message>
        <source>VÝSTUP.pdf</source>
        <translation>OUTPUT.pdf</translation>
    </message>
    <message>
        <source>VÝSTUP.xlsx|VÝSTUP.csv</source>
        <translation>OUTPUT.xlsx|OUTPUT.csv</translation>
    </message>
    <message>
        <source>RRRR-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>STARÝ.mdb</source>
        <translation>OLD.mdb</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: nie je to názov súboru.</source>
        <translation>The file “%1” cannot be saved: it is not a file name.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: priečinok „%2“ neexistuje.</source>
        <translation>The file “%1” cannot be saved: the folder “%2” does not exist.</translation>
    </message>
    <message>
        <source>Do súboru „%1“ sa nedá zapisovať (%2). Súbor nebol uložený.</source>
        <translation>The file “%1” cannot be written to (%2). The file was not saved.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: na disku nie je dosť miesta. Súbor nebol uložený.</source>
        <translation>The file “%1” could not be saved: there is not enough space on the disk. The file was not saved.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť (%2). Súbor nebol uložený.</source>
        <translation>The file “%1” could not be saved (%2). The file was not saved.</translation>
    </message>
    <message>
        <source>Inventúru sa nepodarilo exportovať: %1</source>
        <translation>The stocktaking could not be exported: %1</translation>
    </message>
    <message>
        <source>Výstupný súbor musí mať príponu .xlsx alebo .csv: %1</source>
        <translation>The output file must end in .xlsx or .csv: %1</translation>
    </message>
    <message>
        <source>Dátum „%1“ nie je platný dátum v tvare RRRR-MM-DD.</source>
        <translation>“%1” is not a valid date of the form YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Inventúra s dátumom %1 v súbore „%2“ nie je.</source>
        <translation>The file “%2” holds no stocktaking of %1.</translation>
    </message>
    <message>
        <source>Pri --export zadajte práve jeden databázový súbor: --export VÝSTUP.xlsx|VÝSTUP.csv SÚBOR.mdb [--date RRRR-MM-DD]</source>
        <translation>With --export give exactly one database file: --export OUTPUT.xlsx|OUTPUT.csv FILE.mdb [--date YYYY-MM-DD]</translation>
    </message>
    <message>
        <source>Prepínač --export sa nedá použiť spolu s --new ani s --print-pdf.</source>
        <translation>The switch --export cannot be used with --new or --print-pdf.</translation>
    </message>
    <message>
        <source>Prepínač --date sa zadáva len spolu s --export.</source>
        <translation>The switch --date is only given with --export.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: je to priečinok.</source>
        <translation>The file “%1” cannot be saved: it is a folder.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: nie je to obyčajný súbor (je to zariadenie, rúra alebo soket), nič sa doň nezapísalo.</source>
        <translation>The file “%1” cannot be saved: it is not a regular file (it is a device, pipe or socket); nothing was written to it.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: je to odkaz na „%2“, ktorý neexistuje. Zvoľte iný názov.</source>
        <translation>The file “%1” cannot be saved: it is a link to “%2”, which does not exist. Choose another name.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: odkaz na súbor vedie v slučke sám na seba.</source>
        <translation>The file “%1” cannot be saved: the link loops back on itself.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá prepísať: je to súbor „%2“, s ktorým program práve pracuje. Zvoľte iný názov.</source>
        <translation>The file “%1” cannot be overwritten: it is the file “%2” the program is working with. Choose another name.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá prepísať: je to databázový súbor, ktorý by sa tým zničil. Zvoľte iný názov.</source>
        <translation>The file “%1” cannot be overwritten: it is a database file, which would be destroyed. Choose another name.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá prepísať: je len na čítanie.</source>
        <translation>The file “%1” cannot be overwritten: it is read-only.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: na disku nie je dosť miesta. Predchádzajúci súbor toho mena zostal bez zmeny.</source>
        <translation>The file “%1” could not be saved: there is not enough space on the disk. The earlier file of that name is unchanged.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť (%2). Predchádzajúci súbor toho mena zostal bez zmeny.</source>
        <translation>The file “%1” could not be saved (%2). The earlier file of that name is unchanged.</translation>
    </message>
    <message>
        <source>Súbor %1 je prázdny, nie je v ňom žiadna tabuľka.</source>
        <translation>The file %1 is empty; it holds no table.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je tabuľka CSV: očakáva sa textový súbor, v ktorého prvom riadku sú nadpisy stĺpcov oddelené bodkočiarkou, čiarkou alebo tabulátorom.</source>
        <translation>The file %1 is not a CSV table: a text file is expected whose first line holds the column titles, separated by semicolons, commas or tabs.</translation>
    </message>
    <message>
        <source>Súbor %1 má viac ako %2 riadkov. Toľko riadkov sa naraz načítať nedá; rozdeľte ho na menšie súbory.</source>
        <translation>The file %1 has more than %2 lines. That many lines cannot be read at once; split it into smaller files.</translation>
    </message>
    <message>
        <source>%1 nie je obyčajný súbor (je to rúra, soket alebo zariadenie), nedá sa z neho načítať tabuľka.</source>
        <translation>%1 is not a regular file (it is a pipe, socket or device); no table can be read from it.</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (viac ako %2 MB), nie je to cenník na načítanie.</source>
        <translation>The file %1 is too large (over %2 MB); it is not a price list to read.</translation>
    </message>
    <message>
        <source>V prvom riadku súboru %1 chýba stĺpec s názvom tovaru. Prvý riadok má obsahovať nadpisy stĺpcov, napríklad Názov;EAN;Cena (alebo Name;EAN;Price).</source>
        <translation>The first line of the file %1 lacks a column with the name of the goods. The first line should hold the column titles, for example Name;EAN;Price.</translation>
    </message>
    <message>
        <source>Chýba názov tovaru.</source>
        <translation>The name of the goods is missing.</translation>
    </message>
    <message>
        <source>Názov tovaru má menej ako 2 znaky.</source>
        <translation>The name of the goods has fewer than 2 characters.</translation>
    </message>
    <message>
        <source>Kód EAN „%1“ smie obsahovať iba číslice.</source>
        <translation>The EAN code “%1” may hold digits only.</translation>
    </message>
    <message>
        <source>Kód EAN %1 má nesprávnu kontrolnú číslicu.</source>
        <translation>The EAN code %1 has a wrong check digit.</translation>
    </message>
    <message>
        <source>Tovar s kódom EAN %1 už v hárku je.</source>
        <translation>Goods with the EAN code %1 are already in the sheet.</translation>
    </message>
    <message>
        <source>Kód EAN %1 je v súbore už v riadku %2.</source>
        <translation>The EAN code %1 is already in the file on line %2.</translation>
    </message>
    <message>
        <source>Cena „%1“ nie je číslo.</source>
        <translation>The price “%1” is not a number.</translation>
    </message>
    <message>
        <source>Načítať tovar zo súboru</source>
        <translation>Read goods from a file</translation>
    </message>
    <message>
        <source>Cenník CSV, zošit tabuľkového procesora uložte najprv ako CSV (*.csv *.txt);;Všetky súbory (*)</source>
        <translation>Price list CSV, save a spreadsheet as CSV first (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Načítať predaj z pokladne</source>
        <translation>Read the till&apos;s sales</translation>
    </message>
    <message>
        <source>Predaj z pokladne CSV (*.csv *.txt);;Všetky súbory (*)</source>
        <translation>Till sales CSV (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Pridať sa dá riadkov: %1, vynechá sa riadkov: %2.</source>
        <translation>Lines to add: %1, lines left out: %2.</translation>
    </message>
    <message>
        <source>Pridá sa (%1):</source>
        <translation>To be added (%1):</translation>
    </message>
    <message>
        <source>Vynechá sa (%1):</source>
        <translation>Left out (%1):</translation>
    </message>
    <message>
        <source>Zo súboru %1 sa na koniec hárku pridá tovarov: %2. Vynechá sa riadkov: %3 (dôvod je pri každom).</source>
        <translation>From the file %1, goods added at the end of the sheet: %2. Lines left out: %3 (each with its reason).</translation>
    </message>
    <message>
        <source>Názvy dlhšie ako %1 znakov sa skrátia na %1 znakov (riadok %2).</source>
        <translation>Names longer than %1 characters are cut to %1 characters (line %2).</translation>
    </message>
    <message>
        <source>V súbore %1 sú iba nadpisy stĺpcov, žiadny tovar.</source>
        <translation>The file %1 holds only column titles, no goods.</translation>
    </message>
    <message>
        <source>Graf sa nepodarilo uložiť do súboru %1.</source>
        <translation>The chart could not be saved to the file %1.</translation>
    </message>
    <message>
        <source>Hodnoty</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Tovar</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>Najpredávanejšie</source>
        <translation>Best sellers</translation>
    </message>
    <message>
        <source>Rozdiel podľa pokladne</source>
        <translation>Difference from the till</translation>
    </message>
    <message>
        <source>bez dátumu</source>
        <translation>no date</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Poradie</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>nie je v inventúre</source>
        <translation>not in the stocktaking</translation>
    </message>
    <message>
        <source>Rozdiel ks./l.</source>
        <translation>Difference pcs/l</translation>
    </message>
    <message>
        <source>Rozdiel cena</source>
        <translation>Difference value</translation>
    </message>
    <message>
        <source>Hodnoty inventúr</source>
        <translation>Stocktaking values</translation>
    </message>
    <message>
        <source>Hodnota (%1)</source>
        <translation>Value (%1)</translation>
    </message>
    <message>
        <source>Hodnota (v mene inventúry)</source>
        <translation>Value (in the stocktaking&apos;s currency)</translation>
    </message>
    <message>
        <source>Nie je označený žiadny tovar</source>
        <translation>No goods are marked</translation>
    </message>
    <message>
        <source>Tovar: %1</source>
        <translation>Goods: %1</translation>
    </message>
    <message>
        <source>Štart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Príjem</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Predané</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Množstvo (ks./l.)</source>
        <translation>Quantity (pcs/l)</translation>
    </message>
    <message>
        <source>Najpredávanejší tovar, inventúra %1</source>
        <translation>Best-selling goods, stocktaking of %1</translation>
    </message>
    <message>
        <source>Inventúra nemá údaje z pokladne (Predané podľa pokladne)</source>
        <translation>The stocktaking has no figures from the till (Sold by the till)</translation>
    </message>
    <message>
        <source>Najväčšie manko: predané podľa inventúry − podľa pokladne</source>
        <translation>Largest shortfall: sold by the stocktaking − by the till</translation>
    </message>
    <message>
        <source>Prehľad inventúr – %1</source>
        <translation>Stocktaking overview – %1</translation>
    </message>
    <message>
        <source>Uložiť graf ako obrázok PNG</source>
        <translation>Save the chart as a PNG image</translation>
    </message>
    <message>
        <source>Obrázok PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Uložiť graf ako PDF</source>
        <translation>Save the chart as PDF</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>V súbore %1 chýba stĺpec s množstvom alebo s názvom či kódom EAN tovaru. Prvý riadok súboru má mať nadpisy stĺpcov, napríklad Názov;EAN;Množstvo.</source>
        <translation>The file %1 lacks a column with the quantity or with the name or EAN code of the goods. The first line of the file should hold the column titles, for example Name;EAN;Quantity.</translation>
    </message>
    <message>
        <source>Tovar s kódom EAN %1 v inventúre nie je.</source>
        <translation>There are no goods with the EAN code %1 in the stocktaking.</translation>
    </message>
    <message>
        <source>Kód EAN %1 má v inventúre viac riadkov.</source>
        <translation>The EAN code %1 has more than one row in the stocktaking.</translation>
    </message>
    <message>
        <source>Tovar „%1“ v inventúre nie je.</source>
        <translation>The goods “%1” are not in the stocktaking.</translation>
    </message>
    <message>
        <source>Názov „%1“ má v inventúre viac riadkov; zadajte kód EAN.</source>
        <translation>The name “%1” has more than one row in the stocktaking; give the EAN code.</translation>
    </message>
    <message>
        <source>Chýba názov aj kód EAN tovaru.</source>
        <translation>Both the name and the EAN code of the goods are missing.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je číslo.</source>
        <translation>The quantity “%1” is not a number.</translation>
    </message>
    <message>
        <source>Súčet predaného množstva tovaru „%1“ by bol väčší ako najväčšie číslo, ktoré sa dá uložiť.</source>
        <translation>The sold quantity of the goods “%1” would add up to more than the largest number that can be stored.</translation>
    </message>
    <message>
        <source>V súbore %1 sú iba nadpisy stĺpcov, žiadny predaj.</source>
        <translation>The file %1 holds only column titles, no sales.</translation>
    </message>
    <message>
        <source>Zo súboru %1 sa zapíše predaj podľa pokladne pri tovaroch: %2. Vynechá sa riadkov: %3.</source>
        <translation>From the file %1, the till&apos;s sales are written for goods: %2. Lines left out: %3.</translation>
    </message>
    <message>
        <source>Nová inventúra</source>
        <translation>New stocktaking</translation>
    </message>
    <message>
        <source>Vymazať inventúru</source>
        <translation>Delete stocktaking</translation>
    </message>
    <message>
        <source>Peňažná mena</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Prepočítať inventúru</source>
        <translation>Recalculate stocktaking</translation>
    </message>
    <message>
        <source>Úprava štruktúry súboru</source>
        <translation>Upgrade of the file&apos;s structure</translation>
    </message>
    <message>
        <source>Prvé otvorenie dňa</source>
        <translation>First opening of the day</translation>
    </message>
    <message>
        <source>Obnovenie zo zálohy</source>
        <translation>Restore from a backup</translation>
    </message>
    <message>
        <source>neznámy</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Záloha uložená: %1</source>
        <translation>Backup saved: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo uložiť: %1</source>
        <translation>The backup could not be saved: %1</translation>
    </message>
    <message>
        <source>Zálohu súboru %1 sa nepodarilo uložiť: %2

Príkaz sa tým nezastaví, záloha však chýba. Skontrolujte miesto na disku a právo zapisovať do priečinka %3.</source>
        <translation>The backup of the file %1 could not be saved: %2

The command goes on, but the backup is missing. Check the space on the disk and your right to write to the folder %3.</translation>
    </message>
    <message>
        <source>Priečinok záloh %1 je odkaz na iné miesto; zálohy sa doň nezapisujú.</source>
        <translation>The backup folder %1 is a link to another place; no backups are written to it.</translation>
    </message>
    <message>
        <source>Priečinok záloh %1 sa nedá vytvoriť ani do neho zapisovať.</source>
        <translation>The backup folder %1 can neither be created nor written to.</translation>
    </message>
    <message>
        <source>Zálohu %1 sa nepodarilo otvoriť: %2</source>
        <translation>The backup %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>Súbor %1 nie je záloha databázy inventúr.</source>
        <translation>The file %1 is not a backup of a stocktaking database.</translation>
    </message>
    <message>
        <source>Súbor %1 zatiaľ nemá žiadne zálohy.</source>
        <translation>The file %1 has no backups yet.</translation>
    </message>
    <message>
        <source>Nahradiť súbor %1 zálohou z %2?

Terajší obsah súboru sa najprv uloží ako ďalšia záloha, takže obnovenie sa dá vrátiť.</source>
        <translation>Replace the file %1 with the backup of %2?

The file&apos;s present content is first saved as another backup, so the restore can be undone.</translation>
    </message>
    <message>
        <source>Súbor %1 sa neobnovil: zálohu jeho terajšieho obsahu sa nepodarilo uložiť (%2).</source>
        <translation>The file %1 was not restored: the backup of its present content could not be saved (%2).</translation>
    </message>
    <message>
        <source>Súbor %1 sa zo zálohy neobnovil: %2
Súbor zostal, ako bol.</source>
        <translation>The file %1 was not restored from the backup: %2
The file is as it was.</translation>
    </message>
    <message>
        <source>Súbor %1 má otvorený iný program; obnoviť ho teraz nemožno.</source>
        <translation>Another program has the file %1 open; it cannot be restored now.</translation>
    </message>
    <message>
        <source>Súbor obnovený zo zálohy z %1</source>
        <translation>File restored from the backup of %1</translation>
    </message>
    <message>
        <source>Zobrazená je záloha: dá sa len prezerať a tlačiť. Upravovať môžete až po jej obnovení (Databáza → Obnoviť zo zálohy...).</source>
        <translation>A backup is shown: it can only be viewed and printed. You can edit it once it is restored (Database → Restore from backup...).</translation>
    </message>
    <message>
        <source>%1 (záloha %2)</source>
        <translation>%1 (backup of %2)</translation>
    </message>
    <message>
        <source>Zobrazená je záloha z %1, len na prezeranie a tlač.</source>
        <translation>The backup of %1 is shown, for viewing and printing only.</translation>
    </message>
    <message>
        <source>Zálohy súboru %1 v priečinku %2</source>
        <translation>Backups of the file %1 in the folder %2</translation>
    </message>
    <message>
        <source>
a v priečinku %1</source>
        <translation>
and in the folder %1</translation>
    </message>
    <message>
        <source>Dátum a čas</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Pred príkazom</source>
        <translation>Before the command</translation>
    </message>
    <message>
        <source>Inventúry</source>
        <translation>Stocktakings</translation>
    </message>
    <message>
        <source>Posledná inventúra</source>
        <translation>Latest stocktaking</translation>
    </message>
    <message>
        <source>Riadky</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Súbor %1 nie je databáza Jet (.mdb) alebo je poškodený tak, že sa nedá prečítať. Nová databáza nevznikla.</source>
        <translation>The file %1 is not a Jet database (.mdb) or is damaged beyond reading. No new database was made.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá prečítať. Nová databáza nevznikla.</source>
        <translation>The file %1 cannot be read. No new database was made.</translation>
    </message>
    <message>
        <source>Súbor %1 je databáza Jet, ale nie databáza inventúr: nemá tabuľky Skladovka, Harok ani Bar. Nová databáza nevznikla.</source>
        <translation>The file %1 is a Jet database, but not a stocktaking database: it has none of the tables Skladovka, Harok and Bar. No new database was made.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je celá databáza inventúr: %2. Nová databáza nevznikla.</source>
        <translation>The file %1 is not a whole stocktaking database: %2. No new database was made.</translation>
    </message>
    <message>
        <source>chýba tabuľka %1</source>
        <translation>the table %1 is missing</translation>
    </message>
    <message>
        <source>v tabuľke %1 chýba stĺpec %2</source>
        <translation>the table %1 lacks the column %2</translation>
    </message>
    <message>
        <source>v tabuľke %1 chýbajú stĺpce %2</source>
        <translation>the table %1 lacks the columns %2</translation>
    </message>
    <message>
        <source>stĺpec %2 v tabuľke %1 má iný typ údajov</source>
        <translation>the column %2 of the table %1 has another data type</translation>
    </message>
    <message>
        <source>Tabuľka %1 v súbore %2 sa nedá prečítať: súbor je poškodený. Nová databáza nevznikla.</source>
        <translation>The table %1 in the file %2 cannot be read: the file is damaged. No new database was made.</translation>
    </message>
    <message>
        <source>Záznam č. %1 tabuľky %2 (strana %3 súboru, %4. záznam na strane) sa nedá prečítať: súbor %5 je poškodený. Nová databáza nevznikla.</source>
        <translation>Record no. %1 of the table %2 (page %3 of the file, record %4 on the page) cannot be read: the file %5 is damaged. No new database was made.</translation>
    </message>
    <message>
        <source>Tabuľka %1 sa nedá prečítať celá: záznam č. %2 z %3 chýba, súbor %4 je poškodený alebo neúplný. Nová databáza nevznikla.</source>
        <translation>The table %1 cannot be read whole: record no. %2 of %3 is missing; the file %4 is damaged or incomplete. No new database was made.</translation>
    </message>
    <message>
        <source>Strana %2 súboru %4 s údajmi tabuľky %1 sa nedá prečítať (za záznamom č. %3): súbor je poškodený. Nová databáza nevznikla.</source>
        <translation>Page %2 of the file %4, holding data of the table %1, cannot be read (after record no. %3): the file is damaged. No new database was made.</translation>
    </message>
    <message>
        <source>Súbor %1 je poškodený alebo nie je databáza staršieho programu. Prečítané pred chybou: inventúry %2, riadky %3. Nová databáza nevznikla.</source>
        <translation>The file %1 is damaged or is not a database of the older program. Read before the error: stocktakings %2, rows %3. No new database was made.</translation>
    </message>
    <message>
        <source>Záznam č. %1 tabuľky %2 (strana %3 súboru, %4. záznam na strane) má v stĺpci %5 hodnotu, ktorá nie je číslo: súbor %6 je poškodený. Nová databáza nevznikla.</source>
        <translation>Record no. %1 of the table %2 (page %3 of the file, record %4 on the page) holds a value in the column %5 that is not a number: the file %6 is damaged. No new database was made.</translation>
    </message>
    <message>
        <source>Skrátené názvy dlhšie ako %2 znakov: %1.</source>
        <translation>Names longer than %2 characters cut: %1.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá vytvoriť: priečinok %2 neexistuje. Nová databáza nevznikla.</source>
        <translation>The file %1 cannot be created: the folder %2 does not exist. No new database was made.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá vytvoriť: %2 Nová databáza nevznikla.</source>
        <translation>The file %1 cannot be created: %2 No new database was made.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať. Nová databáza nevznikla.</source>
        <translation>The file %1 could not be written. No new database was made.</translation>
    </message>
    <message>
        <source>Prenesené inventúry: %1, riadky: %2. Nová databáza: %3</source>
        <translation>Stocktakings brought over: %1, rows: %2. New database: %3</translation>
    </message>
    <message>
        <source>Pri --import-jet zadajte starý a nový súbor: --import-jet STARÝ.mdb NOVÝ.mdb</source>
        <translation>With --import-jet give the old and the new file: --import-jet OLD.mdb NEW.mdb</translation>
    </message>
    <message>
        <source>Importovať starú databázu</source>
        <translation>Import an old database</translation>
    </message>
    <message>
        <source>Uložiť prenesenú databázu ako</source>
        <translation>Save the database brought over as</translation>
    </message>
    <message>
        <source>Otvoriť</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Nová databáza</source>
        <translation>New database</translation>
    </message>
    <message>
        <source>Uložiť ako</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Nastavenie tlačiarne</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Zobrazenie pred tlačou</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Hárok na sčítanie</source>
        <translation>Count sheet</translation>
    </message>
    <message>
        <source>Exportovať inventúru</source>
        <translation>Export the stocktaking</translation>
    </message>
    <message>
        <source>Zošit Excel (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (oddelené bodkočiarkou) (*.csv)</source>
        <translation>CSV (semicolon-separated) (*.csv)</translation>
    </message>
    <message>
        <source>Panel nástrojov</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Dôvod</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>;;Všetky súbory (*)</source>
        <translation>;;All files (*)</translation>
    </message>
    <message>
        <source>Áno</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pridať novú položku na sklade
Pridať položku</source>
        <translation>Add a new item to the stock
Add item</translation>
    </message>
    <message>
        <source>Upraviť názov a cenu  položky
Upraviť položku</source>
        <translation>Edit the name and price of the item
Edit item</translation>
    </message>
    <message>
        <source>Vymazať označenú položku zo skladu
Vymazať položku</source>
        <translation>Delete the marked item from the stock
Delete item</translation>
    </message>
    <message>
        <source>Zadať údaje o množstve na sklade
Údaj o množstve</source>
        <translation>Enter the quantities in stock
Quantities</translation>
    </message>
    <message>
        <source>Opakovane prepočítať inventúru
Prepočítať inventúru</source>
        <translation>Recalculate the stocktaking again
Recalculate stocktaking</translation>
    </message>
    <message>
        <source>Hľadať položku
Hľadať položku</source>
        <translation>Find an item
Find item</translation>
    </message>
    <message>
        <source>Informácie o obchode</source>
        <translation>About the shop</translation>
    </message>
    <message>
        <source>Domovská stránka autora programu</source>
        <translation>The program author&apos;s home page</translation>
    </message>
    <message>
        <source>Skenovaním pripočítať kus ku koncovému množstvu
Počítanie skenerom</source>
        <translation>Add one piece to the end quantity by scanning
Scanner counting</translation>
    </message>
    <message>
        <source>Pridať na koniec hárku tovar z cenníka v súbore CSV
Načítať tovar zo súboru</source>
        <translation>Add goods from a CSV price list at the end of the sheet
Read goods from a file</translation>
    </message>
    <message>
        <source>Vytlačiť zobrazený hárok na ručné sčítanie tovaru
Hárok na sčítanie</source>
        <translation>Print the sheet shown for counting the goods by hand
Count sheet</translation>
    </message>
    <message>
        <source>Grafy a tabuľky celej série inventúr
Prehľad inventúr</source>
        <translation>Charts and tables of the whole series of stocktakings
Stocktaking overview</translation>
    </message>
    <message>
        <source>Zapísať predaj podľa pokladne z jej súboru CSV do poslednej inventúry
Predaj z pokladne</source>
        <translation>Write the till&apos;s sales from its CSV file into the latest stocktaking
Till sales</translation>
    </message>
    <message>
        <source>Tlač zobrazenej inventúry
Tlač</source>
        <translation>Print the stocktaking shown
Print</translation>
    </message>
    <message>
        <source>Uložiť zobrazenú inventúru do zošita Excel alebo súboru CSV
Exportovať</source>
        <translation>Save the stocktaking shown to an Excel workbook or a CSV file
Export</translation>
    </message>
    <message>
        <source>Uložiť databázu pod novým názvom</source>
        <translation>Save the database under a new name</translation>
    </message>
    <message>
        <source>Zobraziť alebo skryť panel nástrojov
Panel nástrojov</source>
        <translation>Show or hide the toolbar
Toolbar</translation>
    </message>
    <message>
        <source>Zobraziť alebo skryť stavový riadok
Stavový riadok</source>
        <translation>Show or hide the status bar
Status bar</translation>
    </message>
    <message>
        <source>Vytvoriť nový databázový súbor inventúr
Nová databáza</source>
        <translation>Create a new stocktaking database file
New database</translation>
    </message>
    <message>
        <source>Otvoriť databázu
Otvoriť</source>
        <translation>Open a database
Open</translation>
    </message>
    <message>
        <source>Preniesť databázu staršieho programu (Jet .mdb) do nového súboru
Importovať starú databázu</source>
        <translation>Bring the older program&apos;s database (Jet .mdb) over into a new file
Import an old database</translation>
    </message>
    <message>
        <source>Otvoriť tento súbor</source>
        <translation>Open this file</translation>
    </message>
    <message>
        <source>Informácie o programe
O programe</source>
        <translation>About the program
About</translation>
    </message>
    <message>
        <source>Prezrieť zálohy databázy alebo ju obnoviť zo zálohy
Obnoviť zo zálohy</source>
        <translation>View the database&apos;s backups or restore it from one
Restore from backup</translation>
    </message>
    <message>
        <source>Inventúra %1</source>
        <translation>Stocktaking %1</translation>
    </message>
    <message>
        <source>Skladovka – inventúra pre bary a obchody</source>
        <translation>Skladovka – stocktaking for bars and shops</translation>
    </message>
    <message>
        <source>Stránka %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>Hárok na sčítanie – inventúra %1</source>
        <translation>Count sheet – stocktaking %1</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>ks./l.</source>
        <translation>pcs/l</translation>
    </message>
    <message>
        <source>počítadlo</source>
        <translation>counter</translation>
    </message>
    <message>
        <source>Sčítal(a):</source>
        <translation>Counted by:</translation>
    </message>
    <message>
        <source>Skontroloval(a):</source>
        <translation>Checked by:</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Obchod:</source>
        <translation>Shop:</translation>
    </message>
    <message>
        <source>Mena:</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <source>Inventúra</source>
        <translation>Stocktaking</translation>
    </message>
    <message>
        <source>inventura</source>
        <translation>stocktaking</translation>
    </message>
    <message>
        <source>prehlad-%1</source>
        <translation>overview-%1</translation>
    </message>
    <message>
        <source>hodnoty</source>
        <translation>values</translation>
    </message>
    <message>
        <source>tovar</source>
        <translation>goods</translation>
    </message>
    <message>
        <source>najpredavanejsie</source>
        <translation>best-sellers</translation>
    </message>
    <message>
        <source>pokladna</source>
        <translation>till</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cena za j.</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Štart množstvo</source>
        <translation>Start quantity</translation>
    </message>
    <message>
        <source>Príjem množstvo</source>
        <translation>Received quantity</translation>
    </message>
    <message>
        <source>Koniec množstvo</source>
        <translation>End quantity</translation>
    </message>
    <message>
        <source>Predané podľa pokladne</source>
        <translation>Sold by the till</translation>
    </message>
    <message>
        <source>Každý sken pripočíta 1 ku koncu tovaru, N*kód pripočíta N, -1*kód jeden odoberie. Ctrl+Z vráti posledný sken.</source>
        <translation>Each scan adds 1 to the goods&apos; end, N*code adds N, -1*code takes one away. Ctrl+Z undoes the last scan.</translation>
    </message>
    <message>
        <source>Počet pred * sa nedá prečítať: sken %1 sa nezapočítal.</source>
        <translation>The count before * cannot be read: the scan %1 was not counted.</translation>
    </message>
    <message>
        <source>Nie je otvorená žiadna databáza: sken %1 sa nezapočítal.</source>
        <translation>No database is open: the scan %1 was not counted.</translation>
    </message>
    <message>
        <source>Zobrazená je záloha: sken %1 sa nezapočítal.</source>
        <translation>A backup is shown: the scan %1 was not counted.</translation>
    </message>
    <message>
        <source>Počíta sa iba v poslednej inventúre: sken %1 sa nezapočítal.</source>
        <translation>Counting works in the latest stocktaking only: the scan %1 was not counted.</translation>
    </message>
    <message>
        <source>%1 je stav počítadla, skenerom sa nepočíta: sken sa nezapočítal.</source>
        <translation>%1 is a counter reading, not counted by the scanner: the scan was not counted.</translation>
    </message>
    <message>
        <source>%1: koniec je %2 ks./l., nie je čo odobrať: sken sa nezapočítal.</source>
        <translation>%1: the end is %2 pcs/l, there is nothing to take away: the scan was not counted.</translation>
    </message>
    <message>
        <source>Kód %1 nie je v hárku ani medzi neznámymi kódmi: nie je čo odobrať.</source>
        <translation>The code %1 is neither in the sheet nor among the unknown codes: there is nothing to take away.</translation>
    </message>
    <message>
        <source>Kód %1 v hárku nie je: v zozname Neznáme kódy %2×.</source>
        <translation>The code %1 is not in the sheet: in the list Unknown codes %2×.</translation>
    </message>
    <message>
        <source>Kód %1 už v zozname Neznáme kódy nie je.</source>
        <translation>The code %1 is no longer in the list Unknown codes.</translation>
    </message>
    <message>
        <source>Sken %1 sa započíta, keď sa zatvorí otvorené okno.</source>
        <translation>The scan %1 is counted once the open window is closed.</translation>
    </message>
    <message>
        <source>Sken vrátený. %1</source>
        <translation>Scan undone. %1</translation>
    </message>
    <message>
        <source>Nie je čo vrátiť: v tomto počítaní nebol žiadny sken.</source>
        <translation>Nothing to undo: there was no scan in this counting.</translation>
    </message>
    <message>
        <source>Sken sa dá vrátiť iba v poslednej inventúre.</source>
        <translation>A scan can only be undone in the latest stocktaking.</translation>
    </message>
    <message>
        <source>Tovar skenu už v hárku nie je: sken sa nedá vrátiť.</source>
        <translation>The scan&apos;s goods are no longer in the sheet: the scan cannot be undone.</translation>
    </message>
    <message>
        <source>Neznáme kódy</source>
        <translation>Unknown codes</translation>
    </message>
    <message>
        <source>Kód EAN</source>
        <translation>EAN code</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Pridať ako tovar...</source>
        <translation>Add as goods...</translation>
    </message>
    <message>
        <source>Priradiť kód</source>
        <translation>Assign code</translation>
    </message>
    <message>
        <source>Kód pridajte ako nový tovar (Enter), alebo označte v hárku tovar bez kódu a stlačte Priradiť kód.</source>
        <translation>Add the code as new goods (Enter), or mark goods without a code in the sheet and press Assign code.</translation>
    </message>
    <message>
        <source>Kód %1 priradený tovaru %2: koniec %3 %4</source>
        <translation>The code %1 is assigned to %2: end %3 %4</translation>
    </message>
    <message>
        <source>Označte v hárku tovar bez kódu EAN, ktorému kód %1 patrí.</source>
        <translation>Mark the goods without an EAN code in the sheet that the code %1 belongs to.</translation>
    </message>
    <message>
        <source>%1 už má kód EAN %2: označte tovar bez kódu.</source>
        <translation>%1 already has the EAN code %2: mark goods without a code.</translation>
    </message>
    <message>
        <source>Vrátiť posledný sken počítania
Vrátiť sken</source>
        <translation>Undo the last scan of the counting
Undo scan</translation>
    </message>
    <message>
        <source>Nespočítané: %1</source>
        <translation>Not counted: %1</translation>
    </message>
    <message>
        <source>Nespočítané: %1 z %2</source>
        <translation>Not counted: %1 of %2</translation>
    </message>
    <message>
        <source>Všetky položky hárku sú spočítané.</source>
        <translation>Every item of the sheet is counted.</translation>
    </message>
    <message>
        <source>Označiť ďalšiu položku, ktorej koniec ešte nie je spočítaný
Nespočítané</source>
        <translation>Mark the next item whose end is not counted yet
Not counted</translation>
    </message>
    <message>
        <source>Jednotka môže mať najviac %1 znakov (napríklad ks, l, kg, fľ., bal.).</source>
        <translation>A unit may have at most %1 characters (for example pcs, l, kg, btl., pack).</translation>
    </message>
    <message>
        <source>Porcia je množstvo jednotky tovaru, ktoré odoberie jeden predaj v pokladni: číslo väčšie ako 0 (napríklad 0,04 pri litri), alebo pri jednotke l či kg aj miera ako 4 cl. Prázdna znamená celú jednotku.</source>
        <translation>The portion is how much of the goods' unit one till sale takes: a number above 0 (for example 0.04 of a litre), or with the unit l or kg a measure such as 4 cl. Empty means a whole unit.</translation>
    </message>
    <message>
        <source>Jednotka „%1“ je dlhšia ako %2 znakov.</source>
        <translation>The unit “%1” is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Porciu „%1“ nemožno prepočítať na jednotku „%2“ tovaru „%3“; zadajte tovaru jednotku (l, kg) alebo porciu.</source>
        <translation>The portion “%1” cannot be turned into the unit “%2” of the goods “%3”; give the goods a unit (l, kg) or a portion.</translation>
    </message>
    <message>
        <source>Názov „%1“ sa podobá na viac tovarov: %2. Priraďte ho zadaním kódu EAN v pokladni.</source>
        <translation>The name “%1” is like several goods: %2. Give it an EAN code in the till.</translation>
    </message>
    <message>
        <source>Tovar „%2“, ku ktorému je „%1“ priradený, v inventúre nie je.</source>
        <translation>The goods “%2” that “%1” is given to are not in the stocktaking.</translation>
    </message>
    <message>
        <source>Nové priradenia názvov z pokladne k tovaru (%1):</source>
        <translation>New till names given to goods (%1):</translation>
    </message>
    <message>
        <source>Potvrdiť a zapamätať nové priradenia</source>
        <translation>Confirm and remember the new names</translation>
    </message>
    <message>
        <source>Niektoré názvy z pokladne sa priradia k tovaru až po potvrdení (riadkov: %1); súbor si priradenia zapamätá pre ďalšie načítania.</source>
        <translation>Some till names are given to goods only once confirmed (lines: %1); the file remembers them for the next imports.</translation>
    </message>
    <message>
        <source>Názov v pokladni</source>
        <translation>Name in the till</translation>
    </message>
    <message>
        <source>Porcia</source>
        <translation>Portion</translation>
    </message>
    <message>
        <source>Predané v pokladni</source>
        <translation>Sold in the till</translation>
    </message>
    <message>
        <source>Bez predaja v pokladni</source>
        <translation>No sale in the till</translation>
    </message>
    <message>
        <source>Nastaviť, zmeniť alebo odstrániť vlastné heslo súboru
Heslo súboru</source>
        <translation>Set, change or remove the file&apos;s own password
File password</translation>
    </message>
    <message>
        <source>Nesprávne heslo alebo poškodený súbor: %1</source>
        <translation>Wrong password or damaged file: %1</translation>
    </message>
    <message>
        <source>Heslo súboru</source>
        <translation>File password</translation>
    </message>
    <message>
        <source>Súbor %1 má vlastné heslo. Zadajte ho:</source>
        <translation>The file %1 has a password of its own. Enter it:</translation>
    </message>
    <message>
        <source>Nesprávne heslo alebo poškodený súbor. Pokus %1 z %2.</source>
        <translation>Wrong password or damaged file. Try %1 of %2.</translation>
    </message>
    <message>
        <source>Kľúčenka pracovnej plochy neodpovedá: heslo sa nedá zapamätať a program sa naň opýta pri každom otvorení.</source>
        <translation>The desktop&apos;s keyring does not answer: the password can&apos;t be remembered, and the program asks for it at every opening.</translation>
    </message>
    <message>
        <source>Heslo súboru %1 sa do kľúčenky neuložilo: kľúčenka pracovnej plochy neodpovedá. Program sa naň opýta pri každom otvorení.</source>
        <translation>The password of the file %1 was not kept in the keyring: the desktop&apos;s keyring does not answer. The program asks for it at every opening.</translation>
    </message>
    <message>
        <source>Heslo súboru %1</source>
        <translation>Password of the file %1</translation>
    </message>
    <message>
        <source>Súbor nemá vlastné heslo: je zašifrovaný kľúčom, ktorý pozná každá inštalácia programu, takže ho prečíta každý, kto má tento program.</source>
        <translation>The file has no password of its own: it is encrypted with a key every installation of the program knows, so anyone who has this program can read it.</translation>
    </message>
    <message>
        <source>Súbor má vlastné heslo: bez neho sa neotvorí. Zabudnuté heslo sa nedá obnoviť.</source>
        <translation>The file has a password of its own: it does not open without it. A forgotten password can&apos;t be recovered.</translation>
    </message>
    <message>
        <source>Heslo musí mať aspoň %1 znakov.</source>
        <translation>The password must have at least %1 characters.</translation>
    </message>
    <message>
        <source>Heslá sa nezhodujú: zadajte rovnaké heslo dvakrát.</source>
        <translation>The passwords differ: enter the same password twice.</translation>
    </message>
    <message>
        <source>Sila hesla: prikrátke (aspoň %1 znakov)</source>
        <translation>Password strength: too short (at least %1 characters)</translation>
    </message>
    <message>
        <source>Sila hesla: slabé</source>
        <translation>Password strength: weak</translation>
    </message>
    <message>
        <source>Sila hesla: stredné</source>
        <translation>Password strength: fair</translation>
    </message>
    <message>
        <source>Sila hesla: silné</source>
        <translation>Password strength: strong</translation>
    </message>
    <message>
        <source>Odstrániť vlastné heslo súboru %1?
Súbor potom prečíta každý, kto má tento program.</source>
        <translation>Remove the own password of the file %1?
Anyone who has this program can then read the file.</translation>
    </message>
    <message>
        <source>Heslo súboru %1 je nastavené. Zálohy urobené odteraz majú nové heslo; staršie zálohy sa otvárajú heslom, ktoré mal súbor vtedy.</source>
        <translation>The password of the file %1 is set. Backups made from now on have the new password; older backups open with the password the file had then.</translation>
    </message>
    <message>
        <source>Súbor %1 už nemá vlastné heslo.</source>
        <translation>The file %1 no longer has a password of its own.</translation>
    </message>
    <message>
        <source>Heslo súboru %1 sa nezmenilo: %2
Súbor zostal s doterajším heslom.</source>
        <translation>The password of the file %1 did not change: %2
The file keeps its password so far.</translation>
    </message>
    <message>
        <source>Nový súbor %1 môže mať vlastné heslo. Bez neho ho prečíta každý, kto má tento program.</source>
        <translation>The new file %1 may have a password of its own. Without one, anyone who has this program can read it.</translation>
    </message>
    <message>
        <source>Bez hesla</source>
        <translation>No password</translation>
    </message>
    <message>
        <source>iné heslo</source>
        <translation>another password</translation>
    </message>
    <message>
        <source>Záloha %1 má iné heslo, ako má súbor teraz (heslo, ktoré mal súbor vtedy). Zadajte ho:</source>
        <translation>The backup %1 has another password than the file has now (the password the file had then). Enter it:</translation>
    </message>
    <message>
        <source>Súbor %1 sa predvoleným kľúčom neotvorí: buď má vlastné heslo (zadajte ho cez --password-fd alebo na termináli, alebo ho uložte v kľúčenke pri otvorení v okne), alebo nie je databázou inventúr či je poškodený.</source>
        <translation>The file %1 does not open with the default key: either it has a password of its own (give it with --password-fd or on the terminal, or keep it in the keyring when opening it in the window), or it is no stocktaking database or is damaged.</translation>
    </message>
    <message>
        <source>Heslo súboru %1: </source>
        <translation>Password of the file %1: </translation>
    </message>
    <message>
        <source>Heslo nového súboru %1 (Enter: bez hesla): </source>
        <translation>Password of the new file %1 (Enter: none): </translation>
    </message>
    <message>
        <source>Heslo ešte raz: </source>
        <translation>Password again: </translation>
    </message>
    <message>
        <source>Heslo sa nedá prečítať z deskriptora %1: %2</source>
        <translation>The password can&apos;t be read from descriptor %1: %2</translation>
    </message>
    <message>
        <source>Prečíta heslo súboru z deskriptora súboru N (prvý riadok). Heslo sa nikdy nezadáva ako argument ani v prostredí.</source>
        <translation>Reads the file&apos;s password from file descriptor N (its first line). A password is never given as an argument or in the environment.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Prepínač --password-fd platí iba s --print-pdf, --export, --check-invoice, --import-jet alebo --new.</source>
        <translation>The switch --password-fd works only with --print-pdf, --export, --check-invoice, --import-jet or --new.</translation>
    </message>
    <message>
        <source>Prepínač --password-fd potrebuje číslo deskriptora súboru, nie „%1“.</source>
        <translation>The switch --password-fd needs the number of a file descriptor, not “%1”.</translation>
    </message>
    <message>
        <source>Inventúrny súpis</source>
        <translation>Inventory list</translation>
    </message>
    <message>
        <source>Inventarizačný zápis</source>
        <translation>Inventory record</translation>
    </message>
    <message>
        <source>%1 č. %2</source>
        <translation>%1 no. %2</translation>
    </message>
    <message>
        <source>Účtovná jednotka:</source>
        <translation>Business:</translation>
    </message>
    <message>
        <source>Sídlo, miesto podnikania:</source>
        <translation>Registered seat, place of business:</translation>
    </message>
    <message>
        <source>IČO, DIČ, IČ DPH:</source>
        <translation>Company ID, tax ID, VAT ID:</translation>
    </message>
    <message>
        <source>platiteľ DPH</source>
        <translation>VAT payer</translation>
    </message>
    <message>
        <source>neplatiteľ DPH</source>
        <translation>not a VAT payer</translation>
    </message>
    <message>
        <source>Druh inventúry:</source>
        <translation>Kind of stocktaking:</translation>
    </message>
    <message>
        <source>fyzická inventúra: počítanie, meranie, váženie</source>
        <translation>physical count: counting, measuring, weighing</translation>
    </message>
    <message>
        <source>Inventúra ku dňu:</source>
        <translation>Stocktaking as of:</translation>
    </message>
    <message>
        <source>Začiatok inventúry:</source>
        <translation>Count started:</translation>
    </message>
    <message>
        <source>Koniec inventúry:</source>
        <translation>Count ended:</translation>
    </message>
    <message>
        <source>Hmotne zodpovedná osoba:</source>
        <translation>Person materially responsible:</translation>
    </message>
    <message>
        <source>Inventúru vykonali:</source>
        <translation>Counted by:</translation>
    </message>
    <message>
        <source>Ocenenie:</source>
        <translation>Valuation:</translation>
    </message>
    <message>
        <source>nákupnými cenami, ako sú zadané v programe (%1)</source>
        <translation>at purchase prices as entered in the program (%1)</translation>
    </message>
    <message>
        <source>nákupnými cenami bez DPH, ako sú zadané v programe (%1)</source>
        <translation>at purchase prices without VAT as entered in the program (%1)</translation>
    </message>
    <message>
        <source>Stav inventúry:</source>
        <translation>State of the stocktaking:</translation>
    </message>
    <message>
        <source>neuzavretá</source>
        <translation>not closed</translation>
    </message>
    <message>
        <source>Uzavretá dňa %1</source>
        <translation>Closed on %1</translation>
    </message>
    <message>
        <source>Znovu otvorená dňa %1, dôvod: %2</source>
        <translation>Reopened on %1, reason: %2</translation>
    </message>
    <message>
        <source>Starší súbor: údaje o obchode, o inventúre, miesta a nákupné ceny v ňom ešte nie sú; polia sú prázdne.</source>
        <translation>Older file: it holds no shop details, stocktaking details, places or purchase prices yet; those fields are empty.</translation>
    </message>
    <message>
        <source>Č.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>EAN</source>
        <translation>EAN</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Spočítané</source>
        <translation>Counted</translation>
    </message>
    <message>
        <source>množstvo</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>Nákupná</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>cena</source>
        <translation>price</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>v nák. cenách</source>
        <translation>at purchase</translation>
    </message>
    <message>
        <source>Účtovný</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Skutočný</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>stav</source>
        <translation>state</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Úbytok</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>v norme</source>
        <translation>within norm</translation>
    </message>
    <message>
        <source>Manko</source>
        <translation>Shortage</translation>
    </message>
    <message>
        <source>Prebytok</source>
        <translation>Surplus</translation>
    </message>
    <message>
        <source>Úbytok v n.</source>
        <translation>Norm loss</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Miesto: %1</source>
        <translation>Place: %1</translation>
    </message>
    <message>
        <source>Miesto neuvedené</source>
        <translation>No place given</translation>
    </message>
    <message>
        <source>Spolu %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Spolu za inventúru</source>
        <translation>Total of the stocktaking</translation>
    </message>
    <message>
        <source>Prenos z predchádzajúcej strany</source>
        <translation>Carried from the previous page</translation>
    </message>
    <message>
        <source>Prenos na ďalšiu stranu</source>
        <translation>Carried to the next page</translation>
    </message>
    <message>
        <source>Položky bez nákupnej ceny – neocenené, nie sú v súčtoch</source>
        <translation>Goods without a purchase price – not valued, not in the totals</translation>
    </message>
    <message>
        <source>neocenené</source>
        <translation>not valued</translation>
    </message>
    <message>
        <source>Nespočítané položky</source>
        <translation>Goods not counted</translation>
    </message>
    <message>
        <source>nespočítané</source>
        <translation>not counted</translation>
    </message>
    <message>
        <source>bez stavu</source>
        <translation>no state</translation>
    </message>
    <message>
        <source>Zistenia k oceneniu zásob:</source>
        <translation>Findings on the valuation of the stock:</translation>
    </message>
    <message>
        <source>Poznámky (poškodený, exspirovaný, neobrátkový tovar):</source>
        <translation>Notes (damaged, expired, slow-moving goods):</translation>
    </message>
    <message>
        <source>Podpis:</source>
        <translation>Signature:</translation>
    </message>
    <message>
        <source>Inventúru vykonal(a):</source>
        <translation>Counted by:</translation>
    </message>
    <message>
        <source>Schválil(a):</source>
        <translation>Approved by:</translation>
    </message>
    <message>
        <source>Účtovný stav = počiatočný stav + príjem − predaj podľa pokladne.</source>
        <translation>Book state = start + received − sold by the till.</translation>
    </message>
    <message>
        <source>Účtovný stav = stav podľa predchádzajúcej inventúry + príjem: predaj z pokladne nie je načítaný.</source>
        <translation>Book state = the previous count + received: the till's sales were not read.</translation>
    </message>
    <message>
        <source>Pri položkách označených * nie je načítaný predaj z pokladne: ich účtovný stav = stav podľa predchádzajúcej inventúry + príjem.</source>
        <translation>For goods marked * the till's sales were not read: their book state = the previous count + received.</translation>
    </message>
    <message>
        <source>Prirodzený úbytok v norme: najviac norma (%) z počiatočného stavu a príjmu; norma tovaru, inak jeho miesta. Zvyšok schodku je manko.</source>
        <translation>Natural loss within the norm: at most the norm (%) of the start and what was received; the goods' norm, else their place's. The rest of a shortfall is a shortage.</translation>
    </message>
    <message>
        <source>Príjem podľa faktúr:</source>
        <translation>Receipts by invoices:</translation>
    </message>
    <message>
        <source>%1, faktúra č. %2 z %3</source>
        <translation>%1, invoice no. %2 of %3</translation>
    </message>
    <message>
        <source>%1 (dobropis)</source>
        <translation>%1 (credit note)</translation>
    </message>
    <message>
        <source>Prirodzený úbytok v norme spolu:</source>
        <translation>Natural loss within the norm in total:</translation>
    </message>
    <message>
        <source>Manko spolu:</source>
        <translation>Shortage in total:</translation>
    </message>
    <message>
        <source>Prebytok spolu:</source>
        <translation>Surplus in total:</translation>
    </message>
    <message>
        <source>Položky bez nákupnej ceny: %1. Záznam ich uvádza na konci bez ocenenia a do súčtov nie sú zahrnuté.</source>
        <translation>Goods without a purchase price: %1. The record lists them at the end, not valued and not in the totals.</translation>
    </message>
    <message>
        <source>Nespočítané položky: %1. Záznam ich uvádza na konci.</source>
        <translation>Goods not counted: %1. The record lists them at the end.</translation>
    </message>
    <message>
        <source>Uložiť ako PDF/A...</source>
        <translation>Save as PDF/A...</translation>
    </message>
    <message>
        <source>Uložiť archívnu kópiu záznamu vo formáte PDF/A-1b</source>
        <translation>Save an archive copy of the record as PDF/A-1b</translation>
    </message>
    <message>
        <source>Uložiť archívnu kópiu (PDF/A)</source>
        <translation>Save archive copy (PDF/A)</translation>
    </message>
    <message>
        <source>Dokument PDF/A (*.pdf)</source>
        <translation>PDF/A document (*.pdf)</translation>
    </message>
    <message>
        <source>supis</source>
        <translation>list</translation>
    </message>
    <message>
        <source>zapis</source>
        <translation>record</translation>
    </message>
    <message>
        <source>Zobraziť, vytlačiť alebo uložiť inventúrny súpis zobrazenej inventúry
Inventúrny súpis</source>
        <translation>Show, print or save the inventory list of the displayed stocktaking
Inventory list</translation>
    </message>
    <message>
        <source>Zobraziť, vytlačiť alebo uložiť inventarizačný zápis zobrazenej inventúry
Inventarizačný zápis</source>
        <translation>Show, print or save the inventory record of the displayed stocktaking
Inventory record</translation>
    </message>
    <message>
        <source>Pri --print-pdf: čo sa vytlačí: supis (inventúrny súpis), zapis (inventarizačný zápis), harok (hárok na sčítanie) alebo vykaz (výkaz, predvolený).</source>
        <translation>With --print-pdf: what is printed: supis (inventory list), zapis (inventory record), harok (count sheet) or vykaz (the report, the default).</translation>
    </message>
    <message>
        <source>supis|zapis|harok|vykaz</source>
        <translation>supis|zapis|harok|vykaz</translation>
    </message>
    <message>
        <source>Pri --export a --print-pdf: dátum inventúry, ktorá sa exportuje alebo vytlačí.</source>
        <translation>With --export and --print-pdf: the date of the stocktaking exported or printed.</translation>
    </message>
    <message>
        <source>Neznámy záznam „%1“: zadajte supis, zapis, harok alebo vykaz.</source>
        <translation>Unknown record "%1": give supis, zapis, harok or vykaz.</translation>
    </message>
    <message>
        <source>Prepínač --record sa zadáva len spolu s --print-pdf.</source>
        <translation>The switch --record is given only with --print-pdf.</translation>
    </message>
    <message>
        <source>Prepínač --date sa zadáva len spolu s --export alebo --print-pdf.</source>
        <translation>The switch --date is given only with --export or --print-pdf.</translation>
    </message>
    <message>
        <source>Vytlačí poslednú inventúru zo súboru SÚBOR.mdb (alebo inventúru dňa z --date) do PDF súboru VÝSTUP.pdf bez okna a skončí; čo sa vytlačí, určí --record.</source>
        <translation>Prints the latest stocktaking of SÚBOR.mdb (or the one of the day given by --date) to the PDF file VÝSTUP.pdf without a window and exits; --record chooses what is printed.</translation>
    </message>
    <message>
        <source>V súbore chýbajú %1 (starší súbor alebo ešte nezadané): polia sú prázdne.</source>
        <translation>The file lacks %1 (an older file, or not entered yet): the fields are empty.</translation>
    </message>
    <message>
        <source>údaje o obchode</source>
        <translation>the shop's details</translation>
    </message>
    <message>
        <source>údaje o inventúre</source>
        <translation>the stocktaking's details</translation>
    </message>
    <message>
        <source>nákupné ceny</source>
        <translation>purchase prices</translation>
    </message>
    <message>
        <source>Telefóny v sieti obchodu počítajú tovar do poslednej inventúry
Počítanie cez mobil</source>
        <translation>Phones on the shop&apos;s network count goods into the latest stocktaking
Counting from phones</translation>
    </message>
    <message>
        <source>Súčty počtov z mobilov zapísať ako koncové množstvá
Prevziať počty</source>
        <translation>Write the sums of the phones&apos; counts as the end quantities
Take counts over</translation>
    </message>
    <message>
        <source>Prevziať počty</source>
        <translation>Take counts over</translation>
    </message>
    <message>
        <source>Certifikát pre počítanie cez mobil sa nedá vytvoriť ani prečítať: %1</source>
        <translation>The certificate for counting from phones can be neither made nor read: %1</translation>
    </message>
    <message>
        <source>Počítač nemá adresu v miestnej sieti obchodu. Pripojte ho k sieti (Wi-Fi), do ktorej sa pripájajú telefóny, a skúste znova.</source>
        <translation>This PC has no address in the shop&apos;s local network. Connect it to the network (Wi-Fi) the phones use and try again.</translation>
    </message>
    <message>
        <source>Počítanie cez mobil sa nedá spustiť na adrese %1: %2</source>
        <translation>Counting from phones cannot start on the address %1: %2</translation>
    </message>
    <message>
        <source>Naskenujte QR kód telefónom pripojeným k tej istej sieti. Prehliadač sa raz opýta na certifikát: porovnajte jeho odtlačok s odtlačkom nižšie a pokračujte. Každý telefón potrebuje vlastný kód: po pripojení telefónu sa kód zmení.</source>
        <translation>Scan the QR code with a phone on the same network. The browser asks about the certificate once: compare its fingerprint with the one below and go on. Each phone needs a code of its own: the code changes once a phone has connected.</translation>
    </message>
    <message>
        <source>Adresa na napísanie: %1</source>
        <translation>Address to type: %1</translation>
    </message>
    <message>
        <source>Odtlačok certifikátu (SHA-256):
%1</source>
        <translation>Certificate fingerprint (SHA-256):
%1</translation>
    </message>
    <message>
        <source>Počítanie cez mobil je zastavené: telefóny sa nepripoja a nič neodošlú.</source>
        <translation>Counting from phones is stopped: no phone connects or sends anything.</translation>
    </message>
    <message>
        <source>Pripojené telefóny</source>
        <translation>Phones connected</translation>
    </message>
    <message>
        <source>Počty z mobilov</source>
        <translation>Counts from phones</translation>
    </message>
    <message>
        <source>Počíta</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Since</translation>
    </message>
    <message>
        <source>Počty</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Kto počítal</source>
        <translation>Counted by</translation>
    </message>
    <message>
        <source>Miesto</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Z mobilov zatiaľ neprišli žiadne počty.</source>
        <translation>No counts have come from phones yet.</translation>
    </message>
    <message>
        <source>Súčty počtov z mobilov sa zapíšu ako koncové množstvá %1 položiek (pred tým sa urobí záloha). Pokračovať?</source>
        <translation>The sums of the phones&apos; counts will be written as the end quantities of %1 items (a backup is made first). Go on?</translation>
    </message>
    <message>
        <source>Zmazať počet %1 tovaru %2, ktorý zadal %3?</source>
        <translation>Delete the count %1 of %2 entered by %3?</translation>
    </message>
    <message>
        <source>Ukončiť počítanie na telefóne, kde počíta %1? Jeho počty zostanú v súbore.</source>
        <translation>End counting on the phone where %1 counts? Its counts stay in the file.</translation>
    </message>
    <message>
        <source>Počty z mobilov: %1 položiek, %2 záznamov</source>
        <translation>Counts from phones: %1 items, %2 records</translation>
    </message>
    <message>
        <source>IČO musí mať 8 číslic, zadané je „%1“.</source>
        <translation>The company ID (IČO) must have 8 digits; “%1” was entered.</translation>
    </message>
    <message>
        <source>IČO %1 nemá správnu kontrolnú číslicu: posledná číslica by mala byť %2. Skontrolujte, prosím, číslice IČO.</source>
        <translation>The company ID (IČO) %1 has a wrong check digit: the last digit should be %2. Please check the digits.</translation>
    </message>
    <message>
        <source>DIČ musí mať 10 číslic, zadané je „%1“.</source>
        <translation>The tax ID (DIČ) must have 10 digits; “%1” was entered.</translation>
    </message>
    <message>
        <source>IČ DPH sa píše ako SK a 10 číslic (napríklad SK2020123456), zadané je „%1“.</source>
        <translation>The VAT ID (IČ DPH) is SK followed by 10 digits (for example SK2020123456); “%1” was entered.</translation>
    </message>
    <message>
        <source>IČ DPH %1 nezodpovedá DIČ %2: IČ DPH je SK a číslice DIČ.</source>
        <translation>The VAT ID %1 does not match the tax ID %2: the VAT ID is SK followed by the digits of the tax ID.</translation>
    </message>
    <message>
        <source>Platiteľ DPH musí mať vyplnené IČ DPH.</source>
        <translation>A VAT payer must have a VAT ID (IČ DPH).</translation>
    </message>
    <message>
        <source>Koniec inventúry (%1) je skôr ako jej začiatok (%2).</source>
        <translation>The end of the stocktaking (%1) is before its start (%2).</translation>
    </message>
    <message>
        <source>Norma prirodzeného úbytku je percento od 0 do 100, zadané je „%1“.</source>
        <translation>The natural loss norm is a percentage from 0 to 100; “%1” was entered.</translation>
    </message>
    <message>
        <source>Inventúra je uzavretá a nedá sa meniť. Ak ju treba opraviť, otvorte ju v menu Inventúra/Otvoriť uzavretú inventúru....</source>
        <translation>The stocktaking is closed and cannot be changed. To correct it, open it with Stocktaking/Reopen closed stocktaking....</translation>
    </message>
    <message>
        <source>Inventúra zo dňa %1 je uzavretá (dňa %2) a nedá sa meniť. Ak ju treba opraviť, otvorte ju v menu Inventúra/Otvoriť uzavretú inventúru....</source>
        <translation>The stocktaking of %1 was closed on %2 and cannot be changed. To correct it, open it with Stocktaking/Reopen closed stocktaking....</translation>
    </message>
    <message>
        <source>%1 (uzavretá)</source>
        <translation>%1 (closed)</translation>
    </message>
    <message>
        <source>%1 – miesto: %2</source>
        <translation>%1 – place: %2</translation>
    </message>
    <message>
        <source>Chýba začiatok a koniec inventúry alebo zodpovedná osoba (Údaje o inventúre).</source>
        <translation>The start and end of the count or the responsible person are missing (Stocktaking details).</translation>
    </message>
    <message>
        <source>Inventúra zo dňa %1 je uzavretá dňa %2.</source>
        <translation>The stocktaking of %1 was closed on %2.</translation>
    </message>
    <message>
        <source>Nespočítané položky: %1 (napríklad %2).</source>
        <translation>Rows not counted: %1 (for example %2).</translation>
    </message>
    <message>
        <source>Norma prirodzeného úbytku v percentách pre miesto
Normy úbytku</source>
        <translation>The natural loss norm of a place in percent
Loss norms</translation>
    </message>
    <message>
        <source>Nákupná cena musí byť číslo (bez DPH), alebo nechajte pole prázdne.</source>
        <translation>The purchase price must be a number (without VAT), or leave the field empty.</translation>
    </message>
    <message>
        <source>Nákupná cena „%1“ nie je číslo od 0 vyššie.</source>
        <translation>The purchase price “%1” is not a number of 0 or more.</translation>
    </message>
    <message>
        <source>Otvoriť uzavretú inventúru na opravu, s dôvodom
Otvoriť uzavretú inventúru</source>
        <translation>Reopen a closed stocktaking for a correction, with a reason
Reopen closed stocktaking</translation>
    </message>
    <message>
        <source>Položky bez nákupnej ceny: %1 (napríklad %2). V súpise nebudú ocenené.</source>
        <translation>Rows without a purchase price: %1 (for example %2). The count list will not value them.</translation>
    </message>
    <message>
        <source>Položky so záporným stavom: %1 (napríklad %2).</source>
        <translation>Rows with a negative stock: %1 (for example %2).</translation>
    </message>
    <message>
        <source>Upozornenia:</source>
        <translation>Warnings:</translation>
    </message>
    <message>
        <source>Uzavrieť inventúru zo dňa %1?

Uzavretú inventúru už nemožno meniť, kým ju s uvedením dôvodu znova neotvoríte.</source>
        <translation>Close the stocktaking of %1?

A closed stocktaking cannot be changed until you reopen it, giving a reason.</translation>
    </message>
    <message>
        <source>Uzavrieť môžete iba poslednú inventúru.</source>
        <translation>Only the latest stocktaking can be closed.</translation>
    </message>
    <message>
        <source>Uzavrieť poslednú inventúru: potom sa už nedá meniť
Uzavrieť inventúru</source>
        <translation>Close the latest stocktaking: it cannot be changed afterwards
Close stocktaking</translation>
    </message>
    <message>
        <source>Zadajte dôvod, prečo sa uzavretá inventúra otvára. Zostane zapísaný v databáze.</source>
        <translation>Enter why the closed stocktaking is reopened. It stays recorded in the database.</translation>
    </message>
    <message>
        <source>Zadajte miesto, napríklad Bar alebo Sklad.</source>
        <translation>Enter a place, for example Bar or Store room.</translation>
    </message>
    <message>
        <source>Začiatok a koniec inventúry, zodpovedná osoba, kto počítal, poznámky
Údaje o inventúre</source>
        <translation>Start and end of the count, responsible person, counters, notes
Stocktaking details</translation>
    </message>
    <message>
        <source>bez miesta</source>
        <translation>no place</translation>
    </message>
    <message>
        <source>„%1“ nie je dátum a čas. Zadajte ich, napríklad 31.1.2027 22:00.</source>
        <translation>“%1” is not a date and time. Enter them, for example 31.1.2027 22:00.</translation>
    </message>
    <message>
        <source>%1: zobrazená inventúra je uzavretá, sken sa nezapočítal.</source>
        <translation>%1: the stocktaking shown is closed; the scan was not counted.</translation>
    </message>
</context>
<context>
    <name>Res</name>
    <message>
        <source>Načítať príjem z faktúry...</source>
        <translation>Read receipts from an invoice...</translation>
    </message>
    <message>
        <source>Príjem z faktúry</source>
        <translation>Receipts from an invoice</translation>
    </message>
    <message>
        <source>Tovar pre označený riadok:</source>
        <translation>Goods of the marked line:</translation>
    </message>
    <message>
        <source>&amp;Inventúra</source>
        <translation>&amp;Stocktaking</translation>
    </message>
    <message>
        <source>&amp;Nová inventúra...	Ctrl+Shift+N</source>
        <translation>&amp;New stocktaking...	Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Vymazať inventúru...</source>
        <translation>&amp;Delete stocktaking...</translation>
    </message>
    <message>
        <source>Upraviť &amp;dátum...</source>
        <translation>Edit d&amp;ate...</translation>
    </message>
    <message>
        <source>Ú&amp;pravy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Zobraziť</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>I&amp;nfo</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Skladovka, verzia %1
Inventúra pre bary a obchody

Copyright © Korvant</source>
        <translation>Skladovka, version %1
Stocktaking for bars and shops

Copyright © Korvant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prehľad inventúr</source>
        <translation>Stocktaking overview</translation>
    </message>
    <message>
        <source>Kopírovať tabuľku</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Tlačiť...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Uložiť ako PNG...</source>
        <translation>Save as PNG...</translation>
    </message>
    <message>
        <source>Uložiť ako PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Inventúra:</source>
        <translation>Stocktake:</translation>
    </message>
    <message>
        <source>Nová inventúra</source>
        <translation>New stocktaking</translation>
    </message>
    <message>
        <source>Vymazať inventúru</source>
        <translation>Delete stocktaking</translation>
    </message>
    <message>
        <source>Upraviť dátum</source>
        <translation>Edit date</translation>
    </message>
    <message>
        <source>Ceny v:</source>
        <translation>Prices:</translation>
    </message>
    <message>
        <source>Údaje o množstvách</source>
        <translation>Quantities</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Príjem množstvo:</source>
        <translation>Quantity in:</translation>
    </message>
    <message>
        <source>Koniec množstvo:</source>
        <translation>End quantity:</translation>
    </message>
    <message>
        <source>Cena za j.:</source>
        <translation>Unit price:</translation>
    </message>
    <message>
        <source>Štart množstvo:</source>
        <translation>Start quantity:</translation>
    </message>
    <message>
        <source>ks./l.</source>
        <translation>pcs/l</translation>
    </message>
    <message>
        <source>Stav počítadla</source>
        <translation>Counter reading</translation>
    </message>
    <message>
        <source>Predané podľa
pokladne:</source>
        <translation>Sold by
the till:</translation>
    </message>
    <message>
        <source>Údaje o tovare</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>Názov tovaru:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Kód EAN:</source>
        <translation>EAN code:</translation>
    </message>
    <message>
        <source>Cena tovaru:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Nastavenie dátumu inventúry</source>
        <translation>Date of the stocktaking</translation>
    </message>
    <message>
        <source>Informácie o obchode</source>
        <translation>About the shop</translation>
    </message>
    <message>
        <source>Meno a adresa  obchodu:</source>
        <translation>Name and address of the shop:</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Add item</translation>
    </message>
    <message>
        <source>Hľadať položku</source>
        <translation>Find item</translation>
    </message>
    <message>
        <source>Hľadať</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Ukončiť hľadanie</source>
        <translation>Stop searching</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nastavenie - peňažná mena</source>
        <translation>Settings - currency</translation>
    </message>
    <message>
        <source>Aktuálny hárok je v mene:</source>
        <translation>The current sheet is in:</translation>
    </message>
    <message>
        <source>Načítanie zo súboru</source>
        <translation>Reading from a file</translation>
    </message>
    <message>
        <source>Pridá sa:</source>
        <translation>To be added:</translation>
    </message>
    <message>
        <source>Vynechá sa:</source>
        <translation>Left out:</translation>
    </message>
    <message>
        <source>Obnoviť zo zálohy</source>
        <translation>Restore from backup</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Obnoviť...</source>
        <translation>Restore...</translation>
    </message>
    <message>
        <source>Späť na súbor</source>
        <translation>Back to the file</translation>
    </message>
    <message>
        <source>&amp;Databáza</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>Nová databáza...</source>
        <translation>New database...</translation>
    </message>
    <message>
        <source>&amp;Otvoriť ...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>Uložiť ako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Exportovať...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Obnoviť zo zálohy...</source>
        <translation>Restore from backup...</translation>
    </message>
    <message>
        <source>Importovať starú databázu...</source>
        <translation>Import an old database...</translation>
    </message>
    <message>
        <source>Tlačiť...	Ctrl+P</source>
        <translation>Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>Zobrazenie pred tlačou</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Nastavenie tlačiarne...</source>
        <translation>Printer setup...</translation>
    </message>
    <message>
        <source>Tlačiť hárok na sčítanie...</source>
        <translation>Print count sheet...</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Úpravy</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Pridať položku..	Ctrl+N</source>
        <translation>Add item...	Ctrl+N</translation>
    </message>
    <message>
        <source>Upraviť položku...	Ctrl+E</source>
        <translation>Edit item...	Ctrl+E</translation>
    </message>
    <message>
        <source>Vymazať položku	Delete</source>
        <translation>Delete item	Delete</translation>
    </message>
    <message>
        <source>Načítať tovar zo súboru...</source>
        <translation>Read goods from a file...</translation>
    </message>
    <message>
        <source>Načítať predaj z pokladne...</source>
        <translation>Read the till&apos;s sales...</translation>
    </message>
    <message>
        <source>Peňažná mena</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Prepočítať inventúru</source>
        <translation>Recalculate stocktaking</translation>
    </message>
    <message>
        <source>Hľadať položku... 	Ctrl+F</source>
        <translation>Find item...	Ctrl+F</translation>
    </message>
    <message>
        <source>Počítanie skenerom	Ctrl+K</source>
        <translation>Scanner counting	Ctrl+K</translation>
    </message>
    <message>
        <source>Panel nástrojov</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Stavový riadok</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Prehľad inventúr	Ctrl+G</source>
        <translation>Stocktaking overview	Ctrl+G</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>O programe...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Nápoveda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Inventúra na www</source>
        <translation>Stocktaking on the web</translation>
    </message>
    <message>
        <source>O obchode</source>
        <translation>About the shop</translation>
    </message>
    <message>
        <source>Pripravené</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>VEĽ</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>POSUN</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Bez názvu</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Naposledy otvorený súbor</source>
        <translation>Recent file</translation>
    </message>
    <message>
        <source>Vrátiť posledný sken	Ctrl+Z</source>
        <translation>Undo the last scan	Ctrl+Z</translation>
    </message>
    <message>
        <source>Nespočítané	F8</source>
        <translation>Not counted	F8</translation>
    </message>
    <message>
        <source>Jednotka:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Porcia:</source>
        <translation>Portion:</translation>
    </message>
    <message>
        <source>jednotky na 1 predaj v pokladni</source>
        <translation>of the unit per till sale</translation>
    </message>
    <message>
        <source>Heslo súboru</source>
        <translation>File password</translation>
    </message>
    <message>
        <source>Nové heslo:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Heslo ešte raz:</source>
        <translation>Password again:</translation>
    </message>
    <message>
        <source>Zapamätať v kľúčenke</source>
        <translation>Remember in the keyring</translation>
    </message>
    <message>
        <source>Nastaviť heslo</source>
        <translation>Set password</translation>
    </message>
    <message>
        <source>Odstrániť heslo</source>
        <translation>Remove password</translation>
    </message>
    <message>
        <source>Otvoriť</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Heslo súboru...</source>
        <translation>File password...</translation>
    </message>
    <message>
        <source>Tlačiť inventúrny súpis...</source>
        <translation>Print inventory list...</translation>
    </message>
    <message>
        <source>Tlačiť inventarizačný zápis...</source>
        <translation>Print inventory record...</translation>
    </message>
    <message>
        <source>% (prázdne: bez normy)</source>
        <translation>% (empty: no norm)</translation>
    </message>
    <message>
        <source>% (prázdne: norma miesta)</source>
        <translation>% (empty: the place’s norm)</translation>
    </message>
    <message>
        <source>&amp;Otvoriť uzavretú inventúru...</source>
        <translation>&amp;Reopen closed stocktaking...</translation>
    </message>
    <message>
        <source>&amp;Uzavrieť inventúru...</source>
        <translation>&amp;Close stocktaking...</translation>
    </message>
    <message>
        <source>DIČ:</source>
        <translation>Tax ID (DIČ):</translation>
    </message>
    <message>
        <source>Dôvod otvorenia:</source>
        <translation>Reason for reopening:</translation>
    </message>
    <message>
        <source>Hmotne zodpovedná osoba:</source>
        <translation>Person materially responsible:</translation>
    </message>
    <message>
        <source>Inventúru vykonali (jedno meno na riadok):</source>
        <translation>Counted by (one name per line):</translation>
    </message>
    <message>
        <source>IČ DPH:</source>
        <translation>VAT ID (IČ DPH):</translation>
    </message>
    <message>
        <source>IČO:</source>
        <translation>Company ID (IČO):</translation>
    </message>
    <message>
        <source>Koniec inventúry:</source>
        <translation>Count ended:</translation>
    </message>
    <message>
        <source>Miesto:</source>
        <translation>Place:</translation>
    </message>
    <message>
        <source>Norma prirodzeného úbytku podľa miesta</source>
        <translation>Natural loss norm by place</translation>
    </message>
    <message>
        <source>Norma úbytku:</source>
        <translation>Loss norm:</translation>
    </message>
    <message>
        <source>Normy úbytku podľa &amp;miesta...</source>
        <translation>Loss norms by &amp;place...</translation>
    </message>
    <message>
        <source>Nákupná cena:</source>
        <translation>Purchase price:</translation>
    </message>
    <message>
        <source>Otvoriť uzavretú inventúru</source>
        <translation>Reopen closed stocktaking</translation>
    </message>
    <message>
        <source>Platiteľ DPH</source>
        <translation>VAT payer</translation>
    </message>
    <message>
        <source>Poznámky (poškodený, expirovaný, neobrátkový tovar):</source>
        <translation>Notes (damaged, expired, slow-moving goods):</translation>
    </message>
    <message>
        <source>Sídlo (miesto podnikania):</source>
        <translation>Registered seat (place of business):</translation>
    </message>
    <message>
        <source>Začiatok inventúry:</source>
        <translation>Count started:</translation>
    </message>
    <message>
        <source>bez DPH</source>
        <translation>without VAT</translation>
    </message>
    <message>
        <source>dátum a čas, napr. 31.1.2027 22:00</source>
        <translation>date and time, e.g. 31.1.2027 22:00</translation>
    </message>
    <message>
        <source>Údaje o &amp;inventúre...</source>
        <translation>Stocktaking deta&amp;ils...</translation>
    </message>
    <message>
        <source>Údaje o inventúre</source>
        <translation>Stocktaking details</translation>
    </message>
    <message>
        <source>Počítanie cez &amp;mobil...</source>
        <translation>Counting from &amp;phones...</translation>
    </message>
    <message>
        <source>Prevziať počty z mobilov</source>
        <translation>Take counts over from phones</translation>
    </message>
    <message>
        <source>Počítanie cez mobil</source>
        <translation>Counting from phones</translation>
    </message>
    <message>
        <source>Počítanie naslepo (telefóny neukážu množstvá)</source>
        <translation>Blind counting (phones show no quantities)</translation>
    </message>
    <message>
        <source>Ukončiť na telefóne</source>
        <translation>End on the phone</translation>
    </message>
    <message>
        <source>Zmazať počet</source>
        <translation>Delete count</translation>
    </message>
    <message>
        <source>Prevziať počty</source>
        <translation>Take counts over</translation>
    </message>
    <message>
        <source>Zastaviť a zavrieť</source>
        <translation>Stop and close</translation>
    </message>
    <message>
        <source>Počítanie</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Na počítači otvorte Úpravy → Počítanie cez mobil... a naskenujte QR kód týmto telefónom.</source>
        <translation>On the PC open Edit → Counting from phones... and scan the QR code with this phone.</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Začať počítať</source>
        <translation>Start counting</translation>
    </message>
    <message>
        <source>Tento kód už neplatí. Naskenujte nový QR kód na počítači.</source>
        <translation>This code is no longer valid. Scan the new QR code on the PC.</translation>
    </message>
    <message>
        <source>Napíšte svoje meno (najviac 60 znakov).</source>
        <translation>Type your name (60 characters at most).</translation>
    </message>
    <message>
        <source>Počítanie na tomto telefóne skončilo. Naskenujte QR kód znova; neodoslané počty sa potom odošlú.</source>
        <translation>Counting on this phone has ended. Scan the QR code again; the counts not sent yet are sent then.</translation>
    </message>
    <message>
        <source>Miesto</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Názov alebo EAN</source>
        <translation>Name or EAN</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Tento prehliadač nevie čítať kódy kamerou. Napíšte EAN alebo názov.</source>
        <translation>This browser cannot read codes with the camera. Type the EAN or the name.</translation>
    </message>
    <message>
        <source>Tovar sa nenašiel.</source>
        <translation>No goods found.</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Množstvo napíšte ako číslo od 0, napríklad 2 alebo 0,3.</source>
        <translation>Type the quantity as a number from 0, for example 2 or 0.3.</translation>
    </message>
    <message>
        <source>V súbore: %1</source>
        <translation>In the file: %1</translation>
    </message>
    <message>
        <source>Spočítané: %1</source>
        <translation>Counted: %1</translation>
    </message>
    <message>
        <source>Moje počty</source>
        <translation>My counts</translation>
    </message>
    <message>
        <source>Vziať späť posledný</source>
        <translation>Take the last back</translation>
    </message>
    <message>
        <source>Neodoslané: %1</source>
        <translation>Not sent: %1</translation>
    </message>
    <message>
        <source>Všetko je odoslané.</source>
        <translation>Everything is sent.</translation>
    </message>
    <message>
        <source>Bez spojenia: počty sa odošlú, keď bude spojenie.</source>
        <translation>No connection: the counts are sent when it is back.</translation>
    </message>
    <message>
        <source>Počet sa neuložil (%1).</source>
        <translation>The count was not stored (%1).</translation>
    </message>
    <message>
        <source>Počíta: %1</source>
        <translation>Counting: %1</translation>
    </message>
</context>
</TS>
