#include "ui/sdl/SdlMediaPlayer.h"

#include "base/Cesty.h"
#include "base/DelkaFlac.h"
#include "base/DelkaMidi.h"
#include "base/MediaSoubor.h"
#include "base/Preklad.h"
#include "base/VykreslenaHudba.h"

#include "ui/sdl/SdlCteni.h"
#include "ui/sdl/SdlKnihovna.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace kolvar {

namespace {

constexpr const char* TimGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int Kanalu = 8;
// A rendering is the sequence frame for frame: one missing more than this was cut short.
constexpr double NejvetsiChybejici = 0.1;

void Vypis(const std::string& text) { std::cerr << "kolvar: " << text << '\n'; }

// Loaded by the first start of the audio; never null while the mixer runs.
const SdlKnihovna* sdl = nullptr;

bool JeMidi(const std::string& soubor)
{
    std::string pripona = soubor.substr(std::min(soubor.rfind('.'), soubor.size()));
    std::transform(pripona.begin(), pripona.end(), pripona.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return pripona == ".mid" || pripona == ".midi" || pripona == ".rmi";
}

// Collects the soundfonts the synthesiser may read: absolute paths only, since a relative one
// (SDL_SOUNDFONTS may hold them) would be read from whatever folder the game was started in.
int SDLCALL PridejSoundFont(const char* cesta, void* seznam)
{
    if (cesta[0] != '/' || ::access(cesta, R_OK) != 0) return 0;
    auto& s = *static_cast<std::string*>(seznam);
    if (!s.empty()) s += ':';
    s += cesta;
    return 1;
}

} // namespace

// The mixer's state shared by the players. Everything but the atomics belongs to the GUI thread.
// The mixer's callbacks run on SDL's audio thread, or the finished ones inside
// Mix_HaltMusic/Mix_HaltChannel on the caller's: they must not call the mixer, so they only take
// the waiting report out of its slot and queue it to the player's GUI-thread object.
struct Mixer {
    static inline bool spusten = false;
    static inline int frekvence = 44100;
    static inline int bajtuNaSnimek = 4;
    static inline std::vector<SdlMediaPlayer*> prehravace;
    // The player whose piece the mixer holds (playing, stopped midway or played to its end).
    static inline SdlMediaPlayer* hudba = nullptr;
    static inline std::array<SdlMediaPlayer*, Kanalu> kanaly{};
    // The player whose playback still owes its report, per piece and per channel.
    static inline std::atomic<SdlMediaPlayer*> hlaseniHudby{nullptr};
    static inline std::array<std::atomic<SdlMediaPlayer*>, Kanalu> hlaseniKanalu{};

    // The piece's own clock: frames mixed while it plays, and the frame where its sequence
    // ends (-1: unknown). FluidSynth tells the end of a piece only two seconds after its last
    // voice has died; the sequence ends, as the media player reports it, when the last track
    // does, and the loop starts again there without a hole.
    static inline std::atomic<bool> hudbaBezi{false};
    static inline std::atomic<long long> snimkyHudby{0};
    static inline std::atomic<long long> konecHudby{-1};

    static void SDLCALL KonecHudby() { Predej(hlaseniHudby.exchange(nullptr)); }
    static void SDLCALL KonecKanalu(int kanal)
    {
        if (kanal >= 0 && kanal < Kanalu) Predej(hlaseniKanalu[kanal].exchange(nullptr));
    }
    static void SDLCALL Smichano(void*, Uint8*, int bajtu)
    {
        if (!hudbaBezi) return;
        const long long konec = konecHudby;
        if ((snimkyHudby += bajtu / bajtuNaSnimek) >= konec && konec >= 0)
            Predej(hlaseniHudby.exchange(nullptr));
    }

    static void Predej(SdlMediaPlayer* p)
    {
        if (!p) return;
        QMetaObject::invokeMethod(
            &p->posel_,
            [p] {
                if (p->onNotify) p->onNotify();
            },
            Qt::QueuedConnection);
    }

    static void ZavriVse()
    {
        for (SdlMediaPlayer* p : prehravace) p->Zavri();
    }

