// The player character's skills, the lucky-star boost and the stage rules in the real "Game"
// scene: the skill bar holds only the active skills and they act on the game and the health bar;
// the coin bonus multiplies the coins the result reads; the boost's star waits beside the health
// bar; a stage file's timed trigger and health ranges are read and run.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/audio/PlaySoundTrigger.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/AutoPlaySkill.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/gameplay/events/GameValueChangeEventHandler.h"
#include "game/gameplay/events/TimeMusicTrigger.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/progression/rewards/LuckyStarBoostItem.h"
#include "game/progression/rewards/LuckyStarItem.h"
#include "game/screens/PauseScreen.h"
#include "game/songs/MusicController.h"

#include <cmath>
#include <gtest/gtest.h>

namespace game::test {
namespace {

// Skills, boosts and automatic play are switched through static state that a game picks up as it
// starts or runs, so the tests set the hero and the flags before StartSong.
class SkillsAndBoostsInPlayTest : public GameSceneTest {
protected:
    void TearDown() override {
        // The flag is static and would otherwise carry over when a test ends while automatic play
        // is still acting.
        AutoPlaySkill::TRIGGERED_AUTO_PLAY = false;
        GameSceneTest::TearDown();
    }
    // Sets the type alone and leaves the other fields at their defaults; a test that needs a
    // duration or a factor fills it in on the result.
    static SkillAsset Skill(const char* type) {
        SkillAsset s;
        s.type = type;
        return s;
    }
    // The packaged default hero, carrying `skills`.
    static void UseHeroWith(std::vector<SkillAsset> skills) {
        SelectedCharacterResource* roles = SelectedCharacterResource::Instance();
        // The resource is copied before its skills are replaced, so the one the current hero holds
        // keeps its own list. Replacing the whole list also means that repeated calls in a loop do
        // not pile skills up.
        auto resource = std::make_shared<CharacterResource>(roles->Hero()->Resource());
        resource->skills = std::move(skills);
        roles->SetHero(SelectedCharacter::CreateHero(resource));
    }
    FixtureSong Song(double seconds) {
        FixtureSong song;
        // Notes come every 500 ms from 1000 ms, stopping short of the last half second. Song(4.0)
        // gives 1000, 1500, 2000, 2500 and 3000 ms in lanes 2, 3, 0, 1 and 2; a song of 1.5 s or
        // less gets none.
        for (int ms = 1000; ms < seconds * 1000 - 500; ms += 500) song.notes.push_back({ms, (ms / 500) % 4});
        song.seconds = seconds;
        return song;
    }
};

TEST_F(SkillsAndBoostsInPlayTest, TheBarShowsOnlyActiveSkillsWhileSkillsAreOn) {
    struct Case {
        const char* name;
        int enable;
        std::vector<SkillAsset> skills;
        // The number of buttons expected on the bar, not of skills carried: the first case has
        // three skills but shows 2, because the coin bonus works without a tap.
        std::size_t buttons;
    } const cases[] = {
        {"active skills and a coin bonus",
         1,
         {Skill(SkillAsset::AUTO_PLAY), Skill(SkillAsset::INCREASE_COIN), Skill(SkillAsset::HEALING)},
         2},
        {"only a coin bonus", 1, {Skill(SkillAsset::INCREASE_COIN)}, 0},
        {"no skills", 1, {}, 0},
        {"skills switched off", 0, {Skill(SkillAsset::AUTO_PLAY)}, 0},
        {"an unknown kind is skipped", 1, {Skill("TeleportSkill"), Skill(SkillAsset::HEALING)}, 1},
    };
    WriteSong(Song(4.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch and the hero are both set before StartSong, since the bar is checked as the
        // new game built it. The song file does not change and is written once for all the cases.
        GameConfig::SKILL_ENABLE = c.enable;
        UseHeroWith(c.skills);
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        SkillContainerController* bar = Controller()->skillContainer.Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->Items().size(), c.buttons);
    }
}

TEST_F(SkillsAndBoostsInPlayTest, AutomaticPlayHitsNotesForItsTimeAndTheHealRefillsHalfTheHealth) {
    GameConfig::SKILL_ENABLE = 1;
    SkillAsset autoPlay = Skill(SkillAsset::AUTO_PLAY);
    autoPlay.autoPlayInSeconds = 2;
    UseHeroWith({autoPlay, Skill(SkillAsset::HEALING)});
    WriteSong(Song(8.0));
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* game = Controller();
    // The items follow the order of the hero's skill list, so 0 is automatic play and 1 is the
    // heal.
    std::vector<SkillItemController*> items = game->skillContainer->Items();
    ASSERT_EQ(items.size(), 2u);

    HealthBar* bar = game->healthBar.Get();
    // Starting at a tenth leaves room for the whole heal: on a bar of 100, 10 becomes 60. From
    // above half, a full bar could hide how much was added.
    bar->currentHealth = bar->MAX_HEALTH * 0.1f;
    items[1]->OnClick();
    EXPECT_NEAR(bar->currentHealth, bar->MAX_HEALTH * 0.6f, 0.01f);

    // Tapped just before the first notes reach the line.
    ASSERT_TRUE(RunUntil([game] { return game->musicController->GetCurrentTimePlay() > 0.8f; }, 60 * 5));
    // Counted from here so that earlier hits do not matter. Started just after 0.8 s and acting
    // for two seconds, the skill spans the notes at 1.0, 1.5, 2.0 and 2.5 s, so asking for at
    // least 2 leaves a margin.
    const int perfectBefore = game->perfectCount;
    items[0]->OnClick();
    EXPECT_TRUE(AutoPlaySkill::TRIGGERED_AUTO_PLAY);
    EXPECT_TRUE(GameConfig::IS_AUTO_PLAY);
    // The result of the wait is not used; the check after it reports a skill that failed to stop
    // within 180 frames.
    RunUntil([] { return !AutoPlaySkill::TRIGGERED_AUTO_PLAY; }, 60 * 3);
    EXPECT_FALSE(AutoPlaySkill::TRIGGERED_AUTO_PLAY) << "stops after its two seconds";
    // The skill works through the global automatic play switch, so it has to turn that off again,
    // or the rest of the song would play itself.
    EXPECT_FALSE(GameConfig::IS_AUTO_PLAY);
    EXPECT_GE(game->perfectCount - perfectBefore, 2) << "notes hit by themselves while it acted";
    items[0]->OnClick();
    EXPECT_FALSE(AutoPlaySkill::TRIGGERED_AUTO_PLAY) << "refilling: a tap does nothing";
}

TEST_F(SkillsAndBoostsInPlayTest, TheCoinBonusMultipliesTheCoinsOfAWin) {
    GameConfig::SKILL_ENABLE = 1;
    WriteSong(Song(3.0));
    // Filled in by the pass with factor 1 and compared in the pass with factor 3, so the order of
    // the factors matters. If the plain win pays 40, the second must pay 120; the -1 would fail
    // the check for a positive amount.
    int plain = -1;
    for (int factor : {1, 3}) {
        SCOPED_TRACE(factor);
        SkillAsset coins = Skill(SkillAsset::INCREASE_COIN);
        coins.xTimes = factor;
        // The plain pass carries no skill at all, so it also shows that the multiplier is 1
        // without one.
        UseHeroWith(factor == 1 ? std::vector<SkillAsset>{} : std::vector<SkillAsset>{coins});
        GameConfig::IS_AUTO_PLAY = true;
        StartSong();
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 60 * 20));
        const DataTransaction* record = DataTransaction::Instance();
        EXPECT_EQ(record->xCoinTimes, factor);
        if (factor == 1) plain = record->coinBonus;
        EXPECT_GT(plain, 0);
        EXPECT_EQ(record->coinBonus, plain * factor);
    }
}

