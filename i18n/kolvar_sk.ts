<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="cs">
<context>
    <name>AboutForm</name>
    <message>
        <source>O hře KOLVAR</source>
        <translation>O hre KOLVAR</translation>
    </message>
    <message>
        <source>Verze %1</source>
        <translation>Verzia %1</translation>
    </message>
    <message>
        <source>Linuxová verze: tým KOLVAR pro Linux</source>
        <translation>Linuxová verzia: tím KOLVAR pre Linux</translation>
    </message>
</context>
<context>
    <name>ChybaSouboru</name>
    <message>
        <source>Soubor nenalezen</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
    <message>
        <source>Neplatné jméno souboru</source>
        <translation>Neplatný názov súboru</translation>
    </message>
    <message>
        <source>Příliš mnoho otevřených souborů</source>
        <translation>Príliš veľa otvorených súborov</translation>
    </message>
    <message>
        <source>Přístup k souboru odepřen</source>
        <translation>Prístup k súboru bol odmietnutý</translation>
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
        <translation>Čítanie za koncom súboru</translation>
    </message>
    <message>
        <source>Soubor je příliš velký</source>
        <translation>Súbor je príliš veľký</translation>
    </message>
    <message>
        <source>Soubor s mapou „%1“ nebyl nalezen.</source>
        <translation>Súbor s mapou „%1“ sa nenašiel.</translation>
    </message>
    <message>
        <source>„%1“ není mapa hry KOLVAR.</source>
        <translation>„%1“ nie je mapa hry KOLVAR.</translation>
    </message>
    <message>
        <source>Mapu „%1“ nelze načíst: %2.</source>
        <translation>Mapu „%1“ nemožno načítať: %2.</translation>
    </message>
    <message>
        <source>Mapu nelze uložit do „%1“: %2.</source>
        <translation>Mapu nemožno uložiť do „%1“: %2.</translation>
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
        <translation>Uložiť záznam</translation>
    </message>
    <message>
        <source>Přehrát záznam</source>
        <translation>Prehrať záznam</translation>
    </message>
    <message>
        <source>Záznam hry je uložen v souboru
%1</source>
        <translation>Záznam hry je uložený v súbore
%1</translation>
    </message>
</context>
<context>
    <name>ErrorMsg</name>
    <message>
        <source>KOLVAR  -  neočekávaná chyba %1.
Prosím kontaktujte autora na  %2

%3</source>
        <translation>KOLVAR  -  neočakávaná chyba %1.
