/*
 * Keeps one way of steering per player, always four distinct values, and at game time resolves
 * which way each of the first players actually gets, given how many controllers are attached.
 * SetVolba keeps the values distinct by swapping, Prirazeni fills the gaps left by missing
 * controllers, and Hrac looks a way up in that result. Text and ZTextu carry the choices through
 * the settings.
 */
#include "ui/settings/Rizeni.h"

#include <QStringList>

#include <algorithm>

namespace kolvar {

// Sipky 0, Wasd 1, Ovladac 2 and Ovladac + 1 = 3 give the text "0,1,2,3".
Rizeni::Rizeni() : volby_{Sipky, Wasd, Ovladac, Ovladac + 1} {}

void Rizeni::SetVolba(int hrac, int zpusob)
{
    if (hrac < 0 || hrac >= MaxHracu || zpusob < 0 || zpusob >= Ovladac + MaxHracu) return;
    // Swap: the holder of zpusob takes hrac's old way; from {0,1,2,3}, SetVolba(0, 1) gives
    // {1,0,2,3}.
    for (int& v : volby_)
        if (v == zpusob) v = volby_[hrac];
    volby_[hrac] = zpusob;
}

std::array<int, Rizeni::MaxHracu> Rizeni::Prirazeni(int hracu, int ovladacu) const
{
    std::array<int, MaxHracu> p;
    p.fill(-1);
    std::array<bool, Ovladac + MaxHracu> obsazeno{};
    hracu = std::clamp(hracu, 0, MaxHracu);
    for (int h = 0; h < hracu; ++h) {
        const int v = volby_[h];
        // With volby {0,1,3,2}, four players and one controller: 3 - 2 = 1 is not below 1, so
        // player 2 waits.
        if (v < Ovladac || v - Ovladac < ovladacu) {
            p[h] = v;
            obsazeno[v] = true;
        }
    }
    // Controllers go to the players without one in the order they were plugged in.
    int volny = Ovladac;
    for (int h = 0; h < hracu; ++h) {
        if (p[h] >= 0) continue;
        while (volny - Ovladac < ovladacu && volny < Ovladac + MaxHracu && obsazeno[volny]) ++volny;
        // In that example controller 2 is taken, so the scan stops and player 2 stays -1.
        if (volny - Ovladac >= ovladacu || volny >= Ovladac + MaxHracu) break;
        p[h] = volny;
        obsazeno[volny] = true;
    }
    return p;
}

int Rizeni::Hrac(int zpusob, int hracu, int ovladacu) const
{
    const auto p = Prirazeni(hracu, ovladacu);
    for (int h = 0; h < std::clamp(hracu, 0, MaxHracu); ++h)
        if (p[h] == zpusob) return h;
    return -1;
}

QString Rizeni::Text() const
{
    QStringList casti;
    for (int v : volby_) casti << QString::number(v);
    return casti.join(',');
}

bool Rizeni::ZTextu(const QString& text)
{
    const QStringList casti = text.split(',');
    if (casti.size() != MaxHracu) return false;
    std::array<int, MaxHracu> volby{};
    std::array<bool, Ovladac + MaxHracu> videno{};
    for (int h = 0; h < MaxHracu; ++h) {
        bool ok = false;
        const int v = casti[h].trimmed().toInt(&ok);
        // Only when all four parts pass is volby_ replaced; a duplicate such as "0,0,2,3" leaves
        // it unchanged.
        if (!ok || v < 0 || v >= Ovladac + MaxHracu || videno[v]) return false;
        videno[v] = true;
        volby[h] = v;
    }
    volby_ = volby;
    return true;
}

} // namespace kolvar
