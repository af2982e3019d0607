// The free-play panel of mode select, driven by touches on its own buttons: the list's search
// button, its unlock-all button, the slider beside it, the ads-song card and the unlocked-song panel.

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/services/DesktopOpener.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/modeselect/FreePlayController.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/selection/CharacterSelect.h"
#include "game/selection/ListNoteSelect.h"
#include "game/selection/SelectCharacterViewUI.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SelectionArt.h"
#include "game/selection/songs/SongOptionPopup.h"
#include "game/selection/songs/SongUI.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongData.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;
using game::ModeSelectController;

namespace {
// Every test starts with an empty preference store and with links that launch nothing. Buttons are
// worked by touches at their place on the screen, not by calling their handlers, so a button that
// is covered by something else does not react, and one test relies on that.
class FreePlayListTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The wipe goes before the play count is set; in the other order it could take the count
        // with it.
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::SetPlayGameCount(0);
        game::RegisterGameScenes();
        services::DesktopOpener::SetLauncher([](const std::vector<std::string>&) { return true; });
        services::DesktopOpener::ClearOpened();
    }
    void TearDown() override {
        // The level controller outlives a scene change, so a promo song given to it by one test
        // would show up in the next test's list. It may be null when a test never got as far as
        // loading a scene.
        if (game::LevelController* level = game::LevelController::ins()) level->songDataAds.reset();
        services::DesktopOpener::SetLauncher({});
        // The outcome sits on a shared instance, so a value changed by a test would otherwise
        // carry over.
        services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
        services::DesktopOpener::ClearOpened();
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    // Loads mode select afresh, even when it is already the active scene, and enters free play
    // through the click handler. The frames after each step let the scene and then the panel come
    // up. Returns null when the scene has no ModeSelectController, so callers assert the result
    // before using it.
    game::FreePlayController* OpenFreePlay() {
        SceneManager::LoadScene(game::SceneNames::SCENE_MODE_SELECT());
        Frames(3);
        ModeSelectController* modes = ModeSelectController::ins.Get();
        if (!modes) return nullptr;
        modes->OnClickFreePlay();
        Frames(3);
        return modes->freePlayController.Get();
    }
    // The press and the release go into separate frames, so the input system sees a finger held
    // for one frame rather than both events at once. The two frames afterwards let the click take
    // effect. Finger 0 is used for both, which ties the release to its press.
    void TouchAt(Vec2 at) {
        input::InputSystem::Instance()->Push(input::InputEvent::TouchDown(0, at));
        Frames(1);
        input::InputSystem::Instance()->Push(input::InputEvent::TouchUp(0));
        Frames(2);
    }
    // Touches the centre of the target: a rect at x 100 with width 40 is touched at x 120. The
    // assertion leaves only this helper, so for a null target the failure is recorded but the
    // calling test runs on.
    void Click(GameObject* target) {
        ASSERT_NE(target, nullptr);
        const Rect r = ui::RectTransform::Ensure(target)->GetScreenRect();
        TouchAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    // The active button whose object has this name, under `root` when given.
    static GameObject* Named(const std::string& name, GameObject* root = nullptr) {
        // Inactive buttons are passed over, because panels and cards may hold hidden buttons of
        // the same name. With several active matches the first one found wins, which is why
        // callers pass a card or panel as root.
        for (auto* button : FindObjectsOfType<ui::Button>()) {
            GameObject* go = button->gameObject();
            if (!go->activeInHierarchy() || go->name != name) continue;
            if (!root || go->transform()->IsChildOf(root->transform())) return go;
        }
        return nullptr;
    }
    // Keeps the list's own order, so a test can compare positions as well as contents.
    static std::vector<std::string> RowIds(const game::ListSongController& list) {
        std::vector<std::string> ids;
        for (const game::Song& s : list.listSongs) ids.push_back(s.id);
        return ids;
    }
};
} // namespace

