/*
 * Stores a click mark per banner and the whole banner list as one JSON text. SaveBanners
 * overwrites the text under a single key, and LoadBanners parses it back, answering the expired
 * placeholder unless the text is a JSON object.
 */
#include "game/core/stores/AdsBannerStore.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "game/core/text/TextUtil.h"

#include <nlohmann/json.hpp>
#include <string>

namespace game {
namespace {
constexpr std::string_view kCacheKey = "AdsBannersCacheKey";
std::string ClickedKey(std::string_view bannerId) {
    return "BannerClickedKey_" + std::string(bannerId);
}
} // namespace

bool AdsBannerStore::IsBannerClicked(std::string_view bannerId) const {
    // A positive value counts as clicked, not just the 1 written by MarkBannerClicked.
    return GetValue<std::int32_t>(ClickedKey(bannerId), 0) > 0;
}

void AdsBannerStore::MarkBannerClicked(std::string_view bannerId) {
    SetValue(ClickedKey(bannerId), std::int32_t{1});
}

void AdsBannerStore::SaveBanners(const CloudAdsBannerCollection& collection) {
    SetValue(kCacheKey, TextUtil::ToJsonText(collection));
}

CloudAdsBannerCollection AdsBannerStore::LoadBanners() const {
    const std::string text = GetValue<std::string>(kCacheKey, {});
    if (text.empty()) return CloudAdsBannerCollection::ExpiredPlaceholder();
    const nlohmann::json json = engine::res::ParseBoundedJson(text, "cached banner list");
    // Turns down a stored array or number as well, since from_json below is meant to read an
    // object.
    if (!json.is_object()) {
        ENGINE_LOG_WARN("cached banner list cannot be read; a new one will be fetched");
        return CloudAdsBannerCollection::ExpiredPlaceholder();
    }
    CloudAdsBannerCollection collection;
    from_json(json, collection);
    return collection;
}

} // namespace game
