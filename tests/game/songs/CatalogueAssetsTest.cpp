// The catalogues the game ships: they load the way the level controller loads them, and every
// built-in song's stage, chart and audio are packaged where its record says.

#include "engine/res/Resources.h"
#include "game/songs/SongAudioFiles.h"
#include "game/songs/SongData.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {
namespace {

// A missing asset gives nullopt instead of an empty catalogue, so the tests assert has_value()
// before they read the list.
std::optional<SongData> PackagedCatalogue(const std::string& path) {
    auto text = engine::res::Resources::Load<engine::res::TextAsset>(path);
    if (!text) return std::nullopt;
    return SongData::FromJsonText(text->text());
}

class CatalogueAssetsTest : public testsupport::EngineTest {};

// The expected table fixes the order of the catalogue as well as its content, because entries are
// compared by index.
TEST_F(CatalogueAssetsTest, MainCatalogueHoldsTheBuiltInSongsWithTheirWeeksStagesChartsAndAudio) {
    std::optional<SongData> catalogue = PackagedCatalogue("SongData");
    ASSERT_TRUE(catalogue.has_value());
    struct Expected {
        const char* id;
        int week;
    };
    const Expected songs[] = {{"tutorial", 0}, {"lantern-walk", 1}, {"paper-kites", 1}};
    // Must stop the test on a mismatch: the loop below indexes listSong up to the size of the
    // expected table and would read past the end of a shorter list.
    ASSERT_EQ(catalogue->listSong.size(), std::size(songs));
    for (std::size_t i = 0; i < std::size(songs); ++i) {
        const Song& song = catalogue->listSong[i];
        SCOPED_TRACE(song.id);
        EXPECT_EQ(song.id, songs[i].id);
        EXPECT_EQ(song.week, songs[i].week);
        EXPECT_FALSE(song.songName.empty());
        EXPECT_TRUE(song.isIncludeInBuild);
        EXPECT_TRUE(song.hasVocal);
        EXPECT_FALSE(song.NeedToDownloadAsset(GameDifficulty::normal));
        // Stage and chart are found by song id alone, as in maps/lantern-walk and
        // Level/lantern-walk. The chart name has no suffix, so this looks up the normal difficulty
        // only.
        EXPECT_NE(engine::res::Resources::Load<engine::res::TextAsset>("maps/" + song.id), nullptr);
        EXPECT_NE(engine::res::Resources::Load<engine::res::TextAsset>("Level/" + song.id), nullptr);
        // The audio names come from the record itself, so a record whose names match no packaged
        // track fails here.
        EXPECT_TRUE(FindPackagedSongAudio(song.GetInstFileName()).has_value());
        EXPECT_TRUE(FindPackagedSongAudio(song.GetVoiceFileName()).has_value());
    }
    EXPECT_EQ(catalogue->listSong[0].unlockType, SongUnlockType::ALL) << "the tutorial is free";
}

TEST_F(CatalogueAssetsTest, TheAdsCatalogueIsValidAndEmpty) {
    std::optional<SongData> catalogue = PackagedCatalogue("SongDataAds");
    // Tells a catalogue that is present but has no songs from one that did not load.
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_TRUE(catalogue->listSong.empty());
}

// The character test plays its songs without a stage of their own: each needs its charts there.
TEST_F(CatalogueAssetsTest, EveryCharacterTestSongHasItsChartsAndEveryTestCharacterItsTemplate) {
    std::optional<SongData> catalogue = PackagedCatalogue("SongDataCharacterTest");
    ASSERT_TRUE(catalogue.has_value());
    // With an empty list the loop below would pass without looking up a single chart.
    ASSERT_FALSE(catalogue->listSong.empty());
    // Three charts per song, named by file id plus suffix; the empty suffix is the normal
    // difficulty.
    for (const Song& song : catalogue->listSong)
        for (const char* suffix : {"-easy", "", "-hard"})
            EXPECT_NE(engine::res::Resources::Load<engine::res::TextAsset>("LevelCharacterTest/" +
                                                                           song.GetFileId() + suffix),
                      nullptr)
                << song.id << suffix;
    auto characters = engine::res::Resources::Load<engine::res::TextAsset>("CharacterConfig");
    ASSERT_NE(characters, nullptr);
    // parse() throws on malformed text and at() on a missing key, so a broken config fails the
    // test rather than skipping characters.
    const auto config = nlohmann::json::parse(characters->text());
    for (const auto& character : config.at("characterData"))
        EXPECT_NE(engine::res::Resources::Load<engine::res::TextAsset>(
                      "chars_test_sim/" + character.at("characterID").get<std::string>()),
                  nullptr)
            << character.at("characterID");
}

} // namespace
} // namespace game
