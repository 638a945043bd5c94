// How evenly the game's timers tick: the game tick (80 ms) over play and the attract-mode frame
// (50 ms), each interval against its period, and the drift of the last tick from start + n ·
// period. The real main window on Qt's offscreen platform; its boxes answer at once so that play
// goes on, a new game starts when one ends. The floor: a bare kernel timer of the same period
// read by a thread of its own meanwhile, which shows what the machine itself adds.
//
//   bench_tiky [--json] [--doba SECONDS]   (30 s of each by default)
#include "base/MtNahoda.h"
#include "base/TUdaje.h"
#include "base/TichyPrehravac.h"
#include "ui/look/Vzhled.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

using namespace kolvar;

namespace {

// The window whose boxes and dialogs return at once, and which notes when a timer is (re)started:
// an interval across a restart is no interval of the beat.
class MereneOkno : public MainWindow {
public:
    using MainWindow::MainWindow;
    std::function<void(Casovac)> spusten;

    void showMessage(const std::string&) override {}
    void showErrorBox(const std::string& text) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    void showModal(Dialog) override {}
    std::optional<std::string> nameDialog(const std::string&, const std::string&,
                                          const std::string&) override
    {
        return std::nullopt;
    }
    void setTimer(Casovac c, bool zapnout) override
    {
        const bool bezel = Timer(c)->isActive();
        MainWindow::setTimer(c, zapnout);
        if (zapnout && !bezel && spusten) spusten(c);
    }
};

struct Vysledek {
    std::string co;
    int perioda = 0;
    std::size_t intervalu = 0;
    double median = 0, p99 = 0, max = 0; // |interval - period|, ms
    double drift = 0;                    // late ticks against start + n · period, ms
};

// Records the ticks of one timer in runs between restarts.
struct Zaznam {
    QElapsedTimer hodiny;
    std::vector<std::vector<qint64>> behy;
    void Start() { behy.emplace_back(); }
    void Tik()
    {
        if (behy.empty()) Start();
        behy.back().push_back(hodiny.nsecsElapsed());
    }
};

Vysledek Vyhodnot(const std::string& co, int perioda, const Zaznam& z)
{
    Vysledek v{co, perioda};
    std::vector<double> odchylky;
    const double p = perioda * 1e6;
    for (const auto& beh : z.behy) {
        for (std::size_t i = 1; i < beh.size(); ++i)
            odchylky.push_back(std::fabs(double(beh[i] - beh[i - 1]) - p) / 1e6);
        // The drift of a run: how far its last ten ticks have moved against its first ten on the
        // grid first + n · period, medians of each, so that one late tick is not taken for it.
        // The largest of the runs counts.
        if (beh.size() >= 20) {
            auto posun = [&](std::size_t od) {
                std::vector<double> p10;
                for (std::size_t i = od; i < od + 10; ++i)
                    p10.push_back((double(beh[i] - beh.front()) - double(i) * p) / 1e6);
                std::nth_element(p10.begin(), p10.begin() + 5, p10.end());
                return p10[5];
            };
            const double d = posun(beh.size() - 10) - posun(0);
            if (std::fabs(d) > std::fabs(v.drift)) v.drift = d;
        }
    }
    v.intervalu = odchylky.size();
    if (odchylky.empty()) return v;
    std::sort(odchylky.begin(), odchylky.end());
    auto kvantil = [&](double q) {
        return odchylky[std::min(odchylky.size() - 1, std::size_t(q * double(odchylky.size())))];
    };
    v.median = kvantil(0.5);
    v.p99 = kvantil(0.99);
    v.max = odchylky.back();
    return v;
}

// The floor: a periodic timerfd read in a loop, ticking until stop is set.
void Podlaha(int perioda, Zaznam& z, const std::atomic<bool>& konec)
{
    const int fd = ::timerfd_create(CLOCK_MONOTONIC, 0);
    itimerspec t{};
    t.it_interval.tv_nsec = perioda * 1'000'000L;
    t.it_value = t.it_interval;
    ::timerfd_settime(fd, 0, &t, nullptr);
    z.Start();
    while (!konec) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) continue;
        std::uint64_t pocet = 0;
        if (::read(fd, &pocet, sizeof pocet) == sizeof pocet) z.Tik();
    }
    ::close(fd);
}

} // namespace