    static std::atomic<SdlMediaPlayer*>& Hlaseni(const SdlMediaPlayer& p)
    {
        return p.hudba_ ? hlaseniHudby : hlaseniKanalu[p.kanal_];
    }
};

bool SpustZvuk()
{
    if (Mixer::spusten) return true;
    std::string chyba;
    sdl = NactiSdl(chyba);
    if (!sdl) {
        Vypis(Arg(Tr("SdlMediaPlayer", "hraje se bez zvuku: %1"), {chyba}));
        return false;
    }
    // Otherwise SDL takes SIGINT and SIGTERM, and Ctrl+C no longer ends the program.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Vypis(Arg(Tr("SdlMediaPlayer", "hraje se bez zvuku: %1"), {sdl->SDL_GetError()}));
        return false;
    }
    // The Timidity synthesiser, tried when FluidSynth has no soundfont, looks for its patch
    // files in the current folder first: the music is rather silent than read from there.
    sdl->SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
    sdl->Mix_Init(MIX_INIT_MID | MIX_INIT_FLAC);
    if (sdl->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Vypis(Arg(Tr("SdlMediaPlayer", "hraje se bez zvuku: %1"), {sdl->SDL_GetError()}));
        sdl->Mix_Quit();
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // FluidSynth needs a General MIDI soundfont; ours when the usual places hold none.
    std::string soundfonty;
    sdl->Mix_EachSoundFont(PridejSoundFont, &soundfonty);
    sdl->Mix_SetSoundFonts(soundfonty.empty() ? TimGM6mb : soundfonty.c_str());
    Uint16 format = 0;
    int kanalu = 0;
    sdl->Mix_QuerySpec(&Mixer::frekvence, &format, &kanalu);
    Mixer::bajtuNaSnimek = std::max(1, kanalu * SDL_AUDIO_BITSIZE(format) / 8);
    sdl->Mix_AllocateChannels(Kanalu);
    sdl->Mix_HookMusicFinished(&Mixer::KonecHudby);
    sdl->Mix_ChannelFinished(&Mixer::KonecKanalu);
    sdl->Mix_SetPostMix(&Mixer::Smichano, nullptr);
    Mixer::spusten = true;
    // Players opened before the device get their files now.
    for (SdlMediaPlayer* p : Mixer::prehravace)
        if (!p->soubor_.empty()) p->Open(p->soubor_);
    return true;
}

namespace {

// A rendering checked whole, and which file it was: the check was made off the GUI thread while
// the audio library loaded, and holds while the file is the same.
struct Overeni {
    dev_t zarizeni = 0;
    ino_t uzel = 0;
    off_t velikost = 0;
    timespec zmena{};
    bool cela = false;
};
// The GUI thread's alone.
std::map<std::string, Overeni> overene;

std::optional<Overeni> Identita(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return Overeni{st.st_dev, st.st_ino, st.st_size, st.st_mtim, false};
}

bool Stejny(const Overeni& a, const Overeni& b)
{
    return a.zarizeni == b.zarizeni && a.uzel == b.uzel && a.velikost == b.velikost &&
           a.zmena.tv_sec == b.zmena.tv_sec && a.zmena.tv_nsec == b.zmena.tv_nsec;
}

// The rendering of a MIDI file checked whole; nothing when it has none that can be read.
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
    if (o) o->cela = FlacSouborCely(fd, velikost);
    ::close(fd);
    if (!o) return std::nullopt;
    return std::pair{cesta, *o};
}

// Whether the open rendering is whole: as checked beforehand when it is the same file, else
// checked now.
bool VykresleniCele(const std::string& cesta, int fd, std::size_t velikost)
{
    const auto ted = Identita(fd);
    if (const auto i = overene.find(cesta); ted && i != overene.end() && Stejny(i->second, *ted))
        return i->second.cela;
    return FlacSouborCely(fd, velikost);
}

// Let go when the process ends another way than through UkonciZvuk: a joinable thread's
// destructor would abort it.
struct Nacitani {
    std::thread vlakno;
    ~Nacitani()
    {
        if (vlakno.joinable()) vlakno.detach();
    }
} nacitani;
}

