// The network game's connections over ENet: the host listens on its UDP port for up to three
// guests, a guest connects to the host. Channel 0 is reliable (the lobby, the start, pauses, the
// end), channel 1 sequenced but unreliable (the keys, sent again in every message until they are
// acknowledged). Every packet is size-capped and decoded before anything of it is used.
#pragma once

#include "net/Protokol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace kolvar::net {

class EnetSpojeni {
public:
    // New connections taken per second; those over it are cut at once.
    static constexpr int PripojeniZaSekundu = 5;
    static constexpr int NejvicHostu = NejvicHracu - 1;
    // A connection from which not one datagram came for this long is gone. ENet's own time-out,
    // which counts from the first unacknowledged send, is left at its default: on a lossy line
    // its doubling resend interval let one reliable message lost four times in a row cut a
    // machine that was still sending all along.
    static constexpr std::uint32_t TichoMs = 5000;

    struct Udalost {
        enum class Druh { Pripojen, Odpojen, Zprava, Vadna } druh;
        int spoj = -1; // the connection it is about
        std::optional<Zprava> zprava;
        bool rozloucil = false; // Odpojen: the other end closed it, rather than falling silent
    };

    // Listens on port (all addresses); nullptr with the reason in chyba when it cannot.
    static std::unique_ptr<EnetSpojeni> Zaloz(std::uint16_t port, std::string& chyba);
    // Starts connecting to host:port; the connection is there with the event Pripojen.
    static std::unique_ptr<EnetSpojeni> Pripoj(const std::string& host, std::uint16_t port,
                                               std::string& chyba);
    ~EnetSpojeni();
    EnetSpojeni(const EnetSpojeni&) = delete;
    EnetSpojeni& operator=(const EnetSpojeni&) = delete;

    // Waits up to ms for traffic and returns what came (at most a bounded number of events).
    std::vector<Udalost> Obsluz(std::uint32_t ms, std::int64_t ted);
    void Posli(int spoj, const Zprava& zprava);
    void Odpoj(int spoj);
    // Sends what is queued and cuts every connection politely, waiting up to ms for the others
    // to acknowledge it.
    void Zavri(std::uint32_t ms = 500);
    // Sends what is queued now, without waiting for the next Obsluz.
    void Odesli();
    // The UDP socket: readable when something came, for the caller's event loop to watch.
    int Soket() const;
    // The mean round-trip time to the connection, in ms; 0 when unknown.
    std::uint32_t Rtt(int spoj) const;
    std::uint16_t Port() const;

private:
    EnetSpojeni() = default;
    int Cislo(_ENetPeer* peer);

    friend int Slyseno(_ENetHost* host, _ENetEvent* event);

    _ENetHost* host_ = nullptr;
    std::vector<_ENetPeer*> spoje_;
    std::vector<std::uint32_t> slyseno_; // when each connection last sent a datagram (ENet time)
    std::int64_t sekunda_ = -1;
    int pripojeniVSekunde_ = 0;
};

} // namespace kolvar::net
