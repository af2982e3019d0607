#include "game/screens/GameResultSceneController.h"

#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/MatchResultActivity.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/modes/GameModeTable.h"
#include "game/core/text/StringUtils.h"
#include "game/gameplay/DataTransaction.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/songs/LevelController.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {
void Write(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}
} // namespace

std::string GameResultSceneController::ResultText(const DataTransaction& result) {
    return result.IsWin() ? "WIN" : "LOSE";
}

engine::Color GameResultSceneController::ResultColor(const DataTransaction& result) {
    return result.IsWin() ? engine::Color{0.45f, 0.95f, 0.5f} : engine::Color{1.0f, 0.4f, 0.4f};
}

void GameResultSceneController::ShowResult() {
    const DataTransaction& result = *DataTransaction::Instance();
    const int score = result.matchRecorder ? result.matchRecorder->Score : 0;
    Write(txtResult, ResultText(result));
    if (auto* t = txtResult.Get()) t->color = ResultColor(result);
    Write(txtScore, "Score: " + StringUtils::FormatThousands(score));
    Write(txtAccuracy,
          fmt::format("Accuracy: {}%", std::trunc(static_cast<double>(result.gameAccuracy) * 100) / 100));
    Write(txtPerfect, fmt::format("PERFECT: {}", result.perfectCount));
    Write(txtGood, fmt::format("GOOD: {}", result.goodCount));
    Write(txtCool, fmt::format("COOL: {}", result.coolCount));
    Write(txtBad, fmt::format("BAD: {}", result.badCount));
    Write(txtMiss, fmt::format("MISS: {}", result.missCount));
    if (!result.matchRecorder) return;
    if (result.IsWin())
        GameActivityCenter::Instance()->PushActivity(
            std::make_shared<SongFinishedActivity>(result.matchRecorder));
    else
        GameActivityCenter::Instance()->PushActivity(
            std::make_shared<MatchResultActivity>(result.matchRecorder));
}

void GameResultSceneController::OnHomeClick() {
    // The mode's way back, or home when no scene of that name is registered.
    const LevelController* level = LevelController::ins();
    const GameModeInfo* mode = level ? GameModeTable::Find(level->gameMode) : nullptr;
    std::string target = mode ? mode->homeScene.Name() : std::string();
    if (target.empty() || !engine::SceneManager::IsRegistered(target)) target = SCENE_HOME;
    LoadScene(target);
}

void GameResultSceneController::Start() {
    SceneController::Start();
    SceneLoading::Instance()->EndLoading();
    if (auto* button = btnHome.Get()) {
        engine::Ref<GameResultSceneController> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnHomeClick();
        });
    }
    ShowResult();
}

} // namespace game
