// Downloading and opening a 20 MB bundle from the local content server, the way the game does it
// (frames stepped while the transfer runs), against a plain libcurl fetch of the same file. The
// counters give the time ratio (goal: at most 1.2), the longest frame during the download
// (goal: under 20 ms) and the mean time of each side, which shows how much of a slow run the
// shared server took.
//
// The content server is started from the build (devtools/contentserver/contentserver beside this
// benchmark's folder); the benchmark is skipped when it is missing.
#include "engine/core/Engine.h"
#include "engine/core/StandardSystems.h"
#include "engine/res/ContentBundleWriter.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/online/backend/RequestReports.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Owns the child process and its temporary folder. Keep it behind the unique_ptr: a copy's
// destructor would stop the same process and delete the same folder a second time.
struct Server {
    pid_t pid = -1;
    std::string base;
    fs::path dir;
    ~Server() {
        // The test also covers a failed fork, which leaves -1 here; kill with -1 would signal
        // every process this user may signal.
        if (pid > 0) {
            kill(pid, SIGTERM);
            // Waiting reaps the child and makes sure it has ended before its folder is removed.
            waitpid(pid, nullptr, 0);
        }
        // The error_code overload reports failure without throwing, and an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// A content folder with one 20 MB bundle, served on a free port.
std::unique_ptr<Server> StartServer() {
    // Climbs from the executable to the build folder: /b/bench/run gives /b, then
    // /b/devtools/contentserver/contentserver.
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "devtools" /
                         "contentserver" / "contentserver";
    if (!fs::exists(exe)) return nullptr;
    auto server = std::make_unique<Server>();
    server->dir = fs::temp_directory_path() / ("bundle-bench-" + std::to_string(getpid()));
    // Random bytes hardly compress, so the bundle stays near 20 MB even if the writer packs its
    // entries. The fixed seed gives the same bytes on every run.
    std::string noise(20 * 1024 * 1024, '\0');
    std::mt19937 random(7);
    for (auto& c : noise) c = static_cast<char>(random());
    engine::res::WriteContentBundle(
        server->dir / "content" / "files" / "big.zip",
        {{"maps/big.json", R"({"name": "big"})"}, {"MusicData/big_Inst.ogg", noise}});
    const std::string portFile = (server->dir / "port").string();
    server->pid = fork();
    if (server->pid == 0) {
        // Keeps the server's output from mixing with the benchmark report.
        freopen("/dev/null", "w", stdout);
        const std::string content = (server->dir / "content").string();
        execl(exe.c_str(), exe.c_str(), "--content", content.c_str(), "--port", "0", "--port-file",
              portFile.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit ends the child without running the exit handlers or
        // flushing the output buffers it inherited from the parent.
        _exit(127);
    }
    // Polls for about four seconds (200 times 20 ms). A port file that is missing or still empty
    // leaves port empty and leads to another try; on giving up, the Server destructor stops the
    // child and deletes the folder.
    for (int i = 0; i < 200; ++i) {
        std::string port;
        std::ifstream(portFile) >> port;
        if (!port.empty()) {
            server->base = "http://127.0.0.1:" + port;
            return server;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

// Returning the full byte count tells libcurl the data was taken; a smaller number would abort the
// transfer. With no callback libcurl would write the body to stdout.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

void BM_BundleDownloadAgainstCurl(benchmark::State& state) {
    auto server = StartServer();
    if (!server) {
        state.SkipWithError("no content server in the build");
        return;
    }
    const std::string url = server->base + "/files/big.zip";
    double curlSeconds = 0, gameSeconds = 0, longestFrameMs = 0;
    // The benchmark's own time covers both downloads and the engine setup between them, so compare
    // the two sides by the counters, which use separate clocks.
    for (auto _ : state) {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
        auto start = Clock::now();
        curl_easy_perform(easy);
        curlSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        curl_easy_cleanup(easy);

        engine::Engine::Instance().Shutdown();
        engine::EngineConfig config;
        config.headless = true;
        engine::Engine::Instance().Init(config);
        engine::InstallStandardSystems();
        engine::World::Instance().CreateScene("Bench");
        const fs::path data = server->dir / "data";
        // Emptied each time, so nothing the previous iteration stored there can shorten this
        // download.
        fs::remove_all(data);
        engine::store::DataFolder::SetRoot(data);
        engine::store::PreferenceStore::OpenDefault(data / "prefs.db");
        auto* client = &game::ApplicationClient::Instance()->GetFileDownloaderClient();
        auto done = std::make_shared<bool>(false);
        auto opened = std::make_shared<bool>(false);
        // The lambda captures nothing because it is destroyed at the end of this statement while
        // the coroutine lives on. Parameters are copied into the coroutine's frame, so the URL and
        // both flags stay valid there.
        game::ApplicationClient::Instance()->StartCoroutine([](game::FileDownloaderClient* c, std::string u,
                                                               std::shared_ptr<bool> d,
                                                               std::shared_ptr<bool> o) -> engine::Routine {
            engine::Routine download = c->DownloadBundle(u, true);
            // Drives the download by hand, one step per frame. The pointer form of any_cast gives
            // null for a value of another type, so other yielded values are passed over.
            while (download.Step()) {
                if (auto* r = std::any_cast<game::LoadedBundleResult>(&download.Current()))
                    *o = r->bundle != nullptr;
                co_await engine::NextFrame{};
            }
            *d = true;
        }(client, url, done, opened));
        // Restarted here to leave engine setup out of the game's time.
        start = Clock::now();
        // The flag is set when the download routine ends, with or without a bundle; opened tells
        // the two apart.
        while (!*done) {
            const auto frame = Clock::now();
            engine::Engine::Instance().Step();
            longestFrameMs = std::max(
                longestFrameMs, std::chrono::duration<double, std::milli>(Clock::now() - frame).count());
        }
        gameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        // There is no early exit, so the engine and the store are still closed below.
        if (!*opened) state.SkipWithError("the bundle did not open");
        engine::Engine::Instance().Shutdown();
        engine::store::PreferenceStore::CloseDefault();
    }
    // Divides the totals, not the separate runs: 0.066 s against 0.060 s gives 1.1. The lower
    // bound avoids dividing by zero.
    state.counters["ratio_to_curl"] = gameSeconds / std::max(curlSeconds, 1e-9);
    state.counters["longest_frame_ms"] = longestFrameMs;
    state.counters["curl_ms"] = 1000.0 * curlSeconds / static_cast<double>(state.iterations());
    state.counters["game_ms"] = 1000.0 * gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BundleDownloadAgainstCurl)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
