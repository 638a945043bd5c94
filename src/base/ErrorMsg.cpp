#include "base/ErrorMsg.h"

#include "base/Okno.h"
#include "base/Texty.h"

#ifndef KOLVAR_KONTAKT
#define KOLVAR_KONTAKT "kolvar@example.org"
#endif

namespace kolvar {

std::string ErrorMsgText(int kod, std::string_view text)
{
    std::string zprava = "KOLVAR  -  neočekávaná chyba ";
    zprava += std::to_string(kod);
    zprava += ".\r";
    zprava += "Prosím kontaktujte autora na  ";
    zprava += KOLVAR_KONTAKT;
    zprava += "\r\r";
    zprava += OrizniZnaky(text, 255);
    return zprava;
}

void ErrorMsg(Okno& okno, int kod, std::string_view text)
{
    okno.showErrorBox(ErrorMsgText(kod, text));
}

} // namespace kolvar
