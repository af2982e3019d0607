/*
 * Serves a content folder over HTTP, plays faults on demand and answers the game's backend calls
 * from a BackendStore. The constructor registers the routes, Bind settles the port, Run serves
 * until Stop is called. A content request passes ApplyFault and then ServeFile, with Substituted
 * putting this server's address into JSON. The token-guarded backend calls check first, then parse
 * and store. `stopping_` cuts waits and streams short, and `countMutex_` guards the request counts
 * shared by the logger and /_stats.
 */
#include "ContentServer.h"

#include "engine/res/ContentBundle.h"
#include "engine/res/ContentBundleWriter.h"
#include "engine/store/FileIO.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace contentserver {
namespace fs = std::filesystem;

namespace {
constexpr const char* PLACEHOLDER = "{{BASE_URL}}";

void Json(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// An unreadable file and an empty one both give an empty string, so callers check that the file
// exists beforehand.
std::string ReadAll(const fs::path& file) {
    auto bytes = engine::store::ReadBinaryFile(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}
} // namespace

// The store's file name is read from `options_`, as the parameter has been moved from by then.
// This needs `options_` declared before `store_`, since members are initialised in declaration
// order.
ContentServer::ContentServer(ServerOptions options)
    : options_(std::move(options)), store_(options_.database) {
    Routes();
}

// Port 0 asks the system for a free port, and `port_` then holds the one it gave. Call this before
// Run and before relying on BaseUrl.
bool ContentServer::Bind() {
    if (options_.port == 0) {
        port_ = server_.bind_to_any_port(options_.host);
        return port_ > 0;
    }
    if (!server_.bind_to_port(options_.host, options_.port)) return false;
    port_ = options_.port;
    return true;
}

// Uses the bound port rather than the one in the options, which may be 0.
std::string ContentServer::BaseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(port_);
}

// Blocks the calling thread until the server is stopped, so Stop has to come from another one.
void ContentServer::Run() {
    server_.listen_after_bind();
}

void ContentServer::Stop() {
    // Set before the server is stopped, so that a handler waiting in "hang" or sending a slow file
    // sees it and ends.
    stopping_ = true;
    server_.stop();
}

std::string ContentServer::Substituted(const fs::path& file) const {
    std::string text = ReadAll(file);
    const std::string base = BaseUrl();
    // The search goes on after the inserted address, so replaced text is not scanned again and the
    // loop ends whatever the address contains.
    for (std::size_t at = text.find(PLACEHOLDER); at != std::string::npos;
         at = text.find(PLACEHOLDER, at + base.size()))
        text.replace(at, std::string_view(PLACEHOLDER).size(), base);
    return text;
}

// True means the answer is complete and the caller must leave `res` alone. "slow" and "truncated"
// return false because they need the real file; ServeFile carries them out.
bool ContentServer::ApplyFault(const std::string& fault, httplib::Response& res) {
    if (fault.empty() || fault == "ok" || fault == "slow" || fault == "truncated") return false;
    if (fault == "404") {
        res.status = 404;
        res.set_content("<html><body>Not here</body></html>", "text/html");
    } else if (fault == "500html") {
        res.status = 500;
        res.set_content("<html><body>Server error</body></html>", "text/html");
    } else if (fault == "500json") {
        Json(res, 500, {{"success", false}, {"message", "server error"}});
    } else if (fault == "badjson") {
        res.set_content("{\"success\": tru", "application/json");
    } else if (fault == "empty") {
        res.set_content("", "application/octet-stream");
    } else if (fault == "hang") {
        // Up to 1200 waits of 100 ms, two minutes in all, cut into short steps so that Stop takes
        // effect within about a tenth of a second.
        for (int i = 0; i < 1200 && !stopping_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        res.status = 504;
    } else if (fault == "drop") {
        // A provider that gives up before the first byte: the connection closes with no answer.
        res.set_content_provider(1000, "application/octet-stream",
                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else {
        // An unrecognised mode is refused, so a misspelt fault in a test is not mistaken for a
        // normal answer.
        res.status = 400;
        res.set_content("unknown fault mode", "text/plain");
    }
    return true;
}

void ContentServer::ServeFile(const fs::path& file, httplib::Response& res, const std::string& fault) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        res.status = 404;
        res.set_content("<html><body>No such file</body></html>", "text/html");
        return;
    }
    // The body is shared with the provider below, which runs after this method has returned and
    // would otherwise read a destroyed string. JSON gets the address put in; other files go out
    // byte for byte.
    auto body =
        std::make_shared<std::string>(file.extension() == ".json" ? Substituted(file) : ReadAll(file));
    const bool truncate = fault == "truncated";
    // "slow" overrides the configured rate; a rate of 0 means no limit.
    int kbps = fault == "slow" ? 64 : options_.throttleKbps;
    const char* type = file.extension() == ".json" ? "application/json" : "application/octet-stream";
    // With nothing to cut or delay, the whole body is handed over at once and no provider is
    // needed.
    if (!truncate && kbps == 0) {
        res.set_content(*body, type);
        return;
    }
    // The full size is announced even when truncating, so the client expects more than it
    // receives.
    res.set_content_provider(
        body->size(), type,
        [this, body, truncate, kbps](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            // A 1000-byte body sends 500 bytes; the next call has offset 500 and returns false,
            // which ends the transfer there.
            if (truncate && offset >= body->size() / 2) return false;
            // Small pieces spread the delay over the transfer and let `stopping_` be looked at
            // between them.
            std::size_t piece = std::min<std::size_t>(length, 16 * 1024);
            if (truncate) piece = std::min(piece, body->size() / 2 - offset);
            // The rate works out as KiB per second: at 64, a full piece of 16384 bytes waits 16384
            // * 1000000 / 65536 = 250000 microseconds, a quarter of a second.
            if (kbps > 0 && !stopping_)
                std::this_thread::sleep_for(
                    std::chrono::microseconds(static_cast<long long>(piece) * 1000000 / (kbps * 1024LL)));
            sink.write(body->data() + offset, piece);
            return !stopping_.load();
        });
}

// On false the refusal has already been written to `res`, so the handler just returns. An unset
// token closes the route with 503 instead of letting requests through; a wrong `cloudToken` header
// gets 401.
bool ContentServer::Authorised(const httplib::Request& req, httplib::Response& res,
                               const std::string& token) {
    if (token.empty()) {
        Json(res, 503, {{"success", false}, {"message", "backend not configured"}});
        return false;
    }
    if (req.get_header_value("cloudToken") != token) {
        Json(res, 401, {{"success", false}, {"message", "bad token"}});
        return false;
    }
    return true;
}

void ContentServer::Routes() {
    // Statuses and paths only: queries and bodies may hold e-mail addresses and ids.
    server_.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        // The banner-data callback's path ends in the credential's secret: its prefix only.
        const std::string path = req.path.starts_with("/callback/") ? std::string("/callback/...") : req.path;
        std::printf("contentserver: %s %s %d\n", req.method.c_str(), path.c_str(), res.status);
        std::fflush(stdout);
        std::lock_guard lock(countMutex_);
        ++counts_[path];
    });