void SpustZvukPozdeji(QObject* kontext, std::function<void()> hotovo)
{
    if (nacitani.vlakno.joinable()) return;
    QPointer<QObject> cil(kontext);
    // The renderings of the music opened so far are checked whole meanwhile, off this thread.
    std::vector<std::string> hudby;
    for (const SdlMediaPlayer* p : Mixer::prehravace)
        if (JeMidi(p->soubor_)) hudby.push_back(p->soubor_);
    nacitani.vlakno = std::thread([cil, hotovo = std::move(hotovo), hudby = std::move(hudby)] {
        std::string chyba;
        NactiSdl(chyba);
        std::vector<std::pair<std::string, Overeni>> vysledky;
        for (const std::string& midi : hudby)
            if (auto o = OverPredem(midi)) vysledky.push_back(std::move(*o));
        QMetaObject::invokeMethod(
            qApp,
            [cil, hotovo, vysledky = std::move(vysledky)] {
                for (const auto& [cesta, o] : vysledky) overene[cesta] = o;
                if (cil && SpustZvuk() && hotovo) hotovo();
            },
            Qt::QueuedConnection);
    });
}

void ZastavZvukIhned()
{
    if (!Mixer::spusten) return;
    Mixer::spusten = false;
    sdl->Mix_HookMusicFinished(nullptr);
    sdl->Mix_ChannelFinished(nullptr);
    sdl->Mix_SetPostMix(nullptr, nullptr);
    sdl->Mix_CloseAudio();
}

void UkonciZvuk()
{
    if (nacitani.vlakno.joinable()) nacitani.vlakno.join();
    if (!Mixer::spusten) return;
    Mixer::ZavriVse();
    sdl->Mix_HookMusicFinished(nullptr);
    sdl->Mix_ChannelFinished(nullptr);
    sdl->Mix_SetPostMix(nullptr, nullptr);
    sdl->Mix_CloseAudio();
    sdl->Mix_Quit();
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (sdl->SDL_WasInit(SDL_INIT_EVERYTHING) == 0) sdl->SDL_Quit();
    Mixer::spusten = false;
}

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
            sdl->Mix_HaltMusic();
            Mixer::hudba = nullptr;
        }
        sdl->Mix_FreeMusic(hudba_);
        hudba_ = nullptr;
    }
    if (zvuk_) {
        sdl->Mix_HaltChannel(kanal_);
        sdl->Mix_FreeChunk(zvuk_);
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
    const bool midi = JeMidi(soubor);
    if (!midi && volny == Mixer::kanaly.end()) {
        Vypis(Arg(Tr("SdlMediaPlayer", "%1: mixér nemá volný kanál"), {soubor}));
        return;
    }
    // Read whole through a descriptor that was checked: a FIFO, a device or a huge file named
    // like the music must neither block the start nor fill the memory.
    std::string chyba;
    std::optional<std::string> data = PrectiMediaSoubor(soubor, chyba);
    if (!data) {
        Vypis(soubor + ": " + chyba);
        return;
    }
    if (midi) {
        data_ = std::move(*data);
        const double sekund = DelkaMidi(data_);
        hudba_ = NactiVykreslenou(sekund);
        if (!hudba_) hudba_ = NactiHudbu();
        delka_ = sekund >= 0 ? std::llround(sekund * Mixer::frekvence) : -1;
    } else if ((zvuk_ = sdl->Mix_LoadWAV_RW(
                    sdl->SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())), 1))) {
        kanal_ = static_cast<int>(volny - Mixer::kanaly.begin());
        *volny = this;
    }
    if (!hudba_ && !zvuk_) Vypis(soubor + ": " + sdl->SDL_GetError());
}

bool SdlMediaPlayer::Rozehrano() const
{
    if (hudba_) return Mixer::hudba == this && sdl->Mix_PlayingMusic();
    if (zvuk_) return sdl->Mix_Playing(kanal_) != 0;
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
    return hudba_ ? !sdl->Mix_PausedMusic() : !sdl->Mix_Paused(kanal_);
}

