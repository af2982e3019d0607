// The food mode in the real "GameFood" scene: plates opened, won and eaten by touches on them,
// the mode's own player singing and eating, each plate's stage made small behind it with its
// opponent in the plate, the dish a stage names or else one chosen by the opponent's colour, each
// plate's worth kept with the plate, eating held to the maximum, a failed stage download that
// closes the plate again, and a catalogue with no song to deal.

#include "GameSceneFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/KeyCode.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/AllModLoader.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/RevivalOfferPanel.h"
#include "game/modes/food/FoodGameController.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"
#include "game/songs/Singer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace game::test {
namespace {

class FoodPlayTest : public GameSceneTest {
protected:
    FoodGameController* Food() const { return dynamic_cast<FoodGameController*>(Controller()); }
    Disk* Plate(int i) const { return Food() ? Food()->disks[static_cast<std::size_t>(i)].Get() : nullptr; }

    // The mode select's road: the mode written, the scene loaded; then the intro to its end.
    void StartFood() {
        LevelController::Instance()->gameMode = GameMode::Food;
        ASSERT_TRUE(engine::SceneManager::LoadScene("GameFood"));
        ASSERT_TRUE(RunUntil([this] { return Food() && Food()->isReadyForInput; }, 1200));
        ASSERT_EQ(Food()->disks.size(), 3u);
    }
    // A short song the automatic play wins.
    void WriteShortSong(const std::string& rivalFields = {}, const std::string& stageFields = {},
                        std::vector<std::pair<std::string, std::string>> files = {}) {
        FixtureSong song;
        song.files = std::move(files);
        for (int i = 0; i < 4; ++i) song.notes.push_back({1000 + 400 * i, i % 4});
        song.notes.push_back({1200, 1, 0, false});
        song.seconds = 4.0;
        song.rivalFields = rivalFields;
        song.stageFields = stageFields;
        WriteSong(song);
    }
    bool Win(int i) {
        Disk* plate = Plate(i);
        return plate && Click(plate->gameObject()) && RunUntil([plate] { return plate->hasFood(); }, 2400) &&
               !Food()->currentDisk;
    }
    bool Eat(int i) {
        Disk* plate = Plate(i);
        return plate && Click(plate->gameObject()) && RunUntil([plate] { return !plate->hasFood(); }, 120) &&
               RunUntil([this] { return Food()->isReadyForInput; }, 900);
    }
    float Health() const { return Controller()->healthBar->currentHealth; }
};

TEST_F(FoodPlayTest, EachPlateKeepsTheWorthOfItsOwnSongAndOnlyEatingHeals) {
    WriteShortSong();
    GameConfig::IS_AUTO_PLAY = true;
    StartFood();
    // The first deal ends on hard (deals 0, 1, 2 cycle easy, normal, hard); the next is easy.
    ASSERT_TRUE(Win(0));
    EXPECT_FLOAT_EQ(Health(), 15.0f) << "hits heal nothing";
    ASSERT_TRUE(Win(1));
    ASSERT_TRUE(Plate(0)->food && Plate(1)->food);
    const int hard = Plate(0)->food->health, easy = Plate(1)->food->health;
    EXPECT_EQ(hard - easy, 2);
    EXPECT_EQ(easy, 0 + static_cast<int>(Controller()->GetSpeedRate()) + 3);

    // While a song plays, a plate with its dish neither opens nor is eaten.
    ASSERT_TRUE(Click(Plate(2)->gameObject()));
    ASSERT_TRUE(RunUntilPlaying(1200));
    ASSERT_TRUE(Click(Plate(0)->gameObject()));
    Frames(30);
    EXPECT_TRUE(Plate(0)->hasFood());
    EXPECT_EQ(Food()->currentDisk.Get(), Plate(2));
    ASSERT_TRUE(RunUntil([this] { return Plate(2)->hasFood(); }, 2400));

    // The first plate's dish is worth what its own song made it, after two other stages since.
    const float before = Health();
    ASSERT_TRUE(Eat(0));
    EXPECT_FLOAT_EQ(Health(), before + static_cast<float>(hard));
    EXPECT_TRUE(Plate(0)->canOpen());
    EXPECT_EQ(DataTransaction::Instance()->totalDisk, 1);
}

// Each plate's stage stands behind the play at three eighths of its size, its hero replaced by
// the scene's player, its opponent standing in the opened plate; the view keeps the mode's width
// even when the stage asks for another. The dish then flies into the player, who steps aside
// while the eating clip plays.
TEST_F(FoodPlayTest, ThePlatesStageIsSmallBehindTheModesOwnPlayerWhoSingsAndEats) {
    WriteShortSong("", R"("cameraWidth":5)");
    GameConfig::IS_AUTO_PLAY = true;
    StartFood();
    Singer* player = Food()->defaultPlayer.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->gameObject()->activeInHierarchy()) << "the player waits by the plates";
    engine::gfx::Camera* camera = Controller()->mainCamera.Get();
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Click(Plate(i)->gameObject()));
        ASSERT_TRUE(RunUntil([this] { return Controller()->mapData && Controller()->IsLoadDone(); }, 1200));
        MapData* stage = Controller()->mapData.Get();
        ASSERT_NE(stage, nullptr);
        EXPECT_FLOAT_EQ(stage->transform()->localScale().x, 0.375f);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 3.2f / std::min(camera->aspect(), 0.6f));

        EXPECT_EQ(stage->myPlayer.Get(), player);
        ASSERT_EQ(stage->myPlayers.size(), 1u);
        EXPECT_EQ(stage->myPlayers[0].Get(), player);
        engine::Transform* ownHero = stage->transform()->Find("hero");
        ASSERT_NE(ownHero, nullptr);
        EXPECT_FALSE(ownHero->gameObject()->activeSelf());

        engine::Ref<Singer> rival(stage->opPlayer.Get());
        ASSERT_TRUE(rival);
        EXPECT_TRUE(rival->gameObject()->activeInHierarchy());
        EXPECT_EQ(rival->transform()->parent(), player->transform()->parent());
        EXPECT_EQ(rival->GetSortingOrder(), 21);
        const engine::Vec2 plate =
            engine::ui::RectTransform::Ensure(Plate(i)->gameObject())->GetScreenRect().Center();
        const engine::Vec3 at = camera->WorldToScreenPoint(rival->transform()->position());
        EXPECT_NEAR(at.x, plate.x, 0.5f);
        EXPECT_NEAR(at.y, plate.y - 0.2f * camera->pixelsPerUnit(), 0.5f);

        ASSERT_TRUE(RunUntil([player] { return player->currentPose.rfind("Sing", 0) == 0; }, 1200))
            << "the scene's player sings the plate's notes";
        ASSERT_TRUE(RunUntil([this, i] { return Plate(i)->hasFood(); }, 2400));
        Frames(1);
        EXPECT_FALSE(rival) << "the beaten opponent goes with its stage";
        EXPECT_TRUE(player->gameObject()->activeInHierarchy());
    }

    engine::ui::Image* dish = Plate(0)->sprFood.Get();
    engine::Vec3 last{};
    bool stepsAside = false;
    ASSERT_TRUE(Click(Plate(0)->gameObject()));
    ASSERT_TRUE(RunUntil(
        [&] {
            if (dish->gameObject()->activeSelf()) last = dish->transform()->position();
            stepsAside = !player->gameObject()->activeSelf();
            return stepsAside;
        },
        120));
    const auto* body = player->GetSpriteObject()->GetComponent<engine::gfx::SpriteRenderer>();
    const engine::Rect b = body->bounds();
    const engine::Vec3 low = camera->WorldToScreenPoint({b.x, b.y, 0});
    const engine::Vec3 high = camera->WorldToScreenPoint({b.x + b.width, b.y + b.height, 0});
    EXPECT_TRUE(last.x >= low.x && last.x <= high.x && last.y >= low.y && last.y <= high.y)
        << "the dish ended at (" << last.x << ", " << last.y << "), the player is (" << low.x << ", " << low.y
        << ") to (" << high.x << ", " << high.y << ")";
    ASSERT_TRUE(RunUntil([this] { return Food()->isReadyForInput; }, 900));
    EXPECT_TRUE(player->gameObject()->activeInHierarchy());
}

