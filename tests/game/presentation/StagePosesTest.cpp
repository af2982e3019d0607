// The stage's characters over a whole built-in song in automatic play: every note a character
// sings shows as its lane's pose when the note is played, and the art's animator follows.

#include "engine/anim/Animator.h"
#include "engine/store/FileIO.h"
#include "game/flow/SongRunFixture.h"
#include "game/gameplay/GameController.h"
#include "game/presentation/Character.h"
#include "game/songs/LevelData.h"

#include <cmath>
#include <map>
#include <vector>

namespace {
using flowtest::SongRunTest;

struct Pose {
    std::string name;
    float songTime;
};

TEST_F(SongRunTest, EverySungNoteShowsItsLanesPose) {
    const auto text = engine::store::ReadTextFile(std::string(OSTREBAY_ASSETS_DIR) + "/Level/tutorial.json");
    ASSERT_TRUE(text);
    game::LevelData chart;
    ASSERT_TRUE(chart.Init("tutorial", *text));

    std::map<bool, std::vector<Pose>> poses; // by side: true for the player's character
    std::map<bool, double> seen;
    std::map<bool, bool> mirrored;
    bool animated = false, partnerDanced = false;
    float holdRestart = 0; // the music clock's step × 0.33 × singDuration, read in play
    game::SongRunOptions options;
    options.songId = "tutorial";
    options.autoplay = true;
    ASSERT_TRUE(PlaySong(options, 60 * 150, [&] {
        game::GameController* gc = game::GameController::THIS.Get();
        game::MapData* stage = gc ? gc->mapData.Get() : nullptr;
        if (!stage || !gc->isPlaying()) return;
        for (bool player : {true, false}) {
            const game::Singer* c = player ? stage->myPlayer.Get() : stage->opPlayer.Get();
            if (!c) continue;
            mirrored[player] = c->isSwapCharacter;
            if (c->currentPoseTime == seen[player]) continue;
            seen[player] = c->currentPoseTime;
            if (const auto* art = dynamic_cast<const game::Character*>(c); art && gc->musicController)
                holdRestart = gc->musicController->stepCrochet() * 0.33f * art->singDuration;
            poses[player].push_back({c->currentPose, gc->songTime});
            if (auto* a = c->gameObject()->GetComponentInChildren<engine::anim::Animator>(true))
                animated |= a->GetCurrentStateName().rfind("sing", 0) == 0;
        }
        if (const game::Singer* partner = stage->partnerPlayer.Get())
            partnerDanced |= partner->currentPose.rfind("dance", 0) == 0;
    }));
    EXPECT_TRUE(animated) << "the art's animator reached a sing state";
    EXPECT_TRUE(partnerDanced) << "the partner dances on the beat";

    for (bool side : {true, false}) {
        SCOPED_TRACE(side ? "player's character" : "opponent");
        // The lanes the chart gives this side, in order (notes struck together show only one
        // pose, so a chord's lanes are left out of the order).
        std::vector<std::string> expected;
        for (const game::BoxBaseData& note : chart.boxesOriginal) {
            if (note.mustHitSection != side || note.note_id < 0 || note.note_id > 3) continue;
            const bool chord =
                std::any_of(chart.boxesOriginal.begin(), chart.boxesOriginal.end(), [&](const auto& o) {
                    return &o != &note && o.mustHitSection == side &&
                           std::fabs(o.start_time - note.start_time) < 0.05f;
                });
            const int mirroredLane = note.note_id == 0 ? 3 : note.note_id == 3 ? 0 : note.note_id;
            if (!chord) expected.push_back(std::to_string(mirrored[side] ? mirroredLane : note.note_id));
        }
        // The lanes it sang: every sing, and a hold's first start (its re-triggers repeat it).
        std::vector<std::string> sung;
        std::string previous;
        for (const Pose& p : poses[side]) {
            if (p.name.rfind("SingLongStart", 0) == 0) {
                if (p.name != previous) sung.push_back(p.name.substr(13));
            } else if (p.name.rfind("Sing", 0) == 0 && p.name.rfind("SingLongEnd", 0) != 0) {
                sung.push_back(p.name.substr(4));
            }
            previous = p.name;
        }
        // A held pose restarts on the step of the song's music clock.
        int restarts = 0;
        for (std::size_t i = 1; i < poses[side].size(); ++i) {
            const Pose& a = poses[side][i - 1];
            const Pose& b = poses[side][i];
            if (b.name != a.name || b.name.rfind("SingLongStart", 0) != 0) continue;
            ++restarts;
            EXPECT_NEAR(b.songTime - a.songTime, holdRestart, 0.05f) << b.name << " at " << b.songTime;
        }
        EXPECT_GT(restarts, 0) << "the song's holds restart their pose";
        ASSERT_GT(expected.size(), 10u);
        std::size_t matched = 0;
        for (const std::string& lane : sung)
            if (matched < expected.size() && lane == expected[matched]) ++matched;
        EXPECT_EQ(matched, expected.size()) << "every note's lane, in the chart's order";
        EXPECT_LE(sung.size(), expected.size() + 40) << "no poses without notes";
        EXPECT_TRUE(std::any_of(poses[side].begin(), poses[side].end(), [](const Pose& p) {
            return p.name.rfind("dance", 0) == 0;
        })) << "it dances between phrases";
    }
}

} // namespace
