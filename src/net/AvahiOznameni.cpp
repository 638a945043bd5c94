/*
 * Publishes a game over DNS-SD through Avahi, or, when the name is empty, browses for such games
 * and keeps a list of those found. The constructor creates a simple poll loop and a client, then
 * either a browser straight away or, once the client reports it is running, the published entry
 * group. The callbacks in AvahiZpetna get the object as user data and write its client, error
 * text, published flag and game list. Nothing happens until Obsluz drives the poll loop, and the
 * destructor frees everything in reverse order.
 */
#include "net/AvahiOznameni.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>

#include <algorithm>

namespace kolvar::net {

namespace {

// A browser reports any number of services: the list keeps a sane number.
constexpr std::size_t NejvicHer = 64;

} // namespace

struct AvahiZpetna {
    static void Klient(AvahiClient* c, AvahiClientState stav, void* data)
    {
        auto* ja = static_cast<AvahiOznameni*>(data);
        // The client is stored here because Avahi may call this from inside avahi_client_new,
        // before that call has returned the pointer that Zverejni needs.
        ja->klient_ = c;
        // Zverejni returns at once once a group exists, so a second RUNNING report does not
        // publish twice.
        if (stav == AVAHI_CLIENT_S_RUNNING && !ja->jmeno_.empty()) ja->Zverejni();
        if (stav == AVAHI_CLIENT_FAILURE) ja->chyba_ = avahi_strerror(avahi_client_errno(c));
    }
    static void Skupina(AvahiEntryGroup*, AvahiEntryGroupState stav, void* data)
    {
        auto* ja = static_cast<AvahiOznameni*>(data);
        // The flag is true only while the group is established; registering, collision or failure
        // clears it.
        ja->zverejneno_ = stav == AVAHI_ENTRY_GROUP_ESTABLISHED;
        if (stav == AVAHI_ENTRY_GROUP_COLLISION || stav == AVAHI_ENTRY_GROUP_FAILURE)
            ja->chyba_ = avahi_strerror(avahi_client_errno(ja->klient_));
    }
    static void Vyreseno(AvahiServiceResolver* r, AvahiIfIndex, AvahiProtocol,
                         AvahiResolverEvent udalost, const char* jmeno, const char*, const char*,
                         const char*, const AvahiAddress* adresa, std::uint16_t port,
                         AvahiStringList*, AvahiLookupResultFlags, void* data)
    {
        auto* ja = static_cast<AvahiOznameni*>(data);
        if (udalost == AVAHI_RESOLVER_FOUND && adresa && jmeno && ja->hry_.size() < NejvicHer) {
            char text[AVAHI_ADDRESS_STR_MAX] = {};
            avahi_address_snprint(text, sizeof text, adresa);
            // Duplicates are found by name, address and port together, so one game reachable over
            // both IPv4 and IPv6 gives two entries.
            const bool uz =
                std::any_of(ja->hry_.begin(), ja->hry_.end(), [&](const NalezenaHra& h) {
                    return h.Jmeno == jmeno && h.Adresa == text && h.Port == port;
                });
            if (!uz) ja->hry_.push_back({jmeno, text, port});
        }
        // The resolver is freed after any event, found or failed, so each new service is resolved
        // at most once.
        avahi_service_resolver_free(r);
    }
    static void Prohlizec(AvahiServiceBrowser*, AvahiIfIndex rozhrani, AvahiProtocol protokol,
                          AvahiBrowserEvent udalost, const char* jmeno, const char* typ,
                          const char* domena, AvahiLookupResultFlags, void* data)
    {
        auto* ja = static_cast<AvahiOznameni*>(data);
        if (udalost == AVAHI_BROWSER_NEW && ja->klient_) {
            // The returned resolver is not kept: it frees itself in Vyreseno. If creation fails,
            // the service is simply never listed.
            avahi_service_resolver_new(ja->klient_, rozhrani, protokol, jmeno, typ, domena,
                                       AVAHI_PROTO_UNSPEC, static_cast<AvahiLookupFlags>(0),
                                       Vyreseno, ja);
        } else if (udalost == AVAHI_BROWSER_REMOVE && jmeno) {
            // Removal goes by name alone and drops every address listed under that name.
            std::erase_if(ja->hry_, [&](const NalezenaHra& h) { return h.Jmeno == jmeno; });
        } else if (udalost == AVAHI_BROWSER_FAILURE) {
            ja->chyba_ = avahi_strerror(avahi_client_errno(ja->klient_));
        }
    }
};

AvahiOznameni::AvahiOznameni(const std::string& jmeno, std::uint16_t port)
    : jmeno_(jmeno), port_(port)
{
    poll_ = avahi_simple_poll_new();
    if (!poll_) {
        chyba_ = "avahi_simple_poll_new";
        return;
    }
    int chyba = 0;
    // Without a daemon the client fails at once instead of waiting for one.
    klient_ = avahi_client_new(avahi_simple_poll_get(poll_), static_cast<AvahiClientFlags>(0),
                               AvahiZpetna::Klient, this, &chyba);
    if (!klient_) {
        chyba_ = avahi_strerror(chyba);
        return;
    }
    // An empty name means browsing only; with a name, publishing waits for the client callback.
    if (jmeno_.empty()) {
        prohlizec_ = avahi_service_browser_new(klient_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                               TypSluzby, nullptr, static_cast<AvahiLookupFlags>(0),
                                               AvahiZpetna::Prohlizec, this);
        if (!prohlizec_) chyba_ = avahi_strerror(avahi_client_errno(klient_));
    }
}

// The browser and group go before the client that owns them, and the poll goes last.
AvahiOznameni::~AvahiOznameni()
{
    if (prohlizec_) avahi_service_browser_free(prohlizec_);
    if (skupina_) avahi_entry_group_free(skupina_);
    if (klient_) avahi_client_free(klient_);
    if (poll_) avahi_simple_poll_free(poll_);
}

void AvahiOznameni::Zverejni()
{
    if (skupina_ || !klient_) return;
    skupina_ = avahi_entry_group_new(klient_, AvahiZpetna::Skupina, this);
    if (!skupina_) {
        chyba_ = avahi_strerror(avahi_client_errno(klient_));
        return;
    }
    const int r = avahi_entry_group_add_service(
        skupina_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, static_cast<AvahiPublishFlags>(0),
        jmeno_.c_str(), TypSluzby, nullptr, nullptr, port_, "protokol=1", nullptr);
    // The commit runs only if adding succeeded. On failure the group stays allocated, which stops
    // Zverejni from trying again.
    if (r < 0 || avahi_entry_group_commit(skupina_) < 0)
        chyba_ = avahi_strerror(avahi_client_errno(klient_));
}

void AvahiOznameni::Obsluz()
{
    if (!poll_) return;
    // Bounded: the game's tick comes first.
    for (int i = 0; i < 32 && avahi_simple_poll_iterate(poll_, 0) == 0; ++i) {
    }
}

} // namespace kolvar::net
