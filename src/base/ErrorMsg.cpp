#include "base/ErrorMsg.h"
#include "base/Preklad.h"

#include "base/Okno.h"
#include "base/Texty.h"

#include <algorithm>

#ifndef KOLVAR_KONTAKT
#define KOLVAR_KONTAKT "kolvar@example.org"
#endif

namespace kolvar {

std::string ErrorMsgText(int kod, std::string_view text)
{
    // The box breaks its lines at "\r"; the pattern's own breaks are written as "\n".
    std::string vzor =
        Tr("ErrorMsg", "KOLVAR  -  neočekávaná chyba %1.\nProsím kontaktujte autora na  %2\n\n%3");
    std::replace(vzor.begin(), vzor.end(), '\n', '\r');
    return Arg(vzor, {std::to_string(kod), KOLVAR_KONTAKT, OrizniZnaky(text, 255)});
}

void ErrorMsg(Okno& okno, int kod, std::string_view text)
{
    okno.showErrorBox(ErrorMsgText(kod, text));
}

} // namespace kolvar