Prosím, kontaktujte autora na  %2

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
        <translation>ŽIVOTY:</translation>
    </message>
    <message>
        <source>HADŮ:</source>
        <translation>HADY:</translation>
    </message>
    <message>
        <source>BODY:</source>
        <translation>BODY:</translation>
    </message>
    <message>
        <source>Černá (&amp;mazat)</source>
        <translation>Čierna (&amp;mazať)</translation>
    </message>
    <message>
        <source>&amp;Tmavě modrá</source>
        <translation>&amp;Tmavomodrá</translation>
    </message>
    <message>
        <source>&amp;Zelená</source>
        <translation>&amp;Zelená</translation>
    </message>
    <message>
        <source>&amp;Světle modrá</source>
        <translation>&amp;Svetlomodrá</translation>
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
        <translation>&amp;Hnedá</translation>
    </message>
    <message>
        <source>Še&amp;dá</source>
        <translation>S&amp;ivá</translation>
    </message>
    <message>
        <source>KOLVAR pro Linux</source>
        <translation>KOLVAR pre Linux</translation>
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
        <translation>Z&amp;rušiť</translation>
    </message>
    <message>
        <source>P&amp;auza</source>
        <translation>P&amp;auza</translation>
    </message>
    <message>
        <source>Načíst první...</source>
        <translation>&amp;Určiť prvú mapu...</translation>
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
        <translation>&amp;Veľkosť</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Podle systému</source>
        <translation>&amp;Podľa systému</translation>
    </message>
    <message>
        <source>Nejle&amp;pší hráči...</source>
        <translation>Najle&amp;pší hráči...</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Editovat</source>
        <translation>&amp;Editovať</translation>
    </message>
    <message>
        <source>&amp;Uložit...</source>
        <translation>&amp;Uložiť...</translation>
    </message>
    <message>
        <source>&amp;Načíst...</source>
        <translation>&amp;Načítať...</translation>
    </message>
    <message>
        <source>Následující m&amp;apa...</source>
        <translation>Nasledujúca m&amp;apa...</translation>
    </message>
    <message>
        <source>&amp;Smazat</source>
        <translation>&amp;Zmazať</translation>
    </message>
    <message>
        <source>Š&amp;tětec</source>
        <translation>Š&amp;tetec</translation>
    </message>
    <message>
        <source>&amp;Malý</source>
        <translation>&amp;Malý</translation>
    </message>
    <message>
        <source>&amp;Střední</source>
        <translation>&amp;Stredný</translation>
    </message>
    <message>
        <source>&amp;Velký</source>
        <translation>&amp;Veľký</translation>
    </message>
    <message>
        <source>&amp;Barva</source>
        <translation>&amp;Farba</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>P&amp;ravidla hry...</source>
        <translation>&amp;Pravidlá hry...</translation>
    </message>
    <message>
        <source>&amp;O hře KOLVAR...</source>
        <translation>&amp;O hre KOLVAR...</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Uložiť</translation>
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
        <translation>Pr&amp;ehrať záznam...</translation>
    </message>
    <message>
        <source>&amp;Uložit záznam...</source>
        <translation>U&amp;ložiť záznam...</translation>
    </message>
    <message>
        <source>Hrá&amp;či</source>
        <translation>Hrá&amp;či</translation>
    </message>
    <message>
        <source>&amp;Ovládání...</source>
        <translation>&amp;Ovládanie...</translation>
    </message>
    <message>
        <source>Klávesnice stačí dvěma hráčům, každý další potřebuje vlastní ovladač: připojených je %1, chybí %2.</source>
        <translation>Klávesnica stačí dvom hráčom, každý ďalší potrebuje vlastný ovládač: pripojených je %1, chýba %2.</translation>
    </message>
    <message>
        <source>Ry&amp;chlost přehrávání</source>
        <translation>Rýchl&amp;osť prehrávania</translation>
    </message>
    <message>
        <source>Hra po &amp;síti...</source>
        <translation>Hra po &amp;sieti...</translation>
    </message>
</context>
<context>
    <name>MapovyDialog</name>
    <message>
        <source>Soubor s mapou (*.map)</source>
        <translation>Súbory s mapou (*.map)</translation>
    </message>
    <message>
        <source>Všechny soubory (*.*)</source>
        <translation>Všetky súbory (*.*)</translation>
    </message>
</context>
<context>
    <name>MediaSoubor</name>
    <message>
        <source>soubor je větší než %1 MB</source>
        <translation>súbor je väčší ako %1 MB</translation>
    </message>
    <message>
        <source>není obyčejný soubor</source>
        <translation>nie je obyčajný súbor</translation>
    </message>
</context>
<context>
    <name>NahledJmena</name>
    <message>
        <source>V tabulce bude: %1</source>
        <translation>V tabuľke bude: %1</translation>
    </message>
</context>
<context>
    <name>Nahravka</name>
    <message>
        <source>Záznam hry %1 je poškozený nebo neúplný.</source>
        <translation>Záznam hry %1 je poškodený alebo neúplný.</translation>
    </message>
    <message>
        <source>Záznam hry %1 je příliš velký.</source>
        <translation>Záznam hry %1 je príliš veľký.</translation>
    </message>
    <message>
        <source>Soubor %1 není záznam hry KOLVAR.</source>
        <translation>Súbor %1 nie je záznam hry KOLVAR.</translation>
    </message>
    <message>
        <source>Záznam hry %1 má verzi %2, kterou tato hra neumí přehrát.</source>
        <translation>Záznam hry %1 má verziu %2, ktorú táto hra nevie prehrať.</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přečíst: %2</source>
        <translation>Záznam hry %1 sa nedá prečítať: %2</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: chybí v něm počáteční stav náhody.</source>
        <translation>Záznam hry %1 sa nedá prehrať: chýba v ňom počiatočný stav náhody.</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: mapa %2 v něm není celá.</source>
        <translation>Záznam hry %1 sa nedá prehrať: mapa %2 v ňom nie je celá.</translation>
    </message>
