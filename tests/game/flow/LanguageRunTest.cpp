// A song played by a player who reads Japanese: the play screen's information line and the result
// are in Japanese, and every label either screen is built with has its text in each language.

#include "SongRunFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/TextTranslator.h"
#include "game/core/text/TextTranslatorUI.h"
#include "game/presentation/GameUI.h"
#include "game/screens/results/QivGameResult.h"

#include <algorithm>
#include <set>
#include <string>

using flowtest::SongRunTest;

namespace {
// The English texts of the labels on the screen now that lack a text in some language.
void CollectUntranslated(std::set<std::string>& missing) {
    // The table is keyed by the English text, and each entry maps language codes to translations.
    const nlohmann::json& table = game::TextTranslator::Instance()->translationTable;
    for (auto* label : engine::FindObjectsOfType<game::TextTranslatorUI>(true)) {
        const std::string& english = label->OriginText();
        // Labels with fewer than two letters, such as "100" or "x2", have nothing to translate and
        // are skipped. The unsigned char parameter matters: isalpha is undefined for the negative
        // values that bytes of non-ASCII text can have as plain char.
        if (std::count_if(english.begin(), english.end(), [](unsigned char c) { return std::isalpha(c); }) <
            2)
            continue;
        const auto entry = table.find(english);
        bool whole = entry != table.end() && entry->is_object();
        // Once whole is false the && chain stops, so entry is not dereferenced when the text was
        // not found. An empty translation counts as missing.
        for (const std::string& code : game::GameConfig::LANGUAGE_CODES)
            whole = whole && entry->contains(code) && !(*entry)[code].get<std::string>().empty();
        // The set keeps a text found on both screens from being reported twice.
        if (!whole) missing.insert(english);
    }
}
} // namespace

TEST_F(SongRunTest, ASongPlayedInJapaneseShowsItsLinesInJapanese) {
    const auto& codes = game::GameConfig::LANGUAGE_CODES;
    // The setting takes the position of the code in LANGUAGE_CODES, not the code itself. It is set
    // before the song starts, so the play screen comes up in that language.
    game::SettingController::CurrentLanguage(
        static_cast<int>(std::find(codes.begin(), codes.end(), "ja") - codes.begin()));
    game::SongRunOptions options;
    options.songId = "tutorial";
    options.autoplay = true;
    std::string infoLine, resultText;
    std::set<std::string> missing;
    bool playChecked = false;
    ASSERT_TRUE(PlaySong(options, 60 * 150, [&] {
        auto* hud = engine::FindObjectOfType<game::GameUI>();
        // The line is overwritten in each frame that has one, so the last text remains for the
        // checks. The labels are scanned only in the first such frame.
        if (hud && hud->textInfo && !hud->textInfo->text().empty()) {
            infoLine = hud->textInfo->text();
            if (!playChecked) CollectUntranslated(missing);
            playChecked = true;
        }
    }));
    // Another 360 frames pass before the result screen is read, since its text is taken only once.
    for (int i = 0; i < 60 * 6; ++i) engine::Engine::Instance().Step();
    CollectUntranslated(missing);
    // If the panel or its text is not found, resultText stays empty and the check for the score
    // label fails.
    if (auto* result = engine::FindObjectOfType<game::QivGameResult>(true); result && result->txtResult)
        resultText = result->txtResult->text();
    // Only fragments are searched for, because the numbers around them depend on the run.
    EXPECT_NE(infoLine.find("オートプレイ"), std::string::npos) << infoLine;
    EXPECT_NE(infoLine.find("速度:x"), std::string::npos) << infoLine;
    EXPECT_NE(infoLine.find("スコア:"), std::string::npos) << infoLine;
    EXPECT_NE(resultText.find("スコア:"), std::string::npos) << resultText;
    std::string list;
    for (const std::string& m : missing) list += "\n  \"" + m + "\"";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts lack a language:" << list;
}
