/*
 * Turns a resource path into a shared asset: LoadErased normalizes the path, looks in the cache,
 * then either runs a template builder or finds a file under the roots and hands it to the loader
 * of the type. Assets are held here as void pointers and cast back by the header's Load, so an
 * asset must be stored under its real type. Loaders, builders, added roots, cache and pending
 * loads share one State, reached through S() without a lock. Background loads wait in a queue that
 * PumpAsync runs on a later frame.
 */
#include "engine/res/Resources.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "engine/res/ResourcePath.h"
#include "engine/res/ResourceSystem.h"
#include "engine/store/FileIO.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine::res {
namespace fs = std::filesystem;

namespace {
struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const fs::path&)> load;
};

struct PendingLoad {
    std::int64_t askedInFrame;
    std::function<void()> job;
};

struct State {
    std::vector<fs::path> addedRoots;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    // The type is part of the key, so maps/tutorial can be cached both as a TextAsset and as a
    // Template. A shared_ptr to void still destroys the object as its real type.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::map<std::string, Resources::TemplateBuilder> templateBuilders;
    std::vector<PendingLoad> pending;
};

std::string Joined(const std::vector<std::string>& extensions) {
    std::string out;
    for (const auto& e : extensions) out += (out.empty() ? "" : " ") + e;
    return out;
}

std::shared_ptr<void> LoadTextAsset(const fs::path& file) {
    auto text = store::ReadTextFile(file);
    if (!text) return nullptr;
    return std::make_shared<TextAsset>(file.stem().string(), std::move(*text));
}

// Never destroyed: cached templates own objects of the world, which may already be gone when
// static destructors run at exit.
State& S() {
    // Built on the first call, so registrations made during static initialization find it ready.
    // Template is not in the loader table, because LoadErased handles that type itself.
    static State* state = [] {
        auto* s = new State();
        s->loaders[typeid(TextAsset)] = {{".json", ".txt", ".bytes", ".xml"}, &LoadTextAsset};
        return s;
    }();
    return *state;
}

std::shared_ptr<void> LoadTemplateFile(const fs::path& file, const std::string& resourcePath) {
    auto text = store::ReadTextFile(file);
    if (!text) return nullptr;
    Json j = ParseBoundedJson(*text, file.string());
    if (j.is_discarded()) {
        ENGINE_LOG_WARN("Resources: {} is not valid JSON", file.string());
        return nullptr;
    }
    return Template::FromJson(j, resourcePath);
}
} // namespace

void Resources::RegisterTemplate(std::string_view path, TemplateBuilder builder) {
    auto normal = NormalizeResourcePath(path);
    if (!normal) {
        ENGINE_LOG_WARN("Resources: refused template path '{}'", path);
        return;
    }
    // Replaces an earlier builder of the same path, but a template already cached stays in use
    // until it leaves the cache.
    S().templateBuilders[*normal] = std::move(builder);
}

void Resources::AddRoot(const fs::path& root) {
    auto& roots = S().addedRoots;
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
}

void Resources::RemoveRoot(const fs::path& root) {
    std::erase(S().addedRoots, root);
}

std::vector<fs::path> Resources::Roots() {
    std::vector<fs::path> roots;
#ifdef OSTREBAY_ASSETS_DIR
    roots.emplace_back(OSTREBAY_ASSETS_DIR);
#endif
#ifdef OSTREBAY_GENERATED_DIR
    roots.emplace_back(OSTREBAY_GENERATED_DIR);
#endif
    for (const auto& r : S().addedRoots) roots.push_back(r);
    return roots;
}

