<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="cs">
<context>
    <name>AboutForm</name>
    <message>
        <source>O hře KOLVAR</source>
        <translation>Über KOLVAR</translation>
    </message>
    <message>
        <source>Verze %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Linuxová verze: tým KOLVAR pro Linux</source>
        <translation>Linux-Version vom Team KOLVAR für Linux</translation>
    </message>
</context>
<context>
    <name>ChybaSouboru</name>
    <message>
        <source>Soubor nenalezen</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Neplatné jméno souboru</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Příliš mnoho otevřených souborů</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>Přístup k souboru odepřen</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk je plný</source>
        <translation>Datenträger ist voll</translation>
    </message>
    <message>
        <source>Chyba vstupu/výstupu %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>Čtení za koncem souboru</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Soubor je příliš velký</source>
        <translation>Datei ist zu groß</translation>
    </message>
    <message>
        <source>Soubor s mapou „%1“ nebyl nalezen.</source>
        <translation>Die Kartendatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>„%1“ není mapa hry KOLVAR.</source>
        <translation>„%1“ ist keine KOLVAR-Karte.</translation>
    </message>
    <message>
        <source>Mapu „%1“ nelze načíst: %2.</source>
        <translation>Die Karte „%1“ kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Mapu nelze uložit do „%1“: %2.</source>
        <translation>Die Karte kann nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>DialogZaznamu</name>
    <message>
        <source>Záznam hry (*.kolvarrec)</source>
        <translation>Spielaufzeichnung (*.kolvarrec)</translation>
    </message>
    <message>
        <source>Uložit záznam</source>
        <translation>Aufzeichnung speichern</translation>
    </message>
    <message>
        <source>Přehrát záznam</source>
        <translation>Aufzeichnung wiedergeben</translation>
    </message>
    <message>
        <source>Záznam hry je uložen v souboru
%1</source>
        <translation>Die Spielaufzeichnung ist gespeichert in der Datei
%1</translation>
    </message>
</context>
<context>
    <name>ErrorMsg</name>
    <message>
        <source>KOLVAR  -  neočekávaná chyba %1.
Prosím kontaktujte autora na  %2

%3</source>
        <translation>KOLVAR  -  unerwarteter Fehler %1.
Bitte wende dich an den Autor unter  %2