// The clock stops first: it may lose a buffer's frames, so it is late rather than early.
void SdlMediaPlayer::Pozastav()
{
    if (hudba_) {
        Mixer::hudbaBezi = false;
        sdl->Mix_PauseMusic();
    } else {
        sdl->Mix_Pause(kanal_);
    }
}

void SdlMediaPlayer::Pokracuj()
{
    if (hudba_) {
        sdl->Mix_ResumeMusic();
        Mixer::hudbaBezi = true;
    } else {
        sdl->Mix_Resume(kanal_);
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
            sdl->Mix_HaltMusic();
        } else {
            sdl->Mix_HaltChannel(kanal_);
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
        if (!chybaHlasena_) Vypis(soubor_ + ": " + sdl->SDL_GetError());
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
            Vypis(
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
        Vypis(Arg(Tr("SdlMediaPlayer",
                     "%1: nahrávka je poškozená nebo kratší než skladba, hudba se syntetizuje"),
                  {cesta}));
        return nullptr;
    }
    Mix_Music* hudba =
        sdl->Mix_LoadMUS_RW(CteniZeSouboru(*sdl, fd, static_cast<Sint64>(velikost)), 1);
    if (!hudba) {
        Vypis(Arg(Tr("SdlMediaPlayer", "%1: %2, hudba se syntetizuje"),
                  {cesta, sdl->SDL_GetError()}));
        return nullptr;
    }
    vykreslena_ = true;
    cestaVykreslene_ = cesta;
    return hudba;
}

_Mix_Music* SdlMediaPlayer::NactiHudbu() const
{
    return sdl->Mix_LoadMUS_RW(
        sdl->SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size())), 1);
}

bool SdlMediaPlayer::SpustOdZacatku(SdlMediaPlayer* hlasatel)
{
    if (zvuk_) {
        Mixer::hlaseniKanalu[kanal_].store(hlasatel);
        return sdl->Mix_PlayChannelTimed(kanal_, zvuk_, 0, -1) == kanal_;
    }
    const bool hnedKonec =
        Mixer::hudba == this && !usekla_ && Mixer::snimkyHudby < Mixer::frekvence / 2;
    if (hnedKonec && vykreslena_) {
        // The rendering could not be played through after all: the piece is synthesised.
        if (Mix_Music* nova = NactiHudbu()) {
            Vypis(Arg(Tr("SdlMediaPlayer", "%1: nahrávka skončila hned po začátku, hudba se "
                                           "syntetizuje"),
                      {cestaVykreslene_}));
            sdl->Mix_FreeMusic(hudba_);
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
            Vypis(Arg(Tr("SdlMediaPlayer", "%1: skladba skončila hned po začátku, dál se nehraje"),
                      {soubor_}));
        kratka_ = true;
        chybaHlasena_ = true;
        return false;
    }
    // The mixer holds one piece: another player's is cut off (and reports) first.
    Mixer::hudbaBezi = false;
    sdl->Mix_HaltMusic();
    if (Mixer::hudba && Mixer::hudba != this) {
        Mixer::hudba->naZacatku_ = true;
        Mixer::hudba->usekla_ = true;
    }
    if (usekla_ && !vykreslena_) {
        // FluidSynth keeps the voices and the clock of a sequence cut off in the middle: played
        // again, its old notes ring out and the new ones come at the wrong time. A fresh copy
        // starts clean; loaded before the old one goes, it finds the soundfont still in memory.
        if (Mix_Music* nova = NactiHudbu()) {
            sdl->Mix_FreeMusic(hudba_);
            hudba_ = nova;
        }
    }
    usekla_ = false;
    Mixer::hudba = this;
    Mixer::hlaseniHudby.store(hlasatel);
    Mixer::snimkyHudby = 0;
    Mixer::konecHudby = delka_;
    if (sdl->Mix_PlayMusic(hudba_, 0) != 0) return false;
    // Started after the piece: the clock runs late by a buffer at most, never early.
    Mixer::hudbaBezi = true;
    return true;
}

} // namespace kolvar
