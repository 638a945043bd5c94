// The network messages: each kind comes back from its bytes as it was sent, and bytes that break
// any rule (cut short, too long, a count or value out of range, a path for a map) are refused.
#include "net/Protokol.h"

#include <gtest/gtest.h>

#include <functional>

namespace kolvar::net {
namespace {

// A Start that decodes: two players with the recipient as player 1 and a random state of
// DelkaStavuNahody words. Its last word is 624, which the case at 679 shows is the highest
// accepted. It carries one map of DelkaMapy bytes, also named as the first map, and two names.
// Each refusal case changes one thing of it.
Start PlatnyStart()
{
    Start s;
    s.Ty = 1;
    s.Hracu = 2;
    s.StavNahody.assign(DelkaStavuNahody, 7);
    s.StavNahody.back() = 624;
    s.PrvniMapa = "UROVEN1.MAP";
    s.Mapy.push_back({"UROVEN1.MAP", std::vector<std::uint8_t>(DelkaMapy, 1)});
    s.Jmena = {"Jana", "Petr"};
    return s;
}

// Keys of player 2 from tick 100: five ticks, one of them KlavesaOdchodu. The other values are
// ones Dekoduj accepts, since the case that puts 'A' in their place is refused.
Klavesy PlatneKlavesy()
{
    Klavesy k;
    k.Hrac = 2;
    k.Od = 100;
    k.Tiky = {0, 37, 40, 0, KlavesaOdchodu};
    k.Mam = {105, 90, 100, 0};
    k.Potvrzeno = 90;
    k.Otisk = 0xdeadbeef;
    return k;
}

// One valid message of each kind; the round-trip test runs through all of them.
std::vector<Zprava> Platne()
{
    return {Ahoj{"1.3", VerzeProtokolu, "Žofie"},
            Odmitnuti{DuvodOdmitnuti::Plno, "1.3", VerzeProtokolu},
            Salonek{1, {{0, "Host"}, {1, "Já"}}},
            PlatnyStart(),
            PlatneKlavesy(),
            Pauza{3, true, 1234},
            Konec{DuvodKonce::Rozpor, 77},
            Odpojen{2, true}};
}

TEST(Protokol, EveryKindComesBackAsSent)
{
    for (const Zprava& z : Platne()) {
        // The round trip is checked on bytes: any field that decoding lost or changed shows up as
        // a difference when the result is encoded again.
        const auto bajty = Zakoduj(z);
        const auto zpet = Dekoduj(bajty);
        ASSERT_TRUE(zpet) << "kind " << z.index();
        EXPECT_EQ(Zakoduj(*zpet), bajty) << "kind " << z.index();
        // Cut short anywhere, or with a byte too many, it is no message.
        for (std::size_t n = 0; n < bajty.size(); ++n)
            EXPECT_FALSE(Dekoduj({bajty.data(), n})) << "kind " << z.index() << " cut to " << n;
        auto delsi = bajty;
        delsi.push_back(0);
        // A single trailing zero must also be refused: the bytes have to end exactly where the
        // message does.
        EXPECT_FALSE(Dekoduj(delsi)) << "kind " << z.index();
    }
}

TEST(Protokol, RefusesWhatBreaksARule)
{
    // Each case builds a valid message and breaks one rule of it. Zakoduj still writes the broken
    // message, so the refusal is checked on Dekoduj alone.
    const std::vector<std::pair<const char*, std::function<Zprava()>>> pripady{
        {"a map name with a folder",
         [] {
             auto s = PlatnyStart();
             s.Mapy[0].Jmeno = "../x.map";
             return Zprava{s};
         }},
        {"a first map named ..",
         [] {
             auto s = PlatnyStart();
             // ".." holds no slash, yet it is still refused as a map name.
             s.PrvniMapa = "..";
             return Zprava{s};
         }},
        {"the same map twice",
         [] {
             auto s = PlatnyStart();
             s.Mapy.push_back(s.Mapy[0]);
             return Zprava{s};
         }},
        {"a random position past the words",
         [] {
             auto s = PlatnyStart();
             // The last word of the state is a position: 624 passes, and 625 is one past the
             // words.
             s.StavNahody.back() = 625;
             return Zprava{s};
         }},
        {"one player",
         [] {
             auto s = PlatnyStart();
             s.Hracu = 1;
             // Ty goes to 0 along with the count, so only the number of players breaks a rule.
             s.Ty = 0;
             s.Jmena.resize(1);
             return Zprava{s};
         }},
        {"five players",
         [] {
             auto s = PlatnyStart();
             s.Hracu = 5;
             s.Jmena.resize(5);
             return Zprava{s};
         }},
        {"the recipient past the players",
         [] {
             auto s = PlatnyStart();
             // With Hracu 2 the recipient must be 0 or 1, so 2 is one past.
             s.Ty = 2;
             return Zprava{s};
         }},
        {"a key that is no arrow",
         [] {
             auto k = PlatneKlavesy();
             k.Tiky[1] = 'A';
             return Zprava{k};
         }},
        {"keys of a fifth player",
         [] {
             auto k = PlatneKlavesy();
             // Players count from 0, so Hrac 4 is a fifth player.
             k.Hrac = 4;
             return Zprava{k};
         }},
        {"too many ticks of keys",
         [] {
             auto k = PlatneKlavesy();
             k.Tiky.assign(NejvicTikuKlaves + 1, 0);
             return Zprava{k};
         }},
        {"ticks past the counter's end",
         [] {
             auto k = PlatneKlavesy();
             // With five ticks, starting at 0xfffffffe would run past the end of the 32-bit tick
             // counter.
             k.Od = 0xfffffffe;
             return Zprava{k};
         }},
        {"a lobby without its recipient",
         [] {
             // The recipient is 3, but the list holds player 0 only.
             return Zprava{Salonek{3, {{0, "Host"}}}};
         }},
        {"a lobby with one player twice",
         [] {
             return Zprava{Salonek{0, {{0, "A"}, {0, "B"}}}};
         }},
        {"a name that is no UTF-8",
         [] {
             return Zprava{Ahoj{"1.3", 1, "\xff\xfe"}};
         }},
        {"a name with a NUL",
         [] {
             return Zprava{Ahoj{"1.3", 1, std::string("a\0b", 3)}};
         }},
        {"a version with a control character",
         [] {
             return Zprava{Ahoj{"1.3\n", 1, "x"}};
         }},
        {"a pause by a fifth player",
         [] {
             return Zprava{Pauza{4, true}};
         }},
    };
    // Each case is encoded, then decoded, and must come back as nothing.
    for (const auto& [co, zprava] : pripady) EXPECT_FALSE(Dekoduj(Zakoduj(zprava()))) << co;
}

TEST(Protokol, RefusesBytesNoMessageHas)
{
    auto ahoj = Zakoduj(Ahoj{"1.3", 1, "x"});
    // Byte 1 is part of the game's mark, so changing it makes the bytes no message.
    ahoj[1] = 'X'; // not the game's mark
    EXPECT_FALSE(Dekoduj(ahoj));
    // Neither a lone 0 byte nor a lone 9 byte decodes.
    EXPECT_FALSE(Dekoduj(std::vector<std::uint8_t>{0}));
    EXPECT_FALSE(Dekoduj(std::vector<std::uint8_t>{9}));
    // A name's length over its cap, though the bytes are there.
    auto dlouhe = Zakoduj(Ahoj{"1.3", 1, ""});
    // The last byte of an Ahoj with an empty name is the name's length. It is set to one over
    // NejvicJmeno and followed by that many bytes, so the message is complete yet still refused.
    dlouhe.back() = NejvicJmeno + 1;
    dlouhe.insert(dlouhe.end(), NejvicJmeno + 1, 'a');
    EXPECT_FALSE(Dekoduj(dlouhe));
    // Anything over the cap is not read at all.
    std::vector<std::uint8_t> velka(NejvicBajtu + 1, 0);
    // The first byte is set to a value other than zero, so the buffer is refused for its length of
    // NejvicBajtu + 1 alone.
    velka[0] = 4;
    EXPECT_FALSE(Dekoduj(velka));
}

} // namespace
} // namespace kolvar::net
