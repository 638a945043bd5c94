// How the game ends when the toolkit ends it: a display that cannot be opened, or one that is
// lost while the game runs (a logout, a server that died), ends with one line and status 1, never
// with an abort and its core dump.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <functional>

namespace kolvar {

// Kept while the application object is made. The toolkit gives up on a display it cannot open
// with a fatal message, which aborts: here that ends the game with the one line of
// TextBezDispleje() and status 1. The toolkit's other messages meanwhile are held back and go
// to stderr when the start succeeded, so that a failed start says one line, not five.
class HlidaniStartu {
public:
    HlidaniStartu();
    ~HlidaniStartu();
    HlidaniStartu(const HlidaniStartu&) = delete;
    HlidaniStartu& operator=(const HlidaniStartu&) = delete;

private:
    QtMessageHandler predchozi_ = nullptr;
};

// From now on an exit() the game did not make itself (the toolkit's, when the connection to
// the display breaks) calls zastav and ends the process at once with status 1: the destructors
// of static objects never run under threads still working (the audio, the loaders). Called
// again, it stays the first of the exit handlers, also before those of libraries loaded since.
void HlidejKonec(std::function<void()> zastav);

// From now on a write to a connection whose other end is gone (a display server that closed
// its socket while the toolkit wrote) fails with an error the toolkit reports as a lost display,
// instead of killing the game by SIGPIPE before it can end properly. A handler, not SIG_IGN, so
// that programs the game starts get the default back.
void RouraNezabiji();

// The game ends by its own will: from here exit() ends it normally.
void RadnyKonec();

} // namespace kolvar
