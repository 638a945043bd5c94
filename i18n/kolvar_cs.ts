<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="cs">
<context>
    <name>AboutForm</name>
    <message>
        <source>O hře KOLVAR</source>
        <translation>O hře KOLVAR</translation>
    </message>
    <message>
        <source>Verze %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Linuxová verze: tým KOLVAR pro Linux</source>
        <translation>Linuxová verze: tým KOLVAR pro Linux</translation>
    </message>
</context>
<context>
    <name>ChybaSouboru</name>
    <message>
        <source>Soubor nenalezen</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Neplatné jméno souboru</source>
        <translation>Neplatné jméno souboru</translation>
    </message>
    <message>
        <source>Příliš mnoho otevřených souborů</source>
        <translation>Příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>Přístup k souboru odepřen</source>
        <translation>Přístup k souboru odepřen</translation>
    </message>
    <message>
        <source>Disk je plný</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Chyba vstupu/výstupu %1</source>
        <translation>Chyba vstupu/výstupu %1</translation>
    </message>
    <message>
        <source>Čtení za koncem souboru</source>
        <translation>Čtení za koncem souboru</translation>
    </message>
    <message>
        <source>Soubor je příliš velký</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>Soubor s mapou „%1“ nebyl nalezen.</source>
        <translation>Soubor s mapou „%1“ nebyl nalezen.</translation>
    </message>
    <message>
        <source>„%1“ není mapa hry KOLVAR.</source>
        <translation>„%1“ není mapa hry KOLVAR.</translation>
    </message>
    <message>
        <source>Mapu „%1“ nelze načíst: %2.</source>
        <translation>Mapu „%1“ nelze načíst: %2.</translation>
    </message>
    <message>
        <source>Mapu nelze uložit do „%1“: %2.</source>
        <translation>Mapu nelze uložit do „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>DialogZaznamu</name>
    <message>
        <source>Záznam hry (*.kolvarrec)</source>
        <translation>Záznam hry (*.kolvarrec)</translation>
    </message>
    <message>
        <source>Uložit záznam</source>
        <translation>Uložit záznam</translation>
    </message>
    <message>
        <source>Přehrát záznam</source>
        <translation>Přehrát záznam</translation>
    </message>
    <message>
        <source>Záznam hry je uložen v souboru
%1</source>
        <translation>Záznam hry je uložen v souboru
%1</translation>
    </message>
</context>
<context>
    <name>ErrorMsg</name>
    <message>
        <source>KOLVAR  -  neočekávaná chyba %1.
Prosím kontaktujte autora na  %2

%3</source>
        <translation>KOLVAR  -  neočekávaná chyba %1.
Prosím kontaktujte autora na  %2

