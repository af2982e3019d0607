/*
 * Builds the HUD's texts and switches its pieces on and off as the game controller asks. The
 * information line is put together from formats cut into pieces once per language, then compared
 * with the shown text before it is replaced. The count before play is a coroutine that shows one
 * image per beat and leaves its fade to a tween. The animation and end screen methods only toggle
 * objects, nearly all through a helper that skips references that are not set.
 */
#include "game/presentation/GameUI.h"

#include "engine/debug/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/GameUtils.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/songs/LevelController.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <iterator>

namespace game {
namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

/// Appends 1234567 as "1,234,567".
void AppendGrouped(std::string& out, int value) {
    char digits[16];
    // Widened before the sign is flipped, because the lowest int has no positive counterpart in an
    // int.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    const char* last = fmt::format_to(digits, "{}", magnitude);
    const int n = static_cast<int>(last - digits);
    if (value < 0) out.push_back('-');
    for (int i = 0; i < n; ++i) {
        // A comma goes where the digits still to come are a multiple of three: for 1234567 (n = 7)
        // that is before i = 1 and i = 4.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
}

/// One decimal at most, half away from zero, without a trailing zero: 1.25 -> "1.3", 1 -> "1".
void AppendOneDecimal(std::string& out, float value) {
    // The rounding is done on the number, so the shortest text of the result has one decimal at
    // most: 1.25 becomes 12.5, then 13, then 1.3.
    fmt::format_to(std::back_inserter(out), "{}", std::round(static_cast<double>(value) * 10.0) / 10.0);
}

// A format cut at its fields: each piece is the text before one field ({0}..{6}, -1 for the tail).
struct FormatPiece {
    std::string literal;
    int field = -1;
};

// Cuts a format once so that filling it needs no parsing: "{5:0.#}{6}Score:{0}" gives ("", 5),
// ("", 6), ("Score:", 0) and the tail ("", -1). Only the first digit in the braces is read; a
// suffix such as ":0.#" is dropped, since FormatScoreInfo fixes how each field is written.
std::vector<FormatPiece> Pieces(const std::string& format) {
    std::vector<FormatPiece> pieces;
    std::string literal;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
        // A brace without a closing one, or not followed by a digit, stays in the text as it is.
        if (close != std::string::npos && close > i + 1 &&
            std::isdigit(static_cast<unsigned char>(format[i + 1]))) {
            pieces.push_back({literal, format[i + 1] - '0'});
            literal.clear();
            // Jumps to the closing brace; the loop's own step then moves past it.
            i = close;
        } else {
            literal.push_back(format[i]);
        }
    }
    pieces.push_back({literal, -1});
    return pieces;
}

// The information line's formats in the player's language, made again only when the language
// changes: the line is rewritten every frame of play and must not look texts up each time.
struct ScoreLineFormats {
    int language = -1;
    int enabled = -1;
    std::string autoPlay;
    std::vector<FormatPiece> play, botPlay;

    static const ScoreLineFormats& Current() {
        static ScoreLineFormats formats;
        const int language = SettingController::CurrentLanguage();
        // Both the language and the enable setting are compared, so a change of either one
        // rebuilds all the formats.
        if (formats.language != language || formats.enabled != GameConfig::SETTING_LANGUAGE_ENABLE) {
            const TextTranslator* texts = TextTranslator::Instance();
            formats.language = language;
            formats.enabled = GameConfig::SETTING_LANGUAGE_ENABLE;
            formats.autoPlay =
                "<color=#00ff00>" + texts->GetCurrentLanguageTextByContentDefault("AUTO PLAY") + "</color>\n";
            formats.play = Pieces(texts->GetCurrentLanguageTextByContentDefault(
                "{3} | {4} | Speed:x{5:0.#}{6}Score:{0} | Misses:{1} | Accuracy:{2}%"));
            formats.botPlay =
                Pieces(texts->GetCurrentLanguageTextByContentDefault("BOT PLAY\n{3} | {4} | Speed:x{5:0.#}"));
        }
        return formats;
    }
};

} // namespace

