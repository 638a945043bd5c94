<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>AboutForm</name>
    <message>
        <source>O hře KOLVAR</source>
        <translation>About KOLVAR</translation>
    </message>
    <message>
        <source>Verze %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Linuxová verze: tým KOLVAR pro Linux</source>
        <translation>Linux version by the KOLVAR for Linux team</translation>
    </message>
</context>
<context>
    <name>ChybaSouboru</name>
    <message>
        <source>Soubor nenalezen</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Neplatné jméno souboru</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Příliš mnoho otevřených souborů</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Přístup k souboru odepřen</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Disk je plný</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Chyba vstupu/výstupu %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Čtení za koncem souboru</source>
        <translation>Read beyond end of file</translation>
    </message>
    <message>
        <source>Soubor je příliš velký</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Soubor s mapou „%1“ nebyl nalezen.</source>
        <translation>Map file &apos;%1&apos; was not found.</translation>
    </message>
    <message>
        <source>„%1“ není mapa hry KOLVAR.</source>
        <translation>&apos;%1&apos; is not a KOLVAR map.</translation>
    </message>
    <message>
        <source>Mapu „%1“ nelze načíst: %2.</source>
        <translation>Cannot load the map &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Mapu nelze uložit do „%1“: %2.</source>
        <translation>Cannot save the map as &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>DialogZaznamu</name>
    <message>
        <source>Záznam hry (*.kolvarrec)</source>
        <translation>Game recording (*.kolvarrec)</translation>
    </message>
    <message>
        <source>Uložit záznam</source>
        <translation>Save recording</translation>
    </message>
    <message>
        <source>Přehrát záznam</source>
        <translation>Replay recording</translation>
    </message>
    <message>
        <source>Záznam hry je uložen v souboru
%1</source>
        <translation>The game&apos;s recording is saved in the file
%1</translation>
    </message>
</context>
<context>
    <name>ErrorMsg</name>
    <message>
        <source>KOLVAR  -  neočekávaná chyba %1.
Prosím kontaktujte autora na  %2

%3</source>
        <translation>KOLVAR  -  unexpected error %1.
Please contact the author at  %2

%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ÚROVEŇ - MAPA:</source>
        <translation>LEVEL - MAP:</translation>
    </message>
    <message>
        <source>ŽIVOTŮ:</source>
        <translation>LIVES:</translation>
    </message>
    <message>
        <source>HADŮ:</source>
        <translation>SNAKES:</translation>
    </message>
    <message>
        <source>BODY:</source>
        <translation>SCORE:</translation>
    </message>
    <message>
        <source>Černá (&amp;mazat)</source>
        <translation>Black (&amp;erase)</translation>
    </message>
    <message>
        <source>&amp;Tmavě modrá</source>
        <translation>&amp;Dark blue</translation>
    </message>
    <message>
        <source>&amp;Zelená</source>
        <translation>&amp;Green</translation>
    </message>
    <message>
        <source>&amp;Světle modrá</source>
        <translation>&amp;Light blue</translation>
    </message>
    <message>
        <source>Čer&amp;vená</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>&amp;Fialová</source>
        <translation>&amp;Purple</translation>
    </message>
    <message>
        <source>&amp;Hnědá</source>
        <translation>&amp;Brown</translation>
    </message>
    <message>
        <source>Še&amp;dá</source>
        <translation>Gre&amp;y</translation>
    </message>
    <message>
        <source>KOLVAR pro Linux</source>
        <translation>KOLVAR for Linux</translation>
    </message>
    <message>
        <source>&amp;Hra</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nová</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Z&amp;rušit</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>P&amp;auza</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Načíst první...</source>
        <translation>Set &amp;first map...</translation>
    </message>
    <message>
        <source>&amp;Hudba</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>&amp;Zvuky</source>
        <translation>&amp;Sounds</translation>
    </message>
    <message>
        <source>&amp;Velikost</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Podle systému</source>
        <translation>&amp;System default</translation>
    </message>
    <message>
        <source>Nejle&amp;pší hráči...</source>
        <translation>&amp;Best players...</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Editovat</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Uložit...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>&amp;Načíst...</source>
        <translation>&amp;Load...</translation>
    </message>
    <message>
        <source>Následující m&amp;apa...</source>
        <translation>&amp;Next map...</translation>
    </message>
    <message>
        <source>&amp;Smazat</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Š&amp;tětec</source>
        <translation>&amp;Brush</translation>
    </message>
    <message>
        <source>&amp;Malý</source>
        <translation>&amp;Small</translation>
    </message>
    <message>
        <source>&amp;Střední</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>&amp;Velký</source>
        <translation>&amp;Large</translation>
    </message>
    <message>
        <source>&amp;Barva</source>
        <translation>C&amp;olour</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>P&amp;ravidla hry...</source>
        <translation>&amp;Rules...</translation>
    </message>
    <message>
        <source>&amp;O hře KOLVAR...</source>
        <translation>&amp;About KOLVAR...</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Celá obrazovka</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>Moje mapy</source>
        <translation>My maps</translation>
    </message>
    <message>
        <source>Mapy hry</source>
        <translation>The game&apos;s maps</translation>
    </message>
    <message>
        <source>Př&amp;ehrát záznam...</source>
        <translation>&amp;Replay recording...</translation>
    </message>
    <message>
        <source>&amp;Uložit záznam...</source>
        <translation>Sa&amp;ve recording...</translation>
    </message>
    <message>
        <source>Hrá&amp;či</source>
        <translation>Pla&amp;yers</translation>
    </message>
    <message>
        <source>&amp;Ovládání...</source>
        <translation>&amp;Controls...</translation>
    </message>
    <message>
        <source>Klávesnice stačí dvěma hráčům, každý další potřebuje vlastní ovladač: připojených je %1, chybí %2.</source>
        <translation>The keyboard serves two players, each further one needs a controller of their own: %1 attached, %2 missing.</translation>
    </message>
    <message>
        <source>Ry&amp;chlost přehrávání</source>
        <translation>Replay spee&amp;d</translation>
    </message>
    <message>
        <source>Hra po &amp;síti...</source>
        <translation>Ne&amp;twork game...</translation>
    </message>
