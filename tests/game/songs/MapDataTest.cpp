/*
 * Checks a stage's data component from JSON text through to the singers, clips, charts and tuning
 * values that a song reads from it. The fixture writes one small stage with its audio, charts and
 * note mapping into temporary folders, and Stage() turns that into a live copy for a test to
 * change. Later tests work on the singers of that copy: tag lookups, side swaps, replacement by
 * another character and the geometry of a trade. The rest cover the lyric displays, the stages
 * that ship with the game, and the values a stage falls back to when nothing was authored.
 */
#include "game/songs/MapData.h"

#include "StageTestFiles.h"
#include "engine/core/Objects.h"
#include "engine/core/TextLabel.h"
#include "game/presentation/Character.h"
#include "game/songs/SongAudioFiles.h"
#include "game/songs/TextAnimation.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;

// Several tests depend on gaps left here on purpose. The middle entry of noteDatas is empty, so
// its chart text must come back as no value. The second difficulty config sets only minSpeed, so
// its enemyDamage must read as -1. One singer uses the "tags" list and another the single "tag"
// key, and only bf is marked as hero art.
const char* STAGE_JSON = R"({
  "name": "duet",
  "components": [{"type": "MapData",
    "characters": {"myPlayer": "bf", "opPlayer": "dad", "partnerPlayer": "gf",
                   "myPlayers": ["bf", "bf2"], "opPlayers": ["dad"], "partnerPlayers": ["gf"]},
    "musicInst": "duet_Inst", "musicVoice": "duet_Voices",
    "noteDatas": ["Level/duet-easy", "", "Level/duet-hard"],
    "noteMappingData": "mappings/duet",
    "voiceBpmMaxTime": 3, "enemyDamage": 2, "minHPRemainWhenEnemyDamage": 10, "maxHealth": 40,
    "hpReduceWhenPressWrong": 2, "isAllowChangeCharacter": false, "isShowOpNote": false,
    "isUsePartnerSection": true, "cameraWidth": 4.5, "videoDefaultPosition": {"x": 1, "y": 2, "z": 0},
    "mapDataConfig": {"maxHealthHard": 30, "heroDamageReceivedRatioEasy": 0.5},
    "mapDataConfigV2": {"difficultyConfigs": [{"enemyDamage": 1}, {"minSpeed": 4}]}}],
  "children": [
    {"name": "bf", "components": [{"type": "Character", "isHeroPrefab": true, "tags": ["lead"]}]},
    {"name": "bf2", "components": [{"type": "Character", "tag": "echo"}]},
    {"name": "dad", "components": [{"type": "Character", "characterSelectionScale": 2}]},
    {"name": "gf", "components": [{"type": "Character"}]}]
})";

class MapDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The stage JSON names its components by type string, so both types are registered before
        // any test loads a template.
        MapData::RegisterComponentTypes();
        Character::RegisterComponentType();
        // The two clips go to different roots and have different lengths, so a test can tell that
        // both places are searched and that the two tracks were not mixed up.
        test::TempStageFolders::WriteTone(folders.Packaged(), "duet_Inst", 0.5);
        test::TempStageFolders::WriteTone(folders.Data(), "duet_Voices", 0.25);
        test::TempStageFolders::WriteText(folders.Packaged(), "Level/duet-easy.json", "easy chart");
        test::TempStageFolders::WriteText(folders.Packaged(), "Level/duet-hard.json", "hard chart");
        // The stage names this file as "mappings/duet", without the extension. Its offset of 25 is
        // what DataOffsetTime() must return.
        test::TempStageFolders::WriteText(folders.Packaged(), "mappings/duet.json",
                                          R"({"dataOffsetTime": 25, "list": [{"id": -2, "tag": "x"}]})");
        test::TempStageFolders::WriteText(folders.Packaged(), "maps/duet.json", STAGE_JSON);
    }
    // Loads the template and returns the MapData of a fresh instance, or null if either step
    // fails. The check inside is an EXPECT because a gtest ASSERT cannot be used in a function
    // that returns a value, so each caller asserts on the result before using it.
    MapData* Stage() {
        auto stageTemplate = MapData::LoadTemplate("duet");
        EXPECT_NE(stageTemplate, nullptr);
        GameObject* copy = stageTemplate ? stageTemplate->Instantiate() : nullptr;
        return copy ? copy->GetComponent<MapData>() : nullptr;
    }
    test::TempStageFolders folders;
};

