// Publishes a game on the local network or looks for one, for the discovery test:
//   hledani --zverejni NAME PORT SECONDS   publishes until the time is up
//   hledani --hledej NAME SECONDS          0 once NAME is found (printed with its address and
//                                          port), 1 when it is not found in time
// Either ends with 77 and the reason when no Avahi daemon can be reached.
#include "net/AvahiOznameni.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    using namespace std::chrono;
    const std::string co = argc > 1 ? argv[1] : "";
    if (!((co == "--zverejni" && argc == 5) || (co == "--hledej" && argc == 4))) {
        std::cerr << "usage: hledani --zverejni NAME PORT SECONDS | --hledej NAME SECONDS\n";
        return 2;
    }
    const std::string jmeno = argv[2];
    const auto port = co == "--zverejni" ? static_cast<std::uint16_t>(std::stoi(argv[3])) : 0;
    const auto konec = steady_clock::now() + seconds(std::stoi(argv[argc - 1]));
    kolvar::net::AvahiOznameni avahi(co == "--zverejni" ? jmeno : "", port);
    while (steady_clock::now() < konec) {
        avahi.Obsluz();
        if (!avahi.Chyba().empty()) {
            std::cout << "avahi: " << avahi.Chyba() << "\n";
            return 77;
        }
        if (co == "--hledej")
            for (const auto& h : avahi.Hry())
                if (h.Jmeno == jmeno) {
                    std::cout << h.Jmeno << ' ' << h.Adresa << ' ' << h.Port << "\n";
                    return 0;
                }
        std::this_thread::sleep_for(milliseconds(20));
    }
    return co == "--hledej" ? 1 : (avahi.Zverejneno() ? 0 : 1);
}
