// Stage clip events in the real "Game" scene: a stage's director animator, cued by a timed stage
// rule, fires named events that its AnimationTool turns into operations on the running game.

#include "../../engine/res/LogCapture.h"
#include "GameSceneFixture.h"
#include "engine/anim/Animator.h"
#include "game/songs/LevelController.h"
#include "game/songs/NoteMappingData.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace game::test {
namespace {

// Event times count from the moment the director is cued, 1 s into the song. The tests read the
// state at about 0.7 s and again after 1.4 s, which leaves room for event offsets of up to 0.2 s
// used here.
class StageEventsTest : public GameSceneTest {
protected:
    // Plays a stage whose director fires `events` 1 s into the song; stops just before them.
    void PlayUpToEvents(const std::string& events, const std::string& stageFields = "",
                        const std::string& stageChildren = "", GameMode mode = GameMode::FreePlay) {
        FixtureSong song;
        song.seconds = 5.0;
        song.stageFields = stageFields;
        song.stageChildren = stageChildren;
        AddStageDirector(song, events);
        WriteSong(song);
        StartSong(GameDifficulty::normal, mode);
        ASSERT_TRUE(RunUntil(
            [this] {
                // There is no controller until the scene is up, and the music time is asked for
                // only once the song is playing, hence the order of the conditions.
                GameController* gc = Controller();
                return gc && gc->isPlaying() && gc->musicController->GetCurrentTimePlay() > 0.7f;
            },
            900));
    }
    // Steps past the events.
    void RunPastEvents() {
        ASSERT_TRUE(
            RunUntil([this] { return Controller()->musicController->GetCurrentTimePlay() > 1.4f; }, 200));
    }
    float Health() const { return Controller()->healthBar->currentHealth; }
};

// The ratio of 0.5 scales damage only, after the swap has turned the sign. Unswapped, -10 costs 5;
// swapped, it becomes a heal of the full 10, while a heal of 4 becomes damage of 2. The
// main-player event works in whole points: -3 x 0.5 = -1.5 is cut to -1. For the floor, -100 would
// empty the bar, but the stage's minimum of 3 remains.
TEST_F(StageEventsTest, HeroHealthFollowsTheSideTheDamageRatioAndTheFloor) {
    const struct {
        const char* name;
        const char* events;
        bool swap;
        float expected; // change of health, or the health left when `floor`
        bool floor;
    } cases[] = {
        {"hurt, ratio 0.5", R"({"time":0,"function":"ChangeHeroHealth","float":-10})", false, -5, false},
        {"hurt, swapped: heals", R"({"time":0,"function":"ChangeHeroHealth","float":-10})", true, 10, false},
        {"heal, swapped: hurts at the ratio", R"({"time":0,"function":"ChangeHeroHealth","float":4})", true,
         -2, false},
        {"an int is read as the number", R"({"time":0,"function":"ChangeHeroHealth","int":-4})", false, -2,
         false},
        {"whole points: truncated", R"({"time":0,"function":"ChangeMainPlayerHealth","int":-3})", false, -1,
         false},
        {"floor of the stage", R"({"time":0,"function":"ChangeHeroHealthHasMinHp","float":-100})", false, 3,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row before its song starts, since the value stays on the singleton from the
        // row before.
        LevelController::Instance()->isSwapCharacter = c.swap;
        PlayUpToEvents(c.events, R"("mapDataConfig":{"heroDamageReceivedRatioNormal":0.5},)"
                                 R"("minHPRemainWhenEnemyDamage":3)");
        const float before = Health();
        RunPastEvents();
        if (c.floor)
            EXPECT_FLOAT_EQ(Health(), c.expected);
        else
            EXPECT_FLOAT_EQ(Health() - before, c.expected);
    }
}

// The share is taken from the current health, not from the maximum: with 50 left, 0.1 would leave
// 45. The swap turns the positive value into a loss.
TEST_F(StageEventsTest, HealthByFractionTakesTheSwappedSideDownByAShareOfWhatIsLeft) {
    LevelController::Instance()->isSwapCharacter = true;
    PlayUpToEvents(R"({"time":0,"function":"ChangeHeroHealthPercent","float":0.1})");
    const float before = Health();
    RunPastEvents();
    EXPECT_NEAR(Health(), before * 0.9f, 1e-4f);
}

TEST_F(StageEventsTest, GuardedHealthEventsLeaveAModeWithItsOwnHealthAlone) {
    // A challenge played by the character-test rules: the stage is the song's, the health is not.
    LevelController::Instance()->gameModeChallenge = GameMode::CharacterTest;
    // ChangeMainPlayerHealth appears with an int and with a float so that both forms are held to
    // the guard. The zoom event is the control: without it, unchanged health could also mean that
    // no event fired at all.
    PlayUpToEvents(R"({"time":0,"function":"ChangeHeroHealth","float":-6},)"
                   R"({"time":0,"function":"ChangeHeroHealthPercent","float":-0.5},)"
                   R"({"time":0,"function":"ChangeMainPlayerHealth","int":-3},)"
                   R"({"time":0,"function":"ChangeMainPlayerHealth","float":-3},)"
                   R"({"time":0.1,"function":"SetMapZoom","string":"1:0"})",
                   "", "", GameMode::Challenge);
    const float before = Health();
    const float scale = Controller()->mapData->transform()->localScale().x;
    RunPastEvents();
    EXPECT_FLOAT_EQ(Health(), before);
    // The zoom value is relative to the present scale: 1 adds the whole scale again and doubles
    // it.
    EXPECT_NEAR(Controller()->mapData->transform()->localScale().x, scale * 2, 1e-4f)
        << "the unguarded events still reach the game";
}

// The number is read from the player's point of view: 1 is the side being played, 2 and -1 are the
// other side, and 0 is the partner. With the swap the player sings as the rival, so 1 then gives
// "rival".
TEST_F(StageEventsTest, FocusNamesThePlayersSideTheOtherSideOrThePartner) {
    const struct {
        int who;
        bool swap;
        const char* focused; // name of the focused singer
    } cases[] = {{1, false, "hero"},
                 {2, false, "rival"},
                 {-1, false, "rival"},
                 {1, true, "rival"},
                 {0, false, "Partner"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.who) + (c.swap ? " swapped" : ""));
        LevelController::Instance()->isSwapCharacter = c.swap;
        PlayUpToEvents(
            R"({"time":0,"function":"FocusCharacter","int":)" + std::to_string(c.who) + "}",
            R"("characters":{"myPlayer":"hero","opPlayer":"rival","myPlayers":["hero"],)"
            R"("opPlayers":["rival"],"partnerPlayer":"Partner","partnerPlayers":["Partner"]})",
            R"({"name":"Partner","position":{"x":0,"y":0.5,"z":0},"components":[{"type":"Character"}],)"
            R"("children":[{"name":"sprite"}]})");
        // The chart has no notes, so nothing else moves the focus.
        Controller()->focusedCharacter = {};
        RunPastEvents();
        // The focus was emptied just before the events, so a singer found here was put there by
        // the event.
        Singer* focused = Controller()->focusedCharacter.Get();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->gameObject()->name, c.focused);
    }
}

