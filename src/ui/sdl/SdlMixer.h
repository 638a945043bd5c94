// The mixer's state shared by the audio device, its loader and the players.
#pragma once

#include "ui/sdl/SdlKnihovna.h"
#include "ui/sdl/SdlMediaPlayer.h"

#include <QMetaObject>

#include <array>
#include <atomic>
#include <string>
#include <vector>

namespace kolvar {

// Everything but the atomics belongs to the GUI thread. The mixer's callbacks run on SDL's audio
// thread, or the finished ones inside Mix_HaltMusic/Mix_HaltChannel on the caller's: they must not
// call the mixer, so they only take the waiting report out of its slot and queue it to the
// player's GUI-thread object.
struct Mixer {
    static constexpr int Kanalu = 8;

    // Loaded by the first start of the audio; never null while the mixer runs.
    static inline const SdlKnihovna* sdl = nullptr;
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

    // One line on stderr.
    static void Vypis(const std::string& text);
    // A MIDI file by its extension: music rather than a sound effect.
    static bool JeMidi(const std::string& soubor);
};

} // namespace kolvar
