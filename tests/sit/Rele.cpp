// A UDP relay on loopback for the network tests: what a guest sends to its port (any free one,
// written into a file) goes on to the
// host's port and back, each datagram late by half the round trip, give or take the jitter, and
// some of them lost. It ends by itself after the given seconds.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace {

std::int64_t Ted()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int Soket(std::uint16_t port)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        std::perror("rele: bind");
        std::exit(1);
    }
    return s;
}

struct Datagram {
    std::int64_t kdy;
    int soket;
    sockaddr_in kam;
    std::vector<char> data;
    bool operator>(const Datagram& o) const { return kdy > o.kdy; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::cerr << "usage: rele PORT_FILE HOST_PORT RTT_MS JITTER_MS LOSS_PERCENT SECONDS\n";
        return 2;
    }
    const auto cil = static_cast<std::uint16_t>(std::atoi(argv[2]));
    const int rtt = std::atoi(argv[3]), rozptyl = std::atoi(argv[4]), ztraty = std::atoi(argv[5]);
    const std::int64_t konec = Ted() + 1000LL * std::atoi(argv[6]);

    // Any free port, named in the file: tests running side by side never collide.
    const int venku = Soket(0);
    {
        sockaddr_in a{};
        socklen_t d = sizeof a;
        ::getsockname(venku, reinterpret_cast<sockaddr*>(&a), &d);
        const std::string soubor = argv[1];
        std::ofstream(soubor + ".novy") << ntohs(a.sin_port) << "\n";
        std::rename((soubor + ".novy").c_str(), soubor.c_str());
    }
    sockaddr_in hostAdr{};
    hostAdr.sin_family = AF_INET;
    hostAdr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    hostAdr.sin_port = htons(cil);
    // One socket toward the host for each guest, so that the host tells the guests apart.
    std::map<std::uint16_t, int> kHostu; // guest's port → socket
    std::map<int, sockaddr_in> hoste;    // socket → guest's address
    std::mt19937 nahoda(12345);
    std::priority_queue<Datagram, std::vector<Datagram>, std::greater<>> fronta;

    auto Zarad = [&](int soket, const sockaddr_in& kam, const char* data, std::size_t n) {
        if (static_cast<int>(nahoda() % 100) < ztraty) return;
        const int r = rozptyl ? static_cast<int>(nahoda() % (2 * rozptyl + 1)) - rozptyl : 0;
        fronta.push(
            {Ted() + std::max(0, rtt / 2 + r), soket, kam, std::vector<char>(data, data + n)});
    };

    char buf[65536];
    while (Ted() < konec) {
        std::vector<pollfd> p{{venku, POLLIN, 0}};
        for (const auto& [s, adr] : hoste) p.push_back({s, POLLIN, 0});
        const std::int64_t cekej =
            fronta.empty() ? 10 : std::clamp<std::int64_t>(fronta.top().kdy - Ted(), 0, 10);
        ::poll(p.data(), p.size(), static_cast<int>(cekej));
        for (const auto& pf : p) {
            if (!(pf.revents & POLLIN)) continue;
            sockaddr_in od{};
            socklen_t d = sizeof od;
            const ssize_t n =
                ::recvfrom(pf.fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&od), &d);
            if (n < 0) continue;
            if (pf.fd == venku) {
                auto i = kHostu.find(od.sin_port);
                if (i == kHostu.end()) {
                    const int s = Soket(0);
                    i = kHostu.emplace(od.sin_port, s).first;
                    hoste[s] = od;
                }
                Zarad(i->second, hostAdr, buf, static_cast<std::size_t>(n));
            } else {
                Zarad(venku, hoste[pf.fd], buf, static_cast<std::size_t>(n));
            }
        }
        while (!fronta.empty() && fronta.top().kdy <= Ted()) {
            const Datagram& g = fronta.top();
            ::sendto(g.soket, g.data.data(), g.data.size(), 0,
                     reinterpret_cast<const sockaddr*>(&g.kam), sizeof g.kam);
            fronta.pop();
        }
    }
    return 0;
}
