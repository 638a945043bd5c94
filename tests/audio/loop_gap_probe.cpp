// loop_gap_probe: plays a MIDI file several times through SDL_mixer on the disk audio driver,
// restarting it the chosen way, and prints how long each restart leaves the music away.
//
//   loop_gap_probe [--restart finish|mixer|clock] [--passes N] [--raw OUT.raw] FILE.MID
//
//   finish  stop, rewind and play when SDL_mixer reports the end (what the game does)
//   mixer   Mix_PlayMusic(music, -1), FluidSynth loops the file itself
//   clock   restart when the file's length has been played, counted in output frames
//
// The disk driver plays in real time: a run takes about passes x the piece's length.

#include "disk_audio.h"
#include "loop_seams.h"
#include "music_looper.h"
#include "smf_info.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

namespace {

struct Options {
    audiotest::Restart restart = audiotest::Restart::OnFinishReport;
    int passes = 3;
    std::string raw;
    std::string midi;
};

bool parseOptions(int argc, char** argv, Options& options)
{
    static const std::map<std::string, audiotest::Restart> restartNamed{
        {"finish", audiotest::Restart::OnFinishReport},
        {"mixer", audiotest::Restart::MixerLoops},
        {"clock", audiotest::Restart::OnAudioClock},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--restart" && hasValue && restartNamed.contains(argv[i + 1])) {
            options.restart = restartNamed.at(argv[++i]);
        } else if (arg == "--passes" && hasValue) {
            options.passes = std::atoi(argv[++i]);
            if (options.passes < 2) return false;
        } else if (arg == "--raw" && hasValue) {
            options.raw = argv[++i];
        } else if (options.midi.empty() && arg[0] != '-') {
            options.midi = arg;
        } else {
            return false;
        }
    }
    return !options.midi.empty();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: loop_gap_probe [--restart finish|mixer|clock] [--passes N] "
                     "[--raw OUT.raw] FILE.MID\n";
        return 2;
    }
    try {
        const double piece = audiotest::readSmfInfo(options.midi).seconds;
        const bool keep = !options.raw.empty();
        const std::filesystem::path raw =
            keep ? std::filesystem::path(options.raw)
                 : std::filesystem::temp_directory_path() /
                       ("loop_gap_probe_" + std::to_string(getpid()) + ".raw");

        audiotest::DiskAudio audio(raw, keep);
        Mix_Music* music = Mix_LoadMUS(options.midi.c_str());
        if (!music) throw std::runtime_error(std::string("Mix_LoadMUS: ") + Mix_GetError());
        const auto run = audiotest::playLooped(music, options.restart, options.passes, piece, 0.5,
                                               options.passes * (piece + 8.0));
        Mix_FreeMusic(music);
        const auto recording = audio.recording();

        std::printf("%s: %.3f s per pass, %d passes started, %d end reports\n",
                    options.midi.c_str(), piece, run.passesStarted, run.finishReports);
        const auto seams =
            audiotest::measureSeams(recording, audiotest::kRate, piece, run.passesStarted);
        for (std::size_t i = 0; i < seams.size(); ++i)
            std::printf("seam %zu: gap %.0f ms (longest stretch below -60 dBFS %.0f ms, "
                        "match %.2f)\n",
                        i + 1, seams[i].gapSeconds * 1000, seams[i].quietSeconds * 1000,
                        seams[i].similarity);
    } catch (const std::exception& error) {
        std::cerr << "loop_gap_probe: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
