/*
 * Ranks players by points and words the standings and the winner through the translation table.
 */
#include "game/Poradi.h"

#include "base/Preklad.h"

#include <algorithm>

namespace kolvar {

std::vector<RadekPoradi> Poradi(std::span<const std::int32_t> body)
{
    std::vector<RadekPoradi> radky;
    for (std::size_t h = 0; h < body.size(); ++h)
        radky.push_back({static_cast<int>(h), body[h], {}});
    std::stable_sort(radky.begin(), radky.end(),
                     [](const RadekPoradi& a, const RadekPoradi& b) { return a.Body > b.Body; });
    int misto = 0;
    for (std::size_t i = 0; i < radky.size(); ++i) {
        // A place changes only when the score does, so ties share it and the next place is
        // skipped: points {5, 9, 5} give player 2 first, and players 1 and 3 both second.
        if (i == 0 || radky[i].Body != radky[i - 1].Body) misto = static_cast<int>(i) + 1;
        radky[i].Text = Arg(Tr("Poradi", "%1. Hráč %2 — %3"),
                            {std::to_string(misto), std::to_string(radky[i].Hrac + 1),
                             std::to_string(radky[i].Body)});
    }
    return radky;
}

std::string NadpisPoradi(const std::vector<RadekPoradi>& poradi)
{
    if (poradi.empty()) return {};
    // Only the first two rows are compared; sorting put any tie for the best score there.
    if (poradi.size() > 1 && poradi[1].Body == poradi[0].Body)
        return Tr("Poradi", "Konec hry: nerozhodně.");
    return Arg(Tr("Poradi", "Konec hry: vyhrává hráč %1."), {std::to_string(poradi[0].Hrac + 1)});
}

} // namespace kolvar
