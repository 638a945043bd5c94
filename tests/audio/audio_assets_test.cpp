// Checks the generated media files the way the game uses them: decoded by SDL_mixer (MIDI
// through FluidSynth) and played on SDL's disk audio driver, which records what a player
// would hear.
//
//   audio_assets_test GMNUTRAC.MID CHIMES.WAV LOOPSEAM.MID
//
// LOOPSEAM.MID holds the last two bars of the music, made by the same tool, so it ends
// exactly like the real piece; looping it shows the loop seam in seconds instead of minutes.

#include "disk_audio.h"
#include "loop_seams.h"
#include "music_looper.h"
#include "pcm_analysis.h"
#include "smf_info.h"
#include "wav_file.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace audiotest;

// FluidSynth (2.2 and later) keeps a player that is not set to loop running for two more
// seconds after its last voice has died, so reverb can ring out, and only then reports the
// end. Nothing inside a MIDI file can shorten that wait; what the file decides is how long
// its voices ring on past the last bar line before the wait starts.
constexpr double kFluidSynthEndWait = 2.0;
constexpr double kLongestGap = 0.5;

bool allPassed = true;

void check(bool ok, const std::string& what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    allPassed = allPassed && ok;
}

void run(const std::string& name, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        check(false, name + ": " + error.what());
    }
}

std::filesystem::path rawFile(const std::string& name)
{
    return std::filesystem::temp_directory_path() /
           ("kolvar_audio_test_" + std::to_string(getpid()) + "_" + name + ".raw");
}

std::string ms(double seconds) { return std::to_string(std::lround(seconds * 1000)) + " ms"; }

Mix_Music* loadMusic(const std::string& path)
{
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music)
        throw std::runtime_error(
            "SDL_mixer cannot play " + path + " (" + Mix_GetError() +
            "); is a General MIDI SoundFont installed, or SDL_SOUNDFONTS set?");
    return music;
}

void checkChimeFile(const std::string& path)
{
    const WavFile wav = readWavFile(path);
    check(wav.formatTag == 1 && wav.bitsPerSample == 16 && wav.sampleRate == 44100 &&
              (wav.channels == 1 || wav.channels == 2),
          "CHIMES.WAV is 44.1 kHz 16-bit PCM, mono or stereo");
    check(wav.seconds() > 0.1 && wav.seconds() < 1.5, "CHIMES.WAV lasts under 1.5 s");

    const auto onset = firstAbove(wav.mono, kQuietThreshold);
    const double peak = peakLevel(wav.mono);
    check(onset && peakLevel(wav.mono, *onset, *onset + 44) < 0.5 * peak,
          "CHIMES.WAV swells in over more than a millisecond instead of clicking on");
    check(peakLevel(wav.mono, wav.mono.size() - 441) < 0.003,
          "CHIMES.WAV has died away to silence at its end");
}

void checkChimePlays(const std::string& path)
{
    DiskAudio audio(rawFile("chime"));
    Mix_Chunk* chime = Mix_LoadWAV(path.c_str());
    if (!chime) throw std::runtime_error(std::string("Mix_LoadWAV: ") + Mix_GetError());
    Mix_PlayChannel(-1, chime, 0);
    for (int waited = 0; Mix_Playing(-1) && waited < 5000; waited += 10) SDL_Delay(10);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(chime);
    check(peakLevel(audio.recording()) > 0.1, "CHIMES.WAV plays clearly audibly through SDL_mixer");
}

void checkMusicFile(const std::string& path)
{
    const SmfInfo info = readSmfInfo(path);
    std::printf("GMNUTRAC.MID plays for %.1f s\n", info.seconds);
    check(info.seconds >= 60.0, "GMNUTRAC.MID lasts at least a minute");
    check(info.noteChannels.contains(10) && info.noteChannels.size() >= 3,
          "GMNUTRAC.MID has percussion on channel 10 and at least two other parts");
    bool allSilenced = true;
    for (int channel : info.noteChannels)
        allSilenced = allSilenced && info.silencedAtEnd.contains(channel);
    check(allSilenced, "GMNUTRAC.MID silences every channel it plays on at its very end");
}

void checkMusicPlays(const std::string& path)
{
    DiskAudio audio(rawFile("music"));
    Mix_Music* music = loadMusic(path);
    Mix_PlayMusic(music, 1);
    SDL_Delay(3000);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    const Samples recording = audio.recording();
    const auto onset = firstAbove(recording, kSoundThreshold);
    const std::size_t twoSeconds = 2 * kRate;
    check(onset && rmsLevel(recording, *onset, *onset + twoSeconds) > 0.01 &&
              peakLevel(recording, *onset, *onset + twoSeconds) > 0.05,
          "GMNUTRAC.MID plays as music, not silence");
}

Seam measureOneSeam(const std::string& path, Restart how, int& endReports)
{
    const double piece = readSmfInfo(path).seconds;
    DiskAudio audio(rawFile("seam"));
    Mix_Music* music = loadMusic(path);
    const auto looped = playLooped(music, how, 2, piece, 0.5, piece + 10.0);
    Mix_FreeMusic(music);
    endReports = looped.finishReports;
    if (looped.passesStarted < 2) throw std::runtime_error("the second pass never started");
    return measureSeams(audio.recording(), kRate, piece, 2).front();
}

void checkRestartOnEndReport(const std::string& seamPath)
{
    int endReports = 0;
    const double gap = measureOneSeam(seamPath, Restart::OnFinishReport, endReports).gapSeconds;
    check(endReports >= 1, "SDL_mixer reports the end of the music (Mix_HookMusicFinished)");
    std::printf("stop-rewind-play on the end report: the next pass starts %s late, %s of it "
                "FluidSynth's own wait\n",
                ms(gap).c_str(), ms(std::min(gap, kFluidSynthEndWait)).c_str());
    check(gap - kFluidSynthEndWait < kLongestGap,
          "the music falls silent at its last bar line, so the end report is not held back");
}

// When nothing waits for an end report, the seam is the file's own: a silent stretch before
// its end would be heard as a hole on every pass.
void checkMixerLoop(const std::string& seamPath)
{
    int endReports = 0;
    const Seam seam = measureOneSeam(seamPath, Restart::MixerLoops, endReports);
    std::printf("Mix_PlayMusic(music, -1): the next pass starts %s late, the longest silence "
                "around the seam lasts %s\n",
                ms(seam.gapSeconds).c_str(), ms(seam.quietSeconds).c_str());
    check(std::abs(seam.gapSeconds) < kLongestGap && seam.quietSeconds < kLongestGap,
          "looped passes join without a hole");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: audio_assets_test GMNUTRAC.MID CHIMES.WAV LOOPSEAM.MID\n");
        return 2;
    }
    const std::string music = argv[1], chime = argv[2], seam = argv[3];

    run("CHIMES.WAV", [&] { checkChimeFile(chime); });
    run("CHIMES.WAV playback", [&] { checkChimePlays(chime); });
    run("GMNUTRAC.MID", [&] { checkMusicFile(music); });
    run("GMNUTRAC.MID playback", [&] { checkMusicPlays(music); });
    run("loop seam, restart on end report", [&] { checkRestartOnEndReport(seam); });
    run("loop seam, mixer loop", [&] { checkMixerLoop(seam); });
    return allPassed ? 0 : 1;
}