int main(int argc, char** argv)
{
    bool json = false;
    int doba = 30;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--json"))
            json = true;
        else if (!std::strcmp(argv[i], "--doba") && i + 1 < argc)
            doba = std::atoi(argv[++i]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PripravAplikaci();
    QTemporaryDir hrac;
    TichyPrehravac hudba, zvuk;
    MtNahoda nahoda;
    MereneOkno okno(
        Slozky{KOLVAR_BIN_DIR "/", QFile::encodeName(hrac.path()).toStdString() + "/", {}}, nahoda,
        hudba, zvuk, hrac.filePath("kolvar.conf"));
    okno.show();

    Zaznam hra, demo;
    hra.hodiny.start();
    demo.hodiny = hra.hodiny;
    bool meritDemo = true;
    okno.spusten = [&](Casovac c) {
        if (c == Casovac::GameTimer)
            hra.Start();
        else if (meritDemo)
            demo.Start();
    };
    auto napoj = [&](Casovac c, Zaznam& z, bool* jen) {
        auto* casovac = okno.Timer(c);
        QObject::connect(casovac, &std::remove_pointer_t<decltype(casovac)>::timeout, &app,
                         [&z, jen] {
                             if (!jen || *jen) z.Tik();
                         });
    };
    napoj(Casovac::DemoTimer, demo, &meritDemo);
    bool meritHru = false;
    napoj(Casovac::GameTimer, hra, &meritHru);

    // The attract mode first, as the game starts; then play. The floor ticks beside each.
    Zaznam podlahaDemo, podlahaHry;
    podlahaDemo.hodiny = podlahaHry.hodiny = hra.hodiny;
    std::atomic<bool> konecPodlahy{false};
    std::thread podlaha([&] { Podlaha(50, podlahaDemo, konecPodlahy); });
    demo.Start();
    QTimer::singleShot(doba * 1000, &app, [&] {
        meritDemo = false;
        meritHru = true;
        konecPodlahy = true;
        podlaha.join();
        konecPodlahy = false;
        podlaha = std::thread([&] { Podlaha(80, podlahaHry, konecPodlahy); });
        okno.Hra().menuNovaClick();
    });
    // A key every 0.8 s, as a player turns; a new game when one has ended.
    QTimer klavesy;
    int krok = 0;
    QObject::connect(&klavesy, &QTimer::timeout, &app, [&] {
        TMainForm& h = okno.Hra();
        // The window closed (the game's data let go) ends the keys too.
        if (!meritHru || !h.Udaje) return;
        if (!h.Udaje->Hraje) {
            h.menuNovaClick();
            return;
        }
        static const std::uint16_t sipky[] = {37, 38, 39, 40};
        h.FormKeyDown(sipky[(krok++ * 7 + 3) % 4]);
    });
    klavesy.start(800);
    // Quitting closes the window first, and a key due at the same moment would come after it,
    // in the same round of timers: the keys stop before.
    QTimer::singleShot(2 * doba * 1000, &app, [&] {
        meritHru = false;
        klavesy.stop();
        app.quit();
    });
    app.exec();
    konecPodlahy = true;
    podlaha.join();

    const Vysledek vysledky[] = {
        Vyhodnot("game tick", 80, hra), Vyhodnot("attract frame", 50, demo),
        Vyhodnot("floor 80 ms", 80, podlahaHry), Vyhodnot("floor 50 ms", 50, podlahaDemo)};
    const std::size_t pocet = std::size(vysledky);
    if (json) {
        std::printf("{\n  \"seconds\": %d,\n  \"timers\": [\n", doba);
        for (std::size_t i = 0; i < pocet; ++i) {
            const Vysledek& v = vysledky[i];
            std::printf("    {\"name\": \"%s\", \"period_ms\": %d, \"intervals\": %zu, "
                        "\"median_deviation_ms\": %.3f, \"p99_deviation_ms\": %.3f, "
                        "\"max_deviation_ms\": %.3f, \"drift_ms\": %.3f}%s\n",
                        v.co.c_str(), v.perioda, v.intervalu, v.median, v.p99, v.max, v.drift,
                        i + 1 < pocet ? "," : "");
        }
        std::printf("  ]\n}\n");
    } else {
        std::printf("%-14s %6s %9s %9s %9s %9s %9s\n", "timer", "period", "intervals", "median",
                    "p99", "max", "drift");
        for (const Vysledek& v : vysledky)
            std::printf("%-14s %4d ms %9zu %6.3f ms %6.3f ms %6.3f ms %6.3f ms\n", v.co.c_str(),
                        v.perioda, v.intervalu, v.median, v.p99, v.max, v.drift);
    }
    return 0;
}
