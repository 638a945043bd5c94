// The address of a network game as a player writes it: HOST, HOST:PORT, [IPv6]:PORT or a bare
// IPv6 address; and a port number as given on the command line.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace kolvar {

struct AdresaHry {
    std::string Host;
    std::uint16_t Port = 0;
};

// None for an empty host or a port that is no number from 1 to 65535; the port is vychozi when
// none is given.
std::optional<AdresaHry> CtiAdresuHry(const QString& text, std::uint16_t vychozi);
std::optional<std::uint16_t> CtiPort(const QString& text);

} // namespace kolvar
