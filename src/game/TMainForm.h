// The main window's rules without the toolkit: it owns the game's long-lived objects and
// handles every menu command, timer tick, key, mouse event and media notification.
#pragma once

#include "base/Okno.h"
#include "board/Bunky.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kolvar {

class Nahoda;
class MediaPlayer;
class TUdaje;
class TKlavesnice;
class TMapa;
class TEditor;
class THad;
class TTopForm;
class PozorovatelHry;
struct Hriste;

class TMainForm {
public:
    TMainForm(Okno& okno, Nahoda& nahoda, MediaPlayer& hudba, MediaPlayer& zvuk);
    ~TMainForm();

    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // The data folder (maps, music, chime: read only) and the player's own folder (the table of
    // best players, the maps the player saves), each with its trailing '/'.
    std::string Adresar;
    std::string AdresarHrace;
    // Long-lived objects, created in FormCreate in this order and released in reverse.
    std::unique_ptr<TUdaje> Udaje;
    std::unique_ptr<TKlavesnice> Klavesnice; // player 1's key queue
    // The key queues of players 2-4: each player steers from a queue of their own.
    std::array<std::unique_ptr<TKlavesnice>, MAX_HRACU - 1> DalsiKlavesnice;
    std::unique_ptr<TMapa> Mapa;
    std::unique_ptr<TEditor> Editor;
    std::unique_ptr<TTopForm> TopForm;
    // The chain of snakes of the level in play: the players' snakes in their order, then the
    // computer snakes.
    std::unique_ptr<THad> Hrac;
    // Watches every game (the recorder); none by default. Not owned.
    PozorovatelHry* Pozorovatel = nullptr;

    // Window events.
    // stareTabulky: tables of best players left by earlier installs, copied into the player's
    // folder when it has none.
    void FormCreate(const std::string& slozkaDat, const std::string& slozkaHrace,
                    const std::vector<std::string>& stareTabulky = {});
    void FormShow();
    void FormClose();
    void FormPaint();
    void FormKeyDown(std::uint16_t klavesa);
    // A key of player 0-3 (0 is player 1, whose keys FormKeyDown takes too): the arrows 37-40
    // turn that player's snake. The core never learns which device it came from.
    void KlavesaHrace(int hrac, std::uint16_t klavesa);
    // The key queue of player 0-3; nullptr before FormCreate and after FormClose.
    TKlavesnice* KlavesniceHrace(int hrac) const;
    void FormMouseDown(Tlacitko tlacitko, int x, int y);
    void FormMouseMove(int x, int y);
    void FormMouseUp(Tlacitko tlacitko);

    // Game.
    // Players: the number 1-4 that the next new game starts with; 1 is the game of one player.
    // With several, each has five lives, a score and a snake of their own. A level sets off with
    // the first arrow of any player; a player who has not pressed one yet stands on his start
    // piece until he does. A crashed player loses a life and is out of the level while the
    // others play on; the level starts again when the last one in it has crashed, and is won
    // when its last computer snake vanishes in a tick that began with a player in it. Whoever
    // has a life comes back at the next start; with none left anywhere the game is over.
    void SetPocetHracu(int pocet);
    // A player of a game of several leaves it (his machine left a network game): his snake
    // crashes and he has no life left, so the others play on without him. It comes as the key
    // TKlavesnice::Odchod in his queue, so that a recording replays it.
    void HracOdesel(int hrac);
    // Whether the end of a game asks for the best players' names (the game on this machine); a
    // network game asks only for its own player's, once every machine agrees on the end.
    bool TabulkaPoKonci = true;
    int PocetHracu() const { return pocetHracu_; }
    // How many of so many players have a way to steer now; unset, all of them. A new game starts
    // with no more players than that, says so once, and keeps the number chosen for later.
    std::function<int(int)> HracuSRizenim;
    void menuNovaClick();
    void menuZrusitClick();
    void StartUrovne();
    void PripravUroven();
    void GameTimerTimer();
    void DemoTimerTimer();

    // Pause: the game timer stops and keys are not queued until the player resumes it, or until
    // the game ends or a new one starts.
    bool Pauza = false;
    void menuPauzaClick();
    // The whole program has lost the focus to another one: a running game pauses.
    void AplikaceNeaktivni();
    // A dialog of the game is about to open: a running game pauses and stays paused after it.
    void PauzaProDialog();
    // The player resumes a paused game.
    void KonecPauzy();
    // A game is being played, paused or not.
    bool HraBezi() const;
    // A game is under way: from its start to its end or cancelling, between levels too.
    bool HraProbiha() const { return hraProbiha_; }

    // Music and sound.
    void menuHudbaClick();
    void menuZvukyClick();
    void HudbaNotify();
    void ZvukKolecka();

    // Map editor.
    void menuEditovatClick();
    void menuUlozitClick();
    void menuNacistClick();
    void menuNasledujiciMapaClick();
    void menuSmazatClick();
    void menuMalyClick(int tag);
    void pmenuCernaClick(int tag);
    void menuNacistPrvniClick();
    // The first map given as a path (on the command line): its folder is searched first for it and
    // the maps that follow it. False, after the map's error box, when it is no readable map.
    bool PrvniMapaZCesty(const std::string& cesta);

    // Dialogs and the end of the program.
    void menuNejlepsiHraciClick();
    void menuPravidlaHryClick();
    void menuOHreKOLVARClick();
    void menuKonecClick();

    void ErrorMsg(int kod, const std::string& text);

    static std::string DirSplit(const std::string& cesta);
    static std::string FileSplit(const std::string& cesta);

private:
    // Takes and puts back the state of a game in play (a network game's rollback).
    friend class SnimekHry;
    void ZrusHru();
    // Forgets the pause of a game that is being ended or replaced, without resuming it.
    void ZapomenPauzu();
    // Switches the key queues of the players of the game in progress; the others stay off.
    void PovolKlavesnice(bool povolit);
    // Frees the chain of snakes and forgets the players' snakes in it.
    void ZrusHady();
    // One tick of a level that has set off.
    void KrokUrovne();
    // The game is over: the name boxes of those whose score enters the table, then the table.
    void KonecHry();
    // Ends a game that is under way (not yet over) as cancelled, and tells the watcher so.
    void HraSkoncilaPredKoncem();
    // From a new game to its end or cancelling, between levels and in its boxes too.
    bool hraProbiha_ = false;

    Okno& okno_;
    Nahoda& nahoda_;
    MediaPlayer& hudba_;
    MediaPlayer& zvuk_;
    std::unique_ptr<Hriste> hriste_;
    // Computer snakes of the level in play that found no room on its map.
    std::int32_t chybejicichHadu_ = 0;
    int pocetHracu_ = 1;
    // The note that fewer players play than were chosen, shown until the level sets off.
    bool poznamkaHracu_ = false;
};

} // namespace kolvar
