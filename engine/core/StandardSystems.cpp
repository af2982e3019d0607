#include "engine/core/StandardSystems.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebRequestPump.h"
#include "engine/store/PreferenceStore.h"

#include <memory>

namespace engine {
namespace {
class WebPumpSystem final : public EngineSystem {
public:
    void OnPumps() override { net::WebRequestPump::Instance().Step(); }
};

// Headless: the mixer renders exactly this frame's time, so song clocks follow the virtual clock.
// With a device the callback renders and Update only collects what it hands back.
// A device opened in the background is taken over here, on the frame thread.
class AudioPumpSystem final : public EngineSystem {
public:
    void OnPumps() override {
        if (!audio::AudioService::Exists()) return;
        auto& a = audio::AudioService::Get();
        // While a device opens nothing renders: what is played waits in the queue for it.
        if (a.SettleDevice(false) && !a.HasDevice()) a.PumpSeconds(Time::unscaledDeltaTime());
        a.Update();
    }
    void OnShutdown() override { audio::AudioService::Shutdown(); }
    int Order() const override { return -10; }
};

// Values set during a frame are committed together once the frame has ended.
class PreferenceCommitSystem final : public EngineSystem {
public:
    void OnEndFrame() override { store::PreferenceStore::EndDefaultFrame(); }
    void OnShutdown() override { store::PreferenceStore::EndDefaultFrame(); }
    int Order() const override { return 100; }
};
} // namespace

void InstallStandardSystems() {
    auto& e = Engine::Instance();
    audio::RegisterAudioClipLoader();
    e.AddSystem(std::make_shared<WebPumpSystem>());
    e.AddSystem(std::make_shared<AudioPumpSystem>());
    e.AddSystem(std::make_shared<PreferenceCommitSystem>());
    // Input takes its snapshot every frame, whether or not anything has read it yet.
    input::InputSystem::Instance();
}

} // namespace engine
