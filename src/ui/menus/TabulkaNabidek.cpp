/*
 * Lists every menu item of the game in the order Nabidky adds them. Each submenu's row comes
 * before its items, and items appear in their menu in table order. Handlers of the game's own
 * commands call TMainForm members through h; window choices call CilNabidek. Both are captured by
 * reference, so they must outlive the menus. Items with a klic (Hracu, Hudba, Zvuky, Velikost,
 * CelaObrazovka, Jazyk) are remembered and saved on change; the others are not.
 */
#include "ui/menus/TabulkaNabidek.h"

#include "game/TMainForm.h"

#include <QtGlobal>

#include <array>
#include <utility>

namespace kolvar {

namespace {

// The index is the colour tag passed to pmenuCernaClick; tag 0 is the one followed by a separator.
// The MainWindow context is the one Nabidky translates in.
const std::array<const char*, 8> NazvyBarev{QT_TRANSLATE_NOOP("MainWindow", "Černá (&mazat)"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Tmavě modrá"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Zelená"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Světle modrá"),
                                            QT_TRANSLATE_NOOP("MainWindow", "Čer&vená"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Fialová"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Hnědá"),
                                            QT_TRANSLATE_NOOP("MainWindow", "Še&dá")};

// The index is the brush tag given to StetecVMenu and menuMalyClick.
const std::array<const char*, 3> NazvyStetcu{QT_TRANSLATE_NOOP("MainWindow", "&Malý"),
                                             QT_TRANSLATE_NOOP("MainWindow", "&Střední"),
                                             QT_TRANSLATE_NOOP("MainWindow", "&Velký")};

// Each language named in itself, so that a player finds his own whatever the game speaks.
struct NazevJazyka {
    // Compared with the language passed in to set the initial mark, and turned into the remembered
    // value by TextVolby.
    VolbaJazyka volba;
    const char* text;
    // True for a language's own name, so Prelozit leaves it untouched; only the system choice is
    // translated.
    bool vlastni;
};
const std::array<NazevJazyka, 5> NazvyJazyku{{
    {VolbaJazyka::PodleSystemu, QT_TRANSLATE_NOOP("MainWindow", "&Podle systému"), false},
    {VolbaJazyka::Cestina, "&Čeština", true},
    {VolbaJazyka::Slovenstina, "Sl&ovenčina", true},
    {VolbaJazyka::Anglictina, "&English", true},
    {VolbaJazyka::Nemcina, "&Deutsch", true},
}};

// The "×" is a UTF-8 literal, which is why these rows are vlastni: Nabidky reads such texts with
// fromUtf8.
const char* const ZnakyVelikosti[3] = {"×&1", "×&2", "×&3"};
// The multiplier passed to SetRychlostPrehravani, paired with its text; the third step is 4, not
// 3.
const std::array<std::pair<int, const char*>, 3> RychlostiPrehravani{
    {{1, "×&1"}, {2, "×&2"}, {4, "×&4"}}};
// Indexed by player count minus one; with four texts, the loop up to MAX_HRACU needs MAX_HRACU to
// be at most 4.
const char* const ZnakyHracu[4] = {"&1", "&2", "&3", "&4"};

// A separator has no text, so translation skips it.
RadekNabidky Oddelovac(Nabidka kde) { return {.kde = kde, .druh = Druh::Oddelovac}; }

// With Polozka::Pocet the submenu is not recorded in Nabidky's akce_. A false povoleno greys it
// out until the game enables it (Štětec and Barva).
RadekNabidky Podmenu(Nabidka kde, Nabidka podmenu, const char* text,
                     Polozka polozka = Polozka::Pocet, bool povoleno = true)
{
    return {.kde = kde,
            .druh = Druh::Podmenu,
            .text = text,
            .polozka = polozka,
            .podmenu = podmenu,
            .povoleno = povoleno};
}

} // namespace

// jazyk only sets which language item starts checked; the rest of the table does not depend on it.
std::vector<RadekNabidky> TabulkaNabidek(TMainForm& hra, CilNabidek& okno, VolbaJazyka jazyk)
{
    // A handler of the game that takes nothing.
    auto h = [&hra](void (TMainForm::*handler)()) {
        // Every row's action takes the new mark; commands without one ignore it.
        return [&hra, handler](bool) { (hra.*handler)(); };
    };

    // The Hra submenu row comes first so its items have a menu to go to.
    std::vector<RadekNabidky> t{
        Podmenu(Nabidka::Lista, Nabidka::Hra, QT_TRANSLATE_NOOP("MainWindow", "&Hra"),
                Polozka::menuHra),
        {.kde = Nabidka::Hra,
         .text = QT_TRANSLATE_NOOP("MainWindow", "&Nová"),
         .polozka = Polozka::menuNova,
         .zkratky = {Qt::Key_F2},
         .vychozi = true,
         .akce = h(&TMainForm::menuNovaClick)},
        {.kde = Nabidka::Hra,
         .text = QT_TRANSLATE_NOOP("MainWindow", "Z&rušit"),
         .polozka = Polozka::menuZrusit,
         .zkratky = {Qt::Key_Escape},
         .povoleno = false,
         .akce = h(&TMainForm::menuZrusitClick)},
        {.kde = Nabidka::Hra,
         .text = QT_TRANSLATE_NOOP("MainWindow", "P&auza"),
         .polozka = Polozka::menuPauza,
         .zkratky = {Qt::Key_P, Qt::Key_Pause},
         .znacka = Znacka::Hry,
         .povoleno = false,
         .akce = h(&TMainForm::menuPauzaClick)},
        {.kde = Nabidka::Hra,
         .text = QT_TRANSLATE_NOOP("MainWindow", "Načíst první..."),
         .polozka = Polozka::menuNacistPrvni,
         .akce = h(&TMainForm::menuNacistPrvniClick)},
        // The number of players counts from the next new game: the running one plays on.
        Podmenu(Nabidka::Hra, Nabidka::Hraci, QT_TRANSLATE_NOOP("MainWindow", "Hrá&či")),
    };
    for (int hracu = 1; hracu <= MAX_HRACU; ++hracu) {
        // The same function serves a click and a restored setting, so a remembered count reaches
        // the game at start-up as well.
        auto nastav = [&hra, hracu](bool) { hra.SetPocetHracu(hracu); };
        // Count 1 starts checked. Each count asks the window whether it can be controlled, and a
        // greyed-out count shows the window's reason as its tooltip.
        t.push_back({.kde = Nabidka::Hraci,
                     .text = ZnakyHracu[hracu - 1],
                     .vlastni = true,
                     .znacka = Znacka::Volba,
                     .zaskrtnuto = hracu == 1,
                     .povolitKdyz = [&okno, hracu] { return okno.HracuLzeRidit(hracu); },
                     .procNe = [&okno, hracu] { return okno.ProcNelzeRidit(hracu); },
                     .klic = "Hracu",
                     .hodnota = QString::number(hracu),
                     .akce = nastav,
                     .obnov = nastav});
    }
    // Appended after the player items, so Ovládání... follows them below a separator in the same
    // submenu.
    t.insert(
        t.end(),
        {
            Oddelovac(Nabidka::Hraci),
            {.kde = Nabidka::Hraci,
             .text = QT_TRANSLATE_NOOP("MainWindow", "&Ovládání..."),
             .akce = [&okno](bool) { okno.OtevriRizeni(); }},
            Oddelovac(Nabidka::Hra),
            {.kde = Nabidka::Hra,
             .text = QT_TRANSLATE_NOOP("MainWindow", "Hra po &síti..."),
             .akce = [&okno](bool) { okno.HraPoSiti(); }},
            // Every game is recorded: the last one can be saved, any recording watched.
            {.kde = Nabidka::Hra,
             .text = QT_TRANSLATE_NOOP("MainWindow", "Př&ehrát záznam..."),
             .akce = [&okno](bool) { okno.PrehratZaznam(); }},
            {.kde = Nabidka::Hra,
             .text = QT_TRANSLATE_NOOP("MainWindow", "&Uložit záznam..."),
             .povoleno = false,
             .povolitKdyz = [&okno] { return okno.MaZaznam(); },
             .akce = [&okno](bool) { okno.UlozitZaznam(); }},
            Podmenu(Nabidka::Hra, Nabidka::Rychlost,
                    QT_TRANSLATE_NOOP("MainWindow", "Ry&chlost přehrávání")),
            Oddelovac(Nabidka::Hra),
            {.kde = Nabidka::Hra,
             .text = QT_TRANSLATE_NOOP("MainWindow", "&Hudba"),
             .polozka = Polozka::menuHudba,
             .znacka = Znacka::Hry,
             .zaskrtnuto = true,
             .klic = "Hudba",
             .akce = h(&TMainForm::menuHudbaClick)},
            {.kde = Nabidka::Hra,
             .text = QT_TRANSLATE_NOOP("MainWindow", "&Zvuky"),
             .polozka = Polozka::menuZvuky,
             .znacka = Znacka::Hry,
             .zaskrtnuto = true,
             .klic = "Zvuky",
             .akce = h(&TMainForm::menuZvukyClick)},
            // The window's own choice, not the game's: the board drawn two or three
            // times larger. A paused game stays paused, a running one runs on.
            Podmenu(Nabidka::Hra, Nabidka::Velikost, QT_TRANSLATE_NOOP("MainWindow", "&Velikost")),
        });
    for (int zoom = 1; zoom <= 3; ++zoom) {
        // Used for both a click and a restored value, so a remembered size is applied, not only
        // marked.
        auto nastav = [&okno, zoom](bool) { okno.SetVelikost(zoom); };
        // The keys are Ctrl+1 to Ctrl+3: Qt::Key_0 to Qt::Key_9 are consecutive, so zoom 2 gives
        // Key_0 + 2, that is Qt::Key_2.
        t.push_back({.kde = Nabidka::Velikost,
                     .text = ZnakyVelikosti[zoom - 1],
                     .vlastni = true,
                     .zkratky = {QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + zoom))},
                     .znacka = Znacka::Volba,
                     .zaskrtnuto = zoom == 1,
                     .povolitKdyz = [&okno, zoom] { return okno.VelikostSeVejde(zoom); },
                     .klic = "Velikost",
                     .hodnota = QString::number(zoom),
                     .akce = nastav,
                     .obnov = nastav});
    }
    // The keys 1, 2 and 4 choose the same during a replay; the speed is not remembered.
    for (const auto& [nasobek, znak] : RychlostiPrehravani)
        t.push_back({.kde = Nabidka::Rychlost,
                     .text = znak,
                     .vlastni = true,
                     .znacka = Znacka::Volba,
                     .povoleno = false,
                     .zaskrtnuto = nasobek == 1,
                     .povolitKdyz = [&okno] { return okno.Prehrava(); },
                     .akce = [&okno, n = nasobek](bool) { okno.SetRychlostPrehravani(n); }});
    // Prepinac: the toolkit flips the mark, and the handler gets the new state.
    auto cela = [&okno](bool zapnout) { okno.SetCelaObrazovka(zapnout); };
    // In the Velikost menu but not a Volba, so it stays out of the size group. It is remembered as
    // "true" or "false".
    t.push_back({.kde = Nabidka::Velikost,
                 .text = QT_TRANSLATE_NOOP("MainWindow", "&Celá obrazovka"),
                 .zkratky = {Qt::Key_F11},
                 .znacka = Znacka::Prepinac,
                 .klic = "CelaObrazovka",
                 .akce = cela,
                 .obnov = cela});
    t.push_back(Podmenu(Nabidka::Hra, Nabidka::Jazyk, QT_TRANSLATE_NOOP("MainWindow", "&Jazyk")));
    // The initial mark comes from zaskrtnuto against jazyk. The empty obnov makes Obnov leave both
    // the game and the mark as they are.
    for (const NazevJazyka& j : NazvyJazyku) {
        // A paused game stays paused, a running one runs on: the player only changed the words.
        t.push_back({.kde = Nabidka::Jazyk,
                     .text = j.text,
                     .vlastni = j.vlastni,
                     .znacka = Znacka::Volba,
                     .zaskrtnuto = j.volba == jazyk,
                     .klic = "Jazyk",
                     .hodnota = TextVolby(j.volba),
                     .akce = [&okno, v = j.volba](bool) { okno.SetJazyk(v); },
                     // Read before the first text was made: only the mark is left to set.
                     .obnov = [](bool) {}});
    }
    // The rest of Hra, then the Editor menu on the bar. Its commands start greyed out and carry a
    // Polozka so the game can enable them.
    t.insert(t.end(),
             {Oddelovac(Nabidka::Hra),
              {.kde = Nabidka::Hra,
               .text = QT_TRANSLATE_NOOP("MainWindow", "Nejle&pší hráči..."),
               .polozka = Polozka::menuNejlepsiHraci,
               .akce = h(&TMainForm::menuNejlepsiHraciClick)},
              Oddelovac(Nabidka::Hra),
              {.kde = Nabidka::Hra,
               .text = QT_TRANSLATE_NOOP("MainWindow", "&Konec"),
               .polozka = Polozka::menuKonec,
               .zkratky = {QKeySequence(Qt::ALT | Qt::Key_X)},
               .akce = h(&TMainForm::menuKonecClick)},

              Podmenu(Nabidka::Lista, Nabidka::Editor, QT_TRANSLATE_NOOP("MainWindow", "&Editor"),
                      Polozka::menuEditor),
              {.kde = Nabidka::Editor,
               .text = QT_TRANSLATE_NOOP("MainWindow", "&Editovat"),
               .polozka = Polozka::menuEditovat,
               .znacka = Znacka::Hry,
               .vychozi = true,
               .akce = h(&TMainForm::menuEditovatClick)},
              {.kde = Nabidka::Editor,
               .text = QT_TRANSLATE_NOOP("MainWindow", "&Uložit..."),
               .polozka = Polozka::menuUlozit,
               .povoleno = false,
               .akce = h(&TMainForm::menuUlozitClick)},
              {.kde = Nabidka::Editor,
               .text = QT_TRANSLATE_NOOP("MainWindow", "&Načíst..."),
               .polozka = Polozka::menuNacist,
               .povoleno = false,
               .akce = h(&TMainForm::menuNacistClick)},
              {.kde = Nabidka::Editor,
               .text = QT_TRANSLATE_NOOP("MainWindow", "Následující m&apa..."),
               .polozka = Polozka::menuNasledujiciMapa,
               .povoleno = false,
               .akce = h(&TMainForm::menuNasledujiciMapaClick)},
              Oddelovac(Nabidka::Editor),
              {.kde = Nabidka::Editor,
               .text = QT_TRANSLATE_NOOP("MainWindow", "&Smazat"),
               .polozka = Polozka::menuSmazat,
               .povoleno = false,
               .akce = h(&TMainForm::menuSmazatClick)},
              Oddelovac(Nabidka::Editor),
              Podmenu(Nabidka::Editor, Nabidka::Stetec, QT_TRANSLATE_NOOP("MainWindow", "Š&tětec"),
                      Polozka::menuStetec, false)});
    // Brush items have no klic, so the brush is not remembered. Tag 0 starts checked, and
    // StetecVMenu lets the game reach each item.
    for (int tag = 0; tag < 3; ++tag)
        t.push_back({.kde = Nabidka::Stetec,
                     .text = NazvyStetcu[tag],
                     .polozka = StetecVMenu(tag),
                     .znacka = Znacka::Volba,
                     .zaskrtnuto = tag == 0,
                     .akce = [&hra, tag](bool) { hra.menuMalyClick(tag); }});
    // The Barva submenu starts disabled, like Štětec.
    t.push_back(Podmenu(Nabidka::Editor, Nabidka::Barva, QT_TRANSLATE_NOOP("MainWindow", "&Barva"),
                        Polozka::menuBarva, false));
    // The same colours in the Barva menu and in the board's pop-up, black set apart in both.
    for (const auto& [kde, polozka] :
         {std::pair{Nabidka::Barva, &BarvaVMenu}, std::pair{Nabidka::Popup, &BarvaVPopupu}}) {
        // Tag 1 starts checked in both menus. Groups are per menu, so the Barva list and the
        // pop-up's list are two separate groups, each marked on its own.
        for (int tag = 0; tag < 8; ++tag) {
            // Only polozka differs between the two lists, taken from BarvaVMenu or BarvaVPopupu,
            // so the game can reach each copy separately.
            t.push_back({.kde = kde,
                         .text = NazvyBarev[tag],
                         .polozka = polozka(tag),
                         .znacka = Znacka::Volba,
                         .zaskrtnuto = tag == 1,
                         .akce = [&hra, tag](bool) { hra.pmenuCernaClick(tag); }});
            // After tag 0, so black stands apart from the other seven in both menus.
            if (tag == 0) t.push_back(Oddelovac(kde));
        }
    }
    // The Nápověda menu closes the table.
    t.insert(t.end(), {Podmenu(Nabidka::Lista, Nabidka::Napoveda,
                               QT_TRANSLATE_NOOP("MainWindow", "Nápo&věda"), Polozka::menuNapoveda),
                       {.kde = Nabidka::Napoveda,
                        .text = QT_TRANSLATE_NOOP("MainWindow", "P&ravidla hry..."),
                        .polozka = Polozka::menuPravidlaHry,
                        .zkratky = {Qt::Key_F1},
                        .akce = h(&TMainForm::menuPravidlaHryClick)},
                       Oddelovac(Nabidka::Napoveda),
                       {.kde = Nabidka::Napoveda,
                        .text = QT_TRANSLATE_NOOP("MainWindow", "&O hře KOLVAR..."),
                        .polozka = Polozka::menuOHreKOLVAR,
                        .akce = h(&TMainForm::menuOHreKOLVARClick)}});
    return t;
}

} // namespace kolvar
