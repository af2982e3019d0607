#pragma once
// Where an address really points: its scheme, host and port as curl itself reads them (user info
// before an '@' is not the host, a relative redirect target is resolved against the address it
// came from). Checks of where a request may go are made on this, never on the address's text.

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

/// The scheme, host and port of an address (scheme and host in lower case, the port filled in
/// from the scheme when the address names none).
struct UrlOrigin {
    std::string scheme;
    std::string host;
    long port = 0;

    bool operator==(const UrlOrigin&) const = default;
};

/// The origin of an absolute http or https address; empty when curl cannot read it, it names
/// another scheme, or it has no host.
std::optional<UrlOrigin> ParseUrlOrigin(std::string_view url);
/// The absolute address a redirect's Location names, resolved against the address that answered
/// it; empty when it cannot be read.
std::optional<std::string> ResolveRedirect(std::string_view from, std::string_view location);
/// True for 127.0.0.1 and localhost.
bool IsLoopbackHost(std::string_view host);
/// True for an https address, or an http one whose host is 127.0.0.1 or localhost: the addresses
/// whose answers can be trusted to come from where they claim.
bool IsSecureOrLoopback(std::string_view url);

} // namespace engine::net
