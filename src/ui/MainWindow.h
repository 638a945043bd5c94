// The main window: menus, board, status line, timers and dialogs, forwarding every event to the
// game's TMainForm and carrying out the window operations it asks for.
#pragma once

#include "base/Okno.h"
#include "game/TMainForm.h"
#include "ui/Jazyk.h"
#include "ui/Slozky.h"
#include "ui/Tikac.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QDialog;
class QLabel;
class QMenu;

namespace kolvar {

class Deska;
class Nahoda;
class MediaPlayer;
class Nastaveni;

// The account's full name from the password database, or its login name when that is empty.
QString JmenoUctu();

class MainWindow : public QMainWindow, public Okno {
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
    QAction* Akce(Polozka p) const { return akce_[static_cast<int>(p)]; }
    QMenu* PopupMenu() const { return popup_; }
    QLabel* Panel(int n) const { return panely_[n]; }
    QLabel* Poznamka() const { return poznamka_; }
    Tikac* Timer(Casovac c) const;
    // The dialog, made when it is first asked for: most games never open one, and building the
    // three costs the start-up several milliseconds.
    QDialog* DialogOkno(Dialog d);
    // The board shown at zoom 1-3 (Hra → Velikost); the window keeps its fixed size for it.
    // Chosen in full screen, it ends the full screen.
    void SetVelikost(int zoom);
    // The windowed size chosen, also while the screen is full.
    int Velikost() const;
    QAction* VelikostAkce(int zoom) const { return velikosti_[zoom - 1]; }
    // The language chosen in Hra → Jazyk, spoken at once.
    void SetJazyk(VolbaJazyka volba);
    VolbaJazyka JazykHry() const { return jazyk_; }
    QAction* JazykAkce(VolbaJazyka volba) const { return jazyky_[static_cast<int>(volba)]; }
    // The whole screen (F11): menu bar, status line and the board as large as fits.
    void SetCelaObrazovka(bool cela);
    bool CelaObrazovka() const { return cela_; }
    QAction* CelaObrazovkaAkce() const { return celaAkce_; }

    // Okno
    void setPanelText(int panel, const std::string& text) override;
    void setPlayerText(int, const std::string&) override {} // one player only, for now
    void setStatusNote(const std::string& text) override;
    void showMessage(const std::string& text) override;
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
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The status line lets the mouse through to here; the board gets it as its own.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void VytvorMenu();
    void VytvorStavovyRadek();
    void RozmistiStavovyRadek();
    // Disables the sizes whose window would not fit the screen's available area.
    void PovolVelikosti();
    // The Hudba and Zvuky marks, the board size, the language and the last name entered, kept
    // between runs.
    std::unique_ptr<Nastaveni> OtevriNastaveni() const;
    void NactiNastaveni();
    void UlozNastaveni() const;
    void PredejMysDesce(QMouseEvent* event);
    QAction* Polozku(QMenu* menu, Polozka p, const char* text);
    // Every text of the window anew in the language now spoken.
    void Prelozit();

    TMainForm hra_;
    Deska* deska_ = nullptr;
    std::array<QAction*, static_cast<int>(Polozka::Pocet)> akce_{};
    QMenu* popup_ = nullptr;
    bool popupAuto_ = false;
    std::array<QLabel*, 4> panely_{};
    QLabel* poznamka_ = nullptr;
    std::array<QAction*, 3> velikosti_{};
    std::array<QAction*, 3> jazyky_{};
    VolbaJazyka jazyk_ = VolbaJazyka::PodleSystemu;
    // The language the window's texts are in.
    QString jazykTextu_;
    // Whether the game has written the status panel, or it still shows its first text.
    std::array<bool, 4> panelOdHry_{};
    QAction* celaAkce_ = nullptr;
    bool cela_ = false;
    // Where the window stood before the screen was filled; none when it started full.
    std::optional<QPoint> poziceOkna_;
    QString souborNastaveni_;
    Tikac* gameTimer_ = nullptr;
    Tikac* demoTimer_ = nullptr;
    QDialog* topForm_ = nullptr;
    QDialog* aboutForm_ = nullptr;
    QDialog* popisForm_ = nullptr;
    bool zobrazeno_ = false;
    bool zavreno_ = false;
    // Whether the name box's name was entered by the player (now or in an earlier run).
    bool jmenoZadano_ = false;
};

} // namespace kolvar
