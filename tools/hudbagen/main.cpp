// hudbagen: renders a MIDI file once, exactly as the game's mixer plays it live (SDL2_mixer and
// FluidSynth, the same soundfont, 16-bit stereo at 44.1 kHz), and writes the sound losslessly
// compressed. The game streams the rendering instead of synthesising the music while it runs.
//
//   hudbagen INPUT.MID OUTPUT_DIR [SCRATCH_DIR]
//       writes OUTPUT_DIR/<name>-<fingerprint>.flac, and removes the renderings of earlier
//       versions of the file there. The mixer's raw output goes to a scratch file of a fresh
//       name in SCRATCH_DIR (by default the current folder, the build tree), removed at the end.
//
// FLAC rather than Ogg Vorbis: decoding Vorbis costs three times the processor time (0.055 s
// against 0.018 s in 10 s of music), worth more than the 5 MB it would save.
// Frame for frame it is the mixer's output from the moment the piece starts to the end of its
// sequence, the point where the game's loop starts it again.

#include "base/DelkaMidi.h"
#include "base/MediaSoubor.h"
#include "base/VykreslenaHudba.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Frekvence = 44100;
constexpr const char* TimGM6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct Zaznam {
    std::atomic<bool> zapnut{false};
    std::vector<Sint16> vzorky;
    std::size_t chceme = 0;
    std::atomic<bool> hotovo{false};
};

void SDLCALL Nahraj(void* udaj, Uint8* proud, int bajtu)
{
    auto& z = *static_cast<Zaznam*>(udaj);
    if (!z.zapnut || z.hotovo) return;
    const auto* v = reinterpret_cast<const Sint16*>(proud);
    z.vzorky.insert(z.vzorky.end(), v, v + bajtu / 2);
    if (z.vzorky.size() >= z.chceme) z.hotovo = true;
}

int SDLCALL JeCitelny(const char* cesta, void*) { return ::access(cesta, R_OK) == 0; }

int Chyba(const std::string& text)
{
    std::cerr << "hudbagen: " << text << '\n';
    return 1;
}

SDL_LogOutputFunction vychoziVypis = nullptr;
void* vychoziData = nullptr;

// SDL warns at every start of its disk driver that it is no real sound device, which is the very
// reason it is used here, and names the file it writes; both would stand in every build's output.
// Other messages pass.
void TichyDisk()
{
    SDL_LogGetOutputFunction(&vychoziVypis, &vychoziData);
    SDL_LogSetOutputFunction(
        [](void*, int kategorie, SDL_LogPriority priorita, const char* zprava) {
            if (kategorie == SDL_LOG_CATEGORY_AUDIO &&
                (std::strstr(zprava, "disk i/o audio driver") ||
                 std::strstr(zprava, "Writing to file [")))
                return;
            if (vychoziVypis) vychoziVypis(vychoziData, kategorie, priorita, zprava);
        },
        nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: hudbagen INPUT.MID OUTPUT_DIR [SCRATCH_DIR]\n";
        return 2;
    }
    const std::string vstup = argv[1];
    std::string chyba;
    const auto midi = kolvar::PrectiMediaSoubor(vstup, chyba);
    if (!midi) return Chyba(vstup + ": " + chyba);
    const double sekund = kolvar::DelkaMidi(*midi);
    if (sekund <= 0) return Chyba(vstup + ": not a Standard MIDI File");
    const std::string jmeno = kolvar::VykreslenaHudba(vstup, *midi);
    const std::string vystup = std::string(argv[2]) + "/" + jmeno.substr(jmeno.rfind('/') + 1);

    // The disk driver without its real-time pause renders as fast as FluidSynth can. Its file
    // lies outside the output folder, which is installed whole, and is made here under a name
    // nobody could foresee: the driver opens it for writing and would follow a link planted
    // under a predictable one.
    std::string surovy = std::string(argc == 4 ? argv[3] : ".") + "/hudbagen-XXXXXX.raw";
    const int fd = ::mkostemps(surovy.data(), 4, O_CLOEXEC);
    if (fd < 0) return Chyba(surovy + ": " + std::strerror(errno));
    ::close(fd);
    struct Uklid {
        const std::string& cesta;
        ~Uklid() { std::remove(cesta.c_str()); }
    } uklid{surovy};
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", surovy.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    TichyDisk();
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return Chyba(SDL_GetError());
    Mix_Init(MIX_INIT_MID);
    // As the game opens its mixer, and with its soundfont.
    if (Mix_OpenAudio(Frekvence, AUDIO_S16SYS, 2, 1024) != 0) return Chyba(Mix_GetError());
    if (!Mix_EachSoundFont(JeCitelny, nullptr) && ::access(TimGM6mb, R_OK) == 0)
        Mix_SetSoundFonts(TimGM6mb);
    Mix_Music* hudba =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(midi->data(), static_cast<int>(midi->size())), 1);
    if (!hudba) return Chyba(vstup + ": " + Mix_GetError());

    Zaznam zaznam;
    const auto snimku = static_cast<std::size_t>(std::llround(sekund * Frekvence));
    zaznam.chceme = snimku * 2;
    Mix_SetPostMix(Nahraj, &zaznam);
    // Under the device's lock the recording and the piece start in the same buffer. Mix_OpenAudio
    // opened the only device, which is the first that is not the legacy device 1.
    SDL_LockAudioDevice(2);
    zaznam.zapnut = true;
    const int spusteno = Mix_PlayMusic(hudba, 0);
    SDL_UnlockAudioDevice(2);
    if (spusteno != 0) return Chyba(vstup + ": " + Mix_GetError());
    while (!zaznam.hotovo) SDL_Delay(5);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    Mix_FreeMusic(hudba);
    Mix_CloseAudio();
    SDL_Quit();

    SF_INFO info{};
    info.samplerate = Frekvence;
    info.channels = 2;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* soubor = sf_open(vystup.c_str(), SFM_WRITE, &info);
    if (!soubor) return Chyba(vystup + ": " + sf_strerror(nullptr));
    double uroven = 1.0; // the strongest compression: decoding costs the same
    sf_command(soubor, SFC_SET_COMPRESSION_LEVEL, &uroven, sizeof uroven);
    // In blocks, as an encoder is usually fed.
    sf_count_t zapsano = 0;
    for (std::size_t od = 0; od < snimku; od += 4096) {
        const auto kolik = static_cast<sf_count_t>(std::min<std::size_t>(4096, snimku - od));
        zapsano += sf_writef_short(soubor, zaznam.vzorky.data() + 2 * od, kolik);
    }
    if (sf_close(soubor) != 0 || zapsano != static_cast<sf_count_t>(snimku)) {
        std::remove(vystup.c_str());
        return Chyba(vystup + ": cannot write");
    }
    const std::string zacatek =
        jmeno.substr(jmeno.rfind('/') + 1, jmeno.rfind('-') - jmeno.rfind('/'));
    for (const auto& f : std::filesystem::directory_iterator(argv[2])) {
        const std::string nazev = f.path().filename().string();
        if (nazev.starts_with(zacatek) && nazev.ends_with(".flac") && f.path() != vystup)
            std::filesystem::remove(f.path());
    }
    return 0;
}
