#include "game/SnimekHry.h"

#include "base/Nahoda.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/TMainForm.h"
#include "snakes/Hriste.h"
#include "snakes/TCPU1.h"
#include "snakes/TCPU2.h"
#include "snakes/TCPU3.h"
#include "snakes/THrac.h"
#include "snakes/TKlavesnice.h"

#include <memory>

namespace kolvar {

namespace {

class Fnv {
public:
    void Bajty(const void* data, std::size_t pocet)
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < pocet; ++i) {
            h_ ^= b[i];
            h_ *= 16777619u;
        }
    }
    // Integers as their little-endian bytes, so that the fingerprint is the same on any machine.
    void Cislo(std::int64_t n)
    {
        std::uint8_t b[8];
        for (int i = 0; i < 8; ++i)
            b[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(n) >> (8 * i));
        Bajty(b, sizeof b);
    }
    void Text(const std::string& s)
    {
        Cislo(static_cast<std::int64_t>(s.size()));
        Bajty(s.data(), s.size());
    }
    std::uint32_t Hodnota() const { return h_; }

private:
    std::uint32_t h_ = 2166136261u;
};

} // namespace

SnimekHry SnimekHry::Uloz(const TMainForm& hra)
{
    SnimekHry s;
    s.hraProbiha_ = hra.hraProbiha_;
    s.chybejicichHadu_ = hra.chybejicichHadu_;
    s.pocetHracu_ = hra.pocetHracu_;
    if (const TUdaje* u = hra.Udaje.get()) {
        s.uroven_ = u->Uroven;
        s.zivoty_ = u->Zivoty;
        s.hadu_ = u->Hadu;
        s.mrtvych_ = u->Mrtvych;
        s.body_ = u->Body;
        s.hraje_ = u->Hraje;
        s.mapaUrovne_ = u->MapaUrovne;
        s.prvniMapa_ = u->PrvniMapa;
        s.hracu_ = u->Hracu;
        s.hracuVUrovni_ = u->HracuVUrovni;
        s.bodujeVUrovni_ = u->BodujeVUrovni;
        s.zivotyHracu_ = u->zivoty_;
        s.bodyHracu_ = u->body_;
    }
    if (const TMapa* m = hra.Mapa.get()) {
        s.pole_ = m->Pole;
        s.kopie_ = m->Kopie;
        s.dalsiMapa_ = m->DalsiMapa;
    }
    for (const THad* had = hra.Hrac.get(); had != nullptr; had = had->Dalsi.get()) {
        Druh druh = Druh::Hrac;
        if (dynamic_cast<const TCPU1*>(had))
            druh = Druh::CPU1;
        else if (dynamic_cast<const TCPU2*>(had))
            druh = Druh::CPU2;
        else if (dynamic_cast<const TCPU3*>(had))
            druh = Druh::CPU3;
        s.hadi_.push_back({druh, had->Stav()});
    }
    for (int h = 0; h < MAX_HRACU; ++h)
        if (const TKlavesnice* k = hra.KlavesniceHrace(h))
            s.fronty_[h] = {k->Klavesy, k->Pocet, k->Povoleno};
    s.nahoda_ = hra.nahoda_.Stav();
    return s;
}

