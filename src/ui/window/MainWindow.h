// The main window: it forwards every event to the game's TMainForm and carries out the window
// operations the game asks for, through its menus, board, status line, size, timers and dialogs.
#pragma once

#include "base/Okno.h"
#include "game/TMainForm.h"
#include "ui/dialogs/Dialogy.h"
#include "ui/menus/TabulkaNabidek.h"
#include "ui/settings/Jazyk.h"
#include "ui/settings/Rizeni.h"
#include "ui/settings/Slozky.h"
#include "ui/window/Tikac.h"

#include <QMainWindow>
#include <QMargins>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDialog;
class QLabel;
class QMenu;

namespace kolvar {

class Deska;
class Dialogy;
class Nabidky;
class Nahoda;
class MediaPlayer;
class Nastaveni;
class Prehravani;
class StavovyRadek;
class VelikostOkna;

class MainWindow : public QMainWindow, public Okno, public CilNabidek {
    Q_OBJECT
public:
    // slozky: where the game reads its data and keeps the player's files.
    // souborNastaveni: where the player's choices are kept; empty means the user's own
    // $XDG_CONFIG_HOME/kolvar/kolvar.conf.
    MainWindow(const Slozky& slozky, Nahoda& nahoda, MediaPlayer& hudba, MediaPlayer& zvuk,
               const QString& souborNastaveni = {});
    ~MainWindow() override;

    TMainForm& Hra() { return hra_; }
    Deska& DeskaOkna() { return *deska_; }
    QAction* Akce(Polozka p) const;
    QMenu* PopupMenu() const;
    QLabel* Panel(int n) const;
    QLabel* Poznamka() const;
    Tikac* Timer(Casovac c) const;
    QDialog* DialogOkno(Dialog d);
    // The board shown at zoom 1-3 (Hra → Velikost); the window keeps its fixed size for it.
    // Chosen in full screen, it ends the full screen.
    void SetVelikost(int zoom) override;
    bool VelikostSeVejde(int zoom) const override;
    // The windowed size chosen, also while the screen is full.
    int Velikost() const;
    QAction* VelikostAkce(int zoom) const;
    // The language chosen in Hra → Jazyk, spoken at once.
    void SetJazyk(VolbaJazyka volba) override;
    VolbaJazyka JazykHry() const { return jazyk_; }
    QAction* JazykAkce(VolbaJazyka volba) const;
    // The whole screen (F11): menu bar, status line and the board as large as fits.
    void SetCelaObrazovka(bool cela) override;
    bool CelaObrazovka() const;
    QAction* CelaObrazovkaAkce() const;
    // Recordings: every game of the window recorded, a recording played on its board.
    Prehravani& Zaznamy() const { return *prehravani_; }
    void PrehratZaznam() override;
    void UlozitZaznam() override;
    bool MaZaznam() const override;
    bool Prehrava() const override;
    void SetRychlostPrehravani(int nasobek) override;

