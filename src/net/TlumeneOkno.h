// The window of a network game's board as the game sees it: what the game draws and writes goes
// through to the real window unless it is muted, as it is while ticks are played again. The
// clock belongs to the network game, and no box stops it: a message goes to the status line.
#pragma once

#include "base/MediaPlayer.h"
#include "base/NecinneOkno.h"

#include <string>

namespace kolvar::net {

class TlumeneOkno : public NecinneOkno {
public:
    explicit TlumeneOkno(Okno& okno) : okno_(okno) {}
    bool Ztlumeno = false;

    void setPanelText(int panel, const std::string& text) override
    {
        if (!Ztlumeno) okno_.setPanelText(panel, text);
    }
    void setPlayerText(int hrac, const std::string& text) override
    {
        if (!Ztlumeno) okno_.setPlayerText(hrac, text);
    }
    void setStatusNote(const std::string& text) override
    {
        if (!Ztlumeno) okno_.setStatusNote(text);
    }
    void showMessage(const std::string& text) override { setStatusNote(text); }
    void showErrorBox(const std::string& text) override { setStatusNote(text); }
    bool isItemChecked(Polozka p) const override { return okno_.isItemChecked(p); }
    void drawTile(int v, int px, int py) override
    {
        if (!Ztlumeno) okno_.drawTile(v, px, py);
    }
    double now() const override { return okno_.now(); }

private:
    Okno& okno_;
};

// The ring's chime of a network game: silent while ticks are played again, so that a tick
// played twice rings once.
class TlumenyZvuk : public MediaPlayer {
public:
    explicit TlumenyZvuk(MediaPlayer& zvuk) : zvuk_(zvuk) {}
    bool Ztlumeno = false;

    void Open(const std::string&) override {}
    void Stop() override {}
    void Rewind() override
    {
        if (!Ztlumeno) zvuk_.Rewind();
    }
    void SetNotify(bool) override {}
    void Play() override
    {
        if (!Ztlumeno) zvuk_.Play();
    }

private:
    MediaPlayer& zvuk_;
};

} // namespace kolvar::net
