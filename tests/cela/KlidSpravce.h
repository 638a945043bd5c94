// Waiting for the window manager instead of for a fixed time: on a busy machine it frames and
// places a window late, and a test that slept a fixed 300 ms then read a geometry half-way.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <poll.h>
#include <xcb/xcb.h>

namespace kolvar::test {

namespace detail {

inline xcb_atom_t Atom(xcb_connection_t* c, const char* jmeno)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(jmeno), jmeno), nullptr),
        &std::free);
    return r ? r->atom : XCB_NONE;
}

} // namespace detail

// Returns once the window manager has handled everything asked of it so far and the window's
// geometry, frame and state have stopped changing: each round asks the window manager for
// something it answers by rewriting the window's _NET_WM_STATE (taking away a state the window
// does not have), waits for that answer on a connection of its own, and compares the window as
// the toolkit then sees it with the round before. False when that does not come within the bound.
inline bool KlidSpravce(QWidget& w, int nejvicMs = 20000)
{
    QElapsedTimer hodiny;
    hodiny.start();
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> spojeni(c, &xcb_disconnect);
    if (xcb_connection_has_error(c)) return false;
    const xcb_window_t okno = static_cast<xcb_window_t>(w.winId());
    const xcb_window_t koren = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t stav = detail::Atom(c, "_NET_WM_STATE");
    const xcb_atom_t zaroleno = detail::Atom(c, "_NET_WM_STATE_SHADED");
    const std::uint32_t maska = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, okno, XCB_CW_EVENT_MASK, &maska);

    struct Obraz {
        QRect okno, ramecek;
        Qt::WindowStates stav;
        bool operator==(const Obraz&) const = default;
    };
    auto obraz = [&] { return Obraz{w.geometry(), w.frameGeometry(), w.windowState()}; };
    Obraz predtim{};
    for (int kolo = 0; kolo < 100 && hodiny.elapsed() < nejvicMs; ++kolo) {
        // What the toolkit asked for goes out before the question.
        QCoreApplication::processEvents();
        xcb_client_message_event_t zprava{};
        zprava.response_type = XCB_CLIENT_MESSAGE;
        zprava.format = 32;
        zprava.window = okno;
        zprava.type = stav;
        zprava.data.data32[0] = 0; // remove
        zprava.data.data32[1] = zaroleno;
        zprava.data.data32[3] = 2; // from a pager, which no rule of the window manager refuses
        xcb_send_event(c, 0, koren,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&zprava));
        xcb_flush(c);
        bool odpoved = false;
        while (!odpoved && hodiny.elapsed() < nejvicMs) {
            while (xcb_generic_event_t* u = xcb_poll_for_event(c)) {
                if ((u->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
                    reinterpret_cast<xcb_property_notify_event_t*>(u)->atom == stav)
                    odpoved = true;
                std::free(u);
            }
            if (!odpoved) {
                pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
                ::poll(&p, 1, 50);
            }
        }
        if (!odpoved) return false;
        // The window manager's answers have reached the toolkit.
        QTest::qWait(20);
        const Obraz ted = obraz();
        if (kolo > 0 && ted == predtim) return true;
        predtim = ted;
    }
    return false;
}

} // namespace kolvar::test
