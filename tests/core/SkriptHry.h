// Building blocks for whole-game tests: map files written byte by byte and the random draws of a
// level set-up, in the order the game asks for them.
#pragma once

#include "DocasnyAdresar.h"
#include "ScriptedNahoda.h"

#include "board/Bunky.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kolvar::test {

// A 2612-byte map file: cells column by column, then the length-prefixed next map's name.
inline std::vector<unsigned char> MapaSouboru(const std::function<int(int, int)>& bunka,
                                              const std::string& dalsi = "")
{
    std::vector<unsigned char> data(2612, 0);
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y)
            data[VYSKA * x + y] = static_cast<unsigned char>(bunka(x, y));
    data[2356] = static_cast<unsigned char>(dalsi.size());
    for (std::size_t i = 0; i < dalsi.size(); ++i)
        data[2357 + i] = static_cast<unsigned char>(dalsi[i]);
    return data;
}

// An arena: the left part open for the player, on the right a wall of grey with plus-shaped
// pockets at (50, 4 + 4k) in which a computer snake crashes on its second step to the right.
inline int Arena(int x, int y)
{
    if (x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1) return 1;
    if (x < 45) return 0;
    for (int k = 0; k < 8; ++k) {
        const int cx = 50, cy = 4 + 4 * k;
        if ((x == cx && y == cy) || (std::abs(x - cx) + std::abs(y - cy) == 1)) return 0;
    }
    return 7;
}

inline std::pair<int, int> Kapsa(int k) { return {50, 4 + 4 * k}; }

struct PocitacovyHad {
    int x, y;
    int druh = 6; // Random(10): 0-5 TCPU1, 6-7 TCPU2, 8-9 TCPU3
    int inteligence = 100;
    int paleta = 3; // 1-9
    int smer = 0;   // what VyberSmer draws
};

// The draws of one level set-up: the player's position, each computer snake, then 20 rings, all
// red, at (5, 2) ... (5, 21).
inline void SkriptUrovne(ScriptedNahoda& n, std::pair<int, int> hrac,
                         const std::vector<PocitacovyHad>& hadi)
{
    n.Pridej({hrac.first - 1, hrac.second - 1});
    for (const auto& h : hadi)
        n.Pridej({h.druh, h.inteligence, h.paleta - 1, h.x - 1, h.y - 1, h.smer});
    for (int i = 0; i < 20; ++i) n.Pridej({5 - 1, 2 + i - 1, 0});
}

// The computer snakes of a level, one in each pocket.
inline std::vector<PocitacovyHad> VKapsach(int pocet)
{
    std::vector<PocitacovyHad> hadi;
    for (int k = 0; k < pocet; ++k) hadi.push_back({Kapsa(k).first, Kapsa(k).second});
    return hadi;
}

} // namespace kolvar::test
