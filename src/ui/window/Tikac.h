// A periodic timer that keeps its beat: the n-th tick is due at start + n · interval, counted by
// the kernel (timerfd) to the nanosecond, so neither a late tick nor the toolkit's millisecond
// rounding shifts the ticks after it.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace kolvar {

class Tikac : public QObject {
    Q_OBJECT
public:
    explicit Tikac(int interval, QObject* parent = nullptr);
    ~Tikac() override;

    int interval() const { return interval_; }
    // A running timer starts its beat anew at the new interval.
    void setInterval(int interval);
    bool isActive() const { return bezi_; }
    // The first tick comes one interval from now.
    void start();
    void stop();

signals:
    // Once per wake-up: ticks missed while the program was busy are not made up.
    void timeout();

private:
    void Probud();

    int interval_;
    int fd_ = -1;
    bool bezi_ = false;
    QSocketNotifier* upozorneni_ = nullptr;
};

} // namespace kolvar
