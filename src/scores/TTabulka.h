// The in-memory copy of KOLVAR.TOP: the five best results, best first.
#pragma once

#include "base/ZamekSouboru.h"
#include "scores/TZaznam.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kolvar {

class Okno;

class TTabulka {
public:
    // adresar: the player's folder, with its trailing '/'; empty when there is none, and then
    // nothing is read or written (the placeholders stand in). stareTabulky: where earlier installs
    // kept the table; the first that can be read is copied into the player's folder when that
    // has none yet.
    TTabulka(Okno& okno, std::string adresar, std::vector<std::string> stareTabulky = {});

    std::array<TZaznam, 6> Zaznamy{}; // indexed 1-5

    // Reads the file, names still scrambled. Without a file (nor an old one to copy) the five
    // placeholder entries stand in, silently: that is a first start. Any other failure is
    // reported (1004) and leaves the placeholders too.
    void Load();
    // Reads the file once more, without a box: false, and the entries as they were, when it
    // cannot be read.
    bool NactiZnovu();
    // Writes the table, names scrambled by the caller, making the player's folder if need be;
    // a failure is reported (1005).
    void Save();
    // Held from reading the file again to the end of the save, beside the table too (the
    // recordings and their index), so that no other game writes in between. Taken on the lock
    // file JmenoZamku, which no save replaces, and on the table file for games of earlier
    // versions. The player's folder is made first.
    ZamekSouboru Zamkni() const;
    // Reports (1005) a save left undone because the file could not be locked (system error
    // number cislo, e.g. a pipe under the name); a save is never made without the lock.
    void NelzeZamknout(int cislo);

    // Scrambles or unscrambles the names: the same operation both ways.
    void XORData();
    TZaznam Zaznam(int i) const { return Zaznamy[i]; }
    bool BudeVTabulce(std::int32_t body) const;
    // Inserts below every entry with the same score; the old fifth drops out.
    void VlozZaznam(const TZaznam& z);

    static constexpr const char* JmenoSouboru = "KOLVAR.TOP";
    static constexpr const char* JmenoZamku = "KOLVAR.TOP.lock";
    // Every significant name byte in the file is XORed with it.
    static constexpr std::uint8_t KlicJmen = 0xA7;
    static constexpr std::size_t VelikostZaznamu = 268;
    static constexpr std::size_t VelikostSouboru = 5 * VelikostZaznamu;

private:
    std::string Cesta() const { return adresar_ + JmenoSouboru; }
    void Precti();
    void Nahlas(int kod, const char* text);
    void Rozloz(const std::vector<std::uint8_t>& data);
    void Zastupci();
    bool PrevezmiStarou();

    Okno& okno_;
    std::string adresar_;
    std::vector<std::string> stareTabulky_;
};

} // namespace kolvar
