// The audio device: SDL2_mixer opened, set up and closed.
#include "ui/sdl/SdlMixer.h"
#include "ui/sdl/SdlNacitani.h"

#include "base/Preklad.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include <unistd.h>

namespace kolvar {

namespace {

constexpr const char* TimGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";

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

// The callbacks let go, the device closed.
void ZavriZarizeni(const SdlKnihovna& sdl)
{
    sdl.Mix_HookMusicFinished(nullptr);
    sdl.Mix_ChannelFinished(nullptr);
    sdl.Mix_SetPostMix(nullptr, nullptr);
    sdl.Mix_CloseAudio();
}

} // namespace

void Mixer::Vypis(const std::string& text) { std::cerr << "kolvar: " << text << '\n'; }

bool Mixer::JeMidi(const std::string& soubor)
{
    std::string pripona = soubor.substr(std::min(soubor.rfind('.'), soubor.size()));
    std::transform(pripona.begin(), pripona.end(), pripona.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return pripona == ".mid" || pripona == ".midi" || pripona == ".rmi";
}

bool SpustZvuk()
{
    if (Mixer::spusten) return true;
    std::string chyba;
    const SdlKnihovna* sdl = Mixer::sdl = NactiSdl(chyba);
    if (!sdl) {
        Mixer::Vypis(Arg(Tr("SdlMediaPlayer", "hraje se bez zvuku: %1"), {chyba}));
        return false;
    }
    // Otherwise SDL takes SIGINT and SIGTERM, and Ctrl+C no longer ends the program.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Mixer::Vypis(Arg(Tr("SdlMediaPlayer", "hraje se bez zvuku: %1"), {sdl->SDL_GetError()}));
        return false;
    }
    // The Timidity synthesiser, tried when FluidSynth has no soundfont, looks for its patch
    // files in the current folder first: the music is rather silent than read from there.
    sdl->SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
    sdl->Mix_Init(MIX_INIT_MID | MIX_INIT_FLAC);
    if (sdl->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mixer::Vypis(Arg(Tr("SdlMediaPlayer", "hraje se bez zvuku: %1"), {sdl->SDL_GetError()}));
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
    sdl->Mix_AllocateChannels(Mixer::Kanalu);
    sdl->Mix_HookMusicFinished(&Mixer::KonecHudby);
    sdl->Mix_ChannelFinished(&Mixer::KonecKanalu);
    sdl->Mix_SetPostMix(&Mixer::Smichano, nullptr);
    Mixer::spusten = true;
    // Players opened before the device get their files now.
    for (SdlMediaPlayer* p : Mixer::prehravace)
        if (!p->soubor_.empty()) p->Open(p->soubor_);
    return true;
}

void ZastavZvukIhned()
{
    if (!Mixer::spusten) return;
    Mixer::spusten = false;
    ZavriZarizeni(*Mixer::sdl);
}

void UkonciZvuk()
{
    DockejNacitani();
    if (!Mixer::spusten) return;
    const SdlKnihovna* sdl = Mixer::sdl;
    Mixer::ZavriVse();
    ZavriZarizeni(*sdl);
    sdl->Mix_Quit();
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (sdl->SDL_WasInit(SDL_INIT_EVERYTHING) == 0) sdl->SDL_Quit();
    Mixer::spusten = false;
}

} // namespace kolvar
