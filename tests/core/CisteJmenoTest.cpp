// Names lose what a terminal or the text's layout would act on, and nothing else.
#include "scores/CisteJmeno.h"

#include <gtest/gtest.h>

namespace kolvar {
namespace {

TEST(CisteJmeno, ControlsAndDirectionMarksGoEverythingElseStays)
{
    const struct {
        const char* jmeno;
        const char* ciste;
    } pripady[] = {
        {"Bára Nováková", "Bára Nováková"},
        {"\x1b[31mRudý\x1b[0m", "[31mRudý[0m"},
        {"a\tb\nc\rd\x7f"
         "e",
         "abcde"},
        {"C1\u0085\u009b[2J", "C1[2J"},
        {"\u202Eolleh\u202C", "olleh"},
        {"\u202A\u202B\u202D\u2066\u2067\u2068\u2069x", "x"},
        {"\u200E\u200F\u061Cy", "y"},
        // Neighbours of the removed characters stay.
        {"\u200D\u2010\u2065\u206A\u00A0\u0600", "\u200D\u2010\u2065\u206A\u00A0\u0600"},
        // Bytes that are not UTF-8 are no business of this function.
        {"\xe8\xff\xc2", "\xe8\xff\xc2"},
    };
    for (const auto& p : pripady) EXPECT_EQ(CisteJmeno(p.jmeno), p.ciste) << p.jmeno;
    EXPECT_EQ(CisteJmeno(std::string("a\0b", 3)), "ab");
}

} // namespace
} // namespace kolvar