TEST_F(MapDataTest, StageJsonLoadsResolvesAndWritesBackTheSameData) {
    MapData* stage = Stage();
    ASSERT_NE(stage, nullptr);
    // The three singers are dereferenced just below, so a failed lookup has to end the test here.
    ASSERT_TRUE(stage->myPlayer && stage->opPlayer && stage->partnerPlayer);
    EXPECT_EQ(stage->myPlayer->gameObject()->name, "bf");
    EXPECT_TRUE(stage->myPlayer->isHeroPrefab);
    EXPECT_EQ(stage->myPlayers.size(), 2u);
    ASSERT_TRUE(stage->musicInst && stage->musicVoice); // packaged root, then the data folder
    EXPECT_NEAR(stage->musicInst->Length(), 0.5, 1e-3);
    EXPECT_NEAR(stage->musicVoice->Length(), 0.25, 1e-3);
    EXPECT_FLOAT_EQ(stage->DataOffsetTime(), 25.0f);
    EXPECT_FALSE(stage->HasHellDifficulty());
    auto texts = stage->GetNoteDataTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "easy chart");
    EXPECT_EQ(texts[1], std::nullopt);
    EXPECT_EQ(texts[2], "hard chart");
    // The second argument selects the difficulty. Index 2 finds the authored maxHealthHard of 30,
    // a group with nothing authored gives its default of 0.2, and index 7 gives -1 instead of
    // reading out of range.
    EXPECT_FLOAT_EQ(stage->mapDataConfig.Get(MapDataConfig::Group::maxHealth, 2), 30.0f);
    EXPECT_FLOAT_EQ(stage->mapDataConfig.Get(MapDataConfig::Group::minTimeBetweenTwoNote, 0), 0.2f);
    EXPECT_FLOAT_EQ(stage->mapDataConfig.Get(MapDataConfig::Group::maxHealth, 7), -1.0f);

    // Every data field written back reads as the authored value, and a second pass is identical.
    engine::res::Json written = engine::res::ToJson(*stage);
    engine::res::Json authored = engine::res::Json::parse(STAGE_JSON)["components"][0];
    for (const auto& [key, value] : authored.items()) {
        // These keys cannot be compared directly. "type" belongs to the component entry, and the
        // config objects are only partly authored: the written second difficulty config, for
        // instance, also holds enemyDamage -1, which STAGE_JSON leaves out. Chosen values inside
        // them are checked after the loop.
        if (key == "type" || key == "mapDataConfig" || key == "mapDataConfigV2") continue;
        EXPECT_EQ(written[key], value) << key;
    }
    EXPECT_EQ(written["mapDataConfig"]["maxHealthHard"], 30.0);
    EXPECT_EQ(written["mapDataConfigV2"]["difficultyConfigs"][1]["minSpeed"], 4.0);
    EXPECT_EQ(written["mapDataConfigV2"]["difficultyConfigs"][1]["enemyDamage"], -1.0);
    // Reading the output into an empty component and writing it again catches a field that is
    // written but not read back, which the comparison with the authored text would miss.
    MapData* again = GameObject::Create("again")->AddComponent<MapData>();
    EXPECT_TRUE(engine::res::FromJson(written, *again));
    EXPECT_EQ(engine::res::ToJson(*again), written);
}

TEST_F(MapDataTest, BadStageIdsAndBadValuesNeverCrash) {
    EXPECT_EQ(MapData::LoadTemplate("../duet"), nullptr);
    EXPECT_EQ(MapData::LoadTemplate("missing"), nullptr);
    MapData* stage = GameObject::Create("bad")->AddComponent<MapData>();
    // Wrong types make the read report failure, but the component stays usable: maxHealth remains
    // 0, and resolving the stage data afterwards simply leaves the clip null.
    EXPECT_FALSE(engine::res::FromJson(
        engine::res::Json::parse(R"({"maxHealth": "lots", "noteDatas": 3, "musicInst": "../../etc/x"})"),
        *stage));
    EXPECT_EQ(stage->maxHealth, 0);
    stage->ResolveStageData();
    EXPECT_EQ(stage->musicInst, nullptr);
}