TEST_F(StageEventsTest, PairsAndRangesReadAPointAsDecimalWhateverTheLocaleAndMalformedOnesChangeNothing) {
    // A comma-decimal locale, where one is installed, must not change how stage data reads.
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    restest::LogCapture log;
    // Only the first event is well formed. The others fail in different ways: a comma as the
    // decimal sign, which the German locale itself would accept, a range with only one end, a
    // letter in place of a number, and text that is no pair at all.
    PlayUpToEvents(R"({"time":0,"function":"SetMapZoom","string":"0.5:0"},)"
                   R"({"time":0,"function":"ChangeScrollSpeed","string":"1,5:0"},)"
                   R"({"time":0,"function":"RandomPosition","string":"1,2,3"},)"
                   R"({"time":0,"function":"RandomRotation","string":"0,0,x:0,0,5"},)"
                   R"({"time":0.1,"function":"AddScrollSpeed","string":"oops"})");
    // The values are read before the events fire, so that the checks compare with the stage as it
    // was built.
    GameController* gc = Controller();
    const float scale = gc->mapData->transform()->localScale().x;
    const float speed = gc->boxSpeed;
    engine::Transform* director = gc->mapData->transform()->Find("Director");
    ASSERT_NE(director, nullptr);
    RunPastEvents();
    // The pair's 0.5 is added to 1, so the scale grows by half.
    EXPECT_NEAR(gc->mapData->transform()->localScale().x, scale * 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(gc->boxSpeed, speed) << "\"1,5:0\" is not a pair of numbers";
    EXPECT_FLOAT_EQ(director->localRotation(), 0.0f);
    EXPECT_FLOAT_EQ(director->localPosition().x, 0.0f);
    // Each rejected text has to appear in the log in quotes, so a stage author can find the bad
    // event.
    for (const char* text : {"'1,5:0'", "'1,2,3'", "'0,0,x:0,0,5'", "'oops'"})
        EXPECT_TRUE(log.Contains(text)) << text << " is reported";

    // Both ends of each range are equal, which makes the random pick predictable: x can only be
    // 1.5 and the angle only 30. The spaces around 2.25 also show that blanks next to a number are
    // accepted.
    PlayUpToEvents(R"({"time":0,"function":"RandomPosition","string":"1.5, 2.25 ,0:1.5,2.25,0"},)"
                   R"({"time":0,"function":"RandomRotation","string":"0,0,30:0,0,30"})");
    // Read in the frame it moved: the stage itself may move afterwards.
    director = Controller()->mapData->transform()->Find("Director");
    ASSERT_TRUE(RunUntil([director] { return director->localPosition().x != 0.0f; }, 200));
    const engine::Vec3 at = director->position();
    EXPECT_NEAR(at.x, 1.5f, 1e-3f);
    EXPECT_NEAR(at.y, 2.25f, 1e-3f);
    EXPECT_FLOAT_EQ(director->localRotation(), 30.0f);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    if (german) std::setlocale(LC_NUMERIC, "C");
}

TEST_F(StageEventsTest, UnknownNamesAndArgumentsOfTheWrongKindAreSkippedWithOneLine) {
    restest::LogCapture log;
    // SummonDragon is fired twice to show that an unknown name is reported once and not per event.
    // The two valid AddGameScore events stand at different times because their order matters for
    // the sum.
    PlayUpToEvents(R"({"time":0,"function":"SummonDragon","int":3},)"
                   R"({"time":0.05,"function":"SummonDragon","int":3},)"
                   R"({"time":0,"function":"AddGameScore","string":"lots"},)"
                   R"({"time":0.1,"function":"AddGameScore","int":40},)"
                   R"({"time":0.2,"function":"AddGameScore","float":1.5})");
    RunPastEvents();
    // With no notes the score starts at 0: adding 40 and then multiplying by 1.5 gives 60. The
    // other way round it would be 40.
    EXPECT_EQ(Controller()->score, 60)
        << "the int form adds, the float form multiplies; the text form is none";
    int dragon = 0;
    for (const std::string& line : log.Lines()) dragon += line.find("SummonDragon") != std::string::npos;
    EXPECT_EQ(dragon, 1);
    EXPECT_TRUE(log.Contains("'AddGameScore'"));
}

TEST_F(StageEventsTest, ChangeMyPlayerGivesThePlayersCharacterAnotherControllerAndAMissingOneChangesNothing) {
    FixtureSong song;
    song.seconds = 5.0;
    // Both singers start on "plain", so the opponent still showing it proves that the missing
    // controller did not clear the old one.
    song.singerArt = R"({"type":"Animator","controller":"controllers/plain"})";
    song.files = {{"controllers/plain", R"({"name":"plain","states":[{"name":"idle"}]})"},
                  {"controllers/party", R"({"name":"party","states":[{"name":"dance"}]})"}};
    AddStageDirector(song, R"({"time":0,"function":"ChangeMyPlayer","string":"controllers/party"},)"
                           R"({"time":0,"function":"ChangeOpponentPlayer","string":"controllers/missing"})");
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntil(
        [this] {
            GameController* gc = Controller();
            return gc && gc->isPlaying() && gc->musicController->GetCurrentTimePlay() > 1.4f;
        },
        900));
    // The animator sits somewhere below the singer and may be on an inactive child, which the
    // `true` includes. "none" keeps a missing animator or controller apart from a wrong one.
    auto controllerOf = [this](Singer* s) {
        auto* animator = s->gameObject()->GetComponentInChildren<engine::anim::Animator>(true);
        return animator && animator->controller() ? animator->controller()->name : std::string("none");
    };
    EXPECT_EQ(controllerOf(Controller()->mapData->myPlayer.Get()), "party");
    EXPECT_EQ(controllerOf(Controller()->mapData->opPlayer.Get()), "plain");
}

