#include "net/EnetSpojeni.h"

#include <enet/enet.h>

#include <algorithm>
#include <mutex>

namespace kolvar::net {

namespace {
// The connections served on this thread now, for the hook that sees every datagram that comes.
thread_local EnetSpojeni* obsluhovane = nullptr;
} // namespace

// Any datagram, of any kind (an acknowledgement, a ping, keys), tells that its sender is there.
int Slyseno(ENetHost* host, ENetEvent*)
{
    EnetSpojeni* s = obsluhovane;
    if (!s || s->host_ != host) return 0;
    for (std::size_t i = 0; i < s->spoje_.size(); ++i) {
        const ENetPeer* p = s->spoje_[i];
        if (p && p->address.host == host->receivedAddress.host &&
            p->address.port == host->receivedAddress.port)
            s->slyseno_[i] = host->serviceTime;
    }
    return 0;
}

namespace {

constexpr std::size_t Kanalu = 2;
// What a machine's closing goodbye carries; a connection timed out by ENet carries 0.
constexpr enet_uint32 Sbohem = 1;

bool Inicializuj(std::string& chyba)
{
    static std::once_flag jednou;
    static bool hotovo = false;
    std::call_once(jednou, [] { hotovo = enet_initialize() == 0; });
    if (!hotovo) chyba = "enet_initialize failed";
    return hotovo;
}

// No packet past the largest message is gathered at all.
void Omez(ENetHost* host)
{
    host->maximumPacketSize = NejvicBajtu;
    host->maximumWaitingData = 2 * NejvicBajtu;
    host->intercept = Slyseno;
}

} // namespace

std::unique_ptr<EnetSpojeni> EnetSpojeni::Zaloz(std::uint16_t port, std::string& chyba)
{
    if (!Inicializuj(chyba)) return nullptr;
    ENetAddress adresa{};
    adresa.host = ENET_HOST_ANY;
    adresa.port = port;
    std::unique_ptr<EnetSpojeni> s(new EnetSpojeni);
    // One slot more than guests, so that a fourth guest hears why he is refused.
    s->host_ = enet_host_create(&adresa, NejvicHostu + 1, Kanalu, 0, 0);
    if (!s->host_) {
        chyba = "port " + std::to_string(port);
        return nullptr;
    }
    Omez(s->host_);
    return s;
}

std::unique_ptr<EnetSpojeni> EnetSpojeni::Pripoj(const std::string& host, std::uint16_t port,
                                                 std::string& chyba)
{
    if (!Inicializuj(chyba)) return nullptr;
    std::unique_ptr<EnetSpojeni> s(new EnetSpojeni);
    s->host_ = enet_host_create(nullptr, 1, Kanalu, 0, 0);
    if (!s->host_) {
        chyba = "enet_host_create";
        return nullptr;
    }
    Omez(s->host_);
    ENetAddress adresa{};
    if (enet_address_set_host(&adresa, host.c_str()) != 0) {
        chyba = host;
        return nullptr;
    }
    adresa.port = port;
    ENetPeer* peer = enet_host_connect(s->host_, &adresa, Kanalu, 0);
    if (!peer) {
        chyba = host;
        return nullptr;
    }
    s->Cislo(peer);
    return s;
}

EnetSpojeni::~EnetSpojeni()
{
    if (host_) enet_host_destroy(host_);
}

int EnetSpojeni::Cislo(ENetPeer* peer)
{
    const auto i = std::find(spoje_.begin(), spoje_.end(), peer);
    if (i != spoje_.end()) return static_cast<int>(i - spoje_.begin());
    const auto volne = std::find(spoje_.begin(), spoje_.end(), nullptr);
    const auto j = static_cast<std::size_t>(volne - spoje_.begin());
    if (volne != spoje_.end())
        *volne = peer;
    else
        spoje_.push_back(peer);
    slyseno_.resize(spoje_.size()); // the time is set when the connection is up
    return static_cast<int>(j);
}

std::vector<EnetSpojeni::Udalost> EnetSpojeni::Obsluz(std::uint32_t ms, std::int64_t ted)
{
    std::vector<Udalost> udalosti;
    ENetEvent e;
    obsluhovane = this;
    // Bounded: a flood cannot keep the game from its tick.
    for (int i = 0; i < 256; ++i) {
        if (enet_host_service(host_, &e, i == 0 ? ms : 0) <= 0) break;
        switch (e.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            if (ted / 1000 != sekunda_) {
                sekunda_ = ted / 1000;
                pripojeniVSekunde_ = 0;
            }
            if (++pripojeniVSekunde_ > PripojeniZaSekundu) {
                enet_peer_reset(e.peer);
                break;
            }
            enet_peer_timeout(e.peer, 0, 0, 0); // ENet's defaults; see TichoMs
            const int j = Cislo(e.peer);
            slyseno_[static_cast<std::size_t>(j)] = enet_time_get();
            // ENet's throttle drops unreliable packets when the round trip varies, as it does with
            // a game that serves the socket at its tick: the keys would go unsent for as long.
            // They are sent again in every message anyway, and they are few.
            enet_peer_throttle_configure(e.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
            udalosti.push_back({Udalost::Druh::Pripojen, j, std::nullopt});
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            const auto j = std::find(spoje_.begin(), spoje_.end(), e.peer);
            if (j == spoje_.end()) break;
            udalosti.push_back({Udalost::Druh::Odpojen, static_cast<int>(j - spoje_.begin()),
                                std::nullopt, e.data == Sbohem});
            *j = nullptr;
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const auto j = std::find(spoje_.begin(), spoje_.end(), e.peer);
            if (j != spoje_.end()) {
                auto z = e.packet->dataLength <= NejvicBajtu
                             ? Dekoduj({e.packet->data, e.packet->dataLength})
                             : std::nullopt;
                udalosti.push_back({z ? Udalost::Druh::Zprava : Udalost::Druh::Vadna,
                                    static_cast<int>(j - spoje_.begin()), std::move(z)});
            }
            enet_packet_destroy(e.packet);
            break;
        }
        case ENET_EVENT_TYPE_NONE: break;
        }
    }
    obsluhovane = nullptr;
    const enet_uint32 nyni = enet_time_get();
    for (std::size_t i = 0; i < spoje_.size(); ++i) {
        ENetPeer* p = spoje_[i];
        if (!p || p->state != ENET_PEER_STATE_CONNECTED ||
            nyni - slyseno_[i] < TichoMs) // ENet's clock wraps: the difference is modular
            continue;
        enet_peer_disconnect_now(p, 0);
        spoje_[i] = nullptr;
        udalosti.push_back({Udalost::Druh::Odpojen, static_cast<int>(i), std::nullopt, false});
    }
    return udalosti;
}

void EnetSpojeni::Posli(int spoj, const Zprava& zprava)
{
    if (spoj < 0 || static_cast<std::size_t>(spoj) >= spoje_.size() || !spoje_[spoj]) return;
    const bool klavesy = std::holds_alternative<Klavesy>(zprava);
    const auto bajty = Zakoduj(zprava);
    ENetPacket* p =
        enet_packet_create(bajty.data(), bajty.size(), klavesy ? 0 : ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(spoje_[spoj], klavesy ? 1 : 0, p) != 0) enet_packet_destroy(p);
}

void EnetSpojeni::Odpoj(int spoj)
{
    if (spoj < 0 || static_cast<std::size_t>(spoj) >= spoje_.size() || !spoje_[spoj]) return;
    enet_peer_disconnect_later(spoje_[spoj], 0);
}

void EnetSpojeni::Zavri(std::uint32_t ms)
{
    for (ENetPeer* p : spoje_)
        if (p) enet_peer_disconnect_later(p, Sbohem);
    // What is queued goes out, then the goodbye, which the others acknowledge: waited for, at
    // most ms, so that they learn of it at once and not by their time-out. Whatever comes
    // meanwhile is of a game that is over here.
    ENetEvent e;
    for (int i = 0; i < 1024; ++i) {
        if (std::none_of(spoje_.begin(), spoje_.end(), [](ENetPeer* p) { return p != nullptr; }))
            break;
        const int r = enet_host_service(host_, &e, i == 0 ? 0 : 5);
        if (r < 0) break;
        if (r > 0 && e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
        if (r > 0 && (e.type == ENET_EVENT_TYPE_DISCONNECT || e.type == ENET_EVENT_TYPE_CONNECT))
            std::replace(spoje_.begin(), spoje_.end(), e.peer, static_cast<ENetPeer*>(nullptr));
        if (static_cast<std::uint32_t>(i) * 5 >= ms) break;
    }
    enet_host_flush(host_);
}

std::uint32_t EnetSpojeni::Rtt(int spoj) const
{
    if (spoj < 0 || static_cast<std::size_t>(spoj) >= spoje_.size() || !spoje_[spoj]) return 0;
    return spoje_[spoj]->roundTripTime;
}

std::uint16_t EnetSpojeni::Port() const { return host_->address.port; }

void EnetSpojeni::Odesli() { enet_host_flush(host_); }

int EnetSpojeni::Soket() const { return static_cast<int>(host_->socket); }

} // namespace kolvar::net
