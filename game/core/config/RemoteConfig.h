#pragma once
// Copies the remote configuration into GameConfig and answers single remote lookups.
//
// Every key is read with the field's current value as its fallback, so a missing or malformed
// value leaves the compiled-in default (or an earlier load's value) in place. Each value read
// while the service is ready is also kept in the preference store under the key itself, so a
// launch without network starts from the previous run's values. The remote value "MULTI_CONFIG",
// a JSON object, overrides any other key.
//
// Lifecycle: the first RemoteConfig becomes the instance, survives scene loads, starts the
// service's fetch, loads once at once (kept values or defaults) and raises onRemoteConfigLoad;
// in the first frame in which the service is ready it loads again and raises the event again.
// Later copies remove themselves. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/config/ConfigColor.h"

#include <string>
#include <string_view>

namespace game {

/// The run-long remote-configuration component.
class RemoteConfig : public engine::Component {
public:
    /// The one live instance; empty until one exists.
    static inline engine::Ref<RemoteConfig> ins;

    /// The key whose JSON object overrides any other key.
    static constexpr std::string_view MULTI_CONFIG_KEY = "MULTI_CONFIG";
    /// Remote keys are at most this long; longer ones are logged and still used.
    static constexpr std::size_t MAX_KEY_LENGTH = 12;

    /// True once the live service values have been applied.
    bool isLoad = false;
    /// Raised after every load (on creation, and when the live values have been applied).
    engine::Signal<> onRemoteConfigLoad;

    /// The current text of a key: a development override, else the "MULTI_CONFIG" member of that
    /// name, else the live value (kept in the preference store) while the service is ready, else
    /// the kept value, else `defaultValue`.
    static std::string GetRemoteString(std::string_view key, std::string_view defaultValue = {});
    /// The key's text as a decimal integer; `defaultValue` when it is empty or does not parse.
    static int GetRemoteInt(std::string_view key, int defaultValue);
    /// The key's text as a decimal number; `defaultValue` when it is empty or does not parse.
    static float GetRemoteFloat(std::string_view key, float defaultValue);
    /// The key's text as an HTML colour ("#RRGGBB", "#RRGGBBAA" or a name); `defaultValue` otherwise.
    static ConfigColor GetRemoteColor(std::string_view key, const ConfigColor& defaultValue);
    /// The service's own value of a key; `defaultValue` when it has none.
    static std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue);
    /// Whether the service has delivered its values.
    static bool IsRemoteConfigsReady();
    /// Reads every remote key of GameConfig into its field.
    static void LoadNewConfig();

    /// Becomes the instance (or removes a later copy), fetches, loads and raises the event.
    void Awake() override;
    /// Applies the live values in the first frame in which they are ready.
    void Update() override;
};

} // namespace game
