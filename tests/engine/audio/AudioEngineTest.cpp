/*
 * Runs the engine with no device, with SDL's dummy driver and with a driver name that can't be
 * opened, and checks who may advance the DSP clock in each state. Without a device the test thread
 * pumps frames itself; once a device is open its callback renders, and pumping has no say until
 * the device is closed. Environment variables select the driver and the wireless default, so they
 * are set before an engine is created and put back after it is gone. The last test covers a full
 * source table, a flooded command queue and sources that outlive their engine.
 */
#include "engine/audio/AudioEngine.h"

#include "AudioTestFiles.h"
#include "engine/audio/AudioSource.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

namespace engine::audio {
namespace {

// Sets an environment variable for one scope and restores it after.
class ScopedEnvironment {
public:
    // A null value removes the variable for the scope. Objects of this class on the same name have
    // to be nested, since each one restores what it found.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because the buffer getenv returns may change with the next
        // setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // The pointer is kept, not the text, so the name must live as long as this object. The tests
    // pass literals and a constant.
    const char* name_;
    // Empty when the variable was not set before. The destructor then removes it, which is not the
    // same as setting it to an empty string.
    std::optional<std::string> old_;
};

TEST(AudioEngineTest, WirelessOutputComesFromTheSettingThenTheEnvironment) {
    struct Case {
        const char* environment;
        std::optional<bool> setting;
        bool expected;
    };
    // A setting wins over the environment in both directions: "1" with the setting off gives
    // false, and an unset variable with the setting on gives true. With no setting, "1" turns
    // wireless on while "0" and "yes" do not.
    for (const Case c :
         {Case{nullptr, std::nullopt, false}, Case{"1", std::nullopt, true}, Case{"0", std::nullopt, false},
          Case{"yes", std::nullopt, false}, Case{"1", false, false}, Case{nullptr, true, true}}) {
        SCOPED_TRACE(testing::Message() << (c.environment ? c.environment : "unset") << " / "
                                        << (c.setting ? (*c.setting ? "on" : "off") : "no setting"));
        ScopedEnvironment environment(AudioEngine::WIRELESS_ENVIRONMENT, c.environment);
        AudioEngine engine;
        engine.SetWirelessOverride(c.setting);
        EXPECT_EQ(engine.IsWirelessOutput(), c.expected);
    }
}

TEST(AudioEngineTest, WithoutADeviceTheEngineStaysHeadless) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioEngine engine;
    EXPECT_FALSE(engine.OpenDevice());
    EXPECT_FALSE(engine.HasDevice());
    EXPECT_FALSE(engine.IsCallbackDriven());
    EXPECT_EQ(engine.OutputLatency(), 0.0);
    EXPECT_EQ(engine.OutputLatencyReport().Total(), 0.0);
    // A failed open leaves the engine usable: pumping still advances the clock by exactly the
    // frames asked for.
    engine.PumpFrames(480);
    EXPECT_EQ(engine.DspFrames(), 480);
}

TEST(AudioEngineTest, ADeviceRendersFromItsCallback) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    AudioEngine engine;
    AudioSource source(engine);
    // 480000 frames are ten seconds at 48000 Hz, longer than the five-second wait below, so the
    // sound can't end during it.
    source.SetClip(test::ConstantClip(480000, 0.1f));
    source.Play();
    ASSERT_TRUE(engine.OpenDevice());
    EXPECT_TRUE(engine.IsCallbackDriven());
    // One buffer of 256 frames lasts about 5.33 ms. The total in the report is twice that, about
    // 10.67 ms.
    EXPECT_DOUBLE_EQ(engine.OutputLatency(), 256.0 / 48000.0);
    // A sound started now waits for the next callback, then plays out one device buffer.
    const auto latency = engine.OutputLatencyReport();
    EXPECT_EQ(latency.bufferFrames, 256);
    EXPECT_DOUBLE_EQ(latency.deviceBuffer, 256.0 / 48000.0);
    EXPECT_DOUBLE_EQ(latency.Total(), 2 * 256.0 / 48000.0);
    // The callback runs in real time on another thread, so the test polls. The deadline keeps it
    // from hanging if nothing renders.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine.DspTime() < 0.1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine.Update();
    }
    EXPECT_GE(engine.DspTime(), 0.1);
    EXPECT_GT(source.Time(), 0.05);
    engine.PumpFrames(480); // refused while the device renders
    engine.CloseDevice();
    EXPECT_FALSE(engine.IsCallbackDriven());
    // Read after the close, when no callback can move the count any more, so the next pump must
    // add exactly 480.
    const std::int64_t frames = engine.DspFrames();
    engine.PumpFrames(480);
    EXPECT_EQ(engine.DspFrames(), frames + 480);
}

