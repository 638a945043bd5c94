// The game's own levels, as the build puts them into the program directory: a sound chain of map
// files, each with room for the snakes of every level that is played on it.
#include "FakeOkno.h"

#include "base/TUdaje.h"
#include "board/TMapa.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <queue>
#include <random>

namespace kolvar::test {
namespace {

using Pole = std::array<std::uint8_t, POCET_BUNEK>;

struct Uroven {
    std::string jmeno;
    Pole bunky; // as loaded
};

std::string ProgramovyAdresar()
{
    const char* adresar = std::getenv("KOLVAR_BIN_DIR");
    return adresar ? std::string(adresar) + "/" : std::string();
}

// The maps in the order a game plays them, found as the game finds them: the first map, then the
// next-map name of each through TUdaje::SetMapa, until a map names no other.
class UrovneHry : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        retez_.clear();
        const std::string adresar = ProgramovyAdresar();
        if (adresar.empty()) return;
        FakeOkno okno;
        TMapa mapa(okno);
        TUdaje udaje(okno, {adresar}, {});
        udaje.SetMapa(udaje.PrvniMapa);
        while (!udaje.MapaUrovne.empty() && retez_.size() < 100) {
            mapa.Load(udaje.CestaMapy(udaje.MapaUrovne));
            for (const auto& chyba : okno.chyby) ADD_FAILURE() << chyba;
            okno.chyby.clear();
            retez_.push_back({udaje.MapaUrovne, mapa.Pole});
            const std::string predchozi = udaje.MapaUrovne;
            udaje.SetMapa(mapa.DalsiMapa);
            if (udaje.MapaUrovne == predchozi) break; // the last map: played again from now on
        }
    }

    void SetUp() override
    {
        ASSERT_FALSE(ProgramovyAdresar().empty()) << "KOLVAR_BIN_DIR names the program directory";
        ASSERT_GE(retez_.size(), 12u);
    }

    // The map of level n (0 first): the chain, then its last map for ever.
    static const Uroven& MapaUrovne(std::size_t n)
    {
        return retez_[std::min(n, retez_.size() - 1)];
    }

    static std::vector<Uroven> retez_;
};

std::vector<Uroven> UrovneHry::retez_;

bool Volno(const Pole& p, int x, int y) { return Pruchozi[p[TMapa::Index(x, y)]]; }

// Whether a snake may start at (x, y): the cell and its four neighbours free.
bool MistoProHada(const Pole& p, int x, int y)
{
    if (!Volno(p, x, y)) return false;
    for (const auto& s : Smery)
        if (!Volno(p, x + s.dx, y + s.dy)) return false;
    return true;
}

TEST_F(UrovneHry, ChainRunsThroughTwelveOrMoreMapsAndEndsInOneThatNamesNone)
{
    const std::string adresar = ProgramovyAdresar();
    for (std::size_t i = 0; i < retez_.size(); ++i) {
        const std::string jmeno = "UROVEN" + std::to_string(i + 1) + ".MAP";
        EXPECT_EQ(retez_[i].jmeno, jmeno) << "a map that comes back would make a cycle";

        std::ifstream f(adresar + jmeno, std::ios::binary);
        const std::vector<unsigned char> data{std::istreambuf_iterator<char>(f), {}};
        ASSERT_EQ(data.size(), 2612u) << jmeno;
        for (int x = 0; x < SIRKA; ++x)
            for (int y = 0; y < VYSKA; ++y) {
                const int v = data[TMapa::Index(x, y)];
                const bool okraj = x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1;
                ASSERT_TRUE(okraj ? v == 1 : v <= 7)
                    << jmeno << " cell " << x << "," << y << " = " << v;
            }
        const std::string dalsi(data.begin() + 2357, data.begin() + 2357 + data[2356]);
        const bool posledni = i + 1 == retez_.size();
        EXPECT_EQ(dalsi, posledni ? "" : "UROVEN" + std::to_string(i + 2) + ".MAP") << jmeno;
    }
}

TEST_F(UrovneHry, FreeCellsFormOneRegion)
{
    for (const auto& u : retez_) {
        int volnych = 0, start = -1;
        for (int i = 0; i < POCET_BUNEK; ++i)
            if (Pruchozi[u.bunky[i]]) {
                ++volnych;
                start = i;
            }
        ASSERT_GE(start, 0) << u.jmeno;
        std::vector<bool> videno(POCET_BUNEK);
        std::queue<int> fronta;
        fronta.push(start);
        videno[start] = true;
        int dosazeno = 0;
        while (!fronta.empty()) {
            const int i = fronta.front();
            fronta.pop();
            ++dosazeno;
            const int x = i / VYSKA, y = i % VYSKA;
            for (const auto& s : Smery) {
                const int j = TMapa::Index(x + s.dx, y + s.dy);
                if (Volno(u.bunky, x + s.dx, y + s.dy) && !videno[j]) {
                    videno[j] = true;
                    fronta.push(j);
                }
            }
        }
        EXPECT_EQ(dosazeno, volnych) << u.jmeno << " has free cells that cannot be reached";
    }
}

// Level n brings the player and n + 2 computer snakes, each placed where it and its four
// neighbours are free. Checked for the whole chain and ten repeats of its last map.
TEST_F(UrovneHry, EveryLevelHasRoomForItsSnakesWithAWideMargin)
{
    for (std::size_t n = 0; n < retez_.size() + 10; ++n) {
        const Uroven& u = MapaUrovne(n);
        const int hadu = static_cast<int>(n) + 3;
        SCOPED_TRACE(u.jmeno + ", level " + std::to_string(n));

        // Each snake placed spoils at most five starting cells: its own and its four neighbours.
        int mist = 0;
        for (int x = 1; x < SIRKA - 1; ++x)
            for (int y = 1; y < VYSKA - 1; ++y) mist += MistoProHada(u.bunky, x, y);
        EXPECT_GE(mist, 2 * 5 * hadu) << "even the worst placement must leave half the room";

        // The placement's own draws, bounded far below what the game allows, over many seeds.
        for (unsigned zarodek = 1; zarodek <= 100; ++zarodek) {
            std::mt19937 nahoda(zarodek);
            auto random = [&](int k) {
                return std::uniform_int_distribution<int>(0, k - 1)(nahoda);
            };
            Pole p = u.bunky;
            for (int had = 0; had < hadu; ++had) {
                bool umisten = false;
                for (int pokus = 0; pokus < 200 && !umisten; ++pokus) {
                    const int x = random(60) + 1, y = random(36) + 1;
                    if (!MistoProHada(p, x, y)) continue;
                    p[TMapa::Index(x, y)] = static_cast<std::uint8_t>(8 + 11 * (had % 10));
                    umisten = true;
                }
                ASSERT_TRUE(umisten) << "snake " << had << ", run " << zarodek;
            }
        }
    }
}

} // namespace
} // namespace kolvar::test