TEST_F(FreePlayListTest, TheSearchButtonSearchesWhatTheBoxHolds) {
    game::FreePlayController* screen = OpenFreePlay();
    ASSERT_NE(screen, nullptr);
    game::ListSongController* list = screen->listSongController.Get();
    // The text goes in without a change notification, so whatever happens to the list afterwards
    // comes from the button and not from typing.
    list->searchInputField->SetTextWithoutNotify("Paper");
    ASSERT_EQ(list->listSongs.size(), 3u) << "the box alone does not search";
    Click(Named("SearchButton", screen->gameObject()));
    // Of the three songs only the one matching "Paper" is left, although the box has a capital and
    // the id has none.
    EXPECT_EQ(RowIds(*list), (std::vector<std::string>{"paper-kites"}));
}

TEST_F(FreePlayListTest, UnlockAllOpensEveryFreePlaySongAndListsThemOpen) {
    game::FreePlayController* screen = OpenFreePlay();
    ASSERT_NE(screen, nullptr);
    game::ListSongController* list = screen->listSongController.Get();
    // A reference to the level's own list, so the loops before and after the click look at the
    // same songs.
    const auto& songs = game::LevelController::ins()->listSong;
    int locked = 0;
    for (const game::Song& s : songs)
        if (!game::PlayerDataStore::IsSongUnlockedInMode(game::GameMode::FreePlay, s)) ++locked;
    // With nothing locked at the start, the checks after the click would pass without the button
    // doing anything.
    ASSERT_GT(locked, 0) << "the catalogue needs a locked song for this test";
    Click(Named("UnlockAllButton", screen->gameObject()));
    for (const game::Song& s : songs) {
        EXPECT_TRUE(game::PlayerDataStore::IsSongUnlockedInMode(game::GameMode::FreePlay, s)) << s.id;
    }
    EXPECT_EQ(list->currentTab, 1);
    for (int row = 0; row < static_cast<int>(list->listSongs.size()); ++row) {
        // The list recycles its cells, so a row out of view may have no card. The cast then gives
        // null and the row is skipped; the store check above has already covered every song.
        auto* card = dynamic_cast<game::SongUI*>(list->scroller->GetCellAtRow(row));
        if (card) {
            // unlockGroup is the part of the card shown for an open song, so it has to be active
            // here.
            EXPECT_TRUE(card->unlockGroup->activeSelf()) << card->songID << " shows its lock";
        }
    }
}

TEST_F(FreePlayListTest, TheSliderFollowsTheListAndMovesIt) {
    game::FreePlayController* screen = OpenFreePlay();
    ASSERT_NE(screen, nullptr);
    game::ListSongController* list = screen->listSongController.Get();
    ui::Slider* slider = list->verticalSlider.Get();
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->gameObject()->activeInHierarchy());
    ui::ScrollView* view = list->scroller->scrollView();
    EXPECT_NEAR(slider->value(), view->verticalNormalizedPosition(), 0.01f);

    // A touch near the slider's bottom scrolls the list to its end.
    const Rect r = ui::RectTransform::Ensure(slider->gameObject())->GetScreenRect();
    // Because y grows upwards, r.y is the bottom edge and the touch lands 2 units above it. On a
    // slider 200 high that is 1% of the way up, well inside the 0.05 allowed below.
    TouchAt({r.x + r.width * 0.5f, r.y + 2}); // screen rects grow upwards
    // The normalized position runs from 1 at the first row down to 0 at the end of the list.
    EXPECT_LT(view->verticalNormalizedPosition(), 0.05f);
    EXPECT_LT(slider->value(), 0.05f);

    // Scrolling the list back to its first row brings the slider to the top.
    list->scroller->ScrollToRow(0);
    Frames(2);
    EXPECT_GT(view->verticalNormalizedPosition(), 0.95f);
    EXPECT_NEAR(slider->value(), view->verticalNormalizedPosition(), 0.01f);
}