</context>
<context>
    <name>NahravkyNejlepsich</name>
    <message>
        <source>není to index záznamů hry KOLVAR</source>
        <translation>nie je to index záznamov hry KOLVAR</translation>
    </message>
    <message>
        <source>%1: záznamy nejlepších hráčů se neukládají ani nemažou (%2)</source>
        <translation>%1: záznamy najlepších hráčov sa neukladajú ani nemažú (%2)</translation>
    </message>
</context>
<context>
    <name>Nastaveni</name>
    <message>
        <source>nastavení se neukládá (%1)</source>
        <translation>nastavenia sa neukladajú (%1)</translation>
    </message>
    <message>
        <source>soubor drží jiný program</source>
        <translation>súbor drží iný program</translation>
    </message>
    <message>
        <source>soubor je poškozen</source>
        <translation>súbor je poškodený</translation>
    </message>
    <message>
        <source>nastavení by bylo větší než %1 bajtů</source>
        <translation>nastavenia by boli väčšie než %1 bajtov</translation>
    </message>
</context>
<context>
    <name>Ovladace</name>
    <message>
        <source>ovladače nelze použít: %1</source>
        <translation>ovládače nemožno použiť: %1</translation>
    </message>
    <message>
        <source>ovladač bez mapování se nepoužije: %1</source>
        <translation>ovládač bez mapovania sa nepoužije: %1</translation>
    </message>
    <message>
        <source>ovladač nelze otevřít: %1</source>
        <translation>ovládač nemožno otvoriť: %1</translation>
    </message>
    <message>
        <source>%1: mapování ovladačů se nečte, není to obyčejný soubor</source>
        <translation>%1: mapovanie ovládačov sa nečíta, nie je to obyčajný súbor</translation>
    </message>
