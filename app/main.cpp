// Command line, engine start-up and the first scene.

#include "RunLength.h"
#include "TodayOption.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/EventPump.h"
#include "engine/gfx/Graphics.h"
#include "engine/net/WebRequestPump.h"
#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesAnalyticsSink.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"
#include "engine/store/OutputTemporaries.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/text/StringUtils.h"
#include "game/presentation/skins/SkinChoices.h"
#include "game/scenes/AvatarBuilderScene.h"
#include "game/scenes/DataSelfCheckScene.h"
#include "game/scenes/DeveloperToolsBuilding.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/CommandLineSession.h"
#include "game/tools/DataSelfChecks.h"
#include "game/tools/LayoutDump.h"
#include "game/tools/UiScript.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {
// The handler does nothing but set this flag, since very little is allowed inside a signal
// handler. The frame loop reads it before each step, so an interrupted run still passes through
// the normal shutdown.
volatile std::sig_atomic_t gInterrupted = 0;
void OnSignal(int) {
    gInterrupted = 1;
}

// CLI11 writes straight into these fields through references, so the struct has to outlive the
// parse. The initial values are the defaults for options not given; main overrides some of them
// after the parse, such as headless and scene for a self-check.
struct Options {
    bool headless = false;
    long long frames = 0;
    std::string dataDir;
    std::uint32_t seed = 1;
    std::string scene = game::SceneNames::SCENE_HOME;
    std::string logLevel = "info";
    std::string audioOut;
    std::string screenshot;
    game::SongRunOptions song;
    std::string resultJson;
    std::string touches;
    std::string uiScript;
    std::string layoutDump;
    std::string ads = "shown";
    std::string today;
    game::SkinChoices skins;
    bool developer = false;
    std::string devCommands;
    bool selfCheck = false;
    std::string selfCheckContent;
    std::string makeAvatars;
    std::string testStage;
    std::string avatarCollection;
};

// The headless demo's progress: one line rewritten in place on a terminal, else a line per tenth
// of the song; then the result.
class DemoProgress {
public:
    void Update() {
        const auto p = game::SongSessionProgress();
        // With no progress to report, last_ keeps its earlier value, which Finish still needs for
        // the closing line.
        if (!p) return;
        last_ = *p;
        // The cast truncates: 45 s of a 120 s song gives 37. The clamp holds a time before the
        // start or past the end within 0 to 100.
        const int percent = std::clamp(static_cast<int>(p->seconds / p->length * 100), 0, 100);
        // Off a terminal a new line needs a new tenth: after 30, the values 31 to 39 print nothing
        // and 40 does. At the start shown_ is -1, and -1 / 10 is 0 in integer division, so the
        // first such line comes at 10 or above.
        if (percent == shown_ || (!tty_ && percent / 10 == shown_ / 10)) return;
        Show(percent, p->seconds);
    }
    /// The song reached its result.
    void Finish() {
        // last_ is empty when no progress was ever seen, and Show reads the song's name and length
        // from it.
        if (last_) Show(100, last_->length);
        // The line on a terminal has no newline yet; without this one the result would be written
        // onto the end of it.
        if (tty_ && shown_ >= 0) std::printf("\n");
        // The last argument turns parse exceptions off: text that is not JSON comes back as a
        // discarded value, and then no result line is printed.
        const auto j = nlohmann::json::parse(game::LastResultJson(), nullptr, false);
        if (j.is_discarded()) return;
        std::printf("%s  score %s  accuracy %.2f%%  PERFECT %d  GOOD %d  COOL %d  BAD %d  MISS %d\n",
                    j.value("result", "").c_str(),
                    game::StringUtils::FormatThousands(j.value("score", 0.0)).c_str(),
                    j.value("accuracy", 0.0), j.value("perfect", 0), j.value("good", 0), j.value("cool", 0),
                    j.value("bad", 0), j.value("miss", 0));
    }

private:
    // Needs last_ to hold a value; both callers make sure of it first.
    void Show(int percent, float seconds) {
        shown_ = percent;
        const int at = static_cast<int>(seconds), of = static_cast<int>(last_->length);
        // Whole seconds are split into minutes and seconds, so 75 becomes 1:15. On a terminal the
        // carriage return goes back to the start of the line and the new text covers the old.
        std::printf("%s%-24s %3d%%  %d:%02d / %d:%02d%s", tty_ ? "\r" : "", last_->songName.c_str(), percent,
                    at / 60, at % 60, of / 60, of % 60, tty_ ? "" : "\n");
        // A terminal's output is usually held back until a newline, which this line does not have,
        // so it would not show without a flush.
        std::fflush(stdout);
    }

