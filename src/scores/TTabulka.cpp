#include "scores/TTabulka.h"

#include "base/Cesty.h"
#include "base/ErrorMsg.h"
#include "base/Okno.h"
#include "base/Soubor.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <exception>
#include <vector>

namespace kolvar {

namespace {

// The name of the entries that stand in for an unreadable file, kept scrambled like a name in
// the file: the caller's XORData after Load turns it into the plain text "Neobsazeno".
constexpr std::array<std::uint8_t, 11> ZastupneJmeno = [] {
    constexpr char text[] = "Neobsazeno";
    std::array<std::uint8_t, 11> jmeno{10};
    for (int i = 0; i < 10; ++i)
        jmeno[i + 1] = static_cast<std::uint8_t>(text[i]) ^ TTabulka::KlicJmen;
    return jmeno;
}();

// Little-endian fields, whatever the machine's own order.
void ZapisCislo(std::uint8_t* kam, std::uint64_t hodnota, int bajtu)
{
    for (int i = 0; i < bajtu; ++i) kam[i] = static_cast<std::uint8_t>(hodnota >> (8 * i));
}

std::uint64_t PrectiCislo(const std::uint8_t* odkud, int bajtu)
{
    std::uint64_t hodnota = 0;
    for (int i = 0; i < bajtu; ++i) hodnota |= std::uint64_t{odkud[i]} << (8 * i);
    return hodnota;
}

} // namespace

TTabulka::TTabulka(Okno& okno, std::string adresar, std::vector<std::string> stareTabulky)
    : okno_(okno), adresar_(std::move(adresar)), stareTabulky_(std::move(stareTabulky))
{
}

void TTabulka::Nahlas(int kod, const char* text)
{
    ErrorMsg(okno_, kod, TextChybySouboru(text, JmenoSouboru));
}

void TTabulka::Zastupci()
{
    // Each entry gets the moment it was filled.
    for (int i = 1; i <= 5; ++i) {
        TZaznam& z = Zaznamy[i];
        std::copy(ZastupneJmeno.begin(), ZastupneJmeno.end(), z.Jmeno.begin());
        z.Body = 0;
        z.Datum = okno_.now();
    }
}

void TTabulka::Rozloz(const std::vector<std::uint8_t>& data)
{
    for (int i = 1; i <= 5; ++i) {
        const std::uint8_t* zaznam = data.data() + (i - 1) * VelikostZaznamu;
        TZaznam& z = Zaznamy[i];
        std::copy_n(zaznam, z.Jmeno.size(), z.Jmeno.begin());
        z.Body = static_cast<std::int32_t>(PrectiCislo(zaznam + 256, 4));
        z.Datum = std::bit_cast<double>(PrectiCislo(zaznam + 260, 8));
    }
}

void TTabulka::Precti()
{
    // Opened for writing as well, as the original did: a read-only file does not load.
    Rozloz(PrectiSoubor(Cesta(), VelikostSouboru, Pristup::CteniZapis));
}

// The old table is only read, never moved or changed: an earlier install may still use it.
// One that cannot be read is passed over; the player's table then starts afresh. The copy is
// written under the table's lock and only while there is still no table: a game started at the
// same moment may have copied it and saved a result since, which is then read instead. A failed
// copy keeps the old entries for this time; the next save reports what stands in its way.
bool TTabulka::PrevezmiStarou()
{
    for (const std::string& stara : stareTabulky_) {
        std::vector<std::uint8_t> data;
        try {
            data = PrectiSoubor(stara, VelikostSouboru, Pristup::Cteni);
        } catch (const std::exception&) {
            continue;
        }
        bool jeTabulka = false;
        try {
            const ZamekSouboru zamek = Zamkni();
            if (zamek.Drzen()) {
                jeTabulka = !NicTamNeni(Cesta());
                if (!jeTabulka) ZapisSoubor(Cesta(), data);
            }
        } catch (const std::exception&) {
        }
        if (jeTabulka)
            Precti();
        else
            Rozloz(data);
        return true;
    }
    return false;
}

void TTabulka::Load()
{
    // No player's folder: nothing is kept, and nothing is read from the current folder either.
    if (adresar_.empty()) {
        Zastupci();
        return;
    }
    try {
        if (!NicTamNeni(Cesta())) {
            Precti();
            return;
        }
        if (PrevezmiStarou()) return;
    } catch (const std::exception& e) {
        Nahlas(1004, e.what());
        Zastupci(); // after the box is closed
        return;
    }
    Zastupci(); // the first start: nothing to report
}

ZamekSouboru TTabulka::Zamkni() const
{
    try {
        VytvorSlozku(adresar_);
    } catch (const std::exception&) {
        // Without the folder there is no lock; the save reports why.
    }
    return ZamekSouboru(Cesta(), adresar_ + JmenoZamku);
}

bool TTabulka::NactiZnovu()
{
    try {
        Precti();
        return true;
    } catch (const ChybaSouboru&) {
        return false;
    }
}

void TTabulka::Save()
{
    if (adresar_.empty()) return;
    try {
        std::vector<std::uint8_t> data(VelikostSouboru);
        for (int i = 1; i <= 5; ++i) {
            std::uint8_t* zaznam = data.data() + (i - 1) * VelikostZaznamu;
            const TZaznam& z = Zaznamy[i];
            std::copy(z.Jmeno.begin(), z.Jmeno.end(), zaznam);
            ZapisCislo(zaznam + 256, static_cast<std::uint32_t>(z.Body), 4);
            ZapisCislo(zaznam + 260, std::bit_cast<std::uint64_t>(z.Datum), 8);
        }
        VytvorSlozku(adresar_);
        ZapisSoubor(Cesta(), data);
    } catch (const std::exception& e) {
        Nahlas(1005, e.what());
    }
}

void TTabulka::NelzeZamknout(int cislo)
{
    Nahlas(1005, TextChyby(cislo, Cesta()).c_str());
}

void TTabulka::XORData()
{
    for (int i = 1; i <= 5; ++i) {
        auto& jmeno = Zaznamy[i].Jmeno;
        for (int k = 1; k <= jmeno[0]; ++k) jmeno[k] ^= KlicJmen;
    }
}

bool TTabulka::BudeVTabulce(std::int32_t body) const { return body > Zaznamy[5].Body; }

void TTabulka::VlozZaznam(const TZaznam& z)
{
    int i = 1;
    while (i <= 5 && Zaznamy[i].Body >= z.Body) ++i;
    if (i > 5) return;
    for (int j = 4; j >= i; --j) Zaznamy[j + 1] = Zaznamy[j];
    Zaznamy[i] = z;
}

} // namespace kolvar
