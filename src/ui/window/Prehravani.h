// Recordings in the main window: every game played there is recorded, and a recording is played
// back on the window's own board at the game's speed, ×2 or ×4, paused with P, ended with Esc.
#pragma once

#include "replay/Nahravka.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>

class QLabel;

namespace kolvar {

class MainWindow;
class TMainForm;
class TMapa;
class TNahravac;
class Tikac;

class Prehravani : public QObject {
    Q_OBJECT
public:
    Prehravani(MainWindow& okno, TMainForm& hra);
    ~Prehravani() override;

    // The recorder of the window's games; none when the game could not start.
    TNahravac* Nahravac() const { return nahravac_.get(); }
    // The last finished game's recording, or the running one's as far as it has come.
    std::optional<Nahravka> Zaznam() const;
    bool MaZaznam() const;
    // A network game's recording, kept as the last game's while no later game of the window's
    // own has ended.
    void SetSitovyZaznam(Nahravka nahravka) { sitovy_ = std::move(nahravka); }
    // A network game played to its end: this machine's player hrac is offered the best players
    // with his score, and the row he enters gets the network game's recording.
    void SitovaHraDohrana(Nahravka nahravka, int hrac, std::int32_t body);

    // Reads the file and plays it; a file that is no recording, or one that cannot be replayed,
    // gets a box naming it and one line on stderr. False when nothing is played.
    bool PrehrajSoubor(const std::string& cesta);
    // A running game ends as Zrušit ends it and the attract mode stops while the replay runs.
    // jmeno: the recording's name in what the player is told.
    bool Prehraj(Nahravka nahravka, const std::string& jmeno = {});
    // Ends a replay (Esc): no box, the attract mode resumes.
    void Ukonci();
    bool Prehrava() const { return sezeni_ != nullptr; }
    bool Pauza() const { return pauza_; }
    void PrepniPauzu();
    // 1, 2 or 4 times the game's speed.
    void SetRychlost(int nasobek);
    int Rychlost() const { return rychlost_; }
    Tikac* Casovac() const { return tikac_; }
    // The label over the board's corner that names the replay while it runs.
    QLabel* Stitek() const { return stitek_; }

    // The replayed game's board and its ticks played so far; none while no replay runs.
    const TMapa* MapaPrehravani() const;
    std::size_t TikPrehravani() const;

    // The status line's note during a replay.
    QString Poznamka() const;
    void PisPoznamku();
    // Writes a panel of the replayed game; false when no replay runs.
    bool PisPanel(int panel);
    // Asks for a recording file and plays it (Hra → Přehrát záznam...).
    void PrehratZDialogu();
    // Asks where to save the recording and saves it (Hra → Uložit záznam...).
    void UlozitZDialogu();

signals:
    // The speed or the pause changed, or a replay started or ended: the menus follow.
    void Zmena();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    struct Sezeni;
    void Krok();
    // dohrano: the recording played to its end, and the box says how it ended.
    void Konec(bool dohrano);

    MainWindow& okno_;
    TMainForm& hra_;
    std::unique_ptr<TNahravac> nahravac_;
    std::optional<Nahravka> sitovy_;
    std::unique_ptr<Sezeni> sezeni_;
    Tikac* tikac_ = nullptr;
    QLabel* stitek_ = nullptr;
    int rychlost_ = 1;
    bool pauza_ = false;
};

} // namespace kolvar
