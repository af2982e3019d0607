#pragma once
// Where the backend lives and the tokens it asks for. They are deployment settings, read from the
// environment at first use (OSTREBAY_BACKEND_HOST, OSTREBAY_BACKEND_TOKEN, OSTREBAY_SUPPORTER_TOKEN)
// or set in code by tests; the program holds no built-in value. Tokens are never logged.
//
// A host must be https (the transfer checks certificates), except a loopback host, which may be
// plain http so that the local content server can stand in for the backend.
#include <string>
#include <string_view>

namespace game {

/// The backend's address and access tokens.
struct BackendSettings {
    /// The functions host ("https://functions.example"), without a trailing slash; empty: none.
    std::string functionsHost;
    /// The token of the leaderboard and ad-banner clients.
    std::string sharedToken;
    /// The token of the supporter client.
    std::string supporterToken;

    /// The settings in use (from the environment until Set replaces them).
    static const BackendSettings& Current();
    /// Replaces the settings in use (a refused host is logged and left empty).
    static void Set(BackendSettings settings);
    /// True for an https address, or an http one whose host is 127.0.0.1 or localhost (the host
    /// as curl reads the address, not a prefix of its text).
    static bool IsAllowedHost(std::string_view address);
};

} // namespace game
