#include "game/screens/CommandLineSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/store/FileIO.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayCommands.h"
#include "game/online/catalogue/SongDataLoaderController.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/screens/HomeController.h"
#include "game/screens/RunServices.h"
#include "game/songs/LevelController.h"
#include "game/songs/MusicController.h"

#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace game {
namespace {
struct Session {
    SongRunOptions options;
    std::shared_ptr<engine::input::ScriptedInput> script;
    std::vector<PlayCommand> playCommands;
    bool touchesStarted = false;
    bool reachedResult = false;
    std::string outputError;
};
Session& S() {
    static Session s;
    return s;
}

// The result scene has only just loaded, under the loading screen that covered the change: the
// run stops once that screen has gone (or after 10 s), so the last frame drawn is the result.
engine::Routine StopOnceTheResultIsInView() {
    co_await engine::NextFrame{};
    auto covered = [] { return SceneLoading::Exists() && SceneLoading::Instance()->IsShown(); };
    for (int frame = 0; frame < 600 && covered(); ++frame) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (covered())
        ENGINE_LOG_WARN("run ends: the loading screen still covers the result screen");
    else
        ENGINE_LOG_INFO("run ends: the result screen is in view");
    engine::Engine::Instance().RequestStop();
}

void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    auto& s = S();
    const std::string& name = scene->name();
    // Automatic play lasts the whole session: every game started from the menus or the result
    // screen plays itself (each game scene turns it off when it goes).
    if (s.options.autoplay && name != "Home" && name != "GameResult") GameConfig::IS_AUTO_PLAY = true;
    // Counted from the load of a game scene: a run that walks the menus first starts it there.
    if (s.script && !s.touchesStarted && name != "Home" && name != "GameResult" && GameController::THIS) {
        s.touchesStarted = true; // the timeline counts from the game scene's load
        s.script->Play();
        if (!s.playCommands.empty()) {
            engine::GameObject* runnerObject = engine::GameObject::Create("PlayCommands");
            engine::DontDestroyOnLoad(runnerObject);
            auto* runner = runnerObject->AddComponent<PlayCommandRunner>();
            runner->commands = s.playCommands;
            runner->Begin();
        }
    }
    if (name != "GameResult") return;
    s.reachedResult = true;
    std::string why;
    if (!s.options.resultJson.empty() &&
        !engine::store::WriteFileAtomic(s.options.resultJson, LastResultJson(), &why))
        s.outputError = "cannot write '" + s.options.resultJson.string() + "': " + why;
    if (s.options.stopOnResult)
        engine::RoutineScheduler::Instance().StartDetached(StopOnceTheResultIsInView());
}

// To the caller when it asked (the command line prints it), else to the log.
void Fail(std::string* error, const std::string& text) {
    if (!error) {
        ENGINE_LOG_ERROR("{}", text);
        return;
    }
    if (!error->empty()) *error += '\n';
    *error += text;
}

std::string SongIds(const LevelController& level) {
    std::string ids;
    for (const Song& song : level.listSong) ids += (ids.empty() ? "" : ", ") + song.id;
    return ids;
}

// The timeline, or null with every bad line reported: a run must not play half a script.
std::shared_ptr<engine::input::ScriptedInput>
LoadTouches(const std::filesystem::path& file, std::vector<PlayCommand>& commands, std::string* error) {
    std::string why;
    const std::optional<std::string> text = engine::store::ReadTextFile(file, &why);
    if (!text) {
        Fail(error, fmt::format("cannot read the touch timeline {}: {}", file.string(), why));
        return nullptr;
    }
    std::vector<PlayCommandError> badCommands;
    const std::string touches = ExtractPlayCommands(*text, commands, badCommands);
    auto script = engine::input::ScriptedInput::Parse(touches, file.string(), false);
    for (const auto& bad : badCommands)
        Fail(error, fmt::format("{} line {}: {}", file.string(), bad.line, bad.message));
    for (const auto& bad : script->errors())
        Fail(error, fmt::format("{} line {}: {}", file.string(), bad.line, bad.message));
    return script->errors().empty() && badCommands.empty() ? script : nullptr;
}
// The home screen may be built again when the catalogue arrives: the song starts from the one
// that shows then.
engine::Routine PlayWhenCatalogueArrives() {
    while (SongDataLoaderController::IsPending()) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    auto& s = S();
    LevelController* level = LevelController::ins();
    auto* home = engine::FindObjectOfType<HomeController>();
    if (!level || !home || !level->GetSong(s.options.songId)) {
        ENGINE_LOG_ERROR("unknown song '{}'; the songs are: {}", s.options.songId,
                         level ? SongIds(*level) : "");
        engine::Engine::Instance().RequestStop();
        co_return;
    }
    home->SetDifficulty(static_cast<GameDifficulty>(s.options.difficulty));
    home->PlaySong(s.options.songId, s.options.story ? GameMode::StoryMode : GameMode::FreePlay);
}
} // namespace

