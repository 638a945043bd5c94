// The game's own random source: the Mersenne twister word for word, draws that do not depend on
// the standard library, and a state that can be taken and given back.
#include "base/MtNahoda.h"

#include <gtest/gtest.h>

#include <random>

namespace kolvar::test {
namespace {

TEST(MtNahoda, WordsAreTheStandardMersenneTwisters)
{
    for (const std::uint32_t zarodek : {1u, 5489u, 0xFFFFFFFFu}) {
        MtNahoda nahoda(zarodek);
        std::mt19937 vzor(zarodek);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(nahoda.Slovo(), vzor()) << zarodek << " " << i;
    }
}

// Fixed results: a recording made by any build draws these, whatever library the build has.
TEST(MtNahoda, DrawsAreTheGamesOwn)
{
    MtNahoda nahoda(5489);
    std::vector<int> tahy;
    for (const int n : {10, 256, 9, 60, 36, 30, 1, 0, 2147483647}) tahy.push_back(nahoda.Random(n));
    // The first words of MT19937 from 5489 are 3499211612, 581869302, 3890346734, 3586334585,
    // 545404204, 4161255391, 3922919429, 949333985: each draw is its word modulo n, and
    // Random(0) takes no word.
    EXPECT_EQ(tahy, (std::vector<int>{2, 246, 2, 5, 28, 1, 0, 0, 949333985}));
}

TEST(MtNahoda, StateGivenBackDrawsTheSameAndAForeignOneIsRefused)
{
    MtNahoda a(77);
    for (int i = 0; i < 700; ++i) a.Random(100); // past a turn of the twister
    const auto stav = a.Stav();
    EXPECT_EQ(stav.front(), 77u);
    MtNahoda b(1);
    ASSERT_TRUE(b.ObnovStav(stav));
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Random(1000 + i), b.Random(1000 + i));
    b.Randomize(); // starts again from the restored starting value
    EXPECT_EQ(b.Stav(), MtNahoda(77).Stav());

    MtNahoda c(3);
    const auto predtim = c.Stav();
    auto kratky = stav;
    kratky.pop_back();
    auto mimo = stav;
    mimo.back() = MtNahoda::N + 1;
    // A state that gives only zeros: a draw waiting for a free cell would wait for ever.
    std::vector<std::uint32_t> nuly(MtNahoda::N + 2, 0);
    nuly[1] = 0x7FFFFFFF;
    for (const auto& spatny : {std::vector<std::uint32_t>{}, kratky, mimo, nuly}) {
        EXPECT_FALSE(c.ObnovStav(spatny));
        EXPECT_EQ(c.Stav(), predtim);
    }
}

} // namespace
} // namespace kolvar::test
