// The real TMainForm with a fake window, scripted randomness and a program directory of its own.
#pragma once

#include "DocasnyAdresar.h"
#include "FakeMediaPlayer.h"
#include "FakeOkno.h"
#include "ScriptedNahoda.h"

#include "board/TMapa.h"
#include "game/TMainForm.h"
#include "base/TUdaje.h"
#include "snakes/TKlavesnice.h"

#include <gtest/gtest.h>

namespace kolvar::test {

class HraFixture : public ::testing::Test {
protected:
    HraFixture() : hra(okno, nahoda, hudba, zvuk) {}

    // Creates the window's objects; call after putting files into the program directory.
    void Vytvor() { hra.FormCreate(adresar / "kolvar"); }

    DocasnyAdresar adresar;
    FakeOkno okno;
    ScriptedNahoda nahoda;
    FakeMediaPlayer hudba;
    FakeMediaPlayer zvuk;
    TMainForm hra;
};

} // namespace kolvar::test
