/*
 * Keeps recordings of the best players' games beside the score table and a text index tying each
 * one to a row. The index is a header line, then one line a row: score as 8 hex digits, the date's
 * bits as 16, the name's bytes in hex or "-", and the file name, itself built from that date and
 * score. PredUlozenim writes a recording, then the index; PoUlozeni reads index and stored table
 * back, drops entries whose row is gone, rewrites the index and only then deletes files no entry
 * names.
 */
#include "replay/NahravkyNejlepsich.h"

#include "base/Cesty.h"
#include "base/Preklad.h"
#include "base/Soubor.h"
#include "base/TicheOkno.h"
#include "replay/NahravkaSoubor.h"
#include "scores/TTabulka.h"
#include "scores/TZaznam.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <exception>
#include <sstream>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvar {

namespace {

constexpr std::string_view Hlavicka = "KOLVAR.TOP.idx 1";
constexpr std::string_view PredponaNahravky = "KOLVAR.TOP.";
// A larger index fails to read, and then counts as not the game's own.
constexpr std::size_t NejvetsiIndex = 64 * 1024;

// Fixed-width lowercase hex, most significant digit first, with higher digits dropped: Hex(255, 4)
// is "00ff", Hex(0x1ff, 2) is "ff".
std::string Hex(std::uint64_t hodnota, int cislic)
{
    std::string s(static_cast<std::size_t>(cislic), '0');
    for (int i = cislic - 1; i >= 0; --i, hodnota >>= 4)
        s[static_cast<std::size_t>(i)] = "0123456789abcdef"[hodnota & 0xF];
    return s;
}

// Only 1 to 16 lowercase hex digits, so what Hex writes reads back, uppercase or signs make the
// field fail, and 16 digits cannot overflow 64 bits.
std::optional<std::uint64_t> ZHex(std::string_view s)
{
    if (s.empty() || s.size() > 16) return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : s) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return std::nullopt;
        v = (v << 4) | static_cast<std::uint64_t>(d);
    }
    return v;
}

std::string HexBajty(std::string_view bajty)
{
    // The reader splits fields on whitespace, so an empty name still needs a field; "-" cannot be
    // taken for hex pairs.
    if (bajty.empty()) return "-";
    std::string s;
    for (const char c : bajty) s += Hex(static_cast<unsigned char>(c), 2);
    return s;
}

std::optional<std::string> ZHexBajtu(std::string_view s)
{
    if (s == "-") return std::string();
    // Pairs only and at most 255 bytes: "4162" becomes "Ab".
    if (s.size() % 2 != 0 || s.size() > 2 * 255) return std::nullopt;
    std::string bajty;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const auto b = ZHex(s.substr(i, 2));
        if (!b) return std::nullopt;
        bajty += static_cast<char>(*b);
    }
    return bajty;
}

// The row as the index sees it: the date's raw bits, so doubles compare exactly, and the name
// taken from its bytes with the first byte as their count; Soubor is left empty for the caller.
NahravkyNejlepsich::Polozka Radek(const TZaznam& z)
{
    return {z.Body,
            std::bit_cast<std::uint64_t>(z.Datum),
            std::string(reinterpret_cast<const char*>(z.Jmeno.data() + 1), z.Jmeno[0]),
            {}};
}

bool StejnyRadek(const NahravkyNejlepsich::Polozka& a, const NahravkyNejlepsich::Polozka& b)
{
    return a.Body == b.Body && a.Datum == b.Datum && a.Jmeno == b.Jmeno;
}

// The table as stored, names plain; none when it cannot be read.
std::optional<std::array<TZaznam, 6>> Tabulka(const std::string& adresar)
{
    TicheOkno okno;
    TTabulka tabulka(okno, adresar);
    if (!tabulka.NactiZnovu()) return std::nullopt;
    tabulka.XORData();
    return tabulka.Zaznamy;
}

} // namespace

NahravkyNejlepsich::NahravkyNejlepsich(std::string adresar) : adresar_(std::move(adresar)) {}

