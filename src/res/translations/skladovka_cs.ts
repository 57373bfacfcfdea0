<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk_SK">
<context>
    <name>Column</name>
    <message>
        <source>Tovar</source>
        <translation>Zboží</translation>
    </message>
    <message>
        <source>Kód EAN</source>
        <translation>Kód EAN</translation>
    </message>
    <message>
        <source>Cena za j.</source>
        <translation>Cena za j.</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>za j.</source>
        <translation>za j.</translation>
    </message>
    <message>
        <source>Štart ks./l.</source>
        <translation>Start ks/l</translation>
    </message>
    <message>
        <source>Štart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ks./l.</source>
        <translation>ks/l</translation>
    </message>
    <message>
        <source>Štart cena</source>
        <translation>Start cena</translation>
    </message>
    <message>
        <source>cena</source>
        <translation>cena</translation>
    </message>
    <message>
        <source>Príjem ks./l.</source>
        <translation>Příjem ks/l</translation>
    </message>
    <message>
        <source>Stav p. cena</source>
        <translation>Stav p. cena</translation>
    </message>
    <message>
        <source>Stav počítadla</source>
        <translation>Stav počítadla</translation>
    </message>
    <message>
        <source>Príjem cena</source>
        <translation>Příjem cena</translation>
    </message>
    <message>
        <source>Príjem</source>
        <translation>Příjem</translation>
    </message>
    <message>
        <source>Koniec ks./l.</source>
        <translation>Konec ks/l</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Koniec cena</source>
        <translation>Konec cena</translation>
    </message>
    <message>
        <source>Predané cena</source>
        <translation>Prodáno cena</translation>
    </message>
    <message>
        <source>Predané </source>
        <translation>Prodáno </translation>
    </message>
    <message>
        <source>Predané podľa pokladne</source>
        <translation>Prodáno podle pokladny</translation>
    </message>
    <message>
        <source>Predané podľa</source>
        <translation>Prodáno podle</translation>
    </message>
    <message>
        <source>pokladne</source>
        <translation>pokladny</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Cena spolu stav počítadla</source>
        <translation>Cena celkem stav počítadla</translation>
    </message>
    <message>
        <source>Predané ks./l.</source>
        <translation>Prodáno ks/l</translation>
    </message>
    <message>
        <source>Predané</source>
        <translation>Prodáno</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>Miesto</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Nákupná cena</source>
        <translation>Nákupní cena</translation>
    </message>
    <message>
        <source>Nákupná</source>
        <translation>Nákupní</translation>
    </message>
    <message>
        <source>Norma úbytku %</source>
        <translation>Norma úbytku %</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>úbytku %</source>
        <translation>úbytku %</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>Načítať príjem z faktúry</source>
        <translation>Načíst příjem z faktury</translation>
    </message>
    <message>
        <source>Elektronické faktúry (*.xml *.isdoc *.isdocx);;Všetky súbory (*)</source>
        <translation>Elektronické faktury (*.xml *.isdoc *.isdocx);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: %2</source>
        <translation>Soubor %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Súbor %1 je väčší ako %2 MB; faktúra taká veľká nie je. Nič sa nepridalo.</source>
        <translation>Soubor %1 je větší než %2 MB; tak velká faktura není. Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je XML: %2. Nič sa nepridalo.</source>
        <translation>Soubor %1 není XML: %2. Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>neobsahuje žiadny prvok</source>
        <translation>neobsahuje žádný prvek</translation>
    </message>
    <message>
        <source>Súbor %1 nie je faktúra UBL ani ISDOC (jeho koreňový prvok je %2). Nič sa nepridalo.</source>
        <translation>Soubor %1 není faktura UBL ani ISDOC (jeho kořenový prvek je %2). Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>Súbor %1 obsahuje definíciu typu dokumentu (DTD) alebo entity. Faktúra ich nemá a program ich nečíta. Nič sa nepridalo.</source>
        <translation>Soubor %1 obsahuje definici typu dokumentu (DTD) nebo entity. Faktura je nemá a program je nečte. Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>Faktúra %1 má viac ako %2 riadkov. Nič sa nepridalo.</source>
        <translation>Faktura %1 má více než %2 řádků. Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je čitateľný archív ISDOCX: %2. Nič sa nepridalo.</source>
        <translation>Soubor %1 není čitelný archiv ISDOCX: %2. Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>archív neobsahuje faktúru ISDOC</source>
        <translation>archiv neobsahuje fakturu ISDOC</translation>
    </message>
    <message>
        <source>Archív %1 sa rozbalí na viac ako %2 MB alebo má viac ako %3 súborov. Nič sa nepridalo.</source>
        <translation>Archiv %1 se rozbalí na více než %2 MB nebo má více než %3 souborů. Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>Faktúra %1 nemá číslo (ID). Nič sa nepridalo.</source>
        <translation>Faktura %1 nemá číslo (ID). Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>Faktúra %1 je v mene %2, inventúra je v mene %3. Nič sa nepridalo.</source>
        <translation>Faktura %1 je v měně %2, inventura je v měně %3. Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>Faktúra %2 od dodávateľa %3 (súbor %1) už bola načítaná %4. Nič sa nepridalo.</source>
        <translation>Faktura %2 od dodavatele %3 (soubor %1) už byla načtena %4. Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>Faktúra %1 nemá žiadne riadky.</source>
        <translation>Faktura %1 nemá žádné řádky.</translation>
    </message>
    <message>
        <source>Riadok inventúry, do ktorého mal ísť príjem, medzitým zmizol. Nič sa nepridalo.</source>
        <translation>Řádek inventury, do kterého měl jít příjem, mezitím zmizel. Nic se nepřidalo.</translation>
    </message>
    <message>
        <source>vynechaný</source>
        <translation>vynechaný</translation>
    </message>
    <message>
        <source>riadok nemá množstvo</source>
        <translation>řádek nemá množství</translation>
    </message>
    <message>
        <source>množstvo „%1“ nie je číslo</source>
        <translation>množství „%1“ není číslo</translation>
    </message>
    <message>
        <source>riadok je v inej mene (%1)</source>
        <translation>řádek je v jiné měně (%1)</translation>
    </message>
    <message>
        <source>služba, nie tovar</source>
        <translation>služba, ne zboží</translation>
    </message>
    <message>
        <source>nulové množstvo</source>
        <translation>nulové množství</translation>
    </message>
    <message>
        <source>zľava alebo príplatok, nie tovar</source>
        <translation>sleva nebo příplatek, ne zboží</translation>
    </message>
    <message>
        <source>tovar „%1“ priradený ku kódu v inventúre nie je</source>
        <translation>zboží „%1“ přiřazené ke kódu v inventuře není</translation>
    </message>
    <message>
        <source>podobný názov: potvrďte tovar</source>
        <translation>podobný název: potvrďte zboží</translation>
    </message>
    <message>
        <source>priraďte tovar alebo ho pridajte</source>
        <translation>přiřaďte zboží nebo ho přidejte</translation>
    </message>
    <message>
        <source>zadajte, koľko %2 je v jednom balení %1</source>
        <translation>zadejte, kolik %2 je v jednom balení %1</translation>
    </message>
    <message>
        <source>jednotku %1 nemožno prepočítať na %2: zadajte, koľko %2 je v jednej %1</source>
        <translation>jednotku %1 nelze přepočítat na %2: zadejte, kolik %2 je v jedné %1</translation>
    </message>
    <message>
        <source>priradený</source>
        <translation>přiřazený</translation>
    </message>
    <message>
        <source>nový tovar</source>
        <translation>nové zboží</translation>
    </message>
    <message>
        <source>návrh</source>
        <translation>návrh</translation>
    </message>
    <message>
        <source>bez balenia</source>
        <translation>bez balení</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Na faktúre</source>
        <translation>Na faktuře</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Fakturováno</translation>
    </message>
    <message>
        <source>Nákupná cena za jednotku</source>
        <translation>Nákupní cena za jednotku</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Faktúra %2%5 od %3 zo dňa %4 (súbor %1): priradené riadky %6, nové tovary %7, čaká na vás %8, vynechané %9.</source>
        <translation>Faktura %2%5 od %3 ze dne %4 (soubor %1): přiřazené řádky %6, nové zboží %7, čeká na vás %8, vynechané %9.</translation>
    </message>
    <message>
        <source> (dobropis, príjem sa odpočíta)</source>
        <translation> (dobropis, příjem se odečte)</translation>
    </message>
    <message>
        <source>— nepriradený —</source>
        <translation>— nepřiřazený —</translation>
    </message>
    <message>
        <source>Pridať ako nový tovar</source>
        <translation>Přidat jako nové zboží</translation>
    </message>
    <message>
        <source>Vynechať riadok</source>
        <translation>Vynechat řádek</translation>
    </message>
    <message>
        <source>Jednotiek tovaru v jednej fakturovanej:</source>
        <translation>Jednotek zboží v jedné fakturované:</translation>
    </message>
    <message>
        <source>Počet jednotiek tovaru v balení musí byť číslo väčšie ako 0.</source>
        <translation>Počet jednotek zboží v balení musí být číslo větší než 0.</translation>
    </message>
    <message>
        <source>Nákupná cena: vážený priemer</source>
        <translation>Nákupní cena: vážený průměr</translation>
    </message>
    <message>
        <source>Nákupná cena: posledná cena</source>
        <translation>Nákupní cena: poslední cena</translation>
    </message>
    <message>
        <source>Pri --check-invoice zadajte faktúru a súbor inventúry: --check-invoice FAKTÚRA SÚBOR.mdb</source>
        <translation>U --check-invoice zadejte fakturu a soubor inventury: --check-invoice FAKTURA SOUBOR.mdb</translation>
    </message>
    <message>
        <source>Vypíše, ako by sa FAKTÚRA načítala do príjmu poslednej inventúry súboru; nič nezmení. Návratový kód 0: všetky riadky priradené, 3: niektoré nie, 1: faktúra odmietnutá.</source>
        <translation>Vypíše, jak by se FAKTURA načetla do příjmu poslední inventury souboru; nic nezmění. Návratový kód 0: všechny řádky přiřazené, 3: některé ne, 1: faktura odmítnuta.</translation>
    </message>
    <message>
        <source>FAKTÚRA</source>
        <translation>FAKTURA</translation>
    </message>
    <message>
        <source>Pridať do príjmu poslednej inventúry tovar z elektronickej faktúry dodávateľa (UBL, ISDOC)
Príjem z faktúry</source>
        <translation>Přidat do příjmu poslední inventury zboží z elektronické faktury dodavatele (UBL, ISDOC)
Příjem z faktury</translation>
    </message>
    <message>
        <source>Dátum: zadajte dátum, napríklad %1, prípadne aj s časom, napríklad %2.</source>
        <translation>Datum: zadejte datum, například %1, případně i s časem, například %2.</translation>
    </message>
    <message>
        <source>Skladovka</source>
        <translation>Skladovka</translation>
    </message>
    <message>
        <source>%1: zrušené, nič sa nezmenilo.</source>
        <translation>%1: zrušeno, nic se nezměnilo.</translation>
    </message>
    <message>
        <source>Začať novú inventúru: konce poslednej sa prenesú ako jej štart
Nová inventúra</source>
        <translation>Začít novou inventuru: konce poslední se přenesou jako její start
Nová inventura</translation>
    </message>
    <message>
        <source>Vymazať poslednú inventúru
Vymazať inventúru</source>
        <translation>Smazat poslední inventuru
Smazat inventuru</translation>
    </message>
    <message>
        <source>Zmeniť dátum poslednej inventúry
Upraviť dátum</source>
        <translation>Změnit datum poslední inventury
Upravit datum</translation>
    </message>
    <message>
        <source>Nemáte otvorený žiadny databázový súbor. 
Najprv otvorte súbor inventúry v menu Databáza/Otvoriť... !</source>
        <translation>Nemáte otvorený žádný databázový soubor. 
