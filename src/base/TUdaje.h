// The counters of the game in progress; every setter rewrites its status panel at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kolvar {

class Okno;

class TUdaje {
public:
    // startUrovne runs the start of a level after SetHraje(true).
    TUdaje(Okno& okno, std::string adresar, std::function<void()> startUrovne);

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

    // Whether a bare name names a regular file in the program directory.
    bool MapaExistuje(const std::string& jmeno) const;

private:
    void PisUroven();
    void PisHady();

    Okno& okno_;
    std::string adresar_;
    std::function<void()> startUrovne_;
};

} // namespace kolvar
