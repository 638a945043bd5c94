/*
 * Drives the timer with a Linux timerfd. The constructor opens a non-blocking timerfd, and a
 * socket notifier calls Probud whenever it becomes readable. Start arms the timer at an absolute
 * first expiry, stop disarms it and drains it, and Probud turns each readable wake-up into one
 * timeout. When timerfd_create fails, fd_ stays negative, the methods return at once, and no tick
 * ever comes.
 */
#include "ui/window/Tikac.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

namespace kolvar {

namespace {

timespec Doba(long long ns)
{
    // Splits nanoseconds into seconds and the remainder, e.g. 1'500'000'000 becomes {1,
    // 500'000'000}.
    return {static_cast<time_t>(ns / 1'000'000'000), ns % 1'000'000'000};
}

} // namespace

Tikac::Tikac(int interval, QObject* parent) : QObject(parent), interval_(interval)
{
    fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) return;
    upozorneni_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(upozorneni_, &QSocketNotifier::activated, this, [this] { Probud(); });
}

Tikac::~Tikac()
{
    delete upozorneni_;
    if (fd_ >= 0) ::close(fd_);
}

void Tikac::start()
{
    if (fd_ < 0) return;
    timespec ted{};
    ::clock_gettime(CLOCK_MONOTONIC, &ted);
    const long long perioda = interval_ * 1'000'000LL;
    itimerspec t{};
    t.it_interval = Doba(perioda);
    // The first expiry is absolute, one period past the clock reading: with interval 20 it lands
    // 20'000'000 ns after ted.
    t.it_value = Doba(ted.tv_sec * 1'000'000'000LL + ted.tv_nsec + perioda);
    ::timerfd_settime(fd_, TFD_TIMER_ABSTIME, &t, nullptr);
    bezi_ = true;
}

void Tikac::setInterval(int interval)
{
    interval_ = interval;
    if (bezi_) start();
}

void Tikac::stop()
{
    if (fd_ < 0) return;
    itimerspec t{};
    ::timerfd_settime(fd_, 0, &t, nullptr);
    // A tick already counted but not yet read must not arrive after the stop.
    std::uint64_t pocet = 0;
    // The fd is non-blocking, so the read fails once the count is drained and the loop ends.
    while (::read(fd_, &pocet, sizeof pocet) > 0) {
    }
    bezi_ = false;
}

void Tikac::Probud()
{
    std::uint64_t pocet = 0;
    // Checking bezi_ keeps a wake-up that arrives after stop from emitting anything.
    if (::read(fd_, &pocet, sizeof pocet) != sizeof pocet || pocet == 0 || !bezi_) return;
    emit timeout();
}

} // namespace kolvar