bool NahravkyNejlepsich::JeNahravkaTabulky(const std::string& jmeno)
{
    const std::string_view pripona = PriponaNahravky;
    // Exactly the prefix, 16 hex digits of the date's bits, 8 of the score, then the extension, as
    // PredUlozenim builds it; nothing else in the folder is ever deleted as a recording.
    if (jmeno.size() != PredponaNahravky.size() + 24 + pripona.size()) return false;
    if (!jmeno.starts_with(PredponaNahravky) || !jmeno.ends_with(pripona)) return false;
    return ZHex(std::string_view(jmeno).substr(PredponaNahravky.size(), 16)) &&
           ZHex(std::string_view(jmeno).substr(PredponaNahravky.size() + 16, 8));
}

std::optional<std::vector<NahravkyNejlepsich::Polozka>>
NahravkyNejlepsich::CtiIndex(std::string* proc) const
{
    std::vector<Polozka> polozky;
    const std::string cesta = adresar_ + JmenoIndexu;
    // No index yet: the first recording makes it.
    if (NicTamNeni(cesta)) return polozky;
    std::vector<std::uint8_t> data;
    try {
        // Odkaz::Odmitni refuses a link under the index's name; any read failure makes the index
        // not the game's own, never merely empty.
        data = PrectiCelySoubor(cesta, NejvetsiIndex, Odkaz::Odmitni);
    } catch (const std::exception& e) {
        if (proc) *proc = e.what();
        return std::nullopt;
    }
    std::istringstream text(std::string(data.begin(), data.end()));
    std::string radek;
    // Lines ended the other platform's way (CR LF) read as the same lines.
    auto dalsi = [&] {
        if (!std::getline(text, radek)) return false;
        if (radek.ends_with('\r')) radek.pop_back();
        return true;
    };
    if (!dalsi() || radek != Hlavicka) {
        if (proc) *proc = Tr("NahravkyNejlepsich", "není to index záznamů hry KOLVAR");
        return std::nullopt;
    }
    while (dalsi()) {
        std::istringstream pole(radek);
        std::string body, datum, jmeno, soubor, navic;
        // Exactly four fields; a line with fewer or more, or with a field that does not parse, is
        // skipped without rejecting the whole index.
        if (!(pole >> body >> datum >> jmeno >> soubor) || (pole >> navic)) continue;
        const auto b = ZHex(body);
        const auto d = ZHex(datum);
        const auto j = ZHexBajtu(jmeno);
        // The score must fit 32 bits and is read back as int32 through uint32, so -1 written as
        // ffffffff returns as -1.
        if (!b || *b > 0xFFFFFFFFu || !d || !j || !JeNahravkaTabulky(soubor)) continue;
        polozky.push_back(
            {static_cast<std::int32_t>(static_cast<std::uint32_t>(*b)), *d, *j, soubor});
    }
    return polozky;
}

std::vector<NahravkyNejlepsich::Polozka> NahravkyNejlepsich::Index() const
{
    // Callers of Index() cannot tell an unreadable index from an empty one.
    return CtiIndex().value_or(std::vector<Polozka>{});
}

