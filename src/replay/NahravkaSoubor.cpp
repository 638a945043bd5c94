/*
 * Turns a Nahravka into the recording file's bytes and back. Zapis appends little-endian
 * fixed-width fields, 7-bit variable-length numbers and raw bytes, and Cteni reads them in the
 * same order, throwing Poskozena as soon as bytes run out or a check fails. ZakodujNahravku writes
 * everything and then a CRC-32 of all bytes before it. DekodujNahravku checks size, signature,
 * version and that sum before parsing the body, and turns every Poskozena into one ChybaNahravky
 * naming the file.
 */
#include "replay/NahravkaSoubor.h"

#include "base/ChybaSouboru.h"
#include "base/Preklad.h"
#include "base/Soubor.h"
#include "board/TMapa.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace kolvar {

namespace {

// The first bytes of every recording; they are compared before anything else, so a file of another
// kind gets its own message rather than being called damaged.
constexpr std::array<std::uint8_t, 8> Podpis{'K', 'O', 'L', 'V', 'A', 'R', 'E', 'C'};
// Written right after the signature; the reader accepts only this exact value, so any change to
// the layout below needs a new number.
constexpr std::uint32_t Verze = 1;
constexpr std::size_t NejdelsiJmenoHrace = 1024;
// Caps on counts read from the file, so that a damaged count cannot make the reader loop or
// allocate far past what a real recording holds.
constexpr std::size_t NejvicSlovNahody = 1024;
constexpr std::size_t NejvicMap = 1024;
constexpr std::uint32_t NejvyssiUdalost = 0x10000; // a key 0xFFFF, plus one

} // namespace

