// The receptor row and note boxes in the real "Game" scene: a stage that names its own, a chosen
// note theme (packaged, or downloaded from a loopback server), and the theme over a stage's own.
// Whatever art is in play, the receptors stand over the scene's lanes, the HUD hides and shows the
// live row, and a tap on a lane judges the note there.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/res/ContentBundleWriter.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/TapAreaController.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/presentation/skins/SkinChoices.h"
#include "support/HttpTestServer.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace game::test {
namespace {

// Bare JSON members without enclosing braces or a trailing comma, because Song() passes them on as
// the stage's extra fields. A test that uses them expects art under "sprites/notes/kites/".
constexpr const char* STAGE_OWN_NOTES = R"("tapArea": "stagenotes/kites/tapArea",
    "shortNote": "stagenotes/kites/short", "longNote": "stagenotes/kites/long")";

// A missing renderer, sprite texture or receptor gives an empty string, so a later find() ends in
// a failed expectation with a readable message instead of a null access.
std::string TextureOf(const engine::gfx::SpriteRenderer* renderer) {
    return renderer && renderer->sprite.texture ? renderer->sprite.texture->name() : "";
}

class NoteRowsTest : public GameSceneTest {
protected:
    // Sets only the note skin and leaves the other choices at their defaults. A failed ASSERT in
    // here leaves this helper and not the calling test, so the test runs on with the skin it had.
    void ChooseNoteSkin(const std::string& id) {
        SkinChoices choice;
        choice.noteSkin = id;
        std::string problem;
        ASSERT_TRUE(ApplySkinChoices(choice, problem)) << problem;
    }

    // Plays a short song to its first note and checks the row and boxes in play draw `art`.
    void PlayAndExpectArt(const std::string& art) {
        // Needs a song from Song() that is already in play, since the steps below rely on its
        // first note at 2.0 s in lane 1 not having been judged yet.
        GameController* gc = Controller();
        ASSERT_TRUE(gc);
        engine::GameObject* row = gc->tTapArea.Get();
        ASSERT_TRUE(row);
        TapAreaController* receptors = gc->tapAreaController.Get();
        ASSERT_TRUE(receptors);
        EXPECT_EQ(receptors->gameObject(), row);
        ASSERT_EQ(receptors->sNotesLayer1.size(), 4u);
        // Holds for a single row only. A duel has two controllers, so this helper can't be used
        // there as it is.
        EXPECT_EQ(engine::FindObjectsOfType<TapAreaController>().size(), 1u) << "the replaced row is gone";
        for (int lane = 0; lane < 4; ++lane) {
            SCOPED_TRACE(lane);
            engine::gfx::SpriteRenderer* receptor =
                receptors->sNotesLayer1[static_cast<std::size_t>(lane)].Get();
            // `art` is a folder that ends in a slash, so "sprites/notes/ice/" looks for
            // "sprites/notes/ice/receptor_" in the texture's name. The rest of the name may differ
            // from lane to lane.
            EXPECT_NE(TextureOf(receptor).find(art + "receptor_"), std::string::npos) << TextureOf(receptor);
            const engine::Vec3 at = receptor->transform()->position();
            EXPECT_NEAR(at.x, gc->defaulBoxPos[static_cast<std::size_t>(lane)]->transform()->position().x,
                        1e-4f)
                << "the receptor stands over its lane";
            EXPECT_NEAR(at.y, LineY(), 1e-3f);
        }
        GameUI* hud = gc->gameUI.Get();
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->tTapArea.Get(), row) << "the HUD hides and shows the row in play";

        // BoxAt takes seconds while the song's notes are in milliseconds: 2.0f is the note written
        // as 2000. The box is looked up before the tap, while it still waits to be hit.
        ASSERT_TRUE(RunUntil([this] { return BoxAt(2.0f) != nullptr; }, 600));
        BoxBase* box = BoxAt(2.0f);
        Frames(2);
        EXPECT_NE(TextureOf(box->icon.Get()).find(art + "note_"), std::string::npos)
            << TextureOf(box->icon.Get());
        // An offset of zero is a hit exactly on time, hence a perfect one. The count of 1 also
        // needs every StartSong to begin from zero, as some tests play several songs in a row.
        ASSERT_TRUE(TapAtOffset(2.0f, 0.0f));
        Frames(3);
        EXPECT_EQ(gc->perfectCount, 1) << "a tap on the lane judges the note";
    }

    // Each note is a time in milliseconds and a lane. The second note, a second later and in
    // another lane, is still ahead when PlayAndExpectArt taps the first, so that tap can't count
    // twice.
    static FixtureSong Song(const std::string& stageFields) {
        FixtureSong song;
        song.notes = {{2000, 1}, {3000, 2}};
        song.stageFields = stageFields;
        return song;
    }
};

