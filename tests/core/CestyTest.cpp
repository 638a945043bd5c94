// Finding a map by its bare name over the player's and the data folder, and making the player's
// folder.
#include "DocasnyAdresar.h"

#include "base/Cesty.h"
#include "base/ChybaSouboru.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kolvar::test {
namespace {

namespace fs = std::filesystem;

TEST(NajdiSouborTest, PlayersFolderFirstThenDataThenIgnoringLetterCase)
{
    DocasnyAdresar hrac, data;
    for (const char* j : {"SPOLECNA.MAP", "moje.map", "Obe.map"}) hrac.Zapis(j, {1});
    for (const char* j : {"SPOLECNA.MAP", "UROVEN2.MAP", "OBE.MAP", "Dva.map", "DVA.MAP",
                          "adresar.map", "\xC4\x8C.MAP" /* Č */})
        data.Zapis(j, {1});
    fs::create_directory(hrac / "ADRESAR.MAP"); // no file, whatever its name
    const std::vector<std::string> slozky{hrac.Cesta(), data.Cesta()};

    struct Pripad {
        std::string jmeno;
        std::string cesta; // empty: none
    };
    const Pripad pripady[] = {
        {"SPOLECNA.MAP", hrac / "SPOLECNA.MAP"},
        {"UROVEN2.MAP", data / "UROVEN2.MAP"},
        {"uroven2.map", data / "UROVEN2.MAP"},
        {"moje.map", hrac / "moje.map"},
        {"MOJE.MAP", hrac / "moje.map"},
        // The exact name in any folder before a name of another case in the player's.
        {"OBE.MAP", data / "OBE.MAP"},
        {"obe.map", hrac / "Obe.map"},
        // Two names that differ in case only: the same one each time.
        {"dva.map", data / "DVA.MAP"},
        {"ADRESAR.MAP", data / "adresar.map"},
        // Only the Latin letters have a case here: other bytes must match as they are.
        {"\xC4\x8C.MAP", data / "\xC4\x8C.MAP"},
        {"\xC4\x8D.map", ""},
        {"UROVEN2.MA", ""},
        {"UROVEN2.MAPA", ""},
        // Bare names only.
        {"../" + fs::path(data.Cesta()).parent_path().filename().string() + "/UROVEN2.MAP", ""},
        {data / "UROVEN2.MAP", ""},
        {".", ""},
        {"..", ""},
        {"", ""},
        {std::string("UROVEN2.MAP\0", 12), ""},
    };
    for (const Pripad& p : pripady) {
        const auto cesta = NajdiSoubor(slozky, p.jmeno);
        EXPECT_EQ(cesta.value_or(""), p.cesta) << p.jmeno;
    }
    // A folder that is not there is passed over.
    EXPECT_EQ(NajdiSoubor({hrac / "nic/", data.Cesta()}, "uroven2.map"), data / "UROVEN2.MAP");
}

TEST(VytvorSlozkuTest, MakesEveryMissingFolderAndRefusesAFileInTheWay)
{
    DocasnyAdresar koren;
    VytvorSlozku(koren / "a/b/c/");
    VytvorSlozku(koren / "a/b/c"); // there already: fine
    EXPECT_TRUE(fs::is_directory(koren / "a/b/c"));
    EXPECT_EQ(fs::status(koren / "a/b").permissions(), fs::perms::owner_all);

    koren.Zapis("soubor", {1});
    try {
        VytvorSlozku(koren / "soubor/kolvar/");
        FAIL() << "a folder was made below a file";
    } catch (const ChybaSouboru& e) {
        EXPECT_STREQ(e.what(), "Neplatné jméno souboru");
    }
    EXPECT_EQ(koren.Precti("soubor"), std::vector<unsigned char>{1});
}

} // namespace
} // namespace kolvar::test