TEST_F(SkillsAndBoostsInPlayTest, TheBoostStarWaitsBesideTheHealthBarAndActivatesOnce) {
    // The flag is a request that the game takes back when it offers the star, so waiting for it to
    // turn false is waiting for the star to exist.
    ScoreMultiplierState::isLuckyStarBoost = true;
    WriteSong(Song(8.0));
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    // Offered when the count before play has run out.
    ASSERT_TRUE(RunUntil([] { return !ScoreMultiplierState::isLuckyStarBoost; }, 60 * 5));
    LuckyItemManager* lucky = LuckyItemManager::ins.Get();
    ASSERT_NE(lucky, nullptr);
    LuckyItemController* boosts = lucky->GetListLuckyItemsByType(LuckyItemType::LuckyStarItemBoost);
    ASSERT_NE(boosts, nullptr);
    ASSERT_EQ(boosts->AllLuckyItems().size(), 1u);
    auto* star = dynamic_cast<LuckyStarBoostItem*>(boosts->AllLuckyItems()[0].Get());
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->IsStarted());
    EXPECT_TRUE(star->gameObject()->activeInHierarchy());
    const engine::Vec3 at = star->transform()->position();
    const engine::Vec3 beside = HealthBarStarPoint(GameMode::FreePlay);
    EXPECT_NEAR(at.x, beside.x, 1e-3f);
    EXPECT_NEAR(at.y, beside.y, 1e-3f);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 0.5f);
    EXPECT_TRUE(star->iconOff->activeSelf());
    EXPECT_FALSE(star->iconOn->activeSelf());

    // The touch is given in world coordinates, at the star's own position. The return value tells
    // whether an item took it, which is why the same touch must give false once the star is
    // active.
    ASSERT_TRUE(lucky->HandleTouch({at.x, at.y}, false));
    EXPECT_TRUE(star->iconOn->activeSelf());
    EXPECT_FLOAT_EQ(lucky->GetScoreBoost(), 2.0f);
    EXPECT_FALSE(lucky->HandleTouch({at.x, at.y}, false)) << "a second touch does nothing more";
    // Asking for another star after the first has been used must leave the count at 1.
    lucky->GenerateLuckyItem(LuckyItemType::LuckyStarItemBoost);
    EXPECT_EQ(boosts->generatedCount, 1) << "one star per boost";
}

