/*
 * Caches whether a rendered FLAC file is whole, keyed by the file's identity. OverPredem reads the
 * MIDI file and derives its rendering's path. It then records the file's device, inode, size and
 * modification time with fstat and checks the frames with FlacSouborCely. VykresleniCele reuses a
 * remembered verdict only when the open descriptor matches all of these fields, and otherwise
 * checks again.
 */
#include "ui/sdl/KontrolaVykresleni.h"

#include "base/DelkaFlac.h"
#include "base/MediaSoubor.h"
#include "base/VykreslenaHudba.h"

#include <map>

#include <unistd.h>

namespace kolvar {

namespace {

// The GUI thread's alone.
std::map<std::string, Overeni> overene;

std::optional<Overeni> Identita(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    // cela starts false; OverPredem fills it in only after fstat succeeds.
    return Overeni{st.st_dev, st.st_ino, st.st_size, st.st_mtim, false};
}

bool Stejny(const Overeni& a, const Overeni& b)
{
    return a.zarizeni == b.zarizeni && a.uzel == b.uzel && a.velikost == b.velikost &&
           a.zmena.tv_sec == b.zmena.tv_sec && a.zmena.tv_nsec == b.zmena.tv_nsec;
}

} // namespace

std::optional<std::pair<std::string, Overeni>> OverPredem(const std::string& midi)
{
    std::string chyba;
    const auto data = PrectiMediaSoubor(midi, chyba);
    if (!data) return std::nullopt;
    const std::string cesta = VykreslenaHudba(midi, *data);
    MediaSoubor soubor(cesta);
    if (!soubor.Otevren()) return std::nullopt;
    const std::size_t velikost = soubor.Velikost();
    const int fd = soubor.Predej();
    auto o = Identita(fd);
    // The descriptor is closed on both paths; only the path and the identity leave this function.
    if (o) o->cela = FlacSouborCely(fd, velikost);
    ::close(fd);
    if (!o) return std::nullopt;
    return std::pair{cesta, *o};
}

void ZapamatujOvereni(const std::string& cesta, const Overeni& o) { overene[cesta] = o; }

bool VykresleniCele(const std::string& cesta, int fd, std::size_t velikost)
{
    const auto ted = Identita(fd);
    // A replaced or rewritten file differs in inode, size or modification time, so its old verdict
    // is skipped. A failed fstat also falls through to a fresh check.
    if (const auto i = overene.find(cesta); ted && i != overene.end() && Stejny(i->second, *ted))
        return i->second.cela;
    return FlacSouborCely(fd, velikost);
}

} // namespace kolvar
