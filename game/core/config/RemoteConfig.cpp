#include "game/core/config/RemoteConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/ConfigValueParse.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/HtmlColor.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace game {

namespace {

using engine::services::RemoteConfigService;
using engine::store::PreferenceStore;

// The parse of the last "MULTI_CONFIG" text seen. Every lookup consults that object, so it is parsed
// once per text rather than once per key; LoadNewConfig drops it first, so that a load parses it once
// and a malformed one is reported once per load instead of once per key.
struct MultiConfigCache {
    bool parsed = false;
    std::string text;
    std::optional<nlohmann::json> object;
};

MultiConfigCache& TheMultiConfig() {
    static MultiConfigCache cache;
    return cache;
}

std::optional<std::string> MultiConfigMember(const std::string& multi, std::string_view key) {
    MultiConfigCache& cache = TheMultiConfig();
    if (!cache.parsed || cache.text != multi) {
        cache.parsed = true;
        cache.text = multi;
        nlohmann::json parsed = engine::res::ParseBoundedJson(multi, "remote config multi_config");
        if (parsed.is_discarded() || !parsed.is_object()) {
            cache.object.reset();
            ENGINE_LOG_WARN("remote config: \"{}\" is not a JSON object; it overrides nothing",
                            RemoteConfig::MULTI_CONFIG_KEY);
        } else {
            cache.object = std::move(parsed);
        }
    }
    if (!cache.object) return std::nullopt;
    auto it = cache.object->find(std::string(key));
    if (it == cache.object->end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string RemoteConfig::GetRemoteString(std::string_view key, std::string_view defaultValue) {
    if (key.size() > MAX_KEY_LENGTH) ENGINE_LOG_ERROR("ERROR : KEY IS NOT ALLOW THAN 12");
    for (const ConfigOverride& entry : GameConfig::DevelopmentOverrides())
        if (entry.key == key) return std::string(entry.value);

    PreferenceStore& prefs = PreferenceStore::Default();
    std::string value = prefs.GetString(key, defaultValue);
    const bool isMulti = key == MULTI_CONFIG_KEY;
    const std::string multi = isMulti ? std::string() : GetRemoteString(MULTI_CONFIG_KEY);
    if (IsRemoteConfigsReady()) {
        value = GetRemoteConfigsValueAsString(key, defaultValue);
        prefs.SetString(key, value);
    }
    if (!isMulti && multi.find('{') != std::string::npos) {
        if (auto member = MultiConfigMember(multi, key)) return *member;
    }
    return value;
}

int RemoteConfig::GetRemoteInt(std::string_view key, int defaultValue) {
    return config_parse::ParseInt(GetRemoteString(key)).value_or(defaultValue);
}

float RemoteConfig::GetRemoteFloat(std::string_view key, float defaultValue) {
    const auto parsed = config_parse::ParseFloat(GetRemoteString(key));
    if (!parsed) return defaultValue;
    ENGINE_LOG_DEBUG("{} = {}", key, *parsed);
    return *parsed;
}

ConfigColor RemoteConfig::GetRemoteColor(std::string_view key, const ConfigColor& defaultValue) {
    return ParseHtmlColor(GetRemoteString(key)).value_or(defaultValue);
}

std::string RemoteConfig::GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) {
    return RemoteConfigService::Instance().GetValue(key).value_or(std::string(defaultValue));
}

bool RemoteConfig::IsRemoteConfigsReady() {
    return RemoteConfigService::Instance().IsReady();
}

void RemoteConfig::LoadNewConfig() {
    TheMultiConfig().parsed = false;
    for (const ConfigFieldInfo& field : GameConfig::Fields()) {
        if (field.key.empty()) continue;
        const std::string_view key = field.key;
        switch (field.type) {
        case ConfigFieldType::INT:
            GameConfig::SetByKey(key, GetRemoteInt(key, GameConfig::GetIntByKey(key).value_or(0)));
            break;
        case ConfigFieldType::FLOAT:
            GameConfig::SetByKey(key, GetRemoteFloat(key, GameConfig::GetFloatByKey(key).value_or(0.0f)));
            break;
        case ConfigFieldType::STRING:
            GameConfig::SetByKey(key, GetRemoteString(key, GameConfig::GetStringByKey(key).value_or("")));
            break;
        case ConfigFieldType::COLOR: {
            const ConfigColor current = GameConfig::GetColorByKey(key).value_or(ConfigColor{});
            const ConfigColor color = GetRemoteColor(key, current);
            if (!(color == current)) GameConfig::SetByKey(key, ToHtmlColorText(color));
            break;
        }
        case ConfigFieldType::BOOL: {
            const bool current = GameConfig::GetBoolByKey(key).value_or(false);
            GameConfig::SetByKey(key, config_parse::ParseBool(GetRemoteString(key)).value_or(current));
            break;
        }
        case ConfigFieldType::STRING_LIST:
            break; // lists are not remote values
        }
    }
}

void RemoteConfig::Awake() {
    if (ins && ins.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    ins = this;
    engine::DontDestroyOnLoad(gameObject());
    RemoteConfigService& service = RemoteConfigService::Instance();
    if (!service.IsReady()) service.Fetch();
    LoadNewConfig();
    onRemoteConfigLoad.Emit();
}

void RemoteConfig::Update() {
    if (ins.Get() != this || isLoad || !IsRemoteConfigsReady()) return;
    isLoad = true;
    LoadNewConfig();
    onRemoteConfigLoad.Emit();
}

} // namespace game
