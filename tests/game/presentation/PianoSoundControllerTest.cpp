// The note player on a headless engine: lane clips pitched from their roots, the sampled voice
// folded by octaves around a region's root and held over its loop, piano keys, the release fade
// that hands voices back, and stopping.

#include "game/presentation/voice/PianoSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/debug/Log.h"
#include "game/presentation/Character.h"
#include "game/presentation/voice/PianoVoice.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

namespace game {
namespace {

// Makes a quiet mono 220 Hz sine. At the default rate 48000 samples are one second, which is how
// the sample positions in the region texts below turn into times.
engine::audio::AudioClipPtr Tone(const std::string& name, double seconds, int rate = 48000) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * std::sin(6.2831853f * 220.0f * static_cast<float>(i) / static_cast<float>(rate));
    return engine::audio::AudioClip::FromSamples(name, std::move(samples), 1, rate);
}

// Returns a reference into the voice's component, so the voice must carry a PianoVoice; there is
// no null check.
engine::audio::AudioSource& Source(engine::GameObject* voice) {
    return voice->GetComponent<PianoVoice>()->source();
}

BoxBaseData Note(int midi, float length) {
    BoxBaseData note;
    note.midi = midi;
    note.length = length;
    return note;
}

class PianoSoundControllerTest : public testsupport::EngineTest {
protected:
    // The player is fetched only after the engine is up, and again for each test.
    void SetUp() override {
        EngineTest::SetUp();
        player = PianoSoundController::Instance();
    }
    // Runs the game clock on by about `seconds`.
    void Run(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0))); }
    // A character that sings with a one-region voice bank of two seconds.
    Character* Singer(const std::string& regions) {
        auto* c = engine::GameObject::Create("singer")->AddComponent<Character>();
        c->SoundFontClip = "bank";
        c->SoundFontTextAsset = "regions";
        c->characterResourceVoice = true;
        // The clip and its region list are handed over ready-made, so no resource is loaded for
        // the names set above.
        c->soundFontData = std::make_shared<SoundFontData>(Tone("bank", 2.0), "bank", regions);
        return c;
    }
    PianoSoundController* player = nullptr;
};

TEST_F(PianoSoundControllerTest, LaneClipsPlayAtTheirRootsAndOnlyFourRootsReplaceTheDefaults) {
    for (int lane = 0; lane < 4; ++lane)
        player->customInstruments.push_back(Tone("lane" + std::to_string(lane), 0.5));
    player->PlaySound(Note(64, 0.3f), nullptr, 2);
    ASSERT_EQ(player->ActiveVoices().size(), 1u);
    engine::audio::AudioSource& first = Source(player->ActiveVoices().back());
    EXPECT_EQ(first.Clip(), player->customInstruments[2]);
    // Twelve semitones above the root is one octave, 2^((64 - 52) / 12) = 2.
    EXPECT_FLOAT_EQ(first.Pitch(), 2.0f) << "64 on the lane rooted at 52";
    EXPECT_TRUE(first.IsPlaying());

    // Three roots are one short of the four lanes. The call does not keep the roots in use; it
    // puts the defaults back, which moves lane 2 from root 52 to root 64.
    player->SetInstOffsets({40, 41, 42});
    EXPECT_EQ(player->InstOffsets, player->defaultInstOffsets);
    player->PlaySound(Note(64, 0.3f), nullptr, 2);
    EXPECT_FLOAT_EQ(Source(player->ActiveVoices().back()).Pitch(), 1.0f) << "64 on the lane rooted at 64";

    player->SetInstOffsets({40, 41, 42, 43});
    EXPECT_EQ(player->InstOffsets, (std::vector<int>{40, 41, 42, 43}));
}

