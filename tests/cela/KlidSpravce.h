// Waiting for the window manager instead of for a fixed time: on a busy machine it frames and
// places a window late, and a test that slept a fixed 300 ms then read a geometry half-way.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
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

// Returns once the window is the active one. A window manager may leave a new window without the
// focus (a busy one, or one that takes the window's focus request for a stolen one); the window
// then asks for it again, and at last the window manager is asked from outside, as a player
// clicking the window would. False, with what the window manager says, when nothing helped.
inline bool AktivniOkno(QWidget& w, int kazdyMs = 6000)
{
    if (QTest::qWaitForWindowActive(&w, kazdyMs)) return true;
    w.activateWindow();
    if (QTest::qWaitForWindowActive(&w, kazdyMs)) return true;
    QProcess xdotool;
    xdotool.start("xdotool", {"windowactivate", "--sync", QString::number(w.winId())});
    xdotool.waitForFinished(kazdyMs);
    if (QTest::qWaitForWindowActive(&w, kazdyMs)) return true;
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK", "_NET_ACTIVE_WINDOW"});
    xprop.waitForFinished(kazdyMs);
    qWarning("window 0x%llx never active; the root window says: %s",
             static_cast<unsigned long long>(w.winId()), xprop.readAllStandardOutput().constData());
    return false;
}

} // namespace kolvar::test
