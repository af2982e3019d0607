#include "game/presentation/GameUI.h"

#include "engine/debug/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

/// 1234567 -> "1,234,567".
std::string Grouped(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return value < 0 ? "-" + out : out;
}

/// One decimal at most, half away from zero, without a trailing zero: 1.25 -> "1.3", 1 -> "1".
std::string OneDecimal(float value) {
    return fmt::format("{}", std::round(static_cast<double>(value) * 10.0) / 10.0);
}

/// At most two decimals, cut, in the shortest form: 97.5 -> "97.5".
std::string TwoDecimals(float value) {
    return fmt::format("{}", std::trunc(static_cast<double>(value) * 100.0) / 100.0);
}
} // namespace

std::string GameUI::FormatScoreInfo(const GameScoreInfo& info) {
    const std::string head =
        fmt::format("{} | {} | Speed:x{}", info.singer, info.songName, OneDecimal(info.speedRate));
    if (info.isBotPlay) return "BOT PLAY\n" + head;
    std::string line = fmt::format("{}{}Score:{} | Misses:{} | Accuracy:{}% | Combo:{}", head,
                                   info.isSingleLine ? " | " : "\n", Grouped(info.score), info.missCount,
                                   TwoDecimals(info.accuracy), info.combo);
    if (info.isAutoPlay) line = "<color=#00ff00>AUTO PLAY</color>\n" + line;
    return line;
}

void GameUI::UpdateScoreInfo(const GameScoreInfo& info) {
    if (auto* text = textInfo.Get()) text->SetText(FormatScoreInfo(info));
}

void GameUI::StartGameCount(float bpm) {
    if (countDownRoutine_) StopCoroutine(countDownRoutine_);
    counting_ = false;
    countDownRoutine_ = StartCoroutine(CountDownCor(bpm));
}

bool GameUI::IsCounting() const {
    return counting_;
}

void GameUI::ShowCountImage(int index) {
    for (int i = 0; i < static_cast<int>(listCountDown.size()); ++i)
        SetActive(listCountDown[static_cast<std::size_t>(i)], i == index);
}

engine::Routine GameUI::CountDownCor(float bpm) {
    if (!(bpm > 0)) {
        ENGINE_LOG_WARN("[GameUI] count before play at tempo {}: counting at 100 bpm", bpm);
        bpm = 100.0f;
    }
    counting_ = true;
    const double beat = 60.000004 / static_cast<double>(bpm);
    SetActive(gStartGameCountDown, true);
    // Beat one shows nothing, then ready, set and go, one beat each.
    for (int index : {-1, 2, 1, 0}) {
        ShowCountImage(index);
        co_await engine::Seconds{beat};
    }
    ShowCountImage(-1);
    SetActive(gStartGameCountDown, false);
    counting_ = false;
}

void GameUI::StartAnimation() {
    SetActive(gButtonSkip, true);
    for (const auto& piece : listStartGame) SetActive(piece, false);
    SetActive(tTapArea, false);
    SetActive(tTapArea2, false);
}

void GameUI::EndAnimation() {
    SetActive(gButtonSkip, false);
    for (const auto& piece : listStartGame) SetActive(piece, true);
    SetActive(tTapArea, true);
    SetActive(tTapArea2, true);
}

bool GameUI::ShowGameOverScreen() {
    if (!gGameOver) return false;
    gGameOver->SetActive(true);
    engine::GameObject* info = textInfo ? textInfo->gameObject() : nullptr;
    for (const auto& piece : listStartGame)
        if (piece.Get() != info) SetActive(piece, false);
    return true;
}

} // namespace game
