// The audio manager on a headless engine: stored volumes, pooled effect sources, music fades and
// switches, mute, the single instance, and the menu music coming back after a menu scene loads.

#include "game/core/audio/AudioManager2.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::audio::AudioClip;
using engine::audio::AudioClipPtr;
using engine::store::PreferenceStore;

// Length of one frame in seconds; the frame counts below rest on it, for example 60 frames for one
// second.
constexpr double FRAME = 1.0 / 60.0;

// Builds a mono clip of constant samples at 48000 per second, so 1.0 s needs 48000 of them. The
// length is exact enough to work out in which frame a sound ends.
AudioClipPtr Clip(const std::string& name, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 48000);
    return AudioClip::FromSamples(name, std::vector<float>(frames, 0.1f), 1, 48000);
}

// What the engine log writes while it lives.
class LogLines {
public:
    // Adds a sink to the engine's shared logger that keeps the newest 64 lines. The "%v" pattern
    // leaves the message alone, without time or level.
    LogLines() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        sink_->set_pattern("%v");
        engine::debug::Logger().sinks().push_back(sink_);
    }
    // The logger holds its own reference to the sink, so without this it would go on collecting
    // lines after the object is gone.
    ~LogLines() { std::erase(engine::debug::Logger().sinks(), sink_); }
    // The destructor of a copy would take the shared sink off the logger while the first object
    // still needs it.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Contains(const std::string& text) const {
        auto lines = sink_->last_formatted();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

// Gives each test its own preference store in a new temporary directory, so stored volumes do not
// pass from one test to the next.
class AudioManager2Test : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so the string must be writable, and
        // it holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "audiomgr-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The store is opened before the engine starts, so that it is in place for whatever reads
        // preferences from then on.
        ASSERT_TRUE(PreferenceStore::OpenDefault(dir_ / "prefs.db"));
        EngineTest::SetUp();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the engine ends while the store is still open, and the files go
        // once the store is closed.
        EngineTest::TearDown();
        PreferenceStore::CloseDefault();
        std::filesystem::remove_all(dir_);
    }
    /// Ends the run and starts a new one on the same stored preferences.
    void Restart() {
        // Calls the base fixture's functions and not this class's own, which would delete the
        // directory or make a new one and lose the stored values. Pointers to the audio manager
        // from before are dead afterwards and must be fetched again.
        EngineTest::TearDown();
        PreferenceStore::CloseDefault();
        ASSERT_TRUE(PreferenceStore::OpenDefault(dir_ / "prefs.db"));
        EngineTest::SetUp();
    }
    /// The music volume after each of `frames` frames.
    std::vector<float> MusicVolumes(AudioManager2& audio, int frames) {
        std::vector<float> levels;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            levels.push_back(audio.GetMusicSource()->Volume());
        }
        return levels;
    }
    /// The largest change of level from one frame to the next, starting from `from`.
    static float LargestStep(float from, const std::vector<float>& levels) {
        // Compares each level with the one before it, so a jump in either direction counts. For a
        // start of 0.3 and levels 0.2 and 0.25 the result is 0.1.
        float largest = 0.0f;
        for (float level : levels) {
            largest = std::max(largest, std::abs(level - from));
            from = level;
        }
        return largest;
    }

    std::filesystem::path dir_;
};

// The factor moves by one frame's share of the fade each frame: 0.3 s at 60 frames per second.
constexpr float FADE_STEP = static_cast<float>(FRAME / AudioManager2::FADE_SECONDS);

