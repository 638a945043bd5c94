// The snakes of players 2-4: their tiles, and their colours told apart from every other snake and
// ring by normal eyes and by eyes without red (protanopia) or green (deuteranopia) cones.
#include "board/Obrazky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kolvar::test {
namespace {

constexpr std::uint32_t Cerna = 0x000000, Seda = 0x545454;

using Rgb = std::array<double, 3>; // linear light, 0-1
using Matice = std::array<Rgb, 3>;

double Linearni(std::uint32_t kanal)
{
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The mean light of a tile set's pixels where the mask's tile draws something: averaging light,
// not sRGB numbers, is what the eye does with pixels this small.
Rgb Prumer(const std::vector<const Dlazdice*>& dlazdice, const std::vector<const Dlazdice*>& maska)
{
    Rgb soucet{};
    int pocet = 0;
    for (std::size_t i = 0; i < dlazdice.size(); ++i)
        for (int p = 0; p < 100; ++p) {
            const std::uint32_t m = maska[i]->px[p];
            if (m == Cerna || m == Seda) continue;
            const std::uint32_t c = dlazdice[i]->px[p];
            for (int k = 0; k < 3; ++k) soucet[k] += Linearni((c >> (16 - 8 * k)) & 0xFF);
            ++pocet;
        }
    for (double& s : soucet) s /= pocet;
    return soucet;
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
constexpr Matice Normalni{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matice Protanopie{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
constexpr Matice Deuteranopie{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};

Rgb Krat(const Matice& m, const Rgb& c)
{
    Rgb r{};
    for (int i = 0; i < 3; ++i)
        r[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return r;
}

// CIELAB under D65.
Rgb Lab(const Rgb& c)
{
    constexpr Matice Xyz{{{0.4124564, 0.3575761, 0.1804375},
                          {0.2126729, 0.7151522, 0.0721750},
                          {0.0193339, 0.1191920, 0.9503041}}};
    const Rgb xyz = Krat(Xyz, c);
    constexpr Rgb Bila{0.95047, 1.0, 1.08883};
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double fx = f(xyz[0] / Bila[0]), fy = f(xyz[1] / Bila[1]), fz = f(xyz[2] / Bila[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double DeltaE2000(const Rgb& lab1, const Rgb& lab2)
{
    constexpr double pi = std::numbers::pi;
    auto rad = [](double d) { return d * pi / 180; };
    auto stup = [](double r) { return r * 180 / pi; };
    const double c1 = std::hypot(lab1[1], lab1[2]), c2 = std::hypot(lab2[1], lab2[2]);
    const double cm7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cm7 / (cm7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * lab1[1], a2 = (1 + g) * lab2[1];
    const double c1p = std::hypot(a1, lab1[2]), c2p = std::hypot(a2, lab2[2]);
    auto odstin = [&](double a, double b) {
        const double h = stup(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = odstin(a1, lab1[2]), h2 = odstin(a2, lab2[2]);
    const double dL = lab2[0] - lab1[0], dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lm = (lab1[0] + lab2[0]) / 2, cpm = (c1p + c2p) / 2;
    double hm = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hm = (h1 + h2) / 2;
        else
            hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(rad(hm - 30)) + 0.24 * std::cos(rad(2 * hm)) +
                     0.32 * std::cos(rad(3 * hm + 6)) - 0.20 * std::cos(rad(4 * hm - 63));
    const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
    const double cpm7 = std::pow(cpm, 7);
    const double rc = 2 * std::sqrt(cpm7 / (cpm7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * (lm - 50) * (lm - 50) / std::sqrt(20 + (lm - 50) * (lm - 50));
    const double sc = 1 + 0.045 * cpm, sh = 1 + 0.015 * cpm * t;
    const double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

// The eleven pieces of the snake whose pieces start at cell value v.
std::vector<const Dlazdice*> Kusy(int v)
{
    std::vector<const Dlazdice*> kusy;
    for (int kod = 0; kod < 11; ++kod) kusy.push_back(DlazdiceHodnoty(v + kod));
    return kusy;
}

struct Vzhled {
    std::string jmeno;
    Rgb barva;
    bool hrac; // player 2-4: the colours under test
};

TEST(BarvyHracuTest, PlayersSnakesDifferFromEverySnakeAndRingAlsoWithoutRedOrGreenCones)
{
    // Player 1's pieces show where a snake is drawn: none of its pixels is black or grid grey,
    // while the hollow snakes of players 2 and 4 are black in the middle.
    const auto maska = Kusy(8);
    std::vector<Vzhled> vzhledy;
    vzhledy.push_back({"player 1", Prumer(maska, maska), false});
    for (int hrac = 1; hrac < MAX_HRACU; ++hrac)
        vzhledy.push_back({"player " + std::to_string(hrac + 1),
                           Prumer(Kusy(PaletaHrace[hrac] * 11 + 8), maska), true});
    for (int paleta = 1; paleta <= 9; ++paleta)
        vzhledy.push_back({"computer palette " + std::to_string(paleta),
                           Prumer(Kusy(8 + 11 * paleta), maska), false});
    for (int kolecko : {Bonus200, Bonus500, ExtraZivot}) {
        const std::vector<const Dlazdice*> k{DlazdiceHodnoty(kolecko)};
        vzhledy.push_back({"ring " + std::to_string(kolecko), Prumer(k, k), false});
    }

    // CIEDE2000 of 10 and more is a different colour at a glance, not a shade of the same.
    constexpr double NejmensiRozdil = 10;
    const std::pair<const char*, Matice> zraky[] = {
        {"normal", Normalni}, {"protanopia", Protanopie}, {"deuteranopia", Deuteranopie}};
    for (const auto& [zrak, matice] : zraky)
        for (std::size_t i = 0; i < vzhledy.size(); ++i)
            for (std::size_t j = i + 1; j < vzhledy.size(); ++j) {
                if (!vzhledy[i].hrac && !vzhledy[j].hrac) continue;
                const double de = DeltaE2000(Lab(Krat(matice, vzhledy[i].barva)),
                                             Lab(Krat(matice, vzhledy[j].barva)));
                EXPECT_GE(de, NejmensiRozdil)
                    << zrak << ": " << vzhledy[i].jmeno << " and " << vzhledy[j].jmeno;
            }
}

TEST(BarvyHracuTest, PlayersTilesFollowThePieceGridsAndOnlyTheirValuesHaveTiles)
{
    // Every piece of players 2-4 has its snake pixels exactly where player 1's piece has them.
    for (int hrac = 1; hrac < MAX_HRACU; ++hrac)
        for (int kod = 0; kod < 11; ++kod) {
            const Dlazdice* d = DlazdiceHodnoty(PaletaHrace[hrac] * 11 + 8 + kod);
            ASSERT_NE(d, nullptr);
            const Dlazdice& vzor = *DlazdiceHodnoty(8 + kod);
            for (int p = 0; p < 100; ++p) {
                const bool had = vzor.px[p] != Cerna && vzor.px[p] != Seda;
                if (!had) {
                    EXPECT_EQ(d->px[p], vzor.px[p]) << "player " << hrac + 1 << " piece " << kod;
                }
            }
            EXPECT_NE(d->px, vzor.px);
        }
    struct Pripad {
        int od, po;
        bool dlazdice;
    };
    for (const Pripad p : {Pripad{0, 120, true}, Pripad{121, 128, false}, Pripad{129, 161, true},
                           Pripad{162, 255, false}})
        for (int v = p.od; v <= p.po; ++v) {
            EXPECT_EQ(DlazdiceHodnoty(v) != nullptr, p.dlazdice) << v;
            EXPECT_EQ(MaDlazdici(v), p.dlazdice) << v;
        }
    EXPECT_EQ(DlazdiceHodnoty(40), &Obrazky()[40]);
    // The rings and the last computer palette keep their values below the players'.
    EXPECT_GT(PRVNI_BARVA_HRACU, ExtraZivot);
}

} // namespace
} // namespace kolvar::test