TEST_F(FreePlayListTest, AnAdsSongRowIsTheAdsCardAndOpensItsLink) {
    auto ads = std::make_shared<game::SongData>();
    game::Song promo("promo-song", "", "Promo", "Other app", false, false, true, true);
    promo.songType = game::SongType::ADS;
    promo.songAdsUrl = "https://store.example/promo";
    ads->listSong.push_back(promo);
    // This first load is there to bring the level controller into being, so that the ads songs can
    // be handed to it. OpenFreePlay then loads the scene again and the list is built with them
    // included.
    SceneManager::LoadScene(game::SceneNames::SCENE_MODE_SELECT());
    Frames(1);
    game::LevelController::ins()->songDataAds = ads;
    game::FreePlayController* screen = OpenFreePlay();
    ASSERT_NE(screen, nullptr);
    game::ListSongController* list = screen->listSongController.Get();
    const std::vector<std::string> ids = RowIds(*list);
    ASSERT_FALSE(ids.empty());
    // Ads songs come after the catalogue's own, so the promo is on the last row.
    ASSERT_EQ(ids.back(), "promo-song");
    const int row = static_cast<int>(ids.size()) - 1;
    // The last row may be out of view and have no cell until the list is scrolled to it.
    list->scroller->ScrollToRow(row);
    Frames(2);
    auto* card = dynamic_cast<game::SongUI*>(list->scroller->GetCellAtRow(row));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cellIdentifier, "SongAdsCard");
    EXPECT_EQ(card->songNameTxt->text(), "<color=#00FF00>[ADS]</color>Promo");
    // The other rows keep the plain card.
    auto* first = dynamic_cast<game::SongUI*>(list->scroller->GetCellAtRow(row - 1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->cellIdentifier, "SongCard");
    Click(Named("GetSongButton", card->gameObject()));
    // The list of opened links was cleared in SetUp, so equality also proves that the link was
    // opened exactly once.
    EXPECT_EQ(services::DesktopOpener::Opened(), (std::vector<std::string>{"https://store.example/promo"}));
}

TEST_F(FreePlayListTest, ASongBoughtOnItsCardIsAnnouncedWithItsDisc) {
    // The coins are set before the screen opens, and 500 is enough for the song bought below.
    game::PlayerDataStore::SetPlayerCoin(500);
    game::FreePlayController* screen = OpenFreePlay();
    ASSERT_NE(screen, nullptr);
    game::ListSongController* list = screen->listSongController.Get();
    game::SongUI* card = nullptr;
    // The loop ends at the first card with the right song; rows without a cell fail the cast and
    // are passed over.
    for (int row = 0; row < static_cast<int>(list->listSongs.size()) && !card; ++row)
        if (auto* c = dynamic_cast<game::SongUI*>(list->scroller->GetCellAtRow(row)))
            if (c->songID == "lantern-walk") card = c;
    ASSERT_NE(card, nullptr);
    Click(Named("CoinUnlockButton", card->gameObject()));
    Frames(5);
    ASSERT_TRUE(game::PlayerDataStore::IsSongUnlockedInMode(game::GameMode::FreePlay, card->song));
    GameObject* panel = screen->unlockSongScreen.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy()) << "the bought song is not announced";
    game::SongUI* shown = screen->unlockSongUI.Get();
    EXPECT_EQ(shown->songNameTxt->text(), "Lantern Walk");
    EXPECT_EQ(shown->singerTxt->text(), "Lamplight");
    // Without this check the comparison below would also pass if both textures were null.
    ASSERT_NE(shown->avatar->sprite.texture, nullptr);
    EXPECT_EQ(shown->avatar->sprite.texture,
              game::SelectionArt::PackagedSprite("sprites/ui/disc_week1.png").texture);
    // Popped in, it covers every button of the screen, the landscape one added after it too.
    Frames(40);
    // The touch lands where the landscape button is, but the panel has to take it, so the
    // sub-scene stays on free play.
    Click(Named("FreePlayLandscapeButton", screen->gameObject()));
    EXPECT_EQ(ModeSelectController::ins->currentSubScene, "FreePlay");
    // Close hides it and nothing else is waiting.
    Click(Named("UnlockSongCloseButton", panel));
    EXPECT_FALSE(panel->activeInHierarchy());
    // An empty id means that no further song is queued to be announced.
    EXPECT_TRUE(screen->unlockSongID.empty());
}