bool SnimekHry::Obnov(TMainForm& hra) const
{
    if (!hra.Udaje || !hra.Mapa || !hra.hriste_) return false;
    if (!hra.nahoda_.ObnovStav(nahoda_)) return false;
    hra.hraProbiha_ = hraProbiha_;
    hra.chybejicichHadu_ = chybejicichHadu_;
    hra.pocetHracu_ = pocetHracu_;

    TUdaje& u = *hra.Udaje;
    u.Uroven = uroven_;
    u.Zivoty = zivoty_;
    u.Hadu = hadu_;
    u.Mrtvych = mrtvych_;
    u.Body = body_;
    u.Hraje = hraje_;
    u.MapaUrovne = mapaUrovne_;
    u.PrvniMapa = prvniMapa_;
    u.Hracu = hracu_;
    u.HracuVUrovni = hracuVUrovni_;
    u.BodujeVUrovni = bodujeVUrovni_;
    u.zivoty_ = zivotyHracu_;
    u.body_ = bodyHracu_;

    // A cell that has not changed keeps its tile on the screen.
    TMapa& m = *hra.Mapa;
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y)
            if (m.Data(x, y) != pole_[TMapa::Index(x, y)])
                m.Nastav(x, y, pole_[TMapa::Index(x, y)]);
    m.Kopie = kopie_;
    m.DalsiMapa = dalsiMapa_;

    for (int h = 0; h < MAX_HRACU; ++h)
        if (TKlavesnice* k = hra.KlavesniceHrace(h)) {
            k->Klavesy = fronty_[h].Klavesy;
            k->Pocet = fronty_[h].Pocet;
            k->Povoleno = fronty_[h].Povoleno;
        }

    hra.ZrusHady();
    Hriste& hriste = *hra.hriste_;
    THad* posledni = nullptr;
    for (const Had& h : hadi_) {
        std::unique_ptr<THad> had;
        switch (h.druh) {
        case Druh::Hrac: {
            TKlavesnice* k = hra.KlavesniceHrace(h.stav.CisloHrace);
            if (!k) continue;
            had = std::make_unique<THrac>(hriste, h.stav, *k);
            hriste.Hraci[static_cast<std::size_t>(h.stav.CisloHrace)] = had.get();
            break;
        }
        case Druh::CPU1: had = std::make_unique<TCPU1>(hriste, h.stav); break;
        case Druh::CPU2: had = std::make_unique<TCPU2>(hriste, h.stav); break;
        case Druh::CPU3: had = std::make_unique<TCPU3>(hriste, h.stav); break;
        }
        THad* novy = had.get();
        if (posledni)
            posledni->Dalsi = std::move(had);
        else
            hra.Hrac = std::move(had);
        posledni = novy;
    }
    for (int panel = 0; panel < 4; ++panel) u.PisPanel(panel);
    return true;
}

std::uint32_t SnimekHry::Otisk() const
{
    Fnv f;
    for (const std::int64_t n :
         {std::int64_t{hraProbiha_}, std::int64_t{chybejicichHadu_}, std::int64_t{pocetHracu_},
          std::int64_t{uroven_}, std::int64_t{zivoty_}, std::int64_t{hadu_}, std::int64_t{mrtvych_},
          std::int64_t{body_}, std::int64_t{hraje_}, std::int64_t{hracu_},
          std::int64_t{hracuVUrovni_}})
        f.Cislo(n);
    f.Text(mapaUrovne_);
    f.Text(prvniMapa_);
    for (int h = 0; h < MAX_HRACU; ++h) {
        f.Cislo(bodujeVUrovni_[h]);
        f.Cislo(zivotyHracu_[h]);
        f.Cislo(bodyHracu_[h]);
        const Fronta& k = fronty_[h];
        f.Cislo(k.Povoleno);
        f.Cislo(k.Pocet);
        for (int i = 1; i <= k.Pocet && i < 101; ++i) f.Cislo(k.Klavesy[i]);
    }
    f.Bajty(pole_.data(), pole_.size());
    f.Text(dalsiMapa_);
    for (const Had& h : hadi_) {
        const StavHada& s = h.stav;
        for (const std::int64_t n :
             {std::int64_t(h.druh), std::int64_t{s.X}, std::int64_t{s.Y}, std::int64_t{s.Smer},
              std::int64_t{s.Barva}, std::int64_t{s.Inteligence}, std::int64_t{s.CisloHrace},
              std::int64_t{s.Narazil}})
            f.Cislo(n);
    }
    for (const std::uint32_t w : nahoda_) f.Cislo(w);
    return f.Hodnota();
}

} // namespace kolvar
