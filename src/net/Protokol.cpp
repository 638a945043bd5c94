/*
 * Turns each Zprava into bytes and back. Zakoduj writes a type byte (the variant's index plus one,
 * which is the Typ value of the same message) and then the fields in order, integers least
 * significant byte first and texts as a length then bytes. Dekoduj picks the reader by that byte
 * and lets Cteni walk the rest. Each reader checks every value as it reads it, and Dekoduj takes
 * the message only when no rule broke and the last byte was consumed, so trailing bytes refuse it
 * as surely as missing ones.
 */
#include "net/Protokol.h"

#include <algorithm>

namespace kolvar::net {

namespace {

// Values 1 to 8 follow the order of the Zprava variant's alternatives, so index() + 1 in Zakoduj
// names the same message as this enum.
enum class Typ : std::uint8_t {
    Ahoj = 1,
    Odmitnuti,
    Salonek,
    Start,
    Klavesy,
    Pauza,
    Konec,
    Odpojen
};
// The first bytes of an Ahoj; a hello without them is refused.
constexpr std::array<std::uint8_t, 4> Znacka{'K', 'L', 'V', 'R'};

class Zapis {
public:
    void U8(std::uint8_t v) { b.push_back(v); }
    // Least significant byte first: 0x1234 goes out as 34 then 12, and U32 follows the same order
    // over four bytes.
    void U16(std::uint16_t v)
    {
        for (int i = 0; i < 2; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // A text as its length (one byte, or two for a long one) and its bytes; the caller keeps it
    // within its cap.
    void Text(const std::string& s, std::size_t nejvic)
    {
        // A longer text is cut to the cap, so the length written never exceeds what the reader
        // accepts.
        const std::size_t n = std::min(s.size(), nejvic);
        // The length field is one byte for caps up to 255 and two above; Cteni::Text decides by
        // the same cap, so writer and reader must pass the same one. With NejvicJmenoMapy at 255,
        // a map's name has a one-byte length.
        if (nejvic > 255)
            U16(static_cast<std::uint16_t>(n));
        else
            U8(static_cast<std::uint8_t>(n));
        b.insert(b.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    }
    void Bajty(std::span<const std::uint8_t> s) { b.insert(b.end(), s.begin(), s.end()); }
    std::vector<std::uint8_t> b;
};

// Reads within the message; any read past its end or any broken rule marks it bad, and a bad
// message is refused whole.
class Cteni {
public:
    explicit Cteni(std::span<const std::uint8_t> d) : d_(d) {}
    bool Dobre() const { return dobre_; }
    bool Konec() const { return dobre_ && pos_ == d_.size(); }
    void Chyba() { dobre_ = false; }
    void Over(bool podminka)
    {
        if (!podminka) dobre_ = false;
    }
    std::uint8_t U8()
    {
        // Once bad, every later read returns 0 and moves nothing, so a reader may go on through
        // its fields without checking after each one.
        if (!dobre_ || pos_ + 1 > d_.size()) return Chyba(), 0;
        return d_[pos_++];
    }
    std::uint16_t U16()
    {
        const std::uint16_t a = U8();
        // The first byte is read into a before the second call, which keeps the low byte first.
        return static_cast<std::uint16_t>(a | (U8() << 8));
    }
    std::uint32_t U32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{U8()} << (8 * i);
        return v;
    }
    std::span<const std::uint8_t> Bajty(std::size_t n)
    {
        // n is compared with the bytes left, not pos_ + n with the size, so a huge n cannot wrap
        // around the sum.
        if (!dobre_ || n > d_.size() - pos_) return Chyba(), std::span<const std::uint8_t>{};
        auto s = d_.subspan(pos_, n);
        pos_ += n;
        return s;
    }
    std::string Text(std::size_t nejvic)
    {
        const std::size_t n = nejvic > 255 ? U16() : U8();
        // A length over the cap marks the message bad before any bytes are taken.
        Over(n <= nejvic);
        if (!dobre_) return {};
        const auto s = Bajty(n);
        return {s.begin(), s.end()};
    }

private:
    std::span<const std::uint8_t> d_;
    std::size_t pos_ = 0;
    bool dobre_ = true;
};

// Printable ASCII only: a version is shown to the player and compared, nothing more.
bool TextVerze(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// Well-formed UTF-8 without NUL; what it shows is cleaned where it is shown.
bool Utf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int dalsich = 0;
        std::uint32_t kod = 0;
        // NUL is refused even though it is a valid one-byte code.
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xe0) == 0xc0) {
            dalsich = 1;
            kod = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            dalsich = 2;
            kod = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            dalsich = 3;
            kod = c & 0x07;
        } else {
            return false;
        }
        // The whole sequence must fit: a three-byte lead at the last-but-one position gives i + 2
        // equal to the size, and it is refused.
        if (i + static_cast<std::size_t>(dalsich) >= s.size()) return false;
        for (int k = 1; k <= dalsich; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xc0) != 0x80) return false;
            kod = (kod << 6) | (d & 0x3f);
        }
        // The smallest code point each length may carry: the two bytes C0 80 give 0, below 0x80,
        // so an overlong form is refused; surrogates and values past 0x10FFFF are refused as well.
        static constexpr std::uint32_t Nejmene[] = {0, 0x80, 0x800, 0x10000};
        if (kod < Nejmene[dalsich] || kod > 0x10ffff || (kod >= 0xd800 && kod <= 0xdfff))
            return false;
        i += static_cast<std::size_t>(dalsich) + 1;
    }
    return true;
}

