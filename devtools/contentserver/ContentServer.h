#pragma once
// The local content server: serves a content folder (remote configuration, the cloud song
// catalogue, bundles and files) and answers the backend's leaderboard, supporter and ad-banner
// endpoints, so that the whole online road of the game runs on one machine.
//
// Content folder:
//   config.json             the remote configuration ("{{BASE_URL}}" becomes the server's address)
//   catalogue/SongData.json the cloud catalogue, served packed as /catalogue/SongData.bundle
//   files/...               served as /files/... (bundles, pictures)
//   banner-data.json        the banner-data service's list, answered on POST /callback/...
// /ping answers "ok" (the game's reachability check).
// Any path can be asked for through /fault/<mode>/<path> to get a broken answer instead: 404,
// 500html, 500json, badjson, empty, slow, truncated, hang, drop.
#include "BackendStore.h"

#include <atomic>
#include <filesystem>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>

namespace contentserver {

/// What the server is told at start.
struct ServerOptions {
    std::filesystem::path content;
    std::string host = "127.0.0.1";
    int port = 8088;
    std::string database = ":memory:";
    /// Pace of /files answers in KB per second (0: as fast as possible), to watch progress.
    int throttleKbps = 0;
    /// The tokens the backend endpoints accept ("cloudToken"); empty: those endpoints answer 503.
    std::string sharedToken;
    std::string supporterToken;
    /// The banner-data service's credential secret (the last part of its callback path); empty:
    /// the service answers 503.
    std::string bannerSecret;
};

/// The server.
class ContentServer {
public:
    explicit ContentServer(ServerOptions options);
    /// Binds; false when the address is taken.
    bool Bind();
    /// The bound port.
    int port() const { return port_; }
    /// "http://host:port".
    std::string BaseUrl() const;
    /// Serves until Stop.
    void Run();
    void Stop();

private:
    void Routes();
    void ServeFile(const std::filesystem::path& file, httplib::Response& res, const std::string& fault);
    bool ApplyFault(const std::string& fault, httplib::Response& res);
    bool Authorised(const httplib::Request& req, httplib::Response& res, const std::string& token);
    std::string Substituted(const std::filesystem::path& file) const;
    ServerOptions options_;
    httplib::Server server_;
    BackendStore store_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex countMutex_;
    std::map<std::string, long long> counts_;
};

} // namespace contentserver
