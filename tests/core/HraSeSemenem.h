// Whole games of several players on maps of their own, with a seeded random source and keys made
// up from a seed: the same seed gives the same game, tick for tick.
#pragma once

#include "DocasnyAdresar.h"
#include "FakeMediaPlayer.h"
#include "FakeOkno.h"
#include "SkriptHry.h"

#include "base/MtNahoda.h"
#include "base/TUdaje.h"
#include "game/TMainForm.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kolvar::test {

// An open field on the left where the players can roam, on the right plus-shaped pockets in
// which a computer snake placed there crashes within two steps, so that levels are won often.
inline int PoleAKapsy(int x, int y, int posun)
{
    if (x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1) return 1;
    if (x < 12 && y < 11) return (x == 6 + posun && y > 3 && y < 7) ? 2 : 0;
    for (int cx = 22 + posun % 2; cx < SIRKA - 2; cx += 4)
        for (int cy = 3; cy < VYSKA - 2; cy += 4)
            if (std::abs(x - cx) + std::abs(y - cy) <= 1) return 0;
    return 7;
}

// Three maps played in a ring: A → B → C → A.
inline void ZapisTriMapy(const DocasnyAdresar& adresar)
{
    adresar.Zapis("SITA.MAP",
                  MapaSouboru([](int x, int y) { return PoleAKapsy(x, y, 0); }, "SITB.MAP"));
    adresar.Zapis("SITB.MAP",
                  MapaSouboru([](int x, int y) { return PoleAKapsy(x, y, 1); }, "SITC.MAP"));
    adresar.Zapis("SITC.MAP",
                  MapaSouboru([](int x, int y) { return PoleAKapsy(x, y, 3); }, "SITA.MAP"));
}

// The key a player presses before a tick, 0 for none: about one tick in twelve an arrow.
inline std::uint16_t KlavesaZeSemene(std::uint32_t semeno, std::size_t tik, int hrac)
{
    std::uint32_t h = semeno * 2654435761u ^ static_cast<std::uint32_t>(tik) * 40503u ^
                      static_cast<std::uint32_t>(hrac) * 2246822519u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h % 12 == 0 ? static_cast<std::uint16_t>(37 + (h >> 8) % 4) : 0;
}

// A game of its own: the real core, a fake window, the maps of a shared folder.
struct HraSeSemenem {
    HraSeSemenem(const std::string& mapy, int hracu, std::uint32_t semeno)
        : nahoda(semeno), hra(okno, nahoda, hudba, zvuk)
    {
        hra.FormCreate(mapy, "");
        hra.Udaje->SetPrvniMapa("SITA.MAP");
        hra.SetPocetHracu(hracu);
        hra.menuNovaClick();
    }
    ~HraSeSemenem() { hra.FormClose(); }

    FakeOkno okno;
    MtNahoda nahoda;
    FakeMediaPlayer hudba, zvuk;
    TMainForm hra;
};

} // namespace kolvar::test
