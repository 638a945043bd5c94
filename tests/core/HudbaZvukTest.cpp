// The music loop and the ring sound as the players see them: the exact calls made on them.
#include "HraFixture.h"

namespace kolvar::test {
namespace {

using Volani = std::vector<std::string>;
const Volani Znovu{"Stop", "Rewind", "Notify", "Play"};
const Volani Zastav{"Stop"};

class HudbaZvukTest : public HraFixture {
protected:
    HudbaZvukTest()
    {
        Vytvor();
        hudba.volani.clear();
        zvuk.volani.clear();
    }
};

TEST_F(HudbaZvukTest, ShowingTheWindowStartsTheMusicFromTheBeginning)
{
    hra.FormShow();
    EXPECT_EQ(hudba.volani, Znovu);
    EXPECT_TRUE(zvuk.volani.empty());
}

TEST_F(HudbaZvukTest, EndReportRestartsTheMusicOnlyWhileMarked)
{
    hra.HudbaNotify();
    EXPECT_EQ(hudba.volani, Znovu);
    hudba.volani.clear();
    okno.setItemChecked(Polozka::menuHudba, false);
    hra.HudbaNotify();
    EXPECT_EQ(hudba.volani, Zastav);
    EXPECT_TRUE(zvuk.volani.empty());
}

TEST_F(HudbaZvukTest, HudbaTogglesTheMarkAndTheLateReportDoesNotRestart)
{
    hra.FormShow();
    hudba.volani.clear();

    hra.menuHudbaClick();
    EXPECT_FALSE(okno.Zaskrtnuto(Polozka::menuHudba));
    EXPECT_EQ(hudba.volani, Zastav);
    // The report of the playback the click cut off.
    hra.HudbaNotify();
    EXPECT_EQ(hudba.volani, (Volani{"Stop", "Stop"}));

    hudba.volani.clear();
    hra.menuHudbaClick();
    EXPECT_TRUE(okno.Zaskrtnuto(Polozka::menuHudba));
    EXPECT_EQ(hudba.volani, Znovu);
}

TEST_F(HudbaZvukTest, RingSoundsFromTheStartOnlyWhileZvukyIsMarked)
{
    hra.ZvukKolecka();
    hra.ZvukKolecka();
    EXPECT_EQ(zvuk.volani, (Volani{"Rewind", "Play", "Rewind", "Play"}));

    zvuk.volani.clear();
    hra.menuZvukyClick();
    EXPECT_FALSE(okno.Zaskrtnuto(Polozka::menuZvuky));
    // A ring still sounding is not cut off.
    EXPECT_TRUE(zvuk.volani.empty());
    hra.ZvukKolecka();
    EXPECT_TRUE(zvuk.volani.empty());

    hra.menuZvukyClick();
    EXPECT_TRUE(okno.Zaskrtnuto(Polozka::menuZvuky));
    EXPECT_TRUE(zvuk.volani.empty());
    hra.ZvukKolecka();
    EXPECT_EQ(zvuk.volani, (Volani{"Rewind", "Play"}));
    EXPECT_TRUE(hudba.volani.empty());
}

} // namespace
} // namespace kolvar::test