TEST_F(AudioManager2Test, FreshInstallDefaultsAreStoredAndChangedVolumesComeBackAfterARestart) {
    AudioManager2* audio = AudioManager2::Instance();
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager2::voiceVolume(), 0.5f);
    EXPECT_TRUE(AudioManager2::bgmISLOOP());
    for (const char* key : {"MUSIC_VOLUME_KEY", "SFX_VOLUME_KEY", "VOICES_VOLUME_KEY"})
        EXPECT_TRUE(PreferenceStore::Default().HasKey(key)) << key << " is written on the first run";

    audio->ChangeBGMusicVolume(0.8f);
    audio->ChangeSFXVolume(0.2f);
    audio->ChangeVoiceVolume(0.7f);
    audio->SetBGMLoop(false);
    Frames(1);
    Restart();

    audio = AudioManager2::Instance();
    EXPECT_FLOAT_EQ(audio->GetMusicSource()->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(audio->GetAudioSourceSFX()->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(audio->GetAudioSourceVoice()->Volume(), 0.7f);
    EXPECT_FALSE(AudioManager2::bgmISLOOP());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(PreferenceStore::Default().GetFloat("BGM_ISLOOP_KEY", -1.0f), 0.0f);
}

TEST_F(AudioManager2Test, MusicSwitchStoresZeroAndTurningItOnGivesTheDefaultNotTheEarlierLevel) {
    AudioManager2* audio = AudioManager2::Instance();
    // Set away from the default of 0.3, so that the last checks can tell the default from the
    // earlier level.
    audio->ChangeBGMusicVolume(0.9f);
    audio->MusicOn(false);
    audio->EffectOn(false);
    Frames(1);
    Restart();

    audio = AudioManager2::Instance();
    EXPECT_FLOAT_EQ(audio->GetMusicSource()->Volume(), 0.0f) << "the music stays silent after a restart";
    EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0.0f);
    audio->MusicOn(true);
    audio->EffectOn(true);
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0.5f);
}

TEST_F(AudioManager2Test, SeventhEffectCutsTheOldestOfSixBusySourcesAndPlaysOnIt) {
    AudioManager2* audio = AudioManager2::Instance();
    std::vector<AudioClipPtr> clips;
    // One second is 60 frames, so the first six sounds are still running when the seventh arrives
    // two frames later.
    for (int i = 0; i < 7; ++i) clips.push_back(Clip("fx" + std::to_string(i), 1.0));
    for (int i = 0; i < 6; ++i) audio->PlaySFX(clips[i]);
    Frames(2);
    audio->PlaySFX(clips[6]);

    ASSERT_EQ(audio->audioSourcesSFX.size(), 6u);
    EXPECT_EQ(audio->audioSourcesSFX[0]->Clip(), clips[6]);
    EXPECT_DOUBLE_EQ(audio->audioSourcesSFX[0]->Time(), 0.0) << "the new sound starts from its beginning";
    // Only the oldest source may change hands; the other five keep their clips.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(audio->audioSourcesSFX[i]->Clip(), clips[i]);
    Frames(1);
    EXPECT_TRUE(audio->audioSourcesSFX[0]->IsPlaying());

    // Once the sounds have ended, a source that is no longer playing is taken; the pool stays at six.
    Frames(70);
    // More than 60 frames have passed since the last sound started, so all six sources are free
    // and the first one is taken again.
    audio->PlaySFX(clips[3]);
    EXPECT_EQ(audio->audioSourcesSFX.size(), 6u);
    EXPECT_EQ(audio->audioSourcesSFX[0]->Clip(), clips[3]);
}

