// The text of the settings file: lines of key=value in sections, as QSettings' INI format has
// them, read by the game itself. Values are plain texts: a list or a serialized object
// ("@Variant(...)") is never decoded, only kept as its line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvar {

class KlicHodnota {
public:
    // Nothing for a text that is no such file (a zero byte, a line that is neither a section,
    // a comment nor key=value).
    static std::optional<KlicHodnota> Rozloz(std::string_view text);

    // Keys of a section other than [General] are "Section/key".
    bool Obsahuje(const std::string& klic) const;
    std::vector<std::string> Klice() const;
    // The key's value when it is a plain text (UTF-8); nothing for a missing key, a list or a
    // serialized object.
    std::optional<std::string> Text(const std::string& klic) const;
    // Sets a key of [General] to a text, in its old line or a new one.
    void Nastav(const std::string& klic, std::string_view text);
    // Drops every line but the keys named and the [General] heading.
    void Ponech(const std::vector<std::string>& klice);
    std::string Obsah() const;

    // A text in the form QSettings writes it: escaped, quoted where it holds ',', ';' or '=' or
    // starts or ends with a space; one starting with '@' gets a second one.
    static std::string Zapis(std::string_view text);

private:
    struct Radek {
        std::string text;  // the line as it was, without its line end
        std::string klic;  // empty: a heading, a comment, an empty line
        std::string sekce; // the section it belongs to; "" for the top and [General]
    };
    const Radek* Najdi(const std::string& klic) const;
    std::vector<Radek> radky_;
};

} // namespace kolvar
