#include "game/screens/CommandLineSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/FileIO.h"
#include "game/core/GameConfig.h"
#include "game/screens/DataTransaction.h"
#include "game/screens/HomeController.h"
#include "game/screens/RunServices.h"
#include "game/songs/LevelController.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace game {
namespace {
struct Session {
    SongRunOptions options;
    std::shared_ptr<engine::input::ScriptedInput> script;
    bool touchesStarted = false;
    bool reachedResult = false;
    std::string outputError;
};
Session& S() {
    static Session s;
    return s;
}

void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    auto& s = S();
    const std::string& name = scene->name();
    if (s.script && !s.touchesStarted && name != "Home" && name != "GameResult") {
        s.touchesStarted = true; // the timeline counts from the game scene's load
        s.script->Play();
    }
    if (name != "GameResult") return;
    s.reachedResult = true;
    std::string why;
    if (!s.options.resultJson.empty() &&
        !engine::store::WriteFileAtomic(s.options.resultJson, LastResultJson(), &why))
        s.outputError = "cannot write '" + s.options.resultJson.string() + "': " + why;
    if (s.options.stopOnResult) engine::Engine::Instance().RequestStop();
}
} // namespace

bool SongSessionReachedResult() {
    return S().reachedResult;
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
    j["accuracy"] = t->gameAccuracy;
    j["topPercent"] = t->topPercent;
    j["songId"] = t->matchRecorder ? t->matchRecorder->SongId : "";
    return j.dump(2) + "\n";
}

bool StartSongSession(const SongRunOptions& options) {
    auto& s = S();
    s = Session{};
    s.options = options;
    if (options.songId.empty()) return true;
    if (options.difficulty < 0 || options.difficulty > 3) {
        ENGINE_LOG_ERROR("difficulty {} is not 0 (easy) to 3 (hell)", options.difficulty);
        return false;
    }
    LevelController* level = EnsureRunServices();
    if (!level || !level->GetSong(options.songId)) {
        ENGINE_LOG_ERROR("no song '{}' in the catalogue", options.songId);
        return false;
    }
    if (!options.touches.empty()) {
        s.script = engine::input::ScriptedInput::LoadFile(options.touches);
        if (!s.script) {
            ENGINE_LOG_ERROR("cannot read the touch timeline {}", options.touches.string());
            return false;
        }
    }
    GameConfig::IS_AUTO_PLAY = options.autoplay;
    level->isBotPlay = options.botplay;
    engine::SceneManager::sceneLoaded().Connect(OnSceneLoaded);

    auto* home = engine::FindObjectOfType<HomeController>();
    if (!home) {
        ENGINE_LOG_ERROR("a song can be started from the home scene only");
        return false;
    }
    home->SetDifficulty(static_cast<GameDifficulty>(options.difficulty));
    home->PlaySong(options.songId);
    return true;
}

} // namespace game
