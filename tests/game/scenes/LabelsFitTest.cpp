/*
 * Measures laid-out text against screen rectangles on the real scenes: button captions, French
 * labels, toasts, the slider's range labels and the version line. A test that needs a language
 * sets it before loading the scene, then runs frames so that the layout settles before it is read.
 * Block gives the room a text takes, ScreenRect the room it has, and Inside forgives half a pixel.
 * Language, config, preferences and player data are shared by the whole process, so SetUp starts
 * from wiped preferences and TearDown puts the rest back.
 */
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/DataTransaction.h"
#include "game/presentation/Toast.h"
#include "game/progression/common/InterfaceTexts.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SettingsScenes.h"
#include "game/screens/RunServices.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/songs/LevelController.h"
#include "support/BannerStrip.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
class LabelsFitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The wipe comes before the writes below, so it cannot take them away again.
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::SetPlayGameCount(0);
        game::PlayerDataStore::IsLoginBonusShown = true;
        game::RegisterGameScenes();
    }
    // The game's global state goes back first and the engine's own teardown runs last.
    void TearDown() override {
        game::SettingController::CurrentLanguage(1);
        game::PlayerDataStore::IsLoginBonusShown = false;
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    // Gives the position of the code in LANGUAGE_CODES, which is the number CurrentLanguage takes.
    // A code that is not in the list gives the list's size, one past the last valid index, so
    // callers must pass a listed one.
    static int Language(const std::string& code) {
        const auto& codes = game::GameConfig::LANGUAGE_CODES;
        return static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    }
    // Measures the object a component sits on, so a text, a toast and a button can all be passed
    // to the same helper.
    static Rect ScreenRect(Component* c) {
        return ui::RectTransform::Ensure(c->gameObject())->GetScreenRect();
    }
    // The slack absorbs rounding in the layout: against an outer span of 10 to 100, an inner span
    // of 9.6 to 100.3 is inside, while one starting at 9.4 is not.
    static bool Inside(const Rect& inner, const Rect& outer) {
        constexpr float SLACK = 0.5f;
        return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
               inner.x + inner.width <= outer.x + outer.width + SLACK &&
               inner.y + inner.height <= outer.y + outer.height + SLACK;
    }
    // The laid-out block of `text`, widest line by height, in screen pixels.
    static Vec2 Block(ui::Text& text) {
        const auto& layout = text.layout();
        float widest = 0;
        // Lines of 120 and 80 in a layout 40 high give {120, 40}. A layout without lines has width
        // 0.
        for (const auto& line : layout.lines) widest = std::max(widest, line.width);
        return {widest, layout.height};
    }
};
} // namespace

