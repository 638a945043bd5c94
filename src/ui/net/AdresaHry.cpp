/*
 * Parses the address a player types for a network game into host and port, and parses a bare port
 * number. A leading bracket marks an IPv6 host, which may be followed by :PORT. A single colon
 * splits HOST:PORT. Any other text is all host, and the default port stays.
 */
#include "ui/net/AdresaHry.h"

namespace kolvar {

std::optional<std::uint16_t> CtiPort(const QString& text)
{
    bool cislo = false;
    const uint port = text.toUInt(&cislo);
    // Digits only: toUInt takes a sign and spaces too.
    for (const QChar c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // An empty text fails because toUInt reports no number; "0" and "70000" fail the range check;
    // "8080" gives 8080.
    if (!cislo || port < 1 || port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

std::optional<AdresaHry> CtiAdresuHry(const QString& vstup, std::uint16_t vychozi)
{
    const QString text = vstup.trimmed();
    AdresaHry a{{}, vychozi};
    QString host = text;
    if (text.startsWith('[')) {
        const qsizetype konec = text.indexOf(']');
        if (konec < 0) return std::nullopt;
        // For "[::1]:5000" konec is 4, so the host is "::1" and the rest ":5000" yields port 5000.
        host = text.mid(1, konec - 1);
        const QString zbytek = text.mid(konec + 1);
        if (!zbytek.isEmpty()) {
            if (!zbytek.startsWith(':')) return std::nullopt;
            const auto port = CtiPort(zbytek.mid(1));
            if (!port) return std::nullopt;
            a.Port = *port;
        }
    } else if (text.count(':') == 1) {
        host = text.section(':', 0, 0);
        const auto port = CtiPort(text.section(':', 1));
        if (!port) return std::nullopt;
        a.Port = *port;
    }
    // More than one colon and no brackets: a bare IPv6 address.
    if (host.isEmpty() || host.contains(QChar::Space)) return std::nullopt;
    a.Host = host.toStdString();
    return a;
}

} // namespace kolvar