void Zakoduj(Zapis& z, const Ahoj& m)
{
    z.Bajty(Znacka);
    z.U16(m.Protokol);
    z.Text(m.VerzeHry, NejvicVerze);
    z.Text(m.Jmeno, NejvicJmeno);
}
void Zakoduj(Zapis& z, const Odmitnuti& m)
{
    z.U8(static_cast<std::uint8_t>(m.Duvod));
    z.U16(m.Protokol);
    z.Text(m.VerzeHry, NejvicVerze);
}
void Zakoduj(Zapis& z, const Salonek& m)
{
    z.U8(m.Ty);
    z.U8(static_cast<std::uint8_t>(m.Hraci.size()));
    for (const auto& c : m.Hraci) {
        z.U8(c.Hrac);
        z.Text(c.Jmeno, NejvicJmeno);
    }
}
void Zakoduj(Zapis& z, const Start& m)
{
    z.U8(m.Ty);
    z.U8(m.Hracu);
    // The random state goes out without a count: the reader takes exactly DelkaStavuNahody words.
    for (const std::uint32_t w : m.StavNahody) z.U32(w);
    z.Text(m.PrvniMapa, NejvicJmenoMapy);
    z.U8(static_cast<std::uint8_t>(m.Mapy.size()));
    for (const auto& mapa : m.Mapy) {
        z.Text(mapa.Jmeno, NejvicJmenoMapy);
        // Map data goes without a length: on reading, each map is exactly DelkaMapy bytes.
        z.Bajty(mapa.Data);
    }
    // Names go without a count: the reader takes one for each of Hracu players.
    for (const auto& j : m.Jmena) z.Text(j, NejvicJmeno);
}
void Zakoduj(Zapis& z, const Klavesy& m)
{
    z.U8(m.Hrac);
    z.U32(m.Od);
    // The count is one byte; the reader refuses more than NejvicTikuKlaves.
    z.U8(static_cast<std::uint8_t>(m.Tiky.size()));
    z.Bajty(m.Tiky);
    // Mam has NejvicHracu entries, a fixed number on both sides.
    for (const std::uint32_t n : m.Mam) z.U32(n);
    z.U32(m.Potvrzeno);
    z.U32(m.Otisk);
}
void Zakoduj(Zapis& z, const Pauza& m)
{
    z.U8(m.Kdo);
    z.U8(m.Zapnuta ? 1 : 0);
    z.U32(m.Tik);
}
void Zakoduj(Zapis& z, const Konec& m)
{
    z.U8(static_cast<std::uint8_t>(m.Duvod));
    z.U32(m.Tik);
}
void Zakoduj(Zapis& z, const Odpojen& m)
{
    z.U8(m.Hrac);
    z.U8(m.Vypadl ? 1 : 0);
}