TEST_F(AudioManager2Test, CrossFadeIsContinuousReachesFullLevelAndEndsOnTheNewClip) {
    AudioManager2* audio = AudioManager2::Instance();
    const float full = AudioManager2::musicVolume();
    AudioClipPtr menu = Clip("menu", 3.0);
    AudioClipPtr stage = Clip("stage", 3.0);
    audio->PlayBGMusic(menu, false);
    Frames(1);

    audio->PlayBGMusic(stage, true);
    // A fade of 0.3 s takes 18 frames down and 18 up, 36 in all, so 45 frames cover the whole
    // change and leave a rest at full level.
    const std::vector<float> levels = MusicVolumes(*audio, 45);
    // With the default of 0.3, one step is 0.3 / 18, about 0.017. The small addition allows for
    // rounding.
    EXPECT_LE(LargestStep(full, levels), full * FADE_STEP + 1e-4f);
    // The level has to come within one step of silence, so the clip is changed where no jump can
    // be heard.
    EXPECT_LT(*std::min_element(levels.begin(), levels.end()), full * FADE_STEP + 1e-4f);
    // The last frame before the fade ends is already close to full level: the factor runs to 1.
    EXPECT_GT(levels[levels.size() - 10], full * 0.9f);
    EXPECT_FLOAT_EQ(levels.back(), full);
    EXPECT_EQ(audio->GetBgmClip(), stage);
    EXPECT_TRUE(audio->IsPlayingBGM());

    // The clip that already plays is neither restarted nor faded.
    const double before = audio->GetMusicSource()->Time();
    audio->PlayBGMusic(stage, true);
    Frames(3);
    EXPECT_FLOAT_EQ(audio->GetMusicSource()->Volume(), full);
    EXPECT_GT(audio->GetMusicSource()->Time(), before);
}

TEST_F(AudioManager2Test, NewFadeCancelsTheRunningOneAndCarriesOnFromItsLevel) {
    AudioManager2* audio = AudioManager2::Instance();
    const float full = AudioManager2::musicVolume();
    AudioClipPtr menu = Clip("menu", 3.0);
    AudioClipPtr first = Clip("first", 3.0);
    AudioClipPtr second = Clip("second", 3.0);
    audio->PlayBGMusic(menu, false);
    Frames(1);

    // Cut short once while fading out and once while fading in.
    audio->PlayBGMusic(first, true);
    // After 8 of 18 frames the old music is at a little over half its level and is still the
    // current clip, so asking for the same new clip again starts another fade.
    std::vector<float> levels = MusicVolumes(*audio, 8);
    audio->PlayBGMusic(first, true);
    // About 10 of these 16 frames finish the way down and about 6 begin the way up, which leaves
    // the new clip at roughly a third of full level.
    for (float level : MusicVolumes(*audio, 16)) levels.push_back(level);
    // These two checks stop the test if the timing has shifted, since the next call would then no
    // longer cut into a fade-in.
    ASSERT_EQ(audio->GetBgmClip(), first);
    ASSERT_LT(levels.back(), full * 0.8f) << "still fading in";
    audio->PlayBGMusic(second, true);
    for (float level : MusicVolumes(*audio, 60)) levels.push_back(level);

    // The levels of all three stretches are in one list, so a jump at either cut would show as a
    // step that is too large.
    EXPECT_LE(LargestStep(full, levels), full * FADE_STEP + 1e-4f);
    EXPECT_EQ(audio->GetBgmClip(), second);
    EXPECT_FLOAT_EQ(levels.back(), full);
}

TEST_F(AudioManager2Test, StopOrASwitchWithoutFadeEndsARunningFade) {
    AudioManager2* audio = AudioManager2::Instance();
    AudioClipPtr stage = Clip("stage", 3.0);
    AudioClipPtr gameOver = Clip("game over", 3.0);
    audio->PlayBGMusic(Clip("menu", 3.0), false);
    Frames(1);

    audio->PlayBGMusicTemp(stage, true);
    // Five frames lie well inside the 18 of the fade-out, so the stop comes before the clip is
    // changed. The 40 frames after it are longer than a whole fade of 36.
    Frames(5);
    audio->StopBGM();
    Frames(40);
    EXPECT_FALSE(audio->IsPlayingBGM()) << "the fade does not start the stage music after the stop";

    audio->PlayBGMusicTemp(stage, true);
    Frames(5);
    audio->PlayBGMusicTemp(gameOver, false);
    Frames(40);
    EXPECT_EQ(audio->GetBgmClip(), gameOver);
    // The cancelled fade had already lowered the level, so the switch without fade has to bring it
    // back to full.
    EXPECT_FLOAT_EQ(audio->GetMusicSource()->Volume(), AudioManager2::musicVolume());
}

