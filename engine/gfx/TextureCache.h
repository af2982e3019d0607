#pragma once
// Textures loaded by path, each file read once. A relative path is looked up in the build's
// generated resources first, then in the repository's assets.

#include "engine/gfx/Texture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine::gfx {

/// The run's loaded textures, by path.
class TextureCache {
public:
    /// The texture of an image file, loaded on first use; null (logged once) when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// Where a path leads: as given when absolute or existing, otherwise the first resource folder
    /// that holds it (generated resources, then assets); the path as given when none does.
    static std::filesystem::path Resolve(const std::string& path);
    /// Forgets every cached texture (textures still in use stay alive with their users).
    static void Clear();
    /// Number of cached paths (loaded or failed).
    static std::size_t Count();
};

} // namespace engine::gfx
