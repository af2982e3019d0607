// The screens' fixed texts in the player's language: every label a screen is built with has its
// text in each of the eleven languages, a screen opened in another language shows them translated,
// and a language change while it is open translates it again without touching what code wrote.

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/LanguageEvents.h"
#include "game/core/text/TextTranslator.h"
#include "game/core/text/TextTranslatorUI.h"
#include "game/core/text/TranslatedLine.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SettingsScenes.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/selection/songs/SongOptionPopup.h"
#include "game/selection/songs/SongUI.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {
class ScreenLanguagesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::SetPlayGameCount(0);
        game::PlayerDataStore::IsLoginBonusShown = true;
        game::RegisterGameScenes();
    }
    void TearDown() override {
        game::SettingController::CurrentLanguage(1);
        game::PlayerDataStore::IsLoginBonusShown = false;
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    static int Language(const std::string& code) {
        const auto& codes = game::GameConfig::LANGUAGE_CODES;
        return static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    }
    static void OpenFreePlayOptions() {
        auto* modes = game::ModeSelectController::ins.Get();
        ASSERT_NE(modes, nullptr);
        modes->OnClickFreePlay();
        for (int i = 0; i < 2; ++i) engine::Engine::Instance().Step();
        for (auto* card : FindObjectsOfType<game::SongUI>())
            if (card->hasSong) {
                card->OnClickCustomSongOptionPopup();
                return;
            }
    }
    struct Screen {
        std::string scene;
        std::function<void()> open; // what the player taps once the scene is up
    };
    static std::vector<Screen> Screens() {
        return {
            {game::SceneNames::SCENE_HOME, [] {}},
            {game::SceneNames::SCENE_MODE_SELECT(), [] {}},
            {game::SceneNames::SCENE_MODE_SELECT(), OpenFreePlayOptions},
            {game::SceneNames::SCENE_MODE_SELECT(),
             [] { game::ModeSelectController::ins->OnClickStoryMode(); }},
            {game::SceneNames::SCENE_MODE_SELECT(),
             [] { game::ModeSelectController::ins->OnClickCharacterTestMode(); }},
            {game::SettingsSceneNames::SCENE_SETTING, [] {}},
            {game::SettingsSceneNames::SCENE_MUSIC_DELAY, [] {}},
            {game::SettingsSceneNames::SCENE_ADJUST_LATENCY, [] {}},
            {game::SCENE_ACHIEVEMENTS, [] {}},
            {game::SCENE_CHALLENGE_MAP, [] {}},
            {game::SceneNames::SCENE_LEADERBOARD, [] {}},
            {game::SceneNames::SCENE_CHARACTER_SELECT, [] {}},
            {game::SceneNames::SCENE_MODE_SELECT(),
             [] { game::ModeSelectController::ins->OnChallengeMenuClicked(); }},
            {game::SceneNames::SCENE_TWO_RALLEK_GAME_RESULT, [] {}},
            {game::SceneNames::SCENE_CHALLENGE_GAME_RESULT, [] {}},
            {"GameResult", [] {}},
            {"lantern-festival", [] {}},
        };
    }
};

// Whether a label's text is a fixed text of the interface (words), not a number, a time or a
// symbol that reads the same in every language.
bool IsWords(const std::string& text) {
    // Names are the same in every language: the game's and the singers'.
    if (text == "Ostrebay") return false;
    if (const game::LevelController* level = game::LevelController::ins())
        for (const auto& song : level->listSong)
            if (text == song.singer) return false;
    int letters = 0;
    for (unsigned char c : text)
        if (std::isalpha(c)) ++letters;
    return letters >= 2;
}
} // namespace

// The walk every language would take: each label built on these screens (shown or waiting in a
// popup) has its English text in the table with a text for every language.
TEST_F(ScreenLanguagesTest, EveryLabelOfTheScreensHasItsTextInEveryLanguage) {
    const nlohmann::json& table = game::TextTranslator::Instance()->translationTable;
    std::set<std::string> missing;
    for (const Screen& s : Screens()) {
        SCOPED_TRACE(s.scene);
        SceneManager::LoadScene(s.scene);
        Frames(3);
        s.open();
        Frames(3);
        for (auto* label : FindObjectsOfType<game::TextTranslatorUI>(true)) {
            const std::string& english = label->OriginText();
            if (!IsWords(english)) continue;
            const auto entry = table.find(english);
            bool whole = entry != table.end() && entry->is_object();
            for (const std::string& code : game::GameConfig::LANGUAGE_CODES)
                whole = whole && entry->contains(code) && (*entry)[code].is_string() &&
                        !(*entry)[code].get<std::string>().empty();
            if (!whole) missing.insert(english);
        }
    }
    std::string list;
    for (const std::string& m : missing) list += "\n  \"" + m + "\"";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts lack a language:" << list;
}

