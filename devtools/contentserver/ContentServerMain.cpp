// contentserver: the game's online road on one machine. See README.md (Online content).
//
//   contentserver --content build/asan/devtools/contentserver/content --port 8088
//   OSTREBAY_REMOTE_CONFIG=http://127.0.0.1:8088/config.json ostrebay
#include "ContentServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {
// A signal handler receives only the signal number, so it reaches the server through this pointer,
// which stays null until Bind has succeeded.
contentserver::ContentServer* running = nullptr;
void OnSignal(int) {
    if (running) running->Stop();
}
// An unset variable becomes an empty string, since std::string must not be built from null; for
// the tokens below, empty means their endpoints answer 503.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Serves a content folder and the backend endpoints on loopback"};
    contentserver::ServerOptions options;
    std::string portFile;
    app.add_option("--content", options.content, "the content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--port", options.port, "port to listen on (0: any free one)");
    app.add_option("--port-file", portFile, "write the port here once listening");
    app.add_option("--db", options.database, "SQLite file for the backend state (default: in memory)");
    app.add_option("--throttle-kbps", options.throttleKbps, "pace of /files answers, KB/s (0: full speed)");
    // Returns from main on bad arguments and after --help, so nothing below runs without a valid
    // content folder.
    CLI11_PARSE(app, argc, argv);
    // Tokens come from the environment only, so they show in no process list.
    options.sharedToken = Env("OSTREBAY_BACKEND_TOKEN");
    options.supporterToken = Env("OSTREBAY_SUPPORTER_TOKEN");
    options.bannerSecret = Env("OSTREBAY_BANNER_SECRET");

    contentserver::ContentServer server(options);
    if (!server.Bind()) {
        std::fprintf(stderr, "contentserver: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    running = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Comes after Bind because with --port 0 the real port is known only then; a script can wait
    // for this file to learn it.
    if (!portFile.empty()) std::ofstream(portFile) << server.port() << "\n";
    std::printf("contentserver: listening on %s\n", server.BaseUrl().c_str());
    // Run blocks until Stop, and redirected output is buffered, so without the flush the line
    // above could stay unseen.
    std::fflush(stdout);
    server.Run();
    return 0;
}
