#pragma once
// Replacing a held collection by its cloud copy, shared by every skin selection: the URL is the
// remote value of the kind's key, else the one the held collection names; a downloaded copy that
// cannot be read, or that lists no item, is refused and the held one kept.

#include "engine/debug/Log.h"
#include "engine/res/Fields.h"
#include "engine/res/ReadContext.h"
#include "engine/routine/Routine.h"
#include "game/presentation/skins/CloudAssetLoader.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

/// True when a downloaded collection lists no item (the character root: none in any role).
template <class C>
bool IsEmptyCollection(const C& c) {
    if constexpr (requires { c.heroes; })
        return c.heroes.characterResources.empty() && c.partners.characterResources.empty() &&
               c.opponents.characterResources.empty();
    else
        return c.Collection().empty();
}

/// Reads a downloaded collection of type C; null (logged) when it is unreadable or empty.
template <class C>
std::shared_ptr<C> ReadDownloadedCollection(const std::string& text, const std::string& name) {
    const auto j = engine::res::Json::parse(text, nullptr, false);
    if (!j.is_object()) {
        ENGINE_LOG_ERROR("skins: downloaded '{}' is not readable; the held collection stays", name);
        return nullptr;
    }
    auto collection = std::make_shared<C>();
    engine::res::ReadContext context(name);
    engine::res::ReadFields(j, *collection, context);
    if (IsEmptyCollection(*collection)) {
        ENGINE_LOG_ERROR("skins: downloaded '{}' lists no item; the held collection stays", name);
        return nullptr;
    }
    return collection;
}

/// Downloads `bundleName` from `url` and hands a readable copy to `onSuccess`.
template <class C>
engine::Routine DownloadCollection(std::string bundleName, std::string url,
                                   std::function<void(std::shared_ptr<C>)> onSuccess) {
    SkinLoad load;
    co_await CloudAssetLoader::Download(bundleName, url, load);
    if (!load.loaded()) co_return;
    if (auto collection = ReadDownloadedCollection<C>(*load.json, bundleName))
        onSuccess(std::move(collection));
}

} // namespace game