std::optional<fs::path> Resources::FindFile(std::string_view path,
                                            const std::vector<std::string>& extensions) {
    auto normal = NormalizeResourcePath(path);
    if (!normal) return std::nullopt;
    for (const auto& root : Roots()) {
        // The root outranks the extension: with .json and .txt allowed, a .txt in the first root
        // wins over a .json in the second.
        for (const auto& ext : extensions) {
            // The extension is appended as text, so a dotted name survives: maps/v1.2 becomes
            // maps/v1.2.json.
            fs::path candidate = root / (*normal + ext);
            // With an error code, a candidate that cannot be examined counts as absent instead of
            // throwing.
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

bool Resources::HasTemplate(std::string_view path) {
    auto normal = NormalizeResourcePath(path);
    if (!normal) return false;
    ResourceSystem::EnsureInstalled();
    return S().templateBuilders.contains(*normal) || FindFile(*normal, {".json"}).has_value();
}

std::optional<Json> Resources::ReadJsonFile(const fs::path& file) {
    auto text = store::ReadTextFile(file);
    if (!text) {
        ENGINE_LOG_WARN("Resources: cannot read {}", file.string());
        return std::nullopt;
    }
    Json j = ParseBoundedJson(*text, file.string());
    if (j.is_discarded()) {
        ENGINE_LOG_WARN("Resources: {} is not valid JSON", file.string());
        return std::nullopt;
    }
    return j;
}

// Failures are not cached, so a repeated call searches again and warns again.
std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    auto normal = NormalizeResourcePath(path);
    if (!normal) {
        ENGINE_LOG_WARN("Resources: refused path '{}' (empty, absolute or climbing out with '..')", path);
        return nullptr;
    }
    // Comes before anything is cached, because the system's shutdown hook is what clears the
    // cache.
    ResourceSystem::EnsureInstalled();
    auto& s = S();
    auto key = std::make_pair(type, *normal);
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        // A template whose tree went with the world (cleared outside a shutdown) is built anew.
        bool stale = type == typeid(Template) && !static_cast<Template*>(it->second.get())->root();
        if (!stale) return it->second;
        s.cache.erase(it);
    }

    std::shared_ptr<void> asset;
    if (type == typeid(Template)) {
        // A registered builder comes before a file of the same path, and one that makes nothing
        // ends the load rather than falling back to the file.
        if (auto b = s.templateBuilders.find(*normal); b != s.templateBuilders.end()) {
            GameObject* root = b->second ? b->second(Template::Holder()) : nullptr;
            if (!root) {
                ENGINE_LOG_WARN("Resources: the builder of template '{}' made nothing", *normal);
                return nullptr;
            }
            asset = std::make_shared<Template>(*normal, root);
        }
    }
    if (!asset) {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(const fs::path&)> load;
        if (type == typeid(Template)) {
            extensions = {".json"};
            load = [&](const fs::path& file) { return LoadTemplateFile(file, *normal); };
        } else if (auto l = s.loaders.find(type); l != s.loaders.end()) {
            // Copied out of the table, so that a loader that registers its own type again while
            // running does not destroy the function being run.
            extensions = l->second.extensions;
            load = l->second.load;
        } else {
            ENGINE_LOG_WARN("Resources: no loader for the type asked for '{}' ({})", *normal, type.name());
            return nullptr;
        }
        auto file = FindFile(*normal, extensions);
        if (!file) {
            ENGINE_LOG_WARN("Resources: '{}' not found ({})", *normal, Joined(extensions));
            return nullptr;
        }
        asset = load(*file);
        if (!asset) {
            ENGINE_LOG_WARN("Resources: '{}' could not be loaded from {}", *normal, file->string());
            return nullptr;
        }
    }
    s.cache[key] = asset;
    return asset;
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader) {
    S().loaders[type] = {std::move(extensions), std::move(loader)};
}

bool Resources::HasLoader(std::type_index type) {
    return S().loaders.contains(type);
}

void Resources::UnloadUnusedAssets() {
    // A use count of 1 is the cache's own reference; weak pointers do not count as holders.
    std::erase_if(S().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t Resources::CachedCount() {
    return S().cache.size();
}

void Resources::Clear() {
    auto& s = S();
    auto cache = std::move(s.cache); // destroyed after the maps are consistent again
    s.cache.clear();
    s.pending.clear();
}

void Resources::QueueAsync(std::function<void()> job) {
    ResourceSystem::EnsureInstalled();
    S().pending.push_back({Time::frameCount(), std::move(job)});
}

void Resources::PumpAsync() {
    auto& pending = S().pending;
    const std::int64_t frame = Time::frameCount();
    std::vector<PendingLoad> due;
    // Loads asked for in this frame stay in front, and the rest move behind them in the order they
    // were asked for. In frame 10, entries from frames 9, 10 and 9 leave the 10 queued and run
    // both 9s.
    auto split = std::stable_partition(pending.begin(), pending.end(),
                                       [frame](const PendingLoad& p) { return p.askedInFrame >= frame; });
    std::move(split, pending.end(), std::back_inserter(due));
    // The due jobs leave the queue before the first one runs, because a job may call QueueAsync,
    // and a push_back would invalidate iterators into pending. What it queues carries this frame's
    // number and waits for a later pump.
    pending.erase(split, pending.end());
    for (auto& p : due) p.job();
}

} // namespace engine::res