// Opened on a worker: nothing renders until the frame thread takes the device over, so a sound
// played meanwhile starts from its beginning once the device runs; with no device, pumping resumes
// and the sound is not lost either.
TEST(AudioEngineTest, ADeviceOpenedInTheBackgroundKeepsTheFirstSounds) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        ScopedEnvironment environment("SDL_AUDIODRIVER", driver);
        AudioEngine engine;
        engine.OpenDeviceInBackground();
        EXPECT_TRUE(engine.DeviceOpening());
        EXPECT_TRUE(engine.IsAudible()) << "music loaded now must be streamed, not read as length only";
        AudioSource source(engine);
        source.SetClip(test::ConstantClip(480000, 0.1f));
        source.Play();
        EXPECT_EQ(engine.DspFrames(), 0);
        // Returns true for both drivers: it reports that the opening is over, not that there is a
        // device. HasDevice below tells the two apart.
        ASSERT_TRUE(engine.SettleDevice(true));
        EXPECT_FALSE(engine.DeviceOpening());
        const bool device = std::string(driver) == "dummy";
        EXPECT_EQ(engine.HasDevice(), device);
        EXPECT_EQ(engine.IsCallbackDriven(), device);
        // Without a device nobody else renders. These 4800 frames are 0.1 s, so the wait below
        // ends at its first test.
        if (!device) engine.PumpFrames(4800);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (source.Time() < 0.05 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine.Update();
        }
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_GE(source.Time(), 0.05);
        EXPECT_LT(source.Time(), engine.DspTime() + 0.01) << "the sound started before anything rendered";
    }
}

TEST(AudioEngineTest, LimitsAndLifetimesAreHandled) {
    AudioEngineSettings settings;
    // Two slots are taken by the first two sources, which makes the third one the source without a
    // slot.
    settings.maxSources = 2;
    settings.commandCapacity = 16;
    auto engine = std::make_unique<AudioEngine>(settings);
    auto a = engine->CreateSource();
    auto b = engine->CreateSource();
    auto extra = engine->CreateSource(); // no slot: silent
    const AudioClipPtr clip = test::ConstantClip(48000, 0.25f);
    extra->SetClip(clip);
    extra->Play();
    EXPECT_FALSE(extra->IsPlaying());

    // Far more commands than the queue holds between two blocks.
    a->SetClip(clip);
    for (int i = 0; i < 1000; ++i) a->SetVolume(static_cast<float>(i % 10) / 10.0f);
    a->SetVolume(1.0f);
    a->Play();
    std::vector<float> out(2 * 16);
    engine->Render(out.data(), 16);
    // The volume set last has to win although 1000 changes went through a queue of 16. If the
    // final 1.0 were lost and 0.9 stayed, this would read 0.225.
    EXPECT_EQ(out[0], 0.25f);

    // A freed slot is taken by a new source that starts clean.
    a.reset();
    auto c = engine->CreateSource();
    EXPECT_EQ(c->TimeSamples(), 0);
    EXPECT_FALSE(c->IsPlaying());
    engine->Render(out.data(), 16);
    // The old source was playing when it was destroyed, so silence here shows that its sound did
    // not carry over into the reused slot.
    EXPECT_EQ(out[0], 0.0f);

    // Sources that outlive their engine go quiet instead of failing.
    b->SetClip(clip);
    b->Play();
    // Destroys the engine while three sources still exist. The calls that follow must not reach
    // into it.
    engine.reset();
    b->Play();
    b->SetTime(0.5);
    b->PlayOneShot(clip);
    EXPECT_FALSE(b->IsPlaying());
}

} // namespace
} // namespace engine::audio
