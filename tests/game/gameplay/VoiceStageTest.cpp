// A song on a stage whose hero sings: the level set-up readies the note player for the song's
// tempo, and the voice chart's notes sound on the hero's sampled voice through it.

#include "GameSceneFixture.h"
#include "game/presentation/Character.h"
#include "game/presentation/voice/PianoSoundController.h"
#include "game/presentation/voice/PianoVoice.h"
#include "game/songs/MapData.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using VoiceStageTest = GameSceneTest;

// The fixture song and the voice chart carry the same two notes, at 1000 and 1500 in lanes 0 and
// 1, so the expected count of 2 comes from the chart alone. The asserts come before the counting
// loop because it dereferences the hero and its sound font data.
TEST_F(VoiceStageTest, TheHeroSingsTheVoiceChartThroughTheNotePlayer) {
    FixtureSong song;
    song.bpm = 120;
    song.notes = {{1000, 0}, {1500, 1}};
    song.stageFields = R"("voiceData":"Level/gc-fixture-voice")";
    song.heroFields =
        R"("SoundFontClip":"voices/hero_voice","SoundFontTextAsset":"voices/hero_voice_regions",)"
        R"("characterResourceVoice":true)";
    song.files = {{"Level/gc-fixture-voice",
                   R"({"song":{"song":"Fixture","bpm":120,"notes":[{"mustHitSection":true,"sectionNotes":)"
                   R"([[1000,0,200,"",62],[1500,1,200,"",64]]}]}})"}};
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    MapData* stage = Controller()->mapData.Get();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->HasVoicePlayer());
    auto* hero = dynamic_cast<Character*>(stage->myPlayer.Get());
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->soundFontData, nullptr);
    PianoSoundController* voices = PianoSoundController::Instance();
    // The value must follow the song's tempo: at 120 bpm it is 20 / 120, about 0.167.
    EXPECT_FLOAT_EQ(voices->minLength, 20.0f / 120.0f);

    int sung = 0;
    // Compares clips rather than counting active voices, so a voice playing from another bank does
    // not count as the hero singing.
    const auto singing = [&] {
        for (engine::GameObject* voice : voices->ActiveVoices())
            if (voice->GetComponent<PianoVoice>()->source().Clip() == hero->soundFontData->SfzClip)
                return true;
        return false;
    };
    // Counts changes from silent to singing, so a voice held over many frames counts once. Two
    // notes that overlapped without a silent frame between them would also count once.
    for (int frame = 0; frame < 300; ++frame) {
        const bool before = singing();
        Frames(1);
        if (!before && singing()) ++sung;
    }
    EXPECT_EQ(sung, 2) << "each voice note sounds on the hero's voice bank";
}

} // namespace
} // namespace game::test