</context>
<context>
    <name>PopisForm</name>
    <message>
        <source>Jde o poměrně známou jednoduchou hru, kterou jsem já sám poprvé viděl už před několika lety na Amize.</source>
        <translation>Ide o pomerne známu jednoduchú hru, ktorú som sám prvýkrát videl už pred niekoľkými rokmi na Amige.</translation>
    </message>
    <message>
        <source>Princip hry je velmi prostý, ale hra samotná je mnohdy dost náročná. Hracím polem je čtverečková síť. Některá</source>
        <translation>Princíp hry je veľmi jednoduchý, ale samotná hra je často dosť náročná. Hracím poľom je štvorčeková</translation>
    </message>
    <message>
        <source>políčka jsou volná, jiná jsou obsazena zdmi. Úkolem hráče je ovládat prodlužujícího se hada, nenarazit do</source>
        <translation>sieť. Niektoré políčka sú voľné, iné sú obsadené stenami. Úlohou hráča je ovládať predlžujúceho sa</translation>
    </message>
    <message>
        <source>žádné překážky a získat co nejvíce bodů. V cestě mu však překáží nejen zdi, ale i nepřátelští hráči</source>
        <translation>hada, nenaraziť do žiadnej prekážky a získať čo najviac bodov. V ceste mu však prekážajú nielen steny,</translation>
    </message>
    <message>
        <source>(jednobarevní hadi). Pokud nepřátelský had do něčeho nabourá, zemře a jeho tělo začne pomalu mizet.</source>
        <translation>ale aj nepriateľskí hráči (jednofarební hadi). Ak nepriateľský had do niečoho narazí, zomrie a jeho</translation>
    </message>
    <message>
        <source>Úroveň pro přeživšího hráče úspěšně končí se zmizením posledního zlého hada. Body lze navíc získat sběrem</source>
        <translation>telo začne pomaly miznúť. Úroveň pre hráča, ktorý prežil, úspešne končí zmiznutím posledného zlého hada.</translation>
    </message>
    <message>
        <source>červených (+200 bodů) a žlutých (+500 bodů) koleček. Světle modré kolečko je život navíc - objeví se jen</source>
        <translation>Body možno navyše získať zbieraním červených (+200 bodov) a žltých (+500 bodov) krúžkov. Svetlomodrý</translation>
    </message>
    <message>
        <source>málokdy. V dalších úrovních přibývá hadů a prostoru mezi zdmi naopak ubývá ...</source>
        <translation>krúžok je život navyše - objaví sa len zriedka. V ďalších úrovniach pribúda hadov a miesta ubúda.</translation>
    </message>
    <message>
        <source>Hada (toho pruhoveného) ovládejte kurzorovými šipkami. Klávesy nedržte, pouze jeden stisk pro změnu</source>
        <translation>Hada (toho pruhovaného) ovládajte kurzorovými šípkami. Klávesy nedržte, len jedno stlačenie na zmenu</translation>
    </message>
    <message>
        <source>směru. Na začátku každé úrovně nejprve udejte počáteční směr pohybu. Potom už jen kličkujte mezi všemi</source>
        <translation>smeru. Na začiatku každej úrovne najprv zadajte počiatočný smer pohybu. Potom už len kľučkujte medzi</translation>
    </message>
    <message>
        <source>možnými překážkami a sbírejte body a hlavně životy.</source>
        <translation>všetkými prekážkami a zbierajte body a hlavne životy.</translation>
    </message>
    <message>
        <source>+200 bodů</source>
        <translation>+200 bodov</translation>
    </message>
    <message>
        <source>+500 bodů</source>
        <translation>+500 bodov</translation>
    </message>
    <message>
        <source>extra život</source>
        <translation>život navyše</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>začiatok</translation>
    </message>
    <message>
        <source>zeď</source>
        <translation>stena</translation>
    </message>
    <message>
        <source>nepřítel</source>
        <translation>nepriateľ</translation>
    </message>
    <message>
        <source>Pravidla hry ...</source>
        <translation>Pravidlá hry</translation>
    </message>
    <message>
        <source>Děkuji, že jste hrál(a) tuto hru</source>
        <translation>Ďakujem, že ste hrali túto hru</translation>
    </message>
    <message>
        <source>Tým KOLVAR pro Linux</source>
        <translation>Tím KOLVAR pre Linux</translation>
    </message>
    <message>
        <source>Hrát mohou až čtyři (Hra → Hráči): první šipkami, druhý klávesami W A S D, další ovladači.</source>
        <translation>Hrať môžu až štyria (Hra → Hráči): prvý šípkami, druhý klávesmi W A S D, ďalší ovládačmi.</translation>
    </message>
    <message>
        <source>Kdo čím řídí, určíte v Hra → Hráči → Ovládání. Každý má pět životů, vyhrává ten s nejvíce body.</source>
        <translation>Kto čím riadi, určíte v Hra → Hráči → Ovládanie. Každý má päť životov, vyhráva ten s najviac bodmi.</translation>
    </message>
    <message>
        <source>Každá hra se nahrává. Hry v tabulce Nejlepší hráči přehrajete tlačítkem Přehrát, jiné přes Hra.</source>
        <translation>Každá hra sa nahráva. Hry v tabuľke Najlepší hráči prehráte tlačidlom Prehrať, iné cez Hra.</translation>
    </message>
    <message>
        <source>Při přehrávání mění klávesy 1, 2 a 4 rychlost, P přehrávání zastaví, Esc je ukončí.</source>
        <translation>Pri prehrávaní menia klávesy 1, 2 a 4 rýchlosť, P prehrávanie zastaví, Esc ho ukončí.</translation>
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
        <translation>Koniec hry: nerozhodne.</translation>
    </message>
    <message>
        <source>Konec hry: vyhrává hráč %1.</source>
        <translation>Koniec hry: vyhráva hráč %1.</translation>
    </message>