// The three cases run one after another in one test, so each chooses its skin, writes its song and
// starts the scene again. The row and boxes of one case must not show up in the next.
TEST_F(NoteRowsTest, TheStagesOwnRowAndBoxesOrTheChosenThemesArePlayed) {
    struct Case {
        const char* name;
        const char* skin;
        bool stageOwn;
        const char* art;
    } const cases[] = {
        {"the stage's own, untinted with the default skin", "default-note", true, "sprites/notes/kites/"},
        {"a theme on a stage without its own", "note-ice", false, "sprites/notes/ice/"},
        {"a theme over the stage's own", "note-ember", true, "sprites/notes/ember/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A colour stored for the skin in use tints a chosen theme only.
        PlayerDataStore::SetNoteColor(c.skin, {1.0f, 0.5f, 0.25f, 1.0f});
        // Skin and song are both in place before StartSong, so the scene finds the theme and the
        // stage's own notes together and has to decide between them.
        ChooseNoteSkin(c.skin);
        WriteSong(Song(c.stageOwn ? STAGE_OWN_NOTES : ""));
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        // Green tells the two outcomes apart: the stored colour has 0.5 there and an untinted
        // receptor 1.0. Red is 1.0 in both and would prove nothing.
        const engine::Color drawn = Controller()->tapAreaController->sNotesLayer1[0]->color;
        const bool tinted = std::string(c.skin) != "default-note";
        EXPECT_FLOAT_EQ(drawn.g, tinted ? 0.5f : 1.0f);
        PlayAndExpectArt(c.art);
    }
}

TEST_F(NoteRowsTest, TheDuelsSecondRowIsTheSkinnedFirstWhereTheSceneMirroredIt) {
    ChooseNoteSkin("note-ice");
    WriteSong(Song(""));
    StartSong(GameDifficulty::normal, GameMode::TwoRallek);
    // Waits for the end of loading and not for play, because only the rows are looked at. The
    // controller is tested first, as it can be null until the scene is there.
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->isLoadDone; }, 600));
    GameController* gc = Controller();
    engine::GameObject* top = gc->tTapArea2.Get();
    ASSERT_TRUE(top);
    ASSERT_TRUE(gc->tapAreaController2);
    EXPECT_EQ(gc->tapAreaController2->gameObject(), top);
    EXPECT_NE(TextureOf(gc->tapAreaController2->sNotesLayer1[0].Get()).find("sprites/notes/ice/receptor_"),
              std::string::npos);
    // Replacing the row must carry over the scene's mirrored scale; a fresh row at scale 1 would
    // face the same way as the lower one.
    EXPECT_FLOAT_EQ(top->transform()->localScale().y, -1.0f) << "the top row still faces the other way";
    // One controller for each side. A replaced row that was left behind would raise the count.
    EXPECT_EQ(engine::FindObjectsOfType<TapAreaController>().size(), 2u);
}

// A theme that only a download provides: the collection lists it with a cloud address.
class DownloadedNoteThemeTest : public NoteRowsTest {
protected:
    // The bundle writer works on a path and the server needs bytes, so the bundle takes a detour
    // through a temporary file. The process id in its name keeps test processes running side by
    // side from overwriting each other's file.
    static std::string BundleBytes(const std::vector<engine::res::BundleEntry>& entries) {
        const auto file = std::filesystem::temp_directory_path() /
                          ("note-theme-bundle-" + std::to_string(::getpid()) + ".zip");
        engine::res::WriteContentBundle(file, entries);
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator are needed: without them this line would
        // declare a function instead of a string.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(file);
        return bytes;
    }
    // Replaces the whole collection with this one theme, then chooses it. The id is the same on
    // each call and only the address changes.
    void UseCloudTheme(const std::string& url) {
        auto list = std::make_shared<ListNoteResourceCollection>();
        NoteThemeDataResource item;
        item.id = "note-cloud";
        item.cloudAssetUrl = url;
        list->listNotesThemeData.push_back(item);
        SelectedNoteResource::Instance()->collection = list;
        ChooseNoteSkin("note-cloud");
    }
    // With a sleep of at least 1 ms per try, 3000 tries leave the download some three seconds or
    // more before the wait gives up.
    bool RunUntilPlayingLive() {
        // The download runs on the web's own time: frames are stepped at a real pace.
        return RunUntil(
            [this] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return Controller() && Controller()->isPlaying();
            },
            3000);
    }
    ::test::HttpTestServer server;
};

TEST_F(DownloadedNoteThemeTest, ADownloadedThemeIsPlayedAndAFailedOneLeavesTheStagesNotes) {
    // The bundle has one entry, named after the theme's id, and it merely points at the ember
    // prefabs. So it needs no textures of its own, and a played download is recognised by ember
    // art.
    server.Route("/notes/cloud.zip", ::test::Response::Text(BundleBytes(
                                         {{"notes/note-cloud.json",
                                           R"({"name":"NoteTheme","components":[{"type":"NoteThemeData",
                          "tapArea":"notes/note-ember/tapArea","shortNote":"notes/note-ember/short",
                          "longNote":"notes/note-ember/long"}]})"}})));
    server.Route("/notes/gone.zip", ::test::Response::Status(404));

    UseCloudTheme(server.Url("/notes/cloud.zip"));
    // The stage has no notes of its own here, so the ember art can't come from the stage.
    WriteSong(Song(""));
    StartSong();
    ASSERT_TRUE(RunUntilPlayingLive());
    PlayAndExpectArt("sprites/notes/ember/");

    // The id is still "note-cloud", so a theme remembered from the first run by its id alone would
    // draw ember again and fail the kites check.
    UseCloudTheme(server.Url("/notes/gone.zip"));
    WriteSong(Song(STAGE_OWN_NOTES));
    StartSong();
    ASSERT_TRUE(RunUntilPlayingLive());
    PlayAndExpectArt("sprites/notes/kites/");
}

} // namespace
} // namespace game::test