// A stage that changes during the song hands its next stage's singers to the game: the scene's
// player keeps singing, the next stage shows at the plate's stage size, and its opponent takes the
// place of the last one in the plate.
TEST_F(FoodPlayTest, AStageThatChangesDuringTheSongKeepsTheScenesPlayerAndOneOpponentInThePlate) {
    FixtureSong song;
    for (int i = 0; i < 8; ++i) song.notes.push_back({1000 + 400 * i, i % 4});
    song.seconds = 5.0;
    song.stageComponents =
        R"({"type":"AllModLoader","listMapId":[{"time":0,"mapId":"s0"},{"time":1.5,"mapId":"s1"}]})";
    for (const std::string id : {"s0", "s1"})
        song.files.emplace_back(
            "maps/" + id,
            R"({"name":")" + id + R"(","components":[{"type":"MapData","characters":)" + R"({"myPlayer":")" +
                id + R"(-hero","opPlayer":")" + id + R"("}}],"children":[)" + R"({"name":")" + id +
                R"(","components":[{"type":"Character"}],)" + R"("children":[{"name":"sprite"}]},{"name":")" +
                id + R"(-hero","components":[{"type":"Character","isHeroPrefab":true}],)" +
                R"("children":[{"name":"sprite"}]}]})");
    WriteSong(song);
    GameConfig::IS_AUTO_PLAY = true;
    StartFood();
    Singer* player = Food()->defaultPlayer.Get();
    ASSERT_TRUE(Click(Plate(0)->gameObject()));
    ASSERT_TRUE(RunUntilPlaying(1200));
    MapData* stage = Controller()->mapData.Get();
    AllModLoader* loader = stage->allModLoader->GetComponent<AllModLoader>();
    ASSERT_TRUE(RunUntil([&] { return loader->CurrentIndex() == 1 && !loader->IsSwitching(); }, 600));

    EXPECT_EQ(stage->myPlayer.Get(), player);
    engine::GameObject* shown = loader->GetCurrentMap()->map.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->transform()->localScale().x, 0.375f);
    engine::Transform* ownHero = shown->transform()->Find("s1-hero");
    ASSERT_NE(ownHero, nullptr);
    EXPECT_FALSE(ownHero->gameObject()->activeSelf());
    std::vector<std::string> standing;
    for (engine::Transform* child : player->transform()->parent()->children())
        if (child->gameObject() != player->gameObject()) standing.push_back(child->gameObject()->name);
    EXPECT_EQ(standing, std::vector<std::string>{"s1"});
}