TEST_F(AudioManager2Test, UnmuteGivesBackTheLevelsFromBeforeTheMute) {
    AudioManager2* audio = AudioManager2::Instance();
    audio->ChangeBGMusicVolume(0.6f);
    audio->ChangeSFXVolume(0.4f);
    audio->ChangeVoiceVolume(0.2f);
    // Fetched before the mute, so the checks below show that a source that already exists follows
    // the change and not just the stored value.
    auto* sfx = audio->GetAudioSourceSFX();

    audio->Mute(true);
    // If this call saved the levels again it would save zeros, and unmuting would bring back
    // silence.
    audio->Mute(true); // a second mute keeps the levels from before the first
    EXPECT_TRUE(audio->IsMute());
    EXPECT_FLOAT_EQ(PreferenceStore::Default().GetFloat("MUSIC_VOLUME_KEY", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(audio->GetMusicSource()->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.0f);

    audio->Mute(false);
    EXPECT_FALSE(audio->IsMute());
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0.4f);
    EXPECT_FLOAT_EQ(AudioManager2::voiceVolume(), 0.2f);
    EXPECT_FLOAT_EQ(audio->GetMusicSource()->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.4f);

    // Muted in an earlier run: nothing was kept, so unmuting brings the defaults back.
    audio->Mute(true);
    Frames(1);
    Restart();
    // The kept levels belonged to the manager of the ended run. The new one still reports mute,
    // but has only the defaults to return to.
    audio = AudioManager2::Instance();
    EXPECT_TRUE(audio->IsMute());
    audio->Mute(false);
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager2::voiceVolume(), 0.5f);
}

TEST_F(AudioManager2Test, SecondCopyRemovesItselfWithoutSourcesOrSceneSubscription) {
    AudioManager2* first = AudioManager2::Instance();
    // Taken before the copy is added, so a subscription made by the copy would raise the count.
    const std::size_t subscribers = engine::SceneManager::sceneLoaded().Count();

    engine::GameObject* other = engine::GameObject::Create("another audio manager");
    auto* copy = other->AddComponent<AudioManager2>();
    EXPECT_EQ(copy->GetMusicSource(), nullptr);
    EXPECT_EQ(engine::SceneManager::sceneLoaded().Count(), subscribers);
    EXPECT_EQ(AudioManager2::Instance(), first);
    // The checks above run before this frame, while the copy is still there to be asked; the
    // component is gone after it.
    Frames(1);
    EXPECT_EQ(other->GetComponent<AudioManager2>(), nullptr);
    EXPECT_NE(first->GetMusicSource(), nullptr);
}

TEST_F(AudioManager2Test, MissingEffectIsReportedAndPlaysNothingWhileANamedOneFindsItsSound) {
    AudioManager2* audio = AudioManager2::Instance();
    {
        // Each block has its own log, so the message from the first call cannot satisfy the check
        // for the second.
        LogLines log;
        audio->PlaySFX("no-such-sound");
        EXPECT_TRUE(log.Contains("Not found"));
    }
    {
        LogLines log;
        // The explicit type selects the overload that takes a clip, here with a null pointer.
        audio->PlaySFX(AudioClipPtr{});
        EXPECT_TRUE(log.Contains("Not found"));
    }
    EXPECT_TRUE(audio->audioSourcesSFX.empty());

    // Effects not packaged under "Audio/" fall back to the build's placeholder sounds.
    audio->PlaySFX("confirmMenu");
    ASSERT_EQ(audio->audioSourcesSFX.size(), 1u);
    ASSERT_NE(audio->audioSourcesSFX[0]->Clip(), nullptr);
    EXPECT_EQ(audio->audioSourcesSFX[0]->Clip()->Name(), "menu_confirm");
    EXPECT_FLOAT_EQ(audio->audioSourcesSFX[0]->Volume(), 0.5f);
    // No frame has passed since the first effect, so its source is still in use and this sound
    // gets a second one, at index 1.
    audio->PlaySFX("clickText", "", 0.25f);
    EXPECT_FLOAT_EQ(audio->audioSourcesSFX[1]->Volume(), 0.25f) << "a given volume wins over the stored one";
}