Nejprve otevřete soubor inventury v nabídce Databáze/Otevřít... !</translation>
    </message>
    <message>
        <source>Upravovať môžete iba poslednú inventúru.</source>
        <translation>Upravovat můžete jen poslední inventuru.</translation>
    </message>
    <message>
        <source>Upravovať dátum môžete iba v poslednej inventúre.</source>
        <translation>Datum můžete upravit jen v poslední inventuře.</translation>
    </message>
    <message>
        <source>Nemožno vymazať štartovaciu inventúru.</source>
        <translation>Úvodní inventuru nelze smazat.</translation>
    </message>
    <message>
        <source>Vymazať môžete iba poslednú inventúru.</source>
        <translation>Smazat můžete jen poslední inventuru.</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať zobrazenú inventúru?</source>
        <translation>Opravdu chcete smazat zobrazenou inventuru?</translation>
    </message>
    <message>
        <source>Databáza neobsahuje žiadnu inventúru, z ktorej by sa dala vytvoriť nová. Nová inventúra sa nevytvorila.</source>
        <translation>Databáze neobsahuje žádnou inventuru, ze které by se dala vytvořit nová. Nová inventura se nevytvořila.</translation>
    </message>
    <message>
        <source>Databáza neobsahuje žiadnu inventúru. Položku nie je kam pridať.</source>
        <translation>Databáze neobsahuje žádnou inventuru. Položku není kam přidat.</translation>
    </message>
    <message>
        <source>Skutočne chcete vymazať tento druh tovaru?</source>
        <translation>Opravdu chcete smazat tento druh zboží?</translation>
    </message>
    <message>
        <source>Inventúrny hárok neosahuje hľadaný tovar.</source>
        <translation>Inventurní list neobsahuje hledané zboží.</translation>
    </message>
    <message>
        <source>Tovar s kódom EAN %1 v hárku nie je. Pridať ho?</source>
        <translation>Zboží s kódem EAN %1 v listu není. Přidat ho?</translation>
    </message>
    <message>
        <source>Stav počítadla sa skenerom nepočíta.</source>
        <translation>Stav počítadla se skenerem nepočítá.</translation>
    </message>
    <message>
        <source>%1: koniec %2 %3</source>
        <translation>%1: konec %2 %3</translation>
    </message>
    <message>
        <source>Počítanie skenerom: každé načítanie kódu pripočíta 1 ku koncovému množstvu (N*kód pripočíta N).</source>
        <translation>Počítání skenerem: každé načtení kódu přičte 1 ke koncovému množství (N*kód přičte N).</translation>
    </message>
    <message>
        <source>Napíšte názov položky.</source>
        <translation>Napište název položky.</translation>
    </message>
    <message>
        <source>Cena tovaru: zadajte číslo, napríklad 12,50.</source>
        <translation>Cena zboží: zadejte číslo, například 12,50.</translation>
    </message>
    <message>
        <source>%1: zadajte číslo, napríklad %2.</source>
        <translation>%1: zadejte číslo, například %2.</translation>
    </message>
    <message>
        <source>Kód EAN: zadajte iba číslice.</source>
        <translation>Kód EAN: zadejte jen číslice.</translation>
    </message>
    <message>
        <source>Kód EAN má nesprávnu kontrolnú číslicu. Uložiť ho aj tak?</source>
        <translation>Kód EAN má chybnou kontrolní číslici. Uložit ho přesto?</translation>
    </message>
    <message>
        <source>Program nepodporuje daný typ súboru</source>
        <translation>Program nepodporuje tento typ souboru</translation>
    </message>
    <message>
        <source>Súbor %1 sa nenašiel.</source>
        <translation>Soubor %1 nebyl nalezen.</translation>
    </message>
    <message>
        <source>%1 je priečinok, nie súbor databázy.</source>
        <translation>%1 je složka, ne soubor databáze.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na čítanie.</source>
        <translation>Soubor %1 nelze otevřít pro čtení.</translation>
    </message>
    <message>
        <source>Do súboru %1 sa nedá zapisovať: je len na čítanie alebo doň nemáte právo zapisovať. Inventúry sa dajú prezerať a tlačiť, nie meniť.</source>
        <translation>Do souboru %1 nelze zapisovat: je jen pro čtení nebo do něj nemáte právo zapisovat. Inventury lze prohlížet a tisknout, ne měnit.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je databáza inventúry: heslo je správne, ale súbor nemá tabuľky inventúr (chýba tabuľka %2).</source>
        <translation>Soubor %1 není databáze inventur: heslo je správné, ale soubor nemá tabulky inventur (chybí tabulka %2).</translation>
    </message>
    <message>
        <source>Súbor %1 nie je databáza inventúry, ktorú program pozná: v tabuľke %2 chýba stĺpec %3. Súbor sa nezmenil.</source>
        <translation>Soubor %1 není databáze inventur, kterou program zná: v tabulce %2 chybí sloupec %3. Soubor se nezměnil.</translation>
    </message>
    <message>
        <source>Súbor %1 je poškodený: niektoré jeho časti sa nedajú prečítať. Súbor sa neotvoril ani nezálohoval; obnovte ho zo zálohy (priečinok %2).</source>
        <translation>Soubor %1 je poškozený: některé jeho části nelze přečíst. Soubor se neotevřel ani nezálohoval; obnovte ho ze zálohy (složka %2).</translation>
    </message>
    <message>
        <source>Súbor %1 je poškodený: niektoré jeho časti sa nedajú prečítať. Nič sa doň nezapísalo ani sa nezálohoval a program ho zatvorí; obnovte ho zo zálohy (priečinok %2).</source>
        <translation>Soubor %1 je poškozený: některé jeho části nelze přečíst. Nic se do něj nezapsalo ani se nezálohoval a program ho zavře; obnovte ho ze zálohy (složka %2).</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá vytvoriť: priečinok %2 neexistuje.</source>
        <translation>Soubor %1 nelze vytvořit: složka %2 neexistuje.</translation>
    </message>
    <message>
        <source>Databázu sa nepodarilo uložiť ako %1.
%2
Ďalej pracujete s pôvodným súborom %3.</source>
        <translation>Databázi se nepodařilo uložit jako %1.
%2
Dál pracujete s původním souborem %3.</translation>
    </message>
    <message>
        <source>Súbor nápovedy sa nenašiel:
%1</source>
        <translation>Soubor nápovědy nebyl nalezen:
%1</translation>
    </message>
    <message>
        <source>Nápovedu sa nepodarilo otvoriť v prehliadači:
%1</source>
        <translation>Nápovědu se nepodařilo otevřít v prohlížeči:
%1</translation>
    </message>
    <message>
        <source>Súbor nie je databáza inventúry alebo má iné heslo.</source>
        <translation>Soubor není databáze inventur nebo má jiné heslo.</translation>
    </message>
    <message>
        <source>Databázový súbor je poškodený.</source>
        <translation>Databázový soubor je poškozený.</translation>
    </message>
    <message>
        <source>Databázový súbor práve používa iný program. Zatvorte ho a skúste to znova.</source>
        <translation>Databázový soubor právě používá jiný program. Zavřete ho a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Do databázového súboru nemožno zapisovať: súbor je len na čítanie alebo nemáte právo doň zapisovať.</source>
        <translation>Do databázového souboru nelze zapisovat: soubor je jen pro čtení nebo do něj nemáte právo zapisovat.</translation>
    </message>
    <message>
        <source>Na disku nie je dosť miesta. Zmeny neboli uložené.</source>
        <translation>Na disku není dost místa. Změny nebyly uloženy.</translation>
    </message>
    <message>
        <source>Databázový súbor sa nedá otvoriť.</source>
        <translation>Databázový soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>Prístup k databázovému súboru bol odmietnutý.</source>
        <translation>Přístup k databázovému souboru byl odepřen.</translation>
    </message>
    <message>
        <source>Pri čítaní alebo zápise databázového súboru nastala chyba disku.</source>
        <translation>Při čtení nebo zápisu databázového souboru nastala chyba disku.</translation>
    </message>
    <message>
        <source>Záznam porušuje pravidlá databázy a nebol uložený.</source>
        <translation>Záznam porušuje pravidla databáze a nebyl uložen.</translation>
    </message>
    <message>
        <source>V databáze chýba tabuľka %1.</source>
        <translation>V databázi chybí tabulka %1.</translation>
    </message>
    <message>
        <source>V databáze chýba stĺpec %1.</source>
        <translation>V databázi chybí sloupec %1.</translation>
    </message>
    <message>
        <source>Chyba databázy.</source>
        <translation>Chyba databáze.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť: odkaz na súbor vedie v slučke sám na seba, k žiadnemu súboru.</source>
        <translation>Soubor %1 nelze otevřít: odkaz na soubor vede ve smyčce sám na sebe, k žádnému souboru.</translation>
    </message>
    <message>
        <source>%1 nie je obyčajný súbor (je to rúra, soket alebo zariadenie), nie je to databáza inventúry.</source>
        <translation>%1 není obyčejný soubor (je to roura, soket nebo zařízení), není to databáze inventur.</translation>
    </message>
    <message>
        <source>Súbor %1 neexistuje.</source>
        <translation>Soubor %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 je priečinok, nie databázový súbor.</source>
        <translation>%1 je složka, ne databázový soubor.</translation>
    </message>
    <message>
        <source>Súbor %1 je prázdny, nie je to databáza inventúry.</source>
        <translation>Soubor %1 je prázdný, není to databáze inventur.</translation>
    </message>
    <message>
        <source>Súbor %1 už existuje.</source>
        <translation>Soubor %1 už existuje.</translation>
    </message>
    <message>
        <source>Nie je otvorená žiadna databáza.</source>
        <translation>Není otevřena žádná databáze.</translation>
    </message>
    <message>
        <source>Žiadny aktuálny záznam.</source>
        <translation>Žádný aktuální záznam.</translation>
    </message>
    <message>
        <source>Záznamy nie sú otvorené.</source>
        <translation>Záznamy nejsou otevřené.</translation>
    </message>
    <message>
        <source>Stĺpec neexistuje.</source>
        <translation>Sloupec neexistuje.</translation>
    </message>
    <message>
        <source>Záznam nie je otvorený na úpravu.</source>
        <translation>Záznam není otevřen pro úpravy.</translation>
    </message>
    <message>
        <source>Tieto záznamy nemožno meniť.</source>
        <translation>Tyto záznamy nelze měnit.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: do súboru %1 sa nedá zapisovať.</source>
        <translation>Tisk se nezdařil: do souboru %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: do priečinka %1 sa nedá zapisovať.</source>
        <translation>Tisk se nezdařil: do složky %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: na disku nie je dosť miesta pre súbor %1.</source>
        <translation>Tisk se nezdařil: na disku není dost místa pro soubor %1.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: súbor %1 sa nedal celý zapísať.</source>
        <translation>Tisk se nezdařil: soubor %1 se nepodařilo zapsat celý.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: súbor %1 sa nedal uložiť.</source>
        <translation>Tisk se nezdařil: soubor %1 se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: tlačiareň %1 sa nedá použiť.</source>
        <translation>Tisk se nezdařil: tiskárnu %1 nelze použít.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarila: výstup tlače sa nedal dokončiť.</source>
        <translation>Tisk se nezdařil: výstup tisku se nepodařilo dokončit.</translation>
    </message>
    <message>
        <source>Výstupný súbor „%1“ nie je súbor PDF, do ktorého sa dá zapisovať.</source>
        <translation>Výstupní soubor „%1“ není soubor PDF, do kterého lze zapisovat.</translation>
    </message>
    <message>
        <source>Do súboru „%1“ sa nedá zapisovať.</source>
        <translation>Do souboru „%1“ nelze zapisovat.</translation>
    </message>
    <message>
        <source>Databázový súbor „%1“ neexistuje.</source>
        <translation>Databázový soubor „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>Databázový súbor „%1“ sa nepodarilo otvoriť.</source>
        <translation>Databázový soubor „%1“ se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Správu sa nepodarilo vytlačiť: %1</source>
        <translation>Výkaz se nepodařilo vytisknout: %1</translation>
    </message>
    <message>
        <source>Prepínače --new a --print-pdf sa nedajú použiť spolu.</source>
        <translation>Přepínače --new a --print-pdf nelze použít současně.</translation>
    </message>
    <message>
        <source>Pri --new sa nezadáva ďalší súbor: %1</source>
        <translation>U --new se další soubor nezadává: %1</translation>
    </message>
    <message>
        <source>Pri --print-pdf zadajte práve jeden databázový súbor: --print-pdf VÝSTUP.pdf SÚBOR.mdb</source>
        <translation>U --print-pdf zadejte právě jeden databázový soubor: --print-pdf VÝSTUP.pdf SOUBOR.mdb</translation>
    </message>
    <message>
        <source>Zadajte najviac jeden databázový súbor.</source>
        <translation>Zadejte nejvýše jeden databázový soubor.</translation>
    </message>
    <message>
        <source>Názov databázového súboru musí končiť na .mdb: %1</source>
        <translation>Název databázového souboru musí končit na .mdb: %1</translation>
    </message>
    <message>
        <source>Neznámy prepínač: %1</source>
        <translation>Neznámý přepínač: %1</translation>
    </message>
    <message>
        <source>Za prepínačom %1 chýba hodnota.</source>
        <translation>Za přepínačem %1 chybí hodnota.</translation>
    </message>
    <message>
        <source>Prepínač %1 sa zadáva bez hodnoty.</source>
        <translation>Přepínač %1 se zadává bez hodnoty.</translation>
    </message>
    <message>
        <source>Skladovka – inventúra tovaru pre bary a obchody.</source>
        <translation>Skladovka – inventura zboží pro bary a obchody.</translation>
    </message>
    <message>
        <source>Použitie:</source>
        <translation>Použití:</translation>
    </message>
    <message>
        <source>[prepínače]</source>
        <translation>[přepínače]</translation>
    </message>
    <message>
        <source>
Prepínače:
</source>
        <translation>
Přepínače:
</translation>
    </message>
    <message>
        <source>
Argumenty:
</source>
        <translation>