%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ÚROVEŇ - MAPA:</source>
        <translation>LEVEL - KARTE:</translation>
    </message>
    <message>
        <source>ŽIVOTŮ:</source>
        <translation>LEBEN:</translation>
    </message>
    <message>
        <source>HADŮ:</source>
        <translation>GEGNER:</translation>
    </message>
    <message>
        <source>BODY:</source>
        <translation>PUNKTE:</translation>
    </message>
    <message>
        <source>Černá (&amp;mazat)</source>
        <translation>Schwarz (&amp;löschen)</translation>
    </message>
    <message>
        <source>&amp;Tmavě modrá</source>
        <translation>&amp;Dunkelblau</translation>
    </message>
    <message>
        <source>&amp;Zelená</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Světle modrá</source>
        <translation>&amp;Hellblau</translation>
    </message>
    <message>
        <source>Čer&amp;vená</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;Fialová</source>
        <translation>&amp;Violett</translation>
    </message>
    <message>
        <source>&amp;Hnědá</source>
        <translation>&amp;Braun</translation>
    </message>
    <message>
        <source>Še&amp;dá</source>
        <translation>Gra&amp;u</translation>
    </message>
    <message>
        <source>KOLVAR pro Linux</source>
        <translation>KOLVAR für Linux</translation>
    </message>
    <message>
        <source>&amp;Hra</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Nová</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Z&amp;rušit</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>P&amp;auza</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Načíst první...</source>
        <translation>&amp;Erste Karte festlegen...</translation>
    </message>
    <message>
        <source>&amp;Hudba</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>&amp;Zvuky</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>&amp;Velikost</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Podle systému</source>
        <translation>&amp;Systemvorgabe</translation>
    </message>
    <message>
        <source>Nejle&amp;pší hráči...</source>
        <translation>Besten&amp;liste...</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Editovat</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Uložit...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Načíst...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Následující m&amp;apa...</source>
        <translation>&amp;Nächste Karte...</translation>
    </message>
    <message>
        <source>&amp;Smazat</source>
        <translation>&amp;Alles löschen</translation>
    </message>
    <message>
        <source>Š&amp;tětec</source>
        <translation>&amp;Pinsel</translation>
    </message>
    <message>
        <source>&amp;Malý</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>&amp;Střední</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Velký</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>&amp;Barva</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>P&amp;ravidla hry...</source>
        <translation>&amp;Spielregeln...</translation>
    </message>
    <message>
        <source>&amp;O hře KOLVAR...</source>
        <translation>Ü&amp;ber KOLVAR...</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Celá obrazovka</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Moje mapy</source>
        <translation>Meine Karten</translation>
    </message>
    <message>
        <source>Mapy hry</source>
        <translation>Karten des Spiels</translation>
    </message>
    <message>
        <source>Př&amp;ehrát záznam...</source>
        <translation>Aufzeichnung &amp;wiedergeben...</translation>
    </message>
    <message>
        <source>&amp;Uložit záznam...</source>
        <translation>Aufzeichnung spei&amp;chern...</translation>
    </message>
    <message>
        <source>Hrá&amp;či</source>
        <translation>Sp&amp;ieler</translation>
    </message>
    <message>
        <source>&amp;Ovládání...</source>
        <translation>&amp;Steuerung...</translation>
    </message>
    <message>
        <source>Klávesnice stačí dvěma hráčům, každý další potřebuje vlastní ovladač: připojených je %1, chybí %2.</source>
        <translation>Die Tastatur reicht für zwei Spieler, jeder weitere braucht einen eigenen Controller: angeschlossen sind %1, es fehlen %2.</translation>
    </message>
    <message>
        <source>Ry&amp;chlost přehrávání</source>
        <translation>Wie&amp;dergabetempo</translation>
    </message>
    <message>
        <source>Hra po &amp;síti...</source>
        <translation>Net&amp;zwerkspiel...</translation>
    </message>
