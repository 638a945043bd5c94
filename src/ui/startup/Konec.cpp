/*
 * Turns the toolkit's ways of ending the game into a quiet status 1. While a HlidaniStartu lives,
 * a fatal message ends the process with one line and other messages are held back. HlidejKonec
 * registers an exit handler that, unless RadnyKonec was called, runs the stop function and skips
 * static destructors. The message list is guarded by a mutex because the handler may be called
 * from any thread.
 */
#include "ui/startup/Konec.h"

#include "ui/startup/Spusteni.h"

#include <QString>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <signal.h>
#include <unistd.h>

namespace kolvar {

namespace {

std::mutex zadrzeneZamek;
// Null outside a HlidaniStartu's lifetime; PriStartu then holds nothing.
QList<QByteArray>* zadrzene = nullptr;

void PriStartu(QtMsgType typ, const QMessageLogContext& kontext, const QString& zprava)
{
    if (typ == QtFatalMsg) {
        // What the toolkit would add (a plugin that "could not be loaded", advice to reinstall)
        // says nothing true: the display is what is missing.
        std::fputs(TextBezDispleje().toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        ::_exit(1);
    }
    const std::lock_guard zamek(zadrzeneZamek);
    if (zadrzene) zadrzene->append(qFormatLogMessage(typ, kontext, zprava).toLocal8Bit() + '\n');
}

std::atomic<bool> radny{false};
std::function<void()>* zastavit = nullptr;

void PriKonci()
{
    // The exchange makes only the first call act; after RadnyKonec it returns at once, so a normal
    // exit goes on.
    if (radny.exchange(true)) return;
    if (zastavit && *zastavit) (*zastavit)();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(1);
}

} // namespace

HlidaniStartu::HlidaniStartu()
{
    {
        const std::lock_guard zamek(zadrzeneZamek);
        zadrzene = new QList<QByteArray>;
    }
    predchozi_ = qInstallMessageHandler(PriStartu);
}

HlidaniStartu::~HlidaniStartu()
{
    // The old handler is back first, so nothing new lands in the list while it is written out.
    qInstallMessageHandler(predchozi_);
    QList<QByteArray>* zpravy = nullptr;
    {
        const std::lock_guard zamek(zadrzeneZamek);
        zpravy = std::exchange(zadrzene, nullptr);
    }
    for (const QByteArray& z : *zpravy) std::fputs(z.constData(), stderr);
    delete zpravy;
}

void HlidejKonec(std::function<void()> zastav)
{
    // Never deleted, so it still exists when PriKonci runs during exit.
    if (!zastavit) zastavit = new std::function<void()>;
    *zastavit = std::move(zastav);
    std::atexit(PriKonci);
}

void RouraNezabiji()
{
    struct sigaction akce = {};
    akce.sa_handler = [](int) {};
    sigemptyset(&akce.sa_mask);
    akce.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &akce, nullptr);
}

void RadnyKonec() { radny = true; }

} // namespace kolvar
