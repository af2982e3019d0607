/*
 * Builds the food HUD's text line and puts it on the label. UpdateScoreInfo takes the song name
 * from the current plate of the food controller, and FormatFoodInfo fills the translated pattern
 * with the figures. The label is touched only when a label and a plate exist and the finished line
 * differs from the one on screen.
 */
#include "game/modes/food/FoodGameUI.h"

#include "game/core/text/GameUtils.h"
#include "game/core/text/StringUtils.h"
#include "game/core/text/TextTranslator.h"
#include "game/modes/food/FoodGameController.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {
constexpr std::string_view INFO_FORMAT = "{4} | Speed:x{5:0.#}\n Score:{0} | Misses:{1} | Accuracy:{2}%";

// "0.#": one decimal at most, none when it is zero.
std::string OneDecimal(float value) {
    // Rounds to tenths first, so the whole-number test sees the value that will be printed: 1.25
    // becomes 12.5, then 13, and prints "1.3", while 1.04 becomes 1.0 and prints "1".
    const float rounded = std::round(value * 10.0f) / 10.0f;
    if (rounded == std::trunc(rounded)) return fmt::format("{}", static_cast<long long>(rounded));
    return fmt::format("{:.1f}", rounded);
}

// The table's texts carry the speed's pattern in the field; fmt takes the field bare.
std::string BareFields(std::string text) {
    // After a replacement the search resumes at the same place, where "{5}" no longer matches
    // "{5:", so the loop moves on. A field without a closing brace ends it.
    for (std::size_t at = text.find("{5:"); at != std::string::npos; at = text.find("{5:", at)) {
        const std::size_t end = text.find('}', at);
        if (end == std::string::npos) break;
        text.replace(at, end - at + 1, "{5}");
    }
    return text;
}
} // namespace

std::string FoodGameUI::FormatFoodInfo(const GameScoreInfo& info, const std::string& songName) {
    const std::string score = StringUtils::FormatThousands(static_cast<double>(info.score));
    const std::string accuracy = GameUtils::FormatHundredths(info.accuracy);
    const std::string speed = OneDecimal(info.speedRate);
    // The lookup gets the pattern with its speed format still in place; the field is stripped from
    // the text that comes back.
    const std::string translated = BareFields(
        TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(std::string(INFO_FORMAT)));
    try {
        return fmt::format(fmt::runtime(translated), score, info.missCount, accuracy, info.singer, songName,
                           speed);
    } catch (const fmt::format_error&) {
        // A translation with broken fields throws in fmt, and the English pattern then takes the
        // same arguments in the same order.
        return fmt::format(fmt::runtime(BareFields(std::string(INFO_FORMAT))), score, info.missCount,
                           accuracy, info.singer, songName, speed);
    }
}

void FoodGameUI::UpdateScoreInfo(const GameScoreInfo& info) {
    engine::TextLabel* text = textInfo.Get();
    // The cast gives null when another controller, or none, is running, and the line is then left
    // alone.
    const auto* food = dynamic_cast<const FoodGameController*>(GameController::THIS.Get());
    const Disk* disk = food ? food->currentDisk.Get() : nullptr;
    if (!text || !disk) return;
    const std::string line = FormatFoodInfo(info, disk->song.songName);
    if (line != text->text()) text->SetText(line);
}

} // namespace game
