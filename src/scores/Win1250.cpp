#include "scores/Win1250.h"

#include <array>
#include <cstdint>

namespace kolvar {

namespace {

// The characters of bytes 0x80-0xFF; 0 where the code page defines none.
constexpr std::array<char32_t, 128> Horni{
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF8
};

void PridejUtf8(std::string& text, char32_t znak)
{
    if (znak < 0x80) {
        text += static_cast<char>(znak);
    } else if (znak < 0x800) {
        text += static_cast<char>(0xC0 | (znak >> 6));
        text += static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        // The table holds nothing beyond the Basic Multilingual Plane.
        text += static_cast<char>(0xE0 | (znak >> 12));
        text += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (znak & 0x3F));
    }
}

char BajtZnaku(char32_t znak)
{
    if (znak < 0x80) return static_cast<char>(znak);
    for (std::size_t i = 0; i < Horni.size(); ++i)
        if (Horni[i] == znak) return static_cast<char>(0x80 + i);
    return '?';
}

// The next character of a UTF-8 text, advancing i; nothing valid there gives U+FFFD.
char32_t DalsiZnak(std::string_view text, std::size_t& i)
{
    constexpr char32_t Chybny = 0xFFFD;
    const auto prvni = static_cast<std::uint8_t>(text[i++]);
    if (prvni < 0x80) return prvni;
    int pokracovacich = 0;
    char32_t znak = 0;
    char32_t nejmensi = 0;
    if ((prvni & 0xE0) == 0xC0) {
        pokracovacich = 1, znak = prvni & 0x1F, nejmensi = 0x80;
    } else if ((prvni & 0xF0) == 0xE0) {
        pokracovacich = 2, znak = prvni & 0x0F, nejmensi = 0x800;
    } else if ((prvni & 0xF8) == 0xF0) {
        pokracovacich = 3, znak = prvni & 0x07, nejmensi = 0x10000;
    } else {
        return Chybny;
    }
    for (int k = 0; k < pokracovacich; ++k) {
        if (i >= text.size() || (static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80) return Chybny;
        znak = (znak << 6) | (static_cast<std::uint8_t>(text[i++]) & 0x3F);
    }
    const bool nahradni = znak >= 0xD800 && znak <= 0xDFFF;
    if (znak < nejmensi || znak > 0x10FFFF || nahradni) return Chybny;
    return znak;
}

} // namespace

std::string Win1250NaUtf8(std::string_view bajty)
{
    std::string text;
    text.reserve(bajty.size() * 2);
    for (char c : bajty) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80) {
            text += c;
        } else {
            const char32_t znak = Horni[b - 0x80];
            PridejUtf8(text, znak != 0 ? znak : U'?');
        }
    }
    return text;
}

std::string Utf8NaWin1250(std::string_view text)
{
    std::string bajty;
    bajty.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) bajty += BajtZnaku(DalsiZnak(text, i));
    return bajty;
}

} // namespace kolvar