</context>
<context>
    <name>Prehravani</name>
    <message>
        <source>Přehrání skončilo stejně jako nahraná hra (body: %1).</source>
        <translation>Prehrávanie skončilo rovnako ako nahraná hra (body: %1).</translation>
    </message>
    <message>
        <source>Přehrání se rozešlo s nahranou hrou v %1. kole (body v záznamu: %2, v přehrání: %3).</source>
        <translation>Prehrávanie sa rozišlo s nahranou hrou v %1. kole (body v zázname: %2, v prehrávaní: %3).</translation>
    </message>
    <message>
        <source>Přehrání skončilo jinak než nahraná hra (body v záznamu: %1, v přehrání: %2).</source>
        <translation>Prehrávanie skončilo inak ako nahraná hra (body v zázname: %1, v prehrávaní: %2).</translation>
    </message>
    <message>
        <source>Přehrání skončilo stejně jako nahraná hra (body hráčů: %1).</source>
        <translation>Prehrávanie skončilo rovnako ako nahraná hra (body hráčov: %1).</translation>
    </message>
    <message>
        <source>Přehrání se rozešlo s nahranou hrou v %1. kole (body hráčů v záznamu: %2, v přehrání: %3).</source>
        <translation>Prehrávanie sa rozišlo s nahranou hrou v %1. kole (body hráčov v zázname: %2, v prehrávaní: %3).</translation>
    </message>
    <message>
        <source>Přehrání skončilo jinak než nahraná hra (body hráčů v záznamu: %1, v přehrání: %2).</source>
        <translation>Prehrávanie skončilo inak ako nahraná hra (body hráčov v zázname: %1, v prehrávaní: %2).</translation>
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
        <source>Záznam hry %1 nelze přehrát: %2</source>
        <translation>Záznam hry %1 sa nedá prehrať: %2</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovať</translation>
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
        <translation>Ovládanie hráčov</translation>
    </message>
    <message>
        <source>Hráč &amp;%1:</source>
        <translation>Hráč &amp;%1:</translation>
    </message>
    <message>
        <source>Šipky</source>
        <translation>Šípky</translation>
    </message>
    <message>
        <source>W A S D</source>
        <translation>W A S D</translation>
    </message>
    <message>
        <source>Ovladač %1</source>
        <translation>Ovládač %1</translation>
    </message>
    <message>
        <source>Ovladače se počítají v pořadí připojení; připojených je %1. Hráč 1 řídí i každým ovladačem, který nikdo nemá.</source>
        <translation>Ovládače sa počítajú v poradí pripojenia; pripojených je %1. Hráč 1 riadi aj každým ovládačom, ktorý nikto nemá.</translation>
    </message>
</context>
<context>
    <name>Salonek</name>
    <message>
        <source>Hra po síti</source>
        <translation>Hra po sieti</translation>
    </message>
    <message>
        <source>Hráči:</source>
        <translation>Hráči:</translation>
    </message>
    <message>
        <source>Začít (F2)</source>
        <translation>Začať (F2)</translation>
    </message>
    <message>
        <source>Odejít</source>
        <translation>Odísť</translation>
    </message>
</context>
<context>
    <name>SdlKnihovna</name>
    <message>
        <source>libSDL2_mixer: %1 chybí</source>
        <translation>libSDL2_mixer: %1 chýba</translation>
    </message>
</context>
<context>
    <name>SdlMediaPlayer</name>
    <message>
        <source>hraje se bez zvuku: %1</source>
        <translation>hrá sa bez zvuku: %1</translation>
    </message>
    <message>
        <source>%1: mixér nemá volný kanál</source>
        <translation>%1: mixér nemá voľný kanál</translation>
    </message>
    <message>
        <source>%1: skladba skončila hned po začátku, dál se nehraje</source>
        <translation>%1: skladba skončila hneď po začiatku, ďalej sa nehrá</translation>
    </message>
    <message>
        <source>%1: nahrávka je poškozená nebo kratší než skladba, hudba se syntetizuje</source>
        <translation>%1: nahrávka je poškodená alebo kratšia ako skladba, hudba sa syntetizuje</translation>
    </message>
    <message>
        <source>%1: %2, hudba se syntetizuje</source>
        <translation>%1: %2, hudba sa syntetizuje</translation>
    </message>
    <message>
        <source>%1: nahrávka skončila hned po začátku, hudba se syntetizuje</source>
        <translation>%1: nahrávka skončila hneď po začiatku, hudba sa syntetizuje</translation>
    </message>