</context>
<context>
    <name>MapovyDialog</name>
    <message>
        <source>Soubor s mapou (*.map)</source>
        <translation>Kartendateien (*.map)</translation>
    </message>
    <message>
        <source>Všechny soubory (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>MediaSoubor</name>
    <message>
        <source>soubor je větší než %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>není obyčejný soubor</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>NahledJmena</name>
    <message>
        <source>V tabulce bude: %1</source>
        <translation>In der Tabelle steht dann: %1</translation>
    </message>
</context>
<context>
    <name>Nahravka</name>
    <message>
        <source>Záznam hry %1 je poškozený nebo neúplný.</source>
        <translation>Die Spielaufzeichnung %1 ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>Záznam hry %1 je příliš velký.</source>
        <translation>Die Spielaufzeichnung %1 ist zu groß.</translation>
    </message>
    <message>
        <source>Soubor %1 není záznam hry KOLVAR.</source>
        <translation>Die Datei %1 ist keine KOLVAR-Spielaufzeichnung.</translation>
    </message>
    <message>
        <source>Záznam hry %1 má verzi %2, kterou tato hra neumí přehrát.</source>
        <translation>Die Spielaufzeichnung %1 hat die Version %2, die dieses Spiel nicht wiedergeben kann.</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přečíst: %2</source>
        <translation>Die Spielaufzeichnung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: chybí v něm počáteční stav náhody.</source>
        <translation>Die Spielaufzeichnung %1 kann nicht wiedergegeben werden: ihr fehlt der Anfangszustand des Zufalls.</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: mapa %2 v něm není celá.</source>
        <translation>Die Spielaufzeichnung %1 kann nicht wiedergegeben werden: ihre Karte %2 ist nicht vollständig.</translation>
    </message>
</context>
<context>
    <name>NahravkyNejlepsich</name>
    <message>
        <source>není to index záznamů hry KOLVAR</source>
        <translation>es ist kein Verzeichnis von KOLVAR-Aufzeichnungen</translation>
    </message>
    <message>
        <source>%1: záznamy nejlepších hráčů se neukládají ani nemažou (%2)</source>
        <translation>%1: Die Aufzeichnungen der besten Spieler werden weder gespeichert noch gelöscht (%2)</translation>
    </message>
</context>
<context>
    <name>Nastaveni</name>
    <message>
        <source>nastavení se neukládá (%1)</source>
        <translation>die Einstellungen werden nicht gespeichert (%1)</translation>
    </message>
    <message>
        <source>soubor drží jiný program</source>
        <translation>ein anderes Programm hält die Datei</translation>
    </message>
    <message>
        <source>soubor je poškozen</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>nastavení by bylo větší než %1 bajtů</source>
        <translation>die Einstellungen wären größer als %1 Bytes</translation>
    </message>
</context>
<context>
    <name>Ovladace</name>
    <message>
        <source>ovladače nelze použít: %1</source>
        <translation>Controller können nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>ovladač bez mapování se nepoužije: %1</source>
        <translation>ein Controller ohne Zuordnung wird nicht verwendet: %1</translation>
    </message>
    <message>
        <source>ovladač nelze otevřít: %1</source>
        <translation>der Controller kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>%1: mapování ovladačů se nečte, není to obyčejný soubor</source>
        <translation>%1: Die Controller-Zuordnung wird nicht gelesen, es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>PopisForm</name>
    <message>
        <source>Jde o poměrně známou jednoduchou hru, kterou jsem já sám poprvé viděl už před několika lety na Amize.</source>
        <translation>Ein recht bekanntes, einfaches Spiel, das ich selbst vor einigen Jahren zuerst auf dem Amiga sah.</translation>
    </message>
    <message>
        <source>Princip hry je velmi prostý, ale hra samotná je mnohdy dost náročná. Hracím polem je čtverečková síť. Některá</source>
        <translation>Das Prinzip ist sehr einfach, das Spiel aber oft recht schwierig. Das Spielfeld ist ein Gitter aus</translation>
    </message>
    <message>
        <source>políčka jsou volná, jiná jsou obsazena zdmi. Úkolem hráče je ovládat prodlužujícího se hada, nenarazit do</source>
        <translation>Feldern, manche frei, andere mit Mauern belegt. Der Spieler lenkt eine immer längere Schlange, darf</translation>
    </message>
    <message>
        <source>žádné překážky a získat co nejvíce bodů. V cestě mu však překáží nejen zdi, ale i nepřátelští hráči</source>
        <translation>nirgends anstoßen und soll viele Punkte holen. Im Weg sind ihm nicht nur Mauern, sondern auch</translation>
    </message>
    <message>
        <source>(jednobarevní hadi). Pokud nepřátelský had do něčeho nabourá, zemře a jeho tělo začne pomalu mizet.</source>
        <translation>feindliche Spieler (einfarbige Schlangen). Prallt eine von ihnen an, stirbt sie und verschwindet</translation>
    </message>
    <message>
        <source>Úroveň pro přeživšího hráče úspěšně končí se zmizením posledního zlého hada. Body lze navíc získat sběrem</source>
        <translation>langsam. Das Level gewinnt, wer überlebt, sobald die letzte böse Schlange verschwunden ist. Punkte</translation>
    </message>
    <message>
        <source>červených (+200 bodů) a žlutých (+500 bodů) koleček. Světle modré kolečko je život navíc - objeví se jen</source>
        <translation>bringen auch rote (+200 Punkte) und gelbe (+500 Punkte) Ringe. Der hellblaue Ring ist ein Extraleben</translation>
    </message>
    <message>
        <source>málokdy. V dalších úrovních přibývá hadů a prostoru mezi zdmi naopak ubývá ...</source>
        <translation>- er kommt nur selten. Jedes Level bringt mehr Schlangen und weniger Platz zwischen den Mauern.</translation>
    </message>
    <message>
        <source>Hada (toho pruhoveného) ovládejte kurzorovými šipkami. Klávesy nedržte, pouze jeden stisk pro změnu</source>
        <translation>Die Schlange (die gestreifte) lenkst du mit den Pfeiltasten. Halte die Tasten nicht, ein Druck</translation>
    </message>
    <message>
        <source>směru. Na začátku každé úrovně nejprve udejte počáteční směr pohybu. Potom už jen kličkujte mezi všemi</source>
        <translation>je Richtungswechsel. Gib zu Beginn jedes Levels zuerst die Startrichtung an. Dann weichst du</translation>
    </message>
    <message>
        <source>možnými překážkami a sbírejte body a hlavně životy.</source>
        <translation>allen Hindernissen aus und sammelst Punkte und vor allem Leben.</translation>
    </message>
    <message>
        <source>+200 bodů</source>
        <translation>+200 Punkte</translation>
    </message>
    <message>
        <source>+500 bodů</source>
        <translation>+500 Punkte</translation>
    </message>
    <message>
        <source>extra život</source>
        <translation>Extraleben</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>zeď</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>nepřítel</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Pravidla hry ...</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Děkuji, že jste hrál(a) tuto hru</source>
        <translation>Danke fürs Spielen</translation>
    </message>
    <message>
        <source>Tým KOLVAR pro Linux</source>
        <translation>Team KOLVAR für Linux</translation>
    </message>
    <message>
        <source>Hrát mohou až čtyři (Hra → Hráči): první šipkami, druhý klávesami W A S D, další ovladači.</source>
        <translation>Bis zu vier spielen (Spiel → Spieler): der erste mit den Pfeiltasten, der zweite mit W A S D,</translation>
    </message>
    <message>
        <source>Kdo čím řídí, určíte v Hra → Hráči → Ovládání. Každý má pět životů, vyhrává ten s nejvíce body.</source>
        <translation>weitere mit Controllern (Spiel → Spieler → Steuerung). Jeder hat fünf Leben, die meisten Punkte siegen.</translation>
    </message>
    <message>
        <source>Každá hra se nahrává. Hry v tabulce Nejlepší hráči přehrajete tlačítkem Přehrát, jiné přes Hra.</source>
        <translation>Jedes Spiel wird aufgezeichnet: Spiele der Bestenliste gibst du dort wieder, andere über Spiel.</translation>
    </message>
    <message>
        <source>Při přehrávání mění klávesy 1, 2 a 4 rychlost, P přehrávání zastaví, Esc je ukončí.</source>
        <translation>Bei der Wiedergabe stellen 1, 2 und 4 die Geschwindigkeit ein, P hält an, Esc beendet sie.</translation>
    </message>
</context>
<context>
    <name>Poradi</name>
    <message>
        <source>%1. Hráč %2 — %3</source>
        <translation>%1. Spieler %2 — %3</translation>
    </message>
    <message>
        <source>Konec hry: nerozhodně.</source>
        <translation>Spielende: unentschieden.</translation>
    </message>
    <message>
        <source>Konec hry: vyhrává hráč %1.</source>
        <translation>Spielende: Spieler %1 gewinnt.</translation>
    </message>
</context>
<context>
    <name>Prehravani</name>
    <message>
        <source>Přehrání skončilo stejně jako nahraná hra (body: %1).</source>
        <translation>Die Wiedergabe endete wie das aufgezeichnete Spiel (Punkte: %1).</translation>
    </message>
    <message>
        <source>Přehrání se rozešlo s nahranou hrou v %1. kole (body v záznamu: %2, v přehrání: %3).</source>
        <translation>Die Wiedergabe wich im %1. Spielabschnitt vom aufgezeichneten Spiel ab (Punkte in der Aufzeichnung: %2, in der Wiedergabe: %3).</translation>
    </message>
    <message>
        <source>Přehrání skončilo jinak než nahraná hra (body v záznamu: %1, v přehrání: %2).</source>
        <translation>Die Wiedergabe endete anders als das aufgezeichnete Spiel (Punkte in der Aufzeichnung: %1, in der Wiedergabe: %2).</translation>
    </message>
    <message>
        <source>Přehrání skončilo stejně jako nahraná hra (body hráčů: %1).</source>
        <translation>Die Wiedergabe endete wie das aufgezeichnete Spiel (Punkte der Spieler: %1).</translation>
    </message>
    <message>
        <source>Přehrání se rozešlo s nahranou hrou v %1. kole (body hráčů v záznamu: %2, v přehrání: %3).</source>
        <translation>Die Wiedergabe wich im %1. Spielabschnitt vom aufgezeichneten Spiel ab (Punkte der Spieler in der Aufzeichnung: %2, in der Wiedergabe: %3).</translation>
    </message>
    <message>
        <source>Přehrání skončilo jinak než nahraná hra (body hráčů v záznamu: %1, v přehrání: %2).</source>
        <translation>Die Wiedergabe endete anders als das aufgezeichnete Spiel (Punkte der Spieler in der Aufzeichnung: %1, in der Wiedergabe: %2).</translation>
    </message>
    <message>
        <source>ZÁZNAM</source>
        <translation>WIEDERGABE</translation>
    </message>
    <message>
        <source>ZÁZNAM: %1</source>
        <translation>WIEDERGABE: %1</translation>
    </message>
    <message>
        <source>Záznam hry %1 nelze přehrát: %2</source>
        <translation>Die Spielaufzeichnung %1 kann nicht wiedergegeben werden: %2</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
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
        <translation>Steuerung der Spieler</translation>
    </message>
    <message>
        <source>Hráč &amp;%1:</source>
        <translation>Spieler &amp;%1:</translation>
    </message>
    <message>
        <source>Šipky</source>
        <translation>Pfeiltasten</translation>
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
        <translation>Controller werden in der Reihenfolge des Anschließens gezählt; angeschlossen sind %1. Spieler 1 steuert auch mit jedem Controller, den niemand hat.</translation>
    </message>
</context>
<context>
    <name>Salonek</name>
    <message>
        <source>Hra po síti</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Hráči:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Začít (F2)</source>
        <translation>Starten (F2)</translation>
    </message>
    <message>
        <source>Odejít</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>SdlKnihovna</name>
    <message>
        <source>libSDL2_mixer: %1 chybí</source>
        <translation>libSDL2_mixer: %1 fehlt</translation>
    </message>
</context>
<context>
    <name>SdlMediaPlayer</name>
    <message>
        <source>hraje se bez zvuku: %1</source>
        <translation>es wird ohne Ton gespielt: %1</translation>
    </message>
    <message>
        <source>%1: mixér nemá volný kanál</source>
        <translation>%1: der Mixer hat keinen freien Kanal</translation>
    </message>
    <message>
        <source>%1: skladba skončila hned po začátku, dál se nehraje</source>
        <translation>%1: das Stück endete gleich nach dem Beginn und wird nicht weiter gespielt</translation>
    </message>
    <message>
        <source>%1: nahrávka je poškozená nebo kratší než skladba, hudba se syntetizuje</source>
        <translation>%1: die Aufnahme ist beschädigt oder kürzer als das Stück, die Musik wird synthetisiert</translation>
    </message>
    <message>
        <source>%1: %2, hudba se syntetizuje</source>
        <translation>%1: %2, die Musik wird synthetisiert</translation>
    </message>
    <message>
        <source>%1: nahrávka skončila hned po začátku, hudba se syntetizuje</source>
        <translation>%1: die Aufnahme endete gleich nach dem Beginn, die Musik wird synthetisiert</translation>
    </message>
</context>
<context>
    <name>SitovaHra</name>
    <message>
        <source>Hry na strojích se rozešly; hra končí.</source>
        <translation>Die Spiele auf den Rechnern sind auseinandergelaufen; das Spiel endet.</translation>
    </message>
    <message>
        <source>Hostitel hru ukončil.</source>
        <translation>Der Gastgeber hat das Spiel beendet.</translation>
    </message>
    <message>
        <source>Síť nelze otevřít: %1</source>
        <translation>Das Netzwerk kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Přátelům dejte adresu a port %1:</source>
        <translation>Geben Sie Ihren Freunden eine Adresse und den Port %1:</translation>
    </message>
    <message>
        <source>Čeká se na hostitele %1:%2…</source>
        <translation>Warten auf den Gastgeber %1:%2…</translation>
    </message>
    <message>
        <source>Hráč %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Mapu %1 nelze přečíst.</source>
        <translation>Die Karte %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Připojeno. Hru zahájí hostitel.</source>
        <translation>Verbunden. Der Gastgeber startet das Spiel.</translation>
    </message>
    <message>
        <source>Hostitel hru odmítl: má verzi %1 (protokol %2), tady je verze %3 (protokol %4).</source>
        <translation>Der Gastgeber hat abgelehnt: er hat Version %1 (Protokoll %2), dieser Rechner Version %3 (Protokoll %4).</translation>
    </message>
    <message>
        <source>Hostitel hru odmítl.</source>
        <translation>Der Gastgeber hat abgelehnt.</translation>
    </message>
    <message>
        <source>%1 odešel ze hry</source>
        <translation>%1 hat das Spiel verlassen</translation>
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
        <translation>Das Spiel ist für alle beendet.</translation>
    </message>
    <message>
        <source>Spojení s hostitelem se nezdařilo nebo přerušilo.</source>
        <translation>Die Verbindung zum Gastgeber ist fehlgeschlagen oder abgebrochen.</translation>
    </message>
</context>
<context>
    <name>SitovyDialog</name>
    <message>
        <source>Hra po síti</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Založit hru</source>
        <translation>Spiel eröffnen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Připojit se</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Hry v místní síti:</source>
        <translation>Spiele im lokalen Netzwerk:</translation>
    </message>
    <message>
        <source>Adresa (hostitel:port):</source>
        <translation>Adresse (Gastgeber:Port):</translation>
    </message>
    <message>
        <source>Avahi neběží, hry v místní síti nelze hledat (%1). Adresa hostitele funguje vždy.</source>
        <translation>Avahi läuft nicht, Spiele im lokalen Netzwerk können nicht gesucht werden (%1). Die Adresse des Gastgebers funktioniert immer.</translation>
    </message>
    <message>
        <source>Hledá se…</source>
        <translation>Suche läuft…</translation>
    </message>
</context>
<context>
    <name>Slozky</name>
    <message>
        <source>bez domovské složky (HOME ani databáze uživatelů ji neudávají) se nejlepší hráči, mapy ani nastavení neukládají</source>
        <translation>ohne Home-Verzeichnis (weder HOME noch die Benutzerdatenbank nennt eines) werden weder Bestenliste noch Karten noch Einstellungen gespeichert</translation>
    </message>
</context>
<context>
    <name>THad</name>
    <message>
        <source>Pro hada nezbylo volné políčko</source>
        <translation>Für eine Schlange ist kein freies Feld übrig</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Otevřít</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Vlastnosti mapy</source>
        <translation>Nächste Karte</translation>
    </message>
    <message>
        <source>Zadejte jméno souboru s následující mapou:</source>
        <translation>Gib den Dateinamen der nächsten Karte ein:</translation>
    </message>
    <message>
        <source>První mapa</source>
        <translation>Erste Karte</translation>
    </message>
    <message>
        <source>Zadejte jméno souboru s první mapou:</source>
        <translation>Gib den Dateinamen der ersten Karte ein:</translation>
    </message>
    <message>
        <source>Pro kolečko nezbylo volné políčko</source>
        <translation>Für einen Ring ist kein freies Feld übrig</translation>
    </message>
    <message>
        <source>Připrav se na další úroveň !</source>
        <translation>Mach dich bereit für das nächste Level!</translation>
    </message>
    <message>
        <source>Tak to je konec, přátelé ...</source>
        <translation>Das war&apos;s, Leute!</translation>
    </message>
    <message>
        <source>PAUZA</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>„%1“ není jméno souboru s mapou.</source>
        <translation>„%1“ ist kein Dateiname einer Karte.</translation>
    </message>
    <message>
        <source>HRAJÍ JEN %1</source>
        <translation>NUR %1 SPIELEN</translation>
    </message>
</context>
<context>
    <name>TTopForm</name>
    <message>
        <source>Nejlepší hráč</source>
        <translation>Neuer Highscore!</translation>
    </message>
    <message>
        <source>Zadejte své jméno:</source>
        <translation>Gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>Tabulku nejlepších hráčů právě zapisuje jiná hra.
Váš výsledek nelze bezpečně uložit, a proto uložen nebude.</source>
        <translation>Eine andere Partie schreibt gerade die Bestenliste.
Dein Ergebnis kann nicht sicher gespeichert werden und wird daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>Hráč %1, zadejte své jméno:</source>
        <translation>Spieler %1, gib deinen Namen ein:</translation>
    </message>
</context>
<context>
    <name>TUdaje</name>
    <message>
        <source>ÚROVEŇ - MAPA:  %1 - %2</source>
        <translation>LEVEL - KARTE:  %1 - %2</translation>
    </message>
    <message>
        <source>HADŮ:  %1/%2</source>
        <translation>GEGNER:  %1/%2</translation>
    </message>
    <message>
        <source>ŽIVOTŮ:  %1</source>
        <translation>LEBEN:  %1</translation>
    </message>
    <message>
        <source>BODŮ:  %1</source>
        <translation>PUNKTE: %1</translation>
    </message>
    <message numerus="yes">
        <source>Zbývá ti %n životů !</source>
        <translation>
            <numerusform>Das ist dein letztes Leben!</numerusform>
            <numerusform>Du hast noch %n Leben!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: ŽIVOTŮ %2 BODŮ %3</source>
        <translation>%1: LEBEN %2 PUNKTE %3</translation>
    </message>
    <message numerus="yes">
        <source>Hráči %1 zbývá %n životů.</source>
        <translation>
            <numerusform>Spieler %1 hat noch %n Leben.</numerusform>
            <numerusform>Spieler %1 hat noch %n Leben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopForm</name>
    <message>
        <source>Nejlepší hráči</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Neobsazeno</source>
        <translation>(frei)</translation>
    </message>
    <message>
        <source>&amp;Přehrát</source>
        <translation>&amp;Wiedergeben</translation>
    </message>
    <message>
        <source>&amp;Uložit...</source>
        <translation>&amp;Speichern...</translation>
    </message>
</context>
<context>
    <name>Vzhled</name>
    <message>
        <source>pro Linux</source>
        <translation>für Linux</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kolvar: není kde hru zobrazit, chybí grafické prostředí (X11 nebo Wayland).
</source>
        <translation>kolvar: kann kein Fenster öffnen: keine X11- oder Wayland-Anzeige gefunden.
</translation>
    </message>
    <message>
        <source>kolvar: neznámá volba %1
</source>
        <translation>kolvar: unbekannte Option %1
</translation>
    </message>
    <message>
        <source>kolvar: volbě --replay chybí soubor se záznamem
</source>
        <translation>kolvar: --replay braucht eine Aufzeichnungsdatei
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
        <translation>Aufruf: kolvar [OPTION] [KARTE]
Das Spiel KOLVAR: eine Schlange, Ringe und Computerschlangen.

  KARTE       eine Kartendatei, mit der das Spiel beginnt
  --replay AUFZEICHNUNG
              eine Spielaufzeichnung wiedergeben (*.kolvarrec);
              eine Aufzeichnung kann auch statt der Karte stehen
  --host [PORT]
              ein Netzwerkspiel eröffnen (Port 47300)
  --join GASTGEBER[:PORT]
              einem Netzwerkspiel beitreten
  --help      diese Hilfe ausgeben und beenden
  --version   die Version ausgeben und beenden
</translation>
    </message>
    <message>
        <source>kolvar: volbě --join chybí adresa hry
</source>
        <translation>kolvar: --join braucht die Adresse des Spiels
</translation>
    </message>
    <message>
        <source>kolvar: %1 není adresa ani port hry
</source>
        <translation>kolvar: %1 ist keine Adresse und kein Port eines Spiels
</translation>
    </message>
</context>
</TS>
