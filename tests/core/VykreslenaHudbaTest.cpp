// The game's music is streamed from its rendering, found by the MIDI file's fingerprint: the build
// ships the rendering of the very file it ships, and a replaced file finds none.
#include "base/VykreslenaHudba.h"
#include "base/MediaSoubor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace kolvar;

TEST(VykreslenaHudba, TheShippedMusicHasItsRenderingAndAChangedFileHasNone)
{
    const char* bin = std::getenv("KOLVAR_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    const std::string midi = std::string(bin) + "/GMNUTRAC.MID";
    std::string chyba;
    auto data = PrectiMediaSoubor(midi, chyba);
    ASSERT_TRUE(data) << chyba;

    const std::string vykresleni = VykreslenaHudba(midi, *data);
    EXPECT_EQ(vykresleni.substr(0, midi.size() - 4), midi.substr(0, midi.size() - 4));
    const auto zvuk = PrectiMediaSoubor(vykresleni, chyba);
    ASSERT_TRUE(zvuk) << vykresleni << ": " << chyba;
    EXPECT_EQ(zvuk->substr(0, 4), "fLaC");

    // One changed byte, one byte more: another file, another name.
    std::string zmeneny = *data;
    zmeneny[zmeneny.size() / 2] ^= 1;
    EXPECT_NE(VykreslenaHudba(midi, zmeneny), vykresleni);
    EXPECT_NE(VykreslenaHudba(midi, *data + '\0'), vykresleni);
}
