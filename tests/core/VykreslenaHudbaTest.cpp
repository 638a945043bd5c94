// The game's music is streamed from its rendering, found by the MIDI file's fingerprint: the build
// ships the rendering of the very file it ships, and a replaced file finds none. A damaged
// rendering is told apart from a whole one by the frames it really holds.
#include "base/VykreslenaHudba.h"
#include "base/DelkaFlac.h"
#include "base/DelkaMidi.h"
#include "base/MediaSoubor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string_view>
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

// A rendering cut short still states its whole length in its header: what counts is the last
// frame it really holds, which must be the end of the MIDI file's sequence.
TEST(VykreslenaHudba, ItsFramesReachTheEndOfTheSequenceAndACutCopyIsToldApart)
{
    const char* bin = std::getenv("KOLVAR_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    const std::string midi = std::string(bin) + "/GMNUTRAC.MID";
    std::string chyba;
    const auto data = PrectiMediaSoubor(midi, chyba);
    ASSERT_TRUE(data) << chyba;
    const auto flac = PrectiMediaSoubor(VykreslenaHudba(midi, *data), chyba);
    ASSERT_TRUE(flac) << chyba;
    const double sekund = DelkaMidi(*data);
    ASSERT_GT(sekund, 10);

    // The first bytes and the last 64 KiB of a copy cut to n bytes, as the game reads them.
    auto delka = [&](const std::string& kopie) {
        const std::size_t konec = std::min<std::size_t>(kopie.size(), 64 * 1024);
        return DelkaFlac(kopie.substr(0, std::min<std::size_t>(kopie.size(), 42)),
                         std::string_view(kopie).substr(kopie.size() - konec));
    };
    EXPECT_NEAR(delka(*flac), sekund, 0.001);

    struct Pripad {
        const char* nazev;
        std::string kopie;
        double nejvic; // seconds it may seem to hold
    };
    std::mt19937 nahoda(7);
    std::string nahodne(flac->size(), '\0');
    for (char& c : nahodne) c = static_cast<char>(nahoda());
    std::string bezKonce = *flac;
    std::fill(bezKonce.end() - 100'000, bezKonce.end(), '\0');
    const Pripad pripady[] = {
        {"cut to 100 bytes", flac->substr(0, 100), 0.1}, // the first frame's header at most
        {"cut to 8 KiB", flac->substr(0, 8192), 1.0},
        {"cut in half", flac->substr(0, flac->size() / 2), sekund * 0.6},
        {"its last 20 KiB cut", flac->substr(0, flac->size() - 20 * 1024), sekund - 0.1},
        {"its end zeroed", bezKonce, sekund - 0.5},
        {"random bytes", nahodne, -1},
        {"its header over random bytes", flac->substr(0, 42) + nahodne, -1},
        {"empty", std::string(), -1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const double d = delka(p.kopie);
        EXPECT_LE(d, p.nejvic);
        // The game falls back to live synthesis below the sequence's length less 0.1 s.
        EXPECT_LT(d, sekund - 0.1);
    }
}

// Damage inside the rendering, where its length still looks whole: the whole stream is checked
// frame by frame before the game trusts it.
TEST(VykreslenaHudba, DamageAnywhereInsideIsFound)
{
    const char* bin = std::getenv("KOLVAR_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    const std::string midi = std::string(bin) + "/GMNUTRAC.MID";
    std::string chyba;
    const auto data = PrectiMediaSoubor(midi, chyba);
    ASSERT_TRUE(data) << chyba;
    const auto flac = PrectiMediaSoubor(VykreslenaHudba(midi, *data), chyba);
    ASSERT_TRUE(flac) << chyba;
    EXPECT_TRUE(FlacCely(*flac));

    const std::size_t n = flac->size();
    auto zmen = [&](std::size_t od, std::size_t pocet, char bajt) {
        std::string k = *flac;
        std::fill_n(k.begin() + static_cast<std::ptrdiff_t>(od), pocet, bajt);
        return k;
    };
    const std::size_t konec = 64 * 1024;
    const struct {
        const char* nazev;
        std::string kopie;
    } pripady[] = {
        {"its middle half zeroed", zmen(n / 4, n / 2, '\0')},
        {"the first half, then the last 64 KiB", flac->substr(0, n / 2) + flac->substr(n - konec)},
        {"one byte flipped in the middle", zmen(n / 2, 1, char((*flac)[n / 2] ^ 0x10))},
        {"one byte flipped in the last frame", zmen(n - 3, 1, char((*flac)[n - 3] ^ 1))},
        {"a frame left out", flac->substr(0, n / 3) + flac->substr(n / 3 + 20000)},
        {"a byte more at the end", *flac + 'x'},
        {"cut by one byte", flac->substr(0, n - 1)},
        {"its header alone", flac->substr(0, 8192)},
        {"empty", std::string()},
    };
    for (const auto& p : pripady) EXPECT_FALSE(FlacCely(p.kopie)) << p.nazev;
}
