// The game's counters, their status texts, the map names and the lives message.
#include "DocasnyAdresar.h"
#include "FakeOkno.h"

#include "base/Preklad.h"
#include "base/TUdaje.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace kolvar::test {
namespace {

// Each test gets a fresh temporary program directory, a fake window whose panels and player texts
// are inspected, and a TUdaje whose start callback only counts its calls in startu.
class TUdajeTest : public ::testing::Test {
protected:
    TUdajeTest() : udaje(okno, {adresar.Cesta()}, [this] { ++startu; }) {}

    DocasnyAdresar adresar;
    FakeOkno okno;
    int startu = 0;
    // Declared last so that adresar, okno and startu are built before TUdaje's constructor
    // receives them, because members initialize in declaration order whatever the initializer list
    // says.
    TUdaje udaje;
};

TEST_F(TUdajeTest, EverySetterWritesItsPanel)
{
    // One step: the setter to call, its argument, the panel it must write and that panel's whole
    // expected text.
    struct Pripad {
        void (TUdaje::*setter)(std::int32_t);
        std::int32_t hodnota;
        int panel;
        const char* text;
    };
    // Applied in order: panel 2 depends on both Hadu and Mrtvych.
    const Pripad pripady[] = {
        {&TUdaje::SetUroven, 0, 0, "ÚROVEŇ - MAPA:  0 - "},
        {&TUdaje::SetUroven, 12, 0, "ÚROVEŇ - MAPA:  12 - "},
        {&TUdaje::SetUroven, -3, 0, "ÚROVEŇ - MAPA:  -3 - "},
        {&TUdaje::SetZivoty, 5, 1, "ŽIVOTŮ:  5"},
        {&TUdaje::SetZivoty, 0, 1, "ŽIVOTŮ:  0"},
        {&TUdaje::SetZivoty, -1, 1, "ŽIVOTŮ:  -1"},
        {&TUdaje::SetMrtvych, 1, 2, "HADŮ:  -1/0"},
        {&TUdaje::SetHadu, 3, 2, "HADŮ:  2/3"},
        {&TUdaje::SetMrtvych, 3, 2, "HADŮ:  0/3"},
        {&TUdaje::SetMrtvych, 0, 2, "HADŮ:  3/3"},
        {&TUdaje::SetHadu, -2, 2, "HADŮ:  -2/-2"},
        {&TUdaje::SetBody, 0, 3, "BODŮ:  0"},
        {&TUdaje::SetBody, 1234567, 3, "BODŮ:  1234567"},
        {&TUdaje::SetBody, INT32_MIN, 3, "BODŮ:  -2147483648"},
        {&TUdaje::SetBody, INT32_MAX, 3, "BODŮ:  2147483647"},
    };
    // Each panel is checked right after its own call. Panel 2 shows Hadu minus Mrtvych over Hadu:
    // Mrtvych 1 with Hadu 0 gives "-1/0", then Hadu 3 gives 3-1 = "2/3", and Mrtvych 3 gives
    // "0/3".
    for (const auto& p : pripady) {
        (udaje.*p.setter)(p.hodnota);
        EXPECT_EQ(okno.panely[p.panel], p.text) << p.text;
    }
    // The fields hold the last value each setter got, with no clamping of negatives or the int32
    // extremes.
    EXPECT_EQ(udaje.Uroven, -3);
    EXPECT_EQ(udaje.Zivoty, -1);
    EXPECT_EQ(udaje.Hadu, -2);
    EXPECT_EQ(udaje.Mrtvych, 0);
    EXPECT_EQ(udaje.Body, INT32_MAX);
}

TEST_F(TUdajeTest, SettersWriteEvenAnUnchangedValue)
{
    udaje.SetUroven(0);
    udaje.SetZivoty(0);
    udaje.SetHadu(0);
    udaje.SetBody(0);
    // The panels are overwritten only after the first round, so the second round of equal values
    // shows that each setter repaints its panel even when the value does not change.
    okno.panely.fill("?");
    udaje.SetUroven(0);
    udaje.SetZivoty(0);
    udaje.SetMrtvych(0);
    udaje.SetBody(0);
    EXPECT_EQ(okno.panely, (std::array<std::string, 4>{"ÚROVEŇ - MAPA:  0 - ", "ŽIVOTŮ:  0",
                                                       "HADŮ:  0/0", "BODŮ:  0"}));
    // SetHadu alone must also repaint panel 2, as SetMrtvych did above.
    okno.panely[2] = "?";
    udaje.SetHadu(0);
    EXPECT_EQ(okno.panely[2], "HADŮ:  0/0");
}

TEST_F(TUdajeTest, LivesMessageTakesTheCzechPlural)
{
    // 1 takes "poslední život", exactly 2 to 4 take "Zbývají … životy", and everything else,
    // including 0, negatives and 22, takes "životů".
    const std::pair<std::int32_t, const char*> pripady[] = {
        {1, "Zbývá ti poslední život !"}, {2, "Zbývají ti 2 životy !"},
        {3, "Zbývají ti 3 životy !"},     {4, "Zbývají ti 4 životy !"},
        {5, "Zbývá ti 5 životů !"},       {0, "Zbývá ti 0 životů !"},
        {-1, "Zbývá ti -1 životů !"},     {-2, "Zbývá ti -2 životů !"},
        {22, "Zbývá ti 22 životů !"},     {INT32_MIN, "Zbývá ti -2147483648 životů !"},
    };
    for (const auto& [zivoty, text] : pripady) {
        // Set straight into the field, without SetZivoty, so TextZivotu must read the field
        // itself.
        udaje.Zivoty = zivoty;
        EXPECT_EQ(udaje.TextZivotu(), text) << zivoty;
    }
}

// Only a regular file directly in the program directory names a map; anything else leaves the
// earlier name, without a message and without touching the status line.
TEST_F(TUdajeTest, MapNamesMustNameAFileInTheProgramDirectory)
{
    adresar.Zapis("A.MAP", {1});
    adresar.Zapis("dalsi mapa.map", {1});
    std::filesystem::create_directory(adresar / "MAPY");
    // A map in a subfolder, which must not count although the file exists.
    adresar.Zapis("MAPY/B.MAP", {1});
    // A file above the program directory: reachable with "..", so it must not count.
    DocasnyAdresar jinde;
    jinde.Zapis("C.MAP", {1});
    // Builds "../<other temporary folder>/C.MAP". The assertion below confirms that this path
    // really reaches a file from adresar.
    const std::string nahoru =
        "../" + std::filesystem::path(jinde.Cesta()).parent_path().filename().string() + "/C.MAP";
    ASSERT_TRUE(std::filesystem::exists(adresar / nahoru));

    struct Pripad {
        std::string jmeno;
        std::string soubor; // the name kept; empty: not a map
    };
    const Pripad pripady[] = {
        {"A.MAP", "A.MAP"},
        {"dalsi mapa.map", "dalsi mapa.map"},
        {"a.map", "A.MAP"}, // differs in case only: the file's own name is kept
        {"DALSI MAPA.MAP", "dalsi mapa.map"},
        {"CHYBI.MAP", ""},
        {"A.MAPA", ""},
        {"MAPY", ""},
        {"mapy", ""},
        {"MAPY/B.MAP", ""},
        {adresar / "A.MAP", ""},
        {nahoru, ""},
        {".", ""},
        {"..", ""},
        {"", ""},
        {std::string("A.MAP\0B", 7), ""},
    };
    // Each round first moves both names from A.MAP to "dalsi mapa.map" and sets level 4. An
    // accepted name then visibly replaces "dalsi mapa.map", and a rejected one leaves it.
    for (const auto& p : pripady) {
        udaje.SetUroven(4);
        udaje.SetMapa("A.MAP");
        udaje.SetPrvniMapa("A.MAP");
        udaje.SetMapa("dalsi mapa.map");
        udaje.SetPrvniMapa("dalsi mapa.map");
        okno.panely.fill("?");

        udaje.SetPrvniMapa(p.jmeno);
        // SetPrvniMapa never paints a panel, whether the name is accepted or not.
        EXPECT_EQ(okno.panely, (std::array<std::string, 4>{"?", "?", "?", "?"})) << p.jmeno;
        const bool plati = !p.soubor.empty();
        EXPECT_EQ(udaje.PrvniMapa, plati ? p.soubor : "dalsi mapa.map") << p.jmeno;
        udaje.SetMapa(p.jmeno);
        EXPECT_EQ(udaje.MapaUrovne, plati ? p.soubor : "dalsi mapa.map") << p.jmeno;
        // Only an accepted SetMapa repaints panel 0, using the file's own spelling: "a.map" shows
        // "ÚROVEŇ - MAPA:  4 - A.MAP".
        EXPECT_EQ(okno.panely[0], plati ? "ÚROVEŇ - MAPA:  4 - " + p.soubor : "?") << p.jmeno;
    }
}

TEST_F(TUdajeTest, MissingMapLeavesNameAndPanelEvenAfterTheLevelChanged)
{
    adresar.Zapis("A.MAP", {1});
    udaje.SetUroven(2);
    udaje.SetMapa("A.MAP");
    EXPECT_EQ(okno.panely[0], "ÚROVEŇ - MAPA:  2 - A.MAP");
    // A direct assignment paints nothing, and the rejected SetMapa after it paints nothing either,
    // so the panel still shows level 2. Only the next accepted SetMapa shows 3.
    udaje.Uroven = 3;
    udaje.SetMapa("CHYBI.MAP");
    EXPECT_EQ(udaje.MapaUrovne, "A.MAP");
    EXPECT_EQ(okno.panely[0], "ÚROVEŇ - MAPA:  2 - A.MAP");
    udaje.SetMapa("A.MAP");
    EXPECT_EQ(okno.panely[0], "ÚROVEŇ - MAPA:  3 - A.MAP");
}

TEST_F(TUdajeTest, FirstMapNamedOnlyWhenItsFileExists)
{
    const std::array<std::string, 4> pocatecni = okno.panely;
    EXPECT_EQ(udaje.PrvniMapa, "");
    EXPECT_EQ(udaje.MapaUrovne, "");

    adresar.Zapis("UROVEN1.MAP", {1});
    // Built after UROVEN1.MAP exists, so the constructor picks it as the first map. The fixture's
    // instance saw an empty folder and kept "". Construction leaves every counter at zero, Hraje
    // false and the window untouched.
    TUdaje sMapou(okno, {adresar.Cesta()}, [] {});
    EXPECT_EQ(sMapou.PrvniMapa, "UROVEN1.MAP");
    EXPECT_EQ(sMapou.MapaUrovne, "");
    EXPECT_EQ(sMapou.Uroven, 0);
    EXPECT_EQ(sMapou.Zivoty, 0);
    EXPECT_EQ(sMapou.Hadu, 0);
    EXPECT_EQ(sMapou.Mrtvych, 0);
    EXPECT_EQ(sMapou.Body, 0);
    EXPECT_FALSE(sMapou.Hraje);
    EXPECT_EQ(okno.panely, pocatecni);
}

TEST_F(TUdajeTest, OnlyStartingPlayStartsALevel)
{
    udaje.SetHadu(3);
    udaje.SetMrtvych(2);
    okno.panely.fill("?");

    // Turning play on calls the start callback every time, even when it is already on. Turning it
    // off never calls it, and neither direction touches Mrtvych or the panels.
    udaje.SetHraje(false);
    EXPECT_FALSE(udaje.Hraje);
    EXPECT_EQ(startu, 0);
    udaje.SetHraje(true);
    EXPECT_TRUE(udaje.Hraje);
    EXPECT_EQ(startu, 1);
    udaje.SetHraje(true);
    EXPECT_EQ(startu, 2);
    udaje.SetHraje(false);
    EXPECT_FALSE(udaje.Hraje);
    EXPECT_EQ(startu, 2);
    EXPECT_EQ(udaje.Mrtvych, 2);
    EXPECT_EQ(okno.panely, (std::array<std::string, 4>{"?", "?", "?", "?"}));
}

// Players 2-4 have counters of their own; player 1's stay the panels' and also make his text.
// A game of one sends no player texts, and a new language rewrites them with panels 1 and 3.
TEST_F(TUdajeTest, PlayersTextsFollowTheirCountersAndTheLanguage)
{
    // With one player no player text is sent, even though the counters change.
    udaje.SetHracu(1, 5);
    udaje.SetZivoty(5);
    udaje.SetBody(7);
    EXPECT_EQ(okno.hraci, (std::array<std::string, 4>{}));

    udaje.SetHracu(3, 5);
    udaje.SetBody(0);
    // Index 1 is player 2 and index 2 is player 3. Player 1's text comes from the panel counters
    // set by SetZivoty and SetBody, and player 4 stays empty in a game of three.
    udaje.SetBodyHrace(2, 1234);
    udaje.SetZivotyHrace(1, 2);
    udaje.SetZivoty(4);
    EXPECT_EQ(okno.hraci, (std::array<std::string, 4>{"1: ŽIVOTŮ 4 BODŮ 0", "2: ŽIVOTŮ 2 BODŮ 0",
                                                      "3: ŽIVOTŮ 5 BODŮ 1234", ""}));
    EXPECT_EQ(okno.panely[1], "ŽIVOTŮ:  4");
    EXPECT_EQ(udaje.BodyHrace(2), 1234);

    // Only the player-text template is translated; every other text falls back to CeskyText. The
    // catalog is cleared right after PisPanel, so nothing later sees the English template.
    NastavKatalog([](const char*, const char* text, const char*, int n) {
        const std::string t = text;
        if (t == "%1: ŽIVOTŮ %2 BODŮ %3") return std::string("%1: LIVES %2 SCORE %3");
        return CeskyText(text, n);
    });
    udaje.PisPanel(3);
    NastavKatalog({});
    EXPECT_EQ(okno.hraci[2], "3: LIVES 5 SCORE 1234");

    // A new game starts everybody anew; who had a life in the last game has none in the next one
    // he does not play.
    udaje.SetHracu(2, 5);
    // Player 3 had 5 lives before this game of two, so the reset must leave him 0. Player 1 is
    // reset to 5 lives and 0 points as well.
    EXPECT_EQ(udaje.ZivotyHrace(2), 0);
    EXPECT_EQ(okno.hraci,
              (std::array<std::string, 4>{"1: ŽIVOTŮ 5 BODŮ 0", "2: ŽIVOTŮ 5 BODŮ 0", "", ""}));
    udaje.SetZivoty(4);
    udaje.SetZivotyHrace(1, 1);
    // One line per player, joined by a newline, with the same plural rule, except that 1 gives "1
    // život" rather than "poslední".
    EXPECT_EQ(udaje.TextZivotuHracu(), "Hráči 1 zbývají 4 životy.\nHráči 2 zbývá 1 život.");
}

} // namespace
} // namespace kolvar::test
