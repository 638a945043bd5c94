#include "ui/sdl/SdlKnihovna.h"

#include "base/Preklad.h"

#include <mutex>

#include <dlfcn.h>

namespace kolvar {

const SdlKnihovna* NactiSdl(std::string& chyba)
{
    static std::once_flag jednou;
    static SdlKnihovna knihovna;
    static bool nactena = false;
    static std::string duvod;
    std::call_once(jednou, [] {
        // Never closed: the mixer's threads and callbacks may outlive any owner.
        void* h = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            duvod = ::dlerror();
            return;
        }
        // SDL2 itself comes with the mixer as its dependency; dlsym searches both.
#define KOLVAR_SDL_NACTI(f)                                                                        \
    if (!(knihovna.f = reinterpret_cast<decltype(&::f)>(::dlsym(h, #f)))) {                        \
        duvod = Arg(Tr("SdlKnihovna", "libSDL2_mixer: %1 chybí"), {#f});                           \
        return;                                                                                    \
    }
        KOLVAR_SDL_FUNKCE(KOLVAR_SDL_NACTI)
#undef KOLVAR_SDL_NACTI
        nactena = true;
    });
    if (!nactena) chyba = duvod;
    return nactena ? &knihovna : nullptr;
}

} // namespace kolvar
