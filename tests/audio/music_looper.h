// Plays a piece of music over and over, restarting it the way a player program would.
#pragma once

#include "disk_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

namespace audiotest {

enum class Restart {
    // The game's way: when SDL_mixer reports the end, stop, rewind and play again.
    OnFinishReport,
    // Mix_PlayMusic(music, -1): SDL_mixer asks FluidSynth to loop the file itself.
    MixerLoops,
    // Restart once the piece's length has been played, counted in mixed output frames.
    OnAudioClock,
};

struct LoopRun {
    int passesStarted = 0;
    int finishReports = 0;
};

namespace detail {

// SDL_mixer calls these on its audio thread: they only set flags and count, and the main
// loop does the rest. Calling Mix_* from the finish hook would deadlock the mixer.
inline std::atomic<bool> finishReported{false};
inline std::atomic<long long> framesPlayed{0};

inline void onMusicFinished() { finishReported = true; }
inline void countFrames(void*, Uint8*, int bytes)
{
    framesPlayed += bytes / 4; // 16-bit stereo frames
}

} // namespace detail

// Plays until `passes` passes have started and the last one has run `tailSeconds`, or until
// `timeoutSeconds` of audio have gone by.
inline LoopRun playLooped(Mix_Music* music, Restart how, int passes, double pieceSeconds,
                          double tailSeconds, double timeoutSeconds)
{
    using detail::framesPlayed;
    const auto frames = [](double seconds) { return static_cast<long long>(seconds * kRate); };

    detail::finishReported = false;
    framesPlayed = 0;
    Mix_HookMusicFinished(detail::onMusicFinished);
    Mix_SetPostMix(detail::countFrames, nullptr);

    LoopRun run;
    long long startedAt = 0;
    const auto play = [&] {
        Mix_PlayMusic(music, how == Restart::MixerLoops ? -1 : 1);
        // Read after the start: at worst one mixed buffer is missed, which makes a clock-driven
        // restart late rather than early, cutting nothing off.
        startedAt = framesPlayed;
        ++run.passesStarted;
    };
    const auto restart = [&] {
        Mix_HaltMusic();
        // Halting music that still plays fires the finish hook as well; that report is ours,
        // not the music's.
        detail::finishReported = false;
        Mix_RewindMusic();
        play();
    };

    play();
    while (framesPlayed < frames(timeoutSeconds)) {
        if (detail::finishReported.exchange(false)) {
            ++run.finishReports;
            if (how == Restart::OnFinishReport && run.passesStarted < passes) restart();
        }
        if (how == Restart::OnAudioClock && run.passesStarted < passes &&
            framesPlayed - startedAt >= frames(pieceSeconds))
            restart();

        const long long sinceStart = framesPlayed - startedAt;
        if (how == Restart::MixerLoops) {
            if (sinceStart >= frames(pieceSeconds * (passes - 1) + tailSeconds)) {
                run.passesStarted = passes;
                break;
            }
        } else if (run.passesStarted == passes && sinceStart >= frames(tailSeconds)) {
            break;
        }
        SDL_Delay(5);
    }

    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    return run;
}

} // namespace audiotest
