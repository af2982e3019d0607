/*
 * Checks how a song turns its id, flags and per-difficulty addresses into audio names, bundle
 * paths, download decisions and preference keys. The tests start from a song with addresses for
 * three difficulties, and the fixture supplies the data folder, the preferences and the profile.
 * Bundle dates live in the profile while the bundles are files, so deletion has to clear both.
 */
#include "game/core/records/Song.h"

#include "engine/store/FileIO.h"
#include "game/core/stores/PlayerDataFixture.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using game::GameDifficulty;
using game::Song;

class SongTest : public testsupport::PlayerDataTest {
protected:
    /// A downloaded song whose hell entry is empty and whose other entries have addresses.
    static Song Downloaded(std::string id) {
        Song song;
        song.id = std::move(id);
        song.isIncludeInBuild = false;
        // Entries 0, 1 and 2 belong to easy, normal and hard. A new song must already hold them,
        // because they are filled in by index and not added.
        song.songUrlCollection->songUrls[0].assetUrl = "https://cdn/e";
        song.songUrlCollection->songUrls[1].assetUrl = "https://cdn/n";
        song.songUrlCollection->songUrls[2].assetUrl = "https://cdn/h";
        return song;
    }
};

TEST_F(SongTest, AudioFileNamesFollowTheVocalFlag) {
    Song song("s1", "", "Name", "Singer", false, false, true, true);
    EXPECT_EQ(song.GetInstFileName(), "s1_Inst");
    EXPECT_EQ(song.GetVoiceFileName(), "s1_Voices");
    // Without vocals there is one audio file, so both names lose their suffix and become equal.
    song.hasVocal = false;
    EXPECT_EQ(song.GetInstFileName(), "s1");
    EXPECT_EQ(song.GetVoiceFileName(), "s1");
    // The file id replaces the song id in audio names only; the difficulty id below still starts
    // with s1.
    song.fileId = "audio7";
    EXPECT_EQ(song.GetInstFileName(), "audio7");
    // Hell shares the suffix of hard here, although its bundle falls back to normal.
    EXPECT_EQ(song.GetIdWithDifficulty(GameDifficulty::hell), "s1-hard");
    EXPECT_EQ(song.GetCoinBonus(GameDifficulty::hell), -1);
    // 9 is no declared difficulty, so the song's plain multiple is used.
    EXPECT_EQ(song.GetSpeedMultiple(static_cast<GameDifficulty>(9)), song.speedMultiple);
}

TEST_F(SongTest, BundlePathsFallBackToNormalAndPackagedSongsNeverDownload) {
    Song song = Downloaded("s1");
    const std::string bundles = (root / "bundles").string() + "/";
    EXPECT_EQ(song.GetLocalAssetPath(GameDifficulty::easy), bundles + "s1-easy");
    EXPECT_EQ(song.GetLocalAssetPath(GameDifficulty::hard), bundles + "s1-hard");
    // The normal bundle carries no suffix, so the fallback path ends in the bare id.
    EXPECT_EQ(song.GetLocalAssetPath(GameDifficulty::hell), bundles + "s1") << "hell falls back to normal";
    EXPECT_EQ(song.AssetUrl(GameDifficulty::hell), "https://cdn/n");
    EXPECT_TRUE(song.NeedToDownloadAsset(GameDifficulty::hell));

    // The addresses are still set, so the flag alone must stop the download.
    song.isIncludeInBuild = true;
    for (GameDifficulty d : {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hell}) {
        EXPECT_FALSE(song.NeedToDownloadAsset(d));
        EXPECT_FALSE(song.NeedToAddDownloadLink(d));
    }
    song.songUrlCollection->songUrls.clear();
    EXPECT_EQ(song.GetLocalAssetPath(GameDifficulty::hard), "") << "no normal entry to fall back to";
}