    bool tty_ = ::isatty(STDOUT_FILENO) != 0;
    // -1 stands for nothing shown yet and differs from any clamped percentage, so on a terminal
    // even 0 is drawn.
    int shown_ = -1;
    std::optional<game::SongProgress> last_;
};
} // namespace

// Parses the options, settles what ends the run, prepares folders and engine, steps frames until
// an end condition holds, then shuts down and reports. The checks in this function return 2 when
// the run cannot be set up as asked, and 1 when it ran but an output, a check or the song failed.
int main(int argc, char** argv) {
    Options opt;
    CLI::App app{"Ostrebay - a rhythm battle game"};
    app.add_flag("--headless", opt.headless, "Run without window or sound device, on a virtual clock");
    app.add_option("--frames", opt.frames, "Stop after N frames (0: run until closed)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", opt.dataDir, "Folder for saved progress (default $XDG_DATA_HOME/ostrebay)");
    app.add_option("--seed", opt.seed, "Seed of the random generator");
    // Kept because opt.scene has a default: only the option's count tells whether a scene was
    // asked for by name.
    auto* sceneOption = app.add_option("--scene", opt.scene, "First scene to load");
    app.add_option("--log-level", opt.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    app.add_option("--audio-out", opt.audioOut, "Write the whole mix to a WAV file");
    app.add_option("--screenshot", opt.screenshot, "Save the last frame as a PNG file");
    auto* songOption = app.add_option("--song", opt.song.songId, "Play this song (free play) straight away");
    app.add_option("--difficulty", opt.song.difficulty, "0 easy, 1 normal, 2 hard, 3 hell (with --song)")
        ->check(CLI::Range(0, 3))
        ->needs(songOption);
    app.add_flag("--autoplay", opt.song.autoplay, "Automatic play: every note is hit on the line and scores");
    app.add_flag("--botplay", opt.song.botplay, "The song plays itself and records no score");
    app.add_flag("--story", opt.song.story, "With --song: play it in story mode (its week, then the next)");
    app.add_option("--today", opt.today,
                   "Run as if today were this date (YYYY-MM-DD, " + std::string(commandline::TODAY_FIRST) +
                       " to " + std::string(commandline::TODAY_LAST) + "); the clock runs on from there");
    app.add_option("--result-json", opt.resultJson,
                   "Write the result record of each song played to this file");
    app.add_option(
        "--ui-script", opt.uiScript,
        "Walk the menus by a script (t=1 click NAME, t=2 type NAME TEXT, t=9 quit, quit-on-result)");
    app.add_option("--layout-dump", opt.layoutDump,
                   "F12 appends the layout problems of the screen on show to this file (JSON lines)");
    app.add_option("--touches", opt.touches, "Play a scripted touch timeline from the song's start");
    app.add_option("--ads", opt.ads,
                   "What every ad request ends in: shown, none (no fill), failed (fails to show), skipped or "
                   "rewarded")
        ->check(CLI::IsMember({"shown", "none", "failed", "skipped", "rewarded"}));
    app.add_option("--character", opt.skins.characters,
                   "Use a character skin (its role's collection decides the role)");
    app.add_option("--note-skin", opt.skins.noteSkin, "Use a note skin");
    app.add_option("--health-bar", opt.skins.healthBar, "Use a health-bar skin");
    app.add_option("--combo-text", opt.skins.comboText, "Use a combo-text skin");
    app.add_option("--touch-effect", opt.skins.touchEffect, "Use a touch-effect skin");
    auto* devOption = app.add_flag(
        "--dev", opt.developer, "Developer mode: the console (F1), the debug panel and time slider in play");
    app.add_option("--dev-commands", opt.devCommands, "Run these developer console commands, one a line")
        ->needs(devOption);
    auto* selfCheckOption =
        app.add_flag("--self-check", opt.selfCheck,
                     "Check every packaged catalogue, stage and character; exit 1 when one has a fault")
            ->needs(devOption);
    app.add_option("--self-check-content", opt.selfCheckContent,
                   "With --self-check: check this content folder instead (laid out as assets/)")
        ->needs(selfCheckOption)
        ->check(CLI::ExistingDirectory);
    auto* avatarsOption =
        app.add_option(
               "--make-avatars", opt.makeAvatars,
               "Render the health-bar skins' avatars (900 x 340 PNG) into DIR/healthbars/avatars, then end")
            ->needs(devOption);
    app.add_option(
           "--avatar-collection", opt.avatarCollection,
           "With --make-avatars: picture this health-bar collection (JSON) instead of the packaged one")
        ->needs(avatarsOption)
        ->check(CLI::ExistingFile);
    app.add_option("--test-stage", opt.testStage, "Play every song of the run on this packaged stage")
        ->needs(devOption);
    // This macro returns from main by itself on a parse error and on --help, so the code below
    // sees only options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    if (!opt.makeAvatars.empty()) {
        // Pictures are read back from the off-screen frame: a headless run that ends by itself.
        opt.headless = true;
        opt.scene = "AvatarBuilder";
    }
    if (opt.selfCheck) {
        // The checks run when their scene starts: a few headless frames do it.
        opt.headless = true;
        opt.scene = "DataSelfChecks";
        // A frame count above zero also keeps the self-check out of the demo and guard rules
        // below, which apply only when frames is 0.
        if (opt.frames == 0) opt.frames = 3;
    }
    opt.song.resultJson = opt.resultJson;
    opt.song.touches = opt.touches;
    // A headless run with nothing to end it would spin unseen: without a song it plays a demo.
    // A menu script ends the run itself (quit, quit-on-result); the guard only stops a script that never
    // does.
    bool guarded = opt.headless && opt.frames == 0 && (!opt.uiScript.empty() || !opt.makeAvatars.empty());
    // So --headless alone becomes the demo, --headless with --scene is refused, and --headless
    // --frames 60 skips this block and runs the chosen scene for 60 frames.
    if (opt.headless && opt.frames == 0 && !guarded && opt.song.songId.empty()) {
        if (sceneOption->count() > 0) {
            std::fprintf(stderr,
                         "error: a headless run of scene '%s' never ends by itself: give --frames N\n",
                         opt.scene.c_str());
            return 2;
        }
        opt.song.demo = true;
    }
    // A headless song run ends at its result; a window run stays for the player.
    opt.song.stopOnResult = opt.headless && (!opt.song.songId.empty() || opt.song.demo);
    // A headless song run that never reaches its result must still end.
    guarded = guarded || (opt.song.stopOnResult && opt.frames == 0);
    // 1800 seconds; at 1/60 s a frame that is 108,000 headless frames when no web request is in
    // flight.
    constexpr double GUARD_SECONDS = 30 * 60;
    commandline::RunLength length =
        guarded ? commandline::RunLength::Guard(GUARD_SECONDS) : commandline::RunLength::Frames(opt.frames);

    if (!opt.today.empty()) {
        const auto today = commandline::ParseToday(opt.today);
        if (!today) {
            std::fprintf(stderr, "error: --today '%s' is not a real date YYYY-MM-DD from %s to %s\n",
                         opt.today.c_str(), std::string(commandline::TODAY_FIRST).c_str(),
                         std::string(commandline::TODAY_LAST).c_str());
            return 2;
        }
        // Set before the data folder, the engine and the scenes are started, so whatever they read
        // from this clock already falls on the chosen day.
        engine::WallClock::Set(*today, false);
    }
    if (opt.song.story && opt.song.songId.empty()) {
        std::fprintf(stderr, "error: --story needs --song\n");
        return 2;
    }

    engine::debug::LogLevel level;
    // level has no value of its own before this call, so a name added to the option's list of
    // allowed levels must be known to ParseLogLevel too.
    engine::debug::ParseLogLevel(opt.logLevel, level);
    engine::debug::SetLogLevel(level);

    const std::filesystem::path dataDir =
        opt.dataDir.empty() ? engine::store::DataFolder::DefaultRoot() : std::filesystem::path(opt.dataDir);
    // Done before the engine starts, so a folder that cannot be used ends the run with nothing to
    // shut down.
    if (std::string problem;
        engine::store::DataFolder::Claim(dataDir, problem) != engine::store::DataFolder::ClaimResult::Ok) {
        std::fprintf(stderr, "error: cannot use data folder '%s': %s\n", dataDir.c_str(), problem.c_str());
        return 2;
    }
    std::vector<std::filesystem::path> outputs;
    // The paths are tried before the run, so a bad one is reported now and not after a whole song
    // has been played. Outputs not asked for are empty and skipped.
    for (const std::string* output : {&opt.resultJson, &opt.screenshot, &opt.audioOut, &opt.layoutDump}) {
        if (output->empty()) continue;
        const std::string problem = engine::store::OutputPathProblem(*output);
        if (!problem.empty()) {
            std::fprintf(stderr, "error: cannot write '%s': %s\n", output->c_str(), problem.c_str());
            return 2;
        }
        outputs.emplace_back(*output);
    }
    // A run killed while writing an output leaves its temporary file; a long capture's is large.
    engine::store::ClearAbandonedOutputTemporaries(outputs);

    // Registration has to come before the look-up below, which refuses any scene name it does not
    // find, including the names set above for the two tool runs.
    game::RegisterGameScenes();
    if (opt.selfCheck) game::RegisterDataSelfCheckScene(opt.selfCheckContent);
    if (!opt.makeAvatars.empty()) game::RegisterAvatarBuilderScene(opt.makeAvatars, opt.avatarCollection);
    if (!engine::SceneManager::IsRegistered(opt.scene)) {
        std::fprintf(stderr, "error: unknown scene '%s'\n", opt.scene.c_str());
        return 2;
    }

    // Until here a signal ends the process at once; from here on it only raises the flag, which
    // the loop sees between two frames.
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
    // With --frames 300 this is 300; for a guarded run it is the largest 64-bit number, and for a
    // run without a limit it is 0.
    graphics.lastFrame = length.LastFrameForCapture();
    engine::gfx::Graphics::Install(graphics);
    engine::services::Analytics::AddSink(std::make_shared<engine::services::JsonLinesAnalyticsSink>());
    if (!opt.headless) engine::audio::AudioService::OpenDeviceInBackground();
    engine::services::PlaceholderAdsSdk::Instance().outcome =
        engine::services::ParseAdOutcome(opt.ads, engine::services::AdOutcome::SHOWN);
    if (!opt.audioOut.empty() && !engine::audio::AudioService::CaptureTo(opt.audioOut)) {
        std::fprintf(stderr, "error: %s\n", engine::audio::AudioService::CaptureError().c_str());
        return 2;
    }
    // A song or demo run loads the home scene whatever --scene says; StartSongSession further down
    // receives the song options.
    const bool viaHome = !opt.song.songId.empty() || opt.song.demo;
    engine::SceneManager::LoadScene(viaHome ? std::string(game::SceneNames::SCENE_HOME) : opt.scene);
    if (std::string skinProblem; !game::ApplySkinChoices(opt.skins, skinProblem)) {
        eng.Shutdown();
        std::fprintf(stderr, "error: %s\n", skinProblem.c_str());
        return 2;
    }
    std::string problem;
    // The test stage is tried only once the developer tools have started, so problem holds the
    // message of whichever call failed first.
    if (opt.developer && (!game::StartDeveloperTools(opt.devCommands, problem) ||
                          (!opt.testStage.empty() && !game::StartTestStage(opt.testStage, problem)))) {
        eng.Shutdown();
        // Prints each line of problem with its own prefix; min turns "no newline found" into the
        // end of the text. For "a\nb", size 3, at goes 0, 2, 4 and two lines come out. An empty
        // text still gives one line, because at starts equal to the size.
        for (std::size_t at = 0; at <= problem.size();) {
            const std::size_t end = std::min(problem.find('\n', at), problem.size());
            std::fprintf(stderr, "error: %s\n", problem.substr(at, end - at).c_str());
            at = end + 1;
        }
        return 2;
    }
    if (!opt.uiScript.empty() && !game::StartUiScript(opt.uiScript, problem)) {
        eng.Shutdown();
        std::fprintf(stderr, "error: %s\n", problem.c_str());
        return 2;
    }
    if (!opt.layoutDump.empty() && !game::StartLayoutDump(opt.layoutDump, problem)) {
        eng.Shutdown();
        std::fprintf(stderr, "error: cannot write '%s': %s\n", opt.layoutDump.c_str(), problem.c_str());
        return 2;
    }
    // Called for every run, with or without a song, as the options carry that choice themselves. A
    // message of several lines is split in the same way as above.
    if (!game::StartSongSession(opt.song, &problem)) {
        eng.Shutdown();
        for (std::size_t at = 0; at <= problem.size();) {
            const std::size_t end = std::min(problem.find('\n', at), problem.size());
            std::fprintf(stderr, "error: %s\n", problem.substr(at, end - at).c_str());
            at = end + 1;
        }
        return 2;
    }
    // Stays empty outside the demo, so the loop and the closing lines test it before use.
    std::optional<DemoProgress> demo;
    if (opt.song.demo) {
        std::printf(
            "Headless demo: a built-in song in automatic play (--song ID or --frames N for other runs)\n");
        demo.emplace();
    }

    // Counts the frames of the loop for the closing message; the extra step for a final picture is
    // not included.
    long long ran = 0;
    auto& requests = engine::net::WebRequestPump::Instance();
    // The conditions are tested before a step, so --frames 3 gives exactly three passes: Over
    // turns true once the third frame has been counted, and a signal during a step lets that step
    // finish.
    while (!gInterrupted && !eng.stopRequested() && !length.Over()) {
        auto start = std::chrono::steady_clock::now();
        // Asked before and after the step, because a request that ends during it is gone from the
        // second count and one that begins during it is missing from the first. Either way the
        // frame counts by wall time.
        const bool requestsBefore = requests.ActiveCount() > 0;
        eng.Step();
        ++ran;
        // Comes after Step, so that the delta time belongs to the frame just run, and before the
        // printing and waiting below, so that the wall time covers the step alone.
        length.Count(std::chrono::steady_clock::now() - start, engine::Time::unscaledDeltaTime(),
                     requestsBefore || requests.ActiveCount() > 0);
        // Printed as it happens, so that start-up can be timed from outside (bench/startup_run.sh).
        if (ran == 1 && !opt.headless) {
            std::printf("first frame drawn\n");
            std::fflush(stdout);
        }
        if (demo) demo->Update();
        const auto frameBudget = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(eng.FrameBudgetSeconds()));
        // The wait runs to a point measured from the frame's start, so the work is part of the
        // budget: with 16 ms and a step of 5 ms, about 11 ms are left. A headless run skips the
        // wait and goes as fast as it can.
        if (!opt.headless) engine::gfx::EventPump::WaitUntil(start + frameBudget);
    }
    // A stop asked for after the frame was drawn (a song run at its result) still owes the picture.
    if (engine::gfx::Capture::WantsFinalFrame()) eng.Step();
    // Also true when a signal, the guard or --frames ended the run before the result. The demo's
    // result line is then left out, and the exit code becomes 1 at the end.
    const bool songUnfinished = opt.song.stopOnResult && !game::SongSessionReachedResult();
    if (demo && !songUnfinished) demo->Finish();
    // Comes before the errors are collected, since a picture saved during shutdown can fail only
    // then.
    eng.Shutdown();
    std::printf("ran %lld frames\n", ran);
    bool outputFailed = false;
    // Every failure is printed before the return, so one failed output does not hide another.
    for (const std::string& failure :
         {game::SongSessionOutputError(), engine::gfx::Capture::ShutdownSaveError(),
          engine::audio::AudioService::CaptureError()}) {
        if (failure.empty()) continue;
        std::fprintf(stderr, "error: %s\n", failure.c_str());
        outputFailed = true;
    }
    if (outputFailed) return 1;
    if (!opt.makeAvatars.empty() && game::AvatarBuilderFailures() > 0) {
        std::fprintf(stderr, "error: %d avatars were not made\n", game::AvatarBuilderFailures());
        return 1;
    }
    // The count is printed even when it is 0, so a passing check leaves a line too; only a count
    // above 0 changes the exit code.
    if (opt.selfCheck) {
        std::printf("self-checks: %d faults\n", game::SelfCheckErrorCount());
        if (game::SelfCheckErrorCount() > 0) return 1;
    }
    // Tested last: a failed output has already returned 1 with its own message by now.
    if (songUnfinished) {
        std::fprintf(stderr, "error: the song did not reach its result\n");
        return 1;
    }
    return 0;
}
