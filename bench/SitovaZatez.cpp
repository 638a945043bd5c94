// What a network game costs the whole program: the process's CPU per second of play, in the main
// window, of a local game of four against a network game of four machines that this window hosts.
// Its three guests (the test's headless players) join through a relay of 150 ms round trip,
// ±20 ms and 10 % loss; bench/sit_cpu.sh starts them, in processes of their own, once this
// program has named its port in PORT_FILE. Both games on the shipped maps; players 2-4 press the
// same scripted keys in both, player 1 (the window's, the host) none; the boxes at a game's end
// are closed as they come.
//
//   sitova_zatez PORT_FILE [seconds of play]
#include "MapySite.h"
#include "Podpora.h"

#include "base/TUdaje.h"
#include "game/TMainForm.h"
#include "net/Relace.h"
#include "ui/look/Vzhled.h"
#include "ui/net/SitovaHra.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

#include <functional>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace kolvar;

namespace {

// Times the process went to sleep and was woken.
long Probuzeni()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_nvcsw;
}

double CasProcesu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop until hotovo() (asked every 100 ms) or ms have passed.
void Bez(int ms, const std::function<bool()>& hotovo = {})
{
    QEventLoop smycka;
    QTimer konec, dotaz;
    konec.setSingleShot(true);
    QObject::connect(&konec, &QTimer::timeout, &smycka, &QEventLoop::quit);
    QObject::connect(&dotaz, &QTimer::timeout, [&] {
        if (hotovo && hotovo()) smycka.quit();
    });
    konec.start(ms);
    dotaz.start(100);
    smycka.exec();
}

// A main window over a scratch folder holding the shipped maps.
struct Okno {
    QTemporaryDir adresar;
    TichyPrehravac hudba, zvuk;
    MtNahoda nahoda{7};
    std::unique_ptr<MainWindow> okno;

    Okno()
    {
        const QDir bin(QStringLiteral(KOLVAR_BIN_DIR));
        for (const QString& m : bin.entryList({"UROVEN*.MAP"}, QDir::Files))
            QFile::copy(bin.filePath(m), adresar.filePath(m));
        const std::string slozka = QFile::encodeName(adresar.path()).toStdString() + "/";
        okno = std::make_unique<MainWindow>(Slozky{slozka, slozka, {}}, nahoda, hudba, zvuk,
                                            adresar.filePath("kolvar.conf"));
        okno->show();
        okno->setTimer(Casovac::DemoTimer, false);
        Bez(1000); // settled
    }
};

// The local game's boxes (a crash, the standings, the names) answered as they come.
struct Odpovidac {
    QTimer casovac;
    Odpovidac()
    {
        casovac.setInterval(100);
        QObject::connect(&casovac, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        casovac.start();
    }
};

struct Vysledek {
    double cpuZaSekundu = 0;
    double probuzeniZaSekundu = 0;
    double sekund = 0;
    int tiku = 0;
};

Vysledek MistniHra(int ms)
{
    Okno o;
    MainWindow& w = *o.okno;
    w.pocetOvladacu = [] { return 2; }; // two controllers for players 3 and 4
    // The menu enables a number of players when it opens, as it does for a player.
    for (QObject* o : w.HraciAkce(4)->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) emit m->aboutToShow();
    w.HraciAkce(4)->trigger();
    // Players 2-4 press the keys the network game's guests press; player 1, as the host, none.
    std::uint32_t tik = 0;
    w.predTikem = [&] {
        for (int h = 1; h < 4; ++h)
            if (const auto k = test::KlavesaSite(static_cast<std::uint32_t>(h), tik, h))
                w.Hra().KlavesaHrace(h, k);
        ++tik;
    };
    Odpovidac odpovidac;
    w.Akce(Polozka::menuNova)->trigger();
    if (!w.Hra().Udaje || w.Hra().Udaje->Hracu != 4) return {};
    QElapsedTimer hodiny;
    hodiny.start();
    const double pred = CasProcesu();
    const long probuzeni = Probuzeni();
    Bez(ms, [&] { return !w.Hra().HraBezi(); });
    const double sekund = hodiny.elapsed() / 1000.0;
    w.predTikem = nullptr;
    return {(CasProcesu() - pred) / sekund, double(Probuzeni() - probuzeni) / sekund, sekund,
            static_cast<int>(tik)};
}

Vysledek SitovaHra4(int ms, const QString& portSoubor, std::uint64_t& znovu,
                    std::uint32_t& nejdelsi)
{
    Okno o;
    MainWindow& w = *o.okno;
    SitovaHra sit(w, o.zvuk);
    if (!sit.Zaloz(0)) return {};
    // The guests are started by the script, outside this process: its CPU is the host's alone.
    QSaveFile port(portSoubor);
    if (!port.open(QIODevice::WriteOnly)) return {};
    port.write(QByteArray::number(sit.Port()) + "\n");
    if (!port.commit()) return {};
    Bez(30000, [&] { return sit.HracuVSalonku() == 4; });
    if (sit.HracuVSalonku() != 4) return {};
    Odpovidac odpovidac;
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(&w, &f2);
    const double pred = CasProcesu();
    const long probuzeni = Probuzeni();
    QElapsedTimer hodiny;
    hodiny.start();
    int tiku = 0;
    Bez(ms, [&] {
        const net::Relace* r = sit.Sezeni();
        if (!r || r->Stav() != net::Relace::Vysledek::Bezi) return true;
        tiku = static_cast<int>(r->Tik());
        znovu = r->ZnovuTiku();
        nejdelsi = r->NejdelsiNavrat();
        return false;
    });
    const double sekund = hodiny.elapsed() / 1000.0;
    return {(CasProcesu() - pred) / sekund, double(Probuzeni() - probuzeni) / sekund, sekund, tiku};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PripravAplikaci();
    if (argc < 2) {
        std::fprintf(stderr, "usage: sitova_zatez PORT_FILE [seconds of play]\n");
        return 2;
    }
    const int ms = (argc > 2 ? std::atoi(argv[2]) : 20) * 1000;
    const Vysledek mistni = MistniHra(ms);
    if (mistni.sekund == 0) {
        std::fprintf(stderr, "the local game of four did not start\n");
        return 1;
    }
    std::uint64_t znovu = 0;
    std::uint32_t nejdelsi = 0;
    const Vysledek sitova = SitovaHra4(ms, QString::fromLocal8Bit(argv[1]), znovu, nejdelsi);
    if (sitova.sekund == 0) {
        std::fprintf(stderr, "the network game did not start\n");
        return 1;
    }
    std::printf("| game of four, the whole window | CPU per second of play | wake-ups a second | "
                "played |\n|---|---|---|---|\n");
    std::printf("| local | %.1f ms | %.0f | %.1f s, %d ticks |\n", mistni.cpuZaSekundu * 1000,
                mistni.probuzeniZaSekundu, mistni.sekund, mistni.tiku);
    std::printf(
        "| network host, 150 ms, ±20 ms, 10 %% loss | %.1f ms | %.0f | %.1f s, %d ticks |\n",
        sitova.cpuZaSekundu * 1000, sitova.probuzeniZaSekundu, sitova.sekund, sitova.tiku);
    std::printf("| network / local | %.2f | | |\n",
                mistni.cpuZaSekundu > 0 ? sitova.cpuZaSekundu / mistni.cpuZaSekundu : 0.0);
    std::printf("\nticks played again: %.1f a second, the longest way back %u ticks\n",
                sitova.sekund > 0 ? double(znovu) / sitova.sekund : 0.0, nejdelsi);
    return 0;
}