TEST_F(StageEventsTest, AStageObjectsClipsPlayItsOtherClipsByNameOrAtRandom) {
    FixtureSong song;
    song.seconds = 5.0;
    // The list for the random pick holds only "b", so the outcome of PlayRandomAnimation is
    // certain.
    song.stageChildren =
        R"({"name":"Kite","components":[{"type":"Animator","controller":"controllers/kite"},)"
        R"({"type":"AnimationController","animationClips":["b"]}]})";
    // The clips form a chain: "a" starts the random pick at 0.2 s, which gives "b", and "b" asks
    // for "c" by name 0.2 s later. "c" loops and has no events, so the state rests there and can
    // be read at any later time.
    song.files = {
        {"controllers/kite",
         R"({"clips":[{"name":"a","length":1,"events":[{"time":0.2,"function":"PlayRandomAnimation"}]},)"
         R"({"name":"b","length":1,"events":[{"time":0.2,"function":"PlayAnimation","string":"c"}]},)"
         R"({"name":"c","length":1,"loop":true}],)"
         R"("states":[{"name":"a","clip":"a"},{"name":"b","clip":"b"},{"name":"c","clip":"c"}]})"}};
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    engine::Transform* kite = Controller()->mapData->transform()->Find("Kite");
    ASSERT_NE(kite, nullptr);
    EXPECT_EQ(kite->gameObject()->GetComponent<engine::anim::Animator>()->GetCurrentStateName(), "c");
}