// A falling star hops on the song's beats (the music's beat ticker), not on a count of its own
// from its spawn, and its touch plays its sound.
TEST_F(SkillsAndBoostsInPlayTest, AFallingStarHopsOnTheSongsBeatsAndSoundsWhenTouched) {
    WriteSong(Song(8.0)); // 120 bpm: a beat every half second
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* game = Controller();
    auto songTime = [game] { return game->musicController->GetCurrentTimePlay(); };
    // Spawned between two beats of the song.
    ASSERT_TRUE(RunUntil([&] { return songTime() > 1.0f && std::fmod(songTime(), 0.5f) > 0.2f; }, 60 * 5));
    LuckyItemController* stars = LuckyItemManager::ins->GetListLuckyItemsByType(LuckyItemType::LuckyStar);
    ASSERT_NE(stars, nullptr);
    stars->GenerateItem();
    auto* star = dynamic_cast<LuckyStarItem*>(stars->AllLuckyItems().back().Get());
    ASSERT_NE(star, nullptr);
    // Lane and beat count are fixed here so that the hop to expect is known: from lane 0 to lane 1
    // on the fourth beat.
    star->lane = 0;
    star->numBpmChangeLane = 4;
    star->velocity.y = -0.2f; // kept on screen for the beats
    // The lane changes in the frame of the song's fourth beat since the spawn.
    MusicController* music = game->musicController.Get();
    const int spawnBeat = music->nextSongBeat;
    bool onTheBeat = false;
    // Runs one frame at a time and stops at the hop, or after 300 frames. onTheBeat is overwritten
    // in each pass, so in the end it tells whether the beat counter moved in the very frame of the
    // hop.
    for (int frame = 0; frame < 60 * 5 && star->lane == 0; ++frame) {
        const int before = music->nextSongBeat;
        Frames(1);
        onTheBeat = music->nextSongBeat != before;
    }
    EXPECT_EQ(star->lane, 1);
    EXPECT_TRUE(onTheBeat);
    EXPECT_EQ(music->nextSongBeat, spawnBeat + 4);

    const engine::Vec3 at = star->transform()->position();
    ASSERT_TRUE(LuckyItemManager::ins->HandleTouch({at.x, at.y}, false));
    bool sounds = false;
    // The sound may be on any of the effect sources, so the results are combined; a source without
    // a clip is ruled out before its name is read.
    for (const auto& source : AudioManager2::Instance()->audioSourcesSFX)
        sounds |= source->IsPlaying() && source->Clip() &&
                  source->Clip()->Name().find("intro4") != std::string::npos;
    EXPECT_TRUE(sounds) << "the star's activation sound";
}

