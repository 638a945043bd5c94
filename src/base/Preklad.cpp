#include "base/Preklad.h"

#include <array>
#include <mutex>

namespace kolvar {

namespace {

std::mutex zamek;
Katalog katalog;

// Czech has three plural forms: 1; 2 to 4; the rest (0 and 5 on). The game's own catalogue holds
// the same forms; this table serves the rules without it.
struct CeskeTvary {
    std::string_view text;
    std::array<std::string_view, 3> tvary;
};
constexpr std::array<CeskeTvary, 2> Tvary{{
    {"Zbývá ti %n životů !",
     {"Zbývá ti poslední život !", "Zbývají ti %n životy !", "Zbývá ti %n životů !"}},
    {"Hráči %1 zbývá %n životů.",
     {"Hráči %1 zbývá %n život.", "Hráči %1 zbývají %n životy.", "Hráči %1 zbývá %n životů."}},
}};

std::string NahradN(std::string_view text, int n)
{
    std::string s(text);
    for (auto i = s.find("%n"); i != std::string::npos; i = s.find("%n", i + 1))
        s.replace(i, 2, std::to_string(n));
    return s;
}

} // namespace

void NastavKatalog(Katalog novy)
{
    const std::lock_guard<std::mutex> z(zamek);
    katalog = std::move(novy);
}

std::string CeskyText(const char* text, int n)
{
    if (n < 0) return text;
    for (const auto& t : Tvary) {
        if (t.text != text) continue;
        const int tvar = n == 1 ? 0 : (n >= 2 && n <= 4 ? 1 : 2);
        return NahradN(t.tvary[tvar], n);
    }
    return NahradN(text, n);
}

std::string Tr(const char* kontext, const char* text, const char* poznamka, int n)
{
    Katalog k;
    {
        const std::lock_guard<std::mutex> z(zamek);
        k = katalog;
    }
    if (k) return k(kontext, text, poznamka, n);
    return CeskyText(text, n);
}

std::string Arg(std::string_view vzor, std::initializer_list<std::string_view> hodnoty)
{
    // One pass, so that an argument holding "%2" is never replaced in turn.
    std::string vysledek;
    for (std::size_t i = 0; i < vzor.size(); ++i) {
        if (vzor[i] == '%' && i + 1 < vzor.size() && vzor[i + 1] >= '1' && vzor[i + 1] <= '9') {
            const auto cislo = static_cast<std::size_t>(vzor[i + 1] - '1');
            if (cislo < hodnoty.size()) {
                vysledek += *(hodnoty.begin() + cislo);
                ++i;
                continue;
            }
        }
        vysledek += vzor[i];
    }
    return vysledek;
}

} // namespace kolvar