TEST_F(SongTest, IdsThatCouldNameAnotherFolderGetNoBundlePath) {
    // The id becomes part of a file name, so separators and double dots are refused wherever they
    // stand, even in "x..", which would not leave the folder.
    for (const char* id : {"../x", "a/b", "a\\b", "..", "x..", "/abs"}) {
        SCOPED_TRACE(id);
        const Song song = Downloaded(id);
        for (GameDifficulty d :
             {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::hell})
            EXPECT_EQ(song.GetLocalAssetPath(d), "");
    }
    // Deleting such a song's bundles leaves the file its id points at alone.
    ASSERT_TRUE(engine::store::WriteFileAtomic(dir / "x-easy", "keep"));
    // Two steps up from root/bundles is the folder that holds root, so with the easy suffix this
    // id would name x-easy there.
    Downloaded("../../x").DeleteDownloadedAssets();
    EXPECT_TRUE(fs::exists(dir / "x-easy"));
}

TEST_F(SongTest, DeletingDownloadsRemovesEveryBundleAndTheDate) {
    const Song song = Downloaded("s1");
    for (GameDifficulty d : {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard})
        ASSERT_TRUE(engine::store::WriteFileAtomic(song.GetLocalAssetPath(d), "bundle"));
    auto& profile = game::PlayerDataSections::Instance().GetProfileData();
    // 100 hours before kNow is old enough to count as expired, which gives the deletion a date to
    // clear.
    profile.SetSongAssetTime("s1", kNow - std::chrono::hours{100});
    EXPECT_TRUE(song.IsAssetExpired());

    song.DeleteDownloadedAssets();
    EXPECT_TRUE(fs::is_empty(root / "bundles"));
    EXPECT_FALSE(Prefs().HasKey("SongAssetKey_s1"));
    // A song without a stored date is not expired, so the answer turns false once the date is
    // gone.
    EXPECT_FALSE(song.IsAssetExpired());
}

TEST_F(SongTest, CopySharesTheBundleAddressesAndResetsRunTimeFields) {
    Song song = Downloaded("s1");
    song.songName = "Name";
    song.costAds = 4;
    song.unlockType = game::SongUnlockType::BY_COIN;
    const Song copy = Song::CopyOf(song);
    EXPECT_EQ(copy.songName, "Name");
    // Both songs point at one collection, so a change of address through either is seen by both.
    EXPECT_EQ(copy.songUrlCollection, song.songUrlCollection);
    // The source had 4 and BY_COIN; the copy goes back to the starting values.
    EXPECT_EQ(copy.costAds, 0);
    EXPECT_EQ(copy.unlockType, game::SongUnlockType::BY_ADS);
}

TEST_F(SongTest, NoteUpAndSwapUnlocksUseTheirKeys) {
    const Song song = Downloaded("s1");
    EXPECT_FALSE(song.IsNoteUpUnlocked(game::GameMode::StoryMode));
    song.SetNoteUpUnlocked(game::GameMode::StoryMode);
    EXPECT_EQ(Prefs().GetInt("StoryMode-unlock-note_up-s1"), 1);
    EXPECT_TRUE(song.IsNoteUpUnlocked(game::GameMode::StoryMode));
    // FreePlay keys have no mode prefix, while StoryMode puts its name in front, so the two
    // unlocks are stored apart.
    song.SetNoteUpUnlocked(game::GameMode::FreePlay);
    EXPECT_EQ(Prefs().GetInt("unlock-note_up-s1"), 1);

    const std::vector<std::string> openFromStart = {"s1"};
    EXPECT_FALSE(song.IsSwapCharacterUnlocked());
    // An id in the caller's list counts as unlocked before anything is stored; after the set call
    // no list is needed.
    EXPECT_TRUE(song.IsSwapCharacterUnlocked(openFromStart));
    song.SetSwapCharacterUnlocked();
    EXPECT_TRUE(song.IsSwapCharacterUnlocked());
}

} // namespace