TEST_F(MapDataTest, TaggedQueriesFallBackToTheMainSingerAndSkipInactiveOnes) {
    MapData* stage = Stage();
    ASSERT_NE(stage, nullptr);
    Singer* bf = stage->myPlayer.Get();
    // The list keeps the order of the JSON array, so index 1 is bf2, the singer tagged "echo".
    Singer* bf2 = stage->myPlayers[1].Get();
    // An empty tag and an unknown tag both give the main singer, so a caller gets somebody to
    // animate even when the chart asks for a tag this stage does not have.
    EXPECT_EQ(stage->GetMyPlayer("").ToVector(), std::vector<Singer*>{bf});
    EXPECT_EQ(stage->GetMyPlayer("nobody").ToVector(), std::vector<Singer*>{bf});
    EXPECT_EQ(stage->GetMyPlayer("echo").ToVector(), std::vector<Singer*>{bf2});
    // With its only match inactive, "echo" behaves like an unknown tag and falls back to bf.
    bf2->gameObject()->SetActive(false);
    EXPECT_EQ(stage->GetMyPlayer("echo").ToVector(), std::vector<Singer*>{bf});

    BoxBaseData partnerNote;
    // Both flags are set to show which one wins. The partner flag decides while the stage uses
    // partner sections; once that is switched off, mustHitSection sends the same note to the
    // player's side.
    partnerNote.partnerSection = true;
    partnerNote.mustHitSection = true;
    EXPECT_EQ(stage->GetPlayers(partnerNote).ToVector(), std::vector<Singer*>{stage->partnerPlayer.Get()});
    EXPECT_EQ(stage->CurrentPartnerPlayer(), stage->partnerPlayer.Get());
    stage->isUsePartnerSection = false; // then the note goes by its side
    EXPECT_EQ(stage->GetPlayers(partnerNote).ToVector(), std::vector<Singer*>{bf});
    EXPECT_EQ(stage->activeMyPlayer.Get(), bf);
}

TEST_F(MapDataTest, SwappingSidesTwiceRestoresTheSingersAndRoles) {
    MapData* stage = Stage();
    ASSERT_NE(stage, nullptr);
    Singer* bf = stage->myPlayer.Get();
    Singer* dad = stage->opPlayer.Get();
    stage->SwapCharacter();
    EXPECT_EQ(stage->myPlayer.Get(), dad);
    EXPECT_EQ(stage->CurrentOpPlayer(), bf);
    // The lists trade sides along with the main singers: bf and bf2 now stand on the opponent's
    // side, where dad was alone before.
    EXPECT_EQ(stage->opPlayers.size(), 2u);
    // Roles are given before the exchange: bf (hero art) as Hero, dad as Opponent.
    EXPECT_FALSE(bf->isSwapCharacter);
    EXPECT_FALSE(dad->isSwapCharacter);
    // The second call starts with dad in the player's slot, so dad is given Hero and bf Opponent
    // before they trade back. The singers return to their old slots, yet both flags end up true,
    // because they reflect the roles given before the exchange and not the final sides.
    stage->SwapCharacter();
    EXPECT_EQ(stage->myPlayer.Get(), bf);
    EXPECT_EQ(stage->CurrentMyPlayer(), bf);
    EXPECT_EQ(stage->CurrentOpPlayer(), dad);
    EXPECT_EQ(stage->myPlayers.size(), 2u);
    EXPECT_TRUE(bf->isSwapCharacter);  // hero art given the Opponent role
    EXPECT_TRUE(dad->isSwapCharacter); // other art given the Hero role
}

TEST_F(MapDataTest, ChangingASingerWhileSwappedReplacesTheOtherSlot) {
    MapData* stage = Stage();
    ASSERT_NE(stage, nullptr);
    Singer* bf = stage->myPlayer.Get();
    BPMTick* ticker = GameObject::Create("ticker")->AddComponent<BPMTick>();
    // An object without a Character and a null object are both refused, and the stage keeps its
    // singer.
    EXPECT_FALSE(stage->ChangeMyPlayerInMap(GameObject::Create("no character"), true, ticker));
    EXPECT_FALSE(stage->ChangeMyPlayerInMap(nullptr, true, ticker));
    EXPECT_EQ(stage->myPlayer.Get(), bf);

    GameObject* pico = GameObject::Create("pico");
    auto* picoCharacter = pico->AddComponent<Character>();
    // The second argument says that the sides are swapped, so the new character goes into opPlayer
    // while bf stays in myPlayer. CurrentMyPlayer() then has to answer with the new one.
    EXPECT_TRUE(stage->ChangeMyPlayerInMap(pico, true, ticker));
    EXPECT_EQ(stage->opPlayer.Get(), picoCharacter); // the player plays the opponent's character
    EXPECT_EQ(stage->myPlayer.Get(), bf);
    EXPECT_EQ(stage->CurrentMyPlayer(), picoCharacter);
    // One entry after three calls shows that the accepted character joined the ticker and the two
    // refused calls added nothing.
    EXPECT_EQ(ticker->listTick.size(), 1u);
    // The character has no children yet and counts as badly formed; adding a child named "sprite"
    // is enough to make it valid.
    EXPECT_FALSE(MapData::IsValidCharacterFormat(*picoCharacter));
    GameObject::Create("sprite", pico->transform());
    EXPECT_TRUE(MapData::IsValidCharacterFormat(*picoCharacter));
}

