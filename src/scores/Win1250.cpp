/*
 * Converts names between Windows-1250 bytes and UTF-8. Win1250NaUtf8 looks each high byte up in
 * Horni. Utf8NaWin1250 and PrepisNa1250 both pass the text through Prepsane, which decodes UTF-8
 * with DalsiZnak and reduces each character with PridejPrepis to ones the code page has. The first
 * then writes bytes with BajtZnaku, and the second writes UTF-8 again with PridejUtf8. Because
 * both use the same reduction, decoding the bytes gives back exactly what PrepisNa1250 gives.
 */
#include "scores/Win1250.h"

#include "scores/RozkladyPismen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace kolvar {

namespace {

// The characters of bytes 0x80-0xFF; 0 where the code page defines none.
constexpr std::array<char32_t, 128> Horni{
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF8
};

// Writes one code point as one to three UTF-8 bytes. For example, 0x123 becomes 0xC0|(0x123>>6) =
// 0xC4, then 0x80|(0x123&0x3F) = 0xA3.
void PridejUtf8(std::string& text, char32_t znak)
{
    if (znak < 0x80) {
        text += static_cast<char>(znak);
    } else if (znak < 0x800) {
        text += static_cast<char>(0xC0 | (znak >> 6));
        text += static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        // The table holds nothing beyond the Basic Multilingual Plane.
        text += static_cast<char>(0xE0 | (znak >> 12));
        text += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (znak & 0x3F));
    }
}

// The byte of a character, 0 when the code page lacks it.
char BajtZnaku(char32_t znak)
{
    // A character below 0x80 returns before the search, so the zero entries of Horni never match.
    // A hit at index i gives byte 0x80+i; index 5, for instance, gives 0x85.
    if (znak < 0x80) return static_cast<char>(znak);
    for (std::size_t i = 0; i < Horni.size(); ++i)
        if (Horni[i] == znak) return static_cast<char>(0x80 + i);
    return 0;
}

// Letters with no decomposition, written as their languages write them without the letter.
struct Prepis {
    char32_t znak;
    std::u32string_view text;
};
// Searched linearly, so their order does not matter. The replacement text is appended as it stands
// and is not reduced again.
constexpr Prepis Prepisy[] = {
    {0x00C6, U"AE"},      {0x00D0, U"\u0110"},  {0x00D8, U"O"},   {0x00DE, U"TH"},
    {0x00E6, U"ae"},      {0x00F0, U"d"},       {0x00F8, U"o"},   {0x00FE, U"th"},
    {0x0126, U"H"},       {0x0127, U"h"},       {0x0131, U"i"},   {0x0132, U"IJ"},
    {0x0133, U"ij"},      {0x0138, U"k"},       {0x013F, U"L"},   {0x0140, U"l"},
    {0x0149, U"'n"},      {0x014A, U"N"},       {0x014B, U"n"},   {0x0152, U"OE"},
    {0x0153, U"oe"},      {0x0166, U"T"},       {0x0167, U"t"},   {0x017F, U"s"},
    {0x0180, U"b"},       {0x0181, U"B"},       {0x0187, U"C"},   {0x0188, U"c"},
    {0x0189, U"\u0110"},  {0x018A, U"D"},       {0x0191, U"F"},   {0x0192, U"f"},
    {0x0193, U"G"},       {0x0197, U"I"},       {0x0198, U"K"},   {0x0199, U"k"},
    {0x019A, U"l"},       {0x019D, U"N"},       {0x019E, U"n"},   {0x019F, U"O"},
    {0x01A4, U"P"},       {0x01A5, U"p"},       {0x01AB, U"t"},   {0x01AC, U"T"},
    {0x01AD, U"t"},       {0x01AE, U"T"},       {0x01B2, U"V"},   {0x01B3, U"Y"},
    {0x01B4, U"y"},       {0x01B5, U"Z"},       {0x01B6, U"z"},   {0x01C4, U"D\u017D"},
    {0x01C5, U"D\u017E"}, {0x01C6, U"d\u017E"}, {0x01C7, U"LJ"},  {0x01C8, U"Lj"},
    {0x01C9, U"lj"},      {0x01CA, U"NJ"},      {0x01CB, U"Nj"},  {0x01CC, U"nj"},
    {0x01E4, U"G"},       {0x01E5, U"g"},       {0x01F1, U"DZ"},  {0x01F2, U"Dz"},
    {0x01F3, U"dz"},      {0x0221, U"d"},       {0x0234, U"l"},   {0x0235, U"n"},
    {0x0236, U"t"},       {0x0237, U"j"},       {0x0238, U"db"},  {0x0239, U"qp"},
    {0x023A, U"A"},       {0x023B, U"C"},       {0x023C, U"c"},   {0x023D, U"L"},
    {0x023E, U"T"},       {0x023F, U"s"},       {0x0240, U"z"},   {0x0243, U"B"},
    {0x0244, U"U"},       {0x0246, U"E"},       {0x0247, U"e"},   {0x0248, U"J"},
    {0x0249, U"j"},       {0x024C, U"R"},       {0x024D, U"r"},   {0x024E, U"Y"},
    {0x024F, U"y"},       {0x1E9E, U"SS"},      {0xFB00, U"ff"},  {0xFB01, U"fi"},
    {0xFB02, U"fl"},      {0xFB03, U"ffi"},     {0xFB04, U"ffl"}, {0xFB05, U"st"},
    {0xFB06, U"st"},
};

// Binary search, so RozkladyPismen must be sorted by znak in ascending order. Gives null when the
// character has no entry.
const Rozklad* RozkladZnaku(char32_t znak)
{
    const auto* konec = std::end(RozkladyPismen);
    const auto* r = std::lower_bound(std::begin(RozkladyPismen), konec, znak,
                                     [](const Rozklad& a, char32_t z) { return a.znak < z; });
    return r != konec && r->znak == znak ? r : nullptr;
}

