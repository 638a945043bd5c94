#include "game/TMainForm.h"

#include "base/MediaPlayer.h"

namespace kolvar {

// The music and sound marks leave a game as it was, paused or running.
void TMainForm::menuHudbaClick()
{
    okno_.setItemChecked(Polozka::menuHudba, !okno_.isItemChecked(Polozka::menuHudba));
    HudbaNotify();
}

// A ring already sounding plays on to its end.
void TMainForm::menuZvukyClick()
{
    okno_.setItemChecked(Polozka::menuZvuky, !okno_.isItemChecked(Polozka::menuZvuky));
}

// Makes the music match the Hudba mark. It is also the music's end report, whatever ended the
// playback: a report of a playback cut off by removing the mark finds the mark off and only stops.
void TMainForm::HudbaNotify()
{
    if (okno_.isItemChecked(Polozka::menuHudba)) {
        hudba_.Stop();
        hudba_.Rewind();
        hudba_.SetNotify(true);
        hudba_.Play();
    } else {
        hudba_.Stop();
    }
}

// Rewinding first restarts a ring that is still sounding.
void TMainForm::ZvukKolecka()
{
    if (!okno_.isItemChecked(Polozka::menuZvuky)) return;
    zvuk_.Rewind();
    zvuk_.Play();
}

} // namespace kolvar