void GameUI::FormatScoreInfo(const GameScoreInfo& info, std::string& out) {
    const ScoreLineFormats& formats = ScoreLineFormats::Current();
    out.clear();
    if (info.isAutoPlay && !info.isBotPlay) out += formats.autoPlay;
    for (const FormatPiece& piece : info.isBotPlay ? formats.botPlay : formats.play) {
        out += piece.literal;
        switch (piece.field) {
        case 0:
            AppendGrouped(out, info.score);
            break;
        case 1:
            fmt::format_to(std::back_inserter(out), "{}", info.missCount);
            break;
        case 2:
            out += GameUtils::FormatHundredths(info.accuracy);
            break;
        case 3:
            out += info.singer;
            break;
        case 4:
            out += info.songName;
            break;
        case 5:
            AppendOneDecimal(out, info.speedRate);
            break;
        case 6:
            out += info.isSingleLine ? " | " : "\n";
            break;
        // The tail piece (-1) and numbers above 6 add nothing after their literal text.
        default:
            break;
        }
    }
}

std::string GameUI::FormatScoreInfo(const GameScoreInfo& info) {
    std::string out;
    FormatScoreInfo(info, out);
    return out;
}

void GameUI::UpdateScoreInfo(const GameScoreInfo& info) {
    engine::TextLabel* text = textInfo.Get();
    if (!text) return;
    // The line is written into a kept buffer and handed over only when it changed.
    FormatScoreInfo(info, infoBuffer_);
    if (infoBuffer_ != text->text()) text->SetText(infoBuffer_);
}

void GameUI::StartGameCount(float bpm) {
    if (countDownRoutine_) StopCoroutine(countDownRoutine_);
    // A stopped routine never reaches the line that clears this flag, so it is cleared here,
    // before the new routine starts and sets it again.
    counting_ = false;
    countDownRoutine_ = StartCoroutine(CountDownCor(bpm));
}

bool GameUI::IsCounting() const {
    return counting_;
}

void GameUI::ShowCountImage(int index) {
    // Exactly one image is on afterwards, or none when the index is outside the list; the count
    // passes -1 to clear them all.
    for (int i = 0; i < static_cast<int>(listCountDown.size()); ++i)
        SetActive(listCountDown[static_cast<std::size_t>(i)], i == index);
}

engine::Routine GameUI::CountDownCor(float bpm) {
    // Written as a negated test so that a NaN tempo is caught as well as 0 and negative ones.
    if (!(bpm > 0)) {
        // A tempo of 0 would make the beat endless: count on the default beat instead.
        ENGINE_LOG_WARN("[GameUI] count before play at tempo {}: counting on a {} s beat", bpm,
                        DEFAULT_BEAT_SECONDS);
        // Gives a tempo of about 100, which the division below turns back into a beat of 0.6 s.
        bpm = static_cast<float>(60.000004 / DEFAULT_BEAT_SECONDS);
    }
    counting_ = true;
    // At a tempo of 120 a beat lasts about 0.5 s, so the four steps take about 2 s.
    const double beat = 60.000004 / static_cast<double>(bpm);
    SetActive(gStartGameCountDown, true);
    // Beat one shows nothing, then ready, set and go, one beat each, each with its sound.
    struct Step {
        int image;
        const char* sound;
    };
    // The image number indexes both listCountDown and NAMES, so the three must keep the same
    // order; -1 is a beat with sound only.
    static constexpr Step STEPS[] = {{-1, "intro3"}, {2, "intro2"}, {1, "intro1"}, {0, "intro4"}};
    static constexpr const char* NAMES[] = {"go", "set", "ready"};
    for (const Step& step : STEPS) {
        ShowCountImage(step.image);
        if (step.image >= 0) {
            FadeCountImage(step.image, static_cast<float>(beat));
            ENGINE_LOG_INFO("[GameUI] count: {}", NAMES[static_cast<std::size_t>(step.image)]);
        }
        AudioManager2::Instance()->PlaySFX(step.sound);
        // The wait also follows the last step, so "go" has its full beat before the count is
        // reported as over.
        co_await engine::Seconds{beat};
    }
    ShowCountImage(-1);
    SetActive(gStartGameCountDown, false);
    counting_ = false;
}

