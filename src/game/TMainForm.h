// The main window's rules without the toolkit: it owns the game's long-lived objects and
// handles every menu command, timer tick, key, mouse event and media notification.
#pragma once

#include "base/Okno.h"

#include <cstdint>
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
    std::unique_ptr<TKlavesnice> Klavesnice;
    std::unique_ptr<TMapa> Mapa;
    std::unique_ptr<TEditor> Editor;
    std::unique_ptr<TTopForm> TopForm;
    // The chain of snakes of the level in play, headed by the player's snake.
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
    void FormMouseDown(Tlacitko tlacitko, int x, int y);
    void FormMouseMove(int x, int y);
    void FormMouseUp(Tlacitko tlacitko);

    // Game.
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
    void ZrusHru();
    // Forgets the pause of a game that is being ended or replaced, without resuming it.
    void ZapomenPauzu();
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
};

} // namespace kolvar