bool SongSessionReachedResult() {
    return S().reachedResult;
}

std::optional<SongProgress> SongSessionProgress() {
    GameController* gc = GameController::THIS.Get();
    MusicController* music = gc ? gc->musicController.Get() : nullptr;
    if (!music || music->GetTotalTimePlay() <= 0) return std::nullopt;
    SongProgress p;
    LevelController* level = LevelController::ins();
    if (const Song* song = level ? level->GetSong(S().options.songId) : nullptr) p.songName = song->songName;
    p.seconds = music->GetCurrentTimePlay();
    p.length = music->GetTotalTimePlay();
    return p;
}

const std::string& SongSessionOutputError() {
    return S().outputError;
}

std::string LastResultJson() {
    DataTransaction* t = DataTransaction::Instance();
    nlohmann::ordered_json j;
    j["result"] = t->IsWin() ? "WIN" : (t->gameResult == GameResultType::LOSE ? "LOSE" : "CHALLENGE_BROKEN");
    j["perfect"] = t->perfectCount;
    j["good"] = t->goodCount;
    j["cool"] = t->coolCount;
    j["bad"] = t->badCount;
    j["miss"] = t->missCount;
    j["score"] = t->matchRecorder ? t->matchRecorder->Score : 0;
    // Accuracy is kept in hundredths; written as such, not as the float's nearest binary value.
    j["accuracy"] = std::round(static_cast<double>(t->gameAccuracy) * 100.0) / 100.0;
    j["topPercent"] = t->topPercent;
    j["songId"] = t->matchRecorder ? t->matchRecorder->SongId : "";
    j["botPlay"] = t->isBotPlay;
    j["coins"] = t->coinBonus;
    j["coinMultiplier"] = t->xCoinTimes;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const GachaItemData& item : t->listGachaItemRewards)
        items.push_back({{"id", item.itemId}, {"num", item.num}});
    j["items"] = std::move(items);
    return j.dump(2) + "\n";
}

bool StartSongSession(const SongRunOptions& options, std::string* error) {
    auto& s = S();
    s = Session{};
    s.options = options;
    if (options.songId.empty() && !options.demo) {
        // A run that starts from the menus plays its touch timeline in the first game it reaches.
        if (!options.touches.empty()) {
            s.script = LoadTouches(options.touches, s.playCommands, error);
            if (!s.script) return false;
        }
        // A window run that starts from the menus still writes the result of each song played.
        if (!options.resultJson.empty() || options.autoplay || s.script)
            engine::SceneManager::sceneLoaded().Connect(OnSceneLoaded);
        // With --autoplay the songs the player starts there play themselves.
        if (options.autoplay) GameConfig::IS_AUTO_PLAY = true;
        return true;
    }
    if (options.difficulty < 0 || options.difficulty > 3) {
        Fail(error, fmt::format("difficulty {} is not 0 (easy) to 3 (hell)", options.difficulty));
        return false;
    }
    LevelController* level = EnsureRunServices();
    if (!level || level->listSong.empty()) {
        Fail(error, "the song catalogue is empty");
        return false;
    }
    if (s.options.songId.empty()) {
        s.options.songId = level->listSong.front().id;
        s.options.autoplay = true;
    }
    // A song of the cloud catalogue is known only once that catalogue has arrived.
    const bool waitForCatalogue = !level->GetSong(s.options.songId) && SongDataLoaderController::IsPending();
    if (!waitForCatalogue && !level->GetSong(s.options.songId)) {
        Fail(error, fmt::format("unknown song '{}'; the songs are: {}", s.options.songId, SongIds(*level)));
        return false;
    }
    if (!options.touches.empty()) {
        s.script = LoadTouches(options.touches, s.playCommands, error);
        if (!s.script) return false;
    }
    auto* home = engine::FindObjectOfType<HomeController>();
    if (!home) {
        Fail(error, "a song can be started from the home scene only");
        return false;
    }
    GameConfig::IS_AUTO_PLAY = s.options.autoplay;
    level->isBotPlay = s.options.botplay;
    engine::SceneManager::sceneLoaded().Connect(OnSceneLoaded);
    if (waitForCatalogue) {
        engine::RoutineScheduler::Instance().StartDetached(PlayWhenCatalogueArrives());
        return true;
    }
    home->SetDifficulty(static_cast<GameDifficulty>(s.options.difficulty));
    home->PlaySong(s.options.songId, s.options.story ? GameMode::StoryMode : GameMode::FreePlay);
    return true;
}

} // namespace game