// The star is taken by a press on the line in its column, whatever the notes are doing: before
// any note is on screen, and while a note that was not touched goes by.
TEST_F(SkillsAndBoostsInPlayTest, TheBoostStarIsTakenByATapWithNoNoteOnScreenOrAfterAMissedNote) {
    struct Case {
        const char* name;
        // The second note comes two seconds after this one, so the cases have notes at 6 and 8 s
        // or at 1 and 3 s, within a song of 9 s.
        int firstNoteMs;
        bool waitForPassedNote;
    } const cases[] = {
        {"no note on screen yet", 6000, false},
        {"an untouched note has gone by", 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreMultiplierState::isLuckyStarBoost = true;
        FixtureSong song;
        song.notes = {{c.firstNoteMs, 0}, {c.firstNoteMs + 2000, 1}};
        song.seconds = 9.0;
        WriteSong(song);
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        GameController* gc = Controller();
        ASSERT_TRUE(RunUntil([] { return !ScoreMultiplierState::isLuckyStarBoost; }, 60 * 5));
        LuckyItemManager* lucky = LuckyItemManager::ins.Get();
        ASSERT_NE(lucky, nullptr);
        auto* star = dynamic_cast<LuckyStarBoostItem*>(
            lucky->GetListLuckyItemsByType(LuckyItemType::LuckyStarItemBoost)->AllLuckyItems().at(0).Get());
        ASSERT_NE(star, nullptr);
        // The second case waits until the passed note is also marked as missed, not just until it
        // has gone by. Its miss is then already in the count taken below, and a later rise could
        // only come from after that point.
        if (c.waitForPassedNote)
            ASSERT_TRUE(RunUntil(
                [&] {
                    const BoxBase* passed = BoxAt(c.firstNoteMs / 1000.0f);
                    return gc->HasPassedUntouchedBox() && passed && passed->isTriggerMissed;
                },
                60 * 4));
        else
            ASSERT_FALSE(gc->HasPlayerBoxOnScreen());
        const int misses = gc->missCount;
        // A finger on the press line under the star.
        const engine::Vec3 screen =
            gc->mainCamera->WorldToScreenPoint({star->transform()->position().x, LineY(), 0});
        auto script = std::make_shared<engine::input::ScriptedInput>();
        script->Down(engine::input::ScriptedInput::When::Frame(1), 7, {screen.x, screen.y});
        script->Up(engine::input::ScriptedInput::When::Frame(2), 7);
        script->Play();
        // The finger goes down in the first frame and up in the second; the third lets the release
        // settle before the checks.
        Frames(3);
        EXPECT_TRUE(star->iconOn->activeSelf()) << "the star was not taken";
        EXPECT_FLOAT_EQ(lucky->GetScoreBoost(), 2.0f);
        EXPECT_EQ(gc->missCount, misses) << "the press hit no note and cost nothing";
    }
}

TEST_F(SkillsAndBoostsInPlayTest, LeavingOrReplayingFromThePauseScreenDropsTheBoosts) {
    WriteSong(Song(8.0));
    for (const char* choice : {"Replay", "Exit"}) {
        SCOPED_TRACE(choice);
        // These flags are static and outlast a game, so without being dropped they would boost the
        // next one too. They are set again for each choice because the first choice clears them.
        ScoreMultiplierState::isHealthBoost = true;
        ScoreMultiplierState::isSpeedUpBoost = true;
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        EXPECT_FLOAT_EQ(Controller()->healthBar->MAX_HEALTH, 2 * GameConfig::DEFAULT_MAX_HEALTH);
        PressKey(engine::input::KeyCode::Escape);
        Frames(2);
        ASSERT_EQ(Controller()->gameState, GameState::PAUSE);
        auto* pause = engine::FindObjectOfType<PauseScreen>(true);
        ASSERT_NE(pause, nullptr);
        // The button's handler is called directly, so the flags can be checked at once, with no
        // frame in between: the click itself has to drop them.
        engine::ui::Button* button =
            std::string(choice) == "Replay" ? pause->btnReplay.Get() : pause->btnQuit.Get();
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        EXPECT_FALSE(ScoreMultiplierState::isHealthBoost);
        EXPECT_FALSE(ScoreMultiplierState::isSpeedUpBoost);
        if (std::string(choice) == "Replay") {
            // A replay builds a new game, so the controller and its health bar are fetched again.
            // The maximum is back to the default after being twice that.
            ASSERT_TRUE(RunUntilPlaying());
            EXPECT_FLOAT_EQ(Controller()->healthBar->MAX_HEALTH, GameConfig::DEFAULT_MAX_HEALTH)
                << "the replay starts without the boost";
        }
    }
}

} // namespace
} // namespace game::test