// Every button caption on the screens that hold the long ones stays inside its button, in a
// language of Latin letters and in one of CJK characters: the caption's block fits its rectangle
// and that rectangle lies within the button.
TEST_F(LabelsFitTest, ButtonCaptionsStayInsideTheirButtons) {
    // A scene may be listed more than once: each entry loads it afresh and opens another part of
    // it, so the entries do not depend on each other.
    struct Case {
        std::string scene;
        std::function<void()> open;        // what the player taps once the scene is up
        std::vector<std::string> mustHold; // captions that must be on the screen (prefixes)
    } cases[] = {
        {game::SceneNames::SCENE_HOME, [] {}, {"Login Bonus"}},
        {game::SettingsSceneNames::SCENE_SETTING,
         [] {
             // The longer caption is the one the switches show when off.
             for (const char* name : {"Opponent notes", "Combine notes"}) {
                 GameObject* row = GameObject::Find(name);
                 auto* caption = row ? row->transform()->Find("Caption") : nullptr;
                 // The caption ends in the state word of the current language, so the comparison
                 // needs the translated "ON". Only a switch that is on gets the click; one that an
                 // earlier language's pass already turned off stays off instead of being flipped
                 // back.
                 const std::string on =
                     game::TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault("ON");
                 if (caption && caption->gameObject()->GetComponent<ui::Text>()->text().ends_with(on))
                     row->GetComponent<ui::Button>()->onClick.Invoke();
             }
         },
         {"Opponent notes: OFF", "Combine notes: OFF"}},
        {game::SettingsSceneNames::SCENE_MUSIC_DELAY, [] {}, {"Start", "Back"}},
        {game::SceneNames::SCENE_MODE_SELECT(),
         [] {
             if (auto* modes = game::ModeSelectController::ins.Get()) modes->OnClickCharacterTestMode();
         },
         {"UNLOCK"}},
        {game::SceneNames::SCENE_MODE_SELECT(), [] {}, {"Edit"}},
        // Free play's head: the landscape button and the tabs, a week's beside its icon.
        {game::SceneNames::SCENE_MODE_SELECT(),
         [] {
             if (auto* modes = game::ModeSelectController::ins.Get()) modes->OnClickFreePlay();
         },
         {"Landscape", "Lamplight"}},
        // A won song whose next one is sold for coins.
        {"GameResult", [] {}, {"Coins+Next"}},
    };
    // With version 2 free play opens inside mode select, where its captions can be read; with 0
    // the same press starts loading another scene.
    game::GameConfig::MODE_SELECT_VERSION = 2;
    game::LevelController* level = game::EnsureRunServices();
    level->gameMode = game::GameMode::FreePlay;
    // Prepares the result scene once for all three languages: song 0 is current and unlocked, song
    // 1 shares its week and is sold for coins, and the run is won. Together these call for the
    // "Coins+Next" caption.
    level->currentSongId = 0;
    game::PlayerDataStore::SetSongUnlockedInMode(level->gameMode, level->listSong.at(0).id, 1);
    level->listSong.at(1).week = level->listSong.at(0).week;
    level->listSong.at(1).unlockType = game::SongUnlockType::BY_COIN;
    game::DataTransaction::Instance()->gameResult = game::GameResultType::WIN;
    for (const char* code : {"en", "fr", "ja"}) {
        // Set before the scene is loaded, so the captions are built in this language from the
        // start.
        game::SettingController::CurrentLanguage(Language(code));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(code) + " " + c.scene);
            SceneManager::LoadScene(c.scene);
            // The first wait lets the scene build the rows and controllers that open() looks up;
            // the second, after it, lets the tapped screen lay itself out before it is measured.
            Frames(3);
            c.open();
            Frames(3);
            std::vector<std::string> seen;
            for (auto* button : FindObjectsOfType<ui::Button>()) {
                // Hidden buttons, and below them those with no caption in use, are passed over
                // without a check. A screen that shows none of its captions is caught by the
                // mustHold list instead.
                if (!button->gameObject()->activeInHierarchy()) continue;
                Transform* captionObject = button->transform()->Find("Caption");
                auto* caption =
                    captionObject ? captionObject->gameObject()->GetComponent<ui::Text>() : nullptr;
                if (!caption || !caption->gameObject()->activeInHierarchy() || caption->text().empty())
                    continue;
                seen.push_back(caption->text());
                const Rect box = ScreenRect(caption);
                const Vec2 block = Block(*caption);
                EXPECT_LE(block.x, box.width + 0.5f) << '"' << caption->text() << "\" is wider than its box";
                EXPECT_LE(block.y, box.height + 0.5f)
                    << '"' << caption->text() << "\" is taller than its box";
                // A separate check, because a caption can fit its box precisely by breaking a word
                // over two lines.
                EXPECT_EQ(caption->layout().splitWords, 0) << '"' << caption->text() << "\" cuts a word";
                EXPECT_TRUE(Inside(box, ScreenRect(button)))
                    << '"' << caption->text() << "\" leaves its button";
            }
            for (const std::string& english : c.mustHold) {
                // A switch's caption is its name and its state, each in the player's language.
                const auto* texts = game::TextTranslator::Instance();
                // "Opponent notes: OFF" has its colon at 14, so "Opponent notes" and, from 16 on,
                // "OFF" are translated apart and joined again. "Login Bonus" has no colon and is
                // translated whole.
                const std::size_t colon = english.find(": ");
                const std::string wanted =
                    colon == std::string::npos
                        ? texts->GetCurrentLanguageTextByContentDefault(english)
                        : texts->GetCurrentLanguageTextByContentDefault(english.substr(0, colon)) + ": " +
                              texts->GetCurrentLanguageTextByContentDefault(english.substr(colon + 2));
                // Searching backwards from position 0 can match only at the start, so a caption
                // may carry more after the wanted text.
                EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                                        [&](const std::string& s) { return s.rfind(wanted, 0) == 0; }))
                    << wanted << " is not on the screen";
            }
        }
    }
}

