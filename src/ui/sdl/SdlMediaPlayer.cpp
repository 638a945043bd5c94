// The players: one media file each on the mixer.
#include "ui/sdl/SdlMediaPlayer.h"

#include "base/Cesty.h"
#include "base/DelkaFlac.h"
#include "base/DelkaMidi.h"
#include "base/MediaSoubor.h"
#include "base/Preklad.h"
#include "base/VykreslenaHudba.h"

#include "ui/sdl/KontrolaVykresleni.h"
#include "ui/sdl/SdlCteni.h"
#include "ui/sdl/SdlMixer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <unistd.h>

namespace kolvar {

namespace {

// A rendering is the sequence frame for frame: one missing more than this was cut short.
constexpr double NejvetsiChybejici = 0.1;

} // namespace

SdlMediaPlayer::SdlMediaPlayer() { Mixer::prehravace.push_back(this); }

SdlMediaPlayer::~SdlMediaPlayer()
{
    // A report queued by the closing dies with posel_.
    Zavri();
    std::erase(Mixer::prehravace, this);
}

void SdlMediaPlayer::Zavri()
{
    if (hudba_) {
        if (Mixer::hudba == this) {
            Mixer::hudbaBezi = false;
            Mixer::sdl->Mix_HaltMusic();
            Mixer::hudba = nullptr;
        }
        Mixer::sdl->Mix_FreeMusic(hudba_);
        hudba_ = nullptr;
    }
    if (zvuk_) {
        Mixer::sdl->Mix_HaltChannel(kanal_);
        Mixer::sdl->Mix_FreeChunk(zvuk_);
        zvuk_ = nullptr;
    }
    if (kanal_ >= 0) {
        Mixer::kanaly[kanal_] = nullptr;
        kanal_ = -1;
    }
}

void SdlMediaPlayer::Open(const std::string& soubor)
{
    Zavri();
    soubor_ = soubor;
    delka_ = -1;
    notify_ = true;
    naZacatku_ = true;
    usekla_ = false;
    chybaHlasena_ = false;
    kratka_ = false;
    vykreslena_ = false;
    data_.clear();
    if (!Mixer::spusten) return;
    const auto volny = std::find(Mixer::kanaly.begin(), Mixer::kanaly.end(), nullptr);
    const bool midi = Mixer::JeMidi(soubor);
    if (!midi && volny == Mixer::kanaly.end()) {
        Mixer::Vypis(Arg(Tr("SdlMediaPlayer", "%1: mixér nemá volný kanál"), {soubor}));
        return;
    }
    // Read whole through a descriptor that was checked: a FIFO, a device or a huge file named
    // like the music must neither block the start nor fill the memory.
    std::string chyba;
    std::optional<std::string> data = PrectiMediaSoubor(soubor, chyba);
    if (!data) {
        Mixer::Vypis(soubor + ": " + chyba);
        return;
    }
    if (midi) {
        data_ = std::move(*data);
        const double sekund = DelkaMidi(data_);
        hudba_ = NactiVykreslenou(sekund);
        if (!hudba_) hudba_ = NactiHudbu();
        delka_ = sekund >= 0 ? std::llround(sekund * Mixer::frekvence) : -1;
    } else if ((zvuk_ = Mixer::sdl->Mix_LoadWAV_RW(
                    Mixer::sdl->SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())),
                    1))) {
        kanal_ = static_cast<int>(volny - Mixer::kanaly.begin());
        *volny = this;
    }
    if (!hudba_ && !zvuk_) Mixer::Vypis(soubor + ": " + Mixer::sdl->SDL_GetError());
}

bool SdlMediaPlayer::Rozehrano() const
{
    if (hudba_) return Mixer::hudba == this && Mixer::sdl->Mix_PlayingMusic();
    if (zvuk_) return Mixer::sdl->Mix_Playing(kanal_) != 0;
    return false;
}

bool SdlMediaPlayer::Dohrano() const
{
    return hudba_ && Mixer::hudba == this && Mixer::konecHudby >= 0 &&
           Mixer::snimkyHudby >= Mixer::konecHudby;
}

