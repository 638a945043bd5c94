// Games on the local network through DNS-SD (Avahi): the host publishes its game as a service
// of type _kolvar._udp, a guest browses them. Nothing blocks: Obsluz handles what the daemon
// said, from the game's own loop. Without a daemon the reason is kept for the player to read,
// and the host:port field still works.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AvahiClient;
struct AvahiEntryGroup;
struct AvahiServiceBrowser;
struct AvahiServiceResolver;
struct AvahiSimplePoll;

namespace kolvar::net {

inline constexpr const char* TypSluzby = "_kolvar._udp";

struct NalezenaHra {
    std::string Jmeno;  // the service's name as published: shown as plain text only
    std::string Adresa; // numeric
    std::uint16_t Port = 0;
};

class AvahiOznameni {
public:
    // Publishes the game under jmeno on port; an empty jmeno browses instead.
    AvahiOznameni(const std::string& jmeno, std::uint16_t port);
    ~AvahiOznameni();
    AvahiOznameni(const AvahiOznameni&) = delete;
    AvahiOznameni& operator=(const AvahiOznameni&) = delete;

    // Handles what the daemon sent, without waiting.
    void Obsluz();
    // Why nothing can be published or found (no daemon); empty while all is well.
    const std::string& Chyba() const { return chyba_; }
    bool Zverejneno() const { return zverejneno_; }
    const std::vector<NalezenaHra>& Hry() const { return hry_; }

private:
    // The daemon's callbacks, in the source file.
    friend struct AvahiZpetna;
    void Zverejni();

    std::string jmeno_;
    std::uint16_t port_;
    std::string chyba_;
    bool zverejneno_ = false;
    std::vector<NalezenaHra> hry_;
    AvahiSimplePoll* poll_ = nullptr;
    AvahiClient* klient_ = nullptr;
    AvahiEntryGroup* skupina_ = nullptr;
    AvahiServiceBrowser* prohlizec_ = nullptr;
};

} // namespace kolvar::net