TEST_F(FoodPlayTest, AStagesOwnDishElseTheOpponentsColourChoosesAndAStageWithoutOneStillServesADish) {
    const char* red = R"("isCustomHealthBarColor":true,"healthBarColor":{"r":1,"g":0.2,"b":0.3,"a":1})";
    const std::vector<std::pair<std::string, std::string>> ownDish = {
        {"foods/fixture-dish", R"({"foodImage":"sprites/foods/mooncake.png","weight":1,"health":99,)"
                               R"("color":{"r":0,"g":0,"b":1,"a":1}})"}};
    const struct {
        const char* rivalFields;
        const char* stageFields;
        const char* image; // empty: any dish of the list
        bool withOwnDish = false;
    } rows[] = {
        // The stage's own dish wins over the colour rule.
        {red, R"("food":"foods/fixture-dish")", "sprites/foods/mooncake.png", true},
        // A dish that is not there: the colour rule.
        {red, R"("food":"foods/no-such-dish")", "sprites/ui/icon_heart.png"},
        {R"("isCustomHealthBarColor":true,"healthBarColor":{"r":1,"g":0.2,"b":0.3,"a":1})", "",
         "sprites/ui/icon_heart.png"},
        {R"("isCustomHealthBarColor":true,"healthBarColor":{"r":0.3,"g":0.5,"b":1,"a":1})", "",
         "sprites/ui/ball.png"},
        {R"("isCustomHealthBarColor":true,"healthBarColor":{"r":1,"g":0.9,"b":0.2,"a":0.1})", "",
         "sprites/ui/icon_star.png"},
        {R"("isCustomHealthBarColor":true,"healthBarColor":{"r":0.9,"g":0.5,"b":0.1,"a":1})", "",
         "sprites/ui/icon_coin.png"},
        {"", "", ""},
        // No opponent at all.
        {"", R"("characters":{"myPlayer":"hero","myPlayers":["hero"]})", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.rivalFields) + row.stageFields);
        WriteShortSong(row.rivalFields, row.stageFields,
                       row.withOwnDish ? ownDish : std::vector<std::pair<std::string, std::string>>{});
        StartFood();
        ASSERT_TRUE(Click(Plate(0)->gameObject()));
        ASSERT_TRUE(RunUntil([this] { return Controller()->IsLoadDone(); }, 1200));
        ASSERT_TRUE(Plate(0)->food.has_value());
        // Whatever a dish file says, a dish is worth what its song asked.
        EXPECT_EQ(Plate(0)->food->health, Food()->FoodHealthValue());
        if (*row.image) {
            EXPECT_EQ(Plate(0)->food->foodImage, row.image);
        } else {
            bool listed = false;
            for (const game::Food& dish : Food()->listFoodDefault.list)
                listed |= dish.foodImage == Plate(0)->food->foodImage;
            EXPECT_TRUE(listed);
        }
    }
}