Ahoj CtiAhoj(Cteni& c)
{
    Ahoj m;
    const auto znacka = c.Bajty(Znacka.size());
    // Dobre() is tested too because a short read returns an empty span, and std::equal over an
    // empty range would pass.
    c.Over(c.Dobre() && std::equal(znacka.begin(), znacka.end(), Znacka.begin()));
    m.Protokol = c.U16();
    m.VerzeHry = c.Text(NejvicVerze);
    c.Over(TextVerze(m.VerzeHry));
    m.Jmeno = c.Text(NejvicJmeno);
    c.Over(Utf8(m.Jmeno));
    return m;
}
Odmitnuti CtiOdmitnuti(Cteni& c)
{
    Odmitnuti m;
    const std::uint8_t d = c.U8();
    // Only the values DuvodOdmitnuti defines; the cast below runs even on a bad value, but the
    // message is then refused whole.
    c.Over(d >= 1 && d <= 3);
    m.Duvod = static_cast<DuvodOdmitnuti>(d);
    m.Protokol = c.U16();
    m.VerzeHry = c.Text(NejvicVerze);
    c.Over(TextVerze(m.VerzeHry));
    return m;
}
Salonek CtiSalonek(Cteni& c)
{
    Salonek m;
    m.Ty = c.U8();
    const std::uint8_t n = c.U8();
    // At least one member and at most NejvicHracu, and the recipient's number within the players.
    c.Over(n >= 1 && n <= NejvicHracu && m.Ty < NejvicHracu);
    std::array<bool, NejvicHracu> videno{};
    bool ty = false;
    // Dobre() in the condition stops a bad count, up to 255, from filling the vector with empty
    // members.
    for (std::uint8_t i = 0; c.Dobre() && i < n; ++i) {
        ClenSalonku clen;
        clen.Hrac = c.U8();
        // The modulo keeps the index inside the array even when Hrac is out of range: Over has
        // then marked the message bad, but the loop body still runs to its end.
        c.Over(clen.Hrac < NejvicHracu && !videno[clen.Hrac % NejvicHracu]);
        videno[clen.Hrac % NejvicHracu] = true;
        ty = ty || clen.Hrac == m.Ty;
        clen.Jmeno = c.Text(NejvicJmeno);
        c.Over(Utf8(clen.Jmeno));
        m.Hraci.push_back(std::move(clen));
    }
    // The recipient's own number must be among the members.
    c.Over(ty);
    return m;
}
Start CtiStart(Cteni& c)
{
    Start m;
    m.Ty = c.U8();
    m.Hracu = c.U8();
    // At least two players, and the recipient one of them.
    c.Over(m.Hracu >= 2 && m.Hracu <= NejvicHracu && m.Ty < m.Hracu);
    for (std::size_t i = 0; c.Dobre() && i < DelkaStavuNahody; ++i) m.StavNahody.push_back(c.U32());
    // The position in the words, as the twister's restore checks it.
    c.Over(!m.StavNahody.empty() && m.StavNahody.back() <= DelkaStavuNahody - 2);
    m.PrvniMapa = c.Text(NejvicJmenoMapy);
    c.Over(HoleJmenoMapy(m.PrvniMapa));
    const std::uint8_t map = c.U8();
    // At least one map and at most NejvicMap.
    c.Over(map >= 1 && map <= NejvicMap);
    for (std::uint8_t i = 0; c.Dobre() && i < map; ++i) {
        MapaHry mapa;
        mapa.Jmeno = c.Text(NejvicJmenoMapy);
        c.Over(HoleJmenoMapy(mapa.Jmeno));
        // Two maps of the same name are refused.
        for (const auto& jina : m.Mapy) c.Over(jina.Jmeno != mapa.Jmeno);
        // Each map is exactly DelkaMapy bytes; with fewer left the span is empty and the message
        // bad.
        const auto data = c.Bajty(DelkaMapy);
        mapa.Data.assign(data.begin(), data.end());
        m.Mapy.push_back(std::move(mapa));
    }
    for (std::uint8_t i = 0; c.Dobre() && i < m.Hracu; ++i) {
        m.Jmena.push_back(c.Text(NejvicJmeno));
        c.Over(Utf8(m.Jmena.back()));
    }
    return m;
}
Klavesy CtiKlavesy(Cteni& c)
{
    Klavesy m;
    m.Hrac = c.U8();
    c.Over(m.Hrac < NejvicHracu);
    m.Od = c.U32();
    const std::uint8_t n = c.U8();
    c.Over(n <= NejvicTikuKlaves);
    // The last tick, Od + n - 1, must fit in 32 bits: Od 0xFFFFFFF0 with n 32 sums past 0xFFFFFFFF
    // and is refused.
    c.Over(std::uint64_t{m.Od} + n <= 0xffffffffu);
    const auto tiky = c.Bajty(n);
    m.Tiky.assign(tiky.begin(), tiky.end());
    // Each key must be none, an arrow or leaving.
    c.Over(std::all_of(m.Tiky.begin(), m.Tiky.end(), PlatnaKlavesa));
    for (auto& mam : m.Mam) mam = c.U32();
    m.Potvrzeno = c.U32();
    m.Otisk = c.U32();
    return m;
}
Pauza CtiPauzu(Cteni& c)
{
    Pauza m;
    m.Kdo = c.U8();
    c.Over(m.Kdo < NejvicHracu);
    const std::uint8_t z = c.U8();
    // A bool travels as 0 or 1; any other byte is refused.
    c.Over(z <= 1);
    m.Zapnuta = z == 1;
    m.Tik = c.U32();
    return m;
}
Konec CtiKonec(Cteni& c)
{
    Konec m;
    const std::uint8_t d = c.U8();
    c.Over(d >= 1 && d <= 2);
    m.Duvod = static_cast<DuvodKonce>(d);
    m.Tik = c.U32();
    return m;
}
Odpojen CtiOdpojen(Cteni& c)
{
    Odpojen m;
    m.Hrac = c.U8();
    c.Over(m.Hrac < NejvicHracu);
    const std::uint8_t v = c.U8();
    c.Over(v <= 1);
    m.Vypadl = v == 1;
    return m;
}

} // namespace

