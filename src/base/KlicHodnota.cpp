/*
 * Parses, queries and edits a QSettings-style INI text while keeping every line as it was. Rozloz
 * splits the text into Radek records that remember the raw line, the trimmed key and the section.
 * Lookups rebuild "Section/key" names and unescape the raw value with Rozbal. Nastav and Ponech
 * change the list of lines, and Obsah writes them out, so lines that were not touched come back
 * unchanged. Zapis produces the escaping that Rozbal undoes.
 */
#include "base/KlicHodnota.h"

#include <algorithm>
#include <cstdint>

namespace kolvar {

namespace {

std::string_view Orizni(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // A trailing '\r' is trimmed too, so lines of a file with CRLF ends parse the same, though the
    // stored raw line keeps it.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

void PridejUtf8(std::string& s, std::uint32_t c)
{
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += '?'; // QSettings writes 16-bit units only
    }
}

int Hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of a line, unescaped as QSettings reads it; nothing for a list (an unquoted comma).
std::optional<std::string> Rozbal(std::string_view v)
{
    v = Orizni(v);
    std::string vysledek;
    bool uvozovky = false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (c == '"') {
            // Quotes only switch the comma rule and are not copied, so a quoted ',' stays part of
            // the value.
            uvozovky = !uvozovky;
        } else if (c == ',' && !uvozovky) {
            return std::nullopt;
        } else if (c == '\\' && i + 1 < v.size()) {
            const char e = v[++i];
            switch (e) {
            case 'a': vysledek += '\a'; break;
            case 'b': vysledek += '\b'; break;
            case 'f': vysledek += '\f'; break;
            case 'n': vysledek += '\n'; break;
            case 'r': vysledek += '\r'; break;
            case 't': vysledek += '\t'; break;
            case 'v': vysledek += '\v'; break;
            case 'x': {
                std::uint32_t kod = 0;
                // Hex digits are taken until one is not hex or the code reaches 0x10000: "\x41"
                // gives 'A', while the five digits of "\x10000" give a code beyond 16 bits, which
                // is written as '?'.
                while (i + 1 < v.size() && Hex(v[i + 1]) >= 0 && kod < 0x10000)
                    kod = kod * 16 + std::uint32_t(Hex(v[++i]));
                PridejUtf8(vysledek, kod);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    std::uint32_t kod = std::uint32_t(e - '0');
                    // Octal digits work the same way, stopping once the code reaches 0x1000.
                    while (i + 1 < v.size() && v[i + 1] >= '0' && v[i + 1] <= '7' && kod < 0x1000)
                        kod = kod * 8 + std::uint32_t(v[++i] - '0');
                    PridejUtf8(vysledek, kod);
                } else {
                    vysledek += e; // \" \' \\ \? and anything else stand for themselves
                }
            }
        } else {
            vysledek += c;
        }
    }
    // Zapis doubles a leading '@', so "@@x" reads back as "@x".
    if (vysledek.starts_with("@@")) return vysledek.substr(1);
    // "@Variant(", "@ByteArray(", "@Invalid()": objects of the toolkit, never decoded here.
    if (vysledek.starts_with('@')) return std::nullopt;
    return vysledek;
}

} // namespace

std::optional<KlicHodnota> KlicHodnota::Rozloz(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    KlicHodnota k;
    std::string sekce;
    while (!text.empty()) {
        // The last line may lack its '\n'. A text ending in '\n' gives no empty line after it, and
        // the line end that Obsah adds restores it.
        const std::size_t konec = std::min(text.find('\n'), text.size());
        Radek r{std::string(text.substr(0, konec)), {}, {}};
        text.remove_prefix(std::min(konec + 1, text.size()));
        const std::string_view obsah = Orizni(r.text);
        if (obsah.empty() || obsah.front() == ';' || obsah.front() == '#') {
            r.sekce = sekce;
        } else if (obsah.front() == '[') {
            if (obsah.back() != ']') return std::nullopt;
            sekce = std::string(obsah.substr(1, obsah.size() - 2));
            // [General] is stored as the top section, so its keys are named without a prefix.
            if (sekce == "General") sekce.clear();
            r.sekce = sekce;
        } else {
            const std::size_t rovnitko = obsah.find('=');
            // A line without '=', or with nothing before it, makes the whole text unreadable, not
            // just that line.
            if (rovnitko == std::string_view::npos || rovnitko == 0) return std::nullopt;
            r.klic = std::string(Orizni(obsah.substr(0, rovnitko)));
            r.sekce = sekce;
        }
        k.radky_.push_back(std::move(r));
    }
    return k;
}

const KlicHodnota::Radek* KlicHodnota::Najdi(const std::string& klic) const
{
    // As QSettings does: of two lines with one key the last counts.
    const Radek* nalezeny = nullptr;
    for (const Radek& r : radky_)
        if (!r.klic.empty() && (r.sekce.empty() ? r.klic : r.sekce + "/" + r.klic) == klic)
            nalezeny = &r;
    return nalezeny;
}