// Bitwise reflected CRC-32: start with all ones, fold in each byte low bit first, invert at the
// end. The mask 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so it
// chooses without a branch whether the constant is XORed in. Empty input gives 0.
std::uint32_t SoucetNahravky(std::span<const std::uint8_t> data)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t b : data) {
        crc ^= b;
        for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

namespace {

// A map or file name as the game uses it: a bare name, never a path.
bool HoleJmeno(std::string_view jmeno)
{
    // 255 is the most a one-byte length prefix can hold; refusing "/", ".", ".." and NUL keeps a
    // name read from a file a single name, never a path step.
    return !jmeno.empty() && jmeno.size() <= 255 && jmeno != "." && jmeno != ".." &&
           jmeno.find('/') == std::string_view::npos && jmeno.find('\0') == std::string_view::npos;
}

class Zapis {
public:
    std::vector<std::uint8_t> data;

    void U8(std::uint8_t v) { data.push_back(v); }
    void U16(std::uint16_t v)
    {
        for (int i = 0; i < 2; ++i) data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i) data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Seven bits a byte, lowest group first, top bit set on every byte but the last: 300 becomes
    // AC 02, and any value below 128 takes one byte.
    void Cislo(std::uint32_t v)
    {
        while (v >= 0x80) {
            data.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        data.push_back(static_cast<std::uint8_t>(v));
    }
    void Bajty(std::span<const std::uint8_t> b) { data.insert(data.end(), b.begin(), b.end()); }
    void Text(std::string_view t)
    {
        Bajty({reinterpret_cast<const std::uint8_t*>(t.data()), t.size()});
    }
};

struct Poskozena {};

// Every read checks that the bytes are there; the first that are not make the whole file
// damaged.
class Cteni {
public:
    explicit Cteni(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t Zbyva() const { return data_.size() - pozice_; }
    std::span<const std::uint8_t> Bajty(std::size_t n)
    {
        if (n > Zbyva()) throw Poskozena{};
        const auto vysledek = data_.subspan(pozice_, n);
        pozice_ += n;
        return vysledek;
    }
    // Little-endian: the bytes are walked from last to first, so 01 02 gives 0x0201; n is at most
    // 8 here.
    std::uint64_t Bez(int n)
    {
        const auto b = Bajty(static_cast<std::size_t>(n));
        std::uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[static_cast<std::size_t>(i)];
        return v;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Bez(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Bez(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Bez(4)); }
    std::uint64_t U64() { return Bez(8); }
    // Inverse of Zapis::Cislo: AC 02 gives 0x2C | 2 << 7 = 300. A zero byte after the first would
    // only add zero bits, so it marks a longer form than needed. At the fifth byte only four bits
    // of 32 remain, so anything above 0x0F, a continuation bit included, is refused, and the loop
    // always returns or throws there.
    std::uint32_t Cislo()
    {
        std::uint32_t v = 0;
        for (int posun = 0; posun < 35; posun += 7) {
            const std::uint8_t b = U8();
            // The shortest form only, and nothing past 32 bits.
            if (posun == 28 && b > 0x0F) throw Poskozena{};
            if (posun > 0 && b == 0) throw Poskozena{};
            v |= static_cast<std::uint32_t>(b & 0x7F) << posun;
            if (!(b & 0x80)) return v;
        }
        throw Poskozena{};
    }
    std::string Text(std::size_t n)
    {
        const auto b = Bajty(n);
        return {reinterpret_cast<const char*>(b.data()), b.size()};
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pozice_ = 0;
};

std::string TextPoskozena(const std::string& jmeno)
{
    return Arg(Tr("Nahravka", "Záznam hry %1 je poškozený nebo neúplný."), {jmeno});
}

void Kontroluj(bool podminka)
{
    if (!podminka) throw Poskozena{};
}

} // namespace

// FNV-1a over the cells in order: each byte is XORed in, then the hash is multiplied, wrapping
// modulo 2^32; zero cells return the starting value unchanged.
std::uint32_t OtiskDesky(const std::uint8_t* bunky, std::size_t pocet)
{
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < pocet; ++i) h = (h ^ bunky[i]) * 16777619u;
    return h;
}

// Fields go out in exactly the order DekodujNahravku reads them; a change of order on one side
// must be made on the other.
std::vector<std::uint8_t> ZakodujNahravku(const Nahravka& n)
{
    Zapis z;
    z.Bajty(Podpis);
    z.U32(Verze);
    z.U8(static_cast<std::uint8_t>(n.Hraci.size()));
    for (const auto& h : n.Hraci) {
        const std::string jmeno = h.Jmeno.substr(0, NejdelsiJmenoHrace);
        z.U16(static_cast<std::uint16_t>(jmeno.size()));
        z.Text(jmeno);
        // A negative score goes out as its two's-complement bits and comes back the same through
        // the int32 cast in the reader.
        z.U32(static_cast<std::uint32_t>(h.Body));
    }
    z.U64(std::bit_cast<std::uint64_t>(n.Datum));
    z.U32(static_cast<std::uint32_t>(n.Uroven));
    z.U8(n.Dohrana ? 1 : 0);
    z.U16(static_cast<std::uint16_t>(n.StavNahody.size()));
    for (const std::uint32_t slovo : n.StavNahody) z.U32(slovo);
    z.U8(static_cast<std::uint8_t>(n.PrvniMapa.size()));
    z.Text(n.PrvniMapa);
    z.U16(static_cast<std::uint16_t>(n.Mapy.size()));
    for (const auto& m : n.Mapy) {
        z.U8(static_cast<std::uint8_t>(m.Jmeno.size()));
        z.Text(m.Jmeno);
        z.U8(m.Data ? 1 : 0);
        if (m.Data) {
            z.U32(static_cast<std::uint32_t>(m.Data->size()));
            z.Bajty(*m.Data);
        }
    }
    const std::size_t tiku = n.Tiku();
    z.U32(static_cast<std::uint32_t>(tiku));
    // Each (tick, player) slot, in Zacatky order, is its event count followed by its events:
    // Zacatky {0,2,2} with Udalosti {5,0} writes 02 05 00 for the first slot and 00 for the
    // second.
    for (std::size_t i = 0; i + 1 < n.Zacatky.size(); ++i) {
        z.Cislo(n.Zacatky[i + 1] - n.Zacatky[i]);
        for (std::uint32_t u = n.Zacatky[i]; u < n.Zacatky[i + 1]; ++u) z.Cislo(n.Udalosti[u]);
    }
    z.U32(static_cast<std::uint32_t>(n.Kola.size()));
    for (const auto& k : n.Kola) {
        z.U32(k.Tik);
        z.U32(k.OtiskDesky);
    }
    z.U32(SoucetNahravky(z.data));
    return std::move(z.data);
}

// Size and signature are checked outside the try and give their own messages; a wrong version
// throws ChybaNahravky inside it, which the catch for Poskozena lets through unchanged.
Nahravka DekodujNahravku(std::span<const std::uint8_t> data, const std::string& jmeno)
{
    if (data.size() > NejvetsiNahravka)
        throw ChybaNahravky(Arg(Tr("Nahravka", "Záznam hry %1 je příliš velký."), {jmeno}));
    if (data.size() < Podpis.size() || !std::equal(Podpis.begin(), Podpis.end(), data.begin()))
        throw ChybaNahravky(Arg(Tr("Nahravka", "Soubor %1 není záznam hry KOLVAR."), {jmeno}));
    Cteni c(data);
    Nahravka n;
    try {
        c.Bajty(Podpis.size());
        const std::uint32_t verze = c.U32();
        if (verze != Verze)
            throw ChybaNahravky(
                Arg(Tr("Nahravka", "Záznam hry %1 má verzi %2, kterou tato hra neumí přehrát."),
                    {jmeno, std::to_string(verze)}));
        // The sum first: a damaged byte anywhere is told as damage, not as whatever it became.
        Kontroluj(data.size() >= Podpis.size() + 8);
        // The last four bytes hold the sum; once it matches, the reader restarts on the body alone
        // and skips signature and version, so the sum is never parsed as data.
        const auto telo = data.first(data.size() - 4);
        Cteni soucet(data.last(4));
        Kontroluj(SoucetNahravky(telo) == soucet.U32());
        c = Cteni(telo);
        c.Bajty(Podpis.size() + 4);

        const std::uint8_t hracu = c.U8();
        // At least one player, which also keeps the divisions by hracu below from dividing by
        // zero.
        Kontroluj(hracu >= 1 && hracu <= Nahravka::NejvicHracu);
        for (int i = 0; i < hracu; ++i) {
            NahranyHrac h;
            const std::uint16_t delka = c.U16();
            Kontroluj(delka <= NejdelsiJmenoHrace);
            h.Jmeno = c.Text(delka);
            h.Body = static_cast<std::int32_t>(c.U32());
            n.Hraci.push_back(std::move(h));
        }
        n.Datum = std::bit_cast<double>(c.U64());
        Kontroluj(std::isfinite(n.Datum));
        n.Uroven = static_cast<std::int32_t>(c.U32());
        const std::uint8_t dohrana = c.U8();
        Kontroluj(dohrana <= 1);
        n.Dohrana = dohrana == 1;
        const std::uint16_t slov = c.U16();
        Kontroluj(slov <= NejvicSlovNahody);
        for (int i = 0; i < slov; ++i) n.StavNahody.push_back(c.U32());
        n.PrvniMapa = c.Text(c.U8());
        Kontroluj(HoleJmeno(n.PrvniMapa));
        const std::uint16_t map = c.U16();
        Kontroluj(map <= NejvicMap);
        for (int i = 0; i < map; ++i) {
            NahranaMapa m;
            m.Jmeno = c.Text(c.U8());
            // A name may appear only once, since Nahravka::Mapa returns the first match; a map's
            // bytes may be no longer than one map file.
            Kontroluj(HoleJmeno(m.Jmeno) && !n.Mapa(m.Jmeno));
            const std::uint8_t maData = c.U8();
            Kontroluj(maData <= 1);
            if (maData) {
                const std::uint32_t delka = c.U32();
                Kontroluj(delka <= static_cast<std::uint32_t>(TMapa::DELKA_SOUBORU));
                const auto b = c.Bajty(delka);
                m.Data.emplace(b.begin(), b.end());
            }
            n.Mapy.push_back(std::move(m));
        }
        const std::uint32_t tiku = c.U32();
        // Every tick takes at least one byte a player: a count larger than the rest of the file
        // is damage, and nothing is reserved for it.
        Kontroluj(tiku <= c.Zbyva() / hracu);
        // The check above bounds the reservation by the bytes left: 100 bytes and 2 players allow
        // at most 50 ticks, 101 entries.
        n.Zacatky.reserve(static_cast<std::size_t>(tiku) * hracu + 1);
        for (std::size_t i = 0; i < static_cast<std::size_t>(tiku) * hracu; ++i) {
            const std::uint32_t udalosti = c.Cislo();
            // Each event takes at least one byte, so a count above the bytes left is damage caught
            // before the loop.
            Kontroluj(udalosti <= c.Zbyva());
            for (std::uint32_t u = 0; u < udalosti; ++u) {
                const std::uint32_t udalost = c.Cislo();
                Kontroluj(udalost <= NejvyssiUdalost);
                n.Udalosti.push_back(udalost);
            }
            n.Zacatky.push_back(static_cast<std::uint32_t>(n.Udalosti.size()));
        }
        const std::uint32_t kol = c.U32();
        Kontroluj(kol <= tiku && kol <= c.Zbyva() / 8);
        std::uint32_t predchozi = 0;
        for (std::uint32_t i = 0; i < kol; ++i) {
            NahranyKonecKola k;
            k.Tik = c.U32();
            k.OtiskDesky = c.U32();
            // Round ticks must lie inside the recording and never go backwards; equal ticks pass.
            Kontroluj(k.Tik < tiku && k.Tik >= predchozi);
            predchozi = k.Tik;
            n.Kola.push_back(k);
        }
        Kontroluj(c.Zbyva() == 0);
    } catch (const Poskozena&) {
        throw ChybaNahravky(TextPoskozena(jmeno));
    }
    return n;
}

void UlozNahravku(const std::string& cesta, const Nahravka& nahravka, Odkaz odkaz)
{
    const auto data = ZakodujNahravku(nahravka);
    ZapisSoubor(cesta, data, odkaz);
}

// Only the read failure is rewrapped here; a ChybaNahravky from DekodujNahravku passes out as it
// is, naming the file by its path.
Nahravka NactiNahravku(const std::string& cesta)
{
    std::vector<std::uint8_t> data;
    try {
        data = PrectiCelySoubor(cesta, NejvetsiNahravka);
    } catch (const ChybaSouboru& e) {
        throw ChybaNahravky(
            Arg(Tr("Nahravka", "Záznam hry %1 nelze přečíst: %2"), {cesta, e.what()}));
    }
    return DekodujNahravku(data, cesta);
}

} // namespace kolvar
