// A display server that is none, for the start-up's tests: it listens on a Unix socket (a path,
// or an abstract name starting with '@') and misbehaves in one way.
//
//   falesny_soket zavre ADRESA   accepts every connection and closes it at once
//   falesny_soket mlci ADRESA    listens, its queue full, and never accepts
//   falesny_soket pozde ADRESA   refuses for 0.4 s, then answers one Wayland sync and quits
//   falesny_soket slozka ADRESA  as zavre, and writes "slozka PATH" for each connection: the
//                                current folder of the process that connected, at that moment
//
// It writes "pripraven" on stdout once bound, and "obslouzen" when "pozde" answered.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include <climits>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

sockaddr_un Adresa(const std::string& jmeno, socklen_t& delka)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, jmeno.data(), jmeno.size());
    delka = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + jmeno.size());
    if (jmeno[0] == '@')
        a.sun_path[0] = '\0';
    else
        ++delka;
    return a;
}

void Pripraven(const char* text)
{
    std::puts(text);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const std::string rezim = argv[1], jmeno = argv[2];
    socklen_t delka = 0;
    sockaddr_un a = Adresa(jmeno, delka);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), delka) != 0) return 1;
    if (rezim == "zavre" || rezim == "slozka") {
        ::listen(s, 16);
        Pripraven("pripraven");
        for (;;) {
            const int k = ::accept(s, nullptr, nullptr);
            if (k < 0) continue;
            ucred kdo{};
            socklen_t velikost = sizeof kdo;
            if (rezim == "slozka" &&
                ::getsockopt(k, SOL_SOCKET, SO_PEERCRED, &kdo, &velikost) == 0) {
                char slozka[PATH_MAX] = {};
                const std::string odkaz = "/proc/" + std::to_string(kdo.pid) + "/cwd";
                if (::readlink(odkaz.c_str(), slozka, sizeof slozka - 1) < 0)
                    std::strcpy(slozka, "?");
                std::printf("slozka %s\n", slozka);
                std::fflush(stdout);
            }
            ::close(k);
        }
    }
    if (rezim == "mlci") {
        ::listen(s, 0);
        // Connections of its own fill the queue: the next one would wait.
        for (int i = 0; i < 8; ++i) {
            const int k = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (::connect(k, reinterpret_cast<sockaddr*>(&a), delka) != 0) break;
        }
        Pripraven("pripraven");
        for (;;) ::pause();
    }
    if (rezim == "pozde") {
        Pripraven("pripraven"); // bound, not listening: refused
        ::usleep(400'000);
        ::listen(s, 4);
        const int k = ::accept(s, nullptr, nullptr);
        char pozadavek[12];
        if (k < 0 || ::recv(k, pozadavek, sizeof pozadavek, MSG_WAITALL) != 12) return 1;
        // wl_callback 2: done (opcode 0) with a serial.
        const unsigned odpoved[3] = {2, (12u << 16) | 0u, 1};
        if (::send(k, odpoved, sizeof odpoved, MSG_NOSIGNAL) != 12) return 1;
        ::close(k);
        ::close(s);
        if (jmeno[0] != '@') ::unlink(jmeno.c_str());
        Pripraven("obslouzen");
        return 0;
    }
    return 2;
}