std::vector<std::string> KlicHodnota::Klice() const
{
    std::vector<std::string> klice;
    for (const Radek& r : radky_)
        if (!r.klic.empty()) klice.push_back(r.sekce.empty() ? r.klic : r.sekce + "/" + r.klic);
    return klice;
}

bool KlicHodnota::Obsahuje(const std::string& klic) const { return Najdi(klic) != nullptr; }

std::optional<std::string> KlicHodnota::Text(const std::string& klic) const
{
    const Radek* r = Najdi(klic);
    if (!r) return std::nullopt;
    // The value starts after the line's first '='. A key never holds '=', since parsing split the
    // line at the first one.
    return Rozbal(std::string_view(r->text).substr(r->text.find('=') + 1));
}

void KlicHodnota::Nastav(const std::string& klic, std::string_view text)
{
    std::string radek = klic + "=" + Zapis(text);
    bool nastaveno = false;
    // The first top-level line with this key is rewritten and later ones are erased, so Najdi,
    // which takes the last, cannot return an old value.
    for (auto i = radky_.begin(); i != radky_.end();) {
        if (i->sekce.empty() && i->klic == klic) {
            if (nastaveno) {
                i = radky_.erase(i);
                continue;
            }
            i->text = radek;
            nastaveno = true;
        }
        ++i;
    }
    if (nastaveno) return;
    // After the last key of [General] (or of the lines before any section); without such a
    // line a [General] on top, where QSettings looks for it.
    std::optional<std::size_t> za;
    // The anchor is the last top-level key or [General] heading; comments and empty lines before
    // the first section do not count. A file starting with "[Audio]" has no anchor, so a [General]
    // heading, the key and an empty separator line go on top.
    for (std::size_t i = 0; i < radky_.size(); ++i)
        if (radky_[i].sekce.empty() &&
            (!radky_[i].klic.empty() || Orizni(radky_[i].text) == "[General]"))
            za = i;
    if (za) {
        radky_.insert(radky_.begin() + std::ptrdiff_t(*za + 1), {radek, klic, {}});
    } else {
        std::vector<Radek> nove{{"[General]", {}, {}}, {radek, klic, {}}};
        if (!radky_.empty()) nove.push_back({"", {}, {}});
        radky_.insert(radky_.begin(), nove.begin(), nove.end());
    }
}

void KlicHodnota::Ponech(const std::vector<std::string>& klice)
{
    std::erase_if(radky_, [&](const Radek& r) {
        // Keeps [General] headings and the named top-level keys. Comments, empty lines, other
        // headings and every key of another section are dropped, and names are matched against the
        // bare key.
        if (r.klic.empty()) return Orizni(r.text) != "[General]";
        return !r.sekce.empty() || std::find(klice.begin(), klice.end(), r.klic) == klice.end();
    });
}

std::string KlicHodnota::Obsah() const
{
    std::string s;
    // Each line, with any '\r' it kept, gets one '\n'.
    for (const Radek& r : radky_) s += r.text + "\n";
    return s;
}

std::string KlicHodnota::Zapis(std::string_view text)
{
    std::string s;
    // Doubling a leading '@' keeps Rozbal from taking the value for a serialized object.
    if (text.starts_with('@')) s += '@';
    bool uvozovky = false;
    bool hexPoZnaku = false; // a hex digit after \xN would be read as part of it
    for (const char znak : text) {
        const auto c = static_cast<unsigned char>(znak);
        if (c == ';' || c == ',' || c == '=') uvozovky = true;
        // After a \x escape, a following hex digit would be read as part of it, so that character
        // is escaped in full, and so is each hex digit after it. For example "\x01" followed by
        // 'b' becomes "\x1\x62", where "\x1b" would read back as 0x1b.
        if (hexPoZnaku && Hex(znak) >= 0) {
            static const char cislice[] = "0123456789abcdef";
            s += "\\x";
            s += cislice[c >> 4];
            s += cislice[c & 15];
            continue;
        }
        hexPoZnaku = false;
        switch (c) {
        case '\a': s += "\\a"; break;
        case '\b': s += "\\b"; break;
        case '\f': s += "\\f"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\t': s += "\\t"; break;
        case '\v': s += "\\v"; break;
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        default:
            if (c <= 0x1F) {
                static const char cislice[] = "0123456789abcdef";
                s += "\\x";
                if (c >= 16) s += cislice[c >> 4];
                s += cislice[c & 15];
                hexPoZnaku = true;
            } else {
                s += znak;
            }
        }
    }
    // The check runs on the escaped text, so a value with a leading or trailing space is quoted
    // and the space survives Orizni's trimming on reading.
    if (uvozovky || (!s.empty() && (s.front() == ' ' || s.back() == ' '))) s = '"' + s + '"';
    return s;
}

} // namespace kolvar
