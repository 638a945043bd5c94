// One machine of a network game without a window, for the tests: it hosts or joins over ENet,
// presses keys made up from a seed, and writes what it confirmed (each tick's fingerprint), the
// scores, and whether its recording replays offline to them.
#include "MapySite.h"

#include "base/MtNahoda.h"
#include "base/TUdaje.h"
#include "base/TicheOkno.h"
#include "base/TichyPrehravac.h"
#include "net/EnetHra.h"
#include "replay/NahravkaSoubor.h"
#include "replay/TPrehravac.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace kolvar;
using namespace kolvar::net;

namespace {

std::int64_t Ted()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int Pouziti()
{
    std::cerr
        << "usage: sitovy_hrac (--host PORT | --join HOST:PORT) --hracu N --semeno S --tik MS "
           "--mapy DIR --prvni MAP (SITA.MAP: made in DIR) --vystup FILE [--zabit-po TICKS] "
           "[--verze V] "
           "[--nejdele S]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string host, mapy, prvni = "UROVEN1.MAP", vystup, portSoubor;
    int port = 0, hracu = 2, tikMs = 80, nejdele = 120;
    std::uint32_t semeno = 1, zabitPo = 0, pauzaPo = 0;
    bool jeHost = false;
    std::string verze = "test";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--host") {
            jeHost = true;
            port = std::stoi(v);
        } else if (a == "--join") {
            const auto d = v.rfind(':');
            if (d == std::string::npos) return Pouziti();
            host = v.substr(0, d);
            port = std::stoi(v.substr(d + 1));
        } else if (a == "--hracu") {
            hracu = std::stoi(v);
        } else if (a == "--semeno") {
            semeno = static_cast<std::uint32_t>(std::stoul(v));
        } else if (a == "--tik") {
            tikMs = std::stoi(v);
        } else if (a == "--mapy") {
            mapy = v + "/";
        } else if (a == "--prvni") {
            prvni = v;
        } else if (a == "--vystup") {
            vystup = v;
        } else if (a == "--zabit-po") {
            zabitPo = static_cast<std::uint32_t>(std::stoul(v));
        } else if (a == "--port-soubor") {
            portSoubor = v;
        } else if (a == "--pauza-po") {
            pauzaPo = static_cast<std::uint32_t>(std::stoul(v));
        } else if (a == "--verze") {
            verze = v;
        } else if (a == "--nejdele") {
            nejdele = std::stoi(v);
        } else {
            return Pouziti();
        }
    }
    // The host may take any free port (0) and name it in a file, so that tests never collide.
    if (port < (jeHost ? 0 : 1) || port > 65535 || vystup.empty()) return Pouziti();
    if (jeHost && prvni == "SITA.MAP") kolvar::test::ZapisMapySite(mapy);

    TicheOkno okno;
    TichyPrehravac zvuk;
    const char* tmp = std::getenv("TMPDIR");
    EnetHra::Nastaveni nastaveni{jeHost ? "Host" : "Host " + std::to_string(::getpid()), verze,
                                 tmp ? tmp : "/tmp"};
    std::string chyba;
    auto hra =
        jeHost
            ? EnetHra::Zaloz(static_cast<std::uint16_t>(port), nastaveni, okno, zvuk, chyba)
            : EnetHra::Pripoj(host, static_cast<std::uint16_t>(port), nastaveni, okno, zvuk, chyba);
    if (!hra) {
        std::cerr << "sitovy_hrac: " << chyba << "\n";
        return 1;
    }
    if (!portSoubor.empty()) {
        std::ofstream(portSoubor + ".novy") << hra->Port() << "\n";
        std::rename((portSoubor + ".novy").c_str(), portSoubor.c_str());
    }
    const std::int64_t zacatek = Ted();
    std::int64_t pristiTik = zacatek;
    std::int64_t konec = 0;
    std::vector<std::uint32_t> otisky;
    std::vector<std::string> pauzy; // as the pauses were heard
    std::int64_t pozastaveno = 0;
    std::int64_t spojeno = -1, salonek = -1;
    // What happened when, for a failure's message.
    std::vector<std::string> stopa;
    const auto vypisStopu = [&] {
        for (const auto& radek : stopa) std::cerr << "  " << radek << "\n";
    };
    std::uint32_t zahrano = 0; // ticks whose scripted key has been pressed
    while (Ted() - zacatek < nejdele * 1000) {
        const std::int64_t ted = Ted();
        const auto cekej = static_cast<std::uint32_t>(std::max<std::int64_t>(0, pristiTik - ted));
        for (const auto& u : hra->Obsluz(std::min<std::uint32_t>(cekej, 5), Ted())) {
            stopa.push_back(std::to_string(Ted() - zacatek) + " udalost " +
                            std::to_string(static_cast<int>(u.druh)) + " hrac " +
                            std::to_string(u.hrac));
            // When the connection and the lobby came, for a failure's message.
            if (u.druh == EnetHra::Udalost::Druh::Spojeno) spojeno = Ted() - zacatek;
            if (u.druh == EnetHra::Udalost::Druh::Salonek && salonek < 0) salonek = Ted() - zacatek;
            if (u.druh == EnetHra::Udalost::Druh::Pauza)
                pauzy.push_back("pauza " + std::to_string(u.hrac) + (u.zapnuta ? " on" : " off"));
            if (u.druh == EnetHra::Udalost::Druh::Odmitnut && u.odmitnuti) {
                // Both versions named, as the player reads them.
                std::cout << "refused: " << static_cast<int>(u.odmitnuti->Duvod) << " host "
                          << u.odmitnuti->VerzeHry << "/" << u.odmitnuti->Protokol << ", here "
                          << verze << "/" << VerzeProtokolu << "\n";
                return 4;
            }
            if (u.druh == EnetHra::Udalost::Druh::Odmitnut ||
                u.druh == EnetHra::Udalost::Druh::Nespojeno) {
                if (!hra->Hra()) {
                    std::cerr << "sitovy_hrac: "
                              << (u.druh == EnetHra::Udalost::Druh::Odmitnut ? "refused"
                                                                             : "not connected")
                              << " after " << Ted() - zacatek << " ms (connected at " << spojeno
                              << " ms, first lobby at " << salonek << " ms)\n";
                    vypisStopu();
                    return 1;
                }
            }
        }
        if (jeHost && !hra->Hra() && static_cast<int>(hra->Hraci().size()) == hracu) {
            stopa.push_back(std::to_string(Ted() - zacatek) + " start");
            if (!hra->Zacni(prvni, {mapy}, MtNahoda(semeno).Stav(), chyba)) {
                std::cerr << "sitovy_hrac: cannot start: " << chyba << "\n";
                return 1;
            }
        }
        Relace* r = hra->Hra();
        if (Ted() < pristiTik) continue;
        pristiTik += tikMs;
        if (!r) continue;
        if (zabitPo > 0 && r->Tik() >= zabitPo) std::raise(SIGKILL);
        // Pauses the game for half a second at that tick, then resumes it.
        if (pauzaPo > 0 && pozastaveno == 0 && r->Tik() >= pauzaPo && hra->Pauza(true))
            pozastaveno = Ted();
        if (pozastaveno > 0 && Ted() - pozastaveno > 500 && hra->Pozastavil() == r->Ja() &&
            hra->Pauza(false))
            pozastaveno = -1;
        // Each tick's scripted key, also on the ticks a machine plays up to the pause's tick: the
        // game is the same whenever the pause comes. A tick played again after a pause took the
        // game back has its key already.
        if (r->MuzeTiknout() && r->Tik() >= zahrano) {
            if (const auto k = kolvar::test::KlavesaSite(semeno, r->Tik(), r->Ja()))
                r->MistniKlavesa(k);
            zahrano = r->Tik() + 1;
        }
        hra->Tik(Ted());
        while (otisky.size() < r->Potvrzeno())
            otisky.push_back(r->OtiskPotvrzeneho(static_cast<std::uint32_t>(otisky.size())));
        if (r->Stav() != Relace::Vysledek::Bezi && konec == 0) konec = Ted();
        // Keys go out a while after the end: the others may still lack this machine's last ones.
        if (konec != 0 && Ted() - konec > 1500) break;
    }
    Relace* r = hra->Hra();
    if (!r || r->Stav() == Relace::Vysledek::Bezi) {
        std::cerr << "sitovy_hrac: the game did not end in time\n";
        return 3;
    }
    std::ofstream(vystup + ".stopa") << [&] {
        std::string v;
        for (const auto& radek : stopa) v += radek + "\n";
        return v;
    }();
    std::ofstream f(vystup);
    f << "stav " << static_cast<int>(r->Stav()) << "\n";
    f << "body";
    for (const auto b : r->Body()) f << ' ' << b;
    f << "\n";
    const auto zaznam = r->Zaznam();
    const VysledekPrehrani v = PrehrajBezOkna(*zaznam, tmp ? tmp : "/tmp");
    f << "prehrani " << (v.Shoda ? "shoda" : "jinak") << " body";
    for (const auto b : v.BodyHracu) f << ' ' << b;
    f << "\n";
    f << "uroven " << r->Potvrzena().Udaje->Uroven << "\n";
    for (const auto& p : pauzy) f << p << "\n";
    f << "potvrzeno " << otisky.size() << "\n";
    for (const auto o : otisky) f << o << "\n";
    UlozNahravku(vystup + ".kolvarrec", *zaznam);
    hra->Odejdi();
    for (int i = 0; i < 20; ++i) hra->Obsluz(10, Ted());
    return 0;
}