</context>
<context>
    <name>MapovyDialog</name>
    <message>
        <source>Soubor s mapou (*.map)</source>
        <translation>Map files (*.map)</translation>
    </message>
    <message>
        <source>Všechny soubory (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>MediaSoubor</name>
    <message>
        <source>soubor je větší než %1 MB</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>není obyčejný soubor</source>
        <translation>not a regular file</translation>
    </message>
</context>
<context>
    <name>NahledJmena</name>
    <message>
        <source>V tabulce bude: %1</source>
        <translation>The table will show: %1</translation>
    </message>
</context>
<context>
    <name>Nahravka</name>
    <message>
        <source>Záznam hry %1 je poškozený nebo neúplný.</source>
        <translation>The game recording %1 is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Záznam hry %1 je příliš velký.</source>
        <translation>The game recording %1 is too large.</translation>
    </message>
    <message>
        <source>Soubor %1 není záznam hry KOLVAR.</source>
        <translation>The file %1 is not a KOLVAR game recording.</translation>
    </message>
    <message>
        <source>Záznam hry %1 má verzi %2, kterou tato hra neumí přehrát.</source>
        <translation>The game recording %1 has version %2, which this game cannot replay.</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přečíst: %2</source>
        <translation>The game recording %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: chybí v něm počáteční stav náhody.</source>
        <translation>The game recording %1 cannot be replayed: it lacks the starting state of its randomness.</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: mapa %2 v něm není celá.</source>
        <translation>The game recording %1 cannot be replayed: its map %2 is not whole.</translation>
    </message>
</context>
<context>
    <name>NahravkyNejlepsich</name>
    <message>
        <source>není to index záznamů hry KOLVAR</source>
        <translation>it is not an index of KOLVAR recordings</translation>
    </message>
    <message>
        <source>%1: záznamy nejlepších hráčů se neukládají ani nemažou (%2)</source>
        <translation>%1: the best players&apos; recordings are neither saved nor deleted (%2)</translation>
    </message>
</context>
<context>
    <name>Nastaveni</name>
    <message>
        <source>nastavení se neukládá (%1)</source>
        <translation>the settings are not saved (%1)</translation>
    </message>
    <message>
        <source>soubor drží jiný program</source>
        <translation>another program holds the file</translation>
    </message>
    <message>
        <source>soubor je poškozen</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>nastavení by bylo větší než %1 bajtů</source>
        <translation>the settings would be larger than %1 bytes</translation>
    </message>
</context>
<context>
    <name>Ovladace</name>
    <message>
        <source>ovladače nelze použít: %1</source>
        <translation>game controllers cannot be used: %1</translation>
    </message>
    <message>
        <source>ovladač bez mapování se nepoužije: %1</source>
        <translation>a controller without a mapping is not used: %1</translation>
    </message>
    <message>
        <source>ovladač nelze otevřít: %1</source>
        <translation>the controller cannot be opened: %1</translation>
    </message>
    <message>
        <source>%1: mapování ovladačů se nečte, není to obyčejný soubor</source>
        <translation>%1: the controller mappings are not read, it is not a regular file</translation>
    </message>
</context>
<context>
    <name>PopisForm</name>
    <message>
        <source>Jde o poměrně známou jednoduchou hru, kterou jsem já sám poprvé viděl už před několika lety na Amize.</source>
        <translation>This is a fairly well-known simple game, which I myself first saw several years ago on the Amiga.</translation>
    </message>
    <message>
        <source>Princip hry je velmi prostý, ale hra samotná je mnohdy dost náročná. Hracím polem je čtverečková síť. Některá</source>
        <translation>The idea of the game is very simple, but the game itself is often quite demanding. The playing field is a grid</translation>
    </message>
    <message>
        <source>políčka jsou volná, jiná jsou obsazena zdmi. Úkolem hráče je ovládat prodlužujícího se hada, nenarazit do</source>
        <translation>of squares, some of them free, others taken by walls. The player steers an ever longer snake, must not run</translation>
    </message>
    <message>
        <source>žádné překážky a získat co nejvíce bodů. V cestě mu však překáží nejen zdi, ale i nepřátelští hráči</source>
        <translation>into any obstacle and should score as many points as he can. Not only walls stand in his way, but also</translation>
    </message>
    <message>
        <source>(jednobarevní hadi). Pokud nepřátelský had do něčeho nabourá, zemře a jeho tělo začne pomalu mizet.</source>
        <translation>enemy players (plain-coloured snakes). A crashed enemy snake dies and its body slowly fades away.</translation>
    </message>
    <message>
        <source>Úroveň pro přeživšího hráče úspěšně končí se zmizením posledního zlého hada. Body lze navíc získat sběrem</source>
        <translation>A level is won by the surviving player when the last evil snake has vanished. Extra points are scored by</translation>
    </message>
    <message>
        <source>červených (+200 bodů) a žlutých (+500 bodů) koleček. Světle modré kolečko je život navíc - objeví se jen</source>
        <translation>collecting red (+200 points) and yellow (+500 points) rings. The light-blue ring is an extra life - it shows</translation>
    </message>
    <message>
        <source>málokdy. V dalších úrovních přibývá hadů a prostoru mezi zdmi naopak ubývá ...</source>
        <translation>up only rarely. Every further level brings more snakes and less room between the walls.</translation>
    </message>
    <message>
        <source>Hada (toho pruhoveného) ovládejte kurzorovými šipkami. Klávesy nedržte, pouze jeden stisk pro změnu</source>
        <translation>Steer the snake (the striped one) with the arrow keys. Do not hold the keys: one press for each change</translation>
    </message>
    <message>
        <source>směru. Na začátku každé úrovně nejprve udejte počáteční směr pohybu. Potom už jen kličkujte mezi všemi</source>
        <translation>of direction. At the start of every level, first give the direction to set off in. Then just dodge all the</translation>
    </message>
    <message>
        <source>možnými překážkami a sbírejte body a hlavně životy.</source>
        <translation>obstacles you meet and collect points and, above all, lives.</translation>
    </message>
    <message>
        <source>+200 bodů</source>
        <translation>+200 points</translation>
    </message>
    <message>
        <source>+500 bodů</source>
        <translation>+500 points</translation>
    </message>
    <message>
        <source>extra život</source>
        <translation>extra life</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>start</translation>
    </message>
    <message>
        <source>zeď</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>nepřítel</source>
        <translation>enemy</translation>
    </message>
    <message>
        <source>Pravidla hry ...</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Děkuji, že jste hrál(a) tuto hru</source>
        <translation>Thank you for playing this game</translation>
    </message>
    <message>
        <source>Tým KOLVAR pro Linux</source>
        <translation>KOLVAR for Linux team</translation>
    </message>
    <message>
        <source>Hrát mohou až čtyři (Hra → Hráči): první šipkami, druhý klávesami W A S D, další ovladači.</source>
        <translation>Up to four can play (Game → Players): the first with the arrows, the second with W A S D,</translation>
    </message>
    <message>
        <source>Kdo čím řídí, určíte v Hra → Hráči → Ovládání. Každý má pět životů, vyhrává ten s nejvíce body.</source>
        <translation>the others with controllers (Game → Players → Controls). Each has five lives; most points wins.</translation>
    </message>
    <message>
        <source>Každá hra se nahrává. Hry v tabulce Nejlepší hráči přehrajete tlačítkem Přehrát, jiné přes Hra.</source>
        <translation>Every game is recorded. Replay a best player&apos;s game with Replay in their table, others from Game.</translation>
    </message>
    <message>
        <source>Při přehrávání mění klávesy 1, 2 a 4 rychlost, P přehrávání zastaví, Esc je ukončí.</source>
        <translation>While replaying, the keys 1, 2 and 4 set the speed, P pauses and Esc ends the replay.</translation>
    </message>
</context>
<context>
    <name>Poradi</name>
    <message>
        <source>%1. Hráč %2 — %3</source>
        <translation>%1. Player %2 — %3</translation>
    </message>
    <message>
        <source>Konec hry: nerozhodně.</source>
        <translation>Game over: a draw.</translation>
    </message>
    <message>
        <source>Konec hry: vyhrává hráč %1.</source>
        <translation>Game over: player %1 wins.</translation>
    </message>
</context>
<context>
    <name>Prehravani</name>
    <message>
        <source>Přehrání skončilo stejně jako nahraná hra (body: %1).</source>
        <translation>The replay ended as the recorded game did (points: %1).</translation>
    </message>
    <message>
        <source>Přehrání se rozešlo s nahranou hrou v %1. kole (body v záznamu: %2, v přehrání: %3).</source>
        <translation>The replay went another way than the recorded game in round %1 (points recorded: %2, replayed: %3).</translation>
    </message>
    <message>
        <source>Přehrání skončilo jinak než nahraná hra (body v záznamu: %1, v přehrání: %2).</source>
        <translation>The replay ended otherwise than the recorded game (points recorded: %1, replayed: %2).</translation>
    </message>
    <message>
        <source>Přehrání skončilo stejně jako nahraná hra (body hráčů: %1).</source>
        <translation>The replay ended as the recorded game did (the players&apos; points: %1).</translation>
    </message>
    <message>
        <source>Přehrání se rozešlo s nahranou hrou v %1. kole (body hráčů v záznamu: %2, v přehrání: %3).</source>
        <translation>The replay went another way than the recorded game in round %1 (the players&apos; points recorded: %2, replayed: %3).</translation>
    </message>
    <message>
        <source>ZÁZNAM</source>
        <translation>REPLAY</translation>
    </message>
    <message>
        <source>ZÁZNAM: %1</source>
        <translation>REPLAY: %1</translation>
    </message>
    <message>
        <source>Přehrání skončilo jinak než nahraná hra (body hráčů v záznamu: %1, v přehrání: %2).</source>
        <translation>The replay ended otherwise than the recorded game (players&apos; points in the recording: %1, in the replay: %2).</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: %2</source>
        <translation>The game recording %1 cannot be replayed: %2</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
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
        <translation>Players&apos; controls</translation>
    </message>
    <message>
        <source>Hráč &amp;%1:</source>
        <translation>Player &amp;%1:</translation>
    </message>
    <message>
        <source>Šipky</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>W A S D</source>
        <translation>W A S D</translation>
    </message>
    <message>
        <source>Ovladač %1</source>
        <translation>Controller %1</translation>
    </message>
    <message>
        <source>Ovladače se počítají v pořadí připojení; připojených je %1. Hráč 1 řídí i každým ovladačem, který nikdo nemá.</source>
        <translation>Controllers are counted in the order they were plugged in; %1 attached. Player 1 also steers with every controller nobody has.</translation>
    </message>
</context>
<context>
    <name>Salonek</name>
    <message>
        <source>Hra po síti</source>
        <translation>Network game</translation>
    </message>
    <message>
        <source>Hráči:</source>
        <translation>Players:</translation>
    </message>
    <message>
        <source>Začít (F2)</source>
        <translation>Start (F2)</translation>
    </message>
    <message>
        <source>Odejít</source>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>SdlKnihovna</name>
    <message>
        <source>libSDL2_mixer: %1 chybí</source>
        <translation>libSDL2_mixer: %1 is missing</translation>
    </message>
</context>
<context>
    <name>SdlMediaPlayer</name>
    <message>
        <source>hraje se bez zvuku: %1</source>
        <translation>playing without sound: %1</translation>
    </message>
    <message>
        <source>%1: mixér nemá volný kanál</source>
        <translation>%1: the mixer has no free channel</translation>
    </message>
    <message>
        <source>%1: skladba skončila hned po začátku, dál se nehraje</source>
        <translation>%1: the music ended right after it started, it is not played any more</translation>
    </message>
    <message>
        <source>%1: nahrávka je poškozená nebo kratší než skladba, hudba se syntetizuje</source>
        <translation>%1: the recording is damaged or shorter than the music, the music is synthesised</translation>
    </message>
    <message>
        <source>%1: %2, hudba se syntetizuje</source>
        <translation>%1: %2, the music is synthesised</translation>
    </message>
    <message>
        <source>%1: nahrávka skončila hned po začátku, hudba se syntetizuje</source>
        <translation>%1: the recording ended right after it started, the music is synthesised</translation>
    </message>
</context>
<context>
    <name>SitovaHra</name>
    <message>
        <source>Hry na strojích se rozešly; hra končí.</source>
        <translation>The games on the machines have diverged; the game ends.</translation>
    </message>
    <message>
        <source>Hostitel hru ukončil.</source>
        <translation>The host ended the game.</translation>
    </message>
    <message>
        <source>Síť nelze otevřít: %1</source>
        <translation>Cannot open the network: %1</translation>
    </message>
    <message>
        <source>Přátelům dejte adresu a port %1:</source>
        <translation>Give your friends an address and port %1:</translation>
    </message>
    <message>
        <source>Čeká se na hostitele %1:%2…</source>
        <translation>Waiting for the host %1:%2…</translation>
    </message>
    <message>
        <source>Hráč %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Mapu %1 nelze přečíst.</source>
        <translation>The map %1 cannot be read.</translation>
    </message>
    <message>
        <source>Připojeno. Hru zahájí hostitel.</source>
        <translation>Connected. The host starts the game.</translation>
    </message>
    <message>
        <source>Hostitel hru odmítl: má verzi %1 (protokol %2), tady je verze %3 (protokol %4).</source>
        <translation>The host refused: it has version %1 (protocol %2), this machine version %3 (protocol %4).</translation>
    </message>
    <message>
        <source>Hostitel hru odmítl.</source>
        <translation>The host refused.</translation>
    </message>
    <message>
        <source>%1 odešel ze hry</source>
        <translation>%1 left the game</translation>
    </message>
    <message>
        <source>PAUZA (%1)</source>
        <translation>PAUSE (%1)</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translation>%1: %2 ms</translation>
    </message>
    <message>
        <source>Hra skončila pro všechny.</source>
        <translation>The game has ended for everyone.</translation>
    </message>
    <message>
        <source>Spojení s hostitelem se nezdařilo nebo přerušilo.</source>
        <translation>The connection to the host failed or was lost.</translation>
    </message>
</context>
<context>
    <name>SitovyDialog</name>
    <message>
        <source>Hra po síti</source>
        <translation>Network game</translation>
    </message>
    <message>
        <source>Založit hru</source>
        <translation>Host a game</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Připojit se</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Hry v místní síti:</source>
        <translation>Games on the local network:</translation>
    </message>
    <message>
        <source>Adresa (hostitel:port):</source>
        <translation>Address (host:port):</translation>
    </message>
    <message>
        <source>Avahi neběží, hry v místní síti nelze hledat (%1). Adresa hostitele funguje vždy.</source>
        <translation>Avahi is not running, so games on the local network cannot be looked for (%1). The host&apos;s address always works.</translation>
    </message>
    <message>
        <source>Hledá se…</source>
        <translation>Searching…</translation>
    </message>
</context>
<context>
    <name>Slozky</name>
    <message>
        <source>bez domovské složky (HOME ani databáze uživatelů ji neudávají) se nejlepší hráči, mapy ani nastavení neukládají</source>
        <translation>without a home folder (neither HOME nor the user database names one) no best players, maps or settings are kept</translation>
    </message>
</context>
<context>
    <name>THad</name>
    <message>
        <source>Pro hada nezbylo volné políčko</source>
        <translation>No free cell for a snake</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vlastnosti mapy</source>
        <translation>Next map</translation>
    </message>
    <message>
        <source>Zadejte jméno souboru s následující mapou:</source>
        <translation>Enter the file name of the next map:</translation>
    </message>
    <message>
        <source>První mapa</source>
        <translation>First map</translation>
    </message>
    <message>
        <source>Zadejte jméno souboru s první mapou:</source>
        <translation>Enter the file name of the first map:</translation>
    </message>
    <message>
        <source>Pro kolečko nezbylo volné políčko</source>
        <translation>No free cell for a ring</translation>
    </message>
    <message>
        <source>Připrav se na další úroveň !</source>
        <translation>Get ready for the next level!</translation>
    </message>
    <message>
        <source>Tak to je konec, přátelé ...</source>
        <translation>That&apos;s all, folks!</translation>
    </message>
    <message>
        <source>PAUZA</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>„%1“ není jméno souboru s mapou.</source>
        <translation>&apos;%1&apos; is not a map file name.</translation>
    </message>
    <message>
        <source>HRAJÍ JEN %1</source>
        <translation>ONLY %1 PLAY</translation>
    </message>
</context>
<context>
    <name>TTopForm</name>
    <message>
        <source>Nejlepší hráč</source>
        <translation>New high score!</translation>
    </message>
    <message>
        <source>Zadejte své jméno:</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>Tabulku nejlepších hráčů právě zapisuje jiná hra.
Váš výsledek nelze bezpečně uložit, a proto uložen nebude.</source>
        <translation>Another game is writing the table of best players right now.
Your result cannot be stored safely, so it will not be stored.</translation>
    </message>
    <message>
        <source>Hráč %1, zadejte své jméno:</source>
        <translation>Player %1, enter your name:</translation>
    </message>
</context>
<context>
    <name>TUdaje</name>
    <message>
        <source>ÚROVEŇ - MAPA:  %1 - %2</source>
        <translation>LEVEL - MAP:  %1 - %2</translation>
    </message>
    <message>
        <source>HADŮ:  %1/%2</source>
        <translation>SNAKES:  %1/%2</translation>
    </message>
    <message>
        <source>ŽIVOTŮ:  %1</source>
        <translation>LIVES:  %1</translation>
    </message>
    <message>
        <source>BODŮ:  %1</source>
        <translation>SCORE:  %1</translation>
    </message>
    <message numerus="yes">
        <source>Zbývá ti %n životů !</source>
        <translation>
            <numerusform>This is your last life!</numerusform>
            <numerusform>You have %n lives left!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: ŽIVOTŮ %2 BODŮ %3</source>
        <translation>%1: LIVES %2 SCORE %3</translation>
    </message>
    <message numerus="yes">
        <source>Hráči %1 zbývá %n životů.</source>
        <translation>
            <numerusform>Player %1 has %n life left.</numerusform>
            <numerusform>Player %1 has %n lives left.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopForm</name>
    <message>
        <source>Nejlepší hráči</source>
        <translation>Best players</translation>
    </message>
    <message>
        <source>Neobsazeno</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>&amp;Přehrát</source>
        <translation>&amp;Replay</translation>
    </message>
    <message>
        <source>&amp;Uložit...</source>
        <translation>&amp;Save...</translation>
    </message>
</context>
<context>
    <name>Vzhled</name>
    <message>
        <source>pro Linux</source>
        <translation>for Linux</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kolvar: není kde hru zobrazit, chybí grafické prostředí (X11 nebo Wayland).
</source>
        <translation>kolvar: cannot open a window: no X11 or Wayland display found.
</translation>
    </message>
    <message>
        <source>kolvar: neznámá volba %1
</source>
        <translation>kolvar: unknown option %1
</translation>
    </message>
    <message>
        <source>kolvar: volbě --replay chybí soubor se záznamem
</source>
        <translation>kolvar: --replay needs a recording file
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
        <translation>Usage: kolvar [OPTION] [MAP]
The game KOLVAR: a snake, rings and computer snakes.

  MAP         a map file for the game to start with
  --replay RECORDING
              play a game recording (*.kolvarrec);
              a recording may also stand for the map
  --host [PORT]
              host a network game (port 47300)
  --join HOST[:PORT]
              join a network game
  --help      print this help and exit
  --version   print the version and exit
</translation>
    </message>
    <message>
        <source>kolvar: volbě --join chybí adresa hry
</source>
        <translation>kolvar: --join needs the game&apos;s address
</translation>
    </message>
    <message>
        <source>kolvar: %1 není adresa ani port hry
</source>
        <translation>kolvar: %1 is no game address or port
</translation>
    </message>
</context>
</TS>
