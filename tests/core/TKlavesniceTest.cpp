// The key queue between the window and the player's snake.
#include "HraFixture.h"

#include "snakes/TKlavesnice.h"

#include <gtest/gtest.h>

#include <vector>

namespace kolvar::test {
namespace {

// Drains the queue by calling ReadKey until it returns 0, the empty signal, so a queued key of
// value 0 would also end the loop.
std::vector<int> Vyber(TKlavesnice& k)
{
    std::vector<int> klavesy;
    while (int klavesa = k.ReadKey()) klavesy.push_back(klavesa);
    return klavesy;
}

TEST(TKlavesniceTest, ReadsInOrderThenZero)
{
    TKlavesnice k;
    // A new queue ignores AddKey, so it is switched on first or nothing would be queued.
    k.SetPovoleno(true);
    for (int klavesa : {65, 66, 67}) k.AddKey(klavesa);
    EXPECT_EQ(k.ReadKey(), 65);
    EXPECT_EQ(k.ReadKey(), 66);
    EXPECT_EQ(k.ReadKey(), 67);
    EXPECT_EQ(k.ReadKey(), 0);
    EXPECT_EQ(k.Pocet, 0);
}

TEST(TKlavesniceTest, HoldsAHundredKeysAndDropsTheRest)
{
    TKlavesnice k;
    k.SetPovoleno(true);
    // With a capacity of 100, keys 101 and 102 are dropped and Pocet stops at 100.
    for (int i = 1; i <= 102; ++i) k.AddKey(i);
    EXPECT_EQ(k.Pocet, 100);
    EXPECT_EQ(k.ReadKey(), 1);
    // After one read frees a place, 500 is queued behind 100, so first-in, first-out order holds
    // past the full point.
    k.AddKey(500); // a place is free again
    std::vector<int> ocekavano;
    for (int i = 2; i <= 100; ++i) ocekavano.push_back(i);
    ocekavano.push_back(500);
    EXPECT_EQ(Vyber(k), ocekavano);
}

TEST(TKlavesniceTest, IgnoresKeysWhileOffAndEmptiesWhenSwitchedOn)
{
    TKlavesnice k;
    k.AddKey(37);
    EXPECT_EQ(k.Pocet, 0) << "a new queue takes no keys";
    k.SetPovoleno(true);
    k.AddKey(38);
    k.AddKey(39);
    k.SetPovoleno(false);
    k.AddKey(40);
    EXPECT_EQ(k.Pocet, 2) << "switching off keeps what was queued";
    EXPECT_EQ(k.ReadKey(), 38) << "and it can still be read";
    // Key 39 was still queued; switching on again empties the queue, so ReadKey gives 0.
    k.SetPovoleno(true);
    EXPECT_EQ(k.ReadKey(), 0) << "switching on throws the rest away";
}

using FormKeyDownTest = HraFixture;

TEST_F(FormKeyDownTest, QueuesEveryKeyOnlyWhilePlayAcceptsKeys)
{
    Vytvor();
    // Key 37 is lost because play does not accept keys yet; the repeated 40 and the value 255 then
    // pass through unchanged.
    hra.FormKeyDown(37);
    hra.Klavesnice->SetPovoleno(true);
    for (int klavesa : {40, 40, 65, 255, 39}) hra.FormKeyDown(klavesa);
    EXPECT_EQ(Vyber(*hra.Klavesnice), (std::vector<int>{40, 40, 65, 255, 39}));
}

} // namespace
} // namespace kolvar::test