Argumenty:
</translation>
    </message>
    <message>
        <source>Zobrazí túto nápovedu k príkazovému riadku.</source>
        <translation>Zobrazí tuto nápovědu k příkazovému řádku.</translation>
    </message>
    <message>
        <source>Zobrazí verziu programu.</source>
        <translation>Zobrazí verzi programu.</translation>
    </message>
    <message>
        <source>Vytvorí nový databázový súbor so začiatočnou inventúrou (dnešný dátum, EUR) a skončí. Existujúci súbor neprepíše.</source>
        <translation>Vytvoří nový databázový soubor s úvodní inventurou (dnešní datum, EUR) a skončí. Existující soubor nepřepíše.</translation>
    </message>
    <message>
        <source>Vytlačí výkaz poslednej inventúry zo súboru SÚBOR.mdb do PDF súboru VÝSTUP.pdf (A4 na šírku) bez okna a skončí.</source>
        <translation>Vytiskne výkaz poslední inventury ze souboru SOUBOR.mdb do souboru PDF VÝSTUP.pdf (A4 na šířku) bez okna a skončí.</translation>
    </message>
    <message>
        <source>Exportuje poslednú inventúru zo súboru SÚBOR.mdb (alebo inventúru dňa z --date) do zošita Excel VÝSTUP.xlsx alebo do súboru CSV VÝSTUP.csv bez okna a skončí.</source>
        <translation>Exportuje poslední inventuru ze souboru SOUBOR.mdb (nebo inventuru dne z --date) do sešitu Excel VÝSTUP.xlsx nebo do souboru CSV VÝSTUP.csv bez okna a skončí.</translation>
    </message>
    <message>
        <source>Pri --export: dátum inventúry, ktorá sa exportuje.</source>
        <translation>U --export: datum inventury, která se exportuje.</translation>
    </message>
    <message>
        <source>Prenesie databázu staršieho programu (Jet .mdb) STARÝ.mdb do nového súboru NOVÝ.mdb, vypíše počty inventúr a riadkov a skončí. Existujúci súbor neprepíše.</source>
        <translation>Převede databázi staršího programu (Jet .mdb) STARÝ.mdb do nového souboru NOVÝ.mdb, vypíše počty inventur a řádků a skončí. Existující soubor nepřepíše.</translation>
    </message>
    <message>
        <source>Databázový súbor inventúr, ktorý sa otvorí.</source>
        <translation>Databázový soubor inventur, který se otevře.</translation>
    </message>
    <message>
        <source>SÚBOR.mdb</source>
        <translation>SOUBOR.mdb</translation>
    </message>
    <message>
        <source>[SÚBOR.mdb]</source>
        <translation>[SOUBOR.mdb]</translation>
    </message>
    <message>
        <source>VÝSTUP.pdf</source>
        <translation>VÝSTUP.pdf</translation>
    </message>
    <message>
        <source>VÝSTUP.xlsx|VÝSTUP.csv</source>
        <translation>VÝSTUP.xlsx|VÝSTUP.csv</translation>
    </message>
    <message>
        <source>RRRR-MM-DD</source>
        <translation>RRRR-MM-DD</translation>
    </message>
    <message>
        <source>STARÝ.mdb</source>
        <translation>STARÝ.mdb</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: nie je to názov súboru.</source>
        <translation>Soubor „%1“ nelze uložit: není to název souboru.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: priečinok „%2“ neexistuje.</source>
        <translation>Soubor „%1“ nelze uložit: složka „%2“ neexistuje.</translation>
    </message>
    <message>
        <source>Do súboru „%1“ sa nedá zapisovať (%2). Súbor nebol uložený.</source>
        <translation>Do souboru „%1“ nelze zapisovat (%2). Soubor nebyl uložen.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: na disku nie je dosť miesta. Súbor nebol uložený.</source>
        <translation>Soubor „%1“ se nepodařilo uložit: na disku není dost místa. Soubor nebyl uložen.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť (%2). Súbor nebol uložený.</source>
        <translation>Soubor „%1“ se nepodařilo uložit (%2). Soubor nebyl uložen.</translation>
    </message>
    <message>
        <source>Inventúru sa nepodarilo exportovať: %1</source>
        <translation>Inventuru se nepodařilo exportovat: %1</translation>
    </message>
    <message>
        <source>Výstupný súbor musí mať príponu .xlsx alebo .csv: %1</source>
        <translation>Výstupní soubor musí mít příponu .xlsx nebo .csv: %1</translation>
    </message>
    <message>
        <source>Dátum „%1“ nie je platný dátum v tvare RRRR-MM-DD.</source>
        <translation>Datum „%1“ není platné datum ve tvaru RRRR-MM-DD.</translation>
    </message>
    <message>
        <source>Inventúra s dátumom %1 v súbore „%2“ nie je.</source>
        <translation>Inventura s datem %1 v souboru „%2“ není.</translation>
    </message>
    <message>
        <source>Pri --export zadajte práve jeden databázový súbor: --export VÝSTUP.xlsx|VÝSTUP.csv SÚBOR.mdb [--date RRRR-MM-DD]</source>
        <translation>U --export zadejte právě jeden databázový soubor: --export VÝSTUP.xlsx|VÝSTUP.csv SOUBOR.mdb [--date RRRR-MM-DD]</translation>
    </message>
    <message>
        <source>Prepínač --export sa nedá použiť spolu s --new ani s --print-pdf.</source>
        <translation>Přepínač --export nelze použít spolu s --new ani s --print-pdf.</translation>
    </message>
    <message>
        <source>Prepínač --date sa zadáva len spolu s --export.</source>
        <translation>Přepínač --date se zadává jen spolu s --export.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: je to priečinok.</source>
        <translation>Soubor „%1“ nelze uložit: je to složka.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: nie je to obyčajný súbor (je to zariadenie, rúra alebo soket), nič sa doň nezapísalo.</source>
        <translation>Soubor „%1“ nelze uložit: není to obyčejný soubor (je to zařízení, roura nebo soket), nic se do něj nezapsalo.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: je to odkaz na „%2“, ktorý neexistuje. Zvoľte iný názov.</source>
        <translation>Soubor „%1“ nelze uložit: je to odkaz na „%2“, který neexistuje. Zvolte jiný název.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: odkaz na súbor vedie v slučke sám na seba.</source>
        <translation>Soubor „%1“ nelze uložit: odkaz na soubor vede ve smyčce sám na sebe.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá prepísať: je to súbor „%2“, s ktorým program práve pracuje. Zvoľte iný názov.</source>
        <translation>Soubor „%1“ nelze přepsat: je to soubor „%2“, se kterým program právě pracuje. Zvolte jiný název.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá prepísať: je to databázový súbor, ktorý by sa tým zničil. Zvoľte iný názov.</source>
        <translation>Soubor „%1“ nelze přepsat: je to databázový soubor, který by se tím zničil. Zvolte jiný název.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá prepísať: je len na čítanie.</source>
        <translation>Soubor „%1“ nelze přepsat: je jen pro čtení.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: na disku nie je dosť miesta. Predchádzajúci súbor toho mena zostal bez zmeny.</source>
        <translation>Soubor „%1“ se nepodařilo uložit: na disku není dost místa. Předchozí soubor toho jména zůstal beze změny.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť (%2). Predchádzajúci súbor toho mena zostal bez zmeny.</source>
        <translation>Soubor „%1“ se nepodařilo uložit (%2). Předchozí soubor toho jména zůstal beze změny.</translation>
    </message>
    <message>
        <source>Súbor %1 je prázdny, nie je v ňom žiadna tabuľka.</source>
        <translation>Soubor %1 je prázdný, není v něm žádná tabulka.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je tabuľka CSV: očakáva sa textový súbor, v ktorého prvom riadku sú nadpisy stĺpcov oddelené bodkočiarkou, čiarkou alebo tabulátorom.</source>
        <translation>Soubor %1 není tabulka CSV: očekává se textový soubor, v jehož prvním řádku jsou nadpisy sloupců oddělené středníkem, čárkou nebo tabulátorem.</translation>
    </message>
    <message>
        <source>Súbor %1 má viac ako %2 riadkov. Toľko riadkov sa naraz načítať nedá; rozdeľte ho na menšie súbory.</source>
        <translation>Soubor %1 má více než %2 řádků. Tolik řádků nelze načíst najednou; rozdělte ho na menší soubory.</translation>
    </message>
    <message>
        <source>%1 nie je obyčajný súbor (je to rúra, soket alebo zariadenie), nedá sa z neho načítať tabuľka.</source>
        <translation>%1 není obyčejný soubor (je to roura, soket nebo zařízení), nelze z něj načíst tabulku.</translation>
    </message>
    <message>
        <source>Súbor %1 je príliš veľký (viac ako %2 MB), nie je to cenník na načítanie.</source>
        <translation>Soubor %1 je příliš velký (více než %2 MB), není to ceník k načtení.</translation>
    </message>
    <message>
        <source>V prvom riadku súboru %1 chýba stĺpec s názvom tovaru. Prvý riadok má obsahovať nadpisy stĺpcov, napríklad Názov;EAN;Cena (alebo Name;EAN;Price).</source>
        <translation>V prvním řádku souboru %1 chybí sloupec s názvem zboží. První řádek má obsahovat nadpisy sloupců, například Název;EAN;Cena (nebo Name;EAN;Price).</translation>
    </message>
    <message>
        <source>Chýba názov tovaru.</source>
        <translation>Chybí název zboží.</translation>
    </message>
    <message>
        <source>Názov tovaru má menej ako 2 znaky.</source>
        <translation>Název zboží má méně než 2 znaky.</translation>
    </message>
    <message>
        <source>Kód EAN „%1“ smie obsahovať iba číslice.</source>
        <translation>Kód EAN „%1“ smí obsahovat jen číslice.</translation>
    </message>
    <message>
        <source>Kód EAN %1 má nesprávnu kontrolnú číslicu.</source>
        <translation>Kód EAN %1 má chybnou kontrolní číslici.</translation>
    </message>
    <message>
        <source>Tovar s kódom EAN %1 už v hárku je.</source>
        <translation>Zboží s kódem EAN %1 už v listu je.</translation>
    </message>
    <message>
        <source>Kód EAN %1 je v súbore už v riadku %2.</source>
        <translation>Kód EAN %1 je v souboru už v řádku %2.</translation>
    </message>
    <message>
        <source>Cena „%1“ nie je číslo.</source>
        <translation>Cena „%1“ není číslo.</translation>
    </message>
    <message>
        <source>Načítať tovar zo súboru</source>
        <translation>Načíst zboží ze souboru</translation>
    </message>
    <message>
        <source>Cenník CSV, zošit tabuľkového procesora uložte najprv ako CSV (*.csv *.txt);;Všetky súbory (*)</source>
        <translation>Ceník CSV, sešit tabulkového procesoru nejprve uložte jako CSV (*.csv *.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Načítať predaj z pokladne</source>
        <translation>Načíst prodej z pokladny</translation>
    </message>
    <message>
        <source>Predaj z pokladne CSV (*.csv *.txt);;Všetky súbory (*)</source>
        <translation>Prodej z pokladny CSV (*.csv *.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Pridať sa dá riadkov: %1, vynechá sa riadkov: %2.</source>
        <translation>Přidat lze řádků: %1, vynechá se řádků: %2.</translation>
    </message>
    <message>
        <source>Pridá sa (%1):</source>
        <translation>Přidá se (%1):</translation>
    </message>
    <message>
        <source>Vynechá sa (%1):</source>
        <translation>Vynechá se (%1):</translation>
    </message>
    <message>
        <source>Zo súboru %1 sa na koniec hárku pridá tovarov: %2. Vynechá sa riadkov: %3 (dôvod je pri každom).</source>
        <translation>Ze souboru %1 se na konec listu přidá zboží: %2. Vynechá se řádků: %3 (důvod je u každého).</translation>
    </message>
    <message>
        <source>Názvy dlhšie ako %1 znakov sa skrátia na %1 znakov (riadok %2).</source>
        <translation>Názvy delší než %1 znaků se zkrátí na %1 znaků (řádek %2).</translation>
    </message>
    <message>
        <source>V súbore %1 sú iba nadpisy stĺpcov, žiadny tovar.</source>
        <translation>V souboru %1 jsou jen nadpisy sloupců, žádné zboží.</translation>
    </message>
    <message>
        <source>Graf sa nepodarilo uložiť do súboru %1.</source>
        <translation>Graf se nepodařilo uložit do souboru %1.</translation>
    </message>
    <message>
        <source>Hodnoty</source>
        <translation>Hodnoty</translation>
    </message>
    <message>
        <source>Tovar</source>
        <translation>Zboží</translation>
    </message>
    <message>
        <source>Najpredávanejšie</source>
        <translation>Nejprodávanější</translation>
    </message>
    <message>
        <source>Rozdiel podľa pokladne</source>
        <translation>Rozdíl podle pokladny</translation>
    </message>
    <message>
        <source>bez dátumu</source>
        <translation>bez data</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Měna</translation>
    </message>
    <message>
        <source>Poradie</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>nie je v inventúre</source>
        <translation>není v inventuře</translation>
    </message>
    <message>
        <source>Rozdiel ks./l.</source>
        <translation>Rozdíl ks/l</translation>
    </message>
    <message>
        <source>Rozdiel cena</source>
        <translation>Rozdíl cena</translation>
    </message>
    <message>
        <source>Hodnoty inventúr</source>
        <translation>Hodnoty inventur</translation>
    </message>
    <message>
        <source>Hodnota (%1)</source>
        <translation>Hodnota (%1)</translation>
    </message>
    <message>
        <source>Hodnota (v mene inventúry)</source>
        <translation>Hodnota (v měně inventury)</translation>
    </message>
    <message>
        <source>Nie je označený žiadny tovar</source>
        <translation>Není označeno žádné zboží</translation>
    </message>
    <message>
        <source>Tovar: %1</source>
        <translation>Zboží: %1</translation>
    </message>
    <message>
        <source>Štart</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Príjem</source>
        <translation>Příjem</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Predané</source>
        <translation>Prodáno</translation>
    </message>
    <message>
        <source>Množstvo (ks./l.)</source>
        <translation>Množství (ks/l)</translation>
    </message>
    <message>
        <source>Najpredávanejší tovar, inventúra %1</source>
        <translation>Nejprodávanější zboží, inventura %1</translation>
    </message>
    <message>
        <source>Inventúra nemá údaje z pokladne (Predané podľa pokladne)</source>
        <translation>Inventura nemá údaje z pokladny (Prodáno podle pokladny)</translation>
    </message>
    <message>
        <source>Najväčšie manko: predané podľa inventúry − podľa pokladne</source>
        <translation>Největší manko: prodáno podle inventury − podle pokladny</translation>
    </message>
    <message>
        <source>Prehľad inventúr – %1</source>
        <translation>Přehled inventur – %1</translation>
    </message>
    <message>
        <source>Uložiť graf ako obrázok PNG</source>
        <translation>Uložit graf jako obrázek PNG</translation>
    </message>
    <message>
        <source>Obrázok PNG (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>Uložiť graf ako PDF</source>
        <translation>Uložit graf jako PDF</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>V súbore %1 chýba stĺpec s množstvom alebo s názvom či kódom EAN tovaru. Prvý riadok súboru má mať nadpisy stĺpcov, napríklad Názov;EAN;Množstvo.</source>
        <translation>V souboru %1 chybí sloupec s množstvím nebo s názvem či kódem EAN zboží. První řádek souboru má obsahovat nadpisy sloupců, například Název;EAN;Množství.</translation>
    </message>
    <message>
        <source>Tovar s kódom EAN %1 v inventúre nie je.</source>
        <translation>Zboží s kódem EAN %1 v inventuře není.</translation>
    </message>
    <message>
        <source>Kód EAN %1 má v inventúre viac riadkov.</source>
        <translation>Kód EAN %1 má v inventuře více řádků.</translation>
    </message>
    <message>
        <source>Tovar „%1“ v inventúre nie je.</source>
        <translation>Zboží „%1“ v inventuře není.</translation>
    </message>
    <message>
        <source>Názov „%1“ má v inventúre viac riadkov; zadajte kód EAN.</source>
        <translation>Název „%1“ má v inventuře více řádků; zadejte kód EAN.</translation>
    </message>
    <message>
        <source>Chýba názov aj kód EAN tovaru.</source>
        <translation>Chybí název i kód EAN zboží.</translation>
    </message>
    <message>
        <source>Množstvo „%1“ nie je číslo.</source>
        <translation>Množství „%1“ není číslo.</translation>
    </message>
    <message>
        <source>Súčet predaného množstva tovaru „%1“ by bol väčší ako najväčšie číslo, ktoré sa dá uložiť.</source>
        <translation>Součet prodaného množství zboží „%1“ by byl větší než největší číslo, které lze uložit.</translation>
    </message>
    <message>
        <source>V súbore %1 sú iba nadpisy stĺpcov, žiadny predaj.</source>
        <translation>V souboru %1 jsou jen nadpisy sloupců, žádný prodej.</translation>
    </message>
    <message>
        <source>Zo súboru %1 sa zapíše predaj podľa pokladne pri tovaroch: %2. Vynechá sa riadkov: %3.</source>
        <translation>Ze souboru %1 se zapíše prodej podle pokladny u zboží: %2. Vynechá se řádků: %3.</translation>
    </message>
    <message>
        <source>Nová inventúra</source>
        <translation>Nová inventura</translation>
    </message>
    <message>
        <source>Vymazať inventúru</source>
        <translation>Smazat inventuru</translation>
    </message>
    <message>
        <source>Peňažná mena</source>
        <translation>Měna</translation>
    </message>
    <message>
        <source>Prepočítať inventúru</source>
        <translation>Přepočítat inventuru</translation>
    </message>
    <message>
        <source>Úprava štruktúry súboru</source>
        <translation>Úprava struktury souboru</translation>
    </message>
    <message>
        <source>Prvé otvorenie dňa</source>
        <translation>První otevření dne</translation>
    </message>
    <message>
        <source>Obnovenie zo zálohy</source>
        <translation>Obnovení ze zálohy</translation>
    </message>
    <message>
        <source>neznámy</source>
        <translation>neznámý</translation>
    </message>
    <message>
        <source>Záloha uložená: %1</source>
        <translation>Záloha uložena: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo uložiť: %1</source>
        <translation>Zálohu se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>Zálohu súboru %1 sa nepodarilo uložiť: %2

Príkaz sa tým nezastaví, záloha však chýba. Skontrolujte miesto na disku a právo zapisovať do priečinka %3.</source>
        <translation>Zálohu souboru %1 se nepodařilo uložit: %2

Příkaz se tím nezastaví, záloha však chybí. Zkontrolujte místo na disku a právo zapisovat do složky %3.</translation>
    </message>
    <message>
        <source>Priečinok záloh %1 je odkaz na iné miesto; zálohy sa doň nezapisujú.</source>
        <translation>Složka záloh %1 je odkaz na jiné místo; zálohy se do ní nezapisují.</translation>
    </message>
    <message>
        <source>Priečinok záloh %1 sa nedá vytvoriť ani do neho zapisovať.</source>
        <translation>Složku záloh %1 nelze vytvořit ani do ní zapisovat.</translation>
    </message>
    <message>
        <source>Zálohu %1 sa nepodarilo otvoriť: %2</source>
        <translation>Zálohu %1 se nepodařilo otevřít: %2</translation>
    </message>
    <message>
        <source>Súbor %1 nie je záloha databázy inventúr.</source>
        <translation>Soubor %1 není záloha databáze inventur.</translation>
    </message>
    <message>
        <source>Súbor %1 zatiaľ nemá žiadne zálohy.</source>
        <translation>Soubor %1 zatím nemá žádné zálohy.</translation>
    </message>
    <message>
        <source>Nahradiť súbor %1 zálohou z %2?

Terajší obsah súboru sa najprv uloží ako ďalšia záloha, takže obnovenie sa dá vrátiť.</source>
        <translation>Nahradit soubor %1 zálohou z %2?

Současný obsah souboru se nejprve uloží jako další záloha, takže obnovení lze vrátit.</translation>
    </message>
    <message>
        <source>Súbor %1 sa neobnovil: zálohu jeho terajšieho obsahu sa nepodarilo uložiť (%2).</source>
        <translation>Soubor %1 se neobnovil: zálohu jeho současného obsahu se nepodařilo uložit (%2).</translation>
    </message>
    <message>
        <source>Súbor %1 sa zo zálohy neobnovil: %2
Súbor zostal, ako bol.</source>
        <translation>Soubor %1 se ze zálohy neobnovil: %2
Soubor zůstal, jak byl.</translation>
    </message>
    <message>
        <source>Súbor %1 má otvorený iný program; obnoviť ho teraz nemožno.</source>
        <translation>Soubor %1 má otevřený jiný program; obnovit ho teď nelze.</translation>
    </message>
    <message>
        <source>Súbor obnovený zo zálohy z %1</source>
        <translation>Soubor obnoven ze zálohy z %1</translation>
    </message>
    <message>
        <source>Zobrazená je záloha: dá sa len prezerať a tlačiť. Upravovať môžete až po jej obnovení (Databáza → Obnoviť zo zálohy...).</source>
        <translation>Zobrazena je záloha: lze ji jen prohlížet a tisknout. Upravovat můžete až po jejím obnovení (Databáze → Obnovit ze zálohy...).</translation>
    </message>
    <message>
        <source>%1 (záloha %2)</source>
        <translation>%1 (záloha %2)</translation>
    </message>
    <message>
        <source>Zobrazená je záloha z %1, len na prezeranie a tlač.</source>
        <translation>Zobrazena je záloha z %1, jen k prohlížení a tisku.</translation>
    </message>
    <message>
        <source>Zálohy súboru %1 v priečinku %2</source>
        <translation>Zálohy souboru %1 ve složce %2</translation>
    </message>
    <message>
        <source>
a v priečinku %1</source>
        <translation>
a ve složce %1</translation>
    </message>
    <message>
        <source>Dátum a čas</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Pred príkazom</source>
        <translation>Před příkazem</translation>
    </message>
    <message>
        <source>Inventúry</source>
        <translation>Inventury</translation>
    </message>
    <message>
        <source>Posledná inventúra</source>
        <translation>Poslední inventura</translation>
    </message>
    <message>
        <source>Riadky</source>
        <translation>Řádky</translation>
    </message>
    <message>
        <source>Súbor %1 nie je databáza Jet (.mdb) alebo je poškodený tak, že sa nedá prečítať. Nová databáza nevznikla.</source>
        <translation>Soubor %1 není databáze Jet (.mdb) nebo je poškozený tak, že ho nelze přečíst. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá prečítať. Nová databáza nevznikla.</source>
        <translation>Soubor %1 nelze přečíst. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Súbor %1 je databáza Jet, ale nie databáza inventúr: nemá tabuľky Skladovka, Harok ani Bar. Nová databáza nevznikla.</source>
        <translation>Soubor %1 je databáze Jet, ale ne databáze inventur: nemá tabulky Skladovka, Harok ani Bar. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Súbor %1 nie je celá databáza inventúr: %2. Nová databáza nevznikla.</source>
        <translation>Soubor %1 není celá databáze inventur: %2. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>chýba tabuľka %1</source>
        <translation>chybí tabulka %1</translation>
    </message>
    <message>
        <source>v tabuľke %1 chýba stĺpec %2</source>
        <translation>v tabulce %1 chybí sloupec %2</translation>
    </message>
    <message>
        <source>v tabuľke %1 chýbajú stĺpce %2</source>
        <translation>v tabulce %1 chybí sloupce %2</translation>
    </message>
    <message>
        <source>stĺpec %2 v tabuľke %1 má iný typ údajov</source>
        <translation>sloupec %2 v tabulce %1 má jiný typ údajů</translation>
    </message>
    <message>
        <source>Tabuľka %1 v súbore %2 sa nedá prečítať: súbor je poškodený. Nová databáza nevznikla.</source>
        <translation>Tabulku %1 v souboru %2 nelze přečíst: soubor je poškozený. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Záznam č. %1 tabuľky %2 (strana %3 súboru, %4. záznam na strane) sa nedá prečítať: súbor %5 je poškodený. Nová databáza nevznikla.</source>
        <translation>Záznam č. %1 tabulky %2 (strana %3 souboru, %4. záznam na straně) nelze přečíst: soubor %5 je poškozený. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Tabuľka %1 sa nedá prečítať celá: záznam č. %2 z %3 chýba, súbor %4 je poškodený alebo neúplný. Nová databáza nevznikla.</source>
        <translation>Tabulku %1 nelze přečíst celou: záznam č. %2 z %3 chybí, soubor %4 je poškozený nebo neúplný. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Strana %2 súboru %4 s údajmi tabuľky %1 sa nedá prečítať (za záznamom č. %3): súbor je poškodený. Nová databáza nevznikla.</source>
        <translation>Stranu %2 souboru %4 s údaji tabulky %1 nelze přečíst (za záznamem č. %3): soubor je poškozený. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Súbor %1 je poškodený alebo nie je databáza staršieho programu. Prečítané pred chybou: inventúry %2, riadky %3. Nová databáza nevznikla.</source>
        <translation>Soubor %1 je poškozený nebo není databáze staršího programu. Přečteno před chybou: inventury %2, řádky %3. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Záznam č. %1 tabuľky %2 (strana %3 súboru, %4. záznam na strane) má v stĺpci %5 hodnotu, ktorá nie je číslo: súbor %6 je poškodený. Nová databáza nevznikla.</source>
        <translation>Záznam č. %1 tabulky %2 (strana %3 souboru, %4. záznam na straně) má ve sloupci %5 hodnotu, která není číslo: soubor %6 je poškozený. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Skrátené názvy dlhšie ako %2 znakov: %1.</source>
        <translation>Zkrácené názvy delší než %2 znaků: %1.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá vytvoriť: priečinok %2 neexistuje. Nová databáza nevznikla.</source>
        <translation>Soubor %1 nelze vytvořit: složka %2 neexistuje. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá vytvoriť: %2 Nová databáza nevznikla.</source>
        <translation>Soubor %1 nelze vytvořit: %2 Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať. Nová databáza nevznikla.</source>
        <translation>Soubor %1 se nepodařilo zapsat. Nová databáze nevznikla.</translation>
    </message>
    <message>
        <source>Prenesené inventúry: %1, riadky: %2. Nová databáza: %3</source>
        <translation>Převedené inventury: %1, řádky: %2. Nová databáze: %3</translation>
    </message>
    <message>
        <source>Pri --import-jet zadajte starý a nový súbor: --import-jet STARÝ.mdb NOVÝ.mdb</source>
        <translation>U --import-jet zadejte starý a nový soubor: --import-jet STARÝ.mdb NOVÝ.mdb</translation>
    </message>
    <message>
        <source>Importovať starú databázu</source>
        <translation>Importovat starou databázi</translation>
    </message>
    <message>
        <source>Uložiť prenesenú databázu ako</source>
        <translation>Uložit převedenou databázi jako</translation>
    </message>
    <message>
        <source>Otvoriť</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Nová databáza</source>
        <translation>Nová databáze</translation>
    </message>
    <message>
        <source>Uložiť ako</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Nastavenie tlačiarne</source>
        <translation>Nastavení tiskárny</translation>
    </message>
    <message>
        <source>Tlač</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Zobrazenie pred tlačou</source>
        <translation>Náhled před tiskem</translation>
    </message>
    <message>
        <source>Hárok na sčítanie</source>
        <translation>List k sečtení</translation>
    </message>
    <message>
        <source>Exportovať inventúru</source>
        <translation>Exportovat inventuru</translation>
    </message>
    <message>
        <source>Zošit Excel (*.xlsx)</source>
        <translation>Sešit Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (oddelené bodkočiarkou) (*.csv)</source>
        <translation>CSV (oddělené středníkem) (*.csv)</translation>
    </message>
    <message>
        <source>Panel nástrojov</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Dôvod</source>
        <translation>Důvod</translation>
    </message>
    <message>
        <source>;;Všetky súbory (*)</source>
        <translation>;;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Áno</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Pridať novú položku na sklade
Pridať položku</source>
        <translation>Přidat novou položku na skladě
Přidat položku</translation>
    </message>
    <message>
        <source>Upraviť názov a cenu  položky
Upraviť položku</source>
        <translation>Upravit název a cenu položky
Upravit položku</translation>
    </message>
    <message>
        <source>Vymazať označenú položku zo skladu
Vymazať položku</source>
        <translation>Smazat označenou položku ze skladu
Smazat položku</translation>
    </message>
    <message>
        <source>Zadať údaje o množstve na sklade
Údaj o množstve</source>
        <translation>Zadat údaje o množství na skladě
Údaje o množství</translation>
    </message>
    <message>
        <source>Opakovane prepočítať inventúru
Prepočítať inventúru</source>
        <translation>Znovu přepočítat inventuru
Přepočítat inventuru</translation>
    </message>
    <message>
        <source>Hľadať položku
Hľadať položku</source>
        <translation>Hledat položku
Hledat položku</translation>
    </message>
    <message>
        <source>Informácie o obchode</source>
        <translation>Informace o obchodě</translation>
    </message>
    <message>
        <source>Domovská stránka autora programu</source>
        <translation>Domovská stránka autora programu</translation>
    </message>
    <message>
        <source>Skenovaním pripočítať kus ku koncovému množstvu
Počítanie skenerom</source>
        <translation>Skenováním přičíst kus ke koncovému množství
Počítání skenerem</translation>
    </message>
    <message>
        <source>Pridať na koniec hárku tovar z cenníka v súbore CSV
Načítať tovar zo súboru</source>
        <translation>Přidat na konec listu zboží z ceníku v souboru CSV
Načíst zboží ze souboru</translation>
    </message>
    <message>
        <source>Vytlačiť zobrazený hárok na ručné sčítanie tovaru
Hárok na sčítanie</source>
        <translation>Vytisknout zobrazený list k ručnímu sečtení zboží
List k sečtení</translation>
    </message>
    <message>
        <source>Grafy a tabuľky celej série inventúr
Prehľad inventúr</source>
        <translation>Grafy a tabulky celé řady inventur
Přehled inventur</translation>
    </message>
    <message>
        <source>Zapísať predaj podľa pokladne z jej súboru CSV do poslednej inventúry
Predaj z pokladne</source>
        <translation>Zapsat prodej podle pokladny z jejího souboru CSV do poslední inventury
Prodej z pokladny</translation>
    </message>
    <message>
        <source>Tlač zobrazenej inventúry
Tlač</source>
        <translation>Tisk zobrazené inventury
Tisk</translation>
    </message>
    <message>
        <source>Uložiť zobrazenú inventúru do zošita Excel alebo súboru CSV
Exportovať</source>
        <translation>Uložit zobrazenou inventuru do sešitu Excel nebo souboru CSV
Exportovat</translation>
    </message>
    <message>
        <source>Uložiť databázu pod novým názvom</source>
        <translation>Uložit databázi pod novým názvem</translation>
    </message>
    <message>
        <source>Zobraziť alebo skryť panel nástrojov
Panel nástrojov</source>
        <translation>Zobrazit nebo skrýt panel nástrojů
Panel nástrojů</translation>
    </message>
    <message>
        <source>Zobraziť alebo skryť stavový riadok
Stavový riadok</source>
        <translation>Zobrazit nebo skrýt stavový řádek
Stavový řádek</translation>
    </message>
    <message>
        <source>Vytvoriť nový databázový súbor inventúr
Nová databáza</source>
        <translation>Vytvořit nový databázový soubor inventur
Nová databáze</translation>
    </message>
    <message>
        <source>Otvoriť databázu
Otvoriť</source>
        <translation>Otevřít databázi
Otevřít</translation>
    </message>
    <message>
        <source>Preniesť databázu staršieho programu (Jet .mdb) do nového súboru
Importovať starú databázu</source>
        <translation>Převést databázi staršího programu (Jet .mdb) do nového souboru
Importovat starou databázi</translation>
    </message>
    <message>
        <source>Otvoriť tento súbor</source>
        <translation>Otevřít tento soubor</translation>
    </message>
    <message>
        <source>Informácie o programe
O programe</source>
        <translation>Informace o programu
O programu</translation>
    </message>
    <message>
        <source>Prezrieť zálohy databázy alebo ju obnoviť zo zálohy
Obnoviť zo zálohy</source>
        <translation>Prohlédnout zálohy databáze nebo ji obnovit ze zálohy
Obnovit ze zálohy</translation>
    </message>
    <message>
        <source>Inventúra %1</source>
        <translation>Inventura %1</translation>
    </message>
    <message>
        <source>Skladovka – inventúra pre bary a obchody</source>
        <translation>Skladovka – inventura pro bary a obchody</translation>
    </message>
    <message>
        <source>Stránka %1/%2</source>
        <translation>Strana %1/%2</translation>
    </message>
    <message>
        <source>Hárok na sčítanie – inventúra %1</source>
        <translation>List k sečtení – inventura %1</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>ks./l.</source>
        <translation>ks/l</translation>
    </message>
    <message>
        <source>počítadlo</source>
        <translation>počítadlo</translation>
    </message>
    <message>
        <source>Sčítal(a):</source>
        <translation>Sečetl(a):</translation>
    </message>
    <message>
        <source>Skontroloval(a):</source>
        <translation>Zkontroloval(a):</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Obchod:</source>
        <translation>Obchod:</translation>
    </message>
    <message>
        <source>Mena:</source>
        <translation>Měna:</translation>
    </message>
    <message>
        <source>Inventúra</source>
        <translation>Inventura</translation>
    </message>
    <message>
        <source>inventura</source>
        <translation>inventura</translation>
    </message>
    <message>
        <source>prehlad-%1</source>
        <translation>prehled-%1</translation>
    </message>
    <message>
        <source>hodnoty</source>
        <translation>hodnoty</translation>
    </message>
    <message>
        <source>tovar</source>
        <translation>zbozi</translation>
    </message>
    <message>
        <source>najpredavanejsie</source>
        <translation>nejprodavanejsi</translation>
    </message>
    <message>
        <source>pokladna</source>
        <translation>pokladna</translation>
    </message>
    <message>
        <source>Riadok</source>
        <translation>Řádek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cena za j.</source>
        <translation>Cena za j.</translation>
    </message>
    <message>
        <source>Štart množstvo</source>
        <translation>Start množství</translation>
    </message>
    <message>
        <source>Príjem množstvo</source>
        <translation>Příjem množství</translation>
    </message>
    <message>
        <source>Koniec množstvo</source>
        <translation>Konec množství</translation>
    </message>
    <message>
        <source>Predané podľa pokladne</source>
        <translation>Prodáno podle pokladny</translation>
    </message>
    <message>
        <source>Každý sken pripočíta 1 ku koncu tovaru, N*kód pripočíta N, -1*kód jeden odoberie. Ctrl+Z vráti posledný sken.</source>
        <translation>Každý sken přičte 1 ke konci zboží, N*kód přičte N, -1*kód jeden odebere. Ctrl+Z vrátí poslední sken.</translation>
    </message>
    <message>
        <source>Počet pred * sa nedá prečítať: sken %1 sa nezapočítal.</source>
        <translation>Počet před * nelze přečíst: sken %1 se nezapočítal.</translation>
    </message>
    <message>
        <source>Nie je otvorená žiadna databáza: sken %1 sa nezapočítal.</source>
        <translation>Není otevřena žádná databáze: sken %1 se nezapočítal.</translation>
    </message>
    <message>
        <source>Zobrazená je záloha: sken %1 sa nezapočítal.</source>
        <translation>Zobrazena je záloha: sken %1 se nezapočítal.</translation>
    </message>
    <message>
        <source>Počíta sa iba v poslednej inventúre: sken %1 sa nezapočítal.</source>
        <translation>Počítá se jen v poslední inventuře: sken %1 se nezapočítal.</translation>
    </message>
    <message>
        <source>%1 je stav počítadla, skenerom sa nepočíta: sken sa nezapočítal.</source>
        <translation>%1 je stav počítadla, skenerem se nepočítá: sken se nezapočítal.</translation>
    </message>
    <message>
        <source>%1: koniec je %2 ks./l., nie je čo odobrať: sken sa nezapočítal.</source>
        <translation>%1: konec je %2 ks/l, není co odebrat: sken se nezapočítal.</translation>
    </message>
    <message>
        <source>Kód %1 nie je v hárku ani medzi neznámymi kódmi: nie je čo odobrať.</source>
        <translation>Kód %1 není v listu ani mezi neznámými kódy: není co odebrat.</translation>
    </message>
    <message>
        <source>Kód %1 v hárku nie je: v zozname Neznáme kódy %2×.</source>
        <translation>Kód %1 v listu není: v seznamu Neznámé kódy %2×.</translation>
    </message>
    <message>
        <source>Kód %1 už v zozname Neznáme kódy nie je.</source>
        <translation>Kód %1 už v seznamu Neznámé kódy není.</translation>
    </message>
    <message>
        <source>Sken %1 sa započíta, keď sa zatvorí otvorené okno.</source>
        <translation>Sken %1 se započítá, až se zavře otevřené okno.</translation>
    </message>
    <message>
        <source>Sken vrátený. %1</source>
        <translation>Sken vrácen. %1</translation>
    </message>
    <message>
        <source>Nie je čo vrátiť: v tomto počítaní nebol žiadny sken.</source>
        <translation>Není co vrátit: v tomto počítání nebyl žádný sken.</translation>
    </message>
    <message>
        <source>Sken sa dá vrátiť iba v poslednej inventúre.</source>
        <translation>Sken lze vrátit jen v poslední inventuře.</translation>
    </message>
    <message>
        <source>Tovar skenu už v hárku nie je: sken sa nedá vrátiť.</source>
        <translation>Zboží skenu už v listu není: sken nelze vrátit.</translation>
    </message>
    <message>
        <source>Neznáme kódy</source>
        <translation>Neznámé kódy</translation>
    </message>
    <message>
        <source>Kód EAN</source>
        <translation>Kód EAN</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Pridať ako tovar...</source>
        <translation>Přidat jako zboží...</translation>
    </message>
    <message>
        <source>Priradiť kód</source>
        <translation>Přiřadit kód</translation>
    </message>
    <message>
        <source>Kód pridajte ako nový tovar (Enter), alebo označte v hárku tovar bez kódu a stlačte Priradiť kód.</source>
        <translation>Kód přidejte jako nové zboží (Enter), nebo označte v listu zboží bez kódu a stiskněte Přiřadit kód.</translation>
    </message>
    <message>
        <source>Kód %1 priradený tovaru %2: koniec %3 %4</source>
        <translation>Kód %1 přiřazen zboží %2: konec %3 %4</translation>
    </message>
    <message>
        <source>Označte v hárku tovar bez kódu EAN, ktorému kód %1 patrí.</source>
        <translation>Označte v listu zboží bez kódu EAN, kterému kód %1 patří.</translation>
    </message>
    <message>
        <source>%1 už má kód EAN %2: označte tovar bez kódu.</source>
        <translation>%1 už má kód EAN %2: označte zboží bez kódu.</translation>
    </message>
    <message>
        <source>Vrátiť posledný sken počítania
Vrátiť sken</source>
        <translation>Vrátit poslední sken počítání
Vrátit sken</translation>
    </message>
    <message>
        <source>Nespočítané: %1</source>
        <translation>Nesečtené: %1</translation>
    </message>
    <message>
        <source>Nespočítané: %1 z %2</source>
        <translation>Nesečtené: %1 z %2</translation>
    </message>
    <message>
        <source>Všetky položky hárku sú spočítané.</source>
        <translation>Všechny položky listu jsou sečtené.</translation>
    </message>
    <message>
        <source>Označiť ďalšiu položku, ktorej koniec ešte nie je spočítaný
Nespočítané</source>
        <translation>Označit další položku, jejíž konec ještě není sečtený
Nesečtené</translation>
    </message>
    <message>
        <source>Jednotka môže mať najviac %1 znakov (napríklad ks, l, kg, fľ., bal.).</source>
        <translation>Jednotka může mít nejvýše %1 znaků (například ks, l, kg, lah., bal.).</translation>
    </message>
    <message>
        <source>Porcia je množstvo jednotky tovaru, ktoré odoberie jeden predaj v pokladni: číslo väčšie ako 0 (napríklad 0,04 pri litri), alebo pri jednotke l či kg aj miera ako 4 cl. Prázdna znamená celú jednotku.</source>
        <translation>Porce je množství jednotky zboží, které odebere jeden prodej v pokladně: číslo větší než 0 (například 0,04 u litru), nebo u jednotky l či kg i míra jako 4 cl. Prázdná znamená celou jednotku.</translation>
    </message>
    <message>
        <source>Jednotka „%1“ je dlhšia ako %2 znakov.</source>
        <translation>Jednotka „%1“ je delší než %2 znaků.</translation>
    </message>
    <message>
        <source>Porciu „%1“ nemožno prepočítať na jednotku „%2“ tovaru „%3“; zadajte tovaru jednotku (l, kg) alebo porciu.</source>
        <translation>Porci „%1“ nelze přepočítat na jednotku „%2“ zboží „%3“; zadejte zboží jednotku (l, kg) nebo porci.</translation>
    </message>
    <message>
        <source>Názov „%1“ sa podobá na viac tovarov: %2. Priraďte ho zadaním kódu EAN v pokladni.</source>
        <translation>Název „%1“ se podobá více zbožím: %2. Přiřaďte ho zadáním kódu EAN v pokladně.</translation>
    </message>
    <message>
        <source>Tovar „%2“, ku ktorému je „%1“ priradený, v inventúre nie je.</source>
        <translation>Zboží „%2“, ke kterému je „%1“ přiřazen, v inventuře není.</translation>
    </message>
    <message>
        <source>Nové priradenia názvov z pokladne k tovaru (%1):</source>
        <translation>Nová přiřazení názvů z pokladny ke zboží (%1):</translation>
    </message>
    <message>
        <source>Potvrdiť a zapamätať nové priradenia</source>
        <translation>Potvrdit a zapamatovat nová přiřazení</translation>
    </message>
    <message>
        <source>Niektoré názvy z pokladne sa priradia k tovaru až po potvrdení (riadkov: %1); súbor si priradenia zapamätá pre ďalšie načítania.</source>
        <translation>Některé názvy z pokladny se přiřadí ke zboží až po potvrzení (řádků: %1); soubor si přiřazení zapamatuje pro další načítání.</translation>
    </message>
    <message>
        <source>Názov v pokladni</source>
        <translation>Název v pokladně</translation>
    </message>
    <message>
        <source>Porcia</source>
        <translation>Porce</translation>
    </message>
    <message>
        <source>Predané v pokladni</source>
        <translation>Prodáno v pokladně</translation>
    </message>
    <message>
        <source>Bez predaja v pokladni</source>
        <translation>Bez prodeje v pokladně</translation>
    </message>
    <message>
        <source>Nastaviť, zmeniť alebo odstrániť vlastné heslo súboru
Heslo súboru</source>
        <translation>Nastavit, změnit nebo odstranit vlastní heslo souboru
Heslo souboru</translation>
    </message>
    <message>
        <source>Nesprávne heslo alebo poškodený súbor: %1</source>
        <translation>Nesprávné heslo nebo poškozený soubor: %1</translation>
    </message>
    <message>
        <source>Heslo súboru</source>
        <translation>Heslo souboru</translation>
    </message>
    <message>
        <source>Súbor %1 má vlastné heslo. Zadajte ho:</source>
        <translation>Soubor %1 má vlastní heslo. Zadejte ho:</translation>
    </message>
    <message>
        <source>Nesprávne heslo alebo poškodený súbor. Pokus %1 z %2.</source>
        <translation>Nesprávné heslo nebo poškozený soubor. Pokus %1 z %2.</translation>
    </message>
    <message>
        <source>Kľúčenka pracovnej plochy neodpovedá: heslo sa nedá zapamätať a program sa naň opýta pri každom otvorení.</source>
        <translation>Klíčenka pracovní plochy neodpovídá: heslo nelze zapamatovat a program se na ně zeptá při každém otevření.</translation>
    </message>
    <message>
        <source>Heslo súboru %1 sa do kľúčenky neuložilo: kľúčenka pracovnej plochy neodpovedá. Program sa naň opýta pri každom otvorení.</source>
        <translation>Heslo souboru %1 se do klíčenky neuložilo: klíčenka pracovní plochy neodpovídá. Program se na ně zeptá při každém otevření.</translation>
    </message>
    <message>
        <source>Heslo súboru %1</source>
        <translation>Heslo souboru %1</translation>
    </message>
    <message>
        <source>Súbor nemá vlastné heslo: je zašifrovaný kľúčom, ktorý pozná každá inštalácia programu, takže ho prečíta každý, kto má tento program.</source>
        <translation>Soubor nemá vlastní heslo: je zašifrován klíčem, který zná každá instalace programu, takže ho přečte každý, kdo má tento program.</translation>
    </message>
    <message>
        <source>Súbor má vlastné heslo: bez neho sa neotvorí. Zabudnuté heslo sa nedá obnoviť.</source>
        <translation>Soubor má vlastní heslo: bez něj se neotevře. Zapomenuté heslo nelze obnovit.</translation>
    </message>
    <message>
        <source>Heslo musí mať aspoň %1 znakov.</source>
        <translation>Heslo musí mít alespoň %1 znaků.</translation>
    </message>
    <message>
        <source>Heslá sa nezhodujú: zadajte rovnaké heslo dvakrát.</source>
        <translation>Hesla se neshodují: zadejte stejné heslo dvakrát.</translation>
    </message>
    <message>
        <source>Sila hesla: prikrátke (aspoň %1 znakov)</source>
        <translation>Síla hesla: příliš krátké (alespoň %1 znaků)</translation>
    </message>
    <message>
        <source>Sila hesla: slabé</source>
        <translation>Síla hesla: slabé</translation>
    </message>
    <message>
        <source>Sila hesla: stredné</source>
        <translation>Síla hesla: střední</translation>
    </message>
    <message>
        <source>Sila hesla: silné</source>
        <translation>Síla hesla: silné</translation>
    </message>
    <message>
        <source>Odstrániť vlastné heslo súboru %1?
Súbor potom prečíta každý, kto má tento program.</source>
        <translation>Odstranit vlastní heslo souboru %1?
Soubor pak přečte každý, kdo má tento program.</translation>
    </message>
    <message>
        <source>Heslo súboru %1 je nastavené. Zálohy urobené odteraz majú nové heslo; staršie zálohy sa otvárajú heslom, ktoré mal súbor vtedy.</source>
        <translation>Heslo souboru %1 je nastaveno. Zálohy pořízené od teď mají nové heslo; starší zálohy se otevírají heslem, které měl soubor tehdy.</translation>
    </message>
    <message>
        <source>Súbor %1 už nemá vlastné heslo.</source>
        <translation>Soubor %1 už nemá vlastní heslo.</translation>
    </message>
    <message>
        <source>Heslo súboru %1 sa nezmenilo: %2
Súbor zostal s doterajším heslom.</source>
        <translation>Heslo souboru %1 se nezměnilo: %2
Soubor zůstal s dosavadním heslem.</translation>
    </message>
    <message>
        <source>Nový súbor %1 môže mať vlastné heslo. Bez neho ho prečíta každý, kto má tento program.</source>
        <translation>Nový soubor %1 může mít vlastní heslo. Bez něj ho přečte každý, kdo má tento program.</translation>
    </message>
    <message>
        <source>Bez hesla</source>
        <translation>Bez hesla</translation>
    </message>
    <message>
        <source>iné heslo</source>
        <translation>jiné heslo</translation>
    </message>
    <message>
        <source>Záloha %1 má iné heslo, ako má súbor teraz (heslo, ktoré mal súbor vtedy). Zadajte ho:</source>
        <translation>Záloha %1 má jiné heslo, než má soubor teď (heslo, které měl soubor tehdy). Zadejte ho:</translation>
    </message>
    <message>
        <source>Súbor %1 sa predvoleným kľúčom neotvorí: buď má vlastné heslo (zadajte ho cez --password-fd alebo na termináli, alebo ho uložte v kľúčenke pri otvorení v okne), alebo nie je databázou inventúr či je poškodený.</source>
        <translation>Soubor %1 se výchozím klíčem neotevře: buď má vlastní heslo (zadejte ho přes --password-fd nebo na terminálu, nebo ho uložte v klíčence při otevření v okně), nebo není databází inventur či je poškozený.</translation>
    </message>
    <message>
        <source>Heslo súboru %1: </source>
        <translation>Heslo souboru %1: </translation>
    </message>
    <message>
        <source>Heslo nového súboru %1 (Enter: bez hesla): </source>
        <translation>Heslo nového souboru %1 (Enter: bez hesla): </translation>
    </message>
    <message>
        <source>Heslo ešte raz: </source>
        <translation>Heslo znovu: </translation>
    </message>
    <message>
        <source>Heslo sa nedá prečítať z deskriptora %1: %2</source>
        <translation>Heslo nelze přečíst z deskriptoru %1: %2</translation>
    </message>
    <message>
        <source>Prečíta heslo súboru z deskriptora súboru N (prvý riadok). Heslo sa nikdy nezadáva ako argument ani v prostredí.</source>
        <translation>Přečte heslo souboru z deskriptoru souboru N (první řádek). Heslo se nikdy nezadává jako argument ani v prostředí.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Prepínač --password-fd platí iba s --print-pdf, --export, --check-invoice, --import-jet alebo --new.</source>
        <translation>Přepínač --password-fd platí jen s --print-pdf, --export, --check-invoice, --import-jet nebo --new.</translation>
    </message>
    <message>
        <source>Prepínač --password-fd potrebuje číslo deskriptora súboru, nie „%1“.</source>
        <translation>Přepínač --password-fd potřebuje číslo deskriptoru souboru, ne „%1“.</translation>
    </message>
    <message>
        <source>Inventúrny súpis</source>
        <translation>Inventurní soupis</translation>
    </message>
    <message>
        <source>Inventarizačný zápis</source>
        <translation>Inventarizační zápis</translation>
    </message>
    <message>
        <source>%1 č. %2</source>
        <translation>%1 č. %2</translation>
    </message>
    <message>
        <source>Účtovná jednotka:</source>
        <translation>Účetní jednotka:</translation>
    </message>
    <message>
        <source>Sídlo, miesto podnikania:</source>
        <translation>Sídlo, místo podnikání:</translation>
    </message>
    <message>
        <source>IČO, DIČ, IČ DPH:</source>
        <translation>IČO, DIČ, IČ DPH:</translation>
    </message>
    <message>
        <source>platiteľ DPH</source>
        <translation>plátce DPH</translation>
    </message>
    <message>
        <source>neplatiteľ DPH</source>
        <translation>neplátce DPH</translation>
    </message>
    <message>
        <source>Druh inventúry:</source>
        <translation>Druh inventury:</translation>
    </message>
    <message>
        <source>fyzická inventúra: počítanie, meranie, váženie</source>
        <translation>fyzická inventura: počítání, měření, vážení</translation>
    </message>
    <message>
        <source>Inventúra ku dňu:</source>
        <translation>Inventura ke dni:</translation>
    </message>
    <message>
        <source>Začiatok inventúry:</source>
        <translation>Začátek inventury:</translation>
    </message>
    <message>
        <source>Koniec inventúry:</source>
        <translation>Konec inventury:</translation>
    </message>
    <message>
        <source>Hmotne zodpovedná osoba:</source>
        <translation>Hmotně odpovědná osoba:</translation>
    </message>
    <message>
        <source>Inventúru vykonali:</source>
        <translation>Inventuru provedli:</translation>
    </message>
    <message>
        <source>Ocenenie:</source>
        <translation>Ocenění:</translation>
    </message>
    <message>
        <source>nákupnými cenami, ako sú zadané v programe (%1)</source>
        <translation>nákupními cenami, jak jsou zadány v programu (%1)</translation>
    </message>
    <message>
        <source>nákupnými cenami bez DPH, ako sú zadané v programe (%1)</source>
        <translation>nákupními cenami bez DPH, jak jsou zadány v programu (%1)</translation>
    </message>
    <message>
        <source>Stav inventúry:</source>
        <translation>Stav inventury:</translation>
    </message>
    <message>
        <source>neuzavretá</source>
        <translation>neuzavřená</translation>
    </message>
    <message>
        <source>Uzavretá dňa %1</source>
        <translation>Uzavřená dne %1</translation>
    </message>
    <message>
        <source>Znovu otvorená dňa %1, dôvod: %2</source>
        <translation>Znovu otevřená dne %1, důvod: %2</translation>
    </message>
    <message>
        <source>Starší súbor: údaje o obchode, o inventúre, miesta a nákupné ceny v ňom ešte nie sú; polia sú prázdne.</source>
        <translation>Starší soubor: údaje o obchodě, o inventuře, místa a nákupní ceny v něm ještě nejsou; pole jsou prázdná.</translation>
    </message>
    <message>
        <source>Č.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>EAN</source>
        <translation>EAN</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>Spočítané</source>
        <translation>Spočítané</translation>
    </message>
    <message>
        <source>množstvo</source>
        <translation>množství</translation>
    </message>
    <message>
        <source>Nákupná</source>
        <translation>Nákupní</translation>
    </message>
    <message>
        <source>cena</source>
        <translation>cena</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>v nák. cenách</source>
        <translation>v nák. cenách</translation>
    </message>
    <message>
        <source>Účtovný</source>
        <translation>Účetní</translation>
    </message>
    <message>
        <source>Skutočný</source>
        <translation>Skutečný</translation>
    </message>
    <message>
        <source>stav</source>
        <translation>stav</translation>
    </message>
    <message>
        <source>Rozdiel</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Úbytok</source>
        <translation>Úbytek</translation>
    </message>
    <message>
        <source>v norme</source>
        <translation>v normě</translation>
    </message>
    <message>
        <source>Manko</source>
        <translation>Manko</translation>
    </message>
    <message>
        <source>Prebytok</source>
        <translation>Přebytek</translation>
    </message>
    <message>
        <source>Úbytok v n.</source>
        <translation>Úbytek v n.</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>Miesto: %1</source>
        <translation>Místo: %1</translation>
    </message>
    <message>
        <source>Miesto neuvedené</source>
        <translation>Místo neuvedeno</translation>
    </message>
    <message>
        <source>Spolu %1</source>
        <translation>Celkem %1</translation>
    </message>
    <message>
        <source>Spolu za inventúru</source>
        <translation>Celkem za inventuru</translation>
    </message>
    <message>
        <source>Prenos z predchádzajúcej strany</source>
        <translation>Převod z předchozí strany</translation>
    </message>
    <message>
        <source>Prenos na ďalšiu stranu</source>
        <translation>Převod na další stranu</translation>
    </message>
    <message>
        <source>Položky bez nákupnej ceny – neocenené, nie sú v súčtoch</source>
        <translation>Položky bez nákupní ceny – neoceněné, nejsou v součtech</translation>
    </message>
    <message>
        <source>neocenené</source>
        <translation>neoceněno</translation>
    </message>
    <message>
        <source>Nespočítané položky</source>
        <translation>Nespočítané položky</translation>
    </message>
    <message>
        <source>nespočítané</source>
        <translation>nespočítáno</translation>
    </message>
    <message>
        <source>bez stavu</source>
        <translation>bez stavu</translation>
    </message>
    <message>
        <source>Zistenia k oceneniu zásob:</source>
        <translation>Zjištění k ocenění zásob:</translation>
    </message>
    <message>
        <source>Poznámky (poškodený, exspirovaný, neobrátkový tovar):</source>
        <translation>Poznámky (poškozené, prošlé, neobrátkové zboží):</translation>
    </message>
    <message>
        <source>Podpis:</source>
        <translation>Podpis:</translation>
    </message>
    <message>
        <source>Inventúru vykonal(a):</source>
        <translation>Inventuru provedl(a):</translation>
    </message>
    <message>
        <source>Schválil(a):</source>
        <translation>Schválil(a):</translation>
    </message>
    <message>
        <source>Účtovný stav = počiatočný stav + príjem − predaj podľa pokladne.</source>
        <translation>Účetní stav = počáteční stav + příjem − prodej podle pokladny.</translation>
    </message>
    <message>
        <source>Účtovný stav = stav podľa predchádzajúcej inventúry + príjem: predaj z pokladne nie je načítaný.</source>
        <translation>Účetní stav = stav podle předchozí inventury + příjem: prodej z pokladny není načten.</translation>
    </message>
    <message>
        <source>Pri položkách označených * nie je načítaný predaj z pokladne: ich účtovný stav = stav podľa predchádzajúcej inventúry + príjem.</source>
        <translation>U položek označených * není načten prodej z pokladny: jejich účetní stav = stav podle předchozí inventury + příjem.</translation>
    </message>
    <message>
        <source>Prirodzený úbytok v norme: najviac norma (%) z počiatočného stavu a príjmu; norma tovaru, inak jeho miesta. Zvyšok schodku je manko.</source>
        <translation>Přirozený úbytek v normě: nejvýše norma (%) z počátečního stavu a příjmu; norma zboží, jinak jeho místa. Zbytek schodku je manko.</translation>
    </message>
    <message>
        <source>Príjem podľa faktúr:</source>
        <translation>Příjem podle faktur:</translation>
    </message>
    <message>
        <source>%1, faktúra č. %2 z %3</source>
        <translation>%1, faktura č. %2 z %3</translation>
    </message>
    <message>
        <source>%1 (dobropis)</source>
        <translation>%1 (dobropis)</translation>
    </message>
    <message>
        <source>Prirodzený úbytok v norme spolu:</source>
        <translation>Přirozený úbytek v normě celkem:</translation>
    </message>
    <message>
        <source>Manko spolu:</source>
        <translation>Manko celkem:</translation>
    </message>
    <message>
        <source>Prebytok spolu:</source>
        <translation>Přebytek celkem:</translation>
    </message>
    <message>
        <source>Položky bez nákupnej ceny: %1. Záznam ich uvádza na konci bez ocenenia a do súčtov nie sú zahrnuté.</source>
        <translation>Položky bez nákupní ceny: %1. Záznam je uvádí na konci bez ocenění a do součtů nejsou zahrnuty.</translation>
    </message>
    <message>
        <source>Nespočítané položky: %1. Záznam ich uvádza na konci.</source>
        <translation>Nespočítané položky: %1. Záznam je uvádí na konci.</translation>
    </message>
    <message>
        <source>Uložiť ako PDF/A...</source>
        <translation>Uložit jako PDF/A...</translation>
    </message>
    <message>
        <source>Uložiť archívnu kópiu záznamu vo formáte PDF/A-1b</source>
        <translation>Uložit archivní kopii záznamu ve formátu PDF/A-1b</translation>
    </message>
    <message>
        <source>Uložiť archívnu kópiu (PDF/A)</source>
        <translation>Uložit archivní kopii (PDF/A)</translation>
    </message>
    <message>
        <source>Dokument PDF/A (*.pdf)</source>
        <translation>Dokument PDF/A (*.pdf)</translation>
    </message>
    <message>
        <source>supis</source>
        <translation>soupis</translation>
    </message>
    <message>
        <source>zapis</source>
        <translation>zapis</translation>
    </message>
    <message>
        <source>Zobraziť, vytlačiť alebo uložiť inventúrny súpis zobrazenej inventúry
Inventúrny súpis</source>
        <translation>Zobrazit, vytisknout nebo uložit inventurní soupis zobrazené inventury
Inventurní soupis</translation>
    </message>
    <message>
        <source>Zobraziť, vytlačiť alebo uložiť inventarizačný zápis zobrazenej inventúry
Inventarizačný zápis</source>
        <translation>Zobrazit, vytisknout nebo uložit inventarizační zápis zobrazené inventury
Inventarizační zápis</translation>
    </message>
    <message>
        <source>Pri --print-pdf: čo sa vytlačí: supis (inventúrny súpis), zapis (inventarizačný zápis), harok (hárok na sčítanie) alebo vykaz (výkaz, predvolený).</source>
        <translation>U --print-pdf: co se vytiskne: supis (inventurní soupis), zapis (inventarizační zápis), harok (arch k sečtení) nebo vykaz (výkaz, výchozí).</translation>
    </message>
    <message>
        <source>supis|zapis|harok|vykaz</source>
        <translation>supis|zapis|harok|vykaz</translation>
    </message>
    <message>
        <source>Pri --export a --print-pdf: dátum inventúry, ktorá sa exportuje alebo vytlačí.</source>
        <translation>U --export a --print-pdf: datum inventury, která se exportuje nebo vytiskne.</translation>
    </message>
    <message>
        <source>Neznámy záznam „%1“: zadajte supis, zapis, harok alebo vykaz.</source>
        <translation>Neznámý záznam „%1“: zadejte supis, zapis, harok nebo vykaz.</translation>
    </message>
    <message>
        <source>Prepínač --record sa zadáva len spolu s --print-pdf.</source>
        <translation>Přepínač --record se zadává jen spolu s --print-pdf.</translation>
    </message>
    <message>
        <source>Prepínač --date sa zadáva len spolu s --export alebo --print-pdf.</source>
        <translation>Přepínač --date se zadává jen spolu s --export nebo --print-pdf.</translation>
    </message>
    <message>
        <source>Vytlačí poslednú inventúru zo súboru SÚBOR.mdb (alebo inventúru dňa z --date) do PDF súboru VÝSTUP.pdf bez okna a skončí; čo sa vytlačí, určí --record.</source>
        <translation>Vytiskne poslední inventuru ze souboru SÚBOR.mdb (nebo inventuru dne z --date) do PDF souboru VÝSTUP.pdf bez okna a skončí; co se vytiskne, určí --record.</translation>
    </message>
    <message>
        <source>V súbore chýbajú %1 (starší súbor alebo ešte nezadané): polia sú prázdne.</source>
        <translation>V souboru chybí %1 (starší soubor nebo dosud nezadáno): pole jsou prázdná.</translation>
    </message>
    <message>
        <source>údaje o obchode</source>
        <translation>údaje o obchodě</translation>
    </message>
    <message>
        <source>údaje o inventúre</source>
        <translation>údaje o inventuře</translation>
    </message>
    <message>
        <source>nákupné ceny</source>
        <translation>nákupní ceny</translation>
    </message>
    <message>
        <source>Telefóny v sieti obchodu počítajú tovar do poslednej inventúry
Počítanie cez mobil</source>
        <translation>Telefony v síti obchodu počítají zboží do poslední inventury
Počítání přes mobil</translation>
    </message>
    <message>
        <source>Súčty počtov z mobilov zapísať ako koncové množstvá
Prevziať počty</source>
        <translation>Součty počtů z mobilů zapsat jako koncová množství
Převzít počty</translation>
    </message>
    <message>
        <source>Prevziať počty</source>
        <translation>Převzít počty</translation>
    </message>
    <message>
        <source>Certifikát pre počítanie cez mobil sa nedá vytvoriť ani prečítať: %1</source>
        <translation>Certifikát pro počítání přes mobil nelze vytvořit ani přečíst: %1</translation>
    </message>
    <message>
        <source>Počítač nemá adresu v miestnej sieti obchodu. Pripojte ho k sieti (Wi-Fi), do ktorej sa pripájajú telefóny, a skúste znova.</source>
        <translation>Počítač nemá adresu v místní síti obchodu. Připojte jej k síti (Wi-Fi), ke které se připojují telefony, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Počítanie cez mobil sa nedá spustiť na adrese %1: %2</source>
        <translation>Počítání přes mobil nelze spustit na adrese %1: %2</translation>
    </message>
    <message>
        <source>Naskenujte QR kód telefónom pripojeným k tej istej sieti. Prehliadač sa raz opýta na certifikát: porovnajte jeho odtlačok s odtlačkom nižšie a pokračujte. Každý telefón potrebuje vlastný kód: po pripojení telefónu sa kód zmení.</source>
        <translation>Naskenujte QR kód telefonem připojeným ke stejné síti. Prohlížeč se jednou zeptá na certifikát: porovnejte jeho otisk s otiskem níže a pokračujte. Každý telefon potřebuje vlastní kód: po připojení telefonu se kód změní.</translation>
    </message>
    <message>
        <source>Adresa na napísanie: %1</source>
        <translation>Adresa k napsání: %1</translation>
    </message>
    <message>
        <source>Odtlačok certifikátu (SHA-256):
%1</source>
        <translation>Otisk certifikátu (SHA-256):
%1</translation>
    </message>
    <message>
        <source>Počítanie cez mobil je zastavené: telefóny sa nepripoja a nič neodošlú.</source>
        <translation>Počítání přes mobil je zastaveno: telefony se nepřipojí a nic neodešlou.</translation>
    </message>
    <message>
        <source>Pripojené telefóny</source>
        <translation>Připojené telefony</translation>
    </message>
    <message>
        <source>Počty z mobilov</source>
        <translation>Počty z mobilů</translation>
    </message>
    <message>
        <source>Počíta</source>
        <translation>Počítá</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Počty</source>
        <translation>Počty</translation>
    </message>
    <message>
        <source>Spolu</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Kto počítal</source>
        <translation>Kdo počítal</translation>
    </message>
    <message>
        <source>Miesto</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Z mobilov zatiaľ neprišli žiadne počty.</source>
        <translation>Z mobilů zatím nepřišly žádné počty.</translation>
    </message>
    <message>
        <source>Súčty počtov z mobilov sa zapíšu ako koncové množstvá %1 položiek (pred tým sa urobí záloha). Pokračovať?</source>
        <translation>Součty počtů z mobilů se zapíší jako koncová množství %1 položek (předtím se udělá záloha). Pokračovat?</translation>
    </message>
    <message>
        <source>Zmazať počet %1 tovaru %2, ktorý zadal %3?</source>
        <translation>Smazat počet %1 zboží %2, který zadal %3?</translation>
    </message>
    <message>
        <source>Ukončiť počítanie na telefóne, kde počíta %1? Jeho počty zostanú v súbore.</source>
        <translation>Ukončit počítání na telefonu, kde počítá %1? Jeho počty zůstanou v souboru.</translation>
    </message>
    <message>
        <source>Počty z mobilov: %1 položiek, %2 záznamov</source>
        <translation>Počty z mobilů: %1 položek, %2 záznamů</translation>
    </message>
    <message>
        <source>IČO musí mať 8 číslic, zadané je „%1“.</source>
        <translation>IČO musí mít 8 číslic, zadáno je „%1“.</translation>
    </message>
    <message>
        <source>IČO %1 nemá správnu kontrolnú číslicu: posledná číslica by mala byť %2. Skontrolujte, prosím, číslice IČO.</source>
        <translation>IČO %1 nemá správnou kontrolní číslici: poslední číslice by měla být %2. Zkontrolujte prosím číslice IČO.</translation>
    </message>
    <message>
        <source>DIČ musí mať 10 číslic, zadané je „%1“.</source>
        <translation>DIČ musí mít 10 číslic, zadáno je „%1“.</translation>
    </message>
    <message>
        <source>IČ DPH sa píše ako SK a 10 číslic (napríklad SK2020123456), zadané je „%1“.</source>
        <translation>IČ DPH se píše jako SK a 10 číslic (například SK2020123456), zadáno je „%1“.</translation>
    </message>
    <message>
        <source>IČ DPH %1 nezodpovedá DIČ %2: IČ DPH je SK a číslice DIČ.</source>
        <translation>IČ DPH %1 neodpovídá DIČ %2: IČ DPH je SK a číslice DIČ.</translation>
    </message>
    <message>
        <source>Platiteľ DPH musí mať vyplnené IČ DPH.</source>
        <translation>Plátce DPH musí mít vyplněné IČ DPH.</translation>
    </message>
    <message>
        <source>Koniec inventúry (%1) je skôr ako jej začiatok (%2).</source>
        <translation>Konec inventury (%1) je dříve než její začátek (%2).</translation>
    </message>
    <message>
        <source>Norma prirodzeného úbytku je percento od 0 do 100, zadané je „%1“.</source>
        <translation>Norma přirozeného úbytku je procento od 0 do 100, zadáno je „%1“.</translation>
    </message>
    <message>
        <source>Inventúra je uzavretá a nedá sa meniť. Ak ju treba opraviť, otvorte ju v menu Inventúra/Otvoriť uzavretú inventúru....</source>
        <translation>Inventura je uzavřená a nelze ji měnit. Je-li třeba ji opravit, otevřete ji v nabídce Inventura/Otevřít uzavřenou inventuru....</translation>
    </message>
    <message>
        <source>Inventúra zo dňa %1 je uzavretá (dňa %2) a nedá sa meniť. Ak ju treba opraviť, otvorte ju v menu Inventúra/Otvoriť uzavretú inventúru....</source>
        <translation>Inventura ze dne %1 je uzavřená (dne %2) a nelze ji měnit. Je-li třeba ji opravit, otevřete ji v nabídce Inventura/Otevřít uzavřenou inventuru....</translation>
    </message>
    <message>
        <source>%1 (uzavretá)</source>
        <translation>%1 (uzavřená)</translation>
    </message>
    <message>
        <source>%1 – miesto: %2</source>
        <translation>%1 – místo: %2</translation>
    </message>
    <message>
        <source>Chýba začiatok a koniec inventúry alebo zodpovedná osoba (Údaje o inventúre).</source>
        <translation>Chybí začátek a konec inventury nebo odpovědná osoba (Údaje o inventuře).</translation>
    </message>
    <message>
        <source>Inventúra zo dňa %1 je uzavretá dňa %2.</source>
        <translation>Inventura ze dne %1 byla uzavřena dne %2.</translation>
    </message>
    <message>
        <source>Nespočítané položky: %1 (napríklad %2).</source>
        <translation>Nespočítané položky: %1 (například %2).</translation>
    </message>
    <message>
        <source>Norma prirodzeného úbytku v percentách pre miesto
Normy úbytku</source>
        <translation>Norma přirozeného úbytku v procentech pro místo
Normy úbytku</translation>
    </message>
    <message>
        <source>Nákupná cena musí byť číslo (bez DPH), alebo nechajte pole prázdne.</source>
        <translation>Nákupní cena musí být číslo (bez DPH), nebo nechte pole prázdné.</translation>
    </message>
    <message>
        <source>Nákupná cena „%1“ nie je číslo od 0 vyššie.</source>
        <translation>Nákupní cena „%1“ není číslo od 0 výše.</translation>
    </message>
    <message>
        <source>Otvoriť uzavretú inventúru na opravu, s dôvodom
Otvoriť uzavretú inventúru</source>
        <translation>Otevřít uzavřenou inventuru k opravě, s důvodem
Otevřít uzavřenou inventuru</translation>
    </message>
    <message>
        <source>Položky bez nákupnej ceny: %1 (napríklad %2). V súpise nebudú ocenené.</source>
        <translation>Položky bez nákupní ceny: %1 (například %2). V soupisu nebudou oceněny.</translation>
    </message>
    <message>
        <source>Položky so záporným stavom: %1 (napríklad %2).</source>
        <translation>Položky se záporným stavem: %1 (například %2).</translation>
    </message>
    <message>
        <source>Upozornenia:</source>
        <translation>Upozornění:</translation>
    </message>
    <message>
        <source>Uzavrieť inventúru zo dňa %1?

Uzavretú inventúru už nemožno meniť, kým ju s uvedením dôvodu znova neotvoríte.</source>
        <translation>Uzavřít inventuru ze dne %1?

Uzavřenou inventuru již nelze měnit, dokud ji s uvedením důvodu znovu neotevřete.</translation>
    </message>
    <message>
        <source>Uzavrieť môžete iba poslednú inventúru.</source>
        <translation>Uzavřít můžete pouze poslední inventuru.</translation>
    </message>
    <message>
        <source>Uzavrieť poslednú inventúru: potom sa už nedá meniť
Uzavrieť inventúru</source>
        <translation>Uzavřít poslední inventuru: potom ji již nelze měnit
Uzavřít inventuru</translation>
    </message>
    <message>
        <source>Zadajte dôvod, prečo sa uzavretá inventúra otvára. Zostane zapísaný v databáze.</source>
        <translation>Zadejte důvod, proč se uzavřená inventura otevírá. Zůstane zapsán v databázi.</translation>
    </message>
    <message>
        <source>Zadajte miesto, napríklad Bar alebo Sklad.</source>
        <translation>Zadejte místo, například Bar nebo Sklad.</translation>
    </message>
    <message>
        <source>Začiatok a koniec inventúry, zodpovedná osoba, kto počítal, poznámky
Údaje o inventúre</source>
        <translation>Začátek a konec inventury, odpovědná osoba, kdo počítal, poznámky
Údaje o inventuře</translation>
    </message>
    <message>
        <source>bez miesta</source>
        <translation>bez místa</translation>
    </message>
    <message>
        <source>„%1“ nie je dátum a čas. Zadajte ich, napríklad 31.1.2027 22:00.</source>
        <translation>„%1“ není datum a čas. Zadejte je, například 31.1.2027 22:00.</translation>
    </message>
    <message>
        <source>%1: zobrazená inventúra je uzavretá, sken sa nezapočítal.</source>
        <translation>%1: zobrazená inventura je uzavřená, sken se nezapočítal.</translation>
    </message>
</context>
<context>
    <name>Res</name>
    <message>
        <source>Načítať príjem z faktúry...</source>
        <translation>Načíst příjem z faktury...</translation>
    </message>
    <message>
        <source>Príjem z faktúry</source>
        <translation>Příjem z faktury</translation>
    </message>
    <message>
        <source>Tovar pre označený riadok:</source>
        <translation>Zboží pro označený řádek:</translation>
    </message>
    <message>
        <source>&amp;Inventúra</source>
        <translation>&amp;Inventura</translation>
    </message>
    <message>
        <source>&amp;Nová inventúra...	Ctrl+Shift+N</source>
        <translation>&amp;Nová inventura...	Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>&amp;Vymazať inventúru...</source>
        <translation>&amp;Smazat inventuru...</translation>
    </message>
    <message>
        <source>Upraviť &amp;dátum...</source>
        <translation>Upravit &amp;datum...</translation>
    </message>
    <message>
        <source>Ú&amp;pravy</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>&amp;Zobraziť</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>I&amp;nfo</source>
        <translation>I&amp;nfo</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Skladovka, verzia %1
Inventúra pre bary a obchody

Copyright © Korvant</source>
        <translation>Skladovka, verze %1
Inventura pro bary a obchody

Copyright © Korvant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prehľad inventúr</source>
        <translation>Přehled inventur</translation>
    </message>
    <message>
        <source>Kopírovať tabuľku</source>
        <translation>Kopírovat tabulku</translation>
    </message>
    <message>
        <source>Tlačiť...</source>
        <translation>Tisknout...</translation>
    </message>
    <message>
        <source>Uložiť ako PNG...</source>
        <translation>Uložit jako PNG...</translation>
    </message>
    <message>
        <source>Uložiť ako PDF...</source>
        <translation>Uložit jako PDF...</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Inventúra:</source>
        <translation>Inventura:</translation>
    </message>
    <message>
        <source>Nová inventúra</source>
        <translation>Nová inventura</translation>
    </message>
    <message>
        <source>Vymazať inventúru</source>
        <translation>Smazat inventuru</translation>
    </message>
    <message>
        <source>Upraviť dátum</source>
        <translation>Upravit datum</translation>
    </message>
    <message>
        <source>Ceny v:</source>
        <translation>Ceny v:</translation>
    </message>
    <message>
        <source>Údaje o množstvách</source>
        <translation>Údaje o množstvích</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Príjem množstvo:</source>
        <translation>Příjem množství:</translation>
    </message>
    <message>
        <source>Koniec množstvo:</source>
        <translation>Konec množství:</translation>
    </message>
    <message>
        <source>Cena za j.:</source>
        <translation>Cena za j.:</translation>
    </message>
    <message>
        <source>Štart množstvo:</source>
        <translation>Start množství:</translation>
    </message>
    <message>
        <source>ks./l.</source>
        <translation>ks/l</translation>
    </message>
    <message>
        <source>Stav počítadla</source>
        <translation>Stav počítadla</translation>
    </message>
    <message>
        <source>Predané podľa
pokladne:</source>
        <translation>Prodáno podle
pokladny:</translation>
    </message>
    <message>
        <source>Údaje o tovare</source>
        <translation>Údaje o zboží</translation>
    </message>
    <message>
        <source>Názov tovaru:</source>
        <translation>Název zboží:</translation>
    </message>
    <message>
        <source>Kód EAN:</source>
        <translation>Kód EAN:</translation>
    </message>
    <message>
        <source>Cena tovaru:</source>
        <translation>Cena zboží:</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Nastavenie dátumu inventúry</source>
        <translation>Nastavení data inventury</translation>
    </message>
    <message>
        <source>Informácie o obchode</source>
        <translation>Informace o obchodě</translation>
    </message>
    <message>
        <source>Meno a adresa  obchodu:</source>
        <translation>Jméno a adresa obchodu:</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Přidat položku</translation>
    </message>
    <message>
        <source>Hľadať položku</source>
        <translation>Hledat položku</translation>
    </message>
    <message>
        <source>Hľadať</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Ukončiť hľadanie</source>
        <translation>Ukončit hledání</translation>
    </message>
    <message>
        <source>Názov:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Nastavenie - peňažná mena</source>
        <translation>Nastavení - měna</translation>
    </message>
    <message>
        <source>Aktuálny hárok je v mene:</source>
        <translation>Aktuální list je v měně:</translation>
    </message>
    <message>
        <source>Načítanie zo súboru</source>
        <translation>Načtení ze souboru</translation>
    </message>
    <message>
        <source>Pridá sa:</source>
        <translation>Přidá se:</translation>
    </message>
    <message>
        <source>Vynechá sa:</source>
        <translation>Vynechá se:</translation>
    </message>
    <message>
        <source>Obnoviť zo zálohy</source>
        <translation>Obnovit ze zálohy</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Obnoviť...</source>
        <translation>Obnovit...</translation>
    </message>
    <message>
        <source>Späť na súbor</source>
        <translation>Zpět na soubor</translation>
    </message>
    <message>
        <source>&amp;Databáza</source>
        <translation>&amp;Databáze</translation>
    </message>
    <message>
        <source>Nová databáza...</source>
        <translation>Nová databáze...</translation>
    </message>
    <message>
        <source>&amp;Otvoriť ...	Ctrl+O</source>
        <translation>&amp;Otevřít ...	Ctrl+O</translation>
    </message>
    <message>
        <source>Uložiť ako...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Exportovať...</source>
        <translation>Exportovat...</translation>
    </message>
    <message>
        <source>Obnoviť zo zálohy...</source>
        <translation>Obnovit ze zálohy...</translation>
    </message>
    <message>
        <source>Importovať starú databázu...</source>
        <translation>Importovat starou databázi...</translation>
    </message>
    <message>
        <source>Tlačiť...	Ctrl+P</source>
        <translation>Tisknout...	Ctrl+P</translation>
    </message>
    <message>
        <source>Zobrazenie pred tlačou</source>
        <translation>Náhled před tiskem</translation>
    </message>
    <message>
        <source>Nastavenie tlačiarne...</source>
        <translation>Nastavení tiskárny...</translation>
    </message>
    <message>
        <source>Tlačiť hárok na sčítanie...</source>
        <translation>Tisknout list k sečtení...</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Úpravy</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Pridať položku..	Ctrl+N</source>
        <translation>Přidat položku...	Ctrl+N</translation>
    </message>
    <message>
        <source>Upraviť položku...	Ctrl+E</source>
        <translation>Upravit položku...	Ctrl+E</translation>
    </message>
    <message>
        <source>Vymazať položku	Delete</source>
        <translation>Smazat položku	Delete</translation>
    </message>
    <message>
        <source>Načítať tovar zo súboru...</source>
        <translation>Načíst zboží ze souboru...</translation>
    </message>
    <message>
        <source>Načítať predaj z pokladne...</source>
        <translation>Načíst prodej z pokladny...</translation>
    </message>
    <message>
        <source>Peňažná mena</source>
        <translation>Měna</translation>
    </message>
    <message>
        <source>Prepočítať inventúru</source>
        <translation>Přepočítat inventuru</translation>
    </message>
    <message>
        <source>Hľadať položku... 	Ctrl+F</source>
        <translation>Hledat položku...	Ctrl+F</translation>
    </message>
    <message>
        <source>Počítanie skenerom	Ctrl+K</source>
        <translation>Počítání skenerem	Ctrl+K</translation>
    </message>
    <message>
        <source>Panel nástrojov</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Stavový riadok</source>
        <translation>Stavový řádek</translation>
    </message>
    <message>
        <source>Prehľad inventúr	Ctrl+G</source>
        <translation>Přehled inventur	Ctrl+G</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>O programe...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Nápoveda</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Inventúra na www</source>
        <translation>Inventura na webu</translation>
    </message>
    <message>
        <source>O obchode</source>
        <translation>O obchodě</translation>
    </message>
    <message>
        <source>Pripravené</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>VEĽ</source>
        <translation>VEL</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>POSUN</source>
        <translation>POSUN</translation>
    </message>
    <message>
        <source>Bez názvu</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Naposledy otvorený súbor</source>
        <translation>Naposledy otevřený soubor</translation>
    </message>
    <message>
        <source>Vrátiť posledný sken	Ctrl+Z</source>
        <translation>Vrátit poslední sken	Ctrl+Z</translation>
    </message>
    <message>
        <source>Nespočítané	F8</source>
        <translation>Nesečtené	F8</translation>
    </message>
    <message>
        <source>Jednotka:</source>
        <translation>Jednotka:</translation>
    </message>
    <message>
        <source>Porcia:</source>
        <translation>Porce:</translation>
    </message>
    <message>
        <source>jednotky na 1 predaj v pokladni</source>
        <translation>jednotky na 1 prodej v pokladně</translation>
    </message>
    <message>
        <source>Heslo súboru</source>
        <translation>Heslo souboru</translation>
    </message>
    <message>
        <source>Nové heslo:</source>
        <translation>Nové heslo:</translation>
    </message>
    <message>
        <source>Heslo ešte raz:</source>
        <translation>Heslo znovu:</translation>
    </message>
    <message>
        <source>Zapamätať v kľúčenke</source>
        <translation>Zapamatovat v klíčence</translation>
    </message>
    <message>
        <source>Nastaviť heslo</source>
        <translation>Nastavit heslo</translation>
    </message>
    <message>
        <source>Odstrániť heslo</source>
        <translation>Odstranit heslo</translation>
    </message>
    <message>
        <source>Tlačiť inventúrny súpis...</source>
        <translation>Tisknout inventurní soupis...</translation>
    </message>
    <message>
        <source>Tlačiť inventarizačný zápis...</source>
        <translation>Tisknout inventarizační zápis...</translation>
    </message>
    <message>
        <source>% (prázdne: bez normy)</source>
        <translation>% (prázdné: bez normy)</translation>
    </message>
    <message>
        <source>% (prázdne: norma miesta)</source>
        <translation>% (prázdné: norma místa)</translation>
    </message>
    <message>
        <source>&amp;Otvoriť uzavretú inventúru...</source>
        <translation>&amp;Otevřít uzavřenou inventuru...</translation>
    </message>
    <message>
        <source>&amp;Uzavrieť inventúru...</source>
        <translation>&amp;Uzavřít inventuru...</translation>
    </message>
    <message>
        <source>DIČ:</source>
        <translation>DIČ:</translation>
    </message>
    <message>
        <source>Dôvod otvorenia:</source>
        <translation>Důvod otevření:</translation>
    </message>
    <message>
        <source>Hmotne zodpovedná osoba:</source>
        <translation>Hmotně odpovědná osoba:</translation>
    </message>
    <message>
        <source>Inventúru vykonali (jedno meno na riadok):</source>
        <translation>Inventuru provedli (jedno jméno na řádek):</translation>
    </message>
    <message>
        <source>IČ DPH:</source>
        <translation>IČ DPH:</translation>
    </message>
    <message>
        <source>IČO:</source>
        <translation>IČO:</translation>
    </message>
    <message>
        <source>Koniec inventúry:</source>
        <translation>Konec inventury:</translation>
    </message>
    <message>
        <source>Miesto:</source>
        <translation>Místo:</translation>
    </message>
    <message>
        <source>Norma prirodzeného úbytku podľa miesta</source>
        <translation>Norma přirozeného úbytku podle místa</translation>
    </message>
    <message>
        <source>Norma úbytku:</source>
        <translation>Norma úbytku:</translation>
    </message>
    <message>
        <source>Normy úbytku podľa &amp;miesta...</source>
        <translation>Normy úbytku podle &amp;místa...</translation>
    </message>
    <message>
        <source>Nákupná cena:</source>
        <translation>Nákupní cena:</translation>
    </message>
    <message>
        <source>Otvoriť uzavretú inventúru</source>
        <translation>Otevřít uzavřenou inventuru</translation>
    </message>
    <message>
        <source>Otvoriť</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Heslo súboru...</source>
        <translation>Heslo souboru...</translation>
    </message>
    <message>
        <source>Platiteľ DPH</source>
        <translation>Plátce DPH</translation>
    </message>
    <message>
        <source>Poznámky (poškodený, expirovaný, neobrátkový tovar):</source>
        <translation>Poznámky (poškozené, prošlé, neobrátkové zboží):</translation>
    </message>
    <message>
        <source>Sídlo (miesto podnikania):</source>
        <translation>Sídlo (místo podnikání):</translation>
    </message>
    <message>
        <source>Začiatok inventúry:</source>
        <translation>Začátek inventury:</translation>
    </message>
    <message>
        <source>bez DPH</source>
        <translation>bez DPH</translation>
    </message>
    <message>
        <source>dátum a čas, napr. 31.1.2027 22:00</source>
        <translation>datum a čas, např. 31.1.2027 22:00</translation>
    </message>
    <message>
        <source>Údaje o &amp;inventúre...</source>
        <translation>Údaje o &amp;inventuře...</translation>
    </message>
    <message>
        <source>Údaje o inventúre</source>
        <translation>Údaje o inventuře</translation>
    </message>
    <message>
        <source>Počítanie cez &amp;mobil...</source>
        <translation>Počítání přes &amp;mobil...</translation>
    </message>
    <message>
        <source>Prevziať počty z mobilov</source>
        <translation>Převzít počty z mobilů</translation>
    </message>
    <message>
        <source>Počítanie cez mobil</source>
        <translation>Počítání přes mobil</translation>
    </message>
    <message>
        <source>Počítanie naslepo (telefóny neukážu množstvá)</source>
        <translation>Počítání naslepo (telefony neukážou množství)</translation>
    </message>
    <message>
        <source>Ukončiť na telefóne</source>
        <translation>Ukončit na telefonu</translation>
    </message>
    <message>
        <source>Zmazať počet</source>
        <translation>Smazat počet</translation>
    </message>
    <message>
        <source>Prevziať počty</source>
        <translation>Převzít počty</translation>
    </message>
    <message>
        <source>Zastaviť a zavrieť</source>
        <translation>Zastavit a zavřít</translation>
    </message>
    <message>
        <source>Počítanie</source>
        <translation>Počítání</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Načítá se…</translation>
    </message>
    <message>
        <source>Na počítači otvorte Úpravy → Počítanie cez mobil... a naskenujte QR kód týmto telefónom.</source>
        <translation>Na počítači otevřete Úpravy → Počítání přes mobil... a naskenujte QR kód tímto telefonem.</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Začať počítať</source>
        <translation>Začít počítat</translation>
    </message>
    <message>
        <source>Tento kód už neplatí. Naskenujte nový QR kód na počítači.</source>
        <translation>Tento kód už neplatí. Naskenujte nový QR kód na počítači.</translation>
    </message>
    <message>
        <source>Napíšte svoje meno (najviac 60 znakov).</source>
        <translation>Napište své jméno (nejvýše 60 znaků).</translation>
    </message>
    <message>
        <source>Počítanie na tomto telefóne skončilo. Naskenujte QR kód znova; neodoslané počty sa potom odošlú.</source>
        <translation>Počítání na tomto telefonu skončilo. Naskenujte QR kód znovu; neodeslané počty se pak odešlou.</translation>
    </message>
    <message>
        <source>Miesto</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Názov alebo EAN</source>
        <translation>Název nebo EAN</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Tento prehliadač nevie čítať kódy kamerou. Napíšte EAN alebo názov.</source>
        <translation>Tento prohlížeč neumí číst kódy kamerou. Napište EAN nebo název.</translation>
    </message>
    <message>
        <source>Tovar sa nenašiel.</source>
        <translation>Zboží se nenašlo.</translation>
    </message>
    <message>
        <source>Množstvo</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Množstvo napíšte ako číslo od 0, napríklad 2 alebo 0,3.</source>
        <translation>Množství napište jako číslo od 0, například 2 nebo 0,3.</translation>
    </message>
    <message>
        <source>V súbore: %1</source>
        <translation>V souboru: %1</translation>
    </message>
    <message>
        <source>Spočítané: %1</source>
        <translation>Spočítáno: %1</translation>
    </message>
    <message>
        <source>Moje počty</source>
        <translation>Moje počty</translation>
    </message>
    <message>
        <source>Vziať späť posledný</source>
        <translation>Vzít zpět poslední</translation>
    </message>
    <message>
        <source>Neodoslané: %1</source>
        <translation>Neodesláno: %1</translation>
    </message>
    <message>
        <source>Všetko je odoslané.</source>
        <translation>Vše je odesláno.</translation>
    </message>
    <message>
        <source>Bez spojenia: počty sa odošlú, keď bude spojenie.</source>
        <translation>Bez spojení: počty se odešlou, až bude spojení.</translation>
    </message>
    <message>
        <source>Počet sa neuložil (%1).</source>
        <translation>Počet se neuložil (%1).</translation>
    </message>
    <message>
        <source>Počíta: %1</source>
        <translation>Počítá: %1</translation>
    </message>
</context>
</TS>