</context>
<context>
    <name>SitovaHra</name>
    <message>
        <source>Hry na strojích se rozešly; hra končí.</source>
        <translation>Hry na počítačoch sa rozišli; hra končí.</translation>
    </message>
    <message>
        <source>Hostitel hru ukončil.</source>
        <translation>Hostiteľ hru ukončil.</translation>
    </message>
    <message>
        <source>Síť nelze otevřít: %1</source>
        <translation>Sieť nemožno otvoriť: %1</translation>
    </message>
    <message>
        <source>Přátelům dejte adresu a port %1:</source>
        <translation>Priateľom dajte adresu a port %1:</translation>
    </message>
    <message>
        <source>Čeká se na hostitele %1:%2…</source>
        <translation>Čaká sa na hostiteľa %1:%2…</translation>
    </message>
    <message>
        <source>Hráč %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>Mapu %1 nelze přečíst.</source>
        <translation>Mapu %1 nemožno prečítať.</translation>
    </message>
    <message>
        <source>Připojeno. Hru zahájí hostitel.</source>
        <translation>Pripojené. Hru začne hostiteľ.</translation>
    </message>
    <message>
        <source>Hostitel hru odmítl: má verzi %1 (protokol %2), tady je verze %3 (protokol %4).</source>
        <translation>Hostiteľ hru odmietol: má verziu %1 (protokol %2), tu je verzia %3 (protokol %4).</translation>
    </message>
    <message>
        <source>Hostitel hru odmítl.</source>
        <translation>Hostiteľ hru odmietol.</translation>
    </message>
    <message>
        <source>%1 odešel ze hry</source>
        <translation>%1 odišiel z hry</translation>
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
        <translation>Hra skončila pre všetkých.</translation>
    </message>
    <message>
        <source>Spojení s hostitelem se nezdařilo nebo přerušilo.</source>
        <translation>Spojenie s hostiteľom sa nepodarilo alebo prerušilo.</translation>
    </message>
</context>
<context>
    <name>SitovyDialog</name>
    <message>
        <source>Hra po síti</source>
        <translation>Hra po sieti</translation>
    </message>
    <message>
        <source>Založit hru</source>
        <translation>Založiť hru</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Připojit se</source>
        <translation>Pripojiť sa</translation>
    </message>
    <message>
        <source>Hry v místní síti:</source>
        <translation>Hry v miestnej sieti:</translation>
    </message>
    <message>
        <source>Adresa (hostitel:port):</source>
        <translation>Adresa (hostiteľ:port):</translation>
    </message>
    <message>
        <source>Avahi neběží, hry v místní síti nelze hledat (%1). Adresa hostitele funguje vždy.</source>
        <translation>Avahi nebeží, hry v miestnej sieti nemožno hľadať (%1). Adresa hostiteľa funguje vždy.</translation>
    </message>
    <message>
        <source>Hledá se…</source>
        <translation>Hľadá sa…</translation>
    </message>
</context>
<context>
    <name>Slozky</name>
    <message>
        <source>bez domovské složky (HOME ani databáze uživatelů ji neudávají) se nejlepší hráči, mapy ani nastavení neukládají</source>
        <translation>bez domovského priečinka (HOME ani databáza používateľov ho neudávajú) sa najlepší hráči, mapy ani nastavenia neukladajú</translation>
    </message>
</context>
<context>
    <name>THad</name>
    <message>
        <source>Pro hada nezbylo volné políčko</source>
        <translation>Pre hada nezostalo voľné políčko</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Otevřít</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Vlastnosti mapy</source>
        <translation>Nasledujúca mapa</translation>
    </message>
    <message>
        <source>Zadejte jméno souboru s následující mapou:</source>
        <translation>Zadajte názov súboru s nasledujúcou mapou:</translation>
    </message>
    <message>
        <source>První mapa</source>
        <translation>Prvá mapa</translation>
    </message>
    <message>
        <source>Zadejte jméno souboru s první mapou:</source>
        <translation>Zadajte názov súboru s prvou mapou:</translation>
    </message>
    <message>
        <source>Pro kolečko nezbylo volné políčko</source>
        <translation>Pre krúžok nezostalo voľné políčko</translation>
    </message>
    <message>
        <source>Připrav se na další úroveň !</source>
        <translation>Priprav sa na ďalšiu úroveň!</translation>
    </message>
    <message>
        <source>Tak to je konec, přátelé ...</source>
        <translation>Tak to je koniec, priatelia!</translation>
    </message>
    <message>
        <source>PAUZA</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>„%1“ není jméno souboru s mapou.</source>
        <translation>„%1“ nie je názov súboru s mapou.</translation>
    </message>
    <message>
        <source>HRAJÍ JEN %1</source>
        <translation>HRAJÚ LEN %1</translation>
    </message>