%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ÚROVEŇ - MAPA:</source>
        <translation>ÚROVEŇ - MAPA:</translation>
    </message>
    <message>
        <source>ŽIVOTŮ:</source>
        <translation>ŽIVOTŮ:</translation>
    </message>
    <message>
        <source>HADŮ:</source>
        <translation>HADŮ:</translation>
    </message>
    <message>
        <source>BODY:</source>
        <translation>BODY:</translation>
    </message>
    <message>
        <source>Černá (&amp;mazat)</source>
        <translation>Černá (&amp;mazat)</translation>
    </message>
    <message>
        <source>&amp;Tmavě modrá</source>
        <translation>&amp;Tmavě modrá</translation>
    </message>
    <message>
        <source>&amp;Zelená</source>
        <translation>&amp;Zelená</translation>
    </message>
    <message>
        <source>&amp;Světle modrá</source>
        <translation>&amp;Světle modrá</translation>
    </message>
    <message>
        <source>Čer&amp;vená</source>
        <translation>Čer&amp;vená</translation>
    </message>
    <message>
        <source>&amp;Fialová</source>
        <translation>&amp;Fialová</translation>
    </message>
    <message>
        <source>&amp;Hnědá</source>
        <translation>&amp;Hnědá</translation>
    </message>
    <message>
        <source>Še&amp;dá</source>
        <translation>Še&amp;dá</translation>
    </message>
    <message>
        <source>KOLVAR pro Linux</source>
        <translation>KOLVAR pro Linux</translation>
    </message>
    <message>
        <source>&amp;Hra</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Nová</source>
        <translation>&amp;Nová</translation>
    </message>
    <message>
        <source>Z&amp;rušit</source>
        <translation>Z&amp;rušit</translation>
    </message>
    <message>
        <source>P&amp;auza</source>
        <translation>P&amp;auza</translation>
    </message>
    <message>
        <source>Načíst první...</source>
        <translation>Načíst první...</translation>
    </message>
    <message>
        <source>&amp;Hudba</source>
        <translation>&amp;Hudba</translation>
    </message>
    <message>
        <source>&amp;Zvuky</source>
        <translation>&amp;Zvuky</translation>
    </message>
    <message>
        <source>&amp;Velikost</source>
        <translation>&amp;Velikost</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Podle systému</source>
        <translation>&amp;Podle systému</translation>
    </message>
    <message>
        <source>Nejle&amp;pší hráči...</source>
        <translation>Nejle&amp;pší hráči...</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Editovat</source>
        <translation>&amp;Editovat</translation>
    </message>
    <message>
        <source>&amp;Uložit...</source>
        <translation>&amp;Uložit...</translation>
    </message>
    <message>
        <source>&amp;Načíst...</source>
        <translation>&amp;Načíst...</translation>
    </message>
    <message>
        <source>Následující m&amp;apa...</source>
        <translation>Následující m&amp;apa...</translation>
    </message>
    <message>
        <source>&amp;Smazat</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Š&amp;tětec</source>
        <translation>Š&amp;tětec</translation>
    </message>
    <message>
        <source>&amp;Malý</source>
        <translation>&amp;Malý</translation>
    </message>
    <message>
        <source>&amp;Střední</source>
        <translation>&amp;Střední</translation>
    </message>
    <message>
        <source>&amp;Velký</source>
        <translation>&amp;Velký</translation>
    </message>
    <message>
        <source>&amp;Barva</source>
        <translation>&amp;Barva</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>P&amp;ravidla hry...</source>
        <translation>P&amp;ravidla hry...</translation>
    </message>
    <message>
        <source>&amp;O hře KOLVAR...</source>
        <translation>&amp;O hře KOLVAR...</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>&amp;Celá obrazovka</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
    <message>
        <source>Moje mapy</source>
        <translation>Moje mapy</translation>
    </message>
    <message>
        <source>Mapy hry</source>
        <translation>Mapy hry</translation>
    </message>
    <message>
        <source>Př&amp;ehrát záznam...</source>
        <translation>Př&amp;ehrát záznam...</translation>
    </message>
    <message>
        <source>&amp;Uložit záznam...</source>
        <translation>&amp;Uložit záznam...</translation>
    </message>
    <message>
        <source>Hrá&amp;či</source>
        <translation>Hrá&amp;či</translation>
    </message>
    <message>
        <source>&amp;Ovládání...</source>
        <translation>&amp;Ovládání...</translation>
    </message>
    <message>
        <source>Klávesnice stačí dvěma hráčům, každý další potřebuje vlastní ovladač: připojených je %1, chybí %2.</source>
        <translation>Klávesnice stačí dvěma hráčům, každý další potřebuje vlastní ovladač: připojených je %1, chybí %2.</translation>
    </message>
    <message>
        <source>Ry&amp;chlost přehrávání</source>
        <translation>Ry&amp;chlost přehrávání</translation>
    </message>
    <message>
        <source>Hra po &amp;síti...</source>
        <translation>Hra po &amp;síti...</translation>
    </message>