// French has the longest words of the eleven: on the screens a new player walks, no shown label
// cuts one across two lines (a lock mark, a tab, a small button).
TEST_F(LabelsFitTest, NoShownLabelCutsAWordInFrench) {
    game::SettingController::CurrentLanguage(Language("fr"));
    // Mode select is listed twice, once as it opens and once with free play up, since the labels
    // of a panel that is not open are skipped as inactive.
    const std::pair<std::string, std::function<void()>> screens[] = {
        {game::SceneNames::SCENE_HOME, [] {}},
        {game::SceneNames::SCENE_MODE_SELECT(), [] {}},
        {game::SceneNames::SCENE_MODE_SELECT(),
         [] {
             if (auto* modes = game::ModeSelectController::ins.Get()) modes->OnClickFreePlay();
         }},
        {game::SceneNames::SCENE_CHARACTER_SELECT, [] {}},
        {game::SCENE_ACHIEVEMENTS, [] {}},
    };
    for (const auto& [scene, open] : screens) {
        SCOPED_TRACE(scene);
        SceneManager::LoadScene(scene);
        Frames(3);
        open();
        Frames(3);
        int looked = 0;
        for (auto* label : FindObjectsOfType<ui::Text>()) {
            if (!label->gameObject()->activeInHierarchy() || label->text().empty()) continue;
            ++looked;
            EXPECT_EQ(label->layout().splitWords, 0)
                << label->transform()->parent()->gameObject()->name << "/" << label->gameObject()->name
                << " \"" << label->text() << "\" cuts a word";
        }
        // A screen that failed to come up would have no labels and so nothing to fail on; at least
        // four must have been looked at.
        EXPECT_GT(looked, 3);
    }
}

// A toast longer than the screen is wide breaks into lines that stay on the screen; a short one
// keeps its single line.
TEST_F(LabelsFitTest, ToastsStayWithinTheScreenWidth) {
    for (const char* code : {"en", "ja"}) {
        game::SettingController::CurrentLanguage(Language(code));
        SCOPED_TRACE(code);
        SceneManager::LoadScene(game::SceneNames::SCENE_HOME);
        Frames(3);
        const auto translated = [](const game::InterfaceText& t) {
            return game::TextTranslator::Instance()->GetCurrentLanguageText(t.id, t.english);
        };
        const std::string texts[] = {translated(game::InterfaceTexts::NO_ADS),
                                     translated(game::InterfaceTexts::SUCCESSFULLY)};
        // The texts are translated before they are shown, so the toast's infoText can be compared
        // with them directly.
        for (const std::string& text : texts) {
            game::ShowToast(text);
            Frames(3);
            game::Toast* shown = nullptr;
            // Matching the text as well as the active state keeps a toast with another message
            // from being measured in place of this one.
            for (auto* toast : FindObjectsOfType<game::Toast>())
                if (toast->gameObject()->activeInHierarchy() && toast->infoText == text) shown = toast;
            ASSERT_NE(shown, nullptr) << text;
            const Rect box = ScreenRect(shown);
            // The toast's parent serves as the screen whose edges it must respect.
            auto* screen = ui::RectTransform::Ensure(shown->transform()->parent()->gameObject());
            EXPECT_TRUE(Inside(box, screen->GetScreenRect())) << '"' << text << "\" runs off the screen";
            ui::Text* label = shown->toastText.Get();
            ASSERT_NE(label, nullptr);
            const Vec2 block = Block(*label);
            EXPECT_LE(block.x, box.width + 0.5f) << text;
            EXPECT_LE(block.y, box.height + 0.5f) << text;
            Frames(60 * 3); // the toast goes back before the next one
        }
    }
}

