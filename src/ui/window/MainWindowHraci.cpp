// The window's players: whose key or controller steers which snake, and whether the players
// chosen can all steer.
#include "ui/window/MainWindow.h"

#include "base/TUdaje.h"
#include "ui/menus/Nabidky.h"

#include <QAction>
#include <QCoreApplication>

namespace kolvar {

namespace {

QString Preloz(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// The way of steering a key belongs to and the arrow it stands for, or {-1, 0}.
std::pair<int, std::uint16_t> SipkaKlavesy(int klavesa)
{
    switch (klavesa) {
    case Qt::Key_Left: return {Rizeni::Sipky, 37};
    case Qt::Key_Up: return {Rizeni::Sipky, 38};
    case Qt::Key_Right: return {Rizeni::Sipky, 39};
    case Qt::Key_Down: return {Rizeni::Sipky, 40};
    case Qt::Key_A: return {Rizeni::Wasd, 37};
    case Qt::Key_W: return {Rizeni::Wasd, 38};
    case Qt::Key_D: return {Rizeni::Wasd, 39};
    case Qt::Key_S: return {Rizeni::Wasd, 40};
    default: return {-1, 0};
    }
}

} // namespace

bool MainWindow::KlavesaHrace(int klavesa)
{
    const auto [zpusob, sipka] = SipkaKlavesy(klavesa);
    return zpusob >= 0 && SipkaZeZpusobu(zpusob, sipka);
}

int MainWindow::HracuVeHre() const { return hra_.Udaje ? hra_.Udaje->Hracu : 1; }

bool MainWindow::SipkaZeZpusobu(int zpusob, std::uint16_t sipka)
{
    if (sitovaSipka) {
        sitovaSipka(sipka);
        return true;
    }
    const int hracu = HracuVeHre();
    if (hracu <= 1) return false;
    int hrac = rizeni_.Hrac(zpusob, hracu, PocetOvladacu());
    // A controller no player chose steers player 1, as in the game of one.
    if (hrac < 0 && zpusob >= Rizeni::Ovladac) hrac = 0;
    // Arrows nobody steers with turn no snake; unused W A S D go on as ordinary keys.
    if (hrac < 0) return zpusob == Rizeni::Sipky;
    hra_.KlavesaHrace(hrac, sipka);
    return true;
}

bool MainWindow::HracuLzeRidit(int hracu) const { return Rizeni::Obslouzi(hracu, PocetOvladacu()); }

QString MainWindow::ProcNelzeRidit(int hracu) const
{
    return Preloz(QT_TRANSLATE_NOOP("MainWindow",
                                    "Klávesnice stačí dvěma hráčům, každý další potřebuje "
                                    "vlastní ovladač: připojených je %1, chybí %2."))
        .arg(PocetOvladacu())
        .arg(hracu - Rizeni::Klavesnic - PocetOvladacu());
}

QAction* MainWindow::HraciAkce(int hracu) const
{
    return nabidky_->Akce("Hracu", QString::number(hracu));
}

void MainWindow::OtevriRizeni()
{
    // The whole game waits while the players choose, as for any dialog.
    if (hra_.HraBezi() && !hra_.Pauza) Akce(Polozka::menuPauza)->trigger();
    if (dialogy_->Rizeni(rizeni_, PocetOvladacu())) UlozNastaveni();
}

} // namespace kolvar