</context>
<context>
    <name>MapovyDialog</name>
    <message>
        <source>Soubor s mapou (*.map)</source>
        <translation>Soubor s mapou (*.map)</translation>
    </message>
    <message>
        <source>Všechny soubory (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
</context>
<context>
    <name>MediaSoubor</name>
    <message>
        <source>soubor je větší než %1 MB</source>
        <translation>soubor je větší než %1 MB</translation>
    </message>
    <message>
        <source>není obyčejný soubor</source>
        <translation>není obyčejný soubor</translation>
    </message>
</context>
<context>
    <name>NahledJmena</name>
    <message>
        <source>V tabulce bude: %1</source>
        <translation>V tabulce bude: %1</translation>
    </message>
</context>
<context>
    <name>Nahravka</name>
    <message>
        <source>Záznam hry %1 je poškozený nebo neúplný.</source>
        <translation>Záznam hry %1 je poškozený nebo neúplný.</translation>
    </message>
    <message>
        <source>Záznam hry %1 je příliš velký.</source>
        <translation>Záznam hry %1 je příliš velký.</translation>
    </message>
    <message>
        <source>Soubor %1 není záznam hry KOLVAR.</source>
        <translation>Soubor %1 není záznam hry KOLVAR.</translation>
    </message>
    <message>
        <source>Záznam hry %1 má verzi %2, kterou tato hra neumí přehrát.</source>
        <translation>Záznam hry %1 má verzi %2, kterou tato hra neumí přehrát.</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přečíst: %2</source>
        <translation>Záznam hry %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: chybí v něm počáteční stav náhody.</source>
        <translation>Záznam hry %1 nelze přehrát: chybí v něm počáteční stav náhody.</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: mapa %2 v něm není celá.</source>
        <translation>Záznam hry %1 nelze přehrát: mapa %2 v něm není celá.</translation>
    </message>
</context>
<context>
    <name>NahravkyNejlepsich</name>
    <message>
        <source>není to index záznamů hry KOLVAR</source>
        <translation>není to index záznamů hry KOLVAR</translation>
    </message>
    <message>
        <source>%1: záznamy nejlepších hráčů se neukládají ani nemažou (%2)</source>
        <translation>%1: záznamy nejlepších hráčů se neukládají ani nemažou (%2)</translation>
    </message>
</context>
<context>
    <name>Nastaveni</name>
    <message>
        <source>nastavení se neukládá (%1)</source>
        <translation>nastavení se neukládá (%1)</translation>
    </message>
    <message>
        <source>soubor drží jiný program</source>
        <translation>soubor drží jiný program</translation>
    </message>
    <message>
        <source>soubor je poškozen</source>
        <translation>soubor je poškozen</translation>
    </message>
    <message>
        <source>nastavení by bylo větší než %1 bajtů</source>
        <translation>nastavení by bylo větší než %1 bajtů</translation>
    </message>
</context>
<context>
    <name>Ovladace</name>
    <message>
        <source>ovladače nelze použít: %1</source>
        <translation>ovladače nelze použít: %1</translation>
    </message>
    <message>
        <source>ovladač bez mapování se nepoužije: %1</source>
        <translation>ovladač bez mapování se nepoužije: %1</translation>
    </message>
    <message>
        <source>ovladač nelze otevřít: %1</source>
        <translation>ovladač nelze otevřít: %1</translation>
    </message>
    <message>
        <source>%1: mapování ovladačů se nečte, není to obyčejný soubor</source>
        <translation>%1: mapování ovladačů se nečte, není to obyčejný soubor</translation>
    </message>
</context>
<context>
    <name>PopisForm</name>
    <message>
        <source>Jde o poměrně známou jednoduchou hru, kterou jsem já sám poprvé viděl už před několika lety na Amize.</source>
        <translation>Jde o poměrně známou jednoduchou hru, kterou jsem já sám poprvé viděl už před několika lety na Amize.</translation>
    </message>
    <message>
        <source>Princip hry je velmi prostý, ale hra samotná je mnohdy dost náročná. Hracím polem je čtverečková síť. Některá</source>
        <translation>Princip hry je velmi prostý, ale hra samotná je mnohdy dost náročná. Hracím polem je čtverečková síť. Některá</translation>
    </message>
    <message>
        <source>políčka jsou volná, jiná jsou obsazena zdmi. Úkolem hráče je ovládat prodlužujícího se hada, nenarazit do</source>
        <translation>políčka jsou volná, jiná jsou obsazena zdmi. Úkolem hráče je ovládat prodlužujícího se hada, nenarazit do</translation>
    </message>
    <message>
        <source>žádné překážky a získat co nejvíce bodů. V cestě mu však překáží nejen zdi, ale i nepřátelští hráči</source>
        <translation>žádné překážky a získat co nejvíce bodů. V cestě mu však překáží nejen zdi, ale i nepřátelští hráči</translation>
    </message>
    <message>
        <source>(jednobarevní hadi). Pokud nepřátelský had do něčeho nabourá, zemře a jeho tělo začne pomalu mizet.</source>
        <translation>(jednobarevní hadi). Pokud nepřátelský had do něčeho nabourá, zemře a jeho tělo začne pomalu mizet.</translation>
    </message>
    <message>
        <source>Úroveň pro přeživšího hráče úspěšně končí se zmizením posledního zlého hada. Body lze navíc získat sběrem</source>
        <translation>Úroveň pro přeživšího hráče úspěšně končí se zmizením posledního zlého hada. Body lze navíc získat sběrem</translation>
    </message>
    <message>
        <source>červených (+200 bodů) a žlutých (+500 bodů) koleček. Světle modré kolečko je život navíc - objeví se jen</source>
        <translation>červených (+200 bodů) a žlutých (+500 bodů) koleček. Světle modré kolečko je život navíc - objeví se jen</translation>
    </message>
    <message>
        <source>málokdy. V dalších úrovních přibývá hadů a prostoru mezi zdmi naopak ubývá ...</source>
        <translation>málokdy. V dalších úrovních přibývá hadů a prostoru mezi zdmi naopak ubývá ...</translation>
    </message>
    <message>
        <source>Hada (toho pruhoveného) ovládejte kurzorovými šipkami. Klávesy nedržte, pouze jeden stisk pro změnu</source>
        <translation>Hada (toho pruhoveného) ovládejte kurzorovými šipkami. Klávesy nedržte, pouze jeden stisk pro změnu</translation>
    </message>
    <message>
        <source>směru. Na začátku každé úrovně nejprve udejte počáteční směr pohybu. Potom už jen kličkujte mezi všemi</source>
        <translation>směru. Na začátku každé úrovně nejprve udejte počáteční směr pohybu. Potom už jen kličkujte mezi všemi</translation>
    </message>
    <message>
        <source>možnými překážkami a sbírejte body a hlavně životy.</source>
        <translation>možnými překážkami a sbírejte body a hlavně životy.</translation>
    </message>
    <message>
        <source>+200 bodů</source>
        <translation>+200 bodů</translation>
    </message>
    <message>
        <source>+500 bodů</source>
        <translation>+500 bodů</translation>
    </message>
    <message>
        <source>extra život</source>
        <translation>extra život</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>začátek</translation>
    </message>
    <message>
        <source>zeď</source>
        <translation>zeď</translation>
    </message>
    <message>
        <source>nepřítel</source>
        <translation>nepřítel</translation>
    </message>
    <message>
        <source>Pravidla hry ...</source>
        <translation>Pravidla hry ...</translation>
    </message>
    <message>
        <source>Děkuji, že jste hrál(a) tuto hru</source>
        <translation>Děkuji, že jste hrál(a) tuto hru</translation>
    </message>
    <message>
        <source>Tým KOLVAR pro Linux</source>
        <translation>Tým KOLVAR pro Linux</translation>
    </message>
    <message>
        <source>Hrát mohou až čtyři (Hra → Hráči): první šipkami, druhý klávesami W A S D, další ovladači.</source>
        <translation>Hrát mohou až čtyři (Hra → Hráči): první šipkami, druhý klávesami W A S D, další ovladači.</translation>
    </message>
    <message>
        <source>Kdo čím řídí, určíte v Hra → Hráči → Ovládání. Každý má pět životů, vyhrává ten s nejvíce body.</source>
        <translation>Kdo čím řídí, určíte v Hra → Hráči → Ovládání. Každý má pět životů, vyhrává ten s nejvíce body.</translation>
    </message>
    <message>
        <source>Každá hra se nahrává. Hry v tabulce Nejlepší hráči přehrajete tlačítkem Přehrát, jiné přes Hra.</source>
        <translation>Každá hra se nahrává. Hry v tabulce Nejlepší hráči přehrajete tlačítkem Přehrát, jiné přes Hra.</translation>
    </message>
    <message>
        <source>Při přehrávání mění klávesy 1, 2 a 4 rychlost, P přehrávání zastaví, Esc je ukončí.</source>
        <translation>Při přehrávání mění klávesy 1, 2 a 4 rychlost, P přehrávání zastaví, Esc je ukončí.</translation>
    </message>
</context>
<context>
    <name>Poradi</name>
    <message>
        <source>%1. Hráč %2 — %3</source>
        <translation>%1. Hráč %2 — %3</translation>
    </message>
    <message>
        <source>Konec hry: nerozhodně.</source>
        <translation>Konec hry: nerozhodně.</translation>
    </message>
    <message>
        <source>Konec hry: vyhrává hráč %1.</source>
        <translation>Konec hry: vyhrává hráč %1.</translation>
    </message>
</context>
<context>
    <name>Prehravani</name>
    <message>
        <source>Přehrání skončilo stejně jako nahraná hra (body: %1).</source>
        <translation>Přehrání skončilo stejně jako nahraná hra (body: %1).</translation>
    </message>
    <message>
        <source>Přehrání se rozešlo s nahranou hrou v %1. kole (body v záznamu: %2, v přehrání: %3).</source>
        <translation>Přehrání se rozešlo s nahranou hrou v %1. kole (body v záznamu: %2, v přehrání: %3).</translation>
    </message>
    <message>
        <source>Přehrání skončilo jinak než nahraná hra (body v záznamu: %1, v přehrání: %2).</source>
        <translation>Přehrání skončilo jinak než nahraná hra (body v záznamu: %1, v přehrání: %2).</translation>
    </message>
    <message>
        <source>Přehrání skončilo stejně jako nahraná hra (body hráčů: %1).</source>
        <translation>Přehrání skončilo stejně jako nahraná hra (body hráčů: %1).</translation>
    </message>
    <message>
        <source>Přehrání se rozešlo s nahranou hrou v %1. kole (body hráčů v záznamu: %2, v přehrání: %3).</source>
        <translation>Přehrání se rozešlo s nahranou hrou v %1. kole (body hráčů v záznamu: %2, v přehrání: %3).</translation>
    </message>
    <message>
        <source>ZÁZNAM</source>
        <translation>ZÁZNAM</translation>
    </message>
    <message>
        <source>ZÁZNAM: %1</source>
        <translation>ZÁZNAM: %1</translation>
    </message>
    <message>
        <source>Přehrání skončilo jinak než nahraná hra (body hráčů v záznamu: %1, v přehrání: %2).</source>
        <translation>Přehrání skončilo jinak než nahraná hra (body hráčů v záznamu: %1, v přehrání: %2).</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: %2</source>
        <translation>Záznam hry %1 nelze přehrát: %2</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>RizeniDialog</name>
    <message>
        <source>Ovládání hráčů</source>
        <translation>Ovládání hráčů</translation>
    </message>
    <message>
        <source>Hráč &amp;%1:</source>
        <translation>Hráč &amp;%1:</translation>
    </message>
    <message>
        <source>Šipky</source>
        <translation>Šipky</translation>
    </message>
    <message>
        <source>W A S D</source>
        <translation>W A S D</translation>
    </message>
    <message>
        <source>Ovladač %1</source>
        <translation>Ovladač %1</translation>
    </message>
    <message>
        <source>Ovladače se počítají v pořadí připojení; připojených je %1. Hráč 1 řídí i každým ovladačem, který nikdo nemá.</source>
        <translation>Ovladače se počítají v pořadí připojení; připojených je %1. Hráč 1 řídí i každým ovladačem, který nikdo nemá.</translation>
    </message>
</context>
<context>
    <name>Salonek</name>
    <message>
        <source>Hra po síti</source>
        <translation>Hra po síti</translation>
    </message>
    <message>
        <source>Hráči:</source>
        <translation>Hráči:</translation>
    </message>
    <message>
        <source>Začít (F2)</source>
        <translation>Začít (F2)</translation>
    </message>
    <message>
        <source>Odejít</source>
        <translation>Odejít</translation>
    </message>
</context>
<context>
    <name>SdlKnihovna</name>
    <message>
        <source>libSDL2_mixer: %1 chybí</source>
        <translation>libSDL2_mixer: %1 chybí</translation>
    </message>
</context>
<context>
    <name>SdlMediaPlayer</name>
    <message>
        <source>hraje se bez zvuku: %1</source>
        <translation>hraje se bez zvuku: %1</translation>
    </message>
    <message>
        <source>%1: mixér nemá volný kanál</source>
        <translation>%1: mixér nemá volný kanál</translation>
    </message>
    <message>
        <source>%1: skladba skončila hned po začátku, dál se nehraje</source>
        <translation>%1: skladba skončila hned po začátku, dál se nehraje</translation>
    </message>
    <message>
        <source>%1: nahrávka je poškozená nebo kratší než skladba, hudba se syntetizuje</source>
        <translation>%1: nahrávka je poškozená nebo kratší než skladba, hudba se syntetizuje</translation>
    </message>
    <message>
        <source>%1: %2, hudba se syntetizuje</source>
        <translation>%1: %2, hudba se syntetizuje</translation>
    </message>
    <message>
        <source>%1: nahrávka skončila hned po začátku, hudba se syntetizuje</source>
        <translation>%1: nahrávka skončila hned po začátku, hudba se syntetizuje</translation>
    </message>
</context>
<context>
    <name>SitovaHra</name>
    <message>
        <source>Hry na strojích se rozešly; hra končí.</source>
        <translation>Hry na strojích se rozešly; hra končí.</translation>
    </message>
    <message>
        <source>Hostitel hru ukončil.</source>
        <translation>Hostitel hru ukončil.</translation>
    </message>
    <message>
        <source>Síť nelze otevřít: %1</source>
        <translation>Síť nelze otevřít: %1</translation>
    </message>
    <message>
        <source>Přátelům dejte adresu a port %1:</source>
        <translation>Přátelům dejte adresu a port %1:</translation>
    </message>
    <message>
        <source>Čeká se na hostitele %1:%2…</source>
        <translation>Čeká se na hostitele %1:%2…</translation>
    </message>
    <message>
        <source>Hráč %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>Mapu %1 nelze přečíst.</source>
        <translation>Mapu %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>Připojeno. Hru zahájí hostitel.</source>
        <translation>Připojeno. Hru zahájí hostitel.</translation>
    </message>
    <message>
        <source>Hostitel hru odmítl: má verzi %1 (protokol %2), tady je verze %3 (protokol %4).</source>
        <translation>Hostitel hru odmítl: má verzi %1 (protokol %2), tady je verze %3 (protokol %4).</translation>
    </message>
    <message>
        <source>Hostitel hru odmítl.</source>
        <translation>Hostitel hru odmítl.</translation>
    </message>
    <message>
        <source>%1 odešel ze hry</source>
        <translation>%1 odešel ze hry</translation>
    </message>
    <message>
        <source>PAUZA (%1)</source>
        <translation>PAUZA (%1)</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1: %2 ms</translation>
    </message>
    <message>
        <source>Hra skončila pro všechny.</source>
        <translation>Hra skončila pro všechny.</translation>
    </message>
    <message>
        <source>Spojení s hostitelem se nezdařilo nebo přerušilo.</source>
        <translation>Spojení s hostitelem se nezdařilo nebo přerušilo.</translation>
    </message>
</context>
<context>
    <name>SitovyDialog</name>
    <message>
        <source>Hra po síti</source>
        <translation>Hra po síti</translation>
    </message>
    <message>
        <source>Založit hru</source>
        <translation>Založit hru</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Připojit se</source>
        <translation>Připojit se</translation>
    </message>
    <message>
        <source>Hry v místní síti:</source>
        <translation>Hry v místní síti:</translation>
    </message>
    <message>
        <source>Adresa (hostitel:port):</source>
        <translation>Adresa (hostitel:port):</translation>
    </message>
    <message>
        <source>Avahi neběží, hry v místní síti nelze hledat (%1). Adresa hostitele funguje vždy.</source>
        <translation>Avahi neběží, hry v místní síti nelze hledat (%1). Adresa hostitele funguje vždy.</translation>
    </message>
    <message>
        <source>Hledá se…</source>
        <translation>Hledá se…</translation>
    </message>
</context>
<context>
    <name>Slozky</name>
    <message>
        <source>bez domovské složky (HOME ani databáze uživatelů ji neudávají) se nejlepší hráči, mapy ani nastavení neukládají</source>
        <translation>bez domovské složky (HOME ani databáze uživatelů ji neudávají) se nejlepší hráči, mapy ani nastavení neukládají</translation>
    </message>
</context>
<context>
    <name>THad</name>
    <message>
        <source>Pro hada nezbylo volné políčko</source>
        <translation>Pro hada nezbylo volné políčko</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Otevřít</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Vlastnosti mapy</source>
        <translation>Vlastnosti mapy</translation>
    </message>
    <message>
        <source>Zadejte jméno souboru s následující mapou:</source>
        <translation>Zadejte jméno souboru s následující mapou:</translation>
    </message>
    <message>
        <source>První mapa</source>
        <translation>První mapa</translation>
    </message>
    <message>
        <source>Zadejte jméno souboru s první mapou:</source>
        <translation>Zadejte jméno souboru s první mapou:</translation>
    </message>
    <message>
        <source>Pro kolečko nezbylo volné políčko</source>
        <translation>Pro kolečko nezbylo volné políčko</translation>
    </message>
    <message>
        <source>Připrav se na další úroveň !</source>
        <translation>Připrav se na další úroveň !</translation>
    </message>
    <message>
        <source>Tak to je konec, přátelé ...</source>
        <translation>Tak to je konec, přátelé ...</translation>
    </message>
    <message>
        <source>PAUZA</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>„%1“ není jméno souboru s mapou.</source>
        <translation>„%1“ není jméno souboru s mapou.</translation>
    </message>
    <message>
        <source>HRAJÍ JEN %1</source>
        <translation>HRAJÍ JEN %1</translation>
    </message>
</context>
<context>
    <name>TTopForm</name>
    <message>
        <source>Nejlepší hráč</source>
        <translation>Nejlepší hráč</translation>
    </message>
    <message>
        <source>Zadejte své jméno:</source>
        <translation>Zadejte své jméno:</translation>
    </message>
    <message>
        <source>Tabulku nejlepších hráčů právě zapisuje jiná hra.
Váš výsledek nelze bezpečně uložit, a proto uložen nebude.</source>
        <translation>Tabulku nejlepších hráčů právě zapisuje jiná hra.
Váš výsledek nelze bezpečně uložit, a proto uložen nebude.</translation>
    </message>
    <message>
        <source>Hráč %1, zadejte své jméno:</source>
        <translation>Hráč %1, zadejte své jméno:</translation>
    </message>
</context>
<context>
    <name>TUdaje</name>
    <message>
        <source>ÚROVEŇ - MAPA:  %1 - %2</source>
        <translation>ÚROVEŇ - MAPA:  %1 - %2</translation>
    </message>
    <message>
        <source>HADŮ:  %1/%2</source>
        <translation>HADŮ:  %1/%2</translation>
    </message>
    <message>
        <source>ŽIVOTŮ:  %1</source>
        <translation>ŽIVOTŮ:  %1</translation>
    </message>
    <message>
        <source>BODŮ:  %1</source>
        <translation>BODŮ:  %1</translation>
    </message>
    <message numerus="yes">
        <source>Zbývá ti %n životů !</source>
        <translation>
            <numerusform>Zbývá ti poslední život !</numerusform>
            <numerusform>Zbývají ti %n životy !</numerusform>
            <numerusform>Zbývá ti %n životů !</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: ŽIVOTŮ %2 BODŮ %3</source>
        <translation>%1: ŽIVOTŮ %2 BODŮ %3</translation>
    </message>
    <message numerus="yes">
        <source>Hráči %1 zbývá %n životů.</source>
        <translation>
            <numerusform>Hráči %1 zbývá %n život.</numerusform>
            <numerusform>Hráči %1 zbývají %n životy.</numerusform>
            <numerusform>Hráči %1 zbývá %n životů.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopForm</name>
    <message>
        <source>Nejlepší hráči</source>
        <translation>Nejlepší hráči</translation>
    </message>
    <message>
        <source>Neobsazeno</source>
        <translation>Neobsazeno</translation>
    </message>
    <message>
        <source>&amp;Přehrát</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>&amp;Uložit...</source>
        <translation>&amp;Uložit...</translation>
    </message>
</context>
<context>
    <name>Vzhled</name>
    <message>
        <source>pro Linux</source>
        <translation>pro Linux</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kolvar: není kde hru zobrazit, chybí grafické prostředí (X11 nebo Wayland).
</source>
        <translation>kolvar: není kde hru zobrazit, chybí grafické prostředí (X11 nebo Wayland).
</translation>
    </message>
    <message>
        <source>kolvar: neznámá volba %1
</source>
        <translation>kolvar: neznámá volba %1
</translation>
    </message>
    <message>
        <source>kolvar: volbě --replay chybí soubor se záznamem
</source>
        <translation>kolvar: volbě --replay chybí soubor se záznamem
</translation>
    </message>
    <message>
        <source>Použití: kolvar [VOLBA] [MAPA]
Hra KOLVAR: had, kroužky a počítačoví hadi.

  MAPA        soubor s mapou, kterou hra začne
  --replay ZÁZNAM
              přehraje záznam hry (*.kolvarrec);
              záznam lze dát i místo mapy
  --host [PORT]
              založí hru po síti (port 47300)
  --join HOSTITEL[:PORT]
              připojí se ke hře po síti
  --help      vypíše tuto nápovědu a skončí
  --version   vypíše verzi a skončí
</source>
        <translation>Použití: kolvar [VOLBA] [MAPA]
Hra KOLVAR: had, kroužky a počítačoví hadi.

  MAPA        soubor s mapou, kterou hra začne
  --replay ZÁZNAM
              přehraje záznam hry (*.kolvarrec);
              záznam lze dát i místo mapy
  --host [PORT]
              založí hru po síti (port 47300)
  --join HOSTITEL[:PORT]
              připojí se ke hře po síti
  --help      vypíše tuto nápovědu a skončí
  --version   vypíše verzi a skončí
</translation>
    </message>
    <message>
        <source>kolvar: volbě --join chybí adresa hry
</source>
        <translation>kolvar: volbě --join chybí adresa hry
</translation>
    </message>
    <message>
        <source>kolvar: %1 není adresa ani port hry
</source>
        <translation>kolvar: %1 není adresa ani port hry
</translation>
    </message>
</context>
</TS>