</context>
<context>
    <name>TTopForm</name>
    <message>
        <source>Nejlepší hráč</source>
        <translation>Nový rekord!</translation>
    </message>
    <message>
        <source>Zadejte své jméno:</source>
        <translation>Zadajte svoje meno:</translation>
    </message>
    <message>
        <source>Tabulku nejlepších hráčů právě zapisuje jiná hra.
Váš výsledek nelze bezpečně uložit, a proto uložen nebude.</source>
        <translation>Tabuľku najlepších hráčov práve zapisuje iná hra.
Váš výsledok nemožno bezpečne uložiť, a preto uložený nebude.</translation>
    </message>
    <message>
        <source>Hráč %1, zadejte své jméno:</source>
        <translation>Hráč %1, zadajte svoje meno:</translation>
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
        <translation>HADY:  %1/%2</translation>
    </message>
    <message>
        <source>ŽIVOTŮ:  %1</source>
        <translation>ŽIVOTY:  %1</translation>
    </message>
    <message>
        <source>BODŮ:  %1</source>
        <translation>BODY:  %1</translation>
    </message>
    <message numerus="yes">
        <source>Zbývá ti %n životů !</source>
        <translation>
            <numerusform>Zostáva ti posledný život!</numerusform>
            <numerusform>Zostávajú ti %n životy!</numerusform>
            <numerusform>Zostáva ti %n životov!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: ŽIVOTŮ %2 BODŮ %3</source>
        <translation>%1: ŽIVOTY %2 BODY %3</translation>
    </message>
    <message numerus="yes">
        <source>Hráči %1 zbývá %n životů.</source>
        <translation>
            <numerusform>Hráčovi %1 zostáva %n život.</numerusform>
            <numerusform>Hráčovi %1 zostávajú %n životy.</numerusform>
            <numerusform>Hráčovi %1 zostáva %n životov.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopForm</name>
    <message>
        <source>Nejlepší hráči</source>
        <translation>Najlepší hráči</translation>
    </message>
    <message>
        <source>Neobsazeno</source>
        <translation>Neobsadené</translation>
    </message>
    <message>
        <source>&amp;Přehrát</source>
        <translation>&amp;Prehrať</translation>
    </message>
    <message>
        <source>&amp;Uložit...</source>
        <translation>&amp;Uložiť...</translation>
    </message>
</context>
<context>
    <name>Vzhled</name>
    <message>
        <source>pro Linux</source>
        <translation>pre Linux</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kolvar: není kde hru zobrazit, chybí grafické prostředí (X11 nebo Wayland).
</source>
        <translation>kolvar: nemožno otvoriť okno: nenašiel sa displej X11 ani Wayland.
</translation>
    </message>
    <message>
        <source>kolvar: neznámá volba %1
</source>
        <translation>kolvar: neznáma voľba %1
</translation>
    </message>
    <message>
        <source>kolvar: volbě --replay chybí soubor se záznamem
</source>
        <translation>kolvar: voľbe --replay chýba súbor so záznamom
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
        <translation>Použitie: kolvar [VOĽBA] [MAPA]
Hra KOLVAR: had, krúžky a počítačové hady.

  MAPA        súbor s mapou, ktorou hra začne
  --replay ZÁZNAM
              prehrá záznam hry (*.kolvarrec);
              záznam možno dať aj namiesto mapy
  --host [PORT]
              založí hru po sieti (port 47300)
  --join HOSTITEĽ[:PORT]
              pripojí sa k hre po sieti
  --help      vypíše tohto pomocníka a skončí
  --version   vypíše verziu a skončí
</translation>
    </message>
    <message>
        <source>kolvar: volbě --join chybí adresa hry
</source>
        <translation>kolvar: voľbe --join chýba adresa hry
</translation>
    </message>
    <message>
        <source>kolvar: %1 není adresa ani port hry
</source>
        <translation>kolvar: %1 nie je adresa ani port hry
</translation>
    </message>
</context>
</TS>
