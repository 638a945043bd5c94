// The real TMainForm with a fake window, scripted randomness and folders of its own.
#pragma once

#include "DocasnyAdresar.h"
#include "FakeMediaPlayer.h"
#include "FakeOkno.h"
#include "ScriptedNahoda.h"

#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/TMainForm.h"
#include "snakes/TKlavesnice.h"

#include <gtest/gtest.h>

namespace kolvar::test {

class HraFixture : public ::testing::Test {
protected:
    HraFixture() : hra(okno, nahoda, hudba, zvuk) {}

    // Creates the window's objects; call after putting files into the folders.
    void Vytvor() { hra.FormCreate(adresar.Cesta(), hrac.Cesta()); }

    DocasnyAdresar adresar; // the data folder
    DocasnyAdresar hrac;    // the player's folder
    FakeOkno okno;
    ScriptedNahoda nahoda;
    FakeMediaPlayer hudba;
    FakeMediaPlayer zvuk;
    TMainForm hra;
};

} // namespace kolvar::test