    // Shared by the plain and the /fault/ routes. The handlers capture it by copy, because this
    // local is gone once Routes returns while the handlers live on.
    auto content = [this](const std::string& fault, const std::string& path, httplib::Response& res) {
        if (ApplyFault(fault, res)) return;
        if (path == "/config.json") return ServeFile(options_.content / "config.json", res, fault);
        // "/catalogue/<name>.bundle": the folder's <name>.json packed as one bundle entry, with
        // this server's address put in (the song catalogue, the character collections).
        if (path.starts_with("/catalogue/") && path.ends_with(".bundle")) {
            // 11 is the length of "/catalogue/" and 7 that of ".bundle": "/catalogue/songs.bundle"
            // has 23 characters, leaving 5 for "songs". The two parts cannot overlap, so the
            // subtraction does not go below zero.
            const std::string name = path.substr(11, path.size() - 11 - 7);
            std::error_code ec;
            // Checked before the name becomes part of two paths, the source's and the temporary
            // file's. A slash is refused on its own, as the packed file has to land directly in
            // the temporary folder.
            if (name.empty() || name.find('/') != std::string::npos ||
                !engine::res::ContentBundle::IsSafeEntryName(name)) {
                res.status = 400;
                res.set_content("refused path", "text/plain");
                return;
            }
            const fs::path source = options_.content / "catalogue" / (name + ".json");
            if (!fs::is_regular_file(source, ec)) {
                res.status = 404;
                return;
            }
            // The port in the name keeps servers running side by side on different ports from
            // overwriting each other's bundle.
            const fs::path packed = fs::temp_directory_path() /
                                    ("contentserver-" + std::to_string(port_) + "-" + name + ".bundle");
            // The address has to go in before packing, since ServeFile substitutes in .json files
            // and would send the bundle as it is. It is packed anew for each request, so edits to
            // the source show at once.
            if (!engine::res::WriteContentBundle(packed, {{name + ".asset.json", Substituted(source)}})) {
                res.status = 500;
                return;
            }
            ServeFile(packed, res, fault);
            return;
        }
        if (path.starts_with("/files/")) {
            // Drops "/files/", 7 characters, so the check and the join see a relative path.
            const std::string relative = path.substr(7);
            if (!engine::res::ContentBundle::IsSafeEntryName(relative)) {
                res.status = 400;
                res.set_content("refused path", "text/plain");
                return;
            }
            return ServeFile(options_.content / "files" / relative, res, fault);
        }
        res.status = 404;
        res.set_content("<html><body>Not found</body></html>", "text/html");
    };
    // The first group is the fault, the second the path it applies to: /fault/slow/files/a.bin
    // serves /files/a.bin slowly.
    server_.Get(R"(/fault/([a-z0-9]+)(/.*))", [content](const httplib::Request& req, httplib::Response& res) {
        content(req.matches[1], req.matches[2], res);
    });
    server_.Get(
        R"(/(config\.json|catalogue/.*|files/.*))",
        [content](const httplib::Request& req, httplib::Response& res) { content("", req.path, res); });

