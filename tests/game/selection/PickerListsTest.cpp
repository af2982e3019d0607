// The lists behind the pickers: character prices, the song-music rows, note tints, the object
// lists without a collection, the character-test grid and its song panel, and weapon cells.

#include "PickerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/scenes/SkinTemplates.h"
#include "game/screens/RunServices.h"
#include "game/selection/CharacterCoinPrice.h"
#include "game/selection/CharacterDetailUI.h"
#include "game/selection/CharacterResourceCollectionController.h"
#include "game/selection/CharacterTestSongUI.h"
#include "game/selection/ListCharacterController.h"
#include "game/selection/ListNoteSelect.h"
#include "game/selection/ListSongSelectController.h"
#include "game/selection/ObjectListControllers.h"
#include "game/selection/SongDiscAvatar.h"
#include "game/selection/WeaponProperty.h"
#include "game/selection/WeaponSelectCell.h"
#include "game/songs/LevelController.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using game::GameConfig;
using game::PlayerDataStore;

namespace {
class PickerListsTest : public testsupport::PickerTest {
protected:
    // Makes a list of the given type with the buttons and the description text wired up, and
    // leaves it inactive. The caller sets whatever else its list needs and then activates the
    // object, which is when the list starts and builds its cells.
    template <class L>
    L* MakeList(const std::string& selectId, std::vector<std::string> defaults) {
        GameObject* go = GameObject::Create("List");
        // Must come before AddComponent: on an active object the list could start before its id,
        // defaults and buttons are set.
        go->SetActive(false);
        auto* list = go->AddComponent<L>();
        list->selectId = selectId;
        list->listSpriteDefault = std::move(defaults);
        list->gButtonUse = GameObject::Create("Use", go->transform());
        list->gButtonUnlockAds = GameObject::Create("Ads", go->transform());
        list->gButtonUnlockCoin = GameObject::Create("Coin", go->transform());
        list->tDescription = GameObject::Create("Description", go->transform())->AddComponent<ui::Text>();
        return list;
    }
};

// A cell has a price when its index is a non-zero multiple of the step. The first such cell costs
// 180 and each further one 100 more, so with step 3 cell 6 costs 180 + 100 = 280 and cell 12 costs
// 480. A cap of 250 turns that 280 into 250, while a cap of 0 means no cap. A step of zero or less
// gives no prices at all.
TEST_F(PickerListsTest, CharacterPricesFollowTheRemoteStepBaseIncreaseAndCap) {
    struct Case {
        const char* name;
        int step, cap;
        bool ads;
        std::vector<int> prices; // cells 0..12
    };
    const Case cases[] = {
        {"defaults", 3, 0, true, {0, 0, 0, 180, 0, 0, 280, 0, 0, 380, 0, 0, 480}},
        {"every cell", 1, 0, true, {0, 180, 280, 380, 480, 580, 680, 780, 880, 980, 1080, 1180, 1280}},
        {"capped at 250", 3, 250, true, {0, 0, 0, 180, 0, 0, 250, 0, 0, 250, 0, 0, 250}},
        {"event only", 3, 0, false, std::vector<int>(13, 0)},
        {"no step", 0, 0, true, std::vector<int>(13, 0)},
        {"negative step: no price", -2, 0, true, std::vector<int>(13, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfig::NUM_CHARACTERS_STEP_UNLOCK_BY_COIN = c.step;
        GameConfig::MAX_COIN_TO_UNLOCK_CHARACTER = c.cap;
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(game::CharacterCoinPrice(i, c.ads), c.prices[static_cast<std::size_t>(i)]) << i;
    }
    // With step 3 and no cap, cell 3 would cost 180, so the 0 below can come only from the coin
    // switch.
    GameConfig::NUM_CHARACTERS_STEP_UNLOCK_BY_COIN = 3;
    GameConfig::IS_COIN_SYSTEM_ENABLED = 0;
    EXPECT_EQ(game::CharacterCoinPrice(3, true), 0);
}

TEST_F(PickerListsTest, TheSongMusicListStartsWithTheDefaultSongUsedOnceWhenNothingIsStored) {
    game::EnsureRunServices();
    auto* list = MakeList<game::ListSongSelectController>("SONG-", {"default-song"});
    game::LevelController* level = game::LevelController::ins();
    ASSERT_NE(level, nullptr);
    // front() below needs a song, so an empty catalogue has to end the test here.
    ASSERT_FALSE(level->listSong.empty());
    const game::Song first = level->listSong.front();
    int changes = 0;
    // Set before the list is activated, so a change reported during start-up would be counted too.
    list->onCharacterChange = [&] { ++changes; };
    list->gameObject()->SetActive(true);
    Frames(2);
    // One row for the default song, then one for each song of the catalogue. Row 1 is therefore
    // the catalogue's first song.
    ASSERT_EQ(list->cells.size(), level->listSong.size() + 1);
    EXPECT_EQ(list->cells[0].characterModel, "default-song");
    // The default song has no week of its own in the catalogue, so its row shows the week of the
    // first song.
    EXPECT_EQ(list->cells[0].text, "Week " + std::to_string(first.week) + "\n---------\nDefault Song");
    EXPECT_EQ(list->cells[0].characterDescription, "Use default song!");
    EXPECT_EQ(list->cells[1].text, "Week " + std::to_string(first.week) + "\n---------\n" + first.songName);
    EXPECT_EQ(list->cells[1].characterDescription, "The music of song <color=#FF9800>" + first.songName +
                                                       "</color> will be used for any other songs!");
    // Starting with nothing stored writes the default as the choice in use. That write is not
    // reported as a change, hence the count of 0.
    EXPECT_EQ(Prefs().GetString("SONG-InUseCharacter"), "default-song");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(list->cells[0].isInUse);
    // A locked song offers the ad and no coins; an unlocked one not in use offers Use.
    list->OnCellClick(1);
    Frames(2);
    EXPECT_TRUE(list->gButtonUnlockAds->activeSelf());
    EXPECT_FALSE(list->gButtonUnlockCoin->activeSelf());
    // Stores the unlock under the list's own "SONG-" prefix. The click that follows makes the list
    // look at the lock again.
    PlayerDataStore::UnlockCharacter("SONG-", list->cells[2].characterModel, 1);
    list->OnCellClick(2);
    Frames(2);
    EXPECT_TRUE(list->gButtonUse->activeSelf());
    EXPECT_EQ(list->selectedSongId, list->cells[2].characterModel);

    // An empty catalogue gives no rows at all, not a copy of a first song that is not there.
    level->listSong.clear();
    // A second list is needed because the first one has already built its rows from the full
    // catalogue.
    auto* empty = MakeList<game::ListSongSelectController>("SONG-", {"default-song"});
    empty->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_TRUE(empty->cells.empty());
}

// A tint is stored as three floats under the theme's id, with no alpha. Reading it back gives an
// alpha of 1, whatever alpha was passed in, and a theme with nothing stored reads as white.
TEST_F(PickerListsTest, NoteTintsAreKeptPerThemeWithoutAlpha) {
    game::PlayerDataStore::SetNoteColor("note-ice", {0.2f, 0.4f, 0.6f, 0.1f});
    // The fallback of -1 is no possible tint value, so a missing key cannot pass for a stored one.
    EXPECT_FLOAT_EQ(Prefs().GetFloat("NOTE-Color-R-note-ice", -1), 0.2f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("NOTE-Color-G-note-ice", -1), 0.4f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("NOTE-Color-B-note-ice", -1), 0.6f);
    EXPECT_EQ(game::PlayerDataStore::GetNoteColor("note-ice"), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(game::PlayerDataStore::GetNoteColor("note-ember"), Color::White());

    auto* list = MakeList<game::ListNoteSelect>("NOTE-", {"default-note"});
    list->prefabFolder = "notes";
    list->tCharacterShow = GameObject::Create("Preview");
    GameObject* pickerObject = GameObject::Create("Picker");
    auto* picker = pickerObject->AddComponent<game::ColorPicker>();
    // Preview parent and picker are wired while the list is still inactive, as the first selected
    // cell already decides whether the picker shows.
    list->colorPicker = picker;
    list->gameObject()->SetActive(true);
    Frames(3);
    ASSERT_GE(list->cells.size(), 2u);
    EXPECT_FALSE(pickerObject->activeSelf()) << "the default theme has no tint";
    list->OnCellClick(2); // note-ember: no preview template registered yet
    Frames(3);
    EXPECT_TRUE(pickerObject->activeSelf());
    EXPECT_EQ(picker->CurrentColor(), Color::White()) << "a theme never tinted opens at white";
    // Without a preview nothing is stored. Templates are registered for the whole process, so a
    // repeated run has the preview already.
    if (!list->PreviewObject()) {
        list->OnNoteColorChanged({0.9f, 0.9f, 0.9f, 0.5f});
        EXPECT_FALSE(Prefs().HasKey("NOTE-Color-R-note-ember"));
    }

    // From here on the themes have templates to build a preview from, so clicking a cell gives the
    // list a theme object that can take a tint.
    game::RegisterSkinTemplates();
    list->OnCellClick(1);
    Frames(3);
    // The lines below use the preview, so a missing theme stops the test before a null pointer is
    // followed.
    ASSERT_NE(list->Theme(), nullptr);
    list->OnNoteColorChanged({0.5f, 0.6f, 0.7f, 0.2f});
    EXPECT_EQ(game::PlayerDataStore::GetNoteColor("note-ice"), (Color{0.5f, 0.6f, 0.7f, 1.0f}));
    // The change went to note-ice, the theme on show, and left the other theme untinted.
    EXPECT_EQ(game::PlayerDataStore::GetNoteColor("note-ember"), Color::White());
    const auto renderers = list->PreviewObject()->GetComponentsInChildren<gfx::SpriteRenderer>(true);
    // With no renderers the loop below would pass without checking anything.
    ASSERT_FALSE(renderers.empty());
    for (auto* r : renderers)
        EXPECT_EQ(r->color, (Color{0.5f, 0.6f, 0.7f, 1.0f})) << "alpha is the renderer's own";
    // Back on the default theme the picker has to hide again, not just start hidden.
    list->OnCellClick(0);
    Frames(3);
    EXPECT_FALSE(pickerObject->activeSelf());
}

// With neither defaults nor a collection the list still finishes its start-up. It then has no
// cells, and the current cell stays at -1, so code that uses currentCell as an index has to check
// it first.
TEST_F(PickerListsTest, APlainCustomObjectListHasNoCollectionAndStaysEmpty) {
    auto* list = MakeList<game::CustomObjectListController>("healthbar-", {});
    list->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_TRUE(list->isInitialized);
    EXPECT_TRUE(list->cells.empty());
    EXPECT_EQ(list->currentCell, -1);
}

// The configured ids are split at commas and compared as they stand. The second entry keeps its
// leading space and so matches no character, "captain" differs from "Captain" by its first letter,
// and "nobody" has no entry in the grid, which does no harm.
TEST_F(PickerListsTest, TheCharacterTestGridUnlocksTheConfiguredIdsExactly) {
    auto config = std::make_shared<game::CharacterConfig>();
    config->characterData = {
        {"hero", "", {"tutorial", "lantern-walk"}}, {"blaze", "", {"paper-kites"}}, {"Captain", "", {}}};
    GameConfig::DEFAULT_UNLOCKED_CHARACTER_IDS = "hero, blaze,captain,nobody";
    GameObject* go = GameObject::Create("Grid");
    auto* grid = go->AddComponent<game::ListCharacterController>();
    grid->characterConfig = config;
    grid->LoadListCharacter();
    EXPECT_TRUE(PlayerDataStore::IsCharacterIdUnlocked("hero"));
    EXPECT_FALSE(PlayerDataStore::IsCharacterIdUnlocked("blaze")) << "' blaze' is another id";
    EXPECT_FALSE(PlayerDataStore::IsCharacterIdUnlocked("Captain")) << "ids keep their letter case";
    // With two ads required, a song cannot count as open merely because nothing has to be watched.
    // The tutorial is open for hero all the same, and the second song is not.
    GameConfig::NUM_ADS_TO_UNLOCK_SONG = 2;
    EXPECT_TRUE(PlayerDataStore::IsCharacterTestSongUnlocked("tutorial", "hero"));
    EXPECT_FALSE(PlayerDataStore::IsCharacterTestSongUnlocked("lantern-walk", "hero"));
}

// Ads left is the required count less the watches, held at zero from below: 2 - 5 = -3 becomes 0,
// and so does a required count of -2.
TEST_F(PickerListsTest, TheSongPanelSkipsMissingSongsAndNeverShowsNegativeAdsLeft) {
    EXPECT_EQ(game::CharacterDetailUI::AdsLeft(2, 0), 2);
    EXPECT_EQ(game::CharacterDetailUI::AdsLeft(2, 5), 0);
    EXPECT_EQ(game::CharacterDetailUI::AdsLeft(-2, 0), 0);

    game::EnsureRunServices();
    GameObject* go = GameObject::Create("Panel");
    auto* panel = go->AddComponent<game::CharacterDetailUI>();
    panel->container = GameObject::Create("Container");
    panel->listSongContainer = GameObject::Create("Songs");
    GameObject* cardObject = GameObject::Create("Card");
    auto* card = cardObject->AddComponent<game::CharacterTestSongUI>();
    card->txtInfo = GameObject::Create("Info", cardObject->transform())->AddComponent<ui::Text>();
    // This card serves as the pattern for the panel's cards, so it is kept out of sight itself.
    cardObject->SetActive(false);
    panel->songUIPrefab = card;
    GameConfig::NUM_ADS_TO_UNLOCK_SONG = -2; // a bad remote value
    // Three ids, the first of them absent from the catalogue, so two cards are expected, in the
    // order the character lists its songs.
    const game::CharacterData data{"night", "", {"missing", "tutorial", "paper-kites"}};
    panel->Show(3, data);
    Frames(1);
    // Kept for the end of the test, where the first card is compared by address with the one found
    // after the second Show.
    auto children = panel->listSongContainer->transform()->children();
    ASSERT_EQ(children.size(), 2u) << "the song missing from the catalogue is skipped";
    auto* first = children[0]->gameObject()->GetComponent<game::CharacterTestSongUI>();
    EXPECT_EQ(first->song.id, "tutorial");
    EXPECT_TRUE(first->unlocked) << "no ads required";
    EXPECT_EQ(first->adsLeft, 0);
    // This is the text a count of -2 would give if it reached the label unclamped.
    EXPECT_NE(first->txtInfo->text(), "x-2");
    // The same character again keeps its cards.
    panel->Hide();
    // Hiding must not throw the cards away. Showing the same character has to find them again and
    // make the container active.
    panel->Show(3, data);
    Frames(1);
    EXPECT_EQ(panel->listSongContainer->transform()->children()[0], children[0]);
    EXPECT_TRUE(panel->container->activeSelf());
}

// A disc picture is found by looking for the fragments of listId inside the song id, in list
// order. "paper-kites" contains both "kite" and "paper", and "kite" stands first, so it gets
// a.png. "tutorial" contains none of them and falls back to the first picture.
TEST_F(PickerListsTest, DiscPicturesAndWeaponNamesComeFromTheirIds) {
    GameObject* go = GameObject::Create("Discs");
    auto* discs = go->AddComponent<game::SongDiscAvatar>();
    discs->listId = {"kite", "paper", "walk"};
    // Pictures pair with the fragments by position, so the two lists must keep the same length and
    // order.
    discs->listAvatar = {"a.png", "b.png", "c.png"};
    EXPECT_EQ(discs->getAvatar("paper-kites"), "a.png") << "the earlier fragment wins";
    EXPECT_EQ(discs->getAvatar("lantern-walk"), "c.png");
    EXPECT_EQ(discs->getAvatar("tutorial"), "a.png");

    GameObject* model = GameObject::Create("gun-1");
    auto* weapon = model->AddComponent<game::WeaponProperty>();
    // The shown name is the object's name with the dash turned into a space. The id, checked
    // further down, keeps the dash.
    EXPECT_EQ(weapon->weaponName(), "gun 1");
    EXPECT_EQ(weapon->scale, 1.0f);
    EXPECT_EQ(weapon->offsetPosition, (Vec3{}));
    EXPECT_EQ(weapon->offsetRotation, (Vec3{}));
    EXPECT_EQ(weapon->offsetScale, (Vec3{1, 1, 1}));
    auto* cell = GameObject::Create("Cell")->AddComponent<game::WeaponSelectCell>();
    cell->gLock = GameObject::Create("Lock");
    // The cell gets no list here, so its id and name can come only from the model, and the click
    // at the end has nothing to report to.
    cell->Init(nullptr, model);
    EXPECT_EQ(cell->GetId(), "gun-1");
    EXPECT_EQ(cell->GetDisplayName(), "gun 1");
    // The first flag is the lock; it sets isLock and shows the lock object.
    cell->UpdateStatus(true, false, false);
    EXPECT_TRUE(cell->isLock);
    EXPECT_TRUE(cell->gLock->activeSelf());
    cell->OnClick(); // no list: nothing happens
}
} // namespace

// Entries are tried in order and the first with exactly the same song id is returned, so the
// second "tutorial" entry is never reached. An entry with no offsets still counts as found. The
// common offsets are used only when no entry matches, as for an empty id or another letter case.
TEST(CharacterDataOffsets, TheFirstEntryForTheSongWinsElseTheCommonOnes) {
    game::CharacterData data{"hero", "", {}};
    data.commonInstOffsets = {0, 0, 0, 0};
    data.instOffsets = {{"tutorial", {1, 2, 3, 4}}, {"tutorial", {9, 9, 9, 9}}, {"lantern-walk", {}}};
    EXPECT_EQ(data.GetInstOffsets("tutorial"), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(data.GetInstOffsets("lantern-walk").empty()) << "an entry of its own, even an empty one";
    EXPECT_EQ(data.GetInstOffsets("Tutorial"), data.commonInstOffsets) << "ids match exactly";
    EXPECT_EQ(data.GetInstOffsets(""), data.commonInstOffsets);
}

namespace {

// No call tells the list that the collection has changed. It has to notice the replaced collection
// by itself within a frame, list it again and keep the selection on the same item rather than on
// the same index.
TEST_F(PickerListsTest, ACharacterListShowsTheCollectionThatADownloadPutInPlace) {
    auto* selection = game::SelectedCharacterResource::Instance();
    // The selection object is shared by the whole process, so its collection is kept here and put
    // back on the last line.
    const auto held = selection->heroes;
    auto packaged = std::make_shared<game::CharacterResourceCollection>();
    packaged->name = "heroes";
    packaged->characterResources = {{}, {}};
    packaged->characterResources[0].id = "default-hero";
    packaged->characterResources[1].id = "hero-night";
    selection->heroes = packaged;
    auto* list = MakeList<game::CharacterResourceCollectionController>("", {"default-hero"});
    // Name and collection path are set while the list is still inactive, before it builds its
    // cells.
    list->gameObject()->name = game::CharacterResourceCollectionController::HERO_LIST;
    list->collectionResourcePath = "characters/collections/heroes";
    PlayerDataStore::UnlockCharacter("", "hero-night", 1);
    list->gameObject()->SetActive(true);
    Frames(1);
    // Makes hero-night, at index 1, the current cell before the collection is replaced.
    list->OnCellClick(1);
    ASSERT_EQ(list->cells.size(), 2u);

    // A separate object, as a finished download would supply. Changing the packaged collection in
    // place would not test the replacement.
    auto downloaded = std::make_shared<game::CharacterResourceCollection>(*packaged);
    // The new item goes in at index 1 and pushes hero-night from 1 to 2, so a list that kept the
    // old index would end up on hero-sky.
    downloaded->characterResources.insert(downloaded->characterResources.begin() + 1,
                                          game::CharacterResource{});
    downloaded->characterResources[1].id = "hero-sky";
    selection->heroes = downloaded;
    Frames(1);
    ASSERT_EQ(list->cells.size(), 3u);
    EXPECT_EQ(list->cells[1].characterModel, "hero-sky");
    // The item whose details were up is still the current one, at its new place.
    ASSERT_EQ(list->currentCell, 2);
    EXPECT_EQ(list->cells[2].characterModel, "hero-night");
    // One more frame with nothing changed must not build or append the rows again.
    Frames(1);
    EXPECT_EQ(list->cells.size(), 3u) << "listed once";
    selection->heroes = held;
}

} // namespace
