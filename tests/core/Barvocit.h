// Colour as eyes see it: linear light, the simulation of missing cones (Machado, Oliveira and
// Fernandes 2009) and the CIEDE2000 difference, for the tests of the players' colours.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kolvar::test {

using Rgb = std::array<double, 3>; // linear light, 0-1
using Matice = std::array<Rgb, 3>;

// Turns an 8-bit sRGB channel into linear light: small values scale linearly and the rest follow
// the 2.4 power, e.g. 128 gives about 0.216 and 10 gives about 0.003.
inline double Linearni(std::uint32_t kanal)
{
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
constexpr Matice Normalni{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matice Protanopie{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
constexpr Matice Deuteranopie{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matice Tritanopie{{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

// Multiplies m by c row by row and clamps each result to 0-1, so a simulated colour keeps the
// range that Rgb promises.
inline Rgb Krat(const Matice& m, const Rgb& c)
{
    Rgb r{};
    for (int i = 0; i < 3; ++i)
        r[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return r;
}

// CIELAB under D65.
inline Rgb Lab(const Rgb& c)
{
    constexpr Matice Xyz{{{0.4124564, 0.3575761, 0.1804375},
                          {0.2126729, 0.7151522, 0.0721750},
                          {0.0193339, 0.1191920, 0.9503041}}};
    // Linear RGB goes to XYZ, and each axis is then divided by the white point's: (1, 1, 1) gives
    // fy = 1 and so L = 100.
    const Rgb xyz = Krat(Xyz, c);
    constexpr Rgb Bila{0.95047, 1.0, 1.08883};
    // Above 216/24389 f is the cube root; below it f is a straight line that meets the root there,
    // at 24/116, so dark colours stay smooth.
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double fx = f(xyz[0] / Bila[0]), fy = f(xyz[1] / Bila[1]), fz = f(xyz[2] / Bila[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000 (Sharma, Wu and Dalal 2005).
inline double DeltaE2000(const Rgb& lab1, const Rgb& lab2)
{
    constexpr double pi = std::numbers::pi;
    auto rad = [](double d) { return d * pi / 180; };
    auto stup = [](double r) { return r * 180 / pi; };
    const double c1 = std::hypot(lab1[1], lab1[2]), c2 = std::hypot(lab2[1], lab2[2]);
    const double cm7 = std::pow((c1 + c2) / 2, 7);
    // g raises a* for colours of low chroma: with a mean chroma near 0, g is 0.5 and a* grows by
    // half, and at large chroma g tends to 0.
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
    // The hue difference is wrapped into -180..180, e.g. hues 350 and 10 give 20; it stays 0 when
    // either colour has no chroma, since its hue is then undefined.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lm = (lab1[0] + lab2[0]) / 2, cpm = (c1p + c2p) / 2;
    double hm = h1 + h2;
    // The mean hue takes the short way round: 350 and 10 give 0. With no chroma the mean hue stays
    // the plain sum.
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hm = (h1 + h2) / 2;
        else
            hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    // The weights scale the lightness, chroma and hue differences, and rt couples chroma with hue
    // near 275 degrees; identical colours give 0.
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

} // namespace kolvar::test
