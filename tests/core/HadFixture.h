// A bordered empty board with the real game state and key queue, for driving snakes tick by tick.
#pragma once

#include "FakeOkno.h"
#include "ScriptedNahoda.h"

#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "snakes/Hriste.h"
#include "snakes/THad.h"
#include "snakes/TKlavesnice.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace kolvar::test {

// A snake steered by the test: each tick it turns to the next listed direction, if any is left.
class RizenyHad : public THad {
public:
    using THad::THad;
    std::deque<std::uint8_t> smery;
    void OvladejSe() override
    {
        if (smery.empty()) return;
        Zatoc(smery.front());
        smery.pop_front();
    }
};

class HadFixture : public ::testing::Test {
protected:
    HadFixture()
    {
        mapa.VytvorOkraj(BarvaOkraje);
        udaje.SetZivoty(5);
        udaje.SetHadu(2);
        klavesnice.SetPovoleno(true);
    }

    // A snake of kind T with its start piece at (x, y): the two placement draws are scripted and
    // then forgotten, so that a test sees only the draws of what follows.
    template <class T>
    std::unique_ptr<T> Had(int x, int y, int paleta = 1, int inteligence = 0,
                           std::uint8_t smer = SmerNecinny)
    {
        nahoda.Pridej({x - 1, y - 1});
        auto had = std::make_unique<T>(hriste, static_cast<std::uint8_t>(paleta),
                                       static_cast<std::uint8_t>(inteligence));
        had->Smer = smer;
        nahoda.dotazy.clear();
        return had;
    }

    // One game tick over a chain, as the game walks it.
    static void Tik(THad& prvni)
    {
        for (THad* had = &prvni; had; had = had->Krok()) {
        }
    }

    // The tile drawn at a cell: what the player sees.
    int Obraz(int x, int y) const { return okno.Obrazovka(x, y); }
    // The cell ahead of a snake's head.
    static std::pair<int, int> Vpredu(const THad& had)
    {
        return {had.X + Smery[had.Smer].dx, had.Y + Smery[had.Smer].dy};
    }

    FakeOkno okno;
    ScriptedNahoda nahoda;
    TMapa mapa{okno};
    TUdaje udaje{okno, {"/nonexistent/"}, {}};
    TKlavesnice klavesnice;
    int zvuku = 0; // ring sounds played
    Hriste hriste{mapa, udaje, klavesnice, nahoda, [this] { ++zvuku; }};
};

} // namespace kolvar::test