// A player who reads German opens the menus: the mode select's buttons, free play's tabs, search
// box and cards, and the song options are in German.
TEST_F(ScreenLanguagesTest, MenusOpenedInAnotherLanguageShowItsTexts) {
    game::SettingController::CurrentLanguage(Language("de"));
    struct Case {
        std::function<void()> open;
        std::vector<std::pair<std::string, std::string>> shown; // object, a part of its text
    } cases[] = {
        {[] {}, {{"FreePlayButton", "Freies Spiel"}, {"StoryModeButton", "Story"}}},
        {OpenFreePlayOptions, {{"SearchField", "Song suchen"}, {"OptionBotPlay", "Bot spielt"}}},
    };
    for (const Case& c : cases) {
        SceneManager::LoadScene(game::SceneNames::SCENE_MODE_SELECT());
        Frames(3);
        c.open();
        Frames(3);
        for (const auto& [name, text] : c.shown) {
            SCOPED_TRACE(name);
            GameObject* go = GameObject::Find(name);
            ASSERT_NE(go, nullptr);
            std::vector<std::string> texts;
            for (auto* label : go->GetComponentsInChildren<ui::Text>(true)) texts.push_back(label->text());
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&](const std::string& t) { return t.find(text) != std::string::npos; }))
                << "no \"" << text << "\" among " << ::testing::PrintToString(texts);
        }
    }
}

// The language is changed on the open settings screen: each label built with an English text shows
// it in the new language at once (the switches with their state), and a label that code wrote
// itself keeps what code wrote.
TEST_F(ScreenLanguagesTest, ALanguageChangeTranslatesTheOpenScreenAgain) {
    SceneManager::LoadScene(game::SettingsSceneNames::SCENE_SETTING);
    Frames(3);
    struct Seen {
        Ref<ui::Text> text;
        std::string origin, before;
    };
    std::vector<Seen> labels;
    for (auto* label : FindObjectsOfType<game::TextTranslatorUI>(true))
        if (auto* text = label->textUI.Get()) labels.push_back({text, label->OriginText(), text->text()});
    ASSERT_FALSE(labels.empty());
    GameObject* music = GameObject::Find("Music");
    ASSERT_NE(music, nullptr);
    Ref<ui::Text> musicCaption(music->transform()->Find("Caption")->gameObject()->GetComponent<ui::Text>());
    for (const char* name : {"PlayTab", "LanguageNext"}) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<ui::Button>()->onClick.Invoke();
        Frames(1);
    }
    ASSERT_EQ(game::SettingController::CurrentLanguageCode(), "es");
    const game::TextTranslator* texts = game::TextTranslator::Instance();
    int translated = 0;
    for (const Seen& s : labels) {
        if (!s.text) continue;
        SCOPED_TRACE(s.origin + " / " + s.before);
        if (s.before == s.origin && !s.origin.empty()) {
            EXPECT_EQ(s.text->text(), texts->GetCurrentLanguageTextByContentDefault(s.origin));
            if (s.text->text() != s.origin) ++translated;
        } else if (s.text->gameObject()->GetComponent<game::TranslatedLine>() == nullptr &&
                   s.text->text() != s.before) {
            // Written by code: only code changes it (the selectors' values are the screen's own, and
            // the output's latency line is code's own format from the table).
            const std::string& name = s.text->gameObject()->name;
            EXPECT_TRUE(name.ends_with("Value") || name == "OutputLatency") << name;
        }
    }
    EXPECT_GT(translated, 5);
    ASSERT_TRUE(musicCaption);
    EXPECT_EQ(musicCaption->text().rfind("Música: ", 0), 0u) << musicCaption->text();
    // The output's latency line is written by code, from a format of the table.
    auto* settings = FindObjectOfType<game::SettingController>();
    ASSERT_TRUE(settings && settings->txtOutputLatency);
    EXPECT_EQ(settings->txtOutputLatency->text().rfind("Latencia de salida", 0), 0u)
        << settings->txtOutputLatency->text();
    auto* title = GameObject::Find("Title")->GetComponent<ui::Text>();
    EXPECT_EQ(title->text(), texts->GetCurrentLanguageTextByContentDefault("Settings"));
    EXPECT_EQ(title->font, game::TextTranslator::BUILT_IN_FONT)
        << "other languages draw with the built-in font";
}

// Screens come and go while the language stays: their labels leave nothing behind on the
// language-change signal.
TEST_F(ScreenLanguagesTest, ClosedScreensLeaveNoListenersBehind) {
    const auto visit = [this] {
        for (const std::string& scene :
             {std::string(game::SceneNames::SCENE_HOME), game::SceneNames::SCENE_MODE_SELECT(),
              std::string(game::SettingsSceneNames::SCENE_SETTING)}) {
            SceneManager::LoadScene(scene);
            Frames(3);
        }
    };
    visit();
    const std::size_t after = game::onLanguageChanged.Count();
    visit();
    visit();
    EXPECT_EQ(game::onLanguageChanged.Count(), after);
}
