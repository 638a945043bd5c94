// What network play costs the rules: a game of four machines in one process over a made-up
// network of 150 ms round trip, ±20 ms and 10 % loss, against the same game of four on one
// machine. Counters: ticks played again per second of play and the longest way back, and the share
// of the keys that turn a snake (not its way, nor back) which turn it on the very next tick, as in
// a local game.
#include "MapySite.h"

#include "base/MtNahoda.h"
#include "base/TUdaje.h"
#include "base/TicheOkno.h"
#include "base/TichyPrehravac.h"
#include "game/TMainForm.h"
#include "net/Relace.h"
#include "snakes/THad.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <unistd.h>

using namespace kolvar;
using namespace kolvar::net;

namespace {

constexpr int Hracu = 4;
// Arrows 37-40 are left, up, right, down: directions 2, 1, 0, 3.
constexpr std::uint8_t SmerKlavesy[] = {2, 1, 0, 3};

struct Mapy {
    Mapy()
    {
        char sablona[] = "/tmp/kolvar-bench-sit-XXXXXX";
        slozka = std::string(::mkdtemp(sablona)) + "/";
        test::ZapisMapySite(slozka);
    }
    std::string slozka;
};

const Mapy& SdileneMapy()
{
    static const Mapy m;
    return m;
}

Start StartHry(std::uint32_t semeno)
{
    Start s;
    s.Hracu = Hracu;
    s.StavNahody = MtNahoda(semeno).Stav();
    s.PrvniMapa = "SITA.MAP";
    s.Jmena.assign(Hracu, "");
    return s;
}

// Whether arrow k turns a snake running in direction smer: not the way it runs, nor back.
bool Otoci(int smer, std::uint8_t k)
{
    const int novy = SmerKlavesy[k - 37];
    return smer < 4 && novy != smer && novy != (smer + 2) % 4;
}

const THad* HadHrace(TMainForm& hra, int hrac)
{
    for (const THad* h = hra.Hrac.get(); h; h = h->Dalsi.get())
        if (h->CisloHrace == hrac) return h;
    return nullptr;
}

// The same game on one machine: every player's keys at once.
void MistniHraCtyr(benchmark::State& state)
{
    std::uint32_t semeno = 1;
    std::int64_t tiku = 0, stisku = 0, hnedZatoceno = 0;
    for (auto _ : state) {
        TicheOkno okno;
        MtNahoda nahoda(semeno);
        TichyPrehravac hudba, zvuk;
        TMainForm hra(okno, nahoda, hudba, zvuk);
        hra.FormCreate(SdileneMapy().slozka, "");
        hra.TabulkaPoKonci = false;
        hra.Udaje->SetPrvniMapa("SITA.MAP");
        hra.SetPocetHracu(Hracu);
        hra.menuNovaClick();
        for (std::uint32_t t = 0; hra.HraProbiha() && t < 5000; ++t, ++tiku) {
            std::array<int, Hracu> smery{};
            for (int h = 0; h < Hracu; ++h) {
                const THad* had = HadHrace(hra, h);
                smery[static_cast<std::size_t>(h)] = had && !had->Narazil ? had->Smer : 4;
            }
            for (int h = 0; h < Hracu; ++h)
                if (const auto k = test::KlavesaSite(semeno, t, h)) hra.KlavesaHrace(h, k);
            hra.GameTimerTimer();
            // Every player's key that turns his snake, as each machine of the network game counts
            // its own player's.
            for (int h = 0; h < Hracu; ++h)
                if (const auto k = test::KlavesaSite(semeno, t, h);
                    k && Otoci(smery[static_cast<std::size_t>(h)], k)) {
                    ++stisku;
                    const THad* po = HadHrace(hra, h);
                    if (po && (po->Narazil || po->Smer == SmerKlavesy[k - 37])) ++hnedZatoceno;
                }
        }
        hra.FormClose();
        semeno = semeno % 7 + 1;
    }
    state.SetItemsProcessed(tiku);
    state.counters["zatoci_hned"] =
        stisku ? static_cast<double>(hnedZatoceno) / static_cast<double>(stisku) : 0.0;
}

// Four machines, each its own rules, the keys between them encoded, delayed and partly lost.
void SitovaHraCtyr(benchmark::State& state)
{
    const int zpozdeni = 75, rozptyl = 20, ztraty = 10;
    std::uint32_t semeno = 1;
    std::int64_t tiku = 0, znovu = 0, stisku = 0, hnedZatoceno = 0;
    std::uint32_t nejdelsi = 0;
    std::mt19937 nahoda(7);
    for (auto _ : state) {
        struct Zasilka {
            std::int64_t kdy;
            int od, komu;
            std::vector<std::uint8_t> bajty;
        };
        std::vector<Zasilka> posta;
        std::vector<std::unique_ptr<TicheOkno>> okna;
        std::vector<std::unique_ptr<TichyPrehravac>> zvuky;
        std::vector<std::unique_ptr<Relace>> stroje;
        Start s = StartHry(semeno);
        for (int h = 0; h < Hracu; ++h) {
            s.Ty = static_cast<std::uint8_t>(h);
            okna.push_back(std::make_unique<TicheOkno>());
            zvuky.push_back(std::make_unique<TichyPrehravac>());
            stroje.push_back(std::make_unique<Relace>(*okna.back(), *zvuky.back(),
                                                      SdileneMapy().slozka, s, h == 0));
            stroje.back()->Zacatek(0);
        }
        auto bezi = [&] {
            for (const auto& r : stroje)
                if (r->Stav() == Relace::Vysledek::Bezi) return true;
            return false;
        };
        for (std::int64_t ted = 0; ted < 20 * 60 * 1000 && bezi(); ++ted) {
            for (auto i = posta.begin(); i != posta.end();) {
                if (i->kdy > ted) {
                    ++i;
                    continue;
                }
                if (const auto z = Dekoduj(i->bajty))
                    stroje[static_cast<std::size_t>(i->komu)]->Prijmi(std::get<Klavesy>(*z), i->od,
                                                                      ted);
                i = posta.erase(i);
            }
            for (int h = 0; h < Hracu; ++h) {
                Relace& r = *stroje[static_cast<std::size_t>(h)];
                for (const int v : r.Vypadli(ted)) r.HracVypadl(v);
                r.Dohon();
                if ((ted - h * 7) % 80 != 0) continue;
                if (r.MuzeTiknout()) {
                    const auto k = test::KlavesaSite(semeno, r.Tik(), h);
                    const THad* had = HadHrace(r.Hra(), h);
                    const int smer = had && !had->Narazil ? had->Smer : 4;
                    if (k) r.MistniKlavesa(k);
                    r.Tikni();
                    ++tiku;
                    if (k && Otoci(smer, k)) {
                        ++stisku;
                        const THad* po = HadHrace(r.Hra(), h);
                        if (po && (po->Narazil || po->Smer == SmerKlavesy[k - 37])) ++hnedZatoceno;
                    }
                }
                for (int komu = 0; komu < Hracu; ++komu)
                    for (const auto& z : r.KOdeslani(komu)) {
                        if (static_cast<int>(nahoda() % 100) < ztraty) continue;
                        const int j = static_cast<int>(nahoda() % (2 * rozptyl + 1)) - rozptyl;
                        posta.push_back({ted + zpozdeni + j, h, komu, Zakoduj(z)});
                    }
            }
        }
        for (const auto& r : stroje) {
            znovu += static_cast<std::int64_t>(r->ZnovuTiku());
            nejdelsi = std::max(nejdelsi, r->NejdelsiNavrat());
        }
        semeno = semeno % 7 + 1;
    }
    // Per machine and tick, to set against the local game's tick.
    state.SetItemsProcessed(tiku);
    state.counters["znovu_za_s"] =
        benchmark::Counter(static_cast<double>(znovu) / (static_cast<double>(tiku) * 0.080));
    state.counters["nejdelsi_navrat"] = nejdelsi;
    state.counters["zatoci_hned"] =
        stisku ? static_cast<double>(hnedZatoceno) / static_cast<double>(stisku) : 0.0;
}

} // namespace

BENCHMARK(MistniHraCtyr)->Unit(benchmark::kMillisecond);
BENCHMARK(SitovaHraCtyr)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
