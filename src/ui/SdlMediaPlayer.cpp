#include "ui/SdlMediaPlayer.h"

namespace kolvar {

// Sound arrives with the music-and-sound issue.
bool SpustZvuk() { return false; }
void UkonciZvuk() {}
void SdlMediaPlayer::Open(const std::string&) {}
void SdlMediaPlayer::Stop() {}
void SdlMediaPlayer::Rewind() {}
void SdlMediaPlayer::SetNotify(bool) {}
void SdlMediaPlayer::Play() {}

} // namespace kolvar