// "Successfully" after the settings' Clear downloaded data rises where no control is: not over
// Back, whose row its start position lies on.
TEST_F(LabelsFitTest, AToastRisesClearOfTheScreensButtons) {
    SceneManager::LoadScene(game::SettingsSceneNames::SCENE_SETTING);
    Frames(3);
    GameObject* clear = GameObject::Find("ClearCache");
    ASSERT_NE(clear, nullptr);
    const Vec2 at = ScreenRect(clear->GetComponent<ui::Button>()).Center();
    // A real touch at the button's centre, down in frame 1 and up in frame 2, so the three frames
    // after Play cover the whole tap and the toast it raises.
    auto script = std::make_shared<input::ScriptedInput>();
    script->Down(input::ScriptedInput::When::Frame(1), 0, at);
    script->Up(input::ScriptedInput::When::Frame(2), 0, at);
    script->Play();
    Frames(3);
    int seen = 0;
    // The frame advances in the loop's own step, so the toast's position is checked frame by frame
    // while it moves. The loop ends when no toast is shown, or after 180 frames.
    for (int frame = 0; frame < 60 * 3; ++frame, Frames(1)) {
        game::Toast* shown = nullptr;
        for (auto* toast : FindObjectsOfType<game::Toast>())
            if (toast->gameObject()->activeInHierarchy()) shown = toast;
        if (!shown) break;
        ASSERT_EQ(shown->infoText, "Successfully");
        ++seen;
        const Rect t = ScreenRect(shown);
        // Selectable rather than Button, so that other kinds of control count too.
        for (ui::Selectable* control : FindObjectsOfType<ui::Selectable>()) {
            if (!control->gameObject()->activeInHierarchy()) continue;
            const Rect b = ScreenRect(control);
            // Strict comparisons again: a toast that only touches a control's edge does not meet
            // it.
            const bool meets =
                b.x < t.x + t.width && t.x < b.x + b.width && b.y < t.y + t.height && t.y < b.y + b.height;
            ASSERT_FALSE(meets) << "frame " << frame << ": over " << control->gameObject()->name;
        }
    }
    // The loop also ends quietly when no toast appears at all, so this count proves that the
    // checks ran, for more than 60 frames.
    EXPECT_GT(seen, 60) << "the toast shows for its rise";
}

// The note-delay test's range labels ("-1000ms" and "1000ms") are whole on the screen beside the
// slider, neither cut by the screen's edge nor running onto the slider.
TEST_F(LabelsFitTest, TheNoteDelayRangeLabelsStayOnTheScreen) {
    SceneManager::LoadScene(game::SettingsSceneNames::SCENE_MUSIC_DELAY);
    Frames(3);
    GameObject* slider = GameObject::Find("OffsetSlider");
    ASSERT_NE(slider, nullptr);
    const Rect bar = ui::RectTransform::Ensure(slider)->GetScreenRect();
    // The slider's parent stands for the screen here, as the bounds both labels must keep.
    const Rect screen =
        ui::RectTransform::Ensure(slider->transform()->parent()->gameObject())->GetScreenRect();
    for (const char* name : {"SliderMin", "SliderMax"}) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        auto* label = go->GetComponent<ui::Text>();
        SCOPED_TRACE(label->text());
        // "1000ms" is part of "-1000ms" too, so one search serves both labels.
        ASSERT_NE(label->text().find("1000ms"), std::string::npos);
        const Rect box = ScreenRect(label);
        EXPECT_TRUE(Inside(box, screen));
        // The label must lie wholly to one side of the slider. For a bar from 100 to 400, a label
        // ending at 100.4 passes, while one from 390 to 430 fails both halves.
        EXPECT_TRUE(box.x + box.width <= bar.x + 0.5f || box.x >= bar.x + bar.width - 0.5f);
        const Vec2 block = Block(*label);
        EXPECT_LE(block.x, box.width + 0.5f);
        EXPECT_LE(block.y, box.height + 0.5f);
    }
}

// The home screen's version line is read above the banner, not drawn under it.
TEST_F(LabelsFitTest, TheVersionLineStandsAboveTheBanner) {
    SceneManager::LoadScene(game::SceneNames::SCENE_HOME);
    Frames(3);
    // Added once the scene is laid out; the returned rectangle is what the line is compared with.
    const Rect strip = testsupport::AddBannerLikeStrip();
    GameObject* version = GameObject::Find("Version");
    ASSERT_NE(version, nullptr);
    auto* label = version->GetComponent<ui::Text>();
    ASSERT_NE(label->text().find("version "), std::string::npos);
    const Rect box = ScreenRect(label);
    // Screen y grows upwards, so the strip's top is its y plus its height: for a strip from 0 to
    // 100 the line's box may start no lower than 99.5.
    EXPECT_GE(box.y, strip.y + strip.height - 0.5f) << "the line's box reaches under the banner";
}
