// The counters of the game in progress; every setter rewrites its status panel at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kolvar {

class Okno;

class TUdaje {
public:
    // slozkyMap: the folders a map name is looked for in, in this order, each ending in '/';
    // startUrovne runs the start of a level after SetHraje(true).
    TUdaje(Okno& okno, std::vector<std::string> slozkyMap, std::function<void()> startUrovne);

    std::int32_t Uroven = 0;
    std::int32_t Zivoty = 0;
    std::int32_t Hadu = 0;
    std::int32_t Mrtvych = 0;
    std::int32_t Body = 0;
    bool Hraje = false;
    std::string MapaUrovne;
    std::string PrvniMapa;

    void SetUroven(std::int32_t hodnota);
    void SetZivoty(std::int32_t hodnota);
    void SetHadu(std::int32_t hodnota);
    void SetMrtvych(std::int32_t hodnota);
    void SetBody(std::int32_t hodnota);
    void SetMapa(const std::string& jmeno);
    void SetPrvniMapa(const std::string& jmeno);
    void SetHraje(bool hodnota);
    std::string TextZivotu() const;
    // Writes status panel 0-3 anew, in the language now chosen.
    void PisPanel(int panel);
    // A folder searched for maps before all others, ending in '/' (empty: the current one).
    void PridejSlozkuMap(const std::string& slozka);

    // Whether a bare name names a regular file in one of the map folders.
    bool MapaExistuje(const std::string& jmeno) const;
    // The path of the map file named jmeno; when none is found, the name in the last folder,
    // so that the reader reports it there.
    std::string CestaMapy(const std::string& jmeno) const;

private:
    void PisUroven();
    void PisHady();
    void PisZivoty();
    void PisBody();

    Okno& okno_;
    std::vector<std::string> slozkyMap_;
    std::function<void()> startUrovne_;
};

} // namespace kolvar
