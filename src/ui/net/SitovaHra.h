// A network game in the main window: the lobby, then the session's game on the window's board.
// The window's tick drives the session; the own player steers with the arrows, P pauses
// everyone, Esc leaves. At the end the standings and the own player's name box, and the game's
// recording stays the window's last one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QSocketNotifier;
class QTimer;
#include <string>

namespace kolvar {

class MainWindow;
class MediaPlayer;
class Salonek;
class Tikac;

namespace net {
class AvahiOznameni;
class EnetHra;
class Relace;
} // namespace net

class SitovaHra : public QObject {
    Q_OBJECT
public:
    static constexpr std::uint16_t VychoziPort = 47300;

    SitovaHra(MainWindow& okno, MediaPlayer& zvuk);
    ~SitovaHra() override;

    // Opens the lobby as host or as a guest of host:port; a failure is told in a box and false.
    bool Zaloz(std::uint16_t port);
    bool Pripoj(const std::string& host, std::uint16_t port);
    bool Bezi() const { return hra_ != nullptr; }
    // The port the host's lobby listens on; 0 when this window hosts nothing.
    std::uint16_t Port() const;
    // The players in the lobby, this machine's included; 0 without one.
    int HracuVSalonku() const;
    // The game under way, none in the lobby and after it.
    const net::Relace* Sezeni() const;
    // The game's version, which every machine of a network game must share.
    static std::string VerzeHry();
    // Hra → Hra po síti…: the dialog, then the lobby it chose.
    void OtevriDialog();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    bool Otevri(bool host, const std::string& adresa, std::uint16_t port);
    void Obsluz();
    void Tik();
    void Zacni();
    void Spusteno();
    void ObnovSalonek();
    void Poznamka();
    void Klavesa(int klavesa);
    // The window's arrows from every way of steering, and a controller's Start, go to the
    // network game while it is played.
    void Ovladani(bool sit);
    // The session ends here: zprava goes to a box, the window's own game comes back.
    void Konec(const QString& zprava);
    void Dohrano();
    void Ladeni();
    // The window's items the network game disabled, as they were.
    void VratPolozky();
    void ZavriSoket();
    // The window's own game shown again.
    void VlastniHra();
    QString Jmeno(int hrac) const;

    MainWindow& okno_;
    MediaPlayer& zvuk_;
    std::unique_ptr<net::EnetHra> hra_;
    // The host's game announced on the local network while the lobby is open.
    std::unique_ptr<net::AvahiOznameni> oznameni_;
    QPointer<Salonek> salonek_;
    Tikac* tikac_ = nullptr;
    QTimer* sit_ = nullptr;
    QSocketNotifier* soket_ = nullptr;
    bool hraje_ = false;
    bool dohrano_ = false;
    std::int64_t konecHry_ = 0;
    QString odpojeni_; // the last player who dropped, for the status line
    QString ladeni_;   // KOLVAR_SIT_LADENI: where the state is written for the tests
    std::uint32_t zapsanoOtisku_ = 0;
    std::array<bool, 5> povoleno_{};
    bool zakazano_ = false;
    unsigned tiku_ = 0;
};

} // namespace kolvar