TEST_F(PianoSoundControllerTest, ALaneWithoutAClipHoldsAVoiceSilentlyThenFadesAndReturnsIt) {
    // Lets a few frames pass first, so that the player's start-up has filled the pool.
    Run(0.1);
    EXPECT_EQ(player->voicePool->freeObjects().size(), 4u) << "Init makes four voices ready";
    // No lane clips were set, so the voice has nothing to play, yet it must go through the same
    // hold, fade and return as a sounding one.
    player->PlaySound(Note(60, 0.5f), nullptr, 1);
    ASSERT_EQ(player->ActiveVoices().size(), 1u);
    engine::GameObject* voice = player->ActiveVoices().front();
    EXPECT_EQ(Source(voice).Clip(), nullptr);
    EXPECT_FALSE(Source(voice).IsPlaying());
    Run(0.45);
    EXPECT_EQ(player->ActiveVoices().size(), 1u) << "held for the note's length";
    // 0.6 s in all, past the note's 0.5 s but not yet through the fade.
    Run(0.15);
    EXPECT_LT(Source(voice).Volume(), 1.0f) << "fading";
    EXPECT_EQ(player->ActiveVoices().size(), 1u);
    Run(0.2);
    EXPECT_TRUE(player->ActiveVoices().empty()) << "returned once faded over minLength";
}

// A key up to an octave from the root is pitched directly; beyond that, whole octaves are taken
// off until it is within twelve semitones. With root 60, key 73 is 13 above and folds to 1, and
// key 97 is 37 above and loses three octaves to reach 1. Keys 72 and 48 lie exactly an octave away
// and stay at 2.0 and 0.5, so the limit itself is not folded. Keys below the root mirror this.
TEST_F(PianoSoundControllerTest, SampledVoiceKeysFoldByOctavesAroundTheRegionRoot) {
    Character* singer = Singer(R"([{"key": 60, "offset": 24000, "end": 90000}])");
    ASSERT_TRUE(singer->IsVoiceEnabled());
    struct Case {
        int key;
        float pitch;
    };
    for (const Case c : {Case{73, std::pow(2.0f, 1.0f / 12.0f)}, Case{72, 2.0f}, Case{48, 0.5f},
                         Case{47, std::pow(2.0f, -1.0f / 12.0f)}, Case{60, 1.0f},
                         Case{97, std::pow(2.0f, 1.0f / 12.0f)}, Case{23, std::pow(2.0f, -1.0f / 12.0f)}}) {
        // Earlier notes may still be sounding, so the newest voice is read from the back of the
        // list.
        player->PlaySound(Note(c.key, 0.3f), singer, 3);
        engine::audio::AudioSource& source = Source(player->ActiveVoices().back());
        EXPECT_NEAR(source.Pitch(), c.pitch, 1e-5f) << c.key;
        EXPECT_EQ(source.Clip(), singer->soundFontData->SfzClip);
        // Offset 24000 at 48000 samples a second is 0.5 s into the bank clip.
        EXPECT_NEAR(source.Time(), 0.5, 1e-3) << "starts at the region's first sample";
    }
}

TEST_F(PianoSoundControllerTest, ASampledNoteOfNoLengthLastsMinLengthThenFades) {
    Character* singer = Singer(R"([{"key": 60, "offset": 0, "end": 48000}])");
    // Set here because both times checked below depend on it: 0.25 s of hold, then 0.25 s of fade,
    // over at 0.5 s.
    player->minLength = 0.25f;
    player->PlaySound(Note(60, 0.0f), singer, 0);
    ASSERT_EQ(player->ActiveVoices().size(), 1u);
    engine::GameObject* voice = player->ActiveVoices().front();
    Run(0.2);
    EXPECT_FLOAT_EQ(Source(voice).Volume(), 1.0f);
    // 0.35 s in all, inside the fade; the next run ends at 0.55 s, after it.
    Run(0.15);
    EXPECT_LT(Source(voice).Volume(), 1.0f);
    Run(0.2);
    EXPECT_TRUE(player->ActiveVoices().empty());
}

