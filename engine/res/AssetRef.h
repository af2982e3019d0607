#pragma once
// A data field that names another resource by path ("Audio/intro1", "notes/default-note"). The
// path is what is stored and written; the asset is loaded only when asked for.

#include "engine/res/Fields.h"
#include "engine/res/Resources.h"

#include <memory>
#include <string>

namespace engine::res {

/// A reference to a resource of type T by its path.
template <class T>
struct AssetRef {
    std::string path;

    /// True when no path is set.
    bool empty() const { return path.empty(); }
    /// The asset (cached by Resources); null when unset or missing.
    std::shared_ptr<T> Load() const { return path.empty() ? nullptr : Resources::Load<T>(path); }
    bool operator==(const AssetRef&) const = default;
};

/// An AssetRef is its path as a JSON string.
template <class T>
struct FieldCodec<AssetRef<T>> {
    static std::string TypeName() { return "AssetRef"; }
    static void Read(const Json& j, AssetRef<T>& v, ReadContext& context) {
        FieldCodec<std::string>::Read(j, v.path, context);
    }
    static Json Write(const AssetRef<T>& v) { return v.path; }
};

} // namespace engine::res
