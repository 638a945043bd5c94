// Media players on SDL2_mixer: the looping MIDI music and the ring sound.
#pragma once

#include "base/MediaPlayer.h"

#include <QObject>

#include <functional>
#include <string>

struct _Mix_Music;
struct Mix_Chunk;

namespace kolvar {

// Opens the audio device once; without one the game stays silent after one line on stderr.
// Players opened before get their files now.
bool SpustZvuk();
// The same without holding up the window: the audio library loads on a worker thread, then the
// GUI thread's event loop opens the device and, if it opened and kontext still lives, calls
// hotovo.
void SpustZvukPozdeji(QObject* kontext, std::function<void()> hotovo);
// Closes every player's file and the device.
void UkonciZvuk();
// Closes only the device, with no report and nothing freed: for a process about to end at once.
void ZastavZvukIhned();

// One media file on the mixer; as with the media player, the file's extension chooses the
// device: a MIDI file is music (the mixer holds one piece at a time), anything else a sound
// effect on a mixer channel of its own. Stop holds the position, Rewind returns to the start,
// Play goes on from the position. Without the device or the file every operation does nothing.
// A piece of music that ends by itself within a second of its start (a damaged file) is not
// started again until it is opened anew, so that a loop on its end report cannot spin.
class SdlMediaPlayer : public MediaPlayer {
public:
    SdlMediaPlayer();
    ~SdlMediaPlayer() override;
    SdlMediaPlayer(const SdlMediaPlayer&) = delete;
    SdlMediaPlayer& operator=(const SdlMediaPlayer&) = delete;

    void Open(const std::string& soubor) override;
    void Stop() override;
    void Rewind() override;
    // Applies to the next Play only, which otherwise reports as well.
    void SetNotify(bool notify) override;
    void Play() override;

    // Whether the file is sounding now: played, neither stopped nor at its end.
    bool Hraje() const;

    // A Play that asked for it reports exactly once, when its playback ends or is cut off
    // (Stop, Rewind, another Play), always later through the GUI thread's event loop. A piece
    // of music ends with its sequence, as a MIDI sequencer reports it, so that a loop restarted
    // on the report has no hole; FluidSynth itself lets it go two seconds later.
    std::function<void()> onNotify;

private:
    friend struct Mixer;
    friend bool SpustZvuk();
    friend void SpustZvukPozdeji(QObject* kontext, std::function<void()> hotovo);

    // Playing or stopped midway (the mixer's view: a piece past its sequence end counts).
    bool Rozehrano() const;
    // The piece has reached the end of its sequence.
    bool Dohrano() const;
    void Pozastav();
    void Pokracuj();
    bool SpustOdZacatku(SdlMediaPlayer* hlasatel);
    // A fresh piece from the file's bytes.
    _Mix_Music* NactiHudbu() const;
    // The piece's rendering made at build time, if it is this file's and holds the whole
    // sequence of sekund; nothing (and a line on stderr naming it) for one that is damaged.
    _Mix_Music* NactiVykreslenou(double sekund);
    void Zavri();

    // Lives on the GUI thread: the end reports are queued to it, and go with it.
    QObject posel_;
    std::string soubor_;
    // The music file's bytes, which the mixer reads as it plays.
    std::string data_;
    _Mix_Music* hudba_ = nullptr;
    Mix_Chunk* zvuk_ = nullptr;
    int kanal_ = -1;
    // Frames from the start of the piece to the end of its sequence; -1 if unknown.
    long long delka_ = -1;
    bool notify_ = true;
    bool naZacatku_ = true;
    // Cut off in the middle: the piece must be loaded afresh before it starts again.
    bool usekla_ = false;
    bool chybaHlasena_ = false;
    // Its piece ended by itself right after its start: it is not played again.
    bool kratka_ = false;
    // The music streams its rendering; it starts clean from its beginning without reloading.
    bool vykreslena_ = false;
    std::string cestaVykreslene_;
};

} // namespace kolvar