    server_.Get("/leaderboard/", [this](const httplib::Request& req, httplib::Response& res) {
        if (!Authorised(req, res, options_.sharedToken)) return;
        // The query carries just the mode's name, so the board answers with mode number 0.
        Json(res, 200, store_.Board(req.get_param_value("gameModeName"), 0));
    });
    server_.Post("/leaderboard/player", [this](const httplib::Request& req, httplib::Response& res) {
        if (!Authorised(req, res, options_.sharedToken)) return;
        // With exceptions turned off, malformed text parses to a discarded value, which is not an
        // object and gets the same 400 as a valid array or number.
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object()) return Json(res, 400, {{"success", false}});
        Json(res, 200, store_.PostScore(body));
    });
    server_.Get("/supporter/user-information", [this](const httplib::Request& req, httplib::Response& res) {
        if (!Authorised(req, res, options_.supporterToken)) return;
        Json(res, 200, store_.UserInformation(req.get_param_value("deviceId")));
    });
    // Four actions share the token check and the parsing; the matched word picks the branch.
    server_.Post(R"(/supporter/(feedback|follow-us|subscribe|unsubscribe))",
                 [this](const httplib::Request& req, httplib::Response& res) {
                     if (!Authorised(req, res, options_.supporterToken)) return;
                     auto body = nlohmann::json::parse(req.body, nullptr, false);
                     if (!body.is_object()) return Json(res, 400, {{"success", false}});
                     const std::string what = req.matches[1];
                     const std::string device = body.value("deviceId", "");
                     if (what == "feedback") {
                         const std::string id =
                             store_.AddFeedback(body.value("feedback", nlohmann::json::object()));
                         return Json(res, 200, {{"success", true}, {"id", id}, {"message", "Thank you"}});
                     }
                     if (what == "follow-us") {
                         store_.Follow(device, body.value("email", ""), true);
                         return Json(res, 200, {{"success", true}, {"subscribed", true}});
                     }
                     // The empty e-mail tells Follow to keep the stored one. An unknown device
                     // gets a new row without an address.
                     store_.Follow(device, "", what == "subscribe");
                     Json(res, 200, {{"success", true}});
                 });
    server_.Get("/adsBanners", [this](const httplib::Request& req, httplib::Response& res) {
        if (!Authorised(req, res, options_.sharedToken)) return;
        const fs::path banners = options_.content / "banners.json";
        std::error_code ec;
        // Without a banners file the answer is still a valid document with two empty lists, not an
        // error.
        if (fs::is_regular_file(banners, ec))
            return res.set_content(Substituted(banners), "application/json");
        Json(res, 200, {{"banners", nlohmann::json::array()}, {"bannerOrders", nlohmann::json::array()}});
    });
    server_.Post(R"(/adsBanners/(click|view))", [this](const httplib::Request& req, httplib::Response& res) {
        if (!Authorised(req, res, options_.sharedToken)) return;
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object()) return Json(res, 400, {{"success", false}});
        const std::string kind = req.matches[1];
        // A click names its banner in "bannerId", a view its list in "rawBannerIds"; both end in
        // the same column, told apart by `kind`.
        store_.BannerEvent(kind, body.value(kind == "click" ? "bannerId" : "rawBannerIds", ""));
        Json(res, 200, {{"success", true}});
    });
    // The banner-data service: its callback path carries the app key, the credential name and the
    // secret; the body asks for one slot's list, which the service answers with the whole list.
    server_.Post(R"(/callback/([A-Za-z0-9]+)/([A-Za-z0-9]+)/([A-Za-z0-9]+))",
                 [this](const httplib::Request& req, httplib::Response& res) {
                     // An unset secret is tested first, so the route answers 503 until one is
                     // configured.
                     if (options_.bannerSecret.empty())
                         return Json(res, 503, {{"success", false}, {"message", "service not configured"}});
                     if (req.matches[3] != options_.bannerSecret)
                         return Json(res, 401, {{"success", false}, {"message", "bad credential"}});
                     auto body = nlohmann::json::parse(req.body, nullptr, false);
                     // Refusals here are plain text with the default status, so a client has to
                     // look at the body and not just the code.
                     if (!body.is_object() || !body.value("get_banner_ads", false))
                         return res.set_content("No have function", "text/plain");
                     const fs::path list = options_.content / "banner-data.json";
                     std::error_code ec;
                     if (!fs::is_regular_file(list, ec)) return res.set_content("{}", "application/json");
                     res.set_content(Substituted(list), "application/json");
                 });
    // The cross-promotion click counter: today's date, and a hit per event name.
    server_.Get("/api/Time/current/zone", [](const httplib::Request&, httplib::Response& res) {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        // tm_year counts from 1900 and tm_mon from 0, hence the two additions; the day of the
        // month already starts at 1. The date is in UTC whatever the host's time zone.
        Json(res, 200, {{"year", utc.tm_year + 1900}, {"month", utc.tm_mon + 1}, {"day", utc.tm_mday}});
    });
    // Stores nothing itself: the logger counts the path, event name included, and that is where
    // /_stats finds the hits.
    server_.Get(R"(/hit/vondrel/([A-Za-z0-9_.-]+))", [](const httplib::Request&, httplib::Response& res) {
        Json(res, 200, {{"success", true}});
    });
    // The game's reachability check: a small answer that costs nothing to send.
    server_.Get("/ping",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server_.Get("/_stats", [this](const httplib::Request&, httplib::Response& res) {
        nlohmann::json paths = nlohmann::json::object();
        {
            // The counts are copied under the lock and the block ends before the store is queried,
            // so requests being logged do not wait for the database.
            std::lock_guard lock(countMutex_);
            for (const auto& [path, count] : counts_) paths[path] = count;
        }
        Json(res, 200,
             {{"paths", paths},
              {"scores", store_.Count("scores")},
              {"feedback", store_.Count("feedback")},
              {"bannerEvents", store_.Count("bannerEvents")}});
    });
}

} // namespace contentserver
