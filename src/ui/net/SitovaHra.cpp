/*
 * Runs a network game over the window. It opens the session as host or guest, shows the lobby,
 * then drives play on its own ticker and gives the board back when play ends. Outside play,
 * network service comes from a 50 ms timer and a socket notifier, which both call Obsluz. In play
 * both stop, and each Tik serves first and then advances the session. Opening saves and disables
 * the conflicting menu items and installs an application-wide key filter; Dohrano and Konec undo
 * both. A non-null hra_ marks an open session, hraje_ marks that play has begun, and dohrano_
 * marks that play is over.
 */
#include "ui/net/SitovaHra.h"

#include "ui/net/Salonek.h"
#include "ui/net/SitovyDialog.h"
#include "ui/window/Deska.h"
#include "ui/window/MainWindow.h"
#include "ui/window/Prehravani.h"
#include "ui/window/Tikac.h"

#include "base/MtNahoda.h"
#include "base/TUdaje.h"
#include "game/Poradi.h"
#include "game/SnimekHry.h"
#include "net/AvahiOznameni.h"
#include "net/EnetHra.h"
#include "net/Relace.h"
#include "scores/CisteJmeno.h"
#include "scores/TTopForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <random>

namespace kolvar {

namespace {

constexpr int TIK_HRY = 80;
// How long the keys still go out after the end: the others may lack this machine's last ones.
constexpr std::int64_t DOZVUK_MS = 1500;

QString Preloz(const char* text) { return QCoreApplication::translate("SitovaHra", text); }

// Steady-clock milliseconds, so the session's timing and the after-end countdown ignore changes to
// the wall clock.
std::int64_t Ted()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Items that would start, cancel or edit the window's own game under the network game.
constexpr Polozka Zakazane[] = {Polozka::menuNova, Polozka::menuZrusit, Polozka::menuPauza,
                                Polozka::menuNacistPrvni, Polozka::menuEditor};

QString TextRozporu()
{
    return Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Hry na strojích se rozešly; hra končí."));
}

QString TextKonceHosta() { return Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Hostitel hru ukončil.")); }

} // namespace

// Hooks the window's network-game request to OtevriDialog; the destructor clears the hook again.
SitovaHra::SitovaHra(MainWindow& okno, MediaPlayer& zvuk) : QObject(&okno), okno_(okno), zvuk_(zvuk)
{
    tikac_ = new Tikac(TIK_HRY, this);
    connect(tikac_, &Tikac::timeout, this, &SitovaHra::Tik);
    // Outside play ENet is served when its socket has something, and every 50 ms for its own
    // clocks (resending, pings, time-outs). In play only just before each tick, when what came
    // is needed: waking for every datagram cost more than the game itself.
    sit_ = new QTimer(this);
    sit_->setInterval(50);
    connect(sit_, &QTimer::timeout, this, &SitovaHra::Obsluz);
    // A non-empty value is a file prefix for the test files that ObnovSalonek, Obsluz and Ladeni
    // write.
    ladeni_ = qEnvironmentVariable("KOLVAR_SIT_LADENI");
    okno_.hraPoSiti = [this] { OtevriDialog(); };
}

// Removes every hook this object set on the window and on qApp before the session leaves, so no
// callback still points at this object.
SitovaHra::~SitovaHra()
{
    okno_.hraPoSiti = nullptr;
    Ovladani(false);
    qApp->removeEventFilter(this);
    ZavriSoket();
    if (hra_) hra_->Odejdi();
}

void SitovaHra::OtevriDialog()
{
    // Only one session at a time: a request while one is open is ignored.
    if (hra_) return;
    SitovyDialog dialog(VychoziPort, &okno_);
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog yields either a port to host on or an address to join; with neither, nothing
    // opens.
    if (const auto port = dialog.Zalozit())
        Zaloz(*port);
    else if (const auto a = dialog.Pripojit())
        Pripoj(a->Host, a->Port);
}

bool SitovaHra::Zaloz(std::uint16_t port) { return Otevri(true, {}, port); }

// Zero when there is no session or when this machine is a guest.
std::uint16_t SitovaHra::Port() const { return hra_ && hra_->Host() ? hra_->Port() : 0; }

std::string SitovaHra::VerzeHry() { return KOLVAR_VERZE; }

int SitovaHra::HracuVSalonku() const { return hra_ ? static_cast<int>(hra_->Hraci().size()) : 0; }

const net::Relace* SitovaHra::Sezeni() const { return hra_ ? hra_->Hra() : nullptr; }

bool SitovaHra::Pripoj(const std::string& host, std::uint16_t port)
{
    return Otevri(false, host, port);
}

// The common path for host and guest. It returns false with nothing changed if a session exists or
// ENet cannot open. On success the lobby, the announcement, the menu lockout, the key filter and
// network service all start here.
bool SitovaHra::Otevri(bool host, const std::string& adresa, std::uint16_t port)
{
    if (hra_) return false;
    TMainForm& vlastni = okno_.Hra();
    // Without a score form the name is empty; Jmeno later shows an empty name as a numbered
    // player.
    std::string jmeno = vlastni.TopForm ? vlastni.TopForm->Jmeno : std::string();
    net::EnetHra::Nastaveni nastaveni{CisteJmeno(jmeno), KOLVAR_VERZE,
                                      QFile::encodeName(QDir::tempPath()).toStdString()};
    std::string chyba;
    hra_ = host ? net::EnetHra::Zaloz(port, nastaveni, okno_, zvuk_, chyba)
                : net::EnetHra::Pripoj(adresa, port, nastaveni, okno_, zvuk_, chyba);
    if (!hra_) {
        okno_.showErrorBox(Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Síť nelze otevřít: %1"))
                               .arg(QString::fromStdString(chyba))
                               .toStdString());
        return false;
    }
    salonek_ = new Salonek(host, &okno_);
    salonek_->setAttribute(Qt::WA_DeleteOnClose);
    salonek_->zacit = [this] { Zacni(); };
    // Leaving the lobby ends the session only before play, because Spusteno hides the lobby and
    // play must not end with it.
    connect(salonek_, &QDialog::rejected, this, [this] {
        if (!hraje_) Konec({});
    });
    if (host) {
        QString text = Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Přátelům dejte adresu a port %1:"))
                           .arg(hra_->Port());
        for (const QString& a : AdresyStroje()) text += QStringLiteral("\n  ") + a;
        salonek_->SetAdresy(text);
        // Announced on the local network; without Avahi the addresses above still work.
        oznameni_ = std::make_unique<net::AvahiOznameni>(
            QStringLiteral("KOLVAR %1")
                .arg(QString::fromStdString(nastaveni.Jmeno).left(40))
                .trimmed()
                .toStdString(),
            hra_->Port());
    } else {
        salonek_->SetAdresy(Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Čeká se na hostitele %1:%2…"))
                                .arg(QString::fromStdString(adresa))
                                .arg(port));
    }
    ObnovSalonek();
    salonek_->show();
    // From the lobby on: F2 is the network game's.
    for (std::size_t i = 0; i < std::size(Zakazane); ++i) {
        // Each item's enabled state is saved first so that VratPolozky restores exactly that
        // state; a missing action counts as disabled.
        povoleno_[i] = okno_.Akce(Zakazane[i]) && okno_.Akce(Zakazane[i])->isEnabled();
        okno_.setItemEnabled(Zakazane[i], false);
    }
    zakazano_ = true;
    // Installed on the whole application, so key presses reach eventFilter before the board or the
    // window handles them.
    qApp->installEventFilter(this);
    sit_->start();
    // Wakes Obsluz as soon as the socket has data, in addition to the 50 ms timer.
    soket_ = new QSocketNotifier(hra_->Soket(), QSocketNotifier::Read, this);
    connect(soket_, &QSocketNotifier::activated, this, &SitovaHra::Obsluz);
    return true;
}

QString SitovaHra::Jmeno(int hrac) const
{
    const std::string j = hra_ ? hra_->JmenoHrace(hrac) : std::string();
    // The fallback name numbers players from 1, so player 0 shows as "Hráč 1".
    return j.empty() ? Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Hráč %1")).arg(hrac + 1)
                     : QString::fromStdString(j);
}

void SitovaHra::ObnovSalonek()
{
    if (!salonek_ || !hra_) return;
    std::vector<std::pair<int, std::string>> hraci;
    for (const auto& c : hra_->Hraci()) hraci.emplace_back(c.Hrac, c.Jmeno);
    salonek_->SetHraci(hraci, hra_->MuzeZacit());
    if (!ladeni_.isEmpty()) {
        QSaveFile f(ladeni_ + ".salonek");
        if (f.open(QIODevice::WriteOnly)) {
            f.write("hracu " + QByteArray::number(static_cast<int>(hraci.size())) + "\n");
            f.commit();
        }
    }
}

void SitovaHra::Zacni()
{
    // Checked again because F2 reaches this method from the event filter whatever the state of the
    // lobby button.
    if (!hra_ || !hra_->MuzeZacit()) return;
    TMainForm& vlastni = okno_.Hra();
    const std::string prvni = vlastni.Udaje ? vlastni.Udaje->PrvniMapa : std::string();
    // A fresh seed from random_device becomes the generator state that the session gets, together
    // with the first map and the two directories.
    std::random_device zdroj;
    std::string chyba;
    if (!hra_->Zacni(prvni, {vlastni.AdresarHrace, vlastni.Adresar}, MtNahoda(zdroj()).Stav(),
                     chyba)) {
        okno_.showErrorBox(Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Mapu %1 nelze přečíst."))
                               .arg(QString::fromStdString(chyba))
                               .toStdString());
        return;
    }
    Spusteno();
}

// Called on the host from Zacni and on a guest from the Start event; it switches the window from
// its own game to the session's.
void SitovaHra::Spusteno()
{
    hraje_ = true;
    oznameni_.reset();
    if (salonek_) {
        salonek_->hide();
        salonek_->deleteLater();
    }
    TMainForm& vlastni = okno_.Hra();
    // Any replay or local game is stopped and the demo timer turned off, so only the session draws
    // on the board.
    if (okno_.Prehrava()) okno_.Zaznamy().Ukonci();
    if (vlastni.HraBezi()) vlastni.menuZrusitClick();
    okno_.setTimer(Casovac::DemoTimer, false);
    // The session's board, every cell of it.
    hra_->Hra()->Hra().FormPaint();
    hra_->Hra()->Zacatek(Ted());
    okno_.DeskaOkna().setFocus();
    Ovladani(true);
    // From here service happens only inside Tik. The notifier is disabled but kept, so Dohrano can
    // enable it again.
    sit_->stop();
    if (soket_) soket_->setEnabled(false);
    tikac_->start();
    Poznamka();
}

// Serves ENet with a zero timeout and acts on each event. Every path that calls Konec returns at
// once, because Konec resets hra_.
void SitovaHra::Obsluz()
{
    if (!hra_) return;
    if (oznameni_) oznameni_->Obsluz();
    for (const auto& u : hra_->Obsluz(0, Ted())) {
        using D = net::EnetHra::Udalost::Druh;
        switch (u.druh) {
        case D::Salonek: ObnovSalonek(); break;
        case D::Spojeno:
            if (salonek_)
                salonek_->SetAdresy(
                    Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Připojeno. Hru zahájí hostitel.")));
            ObnovSalonek();
            break;
        case D::Start: Spusteno(); break;
        case D::Odmitnut:
            if (u.odmitnuti)
                return Konec(Preloz(QT_TRANSLATE_NOOP(
                                        "SitovaHra",
                                        "Hostitel hru odmítl: má verzi %1 (protokol %2), tady je "
                                        "verze %3 (protokol %4)."))
                                 .arg(QString::fromStdString(u.odmitnuti->VerzeHry))
                                 .arg(u.odmitnuti->Protokol)
                                 .arg(QStringLiteral(KOLVAR_VERZE))
                                 .arg(net::VerzeProtokolu));
            return Konec(Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Hostitel hru odmítl.")));
        case D::Nespojeno:
            // Once this machine's game has ended, a lost connection is expected during the
            // after-end window and is ignored; before or during play it ends the session.
            if (!hraje_ || !dohrano_)
                return Konec(Preloz(QT_TRANSLATE_NOOP(
                    "SitovaHra", "Spojení s hostitelem se nezdařilo nebo přerušilo.")));
            break;
        case D::Odpojen:
            // Only the latest departure is kept, and Poznamka puts it on the status line.
            odpojeni_ =
                Preloz(QT_TRANSLATE_NOOP("SitovaHra", "%1 odešel ze hry")).arg(Jmeno(u.hrac));
            Poznamka();
            if (!ladeni_.isEmpty()) {
                // For the window tests: whether the machine said goodbye or went silent.
                QFile f(ladeni_ + ".odpojeni");
                if (f.open(QIODevice::Append))
                    f.write((u.vypadl ? "vypadl " : "odesel ") + QByteArray::number(u.hrac) + '\n');
            }
            break;
        case D::Pauza:
            // A pause discards the keys this machine has not yet sent.
            if (hra_->Hra()) hra_->Hra()->ZahodMistniKlavesy();
            Poznamka();
            break;
        case D::Konec:
            // Once play is over, an end reported by another machine changes nothing.
            if (dohrano_) break;
            return Konec(u.konec == net::DuvodKonce::Rozpor ? TextRozporu() : TextKonceHosta());
        }
    }
    // After the end the keys go on going out for a while: the others may lack the last ones.
    if (dohrano_ && hra_) hra_->Tik(Ted());
    // Example: with play over at 10 000 ms, the first service after 11 500 ms closes the socket
    // and drops the session.
    if (dohrano_ && Ted() - konecHry_ > DOZVUK_MS) {
        sit_->stop();
        ZavriSoket();
        hra_.reset();
    }
}

void SitovaHra::ZavriSoket()
{
    delete soket_;
    soket_ = nullptr;
}

void SitovaHra::Tik()
{
    // What came since the last service first: the session may end in it.
    Obsluz();
    // Obsluz may have ended the session, so hra_ is checked again.
    net::Relace* r = hra_ ? hra_->Hra() : nullptr;
    if (!r) return;
    okno_.DeskaOkna().ZacatekTiku();
    hra_->Tik(Ted());
    okno_.DeskaOkna().KonecTiku();
    // The round-trip times on the status line about once a second.
    if (++tiku_ % 12 == 0) Poznamka();
    if (!ladeni_.isEmpty()) Ladeni();
    switch (r->Stav()) {
    case net::Relace::Vysledek::Bezi: break;
    case net::Relace::Vysledek::Dohrana:
        // The guard keeps Dohrano to a single call.
        if (!dohrano_) Dohrano();
        break;
    case net::Relace::Vysledek::Rozpor: return Konec(TextRozporu());
    case net::Relace::Vysledek::Zrusena: return Konec(TextKonceHosta());
    }
}

// The status line joins with " · " who paused, the last departure, and each other player's
// round-trip time when it is above 100 ms. For example, a pause by Ana plus 150 ms to Bo gives
// "PAUZA (Ana) · Bo: 150 ms".
void SitovaHra::Poznamka()
{
    if (!hra_ || !hra_->Hra()) return;
    QString text;
    const int kdo = hra_->Pozastavil();
    if (kdo >= 0) text = Preloz(QT_TRANSLATE_NOOP("SitovaHra", "PAUZA (%1)")).arg(Jmeno(kdo));
    if (!odpojeni_.isEmpty()) text += (text.isEmpty() ? "" : " · ") + odpojeni_;
    const net::Relace* r = hra_->Hra();
    for (int h = 0; h < r->Hracu(); ++h) {
        if (h == r->Ja()) continue;
        const std::uint32_t rtt = hra_->Rtt(h);
        if (rtt > 100)
            text += (text.isEmpty() ? "" : " · ") +
                    Preloz(QT_TRANSLATE_NOOP("SitovaHra", "%1: %2 ms")).arg(Jmeno(h)).arg(rtt);
    }
    okno_.setStatusNote(text.toStdString());
}

bool SitovaHra::eventFilter(QObject* objekt, QEvent* event)
{
    // With no session, or after the end, keys pass through untouched.
    if (event->type() != QEvent::KeyPress || !hra_ || dohrano_) return false;
    // Only keys meant for the board: the window's dialogs and menus keep theirs.
    if (objekt != &okno_.DeskaOkna() && objekt != &okno_) return false;
    const int klavesa = static_cast<QKeyEvent*>(event)->key();
    if (!hraje_) {
        // Under the lobby F2 starts the network game, never one of the window's own.
        if (klavesa != Qt::Key_F2) return false;
        if (hra_->Host()) Zacni();
        return true;
    }
    // During play every key aimed at the board or the window is consumed, so the window's own
    // shortcuts never fire.
    Klavesa(klavesa);
    return true;
}

void SitovaHra::Klavesa(int klavesa)
{
    net::Relace* r = hra_ ? hra_->Hra() : nullptr;
    if (!r) return;
    // The arrows and W A S D, through the window's routing of the ways of steering.
    if (okno_.KlavesaHrace(klavesa)) return;
    switch (klavesa) {
    case Qt::Key_P:
        // P asks to pause when nobody has paused and to resume otherwise. The host refreshes the
        // status line at once; the Pauza event refreshes it as well.
        if (hra_->Pauza(hra_->Pozastavil() < 0)) {
            if (hra_->Host()) Poznamka();
        }
        break;
    case Qt::Key_Escape:
        // Escape from the host ends the game with a message, while a guest leaves without one.
        if (hra_->Host())
            Konec(Preloz(QT_TRANSLATE_NOOP("SitovaHra", "Hra skončila pro všechny.")));
        else
            Konec({});
        break;
    default: break;
    }
}

// Moves service back to the timer and the notifier so the last keys keep going out, and removes
// the key filter and the arrow hooks. The session stays until Obsluz drops it after DOZVUK_MS.
void SitovaHra::Dohrano()
{
    dohrano_ = true;
    konecHry_ = Ted();
    tikac_->stop();
    // The keys still go out for a while, served as outside play.
    sit_->start();
    if (soket_) soket_->setEnabled(true);
    qApp->removeEventFilter(this);
    Ovladani(false);
    net::Relace* r = hra_->Hra();
    const auto body = r->Body();
    const int ja = r->Ja();
    okno_.showStandings(NadpisPoradi(Poradi(body)), Poradi(body));
    // The name box for this machine's player only: the others enter theirs at home. The row he
    // enters gets this game's recording.
    if (auto zaznam = r->Zaznam(); zaznam && ja >= 0 && ja < static_cast<int>(body.size())) {
        zaznam->Datum = okno_.now();
        okno_.Zaznamy().SitovaHraDohrana(std::move(*zaznam), ja,
                                         body[static_cast<std::size_t>(ja)]);
    }
    VratPolozky();
    VlastniHra();
}

// Arrows reach the session only while nobody has paused and play is not over.
void SitovaHra::Ovladani(bool sit)
{
    if (!sit) {
        okno_.sitovaSipka = nullptr;
        okno_.sitovaPauza = nullptr;
        return;
    }
    okno_.sitovaSipka = [this](std::uint16_t sipka) {
        if (hra_ && hra_->Hra() && hra_->Pozastavil() < 0 && !dohrano_)
            hra_->Hra()->MistniKlavesa(static_cast<std::uint8_t>(sipka));
    };
    okno_.sitovaPauza = [this] { Klavesa(Qt::Key_P); };
}

// Can be called from the lobby, from play or after the end, since each piece is checked or reset
// on its own.
void SitovaHra::Konec(const QString& zprava)
{
    Ovladani(false);
    tikac_->stop();
    qApp->removeEventFilter(this);
    // hraje_ is read before it is cleared: only a game that started saves its recording and gets
    // the window's own game back.
    const bool hral = hraje_;
    if (hra_) {
        if (hral && hra_->Hra())
            if (auto zaznam = hra_->Hra()->Zaznam()) {
                zaznam->Datum = okno_.now();
                okno_.Zaznamy().SetSitovyZaznam(std::move(*zaznam));
            }
        // Waits, briefly, until the others have heard it.
        hra_->Odejdi();
    }
    ZavriSoket();
    hra_.reset();
    oznameni_.reset();
    sit_->stop();
    hraje_ = false;
    if (salonek_) salonek_->deleteLater();
    VratPolozky();
    if (hral) VlastniHra();
    if (!zprava.isEmpty()) okno_.showMessage(zprava.toStdString());
}

void SitovaHra::VlastniHra()
{
    // The window's own board, panels and attract mode, as they were.
    TMainForm& vlastni = okno_.Hra();
    okno_.setStatusNote("");
    for (int h = 0; h < 4; ++h) okno_.setPlayerText(h, "");
    vlastni.FormPaint();
    if (vlastni.Udaje)
        for (int panel = 0; panel < 4; ++panel) vlastni.Udaje->PisPanel(panel);
    okno_.setTimer(Casovac::DemoTimer, true);
}

// zakazano_ makes the restore run once, whichever of Dohrano or Konec comes first.
void SitovaHra::VratPolozky()
{
    if (!zakazano_) return;
    zakazano_ = false;
    for (std::size_t i = 0; i < std::size(Zakazane); ++i)
        okno_.setItemEnabled(Zakazane[i], povoleno_[i]);
}

void SitovaHra::Ladeni()
{
    // For the window tests: the tick, who paused, and every confirmed tick's fingerprint.
    const net::Relace* r = hra_->Hra();
    QFile otisky(ladeni_ + ".otisky");
    // Fingerprints are appended from zapsanoOtisku_ up to the confirmed tick, so each tick's
    // fingerprint is written once.
    if (zapsanoOtisku_ < r->Potvrzeno() && otisky.open(QIODevice::Append)) {
        for (; zapsanoOtisku_ < r->Potvrzeno(); ++zapsanoOtisku_)
            otisky.write(QByteArray::number(zapsanoOtisku_) + ' ' +
                         QByteArray::number(r->OtiskPotvrzeneho(zapsanoOtisku_)) + '\n');
    }
    // QSaveFile replaces the whole file on commit, so a reader never sees it half written.
    QSaveFile stav(ladeni_ + ".stav");
    if (!stav.open(QIODevice::WriteOnly)) return;
    QByteArray text = "ja " + QByteArray::number(r->Ja()) + "\ntik " +
                      QByteArray::number(r->Tik()) + "\npotvrzeno " +
                      QByteArray::number(r->Potvrzeno()) + "\npauza " +
                      QByteArray::number(hra_->Pozastavil()) + "\ndeska " +
                      QByteArray::number(SnimekHry::Uloz(r->Hra()).Otisk()) + "\n";
    // Each player's keys the confirmed game took: the keys pressed in each window steer its own.
    if (const auto z = r->Zaznam(); z && !z->Hraci.empty()) {
        const std::size_t hracu = z->Hraci.size();
        std::vector<int> klaves(hracu);
        // Zacatky[t * hracu + h] starts player h's events of tick t.
        for (std::size_t i = 0; i + 1 < z->Zacatky.size(); ++i)
            for (auto j = z->Zacatky[i]; j < z->Zacatky[i + 1]; ++j)
                if (z->Udalosti[j] != Nahravka::Vyprazdneni) ++klaves[i % hracu];
        for (std::size_t h = 0; h < hracu; ++h)
            text += "klaves " + QByteArray::number(static_cast<int>(h)) + ' ' +
                    QByteArray::number(klaves[h]) + '\n';
    }
    stav.write(text);
    stav.commit();
}

} // namespace kolvar