    // Players: who steers with what, remembered in kolvar.conf.
    Rizeni& RizeniHracu() { return rizeni_; }
    void UlozRizeni() const { UlozNastaveni(); }
    // The number of controllers attached, told by the controllers as they come and go.
    std::function<int()> pocetOvladacu;
    int PocetOvladacu() const { return pocetOvladacu ? pocetOvladacu() : 0; }
    // Called just before each game tick: the controllers are read then, so that a press made
    // since the last tick turns the snake in this one.
    std::function<void()> predTikem;
    // Whether the game's or the attract mode's ticks come, with no menu or dialog open: then
    // predTikem is called often enough.
    bool TikyBezi() const;
    // Told when the game switches a timer on or off.
    std::function<void()> casovaceZmeneny;
    // The players of the game now on the board (of the last one between games).
    int HracuVeHre() const;
    // An arrow (37-40) from a way of steering (Rizeni::Sipky...) to the player who steers with
    // it in a game of several; false in the game of one, where player 1 takes it as always.
    bool SipkaZeZpusobu(int zpusob, std::uint16_t sipka);
    // A key of a way of steering (the arrows, W A S D) routed as SipkaZeZpusobu routes it; false
    // when it is none or nobody steers with it.
    bool KlavesaHrace(int klavesa);
    bool HracuLzeRidit(int hracu) const override;
    QString ProcNelzeRidit(int hracu) const override;
    void OtevriRizeni() override;
    // Hra → Hra po síti…: told by the network game of the window, when there is one.
    std::function<void()> hraPoSiti;
    // The network game under way, which takes an arrow (37-40) from every way of steering (its
    // one player on this machine steers as he likes) and a controller's Start as P; none when
    // no network game is played.
    std::function<void(std::uint16_t sipka)> sitovaSipka;
    std::function<void()> sitovaPauza;
    void HraPoSiti() override
    {
        if (hraPoSiti) hraPoSiti();
    }
    QAction* HraciAkce(int hracu) const;

    // Okno
    void setPanelText(int panel, const std::string& text) override;
    void setPlayerText(int hrac, const std::string& text) override;
    void setStatusNote(const std::string& text) override;
    void showMessage(const std::string& text) override;
    void showStandings(const std::string& nadpis, const std::vector<RadekPoradi>& radky) override;
    void showErrorBox(const std::string& text) override;
    void setTimer(Casovac casovac, bool zapnout) override;
    void setItemEnabled(Polozka polozka, bool povolit) override;
    void setItemChecked(Polozka polozka, bool zaskrtnout) override;
    bool isItemChecked(Polozka polozka) const override;
    void setPopupAuto(bool zapnout) override;
    void showModal(Dialog dialog) override;
    void drawTile(int v, int px, int py) override;
    void closeWindow() override;
    std::optional<std::string> openFileDialog(const std::string& titulek) override;
    std::optional<std::string> saveFileDialog(const std::string& pocatecniAdresar) override;
    std::optional<std::string> inputDialog(const std::string& titulek, const std::string& vyzva,
                                           const std::string& hodnota) override;
    std::optional<std::string> nameDialog(const std::string& titulek, const std::string& vyzva,
                                          const std::string& hodnota) override;
    double now() const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The status line lets the mouse through to here; the board gets it as its own.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The board, the dialogs, the menus and the status line.
    void PostavOkno();
    // The game's and the attract mode's ticks.
    void PostavCasovace();
    // The recorder of the window's games and their replay.
    void PostavZaznamy();
    // The Hudba and Zvuky marks, the board size, full screen, the language and the last name
    // entered, kept between runs.
    std::unique_ptr<Nastaveni> OtevriNastaveni() const;
    void NactiNastaveni();
    void UlozNastaveni() const;
    void PredejMysDesce(QMouseEvent* event);
    // The dialogs, once the board has asked for the tiles drawn so far.
    Dialogy& OknaDialogu();
    // Every text of the window anew in the language now spoken.
    void Prelozit();

    TMainForm hra_;
    Deska* deska_ = nullptr;
    StavovyRadek* radek_ = nullptr;
    Nabidky* nabidky_ = nullptr;
    std::unique_ptr<VelikostOkna> velikost_;
    std::unique_ptr<Dialogy> dialogy_;
    bool popupAuto_ = false;
    VolbaJazyka jazyk_ = VolbaJazyka::PodleSystemu;
    // The language the window's texts are in.
    QString jazykTextu_;
    QString souborNastaveni_;
    Tikac* gameTimer_ = nullptr;
    Tikac* demoTimer_ = nullptr;
    Prehravani* prehravani_ = nullptr;
    bool zobrazeno_ = false;
    bool zavreno_ = false;
    // Whether the name box's name was entered by the player (now or in an earlier run).
    bool jmenoZadano_ = false;
    Rizeni rizeni_;
};

} // namespace kolvar
