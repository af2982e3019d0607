#pragma once
// Packaged resources by path. `Resources::Load<T>("maps/tutorial")` finds the first file named
// by the path plus one of T's extensions under the resource roots, in order: the repository's
// assets folder, the build's generated resources, then the roots added at run time (test
// fixtures, content). Loaded assets are cached by type and path until UnloadUnusedAssets finds
// nobody else holding them.
//
// Each asset type has a loader (extensions + a function from file to asset); modules plug theirs
// in with RegisterLoader (textures, audio clips, ...). Built in:
//   TextAsset        .json .txt .bytes .xml  the file's text and bytes
//   Template         .json                   an object tree (see Template.h), or a builder
//                                            registered with RegisterTemplate
//   any described T  .json                   read through T's field list (Fields.h)
//
// Paths often come from data, so ones that climb out ("..") or are absolute are refused. A
// missing resource answers null and logs a warning. Main thread only.

#include "engine/res/ComponentTypes.h"
#include "engine/res/Fields.h"
#include "engine/res/ResourceRequest.h"
#include "engine/res/Template.h"
#include "engine/res/TextAsset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine::res {

/// The packaged resources of the run.
class Resources {
public:
    /// Makes an asset of type T from a file; null when the file is not a valid T.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;
    /// Builds a template's tree under `holder` (building there keeps it inactive).
    using TemplateBuilder = std::function<GameObject*(Transform* holder)>;

    /// The asset at `path` (no extension), or null when it is missing, refused or unreadable.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        EnsureJsonLoader<T>();
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    /// Starts a background load; the request finishes on a later frame.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>(std::string(path));
        QueueAsync([request] { request->Finish(Load<T>(request->path())); });
        return request;
    }

    /// Sets (or replaces) the loader of T and the extensions it reads, tried in this order.
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterErased(
            typeid(T), std::move(extensions),
            [loader = std::move(loader)](const std::filesystem::path& file) -> std::shared_ptr<void> {
                return loader ? loader(file) : nullptr;
            });
    }
    /// Registers a template built in code under a resource path; it is built on first load.
    static void RegisterTemplate(std::string_view path, TemplateBuilder builder);
    /// Registers a component type that JSON templates may name (see ComponentTypes).
    template <class T>
    static void RegisterComponentType(std::string name, std::function<void(T&, const Json&)> reader) {
        ComponentTypes::Register<T>(std::move(name), std::move(reader));
    }
    /// Registers a described component type, read through its field list.
    template <Described T>
    static void RegisterComponentType(std::string name) {
        ComponentTypes::Register<T>(std::move(name));
    }

    /// Appends a root searched after the built-in ones (no effect when already listed).
    static void AddRoot(const std::filesystem::path& root);
    /// Removes a root added with AddRoot.
    static void RemoveRoot(const std::filesystem::path& root);
    /// The roots in search order.
    static std::vector<std::filesystem::path> Roots();
    /// The first file for `path` with one of the extensions, searching the roots in order; empty
    /// when there is none or the path is refused. For loaders that need a companion file.
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         const std::vector<std::string>& extensions);

    /// True when a template of that path is registered in code or found as a file, so that a
    /// caller with a fallback of its own can look before it loads (a load that finds nothing warns).
    static bool HasTemplate(std::string_view path);

    /// Drops cached assets that nobody else holds.
    static void UnloadUnusedAssets();
    /// Number of cached assets.
    static std::size_t CachedCount();
    /// Drops the cache and pending background loads (the engine shuts down).
    static void Clear();

    /// Frame loop: finishes the background loads asked for on earlier frames.
    static void PumpAsync();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    template <class T>
    static void EnsureJsonLoader() {
        if constexpr (Described<T>)
            if (!HasLoader(typeid(T))) RegisterLoader<T>({".json"}, &LoadJsonData<T>);
    }
    template <class T>
    static std::shared_ptr<T> LoadJsonData(const std::filesystem::path& file) {
        auto j = ReadJsonFile(file);
        if (!j) return nullptr;
        auto object = std::make_shared<T>();
        ReadContext context(file.string());
        ReadFields(*j, *object, context);
        return j->is_object() ? object : nullptr;
    }
    static std::optional<Json> ReadJsonFile(const std::filesystem::path& file);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader);
    static bool HasLoader(std::type_index type);
    static void QueueAsync(std::function<void()> job);
};

} // namespace engine::res