// The options popup of a card: each side shows its character, and a typed end time past the song
// is held to the length of the song's music.
TEST_F(FreePlayListTest, SongOptionsShowTheSidesAndHoldTheEndTimeToTheSong) {
    game::FreePlayController* screen = OpenFreePlay();
    ASSERT_NE(screen, nullptr);
    game::ListSongController* list = screen->listSongController.Get();
    auto* card = dynamic_cast<game::SongUI*>(list->scroller->GetCellAtRow(0));
    ASSERT_NE(card, nullptr);
    Click(Named("OptionsButton", card->gameObject()));
    game::SongOptionPopup* popup = game::SongOptionPopup::ins.Get();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->container->activeInHierarchy());
    // Gives null both for a side without an object and for one without an image, so the first use
    // below is checked against null before textures are compared.
    const auto icon = [](const Ref<GameObject>& side) {
        auto* image = side ? side->GetComponent<ui::Image>() : nullptr;
        return image ? image->sprite.texture : nullptr;
    };
    ASSERT_NE(icon(popup->character1Enable), nullptr);
    EXPECT_EQ(icon(popup->character1Enable),
              game::SelectionArt::CharacterIcon(card->song.myCharacterIcon).texture);
    EXPECT_EQ(icon(popup->character2Disable),
              game::SelectionArt::CharacterIcon(card->song.opCharacterIcon).texture);
    // Catches both sides being given the same icon.
    EXPECT_NE(icon(popup->character1Enable), icon(popup->character2Enable));

    popup->endTime->SetText("99999");
    services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
    Click(Named("OptionPlayAdsButton", popup->container.Get()));
    // The end time is set only once the ad is over, some frames after the click. The wait stops as
    // soon as it leaves 0 and gives up after 600 frames, in which case the next check fails.
    for (int frame = 0; frame < 600 && game::LevelController::ins()->endTimeCustom == 0; ++frame) Frames(1);
    game::LevelController* level = game::LevelController::ins();
    EXPECT_GT(level->endTimeCustom, 0);
    // A loose bound rather than the exact length: 99999 taken as typed would be far above it.
    EXPECT_LT(level->endTimeCustom, 600) << "the end time is not held to the song";
}

// The options' shortcuts to the skin pickers: the pickers' screen opens on the picker asked for,
// and its Back leads to free play searched on the song whose options were open.
TEST_F(FreePlayListTest, AnOptionsShortcutOpensItsPickerAndBackReturnsToTheSong) {
    game::FreePlayController* screen = OpenFreePlay();
    ASSERT_NE(screen, nullptr);
    auto* card = dynamic_cast<game::SongUI*>(screen->listSongController->scroller->GetCellAtRow(0));
    ASSERT_NE(card, nullptr);
    // Copies, because the card goes away with its scene and the names are compared after two scene
    // changes.
    const std::string songName = card->song.songName, songId = card->song.id;
    Click(Named("OptionsButton", card->gameObject()));
    game::SongOptionPopup* popup = game::SongOptionPopup::ins.Get();
    ASSERT_TRUE(popup && popup->container->activeInHierarchy());
    Click(Named("ShortcutNotes", popup->container.Get()));
    // An empty name stands for no active scene, so the waiting loops simply go on during a change.
    const auto activeScene = [] {
        Scene* scene = SceneManager::GetActiveScene();
        return scene ? scene->name() : std::string();
    };
    for (int f = 0; f < 300 && activeScene() != game::SceneNames::SCENE_CHARACTER_SELECT; ++f) Frames(1);
    ASSERT_EQ(activeScene(), game::SceneNames::SCENE_CHARACTER_SELECT);
    Frames(5);
    auto* view = FindObjectOfType<game::SelectCharacterViewUI>();
    ASSERT_NE(view, nullptr);
    // The cast brings the notes picker to the base type that Shown() is compared as.
    EXPECT_EQ(view->Shown(), static_cast<game::CharacterSelect*>(view->listNotes.Get()))
        << "the notes picker is open";

    Frames(60);
    Click(Named("Back"));
    for (int f = 0; f < 300 && activeScene() != game::SceneNames::SCENE_MODE_SELECT(); ++f) Frames(1);
    ASSERT_EQ(activeScene(), game::SceneNames::SCENE_MODE_SELECT());
    Frames(5);
    // The list is looked up anew, since the one from before belonged to the scene that was left.
    auto* list = FindObjectOfType<game::ListSongController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->searchInputField->text(), songName);
    ASSERT_FALSE(list->listSongs.empty());
    EXPECT_EQ(list->listSongs[0].id, songId) << "the song's card is on the list again";
}
