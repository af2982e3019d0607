/*
 * Turns a set of score figures into the text of the HUD label. The figures are formatted into six
 * strings first, the authored line is translated with its placeholders still in it, and the
 * strings are then put in by index. Formatting needs no label and no translator, so FormatLine can
 * be called without a HUD instance, while UpdateScoreInfo leaves early when no label is set.
 */
#include "game/modes/charactertest/CharacterTestGameUI.h"

#include "game/core/text/StringUtils.h"
#include "game/core/text/TextTranslator.h"

#include <cmath>
#include <fmt/format.h>
#include <string_view>

namespace game {
namespace {
// "0.#": one decimal at most, none when it would be 0.
std::string OneOptionalDecimal(float value) {
    // Rounding comes before printing: 1.25 becomes 12.5, rounds to 13 and reads "1.3", while 1.04
    // becomes 1.0 and ends as "1".
    const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    std::string text = fmt::format("{:.1f}", rounded);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    // A tiny negative such as -0.04 rounds to minus zero, prints as "-0.0" and is "-0" once its
    // ".0" is cut.
    if (text == "-0") text = "0";
    return text;
}

// Replaces every "{n}" or "{n:format}" placeholder of the translated line by its figure; a
// translation that drops or repeats one still gives a readable line.
std::string Fill(std::string_view line, const std::string (&figures)[6]) {
    std::string out;
    out.reserve(line.size() + 32);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The digit test keeps the index inside the six figures; "{7}" or a brace that is not
        // closed is copied as plain text.
        if (line[i] == '{' && i + 2 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '5') {
            const std::size_t close = line.find('}', i);
            if (close != std::string_view::npos) {
                // A format after the colon is skipped, not applied: "{5:0.#}" takes figure 5,
                // which OneOptionalDecimal has already shaped.
                out += figures[line[i + 1] - '0'];
                i = close;
                continue;
            }
        }
        out += line[i];
    }
    return out;
}
} // namespace

std::string CharacterTestGameUI::FormatLine(const GameScoreInfo& info) {
    // The position in this array is the placeholder number. SCORE_LINE uses 0, 2, 4 and 5; a
    // translation may also use 1 and 3.
    const std::string figures[6] = {StringUtils::FormatThousands(info.score),
                                    std::to_string(info.missCount),
                                    fmt::format("{}", info.accuracy),
                                    info.singer,
                                    info.songName,
                                    OneOptionalDecimal(info.speedRate)};
    const TextTranslator* translator = TextTranslator::Instance();
    const std::string line =
        translator ? translator->GetCurrentLanguageTextByContentDefault(SCORE_LINE) : std::string(SCORE_LINE);
    return Fill(line, figures);
}

void CharacterTestGameUI::UpdateScoreInfo(const GameScoreInfo& info) {
    engine::TextLabel* label = textInfo.Get();
    if (!label) return;
    label->SetText(FormatLine(info));
}

} // namespace game
