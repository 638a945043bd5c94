// The rules' hot paths: the flood fill, a whole game tick with many snakes, the attract mode and
// loading a map. A tick must stay far below its 80 ms budget and allocate nothing.
#include "Podpora.h"

#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/SnimekHry.h"
#include "game/TMainForm.h"
#include "snakes/THad.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> pocitat{false};
std::atomic<long> alokaci{0};

} // namespace

void* operator new(std::size_t n)
{
    if (pocitat.load(std::memory_order_relaxed)) alokaci.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace kolvar;

namespace {

const std::string Adresar = std::string(KOLVAR_BIN_DIR) + "/";

void Ohranicena(TMapa& mapa)
{
    mapa.Vycisti(0);
    mapa.VytvorOkraj(1);
}

void BM_KolikMistaVProstoru_Otevrena(benchmark::State& state)
{
    TicheOkno okno;
    TMapa mapa(okno);
    Ohranicena(mapa);
    for (auto _ : state) benchmark::DoNotOptimize(mapa.KolikMistaVProstoru(30, 18, 0, 200));
}
BENCHMARK(BM_KolikMistaVProstoru_Otevrena);

void BM_KolikMistaVProstoru_Zdi(benchmark::State& state)
{
    // A comb of walls: every other column walled but for one gap, so the fill winds its way.
    TicheOkno okno;
    TMapa mapa(okno);
    Ohranicena(mapa);
    for (int x = 2; x < SIRKA - 1; x += 2)
        for (int y = 1; y < VYSKA - 1; ++y)
            if (y != ((x / 2) % 2 ? 1 : VYSKA - 2)) mapa.Nastav(x, y, 2);
    for (auto _ : state) benchmark::DoNotOptimize(mapa.KolikMistaVProstoru(1, 18, 3, 200));
}
BENCHMARK(BM_KolikMistaVProstoru_Zdi);

// The floor a flood fill cannot go below: one copy of the grid and 200 cell visits.
void BM_KopieAVisit200(benchmark::State& state)
{
    TicheOkno okno;
    TMapa mapa(okno);
    Ohranicena(mapa);
    for (auto _ : state) {
        mapa.Duplikuj();
        int soucet = 0;
        for (int i = 0; i < 200; ++i) soucet += mapa.DataKopie(1 + i % 60, 1 + i / 60);
        benchmark::DoNotOptimize(soucet);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KopieAVisit200);

struct Hra {
    TicheOkno okno;
    MtNahoda nahoda;
    TichyPrehravac hudba, zvuk;
    TMainForm form{okno, nahoda, hudba, zvuk};

    Hra() { form.FormCreate(Adresar, Adresar); }

    void Uroven(const std::string& mapa, int hadu)
    {
        form.menuZrusitClick();
        form.Udaje->SetZivoty(5);
        form.Udaje->SetHadu(hadu);
        form.Udaje->SetMapa(mapa);
        form.Udaje->SetHraje(true);
        form.FormKeyDown(39);
        form.GameTimerTimer();
    }

    // Keeps the player going: an arrow towards a free cell when the way ahead is blocked.
    void Autopilot()
    {
        if (!form.Hrac) return;
        THad& h = *form.Hrac;
        if (h.Smer > 3 || Pruchozi[form.Mapa->DataVeSmeru(h.X, h.Y, h.Smer)]) return;
        static constexpr std::uint16_t sipky[4]{39, 38, 37, 40};
        for (int s = 0; s < 4; ++s)
            if (Pruchozi[form.Mapa->DataVeSmeru(h.X, h.Y, s)]) {
                form.FormKeyDown(sipky[s]);
                return;
            }
    }
};

// Ticks of a game kept going level after level over three shipped maps, with the allocations
// counted.
template <typename H>
void HrejTiky(benchmark::State& state, H& hra, int hadu)
{
    const char* mapy[] = {"UROVEN1.MAP", "UROVEN4.MAP", "UROVEN8.MAP"};
    int kolo = 0;
    long tiku = 0;
    alokaci = 0;
    for (auto _ : state) {
        if (!hra.form.Udaje->Hraje || !hra.form.Hrac) {
            state.PauseTiming();
            pocitat = false;
            hra.Uroven(mapy[kolo++ % 3], hadu);
            pocitat = true;
            state.ResumeTiming();
        }
        hra.Autopilot();
        hra.form.GameTimerTimer();
        ++tiku;
    }
    pocitat = false;
    state.counters["alloc_per_tick"] = static_cast<double>(alokaci) / static_cast<double>(tiku);
    state.counters["levels"] = kolo;
}

void BM_HerniTik(benchmark::State& state)
{
    Hra hra;
    HrejTiky(state, hra, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_HerniTik)->Arg(2)->Arg(12)->Arg(40);

// Several players on one board: each player's snake on its own queue, kept going as above.
struct HraHracu : Hra {
    int hracu;
    explicit HraHracu(int n) : hracu(n) { form.SetPocetHracu(n); }

    void Uroven(const std::string& mapa, int hadu)
    {
        form.menuZrusitClick();
        form.Udaje->SetHracu(hracu, 5);
        form.Udaje->SetZivoty(5);
        form.Udaje->SetHadu(hadu);
        form.Udaje->SetMapa(mapa);
        form.Udaje->SetHraje(true);
        for (int h = 0; h < hracu; ++h) form.KlavesaHrace(h, 39);
        form.GameTimerTimer();
    }

    void Autopilot()
    {
        static constexpr std::uint16_t sipky[4]{39, 38, 37, 40};
        for (THad* h = form.Hrac.get(); h && h->JeHrac(); h = h->Dalsi.get()) {
            if (h->Smer > 3 || Pruchozi[form.Mapa->DataVeSmeru(h->X, h->Y, h->Smer)]) continue;
            for (int s = 0; s < 4; ++s)
                if (Pruchozi[form.Mapa->DataVeSmeru(h->X, h->Y, s)]) {
                    form.KlavesaHrace(h->CisloHrace, sipky[s]);
                    break;
                }
        }
    }
};

void BM_HerniTikHracu(benchmark::State& state)
{
    HraHracu hra(static_cast<int>(state.range(0)));
    HrejTiky(state, hra, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_HerniTikHracu)->Args({1, 40})->Args({4, 40});

// What a network game adds to each tick: a snapshot before it, the confirmed game's fingerprint
// after it, and going back to a snapshot when a late key came; a game of four players and 12
// computer snakes well under way.
struct HraVPulce : HraHracu {
    HraVPulce() : HraHracu(4)
    {
        Uroven("UROVEN4.MAP", 12);
        for (int i = 0; i < 40; ++i) {
            Autopilot();
            form.GameTimerTimer();
        }
    }
};

void BM_SnimekUloz(benchmark::State& state)
{
    HraVPulce hra;
    for (auto _ : state) benchmark::DoNotOptimize(SnimekHry::Uloz(hra.form));
}
BENCHMARK(BM_SnimekUloz);

void BM_SnimekOtisk(benchmark::State& state)
{
    HraVPulce hra;
    const SnimekHry snimek = SnimekHry::Uloz(hra.form);
    for (auto _ : state) benchmark::DoNotOptimize(snimek.Otisk());
}
BENCHMARK(BM_SnimekOtisk);

void BM_SnimekObnov(benchmark::State& state)
{
    HraVPulce hra;
    const SnimekHry snimek = SnimekHry::Uloz(hra.form);
    for (auto _ : state) benchmark::DoNotOptimize(snimek.Obnov(hra.form));
}
BENCHMARK(BM_SnimekObnov);

void BM_DemoTik(benchmark::State& state)
{
    Hra hra;
    for (auto _ : state) hra.form.DemoTimerTimer();
}
BENCHMARK(BM_DemoTik);

void BM_LoadMapy(benchmark::State& state)
{
    TicheOkno okno;
    TMapa mapa(okno);
    for (auto _ : state) mapa.Load(Adresar + "UROVEN1.MAP");
}
BENCHMARK(BM_LoadMapy);

} // namespace

BENCHMARK_MAIN();
