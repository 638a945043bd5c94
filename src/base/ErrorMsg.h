// The program's one error report: a modal box with a four-digit code and a detail text.
#pragma once

#include <string>
#include <string_view>

namespace kolvar {

class Okno;

// The whole message of the box, "\r" line breaks included.
std::string ErrorMsgText(int kod, std::string_view text);

void ErrorMsg(Okno& okno, int kod, std::string_view text);

} // namespace kolvar