namespace game::test {
namespace {

class StageRulesInPlayTest : public GameSceneTest {};

TEST_F(StageRulesInPlayTest, AStageFileCarriesTimedTriggersAndHealthRanges) {
    FixtureSong song;
    for (int ms = 1000; ms < 5000; ms += 500) song.notes.push_back({ms, 0});
    song.seconds = 6.0;
    // The pieces join into one text of three components. Each contains something unusable: a sound
    // that is not packaged, a number where a path belongs, a word where a number belongs. Reading
    // must drop just that value and keep the rest of its component.
    song.stageComponents =
        R"({"type": "PlaySoundTrigger", "listAudioClip": ["sounds/hit", "sounds/none-such"]},)"
        R"({"type": "TimeMusicTrigger", "timeTrigger": 1.5, "numTriggerRandom": 0, "listTrigger": ["", 7]},)"
        R"({"type": "GameHealthChangeEventHandler", "listEvents": [)"
        R"({"min": 0, "max": 0.3, "trigger": [""]}, {"min": "low", "max": 1.01}]})";
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    MapData* stage = Controller()->mapData.Get();
    ASSERT_NE(stage, nullptr);
    auto* sounds = stage->GetComponent<PlaySoundTrigger>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->listAudioClip.size(), 1u) << "a missing sound is left out";
    auto* timed = stage->GetComponent<TimeMusicTrigger>();
    ASSERT_NE(timed, nullptr);
    EXPECT_FLOAT_EQ(timed->timeTrigger, 1.5f);
    EXPECT_EQ(timed->listTrigger.size(), 1u) << "a path that is not text is skipped";
    auto* health = stage->GetComponent<GameHealthChangeEventHandler>();
    ASSERT_NE(health, nullptr);
    // Asserted, because the lines below index both entries; the range with the unreadable minimum
    // still has to be loaded.
    ASSERT_EQ(health->listEvents.size(), 2u);
    EXPECT_EQ(health->listEvents[0].trigger.size(), 1u);
    EXPECT_FLOAT_EQ(health->listEvents[1].min, 0.0f) << "a bad number keeps the default";
    // Checked before the wait, so that the trigger is seen to go from not fired to fired. The song
    // time read afterwards shows that it did not fire early.
    EXPECT_FALSE(timed->isTriggered);
    ASSERT_TRUE(RunUntil([timed] { return timed->isTriggered; }, 60 * 4));
    EXPECT_GT(Controller()->musicController->GetCurrentTimePlay(), 1.5f);
}

} // namespace
} // namespace game::test