void NahravkyNejlepsich::ZapisIndex(const std::vector<Polozka>& polozky) const
{
    std::string text(Hlavicka);
    text += '\n';
    for (const auto& p : polozky)
        text += Hex(static_cast<std::uint32_t>(p.Body), 8) + ' ' + Hex(p.Datum, 16) + ' ' +
                HexBajty(p.Jmeno) + ' ' + p.Soubor + '\n';
    ZapisSoubor(adresar_ + JmenoIndexu,
                {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, Odkaz::Odmitni);
    // PoKroku only after the write returns, so a test stopping here finds the new index in place.
    if (PoKroku) PoKroku();
}

void NahravkyNejlepsich::PredUlozenim(const TZaznam& z, const Nahravka& nahravka)
{
    try {
        // An index that is not the game's own could name nothing new: no recording is added.
        auto polozky = CtiIndex();
        if (!polozky) return;
        Polozka nova = Radek(z);
        // Date and score fix the file name: a score of 1500 ends in 000005dc before the extension,
        // so two rows with equal date and score share one file, and its older entry is replaced
        // below rather than duplicated.
        nova.Soubor = std::string(PredponaNahravky) + Hex(nova.Datum, 16) +
                      Hex(static_cast<std::uint32_t>(nova.Body), 8) + PriponaNahravky;
        // Written before the index names it, so a stop between the two leaves only a file no entry
        // names, which the next PoUlozeni removes.
        UlozNahravku(adresar_ + nova.Soubor, nahravka, Odkaz::Odmitni);
        if (PoKroku) PoKroku();
        std::erase_if(*polozky, [&](const Polozka& p) { return p.Soubor == nova.Soubor; });
        polozky->push_back(nova);
        ZapisIndex(*polozky);
    } catch (const std::exception&) {
        // The row is stored all the same; it only cannot be watched again.
    }
}

std::string NahravkyNejlepsich::PoUlozeni()
{
    // An index that is not the game's own tells nothing about which files are recordings of
    // rows: everything stays, and the player learns why no recording is kept.
    std::string proc;
    auto cteny = CtiIndex(&proc);
    if (!cteny) {
        const std::string radek =
            "kolvar: " + Arg(Tr("NahravkyNejlepsich",
                                "%1: záznamy nejlepších hráčů se neukládají ani nemažou (%2)"),
                             {adresar_ + JmenoIndexu, proc});
        std::fprintf(stderr, "%s\n", radek.c_str());
        std::fflush(stderr);
        return radek;
    }
    // A table that cannot be read tells nothing about which rows left: everything stays.
    const auto tabulka = Tabulka(adresar_);
    if (!tabulka) return {};
    auto polozky = std::move(*cteny);
    const auto puvodni = polozky;
    // Rows 1 to 5 of the table are compared, row 0 not; an entry stays only when some stored row
    // has the same score, date bits and name.
    std::erase_if(polozky, [&](const Polozka& p) {
        return std::none_of(tabulka->begin() + 1, tabulka->end(),
                            [&](const TZaznam& z) { return StejnyRadek(Radek(z), p); });
    });
    try {
        // Rewritten only when an entry went, so a save that changed nothing writes no file.
        if (polozky != puvodni) ZapisIndex(polozky);
    } catch (const std::exception&) {
        return {}; // the old index still names its files: none may go
    }
    DIR* slozka = ::opendir(adresar_.c_str());
    if (!slozka) return {};
    // Names are collected first and unlinked only after the listing is closed, so the folder does
    // not change while readdir walks it.
    std::vector<std::string> navic;
    while (const dirent* p = ::readdir(slozka)) {
        const std::string jmeno = p->d_name;
        if (!JeNahravkaTabulky(jmeno)) continue;
        if (std::any_of(polozky.begin(), polozky.end(),
                        [&](const Polozka& q) { return q.Soubor == jmeno; }))
            continue;
        navic.push_back(jmeno);
    }
    ::closedir(slozka);
    for (const auto& jmeno : navic) {
        struct stat st {};
        const std::string cesta = adresar_ + jmeno;
        // lstat, not stat: a link or anything but a regular file under such a name is left alone;
        // PoKroku is told for each candidate, removed or not.
        if (::lstat(cesta.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(cesta.c_str());
        if (PoKroku) PoKroku();
    }
    return {};
}

std::optional<std::string> NahravkyNejlepsich::NahravkaRadku(const TZaznam& z) const
{
    // Only the first entry matching the row is tried: if its recording does not decode whole, the
    // answer is none. The decoded Nahravka is discarded; decoding serves as the check.
    const Polozka radek = Radek(z);
    for (const auto& p : Index()) {
        if (!StejnyRadek(p, radek)) continue;
        const std::string cesta = adresar_ + p.Soubor;
        try {
            NactiNahravku(cesta);
            return cesta;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::array<std::optional<std::string>, 6> NahravkyNejlepsich::NahravkyTabulky() const
{
    std::array<std::optional<std::string>, 6> vysledek;
    if (const auto tabulka = Tabulka(adresar_))
        for (int i = 1; i <= 5; ++i)
            vysledek[static_cast<std::size_t>(i)] =
                NahravkaRadku((*tabulka)[static_cast<std::size_t>(i)]);
    return vysledek;
}

} // namespace kolvar
