// Command line, engine start-up and the first scene.

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/Graphics.h"
#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesAnalyticsSink.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneNames.h"
#include "game/screens/CommandLineSession.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
volatile std::sig_atomic_t gInterrupted = 0;
void OnSignal(int) {
    gInterrupted = 1;
}

struct Options {
    bool headless = false;
    long long frames = 0;
    std::string dataDir;
    std::uint32_t seed = 1;
    std::string scene = game::SCENE_HOME;
    std::string logLevel = "info";
    std::string audioOut;
    std::string screenshot;
    game::SongRunOptions song;
    std::string resultJson;
    std::string touches;
};
} // namespace

int main(int argc, char** argv) {
    Options opt;
    CLI::App app{"Ostrebay - a rhythm battle game"};
    app.add_flag("--headless", opt.headless, "Run without window or sound device, on a virtual clock");
    app.add_option("--frames", opt.frames, "Stop after N frames (0: run until closed)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", opt.dataDir, "Folder for saved progress (default $XDG_DATA_HOME/ostrebay)");
    app.add_option("--seed", opt.seed, "Seed of the random generator");
    app.add_option("--scene", opt.scene, "First scene to load");
    app.add_option("--log-level", opt.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    app.add_option("--audio-out", opt.audioOut, "Write the whole mix to a WAV file");
    app.add_option("--screenshot", opt.screenshot, "Save the last frame as a PNG file");
    app.add_option("--song", opt.song.songId, "Play this song (free play) straight away");
    app.add_option("--difficulty", opt.song.difficulty, "0 easy, 1 normal, 2 hard, 3 hell (with --song)")
        ->check(CLI::Range(0, 3));
    app.add_flag("--autoplay", opt.song.autoplay, "Automatic play: every note is hit on the line and scores");
    app.add_flag("--botplay", opt.song.botplay, "The song plays itself and records no score");
    app.add_option("--result-json", opt.resultJson, "Write the result record of the song to this file");
    app.add_option("--touches", opt.touches, "Play a scripted touch timeline from the song's start");
    CLI11_PARSE(app, argc, argv);
    opt.song.resultJson = opt.resultJson;
    opt.song.touches = opt.touches;
    // A headless song run ends at its result; a window run stays for the player.
    opt.song.stopOnResult = opt.headless && !opt.song.songId.empty();
    // A headless song run that never reaches its result must still end: 30 minutes of game time.
    if (opt.song.stopOnResult && opt.frames == 0) opt.frames = 60LL * 60 * 30;

    engine::debug::LogLevel level;
    engine::debug::ParseLogLevel(opt.logLevel, level);
    engine::debug::SetLogLevel(level);

    const std::filesystem::path dataDir =
        opt.dataDir.empty() ? engine::store::DataFolder::DefaultRoot() : std::filesystem::path(opt.dataDir);
    if (std::string problem;
        engine::store::DataFolder::Claim(dataDir, problem) != engine::store::DataFolder::ClaimResult::Ok) {
        std::fprintf(stderr, "error: cannot use data folder '%s': %s\n", dataDir.c_str(), problem.c_str());
        return 2;
    }
    for (const std::string* output : {&opt.resultJson, &opt.screenshot, &opt.audioOut}) {
        const std::string problem = output->empty() ? "" : engine::store::OutputPathProblem(*output);
        if (!problem.empty()) {
            std::fprintf(stderr, "error: cannot write '%s': %s\n", output->c_str(), problem.c_str());
            return 2;
        }
    }

    game::RegisterGameScenes();
    if (!engine::SceneManager::IsRegistered(opt.scene)) {
        std::fprintf(stderr, "error: unknown scene '%s'\n", opt.scene.c_str());
        return 2;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    auto& eng = engine::Engine::Instance();
    engine::EngineConfig config;
    config.headless = opt.headless;
    config.seed = opt.seed;
    eng.Init(config);
    engine::InstallStandardSystems();
    engine::gfx::GraphicsConfig graphics;
    graphics.screenshotPath = opt.screenshot;
    graphics.lastFrame = opt.frames;
    engine::gfx::Graphics::Install(graphics);
    engine::services::Analytics::AddSink(std::make_shared<engine::services::JsonLinesAnalyticsSink>());
    if (!opt.headless) engine::audio::AudioService::OpenDevice();
    if (!opt.audioOut.empty() && !engine::audio::AudioService::CaptureTo(opt.audioOut)) {
        std::fprintf(stderr, "error: %s\n", engine::audio::AudioService::CaptureError().c_str());
        return 2;
    }
    engine::SceneManager::LoadScene(opt.song.songId.empty() ? opt.scene : std::string(game::SCENE_HOME));
    if (!game::StartSongSession(opt.song)) {
        std::fprintf(stderr, "error: cannot start song '%s'\n", opt.song.songId.c_str());
        eng.Shutdown();
        return 2;
    }

    long long ran = 0;
    const auto frameBudget = std::chrono::duration<double>(1.0 / 60.0);
    while (!gInterrupted && !eng.stopRequested() && (opt.frames == 0 || ran < opt.frames)) {
        auto start = std::chrono::steady_clock::now();
        eng.Step();
        ++ran;
        if (!opt.headless) std::this_thread::sleep_until(start + frameBudget);
    }
    // A stop asked for after the frame was drawn (a song run at its result) still owes the picture.
    if (engine::gfx::Capture::WantsFinalFrame()) eng.Step();
    const bool songUnfinished = opt.song.stopOnResult && !game::SongSessionReachedResult();
    eng.Shutdown();
    std::printf("ran %lld frames\n", ran);
    bool outputFailed = false;
    for (const std::string& failure :
         {game::SongSessionOutputError(), engine::gfx::Capture::ShutdownSaveError(),
          engine::audio::AudioService::CaptureError()}) {
        if (failure.empty()) continue;
        std::fprintf(stderr, "error: %s\n", failure.c_str());
        outputFailed = true;
    }
    if (outputFailed) return 1;
    if (songUnfinished) {
        std::fprintf(stderr, "error: the song did not reach its result\n");
        return 1;
    }
    return 0;
}
