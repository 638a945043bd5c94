/*
 * Implements a read-only SDL_RWops over a file descriptor. CteniZeSouboru sets the callbacks and
 * attaches a heap-allocated Cteni holding the library table, the descriptor, a size fixed at
 * creation and the current position. Seeks only change that position. Reads use pread at it, so
 * the descriptor's own offset never moves. Writes always return 0, and closing frees the Cteni,
 * closes the descriptor and frees the RWops through the same library table.
 */
#include "ui/sdl/SdlCteni.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace kolvar {

namespace {

struct Cteni {
    const SdlKnihovna* sdl;
    int fd;
    Sint64 velikost;
    Sint64 pozice = 0;
};

Cteni& Data(SDL_RWops* rw) { return *static_cast<Cteni*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL Velikost(SDL_RWops* rw) { return Data(rw).velikost; }

Sint64 SDLCALL Posun(SDL_RWops* rw, Sint64 posun, int odkud)
{
    Cteni& c = Data(rw);
    Sint64 zaklad = 0;
    switch (odkud) {
    case RW_SEEK_SET: zaklad = 0; break;
    case RW_SEEK_CUR: zaklad = c.pozice; break;
    case RW_SEEK_END: zaklad = c.velikost; break;
    default: return -1;
    }
    // Past the end is allowed, as with a file: reading there gives nothing.
    if (zaklad + posun < 0) return -1;
    c.pozice = zaklad + posun;
    return c.pozice;
}

// Whole objects only, as SDL_RWread counts them; a partial one at the end is left unread.
size_t SDLCALL Cti(SDL_RWops* rw, void* kam, size_t velikost, size_t pocet)
{
    Cteni& c = Data(rw);
    if (velikost == 0 || pocet == 0) return 0;
    // A position at or past the end leaves nothing to read, so the call returns 0.
    const Sint64 zbyva = c.velikost > c.pozice ? c.velikost - c.pozice : 0;
    // With a size of 10, position 3, velikost 4 and pocet 5: zbyva is 7, 7/4 gives 1 object, 4
    // bytes are read, and the 3 remaining bytes are never read.
    const size_t objektu = std::min<size_t>(pocet, static_cast<size_t>(zbyva) / velikost);
    size_t precteno = 0;
    const size_t bajtu = objektu * velikost;
    auto* cil = static_cast<char*>(kam);
    while (precteno < bajtu) {
        // The offset advances by what was already read, because pread does not move the
        // descriptor's offset.
        const ssize_t n = ::pread(c.fd, cil + precteno, bajtu - precteno, c.pozice + precteno);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // an error, or the file became shorter since it was checked
        precteno += static_cast<size_t>(n);
    }
    c.pozice += static_cast<Sint64>(precteno);
    return precteno / velikost;
}

size_t SDLCALL Zapis(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int SDLCALL Zavri(SDL_RWops* rw)
{
    Cteni* c = &Data(rw);
    const int vysledek = ::close(c->fd);
    // The library table is taken before the delete, since c is gone afterwards and SDL_FreeRW must
    // still be called through it.
    const SdlKnihovna* sdl = c->sdl;
    delete c;
    sdl->SDL_FreeRW(rw);
    return vysledek == 0 ? 0 : -1;
}

} // namespace

SDL_RWops* CteniZeSouboru(const SdlKnihovna& sdl, int fd, Sint64 velikost)
{
    SDL_RWops* rw = sdl.SDL_AllocRW();
    if (!rw) {
        ::close(fd);
        return nullptr;
    }
    rw->size = Velikost;
    rw->seek = Posun;
    rw->read = Cti;
    rw->write = Zapis;
    rw->close = Zavri;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new Cteni{&sdl, fd, velikost};
    return rw;
}

} // namespace kolvar
