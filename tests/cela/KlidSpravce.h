// Waiting for the window manager instead of for a fixed time: on a busy machine it frames and
// places a window late, and a test that slept a fixed 300 ms then read a geometry half-way.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QTest>
#include <QWidget>

namespace kolvar::test {

// Returns once the window's geometry, its frame (the window manager's extents) and its state
// have held for a second, as the toolkit sees them; false when they still change after the bound.
inline bool KlidSpravce(QWidget& w, int nejvicMs = 20000)
{
    struct Obraz {
        QRect okno, ramecek;
        Qt::WindowStates stav;
        bool aktivni = false;
        bool operator==(const Obraz&) const = default;
    };
    auto obraz = [&] {
        return Obraz{w.geometry(), w.frameGeometry(), w.windowState(), w.isActiveWindow()};
    };
    constexpr int Krok = 50, Klid = 1000;
    QElapsedTimer hodiny;
    hodiny.start();
    Obraz predtim = obraz();
    QElapsedTimer beze;
    beze.start();
    while (hodiny.elapsed() < nejvicMs) {
        QTest::qWait(Krok);
        const Obraz ted = obraz();
        if (!(ted == predtim)) {
            predtim = ted;
            beze.restart();
        } else if (beze.elapsed() >= Klid) {
            return true;
        }
    }
    return false;
}

} // namespace kolvar::test