bool PlatnaKlavesa(std::uint8_t k)
{
    // The arrows are 37 to 40.
    return k == ZadnaKlavesa || (k >= 37 && k <= 40) || k == KlavesaOdchodu;
}

bool HoleJmenoMapy(const std::string& jmeno)
{
    // The same cap as the encoder's, so a name accepted here has a one-byte length on the wire.
    return !jmeno.empty() && jmeno.size() <= NejvicJmenoMapy && jmeno != "." && jmeno != ".." &&
           jmeno.find('/') == std::string::npos && jmeno.find('\0') == std::string::npos;
}

std::vector<std::uint8_t> Zakoduj(const Zprava& zprava)
{
    Zapis z;
    z.U8(static_cast<std::uint8_t>(zprava.index() + 1));
    std::visit([&](const auto& m) { Zakoduj(z, m); }, zprava);
    return std::move(z.b);
}

std::optional<Zprava> Dekoduj(std::span<const std::uint8_t> data)
{
    // Empty data lacks a type byte, and anything over NejvicBajtu is refused before reading.
    if (data.empty() || data.size() > NejvicBajtu) return std::nullopt;
    Cteni c(data.subspan(1));
    Zprava z;
    switch (static_cast<Typ>(data[0])) {
    case Typ::Ahoj: z = CtiAhoj(c); break;
    case Typ::Odmitnuti: z = CtiOdmitnuti(c); break;
    case Typ::Salonek: z = CtiSalonek(c); break;
    case Typ::Start: z = CtiStart(c); break;
    case Typ::Klavesy: z = CtiKlavesy(c); break;
    case Typ::Pauza: z = CtiPauzu(c); break;
    case Typ::Konec: z = CtiKonec(c); break;
    case Typ::Odpojen: z = CtiOdpojen(c); break;
    // A type byte of 0 or over 8 is refused.
    default: return std::nullopt;
    }
    // Konec holds only if nothing broke and every byte was read.
    if (!c.Konec()) return std::nullopt;
    return z;
}

} // namespace kolvar::net