bool SdlMediaPlayer::Hraje() const
{
    if (!Rozehrano() || Dohrano()) return false;
    return hudba_ ? !Mixer::sdl->Mix_PausedMusic() : !Mixer::sdl->Mix_Paused(kanal_);
}

// The clock stops first: it may lose a buffer's frames, so it is late rather than early.
void SdlMediaPlayer::Pozastav()
{
    if (hudba_) {
        Mixer::hudbaBezi = false;
        Mixer::sdl->Mix_PauseMusic();
    } else {
        Mixer::sdl->Mix_Pause(kanal_);
    }
}

void SdlMediaPlayer::Pokracuj()
{
    if (hudba_) {
        Mixer::sdl->Mix_ResumeMusic();
        Mixer::hudbaBezi = true;
    } else {
        Mixer::sdl->Mix_Resume(kanal_);
    }
}

void SdlMediaPlayer::Stop()
{
    if (!Rozehrano()) return;
    // Held still, a playback cannot end on its own, so its report is taken out exactly once:
    // here, or already by the mixer if the playback ended just before.
    Pozastav();
    Mixer::Predej(Mixer::Hlaseni(*this).exchange(nullptr));
}

void SdlMediaPlayer::Rewind()
{
    if (Rozehrano()) {
        // The mixer's callback reports a playback that is cut off here.
        if (hudba_) {
            if (!Dohrano()) usekla_ = true;
            Mixer::hudbaBezi = false;
            Mixer::sdl->Mix_HaltMusic();
        } else {
            Mixer::sdl->Mix_HaltChannel(kanal_);
        }
    }
    naZacatku_ = true;
}

void SdlMediaPlayer::SetNotify(bool notify) { notify_ = notify; }

void SdlMediaPlayer::Play()
{
    SdlMediaPlayer* const hlasatel = std::exchange(notify_, true) ? this : nullptr;
    if ((!hudba_ && !zvuk_) || kratka_) return;

    if (Rozehrano()) {
        // It goes on from where it stands, and the report passes from the earlier Play to this
        // one. Held still meanwhile, it cannot end unreported in between; past its end, the
        // mixer reports this Play at once.
        Pozastav();
        if (Rozehrano()) {
            Mixer::Predej(Mixer::Hlaseni(*this).exchange(hlasatel));
            Pokracuj();
            return;
        }
    }
    if (!naZacatku_) {
        // Played to its end before: this playback is over at once.
        Mixer::Predej(hlasatel);
        return;
    }
    if (!SpustOdZacatku(hlasatel)) {
        // Nothing plays, so nothing reports.
        Mixer::Hlaseni(*this).store(nullptr);
        if (!chybaHlasena_) Mixer::Vypis(soubor_ + ": " + Mixer::sdl->SDL_GetError());
        chybaHlasena_ = true;
        return;
    }
    naZacatku_ = false;
}

_Mix_Music* SdlMediaPlayer::NactiVykreslenou(double sekund)
{
    // Streamed from the file: no synthesiser, no soundfont in memory. Without its rendering (a
    // replaced MIDI file) the music is synthesised live.
    const std::string cesta = VykreslenaHudba(soubor_, data_);
    vykreslena_ = false;
    cestaVykreslene_.clear();
    MediaSoubor soubor(cesta);
    if (!soubor.Otevren()) {
        // None at all is a replaced MIDI file; anything else in its place is named.
        if (!NicTamNeni(cesta))
            Mixer::Vypis(
                Arg(Tr("SdlMediaPlayer", "%1: %2, hudba se syntetizuje"), {cesta, soubor.Chyba()}));
        return nullptr;
    }
    const std::size_t velikost = soubor.Velikost();
    const int fd = soubor.Predej();
    // A rendering cut short still states its full length and would stop early, or at once: the
    // frames it really holds must reach the end of the sequence, or the music is synthesised.
    const double delka = DelkaFlacSouboru(fd, velikost);
    if (!VykresleniCele(cesta, fd, velikost) ||
        (sekund > 0 && delka < sekund - NejvetsiChybejici)) {
        ::close(fd);
        Mixer::Vypis(
            Arg(Tr("SdlMediaPlayer",
                   "%1: nahrávka je poškozená nebo kratší než skladba, hudba se syntetizuje"),
                {cesta}));
        return nullptr;
    }
    Mix_Music* hudba = Mixer::sdl->Mix_LoadMUS_RW(
        CteniZeSouboru(*Mixer::sdl, fd, static_cast<Sint64>(velikost)), 1);
    if (!hudba) {
        Mixer::Vypis(Arg(Tr("SdlMediaPlayer", "%1: %2, hudba se syntetizuje"),
                         {cesta, Mixer::sdl->SDL_GetError()}));
        return nullptr;
    }
    vykreslena_ = true;
    cestaVykreslene_ = cesta;
    return hudba;
}