TEST_F(StageEventsTest, MappingNoteReplacesTheMatchingRunTimeRowsAppendsTheRestAndRemapsNotesToCome) {
    FixtureSong song;
    song.seconds = 5.0;
    // The note lies at 3000, after the last mapping event at about 1.2 s, so it is still ahead
    // when the rows change.
    song.notes = {{3000, 0}};
    song.stageFields = R"("noteMappingData":"mappings/base")";
    // The first file adds a row for id 1. The second has a row with the same id, tag and note
    // type, which takes that row's place, and one with id -2 that matches nothing and is appended.
    // The missing file must leave both rows as they are.
    song.files = {{"mappings/base", R"({"list":[]})"},
                  {"mappings/first", R"({"list":[{"id":1,"tag":"","noteType":0,"mappingTag":"old"}]})"},
                  {"mappings/second",
                   R"({"list":[{"id":1,"tag":"","noteType":0,"mappingTag":"new"},)"
                   R"({"id":-2,"mappingId":-2,"tag":"","noteType":0,"mappingTag":"kite"}]})"}};
    AddStageDirector(song, R"({"time":0,"function":"MappingNote","string":"mappings/first"},)"
                           R"({"time":0.1,"function":"MappingNote","string":"mappings/second"},)"
                           R"({"time":0.2,"function":"MappingNote","string":"mappings/missing"})");
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntil(
        [this] {
            GameController* gc = Controller();
            return gc && gc->isPlaying() && gc->musicController->GetCurrentTimePlay() > 1.4f;
        },
        900));
    const auto& runtime = Controller()->mapData->noteMappingData->listRuntime;
    // Two rows, not three: "new" took over the slot of "old" and kept its position, and "kite"
    // came after it.
    ASSERT_EQ(runtime.size(), 2u);
    EXPECT_EQ(runtime[0]->mappingTag, "new");
    EXPECT_EQ(runtime[1]->mappingTag, "kite");
    const auto& boxes = Controller()->musicController->levelData->boxes;
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().note_tag, "kite") << "the note still to come takes the new mapping";
}

} // namespace
} // namespace game::test