void GameUI::FadeCountImage(int index, float seconds) {
    engine::GameObject* go = listCountDown[static_cast<std::size_t>(index)].Get();
    if (!go) return;
    // An image is preferred, then a text. With neither there is no fade, and the object stays
    // visible until the next ShowCountImage call.
    engine::ui::Graphic* graphic = go->GetComponent<engine::ui::Image>();
    if (!graphic) graphic = go->GetComponent<engine::ui::Text>();
    if (!graphic) return;
    engine::Ref<engine::GameObject> target(go);
    engine::Color c = graphic->color;
    // An earlier fade may have left the alpha at 0, which would make the image invisible in a
    // second count.
    c.a = 1.0f;
    graphic->color = c;
    // A fade still running from a restarted count would keep pulling the alpha down and then hide
    // the object. This must come before the new fade, which has the same target and would be
    // killed too.
    engine::tween::KillAll(go);
    // The callbacks hold the graphic as a plain pointer, so they touch it only after the reference
    // shows that its object still exists.
    engine::tween::Fade([target, graphic] { return target ? graphic->color : engine::Color{}; },
                        [target, graphic](engine::Color value) {
                            if (target) graphic->color = value;
                        },
                        0.0f, seconds)
        .SetEase(engine::tween::Ease::InOutCubic)
        .SetTarget(go)
        .OnComplete([target] {
            if (engine::GameObject* g = target.Get()) g->SetActive(false);
        });
}

void GameUI::Start() {
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    // Without a level controller or a current song the control is hidden; a song implies a level,
    // so the mode can be read after the song test.
    SetActive(gButtonSkipTutorial,
              song && song->id == Song::TutorialId && level->gameMode == GameMode::StoryMode);
    // A new player's first song is played through: it has no pause.
    if (PlayerDataStore::IsFirstSongFlow) SetActive(buttonPause, false);
}

// EndAnimation undoes this piece by piece, so an object added to one of the two belongs in the
// other as well.
void GameUI::StartAnimation() {
    SetActive(gButtonSkip, true);
    for (const auto& piece : listStartGame) SetActive(piece, false);
    SetActive(tTapArea, false);
    SetActive(tTapArea2, false);
    SetActive(gun, false);
}

void GameUI::EndAnimation() {
    SetActive(gButtonSkip, false);
    // Every piece is switched on, including any that was already hidden before the animation
    // began.
    for (const auto& piece : listStartGame) SetActive(piece, true);
    SetActive(tTapArea, true);
    SetActive(tTapArea2, true);
    SetActive(gun, true);
    AdsManager::Instance().hideBannerView(false);
}

void GameUI::HideSkipButton() {
    SetActive(gButtonSkip, false);
}

bool GameUI::ShowGameOverScreen(engine::anim::Animator* custom, engine::Vec3 playerPosition) {
    // Tested before anything changes, so after a false result the caller finds the scene
    // untouched.
    if (!gGameOver) return false;
    // Runs while the panel is still inactive, so the screen has its animator and position by the
    // time it is switched on.
    if (onPrepareGameOver) onPrepareGameOver(custom, playerPosition);
    if (custom) custom->gameObject()->SetActive(true);
    SetActive(gReplayScreen, false);
    SetActive(gReplayAutoScreen, false);
    gGameOver->SetActive(true);
    // The information line may itself be in listStartGame, so its object is picked out by pointer
    // and left as it is.
    engine::GameObject* info = textInfo ? textInfo->gameObject() : nullptr;
    for (const auto& piece : listStartGame)
        if (piece.Get() != info) SetActive(piece, false);
    SetActive(gun, false);
    return true;
}

bool GameUI::ShowWeekClearScreen() {
    if (!gWeekClear) return false;
    SetActive(gWeekClear, true);
    // The two panels are exclusive: the result panel is switched off as this one comes on.
    SetActive(gGameResult, false);
    AdsManager::Instance().ShowAdsAndLoading(false, {}, {});
    return true;
}

} // namespace game