_Mix_Music* SdlMediaPlayer::NactiHudbu() const
{
    return Mixer::sdl->Mix_LoadMUS_RW(
        Mixer::sdl->SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size())), 1);
}

bool SdlMediaPlayer::SpustOdZacatku(SdlMediaPlayer* hlasatel)
{
    if (zvuk_) {
        Mixer::hlaseniKanalu[kanal_].store(hlasatel);
        return Mixer::sdl->Mix_PlayChannelTimed(kanal_, zvuk_, 0, -1) == kanal_;
    }
    const bool hnedKonec =
        Mixer::hudba == this && !usekla_ && Mixer::snimkyHudby < Mixer::frekvence / 2;
    if (hnedKonec && vykreslena_) {
        // The rendering could not be played through after all: the piece is synthesised.
        if (Mix_Music* nova = NactiHudbu()) {
            Mixer::Vypis(Arg(Tr("SdlMediaPlayer", "%1: nahrávka skončila hned po začátku, hudba se "
                                                  "syntetizuje"),
                             {cestaVykreslene_}));
            Mixer::sdl->Mix_FreeMusic(hudba_);
            hudba_ = nova;
            vykreslena_ = false;
            Mixer::hudba = nullptr;
        }
    }
    if (Mixer::hudba == this && !usekla_ && Mixer::snimkyHudby < Mixer::frekvence / 2) {
        // Its last playback ended by itself within half a second of its start (a damaged file
        // ends at once): looping it would restart it many times a second. It stays silent until
        // opened again. Not a whole second: the mixer may report the end of a one-second piece
        // before the clock has counted the buffer it ended in.
        if (!kratka_)
            Mixer::Vypis(
                Arg(Tr("SdlMediaPlayer", "%1: skladba skončila hned po začátku, dál se nehraje"),
                    {soubor_}));
        kratka_ = true;
        chybaHlasena_ = true;
        return false;
    }
    // The mixer holds one piece: another player's is cut off (and reports) first.
    Mixer::hudbaBezi = false;
    Mixer::sdl->Mix_HaltMusic();
    if (Mixer::hudba && Mixer::hudba != this) {
        Mixer::hudba->naZacatku_ = true;
        Mixer::hudba->usekla_ = true;
    }
    if (usekla_ && !vykreslena_) {
        // FluidSynth keeps the voices and the clock of a sequence cut off in the middle: played
        // again, its old notes ring out and the new ones come at the wrong time. A fresh copy
        // starts clean; loaded before the old one goes, it finds the soundfont still in memory.
        if (Mix_Music* nova = NactiHudbu()) {
            Mixer::sdl->Mix_FreeMusic(hudba_);
            hudba_ = nova;
        }
    }
    usekla_ = false;
    Mixer::hudba = this;
    Mixer::hlaseniHudby.store(hlasatel);
    Mixer::snimkyHudby = 0;
    Mixer::konecHudby = delka_;
    if (Mixer::sdl->Mix_PlayMusic(hudba_, 0) != 0) return false;
    // Started after the piece: the clock runs late by a buffer at most, never early.
    Mixer::hudbaBezi = true;
    return true;
}

} // namespace kolvar