TEST_F(AudioManager2Test, MenuSceneBringsTheMenuMusicBackOneSecondAfterItLoads) {
    engine::SceneManager::Register("ModeSelect4", [](engine::Scene&) {});
    engine::SceneManager::Register("Game", [](engine::Scene&) {});
    AudioManager2* audio = AudioManager2::Instance();
    // With looping off, the stage clip of 0.2 s ends after about 12 frames, and the 20 frames
    // below find silence.
    audio->SetBGMLoop(false);
    AudioClipPtr menu = Clip("menu", 3.0);
    audio->PlayBGMusic(menu, false);
    // The temporary music does not replace the menu clip as the one to return to, as the last
    // check shows.
    audio->PlayBGMusicTemp(Clip("stage", 0.2), false);
    Frames(20); // the stage music has ended

    engine::SceneManager::LoadScene("Game");
    // 70 frames are about 1.17 s, past the delay of one second, so a restart planned by this scene
    // would have happened by now.
    Frames(70);
    EXPECT_FALSE(audio->IsPlayingBGM()) << "a game scene leaves the music as it is";

    engine::SceneManager::LoadScene("ModeSelect4");
    // Brackets the delay: 50 frames are about 0.83 s and still silent, and with 15 more it is
    // about 1.08 s and the music plays.
    Frames(50);
    EXPECT_FALSE(audio->IsPlayingBGM());
    Frames(15);
    EXPECT_TRUE(audio->IsPlayingBGM());
    EXPECT_EQ(audio->GetBgmClip(), menu);
}

TEST_F(AudioManager2Test, SectionLoopRefusesAnEmptySectionAndOtherwiseLoopsOrPlaysItOnce) {
    AudioManager2* audio = AudioManager2::Instance();
    AudioClipPtr music = Clip("music", 4.0);
    audio->PlayBGMusic(music, false);
    Frames(6);
    {
        LogLines log;
        const double before = audio->GetMusicSource()->Time();
        // The start of 5 lies after the end of 3. The call is refused with a message, and the
        // music plays on from where it was.
        audio->SetBGMLoop(true, 5.0f, 3.0f);
        EXPECT_TRUE(log.Contains("Loop end time must be bigger than loop start time"));
        Frames(1);
        EXPECT_GT(audio->GetMusicSource()->Time(), before);
    }

    // Jumps to the start of the section at once: one frame later the position is 1.0 plus one
    // frame, about 1.017, although only about 0.1 s had played before.
    audio->SetBGMLoop(true, 1.0f, 1.5f);
    Frames(1);
    EXPECT_NEAR(audio->GetMusicSource()->Time(), 1.0 + FRAME, 1e-3);
    // The section of 0.5 s takes 30 frames. After 32 in all the position is back near 1.0; without
    // the loop it would be beyond 1.5.
    Frames(31); // one pass of the section and the frame that sends it back
    EXPECT_LT(audio->GetMusicSource()->Time(), 1.1);
    EXPECT_TRUE(audio->IsPlayingBGM());

    audio->SetBGMLoop(false, 1.0f, 1.5f);
    // 40 frames are more than the 30 of a single pass, so the section has ended and must not have
    // started again.
    Frames(40);
    EXPECT_FALSE(audio->IsPlayingBGM());
    EXPECT_EQ(audio->GetBgmClip(), nullptr) << "a section played once lets go of the clip";
}

} // namespace
} // namespace game