TEST_F(MapDataTest, TwoCharactersTradePlacesFacingTheirNewSide) {
    MapData* stage = Stage();
    ASSERT_NE(stage, nullptr);
    Singer& bf = *stage->myPlayer;  // hero art, scale 1
    Singer& dad = *stage->opPlayer; // other art, selection scale 2
    bf.transform()->SetPosition({-3, 0, 0});
    dad.transform()->SetPosition({3, 1, 0});
    dad.transform()->SetLocalScale({2, 2, 1});
    bf.SetSortingOrder(1);
    dad.SetSortingOrder(5);
    // This overload works on two given singers instead of the stage's slots. Each one takes the
    // other's position and sorting order, and its new scale is the other's old scale times the
    // ratio of their selection scales. Both old scales must therefore be known before either is
    // overwritten: bf gets 2 * 1/2 = 1 and dad gets 1 * 2/1 = 2.
    MapData::SwapCharacter(bf, dad, true);
    EXPECT_EQ(bf.transform()->position(), engine::Vec3(3, 1, 0));
    EXPECT_EQ(dad.transform()->position(), engine::Vec3(-3, 0, 0));
    // bf: ratio 1/2 of dad's scale, mirrored (the arts face opposite ways).
    EXPECT_EQ(bf.transform()->localScale(), engine::Vec3(-1, 1, 0));
    // dad: ratio 2 of bf's old scale, mirrored too, so both face where the other faced.
    EXPECT_EQ(dad.transform()->localScale(), engine::Vec3(-2, 2, 0));
    EXPECT_EQ(bf.GetSortingOrder(), 5);
    EXPECT_EQ(dad.GetSortingOrder(), 1);
}

TEST_F(MapDataTest, ACharacterTakesAnothersLookAndKeepsItsFootWhereItWas) {
    MapData* stage = Stage();
    ASSERT_NE(stage, nullptr);
    Singer& target = *stage->myPlayer; // hero art, selection scale 1
    target.transform()->SetPosition({5, 0, 0});
    engine::GameObject* targetFoot = GameObject::Create("foot", target.transform());
    targetFoot->transform()->SetLocalPosition({0, -1, 0});
    target.footTranform = targetFoot;
    GameObject::Create("sprite", target.transform());

    // The source hangs under a different parent, so the test can see it being moved next to the
    // target.
    GameObject* elsewhere = GameObject::Create("other stage");
    GameObject* sourceObject = GameObject::Create("skin", elsewhere->transform());
    auto* source = sourceObject->AddComponent<Character>();
    source->characterSelectionScale = 2;
    source->icon = "skin-icon";
    source->tags = {"skin"};
    GameObject::Create("skin sprite", sourceObject->transform())->name = "sprite-skin";
    engine::GameObject* sourceFoot = GameObject::Create("foot", sourceObject->transform());
    sourceFoot->transform()->SetLocalPosition({0, -0.25f, 0});
    source->footTranform = sourceFoot;

    // Taken before the call, which changes the target in place. The foot starts one unit below the
    // singer. Afterwards its offset is 0.25 at scale 2, or 0.5 in the world, so the singer itself
    // has to move from y 0 to y -0.5 for the foot to stay at -1.
    const engine::Vec3 footBefore = target.GetFootPosition();
    MapData::ChangeCharacterInfo(target, *source, CharacterType::Hero);

    EXPECT_EQ(target.icon, "skin-icon");
    EXPECT_EQ(target.tags, std::vector<std::string>{"skin"});
    EXPECT_FALSE(target.isHeroPrefab) << "the source's facing came with its fields";
    EXPECT_TRUE(target.isSwapCharacter) << "a non-hero art plays the hero side mirrored";
    // Scale by the selection ratio 2, mirrored as the arts faced opposite ways.
    EXPECT_EQ(target.transform()->localScale(), engine::Vec3(-2, 2, 0));
    EXPECT_EQ(target.transform()->parent(), stage->transform());
    EXPECT_EQ(source->transform()->parent(), stage->transform()) << "left beside it for the caller";
    // Its own foot marker, at the source's offset, and the foot on the ground where it was.
    ASSERT_EQ(target.footTranform.Get(), targetFoot);
    EXPECT_EQ(targetFoot->transform()->parent(), target.transform());
    EXPECT_EQ(targetFoot->transform()->localPosition(), engine::Vec3(0, -0.25f, 0));
    const engine::Vec3 footAfter = target.GetFootPosition();
    EXPECT_NEAR(footAfter.x, footBefore.x, 1e-4f);
    EXPECT_NEAR(footAfter.y, footBefore.y, 1e-4f);
}