// The Unicode blocks of combining marks.
bool JeZnamenko(char32_t znak)
{
    return (znak >= 0x0300 && znak <= 0x036F) || (znak >= 0x1AB0 && znak <= 0x1AFF) ||
           (znak >= 0x1DC0 && znak <= 0x1DFF) || (znak >= 0x20D0 && znak <= 0x20FF) ||
           (znak >= 0xFE20 && znak <= 0xFE2F);
}

// The letter of the code page that is zaklad with the combining mark, 0 when there is none.
char32_t Spoj(char32_t zaklad, char32_t znamenko)
{
    // Scans every decomposition. A composed letter counts only if the code page has it, so a pair
    // without such a letter gives 0 and the mark is dropped.
    for (const Rozklad& r : RozkladyPismen)
        if (r.zaklad == zaklad && r.znamenko == znamenko && BajtZnaku(r.znak) != 0) return r.znak;
    return 0;
}

// Appends what the code page keeps of one character.
void PridejPrepis(std::u32string& vysledek, char32_t znak)
{
    // Tried first, so a character the code page already has is never decomposed or replaced.
    if (BajtZnaku(znak) != 0) {
        vysledek += znak;
        return;
    }
    // A combining accent after a letter: one letter where the code page has the pair.
    if (JeZnamenko(znak)) {
        // A mark at the start, or after a character it cannot join, is dropped.
        if (!vysledek.empty())
            if (const char32_t spojeny = Spoj(vysledek.back(), znak)) vysledek.back() = spojeny;
        return;
    }
    // Full-width Latin letters and digits are the ASCII ones.
    if (znak >= 0xFF01 && znak <= 0xFF5E) {
        // Maps 0xFF01-0xFF5E onto 0x21-0x7E. For example, 0xFF21 - 0xFF01 + 0x21 = 0x41.
        vysledek += znak - 0xFF01 + U'!';
        return;
    }
    if (const Rozklad* r = RozkladZnaku(znak)) {
        // The base goes through the same steps again, so a letter decomposed more than once still
        // reduces step by step.
        PridejPrepis(vysledek, r->zaklad);
        return;
    }
    for (const Prepis& p : Prepisy)
        if (p.znak == znak) {
            vysledek += p.text;
            return;
        }
    vysledek += U'?';
}

// The next character of a UTF-8 text, advancing i; nothing valid there gives U+FFFD.
char32_t DalsiZnak(std::string_view text, std::size_t& i)
{
    constexpr char32_t Chybny = 0xFFFD;
    // The lead byte is always consumed, so the caller's loop always advances.
    const auto prvni = static_cast<std::uint8_t>(text[i++]);
    if (prvni < 0x80) return prvni;
    int pokracovacich = 0;
    char32_t znak = 0;
    char32_t nejmensi = 0;
    // The lead byte's high bits give the sequence length. Its low bits start the value, and the
    // smallest value that length may encode is kept to reject overlong forms.
    if ((prvni & 0xE0) == 0xC0) {
        pokracovacich = 1, znak = prvni & 0x1F, nejmensi = 0x80;
    } else if ((prvni & 0xF0) == 0xE0) {
        pokracovacich = 2, znak = prvni & 0x0F, nejmensi = 0x800;
    } else if ((prvni & 0xF8) == 0xF0) {
        pokracovacich = 3, znak = prvni & 0x07, nejmensi = 0x10000;
    } else {
        return Chybny;
    }
    for (int k = 0; k < pokracovacich; ++k) {
        // A missing or wrong continuation byte is not consumed, so it is read again as the lead of
        // the next character.
        if (i >= text.size() || (static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80) return Chybny;
        // For example, C4 A3 gives (4<<6)|0x23 = 0x123.
        znak = (znak << 6) | (static_cast<std::uint8_t>(text[i++]) & 0x3F);
    }
    const bool nahradni = znak >= 0xD800 && znak <= 0xDFFF;
    // An overlong form such as C0 80 decodes to 0, which is below 0x80 and so rejected. Surrogate
    // values and values past 0x10FFFF are rejected too.
    if (znak < nejmensi || znak > 0x10FFFF || nahradni) return Chybny;
    return znak;
}

} // namespace

std::string Win1250NaUtf8(std::string_view bajty)
{
    std::string text;
    // Enough room for two-byte characters; the string grows for any three-byte ones.
    text.reserve(bajty.size() * 2);
    for (char c : bajty) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80) {
            text += c;
        } else {
            const char32_t znak = Horni[b - 0x80];
            // The five undefined bytes have 0 in Horni and are written as '?'.
            PridejUtf8(text, znak != 0 ? znak : U'?');
        }
    }
    return text;
}

namespace {

std::u32string Prepsane(std::string_view text)
{
    std::u32string znaky;
    // One slot per input byte is enough for the decoded characters; replacements longer than one
    // character make it grow.
    znaky.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) PridejPrepis(znaky, DalsiZnak(text, i));
    return znaky;
}

} // namespace

std::string Utf8NaWin1250(std::string_view text)
{
    std::string bajty;
    // One byte for each reduced character. TTopForm later cuts the result to 255 bytes for the
    // length-byte field.
    for (char32_t znak : Prepsane(text)) bajty += BajtZnaku(znak);
    return bajty;
}

std::string PrepisNa1250(std::string_view text)
{
    std::string vysledek;
    // The same reduction as Utf8NaWin1250, written as UTF-8 instead of bytes.
    for (char32_t znak : Prepsane(text)) PridejUtf8(vysledek, znak);
    return vysledek;
}

} // namespace kolvar
