#include "ui/controllers/SouborMapovani.h"

#include "base/Preklad.h"
#include "ui/sdl/SdlKnihovna.h"

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

namespace kolvar {

namespace {

constexpr const char* Promenna = "SDL_GAMECONTROLLERCONFIG_FILE";

// Looked at, not opened: opening a device may already act on it.
bool ObycejnySoubor(const char* cesta)
{
    struct stat st {};
    return ::stat(cesta, &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

void ProverSouborMapovani(const SdlKnihovna& sdl)
{
    const char* cesta = std::getenv(Promenna);
    if (!cesta || !*cesta) return;
    const bool cist = ObycejnySoubor(cesta);
    if (!cist)
        std::fprintf(
            stderr, "kolvar: %s\n",
            Arg(Tr("Ovladace", "%1: mapování ovladačů se nečte, není to obyčejný soubor"), {cesta})
                .c_str());
    // The hint, set above the environment, is what SDL reads: the path checked, or none.
    sdl.SDL_SetHintWithPriority(Promenna, cist ? cesta : "", SDL_HINT_OVERRIDE);
}

} // namespace kolvar