TEST_F(PianoSoundControllerTest, ALongSampledNoteLoopsBetweenTheLoopPointsUntilItsEnd) {
    // 0.5 s region, loop 0.25..0.375 s; a 1 s note keeps sounding past the region's end.
    Character* singer =
        Singer(R"([{"key": 60, "offset": 0, "end": 24000, "loop_start": 12000, "loop_end": 18000}])");
    player->PlaySound(Note(60, 1.0f), singer, 0);
    engine::GameObject* voice = player->ActiveVoices().front();
    // The bank clip is two seconds long, so a voice that ignored the loop would still be playing
    // at 0.9 s. Only the playback position tells the two apart.
    Run(0.9);
    EXPECT_EQ(player->ActiveVoices().size(), 1u);
    EXPECT_FLOAT_EQ(Source(voice).Volume(), 1.0f);
    EXPECT_TRUE(Source(voice).IsPlaying());
    const double at = Source(voice).Time();
    EXPECT_GE(at, 0.25) << "inside the loop";
    // The bound lies above the loop end of 0.375 s to leave room for a late jump, but below the
    // region's end at 0.5 s.
    EXPECT_LT(at, 0.45) << "jumped back at the loop's end, never on past the region";
    // 1.3 s in all: the one second of the note and its release fade are both over.
    Run(0.4);
    EXPECT_TRUE(player->ActiveVoices().empty());
}

TEST_F(PianoSoundControllerTest, PianoKeysPlayTheirClipAndKeysOutsideTheSetPlayTheInstrument) {
    // Keeps the last 16 log lines in memory, and the pattern %v leaves just the message text, so
    // the test can search for it.
    auto lines = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    lines->set_pattern("%v");
    engine::debug::Logger().sinks().push_back(lines);
    // Key 60 is found at index 39, 21 lower. By that offset key 20 would land at -1, before the
    // first entry, which is why it takes the instrument clip below.
    player->listPianoNotes[39] = Tone("key60", 0.5);
    player->Instrument1 = Tone("instrument", 0.5);

    player->playSound(60, 1.0f, false, 0.8f);
    engine::GameObject* key = player->ActiveVoices().back();
    EXPECT_EQ(Source(key).Clip(), player->listPianoNotes[39]);
    EXPECT_FLOAT_EQ(Source(key).Volume(), 0.8f);
    // Each piano key has a clip of its own, so it is played without a pitch change.
    EXPECT_FLOAT_EQ(Source(key).Pitch(), 1.0f);

    player->playSound(20, 0.1f, false, 0.5f);
    EXPECT_EQ(Source(player->ActiveVoices().back()).Clip(), player->Instrument1);
    const auto logged = lines->last_formatted();
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("PLAY UNWANT NOTE ID 20") != std::string::npos;
    }));
    // The logger is shared by the whole process, so the sink is taken off again. The lines were
    // copied out before this.
    std::erase(engine::debug::Logger().sinks(), lines);

    // By now the 0.1 s note on key 20 has ended and faded, which leaves the one voice of key 60.
    Run(0.95);
    EXPECT_EQ(player->ActiveVoices().size(), 1u) << "the key still sounds for its second";
    Run(0.35);
    EXPECT_TRUE(player->ActiveVoices().empty());
}

TEST_F(PianoSoundControllerTest, StopSoundPausesAndReturnsEveryVoice) {
    player->customInstruments = {Tone("a", 1.0), Tone("b", 1.0)};
    player->PlaySound(Note(60, 2.0f), nullptr, 0);
    player->PlaySound(Note(62, 2.0f), nullptr, 1);
    // A copy, taken before the stop empties the player's list, so that the two voices can still be
    // looked at afterwards.
    std::vector<engine::GameObject*> voices = player->ActiveVoices();
    ASSERT_EQ(voices.size(), 2u);
    player->StopSound();
    EXPECT_TRUE(player->ActiveVoices().empty());
    for (engine::GameObject* voice : voices) EXPECT_FALSE(Source(voice).IsPlaying());
    // A voice taken again after a stop plays its new note from the start.
    player->PlaySound(Note(60, 0.2f), nullptr, 1);
    EXPECT_TRUE(Source(player->ActiveVoices().back()).IsPlaying());
}

} // namespace
} // namespace game