TEST_F(MapDataTest, LyricDisplaysAreSwitchedOffTogether) {
    MapData* stage = Stage();
    ASSERT_NE(stage, nullptr);
    auto* shown = GameObject::Create("lyric", stage->transform())->AddComponent<TextAnimation>();
    GameObject* group = GameObject::Create("captions", stage->transform());
    // One display sits directly under the stage and one a level deeper, so the switch-off has to
    // search the whole hierarchy and not just the direct children.
    auto* nested = GameObject::Create("caption", group->transform())->AddComponent<TextAnimation>();
    auto* label = nested->gameObject()->AddComponent<engine::TextLabel>();
    // Starting inactive shows that Play() itself switches the display on.
    nested->gameObject()->SetActive(false);
    // Shown at once and kept (no typing, no clearing), so the switch-off below is what hides it.
    nested->isPlayAnimation = false;
    nested->autoHideWhenFinish = false;
    nested->Play("la la");
    EXPECT_TRUE(nested->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "la la");

    stage->DisableAllInGameTextAnimation();
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    EXPECT_FALSE(nested->gameObject()->activeSelf());
    EXPECT_TRUE(group->activeSelf()) << "only the displays go";
}

TEST_F(MapDataTest, BuiltInStagesNameWhatTheGameShips) {
    // The fixture writes no files for these ids, so everything checked here has to come from the
    // game's own content.
    for (const char* id : {"tutorial", "lantern-walk", "paper-kites"}) {
        auto stageTemplate = MapData::LoadTemplate(id);
        ASSERT_NE(stageTemplate, nullptr) << id;
        const MapData* stage = stageTemplate->GetComponent<MapData>();
        ASSERT_NE(stage, nullptr) << id;
        for (const auto& path : {stage->characters.myPlayer, stage->characters.opPlayer}) {
            // The character names are paths searched from the template's root. Find() may give
            // null, which is why the pointer is tested before its object is used.
            engine::Transform* t = stageTemplate->root()->transform()->Find(path);
            EXPECT_TRUE(t && t->gameObject()->GetComponent<Character>()) << id << " " << path;
        }
        EXPECT_TRUE(FindPackagedSongAudio(stage->musicInstName)) << id;
        EXPECT_TRUE(FindPackagedSongAudio(stage->musicVoiceName)) << id;
        auto texts = stage->GetNoteDataTexts();
        EXPECT_EQ(texts.size(), 3u) << id;
        // Unlike the fixture's stage, a built-in stage must have a chart with text in all three
        // slots.
        for (const auto& text : texts) EXPECT_TRUE(text && !text->empty()) << id;
    }
}

TEST_F(MapDataTest, TuningDefaults) {
    MapData* stage = GameObject::Create("plain")->AddComponent<MapData>();
    // A width of 0 counts as not set, so the getter answers with 3.2 instead.
    stage->cameraWidth = 0;
    EXPECT_FLOAT_EQ(stage->CameraWidth(), 3.2f);
    EXPECT_FLOAT_EQ(stage->VoiceBpmBefore(), 0.2f);
    EXPECT_FLOAT_EQ(stage->VoiceBpmAfter(), 0.5f);
    EXPECT_EQ(stage->DataOffsetTime(), 0.0f);
    EXPECT_FALSE(stage->GetChartNoteMapping().has_value());

    MapDataConfigV2 v2;
    // With no configs at all there is nothing to fill, and the answer keeps the unset value of -1.
    EXPECT_EQ(v2.GetCurrentDifficultyConfig(3).enemyDamage, -1.0f);
    v2.difficultyConfigs.resize(3);
    // Only indexes 0 to 2 exist, so a request for 3 is served by the last entry. Its unset values
    // are replaced by defaults in the stored entry as well as in the returned copy, so this getter
    // changes the object it is called on.
    MapConfig hell = v2.GetCurrentDifficultyConfig(3);
    EXPECT_EQ(hell.enemyDamage, 2.0f);
    EXPECT_EQ(hell.minHPRemainWhenEnemyDamage, 5);
    EXPECT_EQ(hell.minSpeed, 3.0f);
    EXPECT_EQ(v2.difficultyConfigs[2].enemyDamage, 2.0f); // filled in place
    EXPECT_EQ(v2.GetCurrentDifficultyConfig(2).enemyDamage, 2.0f);
}

} // namespace
} // namespace game