TEST_F(FoodPlayTest, EatingIsHeldToTheMaximum) {
    WriteShortSong();
    GameConfig::IS_AUTO_PLAY = true;
    StartFood();
    ASSERT_TRUE(Win(0));
    HealthBar* bar = Controller()->healthBar.Get();
    bar->SetPlayerHealth(bar->MAX_HEALTH - 1.0f);
    ASSERT_TRUE(Eat(0));
    EXPECT_FLOAT_EQ(bar->currentHealth, bar->MAX_HEALTH);
}

TEST_F(FoodPlayTest, AStageThatCannotBeHadClosesThePlateAgainAndTheRunGoesOn) {
    WriteShortSong();
    StartFood();
    Plate(0)->song.id = "not-on-this-device";
    Plate(0)->song.isIncludeInBuild = false;
    ASSERT_TRUE(Click(Plate(0)->gameObject()));
    ASSERT_TRUE(RunUntil([this] { return Plate(0)->isOpen(); }, 30));
    ASSERT_TRUE(RunUntil([this] { return !Plate(0)->isOpen(); }, 1200));
    EXPECT_FALSE(Food()->currentDisk);
    EXPECT_TRUE(Plate(0)->canOpen());
    // Once the loading cover has gone, another plate opens.
    ASSERT_TRUE(RunUntil([] { return !SceneLoading::Instance()->IsShown(); }, 300));
    Frames(60);
    ASSERT_TRUE(Click(Plate(1)->gameObject()));
    EXPECT_TRUE(RunUntil([this] { return Food()->currentDisk.Get() == Plate(1); }, 30));
}

// The revive is offered at once (no game-over screen first); a revival by ad gives 30 health, not
// the maximum of 100, and the same excerpt goes on.
TEST_F(FoodPlayTest, ARevivalGivesThirtyHealthWhateverTheMaximum) {
    engine::services::PlaceholderAdsSdk::Instance().Reset();
    engine::services::PlaceholderAdsSdk::Instance().outcome = engine::services::AdOutcome::SHOWN;
    AdsManager::Instance().ResetForTests();
    AdsManager::Instance().Init(true);
    // An experienced player: the offer asks for an ad. Put back however the test ends.
    struct Restore {
        ~Restore() {
            GameConfig::TIME_PLAY_SONG_FREE_REVIVAL = 5;
            PlayerDataStore::IsFreeRevivalUsed = false;
            GameConfig::REPLAY_DIALOG_TYPE = 0;
        }
    } restore;
    GameConfig::TIME_PLAY_SONG_FREE_REVIVAL = -1;
    PlayerDataStore::IsFreeRevivalUsed = true;
    GameConfig::REPLAY_DIALOG_TYPE = 1;
    FixtureSong song;
    for (int i = 0; i < 60; ++i) song.notes.push_back({600 + 100 * i, i % 4});
    song.seconds = 8.0;
    WriteSong(song);
    GameConfig::IS_AUTO_PLAY = false;
    StartFood();
    ASSERT_TRUE(Click(Plate(0)->gameObject()));
    ASSERT_TRUE(RunUntilPlaying(1200));
    RevivalOfferPanel* offer = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            offer = RevivalOfferPanel::ins.Get();
            return offer && offer->IsShown();
        },
        1800));
    PressKey(engine::input::KeyCode::R);
    GameController* gc = Controller();
    ASSERT_TRUE(RunUntil([gc] { return gc->isPlaying(); }, 900));
    EXPECT_FLOAT_EQ(gc->healthBar->MAX_HEALTH, 100.0f);
    EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, 30.0f);
    EXPECT_EQ(Food()->currentDisk.Get(), Plate(0));
}

TEST_F(FoodPlayTest, WithNoSongToDealTheRunSaysSoAndLeadsHome) {
    WriteShortSong();
    for (Song& song : LevelController::Instance()->listSongBase) song.IsOnline = true;
    StartFood();
    engine::GameObject* notice = engine::GameObject::Find("NoFoodSongs");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(Plate(0)->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Click(engine::GameObject::Find("NoFoodSongsHome")));
    EXPECT_TRUE(RunUntil([this] { return ActiveScene() == "Home"; }, 120)) << ActiveScene();
}

} // namespace
} // namespace game::test
